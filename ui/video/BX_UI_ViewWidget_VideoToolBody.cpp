#include "BX_UI_ViewWidget_VideoToolBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_DataBase.h"
#include "BX_UI_VideoToolClipPanel.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_Util_Sizing.h"

#include <QKeyEvent>
#include <QMainWindow>

BX_UI_ViewWidget_VideoToolBody::BX_UI_ViewWidget_VideoToolBody(BX_DataBase *dataBase,
                                                               BX_UI_VideoToolClipPanel *clipPanel, QWidget *parent)
    : BX_UI_ViewBody(dataBase, parent), dataBase(dataBase), clipPanel(clipPanel)
{
    setObjectName(QStringLiteral("videoToolBody"));
    player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
    videoModel = qobject_cast<BX_DB_ViewModelVideoTool *>(dataBase->getViewModel(eViewVideoTool));

    videoWindow = new BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer(dataBase, this);
    videoWindow->setObjectName(QStringLiteral("videoWindow"));
    QWidget *dockParent = dataBase->getMainWindow();
    controller = new BX_UI_ViewWidget_VideoToolBodyController(dataBase, dockParent);
    controller->setObjectName(QStringLiteral("videoController"));
    clipEditor = new BX_UI_ViewWidget_VideoToolBodyClip(dataBase, dockParent);
    clipEditor->setFirstPlaceClearOf(controller);
    clipEditor->setObjectName(QStringLiteral("sceneEditor"));
    controller->hide();
    clipEditor->hide();

    installEventFilter(this);
    videoWindow->installEventFilter(this);
    controller->installEventFilter(this);
    clipEditor->installEventFilter(this);

    useSizeIndex(&BX_Util_Sizing::getVideoSizeIndex, &BX_Util_Sizing::setVideoSizeIndex);
    on_updateStyle(); // the panels' sizes and styles, and the zoom limits
    answerSharedButtons(&BX_UI_ViewWidget_VideoToolBody::on_increaseClicked,
                        &BX_UI_ViewWidget_VideoToolBody::on_decreaseClicked);
    connectSignals();
}

BX_UI_ViewWidget_VideoToolBody::~BX_UI_ViewWidget_VideoToolBody()
{
    // panels undocked into windows of their own have no parent to take them along
    if (controller && !controller->parentWidget())
        delete controller.data();
    if (clipEditor && !clipEditor->parentWidget())
        delete clipEditor.data();
    if (videoWindow && !videoWindow->parentWidget())
        delete videoWindow.data();
}

void BX_UI_ViewWidget_VideoToolBody::connectSignals()
{
    if (keepsConnections())
        return;
    using Self = BX_UI_ViewWidget_VideoToolBody;
    keep(connect(controller, &BX_UI_ViewWidget_VideoToolBodyController::undockClicked, this, &Self::on_undockClicked));
    keep(connect(videoWindow, &BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer::undockClicked, this,
                 &Self::on_undockClicked));
    if (videoModel)
        keep(connect(videoModel, &BX_DB_ViewModel::teamEntityChanged, this, &Self::teamEntityChanged));
    if (QWidget *panel = clipPanel ? clipPanel->clipPanelWidget() : nullptr) {
        // by name: the panel is the main window's, built apart from this view
        keep(connect(panel, SIGNAL(updateButtons()), this, SLOT(on_updateButtons())));
        keep(connect(panel, SIGNAL(filterKeyPressed(int)), this, SLOT(on_filterKeyPressed(int))));
    }
    keep(connect(clipEditor, &BX_UI_ViewWidget_VideoToolBodyClip::clipChanged, this, &Self::clipChanged));
    // the window and both panels follow each of their three zoom steps
    keepSizeChanges(&BX_Util_Sizing::videoSizeChanged, &Self::on_updateStyle);
    keepSizeChanges(&BX_Util_Sizing::videoClipsSizeChanged, &Self::on_updateStyle);
    keepSizeChanges(&BX_Util_Sizing::videoControllerSizeChanged, &Self::on_updateStyle);
}

bool BX_UI_ViewWidget_VideoToolBody::isCurrentView() const
{
    return dataBase->getCurrent() && dataBase->getCurrent()->currentViewMode == eViewVideoTool;
}

