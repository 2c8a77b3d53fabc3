/*
 * Builds the attendance delegate by handing the database and view model to the shared matrix
 * delegate, which does all the painting.
 */
#include "BX_UI_DelegateTeamsAnwesenheit.h"

#include "BX_DB_ViewModelTeamsAnwesenheit.h"

BX_UI_DelegateTeamsAnwesenheit::BX_UI_DelegateTeamsAnwesenheit(BX_DataBase *dataBase,
                                                   BX_DB_ViewModelTeamsAnwesenheit *viewModel, QObject *parent)
    : BX_UI_DelegateTeamsMatrix(dataBase, viewModel, parent)
{
}
