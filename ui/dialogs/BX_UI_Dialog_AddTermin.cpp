/*
 * Adds one appointment or a weekly series of them for a team, or edits a single stored
 * appointment. setActiveMode picks the mode, hides the series and time controls when editing and
 * refills the form with signals disconnected. Every later input change runs on_updateButtons,
 * which marks missing or changed fields, enables the date edits for the chosen mode and gates the
 * buttons through isValidInput. Adding inserts all dates inside one runAtomic call. Editing
 * rewrites the stored row and, when kind or date changed, announces a removal before the write and
 * an addition after it.
 */
#include "BX_UI_Dialog_AddTermin.h"
#include "ui_BX_UI_Dialog_AddTermin.h"

#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DataBase.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Completer.h"

#include <QCompleter>

namespace {

// Light grey text for the weekday box while it is not in use.
const QString greyStyle = QStringLiteral("color : #c0c0c0;");

} // namespace

BX_UI_Dialog_AddTermin::BX_UI_Dialog_AddTermin(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddTermin>())
{
    ui->setupUi(this);
    applyFrameTexts();
    setButtons(ui->pushButtonAddTermin, ui->pushButtonAccept, ui->pushButtonReject);
    connectSignals();
}

BX_UI_Dialog_AddTermin::~BX_UI_Dialog_AddTermin() = default;

// Finds the first date on or after first that falls on the weekday, then every 7 days up to last,
// inclusive. For a Wednesday start (3) and Monday (1), (1 - 3 + 7) % 7 = 5, so the first date is
// the following Monday. The list is empty for a weekday outside 1..7, invalid dates, or when no
// such day comes before last.
QList<QDate> BX_UI_Dialog_AddTermin::seriesDates(const QDate &first, int weekday, const QDate &last)
{
    QList<QDate> dates;
    if (weekday < 1 || weekday > 7 || !first.isValid() || !last.isValid())
        return dates;
    for (QDate day = first.addDays((weekday - first.dayOfWeek() + 7) % 7); day <= last; day = day.addDays(7))
        dates.append(day);
    return dates;
}

