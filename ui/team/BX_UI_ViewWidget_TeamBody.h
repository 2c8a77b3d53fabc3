#pragma once
// The content of the team view. For the entity chosen in the explorer it
// shows three pages: the squad (with the player card and photo above it when
// a player is chosen), attendance and statistics. Squad edits stay pending in
// the player and squad table models, card edits in the card's editors, until
// accept() writes them as one action or reject() drops them.
// The attendance and statistics pages are built the first time they are
// shown or printed: most starts never open them, and their filters, summaries
// and frozen-column tables cost a good part of the window's start.
#include "BX_UI_ViewBody.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Types.h"

#include <QMessageBox>
#include <QPointF>
#include <QAbstractItemDelegate>
#include <QWidget>
#include <memory>

class QItemDelegate;
class QTableView;
class BX_DataBase;
class BX_DB_FreezeTableView;
class BX_DB_Entity;
class BX_DB_SortTableModel;
class BX_DB_TableModelSpieler;
class BX_DB_ViewModel;
class BX_DB_ViewModel_Header;
class BX_DB_ViewModelTeams;
class BX_UI_ViewWidget_TeamBodyImageFrame;

namespace Ui {
class BX_UI_ViewWidget_TeamBody;
class BX_UI_ViewWidget_TeamBodyAttendance;
class BX_UI_ViewWidget_TeamBodyStatistics;
}

class BX_UI_ViewWidget_TeamBody : public BX_UI_ViewBody
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_TeamBody(BX_DataBase *database, QWidget *parent);
    ~BX_UI_ViewWidget_TeamBody() override;

    // keepEntity: the view refused an explorer click and keeps what it shows
    void initWidget(bool keepEntity);
    void refreshWidget();
    // writes the card and the squad edits as one action; false when nothing
    // of it could be stored (the edits then stay pending)
    bool accept();
    void reject();
    bool isDirty();
    // the card's editors differ from the shown player
    bool isFormDirty();
    // the page shown: 0 squad, 1 attendance, 2 statistics
    int activeTab() const;
    // prepare the view model of a page for printing
    void initWidgetKader();
    // adds the players of a CSV list to the shown team (pending until accept)
    void importKader();
    void initWidgetAnwesenheit();
    void initWidgetStatistik();
    void deactivatePointers();
    void reactivatePointers();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void updateLanguage();
    // the question before pending edits are left: Yes, No or Cancel
    static QMessageBox::StandardButton askToSave();

    BX_DB_Entity *currentEntity() const { return pCurrentEntity; }
    QTableView *squadTable() const { return pTableViewKader; }
    BX_UI_ViewWidget_TeamBodyImageFrame *imageFrame() const { return pImageFrame; }
    BX_DB_SortTableModel *squadProxy() const { return pSortModelTeams; }
    // the tables of the two later pages: null until the page is built
    BX_DB_FreezeTableView *attendanceTable() const { return pFreezeTableViewTermine; }
    BX_DB_FreezeTableView *statisticsTable() const { return pFreezeTableViewSpiele; }
    // whether the page (1 attendance, 2 statistics; the squad always) holds its widgets yet
    bool isPageBuilt(int index) const;

    // The filters of the two later pages. Their widgets are connected when
    // the page is built (not by name: they are not there when the body's
    // own form is set up).
    void on_pushButtonTerminGesamt_clicked();
    void on_pushButtonTerminZeitraum_clicked();
    void on_dateEditTerminVon_editingFinished();
    void on_dateEditTerminBis_editingFinished();
    void on_pushButtonTraining_clicked();
    void on_pushButtonPunktspiel_clicked();
    void on_pushButtonPokalspiel_clicked();
    void on_pushButtonTestspiel_clicked();
    void on_pushButtonTurnier_clicked();
    void on_pushButtonEvent_clicked();
    void on_pushButtonSpielPunktspiel_clicked();
    void on_pushButtonSpielPokalspiel_clicked();
    void on_pushButtonSpielTestspiel_clicked();
    void on_pushButtonSpielTurnier_clicked();
    void on_pushButtonSpielGesamt_clicked();
    void on_pushButtonSpielZeitraum_clicked();
    void on_dateEditSpielVon_editingFinished();
    void on_dateEditSpielBis_editingFinished();
    void on_pushButtonAngriffPosition_clicked();
    void on_pushButtonAngriff1Welle_clicked();
    void on_pushButtonAngriff2Welle_clicked();
    void on_pushButtonAngriff3Welle_clicked();
    void on_pushButtonAngriffSchnelleMitte_clicked();

signals:
    void updateButtons();
    void teamChanged(BX_DB_Entity *pTeam, eSignalType type);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_stackedWidget_currentChanged(int index);
    void on_tableChanged();
    void on_updateButtons();
    void on_resizeRows();
    void on_mouseClicked(QPointF point);
    void on_mouseDoubleClicked(QPointF point);
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_plusClicked();
    void on_minusClicked();
    void on_pushButtonSpieler_clicked();
    void on_pushButtonAnwesenheit_clicked();
    void on_pushButtonStatistik_clicked();
    void on_updateStyle();

