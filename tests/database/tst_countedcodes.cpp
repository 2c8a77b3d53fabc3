// Games read for their counters alone leave their rows' action codes in the
// file and count them as the rows are read, on worker threads. These tests
// hold that path to the one of a full load: the same figures for every form
// a stored code can take, the stored code handed back whenever the row is
// asked for it (by a later load, a removal, an edit), and an unreadable row
// that leaves nothing empty in its place.
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_SpielCodeCounter.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelSpielSpieler.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(Q_OS_LINUX)
#include <QFile>
#include <sys/resource.h>
#endif

namespace {

constexpr int code = BX_DB_EntitySpielSpieler::codeColumn;

// Team 1 against team 2 in two games. Row 103 is Anna's in game 1, row 104
// Bea's; 102 is the guest team row her defence counts against.
const QStringList countedRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG'), (2, 'TV')",
    "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren')",
    "INSERT INTO liga (id, name) VALUES (1, 'Oberliga')",
    "INSERT INTO saison (id, name) VALUES (1, '24/25')",
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 1, 1, 1), (2, 2, 1, 1, 1)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna', 0, 0, '', ''),"
    " (2, 'Bea', 0, 0, '', ''), (3, 'Cara', 0, 0, '', '')",
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 7, 0, ''),"
    " (2, 1, 2, 9, 0, ''), (3, 2, 3, 3, 0, '')",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (1, '01.03.2025', 1, 2, '18:00', 1, 0, 2), (2, '08.03.2025', 2, 1, '18:00', 1, 0, 2)",
    "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES"
    " (101, 1, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,103,104,0,0|0;-1,-1,-1,-1,7,0,104,0,0,1|1;-1,-1,-1,-1,8,0,103,0,0,0', 1),"
    " (102, 1, 0, 0, 0, '|0;-1,-1,-1,-1,7,0,105,0,0,0|0;-1,-1,-1,-1,5,0,105,0,0,0|1;-1,-1,-1,-1,11,0,105,0,0,0', 2),"
    " (103, 1, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,0|0;-1,-1,-1,-1,0,4,0,0,0,1|1;-1,-1,-1,-1,8,2,0,0,0,0', 1),"
    " (104, 1, 2, 9, 2, '|0;-1,-1,-1,-1,6,2,0,0,0,0|0;-1,-1,-1,-1,7,3,0,0,0,1|1;-1,-1,-1,-1,0,0,0,0,0,0', 1),"
    " (105, 1, 3, 3, 2, '|0;-1,-1,-1,-1,7,2,0,0,0,0|0;-1,-1,-1,-1,5,2,0,0,0,0|1;-1,-1,-1,-1,11,2,0,0,0,0', 2),"
    " (201, 2, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,0,0,0,0', 2),"
    " (202, 2, 0, 0, 0, '|0;-1,-1,-1,-1,5,0,203,0,0,2', 1),"
    " (203, 2, 1, 7, 2, '|0;-1,-1,-1,-1,5,2,0,0,0,2', 1)",
};

// the threads a shortage of them leaves to start: none, or one at a time
void spareThreadRows()
{
    QTest::addColumn<int>("spare");
    QTest::newRow("no thread starts") << 0;
    QTest::newRow("one at a time starts") << 1;
}

QString joined(const int *values, int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list << QString::number(values[i]);
    return list.join(QLatin1Char(' '));
}

// every counter a team's statistics show: its own and opposing totals and
// each squad player's
QString figures(BX_DB_EntityTeam *team, const QList<BX_DB_EntitySpieler *> &players)
{
    QStringList parts{joined(team->teamAngTotals, 9), joined(team->gegnerAngTotals, 9)};
    for (BX_DB_EntitySpieler *player : players)
        parts << joined(player->spielAngTotals, 9) + QLatin1Char('/') + joined(player->spielAbwTotals, 6)
                     + QLatin1Char('/') + QString::number(player->spiele.size());
    return parts.join(QLatin1String(" | "));
}

QString describe(const BX_DB_EntitySpielSpieler::StoredCounts &counts)
{
    QStringList list;
    for (int h = 0; h < BX_DB_EntitySpielSpieler::nHalves; ++h)
        for (const auto &slot : counts.halves[h])
            list << QStringLiteral("%1:%2,%3,%4,%5,%6,%7")
                        .arg(h)
                        .arg(slot.ang)
                        .arg(slot.opp)
                        .arg(slot.abw)
                        .arg(slot.kind)
                        .arg(slot.attacking)
                        .arg(slot.defending);
    return list.join(QLatin1Char(' '));
}

