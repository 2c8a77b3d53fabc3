/*
 * Keeps the team table, whose rows join a club, a side, a league and a season by their ids.
 * addTeam writes at once and insertTeam leaves a pending row; both wrap the returned id in a
 * cached BX_DB_EntityTeam and give null for id 0. setTeam updates the entity only after the model
 * accepts all four values, and hasTeam asks the database directly instead of the model rows.
 */
#include "BX_DB_TableModelTeam.h"

#include "BX_DB_EntityTeam.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>

static QList<QString> labelsTeam()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Verein")
        << QStringLiteral("Mannschaft")
        << QStringLiteral("Liga")
        << QStringLiteral("Saison");
}

BX_DB_TableModelTeam::BX_DB_TableModelTeam(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityTeam, labelsTeam(), parent)
{
}

BX_DB_EntityTeam *BX_DB_TableModelTeam::addTeam(int verein, int mannschaft, int liga, int saison)
{
    const int id = insertRowNow({verein, mannschaft, liga, saison}, 0, "No database open for insertion of team");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTeam(dataBase, id, verein, mannschaft, liga, saison);
    cacheEntity(entity);
    return entity;
}

BX_DB_EntityTeam *BX_DB_TableModelTeam::insertTeam(int verein, int mannschaft, int liga, int saison)
{
    const int id = appendPendingRow({verein, mannschaft, liga, saison}, "No database open for insertion of spiel");
    if (id == 0)
        return nullptr;
    auto *entity = new BX_DB_EntityTeam(dataBase, id, verein, mannschaft, liga, saison);
    cacheEntity(entity);
    return entity;
}

bool BX_DB_TableModelTeam::setTeam(BX_DB_EntityTeam *team, int verein, int mannschaft, int liga, int saison)
{
    // Columns 1 to 4 follow the label order: club, side, league, season.
    if (!setPendingValues(team, {{1, verein}, {2, mannschaft}, {3, liga}, {4, saison}},
                          QObject::tr("Das Team wurde unter dem aktuellen Filter nicht gefunden. "
                                      "Aenderungen wurden nicht uebernommen.")))
        return false;
    team->setVerein(verein);
    team->setMannschaft(mannschaft);
    team->setLiga(liga);
    team->setSaison(saison);
    return true;
}

// The statement has ten placeholders: the nine-argument arg fills %1 to %9, and the second arg
// call fills the remaining %10 with the league id. The result is true when the query yields a row,
// and false also when the query cannot be prepared or run, so a failed query reads as no such
// team.
bool BX_DB_TableModelTeam::hasTeam(int verein, int mannschaft, int liga, int saison)
{
    using G = BX_Util_Global;
    // ids only: they are formatted into the statement as decimal numbers
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE (%3 = %4) AND (%5 = %6) AND (%7 = %8) AND (%9 = %10)")
                            .arg(G::columnId(), G::tableTeam(), G::tableVerein(), QString::number(verein),
                                 G::tableMannschaft(), QString::number(mannschaft), G::tableSaison(),
                                 QString::number(saison), G::tableLiga())
                            .arg(liga);
    QSqlQuery query(QSqlTableModel::database());
    if (!query.prepare(sql) || !query.exec()) {
        qDebug() << Q_FUNC_INFO << query.lastError().text();
        return false;
    }
    // Only the presence of a first row is checked; the selected id is never read.
    return query.next();
}
