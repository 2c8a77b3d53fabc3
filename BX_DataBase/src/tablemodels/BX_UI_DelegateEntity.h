#pragma once
// Paints and edits the cells of the name-list editor (BX_DB_ModelEntity):
// names and remarks in a line edit, a player's height and weight in a spin
// box from 0 (not known) to 250, the birth date in a date edit.
#include <QItemDelegate>

class BX_DataBase;
class BX_DB_ModelEntity;

class BX_UI_DelegateEntity : public QItemDelegate
{
    Q_OBJECT
public:
    BX_UI_DelegateEntity(BX_DataBase *dataBase, BX_DB_ModelEntity *model, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The background of a selected or hovered list cell in the program's
    // selection and hover colours; false (nothing painted) for other cells.
    // The list delegates and the team view's tables share it.
    static bool fillSelectionBackground(QPainter *painter, const QStyleOptionViewItem &option);

    static int measureMinimum() { return 0; }
    static int measureMaximum() { return 250; }

private:
    enum eEditorKind { eEditorNone, eEditorLine, eEditorSpin, eEditorDate };
    eEditorKind editorKind(const QModelIndex &index) const;

    BX_DataBase *dataBase = nullptr;
    BX_DB_ModelEntity *model = nullptr;
};