#if defined(Q_OS_LINUX)
// The process's address space held to what it uses now plus a little, so that
// no stack for another thread can be mapped; the stacks the C library keeps of
// ended threads are held by threads that wait, all but `spare` of them. While
// it lives, exactly `spare` threads can start.
class ThreadShortage
{
public:
    explicit ThreadShortage(int spare)
    {
        // stacks of threads that ended, for the spare threads to take
        for (int i = 0; i < spare; ++i)
            std::thread([] {}).join();
        if (getrlimit(RLIMIT_AS, &old) != 0)
            return;
        rlimit tight = old;
        // room for the reads and counting under test, but not for one more
        // thread's stack (8 MB by default; a system of smaller stacks lets
        // threads start, and the test skips)
        tight.rlim_cur = addressSpace() + 6 * 1024 * 1024;
        if (tight.rlim_cur > old.rlim_max || setrlimit(RLIMIT_AS, &tight) != 0)
            return;
        limited = true;
        while (held.size() < 64) {
            try {
                const int index = int(held.size());
                held.emplace_back([this, index] {
                    std::unique_lock<std::mutex> lock(mutex);
                    wake.wait(lock, [this, index] { return released > index; });
                });
            } catch (const std::system_error &) {
                break;
            }
        }
        // the cached stacks go back, one each, for the spare threads
        if (held.size() >= size_t(spare) && held.size() < 64) {
            release(spare);
            for (int i = 0; i < spare; ++i)
                held.at(size_t(i)).join();
            effective = true;
        }
    }
    ~ThreadShortage()
    {
        if (limited)
            setrlimit(RLIMIT_AS, &old);
        release(int(held.size()));
        for (std::thread &thread : held)
            if (thread.joinable())
                thread.join();
    }
    // false where the limit does not keep threads from starting
    bool isEffective() const { return effective; }

private:
    static rlim_t addressSpace()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                return rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
        return 0;
    }
    void release(int count)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            released = qMax(released, count);
        }
        wake.notify_all();
    }
    rlimit old{};
    bool limited = false;
    bool effective = false;
    std::vector<std::thread> held;
    std::mutex mutex;
    std::condition_variable wake;
    int released = 0;
};
#endif

} // namespace

class TstCountedCodes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countedLikeLoaded_data();
    void countedLikeLoaded();
    void loadHandsTheCodesBack();
    void unreadableRowKeepsNothingEmpty();
    void removedRowKeepsItsCode();
    void editsKeepTheStoredCode();
    void workersCountLikeOneThread();
    void manyGamesOnManyProcessors();
    void gamesEvaluatedWhenThreadsCannotStart_data();
    void gamesEvaluatedWhenThreadsCannotStart();
    void codesCountedWhenThreadsCannotStart_data();
    void codesCountedWhenThreadsCannotStart();
    void clearedGamesCountAgain();
    void refusedWriteBackKeepsTheCodes();
    void rolledBackScopeKeepsTheCodes();
    void revertedRemovalKeepsTheCode();
    void playerCountsDeferredRows();
    void pendingCodeIsCounted();
    void failedReadCountsNoGame();
    void failedReadCountsNoPlayerGame();

