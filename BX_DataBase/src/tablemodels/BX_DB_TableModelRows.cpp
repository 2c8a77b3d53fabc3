#include "BX_DB_TableModelRows.h"

#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

bool BX_DB_TableModelRows::isRemovedRow(BX_DB_TableModel *model, int row)
{
    // QSqlTableModel marks a row removed but not yet submitted with "!"
    return model->headerData(row, Qt::Vertical).toString() == QLatin1String("!");
}

bool BX_DB_TableModelRows::hasIdPair(BX_DB_TableModel *model, int column1, int value1, int column2, int value2)
{
    if (!model)
        return false;
    model->fetchAllRows();
    QSet<int> inModel;
    const int rows = model->rowCount();
    inModel.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        // three cells, not the whole record: the tables can be long
        inModel.insert(model->index(row, 0).data(Qt::EditRole).toInt());
        if (model->index(row, column1).data(Qt::EditRole).toInt() != value1
            || model->index(row, column2).data(Qt::EditRole).toInt() != value2)
            continue;
        if (!isRemovedRow(model, row))
            return true;
    }
    // stored rows outside the filter; rows the model holds were judged above.
    // The column names are the program's own: names read from the file's
    // schema are no SQL to format into a statement.
    const QStringList names = BX_DB_TableModel::columnNames(model->getEntityType());
    if (names.isEmpty() || column1 < 1 || column1 >= names.size() || column2 < 1 || column2 >= names.size())
        return false;
    QSqlQuery query(model->database());
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :first AND %4 = :second")
                            .arg(names.at(0), BX_Util_Global::tableName(model->getEntityType()),
                                 names.at(column1), names.at(column2));
    if (!query.prepare(sql)) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return false;
    }
    query.bindValue(QStringLiteral(":first"), value1);
    query.bindValue(QStringLiteral(":second"), value2);
    if (!query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return false;
    }
    while (query.next()) {
        if (!inModel.contains(query.value(0).toInt()))
            return true;
    }
    return false;
}
