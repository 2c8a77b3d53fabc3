#pragma once
// The table model of persons.
// The header label "Image Url" belongs to no column of the table.
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"

class BX_DB_EntitySpieler;

class BX_DB_TableModelSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);

    // The player of a typed name. Every player counts, whatever the filter
    // and however many rows are fetched, pending inserts included and
    // players marked for removal not. A name equal ignoring case wins; else
    // a name of the same words in another order asks the user (through
    // BX_Util_MessageBox) whether to take that player, create a new one or
    // cancel (null); with no match a new pending player is inserted (height
    // and weight 0, no date, no remark; null when no database is open).
    BX_DB_EntitySpieler *getSpielerWithName(BX_Util_String &name);

    // pending row with the next id; null when no database is open
    BX_DB_EntitySpieler *insertSpieler(BX_Util_String &name, int groesse, int gewicht, BX_Util_Date datum,
                                       BX_Util_String bemerkung);
    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntitySpieler *addSpieler(BX_Util_String &name, int groesse, int gewicht, BX_Util_Date datum,
                                    BX_Util_String bemerkung);

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setSpieler(BX_DB_EntitySpieler *player, BX_Util_String &name, int groesse, int gewicht,
                    BX_Util_Date datum, BX_Util_String bemerkung);
    bool setName(BX_DB_EntitySpieler *player, BX_Util_String name);
    bool setGroesse(BX_DB_EntitySpieler *player, int groesse);
    bool setGewicht(BX_DB_EntitySpieler *player, int gewicht);
    bool setDatum(BX_DB_EntitySpieler *player, BX_Util_Date datum);
    bool setBemerkung(BX_DB_EntitySpieler *player, BX_Util_String bemerkung);

    // The question of a similar name; answers 0 take the existing player,
    // 1 create a new one, anything else cancel.
    static int askSimilarName(const QString &existingName);

private:
    bool setColumns(BX_DB_EntitySpieler *player, const QList<QPair<int, QVariant>> &columnValues);
};
