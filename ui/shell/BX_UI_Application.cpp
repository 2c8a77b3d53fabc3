#include "BX_UI_Application.h"

#include "BX_DB_CleanClose.h"
#include "BX_DB_Current.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DataBase.h"
#include "BX_DB_Translator.h"
#include "BX_UI_HelpEngine.h"
#include "BX_UI_ViewFactory.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_UI_ProcessExit.h"
#include "BX_UI_Version.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>
#include <QStackedWidget>
#include <cmath>

namespace {
const char *const keyGeometry = "BrontexGeometry";
const char *const keyState = "BrontexState";
const char *const keyPos = "BrontexPos";
const char *const keySize = "BrontexSize";

// background of the centre
const QColor centreColour(QStringLiteral("#333331"));
}

void BX_UI_Application::prepareApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Bron Tex"));
    QCoreApplication::setOrganizationName(QStringLiteral("Marevo"));
    QCoreApplication::setApplicationVersion(BX_UI_Version::version());
}

BX_UI_Application::BX_UI_Application(QSplashScreen *splash)
    : QMainWindow(nullptr)
{
    // The facade brings the one translator of the program, which installs
    // the stored language; it outlives the window (see getDataBase).
    dataBase = new BX_DataBase(this);
    // the one video player engine; the facade keeps it for the whole run
    dataBase->setPlayer(new BX_DB_OpenCVPlayer());

    qApp->setStyleSheet(BX_Util_StyleSheet::application(fontPx()));
    QApplication::setFont(BX_Util_StyleSheet::menuFont(fontPx()), "QMenu");

    QPalette background = palette();
    background.setColor(QPalette::Window, centreColour);
    setPalette(background);
    setAutoFillBackground(true);

    if (!initBrontex(splash)) {
        BX_UI_ProcessExit::exit(1);
        return;
    }
    dataBaseReady = true;

    // The four areas. The explorer and the clip panel let the window watch
    // them, for dragging their borders.
    header = new BX_UI_WidgetHeader(dataBase, this);
    connect(header, &BX_UI_WidgetHeader::teamsClicked, this, &BX_UI_Application::on_viewTeams);
    connect(header, &BX_UI_WidgetHeader::termineClicked, this, &BX_UI_Application::on_viewTermine);
    connect(header, &BX_UI_WidgetHeader::spieleClicked, this, &BX_UI_Application::on_viewSpiele);
    connect(header, &BX_UI_WidgetHeader::playbookClicked, this, &BX_UI_Application::on_viewPlaybook);
    connect(header, &BX_UI_WidgetHeader::videoToolClicked, this, &BX_UI_Application::on_viewVideoTool);
    connect(header, &BX_UI_WidgetHeader::webBrowserClicked, this, &BX_UI_Application::on_viewWebBrowser);
    connect(header, &BX_UI_WidgetHeader::menuClicked, this, &BX_UI_Application::on_showMenu);
    createExplorer();
    // the panel lets the window watch it itself
    clips = new BX_UI_WidgetClips(dataBase, this);
    clips->setObjectName(QStringLiteral("clips"));

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    for (int mode = eViewTeams; mode <= eViewWebBrowser; ++mode) {
        BX_UI_ViewWidget *view = BX_UI_ViewFactory::create(eViewMode(mode), dataBase, stackedWidget, clips);
        views.insert(mode, view);
        stackedWidget->addWidget(view);
    }
    connectExplorer();

    mainMenu = std::make_unique<BX_UI_WidgetMainMenu>(dataBase, nullptr);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::databeseNew, this, &BX_UI_Application::on_databaseNew);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::databeseOpen, this, &BX_UI_Application::on_databaseOpen);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::updateHistory, this, &BX_UI_Application::on_updateHistory);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::helpOnline, this, &BX_UI_Application::on_help);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::helpAbout, this, &BX_UI_Application::on_helpAbout);
    connect(mainMenu.get(), &BX_UI_WidgetMainMenu::helpAboutQt, this, &BX_UI_Application::on_helpAboutQt);
    // the menu's commands close it before their dialog opens
    using Menu = BX_UI_WidgetMainMenu;
    const QList<std::pair<void (Menu::*)(), void (BX_UI_Application::*)()>> commands{
        {&Menu::databaseExport, &BX_UI_Application::on_databaseExportDataBase},
        {&Menu::databaseImport, &BX_UI_Application::on_databaseImportDataBase},
        {&Menu::importVideoTracker, &BX_UI_Application::on_databaseImportVideoTracker},
        {&Menu::databaseCleanup, &BX_UI_Application::on_databaseCleanup},
        {&Menu::editSpieler, &BX_UI_Application::on_editSpieler},
        {&Menu::editVerein, &BX_UI_Application::on_editVerein},
        {&Menu::editMannschaft, &BX_UI_Application::on_editMannschaft},
        {&Menu::editLiga, &BX_UI_Application::on_editLiga},
        {&Menu::editSaison, &BX_UI_Application::on_editSaison}};
    for (const auto &command : commands) {
        const auto slot = command.second;
        connect(mainMenu.get(), command.first, this, [this, slot]() {
            emit dataBase->killAllMenus();
            (this->*slot)();
        });
    }
    connect(dataBase, &BX_DataBase::killAllMenus, mainMenu.get(), &BX_UI_WidgetMainMenu::on_hideMenu);
    connect(dataBase, &BX_DataBase::showToast, this, &BX_UI_Application::on_showToast);
    connect(&dataBase->getTranslator()->timer, &QTimer::timeout, this, &BX_UI_Application::on_languageChanged);
    helpEngine = std::make_unique<BX_UI_HelpEngine>();
    createDialogs();

    BX_Util_Sizing *sizing = dataBase->getSizing();
    connect(sizing, &BX_Util_Sizing::animateExplorerStretch, this, &BX_UI_Application::on_animateStretch);
    connect(sizing, &BX_Util_Sizing::animateClipsStretch, this, &BX_UI_Application::on_animateStretch);

    readSettings();
    setUnifiedTitleAndToolBarOnMac(true);
}

