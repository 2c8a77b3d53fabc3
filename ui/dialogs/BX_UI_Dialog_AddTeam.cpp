/*
 * Builds the team form in code and turns its four combo boxes into the ids a team row needs.
 * Picking an entry stores that entry's id in ids, while typing sets it to 0 so the name is looked
 * up or created when saving. on_updateButtons marks labels and enables buttons from ids and texts.
 * Adding and editing both go through saveTeam, which runs resolveFields, the duplicate check and
 * the given write in one runAtomic call over the team model and the four name models. After a save
 * or reset, refill reloads the boxes with their signals disconnected.
 */
#include "BX_UI_Dialog_AddTeam.h"

#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Completer.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by eField, so the order must match the enum: club, team class, league, season. initForms
// and resolveFields pick each field's table model through this array.
const eEntityType fieldKinds[BX_UI_Dialog_AddTeam::eFieldCount] = {eEntityVerein, eEntityMannschaft, eEntityLiga,
                                                                    eEntitySaison};

// A default font with the given size and weight; for example, fontOf(12, 700) is the bold 12-point
// header font.
QFont fontOf(int pointSize, int weight)
{
    QFont font;
    font.setPointSize(pointSize);
    font.setWeight(QFont::Weight(weight));
    return font;
}

} // namespace

