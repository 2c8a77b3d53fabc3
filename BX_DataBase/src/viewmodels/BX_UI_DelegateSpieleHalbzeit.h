#pragma once
// Paints the half-time grid (state-dependent colours, the action pictures of
// each cell, the rubber-band range as under the mouse) and edits the two
// number rows of the opponent with a spin box. Its action picture table is
// shared with the recording lists.
#include "BX_Util_Types.h"

#include <QColor>
#include <QItemDelegate>
#include <QPixmap>
#include <QString>

class BX_DataBase;
class BX_DB_ViewModelSpieleHalbzeit;

// the resource path of the picture of an action value, empty for values
// outside 0..25
QString actionPixmapPath(int action);
// the picture of an action value; a null picture for values outside 0..25
QPixmap actionPixmap(eActionType action);
// draws the picture scaled into the rectangle; nothing for a null picture
void drawActionPixmap(QPainter *painter, const QRect &target, int action);

class BX_UI_DelegateSpieleHalbzeit : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateSpieleHalbzeit(BX_DataBase *dataBase, BX_DB_ViewModelSpieleHalbzeit *viewModel,
                                 QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // the fill colour of a cell part; the third flag is not used
    QColor backgroundColor(const QStyleOptionViewItem &option, const bool &active, const bool &goalkeeper,
                           const bool &unused, const int &row, const int &column) const;
    bool isInMouseOverRange(const int &row, const int &column) const;

    void backgroundHeightSplit(QPainter *painter, const QStyleOptionViewItem &option, const QColor &color1,
                               const QColor &color2) const;
    void backgroundGradient(QPainter *painter, const QStyleOptionViewItem &option, const QColor &color1,
                            const QColor &color2) const;
    void backgroundGradient(QPainter *painter, const QStyleOptionViewItem &option, const QColor &color1,
                            const QColor &color2, const QColor &color3, const QColor &color4, int mode) const;

private:
    // an attack column of the opponent's number rows while a game is selected
    bool isNumberCell(const QModelIndex &index) const;

    BX_DataBase *dataBase;
    BX_DB_ViewModelSpieleHalbzeit *viewModel;
};
