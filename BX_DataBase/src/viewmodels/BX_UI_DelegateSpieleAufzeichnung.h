#pragma once
// Paints one side's list of the live recording page (colours by player kind,
// live status pictures, the picture of the current attack's entry) and edits
// the person, shirt number and kind of a player.
#include "BX_Util_Types.h"

#include <QItemDelegate>
#include <QString>

class BX_DataBase;
class QComboBox;
class BX_DB_ViewModelSpieleAufzeichnung;

class BX_UI_DelegateSpieleAufzeichnung : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateSpieleAufzeichnung(BX_DataBase *dataBase, BX_DB_ViewModelSpieleAufzeichnung *viewModel,
                                     QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // draws the picture of a live status, a square as high as the cell
    void paintButtons(QPainter *painter, const eActionType &status, const QStyleOptionViewItem &option) const;
    // the resource path of a live status picture
    static QString statusPixmapPath(int status);
    // the rectangle of a status picture in a cell
    static QRect buttonRect(const QRect &cell);
    // the 38 by 28 rectangle of the entry picture, centred in the cell
    static QRect entryRect(const QRect &cell);
    // The person whose whole name the name editor holds (letter case aside):
    // his id; 0 for no text or the "<Spieler auswaehlen>" entry; -1 when the
    // text names no one.
    static int personNamed(const QComboBox *box);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelSpieleAufzeichnung *viewModel;
};
