// Recording scenes as clips of the open video, and playing them: next and
// previous, clicks in the two tables, the cycle and movie checks, and
// pointing a video row at a moved file.
#include "BX_UI_WidgetClips.h"
#include "ui_BX_UI_WidgetClips.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DB_ViewModelVideoClipExport.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QSettings>
#include <algorithm>

namespace {

// Splits a millisecond count into hours, minutes, seconds and milliseconds. For example, 3723004
// ms gives 1 h, 2 min, 3 s and 4 ms.
QTime timeOfMs(int t)
{
    return QTime(t / 3600000, (t / 60000) % 60, (t / 1000) % 60, t % 1000);
}

// Gives milliseconds since midnight, or -1 for an invalid time, so an invalid bound compares below
// every real position.
int msOf(const BX_Util_Time &time)
{
    return time.isValid() ? time.time.msecsSinceStartOfDay() : -1;
}

}

void BX_UI_WidgetClips::recordSpan(int positionMs, int startOffset, int endOffset, int &startMs, int &endMs)
{
    // Offsets are in seconds and positions in ms. For example, position 5000 with offsets -3 and 2
    // gives 2000 to 7000, and position 1000 with offset -3 is clamped to a start of 0.
    startMs = std::max(0, positionMs + 1000 * startOffset);
    // a negative end has no time of day: it ends where it starts at the latest
    endMs = std::max(positionMs + 1000 * endOffset, startMs);
}

// --- the list ------------------------------------------------------------------------

int BX_UI_WidgetClips::sourceRowOfListRow(int row) const
{
    // Without the sort model there is no list, so -1 stands for no row.
    if (!sortModelClips)
        return -1;
    // Maps through the sort proxy, because the table shows the rows sorted while records are
    // fetched by the row of the underlying clip model.
    return sortModelClips->mapToSource(sortModelClips->index(row, 0)).row();
}

BX_DB_EntityClip *BX_UI_WidgetClips::clipOfListRow(int row) const
{
    // Rows outside the sorted list give null before any mapping. The dynamic_cast also gives null
    // when the record is not a clip.
    if (!tableModelClip || row < 0 || !sortModelClips || row >= sortModelClips->rowCount())
        return nullptr;
    return dynamic_cast<BX_DB_EntityClip *>(tableModelClip->getRecord(sourceRowOfListRow(row)));
}

bool BX_UI_WidgetClips::isRowPendingRemoval(int sourceRow) const
{
    // A row counts as pending removal when its vertical header reads "!". A missing model or a
    // negative row gives false.
    return tableModelClip && sourceRow >= 0
        && tableModelClip->headerData(sourceRow, Qt::Vertical).toString() == QLatin1String("!");
}

// Searches in sorted list order and compares ids rather than pointers, so another object carrying
// the same clip id still matches. Gives -1 when there is no current clip or no match.
int BX_UI_WidgetClips::findCurrentClipRow() const
{
    if (!currentClip || !sortModelClips)
        return -1;
    for (int i = 0; i < sortModelClips->rowCount(); ++i) {
        BX_DB_EntityClip *clip = clipOfListRow(i);
        if (clip && clip->id == currentClip->id)
            return i;
    }
    return -1;
}

void BX_UI_WidgetClips::selectListRow(BX_UI_ViewWidget_TableView *table, int row, int column)
{
    // A table without a model is left alone. A negative row, such as -1 from findCurrentClipRow,
    // clears the selection instead.
    if (!table->model())
        return;
    if (row < 0) {
        table->clearSelection();
        return;
    }
    table->selectRow(row);
    // Besides selecting the row, the current index is moved onto it, so the row and its current
    // cell agree.
    table->setCurrentIndex(table->model()->index(row, column));
}

// --- showing a clip ------------------------------------------------------------------

void BX_UI_WidgetClips::updateVideo(BX_DB_Entity *video)
{
    // Asking for the video already open does nothing. A null video always passes through and
    // closes the player with an empty name.
    if (video && video == currentVideo)
        return;
    if (player) {
        // the window stays responsive while the decoder starts
        if (video)
            player->openFileOrUrl(QString(video->filename()), QString(video->url()),
                                  BX_DB_OpenCVPlayer::Opening::InBackground);
        else
            player->openFileOrUrl(QString(), QString());
    }
    // The video is remembered even without a player, so showVideoState can still show its name.
    currentVideo = video;
}

