#pragma once
// Paints the cells of the attendance matrix through the entity shown; opens no editor.
#include "BX_UI_DelegateTeamsMatrix.h"

class BX_DB_ViewModelTeamsAnwesenheit;

class BX_UI_DelegateTeamsAnwesenheit : public BX_UI_DelegateTeamsMatrix
{
    Q_OBJECT
public:
    BX_UI_DelegateTeamsAnwesenheit(BX_DataBase *dataBase, BX_DB_ViewModelTeamsAnwesenheit *viewModel,
                                 QObject *parent = nullptr);
};
