#pragma once
// The scroll area inside the program's views, operated like a touch screen:
// the content follows the finger once the pointer has moved far enough, the
// scroll bars show only while the user touches, scrolls or steps through it,
// and Ctrl + wheel becomes a zoom request for the owning view. While shown it
// follows the shared up and down arrows of the data facade. It reports no
// clicks: those go to the content's own widgets. Its filter sees only the
// mouse events that reach the viewport itself (empty content, or events the
// widget under the pointer passes on).
#include <QScrollArea>

#include <functional>

class BX_DataBase;
class BX_UI_GestureCore;

class BX_UI_ViewWidget_ScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // With its own content: contentWidget keeps its own width, 10 px from the
    // left edge, and the rest of the width stays empty. The owner gives
    // contentWidget a layout and fills it.
    BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *parent, const bool &consumeDragRelease);
    // With a given content, which the area takes over.
    BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *content, QWidget *parent, const bool &consumeDragRelease);
    // With the content makeContent makes in the given parent (the area's
    // viewport, which has the area's sheet by then); the area takes it over.
    // A content made elsewhere and moved in works out its style once more
    // for every widget in it.
    BX_UI_ViewWidget_ScrollArea(BX_DataBase *db, QWidget *parent, const bool &consumeDragRelease,
                                const std::function<QWidget *(QWidget *)> &makeContent);
    ~BX_UI_ViewWidget_ScrollArea() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool isScrollUpPossible() const;
    bool isScrollDownPossible() const;
    // the vertical bar shows whenever the content is taller than the area
    void keepVerticalScrollBar();
    // false: the horizontal bar never shows, where the owner keeps no room
    // for it below the content (scrolling by a swipe, the wheel or the
    // arrows stays)
    void allowHorizontalScrollBar(bool on);

    QWidget *contentWidget = nullptr;

signals:
    void scrollbarChanged();
    void increaseClicked();
    void decreaseClicked();

public slots:
    void on_upClicked();
    void on_downClicked();
    void on_scrollbarChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setUp(const bool &consumeDragRelease);
    static QString styleSheetFor(BX_DataBase *db);

    BX_DataBase *db;
    BX_UI_GestureCore *gesture = nullptr;
};