void BX_UI_WidgetClips::showCurrentClip()
{
    if (!currentClip)
        return;
    // The clip's video is opened first if needed, and then the player seeks to the clip's start
    // ('von').
    updateVideo(currentClip->getVideo());
    if (player)
        player->setMediaPosition(currentClip->von().time);
}

void BX_UI_WidgetClips::initClip()
{
    // Announces currentClip, which may be null, through the player's signal; the video name line
    // is then refreshed.
    if (player)
        emit player->setCurrentClip(currentClip);
    showVideoState();
}

void BX_UI_WidgetClips::showVideoState()
{
    // white while the video is on its way too: orange only when it failed
    const bool open = player && (player->videoLoaded || player->isOpening());
    ui->lineEditVideo->setStyleSheet(open ? QStringLiteral("color : white;") : QStringLiteral("color : #ff7000;"));
    ui->lineEditVideo->setText(currentVideo ? QString(currentVideo->filename()) : QString());
}

void BX_UI_WidgetClips::refreshAfterAccept()
{
    // Rebuilds the clip list before both tables are re-read, then announces the clip again so the
    // tables and the player agree with the accepted data.
    viewModelClips->updateClips();
    initTableViewLeft();
    initTableViewRight();
    initClip();
    on_updateButtons();
}

void BX_UI_WidgetClips::on_clipClicked(BX_DB_EntityClip *pClip)
{
    currentClip = pClip;
    // The clip is shown and announced between disconnectSignals and connectSignals, the same
    // bracket every handler here uses when it changes currentClip.
    disconnectSignals();
    showCurrentClip();
    initClip();
    connectSignals();
}

void BX_UI_WidgetClips::on_redrawClip()
{
    update();
}

// --- recording -----------------------------------------------------------------------

void BX_UI_WidgetClips::on_record()
{
    // Recording needs an open video, a player and the clip model. Outside filter mode it also
    // needs a chosen collection.
    if (!currentVideo || !player || !tableModelClip)
        return;
    if (!clipFilterMode && !currentSammlung)
        return;
    int t1 = 0;
    int t2 = 0;
    // For example, position 65000 ms with offsets -5 and 3 records a clip from 0:01:00 to 0:01:08.
    recordSpan(player->getMediaPositionMS(), player->recordStartTime, player->recordEndTime, t1, t2);
    // insertClip exists only on the clip table model; any other model ends the recording without a
    // message.
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(tableModelClip);
    if (!clips)
        return;
    // The recording is an action of its own. A refused write forgets the
    // new row (or the next recording would write it along) and hands back
    // the edits that were pending before it, such as a description the
    // file refused earlier: reverting the whole model would drop them.
    const bool scope = dataBase->beginTransaction();
    // Only the video id and the two times are filled in; every other field is zero or empty.
    BX_DB_EntityClip *clip = clips->insertClip(currentVideo->id, BX_Util_Time(timeOfMs(t1)),
                                               BX_Util_Time(timeOfMs(t2)), 0, 0, 0, BX_Util_String(), 0, 0, 0, 0,
                                               0, QList<QString>());
    // The submit is attempted only when the insert produced a clip. A failed commit afterwards
    // also counts as not written.
    bool written = clip && tableModelClip->submitModel();
    if (scope) {
        if (written)
            written = dataBase->commitTransaction();
        else
            dataBase->rollbackTransaction();
    } else if (clip && !written) {
        // (no scope to hand them back: as before, the model as stored)
        tableModelClip->revertModel();
    }
    if (!written) {
        // the list as it was, the edits still pending included
        initTableViewLeft();
        initTableViewRight();
        on_updateButtons();
        return;
    }
    // The new clip becomes current before the accept, so findCurrentClipRow can locate it in the
    // rebuilt list.
    currentClip = clip;
    if (viewModelClips->accept())
        refreshAfterAccept();
    const int row = findCurrentClipRow();
    // In filter mode the left table lists the clips. Otherwise the right table is re-read first
    // and the row is selected there.
    if (clipFilterMode) {
        selectListRow(tableViewLeft, row);
    } else {
        initTableViewRight();
        selectListRow(tableViewRight, row);
    }
    on_updateButtons();
}

