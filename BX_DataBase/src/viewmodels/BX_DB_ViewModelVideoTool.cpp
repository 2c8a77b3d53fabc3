#include "BX_DB_ViewModelVideoTool.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"

#include <QSet>
#include <QObject>

namespace {

BX_DB_Entity *asTeam(BX_DB_Entity *entity)
{
    return entity && entity->entityType == eEntityTeam ? entity : nullptr;
}

// the club name of a side; empty when the team or its club is missing
QString clubName(const BX_DB_Entity *team)
{
    return QString(BX_DB_Entity::nameOrEmpty(team ? team->getVerein() : nullptr));
}

enum eVideoColumn { videoLupe = 0, videoDatum, videoHeim, videoGast, videoBemerkung, videoDateiname, videoUrl, videoCount };

}

BX_DB_ViewModelVideoTool::BX_DB_ViewModelVideoTool(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewVideoTool, parent)
{
    if (dataBase)
        videos = qobject_cast<BX_DB_TableModelVideo *>(dataBase->getTableModel(eEntityVideo));
}

BX_DB_Entity *BX_DB_ViewModelVideoTool::currentSelection() const
{
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
}

BX_DB_Entity *BX_DB_ViewModelVideoTool::parentSelection() const
{
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
}

BX_DB_Entity *BX_DB_ViewModelVideoTool::grandparentSelection() const
{
    return BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentParentEntity);
}

bool BX_DB_ViewModelVideoTool::isEditableSelection() const
{
    const BX_DB_Entity *selection = currentSelection();
    if (!selection)
        return false;
    switch (selection->entityType) {
    case eEntityLiga:
    case eEntitySaison:
    case eEntityTeam:
    case eEntityVerein:
        return true;
    default:
        return false;
    }
}

BX_DB_Entity *BX_DB_ViewModelVideoTool::videoOfRow(int row) const
{
    if (!videos || row < 0 || row >= videos->rowCount())
        return nullptr;
    return videos->getRecord(row);
}

// --- accept, reject, filter -------------------------------------------------------------

bool BX_DB_ViewModelVideoTool::accept()
{
    // The videos whose removal is still pending. One written already (its
    // object retired) or taken back by a revert is no longer parked and
    // drops out; one a refused accept left pending still is, so a retry
    // takes its clips along. The list is not emptied here: this accept may
    // be part of a larger action that is rolled back after it.
    QList<BX_DB_Entity *> removed;
    QList<int> stillPending;
    for (int id : std::as_const(removedVideoIds)) {
        BX_DB_Entity *video = videos && videos->isParked(id) ? videos->getEntity(id) : nullptr;
        if (!video)
            continue;
        stillPending.append(id);
        removed.append(video);
    }
    removedVideoIds = stillPending;
    if (removed.isEmpty() && !(videos && videos->isDirty()))
        return true;
    // a removed video takes its clips along in the same action: no clip may
    // point at a video id that a later video could get
    BX_DB_TableModel *clips = dataBase ? dataBase->getTableModel(eEntityClip) : nullptr;
    // (the clips of all of them found and removed in one pass)
    return submitInOneScope({videos}, [clips, &removed]() {
        return removed.isEmpty() || (clips && clips->removeReferringRows(removed));
    });
}

bool BX_DB_ViewModelVideoTool::reject()
{
    removedVideoIds.clear();
    if (videos && videos->isDirty())
        videos->revertModel();
    return true;
}

bool BX_DB_ViewModelVideoTool::isDirty() const
{
    return videos && videos->isDirty();
}

bool BX_DB_ViewModelVideoTool::updateVideo()
{
    BX_DB_Entity *selection = currentSelection();
    if (!videos || !selection)
        return true;
    switch (selection->entityType) {
    case eEntityLiga:
        videos->setSaisonLigaHeimGastFilter(parentSelection(), selection);
        break;
    case eEntitySaison:
        videos->setEntityFilter(selection);
        break;
    case eEntityTeam:
        videos->setHeimGastFilter(selection);
        break;
    case eEntityVerein:
        videos->setSaisonVereinHeimGastFilter(parentSelection(), selection);
        break;
    case eEntityALH:
    case eEntityPlaybook:
    case eEntitySituation:
    case eEntitySpieler:
        // the team above it in the explorer; anything else above it is no
        // team and counts as a missing one
        videos->setHeimGastFilter(asTeam(parentSelection()));
        break;
    case eEntityVideo:
        if (BX_DB_Entity *team = asTeam(parentSelection()))
            videos->setHeimGastFilter(team);
        else if (BX_DB_Entity *grandTeam = asTeam(grandparentSelection()))
            videos->setHeimGastFilter(grandTeam);
        break;
    default:
        break; // the filter stays as it is
    }
    return true;
}

