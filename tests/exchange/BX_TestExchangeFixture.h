#pragma once
// A small club in a temporary database for the exchange tests: two seasons,
// three teams with squads, one game with its players, one appointment with
// attendance, two set plays, one video with clips and two bookmarks. Names
// carry characters that XML must escape.
#include "BX_DB_TableModel.h"
#include "BX_DB_XMLStreamWriter.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"

#include <QBuffer>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QXmlStreamReader>
#include <memory>

namespace BX_TestExchange {

inline QStringList clubStatements()
{
    return {
        "INSERT INTO saison (id, name) VALUES (1, '2023/24'), (2, '2024/25')",
        "INSERT INTO verein (id, name) VALUES (1, 'TV Nord'), (2, 'HSG Sued & Co'), (3, 'SC Ost')",
        "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren'), (2, 'Damen')",
        "INSERT INTO liga (id, name) VALUES (1, 'Oberliga'), (2, 'Landesliga')",
        "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES "
        "(1, 1, 1, 1, 1), (2, 2, 2, 1, 1), (3, 1, 1, 2, 2)",
        "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES "
        "(1, 'Anna <A>', 170, 60, '01.02.2000', NULL), (2, 'Bert \"B\"', NULL, 80, '', 'Kapitaen'), "
        "(3, 'Cara', 165, 55, '03.04.2001', ''), (4, 'Dora', 180, 70, '', '')",
        "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES "
        "(1, 1, 1, 7, 2, 'nicht exportiert'), (2, 2, 2, 9, 3, ''), (3, 3, 1, 7, 2, '')",
        "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES "
        "(1, '20.05.1995', 1, 2, '18:00', 1, 1, 2)",
        "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES "
        "(1, 1, 1, 7, 1, 'T;A', 1), (2, 1, 3, 11, 1, '', 2), (3, 1, 0, 0, 2, '', 2)",
        "INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, saison) VALUES "
        "(1, '03.04.2024', 3, 1, '18:00', '19:30', 'Halle \"A\"', NULL, 2), "
        "(2, '05.04.2024', 3, NULL, '18:00', '19:30', '', '', 2)",
        "INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES (1, 1, 2, 1, 'ok')",
        "INSERT INTO situation (id, name) VALUES (1, 'Gegenstoss'), (2, '7m')",
        "INSERT INTO ausloesehandlung (id, name, situation, code) VALUES "
        "(1, 'Kreuzen', 1, 'c1'), (2, 'Sperre', 2, 'c2')",
        "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 1, 2)",
        "INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison) VALUES "
        "(1, '01.06.2024', 1, 3, '/v/game.mp4', 'Finale', 2), (2, '02.06.2024', 2, 2, '', '', 1)",
        "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2) VALUES "
        "(1, 1, '00:00:10', '00:00:20', 4, 2, 1, 'gut<<||snapshot||>>0.5;3,0.1,0.2', 2), "
        "(2, 1, '00:01:00', '00:01:05', 0, 0, 0, NULL, 0)",
        "INSERT INTO web_browser (id, name, url, team) VALUES "
        "(1, 'Verband', 'https://x.example/?a=1&b=2', 1), (2, 'Halle', 'https://halle.example', 0)",
    };
}

// Runs the statements on the facade's connection and lets every shared
// model read its table again.
inline bool seed(BX_DataBase &db, const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery query(db.getSqlDatabase());
        if (!query.exec(sql)) {
            qWarning() << sql << query.lastError().text();
            return false;
        }
    }
    for (int type = 0; type <= 20; ++type) {
        if (BX_DB_TableModel *model = db.getTableModel(eEntityType(type))) {
            model->select();
            model->initMaxId();
        }
    }
    return true;
}

// A new in-memory database with the small club in it; null on failure.
inline std::unique_ptr<BX_DataBase> openClub(const QStringList &extra = {})
{
    auto db = std::make_unique<BX_DataBase>(nullptr);
    if (!db->initDataBase(QStringLiteral(":memory:"), true))
        return nullptr;
    if (!seed(*db, clubStatements() + extra))
        return nullptr;
    return db;
}

// Every row of the small club chosen.
inline BX_DB_XMLStreamWriter::Selection everything()
{
    BX_DB_XMLStreamWriter::Selection chosen;
    chosen.teams = {1, 2, 3};
    chosen.termine = {1, 2};
    chosen.spiele = {1};
    chosen.alhs = {1, 2};
    chosen.videos = {1, 2};
    chosen.lesezeichen = {1, 2};
    return chosen;
}

// The document of the chosen rows; empty when the writer reported a failure.
inline QByteArray document(BX_DataBase &db, const BX_DB_XMLStreamWriter::Selection &chosen)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!BX_DB_XMLStreamWriter::writeDocument(&db, &buffer, chosen))
        return QByteArray();
    return buffer.data();
}

// "Section: Element:Id Element:Id | Section: ..." of a written document,
// the entries of each section in file order, children left out.
inline QString sectionIds(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    QStringList sections;
    QStringList entries;
    QString section;
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (depth == 2) {
                section = reader.name().toString();
                entries.clear();
            } else if (depth == 3) {
                entries << reader.name().toString() + QLatin1Char(':')
                               + reader.attributes().value(QStringLiteral("Id")).toString();
            }
        } else if (reader.isEndElement()) {
            if (depth == 2)
                sections << (entries.isEmpty() ? section : section + QLatin1Char(' ') + entries.join(QLatin1Char(' ')));
            --depth;
        }
    }
    if (reader.hasError())
        return QStringLiteral("error: ") + reader.errorString();
    return sections.join(QStringLiteral(" | "));
}

}
