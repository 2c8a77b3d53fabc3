/*
 * Drives the button panel of one half. It emits an action value for each clicked button and, given
 * the cells selected in the half's grid, enables the buttons that suit the selected rows and
 * checks those whose value every read cell shares. The constructor fetches the half's view model
 * and its sorting proxy from the database, builds the form, sets icons and tips, and disables all
 * buttons until a selection comes in. updateButtons maps each selected cell to the view model,
 * reads the stored action for that row and column, and folds its result, defence and status values
 * into three Agreement tallies.
 */
#include "BX_UI_ViewWidget_SpielBodyHalbzeiten.h"
#include "ui_BX_UI_ViewWidget_SpielBodyHalbzeiten.h"

#include "BX_DB_Action.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QIcon>

namespace {

// One value seen by all selected cells, none yet, or differing values.
struct Agreement
{
    // eNone until the first value, eOne while every value so far was equal, and eMixed from the
    // first differing value on; eMixed never goes back.
    enum { eNone, eOne, eMixed } state = eNone;
    int value = 0;

    // Example: see(3), see(3) leaves eOne with 3; a later see(5) turns it eMixed, and a further
    // see(3) keeps it eMixed.
    void see(int v)
    {
        if (state == eNone) {
            state = eOne;
            value = v;
        } else if (state == eOne && value != v) {
            state = eMixed;
        }
    }
    // True only when at least one value was seen and all were v, so an empty or mixed tally checks
    // no button.
    bool is(int v) const { return state == eOne && value == v; }
};

}

// half is folded to 0 or 1, so any nonzero value means the second half.
BX_UI_ViewWidget_SpielBodyHalbzeiten::BX_UI_ViewWidget_SpielBodyHalbzeiten(BX_DataBase *dataBase, int half,
                                                                         QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyHalbzeiten>())
    , half(half ? 1 : 0)
    , dataBase(dataBase)
{
    // fetchModels only reads the database, so it does not depend on the form being built.
    fetchModels();
    // setupUi builds the buttons and connects the on_<name>_clicked slots to them by name;
    // initButtons and enableButtons reach the buttons through ui, so they must come after it.
    ui->setupUi(this);
    initButtons();
    // Every button starts disabled until updateButtons sees a selection.
    enableButtons(false);
}

BX_UI_ViewWidget_SpielBodyHalbzeiten::~BX_UI_ViewWidget_SpielBodyHalbzeiten() = default;

void BX_UI_ViewWidget_SpielBodyHalbzeiten::fetchModels()
{
    // Half 0 reads the first half's view and 1 the second's. With no database, or a view model of
    // another type (qobject_cast yields null), viewModel stays null and updateButtons does
    // nothing.
    const eViewMode mode = half == 0 ? eViewSpieleHalbzeit1 : eViewSpieleHalbzeit2;
    viewModel = dataBase ? qobject_cast<BX_DB_ViewModelSpieleHalbzeit *>(dataBase->getViewModel(mode)) : nullptr;
    sortModel = dataBase ? dataBase->getSortViewModel(mode) : nullptr;
}

// The four status buttons without their values, used for enabling; updateButtons pairs them with
// their values itself.
QList<QPushButton *> BX_UI_ViewWidget_SpielBodyHalbzeiten::statusButtons() const
{
    return {ui->pushButtonAktiv, ui->pushButtonAngriff, ui->pushButtonAbwehr, ui->pushButtonPassiv};
}

QList<QPair<QPushButton *, eActionType>> BX_UI_ViewWidget_SpielBodyHalbzeiten::resultButtons() const
{
    return {{ui->pushButtonTor, eActionTor},
            {ui->pushButtonI, eActionFehlwurf},
            {ui->pushButton7m, eAction7m},
            {ui->pushButton7mI, eAction7mFehlwurf},
            {ui->pushButtonAssist, eActionAssist},
            {ui->pushButtonAP, eActionPassfehler},
            {ui->pushButtonAF, eActionFangfehler},
            {ui->pushButtonTO, eActionOffensivfoul},
            {ui->pushButtonTS, eActionSchritte},
            {ui->pushButtonTD, eActionDoppel},
            {ui->pushButtonTK, eActionKreis},
            {ui->pushButtonTP, eActionPassivesSpiel}};
}

