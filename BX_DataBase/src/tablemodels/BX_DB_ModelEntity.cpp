#include "BX_DB_ModelEntity.h"

#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"

#include <QCoreApplication>
#include <QDate>

BX_DB_ModelEntity::BX_DB_ModelEntity(BX_DataBase *dataBase, BX_DB_TableModel *tableModel, QString &title,
                                     QObject *parent)
    : QAbstractTableModel(parent), dataBase(dataBase), tableModel(tableModel), title(title)
{
    connectTableModel();
}

void BX_DB_ModelEntity::connectTableModel()
{
    if (!tableModel)
        return;
    // the rows are the table model's: follow its selections, inserts and
    // removals so that views never read a row that is gone
    connect(tableModel, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(tableModel, &QAbstractItemModel::modelReset, this, [this] { endResetModel(); });
    connect(tableModel, &QAbstractItemModel::rowsAboutToBeInserted, this,
            [this](const QModelIndex &, int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(tableModel, &QAbstractItemModel::rowsInserted, this, [this] { endInsertRows(); });
    connect(tableModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &, int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(tableModel, &QAbstractItemModel::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(tableModel, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { emit layoutAboutToBeChanged(); });
    connect(tableModel, &QAbstractItemModel::layoutChanged, this, [this] { emit layoutChanged(); });
    connect(tableModel, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                const int last = columnCount() - 1;
                if (last < 0)
                    return;
                const int first = qBound(0, topLeft.column() - 1, last);
                const int end = qBound(0, bottomRight.column() - 1, last);
                emit QAbstractItemModel::dataChanged(index(topLeft.row(), first), index(bottomRight.row(), end));
            });
}

bool BX_DB_ModelEntity::isSpielerTable() const
{
    return tableModel && tableModel->getEntityType() == eEntitySpieler;
}

int BX_DB_ModelEntity::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !tableModel)
        return 0;
    return tableModel->rowCount();
}

int BX_DB_ModelEntity::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !tableModel)
        return 0;
    return qMax(0, tableModel->columnCount() - 1);
}

namespace {

// The table models label their columns with the stored German words; the
// name lists show them in the program's language.
const char *const columnTitles[] = {
    QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Name"),       QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Groesse"),
    QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Gewicht"),    QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Geb. Datum"),
    QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Bemerkung"),  QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Code"),
    QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Spielsituation"), QT_TRANSLATE_NOOP("BX_DB_ModelEntity", "Image Url"),
};

}

QVariant BX_DB_ModelEntity::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!tableModel)
        return QVariant();
    const QVariant label
        = tableModel->headerData(orientation == Qt::Horizontal ? section + 1 : section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return label;
    const QByteArray key = label.toString().toUtf8();
    for (const char *title : columnTitles)
        if (key == title)
            return QCoreApplication::translate("BX_DB_ModelEntity", title);
    return label;
}

QString BX_DB_ModelEntity::storedDate(const QDate &date)
{
    return BX_Util_Date(date).standardString();
}

QDate BX_DB_ModelEntity::parseStoredDate(const QString &text)
{
    // BX_Util_Date reads the stored form and every older form (Qt's text date too)
    return BX_Util_Date(text.trimmed()).date;
}

QVariant BX_DB_ModelEntity::data(const QModelIndex &index, int role) const
{
    if (!tableModel || !index.isValid() || role != Qt::DisplayRole)
        return QVariant();
    if (index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QVariant value = tableModel->index(index.row(), index.column() + 1).data(Qt::DisplayRole);
    if (isSpielerTable() && index.column() == eColumnDatum) {
        const QDate date = parseStoredDate(value.toString());
        // shown in the form of the coach's language; the editor reads it back
        BX_DB_Translator *translator = dataBase ? dataBase->getTranslator() : nullptr;
        const BX_Util_Date shown(date);
        return date.isValid() ? QVariant(shown.localString(translator ? translator->getLanguageType() : eLanguageDE))
                              : QVariant();
    }
    return value;
}

bool BX_DB_ModelEntity::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!tableModel || !index.isValid() || role != Qt::EditRole)
        return true;
    if (index.row() >= rowCount() || index.column() >= columnCount())
        return true;
    const int column = index.column() + 1;
    QVariant stored = value;
    if (isSpielerTable() && index.column() == eColumnDatum) {
        // one stored form, whatever the editor hands over
        const QDate date = value.typeId() == QMetaType::QDate ? value.toDate() : parseStoredDate(value.toString());
        stored = storedDate(date);
    }
    tableModel->setData(tableModel->index(index.row(), column), stored, Qt::EditRole);

    // the row's entity shows the edit at once, as every pending set of the
    // table models does, also when nobody asked for it before: a later
    // lookup by id must not read the stored value while the edit is pending
    if (BX_DB_Entity *entity = tableModel->getRecord(index.row()))
        entity->setValue(column, stored);

    emit dataChanged();
    return true;
}

Qt::ItemFlags BX_DB_ModelEntity::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}
