// The explorer panel's frame: form, icons, sizes and styles, the stretched
// and collapsed layout, its connections, and what the main window calls.
#include "BX_UI_WidgetExplorer.h"
#include "ui_BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerItemDelegate.h"
#include "BX_UI_ExplorerItemSender.h"
#include "BX_UI_ExplorerMenu.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_IconSet.h"
#include "BX_Util_Global.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTreeWidgetItemIterator>

namespace {
// Both lists are indexed by entity kind. The player-link kinds of appointments and games have
// table models here but no sort models, so sortModels.value gives null for them.
const QList<eEntityType> &modelKinds()
{
    static const QList<eEntityType> kinds = {eEntitySaison, eEntityTeam,     eEntityTeamSpieler, eEntityTermin,
                                             eEntityTerminSpieler, eEntitySpiel, eEntitySpielSpieler, eEntityALH,
                                             eEntityPlaybook, eEntitySituation, eEntityVideo, eEntityClip,
                                             eEntityWebBrowser};
    return kinds;
}
const QList<eEntityType> &proxyKinds()
{
    static const QList<eEntityType> kinds = {eEntitySaison, eEntityTeam, eEntityTeamSpieler, eEntityTermin,
                                             eEntitySpiel,  eEntityALH,  eEntityPlaybook,    eEntitySituation,
                                             eEntityVideo,  eEntityClip, eEntityWebBrowser};
    return kinds;
}
}

BX_UI_WidgetExplorer::BX_UI_WidgetExplorer(BX_DataBase *db, BX_UI_Application *application, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::BX_UI_WidgetExplorer)
    , dataBase(db)
    , application(application)
{
    // Fetched first because initFullTree reads these models.
    fetchModels();

    treeWidget = new BX_UI_ExplorerTreeWidget(db, this);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    // Without a parent the menu is a top-level popup; the destructor deletes it.
    explorerMenu = new BX_UI_ExplorerMenu(db, nullptr);
    // an item sends a rename only for the kinds renamed in place and an edit
    // only for the others, so one sender serves both for every item
    itemSender = new BX_UI_ExplorerItemSender(this);
    connect(itemSender, &BX_UI_ExplorerItemSender::entityRenamed, this, &BX_UI_WidgetExplorer::on_entityRenamed);
    connect(itemSender, &BX_UI_ExplorerItemSender::entityEditor, this, &BX_UI_WidgetExplorer::on_entityEditor);

    // layoutTreeWidget and the buttons exist only after setupUi, so the tree is added and the
    // icons are set after this call.
    ui->setupUi(this);

    ui->pushButtonLiga->setIcon(iconExplorerLiga());
    ui->pushButtonVerein->setIcon(iconExplorerTeam());
    ui->pushButtonVideos->setIcon(iconExplorerVideo());
    ui->pushButtonALHs->setIcon(iconExplorerALH());
    ui->pushButtonSpieler->setIcon(iconExplorerSpieler());
    ui->pushButtonSituationen->setIcon(iconExplorerSituation());
    ui->toolButtonFontSizeIncrease->setIcon(iconZoomIn());
    ui->toolButtonFontSizeDecrease->setIcon(iconZoomOut());
    ui->toolButtonArrowUp->setIcon(iconArrowUp());
    ui->toolButtonArrowDown->setIcon(iconArrowDown());
    ui->toolButtonEdit->setIcon(iconEdit());
    ui->toolButtonPlus->setIcon(iconPlus());
    ui->toolButtonMinus->setIcon(iconMinus());

    ui->layoutTreeWidget->addWidget(treeWidget);
    treeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    // The delegate writes into the tree's own model, so its editor-role requests reach the tree's
    // items. Making the tree its parent gives the delegate an owner.
    auto *delegate = new BX_UI_ExplorerItemDelegate(treeWidget->model());
    delegate->setParent(treeWidget);
    treeWidget->setItemDelegate(delegate);

    // Signals are connected last, so the selection changes made while the tree is built do not
    // reach on_itemChanged.
    initButtons();
    initFullTree();

    updateStretch();
    updateButtonStyles();
    updateStylesheets();
    updateFontSizeButtons();

    connectSignals();
    // The parent then sees this panel's events before the panel does.
    if (parent)
        installEventFilter(parent);
}

BX_UI_WidgetExplorer::~BX_UI_WidgetExplorer()
{
    // Disconnected first, so no slot runs while the members below are being torn down.
    disconnectSignals();
    teamItems.clear();
    selectedItem = nullptr;
    // the popup has no parent; it must not outlive the panel that feeds it
    delete explorerMenu;
}

