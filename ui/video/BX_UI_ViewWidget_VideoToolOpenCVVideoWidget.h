#pragma once
// The content of the video window: a black area with a dark bar along its
// top and, below the bar, the drawing surface at the video's aspect ratio,
// on which the engine shows the frames. The bar holds the drawing tools and
// the snapshots of the current clip: save the drawing at the paused
// position, remove the shown snapshot, and one numbered button per stored
// snapshot. While the video plays, the area stops at a stored snapshot and
// shows it. An error of the engine is shown in the bar instead of the video.
#include "BX_Util_Types.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

class BX_DataBase;
class BX_DB_EntityClip;
class BX_DB_OpenCVPlayer;
class BX_DB_TableModelClip;
class BX_UI_ViewWidget_VideoToolOpenCVVideoLabel;
class BX_Util_Form_ToolButtonColor;
class BX_Util_Form_ToolButtonNumber;
class BX_Util_Form_ToolButtonSnapshot;
class QToolButton;

class BX_UI_ViewWidget_VideoToolOpenCVVideoWidget : public QWidget
{
    Q_OBJECT
public:
    BX_UI_ViewWidget_VideoToolOpenCVVideoWidget(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_VideoToolOpenCVVideoWidget() override;

    BX_UI_ViewWidget_VideoToolOpenCVVideoLabel *getVideoLabel() const { return videoLabel; }
    void updateButtonStyles();
    void updateStylesheets();
    void updateButtons();
    int updateSnapshotButtons(int const &count);
    void updateWidget();
    void updateLanguage();

    // The surface's place for an area of width x height whose bar is
    // barHeight high, showing a video of that aspect ratio: full width
    // (letterbox) or full height (pillarbox), centred.
    static QRect surfaceRect(int width, int height, int barHeight, double aspectRatio);

    int getCurrentSnapshot() const { return currentSnapshot; }
    BX_DB_EntityClip *getCurrentClip() const { return currentClip; }
    bool isErrorShown() const { return errorShown; }
    QRect getBarRect() const { return barRect; }
    QList<BX_Util_Form_ToolButtonNumber *> const &getSnapshotButtons() const { return snapshotButtons; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_undoButtonClicked();
    void on_redoButtonClicked();
    void on_safeSnapshotClicked();
    void on_deleteSnapshotClicked();
    void on_snapshotClicked();
    void on_colorButtonClicked();
    void on_arrowButtonClicked();
    void on_lineButtonClicked();
    void on_polygonButtonClicked();
    void on_lichtkegelButtonClicked();
    void on_ellipseButtonClicked();
    void on_textButtonClicked();
    void on_clearButtonClicked();
    void on_historyChanged();
    void on_checkSnapshot(float position);
    void on_updateOpenCVPlayer(bool const &playing);
    void on_showErrorMessage(QString const &errorMessage);
    void on_setCurrentClip(BX_DB_EntityClip *pClip);

private:
    int snapshotCount() const;
    void chooseType(eSnapshotItemType type);
    // draws the clip's snapshot of that index on the frame
    void showSnapshot(int index);
    // Writes one change of the current clip's snapshot codes with every
    // row visible. A refused change or a failed write reverts the model, so
    // the clip keeps exactly what the file holds; false then.
    bool writeSnapshots(std::function<bool()> const &change);
    int iconSide() const;
    int fontPx() const;
    static QString flatIconStyle();
    // the ten square buttons of the drawing (colour, six kinds, clear, redo, undo)
    QList<QToolButton *> drawingTools() const;

    bool errorShown = false;
    int currentSnapshot = -1;
    int skipChecks = -3;
    float lastPosition = 0.0f;
    // the refused snapshot whose warning was shown last, until playback
    // passes a frame without a snapshot: a pick while playing forward is not
    // warned a second time by the frame right after it
    int warnedSnapshot = -1;
    double aspectRatio = 0.0;
    QString errorMessage;
    QSize resolution = QSize(-1, -1);
    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    BX_DB_TableModelClip *clipModel = nullptr;
    BX_DB_EntityClip *currentClip = nullptr;
    QRect barRect;
    QToolButton *undoButton = nullptr;
    QToolButton *redoButton = nullptr;
    QToolButton *safeSnapshotButton = nullptr;
    QToolButton *deleteSnapshotButton = nullptr;
    QList<BX_Util_Form_ToolButtonNumber *> snapshotButtons;
    BX_Util_Form_ToolButtonColor *colorButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *arrowButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *lineButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *polygonButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *lichtkegelButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *ellipseButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *textButton = nullptr;
    BX_Util_Form_ToolButtonSnapshot *clearButton = nullptr;
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabel *videoLabel = nullptr;
};
