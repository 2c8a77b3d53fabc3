#pragma once
// One row of a game's recording (table "spiel_spieler"): a player of one side,
// or the side's own team row (type ePlayerMaster). It owns the row's recorded
// actions, one list per half (position in the list = attack slot), reads and
// writes them as its action list code, carries the player's current field
// status while a game is recorded and computes the evaluation counters,
// totals and rates of the row.
//
// The action list is untrusted text: elements with a half other than 0 or 1
// are skipped, and every operation ignores a half outside 0..1 and a slot
// that does not exist.
#include "BX_DB_Entity.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class BX_DB_Action;

class BX_DB_EntitySpielSpieler : public BX_DB_Entity
{
public:
    static constexpr int nHalves = 2;
    static constexpr int codeColumn = 5;
    static constexpr int nAngCounters = 9;
    static constexpr int nOppCounters = 6;
    static constexpr int nAbwCounters = 8;

    BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntitySpielSpieler(BX_DataBase *dataBase, int id, int spiel, int spieler, int nummer, int typ,
                             const QString &code, int team);
    ~BX_DB_EntitySpielSpieler() override;

    BX_DB_Entity *getSpiel() const override { return related(1, eEntitySpiel, spielCache); }
    BX_DB_Entity *getSpieler() const override { return related(2, eEntitySpieler, spielerCache); }
    int nummer() const override { return intValue(3); }
    int typ() const override { return intValue(4); }
    BX_Util_String code() const override { return stringValue(codeColumn); }
    BX_DB_Entity *getTeam() const override { return related(6, eEntityTeam, teamCache); }

    void setSpiel(int spiel) { setValue(1, spiel); }
    void setSpieler(int spieler) { setValue(2, spieler); }
    void setNummer(int nummer) { setValue(3, nummer); }
    void setTyp(int typ) { setValue(4, typ); }
    void setCode(const BX_Util_String &code) { setValue(codeColumn, QString(code)); }
    void setTeam(int team) { setValue(6, team); }

    // --- the action lists ---
    // feldStatus and every counter 0, every action destroyed, both halves empty
    void clear();
    // appends the actions of the code column to the two halves
    void initCode();
    // Reads the code column for the counters alone: per slot what
    // initTotals needs, without keeping the actions (statistics over many
    // games held 1.7 million of them). The row then has no actions until it
    // is cleared and read with initCode.
    void initCodeCounts();
    // What initCodeCounts keeps of a code, made from a stored code that was
    // never held as the row's value (a bulk read hands in SQLite's own
    // text), and given to the row in place of initCodeCounts.
    struct SlotCounts;
    struct StoredCounts;
    static StoredCounts countsOfCode(QStringView storedCode);
    // false (and nothing counted) unless the UTF-8 text is ASCII alone,
    // which then reads as its characters
    static bool countsOfAsciiCode(QByteArrayView utf8Code, StoredCounts *counts);
    static bool isAsciiCode(QByteArrayView utf8Code);
    void setCodeCounts(StoredCounts &&counts);
    // "|half;action code" for every slot of half 0, then of half 1
    BX_Util_String writeCode() const;
    int nActions(int half) const;
    void setNActions(int half, int n);
    BX_DB_Action *getAction(int half, int index) const;
    // feldStatus := the slot's status
    void statesToFlag(int half, int index, bool = false);
    // the slot's status := feldStatus
    void flagToStates(int half, int index, bool = false);
    // the references of every slot to the given row become null
    void forgetRow(const BX_DB_EntitySpielSpieler *row);

    // --- evaluation ---
    // Recomputes the counters. opponent: the opposing side's team row, or
    // null; filter: which attack kinds count (null counts every kind, a kind
    // without an entry counts as not selected).
    void initTotals(const BX_DB_EntitySpielSpieler *opponent, const std::map<eAngriffType, bool> *filter);
    int angTotals(int k) const;
    int abwTotals(int k) const;
    int abwehrTotals(int k) const;
    int angCounter(int half, int k) const;
    int oppCounter(int half, int k) const;
    int abwCounter(int half, int k) const;
    // goals and 7 m goals of both halves, whatever the attack kind
    int nTore() const;
    QString dataTotals(int number) const;
    QString dataTotalSum(int number) const;
    QString dataRates(int rate, bool withHalves) const;
    QString auswertungData(int column) const;
    // "(number) name", the name alone without a number, "-" without a person
    QString nameNumberString() const;

    int feldStatus = 0;

    // What the counters take of one slot: the counter classes of its attack
    // entry and defence action (-1 for none), its attack kind (-1 for one
    // outside the enumeration) and whether the status is attack or defence.
    struct SlotCounts
    {
        qint8 ang = -1;
        qint8 opp = -1;
        qint8 abw = -1;
        qint8 kind = -1;
        bool attacking = false;
        bool defending = false;
    };
    static SlotCounts slotCounts(const BX_DB_Action &action);
    struct StoredCounts
    {
        std::vector<SlotCounts> halves[nHalves];
    };

private:
    static bool validHalf(int half) { return half >= 0 && half < nHalves; }
    // the counted slots of a half: its actions, or what initCodeCounts kept of them
    int countedSlots(int half) const;
    // false for a slot the half does not have
    bool slotCountsAt(int half, int index, SlotCounts *counts) const;
    // the count that a totals number selects in one half
    int totalsCount(int half, int number) const;
    // numerator and denominator of a rate in one half
    void rateParts(int half, int rate, int &numerator, int &denominator) const;
    // every counter of both halves 0
    void resetCounters();

    // count new actions in one block of this row; see actionBlocks
    BX_DB_Action *newActions(int count);

    QList<BX_DB_Action *> actions[nHalves];
    // The actions' storage: a loaded game holds an action per row and slot
    // (1.7 million for a team's 1,200 games), and one allocation each cost
    // more than reading the rows. A block lives until the row is cleared, so
    // an action dropped from a list earlier stays valid for whoever still
    // points at it.
    std::vector<std::unique_ptr<BX_DB_Action[]>> actionBlocks;
    // the slots read by initCodeCounts; empty while the actions are loaded
    std::vector<SlotCounts> countsOnly[nHalves];
    int angCounters[nHalves][nAngCounters] = {};
    int oppCounters[nHalves][nOppCounters] = {};
    int abwCounters[nHalves][nAbwCounters] = {};

    mutable RelatedCache spielCache;
    mutable RelatedCache spielerCache;
    mutable RelatedCache teamCache;
};
