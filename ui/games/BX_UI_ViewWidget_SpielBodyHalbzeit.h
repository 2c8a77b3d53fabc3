#pragma once
// One half of the shown game as a grid to correct after the fact: a row per
// player of the coach's side and three for the opponent, a column per
// attack plus a spare one. Cells are selected by click, rubber band or Ctrl,
// the action panel above assigns an action to them, the spin box sets the
// number of attacks, and the floating court shows the selected attack's
// positions. Everything is written into the game entity; saving is the
// games view's business, told through updateButtons.
#include "BX_Util_Types.h"

#include <QList>
#include <QModelIndex>
#include <QPointF>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;
class BX_DataBase;
class BX_DB_EntitySpiel;
class BX_DB_FreezeTableView;
class BX_DB_SortTableModel;
class BX_DB_ViewModelSpieleHalbzeit;
class BX_UI_DelegateSpieleHalbzeit;
class BX_UI_ViewWidget_ScrollArea;
class BX_UI_ViewWidget_SpielBodyHalbzeiten;

class BX_UI_ViewWidget_SpielBodyHalbzeit : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyHalbzeit(BX_DataBase *dataBase, int half, QWidget *parent);

    void initWidget();
    void deactivatePointers();
    void reactivatePointers();
    void updateLanguage();
    void updateButtonStyles();
    void updateStylesheets();

    BX_DB_FreezeTableView *tableView() const { return table; }
    BX_UI_ViewWidget_SpielBodyHalbzeiten *panel() const { return actionPanel; }
    QSpinBox *spinBox() const { return spinBoxAngriffe; }
    QWidget *court() const { return courtWidget; }
    // the selected cells as the table shows them
    QList<QModelIndex> selectedCells() const;

signals:
    void updateButtons();

public slots:
    void on_actionClicked(eActionType type);
    void on_pushButtonAbwehrAnzeigen_clicked();
    void on_pushButtonSpielfeldAnzeigen_clicked();
    void on_updateTableView();
    void on_spinBoxAngriffe_editingFinished();
    void on_mousePressed(QPointF pos);
    void on_mouseMoved(QPointF pos);
    void on_mouseReleased(QPointF pos);
    void on_scrollToIndex(QModelIndex index);
    void on_activeActionChanged();

private:
    void fetchModels();
    void initTableView(QList<QModelIndex> cells);
    void activteSpielfeld(QList<QModelIndex> &cells);
    void connectSignals();
    void disconnectSignals();
    void resetCourt();
    void setSpinBoxCount(int count);
    // the shown game, null when the games view shows no game
    BX_DB_EntitySpiel *spiel() const;
    // the view-model cell of a table cell
    QModelIndex toSource(const QModelIndex &cell) const;
    void repaintTable();

    int half = 0;
    int pressRow = -1;
    int pressColumn = -1;
    int hoverRow = -1;
    int hoverColumn = -1;
    BX_DataBase *dataBase = nullptr;
    BX_DB_ViewModelSpieleHalbzeit *viewModel = nullptr;
    BX_DB_FreezeTableView *table = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
    QLabel *labelAngriffe = nullptr;
    QSpinBox *spinBoxAngriffe = nullptr;
    QPushButton *pushButtonAbwehrAnzeigen = nullptr;
    QPushButton *pushButtonSpielfeldAnzeigen = nullptr;
    QWidget *container = nullptr;
    BX_UI_ViewWidget_ScrollArea *scrollArea = nullptr;
    BX_UI_ViewWidget_SpielBodyHalbzeiten *actionPanel = nullptr;
    QWidget *courtWidget = nullptr;
    BX_UI_DelegateSpieleHalbzeit *delegate = nullptr;
    QList<QMetaObject::Connection> connections;
};
