#pragma once
// The steps every PDF and print command of the views shares: asking for the
// file in the folder of the last export, writing an A4 PDF page at 100 dots
// per inch (a file that cannot be written is reported, nothing else
// happens), what follows a written file (folder kept, toast, file opened),
// and the A4 print preview.
#include <QBrush>
#include <QFont>
#include <QPageLayout>
#include <QPen>
#include <QString>
#include <functional>

class BX_DataBase;
class QPainter;
class QPdfWriter;
class QPrinter;
class QWidget;

namespace BX_UI_PrintOutput {

// the folder of the last export ("PdfExportDir"); a file path stored by an
// earlier version names its folder, nothing stored gives the home folder
QString exportFolder();
void storeExportFolder(const QString &folder);

// the file a PDF goes to, asked in the folder of the last export; empty when
// the user chose none
QString askPdfFile(QWidget *parent, const QString &caption);

// Draws an A4 PDF at 100 dots per inch with the output render hints into
// memory and writes it to the file whole or not at all (a failed write
// leaves no file, or the earlier file of the name as it was). False, with
// the reason, when paint answers false or the file cannot be written; the
// user is not told (the caller says it in its own words).
bool renderPdf(const QString &file, QPageLayout::Orientation orientation,
               const std::function<bool(QPdfWriter &writer, QPainter &painter)> &paint, QString *reason = nullptr);

// Opens an A4 PDF writer at 100 dots per inch on the file and a painter with
// the output render hints on it, lets paint draw, and ends the painter
// (renderPdf). When the painter cannot begin or end, paint answers false or
// the file cannot be written, the user is warned and the answer is false.
bool writePdf(const QString &file, QPageLayout::Orientation orientation,
              const std::function<bool(QPdfWriter &writer, QPainter &painter)> &paint);

// after a written PDF: its folder kept for the next export, the toast, the
// file opened with the desktop
void finishPdf(BX_DataBase *dataBase, const QString &file, const QString &toast);

// the web address in the header of every printed page
QString webAddress();

// antialiasing, text antialiasing and smooth pixmap transform
void setRenderHints(QPainter &painter);

// The look of the cells of a printed table: the painter's font in the point
// size, bold or not; its pen in black of the width; a solid fill. Set on the
// painter and handed back, so that later cells can return to it.
struct CellStyle
{
    QFont font;
    QPen pen;
    QBrush brush;
};
CellStyle setCellStyle(QPainter *painter, bool bold, int pointSize, int penWidth, const QColor &fill);

// A high-resolution A4 printer with full-page painting in the orientation,
// shown in the program's print preview; paint draws each requested page.
int runPreview(QWidget *parent, QPageLayout::Orientation orientation, const std::function<void(QPrinter *)> &paint);

}
