// Lists, tables and popups that must show their whole content, walked in
// the real window at both screen sizes, in the three languages and with each
// face: the magnifier of the appointment, game and set-play lists beside
// (never over) the first column's text, the explorer's names inside the
// panel (cut with "…" and whole as the tooltip), the export and print menus
// beside their buttons, the name-list editor, an appointments table without
// rows and the exchange import preview in the program's dark look; the
// clip panel's lists (a collection's two side by side, the clip list alone)
// within their width, long titles and remarks ending in "…" with the whole
// text as tooltip, also after a resize and a live language switch.
#include "BX_TestLayout.h"

#include "../exchange/BX_TestExchangeFixture.h"
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_DelegateVideoClips.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_TestCollection.h"
#include "BX_DB_Translator.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_WidgetClips.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ExplorerItemDelegate.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>

namespace {

// the list a view shows for a team: its visible table with rows
QTableView *shownList(QWidget *view)
{
    for (QTableView *table : view->findChildren<QTableView *>())
        if (table->isVisible() && table->model() && table->model()->rowCount() > 0 && table->model()->columnCount() > 1)
            return table;
    return nullptr;
}

// the row's first shown cell right of the magnifier column
QModelIndex firstTextCell(const QTableView *table, int row)
{
    const QHeaderView *header = table->horizontalHeader();
    for (int visual = 1; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            return table->model()->index(row, logical);
    }
    return QModelIndex();
}

}

