// The main window's choice of the database at start-up and the switch to
// another file while the program runs.
#include "BX_UI_Application.h"
#include "BX_UI_WidgetExplorer.h"

#include "BX_DB_Current.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_SetupIO.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QIcon>
#include <QSettings>
#include <QSplashScreen>

namespace {
const char *const keyDatabase = "BrontexDatabase";
const char *const memoryDatabase = ":memory:";
}

bool BX_UI_Application::openDataBase(const QString &path, bool isNew)
{
    return dataBase->initDataBase(path, isNew);
}

bool BX_UI_Application::isOpenOn(const QString &path) const
{
    QSqlDatabase &sql = dataBase->getSqlDatabase();
    return sql.isOpen() && sql.databaseName() == path && dataBase->getTableModel(eEntityTeam) != nullptr;
}

bool BX_UI_Application::initBrontex(QSplashScreen *splash)
{
    QSettings settings;
    const QString stored = settings.value(QLatin1String(keyDatabase)).toString();
    QString path;
    bool isNew = true;
    bool opened = false;

    if (!stored.isEmpty() && QFileInfo::exists(stored)) {
        if (openDataBase(stored, false)) {
            path = stored;
            isNew = false;
            opened = true;
        } else if (dataBase->lastOpenWasLocked()) {
            if (splash)
                splash->hide();
            if (!chooseAnotherFile(dataBase->lastOpenError()))
                return false;
        } else {
            // A stored file that cannot be opened must not lock the user out
            // on every start: say why and let the start dialog choose again.
            if (splash)
                splash->hide();
            const QString reason = dataBase->lastOpenError();
            // the reason names the file: it is not said twice
            BX_Util_MessageBox::warning(
                reason.contains(QDir::toNativeSeparators(stored))
                    ? tr("Die zuletzt verwendete Datenbank kann nicht geöffnet werden:\n%1\n\n"
                         "Bitte legen Sie eine andere Datenbank an oder öffnen Sie eine.")
                          .arg(reason)
                    : tr("Die zuletzt verwendete Datenbank\n%1\nkann nicht geoeffnet werden:\n%2\n\n"
                         "Bitte eine andere Datenbank anlegen oder oeffnen.")
                          .arg(QDir::toNativeSeparators(stored), reason));
        }
    }

    while (!opened) {
        if (splash)
            splash->hide();
        BX_UI_Dialog_SetupIO dialog(fontPx(), this);
        // the window is not shown yet: the dialog goes to the screen's centre
        // instead of the corner the hidden window would give it
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect placed = dialog.frameGeometry();
            placed.moveCenter(screen->availableGeometry().center());
            dialog.move(placed.topLeft());
        }
        if (dialog.exec() == QDialog::Accepted) {
            bool chosenIsNew = false;
            const QString chosen = dialog.filename(chosenIsNew);
            if (openDataBase(chosen, chosenIsNew)) {
                path = chosen;
                isNew = chosenIsNew;
                opened = true;
                // stored only now that it opened
                settings.setValue(QLatin1String(keyDatabase), chosen);
            } else if (dataBase->lastOpenWasLocked()) {
                if (!chooseAnotherFile(dataBase->lastOpenError()))
                    return false;
            } else {
                BX_Util_MessageBox::warning(openRefusalText(chosen, dataBase->lastOpenError()));
            }
        } else {
            // without a file the program works on a database in memory;
            // nothing is stored, so the next start asks again
            path = QString::fromLatin1(memoryDatabase);
            isNew = true;
            if (!openDataBase(path, true)) {
                BX_Util_MessageBox::warning(
                    tr("Fehler beim anlegen der Datenbank. Bron Tex kann nicht geoeffnet werden!"));
                return false;
            }
            opened = true;
        }
        if (opened && splash)
            splash->show();
    }

    BX_DB_Current *current = dataBase->getCurrent();
    current->readSettings();
    if (isNew)
        current->reset();

    dataBasePath = path;
    setWindowTitle(windowTitleFor(path));
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    return true;
}

QString BX_UI_Application::windowTitleFor(const QString &path)
{
    // one text for the start and every later switch of files, translated like
    // every other title, so the program's name reads the same in both
    return tr("BRONTEX (%1)").arg(QFileInfo(path).fileName());
}

