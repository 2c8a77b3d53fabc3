#pragma once
// The table model of attendance: one player at one appointment with an
// attendance status (a termin_status row) and a remark.
#include "BX_DB_TableModel.h"

class BX_DB_EntityTerminSpieler;

class BX_DB_TableModelTerminSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTerminSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntityTerminSpieler *addTerminSpieler(int termin, int spieler, int terminStatus, BX_Util_String bemerkung);
    // The player found or created by the player model's name lookup (which
    // may ask the user and may insert a pending player: submit the player
    // model too). Null when the lookup gives none, or with the information
    // "Spieler ist bereits im ausgewaehlten Termin." when the player has a
    // row at this appointment already.
    BX_DB_EntityTerminSpieler *insertTerminSpieler(int termin, BX_Util_String name, int terminStatus,
                                                   BX_Util_String bemerkung);
    // pending row without any check; null when no database is open
    BX_DB_EntityTerminSpieler *insertTerminSpieler(int termin, int spieler, int terminStatus,
                                                   BX_Util_String bemerkung);

    // Whether the player has a row at the appointment: every attendance row
    // counts, pending ones included and rows marked for removal not,
    // whatever the filter.
    bool hasTerminSpieler(int termin, int spieler);

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setTerminSpieler(BX_DB_EntityTerminSpieler *entry, int termin, int spieler, int terminStatus,
                          BX_Util_String bemerkung);
    bool setTermin(BX_DB_EntityTerminSpieler *entry, int termin);
    bool setSpieler(BX_DB_EntityTerminSpieler *entry, int spieler);
    bool setStatus(BX_DB_EntityTerminSpieler *entry, int terminStatus);
    bool setBemerkung(BX_DB_EntityTerminSpieler *entry, BX_Util_String bemerkung);

private:
    bool setColumns(BX_DB_EntityTerminSpieler *entry, const QList<QPair<int, QVariant>> &columnValues);
};
