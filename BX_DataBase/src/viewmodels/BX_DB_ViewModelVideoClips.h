#pragma once
// The clips of the explorer's selection for the clip panel: time span,
// remark, and the home side's set play, situation and first player. The
// table is read-only; the clip panel's pending edits of clips and their
// names are saved or dropped here.
#include "BX_DB_ViewModel.h"

class BX_DB_Entity;
class BX_DB_TableModel;

class BX_DB_ViewModelVideoClips : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    BX_DB_ViewModelVideoClips(BX_DataBase *dataBase, QObject *parent = nullptr);

    // Submits player, situation, set play and clip models (each when dirty),
    // then the video model; false at the first failure, the later ones stay
    // pending.
    bool accept();
    // reverts clip, set play, situation and player models; the video model
    // is left alone
    bool reject();
    // the clip, set play, situation or player model holds changes
    bool isDirty() const;
    // filters the clip model by the current selection; no selection of
    // clips shows no row
    void updateClips();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    BX_DB_TableModel *clipModel() const { return clips; }

private:
    BX_DB_TableModel *clips = nullptr;
    BX_DB_TableModel *teams = nullptr; // kept for the panel; not read here
    BX_DB_TableModel *alhs = nullptr;
    BX_DB_TableModel *situations = nullptr;
    BX_DB_TableModel *spieler = nullptr;
    BX_DB_TableModel *videos = nullptr;
};
