// Lists, tables and popups that must show their whole content, walked in
// the real window at both screen sizes, in the three languages and with each
// face: the magnifier of the appointment, game and set-play lists beside
// (never over) the first column's text, the explorer's names inside the
// panel (cut with "…" and whole as the tooltip), the export and print menus
// beside their buttons, the name-list editor, an appointments table without
// rows and the exchange import preview in the program's dark look.
#include "BX_TestLayout.h"

#include "../exchange/BX_TestExchangeFixture.h"
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ExplorerItemDelegate.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractButton>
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
