#pragma once
// The right-hand panel of the main window. In every view it carries the
// shared button column (plus, minus, zoom, arrows) that the data facade
// shows, enables and listens to. In the video tool view it is stretched and
// lists the clips of the explorer selection: scenes are recorded into it,
// played one after another, collected into collections and handed to the
// export.
//
// The panel talks to the video area and the scene editor only through the
// player engine's signals (setCurrentClip, redrawClip, record, next, ...),
// so it needs neither of them to be built.
#include "BX_UI_VideoToolClipPanel.h"

#include <QPoint>
#include <QPointF>
#include <QWidget>

#include <memory>

class BX_DataBase;
class BX_DB_DelegateVideoClipExport;
class BX_DB_DelegateVideoClips;
class BX_DB_Entity;
class BX_DB_EntityClip;
class BX_DB_EntitySammlung;
class BX_DB_OpenCVPlayer;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_ViewModel_Header;
class BX_DB_ViewModelVideoClipExport;
class BX_DB_ViewModelVideoClips;
class BX_UI_ViewWidget_TableView;
class QHeaderView;
class QBoxLayout;

namespace Ui {
class BX_UI_WidgetClips;
}

class BX_UI_WidgetClips : public QWidget, public BX_UI_VideoToolClipPanel
{
    Q_OBJECT

public:
    BX_UI_WidgetClips(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_WidgetClips() override;

    // --- called by the main window ---
    void initViewMode();
    bool isResizePos(const QPoint &globalPos) const;
    void updateLanguage();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void deactivatePointers();
    void reactivatePointers();

    // --- called by the video tool body ---
    QWidget *clipPanelWidget() override { return this; }
    void updateVideo(BX_DB_Entity *video) override;
    void initWidget() override;
    bool accept(bool const &unused) override;
    void showPendingRows() override;

    // the announced clip, the shown collection and the video open in the player
    BX_DB_EntityClip *getCurrentClip() const { return currentClip; }
    BX_DB_EntitySammlung *getCurrentSammlung() const { return currentSammlung; }
    BX_DB_Entity *getCurrentVideo() const { return currentVideo; }
    BX_DB_Entity *getCurrentEntity() const { return currentEntity; }
    BX_DB_Entity *getParentEntity() const { return parentEntity; }
    bool isClipFilterMode() const { return clipFilterMode; }
    bool isShowTime() const { return showTime; }
    BX_UI_ViewWidget_TableView *leftTable() const { return tableViewLeft; }
    BX_UI_ViewWidget_TableView *rightTable() const { return tableViewRight; }

    static QString settingsKeySammlung() { return QStringLiteral("DockWidgetClipsSammlungId"); }
    static QString settingsKeyVideoDirectory() { return QStringLiteral("videoDirectory"); }

    // Start and end of a recording at the position p (ms) with the player's
    // two offsets (s): the start never before 0, the end never before 0 nor
    // before the start.
    static void recordSpan(int positionMs, int startOffset, int endOffset, int &startMs, int &endMs);

signals:
    void updateButtons();
    void filterKeyPressed(const int &key);

public slots:
    void on_updateButtons();
    void on_redrawClip();
    void on_headerClipsClicked(int index);
    void on_headerSammlungClicked(int index);
    void on_leftViewMouseClicked(QPointF pos);
    void on_rightViewMouseClicked(QPointF pos);
    void on_pushButtonExplorerClips_clicked();
    void on_pushButtonSammlungClips_clicked();
    void on_toolButtonAddSammlungen_clicked();
    void on_pushButtonExportSammlung_clicked();
    void onComboBoxSammlungenCurrentIndexChanged();
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_plusClicked();
    void on_minusClicked();
    void on_moveUpClicked();
    void on_moveDownClicked();
    void on_toolButtonStretch_clicked();
    void on_pushButtonShowTime_clicked();
    void on_pushButtonVideoDurchsuchen_clicked();
    void on_lineEditFilter_textChanged(QString text);
    void on_scrollbarChanged();
    void on_updateStyle();
    void on_record();
    void on_next();
    void on_previous();
    void on_checkCycle(float ratio);
    void on_checkMovie(float ratio);
    void on_showDecreaseIncrease(const bool &show);
    void on_showUpDown(const bool &show);
    void on_showPlusMinus(const bool &show);
    void on_enableDecreaseIncrease(const bool &increase, const bool &decrease);
    void on_enableUpDown(const bool &up, const bool &down);
    void on_enablePlusMinus(const bool &plus, const bool &minus);
    void on_clipClicked(BX_DB_EntityClip *pClip);
    void on_animationFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // The collection editor (a name-list editor over the collection table);
    // returns the id of the collection added and submitted in it, 0 for none.
    virtual int editSammlungen();
    // The export of the current collection, modal.
    virtual void exportSammlung(BX_DB_EntitySammlung *sammlung);

private:
    // construction and models (BX_UI_WidgetClips.cpp)
    void fetchModels();
    void readSettings();
    void writeSettings();
    void connectSignals();
    void disconnectSignals();
    void initClipAuswahl();
    void initTableViewLeft();
    void initTableViewRight();
    void initColumns();
    void updateIncreaseButtons();
    void getSelectedRow(int &count, int &row) const;
    void setIcons();
    void retranslate();
    BX_UI_ViewWidget_TableView *clipListTable() const;
    int rowHeight() const;
    void prepareClipTable(BX_UI_ViewWidget_TableView *table, BX_DB_ViewModel_Header *header);
    // playback (BX_UI_WidgetClips_Playback.cpp)
    void initClip();
    // the video's name, coloured by whether it opened
    void showVideoState();
    void showCurrentClip();
    int findCurrentClipRow() const;
    BX_DB_EntityClip *clipOfListRow(int row) const;
    int sourceRowOfListRow(int row) const;
    bool isRowPendingRemoval(int sourceRow) const;
    void selectListRow(BX_UI_ViewWidget_TableView *table, int row, int column = 0);
    void refreshAfterAccept();
    // collections (BX_UI_WidgetClips_Sammlung.cpp)
    void initSammlungen();
    bool writeSammlung(BX_DB_EntitySammlung *sammlung);
    void setCurrentSammlung(BX_DB_EntitySammlung *sammlung);
    void addCurrentClipToSammlung();
    void removeSammlungItem();
    void deleteCurrentClip();
    // sizes and styles (BX_UI_WidgetClips_Style.cpp)
    void updateButtonStyles();
    void updateStylesheets();
    void updateStretch();
    void updateLeftMargin();

    std::unique_ptr<Ui::BX_UI_WidgetClips> ui;
    bool viewModeConnected = false;
    bool clipFilterMode = true;
    bool showTime = true;
    BX_DataBase *dataBase = nullptr;
    BX_DB_OpenCVPlayer *player = nullptr;
    BX_DB_Entity *currentEntity = nullptr;
    BX_DB_Entity *parentEntity = nullptr;
    BX_DB_Entity *currentVideo = nullptr;
    BX_DB_EntityClip *currentClip = nullptr;
    BX_DB_EntitySammlung *currentSammlung = nullptr;
    BX_DB_TableModel *tableModelSammlung = nullptr;
    BX_DB_TableModel *tableModelClip = nullptr;
    BX_DB_TableModel *tableModelVideo = nullptr;
    BX_DB_ViewModelVideoClips *viewModelClips = nullptr;
    BX_DB_SortTableModel *sortModelClips = nullptr;
    BX_DB_ViewModel_Header *headerLeft = nullptr;
    BX_DB_ViewModel_Header *headerRight = nullptr;
    BX_DB_ViewModelVideoClipExport *viewModelSammlung = nullptr;
    BX_UI_ViewWidget_TableView *tableViewLeft = nullptr;
    BX_UI_ViewWidget_TableView *tableViewRight = nullptr;
    bool signalsConnected = false;
    QList<QMetaObject::Connection> connections;
    QList<QMetaObject::Connection> viewModeConnections;
};
