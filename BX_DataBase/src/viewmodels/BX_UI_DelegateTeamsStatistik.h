#pragma once
// Paints the cells of the statistics matrix through the entity shown; opens no editor.
#include "BX_UI_DelegateTeamsMatrix.h"

class BX_DB_ViewModelTeamsStatistik;

class BX_UI_DelegateTeamsStatistik : public BX_UI_DelegateTeamsMatrix
{
    Q_OBJECT
public:
    BX_UI_DelegateTeamsStatistik(BX_DataBase *dataBase, BX_DB_ViewModelTeamsStatistik *viewModel,
                                 QObject *parent = nullptr);
};
