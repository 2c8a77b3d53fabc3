/*
 * Turns an exchange file into per-kind maps of records and serves them as preview pages.
 * readXMLFile feeds the file piece by piece through a markup guard into a stream parser. It
 * matches each start element that has an Id against elementNames, fills a record through the
 * intFields and textFields tables, and files it either in the map of its kind or in refusedList
 * with a reason. The maps are not emptied between reads, so a second file adds to the first and
 * counts against the same record bound; only a cancelled read or destruction empties them. nPages
 * and pageData then group the non-empty maps by the pages() table.
 */
#include "BX_DB_XMLStreamReader.h"

#include "BX_DB_XMLMarkupGuard.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>

namespace {

using Element = BX_DB_XMLStreamReader_Element;

// Names and texts from the file shown in a message: escaped, the message is rich text.
void tellStreamCritical(const QString &pattern, const QStringList &texts)
{
    BX_Util_MessageBox::critical(QStringLiteral("<p>%1</p>").arg(BX_Util_MessageBox::richText(pattern, texts)));
}

// One numeric attribute: its name in the file and the record field it fills through a pointer to
// member, so one loop serves every name.
struct IntField
{
    const char *name;
    int Element::*field;
    bool reference; // names another record: a value that cannot be read refuses the record
};
struct TextField
{
    const char *name;
    QString Element::*field;
};

// Searched in order for every attribute, before textFields, and a name found here is never looked
// up as text. Reference entries are ids of other records; Art to Gewicht are plain numbers whose
// unreadable value only becomes 0.
const IntField intFields[] = {
    {"Verein", &Element::Verein, true},     {"Mannschaft", &Element::Mannschaft, true},
    {"Liga", &Element::Liga, true},         {"Saison", &Element::Saison, true},
    {"Spieler", &Element::Spieler, true},   {"Team", &Element::Team, true},
    {"Heim", &Element::Heim, true},         {"Gast", &Element::Gast, true},
    {"Termin", &Element::Termin, true},     {"Spiel", &Element::Spiel, true},
    {"Video", &Element::Video, true},       {"Situation", &Element::Situation, true},
    {"ALH", &Element::ALH, true},           {"Art", &Element::Art, false},
    {"Typ", &Element::Typ, false},          {"Status", &Element::Status, false},
    {"Position", &Element::Position, false}, {"Nummer", &Element::Nummer, false},
    {"Groesse", &Element::Groesse, false},  {"Gewicht", &Element::Gewicht, false},
    {"Master", &Element::Master, true},
};
// Values are copied as the file has them, without any check; attributes named in neither table are
// ignored.
const TextField textFields[] = {
    {"Name", &Element::Name}, {"Bemerkung", &Element::Bemerkung}, {"Datum", &Element::Datum},
    {"Uhrzeit", &Element::Uhrzeit}, {"Von", &Element::Von}, {"Bis", &Element::Bis},
    {"Ort", &Element::Ort}, {"Code", &Element::Code}, {"Filename", &Element::Filename}, {"Url", &Element::Url},
};

// The page groups in page order: their map, table, title and the maps handed out.
struct Page
{
    BX_DB_XMLStreamReader::eKind kind;
    QString table;
    QString title;
    // Handed to pageData in this order, first the group's own kind; no group has more than five,
    // the number of map outputs pageData offers.
    QList<BX_DB_XMLStreamReader::eKind> maps;
};

// Built anew on each call. Twelve groups: the child kinds TeamSpieler, TerminSpieler, SpielSpieler
// and Clip have no page of their own and are never handed out here, though readXMLFile still
// collects them.
QList<Page> pages()
{
    using R = BX_DB_XMLStreamReader;
    using G = BX_Util_Global;
    return {
        {R::eVerein, G::tableVerein(), QObject::tr("Vereine"), {R::eVerein}},
        {R::eMannschaft, G::tableMannschaft(), QObject::tr("Mannschaften"), {R::eMannschaft}},
        {R::eLiga, G::tableLiga(), QObject::tr("Ligen"), {R::eLiga}},
        {R::eSaison, G::tableSaison(), QObject::tr("Saisons"), {R::eSaison}},
        {R::eSituation, G::tableSituation(), QObject::tr("Spiel-Situationen"), {R::eSituation}},
        {R::eSpieler, G::tableSpieler(), QObject::tr("Spieler"), {R::eSpieler}},
        {R::eTeam, G::tableTeam(), QObject::tr("Teams"), {R::eTeam, R::eVerein, R::eMannschaft, R::eLiga, R::eSaison}},
        {R::eTermin, G::tableTermin(), QObject::tr("Termine"), {R::eTermin, R::eTeam}},
        {R::eSpiel, G::tableSpielTermin(), G::trSpiele(), {R::eSpiel, R::eTeam}},
        {R::eALH, G::tableAusloesehandlung(), QObject::tr("Ausloesehandlungen"), {R::eALH}},
        {R::eVideo, G::tableVideo(), QObject::tr("Videos"), {R::eVideo, R::eTeam}},
        {R::eLesezeichen, G::tableWebBrowser(), QObject::tr("Lesezeichen"), {R::eLesezeichen}},
    };
}

} // namespace

