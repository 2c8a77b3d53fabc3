// Clearing the references of many removed rows at once (one pass over the
// referring table) leaves the file exactly as clearing them one entity after
// the other does, across the tables that refer, and the removals that follow
// leave no row naming a missing one.
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QFile>
#include <QTest>

using namespace BX_TestDb;

namespace {

// three players, two situations with two set plays and three playbook rows,
// three videos with clips naming players, situations and playbook rows in
// every column (clip 4 names two of the removed playbook rows, one in each
// column), two games with player rows, two appointments with attendance
const QStringList setClearWorld{
    QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')"),
    QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 0, 0, 0), (2, 1, 0, 0, 0)"),
    QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna'), (2, 'Bea'), (3, 'Cleo')"),
    QStringLiteral("INSERT INTO situation (id, name) VALUES (1, 'Ueberzahl'), (2, 'Unterzahl')"),
    QStringLiteral("INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'Kreuzen', 1, ''), "
                   "(2, 'Sperre', 2, '')"),
    QStringLiteral("INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 1, 1), (2, 1, 2), (3, 2, 1)"),
    QStringLiteral("INSERT INTO video (id, datum, heim, gast, saison) VALUES (1, '01.01.2024', 1, 0, 0), "
                   "(2, '02.01.2024', 1, 2, 0), (3, '03.01.2024', 2, 0, 0)"),
    QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, "
                   "spieler3, spieler4, situation2, playbook2) VALUES "
                   "(1, 1, '00:00:01', '00:00:02', 1, 1, 1, 'a', 0, 0, 0, 0, 0), "
                   "(2, 2, '00:00:03', '00:00:04', 1, 0, 0, 'b', 2, 3, 0, 1, 3), "
                   "(3, 1, '00:00:05', '00:00:06', 2, 2, 2, 'c', 0, 0, 1, 0, 0), "
                   "(4, 3, '00:00:07', '00:00:08', 3, 0, 1, 'd', 0, 2, 0, 2, 2), "
                   "(5, 2, '00:00:09', '00:00:10', 0, 0, 3, 'e', 3, 0, 0, 0, 0), "
                   "(6, 0, '00:00:11', '00:00:12', 0, 1, 2, 'f', 0, 0, 0, 0, 1)"),
    QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES (1, '01.01.2024', 1, 2, 0), "
                   "(2, '02.01.2024', 2, 1, 0), (3, '03.01.2024', 1, 2, 0)"),
    QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES (1, 1, 1, 1), (2, 1, 2, 2), "
                   "(3, 2, 3, 2), (4, 3, 1, 1), (5, 2, 1, 1)"),
    QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, saison) VALUES (1, '01.01.2024', 1, 1, 0), "
                   "(2, '02.01.2024', 1, 1, 0), (3, '03.01.2024', 2, 1, 0)"),
    QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES "
                   "(1, 1, 1, 1, ''), (2, 1, 2, 1, ''), (3, 2, 3, 1, ''), (4, 3, 1, 1, '')"),
};

// which rows go, in which referring table, and by which kind of clear
struct Case
{
    eEntityType referring; // the table whose rows refer
    eEntityType removed;   // the kind of the removed rows
    QList<int> ids;        // the removed rows
    bool dropRows;         // the referring rows go (else their references are cleared)
    bool removeThem = true; // the rows go too (players and situations are named by other tables as well)
};

QString worldFile()
{
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        if (!fresh.initDataBase(file, true))
            return QString();
    }
    return execOnFile(file, setClearWorld) ? file : QString();
}

QList<BX_DB_Entity *> entitiesOf(BX_DataBase &db, eEntityType type, const QList<int> &ids)
{
    QList<BX_DB_Entity *> list;
    for (int id : ids)
        list << db.getTableModel(type)->getEntity(id);
    return list;
}

