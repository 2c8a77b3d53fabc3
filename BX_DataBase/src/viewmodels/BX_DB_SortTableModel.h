#pragma once
// The sorting proxy in front of every table model and view model. It keeps
// the facade, the view mode and the entity kind for its comparisons.
#include "BX_Util_Types.h"

#include <QSortFilterProxyModel>

class BX_DataBase;

class BX_DB_SortTableModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    BX_DB_SortTableModel(BX_DataBase *dataBase, eViewMode viewMode, eEntityType entityType,
                         QObject *parent = nullptr);

    BX_DataBase *dataBase;
    eViewMode viewMode;
    // kind of the current selection (over view models) or the table's kind
    eEntityType entityType;
};
