// Editing a drawing board with the mouse and keys: the tools, selecting,
// moving, rotating, the rubber band, placing objects, drawing lines, curves
// and polygons, deleting, and copying through the shared drawing clipboard.
#include "BX_UI_PaintWidget.h"

#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintObjectCross.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectPiece.h"
#include "BX_UI_PaintObjectPolygon.h"
#include "BX_UI_PaintObjectText.h"

#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace {

// True for the tools that drop a new piece when a press hits nothing. Press, move and release all
// ask it, so a tool added here is placed, dragged and let go like the others.
bool isPlacingTool(mouseMode mode)
{
    switch (mode) {
    case eMouseOffensePlayer: case eMouseDefensePlayer: case eMouseSperre: case eMouseBall:
    case eMouseHuetchen: case eMouseRinge: case eMouseLeiter:
        return true;
    default:
        return false;
    }
}

// Relies on the enum order: every mode declared from eMouseSolidLine to eMouseDoubleLine counts as
// a line tool. The curve handling sits inside the line branches, so a curve mode works only while
// it lies in this range.
bool isLineTool(mouseMode mode)
{
    return mode >= eMouseSolidLine && mode <= eMouseDoubleLine;
}

bool isCurveTool(mouseMode mode)
{
    return mode == eMouseSolidCurve || mode == eMouseSolidDashCurve;
}

bool isPlaybookTool(mouseMode mode)
{
    // Also relies on the enum order. Release uses it to decide whether the shared current drawing
    // object is kept in step with the selection.
    return mode >= eMouseSelect && mode <= eMouseLeiter;
}

// Builds the piece for a placing tool at the pressed point, sized against the board. Any other
// mode gives null, so callers check isPlacingTool first.
BX_UI_PaintObject *newPiece(mouseMode mode, const QPoint &at, int width, int height)
{
    switch (mode) {
    case eMouseOffensePlayer: return new BX_UI_PaintObjectOffensePlayer(at, width, height, 0);
    case eMouseDefensePlayer: return new BX_UI_PaintObjectDefensePlayer(at, width, height, 0);
    case eMouseSperre: return new BX_UI_PaintObjectSperre(at, width, height, 0);
    case eMouseBall: return new BX_UI_PaintObjectBall(at, width, height);
    case eMouseHuetchen: return new BX_UI_PaintObjectHuetchen(at, width, height, 0);
    case eMouseRinge: return new BX_UI_PaintObjectRinge(at, width, height, 0);
    case eMouseLeiter: return new BX_UI_PaintObjectLeiter(at, width, height, 0);
    default: return nullptr;
    }
}

