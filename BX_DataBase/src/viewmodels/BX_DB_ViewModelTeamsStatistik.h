#pragma once
// The game statistics matrix: a player's figures per game, or per player of a
// team the totals and rates (view mode eViewTeamsStatistik).
#include "BX_DB_ViewModelTeamsMatrix.h"

class BX_DB_ViewModelTeamsStatistik : public BX_DB_ViewModelTeamsMatrix
{
    Q_OBJECT
public:
    explicit BX_DB_ViewModelTeamsStatistik(BX_DataBase *dataBase, QObject *parent = nullptr);

protected:
    int entityRowCount() const override;
    int entityColumnCount() const override;
    QVariant entityHeaderData(int &section) const override;
    QVariant entityData(const QModelIndex &index) const override;
    void entityPaint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
