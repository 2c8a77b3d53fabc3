#pragma once
// The layout walk: the real main window on the fixture club, at a laptop's
// 1366x768 and a 1920x1080 screen, in German, English and Hungarian. Each
// state a coach sees is checked, with each face "Helvetica" may resolve to, against the sizing service's legibility rule
// and every breach is named (where, widget, text, room, needed width, font).
//
//   void teamPages_data() { BX_TestLayout::addScreensAndLanguages(); }
//   void teamPages()
//   {
//       BX_TEST_FACE_ROW();
//       QFETCH(QSize, screen);
//       QFETCH(int, language);
//       BX_TestLayout::Walk walk(screen, language);
//       QVERIFY(walk.start());
//       walk.check("squad");
//       QVERIFY2(walk.clean(), walk.report());
//   }
#include "BX_DB_Entity.h"
#include "BX_DB_Translator.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestFaces.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Sizing.h"

#include <QAbstractAnimation>
#include <limits>
#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QSettings>
#include <QSize>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace BX_TestLayout {

// The part of a widget its ancestors leave shown, up to its window, in the
// widget's own coordinates (the whole rectangle when nothing is cut).
inline QRect shownPart(const QWidget *widget)
{
    QRect shown = widget->rect();
    for (const QWidget *w = widget; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QPoint offset = widget->mapTo(w->parentWidget(), QPoint(0, 0));
        shown &= w->parentWidget()->rect().translated(-offset);
    }
    return shown;
}

inline QString paintedText(QWidget *w)
{
    return BX_Util_Sizing::paintedText(w);
}

// the title as painted shortened with "…" (at least one letter before it),
// or empty when it is not
inline QString paintedElided(const QString &painted, const QString &title)
{
    const QChar ellipsis(0x2026);
    for (qsizetype k = title.size() - 1; k > 0; --k) {
        for (const QString &part : {title.left(k), title.left(k).trimmed()})
            if (!part.isEmpty() && painted.contains(part + ellipsis))
                return part + ellipsis;
    }
    return QString();
}

// The live recording's action panel as a coach taps it during a game: every
// button shown lies whole inside the panel's room without any scrolling, and
// a button that shows its icon shows it at a size that can be made out. The
// attack header above the buttons shows its line whole.
inline QStringList recordingPanelFaults(QWidget *window)
{
    QStringList faults;
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("scrollAreaAngriff"));
    if (!area || !area->isVisible())
        return {QStringLiteral("the action panel is not shown")};
    if (area->verticalScrollBar()->maximum() > 0)
        faults << QStringLiteral("the panel scrolls by %1 px").arg(area->verticalScrollBar()->maximum());
    QWidget *viewport = area->viewport();
    for (QAbstractButton *button : area->widget()->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        // the button's rectangle in the viewport, against what the viewport
        // and each of its ancestors (the panel, the recording area) leave of it
        const QRect inViewport(button->mapTo(viewport, QPoint(0, 0)), button->size());
        QRect shown = inViewport & viewport->rect();
        for (QWidget *w = viewport; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
            const QRect parentRect = w->parentWidget()->rect();
            const QPoint offset = viewport->mapTo(w->parentWidget(), QPoint(0, 0));
            shown &= parentRect.translated(-offset);
        }
        if (shown != inViewport)
            faults << QStringLiteral("%1 \"%2\" shows %3x%4 of %5x%6 px")
                          .arg(button->objectName(), button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')))
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(inViewport.width())
                          .arg(inViewport.height());
        if (auto *tool = qobject_cast<QToolButton *>(button)) {
            const int icon = std::min(tool->iconSize().width(), tool->iconSize().height());
            if (!tool->icon().isNull() && icon > 0 && icon < BX_Util_Sizing::minimumIconPx)
                faults << QStringLiteral("%1: icon of %2 px").arg(tool->objectName()).arg(icon);
        }
    }
    // the attack and score line: its text in the label's room, the label
    // whole inside the panel
    if (auto *header = window->findChild<QLabel *>(QStringLiteral("labelSpielstand")); header && header->isVisible()) {
        const int needed = header->fontMetrics().horizontalAdvance(header->text());
        const QRect room = header->contentsRect();
        const QRect shown = shownPart(header);
        if (needed > room.width() || shown != header->rect())
            faults << QStringLiteral("labelSpielstand \"%1\" needs %2 px, has %3, shows %4 of %5 px")
                          .arg(header->text())
                          .arg(needed)
                          .arg(room.width())
                          .arg(shown.width())
                          .arg(header->width());
    }
    return faults;
}