// Loads the icon at the requested square size and puts the hotspot at its centre; for example, a
// 30-pixel image clicks at (15, 15). An image that cannot be loaded falls back to the cross
// cursor.
QCursor imageCursor(const char *path, int size)
{
    const QPixmap pixmap = QIcon(QString::fromLatin1(path)).pixmap(QSize(size, size), QIcon::Normal, QIcon::Off);
    if (pixmap.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

} // namespace

void BX_UI_PaintWidget::setMouseMode(mouseMode value)
{
    mode = value;
}

// --- selection

void BX_UI_PaintWidget::deactivateObjects()
{
    // Only clears the flags and the list and emits nothing, so callers that change the selection
    // send activationChanged themselves.
    for (BX_UI_PaintObject *object : std::as_const(activeObjects))
        object->setActive(false);
    activeObjects.clear();
}

// Selects the first object under the point that is not yet selected; without add, the old
// selection is dropped first. Returns true only when a new object was selected, which lets the
// tools tell a click on an existing object from a click on empty board.
bool BX_UI_PaintWidget::activateObject(const QPoint &point, bool add)
{
    if (!add)
        deactivateObjects();
    bool selected = false;
    for (BX_UI_PaintObject *object : std::as_const(paintObjects)) {
        if (!object->isActive() && object->isOnPos(point, mode, nullptr)) {
            object->setActive(true);
            activeObjects.append(object);
            selected = true;
            // Stopping at the first hit means one click selects one object even where several
            // overlap.
            break;
        }
    }
    emit activationChanged();
    return selected;
}

// Runs on every move of the rubber band. Without add, the selection is rebuilt from nothing each
// time, so objects the box leaves again drop out; with Ctrl held, the earlier selection stays.
bool BX_UI_PaintWidget::activateBox(bool add)
{
    if (!add)
        deactivateObjects();
    bool selected = false;
    for (BX_UI_PaintObject *object : std::as_const(paintObjects)) {
        if (!object->isActive() && object->isOnPos(boxRect)) {
            object->setActive(true);
            activeObjects.append(object);
            selected = true;
        }
    }
    emit activationChanged();
    return selected;
}

bool BX_UI_PaintWidget::activateAll()
{
    deactivateObjects();
    for (BX_UI_PaintObject *object : std::as_const(paintObjects)) {
        object->setActive(true);
        activeObjects.append(object);
    }
    update();
    emit activationChanged();
    // Returns false on an empty board, where nothing could be selected.
    return !paintObjects.isEmpty();
}

bool BX_UI_PaintWidget::isOnObject(const QPoint &point, BX_UI_PaintObject **hit)
{
    // While a button is held with something selected, every point counts as a hit. This keeps the
    // hand cursor during a drag even when the pointer runs ahead of the objects.
    if (!activeObjects.isEmpty() && (leftDown || rightDown))
        return true;
    // Pass 0 checks objects that are not areas and pass 1 checks areas. A piece or line lying on a
    // polygon is therefore found before the polygon under it, and hit names that one.
    for (int pass = 0; pass < 2; ++pass)
        for (BX_UI_PaintObject *object : std::as_const(paintObjects))
            if (object->isArea() == (pass == 1) && object->isOnPos(point, mode, hit))
                return true;
    return false;
}

bool BX_UI_PaintWidget::isOnActiveObject(const QPoint &point)
{
    for (BX_UI_PaintObject *object : std::as_const(activeObjects))
        if (object->isOnPos(point, mode, nullptr))
            return true;
    return false;
}

// --- cursor and tooltip

QCursor BX_UI_PaintWidget::toolCursor(bool *none) const
{
    // none tells the caller whether any cursor was chosen. The default cursor returned with none
    // set is not meant to be shown.
    if (none)
        *none = false;
    // Cursors scale with the board; for example, a 600-pixel board gives 30-pixel player cursors
    // and 20-pixel text and equipment cursors.
    const int big = boardWidth / 20;
    const int small = boardWidth / 30;
    switch (mode) {
    case eMouseSelect: return QCursor(Qt::WhatsThisCursor);
    case eMouseOffensePlayer: return imageCursor(":/images/cursorOffensePlayer.png", big);
    case eMouseDefensePlayer: return imageCursor(":/images/cursorDefensePlayer.png", big);
    case eMouseSperre: return imageCursor(":/images/cursorSperre.png", big);
    case eMouseBall: return imageCursor(":/images/cursorBall.png", big);
    case eMouseNumbering:
    case eMouseTextLabel: return imageCursor(":/images/cursorText.png", small);
    case eMouseHuetchen: return imageCursor(":/images/cursorHuetchen.png", small);
    case eMouseRinge: return imageCursor(":/images/cursorRinge.png", small);
    case eMouseLeiter: return imageCursor(":/images/cursorLeiter.png", small);
    case eMouseActiveRow: return QCursor(Qt::PointingHandCursor);
    case eMouseAbschluss:
        if (action) {
            const bool court = isCourtBoard();
            // A goal gets the green cross and a miss the red one. A 7-metre action gets a cross
            // only on the goal board, matching acceptsThrow.
            if (action->action == eActionTor || (action->action == eAction7m && !court))
                return imageCursor(":/images/cursorCrossGreen.png", 10);
            if (action->action == eActionFehlwurf || (action->action == eAction7mFehlwurf && !court))
                return imageCursor(":/images/cursorCrossRed.png", 10);
        }
        break;
    case eMouseNone: break;
    default:
        if (isLineTool(mode) || mode == eMousePolygon)
            return QCursor(Qt::CrossCursor);
        break;
    }
    if (none)
        *none = true;
    return QCursor();
}

void BX_UI_PaintWidget::releaseCursor()
{
    // only the override this board set is taken back, never someone else's
    if (cursorSet) {
        QGuiApplication::restoreOverrideCursor();
        cursorSet = false;
    }
}

void BX_UI_PaintWidget::setCurrentOverrideCursor(const QPoint &point)
{
    // Qt keeps override cursors on a stack, so the previous one is popped before a new one is
    // pushed. Without this, every mouse move would stack another cursor.
    releaseCursor();
    if (mode == eMouseNone)
        return;
    BX_UI_PaintObject *hit = nullptr;
    // Over an object, the hand cursor wins over the tool cursor, and a tooltip names the object's
    // kind when it has a name.
    if (isOnObject(point, &hit)) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
        cursorSet = true;
        const char *name = hit ? hit->kindName() : nullptr;
        if (name)
            QToolTip::showText(mapToGlobal(point), tr(name), this, rect(), -1);
        else
            QToolTip::hideText();
        return;
    }
    QToolTip::hideText();
    bool none = false;
    const QCursor cursor = toolCursor(&none);
    // When the tool has no cursor, nothing is pushed and cursorSet stays false, so the widget's
    // own cursor shows.
    if (!none) {
        QGuiApplication::setOverrideCursor(cursor);
        cursorSet = true;
    }
}

