#pragma once
// The overlay of BX_DB_FreezeTableView: a table view lying over the owner's
// column 0, showing that column only, sharing the owner's model and
// selection. It relays its header's section resizes and clicks and reports
// the mouse on its viewport.
#include <QPointF>
#include <QTableView>

class BX_DataBase;
class BX_DB_ViewModel_Header;

class BX_DB_FrozenTableView : public QTableView
{
    Q_OBJECT
public:
    BX_DB_FrozenTableView(BX_DataBase *dataBase, const bool &forwardMouse, QWidget *parent = nullptr);

    BX_DB_ViewModel_Header *getHeader() const { return header; }

signals:
    void sectionResized(int logicalIndex, int oldSize, int newSize);
    void mousePressed(QPointF position);
    void mouseMoved(QPointF position);
    void mouseReleased(QPointF position);
    void mouseClicked(QPointF position);
    void indexClicked(int logicalIndex);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool forwardMouse;
    BX_DB_ViewModel_Header *header;
    BX_DataBase *dataBase;
};
