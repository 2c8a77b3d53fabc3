#pragma once
// Adds a team or changes which club, team class, league and season a team
// belongs to. Each of the four is picked from a list or typed: a typed name
// that no row has becomes a new row, a name equal but for case is the
// existing row. A combination that is a team already is refused.
//
// The form is built in code; it has no designer file.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <QPointer>
#include <functional>

class QComboBox;
class QCompleter;
class QGroupBox;
class QLabel;
class BX_DB_TableModelTeam;

class BX_UI_Dialog_AddTeam : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddTeam(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddTeam() override;

    // edit mode when a team is given; the other four then are not read
    void showDialog(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga, BX_DB_Entity *verein,
                    BX_DB_Entity *mannschaft, const QPoint &point);
    void updateLanguage();

    // the four fields in the order club, team class, league, season
    enum eField { eVerein = 0, eMannschaft = 1, eLiga = 2, eSaison = 3, eFieldCount = 4 };
    QComboBox *comboBox(int field) const { return combos[field]; }
    QLabel *label(int field) const { return labels[field]; }
    int fieldId(int field) const { return ids[field]; }

signals:
    void teamChanged(BX_DB_Entity *team, eSignalType type);

public slots:
    void on_updateButtons() override;
    void on_textEdited();
    void on_indexChanged();
    void on_pushButtonAddTeam_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;
    void emitClosed() override;

private:
    void setupUi();
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga, BX_DB_Entity *verein,
                       BX_DB_Entity *mannschaft);
    void initForms();
    void refill();
    void connectSignals();
    int fieldOf(QObject *box) const;
    // the team's stored row of the field (edit mode)
    BX_DB_Entity *storedRow(int field) const;
    // edit mode: the text differs from the stored name and is not blank
    bool fieldChanged(int field) const;
    // The four ids the fields stand for; a field of id 0 is found by its name
    // or created. A blank field in edit mode keeps the team's stored row.
    // False when a new name row could not be written.
    bool resolveFields(int resolved[eFieldCount], bool *created);
    // Resolves the fields, refuses an existing combination with the text and
    // runs the write, all in one transaction; the ids take the resolved
    // values when it succeeded.
    bool saveTeam(const QString &duplicateText,
                  const std::function<bool(BX_DB_TableModelTeam *, const int *)> &write, bool *created);

    QLabel *labelHeader = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *labels[eFieldCount] = {};
    QComboBox *combos[eFieldCount] = {};
    QPointer<QCompleter> completers[eFieldCount];
    QPushButton *pushButtonAddTeam = nullptr;
    QPushButton *pushButtonAccept = nullptr;
    QPushButton *pushButtonReject = nullptr;
    QPushButton *pushButtonQuit = nullptr;
    int ids[eFieldCount] = {0, 0, 0, 0};
};
