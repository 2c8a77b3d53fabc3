#pragma once
// One team (table "team"): a club's team class in one league and season. A
// team has no name of its own; its texts are built from those four names.
//
// While a team is selected in the team view the entity also serves the team
// attendance and statistics tables, one row per squad member, assembled from
// the per-player statistics with the team as the selection, and it sums its
// own and its opponents' counters over its counted games.
#include "BX_DB_Entity.h"

#include <QDate>
#include <QList>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QVariant>

#include <map>

class QPainter;
class BX_DB_EntitySpiel;
class BX_DB_EntityTeamSpieler;

class BX_DB_EntityTeam : public BX_DB_Entity
{
public:
    BX_DB_EntityTeam(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTeam(BX_DataBase *dataBase, int id, int verein, int mannschaft, int liga, int saison);
    ~BX_DB_EntityTeam() override;

    BX_DB_Entity *getVerein() const override { return related(1, eEntityVerein, vereinCache); }
    BX_DB_Entity *getMannschaft() const override { return related(2, eEntityMannschaft, mannschaftCache); }
    BX_DB_Entity *getLiga() const override { return related(3, eEntityLiga, ligaCache); }
    BX_DB_Entity *getSaison() const override { return related(4, eEntitySaison, saisonCache); }

    // The title of the views and add dialogs; the order follows the explorer's
    // grouping (1: by club, else by league). A missing name shows as "-".
    BX_Util_String headerString() const;
    BX_Util_String headerString(int explorerMode) const;
    // the first half of headerString: "season - club:   " or "season - league:   "
    BX_Util_String headerPreString() const;
    BX_Util_String headerPreString(int explorerMode) const;
    // "club - team class"
    BX_Util_String vereinMannschaftName() const;
    // "season:  club - team class"
    BX_Util_String saisonVereinMannschaftName() const;

    // Writes values 1..4 into the team's row of the team table model and
    // submits it; false when no row has the id or the submit fails.
    bool submitTeam();

    // --- statistics (arguments as for the player's updates) ---
    void updateTermine(bool &alle, QDate &von, QDate &bis, bool *artFlags);
    void updateSpiele(bool &alle, QDate &von, QDate &bis, bool *artFlags, bool const &neuBerechnen,
                      std::map<eAngriffType, bool> *filter);

    int spielerCount() const { return teamSpieler.size(); }
    int terminColumnCount() const { return 8; }
    int spielColumnCount() const { return 23; }
    QVariant terminHeaderData(int &section) const;
    QVariant spielHeaderData(int &section) const;
    QVariant terminData(QModelIndex const &index) const;
    QVariant spielData(QModelIndex const &index) const;
    void paintTermin(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index) const;
    void paintSpiel(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index) const;
    // the text colour of a statistics column when not selected
    static QColor spielColumnColor(int column);

    // Whether a game counts under the date range and the game-kind flags
    // (indexed 0..5; kinds outside that range, "Event" among them, never count).
    static bool spielCounts(const BX_DB_Entity *spiel, bool alle, const QDate &von, const QDate &bis,
                            const bool *artFlags);

    // counters 0..8 of the team's own side and of the opposing side, summed
    // over the counted games
    int teamAngTotals[9] = {};
    int gegnerAngTotals[9] = {};
    // the rows of both tables, in the squad table's order
    QList<BX_DB_EntityTeamSpieler *> teamSpieler;

    void setVerein(int verein) { setValue(1, verein); }
    void setMannschaft(int mannschaft) { setValue(2, mannschaft); }
    void setLiga(int liga) { setValue(3, liga); }
    void setSaison(int saison) { setValue(4, saison); }

private:
    // The rows of a table that refer to this team (squad rows; games with
    // the team as home or guest side), found by a query so that the shared
    // model is not re-filtered.
    QList<BX_DB_Entity *> rowsWithTeam(eEntityType type);
    // the squad rows whose player exists; the others have nothing to show
    void rebuildTeamSpieler();

    mutable RelatedCache vereinCache;
    mutable RelatedCache mannschaftCache;
    mutable RelatedCache ligaCache;
    mutable RelatedCache saisonCache;
};
