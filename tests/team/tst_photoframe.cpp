// The player photo: stored from a dropped image file into the database's
// photo folder, refused for what is no local image, and kept inside the
// photo folder whatever the database id says.
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

namespace {

// a frame that names its folder after an id of the test's choice
class FrameWithId : public BX_UI_ViewWidget_TeamBodyImageFrame
{
public:
    // Passes no parent, so each test owns the frame on its stack; the id given here is what the
    // folder lookups see.
    FrameWithId(BX_DataBase *db, const QString &id)
        : BX_UI_ViewWidget_TeamBodyImageFrame(db, nullptr)
        , fixedId(id)
    {
    }

protected:
    // Returns the id handed to the constructor in place of the frame's own, so a test chooses
    // which folder name the frame works with.
    QString databaseId() const override { return fixedId; }

private:
    QString fixedId;
};

QString writeImage(const QString &name, const char *format, QSize size, QColor colour)
{
    // One solid colour fills the whole picture, so after any scaling or JPEG loss a single sampled
    // pixel still tells which file was stored.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = BX_Test::tempPath(name);
    // An empty string marks a failed save; callers check isEmpty before dropping the file.
    return image.save(path, format) ? path : QString();
}

bool dragAccepted(QWidget *frame, const QList<QUrl> &urls)
{
    QMimeData data;
    data.setUrls(urls);
    // sendEvent delivers the event synchronously, so its accepted flag is the frame's answer as
    // soon as the call returns.
    QDragEnterEvent event(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &event);
    return event.isAccepted();
}

// a PNG whose header claims a picture far beyond what any reader should
// allocate; its data is a few bytes
QString writeBombPng(const QString &name)
{
    // Appends one PNG chunk: the body's length as four big-endian bytes, then type and body, then
    // a CRC over type and body.
    auto chunk = [](QByteArray &out, const char *type, const QByteArray &body) {
        QByteArray head;
        head.append(char(body.size() >> 24)).append(char(body.size() >> 16)).append(char(body.size() >> 8));
        head.append(char(body.size()));
        const QByteArray typed = QByteArray(type) + body;
        // The CRC-32 that PNG chunks carry, worked bit by bit: 0u - (crc & 1u) is all ones when
        // the low bit is set and zero otherwise, so the polynomial is XORed in only on a set bit.
        quint32 crc = 0xffffffffu;
        for (const char byte : typed) {
            crc ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xffffffffu;
        out += head + typed;
        out.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
    };
    // The fixed eight-byte signature that opens every PNG file.
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray ihdr;
    // At 60000 by 60000 pixels and 3 bytes each, a full decode would need 60000 * 60000 * 3 =
    // 10.8e9 bytes, about 10 GB.
    for (quint32 v : {60000u, 60000u}) // width, height
        ihdr.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    // The last three zeros are the compression, filter and interlace methods, each the only
    // standard value.
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0)); // 8-bit RGB
    chunk(png, "IHDR", ihdr);
    // qCompress puts a four-byte length in front of its zlib stream, which PNG does not use, so
    // mid(4) drops it; the 64 zero bytes are far fewer than the header's rows need.
    chunk(png, "IDAT", qCompress(QByteArray(64, 0)).mid(4));
    chunk(png, "IEND", QByteArray());
    return BX_Test::writeTempFile(name, png);
}

// a drop as the desktop delivers it: after the drag entered
void drop(QWidget *frame, const QList<QUrl> &urls)
{
    // The enter's answer is ignored, so even URLs the frame refused still reach its drop handler,
    // as the pipe does in the hostile test.
    dragAccepted(frame, urls);
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &event);
}

}

class TstTeamPhotoFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // The one player shared by every test; his id names each stored photo file.
    BX_DB_Entity *player = nullptr;
    // The photo root under the home folder, ending in a slash so a folder name can be appended
    // directly.
    QString imagesRoot;

