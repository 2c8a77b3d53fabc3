/*
 * Drives a dialog that adds a playbook entry for the team held as pParent, or edits the name and
 * situation of the set play behind an existing entry. showDialog opens it through openInMode into
 * setActiveMode, which fills alhId and situationId and shows either the line edit (with a
 * playbook) or the set-play box (without one). Choosing from a box stores its id; typing in it
 * zeroes the id, so the typed text decides. The add runs findOrCreateSituation, then
 * findOrCreateALH, then the playbook insert inside one runAtomic. An edit is stored by
 * acceptChanges, which the base class's accept and quit paths call.
 */
#include "BX_UI_Dialog_AddALH.h"
#include "ui_BX_UI_Dialog_AddALH.h"

#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_String.h"
#include "BX_Util_Completer.h"

#include <QCompleter>
#include <QStringListModel>

BX_UI_Dialog_AddALH::BX_UI_Dialog_AddALH(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddALH>())
{
    ui->setupUi(this);
    // a set play's name is bounded by what its column declares
    ui->lineEditALH->setMaxLength(BX_Util_String::declaredLength(eEntityALH, BX_Util_Global::columnName()));
    applyFrameTexts();
    // The buttons are registered with the base class, so setEntities can switch their visibility
    // by mode.
    setButtons(ui->pushButtonAddALH, ui->pushButtonAccept, ui->pushButtonReject);
    connectSignals();
}

BX_UI_Dialog_AddALH::~BX_UI_Dialog_AddALH() = default;

void BX_UI_Dialog_AddALH::updateLanguage()
{
    // retranslateUi would reset the header to its designer text, so the team header is saved first
    // and put back afterwards.
    const QString header = ui->labelHeader->text();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    applyFrameTexts();
}

void BX_UI_Dialog_AddALH::connectSignals()
{
    // Each connection is kept, so the base class's disconnectSignals can cut exactly these, as
    // resetForm does.
    keep(connect(ui->lineEditALH, &QLineEdit::textChanged, this, &BX_UI_Dialog_AddALH::on_textEdited));
    keep(connect(ui->comboBoxALH, &QComboBox::editTextChanged, this, &BX_UI_Dialog_AddALH::on_textEdited));
    keep(connect(ui->comboBoxALH, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddALH::on_indexChanged));
    keep(connect(ui->comboBoxSituation, &QComboBox::editTextChanged, this, &BX_UI_Dialog_AddALH::on_textEdited));
    keep(connect(ui->comboBoxSituation, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddALH::on_indexChanged));
}

void BX_UI_Dialog_AddALH::showDialog(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation,
                                     BX_DB_Entity *playbook, const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddALH::setActiveMode, point, team, alh, situation, playbook);
}

void BX_UI_Dialog_AddALH::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation,
                                        BX_DB_Entity *playbook)
{
    // With a playbook entry, the ids and the team come from the entry and its set play, overriding
    // the team, alh and situation arguments.
    if (playbook) {
        pALH = playbook->getALH();
        alhId = pALH ? pALH->id : 0;
        situationId = pALH && pALH->getSituation() ? pALH->getSituation()->id : 0;
        team = playbook->getTeam();
    } else {
        pALH = nullptr;
        alhId = alh ? alh->id : 0;
        situationId = situation ? situation->id : 0;
    }
    setEntities(team, playbook);
    ui->lineEditALH->setVisible(playbook != nullptr);
    ui->comboBoxALH->setVisible(playbook == nullptr);
    ui->labelHeader->setText(teamHeader(team));
    initForms();
    on_updateButtons();
}

namespace {
// Every opening offers the names stored now. The completer made here is
// kept and only given the new names.
template<class W> void setCompletions(W *widget, const QStringList &names)
{
    QCompleter *completer = widget->completer();
    // A completer that is missing or owned by another object is replaced by one this function
    // owns, so the qobject_cast below finds its QStringListModel.
    if (!completer || completer->parent() != widget) {
        completer = new QCompleter(widget);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setModel(new QStringListModel(completer));
        widget->setCompleter(completer);
        BX_Util_Completer::adopt(completer);
    }
    // Only the list of names is swapped. The completer and its settings stay.
    if (auto *model = qobject_cast<QStringListModel *>(completer->model()))
        model->setStringList(names);
}
}

void BX_UI_Dialog_AddALH::initForms()
{
    // the fill moves the current entries, and the ids follow them
    BX_DB_TableModel *situations = db->getTableModel(eEntitySituation);
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    // The situation box is filled in both modes, while the set-play box is filled only when
    // adding.
    db->fillComboBoxSorted(ui->comboBoxSituation, eEntitySituation, QString(), situationId);
    if (situations)
        setCompletions(ui->comboBoxSituation, situations->distinctNames());
    const QStringList alhNames = alhs ? QStringList(alhs->distinctNames()) : QStringList();
    if (isEditMode()) {
        // a name an older file stored longer is shown, and kept, whole
        const QString name = pALH ? QString(pALH->name()) : QString();
        ui->lineEditALH->setMaxLength(
            qMax(BX_Util_String::declaredLength(eEntityALH, BX_Util_Global::columnName()), int(name.size())));
        ui->lineEditALH->setText(name);
        setCompletions(ui->lineEditALH, alhNames);
    } else {
        db->fillComboBoxSorted(ui->comboBoxALH, eEntityALH, QString(), alhId);
        setCompletions(ui->comboBoxALH, alhNames);
    }
}