BX_UI_Application::~BX_UI_Application()
{
    // the menu is a window of its own; it must not outlive the facade it reads
    if (dataBase)
        disconnect(dataBase, nullptr, mainMenu.get(), nullptr);
}

int BX_UI_Application::fontPx() const
{
    return int(0.015 * dataBase->getSizing()->smallDimensionLength());
}

QList<int> BX_UI_Application::closingOrder()
{
    return {eViewTeams, eViewTermine, eViewSpiele, eViewVideoTool, eViewPlaybook};
}

QString BX_UI_Application::fileFilter()
{
    return tr("Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)");
}

QWidget *BX_UI_Application::headerArea() const
{
    return header;
}

QWidget *BX_UI_Application::explorerArea() const
{
    return explorer;
}

QWidget *BX_UI_Application::clipsArea() const
{
    return clips;
}

void BX_UI_Application::setInitialized()
{
    initialized = true;
}

// --- settings ------------------------------------------------------------------------

void BX_UI_Application::showAtStart()
{
    // The views size their fonts to the screen, not to the window: in a
    // window of 65 % of the screen the game's recording page cuts its start
    // button and throw-off choice on every screen size. The first start
    // therefore fills the screen; the centred window stays the normal one.
    if (placedAtFirstStart) {
        showMaximized();
        return;
    }
    show();
    keepFrameOnScreen();
}

QRect BX_UI_Application::startScreen() const
{
    // the screen the sizing service measures (a test may set it)
    return dataBase && dataBase->getSizing() ? dataBase->getSizing()->availableGeometry()
        : QGuiApplication::primaryScreen()   ? QGuiApplication::primaryScreen()->availableGeometry()
                                             : QRect(0, 0, 1024, 768);
}

