/*
 * Harness turns on global test state in its constructor (settings cleared, a screen override, the
 * clock set by hand to 100000) and turns it off again in its destructor; make() builds one widget
 * of the chosen kind and records its signals in log, and play() then drives that widget's
 * viewport, moving the clock between events so that timed gestures such as long presses come out
 * the same on every run. Build a Harness before calling make(), and call make() before values() or
 * play().
 */
#pragma once
// The three touch widgets built the same way for the gesture tests: shown,
// 400 x 300 px, with content much larger than the viewport, scrolled into
// the middle, on a 1920 x 1080 screen and a hand-driven clock. Each widget's
// gesture signals are written into one log by name.
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Clock.h"
#include "BX_Util_ClockTimer.h"
#include "BX_Util_Sizing.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace BX_TestGestures {

// Both values fit inside every widget's scroll range: the table is 20 columns of 100 px wide, and
// the area's content is 2000 x 2000 px, against a 400 x 300 viewport.
constexpr int startHorizontal = 200;
constexpr int startVertical = 400;

class Harness
{
public:
    Harness()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        BX_Util_Clock::setManual(100000);
        db = std::make_unique<BX_DataBase>(nullptr);
    }
    ~Harness()
    {
        // The widget goes first because it holds the model and database pointers without owning
        // them; freeing those first would leave it pointing at freed objects.
        widget.reset();
        model.reset();
        db.reset();
        BX_Util_Clock::useSystemClock();
        BX_Util_Sizing::clearScreenOverride();
    }

    // "table", "rawtable", "keeptable", "tree" or "area"
    QAbstractScrollArea *make(const QString &kind)
    {
        // Any kind other than "tree" or "area" gives a table, so an unknown string gives a plain
        // table with both flags false.
        if (kind == QLatin1String("tree"))
            widget.reset(makeTree());
        else if (kind == QLatin1String("area"))
            widget.reset(makeArea());
        else
            widget.reset(makeTable(kind == QLatin1String("rawtable"), kind == QLatin1String("keeptable")));
        // The scroll values are set only after the resize and show, because a scroll bar clamps
        // any value to its current range.
        widget->resize(400, 300);
        widget->show();
        widget->horizontalScrollBar()->setValue(startHorizontal);
        widget->verticalScrollBar()->setValue(startVertical);
        return widget.get();
    }

    // The result is (horizontal, vertical), so a test can compare it with QPoint(startHorizontal,
    // startVertical) to see whether a gesture scrolled.
    QPoint values() const
    {
        return QPoint(widget->horizontalScrollBar()->value(), widget->verticalScrollBar()->value());
    }

    std::unique_ptr<BX_DataBase> db;
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QAbstractScrollArea> widget;
    QStringList log;

private:
    QAbstractScrollArea *makeTable(bool raw, bool keep)
    {
        model = std::make_unique<QStandardItemModel>(200, 20);
        for (int r = 0; r < 200; ++r)
            for (int c = 0; c < 20; ++c)
                model->setItem(r, c, new QStandardItem(QStringLiteral("%1/%2").arg(r).arg(c)));
        // The view only borrows the model; the Harness owns it and frees it after the view.
        auto *t = new BX_UI_ViewWidget_TableView(db.get(), raw, keep);
        t->setModel(model.get());
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        for (int c = 0; c < 20; ++c)
            t->setColumnWidth(c, 100);
        // Only the table reports press, move and release; the tree and the area log fewer names,
        // so the same script gives a shorter log for them.
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mousePressed, [this] { log << QStringLiteral("pressed"); });
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mouseMoved, [this] { log << QStringLiteral("moved"); });
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mouseReleased, [this] { log << QStringLiteral("released"); });
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mouseClicked, [this] { log << QStringLiteral("clicked"); });
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mouseDoubleClicked,
                         [this] { log << QStringLiteral("doubleClicked"); });
        QObject::connect(t, &BX_UI_ViewWidget_TableView::mouseLongPressed,
                         [this] { log << QStringLiteral("longPressed"); });
        return t;
    }

    QAbstractScrollArea *makeTree()
    {
        auto *t = new BX_UI_ExplorerTreeWidget(db.get());
        t->setColumnCount(1);
        for (int i = 0; i < 100; ++i) {
            // The 150 'x's make each top-level row wider than the viewport, which gives the tree
            // content to scroll sideways.
            auto *item = new QTreeWidgetItem(t, {QStringLiteral("Team %1 ").arg(i) + QString(150, QLatin1Char('x'))});
            for (int c = 0; c < 3; ++c)
                new QTreeWidgetItem(item, {QStringLiteral("Spieler %1").arg(c)});
        }
        QObject::connect(t, &BX_UI_ExplorerTreeWidget::mouseClicked, [this] { log << QStringLiteral("clicked"); });
        QObject::connect(t, &BX_UI_ExplorerTreeWidget::mouseDoubleClicked,
                         [this] { log << QStringLiteral("doubleClicked"); });
        QObject::connect(t, &BX_UI_ExplorerTreeWidget::mouseLongPressed,
                         [this] { log << QStringLiteral("longPressed"); });
        return t;
    }

    QAbstractScrollArea *makeArea()
    {
        auto *a = new BX_UI_ViewWidget_ScrollArea(db.get(), nullptr, false);
        a->contentWidget->setFixedSize(2000, 2000);
        QObject::connect(a, &BX_UI_ViewWidget_ScrollArea::increaseClicked,
                         [this] { log << QStringLiteral("increase"); });
        QObject::connect(a, &BX_UI_ViewWidget_ScrollArea::decreaseClicked,
                         [this] { log << QStringLiteral("decrease"); });
        return a;
    }
};

// Plays a gesture on the viewport: a press at `at`, then the steps of
// `script`, separated by blanks: "t300" moves the clock on by 300 ms,
// "m30,-20" moves the held pointer to the press point plus (30, -20), "r"
// releases where the pointer is, "d" presses again there as the platform
// sends a second quick press (a double-click event).
inline void play(QWidget *viewport, const QPoint &at, const QString &script)
{
    // Every gesture starts with this press, and nothing releases it unless the script contains
    // "r", so a script without one leaves the button held.
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QPoint where = at;
    for (const QString &step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('t'))) {
            // Only the clock set by hand moves; no real time passes, so timers that read that
            // clock fire at once.
            BX_Util_Clock::advance(step.mid(1).toLongLong());
        } else if (step.startsWith(QLatin1Char('m'))) {
            const QStringList xy = step.mid(1).split(QLatin1Char(','));
            where = at + QPoint(xy.value(0).toInt(), xy.value(1).toInt());
            QTest::mouseMove(viewport, where);
        } else if (step == QLatin1String("r")) {
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, where);
        } else if (step == QLatin1String("d")) {
            // "d" leaves `where` as it is. Any step that is not recognised is skipped without an
            // error.
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, where);
        }
    }
}

}