// --- drawing in progress

void BX_UI_PaintWidget::dropLine()
{
    // Deleting a null pointer does nothing, so leaveEvent can call this whether or not a line is
    // being drawn.
    delete currentLine;
    currentLine = nullptr;
}

void BX_UI_PaintWidget::dropPolygon()
{
    delete currentPolygon;
    currentPolygon = nullptr;
}

void BX_UI_PaintWidget::finishPolygon()
{
    // Hands the polygon over to paintObjects. Release never handles polygons, so the dirty flag
    // and the undo step are sent here, when a right click or leaving the board ends one.
    // currentPolygon must not be null.
    currentPolygon->setActive(false);
    paintObjects.append(currentPolygon);
    currentPolygon = nullptr;
    emit setDirty();
    emit setUndoStep();
}

void BX_UI_PaintWidget::placeObject(BX_UI_PaintObject *object)
{
    // The object is made active before deactivateObjects runs. Because it is not yet in
    // activeObjects, it keeps its flag while every older one is cleared, and it ends up as the
    // only selected object. changed then makes release record an undo step.
    object->setActive(true);
    deactivateObjects();
    activeObjects.append(object);
    paintObjects.append(object);
    changed = true;
    emit setDirty();
}

// --- mouse

void BX_UI_PaintWidget::mousePressEvent(QMouseEvent *event)
{
    emit setActive();
    // Both flags belong to this press only; release reads them.
    changed = false;
    labelCreated = false;
    // In eMouseNone the board is read-only, and the buttons are not even marked as down.
    if (mode == eMouseNone)
        return;
    if (event->button() == Qt::LeftButton)
        leftDown = true;
    else if (event->button() == Qt::RightButton)
        rightDown = true;
    const QPoint point = event->position().toPoint();
    // lastPos is where the drag starts. For the rubber band it stays the fixed corner, because
    // move advances it only when the selection moves.
    lastPos = point;
    BX_DB_Current *state = current();

    if (mode == eMouseSelect) {
        // Pressing on an already selected object drags the whole selection instead of selecting
        // again.
        if (!activeObjects.isEmpty() && isOnActiveObject(point)) {
            moving = true;
        } else {
            activateObject(point, event->modifiers() & Qt::ControlModifier);
            // A press on an unselected object selects it and starts a drag at once. A press on
            // empty board starts a rubber band from this point.
            moving = !activeObjects.isEmpty();
            boxRect = QRect(point, QSize(0, 0));
        }
        // A line or polygon keeps the point it was last grabbed at; asked again
        // here, every selected one that is not under the pointer lets go, so
        // the drag moves it whole instead of bending an end nobody touched.
        for (BX_UI_PaintObject *object : std::as_const(activeObjects))
            object->isOnPos(point, mode, nullptr);
    } else if (isPlacingTool(mode)) {
        // A press on an existing object selects it for dragging; only empty board gets a new
        // piece.
        if (!activateObject(point, false))
            placeObject(newPiece(mode, point, boardWidth, boardHeight));
    } else if (mode == eMouseNumbering) {
        if (!activateObject(point, false)) {
            // The next number is one above the largest counter on the board; for example, numbers
            // 1, 2 and 5 give 6, and an empty board gives 1. At the int maximum the number stays
            // put.
            int largest = 0;
            for (const BX_UI_PaintObject *object : std::as_const(paintObjects))
                largest = std::max(largest, object->counter());
            const int next = largest < std::numeric_limits<int>::max() ? largest + 1 : largest;
            // Without a shared state the label is black.
            const QColor colour = state ? state->currentColor : QColor(Qt::black);
            placeObject(new BX_UI_PaintObjectText(point, colour, next, QString(), boardWidth, boardHeight, 0));
            labelCreated = true;
        }
    } else if (mode == eMouseTextLabel) {
        if (!activateObject(point, false)) {
            const QString text = state ? state->currentText : QString();
            // A text label needs non-blank text; otherwise the press places nothing.
            if (!text.trimmed().isEmpty()) {
                const QColor colour = state ? state->currentColor : QColor(Qt::black);
                placeObject(new BX_UI_PaintObjectText(point, colour, 0, text, boardWidth, boardHeight, 0));
                labelCreated = true;
            }
        }
    } else if (mode == eMousePolygon) {
        // A polygon grows by one point per left click. A right click ends it once it is valid; an
        // invalid one waits for more points.
        if (currentPolygon) {
            if (event->button() == Qt::LeftButton)
                currentPolygon->addPoint(point);
            else if (event->button() == Qt::RightButton && currentPolygon->isValid())
                finishPolygon();
        } else if (!activateObject(point, false)) {
            const QColor colour = state ? state->currentPolygonColor : QColor(Qt::green);
            currentPolygon = new BX_UI_PaintObjectPolygon(point, colour, boardWidth, boardHeight);
            currentPolygon->setActive(true);
        }
    } else if (isLineTool(mode)) {
        // A line still held at a press is a curve waiting for its middle point, since release
        // keeps only those. This press sets that point and ends the first phase.
        if (currentLine) {
            lineFirstPhase = false;
            currentLine->setPoint3(point);
        } else if (!activateObject(point, false)) {
            lineFirstPhase = true;
            // The flags come from the mode: solid for the solid line and solid curve, double for
            // the double line, dash for the dashed line and dashed curve, and curve for the two
            // curve tools.
            currentLine = new BX_UI_PaintObjectLine(
                point, mode == eMouseSolidLine || mode == eMouseSolidCurve, mode == eMouseDoubleLine,
                mode == eMouseSolidDashLine || mode == eMouseSolidDashCurve, isCurveTool(mode), boardWidth,
                boardHeight);
            currentLine->setActive(true);
        }
    } else if (mode == eMouseAbschluss) {
        pressAbschluss(point);
    } else if (mode == eMouseActiveRow) {
        // Here a press only selects an existing cross and never creates anything.
        activateObject(point, false);
    }
    update();
}

