#pragma once
// The common frame of the six main views: a bold title line, a body the view
// fills, and a row of three export buttons and the accept and reject buttons.
// It holds the three entities a view shows (the explorer item's entity, its
// parent and its extra entity), builds the title from them, and declares the
// operations through which the main window drives whichever view is current.
#include "BX_Util_Types.h"

#include <QDate>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>
#include <functional>

class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class BX_DataBase;
class BX_DB_Entity;
class BX_DB_EntityClip;
class BX_UI_ExplorerItem;

class BX_UI_ViewWidget : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget() override;

    // Re-translates the view's texts; overrides call this base body too.
    virtual void updateLanguage() = 0;
    // Shows the entity BX_DB_Current holds for the view's mode.
    virtual void initWidget() = 0;
    // Drop and fetch again the pointers into the facade's models (database switch).
    virtual void deactivatePointers() = 0;
    virtual void reactivatePointers() = 0;
    // Reloads what the view shows after a dialog saved changes.
    virtual void refreshWidget() = 0;
    virtual void deleteVideoPlayer() {}
    // The video tool pauses or resumes its player on every view switch.
    virtual void interruptVideoPlayer(eViewMode previous) { Q_UNUSED(previous) }
    // Forgets every pointer to the entity (compared, never read through);
    // overrides call this base body too.
    virtual void removeCurrentEntity(BX_DB_Entity *entity);
    // true: the view shows the item; false: it refuses (the explorer falls back)
    virtual bool explorerItemClicked(BX_UI_ExplorerItem *item) = 0;
    // false keeps the user in the view; the view itself says why
    virtual bool mayBeChanged() = 0;
    virtual bool dateActivated(QDate date) = 0;
    virtual bool keyPressedEvent(QKeyEvent *event) = 0;
    virtual bool keyReleasedEvent(QKeyEvent *event) = 0;
    virtual eViewMode isViewMode() = 0;
    virtual void windowStateChanged() {}

    // Sets the title line from the three entities.
    void initHeader();
    void updateStylesheet(const int &labelPx, const int &buttonPx);

    QLabel *headerLabel() const { return labelHeader; }
    QWidget *bodyWidget() const { return widgetBody; }
    BX_DB_Entity *getCurrentEntity() const { return currentEntity; }
    BX_DB_Entity *getCurrentParent() const { return currentParent; }
    BX_DB_Entity *getCurrentExtra() const { return currentExtra; }

signals:
    void entityClicked(BX_DB_Entity *pEntity, BX_DB_Entity *pTeam);
    void teamClicked(BX_DB_Entity *);
    void teamChanged(BX_DB_Entity *pTeam, eSignalType);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType);
    void clipChanged(BX_DB_EntityClip *pClip, BX_DB_Entity *pOld);

public slots:
    void on_signalToBodyWidget(eSignalToBodyWidget request);
    virtual void on_updateButtons() = 0;
    virtual void on_pushButtonAccept_clicked() = 0;
    virtual void on_pushButtonReject_clicked() = 0;
    virtual void on_pushButtonPrint1_clicked() = 0;
    virtual void on_pushButtonPrint2_clicked() = 0;
    virtual void on_pushButtonPrint3_clicked() = 0;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

    // the title for the three entities and a view mode (-1: none)
    static QString headerText(BX_DB_Entity *entity, BX_DB_Entity *parent, BX_DB_Entity *extra, int viewMode);

    // The three entities a view shows, kept in step with the current
    // selection of its view mode in BX_DB_Current.
    // takes the stored selection of the current view mode
    void takeStoredSelection();
    // true when the item is what the current view mode already shows
    bool isStoredSelection(const BX_UI_ExplorerItem *item) const;
    // shows the item's entities (null: none) and stores them for the mode
    void storeSelection(const BX_UI_ExplorerItem *item);
    // forgets the entities, e.g. before their database closes
    void forgetSelection();

    // --- a view whose body is built the first time it is needed
    // Puts the just-built body into the body area. A body built while the
    // view is shown is shown at once, not with the next pass of the event
    // loop: what it connects when shown is there now.
    void placeBody(QWidget *body);
    // The explorer click: the item shown already is taken as it is; when the
    // pending edits may not be left, the body keeps what it shows
    // (initBody(true)); else the item becomes the selection (initBody(false)).
    bool takeExplorerItem(BX_UI_ExplorerItem *item, const std::function<void(bool keep)> &initBody);
    // The body's question before its pending edits are left (a body not
    // built yet holds none; a removal in progress asks nothing): Yes saves
    // (false when that failed), No drops them, Cancel stays.
    template <typename Body>
    bool mayLeaveBody(Body *builtBody)
    {
        return mayLeaveBody(builtBody, [] { return int(Body::askToSave()); });
    }
    // the same with a question of the view's own
    template <typename Body>
    bool mayLeaveBody(Body *builtBody, const std::function<int()> &askToSave)
    {
        if (!(builtBody && builtBody->isDirty()) || isRemovingItem())
            return true;
        switch (askToSave()) {
        case QMessageBox::Yes:
            return builtBody->accept();
        case QMessageBox::No:
            builtBody->reject();
            return true;
        default:
            return false;
        }
    }
    // the title and button fonts at the zoom step of the view's body
    void updateStylesheetForSize(int sizeIndex);

    BX_DB_Entity *currentEntity = nullptr;
    BX_DB_Entity *currentParent = nullptr;
    BX_DB_Entity *currentExtra = nullptr;
    BX_DataBase *dataBase = nullptr;
    QLabel *labelHeader = nullptr;
    QPushButton *pushButtonPrint1 = nullptr;
    QPushButton *pushButtonPrint2 = nullptr;
    QPushButton *pushButtonPrint3 = nullptr;
    QPushButton *pushButtonAccept = nullptr;
    QPushButton *pushButtonReject = nullptr;
    QWidget *widgetBody = nullptr;

    friend class BX_UI_ViewWidgetTitle;

private:
    bool isRemovingItem() const;
    // the export and accept buttons share one row: on a narrow view their
    // font gets smaller (down to the legible floor) before a text is cut
    void fitButtonRow();
    // the button font that lets the row fit the view's width
    int fittedButtonRowPx() const;
    // the buttons' sheets and icons at that size (nothing when it is theirs already)
    void setButtonPx(int px);
    // a title too long for the view's width goes on to a second line
    void fitHeader();
    QHBoxLayout *buttonRow = nullptr;
    int wishedButtonPx = 0;
    int fittedButtonPx = 0;
};

// Helper giving tests and the views one entry to the title rule.
class BX_UI_ViewWidgetTitle
{
public:
    static QString text(BX_DB_Entity *entity, BX_DB_Entity *parent, BX_DB_Entity *extra, int viewMode)
    {
        return BX_UI_ViewWidget::headerText(entity, parent, extra, viewMode);
    }
};

// The folder of downloaded resources: $BX_RESDIR, else ~/.Brontex/download.
QDir resourceDir();
QDir bitmapsDir();
// the export buttons' icon, a downloaded file; empty when it is missing
QIcon iconFile();