void BX_UI_WidgetExplorer::fetchModels()
{
    // Cleared so a refetch from reactivatePointers keeps no model pointers from before.
    tableModels.clear();
    sortModels.clear();
    if (!dataBase)
        return;
    for (eEntityType kind : modelKinds())
        tableModels.insert(kind, dataBase->getTableModel(kind));
    for (eEntityType kind : proxyKinds())
        sortModels.insert(kind, dataBase->getSortTableModel(kind));
    // The seasons are sorted ascending by column 1. If that model is missing, value gives null and
    // no sort happens.
    if (BX_DB_SortTableModel *saisons = sortModels.value(eEntitySaison))
        saisons->sort(1, Qt::AscendingOrder);
}

bool BX_UI_WidgetExplorer::mayBeChanged()
{
    // Without an application object, changes are always allowed.
    return !application || application->mayBeChanged();
}

// --- sizes and styles ----------------------------------------------------------------

int BX_UI_WidgetExplorer::smallPx(double fraction) const
{
    // Expects the data facade and its sizing to be present.
    return int(dataBase->getSizing()->smallDimensionLength() * fraction);
}

void BX_UI_WidgetExplorer::updateButtonStyles()
{
    // Example: a small dimension of 1080 gives 32 px tool buttons and icons, and 16 px
    // filter-button icons.
    const int a = smallPx(0.03);
    for (QToolButton *b : {ui->toolButtonFontSizeIncrease, ui->toolButtonFontSizeDecrease, ui->toolButtonStretch,
                           ui->toolButtonArrowUp, ui->toolButtonArrowDown, ui->toolButtonEdit, ui->toolButtonPlus,
                           ui->toolButtonMinus}) {
        b->setMinimumSize(a, a);
        b->setMaximumSize(a, a);
        b->setIconSize(QSize(a, a));
    }
    const int b = smallPx(0.015);
    for (QPushButton *p : {ui->pushButtonLiga, ui->pushButtonVerein, ui->pushButtonVideos, ui->pushButtonALHs,
                           ui->pushButtonSpieler, ui->pushButtonSituationen})
        p->setIconSize(QSize(b, b));
}

void BX_UI_WidgetExplorer::updateStylesheets()
{
    const BX_Util_Sizing *sizing = dataBase->getSizing();
    // computed in floating point and truncated once
    const int f = int(BX_Util_Sizing::sizeFactor(sizing->getExplorerSizeIndex()) * sizing->smallDimensionLength() * 0.015);
    // Line edits and dialogs under the panel follow the explorer size factor. The labels and
    // buttons styled below use the plain small dimension and ignore the size index.
    setStyleSheet(BX_Util_StyleSheet::lineEdit(f) + BX_Util_StyleSheet::qDialog(f));
    const QString labelStyle = BX_Util_StyleSheet::label(smallPx(0.018));
    ui->labelTitle->setStyleSheet(labelStyle);
    ui->labelClipFilter->setStyleSheet(labelStyle);
    const QString filterStyle = BX_Util_StyleSheet::filterButton(smallPx(0.015));
    for (QPushButton *p : {ui->pushButtonLiga, ui->pushButtonVerein, ui->pushButtonVideos, ui->pushButtonALHs,
                           ui->pushButtonSpieler, ui->pushButtonSituationen})
        p->setStyleSheet(filterStyle);
    const QString toolStyle = BX_Util_StyleSheet::flatIconButton();
    for (QToolButton *b : {ui->toolButtonFontSizeIncrease, ui->toolButtonFontSizeDecrease, ui->toolButtonStretch,
                           ui->toolButtonArrowUp, ui->toolButtonArrowDown, ui->toolButtonEdit, ui->toolButtonPlus,
                           ui->toolButtonMinus})
        b->setStyleSheet(toolStyle);
}

void BX_UI_WidgetExplorer::updateFontSizeButtons()
{
    const BX_Util_Sizing *sizing = dataBase->getSizing();
    // At the largest index the increase button is disabled, and at the smallest index the decrease
    // button is.
    ui->toolButtonFontSizeIncrease->setEnabled(sizing->getExplorerSizeIndex() < sizing->getMaxSizeIndex());
    ui->toolButtonFontSizeDecrease->setEnabled(sizing->getMinSizeIndex() < sizing->getExplorerSizeIndex());
}

void BX_UI_WidgetExplorer::on_updateStyle()
{
    // The same styling steps as in the constructor, run each time the explorer size changes.
    updateButtonStyles();
    updateStylesheets();
    updateFontSizeButtons();
}

