// A photo dropped on the player card while the disk is full: the picture
// was read, but its file cannot be written. The coach is told so (before,
// nothing happened at all), the earlier photo stays as it was and is still
// shown, and a drop once there is room stores the new one.
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileSizeLimit.h"
#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"
#include "BX_Util_MessageBox.h"

#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QtTest>

namespace {

// Writes a 300 by 400 PNG filled with one colour to a temporary path, and returns an empty string
// if saving fails.
QString writeImage(const QString &name, QColor colour)
{
    QImage image(QSize(300, 400), QImage::Format_RGB32);
    image.fill(colour);
    const QString path = BX_Test::tempPath(name);
    return image.save(path, "PNG") ? path : QString();
}

// A drag-enter is sent before the drop so that the frame sees the same sequence a real drag
// delivers; both events carry the file as a local URL at point (5, 5).
void drop(QWidget *frame, const QString &file)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &enter);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame, &event);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

}

class TstAdversaryPhoto : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        // Removes the .Brontex folder under the home directory, so the next test starts without
        // the files this one wrote.
        QDir(QDir::homePath() + QStringLiteral("/.Brontex")).removeRecursively();
    }

    void aFullDiskIsToldAndTheEarlierPhotoStays()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
        auto *players = static_cast<BX_DB_TableModelSpieler *>(db.getTableModel(eEntitySpieler));
        BX_Util_String name(QStringLiteral("Jonas Feld"));
        BX_DB_Entity *player = players->addSpieler(name, 190, 88, BX_Util_Date(), BX_Util_String());
        QVERIFY(player);
        BX_UI_ViewWidget_TeamBodyImageFrame frame(&db, nullptr);
        frame.setCurrentEntity(player);
        const QString red = writeImage(QStringLiteral("rot.png"), Qt::red);
        const QString blue = writeImage(QStringLiteral("blau.png"), Qt::blue);
        drop(&frame, red);
        const QString photo = frame.shownFile();
        // The stored photo is named after the player's id: a player with id 1 gives a path ending
        // in "/1.png".
        QVERIFY(photo.endsWith(QStringLiteral("/%1.png").arg(player->id)));
        const QByteArray earlier = contentOf(photo);

        QStringList said;
        // Records each message text and answers -1, so no box waits for a click during the drop.
        BX_Util_MessageBox::setHandler([&said](const BX_Util_MessageBox::Request &request) {
            said << request.text;
            return -1;
        });
        {
            // The limit is held only inside this block, so the later drop runs without it.
            BX_Test::FileSizeLimit limit(64);
            QVERIFY(limit.isActive());
            drop(&frame, blue);
        }
        QCOMPARE(said.size(), 1);
        QVERIFY2(said.first().contains(blue), qPrintable(said.first()));
        QCOMPARE(contentOf(photo), earlier);
        // Hidden files are listed too: after the failed write the folder must hold only the
        // earlier photo, with no partial or temporary file beside it.
        QCOMPARE(QDir(QFileInfo(photo).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(photo).fileName()});
        // Pixel (10, 10) is still red, so the frame keeps showing the earlier photo.
        QVERIFY(QColor(frame.shownPixmap().toImage().pixel(10, 10)).red() > 200);

        drop(&frame, blue);
        // The count stays at 1, so the drop once there is room raises no message.
        QCOMPARE(said.size(), 1);
        QVERIFY(QColor(frame.shownPixmap().toImage().pixel(10, 10)).blue() > 200);
        QVERIFY(contentOf(photo) != earlier);
    }
};

BX_TEST_CLASS(TstAdversaryPhoto)
#include "tst_adversary_photo.moc"