void BX_UI_Dialog_AddALH::on_textEdited()
{
    // Typing into a box zeroes its id, so the typed text, not an earlier choice, decides the add.
    if (sender() == ui->comboBoxALH)
        alhId = 0;
    else if (sender() == ui->comboBoxSituation)
        situationId = 0;
    on_updateButtons();
}

void BX_UI_Dialog_AddALH::on_indexChanged()
{
    if (sender() == ui->comboBoxALH) {
        alhId = ui->comboBoxALH->currentData(Qt::UserRole).toInt();
        BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
        BX_DB_Entity *alh = alhId != 0 && alhs ? alhs->getEntity(alhId) : nullptr;
        // Choosing a set play also shows its situation and takes that situation's id.
        if (alh && alh->getSituation()) {
            situationId = alh->getSituation()->id;
            ui->comboBoxSituation->setCurrentText(alh->getSituation()->name());
        }
    } else if (sender() == ui->comboBoxSituation) {
        situationId = ui->comboBoxSituation->currentData(Qt::UserRole).toInt();
    }
    on_updateButtons();
}

QString BX_UI_Dialog_AddALH::storedSituationName() const
{
    return pALH && pALH->getSituation() ? QString(pALH->getSituation()->name()) : QString();
}

bool BX_UI_Dialog_AddALH::nameChanged() const
{
    const QString text = ui->lineEditALH->text();
    // Blank text does not count as a change, so clearing the field keeps the stored name. Without
    // a stored set play this is always false.
    return pALH && text != QString(pALH->name()) && !isBlank(text);
}

bool BX_UI_Dialog_AddALH::situationChanged() const
{
    const QString text = ui->comboBoxSituation->currentText();
    return pALH && text != storedSituationName() && !isBlank(text);
}

bool BX_UI_Dialog_AddALH::isValidInput()
{
    if (isEditMode())
        return true; // a field left blank keeps its stored value
    // a set play needs a playbook to go into: no team, no add
    return pParent && (alhId != 0 || !isBlank(ui->comboBoxALH->currentText()))
        && (situationId != 0 || !isBlank(ui->comboBoxSituation->currentText()));
}

void BX_UI_Dialog_AddALH::on_updateButtons()
{
    if (isEditMode()) {
        // Marks every changed label, and enables accept and reject only when something differs
        // from the stored values.
        const bool changed = markLabels({{ui->labelName, nameChanged()}, {ui->labelSituation, situationChanged()}});
        ui->pushButtonAccept->setEnabled(changed);
        ui->pushButtonReject->setEnabled(changed);
        return;
    }
    // In add mode a label is marked when its field has neither a chosen id nor text.
    markLabel(ui->labelName, alhId == 0 && isBlank(ui->comboBoxALH->currentText()));
    markLabel(ui->labelSituation, situationId == 0 && isBlank(ui->comboBoxSituation->currentText()));
    ui->pushButtonAddALH->setEnabled(isValidInput());
}

bool BX_UI_Dialog_AddALH::findOrCreateSituation(int *id)
{
    // A chosen id wins. Otherwise a situation with exactly this name is reused, and only if none
    // exists is one inserted and submitted. The static_cast relies on on_pushButtonAddALH_clicked
    // having checked the models.
    if (situationId != 0) {
        *id = situationId;
        return true;
    }
    auto *situations = static_cast<BX_DB_TableModelSituation *>(db->getTableModel(eEntitySituation));
    const QString text = ui->comboBoxSituation->currentText();
    BX_DB_Entity *situation = situations->getEntityWithIdenticalName(text);
    if (!situation) {
        situation = situations->insertSituation(text);
        if (!situation || !situations->submitModel())
            return false;
    }
    *id = situation->id;
    return true;
}

bool BX_UI_Dialog_AddALH::findOrCreateALH(int situation, BX_DB_Entity **alh)
{
    auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
    const QString text = ui->comboBoxALH->currentText();
    BX_DB_Entity *found = nullptr;
    if (alhId != 0) {
        // a set play chosen from the list is taken as it is only within its
        // own situation; under another one a new set play of that name begins
        found = alhs->getEntity(alhId);
        // For example, if alhId 7 belongs to situation 3 and the add targets situation 5, a new
        // set play of that name is made under 5.
        if (found && (!found->getSituation() || found->getSituation()->id != situation))
            found = nullptr;
    } else {
        // Without a chosen id, the typed name is looked up within the given situation only.
        found = alhs->getALH(text, situation);
    }
    if (!found) {
        found = alhs->insertALH(text, situation, QString());
        if (!found || !alhs->submitModel())
            return false;
    }
    *alh = found;
    return true;
}

