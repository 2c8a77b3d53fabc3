#pragma once
// The reader of a video-tracking tool's XML files: one element per video
// (videoClip: file name and description) with one token per scene
// (videoSzene: description, start and end as hours, minutes, seconds). A
// chosen element is stored as a video with one clip per scene.
#include <QList>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>

class BX_DataBase;
class QXmlStreamReader;

// one scene
class BX_DB_XMLToken
{
public:
    QTime start();
    QTime end();
    QString beschreibung() const;
    void clear() { values.clear(); }

    QMap<QString, QVariant> values;
};

// one video
class BX_DB_XMLElement
{
public:
    BX_DB_XMLElement() = default;
    ~BX_DB_XMLElement();
    BX_DB_XMLElement(const BX_DB_XMLElement &) = delete;
    BX_DB_XMLElement &operator=(const BX_DB_XMLElement &) = delete;

    void clear();

    QString filename;
    QString beschreibung;
    int heim = 0;
    int gast = 0;
    QList<BX_DB_XMLToken *> tokens; // owned, in file order
};

class BX_DB_XMLReader
{
public:
    explicit BX_DB_XMLReader(BX_DataBase *dataBase);
    ~BX_DB_XMLReader();
    BX_DB_XMLReader(const BX_DB_XMLReader &) = delete;
    BX_DB_XMLReader &operator=(const BX_DB_XMLReader &) = delete;

    // Appends the videos of the file; a file that cannot be opened or read
    // is reported in a box, the videos read before an error stay.
    void readVideosFromXML(QString path);
    // Stores element index as a video with its clips; false when the index
    // is outside the list or a row was not written.
    bool writeVideoToDataBase(int index);
    void clear();
    // there is no writer of the tracker's format
    void writeVideosToXML(QString) {}
    void readVideoFromDataBase(int) {}

    BX_DataBase *dataBase = nullptr;
    QList<BX_DB_XMLElement *> elements; // owned
    BX_DB_XMLElement *currentElement = nullptr;

private:
    void readClip(QXmlStreamReader &xml);
};
