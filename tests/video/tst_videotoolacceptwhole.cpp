// One accept of the video tool is one action. A press saves the videos, the
// scene editor's clip and the clip panel; when any of them is refused (a
// trigger raising on the table, another program holding the file at the
// commit), nothing of the press is in the file, the coach's edits stay
// pending and shown as before, one message says so, and a second press
// after the cause is gone stores everything once.
#include "BX_DB_Current.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoRow.h"
#include "BX_TestVideoToolJourney.h"
#include "BX_Test_Journey.h"
#include "BX_Test_TableRows.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_WidgetClips.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString typedText = QStringLiteral(" Konter");
const QString videoText = QStringLiteral("Heimspiel, zweite Halbzeit fehlt");

// what the file holds, read on a connection of its own
class FileReader
{
public:
    explicit FileReader(const QString &path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        db.open();
    }
    ~FileReader()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name());
    }
    QString value(const QString &sql) const
    {
        QSqlQuery query(db);
        if (!query.exec(sql) || !query.next())
            return QStringLiteral("query failed: ") + sql + QStringLiteral(" ") + query.lastError().text();
        return query.value(0).toString();
    }

private:
    static QString name() { return QStringLiteral("hclipsave-file"); }
    QSqlDatabase db;
};

// Another program reads the file and keeps its read open: every write of
// the action goes through, the commit cannot take the file.
class SecondReader
{
public:
    explicit SecondReader(const QString &path)
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name());
        db.setDatabaseName(path);
        if (!db.open())
            return;
        QSqlQuery(db).exec(QStringLiteral("BEGIN"));
        read = std::make_unique<QSqlQuery>(db);
        holding = read->exec(QStringLiteral("SELECT * FROM clip")) && read->next();
    }
    ~SecondReader()
    {
        read.reset();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name());
    }
    bool holding = false;

private:
    static QString name() { return QStringLiteral("hclipsave-reader"); }
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> read;
};

}

class VideoToolAcceptWhole : public BX_TestVideoToolJourney
{
    Q_OBJECT

    BX_DB_TableModelVideo *videos() const
    {
        return qobject_cast<BX_DB_TableModelVideo *>(db()->getTableModel(eEntityVideo));
    }
    BX_DB_EntityVideo *video() const
    {
        return dynamic_cast<BX_DB_EntityVideo *>(videos()->getEntity(journey.fixture().video));
    }

    // what the editor and the panel show, and whether the view holds edits
    QStringList shown() const
    {
        QStringList state = BX_Test::visibleRows(clips()->leftTable());
        state << QStringLiteral("editor: ") + description()->toPlainText();
        state << QStringLiteral("editor times: ")
                     + editor()->findChild<QWidget *>(QStringLiteral("startTimeEdit"))->property("time").toString()
                     + QStringLiteral("-")
                     + editor()->findChild<QWidget *>(QStringLiteral("endTimeEdit"))->property("time").toString();
        for (QComboBox *box : editor()->findChildren<QComboBox *>())
            state << box->objectName() + QStringLiteral(": ") + box->currentText();
        state << QStringLiteral("dirty: %1").arg(body()->isDirty());
        for (const char *name : {"pushButtonAccept", "pushButtonReject"}) {
            auto *button = view()->findChild<QPushButton *>(QLatin1String(name));
            state << QLatin1String(name) + QStringLiteral(" %1 %2").arg(button->isVisible()).arg(button->isEnabled());
        }
        return state;
    }

    // the press: the view's accept button, or Ja to the question when the
    // coach leaves the view for the games
    void press(bool leaving)
    {
        if (leaving) {
            journey.answerNext({QStringLiteral("Ja")});
            journey.clickHeader(eViewSpiele);
        } else {
            auto *accept = view()->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
            QVERIFY(accept);
            // the view keeps the button hidden: clicked as the title's slot runs it
            accept->click();
        }
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        openVideoTool(QStringLiteral("acceptwhole-match.avi"));
    }

    void cleanup()
    {
        player()->stop();
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void refusedPressStoresNothingAndRetryStoresAll_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<bool>("leaving");
        for (bool leaving : {false, true}) {
            const char *how = leaving ? ", Ja on leaving" : ", accept button";
            // the first save: nothing written yet
            QTest::newRow(qPrintable(QStringLiteral("videos refused") + QLatin1String(how)))
                << QStringLiteral("video") << leaving;
            // the videos are written first, then the scene editor's save is refused
            QTest::newRow(qPrintable(QStringLiteral("scene editor refused") + QLatin1String(how)))
                << QStringLiteral("clip") << leaving;
            // videos, scene editor and clip panel all went through; another
            // program reading the file refuses the commit at the end
            QTest::newRow(qPrintable(QStringLiteral("commit after the clip panel refused") + QLatin1String(how)))
                << QStringLiteral("reader") << leaving;
        }
    }

