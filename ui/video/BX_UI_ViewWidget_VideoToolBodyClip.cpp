/*
 * Shows and edits one clip's players, playbooks, situations, times and description for whatever
 * clip the player reports as current. on_updateClip takes the clip, refills a side's lists only
 * when that side's team differs from the one they were last filled for, and initClip then shows
 * the clip's values. The Choice table pairs each of the eight boxes with the clip getter and model
 * setter it uses, so one loop serves them all. Every programmatic fill runs between
 * disconnectSignals and connectSignals, so filling the form never writes back. A choice or time
 * change is written at once inside its own transaction scope, and a refused write shows the stored
 * clip again.
 */
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"

#include "BX_UI_ComboBoxElide.h"
#include "ui_BX_UI_ViewWidget_VideoToolBodyClip.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_DataBase.h"
#include "BX_UI_ClipFilterScope.h"
#include "BX_UI_IconSet.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QSettings>

namespace {

// One editor is shared by every instance and stays empty until setSituationEditor stores one;
// addSituation calls it only when it is set.
BX_UI_ViewWidget_VideoToolBodyClip::NameListEditor &situationEditor()
{
    static BX_UI_ViewWidget_VideoToolBodyClip::NameListEditor editor;
    return editor;
}

// the club name of a team, "-" without one
QString clubName(BX_DB_Entity *team)
{
    BX_DB_Entity *club = team ? team->getVerein() : nullptr;
    return club ? QString(club->name()) : QStringLiteral("-");
}

// 0 stands for no entity, the same value isDirty expects to see in a box when the clip has none.
int idOf(BX_DB_Entity *entity)
{
    return entity ? entity->id : 0;
}

}

// The box is a pointer to a member of the generated form, so ui.get()->*box reaches that box on
// this instance's own form.
struct BX_UI_ViewWidget_VideoToolBodyClip::Choice
{
    QComboBox *Ui::BX_UI_ViewWidget_VideoToolBodyClip::*box;
    BX_DB_Entity *(BX_DB_EntityClip::*get)() const;
    bool (BX_DB_TableModelClip::*set)(BX_DB_EntityClip *, int);
    int clipFilter; // the explorer's clip filter mode that shows this kind
};

const QList<BX_UI_ViewWidget_VideoToolBodyClip::Choice> &BX_UI_ViewWidget_VideoToolBodyClip::choices()
{
    using U = Ui::BX_UI_ViewWidget_VideoToolBodyClip;
    using C = BX_DB_EntityClip;
    using M = BX_DB_TableModelClip;
    // Built once on first call and never changed, so each element's address lasts for the whole
    // program; connectSignals relies on this when it captures a reference to a Choice. clipFilter
    // groups the rows: 2 marks the ALH boxes and 3 the situation boxes, and initClip and
    // on_choiceChanged branch on it.
    static const QList<Choice> table = {
        {&U::comboBoxSpieler1Heim, &C::getSpieler1Heim, &M::setSpieler1Heim, 1},
        {&U::comboBoxSpieler2Heim, &C::getSpieler2Heim, &M::setSpieler2Heim, 1},
        {&U::comboBoxSpieler1Gast, &C::getSpieler1Gast, &M::setSpieler1Gast, 1},
        {&U::comboBoxSpieler2Gast, &C::getSpieler2Gast, &M::setSpieler2Gast, 1},
        {&U::comboBoxALHHeim, &C::getALHHeim, &M::setALHHeim, 2},
        {&U::comboBoxALHGast, &C::getALHGast, &M::setALHGast, 2},
        {&U::comboBoxSituationHeim, &C::getSituationHeim, &M::setSituationHeim, 3},
        {&U::comboBoxSituationGast, &C::getSituationGast, &M::setSituationGast, 3},
    };
    return table;
}

void BX_UI_ViewWidget_VideoToolBodyClip::setSituationEditor(NameListEditor editor)
{
    // Replaces the editor for all instances at once, including ones already built.
    situationEditor() = std::move(editor);
}

