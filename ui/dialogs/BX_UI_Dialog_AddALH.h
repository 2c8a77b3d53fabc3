#pragma once
// Puts a set play into a team's playbook, finding or creating the set play
// by its name within a situation and the situation by its name; or edits the
// name and the situation of the set play behind one playbook entry.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <memory>

namespace Ui {
class BX_UI_Dialog_AddALH;
}

class BX_UI_Dialog_AddALH : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddALH(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddALH() override;

    // edit mode with a playbook entry; add mode preselects the set play and
    // the situation when given
    void showDialog(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation, BX_DB_Entity *playbook,
                    const QPoint &point);
    void updateLanguage();

    int chosenALHId() const { return alhId; }
    int chosenSituationId() const { return situationId; }

signals:
    void playbookChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);
    void updateALH();

public slots:
    void on_updateButtons() override;
    void on_textEdited();
    void on_indexChanged();
    void on_pushButtonAddALH_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;
    void emitClosed() override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation, BX_DB_Entity *playbook);
    void initForms();
    void connectSignals();
    // edit mode: the name and the situation text differ from the stored ones
    // and are not blank
    bool nameChanged() const;
    bool situationChanged() const;
    QString storedSituationName() const;
    // the add's steps inside its transaction; false ends the add
    bool findOrCreateSituation(int *id);
    bool findOrCreateALH(int situation, BX_DB_Entity **alh);

    std::unique_ptr<Ui::BX_UI_Dialog_AddALH> ui;
    BX_DB_Entity *pALH = nullptr;
    int alhId = 0;
    int situationId = 0;
};
