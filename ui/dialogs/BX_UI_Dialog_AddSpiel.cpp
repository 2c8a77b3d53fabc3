/*
 * Runs the game form of a season: in add mode it inserts a game between two of the season's teams,
 * and in edit mode it changes a stored game's teams, kind, Anwurf choice, date and time.
 * setActiveMode fixes the season from the team or the given season. initForms fills the combo
 * boxes from the database with the stored ids, or with none, and every widget change runs
 * on_updateButtons. Adding and accepting write through the game table model inside runAtomic and
 * tell the explorer through spielChanged. An accept that moves the game announces its removal
 * first. The add-team button opens the team dialog and refills the form once the database reports
 * that dialog finished.
 */
#include "BX_UI_Dialog_AddSpiel.h"
#include "ui_BX_UI_Dialog_AddSpiel.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DataBase.h"

BX_UI_Dialog_AddSpiel::BX_UI_Dialog_AddSpiel(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddSpiel>())
{
    ui->setupUi(this);
    applyFrameTexts();
    setButtons(ui->pushButtonAddSpiel, ui->pushButtonAccept, ui->pushButtonReject);
    connectSignals();
}

BX_UI_Dialog_AddSpiel::~BX_UI_Dialog_AddSpiel() = default;

void BX_UI_Dialog_AddSpiel::updateLanguage()
{
    const QString header = ui->labelHeader->text();
    // The Anwurf items are added by initForms, not by the form, so their texts are translated
    // here. The index is saved first and restored afterwards, and a box not yet filled (a count
    // other than 2) is left alone.
    const int anwurf = ui->comboBoxAnwurf->currentIndex();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    if (ui->comboBoxAnwurf->count() == 2) {
        ui->comboBoxAnwurf->setItemText(0, tr("Heim-Mannschaft"));
        ui->comboBoxAnwurf->setItemText(1, tr("Gast-Mannschaft"));
        ui->comboBoxAnwurf->setCurrentIndex(anwurf);
    }
    applyFrameTexts();
}

void BX_UI_Dialog_AddSpiel::connectSignals()
{
    // All four boxes feed the same slot, so any choice rechecks the marks and the buttons.
    for (QComboBox *box : {ui->comboBoxHeim, ui->comboBoxGast, ui->comboBoxArt, ui->comboBoxAnwurf})
        keep(connect(box, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddSpiel::on_updateButtons));
    keep(connect(ui->dateEdit, &QDateEdit::dateChanged, this, &BX_UI_Dialog_AddSpiel::on_updateButtons));
    // The date edit's refused state takes part in isValidInput, so a change of that state must
    // recheck the buttons as well.
    keep(connect(ui->dateEdit, &BX_Util_Form_DateEdit::refusalChanged, this, &BX_UI_Dialog_AddSpiel::on_updateButtons));
    keep(connect(ui->timeEdit, &QTimeEdit::timeChanged, this, &BX_UI_Dialog_AddSpiel::on_updateButtons));
}

void BX_UI_Dialog_AddSpiel::showDialog(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison,
                                       const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddSpiel::setActiveMode, point, team, spiel, saison);
}

void BX_UI_Dialog_AddSpiel::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison)
{
    setEntities(team, spiel);
    // pSaison is set before initForms, which fills both team boxes with that season's teams.
    pSaison = seasonFor(team, saison);
    ui->labelHeader->setText(pSaison ? QString(pSaison->name()) : QString());
    initForms();
    on_updateButtons();
}

