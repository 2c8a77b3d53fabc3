#pragma once
// The table view of the wide tables (attendance and statistics matrices,
// evaluation, half-time grids): column 0 stays in place under an overlay
// while the rest scrolls sideways, and the table is operated like a touch
// screen: a short tap, a drag that scrolls, scroll bars only while
// scrolling. While shown it follows the window's up and down arrow buttons
// and tells the window which of them can be used.
//
// Gesture timing runs on the monotonic clock of BX_Util_Clock, so wall-clock
// changes never turn a tap into a hold and tests set the time themselves.
#include <QItemDelegate>
#include <QPoint>
#include <QPointF>
#include <QTableView>
#include <QTimer>

class QAbstractTableModel;
class BX_DataBase;
class BX_DB_FrozenTableView;
class BX_DB_SortTableModel;
class BX_DB_ViewModel_Header;

class BX_DB_FreezeTableView : public QTableView
{
    Q_OBJECT
public:
    BX_DB_FreezeTableView(BX_DataBase *dataBase, const bool &forwardMouse, QWidget *parent = nullptr);
    ~BX_DB_FreezeTableView() override;

    void updateStylesheets(const int &px);
    void updateFrozenTableGeometry();
    static double PointFDistance(const QPointF &a, const QPointF &b);

    // Puts a model into both views. width (when not 0) is given to the
    // columns 1.., frozenWidth (when not 0) to column 0.
    void resetModel(QAbstractTableModel *model, int width, int frozenWidth);
    // The same for a sorting proxy, which hideLastRow then uses.
    void resetModel(BX_DB_SortTableModel *proxy, int width, int frozenWidth);
    void resetDelegate(QItemDelegate *delegate);
    void hideLastRow();
    void enableSorting(bool on);
    void resetSelectionType(QAbstractItemView::SelectionBehavior behavior,
                            QAbstractItemView::SelectionMode mode);
    void resetSelected(QModelIndex index);
    void scrollToIndex(QModelIndex index);
    bool isScrollUpPossible() const;
    bool isScrollDownPossible() const;
    // the vertical bar shows whenever rows lie outside the view, not only
    // while the user touches or scrolls it
    void keepVerticalScrollBar();
    // the same sideways: a table wider than its room shows the bar that
    // reaches its last columns, not only while the user scrolls
    void keepHorizontalScrollBar();
    bool isScrollLeftPossible() const;
    bool isScrollRightPossible() const;
    void resetColumnWidth(int column, int width);
    void resizeRowsToContents();
    void clearTableSelection();
    void selectTableRow(const int &row);

    BX_DB_FrozenTableView *getFrozenView() const { return frozenTableView; }
    BX_DB_ViewModel_Header *getHeader() const { return header; }
    BX_DB_SortTableModel *getSortModel() const { return sortModel; }

    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // gesture limits
    static constexpr int tapTime = 500;      // ms: a release before this is a tap
    static constexpr int holdTime = 1000;    // ms: held this long, the bars appear and moves drag
    static constexpr int dragDistance = 40;  // px

signals:
    void scrollbarChanged();
    void mousePressed(QPointF position);
    void mouseMoved(QPointF position);
    void mouseReleased(QPointF position);
    void mouseClicked(QPointF position);
    void indexClicked(int logicalIndex);

private slots:
    void on_updateFrozenSectionWidth(int logicalIndex, int oldSize, int newSize);
    void on_updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    // the newly sorted column widens for its indicator where it must
    void on_sortIndicatorChanged(int logicalIndex);

public slots:
    void on_upClicked();
    void on_downClicked();
    void on_scrollbarChanged();
    void on_scrollbarShowExpired();
    void on_scrollbarHideExpired();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void putModel(QAbstractItemModel *model, int width, int frozenWidth);
    // the width a column's title needs (with the sort indicator when sorted)
    int titleWidth(int column) const;
    void showScrollbars();
    void reportScrollState();
    void scrollVertically(int delta);

    bool forwardMouse;
    BX_DataBase *dataBase;
    BX_DB_FrozenTableView *frozenTableView;
    BX_DB_ViewModel_Header *header;
    BX_DB_SortTableModel *sortModel = nullptr;

    qint64 pressTimeMs = 0;
    QPoint pressGlobalPosition;
    QPointF pressPosition;
    QTimer showTimer{this};
    QTimer hideTimer{this};
    bool keepVerticalBar = false;
    bool keepHorizontalBar = false;

    // One pointer drags at a time, so the drag is kept once for all views.
    static int pressHorizontalValue;
    static int pressVerticalValue;
    static bool dragging;
};
