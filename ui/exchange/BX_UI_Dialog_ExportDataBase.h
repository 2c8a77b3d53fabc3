#pragma once
// The dialog in which the coach chooses what goes into an exchange file:
// which kinds take part (one tab each, shown in a fixed order) and, per
// kind, which rows, narrowed by filter boxes and sorted by a column. Its
// choices of kinds and filters persist in the settings. "Exportieren"
// writes the chosen rows with every row they refer to into one XML file
// and leaves the dialog open for a further export.
//
// A tab's rows are plain widgets rebuilt from its selection model through a
// sorting proxy: one check box and one label per column and row. Ticks
// survive a rebuild for every row listed before and after it.
#include "BX_DB_XMLStreamWriter.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>
#include <memory>

class BX_DataBase;
class BX_DB_ModelExport;
class BX_DB_SortTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace Ui {
class BX_UI_Dialog_ExportDataBase;
}

class BX_UI_Dialog_ExportDataBase : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_ExportDataBase(BX_DataBase *database, QWidget *parent = nullptr);
    ~BX_UI_Dialog_ExportDataBase() override;

    // Opens the dialog modally over the parent and frees it when it ends:
    // what the main window's export command calls.
    static void showExport(BX_DataBase *database, QWidget *parent);
    // the settings key of the folder in which exchange files are chosen,
    // for export and import alike
    static QString directoryKey();

    enum eTab { eTabTeams, eTabTermine, eTabSpiele, eTabALH, eTabVideos, eTabLesezeichen, eTabCount };

    void readSettings();
    void writeSettings();
    // the ids of the rows whose check box is ticked, per tab
    QList<int> checkedIds(eTab tab) const;
    // the chosen rows of all tabs, hidden tabs included
    BX_DB_XMLStreamWriter::Selection selection() const;

    static QLabel *createLable(const QString &text, bool bold, const QColor &color);

private slots:
    void on_update();
    void on_initTeams();
    void on_initTermine();
    void on_initSpiele();
    void on_initALHs();
    void on_initVideos();
    void on_initLesezeichen();
    void on_checkBoxTeamAll_clicked();
    void on_pushButtonTeamVerein_clicked();
    void on_pushButtonTeamMannschaft_clicked();
    void on_pushButtonTeamLiga_clicked();
    void on_pushButtonTeamSaison_clicked();
    void on_checkBoxTerminAll_clicked();
    void on_pushButtonTerminDatum_clicked();
    void on_pushButtonTerminTeam_clicked();
    void on_pushButtonTerminArt_clicked();
    void on_pushButtonTerminSaison_clicked();
    void on_updateTerminComboBoxes();
    void on_checkBoxSpielAll_clicked();
    void on_pushButtonSpielDatum_clicked();
    void on_pushButtonSpielHeim_clicked();
    void on_pushButtonSpielGast_clicked();
    void on_pushButtonSpielSaison_clicked();
    void on_updateSpielComboBoxes();
    void on_checkBoxALHAll_clicked();
    void on_pushButtonALHName_clicked();
    void on_pushButtonALHSituation_clicked();
    void on_checkBoxVideoAll_clicked();
    void on_pushButtonVideoDatum_clicked();
    void on_pushButtonVideoHeim_clicked();
    void on_pushButtonVideoGast_clicked();
    void on_pushButtonVideoSaison_clicked();
    void on_updateVideoComboBoxes();
    void on_checkBoxLesezeichenAll_clicked();
    void on_pushButtonLesezeichenName_clicked();
    void on_pushButtonLesezeichenURL_clicked();
    void on_pushButtonExport_clicked();
    void on_pushButtonAbort_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Tab
    {
        BX_DB_ModelExport *model = nullptr;
        BX_DB_SortTableModel *proxy = nullptr;
        int sortColumn = 1;
        Qt::SortOrder sortOrder = Qt::AscendingOrder;
        QList<QComboBox *> filters;         // in the order of the model's filter
        QVBoxLayout *checkLayout = nullptr; // column 0: the rows' check boxes
        QList<QVBoxLayout *> columnLayouts; // the data columns
        QList<QList<QLabel *>> labels;      // per data column, in row order
        QMap<QCheckBox *, int> checks;      // every listed row's check box and id
        bool waitsForFlag = false;
        QCheckBox *allBox = nullptr;
    };

    void setUpTabs();
    void rebuild(eTab tab);
    void sortBy(eTab tab, int column);
    void checkAll(eTab tab);
    // fills the tab's team boxes with the teams of the season the season box shows
    void refillTeamBoxes(QComboBox *seasonBox, const QList<QComboBox *> &teamBoxes);
    void fillTeamBoxes(int seasonId, const QList<QPair<QComboBox *, int>> &teamBoxes);
    void applyFilter(eTab tab);
    void fitWidth();

    std::unique_ptr<Ui::BX_UI_Dialog_ExportDataBase> ui;
    BX_DataBase *dataBase = nullptr;
    bool tabRebuild = true;
    Tab tabs[eTabCount];
};
