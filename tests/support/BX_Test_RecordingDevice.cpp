/*
 * Records painting instead of producing output. RecordingDevice hands each QPainter its
 * RecordingEngine, whose draw overrides turn every rectangle, pixmap and text run into a
 * RecordedOp. Each op is appended to the device's public ops list in drawing order, with
 * coordinates already mapped through the painter's transform. newPage() adds an eNewPage op and
 * raises the page counter that the engine stamps on later ops through its friend access. The query
 * methods then filter that one list by kind and page.
 */
#include "BX_Test_RecordingDevice.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QTextItem>

namespace BX_Test {

class RecordingEngine : public QPaintEngine
{
public:
    explicit RecordingEngine(RecordingDevice *device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , device(device)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    Type type() const override { return QPaintEngine::User; }

    // Each rectangle becomes an op of its own, mapped through the painter's transform: a rect
    // (0,0,5,5) drawn after translate(10, 20) is recorded as (10,20,5,5).
    void drawRects(const QRect *rects, int rectCount) override
    {
        for (int i = 0; i < rectCount; ++i) {
            RecordedOp op = styled(RecordedOp::eRect);
            op.rect = painter()->transform().mapRect(rects[i]);
            device->ops.append(op);
        }
    }
    void drawRects(const QRectF *rects, int rectCount) override
    {
        for (int i = 0; i < rectCount; ++i) {
            RecordedOp op = styled(RecordedOp::eRect);
            op.rect = painter()->transform().mapRect(rects[i]).toRect();
            device->ops.append(op);
        }
    }
    void drawPixmap(const QRectF &r, const QPixmap &, const QRectF &) override
    {
        RecordedOp op = styled(RecordedOp::ePixmap);
        op.rect = painter()->transform().mapRect(r).toRect();
        device->ops.append(op);
    }
    // The box is rebuilt from the painter's font rather than taken from the item. p is the
    // baseline origin, so the top is the mapped baseline minus the ascent: with a baseline at y
    // 100 and an ascent of 12, the box starts at y 88. It is metrics.height() tall and as wide as
    // the text's advance, measured at the device's resolution.
    void drawTextItem(const QPointF &p, const QTextItem &textItem) override
    {
        RecordedOp op = styled(RecordedOp::eText);
        op.text = textItem.text();
        const QFontMetricsF metrics(painter()->font(), device);
        const QPointF at = painter()->transform().map(p);
        op.rect = QRectF(at.x(), at.y() - metrics.ascent(), metrics.horizontalAdvance(op.text), metrics.height())
                      .toRect();
        device->ops.append(op);
    }
    // shapes the layouts do not use are recorded as nothing
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}

private:
    // Fills the fields every kind shares from the painter at the moment of drawing. The page comes
    // from the device's counter, so ops drawn before the first newPage() carry page 0. A painter
    // with Qt::NoBrush is recorded as a transparent fill.
    RecordedOp styled(RecordedOp::eKind kind) const
    {
        RecordedOp op;
        op.kind = kind;
        op.page = device->pages;
        const QFont font = painter()->font();
        op.pointSize = font.pointSize();
        op.weight = font.weight();
        op.strikeOut = font.strikeOut();
        op.penColor = painter()->pen().color();
        op.penWidth = painter()->pen().width();
        op.brushColor = painter()->brush().style() == Qt::NoBrush ? QColor(Qt::transparent)
                                                                  : painter()->brush().color();
        return op;
    }

    RecordingDevice *device;
};

RecordingDevice::RecordingDevice(int width, int height, int dpi)
    : QPdfWriter(QString())
    , engine(std::make_unique<RecordingEngine>(this))
    , widthUnits(width)
    , heightUnits(height)
    , resolution(dpi)
{
}

RecordingDevice::~RecordingDevice() = default;

// Increments before recording, so the first break is recorded as page 1 and pageCount() becomes 2.
bool RecordingDevice::newPage()
{
    RecordedOp op;
    op.kind = RecordedOp::eNewPage;
    op.page = ++pages;
    ops.append(op);
    return true;
}

QPaintEngine *RecordingDevice::paintEngine() const
{
    return engine.get();
}

// Sizes come from the constructor's units, and the millimetre figures truncate: the default 827 x
// 1169 units at 100 dpi report 210 x 296 mm. Metrics not listed answer 0.
int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return widthUnits;
    case PdmHeight: return heightUnits;
    case PdmWidthMM: return int(widthUnits * 25.4 / resolution);
    case PdmHeightMM: return int(heightUnits * 25.4 / resolution);
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return resolution;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}

QList<RecordedOp> RecordingDevice::rects(int page) const
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : ops)
        if (op.kind == RecordedOp::eRect && (page < 0 || op.page == page))
            result.append(op);
    return result;
}

QList<RecordedOp> RecordingDevice::texts(int page) const
{
    QList<RecordedOp> result;
    for (const RecordedOp &op : ops)
        if (op.kind == RecordedOp::eText && (page < 0 || op.page == page))
            result.append(op);
    return result;
}

RecordedOp RecordingDevice::firstText(const QString &text, int page) const
{
    for (const RecordedOp &op : ops)
        if (op.kind == RecordedOp::eText && (page < 0 || op.page == page) && op.text.trimmed() == text.trimmed())
            return op;
    return RecordedOp{RecordedOp::eNewPage};
}

QStringList RecordingDevice::textList(int page) const
{
    QStringList result;
    for (const RecordedOp &op : texts(page))
        result.append(op.text.trimmed());
    return result;
}

// Walks the ops in drawing order and stops at the first text op matching this one's page, box and
// text, so only rectangles drawn before it count. Of those on the same page whose area holds the
// text box's centre, the last one wins. Returns an empty QRect when none does.
QRect RecordingDevice::cellOf(const RecordedOp &text) const
{
    QRect found;
    const QPoint centre = text.rect.center();
    for (const RecordedOp &op : ops) {
        if (op.kind == RecordedOp::eText && op.page == text.page && op.rect == text.rect && op.text == text.text)
            break;
        if (op.kind == RecordedOp::eRect && op.page == text.page && op.rect.contains(QPoint(centre.x(), centre.y())))
            found = op.rect;
    }
    return found;
}

}
