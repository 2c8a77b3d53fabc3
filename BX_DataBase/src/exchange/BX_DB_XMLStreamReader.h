#pragma once
// Reads an exchange file into memory: one record per element that carries
// an "Id" attribute, kept by element name and id. It checks well-formedness
// only and writes nothing to the database. The file is untrusted: its size,
// the nesting depth, the number of records and of attributes in one element
// are bounded, a document type declaration is refused, and the text is read
// in the encoding the file declares (UTF-8 when it declares none). Values
// that cannot be read as numbers become 0; a record whose id or reference
// cannot be read, or whose id another record of its kind has as well, is
// kept out of the records and listed with its reason.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

class BX_DataBase;

struct BX_DB_XMLStreamReader_Element
{
    int Id = 0;
    int Verein = -1;
    int Mannschaft = -1;
    int Liga = -1;
    int Saison = -1;
    int Spieler = -1;
    int Team = -1;
    int Heim = -1;
    int Gast = -1;
    int Termin = -1;
    int Spiel = -1;
    int Video = -1;
    int Situation = -1;
    int ALH = -1;
    int Art = -1;
    int Typ = -1;
    int Status = -1;
    int Position = -1;
    int Nummer = -1;
    int Groesse = -1;
    int Gewicht = -1;
    int Master = -1;
    QString Name;
    QString Bemerkung;
    QString Datum;
    QString Uhrzeit;
    QString Von;
    QString Bis;
    QString Ort;
    QString Code;
    QString Filename;
    QString Url;
    qint64 Line = 0; // where the element starts in the file
};

// a record left out, as the preview lists it
struct BX_DB_XMLStreamReader_Refused
{
    QString element;
    QString id; // as the file has it
    qint64 line = 0;
    QString reason;
};

class BX_DB_XMLStreamReader
{
public:
    using Records = QMap<int, BX_DB_XMLStreamReader_Element *>;
    using Refused = QList<BX_DB_XMLStreamReader_Refused>;
    // told the bytes read so far and the file's size; false stops the reading
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // the element names that are kept, in the order of their maps
    enum eKind {
        eVerein, eMannschaft, eLiga, eSaison, eSituation, eSpieler, eTeam, eTeamSpieler, eTermin,
        eTerminSpieler, eSpiel, eSpielSpieler, eALH, eVideo, eClip, eLesezeichen, eKindCount
    };

    explicit BX_DB_XMLStreamReader(BX_DataBase *database);
    ~BX_DB_XMLStreamReader();
    BX_DB_XMLStreamReader(const BX_DB_XMLStreamReader &) = delete;
    BX_DB_XMLStreamReader &operator=(const BX_DB_XMLStreamReader &) = delete;

    // Reads the file into the maps; problems are told in a message box and
    // what was read before them stays. The caller judges by nPages(). A
    // progress that answers false drops everything read and says nothing.
    void readXMLFile(const QString &fileName, const Progress &progress = Progress());
    bool wasCancelled() const { return cancelled; }

    // the number of non-empty page groups (0 to 12)
    int nPages() const;
    // table name, title, previous and next title of a page and its maps
    void pageData(int page, QString &table, QString &title, QString &previousTitle, QString &nextTitle,
                  Records &map1, Records &map2, Records &map3, Records &map4, Records &map5) const;
    // nothing from an exchange file is ever written to the database
    void writeDataBase() {}

    const Records &records(eKind kind) const { return maps[kind]; }
    // the records left out, in the order of the file
    const Refused &refused() const { return refusedList; }
    static QStringList elementNames();

    // Bounds against hostile files: the file size in bytes, the nesting
    // depth of elements and the number of records kept. The defaults hold
    // far more than the largest club archive needs (the format nests four
    // levels deep). The parser's own work grows with the square of the
    // attributes in one element and of the declarations in a document type,
    // so both are refused before it sees them.
    void setLimits(qint64 maxBytes, int maxElementDepth, int maxRecordCount);
    static int maxAttributesPerElement();

private:
    void clear();

    BX_DataBase *dataBase = nullptr;
    Records maps[eKindCount];
    Refused refusedList;
    bool cancelled = false;
    qint64 maxFileSize = 512ll * 1024 * 1024;
    int maxDepth = 32;
    int maxRecords = 2000000;
};
