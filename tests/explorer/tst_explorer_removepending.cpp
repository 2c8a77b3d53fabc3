// Removals through the explorer while other views hold the coach's edits,
// not accepted yet, that name the removed rows: an appointment moved to the
// removed team, an attendance row or a clip changed to the removed player, a
// new attendance row or clip of him. Whatever the coach accepts afterwards,
// the file never holds a row that names a missing one, and the edits that
// do not name the removed rows are still pending and get written.
#include "../database/BX_TestReferenceScan.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>

using namespace BX_TestExplorer;

namespace {

int rowsIn(QSqlDatabase db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return -1;
    return q.value(0).toInt();
}

}

class TstExplorerRemovePending : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    QList<BX_Util_MessageBox::Request> log;
    QStringList danglingBefore;

    QSqlDatabase sql() { return f->db->getSqlDatabase(); }
    BX_DB_Entity *herren() { return f->team(f->ids.teamHerren); }

    void open()
    {
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        f->make(eViewTeams, 0, 0);
        f->expandGroups();
        log.clear();
        danglingBefore = BX_TestDb::danglingReferences(sql());
    }

    // the men's player with the shirt number (numbers 1 to 13)
    BX_DB_Entity *player(int nummer)
    {
        const int id = rowsIn(sql(), QStringLiteral("SELECT spieler FROM team_spieler WHERE team = %1 AND nummer = %2")
                                        .arg(f->ids.teamHerren)
                                        .arg(nummer));
        return f->entity(eEntitySpieler, id);
    }

    void remove(BX_DB_Entity *entity, BX_DB_Entity *parent, eSignalToExplorer kind, const QStringList &answers)
    {
        BX_UI_ExplorerItem *item = f->itemOf(entity, parent);
        QVERIFY(item);
        f->panel->tree()->setCurrentItem(item);
        BX_Util_MessageBox::answerWith(answers, &log);
        f->db->emitSignalToExplorer(kind);
        QCoreApplication::processEvents();
    }

    QStringList addedDangling()
    {
        QStringList added;
        for (const QString &line : BX_TestDb::danglingReferences(sql()))
            if (!danglingBefore.contains(line))
                added << line;
        return added;
    }

    // a stored appointment of the women with an attendance row
    int damenTerminWithAttendance(int spieler)
    {
        QSqlQuery q(sql());
        const int termin = 90001;
        if (!q.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, saison) "
                                   "VALUES (%1, '01.10.2025', %2, 1, '18:00', '19:30', 'Halle', '', %3)")
                        .arg(termin)
                        .arg(f->ids.teamDamen)
                        .arg(f->ids.saisonNew))
            || !q.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) "
                                      "VALUES (90001, %1, %2, 1, '')")
                           .arg(termin)
                           .arg(spieler)))
            return 0;
        for (eEntityType kind : {eEntityTermin, eEntityTerminSpieler})
            f->db->getTableModel(kind)->select();
        return termin;
    }