private:
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db->getTableModel(kind)->getEntity(id); }
    BX_DB_EntitySpielSpieler *row(int id) const
    {
        return dynamic_cast<BX_DB_EntitySpielSpieler *>(entity(eEntitySpielSpieler, id));
    }
    BX_DB_EntitySpiel *game(int id) const { return dynamic_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id)); }
    BX_DB_TableModelSpielSpieler *gameRows() const
    {
        return qobject_cast<BX_DB_TableModelSpielSpieler *>(db->getTableModel(eEntitySpielSpieler));
    }
    BX_DB_EntityTeam *team() const { return dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 1)); }
    QList<BX_DB_EntitySpieler *> players() const
    {
        return {dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, 1)),
                dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, 2))};
    }
    // the team's statistics over both games
    QString countTeam() { return countTeam(team(), players()); }
    // again: every game evaluated anew; otherwise the evaluations the games hold
    // the team and its two players of a file of writeManyGames
    static std::pair<BX_DB_EntityTeam *, QList<BX_DB_EntitySpieler *>> teamAndPlayers(BX_DataBase &base)
    {
        const auto get = [&base](eEntityType kind, int id) { return base.getTableModel(kind)->getEntity(id); };
        return {dynamic_cast<BX_DB_EntityTeam *>(get(eEntityTeam, 1)),
                {dynamic_cast<BX_DB_EntitySpieler *>(get(eEntitySpieler, 1)),
                 dynamic_cast<BX_DB_EntitySpieler *>(get(eEntitySpieler, 2))}};
    }
    // writeManyGames into a file in dir, with the test's own database
    // closed (one is open at a time); empty when it failed
    QString manyGames(const QTemporaryDir &dir)
    {
        db.reset();
        const QString file = dir.filePath(QStringLiteral("many.bxdb"));
        writeManyGames(file);
        return QTest::currentTestFailed() ? QString() : file;
    }
    static QString countTeam(BX_DB_EntityTeam *team, const QList<BX_DB_EntitySpieler *> &players, bool again = true)
    {
        bool alle = true;
        QDate von, bis;
        bool flags[6] = {true, true, true, true, true, true};
        std::map<eAngriffType, bool> filter;
        for (int kind = 0; kind < eAngriffCount; ++kind)
            filter[static_cast<eAngriffType>(kind)] = true;
        team->updateSpiele(alle, von, bis, flags, again, &filter);
        return figures(team, players);
    }
    QVariant stored(int id, const QString &column = QStringLiteral("code")) const
    {
        QSqlQuery query(db->getSqlDatabase());
        if (!query.exec(QStringLiteral("SELECT %1 FROM spiel_spieler WHERE id = %2").arg(column).arg(id))
            || !query.next())
            return QVariant();
        return query.value(0);
    }
    bool exec(const QString &sql) const
    {
        QSqlQuery query(db->getSqlDatabase());
        const bool ok = query.exec(sql);
        if (!ok)
            qWarning() << sql << query.lastError().text();
        return ok;
    }
    void writeManyGames(const QString &file);
    std::unique_ptr<BX_DataBase> db;
};

void TstCountedCodes::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : countedRows)
        QVERIFY(exec(sql));
    for (int kind = 0; kind <= 20; ++kind)
        QVERIFY(db->getTableModel(static_cast<eEntityType>(kind))->select());
}

void TstCountedCodes::cleanup()
{
    db.reset();
}

void TstCountedCodes::countedLikeLoaded_data()
{
    QTest::addColumn<QString>("storedSql"); // Anna's code in game 1, as an SQL expression
    const QString element = QStringLiteral("|0;-1,-1,-1,-1,5,2,0,0,0,0");
    QTest::newRow("plain") << QStringLiteral("'%1|1;-1,-1,-1,-1,8,2,0,0,0,0'").arg(element);
    // Qt drops a leading byte order mark that SQLite keeps; the counters
    // take the text as a row's value has it
    QTest::newRow("byte order mark") << QStringLiteral("char(65279) || '%1'").arg(element);
    QTest::newRow("digit of another script") << QStringLiteral("'|0;-1,-1,-1,-1,' || char(1637) || ',2,0,0,0,0%1'")
                                                    .arg(element);
    QTest::newRow("damaged UTF-8")
        << QStringLiteral("CAST(X'7C303B2D312C2D312C2D312C2D312C352C322C302C302C302C30FF' AS TEXT) || '%1'")
               .arg(element);
    QTest::newRow("NULL") << QStringLiteral("NULL");
    QTest::newRow("integer") << QStringLiteral("5");
    QTest::newRow("blob") << QStringLiteral("X'7C303B2D312C2D312C2D312C2D312C352C322C302C302C302C30'");
    QTest::newRow("signs and spaces") << QStringLiteral("'|0;-1,-1,-1,-1,+5,2,0,0,0,0|0; -1,-1,-1,-1, 5 ,2,0,0,0,0'");
    QTest::newRow("broken elements") << QStringLiteral("'junk|0;1,2,3|7;-1,-1,-1,-1,5,2,0,0,0,0|x;5|1'");
    QTest::newRow("halves of many slots")
        << QStringLiteral("replace(hex(zeroblob(1500)), '00', '%1') || replace(hex(zeroblob(1300)), '00', "
                          "'|1;-1,-1,-1,-1,8,2,0,0,0,1')")
               .arg(element);
}

void TstCountedCodes::countedLikeLoaded()
{
    QFETCH(QString, storedSql);
    QVERIFY(exec(QStringLiteral("UPDATE spiel_spieler SET code = %1 WHERE id = 103").arg(storedSql)));
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->select());
    const QString counted = countTeam();
    BX_DB_EntitySpielSpieler *anna = row(103);
    QVERIFY(game(1)->isCounted());
    QVERIFY(anna->isDeferred(code)); // the code stayed in the file
    // asked for, the row reads it as any read of the row would
    QCOMPARE(anna->code(), stored(103).toString());
    QVERIFY(!anna->isDeferred(code));

    // read whole, the games give the same figures
    QVERIFY(game(1)->updateSpiel());
    QVERIFY(game(2)->updateSpiel());
    QVERIFY(game(1)->isLoaded());
    QCOMPARE(countTeam(), counted);
}

