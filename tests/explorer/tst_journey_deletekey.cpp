// The Delete key in the real main window's explorer while the games, the
// playbook or the video tool view is shown: the item of that view's kind
// under the men's team is offered for removal with its question, and the
// escape answer leaves the file as it was.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QtTest>

namespace {

// Opens its own connection to the file under a fresh unique name, so the program's connection is
// not touched, and returns the first column of the first row, or -1 when opening, running the
// query or reading a row fails.
int fileCount(const QString &path, const QString &sql)
{
    int result = -1;
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block destroys db and query before removeDatabase runs, so Qt does not warn
        // about removing a connection that is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            result = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

}

class TstJourneyDeleteKey : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // Each row gives the view to show, the entity kind to look for under the men's team, the table
    // that holds that kind, and the expected question with its button texts in order.
    void deleteKeyInTheView_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("a game in the games view")
            << int(eViewSpiele) << int(eEntitySpiel) << "spiel_termin"
            << "Zu dem Spiel sind noch folgende Daten in der Datenbank:\n- Spielstatistikdaten\n\n"
               "Möchten Sie das Spiel trotzdem entfernen?"
            << QStringList{"Ja", "Nein"};
        QTest::newRow("a set play in the playbook view")
            << int(eViewPlaybook) << int(eEntityALH) << "ausloesehandlung"
            << "Möchten Sie die Auslösehandlung Kreuzen Mitte wirklich entfernen?"
            << QStringList{"Auslösehandlung aus Playbook entfernen", "Auslösehandlung vollständig löschen",
                           "Abbrechen"};
        QTest::newRow("a video in the video tool")
            << int(eViewVideoTool) << int(eEntityVideo) << "video"
            << "Zu dem Video Heimspiel gegen Nordufer sind noch folgende Daten in der Datenbank:\n- Video-Clips\n\n"
               "Möchten Sie das Video trotzdem entfernen?"
            << QStringList{"Ja", "Nein"};
    }

    void deleteKeyInTheView()
    {
        QFETCH(int, view);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, question);
        QFETCH(QStringList, buttons);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(view);
        // The header click must have switched the current view before the explorer's items are
        // looked at.
        QCOMPARE(journey.dataBase()->getCurrent()->currentViewMode, view);
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_WidgetExplorer *explorer = journey.window()->getExplorer();
        BX_UI_ExplorerTreeWidget *tree = explorer->tree();
        BX_UI_ExplorerItem *teamItem = explorer->teamItem(team);
        QVERIFY(teamItem);
        // The team item and every ancestor are expanded so that its children are shown in the
        // tree.
        for (QTreeWidgetItem *up = teamItem; up; up = up->parent())
            up->setExpanded(true);
        BX_UI_ExplorerItem *item = nullptr;
        // The first child whose entity has the row's kind is taken; children without an entity are
        // skipped.
        for (int i = 0; i < teamItem->childCount() && !item; ++i) {
            auto *each = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            if (each->entity && each->entity->entityType == kind)
                item = each;
        }
        QVERIFY(item);
        // The rows are counted through a second connection, so only what is written to the file
        // counts. A count above zero ensures there is a row the key could remove.
        const int before = fileCount(journey.databasePath(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        QVERIFY(before > 0);
        tree->setCurrentItem(item);
        // The key press must add exactly one message box, which is the question checked below.
        const int shownBefore = journey.boxes().size();
        QTest::keyClick(tree->viewport(), Qt::Key_Delete);
        QCOMPARE(journey.boxes().size(), shownBefore + 1);
        const BX_Util_MessageBox::Request &asked = journey.boxes().last();
        QCOMPARE(asked.text, question);
        QStringList shown;
        for (const auto &button : asked.buttons)
            shown << button.text;
        QCOMPARE(shown, buttons);
        // escaped: nothing removed
        QCOMPARE(fileCount(journey.databasePath(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), before);
        // "Ja" is queued as the answer to the next box, so any question that closing the window
        // asks is answered.
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyDeleteKey)

#include "tst_journey_deletekey.moc"
