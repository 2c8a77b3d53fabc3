// The table of the clip export: one record per item of the collection, one
// opened video per distinct file, and the painting of the status column.
#include "BX_UI_Dialog_ExportClipsOpenCV.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVMedia.h"

#include <QPainter>

#include <algorithm>

// --- one video ---------------------------------------------------------------------

BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::BX_UI_Dialog_ExportClipsOpenCV_ExportVideo(const QString &name)
    : fileName(name)
{
    // only a regular file is opened: a folder or a device is no video
    if (!name.isEmpty() && QFileInfo(name).isFile())
        media = std::make_unique<BX_DB_OpenCVMedia>(name);
    // nor is a file the decoder cannot open (damaged, or of another kind):
    // as media it would give a frame rate and size of 0, a writer that does
    // not open, and no frames
    if (media && !media->isValid())
        media.reset();
}

// Defined here rather than in the header because `media` is a `std::unique_ptr` to
// `BX_DB_OpenCVMedia`, and that type is complete only where its header is included.
BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::~BX_UI_Dialog_ExportClipsOpenCV_ExportVideo() = default;

double BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::fps() const
{
    // Without media the rate is 0.0, so the shared no-video record and files the decoder rejected
    // show "0.00" in the rate column.
    return media ? media->getFrameRate() : 0.0;
}

QSize BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::resolution() const
{
    return media ? media->getResolution() : QSize(0, 0);
}

int BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::getFrameNumber(int const &ms) const
{
    return media ? media->getFrameNumber(ms) : 0;
}

// Only valid for a video whose `getMedia()` is non-null, since `media` is used without a check;
// callers go through `hasMedia()` first.
cv::Mat &BX_UI_Dialog_ExportClipsOpenCV_ExportVideo::getFrame(int const &frame, QSize const &size)
{
    return media->getFrame(frame, size);
}

bool BX_UI_Dialog_ExportClipsOpenCV_ExportClip::hasMedia() const
{
    // False for a null video, for the shared no-video record and for any file the constructor
    // dropped.
    return video && video->getMedia();
}

// --- the model ---------------------------------------------------------------------

namespace {
// The order of the table's columns; cCount is their number (5) and is returned by columnCount.
enum eExportColumn { cStatus = 0, cText, cDauer, cRate, cSize, cCount };
}

BX_UI_Dialog_ExportClipsOpenCV_ExportModel::BX_UI_Dialog_ExportClipsOpenCV_ExportModel(
    BX_DB_EntitySammlung *sammlung, BX_DataBase *dataBase)
    : QAbstractTableModel(nullptr), dataBase(dataBase), sammlung(sammlung),
      noVideo(std::make_unique<BX_UI_Dialog_ExportClipsOpenCV_ExportVideo>(QString()))
{
    if (!sammlung)
        return;
    // One record per item, even when the item has no clip: such a record keeps empty text, default
    // times and the no-video record.
    for (int i = 0; i < sammlung->itemCount(); ++i) {
        BX_DB_EntityClip *clip = sammlung->itemClip(i);
        BX_UI_Dialog_ExportClipsOpenCV_ExportClip record;
        BX_DB_Entity *video = clip ? clip->getVideo() : nullptr;
        if (video) {
            const QString name = video->filename();
            // Items of the same file name share one opened video, so a file is opened once however
            // many clips use it.
            if (!videos.contains(name))
                videos.insert(name, new BX_UI_Dialog_ExportClipsOpenCV_ExportVideo(name));
            record.video = videos.value(name);
        } else {
            // no video, no media: listed, never exported
            record.video = noVideo.get();
        }
        if (clip) {
            record.text = clip->bemerkung();
            record.von = clip->von();
            record.bis = clip->bis();
        }
        clips.append(record);
    }
}

BX_UI_Dialog_ExportClipsOpenCV_ExportModel::~BX_UI_Dialog_ExportClipsOpenCV_ExportModel()
{
    // Frees each distinct video once; `noVideo` goes with its unique_ptr. The records only hold
    // raw pointers into these, so no record may be used after the model is gone.
    qDeleteAll(videos);
}

double BX_UI_Dialog_ExportClipsOpenCV_ExportModel::minFrameRate() const
{
    // -1 stands for no checked row with media. The first checked rate is taken as it is; after
    // that only a positive, smaller rate replaces it, e.g. 30, 25, 50 gives 30, then 25, and 25
    // stays.
    double result = -1.0;
    for (const auto &clip : clips) {
        if (!clip.checked || !clip.hasMedia())
            continue;
        const double rate = clip.video->fps();
        if (result < 0.0 || (rate > 0.0 && rate < result))
            result = rate;
    }
    return result;
}

int BX_UI_Dialog_ExportClipsOpenCV_ExportModel::maxFrameWidth() const
{
    // -1 when no checked row has media; otherwise the widest checked video, e.g. 1280 and 1920
    // give 1920. Width and height are taken separately, so they may come from different videos.
    int result = -1;
    for (const auto &clip : clips)
        if (clip.checked && clip.hasMedia())
            result = std::max(result, clip.video->resolution().width());
    return result;
}

int BX_UI_Dialog_ExportClipsOpenCV_ExportModel::maxFrameHeight() const
{
    int result = -1;
    for (const auto &clip : clips)
        if (clip.checked && clip.hasMedia())
            result = std::max(result, clip.video->resolution().height());
    return result;
}

