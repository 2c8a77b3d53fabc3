// Damaged and hostile input: stored kinds outside their enumeration, ids that
// name no row or do not fit into an int, a damaged file, foreign and empty
// files, nested snapshot markers, long names and dates the stored form
// cannot hold. Each case is a reproducer of a fault that was seen.
#include "BX_DB_Action.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DB_ViewModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestGameFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_String.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlError>
#include <QTest>

#include <algorithm>

#include <map>
#include <memory>

namespace {

// Reads a whole file for byte-for-byte comparisons; a file that cannot be opened yields an empty
// array, so a vanished file compares unequal to any file with content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// a project file with a few rows, written and closed by the program itself
QString projectFile()
{
    // The inner block ends the facade's lifetime before the path is returned, so callers get a
    // file that no connection of the program still holds. An empty string means the file could not
    // be created, and callers check for that first.
    const QString path = BX_Test::tempDatabasePath();
    {
        BX_DataBase db(nullptr);
        if (!db.initDataBase(path, true))
            return QString();
        // Fifty leagues give the file several pages; the damaged-file test relies on it being
        // larger than three 4096-byte pages, and the crash test uses 'Liga 49' as the last row
        // written here.
        auto *liga = static_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
        for (int i = 0; i < 50; ++i)
            liga->insertLiga(QStringLiteral("Liga %1").arg(i));
        liga->submitModel();
    }
    return path;
}

// one statement on the facade's own connection
bool runSql(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    const bool ok = query.exec(sql);
    if (!ok)
        qWarning() << sql << query.lastError().text();
    return ok;
}

int ligaCount(BX_DataBase &db)
{
    QSqlQuery query(db.getSqlDatabase());
    query.exec(QStringLiteral("SELECT COUNT(*) FROM liga"));
    // Returns -1 when the count query gives no row, for instance when the table is missing, so a
    // failed read never equals a real count.
    return query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TstHardening : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so canned answers or catchers installed by one test never
    // answer the dialogs of the next.
    void init() { BX_Util_MessageBox::resetHandler(); }

    // --- stored kinds outside their enumeration ---
    void attackKindOutsideRange_data()
    {
        // Each row gives a stored attack kind and the goals expected while every valid kind is
        // switched on in the filter: kinds 0 and 4 lie inside the enumeration and count, while 5,
        // 8, -1 and the largest int lie outside it and must count nothing under the filter.
        QTest::addColumn<int>("angriff");
        QTest::addColumn<int>("goals");
        QTest::newRow("position attack") << 0 << 1;
        QTest::newRow("fast break") << 4 << 1;
        QTest::newRow("one above the kinds") << 5 << 0;
        QTest::newRow("eight") << 8 << 0;
        QTest::newRow("negative") << -1 << 0;
        QTest::newRow("largest int") << 2147483647 << 0;
    }
    void attackKindOutsideRange()
    {
        QFETCH(int, angriff);
        QFETCH(int, goals);
        // One action for period 0 whose last field is the attack kind; for the first row the text
        // is "|0;0,0,0,0,5,3,0,0,0,0".
        const QString code = QStringLiteral("|0;0,0,0,0,5,3,0,0,0,%1").arg(angriff);
        // No database is passed, so the row stands alone and its referenced players are never
        // looked up.
        BX_DB_EntitySpielSpieler row(nullptr, 1, 1, 0, 0, ePlayerFeld, code, 1);
        row.initCode();
        // Parsing keeps the action whatever its attack kind, so only the filtered totals may treat
        // it differently.
        QCOMPARE(row.nActions(0), 1);
        std::map<eAngriffType, bool> filter;
        // The filter holds exactly the kinds 0 up to eAngriffCount - 1, all switched on; a stored
        // kind outside that range finds no entry and so must not be counted.
        for (int k = 0; k < eAngriffCount; ++k)
            filter[static_cast<eAngriffType>(k)] = true;
        row.initTotals(nullptr, &filter);
        // The counter read at (0, 2) is the one the data rows call goals: 1 for a kind inside the
        // enumeration, 0 for one outside it.
        QCOMPARE(row.angCounter(0, 2), goals);
        // without a filter every kind is counted, as before
        row.initTotals(nullptr, nullptr);
        // With no filter at all, even an out-of-range kind is counted, so the count is 1 for every
        // row.
        QCOMPARE(row.angCounter(0, 2), 1);
    }

    void storedActionType_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("type");
        // Stored codes 5 through 26 map to their action types; 27, any negative value and the
        // largest int must all map to eActionNone rather than to a value outside the enumeration.
        QTest::newRow("goal") << 5 << int(eActionTor);
        QTest::newRow("last defence action") << 26 << int(eActionAbwClear);
        QTest::newRow("one past the last") << 27 << int(eActionNone);
        QTest::newRow("negative") << -1 << int(eActionNone);
        QTest::newRow("largest int") << 2147483647 << int(eActionNone);
    }
    void storedActionType()
    {
        QFETCH(int, stored);
        QFETCH(int, type);
        // Compared as ints, so a failure prints the numbers instead of two enum values.
        QCOMPARE(int(BX_DB_Action::actionType(stored)), type);
    }

