// Broken and hostile video-tracker files through the whole import: the
// file as it is, what the coach is told (in German, as the program shows it), and the video and clip rows the
// database holds after reading it, checking every row, giving each both
// teams and pressing import. A file that does not parse to its end gives
// nothing; a video without a file name or with a scene that is no time of
// day or ends before it starts is left out and named; sound videos of the
// same file land as before.
#include "BX_TestClipPanel.h"
#include "BX_TestTrackerWorld.h"

#include "BX_DB_Translator.h"
#include "BX_DB_XMLReader.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_Dialog_ImportVideoTracker_Model.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlError>
#include <QTest>

namespace {

using Rows = BX_UI_Dialog_ImportVideoTracker_Model;

using BX_TestTracker::rows;

const char *const head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<videoSet currentVideoIndex=\"0\" cycle=\"1\">\n";
// One valid clip over three lines whose scene A runs from 00:01:00 to 00:01:20; every row that
// keeps something keeps this and only this.
const char *const sound = " <videoClip description=\"Gut\" filename=\"/v/gut.mp4\">\n"
                          "  <videoSzene description=\"A\" h1=\"0\" min1=\"1\" s1=\"0\" h2=\"0\" min2=\"1\" s2=\"20\"/>\n"
                          " </videoClip>\n";
const char *const tail = "</videoSet>\n";

// n attributes with distinct names a0, a1, ..., all set to "1", to exceed the number of attributes
// an element may have.
QByteArray attributes(int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text;
}

// with the byte order mark, as an editor saves it
QByteArray utf16(const QString &text)
{
    // Writes the byte order mark and then each code unit low byte first, so ASCII text gets a zero
    // byte after every character.
    QByteArray bytes("\xff\xfe");
    for (const QChar c : text)
        bytes += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
    return bytes;
}

} // namespace

// Feeds broken and hostile files through the reader and the import dialog and checks what is told
// and what lands in the video and clip tables.
class TstTrackerRefusals : public QObject
{
    Q_OBJECT

private:
    BX_TestMedia::World w;

private slots:
    void init() { QVERIFY(BX_TestTracker::freshWorld(w)); }
    void cleanup() { BX_TestTracker::dropWorld(w); }

