#pragma once
// The tree of the explorer panel, operated like a touch screen. It does none
// of the usual mouse handling of an item view: its viewport filter turns
// presses, moves and releases into drag scrolling, a click, a double click
// (a second quick press on the same item) and a long press, each reported
// with the viewport point; a quick tap in the indentation left of an item
// toggles its branch. The explorer panel decides what the signals mean. Key
// presses on the viewport are passed on as a signal, and the panel's own
// arrow buttons step the tree by half a screen.
#include <QPointF>
#include <QTreeWidget>

class BX_DataBase;
class BX_UI_GestureCore;

class BX_UI_ExplorerTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    BX_UI_ExplorerTreeWidget(BX_DataBase *db, QWidget *parent = nullptr);
    ~BX_UI_ExplorerTreeWidget() override;

    void updateStylesheets();
    bool isScrollUpPossible() const;
    bool isScrollDownPossible() const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void scrollbarChanged();
    void mouseClicked(QPointF position);
    void mouseDoubleClicked(QPointF position);
    void mouseLongPressed(QPointF position);

private slots:
    void on_updateStyle();

public slots:
    void on_upClicked();
    void on_downClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // a fraction of the screen's smaller dimension, scaled by the
    // explorer's current size index, in whole pixels
    int explorerPx(double fraction) const;
    void updateIconSize();
    bool toggleBranchAt(const QPointF &position);

    BX_DataBase *db;
    BX_UI_GestureCore *gesture;
};
