/*
 * Keeps appointments. Each row holds a date, a team id, a kind id, a start and an end time, a
 * place, a remark and a season id. Dates and times are stored as text made by standardString and
 * hhmmString, while the entity keeps the typed values, so add, insert and every setter convert in
 * the same way. addTermin writes the row at once and insertTermin leaves it pending; both cache
 * the new entity. The setters go through setColumns and change the entity only on success.
 * ortListe reads the places straight from the stored table.
 */
#include "BX_DB_TableModelTermin.h"

#include "BX_DB_EntityTermin.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

static QList<QString> labelsTermin()
{
    // Each label's index is the column number used below, from Datum (1) to Saison (8).
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Team")
        << QStringLiteral("Art")
        << QStringLiteral("Von")
        << QStringLiteral("Bis")
        << QStringLiteral("Ort")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Saison");
}

BX_DB_TableModelTermin::BX_DB_TableModelTermin(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTermin, labelsTermin(), parent)
{
    // removing a season's or a team's appointments leaves thousands of rows
    // pending, and every cell read would count them again
    keepRowCount();
}

BX_DB_EntityTermin *BX_DB_TableModelTermin::addTermin(BX_Util_Date datum, int team, int terminArt,
                                                      BX_Util_Time von, BX_Util_Time bis, BX_Util_String ort,
                                                      BX_Util_String bemerkung, int saison)
{
    // The values go in column order; ort and bemerkung are turned into QString so they fit the
    // QVariant list. An id of 0 means nothing was written, and no entity is made.
    const int id = insertRowNow({datum.standardString(), team, terminArt, von.hhmmString(), bis.hhmmString(),
                                 QString(ort), QString(bemerkung), saison},
                                0, "No database open for insertion of team");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTermin(dataBase, id, datum, team, terminArt, von, bis, ort, bemerkung, saison);
    cacheEntity(entity);
    return entity;
}

BX_DB_EntityTermin *BX_DB_TableModelTermin::insertTermin(BX_Util_Date datum, int team, int terminArt,
                                                         BX_Util_Time von, BX_Util_Time bis, BX_Util_String ort,
                                                         BX_Util_String bemerkung, int saison)
{
    // This builds the same values as addTermin, but appendPendingRow only adds a pending row; its
    // id, or 0 without a database, decides whether an entity is cached.
    const int id = appendPendingRow({datum.standardString(), team, terminArt, von.hhmmString(), bis.hhmmString(),
                                     QString(ort), QString(bemerkung), saison},
                                    "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTermin(dataBase, id, datum, team, terminArt, von, bis, ort, bemerkung, saison);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelTermin::setColumns(BX_DB_EntityTermin *termin, const QList<QPair<int, QVariant>> &columnValues)
{
    // Every setter comes through here; the text is shown when the appointment's row is not under
    // the current filter.
    return setPendingValues(termin, columnValues,
                            QObject::tr("Der Termin wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Aenderungen wurden nicht uebernommen."));
}

bool BX_DB_TableModelTermin::setTermin(BX_DB_EntityTermin *termin, BX_Util_Date datum, int team, int terminArt,
                                       BX_Util_Time von, BX_Util_Time bis, BX_Util_String ort,
                                       BX_Util_String bemerkung, int saison)
{
    // All eight columns go in one call with at most one not-found box; the entity takes the new
    // values only after that call returned true.
    if (!setColumns(termin, {{1, datum.standardString()},
                             {2, team},
                             {3, terminArt},
                             {4, von.hhmmString()},
                             {5, bis.hhmmString()},
                             {6, QString(ort)},
                             {7, QString(bemerkung)},
                             {8, saison}}))
        return false;
    termin->setDatum(datum);
    termin->setTeam(team);
    termin->setTerminArt(terminArt);
    termin->setVon(von);
    termin->setBis(bis);
    termin->setOrt(ort);
    termin->setBemerkung(bemerkung);
    termin->setSaison(saison);
    return true;
}

bool BX_DB_TableModelTermin::setDatum(BX_DB_EntityTermin *termin, BX_Util_Date datum)
{
    // Converted with standardString exactly as in addTermin, so the column keeps a single text
    // form.
    if (!setColumns(termin, {{1, datum.standardString()}}))
        return false;
    termin->setDatum(datum);
    return true;
}

bool BX_DB_TableModelTermin::setTeam(BX_DB_EntityTermin *termin, int team)
{
    if (!setColumns(termin, {{2, team}}))
        return false;
    termin->setTeam(team);
    return true;
}

bool BX_DB_TableModelTermin::setTerminArt(BX_DB_EntityTermin *termin, int terminArt)
{
    if (!setColumns(termin, {{3, terminArt}}))
        return false;
    termin->setTerminArt(terminArt);
    return true;
}

bool BX_DB_TableModelTermin::setVon(BX_DB_EntityTermin *termin, BX_Util_Time von)
{
    // Times are converted with hhmmString here and in setBis, matching add and insert.
    if (!setColumns(termin, {{4, von.hhmmString()}}))
        return false;
    termin->setVon(von);
    return true;
}

bool BX_DB_TableModelTermin::setBis(BX_DB_EntityTermin *termin, BX_Util_Time bis)
{
    if (!setColumns(termin, {{5, bis.hhmmString()}}))
        return false;
    termin->setBis(bis);
    return true;
}

bool BX_DB_TableModelTermin::setOrt(BX_DB_EntityTermin *termin, BX_Util_String ort)
{
    if (!setColumns(termin, {{6, QString(ort)}}))
        return false;
    termin->setOrt(ort);
    return true;
}

bool BX_DB_TableModelTermin::setBemerkung(BX_DB_EntityTermin *termin, BX_Util_String bemerkung)
{
    if (!setColumns(termin, {{7, QString(bemerkung)}}))
        return false;
    termin->setBemerkung(bemerkung);
    return true;
}

bool BX_DB_TableModelTermin::setSaison(BX_DB_EntityTermin *termin, int saison)
{
    if (!setColumns(termin, {{8, saison}}))
        return false;
    termin->setSaison(saison);
    return true;
}

QStringList BX_DB_TableModelTermin::ortListe()
{
    QStringList places;
    QSqlQuery query(QSqlTableModel::database());
    // Asks the database, not the model: SELECT DISTINCT over the place column of the appointment
    // table, with both names taken from BX_Util_Global.
    const QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2")
                            .arg(BX_Util_Global::columnOrt(), BX_Util_Global::tableTermin());
    // A failed prepare or exec is logged and gives an empty list, which the caller cannot tell
    // apart from a table with no places.
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return places;
    }
    while (query.next()) {
        // NULL and the empty text are both "no place": listed once
        const QString place = query.value(0).toString();
        if (!places.contains(place))
            places.append(place);
    }
    return places;
}
