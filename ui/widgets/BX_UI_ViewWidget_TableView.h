#pragma once
// The table view of the program's views and dialogs, operated like a touch
// screen: drag scrolling, and a click, a double click and a long press
// reported as signals with the viewport point; the owner decides what they
// select or open. Scroll bars show only while the user touches, scrolls or
// steps through the table. While shown, the table follows the shared up and
// down arrows of the data facade and tells it which of them can be used.
//
// Raw-mouse mode reports plain press, move and release instead of clicks,
// and a double tap after its release;
// keep-selection leaves the selection alone on a click; filter-key mode
// hands key presses to the owner instead of moving the table's cursor.
#include <QPointF>
#include <QTableView>

class BX_DataBase;
class BX_UI_GestureCore;

class BX_UI_ViewWidget_TableView : public QTableView
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_TableView(BX_DataBase *db, const bool &rawMouse, const bool &keepSelection,
                               QWidget *parent = nullptr);
    ~BX_UI_ViewWidget_TableView() override;

    void setFilterKeyPressEvent(const bool &on) { filterKeys = on; }
    bool isFilterKeyPressEvent() const { return filterKeys; }
    // an editor of a cell is open (and writes its cell while it closes)
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    bool isScrollUpPossible() const;
    bool isScrollDownPossible() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void scrollbarChanged();
    void mousePressed(QPointF position);
    void mouseMoved(QPointF position);
    void mouseReleased(QPointF position);
    void mouseClicked(QPointF position);
    void mouseDoubleClicked(QPointF position);
    void mouseLongPressed(QPointF position);
    void filterKeyPressed(const int &key);

private slots:
    void on_scrollbarChanged();

public slots:
    void on_upClicked();
    void on_downClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    BX_DataBase *db;
    BX_UI_GestureCore *gesture;
    bool filterKeys = false;
};
