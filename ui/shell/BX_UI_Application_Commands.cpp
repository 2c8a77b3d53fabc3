// The main window's exchange, video-tracker, clean-up and name-list commands
// (reached from the main menu's command group), the team dialog and the
// calendar's date. Each is complete in itself.
#include "BX_UI_Application.h"

#include "BX_DB_Current.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_ReadProgress.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

void BX_UI_Application::on_databaseImportDataBase()
{
    // import and export start in the same folder
    QSettings settings;
    const QString folder = settings.value(BX_UI_Dialog_ExportDataBase::directoryKey(), QDir::homePath()).toString();
    const QString path = BX_Util_Dialogs::getOpenFileName(this, tr("Datenbank importieren"), folder,
                                                          tr("XML Datei (*.xml);;Alle Dateien (*.*)"));
    if (path.isEmpty())
        return;
    settings.setValue(BX_UI_Dialog_ExportDataBase::directoryKey(), QFileInfo(path).absolutePath());

    // declared before the wizard, so the wizard is gone before its records are
    BX_DB_XMLStreamReader reader(dataBase);
    {
        // a large file takes seconds: the window goes on painting and the coach can stop it
        BX_UI_ReadProgress progress(tr("Datei wird gelesen ..."), this);
        reader.readXMLFile(path, progress.callback());
    }
    if (reader.wasCancelled())
        return;
    if (reader.nPages() < 1 && reader.refused().isEmpty()) {
        BX_Util_MessageBox::warning(QStringLiteral("<p>%1</p>").arg(BX_Util_MessageBox::richText(
            tr("Datei %1 enthaelt keine gueltigen Datenbankeintraege."), {path})));
        return;
    }
    BX_UI_Wizard_ImportDataBase wizard(dataBase, &reader, this);
    // the preview writes nothing: an accepted wizard must not look like an import
    if (BX_Util_Dialogs::execDialog(&wizard) == QDialog::Accepted)
        BX_Util_MessageBox::information(
            tr("Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert."));
}

void BX_UI_Application::on_databaseExportDataBase()
{
    BX_UI_Dialog_ExportDataBase::showExport(dataBase, this);
}

void BX_UI_Application::on_databaseImportVideoTracker()
{
    importVideoTracker();
}

void BX_UI_Application::importVideoTracker()
{
    // a dialog of its own per import, gone when it closes
    BX_UI_Dialog_ImportVideoTracker dialog(dataBase, this);
    BX_Util_Dialogs::execDialog(&dialog);
}

void BX_UI_Application::on_databaseExportVideoTracker()
{
    // There is no export in the video tracker's format. The command runs
    // nothing rather than the import under an export's name.
    qDebug() << Q_FUNC_INFO << "no export of video-tracker files";
}

void BX_UI_Application::on_databaseCleanup()
{
    dataBase->cleanupDataBase();
}

void BX_UI_Application::on_editTeam()
{
    emit dataBase->showDialogTeam(nullptr, nullptr, nullptr, nullptr, nullptr);
}

void BX_UI_Application::on_editSpieler()
{
    using G = BX_Util_Global;
    // the attendance rows of appointments name players too; without them
    // here a player out of every squad would go and leave them dangling
    editNameList(tr("Spieler"), eEntitySpieler, G::tableSpieler(),
                 {G::tableClip(), G::tableSpielSpieler(), G::tableTeamSpieler(), G::tableTerminSpieler()});
}

void BX_UI_Application::on_editVerein()
{
    editNameList(tr("Vereine"), eEntityVerein, BX_Util_Global::tableVerein(), {BX_Util_Global::tableTeam()});
}

void BX_UI_Application::on_editMannschaft()
{
    editNameList(tr("Mannschaften"), eEntityMannschaft, BX_Util_Global::tableMannschaft(),
                 {BX_Util_Global::tableTeam()});
}

void BX_UI_Application::on_editLiga()
{
    editNameList(tr("Ligen"), eEntityLiga, BX_Util_Global::tableLiga(), {BX_Util_Global::tableTeam()});
}

void BX_UI_Application::on_editSaison()
{
    using G = BX_Util_Global;
    editNameList(tr("Saisons"), eEntitySaison, G::tableSaison(),
                 {G::tableTeam(), G::tableSpielTermin(), G::tableTermin(), G::tableVideo()});
}

void BX_UI_Application::editNameList(const QString &title, eEntityType type, const QString &table,
                                     const QStringList &referencingTables)
{
    // The editor stores what it changes at once and the tree is built again
    // after it, which hands the current view its item anew: asked only then,
    // the view's pending edits were gone whatever the coach answered. So the
    // view asks before the editor opens; a cancel keeps the edits and opens
    // nothing.
    if (!mayBeChanged())
        return;
    BX_UI_Dialog_AddEntity editor(dataBase, title, dataBase->getTableModel(type), table, referencingTables, this);
    BX_Util_Dialogs::execDialog(&editor);
    // renamed, removed or merged entries, and rows that went with them, must
    // not stay in the tree
    if (editor.hasStoredChanges() && explorer)
        explorer->rebuildTree();
}

void BX_UI_Application::on_calendarDateClicked(QDate date)
{
    // only the appointments, the games and the video tool follow the calendar
    const int mode = dataBase->getCurrent()->currentViewMode;
    if (mode != eViewTermine && mode != eViewSpiele && mode != eViewVideoTool)
        return;
    if (BX_UI_ViewWidget *current = view(mode))
        current->dateActivated(date);
}
