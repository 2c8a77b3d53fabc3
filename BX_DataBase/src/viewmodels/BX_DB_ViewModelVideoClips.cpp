/*
 * Lists the clips that belong to the explorer's current selection, one row per record of the
 * shared clip table model. Filtering is done in that table model: updateClips sets its clip filter
 * from the current view's selected entity and that entity's parent, and rowCount and data then
 * read the filtered records directly. Each row shows the clip's duration and remark, plus the
 * names of its home-side set play, situation and first player. The related ALH, situation, player
 * and video tables are taken from the same database, so accept submits edits made through them in
 * one scope, and reject reverts them together with the clips.
 */
#include "BX_DB_ViewModelVideoClips.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QObject>

namespace {

// Models that are null or unchanged are skipped, so this can run on any of the table pointers.
void revertWhenDirty(BX_DB_TableModel *model)
{
    if (model && model->isDirty())
        model->revertModel();
}

enum eClipColumn { clipZeit = 0, clipBeschreibung, clipALH, clipSituation, clipSpieler, clipCount };

}

BX_DB_ViewModelVideoClips::BX_DB_ViewModelVideoClips(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewVideoClips, parent)
{
    // Without a database every table pointer stays null: updateClips returns at once, and rowCount
    // and data give nothing.
    if (dataBase) {
        clips = dataBase->getTableModel(eEntityClip);
        teams = dataBase->getTableModel(eEntityTeam);
        alhs = dataBase->getTableModel(eEntityALH);
        situations = dataBase->getTableModel(eEntitySituation);
        spieler = dataBase->getTableModel(eEntitySpieler);
        videos = dataBase->getTableModel(eEntityVideo);
    }
}

bool BX_DB_ViewModelVideoClips::accept()
{
    // one action: a renamed situation and a changed clip land together
    return submitInOneScope({spieler, situations, alhs, clips, videos});
}

bool BX_DB_ViewModelVideoClips::reject()
{
    // Each of the four models that is present and dirty is reverted; the result is true whatever
    // they held.
    for (BX_DB_TableModel *model : {clips, alhs, situations, spieler})
        revertWhenDirty(model);
    return true;
}

bool BX_DB_ViewModelVideoClips::isDirty() const
{
    // Dirty as soon as any one of the four models has pending edits.
    for (BX_DB_TableModel *model : {clips, alhs, situations, spieler})
        if (model && model->isDirty())
            return true;
    return false;
}

void BX_DB_ViewModelVideoClips::updateClips()
{
    if (!clips)
        return;
    BX_DB_Entity *selection = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
    BX_DB_Entity *parent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    // A selection of these four kinds gets the clip filter; setClipFilter returning false drops to
    // the empty filter below.
    if (selection) {
        switch (selection->entityType) {
        case eEntityPlaybook:
        case eEntitySituation:
        case eEntitySpieler:
        case eEntityVideo:
            // without the entity above it the clips of the selection cannot
            // be told: no rows rather than the rows of an earlier selection
            if (clips->setClipFilter(selection, parent))
                return;
            break;
        default:
            break;
        }
    }
    // This is reached for a null selection, for any other entity kind such as a team, and for a
    // refused clip filter; all of them leave the table without rows.
    clips->setFilterIfChanged(BX_DB_TableModel::clauseNone());
}

int BX_DB_ViewModelVideoClips::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !clips)
        return 0;
    return clips->rowCount();
}

int BX_DB_ViewModelVideoClips::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : clipCount;
}

QVariant BX_DB_ViewModelVideoClips::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !clips || index.row() >= clips->rowCount())
        return QVariant();
    // A record that is not a BX_DB_EntityClip gives empty cells in every column.
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getRecord(index.row()));
    if (!clip)
        return QVariant();
    switch (index.column()) {
    case clipZeit:
        return QString(clip->durationString());
    case clipBeschreibung:
        return QString(clip->bemerkung());
    case clipALH: {
        // the home side's playbook entry names its set play
        BX_DB_Entity *entry = clip->getALHHeim();
        // A clip with no home playbook entry passes null to nameOrDash, as does an entry without a
        // set play.
        return QString(BX_DB_Entity::nameOrDash(entry ? entry->getALH() : nullptr));
    }
    case clipSituation:
        // Only the home side is shown here and in the player column; the first home player stands
        // for the clip.
        return QString(BX_DB_Entity::nameOrDash(clip->getSituationHeim()));
    case clipSpieler:
        return QString(BX_DB_Entity::nameOrDash(clip->getSpieler1Heim()));
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelVideoClips::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case clipZeit:
        return QObject::tr("Zeit");
    case clipBeschreibung:
        return QObject::tr("Beschreibung");
    case clipALH:
        return QObject::tr("Ausloeseh.");
    case clipSituation:
        return QObject::tr("Situation");
    case clipSpieler:
        return QObject::tr("Spieler");
    default:
        return QVariant();
    }
}
