/*
 * Shows the items of one clip collection as a flat, read-only four-column table. Row count and row
 * contents come straight from the collection set by setSammlung: each row reads the item's clip
 * for the game, time span and remark, and reads the item's own rate. With no collection, or with a
 * parent index, there are no rows. The model holds no copy of the items, so a view shows whatever
 * the collection holds when it next asks.
 */
#include "BX_DB_ViewModelVideoClipExport.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntityVideo.h"
#include "BX_Util_Global.h"

#include <QObject>

namespace {

// cCount follows the last column, so it is the column count (four) and also the first section with
// no header.
enum eExportColumn { cSpiel = 0, cZeit, cBeschreibung, cRate, cCount };

}

BX_DB_ViewModelVideoClipExport::BX_DB_ViewModelVideoClipExport(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_ViewModel(dataBase, eViewNone, parent)
{
}

void BX_DB_ViewModelVideoClipExport::setSammlung(BX_DB_EntitySammlung *newSammlung)
{
    // Only the pointer is stored; views keep their old rows until the caller refreshes the table.
    sammlung = newSammlung;
}

QString BX_DB_ViewModelVideoClipExport::rateText(double rate)
{
    // One fixed decimal: 2 gives "2.0x" and 0.5 gives "0.5x".
    return QString::number(rate, 'f', 1) + QLatin1Char('x');
}

int BX_DB_ViewModelVideoClipExport::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !sammlung)
        return 0;
    return sammlung->itemCount();
}

int BX_DB_ViewModelVideoClipExport::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cCount;
}

QVariant BX_DB_ViewModelVideoClipExport::data(const QModelIndex &index, int role) const
{
    // A row at or past the collection's item count gives an empty value instead of reaching
    // itemClip.
    if (role != Qt::DisplayRole || !index.isValid() || !sammlung || index.row() >= sammlung->itemCount())
        return QVariant();
    BX_DB_EntityClip *clip = sammlung->itemClip(index.row());
    switch (index.column()) {
    case cSpiel: {
        // The cell is empty when the item has no clip or the clip's video is not a
        // BX_DB_EntityVideo.
        const auto *video = dynamic_cast<const BX_DB_EntityVideo *>(clip ? clip->getVideo() : nullptr);
        return video ? QString(video->teamsString()) : QString();
    }
    case cZeit:
        return clip ? QString(clip->durationString()) : QString();
    case cBeschreibung:
        return clip ? QString(clip->bemerkung()) : QString();
    case cRate:
        // The rate belongs to the collection item, not the clip, so this cell is filled even when
        // the item has no clip.
        return rateText(sammlung->itemRate(index.row()));
    default:
        return QVariant();
    }
}

QVariant BX_DB_ViewModelVideoClipExport::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case cSpiel:
        return QString(BX_Util_Global::trSpiel());
    case cZeit:
        return QObject::tr("Zeit");
    case cBeschreibung:
        return QObject::tr("Beschreibung");
    case cRate:
        return QObject::tr("Rate");
    default:
        return QVariant();
    }
}