    void unknownViewMode_data()
    {
        QTest::addColumn<int>("mode");
        // Every row is a mode that has no view model: -1, 5, 14, and values far outside the range
        // in both directions.
        QTest::newRow("none") << -1;
        QTest::newRow("web browser") << 5;
        QTest::newRow("one past the last") << 14;
        QTest::newRow("far outside") << 99;
        QTest::newRow("negative") << -1000;
    }
    void unknownViewMode()
    {
        QFETCH(int, mode);
        // The lookup and the factory must agree: neither may treat an unknown mode as a known one,
        // and the factory returns nullptr instead of building a model.
        QVERIFY(!BX_DB_ViewModel::hasViewModel(static_cast<eViewMode>(mode)));
        QVERIFY(BX_DB_ViewModel::createViewModel(nullptr, static_cast<eViewMode>(mode), nullptr) == nullptr);
    }

    void unknownLanguageWeekday()
    {
        const BX_Util_Date date(QStringLiteral("05.01.2015"));
        // A language below or beyond the enumeration must give the same text, "Mon 05/01/2015",
        // for 5 January 2015, rather than reading past a table of names.
        QCOMPARE(date.weekdayString(static_cast<eLanguageType>(-1)), QStringLiteral("Mon 05/01/2015"));
        QCOMPARE(date.weekdayString(static_cast<eLanguageType>(1000)), QStringLiteral("Mon 05/01/2015"));
    }

    // --- ids that name no row ---
    void missingRowIsRemembered()
    {
        // An in-memory database is created fresh, so the game-player model starts empty with a
        // maximum id of 0.
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
        // An empty model has a maximum id of 0, so the seven rows made below get ids 1 to 7.
        QCOMPARE(rows->getMaxId(), 0);
        // finisher 7 and assist 8 name no row
        BX_DB_EntitySpielSpieler player(&db, 1, 1, 0, 0, ePlayerFeld,
                                        QStringLiteral("|0;0,0,0,0,5,3,7,8,0,0|1;0,0,0,0,6,3,7,8,0,0"), 1);
        // Resolving the code looks up players 7 and 8, which do not exist; both references stay
        // null instead of pointing at some other row.
        player.initCode();
        QVERIFY(player.getAction(0, 0)->spieler == nullptr);
        QVERIFY(player.getAction(1, 0)->assist == nullptr);
        // The miss is remembered: a row written past the model is not asked
        // for again ...
        QVERIFY(runSql(db, QStringLiteral(
            "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) "
            "VALUES (8, 1, 0, 0, 2, '', 1)")));
        // Row 8 was written past the model after the earlier miss was remembered, so asking again
        // still gives nullptr.
        QVERIFY(rows->getEntity(8) == nullptr);
        // ... but a row the model makes with that id is found at once
        for (int id = 1; id <= 7; ++id) {
            // The third argument ends up in column 3, and it is given the expected id so the check
            // on row 7 below can tell the right row from a wrong one.
            BX_DB_EntitySpielSpieler *made = rows->insertSpielSpieler(1, 0, id, ePlayerFeld, QString(), 1);
            QVERIFY(made);
            // The ids follow the model's own maximum of 0, so they run 1 to 7 in order, and id 7
            // is exactly the one that missed before.
            QCOMPARE(made->id, id);
        }
        QVERIFY(rows->submitModel());
        BX_DB_Entity *seven = rows->getEntity(7);
        QVERIFY(seven);
        QCOMPARE(seven->id, 7);
        // Column 3 holds the third argument given at creation, here 7, proving the entity is the
        // model's row 7.
        QCOMPARE(seven->intValue(3), 7);
        BX_DB_EntitySpielSpieler again(&db, 2, 1, 0, 0, ePlayerFeld, QStringLiteral("|0;0,0,0,0,5,3,7,0,0,0"), 1);
        again.initCode();
        // A new code naming 7 now resolves to the very object the model holds, so the remembered
        // miss for 7 was dropped when the model made that row.
        QVERIFY(again.getAction(0, 0)->spieler == seven);
    }

