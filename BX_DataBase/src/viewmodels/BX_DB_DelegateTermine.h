#pragma once
// Paints and edits the cells of the appointments table. In the attendance
// list the status cell shows the six states as buttons, the active one in
// the state's colour, and the player's name takes the colour of the state;
// in the appointment list column 0 shows a magnifier that opens the
// appointment.
#include <QItemDelegate>
#include <QStringList>

class BX_DataBase;
class BX_DB_ViewModelTermine;

class BX_DB_DelegateTermine : public QItemDelegate
{
    Q_OBJECT
public:
    BX_DB_DelegateTermine(BX_DataBase *dataBase, BX_DB_ViewModelTermine *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // the magnifier column holds its icon whole
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // the six state buttons in the option's rectangle, the one named by
    // currentStatus (none: the first) active
    void paintButtons(QPainter *painter, const QString &currentStatus, const QStyleOptionViewItem &option) const;
    // the hit area of button i of count in the cell
    QRect optionRect(const int &i, const int &count, const QStyleOptionViewItem &option) const;

    // the state texts, index = state id, translated when the delegate was built
    QStringList statusTexts() const { return statusNames; }
    int buttonCount() const { return nButtons; }

private:
    void paintText(QPainter *painter, const QRect &cell, const QString &text) const;
    bool isAddRow(const QModelIndex &index) const;

    BX_DataBase *dataBase;
    BX_DB_ViewModelTermine *viewModel;
    int nButtons = 6;
    QStringList statusNames;
};