class TstLayoutLists : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known() { return {}; }

    // The magnifier is painted by the list's delegate, out of the walk's
    // sight: its square lies inside the first column, whole, and the text
    // of the next column starts right of it.
    static void magnifierBesideText(BX_TestLayout::Walk &walk, const QString &where, QWidget *view)
    {
        QTableView *table = shownList(view);
        if (!table) {
            walk.findings << where + QStringLiteral(": no list shown");
            return;
        }
        const QHeaderView *header = table->horizontalHeader();
        const int lupeColumn = header->logicalIndex(0);
        const int least = table->fontMetrics().height();
        int rows = 0;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (table->isRowHidden(row))
                continue;
            const QRect cell = table->visualRect(table->model()->index(row, lupeColumn));
            const QModelIndex next = firstTextCell(table, row);
            if (cell.isEmpty() || !next.isValid())
                continue;
            ++rows;
            const QRect icon = BX_DB_DelegateEditors::lupeRect(cell);
            const QRect text = table->visualRect(next);
            if (icon.width() < least || icon.right() >= text.left() || !cell.contains(icon))
                walk.findings << QStringLiteral("%1: magnifier %2..%3 (%4 px) over the text starting at %5 (\"%6\")")
                                     .arg(where)
                                     .arg(icon.left())
                                     .arg(icon.right())
                                     .arg(icon.width())
                                     .arg(text.left())
                                     .arg(next.data().toString());
        }
        if (rows == 0)
            walk.findings << where + QStringLiteral(": the list shows no row");
    }

    // The explorer's names stay inside the panel: nothing scrolls sideways,
    // and a name cut short with "…" gives its whole text as the tooltip.
    static int explorerNamesInside(BX_TestLayout::Walk &walk, const QString &where)
    {
        int elided = 0;
        BX_UI_ExplorerTreeWidget *tree = walk.window()->getExplorer()->tree();
        tree->expandAll();
        walk.settle();
        if (tree->horizontalScrollBar()->maximum() > 0)
            walk.findings << QStringLiteral("%1: the explorer scrolls sideways by %2 px")
                                 .arg(where)
                                 .arg(tree->horizontalScrollBar()->maximum());
        if (!qobject_cast<BX_UI_ExplorerItemDelegate *>(tree->itemDelegate()))
            walk.findings << where + QStringLiteral(": the explorer lost its delegate");
        const int width = tree->viewport()->width();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *item = *it;
            const QRect rect = tree->visualItemRect(item);
            if (rect.isEmpty())
                continue;
            if (rect.right() >= width)
                walk.findings << QStringLiteral("%1: \"%2\" reaches %3 px in a panel of %4 px")
                                     .arg(where, item->text(0))
                                     .arg(rect.right() + 1)
                                     .arg(width);
            if (rect.bottom() < 0 || rect.top() >= tree->viewport()->height())
                continue;
            // what the item says when the mouse rests on it
            QToolTip::hideText();
            QHelpEvent help(QEvent::ToolTip, rect.center(), tree->viewport()->mapToGlobal(rect.center()));
            QCoreApplication::sendEvent(tree->viewport(), &help);
            const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
            const QFontMetrics metrics(tree->font());
            const bool cut = rect.left() + metrics.horizontalAdvance(item->text(0)) > width;
            if (cut) {
                ++elided;
                if (tip != item->text(0))
                    walk.findings << QStringLiteral("%1: \"%2\" is cut without its tooltip (\"%3\")")
                                         .arg(where, item->text(0), tip);
            }
        }
        return elided;
        QToolTip::hideText();
    }

    // A table without rows keeps its titles apart: each titled column is
    // wider than its title by a margin and holds a date.
    static void titlesApart(BX_TestLayout::Walk &walk, const QString &where, QWidget *view)
    {
        QTableView *table = nullptr;
        for (QTableView *candidate : view->findChildren<QTableView *>())
            if (candidate->isVisible() && candidate->model() && candidate->model()->columnCount() > 1)
                table = candidate;
        if (!table) {
            walk.findings << where + QStringLiteral(": no table shown");
            return;
        }
        const QHeaderView *header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int date = metrics.horizontalAdvance(QStringLiteral("00.00.0000"));
        for (int column = 0; column < header->count(); ++column) {
            const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
            if (header->isSectionHidden(column) || title.trimmed().isEmpty())
                continue;
            const int needed = std::max(metrics.horizontalAdvance(title) + metrics.averageCharWidth(), date);
            if (header->sectionSize(column) < needed)
                walk.findings << QStringLiteral("%1: \"%2\" in a column of %3 px (at least %4 px)")
                                     .arg(where, title)
                                     .arg(header->sectionSize(column))
                                     .arg(needed);
        }
    }

    // The menu a button opens lies inside the screen and off the button.
    static void menuBesideButton(BX_TestLayout::Walk &walk, const QString &where, int mode, const char *button)
    {
        auto *push = walk.window()->view(mode)->findChild<QPushButton *>(QLatin1String(button));
        if (!push || !push->isVisible()) {
            walk.findings << QStringLiteral("%1: no button %2").arg(where, QLatin1String(button));
            return;
        }
        int opened = 0;
        BX_Util_Dialogs::setMenuHook([&](QMenu *menu, const QPoint &position) -> QAction * {
            ++opened;
            const QRect shown(position, menu->sizeHint());
            const QRect label(push->mapToGlobal(QPoint(0, 0)), push->size());
            const QRect screen(QPoint(0, 0), walk.screen);
            if (shown.intersects(label))
                walk.findings << QStringLiteral("%1: the menu %2,%3 %4x%5 lies over its button %6,%7 %8x%9")
                                     .arg(where)
                                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                     .arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height());
            if (!screen.contains(shown))
                walk.findings << QStringLiteral("%1: the menu %2,%3 %4x%5 leaves the screen")
                                     .arg(where)
                                     .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height());
            return nullptr;
        });
        QTest::mouseClick(push, Qt::LeftButton);
        BX_Util_Dialogs::resetMenuHook();
        if (opened != 1)
            walk.findings << QStringLiteral("%1: %2 opened %3 menus").arg(where, QLatin1String(button)).arg(opened);
    }

    // clips of the fixture's video whose remarks are longer than the clip
    // panel's lists, and a collection of them chosen in the panel's box
    static bool chooseLongCollection(BX_TestLayout::Walk &walk)
    {
        return BX_TestLayout::chooseCollection(walk, 30, QStringLiteral("Gegenstöße"),
                                               {"Tempogegenstoß über die linke Außenbahn nach dem Ballgewinn im Rückraum",
                                                "Kreisanspiel über Rückraum Mitte gegen die offensive Deckung", "Kreuzen"});
    }

    // what the list says when the mouse rests at that point of the widget
    static QString tipAt(QWidget *widget, const QPoint &point)
    {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
        QCoreApplication::sendEvent(widget, &help);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        return tip;
    }

    // The clip panel's shown lists keep to their width: no column reaches
    // past a list's edge, where the viewport would cut its words; a title
    // longer than its column is painted ending in "…" and shows whole as the
    // tooltip; a remark longer than its cell breaks at spaces into the
    // row's lines, ends in "…" and shows whole as the tooltip. Returns how
    // many texts were shortened.
    static int clipListsWithinWidth(BX_TestLayout::Walk &walk, const QString &where)
    {
        walk.settle();
        BX_UI_WidgetClips *panel = walk.window()->getClips();
        int elided = 0;
        int lists = 0;
        for (QTableView *table : {static_cast<QTableView *>(panel->leftTable()), static_cast<QTableView *>(panel->rightTable())}) {
            if (!table || !table->isVisible() || !table->model())
                continue;
            ++lists;
            const QString list = where + QLatin1Char(' ') + table->objectName();
            QHeaderView *header = table->horizontalHeader();
            const int room = table->viewport()->width();
            if (table->horizontalScrollBar()->maximum() > 0)
                walk.findings << QStringLiteral("%1: scrolls sideways by %2 px").arg(list).arg(table->horizontalScrollBar()->maximum());
            const QString painted = BX_TestLayout::paintedText(header);
            for (int column = 0; column < header->count(); ++column) {
                if (header->isSectionHidden(column))
                    continue;
                const int left = header->sectionViewportPosition(column);
                const int right = left + header->sectionSize(column);
                if (right > room + 1)
                    walk.findings << QStringLiteral("%1: column %2 reaches %3 px in a list of %4 px")
                                         .arg(list).arg(column).arg(right).arg(room);
                const QString title = table->model()->headerData(column, Qt::Horizontal).toString();
                if (title.trimmed().isEmpty() || painted.contains(title))
                    continue;
                const QString shown = BX_TestLayout::paintedElided(painted, title);
                if (shown.isEmpty()) {
                    walk.findings << QStringLiteral("%1: the title \"%2\" is cut without \"…\" (painted: \"%3\")")
                                         .arg(list, title, painted);
                    continue;
                }
                ++elided;
                const QString tip = tipAt(header->viewport(), QPoint((left + std::min(right, room)) / 2, header->height() / 2));
                if (tip != title)
                    walk.findings << QStringLiteral("%1: the title \"%2\" shows as \"%3\" with the tooltip \"%4\"")
                                         .arg(list, title, shown, tip);
            }
            const QFontMetrics metrics(table->font());
            for (int row = 0; row < table->model()->rowCount(); ++row)
                for (int column = 1; column < table->model()->columnCount(); ++column) {
                    if (table->isColumnHidden(column) || table->isRowHidden(row))
                        continue;
                    const QModelIndex index = table->model()->index(row, column);
                    const QString text = index.data().toString();
                    const QString flat = BX_DB_DelegateVideoClips::flattenedText(text).simplified();
                    const QRect cell = table->visualRect(index);
                    if (flat.isEmpty() || cell.isEmpty())
                        continue;
                    if (cell.right() >= room + 1)
                        walk.findings << QStringLiteral("%1: \"%2\" in a cell reaching %3 px in a list of %4 px")
                                             .arg(list, flat).arg(cell.right() + 1).arg(room);
                    const QString shown = BX_DB_DelegateVideoClips::cellText(table->font(), text, cell.width());
                    const QStringList lines = shown.split(QLatin1Char('\n'));
                    for (const QString &line : lines)
                        if (metrics.horizontalAdvance(line) > cell.width())
                            walk.findings << QStringLiteral("%1: the line \"%2\" of \"%3\" is wider than its cell")
                                                 .arg(list, line, flat);
                    if (lines.size() * metrics.lineSpacing() > cell.height() + 2)
                        walk.findings << QStringLiteral("%1: \"%2\" takes %3 lines in a row of %4 px")
                                             .arg(list, flat).arg(lines.size()).arg(cell.height());
                    const QString joined = QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
                    if (!joined.endsWith(QChar(0x2026))) {
                        if (joined != flat)
                            walk.findings << QStringLiteral("%1: \"%2\" shows as \"%3\"").arg(list, flat, joined);
                        continue;
                    }
                    ++elided;
                    // every line but the shortened end holds whole words of the remark
                    if (!flat.startsWith(joined.chopped(1).section(QLatin1Char(' '), 0, -2)))
                        walk.findings << QStringLiteral("%1: \"%2\" broken inside a word: \"%3\"").arg(list, flat, joined);
                    if (tipAt(table->viewport(), cell.center()) != text)
                        walk.findings << QStringLiteral("%1: \"%2\" is cut without its tooltip").arg(list, flat);
                }
        }
        if (lists == 0)
            walk.findings << where + QStringLiteral(": no clip list shown");
        return elided;
    }