void BX_UI_Dialog_AddSpiel::initForms()
{
    // Signals are dropped while the boxes are cleared and refilled, so the slot never runs on
    // half-filled boxes; callers that need the marks run on_updateButtons afterwards.
    disconnectSignals();
    const bool edit = isEditMode();
    // In add mode each id is 0, the value for no choice that isValidInput refuses.
    const int heim = edit ? idOf(pEntity->getHeim()) : 0;
    const int gast = edit ? idOf(pEntity->getGast()) : 0;
    const int art = edit ? idOf(pEntity->getTerminArt()) : 0;
    const int anwurf = edit ? pEntity->anwurf() : 0;
    db->fillComboBoxTeamSorted(ui->comboBoxHeim, pSaison, tr("<Team auswaehlen>"), heim);
    db->fillComboBoxTeamSorted(ui->comboBoxGast, pSaison, tr("<Team auswaehlen>"), gast);
    db->fillComboBoxSpielArt(ui->comboBoxArt, tr("<Spiel Art>"), art);
    ui->comboBoxAnwurf->clear();
    ui->comboBoxAnwurf->addItem(tr("Heim-Mannschaft"));
    ui->comboBoxAnwurf->addItem(tr("Gast-Mannschaft"));
    // Any stored Anwurf other than 1 shows the home side; for example, a stored 2 shows index 0.
    ui->comboBoxAnwurf->setCurrentIndex(anwurf == 1 ? 1 : 0);
    if (edit) {
        ui->dateEdit->setDate(pEntity->datum().date);
        ui->timeEdit->setTime(pEntity->uhrzeit().time);
    } else {
        ui->dateEdit->setDate(QDate::currentDate());
        ui->timeEdit->setTime(QTime(18, 15));
    }
    connectSignals();
}

bool BX_UI_Dialog_AddSpiel::isValidInput()
{
    // Index 0 of the kind box is the placeholder item, so an index above 0 requires a real kind.
    return !ui->dateEdit->isRefused() && dataOf(ui->comboBoxHeim) != 0 && dataOf(ui->comboBoxGast) != 0
           && ui->comboBoxArt->currentIndex() > 0;
}

bool BX_UI_Dialog_AddSpiel::markChanges()
{
    // A game stored with no kind (id 0) leaves the kind label unmarked, whatever kind is chosen.
    const int storedArt = idOf(pEntity->getTerminArt());
    return markLabels({
        {ui->labelHeim, dataOf(ui->comboBoxHeim) != idOf(pEntity->getHeim())},
        {ui->labelGast, dataOf(ui->comboBoxGast) != idOf(pEntity->getGast())},
        {ui->labelArt, storedArt != 0 && dataOf(ui->comboBoxArt) != storedArt},
        {ui->labelAnwurf, ui->comboBoxAnwurf->currentIndex() != pEntity->anwurf()},
        {ui->labelDatum, ui->dateEdit->date() != pEntity->datum().date},
        {ui->labelUhrzeit, ui->timeEdit->time() != pEntity->uhrzeit().time},
    });
}

void BX_UI_Dialog_AddSpiel::on_updateButtons()
{
    const bool noHeim = dataOf(ui->comboBoxHeim) == 0;
    const bool noGast = dataOf(ui->comboBoxGast) == 0;
    const bool noArt = ui->comboBoxArt->currentIndex() <= 0;
    if (isEditMode()) {
        const bool changed = markChanges();
        // Empty choices are marked whatever markChanges gave, so a cleared box stays visible.
        if (noHeim)
            markLabel(ui->labelHeim, true);
        if (noGast)
            markLabel(ui->labelGast, true);
        if (noArt)
            markLabel(ui->labelArt, true);
        const bool enable = changed && isValidInput();
        ui->pushButtonAccept->setEnabled(enable);
        // Reject, like accept, needs a valid change.
        ui->pushButtonReject->setEnabled(enable);
        return;
    }
    // Add mode has nothing stored to compare with, so only the missing choices are marked.
    markLabel(ui->labelHeim, noHeim);
    markLabel(ui->labelGast, noGast);
    markLabel(ui->labelArt, noArt);
    ui->pushButtonAddSpiel->setEnabled(isValidInput());
}

BX_DB_Entity *BX_UI_Dialog_AddSpiel::explorerParent(BX_DB_Entity *spiel) const
{
    return sideOwner(pParent, spiel);
}

