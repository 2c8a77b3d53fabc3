#pragma once
// The button panel between the two player tables while a game is recorded:
// attack kind, attack result or error, the defence action of a defender,
// the arrows through the attacks with the score line, and the two switches
// for recording defence actions and throw positions. It only keeps which
// buttons are checked and tells the page what was clicked; it lays out its
// buttons itself in a five-column grid scaled to its width.
#include "BX_Util_Types.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <climits>
#include <memory>

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAufzeichnungen;
}
class BX_DataBase;
class BX_UI_ViewWidget_SpielBodyAction;
class QPushButton;
class QToolButton;

class BX_UI_ViewWidget_SpielBodyAufzeichnungen : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAufzeichnungen(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAufzeichnungen() override;

    void setCurrentActionWidget(BX_UI_ViewWidget_SpielBodyAction *tile) { currentTile = tile; }
    void setAngriffType(eAngriffType type);
    void setAngriffAction(eActionType type);
    void setAbwehrAction(eActionType type);
    void clearActions();
    void initCurrentAction(bool hasPrevious, bool hasNext);
    bool showSpielfeld() const;
    void setResizeFreezed(const bool &freezed) { resizeFreezed = freezed; }
    int widgetWidth() const;
    // the narrowest the panel may be: its buttons' texts whole at the floor
    int leastWidth() const;
    // narrower still where the recording area has the height: the widest
    // buttons' texts on three lines instead of two
    int tightestWidth() const;
    // the lowest the panel may be: every button whole at the text floor with
    // narrow gaps, without scrolling
    int leastHeight() const;
    void updateButtonStyles(const bool &recompute);
    void updateStylesheets(const bool &recompute);
    void updateLanguage();

    // what the panel keeps, for the page's tests
    int angriffType() const { return checkedKind; }
    int angriffAction() const { return checkedResult; }
    int abwehrAction() const { return checkedDefence; }
    double scale() const { return scaleFactor; }
    QSize buttonSize(const double &scale) const;

signals:
    void updateButtons();
    // What the panel asks of the page changed with what it shows (the
    // defence rows switched, the language, the attack line, the fonts): its
    // least or wanted width, or its least height. The page works out its
    // split and the panel's place anew.
    void measuresChanged();
    void angriffTypeClicked(eAngriffType type);
    void angriffActionClicked(eActionType type);
    void abwehrActionClicked(eActionType type);
    void leftClicked();
    void rightClicked();

public slots:
    void on_angriffTypeClicked(eAngriffType type);
    void on_angriffActionClicked(eActionType type);
    void on_abwehrActionClicked(eActionType type);

private slots:
    void on_pushButtonAbwehrErfassen_clicked();
    void on_pushButtonPositionErfassen_clicked();
    void on_toolButtonAngriffPosition_clicked();
    void on_toolButtonAngriff1Welle_clicked();
    void on_toolButtonAngriff2Welle_clicked();
    void on_toolButtonAngriff3Welle_clicked();
    void on_toolButtonAngriffSchnelleMitte_clicked();
    void on_toolButtonClear_clicked();
    void on_toolButtonTor_clicked();
    void on_toolButtonI_clicked();
    void on_toolButton7m_clicked();
    void on_toolButton7mI_clicked();
    void on_toolButtonAssist_clicked();
    void on_toolButtonAP_clicked();
    void on_toolButtonAF_clicked();
    void on_toolButtonTO_clicked();
    void on_toolButtonTS_clicked();
    void on_toolButtonTD_clicked();
    void on_toolButtonTP_clicked();
    void on_toolButtonTK_clicked();
    void on_toolButtonAbwClear_clicked();
    void on_toolButtonAbwBlock_clicked();
    void on_toolButtonAbwWurf_clicked();
    void on_toolButtonAbwBallAbgefangen_clicked();
    void on_toolButtonAbwZuordnung_clicked();
    void on_toolButtonAbwZweikampf1_clicked();
    void on_toolButtonAbwZweikampf2_clicked();
    void on_toolButtonAbwKreis1_clicked();
    void on_toolButtonAbwKreis2_clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // the button grid's measures: button width and height, the gap between
    // columns and the one between rows
    struct Grid
    {
        QList<int> w; // per column
        int h = 0;
        QList<int> rowLeast = QList<int>(6, 0); // per row: a text on three lines makes it higher than h
        int cap = INT_MAX; // texts wider than this on two lines take three
        int d = 0;
        int dv = 0;
    };
    struct ButtonValue
    {
        QToolButton *button;
        int value;
    };
    QList<ButtonValue> kindButtons() const;
    QList<ButtonValue> resultButtons() const;
    QList<ButtonValue> defenceButtons() const;
    QList<QToolButton *> allToolButtons() const;
    static void checkGroup(const QList<ButtonValue> &group, int value);
    void initButtons();
    void initAbwehrButtons();
    void readSettings();
    void writeSettings();
    // true when the scale changed and the buttons were laid out anew
    bool updateScale();
    // the texts the translation gives the touch buttons, before any of them
    // is set on three lines
    void keepTexts();
    QString sourceText(const QToolButton *button) const;
    // a button's text as shown when the texts wider than cap take three lines
    QString shownText(const QToolButton *button, const QFontMetrics &fm, int cap) const;
    // each grid row's least height for the texts set on three lines (0 for
    // a row with none)
    QList<int> rowLeastHeights(const QFontMetrics &fm, int cap) const;
    // the widths at which some more texts take three lines, widest first
    QList<int> wrapCaps(const QFontMetrics &fm) const;
    QFont toolFont(double scale) const;
    // the panel width at scale 1
    int fullWidth() const;
    // a touch button at a scale with nothing but its text and padding
    QSize leastButtonSize(double scale) const;
    int switchHeight() const;
    // the six rows of five touch buttons (null where a row has a gap)
    QList<QList<QToolButton *>> gridRows() const;
    // each column's width with its widest text whole at a scale
    QList<int> leastColumnWidths(double scale, int cap = INT_MAX) const;
    // the narrowest grid at the floor with the texts wider than a cap on
    // three lines; its width, or -1 when it is higher than the panel's room
    int leastGridWidth(int cap) const;
    // every button at the floor with narrow gaps, the texts wider than cap
    // on three lines
    Grid floorGrid(int cap) const;
    // a panel width with the attack line above the grid whole as well
    int withAttackLine(int gridWidth) const;
    // the height of the whole grid (the frame's border included)
    int gridHeight(const Grid &grid) const;
    // the grid at the current scale fitted into the room the panel has
    Grid fittedGrid() const;
    void fitSwitch(QPushButton *button, int textWidth);
    // the height the button frame may take, from the recording area
    int availableHeight() const;
    void updateButtonGeometry();
    int sizingPx(double share) const;
    // the touch buttons' text size at a scale, never below the touch floor
    int toolTextPx(double scale) const;
    // the room the widest and highest touch button text needs at a scale
    QSize toolTextSize(double scale) const;
    // tells the page when its measures differ from the ones it last told
    void noteMeasures();

    // least width, wanted width and least height as the page last heard them
    QList<int> toldMeasures;
    QHash<const QToolButton *, QString> texts;

    bool resizeFreezed = false;
    double scaleFactor = 1.0;
    BX_UI_ViewWidget_SpielBodyAction *currentTile = nullptr;
    int checkedKind = eAngriffPosition;
    int checkedResult = eActionNone;
    int checkedDefence = eActionNone;
    QPointer<BX_DataBase> dataBase;
    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungen> ui;
};