bool BX_UI_ViewWidget_VideoToolBody::isVideoDocked() const
{
    return videoWindow && videoWindow->parentWidget() != nullptr;
}

// --- selection --------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBody::initWidget()
{
    if (videoModel)
        videoModel->updateVideo();
    BX_DB_Entity *stored = BX_DB_Current::selectionOfCurrentView(dataBase);
    BX_DB_Entity *storedParent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    if (!currentEntity || currentEntity != stored || parentEntity != storedParent) {
        currentEntity = stored;
        parentEntity = storedParent;
        if (currentEntity) {
            const bool isVideo = currentEntity->entityType == eEntityVideo;
            if (clipPanel) {
                clipPanel->updateVideo(isVideo ? currentEntity : nullptr);
                if (isVideo && clipPanel->clipPanelWidget())
                    clipPanel->clipPanelWidget()->show();
            }
            // no controller stays beside a video the user left: a
            // selection without a video stops the old one
            if (!isVideo && player)
                player->stop();
        }
    }
    if (clipPanel)
        clipPanel->initWidget();
    emit updateButtons();
    announceSizeLimits();
}

void BX_UI_ViewWidget_VideoToolBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return;
    if (currentEntity == entity)
        currentEntity = nullptr;
    if (parentEntity == entity)
        parentEntity = nullptr;
}

// --- saving -----------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBody::isDirty() const
{
    if (clipEditor && clipEditor->isDirty())
        return true;
    return videoModel && videoModel->isDirty();
}

bool BX_UI_ViewWidget_VideoToolBody::accept()
{
    const bool videosDirty = videoModel && videoModel->isDirty();
    const bool clipsDirty = clipEditor && clipEditor->isDirty();
    if (!videosDirty && !clipsDirty)
        return true;
    // One press is one action: the videos, the scene editor's clip and the
    // clip panel land together or not at all. The three saves open scopes
    // of their own, which join this one instead of committing alone.
    if (!dataBase->beginTransaction()) {
        showFailedAccept();
        return false;
    }
    bool ok = true;
    if (videosDirty)
        ok = videoModel->accept();
    if (ok && clipsDirty) {
        ok = clipEditor->accept(true);
        if (ok && clipPanel)
            ok = clipPanel->accept(false);
    }
    if (ok) {
        ok = dataBase->commitTransaction();
    } else {
        dataBase->rollbackTransaction();
    }
    if (!ok) {
        showFailedAccept();
        return false;
    }
    emit teamEntityChanged(parentEntity, currentEntity, eSignalChildrenChanged);
    if (videoModel)
        videoModel->updateVideo();
    emit updateButtons();
    return true;
}

void BX_UI_ViewWidget_VideoToolBody::showFailedAccept()
{
    // The rollback gave every model back the edits it held before the
    // press; the panels show them again as they were, without re-filtering
    // a model (that would drop them).
    if (clipEditor)
        clipEditor->showCurrentClip();
    if (clipPanel)
        clipPanel->showPendingRows();
    // Said once: when the database error was shown in this action already,
    // the facade keeps this one back.
    dataBase->reportDatabaseError(tr("Die Aenderungen am Video und an den Clips wurden nicht gespeichert."));
    emit updateButtons();
}

void BX_UI_ViewWidget_VideoToolBody::reject()
{
    if (videoModel)
        videoModel->reject();
    if (clipEditor)
        clipEditor->reject();
    if (clipPanel)
        clipPanel->showPendingRows();
    emit updateButtons();
}

