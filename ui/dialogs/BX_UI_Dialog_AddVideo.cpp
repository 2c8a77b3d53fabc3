/*
 * Adds a match video record to a season or edits an existing one. showDialog goes through
 * openInMode to setActiveMode, which fixes the team, the video and pSaison, fills the form with
 * its signals cut off and then runs on_updateButtons; that slot rewrites the description, marks
 * missing or changed fields and enables the buttons. Adding runs insertVideo and submitModel as
 * one atomic step on the video model. Saving an edit does the same with setVideo under a
 * home/guest filter that is put back afterwards, then moves the record under its new explorer
 * parent. pSaison, fixed when the dialog opens, feeds the team lists, the new record and the team
 * dialog.
 */
#include "BX_UI_Dialog_AddVideo.h"
#include "ui_BX_UI_Dialog_AddVideo.h"

#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_DB_Translator.h"
#include "BX_Util_Date.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {
// Settings key for the folder of the last video file picked; the file button opens there, or in
// the home folder when it is unset.
const char *const keyVideoDirectory = "videoDirectory";
}

BX_UI_Dialog_AddVideo::BX_UI_Dialog_AddVideo(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent), ui(std::make_unique<Ui::BX_UI_Dialog_AddVideo>())
{
    ui->setupUi(this);
    applyFrameTexts();
    setButtons(ui->pushButtonAddVideo, ui->pushButtonAccept, ui->pushButtonReject);
    // Connected only after setupUi, so the widgets exist.
    connectSignals();
}

BX_UI_Dialog_AddVideo::~BX_UI_Dialog_AddVideo() = default;

// retranslateUi puts back every text from the form, so the season name in the header is saved and
// restored around it, and so is the auto-update toggle.
void BX_UI_Dialog_AddVideo::updateLanguage()
{
    const QString header = ui->labelHeader->text();
    const bool autoUpdate = ui->pushButtonAutoUpdate->isChecked();
    ui->retranslateUi(this);
    ui->labelHeader->setText(header);
    ui->pushButtonAutoUpdate->setChecked(autoUpdate);
    // Item 0 is the placeholder that initForms passes to fillComboBoxTeamSorted; it is
    // retranslated only when the combo has items.
    if (ui->comboBoxHeim->count() > 0)
        ui->comboBoxHeim->setItemText(0, tr("<Team auswaehlen>"));
    if (ui->comboBoxGast->count() > 0)
        ui->comboBoxGast->setItemText(0, tr("<Team auswaehlen>"));
    applyFrameTexts();
}

void BX_UI_Dialog_AddVideo::connectSignals()
{
    // Both team combos, the date and both line edits run on_updateButtons, so the marks and
    // buttons follow every edit.
    for (QComboBox *box : {ui->comboBoxHeim, ui->comboBoxGast})
        keep(connect(box, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddVideo::on_updateButtons));
    keep(connect(ui->dateEdit, &QDateEdit::dateChanged, this, &BX_UI_Dialog_AddVideo::on_updateButtons));
    for (QLineEdit *edit : {ui->lineEditFilename, ui->lineEditBeschreibung})
        keep(connect(edit, &QLineEdit::textChanged, this, &BX_UI_Dialog_AddVideo::on_updateButtons));
}

void BX_UI_Dialog_AddVideo::showDialog(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison,
                                       const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddVideo::setActiveMode, point, team, video, saison);
}

void BX_UI_Dialog_AddVideo::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison)
{
    setEntities(team, video);
    // seasonFor resolves the season from the team or from the given season; the header is left
    // empty when none is found.
    pSaison = seasonFor(team, saison);
    ui->labelHeader->setText(pSaison ? QString(pSaison->name()) : QString());
    // The form is filled before on_updateButtons, so marks and buttons are computed from the new
    // values.
    initForms();
    on_updateButtons();
}

void BX_UI_Dialog_AddVideo::initForms()
{
    // Signals are cut while filling, so no setDate or setText runs on_updateButtons on a
    // half-filled form.
    disconnectSignals();
    const bool edit = isEditMode();
    // Edit mode preselects the video's stored home and guest team ids; add mode passes 0, which
    // leaves the placeholder selected, and starts from today with an empty file and description.
    db->fillComboBoxTeamSorted(ui->comboBoxHeim, pSaison, tr("<Team auswaehlen>"),
                               edit ? idOf(pEntity->getHeim()) : 0);
    db->fillComboBoxTeamSorted(ui->comboBoxGast, pSaison, tr("<Team auswaehlen>"),
                               edit ? idOf(pEntity->getGast()) : 0);
    ui->dateEdit->setDate(edit ? pEntity->datum().date : QDate::currentDate());
    ui->lineEditFilename->setText(edit ? QString(pEntity->filename()) : QString());
    ui->lineEditBeschreibung->setText(edit ? QString(pEntity->bemerkung()) : QString());
    connectSignals();
}