BX_UI_ViewWidget_VideoToolBodyClip::BX_UI_ViewWidget_VideoToolBodyClip(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent), ui(new Ui::BX_UI_ViewWidget_VideoToolBodyClip), dataBase(dataBase), dockParent(parent)
{
    // Without a database there is no player, and every later use checks player first.
    if (dataBase)
        player = dynamic_cast<BX_DB_OpenCVPlayer *>(dataBase->getPlayer());
    ui->setupUi(this);
    ui->toolButtonFontSizeIncrease->setIcon(iconZoomIn());
    ui->toolButtonFontSizeDecrease->setIcon(iconZoomOut());
    ui->toolButtonStretch->setIcon(iconArrows());
    ui->toolButtonUndockClip->setIcon(iconUndockWidget());
    for (QToolButton *add : {ui->toolButtonAddSpieler1Heim, ui->toolButtonAddSpieler2Heim, ui->toolButtonAddSpieler1Gast,
                             ui->toolButtonAddSpieler2Gast, ui->toolButtonAddALHHeim, ui->toolButtonAddALHGast,
                             ui->toolButtonAddSituationHeim, ui->toolButtonAddSituationGast})
        add->setIcon(iconPlus());
    ui->startTimeEdit->setCurrentSectionIndex(2);
    ui->endTimeEdit->setCurrentSectionIndex(2);
    // Each box keeps room for at least ten characters, so the narrow panel cannot squeeze it
    // smaller.
    for (Choice const &choice : choices()) {
        (ui.get()->*choice.box)->setMinimumContentsLength(10);
        // a long name in the narrow panel is shortened with its tooltip, never cut
        BX_UI_ComboBoxElide::install(ui.get()->*choice.box);
    }
    // Mirrors the current settings' auto-complete flag; with no database or no current settings it
    // starts unchecked.
    ui->pushButtonAutoUpdate->setChecked(dataBase && dataBase->getCurrent() &&
                                         dataBase->getCurrent()->showCurrentClipComplete);
    ui->toolButtonStretch->setToolTip(tr("Ansicht auf/zu klappen"));
    ui->toolButtonUndockClip->setToolTip(tr("Fenster entkoppeln"));
    updateButtonStyles();
    updateStylesheets();
    installEventFilter(this);
    // the lists start as for no clip: "-" and every situation
    initComboBoxSpieler(true, true);
    initComboBoxPlaybook(true, true);
    initComboBoxSituation(true, true);
    // currentClip is still null here, so the fields are emptied and disabled.
    initClip();
    // Connected last, so the fills above cannot trigger writes.
    connectSignals();
}

BX_UI_ViewWidget_VideoToolBodyClip::~BX_UI_ViewWidget_VideoToolBodyClip() = default;

void BX_UI_ViewWidget_VideoToolBodyClip::connectSignals()
{
    // A non-empty list means the form is already connected; connecting again would run every slot
    // twice for one change.
    if (!formConnections.isEmpty())
        return;
    using Self = BX_UI_ViewWidget_VideoToolBodyClip;
    if (player) {
        formConnections << connect(player, &BX_DB_OpenCVPlayer::setCurrentClip, this, &Self::on_updateClip);
        formConnections << connect(player, &BX_DB_OpenCVPlayer::showErrorMessage, this, &Self::on_showErrorMessage);
        formConnections << connect(player, &BX_DB_OpenCVPlayer::updateOpenCVPlayer, this,
                                   &Self::on_updateOpenCVPlayer);
    }
    formConnections << connect(ui->pushButtonAutoUpdate, &QPushButton::clicked, this, &Self::on_updateAutoComplete);
    formConnections << connect(ui->textEditBeschreibung, &QTextEdit::textChanged, this,
                               &Self::on_textEditBeschreibungTextChanged);
    formConnections << connect(ui->startTimeEdit, &QTimeEdit::timeChanged, this, &Self::on_startTimeEditTimeChanged);
    formConnections << connect(ui->endTimeEdit, &QTimeEdit::timeChanged, this, &Self::on_endTimeEditTimeChanged);
    // The captured reference points into the static table and stays valid; the index argument is
    // ignored because the slot reads the box's current data itself.
    for (Choice const &choice : choices())
        formConnections << connect(ui.get()->*choice.box, &QComboBox::currentIndexChanged, this,
                                   [this, &choice](int) { on_choiceChanged(choice); });
}

void BX_UI_ViewWidget_VideoToolBodyClip::disconnectSignals()
{
    for (QMetaObject::Connection const &connection : std::as_const(formConnections))
        disconnect(connection);
    // Emptying the list is what lets the next connectSignals connect again.
    formConnections.clear();
}

