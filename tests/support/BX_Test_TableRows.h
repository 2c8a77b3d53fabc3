#pragma once
// What a table shows, read the way a coach reads it: the cells of a row as
// one text, and every row that is not hidden.
#include <QAbstractItemModel>
#include <QStringList>
#include <QTableView>

namespace BX_Test {

// the row's cells, column by column, joined with '|'
inline QString rowCells(const QAbstractItemModel *model, int row)
{
    QStringList cells;
    for (int c = 0; model && c < model->columnCount(); ++c)
        cells << model->index(row, c).data().toString();
    return cells.join(QLatin1Char('|'));
}

// the rows the table does not hide, each as rowCells() gives it
inline QStringList visibleRows(const QTableView *table)
{
    QStringList rows;
    const QAbstractItemModel *model = table->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (!table->isRowHidden(r))
            rows << rowCells(model, r);
    return rows;
}

} // namespace BX_Test
