// The frame of the live recording page: header styles, what is shown while
// recording and while browsing, the stopwatch, the places of the two player
// tables and the action panel with the animation between them, the split
// between attack strip and recording area, and the show, resize and key
// events.
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnung.h"

#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_Util_StyleSheet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QResizeEvent>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <algorithm>

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initButtons()
{
    const QString style = QStringLiteral(
        "QPushButton { color: darkGray; font-weight: bold; }QPushButton:checked { color: white; font-weight: bold; }");
    for (QPushButton *button : {ui->pushButtonHalbzeit1, ui->pushButtonHalbzeit2, ui->pushButtonAnwurfTeam,
                                ui->pushButtonAnwurfGegner})
        button->setStyleSheet(style);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateStylesheets()
{
    const int px = stylePx();
    for (QLabel *label : {ui->labelHalbzeit, ui->labelAnwurf, ui->labelStoppUhr, ui->labelBis, ui->labelStoppuhrZeit})
        label->setStyleSheet(BX_Util_StyleSheet::label(px));
    ui->timeEditStoppUhrStart->setStyleSheet(BX_Util_StyleSheet::timeEdit(px));
    ui->timeEditStoppUhrEnde->setStyleSheet(BX_Util_StyleSheet::timeEdit(px));
    for (QPushButton *button : {ui->pushButtonStoppuhrStart, ui->pushButtonAufzeichnungStarten, ui->pushButtonHalbzeit1,
                                ui->pushButtonHalbzeit2, ui->pushButtonAutoSave, ui->pushButtonAnwurfTeam,
                                ui->pushButtonAnwurfGegner})
        button->setStyleSheet(BX_Util_StyleSheet::pushButton(px));
    if (labelTeam)
        labelTeam->setStyleSheet(BX_Util_StyleSheet::label(px));
    if (labelGegner)
        labelGegner->setStyleSheet(BX_Util_StyleSheet::label(px));
    for (QLabel *label : std::as_const(numberLabels))
        label->setStyleSheet(BX_Util_StyleSheet::label(px));
    for (const auto *row : {&tilesTeam, &tilesGegner})
        for (BX_UI_ViewWidget_SpielBodyAction *tile : *row)
            tile->setStyleSheet(BX_Util_StyleSheet::label(px));
    // the state of the stopwatch keeps its own colour
    initStoppuhrZeit();
    tableTeam->updateStylesheets();
    tableGegner->updateStylesheets();
    panel->updateStylesheets(true);
    // the new font changes the height the strip needs
    if (firstShown)
        updateSplitter();
    initAufzeichnungWidgets(false);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateButtonStyles()
{
    panel->updateButtonStyles(true);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initAufzeichnungMode()
{
    ui->pushButtonAufzeichnungStarten->setChecked(recording);
    tableTeam->initAufzeichnungMode(teamIsAngriff(), recording);
    tableGegner->initAufzeichnungMode(gegnerIsAngriff(), recording);
    ui->widgetAnwurf->setVisible(!recording);
    ui->pushButtonAutoSave->setVisible(recording);
    ui->widgetStoppUhr->setVisible(recording);
    panel->setVisible(recording);
    if (recording)
        initStoppuhr();
    fitHeader();
}

// --- the header's rows ---

int BX_UI_ViewWidget_SpielBodyAufzeichnung::headerOneRowWidth() const
{
    // what the header's buttons ask for side by side, whichever row they
    // are in now: the same answer before and after a move, so the header
    // cannot flip back and forth
    const QGridLayout *grid = ui->gridLayout_5;
    const int spacing = std::max(0, grid->horizontalSpacing());
    QList<const QWidget *> shown = {ui->pushButtonAufzeichnungStarten, ui->labelHalbzeit, ui->pushButtonHalbzeit1,
                                    ui->pushButtonHalbzeit2};
    // the fixed gap before the save switch stays in the row either way;
    // a spacer takes no spacing of its own beside it
    int width = ui->horizontalSpacerAutoSave->sizeHint().width();
    if (recording)
        shown << ui->pushButtonAutoSave << ui->widgetStoppUhr;
    else
        shown << ui->widgetAnwurf;
    for (const QWidget *widget : shown)
        width += widget->sizeHint().width();
    width += spacing * int(shown.size() - 1);
    const QMargins margins = grid->contentsMargins();
    return width + margins.left() + margins.right() + 2 * ui->frameHeader->frameWidth();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::fitHeader()
{
    // a page not shown has no width of its own yet: it fits its header as
    // it is shown, before its split is worked out
    if (fittingHeader || !isVisible())
        return;
    const QScopedValueRollback<bool> guard(fittingHeader, true);
    const bool wrap = headerOneRowWidth() > ui->frameHeader->width();
    if (wrap == headerWrapped)
        return;
    headerWrapped = wrap;
    // The header's new height reaches the splitter only after the layouts
    // have run, in one pass or several: the split follows once they are done.
    headerRowsChanged = true;
    if (firstShown)
        QMetaObject::invokeMethod(this, &BX_UI_ViewWidget_SpielBodyAufzeichnung::settleHeader, Qt::QueuedConnection);
    QGridLayout *grid = ui->gridLayout_5;
    if (wrap) {
        if (!headerSecondRow) {
            headerSecondRow = new QWidget(ui->frameHeader);
            headerSecondRow->setObjectName(QStringLiteral("widgetHeaderSecondRow"));
            auto *row = new QHBoxLayout(headerSecondRow);
            row->setContentsMargins(0, 0, 0, 0);
        }
        auto *row = static_cast<QHBoxLayout *>(headerSecondRow->layout());
        for (QWidget *widget : std::initializer_list<QWidget *>{ui->pushButtonAutoSave, ui->widgetAnwurf, ui->widgetStoppUhr})
            grid->removeWidget(widget);
        row->addWidget(ui->pushButtonAutoSave);
        row->addWidget(ui->widgetAnwurf);
        row->addStretch(1);
        row->addWidget(ui->widgetStoppUhr);
        grid->addWidget(headerSecondRow, 1, 0, 1, grid->columnCount());
        headerSecondRow->show();
    } else {
        QLayout *row = headerSecondRow->layout();
        while (QLayoutItem *item = row->takeAt(0))
            delete item;
        grid->removeWidget(headerSecondRow);
        headerSecondRow->hide();
        grid->addWidget(ui->pushButtonAutoSave, 0, 5);
        grid->addWidget(ui->widgetAnwurf, 0, 6);
        grid->addWidget(ui->widgetStoppUhr, 0, 8);
    }
    // a widget given another parent is hidden: the recording says which
    // of them are shown
    ui->widgetAnwurf->setVisible(!recording);
    ui->pushButtonAutoSave->setVisible(recording);
    ui->widgetStoppUhr->setVisible(recording);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::settleHeader()
{
    if (!headerRowsChanged || !layout())
        return;
    // the layouts still to come run now, each splitter height on the way
    // refitted, and the header's rows count as settled from here on
    layout()->invalidate();
    layout()->activate();
    headerRowsChanged = false;
}

// --- stopwatch ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initStoppuhr()
{
    const bool running = timer.isActive();
    ui->timeEditStoppUhrStart->setVisible(!running);
    ui->timeEditStoppUhrEnde->setVisible(!running);
    ui->labelBis->setVisible(!running);
    ui->labelStoppuhrZeit->setVisible(running);
    ui->pushButtonStoppuhrStart->setText(running ? tr("Pause") : tr("Start"));
    if (running)
        initStoppuhrZeit();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_pushButtonStoppuhrStart_clicked()
{
    if (timer.isActive()) {
        ui->timeEditStoppUhrStart->setTime(elapsed);
        timer.stop();
    } else {
        elapsed = ui->timeEditStoppUhrStart->time();
        timer.start(1000);
    }
    initStoppuhr();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_timerTimeout()
{
    if (elapsed < ui->timeEditStoppUhrEnde->time())
        elapsed = elapsed.addSecs(1);
    else
        blink = !blink;
    initStoppuhrZeit();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initStoppuhrZeit()
{
    if (!elapsed.isValid())
        return;
    ui->labelStoppuhrZeit->setText(elapsed.toString(QStringLiteral("H:mm:ss")));
    const bool over = !(elapsed < ui->timeEditStoppUhrEnde->time());
    ui->labelStoppuhrZeit->setStyleSheet(over && blink ? QStringLiteral("color : #ff7000;") : QStringLiteral("color : white;"));
}

// --- places in the recording area ---

int BX_UI_ViewWidget_SpielBodyAufzeichnung::actionsWidth(int areaWidth) const
{
    // The action panel takes the width its buttons ask for, as long as the
    // player tables keep every name whole beside it; where both cannot be
    // had the panel's scale gives way first, down to its least width, and
    // then the names are shortened (the tooltip holds each whole): the
    // panel's buttons stay whole, a coach taps them during the game.
    const int tablesWanted = 2 * std::max(tableTeam->wantedWidth(), tableGegner->wantedWidth()) + 2 * spacingSize();
    // Names told apart come before the panel's buttons on two lines: where
    // the tables need more than the panel's least width leaves them, the
    // panel sets its widest texts on three lines, as far as its height allows.
    // (the three-line width is worked out only then: it measures every
    // text in several ways)
    const int tablesNeeded = tableTeam->neededWidth() + tableGegner->neededWidth() + 2 * spacingSize();
    const int leftForPanel = areaWidth - tablesNeeded;
    const int least = leftForPanel >= panel->leastWidth() ? panel->leastWidth()
                                                          : std::max(panel->tightestWidth(), leftForPanel);
    const int wanted = std::max(least, std::min(panel->widgetWidth(), areaWidth - tablesWanted));
    return std::max(0, std::min(areaWidth - 2 * spacingSize(), wanted));
}

BX_UI_ViewWidget_SpielBodyAufzeichnung::Places BX_UI_ViewWidget_SpielBodyAufzeichnung::places() const
{
    const QRect area = ui->widgetAufzeichnung->geometry();
    const int w = area.width();
    const int panelWidth = recording ? actionsWidth(w) : 0;
    const int rest = recording ? w - panelWidth - 2 * spacingSize() : w - spacingSize();
    // The two tables share the room evenly while each tells its players
    // apart in it. Where one of them cannot, the other, with fewer or
    // shorter names, gives it what it can spare of its half, so the coach
    // can tell whom he taps on either side for as long as the room allows.
    int left = rest / 2;
    int right = rest - left;
    const int leftNeeds = tableTeam->neededWidth();
    const int rightNeeds = tableGegner->neededWidth();
    if (leftNeeds > left && right > rightNeeds) {
        const int moved = std::min(leftNeeds - left, right - rightNeeds);
        left += moved;
        right -= moved;
    } else if (rightNeeds > right && left > leftNeeds) {
        const int moved = std::min(rightNeeds - right, left - leftNeeds);
        right += moved;
        left -= moved;
    }
    left = std::max(0, left);
    right = std::max(0, right);
    Places places;
    places.left = QRect(0, 0, left, area.height());
    places.right = QRect(w - right, 0, right, area.height());
    // not recording, the gap between the tables
    places.actions = recording ? QRect(left + spacingSize(), 0, panelWidth, area.height())
                               : QRect(left, 0, spacingSize(), area.height());
    return places;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::initAufzeichnungWidgets(const bool &animated)
{
    const Places now = places();
    const QRect targets[] = {now.left, now.right, now.actions};
    QWidget *widgets[] = {tableTeam, tableGegner, panel};
    if (!animated) {
        for (int i = 0; i < 3; ++i)
            widgets[i]->setGeometry(targets[i]);
        return;
    }
    auto *group = new QParallelAnimationGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto *animation = new QPropertyAnimation(widgets[i], "geometry");
        animation->setDuration(200);
        animation->setStartValue(widgets[i]->geometry());
        animation->setEndValue(targets[i]);
        group->addAnimation(animation);
    }
    connect(group, &QParallelAnimationGroup::finished, this, &BX_UI_ViewWidget_SpielBodyAufzeichnung::on_animationFinished);
    placing = group;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_animationFinished()
{
    placing = nullptr;
    panel->setResizeFreezed(false);
    // the places the animation went to were worked out as it started: the
    // area may have changed since (the header's rows, the split)
    initAufzeichnungWidgets(false);
    panel->updateButtonStyles(true);
    panel->updateStylesheets(true);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::refit()
{
    // a page not shown yet works its split out as it is shown; the places
    // wait for a running animation, which places them at its end
    if (!firstShown || refitting || modeSwitching)
        return;
    const QScopedValueRollback<bool> guard(refitting, true);
    int total = 0;
    for (int size : ui->splitter->sizes())
        total += size;
    // the split the page would work out for the same height, the coach's
    // share kept when he dragged the handle
    refitSplitter(total, 0);
    if (!placing)
        initAufzeichnungWidgets(false);
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::stripScrolls() const
{
    // the bar's range is kept while the bar is hidden
    const QScrollBar *sideways = scroll->horizontalScrollBar();
    return sideways && sideways->maximum() > sideways->minimum();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::placeAnew()
{
    if (firstShown && !modeSwitching && !placing && !refitting)
        initAufzeichnungWidgets(false);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnung::stripHeight(int total) const
{
    // the estimate from the font, until the grid can be measured
    int needed = scrollViewHeight();
    int bar = 0;
    if (scroll->contentWidget && !tilesTeam.isEmpty()) {
        // The sideways bar shows while the coach moves the strip and goes
        // again a moment later. Where the strip holds more attacks than it
        // shows, its room is kept below the rows whether it is shown or not:
        // shown in room not kept it would cover the rows' last line, and a
        // split that followed it would move the panel's buttons under the
        // coach's finger.
        if (stripScrolls())
            bar = scroll->horizontalScrollBar()->sizeHint().height();
        // the grid's own measure, once it holds its tiles: the estimate is
        // only for a strip not filled yet
        needed = scroll->contentWidget->sizeHint().height() + 2 * scroll->frameWidth() + bar;
    }
    // Both sides' attacks are shown with every line: the strip takes what
    // its grid asks for and the action panel below fits itself into the
    // rest (a face with a taller line, Nimbus Sans, asks more of both).
    // While recording, the coach taps the panel's buttons during the game:
    // where the room is short, the area below keeps the panel's least height
    // and the strip gives way, by the bar's room first (the bar then does
    // not show) and by its bottom frame line at most, so that its tile rows
    // stay whole (a window lower still lets the panel scroll).
    int upper = needed;
    if (recording)
        upper = std::min(upper, std::max(total - panel->leastHeight(), needed - bar - scroll->frameWidth()));
    return std::clamp(upper, 0, std::max(0, total));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::setStripHeight(int upper, int total)
{
    ui->splitter->setSizes({upper, total - upper});
    fitStripBar(upper);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::fitStripBar(int upper)
{
    // the sideways bar shows only in room kept for it below the rows
    if (scroll->contentWidget) {
        const int rows = scroll->contentWidget->sizeHint().height() + 2 * scroll->frameWidth();
        scroll->allowHorizontalScrollBar(upper >= rows + scroll->horizontalScrollBar()->sizeHint().height());
    }
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::updateSplitter()
{
    const QList<int> sizes = ui->splitter->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    setStripHeight(stripHeight(total), total);
    // the page's own split from here on, until the coach drags it again
    coachSplit = false;
    splitBasis = total;
    splitWindow = window()->size();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::refitSplitter(int newTotal, int grown)
{
    // Left to itself the splitter spreads what the window gains over both
    // parts by their share, and the strip's part goes to the room between
    // its tile rows, which drift far apart on a large window.
    splitWindow = window()->size();
    if (newTotal <= 0)
        return;
    if (coachSplit) {
        setStripHeight(std::clamp(int(coachShare * newTotal + 0.5), 0, newTotal), newTotal);
        splitBasis += grown;
        return;
    }
    // Recording, the parts are higher than while browsing (the header and
    // the page buttons shrink): the split for the browsing height, which
    // the splitter spreads over the present one, as on the recording's start.
    // The strip takes what its rows measure at the new height as well, the
    // area below the rest.
    splitBasis = newTotal;
    setStripHeight(stripHeight(newTotal), newTotal);
}

// --- events ---

void BX_UI_ViewWidget_SpielBodyAufzeichnung::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // the window may have changed while the page was hidden
    fitHeader();
    if (firstShown)
        return;
    firstShown = true;
    // the header's rows decide the height left to the split
    if (headerRowsChanged && layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    headerRowsChanged = false;
    updateSplitter();
    initAufzeichnungWidgets(false);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!modeSwitching && firstShown && !placing)
        initAufzeichnungWidgets(false);
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnung::eventFilter(QObject *watched, QEvent *event)
{
    // The splitter's new height, before it shares it out: when the window
    // changed size, or the header took a row more or less, the page works
    // out its split for the new height (a change from within, as the
    // recording's start, is left to the splitter).
    // a narrower header, or buttons with longer texts or a larger font
    if (watched == ui->frameHeader && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        fitHeader();
    // the area's height follows the split, its width the window: whatever
    // changed it, the tables and the panel take their places in it anew
    if (watched == ui->widgetAufzeichnung && event->type() == QEvent::Resize && firstShown && !modeSwitching
        && !placing)
        initAufzeichnungWidgets(false);
    if (watched == ui->splitter && event->type() == QEvent::Resize) {
        const int height = static_cast<QResizeEvent *>(event)->size().height();
        const int grown = splitterHeight < 0 ? 0 : height - splitterHeight;
        splitterHeight = height;
        // while recording, the panel's least height is kept whatever the
        // splitter's new height: the strip gives way first
        if (firstShown && (window()->size() != splitWindow || headerRowsChanged || recording)) {
            int total = 0;
            for (int size : ui->splitter->sizes())
                total += size;
            refitSplitter(total + grown, grown);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::on_splitter_splitterMoved(int, int)
{
    // only a drag of the handle comes here: the split is the coach's now,
    // and a larger or smaller window keeps its share
    const QList<int> sizes = ui->splitter->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    if (sizes.size() == 2 && total > 0) {
        coachSplit = true;
        coachShare = double(sizes.first()) / total;
        fitStripBar(sizes.first());
    }
    if (firstShown)
        initAufzeichnungWidgets(false);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnung::keyPressEvent(QKeyEvent *event)
{
    // the page takes every key so that none reaches the view behind it
    event->accept();
}
