#pragma once
// Puts a player into a team's squad or edits one squad entry. The card
// (name, height, weight, birth date, profile) belongs to the person and shows
// in every team; shirt number and positions belong to the squad entry.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QCompleter;
class BX_DB_EntitySpieler;

namespace Ui {
class BX_UI_Dialog_AddSpieler;
}

class BX_UI_Dialog_AddSpieler : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddSpieler(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddSpieler() override;

    void showDialog(BX_DB_Entity *team, BX_DB_Entity *teamSpieler, const QPoint &point);
    void updateLanguage();

    int chosenPlayerId() const { return chosenId; }

signals:
    // the entity is always the person, never the squad entry
    void spielerChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);
    void updateSpieler();

public slots:
    void on_updateButtons() override;
    void on_textEdited(const QString &text);
    void on_indexChanged();
    void on_pushButtonAddSpieler_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;
    void emitClosed() override;
    void emitRefresh() override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *teamSpieler);
    void initForms();
    void applyPositionTexts();
    void connectSignals();
    BX_DB_EntitySpieler *entryPerson() const;
    int positionNumber() const;
    void showCard(BX_DB_Entity *person);
    // edit mode: which rows of the form differ from the stored values
    bool markChanges();

    std::unique_ptr<Ui::BX_UI_Dialog_AddSpieler> ui;
    QCheckBox *positionBoxes[7] = {};
    QPointer<QCompleter> completer;
    int chosenId = 0;
};
