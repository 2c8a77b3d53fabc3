#pragma once
// The court drawing board: a fixed-size canvas that paints a court or goal
// background and the paint objects it owns on top. Objects keep their
// positions in thousandths of the board width, so the same drawing shows at
// any width. The board is edited with the mouse and keys by tool, written to
// and read from its drawing code, and on the game court shows and places the
// recorded throws of a game.
#include "BX_Util_Types.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class BX_DataBase;
class BX_DB_Action;
class BX_DB_Current;
class BX_DB_EntitySpielSpieler;
class BX_UI_PaintObject;
class BX_UI_PaintObjectLine;
class BX_UI_PaintObjectPolygon;
class QEnterEvent;

class BX_UI_PaintWidget : public QWidget
{
    Q_OBJECT

public:
    BX_UI_PaintWidget(BX_DataBase *dataBase, int width, backgroundType background, QWidget *parent = nullptr);
    ~BX_UI_PaintWidget() override;

    void resizeWidth(int width);
    void setInactive(bool inactive);
    void activate();
    void deactivate();
    void printWidget(QRect rect, QPainter *painter, const bool &print);

    // --- drawing code
    QString code() const;
    QString activeObjectsCode() const;
    bool initCode(const QString &code, bool clear);
    bool sameCode(const QString &code) const;

    // --- editing
    void setMouseMode(mouseMode mode);
    mouseMode getMouseMode() const { return mode; }
    bool isOnObject(const QPoint &point, BX_UI_PaintObject **hit);
    bool isOnActiveObject(const QPoint &point);
    bool activateObject(const QPoint &point, bool add);
    bool activateBox(bool add);
    bool activateAll();
    void deactivateObjects();
    void setCurrentOverrideCursor(const QPoint &point);

    // --- game court
    void setActiveAction(BX_DB_Action *action, BX_DB_Action *second, bool useFirst);
    void setActiveRow(BX_DB_EntitySpielSpieler *row);

    // --- what the board holds (owners and tests read it)
    backgroundType getBackground() const { return background; }
    const QList<BX_UI_PaintObject *> &objects() const { return paintObjects; }
    const QList<BX_UI_PaintObject *> &selection() const { return activeObjects; }
    BX_UI_PaintObjectLine *lineBeingDrawn() const { return currentLine; }
    BX_UI_PaintObjectPolygon *polygonBeingDrawn() const { return currentPolygon; }
    QRect selectionBox() const { return boxRect; }
    bool isBoxShown() const { return boxShown; }
    bool isInactive() const { return inactive; }
    bool isActivated() const { return activated; }
    int courtLineWidth() const { return lineWidth; }
    BX_DB_Action *activeAction() const { return action; }
    BX_DB_Action *secondAction() const { return action2; }
    BX_DB_EntitySpielSpieler *activeRow() const { return row; }
    // the cursor the board shows over an empty part of the court with the
    // current tool; Qt::ArrowCursor shape and a null pixmap when it sets none
    QCursor toolCursor(bool *none = nullptr) const;

public slots:
    void on_activationChanged();

signals:
    void setDirty();
    void setUndoStep();
    void setActive();
    void updatePlaybookObject();
    void activationChanged();
    void activeActionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

public:
    // backgrounds and the selection box, painted in board pixels
    void initHalbfeld(QPainter &painter);
    void initVollfeld(QPainter &painter);
    void initTor(QPainter &painter);
    void initSelectionBox(QPainter &painter);

private:
    BX_DB_Current *current() const;
    void paintBackground(QPainter &painter);
    // takes an object off the board and destroys it; the shared active
    // drawing object never outlives it
    void destroyObject(BX_UI_PaintObject *object);
    void destroyAllObjects();
    void dropLine();
    void dropPolygon();
    void finishPolygon();
    void forgetIfCurrent(BX_UI_PaintObject *object);
    // the object a part of the drawing code describes, null when unusable
    BX_UI_PaintObject *objectFromPart(const QStringList &fields) const;
    void placeObject(BX_UI_PaintObject *object);
    // the game court: the board's position of an action and writing it
    bool isCourtBoard() const { return background == eBackgroundSpiel; }
    bool positionOf(const BX_DB_Action *shown, int &xValue, int &yValue) const;
    void storePosition(BX_UI_PaintObject *object);
    bool acceptsThrow(int type) const;
    void pressAbschluss(const QPoint &point);
    void releaseCursor();

    QPointer<BX_DataBase> dataBase;
    int boardWidth = 0;
    int boardHeight = 0;
    backgroundType background;
    bool inactive = false;
    bool activated = false;
    mouseMode mode = eMouseNone;
    int lineWidth = 2;
    bool antialiasing = true;
    QList<BX_UI_PaintObject *> paintObjects;
    QList<BX_UI_PaintObject *> activeObjects;
    QRect boxRect;
    QPoint lastPos;
    BX_UI_PaintObjectLine *currentLine = nullptr;
    BX_UI_PaintObjectPolygon *currentPolygon = nullptr;
    bool changed = false;
    bool labelCreated = false;
    bool lineFirstPhase = false;
    bool leftDown = false;
    bool rightDown = false;
    bool boxShown = false;
    bool moving = false;
    bool cursorSet = false;
    BX_DB_Action *action = nullptr;
    BX_DB_Action *action2 = nullptr;
    BX_DB_EntitySpielSpieler *row = nullptr;
};
