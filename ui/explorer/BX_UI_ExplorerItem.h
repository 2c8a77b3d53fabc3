#pragma once
// A node of the explorer tree. It carries up to three entities (the row it
// shows, the entity of the node it belongs to, and an extra one such as the
// team of a video listed under a player) and answers the roles through which
// the item delegate decides between renaming in place and the entity's dialog.
#include <QIcon>
#include <QTreeWidgetItem>

class BX_DB_Entity;
class BX_UI_ExplorerItemSender;

enum eExplorerItemRole {
    eExplorerRoleName = 1095,      // read: the name to edit in place ("" when not renamable)
    eExplorerRoleRename = 1096,    // write: a new name, sends entityRenamed
    eExplorerRoleEditor = 1097,    // write: open the entity's dialog, sends entityEditor
    eExplorerRoleRenamable = 1098, // read: renamed in place
    eExplorerRoleDialog = 1099     // read: edited in its dialog
};

class BX_UI_ExplorerItem : public QTreeWidgetItem
{
public:
    BX_UI_ExplorerItem(BX_DB_Entity *entity, BX_DB_Entity *parentEntity, BX_DB_Entity *extraEntity);
    // An item that sends through the given sender instead of one of its own:
    // the explorer builds thousands of items at once, and a QObject with its
    // own connections per item cost more than the rest of the item.
    BX_UI_ExplorerItem(BX_DB_Entity *entity, BX_DB_Entity *parentEntity, BX_DB_Entity *extraEntity,
                       BX_UI_ExplorerItemSender *sharedSender);
    ~BX_UI_ExplorerItem() override;

    QVariant data(int column, int role) const override;
    void setData(int column, int role, const QVariant &value) override;

    // The icon of column 0, one shared by many items: kept in the item
    // instead of the base's table of roles, which made two lists per item
    // (a view switch makes thousands). Setting the role replaces it.
    void setSharedIcon(const QIcon &icon);

    // the kinds of entity that are renamed in place, and edited in a dialog
    static bool isRenamable(const BX_DB_Entity *entity);
    static bool isDialogEdited(const BX_DB_Entity *entity);

    BX_DB_Entity *entity = nullptr;
    BX_DB_Entity *parentEntity = nullptr;
    BX_DB_Entity *extraEntity = nullptr;
    BX_UI_ExplorerItemSender *itemSender = nullptr;

private:
    bool ownsSender = true;
    bool hasSharedIcon = false;
    QIcon sharedIcon;
};
