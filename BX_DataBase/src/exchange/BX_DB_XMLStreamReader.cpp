#include "BX_DB_XMLStreamReader.h"

#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

using Element = BX_DB_XMLStreamReader_Element;

// Names and texts from the file shown in a message: escaped, the message is rich text.
void tellCritical(const QString &pattern, const QStringList &texts)
{
    BX_Util_MessageBox::critical(QStringLiteral("<p>%1</p>").arg(BX_Util_MessageBox::richText(pattern, texts)));
}

// a value that is no integer or does not fit into an int reads as 0
int toInt(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

struct IntField
{
    const char *name;
    int Element::*field;
};
struct TextField
{
    const char *name;
    QString Element::*field;
};

const IntField intFields[] = {
    {"Verein", &Element::Verein},       {"Mannschaft", &Element::Mannschaft}, {"Liga", &Element::Liga},
    {"Saison", &Element::Saison},       {"Spieler", &Element::Spieler},       {"Team", &Element::Team},
    {"Heim", &Element::Heim},           {"Gast", &Element::Gast},             {"Termin", &Element::Termin},
    {"Spiel", &Element::Spiel},         {"Video", &Element::Video},           {"Situation", &Element::Situation},
    {"ALH", &Element::ALH},             {"Art", &Element::Art},               {"Typ", &Element::Typ},
    {"Status", &Element::Status},       {"Position", &Element::Position},     {"Nummer", &Element::Nummer},
    {"Groesse", &Element::Groesse},     {"Gewicht", &Element::Gewicht},       {"Master", &Element::Master},
};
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
    QList<BX_DB_XMLStreamReader::eKind> maps;
};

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

// Looks at the bytes before the parser does. The parser spends time that
// grows with the square of the attributes of one start tag and of the
// declarations of a document type, so a file of a few hundred kilobytes
// could hold the program for hours. An exchange file has neither: a start
// tag with more attributes than any element has, or a declaration other
// than a comment or a CDATA section, stops the reading before the parser
// meets it. The text is UTF-8, so every byte of markup is a byte here.
class MarkupGuard
{
public:
    explicit MarkupGuard(int maxAttributes)
        : maxAttributes(maxAttributes)
    {
    }

    // false as soon as the bytes so far hold markup that is refused
    bool feed(const QByteArray &bytes)
    {
        for (const char c : bytes) {
            switch (state) {
            case Text:
                if (c == '<') {
                    state = Open;
                    opening.clear();
                }
                break;
            case Open:
                opening += c;
                if (opening == "!--") {
                    state = Comment;
                    run = 0;
                } else if (opening == "![CDATA[") {
                    state = CData;
                    run = 0;
                } else if (opening == "?") {
                    state = Instruction;
                    run = 0;
                } else if (opening.startsWith('!')) {
                    if (!QByteArrayLiteral("!--").startsWith(opening)
                        && !QByteArrayLiteral("![CDATA[").startsWith(opening))
                        return false; // a document type or another declaration
                } else {
                    state = Tag;
                    attributes = 0;
                    if (!tagByte(c))
                        return false;
                }
                break;
            case Tag:
                if (!tagByte(c))
                    return false;
                break;
            case Quoted:
                if (c == quote)
                    state = Tag;
                break;
            case Comment:
                if (c == '>' && run >= 2)
                    state = Text;
                run = c == '-' ? run + 1 : 0;
                break;
            case CData:
                if (c == '>' && run >= 2)
                    state = Text;
                run = c == ']' ? run + 1 : 0;
                break;
            case Instruction:
                if (c == '>' && run >= 1)
                    state = Text;
                run = c == '?' ? 1 : 0;
                break;
            }
        }
        return true;
    }

private:
    enum State { Text, Open, Tag, Quoted, Comment, CData, Instruction };

    bool tagByte(char c)
    {
        if (c == '"' || c == '\'') {
            quote = c;
            state = Quoted;
        } else if (c == '=') {
            // each attribute has exactly one '=' outside its quoted value
            if (++attributes > maxAttributes)
                return false;
        } else if (c == '>') {
            state = Text;
        } else if (c == '<') {
            state = Open;
            opening.clear();
        }
        return true;
    }

    const int maxAttributes;
    State state = Text;
    QByteArray opening;
    char quote = 0;
    int attributes = 0;
    int run = 0;
};

} // namespace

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

void BX_DB_XMLStreamReader::setLimits(qint64 maxBytes, int maxElementDepth, int maxRecordCount)
{
    maxFileSize = maxBytes;
    maxDepth = maxElementDepth;
    maxRecords = maxRecordCount;
}