    void brokenFilesImportOnlySoundVideos_data()
    {
        // messages hold "kind:text", the kind as the box's number and %1 standing for the file's
        // path; videos and clips are the rows the import must leave.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("messages"); // kind:text, %1 the file's path
        QTest::addColumn<QStringList>("videos");   // filename|bemerkung
        QTest::addColumn<QStringList>("clips");    // video filename|von|bis|bemerkung

        const QStringList soundVideo{"/v/gut.mp4|Gut"};
        const QStringList soundClips{"/v/gut.mp4|00:01:00|00:01:20|A"};
        QTest::newRow("sound file")
            << QByteArray(head) + sound + tail << QStringList() << soundVideo << soundClips;
        QTest::newRow("minutes beyond an hour")
            << QByteArray(head) + sound
                   + " <videoClip description=\"Zeit\" filename=\"/v/zeit.mp4\">\n"
                     "  <videoSzene description=\"ok\" min1=\"1\" min2=\"2\"/>\n"
                     "  <videoSzene description=\"weit\" h1=\"0\" min1=\"75\" s1=\"0\" h2=\"0\" min2=\"76\" s2=\"0\"/>\n"
                     " </videoClip>\n" + tail
            << QStringList{"1:<p>1 Video der Datei %1 wurde nicht übernommen:<br>Video zeit.mp4, Szene 2 (Zeile 8): "
                           "Die Zeitangabe min1=&quot;75&quot; ist keine gültige Uhrzeit.</p>"}
            << soundVideo << soundClips;
        QTest::newRow("hours beyond a day, negative and unreadable times")
            << QByteArray(head)
                   + " <videoClip filename=\"/v/a.mp4\"><videoSzene h1=\"24\"/></videoClip>\n"
                     " <videoClip filename=\"/v/b.mp4\"><videoSzene s2=\"-1\"/></videoClip>\n"
                     " <videoClip filename=\"/v/c.mp4\"><videoSzene s2=\"x\"/></videoClip>\n"
                     " <videoClip filename=\"/v/d.mp4\"><videoSzene s1=\"99999999999\"/></videoClip>\n" + sound + tail
            << QStringList{"1:<p>4 Videos der Datei %1 wurden nicht übernommen:<br>"
                           "Video a.mp4, Szene 1 (Zeile 3): Die Zeitangabe h1=&quot;24&quot; ist keine gültige Uhrzeit.<br>"
                           "Video b.mp4, Szene 1 (Zeile 4): Die Zeitangabe s2=&quot;-1&quot; ist keine gültige Uhrzeit.<br>"
                           "Video c.mp4, Szene 1 (Zeile 5): Die Zeitangabe s2=&quot;x&quot; ist keine gültige Uhrzeit.<br>"
                           "Video d.mp4, Szene 1 (Zeile 6): Die Zeitangabe s1=&quot;99999999999&quot; ist keine gültige "
                           "Uhrzeit.</p>"}
            << soundVideo << soundClips;
        // The scene runs from 01:00:10 back to 01:00:09, so its end lies before its start.
        QTest::newRow("a scene that ends before it starts")
            << QByteArray(head)
                   + " <videoClip filename=\"/v/rueck.mp4\">\n"
                     "  <videoSzene description=\"r\" h1=\"1\" min1=\"0\" s1=\"10\" h2=\"1\" min2=\"0\" s2=\"9\"/>\n"
                     " </videoClip>\n" + sound + tail
            << QStringList{"1:<p>1 Video der Datei %1 wurde nicht übernommen:<br>Video rueck.mp4, Szene 1 (Zeile 4): "
                           "Das Ende liegt vor dem Anfang.</p>"}
            << soundVideo << soundClips;
        // A missing filename attribute and an empty one are both refused; the videos are named by
        // their place, 1 and 2, and the lines they start on, 3 and 6.
        QTest::newRow("a video without a file name")
            << QByteArray(head) + " <videoClip description=\"ohne\">\n  <videoSzene min1=\"1\" min2=\"2\"/>\n </videoClip>\n"
                   + " <videoClip filename=\"\" description=\"leer\"/>\n" + sound + tail
            << QStringList{"1:<p>2 Videos der Datei %1 wurden nicht übernommen:<br>Video Nr. 1 (Zeile 3) hat keinen "
                           "Dateinamen.<br>Video Nr. 2 (Zeile 6) hat keinen Dateinamen.</p>"}
            << soundVideo << soundClips;
        QTest::newRow("cut off in the middle of a video: nothing")
            << QByteArray(head) + sound
                   + " <videoClip description=\"halb\" filename=\"/v/halb.mp4\">\n"
                     "  <videoSzene description=\"1\" min1=\"1\" min2=\"2\"/>\n  <videoSzene descr"
            << QStringList{"2:<p>Die Datei %1 ist ab Zeile 8, Spalte 19 nicht lesbar: Vorzeitiges Ende des Dokuments. "
                           "Aus dieser Datei wurde nichts übernommen.</p>"}
            << QStringList() << QStringList();
        QTest::newRow("cut off after the last video: nothing")
            << QByteArray(head) + sound
            << QStringList{"2:<p>Die Datei %1 ist ab Zeile 6, Spalte 0 nicht lesbar: Vorzeitiges Ende des Dokuments. "
                           "Aus dieser Datei wurde nichts übernommen.</p>"}
            << QStringList() << QStringList();
        // One message shared by the rows with too many attributes and with a document type.
        const QString structure = "2:<p>Die Datei %1 hat einen unzulässigen Aufbau (Dokumenttyp-Deklaration oder zu "
                                  "viele Attribute in einem Element). Aus dieser Datei wurde nichts übernommen.</p>";
        QTest::newRow("50,000 attributes in one element")
            << QByteArray(head) + sound + " <videoClip filename=\"/v/x.mp4\"" + attributes(50000) + "/>\n" + tail
            << QStringList{structure} << QStringList() << QStringList();
        // A document type with an internal entity is refused as a whole, even though the clip in
        // it is valid.
        QTest::newRow("a document type")
            << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE videoSet [<!ENTITY e \"x\">]>\n<videoSet>") + sound + tail
            << QStringList{structure} << QStringList() << QStringList();
        // and the message says why, not a document type or attributes it never read
        QTest::newRow("UTF-16 cannot hide markup")
            << utf16("<videoSet><videoClip filename=\"/v/a.mp4\"/></videoSet>")
            << QStringList{"2:<p>Die Datei %1 enthält NUL-Bytes: Sie ist in UTF-16 oder UTF-32 geschrieben oder "
                           "beschädigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz. Aus dieser Datei "
                           "wurde nichts übernommen.</p>"}
            << QStringList() << QStringList();
        // With ISO-8859-1 declared, the non-ASCII bytes of the file name, description and scene
        // must reach the database as the same characters, written here in UTF-8 form; only min2=1
        // is set, so the clip runs from 00:00:00 to 00:01:00.
        QTest::newRow("Latin-1 declared: read as Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<videoSet><videoClip filename=\"/v/m\xfc.mp4\" "
                          "description=\"M\xfcller\"><videoSzene description=\"\xdf\" min2=\"1\"/></videoClip></videoSet>")
            << QStringList() << QStringList{QString::fromUtf8("/v/m\xc3\xbc.mp4|M\xc3\xbcller")}
            << QStringList{QString::fromUtf8("/v/m\xc3\xbc.mp4|00:00:00|00:01:00|\xc3\x9f")};
    }
    void brokenFilesImportOnlySoundVideos()
    {
        QFETCH(QByteArray, content);
        // The path also fills %1 of the expected messages.
        const QString path = BX_Test::writeTempFile(QStringLiteral("tracker.xml"), content);
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        dialog.show();
        BX_Util_Dialogs::setFileProvider([path](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{path};
        });
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        // The highest video id and the clip count before reading, so that only this import's rows
        // are compared below.
        const QString videosBefore = rows(w.db.get(), "SELECT MAX(id) FROM video").first();
        const QString clipsBefore = rows(w.db.get(), "SELECT COUNT(*) FROM clip").first();

        dialog.findChild<QPushButton *>("pushButtonReadXML")->click();
        QStringList told;
        for (const auto &box : boxes)
            told << QString::number(box.kind) + ":" + box.text;
        QStringList expected = FETCHED(QStringList, messages);
        for (QString &text : expected)
            text = text.arg(path);
        QCOMPARE(told, expected);
        // Cleared so that the import after it must add no box of its own.
        boxes.clear();

        // every row the file gave, with both teams, imported
        dialog.allCheckBox()->click();
        for (int row = 0; row < dialog.rowCount(); ++row) {
            // Teams are set through the model directly, not through the editors as in the import
            // tests.
            dialog.rowModel()->setData(dialog.rowModel()->index(row, Rows::eColumnHome), w.teamA->id);
            dialog.rowModel()->setData(dialog.rowModel()->index(row, Rows::eColumnGuest), w.teamB->id);
        }
        dialog.findChild<QPushButton *>("pushButtonImport")->click();
        // No box: every row left had both teams and nothing in it was refused.
        QCOMPARE(boxes.size(), 0);
        QCOMPARE(dialog.rowCount(), 0);
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT filename, bemerkung FROM video WHERE id > %1 ORDER BY id")
                                      .arg(videosBefore)),
                 FETCHED(QStringList, videos));
        // Clips are ordered by id, so their order follows the order in which they were written.
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT v.filename, c.von, c.bis, c.bemerkung FROM clip c JOIN video v "
                                                 "ON v.id = c.video WHERE v.id > %1 ORDER BY c.id").arg(videosBefore)),
                 FETCHED(QStringList, clips));
        // no clip without its times, none of another video
        QCOMPARE(rows(w.db.get(), "SELECT COUNT(*) FROM clip WHERE von IS NULL OR bis IS NULL OR von = '' OR bis = ''"),
                 QStringList{"0"});
        // The clip table grew by exactly the expected clips, so no clip was written for a video
        // that was left out.
        QCOMPARE(rows(w.db.get(), "SELECT COUNT(*) FROM clip").first().toInt(),
                 clipsBefore.toInt() + FETCHED(QStringList, clips).size());
    }

    // A left-out video is named by its file name or, without one, by its
    // number, each in a sentence of the coach's language: Hungarian puts the
    // number's full stop once ("3. videó", never "3.. videó") and a file
    // name without one ("meccs.mp4 videó", never "meccs.mp4. videó").
    void leftOutVideoNamedAsTheLanguageWritesIt_data()
    {
        // Each row is a language and the warning the coach must see in it, %1 standing for the
        // file's path.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message"); // %1 the file's path
        QTest::newRow("de") << int(eLanguageDE)
                            << QStringLiteral("<p>2 Videos der Datei %1 wurden nicht übernommen:<br>"
                                              "Video meccs.mp4, Szene 1 (Zeile 4): Das Ende liegt vor dem Anfang.<br>"
                                              "Video Nr. 3 (Zeile 9) hat keinen Dateinamen.<br>"
                                              "Video Nr. 3, Szene 1 (Zeile 10): Das Ende liegt vor dem Anfang.</p>");
        QTest::newRow("en") << int(eLanguageEN)
                            << QStringLiteral("<p>2 videos of the file %1 were left out:<br>"
                                              "Video meccs.mp4, scene 1 (line 4): the end lies before the start.<br>"
                                              "Video no. 3 (line 9) has no file name.<br>"
                                              "Video no. 3, scene 1 (line 10): the end lies before the start.</p>");
        QTest::newRow("hu") << int(eLanguageHU)
                            << QStringLiteral("<p>A(z) %1 fájl 2 videója kimaradt:<br>"
                                              "meccs.mp4 videó, 1. jelenet (4. sor): a vége a kezdete előtt van.<br>"
                                              "A(z) 3. videónak (9. sor) nincs fájlneve.<br>"
                                              "3. videó, 1. jelenet (10. sor): a vége a kezdete előtt van.</p>");
    }
    void leftOutVideoNamedAsTheLanguageWritesIt()
    {
        QFETCH(int, language);
        QFETCH(QString, message);
        // a named video, a sound one, and a third without a file name
        const QByteArray content = QByteArray(head)
                                   + " <videoClip filename=\"/v/meccs.mp4\">\n"
                                     "  <videoSzene h1=\"1\" min1=\"0\" s1=\"10\" h2=\"1\" min2=\"0\" s2=\"9\"/>\n"
                                     " </videoClip>\n"
                                   + sound
                                   + " <videoClip description=\"ohne\">\n"
                                     "  <videoSzene h1=\"1\" min1=\"0\" s1=\"10\" h2=\"1\" min2=\"0\" s2=\"9\"/>\n"
                                     " </videoClip>\n"
                                   + tail;
        const QString path = BX_Test::writeTempFile(QStringLiteral("tracker.xml"), content);
        // through the program's own language switch and its compiled translation
        w.db->getTranslator()->setLanguage(eLanguageType(language));
        // The guard sets German back even when a failed QCOMPARE leaves the test early, so later
        // tests read German messages.
        const auto german = qScopeGuard([this] { w.db->getTranslator()->setLanguage(eLanguageDE); });
        QList<BX_Util_MessageBox::Request> boxes;
        {
            BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
            dialog.show();
            BX_Util_Dialogs::setFileProvider(
                [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
            BX_Util_MessageBox::answerWith({}, &boxes);
            dialog.findChild<QPushButton *>("pushButtonReadXML")->click();
            QCOMPARE(dialog.rowCount(), 1);
        }
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QCOMPARE(boxes.first().text, message.arg(path));
    }

    // The bounds of the reader over all files read into one dialog: more
    // videos or scenes than it keeps refuse the file that brings them.
    void boundsOfVideosAndScenes_data()
    {
        // The bounds count over every file read into one reader: each read of one.xml adds one
        // video with one scene, so the second read makes two of each.
        QTest::addColumn<int>("maxVideos");
        QTest::addColumn<int>("maxScenes");
        QTest::addColumn<int>("rowsAfterSecondFile");
        QTest::newRow("room for both") << 2 << 2 << 2;
        QTest::newRow("one video too many") << 1 << 2 << 1;
        QTest::newRow("one scene too many") << 2 << 1 << 1;
    }
    void boundsOfVideosAndScenes()
    {
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        BX_DB_XMLReader reader(nullptr);
        // The first bound is 1 << 20, 1,048,576 bytes, far above the small file, so only the video
        // and scene bounds can refuse it.
        reader.setLimits(1 << 20, FETCHED(int, maxVideos), FETCHED(int, maxScenes));
        const QString path = BX_Test::writeTempFile(QStringLiteral("one.xml"), QByteArray(head) + sound + tail);
        reader.readVideosFromXML(path);
        QCOMPARE(reader.elements.size(), 1);
        QCOMPARE(boxes.size(), 0);
        reader.readVideosFromXML(path);
        QCOMPARE(reader.elements.size(), FETCHED(int, rowsAfterSecondFile));
        // The second file is refused whole, so exactly one box names it.
        if (reader.elements.size() == 1) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.at(0).text, QStringLiteral("<p>Die Datei %1 enthält zu viele Videos oder Szenen. "
                                                      "Aus dieser Datei wurde nichts übernommen.</p>").arg(path));
        }
    }

    void aFileTooLargeIsRefused()
    {
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        BX_DB_XMLReader reader(nullptr);
        // 100 bytes lies below the size of head, sound and tail together, so the file is refused
        // before anything is taken from it.
        reader.setLimits(100, 10, 10);
        const QString path = BX_Test::writeTempFile(QStringLiteral("big.xml"), QByteArray(head) + sound + tail);
        reader.readVideosFromXML(path);
        QVERIFY(reader.elements.isEmpty());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).text, QStringLiteral("<p>Die Datei %1 ist zu groß für einen Import. "
                                                  "Aus dieser Datei wurde nichts übernommen.</p>").arg(path));
    }

    // A video put into the list by hand is checked again when written.
    void theWriterRefusesWhatTheReaderWould_data()
    {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<int>("startSecond");
        QTest::addColumn<int>("endSecond");
        QTest::addColumn<bool>("written");
        QTest::newRow("sound") << "/v/a.mp4" << 1 << 2 << true;
        QTest::newRow("no file name") << "" << 1 << 2 << false;
        QTest::newRow("ends before it starts") << "/v/a.mp4" << 2 << 1 << false;
        QTest::newRow("no time of day") << "/v/a.mp4" << 75 << 80 << false;
    }
    void theWriterRefusesWhatTheReaderWould()
    {
        BX_DB_XMLReader reader(w.db.get());
        // The element is built by hand, its one scene holding only s1 and s2, so the writer's own
        // checks decide.
        auto *e = new BX_DB_XMLElement();
        reader.elements.append(e);
        e->filename = FETCHED(QString, filename);
        e->heim = w.teamA->id;
        e->gast = w.teamB->id;
        auto *token = new BX_DB_XMLToken();
        token->values.insert("s1", FETCHED(int, startSecond));
        token->values.insert("s2", FETCHED(int, endSecond));
        e->tokens.append(token);
        const QString before = rows(w.db.get(), "SELECT COUNT(*) FROM video").first();
        // The write returns whether it wrote, and the video count grows by one only then.
        QCOMPARE(reader.writeVideoToDataBase(0), FETCHED(bool, written));
        QCOMPARE(rows(w.db.get(), "SELECT COUNT(*) FROM video").first().toInt(),
                 before.toInt() + (FETCHED(bool, written) ? 1 : 0));
    }

    // Stopping a long read adds nothing and says nothing.
    void aStoppedReadAddsNothing()
    {
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        BX_DB_XMLReader reader(nullptr);
        const QString path = BX_Test::writeTempFile(QStringLiteral("stop.xml"), QByteArray(head) + sound + tail);
        QList<qint64> asked;
        // The callback gets (bytes done, total) and returns false on its first call, which stops
        // the read.
        reader.readVideosFromXML(path, [&asked](qint64 done, qint64 total) {
            asked << done << total;
            return false;
        });
        QVERIFY(reader.wasCancelled());
        QVERIFY(reader.elements.isEmpty());
        QCOMPARE(boxes.size(), 0);
        const qint64 size = QFileInfo(path).size();
        // It was asked exactly once, with 0 done of the file's full size.
        QCOMPARE(asked, (QList<qint64>{0, size}));
    }
};

BX_TEST_CLASS(TstTrackerRefusals)
#include "tst_trackerrefusals.moc"
