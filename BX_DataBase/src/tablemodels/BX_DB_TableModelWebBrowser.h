#pragma once
// The table model of bookmarks.
// The team column keeps its field name as header.
#include "BX_DB_TableModel.h"

class BX_DB_TableModelWebBrowser : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelWebBrowser(BX_DataBase *dataBase, QObject *parent = nullptr);
};