    void refusedPressStoresNothingAndRetryStoresAll()
    {
        QFETCH(QString, refusal);
        QFETCH(bool, leaving);
        const int videoId = journey.fixture().video;

        // the coach picks the first scene of the video
        QVERIFY(clips()->leftTable()->model()->rowCount() >= 1);
        clickFirstScene();
        BX_DB_EntityClip *clip = editor()->getCurrentClip();
        QVERIFY(clip);
        const int clipId = clip->id;
        const QString storedClipText = clip->bemerkung();

        FileReader file(journey.databasePath());
        const QString clipCount = file.value(QStringLiteral("SELECT COUNT(*) FROM clip"));
        const QString videoCount = file.value(QStringLiteral("SELECT COUNT(*) FROM video"));
        const QString clipRow = QStringLiteral("SELECT bemerkung FROM clip WHERE id = %1").arg(clipId);
        const QString videoRow = QStringLiteral("SELECT bemerkung FROM video WHERE id = %1").arg(videoId);
        const QString storedVideoText = file.value(videoRow);
        QCOMPARE(file.value(clipRow), storedClipText);

        // The scene's description is typed while the file refuses clips:
        // the editor's writes fail, the text stays pending in the clip
        // model. The remark of the video is pending in the video rows.
        QVERIFY(refuseClipUpdates());
        typeDescription(typedText);
        QCoreApplication::processEvents();
        QVERIFY(videos()->setBemerkung(video(), BX_Util_String(videoText)));
        QVERIFY(db()->getTableModel(eEntityClip)->isDirty());
        QVERIFY(body()->isDirty());
        QCOMPARE(file.value(clipRow), storedClipText);

        std::unique_ptr<SecondReader> reader;
        if (refusal != QLatin1String("clip"))
            QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse_clip")));
        if (refusal == QLatin1String("video"))
            QVERIFY(exec(QStringLiteral("CREATE TRIGGER refuse_video BEFORE UPDATE ON video "
                                        "BEGIN SELECT RAISE(ABORT, 'video refused'); END")));
        if (refusal == QLatin1String("reader")) {
            reader = std::make_unique<SecondReader>(journey.databasePath());
            QVERIFY(reader->holding);
        }
        const QStringList before = shown();
        const int boxesBefore = journey.boxes().size();
        QSignalSpy changed(body(), &BX_UI_ViewWidget_VideoToolBody::teamEntityChanged);

        press(leaving);

        // still in the video tool, with one message naming the failure
        QCOMPARE(int(db()->getCurrent()->currentViewMode), int(eViewVideoTool));
        const QList<BX_Util_MessageBox::Request> boxes = journey.boxes().mid(boxesBefore);
        QCOMPARE(boxes.size(), leaving ? 2 : 1);
        QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Datenbank „")), qPrintable(boxes.last().text));
        QCOMPARE(changed.count(), 0);
        // nothing of the press in the file
        QCOMPARE(file.value(videoRow), storedVideoText);
        QCOMPARE(file.value(clipRow), storedClipText);
        // the edits pending and shown as before the press
        QCOMPARE(shown(), before);
        QCOMPARE(description()->toPlainText(), storedClipText + typedText);
        QCOMPARE(editor()->getCurrentClip(), clip);
        QCOMPARE(QString(clip->bemerkung()), storedClipText + typedText);
        QCOMPARE(QString(video()->bemerkung()), videoText);
        QVERIFY(videos()->isDirty());
        QVERIFY(db()->getTableModel(eEntityClip)->isDirty());

        // the cause gone, the second press stores everything once
        reader.reset();
        QVERIFY(exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_clip")));
        QVERIFY(exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_video")));
        QCoreApplication::processEvents();
        const int boxesRetry = journey.boxes().size();

        press(leaving);

        QCOMPARE(journey.boxes().size(), boxesRetry + (leaving ? 1 : 0));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(file.value(videoRow), videoText);
        QCOMPARE(file.value(clipRow), storedClipText + typedText);
        QCOMPARE(file.value(QStringLiteral("SELECT COUNT(*) FROM clip")), clipCount);
        QCOMPARE(file.value(QStringLiteral("SELECT COUNT(*) FROM video")), videoCount);
        QVERIFY(!body()->isDirty());
        QVERIFY(!videos()->isDirty());
        QVERIFY(!db()->getTableModel(eEntityClip)->isDirty());
        // Ja let the coach go on to the games; the button leaves him in the tool
        QCOMPARE(int(db()->getCurrent()->currentViewMode), int(leaving ? eViewSpiele : eViewVideoTool));
    }

    // Rejecting after a refused press drops every pending edit: the file
    // and the view show what is stored.
    void rejectAfterRefusalShowsStored()
    {
        clickFirstScene();
        BX_DB_EntityClip *clip = editor()->getCurrentClip();
        QVERIFY(clip);
        const QString storedClipText = clip->bemerkung();
        const QString storedVideoText = video()->bemerkung();
        QVERIFY(refuseClipUpdates());
        typeDescription(typedText);
        QVERIFY(videos()->setBemerkung(video(), BX_Util_String(videoText)));
        QCoreApplication::processEvents();
        press(false);
        QVERIFY(body()->isDirty());

        view()->findChild<QPushButton *>(QStringLiteral("pushButtonReject"))->click();

        QVERIFY(!body()->isDirty());
        QCOMPARE(description()->toPlainText(), storedClipText);
        QCOMPARE(QString(clip->bemerkung()), storedClipText);
        QCOMPARE(QString(video()->bemerkung()), storedVideoText);
        FileReader file(journey.databasePath());
        QCOMPARE(file.value(QStringLiteral("SELECT bemerkung FROM clip WHERE id = %1").arg(clip->id)), storedClipText);
        QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse_clip")));
        // nothing pending is left for a later action to write
        const int boxes = journey.boxes().size();
        journey.clickHeader(eViewSpiele);
        QCOMPARE(journey.boxes().size(), boxes);
        QCOMPARE(file.value(QStringLiteral("SELECT bemerkung FROM clip WHERE id = %1").arg(clip->id)), storedClipText);
    }
};

BX_TEST_CLASS(VideoToolAcceptWhole)
#include "tst_videotoolacceptwhole.moc"