void TstCountedCodes::loadHandsTheCodesBack()
{
    const QString counted = countTeam();
    for (int id : {101, 102, 103, 104, 105, 201, 202, 203})
        QVERIFY2(row(id)->isDeferred(code), qPrintable(QString::number(id)));
    // counted again, nothing is read back into the rows
    QCOMPARE(countTeam(), counted);
    QVERIFY(row(103)->isDeferred(code));

    // a game's load reads its rows' codes with its rows: none is left
    // deferred, each is the stored one, and its actions are read from it
    QVERIFY(game(1)->updateSpiel());
    for (int id : {101, 102, 103, 104, 105}) {
        QVERIFY2(!row(id)->isDeferred(code), qPrintable(QString::number(id)));
        QCOMPARE(row(id)->code(), stored(id).toString());
    }
    QCOMPARE(row(103)->nActions(0), 2);
    QCOMPARE(row(103)->nActions(1), 1);
    QVERIFY(row(201)->isDeferred(code)); // game 2 was not loaded
    // the whole table read at once hands back the rest
    QVERIFY(!db->getTableModel(eEntitySpielSpieler)->getAllEntities().isEmpty());
    QVERIFY(!row(201)->isDeferred(code));
    QCOMPARE(countTeam(), counted);
}

void TstCountedCodes::unreadableRowKeepsNothingEmpty()
{
    countTeam();
    BX_DB_EntitySpielSpieler *bea = row(104);
    QVERIFY(bea->isDeferred(code));
    const QString code104 = stored(104).toString();
    // gone from the file behind the program's back: the row reads empty,
    // keeps no empty code and tries again at the next read
    QVERIFY(exec(QStringLiteral("DELETE FROM spiel_spieler WHERE id = 104")));
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not be read")));
        QCOMPARE(bea->code(), QString());
    }
    QVERIFY(bea->isDeferred(code));
    QVERIFY(exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, "
                                "team) VALUES (104, 1, 2, 9, 2, '%1', 1)")
                     .arg(code104)));
    QCOMPARE(bea->code(), code104);
    QVERIFY(!bea->isDeferred(code));
}

void TstCountedCodes::removedRowKeepsItsCode()
{
    countTeam();
    BX_DB_EntitySpielSpieler *anna = row(103);
    QVERIFY(anna->isDeferred(code));
    const QString code103 = stored(103).toString();
    BX_DB_TableModel *model = db->getTableModel(eEntitySpielSpieler);
    QVERIFY(model->removeEntity(anna));
    QVERIFY(model->submitModel());
    QVERIFY(!stored(103).isValid());
    // the object outlives its row and still holds what the row held
    QVERIFY(!anna->isDeferred(code));
    QCOMPARE(anna->code(), code103);
}

void TstCountedCodes::editsKeepTheStoredCode()
{
    countTeam();
    BX_DB_EntitySpielSpieler *anna = row(103);
    const QString code103 = stored(103).toString();
    // a new shirt number through the game, and the whole row written back
    QVERIFY(gameRows()->setNummer(anna, 11));
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->submitModel());
    QCOMPARE(stored(103, QStringLiteral("nummer")).toInt(), 11);
    QCOMPARE(stored(103).toString(), code103);
    anna->setValue(3, 12);
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->submitChanges(anna));
    QCOMPARE(stored(103, QStringLiteral("nummer")).toInt(), 12);
    QCOMPARE(stored(103).toString(), code103);
    // a new code ends the deferral with the code written
    BX_DB_EntitySpielSpieler *bea = row(104);
    QVERIFY(bea->isDeferred(code));
    QVERIFY(gameRows()->setCode(bea, QStringLiteral("|0;-1,-1,-1,-1,5,2,0,0,0,0")));
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->submitModel());
    QVERIFY(!bea->isDeferred(code));
    QCOMPARE(bea->code(), QStringLiteral("|0;-1,-1,-1,-1,5,2,0,0,0,0"));
    QCOMPARE(stored(104).toString(), bea->code());
}

