/*
 * Draws and edits the half-time grid. Rows below nPlayers are players, and the next three rows
 * belong to the opponent. Columns 0 and 1 hold text, and from column 2 on each column shows an
 * action. The free functions map an action value to a picture by its index in a 26-entry table and
 * draw it scaled into a rectangle; paint uses them for the player rows and the opponent's first
 * row. backgroundColor picks colours from the active state, the goalkeeper kind, hover (including
 * the view model's mouse-over range) and selection. Only the opponent's two number rows get an
 * editor, a spin box that writes through the view model.
 */
#include "BX_UI_DelegateSpieleHalbzeit.h"

#include "BX_DB_Action.h"
#include "BX_DB_Current.h"
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_DataBase.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSpinBox>

#include <cmath>

QString actionPixmapPath(int action)
{
    // Indexed directly by the action value, so an entry's position is its value; inserting an
    // entry shifts every later picture.
    static const char *const paths[] = {
        ":/images/PixmapNone.png",         ":/images/PixmapPassiv.png",       ":/images/PixmapAktiv.png",
        ":/images/PixmapAngriff.png",      ":/images/PixmapAbwehr.png",       ":/images/PixmapTor.png",
        ":/images/PixmapAssist.png",       ":/images/PixmapI.png",            ":/images/Pixmap7m.png",
        ":/images/Pixmap7mI.png",          ":/images/PixmapAF.png",           ":/images/PixmapAP.png",
        ":/images/PixmapTS.png",           ":/images/PixmapTD.png",           ":/images/PixmapTP.png",
        ":/images/PixmapTO.png",           ":/images/PixmapTK.png",           ":/images/PixmapT.png",
        ":/images/_Wurf_Ja.png",           ":/images/_Wurf_Nein.png",         ":/images/_Abgefangen.png",
        ":/images/_Zuordnungsfehler.png",  ":/images/_Zweikampf_Ja.png",      ":/images/_Zweikampf_Nein.png",
        ":/images/_GegenKreis_Ja.png",     ":/images/_GegenKreis_Nein.png",
    };
    // Here count is 26, so values outside 0..25 get an empty path instead of reading past the
    // table.
    constexpr int count = int(sizeof(paths) / sizeof(paths[0]));
    if (action < 0 || action >= count)
        return QString();
    return QString::fromLatin1(paths[action]);
}

// The enum converts to int for the lookup; an empty path gives a null pixmap rather than an
// attempt to load an empty name.
QPixmap actionPixmap(eActionType action)
{
    const QString path = actionPixmapPath(action);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}

void drawActionPixmap(QPainter *painter, const QRect &target, int action)
{
    // The raw value goes through BX_DB_Action::actionType before the lookup; the whole picture is
    // scaled into the target, and a null picture or painter draws nothing.
    const QPixmap pixmap = actionPixmap(BX_DB_Action::actionType(action));
    if (!painter || pixmap.isNull())
        return;
    painter->drawPixmap(target, pixmap, pixmap.rect());
}

