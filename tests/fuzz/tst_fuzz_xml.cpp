// Fuzz tests of the two XML readers that take files from elsewhere: the
// exchange reader and the video-tracker reader. Each gets a fixed-seed
// stream of generated documents (read back exactly) and of damaged ones
// (never a crash, never a record that breaks what the preview and the
// import rely on), bounded so each runs in a few seconds, and under the
// sanitizer build in a few more. The hostile files named in the bug reports
// are fixtures built here.
#include "BX_DB_XMLReader.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_Fuzzer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QElapsedTimer>
#include <QMap>
#include <QSet>
#include <QTest>

namespace {

constexpr quint32 kXmlSeed = 0x3a91c5u;
constexpr int kDocuments = 1500; // per reader

using Reader = BX_DB_XMLStreamReader;

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// a generated exchange record: kind, id and name
struct Record
{
    int kind;
    int id;
    QString name;
};

QString exchangeDocument(Fuzzer &f, QList<Record> *records)
{
    static const QList<QByteArray> nameAlphabet{"a", "B", " ", "&", "<", ">", "\"", "'", "\xc3\xa4", "\xc3\x9f", "=",
                                                "/", "\xe2\x82\xac", "x", "1"};
    const QStringList kinds = Reader::elementNames();
    QSet<QPair<int, int>> used;
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BrontexDatenbank>\n");
    const int n = f.below(12);
    for (int i = 0; i < n; ++i) {
        const int kind = f.below(int(kinds.size()));
        const int id = f.chance(20) ? f.number().toInt() : f.below(50);
        if (used.contains({kind, id}))
            continue;
        used.insert({kind, id});
        QString name;
        for (int c = f.below(8); c > 0; --c)
            name += QString::fromUtf8(nameAlphabet.at(f.below(int(nameAlphabet.size()))));
        records->append({kind, id, name});
        out += QStringLiteral("<%1 Id=\"%2\" Name=\"%3\" Verein=\"%4\"/>\n")
                   .arg(kinds.at(kind))
                   .arg(id)
                   .arg(escaped(name))
                   .arg(f.below(5));
    }
    return out + QStringLiteral("</BrontexDatenbank>\n");
}

// a generated tracker document: per video its file name and scene times in seconds
struct Video
{
    QString file;
    QList<QPair<int, int>> scenes;
};

QString trackerDocument(Fuzzer &f, QList<Video> *videos)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<videoSet currentVideoIndex=\"0\">\n");
    const int n = f.below(6);
    for (int v = 0; v < n; ++v) {
        Video video{QString::fromUtf8("/v/%1 &amp; \xc3\xa4.mp4").arg(v), {}};
        out += QStringLiteral(" <videoClip description=\"d%1\" filename=\"%2\">\n").arg(v).arg(video.file);
        video.file.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        for (int s = f.below(5); s > 0; --s) {
            const int start = f.below(24 * 3600);
            const int end = start + f.below(24 * 3600 - start);
            video.scenes.append({start, end});
            out += QStringLiteral("  <videoSzene description=\"s\" h1=\"%1\" min1=\"%2\" s1=\"%3\" h2=\"%4\" "
                                  "min2=\"%5\" s2=\"%6\"/>\n")
                       .arg(start / 3600)
                       .arg(start / 60 % 60)
                       .arg(start % 60)
                       .arg(end / 3600)
                       .arg(end / 60 % 60)
                       .arg(end % 60);
        }
        out += QStringLiteral(" </videoClip>\n");
        videos->append(video);
    }
    return out + QStringLiteral("</videoSet>\n");
}

// damage at the byte level, in pieces of markup as well as single characters
QByteArray damaged(Fuzzer &f, const QString &document)
{
    static const QList<QByteArray> markup{"<", ">", "\"", "=", "/>", "<!DOCTYPE x>", "<!--", "-->", "<![CDATA[", "]]>", "&",
                                    "&#0;", "&amp;", "Id=\"1\"", " a=\"\"", "<videoClip>", "</videoClip>",
                                    "<videoSzene s1=\"99\"/>", "<Verein Id=\"2147483648\"/>", "<Liga Id=\"1\"/>",
                                    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"};
    QString text = document;
    for (int e = 1 + f.below(3); e > 0; --e) {
        const int at = text.isEmpty() ? 0 : f.below(int(text.size()));
        if (f.chance(50))
            text.insert(at, QString::fromUtf8(markup.at(f.below(int(markup.size())))));
        else
            text = f.mutate(text.mid(at, 300)).prepend(text.left(at)) + text.mid(at + 300);
    }
    QByteArray bytes = text.toUtf8();
    // bytes no text has: a cut letter, a NUL, a lone Latin-1 letter
    static const char raw[] = {'\xc3', '\0', '\xfc', '\xff'};
    if (f.chance(15))
        bytes.insert(f.below(int(bytes.size()) + 1), raw[f.below(4)]);
    if (f.chance(10))
        bytes.truncate(f.below(int(bytes.size()) + 1));
    return bytes;
}

} // namespace

