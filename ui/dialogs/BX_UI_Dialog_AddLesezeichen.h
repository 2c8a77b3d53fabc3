#pragma once
// Adds a web bookmark to a team, or changes a bookmark's name and address.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <memory>

namespace Ui {
class BX_UI_Dialog_AddLesezeichen;
}

class BX_UI_Dialog_AddLesezeichen : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddLesezeichen(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddLesezeichen() override;

    // edit mode with a bookmark; in add mode the address line shows `url`
    void showDialog(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url, const QPoint &point);
    void updateLanguage();

signals:
    void lesezeichenChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_updateButtons() override;
    void on_pushButtonAddURL_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;
    QString acceptedText() const override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url);
    void initForms();
    void connectSignals();

    std::unique_ptr<Ui::BX_UI_Dialog_AddLesezeichen> ui;
    // the address the form shows: the bookmark's in edit mode, the given one in add mode
    QString urlText;
};
