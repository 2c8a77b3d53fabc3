/*
 * Paints and edits the table of one side's recording, bound to BX_DB_ViewModelSpieleAufzeichnung.
 * That model supplies each row's player, null for the add row, along with the current half, attack
 * and side. paint picks the background from the player's kind and the selection and hover state,
 * and the text colour from the field status. It then draws per column: the elided name, the
 * number, the position word, a status pixmap, and the action pixmap for the current half and
 * attack. The name is typed with prefix completion, and the event filter turns Return, Tab and
 * Escape in its line edit into commit and close. Number and position use a spin box and a two-item
 * box.
 */
#include "BX_UI_DelegateSpieleAufzeichnung.h"

#include <QFontMetrics>

#include "BX_DB_Action.h"
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateSpieleHalbzeit.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>

using M = BX_DB_ViewModelSpieleAufzeichnung;

BX_UI_DelegateSpieleAufzeichnung::BX_UI_DelegateSpieleAufzeichnung(BX_DataBase *dataBase,
                                                                   BX_DB_ViewModelSpieleAufzeichnung *viewModel,
                                                                   QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

// Every status other than active, attack and defence falls back to the passive pixmap.
QString BX_UI_DelegateSpieleAufzeichnung::statusPixmapPath(int status)
{
    switch (status) {
    case eActionStatusAktiv:
        return QStringLiteral(":/images/PixmapAktiv.png");
    case eActionStatusAngriff:
        return QStringLiteral(":/images/PixmapAngriff.png");
    case eActionStatusAbwehr:
        return QStringLiteral(":/images/PixmapAbwehr.png");
    default:
        return QStringLiteral(":/images/PixmapPassiv.png");
    }
}

// The result is a square as tall as the cell, set in from the left by a quarter of its height. For
// example, a cell at x 100 that is 24 high gives a 24 by 24 square starting at x 106.
QRect BX_UI_DelegateSpieleAufzeichnung::buttonRect(const QRect &cell)
{
    const int height = cell.bottom() - cell.top() + 1;
    const int left = static_cast<int>(cell.left() + 0.25 * height);
    return QRect(left, cell.top(), height, height);
}

// The result is a fixed 38 by 28 box centred in the cell. For example, a cell from x 0 to 99 gives
// left (99 - 37) / 2 = 31, so the box spans 31 to 68.
QRect BX_UI_DelegateSpieleAufzeichnung::entryRect(const QRect &cell)
{
    const int left = cell.left() + (cell.right() - cell.left() - 37) / 2;
    const int top = cell.top() + (cell.bottom() - cell.top() - 27) / 2;
    return QRect(left, top, 38, 28);
}

void BX_UI_DelegateSpieleAufzeichnung::paintButtons(QPainter *painter, const eActionType &status,
                                                    const QStyleOptionViewItem &option) const
{
    // The pixmap is loaded from its resource path on each paint; if it fails to load, nothing is
    // drawn.
    const QPixmap pixmap(statusPixmapPath(status));
    if (!painter || pixmap.isNull())
        return;
    painter->drawPixmap(buttonRect(option.rect), pixmap, pixmap.rect());
}

void BX_UI_DelegateSpieleAufzeichnung::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    // Without a game nothing is painted, not even the background.
    if (!viewModel || !painter || !viewModel->spiel())
        return;
    const BX_DB_EntitySpielSpieler *player = viewModel->playerOf(index);
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool selected = option.state & QStyle::State_Selected;
    const int column = index.column();
    const QRect cell = option.rect;
    painter->save();

    // background by the row's kind; the add row as a field player
    const int kind = player ? player->typ() : ePlayerFeld;
    // Selected goalkeeper rows are orange and selected field and master rows take the shared
    // selected colours. Hover alone uses the hover colour for kinds in the ePlayerMaster to
    // ePlayerFeld range, which depends on the order of that enum.
    if (kind == ePlayerTor && selected)
        painter->fillRect(cell, QColor(hovered ? QStringLiteral("#ef6000") : QStringLiteral("#ff7000")));
    else if ((kind == ePlayerFeld || kind == ePlayerMaster) && selected)
        painter->fillRect(cell, hovered ? BX_DB_DelegateEditors::selectedHoverColor()
                                        : BX_DB_DelegateEditors::selectedColor());
    else if (kind >= ePlayerMaster && kind <= ePlayerFeld && hovered)
        painter->fillRect(cell, BX_DB_DelegateEditors::hoverColor());

    // The add row stays white. A player with no field status or a passive one is grey. Otherwise
    // the text is blue while the view model's isActive is set, and white when it is not.
    QColor textColor = Qt::white;
    if (player) {
        if (player->feldStatus == eActionNone || player->feldStatus == eActionStatusPassiv)
            textColor = Qt::lightGray;
        else if (viewModel->isActive)
            textColor = QColor(53, 168, 224);
    }
    QPen pen = painter->pen();
    pen.setColor(textColor);
    painter->setPen(pen);
    QFont font = painter->font();

    if (column == M::eName) {
        font.setWeight(player ? QFont::Bold : QFont::Normal);
        painter->setFont(font);
        // a name wider than the column is shortened at its end, never cut
        // mid-letter; its tooltip holds it whole
        const QRect room = cell.adjusted(2, 0, -2, 0);
        painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                        room.width()));
    } else if (player) {
        switch (column) {
        case M::eNummer:
            font.setWeight(QFont::Bold);
            painter->setFont(font);
            // The number comes from the player itself, not from the model's display data.
            painter->drawText(cell, Qt::AlignCenter, QString::number(player->nummer()));
            break;
        case M::ePos: {
            font.setWeight(QFont::Normal);
            painter->setFont(font);
            QString text;
            // Only goalkeeper and field get a word; any other kind leaves the cell blank.
            if (player->typ() == ePlayerTor)
                text = BX_Util_Global::trTor();
            else if (player->typ() == ePlayerFeld)
                text = tr("Feld");
            painter->drawText(cell, Qt::AlignCenter, text);
            break;
        }
        case M::eStat:
            // The field status is turned into an action type first, and that type picks the
            // pixmap.
            paintButtons(painter, BX_DB_Action::actionType(player->feldStatus), option);
            break;
        case M::eEntry:
            // With isAngriffSeite the attack part of the action is drawn, otherwise its defence
            // part. If there is no action for this half and attack, the cell stays empty.
            if (const BX_DB_Action *action = player->getAction(viewModel->currentHalbzeit, viewModel->currentAngriff))
                drawActionPixmap(painter, entryRect(cell), viewModel->isAngriffSeite ? action->action : action->abwehr);
            break;
        default:
            break;
        }
    }
    painter->restore();
}

