#pragma once
// The list of the playbook view: one row per playbook entry (a set play
// taken into a team's playbook) under the explorer's selection, with the set
// play's name and game situation after a magnifier column and the context
// columns the selection needs. Name and situation are edited in place; the
// edits stay pending in the set-play and situation models until accept or
// reject.
#include "BX_DB_ViewModel.h"

#include <QList>
#include <QSet>

class BX_DB_Entity;
class BX_DB_TableModel;
class BX_DB_TableModelALH;
class BX_DB_TableModelPlaybook;
class BX_DB_TableModelSituation;

class BX_DB_ViewModelPlaybook : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    // what a column of the current layout shows
    enum eColumn {
        eColumnNone = -1,
        eColumnLupe,       // the magnifier: no title, no value
        eColumnVerein,     // context: the club of the entry's team
        eColumnMannschaft, // context: the team class of the entry's team
        eColumnLiga,       // context: the league of the entry's team
        eColumnName,       // the set play's name (k = 0)
        eColumnSituation,  // the set play's situation (k = 1)
        eColumnEmpty       // a column without title or value
    };

    BX_DB_ViewModelPlaybook(BX_DataBase *dataBase, QObject *parent = nullptr);

    // filters the playbook model by the kind of the current selection
    bool updatePlaybook();
    // Submits situation, set play and playbook in this order in one
    // transaction scope; the clip references to removed playbook entries are
    // cleared in the same scope. False at the first failure: the scope rolls
    // back and the models that took part drop their pending edits.
    bool accept();
    bool reject();
    bool isDirty() const;
    // removes the playbook entries of the given playbook-model rows (pending
    // until accept); only with a league, season, team or club selected
    bool removeRows(QSet<int> &rows);
    // opens the set play of a row of the facade's playbook proxy
    bool setEntity(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // --- the column layout of the current selection ---
    QList<eColumn> columnLayout() const;
    eColumn columnKind(int column) const;
    // 0 the name, 1 the situation, -1 any other column
    int playbookColumn(int column) const;
    // the selection lets the list be edited (league, season, team or club)
    bool isEditableSelection() const;
    // the layout of a selection kind and explorer mode
    static QList<eColumn> columnLayout(eEntityType kind, int explorerMode);

    // --- what the delegate and the views need ---
    // the row of the playbook model behind an index of the view model or of
    // the facade's playbook proxy; -1 when there is none
    int modelRow(const QModelIndex &index) const;
    // the playbook entry of a playbook-model row; null outside the model
    BX_DB_Entity *entryOfRow(int row) const;
    // opens the set play of the entry in the row (teamEntityChanged)
    bool openEntryOfRow(int row);

    BX_DB_TableModelPlaybook *playbookModel() const { return playbooks; }
    BX_DB_TableModelALH *alhModel() const { return alhs; }
    BX_DB_TableModelSituation *situationModel() const { return situations; }

    // the entities the current-selection state holds for its current view
    BX_DB_Entity *currentSelection() const;
    BX_DB_Entity *parentSelection() const;
    int explorerMode() const;

private:
    // clears the clip references to the playbook entries removed and not
    // yet submitted; runs inside accept's transaction scope
    bool clearClipReferencesOfRemovedEntries();

    BX_DB_TableModelPlaybook *playbooks = nullptr;
    BX_DB_TableModelALH *alhs = nullptr;
    BX_DB_TableModelSituation *situations = nullptr;
};
