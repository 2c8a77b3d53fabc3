// The kept add/edit dialogs: made once as children of the window (the first
// time one is asked for), opened beside the explorer on the facade's
// requests, and re-translated with the window. Their change signals reach
// the explorer.
#include "BX_UI_Application.h"

#include "BX_DB_Entity.h"
#include "BX_DataBase.h"
#include "BX_UI_AreaPanel.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_Util_Global.h"

#include <QPointer>

void BX_UI_Application::ensureDialogs() const
{
    if (!dialogTeam)
        const_cast<BX_UI_Application *>(this)->makeDialogs();
}

void BX_UI_Application::makeDialogs()
{
    dialogTeam = new BX_UI_Dialog_AddTeam(dataBase, this);
    dialogSpieler = new BX_UI_Dialog_AddSpieler(dataBase, this);
    dialogTermin = new BX_UI_Dialog_AddTermin(dataBase, this);
    dialogSpiel = new BX_UI_Dialog_AddSpiel(dataBase, this);
    dialogALH = new BX_UI_Dialog_AddALH(dataBase, this);
    dialogVideo = new BX_UI_Dialog_AddVideo(dataBase, this);
    dialogLesezeichen = new BX_UI_Dialog_AddLesezeichen(dataBase, this);

    // the dialogs that change what the current view lists refresh it
    connect(dialogSpieler, &BX_UI_Dialog_AddSpieler::updateSpieler, this, &BX_UI_Application::on_refreshMainWidget);
    connect(dialogTermin, &BX_UI_Dialog_AddTermin::updateTermin, this, &BX_UI_Application::on_refreshMainWidget);
    connect(dialogALH, &BX_UI_Dialog_AddALH::updateALH, this, &BX_UI_Application::on_refreshMainWidget);

    // what a dialog adds, changes or moves shows in the tree at once
    if (explorer) {
        connect(dialogTeam, &BX_UI_Dialog_AddTeam::teamChanged, explorer, &BX_UI_WidgetExplorer::on_updateTeamItem);
        connect(dialogSpiel, &BX_UI_Dialog_AddSpiel::teamChanged, explorer, &BX_UI_WidgetExplorer::on_updateTeamItem);
        connect(dialogSpieler, &BX_UI_Dialog_AddSpieler::spielerChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(dialogTermin, &BX_UI_Dialog_AddTermin::terminChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(dialogSpiel, &BX_UI_Dialog_AddSpiel::spielChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(dialogALH, &BX_UI_Dialog_AddALH::playbookChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(dialogVideo, &BX_UI_Dialog_AddVideo::videoChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
        connect(dialogLesezeichen, &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged, explorer,
                &BX_UI_WidgetExplorer::on_updateTeamChildItem);
    }
}

void BX_UI_Application::createDialogs()
{
    // The seven dialogs took about a sixth of the start: they are made the
    // first time one of them is asked for (ensureDialogs).
    connect(dataBase, &BX_DataBase::showDialogTeam, this, &BX_UI_Application::on_showDialogTeam);
    connect(dataBase, &BX_DataBase::showDialogSpieler, this, &BX_UI_Application::on_showDialogSpieler);
    connect(dataBase, &BX_DataBase::showDialogTermin, this, &BX_UI_Application::on_showDialogTermin);
    connect(dataBase, &BX_DataBase::showDialogSpiel, this, &BX_UI_Application::on_showDialogSpiel);
    connect(dataBase, &BX_DataBase::showDialogALH, this, &BX_UI_Application::on_showDialogALH);
    connect(dataBase, &BX_DataBase::showDialogVideo, this, &BX_UI_Application::on_showDialogVideo);
    connect(dataBase, &BX_DataBase::showDialogLesezeichen, this, &BX_UI_Application::on_showDialogLesezeichen);

    // the scene editor's situation buttons open the situations' name list;
    // it opens over the window, as from the menu. The hook is one for the
    // program and outlives a window that was replaced by a newer one.
    BX_UI_ViewWidget_VideoToolBodyClip::setSituationEditor([window = QPointer<BX_UI_Application>(this)](QWidget *) {
        if (!window)
            return;
        using G = BX_Util_Global;
        window->editNameList(tr("Situationen"), eEntitySituation, G::tableSituation(),
                             {G::tableAusloesehandlung(), G::tableClip()});
    });
}

void BX_UI_Application::updateDialogLanguage()
{
    // dialogs made later take the language then in force
    if (!dialogTeam)
        return;
    dialogTeam->updateLanguage();
    dialogSpieler->updateLanguage();
    dialogTermin->updateLanguage();
    dialogSpiel->updateLanguage();
    dialogALH->updateLanguage();
    dialogVideo->updateLanguage();
    dialogLesezeichen->updateLanguage();
}

QPoint BX_UI_Application::dialogPoint() const
{
    // the explorer's top-right corner stands for its plus button
    const QPoint global = explorer ? explorer->mapToGlobal(QPoint(explorer->width(), 0)) : mapToGlobal(QPoint());
    return mapFromGlobal(global) + pos() + QPoint(10, 0);
}

void BX_UI_Application::on_showDialogTeam(BX_DB_Entity *team, BX_DB_Entity *saison, BX_DB_Entity *liga,
                                          BX_DB_Entity *verein, BX_DB_Entity *mannschaft)
{
    ensureDialogs();
    dialogTeam->showDialog(team, saison, liga, verein, mannschaft, dialogPoint());
}

void BX_UI_Application::on_showDialogSpieler(BX_DB_Entity *team, BX_DB_Entity *teamSpieler)
{
    ensureDialogs();
    dialogSpieler->showDialog(team, teamSpieler, dialogPoint());
}

void BX_UI_Application::on_showDialogTermin(BX_DB_Entity *team, BX_DB_Entity *termin)
{
    ensureDialogs();
    dialogTermin->showDialog(team, termin, dialogPoint());
}

void BX_UI_Application::on_showDialogSpiel(BX_DB_Entity *team, BX_DB_Entity *spiel, BX_DB_Entity *saison)
{
    ensureDialogs();
    dialogSpiel->showDialog(team, spiel, saison, dialogPoint());
}

void BX_UI_Application::on_showDialogALH(BX_DB_Entity *team, BX_DB_Entity *alh, BX_DB_Entity *situation,
                                         BX_DB_Entity *playbook)
{
    ensureDialogs();
    dialogALH->showDialog(team, alh, situation, playbook, dialogPoint());
}

void BX_UI_Application::on_showDialogVideo(BX_DB_Entity *team, BX_DB_Entity *video, BX_DB_Entity *saison)
{
    ensureDialogs();
    dialogVideo->showDialog(team, video, saison, dialogPoint());
}

void BX_UI_Application::on_showDialogLesezeichen(BX_DB_Entity *team, BX_DB_Entity *lesezeichen, QString url)
{
    ensureDialogs();
    dialogLesezeichen->showDialog(team, lesezeichen, url, dialogPoint());
}
