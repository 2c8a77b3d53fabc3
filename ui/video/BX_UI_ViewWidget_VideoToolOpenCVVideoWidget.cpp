/*
 * Lays out a black video area whose top bar holds the undo/redo, snapshot and drawing-tool
 * buttons, with the drawing label fitted below it at the video's aspect ratio. The player's
 * signals drive the state: a new clip resets the snapshot selection, a resolution change relays
 * out, a position check stops playback at a stored snapshot, and an error hides the video behind a
 * message in the bar. updateWidget sets every geometry, and updateButtons sets visibility, checked
 * and enabled states from the clip and the label. Snapshot changes go through writeSnapshots,
 * which wraps them in a database transaction when one can be opened.
 */
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_UI_ClipFilterScope.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_Util_Form_ToolButtonColor.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_Form_ToolButtonSnapshot.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::BX_UI_ViewWidget_VideoToolOpenCVVideoWidget(BX_DataBase *dataBase,
                                                                                         QWidget *parent)
    : QWidget(parent), dataBase(dataBase)
{
    // A null database leaves player and clipModel null, as does a failed dynamic_cast, and the
    // later uses check both.
    if (dataBase) {
        player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
        clipModel = dynamic_cast<BX_DB_TableModelClip *>(dataBase->getTableModel(eEntityClip));
    }
    undoButton = new QToolButton(this);
    redoButton = new QToolButton(this);
    safeSnapshotButton = new QToolButton(this);
    deleteSnapshotButton = new QToolButton(this);
    colorButton = new BX_Util_Form_ToolButtonColor(this);
    // Each kind button keeps its kind, which updateButtons reads back through kind() to colour and
    // check it.
    arrowButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemPfeil, this);
    lineButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemLinie, this);
    polygonButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemPolygon, this);
    lichtkegelButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemLichtspot, this);
    ellipseButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemEllipse, this);
    textButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemText, this);
    clearButton = new BX_Util_Form_ToolButtonSnapshot(eSnapshotItemClear, this);
    videoLabel = new BX_UI_ViewWidget_VideoToolOpenCVVideoLabel(dataBase, this);

    undoButton->setObjectName(QStringLiteral("undoButton"));
    redoButton->setObjectName(QStringLiteral("redoButton"));
    safeSnapshotButton->setObjectName(QStringLiteral("safeSnapshotButton"));
    deleteSnapshotButton->setObjectName(QStringLiteral("deleteSnapshotButton"));
    colorButton->setObjectName(QStringLiteral("colorButton"));
    arrowButton->setObjectName(QStringLiteral("arrowButton"));
    lineButton->setObjectName(QStringLiteral("lineButton"));
    polygonButton->setObjectName(QStringLiteral("polygonButton"));
    lichtkegelButton->setObjectName(QStringLiteral("lichtkegelButton"));
    ellipseButton->setObjectName(QStringLiteral("ellipseButton"));
    textButton->setObjectName(QStringLiteral("textButton"));
    clearButton->setObjectName(QStringLiteral("clearButton"));
    videoLabel->setObjectName(QStringLiteral("videoLabel"));

    undoButton->setIcon(iconUndo());
    redoButton->setIcon(iconRedo());
    safeSnapshotButton->setIcon(iconRecord());
    deleteSnapshotButton->setIcon(iconMinus());
    colorButton->setIcon(iconPalette());
    // Only the six kind buttons are checkable, and updateButtons checks the one matching the
    // label's current type; clear stays a plain button.
    for (QToolButton *button : {static_cast<QToolButton *>(arrowButton), static_cast<QToolButton *>(lineButton),
                                static_cast<QToolButton *>(polygonButton),
                                static_cast<QToolButton *>(lichtkegelButton),
                                static_cast<QToolButton *>(ellipseButton), static_cast<QToolButton *>(textButton)}) {
        button->setIcon(iconEmpty());
        button->setCheckable(true);
    }
    clearButton->setIcon(iconEmpty());
    safeSnapshotButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    deleteSnapshotButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // hidden until a clip with a loaded video offers them
    safeSnapshotButton->hide();
    deleteSnapshotButton->hide();
    // Must follow the creation above. The sizes from updateButtonStyles also fix colorButton's
    // width, which updateWidget uses as its unit b.
    updateLanguage();
    updateButtonStyles();
    updateStylesheets();

    connect(undoButton, &QToolButton::clicked, this, &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_undoButtonClicked);
    connect(redoButton, &QToolButton::clicked, this, &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_redoButtonClicked);
    connect(safeSnapshotButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_safeSnapshotClicked);
    connect(deleteSnapshotButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_deleteSnapshotClicked);
    connect(colorButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_colorButtonClicked);
    connect(arrowButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_arrowButtonClicked);
    connect(lineButton, &QToolButton::clicked, this, &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_lineButtonClicked);
    connect(polygonButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_polygonButtonClicked);
    connect(lichtkegelButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_lichtkegelButtonClicked);
    connect(ellipseButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_ellipseButtonClicked);
    connect(textButton, &QToolButton::clicked, this, &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_textButtonClicked);
    connect(clearButton, &QToolButton::clicked, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_clearButtonClicked);
    connect(videoLabel, &BX_UI_ViewWidget_VideoToolOpenCVVideoLabel::historyChanged, this,
            &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_historyChanged);
    // Without a player no signal arrives, so aspectRatio stays 0 and updateWidget keeps the label
    // and tools hidden.
    if (player) {
        connect(player, &BX_DB_OpenCVPlayer::checkSnapshot, this,
                &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_checkSnapshot);
        connect(player, &BX_DB_OpenCVPlayer::updateOpenCVPlayer, this,
                &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_updateOpenCVPlayer);
        connect(player, &BX_DB_OpenCVPlayer::showErrorMessage, this,
                &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_showErrorMessage);
        connect(player, &BX_DB_OpenCVPlayer::setCurrentClip, this,
                &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_setCurrentClip);
    }
}

BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::~BX_UI_ViewWidget_VideoToolOpenCVVideoWidget() = default;

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateLanguage()
{
    undoButton->setToolTip(tr("Undo"));
    redoButton->setToolTip(tr("Redo"));
    safeSnapshotButton->setText(tr("Speichern"));
    safeSnapshotButton->setToolTip(tr("Snapshot speichern"));
    deleteSnapshotButton->setText(tr("Entfernen"));
    deleteSnapshotButton->setToolTip(tr("Snapshot entfernen"));
    colorButton->setToolTip(tr("Color"));
    arrowButton->setToolTip(tr("Pfeil"));
    lineButton->setToolTip(tr("Linie"));
    polygonButton->setToolTip(tr("Polygon"));
    lichtkegelButton->setToolTip(tr("Lichtkegel"));
    ellipseButton->setToolTip(tr("Lichtspot"));
    textButton->setToolTip(tr("Text"));
    clearButton->setToolTip(tr("Szene bereinigen"));
    // Empty at construction; later calls retranslate the numbered buttons, counted from 1.
    for (int i = 0; i < snapshotButtons.size(); ++i)
        snapshotButtons.at(i)->setToolTip(tr("Select snapshot %1").arg(i + 1));
}

// --- sizes and styles -------------------------------------------------------------------

int BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::iconSide() const
{
    // 2.5% of the smaller screen side times the video size factor; for example 1080 px at factor 1
    // gives 27 px, and 24 px without sizing.
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 24;
    return int(sizing->smallDimensionLength() * 0.025 * BX_Util_Sizing::sizeFactor(sizing->getVideoSizeIndex()));
}

int BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::fontPx() const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 12;
    // 1.5% with the clips size factor; for example 1080 at factor 1 gives 16 (16.2 truncated).
    return int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getClipsSizeIndex()));
}

QList<QToolButton *> BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::drawingTools() const
{
    // The order only matters for uniform sizing, styling and show/hide; updateWidget places each
    // button by itself.
    return {colorButton, arrowButton, lineButton, polygonButton, lichtkegelButton,
            ellipseButton, textButton, clearButton, redoButton, undoButton};
}