private slots:
    void initTestCase()
    {
        // A single temporary database serves all tests; its name is the folder that holds this
        // player's photos.
        db = std::make_unique<BX_DataBase>(nullptr);
        QVERIFY(db->initDataBase(BX_Test::tempDatabasePath(), true));
        auto *players = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
        BX_Util_String name(QStringLiteral("Jonas Feld"));
        player = players->addSpieler(name, 190, 88, BX_Util_Date(), BX_Util_String());
        QVERIFY(player);
        // The database name becomes a folder under imagesRoot, so it must pass this check before
        // the tests build paths from it.
        QVERIFY(BX_DataBase::isValidDatabaseName(db->getDatabaseName()));
        imagesRoot = QDir::homePath() + QStringLiteral("/.Brontex/images/");
    }

    void cleanupTestCase()
    {
        // Removes every photo folder the tests wrote before the database goes away, so later runs
        // start without stored photos.
        QDir(QDir::homePath() + QStringLiteral("/.Brontex")).removeRecursively();
        db.reset();
    }

    void aJpegLandsAsPngInThePhotoFolder()
    {
        BX_UI_ViewWidget_TeamBodyImageFrame frame(db.get(), nullptr);
        frame.setCurrentEntity(player);
        // With no photo stored yet, the frame shows the placeholder picture from the resource
        // directory.
        QCOMPARE(frame.shownFile(), BX_DB_Translator::resourceDirectory() + QStringLiteral("/dragDropFace_de.png"));
        QVERIFY(!frame.shownPixmap().isNull()); // the placeholder picture beside the program

        const QString landscape = writeImage(QStringLiteral("wide.jpg"), "JPEG", QSize(640, 360), Qt::red);
        QVERIFY(!landscape.isEmpty());
        QVERIFY(dragAccepted(&frame, {QUrl::fromLocalFile(landscape)}));
        drop(&frame, {QUrl::fromLocalFile(landscape)});

        // Photos are stored as imagesRoot/<database name>/<player id>.png, whatever format was
        // dropped.
        const QString photo = imagesRoot + db->getDatabaseName() + QStringLiteral("/%1.png").arg(player->id);
        QVERIFY(QFileInfo::exists(photo));
        QImage stored(photo, "PNG");
        // A 640x360 landscape comes out as a 240x320 portrait; its centre pixel (120, 160) is
        // tested with a threshold because JPEG colours are not exact.
        QCOMPARE(stored.size(), QSize(240, 320));
        QCOMPARE(QColor(stored.pixel(120, 160)).red() > 200, true);
        QCOMPARE(frame.shownFile(), photo);
        QCOMPARE(frame.shownPixmap().size(), QSize(240, 320));

        // a second photo replaces the first and shows at once
        const QString blue = writeImage(QStringLiteral("blue.png"), "PNG", QSize(300, 400), Qt::blue);
        // The same file path is written again, so the blue check below proves it was overwritten.
        drop(&frame, {QUrl::fromLocalFile(blue)});
        QCOMPARE(QColor(QImage(photo).pixel(10, 10)).blue() > 200, true);
        QCOMPARE(QColor(frame.shownPixmap().toImage().pixel(10, 10)).blue() > 200, true);
    }

    void aNonImageIsSkippedForTheNextUrl()
    {
        BX_UI_ViewWidget_TeamBodyImageFrame frame(db.get(), nullptr);
        frame.setCurrentEntity(player);
        const QString text = BX_Test::writeTempFile(QStringLiteral("notes.jpg"), "no picture at all");
        const QString green = writeImage(QStringLiteral("green.jpg"), "JPEG", QSize(120, 160), Qt::green);
        // The text file is first but cannot be read as an image, so the green picture second in
        // the list is the one stored.
        drop(&frame, {QUrl::fromLocalFile(text), QUrl::fromLocalFile(green)});
        const QString photo = imagesRoot + db->getDatabaseName() + QStringLiteral("/%1.png").arg(player->id);
        QCOMPARE(QColor(QImage(photo).pixel(120, 160)).green() > 200, true);
    }

    void remoteAndNonImageDragsAreRefused()
    {
        BX_UI_ViewWidget_TeamBodyImageFrame frame(db.get(), nullptr);
        frame.setCurrentEntity(player);
        const QString text = BX_Test::writeTempFile(QStringLiteral("list.csv"), "a,b\n");
        // Refused at drag enter: a non-image file, a remote URL, a file that does not exist, and
        // an empty URL list.
        QVERIFY(!dragAccepted(&frame, {QUrl::fromLocalFile(text)}));
        QVERIFY(!dragAccepted(&frame, {QUrl(QStringLiteral("https://example.org/face.jpg"))}));
        QVERIFY(!dragAccepted(&frame, {QUrl::fromLocalFile(BX_Test::tempPath(QStringLiteral("missing.png")))}));
        QVERIFY(!dragAccepted(&frame, {}));
    }

    // Hostile names and files among the dropped ones: a name full of URL and
    // shell characters still lands as <id>.png; a pipe named like a picture
    // is passed over without waiting on it; a picture whose header claims
    // gigapixels is skipped, nothing is written for it.
    void hostileDropsAreSkippedOrStoredSafely()
    {
        BX_UI_ViewWidget_TeamBodyImageFrame frame(db.get(), nullptr);
        frame.setCurrentEntity(player);
        const QString photo = imagesRoot + db->getDatabaseName() + QStringLiteral("/%1.png").arg(player->id);
        // Removing the old photo first makes the green check prove that this drop wrote it.
        QFile::remove(photo);

        // Spaces, '#', '?', percent escapes, ';', shell text, quotes and non-ASCII in one file
        // name; the URL built from it carries them encoded.
        const QString odd = writeImage(QString::fromUtf8("a b#c?%2e%2e;rm -rf ~ 'ü中'.jpg"), "JPEG", QSize(90, 120),
                                       Qt::green);
        QVERIFY(!odd.isEmpty());
        QVERIFY(dragAccepted(&frame, {QUrl::fromLocalFile(odd)}));
        drop(&frame, {QUrl::fromLocalFile(odd)});
        QCOMPARE(QColor(QImage(photo).pixel(120, 160)).green() > 200, true);

        const QString pipe = BX_Test::tempPath(QStringLiteral("pipe.png"));
        QFile::remove(pipe);
        // A named pipe with mode 0600; opening it for reading would block until a writer came, so
        // the test finishing shows the frame never waited on it.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString bomb = writeBombPng(QStringLiteral("bomb.png"));
        QVERIFY(!bomb.isEmpty());
        QVERIFY(!dragAccepted(&frame, {QUrl::fromLocalFile(pipe)}));
        const QString blue = writeImage(QStringLiteral("after.png"), "PNG", QSize(30, 40), Qt::blue);
        // Pipe and bomb come first and are skipped; the blue 30x40 picture, third, is stored and
        // scaled to 240x320 like the others.
        drop(&frame, {QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(bomb), QUrl::fromLocalFile(blue)});
        QCOMPARE(QColor(QImage(photo).pixel(120, 160)).blue() > 200, true);
        QCOMPARE(QImage(photo).size(), QSize(240, 320));

        // the bomb alone changes nothing
        QVERIFY(!frame.saveCurrentImage(bomb));
        // After the refused bomb the stored photo is still the blue one.
        QCOMPARE(QColor(QImage(photo).pixel(120, 160)).blue() > 200, true);
        QFile::remove(pipe);
    }

    void withoutAPlayerNothingIsStored()
    {
        // A braced UUID would name a folder, but without setCurrentEntity there is no player, so
        // nothing is saved and no folder appears.
        FrameWithId frame(db.get(), QStringLiteral("{00000000-0000-4000-8000-00000000abcd}"));
        const QString red = writeImage(QStringLiteral("red2.png"), "PNG", QSize(30, 40), Qt::red);
        QVERIFY(!frame.saveCurrentImage(red));
        QVERIFY(!QFileInfo::exists(imagesRoot + QStringLiteral("{00000000-0000-4000-8000-00000000abcd}")));
    }

    // An id that is no braced UUID never names a folder: the photo goes to
    // the fixed folder "default", nothing lands outside the photo folder.
    void unsafeIdsStayInsideThePhotoFolder_data()
    {
        QTest::addColumn<QString>("id");
        // From imagesRoot, "../../escaped" would climb from images through .Brontex to the home
        // folder and reach home/escaped.
        QTest::newRow("parent folders") << QStringLiteral("../../escaped");
        QTest::newRow("absolute path") << BX_Test::tempPath(QStringLiteral("outside"));
        QTest::newRow("uuid with a path") << QStringLiteral("{00000000-0000-4000-8000-000000000000}/../../x");
        QTest::newRow("empty") << QString();
    }

    void unsafeIdsStayInsideThePhotoFolder()
    {
        QFETCH(QString, id);
        // Both a bad id and no id at all resolve to the same fixed default folder.
        QCOMPARE(BX_UI_ViewWidget_TeamBodyImageFrame::homeImagePath(&id), imagesRoot + QStringLiteral("default/"));
        QCOMPARE(BX_UI_ViewWidget_TeamBodyImageFrame::homeImagePath(nullptr), imagesRoot + QStringLiteral("default/"));
        FrameWithId frame(db.get(), id);
        frame.setCurrentEntity(player);
        const QString red = writeImage(QStringLiteral("red.png"), "PNG", QSize(30, 40), Qt::red);
        drop(&frame, {QUrl::fromLocalFile(red)});
        // The drop still stores the photo, only under default/<player id>.png.
        QVERIFY(QFileInfo::exists(imagesRoot + QStringLiteral("default/%1.png").arg(player->id)));
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/escaped")));
        QVERIFY(!QFileInfo::exists(BX_Test::tempPath(QStringLiteral("outside"))));
        // "{uuid}/../../x" under the images root would resolve to .Brontex/x; it must not exist.
        QVERIFY(!QFileInfo::exists(QDir::homePath() + QStringLiteral("/.Brontex/x")));
        QCOMPARE(QDir(imagesRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(QStringLiteral("escaped")), false);
    }

    // Two database files keep their own photos of the player of the same id.
    void twoDatabasesKeepSeparateFolders()
    {
        // Two valid braced UUIDs, one folder each, for the same player id.
        const QString first = QStringLiteral("{11111111-1111-4111-8111-111111111111}");
        const QString second = QStringLiteral("{22222222-2222-4222-8222-222222222222}");
        FrameWithId a(db.get(), first);
        FrameWithId b(db.get(), second);
        a.setCurrentEntity(player);
        b.setCurrentEntity(player);
        QVERIFY(a.saveCurrentImage(writeImage(QStringLiteral("a.png"), "PNG", QSize(3, 4), Qt::red)));
        QVERIFY(b.saveCurrentImage(writeImage(QStringLiteral("b.png"), "PNG", QSize(3, 4), Qt::blue)));
        // idToFilename yields the photo path for an id and a player; the first file is still red,
        // so the second save did not overwrite it.
        QCOMPARE(QColor(QImage(BX_UI_ViewWidget_TeamBodyImageFrame::idToFilename(&first, player->id)).pixel(1, 1)).red() > 200, true);
        QCOMPARE(QColor(QImage(BX_UI_ViewWidget_TeamBodyImageFrame::idToFilename(&second, player->id)).pixel(1, 1)).blue() > 200, true);
    }

    // Photos under the old folder name move once, while the new folder is missing.
    void oldFolderMovesOnce()
    {
        const QString home = QDir::homePath();
        // Removing the new folder first gives the move its precondition: old photos move only
        // while the new folder is missing.
        QDir(home + QStringLiteral("/.Brontex")).removeRecursively();
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.Bron Tex/images/default")));
        // The file holds no image; only its presence after the move is checked.
        QVERIFY(!BX_Test::writeTempFile(QStringLiteral("x"), "x").isEmpty());
        QFile::copy(BX_Test::tempPath(QStringLiteral("x")), home + QStringLiteral("/.Bron Tex/images/default/7.png"));
        // The call's result is unused; it is made for the move it triggers.
        BX_UI_ViewWidget_TeamBodyImageFrame::homeImagePath(nullptr);
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/.Brontex/images/default/7.png")));
        QVERIFY(!QFileInfo::exists(home + QStringLiteral("/.Bron Tex/images")));

        // the new folder exists now: later old photos stay where they are
        QVERIFY(QDir().mkpath(home + QStringLiteral("/.Bron Tex/images/default")));
        BX_UI_ViewWidget_TeamBodyImageFrame::homeImagePath(nullptr);
        // The old folder made after the move is still there, so the second call moved nothing.
        QVERIFY(QFileInfo::exists(home + QStringLiteral("/.Bron Tex/images/default")));
    }
};

BX_TEST_CLASS(TstTeamPhotoFrame)

#include "tst_photoframe.moc"
