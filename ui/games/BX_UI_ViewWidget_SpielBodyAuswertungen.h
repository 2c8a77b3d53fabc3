#pragma once
// The statistics panel of a game's evaluation: the rates of every player of
// the coach's side, the totals of both teams (each over the game with the
// two halves in brackets) and the buttons that switch each attack kind in
// or out of every evaluation. All figures are texts the game's rows deliver
// after the game was recomputed with the attack-kind filter; the filter
// itself lives in BX_DB_Current and is shared with the team statistics.
#include "BX_Util_Types.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <memory>

class QLabel;
class QVBoxLayout;
class BX_DataBase;
class BX_DB_EntitySpiel;
class BX_DB_SortTableModel;

namespace Ui {
class BX_UI_ViewWidget_SpielBodyAuswertungen;
}

class BX_UI_ViewWidget_SpielBodyAuswertungen : public QWidget
{
    Q_OBJECT

public:
    BX_UI_ViewWidget_SpielBodyAuswertungen(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_ViewWidget_SpielBodyAuswertungen() override;

    void updateStats(BX_DB_EntitySpiel *game);
    void updateLanguage();
    void updateStylesheets();
    void updateButtonStyles();
    void updateAngriffTypeButtons();

    // the player rows' labels by column: names, AE, WE, FQ, opponent AE, WE, FQ
    const QList<QLabel *> &playerLabels(int column) const { return rowLabels[column]; }

signals:
    void evaluateFlagChanged();

private slots:
    void on_pushButtonAngriffPosition_clicked();
    void on_pushButtonAngriff1Welle_clicked();
    void on_pushButtonAngriff2Welle_clicked();
    void on_pushButtonAngriff3Welle_clicked();
    void on_pushButtonAngriffSchnelleMitte_clicked();
    void on_pushButtonSpielfeldAnzeigen_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // the captions the form cannot give: the words of the printed sheet
    void nameFigures();
    void toggle(eAngriffType kind);
    // the sheet of a player row's label in the given column
    static QString figureSheet(int column, int px);
    QList<QVBoxLayout *> columnLayouts() const;
    // the headings with a minimum width from the form never narrower than their text
    void keepHeadingsWide();
    // the separator line below every player row of a column
    void paintRowLines(QWidget *columnWidget, int column) const;

    std::unique_ptr<Ui::BX_UI_ViewWidget_SpielBodyAuswertungen> ui;
    // the labels whose form gives them a minimum width, with that width
    QHash<QLabel *, int> formMinimumWidths;
    BX_DataBase *dataBase = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
    QList<QLabel *> rowLabels[7];
};