BX_DB_TableModelClip *BX_UI_ViewWidget_VideoToolBodyClip::clipModel() const
{
    // May be null; every caller checks it before calling a setter.
    return dataBase ? qobject_cast<BX_DB_TableModelClip *>(dataBase->getTableModel(eEntityClip)) : nullptr;
}

BX_DB_Entity *BX_UI_ViewWidget_VideoToolBodyClip::clipVideo() const
{
    return currentClip ? currentClip->getVideo() : nullptr;
}

// Qt returns -1 when no item carries the id. initClip counts only index 1 or above as found, so
// both -1 and the "-" row at index 0 lead to a refill.
int BX_UI_ViewWidget_VideoToolBodyClip::indexOfId(QComboBox *box, int id)
{
    return box->findData(QVariant(id), Qt::UserRole, Qt::MatchExactly);
}

// --- taking a clip and filling the lists ------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::on_updateClip(BX_DB_EntityClip *pCurrentClip)
{
    currentClip = pCurrentClip;
    BX_DB_Entity *video = clipVideo();
    // Disconnected before any refill, so the values put into the boxes are not taken for user
    // edits.
    disconnectSignals();
    if (!video) {
        // A clip without a video shows like no clip. The lists are emptied,
        // so the teams they were filled for are forgotten too: the next clip
        // with a video fills them again.
        currentClip = nullptr;
        loadedHeim = nullptr;
        loadedGast = nullptr;
        initComboBoxPlaybook(true, true);
        initComboBoxSituation(true, true);
        initComboBoxSpieler(true, true);
        initClip();
        connectSignals();
        return;
    }
    // Compared with the teams the lists were last filled for. Example: the next clip of the same
    // video leaves both flags false, so only initClip runs; a video with the same home team but a
    // new guest refills only the guest lists.
    const bool home = video->getHeim() != loadedHeim;
    const bool guest = video->getGast() != loadedGast;
    loadedHeim = video->getHeim();
    loadedGast = video->getGast();
    // All three fills finish before initClip selects values in them.
    if (home || guest) {
        initComboBoxPlaybook(home, guest);
        initComboBoxSituation(home, guest);
        initComboBoxSpieler(home, guest);
    }
    initClip();
    connectSignals();
}

void BX_UI_ViewWidget_VideoToolBodyClip::initComboBoxSpieler(bool home, bool guest)
{
    if (!dataBase)
        return;
    BX_DB_Entity *video = clipVideo();
    const QString none = tr("-");
    if (home) {
        BX_DB_Entity *team = video ? video->getHeim() : nullptr;
        dataBase->fillComboBoxTeamSpielerSorted(ui->comboBoxSpieler1Heim, team, none,
                                                video ? currentClip->getSpieler1Heim() : nullptr);
        dataBase->fillComboBoxTeamSpielerSorted(ui->comboBoxSpieler2Heim, team, none,
                                                video ? currentClip->getSpieler2Heim() : nullptr);
    }
    if (guest) {
        BX_DB_Entity *team = video ? video->getGast() : nullptr;
        dataBase->fillComboBoxTeamSpielerSorted(ui->comboBoxSpieler1Gast, team, none,
                                                video ? currentClip->getSpieler1Gast() : nullptr);
        dataBase->fillComboBoxTeamSpielerSorted(ui->comboBoxSpieler2Gast, team, none,
                                                video ? currentClip->getSpieler2Gast() : nullptr);
    }
    // longer names ask the panel for more room
    updateWidgetPosition();
}

void BX_UI_ViewWidget_VideoToolBodyClip::initComboBoxPlaybook(bool home, bool guest)
{
    if (!dataBase)
        return;
    BX_DB_Entity *video = clipVideo();
    const QString none = tr("-");
    if (home)
        dataBase->fillComboBoxTeamPlaybookSorted(ui->comboBoxALHHeim, video ? video->getHeim() : nullptr, none,
                                                 video ? currentClip->getALHHeim() : nullptr);
    if (guest)
        dataBase->fillComboBoxTeamPlaybookSorted(ui->comboBoxALHGast, video ? video->getGast() : nullptr, none,
                                                 video ? currentClip->getALHGast() : nullptr);
    updateWidgetPosition();
}

