// The clip panel's sizes and style sheets, its background, and the switch
// between the narrow button column and the stretched panel of the video
// tool with its resize strip on the left.
#include "BX_UI_WidgetClips.h"
#include "ui_BX_UI_WidgetClips.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QPainter>
#include <QStyledItemDelegate>

// Button sizes scale with the small screen dimension, and int() truncates. With s = 1080, the
// square buttons get a = 32 (from 32.4) and the add-collection button gets b = 21 (from 21.6).
void BX_UI_WidgetClips::updateButtonStyles()
{
    const int s = dataBase->getSizing()->smallDimensionLength();
    const int a = int(0.03 * s);
    const int b = int(0.02 * s);
    for (QToolButton *button : {ui->toolButtonStretch, ui->toolButtonIncreaseFontSize, ui->toolButtonDecreaseFontSize,
                                ui->toolButtonArrowUp, ui->toolButtonArrowDown, ui->toolButtonPlus, ui->toolButtonMinus,
                                ui->toolButtonMoveUp, ui->toolButtonMoveDown}) {
        button->setFixedSize(a, a);
        button->setIconSize(QSize(a, a));
    }
    ui->toolButtonAddSammlungen->setFixedSize(b, b);
    ui->toolButtonAddSammlungen->setIconSize(QSize(b, b));
}

void BX_UI_WidgetClips::updateStylesheets()
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const int s = sizing->smallDimensionLength();
    // Font sizes scale with the size factor of the clip panel's size index. With f = 1 and s =
    // 1080, p15 = 16 and p10 = 10. The explorer and collection buttons get the larger size.
    const double f = BX_Util_Sizing::sizeFactor(sizing->getClipsSizeIndex());
    const int p15 = int(f * s * 0.015);
    const int p10 = int(f * s * 0.01);
    using S = BX_Util_StyleSheet;
    setStyleSheet(S::label(p10) + S::groupBox(p10) + S::radioButton(p10) + S::checkBox(p10) + S::timeEdit(p10)
                  + S::dateEdit(p10) + S::spinBox(p10) + S::doubleSpinBox(p10) + S::lineEdit(p10) + S::textEdit(p10)
                  + S::textBrowser(p10) + S::comboBox(p10));
    // the plain list of the collection box: a long name whole, wider than the box
    BX_Util_Sizing::openDropDownsWhole(this);
    ui->pushButtonExplorerClips->setStyleSheet(S::pushButton(p15));
    ui->pushButtonSammlungClips->setStyleSheet(S::pushButton(p15));
    ui->pushButtonExportSammlung->setStyleSheet(S::pushButton(p10));
    ui->pushButtonShowTime->setStyleSheet(S::pushButton(p10));
    ui->pushButtonVideoDurchsuchen->setStyleSheet(S::pushButton(p10));
    // a plain delegate lets the style sheet reach the list of the box
    if (!qobject_cast<QStyledItemDelegate *>(ui->comboBoxSammlungen->itemDelegate()))
        ui->comboBoxSammlungen->setItemDelegate(new QStyledItemDelegate(ui->comboBoxSammlungen));
    for (QToolButton *button : {ui->toolButtonStretch, ui->toolButtonPlus, ui->toolButtonMinus, ui->toolButtonIncreaseFontSize,
                                ui->toolButtonDecreaseFontSize, ui->toolButtonArrowUp, ui->toolButtonArrowDown, ui->toolButtonMoveUp,
                                ui->toolButtonMoveDown, ui->toolButtonAddSammlungen})
        button->setStyleSheet(S::transparentButtons());
    // the headers themselves in the font their titles are drawn in, so
    // what measures a title (size hints, the layout check) measures that font
    const QString headerFont = QStringLiteral("QHeaderView { font-family: Helvetica; font-size: %1px; }")
                                   .arg(BX_Util_Sizing::legiblePx(p10));
    tableViewLeft->setStyleSheet(S::tableView(p10) + headerFont);
    tableViewRight->setStyleSheet(S::tableView(p10) + headerFont);
}

