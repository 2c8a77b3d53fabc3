/*
 * Writes an export document of the selected rows and of every row they refer to. writeDocument
 * keeps one id set per section and walks the sections in a fixed order. Each section's writer
 * reads its rows through selectRows, writes them as elements via writeEntry, and adds the ids
 * found in reference columns to the sets of later sections, so one pass also exports the
 * referenced rows. Shape and ChildShape tie database columns to attribute names by position, and
 * the Reference lists name the positions that hold ids of other rows. Team, Termin, Spiel and
 * Video also nest the child rows that point back to them.
 */
#include "BX_DB_XMLStreamWriter.h"

#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

#include <QDebug>
#include <QIODevice>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace {

using G = BX_Util_Global;

// A column of a row and the set that collects the row it refers to.
struct Reference
{
    // An index into a row's values in the Shape's or ChildShape's column order, not a database
    // column number.
    int column;
    // A null set means the reference is not followed.
    QSet<int> *ids;
};

// One element kind: the row's table, the columns read and the attribute
// each column fills (the element's Id comes from the id it was called with).
struct Shape
{
    QString element;
    QString table;
    // Paired by index with attributes. The loop runs over attributes, and an attribute beyond the
    // columns is written empty.
    QStringList columns;
    QStringList attributes;
};

// The rows that belong to a parent element: column 0 is the row's own id,
// the parent's id is written as the second attribute.
struct ChildShape
{
    QString element;
    QString table;
    // The child table's column holding the parent's id; children are selected by it.
    QString parentColumn;
    QString parentAttribute;
    // Column 0 must be the child's own id: it becomes the first attribute, and the parent's id is
    // written right after it.
    QStringList columns;
    QStringList attributes;
};

// Runs "SELECT columns FROM table WHERE key = ?" with the id bound.
bool selectRows(BX_DataBase *db, const QString &table, const QStringList &columns, const QString &key, int id,
                QList<QVariantList> *rows)
{
    QSqlQuery query(db->getSqlDatabase());
    // Table and column names are spliced into the text, and every caller here passes names from
    // BX_Util_Global; only the id is bound.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                            .arg(columns.join(QStringLiteral(", ")), table, key);
    // Rows are read once, forward, which lets the driver skip caching them.
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        qWarning() << Q_FUNC_INFO << sql << query.lastError().text();
        return false;
    }
    query.addBindValue(id);
    if (!query.exec()) {
        qWarning() << Q_FUNC_INFO << sql << query.lastError().text();
        return false;
    }
    // Values follow the order of columns and are appended to rows, which is not cleared first; no
    // match returns true with nothing appended.
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < columns.size(); ++i)
            values << query.value(i);
        rows->append(values);
    }
    return true;
}

// NULL is written as the empty text, never as a missing attribute or "0".
QString attributeText(const QVariant &value)
{
    // An index past a row's end gives an invalid QVariant, which is null, so a missing column is
    // written empty as well.
    return value.isNull() ? QString() : value.toString();
}

void addReferences(const QVariantList &values, const QList<Reference> &references)
{
    for (const Reference &reference : references) {
        // A null set skips the reference, and a column past the row's end is skipped rather than
        // read.
        if (!reference.ids || reference.column >= values.size())
            continue;
        // a value beyond an int names no row rather than the row it wraps to
        const int id = BX_DB_TableModel::storedId(values.at(reference.column));
        if (id > 0) // ids start at 1: 0 and below name no row
            reference.ids->insert(id);
    }
}

// Writes the element of the row with the id and, for a parent kind, its
// children; the children's rows are handed back for references of their own.
bool writeEntry(BX_DataBase *db, QXmlStreamWriter *xml, const Shape &shape, int id,
                const QList<Reference> &rowReferences, const ChildShape *child = nullptr,
                const QList<Reference> &childReferences = {}, QList<QVariantList> *childRows = nullptr)
{
    if (!db)
        return false;
    QList<QVariantList> rows;
    // Selected by the id column, so normally one row. No row writes nothing, still returns true,
    // and leaves that id out of the file.
    if (!selectRows(db, shape.table, shape.columns, G::columnId(), id, &rows))
        return false;
    bool ok = true;
    for (const QVariantList &values : qAsConst(rows)) {
        xml->writeStartElement(shape.element);
        // The Id comes from the argument, not from a column, so no shape lists an id column of its
        // own.
        xml->writeAttribute(QStringLiteral("Id"), QString::number(id));
        for (int i = 0; i < shape.attributes.size(); ++i)
            xml->writeAttribute(shape.attributes.at(i), attributeText(values.value(i)));
        if (child) {
            QList<QVariantList> children;
            // Children are found by their parent column and written inside the parent element,
            // before it closes.
            if (selectRows(db, child->table, child->columns, child->parentColumn, id, &children)) {
                for (const QVariantList &childValues : qAsConst(children)) {
                    xml->writeStartElement(child->element);
                    // For a clip of video 7 the order is Id, Video="7", Von, Bis, Spieler,
                    // Situation, ALH, Bemerkung.
                    xml->writeAttribute(child->attributes.at(0), attributeText(childValues.value(0)));
                    xml->writeAttribute(child->parentAttribute, QString::number(id));
                    for (int i = 1; i < child->attributes.size(); ++i)
                        xml->writeAttribute(child->attributes.at(i), attributeText(childValues.value(i)));
                    xml->writeEndElement();
                    addReferences(childValues, childReferences);
                }
                // Only the rows of a successful child query are handed back.
                if (childRows)
                    childRows->append(children);
            } else {
                // A failed child query still closes the parent element below; the failure is
                // passed up through ok.
                ok = false;
            }
        }
        xml->writeEndElement();
        // Within a set the order of insertion does not matter, since writeDocument sorts the ids
        // before writing.
        addReferences(values, rowReferences);
    }
    return ok;
}

