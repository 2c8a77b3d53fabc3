/*
 * Paints and edits the appointment views; what each call does depends on the selection read from
 * the database at that moment. In the list of appointments, column 0 is a magnifier that opens the
 * appointment. The layout maps the other columns to editors for date, start, end, kind, place and
 * summary. In one appointment's attendance list, the name column picks a player from a combo box
 * and the remark column takes free text. The status column is painted as a row of buttons named
 * from statusNames. The last attendance row is the add row.
 */
#include "BX_DB_DelegateTermine.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_ViewModelSelection.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_Completer.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QTimeEdit>

#include <cmath>

using G = BX_Util_Global;
using Termine = BX_DB_ViewModelTermine;

BX_DB_DelegateTermine::BX_DB_DelegateTermine(BX_DataBase *dataBase, BX_DB_ViewModelTermine *viewModel,
                                             QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
    // Each name's position is its status number. paintButtons passes j, and paint passes
    // indexOf(status), to terminStatusColor. An empty status counts as position 0. This order
    // therefore ties each name to its colour.
    statusNames << G::trNichtErfasst() << G::trAnwesend() << G::trPassiv() << G::trEntschuldigt()
                << G::trUnentschuldigt() << G::trVerletzt();
}

bool BX_DB_DelegateTermine::isAddRow(const QModelIndex &index) const
{
    // the sorting proxy keeps the add row last, so its row number is the
    // attendance model's row count in the view as well
    return viewModel && index.row() == viewModel->attendeeCount();
}

// --- editors -----------------------------------------------------------------------------

QSize BX_DB_DelegateTermine::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The magnifier size applies only to column 0 of the appointment list. The attendance list
    // keeps the default size.
    if (index.column() == 0 && Termine::isTerminList(BX_DB_ViewModelSelection::read(dataBase)))
        return BX_DB_DelegateEditors::lupeSizeHint(option);
    return QItemDelegate::sizeHint(option, index);
}

QWidget *BX_DB_DelegateTermine::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Every editor needs a current selection, the view model and the database. Without any of them
    // the cell cannot be edited.
    if (!selection.current || !viewModel || !dataBase)
        return nullptr;

    if (Termine::isTerminList(selection)) {
        if (index.column() == 0) {
            // the magnifier opens the appointment instead of an editor
            viewModel->setEntity(index);
            // No editor opens in the magnifier cell; setEntity has already been given the clicked
            // index.
            return nullptr;
        }
        switch (Termine::layout(selection).terminColumn(index.column())) {
        case Termine::eDatum:
            return BX_DB_DelegateEditors::createDateEdit(parent);
        case Termine::eVon:
        case Termine::eBis:
            return BX_DB_DelegateEditors::createTimeEdit(parent);
        case Termine::eArt: {
            auto *box = new QComboBox(parent);
            // The kind box is filled from the database's appointment kinds, with
            // G::trEntryStatus() passed as well. setModelData writes the chosen item's
            // Qt::UserRole data.
            dataBase->fillComboBox(box, eEntityTerminArt, G::trEntryStatus(), 0);
            return box;
        }
        case Termine::eOrt: {
            auto *edit = new QLineEdit(parent);
            if (BX_DB_TableModelTermin *termine = viewModel->terminModel()) {
                // While the user types, places already used by appointments are offered, matched
                // regardless of case. The completer is parented to the edit.
                auto *completer = new QCompleter(termine->ortListe(), edit);
                completer->setCaseSensitivity(Qt::CaseInsensitive);
                edit->setCompleter(completer);
                BX_Util_Completer::adopt(completer);
            }
            return edit;
        }
        case Termine::eZusammenfassung: {
            auto *edit = new QTextEdit(parent);
            // Pasted formatting is dropped, which matches the toPlainText that setModelData
            // writes.
            edit->setAcceptRichText(false);
            return edit;
        }
        default:
            return nullptr;
        }
    }

    if (selection.is(eEntityTermin)) {
        switch (index.column()) {
        case Termine::eName: {
            auto *box = new QComboBox(parent);
            dataBase->fillComboBoxSorted(box, eEntitySpieler, G::trEntrySpielerAuswaehlen(), 0);
            return box;
        }
        case Termine::eBemerkung: {
            // The add row gets no remark editor. On that row, only the name column adds something.
            if (isAddRow(index))
                return nullptr;
            auto *edit = new QTextEdit(parent);
            edit->setAcceptRichText(false);
            return edit;
        }
        default:
            return nullptr; // the state is set by the buttons
        }
    }
    return nullptr;
}