QList<QPair<QPushButton *, eActionType>> BX_UI_ViewWidget_SpielBodyHalbzeiten::defenceButtons() const
{
    return {{ui->pushButtonBlock, eActionAbwBlock},
            {ui->pushButtonWurf, eActionAbwWurf},
            {ui->pushButtonBall, eActionAbwBallAbgefangen},
            {ui->pushButtonZuordnung, eActionAbwZuordnung},
            {ui->pushButtonZweikampf1, eActionAbwZweikampfGewonnen},
            {ui->pushButtonZweikampf2, eActionAbwZweikampfVerloren},
            {ui->pushButtonKreis1, eActionAbwKreisVerteidigt},
            {ui->pushButtonKreis2, eActionAbwKreisVerloren}};
}

// 4 status, 12 result, the clear button, 8 defence and the defence clear make 26 pairs; the two
// clear buttons carry eActionNone and eActionAbwClear.
QList<QPair<QPushButton *, eActionType>> BX_UI_ViewWidget_SpielBodyHalbzeiten::buttons() const
{
    QList<QPair<QPushButton *, eActionType>> all = {{ui->pushButtonAktiv, eActionStatusAktiv},
                                                    {ui->pushButtonAngriff, eActionStatusAngriff},
                                                    {ui->pushButtonAbwehr, eActionStatusAbwehr},
                                                    {ui->pushButtonPassiv, eActionStatusPassiv}};
    all += resultButtons();
    all.append({ui->pushButtonClear, eActionNone});
    all += defenceButtons();
    all.append({ui->pushButtonClearAbwehr, eActionAbwClear});
    return all;
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::initButtons()
{
    struct Tip
    {
        QPushButton *button;
        const char *icon;
        QString tip;
    };
    // tr() is evaluated on each call, so when updateLanguage runs this again the tips come out in
    // the new language.
    const QList<Tip> tipped = {
        {ui->pushButtonAktiv, ":/images/PixmapAktiv.png", tr("Aktiv")},
        {ui->pushButtonAngriff, ":/images/PixmapAngriff.png", tr("Angriff")},
        {ui->pushButtonAbwehr, ":/images/PixmapAbwehr.png", tr("Abwehr")},
        {ui->pushButtonPassiv, ":/images/PixmapPassiv.png", tr("Passiv")},
        {ui->pushButtonClear, ":/images/PixmapClear.png", tr("Zuruecksetzen")},
        {ui->pushButtonTor, ":/images/PixmapTor.png", tr("Tor")},
        {ui->pushButtonI, ":/images/PixmapI.png", tr("Fehlwurf")},
        {ui->pushButton7m, ":/images/Pixmap7m.png", tr("7m")},
        {ui->pushButton7mI, ":/images/Pixmap7mI.png", tr("7m Fehlwurf")},
        {ui->pushButtonAssist, ":/images/PixmapAssist.png", tr("Assist")},
        {ui->pushButtonAP, ":/images/PixmapAP.png", tr("Passfehler")},
        {ui->pushButtonAF, ":/images/PixmapAF.png", tr("Fangfehler")},
        {ui->pushButtonTO, ":/images/PixmapTO.png", tr("Offensiv Foul")},
        {ui->pushButtonTS, ":/images/PixmapTS.png", tr("Schritte")},
        {ui->pushButtonTD, ":/images/PixmapTD.png", tr("Doppel")},
        {ui->pushButtonTK, ":/images/PixmapTK.png", tr("Kreis")},
        {ui->pushButtonTP, ":/images/PixmapTP.png", tr("Passiv")},
    };
    for (const Tip &t : tipped) {
        t.button->setIcon(QIcon(QString::fromLatin1(t.icon)));
        t.button->setToolTip(t.tip);
        t.button->setStatusTip(t.tip);
    }
    // The defence buttons and their clear button get icons but no tool or status tips.
    const QList<QPair<QPushButton *, const char *>> untipped = {
        {ui->pushButtonBlock, ":/images/_Wurf_Ja.png"},
        {ui->pushButtonWurf, ":/images/_Wurf_Nein.png"},
        {ui->pushButtonBall, ":/images/_Abgefangen.png"},
        {ui->pushButtonZuordnung, ":/images/_Zuordnungsfehler.png"},
        {ui->pushButtonZweikampf1, ":/images/_Zweikampf_Ja.png"},
        {ui->pushButtonZweikampf2, ":/images/_Zweikampf_Nein.png"},
        {ui->pushButtonKreis1, ":/images/_GegenKreis_Ja.png"},
        {ui->pushButtonKreis2, ":/images/_GegenKreis_Nein.png"},
        {ui->pushButtonClearAbwehr, ":/images/PixmapClear.png"},
    };
    for (const auto &u : untipped)
        u.first->setIcon(QIcon(QString::fromLatin1(u.second)));
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::actionClick(eActionType type)
{
    emit actionClicked(type);
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::statusClicked(eActionType type)
{
    // Only the four status buttons are touched; a value that is no status clears all four.
    ui->pushButtonAktiv->setChecked(type == eActionStatusAktiv);
    ui->pushButtonPassiv->setChecked(type == eActionStatusPassiv);
    ui->pushButtonAngriff->setChecked(type == eActionStatusAngriff);
    ui->pushButtonAbwehr->setChecked(type == eActionStatusAbwehr);
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::enableButtons(bool enable)
{
    for (const auto &b : buttons())
        b.first->setEnabled(enable);
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::enableButtons(bool players, bool opponent, bool scorerRow, bool assistRow)
{
    // Example: a player row and the opponent's row selected enables everything except status,
    // defence and the defence clear; adding the scorer-number row disables all 26. No player or
    // opponent row also disables all, so an empty selection leaves the panel dead.
    if (scorerRow || assistRow || (!players && !opponent)) {
        enableButtons(false);
        return;
    }
    enableButtons(true);
    // the opponent's row records results only: it has no field status and
    // its defence is not recorded there
    for (QPushButton *button : statusButtons())
        button->setEnabled(!opponent);
    for (const auto &b : defenceButtons())
        b.first->setEnabled(!opponent);
    ui->pushButtonClearAbwehr->setEnabled(!opponent);
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::updateButtons(QList<QModelIndex> &cells)
{
    const BX_DB_ViewModelGameSelection selection = BX_DB_ViewModelGameSelection::read(dataBase);
    // Without a current game or view model, the buttons keep their enabled and checked states as
    // they are.
    if (!selection.spiel || !viewModel)
        return;
    BX_DB_EntitySpiel *game = selection.spiel;
    const int rows = viewModel->rowCount();
    bool players = false, opponent = false, scorerRow = false, assistRow = false;
    Agreement result, defence, status;
    // std::as_const keeps the range loop from detaching the caller's list, which is only read.
    for (const QModelIndex &cell : std::as_const(cells)) {
        QModelIndex source = cell;
        // Cells of the sorting proxy are turned into view model indexes; cells of any other model
        // are skipped.
        if (sortModel && cell.model() == sortModel)
            source = sortModel->mapToSource(sortModel->index(cell.row(), cell.column()));
        else if (cell.model() != viewModel)
            continue;
        const int r = source.row();
        const int c = source.column();
        // Column c holds the action at index c - 2 of this half, so the first two columns carry
        // none and are skipped.
        if (c < 2 || r < 0)
            continue;
        // The last three rows are the opponent's row, the scorer-number row and the assist-number
        // row. Example: with 15 rows, 0 to 11 are players, 12 the opponent, 13 the scorer row and
        // 14 the assist row.
        if (r < rows - 3)
            players = true;
        else if (r == rows - 3)
            opponent = true;
        else if (r == rows - 2)
            scorerRow = true;
        else if (r == rows - 1)
            assistRow = true;
        const BX_DB_Action *action = nullptr;
        // Rows past the own side's player count read the action of the opponent side's master at
        // the same column.
        if (r < game->nSpieler(selection.ownSide)) {
            const BX_DB_EntitySpielSpieler *player = game->get_SpielSpieler(r, selection.ownSide);
            action = player ? player->getAction(half, c - 2) : nullptr;
        } else {
            const BX_DB_EntitySpielSpieler *master = game->get_Master(selection.opponentSide());
            action = master ? master->getAction(half, c - 2) : nullptr;
        }
        // A cell without a stored action leaves all three tallies as they are, though its row
        // still counts for enabling.
        if (!action)
            continue;
        result.see(action->action);
        defence.see(action->abwehr);
        status.see(action->status);
        // Uses the row in the cell's own model; a cell in its last two rows forces the status
        // tally to mixed, so no status button ends checked.
        if (cell.row() >= cell.model()->rowCount() - 2)
            status.state = Agreement::eMixed;
    }
    // Enabling comes first; the checks below follow the tallies whether or not a button ends
    // enabled.
    enableButtons(players, opponent, scorerRow, assistRow);
    for (const auto &b : resultButtons())
        b.first->setChecked(result.is(b.second));
    for (const auto &b : defenceButtons())
        b.first->setChecked(defence.is(b.second));
    const QList<QPair<QPushButton *, eActionType>> states = {{ui->pushButtonAktiv, eActionStatusAktiv},
                                                             {ui->pushButtonAngriff, eActionStatusAngriff},
                                                             {ui->pushButtonAbwehr, eActionStatusAbwehr},
                                                             {ui->pushButtonPassiv, eActionStatusPassiv}};
    // With the opponent's row in the selection no status button is checked, matching their
    // disabling.
    for (const auto &b : states)
        b.first->setChecked(!opponent && status.is(b.second));
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::updateButtonStyles()
{
    // Expects a database with sizing. Example: smallDimensionLength 1000 at size factor 1 gives 20
    // px icons and 15 px text.
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const double zoom = BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex());
    const int px = int(zoom * sizing->smallDimensionLength() * 0.02);
    // the text's line in the face in use decides the height as much as the icon
    const int height = BX_Util_StyleSheet::pushButtonHeight(textPx(), px);
    for (const auto &b : buttons()) {
        b.first->setIconSize(QSize(px, px));
        b.first->setMinimumHeight(height);
        // Equal minimum and maximum fix the height, so all 26 buttons keep one height at any zoom.
        b.first->setMaximumHeight(height);
    }
}

int BX_UI_ViewWidget_SpielBodyHalbzeiten::textPx() const
{
    BX_Util_Sizing *sizing = dataBase->getSizing();
    // Three quarters of the icon size that updateButtonStyles uses at the same zoom: 0.015 against
    // 0.02.
    return int(BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()) * sizing->smallDimensionLength() * 0.015);
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::updateStylesheets()
{
    const int px = textPx();
    // Set on the panel, the sheet reaches its labels and buttons as children.
    setStyleSheet(BX_Util_StyleSheet::label(px) + BX_Util_StyleSheet::pushButton(px));
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::updateLanguage()
{
    ui->retranslateUi(this);
    // retranslateUi resets the form's texts; initButtons runs again so the tips set in code follow
    // the new language too.
    initButtons();
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::deactivatePointers() {}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::reactivatePointers()
{
    // Takes the half's models afresh from the database; deactivatePointers has nothing to drop.
    fetchModels();
}

void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAktiv_clicked()
{
    // The signal goes out first. statusClicked then checks the clicked status and clears the other
    // three, whatever the signal's receivers did to the checks meanwhile.
    actionClick(eActionStatusAktiv);
    statusClicked(eActionStatusAktiv);
}
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonPassiv_clicked()
{
    actionClick(eActionStatusPassiv);
    statusClicked(eActionStatusPassiv);
}
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAngriff_clicked()
{
    actionClick(eActionStatusAngriff);
    statusClicked(eActionStatusAngriff);
}
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAbwehr_clicked()
{
    actionClick(eActionStatusAbwehr);
    statusClicked(eActionStatusAbwehr);
}
// Each slot from here on only emits its button's value.
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonClear_clicked() { actionClick(eActionNone); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTor_clicked() { actionClick(eActionTor); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonI_clicked() { actionClick(eActionFehlwurf); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButton7m_clicked() { actionClick(eAction7m); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButton7mI_clicked() { actionClick(eAction7mFehlwurf); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAssist_clicked() { actionClick(eActionAssist); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAP_clicked() { actionClick(eActionPassfehler); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonAF_clicked() { actionClick(eActionFangfehler); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTO_clicked() { actionClick(eActionOffensivfoul); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTS_clicked() { actionClick(eActionSchritte); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTD_clicked() { actionClick(eActionDoppel); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTP_clicked() { actionClick(eActionPassivesSpiel); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonTK_clicked() { actionClick(eActionKreis); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonBlock_clicked() { actionClick(eActionAbwBlock); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonBall_clicked() { actionClick(eActionAbwBallAbgefangen); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonWurf_clicked() { actionClick(eActionAbwWurf); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonZuordnung_clicked() { actionClick(eActionAbwZuordnung); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonZweikampf1_clicked()
{
    actionClick(eActionAbwZweikampfGewonnen);
}
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonZweikampf2_clicked()
{
    actionClick(eActionAbwZweikampfVerloren);
}
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonKreis1_clicked() { actionClick(eActionAbwKreisVerteidigt); }
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonKreis2_clicked() { actionClick(eActionAbwKreisVerloren); }
// Emits eActionAbwClear, the value the defence clear button carries in buttons().
void BX_UI_ViewWidget_SpielBodyHalbzeiten::on_pushButtonClearAbwehr_clicked() { actionClick(eActionAbwClear); }