QString BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::flatIconStyle()
{
    return BX_Util_StyleSheet::transparentButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateButtonStyles()
{
    const int s = iconSide();
    // The square cell is 1.1 times the icon, so 27 gives 29. Save and remove get only a fixed
    // height, because updateWidget gives them a width of 5b.
    const int c = int(s * 1.1);
    for (QToolButton *button : {safeSnapshotButton, deleteSnapshotButton}) {
        button->setFixedHeight(c);
        button->setIconSize(QSize(s, s));
    }
    for (QToolButton *button : drawingTools()) {
        button->setFixedSize(c, c);
        button->setIconSize(QSize(s, s));
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateStylesheets()
{
    const int px = fontPx();
    // std::as_const keeps the range-for from detaching the list.
    for (BX_Util_Form_ToolButtonNumber *button : std::as_const(snapshotButtons))
        button->setFontSize(px);
    safeSnapshotButton->setStyleSheet(BX_Util_StyleSheet::flatButton(px));
    deleteSnapshotButton->setStyleSheet(BX_Util_StyleSheet::flatButton(px));
    for (QToolButton *button : drawingTools())
        button->setStyleSheet(flatIconStyle());
}

// --- layout -----------------------------------------------------------------------------

QRect BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::surfaceRect(int width, int height, int barHeight,
                                                               double aspectRatio)
{
    const double w = width;
    // a is the height left below the bar.
    const double a = height - barHeight;
    // Without a known resolution the aspect ratio is 0, which gives a null rect.
    if (aspectRatio <= 0.0)
        return QRect();
    // A video wider than the area is letterboxed. For example, 800×600 with a 50 px bar and 16:9
    // gives a = 550 and 1.778 > 1.455, so lh = 450 and top = 100, giving (0,100,800,450).
    if (a > 0.0 && aspectRatio > w / a) {
        const int lh = int(w / aspectRatio);
        const int top = int((a - lh) * 0.5 + barHeight);
        return QRect(0, top, width, lh);
    }
    // Otherwise pillarboxed: the full height a, a width of ratio×a, centred horizontally.
    const int lw = int(aspectRatio * a);
    const int left = int((w - lw) * 0.5);
    return QRect(left, barHeight, lw, int(a));
}

int BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::snapshotCount() const
{
    return currentClip ? int(currentClip->getSnapshotCodes().size()) : 0;
}

int BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateSnapshotButtons(int const &count)
{
    const int s = iconSide();
    const int c = int(s * 1.1);
    // Grows only: buttons are never deleted, so after the count drops the extras stay in the list
    // and updateButtons hides them. The return value is the number created, which may exceed
    // count.
    for (int i = int(snapshotButtons.size()); i < count; ++i) {
        // i is 0-based, while the name and tooltip count from 1. The font size set here is
        // refreshed later by updateStylesheets.
        auto *button = new BX_Util_Form_ToolButtonNumber(i, fontPx(), this);
        button->setObjectName(QStringLiteral("snapshotButton%1").arg(i + 1));
        button->setIcon(iconEmpty());
        button->setCheckable(true);
        button->setToolTip(tr("Select snapshot %1").arg(i + 1));
        button->setFixedSize(c, c);
        button->setIconSize(QSize(s, s));
        button->setStyleSheet(flatIconStyle());
        // Stays hidden until updateButtons shows it for a stored snapshot.
        button->hide();
        connect(button, &QToolButton::clicked, this, &BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_snapshotClicked);
        snapshotButtons.append(button);
    }
    return int(snapshotButtons.size());
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateWidget()
{
    const int w = width();
    const int h = height();
    // b is the cell width that updateButtonStyles fixed, and m is a 20% margin; for example b = 29
    // gives m = 5.
    const int b = colorButton->width();
    const int m = int(0.2 * b);
    // Runs before the layout so each stored snapshot has a button to place.
    updateSnapshotButtons(snapshotCount());

    // the snapshot part from the left: undo, redo, save (remove below it)
    // and one number per stored snapshot
    const int xr = int(1.2 * b + m);
    // Save sits 1.5b right of redo and is 5b wide; the numbers start 0.5b after it, 1.2b apart.
    // With b = 29 and m = 5: xr = 39, xs = 82, xn = 241.5, and two snapshots give snapshotEnd =
    // 309.
    const int xs = int(xr + 1.5 * b);
    double xn = xs + 5.5 * b;
    for (int i = 0; i < snapshotCount() && i < snapshotButtons.size(); ++i)
        xn = int(xn) + 1.2 * b;
    const int snapshotEnd = int(xn);
    // the drawing part from the right: colour, the six kinds, clear
    const int kindsWidth = int(10.5 * b);
    // a video area too narrow for both parts side by side (a small window)
    // puts the drawing part on a second row, so no button lies on another
    const bool twoRows = snapshotEnd + m > w - kindsWidth;
    const int kindsTop = twoRows ? b + 2 * m : m;
    barRect = QRect(0, 0, w, twoRows ? 2 * b + 3 * m : b + 2 * m);
    const QList<QToolButton *> tools = drawingTools();
    // The bar is still measured, so paintEvent can write the error into it. updateButtons hides
    // the snapshot controls.
    if (aspectRatio <= 0.0 || errorShown) {
        videoLabel->hide();
        for (QToolButton *tool : tools)
            tool->hide();
        return;
    }
    videoLabel->setGeometry(surfaceRect(w, h, barRect.height(), aspectRatio));
    videoLabel->resetPolygons();

    undoButton->setGeometry(m, m, b, b);
    redoButton->setGeometry(xr, m, b, b);
    safeSnapshotButton->setGeometry(xs, m, 5 * b, b);
    // below the save button: over the picture, or on the second row left of the kinds
    deleteSnapshotButton->setGeometry(xs, twoRows ? kindsTop : int(1.5 * b + m), 5 * b, b);
    // If the left part of the second row would reach the kinds, remove moves just below the bar.
    // For example w = 300: 82 + 145 + 5 > −4.
    if (twoRows && xs + 5 * b + m > w - kindsWidth)
        deleteSnapshotButton->move(xs, barRect.height() + int(0.1 * b));

    double x = xs + 5.5 * b;
    // Places every created button, including hidden extras.
    for (BX_Util_Form_ToolButtonNumber *button : std::as_const(snapshotButtons)) {
        button->setGeometry(int(x), m, b, b);
        x = int(x) + 1.2 * b;
    }

    // Built from the right edge leftwards, in the spacing that kindsWidth assumes.
    const int xc = int(w - 1.5 * b);
    colorButton->setGeometry(xc, kindsTop, b, b);
    int xk = int(xc - 1.5 * b);
    arrowButton->setGeometry(xk, kindsTop, b, b);
    for (QWidget *button : {static_cast<QWidget *>(lineButton), static_cast<QWidget *>(polygonButton),
                            static_cast<QWidget *>(lichtkegelButton), static_cast<QWidget *>(ellipseButton),
                            static_cast<QWidget *>(textButton)}) {
        xk = int(xk - 1.2 * b);
        button->setGeometry(xk, kindsTop, b, b);
    }
    clearButton->setGeometry(int(xk - 1.5 * b), kindsTop, b, b);

    videoLabel->show();
    for (QToolButton *tool : tools) {
        tool->show();
        // videoLabel is a sibling created after the buttons, so it stacks above them unless they
        // are raised.
        tool->raise();
    }
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::updateButtons()
{
    const int count = snapshotCount();
    // while the bar shows an error there is no frame to draw on, and the
    // snapshot buttons would cover the message
    if (currentClip && player && player->videoLoaded && !errorShown) {
        // Saving needs a stopped player and something drawn.
        safeSnapshotButton->setEnabled(player->isStopped() && videoLabel->hasItems());
        safeSnapshotButton->show();
        safeSnapshotButton->raise();
        // Remove shows only while currentSnapshot indexes a stored code.
        const bool shown = currentSnapshot >= 0 && currentSnapshot < count;
        deleteSnapshotButton->setVisible(shown);
        if (shown)
            deleteSnapshotButton->raise();
        for (int i = 0; i < snapshotButtons.size(); ++i) {
            BX_Util_Form_ToolButtonNumber *button = snapshotButtons.at(i);
            if (i < count) {
                button->setChecked(i == currentSnapshot);
                button->show();
                button->raise();
            } else {
                button->hide();
            }
        }
    } else {
        safeSnapshotButton->hide();
        deleteSnapshotButton->hide();
        for (BX_Util_Form_ToolButtonNumber *button : std::as_const(snapshotButtons))
            button->hide();
    }

    // The drawing part runs in both cases and follows the label's colours, current type and
    // history.
    colorButton->setColor(videoLabel->getCurrentColor());
    const eSnapshotItemType current = videoLabel->getCurrentType();
    for (BX_Util_Form_ToolButtonSnapshot *button :
         {arrowButton, lineButton, polygonButton, lichtkegelButton, ellipseButton, textButton}) {
        button->setColor(videoLabel->getColor(button->kind()));
        button->setChecked(button->kind() == current);
    }
    // Clear is red when there is something to clear and grey otherwise.
    clearButton->setColor(videoLabel->hasItems() ? QColor(Qt::red) : QColor(0xa0, 0xa0, 0xa4));
    redoButton->setEnabled(videoLabel->hasRedo());
    undoButton->setEnabled(videoLabel->hasUndo());
    clearButton->setEnabled(videoLabel->hasItems());
}

// --- painting ---------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.fillRect(barRect, QColor(0x22, 0x22, 0x20));
    // Without an error only the black area and the dark bar are painted.
    if (!errorShown)
        return;
    QFont font = painter.font();
    font.setBold(true);
    const int screenHeight =
        dataBase && dataBase->getSizing() ? dataBase->getSizing()->availableGeometry().height() : 768;
    // 2.4% of the screen height, with a 768 px fallback (18 px) and at least 1 px.
    font.setPixelSize(qMax(1, int(24 * 0.001 * screenHeight)));
    painter.setFont(font);
    painter.setPen(QColor(0xff, 0x99, 0x00));
    painter.drawText(barRect, Qt::AlignLeft | Qt::AlignVCenter, errorMessage);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateWidget();
}

// --- drawing tools ----------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_undoButtonClicked()
{
    videoLabel->undo();
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_redoButtonClicked()
{
    videoLabel->redo();
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::chooseType(eSnapshotItemType type)
{
    videoLabel->setCurrentType(type);
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_arrowButtonClicked() { chooseType(eSnapshotItemPfeil); }
void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_lineButtonClicked() { chooseType(eSnapshotItemLinie); }
void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_polygonButtonClicked() { chooseType(eSnapshotItemPolygon); }
void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_lichtkegelButtonClicked() { chooseType(eSnapshotItemLichtspot); }
void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_ellipseButtonClicked() { chooseType(eSnapshotItemEllipse); }
void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_textButtonClicked() { chooseType(eSnapshotItemText); }

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_colorButtonClicked()
{
    videoLabel->setCurrentTypeColor();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_clearButtonClicked()
{
    // Dropping the drawing also deselects the snapshot, so remove disappears.
    videoLabel->clearHistory();
    videoLabel->update();
    currentSnapshot = -1;
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_historyChanged()
{
    // Refreshes undo, redo, clear and save after each change to the label's history.
    updateButtons();
}

// --- snapshots --------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::writeSnapshots(std::function<bool()> const &change)
{
    // Without a model nothing changes and the result is false.
    if (!clipModel)
        return false;
    // Scoped to this call; per the header, it keeps every row visible while the change runs.
    BX_UI_ClipFilterScope allRows(clipModel);
    // One action: a refusal drops the snapshot change (the clip rebuilds
    // its codes from the stored remark) and hands back the edits that were
    // pending before it, which reverting the whole model would drop.
    if (dataBase && dataBase->beginTransaction()) {
        // The commit's result is the result; a refused change or a failed submit rolls back.
        if (change() && clipModel->submitModel())
            return dataBase->commitTransaction();
        dataBase->rollbackTransaction();
        return false;
    }
    // Without a transaction, a failure reverts the whole model.
    if (change() && clipModel->submitModel())
        return true;
    clipModel->revertModel();
    return false;
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_safeSnapshotClicked()
{
    if (!currentClip || !videoLabel->hasItems() || !player)
        return;
    // The code is taken at the player's position ratio, and an empty code stores nothing.
    const QString code = videoLabel->getSnapshotCode(player->getMediaPositionRatio());
    if (code.isEmpty())
        return;
    BX_DB_EntityClip *clip = currentClip;
    // The lambda runs inside writeSnapshots, before it returns, so capturing by reference is fine.
    if (!writeSnapshots([&] { return clipModel->addSnapshotCode(clip, code); })) {
        updateButtons();
        return;
    }
    // Selects the highest index once the count has grown.
    currentSnapshot = snapshotCount() - 1;
    // Before updateButtons, so the new number button exists and has its place.
    updateWidget();
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_deleteSnapshotClicked()
{
    if (!currentClip || currentSnapshot < 0 || currentSnapshot >= snapshotCount())
        return;
    BX_DB_EntityClip *clip = currentClip;
    const int index = currentSnapshot;
    if (!writeSnapshots([&] { return clipModel->removeSnapshotCode(clip, index); })) {
        updateButtons();
        return;
    }
    currentSnapshot = -1;
    // the indices after the removed one have moved
    warnedSnapshot = -1;
    // Drops the removed snapshot's drawing from the label.
    videoLabel->clearHistory();
    videoLabel->update();
    updateWidget();
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::showSnapshot(int index)
{
    // a stored code too large to read shows no drawing; the snapshot stays
    // current, so "Entfernen" can still take it away
    QString refusal;
    // Callers pass an index they have range-checked. On success the drawing is shown silently; on
    // failure refusal holds the text.
    if (videoLabel->initSnapshotCode(currentClip->getSnapshotCodes().at(index), &refusal))
        return;
    // A refused snapshot warns once until warnedSnapshot is reset.
    if (index == warnedSnapshot)
        return;
    warnedSnapshot = index;
    BX_Util_MessageBox::warning(refusal);
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_snapshotClicked()
{
    if (currentClip) {
        // sender() names the number button; an unknown sender gives −1 and changes nothing.
        const int i = int(snapshotButtons.indexOf(qobject_cast<BX_Util_Form_ToolButtonNumber *>(sender())));
        if (i >= 0 && i < snapshotCount()) {
            // Moves the player to the snapshot's stored position.
            if (player)
                player->setMediaPositionRate(currentClip->getSnapshotPosition(i));
            currentSnapshot = i;
            // every pick warns
            warnedSnapshot = -1;
            showSnapshot(i);
        }
    }
    // Runs even without a clip.
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_checkSnapshot(float position)
{
    if (!currentClip)
        return;
    // Counts up from −3: the next three checks only record the position, and the fourth tests the
    // range again. Once at 0 it stays there until reset.
    if (skipChecks < 0) {
        ++skipChecks;
        lastPosition = position;
        return;
    }
    // Looks for a snapshot between the previous position and this one; lastPosition advances in
    // both branches.
    const int i = currentClip->snapshotIndexInPositionRange(lastPosition, position);
    lastPosition = position;
    if (i < 0) {
        // A stretch without a snapshot lets the next refused one warn again.
        warnedSnapshot = -1;
        return;
    }
    // Re-arms the skip so checks right after the stop don't trigger again.
    skipChecks = -3;
    if (player)
        player->stop();
    currentSnapshot = i;
    showSnapshot(i);
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_updateOpenCVPlayer(bool const &playing)
{
    bool errorCleared = false;
    if (playing) {
        if (errorShown) {
            errorShown = false;
            errorCleared = true;
            update();
        }
        // Playback leaves the shown snapshot and empties the drawing.
        if (currentSnapshot >= 0) {
            currentSnapshot = -1;
            videoLabel->initSnapshotCode(QString());
        }
    }
    const QSize size = player ? player->getMediaResolution() : QSize();
    // resolution starts at (−1,−1), so the first call always lays out. A zero height gives ratio
    // 0, which hides the surface. For example 1920×1080 gives 1.778.
    if (size != resolution) {
        resolution = size;
        aspectRatio = size.height() != 0 ? double(size.width()) / double(size.height()) : 0.0;
        updateWidget();
    } else if (errorCleared) {
        updateWidget();
    }
    updateButtons();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_showErrorMessage(QString const &text)
{
    errorMessage = text;
    errorShown = true;
    // updateWidget hides the video, updateButtons the snapshot controls, and update repaints the
    // bar with the message.
    updateWidget();
    updateButtons();
    update();
}

void BX_UI_ViewWidget_VideoToolOpenCVVideoWidget::on_setCurrentClip(BX_DB_EntityClip *pClip)
{
    // The same clip keeps its selection and drawing.
    if (pClip == currentClip)
        return;
    currentClip = pClip;
    // Re-arms the skip so the new clip's first position checks only record positions.
    skipChecks = -3;
    // the shown snapshot and the drawing belonged to the old clip:
    // "Entfernen" must never reach a snapshot of this one
    currentSnapshot = -1;
    warnedSnapshot = -1;
    videoLabel->initSnapshotCode(QString());
    // While hidden, the next resize or player signal does the refresh.
    if (isVisible()) {
        updateWidget();
        updateButtons();
    }
}
