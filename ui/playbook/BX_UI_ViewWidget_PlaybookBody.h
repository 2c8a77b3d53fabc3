#pragma once
// The body of the playbook view. For a set play it shows the editor: name,
// game situation, the frame tree in a scroll area, the drawing tools and the
// label text field, with undo steps (whole frame codes) and zoom. For a
// team, league, season or club it shows the playbook list, in which a team's
// rows are added through the set-play dialog and removed pending until
// accept. Edits stay pending in the table models until accept() writes them
// as one action or reject() drops them.
#include "BX_UI_ViewBody.h"
#include "BX_Util_String.h"
#include "BX_Util_Types.h"

#include <QList>
#include <QPointF>
#include <QWidget>
#include <memory>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_TableModelALH;
class BX_DB_ViewModel_Header;
class BX_DB_ViewModelPlaybook;
class BX_UI_ViewWidget_PlaybookBodyFrame;
class BX_UI_ViewWidget_ScrollArea;
class BX_UI_ViewWidget_TableView;
class BX_Util_Form_ToolButtonColor;
class BX_Util_Form_ToolButtonNumber;
class BX_Util_Form_ToolButtonSnapshot;
class BX_Util_Form_ToolButtonText;
class QMenu;
class QPagedPaintDevice;
class QPainter;
class QToolButton;

namespace Ui {
class BX_UI_ViewWidget_PlaybookBody;
}