BX_UI_Dialog_ExportClipsOpenCV_ExportClip *BX_UI_Dialog_ExportClipsOpenCV_ExportModel::getClip(int const &row)
{
    // Out-of-range rows give nullptr, not an assertion.
    if (row < 0 || row >= clips.size())
        return nullptr;
    return &clips[row];
}

void BX_UI_Dialog_ExportClipsOpenCV_ExportModel::itemClicked(QModelIndex const &index)
{
    // Only a click on the status column toggles the check mark; an invalid index already rules out
    // negative rows.
    if (!index.isValid() || index.column() != cStatus || index.row() >= clips.size())
        return;
    clips[index.row()].checked = !clips[index.row()].checked;
    // Only the status cell changes, so only that cell is repainted with its new icon.
    emit dataChanged(this->index(index.row(), cStatus), this->index(index.row(), cStatus));
}

void BX_UI_Dialog_ExportClipsOpenCV_ExportModel::setProgress(int row, int percent)
{
    if (row < 0 || row >= clips.size())
        return;
    // The percent is added to the status code in data(), so the delegate reads it back as the code
    // modulo 1000.
    clips[row].progress = percent;
    emit dataChanged(index(row, cStatus), index(row, cStatus));
}

int BX_UI_Dialog_ExportClipsOpenCV_ExportModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(clips.size());
}

int BX_UI_Dialog_ExportClipsOpenCV_ExportModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : cCount;
}

QVariant BX_UI_Dialog_ExportClipsOpenCV_ExportModel::headerData(int section, Qt::Orientation orientation,
                                                                int role) const
{
    // The status column has no header text and falls to the default case.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QVariant();
    switch (section) {
    case cText: return QAbstractTableModel::tr("   Beschreibung   ");
    case cDauer: return QAbstractTableModel::tr("   Dauer   ");
    case cRate: return QAbstractTableModel::tr("   Bildrate   ");
    case cSize: return QAbstractTableModel::tr("   Aufloesung   ");
    default: return QVariant();
    }
}

QVariant BX_UI_Dialog_ExportClipsOpenCV_ExportModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= clips.size())
        return QVariant();
    const auto &clip = clips.at(index.row());
    switch (index.column()) {
    case cStatus: {
        // The status code and progress share one number: a checked row at 40 percent gives 1040,
        // an unchecked row at 0 gives 0, a row without media starts at 2000.
        const int base = !clip.hasMedia() ? statusNoMedia : (clip.checked ? statusChecked : statusUnchecked);
        return base + clip.progress;
    }
    case cText: return clip.text;
    // Whole seconds from `von` to `bis`; negative when `bis` is earlier.
    case cDauer: return QStringLiteral("%1 [s]").arg(clip.von.time.secsTo(clip.bis.time));
    // Two decimals, e.g. 25 becomes "25.00".
    case cRate: return QString::number(clip.video ? clip.video->fps() : 0.0, 'f', 2);
    case cSize: {
        const QSize size = clip.video ? clip.video->resolution() : QSize(0, 0);
        return QStringLiteral("%1/%2").arg(size.width()).arg(size.height());
    }
    default: return QVariant();
    }
}

// --- the delegate ------------------------------------------------------------------

BX_UI_Dialog_ExportClipsOpenCV_Delegate::BX_UI_Dialog_ExportClipsOpenCV_Delegate(QObject *parent)
    : QItemDelegate(parent), iconRecord(QStringLiteral(":/images/iconRecord.png")),
      iconRecordingDisabled(QStringLiteral(":/images/iconRecording_disabled.png")),
      iconLicenseBad(QStringLiteral(":/images/licenseBad.png"))
{
}

void BX_UI_Dialog_ExportClipsOpenCV_Delegate::paint(QPainter *painter, QStyleOptionViewItem const &option,
                                                    QModelIndex const &index) const
{
    const QRect r = option.rect;
    switch (index.column()) {
    case cStatus: {
        // The code from data(): the remainder below 1000 is the progress, the range picks the
        // icon, e.g. 1040 gives 40 percent and the record icon.
        const int v = index.data().toInt();
        const int p = v % 1000;
        const int w = r.width();
        const int h = r.height();
        if (p > 0) {
            painter->save();
            painter->setPen(Qt::NoPen);
            painter->setBrush(QColor(QStringLiteral("#00b366")));
            // The bar's width is the percent of the cell's width, e.g. 40 percent of 200 px is 80
            // px, drawn from the left edge beneath the icon.
            painter->drawRect(r.left(), r.top(), int(w * (p * 0.01)), h);
            painter->restore();
        }
        // The icon is a square of 80 percent of the row's height, centred in the cell.
        const int s = int(h * 0.8);
        // 0 to 999 means unchecked, 1000 to 1999 checked, and anything else (2000 and up) no
        // media.
        const QIcon &icon = (v >= -999 && v <= 999) ? iconRecordingDisabled
                            : (v >= 1000 && v <= 1999) ? iconRecord
                                                       : iconLicenseBad;
        painter->drawPixmap(int(r.left() + (w - s) * 0.5), int(r.top() + (h - s) * 0.5),
                            icon.pixmap(s, s, QIcon::Normal, QIcon::Off));
        break;
    }
    case cText:
        // The description is drawn left-aligned; the other text columns are centred.
        painter->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        break;
    case cDauer:
    case cRate:
    case cSize:
        painter->drawText(r, Qt::AlignCenter, index.data().toString());
        break;
    default:
        break;
    }
}
