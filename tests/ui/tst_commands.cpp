// The main window's commands that no menu entry reaches: each one, called
// on the fixture club's database, reaches its dialog or its action.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_TestViews.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"

#include <QDir>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest/QtTest>

using namespace BX_TestShell;

namespace {

// records what the commands hand to the dialogs the program does not have yet
class CommandWindow : public BX_UI_Application
{
public:
    CommandWindow() : BX_UI_Application(nullptr) {}
    // Each overridden command appends one entry, in call order, so a test can compare the whole
    // list; a name-list call reads as "title|type|table|referencing tables", for example
    // "Ligen|4|liga|team".
    QStringList calls;

protected:
    // Runs in place of the window's own name-list editing, so the command slots can be checked
    // without a dialog opening.
    void editNameList(const QString &title, eEntityType type, const QString &table,
                      const QStringList &referencingTables) override
    {
        // The two-argument arg fills %3 with the table and %4 with the referencing tables joined
        // by commas; the type goes in as int(type).
        calls << QStringLiteral("%1|%2|%3|%4").arg(title).arg(int(type)).arg(table, referencingTables.join(QLatin1Char(',')));
    }
    // The recording stands in for the real import; runOwnImport below calls the base version
    // directly, past this override.
    void importVideoTracker() override { calls << QStringLiteral("video tracker import"); }

public:
    // the window's own import, past the recording above
    void runOwnImport() { BX_UI_Application::importVideoTracker(); }
};

}

// init gives each test a fresh club database and a fresh window on it, and cleanup frees them, so
// no test sees rows or settings left by another.
class TstCommands : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BX_TestViews::CountingViews> views;
    std::unique_ptr<WindowHolder<CommandWindow>> holder;
    // Points into the window the holder owns; it is set to null in cleanup and set again whenever
    // the holder builds a new window.
    CommandWindow *window = nullptr;