void BX_UI_Application::keepFrameOnScreen()
{
    // A placement stored on a larger screen was fitted to this one before
    // the window had its frame: the frame then reached past the screen's
    // edge and with it the bottom row of buttons. Once shown, the frame is
    // known and the window fits inside the screen frame and all.
    if (isMaximized() || isFullScreen() || isMinimized())
        return;
    const QRect frame = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                           frame.bottom() - inner.bottom());
    const QRect room = startScreen().marginsRemoved(margins);
    if (!room.isValid() || room.contains(inner))
        return;
    setGeometry(BX_Util_Sizing::clampedWindowGeometry(inner, room, BX_Util_Sizing::minimumWindowSize(room)));
}

void BX_UI_Application::readSettings()
{
    QSettings settings;
    const QByteArray geometry = settings.value(QLatin1String(keyGeometry)).toByteArray();
    const QRect available = startScreen();
    if (!geometry.isEmpty() && restoreGeometry(geometry)) {
        // The screen may have changed since the geometry was stored: the
        // window comes back whole on it and never shrunk to a useless size.
        if (!isMaximized() && !isFullScreen())
            setGeometry(BX_Util_Sizing::clampedWindowGeometry(this->geometry(), available,
                                                              BX_Util_Sizing::minimumWindowSize(available)));
    } else {
        const int w = available.width();
        const int h = available.height();
        resize(int(0.65 * w), int(0.65 * h));
        move(available.x() + (w - width()) / 2, available.y() + (h - height()) / 2);
        placedAtFirstStart = true;
    }
    restoreState(settings.value(QLatin1String(keyState)).toByteArray(), 0);

    BX_DB_Current *current = dataBase->getCurrent();
    const int stored = current->currentViewMode;
    current->currentViewMode = -1;
    switch (stored) {
    case eViewTermine: on_viewTermine(); break;
    case eViewSpiele: on_viewSpiele(); break;
    case eViewPlaybook: on_viewPlaybook(); break;
    case eViewVideoTool: on_viewVideoTool(); break;
    case eViewWebBrowser: on_viewWebBrowser(); break;
    default: on_viewTeams(); break;
    }
}

void BX_UI_Application::writeSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(keyGeometry), saveGeometry());
    settings.setValue(QLatin1String(keyState), saveState(0));
    dataBase->getCurrent()->writeSettings();
}

void BX_UI_Application::writeWindowPlacement()
{
    QSettings settings;
    settings.setValue(QLatin1String(keyPos), pos());
    settings.setValue(QLatin1String(keySize), size());
}

// --- window events -------------------------------------------------------------------

void BX_UI_Application::placeLowerAreas(const QSize &size)
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    if (explorer)
        explorer->setGeometry(sizing->leftWidgetRect(size));
    if (stackedWidget)
        stackedWidget->setGeometry(sizing->centerWidgetRect(size));
    if (clips)
        clips->setGeometry(sizing->rightWidgetRect(size));
}

void BX_UI_Application::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (!dataBaseReady)
        return;
    const QSize s = size();
    if (header)
        header->setGeometry(dataBase->getSizing()->headerRect(s));
    placeLowerAreas(s);
    emit dataBase->killAllMenus();
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        writeWindowPlacement();
}

void BX_UI_Application::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (!dataBaseReady)
        return;
    emit dataBase->killAllMenus();
    writeWindowPlacement();
}

void BX_UI_Application::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && dataBase)
        emit dataBase->killAllMenus();
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (BX_UI_ViewWidget *videoTool = views.value(eViewVideoTool))
            videoTool->windowStateChanged();
    }
}

