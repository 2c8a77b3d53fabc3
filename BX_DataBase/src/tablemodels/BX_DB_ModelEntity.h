#pragma once
// The item model of the name-list editor: one table model shown without its
// id column. Column c is column c + 1 of the table model, rows are its rows
// one to one; every edit becomes a pending edit of the table model (which
// the editor submits or reverts) and reaches the row's cached entity at
// once, so that every view holding the entity shows the new value.
//
// A player's birth date (column 3) is stored as "dd.MM.yyyy"; older files
// may hold other forms, which are read too and shown as "dd.MM.yyyy".
#include "BX_DB_TableModel.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QString>

class BX_DataBase;

class BX_DB_ModelEntity : public QAbstractTableModel
{
    Q_OBJECT
public:
    BX_DB_ModelEntity(BX_DataBase *dataBase, BX_DB_TableModel *tableModel, QString &title,
                      QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Qt::EditRole only (true in every case, as the editor expects)
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    BX_DB_TableModel *getTableModel() const { return tableModel; }
    QString getTitle() const { return title; }
    // true when the shown table is the player table (measures and birth date)
    bool isSpielerTable() const;

    // the stored form of a birth date, "dd.MM.yyyy"; empty for an invalid date
    static QString storedDate(const QDate &date);
    // a stored birth date in any form the program wrote, invalid when none
    static QDate parseStoredDate(const QString &text);

    // the player table's columns in this model
    enum { eColumnName = 0, eColumnGroesse = 1, eColumnGewicht = 2, eColumnDatum = 3, eColumnBemerkung = 4 };

signals:
    // after every write with Qt::EditRole (the editor's dirty state)
    void dataChanged();
    // the editor rebuilds its table on it
    void tableChanged();

private:
    void connectTableModel();

    BX_DataBase *dataBase = nullptr;
    QPointer<BX_DB_TableModel> tableModel;
    QString title;
};
