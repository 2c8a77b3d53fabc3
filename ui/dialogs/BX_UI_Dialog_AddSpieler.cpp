/*
 * Runs the squad form of a team. In add mode it puts a person, chosen from the list or typed by
 * name, into the team with a number and positions; in edit mode it changes a squad entry and its
 * person's card (Groesse, Gewicht, birth date, Bemerkung). The name combo box keeps the chosen
 * person in chosenId: choosing an item, or typing the name of a known person, fills the card from
 * that person. Adding and accepting write the person model first and then the squad model, inside
 * one runAtomic, and spielerChanged tells the explorer what changed. Seven check boxes stand for
 * positions 1 to 7 and are combined into one position number when written.
 */
#include "BX_UI_Dialog_AddSpieler.h"
#include "ui_BX_UI_Dialog_AddSpieler.h"

#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_Position.h"
#include "BX_Util_String.h"
#include "BX_Util_Completer.h"

#include <QCompleter>
#include <QLineEdit>

namespace {

// the birth date a person without one shows
QDate noBirthDate()
{
    return QDate(2000, 1, 1);
}

QDate shownBirthDate(const BX_DB_Entity *person)
{
    const BX_Util_Date stored = person->datum();
    // The same date shows in add mode and for a person whose stored date is invalid, so such a
    // person's card compares as unchanged in markChanges until the date is edited.
    return stored.isValid() ? stored.date : noBirthDate();
}

} // namespace

BX_UI_Dialog_AddSpieler::BX_UI_Dialog_AddSpieler(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddSpieler>())
{
    ui->setupUi(this);
    // a name is bounded by what the name column declares
    ui->comboBoxName->lineEdit()->setMaxLength(BX_Util_String::playerNameLength());
    applyFrameTexts();
    // The order of the boxes fixes the position of each one: box i is position i + 1 in
    // applyPositionTexts, positionNumber and initForms.
    QCheckBox *boxes[7] = {ui->checkBoxTW, ui->checkBoxLA, ui->checkBoxRL, ui->checkBoxRM,
                           ui->checkBoxRR, ui->checkBoxRA, ui->checkBoxKR};
    std::copy(boxes, boxes + 7, positionBoxes);
    applyPositionTexts();
    setButtons(ui->pushButtonAddSpieler, ui->pushButtonAccept, ui->pushButtonReject);
    connectSignals();
}

BX_UI_Dialog_AddSpieler::~BX_UI_Dialog_AddSpieler() = default;

void BX_UI_Dialog_AddSpieler::updateLanguage()
{
    const QString header = ui->labelHeader->text();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    applyPositionTexts();
    applyFrameTexts();
}

void BX_UI_Dialog_AddSpieler::applyPositionTexts()
{
    // the position boxes show the abbreviations the squad tables use
    for (int i = 0; i < 7; ++i)
        positionBoxes[i]->setText(BX_Util_Position::abbreviation(i + 1));
}

void BX_UI_Dialog_AddSpieler::connectSignals()
{
    keep(connect(ui->comboBoxName, &QComboBox::currentTextChanged, this, &BX_UI_Dialog_AddSpieler::on_textEdited));
    keep(connect(ui->comboBoxName, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddSpieler::on_indexChanged));
    for (QCheckBox *box : positionBoxes)
        keep(connect(box, &QCheckBox::clicked, this, &BX_UI_Dialog_AddSpieler::on_updateButtons));
    for (QSpinBox *spin : {ui->spinBoxNummer, ui->spinBoxGroesse, ui->spinBoxGewicht})
        keep(connect(spin, &QSpinBox::valueChanged, this, &BX_UI_Dialog_AddSpieler::on_updateButtons));
    keep(connect(ui->dateEdit, &QDateEdit::dateChanged, this, &BX_UI_Dialog_AddSpieler::on_updateButtons));
    keep(connect(ui->dateEdit, &BX_Util_Form_DateEdit::refusalChanged, this, &BX_UI_Dialog_AddSpieler::on_updateButtons));
    keep(connect(ui->textEditBemerkung, &QTextEdit::textChanged, this, &BX_UI_Dialog_AddSpieler::on_updateButtons));
}

BX_DB_EntitySpieler *BX_UI_Dialog_AddSpieler::entryPerson() const
{
    // This is the squad entry's person; it is null in add mode, where pEntity is null.
    return pEntity ? static_cast<BX_DB_EntitySpieler *>(pEntity->getSpieler()) : nullptr;
}

int BX_UI_Dialog_AddSpieler::positionNumber() const
{
    // The seven flags are passed in box order, and the combined number is the value the squad
    // entry stores.
    BX_Util_Position position(positionBoxes[0]->isChecked(), positionBoxes[1]->isChecked(),
                              positionBoxes[2]->isChecked(), positionBoxes[3]->isChecked(),
                              positionBoxes[4]->isChecked(), positionBoxes[5]->isChecked(),
                              positionBoxes[6]->isChecked());
    return position.number;
}

