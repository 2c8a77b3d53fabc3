// The main window's informational commands: online help, release notes and
// the two about boxes.
#include "BX_UI_Application.h"

#include "BX_DataBase.h"
#include "BX_UI_HelpEngine.h"
#include "BX_UI_Version.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QUrl>

// Open menus are closed through the database's killAllMenus signal before the browser opens the
// index page.
void BX_UI_Application::on_help()
{
    emit dataBase->killAllMenus();
    BX_Util_Dialogs::openUrl(BX_UI_HelpEngine::indexPage());
}

// baseAddress ends with a slash, so page is a path relative to the documentation folder and is
// appended unchanged.
void BX_UI_Application::on_showHelpPage(QString page)
{
    BX_Util_Dialogs::openUrl(QUrl(BX_UI_HelpEngine::baseAddress() + page));
}

// The version in the first heading is written out here, separately from BX_UI_Version::version, so
// the two must be changed together.
QString BX_UI_Application::releaseNotesHtml()
{
    // newest first, in the coach's language like every other text
    const QString heading = QStringLiteral("<font color = #35a8e0><b>%1</b></font><br>");
    // Each entry is an italic label, then its text, then a blank line; every label and text passes
    // through tr, so it is translated.
    const QString entry = QStringLiteral("<i>%1 : </i><br>%2<br><br>");
    return heading.arg(tr("Version %1:").arg(QStringLiteral("5.0.0")))
        + entry.arg(tr("Hauptfenster"),
                    tr("Die sechs Ansichten stehen in einem gemeinsamen Rahmen mit Titelzeile, Export- und "
                       "Übernehmen-Schaltflächen; die Kopfleiste wechselt zwischen ihnen, und die zuletzt gewählte "
                       "Ansicht wird beim nächsten Start wieder geöffnet."))
        + heading.arg(tr("Sprache:"))
        + entry.arg(tr("Deutsch, Englisch, Ungarisch"),
                    tr("Die Sprache kann im Menü während der Arbeit gewechselt werden; auch die Datei- und "
                       "Druckdialoge folgen ihr."))
        + heading.arg(tr("Datenbank:"))
        + entry.arg(tr("Dateien"),
                    tr("Neue Datenbanken können im Menü angelegt und vorhandene geöffnet werden; eine Datei, die "
                       "sich nicht öffnen lässt, lässt die bisherige Datenbank unberührt."));
}

void BX_UI_Application::on_updateHistory()
{
    emit dataBase->killAllMenus();
    // The last two arguments are 1.5% and 40% of the smaller screen dimension; for example, 1000
    // gives 15 and 400.
    const int small = dataBase->getSizing()->smallDimensionLength();
    const QString title = tr("Brontex - Version %1 - release date %2")
                              .arg(BX_UI_Version::version(), BX_UI_Version::releaseDate());
    BX_Util_MessageBox::updateInformation(title, releaseNotesHtml(), int(0.015 * small), int(0.4 * small));
}

QString BX_UI_Application::aboutText()
{
    // The address is escaped because the about box shows this text as rich text.
    return tr("<b>Brontex</b><br><br>Version %1, %2<br>").arg(BX_UI_Version::version(), BX_UI_Version::releaseDate())
        + tr("<br>Hilfe und Dokumentation: %1").arg(BX_UI_HelpEngine::baseAddress().toHtmlEscaped());
}

void BX_UI_Application::on_helpAbout()
{
    emit dataBase->killAllMenus();
    // With only the OK button at index 0 as both default and escape, Enter and Esc both close the
    // box through it.
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindInformation;
    request.title = tr("Bron Tex");
    request.text = aboutText();
    request.textFormat = Qt::RichText;
    // The style sheet uses the window's font size, so the box matches the window's text.
    request.styleSheet = BX_Util_StyleSheet::dialog(fontPx());
    BX_Util_MessageBox::Button ok;
    ok.standard = QMessageBox::Ok;
    ok.text = BX_Util_MessageBox::standardButtonText(QMessageBox::Ok);
    request.buttons = {ok};
    request.defaultIndex = 0;
    request.escapeIndex = 0;
    BX_Util_MessageBox::exec(request);
}

void BX_UI_Application::on_helpAboutQt()
{
    // Menus are closed first here too, as for every help command.
    emit dataBase->killAllMenus();
    BX_Util_Dialogs::aboutQt(this);
}
