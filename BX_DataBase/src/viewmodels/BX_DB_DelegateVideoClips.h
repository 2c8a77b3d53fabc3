#pragma once
// Paints the cells of the clip list: selection and hover backgrounds; long
// remarks are flattened to one line and cut with an ellipsis after about
// two lines of the cell's width.
#include <QItemDelegate>

class QFontMetrics;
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
    // flattened and, when wider than the cell, cut to about two lines
    static QString cellText(const QFontMetrics &metrics, const QString &text, int cellWidth);

private:
    BX_DataBase *dataBase;
    BX_DB_ViewModelVideoClips *viewModel;
};
