#pragma once
// A drawing board on a facade that opens no file: the board uses only the
// facade's current-selection state (drawing defaults, clipboard, active
// drawing object).
#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintWidget.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <memory>

namespace BX_TestBoard {

struct Board
{
    std::unique_ptr<BX_DataBase> db = std::make_unique<BX_DataBase>(nullptr);
    std::unique_ptr<BX_UI_PaintWidget> board;

    explicit Board(int width = 400, backgroundType background = eBackgroundPlaybook)
        : board(std::make_unique<BX_UI_PaintWidget>(db.get(), width, background))
    {
    }
    ~Board() { board.reset(); }
    BX_UI_PaintWidget *operator->() const { return board.get(); }
    BX_UI_PaintWidget *get() const { return board.get(); }
    BX_DB_Current *current() const { return db->getCurrent(); }
    BX_UI_PaintObject *object(int i) const { return board->objects().value(i); }
};

// the board as the screen shows it
inline QImage shown(BX_UI_PaintWidget *board)
{
    QImage image(board->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    board->render(&image);
    return image;
}

// the board painted in list order without antialiasing, onto a white image
// of its own size
inline QImage printed(BX_UI_PaintWidget *board, bool print = false)
{
    QImage image(board->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    board->printWidget(QRect(QPoint(0, 0), board->size()), &painter, print);
    painter.end();
    return image;
}

inline QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

}
