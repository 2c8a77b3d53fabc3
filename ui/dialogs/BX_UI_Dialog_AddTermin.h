#pragma once
// Adds one appointment or a weekly series of a team (all of a click in one
// transaction), or edits the kind, place and summary of one appointment.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <memory>

class QCompleter;

namespace Ui {
class BX_UI_Dialog_AddTermin;
}

class BX_UI_Dialog_AddTermin : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddTermin(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddTermin() override;

    void showDialog(BX_DB_Entity *team, BX_DB_Entity *termin, const QPoint &point);
    void updateLanguage();

    // The days of a weekly series: from the first day on or after `first`
    // that falls on `weekday` (1 Monday .. 7 Sunday) every seven days up to
    // and including `last`. Empty for a weekday outside 1..7 or a range
    // without that day.
    static QList<QDate> seriesDates(const QDate &first, int weekday, const QDate &last);

signals:
    void terminChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);
    void updateTermin();

public slots:
    void on_updateButtons() override;
    void on_pushButtonEinzeltermin_clicked();
    void on_pushButtonWoechentlich_clicked();
    void on_pushButtonAddTermin_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;
    void emitRefresh() override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *termin);
    void initForms();
    void applyModeTexts();
    void connectSignals();
    int kindId() const;
    int storedKindId() const;
    // edit mode: marks the labels of the fields that differ; true when any does
    bool markChanges();

    std::unique_ptr<Ui::BX_UI_Dialog_AddTermin> ui;
    QPointer<QCompleter> completer;
};
