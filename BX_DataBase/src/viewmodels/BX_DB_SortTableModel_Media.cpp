// The comparisons of the playbook, video and clip lists. None of them pins
// rows: their cells hold names and remarks the user typed, and a remark that
// happens to read like a placeholder must sort as the text it is.
#include "BX_DB_SortTableModel.h"

bool BX_DB_SortTableModel::lesserALH(const QModelIndex &left, const QModelIndex &right) const
{
    Stages stages;
    stages.ties = eTiesT2;
    // a team's list has one context column less: only one column breaks a tie
    if (entityType == eEntityTeam)
        stages.skipTie = 1;
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserVideo(const QModelIndex &left, const QModelIndex &right) const
{
    Stages stages;
    stages.ties = eTiesT3;
    // column 1 holds the date: it decides by date when it is the sorted
    // column or the first tie column; every later column by text
    stages.decide = [this](int column, int depth, const QVariant &a, const QVariant &b) {
        if (column == 1 && depth <= 1)
            return lesserDate(a, b);
        return 0;
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserClip(const QModelIndex &left, const QModelIndex &right) const
{
    Stages stages;
    stages.ties = eTiesT1;
    return compareInStages(left, right, stages);
}
