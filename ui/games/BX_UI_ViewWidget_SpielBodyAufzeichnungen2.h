#pragma once
// The player table of one side of the game on the live recording page. The
// own team's table (flag true) always shows the own team, home or away. Not
// recording, it imports the side's squad and removes players; recording, it
// reports every click on a player to the page, which records the selected
// result or defence action for him or opens his status popup.
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAufzeichnungen2;
}
class BX_DataBase;
class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;
class BX_DB_SortTableModel;
class BX_DB_ViewModelSpieleAufzeichnung;
class BX_DB_ViewModel_Header;
class BX_UI_ViewWidget_SpielBodyAction;
class BX_UI_ViewWidget_TableView;
class BX_UI_ViewWidget_TableviewArrowButtons;

class BX_UI_ViewWidget_SpielBodyAufzeichnungen2 : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2(BX_DataBase *dataBase, const bool &team, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAufzeichnungen2() override;

    void setCurrentActionWidget(BX_UI_ViewWidget_SpielBodyAction *tile) { currentTile = tile; }
    void initTableView(const bool &isAngriff);
    void initAufzeichnungMode(const bool &isAngriff, const bool &recording);
    void setActiveStylesheet(const bool &active);
    void flipIsAngriff() { attacking = !attacking; }
    void setLabelName(const QString &name);
    void clearSelectedSpieler() { selectedSpieler = nullptr; }
    BX_DB_EntitySpielSpieler *getSelectedSpieler() const { return selectedSpieler; }
    void updateStylesheets();
    void updateLanguage();
    void deactivatePointers();
    void reactivatePointers();

    // for the page and its tests
    bool isAngriff() const { return attacking; }
    int side() const;
    BX_UI_ViewWidget_TableView *tableView() const { return table; }
    BX_UI_ViewWidget_TableviewArrowButtons *arrowButtons() const { return buttons; }
    BX_DB_ViewModelSpieleAufzeichnung *currentModel() const { return model; }
    QString labelName() const;
    // the narrowest the widget may be with every column's title whole
    int leastWidth() const;
    // the width with every player's name whole as well
    int wantedWidth() const;
    // the width with every player's name told apart from the others of the
    // side: each shows at least its first eight characters (or the whole
    // name) and as many more as it takes to differ from the others
    int neededWidth() const;
    // the view row that shows a player, -1 when none does
    int rowOfPlayer(const BX_DB_EntitySpielSpieler *player) const;

private:
    QString tableSheet() const;
    // the shown players' names, in the table's order
    QStringList shownNames() const;
    // the name column's width for names shown with that many characters
    int nameColumnWidth(int widestText) const;
    int titleWidth(int column) const;
    void fitColumnTitles();
    // the columns and rows by their contents, the two narrow columns by
    // the row height
    void sizeColumns();

signals:
    void spielerClicked(BX_DB_EntitySpielSpieler *pSpielSpieler, const QPoint &globalPos);
    void updateButtons();
    void clearOthers();
    // a column of the table other than the names', or the names shown, took
    // another width: what the page must leave the table changed
    void measuresChanged();

public slots:
    void on_clearOthers();

private slots:
    void on_updateButtons();
    void on_tableChanged();
    void on_mouseClicked(QPointF point);
    void on_plusClicked();
    void on_minusClicked();

private:
    void connectSignals();
    void disconnectSignals();
    void takeModels();
    void showColumnsFor(bool recording);
    BX_DB_EntitySpiel *spiel() const;

    BX_UI_ViewWidget_SpielBodyAction *currentTile = nullptr;
    bool ownTeam = false;
    bool attacking = false;
    bool connected = false;
    bool recording = false;
    QPointer<BX_DataBase> dataBase;
    BX_DB_EntitySpielSpieler *selectedSpieler = nullptr;
    BX_DB_ViewModelSpieleAufzeichnung *modelHeim = nullptr;
    BX_DB_ViewModelSpieleAufzeichnung *modelGast = nullptr;
    BX_DB_SortTableModel *proxyHeim = nullptr;
    BX_DB_SortTableModel *proxyGast = nullptr;
    BX_DB_ViewModelSpieleAufzeichnung *model = nullptr;
    BX_DB_SortTableModel *proxy = nullptr;
    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungen2> ui;
    BX_DB_ViewModel_Header *header = nullptr;
    BX_UI_ViewWidget_TableView *table = nullptr;
    BX_UI_ViewWidget_TableviewArrowButtons *buttons = nullptr;
    QList<QMetaObject::Connection> ownConnections;
};
