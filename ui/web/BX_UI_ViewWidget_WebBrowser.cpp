/*
 * Wraps the browser body in the program's view frame, so the frame's header, buttons and style
 * follow the body and the shared sizing. The constructor puts the body into widgetBody and wires
 * up the body's updateButtons signal and the sizing's browser size signal. initWidget reads the
 * current view's selection once. explorerItemClicked stores each new selection in the shared
 * current state before the body reloads.
 */
#include "BX_UI_ViewWidget_WebBrowser.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_Util_Sizing.h"

#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_WebBrowser::BX_UI_ViewWidget_WebBrowser(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_ViewWidget(dataBase, parent)
{
    setObjectName(QStringLiteral("viewWidget%1").arg(int(eViewWebBrowser)));
    // Made without a parent; the layout set on widgetBody makes widgetBody its parent and owner.
    body = new BX_UI_ViewWidget_WebBrowserBody(dataBase, nullptr);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(body);
    widgetBody->setLayout(layout);
    // The body already emitted updateButtons in its own constructor, before this connection
    // existed, so on_updateButtons is called directly below.
    connect(body, &BX_UI_ViewWidget_WebBrowserBody::updateButtons, this, [this] { on_updateButtons(); });
    if (dataBase && dataBase->getSizing())
        connect(dataBase->getSizing(), &BX_Util_Sizing::webBrowserSizeChanged, this,
                &BX_UI_ViewWidget_WebBrowser::on_updateStyle);
    on_updateStyle();
    on_updateButtons();
    initHeader();
}

void BX_UI_ViewWidget_WebBrowser::on_updateStyle()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    const int small = sizing->smallDimensionLength();
    const double f = BX_Util_Sizing::sizeFactor(sizing->getWebBrowserSizeIndex());
    // The first size follows the browser's zoom factor, the second only the screen: a small
    // dimension of 1000 with factor 1.0 gives 18 and 15, with factor 1.5 it gives 27 and 15.
    updateStylesheet(int(small * 0.018 * f), int(small * 0.015));
}

void BX_UI_ViewWidget_WebBrowser::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    body->updateLanguage();
    initHeader();
}

void BX_UI_ViewWidget_WebBrowser::initWidget()
{
    // Repeated on every entry, since another view may have changed the shared controls; only the
    // selection is read just once.
    emit dataBase->showUpDown(false);
    emit dataBase->showPlusMinus(false);
    body->updateIncreaseButtons();
    if (initialized)
        return;
    currentEntity = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
    currentParent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    currentExtra = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentParentEntity);
    initHeader();
    body->initWidget();
    initialized = true;
}

void BX_UI_ViewWidget_WebBrowser::deactivatePointers()
{
    body->deactivatePointers();
}

void BX_UI_ViewWidget_WebBrowser::reactivatePointers()
{
    body->reactivatePointers();
}

void BX_UI_ViewWidget_WebBrowser::removeCurrentEntity(BX_DB_Entity *entity)
{
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    body->removeCurrentEntity(entity);
}

bool BX_UI_ViewWidget_WebBrowser::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    BX_DB_Current *current = dataBase->getCurrent();
    if (item) {
        // the item already selected changes nothing
        if (BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity) == item->entity
            && BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity) == item->parentEntity)
            return true;
        currentEntity = item->entity;
        currentParent = item->parentEntity;
        currentExtra = item->extraEntity;
    } else {
        currentEntity = nullptr;
        currentParent = nullptr;
        currentExtra = nullptr;
    }
    // A null item clears all three. The body's initWidget reads the selection through
    // selectionOfCurrentView rather than taking it as arguments.
    const eViewMode mode = eViewMode(current->currentViewMode);
    current->currentEntity[mode] = currentEntity;
    current->parentEntity[mode] = currentParent;
    current->parentParentEntity[mode] = currentExtra;
    initHeader();
    body->initWidget();
    // Always true: with no edits to lose, a click is never refused.
    return true;
}

void BX_UI_ViewWidget_WebBrowser::on_updateButtons()
{
    for (QPushButton *button : {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                pushButtonReject})
        button->setVisible(false);
    // Follows isDirty(), which the body keeps false; the buttons are hidden either way.
    pushButtonAccept->setEnabled(body && body->isDirty());
    pushButtonReject->setEnabled(body && body->isDirty());
}