void TstCountedCodes::workersCountLikeOneThread()
{
    // codes of every kind, more of them than one worker's turn takes, one
    // longer than a turn by itself, and some that are not ASCII, which the
    // counter leaves to the caller
    QRandomGenerator random(29);
    const QStringList parts{QStringLiteral("5"), QStringLiteral("-1"), QStringLiteral("8"), QStringLiteral("12"),
                            QStringLiteral("x"), QString(), QStringLiteral("+3"), QStringLiteral("0")};
    QList<QByteArray> codes;
    for (int i = 0; i < 1200; ++i) {
        QString text;
        const int elements = i == 7 ? 12000 : int(random.bounded(80));
        for (int e = 0; e < elements; ++e) {
            text += QStringLiteral("|%1;").arg(random.bounded(3));
            for (int p = 0; p < 10; ++p)
                text += (p ? QStringLiteral(",") : QString()) + parts.at(random.bounded(int(parts.size())));
        }
        if (i % 97 == 3)
            text += QChar(0x0665); // a digit of another script
        codes << text.toUtf8();
    }
    QList<std::shared_ptr<BX_DB_EntitySpielSpieler>> owners;
    QHash<BX_DB_EntitySpielSpieler *, BX_DB_SpielCodeCounter::Counts> counted;
    QList<int> declined;
    {
        BX_DB_SpielCodeCounter counter(3, &counted);
        for (int i = 0; i < codes.size(); ++i) {
            owners << std::make_shared<BX_DB_EntitySpielSpieler>(nullptr, i, QList<QVariant>{i, 1, 0, 0, 2, QVariant(), 1});
            if (!counter.add(owners.last().get(), QByteArrayView(codes.at(i))))
                declined << i;
        }
        counter.finish();
    }
    QCOMPARE(declined.size(), 13);
    QCOMPARE(counted.size(), codes.size() - declined.size());
    for (int i = 0; i < codes.size(); ++i) {
        if (declined.contains(i)) {
            QVERIFY(!counted.contains(owners.at(i).get()));
            continue;
        }
        const QString expected = describe(BX_DB_EntitySpielSpieler::countsOfCode(QString::fromUtf8(codes.at(i))));
        QCOMPARE(describe(counted.value(owners.at(i).get())), expected);
    }
}

// 300 games of random recordings of team 1 against team 2
void TstCountedCodes::writeManyGames(const QString &file)
{
    BX_DataBase maker(nullptr);
    QVERIFY(maker.initDataBase(file, true));
    QSqlDatabase sql = maker.getSqlDatabase();
    QVERIFY(sql.transaction());
    for (const QString &statement : countedRows.mid(0, 7)) {
        QSqlQuery query(sql);
        QVERIFY2(query.exec(statement), qPrintable(query.lastError().text()));
    }
    QRandomGenerator random(1200);
    QSqlQuery game(sql);
    QVERIFY(game.prepare(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, "
                                        "anwurf, spiel_art) VALUES (?, '01.03.2025', ?, ?, '18:00', 1, 0, 2)")));
    QSqlQuery player(sql);
    QVERIFY(player.prepare(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, "
                                          "spieler_typ, code, team) VALUES (?, ?, ?, ?, ?, ?, ?)")));
    for (int g = 1; g <= 300; ++g) {
        const int home = g % 3 ? 1 : 2;
        game.addBindValue(g);
        game.addBindValue(home);
        game.addBindValue(3 - home);
        QVERIFY(game.exec());
        const int slotCount = 10 + int(random.bounded(40));
        // each side's team row; Anna, Bea, a keeper nobody knows of team
        // 1; Cara and a player nobody knows of team 2
        struct Listed
        {
            int person, team, typ;
        };
        const QList<Listed> listed{{0, 1, 0}, {0, 2, 0}, {1, 1, 2}, {2, 1, 2}, {8, 1, 1}, {3, 2, 2}, {9, 2, 2}};
        for (const Listed &entry : listed) {
            const int id = g * 10 + int(&entry - listed.constData());
            QString text;
            for (int half = 0; half < 2; ++half)
                for (int i = 0; i < slotCount; ++i)
                    text += QStringLiteral("|%1;-1,-1,-1,-1,%2,%3,0,0,%4,%5")
                                .arg(half)
                                .arg(random.bounded(22))
                                .arg(random.bounded(5))
                                .arg(random.bounded(30))
                                .arg(random.bounded(6));
            player.addBindValue(id);
            player.addBindValue(g);
            player.addBindValue(entry.person);
            player.addBindValue(entry.person ? 10 + entry.person : 0);
            player.addBindValue(entry.typ);
            player.addBindValue(text);
            player.addBindValue(entry.team);
            QVERIFY2(player.exec(), qPrintable(player.lastError().text()));
        }
    }
    QVERIFY(sql.commit());
}

