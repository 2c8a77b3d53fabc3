/*
 * Builds the playbook body: the constructor fetches the table and view models from the database,
 * sets the style sheet before the designed form, swaps four placeholder cells of the grid for
 * custom tool buttons, and creates the table view with its header and the scroll area that holds
 * the root frame of the frame tree. toolButton maps each drawing mode to its button, and the
 * constructor uses that map to make the buttons checkable. deactivatePointers and
 * reactivatePointers go around a change of database: the first drops the connections, the table's
 * model and the entity pointers, and the second fetches the models again and reconnects. The
 * entity editor and the table view are both sized to cover the whole body and both start hidden.
 */
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "ui_BX_UI_ViewWidget_PlaybookBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_DelegatePlaybook.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Form_ToolButtonColor.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_Form_ToolButtonSnapshot.h"
#include "BX_Util_Form_ToolButtonText.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"
#include "BX_Util_String.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QResizeEvent>

BX_UI_ViewWidget_PlaybookBody::BX_UI_ViewWidget_PlaybookBody(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_ViewBody(dataBase, parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_PlaybookBody>())
    , dataBase(dataBase)
{
    // The models are fetched first so that connectSignals, at the end of the constructor, finds
    // the view model it connects to.
    fetchModels();
    // the sheet comes before the form's widgets, so that each works out its
    // style once instead of again when the sheet arrives
    setStyleSheet(bodyStyleSheet());
    ui->setupUi(this);
    // The name field is limited to the declared length of the name column of the set-play table.
    ui->lineEditName->setMaxLength(BX_Util_String::declaredLength(eEntityALH, BX_Util_Global::columnName()));

    BX_Util_Sizing *sizing = dataBase->getSizing();
    // This is the same font size formula the frames use in fontPx; for example, a small dimension
    // of 1000 and a size factor of 1.0 give int(15.0) = 15 pixels.
    const int px = int(sizing->smallDimensionLength() * 0.015 *
                       BX_Util_Sizing::sizeFactor(sizing->getPlaybookSizeIndex()));
    // The numbering button starts its number at 1 and, like the text button, is drawn with the
    // font size px.
    buttonNumber = new BX_Util_Form_ToolButtonNumber(1, px, ui->widgetEntity);
    buttonNumber->setObjectName(QStringLiteral("toolButtonNumbering"));
    buttonText = new BX_Util_Form_ToolButtonText(QStringLiteral("txt"), px, ui->widgetEntity);
    buttonText->setObjectName(QStringLiteral("toolButtonTextLabel"));
    buttonPolygon = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemPolygon, ui->widgetEntity);
    buttonPolygon->setObjectName(QStringLiteral("toolButtonPolygon"));
    buttonColor = new BX_Util_Form_ToolButtonColor(ui->widgetEntity);
    buttonColor->setObjectName(QStringLiteral("toolButtonColor"));
    // The four placeholder cells from the form are taken out of the grid and hidden rather than
    // deleted, so the form still owns them and rows 12 and 13 are free for the custom buttons.
    for (QWidget *placeholder : {ui->widget1, ui->widget2, ui->widget3, ui->widget4}) {
        ui->gridLayout->removeWidget(placeholder);
        placeholder->hide();
    }
    // The four custom buttons fill rows 12 and 13 in columns 0 and 1, the cells the placeholders
    // used to hold.
    ui->gridLayout->addWidget(buttonNumber, 12, 0);
    ui->gridLayout->addWidget(buttonText, 12, 1);
    ui->gridLayout->addWidget(buttonPolygon, 13, 0);
    ui->gridLayout->addWidget(buttonColor, 13, 1);

    pTableView = new BX_UI_ViewWidget_TableView(dataBase, false, false, this);
    pTableView->setObjectName(QStringLiteral("tableViewPlaybook"));
    pHeader = new BX_DB_ViewModel_Header(dataBase, true, pTableView);
    pHeader->setSectionsClickable(true);

    // The scroll area is added to the body layout with stretch 1, so it takes the width the fixed
    // tool column leaves over.
    pScrollArea = new BX_UI_ViewWidget_ScrollArea(dataBase, ui->widgetEntity, false);
    pScrollArea->setObjectName(QStringLiteral("scrollAreaFrames"));
    ui->horizontalLayoutBody->addWidget(pScrollArea, 1);

    // With no remove button and no parent frame this frame is the root of the tree; mode still
    // holds its default eMouseNone here, because the tools are set further down.
    frameRoot = new BX_UI_ViewWidget_PlaybookBodyFrame(dataBase, sizing->getPlaybookSizeIndex(), eBackgroundPlaybook,
                                                       mode, nullptr, nullptr, this);
    frameRoot->setObjectName(QStringLiteral("rootFrame"));
    // Zero margins and top-left alignment keep the root frame at its own size inside the scroll
    // content instead of stretching it.
    auto *content = new QHBoxLayout(pScrollArea->contentWidget);
    content->setContentsMargins(0, 0, 0, 0);
    content->addWidget(frameRoot, 0, Qt::AlignLeft | Qt::AlignTop);

    ui->pushButtonPlaybook->setIcon(iconLeftArrows());
    ui->toolButton_Undo->setIcon(iconUndo());
    ui->toolButton_Redo->setIcon(iconRedo());
    ui->toolButton_Select->setIcon(iconHand());
    ui->toolButton_OffensePlayer->setIcon(iconOffensePlayer());
    ui->toolButton_DefensePlayer->setIcon(iconDefensePlayer());
    ui->toolButton_Sperre->setIcon(iconSperre());
    ui->toolButton_Ball->setIcon(iconBall());
    ui->toolButton_SolidLine->setIcon(iconLaufwegGerade());
    ui->toolButton_SolidDashLine->setIcon(iconLaufBallwegGerade());
    ui->toolButton_SolidCurve->setIcon(iconLaufwegKurve());
    ui->toolButton_SolidDashCurve->setIcon(iconLaufBallwegKurve());
    ui->toolButton_DashLine->setIcon(iconPassweg());
    ui->toolButton_DoubleLine->setIcon(iconWurf());
    buttonNumber->setIcon(iconEmpty());
    buttonText->setIcon(iconEmpty());
    buttonPolygon->setIcon(iconEmpty());
    buttonColor->setIcon(iconPalette());
    ui->toolButton_Huetchen->setIcon(iconHuetchen());
    ui->toolButton_Ringe->setIcon(iconRinge());
    ui->toolButton_Leiter->setIcon(iconLeiter());
    ui->toolButtonEditSituation->setIcon(iconPlus());
    // The loop steps through every enum value from eMouseSelect to eMouseLeiter and skips the
    // values toolButton maps to null; the color button has no mode, so it is never made checkable.
    for (mouseMode tool = eMouseSelect; tool <= eMouseLeiter; tool = mouseMode(tool + 1))
        if (QToolButton *button = toolButton(tool))
            button->setCheckable(true);
    // false picks the first-time wording for the one tooltip that has two wordings.
    updateTooltips(false);
    ui->textEdit->setAcceptRichText(false);
    // The label text field takes plain text only and starts with the text kept in the database's
    // shared current state.
    ui->textEdit->setPlainText(dataBase->getCurrent()->currentText);

    // The mode is first set to none while styles, sizes and buttons are applied, and is set to
    // select only after that.
    initMouseMode(eMouseNone);
    updateButtonStyles();
    updateStylesheets();
    useSizeIndex(&BX_Util_Sizing::getPlaybookSizeIndex, &BX_Util_Sizing::setPlaybookSizeIndex);
    announceSizeLimits();
    on_updateButtons();
    initMouseMode(eMouseSelect);
    // the frame area's own zoom arrows step the zoom as the header's do
    connectWhileShown(pScrollArea, &BX_UI_ViewWidget_ScrollArea::increaseClicked,
                      &BX_UI_ViewWidget_PlaybookBody::on_increaseClicked);
    connectWhileShown(pScrollArea, &BX_UI_ViewWidget_ScrollArea::decreaseClicked,
                      &BX_UI_ViewWidget_PlaybookBody::on_decreaseClicked);
    // The shared buttons reach the same zoom handlers as the scroll area's arrows, plus the plus
    // and minus handlers.
    answerSharedButtons(&BX_UI_ViewWidget_PlaybookBody::on_increaseClicked,
                        &BX_UI_ViewWidget_PlaybookBody::on_decreaseClicked,
                        &BX_UI_ViewWidget_PlaybookBody::on_plusClicked,
                        &BX_UI_ViewWidget_PlaybookBody::on_minusClicked);
    // Signals are connected only after every widget they name (frame root, custom buttons, table
    // view) exists.
    connectSignals();
    // Both views start hidden until an entity is shown.
    ui->widgetEntity->hide();
    pTableView->hide();
}

