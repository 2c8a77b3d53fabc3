#pragma once
// The floating court-and-goal panel that the game pages lay over themselves:
// a half court and a goal board side by side, where the coach places or
// looks at throw and goal positions. It is dragged anywhere inside its page,
// closed with its cross and zoomed with two buttons; each page keeps its own
// position in the settings, the zoom step is shared by all of them.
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

signals:
    void activeActionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // the scaled lengths of the current zoom step
    double scaled(double share) const;
    int margin() const;
    int buttonSize() const;
    QSize panelSize() const;
    QString leftKey() const { return panelName + QStringLiteral("Left"); }
    QString topKey() const { return panelName + QStringLiteral("Top"); }
    QPoint clampedIntoParent(QPoint position) const;
    void repaintBoards();

    bool dragging = false;
    QPointF pressPosition;
    QPoint pressOrigin;
    QString panelName;
    QPointer<BX_DataBase> dataBase;
    BX_UI_PaintWidget *court = nullptr;
    BX_UI_PaintWidget *goal = nullptr;
};
