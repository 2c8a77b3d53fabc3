/*
 * Shared behaviour of the view models: telling attached views of changes, mapping an index of this
 * model or of its view mode's sorting proxy to a source row, recording sort wishes per view mode,
 * submitting several table models in one transaction, and picking the language of shown dates.
 * Without a facade the lookups fall back to -1, no change, false and German.
 */
#include "BX_DB_ViewModel.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"

BX_DB_ViewModel::BX_DB_ViewModel(BX_DataBase *dataBase, eViewMode mode, QObject *parent)
    : QAbstractTableModel(parent), viewMode(mode), dataBase(dataBase)
{
}

void BX_DB_ViewModel::resetModel(const int &row)
{
    // A full reset makes every attached view, a sorting proxy included, read rows and columns
    // anew; this is needed when the row count may have changed.
    if (row < 0) {
        beginResetModel();
        endResetModel();
        return;
    }
    const int lastColumn = columnCount() - 1;
    // No columns or a row past the end gives no valid range, so nothing is sent.
    if (lastColumn < 0 || row >= rowCount())
        return;
    emit dataChanged(index(row, 0), index(row, lastColumn), {Qt::DisplayRole});
}

int BX_DB_ViewModel::sourceRow(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    if (index.model() == this)
        return index.row();
    BX_DB_SortTableModel *proxy = dataBase ? dataBase->getSortViewModel(viewMode) : nullptr;
    // Only this mode's proxy is mapped, and only while it sorts this model.
    if (proxy && index.model() == proxy && proxy->sourceModel() == this)
        return proxy->mapToSource(index).row();
    return -1;
}

void BX_DB_ViewModel::on_headerClicked(int column)
{
    if (!dataBase || !dataBase->getCurrent())
        return;
    BX_DB_Current *current = dataBase->getCurrent();

    // The appointments view lists appointments unless an appointment is
    // chosen (then it shows its attendance list); only the attendance list
    // and the empty state take a sort wish.
    if (viewMode == eViewTermine) {
        const BX_DB_Entity *entity = BX_DB_Current::selectionOfCurrentView(dataBase);
        if (entity && entity->entityType != eEntityTermin)
            return;
    }

    if (current->sortIndex[viewMode] == column) {
        // Clicking the sorted column again flips between 0 and 1: (0+1)%2 = 1 and (1+1)%2 = 0;
        // another column starts at order 0.
        current->sortOrder[viewMode] = (current->sortOrder[viewMode] + 1) % 2;
    } else {
        current->sortIndex[viewMode] = column;
        current->sortOrder[viewMode] = 0;
    }
}

bool BX_DB_ViewModel::submitInOneScope(const QList<BX_DB_TableModel *> &models, const std::function<bool()> &more)
{
    if (!dataBase || !dataBase->beginTransaction())
        return false;
    bool ok = true;
    for (BX_DB_TableModel *model : models) {
        if (ok && model && model->isDirty())
            ok = model->submitModel();
    }
    if (ok && more)
        ok = more();
    if (ok)
        return dataBase->commitTransaction();
    // A failed submit skips the later submits and `more`, and any failure undoes the whole scope.
    dataBase->rollbackTransaction();
    return false;
}

eLanguageType BX_DB_ViewModel::shownLanguage() const
{
    BX_DB_Translator *translator = dataBase ? dataBase->getTranslator() : nullptr;
    return translator ? translator->getLanguageType() : eLanguageDE;
}
