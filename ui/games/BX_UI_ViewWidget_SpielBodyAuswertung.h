#pragma once
// The evaluation page of a game: the statistics panel above, the
// evaluation table (team rows and players of both sides, with a frozen name
// column) below. A tap on a row shows that row's throws on the floating
// court when "Spielfeld anzeigen" is on; switching an attack kind in the
// panel recomputes the game and refreshes both halves of the page.
#include <QPointF>
#include <QWidget>

class BX_DataBase;
class BX_DB_EntitySpiel;
class BX_DB_FreezeTableView;
class BX_DB_SortTableModel;
class BX_DB_ViewModelSpieleAuswertung;
class BX_UI_DelegateSpieleAuswertung;
class BX_UI_ViewWidget_ScrollArea;
class BX_UI_ViewWidget_SpielBodyAuswertungen;

class BX_UI_ViewWidget_SpielBodyAuswertung : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAuswertung(BX_DataBase *dataBase, QWidget *parent);

    bool initWidget();
    void initTableView();
    void updateButtonStyles();
    void updateStylesheets();
    void updateLanguage();
    void deactivatePointers();
    void reactivatePointers();
    void connectSignals();
    void disconnectSignals();

    BX_DB_FreezeTableView *tableView() const { return table; }
    BX_UI_ViewWidget_SpielBodyAuswertungen *panel() const { return statsPanel; }
    QWidget *court() const { return courtWidget; }

public slots:
    void on_evaluateFlagChanged();
    void on_auswertungClicked(QPointF pos);

private:
    BX_DB_EntitySpiel *spiel() const;
    void resetCourt();

    BX_DataBase *dataBase = nullptr;
    BX_DB_ViewModelSpieleAuswertung *viewModel = nullptr;
    BX_DB_FreezeTableView *table = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
    BX_UI_ViewWidget_ScrollArea *scrollArea = nullptr;
    BX_UI_ViewWidget_SpielBodyAuswertungen *statsPanel = nullptr;
    QWidget *courtWidget = nullptr;
    BX_UI_DelegateSpieleAuswertung *delegate = nullptr;
    QList<QMetaObject::Connection> connections;
    // a game's figures have been filled in (a language switch fills them again)
    bool shownOnce = false;
};
