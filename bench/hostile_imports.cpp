// Hostile imports benchmark: the import inputs that used to hold the window
// for seconds, each at growing sizes so the growth shows:
// - the exchange import preview of 30,000 to 300,000 records (read, build
//   the wizard, show and paint its pages),
// - a video-tracker file with one element of 12,500 to 50,000 attributes,
// - a sound video-tracker file of 1,000 to 5,000 videos with ten scenes each,
//   read into the import dialog until its rows are shown and painted.
// Prints sizes, times and MB/s; asserts nothing. Run offscreen:
//   QT_QPA_PLATFORM=offscreen build/bin/bx_bench_hostile_imports
#include "BX_ToolUsage.h"

#include "BX_Bench_Archive.h"
#include "BX_DB_XMLReader.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWizard>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

QString rate(qint64 bytes, double milliseconds)
{
    // A floor of 0.001 ms keeps the division finite. For example, 2 MB read in 0 ms gives 2 /
    // 0.000001 s = 2,000,000 MB/s.
    return QString::number(megabytes(bytes) / (std::max(milliseconds, 0.001) / 1000.0), 'f', 1) + QStringLiteral(" MB/s");
}

qint64 write(const QString &path, const QByteArray &content)
{
    // The QFile closes when it goes out of scope, so the content is on disk before the caller
    // reads the path. qFatal ends the run if the file cannot be opened.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    // The size returned is that of the content, which the callers use for the MB figures.
    return content.size();
}

// players, as a club archive of that many records exports them
QByteArray exchangeFile(int records)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BrontexDatenbank>\n<Spielers>\n";
    for (int id = 1; id <= records; ++id)
        text += "<Spieler Id=\"" + QByteArray::number(id) + "\" Name=\"Spieler " + QByteArray::number(id)
                + "\" Groesse=\"180\" Gewicht=\"80\" Datum=\"01.02.2000\" Bemerkung=\"\"/>\n";
    return text + "</Spielers>\n</BrontexDatenbank>\n";
}

QByteArray attributeElement(int attributes)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<videoSet><videoClip filename=\"a.mp4\"";
    // Each attribute is " aN=\"1\"" with N counting up from 0, all on the single videoClip element
    // that already carries a filename.
    for (int i = 0; i < attributes; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text + "/></videoSet>\n";
}

