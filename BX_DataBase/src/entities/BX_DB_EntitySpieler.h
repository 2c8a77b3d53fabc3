#pragma once
// One person (table "spieler"): name, height, weight, birth date and remark.
//
// While a player is selected in the team view the entity also serves two
// tables: its attendance records and its games with its counters in each.
// Building them fills the summed counters that the team tables and the team
// view's summary labels read. The tables are a snapshot of the last update.
#include "BX_DB_Entity.h"

#include <QDate>
#include <QList>
#include <QModelIndex>
#include <QStyleOptionViewItem>
#include <QVariant>

#include <map>

class QPainter;
class BX_DB_EntitySpielSpieler;
class BX_DB_EntityTerminSpieler;

class BX_DB_EntitySpieler : public BX_DB_Entity
{
public:
    // The stored appointment kinds 1..6 and attendance states 1..5 that the
    // counts have room for; anything else read from a file is not counted.
    static constexpr int terminArtCount = 6;
    static constexpr int terminStatusCount = 5;
    // The game kinds the game flags can say something about (0: none, 1..5)
    static constexpr int spielArtFlagCount = 6;
    static constexpr int angCount = 9;
    static constexpr int abwCount = 6;

    BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpieler(BX_DataBase *dataBase, int id, const BX_Util_String &name, int groesse, int gewicht,
                        const BX_Util_Date &datum, const BX_Util_String &bemerkung);
    ~BX_DB_EntitySpieler() override;

    int groesse() const override { return intValue(2); }
    int gewicht() const override { return intValue(3); }
    BX_Util_String name() const override { return stringValue(1); }
    BX_Util_String bemerkung() const override { return stringValue(5); }
    BX_Util_Date datum() const override { return dateValue(4); }

    void setName(const BX_Util_String &name) { setValue(1, QString(name)); }
    void setGroesse(int groesse) { setValue(2, groesse); }
    void setGewicht(int gewicht) { setValue(3, gewicht); }
    void setDatum(const BX_Util_Date &datum) { setValue(4, datum.standardString()); }
    void setBemerkung(const BX_Util_String &bemerkung) { setValue(5, QString(bemerkung)); }

    // --- statistics ---
    // Rebuilds the attendance table and terminCounts. With a team only its
    // appointments count, else with a season only that season's; unless
    // `alle`, only appointments from `von` to `bis` (inclusive); artFlags is
    // indexed by kind id 0..6.
    void updateTermine(BX_DB_Entity *saison, BX_DB_Entity *team, bool &alle, QDate &von, QDate &bis,
                       bool *artFlags);
    // updateTermine from the player's attendance rows already read (the
    // team update reads them for its whole squad with one statement)
    void setTerminRows(const QList<BX_DB_Entity *> &attendance, BX_DB_Entity *saison, BX_DB_Entity *team,
                       bool alle, const QDate &von, const QDate &bis, const bool *artFlags);
    // Rebuilds the game table and the summed counters; artFlags is indexed by
    // game kind 0..5 (0: a game without kind). With neuBerechnen every listed
    // game recomputes its evaluation under `filter`.
    void updateSpiele(BX_DB_Entity *saison, BX_DB_Entity *team, bool &alle, QDate &von, QDate &bis,
                      bool *artFlags, bool const &neuBerechnen, std::map<eAngriffType, bool> *filter);

    // Fills the game table and the summed counters from rows of games that
    // are loaded and evaluated already (the team update collects them for
    // its whole squad in one pass over its games).
    void setSpielRows(const QList<BX_DB_EntitySpielSpieler *> &rows);

    int terminRowCount() const { return termine.size(); }
    int spielRowCount() const { return spiele.size(); }
    int terminColumnCount() const { return 5; }
    int spielColumnCount() const { return 17; }
    QVariant terminHeaderData(int &section) const;
    QVariant spielHeaderData(int &section) const;
    QVariant terminData(QModelIndex const &index) const;
    QVariant spielData(QModelIndex const &index) const;
    void paintTermin(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index) const;
    void paintSpiel(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index) const;

    // The colour of an attendance row's text by its state id (white for none
    // or an unknown state).
    static QColor terminStatusColor(int statusId);
    // The text colour of a game-table column when not selected.
    static QColor spielColumnColor(int column);
    // Paints one cell of the player's or the team's tables: the background
    // of a selected, hovered or key-column cell, the first column bold, the
    // text in textColor (white when selected; an invalid colour keeps the
    // painter's pen). The first `indentedColumns` columns are indented and
    // left-aligned, other columns centred unless leftAligned.
    static void paintTableCell(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index,
                               bool keyColumn, const QColor &textColor, int indentedColumns,
                               bool leftAligned = false);

    // summed over the rows of the game table: attack counters 0..8 and the
    // opponent counters of the player's defences 0..5
    int spielAngTotals[angCount] = {};
    int spielAbwTotals[abwCount] = {};
    // [0]: all kinds, [1..6]: kind 1..6; within a group [1..5] count the
    // states 1..5 and [0] their sum
    int terminCounts[terminArtCount + 1][terminStatusCount + 1] = {};
    QList<BX_DB_EntityTerminSpieler *> termine;
    QList<BX_DB_EntitySpielSpieler *> spiele;

private:
    // the attendance row shown in a row of the sorted attendance view
    const BX_DB_EntityTerminSpieler *terminAtViewRow(const QModelIndex &index) const;
};
