// The game view as the coach of the club's own team sees it, with a squad of
// fourteen on the court sheet: opened under his own team (so that the own
// side is the one with players), recording started with defence capture on,
// then the half-time and evaluation pages, at both screen sizes in the three
// languages. The evaluation's player statistics list all fourteen (scrolling
// where the page is too low) and nothing on the pages breaks the rule.
#include "BX_TestLayout.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

class TstLayoutGameSquad : public QObject
{
    Q_OBJECT

    // the game's row below the own team in the explorer (the same game is
    // listed below the opponent too)
    static bool clickOwnGame(BX_TestLayout::Walk &walk, int gameId, int teamId)
    {
        BX_UI_ExplorerTreeWidget *tree = walk.window()->getExplorer()->tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            auto *parent = static_cast<BX_UI_ExplorerItem *>(item->parent());
            if (item->entity && item->entity->entityType == eEntitySpiel && item->entity->id == gameId && parent
                && parent->entity && parent->entity->id == teamId) {
                tree->scrollToItem(item);
                emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
                walk.settle();
                return true;
            }
        }
        return false;
    }

private slots:
    void fourteenPlayers_data() { BX_TestLayout::addScreensAndLanguages(); }
    void fourteenPlayers()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);

        const BX_Test::ClubFixture &ids = walk.journey.fixture();
        auto *game = static_cast<BX_DB_EntitySpiel *>(walk.entity(eEntitySpiel, ids.firstGame));
        BX_DB_Entity *team = walk.entity(eEntityTeam, ids.teamHerren);
        QVERIFY(game && team);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(clickOwnGame(walk, ids.firstGame, ids.teamHerren));
        const int own = BX_DB_EntitySpiel::ownSide(game, team);
        // the squad grows to fourteen with players of the club's other
        // teams (pending edits of the open game)
        for (BX_DB_Entity *person : walk.db()->getTableModel(eEntitySpieler)->getAllEntities()) {
            if (game->nSpieler(own) >= 14)
                break;
            game->insertSpielSpieler(person->id, own);
        }
        QCOMPARE(game->nSpieler(own), 14);

        // the game shown again with its new players
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnung")));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.check(QStringLiteral("own game recording started"));
        for (const QString &fault : BX_TestLayout::recordingPanelFaults(walk.window()))
            walk.findings << QStringLiteral("own game recording started: ") + fault;
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.settle();
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        walk.check(QStringLiteral("own game first half"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.check(QStringLiteral("own game evaluation"));

        // every player of the squad has his row in the statistics, and the
        // rows the page cannot show are reached by scrolling
        auto *stats = walk.window()->findChild<BX_UI_ViewWidget_SpielBodyAuswertungen *>();
        QVERIFY(stats && stats->isVisible());
        auto *area = qobject_cast<QScrollArea *>(stats->parentWidget() ? stats->parentWidget()->parentWidget() : nullptr);
        QVERIFY(area);
        int lowest = 0;
        int rows = 0;
        for (QLabel *label : stats->findChildren<QLabel *>()) {
            // the rows live in the columns' widgets (widgetName, widgetAE, ...)
            if (!label->isVisible() || !label->parentWidget()
                || !label->parentWidget()->objectName().startsWith(QLatin1String("widget")))
                continue;
            ++rows;
            lowest = std::max(lowest, label->mapTo(stats, QPoint(0, label->height())).y());
        }
        QVERIFY2(rows >= 14 * 7, qPrintable(QString::number(rows)));
        QVERIFY(lowest <= area->viewport()->height() + area->verticalScrollBar()->maximum());
        walk.verifyAtMost({});
    }
};

BX_TEST_CLASS_FACES(TstLayoutGameSquad)

#include "tst_layout_game_squad.moc"