QByteArray trackerFile(int videos)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<videoSet currentVideoIndex=\"0\" cycle=\"1\">\n";
    for (int v = 0; v < videos; ++v) {
        text += " <videoClip description=\"Spiel " + QByteArray::number(v) + "\" filename=\"/videos/spiel"
                + QByteArray::number(v) + ".mp4\">\n";
        for (int s = 0; s < 10; ++s)
            text += "  <videoSzene description=\"Szene " + QByteArray::number(s) + "\" h1=\"0\" min1=\""
                    + QByteArray::number(s) + "\" s1=\"0\" h2=\"0\" min2=\"" + QByteArray::number(s) + "\" s2=\"30\"/>\n";
        text += " </videoClip>\n";
    }
    return text + "</videoSet>\n";
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_hostile_imports\n  Times the exchange import preview and the tracker reader and dialog on\n  hostile inputs at growing sizes.\n"))
        return 0;
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    // any box is answered at once: a benchmark never waits for a person
    BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &) { return 0; });
    QTemporaryDir dir;
    out().setRealNumberNotation(QTextStream::FixedNotation);
    out().setRealNumberPrecision(1);

    out() << "exchange import preview (players):\n";
    // The record counts grow about tenfold, so the way the time grows shows.
    for (int records : {30000, 100000, 300000}) {
        // One path is rewritten for each size, and write has closed the file before the reader
        // opens it.
        const QString path = dir.filePath(QStringLiteral("exchange.xml"));
        const qint64 bytes = write(path, exchangeFile(records));
        QElapsedTimer t;
        t.start();
        BX_DB_XMLStreamReader reader(nullptr);
        reader.readXMLFile(path);
        const double read = ms(t);
        t.restart();
        double shown = 0;
        double built = 0;
        {
            // The wizard is built from the reader that has already been filled, so built covers
            // only the construction.
            BX_UI_Wizard_ImportDataBase wizard(nullptr, &reader);
            built = ms(t);
            t.restart();
            wizard.resize(800, 600);
            wizard.show();
            // processEvents lets the show take effect, and grab renders the wizard into a pixmap,
            // which forces every page shown to paint. Both fall into the shown time. The wizard is
            // destroyed at the end of the block, after the timer has been read.
            QApplication::processEvents();
            wizard.grab();
            shown = ms(t);
        }
        out() << "  " << records << " records, " << megabytes(bytes) << " MB: read " << read << " ms ("
              << rate(bytes, read) << "), wizard built " << built << " ms, shown and painted " << shown << " ms\n";
        out().flush();
    }

    out() << "video-tracker file with one element of many attributes:\n";
    for (int attributes : {12500, 25000, 50000}) {
        const QString path = dir.filePath(QStringLiteral("attributes.xml"));
        const qint64 bytes = write(path, attributeElement(attributes));
        QElapsedTimer t;
        t.start();
        BX_DB_XMLReader reader(nullptr);
        reader.readVideosFromXML(path);
        const double read = ms(t);
        // Megabytes times 1024 gives KiB. elements.size() is the count of videos the reader kept
        // from the single element.
        out() << "  " << attributes << " attributes, " << megabytes(bytes) * 1024.0 << " KB: " << read << " ms ("
              << rate(bytes, read) << "), " << reader.elements.size() << " videos kept\n";
        out().flush();
    }

    const QString archivePath = dir.filePath(QStringLiteral("club.bxdb"));
    {
        BX_Bench_Archive archive;
        if (!archive.generate(archivePath, 0.25)) {
            out() << "archive: " << archive.lastError() << "\n";
            return 1;
        }
    }
    BX_DataBase db(nullptr);
    if (!db.initDataBase(archivePath, false))
        return 1;
    out() << "video-tracker import dialog (ten scenes per video, club of 15 teams):\n";
    for (int videos : {1000, 2500, 5000}) {
        const QString path = dir.filePath(QStringLiteral("tracker.xml"));
        const qint64 bytes = write(path, trackerFile(videos));
        // The provider answers the dialog's file request with the tracker path, so the read button
        // opens the file without asking anyone. path is captured by value because it belongs to
        // this loop iteration.
        BX_Util_Dialogs::setFileProvider([path](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{path};
        });
        {
            // A reader in its own block times the bare read, for comparison with the dialog, which
            // reads the file again.
            BX_DB_XMLReader reader(nullptr);
            QElapsedTimer t;
            t.start();
            reader.readVideosFromXML(path);
            const double read = ms(t);
            out() << "  " << videos << " videos, " << megabytes(bytes) << " MB: read " << read << " ms ("
                  << rate(bytes, read) << ")";
        }
        BX_UI_Dialog_ImportVideoTracker dialog(&db, nullptr);
        dialog.resize(1000, 700);
        dialog.show();
        // The dialog is shown and its events are handled before the timer starts, so its first
        // showing is not counted.
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        // The button is found by its object name. click runs the read and the building of rows
        // before returning, so the timer covers them.
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonReadXML"))->click();
        const double rows = ms(t);
        t.restart();
        // The paint time covers the pending events and a grab that renders the dialog.
        QApplication::processEvents();
        dialog.grab();
        const double painted = ms(t);
        out() << ", dialog read and rows built " << rows << " ms, painted " << painted << " ms, "
              << dialog.rowCount() << " rows\n";
        out().flush();
        // The provider is reset in each iteration, and the next iteration installs one with its
        // own path.
        BX_Util_Dialogs::resetFileProvider();
    }
    return 0;
}