class BX_UI_ViewWidget_PlaybookBody : public BX_UI_ViewBody
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_PlaybookBody(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_PlaybookBody() override;

    // keep: the view refused an explorer click and keeps what it shows
    void initWidget(bool keep);
    void refreshWidget();
    void removeCurrentEntity(BX_DB_Entity *entity);
    void deactivatePointers();
    void reactivatePointers();
    void updateLanguage();
    // false when a submit failed; every edit then stays pending
    bool accept();
    void reject();
    bool isDirty();
    // the form differs from the stored entity; titleChanged: name or situation
    bool isFormDirty(bool &titleChanged);
    // paints the page of the current set play onto the page begun by the caller
    void printALH(QPagedPaintDevice *device, QPainter *painter, bool const &print);
    bool isPageLayoutLandscape() const;
    // the page of a set play whose frame tree the root shows: header, title
    // line and the tree under them
    static void printPage(QPagedPaintDevice *device, QPainter *painter, bool print, BX_DB_Entity *setPlay,
                          BX_UI_ViewWidget_PlaybookBodyFrame *root);
    // the question before unsaved changes are left: Yes, No or Cancel
    static int askToSave();

    // --- what the body holds (the view and tests read it)
    BX_UI_ViewWidget_PlaybookBodyFrame *rootFrame() const { return frameRoot; }
    BX_UI_ViewWidget_TableView *tableView() const { return pTableView; }
    BX_UI_ViewWidget_ScrollArea *scrollArea() const { return pScrollArea; }
    BX_DB_SortTableModel *sortModel() const { return pSortModel; }
    BX_DB_Entity *currentEntity() const { return pCurrentEntity; }
    BX_DB_Entity *parentEntity() const { return pParentEntity; }
    mouseMode currentMouseMode() const { return mode; }
    const QList<BX_Util_String> &undoSteps() const { return steps; }
    int undoIndex() const { return stepIndex; }
    bool isTextStep() const { return textStep; }
    // the import menu and its codes, listed now if the set play shown since
    // the last listing (the menu lists them when it opens)
    QMenu *importMenu() const;
    const QList<BX_Util_String> &importCodes() const;
    QToolButton *numberButton() const;
    QToolButton *textButton() const;
    BX_Util_Form_ToolButtonSnapshot *polygonButton() const { return buttonPolygon; }
    BX_Util_Form_ToolButtonColor *colorButton() const { return buttonColor; }
    // the tool button of a tool, null for eMouseNone and the game court tools
    QToolButton *toolButton(mouseMode tool) const;
    // what follows an edit of the situation names (the dialog hands the
    // situations whose names its accept changed)
    void situationsEdited(const QList<BX_DB_Entity *> &changed);

signals:
    void updateButtons();
    void entityClicked(BX_DB_Entity *pEntity, BX_DB_Entity *pTeam);
    void teamClicked(BX_DB_Entity *pTeam);
    void teamChanged(BX_DB_Entity *pTeam, eSignalType type);
    void teamEntityChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void on_updateButtons();
    void on_mouseClicked(QPointF point);
    void on_mouseDoubleClicked(QPointF point);
    void on_increaseClicked();
    void on_decreaseClicked();
    void on_plusClicked();
    void on_minusClicked();
    void on_setUndoStep();
    void on_setUndoStepTextChanged();
    void on_updatePlaybookObject();
    void on_activated(BX_UI_ViewWidget_PlaybookBodyFrame *frame, int index);
    void on_pushButtonPlaybook_clicked();
    void on_toolButton_Undo_clicked();
    void on_toolButton_Redo_clicked();
    void on_toolButton_Select_clicked();
    void on_toolButton_OffensePlayer_clicked();
    void on_toolButton_DefensePlayer_clicked();
    void on_toolButton_Sperre_clicked();
    void on_toolButton_Ball_clicked();
    void on_toolButton_SolidLine_clicked();
    void on_toolButton_SolidDashLine_clicked();
    void on_toolButton_SolidCurve_clicked();
    void on_toolButton_SolidDashCurve_clicked();
    void on_toolButton_DashLine_clicked();
    void on_toolButton_DoubleLine_clicked();
    void on_toolButtonNumberingClicked();
    void on_toolButtonTextLabelClicked();
    void on_toolButtonPolygonClicked();
    void on_toolButtonColorClicked();
    void on_toolButton_Huetchen_clicked();
    void on_toolButton_Ringe_clicked();
    void on_toolButton_Leiter_clicked();
    void on_pushButtonImportFrom_clicked();
    void on_toolButtonEditSituation_clicked();
    void on_textEditTextChanged();
    void on_updateStyle();

private:
    void fetchModels();
    void initComboBox();
    void initForms();
    void initTableView();
    void initFrameView();
    void connectSignals();
    void disconnectSignals();
    void updateButtonStyles();
    void updateStylesheets();
    QString bodyStyleSheet() const;
    void initMouseMode(mouseMode tool);
    void initTextEditAndColorPalette();
    // gives the import button its menu and marks the list for a new reading
    void initImportButtonCodes();
    void fillImportMenu();
    void updateTooltips(bool afterLanguageChange);
    // the list becomes the one step the tree shows now
    void resetUndoSteps();
    // shows a step or an imported code in the tree
    void showCode(const QString &code);
    QList<QToolButton *> sizedButtons() const;
    BX_DB_TableModelALH *alhModel() const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_PlaybookBody> ui;
    bool rowsRemoved = false;
    BX_DB_Entity *pCurrentEntity = nullptr;
    BX_DB_Entity *pParentEntity = nullptr;
    int stepIndex = -1;
    BX_DataBase *dataBase = nullptr;
    BX_DB_TableModel *pSituationModel = nullptr;
    BX_DB_TableModel *pALHModel = nullptr;
    BX_DB_TableModel *pPlaybookModel = nullptr;
    BX_DB_ViewModelPlaybook *pViewModel = nullptr;
    BX_DB_SortTableModel *pSortModel = nullptr;
    // the view model the table's delegate was made for
    BX_DB_ViewModelPlaybook *delegateViewModel = nullptr;
    BX_DB_ViewModel_Header *pHeader = nullptr;
    BX_UI_ViewWidget_PlaybookBodyFrame *frameRoot = nullptr;
    BX_UI_ViewWidget_TableView *pTableView = nullptr;
    BX_UI_ViewWidget_ScrollArea *pScrollArea = nullptr;
    mouseMode mode = eMouseNone;
    bool stepReady = false;
    bool undoEnabled = true;
    bool textStep = false;
    // the stored code could not be read: the tree compares with what it shows
    bool unreadableCode = false;
    QList<BX_Util_String> steps;
    QList<BX_Util_String> codesImport;
    QMenu *menuImport = nullptr;
    bool importListStale = false;
    BX_Util_Form_ToolButtonNumber *buttonNumber = nullptr;
    BX_Util_Form_ToolButtonText *buttonText = nullptr;
    BX_Util_Form_ToolButtonSnapshot *buttonPolygon = nullptr;
    BX_Util_Form_ToolButtonColor *buttonColor = nullptr;
};
