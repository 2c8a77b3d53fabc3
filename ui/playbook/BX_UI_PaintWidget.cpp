/*
 * Sizes the board from its width and background kind, owns the paint objects and destroys them,
 * and paints the court and the drawing. `paintEvent` layers the background, then areas, then the
 * other objects, then the selection, the line and polygon being drawn, the selection box and a
 * frame. `printWidget` paints the same drawing into another painter's rectangle, with thicker
 * court lines when printing. Whenever an object is deleted, the database's shared current paint
 * object is cleared if it points to that object.
 */
#include "BX_UI_PaintWidget.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectPolygon.h"

#include <QGuiApplication>
#include <QPainter>

// `resizeWidth` reads `background`, so it runs in the body after the member is set.
BX_UI_PaintWidget::BX_UI_PaintWidget(BX_DataBase *dataBase, int width, backgroundType background, QWidget *parent)
    : QWidget(parent)
    , dataBase(dataBase)
    , background(background)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    resizeWidth(width);
}

BX_UI_PaintWidget::~BX_UI_PaintWidget()
{
    // The line and polygon being drawn are handled apart from `paintObjects`, as in `resizeWidth`
    // and `paintEvent`. They are dropped before the list is destroyed.
    releaseCursor();
    dropLine();
    dropPolygon();
    destroyAllObjects();
}

BX_DB_Current *BX_UI_PaintWidget::current() const
{
    // `dataBase` is a `QPointer`, so it reads null once the database is gone, and there is then no
    // state to return.
    return dataBase ? dataBase->getCurrent() : nullptr;
}

void BX_UI_PaintWidget::forgetIfCurrent(BX_UI_PaintObject *object)
{
    BX_DB_Current *state = current();
    // Clearing the shared pointer before the delete keeps it from pointing at a destroyed object.
    if (state && object && state->currentPaintObject == object)
        state->currentPaintObject = nullptr;
}

void BX_UI_PaintWidget::destroyObject(BX_UI_PaintObject *object)
{
    // The object leaves both lists before the delete, so neither list keeps its pointer;
    // `removeAll` also drops duplicates.
    activeObjects.removeAll(object);
    paintObjects.removeAll(object);
    forgetIfCurrent(object);
    delete object;
}

void BX_UI_PaintWidget::destroyAllObjects()
{
    // The list is copied and both lists are cleared before any delete. Selected objects are
    // deleted only through `paintObjects`.
    const QList<BX_UI_PaintObject *> all = paintObjects;
    activeObjects.clear();
    paintObjects.clear();
    for (BX_UI_PaintObject *object : all) {
        forgetIfCurrent(object);
        delete object;
    }
}

void BX_UI_PaintWidget::resizeWidth(int width)
{
    // The goal is 0.6 of the width high, the full court twice the width, and any other background
    // square. Width 500 gives 300, 1000 or 500. The floor of 1 keeps both sizes nonzero.
    boardWidth = std::max(1, width);
    if (background == eBackgroundTor)
        boardHeight = std::max(1, int(boardWidth * 0.6));
    else if (background == eBackgroundVollfeld)
        boardHeight = 2 * boardWidth;
    else
        boardHeight = boardWidth;
    // Objects, and the line and polygon being drawn, get the new size to map their stored
    // positions to pixels.
    for (BX_UI_PaintObject *object : std::as_const(paintObjects))
        object->setWidgetSize(boardWidth, boardHeight);
    if (currentLine)
        currentLine->setWidgetSize(boardWidth, boardHeight);
    if (currentPolygon)
        currentPolygon->setWidgetSize(boardWidth, boardHeight);
    setFixedSize(boardWidth, boardHeight);
    update();
}

void BX_UI_PaintWidget::setInactive(bool value)
{
    // Does not repaint; `paintBackground` reads the flag at the next paint.
    inactive = value;
}

void BX_UI_PaintWidget::activate()
{
    activated = true;
    update();
}

