#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAuswertungen.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel.h"
#include "BX_DataBase.h"
#include "BX_UI_GamesStyle.h"
#include "BX_Util_Global.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

// the figures keep the legible floor, as the names beside them do
QString colouredLabel(const char *colour, int px)
{
    return QStringLiteral("QLabel { color: %1; border: none; font-family: Helvetica; font-style: normal; "
                          "font-size: %2px; font-weight: bold; }")
        .arg(QLatin1String(colour))
        .arg(BX_Util_Sizing::legiblePx(px));
}
QString greenLabel(int px) { return colouredLabel("#00b366", px); }
QString orangeLabel(int px) { return colouredLabel("#ff7000", px); }

// Below every player row lies a sunken line across its column. The panel
// draws the lines into the gaps between the rows' labels: a line widget per
// figure doubled the widgets a squad's first showing makes, polishes and
// lays out. The gaps keep the rows where the line widgets put them: 2 px
// above and below a line of 3 px (a horizontal QFrame line's height), and
// the last row's line below it.
constexpr int rowSpacing = 2;
constexpr int lineHeight = 3;
constexpr int rowGap = rowSpacing + lineHeight + rowSpacing;
constexpr int lastLine = rowSpacing + lineHeight;

}

BX_UI_ViewWidget_SpielBodyAuswertungen::BX_UI_ViewWidget_SpielBodyAuswertungen(BX_DataBase *dataBase,
                                                                               QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAuswertungen>())
    , dataBase(dataBase)
{
    ui->setupUi(this);
    nameFigures();
    for (QVBoxLayout *layout : columnLayouts()) {
        layout->setSpacing(rowGap);
        layout->parentWidget()->installEventFilter(this);
    }
    for (QLabel *label : findChildren<QLabel *>())
        if (label->minimumWidth() > 0)
            formMinimumWidths.insert(label, label->minimumWidth());
    // The sheets come before anyone shows the panel: the scroll area it is
    // made for shows (and so polishes) it at once, and a sheet given to a
    // polished label polishes it again, for every label of the form.
    updateStylesheets();
}

BX_UI_ViewWidget_SpielBodyAuswertungen::~BX_UI_ViewWidget_SpielBodyAuswertungen() = default;

QList<QVBoxLayout *> BX_UI_ViewWidget_SpielBodyAuswertungen::columnLayouts() const
{
    return {ui->verticalLayoutName, ui->verticalLayoutAE,  ui->verticalLayoutWE, ui->verticalLayoutFQ,
            ui->verticalLayoutAE2,  ui->verticalLayoutWE2, ui->verticalLayoutFQ2};
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::paintRowLines(QWidget *columnWidget, int column) const
{
    // drawn as the style draws a sunken horizontal QFrame of line width 1
    QStyleOptionFrame option;
    option.initFrom(columnWidget);
    option.frameShape = QFrame::HLine;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QPainter painter(columnWidget);
    for (const QLabel *label : rowLabels[column]) {
        if (label->isHidden())
            continue;
        option.rect = QRect(0, label->geometry().bottom() + 1 + rowSpacing, columnWidget->width(), lineHeight);
        columnWidget->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, columnWidget);
    }
}

