// A coach corrects a game's time in the games list of the real main window
// and removes another game; the file refuses the save (a trigger refuses
// the removal). Nothing is stored, every pending edit and removal stays in
// the list, and the retry, once the file takes it, stores all of them.
#include "../database/BX_TestReferenceScan.h"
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

class TstJourneyRefusedGamesSave : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void refusedSaveKeepsEveryEditForTheRetry()
    {
        BX_TestTeam::registerTypes();
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const auto file = [&journey](const QString &sql) { return BX_TestTeam::fileRows(journey.databasePath(), sql); };
        const QString first = file(QStringLiteral("SELECT id FROM spiel_termin WHERE datum = '20.09.2025'")).value(0);
        const QString last = file(QStringLiteral("SELECT id FROM spiel_termin WHERE datum = '18.10.2025'")).value(0);
        QVERIFY(!first.isEmpty() && !last.isEmpty());
        const QString firstTime = file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0);
        QVERIFY(firstTime != QLatin1String("20:15"));
        const QStringList danglingBefore = BX_TestDb::danglingReferences(journey.dataBase()->getSqlDatabase());

        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        QVERIFY(view && view->isVisible());
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_ExplorerItem item(team, nullptr, nullptr);
        journey.window()->on_explorerItemClicked(&item);
        BX_UI_ViewWidget_TableView *table = view->body()->gamesTable();
        QAbstractItemModel *shown = table->model();
        const auto rowOf = [shown](const QString &date) {
            for (int r = 0; r < shown->rowCount(); ++r)
                if (shown->index(r, BX_DB_ViewModelSpiele::eDatum).data().toString() == date)
                    return r;
            return -1;
        };

        // the time of one game, typed in the list
        const int firstRow = rowOf(QStringLiteral("20.09.2025"));
        QVERIFY(firstRow >= 0);
        view->body()->on_mouseDoubleClicked(
            QPointF(table->visualRect(shown->index(firstRow, BX_DB_ViewModelSpiele::eUhrzeit)).center()));
        auto *editor = table->findChild<QTimeEdit *>();
        QVERIFY(editor);
        editor->setTime(QTime(20, 15));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(
            shown->index(rowOf(QStringLiteral("20.09.2025")), BX_DB_ViewModelSpiele::eUhrzeit).data().toString(),
            QStringLiteral("20:15"));
        // another game taken out of the list
        view->body()->on_mouseClicked(QPointF(
            table->visualRect(shown->index(rowOf(QStringLiteral("18.10.2025")), BX_DB_ViewModelSpiele::eGast)).center()));
        emit journey.dataBase()->minusClicked();
        QVERIFY(table->isRowHidden(rowOf(QStringLiteral("18.10.2025"))));

        // the file refuses the removal
        QVERIFY(file(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON spiel_termin BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END"))
                    .isEmpty());
        auto *accept = view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept->isEnabled());
        const int boxes = journey.boxes().size();
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), boxes + 1); // one message for the refused save
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0), firstTime);
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("1"));

        // nothing the coach did is gone: still pending, still shown
        QVERIFY(view->body()->isDirty());
        QVERIFY(accept->isEnabled());
        QCOMPARE(
            shown->index(rowOf(QStringLiteral("20.09.2025")), BX_DB_ViewModelSpiele::eUhrzeit).data().toString(),
            QStringLiteral("20:15"));
        const int lastRow = rowOf(QStringLiteral("18.10.2025"));
        QVERIFY(lastRow < 0 || table->isRowHidden(lastRow));

        // the file takes it now: the retry stores both
        QVERIFY(file(QStringLiteral("DROP TRIGGER refuse")).isEmpty());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(journey.boxes().size(), boxes + 1);
        QCOMPARE(file(QStringLiteral("SELECT uhrzeit FROM spiel_termin WHERE id = %1").arg(first)).value(0),
                 QStringLiteral("20:15"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE id = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = %1").arg(last)).value(0),
                 QStringLiteral("0"));
        QVERIFY(!view->body()->isDirty());
        QVERIFY(!accept->isEnabled());
        {
            QSqlDatabase scan = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refused-scan"));
            scan.setDatabaseName(journey.databasePath());
            QVERIFY(scan.open());
            QCOMPARE(BX_TestDb::danglingReferences(scan), danglingBefore);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refused-scan"));
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyRefusedGamesSave)

#include "tst_journey_refusedsave.moc"
