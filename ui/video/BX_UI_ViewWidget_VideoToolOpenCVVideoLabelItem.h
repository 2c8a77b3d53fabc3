#pragma once
// One item of a drawing on a paused video frame: a light beam, a light spot,
// a polygon, an arrow, a line or a text, in one colour. Its points are kept
// as fractions of the frame's width and height, so the drawing fits any size
// of the surface; pixels are computed only when it is painted. An item knows
// nothing of widgets: the drawing surface hands it pointer positions, and a
// painter with the surface's size.
//
// The item code is the text form stored with a clip:
//   kind;#rrggbb;x/y;x/y...<U+FFFD>text
// and a whole drawing (the snapshot code) is the position ratio followed by
// "|" and one item code per item.
#include "BX_Util_Types.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVector2D>

#include <vector>

class QPainter;

class BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem
{
    Q_DECLARE_TR_FUNCTIONS(BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem)

public:
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem();
    explicit BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(QString const &code);
    explicit BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(QStringView code);
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(eSnapshotItemType const &type, QColor const &color);
    // a copy never shares the pixel polygon of its source
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem const &other);
    BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem &
    operator=(BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem const &other);

    // reads an item code; points are appended to those the item has
    // A coordinate that is no finite number drops its point; one far outside
    // the picture is held within a wide band around it.
    void initCode(QString const &code);
    void initCode(QStringView code);
    // The item code. The item's own text takes the same replacements the
    // code applies, so the drawing shows what is stored.
    QString code();

    int type() const { return itemType; }
    QColor color() const { return itemColor; }
    QString text() const { return itemText; }
    QList<QVector2D> const &getPoints() const { return points; }
    bool hasData() const { return !points.isEmpty(); }
    bool isClosed() const { return polygonClosed; }
    bool isPolygonValid() const { return polygonValid; }
    void setText(QString const &text) { itemText = text; }
    void setColor(QColor const &color) { itemColor = color; }
    // drops points and flags; text and colour stay
    void reset();
    void clearPolygon();

    void mousePressed(QVector2D const &p);
    void mouseMoved(QVector2D const &p);
    void mouseReleased(QVector2D const &p);
    bool isComplete() const;

    void paintItem(QPainter &painter, QSize const &size);
    void updatePolygon(QSize const &size);

    // the pixel a normalised point is painted at on a surface of that size
    static QPoint toPixel(QVector2D const &p, QSize const &size);
    // the pixel of a fraction of a length, held within the int range
    static int pixel(int length, float fraction);
    // the text of a snapshot code, and the position ratio it starts with
    static QString snapshotCode(float const &ratio, QList<BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem> &items);
    // A stored code is untrusted: one longer than maxSnapshotCodeLength or of
    // more than maxSnapshotItems items gives no items and, when asked for,
    // unreadableText() as the reason. A drawing made by hand stays far below
    // both (a busy one holds some dozens of items in a few KB).
    static QList<BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem> itemsOfSnapshotCode(QString const &code,
                                                                                     QString *refusal = nullptr);
    static constexpr qsizetype maxSnapshotCodeLength = 2000000;
    static constexpr qsizetype maxSnapshotItems = 100000;
    static QString unreadableText();
    // the separator between the fields and the text of an item code
    static QChar textSeparator() { return QChar(0xFFFD); }
    // what a text makes of characters the codes use as separators
    static QString sanitizedText(QString const &text);

private:
    void paintLichtspot(QPainter &painter, QSize const &size);
    void paintEllipse(QPainter &painter, QSize const &size);
    void paintPolygon(QPainter &painter, QSize const &size);
    void paintPfeil(QPainter &painter, QSize const &size);
    void paintLinie(QPainter &painter, QSize const &size);
    void paintText(QPainter &painter, QSize const &size);
    // whether the first two points lie at least 4 pixels apart (x plus y)
    bool longEnough(QSize const &size) const;

    int itemType = eSnapshotItemPfeil;
    QColor itemColor = Qt::red;
    QList<QVector2D> points;
    bool polygonValid = false;
    bool polygonClosed = false;
    QString itemText;
    std::vector<QPoint> polygonPoints;
};
