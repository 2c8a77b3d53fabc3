#pragma once
// One game (table "spiel_termin"): date, home and guest team, time, season,
// throw-off side and kind of game. Once loaded it also holds the game's whole
// recording: per side (0 home, 1 guest) the side's team row and its players,
// all rows of "spiel_spieler" whose action lists carry the attack-by-attack
// record, and the operations that fill a game with players and record
// attacks, defence actions and field states slot by slot.
//
// The recording is edited in memory and written by writeChangesToTables;
// adding, editing and removing players are pending edits of the table models
// that the games view submits on accept.
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpielSpieler.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <map>

class BX_DB_Action;
class BX_DB_EntitySpielSpieler;
class BX_DB_TableModel;

class BX_DB_EntitySpiel : public BX_DB_Entity
{
public:
    BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpiel(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int heim, int gast,
                      const BX_Util_Time &uhrzeit, int saison, int anwurf, int spielArt);
    ~BX_DB_EntitySpiel() override;

    BX_Util_Date datum() const override { return dateValue(1); }
    BX_DB_Entity *getHeim() const override { return related(2, eEntityTeam, heimCache); }
    BX_DB_Entity *getGast() const override { return related(3, eEntityTeam, gastCache); }
    BX_Util_Time uhrzeit() const override { return timeValue(4); }
    BX_DB_Entity *getSaison() const override { return related(5, eEntitySaison, saisonCache); }
    int anwurf() const override { return intValue(6); }
    BX_DB_Entity *getTerminArt() const override { return related(7, eEntityTerminArt, terminArtCache); }

    void setDatum(const BX_Util_Date &datum) { setValue(1, datum.standardString()); }
    void setHeim(int heim) { setValue(2, heim); }
    void setGast(int gast) { setValue(3, gast); }
    void setUhrzeit(const BX_Util_Time &uhrzeit) { setValue(4, uhrzeit.hhmmString()); }
    void setSaison(int saison) { setValue(5, saison); }
    void setAnwurf(int anwurf) { setValue(6, anwurf); }
    void setTerminArt(int spielArt) { setValue(7, spielArt); }

    // The coach's own side of a game seen from a team (the parent of the
    // explorer item): 1 exactly when that team is the game's guest, else 0.
    // Every place that needs the own side asks this one function.
    static int ownSide(const BX_DB_Entity *spiel, const BX_DB_Entity *team);

    // --- loading ---
    // drops the loaded recording; the rows stay in the table
    void clear();
    void setStatsDirty() { statsValid = false; }
    // a change made straight on an action (attack kind, positions) still has to be written
    void setChanged() { changed = true; }
    // loads both sides once; creates a missing team row per side
    bool updateSpiel();
    // updateSpiel for many games at once: the rows of all games not loaded
    // yet are read with one statement per 500 games instead of one per game;
    // false when a game failed to load
    static bool loadSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games);
    // For statistics: the sides and counters of many games as updateSpiel
    // and updateAuswertung give them, one statement per 500 games, but a game
    // not loaded yet keeps of its recording only what the counters need (its
    // rows have no actions and no team row is created for a side without
    // one). Such a game stays unloaded: updateSpiel loads it in full.
    static bool countSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games);
    // countSpiele for this game alone
    bool updateCounts();
    // For one player's statistics on a game that holds no rows yet (neither
    // loaded nor counted): counts the player's row against the opposing team
    // row that a load would take, from the stored codes of these two rows
    // alone, and leaves the game as it is. teamRows: the game's team rows in
    // stored order (other rows of the game do no harm). False when a load
    // would not list the row as a player of a side.
    bool countPlayerRow(BX_DB_EntitySpielSpieler *row, const QList<BX_DB_EntitySpielSpieler *> &teamRows,
                        const std::map<eAngriffType, bool> *filter) const;
    bool isCounted() const { return counted; }
    // brings every loaded row's counters up to date with the attack-kind filter
    bool updateAuswertung(const std::map<eAngriffType, bool> *filter);
    // updateAuswertung for many games, spread over the processors when no
    // row object is part of two of them (each game's evaluation then writes
    // its own rows alone)
    static void updateAuswertungen(const QList<BX_DB_EntitySpiel *> &games,
                                   const std::map<eAngriffType, bool> *filter);
    // the processors statistics read and evaluate games on; 0 for all of
    // them (a test pins it)
    static int processors;
    bool isLoaded() const { return loaded; }
    bool isChanged() const { return changed; }
    bool isStatsValid() const { return statsValid; }

    // --- the sides ---
    int nSpieler(int side) const;
    BX_DB_EntitySpielSpieler *get_Master(int side) const;
    BX_DB_EntitySpielSpieler *get_SpielSpieler(int index, int side) const;
    BX_DB_EntitySpielSpieler *get_SpielSpielerByNumber(int number, int side) const;
    bool hasSpieler(const BX_DB_Entity *spieler, int side) const;
    // the side (0, 1) whose team row or players hold the row, -1 if none
    int sideOfRow(const BX_DB_EntitySpielSpieler *row) const;

    // --- attack slots ---
    int nActions(int half) const;
    bool setNActions(int half, int n);

    // --- players ---
    void importKader(int side);
    bool insertSpielSpieler(int spielerId, int side);
    bool insertSpielSpieler(const BX_Util_String &name, int side);
    bool insertSpielSpielerByNumber(int number, int side);
    bool setSpielSpieler(int spielerId, BX_DB_EntitySpielSpieler *row);
    bool setSpielSpielerName(const BX_Util_String &name, BX_DB_EntitySpielSpieler *row);
    bool setSpielSpielerNummer(int number, BX_DB_EntitySpielSpieler *row);
    bool setSpielSpielerTyp(int type, BX_DB_EntitySpielSpieler *row);
    // side -1 searches home, then guest
    bool removePlayer(BX_DB_EntitySpielSpieler *row, int side);

    // --- recording ---
    bool setSpielerAngriffAction(int half, int index, int side, BX_DB_EntitySpielSpieler *row,
                                 eActionType action, bool snapshot);
    bool setSpielerAbwehrAction(int half, int index, int side, BX_DB_EntitySpielSpieler *row,
                                eActionType action, bool = false);
    bool setSpielerFeldStatus(int half, int index, BX_DB_EntitySpielSpieler *row, eActionType status);
    bool resetSpielerFeldStatus(int half, int index, int side, const BX_DB_Action *teamAction, bool save);

    // "home  -  guest" goals, the guest's first on request
    QString spielstandString(bool guestFirst) const;
    // writes the action lists of the loaded rows and submits the game-player model
    bool writeChangesToTables();