// --- keys -------------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBody::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses matter here. The window is read for them alone: the
    // events its own destruction sends (hide, child removed) come while it is
    // no longer a video window, and reading the typed pointer then is wrong.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // A key the docked video window leaves unhandled goes on to its parent,
    // this body, and is routed there: routing it at the window as well
    // would run every key twice (Space would play and pause at once).
    const bool reachesBodyToo = watched == videoWindow && isVideoDocked();
    if (!reachesBodyToo)
        on_filterKeyPressed(static_cast<QKeyEvent *>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void BX_UI_ViewWidget_VideoToolBody::on_filterKeyPressed(int const &key)
{
    if (!controller)
        return;
    switch (key) {
    case Qt::Key_Space: controller->keyPlayPause(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: controller->keyRecord(); break;
    case Qt::Key_Left: controller->keyBackward(); break;
    case Qt::Key_Right: controller->keyForward(); break;
    case Qt::Key_Up: controller->keyPrev(); break;
    case Qt::Key_Down: controller->keyNext(); break;
    default: break;
    }
}

void BX_UI_ViewWidget_VideoToolBody::on_updateButtons()
{
    emit updateButtons();
}

// --- leaving, returning, docking --------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBody::interruptVideoPlayer(eViewMode left)
{
    if (isCurrentView()) {
        controller->show();
        clipEditor->show();
        controller->raise();
        clipEditor->raise();
        // back in the video tool: a video paused by leaving it goes on
        if (player && left != eViewVideoTool)
            player->continuePlayer();
        return;
    }
    if (left == eViewVideoTool && isVideoDocked()) {
        if (player)
            player->interruptPlayer();
        controller->hide();
    }
    clipEditor->hide();
}

void BX_UI_ViewWidget_VideoToolBody::on_undockClicked()
{
    if (!videoWindow)
        return;
    if (isVideoDocked()) {
        videoWindow->setParent(nullptr);
        videoWindow->setWindowFlags(Qt::Window);
        videoWindow->show();
        videoWindow->raise();
        return;
    }
    videoWindow->setParent(this);
    videoWindow->setGeometry(rect());
    videoWindow->setWindowFlags(Qt::WindowStaysOnTopHint);
    videoWindow->show();
    videoWindow->raise();
    controller->raise();
    clipEditor->raise();
    if (!isCurrentView()) {
        if (player)
            player->interruptPlayer();
        controller->hide();
        clipEditor->hide();
    }
}

void BX_UI_ViewWidget_VideoToolBody::fitVideoWindow()
{
    if (isVideoDocked()) {
        videoWindow->setGeometry(rect());
        // the scene editor's first place: over the picture, below the drawing bar
        QWidget *dock = clipEditor->parentWidget();
        const BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *area = videoWindow->getVideoWidget();
        if (dock && area && dock->isAncestorOf(this)) {
            const QPoint top = area->mapTo(dock, QPoint(0, area->getBarRect().height()));
            clipEditor->setFirstPlaceArea(QRect(top, QSize(area->width(), std::max(0, area->height() - area->getBarRect().height()))));
        }
    }
    controller->updateWidgetPosition();
    clipEditor->updateWidgetPosition();
}

void BX_UI_ViewWidget_VideoToolBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitVideoWindow();
}

void BX_UI_ViewWidget_VideoToolBody::windowStateChanged()
{
    fitVideoWindow();
}

// --- zoom -------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBody::on_increaseClicked()
{
    stepSizeIndex(+1);
}

void BX_UI_ViewWidget_VideoToolBody::on_decreaseClicked()
{
    stepSizeIndex(-1);
}

void BX_UI_ViewWidget_VideoToolBody::on_updateStyle()
{
    clipEditor->updateButtonStyles();
    controller->updateButtonStyles();
    videoWindow->updateStylesheets();
    clipEditor->updateStylesheets();
    controller->updateStylesheets();
    announceSizeLimits();
}

// --- life -------------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBody::updateLanguage()
{
    clipEditor->updateLanguage();
    controller->updateLanguage();
    videoWindow->updateLanguage();
}

void BX_UI_ViewWidget_VideoToolBody::deactivatePointers()
{
    disconnectSignals();
    // the entities belong to the database that is about to close
    currentEntity = nullptr;
    parentEntity = nullptr;
}

void BX_UI_ViewWidget_VideoToolBody::reactivatePointers()
{
    videoModel = qobject_cast<BX_DB_ViewModelVideoTool *>(dataBase->getViewModel(eViewVideoTool));
    connectSignals();
}

void BX_UI_ViewWidget_VideoToolBody::deleteVideoPlayer()
{
    if (player)
        player->stop();
    delete videoWindow.data();
    if (controller && !controller->parentWidget())
        delete controller.data();
    if (clipEditor && !clipEditor->parentWidget())
        delete clipEditor.data();
}
