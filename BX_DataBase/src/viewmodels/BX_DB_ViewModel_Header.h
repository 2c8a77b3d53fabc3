#pragma once
// The clickable horizontal header of the body tables. A left or right press
// reports the section under the pointer (-1 right of the last one); with the
// mark flag set, the titles of the columns that hold a selected cell of the
// owning table are drawn bold.
#include <QHeaderView>

class BX_DataBase;

class BX_DB_ViewModel_Header : public QHeaderView
{
    Q_OBJECT
public:
    BX_DB_ViewModel_Header(BX_DataBase *dataBase, bool markSelectedColumn, QWidget *parent = nullptr);

    bool isMarkingSelectedColumn() const { return markSelectedColumn; }
    // true when the mark flag is set and the owning table has a selected
    // index in that column (the rule paintSection draws with)
    bool isSectionMarked(int logicalIndex) const;

signals:
    void indexClicked(int logicalIndex);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    // A title wider than its section ends in "…" (the header's elide mode):
    // under a style sheet that styles the sections Qt draws it whole and the
    // section's edge cuts it mid-word.
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;

private:
    bool markSelectedColumn;
    BX_DataBase *dataBase;
};