// --- next and previous -------------------------------------------------------------

void BX_UI_WidgetClips::on_next()
{
    if (!currentClip)
        return;
    QItemSelectionModel *selection = tableViewLeft->selectionModel();
    // The collection's own order is used only outside filter mode, with a collection chosen and a
    // row selected in the left table. Otherwise the sorted clip list is followed.
    if (!clipFilterMode && currentSammlung && selection && !selection->selectedIndexes().isEmpty()) {
        int count = -1;
        int row = -1;
        getSelectedRow(count, row);
        // Stops at the last item. For example, with count 4, row 3 stays put and row 2 moves to
        // item 3.
        if (row < 0 || row >= count - 1)
            return;
        currentClip = currentSammlung->itemClip(row + 1);
        disconnectSignals();
        selectListRow(tableViewLeft, row + 1);
    } else {
        const int r = findCurrentClipRow();
        // The last row of the sorted list has no successor, and a clip not in the list (-1) goes
        // nowhere.
        if (r < 0 || r >= sortModelClips->rowCount() - 1)
            return;
        currentClip = clipOfListRow(r + 1);
        disconnectSignals();
        selectListRow(clipListTable(), r + 1);
    }
    showCurrentClip();
    initClip();
    on_updateButtons();
    connectSignals();
}

void BX_UI_WidgetClips::on_previous()
{
    if (!currentClip)
        return;
    QItemSelectionModel *selection = tableViewLeft->selectionModel();
    if (!clipFilterMode && currentSammlung && selection && !selection->selectedIndexes().isEmpty()) {
        int count = -1;
        int row = -1;
        getSelectedRow(count, row);
        // The first item, or no selected row, has no predecessor.
        if (row <= 0)
            return;
        currentClip = currentSammlung->itemClip(row - 1);
        disconnectSignals();
        selectListRow(tableViewLeft, row - 1);
    } else {
        // Row 0, or a clip missing from the list (-1), leaves the clip unchanged.
        const int r = findCurrentClipRow();
        if (r <= 0)
            return;
        currentClip = clipOfListRow(r - 1);
        disconnectSignals();
        selectListRow(clipListTable(), r - 1);
    }
    showCurrentClip();
    initClip();
    on_updateButtons();
    connectSignals();
}

// --- cycle and movie ---------------------------------------------------------------

void BX_UI_WidgetClips::on_checkCycle(float ratio)
{
    Q_UNUSED(ratio)
    if (!currentClip || !player)
        return;
    // Cycle mode: any position outside the inclusive range from 'von' to 'bis' jumps back to
    // 'von', so the clip repeats.
    const int pos = msOf(BX_Util_Time(player->getMediaPosition()));
    if (msOf(currentClip->von()) <= pos && pos <= msOf(currentClip->bis()))
        return;
    player->setMediaPosition(currentClip->von().time);
}

void BX_UI_WidgetClips::on_checkMovie(float ratio)
{
    Q_UNUSED(ratio)
    if (!currentClip || !player)
        return;
    const int pos = msOf(BX_Util_Time(player->getMediaPosition()));
    // Movie mode: a position before the clip's start seeks there, a position inside it plays on,
    // and a position past the end moves to the next clip or stops at the last one.
    if (pos < msOf(currentClip->von())) {
        player->setMediaPosition(currentClip->von().time);
        return;
    }
    if (pos <= msOf(currentClip->bis()))
        return;
    QItemSelectionModel *selection = tableViewLeft->selectionModel();
    if (!clipFilterMode && currentSammlung && selection && !selection->selectedIndexes().isEmpty()) {
        // The last selected row is compared with the collection size. For example, with 5 items a
        // selected row of 4 stops playback and row 3 moves on.
        const int e = selection->selectedIndexes().last().row();
        const int c = currentSammlung->itemCount();
        if (e < 0)
            return;
        if (e < c - 1)
            on_next();
        else
            player->on_stop();
        return;
    }
    const int r = findCurrentClipRow();
    if (r >= 0 && r < sortModelClips->rowCount() - 1)
        on_next();
    else
        player->on_stop();
}