// The recording page's two player tables as the coach reads them to pick a
// player during a game, from what each name cell paints: every player's
// name shows at least its first eight characters (or the whole name), and
// no two players of a side show the same text. A table scrolled up or down
// is scrolled to each row for the reading and back again.
inline QStringList recordingNameFaults(QWidget *window)
{
    QStringList faults;
    const QChar ellipsis(0x2026);
    constexpr int leastShown = 8;
    int tables = 0;
    using M = BX_DB_ViewModelSpieleAufzeichnung;
    for (auto *side : window->findChildren<BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *>()) {
        if (!side->isVisible())
            continue;
        QTableView *table = side->tableView();
        const M *model = side->currentModel();
        const QAbstractItemModel *rows = table->model();
        if (!model || !rows)
            continue;
        ++tables;
        const QString name = side->labelName().isEmpty() ? side->objectName() : side->labelName();
        const int scrolled = table->verticalScrollBar()->value();
        const int sideways = table->horizontalScrollBar()->value();
        QHash<QString, QString> shownFor; // painted text -> whole name
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, M::eName);
            if (table->isRowHidden(row) || !model->playerOf(index))
                continue; // the add row names no player
            const QString whole = index.data(Qt::DisplayRole).toString();
            table->scrollTo(index);
            QCoreApplication::processEvents();
            const QString painted = BX_Util_Sizing::paintedText(table->viewport(), table->visualRect(index));
            const QString start = painted.endsWith(ellipsis) ? painted.chopped(1) : QString();
            if (painted != whole && !(whole.startsWith(start) && start.size() >= leastShown))
                faults << QStringLiteral("table \"%1\": \"%2\" shows \"%3\" in %4 px")
                              .arg(name, whole, painted)
                              .arg(table->columnWidth(M::eName));
            if (shownFor.contains(painted) && shownFor.value(painted) != whole)
                faults << QStringLiteral("table \"%1\": \"%2\" and \"%3\" both show \"%4\"")
                              .arg(name, shownFor.value(painted), whole, painted);
            shownFor.insert(painted, whole);
        }
        table->verticalScrollBar()->setValue(scrolled);
        table->horizontalScrollBar()->setValue(sideways);
    }
    if (tables < 2)
        faults << QStringLiteral("%1 player tables shown").arg(tables);
    return faults;
}

// The laptop's 1366x768 screen as a first start finds it: the desktop less
// its top bar, the maximised window's client area in it less a title bar.
inline const QSize laptopScreen(1366, 768);
inline const QRect laptopDesktop(0, 32, 1366, 736);
inline const QSize laptopMaximised(1366, 736 - 37);

// The rows of a walk: each screen, language and face. With
// laptopMaximised the laptop's rows have the window maximised on its
// desktop (a column "maximised" says so: see Walk::maximiseOnLaptop).
inline void addScreensAndLanguages(bool laptopMaximised = false)
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("language");
    if (laptopMaximised)
        QTest::addColumn<bool>("maximised");
    BX_TestFaces::addColumn();
    const char *names[] = {"de", "en", "hu"};
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
        for (int language = 0; language < 3; ++language)
            for (int face : BX_TestFaces::all()) {
                const bool maximised = laptopMaximised && screen == laptopScreen;
                const QString name = QStringLiteral("%1x%2%3 %4")
                                         .arg(screen.width())
                                         .arg(screen.height())
                                         .arg(QLatin1String(maximised ? " maximised" : ""))
                                         .arg(QLatin1String(names[language]))
                    + BX_TestFaces::suffix(face);
                QTestData &row = QTest::newRow(qPrintable(name)) << screen << language;
                if (laptopMaximised)
                    row << maximised;
                row << face;
            }
}