void BX_UI_PaintWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // Cursor and tooltip follow every move, with or without a button, because enterEvent turns
    // mouse tracking on.
    setCurrentOverrideCursor(point);
    if (!leftDown && !rightDown)
        return;
    // In these modes the selection follows the mouse. Line and polygon tools move it only when
    // something is selected, which happens when the press hit an existing object instead of
    // starting a new shape.
    const bool movesSelection = (mode == eMouseSelect && moving) || isPlacingTool(mode) || mode == eMouseNumbering
        || mode == eMouseTextLabel || ((isLineTool(mode) || mode == eMousePolygon) && !activeObjects.isEmpty())
        || mode == eMouseAbschluss;
    if (mode == eMouseSelect && !moving) {
        // The box spans the anchor and the pointer in either direction; for example, anchor (50,
        // 80) and pointer (20, 100) give corners (20, 80) and (50, 100).
        boxRect = QRect(QPoint(std::min(lastPos.x(), point.x()), std::min(lastPos.y(), point.y())),
                        QPoint(std::max(lastPos.x(), point.x()), std::max(lastPos.y(), point.y())));
        activateBox(event->modifiers() & Qt::ControlModifier);
    } else if (movesSelection) {
        bool any = false;
        // The right button turns the selection by its movement from lastPos to the point; the left
        // button shifts it.
        if (rightDown) {
            for (BX_UI_PaintObject *object : std::as_const(activeObjects))
                any = object->rotate(lastPos, point) || any;
        } else {
            // The box moves with the objects, so a shown box stays around the selection.
            boxRect.translate(point - lastPos);
            for (BX_UI_PaintObject *object : std::as_const(activeObjects))
                any = object->translate(lastPos, point) || any;
        }
        if (any) {
            changed = true;
            emit setDirty();
        }
        // Advancing lastPos makes each event apply only the step since the previous one.
        lastPos = point;
        // While a cross is dragged, its new spot is written into the actions at once.
        if (mode == eMouseAbschluss && !activeObjects.isEmpty())
            storePosition(activeObjects.last());
    } else if (mode == eMousePolygon && currentPolygon) {
        // Dragging with the button down moves the newest corner instead of adding one.
        currentPolygon->moveLastPoint(point);
    } else if (isLineTool(mode) && currentLine) {
        // The point is kept on the board; for example, an x of -12 becomes 0 and an x beyond
        // boardWidth becomes boardWidth.
        const QPoint clamped(std::clamp(point.x(), 0, boardWidth), std::clamp(point.y(), 0, boardHeight));
        // A curve past its first phase drags its middle point; otherwise the drag moves the end
        // point.
        if (isCurveTool(mode) && !lineFirstPhase)
            currentLine->setPoint3(clamped);
        else
            currentLine->setPoint2(clamped);
        changed = true;
    }
    update();
}

