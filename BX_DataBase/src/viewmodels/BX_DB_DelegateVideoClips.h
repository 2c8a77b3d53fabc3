#pragma once
// Paints the cells of the clip list: selection and hover backgrounds; long
// remarks are flattened, broken into two lines at spaces and cut with an
// ellipsis, their whole text shown as the cell's tooltip.
#include <QItemDelegate>

class QFont;
class BX_DataBase;
class BX_DB_ViewModelVideoClips;

class BX_DB_DelegateVideoClips : public QItemDelegate
{
    Q_OBJECT
public:
    BX_DB_DelegateVideoClips(BX_DataBase *dataBase, BX_DB_ViewModelVideoClips *viewModel, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // --- the painting both clip tables share ---
    static void paintClipCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);
    // every "\n", then every "<br>", replaced by two blanks
    static QString flattenedText(const QString &text);
    // the text of a column past the first as painted into a cell of the width:
    // flattened and, when wider than the cell, broken at spaces into two
    // lines, the second ending in an ellipsis when the text is longer still
    static QString cellText(const QFont &font, const QString &text, int cellWidth);
    // the whole text of a cell whose painted text is cut, as its tooltip
    static bool clipHelpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                              const QModelIndex &index);
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelVideoClips *viewModel;
};
