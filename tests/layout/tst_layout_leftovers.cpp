// Texts that were cut although the layout walk did not see them: the squad
// export's popup menu, the scene editor's drop-downs, the lists of the
// evaluation page that hold more rows than the page shows, and the caption of
// the player photo's placeholder, which must speak the program's language.
#include "BX_TestLayout.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ComboBoxElide.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// the font the style sheet gives the menu's entries
QFont menuItemFont(const QString &styleSheet)
{
    // The size comes from the first QMenu::item block of the style sheet that sets font-size in
    // px, and [^}]* keeps the match inside that block. For "QMenu::item { padding: 4px; font-size:
    // 14px; }" the font is 14 px, and without such a rule it is 12 px. The family and the bold
    // weight are set here, not read from the sheet.
    const QRegularExpression rule(QStringLiteral("QMenu::item\\s*\\{[^}]*font-size:\\s*(\\d+)px"));
    const QRegularExpressionMatch match = rule.match(styleSheet);
    QFont font(QStringLiteral("Helvetica"));
    font.setBold(true);
    font.setPixelSize(match.hasMatch() ? match.captured(1).toInt() : 12);
    return font;
}

}

class TstLayoutLeftovers : public QObject
{
    Q_OBJECT

    static bool clickOwnGame(BX_TestLayout::Walk &walk, int gameId, int teamId)
    {
        // The tree is expanded so the wanted row has a visible rectangle whose centre can be
        // clicked.
        BX_UI_ExplorerTreeWidget *tree = walk.window()->getExplorer()->tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            auto *parent = static_cast<BX_UI_ExplorerItem *>(item->parent());
            // A row matches only if it is the game and its parent row belongs to the given team,
            // since the same game can sit under another row too.
            if (item->entity && item->entity->entityType == eEntitySpiel && item->entity->id == gameId && parent
                && parent->entity && parent->entity->id == teamId) {
                tree->scrollToItem(item);
                // The click is the tree's mouseClicked signal emitted at the row's centre, not a
                // mouse event.
                emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
                walk.settle();
                return true;
            }
        }
        // Returns false when no row under that team shows the game.
        return false;
    }