bool BX_DB_ViewModelVideoTool::removeRows(QSet<int> &rows)
{
    if (!videos || !isEditableSelection())
        return true;
    QList<BX_DB_Entity *> list;
    QSet<BX_DB_Entity *> taken;
    for (int row : std::as_const(rows)) {
        BX_DB_Entity *video = videoOfRow(row);
        if (video && !video->isRemoved() && !taken.contains(video)) {
            taken.insert(video);
            list.append(video);
        }
    }
    // through the cache, so a removed video is parked, not served again
    videos->removeEntities(list);
    const QSet<int> known(removedVideoIds.cbegin(), removedVideoIds.cend());
    for (BX_DB_Entity *video : std::as_const(list))
        if (!known.contains(video->id))
            removedVideoIds.append(video->id);
    return true;
}

bool BX_DB_ViewModelVideoTool::setEntity(const QModelIndex &index)
{
    BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    if (!current || current->currentClipFilter != 0)
        return false;
    int row = -1;
    if (index.isValid() && index.model() == this) {
        row = index.row();
    } else if (BX_DB_SortTableModel *proxy = dataBase->getSortViewModel(eViewVideoTool)) {
        if (index.isValid() && index.model() == proxy)
            row = proxy->mapToSource(index).row();
    }
    BX_DB_Entity *video = videoOfRow(row);
    if (!video)
        return false;
    BX_DB_Entity *heim = video->getHeim();
    BX_DB_Entity *gast = video->getGast();
    BX_DB_Entity *team = heim;
    if (BX_DB_Entity *selected = asTeam(currentSelection())) {
        if ((heim && heim->id == selected->id) || (gast && gast->id == selected->id))
            team = selected;
    }
    emit teamEntityChanged(team, video, eSignalChildrenChanged);
    return true;
}

// --- table model ----------------------------------------------------------------------------

int BX_DB_ViewModelVideoTool::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !videos)
        return 0;
    return videos->rowCount();
}

int BX_DB_ViewModelVideoTool::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : videoCount;
}

Qt::ItemFlags BX_DB_ViewModelVideoTool::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags; // the root is no cell
    return BX_DB_ViewModel::flags(index) | Qt::ItemIsEditable;
}

QVariant BX_DB_ViewModelVideoTool::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    BX_DB_Entity *video = videoOfRow(index.row());
    if (!video)
        return QVariant();
    switch (index.column()) {
    case videoDatum:
        return video->datum().localString(shownLanguage());
    case videoHeim:
        return clubName(video->getHeim());
    case videoGast:
        return clubName(video->getGast());
    case videoBemerkung:
        return QString(video->bemerkung());
    case videoDateiname:
        return QString(video->filename());
    case videoUrl:
        return QString(video->url());
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelVideoTool::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case videoDatum:
        return QString(BX_Util_Global::trDatum());
    case videoHeim:
        return QObject::tr("Heim");
    case videoGast:
        return QObject::tr("Gast");
    case videoBemerkung:
        return QString(BX_Util_Global::trBemerkung());
    case videoDateiname:
        return QObject::tr("Dateiname");
    case videoUrl:
        return QObject::tr("Url");
    default:
        return QVariant();
    }
}

bool BX_DB_ViewModelVideoTool::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !currentSelection())
        return false;
    if (!isEditableSelection())
        return true;
    auto *video = dynamic_cast<BX_DB_EntityVideo *>(videoOfRow(index.row()));
    switch (index.column()) {
    case videoLupe:
        return true;
    case videoDatum: {
        const QDate date = QDate::fromString(value.toString(), Qt::TextDate);
        // a text that is no date would erase the stored date
        if (!date.isValid())
            return false;
        if (videos && video)
            videos->setDatum(video, BX_Util_Date(date));
        emit modelChanged();
        return true;
    }
    case videoBemerkung:
        if (videos && video)
            videos->setBemerkung(video, BX_Util_String(value.toString()));
        emit modelChanged();
        return true;
    default:
        return false;
    }
}