void TstCountedCodes::manyGamesOnManyProcessors()
{
    // 300 games of random recordings: counted on one processor, and then on
    // four (the codes counted by three workers, the games evaluated on four
    // threads), read cold and loaded, the figures are the same
    QTemporaryDir dir;
    const QString file = manyGames(dir);
    if (file.isEmpty())
        return;
    const auto figuresOf = [&file](int processors, bool load) {
        BX_DB_EntitySpiel::processors = processors;
        BX_DataBase base(nullptr);
        if (!base.initDataBase(file, false))
            return QStringLiteral("cannot open");
        const auto [team, people] = teamAndPlayers(base);
        const auto get = [&base](eEntityType kind, int id) { return base.getTableModel(kind)->getEntity(id); };
        if (load) {
            for (int g = 1; g <= 300; ++g)
                if (!dynamic_cast<BX_DB_EntitySpiel *>(get(eEntitySpiel, g))->updateSpiel())
                    return QStringLiteral("cannot load");
        }
        return countTeam(team, people);
    };
    const QString one = figuresOf(1, false);
    const QString four = figuresOf(4, false);
    const QString loaded = figuresOf(4, true);
    BX_DB_EntitySpiel::processors = 0;
    QCOMPARE(four, one);
    QCOMPARE(loaded, one);
    // every game counted
    QVERIFY2(one.endsWith(QStringLiteral("/300")), qPrintable(one));
}

void TstCountedCodes::gamesEvaluatedWhenThreadsCannotStart_data()
{
    spareThreadRows();
}

void TstCountedCodes::gamesEvaluatedWhenThreadsCannotStart()
{
    // 300 games to be evaluated on four threads when the system gives no
    // thread, or only one: every game is evaluated all the same, on the
    // calling thread, and the figures are those of one processor
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__)
    QSKIP("needs the address space limit of Linux, without a sanitizer");
#else
    QFETCH(int, spare);
    QTemporaryDir dir;
    const QString file = manyGames(dir);
    if (file.isEmpty())
        return;
    BX_DataBase base(nullptr);
    QVERIFY(base.initDataBase(file, false));
    const auto [team, people] = teamAndPlayers(base);
    const auto get = [&base](eEntityType kind, int id) { return base.getTableModel(kind)->getEntity(id); };
    BX_DB_EntitySpiel::processors = 1;
    const QString one = countTeam(team, people);
    QVERIFY2(one.endsWith(QStringLiteral("/300")), qPrintable(one));
    QList<BX_DB_EntitySpiel *> games;
    for (int g = 1; g <= 300; ++g) {
        auto *spiel = dynamic_cast<BX_DB_EntitySpiel *>(get(eEntitySpiel, g));
        QVERIFY(spiel && spiel->isStatsValid());
        spiel->setStatsDirty();
        games << spiel;
    }
    std::map<eAngriffType, bool> filter;
    for (int kind = 0; kind < eAngriffCount; ++kind)
        filter[static_cast<eAngriffType>(kind)] = true;
    BX_DB_EntitySpiel::processors = 4;
    bool effective = false;
    {
        ThreadShortage shortage(spare);
        effective = shortage.isEffective();
        if (effective)
            BX_DB_EntitySpiel::updateAuswertungen(games, &filter);
    }
    BX_DB_EntitySpiel::processors = 0;
    if (!effective)
        QSKIP("threads start here whatever the address space");
    for (const BX_DB_EntitySpiel *spiel : std::as_const(games))
        QVERIFY2(spiel->isStatsValid(), qPrintable(QString::number(spiel->id)));
    // the team's figures taken from these evaluations, none made again
    QCOMPARE(countTeam(team, people, false), one);
#endif
}

void TstCountedCodes::codesCountedWhenThreadsCannotStart_data()
{
    spareThreadRows();
}

void TstCountedCodes::codesCountedWhenThreadsCannotStart()
{
    // 300 games read cold for their counters, the codes to be counted by
    // three workers, when the system gives no thread or only one: the
    // statistics come, with the figures of one processor
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__)
    QSKIP("needs the address space limit of Linux, without a sanitizer");
#else
    QFETCH(int, spare);
    QTemporaryDir dir;
    const QString file = manyGames(dir);
    if (file.isEmpty())
        return;
    const auto figuresOf = [&file, spare](int processors, bool *effective) {
        BX_DB_EntitySpiel::processors = processors;
        BX_DataBase base(nullptr);
        if (!base.initDataBase(file, false))
            return QStringLiteral("cannot open");
        const auto [team, people] = teamAndPlayers(base);
        if (!effective)
            return countTeam(team, people);
        ThreadShortage shortage(spare);
        *effective = shortage.isEffective();
        return *effective ? countTeam(team, people) : QString();
    };
    const QString one = figuresOf(1, nullptr);
    bool effective = false;
    const QString four = figuresOf(4, &effective);
    BX_DB_EntitySpiel::processors = 0;
    if (!effective)
        QSKIP("threads start here whatever the address space");
    QVERIFY2(one.endsWith(QStringLiteral("/300")), qPrintable(one));
    QCOMPARE(four, one);