    void collectionOfMissingClips()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        QString code;
        for (int i = 0; i < 200; ++i)
            code += QStringLiteral("%1%2,1.0").arg(i ? QStringLiteral(";") : QString()).arg(100 + i % 3);
        BX_DB_EntitySammlung sammlung(&db, 1, QStringLiteral("Mappe"), code);
        // Every item names a missing clip, so the collection keeps no item at all instead of
        // holding 200 empty entries.
        QCOMPARE(sammlung.itemCount(), 0);
    }

    // --- ids that do not fit into an int ---
    void storedId_data()
    {
        // Only values that are whole numbers within int range give an id: ints, whole reals and
        // numeric text. Anything beyond int in either direction, fractional or huge reals,
        // non-numeric text and null all give 0, which names no row.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("id");
        QTest::newRow("int") << QVariant(17) << 17;
        QTest::newRow("largest int") << QVariant(qlonglong(2147483647)) << 2147483647;
        QTest::newRow("2^31") << QVariant(qlonglong(2147483648LL)) << 0;
        QTest::newRow("2^32 + 1 (wrapped to 1 before)") << QVariant(qlonglong(4294967297LL)) << 0;
        QTest::newRow("negative beyond int") << QVariant(qlonglong(-2147483649LL)) << 0;
        QTest::newRow("whole real") << QVariant(5.0) << 5;
        QTest::newRow("broken real") << QVariant(1.5) << 0;
        QTest::newRow("huge real") << QVariant(1e300) << 0;
        QTest::newRow("text number") << QVariant(QStringLiteral("12")) << 12;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 0;
        QTest::newRow("null") << QVariant() << 0;
    }
    void storedId()
    {
        QFETCH(QVariant, value);
        QFETCH(int, id);
        QCOMPARE(BX_DB_TableModel::storedId(value), id);
    }

    void largeIdsAreNotReused()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        // Rows 1 and 2 are ordinary; the other three have ids that storedId turns into 0: 2^32 +
        // 1, 2^31 and the text 'x'. Their nummer values 3, 4 and 5 tell the rows apart.
        QVERIFY(runSql(db, QStringLiteral(
            "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES "
            "(1, 1, 0, 1, 2, '', 1), (2, 1, 0, 2, 2, '', 1), (4294967297, 1, 0, 3, 2, '', 1), "
            "(2147483648, 1, 0, 4, 2, '', 1), ('x', 1, 0, 5, 2, '', 1)")));
        auto *rows = static_cast<BX_DB_TableModelSpielSpieler *>(db.getTableModel(eEntitySpielSpieler));
        rows->select();
        // The maximum is computed again from the selected rows; ids outside int range are ignored,
        // so it is 2, not a value cut down from 2^32 + 1.
        rows->resetMaxId();
        QCOMPARE(rows->getMaxId(), 2);
        // the row of 2^32 + 1 makes no entity; it does not pose as row 1
        QList<int> ids;
        // Rows whose id is unusable give no record, so the loop collects ids only from rows that
        // do.
        for (int row = 0; row < rows->rowCount(); ++row)
            if (BX_DB_Entity *e = rows->getRecord(row))
                ids << e->id;
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{1, 2}));
        // Row 1's nummer is 1, so it is the stored row 1 and not the row of 2^32 + 1, whose nummer
        // is 3.
        QCOMPARE(rows->getEntity(1)->intValue(3), 1);
        // new rows, immediate and pending, get ids nobody holds
        QVERIFY(rows->addSpielSpieler(1, 0, 6, ePlayerFeld, QString(), 1));
        BX_DB_EntitySpielSpieler *pending = rows->insertSpielSpieler(1, 0, 7, ePlayerFeld, QString(), 1);
        QVERIFY(pending);
        // From a maximum of 2 the immediate add takes the next id and the pending row gets 4;
        // neither touches the ids held by the unusable rows.
        QCOMPARE(pending->id, 4);
        BX_TestDb::MessageCatcher messages;
        QVERIFY(rows->submitModel());
        // A clash with a stored id would fail the insert and raise a message, so an empty list
        // shows both new ids were free.
        QCOMPARE(messages.texts, QStringList());
    }

    void topIdTakenGivesAFreeOne()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        // The largest int is taken, so no id can follow the maximum; ids 3 and 5 are the gaps
        // below it.
        QVERIFY(runSql(db, QStringLiteral(
            "INSERT INTO liga (id, name) VALUES (1, 'A'), (2, 'B'), (4, 'D'), (2147483647, 'Top')")));
        auto *liga = static_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
        liga->select();
        liga->resetMaxId();
        // The maximum really is the largest int here, which leaves no room above it.
        QCOMPARE(liga->getMaxId(), 2147483647);
        BX_DB_Entity *c = liga->insertLiga(QStringLiteral("C"));
        BX_DB_Entity *e = liga->insertLiga(QStringLiteral("E"));
        QVERIFY(c && e);
        // With no id above the maximum, the model hands out the lowest free ids instead: 3 first,
        // then 5, because 4 is already held.
        QCOMPARE(c->id, 3);
        QCOMPARE(e->id, 5);
        QVERIFY(liga->submitModel());
        // Four stored leagues plus the two new ones give 6, so both inserts were written without a
        // clash.
        QCOMPARE(ligaCount(db), 6);
    }

    // --- a damaged file ---
    void damagedFileIsRefused()
    {
        const QString path = projectFile();
        QVERIFY(!path.isEmpty());
        QByteArray bytes = fileBytes(path);
        // The file must span more than three pages, so page 2 exists and lies inside the byte
        // array.
        QVERIFY(bytes.size() > 3 * 4096);
        // page 2 holds the first table: its b-tree page kind becomes garbage
        const int pageSize = (uchar(bytes.at(16)) << 8) | uchar(bytes.at(17));
        // A value below 512 is no valid page size, so the offset would not point at page 2.
        QVERIFY(pageSize >= 512);
        // The first eight bytes of page 2 are overwritten with a filler byte, which breaks its
        // page header.
        for (int i = 0; i < 8; ++i)
            bytes[pageSize + i] = char(0x5a);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        BX_TestDb::MessageCatcher messages;
        BX_DataBase db(nullptr);
        // false opens an existing file; the damaged file must be refused rather than read or
        // rebuilt.
        QVERIFY(!db.initDataBase(path, false));
        QVERIFY2(db.lastOpenError().contains(QStringLiteral("ist beschädigt und wird nicht geöffnet")),
                 qPrintable(db.lastOpenError()));
        // The facade only records the error text and shows nothing itself, so the user sees a
        // single message.
        QCOMPARE(messages.texts, QStringList()); // the caller shows the one message
        // Refusing the file must leave every byte of it as it was on disk.
        QCOMPARE(fileBytes(path), bytes);
        // A refused open leaves no table models behind that could serve rows from the damaged
        // file.
        QVERIFY(db.getTableModel(eEntityLiga) == nullptr);
    }

    void databaseErrorOncePerAction()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        // query_only makes SQLite refuse every write on this connection while reads still work.
        QVERIFY(runSql(db, QStringLiteral("PRAGMA query_only = 1")));
        BX_TestDb::MessageCatcher messages;
        auto *liga = static_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
        // one action writing ten times into a file that refuses every write
        for (int i = 0; i < 10; ++i) {
            liga->insertLiga(QStringLiteral("L%1").arg(i));
            // Each insert stays pending and every submit fails.
            QVERIFY(!liga->submitModel());
        }
        // All ten failures happen before the event loop runs, so they count as one action and
        // raise one message.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")));
        // the next action reports again
        QCoreApplication::processEvents();
        QVERIFY(!liga->submitModel());
        QCOMPARE(messages.texts.size(), 2);
    }

    void gameWriteBackErrorOncePerAction()
    {
        // statistics write back one game after another: a file that refuses
        // every write says so once, not once per game
        BX_TestGame::Fixture f;
        QVERIFY(f.open());
        BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
        QVERIFY(spiel);
        // The loaded game's pending game-player rows are written while writes still work, so only
        // the write-backs in the loop meet the refusal.
        QVERIFY(f.db->getTableModel(eEntitySpielSpieler)->submitModel());
        QVERIFY(f.exec(QStringLiteral("PRAGMA query_only = 1")));
        BX_TestDb::MessageCatcher messages;
        for (int i = 0; i < 5; ++i) {
            // Recording the goal works in memory; only writing it back fails.
            QVERIFY(spiel->setSpielerAngriffAction(0, i, 0, spiel->get_SpielSpieler(0, 0), eActionTor, false));
            QVERIFY(!spiel->writeChangesToTables());
        }
        // Five games' worth of failed write-backs inside one action produce a single message.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().startsWith(QStringLiteral("Die Datenbank „")));
        // The failed write keeps the recording marked as changed, so a later try still writes it.
        QVERIFY(spiel->isChanged()); // kept for another try
        QCoreApplication::processEvents();
        QVERIFY(!spiel->writeChangesToTables());
        QCOMPARE(messages.texts.size(), 2);
    }

    // --- foreign and empty files ---
    void foreignFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("questions");
        QTest::addColumn<bool>("unchanged");
        // Each row gives the file kind, whether it is opened as new, the answer to a question (""
        // means the dialog is closed), whether it opens, how many questions are asked, and whether
        // its bytes stay the same.
        QTest::newRow("empty, opened, refused") << "empty" << false << "Nein" << false << 1 << true;
        // An empty file opened as existing asks once; after a yes it is set up as a project file
        // and its bytes change.
        QTest::newRow("empty, opened, agreed") << "empty" << false << "Ja" << true << 1 << false;
        QTest::newRow("empty, new") << "empty" << true << "" << true << 0 << false;
        // A single byte or a text file is refused without any question, even when it is opened as
        // new, and stays untouched.
        QTest::newRow("one byte") << "byte" << false << "Ja" << false << 0 << true;
        QTest::newRow("one byte, new") << "byte" << true << "Ja" << false << 0 << true;
        QTest::newRow("text file") << "text" << false << "Ja" << false << 0 << true;
        QTest::newRow("foreign SQLite, refused") << "foreign" << false << "Nein" << false << 1 << true;
        // Closing the question counts as a no: the foreign file is not opened and not changed.
        QTest::newRow("foreign SQLite, closed") << "foreign" << false << "" << false << 1 << true;
        QTest::newRow("foreign SQLite, agreed") << "foreign" << false << "Ja" << true << 1 << false;
        QTest::newRow("SQLite without tables, refused") << "blank" << false << "Nein" << false << 1 << true;
        QTest::newRow("project file") << "project" << false << "" << true << 0 << false;
    }
    void foreignFiles()
    {
        QFETCH(QString, kind);
        QFETCH(bool, isNew);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QFETCH(int, questions);
        QFETCH(bool, unchanged);
        QString path;
        if (kind == QLatin1String("empty")) {
            path = BX_Test::writeTempFile(QStringLiteral("empty.bxdb"), QByteArray());
        } else if (kind == QLatin1String("byte")) {
            path = BX_Test::writeTempFile(QStringLiteral("byte.bxdb"), QByteArray("x"));
        } else if (kind == QLatin1String("text")) {
            path = BX_Test::writeTempFile(QStringLiteral("notes.txt"), QByteArray(5000, 'a'));
        } else if (kind == QLatin1String("foreign")) {
            path = BX_Test::tempPath(QStringLiteral("foreign.sqlite"));
            QFile::remove(path);
            // A SQLite file with a table of its own and one row that must survive a refusal.
            QVERIFY(BX_TestDb::execOnFile(path, {QStringLiteral("CREATE TABLE notes (id INTEGER, body TEXT)"),
                                                 QStringLiteral("INSERT INTO notes VALUES (1, 'keep me')")}));
        } else if (kind == QLatin1String("blank")) {
            path = BX_Test::tempPath(QStringLiteral("blank.sqlite"));
            QFile::remove(path);
            // Setting user_version writes a valid SQLite file that has no tables at all.
            QVERIFY(BX_TestDb::execOnFile(path, {QStringLiteral("PRAGMA user_version = 7")}));
        } else {
            path = projectFile();
        }
        const QByteArray before = fileBytes(path);
        QList<BX_Util_MessageBox::Request> log;
        // An empty answer list stands for closing the dialog; the log records every request so the
        // test can count the questions.
        BX_Util_MessageBox::answerWith(answer.isEmpty() ? QStringList() : QStringList{answer}, &log);
        bool opened = false;
        {
            BX_DataBase db(nullptr);
            opened = db.initDataBase(path, isNew);
            // A refusal must always leave an error text for the caller to show.
            if (!opened)
                QVERIFY(!db.lastOpenError().isEmpty());
            else
                QVERIFY(db.getTableModel(eEntityTeam) != nullptr);
        }
        // The handler is reset at once, so no QCOMPARE failure below can leave canned answers in
        // place.
        BX_Util_MessageBox::resetHandler();
        QCOMPARE(opened, opens);
        QCOMPARE(int(log.size()), questions);
        for (const auto &request : log)
            QCOMPARE(request.kind, BX_Util_MessageBox::eKindQuestion);
        // A project file is checked neither way, since opening it may or may not rewrite it.
        if (unchanged)
            QCOMPARE(fileBytes(path), before);
        else if (kind != QLatin1String("project"))
            QVERIFY(fileBytes(path) != before);
    }

    // A program that died inside a write leaves the file and its rollback
    // journal behind. The next open must roll the journal back and show the
    // rows of the last commit, not refuse the file as damaged or foreign.
    void crashInsideAWriteIsRolledBackAtTheNextOpen()
    {
        const QString path = projectFile();
        QVERIFY(!path.isEmpty());
        const QByteArray committed = fileBytes(path);
        const QString copy = BX_Test::tempPath(QStringLiteral("crashed.bxdb"));
        // A copy or journal left by an earlier run would mix with this one, so both are removed
        // first.
        QFile::remove(copy);
        QFile::remove(copy + QStringLiteral("-journal"));
        int leagues = 0;
        {
            // The writer runs on its own named connection, so its unfinished transaction does not
            // touch the facade's connections.
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crashing"));
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            // a tiny page cache spills the changed pages into the file
            // before the commit, as a large write does
            QVERIFY(query.exec(QStringLiteral("PRAGMA cache_size = 1")));
            QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM liga")) && query.next());
            // The file holds at least the 50 leagues of projectFile, and this count is what the
            // reopened copy must show.
            leagues = query.value(0).toInt();
            QVERIFY(leagues >= 50);
            QVERIFY(query.exec(QStringLiteral("BEGIN")));
            QVERIFY(query.exec(QStringLiteral("DELETE FROM liga")));
            // Two hundred rows of 300 characters each, with ids from 1000, push far more changed
            // pages than a cache of one page can hold, so they reach the file before any commit.
            for (int i = 0; i < 200; ++i)
                QVERIFY(query.exec(QStringLiteral("INSERT INTO liga (id, name) VALUES (%1, '%2')")
                                       .arg(1000 + i)
                                       .arg(QString(300, QLatin1Char('x')))));
            // the state a crash leaves: the half-written file and a hot journal
            QVERIFY(QFile::exists(path + QStringLiteral("-journal")));
            QVERIFY(fileBytes(path) != committed);
            // Both files are copied while the transaction is still open, which freezes the state a
            // crash would leave; the original is then rolled back normally.
            QVERIFY(QFile::copy(path, copy));
            QVERIFY(QFile::copy(path + QStringLiteral("-journal"), copy + QStringLiteral("-journal")));
            QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
            query.finish();
            writer.close();
        }
        // Qt removes a connection safely only once no QSqlDatabase or QSqlQuery still uses it,
        // which is why writer and query live in the block above.
        QSqlDatabase::removeDatabase(QStringLiteral("crashing"));

        QList<BX_Util_MessageBox::Request> log;
        BX_Util_MessageBox::answerWith(QStringList(), &log);
        BX_DataBase db(nullptr);
        const bool opened = db.initDataBase(copy, false);
        BX_Util_MessageBox::resetHandler();
        QVERIFY2(opened, qPrintable(db.lastOpenError()));
        // Not a single question is asked: the file with its hot journal counts as an ordinary
        // project file.
        QCOMPARE(int(log.size()), 0);
        QCOMPARE(ligaCount(db), leagues);
        QSqlQuery names(db.getSqlDatabase());
        // After the rollback no row with id 1000 or more remains and 'Liga 49' is back, so the
        // count is exactly 1.
        QVERIFY(names.exec(QStringLiteral("SELECT COUNT(*) FROM liga WHERE id >= 1000 OR name = 'Liga 49'")));
        QVERIFY(names.next());
        QCOMPARE(names.value(0).toInt(), 1);
    }

    // A file that another tool turned to write-ahead logging, left with its
    // log after a crash: the rows of the log's commits are part of it.
    void writeAheadLogOfACrashIsKept()
    {
        const QString path = projectFile();
        QVERIFY(!path.isEmpty());
        const QString copy = BX_Test::tempPath(QStringLiteral("logged.bxdb"));
        // Leftovers of the main file, its log and its shared-memory file from an earlier run are
        // removed.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(copy + QLatin1String(suffix));
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("logging"));
            writer.setDatabaseName(path);
            QVERIFY(writer.open());
            QSqlQuery query(writer);
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")));
            // With automatic checkpoints off, the insert stays in the log and never reaches the
            // main file, so the copy holds it only in the log.
            QVERIFY(query.exec(QStringLiteral("PRAGMA wal_autocheckpoint = 0")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO liga (id, name) VALUES (5000, 'Aus dem Log')")));
            QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
            // Only the main file and the log are copied, with the connection still open, as a
            // crash would leave them; no shared-memory file goes with them.
            QVERIFY(QFile::copy(path, copy));
            QVERIFY(QFile::copy(path + QStringLiteral("-wal"), copy + QStringLiteral("-wal")));
            query.finish();
            writer.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("logging"));

        QList<BX_Util_MessageBox::Request> log;
        BX_Util_MessageBox::answerWith(QStringList(), &log);
        BX_DataBase db(nullptr);
        const bool opened = db.initDataBase(copy, false);
        BX_Util_MessageBox::resetHandler();
        QVERIFY2(opened, qPrintable(db.lastOpenError()));
        // Opening the copy must ask nothing and must apply the log rather than drop it.
        QCOMPARE(int(log.size()), 0);
        QSqlQuery names(db.getSqlDatabase());
        QVERIFY(names.exec(QStringLiteral("SELECT name FROM liga WHERE id = 5000")));
        QVERIFY(names.next());
        QCOMPARE(names.value(0).toString(), QStringLiteral("Aus dem Log"));
    }

    // --- quadratic text work ---
    void cleanRemark_data()
    {
        const QString sep = BX_DB_EntityClip::snapshotSeparator();
        QTest::addColumn<QString>("remark");
        QTest::addColumn<QString>("clean");
        // Removing a marker can join the text around it into a new marker, which goes as well; a
        // joined text that lacks a character, as in "split at the end", stays as it is.
        QTest::newRow("plain") << "Gegenstoss links" << "Gegenstoss links";
        QTest::newRow("one marker") << "a" + sep + "b" << "ab";
        QTest::newRow("marker joined by removal") << "<<||snap" + sep + "shot||>>x" << "x";
        QTest::newRow("two levels") << "<<||snap<<||snap" + sep + "shot||>>shot||>>" << "";
        QTest::newRow("split at the end") << "a<<||snap" + sep + "shot||>" << "a<<||snapshot||>";
        QTest::newRow("only a half") << "<<||snapshot" << "<<||snapshot";
        QTest::newRow("marker after marker") << sep + sep + "z" << "z";
        // Here a lone "<" before the marker and "<||snapshot||>>" after it join into one complete
        // marker once the marker between them goes.
        QTest::newRow("angles around") << "<" + sep + "<||snapshot||>>" << "";
    }
    void cleanRemark()
    {
        QFETCH(QString, remark);
        QFETCH(QString, clean);
        QCOMPARE(BX_DB_EntityClip::cleanRemark(remark), clean);
    }

    void deeplyNestedRemark()
    {
        // 4,000 levels (about 128 KiB): one pass, the whole text goes
        QString nested = BX_DB_EntityClip::snapshotSeparator();
        QString text;
        // Each level adds 16 characters, 8 before and 8 after the separator, so 4,000 levels make
        // 64,000 characters, about 128 KiB as UTF-16; a rescan after every removal would take
        // quadratic time on this text.
        for (int i = 0; i < 4000; ++i)
            text += QStringLiteral("<<||snap");
        text += nested;
        for (int i = 0; i < 4000; ++i)
            text += QStringLiteral("shot||>>");
        QCOMPARE(BX_DB_EntityClip::cleanRemark(text + QStringLiteral("Rest")), QStringLiteral("Rest"));
    }

    void sameName_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("same");
        // The result is 2 for the same words in another order, ignoring case, 1 for the same text
        // ignoring case, and 0 otherwise; a doubled blank already gives 0.
        QTest::newRow("other order") << "Anna Maria" << "maria anna" << 2;
        QTest::newRow("case only") << "Anna Maria" << "ANNA MARIA" << 1;
        QTest::newRow("two blanks") << "Anna  Maria" << "Maria Anna" << 0;
        // A word needs only some counterpart in the other name and is not used up by a match, so
        // different repeat counts still give 2.
        QTest::newRow("words not used up") << "Anna Anna Maria" << "anna maria maria" << 2;
        QTest::newRow("umlaut case") << QString::fromUtf8("Jörg Müller") << QString::fromUtf8("MÜLLER JÖRG") << 2;
        QTest::newRow("other word") << "Anna Maria" << "Anna Marie" << 0;
        QTest::newRow("empty") << "" << "" << 1;
        QString many;
        QString reversed;
        // a becomes "w0 w1 … w19999 " with a trailing blank; b is the same words in reverse order
        // and upper case, with that blank moved to the front.
        for (int i = 0; i < 20000; ++i) {
            many += QStringLiteral("w%1 ").arg(i);
            reversed.prepend(QStringLiteral("W%1 ").arg(i));
        }
        QTest::newRow("20,000 words each") << many << " " + reversed.chopped(1) << 2;
        // Only the word W7 is changed to W7x, so one mismatch among 20,000 words must give 0.
        QTest::newRow("20,000 words, one differs") << many << " " + reversed.chopped(1).replace("W7 ", "W7x ") << 0;
    }
    void sameName()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, same);
        QCOMPARE(BX_Util_String(a).isSameName(b), same);
    }

    // --- dates the stored form cannot hold ---
    void storableDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        // Years below 1, or with more than four digits, cannot be stored: the stored text stays
        // empty and the date counts as invalid. Qt's text form and the German form of year 9999
        // are both accepted.
        QTest::newRow("negative year, older German form") << "Mo Jan 5 -2015" << "";
        QTest::newRow("six-digit year, Qt's text form") << "Thu Jan 1 191970" << "";
        QTest::newRow("five-digit year") << "Fr Dez 31 10000" << "";
        QTest::newRow("Qt's text form") << "Thu Jan 1 1970" << "01.01.1970";
        QTest::newRow("last storable year") << "Fr Dez 31 9999" << "31.12.9999";
        QTest::newRow("first year") << "01.01.0001" << "01.01.0001";
    }
    void storableDates()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        const BX_Util_Date date(text);
        QCOMPARE(date.standardString(), stored);
        QCOMPARE(date.isValid(), !stored.isEmpty());
        // what is stored reads back as the same date
        QCOMPARE(BX_Util_Date(date.standardString()).date, date.date);
    }

};

BX_TEST_CLASS(TstHardening)
#include "tst_hardening.moc"
