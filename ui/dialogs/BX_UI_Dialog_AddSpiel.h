#pragma once
// Adds or edits a game of a season between two of its teams. A missing
// opponent is created through the team dialog without leaving this one.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <memory>

class QComboBox;

namespace Ui {
class BX_UI_Dialog_AddSpiel;
}

class BX_UI_Dialog_AddSpiel : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddSpiel(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddSpiel() override;

    // team or season must be given; edit mode with a team and a game
    void showDialog(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison, const QPoint &point);
    void updateLanguage();

    BX_DB_Entity *season() const { return pSaison; }
    // the team under which the explorer shows the game: the dialog's team
    // when it plays in the game, else the game's home team
    BX_DB_Entity *explorerParent(BX_DB_Entity *spiel) const;

signals:
    void teamChanged(BX_DB_Entity *team, eSignalType type);
    void spielChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_updateButtons() override;
    void on_addDialogFinished();
    void on_pushButtonAddTeam_clicked();
    void on_pushButtonAddSpiel_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison);
    void initForms();
    void connectSignals();
    bool markChanges();

    std::unique_ptr<Ui::BX_UI_Dialog_AddSpiel> ui;
    BX_DB_Entity *pSaison = nullptr;
};