void BX_DB_XMLStreamReader::clear()
{
    for (Records &map : maps) {
        qDeleteAll(map);
        map.clear();
    }
}

QStringList BX_DB_XMLStreamReader::elementNames()
{
    return {QStringLiteral("Verein"),       QStringLiteral("Mannschaft"), QStringLiteral("Liga"),
            QStringLiteral("Saison"),       QStringLiteral("Situation"),  QStringLiteral("Spieler"),
            QStringLiteral("Team"),         QStringLiteral("TeamSpieler"), QStringLiteral("Termin"),
            QStringLiteral("TerminSpieler"), QStringLiteral("Spiel"),     QStringLiteral("SpielSpieler"),
            QStringLiteral("ALH"),          QStringLiteral("Video"),      QStringLiteral("Clip"),
            QStringLiteral("Lesezeichen")};
}

void BX_DB_XMLStreamReader::readXMLFile(const QString &fileName)
{
    QFile file(QFileInfo(fileName).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        tellCritical(QObject::tr("Datei %1 konnte nicht geoeffnet werden"), {fileName});
        return;
    }
    if (file.size() > maxFileSize) {
        tellCritical(QObject::tr("Die Datei %1 ist zu gross fuer einen Import."), {fileName});
        return;
    }

    const QStringList names = elementNames();
    int stored = 0;
    for (const Records &map : maps)
        stored += int(map.size());
    int depth = 0;
    QString limitText;
    // The file is handed over in pieces, each looked at first; the reader
    // takes text, so it keeps to UTF-8 whatever the file declares.
    MarkupGuard guard(maxAttributesPerElement());
    QStringDecoder utf8(QStringDecoder::Utf8);
    QXmlStreamReader xml;
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray piece = file.read(1 << 20);
            if (piece.isEmpty())
                break;
            if (!guard.feed(piece)) {
                limitText = QObject::tr("Die Datei %1 hat einen unzulaessigen Aufbau (Dokumenttyp-Deklaration "
                                        "oder zu viele Attribute in einem Element).");
                break;
            }
            xml.addData(QString(utf8(piece)));
            continue;
        }
        if (xml.hasError() || token == QXmlStreamReader::EndDocument)
            break;
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > maxDepth) {
            limitText = QObject::tr("Die Datei %1 ist zu tief verschachtelt.");
            break;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.hasAttribute(QStringLiteral("Id")))
            continue;
        const int kind = int(names.indexOf(xml.name().toString()));
        if (kind < 0)
            continue;
        auto *record = new Element;
        record->Id = toInt(attributes.value(QStringLiteral("Id")));
        for (const IntField &field : intFields) {
            const QString name = QLatin1String(field.name);
            if (attributes.hasAttribute(name))
                record->*field.field = toInt(attributes.value(name));
        }
        for (const TextField &field : textFields) {
            const QString name = QLatin1String(field.name);
            if (attributes.hasAttribute(name))
                record->*field.field = attributes.value(name).toString();
        }
        Records &map = maps[kind];
        auto existing = map.find(record->Id);
        if (existing != map.end()) {
            // the later element of an id wins
            delete existing.value();
            existing.value() = record;
        } else {
            if (stored >= maxRecords) {
                delete record;
                limitText = QObject::tr("Die Datei %1 enthaelt zu viele Eintraege.");
                break;
            }
            map.insert(record->Id, record);
            ++stored;
        }
    }
    if (!limitText.isEmpty())
        tellCritical(limitText, {fileName});
    else if (xml.hasError())
        // where it stopped: the records before that point stay usable
        tellCritical(QObject::tr("Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4"),
                     {fileName, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()),
                      xml.errorString()});
    file.close();
}

int BX_DB_XMLStreamReader::nPages() const
{
    int n = 0;
    for (const Page &page : pages())
        n += maps[page.kind].isEmpty() ? 0 : 1;
    return n;
}

void BX_DB_XMLStreamReader::pageData(int page, QString &table, QString &title, QString &previousTitle,
                                     QString &nextTitle, Records &map1, Records &map2, Records &map3,
                                     Records &map4, Records &map5) const
{
    table.clear();
    title.clear();
    previousTitle.clear();
    nextTitle.clear();
    Records *out[] = {&map1, &map2, &map3, &map4, &map5};
    int k = 0;
    for (const Page &group : pages()) {
        if (maps[group.kind].isEmpty())
            continue;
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