void BX_UI_WidgetExplorer::updateStretch()
{
    // When collapsed, the tree, title, sorting and filters are hidden, and spacing 0 packs the
    // remaining widgets together.
    const bool stretched = dataBase->getSizing()->isExplorerStretched();
    ui->toolButtonStretch->setIcon(stretched ? iconLeftArrows() : iconRightArrows());
    ui->widgetButtons->setVisible(stretched);
    ui->widgetSortierung->setVisible(stretched);
    // The clip filter row shows only when the panel is stretched and the view is the video tool.
    updateClipFilter(stretched && viewMode() == eViewVideoTool);
    ui->widgetTreeWidget->setVisible(stretched);
    ui->labelTitle->setVisible(stretched);
    ui->pushButtonLiga->setVisible(stretched);
    ui->pushButtonVerein->setVisible(stretched);
    ui->gridLayout->setSpacing(stretched ? 6 : 0);
}

void BX_UI_WidgetExplorer::updateClipFilter(const bool &show)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ui->labelClipFilter, ui->pushButtonVideos, ui->pushButtonALHs,
                                                        ui->pushButtonSpieler, ui->pushButtonSituationen})
        w->setVisible(show);
}

void BX_UI_WidgetExplorer::updateArrowButtons()
{
    ui->toolButtonArrowUp->setEnabled(treeWidget->isScrollUpPossible());
    ui->toolButtonArrowDown->setEnabled(treeWidget->isScrollDownPossible());
}

void BX_UI_WidgetExplorer::on_scrollbarChanged()
{
    updateArrowButtons();
}

void BX_UI_WidgetExplorer::on_itemCollapsed(QTreeWidgetItem *)
{
    // Any popup still open is closed before the collapsed tree is scrolled or clicked again.
    emit dataBase->killAllMenus();
    updateArrowButtons();
}

// --- connections ---------------------------------------------------------------------

void BX_UI_WidgetExplorer::connectSignals()
{
    // always in pairs with disconnectSignals, so no connection is ever doubled
    if (connected)
        return;
    connected = true;
    auto &c = connections;
    // A context-menu request on the tree opens the add menu just as the plus button does.
    c << connect(treeWidget, &QWidget::customContextMenuRequested, this, &BX_UI_WidgetExplorer::on_toolButtonPlus_clicked);
    c << connect(treeWidget, &QTreeWidget::currentItemChanged, this, &BX_UI_WidgetExplorer::on_itemChanged);
    c << connect(treeWidget, &QTreeWidget::itemCollapsed, this, &BX_UI_WidgetExplorer::on_itemCollapsed);
    c << connect(treeWidget, &QTreeWidget::itemExpanded, this, &BX_UI_WidgetExplorer::on_itemExpanded);
    c << connect(treeWidget, &BX_UI_ExplorerTreeWidget::scrollbarChanged, this, &BX_UI_WidgetExplorer::on_scrollbarChanged);
    c << connect(dataBase, &BX_DataBase::updateEditIcons, this, &BX_UI_WidgetExplorer::on_updateEditIcons);
    c << connect(ui->toolButtonArrowUp, &QToolButton::clicked, treeWidget, &BX_UI_ExplorerTreeWidget::on_upClicked);
    c << connect(ui->toolButtonArrowDown, &QToolButton::clicked, treeWidget, &BX_UI_ExplorerTreeWidget::on_downClicked);
    c << connect(treeWidget, &BX_UI_ExplorerTreeWidget::mouseClicked, this, &BX_UI_WidgetExplorer::on_mouseClicked);
    c << connect(treeWidget, &BX_UI_ExplorerTreeWidget::mouseDoubleClicked, this, &BX_UI_WidgetExplorer::on_mouseDoubleClicked);
    // A long press is handled exactly like a double click.
    c << connect(treeWidget, &BX_UI_ExplorerTreeWidget::mouseLongPressed, this, &BX_UI_WidgetExplorer::on_mouseDoubleClicked);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addTeam, this, &BX_UI_WidgetExplorer::on_addTeam);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addSpieler, this, &BX_UI_WidgetExplorer::on_addSpieler);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addTermin, this, &BX_UI_WidgetExplorer::on_addTermin);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addSpiel, this, &BX_UI_WidgetExplorer::on_addSpiel);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addALH, this, &BX_UI_WidgetExplorer::on_addALH);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addVideo, this, &BX_UI_WidgetExplorer::on_addVideo);
    c << connect(explorerMenu, &BX_UI_ExplorerMenu::addURL, this, &BX_UI_WidgetExplorer::on_addURL);
    // This adds to the menu's own killAllMenus connection; hiding an already hidden widget does
    // nothing more.
    c << connect(dataBase, &BX_DataBase::killAllMenus, explorerMenu, &BX_UI_ExplorerMenu::on_hideMenu);
    c << connect(dataBase->getSizing(), &BX_Util_Sizing::explorerSizeChanged, this, &BX_UI_WidgetExplorer::on_updateStyle);
    c << connect(treeWidget, &BX_UI_ExplorerTreeWidget::keyPressed, this, &BX_UI_WidgetExplorer::on_keyPressed);
    c << connect(dataBase, &BX_DataBase::signalToExplorer, this, &BX_UI_WidgetExplorer::on_signalToExplorer);
}

