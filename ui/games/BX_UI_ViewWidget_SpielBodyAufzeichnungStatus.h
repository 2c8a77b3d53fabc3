#pragma once
// The popup in which the coach sets a player's on-court state while a game
// is recorded: attack and defence, attack only, defence only or the bench.
// The state lives in the game player's row until the game copies it into
// the attacks recorded from then on; the popup saves nothing itself.
#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAufzeichnungStatus;
}
class BX_DataBase;
class BX_DB_EntitySpielSpieler;

class BX_UI_ViewWidget_SpielBodyAufzeichnungStatus : public QDialog
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAufzeichnungStatus(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAufzeichnungStatus() override;

    void initButtons();
    void showDialog(BX_DB_EntitySpielSpieler *player, const QPoint &globalPos);
    void updateButtonStyles();
    void updateStylesheets();
    void updateButtons();
    void updateLanguage();

    BX_DB_EntitySpielSpieler *player() const { return spielSpieler; }

public slots:
    void on_toolButtonAktiv_clicked();
    void on_toolButtonAngriff_clicked();
    void on_toolButtonAbwehr_clicked();
    void on_toolButtonPassiv_clicked();

private:
    void choose(int status);
    int fontPx(double share) const;

    QPointer<BX_DataBase> dataBase;
    BX_DB_EntitySpielSpieler *spielSpieler = nullptr;
    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungStatus> ui;
};
