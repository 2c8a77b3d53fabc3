/*
 * Table model of bookmarks with the columns Id, Name, Url and a team column. addURL writes a row
 * at once, insertURL queues it as a pending row, and setURL queues edits of the three data columns
 * before copying them into the cached entity. urlFromString fetches every row and scans them in
 * model order for an exact address match.
 */
#include "BX_DB_TableModelWebBrowser.h"

#include "BX_DB_EntityWebBrowser.h"

#include <QObject>

static QList<QString> labelsWebBrowser()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Url");
}

BX_DB_TableModelWebBrowser::BX_DB_TableModelWebBrowser(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityWebBrowser, labelsWebBrowser(), parent)
{
}

BX_DB_EntityWebBrowser *BX_DB_TableModelWebBrowser::addURL(const BX_Util_String &name, const BX_Util_String &url,
                                                          int team)
{
    // Values in column order: name, URL, team. An id of 0 means nothing is cached and null is
    // returned.
    const int id = insertRowNow({QString(name), QString(url), team}, 0, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *bookmark = new BX_DB_EntityWebBrowser(dataBase, id, name, url, team);
    cacheEntity(bookmark);
    return bookmark;
}

BX_DB_EntityWebBrowser *BX_DB_TableModelWebBrowser::insertURL(const BX_Util_String &name,
                                                             const BX_Util_String &url, int team)
{
    const int id = appendPendingRow({QString(name), QString(url), team}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *bookmark = new BX_DB_EntityWebBrowser(dataBase, id, name, url, team);
    cacheEntity(bookmark);
    return bookmark;
}

bool BX_DB_TableModelWebBrowser::setURL(BX_DB_EntityWebBrowser *bookmark, const BX_Util_String &name,
                                        const BX_Util_String &url, int team)
{
    // Columns 1 to 3 follow the order addURL writes; the entity changes only after the pending set
    // is accepted.
    if (!setPendingValues(bookmark,
                          {qMakePair(1, QVariant(QString(name))), qMakePair(2, QVariant(QString(url))),
                           qMakePair(3, QVariant(team))},
                          QObject::tr("Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. "
                                      "Aenderungen wurden nicht uebernommen.")))
        return false;
    bookmark->setName(name);
    bookmark->setUrl(url);
    bookmark->setTeam(team);
    return true;
}

BX_DB_EntityWebBrowser *BX_DB_TableModelWebBrowser::urlFromString(const BX_Util_String &text)
{
    // the model holds its rows in batches: a bookmark past the first batch
    // must be found as well
    fetchAllRows();
    // liveRecord gives null for rows removed but not yet submitted, so such bookmarks are never
    // found.
    for (int row = 0; row < rowCount(); ++row) {
        BX_DB_Entity *entity = liveRecord(row);
        // The comparison is case-sensitive: an address that differs only in letter case does not
        // match.
        if (entity && QString::compare(entity->url(), text, Qt::CaseSensitive) == 0)
            return dynamic_cast<BX_DB_EntityWebBrowser *>(entity);
    }
    return nullptr;
}