void BX_UI_PaintWidget::deactivate()
{
    // Leaving the board drops the selection and hides the selection box.
    deactivateObjects();
    activated = false;
    boxShown = false;
    update();
}

void BX_UI_PaintWidget::on_activationChanged()
{
    update();
}

// --- backgrounds

namespace {
QPen courtPen(const QColor &colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    // Flat caps and miter joins end lines exactly at their coordinates, so the court lines meet
    // squarely.
    return QPen(colour, width, style, Qt::FlatCap, Qt::MiterJoin);
}
}

void BX_UI_PaintWidget::paintBackground(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    // The whole board is filled first, grey when inactive and white otherwise.
    painter.setBrush(inactive ? QColor(147, 145, 144) : QColor(Qt::white));
    painter.drawRect(0, 0, boardWidth, boardHeight);
    painter.setBrush(Qt::NoBrush);
    if (background == eBackgroundVollfeld)
        initVollfeld(painter);
    else if (background == eBackgroundTor)
        initTor(painter);
    else
        initHalbfeld(painter);
}

void BX_UI_PaintWidget::initHalbfeld(QPainter &painter)
{
    // Positions are in twentieths of the width; `h` is half the line width and keeps the outer
    // lines inside the board. Example: W 400 gives xl 170, xr 230, r6 120 and r9 180.
    const int W = boardWidth;
    const int lw = lineWidth;
    const int h = int(lw * 0.5);
    const int xl = int(8.5 * W / 20);
    const int xr = int(11.5 * W / 20);
    if (background == eBackgroundSpiel) {
        // Only the game court draws these: two pairs of thin grey lines mirrored about the posts.
        // Each line runs from 6/20 to 15/20 of W along one row's x and y factors.
        static const double directions[2][2] = {{0.20641701242124202, 0.9784641112391853},
                                                {0.7660444335504071, 0.6427876210899179}};
        painter.setPen(courtPen(Qt::gray, 1));
        for (const auto &d : directions) {
            auto along = [W](double s, int k) { return int(W * s * k / 20); };
            painter.drawLine(xl - along(d[0], 6), along(d[1], 6), xl - along(d[0], 15), along(d[1], 15));
            painter.drawLine(xr + along(d[0], 6), along(d[1], 6), xr + along(d[0], 15), along(d[1], 15));
        }
    }
    // While activated, the outer frame is dark grey and one pixel wider.
    painter.setPen(activated ? courtPen(Qt::darkGray, lw + 1) : courtPen(Qt::black, lw));
    painter.drawLine(h, h, W - h, h);
    painter.drawLine(W - h, h, W - h, W - h);
    painter.drawLine(W - h, W - h, h, W - h);
    painter.drawLine(h, W - h, h, h);
    painter.drawLine(xl, h, xl, int(0.5 * W / 20));
    painter.drawLine(xr, h, xr, int(0.5 * W / 20));

    painter.setPen(courtPen(Qt::black, lw));
    const int r6 = int(6.0 * W / 20);
    // Qt angles are in sixteenths of a degree. Centred on each post at y 0, these quarters are the
    // lower-left (180° to 270°) and lower-right (270° to 360°) arcs, joined by a straight line at
    // y = r6.
    painter.drawArc(QRect(xl - r6, -r6, 2 * r6, 2 * r6), 180 * 16, 90 * 16);
    painter.drawArc(QRect(xr - r6, -r6, 2 * r6, 2 * r6), 270 * 16, 90 * 16);
    painter.drawLine(xl, r6, xr, r6);
    painter.drawLine(int(9.5 * W / 20), int(4.0 * W / 20), int(10.5 * W / 20), int(4.0 * W / 20));
    painter.drawLine(int(9.5 * W / 20), int(7.0 * W / 20), int(10.5 * W / 20), int(7.0 * W / 20));

    painter.setPen(courtPen(Qt::black, lw, Qt::DashLine));
    const int r9 = int(9.0 * W / 20);
    // The dashed arcs reach past the side lines: with W 400, xl − r9 is −10.
    painter.drawArc(QRect(xl - r9, -r9, 2 * r9, 2 * r9), 180 * 16, 90 * 16);
    painter.drawArc(QRect(xr - r9, -r9, 2 * r9, 2 * r9), 270 * 16, 90 * 16);
    painter.drawLine(xl, r9, xr, r9);
}