void BX_UI_ViewWidget_VideoToolBodyClip::initComboBoxSituation(bool home, bool guest)
{
    if (!dataBase)
        return;
    const QString none = tr("-");
    if (home)
        dataBase->fillComboBoxSorted(ui->comboBoxSituationHeim, eEntitySituation, none,
                                     currentClip ? idOf(currentClip->getSituationHeim()) : 0);
    if (guest)
        dataBase->fillComboBoxSorted(ui->comboBoxSituationGast, eEntitySituation, none,
                                     currentClip ? idOf(currentClip->getSituationGast()) : 0);
    updateWidgetPosition();
}

// Every caller runs this with the form signals disconnected, or the constructor runs it before
// they exist, so setting the values writes nothing back.
void BX_UI_ViewWidget_VideoToolBodyClip::initClip()
{
    const bool enabled = currentClip != nullptr;
    if (currentClip) {
        BX_DB_Entity *video = clipVideo();
        ui->textEditBeschreibung->setPlainText(currentClip->bemerkung());
        ui->startTimeEdit->setTime(currentClip->von().time);
        ui->endTimeEdit->setTime(currentClip->bis().time);
        ui->labelHeim->setText(clubName(video ? video->getHeim() : nullptr));
        ui->labelGast->setText(clubName(video ? video->getGast() : nullptr));
        for (Choice const &choice : choices()) {
            QComboBox *box = ui.get()->*choice.box;
            BX_DB_Entity *entity = (currentClip->*choice.get)();
            // Situation lists hold every situation, so no refill is tried for them.
            if (choice.clipFilter == 3) {
                box->setCurrentIndex(entity ? indexOfId(box, entity->id) : 0);
                continue;
            }
            if (!entity) {
                box->setCurrentIndex(0);
                continue;
            }
            const int index = indexOfId(box, entity->id);
            if (index >= 1) {
                box->setCurrentIndex(index);
                continue;
            }
            // the clip's choice is missing from the list: that side's lists
            // of this kind are filled again, appending and selecting it
            const bool home = box->objectName().endsWith(QLatin1String("Heim"));
            if (choice.clipFilter == 2)
                initComboBoxPlaybook(home, !home);
            else
                initComboBoxSpieler(home, !home);
        }
    } else {
        ui->labelHeim->setText(tr("-"));
        ui->labelGast->setText(tr("-"));
        for (Choice const &choice : choices())
            (ui.get()->*choice.box)->setCurrentIndex(0);
        ui->textEditBeschreibung->setPlainText(QString());
        ui->startTimeEdit->setTime(QTime(0, 0, 0));
        ui->endTimeEdit->setTime(QTime(0, 0, 0));
    }
    // The enabled state follows whether there is a clip, in both branches alike.
    ui->labelHeim->setEnabled(enabled);
    ui->labelGast->setEnabled(enabled);
    for (Choice const &choice : choices())
        (ui.get()->*choice.box)->setEnabled(enabled);
    ui->textEditBeschreibung->setEnabled(enabled);
    ui->startTimeEdit->setEnabled(enabled);
    ui->endTimeEdit->setEnabled(enabled);
}