private slots:
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        QToolTip::hideText();
    }

    void listsExplorerAndMenus_data() { BX_TestLayout::addScreensAndLanguages(); }
    void listsExplorerAndMenus()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        const BX_Test::ClubFixture &ids = walk.journey.fixture();

        const struct
        {
            int mode;
            const char *where;
        } lists[] = {{eViewTermine, "appointment list"}, {eViewSpiele, "game list"}, {eViewPlaybook, "set play list"}};
        for (const auto &list : lists) {
            walk.journey.clickHeader(list.mode);
            QVERIFY(walk.clickExplorer(eEntityTeam, ids.teamHerren));
            walk.check(QLatin1String(list.where));
            magnifierBesideText(walk, QLatin1String(list.where), walk.window()->view(list.mode));
        }
        explorerNamesInside(walk, QStringLiteral("set play explorer"));

        // a team without appointments: the titles of its empty table
        walk.journey.clickHeader(eViewTermine);
        QVERIFY(walk.clickExplorer(eEntityTeam, ids.teamDamen));
        walk.check(QStringLiteral("empty appointment list"));
        titlesApart(walk, QStringLiteral("empty appointment list"), walk.window()->view(eViewTermine));
        explorerNamesInside(walk, QStringLiteral("appointment explorer"));

        // the export and print menus of the squad, a game and a set play
        walk.journey.clickHeader(eViewTeams);
        QVERIFY(walk.clickExplorer(eEntityTeam, ids.teamHerren));
        menuBesideButton(walk, QStringLiteral("squad export"), eViewTeams, "pushButtonPrint2");
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, ids.firstGame));
        menuBesideButton(walk, QStringLiteral("game sheet"), eViewSpiele, "pushButtonPrint1");
        menuBesideButton(walk, QStringLiteral("game evaluation"), eViewSpiele, "pushButtonPrint2");
        // on the laptop the games' names are longer than the panel: cut, with tooltips
        const int cut = explorerNamesInside(walk, QStringLiteral("game explorer"));
        if (screen.width() < 1500 && cut == 0)
            walk.findings << QStringLiteral("game explorer: no name cut on the laptop, the tooltips went untried");
        walk.journey.clickHeader(eViewPlaybook);
        QVERIFY(walk.clickExplorer(eEntityALH, ids.setPlay));
        menuBesideButton(walk, QStringLiteral("set play print"), eViewPlaybook, "pushButtonPrint1");
        walk.verifyAtMost(known());
    }

    void clipListsShortenWithTooltips_data() { BX_TestLayout::addScreensAndLanguages(); }
    void clipListsShortenWithTooltips()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewVideoTool);
        QVERIFY(walk.clickExplorer(eEntityVideo, walk.journey.fixture().video));

        // a collection's two lists side by side
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonSammlungClips")));
        QVERIFY(chooseLongCollection(walk));
        walk.check(QStringLiteral("collection lists"));
        QVERIFY2(clipListsWithinWidth(walk, QStringLiteral("collection lists")) > 0,
                 "no remark shortened: the tooltips went untried");
        // the time column put away: the remarks take the whole width
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonShowTime")));
        walk.check(QStringLiteral("collection lists without times"));
        clipListsWithinWidth(walk, QStringLiteral("collection lists without times"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonShowTime")));

        // a narrower window
        walk.window()->resize(screen.width() * 3 / 4, screen.height());
        walk.settle();
        walk.check(QStringLiteral("narrower collection lists"));
        clipListsWithinWidth(walk, QStringLiteral("narrower collection lists"));
        walk.window()->resize(screen);
        walk.settle();

        // the next language, switched from the menu while the lists are shown
        const int next = (language + 1) % 3;
        walk.journey.clickHeader(-1);
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonLanguage")));
        const char *flags[3] = {"pushButtonLanguageDE", "pushButtonLanguageEN", "pushButtonLanguageHU"};
        QVERIFY(walk.journey.click(QLatin1String(flags[next])));
        QCOMPARE(int(walk.db()->getTranslator()->getLanguageType()), next);
        // what the switch's timer runs, at once
        walk.db()->getTranslator()->timer.stop();
        walk.window()->on_languageChanged();
        walk.check(QStringLiteral("collection lists after the switch"));
        clipListsWithinWidth(walk, QStringLiteral("collection lists after the switch"));

        // the clip list alone
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonExplorerClips")));
        walk.check(QStringLiteral("clip list"));
        clipListsWithinWidth(walk, QStringLiteral("clip list"));
        walk.verifyAtMost(known());
    }

    void nameListEditorAndImportPreview_data() { BX_TestLayout::addScreensAndLanguages(); }
    void nameListEditorAndImportPreview()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());

        // the player names' editor, as the main menu opens it
        int editors = 0;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            if (auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog)) {
                ++editors;
                editor->show();
                walk.check(QStringLiteral("name list editor %1").arg(editors), editor);
                editor->hide();
            }
            return int(QDialog::Rejected);
        });
        walk.window()->on_editSpieler();
        walk.window()->on_editVerein();
        BX_Util_Dialogs::resetDialogHook();
        QCOMPARE(editors, 2);

        // the preview of an exchange file of the whole club, page by page
        BX_DB_XMLStreamReader reader(walk.db());
        reader.readXMLFile(BX_Test::writeTempFile(
            "club.xml", BX_TestExchange::document(*walk.db(), BX_TestExchange::everything())));
        BX_UI_Wizard_ImportDataBase wizard(walk.db(), &reader, walk.window());
        wizard.show();
        const int programPx = BX_Util_Sizing::legiblePx(int(0.015 * std::min(screen.width(), screen.height())));
        QVERIFY(!wizard.pages().isEmpty());
        for (int page = 0; page < wizard.pages().size(); ++page) {
            const QString where = QStringLiteral("import preview page %1").arg(page);
            walk.check(where, &wizard);
            // the dark look: the page's background and the listing
            const QImage shot = wizard.grab().toImage();
            const QColor corner(shot.pixel(shot.width() / 2, shot.height() - 4));
            if (corner.lightness() > 100)
                walk.findings << QStringLiteral("%1: a light background (%2)").arg(where, corner.name());
            // the program's text size, not a small one of its own
            for (QWidget *w : wizard.currentPage()->findChildren<QWidget *>()) {
                if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QTableView *>(w)))
                    continue;
                const int px = QFontInfo(w->font()).pixelSize();
                if (px < programPx)
                    walk.findings << QStringLiteral("%1: %2 in %3 px, the program's text is %4 px")
                                         .arg(where, w->objectName())
                                         .arg(px)
                                         .arg(programPx);
            }
            if (auto *listing = wizard.currentPage()->findChild<QTableView *>(QStringLiteral("listing"))) {
                const QColor base = listing->viewport()->grab().toImage().pixelColor(2, listing->viewport()->height() - 2);
                if (base.lightness() > 120)
                    walk.findings << QStringLiteral("%1: a light listing (%2)").arg(where, base.name());
            }
            // every button says what it does
            for (QAbstractButton *button : wizard.findChildren<QAbstractButton *>())
                if (button->isVisible() && button->text().trimmed().isEmpty() && button->icon().isNull())
                    walk.findings << QStringLiteral("%1: a button without a label").arg(where);
            QAbstractButton *next = wizard.button(QWizard::NextButton);
            if (!next->isVisible())
                break;
            QTest::mouseClick(next, Qt::LeftButton);
            walk.settle();
        }
        walk.verifyAtMost(known());
    }
};

BX_TEST_CLASS_FACES(TstLayoutLists)

#include "tst_layout_lists.moc"