void BX_DB_DelegateTermine::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !viewModel || !editor)
        return;
    const QString text = index.data(Qt::DisplayRole).toString();

    if (Termine::isTerminList(selection)) {
        const int k = Termine::layout(selection).terminColumn(index.column());
        // date and times come from the appointment itself: the shown date
        // carries a weekday in the current language
        BX_DB_EntityTermin *termin = viewModel->terminAt(viewModel->sourceRow(index));
        // sourceRow maps the view row through the proxy. If there is no appointment at that row,
        // invalid values reach setDate and setTime, which treat them as an empty cell.
        switch (k) {
        case Termine::eDatum:
            BX_DB_DelegateEditors::setDate(qobject_cast<QDateEdit *>(editor),
                                           termin ? termin->datum().date : QDate());
            break;
        case Termine::eVon:
            BX_DB_DelegateEditors::setTime(qobject_cast<QTimeEdit *>(editor), termin ? termin->von().time : QTime());
            break;
        case Termine::eBis:
            BX_DB_DelegateEditors::setTime(qobject_cast<QTimeEdit *>(editor), termin ? termin->bis().time : QTime());
            break;
        case Termine::eArt:
            // setCurrentText selects the kind whose name is shown. A text that is not in the box
            // leaves the current item as it is.
            if (auto *box = qobject_cast<QComboBox *>(editor))
                box->setCurrentText(text);
            break;
        case Termine::eOrt:
            if (auto *edit = qobject_cast<QLineEdit *>(editor))
                edit->setText(text);
            break;
        case Termine::eZusammenfassung:
            if (auto *edit = qobject_cast<QTextEdit *>(editor))
                edit->setPlainText(text);
            break;
        default:
            break;
        }
        return;
    }

    if (selection.is(eEntityTermin)) {
        if (index.column() == Termine::eName) {
            if (auto *box = qobject_cast<QComboBox *>(editor)) {
                // The add row starts on the first item, so confirming without a choice writes
                // nothing. An existing row starts on the player's shown name.
                if (isAddRow(index))
                    box->setCurrentIndex(0);
                else
                    box->setCurrentText(text);
            }
        } else if (index.column() == Termine::eBemerkung) {
            if (auto *edit = qobject_cast<QTextEdit *>(editor))
                edit->setPlainText(text);
        }
    }
}

void BX_DB_DelegateTermine::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !editor || !model)
        return;

    if (Termine::isTerminList(selection)) {
        switch (Termine::layout(selection).terminColumn(index.column())) {
        case Termine::eDatum:
            if (auto *edit = qobject_cast<QDateEdit *>(editor)) {
                // Example: an empty date cell that is opened and closed without any change writes
                // nothing, but a cell that holds a date always writes, even when unchanged. The
                // value is written as Qt::TextDate text.
                if (BX_DB_DelegateEditors::hasValueToWrite(edit))
                    model->setData(index, edit->date().toString(Qt::TextDate), Qt::EditRole);
            }
            break;
        case Termine::eVon:
        case Termine::eBis:
            if (auto *edit = qobject_cast<QTimeEdit *>(editor)) {
                if (BX_DB_DelegateEditors::hasValueToWrite(edit))
                    model->setData(index, edit->time().toString(Qt::TextDate), Qt::EditRole);
            }
            break;
        case Termine::eArt:
            if (auto *box = qobject_cast<QComboBox *>(editor))
                model->setData(index, box->currentData(Qt::UserRole).toInt(), Qt::EditRole);
            break;
        case Termine::eOrt:
            if (auto *edit = qobject_cast<QLineEdit *>(editor))
                model->setData(index, edit->text(), Qt::EditRole);
            break;
        case Termine::eZusammenfassung:
            if (auto *edit = qobject_cast<QTextEdit *>(editor))
                model->setData(index, edit->toPlainText(), Qt::EditRole);
            break;
        default:
            break;
        }
        return;
    }

    if (selection.is(eEntityTermin)) {
        if (index.column() == Termine::eName) {
            if (auto *box = qobject_cast<QComboBox *>(editor)) {
                // "<Spieler auswaehlen>" (0) adds nobody and replaces nobody
                const int spieler = box->currentData(Qt::UserRole).toInt();
                if (spieler > 0)
                    model->setData(index, spieler, Qt::EditRole);
            }
        } else if (index.column() == Termine::eBemerkung) {
            if (auto *edit = qobject_cast<QTextEdit *>(editor))
                model->setData(index, edit->toPlainText(), Qt::EditRole);
        }
        return;
    }
    // Any other selection falls back to how the default delegate writes data.
    QItemDelegate::setModelData(editor, model, index);
}

// --- painting ----------------------------------------------------------------------------

QRect BX_DB_DelegateTermine::optionRect(const int &i, const int &count, const QStyleOptionViewItem &option) const
{
    if (count <= 0)
        return QRect();
    const QRect &rect = option.rect;
    const int w = (rect.right() - rect.left() + 1) / count;
    const int x = rect.left() + w * i;
    return QRect(QPoint(x + 1, rect.top() + 1), QPoint(x + w - 2, rect.bottom() - 1));
}

