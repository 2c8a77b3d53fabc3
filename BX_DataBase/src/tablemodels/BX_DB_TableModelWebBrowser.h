#pragma once
// The table model of bookmarks.
// The team column keeps its field name as header.
#include "BX_DB_TableModel.h"

#include "BX_DB_EntityWebBrowser.h"

class BX_DB_TableModelWebBrowser : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelWebBrowser(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row was not written
    BX_DB_EntityWebBrowser *addURL(const BX_Util_String &name, const BX_Util_String &url, int team);
    // pending row with the next id; null when no database is open
    BX_DB_EntityWebBrowser *insertURL(const BX_Util_String &name, const BX_Util_String &url, int team);
    // pending set; false for null (no message) or a row outside the filter (box)
    bool setURL(BX_DB_EntityWebBrowser *bookmark, const BX_Util_String &name, const BX_Util_String &url, int team);
    // The first bookmark (in the model's order, under its filter, pending
    // rows included) whose address equals the text exactly; every row is
    // looked at, not only those fetched so far. Null when none.
    BX_DB_EntityWebBrowser *urlFromString(const BX_Util_String &text);
};
