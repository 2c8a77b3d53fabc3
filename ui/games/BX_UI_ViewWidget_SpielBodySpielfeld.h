#pragma once
// The floating court-and-goal panel that the game pages lay over themselves:
// a half court and a goal board side by side, where the coach places or
// looks at throw and goal positions. It is dragged anywhere inside its page,
// closed with its cross and zoomed with two buttons; each page keeps its own
// position in the settings, the zoom step is shared by all of them.
// It never lies over a control of its page (a button, a time or number
// field, a drop-down): it takes the free place nearest to its own, and
// where the page has none for it at the chosen step it is drawn smaller
// until it fits. The place is found again whenever the page changes size
// or layout and when the language changes.
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class BX_DataBase;
class BX_DB_Action;
class BX_DB_EntitySpielSpieler;
class BX_UI_PaintWidget;

class BX_UI_ViewWidget_SpielBodySpielfeld : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodySpielfeld(BX_DataBase *dataBase, const QString &name, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodySpielfeld() override;

    void setActiveAction(BX_DB_Action *teamAction, BX_DB_Action *playerAction, const bool &useTeamAction);
    void setActiveRow(BX_DB_EntitySpielSpieler *row);
    void setInactive(const bool &inactive);
    void setInactive(const bool &courtInactive, const bool &goalInactive);

    void readPosition();
    void writePosition();
    void updateSpielfeldGeometry(const int &x, const int &y);
    void increaseSize();
    void decreaseSize();
    QRect hideRect() const;
    QRect increaseRect() const;
    QRect decreaseRect() const;

    BX_UI_PaintWidget *courtBoard() const { return court; }
    BX_UI_PaintWidget *goalBoard() const { return goal; }
    QString name() const { return panelName; }
    // the share of the zoom step's size the panel is drawn at (1 where the
    // page has room for it)
    double fitShare() const { return fit; }
    // the rectangles (in the page's coordinates) of the page's shown
    // controls, which the panel keeps clear of
    QList<QRect> controlRects() const;

signals:
    void activeActionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // the scaled lengths of the current zoom step
    double scaled(double share) const;
    int margin() const;
    int buttonSize() const;
    QSize panelSize() const;
    // the panel's size were it drawn at that share of its step
    QSize sizeAt(double share) const;
    void resizeBoards();
    // the free place of that size nearest to wanted; false when there is none
    bool freePlace(const QSize &size, const QPoint &wanted, const QList<QRect> &controls, QPoint *place) const;
    // the size and place the panel takes for the place it wants
    void fitIntoPage(const QPoint &wanted);
    // fitted again once the page's own layout has run
    void refitLater();
    void refit();
    QString leftKey() const { return panelName + QStringLiteral("Left"); }
    QString topKey() const { return panelName + QStringLiteral("Top"); }
    QPoint clampedIntoParent(QPoint position) const;
    void repaintBoards();

    bool dragging = false;
    bool refitQueued = false;
    double fit = 1.0;
    QPointF pressPosition;
    QPoint pressOrigin;
    QString panelName;
    QPointer<BX_DataBase> dataBase;
    BX_UI_PaintWidget *court = nullptr;
    BX_UI_PaintWidget *goal = nullptr;
};
