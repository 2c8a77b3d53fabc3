/*
 * Builds the statistics delegate by handing the database and view model to the shared matrix
 * delegate, which does all the painting.
 */
#include "BX_UI_DelegateTeamsStatistik.h"

#include "BX_DB_ViewModelTeamsStatistik.h"

BX_UI_DelegateTeamsStatistik::BX_UI_DelegateTeamsStatistik(BX_DataBase *dataBase,
                                                   BX_DB_ViewModelTeamsStatistik *viewModel, QObject *parent)
    : BX_UI_DelegateTeamsMatrix(dataBase, viewModel, parent)
{
}
