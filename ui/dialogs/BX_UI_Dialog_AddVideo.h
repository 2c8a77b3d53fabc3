#pragma once
// Adds or edits the record of a match video of a season: the date, the home
// and guest teams, the video file and a description, which can follow the
// date and the teams on its own.
#include "BX_UI_Dialog_AddBase.h"
#include "BX_Util_Types.h"

#include <memory>

class QComboBox;

namespace Ui {
class BX_UI_Dialog_AddVideo;
}

class BX_UI_Dialog_AddVideo : public BX_UI_Dialog_AddBase
{
    Q_OBJECT

public:
    BX_UI_Dialog_AddVideo(BX_DataBase *dataBase, QWidget *parent = nullptr);
    ~BX_UI_Dialog_AddVideo() override;

    // team or season must be given; edit mode with a video
    void showDialog(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison, const QPoint &point);
    void updateLanguage();

    BX_DB_Entity *season() const { return pSaison; }
    // the team under which the explorer shows the video: the dialog's team
    // when it plays in the video's game, else the video's home team
    BX_DB_Entity *explorerParent(BX_DB_Entity *video) const;
    // "date: home club - guest club", the date in the form of the coach's
    // language ("13.01.2026", "13/01/2026", "2026. 01. 13."): the text is
    // his to read, not a file's
    static QString autoDescription(const QDate &date, BX_DB_Entity *heim, BX_DB_Entity *gast,
                                   eLanguageType language);

signals:
    void teamChanged(BX_DB_Entity *team, eSignalType type);
    void videoChanged(BX_DB_Entity *pTeam, BX_DB_Entity *pEntity, eSignalType type);

public slots:
    void on_updateButtons() override;
    void on_addDialogFinished();
    void on_pushButtonAddTeam_clicked();
    void on_pushButtonFilename_clicked();
    void on_pushButtonAddVideo_clicked();

protected:
    bool acceptChanges() override;
    bool hasChanges() override;
    bool isValidInput() override;
    QString closingQuestion() const override;
    void resetForm() override;

private:
    void setActiveMode(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison);
    void initForms();
    void connectSignals();
    void updateDescription();
    bool fileExists() const;
    // the stored form of the typed file name
    QString absoluteFilename() const;
    bool markChanges();

    std::unique_ptr<Ui::BX_UI_Dialog_AddVideo> ui;
    BX_DB_Entity *pSaison = nullptr;
};
