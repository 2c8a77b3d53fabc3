#pragma once
// The rows of the video-tracker import as a model over the reader's videos,
// so five thousand videos cost the view no more widgets than five: a check
// mark, the home and the guest team (a box a click opens), the description
// (edited in place) and the file name. Every choice is written into the
// video it belongs to, so it follows the video when rows above it go.
#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStyledItemDelegate>

class BX_DB_XMLElement;
class BX_DB_XMLReader;

class BX_UI_Dialog_ImportVideoTracker_Model : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum eColumn { eColumnCheck, eColumnHome, eColumnGuest, eColumnDescription, eColumnFile, eColumnCount };
    // the choices of a team box: its text and the team id (0: none)
    using Choices = QList<QPair<QString, int>>;

    explicit BX_UI_Dialog_ImportVideoTracker_Model(BX_DB_XMLReader *reader, QObject *parent = nullptr);

    // the reader's list changed (read or imported): every row anew
    void refresh();
    // the teams on offer; a video's team that is no longer offered becomes none
    void setChoices(const Choices &teams);
    const Choices &choices() const { return teamChoices; }

    BX_DB_XMLElement *element(int row) const;
    bool isChecked(const BX_DB_XMLElement *element) const { return checked.value(element, false); }
    void setChecked(const BX_DB_XMLElement *element, bool on) { checked[element] = on; }
    void forget(const BX_DB_XMLElement *element) { checked.remove(element); }
    void checkAll(bool on);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QString teamName(int id) const;

    BX_DB_XMLReader *reader;
    Choices teamChoices;
    QHash<int, int> choiceOfTeam; // team id -> index into the choices
    QHash<const BX_DB_XMLElement *, bool> checked;
};

// A team cell: painted as a combo box showing the chosen team, edited with a
// real one listing every team.
class BX_UI_Dialog_ImportVideoTracker_TeamDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
