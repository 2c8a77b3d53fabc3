#include "BX_DB_XMLReader.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_MessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QXmlStreamReader>

namespace {
const char *const timeNames[] = {"s1", "min1", "h1", "s2", "min2", "h2"};
}

// --- scenes and videos ---------------------------------------------------------------

QTime BX_DB_XMLToken::start()
{
    return QTime(values[QStringLiteral("h1")].toInt(), values[QStringLiteral("min1")].toInt(),
                 values[QStringLiteral("s1")].toInt(), 0);
}

QTime BX_DB_XMLToken::end()
{
    return QTime(values[QStringLiteral("h2")].toInt(), values[QStringLiteral("min2")].toInt(),
                 values[QStringLiteral("s2")].toInt(), 0);
}

QString BX_DB_XMLToken::beschreibung() const
{
    return values.value(QStringLiteral("description")).toString();
}

BX_DB_XMLElement::~BX_DB_XMLElement()
{
    clear();
}

void BX_DB_XMLElement::clear()
{
    filename.clear();
    beschreibung.clear();
    heim = 0;
    gast = 0;
    qDeleteAll(tokens);
    tokens.clear();
}

// --- the reader ----------------------------------------------------------------------

BX_DB_XMLReader::BX_DB_XMLReader(BX_DataBase *dataBase) : dataBase(dataBase) {}

BX_DB_XMLReader::~BX_DB_XMLReader()
{
    clear();
}

void BX_DB_XMLReader::clear()
{
    qDeleteAll(elements);
    elements.clear();
    currentElement = nullptr;
}

void BX_DB_XMLReader::readVideosFromXML(QString path)
{
    QFile file(QFileInfo(path).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        BX_Util_MessageBox::critical(QObject::tr("Datei %1 konnte nicht geoeffnet werden").arg(path));
        return;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("videoSet")) {
            // recognised; its index and cycle carry nothing the import uses
            continue;
        }
        if (name == QLatin1String("videoClip"))
            readClip(xml);
    }
    if (xml.hasError())
        BX_Util_MessageBox::critical(xml.errorString());
    xml.clear();
    file.close();
}

void BX_DB_XMLReader::readClip(QXmlStreamReader &xml)
{
    auto *element = new BX_DB_XMLElement();
    elements.append(element);
    currentElement = element;
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute(QLatin1String("description")))
        element->beschreibung = attributes.value(QLatin1String("description")).toString();
    if (attributes.hasAttribute(QLatin1String("filename")))
        element->filename = attributes.value(QLatin1String("filename")).toString();

    // every scene of the clip; any other child is passed over whole
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("videoSzene")) {
            xml.skipCurrentElement();
            continue;
        }
        auto *token = new BX_DB_XMLToken();
        element->tokens.append(token);
        const QXmlStreamAttributes scene = xml.attributes();
        if (scene.hasAttribute(QLatin1String("description")))
            token->values.insert(QStringLiteral("description"), scene.value(QLatin1String("description")).toString());
        for (const char *timeName : timeNames) {
            const QLatin1String key(timeName);
            if (scene.hasAttribute(key))
                token->values.insert(key, scene.value(key).toString().toInt());
        }
        xml.skipCurrentElement();
    }
}

bool BX_DB_XMLReader::writeVideoToDataBase(int index)
{
    if (index < 0 || index >= elements.size() || !dataBase)
        return false;
    BX_DB_XMLElement *e = elements.at(index);
    auto *videos = qobject_cast<BX_DB_TableModelVideo *>(dataBase->getTableModel(eEntityVideo));
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(dataBase->getTableModel(eEntityClip));
    BX_DB_TableModel *teams = dataBase->getTableModel(eEntityTeam);
    if (!videos || !clips || !teams)
        return false;
    // a home team without a season gives the video none
    BX_DB_Entity *home = teams->getEntity(e->heim);
    BX_DB_Entity *saison = home ? home->getSaison() : nullptr;
    // the video and its scenes land together: a video without its clips
    // would be written a second time when the coach tries again
    if (!dataBase->beginTransaction())
        return false;
    BX_DB_EntityVideo *video = videos->addVideo(BX_Util_Date(QDate::currentDate()), e->heim, e->gast,
                                                BX_Util_String(e->filename), BX_Util_String(e->beschreibung),
                                                saison ? saison->id : 0, BX_Util_String());
    bool ok = video != nullptr;
    for (int i = 0; ok && i < e->tokens.size(); ++i) {
        BX_DB_XMLToken *token = e->tokens.at(i);
        ok = clips->addClip(video->id, BX_Util_Time(token->start()), BX_Util_Time(token->end()),
                            0, 0, 0, BX_Util_String(token->beschreibung()), 0, 0, 0, 0, 0, {})
            != nullptr;
    }
    if (!ok) {
        dataBase->rollbackTransaction();
        return false;
    }
    return dataBase->commitTransaction();
}
