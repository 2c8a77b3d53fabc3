#pragma once
// The listing of one import preview page as a model, so a file of a million
// records costs no more widgets than one of ten: the view asks only for the
// rows it shows. Three shapes: the names of a group ("Vorhandene Eintraege"),
// the teams with the four rows they name and an (as yet empty) link box
// ("Neue Eintraege", "Verknuepfung"), and the records the reader left out
// with the reason.
//
// The records belong to the reader, which outlives the wizard; the model
// only points at them.
#include "BX_DB_XMLStreamReader.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStyledItemDelegate>

class BX_UI_WizardPage_ImportDataBase_Model : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum eShape { eShapeNames, eShapeTeams, eShapeRefused };
    // the column of a team's link box
    static constexpr int linkColumn = 1;

    // maps as handed out by the reader: the group's own records first, then
    // for teams the clubs, team classes, leagues and seasons
    BX_UI_WizardPage_ImportDataBase_Model(eShape shape, const BX_DB_XMLStreamReader::Records *maps,
                                          QObject *parent = nullptr);
    BX_UI_WizardPage_ImportDataBase_Model(const BX_DB_XMLStreamReader::Refused &refused, QObject *parent = nullptr);

    eShape shape() const { return kind; }
    const BX_DB_XMLStreamReader_Element *record(int row) const { return rows.value(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // the name of the record under id in one of the related maps
    QString nameIn(int map, int id) const;

    eShape kind;
    BX_DB_XMLStreamReader::Records maps[5];
    QList<const BX_DB_XMLStreamReader_Element *> rows;
    BX_DB_XMLStreamReader::Refused refusedRows;
};

// Paints each link cell as the combo box it is and opens a real one on a
// click; there is nothing to link to yet, so it offers no entry.
class BX_UI_WizardPage_ImportDataBase_LinkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *, const QModelIndex &) const override {}
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
};