void BX_UI_Dialog_AddSpiel::on_pushButtonAddSpiel_clicked()
{
    if (isEditMode() || !isValidInput())
        return;
    auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
    if (!spiele)
        return;
    BX_DB_Entity *spiel = nullptr;
    const bool ok = runAtomic(
        [&] {
            spiel = spiele->insertSpiel(BX_Util_Date(ui->dateEdit->date()), dataOf(ui->comboBoxHeim),
                                        dataOf(ui->comboBoxGast), BX_Util_Time(ui->timeEdit->time()),
                                        idOf(pSaison), ui->comboBoxAnwurf->currentIndex(),
                                        dataOf(ui->comboBoxArt));
            return spiel && spiele->submitModel();
        },
        {spiele});
    if (!ok)
        return;
    // The new game is announced under explorerParent, because pParent may be null when the dialog
    // was opened for a season.
    emit spielChanged(explorerParent(spiel), spiel, eSignalAdded);
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Spiel erfolgreich hinzugefuegt."));
}

bool BX_UI_Dialog_AddSpiel::acceptChanges()
{
    auto *spiel = static_cast<BX_DB_EntitySpiel *>(pEntity);
    auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
    if (!spiel || !spiele)
        return false;
    // For example, changing only the time keeps moved false, so the accept sends the explorer no
    // signal at all.
    const bool moved = dataOf(ui->comboBoxHeim) != idOf(spiel->getHeim())
        || dataOf(ui->comboBoxGast) != idOf(spiel->getGast()) || ui->dateEdit->date() != spiel->datum().date;
    bool announced = false;
    const bool ok = runAtomic(
        [&] {
            // The removal is announced under pParent, where the item is shown, before the write;
            // announced records it so that a failure can rebuild the items.
            if (moved) {
                emit spielChanged(pParent, spiel, eSignalRemoved);
                announced = true;
            }
            // With no team, the model's filter is left as it was.
            if (pParent)
                spiele->setHeimGastFilter(pParent);
            return spiele->setSpiel(spiel, BX_Util_Date(ui->dateEdit->date()), dataOf(ui->comboBoxHeim),
                                    dataOf(ui->comboBoxGast), BX_Util_Time(ui->timeEdit->time()), idOf(pSaison),
                                    ui->comboBoxAnwurf->currentIndex(), dataOf(ui->comboBoxArt))
                && spiele->submitModel();
        },
        {spiele});
    if (!ok) {
        // the game shows its stored teams again: both of them rebuild their items
        if (announced) {
            BX_DB_Entity *heim = spiel->getHeim();
            BX_DB_Entity *gast = spiel->getGast();
            emit spielChanged(heim, spiel, eSignalUpdated);
            // A game between a team and itself gets only one signal.
            if (gast && gast != heim)
                emit spielChanged(gast, spiel, eSignalUpdated);
        }
        return false;
    }
    if (moved)
        emit spielChanged(explorerParent(spiel), spiel, eSignalAdded);
    return true;
}

bool BX_UI_Dialog_AddSpiel::hasChanges()
{
    // Closing asks about saving exactly when a label would be marked, the same test the buttons
    // use.
    return markChanges();
}

QString BX_UI_Dialog_AddSpiel::closingQuestion() const
{
    return tr("Die Daten fuer das Spiel wurden geaendert. Moechten Sie die Aenderungen speichern?");
}

void BX_UI_Dialog_AddSpiel::resetForm()
{
    initForms();
}

void BX_UI_Dialog_AddSpiel::on_pushButtonAddTeam_clicked()
{
    // UniqueConnection keeps repeated clicks from connecting the slot twice, so one finished team
    // dialog refills the form only once.
    connect(db, &BX_DataBase::dialogFinished, this, &BX_UI_Dialog_AddSpiel::on_addDialogFinished,
            Qt::UniqueConnection);
    emit db->showDialogTeam(nullptr, pSaison, nullptr, nullptr, nullptr);
}

void BX_UI_Dialog_AddSpiel::on_addDialogFinished()
{
    // The connection is dropped at the first dialogFinished, so dialogs opened elsewhere later do
    // not refill this form.
    disconnect(db, &BX_DataBase::dialogFinished, this, &BX_UI_Dialog_AddSpiel::on_addDialogFinished);
    // Refilling lists a team created in the meantime. In add mode it also resets the boxes to no
    // choice and the date to today; in edit mode it resets them to the stored game.
    initForms();
    on_updateButtons();
}
