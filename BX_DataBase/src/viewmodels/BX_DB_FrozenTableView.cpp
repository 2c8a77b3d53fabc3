/*
 * The overlay table view: it builds its own header, shows no scroll bars, scrolls per pixel and
 * watches its viewport to report the mouse as signals. With forwardMouse set, presses, moves and
 * releases are relayed; without it, only a release is reported, as a click. The header's section
 * resizes and clicks are passed on unchanged.
 */
#include "BX_DB_FrozenTableView.h"

#include "BX_DB_ViewModel_Header.h"

#include <QMouseEvent>

BX_DB_FrozenTableView::BX_DB_FrozenTableView(BX_DataBase *dataBase, const bool &forwardMouse,
                                             QWidget *parent)
    : QTableView(parent), forwardMouse(forwardMouse), dataBase(dataBase)
{
    header = new BX_DB_ViewModel_Header(dataBase, false, this);
    header->setSectionsClickable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The filter sits on the viewport, not the view, because the viewport receives the mouse
    // events over the cells.
    viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, &BX_DB_FrozenTableView::sectionResized);
    connect(header, &BX_DB_ViewModel_Header::indexClicked, this, &BX_DB_FrozenTableView::indexClicked);
}

bool BX_DB_FrozenTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (forwardMouse)
                emit mousePressed(static_cast<QMouseEvent *>(event)->position());
            break;
        case QEvent::MouseMove:
            if (forwardMouse)
                emit mouseMoved(static_cast<QMouseEvent *>(event)->position());
            break;
        case QEvent::MouseButtonRelease: {
            const QPointF position = static_cast<QMouseEvent *>(event)->position();
            if (forwardMouse)
                emit mouseReleased(position);
            else
                emit mouseClicked(position);
            break;
        }
        default:
            break;
        }
    }
    // Reporting never consumes an event, so the base filter still decides and the overlay keeps
    // its own selection and clicks.
    return QTableView::eventFilter(watched, event);
}
