#pragma once
// The import of a video-tracking tool's XML files: one row per video found,
// where the coach picks the home and the guest team and edits the
// description; every checked video with both teams is written as a video
// with one clip per scene. A row's choices belong to its video: they follow
// it when rows above it are imported and go. The rows are a model shown by
// a view, so a file of thousands of videos is listed at once.
#include <QDialog>

#include <memory>

class BX_DataBase;
class BX_DB_XMLElement;
class BX_DB_XMLReader;
class BX_UI_Dialog_ImportVideoTracker_Model;
class QCheckBox;
class QGridLayout;
class QLabel;
class QTableView;

namespace Ui {
class BX_UI_Dialog_ImportVideoTracker;
}

class BX_UI_Dialog_ImportVideoTracker : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_ImportVideoTracker(BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_Dialog_ImportVideoTracker() override;

    static QString settingsKey() { return QStringLiteral("BrontexClips"); }

    void initWidget();
    BX_DB_XMLReader *getReader() const { return reader.get(); }
    int rowCount() const;
    // the rows: a check mark, home and guest team, description, file name
    QTableView *rowView() const { return view; }
    BX_UI_Dialog_ImportVideoTracker_Model *rowModel() const { return model; }
    QCheckBox *allCheckBox() const { return checkBoxAll; }

public slots:
    void on_updateButtons();
    void on_all_clicked();
    void on_pushButtonAddTeam_clicked();
    void on_pushButtonImport_clicked();
    void on_pushButtonReadXML_clicked();
    void on_pushButtonAbort_clicked();

private:
    // the team boxes list the teams the file holds now, each keeping its video's choice
    void fillTeamBoxes();
    // the window wide enough for a whole row, as far as the screen allows
    void fitColumns();

    std::unique_ptr<Ui::BX_UI_Dialog_ImportVideoTracker> ui;
    BX_DataBase *dataBase;
    std::unique_ptr<BX_DB_XMLReader> reader;
    QGridLayout *rowGrid = nullptr;
    QCheckBox *checkBoxAll = nullptr;
    QLabel *labelAll = nullptr;
    QTableView *view = nullptr;
    BX_UI_Dialog_ImportVideoTracker_Model *model = nullptr;
};