// --- edits ------------------------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBodyClip::endScope(bool const &opened, bool const &written)
{
    // When no scope was opened, the write's own result stands. Otherwise a failed write is rolled
    // back and a good one committed, with the commit's result returned. Example: opened and
    // written but the commit fails gives false.
    if (!opened)
        return written;
    if (!written) {
        dataBase->rollbackTransaction();
        return false;
    }
    return dataBase->commitTransaction();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_choiceChanged(Choice const &choice)
{
    if (!currentClip)
        return;
    QComboBox *box = ui.get()->*choice.box;
    const int chosen = box->currentData().toInt();
    BX_DB_Entity *previous = (currentClip->*choice.get)();
    // Choosing the id already stored changes nothing; with no previous entity the write always
    // goes ahead.
    if (previous && previous->id == chosen)
        return;
    BX_DB_EntityClip *clip = currentClip;
    bool written = false;
    {
        // The scope lasts only for the write and accept; it ends with this block, before initClip
        // or the emit run.
        BX_UI_ClipFilterScope allRows(clipModel());
        // the choice is written at once and never pending: the scope opens
        // before it reaches the model, so a refusal drops it with the action
        // and hands back only the edits that were pending before
        const bool scope = dataBase->beginTransaction();
        if (BX_DB_TableModelClip *model = clipModel()) {
            (model->*choice.set)(clip, chosen);
            // With auto-complete on, the description is rebuilt from the boxes as shown and
            // written in the same action as the choice.
            if (dataBase->getCurrent() && dataBase->getCurrent()->showCurrentClipComplete)
                model->setBemerkung(clip, assembleBeschreibung());
        }
        // accept(true) runs before endScope, so the rollback or commit covers whatever the accept
        // stored.
        written = endScope(scope, accept(true));
    }
    if (!written) {
        // the clip was read back from the file: the editor shows it, and no
        // listener hears of a choice that was not stored
        disconnectSignals();
        initClip();
        connectSignals();
        return;
    }
    // Only when the explorer's clip filter shows this kind does the change go out. Example: a
    // situation box (3) changed while the filter is 1 emits nothing.
    if (dataBase->getCurrent() && dataBase->getCurrent()->currentClipFilter == choice.clipFilter)
        emit clipChanged(clip, previous);
}

// The start and end edits share this path and differ only in the setter passed.
void BX_UI_ViewWidget_VideoToolBodyClip::writeTime(bool (BX_DB_TableModelClip::*set)(BX_DB_EntityClip *,
                                                                                  BX_Util_Time const &),
                                                   QTime const &time)
{
    if (!currentClip)
        return;
    bool written = false;
    {
        BX_UI_ClipFilterScope allRows(clipModel());
        // like a choice: the time is the action's own edit, not a pending one
        const bool scope = dataBase->beginTransaction();
        if (BX_DB_TableModelClip *model = clipModel())
            (model->*set)(currentClip, BX_Util_Time(time));
        written = endScope(scope, accept(true));
    }
    if (!written) {
        // the refused time is not the clip's: show the stored one
        disconnectSignals();
        initClip();
        connectSignals();
        return;
    }
    // The player redraws the clip only after the new time was stored.
    if (player)
        emit player->redrawClip();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_startTimeEditTimeChanged(QTime const &time)
{
    writeTime(&BX_DB_TableModelClip::setVon, time);
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_endTimeEditTimeChanged(QTime const &time)
{
    writeTime(&BX_DB_TableModelClip::setBis, time);
}

// The description is written with accept(false) and no scope of its own. That skips the reload,
// which would otherwise replace the text the user is typing.
void BX_UI_ViewWidget_VideoToolBodyClip::on_textEditBeschreibungTextChanged()
{
    if (!currentClip)
        return;
    {
        BX_UI_ClipFilterScope allRows(clipModel());
        if (BX_DB_TableModelClip *model = clipModel())
            model->setBemerkung(currentClip, ui->textEditBeschreibung->toPlainText());
        accept(false);
    }
    if (player)
        emit player->redrawClip();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_updateAutoComplete()
{
    // Only the flag is stored; it takes effect on the next choice change.
    if (dataBase && dataBase->getCurrent())
        dataBase->getCurrent()->showCurrentClipComplete = ui->pushButtonAutoUpdate->isChecked();
}

// Builds "Club: item / item" for each side that has anything chosen, joined by " - ". Example: two
// home players A and B, a home playbook whose ALH is X, and a guest situation S give "HomeClub: A
// / B / X - GuestClub: S". With only the guest side set, no " - " comes first; with nothing chosen
// the result is empty.
QString BX_UI_ViewWidget_VideoToolBodyClip::assembleBeschreibung() const
{
    BX_DB_Entity *video = clipVideo();
    if (!video || !dataBase)
        return QString();
    BX_DB_TableModel *playbooks = dataBase->getTableModel(eEntityPlaybook);
    BX_DB_TableModel *situations = dataBase->getTableModel(eEntitySituation);
    QString text;
    // Tells the guest side whether a home part came before it and needs the " - " separator.
    bool homeWritten = false;
    auto side = [&](bool home, QComboBox *p1, QComboBox *p2, QComboBox *alh, QComboBox *situation) {
        const QString club = clubName(home ? video->getHeim() : video->getGast());
        bool written = false;
        auto append = [&](QString const &element) {
            if (written) {
                text += QStringLiteral(" / ");
            } else {
                if (!home && homeWritten)
                    text += QStringLiteral(" - ");
                text += club + QStringLiteral(": ");
                written = true;
            }
            text += element;
        };
        // Entries whose data is below 1, the "-" rows, are left out.
        if (p1->currentData().toInt() >= 1)
            append(p1->currentText());
        if (p2->currentData().toInt() >= 1)
            append(p2->currentText());
        const int playbookId = alh->currentData().toInt();
        if (playbookId >= 1 && playbooks) {
            // For a playbook the text written is the name of its ALH entity, not the name of the
            // playbook row.
            BX_DB_Entity *row = playbooks->getEntity(playbookId);
            if (BX_DB_Entity *setPlay = row ? row->getALH() : nullptr)
                append(setPlay->name());
        }
        const int situationId = situation->currentData().toInt();
        if (situationId >= 1 && situations) {
            if (BX_DB_Entity *entity = situations->getEntity(situationId))
                append(entity->name());
        }
        if (home)
            homeWritten = written;
    };
    side(true, ui->comboBoxSpieler1Heim, ui->comboBoxSpieler2Heim, ui->comboBoxALHHeim, ui->comboBoxSituationHeim);
    side(false, ui->comboBoxSpieler1Gast, ui->comboBoxSpieler2Gast, ui->comboBoxALHGast, ui->comboBoxSituationGast);
    return text;
}

// --- dirty, accept, reject --------------------------------------------------------------

bool BX_UI_ViewWidget_VideoToolBodyClip::isDirty() const
{
    auto *clips = dataBase ? qobject_cast<BX_DB_ViewModelVideoClips *>(dataBase->getViewModel(eViewVideoClips))
                           : nullptr;
    // Edits pending in the clips view model count first; after that the form is compared with the
    // stored clip field by field.
    if (clips && clips->isDirty())
        return true;
    if (!currentClip)
        return false;
    if (ui->startTimeEdit->time() != currentClip->von().time || ui->endTimeEdit->time() != currentClip->bis().time)
        return true;
    for (Choice const &choice : choices()) {
        BX_DB_Entity *entity = (currentClip->*choice.get)();
        const int shown = (ui.get()->*choice.box)->currentData().toInt();
        // When the clip has no entity of this kind, the box must show 0 to count as clean.
        if (entity ? entity->id != shown : shown != 0)
            return true;
    }
    return QString(currentClip->bemerkung()) != ui->textEditBeschreibung->toPlainText();
}

bool BX_UI_ViewWidget_VideoToolBodyClip::accept(bool const &reloadDescription)
{
    auto *clips = dataBase ? qobject_cast<BX_DB_ViewModelVideoClips *>(dataBase->getViewModel(eViewVideoClips))
                           : nullptr;
    if (clips) {
        // A refused accept returns false at once and leaves the form untouched; with no view
        // model, the accept succeeds.
        if (!clips->accept())
            return false;
        clips->updateClips();
    }
    // The description is reloaded with signals off, because it can change in the model, as
    // auto-complete does.
    if (reloadDescription && currentClip) {
        disconnectSignals();
        ui->textEditBeschreibung->setPlainText(currentClip->bemerkung());
        connectSignals();
    }
    return true;
}

bool BX_UI_ViewWidget_VideoToolBodyClip::reject()
{
    auto *clips = dataBase ? qobject_cast<BX_DB_ViewModelVideoClips *>(dataBase->getViewModel(eViewVideoClips))
                           : nullptr;
    // With nothing pending there is nothing to reshow.
    if (!clips || !clips->isDirty())
        return true;
    // the edits a refused write left pending go; the clip shows what is stored
    clips->reject();
    showCurrentClip();
    return true;
}

void BX_UI_ViewWidget_VideoToolBodyClip::showCurrentClip()
{
    // A removed clip is shown as no clip; on_updateClip(nullptr) also forgets the loaded teams.
    if (currentClip && currentClip->isRemoved()) {
        on_updateClip(nullptr);
        return;
    }
    disconnectSignals();
    initClip();
    connectSignals();
}

void BX_UI_ViewWidget_VideoToolBodyClip::updateLanguage()
{
    // retranslateUi sets the form's texts again, so the tooltips set in code are set again too,
    // and the labels are restored from the clip when there is one.
    ui->retranslateUi(this);
    ui->toolButtonStretch->setToolTip(tr("Ansicht auf/zu klappen"));
    ui->toolButtonUndockClip->setToolTip(tr("Fenster entkoppeln"));
    // the club names come back with the current clip
    if (currentClip) {
        BX_DB_Entity *video = clipVideo();
        ui->labelHeim->setText(clubName(video ? video->getHeim() : nullptr));
        ui->labelGast->setText(clubName(video ? video->getGast() : nullptr));
    }
}

// --- add buttons ------------------------------------------------------------------------

void BX_UI_ViewWidget_VideoToolBodyClip::pausePlayer()
{
    // A second add click while a dialog is still open must not overwrite
    // the engine's note that it was playing, or the video would not resume.
    if (player && !player->interrupted)
        player->interruptPlayer();
}

void BX_UI_ViewWidget_VideoToolBodyClip::addSpieler(bool home)
{
    BX_DB_Entity *video = clipVideo();
    if (!video)
        return;
    pausePlayer();
    // Records which side's player lists the dialog's close should refill.
    refreshHeimSpieler = home;
    refreshGastSpieler = !home;
    // UniqueConnection keeps repeated clicks from stacking connections; the slot disconnects
    // itself when the dialog closes.
    connect(dataBase, &BX_DataBase::dialogSpielerClosed, this, &BX_UI_ViewWidget_VideoToolBodyClip::on_dialogSpielerClosed,
            Qt::UniqueConnection);
    emit dataBase->showDialogSpieler(home ? video->getHeim() : video->getGast(), nullptr);
}

void BX_UI_ViewWidget_VideoToolBodyClip::addALH(bool home)
{
    BX_DB_Entity *video = clipVideo();
    if (!video)
        return;
    pausePlayer();
    // On close, both sides' playbook and situation lists are refilled, whichever button was
    // clicked.
    connect(dataBase, &BX_DataBase::dialogALHClosed, this, &BX_UI_ViewWidget_VideoToolBodyClip::on_dialogALHClosed,
            Qt::UniqueConnection);
    emit dataBase->showDialogALH(home ? video->getHeim() : video->getGast(), nullptr, nullptr, nullptr);
}

// The situation editor runs as a call: it is connected to situationenChanged only while the editor
// runs, then the player continues. With no editor set, the player is paused and at once continued.
void BX_UI_ViewWidget_VideoToolBodyClip::addSituation()
{
    if (!clipVideo())
        return;
    pausePlayer();
    const QMetaObject::Connection changed = connect(dataBase, &BX_DataBase::situationenChanged, this,
                                                    &BX_UI_ViewWidget_VideoToolBodyClip::on_situationenChanged);
    if (situationEditor())
        situationEditor()(this);
    disconnect(changed);
    if (player)
        player->continuePlayer();
}

// The two buttons of a side do the same thing; only the side matters.
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSpieler1Heim_clicked() { addSpieler(true); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSpieler2Heim_clicked() { addSpieler(true); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSpieler1Gast_clicked() { addSpieler(false); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSpieler2Gast_clicked() { addSpieler(false); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddALHHeim_clicked() { addALH(true); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddALHGast_clicked() { addALH(false); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSituationHeim_clicked() { addSituation(); }
void BX_UI_ViewWidget_VideoToolBodyClip::on_toolButtonAddSituationGast_clicked() { addSituation(); }

void BX_UI_ViewWidget_VideoToolBodyClip::on_dialogSpielerClosed()
{
    // Disconnected first, so a later close of the same dialog from elsewhere does not refill these
    // lists.
    disconnect(dataBase, &BX_DataBase::dialogSpielerClosed, this,
               &BX_UI_ViewWidget_VideoToolBodyClip::on_dialogSpielerClosed);
    // Refilled with the form signals off, so the new selection is not written back to the clip.
    disconnectSignals();
    initComboBoxSpieler(refreshHeimSpieler, refreshGastSpieler);
    connectSignals();
    if (player)
        player->continuePlayer();
}

void BX_UI_ViewWidget_VideoToolBodyClip::on_dialogALHClosed()
{
    disconnect(dataBase, &BX_DataBase::dialogALHClosed, this, &BX_UI_ViewWidget_VideoToolBodyClip::on_dialogALHClosed);
    disconnectSignals();
    initComboBoxPlaybook(true, true);
    initComboBoxSituation(true, true);
    connectSignals();
    if (player)
        player->continuePlayer();
}

// Reached only while addSituation's editor call runs; it refills the situation and playbook lists
// on both sides.
void BX_UI_ViewWidget_VideoToolBodyClip::on_situationenChanged()
{
    disconnectSignals();
    initComboBoxSituation(true, true);
    initComboBoxPlaybook(true, true);
    connectSignals();
}
