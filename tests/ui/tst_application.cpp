// The main window: the choice of the database at start-up, switching the
// database while running, the closing question, the stored geometry, the
// placing of the four areas and dragging the side panels' borders.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_UI_Application.h"
#include "BX_Util_Global.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QUuid>
#include <QtTest>

using namespace BX_TestShell;

namespace {

// Settings key under which the path of the last used database is kept. Tests write it before a
// window is built to steer the start-up choice, and read it afterwards to see which path was
// remembered.
const QString keyDatabase = QStringLiteral("BrontexDatabase");

// A database file holding the club table with one club, as a file of an
// earlier run would.
QString makeDataBase(const QString &fileName, const QString &club)
{
    // Any file left from an earlier call is removed first, so the table is created in an empty
    // file and club 1 holds only the name given here.
    const QString path = BX_Test::tempPath(fileName);
    QFile::remove(path);
    // Each call gets its own connection name, so this helper never reuses a connection that the
    // facade or an earlier call still holds. Id128 gives 32 hex digits with no braces.
    const QString connection = QStringLiteral("make_") + QUuid::createUuid().toString(QUuid::Id128);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // If the file cannot be opened, nothing is written but the path is still returned. The
        // caller then holds a path to a missing or empty file.
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(BX_Util_String::createTableModelString(eEntityVerein));
            // The club name goes in as a bound value, so any quotes in it never reach the SQL
            // text.
            query.prepare(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, ?)"));
            query.addBindValue(club);
            query.exec();
        }
        db.close();
    }
    // Runs only after the inner block has ended and the QSqlDatabase handle is gone, because Qt's
    // removeDatabase expects no live handle on the connection.
    QSqlDatabase::removeDatabase(connection);
    return path;
}

// Writes forty copies of a 33-byte text line, 1320 bytes in all, with no SQLite header. The start
// and switch code must refuse this file as a database.
QString makeGarbageFile(const QString &fileName)
{
    return BX_Test::writeTempFile(fileName, QByteArray("this is a letter, not a database\n").repeated(40));
}

// Gives an empty array when the file cannot be opened. The tests compare its result before and
// after to prove that a refused file kept every byte.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// the name of club 1 as the facade's open database holds it ("" when none)
QString clubName(BX_DataBase *dataBase)
{
    // Returns "" both when the facade has no club model and when no club with id 1 exists. So a
    // freshly created database reads as "".
    BX_DB_TableModel *model = dataBase->getTableModel(eEntityVerein);
    if (!model)
        return QString();
    BX_DB_Entity *club = model->getEntity(1);
    return club ? QString(club->name()) : QString();
}

}

// ---------------------------------------------------------------------------------------