void BX_DB_DelegateTermine::paintText(QPainter *painter, const QRect &cell, const QString &text) const
{
    // The text rectangle is shifted two pixels to the right at the same width, so the text keeps
    // clear of the cell's left edge.
    const QRect moved(QPoint(cell.left() + 2, cell.top()), QPoint(cell.right() + 2, cell.bottom()));
    painter->drawText(moved, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void BX_DB_DelegateTermine::paintButtons(QPainter *painter, const QString &currentStatus,
                                         const QStyleOptionViewItem &option) const
{
    if (!painter)
        return;
    const QRect &rect = option.rect;
    // Example: with nButtons at 6, a 600 pixel cell gives w = 100. Button j starts at left +
    // 100·j. It is inset by 2 percent and sized 96 percent of the 98 pixel wide area, which is two
    // pixels lower than the row.
    const int w = (rect.right() - rect.left() + 1) / nButtons;
    for (int j = 0; j < nButtons && j < statusNames.size(); ++j) {
        const int x = rect.left() + w * j;
        // An empty status lights the first button. The loop stops at whichever is shorter,
        // nButtons or statusNames.
        const bool active = currentStatus == statusNames.at(j) || (currentStatus.isEmpty() && j == 0);
        QFont font = painter->font();
        QPen pen = painter->pen();
        // An active first button keeps the caller's pen and normal weight. Other active buttons
        // are bold in their status colour, and inactive buttons are white.
        if (active && j != 0) {
            font.setWeight(QFont::Bold);
            pen.setColor(BX_DB_EntitySpieler::terminStatusColor(j));
        } else {
            font.setWeight(QFont::Normal);
            if (!active)
                pen.setColor(Qt::white);
        }
        painter->setFont(font);
        painter->setPen(pen);

        const int iw = w - 2;
        const int ih = rect.bottom() - rect.top() - 1;
        const QRect button(static_cast<int>(x + 1 + 0.02 * iw), static_cast<int>(rect.top() + 1 + 0.02 * ih),
                           static_cast<int>(0.96 * iw), static_cast<int>(0.96 * ih));
        // The radius is cut to whole pixels before it is used as an absolute size.
        const qreal radius = static_cast<int>(0.1 * button.height());
        painter->drawRoundedRect(button, radius, radius, Qt::AbsoluteSize);
        painter->drawText(QRect(QPoint(x + 2, rect.top() + 1), QPoint(x + w - 3, rect.bottom() - 1)),
                          Qt::AlignHCenter | Qt::AlignVCenter, statusNames.at(j));
    }
}

void BX_DB_DelegateTermine::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter)
        return;
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    // Without a current selection nothing is painted, not even the background.
    if (!selection.current)
        return;
    QFont font = painter->font();
    QPen pen = painter->pen();
    pen.setColor(Qt::white);
    const QString text = index.data(Qt::DisplayRole).toString();

    if (Termine::isTerminList(selection)) {
        if (index.column() == 0) {
            // This returns before any font or pen is set; paintLupeCell draws only the hover or
            // neutral fill and the icon.
            BX_DB_DelegateEditors::paintLupeCell(painter, option);
            return;
        }
        BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
        const int k = Termine::layout(selection).terminColumn(index.column());
        // The kind column is drawn bold and every other appointment column normal, all in white.
        font.setWeight(k == Termine::eArt ? QFont::Bold : QFont::Normal);
        painter->setFont(font);
        painter->setPen(pen);
        paintText(painter, option.rect, text);
        return;
    }

    if (selection.is(eEntityTermin)) {
        // Every attendance cell reads its row's status, so the name's colour and the lit button
        // both follow the status column.
        const QString status = index.sibling(index.row(), Termine::eStatus).data(Qt::DisplayRole).toString();
        font.setWeight(QFont::Normal);
        switch (index.column()) {
        case Termine::eName: {
            BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
            font.setWeight(QFont::Bold);
            // A selected name stays white on the selection colour. Otherwise it takes the colour
            // of its status's position in statusNames.
            if (!(option.state & QStyle::State_Selected)) {
                const int id = statusNames.indexOf(status);
                pen.setColor(BX_DB_EntitySpieler::terminStatusColor(id));
            }
            painter->setFont(font);
            painter->setPen(pen);
            paintText(painter, option.rect, text);
            return;
        }
        case Termine::eStatus:
            // The status cell never shows the selection blue. A selected or hovered row gets only
            // the hover grey behind the buttons.
            if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
                painter->fillRect(option.rect, BX_DB_DelegateEditors::hoverColor());
            painter->setFont(font);
            painter->setPen(pen);
            paintButtons(painter, status, option);
            return;
        default:
            // The add row's other cells are left unpainted, so only its name and status cells show
            // anything.
            if (isAddRow(index))
                return;
            BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
            painter->setFont(font);
            painter->setPen(pen);
            paintText(painter, option.rect, text);
            return;
        }
    }

    // Any other selection draws white text with no background, in the painter's current font.
    painter->setPen(pen);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}