inline QString languageName(int language)
{
    return QLatin1String(language == 0 ? "de" : language == 1 ? "en" : "hu");
}

class Walk
{
public:
    Walk(QSize screen, int language)
        : screen(screen)
        , language(language)
    {
    }
    ~Walk() { BX_Util_Sizing::clearScreenOverride(); }

    // the program on the fixture at the row's screen size and language,
    // its window filling the screen
    bool start()
    {
        BX_Test::clearSettings();
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        BX_Util_Sizing::setScreenOverride(available.isValid() ? available : QRect(QPoint(0, 0), screen), 96);
        const QSize size = windowSize.isValid() ? windowSize : screen;
        if (!journey.start(size.width(), size.height()))
            return false;
        settle();
        return true;
    }

    // the window maximised on the laptop's desktop, below its top bar and
    // under its own title bar (before start())
    void maximiseOnLaptop()
    {
        available = laptopDesktop;
        windowSize = laptopMaximised;
    }

    // the language switched from the program's menu while the window is
    // open, as the coach switches it. The window translates itself a moment
    // after the click; here it does so at once, so no test waits for a timer.
    bool switchLanguage(int next)
    {
        journey.clickHeader(-1);
        settle();
        if (!journey.click(QStringLiteral("pushButtonLanguage")))
            return false;
        settle();
        const char *flags[3] = {"pushButtonLanguageDE", "pushButtonLanguageEN", "pushButtonLanguageHU"};
        if (!journey.click(QLatin1String(flags[next])))
            return false;
        QTimer &pending = db()->getTranslator()->timer;
        if (pending.isActive()) {
            pending.stop();
            window()->on_languageChanged();
        }
        settle();
        if (int(db()->getTranslator()->getLanguageType()) != next)
            return false;
        language = next;
        return true;
    }

    // the window given another size, as a coach drags or maximises it
    void resizeWindow(QSize size)
    {
        window()->resize(size);
        settle();
    }

    // the rule, the action panel's wholeness and the players' names told
    // apart on the recording page
    void checkRecording(const QString &where)
    {
        check(where);
        for (const QString &fault : recordingPanelFaults(window()))
            findings << where + QStringLiteral(": ") + fault;
        checkNames(where);
    }

    // the players' names in the recording page's tables, recording or not
    void checkNames(const QString &where)
    {
        settle();
        keepShot(where + QStringLiteral(" names"), window());
        for (const QString &fault : recordingNameFaults(window()))
            findings << where + QStringLiteral(": ") + fault;
    }

    QSize screen;
    // a desktop's room for windows and the window's size in it, when they
    // are not the whole screen
    QRect available;
    QSize windowSize;
    int language = 0;
    BX_Test::Journey journey;