bool BX_UI_ViewWidget_SpielBodyAuswertungen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        const QList<QVBoxLayout *> layouts = columnLayouts();
        for (int column = 0; column < int(layouts.size()); ++column)
            if (watched == layouts.at(column)->parentWidget())
                paintRowLines(layouts.at(column)->parentWidget(), column);
    }
    return QWidget::eventFilter(watched, event);
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::updateStats(BX_DB_EntitySpiel *game)
{
    if (!game)
        return;
    const int own = BX_DB_EntitySpiel::ownSide(game, BX_DB_Current::selectionOfCurrentView(
                                                         dataBase, &BX_DB_Current::parentEntity));
    const BX_DB_EntitySpielSpieler *ownTeam = game->get_Master(own);
    const BX_DB_EntitySpielSpieler *otherTeam = game->get_Master(1 - own);
    if (ownTeam && otherTeam) {
        struct Figure
        {
            QLabel *ownLabel;
            QLabel *otherLabel;
            int totals; // dataTotals number, or -1
            int rate;   // dataRates kind when totals is -1
        };
        const QList<Figure> figures = {
            {ui->labelAng, ui->labelAng_2, 15, 0}, {ui->labelTW, ui->labelTW_2, 16, 0},
            {ui->labelFT, ui->labelFT_2, 2, 0},    {ui->labelFW, ui->labelFW_2, 4, 0},
            {ui->label7m, ui->label7m_2, 5, 0},    {ui->label7mI, ui->label7mI_2, 6, 0},
            {ui->labelTF, ui->labelTF_2, 8, 0},    {ui->labelAF, ui->labelAF_2, 7, 0},
            {ui->labelFQ, ui->labelFQ_2, -1, 2},   {ui->labelWE, ui->labelWE_2, -1, 1},
            {ui->labelAE, ui->labelAE_2, -1, 0}};
        for (const Figure &f : figures) {
            f.ownLabel->setText(f.totals >= 0 ? ownTeam->dataTotals(f.totals) : ownTeam->dataRates(f.rate, true));
            f.otherLabel->setText(f.totals >= 0 ? otherTeam->dataTotals(f.totals)
                                                : otherTeam->dataRates(f.rate, true));
        }
    }

    // the texts of the player rows, in the shared proxy's order
    QList<QStringList> rows;
    sortModel = dataBase->getSortViewModel(eViewSpieleAuswertung);
    if (sortModel) {
        sortModel->setSourceModel(nullptr);
        sortModel->setSourceModel(dataBase->getViewModel(eViewSpieleAuswertung));
        // The table below sorts the same proxy by the stored column only
        // after this panel is filled; without the same sort here the rows
        // of a page's first showing came in the file's order.
        BX_UI_GamesStyle::sortModelByStored(sortModel, dataBase, eViewSpieleAuswertung);
        const int n = game->nSpieler(own);
        for (int r = 1; r <= n && r < sortModel->rowCount(); ++r) {
            const int s = sortModel->mapToSource(sortModel->index(r, 0)).row();
            const BX_DB_EntitySpielSpieler *player = game->get_SpielSpieler(s - 1, own);
            if (!player)
                continue;
            const BX_DB_Entity *person = player->getSpieler();
            rows.append({person ? QString(person->name()) : QStringLiteral("?"), player->dataRates(0, false),
                         player->dataRates(1, false), player->dataRates(2, false), player->dataRates(3, false),
                         player->dataRates(4, false), player->dataRates(5, false)});
        }
    }

    // Each row is a label in every column (its line below is drawn by the
    // panel). The rows shown before take the new texts; only missing rows
    // are made and surplus ones go: a new label for every figure on every
    // showing of the page cost more than the figures themselves.
    const QList<QVBoxLayout *> layouts = columnLayouts();
    for (int column = 0; column < 7; ++column) {
        QList<QLabel *> &labels = rowLabels[column];
        QVBoxLayout *layout = layouts.at(column);
        while (labels.size() > rows.size()) {
            QLabel *label = labels.takeLast();
            layout->removeWidget(label);
            delete label;
        }
        for (int r = 0; r < labels.size(); ++r)
            labels.at(r)->setText(rows.at(r).at(column));
        // A new label is made in its column, whose sheet styles it (the
        // text's colour is the column's): a sheet of its own made every
        // label a style object of its own and a sheet to read, the same
        // for all labels of a column.
        for (int r = int(labels.size()); r < rows.size(); ++r) {
            auto *label = new QLabel(rows.at(r).at(column), layout->parentWidget());
            label->setAlignment(Qt::AlignHCenter);
            labels.append(label);
            layout->addWidget(label);
        }
        // room for the last row's line; an empty column takes none
        const QMargins margins(0, 0, 0, labels.isEmpty() ? 0 : lastLine);
        if (layout->contentsMargins() != margins)
            layout->setContentsMargins(margins);
        layout->parentWidget()->update();
    }
    updateStylesheets();
}