void BX_UI_WidgetExplorer::disconnectSignals()
{
    // Only the stored handles are removed; the itemSender connections made in the constructor
    // stay.
    for (const QMetaObject::Connection &c : std::as_const(connections))
        disconnect(c);
    connections.clear();
    connected = false;
}

// --- for the main window -------------------------------------------------------------

void BX_UI_WidgetExplorer::initWidget()
{
    // The arrow buttons are updated last because rebuilding the team children changes the scroll
    // range.
    updateClipFilter(viewMode() == eViewVideoTool && dataBase->getSizing()->isExplorerStretched());
    emit dataBase->killAllMenus();
    initFullTeamChildren();
    initSelection();
    updateButtons();
    updateArrowButtons();
}

void BX_UI_WidgetExplorer::deactivatePointers()
{
    // Models and tree stay as they are until reactivatePointers refetches and rebuilds them, which
    // happens before signals are reconnected so the rebuild fires no slots.
    disconnectSignals();
}

void BX_UI_WidgetExplorer::reactivatePointers()
{
    fetchModels();
    initFullTree();
    connectSignals();
}

void BX_UI_WidgetExplorer::fallBack()
{
    // Matched by pointer identity; if no item holds the entity, the selection is left unchanged.
    BX_DB_Entity *entity = BX_DB_Current::selectionOfCurrentView(dataBase);
    if (!entity)
        return;
    // The iterator visits every item, including children of collapsed branches, and each item is
    // treated as a BX_UI_ExplorerItem.
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
        if (item->entity == entity) {
            // with the connections in place: the current-item road hands it to the view
            treeWidget->setCurrentItem(item);
            return;
        }
    }
}

QPoint BX_UI_WidgetExplorer::addDialogPoint() const
{
    // The plus button's top-right corner, in screen coordinates.
    return ui->toolButtonPlus->mapToGlobal(QPoint(ui->toolButtonPlus->width(), 0));
}

bool BX_UI_WidgetExplorer::isResizePos(const QPoint &globalPos) const
{
    if (!dataBase->getSizing()->isExplorerStretched())
        return false;
    const int a = smallPx(0.03);
    // Example: with a width of 300 and a = 32, the strip spans x 252 to 298 over the full height.
    const QRect strip(QPoint(width() - a - 16, 0), QPoint(width() - 2, height() - 1));
    const QPoint p = mapFromGlobal(globalPos);
    if (!strip.contains(p))
        return false;
    for (QToolButton *b : {ui->toolButtonStretch, ui->toolButtonPlus, ui->toolButtonMinus, ui->toolButtonEdit,
                           ui->toolButtonFontSizeIncrease, ui->toolButtonFontSizeDecrease, ui->toolButtonArrowUp,
                           ui->toolButtonArrowDown}) {
        // updateButtonStyles fixes the tool buttons at a×a, so this square covers each button.
        const QRect square(b->mapTo(this, QPoint(0, 0)), QSize(a, a));
        if (square.contains(p))
            return false;
    }
    return true;
}

void BX_UI_WidgetExplorer::updateLanguage()
{
    ui->retranslateUi(this);
    // The title depends on the current view mode.
    const QString title = BX_Util_Global::headerViewTitle(viewMode());
    if (QTreeWidgetItem *header = treeWidget->headerItem())
        header->setText(0, title);
    ui->labelTitle->setText(title);
    explorerMenu->updateLanguage();
    // appointments and games lead with their date in the language's form
    // ("Sa. 20.09.2025", "Sat 09/20/2025"): those items are written again
    for (QTreeWidgetItemIterator it(treeWidget); *it; ++it) {
        auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
        // Only appointment and game items are rewritten; all other items keep their text.
        if (item->entity
            && (item->entity->entityType == eEntityTermin || item->entity->entityType == eEntitySpiel))
            item->setData(0, Qt::DisplayRole, childText(item->entity));
    }
}

// --- events --------------------------------------------------------------------------

void BX_UI_WidgetExplorer::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Fills the whole panel with an opaque dark colour; the painter is ended before the base class
    // paints.
    painter.setBrush(QColor(QStringLiteral("#222220")));
    const QRect r = rect();
    painter.drawRects(&r, 1);
    painter.end();
    QWidget::paintEvent(event);
}

void BX_UI_WidgetExplorer::keyPressEvent(QKeyEvent *event)
{
    // the panel consumes every key; the Delete key removes the selected entry
    on_keyPressed(event->key(), event->modifiers());
    // Accepted so the key does not propagate to the parent.
    event->accept();
}