QString BX_UI_Dialog_AddVideo::autoDescription(const QDate &date, BX_DB_Entity *heim, BX_DB_Entity *gast,
                                               eLanguageType language)
{
    return BX_Util_Date(date).localString(language) + QStringLiteral(": ")
        + QString(BX_DB_Entity::nameOrDash(heim ? heim->getVerein() : nullptr)) + QStringLiteral(" - ")
        + QString(BX_DB_Entity::nameOrDash(gast ? gast->getVerein() : nullptr));
}

void BX_UI_Dialog_AddVideo::updateDescription()
{
    // only a change of a team or the date rewrites the description; typing
    // in the description or the file name never does
    const QObject *cause = sender();
    // Calls that do not come from the two team combos or the date edit, such as the direct call
    // from setActiveMode, leave the text as it is, and so does a switched-off toggle.
    if (!ui->pushButtonAutoUpdate->isChecked()
        || (cause != ui->comboBoxHeim && cause != ui->comboBoxGast && cause != ui->dateEdit))
        return;
    const int heim = dataOf(ui->comboBoxHeim);
    const int gast = dataOf(ui->comboBoxGast);
    BX_DB_TableModel *teams = db->getTableModel(eEntityTeam);
    // Both teams are needed: while either combo shows its placeholder (0), the description is left
    // unchanged.
    if (heim == 0 || gast == 0 || !teams)
        return;
    // The language comes from the translator, or the default when there is none.
    BX_DB_Translator *translator = db->getTranslator();
    ui->lineEditBeschreibung->setText(autoDescription(ui->dateEdit->date(), teams->getEntity(heim),
                                                      teams->getEntity(gast),
                                                      translator ? translator->getLanguageType()
                                                                 : BX_Util_Date::defaultLanguage()));
}

bool BX_UI_Dialog_AddVideo::fileExists() const
{
    // a folder or a pipe exists as well, but no player opens it as a video
    const QString name = ui->lineEditFilename->text();
    // QFileInfo resolves a relative name against the process's current directory.
    return !isBlank(name) && QFileInfo(name).isFile();
}

QString BX_UI_Dialog_AddVideo::absoluteFilename() const
{
    // This absolute form is what gets stored, so after a save the field shows the full path.
    return QFileInfo(ui->lineEditFilename->text()).absoluteFilePath();
}

bool BX_UI_Dialog_AddVideo::isValidInput()
{
    // Only the two teams and an existing file are required; the date and the description are not
    // checked.
    return dataOf(ui->comboBoxHeim) != 0 && dataOf(ui->comboBoxGast) != 0 && fileExists();
}

bool BX_UI_Dialog_AddVideo::markChanges()
{
    // Each label is paired with whether its field differs from the stored video.
    return markLabels({
        {ui->labelHeim, dataOf(ui->comboBoxHeim) != idOf(pEntity->getHeim())},
        {ui->labelGast, dataOf(ui->comboBoxGast) != idOf(pEntity->getGast())},
        {ui->labelDatum, ui->dateEdit->date() != pEntity->datum().date},
        {ui->labelFilename, ui->lineEditFilename->text() != QString(pEntity->filename())},
        {ui->labelBeschreibung, ui->lineEditBeschreibung->text() != QString(pEntity->bemerkung())},
    });
}

void BX_UI_Dialog_AddVideo::on_updateButtons()
{
    // The description is rewritten first, so markChanges compares the new text.
    updateDescription();
    const bool noHeim = dataOf(ui->comboBoxHeim) == 0;
    const bool noGast = dataOf(ui->comboBoxGast) == 0;
    const bool noFile = !fileExists();
    markLabel(ui->pushButtonFilename, noFile);
    // In edit mode, missing teams and a missing file are marked on top of the change marks, so
    // they stay marked even when unchanged; accept and reject are enabled only for a valid change.
    if (isEditMode()) {
        const bool changed = markChanges();
        if (noHeim)
            markLabel(ui->labelHeim, true);
        if (noGast)
            markLabel(ui->labelGast, true);
        if (noFile)
            markLabel(ui->labelFilename, true);
        const bool enable = changed && isValidInput();
        ui->pushButtonAccept->setEnabled(enable);
        ui->pushButtonReject->setEnabled(enable);
        return;
    }
    markLabel(ui->labelHeim, noHeim);
    markLabel(ui->labelGast, noGast);
    markLabel(ui->labelFilename, noFile);
    ui->pushButtonAddVideo->setEnabled(isValidInput());
}

void BX_UI_Dialog_AddVideo::on_pushButtonFilename_clicked()
{
    QSettings settings;
    const QString folder = settings.value(QLatin1String(keyVideoDirectory), QDir::homePath()).toString();
    const QString path = BX_Util_Dialogs::getOpenFileName(this, tr("Speicherort aendern"), folder,
                                                          tr("All Files(*.*)"));
    if (path.isEmpty())
        return;
    // Opening read-only and closing again only checks that the file can be read.
    QFile file(path);
    // opening a pipe would hold the dialog until another program writes into it
    if (!BX_Util_SaveFile::readRefusal(path).isEmpty() || !file.open(QIODevice::ReadOnly)) {
        BX_Util_MessageBox::warning(tr("Die Videodatei %1 ist nicht verfuegbar.\nBitte ueberpruefen Sie, ob die "
                                       "Videodatei vorhanden und lesbar ist.")
                                        .arg(path));
        return;
    }
    file.close();
    // Setting the text fires textChanged, which runs on_updateButtons.
    ui->lineEditFilename->setText(path);
    // The folder is stored only after the file proved readable.
    settings.setValue(QLatin1String(keyVideoDirectory), QFileInfo(path).absolutePath());
}

