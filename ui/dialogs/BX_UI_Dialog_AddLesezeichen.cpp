/*
 * Runs the bookmark form of a team in two modes: with no bookmark it adds new bookmarks under the
 * team, and with a bookmark it edits that bookmark's name and address. showDialog passes the team,
 * the bookmark and an address through openInMode to setActiveMode, which fills the fields from
 * urlText. Each keystroke then runs on_updateButtons, which marks changed or empty labels and
 * enables the buttons. Adding inserts and submits at once through the web browser table model;
 * acceptChanges writes an edit under a team filter that is put back afterwards. Each successful
 * write with a new text is announced through lesezeichenChanged, so the explorer can update its
 * items.
 */
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "ui_BX_UI_Dialog_AddLesezeichen.h"

#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityWebBrowser.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

BX_UI_Dialog_AddLesezeichen::BX_UI_Dialog_AddLesezeichen(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddLesezeichen>())
{
    // setupUi creates the line edits, so it must run before their maximum lengths and the frame
    // texts are set.
    ui->setupUi(this);
    // the name and the address are bounded by what their columns declare
    ui->lineEditName->setMaxLength(BX_Util_String::declaredLength(eEntityWebBrowser, BX_Util_Global::columnName()));
    ui->lineEditURL->setMaxLength(BX_Util_String::declaredLength(eEntityWebBrowser, BX_Util_Global::columnUrl()));
    applyFrameTexts();
    setButtons(ui->pushButtonAddURL, ui->pushButtonAccept, ui->pushButtonReject);
    connectSignals();
}

BX_UI_Dialog_AddLesezeichen::~BX_UI_Dialog_AddLesezeichen() = default;

void BX_UI_Dialog_AddLesezeichen::updateLanguage()
{
    // The header holds a team's name, not a translated text, so it is saved before retranslateUi
    // resets it to the form's text and is put back afterwards.
    const QString header = ui->labelHeader->text();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    applyFrameTexts();
}

void BX_UI_Dialog_AddLesezeichen::connectSignals()
{
    // Both lines feed the same slot, so the marks and the buttons follow every change of either
    // field.
    keep(connect(ui->lineEditName, &QLineEdit::textChanged, this, &BX_UI_Dialog_AddLesezeichen::on_updateButtons));
    keep(connect(ui->lineEditURL, &QLineEdit::textChanged, this, &BX_UI_Dialog_AddLesezeichen::on_updateButtons));
}

void BX_UI_Dialog_AddLesezeichen::showDialog(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url,
                                             const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddLesezeichen::setActiveMode, point, team, lesezeichen, url);
}

void BX_UI_Dialog_AddLesezeichen::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url)
{
    setEntities(team, lesezeichen);
    // In edit mode the bookmark's stored address wins over the given url, which only seeds add
    // mode.
    urlText = lesezeichen ? QString(lesezeichen->url()) : url;
    ui->labelHeader->setText(teamHeader(team));
    // The fields are filled before on_updateButtons, so the marks compare the texts the form
    // finally shows.
    initForms();
    on_updateButtons();
}

void BX_UI_Dialog_AddLesezeichen::initForms()
{
    // A stored name or address an older file holds longer than the column
    // declares is shown whole: the field would cut it, and a new name would
    // store the cut address.
    const QString name = isEditMode() ? QString(pEntity->name()) : QString();
    // The limits are raised before setText, because a line edit cuts text longer than its maximum
    // length; for example, a declared length of 100 and a stored name of 120 characters gives a
    // limit of 120, so all 120 are kept.
    ui->lineEditName->setMaxLength(
        qMax(BX_Util_String::declaredLength(eEntityWebBrowser, BX_Util_Global::columnName()), int(name.size())));
    ui->lineEditURL->setMaxLength(
        qMax(BX_Util_String::declaredLength(eEntityWebBrowser, BX_Util_Global::columnUrl()), int(urlText.size())));
    ui->lineEditName->setText(name);
    ui->lineEditURL->setText(urlText);
}

bool BX_UI_Dialog_AddLesezeichen::isValidInput()
{
    // A text of blanks counts as input here, unlike in hasChanges.
    return !ui->lineEditName->text().isEmpty() && !ui->lineEditURL->text().isEmpty();
}