#endif
}

void TstCountedCodes::clearedGamesCountAgain()
{
    const QString counted = countTeam();
    // a game let go after counting leaves its rows as they were read
    game(1)->clear();
    game(2)->clear();
    QVERIFY(!game(1)->isCounted());
    QVERIFY(row(103)->isDeferred(code));
    QCOMPARE(countTeam(), counted);
    QVERIFY(game(1)->isCounted());
    QVERIFY(row(103)->isDeferred(code));
}

void TstCountedCodes::refusedWriteBackKeepsTheCodes()
{
    countTeam();
    BX_DB_EntitySpiel *spiel = game(1);
    QVERIFY(spiel->updateSpiel());
    QStringList before;
    for (int id : {101, 102, 103, 104, 105})
        before << stored(id).toString();
    const int slot = spiel->nActions(0);
    QVERIFY(spiel->setSpielerAngriffAction(0, slot, 0, row(103), eActionTor, false));
    QVERIFY(exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON spiel_spieler "
                                "BEGIN SELECT RAISE(ABORT, 'no'); END")));
    QList<BX_Util_MessageBox::Request> boxes;
    BX_Util_MessageBox::answerWith({QStringLiteral("Ok")}, &boxes);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no")));
    QVERIFY(!spiel->writeChangesToTables());
    BX_Util_MessageBox::resetHandler();
    QCOMPARE(boxes.size(), 1);
    QStringList after;
    for (int id : {101, 102, 103, 104, 105})
        after << stored(id).toString();
    QCOMPARE(after, before);
    QVERIFY(spiel->isChanged());
    // the retry writes the goal into the new slot of every row of game 1
    QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(spiel->writeChangesToTables());
    QVERIFY(!spiel->isChanged());
    QCOMPARE(stored(103).toString(), QStringLiteral("|0;-1,-1,-1,-1,5,2,0,0,0,0|0;-1,-1,-1,-1,0,4,0,0,0,1"
                                                    "|0;-1,-1,-1,-1,5,0,0,0,0,0|1;-1,-1,-1,-1,8,2,0,0,0,0"));
    QCOMPARE(stored(104).toString(), QStringLiteral("|0;-1,-1,-1,-1,6,2,0,0,0,0|0;-1,-1,-1,-1,7,3,0,0,0,1"
                                                    "|0;-1,-1,-1,-1,0,0,0,0,0,0|1;-1,-1,-1,-1,0,0,0,0,0,0"));
}

void TstCountedCodes::rolledBackScopeKeepsTheCodes()
{
    const QString counted = countTeam();
    BX_DB_EntitySpielSpieler *anna = row(103);
    const QString code103 = stored(103).toString();
    QVERIFY(db->beginTransaction());
    QVERIFY(gameRows()->setNummer(anna, 11));
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->submitModel());
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->removeEntity(row(104)));
    QVERIFY(db->getTableModel(eEntitySpielSpieler)->submitModel());
    db->rollbackTransaction();
    QCOMPARE(stored(103, QStringLiteral("nummer")).toInt(), 7);
    QCOMPARE(stored(103).toString(), code103);
    QCOMPARE(anna->nummer(), 7);
    QCOMPARE(anna->code(), code103);
    QVERIFY(!row(104)->isRemoved());
    QCOMPARE(row(104)->code(), stored(104).toString());
    game(1)->clear();
    game(2)->clear();
    QCOMPARE(countTeam(), counted);
}

void TstCountedCodes::revertedRemovalKeepsTheCode()
{
    const QString counted = countTeam();
    BX_DB_TableModel *model = db->getTableModel(eEntitySpielSpieler);
    BX_DB_EntitySpielSpieler *bea = row(104);
    const QString code104 = stored(104).toString();
    QVERIFY(model->removeEntity(bea));
    QVERIFY(model->revertModel());
    QVERIFY(!bea->isRemoved());
    QCOMPARE(row(104), bea);
    QCOMPARE(bea->code(), code104);
    QVERIFY(model->submitModel());
    QCOMPARE(stored(104).toString(), code104);
    game(1)->clear();
    game(2)->clear();
    QCOMPARE(countTeam(), counted);
}

