#pragma once
// The button panel above a half's grid: one button per field status,
// attack result and defence action, and a reset button for the result and
// one for the defence. A click reports the action's value; the half editor
// applies it to the selected cells and hands the selection back, so that
// the panel enables what fits the selected rows and checks what all
// selected cells share.
#include "BX_Util_Types.h"

#include <QList>
#include <QModelIndex>
#include <QWidget>
#include <memory>

class QPushButton;
class BX_DataBase;
class BX_DB_SortTableModel;
class BX_DB_ViewModelSpieleHalbzeit;

namespace Ui {
class BX_UI_ViewWidget_SpielBodyHalbzeiten;
}

class BX_UI_ViewWidget_SpielBodyHalbzeiten : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyHalbzeiten(BX_DataBase *dataBase, int half, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyHalbzeiten() override;

    void actionClick(eActionType type);
    // checks the status button of the value, unchecks the other three
    void statusClicked(eActionType type);
    void enableButtons(bool enable);
    // player rows, the opponent's row, the scorer-number row, the assist-number row
    void enableButtons(bool players, bool opponent, bool scorerRow, bool assistRow);
    // enabling and check states for the selected cells (rows and columns as shown)
    void updateButtons(QList<QModelIndex> &cells);
    void updateButtonStyles();
    void updateStylesheets();
    void updateLanguage();
    void deactivatePointers();
    void reactivatePointers();

    // the 26 buttons with the value each emits, in the order of the form's table
    QList<QPair<QPushButton *, eActionType>> buttons() const;

signals:
    void actionClicked(eActionType type);

private slots:
    void on_pushButtonAktiv_clicked();
    void on_pushButtonPassiv_clicked();
    void on_pushButtonAngriff_clicked();
    void on_pushButtonAbwehr_clicked();
    void on_pushButtonClear_clicked();
    void on_pushButtonTor_clicked();
    void on_pushButtonI_clicked();
    void on_pushButton7m_clicked();
    void on_pushButton7mI_clicked();
    void on_pushButtonAssist_clicked();
    void on_pushButtonAP_clicked();
    void on_pushButtonAF_clicked();
    void on_pushButtonTO_clicked();
    void on_pushButtonTS_clicked();
    void on_pushButtonTD_clicked();
    void on_pushButtonTP_clicked();
    void on_pushButtonTK_clicked();
    void on_pushButtonBlock_clicked();
    void on_pushButtonBall_clicked();
    void on_pushButtonWurf_clicked();
    void on_pushButtonZuordnung_clicked();
    void on_pushButtonZweikampf1_clicked();
    void on_pushButtonZweikampf2_clicked();
    void on_pushButtonKreis1_clicked();
    void on_pushButtonKreis2_clicked();
    void on_pushButtonClearAbwehr_clicked();

private:
    // the buttons' text size at the games view's zoom step
    int textPx() const;
    void initButtons();
    void fetchModels();
    QList<QPushButton *> statusButtons() const;
    QList<QPair<QPushButton *, eActionType>> resultButtons() const;
    QList<QPair<QPushButton *, eActionType>> defenceButtons() const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyHalbzeiten> ui;
    int half = 0;
    BX_DataBase *dataBase = nullptr;
    BX_DB_ViewModelSpieleHalbzeit *viewModel = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
};
