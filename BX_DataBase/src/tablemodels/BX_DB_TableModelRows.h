#pragma once
// Questions about every row of a model's table, whatever filter the model
// has and whether or not all its rows are fetched yet: the rows the model
// holds are judged in their pending state (a row marked for removal does not
// count, an inserted or edited one counts as it is now), the stored rows the
// filter leaves out as the file holds them. Nothing is re-filtered, so
// pending edits of other callers stay untouched.
class BX_DB_TableModel;

class BX_DB_TableModelRows
{
public:
    BX_DB_TableModelRows() = delete;

    // true when a row holds value1 in column1 and value2 in column2
    static bool hasIdPair(BX_DB_TableModel *model, int column1, int value1, int column2, int value2);
    static bool isRemovedRow(BX_DB_TableModel *model, int row);
};
