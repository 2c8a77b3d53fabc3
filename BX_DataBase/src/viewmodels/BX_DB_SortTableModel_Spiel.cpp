// The comparisons of the games view's tables: the games list, the live
// recording lists, the half-time grid and the evaluation table.
#include "BX_DB_SortTableModel.h"

#include "BX_DB_ViewModelSpieleAuswertung.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"

bool BX_DB_SortTableModel::lesserSpiel(const QModelIndex &left, const QModelIndex &right) const
{
    Stages stages;
    stages.ties = eTiesT3;
    // Column 1 holds the date: it decides by date when it is the sorted
    // column or the first tie column; every later value compares as text.
    stages.decide = [this](int column, int depth, const QVariant &a, const QVariant &b) {
        return (column == 1 && depth <= 1) ? lesserDate(a, b) : 0;
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserSpielAufzeichnung(const QModelIndex &left, const QModelIndex &right) const
{
    Stages stages;
    stages.pinning = ePinPlaceholder;
    // goalkeepers and field players stay in their groups in both directions
    stages.grouping = groupByColumnText(2);
    stages.ties = eTiesT1;
    stages.decide = [this](int column, int, const QVariant &a, const QVariant &b) {
        if (column == 1)
            return lesserInt(a, b);
        if (column == 3)
            return lesserAngriff(a, b);
        return 0;
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserSpielHalbzeit(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *halbzeit = qobject_cast<const BX_DB_ViewModelSpieleHalbzeit *>(sourceModel());
    Stages stages;
    stages.pinning = ePinMaster;
    if (halbzeit)
        stages.rowKind = [halbzeit](int row) { return halbzeit->spielerType(row); };
    stages.grouping = groupByRowKind(stages.rowKind);
    stages.ties = eTiesT4;
    stages.decide = [](int column, int, const QVariant &a, const QVariant &b) {
        if (column != 1)
            return 0;
        bool okA = false;
        bool okB = false;
        const int ia = a.toInt(&okA);
        const int ib = b.toInt(&okB);
        if (!okA || !okB || ia == ib)
            return 0;
        return ia < ib ? 1 : 2;
    };
    return compareInStages(left, right, stages);
}

bool BX_DB_SortTableModel::lesserSpielAuswertung(const QModelIndex &left, const QModelIndex &right) const
{
    const auto *auswertung = qobject_cast<const BX_DB_ViewModelSpieleAuswertung *>(sourceModel());
    Stages stages;
    stages.pinning = ePinEvaluation;
    if (auswertung) {
        stages.rowKind = [auswertung](int row) { return auswertung->spielerType(row); };
        stages.rowPin = [auswertung](int row) { return auswertung->teamRowPin(row); };
    }
    stages.grouping = groupByRowKind(stages.rowKind);
    stages.ties = eTiesT1;
    stages.decide = [this](int column, int, const QVariant &a, const QVariant &b) {
        if (column == 0)
            return 0;
        if (column == 1)
            return lesserInt(a, b);
        return lesserEnchancedInt(a, b);
    };
    return compareInStages(left, right, stages);
}
