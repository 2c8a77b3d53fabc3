#pragma once
// Asks for the name under which several entries of a name table are merged.
// It lists the entries' names, proposes the first one and returns the text
// the user confirms in newName; it changes no data (the name-list editor
// merges).
#include <QDialog>
#include <QList>
#include <QString>
#include <memory>

class BX_DB_Entity;

namespace Ui {
class BX_UI_Dialog_MergeEntity;
}

class BX_UI_Dialog_MergeEntity : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_MergeEntity(QList<BX_DB_Entity *> const &entities, int const &fontSize, QWidget *parent);
    ~BX_UI_Dialog_MergeEntity() override;

    Ui::BX_UI_Dialog_MergeEntity *form() const { return ui.get(); }

    // the confirmed name, exactly as typed; empty until the merge button
    QString newName;

public slots:
    void on_updateButtons();

private slots:
    void on_pushButtonMerge_clicked();
    void on_pushButtonCancel_clicked();

private:
    std::unique_ptr<Ui::BX_UI_Dialog_MergeEntity> ui;
    QList<BX_DB_Entity *> entities;
};
