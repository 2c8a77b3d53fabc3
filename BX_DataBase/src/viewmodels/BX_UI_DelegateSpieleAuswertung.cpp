/*
 * Colours and draws each cell of the evaluation table. cellColours picks a fill and a text colour
 * from the selection state, the row class the view model gives for the cell's source row, and the
 * class of its column. paint applies those colours and draws the display text in bold,
 * left-aligned and two pixels in. Nothing is drawn without a painter, a view model or a selected
 * game.
 */
#include "BX_UI_DelegateSpieleAuswertung.h"

#include "BX_DB_ViewModelSpieleAuswertung.h"

#include <QPainter>

using Eval = BX_DB_ViewModelSpieleAuswertung;

BX_UI_DelegateSpieleAuswertung::BX_UI_DelegateSpieleAuswertung(BX_DataBase *dataBase,
                                                               BX_DB_ViewModelSpieleAuswertung *viewModel,
                                                               QObject *parent)
    : QItemDelegate(parent), dataBase(dataBase), viewModel(viewModel)
{
}

void BX_UI_DelegateSpieleAuswertung::cellColours(int row, int column, bool selected, QColor *fill,
                                                 QColor *text) const
{
    const QColor grey(106, 103, 102);
    const QColor blue(53, 168, 224);
    const QColor good(QStringLiteral("#00b366"));
    const QColor bad(QStringLiteral("#ff6239"));
    *text = Qt::white;
    *fill = QColor();
    // Selection wins over every class: a selected cell is blue with white text, whatever its row
    // or column.
    if (selected) {
        *fill = blue;
        return;
    }
    // the row classes come from the same own side as the rows themselves
    const Eval::eRowClass rowClass = viewModel ? viewModel->rowClass(row) : Eval::eRowNone;
    const Eval::eColumnClass columnClass = Eval::columnClass(column);
    // Neutral columns, team rows and rows without a class get a grey fill and white text; with no
    // view model every row counts as having no class.
    if (columnClass == Eval::eNeutral || rowClass == Eval::eRowTeam || rowClass == Eval::eRowNone) {
        *fill = grey;
        return;
    }
    const bool goodForUs = columnClass == Eval::eGoodForUs;
    // Only the text colour is set here, and the fill stays invalid. Example: in a good-for-us
    // column an own player's count is green, while in any other player row it is red.
    if (rowClass == Eval::eRowOwnPlayer)
        *text = goodForUs ? good : bad;
    else
        *text = goodForUs ? bad : good;
}

void BX_UI_DelegateSpieleAuswertung::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                           const QModelIndex &index) const
{
    if (!viewModel || !painter || !viewModel->spiel())
        return;
    QColor fill;
    QColor text;
    // The row class is looked up by the source row from the view model, not by the view row of the
    // index.
    cellColours(viewModel->sourceRow(index), index.column(), option.state & QStyle::State_Selected, &fill, &text);
    // Saving here and restoring at the end keeps the bold font and the pen colour from reaching
    // the next cell painted.
    painter->save();
    QFont font = painter->font();
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    // Player rows in good or bad columns keep an invalid fill, so their background is left
    // unpainted here.
    if (fill.isValid())
        painter->fillRect(option.rect, fill);
    QPen pen = painter->pen();
    pen.setColor(text);
    painter->setPen(pen);
    painter->drawText(option.rect.translated(2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
