#pragma once
// Reads an exchange file into memory: one record per element that carries
// an "Id" attribute, kept by element name and id. It checks well-formedness
// only and writes nothing to the database. The file is untrusted: its size,
// the nesting depth, the number of records and of attributes in one element
// are bounded, a document type declaration is refused, the text is read as
// UTF-8 whatever the file declares, and numbers that cannot be read become 0.
#include <QMap>
#include <QString>
#include <QStringList>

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
};

class BX_DB_XMLStreamReader
{
public:
    using Records = QMap<int, BX_DB_XMLStreamReader_Element *>;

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
    // what was read before them stays. The caller judges by nPages().
    void readXMLFile(const QString &fileName);

    // the number of non-empty page groups (0 to 12)
    int nPages() const;
    // table name, title, previous and next title of a page and its maps
    void pageData(int page, QString &table, QString &title, QString &previousTitle, QString &nextTitle,
                  Records &map1, Records &map2, Records &map3, Records &map4, Records &map5) const;
    // nothing from an exchange file is ever written to the database
    void writeDataBase() {}

    const Records &records(eKind kind) const { return maps[kind]; }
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
    qint64 maxFileSize = 512ll * 1024 * 1024;
    int maxDepth = 32;
    int maxRecords = 2000000;
};
