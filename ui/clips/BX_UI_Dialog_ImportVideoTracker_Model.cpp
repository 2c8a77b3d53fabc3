/*
 * Shows the reader's videos as rows of a flat table and writes every edit straight into the video
 * it belongs to. The team ids go into the video's heim and gast fields, and the description into
 * beschreibung. Check marks are kept in a hash keyed by the video's pointer rather than its row,
 * so they stay with a video when rows above it are removed. setChoices installs the offered teams
 * and turns any id that is not offered into 0. refresh must follow each change to the reader's
 * list. The delegate draws a team cell as a combo box and edits it with a real one, which commits
 * as soon as a team is picked.
 */
#include "BX_UI_Dialog_ImportVideoTracker_Model.h"

#include "BX_DB_XMLReader.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

BX_UI_Dialog_ImportVideoTracker_Model::BX_UI_Dialog_ImportVideoTracker_Model(BX_DB_XMLReader *reader, QObject *parent)
    : QAbstractTableModel(parent)
    , reader(reader)
{
}

void BX_UI_Dialog_ImportVideoTracker_Model::refresh()
{
    // The reset brackets the whole rebuild, so views drop every index into the old list before the
    // row count changes.
    beginResetModel();
    // marks of videos that left the list go with them
    QHash<const BX_DB_XMLElement *, bool> kept;
    // Only videos still in the list and still checked are copied. Unchecked entries are dropped as
    // well, because a missing key already reads as unchecked.
    for (const BX_DB_XMLElement *e : std::as_const(reader->elements)) {
        if (checked.value(e, false))
            kept.insert(e, true);
    }
    checked.swap(kept);
    endResetModel();
}

void BX_UI_Dialog_ImportVideoTracker_Model::setChoices(const Choices &teams)
{
    teamChoices = teams;
    // The lookup is rebuilt from scratch, and a later duplicate id overwrites an earlier one. With
    // [("A",0),("B",7),("C",7)], id 7 maps to index 2.
    choiceOfTeam.clear();
    for (int i = 0; i < teamChoices.size(); ++i)
        choiceOfTeam.insert(teamChoices.at(i).second, i);
    // The reset to 0 is written into the video itself, so the import sees "none" and not a team
    // that is no longer on offer.
    for (BX_DB_XMLElement *e : std::as_const(reader->elements)) {
        if (!choiceOfTeam.contains(e->heim))
            e->heim = 0;
        if (!choiceOfTeam.contains(e->gast))
            e->gast = 0;
    }
    // Only the two team columns are announced. The guard is needed because an empty list has no
    // row -1 to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, eColumnHome), index(rowCount() - 1, eColumnGuest));
}

BX_DB_XMLElement *BX_UI_Dialog_ImportVideoTracker_Model::element(int row) const
{
    // An out-of-range row gives nullptr, which data and setData turn into an empty answer or a
    // refusal.
    return row >= 0 && row < reader->elements.size() ? reader->elements.at(row) : nullptr;
}

void BX_UI_Dialog_ImportVideoTracker_Model::checkAll(bool on)
{
    // Every video in the list gets the same mark, and only the check role of the check column is
    // reported as changed.
    for (const BX_DB_XMLElement *e : std::as_const(reader->elements))
        checked[e] = on;
    if (rowCount() > 0)
        emit dataChanged(index(0, eColumnCheck), index(rowCount() - 1, eColumnCheck), {Qt::CheckStateRole});
}

int BX_UI_Dialog_ImportVideoTracker_Model::rowCount(const QModelIndex &parent) const
{
    // Rows have no children: a valid parent means the view asks about a nested level, which is
    // empty.
    return parent.isValid() ? 0 : int(reader->elements.size());
}

int BX_UI_Dialog_ImportVideoTracker_Model::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : eColumnCount;
}

QString BX_UI_Dialog_ImportVideoTracker_Model::teamName(int id) const
{
    // Unknown ids fall back to the first choice's text. For example, id 5 when 5 is not offered
    // shows the same entry that setEditorData selects at index 0. With no choices at all the cell
    // is empty.
    const int at = choiceOfTeam.value(id, -1);
    if (at >= 0)
        return teamChoices.at(at).first;
    return teamChoices.isEmpty() ? QString() : teamChoices.constFirst().first;
}

QVariant BX_UI_Dialog_ImportVideoTracker_Model::data(const QModelIndex &index, int role) const
{
    const BX_DB_XMLElement *e = element(index.row());
    if (!e)
        return QVariant();
    switch (index.column()) {
    case eColumnCheck:
        if (role == Qt::CheckStateRole)
            return checked.value(e, false) ? Qt::Checked : Qt::Unchecked;
        break;
    case eColumnHome:
    case eColumnGuest: {
        // The edit and user roles give the raw id, which the delegate looks up with findData. The
        // display role gives the name.
        const int id = index.column() == eColumnHome ? e->heim : e->gast;
        if (role == Qt::EditRole || role == Qt::UserRole)
            return id;
        if (role == Qt::DisplayRole)
            return teamName(id);
        break;
    }
    case eColumnDescription:
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return e->beschreibung;
        break;
    case eColumnFile:
        // The cell shows just the file name, and the tooltip gives the full path stored in the
        // video.
        if (role == Qt::DisplayRole)
            return QFileInfo(e->filename).fileName();
        if (role == Qt::ToolTipRole)
            return e->filename;
        break;
    default:
        break;
    }
    return QVariant();
}

