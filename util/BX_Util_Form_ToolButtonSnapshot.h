#pragma once
// A tool button that paints the symbol of one drawing item of a paused
// video frame (arrow, line, polygon, spot light, ellipse, text, clear) in
// the current drawing colour. Checked, most symbols move one pixel right
// and down, as if pressed.
#include "BX_Util_Types.h"

#include <QColor>
#include <QLine>
#include <QList>
#include <QPolygon>
#include <QToolButton>

class BX_Util_Form_ToolButtonSnapshot : public QToolButton
{
    Q_OBJECT

public:
    BX_Util_Form_ToolButtonSnapshot(const eSnapshotItemType &kind, QWidget *parent = nullptr);

    void setColor(const QColor &colour);
    QColor color() const { return m_colour; }
    eSnapshotItemType kind() const { return m_kind; }

    // The geometry of the symbols for a button of this size.
    static QList<QLine> crossLines(const QSize &size);
    static QList<QLine> spotLightLines(const QSize &size, bool checked);
    static QRect spotLightBeam(const QSize &size, bool checked);
    static QRect ellipseRect(const QSize &size, bool checked);
    static QPolygon polygonPoints(const QSize &size, bool checked);
    static QLine shaft(const QSize &size, bool checked);
    static QList<QLine> arrowHead(const QSize &size, bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const eSnapshotItemType m_kind;
    QColor m_colour;
};