private slots:
    // an editor of the squad table writes its cell (before the table does)
    void on_squadEditCommitting();
    void on_squadEditClosing(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    // the table rebuilt after an edit, its current cell on the edited player
    void rebuildAfterSquadEdit();

protected:
    void showEvent(QShowEvent *event) override;
    // the squad table's viewport resized: its columns fitted again
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fetchModels();
    void connectSignals();
    void initForms(bool evaluate);
    void fillCard();
    void initTableView();
    void initTableViewKader();
    void sortKader();
    // A long text (a name of hundreds of characters) never pushes the other
    // columns out of view: the widest columns give up width, down to their
    // header's, until every column fits the table; their texts are elided.
    void fitSquadColumns();
    // --- the attendance and statistics pages ---
    // builds the page (1 or 2) the first time it is needed; the squad page is always there
    void buildPage(int index);
    void buildAttendancePage();
    void buildStatisticsPage();
    // a built page's table heard again (its sort header); kept with the body's other connections
    void connectAttendanceTable();
    void connectStatisticsTable();
    // the filter widgets of a built page show the current selection state
    void initAttendanceFilters();
    void initStatisticsFilters();
    // the summary of the page shown, for the entity shown
    void updatePageFigures(bool evaluate);
    void updateTeamTermin();
    void updateSpielerTermin();
    void updateTeamSpiel(bool const &evaluate);
    void updateSpielerSpiel(bool const &evaluate);
    void initFreezeTableViewTermine();
    void initFreezeTableViewSpiele();
    void initFreezeTableView(BX_DB_FreezeTableView *table, BX_DB_SortTableModel *proxy, BX_DB_ViewModel *model,
                             QItemDelegate *delegate);
    // sorts a page's table as the current selection state keeps it for the
    // page's view mode; the title row stays hidden wherever it lands
    void sortFreezeTableView(BX_DB_FreezeTableView *table, BX_DB_SortTableModel *proxy, eViewMode mode);
    void updateAngriffTypeButtons();
    void toggleAngriffType(eAngriffType kind);
    void reloadPage();
    // the filter slots: change a field of the current selection state and
    // reload only when its value changed
    void chooseWholeRange(bool &wholeRange, bool whole);
    void chooseDate(QDate &field, const QDate &date, bool wholeRange);
    void chooseFlag(bool &flag, bool checked);
    void clearSummaries();
    void updateCheckButtons();
    void updateButtonStyles();
    void updateStylesheets();
    // the sheet of the body's own widgets at the current zoom step
    QString bodyStyleSheet() const;
    void switchPage(int index);
    void preparePage(int target);
    int fontPx() const;
    // the smallest N whose "_Neuer Spieler N" is not yet in the shown team
    QString nextNewPlayerName();
    BX_DB_Entity *selectedEntity() const;
    bool writeCard();

    std::unique_ptr<Ui::BX_UI_ViewWidget_TeamBody> ui;
    std::unique_ptr<Ui::BX_UI_ViewWidget_TeamBodyAttendance> uiAttendance;
    std::unique_ptr<Ui::BX_UI_ViewWidget_TeamBodyStatistics> uiStatistics;
    BX_DataBase *database = nullptr;
    BX_DB_Entity *pCurrentEntity = nullptr;
    BX_DB_Entity *pParentEntity = nullptr;
    // the body reaches the squad table's taps only through the slots
    // on_mouseClicked/on_mouseDoubleClicked
    BX_UI_ViewWidget_TableView *pTableViewKader = nullptr;
    // An edit re-sorts the squad, and the rows move under the coach's
    // cursor: the edited player and where the editor went next are noted,
    // and the table is rebuilt once the editor closed.
    BX_DB_Entity *squadEditEntry = nullptr;
    bool squadEditAddRow = false;
    int squadEditColumn = -1;
    QAbstractItemDelegate::EndEditHint squadEditHint = QAbstractItemDelegate::NoHint;
    bool squadRebuildPending = false;
    // the keyboard was in the table (in its editor) when the edit was committed
    bool squadEditHadFocus = false;
    // between an editor's commit and its closing
    bool squadCommitting = false;
    BX_DB_ViewModel_Header *pHeaderKader = nullptr;
    // the squad columns' widths as their contents ask, and the column that
    // takes the rest of the width
    QList<int> squadContentWidths;
    int squadStretchColumn = -1;
    BX_UI_ViewWidget_TeamBodyImageFrame *pImageFrame = nullptr;
    BX_DB_FreezeTableView *pFreezeTableViewTermine = nullptr;
    BX_DB_FreezeTableView *pFreezeTableViewSpiele = nullptr;
    // the cell painters of the two pages, made for the models of the open database
    QItemDelegate *pDelegateAnwesenheit = nullptr;
    QItemDelegate *pDelegateStatistik = nullptr;
    // what the two tables paint with between a database switch and their next filling
    QItemDelegate *plainPainter = nullptr;
    BX_DB_TableModelSpieler *pTableModelSpieler = nullptr;
    BX_DB_ViewModelTeams *pViewModelTeams = nullptr;
    BX_DB_ViewModel *pViewModelAnwesenheit = nullptr;
    BX_DB_ViewModel *pViewModelStatistik = nullptr;
    BX_DB_SortTableModel *pSortModelTeams = nullptr;
    BX_DB_SortTableModel *pSortModelAnwesenheit = nullptr;
    BX_DB_SortTableModel *pSortModelStatistik = nullptr;
    // set while the page index is put back after a refused switch
    bool switchingBack = false;
};
