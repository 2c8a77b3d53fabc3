#pragma once
// Paints the evaluation table: neutral columns and team rows on grey,
// counts that are good for the coach's team in green and bad ones in red
// (seen from the opponent's rows the other way round), selected cells blue.
#include <QColor>
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ViewModelSpieleAuswertung;

class BX_UI_DelegateSpieleAuswertung : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateSpieleAuswertung(BX_DataBase *dataBase, BX_DB_ViewModelSpieleAuswertung *viewModel,
                                   QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // the fill of a cell (invalid: no fill) and its text colour
    void cellColours(int row, int column, bool selected, QColor *fill, QColor *text) const;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelSpieleAuswertung *viewModel;
};
