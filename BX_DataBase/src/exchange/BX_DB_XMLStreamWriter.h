#pragma once
// Writes rows of the database as elements of the exchange file: one function
// per element kind, each reading its row by id and putting the ids of the
// rows it refers to into sets of the caller, so that those rows can follow
// in later sections and the file stays self-contained. Nothing here changes
// the database.
//
// Every function returns false when one of its statements failed; a row
// that does not exist is no failure (it simply gives no element).
#include <QSet>
#include <QString>

class BX_DataBase;
class QIODevice;
class QXmlStreamWriter;

class BX_DB_XMLStreamWriter
{
public:
    BX_DB_XMLStreamWriter() = delete;

    static bool writeLesezeichen(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeVideo(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                           QSet<int> *players, QSet<int> *alhs, QSet<int> *situations, QSet<int> *seasons);
    static bool writeALH(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *situations);
    static bool writeSpiel(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                           QSet<int> *players, QSet<int> *seasons);
    static bool writeTermin(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *teams,
                            QSet<int> *players, QSet<int> *seasons);
    static bool writeTeam(BX_DataBase *db, QXmlStreamWriter *xml, int id, QSet<int> *players,
                          QSet<int> *clubs, QSet<int> *teamClasses, QSet<int> *leagues, QSet<int> *seasons);
    static bool writeSpieler(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeSituation(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeVerein(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeMannschaft(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeLiga(BX_DataBase *db, QXmlStreamWriter *xml, int id);
    static bool writeSaison(BX_DataBase *db, QXmlStreamWriter *xml, int id);

    // The rows the user chose, one set per kind that can be chosen.
    struct Selection
    {
        QSet<int> teams;
        QSet<int> termine;
        QSet<int> spiele;
        QSet<int> alhs;
        QSet<int> videos;
        QSet<int> lesezeichen;
        int count() const;
    };

    // The whole document: the frame, the twelve sections in their fixed
    // order and the closure of the chosen rows under their references, each
    // row once. False when a statement failed or the device refused a write.
    static bool writeDocument(BX_DataBase *db, QIODevice *device, const Selection &selection);

    // the section elements in file order
    static QStringList sectionNames();
};