private:
    static bool validSide(int side) { return side == 0 || side == 1; }
    static bool validHalf(int half) { return half == 0 || half == 1; }
    // every loaded row: home team row, home players, guest team row, guest players
    QList<BX_DB_EntitySpielSpieler *> allRows() const;
    // true when a loaded row was dropped from its model (marked removed)
    bool hasDroppedRows() const;
    // not loaded yet, or a loaded row was dropped since
    bool needsLoad() const;
    // the rows a load lists: each side's team row and players
    struct Sides
    {
        BX_DB_EntitySpielSpieler *master[2] = {nullptr, nullptr};
        QList<BX_DB_EntitySpielSpieler *> players[2];
    };
    Sides sortRows(const QList<BX_DB_EntitySpielSpieler *> &rows) const;
    // neither loaded nor counted, or a row of either was dropped since
    bool needsCounts() const;
    // the rows of the games that need it with one statement per 500 games,
    // each game then loaded or counted
    static bool readSpiele(BX_DataBase *dataBase, const QList<BX_DB_EntitySpiel *> &games, bool countsOnly);
    // loads the recording from the game's rows (in stored order, pending
    // ones after them); countsOnly keeps what the counters need alone, and
    // a row in storedCounts (counted as it was read) takes its counters
    // from there instead of counting its code again
    bool loadRows(const QList<BX_DB_EntitySpielSpieler *> &rows, bool countsOnly = false,
                  QHash<BX_DB_EntitySpielSpieler *, BX_DB_EntitySpielSpieler::StoredCounts> *storedCounts = nullptr);
    // the facade's models of persons, squad rows and game-player rows
    BX_DB_TableModel *model(eEntityType type) const;
    BX_DB_Entity *sideTeam(int side) const;
    int sideTeamId(int side) const;
    // points the game-player model at this game unless that would drop pending edits
    void focusModel();
    // appends a new player row to a side, sized to the game's slots
    bool addPlayer(BX_DB_Entity *person, int nummer, int typ, int side);
    static int typeOfSquadRow(const BX_DB_Entity *squadRow);
    // Adds an existing person to a side with his number and type from his
    // squad row in the team, which is made when he has none; refused with a
    // toast when he already plays on that side.
    bool addPersonOfTeam(BX_DB_Entity *team, BX_DB_Entity *person, int side);

    // --- the rows of the other tables the player operations reach ---
    // squad rows of a team (and person), pending ones included, removed ones not
    QList<BX_DB_Entity *> squadRows(const BX_DB_Entity *team, const BX_DB_Entity *person = nullptr);
    BX_DB_Entity *newSquadRow(const BX_DB_Entity *team, const BX_DB_Entity *person, int nummer);
    bool setSquadNummer(BX_DB_Entity *squadRow, int nummer);
    BX_DB_Entity *personWithName(const BX_Util_String &name);
    BX_DB_Entity *newPerson(const BX_Util_String &name);
    bool renamePerson(BX_DB_Entity *person, const BX_Util_String &name);
    BX_DB_EntitySpielSpieler *newGameRow(int spieler, int nummer, int typ, int team);
    bool setGameRowValue(BX_DB_EntitySpielSpieler *row, int column, const QVariant &value);
    // writes the codes with one statement per row in a transaction of its own
    bool writeCodesNow(const QList<QPair<BX_DB_EntitySpielSpieler *, QString>> &codes);

    BX_DB_EntitySpielSpieler *master[2] = {nullptr, nullptr};
    QList<BX_DB_EntitySpielSpieler *> players[2];
    bool changed = false;
    bool loaded = false;
    // the rows were read for the counters alone (countSpiele)
    bool counted = false;
    bool statsValid = false;

    mutable RelatedCache heimCache;
    mutable RelatedCache gastCache;
    mutable RelatedCache saisonCache;
    mutable RelatedCache terminArtCache;
};