// Connections are dropped first so that no slot runs on this body while its child widgets are
// destroyed; deleting a null menuImport does nothing.
BX_UI_ViewWidget_PlaybookBody::~BX_UI_ViewWidget_PlaybookBody()
{
    disconnectSignals();
    delete menuImport;
}

// This runs again from reactivatePointers. The cast gives null when the playbook view model is not
// a BX_DB_ViewModelPlaybook, and connectSignals checks for that.
void BX_UI_ViewWidget_PlaybookBody::fetchModels()
{
    pSituationModel = dataBase->getTableModel(eEntitySituation);
    pALHModel = dataBase->getTableModel(eEntityALH);
    pPlaybookModel = dataBase->getTableModel(eEntityPlaybook);
    pViewModel = qobject_cast<BX_DB_ViewModelPlaybook *>(dataBase->getViewModel(eViewPlaybook));
    pSortModel = dataBase->getSortViewModel(eViewPlaybook);
}

// Null when the set-play table model is not the BX_DB_TableModelALH subclass.
BX_DB_TableModelALH *BX_UI_ViewWidget_PlaybookBody::alhModel() const
{
    return qobject_cast<BX_DB_TableModelALH *>(pALHModel);
}

QToolButton *BX_UI_ViewWidget_PlaybookBody::numberButton() const
{
    return buttonNumber;
}

