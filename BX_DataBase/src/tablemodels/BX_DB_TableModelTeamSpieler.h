#pragma once
// The table model of squad memberships: one player in one team with shirt
// number, positions (the BX_Util_Position number) and a remark.
#include "BX_DB_TableModel.h"

#include <QSet>

class BX_DB_EntityTeamSpieler;

class BX_DB_TableModelTeamSpieler : public BX_DB_TableModel
{
    Q_OBJECT
public:
    explicit BX_DB_TableModelTeamSpieler(BX_DataBase *dataBase, QObject *parent = nullptr);

    // written at once; null when no database is open or the row cannot be written
    BX_DB_EntityTeamSpieler *addTeamSpieler(int team, int spieler, int nummer, int position,
                                            const QString &bemerkung);
    // The player found or created by the player model's name lookup (which
    // may ask the user and may insert a pending player: submit the player
    // model too). Null when the lookup gives none, or with the toast
    // "Spieler ist bereits im ausgewaehlten Team." when the player is in the
    // team already.
    BX_DB_EntityTeamSpieler *insertTeamSpieler(int team, const BX_Util_String &name, int nummer, int position,
                                               const QString &bemerkung);
    // Null without a message for an unknown player id; null with the toast
    // when the player is in the team already; null when no database is open.
    BX_DB_EntityTeamSpieler *insertTeamSpieler(int team, int spieler, int nummer, int position,
                                               const QString &bemerkung);

    // Whether the player is in the team: every squad row counts, pending
    // ones included and rows marked for removal not, whatever the filter.
    bool hasTeamSpieler(int team, int spieler);

    // Many players added to one team in a row (a squad file): while the
    // lookup is open, hasTeamSpieler answers for that team from its players
    // taken once, and every entry appended joins them; reading every squad
    // row for every player made a file of thousands quadratic. Nothing else
    // may change the model's rows while it is open. The calls pair up.
    void beginSquadLookup(int team);
    void endSquadLookup();

    // Pending sets; false for null, and with the not-found box when the row
    // is not under the current filter.
    bool setTeamSpieler(BX_DB_EntityTeamSpieler *entry, int team, int spieler, int nummer, int position,
                        const QString &bemerkung);
    bool setTeam(BX_DB_EntityTeamSpieler *entry, int team);
    bool setSpieler(BX_DB_EntityTeamSpieler *entry, int spieler);
    bool setNummer(BX_DB_EntityTeamSpieler *entry, int nummer);
    bool setPosition(BX_DB_EntityTeamSpieler *entry, int position);
    bool setBemerkung(BX_DB_EntityTeamSpieler *entry, const QString &bemerkung);

private:
    BX_DB_EntityTeamSpieler *appendTeamSpieler(int team, int spieler, int nummer, int position,
                                               const QString &bemerkung);
    bool setColumns(BX_DB_EntityTeamSpieler *entry, const QList<QPair<int, QVariant>> &columnValues);
    void toastAlreadyInTeam();

    // the open squad lookup: the players of one team
    bool lookupOpen = false;
    int lookupTeam = 0;
    QSet<int> lookupPlayers;
};