// --- clicks --------------------------------------------------------------------------

void BX_UI_WidgetClips::on_leftViewMouseClicked(QPointF pos)
{
    // A click outside any cell drops the current clip and clears the selection, and the clip is
    // still announced as null.
    const int row = tableViewLeft->rowAt(int(pos.y()));
    const int column = tableViewLeft->columnAt(int(pos.x()));
    if (row < 0 || column < 0) {
        currentClip = nullptr;
        disconnectSignals();
        tableViewLeft->clearSelection();
    } else if (clipFilterMode) {
        currentClip = clipOfListRow(row);
        disconnectSignals();
        selectListRow(tableViewLeft, row, column);
    } else {
        // A row beyond the collection's items is ignored before anything is disconnected, so the
        // state stays as it was.
        if (!currentSammlung || row >= currentSammlung->itemCount())
            return;
        currentClip = currentSammlung->itemClip(row);
        disconnectSignals();
        selectListRow(tableViewLeft, row);
    }
    // Outside filter mode only the left table keeps a selection.
    if (!clipFilterMode)
        tableViewRight->clearSelection();
    showCurrentClip();
    initClip();
    on_updateButtons();
    connectSignals();
}

void BX_UI_WidgetClips::on_rightViewMouseClicked(QPointF pos)
{
    const int row = tableViewRight->rowAt(int(pos.y()));
    const int column = tableViewRight->columnAt(int(pos.x()));
    if (row < 0 || column < 0)
        return;
    // The right table always shows the sorted clip list, so its rows map through clipOfListRow.
    currentClip = clipOfListRow(row);
    disconnectSignals();
    showCurrentClip();
    initClip();
    connectSignals();
    selectListRow(tableViewRight, row, column);
    tableViewLeft->clearSelection();
    // A plain click only shows the clip. A Ctrl-click also appends it to the current collection
    // and writes that collection.
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        on_updateButtons();
        return;
    }
    if (!currentClip) {
        on_updateButtons();
        return;
    }
    if (!currentSammlung) {
        // Without a collection a toast explains why, and the buttons are not refreshed.
        emit dataBase->showToast(
            tr("Der Clip konnte nicht hinzugefuegt werden, weil keine Sammlung ausgewaehlt ist.\nBitte waehlen Sie "
               "zuerst eine Sammlung aus, bevor Sie den Clip hinzu fuegen."));
        return;
    }
    currentSammlung->addClip(currentClip);
    writeSammlung(currentSammlung);
    initTableViewLeft();
    on_updateButtons();
}

// --- relocating a video file -----------------------------------------------------------

void BX_UI_WidgetClips::on_pushButtonVideoDurchsuchen_clicked()
{
    if (!currentVideo || !player)
        return;
    // The player is paused while the modal file dialog is open and continued on both exits.
    player->interruptPlayer();
    QSettings settings;
    const QString folder = settings.value(settingsKeyVideoDirectory(), 0).toString();
    const QString file = BX_Util_Dialogs::getOpenFileName(this, tr("Speicherort aendern"), folder,
                                                          tr("All Files(*.*)"));
    if (file.isEmpty()) {
        player->continuePlayer();
        return;
    }
    // The video model's filter is lifted while the filename is changed and the accept runs, and is
    // put back afterwards.
    const QString keptFilter = tableModelVideo->filter();
    tableModelVideo->setFilterIfChanged(QString());
    // The chosen folder is stored, so the next dialog opens there.
    settings.setValue(settingsKeyVideoDirectory(), QFileInfo(file).absolutePath());
    if (auto *videos = qobject_cast<BX_DB_TableModelVideo *>(tableModelVideo))
        videos->setFilename(dynamic_cast<BX_DB_EntityVideo *>(currentVideo), BX_Util_String(file));
    // The player reopens the new file directly, with no url.
    player->openFileOrUrl(file, QString());
    if (viewModelClips->accept())
        refreshAfterAccept();
    tableModelVideo->setFilterIfChanged(keptFilter);
    player->continuePlayer();
}