Shape nameShape(const QString &element, const QString &table)
{
    return {element, table, {G::columnName()}, {QStringLiteral("Name")}};
}

} // namespace

// Bookmarks refer to nothing, so they pull no other rows into the file.
bool BX_DB_XMLStreamWriter::writeLesezeichen(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    // Built once, at the first call, and shared by all later calls.
    static const Shape shape{QStringLiteral("Lesezeichen"), G::tableWebBrowser(),
                             {G::columnName(), G::columnUrl()}, {QStringLiteral("Name"), QStringLiteral("Url")}};
    return writeEntry(db, xml, shape, id, {});
}

bool BX_DB_XMLStreamWriter::writeVideo(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                                       QSet<int> *players, QSet<int> *alhs, QSet<int> *situations,
                                       QSet<int> *seasons)
{
    static const Shape shape{QStringLiteral("Video"), G::tableVideo(),
                             {G::columnDatum(), G::columnHeim(), G::columnGast(), G::columnFilename(),
                              G::columnBemerkung(), G::tableSaison()},
                             {QStringLiteral("Datum"), QStringLiteral("Heim"), QStringLiteral("Gast"),
                              QStringLiteral("Filename"), QStringLiteral("Bemerkung"), QStringLiteral("Saison")}};
    static const ChildShape clip{QStringLiteral("Clip"), G::tableClip(), G::tableVideo(), QStringLiteral("Video"),
                                 {G::columnId(), G::columnVon(), G::columnBis(), G::tableSpieler(),
                                  G::tableSituation(), G::tablePlaybook(), G::columnBemerkung()},
                                 {QStringLiteral("Id"), QStringLiteral("Von"), QStringLiteral("Bis"),
                                  QStringLiteral("Spieler"), QStringLiteral("Situation"), QStringLiteral("ALH"),
                                  QStringLiteral("Bemerkung")}};
    QList<QVariantList> clips;
    // Positions 1 and 2 are Heim and Gast, both teams, and 5 is the season. In clips, 3 is the
    // player and 4 the situation; the playbook column 5 is resolved below instead.
    bool ok = writeEntry(db, xml, shape, id, {{1, teams}, {2, teams}, {5, seasons}}, &clip,
                         {{3, players}, {4, situations}}, &clips);
    // A clip keeps a team's playbook entry, not the set play itself: the set
    // play that the entry names joins the file, so the file stays complete.
    if (!alhs)
        return ok;
    for (const QVariantList &values : qAsConst(clips)) {
        // Column 5 of a clip is its playbook entry; ids of 0 or less name no entry and are
        // skipped.
        const int playbook = BX_DB_TableModel::storedId(values.value(5));
        if (playbook <= 0)
            continue;
        QList<QVariantList> rows;
        // One query per clip. A failed one makes the result false, but the remaining clips are
        // still looked at.
        if (!selectRows(db, G::tablePlaybook(), {G::tableAusloesehandlung()}, G::columnId(), playbook, &rows)) {
            ok = false;
            continue;
        }
        for (const QVariantList &row : qAsConst(rows))
            addReferences(row, {{0, alhs}});
    }
    return ok;
}

bool BX_DB_XMLStreamWriter::writeALH(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *situations)
{
    static const Shape shape{QStringLiteral("ALH"), G::tableAusloesehandlung(),
                             {G::columnName(), G::tableSituation(), G::columnCode()},
                             {QStringLiteral("Name"), QStringLiteral("Situation"), QStringLiteral("Code")}};
    // Column 1 is the situation.
    return writeEntry(db, xml, shape, id, {{1, situations}});
}

