#pragma once
// The editor of one whole name table (clubs, team classes, leagues, seasons,
// players, situations, collections): entries are added by name, edited in
// place, removed after a check of every table that refers to them, and, for
// situations, merged. Edits of the table itself stay pending in its table
// model until Übernehmen; references that a removal or a merge changes in
// other tables are written at once.
#include <QDialog>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>

#include "BX_Util_Types.h"

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_ModelEntity;
class BX_DB_SortTableModel;
class BX_DB_TableModel;
class BX_DB_ViewModel_Header;
class BX_UI_ViewWidget_TableView;
class QCloseEvent;
class QKeyEvent;

namespace Ui {
class BX_UI_Dialog_AddEntity;
}

class BX_UI_Dialog_AddEntity : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddEntity(BX_DataBase *dataBase, QString title, BX_DB_TableModel *tableModel, QString tableName,
                           QList<QString> referencingTables, QWidget *parent);
    ~BX_UI_Dialog_AddEntity() override;

    // the situations whose name the last accept of the situation table changed
    QList<BX_DB_Entity *> getEntitiesChanged() const { return entitiesChanged; }
    // whether anything was written to the file while the editor ran (rows of
    // this table, references in others): the opener refreshes what shows them
    bool hasStoredChanges() const { return storedChanges; }

    Ui::BX_UI_Dialog_AddEntity *form() const { return ui.get(); }
    BX_UI_ViewWidget_TableView *tableView() const { return pTableView; }
    BX_DB_SortTableModel *proxy() const { return pSortModel; }

    // the id of the entry added last, copied by every successful accept
    int newEntityId = 0;

public slots:
    void on_update();
    void on_initTableView();
    void on_lineEditName_textChanged(QString text);
    void on_pushButtonAdd_clicked();
    void on_pushButtonRemove_clicked();
    void on_pushButtonMerge_clicked();
    void on_pushButtonAccept_clicked();
    void on_pushButtonReject_clicked();
    void on_pushButtonQuit_clicked();
    void on_mousePressed(QPointF pos);
    void on_mouseMoved(QPointF pos);
    void on_mouseReleased(QPointF pos);
    // a double tap opens the tapped cell's editor
    void on_mouseDoubleClicked(QPointF pos);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void initTableModel();
    // the cell (of the sorted rows) at the table's viewport point
    QModelIndex cellAt(QPointF pos) const;
    // the cell at the viewport point becomes the table's current one
    void makeCurrent(QPointF pos);
    void readSettings();
    void writeSettings();
    // the distinct source rows of the selection, ascending
    QList<int> selectedSourceRows() const;
    // the kinds of the referencing tables that hold rows referring to the entry
    QList<eEntityType> referencingKinds(BX_DB_Entity *entry) const;
    // the accept step; false when the submit failed
    bool acceptChanges();
    // the situations whose pending edit changes their name
    QList<BX_DB_Entity *> renamedSituations() const;
    void resetChanges();
    int fontPx() const;

    std::unique_ptr<Ui::BX_UI_Dialog_AddEntity> ui;
    BX_DataBase *dataBase = nullptr;
    BX_DB_TableModel *tableModel = nullptr;
    QString tableName;
    QList<QString> referencingTables;
    BX_DB_ModelEntity *pModelEntity = nullptr;
    BX_DB_SortTableModel *pSortModel = nullptr;
    BX_DB_ViewModel_Header *pHeader = nullptr;
    BX_UI_ViewWidget_TableView *pTableView = nullptr;
    QList<BX_DB_Entity *> entitiesChanged;
    int pressRow = -1;
    int pendingNewId = 0;
    bool storedChanges = false;
    // the table model's filter before the editor showed the whole table
    QString liftedFilter;
};
