/*
 * Serves one import preview listing as a flat table model in one of three shapes, chosen by which
 * constructor is used. The names and teams shapes take the reader's five record maps and list each
 * record of the first map as a row; the teams shape looks up the other four maps by id to spell
 * out each team. The refused shape lists the reader's refused entries. The link delegate draws and
 * opens an empty combo box in the teams' link column.
 */
#include "BX_UI_WizardPage_ImportDataBase_Model.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

BX_UI_WizardPage_ImportDataBase_Model::BX_UI_WizardPage_ImportDataBase_Model(
    eShape shape, const BX_DB_XMLStreamReader::Records *groupMaps, QObject *parent)
    : QAbstractTableModel(parent)
    , kind(shape)
{
    // groupMaps must point at five maps; the names shape uses only the first, but all five are
    // read.
    for (int i = 0; i < 5; ++i)
        maps[i] = groupMaps[i];
    // ascending ids, as the map keeps them
    rows.reserve(maps[0].size());
    for (const BX_DB_XMLStreamReader_Element *record : std::as_const(maps[0]))
        rows << record;
}

BX_UI_WizardPage_ImportDataBase_Model::BX_UI_WizardPage_ImportDataBase_Model(
    const BX_DB_XMLStreamReader::Refused &refused, QObject *parent)
    : QAbstractTableModel(parent)
    , kind(eShapeRefused)
    , refusedRows(refused)
{
}

int BX_UI_WizardPage_ImportDataBase_Model::rowCount(const QModelIndex &parent) const
{
    // A table has no children: any valid parent has no rows and no columns.
    if (parent.isValid())
        return 0;
    return int(kind == eShapeRefused ? refusedRows.size() : rows.size());
}

int BX_UI_WizardPage_ImportDataBase_Model::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Names: the name. Teams: the team text and the link box. Refused: element, id, line, reason.
    switch (kind) {
    case eShapeNames:
        return 1;
    case eShapeTeams:
        return 2;
    case eShapeRefused:
        return 4;
    }
    return 0;
}

// maps 1 to 4 hold the clubs, team classes, leagues and seasons the teams refer to by id.
QString BX_UI_WizardPage_ImportDataBase_Model::nameIn(int map, int id) const
{
    // the export writes every row a team refers to; a file from elsewhere may lack one
    const BX_DB_XMLStreamReader_Element *record = maps[map].value(id, nullptr);
    return record ? record->Name : QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "(fehlt)");
}

QVariant BX_UI_WizardPage_ImportDataBase_Model::data(const QModelIndex &index, int role) const
{
    // Any cell outside the shape's rows or columns yields an empty value.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    // Display and tooltip share the text, so a cell cut short with "..." shows its whole text as a
    // tooltip.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return QVariant();
    if (kind == eShapeRefused) {
        const BX_DB_XMLStreamReader_Refused &r = refusedRows.at(index.row());
        switch (index.column()) {
        case 0:
            return r.element;
        case 1:
            return r.id;
        case 2:
            return QString::number(r.line);
        default:
            // Column 3, and any later one, shows the reason.
            return r.reason;
        }
    }
    const BX_DB_XMLStreamReader_Element *record = rows.at(index.row());
    if (kind == eShapeNames)
        return record->Name;
    // The link cell has no text; the delegate paints its box.
    if (index.column() == linkColumn)
        return QVariant();
    // Team with club 3, team class 7, league 2 and season 5 reads "clubname - classname -
    // leaguename - seasonname"; a missing id shows "(fehlt)" in its place.
    return QStringList{nameIn(1, record->Verein), nameIn(2, record->Mannschaft), nameIn(3, record->Liga),
                       nameIn(4, record->Saison)}
        .join(QStringLiteral(" - "));
}

QVariant BX_UI_WizardPage_ImportDataBase_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display are left to the base.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (kind) {
    case eShapeNames:
        return QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Vorhandene Eintraege");
    case eShapeTeams:
        return section == 0 ? QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Neue Eintraege") : QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Verknuepfung");
    case eShapeRefused: {
        const QStringList titles{QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Eintrag"), QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Id"), QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Zeile"), QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Grund")};
        // value() gives an empty string for a section past the four titles.
        return titles.value(section);
    }
    }
    return QVariant();
}

Qt::ItemFlags BX_UI_WizardPage_ImportDataBase_Model::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Only the teams' link cell is editable, so an edit trigger opens the delegate's box there and
    // nowhere else; no cell is selectable.
    if (kind == eShapeTeams && index.column() == linkColumn)
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

// --- the link boxes ------------------------------------------------------------------

void BX_UI_WizardPage_ImportDataBase_LinkDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                                          const QModelIndex &) const
{
    QStyleOptionComboBox box;
    // Inset by one pixel so the boxes of rows above and below don't touch.
    box.rect = option.rect.adjusted(1, 1, -1, -1);
    // Always drawn enabled, even though the model's flags carry no state.
    box.state = option.state | QStyle::State_Enabled;
    box.palette = option.palette;
    box.fontMetrics = option.fontMetrics;
    box.direction = option.direction;
    box.frame = true;
    QStyle *style = option.widget ? option.widget->style() : QApplication::style();
    // Frame and arrow first, then the label, which stays empty because no text is set on the
    // option.
    style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, option.widget);
    style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, option.widget);
}

QSize BX_UI_WizardPage_ImportDataBase_LinkDelegate::sizeHint(const QStyleOptionViewItem &option,
                                                             const QModelIndex &) const
{
    // A throwaway box with the cell's font gives the style's own size for it.
    QComboBox probe;
    probe.setFont(option.font);
    return probe.sizeHint();
}

QWidget *BX_UI_WizardPage_ImportDataBase_LinkDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                                     const QModelIndex &) const
{
    // An empty box: setEditorData and setModelData do nothing, so a choice is never written to the
    // model.
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("linkBox"));
    return box;
}
