#pragma once
// The import of a video-tracking tool's XML files: one row per video found,
// where the coach picks the home and the guest team and edits the
// description; every checked video with both teams is written as a video
// with one clip per scene. A row's choices belong to its video: they follow
// it when rows above it are imported and go.
#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class BX_DataBase;
class BX_DB_XMLElement;
class BX_DB_XMLReader;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;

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
    int rowCount() const { return int(checkBoxes.size()); }
    QCheckBox *rowCheckBox(int row) const { return checkBoxes.value(row); }
    QComboBox *homeBox(int row) const { return homeBoxes.value(row); }
    QComboBox *guestBox(int row) const { return guestBoxes.value(row); }
    QLineEdit *descriptionEdit(int row) const { return descriptions.value(row); }
    QLabel *fileLabel(int row) const { return fileLabels.value(row); }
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
    static int teamOf(const QComboBox *box);
    BX_DB_XMLElement *elementOfRow(int row) const;

    std::unique_ptr<Ui::BX_UI_Dialog_ImportVideoTracker> ui;
    BX_DataBase *dataBase;
    std::unique_ptr<BX_DB_XMLReader> reader;
    QGridLayout *rowGrid = nullptr;
    QCheckBox *checkBoxAll = nullptr;
    QLabel *labelAll = nullptr;
    QLabel *labelDateiname = nullptr;
    QLabel *labelBeschreibung = nullptr;
    QLabel *labelHeim = nullptr;
    QLabel *labelGast = nullptr;
    QList<QCheckBox *> checkBoxes;
    QList<QLabel *> fileLabels;
    QList<QLineEdit *> descriptions;
    QList<QComboBox *> homeBoxes;
    QList<QComboBox *> guestBoxes;
    // the check mark of each video, by element
    QHash<const BX_DB_XMLElement *, bool> checked;
};