void BX_UI_Dialog_AddTermin::updateLanguage()
{
    // The header text and the weekday choice are saved before retranslateUi and restored after it.
    const QString header = ui->labelHeader->text();
    const int weekday = ui->comboBoxWochentag->currentIndex();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    applyModeTexts();
    // the weekday names follow the language; the choice stays
    const QStringList names{tr("<Wochentag>"), tr("Montag"),  tr("Dienstag"), tr("Mittwoch"),
                            tr("Donnerstag"),  tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    // Renames only the items that exist, so a box that is not filled yet stays empty.
    for (int i = 0; i < ui->comboBoxWochentag->count() && i < names.size(); ++i)
        ui->comboBoxWochentag->setItemText(i, names.at(i));
    ui->comboBoxWochentag->setCurrentIndex(weekday);
    applyFrameTexts();
}

void BX_UI_Dialog_AddTermin::applyModeTexts()
{
    // Edit mode hides the mode buttons, so their texts are not set.
    if (isEditMode())
        return;
    ui->pushButtonEinzeltermin->setText(tr("Einzeltermin"));
    ui->pushButtonWoechentlich->setText(tr("Terminserie"));
}

void BX_UI_Dialog_AddTermin::connectSignals()
{
    keep(connect(ui->comboBoxArt, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
    keep(connect(ui->comboBoxWochentag, &QComboBox::currentIndexChanged, this,
                 &BX_UI_Dialog_AddTermin::on_updateButtons));
    // Cast to QDateEdit so that QDateEdit::dateChanged is the signal connected.
    for (QDateEdit *edit : {static_cast<QDateEdit *>(ui->dateEditDatum), static_cast<QDateEdit *>(ui->dateEditFirst),
                            static_cast<QDateEdit *>(ui->dateEditLast)})
        keep(connect(edit, &QDateEdit::dateChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
    for (BX_Util_Form_DateEdit *edit : {ui->dateEditDatum, ui->dateEditFirst, ui->dateEditLast})
        keep(connect(edit, &BX_Util_Form_DateEdit::refusalChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
    for (QTimeEdit *edit : {static_cast<QTimeEdit *>(ui->timeEditVon), static_cast<QTimeEdit *>(ui->timeEditBis)})
        keep(connect(edit, &QTimeEdit::timeChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
    keep(connect(ui->lineEditOrt, &QLineEdit::textChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
    keep(connect(ui->textEditBemerkung, &QTextEdit::textChanged, this, &BX_UI_Dialog_AddTermin::on_updateButtons));
}

void BX_UI_Dialog_AddTermin::showDialog(BX_DB_Entity *team, BX_DB_Entity *termin, const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddTermin::setActiveMode, point, team, termin);
}

void BX_UI_Dialog_AddTermin::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *termin)
{
    // The team is the parent and the appointment is the entity; with no appointment the form adds.
    setEntities(team, termin);
    ui->labelHeader->setText(teamHeader(team));
    ui->pushButtonEinzeltermin->setChecked(false);
    ui->pushButtonWoechentlich->setChecked(false);
    const bool add = !isEditMode();
    // Mode buttons, weekday, series range and times show only when adding.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->pushButtonEinzeltermin, ui->pushButtonWoechentlich, ui->comboBoxWochentag, ui->labelFirst,
             ui->dateEditFirst, ui->labelLast, ui->dateEditLast, ui->labelUhrzeit, ui->timeEditVon, ui->labelBis,
             ui->timeEditBis})
        w->setVisible(add);
    // The fill sets many fields; with signals off, on_updateButtons runs once at the end instead
    // of on each change.
    disconnectSignals();
    initForms();
    connectSignals();
    on_updateButtons();
}

int BX_UI_Dialog_AddTermin::storedKindId() const
{
    // 0 when there is no stored appointment or it has no kind.
    BX_DB_Entity *kind = pEntity ? pEntity->getTerminArt() : nullptr;
    return kind ? kind->id : 0;
}

int BX_UI_Dialog_AddTermin::kindId() const
{
    // An index of -1 gives 0; otherwise the item's data is the kind's id.
    return ui->comboBoxArt->currentIndex() < 0 ? 0 : ui->comboBoxArt->currentData().toInt();
}

void BX_UI_Dialog_AddTermin::initForms()
{
    ui->comboBoxWochentag->clear();
    const QStringList names{tr("<Wochentag>"), tr("Montag"),  tr("Dienstag"), tr("Mittwoch"),
                            tr("Donnerstag"),  tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    for (int day = 0; day < names.size(); ++day)
        ui->comboBoxWochentag->addItem(names.at(day), QVariant(day));
    ui->comboBoxWochentag->setCurrentIndex(0);

    // Edit mode selects the stored kind; add mode asks for selection 0.
    db->fillComboBox(ui->comboBoxArt, eEntityTerminArt, tr("<Termin Art>"), isEditMode() ? storedKindId() : 0);
    if (completer)
        delete completer;
    auto *termine = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    completer = new QCompleter(termine ? termine->ortListe() : QStringList(), ui->lineEditOrt);
    ui->lineEditOrt->setCompleter(completer);
    BX_Util_Completer::adopt(completer);

    if (isEditMode()) {
        const QDate date = pEntity->datum().date;
        // All three date edits get the stored date, so the series range also starts at the stored
        // date.
        ui->dateEditDatum->setDate(date);
        ui->dateEditFirst->setDate(date);
        ui->dateEditLast->setDate(date);
        ui->timeEditVon->setTime(pEntity->von().time);
        ui->timeEditBis->setTime(pEntity->bis().time);
        ui->lineEditOrt->setText(pEntity->ort());
        ui->textEditBemerkung->setPlainText(pEntity->bemerkung());
        return;
    }
    applyModeTexts();
    // A new appointment defaults to today, from 20:00 to 22:00.
    const QDate today = QDate::currentDate();
    ui->dateEditDatum->setDate(today);
    ui->dateEditFirst->setDate(today);
    ui->dateEditLast->setDate(today);
    ui->timeEditVon->setTime(QTime(20, 0));
    ui->timeEditBis->setTime(QTime(22, 0));
    ui->lineEditOrt->clear();
    ui->textEditBemerkung->clear();
}

void BX_UI_Dialog_AddTermin::on_pushButtonEinzeltermin_clicked()
{
    // The two mode buttons act as an exclusive pair: checking one unchecks the other.
    ui->pushButtonEinzeltermin->setChecked(true);
    ui->pushButtonWoechentlich->setChecked(false);
    on_updateButtons();
}

void BX_UI_Dialog_AddTermin::on_pushButtonWoechentlich_clicked()
{
    ui->pushButtonWoechentlich->setChecked(true);
    ui->pushButtonEinzeltermin->setChecked(false);
    on_updateButtons();
}

bool BX_UI_Dialog_AddTermin::markChanges()
{
    // Pairs each label with whether its field differs from the stored appointment. A kind change
    // counts only when a stored kind exists.
    return markLabels({
        {ui->labelDatum, ui->dateEditDatum->date() != pEntity->datum().date},
        {ui->labelUhrzeit, ui->timeEditVon->time() != pEntity->von().time},
        {ui->labelBis, ui->timeEditBis->time() != pEntity->bis().time},
        {ui->labelArt, storedKindId() != 0 && kindId() != storedKindId()},
        {ui->labelOrt, ui->lineEditOrt->text() != QString(pEntity->ort())},
        {ui->labelBemerkung, ui->textEditBemerkung->toPlainText() != QString(pEntity->bemerkung())},
    });
}

bool BX_UI_Dialog_AddTermin::isValidInput()
{
    // An appointment always needs a kind, in both modes.
    if (kindId() == 0)
        return false;
    // a refused date is not stored as the one the field fell back to
    for (const BX_Util_Form_DateEdit *edit : {ui->dateEditDatum, ui->dateEditFirst, ui->dateEditLast})
        if (edit->isEnabled() && edit->isRefused())
            return false;
    // Editing needs no mode choice or weekday.
    if (isEditMode())
        return true;
    const bool single = ui->pushButtonEinzeltermin->isChecked();
    const bool series = ui->pushButtonWoechentlich->isChecked();
    if (!single && !series)
        return false;
    // A series needs a real weekday; index 0 is the placeholder.
    return !series || ui->comboBoxWochentag->currentIndex() > 0;
}

void BX_UI_Dialog_AddTermin::on_updateButtons()
{
    const bool single = ui->pushButtonEinzeltermin->isChecked();
    const bool series = ui->pushButtonWoechentlich->isChecked();
    if (isEditMode()) {
        const bool changed = markChanges();
        ui->comboBoxWochentag->setStyleSheet(greyStyle);
        // A missing kind is marked even when the changed-field marking left the label plain.
        if (kindId() == 0)
            markLabel(ui->labelArt, true);
        const bool enable = changed && isValidInput();
        ui->pushButtonAccept->setEnabled(enable);
        ui->pushButtonReject->setEnabled(enable);
    } else {
        markLabel(ui->labelArt, kindId() == 0);
        markLabel(ui->pushButtonEinzeltermin, !single && !series);
        markLabel(ui->pushButtonWoechentlich, !single && !series);
        if (series)
            markLabel(ui->comboBoxWochentag, ui->comboBoxWochentag->currentIndex() == 0);
        else
            ui->comboBoxWochentag->setStyleSheet(greyStyle);
        ui->pushButtonAddTermin->setEnabled(isValidInput());
    }
    // The date edits follow the mode: the single date with single mode, and the weekday and range
    // with a series.
    ui->dateEditDatum->setEnabled(single);
    ui->comboBoxWochentag->setEnabled(series);
    ui->dateEditFirst->setEnabled(series);
    ui->dateEditLast->setEnabled(series);
}

void BX_UI_Dialog_AddTermin::on_pushButtonAddTermin_clicked()
{
    // The parent team supplies the team id and the season.
    if (isEditMode() || !isValidInput() || !pParent)
        return;
    auto *termine = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    if (!termine)
        return;
    const bool single = ui->pushButtonEinzeltermin->isChecked();
    // Single mode gives one date; a series gives every matching weekday in the range.
    const QList<QDate> dates =
        single ? QList<QDate>{ui->dateEditDatum->date()}
               : seriesDates(ui->dateEditFirst->date(), ui->comboBoxWochentag->currentData().toInt(),
                             ui->dateEditLast->date());
    // Only a series can give an empty list, when no such weekday falls between the first and the
    // last date.
    if (dates.isEmpty()) {
        BX_Util_MessageBox::information(
            tr("Zwischen dem ersten und dem letzten Termin liegt kein %1. Es wurde kein Termin hinzugefuegt.")
                .arg(ui->comboBoxWochentag->currentText()),
            QMessageBox::Ok);
        return;
    }
    BX_DB_Entity *season = pParent->getSaison();
    // The appointment takes the team's season, or 0 when the team has none.
    const int seasonId = season ? season->id : 0;
    BX_DB_Entity *last = nullptr;
    const bool ok = runAtomic(
        [&] {
            // A failed insert ends the transaction with false, so no date of the series is stored.
            // last keeps the most recent row for the signal.
            for (const QDate &date : dates) {
                last = termine->insertTermin(BX_Util_Date(date), pParent->id, kindId(),
                                             BX_Util_Time(ui->timeEditVon->time()),
                                             BX_Util_Time(ui->timeEditBis->time()),
                                             BX_Util_String(ui->lineEditOrt->text()),
                                             BX_Util_String(ui->textEditBemerkung->toPlainText()), seasonId);
                if (!last)
                    return false;
            }
            return termine->submitModel();
        },
        {termine});
    if (!ok)
        return;
    // The signal carries only the last inserted appointment.
    emit terminChanged(pParent, last, eSignalAdded);
    on_updateButtons();
    emit db->updateEditIcons();
    toast(single ? tr("Termin erfolgreich hinzugefuegt.") : tr("Termine erfolgreich hinzugefuegt."));
}

bool BX_UI_Dialog_AddTermin::acceptChanges()
{
    auto *termin = static_cast<BX_DB_EntityTermin *>(pEntity);
    auto *termine = static_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
    if (!termin || !termine || !pParent)
        return false;
    // A new kind or date moves the appointment, so listeners are told to remove it and then add it
    // again.
    const bool moved = kindId() != storedKindId() || ui->dateEditDatum->date() != termin->datum().date;
    BX_DB_Entity *season = pParent->getSaison();
    const int seasonId = season ? season->id : 0;
    bool announced = false;
    const bool ok = runAtomic(
        [&] {
            if (moved) {
                emit terminChanged(pParent, termin, eSignalRemoved);
                announced = true;
            }
            termine->setEntityFilter(pParent);
            return termine->setTermin(termin, BX_Util_Date(ui->dateEditDatum->date()), pParent->id, kindId(),
                                      BX_Util_Time(ui->timeEditVon->time()), BX_Util_Time(ui->timeEditBis->time()),
                                      BX_Util_String(ui->lineEditOrt->text()),
                                      BX_Util_String(ui->textEditBemerkung->toPlainText()), seasonId)
                && termine->submitModel();
        },
        {termine});
    if (!ok) {
        // On failure, the appointment shows its stored values again in the place it was removed
        // from.
        if (announced)
            emit terminChanged(pParent, termin, eSignalUpdated);
        return false;
    }
    if (moved)
        emit terminChanged(pParent, termin, eSignalAdded);
    return true;
}

bool BX_UI_Dialog_AddTermin::hasChanges()
{
    return markChanges();
}

QString BX_UI_Dialog_AddTermin::closingQuestion() const
{
    return tr("Die Daten fuer den Termin wurden geaendert. Moechten Sie die Aenderungen speichern?");
}

void BX_UI_Dialog_AddTermin::resetForm()
{
    // Reloads the stored values, or the add defaults, with signals off, as setActiveMode does.
    disconnectSignals();
    initForms();
    connectSignals();
}

void BX_UI_Dialog_AddTermin::emitRefresh()
{
    // Refreshing is reported through the appointment signal, not through the database object.
    emit updateTermin();
}
