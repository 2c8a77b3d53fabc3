#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"

#include "BX_DB_Entity.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QBuffer>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

BX_UI_ViewWidget_TeamBodyImageFrame::BX_UI_ViewWidget_TeamBodyImageFrame(BX_DataBase *database, QWidget *parent)
    : QFrame(parent)
    , dataBase(database)
{
    setObjectName(QStringLiteral("imageFrame"));
    setAcceptDrops(true);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
}

QString BX_UI_ViewWidget_TeamBodyImageFrame::databaseId() const
{
    return dataBase ? dataBase->getDatabaseName() : QString();
}

QString BX_UI_ViewWidget_TeamBodyImageFrame::homeImagePath(const QString *databaseId)
{
    const QString name = databaseId && BX_DataBase::isValidDatabaseName(*databaseId)
                             ? *databaseId
                             : BX_DataBase::defaultDatabaseName();
    const QString home = QDir::homePath();
    const QString images = home + QStringLiteral("/.Brontex/images/");
    // photos of an earlier release lay under another folder name: they move
    // along once, as long as the new folder does not exist yet
    const QString oldImages = home + QStringLiteral("/.Bron Tex/images/");
    if (QFileInfo::exists(oldImages) && !QFileInfo::exists(images)) {
        QDir().mkpath(home + QStringLiteral("/.Brontex/"));
        QDir().rename(oldImages, images);
    }
    return images + name + QStringLiteral("/");
}

QString BX_UI_ViewWidget_TeamBodyImageFrame::idToFilename(const QString *databaseId, int id)
{
    return homeImagePath(databaseId) + QString::number(id) + QStringLiteral(".png");
}

QString BX_UI_ViewWidget_TeamBodyImageFrame::defaultImageName() const
{
    const QString dir = BX_DB_Translator::resourceDirectory();
    if (dataBase && dataBase->getTranslator())
        return dir + dataBase->getTranslator()->getDummyPlayerIcon();
    return dir + QStringLiteral("/dragDropFace_de.png");
}

void BX_UI_ViewWidget_TeamBodyImageFrame::setCurrentEntity(BX_DB_Entity *entity)
{
    if (entity && entity->entityType == eEntitySpieler) {
        player = entity;
        const QString id = databaseId();
        const QString photo = idToFilename(&id, player->id);
        showFile(QFileInfo::exists(photo) ? photo : defaultImageName());
        return;
    }
    showFile(defaultImageName());
}

void BX_UI_ViewWidget_TeamBodyImageFrame::showFile(const QString &path)
{
    shownPath = path;
    // read afresh, never from the pixmap cache: a replaced photo shows at once
    QImageReader reader(path);
    QImage image = reader.read();
    if (!image.isNull() && path == defaultImageName())
        drawPlaceholderCaption(image);
    pixmap = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    update();
}

QString BX_UI_ViewWidget_TeamBodyImageFrame::placeholderCaption()
{
    return tr("Foto hierher ziehen");
}

void BX_UI_ViewWidget_TeamBodyImageFrame::drawPlaceholderCaption(QImage &image)
{
    // The placeholder picture carries no words: its caption is the program's
    // own text, so every language shows its own. It lies below the figure,
    // inside the dashed border, wrapped onto two lines and set smaller when a
    // language's words are longer.
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double scale = image.width() / double(photoWidth);
    const QRectF room(16 * scale, 244 * scale, 208 * scale, 60 * scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    const QString caption = placeholderCaption();
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    for (int px = int(20 * scale); px >= int(11 * scale); --px) {
        font.setPixelSize(std::max(1, px));
        if (room.contains(QFontMetricsF(font).boundingRect(room, flags, caption)))
            break;
    }
    painter.setFont(font);
    painter.drawText(room, flags, caption);
}

bool BX_UI_ViewWidget_TeamBodyImageFrame::saveCurrentImage(const QString &fileName, QString *storeError)
{
    if (!player || fileName.isEmpty())
        return false;
    QImageReader reader(fileName);
    const QImage source = reader.read();
    if (source.isNull())
        return false;
    const QImage scaled
        = source.scaled(photoWidth, photoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString id = databaseId();
    const QString folder = homeImagePath(&id);
    // encoded in memory and written whole: a full disk leaves the earlier
    // photo as it was, never a cut-off picture
    QBuffer png;
    if ((!QDir(folder).exists() && !QDir().mkpath(folder)) || !png.open(QIODevice::WriteOnly)
        || !scaled.save(&png, "PNG") || !BX_Util_SaveFile::write(idToFilename(&id, player->id), png.data())) {
        if (storeError)
            *storeError = tr("Das Foto %1 konnte nicht gespeichert werden.").arg(QDir::toNativeSeparators(fileName));
        return false;
    }
    return true;
}

namespace {

// the local file behind a dragged URL when its content is an image; empty otherwise
QString localImage(const QUrl &url)
{
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    QImageReader reader(path);
    return reader.canRead() ? path : QString();
}

}

void BX_UI_ViewWidget_TeamBodyImageFrame::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data && data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        for (const QUrl &url : urls) {
            if (!localImage(url).isEmpty()) {
                event->acceptProposedAction();
                return;
            }
        }
    }
    event->ignore();
}

void BX_UI_ViewWidget_TeamBodyImageFrame::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls()) {
        event->ignore();
        return;
    }
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // the same test as the drag: a pipe or device named like a picture
        // would block the reader, so only regular image files are read
        QString storeError;
        if (saveCurrentImage(localImage(url), &storeError)) {
            setCurrentEntity(player);
            event->acceptProposedAction();
            return;
        }
        // a sound picture that cannot be stored (a full disk) is told, not
        // passed over as a file that is no picture is
        if (!storeError.isEmpty()) {
            BX_Util_MessageBox::warning(storeError);
            event->ignore();
            return;
        }
    }
    event->ignore();
}

void BX_UI_ViewWidget_TeamBodyImageFrame::paintEvent(QPaintEvent *event)
{
    if (!pixmap.isNull()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // stretched over the whole frame in both directions, as a stored photo is 3:4 like the frame
        painter.drawPixmap(rect(), pixmap);
    }
    QFrame::paintEvent(event);
}