BX_UI_DelegateSpieleHalbzeit::BX_UI_DelegateSpieleHalbzeit(BX_DataBase *dataBase,
                                                           BX_DB_ViewModelSpieleHalbzeit *viewModel,
                                                           QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

// Both ends are inclusive; a negative first row or first column means there is no range, so no
// cell is inside it.
bool BX_UI_DelegateSpieleHalbzeit::isInMouseOverRange(const int &row, const int &column) const
{
    if (!viewModel || viewModel->mouseOverFirstRow < 0 || viewModel->mouseOverFirstColumn < 0)
        return false;
    return viewModel->mouseOverFirstRow <= row && row <= viewModel->mouseOverLastRow
        && viewModel->mouseOverFirstColumn <= column && column <= viewModel->mouseOverLastColumn;
}

// Example: a hovered, active goalkeeper part is #ef6000, a selected one #af4b00, otherwise
// #ff7000. Active field players use the blue shades. Inactive parts use the shared hover colour
// for both hover and selection, and the neutral colour otherwise.
QColor BX_UI_DelegateSpieleHalbzeit::backgroundColor(const QStyleOptionViewItem &option, const bool &active,
                                                     const bool &goalkeeper, const bool &, const int &row,
                                                     const int &column) const
{
    // Hover counts both the real mouse-over state and the range kept on the view model, so every
    // cell of that range is coloured as if the mouse were over it.
    const bool hovered = (option.state & QStyle::State_MouseOver) || isInMouseOverRange(row, column);
    const bool selected = option.state & QStyle::State_Selected;
    if (!active)
        return (hovered || selected) ? BX_DB_DelegateEditors::hoverColor() : BX_DB_DelegateEditors::neutralColor();
    if (goalkeeper) {
        if (hovered)
            return QColor(QStringLiteral("#ef6000"));
        return selected ? QColor(QStringLiteral("#af4b00")) : QColor(QStringLiteral("#ff7000"));
    }
    if (hovered)
        return QColor(QStringLiteral("#004c60"));
    return selected ? QColor(QStringLiteral("#005d72")) : QColor(53, 168, 224);
}

// Fills the upper and lower half of the cell in two colours, the same split paint uses for attack
// and defence.
void BX_UI_DelegateSpieleHalbzeit::backgroundHeightSplit(QPainter *painter, const QStyleOptionViewItem &option,
                                                         const QColor &color1, const QColor &color2) const
{
    const QRect cell = option.rect;
    const int h2 = static_cast<int>(cell.height() * 0.5);
    painter->fillRect(QRect(cell.left(), cell.top(), cell.width(), h2), color1);
    painter->fillRect(QRect(cell.left(), cell.top() + h2, cell.width(), h2), color2);
}

void BX_UI_DelegateSpieleHalbzeit::backgroundGradient(QPainter *painter, const QStyleOptionViewItem &option,
                                                      const QColor &color1, const QColor &color2) const
{
    const QRect cell = option.rect;
    // The gradient runs diagonally from the cell's top-left corner to its bottom-right corner.
    QLinearGradient gradient(cell.topLeft(), cell.bottomRight());
    gradient.setColorAt(0, color1);
    gradient.setColorAt(1, color2);
    painter->fillRect(cell, gradient);
}

void BX_UI_DelegateSpieleHalbzeit::backgroundGradient(QPainter *painter, const QStyleOptionViewItem &option,
                                                      const QColor &color1, const QColor &color2,
                                                      const QColor &color3, const QColor &color4, int mode) const
{
    const QRect cell = option.rect;
    // middle is the rounded centre row; for example, top 10 and bottom 29 give 19.5, which rounds
    // to 20.
    const int middle = static_cast<int>(std::lround((cell.top() + cell.bottom()) / 2.0));
    QLinearGradient upper(cell.topLeft(), QPoint(cell.right(), middle));
    upper.setColorAt(0, color1);
    upper.setColorAt(1, color2);
    QLinearGradient lower(QPoint(cell.left(), middle), cell.bottomRight());
    lower.setColorAt(0, color3);
    lower.setColorAt(1, color4);
    // Mode 0 fills both halves, 1 only the upper, 2 only the lower; any other mode fills nothing.
    if (mode == 0 || mode == 1)
        painter->fillRect(QRect(QPoint(cell.left(), cell.top()), QPoint(cell.right(), middle)), upper);
    if (mode == 0 || mode == 2)
        painter->fillRect(QRect(QPoint(cell.left(), middle), QPoint(cell.right(), cell.bottom())), lower);
}

void BX_UI_DelegateSpieleHalbzeit::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    if (!viewModel || !painter)
        return;
    BX_DB_EntitySpiel *game = viewModel->spiel();
    if (!game)
        return;
    // The early returns all come before this line, so isPainting is cleared at the end on every
    // path that set it.
    viewModel->isPainting = true;
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    painter->setPen(pen);

    // The source row finds the player, while the view row is what the hover range is compared
    // with.
    const int row = viewModel->sourceRow(index);
    const int viewRow = index.row();
    const int column = index.column();
    const int n = viewModel->nPlayers();
    const QRect cell = option.rect;
    const int h2 = static_cast<int>(cell.height() * 0.5);
    const QRect upper(cell.left(), cell.top(), cell.width(), h2);
    const QRect lower(cell.left(), cell.top() + h2, cell.width(), h2);
    const BX_DB_Current *current = dataBase ? dataBase->getCurrent() : nullptr;
    // With showCurrentSpielAbwehr set, an action cell shows its attack picture in the upper half
    // and its defence picture in the lower; otherwise the attack picture fills the whole cell.
    const bool split = current && current->showCurrentSpielAbwehr;
    const QString text = index.data(Qt::DisplayRole).toString();

    if (row >= 0 && row < n) {
        const BX_DB_EntitySpielSpieler *player = viewModel->playerAt(row);
        const bool goalkeeper = player && player->typ() == ePlayerTor;
        // The two text columns always use the inactive colour; column 0 is left-aligned and column
        // 1 centred.
        if (column < 2) {
            painter->fillRect(cell, backgroundColor(option, false, goalkeeper, false, viewRow, column));
            painter->drawText(cell, (column == 0 ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter, text);
        } else {
            const BX_DB_Action *action = player ? player->getAction(viewModel->halbzeit, column - 2) : nullptr;
            if (!action) {
                painter->fillRect(cell, backgroundColor(option, false, goalkeeper, false, viewRow, column));
            } else {
                // Status Aktiv lights both halves, Angriff only the upper and Abwehr only the
                // lower; any other status leaves both inactive.
                const bool attacking = action->status == eActionStatusAktiv || action->status == eActionStatusAngriff;
                const bool defending = action->status == eActionStatusAktiv || action->status == eActionStatusAbwehr;
                painter->fillRect(upper, backgroundColor(option, attacking, goalkeeper, false, viewRow, column));
                painter->fillRect(lower, backgroundColor(option, defending, goalkeeper, false, viewRow, column));
                if (split) {
                    drawActionPixmap(painter, upper, action->action);
                    drawActionPixmap(painter, lower, action->abwehr);
                } else {
                    drawActionPixmap(painter, cell, action->action);
                }
            }
        }
    } else if (row >= n && row <= n + 2) {
        painter->fillRect(cell, backgroundColor(option, false, false, false, viewRow, column));
        if (column == 0) {
            painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter, text);
        } else if (column >= 2) {
            if (const BX_DB_Action *action = viewModel->opponentAction(column)) {
                if (row == n) {
                    if (split) {
                        drawActionPixmap(painter, upper, action->action);
                        drawActionPixmap(painter, lower, action->abwehr);
                    } else {
                        drawActionPixmap(painter, cell, action->action);
                    }
                } else {
                    painter->drawText(cell, Qt::AlignCenter, text);
                }
            }
        }
    }
    painter->restore();
    viewModel->isPainting = false;
}

