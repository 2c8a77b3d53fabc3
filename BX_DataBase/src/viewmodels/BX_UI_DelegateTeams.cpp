#include "BX_UI_DelegateTeams.h"

#include "BX_DB_DelegateEditors.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModelSelection.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_UI_DelegateEntity.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Position.h"
#include "BX_Util_String.h"
#include "BX_Util_Completer.h"

#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QDateEdit>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QSpinBox>

using Teams = BX_DB_ViewModelTeams;

BX_UI_DelegateTeams::BX_UI_DelegateTeams(BX_DataBase *dataBase, BX_DB_ViewModelTeams *viewModel, QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

bool BX_UI_DelegateTeams::isAddRow(const QModelIndex &index) const
{
    return viewModel && index.row() == viewModel->squadRowCount();
}

int BX_UI_DelegateTeams::editedColumn(const QModelIndex &index) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !viewModel || !index.isValid())
        return -1;
    if (isAddRow(index)) {
        // a new player joins a team: only the name of a team's add row is edited
        if (selection.is(eEntityTeam) && index.column() == 0)
            return Teams::eName;
        return -1;
    }
    const Teams::Layout columns = Teams::layout(selection);
    const int k = columns.squadColumn(index.column());
    // outside a team the name column only names the row
    if (k == Teams::eName && !selection.is(eEntityTeam))
        return -1;
    return k;
}

QWidget *BX_UI_DelegateTeams::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    switch (editedColumn(index)) {
    case Teams::eName: {
        auto *box = new QComboBox(parent);
        box->setEditable(true);
        // A new name is bounded by its column. A name an older file stored
        // longer is shown, completed and kept whole: the editor would cut it
        // when it is set, and Enter alone would rename the player.
        int length = BX_Util_String::playerNameLength();
        if (BX_DB_TableModel *players = dataBase ? dataBase->getTableModel(eEntitySpieler) : nullptr) {
            const QStringList names = players->distinctNames();
            for (const QString &name : names)
                length = qMax(length, int(name.size()));
            auto *completer = new QCompleter(names, box);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            box->setCompleter(completer);
            BX_Util_Completer::adopt(completer);
        }
        box->lineEdit()->setMaxLength(length);
        if (dataBase)
            dataBase->fillComboBoxSorted(box, eEntitySpieler, QString(), 0);
        // the keys reach the box's line edit, not the box: Tab, Enter and
        // Esc are taken there, so they close the editor the delegate's way
        box->lineEdit()->installEventFilter(const_cast<BX_UI_DelegateTeams *>(this));
        return box;
    }
    case Teams::eNummer: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 99);
        return spin;
    }
    case Teams::ePosition: {
        // no validator: a text it refused would vanish key by key; what the
        // coach typed stays, and an unknown position is explained on leaving
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("lineEditPosition"));
        edit->setMaxLength(64);
        return edit;
    }
    case Teams::eBemerkung:
    case Teams::eSteckbrief:
        return new QLineEdit(parent);
    case Teams::eGroesse: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 250);
        return spin;
    }
    case Teams::eGewicht: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 200);
        return spin;
    }
    case Teams::eGebDatum:
        return BX_DB_DelegateEditors::createDateEdit(parent);
    default:
        return nullptr;
    }
}

void BX_UI_DelegateTeams::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const int k = editedColumn(index);
    if (k < 0 || !editor)
        return;
    const QVariant value = index.data(Qt::DisplayRole);
    switch (k) {
    case Teams::eName:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            if (isAddRow(index)) {
                box->setCurrentIndex(0);
            } else {
                const QString name = value.toString();
                box->lineEdit()->setMaxLength(qMax(box->lineEdit()->maxLength(), int(name.size())));
                box->setCurrentText(name);
            }
        }
        break;
    case Teams::eNummer:
    case Teams::eGroesse:
    case Teams::eGewicht:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            spin->setValue(value.toInt());
        break;
    case Teams::ePosition:
    case Teams::eBemerkung:
    case Teams::eSteckbrief:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(value.toString());
        break;
    case Teams::eGebDatum:
        BX_DB_DelegateEditors::setDate(qobject_cast<QDateEdit *>(editor),
                                       BX_Util_Date(value.toString()).date);
        break;
    default:
        break;
    }
}

void BX_UI_DelegateTeams::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const int k = editedColumn(index);
    if (k < 0 || !editor || !model)
        return;
    switch (k) {
    case Teams::eName:
        if (auto *box = qobject_cast<QComboBox *>(editor)) {
            // a blank name names nobody; any other is written as typed
            const QString text = box->currentText();
            if (!QString(text).remove(QLatin1Char(' ')).isEmpty())
                model->setData(index, text, Qt::EditRole);
        }
        break;
    case Teams::eNummer:
    case Teams::eGroesse:
    case Teams::eGewicht:
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            spin->interpretText();
            model->setData(index, spin->value(), Qt::EditRole);
        }
        break;
    case Teams::ePosition:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            model->setData(index, BX_Util_Position(edit->text()).number, Qt::EditRole);
        break;
    case Teams::eBemerkung:
    case Teams::eSteckbrief:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            model->setData(index, edit->text(), Qt::EditRole);
        break;
    case Teams::eGebDatum:
        if (auto *edit = qobject_cast<QDateEdit *>(editor)) {
            if (BX_DB_DelegateEditors::hasValueToWrite(edit))
                model->setData(index, edit->date().toString(Qt::TextDate), Qt::EditRole);
        }
        break;
    default:
        break;
    }
}