// Passed to BX_DB_XMLMarkupGuard in readXMLFile, leaving wide room over the richest element.
int BX_DB_XMLStreamReader::maxAttributesPerElement()
{
    // the richest element carries twelve attributes
    return 64;
}

BX_DB_XMLStreamReader::BX_DB_XMLStreamReader(BX_DataBase *database)
    : dataBase(database)
{
}

BX_DB_XMLStreamReader::~BX_DB_XMLStreamReader()
{
    clear();
}

// Values are taken as given and used by the next readXMLFile. maxRecords is compared with the
// records already held and refused, so a bound below that total stops the next read at its first
// record; a depth of 0 stops at the root element.
void BX_DB_XMLStreamReader::setLimits(qint64 maxBytes, int maxElementDepth, int maxRecordCount)
{
    maxFileSize = maxBytes;
    maxDepth = maxElementDepth;
    maxRecords = maxRecordCount;
}

// Deletes the records the maps own; pointers copied out by pageData or records() are no longer
// valid afterwards.
void BX_DB_XMLStreamReader::clear()
{
    for (Records &map : maps) {
        qDeleteAll(map);
        map.clear();
    }
    refusedList.clear();
}

QStringList BX_DB_XMLStreamReader::elementNames()
{
    // The order must match eKind: readXMLFile uses the index in this list as the map index, so
    // "Team" at index 6 lands in maps[eTeam].
    return {QStringLiteral("Verein"),       QStringLiteral("Mannschaft"), QStringLiteral("Liga"),
            QStringLiteral("Saison"),       QStringLiteral("Situation"),  QStringLiteral("Spieler"),
            QStringLiteral("Team"),         QStringLiteral("TeamSpieler"), QStringLiteral("Termin"),
            QStringLiteral("TerminSpieler"), QStringLiteral("Spiel"),     QStringLiteral("SpielSpieler"),
            QStringLiteral("ALH"),          QStringLiteral("Video"),      QStringLiteral("Clip"),
            QStringLiteral("Lesezeichen")};
}

