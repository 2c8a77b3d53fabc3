#pragma once
// The table model of persons.
// The header label "Image Url" belongs to no column of the table.
#include "BX_DB_TableModel.h"
#include "BX_Util_Date.h"

#include <QHash>
#include <QStringList>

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

    // Many names in a row (a squad file): while the lookup is open,
    // getSpielerWithName gives the same answers from an index of the rows
    // taken once, and every player it inserts joins the index; reading every
    // row for every name made a file of thousands of names quadratic. Only
    // with an empty filter (all players in the model); nothing else may
    // change the model's rows while it is open. The calls pair up.
    void beginNameLookup();
    void endNameLookup();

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
    // a player as the name lookup compares it
    struct NameEntry
    {
        int order = 0; // model order: the first match wins
        BX_DB_Entity *entity = nullptr;
        QStringList words; // case-folded, as isSameName splits them
    };
    void indexName(BX_DB_Entity *entity);
    BX_DB_EntitySpieler *findIndexed(BX_Util_String &name);

    bool setColumns(BX_DB_EntitySpieler *player, const QList<QPair<int, QVariant>> &columnValues);

    // the open name lookup: the players by their first case-folded word
    bool lookupOpen = false;
    int lookupNext = 0;
    QHash<QString, QList<NameEntry>> lookupByFirstWord;
};