class TstApplicationStart : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts with no stored database. The view mode stored is 0, so no view left by an
    // earlier test is restored.
    void init()
    {
        BX_Test::clearSettings();
        QSettings().setValue(QStringLiteral("currentViewMode"), 0);
    }

    // Each row gives the stored setting, the answers the start dialog receives in turn, the files
    // the file dialog returns in turn, and the expected outcome. In the last row, nothing is
    // stored and "open" picks the garbage file. That gives one warning, the start dialog shows a
    // second time, and the second "open" picks other.bxdb, which is then opened and stored.
    void decisionTable_data()
    {
        QTest::addColumn<QString>("stored");      // none, existing, missing, garbage
        QTest::addColumn<QStringList>("actions"); // what the start dialog is answered with
        QTest::addColumn<QString>("chosen");      // file the file dialog answers: new, other, garbage
        QTest::addColumn<int>("appearances");     // how often the start dialog showed
        QTest::addColumn<QString>("opened");      // stored, new, other, memory
        QTest::addColumn<QString>("storedAfter"); // unchanged, new, other, none
        QTest::addColumn<int>("warnings");

        QTest::newRow("stored existing file: no dialog")
            << "existing" << QStringList() << "" << 0 << "stored" << "unchanged" << 0;
        QTest::newRow("nothing stored, Escape: memory")
            << "none" << QStringList{"escape"} << "" << 1 << "memory" << "none" << 0;
        QTest::newRow("stored missing file, Escape: memory, setting kept")
            << "missing" << QStringList{"escape"} << "" << 1 << "memory" << "unchanged" << 0;
        QTest::newRow("nothing stored, Create")
            << "none" << QStringList{"create"} << "new" << 1 << "new" << "new" << 0;
        QTest::newRow("stored missing file, Open")
            << "missing" << QStringList{"open"} << "other" << 1 << "other" << "other" << 0;
        QTest::newRow("stored file no database: warning, dialog, Escape")
            << "garbage" << QStringList{"escape"} << "" << 1 << "memory" << "unchanged" << 1;
        QTest::newRow("stored file no database: warning, dialog, Create")
            << "garbage" << QStringList{"create"} << "new" << 1 << "new" << "new" << 1;
        QTest::newRow("chosen file no database: warning, dialog again, Open")
            << "none" << QStringList{"open", "open"} << "garbage,other" << 2 << "other" << "other" << 1;
    }

    void decisionTable()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, actions);
        QFETCH(QString, chosen);
        QFETCH(int, appearances);
        QFETCH(QString, opened);
        QFETCH(QString, storedAfter);
        QFETCH(int, warnings);

        // All files are built for every row, whatever the row uses. The map gives "stored" the
        // same path as "existing", so opened == "stored" resolves to that path. missingPath is
        // only named here and never created.
        const QString existingPath = makeDataBase(QStringLiteral("stored.bxdb"), QStringLiteral("Stored"));
        const QString otherPath = makeDataBase(QStringLiteral("other.bxdb"), QStringLiteral("Other"));
        const QString garbagePath = makeGarbageFile(QStringLiteral("letter.bxdb"));
        const QByteArray garbageBefore = fileBytes(garbagePath);
        const QString newPath = BX_Test::tempPath(QStringLiteral("created.bxdb"));
        QFile::remove(newPath);
        const QString missingPath = BX_Test::tempPath(QStringLiteral("deleted.bxdb"));
        const QMap<QString, QString> paths{{"existing", existingPath}, {"missing", missingPath},
                                           {"garbage", garbagePath},   {"new", newPath},
                                           {"other", otherPath},       {"stored", existingPath}};

        QSettings settings;
        // For "none" no key is written, so the start finds no stored path at all.
        if (stored != QLatin1String("none"))
            settings.setValue(keyDatabase, paths.value(stored));
        // Flushes the written key before the window's own QSettings reads it.
        settings.sync();

        // These helpers stand in for the message boxes, the exit calls, the file dialog and the
        // start dialog for as long as they live. The file answers are queued in the order the
        // chosen column lists them.
        MessageCatcher boxes;
        ExitRecorder exits;
        FileAnswers files;
        // SkipEmptyParts makes an empty chosen column yield no answer, rather than one empty path.
        for (const QString &c : chosen.split(QLatin1Char(','), Qt::SkipEmptyParts))
            files.paths << paths.value(c);
        StartDialogDriver driver;
        driver.actions = actions;

        WindowHolder<> holder;
        BX_UI_Application *window = holder.create(nullptr);

        // No exit code is recorded in any row. Even Escape falls back to an open database instead
        // of ending the program.
        QVERIFY(exits.codes.isEmpty());
        QVERIFY(window->isDataBaseReady());
        // the facade holds the program's one video player engine
        QVERIFY(dynamic_cast<BX_DB_OpenCVPlayer *>(holder.dataBase->getPlayer()));
        QCOMPARE(driver.appearances, appearances);
        int warningCount = 0;
        for (const auto &box : boxes.boxes)
            warningCount += box.kind == BX_Util_MessageBox::eKindWarning ? 1 : 0;
        QCOMPARE(warningCount, warnings);

        // ":memory:" is SQLite's name for an in-memory database. The facade's connection and the
        // window both report it as the path, and the title carries its file-name part.
        const QString expectedPath = opened == QLatin1String("memory") ? QStringLiteral(":memory:")
                                                                       : paths.value(opened);
        QCOMPARE(window->getDataBasePath(), expectedPath);
        QCOMPARE(holder.dataBase->getSqlDatabase().databaseName(), expectedPath);
        QVERIFY(holder.dataBase->getSqlDatabase().isOpen());
        QCOMPARE(window->windowTitle(), QStringLiteral("Bron Tex (%1)").arg(QFileInfo(expectedPath).fileName()));
        if (opened == QLatin1String("stored"))
            QCOMPARE(clubName(holder.dataBase), QStringLiteral("Stored"));
        if (opened == QLatin1String("other"))
            QCOMPARE(clubName(holder.dataBase), QStringLiteral("Other"));
        if (opened == QLatin1String("new"))
            QVERIFY(QFileInfo::exists(newPath));

        // Reads the settings again, because the window may have written the key during start-up.
        settings.sync();
        if (storedAfter == QLatin1String("none"))
            QVERIFY(!settings.contains(keyDatabase));
        else if (storedAfter == QLatin1String("unchanged"))
            QCOMPARE(settings.value(keyDatabase).toString(), paths.value(stored));
        else
            QCOMPARE(settings.value(keyDatabase).toString(), paths.value(storedAfter));

        // a file that is no database is never changed and never stored as the chosen one
        QCOMPARE(fileBytes(garbagePath), garbageBefore);
        // The garbage rows store the garbage path before start and expect it left as it is. So the
        // check that it is not the stored path holds only for the other rows.
        if (stored != QLatin1String("garbage"))
            QVERIFY(settings.value(keyDatabase).toString() != garbagePath);

        // the team view is current after the start
        QCOMPARE(holder.dataBase->getCurrent()->currentViewMode, int(eViewTeams));
    }

    // Whether the remembered team-view selection survives depends on how the second start reached
    // its file. A created file is empty, so its club 1 cannot be found.
    void selectionKeptOrCleared_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::newRow("stored file") << "stored" << true;
        QTest::newRow("start dialog, Open") << "open" << true;
        QTest::newRow("start dialog, Create") << "create" << false;
    }

    void selectionKeptOrCleared()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        // The same file serves the first run and the stored and open cases of the second run, so
        // club 1 refers to one row in both.
        const QString path = makeDataBase(QStringLiteral("selection.bxdb"), QStringLiteral("Alpha"));
        QSettings().setValue(keyDatabase, path);
        MessageCatcher boxes;
        {
            // a first run remembers club 1 in the team view and the web browser view
            WindowHolder<> first;
            first.create(nullptr);
            BX_DB_Current *current = first.dataBase->getCurrent();
            BX_DB_Entity *club = first.dataBase->getTableModel(eEntityVerein)->getEntity(1);
            QVERIFY(club);
            current->currentEntity[eViewTeams] = club;
            current->currentViewMode = eViewWebBrowser;
            // Persists the selection and the web browser view mode. The block's end then destroys
            // the first window before the second one is built.
            current->writeSettings();
        }
        FileAnswers files;
        StartDialogDriver driver;
        if (how == QLatin1String("open")) {
            // The stored path points at a file that does not exist, so the start dialog appears
            // and its open answer leads back to the same file.
            QSettings().setValue(keyDatabase, BX_Test::tempPath(QStringLiteral("gone.bxdb")));
            files.paths << path;
            driver.actions << QStringLiteral("open");
        } else if (how == QLatin1String("create")) {
            // With no stored path the dialog appears, and the create answer starts a new file that
            // has no club 1.
            QSettings().remove(keyDatabase);
            files.paths << BX_Test::tempPath(QStringLiteral("fresh.bxdb"));
            driver.actions << QStringLiteral("create");
        }
        WindowHolder<> second;
        second.create(nullptr);
        // The start dialog shows only when the stored file was not usable, which is once for open
        // and for create and never for stored.
        QCOMPARE(driver.appearances, how == QLatin1String("stored") ? 0 : 1);
        BX_DB_Current *current = second.dataBase->getCurrent();
        // the stored view is shown again either way
        QCOMPARE(current->currentViewMode, int(eViewWebBrowser));
        BX_DB_Entity *remembered = current->currentEntity[eViewTeams];
        if (kept) {
            QVERIFY(remembered);
            QCOMPARE(remembered->id, 1);
        } else {
            QVERIFY(!remembered);
        }
    }

    // Values inside the range are shown as stored. Both -1 and 9 fall back to view mode 0.
    void storedViewModeIsRestoredWithoutWriting_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("web browser") << 5 << 5;
        QTest::newRow("appointments") << 1 << 1;
        QTest::newRow("none") << -1 << 0;
        QTest::newRow("out of range") << 9 << 0;
    }

    void storedViewModeIsRestoredWithoutWriting()
    {
        QFETCH(int, stored);
        QFETCH(int, shown);
        QSettings().setValue(keyDatabase, makeDataBase(QStringLiteral("views.bxdb"), QStringLiteral("A")));
        QSettings().setValue(QStringLiteral("currentViewMode"), stored);
        WindowHolder<> holder;
        holder.create(nullptr);
        QCOMPARE(holder.dataBase->getCurrent()->currentViewMode, shown);
        // restoring is a switch from no view: the stored state is not rewritten
        QCOMPARE(QSettings().value(QStringLiteral("currentViewMode")).toInt(), stored);
    }

    // Two windows are built in turn, the first destroyed at the end of its block. The clip panel
    // starts stretched only when the stored view is the video tool.
    void theClipPanelIsCollapsedOutsideTheVideoTool()
    {
        QSettings().setValue(keyDatabase, makeDataBase(QStringLiteral("clips.bxdb"), QStringLiteral("A")));
        QSettings().setValue(QStringLiteral("currentViewMode"), int(eViewVideoTool));
        {
            WindowHolder<> holder;
            holder.create(nullptr);
            QVERIFY(holder.dataBase->getSizing()->isClipsStretched());
        }
        QSettings().setValue(QStringLiteral("currentViewMode"), int(eViewTeams));
        WindowHolder<> holder;
        holder.create(nullptr);
        QVERIFY(!holder.dataBase->getSizing()->isClipsStretched());
    }
};

