/*
 * Computes the games view's text and icon size in pixels from the screen's small dimension and the
 * games zoom step. It restores a table or a bare model to the column and order stored per view
 * mode in the current state. It also gives a freeze table and its frozen view one shared plain
 * delegate.
 */
#include "BX_UI_GamesStyle.h"

#include "BX_DB_Current.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_FrozenTableView.h"
#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"

#include <QStyledItemDelegate>
#include <QTableView>

namespace BX_UI_GamesStyle {

int px(BX_DataBase *dataBase, double factor)
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // Example: small dimension 1000, factor 0.015 and a size factor of 1.0 give 15; int()
    // truncates toward zero, so 15.9 would become 15.
    return int(sizing->smallDimensionLength() * factor * BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()));
}

namespace {
// the column and order kept for the view mode: the first column, ascending, when none is
std::pair<int, Qt::SortOrder> storedSort(BX_DataBase *dataBase, eViewMode mode)
{
    BX_DB_Current *current = dataBase->getCurrent();
    const auto column = current->sortIndex.find(mode);
    const auto order = current->sortOrder.find(mode);
    // A view mode with no stored entry falls back to column 0 and order 0.
    const int sortColumn = column == current->sortIndex.end() ? 0 : column->second;
    const int sortOrder = order == current->sortOrder.end() ? 0 : order->second;
    // Only a stored order of 1 means descending; 0 or any other value sorts ascending.
    return {sortColumn, sortOrder == 1 ? Qt::DescendingOrder : Qt::AscendingOrder};
}
}

void sortByStored(QTableView *table, BX_DataBase *dataBase, eViewMode mode)
{
    if (!table || !table->model())
        return;
    const auto [column, order] = storedSort(dataBase, mode);
    // A stored column outside the model leaves the current sort untouched, for example column 5 on
    // a model with 4 columns.
    if (column >= 0 && column < table->model()->columnCount())
        table->sortByColumn(column, order);
}

void sortModelByStored(QAbstractItemModel *model, BX_DataBase *dataBase, eViewMode mode)
{
    if (!model)
        return;
    const auto [column, order] = storedSort(dataBase, mode);
    if (column >= 0 && column < model->columnCount())
        model->sort(column, order);
}

void usePlainPainter(BX_DB_FreezeTableView *table)
{
    if (!table)
        return;
    const QString name = QStringLiteral("plainPainter");
    // The delegate is found among direct children by its object name, so repeated calls reuse one
    // delegate that the table owns instead of adding one each time.
    auto *plain = table->findChild<QStyledItemDelegate *>(name, Qt::FindDirectChildrenOnly);
    if (!plain) {
        plain = new QStyledItemDelegate(table);
        plain->setObjectName(name);
    }
    table->setItemDelegate(plain);
    // The frozen view paints with the very same delegate object.
    if (QTableView *frozen = table->getFrozenView())
        frozen->setItemDelegate(plain);
}

}
