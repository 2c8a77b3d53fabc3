// The print layout of a frame tree: every frame one cell of a grid, its
// drawing on the left and its text on the right, its children in the row
// below, each frame centred over the columns of its subtree.
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"

#include "BX_UI_PaintWidget.h"
#include "BX_UI_Widget_ALH_TextEdit.h"
#include "BX_Util_String.h"

#include <QPainter>

#include <algorithm>

void BX_UI_ViewWidget_PlaybookBodyFrame::calcPrintDepthAndWidth(int &depth, int column, int &span, int &rows,
                                                                int &columns)
{
    // Depth is raised on entry and lowered on exit, so while the children are visited it holds
    // this frame's row; the root, started from 0, gets row 1.
    ++depth;
    m_printRow = depth;
    m_printColumn = column;
    // Each child beyond the first adds one column to the grid total, so a chain of single children
    // stays in one column.
    if (childFrames.size() >= 2)
        columns += int(childFrames.size()) - 1;
    rows = std::max(rows, depth);
    int running = column;
    for (int i = 0; i < childFrames.size(); ++i) {
        // A later sibling starts one column right of the last column used by the previous
        // sibling's subtree.
        if (i > 0)
            ++running;
        int childSpan = 0;
        childFrames.at(i)->calcPrintDepthAndWidth(depth, running, childSpan, rows, columns);
        running += childSpan;
    }
    // The end column is the column of the rightmost leaf below this frame, so a leaf has span 0.
    // For example, a root at column 1 with two leaf children puts them at columns 1 and 2, ends at
    // 2 and has span 1.
    m_printEndColumn = running;
    span = running - m_printColumn;
    --depth;
}

void BX_UI_ViewWidget_PlaybookBodyFrame::printWidget(const QRect &rect, QPainter *painter, const bool &print)
{
    if (!painter)
        return;
    int depthCounter = 0, span = 0, rows = 1, columns = 1;
    calcPrintDepthAndWidth(depthCounter, 1, span, rows, columns);
    const int width = rect.right() - rect.left() + 1;
    const int height = rect.bottom() - rect.top() + 1;
    if (width <= 0 || height <= 0)
        return;
    int cellWidth = 0, cellHeight = 0, usedColumns = columns;
    // Each cell has the proportions 19 by 12. If the page is wider than the grid, the height
    // limits the cells, with at least two rows' worth; otherwise the width limits them. Integer
    // division truncates before scaling, so a cell height of 100 gives 100 / 12 * 19 = 152.
    if (double(width) / double(height) > (19.0 * columns) / (12.0 * rows)) {
        cellHeight = height / std::max(rows, 2);
        cellWidth = cellHeight / 12 * 19;
    } else {
        // At least two columns are assumed, so a one-column tree is printed at most half the page
        // wide.
        usedColumns = std::max(columns, 2);
        cellWidth = width / usedColumns;
        cellHeight = cellWidth / 19 * 12;
    }
    // Centres the used columns horizontally. In the height-bound branch usedColumns stays the real
    // column count.
    const int x0 = int(rect.left() + (width - usedColumns * cellWidth) / 2.0);
    printFrame(x0, rect.top(), cellWidth, cellHeight, painter, print);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::printFrame(int x0, int y0, int cellWidth, int cellHeight,
                                                    QPainter *painter, const bool &print)
{
    QFont font = painter->font();
    font.setPointSize(8);
    font.setWeight(QFont::Weight(400));
    painter->setFont(font);
    painter->setPen(QPen(Qt::black));

    // A cell is 21 units wide: 1 unit of margin, a 10-unit drawing, a 1-unit gap, an 8-unit text
    // area and 1 unit to spare.
    const int u = cellWidth / 21;
    // The board is resized to the print size only for the print call, then set back to the width
    // of the current zoom level.
    paintWidget->resizeWidth(10 * u);
    // Centres the frame over its subtree, from column m_printColumn to m_printEndColumn. With
    // columns 1 and 2, (1 + 2) * 0.5 - 1 = 0.5, so the frame sits half a cell right of x0.
    const int x = int(x0 + ((m_printColumn + m_printEndColumn) * 0.5 - 1) * cellWidth);
    const int y = (m_printRow - 1) * cellHeight + y0 + u;
    paintWidget->printWidget(QRect(x + u, y, 10 * u, 10 * u), painter, print);
    int drawingWidth = 0, textWidth = 0, textHeight = 0;
    zoomLevelToWidth(zoom, drawingWidth, textWidth, textHeight);
    paintWidget->resizeWidth(drawingWidth);

    painter->setFont(font);
    painter->setPen(QPen(Qt::black));
    QString text = textEditor->toPlainText();
    if (!text.isEmpty())
        text = QString(BX_Util_String::normalizeString(painter, text, 8 * u));
    painter->drawText(QRect(QPoint(x + 12 * u, y), QPoint(x + 20 * u - 1, y + 10 * u - 1)),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text);
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->printFrame(x0, y0, cellWidth, cellHeight, painter, print);
}

// Counts the extra columns of the subtree the same way as calcPrintDepthAndWidth, and sets depth
// to its number of levels: 1 plus the deepest child's depth.
void BX_UI_ViewWidget_PlaybookBodyFrame::childCounter(int &extraColumns, int &depth) const
{
    ++depth;
    if (childFrames.size() >= 2)
        extraColumns += int(childFrames.size()) - 1;
    int deepest = 0;
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *child : childFrames) {
        int childDepth = 0;
        child->childCounter(extraColumns, childDepth);
        deepest = std::max(deepest, childDepth);
    }
    depth += deepest;
}

bool BX_UI_ViewWidget_PlaybookBodyFrame::isPageLayoutLandscape() const
{
    // The width is the number of direct children, at least 1, plus the extra columns below them;
    // deepest counts the levels below this frame. Three leaf children give width 3 and depth 1, so
    // landscape; a chain of three gives width 1, so portrait.
    int width = std::max(1, int(childFrames.size()));
    int deepest = 0;
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *child : childFrames) {
        int extra = 0, childDepth = 0;
        child->childCounter(extra, childDepth);
        width += extra;
        deepest = std::max(deepest, childDepth);
    }
    return width >= 2 && width > deepest;
}