void BX_UI_Application::closeEvent(QCloseEvent *event)
{
    // Each view with unsaved edits may keep the window open first; the web
    // browser view holds no edits and is not asked.
    for (const int mode : closingOrder()) {
        BX_UI_ViewWidget *view = views.value(mode);
        if (view && !view->mayBeChanged()) {
            event->ignore();
            return;
        }
    }

    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = QCoreApplication::applicationName();
    request.text = tr("Do you really want to close Bron Tex?");
    request.windowFlags = Qt::WindowStaysOnTopHint;
    request.hasWindowFlags = true;
    request.styleSheet = BX_Util_StyleSheet::dialog(fontPx());
    BX_Util_MessageBox::Button yes;
    yes.text = BX_Util_Global::trJa();
    yes.role = QMessageBox::AcceptRole;
    BX_Util_MessageBox::Button no;
    no.text = BX_Util_Global::trNein();
    no.role = QMessageBox::RejectRole;
    request.buttons = {yes, no};
    request.escapeIndex = 1;

    if (BX_Util_MessageBox::exec(request) != 0) {
        event->ignore();
        return;
    }
    writeSettings();
    if (BX_UI_ViewWidget *videoTool = views.value(eViewVideoTool))
        videoTool->deleteVideoPlayer();
    emit dataBase->killAllMenus();
    emit dataBase->killAllToasts();
    // the file as the program leaves it: its next open may trust it
    BX_DB_CleanClose::rememberSession(dataBase);
    event->accept();
}

// --- dragging the side panels' borders ----------------------------------------------

bool BX_UI_Application::isExplorerResizePos(const QPoint &global) const
{
    // the strip along the explorer's right edge while it is stretched
    return explorer && explorer->isResizePos(global);
}

bool BX_UI_Application::isClipsResizePos(const QPoint &global) const
{
    // the strip along the clip panel's left edge while it is stretched
    return clips && clips->isResizePos(global);
}

bool BX_UI_Application::eventFilter(QObject *watched, QEvent *event)
{
    // never consumes an event: the panels keep their own handling
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const QPointF g = static_cast<QMouseEvent *>(event)->globalPosition();
        const QPoint p(int(std::lround(g.x())), int(std::lround(g.y())));
        if (watched == explorer) {
            explorerDrag = isExplorerResizePos(p);
            if (explorerDrag)
                lastDragPos = p;
        } else if (watched == clips) {
            clipsDrag = isClipsResizePos(p);
            if (clipsDrag)
                lastDragPos = p;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == explorer || watched == clips) {
            explorerDrag = false;
            clipsDrag = false;
        }
        break;
    case QEvent::MouseMove: {
        if (!explorerDrag && !clipsDrag)
            break;
        const QPointF g = static_cast<QMouseEvent *>(event)->globalPosition();
        const int dx = int(std::lround(g.x())) - lastDragPos.x();
        if (dx == 0)
            break;
        BX_Util_Sizing *sizing = dataBase->getSizing();
        if (explorerDrag)
            sizing->stretchExplorer(dx);
        else
            sizing->stretchClips(dx);
        placeLowerAreas(size());
        lastDragPos = g.toPoint();
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void BX_UI_Application::on_animateStretch()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const QSize s = size();
    const QList<QPair<QWidget *, QRect>> targets = {
        {explorer, sizing->leftWidgetRect(s)},
        {stackedWidget, sizing->centerWidgetRect(s)},
        {clips, sizing->rightWidgetRect(s)},
    };
    auto *group = new QParallelAnimationGroup(this);
    for (const auto &target : targets) {
        QWidget *widget = target.first;
        if (!widget || widget->geometry() == target.second)
            continue;
        auto *animation = new QPropertyAnimation(widget, "geometry", group);
        animation->setDuration(200);
        animation->setStartValue(widget->geometry());
        animation->setEndValue(target.second);
        group->addAnimation(animation);
        // the explorer and the clip panel take over their new stretch state
        // when the group finishes
        if (widget == explorer)
            connect(group, &QAbstractAnimation::finished, explorer, &BX_UI_WidgetExplorer::on_animationFinished);
        if (widget == clips)
            connect(group, &QAbstractAnimation::finished, clips, &BX_UI_WidgetClips::on_animationFinished);
    }
    // a panel already at its place takes its stretch state at once
    if (clips && clips->geometry() == sizing->rightWidgetRect(s))
        clips->on_animationFinished();
    group->start(QAbstractAnimation::DeleteWhenStopped);
}