bool BX_UI_Application::chooseAnotherFile(const QString &reason)
{
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindWarning;
    request.title = windowTitle();
    request.text = reason;
    request.textFormat = Qt::PlainText;
    BX_Util_MessageBox::Button other;
    other.text = tr("Andere Datenbank wählen");
    other.role = QMessageBox::AcceptRole;
    BX_Util_MessageBox::Button stop;
    stop.text = tr("Beenden");
    stop.role = QMessageBox::RejectRole;
    request.buttons = {other, stop};
    request.defaultIndex = 0;
    request.escapeIndex = 1;
    const int chosen = BX_Util_MessageBox::exec(request);
    return chosen == 0;
}

void BX_UI_Application::on_databaseNew()
{
    changeDataBase(true);
}

void BX_UI_Application::on_databaseOpen()
{
    changeDataBase(false);
}

void BX_UI_Application::changeDataBase(bool isNew)
{
    emit dataBase->killAllMenus();

    QSettings settings;
    const QString last = settings.value(QLatin1String(keyDatabase), QDir::homePath()).toString();
    const QString folder = QFileInfo(last).absolutePath();
    const QString path = isNew
        // a new database never replaces a file: an existing one is checked
        // and opened, or refused, so the dialog does not ask to replace it
        ? BX_Util_Dialogs::getSaveFileName(this, tr("Neue Datenbank anlegen"), folder, fileFilter(), nullptr,
                                           QFileDialog::DontConfirmOverwrite)
        : BX_Util_Dialogs::getOpenFileName(this, tr("Datenbank oeffnen"), folder, fileFilter());
    if (path.isEmpty())
        return;
    if (dataBase->getCurrent()->currentViewMode == -1)
        return;
    if (!mayBeChanged())
        return;
    switchDataBase(path, isNew);
}

bool BX_UI_Application::switchDataBase(const QString &path, bool isNew)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The views let go of the open file's models only once the facade is
    // about to free them: a file refused before (not a database, locked,
    // read-only) leaves the window showing what it showed, rows, buttons,
    // tree and selection alike.
    bool released = false;
    const QMetaObject::Connection release =
        connect(dataBase, &BX_DataBase::replacingDataBase, this, [this, &released]() {
            if (released)
                return;
            released = true;
            deactivatePointers();
        });

    const QString previous = dataBasePath;
    const bool opened = openDataBase(path, isNew);
    const QString reason = dataBase->lastOpenError();
    bool rebuilt = opened;
    if (!opened && !isOpenOn(previous)) {
        // The failure came after the previous file was closed: open it
        // again, so the window goes on working on what the user had.
        rebuilt = true;
        if (!openDataBase(previous, false))
            openDataBase(QString::fromLatin1(memoryDatabase), true);
    }
    disconnect(release);
    // a facade that went on without saying so (none here does) still hands
    // the views the models it has now
    if (rebuilt && !released) {
        released = true;
        deactivatePointers();
    }

    BX_DB_Current *current = dataBase->getCurrent();
    if (rebuilt) {
        current->reset();
        current->currentViewMode = -1;
    }
    if (released)
        reactivatePointers();
    if (rebuilt) {
        // the explorer shows the file's tree from here on (its initWidget)
        on_viewTeams();
    }

    if (opened) {
        QSettings settings;
        settings.setValue(QLatin1String(keyDatabase), path);
        dataBasePath = path;
        setWindowTitle(windowTitleFor(path));
    } else if (!isOpenOn(previous)) {
        // not even the previous file opened again
        dataBasePath = dataBase->getSqlDatabase().databaseName();
        setWindowTitle(windowTitleFor(dataBasePath));
    }
    QApplication::restoreOverrideCursor();

    if (!opened) {
        // the reason names the file and what to do; the path is not said twice
        BX_Util_MessageBox::warning(openRefusalText(path, reason) + QStringLiteral("\n\n")
                                    + tr("Die bisherige Datenbank bleibt geöffnet."));
    }
    return opened;
}

QString BX_UI_Application::openRefusalText(const QString &path, const QString &reason) const
{
    const QString shown = QDir::toNativeSeparators(path);
    if (reason.contains(shown))
        return reason;
    return tr("Die Datenbank\n%1\nkann nicht geoeffnet werden:\n%2").arg(shown, reason);
}

void BX_UI_Application::deactivatePointers()
{
    // Order: the explorer, the clip panel, then each view in key order 0 to 5.
    if (explorer)
        explorer->deactivatePointers();
    if (clips)
        clips->deactivatePointers();
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        it.value()->deactivatePointers();
}

void BX_UI_Application::reactivatePointers()
{
    // Same order as deactivatePointers.
    if (explorer)
        explorer->reactivatePointers();
    if (clips)
        clips->reactivatePointers();
    for (auto it = views.cbegin(); it != views.cend(); ++it)
        it.value()->reactivatePointers();
}
