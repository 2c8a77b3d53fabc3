#pragma once
// The content of the games view. For a league, season, team or club chosen
// in the explorer it shows the games under it (date, time and kind edited in
// place, games added through the game dialog and removed pending the save);
// for a game it shows four pages: the live recording, the two halves and the
// evaluation. accept() writes every pending change of the view as one
// action, reject() drops them.
// A page is built the first time it is shown, printed or asked for: the
// games list and most games are looked at on one or two of the four.
#include "BX_UI_ViewBody.h"
#include "BX_Util_Types.h"

#include <QMessageBox>
#include <QPointF>
#include <QSet>
#include <QWidget>
#include <memory>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_ViewModelSpiele;
class BX_DB_ViewModel_Header;
class BX_UI_ViewWidget_SpielBodyAuswertung;
class BX_UI_ViewWidget_SpielBodyHalbzeit;
class BX_UI_ViewWidget_TableView;

namespace Ui {
class BX_UI_ViewWidget_SpielBody;
}

class BX_UI_ViewWidget_SpielBody : public BX_UI_ViewBody
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBody(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBody() override;

    // keep: refresh what is shown without taking a new selection
    void initWidget(bool keep);
    bool accept();
    void reject();
    bool isDirty();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void initWidgetVorlage();
    void initWidgetAuswertung();
    void deactivatePointers();
    void reactivatePointers();
    void updateLanguage();
    // the question before pending changes are left: Yes, No or Cancel
    static QMessageBox::StandardButton askToSave();

    BX_UI_ViewWidget_TableView *gamesTable() const { return tableView; }
    // the pages, built when asked for
    QWidget *recordingPage() const;
    BX_UI_ViewWidget_SpielBodyHalbzeit *halfPage(int half) const;
    BX_UI_ViewWidget_SpielBodyAuswertung *evaluationPage() const;
    // whether the page (0 recording, 1 and 2 the halves, 3 evaluation) holds its widgets yet
    bool isPageBuilt(int index) const;
    int currentPage() const;
    // a live recording runs on the recording page
    bool isRecording() const { return recording; }
    const QSet<BX_DB_Entity *> &pendingRemovals() const { return removedGames; }

signals:
    void updateButtons();
    void teamChanged(BX_DB_Entity *pTeam, eSignalType type);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_stackedWidget_currentChanged(int index);
    void on_aufzeichnungModeChanged(bool const &mode);
    void on_aufzeichnungAccept();
    void on_pushButtonAufzeichnung_clicked();
    void on_pushButtonHz1_clicked();
    void on_pushButtonHz2_clicked();
    void on_pushButtonAuswertung_clicked();
    void on_updateButtons();
    void on_mouseClicked(QPointF point);
    void on_mouseDoubleClicked(QPointF point);
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_plusClicked();
    void on_minusClicked();
    void on_updateStyle();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fetchModels();
    void connectSignals();
    // builds the page the first time it is needed, styled and heard as the others
    void buildPage(int index);
    void connectPage(int index);
    void initForms();
    void initTableView(bool const &force);
    void updateButtonStyles();
    void updateStylesheets();
    void updateCheckButtons();
    void showPage(int index);
    bool isListKind() const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBody> ui;
    bool recording = false;
    // the body hears its models and pages (from connectSignals to deactivatePointers)
    bool wired = false;
    QSet<BX_DB_Entity *> removedGames;
    BX_DB_Entity *lastRecordedGame = nullptr;
    BX_DB_Entity *currentEntity = nullptr;
    BX_DB_Entity *parentEntity = nullptr;
    QWidget *pageAufzeichnung = nullptr;
    BX_UI_ViewWidget_SpielBodyHalbzeit *pageHz1 = nullptr;
    BX_UI_ViewWidget_SpielBodyHalbzeit *pageHz2 = nullptr;
    BX_UI_ViewWidget_SpielBodyAuswertung *pageAuswertung = nullptr;
    BX_DataBase *dataBase = nullptr;
    BX_DB_TableModel *spielTable = nullptr;
    BX_DB_TableModel *spielSpielerTable = nullptr;
    BX_DB_ViewModelSpiele *viewModel = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
    BX_DB_ViewModel_Header *header = nullptr;
    BX_UI_ViewWidget_TableView *tableView = nullptr;
};
