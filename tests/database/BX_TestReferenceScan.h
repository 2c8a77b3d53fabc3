/*
 * Finds stored ids that point at no row. A fixed list of (table, column, target) triples drives
 * one query per triple, and each query selects the rows whose non-null, non-zero value is missing
 * from the target's ids. Both hits and failed queries become text lines. A second pass reads each
 * collection's code and looks up every clip id it names, one count query per item. The lines of
 * both passes are sorted together before they are returned.
 */
#pragma once
// The scan every removal test ends with: rows that refer to a row that does
// not exist. Ids are handed out as max(id)+1 when a file is opened, so such a
// reference would silently point at the next new row of that table.
#include "BX_Util_Global.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace BX_TestDb {

// "table.column id -> missing id" of every dangling reference, sorted; empty
// when the file is clean. 0 and NULL mean "none" and are no reference.
inline QStringList danglingReferences(QSqlDatabase db)
{
    using G = BX_Util_Global;
    // One foreign key: the column of table that must hold an id of target.
    struct Reference
    {
        QString table;
        QString column;
        QString target;
    };
    // Most entries check a column named after its target table. Extra columns, such as a clip's
    // second to fourth player or the home and guest team, have their own names but check the same
    // target.
    const QList<Reference> references{
        {G::tableAusloesehandlung(), G::tableSituation(), G::tableSituation()},
        {G::tablePlaybook(), G::tableTeam(), G::tableTeam()},
        {G::tablePlaybook(), G::tableAusloesehandlung(), G::tableAusloesehandlung()},
        {G::tableClip(), G::tableVideo(), G::tableVideo()},
        {G::tableClip(), G::tableSpieler(), G::tableSpieler()},
        {G::tableClip(), G::columnSpieler2(), G::tableSpieler()},
        {G::tableClip(), G::columnSpieler3(), G::tableSpieler()},
        {G::tableClip(), G::columnSpieler4(), G::tableSpieler()},
        {G::tableClip(), G::tableSituation(), G::tableSituation()},
        {G::tableClip(), G::columnSituation2(), G::tableSituation()},
        {G::tableClip(), G::tablePlaybook(), G::tablePlaybook()},
        {G::tableClip(), G::columnPlaybook2(), G::tablePlaybook()},
        {G::tableSpielTermin(), G::columnHeim(), G::tableTeam()},
        {G::tableSpielTermin(), G::columnGast(), G::tableTeam()},
        {G::tableSpielTermin(), G::tableSaison(), G::tableSaison()},
        {G::tableSpielSpieler(), G::tableSpielTermin(), G::tableSpielTermin()},
        {G::tableSpielSpieler(), G::tableSpieler(), G::tableSpieler()},
        {G::tableSpielSpieler(), G::tableTeam(), G::tableTeam()},
        {G::tableTeam(), G::tableVerein(), G::tableVerein()},
        {G::tableTeam(), G::tableMannschaft(), G::tableMannschaft()},
        {G::tableTeam(), G::tableLiga(), G::tableLiga()},
        {G::tableTeam(), G::tableSaison(), G::tableSaison()},
        {G::tableTeamSpieler(), G::tableTeam(), G::tableTeam()},
        {G::tableTeamSpieler(), G::tableSpieler(), G::tableSpieler()},
        {G::tableTeamSpieler(), G::tablePosition(), G::tablePosition()},
        {G::tableTermin(), G::tableTeam(), G::tableTeam()},
        {G::tableTermin(), G::tableTerminArt(), G::tableTerminArt()},
        {G::tableTermin(), G::tableSaison(), G::tableSaison()},
        {G::tableTerminSpieler(), G::tableTermin(), G::tableTermin()},
        {G::tableTerminSpieler(), G::tableSpieler(), G::tableSpieler()},
        {G::tableTerminSpieler(), G::tableTerminStatus(), G::tableTerminStatus()},
        {G::tableVideo(), G::columnHeim(), G::tableTeam()},
        {G::tableVideo(), G::columnGast(), G::tableTeam()},
        {G::tableVideo(), G::tableSaison(), G::tableSaison()},
        {G::tableWebBrowser(), G::tableTeam(), G::tableTeam()},
    };
    QStringList found;
    for (const Reference &r : references) {
        QSqlQuery query(db);
        // The one arg call fills all three names, and %2 is used four times. The query returns the
        // referring row's id and the value that has no match.
        const QString sql = QStringLiteral("SELECT r.id, r.%2 FROM %1 r WHERE r.%2 IS NOT NULL AND r.%2 <> 0 "
                                           "AND r.%2 NOT IN (SELECT id FROM %3)")
                                .arg(r.table, r.column, r.target);
        // A failed query, for example over a column the table lacks, adds a line with the error
        // and moves on, so the result is not empty and the remaining references are still checked.
        if (!query.exec(sql)) {
            found << QStringLiteral("%1.%2: %3").arg(r.table, r.column, query.lastError().text());
            continue;
        }
        // Example: row 5 whose column holds 9, while the target has no id 9, adds "table.column 5
        // -> 9".
        while (query.next())
            found << QStringLiteral("%1.%2 %3 -> %4")
                         .arg(r.table, r.column, query.value(0).toString(), query.value(1).toString());
    }
    // a collection's code lists its clips as "clipId,rate;..."
    QSqlQuery collections(db);
    if (collections.exec(QStringLiteral("SELECT id, code FROM %1").arg(G::tableSammlung()))) {
        while (collections.next()) {
            // SkipEmptyParts drops the empty item that a trailing ';' would leave.
            const QStringList items = collections.value(1).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (const QString &item : items) {
                // The text before the first comma is the clip id: "12,3" gives 12, and text that
                // is no number gives 0.
                const int clipId = item.section(QLatin1Char(','), 0, 0).toInt();
                if (clipId == 0)
                    continue;
                QSqlQuery clip(db);
                // The exec result is not checked; if it fails, next() is false and nothing is
                // added.
                clip.exec(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2").arg(G::tableClip()).arg(clipId));
                if (clip.next() && clip.value(0).toInt() == 0)
                    found << QStringLiteral("%1.code %2 -> %3")
                                 .arg(G::tableSammlung(), collections.value(0).toString())
                                 .arg(clipId);
            }
        }
    }
    // Sorting makes the result independent of the reference order and the row order, so it can be
    // compared as a whole.
    found.sort();
    return found;
}

}