BX_TEST_CLASS(TstApplicationStart)

// ---------------------------------------------------------------------------------------

// A window that records the steps of a database switch.
class RecordingWindow : public BX_UI_Application
{
public:
    // Built without a parent, as the WindowHolder expects the window it creates.
    RecordingWindow() : BX_UI_Application(nullptr) {}

    // Holds the names of the overridden steps in call order. The fixture clears it after
    // construction, so only the steps of a switch appear.
    QStringList calls;
    // opening this path fails after the facade moved on to `lateTarget`
    QString lateFailure;
    // The file the base openDataBase receives instead of lateFailure, so the facade has really
    // moved on to it before false is returned.
    QString lateTarget;

    // Each override appends its name and then calls the base, so the window behaves as usual while
    // being recorded.
    void deactivatePointers() override
    {
        calls << QStringLiteral("deactivate");
        BX_UI_Application::deactivatePointers();
    }
    void reactivatePointers() override
    {
        calls << QStringLiteral("reactivate");
        BX_UI_Application::reactivatePointers();
    }
    void on_viewTeams() override
    {
        calls << QStringLiteral("teams");
        BX_UI_Application::on_viewTeams();
    }

protected:
    bool openDataBase(const QString &path, bool isNew) override
    {
        calls << QStringLiteral("init %1 %2").arg(QFileInfo(path).fileName()).arg(isNew);
        // For lateFailure the base opens lateTarget and false is still returned. The application
        // then sees a failure after the old file was already given up.
        if (!lateFailure.isEmpty() && path == lateFailure) {
            // the facade closed the open file and then failed on the new one
            BX_UI_Application::openDataBase(lateTarget, false);
            return false;
        }
        return BX_UI_Application::openDataBase(path, isNew);
    }
};

// Every test starts with a RecordingWindow open on first.bxdb, whose club 1 is named "First", and
// with the recorded steps cleared.
class TstApplicationSwitch : public QObject
{
    Q_OBJECT

private:
    QString firstPath;
    std::unique_ptr<WindowHolder<RecordingWindow>> holder;
    RecordingWindow *window = nullptr;

private slots:
    void init()
    {
        BX_Test::clearSettings();
        firstPath = makeDataBase(QStringLiteral("first.bxdb"), QStringLiteral("First"));
        QSettings().setValue(keyDatabase, firstPath);
        holder.reset(new WindowHolder<RecordingWindow>);
        // Builds the window and returns it. The holder also exposes the facade as dataBase.
        window = holder->create();
        QCOMPARE(clubName(holder->dataBase), QStringLiteral("First"));
        // Drops the steps recorded while the window was being built.
        window->calls.clear();
    }

    void cleanup()
    {
        // Destroys the window and facade before the next init clears the settings.
        holder.reset();
        window = nullptr;
    }