    BX_UI_Application *window() const { return journey.window(); }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db()->getTableModel(kind)->getEntity(id); }

    // events handled and every running animation taken to its end, so that
    // the check sees the places the widgets come to rest at
    void settle()
    {
        // until a round starts no animation: one started by the last events
        // would otherwise move on by the time the machine took, in the check
        for (int round = 0; round < 12; ++round) {
            QCoreApplication::processEvents();
            bool running = false;
            if (window())
                for (QAbstractAnimation *animation : window()->findChildren<QAbstractAnimation *>())
                    if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() > 0) {
                        animation->setCurrentTime(animation->totalDuration());
                        running = true;
                    }
            if (!running && round >= 2)
                break;
        }
        QCoreApplication::processEvents();
    }

    // clicks the explorer's row of that entity (the first of its kind when id is 0)
    bool clickExplorer(eEntityType kind, int id = 0)
    {
        BX_UI_ExplorerTreeWidget *tree = window()->getExplorer()->tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (item->entity && item->entity->entityType == kind && (id == 0 || item->entity->id == id)) {
                tree->scrollToItem(item);
                emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
                settle();
                return true;
            }
        }
        return false;
    }

    // BX_LAYOUT_SHOTS=<folder> keeps a picture of every state checked
    void keepShot(const QString &where, QWidget *top) const
    {
        const QString shots = qEnvironmentVariable("BX_LAYOUT_SHOTS");
        if (!shots.isEmpty())
            top->grab().save(QStringLiteral("%1/%2x%3-%4-%5.png")
                                 .arg(shots)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .arg(languageName(language))
                                 .arg(QString(where).replace(QLatin1Char(' '), QLatin1Char('-'))));
    }

    // the rule checked on a shown window (the main window when none)
    void check(const QString &where, QWidget *root = nullptr)
    {
        settle();
        QWidget *top = root ? root : window();
        keepShot(where, top);
        for (const BX_Util_Sizing::Finding &f : BX_Util_Sizing::legibilityFindings(top))
            findings << where + QStringLiteral(": ") + f.toString();
    }

    // every finding on a line of its own (a failure message is cut short)
    bool clean() const
    {
        for (const QString &f : findings)
            qInfo().noquote() << "LAYOUT" << f;
        return findings.isEmpty();
    }
    QByteArray report() const
    {
        return (QStringLiteral("%1 finding(s) at %2x%3, language %4:\n")
                    .arg(findings.size())
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(language)
                + findings.mid(0, 5).join(QLatin1Char('\n')))
            .toUtf8();
    }

    QStringList findings;

    // The goal is no finding at all. Where a window still breaks the rule
    // at a size, the count found when this walk was written is the most
    // allowed there (the German rows as many as the other languages: their
    // renderings are about as long), so no new breach slips in.
    void verifyAtMost(const QHash<QString, int> &known)
    {
        const QString row = BX_TestFaces::tagWithoutFace(QString::fromLatin1(QTest::currentDataTag()));
        clean(); // logs every finding
        QVERIFY2(findings.size() <= known.value(row, 0), report().constData());
    }

};

// --- the recording page's attack strip, the floating court and the wide tables

// The rectangle of w in ancestor's coordinates, less what the widgets
// between them cut off; a scroll area's viewport cuts only in a direction
// its content cannot be scrolled in.
inline QRect shownPart(const QWidget *w, const QWidget *ancestor)
{
    QRect r(w->mapTo(ancestor, QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p && p != ancestor; p = p->parentWidget()) {
        const auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p) {
            QRect clip(p->mapTo(ancestor, QPoint(0, 0)), p->size());
            if (area->horizontalScrollBar()->isVisible()) {
                clip.setLeft(-1000000);
                clip.setRight(1000000);
            }
            if (area->verticalScrollBar()->isVisible()) {
                clip.setTop(-1000000);
                clip.setBottom(1000000);
            }
            r &= clip;
        } else {
            r &= QRect(p->mapTo(ancestor, QPoint(0, 0)), p->size());
        }
    }
    return r;
}

// The attack strip of the recording page shows each attack of both sides
// with all of its lines (result, finisher, assist): every line of every
// tile whole inside the strip, up and down; sideways the strip scrolls.
inline QStringList attackStripFaults(QWidget *window)
{
    QStringList faults;
    QWidget *page = nullptr;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->inherits("BX_UI_ViewWidget_SpielBodyAufzeichnung") && w->isVisible())
            page = w;
    if (!page)
        return {QStringLiteral("the recording page is not shown")};
    int tiles = 0;
    for (QWidget *tile : page->findChildren<QWidget *>()) {
        if (!tile->inherits("BX_UI_ViewWidget_SpielBodyAction") || !tile->isVisible())
            continue;
        ++tiles;
        for (const char *name : {"labelActionString", "labelNameString", "labelAssistString"}) {
            auto *line = tile->findChild<QLabel *>(QLatin1String(name));
            if (!line || !line->isVisible()) {
                faults << QStringLiteral("a tile lacks its line %1").arg(QLatin1String(name));
                continue;
            }
            // up and down only: the strip is dragged sideways to its later attacks
            const int top = line->mapTo(window, QPoint(0, 0)).y();
            int shownTop = top;
            int shownBottom = top + line->height() - 1;
            for (const QWidget *p = line->parentWidget(); p && p != window; p = p->parentWidget()) {
                const int pTop = p->mapTo(window, QPoint(0, 0)).y();
                shownTop = std::max(shownTop, pTop);
                shownBottom = std::min(shownBottom, pTop + p->height() - 1);
            }
            const QRect whole(0, top, 1, line->height());
            const QRect shown(0, shownTop, 1, shownBottom - shownTop + 1);
            if (shown.top() != whole.top() || shown.bottom() != whole.bottom())
                faults << QStringLiteral("line \"%1\" of the tile at %2,%3 shows %4 of %5 px in height")
                              .arg(line->text())
                              .arg(tile->x())
                              .arg(tile->y())
                              .arg(std::max(0, shown.height()))
                              .arg(whole.height());
        }
    }
    if (tiles < 2)
        faults << QStringLiteral("the strip shows %1 tiles").arg(tiles);
    return faults;
}

