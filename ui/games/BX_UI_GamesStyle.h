#pragma once
// Rules the game pages share: the font size of the games view at its zoom
// step, the stored sort order a game table is put back into, and the plain
// painter a game table holds while no database is open.
#include "BX_Util_Types.h"

class QAbstractItemModel;
class QTableView;
class BX_DataBase;
class BX_DB_FreezeTableView;

namespace BX_UI_GamesStyle {

// int(smallDimensionLength x factor x sizeFactor(games zoom step)); factor
// 0.015 for texts, 0.02 for icons
int px(BX_DataBase *dataBase, double factor = 0.015);
// sorts the table by the column and order kept for the view mode
void sortByStored(QTableView *table, BX_DataBase *dataBase, eViewMode mode);
// the same sort of a model that no table shows yet
void sortModelByStored(QAbstractItemModel *model, BX_DataBase *dataBase, eViewMode mode);
// the table and its frozen column paint with the plain painter a new table has
void usePlainPainter(BX_DB_FreezeTableView *table);

}