QString BX_UI_ViewWidget_SpielBodyAuswertungen::figureSheet(int column, int px)
{
    // green where high is good for the coach's side, orange where it is bad
    if (column >= 3 && column <= 5)
        return orangeLabel(px);
    return column >= 1 ? greenLabel(px) : BX_Util_StyleSheet::label(px);
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::updateStylesheets()
{
    const int px = BX_UI_GamesStyle::px(dataBase);
    // a sheet is given only where it differs: giving one re-polishes the label
    const QString button = BX_Util_StyleSheet::pushButton(px);
    for (QPushButton *b : findChildren<QPushButton *>())
        BX_Util_StyleSheet::apply(b, button);
    // The player rows' labels take their column's sheet (a QLabel rule,
    // the nearest sheet above them, as their own was), every other label
    // its own plain one.
    const QList<QVBoxLayout *> layouts = columnLayouts();
    QSet<const QLabel *> figures;
    for (int column = 0; column < 7; ++column) {
        BX_Util_StyleSheet::apply(layouts.at(column)->parentWidget(), figureSheet(column, px));
        for (const QLabel *label : std::as_const(rowLabels[column]))
            figures.insert(label);
    }
    const QString plain = figureSheet(0, px);
    for (QLabel *label : findChildren<QLabel *>())
        BX_Util_StyleSheet::apply(label, figures.contains(label) ? QString() : plain);
    keepHeadingsWide();
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::keepHeadingsWide()
{
    // A minimum width from the form replaces the label's own one, so at a
    // large sizing step the layout squeezed "AE" or "Gegner" into the next
    // column when the panel was at its narrowest: the form's width is the
    // least, the text's the floor.
    // A label's size hint takes its minimum width in: the width a text of
    // the language before set stays unless the form's is put back before the
    // new text is measured (a page made in German, then switched, kept the
    // German heading's width where its text is shorter in the new language).
    for (auto it = formMinimumWidths.cbegin(); it != formMinimumWidths.cend(); ++it) {
        it.key()->setMinimumWidth(it.value());
        it.key()->setMinimumWidth(std::max(it.value(), it.key()->minimumSizeHint().width()));
    }
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::updateButtonStyles() {}

void BX_UI_ViewWidget_SpielBodyAuswertungen::updateLanguage()
{
    ui->retranslateUi(this);
    nameFigures();
    keepHeadingsWide();
}

// The 7m rows carry the printed sheet's words ("7m-Tore", "7m-Fehlwürfe"):
// the form's caption of both is the code "7m", which the sheet explains in a
// legend the panel has not.
void BX_UI_ViewWidget_SpielBodyAuswertungen::nameFigures()
{
    ui->label7mTore->setText(QString(BX_Util_Global::tr7mTore()));
    ui->label7mFehler->setText(QString(BX_Util_Global::tr7mFehlwuerfe()));
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::updateAngriffTypeButtons()
{
    const std::map<eAngriffType, bool> &flags = dataBase->getCurrent()->angriffTypes;
    const auto isOn = [&flags](eAngriffType kind) {
        const auto it = flags.find(kind);
        return it != flags.end() && it->second;
    };
    ui->pushButtonAngriffPosition->setChecked(isOn(eAngriffPosition));
    ui->pushButtonAngriff1Welle->setChecked(isOn(eAngriff1Welle));
    ui->pushButtonAngriff2Welle->setChecked(isOn(eAngriff2Welle));
    ui->pushButtonAngriff3Welle->setChecked(isOn(eAngriff3Welle));
    ui->pushButtonAngriffSchnelleMitte->setChecked(isOn(eAngriffSchnelleMitte));
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::toggle(eAngriffType kind)
{
    dataBase->getCurrent()->toggleAngriffType(kind);
    updateAngriffTypeButtons();
    emit evaluateFlagChanged();
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonAngriffPosition_clicked() { toggle(eAngriffPosition); }
void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonAngriff1Welle_clicked() { toggle(eAngriff1Welle); }
void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonAngriff2Welle_clicked() { toggle(eAngriff2Welle); }
void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonAngriff3Welle_clicked() { toggle(eAngriff3Welle); }
void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonAngriffSchnelleMitte_clicked()
{
    toggle(eAngriffSchnelleMitte);
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::on_pushButtonSpielfeldAnzeigen_clicked()
{
    dataBase->getCurrent()->showCurrentSpielSpielfeld = ui->pushButtonSpielfeldAnzeigen->isChecked();
}

void BX_UI_ViewWidget_SpielBodyAuswertungen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAngriffTypeButtons();
    ui->pushButtonSpielfeldAnzeigen->setChecked(dataBase->getCurrent()->showCurrentSpielSpielfeld);
}