bool BX_UI_Dialog_ImportVideoTracker_Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    BX_DB_XMLElement *e = element(index.row());
    if (!e)
        return false;
    switch (index.column()) {
    case eColumnCheck:
        if (role != Qt::CheckStateRole)
            return false;
        // Only Qt::Checked counts as on, so a partial check state stores false.
        checked[e] = value.toInt() == Qt::Checked;
        break;
    case eColumnHome:
    case eColumnGuest: {
        if (role != Qt::EditRole)
            return false;
        bool ok = false;
        // A value that is not a number, or an id missing from the choices, is stored as 0. Because
        // of this, setData never writes an id the boxes cannot show.
        int id = value.toInt(&ok);
        if (!ok || !choiceOfTeam.contains(id))
            id = 0;
        (index.column() == eColumnHome ? e->heim : e->gast) = id;
        break;
    }
    case eColumnDescription:
        if (role != Qt::EditRole)
            return false;
        e->beschreibung = value.toString();
        break;
    default:
        return false;
    }
    // Only the edited cell is reported, with no role list, so every role of it is refreshed.
    emit dataChanged(index, index);
    return true;
}

QVariant BX_UI_Dialog_ImportVideoTracker_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The check column falls through to the default case and has an empty title.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case eColumnHome:
        return QCoreApplication::translate("BX_UI_Dialog_ImportVideoTracker", "Heim-Mannschaft");
    case eColumnGuest:
        return QCoreApplication::translate("BX_UI_Dialog_ImportVideoTracker", "Gast-Mannschaft");
    case eColumnDescription:
        return QCoreApplication::translate("BX_UI_Dialog_ImportVideoTracker", "Beschreibung");
    case eColumnFile:
        return QCoreApplication::translate("BX_UI_Dialog_ImportVideoTracker", "Dateiname");
    default:
        return QString();
    }
}

Qt::ItemFlags BX_UI_Dialog_ImportVideoTracker_Model::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    switch (index.column()) {
    case eColumnCheck:
        // The check column is toggled only through its check box, and the file column can be
        // neither edited nor checked.
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    case eColumnHome:
    case eColumnGuest:
    case eColumnDescription:
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEnabled;
    }
}

// --- the team boxes ------------------------------------------------------------------

void BX_UI_Dialog_ImportVideoTracker_TeamDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                         const QModelIndex &index) const
{
    QStyleOptionComboBox box;
    // The box is inset by one pixel on each side, so boxes in neighbouring rows and columns keep a
    // gap between them.
    box.rect = option.rect.adjusted(1, 1, -1, -1);
    box.state = option.state | QStyle::State_Enabled;
    box.palette = option.palette;
    box.fontMetrics = option.fontMetrics;
    box.direction = option.direction;
    box.frame = true;
    box.currentText = index.data(Qt::DisplayRole).toString();
    // Without a widget in the option, the application's style draws the box.
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    // The complex control draws the frame and the arrow. The label drawn below draws the text into
    // the edit field's rectangle.
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, option.widget);
    // the team's name, cut with an ellipsis where the box is narrow
    const QRect text = style->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, option.widget);
    box.currentText = option.fontMetrics.elidedText(box.currentText, Qt::ElideRight, text.width());
    style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, option.widget);
}

QWidget *BX_UI_Dialog_ImportVideoTracker_TeamDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                                    const QModelIndex &index) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("teamBox"));
    // With a model of another type the box stays empty, and setEditorData then selects nothing.
    if (const auto *rows = qobject_cast<const BX_UI_Dialog_ImportVideoTracker_Model *>(index.model())) {
        for (const auto &choice : rows->choices())
            box->addItem(choice.first, choice.second);
    }
    // the list opens as wide as its longest team, wider than the column
    BX_Util_Sizing::openDropDownsWhole(box);
    // a choice counts at once, as in a box of its own
    connect(box, qOverload<int>(&QComboBox::activated), this, [this, box] {
        // createEditor is const, but commitData is a signal emitted on the delegate itself.
        // Committing on activation writes the team through setModelData while the box stays open.
        emit const_cast<BX_UI_Dialog_ImportVideoTracker_TeamDelegate *>(this)->commitData(box);
    });
    return box;
}

void BX_UI_Dialog_ImportVideoTracker_TeamDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = qobject_cast<QComboBox *>(editor);
    if (!box)
        return;
    // The current id is matched against the item data added in createEditor. An id that is not
    // found selects index 0, just as teamName shows the first choice.
    const int at = box->findData(index.data(Qt::EditRole).toInt());
    box->setCurrentIndex(at >= 0 ? at : 0);
}

void BX_UI_Dialog_ImportVideoTracker_TeamDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                                const QModelIndex &index) const
{
    // The stored value is the item's id, not its text. setData turns an unknown id into 0.
    if (auto *box = qobject_cast<QComboBox *>(editor))
        model->setData(index, box->currentData(), Qt::EditRole);
}