QToolButton *BX_UI_ViewWidget_PlaybookBody::textButton() const
{
    return buttonText;
}

// Only tools that have a button map to one; every other value, such as eMouseNone, returns null,
// so callers must check the result.
QToolButton *BX_UI_ViewWidget_PlaybookBody::toolButton(mouseMode tool) const
{
    switch (tool) {
    case eMouseSelect: return ui->toolButton_Select;
    case eMouseOffensePlayer: return ui->toolButton_OffensePlayer;
    case eMouseDefensePlayer: return ui->toolButton_DefensePlayer;
    case eMouseSperre: return ui->toolButton_Sperre;
    case eMouseBall: return ui->toolButton_Ball;
    case eMouseSolidLine: return ui->toolButton_SolidLine;
    case eMouseSolidDashLine: return ui->toolButton_SolidDashLine;
    case eMouseSolidCurve: return ui->toolButton_SolidCurve;
    case eMouseSolidDashCurve: return ui->toolButton_SolidDashCurve;
    case eMouseDashLine: return ui->toolButton_DashLine;
    case eMouseDoubleLine: return ui->toolButton_DoubleLine;
    case eMouseNumbering: return buttonNumber;
    case eMouseTextLabel: return buttonText;
    case eMousePolygon: return buttonPolygon;
    case eMouseHuetchen: return ui->toolButton_Huetchen;
    case eMouseRinge: return ui->toolButton_Ringe;
    case eMouseLeiter: return ui->toolButton_Leiter;
    default: return nullptr;
    }
}

// Every tooltip gets the same text on each call, except the solid-dash-curve tooltip, whose
// wording depends on afterLanguageChange.
void BX_UI_ViewWidget_PlaybookBody::updateTooltips(bool afterLanguageChange)
{
    ui->toolButton_Undo->setToolTip(tr("Rueckgaengig"));
    ui->toolButton_Redo->setToolTip(tr("Wiederherstellen"));
    ui->toolButton_Select->setToolTip(tr("Auswaehlen"));
    ui->toolButton_OffensePlayer->setToolTip(tr("Angreifer"));
    ui->toolButton_DefensePlayer->setToolTip(tr("Abwehrspieler"));
    ui->toolButton_Sperre->setToolTip(tr("Sperre"));
    ui->toolButton_Ball->setToolTip(tr("Ball"));
    ui->toolButton_SolidLine->setToolTip(tr("Laufweg: Gerade"));
    ui->toolButton_SolidDashLine->setToolTip(tr("Lauf und Ballweg: Gerade"));
    ui->toolButton_SolidCurve->setToolTip(tr("Laufweg: Bogen"));
    ui->toolButton_SolidDashCurve->setToolTip(afterLanguageChange ? tr("Lauf und Ballweg: Bogen")
                                                                  : tr("Laufweg und Ballweg: Bogen"));
    ui->toolButton_DashLine->setToolTip(tr("Passweg"));
    ui->toolButton_DoubleLine->setToolTip(tr("Abschluss"));
    buttonNumber->setToolTip(tr("Nummerierung"));
    buttonText->setToolTip(tr("Text"));
    buttonPolygon->setToolTip(tr("Polygon"));
    buttonColor->setToolTip(tr("Color"));
    ui->toolButton_Huetchen->setToolTip(tr("Huetchen"));
    ui->toolButton_Ringe->setToolTip(tr("Ringe"));
    ui->toolButton_Leiter->setToolTip(tr("Leiter"));
}

// retranslateUi resets the texts that come from the form; the import menu is renamed only if it
// was created, and the frame tree relabels its own add and remove buttons.
void BX_UI_ViewWidget_PlaybookBody::updateLanguage()
{
    ui->retranslateUi(this);
    if (menuImport)
        menuImport->setTitle(tr("Importieren"));
    updateTooltips(true);
    frameRoot->updateLanguage();
}

