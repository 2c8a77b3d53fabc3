/*
 * Helpers for PDF export and print preview. The export folder is remembered in the application's
 * QSettings, and askPdfFile opens the save dialog there. writePdf calls renderPdf, which draws the
 * pages through the caller's callback into memory and then saves the bytes in one write; on
 * failure it logs the reason and warns the user. After a successful export, finishPdf stores the
 * folder, shows a toast and opens the file. setRenderHints and setCellStyle prepare a painter, and
 * runPreview sets up an A4 printer and a preview dialog whose paint requests call the given
 * function.
 */
#include "BX_UI_PrintOutput.h"

#include "BX_DataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

namespace {
const QString pdfDirKey = QStringLiteral("PdfExportDir");

QSettings settings()
{
    // Keyed by the organization and application names, so every call opens the same store.
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

void warnNotWritten(const QString &file)
{
    BX_Util_MessageBox::warning(
        QObject::tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(file)));
}
}

namespace BX_UI_PrintOutput {

QString exportFolder()
{
    const QString stored = settings().value(pdfDirKey, QDir::homePath()).toString();
    if (stored.isEmpty())
        return QDir::homePath();
    const QFileInfo info(stored);
    // A stored path to an existing file, or to a missing path with a suffix such as
    // "/data/out/report.pdf", gives its folder "/data/out"; a missing path without a suffix is
    // kept as the folder.
    return info.isDir() || (!info.exists() && info.suffix().isEmpty()) ? stored : info.absolutePath();
}

void storeExportFolder(const QString &folder)
{
    settings().setValue(pdfDirKey, folder);
}

QString askPdfFile(QWidget *parent, const QString &caption)
{
    return BX_Util_Dialogs::getSaveFileName(parent, caption, exportFolder(),
                                            QObject::tr("PDF Datei (*.pdf);;Alle Dateien (*.*)"));
}

bool renderPdf(const QString &file, QPageLayout::Orientation orientation,
               const std::function<bool(QPdfWriter &writer, QPainter &painter)> &paint, QString *reason)
{
    // The PDF writer reports no failed write (its end() answers true for a
    // file cut off by a full disk): the pages are drawn into memory and the
    // bytes written through a save file, whole or not at all.
    QBuffer pages;
    // the writer writes into a device it is given open
    if (!pages.open(QIODevice::WriteOnly)) {
        if (reason)
            *reason = QStringLiteral("the pages cannot be kept in memory");
        return false;
    }
    bool painted = false;
    {
        // The writer and painter live in this block so that both are finished before the buffer is
        // read.
        QPdfWriter writer(&pages);
        // A4 is 8.27 by 11.69 inches, so at 100 dots per inch the whole sheet spans about 827 by
        // 1169 units in portrait, with the sides swapped in landscape.
        writer.setResolution(100);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(orientation);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (reason)
                *reason = QStringLiteral("the PDF writer cannot begin");
            return false;
        }
        setRenderHints(painter);
        painted = paint(writer, painter);
        // end() comes first in the && so the painter is always ended, even when the callback
        // reported failure.
        painted = painter.end() && painted;
    }
    // An empty buffer also counts as failure.
    if (!painted || pages.data().isEmpty()) {
        if (reason)
            *reason = QStringLiteral("the pages cannot be drawn");
        return false;
    }
    return BX_Util_SaveFile::write(file, pages.data(), reason);
}

bool writePdf(const QString &file, QPageLayout::Orientation orientation,
              const std::function<bool(QPdfWriter &writer, QPainter &painter)> &paint)
{
    QString reason;
    if (!renderPdf(file, orientation, paint, &reason)) {
        // The detailed reason goes to the log, while the user gets a general warning naming the
        // file with native separators.
        qWarning() << "writing" << file << "failed:" << reason;
        warnNotWritten(file);
        return false;
    }
    return true;
}

void finishPdf(BX_DataBase *dataBase, const QString &file, const QString &toast)
{
    // The next export dialog starts in this file's folder.
    storeExportFolder(QFileInfo(file).absolutePath());
    if (dataBase)
        emit dataBase->showToast(toast);
    // The file is opened through its absolute path as a local file URL.
    BX_Util_Dialogs::openUrl(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
}

QString webAddress()
{
    return QStringLiteral("www.brontex.invalid");
}

void setRenderHints(QPainter &painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
}

// Font, pen and brush start from the painter's current ones, so their other settings carry over;
// the pen is always black and the brush a solid fill. The returned CellStyle holds what was set.
CellStyle setCellStyle(QPainter *painter, bool bold, int pointSize, int penWidth, const QColor &fill)
{
    CellStyle style;
    style.font = painter->font();
    style.font.setPointSize(pointSize);
    style.font.setWeight(bold ? QFont::Bold : QFont::Normal);
    painter->setFont(style.font);
    style.pen = painter->pen();
    style.pen.setWidth(penWidth);
    style.pen.setColor(Qt::black);
    painter->setPen(style.pen);
    style.brush = painter->brush();
    style.brush.setColor(fill);
    style.brush.setStyle(Qt::SolidPattern);
    painter->setBrush(style.brush);
    return style;
}

int runPreview(QWidget *parent, QPageLayout::Orientation orientation, const std::function<void(QPrinter *)> &paint)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    // With full-page mode the painter's coordinates start at the corner of the paper and ignore
    // the margins.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, parent);
    preview.resize(800, 1000);
    preview.setWindowTitle(QCoreApplication::applicationName());
    preview.setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    // Each paint request of the preview calls paint with the printer, and the connection ends with
    // the dialog.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    return BX_Util_Dialogs::execPrintPreview(&preview);
}

}
