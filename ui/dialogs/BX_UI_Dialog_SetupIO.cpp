/*
 * Start dialog that lets the user create a database file, open one or quit the program. Each file
 * button shows a file dialog that starts at the stored database path; a chosen path sets
 * newDataBase and chosenFile before accept, and filename() hands both to the caller. Quitting asks
 * first and ends the process only on Yes. Closing the window goes through the same question.
 */
#include "BX_UI_Dialog_SetupIO.h"
#include "ui_BX_UI_Dialog_SetupIO.h"

#include "BX_UI_ProcessExit.h"
#include "BX_UI_Version.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QSettings>

namespace {
// Only read here, as the start location of both file dialogs.
const char *const keyDatabase = "BrontexDatabase";
}

BX_UI_Dialog_SetupIO::BX_UI_Dialog_SetupIO(int fontPx, QWidget *parent)
    : QDialog(parent), ui(new Ui::BX_UI_Dialog_SetupIO), fontPx(fontPx)
{
    ui->setupUi(this);
    update_browser_text();
    setWindowTitle(tr("Bron Tex"));
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

BX_UI_Dialog_SetupIO::~BX_UI_Dialog_SetupIO()
{
    // ui is a raw pointer owned by this dialog.
    delete ui;
}

QString BX_UI_Dialog_SetupIO::fileFilter()
{
    return tr("Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)");
}

// Before any accept, chosenFile is empty, so the path returned is empty and isNew is false.
QString BX_UI_Dialog_SetupIO::filename(bool &isNew) const
{
    isNew = newDataBase;
    return chosenFile.filePath();
}

void BX_UI_Dialog_SetupIO::update_browser_text()
{
    const QString text = tr("<b>Brontex</b><br><br>Version %1, %2<br>")
                             .arg(BX_UI_Version::version(), BX_UI_Version::releaseDate())
        + tr("<p>Herausgeber: Marevo<br>Bron Tex - die Datenbank f&uuml;r Handballtrainer.</p>");
    ui->text_browser->setHtml(text);
    // The style is sized by the font size given to the constructor.
    setStyleSheet(BX_Util_StyleSheet::dialog(fontPx));
}

QString BX_UI_Dialog_SetupIO::startLocation() const
{
    // The stored path itself: the file dialog opens in its folder and
    // proposes its name.
    QSettings settings;
    // The home folder is used when no path is stored yet.
    return settings.value(QLatin1String(keyDatabase), QDir::homePath()).toString();
}

void BX_UI_Dialog_SetupIO::on_pushButtonCreateDatabase_clicked()
{
    const QString path =
        // a new database never replaces a file: an existing one is checked
        // and opened, or refused, so the dialog does not ask to replace it
        BX_Util_Dialogs::getSaveFileName(this, tr("Neue Datenbank anlegen"), startLocation(), fileFilter(), nullptr,
                                         QFileDialog::DontConfirmOverwrite);
    // An empty path means the file dialog was cancelled; the start dialog stays open.
    if (path.isEmpty())
        return;
    // Set before accept so filename() reports the choice.
    newDataBase = true;
    chosenFile = QFileInfo(path);
    accept();
}

void BX_UI_Dialog_SetupIO::on_pushButtonOpenDatabase_clicked()
{
    const QString path =
        BX_Util_Dialogs::getOpenFileName(this, tr("Datenbank oeffnen"), startLocation(), fileFilter());
    if (path.isEmpty())
        return;
    newDataBase = false;
    chosenFile = QFileInfo(path);
    accept();
}

void BX_UI_Dialog_SetupIO::on_pushButtonAbort_clicked()
{
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = tr("Bron Tex");
    request.text = tr("Do you really want to close Bron Tex?");
    BX_Util_MessageBox::Button yes;
    yes.standard = QMessageBox::Yes;
    yes.text = tr("Yes");
    BX_Util_MessageBox::Button no;
    no.standard = QMessageBox::No;
    no.text = tr("No");
    request.buttons = {yes, no};
    // Enter picks Yes (index 0) and Escape picks No (index 1); only Yes ends the process, with
    // exit code 1.
    request.defaultIndex = 0;
    request.escapeIndex = 1;
    if (BX_Util_MessageBox::exec(request) == 0)
        BX_UI_ProcessExit::exit(1);
}

void BX_UI_Dialog_SetupIO::closeEvent(QCloseEvent *event)
{
    // the title bar's close button asks the same question as the quit button
    event->ignore();
    // The close event is ignored, so the window stays open unless the question ends the program.
    on_pushButtonAbort_clicked();
}