bool BX_DB_XMLStreamWriter::writeSpiel(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                                       QSet<int> *players, QSet<int> *seasons)
{
    static const Shape shape{QStringLiteral("Spiel"), G::tableSpielTermin(),
                             {G::columnDatum(), G::columnHeim(), G::columnGast(), G::columnUhrzeit(),
                              G::tableSaison(), G::columnAnwurf(), G::columnSpielArt()},
                             {QStringLiteral("Datum"), QStringLiteral("Heim"), QStringLiteral("Gast"),
                              QStringLiteral("Uhrzeit"), QStringLiteral("Saison"), QStringLiteral("Anwurf"),
                              QStringLiteral("SpielArt")}};
    static const ChildShape rows{QStringLiteral("SpielSpieler"), G::tableSpielSpieler(), G::tableSpielTermin(),
                                 QStringLiteral("Spiel"),
                                 {G::columnId(), G::tableSpieler(), G::columnNummer(), G::columnSpielerTyp(),
                                  G::columnCode()},
                                 {QStringLiteral("Id"), QStringLiteral("Spieler"), QStringLiteral("Nummer"),
                                  QStringLiteral("Typ"), QStringLiteral("Code")}};
    // Columns 1 and 2 are Heim and Gast and column 4 is the season; each SpielSpieler row adds its
    // player.
    return writeEntry(db, xml, shape, id, {{1, teams}, {2, teams}, {4, seasons}}, &rows, {{1, players}});
}

bool BX_DB_XMLStreamWriter::writeTermin(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                                        QSet<int> *players, QSet<int> *seasons)
{
    static const Shape shape{QStringLiteral("Termin"), G::tableTermin(),
                             {G::columnDatum(), G::tableTeam(), G::tableTerminArt(), G::columnVon(),
                              G::columnBis(), G::columnOrt(), G::columnBemerkung(), G::tableSaison()},
                             {QStringLiteral("Datum"), QStringLiteral("Team"), QStringLiteral("Art"),
                              QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Ort"),
                              QStringLiteral("Bemerkung"), QStringLiteral("Saison")}};
    static const ChildShape rows{QStringLiteral("TerminSpieler"), G::tableTerminSpieler(), G::tableTermin(),
                                 QStringLiteral("Termin"),
                                 {G::columnId(), G::tableSpieler(), G::tableTerminStatus(), G::columnBemerkung()},
                                 {QStringLiteral("Id"), QStringLiteral("Spieler"), QStringLiteral("Status"),
                                  QStringLiteral("Bemerkung")}};
    // Column 1 is the team and column 7 the season; each TerminSpieler row adds its player.
    return writeEntry(db, xml, shape, id, {{1, teams}, {7, seasons}}, &rows, {{1, players}});
}

bool BX_DB_XMLStreamWriter::writeTeam(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *players,
                                      QSet<int> *clubs, QSet<int> *teamClasses, QSet<int> *leagues,
                                      QSet<int> *seasons)
{
    static const Shape shape{QStringLiteral("Team"), G::tableTeam(),
                             {G::tableVerein(), G::tableMannschaft(), G::tableLiga(), G::tableSaison()},
                             {QStringLiteral("Verein"), QStringLiteral("Mannschaft"), QStringLiteral("Liga"),
                              QStringLiteral("Saison")}};
    static const ChildShape rows{QStringLiteral("TeamSpieler"), G::tableTeamSpieler(), G::tableTeam(),
                                 QStringLiteral("Team"),
                                 {G::columnId(), G::tableSpieler(), G::columnNummer(), G::tablePosition()},
                                 {QStringLiteral("Id"), QStringLiteral("Spieler"), QStringLiteral("Nummer"),
                                  QStringLiteral("Position")}};
    // A team pulls in its club, team class, league and season through columns 0 to 3, and its
    // players through its TeamSpieler rows.
    return writeEntry(db, xml, shape, id, {{0, clubs}, {1, teamClasses}, {2, leagues}, {3, seasons}}, &rows,
                      {{1, players}});
}

bool BX_DB_XMLStreamWriter::writeSpieler(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    static const Shape shape{QStringLiteral("Spieler"), G::tableSpieler(),
                             {G::columnName(), G::columnGroesse(), G::columnGewicht(), G::columnDatum(),
                              G::columnBemerkung()},
                             {QStringLiteral("Name"), QStringLiteral("Groesse"), QStringLiteral("Gewicht"),
                              QStringLiteral("Datum"), QStringLiteral("Bemerkung")}};
    return writeEntry(db, xml, shape, id, {});
}

bool BX_DB_XMLStreamWriter::writeSituation(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    // These name-only kinds add no ids, so they can close the chain of sections.
    return writeEntry(db, xml, nameShape(QStringLiteral("Situation"), G::tableSituation()), id, {});
}

