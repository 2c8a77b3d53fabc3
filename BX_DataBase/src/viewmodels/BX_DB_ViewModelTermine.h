#pragma once
// The table of the appointments view, in two modes chosen by the kind of
// the explorer's selection: with a league, club, season or team it lists
// the appointments under it (column 0 a magnifier that opens one); with an
// appointment it lists its attendance (player, status, remark) and one last
// row through which a player is added and every status set at once. Edits
// stay pending in the table models until accept or reject.
#include "BX_DB_ViewModel.h"
#include "BX_DB_ViewModelSelection.h"

#include <QList>
#include <QSet>
#include <QString>

class BX_DB_EntityTermin;
class BX_DB_EntityTerminSpieler;
class BX_DB_TableModel;
class BX_DB_TableModelSpieler;
class BX_DB_TableModelTermin;
class BX_DB_TableModelTerminSpieler;
class BX_DB_TableModelTeamSpieler;

class BX_DB_ViewModelTermine : public BX_DB_ViewModel
{
    Q_OBJECT
public:
    // the six appointment columns
    enum eTerminColumn { eDatum = 0, eVon = 1, eBis = 2, eArt = 3, eOrt = 4, eZusammenfassung = 5, eTerminColumnCount = 6 };
    // the three attendance columns
    enum eAnwesenheitColumn { eName = 0, eStatus = 1, eBemerkung = 2, eAnwesenheitColumnCount = 3 };
    // the attendance states 0 (none stored) to 5
    static constexpr int statusCount = 6;

    // The columns of the appointment list for a selection kind: the
    // magnifier, context columns (each the name of an entity of the
    // appointment's team), then the six appointment columns.
    struct Layout
    {
        bool list = false;
        QList<eEntityType> context;
        int columnCount() const { return list ? 1 + context.size() + eTerminColumnCount : 0; }
        // the appointment column shown in a table column; -1 for the
        // magnifier, a context column and outside the table
        int terminColumn(int column) const;
        eEntityType contextKind(int column) const;
    };
    static Layout layout(const BX_DB_ViewModelSelection &selection);
    static bool isTerminList(const BX_DB_ViewModelSelection &selection);
    static QString terminTitle(int terminColumn);

    BX_DB_ViewModelTermine(BX_DataBase *dataBase, QObject *parent = nullptr);

    // filters the table models by the selection; always true
    bool updateTermin();
    // Submits the dirty models (appointments, players, attendance) and
    // removes the attendance rows of removed appointments, all in one
    // transaction scope; false when anything failed, and then nothing of it
    // is stored.
    bool accept();
    bool reject();
    bool isDirty() const;
    // marks rows (source rows of the appointment or attendance table model)
    // removed; false for a selection that lists neither
    bool removeRows(QSet<int> &rows);
    // adds the squad of the appointment's team to its attendance list,
    // skipping players who are listed already
    bool importKader();
    // opens the appointment of a row (an index of the sorting proxy or of
    // this model)
    bool setEntity(const QModelIndex &index);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // rows of the attendance list before the add row
    int attendeeCount() const;
    // the appointment of a source row of the appointment list
    BX_DB_EntityTermin *terminAt(int row) const;
    // the attendance entry of a source row of the attendance list
    BX_DB_EntityTerminSpieler *attendeeAt(int row) const;
    // the row of this model an index of this model or of a proxy chain over
    // it stands for; -1 for anything else (wider than the base's, which
    // knows only the facade's proxy)
    int sourceRow(const QModelIndex &index) const;

    BX_DB_TableModelTermin *terminModel() const { return terminTable; }
    BX_DB_TableModelTerminSpieler *terminSpielerModel() const { return terminSpielerTable; }

    // the texts of the add row's status and remark cells (they size the columns)
    static QString addRowStatusText();
    static QString addRowBemerkungText();

signals:
    // a remark was written; the view resizes its rows
    void resizeText();

private:
    QVariant terminValue(BX_DB_EntityTermin *termin, int terminColumn) const;
    QVariant attendanceValue(int row, int column) const;
    bool setTerminData(int row, int terminColumn, const QVariant &value);
    bool setAttendanceData(const BX_DB_ViewModelSelection &selection, int row, int column, const QVariant &value);
    // whether a player other than the entry's own has a row at the appointment
    bool refuseListedPlayer(int terminId, int spielerId);
    // the attendance rows of appointments removed in this accept
    bool removeAttendanceOf(const QList<int> &terminIds);

    BX_DB_TableModelSpieler *spielerTable = nullptr;
    BX_DB_TableModelTermin *terminTable = nullptr;
    BX_DB_TableModelTerminSpieler *terminSpielerTable = nullptr;
    BX_DB_TableModelTeamSpieler *teamSpielerTable = nullptr;
};
