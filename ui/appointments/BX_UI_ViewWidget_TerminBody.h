#pragma once
// The content of the appointments view. For a team, league, season or club
// it lists the appointments under it, editable in place; for an appointment
// it shows the appointment's form above its attendance list, where a click
// on one of the six status cells sets a player's attendance (on the last
// row: everyone's). Edits stay pending in the form and the table models
// until accept() writes them as one action or reject() drops them.
#include "BX_UI_ViewBody.h"
#include "BX_Util_Types.h"

#include <QList>
#include <QMessageBox>
#include <QPointF>
#include <QWidget>
#include <memory>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_TableModelTermin;
class BX_DB_ViewModelTermine;
class BX_DB_ViewModel_Header;
class BX_UI_ViewWidget_TableView;

namespace Ui {
class BX_UI_ViewWidget_TerminBody;
}

class BX_UI_ViewWidget_TerminBody : public BX_UI_ViewBody
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_TerminBody(BX_DataBase *database, QWidget *parent);
    ~BX_UI_ViewWidget_TerminBody() override;

    // keepSelection: the view refused an explorer click and keeps what it shows
    void initWidget(bool keepSelection);
    void refreshWidget();
    void deactivatePointers();
    void reactivatePointers();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void updateLanguage();
    // writes the form and the table edits as one action; false when they
    // could not be stored (the edits then stay pending for a retry)
    bool accept();
    void reject();
    bool isDirty();
    // whether the form differs from the shown appointment (or rows were
    // removed); moved tells whether the explorer must re-place the appointment
    bool isFormDirty(bool &moved);
    // the question before pending edits are left: Yes, No or Cancel
    static QMessageBox::StandardButton askToSave();

    // The status sub-cell under viewport x in a status cell starting at
    // cellLeft with cellWidth pixels, split into count cells of equal integer
    // width as the delegate paints them; -1 outside every sub-cell.
    static int statusCellAt(int x, int cellLeft, int cellWidth, int count);

    BX_DB_Entity *currentEntity() const { return pCurrentEntity; }
    BX_UI_ViewWidget_TableView *tableView() const { return pTableView; }
    BX_DB_SortTableModel *proxy() const { return pSortModelTermine; }

signals:
    void updateButtons();
    void teamChanged(BX_DB_Entity *pTeam, eSignalType type);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_tableChanged();
    void on_modelChanged();
    void on_updateButtons();
    void on_resizeRows();
    void on_mouseClicked(QPointF p);
    void on_mouseDoubleClicked(QPointF p);
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_plusClicked();
    void on_minusClicked();
    void on_updateStyle();

private:
    void fetchModels();
    void connectSignals();
    void initForms();
    void initTableView();
    void updateStylesheets();
    bool showsAppointment() const;
    // the proxy rows that stand for entries (an appointment's add row excluded)
    int entryRowCount() const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_TerminBody> ui;
    BX_DataBase *database = nullptr;
    BX_DB_Entity *pCurrentEntity = nullptr;
    BX_DB_Entity *pParentEntity = nullptr;
    int nStatusCells = 6;
    bool rowsRemoved = false;
    BX_DB_TableModelTermin *pTableModelTermin = nullptr;
    BX_DB_TableModel *pTableModelTerminArt = nullptr;
    BX_DB_ViewModelTermine *pViewModelTermine = nullptr;
    BX_DB_SortTableModel *pSortModelTermine = nullptr;
    BX_DB_ViewModel_Header *pHeader = nullptr;
    BX_UI_ViewWidget_TableView *pTableView = nullptr;
};
