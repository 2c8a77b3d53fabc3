// The export of a clip collection: the table of its items, one mp4 file or
// a zip of one mp4 per clip read back with OpenCV (and with ffprobe and
// Python's zipfile where they are installed), cancel by the button and by the
// window's close control, and the failures that must not end in success.
#include "BX_TestClipPanel.h"

#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Test_FileSizeLimit.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QProcess>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <optional>

#include <opencv2/videoio.hpp>

namespace {

struct Export
{
    BX_TestMedia::World w;
    BX_DB_EntitySammlung *sammlung = nullptr;

    // items: 0:02-0:04 (10 frames), 0:10-0:13 (15), a clip without video,
    // 3:59-4:10 past the end of the four minutes (5 frames left)
    bool build()
    {
        w = BX_TestMedia::buildWorld();
        if (!w.db)
            return false;
        auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
        videos->setFilename(static_cast<BX_DB_EntityVideo *>(w.videoAB), BX_TestClips::videoFile());
        if (!videos->submitModel())
            return false;
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        auto t = [](int m, int s) { return BX_Util_Time(QTime(0, m, s)); };
        QList<int> ids;
        ids << clips->addClip(w.videoAB->id, t(0, 2), t(0, 4), 0, 0, 0, "eins", 0, 0, 0, 0, 0, {})->id;
        ids << clips->addClip(w.videoAB->id, t(0, 10), t(0, 13), 0, 0, 0, "zwei", 0, 0, 0, 0, 0, {})->id;
        ids << clips->addClip(0, t(0, 1), t(0, 2), 0, 0, 0, "ohne Video", 0, 0, 0, 0, 0, {})->id;
        ids << clips->addClip(w.videoAB->id, t(3, 59), t(4, 10), 0, 0, 0, "Ende", 0, 0, 0, 0, 0, {})->id;
        clips->select();
        QStringList code;
        for (int id : ids)
            code << QStringLiteral("%1,1.0").arg(id);
        auto *sammlungen = w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
        sammlung = sammlungen->addSammlung(BX_Util_String("Übung"), BX_Util_String(code.join(';')));
        sammlungen->select();
        return sammlung && sammlung->itemCount() == 4;
    }

