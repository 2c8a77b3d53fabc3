#pragma once
// The attendance matrix: which appointments a player attended, or per player
// of a team the attendance per appointment kind (view mode eViewTeamsAnwesenheit).
#include "BX_DB_ViewModelTeamsMatrix.h"

class BX_DB_ViewModelTeamsAnwesenheit : public BX_DB_ViewModelTeamsMatrix
{
    Q_OBJECT
public:
    explicit BX_DB_ViewModelTeamsAnwesenheit(BX_DataBase *dataBase, QObject *parent = nullptr);

protected:
    int entityRowCount() const override;
    int entityColumnCount() const override;
    QVariant entityHeaderData(int &section) const override;
    QVariant entityData(const QModelIndex &index) const override;
    void entityPaint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
