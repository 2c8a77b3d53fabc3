/*
 * A tree item that holds up to three entity pointers and answers custom roles: reading tells a
 * delegate whether the row's entity is renamed in place or edited in a dialog, and writing the
 * rename or editor role emits a signal through a sender instead of storing a value. The sender is
 * either the item's own, deleted with it, or one shared by many items, owned elsewhere. A column-0
 * icon can be kept in a field that overrides the decoration role until that role is written.
 */
#include "BX_UI_ExplorerItem.h"

#include "BX_DB_Entity.h"
#include "BX_UI_ExplorerItemSender.h"

BX_UI_ExplorerItem::BX_UI_ExplorerItem(BX_DB_Entity *entity, BX_DB_Entity *parentEntity, BX_DB_Entity *extraEntity)
    : QTreeWidgetItem(QTreeWidgetItem::Type)
    , entity(entity)
    , parentEntity(parentEntity)
    , extraEntity(extraEntity)
    , itemSender(new BX_UI_ExplorerItemSender)
{
    // Editable, so the delegate can start an edit and pick rename or dialog from the roles.
    setFlags(flags() | Qt::ItemIsEditable);
}

BX_UI_ExplorerItem::BX_UI_ExplorerItem(BX_DB_Entity *entity, BX_DB_Entity *parentEntity, BX_DB_Entity *extraEntity,
                                       BX_UI_ExplorerItemSender *sharedSender)
    : QTreeWidgetItem(QTreeWidgetItem::Type)
    , entity(entity)
    , parentEntity(parentEntity)
    , extraEntity(extraEntity)
    , itemSender(sharedSender)
    , ownsSender(false)
{
    setFlags(flags() | Qt::ItemIsEditable);
}

BX_UI_ExplorerItem::~BX_UI_ExplorerItem()
{
    if (ownsSender)
        delete itemSender;
}

bool BX_UI_ExplorerItem::isRenamable(const BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    switch (entity->entityType) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntityVerein:
        return true;
    default:
        return false;
    }
}

bool BX_UI_ExplorerItem::isDialogEdited(const BX_DB_Entity *entity)
{
    if (!entity)
        return false;
    switch (entity->entityType) {
    case eEntityALH:
    case eEntitySpiel:
    case eEntitySpieler:
    case eEntityTeam:
    case eEntityTermin:
    case eEntityVideo:
    case eEntityWebBrowser:
        return true;
    default:
        return false;
    }
}

void BX_UI_ExplorerItem::setSharedIcon(const QIcon &icon)
{
    sharedIcon = icon;
    hasSharedIcon = true;
    emitDataChanged();
}

QVariant BX_UI_ExplorerItem::data(int column, int role) const
{
    // Checked before the entity so an item without one still shows the shared icon.
    if (hasSharedIcon && column == 0 && role == Qt::DecorationRole)
        return sharedIcon;
    if (!entity)
        return QTreeWidgetItem::data(column, role);
    switch (role) {
    case eExplorerRoleName:
        // Non-renamable kinds give an empty name, as the role promises.
        return QVariant(isRenamable(entity) ? QString(entity->name()) : QString());
    case eExplorerRoleRenamable:
        return QVariant(isRenamable(entity));
    case eExplorerRoleDialog:
        return QVariant(isDialogEdited(entity));
    default:
        return QTreeWidgetItem::data(column, role);
    }
}

void BX_UI_ExplorerItem::setData(int column, int role, const QVariant &value)
{
    // Any write of the decoration role drops the shared icon, so the base's stored value shows
    // from then on.
    if (column == 0 && role == Qt::DecorationRole) {
        hasSharedIcon = false;
        sharedIcon = QIcon();
    }
    // Without an entity every role, the rename and editor roles too, is stored as plain data.
    if (!entity) {
        QTreeWidgetItem::setData(column, role, value);
        return;
    }
    switch (role) {
    case eExplorerRoleRename:
        // Never stored: a rename of a kind not renamed in place is dropped without a signal.
        if (isRenamable(entity))
            emit itemSender->entityRenamed(entity, value.toString());
        return;
    case eExplorerRoleEditor:
        if (isDialogEdited(entity))
            emit itemSender->entityEditor(entity, parentEntity, extraEntity);
        return;
    default:
        QTreeWidgetItem::setData(column, role, value);
    }
}
