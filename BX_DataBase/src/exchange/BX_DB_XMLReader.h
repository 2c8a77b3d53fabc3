#pragma once
// The reader of a video-tracking tool's XML files: one element per video
// (videoClip: file name and description) with one token per scene
// (videoSzene: description, start and end as hours, minutes, seconds). A
// chosen element is stored as a video with one clip per scene.
//
// The file is untrusted: its size, the number of videos and scenes and the
// attributes of one element are bounded, a document type is refused, and a
// file that does not parse to its end gives nothing. A video without a file
// name or with a scene whose time is not a time of day or that ends before
// it starts is left out and named in a message.
#include <QList>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>

#include <functional>

class BX_DataBase;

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

    // told the bytes read so far and the file's size; false stops the reading
    using Progress = std::function<bool(qint64 done, qint64 total)>;

    // Appends the sound videos of the file. A file that cannot be opened or
    // read to its end adds nothing and is reported in a box, as are the
    // videos left out. A progress that answers false adds nothing, silently.
    void readVideosFromXML(QString path, const Progress &progress = Progress());
    bool wasCancelled() const { return cancelled; }
    // bounds against hostile files: bytes, videos and scenes (all files read)
    void setLimits(qint64 maxBytes, int maxVideoCount, int maxSceneCount);
    static int maxAttributesPerElement();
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
    qint64 maxFileSize = 64ll * 1024 * 1024;
    int maxVideos = 20000;
    int maxScenes = 500000;
    bool cancelled = false;
};
