#pragma once
// The live recording page of the games view: while a game is played the
// coach records on it, attack by attack and half by half, the result, the
// finisher and the assist, the attack kind, the throw and goal positions,
// each defender's action and each player's on-court status. Every change
// goes into the game's entities in memory; the games body writes them when
// it saves, which the page asks for after each change while auto save is on.
//
// The page is split by concern: the recording itself here, the attack grid
// in _Grid.cpp, the header, stopwatch and the places of the tables in
// _Layout.cpp.
#include "BX_Util_Types.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QTime>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAufzeichnung;
}
class BX_DataBase;
class BX_DB_Action;
class BX_DB_Entity;
class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;
class BX_DB_TableModel;
class BX_DB_ViewModelSpieleAufzeichnung;
class BX_UI_ViewWidget_ScrollArea;
class BX_UI_ViewWidget_SpielBodyAction;
class BX_UI_ViewWidget_SpielBodyAufzeichnungStatus;
class BX_UI_ViewWidget_SpielBodyAufzeichnungen;
class BX_UI_ViewWidget_SpielBodyAufzeichnungen2;
class BX_UI_ViewWidget_SpielBodySpielfeld;
class QAbstractAnimation;
class QGridLayout;
class QLabel;

class BX_UI_ViewWidget_SpielBodyAufzeichnung : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAufzeichnung(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAufzeichnung() override;

    // --- what the games body calls
    bool initWidget();
    void updateLanguage();
    void updateButtonStyles();
    void updateStylesheets();
    void updateSplitter();
    void setUnshown() { firstShown = true; }
    void deactivatePointers();
    void reactivatePointers();
    void clearSelectedSpieler();
    void deactivateAufzeichung();

    // --- the attack grid
    void initActions();
    // the grid empty, its tiles and number labels hidden among the spares
    void clearActions();
    BX_UI_ViewWidget_SpielBodyAction *getPrevious() const;
    BX_UI_ViewWidget_SpielBodyAction *getNext() const;
    void initActionScrollview();
    int scrollViewHeight() const;

    // --- form, stopwatch, places
    void initButtons();
    void initAufzeichnungMode();
    void initStoppuhr();
    void initStoppuhrZeit();
    int actionsWidth(int areaWidth) const;
    // where the player tables and the action panel go in the recording area
    struct Places
    {
        QRect left;
        QRect right;
        QRect actions;
    };
    Places places() const;
    int spacingSize() const { return 6; }
    void initAufzeichnungWidgets(const bool &animated);
    // What the page shows changed (the panel's rows or texts, the
    // language, the fonts): the split and the places of the tables and the
    // panel are worked out anew for it, as on the page's first showing.
    void refit();
    // a table's measures changed: the tables and the panel take their
    // places anew in the same area (a running animation places them at its end)
    void placeAnew();
    // the strip holds more attacks than it shows: its sideways bar may show
    bool stripScrolls() const;

    // --- state read by the games body and the tests
    bool isRecording() const { return recording; }
    int currentHalf() const { return halbzeit; }
    int selectedResult() const { return selectedAngriffAction; }
    int selectedDefence() const { return selectedAbwehrAction; }
    int rememberedKind() const { return angriffType; }
    BX_UI_ViewWidget_SpielBodyAction *selectedTile() const { return currentTile; }
    const QList<BX_UI_ViewWidget_SpielBodyAction *> &ownRow() const { return tilesTeam; }
    const QList<BX_UI_ViewWidget_SpielBodyAction *> &opponentRow() const { return tilesGegner; }
    // the tile of a side in the shown half, null when none
    BX_UI_ViewWidget_SpielBodyAction *tile(int side, int index) const;
    BX_UI_ViewWidget_SpielBodyAufzeichnungen *actionPanel() const { return panel; }
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *ownTable() const { return tableTeam; }
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *opponentTable() const { return tableGegner; }
    BX_UI_ViewWidget_SpielBodySpielfeld *spielfeld() const { return court; }
    BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *statusPopup() const;
    BX_UI_ViewWidget_ScrollArea *scrollArea() const { return scroll; }
    // the side whose tiles are in the top row of the shown half
    int topSide() const;
    QTime elapsedTime() const { return elapsed; }
    bool isStoppuhrRunning() const { return timer.isActive(); }
    // the header's buttons in two rows: one is too narrow for them
    bool isHeaderWrapped() const { return headerWrapped; }

signals:
    void aufzeichnungAccept();
    void updateButtons();
    void aufzeichnungModeChanged(const bool &mode);

public slots:
    void on_leftClicked();
    void on_rightClicked();
    void on_angriffTypeClicked(eAngriffType type);
    void on_angriffActionClicked(eActionType type);
    void on_abwehrActionClicked(eActionType type);
    void on_spielerClicked(BX_DB_EntitySpielSpieler *pSpielSpieler, const QPoint &globalPos);
    void on_actionWidgetClicked(BX_UI_ViewWidget_SpielBodyAction *tile);
    void on_pushButtonHalbzeit1_clicked();
    void on_pushButtonHalbzeit2_clicked();
    void on_pushButtonAnwurfTeam_clicked();
    void on_pushButtonAnwurfGegner_clicked();
    void on_pushButtonAufzeichnungStarten_clicked();
    void on_pushButtonStoppuhrStart_clicked();
    void on_timerTimeout();
    void on_animationFinished();
    void on_activeActionChanged();
    void on_splitter_splitterMoved(int pos, int index);
    void on_scrollbarChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectSignals();
    void disconnectSignals();
    BX_DB_EntitySpiel *spiel() const;
    BX_DB_Entity *ownTeamEntity() const;
    int ownSide() const;
    // the own side throws off in the given half
    bool ownThrowsOff(int half) const;
    bool teamIsAngriff() const;
    bool gegnerIsAngriff() const;
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *tableOfSide(int side) const;
    QList<BX_UI_ViewWidget_SpielBodyAction *> &rowOfSide(int side);
    const QList<BX_UI_ViewWidget_SpielBodyAction *> &rowOfSide(int side) const;
    BX_DB_Action *masterAction(const BX_UI_ViewWidget_SpielBodyAction *tile) const;
    void initActionWidget(BX_UI_ViewWidget_SpielBodyAction *tile, eActionType result, eActionType defence);
    void updateSpielfeld(const eActionType &type);
    void saveOrUpdate();
    // after a change to the slot: rebuild the grid, select the same place again
    void rebuildAndReselect(int side, int index);
    void selectFirstTileOf(int side);
    void switchHalf(int half);
    void flipAnwurf(int selectSide);
    void updateControlButtons();
    void switchRecording(bool freezePanel);
    void updateTileTexts();
    void stepTo(BX_UI_ViewWidget_SpielBodyAction *target);
    // the height the strip takes of a splitter of that total height
    int stripHeight(int total) const;
    // the split with the strip that high of the total
    void setStripHeight(int upper, int total);
    // the strip's sideways bar allowed where a strip that high has its room
    void fitStripBar(int upper);
    // the splitter is about to take the new height of a larger or smaller
    // window (grown by grown pixels; newTotal is its height for the two parts)
    void refitSplitter(int newTotal, int grown);
    // the club name a team plays under, empty without one
    static QString clubName(const BX_DB_Entity *team);
    // the grid of the same game, half and order again: the tiles take their
    // actions anew and the new attack gets its column; false when the grid
    // has to be built from scratch
    bool refreshActions();
    BX_UI_ViewWidget_SpielBodyAction *addTile(QList<BX_UI_ViewWidget_SpielBodyAction *> &row, BX_DB_Action *action,
                                              int index, int side, bool throwOff, int gridRow, int px);
    void addNumberLabel(int number, int px);
    // the grid emptied into the spares, which stay shown until the grid is
    // filled again (hideSpareTiles then hides the ones not taken)
    void releaseActions();
    void hideSpareTiles();
    void placeSpacers(int n);
    int stylePx() const;
    // A window narrower than the screen its sizes come from cannot hold the
    // header's buttons in one row: the second half of them moves to a row
    // of its own instead of every button being cut.
    void fitHeader();
    int headerOneRowWidth() const;
    void settleHeader();

    bool firstShown = false;
    bool headerWrapped = false;
    bool fittingHeader = false;
    QWidget *headerSecondRow = nullptr;
    bool recording = false;
    bool blink = false;
    bool modeSwitching = false;
    bool scrollPending = false;
    // the strip's sideways bar had room kept at the last split
    bool stripBarKept = false;
    // The split follows the window. The page's own split is worked out for
    // the height the two parts have while browsing (splitBasis); while
    // recording the splitter spreads it over its other height, as it does
    // when the recording starts. A split the coach dragged keeps its share.
    bool coachSplit = false;
    double coachShare = 0.0;
    int splitBasis = 0;
    int splitterHeight = -1;
    QSize splitWindow;
    bool headerRowsChanged = false;
    bool refitting = false;
    // the tables and the panel on their way to new places
    QPointer<QAbstractAnimation> placing;
    QTimer timer;
    QTime elapsed;
    BX_UI_ViewWidget_SpielBodyAction *currentTile = nullptr;
    int halbzeit = 0;
    int angriffType = eAngriffPosition;
    int selectedAngriffAction = eActionNone;
    int selectedAbwehrAction = eActionNone;
    QPointer<BX_DataBase> dataBase;
    std::unique_ptr<BX_DB_Action> emptyTeam;
    std::unique_ptr<BX_DB_Action> emptyGegner;
    BX_DB_TableModel *spielModel = nullptr;
    BX_DB_ViewModelSpieleAufzeichnung *modelHeim = nullptr;
    BX_DB_ViewModelSpieleAufzeichnung *modelGast = nullptr;
    QLabel *labelTeam = nullptr;
    QLabel *labelGegner = nullptr;
    QList<QLabel *> numberLabels;
    QList<BX_UI_ViewWidget_SpielBodyAction *> tilesTeam;
    QList<BX_UI_ViewWidget_SpielBodyAction *> tilesGegner;
    // tiles and number labels out of the grid, kept for the next one
    QList<BX_UI_ViewWidget_SpielBodyAction *> spareTiles;
    QList<QLabel *> spareNumberLabels;
    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnung> ui;
    BX_UI_ViewWidget_ScrollArea *scroll = nullptr;
    BX_UI_ViewWidget_SpielBodyAufzeichnungen *panel = nullptr;
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *tableTeam = nullptr;
    BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *tableGegner = nullptr;
    BX_UI_ViewWidget_SpielBodySpielfeld *court = nullptr;
    mutable BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *status = nullptr;
    QGridLayout *gridLayout = nullptr;
    // what the grid shows, so that a rebuild of the same grid reuses its tiles
    const BX_DB_Entity *gridGame = nullptr;
    int gridHalf = -1;
    int gridOwnSide = -1;
    bool gridOwnFirst = false;
    QList<QMetaObject::Connection> connections;
};