// Every shown floating court lies inside its page and over none of the
// page's buttons.
inline QStringList courtFaults(QWidget *window)
{
    QStringList faults;
    for (QWidget *court : window->findChildren<QWidget *>()) {
        if (!court->inherits("BX_UI_ViewWidget_SpielBodySpielfeld") || !court->isVisible())
            continue;
        QWidget *page = court->parentWidget();
        if (!page->rect().contains(court->geometry()))
            faults << QStringLiteral("%1 at %2,%3 %4x%5 reaches out of its page of %6x%7")
                          .arg(court->objectName())
                          .arg(court->x()).arg(court->y()).arg(court->width()).arg(court->height())
                          .arg(page->width()).arg(page->height());
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || court->isAncestorOf(button))
                continue;
            const QRect shown = shownPart(button, page);
            if (shown.intersects(court->geometry()))
                faults << QStringLiteral("%1 covers %2 \"%3\"")
                              .arg(court->objectName(), button->objectName(),
                                   button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
    }
    return faults;
}

// Every shown table's cells can be reached: its columns fit its room, or
// the bar that scrolls sideways to them is shown; the table itself is not
// cut off by what lies around it.
inline QStringList tableFaults(QWidget *window)
{
    QStringList faults;
    int tables = 0;
    for (QTableView *table : window->findChildren<QTableView *>()) {
        // the frozen first column laid over a wide table is part of that table
        if (!table->isVisible() || qobject_cast<QTableView *>(table->parentWidget()) || !table->model())
            continue;
        ++tables;
        const QString name = table->objectName().isEmpty() ? QString::fromLatin1(table->metaObject()->className())
                                                           : table->objectName();
        const QRect shown = shownPart(table, window);
        if (shown.width() < table->width())
            faults << QStringLiteral("%1 shows %2 of its %3 px in width").arg(name).arg(shown.width()).arg(table->width());
        const int columns = table->horizontalHeader()->length();
        const int room = table->viewport()->width();
        if (columns <= room)
            continue;
        QScrollBar *bar = table->horizontalScrollBar();
        if (!bar->isVisible() || bar->maximum() < columns - room)
            faults << QStringLiteral("%1: columns of %2 px in %3 px, %4")
                          .arg(name)
                          .arg(columns)
                          .arg(room)
                          .arg(bar->isVisible() ? QStringLiteral("the bar reaches %1 px").arg(bar->maximum())
                                                : QStringLiteral("no bar to reach the rest"));
    }
    if (tables == 0)
        faults << QStringLiteral("no table shown");
    return faults;
}

// The window as a laptop's desktop leaves it maximised (below a top bar and
// under a title bar), for a walk at 1366x768; a 1920x1080 screen's walk
// keeps the whole screen.
inline void maximiseOnALaptop(Walk &walk)
{
    if (walk.screen != QSize(1366, 768))
        return;
    walk.available = QRect(0, 32, 1366, 736);
    walk.windowSize = QSize(1366, 736 - 37);
}

// the faults named where they were found, into the walk's findings
inline void note(Walk &walk, const QString &where, const QStringList &faults)
{
    for (const QString &fault : faults)
        walk.findings << where + QStringLiteral(": ") + fault;
}

}