void BX_UI_Dialog_AddVideo::on_pushButtonAddTeam_clicked()
{
    // UniqueConnection keeps repeated clicks from stacking connections; on_addDialogFinished drops
    // it again, so later dialogs do not refill this one.
    connect(db, &BX_DataBase::dialogFinished, this, &BX_UI_Dialog_AddVideo::on_addDialogFinished,
            Qt::UniqueConnection);
    emit db->showDialogTeam(nullptr, pSaison, nullptr, nullptr, nullptr);
}

void BX_UI_Dialog_AddVideo::on_addDialogFinished()
{
    disconnect(db, &BX_DataBase::dialogFinished, this, &BX_UI_Dialog_AddVideo::on_addDialogFinished);
    // The team combos are refilled, so a newly added team can be chosen.
    initForms();
    on_updateButtons();
}

BX_DB_Entity *BX_UI_Dialog_AddVideo::explorerParent(BX_DB_Entity *video) const
{
    return sideOwner(pParent, video);
}

void BX_UI_Dialog_AddVideo::on_pushButtonAddVideo_clicked()
{
    // Edits are saved through acceptChanges; this button only adds.
    if (isEditMode() || !isValidInput())
        return;
    auto *videos = static_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
    if (!videos)
        return;
    const QString description = ui->lineEditBeschreibung->text();
    BX_DB_Entity *video = nullptr;
    // Insert and submit run as one unit on the video model; a null record or a failed submit makes
    // ok false, and nothing is emitted.
    const bool ok = runAtomic(
        [&] {
            // a record made here is a file record: no url
            video = videos->insertVideo(BX_Util_Date(ui->dateEdit->date()), dataOf(ui->comboBoxHeim),
                                        dataOf(ui->comboBoxGast), absoluteFilename(), description,
                                        idOf(pSaison), QString());
            return video && videos->submitModel();
        },
        {videos});
    if (!ok)
        return;
    emit videoChanged(explorerParent(video), video, eSignalAdded);
    // The form keeps its values; on_updateButtons recomputes the marks and the add button for
    // them.
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Video %1 erfolgreich hinzugefuegt.").arg(description));
}

bool BX_UI_Dialog_AddVideo::acceptChanges()
{
    auto *video = static_cast<BX_DB_EntityVideo *>(pEntity);
    auto *videos = static_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
    if (!video || !videos)
        return false;
    // Taken before the write: afterwards the stored values equal the fields, and every mark would
    // read as unchanged.
    const bool changed = markChanges();
    BX_DB_Entity *oldParent = pParent;
    // the home/guest filter is only for this write; the model's readers keep theirs
    const QString previousFilter = videos->filter();
    const bool ok = runAtomic(
        [&] {
            videos->setHeimGastFilter(pParent);
            // the stored url stays: the dialog edits the file, not where it came from
            return videos->setVideo(video, BX_Util_Date(ui->dateEdit->date()), dataOf(ui->comboBoxHeim),
                                    dataOf(ui->comboBoxGast), absoluteFilename(),
                                    ui->lineEditBeschreibung->text(), idOf(pSaison), video->url())
                && videos->submitModel();
        },
        {videos});
    // The previous filter is put back whether or not the write succeeded.
    videos->setFilterIfChanged(previousFilter);
    if (!ok)
        return false;
    // the field shows the path as stored
    disconnectSignals();
    ui->lineEditFilename->setText(video->filename());
    connectSignals();
    // a video that left the dialog's team is edited on under the team the
    // explorer now shows it under, so the next save finds its row
    pParent = explorerParent(video);
    // Only a real change moves the row: it is removed under the old parent and added under the new
    // one, even when both are the same team.
    if (changed) {
        emit videoChanged(oldParent, video, eSignalRemoved);
        emit videoChanged(pParent, video, eSignalAdded);
    }
    return true;
}

bool BX_UI_Dialog_AddVideo::hasChanges()
{
    // Compares the same five fields as markChanges without marking any label.
    return dataOf(ui->comboBoxHeim) != idOf(pEntity->getHeim())
        || dataOf(ui->comboBoxGast) != idOf(pEntity->getGast()) || ui->dateEdit->date() != pEntity->datum().date
        || ui->lineEditFilename->text() != QString(pEntity->filename())
        || ui->lineEditBeschreibung->text() != QString(pEntity->bemerkung());
}

QString BX_UI_Dialog_AddVideo::closingQuestion() const
{
    return tr("Die Daten fuer das Video wurden geaendert. Moechten Sie die Aenderungen speichern?");
}

void BX_UI_Dialog_AddVideo::resetForm()
{
    // Puts the fields back to the stored video in edit mode, or to the empty start values in add
    // mode.
    initForms();
}
