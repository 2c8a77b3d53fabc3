#pragma once
// What the web browser view decides without a page: how typed text becomes
// an address, which addresses may be loaded, the back and forward history,
// which bookmark the page shown is, and what a selection in the explorer
// loads. The view around it owns the page and only asks.
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>

class BX_DB_Entity;

class BX_UI_WebBrowserLogic
{
public:
    // where an address to load comes from
    enum eOrigin { eOriginTyped, eOriginBookmark, eOriginHistory, eOriginStartPage };

    // the start page when the settings name none: a neutral page of ours
    static QString defaultStartPage() { return QStringLiteral("qrc:/web/start.html"); }
    // the start page of the settings ("BrontexWebStartPage")
    static QString startPage();

    // Typed text as an address: a bare host gets "http://" ("ftp://" when
    // its first label is ftp), an existing absolute path becomes a file
    // address, an address with scheme and host stays. Invalid when nothing fits.
    static QUrl urlFromString(const QString &text);
    // Only web pages are loaded; a local file only when the user typed it
    // (or went back to it), and our own resources only as the start page.
    static bool mayLoad(const QUrl &url, eOrigin origin);

    // The bookmark whose address is exactly the text, or null.
    using BookmarkLookup = std::function<BX_DB_Entity *(const QString &address)>;
    void setBookmarkLookup(BookmarkLookup lookup) { bookmarkLookup = std::move(lookup); }

    // The page reports a new address. Blank pages and the current address
    // are not recorded; after a back or forward step the next address is
    // taken without a new step; otherwise the forward part is dropped and
    // the address appended. The bookmark of the address becomes current.
    void setUndoStep(const QString &url);
    // the address to load for a back or forward step; empty when there is none
    QString back();
    QString forward();
    bool canGoBack() const { return historyIndex > 0; }
    bool canGoForward() const { return historyIndex < urlHistory.size() - 1; }

    // What a selection of the explorer loads. Nothing when the same bookmark
    // under the same team is selected again; the bookmark's address for a
    // bookmark; the start page when the page is still blank; else nothing.
    struct Target
    {
        bool load = false;
        QString address;
        eOrigin origin = eOriginBookmark;
    };
    Target select(BX_DB_Entity *entity, BX_DB_Entity *parent, bool pageIsBlank);
    // forgets the entity if it is the current bookmark or team (compared only)
    void removeEntity(BX_DB_Entity *entity);

    int getHistoryIndex() const { return historyIndex; }
    QList<QString> getHistory() const { return urlHistory; }
    QString getCurrentUrl() const { return currentUrl; }
    BX_DB_Entity *getCurrentLesezeichen() const { return currentLesezeichen; }
    BX_DB_Entity *getCurrentTeam() const { return currentTeam; }

private:
    BX_DB_Entity *currentLesezeichen = nullptr;
    BX_DB_Entity *currentTeam = nullptr;
    int historyIndex = -1;
    QString currentUrl;
    bool undoRedoStep = false;
    QList<QString> urlHistory;
    BookmarkLookup bookmarkLookup;
};
