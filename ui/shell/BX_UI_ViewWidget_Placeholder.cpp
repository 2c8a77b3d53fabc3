/*
 * Fills the frame with a centred notice for a view mode that has no view of its own, while still
 * following the explorer selection so the title matches it. The constructor hides every button,
 * sets the notice and the title, and takes its sizes from the sizing service. initWidget reads
 * this mode's entries from BX_DB_Current without adding any. explorerItemClicked stores the
 * clicked item's entities under this mode and accepts every item.
 */
#include "BX_UI_ViewWidget_Placeholder.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_Placeholder::BX_UI_ViewWidget_Placeholder(eViewMode mode, BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_ViewWidget(dataBase, parent)
    , mode(mode)
{
    // The object name carries the mode's number, for example viewWidget3 for mode 3.
    setObjectName(QStringLiteral("viewWidget%1").arg(int(mode)));
    labelBody = new QLabel;
    labelBody->setObjectName(QStringLiteral("labelPlaceholder"));
    labelBody->setAlignment(Qt::AlignCenter);
    labelBody->setWordWrap(true);
    labelBody->setTextFormat(Qt::PlainText);
    // This gives the body area the layout that the frame does not set.
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labelBody);
    updateLanguage();
    on_updateButtons();
    on_updateStyle();
}

void BX_UI_ViewWidget_Placeholder::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    labelBody->setText(QObject::tr("Diese Ansicht ist noch nicht verfuegbar."));
    initHeader();
}

void BX_UI_ViewWidget_Placeholder::on_updateStyle()
{
    // At a small dimension of 1000, the title gets 18 px and the buttons and the notice 15. No
    // zoom step is applied.
    const int small = dataBase->getSizing()->smallDimensionLength();
    updateStylesheet(int(0.018 * small), int(0.015 * small));
    labelBody->setStyleSheet(BX_Util_StyleSheet::label(int(0.015 * small)));
}

void BX_UI_ViewWidget_Placeholder::initWidget()
{
    BX_DB_Current *current = dataBase->getCurrent();
    // find is used rather than operator[], so a mode with no entry stays absent and yields null.
    auto lookup = [mode = this->mode](const std::map<eViewMode, BX_DB_Entity *> &map) -> BX_DB_Entity * {
        const auto it = map.find(mode);
        return it == map.end() ? nullptr : it->second;
    };
    currentEntity = lookup(current->currentEntity);
    currentParent = lookup(current->parentEntity);
    currentExtra = lookup(current->parentParentEntity);
    initHeader();
}

void BX_UI_ViewWidget_Placeholder::refreshWidget()
{
    initHeader();
}

bool BX_UI_ViewWidget_Placeholder::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    currentEntity = item ? item->entity : nullptr;
    currentParent = item ? item->parentEntity : nullptr;
    currentExtra = item ? item->extraEntity : nullptr;
    BX_DB_Current *current = dataBase->getCurrent();
    // The entities are keyed by the placeholder's own mode, not by the facade's current view mode.
    current->currentEntity[mode] = currentEntity;
    current->parentEntity[mode] = currentParent;
    current->parentParentEntity[mode] = currentExtra;
    initHeader();
    // It accepts every item, and it never asks about edits because it holds none.
    return true;
}

void BX_UI_ViewWidget_Placeholder::on_updateButtons()
{
    // nothing to export and nothing to accept yet
    for (QPushButton *button : {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                pushButtonReject})
        button->setVisible(false);
}
