/*
 * Frames the video tool body, which buildBody creates on first use and which then lives as long as
 * the view. initWidget, explorerItemClicked, accept and reject go through body() and build it if
 * needed. Every other forwarding method checks videoBody and does nothing while no body exists.
 * The body's teamEntityChanged and clipChanged are sent on as the view's own signals, and its
 * updateButtons hides the frame's buttons again.
 */
#include "BX_UI_ViewWidget_VideoTool.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_VideoTool::BX_UI_ViewWidget_VideoTool(BX_DataBase *dataBase, BX_UI_VideoToolClipPanel *clipPanel,
                                                       QWidget *parent)
    : BX_UI_ViewWidget(dataBase, parent)
{
    setObjectName(QStringLiteral("viewWidgetVideoTool"));
    // The clip panel must be stored before any body is built, because buildBody passes it on to
    // the body.
    this->clipPanel = clipPanel;
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each change of the video size index restyles the view; the direct call applies the current
    // size at once.
    connect(dataBase->getSizing(), &BX_Util_Sizing::videoSizeChanged, this, &BX_UI_ViewWidget_VideoTool::on_updateStyle);
    on_updateStyle();
    initHeader();
    // The frame's buttons are hidden from the start.
    on_updateButtons();
}

BX_UI_ViewWidget_VideoToolBody *BX_UI_ViewWidget_VideoTool::body() const
{
    // body() is const for callers, but the first call creates the body and sets videoBody, hence
    // the const_cast.
    return const_cast<BX_UI_ViewWidget_VideoTool *>(this)->buildBody();
}

BX_UI_ViewWidget_VideoToolBody *BX_UI_ViewWidget_VideoTool::buildBody()
{
    // Only one body is ever built, and later calls return that same object.
    if (videoBody)
        return videoBody;
    videoBody = new BX_UI_ViewWidget_VideoToolBody(dataBase, clipPanel, this);
    placeBody(videoBody);
    connect(videoBody, &BX_UI_ViewWidget_VideoToolBody::updateButtons, this, &BX_UI_ViewWidget_VideoTool::on_updateButtons);
    // Signal-to-signal connections forward the body's team and clip changes unchanged.
    connect(videoBody, &BX_UI_ViewWidget_VideoToolBody::teamEntityChanged, this, &BX_UI_ViewWidget::teamEntityChanged);
    connect(videoBody, &BX_UI_ViewWidget_VideoToolBody::clipChanged, this, &BX_UI_ViewWidget::clipChanged);
    return videoBody;
}

void BX_UI_ViewWidget_VideoTool::on_updateStyle()
{
    updateStylesheetForSize(dataBase->getSizing()->getVideoSizeIndex());
}

void BX_UI_ViewWidget_VideoTool::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    initHeader();
    // A language change rebuilds the header, which may show the buttons again, so they are hidden
    // once more.
    on_updateButtons();
    if (videoBody)
        videoBody->updateLanguage();
}

void BX_UI_ViewWidget_VideoTool::initWidget()
{
    // The stored selection is taken first, then the header is redrawn and the body filled; this
    // also builds the body on the first call.
    takeStoredSelection();
    initHeader();
    body()->initWidget();
}

void BX_UI_ViewWidget_VideoTool::deactivatePointers()
{
    // The selection is forgotten even if no body was ever built.
    forgetSelection();
    if (videoBody)
        videoBody->deactivatePointers();
}

void BX_UI_ViewWidget_VideoTool::reactivatePointers()
{
    if (videoBody)
        videoBody->reactivatePointers();
}

void BX_UI_ViewWidget_VideoTool::refreshWidget() {}

void BX_UI_ViewWidget_VideoTool::deleteVideoPlayer()
{
    if (videoBody)
        videoBody->deleteVideoPlayer();
}

void BX_UI_ViewWidget_VideoTool::interruptVideoPlayer(eViewMode previous)
{
    if (videoBody)
        videoBody->interruptVideoPlayer(previous);
}

void BX_UI_ViewWidget_VideoTool::windowStateChanged()
{
    if (videoBody)
        videoBody->windowStateChanged();
}

void BX_UI_ViewWidget_VideoTool::removeCurrentEntity(BX_DB_Entity *entity)
{
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    if (videoBody)
        videoBody->removeCurrentEntity(entity);
}

bool BX_UI_ViewWidget_VideoTool::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    // A click on the already stored item returns true with no question and no reload; a null item
    // always goes on to the save check.
    if (item && isStoredSelection(item))
        return true;
    // False leaves the stored selection and the body as they were.
    if (!mayBeChanged())
        return false;
    storeSelection(item);
    initHeader();
    body()->initWidget();
    return true;
}

bool BX_UI_ViewWidget_VideoTool::mayBeChanged()
{
    // The lambda returns the answer to the save question as an int.
    return mayLeaveBody(videoBody, [] {
        return int(BX_UI_ViewBody::askToSaveEdits(
            tr("Video Datenbank wurde geaendert. Moechten sie die Aenderungen speichern?")));
    });
}

bool BX_UI_ViewWidget_VideoTool::dateActivated(QDate date)
{
    // Unsaved edits block the date jump, unless an item is being removed at the moment.
    if ((videoBody && videoBody->isDirty()) && !dataBase->getCurrent()->isRemovingItem) {
        BX_Util_MessageBox::warning(tr("Beim aktuellen Video wurden Aenderungen vorgenommen. Bitte speichern Sie "
                                       "erst die Aenderungen, bevor Sie ein neues Video erstellen."));
        return false;
    }
    BX_DB_TableModel *videos = dataBase->getTableModel(eEntityVideo);
    if (!videos)
        return false;
    // The first video in table order with that date wins; any later video on the same day is
    // ignored.
    for (int row = 0; row < videos->rowCount(); ++row) {
        BX_DB_Entity *video = videos->getRecord(row);
        if (!video || video->datum().date != date)
            continue;
        BX_DB_Entity *team = BX_DB_Current::selectionOfCurrentView(dataBase);
        // The current selection is kept only if it is a team that plays in the video; for example
        // a selected player gives way to the home team.
        if (!team || team->entityType != eEntityTeam || (team != video->getHeim() && team != video->getGast()))
            team = video->getHeim();
        emit teamEntityChanged(team, video, eSignalChildrenChanged);
        return true;
    }
    // False when no video has that date.
    return false;
}

bool BX_UI_ViewWidget_VideoTool::keyPressedEvent(QKeyEvent *)
{
    // Key presses and releases are reported as handled without doing anything.
    return true;
}

bool BX_UI_ViewWidget_VideoTool::keyReleasedEvent(QKeyEvent *)
{
    return true;
}

void BX_UI_ViewWidget_VideoTool::on_updateButtons()
{
    // All five frame buttons are hidden on every call.
    for (QPushButton *button : {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                pushButtonReject})
        button->hide();
}

void BX_UI_ViewWidget_VideoTool::on_pushButtonAccept_clicked()
{
    // Accept and reject build the body if it does not exist yet.
    body()->accept();
}

void BX_UI_ViewWidget_VideoTool::on_pushButtonReject_clicked()
{
    body()->reject();
}

// the view has no exports
void BX_UI_ViewWidget_VideoTool::on_pushButtonPrint1_clicked() {}
void BX_UI_ViewWidget_VideoTool::on_pushButtonPrint2_clicked() {}
void BX_UI_ViewWidget_VideoTool::on_pushButtonPrint3_clicked() {}
