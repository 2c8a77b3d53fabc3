#pragma once
// The content of the team view. For the entity chosen in the explorer it
// shows three pages: the squad (with the player card and photo above it when
// a player is chosen), attendance and statistics. Squad edits stay pending in
// the player and squad table models, card edits in the card's editors, until
// accept() writes them as one action or reject() drops them.
#include "BX_Util_Types.h"

#include <QMessageBox>
#include <QPointF>
#include <QWidget>
#include <memory>

class QTableView;
class BX_DataBase;
class BX_DB_Entity;
class BX_DB_SortTableModel;
class BX_DB_TableModelSpieler;
class BX_DB_ViewModel;
class BX_DB_ViewModel_Header;
class BX_DB_ViewModelTeams;
class BX_UI_ViewWidget_TeamBodyImageFrame;

namespace Ui {
class BX_UI_ViewWidget_TeamBody;
}

class BX_UI_ViewWidget_TeamBody : public QWidget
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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void fetchModels();
    void connectSignals();
    void disconnectSignals();
    void initForms(bool evaluate);
    void fillCard();
    void initTableView();
    void initTableViewKader();
    void sortKader();
    void updateCheckButtons();
    void updateButtonStyles();
    void updateStylesheets();
    void updateIncreaseButtons();
    void switchPage(int index);
    void preparePage(int target);
    int fontPx() const;
    // the smallest N whose "_Neuer Spieler N" is not yet in the shown team
    QString nextNewPlayerName();
    BX_DB_Entity *selectedEntity() const;
    bool writeCard();

    std::unique_ptr<Ui::BX_UI_ViewWidget_TeamBody> ui;
    BX_DataBase *database = nullptr;
    BX_DB_Entity *pCurrentEntity = nullptr;
    BX_DB_Entity *pParentEntity = nullptr;
    // a plain table until the gesture table view takes its place; the body
    // reaches it only through the slots on_mouseClicked/on_mouseDoubleClicked
    QTableView *pTableViewKader = nullptr;
    BX_DB_ViewModel_Header *pHeaderKader = nullptr;
    BX_UI_ViewWidget_TeamBodyImageFrame *pImageFrame = nullptr;
    BX_DB_TableModelSpieler *pTableModelSpieler = nullptr;
    BX_DB_ViewModelTeams *pViewModelTeams = nullptr;
    BX_DB_ViewModel *pViewModelAnwesenheit = nullptr;
    BX_DB_ViewModel *pViewModelStatistik = nullptr;
    BX_DB_SortTableModel *pSortModelTeams = nullptr;
    BX_DB_SortTableModel *pSortModelAnwesenheit = nullptr;
    BX_DB_SortTableModel *pSortModelStatistik = nullptr;
    // the connections of connectSignals and showEvent, removed one by one
    QList<QMetaObject::Connection> modelConnections;
    QList<QMetaObject::Connection> sharedButtonConnections;
    // set while the page index is put back after a refused switch
    bool switchingBack = false;
};
