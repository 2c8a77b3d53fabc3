/*
 * Decides for the browser without touching a page. Static helpers turn text into a URL and check
 * whether a URL may load for its origin. An instance keeps an address list with an index and the
 * bookmark and team last selected. setUndoStep is fed by the page's reports, back and forward move
 * the index and flag the next report, and select compares a new selection with the stored one.
 */
#include "BX_UI_WebBrowserLogic.h"

#include "BX_DB_Entity.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {
const char *const keyStartPage = "BrontexWebStartPage";
const QString blankPage = QStringLiteral("about:blank");
}

QString BX_UI_WebBrowserLogic::startPage()
{
    // Blank or whitespace-only settings fall back to the default page.
    const QString stored = QSettings().value(QLatin1String(keyStartPage)).toString().trimmed();
    return stored.isEmpty() ? defaultStartPage() : stored;
}

QUrl BX_UI_WebBrowserLogic::urlFromString(const QString &text)
{
    QString t = text.trimmed();
    QUrl u = QUrl::fromEncoded(t.toUtf8(), QUrl::TolerantMode);
    if (u.isValid() && !u.scheme().isEmpty() && !u.host(QUrl::FullyDecoded).isEmpty())
        return u;
    if (QDir::isAbsolutePath(t) && QFileInfo::exists(t))
        return QUrl::fromLocalFile(t);
    const QString s = u.scheme();
    // QUrl reads a host with a port as a scheme: localhost:8080 gives scheme localhost and
    // example.org:8080 gives scheme example.org, so both count as lacking one.
    if (s.isEmpty() || s.contains(QLatin1Char('.')) || s == QLatin1String("localhost")) {
        if (t.contains(QLatin1Char('.')) || t.startsWith(QLatin1String("localhost"))) {
            const int point = t.indexOf(QLatin1Char('.'));
            const QString q = (point < 0 ? t : t.left(point)).toLower();
            t = (q == QLatin1String("ftp") ? QStringLiteral("ftp") : QStringLiteral("http"))
                + QStringLiteral("://") + t;
        }
        // Text with no dot and no leading localhost is reparsed unchanged: hello stays a valid URL
        // without a scheme, which mayLoad refuses.
        u = QUrl::fromEncoded(t.toUtf8(), QUrl::TolerantMode);
    }
    return u.isValid() ? u : QUrl();
}

bool BX_UI_WebBrowserLogic::mayLoad(const QUrl &url, eOrigin origin)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return true;
    // Only the exact string about:blank passes.
    if (url.toString() == blankPage)
        return true;
    if (scheme == QLatin1String("file"))
        return origin == eOriginTyped || origin == eOriginHistory || origin == eOriginStartPage;
    if (scheme == QLatin1String("qrc"))
        return origin == eOriginStartPage || origin == eOriginHistory;
    return false;
}

void BX_UI_WebBrowserLogic::setUndoStep(const QString &url)
{
    if (url == blankPage || url == currentUrl)
        return;
    currentUrl = url;
    currentLesezeichen = bookmarkLookup ? bookmarkLookup(url) : nullptr;
    // Example: reports of A and B give [A, B] at index 1; back() returns A at index 0 and its
    // report adds nothing; a typed C then drops B, giving [A, C] at index 1.
    if (!undoRedoStep) {
        ++historyIndex;
        while (urlHistory.size() > historyIndex)
            urlHistory.removeLast();
        urlHistory.append(url);
    }
    undoRedoStep = false;
}

QString BX_UI_WebBrowserLogic::back()
{
    if (!canGoBack())
        return QString();
    undoRedoStep = true;
    --historyIndex;
    return urlHistory.at(historyIndex);
}

QString BX_UI_WebBrowserLogic::forward()
{
    if (!canGoForward())
        return QString();
    undoRedoStep = true;
    ++historyIndex;
    return urlHistory.at(historyIndex);
}

BX_UI_WebBrowserLogic::Target BX_UI_WebBrowserLogic::select(BX_DB_Entity *entity, BX_DB_Entity *parent,
                                                              bool pageIsBlank)
{
    Target target;
    // A null stored bookmark never matches, so a selection after removeEntity always passes.
    if (currentLesezeichen && currentLesezeichen == entity && currentTeam == parent)
        return target;
    currentLesezeichen = entity;
    currentTeam = parent;
    // A team or any other selection loads the start page only onto a blank page.
    if (entity && entity->entityType == eEntityWebBrowser) {
        target.load = true;
        target.address = entity->url();
        target.origin = eOriginBookmark;
    } else if (pageIsBlank) {
        target.load = true;
        target.address = startPage();
        target.origin = eOriginStartPage;
    }
    return target;
}

void BX_UI_WebBrowserLogic::removeEntity(BX_DB_Entity *entity)
{
    // Both are cleared when either matches, so the next select passes the early return.
    if (entity && (entity == currentLesezeichen || entity == currentTeam)) {
        currentLesezeichen = nullptr;
        currentTeam = nullptr;
    }
}