void BX_DB_XMLStreamReader::readXMLFile(const QString &fileName, const Progress &progress)
{
    // Reset first so that wasCancelled tells of this read only.
    cancelled = false;
    // a pipe would hold the window until another program writes into it
    const QString refused = BX_Util_SaveFile::readRefusal(fileName);
    if (!refused.isEmpty()) {
        // The refusal goes in as an argument, not as the pattern, so it is escaped like any text
        // from the file.
        tellStreamCritical(QStringLiteral("%1"), {refused});
        return;
    }
    QFile file(QFileInfo(fileName).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        tellStreamCritical(QObject::tr("Datei %1 konnte nicht geoeffnet werden"), {fileName});
        return;
    }
    // A file of exactly maxFileSize bytes is still read.
    if (file.size() > maxFileSize) {
        tellStreamCritical(QObject::tr("Die Datei %1 ist zu gross fuer einen Import."), {fileName});
        return;
    }

    const QStringList names = elementNames();
    // every record counts against the bound, the ones left out as well
    qint64 stored = refusedList.size();
    // Records from earlier reads count too, since the maps are not emptied between reads.
    for (const Records &map : maps)
        stored += map.size();
    // ids met twice, per kind: every later record of such an id is left out too
    QMap<int, bool> ambiguous[eKindCount];
    // Only the refusals of this read are sorted at the end; those of earlier reads keep their
    // place.
    const qint64 firstRefused = refusedList.size();
    const auto refuse = [this](const QString &element, const QString &id, qint64 line, const QString &reason) {
        refusedList.append({element, id, line, reason});
    };

    // Counts every open element, including those without an Id or with an unknown name.
    int depth = 0;
    QString limitText;
    // The file is handed over in pieces, each looked at first. The parser
    // takes the bytes, so the encoding the file declares counts.
    BX_DB_XMLMarkupGuard guard(maxAttributesPerElement());
    // The parser starts without data: its first readNext reports a premature end, which pulls the
    // first piece from the guard.
    QXmlStreamReader xml;
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // This error only means the parser ran out of data; adding more lets the next readNext
        // continue where it stopped.
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const BX_DB_XMLMarkupGuard::ePiece piece = guard.feedNextPiece(file, xml, progress);
            if (piece == BX_DB_XMLMarkupGuard::ePieceCancelled) {
                cancelled = true;
                break;
            }
            if (piece == BX_DB_XMLMarkupGuard::ePieceRefused)
                limitText = guard.refusedText();
            // Any answer but Fed ends the loop; only a refusal supplies a message text of its own.
            if (piece != BX_DB_XMLMarkupGuard::ePieceFed)
                break;
            continue;
        }
        // A real parse error or the end of the document ends the loop; records read before an
        // error stay in the maps.
        if (xml.hasError() || token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // With maxDepth 32, the 33rd nested open element stops the read.
        if (++depth > maxDepth) {
            limitText = QObject::tr("Die Datei %1 ist zu tief verschachtelt.");
            break;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        // Elements without an Id, such as the root and section elements that BX_DB_XMLStreamWriter
        // writes, hold no record.
        if (!attributes.hasAttribute(QStringLiteral("Id")))
            continue;
        const int kind = int(names.indexOf(xml.name().toString()));
        if (kind < 0)
            continue;
        // With maxRecords 2 and two records already counted, the third element with an Id stops
        // the read before its id is looked at.
        if (stored >= maxRecords) {
            limitText = QObject::tr("Die Datei %1 enthaelt zu viele Eintraege.");
            break;
        }
        ++stored;
        const QString idText = attributes.value(QStringLiteral("Id")).toString();
        bool idOk = false;
        // Base 10 only: "0x10", "1.5" and "3000000000", which lies beyond int, all fail and refuse
        // the record.
        const int id = idText.toInt(&idOk, 10);
        if (!idOk) {
            refuse(names.at(kind), idText, xml.lineNumber(), QObject::tr("Die Id ist keine Zahl im gueltigen Bereich."));
            continue;
        }
        // Held by a unique_ptr so that every continue below frees it; only the final insert hands
        // it to the map.
        auto record = std::make_unique<Element>();
        record->Id = id;
        record->Line = xml.lineNumber();
        QString badReference;
        // one pass over the element's attributes, each matched against the known names
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QStringView name = attribute.qualifiedName();
            const QStringView value = attribute.value();
            bool known = false;
            // The first matching entry decides, and break leaves the table for the next attribute.
            for (const IntField &field : intFields) {
                if (name != QLatin1String(field.name))
                    continue;
                known = true;
                bool ok = false;
                const int number = value.toInt(&ok, 10);
                // An unreadable value still writes 0 over the -1 default, so Heim="" gives 0 while
                // a missing Heim keeps -1.
                record.get()->*field.field = ok ? number : 0;
                // Only the first bad reference is named, and an empty one is not refused: Team="x"
                // refuses the record, Team="" stores 0.
                if (!ok && field.reference && !value.isEmpty() && badReference.isEmpty())
                    badReference = name.toString() + QLatin1String("=\"") + value.toString() + QLatin1Char('"');
                break;
            }
            if (known)
                continue;
            for (const TextField &field : textFields) {
                if (name == QLatin1String(field.name)) {
                    record.get()->*field.field = value.toString();
                    break;
                }
            }
        }
        // Refused before the duplicate check, so such a record never marks its id as ambiguous.
        if (!badReference.isEmpty()) {
            refuse(names.at(kind), idText, record->Line,
                   QObject::tr("Der Verweis %1 ist keine Zahl im gueltigen Bereich.").arg(badReference));
            continue;
        }
        Records &map = maps[kind];
        const QString twice = QObject::tr("Die Id kommt mehrfach vor.");
        // An id already found twice: a third or later record with it is refused without touching
        // the map.
        if (ambiguous[kind].contains(id)) {
            refuse(names.at(kind), idText, record->Line, twice);
            continue;
        }
        auto existing = map.find(id);
        if (existing != map.end()) {
            // which of them the file's references mean cannot be told: neither is kept
            std::unique_ptr<Element> first(existing.value());
            map.erase(existing);
            ambiguous[kind].insert(id, true);
            refuse(names.at(kind), idText, first->Line, twice);
            refuse(names.at(kind), idText, record->Line, twice);
            continue;
        }
        map.insert(id, record.release());
    }
    // A cancelled read drops every record, also those kept from earlier reads.
    if (cancelled) {
        clear();
        file.close();
        return;
    }
    // the whole file is done: a progress box closes before any message shows
    if (progress)
        progress(file.size(), file.size());
    // the first of a doubled id was listed when its second came
    std::stable_sort(refusedList.begin() + firstRefused, refusedList.end(),
                     [](const BX_DB_XMLStreamReader_Refused &a, const BX_DB_XMLStreamReader_Refused &b) {
                         return a.line < b.line;
                     });
    // A hit limit is reported instead of a parse error; the %1 of limitText takes the file name.
    if (!limitText.isEmpty())
        tellStreamCritical(limitText, {fileName});
    else if (xml.hasError())
        // where it stopped: the records before that point stay usable
        tellStreamCritical(QObject::tr("Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4"),
                     {fileName, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                      xml.errorString()});
    file.close();
}