// --- signals ----------------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::connectSignals()
{
    // The base's disconnect runs before the connections are made again and handed to keep, so
    // repeated calls through reactivatePointers start over each time.
    BX_UI_ViewBody::disconnectSignals();
    // The view model can be null after the cast in fetchModels.
    if (pViewModel) {
        keep(connect(pViewModel, &BX_DB_ViewModel::teamEntityChanged, this,
                     &BX_UI_ViewWidget_PlaybookBody::teamEntityChanged));
        keep(connect(pViewModel, &BX_DB_ViewModel::modelChanged, this,
                     &BX_UI_ViewWidget_PlaybookBody::on_updateButtons));
    }
    keep(connect(frameRoot, &BX_UI_ViewWidget_PlaybookBodyFrame::setDirty, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_updateButtons));
    keep(connect(frameRoot, &BX_UI_ViewWidget_PlaybookBodyFrame::setUndoStep, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_setUndoStep));
    keep(connect(frameRoot, &BX_UI_ViewWidget_PlaybookBodyFrame::setUndoStepTextChanged, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_setUndoStepTextChanged));
    keep(connect(frameRoot, &BX_UI_ViewWidget_PlaybookBodyFrame::updatePlaybookObject, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_updatePlaybookObject));
    keep(connect(frameRoot, &BX_UI_ViewWidget_PlaybookBodyFrame::setActive, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_activated));
    keep(connect(ui->lineEditName, &QLineEdit::editingFinished, this, &BX_UI_ViewWidget_PlaybookBody::on_setUndoStep));
    keep(connect(ui->lineEditName, &QLineEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBody::on_updateButtons));
    // the label text and the situation box are also silenced on their own
    // (while a paint object or the situations are taken over): they are
    // connected once and dropped by their signal
    connect(ui->textEdit, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBody::on_textEditTextChanged,
            Qt::UniqueConnection);
    keep(connect(buttonNumber, &QToolButton::clicked, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_toolButtonNumberingClicked));
    keep(connect(buttonText, &QToolButton::clicked, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_toolButtonTextLabelClicked));
    keep(connect(buttonPolygon, &QToolButton::clicked, this,
                 &BX_UI_ViewWidget_PlaybookBody::on_toolButtonPolygonClicked));
    keep(connect(buttonColor, &QToolButton::clicked, this, &BX_UI_ViewWidget_PlaybookBody::on_toolButtonColorClicked));
    // A change of situation records an undo step and refreshes the buttons; these two connections
    // are not kept, and disconnectSignals drops them by signal.
    connect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BX_UI_ViewWidget_PlaybookBody::on_setUndoStep, Qt::UniqueConnection);
    connect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &BX_UI_ViewWidget_PlaybookBody::on_updateButtons, Qt::UniqueConnection);
    // Single and double clicks on the table go to the two mouse handlers.
    keep(tableGestures(pTableView, &BX_UI_ViewWidget_PlaybookBody::on_mouseClicked,
                       &BX_UI_ViewWidget_PlaybookBody::on_mouseDoubleClicked));
    // A change of the playbook size restyles the body.
    keepSizeChanges(&BX_Util_Sizing::playbookSizeChanged, &BX_UI_ViewWidget_PlaybookBody::on_updateStyle);
}

// After the base's connections, the two connections made outside keep are removed by hand; the
// null slot drops every connection from the combo box's index signal to this body.
void BX_UI_ViewWidget_PlaybookBody::disconnectSignals()
{
    BX_UI_ViewBody::disconnectSignals();
    disconnect(ui->textEdit, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBody::on_textEditTextChanged);
    disconnect(ui->comboBoxSituation, qOverload<int>(&QComboBox::currentIndexChanged), this, nullptr);
}

// The entity editor and the table are not in a layout, so each resize sets both to the full body
// rect; whichever of them is visible covers the body.
void BX_UI_ViewWidget_PlaybookBody::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect all(0, 0, width(), height());
    ui->widgetEntity->setGeometry(all);
    pTableView->setGeometry(all);
}

// The table loses its model so it no longer reads the old one, and the entity pointers are cleared
// so nothing points into the database being left.
void BX_UI_ViewWidget_PlaybookBody::deactivatePointers()
{
    disconnectSignals();
    pTableView->setModel(nullptr);
    pCurrentEntity = nullptr;
    pParentEntity = nullptr;
}

void BX_UI_ViewWidget_PlaybookBody::reactivatePointers()
{
    // the import list names the set plays of the file now open
    importListStale = true;
    // The models must be fetched before connectSignals, which connects to the new view model.
    fetchModels();
    connectSignals();
}

// Both pointers are cleared together, but only when the removed entity is the one shown or its
// parent; a null entity changes nothing.
void BX_UI_ViewWidget_PlaybookBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    if (entity && (entity == pCurrentEntity || entity == pParentEntity)) {
        pCurrentEntity = nullptr;
        pParentEntity = nullptr;
    }
}