void BX_UI_Dialog_AddSpieler::showDialog(BX_DB_Entity *team, BX_DB_Entity *teamSpieler, const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddSpieler::setActiveMode, point, team, teamSpieler);
}

void BX_UI_Dialog_AddSpieler::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *teamSpieler)
{
    setEntities(team, teamSpieler);
    BX_DB_EntitySpieler *person = entryPerson();
    // chosenId starts as the entry's person in edit mode, and as 0 in add mode.
    chosenId = person ? person->id : 0;
    ui->labelHeader->setText(teamHeader(team));
    // Signals are off while the fields are filled, so on_updateButtons runs once, at the end.
    disconnectSignals();
    initForms();
    connectSignals();
    on_updateButtons();
}

void BX_UI_Dialog_AddSpieler::showCard(BX_DB_Entity *person)
{
    ui->spinBoxGroesse->setValue(person->groesse());
    ui->spinBoxGewicht->setValue(person->gewicht());
    ui->dateEdit->setDate(shownBirthDate(person));
    ui->textEditBemerkung->setPlainText(person->bemerkung());
}

void BX_UI_Dialog_AddSpieler::initForms()
{
    BX_DB_TableModel *persons = db->getTableModel(eEntitySpieler);
    // The filter is cleared before the list and the completer's names are read from the model.
    if (persons)
        persons->setEntityFilter(nullptr);
    db->fillComboBoxSorted(ui->comboBoxName, eEntitySpieler, QString(), chosenId);
    // A new completer is built on each fill from the current names, and the previous one is
    // deleted first.
    if (completer)
        delete completer;
    completer = new QCompleter(persons ? QStringList(persons->distinctNames()) : QStringList(), ui->comboBoxName);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    ui->comboBoxName->setCompleter(completer);
    BX_Util_Completer::adopt(completer);

    // A new name is bounded by its column. A name an older file stored
    // longer is shown and kept whole, chosen from the list or edited: the
    // field would cut it, and a changed number would rename the player.
    int length = BX_Util_String::playerNameLength();
    // For example, a declared length of 40 and a listed name of 55 characters gives a limit of 55.
    for (int i = 0; i < ui->comboBoxName->count(); ++i)
        length = qMax(length, int(ui->comboBoxName->itemText(i).size()));
    BX_DB_EntitySpieler *person = entryPerson();
    if (person)
        length = qMax(length, int(QString(person->name()).size()));
    ui->comboBoxName->lineEdit()->setMaxLength(length);

    // The number and the positions come from the squad entry, and the card comes from the person.
    if (isEditMode() && person) {
        ui->comboBoxName->setEditText(person->name());
        const BX_Util_Position position(pEntity->position());
        for (int i = 0; i < 7; ++i)
            positionBoxes[i]->setChecked(position.flags[i + 1]);
        ui->spinBoxNummer->setValue(pEntity->nummer());
        showCard(person);
        return;
    }
    // Add mode selects the first item and clears every field.
    ui->comboBoxName->setCurrentIndex(0);
    for (QCheckBox *box : positionBoxes)
        box->setChecked(false);
    ui->spinBoxNummer->setValue(0);
    ui->spinBoxGroesse->setValue(0);
    ui->spinBoxGewicht->setValue(0);
    ui->dateEdit->setDate(noBirthDate());
    ui->textEditBemerkung->setPlainText(QString());
}

void BX_UI_Dialog_AddSpieler::on_textEdited(const QString &text)
{
    // Any typed text first drops the choice, which is set again only when the text resolves to a
    // person.
    chosenId = 0;
    BX_DB_TableModel *persons = db->getTableModel(eEntitySpieler);
    BX_DB_Entity *person = nullptr;
    // the text of a chosen item stands for that item's person, also where
    // another person bears the same name
    const int index = ui->comboBoxName->currentIndex();
    // For example, with two persons of the same name, choosing the second one's item and leaving
    // its text unchanged shows the second one's card, not the one the name lookup would return.
    if (persons && index > 0 && ui->comboBoxName->itemText(index) == text)
        person = persons->getEntity(ui->comboBoxName->itemData(index).toInt());
    // A blank text looks up no one. An unknown name leaves chosenId at 0 and the card as it was.
    if (!person && persons && !isBlank(text))
        person = persons->getEntityWithIdenticalName(text);
    if (person) {
        showCard(person);
        chosenId = person->id;
    }
    on_updateButtons();
}

void BX_UI_Dialog_AddSpieler::on_indexChanged()
{
    // An empty box has index -1 and leaves no choice.
    chosenId = ui->comboBoxName->currentIndex() < 0 ? 0 : ui->comboBoxName->currentData().toInt();
    on_updateButtons();
}