    // Each command is paired with the caption and dialog mode its file dialog must use: open mode
    // for opening, save mode for creating.
    void openOrCreate_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("mode");
        QTest::newRow("open") << false << "Datenbank öffnen" << int(BX_Util_Dialogs::eFileOpen);
        QTest::newRow("new") << true << "Neue Datenbank erstellen" << int(BX_Util_Dialogs::eFileSave);
    }

    void openOrCreate()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, caption);
        QFETCH(int, mode);
        // A new target must not exist yet, so it is removed. An open target is a real database
        // whose club 1 is named "Second".
        const QString target = isNew ? BX_Test::tempPath(QStringLiteral("second_new.bxdb"))
                                     : makeDataBase(QStringLiteral("second.bxdb"), QStringLiteral("Second"));
        if (isNew)
            QFile::remove(target);
        BX_DB_Current *current = holder->dataBase->getCurrent();
        // A team-view selection is set so the test can see that the switch clears it.
        current->currentEntity[eViewTeams] = holder->dataBase->getTableModel(eEntityVerein)->getEntity(1);
        QSignalSpy menus(holder->dataBase, &BX_DataBase::killAllMenus);

        FileAnswers files;
        files.paths << target;
        MessageCatcher boxes;
        if (isNew)
            window->on_databaseNew();
        else
            window->on_databaseOpen();

        // At least one killAllMenus is emitted, so open menus close before the dialog appears.
        QVERIFY(menus.count() >= 1);
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(int(files.requests.first().mode), mode);
        QCOMPARE(files.requests.first().caption, caption);
        // the file dialog starts in the folder of the last database
        QCOMPARE(files.requests.first().directory, QFileInfo(firstPath).absolutePath());
        QCOMPARE(files.requests.first().filter, QStringLiteral("Bron-Tex-Datenbank (*.bxdb);;Alle Dateien (*.*)"));

        // the views let go of the old file's models once the new one passed its checks
        QCOMPARE(window->calls, (QStringList{QStringLiteral("init %1 %2").arg(QFileInfo(target).fileName()).arg(isNew),
                                             QStringLiteral("deactivate"), QStringLiteral("reactivate"),
                                             QStringLiteral("teams")}));
        QVERIFY(boxes.boxes.isEmpty());
        // After a clean switch the new path is both stored and reported by the window.
        QCOMPARE(QSettings().value(keyDatabase).toString(), target);
        QCOMPARE(window->getDataBasePath(), target);
        QCOMPARE(window->windowTitle(), QStringLiteral("Bron Tex (%1)").arg(QFileInfo(target).fileName()));
        QCOMPARE(current->currentViewMode, int(eViewTeams));
        // The old file's selection does not carry over into the new database.
        QVERIFY(!current->currentEntity[eViewTeams]);
        QCOMPARE(clubName(holder->dataBase), isNew ? QString() : QStringLiteral("Second"));
        // Any wait cursor set during the switch has been taken down again.
        QVERIFY(!QApplication::overrideCursor());
    }

    // Rows cover plain text, a damaged database file and a truncated copy, each both opened and,
    // except the cut one, created over.
    void failingFileKeepsThePreviousDataBase_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("cut");
        QTest::newRow("open") << false << false << false;
        QTest::newRow("new") << true << false << false;
        QTest::newRow("open a damaged file") << false << true << false;
        QTest::newRow("new over a damaged file") << true << true << false;
        // the start of a good file, as an interrupted copy leaves it
        QTest::newRow("open a cut-off copy") << false << true << true;
    }

    void failingFileKeepsThePreviousDataBase()
    {
        QFETCH(bool, isNew);
        QFETCH(bool, damaged);
        QFETCH(bool, cut);
        // The default is the text file. The cut and damaged rows replace it with a real database
        // under the same name, so the box always names notes.bxdb.
        QString garbage = makeGarbageFile(QStringLiteral("notes.bxdb"));
        if (cut) {
            garbage = makeDataBase(QStringLiteral("notes.bxdb"), QStringLiteral("Kaputt"));
            // this small club's file is shorter than 64 KB: cut at its half
            QFile file(garbage);
            // The file is cut to the smaller of 64 KB and half its size. A file of 8192 bytes
            // would become 4096 bytes long.
            QVERIFY(file.resize(std::min<qint64>(64 * 1024, file.size() / 2)));
        } else if (damaged) {
            // a project file whose first table page SQLite's check reports as malformed
            garbage = makeDataBase(QStringLiteral("notes.bxdb"), QStringLiteral("Kaputt"));
            QByteArray bytes = fileBytes(garbage);
            // The SQLite file header stores the page size big-endian at offset 16. For example,
            // the bytes 0x10 0x00 give 4096.
            const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
            // At least two pages are needed so that the overwrite lands inside the file.
            QVERIFY(bytes.size() >= 2 * pageSize);
            // Overwrites the first eight bytes of the second page, where SQLite keeps the page's
            // b-tree header. The 100-byte file header on page one stays intact, so the file still
            // opens as a database.
            bytes.replace(pageSize, 8, QByteArray(8, char(0x5a)));
            QFile file(garbage);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        // Snapshot taken after the damage. The refused switch must leave exactly these bytes.
        const QByteArray before = fileBytes(garbage);
        const QString titleBefore = window->windowTitle();
        FileAnswers files;
        files.paths << garbage;
        MessageCatcher boxes;
        if (isNew)
            window->on_databaseNew();
        else
            window->on_databaseOpen();

        // refused before the open file's models went: the views keep theirs,
        // nothing is let go of or rebuilt
        QCOMPARE(window->calls, (QStringList{QStringLiteral("init notes.bxdb %1").arg(isNew)}));
        // Exactly one warning appears. Its text names the file in the platform's native separators
        // and says the previous database stays open.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QVERIFY2(boxes.boxes.first().text.contains(QDir::toNativeSeparators(garbage)),
                 qPrintable(boxes.boxes.first().text));
        QVERIFY(boxes.boxes.first().text.contains(QStringLiteral("Die bisherige Datenbank bleibt geöffnet.")));
        if (damaged)
            QVERIFY2(boxes.boxes.first().text.contains(QStringLiteral("ist beschädigt und wird nicht geöffnet")),
                     qPrintable(boxes.boxes.first().text));
        if (damaged) {
            // the damaged file's sentence with what to do on a line of its
            // own; SQLite's words at most on the next line, never inside it
            const QString sentence = boxes.boxes.first().text.section(QLatin1Char('\n'), 0, 0);
            QVERIFY2(sentence.contains(QDir::toNativeSeparators(garbage)), qPrintable(sentence));
            QVERIFY2(sentence.contains(QStringLiteral("Bitte öffnen Sie eine Sicherungskopie der Datenbank.")),
                     qPrintable(sentence));
            QVERIFY2(!sentence.contains(QStringLiteral("keine Bron-Tex-Datenbank")), qPrintable(sentence));
            QVERIFY2(!sentence.contains(QStringLiteral("malformed")), qPrintable(sentence));
            QVERIFY2(!boxes.boxes.first().text.contains(QStringLiteral("Der Befehl konnte nicht")),
                     qPrintable(boxes.boxes.first().text));
        }

        // The setting, the window, the facade's connection and its data all still point at
        // first.bxdb.
        QCOMPARE(QSettings().value(keyDatabase).toString(), firstPath);
        QCOMPARE(window->getDataBasePath(), firstPath);
        QCOMPARE(window->windowTitle(), titleBefore);
        QCOMPARE(holder->dataBase->getSqlDatabase().databaseName(), firstPath);
        QCOMPARE(clubName(holder->dataBase), QStringLiteral("First"));
        QCOMPARE(fileBytes(garbage), before);
        QVERIFY(!QApplication::overrideCursor());

        // the previous database still takes writes
        QSqlQuery query(holder->dataBase->getSqlDatabase());
        // Inserts club 2 into the previous file, which proves its connection is still open and
        // accepts writes.
        QVERIFY(query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'Zwei')")));
    }

    // Covers a switch that fails only after the facade left the open file. The window must open
    // first.bxdb again and end on it.
    void failureAfterClosingReopensThePreviousDataBase()
    {
        // This path is never created. RecordingWindow turns its open into a move to elsewhere.bxdb
        // followed by a failure.
        window->lateFailure = BX_Test::tempPath(QStringLiteral("late.bxdb"));
        window->lateTarget = makeDataBase(QStringLiteral("elsewhere.bxdb"), QStringLiteral("Elsewhere"));
        FileAnswers files;
        files.paths << window->lateFailure;
        MessageCatcher boxes;
        window->on_databaseOpen();

        // the views let go of the models when the facade gives them up
        QCOMPARE(window->calls, (QStringList{QStringLiteral("init late.bxdb 0"), QStringLiteral("deactivate"),
                                             QStringLiteral("init first.bxdb 0"), QStringLiteral("reactivate"),
                                             QStringLiteral("teams")}));
        // One message reports the failure. Afterwards everything points at firstPath again, not at
        // elsewhere.bxdb.
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(holder->dataBase->getSqlDatabase().databaseName(), firstPath);
        QCOMPARE(clubName(holder->dataBase), QStringLiteral("First"));
        QCOMPARE(QSettings().value(keyDatabase).toString(), firstPath);
        QCOMPARE(window->getDataBasePath(), firstPath);
    }

    // One row cancels the file dialog. The other answers it while no view is current, so the
    // switch is refused after the dialog.
    void refusedSwitchChangesNothing_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("file dialog cancelled") << true;
        QTest::newRow("no view current") << false;
    }

    void refusedSwitchChangesNothing()
    {
        QFETCH(bool, cancelled);
        FileAnswers files;
        if (!cancelled) {
            files.paths << makeDataBase(QStringLiteral("third.bxdb"), QStringLiteral("Third"));
            // With view mode -1 no view is current, and the chosen third.bxdb must not be opened.
            holder->dataBase->getCurrent()->currentViewMode = -1;
        }
        MessageCatcher boxes;
        window->on_databaseOpen();
        // The file dialog is asked once in both rows, yet no step is recorded and no box appears.
        QCOMPARE(files.requests.size(), 1);
        QVERIFY(window->calls.isEmpty());
        QVERIFY(boxes.boxes.isEmpty());
        QCOMPARE(QSettings().value(keyDatabase).toString(), firstPath);
        QCOMPARE(clubName(holder->dataBase), QStringLiteral("First"));
    }

    // the title names the program and the file in one form, at start and
    // after the coach switched to another file and back
    void titleIsTheSameAtStartAndAfterSwitching_data()
    {
        QTest::addColumn<bool>("isNew");
        QTest::newRow("open") << false;
        QTest::newRow("new") << true;
    }
    // Switches to a second file and back. The title must match windowTitleFor each time and end up
    // equal to the one shown at start.
    void titleIsTheSameAtStartAndAfterSwitching()
    {
        QFETCH(bool, isNew);
        const QString atStart = window->windowTitle();
        QCOMPARE(atStart, QStringLiteral("Bron Tex (first.bxdb)"));
        // windowTitleFor is static, so the expected title comes from the same formatting the
        // window uses.
        QCOMPARE(atStart, BX_UI_Application::windowTitleFor(firstPath));
        const QString second = isNew ? BX_Test::tempPath(QStringLiteral("second_new.bxdb"))
                                     : makeDataBase(QStringLiteral("second.bxdb"), QStringLiteral("Second"));
        if (isNew)
            QFile::remove(second);
        {
            FileAnswers files;
            files.paths << second;
            MessageCatcher boxes;
            if (isNew)
                window->on_databaseNew();
            else
                window->on_databaseOpen();
            QVERIFY(boxes.boxes.isEmpty());
        }
        QCOMPARE(window->getDataBasePath(), second);
        QCOMPARE(window->windowTitle(), BX_UI_Application::windowTitleFor(second));
        QCOMPARE(window->windowTitle(), QStringLiteral("Bron Tex (%1)").arg(QFileInfo(second).fileName()));
        {
            FileAnswers files;
            files.paths << firstPath;
            MessageCatcher boxes;
            window->on_databaseOpen();
            QVERIFY(boxes.boxes.isEmpty());
        }
        QCOMPARE(window->getDataBasePath(), firstPath);
        QCOMPARE(window->windowTitle(), atStart);
    }

    // With no stored path, the dialog starts in the parent of the home folder. For /home/user that
    // is /home.
    void noStoredPathStartsInTheHomeFoldersParent()
    {
        QSettings().remove(keyDatabase);
        FileAnswers files;
        window->on_databaseNew();
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(files.requests.first().directory, QFileInfo(QDir::homePath()).absolutePath());
    }
};

