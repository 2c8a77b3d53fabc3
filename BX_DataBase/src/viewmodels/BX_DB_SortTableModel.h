#pragma once
// The sorting proxy in front of every table model (with the table's entity
// kind) and every view model (with its view mode, and with the kind of the
// entity currently selected for the view, which the bodies write into it
// when they refill a table). It never filters; it only orders, and it keeps
// placeholder rows such as "<alle>" and "<Spieler hinzufuegen>" at their end
// in both sort directions.
//
// Every comparison is a strict weak order: values that cannot be read
// (no date, no number, an unknown state) sort together after the readable
// ones instead of landing between them.
#include "BX_Util_Types.h"

#include <QDate>
#include <QList>
#include <QSortFilterProxyModel>
#include <QVariant>

#include <functional>

class BX_DataBase;

class BX_DB_SortTableModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    BX_DB_SortTableModel(BX_DataBase *dataBase, eViewMode viewMode, eEntityType entityType,
                         QObject *parent = nullptr);

    // Sorts and then reports sortingFinished once.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // --- refilling a table from a view model ---
    // Detaches the source, takes the kind of the selection and attaches the
    // source again, so that the per-view comparisons see the column layout
    // the model now has.
    void refill(QAbstractItemModel *source, eEntityType selectionType);
    // The same with the kind of the entity the current-selection state holds
    // as current for the current view mode (none: eEntityNone).
    void refillForCurrentView(QAbstractItemModel *source);
    static eEntityType currentSelectionType(BX_DataBase *dataBase);

    // --- value comparisons: 0 equal or not comparable, 1 a first, 2 a after ---
    // A readable value (a date, a number, a known state) goes before an
    // unreadable one in every comparison below; two unreadable ones give 0.
    int lesserDate(const QVariant &a, const QVariant &b) const;
    // the same for two dates (invalid: not readable)
    static int dateOrder(const QDate &a, const QDate &b);
    int lesserStatus(const QVariant &a, const QVariant &b) const;
    int lesserAngriff(const QVariant &a, const QVariant &b) const;
    int lesserInt(const QVariant &a, const QVariant &b) const;
    int lesserEnchancedInt(const QVariant &a, const QVariant &b) const;
    // placeholder texts: 1 pinned first, 2 pinned last, 0 not pinned
    int hardString(const QString &text) const;
    // master row labels of the half-time grid: 1 a first, 2 a after, 0 same rank
    int hardMaster(const QString &a, const QString &b) const;

    // the order of table-model rows by entity kind
    bool lesserEntity(const QModelIndex &left, const QModelIndex &right) const;
    // the order of the kind alone, which may take different rows as equal
    bool lesserEntityByKind(const QModelIndex &left, const QModelIndex &right) const;
    // the games list, the recording lists, the half-time grid and the evaluation table
    bool lesserSpiel(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserSpielAufzeichnung(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserSpielHalbzeit(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserSpielAuswertung(const QModelIndex &left, const QModelIndex &right) const;
    // the squad, appointment and attendance lists and the two matrices of the team view
    bool lesserTeam(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserTermin(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserTeamTermin(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserTeamSpiel(const QModelIndex &left, const QModelIndex &right) const;
    bool lesserALH(const QModelIndex &left, const QModelIndex &right) const;   // playbook list
    bool lesserVideo(const QModelIndex &left, const QModelIndex &right) const; // video list
    bool lesserClip(const QModelIndex &left, const QModelIndex &right) const;  // clip list

    // --- building blocks of the per-view comparisons ---
    // Each per-view comparison runs up to four stages: pinning, grouping,
    // tie columns and the deciding rule. A view states its stages once and
    // compareInStages runs them.
    enum ePinning {
        ePinNone,
        ePinPlaceholder, // column-0 placeholder texts at their end
        ePinMaster,      // master labels of the half-time grid at the bottom
        ePinEvaluation   // evaluation table: the team rows (Stages::rowPin), the opponent's between the sides
    };
    enum eTiePattern { eTiesNone, eTiesT1, eTiesT2, eTiesT3, eTiesT4 };
    // tri-state results of the two rows; grouping: 1 left's group first
    using GroupRule = std::function<int(const QModelIndex &left, const QModelIndex &right)>;
    // the kind of a source row (the evaluation pinning and row-kind groups)
    using RowKind = std::function<int(int sourceRow)>;
    // the deciding column, its place (0 the sorted column, 1 the first tie
    // column read, ...) and the two values; 0 leaves it to text order
    using DecideRule = std::function<int(int column, int depth, const QVariant &a, const QVariant &b)>;

    struct Stages
    {
        ePinning pinning = ePinNone;
        RowKind rowKind;
        // the end a source row is pinned to (1 first, 2 last, 0 none) for the
        // evaluation pinning; unset: the column-0 placeholder texts (hardString)
        RowKind rowPin;
        GroupRule grouping;
        eTiePattern ties = eTiesNone;
        int skipTie = -1; // index in the tie list that this view leaves out
        DecideRule decide;
    };
    bool compareInStages(const QModelIndex &left, const QModelIndex &right, const Stages &stages) const;

    // the tie columns of a pattern for the sorted column
    static QList<int> tieColumns(eTiePattern pattern, int column);
    // groups: smaller row kind first
    static GroupRule groupByRowKind(const RowKind &rowKind);
    // groups: plain code-point order of one column's texts
    GroupRule groupByColumnText(int column) const;
    // answers that keep the left row on top / at the bottom whatever the direction
    bool leftFirst() const { return sortOrder() == Qt::AscendingOrder; }
    bool leftLast() const { return sortOrder() == Qt::DescendingOrder; }
    // 0 no decision, 1 left first, 2 left last
    int placeholderRule(const QModelIndex &left, const QModelIndex &right) const;
    // locale-aware order of the two texts
    static bool textOrder(const QVariant &a, const QVariant &b);
    // a tri-state result, its ties decided by text order of the same values
    static bool decided(int triState, const QVariant &a, const QVariant &b);
    // the display value of a source row's cell; invalid outside the table
    QVariant sourceValue(int row, int column) const;

    BX_DataBase *dataBase;
    eViewMode viewMode;
    // over a table model the table's kind; over a view model the kind of
    // the current selection, written by the view bodies
    eEntityType entityType;

signals:
    void sortingFinished();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

public:
    // what the order of dated rows (appointments, videos, games) reads of a row
    // (once per row while a sort runs): the date column's text and date,
    // the texts of the two columns after it, the id
    struct DatedRow
    {
        QString text;
        QDate date;
        QString next[2]; // the two columns after the date, as texts
        qlonglong id = 0;
    };
    // their order by the date column (a strict weak one for any cells)
    static bool datedRowOrder(const DatedRow &left, const DatedRow &right);

private:
    bool ordersByDate(const QModelIndex &left) const;
    bool readsDatedRows(const QModelIndex &left) const;
    DatedRow readDatedRow(int row) const;
    const DatedRow &datedRow(int row) const;
    bool lesserDatedRow(const QModelIndex &left, const QModelIndex &right) const;
    QString entityName(eEntityType type, const QVariant &id) const;
    bool lesserPlaybookRows(const QModelIndex &left, const QModelIndex &right,
                            const QVariant &va, const QVariant &vb) const;
    bool evaluationPinning(const QModelIndex &left, const QModelIndex &right, const Stages &stages,
                           int &decision) const;
};