    // a clip of the first video (match.avi) or of the second one, in seconds
    struct Cut
    {
        bool second;
        int from;
        int to;
    };
    // the second video's file set, and a collection of those clips in order
    BX_DB_EntitySammlung *collection(const QString &name, const QString &secondFile, const QList<Cut> &cuts)
    {
        auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
        videos->setFilename(static_cast<BX_DB_EntityVideo *>(w.videoBC), secondFile);
        if (!videos->submitModel())
            return nullptr;
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        auto t = [](int s) { return BX_Util_Time(QTime(0, s / 60, s % 60)); };
        QStringList code;
        for (const Cut &cut : cuts)
            code << QStringLiteral("%1,1.0").arg(clips->addClip((cut.second ? w.videoBC : w.videoAB)->id, t(cut.from),
                                                                 t(cut.to), 0, 0, 0, "", 0, 0, 0, 0, 0, {})->id);
        clips->select();
        auto *sammlungen = w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
        auto *added = sammlungen->addSammlung(BX_Util_String(name), BX_Util_String(code.join(';')));
        sammlungen->select();
        return added;
    }
};

// the file the save dialog returns
void chooseFile(BX_UI_Dialog_ExportClipsOpenCV &dialog, const QString &path)
{
    BX_Util_Dialogs::setFileProvider([path](const BX_Util_Dialogs::FileRequest &, QString *) {
        return QStringList{path};
    });
    dialog.findChild<QPushButton *>("pushButtonBrowse")->click();
    BX_Util_Dialogs::resetFileProvider();
}

struct Readback
{
    int frames = 0;
    QSize size;
    QList<int> greys;
};

Readback readBack(const QString &path)
{
    Readback r;
    cv::VideoCapture capture(path.toUtf8().toStdString());
    if (!capture.isOpened())
        return r;
    cv::Mat frame;
    while (capture.read(frame)) {
        if (r.frames == 0) {
            r.size = QSize(frame.cols, frame.rows);
        }
        ++r.frames;
        r.greys << qRound(cv::mean(frame)[0]);
    }
    return r;
}

// the first frame whose grey is off the expected one by more than the
// encoder's few levels, or whose count differs; empty when all match
QString greysOff(const QList<int> &greys, const QList<int> &expected)
{
    if (greys.size() != expected.size())
        return QStringLiteral("%1 frames, not %2").arg(greys.size()).arg(expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (qAbs(greys.at(i) - expected.at(i)) > 6)
            return QStringLiteral("frame %1: grey %2, not %3").arg(i).arg(greys.at(i)).arg(expected.at(i));
    return QString();
}

// a video of flat frames, frame i of grey 250 - 2i
bool writeFallingGreys(const QString &path, double fps, const QSize &size, int count)
{
    cv::VideoWriter writer(path.toUtf8().toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                           cv::Size(size.width(), size.height()));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < count; ++i)
        writer.write(cv::Mat(size.height(), size.width(), CV_8UC3, cv::Scalar::all(250.0 - 2.0 * i)));
    return true;
}

// "codec,width,height,duration,frames decoded" of each file as ffprobe
// reads it; what ffprobe finds wrong goes to `errors`
QStringList probeFiles(const QString &ffprobe, const QStringList &files, QStringList *errors)
{
    QStringList read;
    for (const QString &file : files) {
        QProcess probe;
        probe.start(ffprobe, {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,duration,nb_read_frames", "-of", "csv=p=0", file});
        probe.waitForFinished(30000);
        read << QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
        const QString error = QString::fromUtf8(probe.readAllStandardError()).trimmed();
        if (!error.isEmpty())
            *errors << error;
    }
    return read;
}

// the braced-UUID folders in the temporary folder (this test's own)
QStringList clipExportFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("{*}")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TstClipExport : public QObject
{
    Q_OBJECT

private slots:
    // the export's temporary folders go to a folder of this test's own, so
    // that exports of other programs running at the same time are not
    // counted, and nothing this test leaves outlives it
    void initTestCase()
    {
        systemTemp = qgetenv("TMPDIR");
        const QString own = BX_Test::tempPath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(own));
        qputenv("TMPDIR", QFile::encodeName(own));
        QCOMPARE(QDir::tempPath(), own);
    }
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        BX_Util_Dialogs::resetFileProvider();
    }
    void cleanupTestCase()
    {
        BX_Util_Sizing::clearScreenOverride();
        if (systemTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", systemTemp);
    }

    void tableOfTheItems()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        QAbstractItemModel *model = dialog.findChild<QTableView *>("tableView")->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join('|');
        }
        QCOMPARE(rows, (QStringList{"1000|eins|2 [s]|5.00|64/48", "1000|zwei|3 [s]|5.00|64/48",
                                    "2000|ohne Video|1 [s]|0.00|0/0", "1000|Ende|11 [s]|5.00|64/48"}));
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("spinBoxFrameRate")->value(), 5.0);
        // below the spin boxes' minimum
        QCOMPARE(dialog.findChild<QSpinBox *>("spinBoxWidth")->value(), 100);
        // unchecking every row with media leaves the defaults of no row
        for (int r : {0, 1, 3})
            dialog.on_tableViewItemClicked(model->index(r, 0));
        QCOMPARE(model->index(0, 0).data().toInt(), 0);
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("spinBoxFrameRate")->value(), 1.0);
        // the no-media row has no check mark to toggle
        dialog.on_tableViewItemClicked(model->index(2, 0));
        QCOMPARE(model->index(2, 0).data().toInt(), 2000);
    }

    void exportNeedsMp4OrZip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("settings");
        QTest::newRow("mp4") << "a.mp4" << "a.mp4" << true << true;
        QTest::newRow("zip") << "a.zip" << "a.zip" << true << false;
        // the ending counts in capitals too, and the file dialog gives a
        // name without the chosen type's ending that ending (the first
        // filter, mp4, when none was chosen): the button is never grey
        // for a chosen file
        QTest::newRow("ZIP in capitals") << "a.ZIP" << "a.ZIP" << true << false;
        QTest::newRow("avi") << "a.avi" << "a.avi.mp4" << true << true;
        QTest::newRow("no ending") << "b" << "b.mp4" << true << true;
    }
    void exportNeedsMp4OrZip()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        QVERIFY(!dialog.findChild<QPushButton *>("pushButtonExport")->isEnabled());
        chooseFile(dialog, BX_Test::tempPath(FETCHED(QString, name)));
        QCOMPARE(dialog.findChild<QLineEdit *>("lineEditFile")->text(), BX_Test::tempPath(FETCHED(QString, stored)));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButtonExport")->isEnabled(), FETCHED(bool, enabled));
        QCOMPARE(dialog.findChild<QPushButton *>("pushButtonExport")->toolTip().isEmpty(), FETCHED(bool, enabled));
        QCOMPARE(dialog.findChild<QWidget *>("settingsWidget")->isVisible(), FETCHED(bool, settings));
    }

    // The coach types the file's name over the one chosen before: the
    // export writes exactly the typed name, and nothing under the other.
    void typedNameIsTheFileWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("mp4") << "getippt.mp4";
        QTest::newRow("zip") << "getippt.zip";
        QTest::newRow("ending in capitals") << "Getippt.MP4";
    }
    void typedNameIsTheFileWritten()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString folder = BX_Test::tempPath(QStringLiteral("typed-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(folder));
        const QString chosen = folder + QStringLiteral("/gewaehlt.mp4");
        chooseFile(dialog, chosen);
        auto *field = dialog.findChild<QLineEdit *>("lineEditFile");
        QCOMPARE(field->text(), chosen);
        const QString typed = folder + QLatin1Char('/') + FETCHED(QString, name);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), typed);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);

        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonExport"), Qt::LeftButton);

        QCOMPARE(boxes.size(), 0);
        QCOMPARE(toast.count(), 1);
        QCOMPARE(dialog.getFileName(), typed);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{FETCHED(QString, name)});
        if (typed.endsWith(QLatin1String(".zip"))) {
            QFile zip(typed);
            QVERIFY(zip.open(QIODevice::ReadOnly));
            QCOMPARE(zip.read(2), QByteArray("PK"));
        } else {
            QCOMPARE(readBack(typed).frames, 10 + 15 + 5);
        }
    }

    // A typed name the export cannot take is said in a sentence that names
    // it and what to do; nothing is written, under no other name either.
    void typedNameThatCannotBeTaken_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("another ending")
            << "%1/clips.avi" << "Der Dateiname „%1/clips.avi“ endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.";
        QTest::newRow("no ending") << "%1/clips"
                                   << "Der Dateiname „%1/clips“ endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.";
        QTest::newRow("no folder") << "clips.mp4"
                                   << "Bitte geben Sie den Dateinamen „clips.mp4“ mit seinem ganzen Ordner an oder wählen Sie "
                                      "die Datei mit „Durchsuchen“.";
        QTest::newRow("a folder") << "%1/" << "Der Dateiname „%1/“ ist ungültig. Bitte geben Sie einen anderen Namen ein.";
        QTest::newRow("only blanks") << "   " << "Bitte geben Sie einen Dateinamen ein oder wählen Sie eine Datei mit „Durchsuchen“.";
        QTest::newRow("a missing folder") << "%1/fehlt/clips.mp4" << "Die Datei %1/fehlt/clips.mp4 konnte nicht geschrieben werden.";
        QTest::newRow("a missing folder, zip")
            << "%1/fehlt/clips.zip" << "Das ZIP-Archiv %1/fehlt/clips.zip konnte nicht geschrieben werden.";
    }
    void typedNameThatCannotBeTaken()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString folder = BX_Test::tempPath(QStringLiteral("refused-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(QDir().mkpath(folder));
        // a name chosen before, which must not be written instead
        chooseFile(dialog, folder + QStringLiteral("/gewaehlt.mp4"));
        auto *field = dialog.findChild<QLineEdit *>("lineEditFile");
        auto *exportButton = dialog.findChild<QPushButton *>("pushButtonExport");
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        // an empty field: the grey button says why
        QVERIFY(!exportButton->isEnabled());
        QCOMPARE(exportButton->toolTip(),
                 QStringLiteral("Bitte geben Sie einen Dateinamen mit der Endung .mp4 oder .zip ein oder wählen Sie "
                                "eine Datei mit „Durchsuchen“."));
        const QString name = QString(FETCHED(QString, name)).replace(QStringLiteral("%1"), folder);
        QTest::keyClicks(field, name);
        QCOMPARE(dialog.getFileName(), name);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);

        if (exportButton->isEnabled())
            QTest::mouseClick(exportButton, Qt::LeftButton);
        else
            dialog.on_pushButtonExportClicked(); // what Return or a later click would ask

        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QString(FETCHED(QString, message)).replace(QStringLiteral("%1"), folder));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        QCOMPARE(clipExportFolders(), QStringList());
        QVERIFY(!dialog.isExporting());
        // the field keeps the name for a retry
        QCOMPARE(field->text(), name);
    }

    void mp4HoldsEveryCheckedClip()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(QStringLiteral("Sammlung Übung ő.mp4"));
        chooseFile(dialog, path);
        dialog.findChild<QSpinBox *>("spinBoxWidth")->setValue(128);
        dialog.findChild<QSpinBox *>("spinBoxHeight")->setValue(112);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(boxes.size(), 0);
        QCOMPARE(toast.count(), 1);
        QCOMPARE(toast.first().at(0).toString(), QStringLiteral("Videosammlung erfolgreich exportiert."));
        const Readback r = readBack(path);
        QCOMPARE(r.frames, 10 + 15 + 5);
        QCOMPARE(r.size, QSize(128, 112));
        // the clips' frames in the order of the rows: the video's frame n is
        // grey 2n (white from 128 on), give or take the encoder's few levels
        QList<int> expected;
        for (int n = 10; n < 20; ++n)
            expected << 2 * n;
        for (int n = 50; n < 65; ++n)
            expected << std::min(2 * n, 255);
        for (int n = 1195; n < 1200; ++n)
            expected << 255;
        QCOMPARE(greysOff(r.greys, expected), QString());
        QVERIFY(!dialog.isExporting());
        QVERIFY(dialog.findChild<QPushButton *>("pushButtonCancel")->isHidden());
    }

    // Clips of two videos, one after the other: each thread reads the video
    // of its clip, and the parts join in the order of the rows. The second
    // video's frames are dark where the first one's are light.
    void clipsOfTwoVideosInTheirOrder()
    {
        Export e;
        QVERIFY(e.build());
        const QString second = BX_Test::tempPath(QStringLiteral("zweites Video ő.avi"));
        QVERIFY(writeFallingGreys(second, 5.0, QSize(64, 48), 100));
        // first video 0:02-0:03, second 0:02-0:03, first 0:10-0:11, second 0:10-0:11
        auto *sammlung = e.collection(QStringLiteral("Zwei"), second,
                                      {{false, 2, 3}, {true, 2, 3}, {false, 10, 11}, {true, 10, 11}});
        QVERIFY(sammlung);
        BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(QStringLiteral("zwei.mp4"));
        chooseFile(dialog, path);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(toast.count(), 1);
        const Readback r = readBack(path);
        QCOMPARE(r.frames, 20);
        QList<int> expected;
        for (int n = 10; n < 15; ++n)
            expected << 2 * n;
        for (int n = 10; n < 15; ++n)
            expected << 250 - 2 * n;
        for (int n = 50; n < 55; ++n)
            expected << 2 * n;
        for (int n = 50; n < 55; ++n)
            expected << 250 - 2 * n;
        QCOMPARE(greysOff(r.greys, expected), QString());
    }

    // Clips of a 5 fps 64x48 video and of a 10 fps 96x72 one: the one mp4
    // file takes every frame at the rate and size set (5 fps, the smallest
    // 100x100), so its parts join into one valid file; the zip keeps each
    // video's own rate and size.
    void videosOfOtherRatesAndSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("probed");
        QTest::newRow("mp4") << "gemischt.mp4" << QStringList{"mpeg4,100,100,3.000000,15"};
        QTest::newRow("zip") << "gemischt.zip"
                             << QStringList{"mpeg4,64,48,1.000000,5", "mpeg4,96,72,1.000000,10"};
    }
    void videosOfOtherRatesAndSizes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, probed);
        Export e;
        QVERIFY(e.build());
        const QString second = BX_Test::tempPath(QStringLiteral("schnelles Video.avi"));
        QVERIFY(writeFallingGreys(second, 10.0, QSize(96, 72), 100));
        auto *sammlung = e.collection(QStringLiteral("Gemischt"), second, {{false, 2, 3}, {true, 2, 3}});
        QVERIFY(sammlung);
        BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(name);
        chooseFile(dialog, path);
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("spinBoxFrameRate")->value(), 5.0);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(boxes.size(), 0);
        QCOMPARE(toast.count(), 1);
        QStringList files{path};
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (name.endsWith(QLatin1String(".zip"))) {
            if (python.isEmpty())
                QSKIP("python3 is not installed to unpack the zip");
            const QString out = BX_Test::tempPath(QStringLiteral("gemischt"));
            QProcess unpack;
            unpack.start(python, {"-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
                                  path, out});
            QVERIFY(unpack.waitForFinished(30000));
            QCOMPARE(unpack.exitCode(), 0);
            files = QStringList{out + "/gemischt_0.mp4", out + "/gemischt_1.mp4"};
            QCOMPARE(readBack(files[1]).size, QSize(96, 72));
        } else {
            // the first video's frames 10 to 14, then the second one's 20 to 29
            const Readback r = readBack(path);
            QCOMPARE(r.size, QSize(100, 100));
            QList<int> expected;
            for (int n = 10; n < 15; ++n)
                expected << 2 * n;
            for (int n = 20; n < 30; ++n)
                expected << 250 - 2 * n;
            QCOMPARE(greysOff(r.greys, expected), QString());
        }
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (ffprobe.isEmpty())
            QSKIP("ffprobe is not installed");
        QStringList errors;
        QCOMPARE(probeFiles(ffprobe, files, &errors), probed);
        QCOMPARE(errors, QStringList());
    }

    void zipHoldsOneFilePerClip()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(QStringLiteral("Übung_ő.final.zip"));
        chooseFile(dialog, path);
        QAbstractItemModel *model = dialog.findChild<QTableView *>("tableView")->model();
        // row 1 unchecked: its number is left out of the names
        dialog.on_tableViewItemClicked(model->index(1, 0));
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(toast.count(), 1);
        QCOMPARE(clipExportFolders(), QStringList());
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess test;
        test.start(python, {"-m", "zipfile", "-t", path});
        QVERIFY(test.waitForFinished(30000));
        QCOMPARE(test.exitCode(), 0);
        const QString out = BX_Test::tempPath(QStringLiteral("unpacked"));
        QProcess unpack;
        unpack.start(python, {"-c", "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                                    "print('|'.join(z.namelist())); z.extractall(sys.argv[2])",
                              path, out});
        QVERIFY(unpack.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(unpack.readAllStandardOutput()).trimmed(),
                 QStringLiteral("Übung_ő_0.mp4|Übung_ő_3.mp4"));
        const Readback first = readBack(out + QStringLiteral("/Übung_ő_0.mp4"));
        QCOMPARE(first.frames, 10);
        QCOMPARE(first.size, QSize(64, 48));
        QCOMPARE(readBack(out + QStringLiteral("/Übung_ő_3.mp4")).frames, 5);
    }

    // the files as another decoder than our own reads them: codec, size and
    // the frames it decodes, from the mp4 and from every member of the zip
    void ffprobeReadsTheExports_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QStringList>("probed");
        QTest::newRow("mp4") << "Probe ő.mp4" << QStringList() << QStringList{"mpeg4,128,112,6.000000,30"};
        QTest::newRow("zip") << "Probe_ő.zip"
                             << QStringList{"Probe_ő_0.mp4", "Probe_ő_1.mp4", "Probe_ő_3.mp4"}
                             << QStringList{"mpeg4,64,48,2.000000,10", "mpeg4,64,48,3.000000,15",
                                            "mpeg4,64,48,1.000000,5"};
    }
    void ffprobeReadsTheExports()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, members);
        QFETCH(QStringList, probed);
        const QString ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (ffprobe.isEmpty())
            QSKIP("ffprobe is not installed");
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (!members.isEmpty() && python.isEmpty())
            QSKIP("python3 is not installed to unpack the zip");
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(name);
        chooseFile(dialog, path);
        // the one file at a size of its own; the zip's members keep the video's 64x48
        if (members.isEmpty()) {
            dialog.findChild<QSpinBox *>("spinBoxWidth")->setValue(128);
            dialog.findChild<QSpinBox *>("spinBoxHeight")->setValue(112);
        }
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(toast.count(), 1);
        QStringList files{path};
        if (!members.isEmpty()) {
            const QString out = BX_Test::tempPath(QStringLiteral("probed"));
            QProcess unpack;
            unpack.start(python, {"-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])",
                                  path, out});
            QVERIFY(unpack.waitForFinished(30000));
            QCOMPARE(unpack.exitCode(), 0);
            files.clear();
            for (const QString &member : members)
                files << out + QLatin1Char('/') + member;
        }
        QStringList errors;
        QCOMPARE(probeFiles(ffprobe, files, &errors), probed);
        // and it finds nothing wrong with the files
        QCOMPARE(errors, QStringList());
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byClosing");
        QTest::addColumn<bool>("whileJoining");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("mp4 by the button") << "c.mp4" << false << false << false;
        QTest::newRow("mp4 by closing") << "d.mp4" << true << false << false;
        QTest::newRow("zip by the button") << "c.zip" << false << false << false;
        QTest::newRow("zip by closing") << "d.zip" << true << false << false;
        QTest::newRow("mp4 over an earlier file") << "f.mp4" << false << false << true;
        QTest::newRow("zip over an earlier file") << "f.zip" << true << false << true;
        QTest::newRow("mp4 by the button while joining") << "j.mp4" << false << true << false;
        QTest::newRow("mp4 by closing while joining, over an earlier file") << "k.mp4" << true << true << true;
    }
    void cancel()
    {
        QFETCH(QString, name);
        QFETCH(bool, byClosing);
        QFETCH(bool, whileJoining);
        QFETCH(bool, earlierFile);
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(name);
        QFile::remove(path);
        if (earlierFile)
            BX_Test::writeTempFile(name, "earlier");
        // the earlier file is to be replaced: the file dialog asks first
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja"), QStringLiteral("Ok")}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        bool cancelShown = false;
        int checks = 0;
        // at the first check, made while the clips' threads run, or at the
        // first one while the parts are joined (all 30 frames written)
        dialog.onCheckpoint = [&](int frames) {
            if (whileJoining && frames != -1)
                return;
            if (++checks != 1)
                return;
            cancelShown = dialog.findChild<QPushButton *>("pushButtonCancel")->isVisible()
                && dialog.findChild<QPushButton *>("pushButtonExport")->isHidden();
            if (byClosing)
                dialog.close();
            else
                dialog.findChild<QPushButton *>("pushButtonCancel")->click();
        };

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QVERIFY(cancelShown);
        QCOMPARE(checks, 1);
        QCOMPARE(toast.count(), 0);
        QStringList texts;
        for (const auto &box : boxes)
            texts << box.text;
        QStringList expected{QStringLiteral("Export der Videosammlung abgebrochen.")};
        if (byClosing)
            expected.prepend(
                QStringLiteral("Die Sammlung ist noch nicht vollständig exportiert. Möchten Sie den Export abbrechen?"));
        QCOMPARE(texts, expected);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.isExporting());
        QCOMPARE(clipExportFolders(), QStringList());
        // neither the file nor a half-written one under another name; an
        // earlier file of that name as it was
        QCOMPARE(QDir(BX_Test::tempPath()).entryList({name + QLatin1Char('*')}, QDir::Files),
                 earlierFile ? QStringList{name} : QStringList());
        if (earlierFile) {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::ReadOnly));
            QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        }
    }

    void escapeAndCloseWhileExportingKeepTheDialog_data()
    {
        QTest::addColumn<bool>("whileJoining");
        QTest::newRow("while encoding") << false;
        QTest::newRow("while joining") << true;
    }
    void escapeAndCloseWhileExportingKeepTheDialog()
    {
        QFETCH(bool, whileJoining);
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(QStringLiteral("e.mp4"));
        // each row starts without the file the row before wrote
        QFile::remove(path);
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({QStringLiteral("Nein")}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        int checks = 0;
        dialog.onCheckpoint = [&](int frames) {
            if (whileJoining && frames != -1)
                return;
            ++checks;
            if (checks == 1)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            if (checks == 2)
                dialog.close();
        };

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QVERIFY(checks >= 2);
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(toast.count(), 1);
        QCOMPARE(readBack(path).frames, 30);
        // idle, the close control still does not end it; Quit does
        dialog.close();
        QVERIFY(dialog.isVisible());
        dialog.findChild<QPushButton *>("pushButtonQuit")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A file that is there but holds no video (damaged, or another kind of
    // file) is no media: listed without rate and size, never exported, and
    // the other clips go out as they would without it.
    void foreignFileIsNoMedia_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("frames");
        QTest::newRow("mp4") << "f.mp4" << 10;
        QTest::newRow("zip") << "f.zip" << 0;
    }
    void foreignFileIsNoMedia()
    {
        QFETCH(QString, name);
        QFETCH(int, frames);
        Export e;
        QVERIFY(e.build());
        auto *videos = e.w.model<BX_DB_TableModelVideo>(eEntityVideo);
        videos->setFilename(static_cast<BX_DB_EntityVideo *>(e.w.videoBC),
                            BX_Test::writeTempFile(QStringLiteral("kaputt.mp4"), "no video at all"));
        QVERIFY(videos->submitModel());
        auto *clips = e.w.model<BX_DB_TableModelClip>(eEntityClip);
        auto t = [](int m, int s) { return BX_Util_Time(QTime(0, m, s)); };
        const int broken = clips->addClip(e.w.videoBC->id, t(0, 1), t(0, 3), 0, 0, 0, "kaputt", 0, 0, 0, 0, 0, {})->id;
        const int good = clips->addClip(e.w.videoAB->id, t(0, 2), t(0, 4), 0, 0, 0, "gut", 0, 0, 0, 0, 0, {})->id;
        clips->select();
        auto *sammlungen = e.w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
        auto *sammlung = sammlungen->addSammlung(BX_Util_String("Defekt"),
                                                 BX_Util_String(QStringLiteral("%1,1.0;%2,1.0").arg(broken).arg(good)));
        sammlungen->select();
        BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, e.w.db.get(), nullptr);
        dialog.show();
        QAbstractItemModel *model = dialog.findChild<QTableView *>("tableView")->model();
        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            rows << cells.join('|');
        }
        QCOMPARE(rows, (QStringList{"2000|kaputt|2 [s]|0.00|0/0", "1000|gut|2 [s]|5.00|64/48"}));
        // the defaults are the good video's
        QCOMPARE(dialog.findChild<QDoubleSpinBox *>("spinBoxFrameRate")->value(), 5.0);
        const QString path = BX_Test::tempPath(name);
        // the cancel rows leave an earlier file of this name behind; a new
        // file is meant here, so the save dialog has nothing to ask
        QFile::remove(path);
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QStringList texts;
        for (const auto &box : boxes)
            texts << box.text;
        QCOMPARE(texts, QStringList());
        QCOMPARE(toast.count(), 1);
        QCOMPARE(clipExportFolders(), QStringList());
        if (frames > 0) {
            QCOMPARE(readBack(path).frames, frames);
            return;
        }
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess list;
        list.start(python, {"-c", "import sys, zipfile; print('|'.join(zipfile.ZipFile(sys.argv[1]).namelist()))", path});
        QVERIFY(list.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(list.readAllStandardOutput()).trimmed(), QStringLiteral("f_1.mp4"));
    }

    void failuresAreReportedNotToasted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("mp4 writer") << "missing/x.mp4" << "Die Datei %1 konnte nicht geschrieben werden.";
        QTest::newRow("zip archive") << "missing/x.zip" << "Das ZIP-Archiv %1 konnte nicht geschrieben werden.";
    }
    void failuresAreReportedNotToasted()
    {
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        const QString path = BX_Test::tempPath(FETCHED(QString, name));
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, FETCHED(QString, message).arg(QDir::toNativeSeparators(path)));
        QCOMPARE(clipExportFolders(), QStringList());
        QVERIFY(!dialog.isExporting());
    }

    // A step after the last frame fails: the parts cannot be read back while
    // they are joined (cut short under the joiner), or a zip member is gone
    // when the archive is packed (removed once every frame is written). Either
    // way: the error, no success, the earlier file of the name as it was, no
    // half-written file and no temporary folder.
    void exportThatFailsAfterEncoding_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("join") << "g.mp4" << "Die Datei %1 konnte nicht geschrieben werden.";
        QTest::newRow("zip") << "h.zip" << "Das ZIP-Archiv %1 konnte nicht geschrieben werden.";
    }

    void exportThatFailsAfterEncoding()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const bool zip = name.endsWith(QStringLiteral(".zip"));
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::writeTempFile(name, "earlier");
        // the earlier file is to be replaced: the file dialog asks first
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        int damaged = 0;
        dialog.onCheckpoint = [&](int frames) {
            // the join reports -1; the last of the three clips ends at frame 30
            if (frames != (zip ? 30 : -1) || damaged > 0)
                return;
            for (const QString &folder : clipExportFolders()) {
                QDir parts(QDir::temp().filePath(folder));
                if (zip) {
                    damaged += QFile::remove(parts.filePath(QStringLiteral("h_3.mp4"))) ? 1 : 0;
                    continue;
                }
                for (const QString &part : parts.entryList({QStringLiteral("*.mp4")}, QDir::Files)) {
                    QFile file(parts.filePath(part));
                    if (file.open(QIODevice::ReadWrite) && file.resize(16))
                        ++damaged;
                }
            }
        };

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(damaged, zip ? 1 : 3);
        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, message.arg(QDir::toNativeSeparators(path)));
        QVERIFY(!dialog.isExporting());
        QCOMPARE(clipExportFolders(), QStringList());
        QCOMPARE(QDir(BX_Test::tempPath()).entryList({name + QLatin1Char('*')}, QDir::Files), QStringList{name});
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    // The disk fills up once every clip is encoded (a process file size
    // limit of 32 bytes from then on): the joined mp4 or the zip archive
    // cannot be written after its file was opened. The error, no success,
    // no temporary folder, and no file of the name or the earlier one as it
    // was.
    void exportOnAFullDisk_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("message");
        const QString mp4 = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.");
        const QString zip = QStringLiteral("Das ZIP-Archiv %1 konnte nicht geschrieben werden.");
        QTest::newRow("mp4, new file") << "voll.mp4" << false << mp4;
        QTest::newRow("mp4, earlier file") << "voll2.mp4" << true << mp4;
        QTest::newRow("zip, new file") << "voll.zip" << false << zip;
        QTest::newRow("zip, earlier file") << "voll2.zip" << true << zip;
    }
    void exportOnAFullDisk()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlier);
        QFETCH(QString, message);
        const bool zip = name.endsWith(QStringLiteral(".zip"));
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = earlier ? BX_Test::writeTempFile(name, "earlier") : BX_Test::tempPath(name);
        QFile::remove(path + QStringLiteral(".part"));
        if (earlier)
            BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        std::optional<BX_Test::FileSizeLimit> full;
        dialog.onCheckpoint = [&](int frames) {
            // the join reports -1; the last of the three clips ends at frame 30
            if (frames == (zip ? 30 : -1) && !full)
                full.emplace(32);
        };

        dialog.findChild<QPushButton *>("pushButtonExport")->click();
        QVERIFY(full && full->isActive());
        full.reset();

        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, message.arg(QDir::toNativeSeparators(path)));
        QVERIFY(!dialog.isExporting());
        QCOMPARE(clipExportFolders(), QStringList());
        QCOMPARE(QDir(BX_Test::tempPath()).entryList({name + QLatin1Char('*')}, QDir::Files),
                 earlier ? QStringList{name} : QStringList());
        if (earlier) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("earlier"));
        }
    }

    // The clips' writers cannot open (their folder cannot be made: the
    // temporary folder is a file): the error, no success, nothing left.
    void writerThatDoesNotOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("mp4") << "w.mp4"
                             << QRegularExpression::escape(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.")
                                                               .arg(QDir::toNativeSeparators(BX_Test::tempPath("w.mp4"))));
        QTest::newRow("zip") << "w.zip" << "Die Datei .*/w_[013]\\.mp4 konnte nicht geschrieben werden\\.";
    }
    void writerThatDoesNotOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Export e;
        QVERIFY(e.build());
        BX_UI_Dialog_ExportClipsOpenCV dialog(e.sammlung, e.w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::tempPath(name);
        chooseFile(dialog, path);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(e.w.db.get(), &BX_DataBase::showToast);
        const QByteArray own = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(BX_Test::writeTempFile(QStringLiteral("kein Ordner"), "a file")));

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        qputenv("TMPDIR", own);
        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(QRegularExpression(QLatin1Char('^') + message + QLatin1Char('$')).match(boxes.first().text).hasMatch(),
                 qPrintable(boxes.first().text));
        QVERIFY(!dialog.isExporting());
        QCOMPARE(QDir(BX_Test::tempPath()).entryList({name + QLatin1Char('*')}, QDir::Files), QStringList());
    }

private:
    QByteArray systemTemp;
};

BX_TEST_CLASS(TstClipExport)
#include "tst_clipexport.moc"