bool BX_UI_Dialog_AddSpieler::markChanges()
{
    BX_DB_EntitySpieler *person = entryPerson();
    // Add mode has no stored person, so nothing counts as changed.
    if (!person)
        return false;
    const QString name = ui->comboBoxName->currentText();
    const BX_Util_Position stored(pEntity->position());
    bool positionDiffers = false;
    for (int i = 0; i < 7; ++i)
        positionDiffers = positionDiffers || positionBoxes[i]->isChecked() != stored.flags[i + 1];
    return markLabels({
        {ui->labelName, !isBlank(name) && name != QString(person->name())},
        {ui->labelPosition, positionDiffers},
        {ui->labelNummer, ui->spinBoxNummer->value() != pEntity->nummer()},
        {ui->labelGroesse, ui->spinBoxGroesse->value() != person->groesse()},
        {ui->labelGewicht, ui->spinBoxGewicht->value() != person->gewicht()},
        {ui->labelDatum, ui->dateEdit->date() != shownBirthDate(person)},
        {ui->labelBemerkung, ui->textEditBemerkung->toPlainText() != QString(person->bemerkung())},
    });
}

void BX_UI_Dialog_AddSpieler::on_updateButtons()
{
    if (isEditMode()) {
        const bool changed = markChanges();
        ui->pushButtonAccept->setEnabled(changed && isValidInput());
        // Reject is enabled by any change, and accept only by a valid one; for example, a refused
        // birth date leaves reject on and accept off.
        ui->pushButtonReject->setEnabled(changed);
        return;
    }
    const bool valid = isValidInput();
    // The name label is marked whenever the input is invalid, also when the refusal comes from the
    // date.
    markLabel(ui->labelName, !valid);
    ui->pushButtonAddSpieler->setEnabled(valid);
}

bool BX_UI_Dialog_AddSpieler::isValidInput()
{
    // a refused birth date is not stored as the one the field fell back to
    if (ui->dateEdit->isRefused())
        return false;
    // Edit mode needs no name, since a blank one keeps the stored name. Add mode needs either a
    // chosen person or a typed name that is not blank.
    return isEditMode() || chosenId != 0 || !isBlank(ui->comboBoxName->currentText());
}

bool BX_UI_Dialog_AddSpieler::hasChanges()
{
    return markChanges();
}

void BX_UI_Dialog_AddSpieler::on_pushButtonAddSpieler_clicked()
{
    if (isEditMode() || !isValidInput() || !pParent)
        return;
    auto *persons = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    auto *squads = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    if (!persons || !squads)
        return;
    BX_Util_String name(ui->comboBoxName->currentText());
    BX_Util_String bemerkung(ui->textEditBemerkung->toPlainText());
    // Found before the transaction starts, since it may ask the user: an
    // equal name is the same person, a name of the same words in another
    // order is asked about, any other name becomes a new pending person.
    BX_DB_Entity *person = nullptr;
    bool isNew = false;
    if (chosenId != 0) {
        // A chosen id that finds no person ends the add below, before anything is written.
        person = persons->getEntity(chosenId);
    } else {
        // storedMax is read before getSpielerWithName, so a person it creates as pending has a
        // higher id and isNew tells it from a stored one. For example, with storedMax 120, a
        // returned id of 121 is new and 87 is stored.
        if (persons->getMaxId() < 0)
            persons->initMaxId();
        const int storedMax = persons->getMaxId();
        person = persons->getSpielerWithName(name);
        isNew = person && person->id > storedMax;
    }
    if (!person)
        return;
    const bool ok = runAtomic(
        [&] {
            // Only a new person gets the typed card; for an existing person, the card fields are
            // not written.
            if (isNew) {
                // the new person gets the card typed into the dialog
                persons->setEntityFilter(nullptr);
                if (!persons->setSpieler(static_cast<BX_DB_EntitySpieler *>(person), name,
                                         ui->spinBoxGroesse->value(), ui->spinBoxGewicht->value(),
                                         BX_Util_Date(ui->dateEdit->date()), bemerkung)
                    || !persons->submitModel())
                    return false;
            }
            // The entry is inserted with the team id, the person id, the number, the position
            // number and an empty text.
            squads->setEntityFilter(pParent);
            return squads->insertTeamSpieler(pParent->id, person->id, ui->spinBoxNummer->value(), positionNumber(),
                                             QString())
                && squads->submitModel();
        },
        {persons, squads});
    if (!ok)
        return;
    emit spielerChanged(pParent, person, eSignalAdded);
    // The typed name stays in the field, but the next add starts with no chosen person.
    chosenId = 0;
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Spieler %1 erfolgreich hinzugefuegt.").arg(QString(name)));
}