void BX_UI_PaintWidget::initVollfeld(QPainter &painter)
{
    const int W = boardWidth;
    const int H = boardHeight;
    const int lw = lineWidth;
    const int h = int(lw * 0.5);
    const int xl = int(8.5 * W / 20);
    const int xr = int(11.5 * W / 20);
    const int post = int(0.5 * W / 20);
    painter.setPen(courtPen(activated ? Qt::darkGray : Qt::black, lw));
    painter.drawLine(h, h, W - h, h);
    painter.drawLine(W - h, h, W - h, H - h);
    painter.drawLine(h, h, h, H - h);
    painter.drawLine(h, H - h, W - h, H - h);
    // Because H is 2·W here, y = W is the middle line between the two halves.
    painter.drawLine(h, W, W - h, W);
    painter.drawLine(xl, h, xl, post);
    painter.drawLine(xr, h, xr, post);
    painter.drawLine(xl, H - h, xl, H - post);
    painter.drawLine(xr, H - h, xr, H - post);

    painter.setPen(courtPen(Qt::black, lw));
    const int r6 = int(6.0 * W / 20);
    const int r9 = int(9.0 * W / 20);
    // The first pass draws the solid 6/20 arcs and the short marks; the second draws the dashed
    // 9/20 arcs. Each pass draws the top half and its mirror at the bottom, where the arcs open
    // upward.
    for (int pass = 0; pass < 2; ++pass) {
        const int r = pass == 0 ? r6 : r9;
        if (pass == 1)
            painter.setPen(courtPen(Qt::black, lw, Qt::DashLine));
        painter.drawArc(QRect(xl - r, -r, 2 * r, 2 * r), 180 * 16, 90 * 16);
        painter.drawArc(QRect(xr - r, -r, 2 * r, 2 * r), 270 * 16, 90 * 16);
        painter.drawLine(xl, r, xr, r);
        painter.drawArc(QRect(xl - r, H - r, 2 * r, 2 * r), 90 * 16, 90 * 16);
        painter.drawArc(QRect(xr - r, H - r, 2 * r, 2 * r), 0, 90 * 16);
        painter.drawLine(xl, H - r, xr, H - r);
        if (pass == 0) {
            for (const int k : {4, 7}) {
                const int y = int(double(k) * W / 20);
                painter.drawLine(int(9.5 * W / 20), y, int(10.5 * W / 20), y);
                painter.drawLine(int(9.5 * W / 20), H - y, int(10.5 * W / 20), H - y);
            }
        }
    }
}

void BX_UI_PaintWidget::initTor(QPainter &painter)
{
    const int W = boardWidth;
    // Example: W 500 gives thickness 10, posts at x 100 and 400, crossbar at y 100 and floor at
    // 300. The thin lines trace each edge of the posts and the crossbar, half the thickness from
    // the centre.
    const int t = W / 50;
    const int xL = W / 5;
    const int xR = 4 * W / 5;
    const int yT = W / 5;
    const int yF = 3 * W / 5;
    const double half = t / 2.0;
    painter.setPen(courtPen(Qt::black, 1));
    painter.drawLine(int(xL - half), int(yT - half), int(xL - half), yF);
    painter.drawLine(int(xL + half), int(yT + half), int(xL + half), yF);
    painter.drawLine(int(xR - half), int(yT + half), int(xR - half), yF);
    painter.drawLine(int(xR + half), int(yT - half), int(xR + half), yF);
    painter.drawLine(int(xL - half), int(yT - half), int(xR + half), int(yT - half));
    painter.drawLine(int(xL + half), int(yT + half), int(xR - half), int(yT + half));

    painter.setPen(courtPen(Qt::black, t));
    // `s` is a tenth of the post height. Each post gets five thick segments rising from the floor,
    // leaving gaps between them. The crossbar gets eight, from xL with stride 2·s. Example W 500:
    // s 20, post segments at y 280–260 … 120–100, bar segments at x 100–120 … 380–400.
    const int s = int((yF - yT) * 0.1);
    for (const int xPost : {xL, xR})
        for (int k = 1; k <= 5; ++k)
            painter.drawLine(xPost, yF - (2 * k - 1) * s, xPost, yF - 2 * k * s);
    for (int k = 0; k <= 7; ++k)
        painter.drawLine(xL + 2 * k * s, yT, xL + (2 * k + 1) * s, yT);
    // The points fill the corner where post and crossbar meet.
    painter.drawPoint(xL, yT);
    painter.drawPoint(xR, yT);
}

