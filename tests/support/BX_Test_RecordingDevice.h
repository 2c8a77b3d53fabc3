#pragma once
// A paged paint device that draws nothing and records what a painter asks
// of it: rectangles with their pen and brush, texts with their font and pen
// colour, pixmaps, and page breaks. Layout tests read the record instead of
// comparing pixels.
//
// It is an A4 page at 100 dots per inch by default (827 x 1169 units); the
// size and resolution can be chosen, so the same layout can be checked as a
// PDF page and as a high-resolution printer page.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPdfWriter>
#include <QRect>
#include <QString>
#include <memory>

namespace BX_Test {

struct RecordedOp
{
    enum eKind { eRect, eText, ePixmap, eNewPage };
    eKind kind = eRect;
    int page = 0;         // 0 for the first page
    QRect rect;           // eRect, ePixmap: the target; eText: the bounding box of the drawn run
    QString text;         // eText
    int pointSize = 0;    // the painter's font
    int weight = 0;
    bool strikeOut = false;
    QColor penColor;      // outline of a rectangle, colour of a text
    int penWidth = 0;
    QColor brushColor;    // fill of a rectangle (transparent when none)
};

class RecordingEngine;

class RecordingDevice : public QPdfWriter
{
public:
    explicit RecordingDevice(int width = 827, int height = 1169, int dpi = 100);
    ~RecordingDevice() override;

    bool newPage() override;

    QList<RecordedOp> ops;
    int pageCount() const { return pages + 1; }

    // --- reading the record ---
    QList<RecordedOp> rects(int page = -1) const;
    QList<RecordedOp> texts(int page = -1) const;
    // the first text op with exactly this text (after trimming both), or a
    // default op of kind eNewPage when there is none
    RecordedOp firstText(const QString &text, int page = -1) const;
    // the texts of one page in drawing order, trimmed
    QStringList textList(int page = -1) const;
    // the cell rectangle a text was drawn into: the last rectangle drawn
    // before the text that contains the text's position
    QRect cellOf(const RecordedOp &text) const;

protected:
    QPaintEngine *paintEngine() const override;
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class RecordingEngine;
    std::unique_ptr<RecordingEngine> engine;
    int widthUnits;
    int heightUnits;
    int resolution;
    int pages = 0;
};

}
