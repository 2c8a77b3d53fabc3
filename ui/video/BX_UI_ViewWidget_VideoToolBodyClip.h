#pragma once
// The scene editor of the video tool: a small panel over the main window in
// which the coach describes the current clip (start and end, two players of
// each side, a set play and a situation per side, a description). Every
// change is written into the clip's row and submitted at once; "Auto" lets
// the chosen entries write the description. The panel lies anchored to the
// main window's lower right corner or floats on its own, folds its lower
// part, is dragged with the mouse and has its own zoom step.
#include "BX_UI_FloatingPanel.h"

#include <QPoint>
#include <QPropertyAnimation>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntityClip;
class BX_DB_OpenCVPlayer;
class BX_DB_TableModelClip;
class BX_Util_Time;
class QComboBox;

namespace Ui {
class BX_UI_ViewWidget_VideoToolBodyClip;
}

class BX_UI_ViewWidget_VideoToolBodyClip : public QWidget
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoToolBodyClip(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolBodyClip() override;

    // The modal editor of the situation names (the program's name-list
    // editor), run by the two situation add buttons while the player pauses.
    using NameListEditor = std::function<void(QWidget *parent)>;
    static void setSituationEditor(NameListEditor editor);

    void updateButtonStyles();
    void updateStylesheets();
    void updateLanguage();
    void updateWidgetPosition();
    void updateGeometry();
    // the picture's part of the video tool in the parent's coordinates
    // (below the view's title and the drawing bar): the first place lies in it
    void setFirstPlaceArea(const QRect &area) { firstPlaceArea = area; }
    // the player controller (a sibling): the first place keeps clear of it
    void setFirstPlaceClearOf(QWidget *panel) { firstPlaceClearOf = panel; }
    void readPosition();
    void writePosition();

    void initComboBoxSpieler(bool home, bool guest);
    void initComboBoxPlaybook(bool home, bool guest);
    void initComboBoxSituation(bool home, bool guest);
    void initClip();
    QString assembleBeschreibung() const;
    bool isDirty() const;
    bool accept(bool const &reloadDescription);
    bool reject();
    // shows the current clip's values again (pending ones included) without
    // writing anything; a clip that is gone shows as none
    void showCurrentClip();

    BX_DB_EntityClip *getCurrentClip() const { return currentClip; }
    bool isExpanded() const { return expanded; }
    int getDistRight() const { return distRight; }
    int getDistBottom() const { return distBottom; }
    // sizes from the screen and the zoom step
    int panelUnit() const;
    // at least the width the lists' longest entries ask for (see fitListsToEntries)
    int panelWidth() const;
    int panelHeight(bool unfolded) const;
    int lowerPartHeight() const;
    // the fold animation while it runs, else null
    QPropertyAnimation *runningAnimation() const { return animation; }

signals:
    void clipChanged(BX_DB_EntityClip *pClip, BX_DB_Entity *pOld);

public slots:
    void on_updateClip(BX_DB_EntityClip *pCurrentClip);
    void on_showErrorMessage(QString const &errorMessage);
    void on_updateOpenCVPlayer(bool const &playing);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // connected by name by the form
    void on_toolButtonAddSpieler1Heim_clicked();
    void on_toolButtonAddSpieler2Heim_clicked();
    void on_toolButtonAddSpieler1Gast_clicked();
    void on_toolButtonAddSpieler2Gast_clicked();
    void on_toolButtonAddALHHeim_clicked();
    void on_toolButtonAddALHGast_clicked();
    void on_toolButtonAddSituationHeim_clicked();
    void on_toolButtonAddSituationGast_clicked();
    void on_toolButtonStretch_clicked();
    void on_toolButtonUndockClip_clicked();
    void on_toolButtonFontSizeIncrease_clicked();
    void on_toolButtonFontSizeDecrease_clicked();

private:
    // one entry of the table "combo box - clip getter - clip setter - clip filter mode"
    struct Choice;
    static const QList<Choice> &choices();
    void connectSignals();
    void disconnectSignals();
    void on_choiceChanged(Choice const &choice);
    void on_startTimeEditTimeChanged(QTime const &time);
    void on_endTimeEditTimeChanged(QTime const &time);
    void on_textEditBeschreibungTextChanged();
    // writes the start or end time of the current clip at once
    void writeTime(bool (BX_DB_TableModelClip::*set)(BX_DB_EntityClip *, BX_Util_Time const &), QTime const &time);
    // closes the scope an edit written at once opened (when it could): kept
    // only when the write and the commit both went through
    bool endScope(bool const &opened, bool const &written);
    void on_updateAutoComplete();
    void on_dialogSpielerClosed();
    void on_dialogALHClosed();
    void on_situationenChanged();
    void on_animationFinished();
    void pausePlayer();
    void addSpieler(bool home);
    void addALH(bool home);
    void addSituation();
    BX_DB_Entity *clipVideo() const;
    BX_DB_TableModelClip *clipModel() const;
    // selects the item carrying the id; -1 when none does
    static int indexOfId(QComboBox *box, int id);
    void applyFoldState();
    void clamp(int &x, int &y, int w, int h) const;
    void changeSizeStep(int delta);
    // the width the panel's content asks for so that every entry of the
    // eight lists is shown whole, bounded by the room beside the side panels
    void fitListsToEntries();
    static int entryWidth(const QComboBox *box);

    std::unique_ptr<Ui::BX_UI_ViewWidget_VideoToolBodyClip> ui;
    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    BX_DB_EntityClip *currentClip = nullptr;
    BX_DB_Entity *loadedHeim = nullptr;
    BX_DB_Entity *loadedGast = nullptr;
    bool refreshHeimSpieler = false;
    bool refreshGastSpieler = false;
    QPointer<QWidget> dockParent;
    bool expanded = true;
    bool shown = false;
    int distRight = 0;
    int distBottom = 0;
    bool firstPlace = false; // no place stored yet: in the video area's upper right corner
    QRect firstPlaceArea;
    QPointer<QWidget> firstPlaceClearOf;
    int fittedWidth = 0; // 0: the lists fit the screen's width
    BX_UI_FloatingPanel drag;
    QPointer<QPropertyAnimation> animation;
    QList<QMetaObject::Connection> formConnections;
};