QWidget *BX_UI_DelegateSpieleAufzeichnung::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                        const QModelIndex &index) const
{
    if (!viewModel || !viewModel->spiel())
        return nullptr;
    const BX_DB_EntitySpielSpieler *player = viewModel->playerOf(index);
    switch (index.column()) {
    case M::eName: {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("comboBoxSpielerName"));
        const BX_DB_Entity *person = player ? player->getSpieler() : nullptr;
        // Fills the sorted players after a lead entry and preselects the row's current player by
        // id, or 0 for the add row.
        if (dataBase)
            dataBase->fillComboBoxSorted(box, eEntitySpieler, BX_Util_Global::trEntrySpielerAuswaehlen(),
                                         person ? person->id : 0);
        // The coach types the name: the box's own search would jump to the
        // first name that shares a few letters ("Ben" finds "Ben Krueger"
        // while "Bence Kovacs" is typed), and a space opened its list. The
        // typed text stays as typed; the list below offers the names that
        // begin with it, and only a name equal to the text is taken.
        const int current = box->currentIndex();
        // With NoInsert, typed text never becomes a new item; personNamed matches it against the
        // existing items instead.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setPlaceholderText(BX_Util_Global::trEntrySpielerAuswaehlen());
        QStringList names;
        // Only items with a positive id become completions, so the lead entry is never offered.
        for (int i = 0; i < box->count(); ++i)
            if (box->itemData(i).toInt() > 0)
                names << box->itemText(i);
        // The completer is parented to the box and is freed with it.
        auto *completer = new QCompleter(names, box);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setFilterMode(Qt::MatchStartsWith);
        box->setCompleter(completer);
        // Return, Tab and Escape reach the line edit, not the box
        box->lineEdit()->installEventFilter(const_cast<BX_UI_DelegateSpieleAufzeichnung *>(this));
        // Restores the index taken before the box was made editable.
        box->setCurrentIndex(current);
        // With nothing chosen the edit line is cleared so the placeholder shows.
        if (current <= 0)
            box->setEditText(QString());
        return box;
    }
    case M::eNummer: {
        auto *box = new QSpinBox(parent);
        // The number is limited to 0 to 99.
        box->setRange(0, 99);
        return box;
    }
    case M::ePos: {
        // The add row has no position to edit.
        if (!player)
            return nullptr;
        auto *box = new QComboBox(parent);
        // The item data holds the kind's number, which setEditorData finds with findData and
        // setModelData reads back.
        box->addItem(BX_Util_Global::trTor(), QVariant(int(ePlayerTor)));
        box->addItem(tr("Feld"), QVariant(int(ePlayerFeld)));
        return box;
    }
    default:
        return nullptr;
    }
}

