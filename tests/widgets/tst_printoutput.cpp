// The PDF step every print command shares: a page that could not be
// written completely is reported and leaves no file behind.
#include "BX_TestRegistry.h"
#include "BX_UI_PrintOutput.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstPrintOutput : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QList<BX_Util_MessageBox::Request> boxes;

private slots:
    void init()
    {
        boxes.clear();
        BX_Util_MessageBox::answerWith({}, &boxes);
    }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    void writtenPage()
    {
        const QString file = dir.filePath(QStringLiteral("ganz.pdf"));
        const bool written = BX_UI_PrintOutput::writePdf(file, QPageLayout::Portrait, [](QPdfWriter &, QPainter &p) {
            p.drawText(QPointF(100, 100), QStringLiteral("Seite"));
            return true;
        });
        QVERIFY(written);
        QVERIFY(boxes.isEmpty());
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    // The drawing gave up half way (a further page could not be begun):
    // the user is told, and the half-written file does not stay, not even
    // in place of an older file of the same name.
    void pageGivenUpLeavesNoFile_data()
    {
        QTest::addColumn<bool>("existed");
        QTest::newRow("a new file") << false;
        QTest::newRow("an older file replaced") << true;
    }
    void pageGivenUpLeavesNoFile()
    {
        QFETCH(bool, existed);
        const QString file = dir.filePath(QStringLiteral("halb.pdf"));
        QFile::remove(file);
        if (existed) {
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("alt");
        }
        const bool written = BX_UI_PrintOutput::writePdf(file, QPageLayout::Landscape, [](QPdfWriter &, QPainter &p) {
            p.drawText(QPointF(100, 100), QStringLiteral("erste Seite"));
            return false;
        });
        QVERIFY(!written);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QCOMPARE(boxes.first().text, QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(file));
        // an earlier file of the name stays as it was; otherwise none is left
        QCOMPARE(QFile::exists(file), existed);
        if (existed) {
            QFile older(file);
            QVERIFY(older.open(QIODevice::ReadOnly));
            QCOMPARE(older.readAll(), QByteArray("alt"));
        }
    }

    // a target that cannot be opened: the pages are drawn in memory, but
    // nothing is written and the one warning names the file
    void unopenableTarget()
    {
        const QString file = dir.filePath(QStringLiteral("fehlt/seite.pdf"));
        QVERIFY(!BX_UI_PrintOutput::writePdf(file, QPageLayout::Portrait, [&](QPdfWriter &, QPainter &) {
            return true;
        }));
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.contains(file));
        QVERIFY(!QFile::exists(file));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("fehlt"))));
    }

    void oneWebAddress() { QCOMPARE(BX_UI_PrintOutput::webAddress(), QStringLiteral("www.brontex.invalid")); }

    // Every PDF dialog starts in the folder of the last export; a file path
    // stored by an earlier version names its folder.
    void askPdfFileStartsInTheExportFolder_data()
    {
        QTest::addColumn<QString>("stored"); // relative to the temporary folder; "-" stores nothing
        QTest::addColumn<QString>("startsIn");
        QTest::newRow("nothing stored") << "-" << QDir::homePath();
        QTest::newRow("a folder") << "alt" << dir.filePath(QStringLiteral("alt"));
        QTest::newRow("an old file path") << "alt/plan.pdf" << dir.filePath(QStringLiteral("alt"));
        QTest::newRow("a file that is gone") << "weg/plan.pdf" << dir.filePath(QStringLiteral("weg"));
        QTest::newRow("a folder that is gone") << "weg" << dir.filePath(QStringLiteral("weg"));
    }
    void askPdfFileStartsInTheExportFolder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, startsIn);
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("alt")));
        QFile old(dir.filePath(QStringLiteral("alt/plan.pdf")));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QSettings settings;
        settings.remove(QStringLiteral("PdfExportDir"));
        if (stored != QLatin1String("-"))
            settings.setValue(QStringLiteral("PdfExportDir"), dir.filePath(stored));
        settings.sync();
        QStringList startedIn;
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            startedIn << request.directory;
            return QStringList{dir.filePath(QStringLiteral("neu.pdf"))};
        });
        const QString chosen = BX_UI_PrintOutput::askPdfFile(nullptr, QStringLiteral("Export"));
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(chosen, dir.filePath(QStringLiteral("neu.pdf")));
        QCOMPARE(startedIn, QStringList{startsIn});
        // the next export keeps its folder, not a file
        BX_UI_PrintOutput::storeExportFolder(dir.filePath(QStringLiteral("alt")));
        QCOMPARE(BX_UI_PrintOutput::exportFolder(), dir.filePath(QStringLiteral("alt")));
        settings.remove(QStringLiteral("PdfExportDir"));
    }
};

BX_TEST_CLASS(TstPrintOutput)

#include "tst_printoutput.moc"