// The sizes and style sheets are set before the tables are rebuilt, so the rebuilt tables are
// measured in their new fonts.
void BX_UI_WidgetClips::on_updateStyle()
{
    updateButtonStyles();
    updateStylesheets();
    updateIncreaseButtons();
    initTableViewLeft();
    initTableViewRight();
}

// Each time the widget is shown, the whole style pass runs again.
void BX_UI_WidgetClips::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    on_updateStyle();
}

// Fills the whole widget with the dark background before the base paint. The painter is ended
// before QWidget::paintEvent runs.
void BX_UI_WidgetClips::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setBrush(QColor(QStringLiteral("#222220")));
    painter.drawRect(0, 0, width(), height());
    painter.end();
    QWidget::paintEvent(event);
}

void BX_UI_WidgetClips::on_toolButtonStretch_clicked()
{
    // Only flips the flag. The panel follows in updateStretch and updateLeftMargin, which
    // on_animationFinished calls.
    dataBase->getSizing()->flipClipsStretched();
}

void BX_UI_WidgetClips::on_animationFinished()
{
    updateStretch();
    updateLeftMargin();
}

void BX_UI_WidgetClips::updateStretch()
{
    // When stretched, the collection controls are hidden in clip filter mode. When collapsed,
    // every panel part except the buttons is hidden and the grid spacing drops to 0.
    if (dataBase->getSizing()->isClipsStretched()) {
        ui->toolButtonStretch->setIcon(iconRightArrows());
        ui->widgetHeader->show();
        ui->widgetOptions->show();
        ui->widgetTableView->show();
        for (QWidget *w : {static_cast<QWidget *>(ui->comboBoxSammlungen), static_cast<QWidget *>(ui->toolButtonAddSammlungen),
                           static_cast<QWidget *>(ui->labelSammlungInfo), static_cast<QWidget *>(ui->widgetTableView2),
                           static_cast<QWidget *>(ui->labelSammlung), static_cast<QWidget *>(ui->toolButtonMoveUp),
                           static_cast<QWidget *>(ui->toolButtonMoveDown)})
            w->setVisible(!clipFilterMode);
        ui->gridLayout_2->setSpacing(6);
    } else {
        ui->toolButtonStretch->setIcon(iconLeftArrows());
        ui->widgetHeader->hide();
        ui->widgetOptions->hide();
        ui->widgetTableView->hide();
        ui->widgetTableView2->hide();
        ui->gridLayout_2->setSpacing(0);
    }
}

void BX_UI_WidgetClips::updateLeftMargin()
{
    const bool videoTool = dataBase->getCurrent()->currentViewMode == eViewVideoTool;
    if (dataBase->getSizing()->isClipsStretched()) {
        // In the video tool, the stretched panel's left margin has the same width as the resize
        // strip tested in isResizePos. With s = 1080 that is 32 px.
        const int m = videoTool ? int(0.03 * dataBase->getSizing()->smallDimensionLength()) : 9;
        ui->gridLayout_2->setContentsMargins(m, 9, 9, 9);
        ui->widgetButtons->show();
    } else {
        // When collapsed in the video tool, the button column is hidden as well.
        ui->widgetButtons->setVisible(!videoTool);
        ui->gridLayout_2->setContentsMargins(9, 9, 9, 9);
    }
}

// True only when the panel is stretched and the point lies in the left strip of the widget's
// height. With e = 32, x runs from 0 to 31.
bool BX_UI_WidgetClips::isResizePos(const QPoint &globalPos) const
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    if (!sizing->isClipsStretched())
        return false;
    const QPoint p = mapFromGlobal(globalPos);
    const int e = int(0.03 * sizing->smallDimensionLength());
    return p.x() >= 0 && p.x() < e && p.y() >= 0 && p.y() < height();
}
