/*
 * Opens the online documentation in the desktop browser through BX_Util_Dialogs::openUrl, and its
 * addresses are static so callers need no instance. When destroyed, it terminates a helper process
 * it holds that is still running, waits up to three seconds, then deletes it.
 */
#include "BX_UI_HelpEngine.h"

#include "BX_Util_Dialogs.h"

#include <QProcess>

BX_UI_HelpEngine::BX_UI_HelpEngine() = default;

BX_UI_HelpEngine::~BX_UI_HelpEngine()
{
    if (process && process->state() == QProcess::Running) {
        process->terminate();
        process->waitForFinished(3000);
    }
    delete process;
}

QUrl BX_UI_HelpEngine::indexPage()
{
    // ".invalid" is reserved: the address can never reach someone's real site
    return QUrl(QStringLiteral("https://docs.brontex.invalid/index.html"));
}

QString BX_UI_HelpEngine::baseAddress()
{
    return QStringLiteral("https://docs.brontex.invalid/");
}

bool BX_UI_HelpEngine::startHelpEngine()
{
    BX_Util_Dialogs::openUrl(QUrl(baseAddress()));
    return true;
}

void BX_UI_HelpEngine::showDocumentation(const QString &page)
{
    Q_UNUSED(page)
    startHelpEngine();
}
