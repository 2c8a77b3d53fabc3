#pragma once
// The items of one clip collection for the export table: the game of the
// clip's video, time span, remark and playback rate. Built by the clip
// panel itself; read-only.
#include "BX_DB_ViewModel.h"

class BX_DB_EntitySammlung;

class BX_DB_ViewModelVideoClipExport : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    BX_DB_ViewModelVideoClipExport(BX_DataBase *dataBase, QObject *parent = nullptr);

    // the collection to show (null: no rows); emits no model signals, the
    // caller refreshes its table
    void setSammlung(BX_DB_EntitySammlung *sammlung);
    BX_DB_EntitySammlung *getSammlung() const { return sammlung; }

    // "0.5x", "1.0x": the rate with one decimal and the letter x
    static QString rateText(double rate);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    BX_DB_EntitySammlung *sammlung = nullptr;
};