BX_UI_Dialog_AddTeam::BX_UI_Dialog_AddTeam(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_Dialog_AddBase(dataBase, parent)
{
    setupUi();
    setButtons(pushButtonAddTeam, pushButtonAccept, pushButtonReject);
    connect(pushButtonAddTeam, &QPushButton::clicked, this, &BX_UI_Dialog_AddTeam::on_pushButtonAddTeam_clicked);
    connect(pushButtonAccept, &QPushButton::clicked, this, &BX_UI_Dialog_AddTeam::on_pushButtonAccept_clicked);
    connect(pushButtonReject, &QPushButton::clicked, this, &BX_UI_Dialog_AddTeam::on_pushButtonReject_clicked);
    connect(pushButtonQuit, &QPushButton::clicked, this, &BX_UI_Dialog_AddTeam::on_pushButtonQuit_clicked);
    connectSignals();
}

BX_UI_Dialog_AddTeam::~BX_UI_Dialog_AddTeam() = default;

void BX_UI_Dialog_AddTeam::setupUi()
{
    setObjectName(QStringLiteral("BX_UI_Dialog_AddTeam"));
    resize(522, 207);
    auto *vertical = new QVBoxLayout(this);

    auto *headerRow = new QHBoxLayout();
    labelHeader = new QLabel(this);
    labelHeader->setObjectName(QStringLiteral("labelHeader"));
    labelHeader->setFont(fontOf(12, 700));
    headerRow->addWidget(labelHeader);
    headerRow->addStretch(1);
    vertical->addLayout(headerRow);
    vertical->addSpacing(10);

    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFont(fontOf(10, 700));
    auto *grid = new QGridLayout(groupBox);
    // The names are indexed by eField like the widgets, so labels[eLiga] gets "labelLiga".
    const char *labelNames[eFieldCount] = {"labelVerein", "labelMannschaft", "labelLiga", "labelSaison"};
    const char *comboNames[eFieldCount] = {"comboBoxVerein", "comboBoxMannschaft", "comboBoxLiga", "comboBoxSaison"};
    // grid places: club and team class on the left, league and season on the right
    const int rows[eFieldCount] = {0, 1, 0, 1};
    // Each label sits in column c and its box in c + 1. The club label lands at (0,0) with its box
    // at (0,1), and the league label at (0,2) with its box at (0,3).
    const int columns[eFieldCount] = {0, 0, 2, 2};
    for (int f = 0; f < eFieldCount; ++f) {
        labels[f] = new QLabel(groupBox);
        labels[f]->setObjectName(QLatin1String(labelNames[f]));
        labels[f]->setFont(fontOf(9, 400));
        combos[f] = new QComboBox(groupBox);
        combos[f]->setObjectName(QLatin1String(comboNames[f]));
        combos[f]->setFont(fontOf(9, 400));
        combos[f]->setEditable(true);
        // a typed name becomes a row only when the team is saved
        combos[f]->setInsertPolicy(QComboBox::NoInsert);
        combos[f]->setMinimumContentsLength(16);
        combos[f]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        grid->addWidget(labels[f], rows[f], columns[f]);
        grid->addWidget(combos[f], rows[f], columns[f] + 1);
    }
    // Columns 1 and 3 hold the combo boxes, so extra width goes to them and not to the labels.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    vertical->addWidget(groupBox);
    vertical->addStretch(1);

    auto *buttons = new QHBoxLayout();
    pushButtonAddTeam = new QPushButton(this);
    pushButtonAddTeam->setObjectName(QStringLiteral("pushButtonAddTeam"));
    pushButtonAccept = new QPushButton(this);
    pushButtonAccept->setObjectName(QStringLiteral("pushButtonAccept"));
    pushButtonReject = new QPushButton(this);
    pushButtonReject->setObjectName(QStringLiteral("pushButtonReject"));
    pushButtonQuit = new QPushButton(this);
    pushButtonQuit->setObjectName(QStringLiteral("pushButtonQuit"));
    for (QPushButton *button : {pushButtonAddTeam, pushButtonAccept, pushButtonReject, pushButtonQuit}) {
        button->setFont(fontOf(9, 400));
        // Without auto-default, no button becomes the dialog's default button when it takes focus.
        button->setAutoDefault(false);
    }
    buttons->addWidget(pushButtonAddTeam);
    buttons->addWidget(pushButtonAccept);
    buttons->addWidget(pushButtonReject);
    buttons->addStretch(1);
    buttons->addWidget(pushButtonQuit);
    vertical->addLayout(buttons);

    // Tab moves across the grid row by row: club, league, team class, season, then the buttons.
    setTabOrder(combos[eVerein], combos[eLiga]);
    setTabOrder(combos[eLiga], combos[eMannschaft]);
    setTabOrder(combos[eMannschaft], combos[eSaison]);
    setTabOrder(combos[eSaison], pushButtonAddTeam);
    setTabOrder(pushButtonAddTeam, pushButtonAccept);
    setTabOrder(pushButtonAccept, pushButtonReject);
    setTabOrder(pushButtonReject, pushButtonQuit);
    // Runs last because it sets the texts of every widget created above.
    updateLanguage();
}

void BX_UI_Dialog_AddTeam::updateLanguage()
{
    groupBox->setTitle(tr("Team Details"));
    labels[eVerein]->setText(tr("Verein"));
    labels[eMannschaft]->setText(tr("Mannschaft"));
    labels[eLiga]->setText(tr("Liga"));
    labels[eSaison]->setText(tr("Saison"));
    pushButtonAddTeam->setText(tr("Team Hinzufügen"));
    pushButtonAccept->setText(tr("Übernehmen"));
    pushButtonReject->setText(tr("Zurücksetzen"));
    pushButtonQuit->setText(tr("Beenden"));
    applyFrameTexts();
}

void BX_UI_Dialog_AddTeam::connectSignals()
{
    // Each connection is kept so that disconnectSignals can drop them all while refill reloads the
    // boxes.
    for (QComboBox *box : combos) {
        keep(connect(box, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_AddTeam::on_indexChanged));
        keep(connect(box, &QComboBox::editTextChanged, this, &BX_UI_Dialog_AddTeam::on_textEdited));
    }
}

void BX_UI_Dialog_AddTeam::showDialog(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga,
                                      BX_DB_Entity *verein, BX_DB_Entity *mannschaft, const QPoint &point)
{
    openInMode(&BX_UI_Dialog_AddTeam::setActiveMode, point, team, saison, liga, verein, mannschaft);
}

void BX_UI_Dialog_AddTeam::setActiveMode(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga,
                                         BX_DB_Entity *verein, BX_DB_Entity *mannschaft)
{
    // The team is the entity and there is no parent; a null team gives the add form.
    setEntities(nullptr, team);
    if (team) {
        labelHeader->setText(tr("Team bearbeiten"));
        for (int f = 0; f < eFieldCount; ++f) {
            // Editing starts from the rows the team is stored with.
            BX_DB_Entity *row = storedRow(f);
            ids[f] = row ? row->id : 0;
        }
    } else {
        labelHeader->setText(tr("Team hinzufuegen"));
        // Reorders the parameters, which arrive as season, league, club, team class, into eField
        // order.
        BX_DB_Entity *given[eFieldCount] = {verein, mannschaft, liga, saison};
        for (int f = 0; f < eFieldCount; ++f)
            ids[f] = given[f] ? given[f]->id : 0;
    }
    // the fill runs with the connections made, so each id ends as its
    // selected entry's (or 0)
    initForms();
    on_updateButtons();
}

void BX_UI_Dialog_AddTeam::initForms()
{
    // Filling a box fires currentIndexChanged, and on_indexChanged then rewrites ids. The copy
    // keeps the ids that were asked for.
    const int wanted[eFieldCount] = {ids[0], ids[1], ids[2], ids[3]};
    for (int f = 0; f < eFieldCount; ++f) {
        // Lists the rows sorted, with no placeholder text, and selects the row whose id is
        // wanted[f], if there is one.
        db->fillComboBoxSorted(combos[f], fieldKinds[f], QString(), wanted[f]);
        if (f == eVerein)
            continue; // the club keeps the completion of the editable box
        // The QPointer reads null once the old completer is gone. Otherwise the old one is deleted
        // here so that replacements do not pile up as children of the box.
        if (completers[f])
            delete completers[f];
        BX_DB_TableModel *model = db->getTableModel(fieldKinds[f]);
        // The completion list holds the model's distinct names, and is empty when the model is
        // missing.
        completers[f] = new QCompleter(model ? QStringList(model->distinctNames()) : QStringList(), combos[f]);
        combos[f]->setCompleter(completers[f]);
        BX_Util_Completer::adopt(completers[f]);
    }
}

void BX_UI_Dialog_AddTeam::refill()
{
    // With the signals off, the fill leaves ids as the caller set them, for example the resolved
    // ids after a save.
    disconnectSignals();
    initForms();
    connectSignals();
}

int BX_UI_Dialog_AddTeam::fieldOf(QObject *box) const
{
    // Maps the sending box to its field index; returns -1 when the sender is none of the four
    // boxes.
    for (int f = 0; f < eFieldCount; ++f)
        if (combos[f] == box)
            return f;
    return -1;
}

void BX_UI_Dialog_AddTeam::on_textEdited()
{
    const int f = fieldOf(sender());
    // Typed text no longer stands for the selected row, so the id is cleared and the name is
    // resolved when saving.
    if (f >= 0)
        ids[f] = 0;
    on_updateButtons();
}

void BX_UI_Dialog_AddTeam::on_indexChanged()
{
    const int f = fieldOf(sender());
    // An index of -1 means nothing is selected and gives 0; otherwise the item's data is the row
    // id.
    if (f >= 0)
        ids[f] = combos[f]->currentIndex() < 0 ? 0 : combos[f]->currentData().toInt();
    on_updateButtons();
}

BX_DB_Entity *BX_UI_Dialog_AddTeam::storedRow(int field) const
{
    // Add mode has no stored team, so no field has a stored row.
    if (!pEntity)
        return nullptr;
    switch (field) {
    case eVerein:
        return pEntity->getVerein();
    case eMannschaft:
        return pEntity->getMannschaft();
    case eLiga:
        return pEntity->getLiga();
    // Covers eSaison and any index outside the first three.
    default:
        return pEntity->getSaison();
    }
}

bool BX_UI_Dialog_AddTeam::fieldChanged(int field) const
{
    const QString text = combos[field]->currentText();
    // A blank field keeps the stored row in edit mode, so it never counts as a change.
    if (isBlank(text))
        return false;
    BX_DB_Entity *row = storedRow(field);
    // The comparison is case-sensitive: stored "FC Nord" against typed "fc nord" counts as
    // changed.
    return text != (row ? QString(row->name()) : QString());
}

void BX_UI_Dialog_AddTeam::on_updateButtons()
{
    // In edit mode, Accept and Reject are on only while at least one field differs from the stored
    // team.
    if (isEditMode()) {
        bool changed = false;
        for (int f = 0; f < eFieldCount; ++f) {
            const bool differs = fieldChanged(f);
            markLabel(labels[f], differs);
            changed = changed || differs;
        }
        pushButtonAccept->setEnabled(changed);
        pushButtonReject->setEnabled(changed);
        return;
    }
    bool valid = true;
    for (int f = 0; f < eFieldCount; ++f) {
        // In add mode, a field is missing when it has neither a selected id nor any text.
        const bool missing = ids[f] == 0 && isBlank(combos[f]->currentText());
        markLabel(labels[f], missing);
        valid = valid && !missing;
    }
    pushButtonAddTeam->setEnabled(valid);
}

bool BX_UI_Dialog_AddTeam::isValidInput()
{
    if (isEditMode())
        return true; // a blank field keeps the stored row
    for (int f = 0; f < eFieldCount; ++f)
        if (ids[f] == 0 && isBlank(combos[f]->currentText()))
            return false;
    return true;
}

bool BX_UI_Dialog_AddTeam::hasChanges()
{
    for (int f = 0; f < eFieldCount; ++f)
        if (fieldChanged(f))
            return true;
    return false;
}

bool BX_UI_Dialog_AddTeam::resolveFields(int resolved[eFieldCount], bool *created)
{
    for (int f = 0; f < eFieldCount; ++f) {
        // An id from a selected entry is used as it is.
        resolved[f] = ids[f];
        if (resolved[f] != 0)
            continue;
        const QString text = combos[f]->currentText();
        if (isBlank(text)) {
            // A blank field falls back to the team's stored row. In add mode there is none, so
            // resolving fails.
            BX_DB_Entity *row = storedRow(f);
            resolved[f] = row ? row->id : 0;
            if (resolved[f] != 0)
                continue;
            return false;
        }
        BX_DB_TableModel *model = db->getTableModel(fieldKinds[f]);
        if (!model)
            return false;
        // Looks up an existing row by the typed name before creating one.
        BX_DB_Entity *row = model->getEntityWithIdenticalName(text);
        if (!row) {
            const BX_Util_String name(text);
            // The cast follows f, which matches the kind that fieldKinds[f] chose for the model.
            switch (f) {
            case eVerein:
                row = static_cast<BX_DB_TableModelVerein *>(model)->insertVerein(name);
                break;
            case eMannschaft:
                row = static_cast<BX_DB_TableModelMannschaft *>(model)->insertMannschaft(name);
                break;
            case eLiga:
                row = static_cast<BX_DB_TableModelLiga *>(model)->insertLiga(name);
                break;
            default:
                row = static_cast<BX_DB_TableModelSaison *>(model)->insertSaison(name);
                break;
            }
            // Each new name row is submitted at once so that it has an id for the team row.
            if (!row || !model->submitModel())
                return false;
            *created = true;
        }
        resolved[f] = row->id;
    }
    return true;
}

bool BX_UI_Dialog_AddTeam::saveTeam(const QString &duplicateText,
                                    const std::function<bool(BX_DB_TableModelTeam *, const int *)> &write,
                                    bool *created)
{
    // The team model and the four name models all join the transaction, so a failure rolls back
    // new name rows as well.
    auto *teams = static_cast<BX_DB_TableModelTeam *>(db->getTableModel(eEntityTeam));
    if (!teams)
        return false;
    QList<BX_DB_TableModel *> models{teams};
    for (eEntityType kind : fieldKinds)
        models << db->getTableModel(kind);
    int resolved[eFieldCount] = {0, 0, 0, 0};
    bool duplicate = false;
    *created = false;
    // the name rows and the team row land together or not at all
    const bool ok = runAtomic(
        [&] {
            if (!resolveFields(resolved, created))
                return false;
            // Checks for an existing team with the resolved ids, which includes names that were
            // typed rather than picked.
            if (teams->hasTeam(resolved[eVerein], resolved[eMannschaft], resolved[eLiga], resolved[eSaison])) {
                duplicate = true;
                return false;
            }
            return write(teams, resolved);
        },
        models);
    // The message shows after the transaction has ended.
    if (duplicate)
        BX_Util_MessageBox::information(duplicateText, QMessageBox::Ok);
    if (!ok)
        return false;
    // After a save, the form stands for the saved rows, so a later refill selects them.
    for (int f = 0; f < eFieldCount; ++f)
        ids[f] = resolved[f];
    return true;
}

void BX_UI_Dialog_AddTeam::on_pushButtonAddTeam_clicked()
{
    // Only in add mode and only with every field filled.
    if (isEditMode() || !isValidInput())
        return;
    BX_DB_Entity *team = nullptr;
    bool created = false;
    const bool ok = saveTeam(
        tr("Das Team existiert bereits und kann nicht nochmal hinzugefuegt werden"),
        [&](BX_DB_TableModelTeam *teams, const int *r) {
            team = teams->insertTeam(r[eVerein], r[eMannschaft], r[eLiga], r[eSaison]);
            return team && teams->submitModel();
        },
        &created);
    if (!ok)
        return;
    // Reloads the boxes only when a new name row was written, so that they list it.
    if (created)
        refill();
    emit teamChanged(team, eSignalAdded);
    on_updateButtons();
    emit db->updateEditIcons();
    toast(tr("Team erfolgreich hinzugefuegt."));
}

bool BX_UI_Dialog_AddTeam::acceptChanges()
{
    auto *team = static_cast<BX_DB_EntityTeam *>(pEntity);
    if (!team)
        return false;
    bool announced = false;
    bool created = false;
    const bool ok = saveTeam(
        tr("Das Team existiert bereits. Aenderungen koennen nicht uebernommen werden"),
        [&](BX_DB_TableModelTeam *teams, const int *r) {
            // Announced inside the write, before setTeam, so listeners drop the team from its old
            // place.
            emit teamChanged(team, eSignalRemoved);
            announced = true;
            teams->setEntityFilter(nullptr);
            return teams->setTeam(team, r[eVerein], r[eMannschaft], r[eLiga], r[eSaison]) && teams->submitModel();
        },
        &created);
    if (!ok) {
        // the team shows its stored values again: the explorer places it anew
        if (announced)
            emit teamChanged(team, eSignalUpdated);
        return false;
    }
    // The changed team is announced again so listeners can place it under its new club, league or
    // season.
    emit teamChanged(team, eSignalAdded);
    return true;
}

QString BX_UI_Dialog_AddTeam::closingQuestion() const
{
    auto *team = static_cast<BX_DB_EntityTeam *>(pEntity);
    // The question uses the team's club and team class name, or an empty name when no team is set.
    return tr("Die Daten fuer das Team %1 wurden geaendert. Moechten Sie die Aenderungen speichern?")
        .arg(team ? QString(team->vereinMannschaftName()) : QString());
}

void BX_UI_Dialog_AddTeam::resetForm()
{
    // Puts the ids back to the stored rows; refill then keeps them because its signals are off.
    for (int f = 0; f < eFieldCount; ++f) {
        BX_DB_Entity *row = storedRow(f);
        ids[f] = row ? row->id : 0;
    }
    refill();
}

void BX_UI_Dialog_AddTeam::emitClosed()
{
    // Closing is reported through the database object, not through this dialog.
    emit db->dialogFinished();
}