private slots:
    void cleanup()
    {
        f.reset();
        BX_Util_MessageBox::resetHandler();
    }

    // The appointments view of the women: one appointment moved to the men
    // and given another place, not accepted; then the men go.
    void teamRemovalWithAnAppointmentMovedToIt()
    {
        open();
        const int other = rowsIn(sql(), QStringLiteral("SELECT MIN(spieler) FROM team_spieler WHERE team = %1")
                                           .arg(f->ids.teamDamen));
        const int termin = damenTerminWithAttendance(other);
        QVERIFY(termin);
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f->db->getTableModel(eEntityTermin));
        QVERIFY(termine->setFilterKeepingEdits(QStringLiteral("team = %1").arg(f->ids.teamDamen)));
        auto *moved = static_cast<BX_DB_EntityTermin *>(termine->getEntity(termin));
        QVERIFY(moved);
        QVERIFY(termine->setTeam(moved, f->ids.teamHerren));
        const int ort = termine->fieldIndex(QStringLiteral("ort"));
        QVERIFY(termine->setData(termine->index(termine->rowOfId(termin), ort), QStringLiteral("Neue Halle")));
        BX_DB_Entity *men = herren();

        remove(men, nullptr, eExplorerRemoveTeam, {"Ja"});
        QVERIFY(men->isRemoved());
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(f->ids.teamHerren)), 0);

        // the coach accepts what the view still holds
        QVERIFY(termine->submitModel());
        QCOMPARE(addedDangling(), QStringList());
        // the appointment stays with the women, with the new place
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = %1 AND team = %2 AND ort = "
                                             "'Neue Halle'")
                                  .arg(termin)
                                  .arg(f->ids.teamDamen)),
                 1);
        QCOMPARE(moved->getTeam(), f->team(f->ids.teamDamen));
    }

    // An attendance row of the women's appointment changed to a man, a new
    // attendance row of another man, and a clip changed to a third: each not
    // accepted when those players are removed completely.
    void playerRemovalWithEditsNamingHim_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("attendance row changed to him") << "attendance changed";
        QTest::newRow("new attendance row of him") << "attendance new";
        QTest::newRow("clip changed to him") << "clip changed";
        QTest::newRow("new clip of him") << "clip new";
    }

    void playerRemovalWithEditsNamingHim()
    {
        QFETCH(QString, edit);
        open();
        // number 5 is in no clip of the fixture
        BX_DB_Entity *p = player(5);
        QVERIFY(p);
        const int pid = p->id;
        const int other = rowsIn(sql(), QStringLiteral("SELECT MIN(spieler) FROM team_spieler WHERE team = %1")
                                           .arg(f->ids.teamDamen));
        const int termin = damenTerminWithAttendance(other);
        QVERIFY(termin);
        auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(f->db->getTableModel(eEntityTerminSpieler));
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(f->db->getTableModel(eEntityClip));
        BX_DB_TableModel *edited = nullptr;
        if (edit == QLatin1String("attendance changed")) {
            QVERIFY(attendance->setFilterKeepingEdits(QStringLiteral("termin = %1").arg(termin)));
            auto *row = static_cast<BX_DB_EntityTerminSpieler *>(attendance->getEntity(90001));
            QVERIFY(row);
            QVERIFY(attendance->setSpieler(row, pid));
            edited = attendance;
        } else if (edit == QLatin1String("attendance new")) {
            QVERIFY(attendance->setFilterKeepingEdits(QStringLiteral("termin = %1").arg(termin)));
            QVERIFY(attendance->insertTerminSpieler(termin, pid, 0, BX_Util_String()));
            edited = attendance;
        } else if (edit == QLatin1String("clip changed")) {
            const int clipId = rowsIn(sql(), QStringLiteral("SELECT MIN(id) FROM clip"));
            auto *clip = static_cast<BX_DB_EntityClip *>(clips->getEntity(clipId));
            QVERIFY(clip);
            QVERIFY(clips->setFilterKeepingEdits(QStringLiteral("video = %1").arg(f->ids.video)));
            QVERIFY(clips->setSpieler2Gast(clip, pid));
            edited = clips;
        } else {
            QVERIFY(clips->setFilterKeepingEdits(QStringLiteral("video = %1").arg(f->ids.video)));
            QVERIFY(clips->insertClip(f->ids.video, BX_Util_Time(QTime(0, 50, 0)), BX_Util_Time(QTime(0, 50, 9)), pid,
                                      0, 0, QString(), 0, 0, 0, 0, 0, {}));
            edited = clips;
        }
        QVERIFY(edited->isDirty());

        remove(p, herren(), eExplorerRemoveSpieler, {"Spieler vollständig löschen"});
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM spieler WHERE id = %1").arg(pid)), 0);
        QVERIFY(p->isRemoved());

        // the coach accepts the view
        if (edited->isDirty())
            QVERIFY(edited->submitModel());
        QCOMPARE(addedDangling(), QStringList());
    }

    // A game of the men against themselves, with player rows: removed by
    // itself, or with the team.
    void gameAgainstItself_data()
    {
        QTest::addColumn<bool>("withTheTeam");
        QTest::newRow("the game") << false;
        QTest::newRow("the team") << true;
    }

    void gameAgainstItself()
    {
        QFETCH(bool, withTheTeam);
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        QSqlQuery q(sql());
        const int herrenId = f->ids.teamHerren;
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES "
                                       "(91001, '02.03.2025', %1, %1, %2)")
                            .arg(herrenId)
                            .arg(f->ids.saisonNew)),
                 qPrintable(q.lastError().text()));
        for (int p = 1; p <= 4; ++p)
            QVERIFY(q.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES "
                                          "(%1, 91001, %2, %3)")
                               .arg(91000 + p)
                               .arg(p)
                               .arg(herrenId)));
        for (eEntityType kind : {eEntitySpiel, eEntitySpielSpieler})
            f->db->getTableModel(kind)->select();
        f->make(eViewSpiele, 0, 0);
        f->expandGroups();
        log.clear();
        danglingBefore = BX_TestDb::danglingReferences(sql());
        BX_DB_Entity *game = f->entity(eEntitySpiel, 91001);
        QVERIFY(game);
        QVERIFY(f->itemOf(game, herren()));

        if (withTheTeam)
            remove(herren(), nullptr, eExplorerRemoveTeam, {"Ja"});
        else
            remove(game, herren(), eExplorerRemoveSpiel, {"Ja"});

        QCOMPARE(log.size(), 1);
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = 91001")), 0);
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 91001")), 0);
        QCOMPARE(rowsIn(sql(), QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(herrenId)),
                 withTheTeam ? 0 : 1);
        QVERIFY(game->isRemoved());
        QVERIFY(!f->itemOf(game));
        QCOMPARE(addedDangling(), QStringList());
    }
};

BX_TEST_CLASS(TstExplorerRemovePending)
#include "tst_explorer_removepending.moc"
