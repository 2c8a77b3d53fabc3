// A coach's journey in the real main window: open the games view, choose
// the men's team, correct a game's time in the list, remove another game,
// save, and find both in the file.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_TableView.h"

#include <QPushButton>
#include <QTimeEdit>
#include <QtTest>

class TstJourneyGamesList : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void correctATimeRemoveAGameAndSave()
    {
        BX_TestTeam::registerTypes();
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const auto file = [&journey](const QString &sql) { return BX_TestTeam::fileRows(journey.databasePath(), sql); };
        const QString first = file(QStringLiteral("SELECT id FROM spiel_termin WHERE datum = '20.09.2025'")).value(0);
        const QString last = file(QStringLiteral("SELECT id FROM spiel_termin WHERE datum = '18.10.2025'")).value(0);
        QVERIFY(!first.isEmpty() && !last.isEmpty());
        QVERIFY(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0).toInt() > 0);

        // the games view, then the men's team in the explorer
        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        QVERIFY(view && view->isVisible());
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_ExplorerItem item(team, nullptr, nullptr);
        journey.window()->on_explorerItemClicked(&item);
        BX_UI_ViewWidget_TableView *table = view->body()->gamesTable();
        QVERIFY(table->isVisible());
        QAbstractItemModel *shown = table->model();
        const auto rowOf = [shown](const QString &date) {
            for (int r = 0; r < shown->rowCount(); ++r)
                if (shown->index(r, BX_DB_ViewModelSpiele::eDatum).data().toString() == date)
                    return r;
            return -1;
        };
        const int firstRow = rowOf(QStringLiteral("20.09.2025"));
        QVERIFY(firstRow >= 0 && rowOf(QStringLiteral("18.10.2025")) >= 0);

        // a double click on the time opens its editor; the coach types 20:15
        const QModelIndex timeCell = shown->index(firstRow, BX_DB_ViewModelSpiele::eUhrzeit);
        view->body()->on_mouseDoubleClicked(QPointF(table->visualRect(timeCell).center()));
        auto *editor = table->findChild<QTimeEdit *>();
        QVERIFY(editor);
        editor->setTime(QTime(20, 15));
        QTest::keyClick(editor, Qt::Key_Return);
        // the delegate commits the editor once the event loop runs
        QTRY_COMPARE(
            shown->index(rowOf(QStringLiteral("20.09.2025")), BX_DB_ViewModelSpiele::eUhrzeit).data().toString(),
            QStringLiteral("20:15"));
        auto *accept = view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept->isEnabled());

        // the last game is selected and removed with the side panel's minus
        const int lastRow = rowOf(QStringLiteral("18.10.2025"));
        view->body()->on_mouseClicked(
            QPointF(table->visualRect(shown->index(lastRow, BX_DB_ViewModelSpiele::eGast)).center()));
        emit journey.dataBase()->minusClicked();
        QVERIFY(table->isRowHidden(rowOf(QStringLiteral("18.10.2025"))));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("1"));

        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0),
                 QStringLiteral("20:15"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QVERIFY(!accept->isEnabled());
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyGamesList)

#include "tst_journey_games.moc"