// Counts groups whose own map holds records; records in a group's other maps alone do not count,
// so Verein records alone make one page, not two.
int BX_DB_XMLStreamReader::nPages() const
{
    int n = 0;
    for (const Page &page : pages())
        n += maps[page.kind].isEmpty() ? 0 : 1;
    return n;
}

// Page numbers run from 0 over the non-empty groups only, as nPages counts them.
void BX_DB_XMLStreamReader::pageData(int page, QString &table, QString &title, QString &previousTitle,
                                     QString &nextTitle, Records &map1, Records &map2, Records &map3,
                                     Records &map4, Records &map5) const
{
    table.clear();
    title.clear();
    previousTitle.clear();
    nextTitle.clear();
    // Slots past the group's maps are not written: the Video page fills map1 and map2 only.
    Records *out[] = {&map1, &map2, &map3, &map4, &map5};
    int k = 0;
    for (const Page &group : pages()) {
        if (maps[group.kind].isEmpty())
            continue;
        // With only Verein and Team records, page 1 is Teams, previousTitle is Vereine and
        // nextTitle stays empty; a page number with no group leaves table and title empty.
        if (k == page) {
            table = group.table;
            title = group.title;
            for (int i = 0; i < group.maps.size(); ++i)
                *out[i] = maps[group.maps.at(i)];
        } else if (k == page - 1) {
            previousTitle = group.title;
        } else if (k == page + 1) {
            nextTitle = group.title;
        }
        ++k;
    }
}
