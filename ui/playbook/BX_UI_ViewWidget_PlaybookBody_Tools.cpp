// The tools, colours, label text and import menu of the playbook body, its
// sizes and styles that follow the zoom, and the page of a printed set play.
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "ui_BX_UI_ViewWidget_PlaybookBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Form_ToolButtonColor.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_Form_ToolButtonSnapshot.h"
#include "BX_Util_Form_ToolButtonText.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QMenu>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QFontMetrics>

// --- tools --------------------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::initMouseMode(mouseMode tool)
{
    // The mode is stored before anything else because initTextEditAndColorPalette, called last,
    // decides by it. The loop walks the enum values from eMouseSelect to eMouseLeiter, so it
    // relies on their order. It checks only the button of the chosen tool and unchecks the rest. A
    // value with no button (toolButton returns null) is skipped, so a mode without a button leaves
    // every button unchecked.
    mode = tool;
    for (mouseMode each = eMouseSelect; each <= eMouseLeiter; each = mouseMode(each + 1))
        if (QToolButton *button = toolButton(each))
            button->setChecked(each == tool);
    // The frame tree gets the same mode, so its mouse handling matches the checked button.
    frameRoot->setMouseMode(tool);
    initTextEditAndColorPalette();
}

// Each tool button's click handler passes its own mode to initMouseMode, which does all the work.
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Select_clicked() { initMouseMode(eMouseSelect); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_OffensePlayer_clicked() { initMouseMode(eMouseOffensePlayer); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_DefensePlayer_clicked() { initMouseMode(eMouseDefensePlayer); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Sperre_clicked() { initMouseMode(eMouseSperre); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Ball_clicked() { initMouseMode(eMouseBall); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_SolidLine_clicked() { initMouseMode(eMouseSolidLine); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_SolidDashLine_clicked() { initMouseMode(eMouseSolidDashLine); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_SolidCurve_clicked() { initMouseMode(eMouseSolidCurve); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_SolidDashCurve_clicked() { initMouseMode(eMouseSolidDashCurve); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_DashLine_clicked() { initMouseMode(eMouseDashLine); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_DoubleLine_clicked() { initMouseMode(eMouseDoubleLine); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButtonNumberingClicked() { initMouseMode(eMouseNumbering); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButtonTextLabelClicked() { initMouseMode(eMouseTextLabel); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButtonPolygonClicked() { initMouseMode(eMousePolygon); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Huetchen_clicked() { initMouseMode(eMouseHuetchen); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Ringe_clicked() { initMouseMode(eMouseRinge); }
void BX_UI_ViewWidget_PlaybookBody::on_toolButton_Leiter_clicked() { initMouseMode(eMouseLeiter); }

// --- label text and colours ------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::initTextEditAndColorPalette()
{
    // The text field and the colour button follow the tool first and the selected object only
    // after. The numbering, polygon and text-label tools decide by the mode alone. Only the other
    // modes look at currentPaintObject. Example: in eMouseSelect, an object with text and no
    // colour shows the text field and leaves the colour button grey and disabled.
    BX_DB_Current *state = dataBase->getCurrent();
    BX_UI_PaintObject *object = state->currentPaintObject;
    bool colourEnabled = false;
    bool textShown = false;
    // These tools make objects that take a colour but no typed text.
    if (mode == eMouseNumbering || mode == eMousePolygon) {
        colourEnabled = true;
    } else if (mode == eMouseTextLabel) {
        // The text-label tool needs both a colour and the typed text.
        colourEnabled = true;
        textShown = true;
    } else if (object) {
        textShown = object->hasText();
        colourEnabled = object->hasColor();
    }
    ui->textEdit->setVisible(textShown);
    buttonColor->setEnabled(colourEnabled);
    if (colourEnabled) {
        // Polygons and all other objects keep separate current colours in the state. The polygon
        // colour is shown either while the polygon tool is active or while a polygon is selected.
        const bool polygon = mode == eMousePolygon || (object && object->isPolygon());
        buttonColor->setColor(polygon ? state->currentPolygonColor : state->currentColor);
    } else {
        // A disabled button shows grey, so it does not suggest a colour that would not be used.
        buttonColor->setColor(QColor(Qt::gray));
    }
    // The polygon button always shows the current polygon colour, whatever the mode.
    buttonPolygon->setColor(state->currentPolygonColor);
}

void BX_UI_ViewWidget_PlaybookBody::on_updatePlaybookObject()
{
    // Disconnected so that setPlainText below is not handled by on_textEditTextChanged as if it
    // were typed; it is connected again once the text is in place.
    disconnect(ui->textEdit, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBody::on_textEditTextChanged);
    BX_DB_Current *state = dataBase->getCurrent();
    if (BX_UI_PaintObject *object = state->currentPaintObject) {
        if (object->hasText()) {
            // The state keeps the text the editor now shows, taken from the selected object.
            state->currentText = object->text();
            ui->textEdit->setPlainText(state->currentText);
        }
        if (object->hasColor()) {
            // The object's colour goes into the slot matching its kind. This is the same split
            // that initTextEditAndColorPalette and on_toolButtonColorClicked read.
            if (object->isPolygon())
                state->currentPolygonColor = object->getColor();
            else
                state->currentColor = object->getColor();
        }
    }
    // UniqueConnection keeps the slot from being connected twice if it is still connected.
    connect(ui->textEdit, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBody::on_textEditTextChanged,
            Qt::UniqueConnection);
    // Runs after the state's colours changed, so the colour button shows the object's colour.
    initTextEditAndColorPalette();
}

// Typed text goes to the selected object when that object takes text. Otherwise it goes to
// currentText, the text a new label starts from.
void BX_UI_ViewWidget_PlaybookBody::on_textEditTextChanged()
{
    BX_DB_Current *state = dataBase->getCurrent();
    const QString text = ui->textEdit->toPlainText();
    BX_UI_PaintObject *object = state->currentPaintObject;
    if (object && object->hasText()) {
        // The text is compared first, so the same text set again records no undo step and causes
        // no repaint.
        if (text != object->text()) {
            object->setText(text);
            // One undo step is recorded for each changed text, then the viewports are repainted to
            // show it.
            on_setUndoStepTextChanged();
            frameRoot->updateViewports();
        }
        // Returning here keeps an object's text out of currentText on this path.
        return;
    }
    state->currentText = text;
}

void BX_UI_ViewWidget_PlaybookBody::on_toolButtonColorClicked()
{
    BX_DB_Current *state = dataBase->getCurrent();
    BX_UI_PaintObject *object = state->currentPaintObject;
    // A selected object that takes a colour wins over the tool's current colour.
    const bool onObject = object && object->hasColor();
    const QColor start = onObject ? object->getColor()
                                  : (mode == eMousePolygon ? state->currentPolygonColor : state->currentColor);
    const QColor chosen = BX_Util_Dialogs::getColor(start);
    // A cancelled dialog gives an invalid colour. That, or picking the same colour, changes
    // nothing and records no undo step.
    if (!chosen.isValid() || chosen == start)
        return;
    if (onObject) {
        // The object is recoloured and an undo step is recorded. The state slot of its kind also
        // takes the colour, so the next objects of that kind are drawn in it.
        object->setColor(chosen);
        on_setUndoStep();
        if (object->isPolygon())
            state->currentPolygonColor = chosen;
        else
            state->currentColor = chosen;
        frameRoot->updateViewports();
    } else if (mode == eMousePolygon) {
        // Without an object, only the colour of the next objects changes. The drawing is the same,
        // so no undo step is recorded.
        state->currentPolygonColor = chosen;
    } else {
        state->currentColor = chosen;
    }
    // Refreshes the colour button so it shows the new colour.
    initTextEditAndColorPalette();
}

// --- import -------------------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::initImportButtonCodes()
{
    // The list reads every playbook row and its set play's code (a read per
    // row on a large archive), so it is made when the menu is first opened or
    // asked for, not with every set play shown. The button has its menu from
    // here on, so it looks the same either way.
    if (!menuImport) {
        // Made once, the first time the import list is needed. Later calls only mark the list
        // stale.
        menuImport = new QMenu(tr("Importieren"));
        menuImport->setObjectName(QStringLiteral("menuImport"));
        // listed on the press, before the button (connected to it by setMenu,
        // so after this) places the menu by its size; aboutToShow covers the
        // menu shown any other way
        connect(ui->pushButtonImportFrom, &QPushButton::pressed, this, &BX_UI_ViewWidget_PlaybookBody::fillImportMenu);
        connect(menuImport, &QMenu::aboutToShow, this, &BX_UI_ViewWidget_PlaybookBody::fillImportMenu);
        ui->pushButtonImportFrom->setMenu(menuImport);
    }
    // Every call marks the list stale, so the next press or showing of the menu reads the rows
    // again.
    importListStale = true;
}

void BX_UI_ViewWidget_PlaybookBody::fillImportMenu()
{
    // Does nothing before initImportButtonCodes made the menu. It also does nothing while the list
    // is still fresh, so repeated presses read nothing.
    if (!menuImport || !importListStale)
        return;
    importListStale = false;
    // codesImport and the menu's actions are cleared and refilled together. Action i then pairs
    // with code i, and on_pushButtonImportFrom_clicked relies on this.
    codesImport.clear();
    menuImport->clear();
    // The menu font is 1.5 % of the smaller screen side. For example, 1080 gives int(16.2) = 16
    // px.
    const int px = int(dataBase->getSizing()->smallDimensionLength() * 0.015);
    // A file with hundreds of set plays scrolls its list instead of laying
    // it out in columns wider than the screen.
    menuImport->setStyleSheet(BX_Util_StyleSheet::menu(px) + QStringLiteral("QMenu { menu-scrollable: 1; }"));
    menuImport->setToolTipsVisible(true);
    // An entry is the set play's name as typed or imported: an '&' in it is
    // shown, not taken for a shortcut key, a tab does not push the rest to
    // the shortcut column, and a very long name is shortened in its middle
    // (its whole name in the tip) so the menu stays on the screen.
    const QScreen *screen = ui->pushButtonImportFrom->screen();
    // The widest entry is half the available screen width, at least 200 px. A 1920 px wide screen
    // gives 960; with no screen the width is taken as 1024, giving 512.
    const int widest = std::max(200, (screen ? screen->availableGeometry().width() : 1024) / 2);
    // Measured with the same font the menu's style sheet uses, so the shortened name fits as it is
    // drawn.
    const QFontMetrics metrics(BX_Util_StyleSheet::menuFont(px));
    // A flat list that alternates name and code.
    const QList<QString> pairs = dataBase->plybookNamesAndCodesForImport();
    // Steps by two and stops before a name with no code after it. With 5 entries, i is 0 and 2
    // only.
    for (int i = 0; i < pairs.size() - 1; i += 2) {
        QString name = pairs.at(i);
        // Tabs and other control characters, and line and paragraph separators, become spaces.
        for (QChar &c : name)
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = QLatin1Char(' ');
        const QString shown = metrics.elidedText(name, Qt::ElideMiddle, widest);
        // The '&' is doubled only in the action's text, after the name was shortened, so the width
        // measured is the width of the name as shown.
        QAction *action = menuImport->addAction(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (shown != name)
            action->setToolTip(name);
        // Every entry calls the same slot, which finds its entry by the action's position in the
        // menu.
        connect(action, &QAction::triggered, this, &BX_UI_ViewWidget_PlaybookBody::on_pushButtonImportFrom_clicked);
        codesImport.append(pairs.at(i + 1));
    }
}

QMenu *BX_UI_ViewWidget_PlaybookBody::importMenu() const
{
    // The const accessor fills the list first, so a caller gets the current entries. The
    // const_cast is needed because filling changes the menu and codesImport.
    const_cast<BX_UI_ViewWidget_PlaybookBody *>(this)->fillImportMenu();
    return menuImport;
}

const QList<BX_Util_String> &BX_UI_ViewWidget_PlaybookBody::importCodes() const
{
    const_cast<BX_UI_ViewWidget_PlaybookBody *>(this)->fillImportMenu();
    return codesImport;
}

void BX_UI_ViewWidget_PlaybookBody::on_pushButtonImportFrom_clicked()
{
    if (!menuImport)
        return;
    // The triggering action's index in the menu. A call not made by one of the actions gives -1
    // and returns.
    const int index = menuImport->actions().indexOf(qobject_cast<QAction *>(sender()));
    if (index < 0 || index >= codesImport.size())
        return;
    // stepReady is held false while showCode loads the chosen code and is put back to its earlier
    // value. Then, with textStep cleared, on_setUndoStep records a single step.
    const bool wasReady = stepReady;
    stepReady = false;
    showCode(codesImport.at(index));
    stepReady = wasReady;
    textStep = false;
    on_setUndoStep();
}

// --- zoom and styles ----------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBody::on_increaseClicked()
{
    stepSizeIndex(+1);
}

void BX_UI_ViewWidget_PlaybookBody::on_decreaseClicked()
{
    stepSizeIndex(-1);
}

void BX_UI_ViewWidget_PlaybookBody::on_updateStyle()
{
    updateButtonStyles();
    updateStylesheets();
    announceSizeLimits();
    initTableView();
}

// The one list that both updateButtonStyles and updateStylesheets go through, so the same 21
// buttons are sized and styled. It mixes the form's buttons with buttonNumber, buttonText,
// buttonPolygon and buttonColor.
QList<QToolButton *> BX_UI_ViewWidget_PlaybookBody::sizedButtons() const
{
    return {ui->toolButton_Undo,         ui->toolButton_Redo,         ui->toolButton_Select,
            ui->toolButton_OffensePlayer, ui->toolButton_DefensePlayer, ui->toolButton_Sperre,
            ui->toolButton_Ball,         ui->toolButton_SolidLine,    ui->toolButton_SolidDashLine,
            ui->toolButton_SolidCurve,   ui->toolButton_SolidDashCurve, ui->toolButton_DashLine,
            ui->toolButton_DoubleLine,   buttonNumber,                buttonText,
            buttonPolygon,               buttonColor,                 ui->toolButton_Huetchen,
            ui->toolButton_Ringe,        ui->toolButton_Leiter,       ui->toolButtonEditSituation};
}

void BX_UI_ViewWidget_PlaybookBody::updateButtonStyles()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // f is the zoom factor of the playbook's size index and scales every size below.
    const double f = BX_Util_Sizing::sizeFactor(sizing->getPlaybookSizeIndex());
    const int small = sizing->smallDimensionLength();
    // Example for a smaller side of 1080 and f 1.0: the icon is int(27.0) = 27, the button
    // int(28.35) = 28, and e is int(16 × 1.2) = 19.
    const int icon = int(small * 0.025 * f);
    const int button = int(icon * 1.05);
    const int e = int(int(small * 0.015 * f) * 1.2);
    ui->pushButtonPlaybook->setIcon(iconLeftArrows());
    ui->pushButtonPlaybook->setIconSize(QSize(e, e));
    for (QToolButton *each : sizedButtons()) {
        // Equal minimum and maximum fix the button's size, so layouts cannot stretch it.
        each->setMinimumSize(button, button);
        each->setMaximumSize(button, button);
        each->setIconSize(QSize(icon, icon));
    }
    // The text field is held at two buttons' height, for example 56 px.
    ui->textEdit->setMinimumHeight(2 * button);
    ui->textEdit->setMaximumHeight(2 * button);
}

QString BX_UI_ViewWidget_PlaybookBody::bodyStyleSheet() const
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const double f = BX_Util_Sizing::sizeFactor(sizing->getPlaybookSizeIndex());
    const int small = sizing->smallDimensionLength();
    // For 1080 and f 1.0, p15 is 16 and p10 is 10. The text field gets the smaller font.
    const int p15 = int(small * 0.015 * f);
    const int p10 = int(small * 0.01 * f);
    return BX_Util_StyleSheet::label(p15) + BX_Util_StyleSheet::pushButton(p15) + BX_Util_StyleSheet::textEdit(p10)
        + BX_Util_StyleSheet::comboBox(p15) + BX_Util_StyleSheet::lineEdit(p15) + BX_Util_StyleSheet::tableView(p15);
}

void BX_UI_ViewWidget_PlaybookBody::updateStylesheets()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // The same formula as p15 in bodyStyleSheet, used here for the two text buttons' fonts.
    const int p15 = int(sizing->smallDimensionLength() * 0.015
                        * BX_Util_Sizing::sizeFactor(sizing->getPlaybookSizeIndex()));
    // the same sheet again is not parsed again (the constructor set it before
    // the form's widgets were made)
    const QString sheet = bodyStyleSheet();
    // Setting the same sheet again is skipped.
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    // the plain lists of the sheet's boxes: entries whole, wider than the box
    BX_Util_Sizing::openDropDownsWhole(this);
    // The frame tree zooms by the same size index as the buttons and sheets.
    frameRoot->setZoomLevel(sizing->getPlaybookSizeIndex());
    buttonNumber->setFontSize(p15);
    buttonText->setFontSize(p15);
    for (QToolButton *each : sizedButtons())
        each->setStyleSheet(BX_Util_StyleSheet::flatIconButton());
}

// --- the printed page of a set play -------------------------------------------------------

bool BX_UI_ViewWidget_PlaybookBody::isPageLayoutLandscape() const
{
    return frameRoot->isPageLayoutLandscape();
}

void BX_UI_ViewWidget_PlaybookBody::printALH(QPagedPaintDevice *device, QPainter *painter, bool const &print)
{
    // Prints the set play this body shows, drawn by its own frame tree.
    printPage(device, painter, print, pCurrentEntity, frameRoot);
}

void BX_UI_ViewWidget_PlaybookBody::printPage(QPagedPaintDevice *device, QPainter *painter, bool print,
                                              BX_DB_Entity *setPlay, BX_UI_ViewWidget_PlaybookBodyFrame *root)
{
    // If any pointer is null, nothing is drawn and nothing is reported.
    if (!device || !painter || !setPlay || !root)
        return;
    const int w = device->width();
    const int h = device->height();
    // The sizes scale with the page's long and short sides, so they stay the same in either
    // orientation. For w 1000 and h 1400: f 28, g 42, a 280, l 70, b 50.
    const bool landscape = device->pageLayout().orientation() == QPageLayout::Landscape;
    const int longSide = landscape ? w : h;
    const int shortSide = landscape ? h : w;
    const int f = int(0.02 * longSide);
    const int g = int(0.03 * longSide);
    const int a = int(0.2 * longSide);
    const int l = int(0.05 * longSide);
    const int b = int(0.05 * shortSide);

    QFont font = painter->font();
    font.setPointSize(8);
    font.setWeight(QFont::Weight(400));
    painter->setFont(font);
    // The header image is a g-sized square at (b, f). The text starts a quarter of f to its right:
    // 42 + 50 + 7 = 99.
    painter->drawImage(QRect(b, f, g, g), QImage(QStringLiteral(":/images/title.png")));
    painter->drawText(QRect(int(g + b + 0.25 * f), f, a, g), Qt::AlignLeft | Qt::AlignVCenter,
                      BX_UI_PrintOutput::webAddress());

    font.setPointSize(14);
    font.setWeight(QFont::Weight(700));
    painter->setFont(font);
    BX_DB_Entity *situation = setPlay->getSituation();
    const QString title = QStringLiteral("%1   -   %2")
                              .arg(QString(setPlay->name()),
                                   situation ? QString(situation->name()) : QStringLiteral("-"));
    // The title spans the whole page width, centred in a band g high starting at l.
    painter->drawText(QRect(0, l, w, g), Qt::AlignCenter, title);

    font.setPointSize(10);
    font.setWeight(QFont::Weight(400));
    painter->setFont(font);
    // The drawing fills the page between the side margins b, from l + g down to g above the
    // bottom. With the example numbers: x 50, width 900, top 112, height 1246.
    root->printWidget(QRect(b, l + g, w - 2 * b, h - l - 2 * g), painter, print);
}