void BX_UI_Dialog_AddALH::on_pushButtonAddALH_clicked()
{
    if (isEditMode() || !isValidInput())
        return;
    BX_DB_TableModel *situations = db->getTableModel(eEntitySituation);
    BX_DB_TableModel *alhs = db->getTableModel(eEntityALH);
    auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(db->getTableModel(eEntityPlaybook));
    if (!situations || !alhs || !playbooks)
        return;
    BX_DB_Entity *playbook = nullptr;
    bool duplicate = false;
    // One user action: a refusal or a failed step leaves no situation or set
    // play of it behind.
    const bool ok = runAtomic(
        [&] {
            int situation = 0;
            BX_DB_Entity *alh = nullptr;
            if (!findOrCreateSituation(&situation) || !findOrCreateALH(situation, &alh))
                return false;
            // The same set play already in this team's playbook ends the transaction. runAtomic
            // then undoes any situation or set play created above.
            if (!playbooks->getEntitesWithBothEntities(alh, pParent).isEmpty()) {
                duplicate = true;
                return false;
            }
            playbook = playbooks->insertPlaybook(pParent->id, alh->id);
            return playbook && playbooks->submitModel();
        },
        {situations, alhs, playbooks});
    // The message is shown after runAtomic has returned.
    if (duplicate)
        BX_Util_MessageBox::information(tr("Die Ausloesehandlung existiert bereits in diesem Playbook und kann "
                                           "nicht nochmal hinzugefuegt werden"));
    if (!ok)
        return;
    // After a successful add the ids are cleared, so the next add goes by the boxes' text unless
    // an entry is chosen again.
    alhId = 0;
    situationId = 0;
    emit playbookChanged(pParent, playbook, eSignalAdded);
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Ausloesehandlung erfolgreich hinzugefuegt."));
}

bool BX_UI_Dialog_AddALH::acceptChanges()
{
    auto *alh = static_cast<BX_DB_EntityALH *>(pALH);
    auto *situations = static_cast<BX_DB_TableModelSituation *>(db->getTableModel(eEntitySituation));
    auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
    BX_DB_TableModel *playbooks = db->getTableModel(eEntityPlaybook);
    if (!alh || !situations || !alhs || !playbooks)
        return false;
    const bool renamed = nameChanged();
    const bool moved = situationChanged();
    if (!renamed && !moved)
        return true;
    const QString name = ui->lineEditALH->text();
    const QString situationText = ui->comboBoxSituation->currentText();
    // The rename and the move land together in one transaction.
    const bool ok = runAtomic(
        [&] {
            if (renamed && !alhs->setName(alh, name))
                return false;
            if (moved) {
                int id = situationId;
                // Without a chosen id, the situation is found by exact name. Failing that, the
                // box's current entry is renamed when it has a real id, and otherwise a new one is
                // inserted. For example, if the box shows situation 4 "Konter", "Konter 2" is
                // typed and no situation has that name, situation 4 is renamed.
                if (id == 0) {
                    BX_DB_Entity *situation = situations->getEntityWithIdenticalName(situationText);
                    if (!situation) {
                        const int current = ui->comboBoxSituation->currentData(Qt::UserRole).toInt();
                        if (current < 1) {
                            situation = situations->insertSituation(situationText);
                        } else {
                            // the situation shown is renamed: every set play of it follows
                            situation = situations->getEntity(current);
                            if (situation && !situations->setSituation(situation, situationText))
                                return false;
                        }
                        if (!situation || !situations->submitModel())
                            return false;
                    }
                    id = situation->id;
                }
                if (!alhs->setSituation(alh, id))
                    return false;
            }
            return alhs->submitModel();
        },
        {situations, alhs});
    if (!ok)
        return false;
    // situationId is read back from the stored set play, so a later reset starts from it.
    situationId = alh->getSituation() ? alh->getSituation()->id : 0;
    emit updateALH();
    // Every playbook entry using the set play is signalled as removed and then added, so listeners
    // show its new name and situation.
    for (BX_DB_Entity *entry : playbooks->getEntitesWithEntity(alh)) {
        emit playbookChanged(entry->getTeam(), entry, eSignalRemoved);
        emit playbookChanged(entry->getTeam(), entry, eSignalAdded);
    }
    return true;
}

bool BX_UI_Dialog_AddALH::hasChanges()
{
    return nameChanged() || situationChanged();
}

QString BX_UI_Dialog_AddALH::closingQuestion() const
{
    const auto *alh = dynamic_cast<const BX_DB_EntityALH *>(pALH);
    return tr("Die Daten fuer die Ausloesehandlung %1 wurden geaendert. Moechten Sie die Aenderungen speichern?")
        .arg(alh ? QString(alh->explorerString()) : QString());
}

void BX_UI_Dialog_AddALH::resetForm()
{
    // The ids go back to the stored values, and the forms are refilled with signals cut. Otherwise
    // the refill's own text and index changes would reach the handlers and overwrite the restored
    // ids.
    alhId = pALH ? pALH->id : 0;
    situationId = pALH && pALH->getSituation() ? pALH->getSituation()->id : 0;
    disconnectSignals();
    initForms();
    connectSignals();
}

void BX_UI_Dialog_AddALH::emitClosed()
{
    emit db->dialogALHClosed();
}