bool BX_UI_Dialog_AddSpieler::acceptChanges()
{
    BX_DB_EntitySpieler *oldPerson = entryPerson();
    auto *entry = static_cast<BX_DB_EntityTeamSpieler *>(pEntity);
    auto *persons = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    auto *squads = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    BX_DB_Entity *team = entry ? entry->getTeam() : nullptr;
    if (!entry || !persons || !squads || !team)
        return false;

    // a blank name keeps the stored one: it never renames the person to ""
    const QString typed = ui->comboBoxName->currentText();
    const bool blank = isBlank(typed);
    BX_Util_String name(blank && oldPerson ? QString(oldPerson->name()) : typed);
    // With a blank typed name, name equals the stored one, so nameChanged is false.
    const bool nameChanged = !oldPerson || QString(name) != QString(oldPerson->name());
    bool newName = false;

    persons->setEntityFilter(nullptr);
    BX_DB_Entity *found = nullptr;
    // A blank name keeps the old person, a chosen id takes that person, and otherwise the person
    // whose name equals the typed one is used.
    if (blank)
        found = oldPerson;
    else if (chosenId != 0)
        found = persons->getEntity(chosenId);
    else
        found = persons->getEntityWithIdenticalName(name);
    // When no one bears the typed name, the old person is renamed in place instead of a new person
    // being inserted.
    if (!found && !blank) {
        newName = true;
        found = oldPerson;
    }
    // another person who is in this team already: refused before anything
    // is written, so that person's card stays as stored
    if (found && found != oldPerson && squads->hasTeamSpieler(team->id, found->id)) {
        emit db->showToast(QObject::tr("Spieler ist bereits im ausgewaehlten Team."));
        return false;
    }

    bool announced = false;
    BX_DB_Entity *person = found;
    BX_Util_String bemerkung(ui->textEditBemerkung->toPlainText());
    const bool ok = runAtomic(
        [&] {
            const BX_Util_Date datum(ui->dateEdit->date());
            // The person found, whether the old one or another, is written with the typed name and
            // card. A new person is inserted only when there is no person at all.
            if (person) {
                if (!persons->setSpieler(static_cast<BX_DB_EntitySpieler *>(person), name,
                                         ui->spinBoxGroesse->value(), ui->spinBoxGewicht->value(), datum, bemerkung))
                    return false;
            } else {
                person = persons->insertSpieler(name, ui->spinBoxGroesse->value(), ui->spinBoxGewicht->value(),
                                                datum, bemerkung);
                if (!person)
                    return false;
            }
            if (!persons->submitModel())
                return false;
            // The removal is announced after the person submit and before the squad write, and
            // only when the shown name changes.
            if (nameChanged && oldPerson) {
                emit spielerChanged(team, oldPerson, eSignalRemoved);
                announced = true;
            }
            squads->setEntityFilter(team);
            return squads->setTeamSpieler(entry, team->id, person->id, ui->spinBoxNummer->value(), positionNumber(),
                                          QString())
                && squads->submitModel();
        },
        {persons, squads});
    if (!ok) {
        // both models show the stored values again; the explorer rebuilds the team's items
        if (announced)
            emit spielerChanged(team, oldPerson, eSignalUpdated);
        return false;
    }
    // chosenId follows the person that the entry now refers to.
    chosenId = person->id;
    // When the old person was renamed in place, the squad entries of that person in other teams
    // show the new name, so each one is announced as updated. The edited entry is skipped, because
    // it is added again below.
    if (newName && nameChanged) {
        for (BX_DB_Entity *other : squads->getEntitesWithEntity(person)) {
            if (other == entry || other->id == entry->id)
                continue;
            emit spielerChanged(other->getTeam(), other->getSpieler(), eSignalUpdated);
        }
    }
    // For example, a typed name that matches another stored person moves the entry to that person:
    // it was removed under the old name above and is added here under the new one.
    if (nameChanged)
        emit spielerChanged(team, person, eSignalAdded);
    return true;
}

QString BX_UI_Dialog_AddSpieler::closingQuestion() const
{
    BX_DB_EntitySpieler *person = entryPerson();
    return tr("Die Daten fuer den Spieler %1 wurden geaendert. Moechten Sie die Aenderungen speichern?")
        .arg(person ? QString(person->name()) : QString());
}

void BX_UI_Dialog_AddSpieler::resetForm()
{
    BX_DB_EntitySpieler *person = entryPerson();
    chosenId = person ? person->id : 0;
    disconnectSignals();
    initForms();
    connectSignals();
}

void BX_UI_Dialog_AddSpieler::emitClosed()
{
    emit db->dialogSpielerClosed();
}

void BX_UI_Dialog_AddSpieler::emitRefresh()
{
    emit updateSpieler();
}
