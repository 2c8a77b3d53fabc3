// The comparisons of the team and appointment tables: the squad, the
// appointment and attendance lists, and the attendance and statistics
// matrices. Their columns follow the kind of the selection, which the view
// bodies write into the proxy's entity type.
#include "BX_DB_SortTableModel.h"

#include "BX_DB_ViewModelTeams.h"
#include "BX_DB_ViewModelTermine.h"

namespace {

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// the add row (the last source row) below every other row in both
// directions; 0 when neither row is the add row
BX_DB_SortTableModel::GroupRule addRowLast(const std::function<int()> &addRow)
{
    return [addRow](const QModelIndex &left, const QModelIndex &right) {
        const int row = addRow();
        if (row < 0 || left.row() == right.row())
            return 0;
        if (left.row() == row)
            return 2;
        if (right.row() == row)
            return 1;
        return 0;
    };
}

}

bool BX_DB_SortTableModel::lesserTeam(const QModelIndex &left, const QModelIndex &right) const
{
    const eEntityType kind = entityType;
    const auto *squad = qobject_cast<const BX_DB_ViewModelTeams *>(sourceModel());
    Stages stages;
    // Placeholder rows keep their ends whatever the selection: the add row
    // names itself in column 0 outside a player selection, and there it
    // repeats the column titles; either way it stays at the bottom instead
    // of sorting in among the players.
    stages.pinning = ePinPlaceholder;
    stages.grouping = addRowLast([squad]() { return squad ? squad->squadRowCount() : -1; });
    stages.ties = eTiesT1;
    stages.decide = [this, kind](int column, int, const QVariant &a, const QVariant &b) {
        QList<int> integers;
        int date = -1;
        switch (kind) {
        case eEntityLiga:
        case eEntityVerein:
            integers = {2, 6, 7};
            date = 8;
            break;
        case eEntitySaison:
            integers = {3, 7, 8};
            date = 9;
            break;
        case eEntityTeam:
            integers = {1, 5, 6};
            date = 7;
            break;
        case eEntitySpieler:
            integers = {3};
            break;
        default:
            return 0;
        }
        if (integers.contains(column))
            return lesserInt(a, b);
        if (column == date)
            return lesserDate(a, b);
        return 0;
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserTermin(const QModelIndex &left, const QModelIndex &right) const
{
    const eEntityType kind = entityType;
    const auto *termine = qobject_cast<const BX_DB_ViewModelTermine *>(sourceModel());
    Stages stages;
    if (kind == eEntityTermin) {
        stages.pinning = ePinPlaceholder;
        stages.grouping = addRowLast([termine]() { return termine ? termine->attendeeCount() : -1; });
    }
    stages.ties = eTiesT2;
    stages.decide = [this, kind](int column, int, const QVariant &a, const QVariant &b) {
        switch (kind) {
        case eEntityLiga:
        case eEntityVerein:
            return column == 2 ? lesserDate(a, b) : 0;
        case eEntitySaison:
            return column == 3 ? lesserDate(a, b) : 0;
        case eEntityTeam:
            return column == 1 ? lesserDate(a, b) : 0;
        case eEntityTermin:
            return column == 1 ? lesserStatus(a, b) : 0;
        default:
            return 0;
        }
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserTeamTermin(const QModelIndex &left, const QModelIndex &right) const
{
    const eEntityType kind = entityType;
    Stages stages;
    stages.ties = eTiesT1;
    stages.decide = [this, kind](int column, int, const QVariant &a, const QVariant &b) {
        switch (kind) {
        case eEntityLiga:
        case eEntityVerein:
            if (column != 1)
                return 0;
            if (const int byDate = lesserDate(a, b))
                return byDate;
            return lesserEnchancedInt(a, b);
        case eEntitySaison:
            return column == 2 ? lesserDate(a, b) : 0;
        case eEntitySpieler:
            return column == 0 ? lesserDate(a, b) : 0;
        case eEntityTeam:
            return isOneOf(column, {1, 2, 3, 4, 5, 6}) ? lesserEnchancedInt(a, b) : 0;
        default:
            return 0;
        }
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserTeamSpiel(const QModelIndex &left, const QModelIndex &right) const
{
    const eEntityType kind = entityType;
    Stages stages;
    stages.ties = eTiesT1;
    stages.decide = [this, kind](int column, int, const QVariant &a, const QVariant &b) {
        switch (kind) {
        case eEntitySpieler:
            if (column == 0)
                return lesserDate(a, b);
            return column >= 2 ? lesserInt(a, b) : 0;
        case eEntityTeam:
            if (column == 1 || column >= 8)
                return lesserInt(a, b);
            if (column >= 2 && column <= 7)
                return lesserEnchancedInt(a, b);
            return 0;
        default:
            return 0;
        }
    };
    return compareInStages(left, right, stages);
}