namespace {

// set on an editor the table has let go of
const char *const releasedEditor = "bxReleasedEditor";

}

void BX_UI_DelegateTeams::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor)
        editor->setProperty(releasedEditor, true);
    QItemDelegate::destroyEditor(editor, index);
}

bool BX_UI_DelegateTeams::refusePosition(QWidget *editor)
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit || edit->objectName() != QLatin1String("lineEditPosition"))
        return false;
    const QStringList unknown = BX_Util_Position::unknownParts(edit->text());
    if (unknown.isEmpty())
        return false;
    if (!reportingPosition) {
        reportingPosition = true;
        BX_Util_MessageBox::warning(
            tr("Die Position \"%1\" ist nicht bekannt.\n\nBekannte Positionen: %2. Mehrere Positionen werden "
               "durch Komma getrennt, z. B. \"%3, %4\".\n\nBitte korrigieren Sie die Eingabe oder verwerfen Sie "
               "sie mit Esc.")
                .arg(unknown.join(QStringLiteral(", ")), BX_Util_Position::knownAbbreviations(),
                     QString(BX_Util_Position::abbreviation(BX_Util_Position::RL)),
                     QString(BX_Util_Position::abbreviation(BX_Util_Position::RM))));
        reportingPosition = false;
        edit->setFocus();
    }
    return true;
}

bool BX_UI_DelegateTeams::eventFilter(QObject *object, QEvent *event)
{
    // A squad write resets the model: the table lets go of the editor that
    // wrote it while the write is still running (and then puts this filter
    // back on it), and the body rebuilds the table, which hides every open
    // editor before it lets go of it. The focus leaving an editor the table
    // let go of, or one the table hides, is no coach leaving the cell: taken
    // for a commit it wrote the old value once more and ended the edit of
    // the cell opened next, so the number typed after Tab from a new name,
    // and the position after Tab from the number, were lost. (An editor
    // hidden with its whole window is left as before.)
    auto *gone = qobject_cast<QWidget *>(object);
    if (gone && qobject_cast<QComboBox *>(gone->parentWidget()))
        gone = gone->parentWidget();
    const bool hiddenByTable = gone && event->type() == QEvent::FocusOut && !gone->isVisible()
                               && gone->parentWidget() && gone->parentWidget()->isVisible();
    if (gone && (hiddenByTable || gone->property(releasedEditor).toBool()))
        return false;
    // the name box's line edit: its keys end the edit of the box
    auto *line = qobject_cast<QLineEdit *>(object);
    auto *box = line ? qobject_cast<QComboBox *>(line->parentWidget()) : nullptr;
    if (box && box->lineEdit() == line) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const bool completing = box->completer() && box->completer()->popup()
                                && box->completer()->popup()->isVisible();
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
            emit commitData(box);
            emit closeEditor(box, QAbstractItemDelegate::EditNextItem);
            return true;
        case Qt::Key_Backtab:
            emit commitData(box);
            emit closeEditor(box, QAbstractItemDelegate::EditPreviousItem);
            return true;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            if (completing)
                return false;
            emit commitData(box);
            emit closeEditor(box, QAbstractItemDelegate::SubmitModelCache);
            return true;
        case Qt::Key_Escape:
            if (completing)
                return false;
            emit closeEditor(box, QAbstractItemDelegate::RevertModelCache);
            return true;
        default:
            return false;
        }
    }
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            if (refusePosition(editor))
                return true;
            break;
        default:
            break;
        }
    } else if (editor && event->type() == QEvent::FocusOut) {
        // the box of the report takes the focus; that is no leaving, and
        // neither is a switch to another window
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reportingPosition)
            return true;
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
            auto *edit = qobject_cast<QLineEdit *>(editor);
            if (edit && edit->objectName() == QLatin1String("lineEditPosition")
                && !BX_Util_Position::unknownParts(edit->text()).isEmpty())
                return true;
        } else if (refusePosition(editor)) {
            return true;
        }
    }
    return QItemDelegate::eventFilter(object, event);
}

void BX_UI_DelegateTeams::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const BX_DB_ViewModelSelection selection = BX_DB_ViewModelSelection::read(dataBase);
    if (!selection.current || !painter)
        return;
    const bool addRow = isAddRow(index);
    if (addRow && selection.is(eEntityTeam) && index.column() != 0)
        return;

    const int column = index.column();
    const Teams::Layout columns = Teams::layout(selection);
    const int k = columns.squadColumn(column);

    QFont font = painter->font();
    switch (selection.kind()) {
    case eEntityLiga:
    case eEntityVerein:
        font.setWeight(column <= 1 ? QFont::Bold : QFont::Normal);
        break;
    case eEntitySaison:
    case eEntitySpieler:
        font.setWeight(column <= 2 ? QFont::Bold : QFont::Normal);
        break;
    case eEntityTeam:
        font.setWeight(column == 0 && !addRow ? QFont::Bold : QFont::Normal);
        break;
    default:
        break;
    }

    QString text = index.data(Qt::DisplayRole).toString();
    QPen pen = painter->pen();
    pen.setColor(k >= Teams::eBemerkung && k <= Teams::eGebDatum ? Qt::lightGray : Qt::white);
    // a text wider than its column (a name of hundreds of characters) is
    // elided; the whole name is the cell's tooltip
    text = QFontMetrics(font).elidedText(text, Qt::ElideRight, option.rect.width());

    BX_UI_DelegateEntity::fillSelectionBackground(painter, option);
    painter->setPen(pen);
    painter->setFont(font);
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter, text);
}