void BX_UI_DelegateSpieleAufzeichnung::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (!viewModel || !viewModel->spiel())
        return;
    const BX_DB_EntitySpielSpieler *player = viewModel->playerOf(index);
    switch (index.column()) {
    case M::eName:
        // Only a player row is preselected by its shown name; for the add row the text cleared in
        // createEditor stays.
        if (auto *box = qobject_cast<QComboBox *>(editor); box && player) {
            const int item = box->findText(index.data(Qt::DisplayRole).toString(),
                                           Qt::MatchFixedString | Qt::MatchCaseSensitive);
            if (item >= 0)
                box->setCurrentIndex(item);
        }
        break;
    case M::eNummer:
        // A display text that is not a number gives 0.
        if (auto *box = qobject_cast<QSpinBox *>(editor))
            box->setValue(index.data(Qt::DisplayRole).toInt());
        break;
    case M::ePos:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // The display data is read as a number; any value other than the goalkeeper or field
            // kind leaves the box on its first item.
            const int kind = index.data(Qt::DisplayRole).toInt();
            if (kind == ePlayerTor || kind == ePlayerFeld)
                box->setCurrentIndex(box->findData(kind));
        }
        break;
    default:
        break;
    }
}

QSize BX_UI_DelegateSpieleAufzeichnung::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    if (index.column() == M::ePos) {
        // the model holds the position as a number; the cell shows its word
        // ("Mezőny", "Court"), which a column sized to the number cuts on both sides
        QFont font = option.font;
        font.setWeight(QFont::Normal);
        const QFontMetrics metrics(font);
        // The width becomes the wider of the two words plus 8 pixels, unless the base size hint is
        // already wider.
        const int word = std::max(metrics.horizontalAdvance(BX_Util_Global::trTor()), metrics.horizontalAdvance(tr("Feld")));
        size.setWidth(std::max(size.width(), word + 8));
    }
    return size;
}

bool BX_UI_DelegateSpieleAufzeichnung::eventFilter(QObject *object, QEvent *event)
{
    // Only key presses in the line edit of this kind of combo box are handled here; every other
    // object and event goes to the base class filter.
    auto *line = qobject_cast<QLineEdit *>(object);
    auto *box = line ? qobject_cast<QComboBox *>(line->parentWidget()) : nullptr;
    if (!box || box->lineEdit() != line || event->type() != QEvent::KeyPress)
        return QItemDelegate::eventFilter(object, event);
    // the list of names under the text takes its own keys first
    const QCompleter *completer = box->completer();
    if (completer && completer->popup() && completer->popup()->isVisible())
        return false;
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Return commits first, then closes with SubmitModelCache.
        emit commitData(box);
        emit closeEditor(box, QAbstractItemDelegate::SubmitModelCache);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Tab and Backtab commit, then close with NoHint, so no neighbouring editor is requested.
        emit commitData(box);
        emit closeEditor(box, QAbstractItemDelegate::NoHint);
        return true;
    case Qt::Key_Escape:
        // Escape closes without commitData, so the typed text is dropped.
        emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
        return true;
    default:
        return false;
    }
}

// Returns the id of the first item whose text equals the typed name, ignoring case and surrounding
// spaces. It returns 0 for empty text or for a match whose id is not positive, such as the lead
// entry, and -1 when no item matches. Extra spaces around a full name still match it, while only
// the first part of a name gives -1.
int BX_UI_DelegateSpieleAufzeichnung::personNamed(const QComboBox *box)
{
    if (!box)
        return 0;
    const QString typed = box->currentText().trimmed();
    if (typed.isEmpty())
        return 0;
    // the whole name, in any letter case; accents are letters of their own
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(typed, Qt::CaseInsensitive) == 0)
            return box->itemData(i).toInt() > 0 ? box->itemData(i).toInt() : 0;
    return -1;
}

void BX_UI_DelegateSpieleAufzeichnung::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                    const QModelIndex &index) const
{
    if (!viewModel || !viewModel->spiel())
        return;
    switch (index.column()) {
    case M::eName:
        if (auto *box = qobject_cast<QComboBox *>(editor); box && model) {
            const int person = personNamed(box);
            // Only a player that was found is written, and it goes through the model passed in.
            // Empty text or the lead entry writes nothing and shows nothing.
            if (person > 0) {
                model->setData(index, person, Qt::EditRole);
            } else if (const QString typed = box->currentText().trimmed();
                       !typed.isEmpty() && person < 0 && dataBase) {
                // nobody is added in place of a name that names no one; the
                // toast is rich text, the typed name shows as typed
                emit dataBase->showToast(
                    tr("Keinen Spieler mit dem Namen %1 gefunden.").arg(BX_Util_MessageBox::escape(typed)));
            }
        }
        break;
    case M::eNummer:
        if (auto *box = qobject_cast<QSpinBox *>(editor)) {
            // interpretText takes in digits that were typed but not yet confirmed, so value()
            // includes them.
            box->interpretText();
            // Number and position go to the view model directly, not through the model passed in.
            viewModel->setData(index, box->value(), Qt::EditRole);
        }
        break;
    case M::ePos:
        // The position goes back as the kind's number from the item data.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            viewModel->setData(index, box->currentData(Qt::UserRole).toInt(), Qt::EditRole);
        break;
    default:
        break;
    }
}