private slots:
    // Runs after every test function and data row, so a hook left by one test does not answer in
    // the next.
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // every entry of the squad export's menu has the room its bold text needs
    void squadExportMenuShowsWholeEntries_data() { BX_TestLayout::addScreensAndLanguages(); }
    void squadExportMenuShowsWholeEntries()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewTeams);
        QVERIFY(walk.clickExplorer(eEntityTeam, walk.journey.fixture().teamHerren));
        QStringList cut;
        int entries = 0;
        // The hook takes the place of showing the menu. It measures each entry and returns no
        // action, so nothing is triggered.
        BX_Util_Dialogs::setMenuHook([&](QMenu *menu, const QPoint &) -> QAction * {
            // The menu is polished first so the style sheet applies before actionGeometry is read.
            menu->ensurePolished();
            const QFont font = menuItemFont(qApp->styleSheet());
            const QFontMetrics metrics(font);
            const int icon = menu->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, menu);
            for (QAction *action : menu->actions()) {
                ++entries;
                // An entry needs its text's advance in the bold item font plus the small icon
                // size. Text of 150 px with a 16 px icon needs 166 px, so an entry 160 px wide is
                // reported as "…: 160 < 166".
                const int needed = metrics.horizontalAdvance(action->text()) + icon;
                if (menu->actionGeometry(action).width() < needed)
                    cut << QStringLiteral("%1: %2 < %3").arg(action->text()).arg(menu->actionGeometry(action).width()).arg(needed);
            }
            return nullptr;
        });
        auto *exportButton = walk.window()->view(eViewTeams)->findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"));
        QVERIFY(exportButton && exportButton->isVisible() && exportButton->isEnabled());
        QTest::mouseClick(exportButton, Qt::LeftButton);
        // Exactly three entries are expected, and zero would also mean the click never reached the
        // hook.
        QCOMPARE(entries, 3);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String("; "))));
    }

    // a drop-down narrower than its entry shortens it with "…" and names it
    // whole as its tooltip; one wide enough shows the entry as it is
    void narrowDropDownElidesWithTooltip_data()
    {
        BX_TestFaces::addColumn();
        for (int face : BX_TestFaces::all())
            QTest::newRow(qPrintable(BX_TestFaces::name(face))) << face;
    }
    void narrowDropDownElidesWithTooltip()
    {
        BX_TEST_FACE_ROW();
        QComboBox box;
        box.setStyleSheet(BX_Util_StyleSheet::comboBox(13));
        const QString name = QStringLiteral("(5) Felix Wagner-Oberndorfer");
        box.addItems({QStringLiteral("-"), name, QStringLiteral("Positionsangriff")});
        // The elide helper is installed after the items are added and before the width is fixed.
        BX_UI_ComboBoxElide::install(&box);
        box.setCurrentIndex(1);
        // At 90 px the name does not fit, so the shown text must differ from it and end with
        // U+2026.
        box.setFixedWidth(90);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QString shown = BX_UI_ComboBoxElide::shownText(&box);
        QVERIFY2(shown != name && shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // The tooltip is compared only after grab() has rendered the box.
        box.grab();
        QCOMPARE(box.toolTip(), name);

        box.setFixedWidth(600);
        // Events are processed so the width of 600 px takes effect before the text is read again.
        // The name must then be shown whole, with an empty tooltip.
        QCoreApplication::processEvents();
        QCOMPARE(BX_UI_ComboBoxElide::shownText(&box), name);
        box.grab();
        QVERIFY(box.toolTip().isEmpty());
    }

    // fourteen players on a laptop's screen: both lists of the evaluation
    // hold more rows than they show, and their bars say so without a touch
    void evaluationListsShowTheyScroll_data()
    {
        QTest::addColumn<int>("language");
        BX_TestFaces::addColumn();
        for (int face : BX_TestFaces::all()) {
            // Only German (0) and Hungarian (2) are walked, at the laptop size of 1366×768 set
            // below.
            QTest::newRow(qPrintable("de" + BX_TestFaces::suffix(face))) << 0 << face;
            QTest::newRow(qPrintable("hu" + BX_TestFaces::suffix(face))) << 2 << face;
        }
    }
    void evaluationListsShowTheyScroll()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, language);
        BX_TestLayout::Walk walk(QSize(1366, 768), language);
        QVERIFY(walk.start());
        const BX_Test::ClubFixture &ids = walk.journey.fixture();
        auto *game = static_cast<BX_DB_EntitySpiel *>(walk.entity(eEntitySpiel, ids.firstGame));
        BX_DB_Entity *team = walk.entity(eEntityTeam, ids.teamHerren);
        QVERIFY(game && team);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(clickOwnGame(walk, ids.firstGame, ids.teamHerren));
        const int own = BX_DB_EntitySpiel::ownSide(game, team);
        // Players of the database are added to the own side until it holds fourteen, and the
        // comparison fails if too few exist.
        for (BX_DB_Entity *person : walk.db()->getTableModel(eEntitySpieler)->getAllEntities()) {
            if (game->nSpieler(own) >= 14)
                break;
            game->insertSpielSpieler(person->id, own);
        }
        QCOMPARE(game->nSpieler(own), 14);
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.check(QStringLiteral("evaluation of fourteen"));

        auto *stats = walk.window()->findChild<BX_UI_ViewWidget_SpielBodyAuswertungen *>();
        QVERIFY(stats && stats->isVisible());
        auto *area = qobject_cast<QScrollArea *>(stats->parentWidget() ? stats->parentWidget()->parentWidget() : nullptr);
        QVERIFY(area);
        auto *table = walk.window()->findChild<BX_DB_FreezeTableView *>(QStringLiteral("tableViewAuswertung"));
        QVERIFY(table && table->isVisible());
        int scrolling = 0;
        // Both the page's scroll area and the evaluation table are checked. One with nothing to
        // scroll is skipped, one with a range must show its bar, and at least one must scroll.
        for (QAbstractScrollArea *list : {static_cast<QAbstractScrollArea *>(area), static_cast<QAbstractScrollArea *>(table)}) {
            const QScrollBar *bar = list->verticalScrollBar();
            if (bar->maximum() <= bar->minimum())
                continue;
            ++scrolling;
            QVERIFY2(bar->isVisible(), qPrintable(list->objectName()));
        }
        QVERIFY(scrolling >= 1);
    }

    // the placeholder's words are the program's text in each language
    void photoPlaceholderSpeaksTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        BX_TestFaces::addColumn();
        for (int face : BX_TestFaces::all()) {
            QTest::newRow(qPrintable("de" + BX_TestFaces::suffix(face))) << int(eLanguageDE) << QStringLiteral("Foto hierher ziehen") << face;
            QTest::newRow(qPrintable("en" + BX_TestFaces::suffix(face))) << int(eLanguageEN) << QStringLiteral("Drop a photo here") << face;
            QTest::newRow(qPrintable("hu" + BX_TestFaces::suffix(face))) << int(eLanguageHU) << QStringLiteral("Húzza ide a fényképet") << face;
        }
    }
    void photoPlaceholderSpeaksTheLanguage()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, language);
        QFETCH(QString, caption);
        // A database of its own in a temporary path, not the walk's, with its language set before
        // the caption is read.
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(BX_Test::tempDatabasePath(), true));
        db.getTranslator()->setLanguage(eLanguageType(language));
        QCOMPARE(BX_UI_ViewWidget_TeamBodyImageFrame::placeholderCaption(), caption);
        BX_UI_ViewWidget_TeamBodyImageFrame frame(&db, nullptr);
        // The frame is given no entity, and its shown file and shown pixmap are then compared.
        frame.setCurrentEntity(nullptr);
        // the caption is drawn below the figure: white pixels where the
        // picture alone has none
        const QImage plain(frame.shownFile());
        const QImage shown = frame.shownPixmap().toImage();
        QCOMPARE(shown.size(), plain.size());
        auto whites = [](const QImage &image) {
            int count = 0;
            // Only the bottom quarter is searched, 16 px in from the sides and the bottom: for
            // 200×200 px, rows 150 to 183 and columns 16 to 183.
            for (int y = image.height() * 3 / 4; y < image.height() - 16; ++y)
                for (int x = 16; x < image.width() - 16; ++x)
                    count += QColor(image.pixel(x, y)).lightness() > 230;
            return count;
        };
        // The plain picture must have none there, so white in the shown pixmap comes from what is
        // drawn on it, and more than 50 such pixels are required.
        QCOMPARE(whites(plain), 0);
        QVERIFY(whites(shown) > 50);
    }
};

BX_TEST_CLASS_FACES(TstLayoutLeftovers)

#include "tst_layout_leftovers.moc"