BX_TEST_CLASS(TstApplicationSwitch)

// ---------------------------------------------------------------------------------------

class TstApplicationFrame : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowHolder<>> holder;
    BX_UI_Application *window = nullptr;

    // Used by init and by tests that must build a second window after the first has written its
    // settings.
    void build()
    {
        holder.reset(new WindowHolder<>);
        window = holder->create(nullptr);
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        // Every frame test starts from an existing database, so no start dialog is needed.
        QSettings().setValue(keyDatabase, makeDataBase(QStringLiteral("frame.bxdb"), QStringLiteral("A")));
        build();
    }

    void cleanup()
    {
        holder.reset();
        window = nullptr;
    }

    // The size is truncated to int. For an available area of 800 x 600 that gives 520 x 390,
    // placed at (140, 105).
    void firstStartIsCentredAtSixtyFivePercent()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(window->size(), QSize(int(0.65 * available.width()), int(0.65 * available.height())));
        QCOMPARE(window->pos(), QPoint((available.width() - window->width()) / 2,
                                       (available.height() - window->height()) / 2));
    }

    // The program's own start: the first one fills the screen (the views'
    // fonts follow the screen, a 65 % window cuts the recording page), and
    // restoring the window gives the centred 65 % one; a later start shows
    // the stored placement as it was, not filling the screen.
    void firstStartFillsTheScreenAndRestoresToSixtyFivePercent()
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The same centred 65 % rectangle as in the first-start test, computed here so it can be
        // compared after showNormal.
        const QRect centred(QPoint((available.width() - int(0.65 * available.width())) / 2,
                                   (available.height() - int(0.65 * available.height())) / 2),
                            QSize(int(0.65 * available.width()), int(0.65 * available.height())));
        window->showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(window->isMaximized());
        // The frame, not only the client area, covers the whole available screen area.
        QCOMPARE(window->frameGeometry().size(), available.size());
        window->showNormal();
        // QTRY waits because the window system applies showNormal after it returns.
        QTRY_COMPARE(window->size(), centred.size());
        QCOMPARE(window->pos(), centred.topLeft());

        window->resize(700, 500);
        window->move(40, 30);
        // Stores the 700 x 500 placement. The window built next reads it and starts at that size
        // instead of maximised.
        window->writeSettings();
        build();
        window->showAtStart();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->isMaximized());
        QCOMPARE(window->size(), QSize(700, 500));
    }

    void areasArePlacedBySizing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1200, 700);
        QTest::newRow("narrow") << QSize(300, 400);
    }

    // The header, explorer, centre and clip areas each take the rectangle that sizing computes for
    // the window's current size, in a wide and a narrow window.
    void areasArePlacedBySizing()
    {
        QFETCH(QSize, size);
        window->resize(size);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        BX_Util_Sizing *sizing = holder->dataBase->getSizing();
        const QSize s = window->size();
        QCOMPARE(window->headerArea()->geometry(), sizing->headerRect(s));
        QCOMPARE(window->explorerArea()->geometry(), sizing->leftWidgetRect(s));
        QCOMPARE(window->getStackedWidget()->geometry(), sizing->centerWidgetRect(s));
        QCOMPARE(window->clipsArea()->geometry(), sizing->rightWidgetRect(s));
        // The header is 4 % of the small dimension, truncated. A smallDimensionLength of 700 gives
        // 28.
        QCOMPARE(window->headerArea()->height(), int(0.04 * sizing->smallDimensionLength()));
        // the areas tile the window below the header without overlapping
        QCOMPARE(window->explorerArea()->geometry().right() + 1, window->getStackedWidget()->geometry().left());
        QCOMPARE(window->getStackedWidget()->geometry().right() + 1, window->clipsArea()->geometry().left());
        QCOMPARE(window->clipsArea()->geometry().right() + 1, s.width());
        // No central widget is set; the window gives each area its geometry itself.
        QVERIFY(!window->centralWidget());
        // the window places the areas itself: no menu bar
        QVERIFY(!window->findChild<QMenuBar *>());
    }

    // A resize writes BrontexSize and BrontexPos and closes open menus.
    void resizeWritesPlacementAndClosesMenus()
    {
        QSignalSpy menus(holder->dataBase, &BX_DataBase::killAllMenus);
        window->show();
        window->resize(810, 610);
        QTRY_COMPARE(window->size(), QSize(810, 610));
        QVERIFY(menus.count() >= 1);
        QCOMPARE(QSettings().value(QStringLiteral("BrontexSize")).toSize(), QSize(810, 610));
        QVERIFY(QSettings().contains(QStringLiteral("BrontexPos")));
        window->move(33, 44);
        // QTRY waits for the move event that updates the stored position.
        QTRY_COMPARE(QSettings().value(QStringLiteral("BrontexPos")).toPoint(), window->pos());
    }

    // While maximised, a resize stores nothing, but a move stores both size and position.
    void maximisedResizeWritesNoPlacement()
    {
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_VERIFY(window->windowState() & Qt::WindowMaximized);
        QSettings().remove(QStringLiteral("BrontexPos"));
        QSettings().remove(QStringLiteral("BrontexSize"));
        // The events are sent directly, so no real geometry change is needed and the window stays
        // maximised.
        QResizeEvent resize(QSize(640, 480), window->size());
        QApplication::sendEvent(window, &resize);
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexSize")));
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexPos")));
        // a move is written also while maximised
        QMoveEvent move(QPoint(5, 6), window->pos());
        QApplication::sendEvent(window, &move);
        QVERIFY(QSettings().contains(QStringLiteral("BrontexSize")));
        QVERIFY(QSettings().contains(QStringLiteral("BrontexPos")));
    }

    void builtInImagesOfTheFrame()
    {
        QVERIFY(!QPixmap(QStringLiteral(":/images/splash.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/images/title.png")).isNull());
        QVERIFY(!window->windowIcon().isNull());
    }

    // The Escape row queues no answer, so the question box ends without "Ja" or "Nein".
    void closingAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Ja") << "Ja" << true;
        QTest::newRow("Nein") << "Nein" << false;
        QTest::newRow("Escape") << "" << false;
    }

    void closingAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // only what closing itself writes counts
        QSettings().remove(QStringLiteral("BrontexGeometry"));
        QSettings().remove(QStringLiteral("BrontexState"));
        // 77 is only a marker. It survives a refused close and is replaced by the current view
        // mode on "Ja".
        QSettings().setValue(QStringLiteral("currentViewMode"), 77);
        QSignalSpy toasts(holder->dataBase, &BX_DataBase::killAllToasts);

        MessageCatcher boxes;
        if (!answer.isEmpty())
            boxes.answers << answer;
        // close() reports whether the close event was accepted.
        const bool closed = window->close();

        QCOMPARE(boxes.boxes.size(), 1);
        const MessageCatcher::Seen &box = boxes.boxes.first();
        QCOMPARE(box.kind, BX_Util_MessageBox::eKindQuestion);
        QCOMPARE(box.title, QStringLiteral("Bron Tex"));
        QCOMPARE(box.text, QStringLiteral("Möchten Sie Bron Tex wirklich beenden?"));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nein")}));

        QCOMPARE(closed, closes);
        QCOMPARE(window->isVisible(), !closes);
        QSettings settings;
        QCOMPARE(settings.contains(QStringLiteral("BrontexGeometry")), closes);
        QCOMPARE(settings.contains(QStringLiteral("BrontexState")), closes);
        // the current-selection state is written on "Ja" only
        QCOMPARE(settings.value(QStringLiteral("currentViewMode")).toInt(), closes ? int(eViewTeams) : 77);
        // killAllToasts is emitted only when the window really closes.
        QCOMPARE(toasts.count(), closes ? 1 : 0);
    }

    // Closing with "Ja" stores the geometry. A window built afterwards takes the size at once and
    // the full geometry once it is shown.
    void geometryIsStoredAndRestored()
    {
        window->show();
        window->resize(777, 555);
        // wholly on the 800 x 600 test screen: a place beyond it is clamped
        window->move(10, 30);
        QTRY_COMPARE(window->size(), QSize(777, 555));
        const QRect before = window->geometry();
        MessageCatcher boxes;
        boxes.answers << QStringLiteral("Ja");
        QVERIFY(window->close());
        QVERIFY(!QSettings().value(QStringLiteral("BrontexGeometry")).toByteArray().isEmpty());
        // Destroys the first window before build. The framework calls cleanup again at the end of
        // the test, where resetting an empty unique_ptr does nothing.
        cleanup();

        build();
        QCOMPARE(window->size(), before.size());
        window->show();
        QTRY_COMPARE(window->geometry(), before);
    }

    // The explorer's border is its right edge, so dragging right widens it. The clip panel's
    // border is its left edge, so dx 30 gives -30. An offset of -1 presses the panel's middle,
    // away from the strip.
    void draggingTheBorders_data()
    {
        QTest::addColumn<bool>("explorerSide");
        QTest::addColumn<int>("pressOffset"); // from the panel's edge, inside the panel
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("widthChange");
        QTest::newRow("explorer border 40 right") << true << 5 << 40 << 40;
        QTest::newRow("explorer border 25 left") << true << 5 << -25 << -25;
        QTest::newRow("explorer outside the strip") << true << -1 << 40 << 0;
        QTest::newRow("clip border 30 right") << false << 3 << 30 << -30;
        QTest::newRow("clip border 20 left") << false << 3 << -20 << 20;
        QTest::newRow("clip outside the strip") << false << -1 << 30 << 0;
    }

    void draggingTheBorders()
    {
        QFETCH(bool, explorerSide);
        QFETCH(int, pressOffset);
        QFETCH(int, dx);
        QFETCH(int, widthChange);
        BX_Util_Sizing *sizing = holder->dataBase->getSizing();
        // Both panels are stretched first, since a collapsed panel ignores the drag.
        sizing->setClipsStretched(true, false);
        sizing->setExplorerStretched(true, false);
        window->resize(1400, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *panel = explorerSide ? window->explorerArea() : window->clipsArea();
        // Waits until the layout has given the panel its sizing rectangle, so before is measured
        // from the final width.
        QTRY_COMPARE(panel->geometry(), explorerSide ? sizing->leftWidgetRect(window->size())
                                                     : sizing->rightWidgetRect(window->size()));
        const int before = panel->width();
        const int centreBefore = window->getStackedWidget()->width();

        QPoint local;
        if (pressOffset < 0)
            local = QPoint(panel->width() / 2, panel->height() / 2); // the middle: no strip
        else
            local = explorerSide ? QPoint(panel->width() - 2 - pressOffset, 100) : QPoint(pressOffset, 100);
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, local);
        // The move carries the left button in its button state, so the panel treats it as a drag
        // of the pressed border.
        QMouseEvent move(QEvent::MouseMove, QPointF(local + QPoint(dx, 0)),
                         QPointF(panel->mapToGlobal(local + QPoint(dx, 0))), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, local + QPoint(dx, 0));

        // The panel gains exactly widthChange, the centre loses the same amount, and sizing stores
        // the new width.
        QCOMPARE(panel->width(), before + widthChange);
        QCOMPARE(window->getStackedWidget()->width(), centreBefore - widthChange);
        QCOMPARE(explorerSide ? sizing->getExplorerWidgetWidth() : sizing->getClipsWidgetWidth(),
                 before + widthChange);

        // after the release a move changes nothing
        QMouseEvent later(QEvent::MouseMove, QPointF(local), QPointF(panel->mapToGlobal(local)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &later);
        QCOMPARE(panel->width(), before + widthChange);
    }

    // The clip panel is collapsed and pressed at x = 1, then dragged 30 to the right. Its width
    // must stay at sizing's sideWidth.
    void collapsedPanelIsNotDragged()
    {
        BX_Util_Sizing *sizing = holder->dataBase->getSizing();
        sizing->setClipsStretched(false, false);
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QWidget *panel = window->clipsArea();
        const int before = panel->width();
        QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
        QMouseEvent move(QEvent::MouseMove, QPointF(31, 50), QPointF(panel->mapToGlobal(QPoint(31, 50))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(31, 50));
        QCOMPARE(panel->width(), before);
        QCOMPARE(before, sizing->sideWidth());
    }

    void stretchIsAnimated()
    {
        // Marks the window as initialized before the switch to the video tool; this test expects
        // that switch to animate the panel.
        window->setInitialized();
        window->resize(1200, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        BX_Util_Sizing *sizing = holder->dataBase->getSizing();
        QVERIFY(!sizing->isClipsStretched());
        const QRect collapsed = window->clipsArea()->geometry();
        // Switching to the video tool sets the clips stretched at once, while the geometry follows
        // only through the animation.
        window->on_viewVideoTool();
        QVERIFY(sizing->isClipsStretched());
        // not there at once, but after the 200 ms animation
        QCOMPARE(window->clipsArea()->geometry(), collapsed);
        QTRY_COMPARE(window->clipsArea()->geometry(), sizing->rightWidgetRect(window->size()));
        // The centre area follows the clip panel to its final rectangle.
        QTRY_COMPARE(window->getStackedWidget()->geometry(), sizing->centerWidgetRect(window->size()));
    }
};

BX_TEST_CLASS(TstApplicationFrame)

// ---------------------------------------------------------------------------------------

// In its own process: a language switch must leave no text of the language
// the program started with.
class TstApplicationLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Starts in English and switches to Hungarian, then to German. After each switch the shared
    // words and this window's texts must come from the new language only.
    void switchLeavesNoStartLanguageBehind()
    {
        BX_Test::clearSettings();
        QSettings().setValue(keyDatabase, makeDataBase(QStringLiteral("lang.bxdb"), QStringLiteral("A")));
        QSettings().setValue(QStringLiteral("BX_Language"), int(eLanguageEN));
        WindowHolder<> holder;
        BX_UI_Application *window = holder.create(nullptr);
        QCOMPARE(QString(BX_Util_Global::trNein()), QStringLiteral("No"));
        QCOMPARE(QCoreApplication::translate("BX_UI_Application", "Neue Datenbank anlegen"),
                 QStringLiteral("Create new database"));

        holder.dataBase->getTranslator()->setLanguage(eLanguageHU);
        QCOMPARE(QString(BX_Util_Global::trNein()), QStringLiteral("Nem"));
        QCOMPARE(QCoreApplication::translate("BX_UI_Application", "Neue Datenbank anlegen"),
                 QStringLiteral("Új adatbázis létrehozása"));

        holder.dataBase->getTranslator()->setLanguage(eLanguageDE);
        QCOMPARE(QString(BX_Util_Global::trNein()), QStringLiteral("Nein"));
        QCOMPARE(QCoreApplication::translate("BX_UI_Application", "Neue Datenbank anlegen"),
                 QStringLiteral("Neue Datenbank erstellen"));
        QCOMPARE(QCoreApplication::translate("BX_UI_Dialog_SetupIO", "Bron Tex beenden"),
                 QStringLiteral("Bron Tex beenden"));
        // The window is kept only so that it exists while the languages are switched.
        Q_UNUSED(window)
    }
};

BX_TEST_CLASS(TstApplicationLanguage)
#include "tst_application.moc"
