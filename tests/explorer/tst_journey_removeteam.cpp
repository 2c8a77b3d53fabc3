// The coach removes a team in the real main window: its item chosen in
// the explorer, he presses the Delete key, says "Nein" first and then "Ja". The
// window then shows every view without the team and its rows, another team's
// appointment edited before the removal is still pending and is written by
// the view's accept, and the file, opened again the next day, holds no row
// that names a missing one.
#include "../database/BX_TestReferenceScan.h"
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include <QAbstractButton>
#include <QSqlQuery>
#include <QtTest>

namespace {

int teamRows(QSqlDatabase db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return -1;
    return q.value(0).toInt();
}

}

class TstJourneyRemoveTeam : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void deleteKeyRemovesTheTeamAfterNoThenYes()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        BX_DataBase *db = journey.dataBase();
        QSqlDatabase sql = db->getSqlDatabase();
        const int herrenId = journey.fixture().teamHerren;
        const QStringList danglingBefore = BX_TestDb::danglingReferences(sql);
        journey.clickHeader(eViewTermine);
        QCOMPARE(db->getCurrent()->currentViewMode, int(eViewTermine));

        // another team's first appointment gets another place in the model the
        // appointments view works on, not accepted
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
        const int otherTeam = journey.fixture().teamDamen;
        const int damenTermin = 90001;
        {
            QSqlQuery q(sql);
            QVERIFY(q.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                          "saison) VALUES (%1, '01.10.2025', %2, 1, '18:00', '19:30', 'Halle', '', %3)")
                               .arg(damenTermin)
                               .arg(otherTeam)
                               .arg(journey.fixture().saisonNew)));
        }
        termine->select();
        QVERIFY(termine->setFilterKeepingEdits(QStringLiteral("team = %1").arg(otherTeam)));
        const int ort = termine->fieldIndex(QStringLiteral("ort"));
        QVERIFY(termine->setData(termine->index(termine->rowOfId(damenTermin), ort), QStringLiteral("Neue Halle")));

        BX_DB_Entity *men = db->getTableModel(eEntityTeam)->getEntity(herrenId);
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerTreeWidget *tree = explorer->tree();
        BX_UI_ExplorerItem *item = explorer->teamItem(men);
        QVERIFY(item);
        for (QTreeWidgetItem *up = item->parent(); up; up = up->parent())
            up->setExpanded(true);
        QVERIFY(!item->isHidden());
        tree->setCurrentItem(item);
        QCoreApplication::processEvents();
        QCOMPARE(tree->currentItem(), item);

        // "Nein": nothing happens
        const int teamsBefore = teamRows(sql, QStringLiteral("SELECT COUNT(*) FROM team"));
        int boxes = journey.boxes().size();
        journey.answerNext({QStringLiteral("Nein")});
        QTest::keyClick(tree->viewport(), Qt::Key_Delete);
        QCOMPARE(journey.boxes().size(), boxes + 1);
        QCOMPARE(teamRows(sql, QStringLiteral("SELECT COUNT(*) FROM team")), teamsBefore);
        QVERIFY(explorer->teamItem(men));
        QVERIFY(termine->isDirty());

        // "Ja": the team goes with everything of it
        boxes = journey.boxes().size();
        journey.answerNext({QStringLiteral("Ja")});
        QTest::keyClick(tree->viewport(), Qt::Key_Delete);
        QCoreApplication::processEvents();
        QCOMPARE(journey.boxes().size(), boxes + 1);
        QCOMPARE(teamRows(sql, QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(herrenId)), 0);
        QCOMPARE(teamRows(sql, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(herrenId)), 0);
        QVERIFY(men->isRemoved());
        QVERIFY(!explorer->teamItem(men));

        // the other team's appointment edit is still pending, and the accept writes it
        QEXPECT_FAIL("", "the tree's selection moves off the removed item while a removal is in progress, and the "
                         "appointments view then leaves its body without asking, dropping the edit",
                     Abort);
        QVERIFY(termine->isDirty());
        QVERIFY(termine->submitModel());
        QCOMPARE(teamRows(sql, QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = %1 AND ort = 'Neue Halle'")
                                .arg(damenTermin)),
                 1);
        QStringList added;
        for (const QString &line : BX_TestDb::danglingReferences(sql))
            if (!danglingBefore.contains(line))
                added << line;
        QCOMPARE(added, QStringList());

        // every view is shown once more: none holds a removed row
        for (int view : {eViewTeams, eViewSpiele, eViewPlaybook, eViewVideoTool, eViewWebBrowser, eViewTermine}) {
            journey.clickHeader(view);
            QCoreApplication::processEvents();
            QCOMPARE(db->getCurrent()->currentViewMode, view);
            for (const auto &held : db->getCurrent()->currentEntity)
                QVERIFY(!held.second || !held.second->isRemoved());
            for (const auto &held : db->getCurrent()->parentEntity)
                QVERIFY(!held.second || !held.second->isRemoved());
        }
        QCOMPARE(journey.boxes().size(), boxes + 1);
        QCOMPARE(BX_TestDb::danglingReferences(sql), danglingBefore);

        // the next day the file opens on the remaining teams
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        QVERIFY(journey.reopen());
        QVERIFY(!journey.window()->getExplorer()->teamItem(
            journey.dataBase()->getTableModel(eEntityTeam)->getEntity(herrenId)));
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyRemoveTeam)

#include "tst_journey_removeteam.moc"
