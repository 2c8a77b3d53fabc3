/*
 * Table model of videos: seven data columns after the id, in the order date, home team, guest
 * team, file name, remark, season and URL. videoValues builds the cells in that order, so column
 * i+1 holds values[i]. addVideo writes the row at once and insertVideo queues it as a pending row;
 * both wrap the returned id in a new entity that goes into the model's cache. Each setter first
 * queues the pending cell edits and copies the values into the entity only once the base has
 * accepted the edit.
 */
#include "BX_DB_TableModelVideo.h"

#include "BX_DB_EntityVideo.h"

#include <QObject>

// Header texts in column order; their positions must match the column numbers 1 to 7 that setDatum
// to setUrl write.
static QList<QString> labelsVideo()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Heim")
        << QStringLiteral("Gast")
        << QStringLiteral("Filename")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Saison")
        << QStringLiteral("Url");
}

BX_DB_TableModelVideo::BX_DB_TableModelVideo(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityVideo, labelsVideo(), parent)
{
}

// The date goes in as its standard string and the texts as QString, in column order without the
// id.
static QList<QVariant> videoValues(const BX_Util_Date &datum, int heim, int gast, const BX_Util_String &filename,
                                   const BX_Util_String &bemerkung, int saison, const BX_Util_String &url)
{
    return {datum.standardString(), heim, gast, QString(filename), QString(bemerkung), saison, QString(url)};
}

BX_DB_EntityVideo *BX_DB_TableModelVideo::addVideo(const BX_Util_Date &datum, int heim, int gast,
                                                   const BX_Util_String &filename, const BX_Util_String &bemerkung,
                                                   int saison, const BX_Util_String &url)
{
    // A returned id of 0 counts as failure, so no entity is made or cached.
    const int id = insertRowNow(videoValues(datum, heim, gast, filename, bemerkung, saison, url), 0,
                                "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    // The entity is built from the arguments, not read back from the file.
    auto *video = new BX_DB_EntityVideo(dataBase, id, datum, heim, gast, filename, bemerkung, saison, url);
    cacheEntity(video);
    return video;
}

BX_DB_EntityVideo *BX_DB_TableModelVideo::insertVideo(const BX_Util_Date &datum, int heim, int gast,
                                                      const BX_Util_String &filename,
                                                      const BX_Util_String &bemerkung, int saison,
                                                      const BX_Util_String &url)
{
    // Same cells as addVideo, but the row stays pending in the model; an id of 0 again means null.
    const int id = appendPendingRow(videoValues(datum, heim, gast, filename, bemerkung, saison, url),
                                    "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *video = new BX_DB_EntityVideo(dataBase, id, datum, heim, gast, filename, bemerkung, saison, url);
    cacheEntity(video);
    return video;
}

bool BX_DB_TableModelVideo::setVideo(BX_DB_EntityVideo *video, const BX_Util_Date &datum, int heim, int gast,
                                     const BX_Util_String &filename, const BX_Util_String &bemerkung, int saison,
                                     const BX_Util_String &url)
{
    const QList<QVariant> values = videoValues(datum, heim, gast, filename, bemerkung, saison, url);
    // Pairs each value with its column, skipping the id: values[0], the date, goes to column 1 and
    // values[6], the URL, to column 7.
    QList<QPair<int, QVariant>> columnValues;
    for (int i = 0; i < values.size(); ++i)
        columnValues.append(qMakePair(i + 1, values.at(i)));
    if (!setPendingValues(video, columnValues,
                          QObject::tr("Das Video wurde unter dem aktuellen Filter nicht gefunden. "
                                      "Aenderungen wurden nicht uebernommen.")))
        return false;
    // Reached only after setPendingValues accepted the row, so the entity is never updated for a
    // row outside the filter.
    video->setDatum(datum);
    video->setHeim(heim);
    video->setGast(gast);
    video->setFilename(filename);
    video->setBemerkung(bemerkung);
    video->setSaison(saison);
    video->setUrl(url);
    return true;
}

// Shared by the single-field setters, so they all use the same message when the row is not under
// the current filter.
bool BX_DB_TableModelVideo::setColumn(BX_DB_EntityVideo *video, int column, const QVariant &value)
{
    return setPendingValues(video, {qMakePair(column, value)},
                            QObject::tr("Das Video wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelVideo::setDatum(BX_DB_EntityVideo *video, const BX_Util_Date &datum)
{
    // Column 1 holds the date as the same standard string videoValues writes; the entity keeps the
    // date object itself.
    if (!setColumn(video, 1, datum.standardString()))
        return false;
    video->setDatum(datum);
    return true;
}

bool BX_DB_TableModelVideo::setHeim(BX_DB_EntityVideo *video, int heim)
{
    if (!setColumn(video, 2, heim))
        return false;
    video->setHeim(heim);
    return true;
}

bool BX_DB_TableModelVideo::setGast(BX_DB_EntityVideo *video, int gast)
{
    if (!setColumn(video, 3, gast))
        return false;
    video->setGast(gast);
    return true;
}

bool BX_DB_TableModelVideo::setFilename(BX_DB_EntityVideo *video, const BX_Util_String &filename)
{
    if (!setColumn(video, 4, QString(filename)))
        return false;
    video->setFilename(filename);
    return true;
}

bool BX_DB_TableModelVideo::setBemerkung(BX_DB_EntityVideo *video, const BX_Util_String &bemerkung)
{
    if (!setColumn(video, 5, QString(bemerkung)))
        return false;
    video->setBemerkung(bemerkung);
    return true;
}

bool BX_DB_TableModelVideo::setSaison(BX_DB_EntityVideo *video, int saison)
{
    if (!setColumn(video, 6, saison))
        return false;
    video->setSaison(saison);
    return true;
}

bool BX_DB_TableModelVideo::setUrl(BX_DB_EntityVideo *video, const BX_Util_String &url)
{
    if (!setColumn(video, 7, QString(url)))
        return false;
    video->setUrl(url);
    return true;
}
