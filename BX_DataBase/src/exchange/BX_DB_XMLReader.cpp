#include "BX_DB_XMLReader.h"

#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DB_XMLMarkupGuard.h"
#include "BX_DataBase.h"
#include "BX_Util_Date.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QXmlStreamReader>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
const char *const timeNames[] = {"s1", "min1", "h1", "s2", "min2", "h2"};

// Names and texts from the file shown in a message: escaped, the message is rich text.
void tellCritical(const QString &pattern, const QStringList &texts)
{
    BX_Util_MessageBox::critical(QStringLiteral("<p>%1</p>").arg(BX_Util_MessageBox::richText(pattern, texts)));
}

void tellWarning(const QString &pattern, const QStringList &texts)
{
    BX_Util_MessageBox::warning(QStringLiteral("<p>%1</p>").arg(BX_Util_MessageBox::richText(pattern, texts)));
}

// what writing a scene needs: two times of day, the end not before the start
bool isSound(BX_DB_XMLToken *token)
{
    const QTime start = token->start();
    const QTime end = token->end();
    return start.isValid() && end.isValid() && !(end < start);
}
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

void BX_DB_XMLReader::setLimits(qint64 maxBytes, int maxVideoCount, int maxSceneCount)
{
    maxFileSize = maxBytes;
    maxVideos = maxVideoCount;
    maxScenes = maxSceneCount;
}

int BX_DB_XMLReader::maxAttributesPerElement()
{
    // a scene carries seven
    return 64;
}