void BX_UI_PaintWidget::mouseReleaseEvent(QMouseEvent *)
{
    if (mode == eMouseNone)
        return;
    leftDown = rightDown = moving = false;
    if (mode == eMouseSelect) {
        // The box stays shown only when it is at least 11 by 11 pixels, so a plain click leaves
        // none.
        boxShown = boxRect.width() >= 11 && boxRect.height() >= 11;
    } else if (isPlacingTool(mode)) {
        deactivate();
    } else if (mode == eMouseNumbering || mode == eMouseTextLabel) {
        // Only a press that created a label here lets it go.
        if (labelCreated)
            deactivate();
    } else if (isLineTool(mode) && currentLine) {
        // A valid curve released after its first drag stays current until a press sets its middle
        // point. A valid line, or a finished curve, moves to paintObjects, and an invalid one is
        // discarded.
        if (currentLine->isValid() && currentLine->isCurve() && lineFirstPhase) {
            // the curve waits for its middle point
        } else if (currentLine->isValid()) {
            currentLine->setActive(false);
            paintObjects.append(currentLine);
            currentLine = nullptr;
            emit setDirty();
        } else {
            dropLine();
        }
    } else if (mode == eMouseAbschluss) {
        if (!activeObjects.isEmpty()) {
            deactivate();
            emit activationChanged();
        }
    }
    // Taking focus lets a following Ctrl+A, C, V or Delete reach keyPressEvent.
    setFocus(Qt::OtherFocusReason);
    // Only a press or drag that changed something gives an undo step.
    if (changed)
        emit setUndoStep();
    // the shared active drawing object belongs to the playbook tools only
    BX_DB_Current *state = current();
    if (state && isPlaybookTool(mode)) {
        // The shared current object follows the selection only when exactly one object is active;
        // any other count clears it. The signal goes out only when the value really changes.
        if (activeObjects.size() == 1 && state->currentPaintObject != activeObjects.first()) {
            state->currentPaintObject = activeObjects.first();
            emit updatePlaybookObject();
        } else if (activeObjects.size() != 1 && state->currentPaintObject) {
            state->currentPaintObject = nullptr;
            emit updatePlaybookObject();
        }
    }
    update();
}

// --- keys

void BX_UI_PaintWidget::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    BX_DB_Current *state = current();
    if (ctrl && event->key() == Qt::Key_A && mode == eMouseSelect) {
        activateAll();
    } else if (ctrl && event->key() == Qt::Key_C) {
        // The active objects' code goes into the shared state, so another board can paste it.
        if (state)
            state->copiedObjectsCode = activeObjectsCode();
    } else if (ctrl && event->key() == Qt::Key_V) {
        // The paste counts as an edit only when initCode reports success.
        if (state && initCode(state->copiedObjectsCode, false)) {
            emit setDirty();
            emit setUndoStep();
        }
    } else if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && mode == eMouseSelect
               && !activeObjects.isEmpty()) {
        // The loop runs over a copy of the selection, so destroying objects cannot change the list
        // it walks. The shared current object is cleared because it may be among the destroyed
        // ones.
        const QList<BX_UI_PaintObject *> doomed = activeObjects;
        for (auto it = doomed.crbegin(); it != doomed.crend(); ++it)
            destroyObject(*it);
        activeObjects.clear();
        if (state)
            state->currentPaintObject = nullptr;
        boxShown = false;
        update();
        emit setDirty();
        emit setUndoStep();
    } else {
        // Ignored keys are passed on by Qt to the parent widget.
        event->ignore();
    }
}

// --- entering and leaving

void BX_UI_PaintWidget::enterEvent(QEnterEvent *)
{
    // This event carries no pointer position, so the cursor is chosen for the corner point. Mouse
    // tracking then delivers moves without buttons, so cursor and tooltip follow the pointer.
    setCurrentOverrideCursor(QPoint(0, 0));
    setMouseTracking(true);
}

void BX_UI_PaintWidget::leaveEvent(QEvent *)
{
    // A single selected object without colour is deselected when the pointer leaves.
    if (activeObjects.size() == 1 && !activeObjects.first()->hasColor())
        deactivateObjects();
    // A line or waiting curve is dropped. A valid polygon is kept and an invalid one discarded.
    dropLine();
    if (currentPolygon) {
        if (currentPolygon->isValid())
            finishPolygon();
        else
            dropPolygon();
    }
    update();
    // The override is given back so the board's cursor does not stay while the pointer is
    // elsewhere.
    releaseCursor();
    setMouseTracking(false);
}
