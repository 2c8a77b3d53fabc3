#pragma once
// The list of the video tool: the videos of the explorer's selection with
// date, home club, guest club, remark, file name and address. Date and
// remark are edited in place and stay pending in the video model until
// accept or reject.
#include "BX_DB_ViewModel.h"

#include <QSet>

class BX_DB_Entity;
class BX_DB_TableModelVideo;

class BX_DB_ViewModelVideoTool : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    BX_DB_ViewModelVideoTool(BX_DataBase *dataBase, QObject *parent = nullptr);

    bool accept();
    bool reject();
    bool isDirty() const;
    // filters the video model by the kind of the current selection
    bool updateVideo();
    // removes the videos of the given video-model rows (pending until
    // accept); only with a league, season, team or club selected
    bool removeRows(QSet<int> &rows);
    // opens the video of a row of the facade's video-tool proxy; refused
    // while a clip filter is set
    bool setEntity(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    BX_DB_TableModelVideo *videoModel() const { return videos; }
    // the video of a video-model row; null outside the model
    BX_DB_Entity *videoOfRow(int row) const;

    BX_DB_Entity *currentSelection() const;
    BX_DB_Entity *parentSelection() const;
    BX_DB_Entity *grandparentSelection() const;

private:
    bool isEditableSelection() const;

    BX_DB_TableModelVideo *videos = nullptr;
    // ids of the videos removed since the last reject; their clips go with
    // them at the accept. Kept until the removal is in the file (a refused
    // or rolled-back accept leaves it pending for a retry); ids, not objects,
    // so nothing points at an entity freed when the model is reset.
    QList<int> removedVideoIds;
};
