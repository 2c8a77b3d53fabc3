#include "BX_DB_SortTableModel.h"

BX_DB_SortTableModel::BX_DB_SortTableModel(BX_DataBase *dataBase, eViewMode viewMode,
                                           eEntityType entityType, QObject *parent)
    : QSortFilterProxyModel(parent), dataBase(dataBase), viewMode(viewMode), entityType(entityType)
{
}