// clears the references, then removes the rows themselves and submits
bool clearAndRemove(BX_DataBase &db, const Case &c, bool atOnce)
{
    BX_DB_TableModel *referring = db.getTableModel(c.referring);
    const QList<BX_DB_Entity *> removed = entitiesOf(db, c.removed, c.ids);
    bool ok = true;
    if (atOnce) {
        ok = c.dropRows ? referring->removeReferringRows(removed) : referring->removeReference(removed);
    } else {
        for (BX_DB_Entity *entity : removed)
            ok = ok && (c.dropRows ? referring->removeReferringRows(entity) : referring->removeReference(entity));
    }
    if (!c.removeThem)
        return ok;
    BX_DB_TableModel *model = db.getTableModel(c.removed);
    for (BX_DB_Entity *entity : removed)
        ok = ok && model->removeEntity(entity);
    return ok && model->submitModel();
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TstSetClear : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void atOnceEqualsOneByOne_data()
    {
        QTest::addColumn<Case>("removal");
        QTest::addColumn<QString>("changed"); // the referring table's rows afterwards, by id
        QTest::newRow("clips of two videos")
            << Case{eEntityClip, eEntityVideo, {1, 3}, true} << "SELECT id || ':' || video FROM clip ORDER BY id";
        QTest::newRow("two playbook rows cleared from clips, both columns")
            << Case{eEntityClip, eEntityPlaybook, {1, 2}, false}
            << "SELECT id || ':' || playbook || '|' || playbook2 FROM clip ORDER BY id";
        QTest::newRow("every playbook row")
            << Case{eEntityClip, eEntityPlaybook, {1, 2, 3}, false}
            << "SELECT id || ':' || playbook || '|' || playbook2 FROM clip ORDER BY id";
        QTest::newRow("two players cleared from clips, four columns")
            << Case{eEntityClip, eEntitySpieler, {1, 3}, false, false}
            << "SELECT id || ':' || spieler || '|' || spieler2 || '|' || spieler3 || '|' || spieler4 FROM clip "
               "ORDER BY id";
        QTest::newRow("two situations cleared from clips")
            << Case{eEntityClip, eEntitySituation, {1, 2}, false, false}
            << "SELECT id || ':' || situation || '|' || situation2 FROM clip ORDER BY id";
        QTest::newRow("player rows of two games")
            << Case{eEntitySpielSpieler, eEntitySpiel, {1, 2}, true}
            << "SELECT id || ':' || spiel_termin FROM spiel_spieler ORDER BY id";
        QTest::newRow("attendance of two appointments")
            << Case{eEntityTerminSpieler, eEntityTermin, {1, 3}, true}
            << "SELECT id || ':' || termin FROM termin_spieler ORDER BY id";
        QTest::newRow("a set play with its playbook rows, their clips cleared")
            << Case{eEntityPlaybook, eEntityALH, {1}, false}
            << "SELECT id || ':' || ausloesehandlung FROM playbook ORDER BY id";
        QTest::newRow("a list of one game") << Case{eEntitySpielSpieler, eEntitySpiel, {3}, true}
                                                  << "SELECT id || ':' || spiel_termin FROM spiel_spieler ORDER BY id";
    }

    void atOnceEqualsOneByOne()
    {
        QFETCH(Case, removal);
        QFETCH(QString, changed);
        // two copies of one file: the same database id in both
        const QString one = worldFile();
        QVERIFY(!one.isEmpty());
        const QString all = BX_Test::tempDatabasePath();
        QVERIFY(QFile::copy(one, all));
        MessageCatcher messages;
        QString oneByOne;
        QStringList oneByOneRows;
        {
            BX_DataBase db(nullptr);
            QVERIFY(db.initDataBase(one, false));
            QVERIFY(clearAndRemove(db, removal, false));
            oneByOne = dump(db.getSqlDatabase());
            for (const QVariant &v : column(db.getSqlDatabase(), changed))
                oneByOneRows << v.toString();
        }
        QCOMPARE(messages.texts, QStringList());
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(all, false));
        QVERIFY(clearAndRemove(db, removal, true));
        QCOMPARE(messages.texts, QStringList());
        QStringList atOnceRows;
        for (const QVariant &v : column(db.getSqlDatabase(), changed))
            atOnceRows << v.toString();
        QCOMPARE(atOnceRows, oneByOneRows);
        QCOMPARE(dump(db.getSqlDatabase()), oneByOne);
        QCOMPARE(danglingReferences(db.getSqlDatabase()), QStringList());
        // the model shows what the file holds
        BX_DB_TableModel *referring = db.getTableModel(removal.referring);
        referring->setFilterIfChanged(QString());
        referring->fetchAllRows();
        QCOMPARE(referring->rowCount(), column(db.getSqlDatabase(), changed).size());
    }

    // Another party's pending edit in the clip model stays pending across the
    // statements that clear the references of many rows, and is written by
    // its own submit afterwards.
    void pendingEditSurvivesClearOfMany()
    {
        MessageCatcher messages;
        const QString file = worldFile();
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, false));
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        clips->fetchAllRows();
        const int row = clips->rowOfId(2);
        QVERIFY(row >= 0);
        const int remark = clips->record().indexOf(QStringLiteral("bemerkung"));
        QVERIFY(remark >= 0);
        QVERIFY(clips->setData(clips->index(row, remark), QStringLiteral("geaendert")));
        QVERIFY(clips->isDirty());
        QVERIFY(clips->removeReference(entitiesOf(db, eEntityPlaybook, {1, 3})));
        QVERIFY(clips->isDirty());
        QCOMPARE(clips->data(clips->index(clips->rowOfId(2), remark)).toString(), QStringLiteral("geaendert"));
        QVERIFY(clips->submitModel());
        QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT bemerkung || '|' || playbook || '|' || playbook2 "
                                                            "FROM clip WHERE id = 2"))
                     .value(0)
                     .toString(),
                 QStringLiteral("geaendert|0|0"));
        // the cached clip took the cleared columns
        QCOMPARE(column(db.getSqlDatabase(), QStringLiteral("SELECT COUNT(*) FROM clip WHERE playbook IN (1, 3) OR "
                                                            "playbook2 IN (1, 3)"))
                     .value(0)
                     .toInt(),
                 0);
        auto *first = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
        auto *second = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(2));
        QVERIFY(first && second);
        QCOMPARE(first->getALHHeim(), nullptr);
        QCOMPARE(second->getALHGast(), nullptr);
    }

    // A list mixing kinds is refused as a whole: nothing changes.
    void mixedKindsChangeNothing()
    {
        MessageCatcher messages;
        const QString file = worldFile();
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, false));
        const QString before = dump(db.getSqlDatabase());
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        const QList<BX_DB_Entity *> mixed{db.getTableModel(eEntityPlaybook)->getEntity(1),
                                          db.getTableModel(eEntityVideo)->getEntity(1)};
        QVERIFY(!clips->removeReference(mixed));
        QVERIFY(!clips->removeReferringRows(mixed));
        QVERIFY(!clips->isDirty());
        QCOMPARE(dump(db.getSqlDatabase()), before);
        QVERIFY(clips->removeReference(QList<BX_DB_Entity *>()));
        QCOMPARE(dump(db.getSqlDatabase()), before);
    }
};

BX_TEST_CLASS(TstSetClear)

#include "tst_setclear.moc"