void BX_UI_Dialog_AddLesezeichen::on_updateButtons()
{
    const bool noName = ui->lineEditName->text().isEmpty();
    const bool noUrl = ui->lineEditURL->text().isEmpty();
    if (isEditMode()) {
        // The marks compare the fields with the stored bookmark, and their combined result tells
        // whether anything differs.
        const bool changed = markLabels({
            {ui->labelName, ui->lineEditName->text() != QString(pEntity->name())},
            {ui->labelUrl, ui->lineEditURL->text() != QString(pEntity->url())},
        });
        // An empty field is marked as well, whatever the comparison gave.
        if (noName)
            markLabel(ui->labelName, true);
        if (noUrl)
            markLabel(ui->labelUrl, true);
        // Accept and reject are both enabled only for a valid change, so emptying a field turns
        // off reject too.
        const bool enable = changed && isValidInput();
        ui->pushButtonAccept->setEnabled(enable);
        ui->pushButtonReject->setEnabled(enable);
        return;
    }
    // Add mode has nothing stored to compare with, so only empty fields are marked.
    markLabel(ui->labelName, noName);
    markLabel(ui->labelUrl, noUrl);
    ui->pushButtonAddURL->setEnabled(isValidInput());
}

void BX_UI_Dialog_AddLesezeichen::on_pushButtonAddURL_clicked()
{
    // a bookmark always hangs under a team
    if (isEditMode() || !pParent || !isValidInput())
        return;
    // A null model ends the add before anything is written.
    auto *model = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
    if (!model)
        return;
    const QString name = ui->lineEditName->text();
    const QString url = ui->lineEditURL->text();
    BX_DB_Entity *lesezeichen = nullptr;
    // The insert and the submit run together in runAtomic; a null bookmark or a failed submit
    // gives false, and then nothing is announced or toasted.
    const bool ok = runAtomic(
        [&] {
            lesezeichen = model->insertURL(name, url, pParent->id);
            return lesezeichen && model->submitModel();
        },
        {model});
    if (!ok)
        return;
    emit lesezeichenChanged(pParent, lesezeichen, eSignalAdded);
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Lesezeichen %1 erfolgreich hinzugefuegt.").arg(name));
}

bool BX_UI_Dialog_AddLesezeichen::acceptChanges()
{
    auto *lesezeichen = static_cast<BX_DB_EntityWebBrowser *>(pEntity);
    auto *model = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
    if (!lesezeichen || !model || !pParent)
        return false;
    const QString name = ui->lineEditName->text();
    const QString url = ui->lineEditURL->text();
    // This is taken before the write, so it compares with the texts as they were stored before
    // this accept.
    const bool changed = name != QString(lesezeichen->name()) || url != QString(lesezeichen->url());
    // A row the setter cannot find is a failure: nothing is written and the
    // explorer is told nothing. The team filter is only for this write: the
    // browser recognises the bookmarks of every team in the same model.
    const QString previousFilter = model->filter();
    const bool ok = runAtomic(
        [&] {
            model->setEntityFilter(pParent);
            return model->setURL(lesezeichen, name, url, pParent->id) && model->submitModel();
        },
        {model});
    // This sits outside runAtomic, so the earlier filter comes back whether the write succeeded or
    // failed.
    model->setFilterIfChanged(previousFilter);
    if (!ok)
        return false;
    // An accept with no new text still succeeds, but it sends no signal, so the explorer keeps its
    // item.
    if (changed) {
        // the explorer takes the item out and puts it in again with its new text
        emit lesezeichenChanged(pParent, lesezeichen, eSignalRemoved);
        emit lesezeichenChanged(pParent, lesezeichen, eSignalAdded);
    }
    return true;
}

bool BX_UI_Dialog_AddLesezeichen::hasChanges()
{
    // a name or address of blanks only is not a change worth asking about
    const QString name = ui->lineEditName->text();
    // For example, with a stored name "Club", a typed "   " is no change, while "Club site" is.
    if (name != QString(pEntity->name()) && !isBlank(name))
        return true;
    const QString url = ui->lineEditURL->text();
    return url != QString(pEntity->url()) && !isBlank(url);
}

QString BX_UI_Dialog_AddLesezeichen::closingQuestion() const
{
    // pEntity may be null here; the question then names no bookmark.
    return tr("Das Lesezeichen %1 wurde geaendert. Moechten Sie die Aenderungen speichern?")
        .arg(pEntity ? QString(pEntity->name()) : QString());
}

void BX_UI_Dialog_AddLesezeichen::resetForm()
{
    // The stored address replaces any url that add mode was given. The fields are then refilled
    // with the kept connections dropped, so refilling does not run on_updateButtons for each
    // setText.
    if (pEntity)
        urlText = pEntity->url();
    disconnectSignals();
    initForms();
    connectSignals();
}

QString BX_UI_Dialog_AddLesezeichen::acceptedText() const
{
    return tr("Aenderungen uebernommen.");
}