private slots:
    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        QString error;
        QVERIFY2(BX_Test::createClubDatabase(path, nullptr, &error), qPrintable(error));
        // The database path is stored before the window is created, so it is already in place when
        // create() builds the window.
        QSettings().setValue(QStringLiteral("BrontexDatabase"), path);
        views = std::make_unique<BX_TestViews::CountingViews>();
        holder = std::make_unique<WindowHolder<CommandWindow>>();
        window = holder->create();
        QVERIFY(window->isDataBaseReady());
        // Entries the views logged while the window started are dropped, so later comparisons see
        // only what the test itself caused.
        BX_TestViews::log().clear();
    }

    void cleanup()
    {
        // The holder, and with it the window, is freed before the counting views.
        holder.reset();
        views.reset();
        window = nullptr;
        // Resets BX_Util_Dialogs so that nothing one test set there carries into the next.
        BX_Util_Dialogs::resetAll();
    }

    void exportOpensTheExportDialogAndFreesIt()
    {
        QPointer<QWidget> seen;
        QString className;
        QWidget *parent = nullptr;
        // The export command blocks while its dialog is modal, so a zero-time timer is what runs
        // inside that dialog's event loop; it records the dialog's class and parent, then closes
        // it so the command can return.
        QTimer::singleShot(0, [&] {
            seen = QApplication::activeModalWidget();
            className = seen ? QString::fromLatin1(seen->metaObject()->className()) : QString();
            parent = seen ? seen->parentWidget() : nullptr;
            if (seen)
                seen->close();
        });
        window->on_databaseExportDataBase();
        QCOMPARE(className, QString("BX_UI_Dialog_ExportDataBase"));
        QCOMPARE(parent, static_cast<QWidget *>(window));
        // A QPointer turns null once its widget is deleted, so this shows the dialog was deleted
        // by the time the command returned.
        QVERIFY(seen.isNull()); // freed after use
    }

    void importWithoutAWizard_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("boxes");

        // With no path handed to the file dialog it counts as cancelled: no message box appears
        // and nothing is written to the settings.
        QTest::newRow("file dialog cancelled") << true << QByteArray() << QStringList();
        QTest::newRow("only empty sections")
            << false << QByteArray("<BrontexDatenbank><Vereine/><Teams/></BrontexDatenbank>")
            << QStringList{"1:<p>Die Datei %1 enthält keine gültigen Datenbankeinträge.</p>"};
        QTest::newRow("only squad rows")
            << false << QByteArray("<X><TeamSpieler Id=\"1\" Team=\"1\"/></X>")
            << QStringList{"1:<p>Die Datei %1 enthält keine gültigen Datenbankeinträge.</p>"};
    }

    void importWithoutAWizard()
    {
        QFETCH(bool, cancelled);
        QFETCH(QByteArray, content);
        QFETCH(QStringList, boxes);
        // The file name holds "<" and ">" so that the expected message has to show them
        // HTML-escaped, as the loop below builds it.
        const QString file = BX_Test::writeTempFile(QStringLiteral("in <b>.xml"), content);
        MessageCatcher catcher;
        FileAnswers answers;
        if (!cancelled)
            answers.paths << file;
        window->on_databaseImportDataBase();
        QCOMPARE(answers.requests.size(), 1);
        QCOMPARE(answers.requests.at(0).parent, static_cast<QWidget *>(window));
        QCOMPARE(answers.requests.at(0).directory, QDir::homePath());
        QStringList shown;
        for (const auto &box : catcher.boxes)
            shown << QString::number(box.kind) + QLatin1Char(':') + box.text;
        QStringList expected;
        for (const QString &box : boxes)
            expected << box.arg(QString(file).replace("<", "&lt;").replace(">", "&gt;"));
        QCOMPARE(shown, expected);
        // The import folder is remembered only when a file was actually chosen, never on cancel.
        QCOMPARE(QSettings().contains(QStringLiteral("BrontexImportExportDir")), !cancelled);
    }

    void importStartsInTheFolderOfTheLastImportedFile()
    {
        const QString folder = BX_Test::tempPath(QStringLiteral("exchange"));
        QVERIFY(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/empty.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<X/>");
        file.close();
        MessageCatcher catcher;
        FileAnswers answers;
        answers.paths << file.fileName();
        window->on_databaseImportDataBase();
        // a later run of the program reads the folder from the settings
        holder->reset();
        window = holder->create();
        window->on_databaseImportDataBase();
        QCOMPARE(answers.requests.size(), 2);
        QCOMPARE(answers.requests.at(1).directory, QFileInfo(folder).absoluteFilePath());
    }

    void cleanupRemovesSquadRowsWithoutTeamOrPlayer()
    {
        QSqlQuery query(holder->dataBase->getSqlDatabase());
        // One row has team 0 and the other has player 0, which is why the cleanup message counts
        // exactly 2 entries.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO team_spieler (team, spieler, nummer) VALUES (0, 1, 5), (1, 0, 6)")));
        MessageCatcher catcher;
        window->on_databaseCleanup();
        QCOMPARE(catcher.boxes.size(), 1);
        QCOMPARE(catcher.boxes.at(0).text,
                 QString("Die Datenbank ist jetzt auf dem neuesten Stand. Es wurden 2 Einträge bereinigt."));
        QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = 0 OR spieler = 0")));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }

    void teamCommandAsksForTheTeamDialogInAddMode()
    {
        // Every argument of the signal is expected to be a null entity, the form this test takes
        // as asking for the team dialog in add mode.
        QSignalSpy asked(holder->dataBase, &BX_DataBase::showDialogTeam);
        window->on_editTeam();
        QCOMPARE(asked.size(), 1);
        for (const QVariant &argument : asked.at(0))
            QCOMPARE(argument.value<BX_DB_Entity *>(), static_cast<BX_DB_Entity *>(nullptr));
    }

    void nameListCommands_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("call");
        QTest::newRow("players") << "on_editSpieler" << "Spieler|11|spieler|clip,spiel_spieler,team_spieler,termin_spieler";
        QTest::newRow("clubs") << "on_editVerein" << "Vereine|18|verein|team";
        QTest::newRow("team classes") << "on_editMannschaft" << "Mannschaften|5|mannschaft|team";
        QTest::newRow("leagues") << "on_editLiga" << "Ligen|4|liga|team";
        QTest::newRow("seasons") << "on_editSaison" << "Saisons|7|saison|team,spiel_termin,termin,video";
    }

    void nameListCommands()
    {
        QFETCH(QString, slot);
        QFETCH(QString, call);
        // invokeMethod finds the slot by name through the meta-object and returns false if there
        // is none, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData()));
        QCOMPARE(window->calls, QStringList{call});
    }

    void videoTrackerImportAndExport()
    {
        MessageCatcher catcher;
        bool modal = false;
        // The timer fires on the first event pass; had the export opened a modal dialog, it would
        // see it and set modal.
        QTimer::singleShot(0, [&modal] { modal = QApplication::activeModalWidget() != nullptr; });
        window->on_databaseExportVideoTracker();
        // Lets the timer run before modal is checked below.
        QCoreApplication::processEvents();
        // the export command runs nothing: above all not the import
        QCOMPARE(window->calls, QStringList());
        QVERIFY(catcher.boxes.isEmpty());
        QVERIFY(!modal);
        window->on_databaseImportVideoTracker();
        QCOMPARE(window->calls, QStringList{"video tracker import"});
    }

    void videoTrackerImportOpensItsDialogAndFreesIt()
    {
        QString shown;
        bool modalOverWindow = false;
        QTimer::singleShot(0, [&] {
            // qobject_cast gives null for any other kind of modal widget; the lambda then sets
            // nothing, and the checks after the call fail.
            auto *dialog = qobject_cast<BX_UI_Dialog_ImportVideoTracker *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog->windowTitle();
            modalOverWindow = dialog->parentWidget() == window;
            // Clicking abort ends the dialog so that runOwnImport returns.
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAbort"))->click();
        });
        window->runOwnImport();
        QCOMPARE(shown, QStringLiteral("Bron Tex"));
        QVERIFY(modalOverWindow);
        // No import dialog is left among the window's children, so it was freed after use.
        QVERIFY(window->findChildren<BX_UI_Dialog_ImportVideoTracker *>().isEmpty());
    }

    void calendarDateReachesTheViewsThatFollowIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("log");
        const QStringList none;
        QTest::newRow("teams") << 0 << none;
        // Each log entry is "mode:date yyyy-MM-dd"; only modes 1, 2 and 4 receive the date, and
        // mode -1 (no view) logs nothing.
        QTest::newRow("appointments") << 1 << QStringList{"1:date 2024-03-05"};
        QTest::newRow("games") << 2 << QStringList{"2:date 2024-03-05"};
        QTest::newRow("playbook") << 3 << none;
        QTest::newRow("video tool") << 4 << QStringList{"4:date 2024-03-05"};
        QTest::newRow("web browser") << 5 << none;
        QTest::newRow("no view") << -1 << none;
    }

    void calendarDateReachesTheViewsThatFollowIt()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, log);
        // The current view mode is set directly, without any view being shown through the window.
        holder->dataBase->getCurrent()->currentViewMode = mode;
        // Clears the log again, so only what the date click caused is compared.
        BX_TestViews::log().clear();
        window->on_calendarDateClicked(QDate(2024, 3, 5));
        QCOMPARE(BX_TestViews::log(), log);
    }
};

BX_TEST_CLASS(TstCommands)
#include "tst_commands.moc"