// Compares index.row() itself, not a source row, with n+1 and n+2, and only from column 2 on.
bool BX_UI_DelegateSpieleHalbzeit::isNumberCell(const QModelIndex &index) const
{
    if (!viewModel || !viewModel->spiel() || index.column() < 2)
        return false;
    const int n = viewModel->nPlayers();
    return index.row() == n + 1 || index.row() == n + 2;
}

QWidget *BX_UI_DelegateSpieleHalbzeit::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                    const QModelIndex &index) const
{
    // Every other cell gets no editor, so it cannot be edited.
    if (!isNumberCell(index))
        return nullptr;
    auto *box = new QSpinBox(parent);
    box->setRange(0, 99);
    return box;
}

void BX_UI_DelegateSpieleHalbzeit::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QSpinBox *>(editor))
        box->setValue(index.data(Qt::DisplayRole).toInt());
}

void BX_UI_DelegateSpieleHalbzeit::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *box = qobject_cast<QSpinBox *>(editor);
    if (!box || !viewModel)
        return;
    // 0 stands for an empty cell
    if (box->value() == 0)
        return;
    // interpretText turns any typed text into the value, which is then written through the view
    // model rather than the model argument.
    box->interpretText();
    viewModel->setData(index, box->value(), Qt::EditRole);
}