bool BX_DB_XMLStreamWriter::writeVerein(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    return writeEntry(db, xml, nameShape(QStringLiteral("Verein"), G::tableVerein()), id, {});
}

bool BX_DB_XMLStreamWriter::writeMannschaft(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    return writeEntry(db, xml, nameShape(QStringLiteral("Mannschaft"), G::tableMannschaft()), id, {});
}

bool BX_DB_XMLStreamWriter::writeLiga(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    return writeEntry(db, xml, nameShape(QStringLiteral("Liga"), G::tableLiga()), id, {});
}

bool BX_DB_XMLStreamWriter::writeSaison(BX_DataBase *db, QXmlStreamWriter *xml, int id)
{
    return writeEntry(db, xml, nameShape(QStringLiteral("Saison"), G::tableSaison()), id, {});
}

int BX_DB_XMLStreamWriter::Selection::count() const
{
    // Sums the six selectable sets; ids of different kinds count apart, and referenced rows are
    // not included.
    return int(teams.size() + termine.size() + spiele.size() + alhs.size() + videos.size() + lesezeichen.size());
}

QStringList BX_DB_XMLStreamWriter::sectionNames()
{
    // Index s of this list names section s in writeDocument, so both lists must keep the same
    // order.
    return {QStringLiteral("WebBrowser"), QStringLiteral("Player"),  QStringLiteral("Playbook"),
            QStringLiteral("Spiele"),     QStringLiteral("Termine"), QStringLiteral("Teams"),
            QStringLiteral("Kader"),      QStringLiteral("Situationen"), QStringLiteral("Vereine"),
            QStringLiteral("Mannschaften"), QStringLiteral("Ligen"), QStringLiteral("Saisons")};
}

bool BX_DB_XMLStreamWriter::writeDocument(BX_DataBase *db, QIODevice *device, const Selection &selection)
{
    if (!db || !device)
        return false;
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    // One root holds the twelve section elements, which are written even when empty: an empty
    // selection gives a root with twelve empty sections.
    xml.writeStartElement(QStringLiteral("BrontexDatenbank"));

    // Every reference points to a later section, so each set is complete
    // when its section is written and one pass writes the closure.
    QSet<int> bookmarks = selection.lesezeichen;
    QSet<int> videos = selection.videos;
    QSet<int> alhs = selection.alhs;
    QSet<int> games = selection.spiele;
    QSet<int> appointments = selection.termine;
    QSet<int> teams = selection.teams;
    // These sets have no selection of their own and fill only through references.
    QSet<int> players, situations, clubs, teamClasses, leagues, seasons;

    using Write = std::function<bool(int)>;
    // Each entry holds a pointer to its set, not a copy, so a writer of an earlier section can
    // insert into the set a later section reads.
    const QList<QPair<QSet<int> *, Write>> sections{
        {&bookmarks, [&](int id) { return writeLesezeichen(db, &xml, id); }},
        {&videos, [&](int id) { return writeVideo(db, &xml, id, &teams, &players, &alhs, &situations, &seasons); }},
        {&alhs, [&](int id) { return writeALH(db, &xml, id, &situations); }},
        {&games, [&](int id) { return writeSpiel(db, &xml, id, &teams, &players, &seasons); }},
        {&appointments, [&](int id) { return writeTermin(db, &xml, id, &teams, &players, &seasons); }},
        {&teams, [&](int id) {
             return writeTeam(db, &xml, id, &players, &clubs, &teamClasses, &leagues, &seasons);
         }},
        {&players, [&](int id) { return writeSpieler(db, &xml, id); }},
        {&situations, [&](int id) { return writeSituation(db, &xml, id); }},
        {&clubs, [&](int id) { return writeVerein(db, &xml, id); }},
        {&teamClasses, [&](int id) { return writeMannschaft(db, &xml, id); }},
        {&leagues, [&](int id) { return writeLiga(db, &xml, id); }},
        {&seasons, [&](int id) { return writeSaison(db, &xml, id); }},
    };
    const QStringList names = sectionNames();
    bool ok = true;
    // A failure stops once the current section has closed; later sections are left out, but the
    // root is still closed.
    for (int s = 0; s < sections.size() && ok; ++s) {
        xml.writeStartElement(names.at(s));
        // ascending ids: two exports of the same rows give the same file
        QList<int> ids = sections.at(s).first->values();
        std::sort(ids.begin(), ids.end());
        for (int id : qAsConst(ids)) {
            // xml.hasError() reports a failed write to the device; a false from the row writer
            // stops the loop as well.
            ok = sections.at(s).second(id) && !xml.hasError();
            if (!ok)
                break;
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // On a database failure the device holds the sections up to the failing one, with the root and
    // the open section closed.
    return ok && !xml.hasError();
}