void TstCountedCodes::playerCountsDeferredRows()
{
    auto playerFigures = [this]() {
        auto *anna = dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, 1));
        bool alle = true;
        QDate von, bis;
        bool flags[6] = {true, true, true, true, true, true};
        anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, nullptr);
        return joined(anna->spielAngTotals, 9) + QLatin1Char('/') + joined(anna->spielAbwTotals, 6)
               + QLatin1Char('/') + QString::number(anna->spiele.size());
    };
    const QString fresh = playerFigures();
    cleanup();
    init();
    countTeam();
    QVERIFY(row(103)->isDeferred(code));
    QCOMPARE(playerFigures(), fresh); // from the counted games
    game(1)->clear();
    game(2)->clear();
    QCOMPARE(playerFigures(), fresh); // from her deferred rows alone
}

void TstCountedCodes::pendingCodeIsCounted()
{
    // Anna as stored: two goals and a 7m in three attacks, four defences
    QCOMPARE(countTeam().section(QLatin1String(" | "), 2, 2), QStringLiteral("3 4 2 0 0 1 0 0 0/2 1 0 0 1 0/2"));
    // Anna's goal of the first half taken back, not yet written
    QVERIFY(gameRows()->setCode(row(103), QStringLiteral("|0;-1,-1,-1,-1,0,2,0,0,0,0|1;-1,-1,-1,-1,8,2,0,0,0,0")));
    game(1)->clear();
    game(2)->clear();
    const QString pending = countTeam();
    QVERIFY(!row(103)->isDeferred(code));
    QVERIFY(row(104)->isDeferred(code));
    // one goal fewer, and her defence of the first half gone
    QCOMPARE(pending.section(QLatin1String(" | "), 2, 2), QStringLiteral("3 3 1 0 0 1 0 0 0/1 1 0 0 1 0/2"));
}

void TstCountedCodes::failedReadCountsNoGame()
{
    const QString whole = countTeam();
    game(1)->clear();
    QVERIFY(game(2)->isCounted());
    // the read of game 2's rows stops at Anna's row 203 with an error
    QVERIFY(exec(QStringLiteral("ALTER TABLE spiel_spieler ADD COLUMN broken AS "
                                "(CASE WHEN id = 203 THEN abs(-9223372036854775807 - 1) ELSE 0 END) VIRTUAL")));
    // the counted game is not taken for loaded, nor kept as counted
    QVERIFY(!game(2)->updateSpiel());
    QVERIFY(!game(2)->isLoaded());
    QVERIFY(!game(2)->isCounted());
    QCOMPARE(game(2)->nSpieler(0) + game(2)->nSpieler(1), 0);
    QVERIFY(!game(2)->get_Master(0));
    QVERIFY(!game(2)->updateCounts());
    QVERIFY(!game(2)->isCounted());
    // the statistics take game 1 alone, not part of game 2
    const QString withoutGame2 = countTeam();
    QVERIFY(game(1)->isCounted());
    QVERIFY(!game(2)->isCounted());
    QCOMPARE(withoutGame2.section(QLatin1String(" | "), 2, 2), QStringLiteral("2 3 1 0 0 1 0 0 0/1 1 0 0 1 0/1"));
    // readable again, the next ask reads it whole
    QVERIFY(exec(QStringLiteral("ALTER TABLE spiel_spieler DROP COLUMN broken")));
    QCOMPARE(countTeam(), whole);
    QVERIFY(game(2)->isCounted());
}

void TstCountedCodes::failedReadCountsNoPlayerGame()
{
    auto *anna = dynamic_cast<BX_DB_EntitySpieler *>(entity(eEntitySpieler, 1));
    const auto annaFigures = [anna] {
        bool alle = true;
        QDate von, bis;
        bool flags[6] = {true, true, true, true, true, true};
        anna->updateSpiele(nullptr, nullptr, alle, von, bis, flags, true, nullptr);
        return joined(anna->spielAngTotals, 9) + QLatin1Char('/') + joined(anna->spielAbwTotals, 6)
               + QLatin1Char('/') + QString::number(anna->spiele.size());
    };
    // the read of the team rows stops at game 2's guest row with an error:
    // her row of game 2 is not counted against nothing
    QVERIFY(exec(QStringLiteral("ALTER TABLE spiel_spieler ADD COLUMN broken AS "
                                "(CASE WHEN id = 201 THEN abs(-9223372036854775807 - 1) ELSE 0 END) VIRTUAL")));
    QCOMPARE(annaFigures(), QStringLiteral("2 3 1 0 0 1 0 0 0/1 1 0 0 1 0/1"));
    QVERIFY(exec(QStringLiteral("ALTER TABLE spiel_spieler DROP COLUMN broken")));
    QCOMPARE(annaFigures(), QStringLiteral("3 4 2 0 0 1 0 0 0/2 1 0 0 1 0/2"));
}

BX_TEST_CLASS(TstCountedCodes)
#include "tst_countedcodes.moc"