void BX_DB_XMLReader::readVideosFromXML(QString path, const Progress &progress)
{
    cancelled = false;
    // a pipe would hold the window until another program writes into it
    const QString refused = BX_Util_SaveFile::readRefusal(path);
    if (!refused.isEmpty()) {
        tellCritical(QStringLiteral("%1"), {refused});
        return;
    }
    QFile file(QFileInfo(path).absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        BX_Util_MessageBox::critical(QObject::tr("Datei %1 konnte nicht geoeffnet werden").arg(path));
        return;
    }
    const QString nothingTaken = QObject::tr("Aus dieser Datei wurde nichts uebernommen.");
    if (file.size() > maxFileSize) {
        tellCritical(QObject::tr("Die Datei %1 ist zu gross fuer einen Import.") + QLatin1Char(' ') + nothingTaken,
                     {path});
        return;
    }

    int scenesBefore = 0;
    for (const BX_DB_XMLElement *e : std::as_const(elements))
        scenesBefore += int(e->tokens.size());
    // this file's videos, taken over only when the file was read to its end
    std::vector<std::unique_ptr<BX_DB_XMLElement>> taken;
    int scenes = scenesBefore;
    int videoCount = 0;
    QStringList leftOut;
    int leftOutCount = 0;

    std::unique_ptr<BX_DB_XMLElement> video;
    int videoDepth = -1;
    qint64 videoLine = 0;
    QStringList videoFaults;
    int depth = 0;
    QString limitText;
    bool ended = false;
    BX_DB_XMLMarkupGuard guard(maxAttributesPerElement());
    QXmlStreamReader xml;
    for (;;) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const BX_DB_XMLMarkupGuard::ePiece piece = guard.feedNextPiece(file, xml, progress);
            if (piece == BX_DB_XMLMarkupGuard::ePieceCancelled) {
                cancelled = true;
                return;
            }
            if (piece == BX_DB_XMLMarkupGuard::ePieceRefused)
                limitText = guard.refusedText();
            if (piece != BX_DB_XMLMarkupGuard::ePieceFed)
                break;
            continue;
        }
        if (xml.hasError())
            break;
        if (token == QXmlStreamReader::EndDocument) {
            ended = true;
            break;
        }
        if (token == QXmlStreamReader::EndElement) {
            if (video && depth == videoDepth) {
                // the video is complete: judged as a whole
                if (video->filename.isEmpty())
                    videoFaults.prepend(QObject::tr("Video Nr. %1 (Zeile %2) hat keinen Dateinamen.")
                                            .arg(videoCount)
                                            .arg(videoLine));
                if (videoFaults.isEmpty()) {
                    taken.push_back(std::move(video));
                } else {
                    ++leftOutCount;
                    leftOut += videoFaults;
                }
                video.reset();
                videoFaults.clear();
            }
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        if (!video) {
            // a video anywhere outside another video; videoSet carries nothing the import uses
            if (name != QLatin1String("videoClip"))
                continue;
            if (++videoCount > maxVideos - int(elements.size())) {
                limitText = QObject::tr("Die Datei %1 enthaelt zu viele Videos oder Szenen.");
                break;
            }
            video = std::make_unique<BX_DB_XMLElement>();
            videoDepth = depth;
            videoLine = xml.lineNumber();
            const QXmlStreamAttributes attributes = xml.attributes();
            video->beschreibung = attributes.value(QLatin1String("description")).toString();
            video->filename = attributes.value(QLatin1String("filename")).toString();
            continue;
        }
        // every scene directly inside the video; anything else is passed over whole
        if (depth != videoDepth + 1 || name != QLatin1String("videoSzene"))
            continue;
        if (++scenes > maxScenes) {
            limitText = QObject::tr("Die Datei %1 enthaelt zu viele Videos oder Szenen.");
            break;
        }
        auto *scene = new BX_DB_XMLToken();
        video->tokens.append(scene);
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("description")))
            scene->values.insert(QStringLiteral("description"),
                                 attributes.value(QLatin1String("description")).toString());
        // one whole sentence per way of naming the video: a language puts a
        // number ("3. videó") and a file name ("meccs.mp4 videó") differently;
        // filled in one pass, so a "%2" in the file name stays as it is
        const QString sceneNumber = QString::number(video->tokens.size());
        const QString line = QString::number(xml.lineNumber());
        const QString where = video->filename.isEmpty()
                                  ? QObject::tr("Video Nr. %1, Szene %2 (Zeile %3)")
                                        .arg(QString::number(videoCount), sceneNumber, line)
                                  : QObject::tr("Video %1, Szene %2 (Zeile %3)")
                                        .arg(QFileInfo(video->filename).fileName(), sceneNumber, line);
        QString badTime;
        for (const char *timeName : timeNames) {
            const QLatin1String key(timeName);
            if (!attributes.hasAttribute(key))
                continue;
            const QStringView text = attributes.value(key);
            bool ok = false;
            const int value = text.toInt(&ok, 10);
            const int limit = key.startsWith(QLatin1Char('h')) ? 24 : 60;
            if (!ok || value < 0 || value >= limit) {
                if (badTime.isEmpty())
                    badTime = QStringLiteral("%1=\"%2\"").arg(key, text.left(20));
                continue;
            }
            scene->values.insert(key, value);
        }
        if (!badTime.isEmpty())
            videoFaults << QObject::tr("%1: die Zeitangabe %2 ist keine gueltige Uhrzeit.").arg(where, badTime);
        else if (scene->end() < scene->start())
            videoFaults << QObject::tr("%1: das Ende liegt vor dem Anfang.").arg(where);
    }
    // the whole file is done: a progress box closes before any message shows
    if (progress)
        progress(file.size(), file.size());
    if (ended && limitText.isEmpty()) {
        for (auto &e : taken)
            elements.append(e.release());
        if (leftOutCount > 0) {
            const int shown = 20;
            QStringList lines = leftOut.mid(0, shown);
            if (leftOut.size() > shown)
                lines << QObject::tr("... und %1 weitere.").arg(leftOut.size() - shown);
            // the count picks the plural form of its language
            tellWarning(QObject::tr("%n Video(s) der Datei %1 wurden nicht uebernommen:", nullptr, leftOutCount)
                            + QStringLiteral("<br>%2"),
                        {path, lines.join(QLatin1Char('\n'))});
        }
        return;
    }
    if (!limitText.isEmpty()) {
        tellCritical(limitText + QLatin1Char(' ') + nothingTaken, {path});
        return;
    }
    // a file cut off or broken: its half-read videos are no import
    tellCritical(QObject::tr("Die Datei %1 ist ab Zeile %2, Spalte %3 nicht lesbar: %4") + QLatin1Char(' ')
                     + nothingTaken,
                 {path, QString::number(xml.lineNumber()), QString::number(xml.columnNumber()), xml.errorString()});
}

bool BX_DB_XMLReader::writeVideoToDataBase(int index)
{
    if (index < 0 || index >= elements.size() || !dataBase)
        return false;
    BX_DB_XMLElement *e = elements.at(index);
    // the reader lets no such video in; the list is public, so it is checked again
    if (e->filename.isEmpty() || !std::all_of(e->tokens.cbegin(), e->tokens.cend(), isSound))
        return false;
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