void BX_UI_PaintWidget::initSelectionBox(QPainter &painter)
{
    painter.setPen(courtPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(boxRect.topLeft(), boxRect.topRight());
    painter.drawLine(boxRect.topRight(), boxRect.bottomRight());
    painter.drawLine(boxRect.bottomRight(), boxRect.bottomLeft());
    painter.drawLine(boxRect.bottomLeft(), boxRect.topLeft());
}

// --- painting

void BX_UI_PaintWidget::paintEvent(QPaintEvent *)
{
    // Antialiasing follows the `antialiasing` flag for everything except the frame.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, antialiasing);
    paintBackground(painter);
    // Objects paint their screen form here.
    const bool print = false;
    // Areas go first so they lie beneath everything else. Active objects go last, so the selection
    // is on top whatever its kind.
    for (BX_UI_PaintObject *object : std::as_const(paintObjects))
        if (object->isArea() && !object->isActive())
            object->paintObject(painter, print);
    for (BX_UI_PaintObject *object : std::as_const(paintObjects))
        if (!object->isArea() && !object->isActive())
            object->paintObject(painter, print);
    for (BX_UI_PaintObject *object : std::as_const(paintObjects))
        if (object->isActive())
            object->paintObject(painter, print);
    if (currentLine)
        currentLine->paintObject(painter, print);
    if (currentPolygon)
        currentPolygon->paintObject(painter, print);
    // The box shows only with the select tool, and only while flagged or a mouse button is held.
    if (mode == eMouseSelect && (boxShown || leftDown || rightDown))
        initSelectionBox(painter);
    // The frame is one pixel inside the board, in the palette's dark colour, without antialiasing
    // so it stays crisp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, boardWidth - 1, boardHeight - 1);
}

void BX_UI_PaintWidget::printWidget(QRect rect, QPainter *painter, const bool &print)
{
    if (!painter)
        return;
    // `lineWidth` is shared with the court painters; it is set to 10 for a print and restored at
    // the end.
    const int keptLineWidth = lineWidth;
    if (print)
        lineWidth = 10;
    // The court runs out over the board (the dashed nine-metre arcs beyond
    // the side lines); on screen the widget cuts it at its edge, on a page
    // nothing would: their dashes lay over and beside the side lines.
    painter->save();
    // The drawing is clipped to `rect` and painted with its origin at the rectangle's corner.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->translate(rect.topLeft());
    paintBackground(*painter);
    // Unlike `paintEvent`, objects are painted in list order, without layering areas or the
    // selection.
    for (BX_UI_PaintObject *object : std::as_const(paintObjects))
        object->paintObject(*painter, print);
    painter->restore();
    // White bands `f` (8% of the width) wide sit one pixel outside each side. Example: width 500
    // gives bands from left − 41 to left − 2 and from right + 2 to right + 41.
    const int f = int(rect.width() * 0.08);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawRect(QRect(QPoint(rect.left() - f - 1, rect.top()), QPoint(rect.left() - 2, rect.bottom())));
    painter->drawRect(QRect(QPoint(rect.right() + 2, rect.top()), QPoint(rect.right() + f + 1, rect.bottom())));
    painter->setPen(palette().color(QPalette::Dark));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect);
    lineWidth = keptLineWidth;
}
