// The four stages every per-view comparison runs: pinning, grouping, tie
// columns and the deciding rule. A stage that decides answers at once.
#include "BX_DB_SortTableModel.h"

QList<int> BX_DB_SortTableModel::tieColumns(eTiePattern pattern, int column)
{
    switch (pattern) {
    case eTiesT1:
        if (column == 0)
            return {1, 2};
        // with column 1 sorted the second entry repeats the equal column,
        // so only column 0 breaks the tie
        return {0, 1};
    case eTiesT2:
        if (column == 1)
            return {2, 3};
        return {1, 2};
    case eTiesT3: {
        const int n = column == 1 ? 2 : 1;
        return {n, n + 1, n + 2, n + 3};
    }
    case eTiesT4:
        if (column == 0)
            return {1};
        return {0, 1};
    case eTiesNone:
        break;
    }
    return {};
}

BX_DB_SortTableModel::GroupRule BX_DB_SortTableModel::groupByRowKind(const RowKind &rowKind)
{
    return [rowKind](const QModelIndex &left, const QModelIndex &right) {
        if (!rowKind)
            return 0;
        const int kindLeft = rowKind(left.row());
        const int kindRight = rowKind(right.row());
        if (kindLeft < kindRight)
            return 1;
        if (kindLeft > kindRight)
            return 2;
        return 0;
    };
}

BX_DB_SortTableModel::GroupRule BX_DB_SortTableModel::groupByColumnText(int column) const
{
    return [this, column](const QModelIndex &left, const QModelIndex &right) {
        const QString textLeft = sourceValue(left.row(), column).toString();
        const QString textRight = sourceValue(right.row(), column).toString();
        if (textLeft < textRight)
            return 1;
        if (textRight < textLeft)
            return 2;
        return 0;
    };
}

int BX_DB_SortTableModel::placeholderRule(const QModelIndex &left, const QModelIndex &right) const
{
    const int pinLeft = hardString(sourceValue(left.row(), 0).toString());
    const int pinRight = hardString(sourceValue(right.row(), 0).toString());
    // Two rows pinned at the same end are not ordered by the pin: answering
    // "left first" for both orders of the pair would break the sort.
    if (pinLeft == pinRight)
        return 0;
    if (pinLeft == 2)
        return 2;
    if (pinLeft == 1)
        return 1;
    if (pinRight == 2)
        return 1;
    if (pinRight == 1)
        return 2;
    return 0;
}

bool BX_DB_SortTableModel::evaluationPinning(const QModelIndex &left, const QModelIndex &right,
                                             const Stages &stages, int &decision) const
{
    // From top to bottom in both directions: rows pinned first, the own
    // side (kind below 10), the row pinned last, the opponent (10 and more).
    // The team rows are known by their place in the table, not by the word
    // they show: "Team", "Csapat" and "Gegner" differ by language.
    const auto pin = [this, &stages](int row) {
        return stages.rowPin ? stages.rowPin(row) : hardString(sourceValue(row, 0).toString());
    };
    const int pinLeft = pin(left.row());
    const int pinRight = pin(right.row());
    const RowKind &rowKind = stages.rowKind;
    const auto kind = [&rowKind](int row) { return rowKind ? rowKind(row) : 0; };
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    if (pinLeft == pinRight && pinLeft != 0)
        return false; // same end: left to the later stages
    if (pinLeft == 1) {
        decision = 1;
        return true;
    }
    if (pinRight == 1) {
        decision = 2;
        return true;
    }
    if (pinLeft == 2) {
        const bool rightIsOpponent = kind(right.row()) >= 10;
        decision = (ascending ? rightIsOpponent : !rightIsOpponent) ? 3 : 4;
        return true;
    }
    if (pinRight == 2) {
        const bool leftIsOwn = kind(left.row()) < 10;
        decision = (ascending ? leftIsOwn : !leftIsOwn) ? 3 : 4;
        return true;
    }
    return false;
}

bool BX_DB_SortTableModel::compareInStages(const QModelIndex &left, const QModelIndex &right,
                                           const Stages &stages) const
{
    // 1. pinning
    switch (stages.pinning) {
    case ePinPlaceholder: {
        const int pin = placeholderRule(left, right);
        if (pin == 1)
            return leftFirst();
        if (pin == 2)
            return leftLast();
        break;
    }
    case ePinMaster: {
        const int pin = hardMaster(sourceValue(left.row(), 0).toString(), sourceValue(right.row(), 0).toString());
        if (pin == 1)
            return leftFirst();
        if (pin == 2)
            return leftLast();
        break;
    }
    case ePinEvaluation: {
        // 1 left first, 2 left last, 3 plain true, 4 plain false
        int decision = 0;
        if (evaluationPinning(left, right, stages, decision)) {
            if (decision == 1)
                return leftFirst();
            if (decision == 2)
                return leftLast();
            return decision == 3;
        }
        break;
    }
    case ePinNone:
        break;
    }

    // 2. grouping, the same group order in both directions
    if (stages.grouping) {
        const int group = stages.grouping(left, right);
        if (group == 1)
            return leftFirst();
        if (group == 2)
            return leftLast();
    }

    // 3. tie columns
    int column = left.column();
    int depth = 0;
    QVariant va = sourceValue(left.row(), column);
    QVariant vb = sourceValue(right.row(), column);
    QList<int> ties = tieColumns(stages.ties, column);
    if (stages.skipTie >= 0 && stages.skipTie < ties.size())
        ties.removeAt(stages.skipTie);
    for (int i = 0; i < ties.size() && va == vb; ++i) {
        column = ties.at(i);
        depth = i + 1;
        va = sourceValue(left.row(), column);
        vb = sourceValue(right.row(), column);
    }

    // 4. the deciding rule of the column reached, text order where it has none
    const int triState = stages.decide ? stages.decide(column, depth, va, vb) : 0;
    return decided(triState, va, vb);
}