class TstFuzzXml : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Util_MessageBox::answerWith({}, &boxes); }
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        boxes.clear();
    }

    // Generated documents are kept exactly; damaged ones keep only records
    // whose id is their key and leave out every id met twice.
    void exchangeReader()
    {
        Fuzzer f(kXmlSeed);
        const QString path = BX_Test::tempPath(QStringLiteral("fuzz-exchange.xml"));
        const QStringList kinds = Reader::elementNames();
        for (int i = 0; i < kDocuments; ++i) {
            QList<Record> records;
            const QString document = exchangeDocument(f, &records);
            const bool damage = f.chance(70);
            const QByteArray bytes = damage ? damaged(f, document) : document.toUtf8();
            BX_Test::writeTempFile(QStringLiteral("fuzz-exchange.xml"), bytes);
            boxes.clear();
            Reader reader(nullptr);
            reader.readXMLFile(path);
            QVERIFY2(boxes.size() <= 1, bytes.constData());
            int count = 0;
            for (int kind = 0; kind < Reader::eKindCount; ++kind) {
                const Reader::Records &kept = reader.records(Reader::eKind(kind));
                for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                    QVERIFY2(it.key() == it.value()->Id, bytes.constData());
                count += int(kept.size());
            }
            for (const BX_DB_XMLStreamReader_Refused &r : reader.refused())
                QVERIFY2(kinds.contains(r.element) && !r.reason.isEmpty(), bytes.constData());
            if (damage)
                continue;
            QCOMPARE(boxes.size(), 0);
            QVERIFY(reader.refused().isEmpty());
            QCOMPARE(count, int(records.size()));
            for (const Record &record : std::as_const(records)) {
                const BX_DB_XMLStreamReader_Element *kept = reader.records(Reader::eKind(record.kind)).value(record.id);
                QVERIFY2(kept && kept->Name == record.name, bytes.constData());
            }
        }
    }

    // Generated documents give every video with its exact scenes; damaged
    // ones give videos only when no error was told, each with a file name and
    // scenes that are times of day in order.
    void trackerReader()
    {
        Fuzzer f(kXmlSeed + 1);
        const QString path = BX_Test::tempPath(QStringLiteral("fuzz-tracker.xml"));
        for (int i = 0; i < kDocuments; ++i) {
            QList<Video> videos;
            const QString document = trackerDocument(f, &videos);
            const bool damage = f.chance(70);
            const QByteArray bytes = damage ? damaged(f, document) : document.toUtf8();
            BX_Test::writeTempFile(QStringLiteral("fuzz-tracker.xml"), bytes);
            boxes.clear();
            BX_DB_XMLReader reader(nullptr);
            reader.readVideosFromXML(path);
            QVERIFY2(boxes.size() <= 1, bytes.constData());
            const bool failed = !boxes.isEmpty() && boxes.first().kind == BX_Util_MessageBox::eKindCritical;
            if (failed)
                QVERIFY2(reader.elements.isEmpty(), bytes.constData());
            for (BX_DB_XMLElement *e : std::as_const(reader.elements)) {
                QVERIFY2(!e->filename.isEmpty(), bytes.constData());
                for (BX_DB_XMLToken *t : std::as_const(e->tokens))
                    QVERIFY2(t->start().isValid() && t->end().isValid() && !(t->end() < t->start()), bytes.constData());
            }
            if (damage)
                continue;
            QCOMPARE(boxes.size(), 0);
            QCOMPARE(reader.elements.size(), videos.size());
            for (int v = 0; v < videos.size(); ++v) {
                const BX_DB_XMLElement *e = reader.elements.at(v);
                QCOMPARE(e->filename, videos.at(v).file);
                QCOMPARE(e->tokens.size(), videos.at(v).scenes.size());
                for (int s = 0; s < e->tokens.size(); ++s) {
                    QCOMPARE(e->tokens.at(s)->start().msecsSinceStartOfDay() / 1000, videos.at(v).scenes.at(s).first);
                    QCOMPARE(e->tokens.at(s)->end().msecsSinceStartOfDay() / 1000, videos.at(v).scenes.at(s).second);
                }
            }
        }
    }

    // The hostile files of the reports, built here: refused or read in
    // linear time, never merged into a wrong record.
    void reportedFiles()
    {
        QByteArray bomb = "<videoSet><videoClip filename=\"a.mp4\"";
        for (int i = 0; i < 50000; ++i)
            bomb += " a" + QByteArray::number(i) + "=\"1\"";
        bomb += "/></videoSet>";
        BX_DB_XMLReader tracker(nullptr);
        tracker.readVideosFromXML(BX_Test::writeTempFile(QStringLiteral("bomb.xml"), bomb));
        QVERIFY(tracker.elements.isEmpty());
        QCOMPARE(boxes.size(), 1);

        boxes.clear();
        Reader exchange(nullptr);
        exchange.readXMLFile(BX_Test::writeTempFile(
            QStringLiteral("ids.xml"), "<X><Verein Id=\"0\" Name=\"Null\"/><Verein Id=\"9223372036854775807\" Name=\"a\"/>"
                                       "<Verein Id=\"-9223372036854775808\"/><Verein Id=\"2147483648\"/></X>"));
        QCOMPARE(exchange.records(Reader::eVerein).keys(), QList<int>{0});
        QCOMPARE(exchange.records(Reader::eVerein).value(0)->Name, QStringLiteral("Null"));
        QCOMPARE(exchange.refused().size(), 3);
        QCOMPARE(boxes.size(), 0);

        BX_DB_XMLReader cut(nullptr);
        cut.readVideosFromXML(BX_Test::writeTempFile(
            QStringLiteral("cut.xml"), "<videoSet><videoClip filename=\"a.mp4\"><videoSzene min1=\"1\" min2=\"2\"/>"
                                       "</videoClip><videoClip filename=\"b.mp4\"><videoSzene min1=\"1\""));
        QVERIFY(cut.elements.isEmpty());
        QCOMPARE(boxes.size(), 1);
    }

private:
    QList<BX_Util_MessageBox::Request> boxes;
};

BX_TEST_CLASS(TstFuzzXml)
#include "tst_fuzz_xml.moc"
