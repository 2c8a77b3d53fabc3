// The team view's exports in the main window: the page frame, the PDF
// files (read back with poppler's pdfinfo and pdftotext), the CSV files and
// the start folder of the file dialogs.
#include "BX_TestRegistry.h"
#include "BX_Test_Typing.h"
#include "BX_TestTeamFixture.h"
#include "BX_Test_RecordingDevice.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using BX_Test::RecordedOp;
using BX_Test::RecordingDevice;
using BX_TestTeam::TeamView;

namespace {

QString run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return QString();
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// answers every file dialog with `answer` and remembers where it started
struct Files
{
    QStringList startedIn;
    explicit Files(const QString &answer)
    {
        BX_Util_Dialogs::setFileProvider([this, answer](const BX_Util_Dialogs::FileRequest &request, QString *) {
            startedIn << request.directory;
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });
    }
};

// chooses the menu entry with this text
void chooseInMenu(const QString &text)
{
    BX_Util_Dialogs::setMenuHook([text](QMenu *menu, const QPoint &) -> QAction * {
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action; // the seam triggers it as a click would
        return nullptr;
    });
}

}

class TstTeamExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // The frame on an A4 page at 100 dots per inch, for the upright
    // attendance page and the lying squad and statistics pages.
    void pageFrame_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("upright");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<int>("addressLeft");
        QTest::addColumn<int>("titleCentre");
        QTest::addColumn<QRect>("area");

        // lying: m = 41, t = 23, k = 35, y = 58
        QTest::newRow("squad") << 1169 << 827 << false << QRect(41, 23, 35, 35) << 81 << 584
                               << QRect(QPoint(41, 93), QPoint(1127, 791));
        QTest::newRow("statistics: title centred like the others")
            << 1169 << 827 << false << QRect(41, 23, 35, 35) << 81 << 584 << QRect(QPoint(41, 93), QPoint(1127, 791));
        // upright: m = 58, t = 23, k = 35, y = 58
        QTest::newRow("attendance") << 827 << 1169 << true << QRect(58, 23, 35, 35) << 98 << 413
                                    << QRect(QPoint(58, 93), QPoint(768, 1133));
    }
    void pageFrame()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, upright);
        QFETCH(QRect, logo);
        QFETCH(int, addressLeft);
        QFETCH(int, titleCentre);
        QFETCH(QRect, area);

        RecordingDevice device(width, height);
        QPainter painter(&device);
        const QRect got = BX_UI_ViewWidget_Team::drawPageFrame(&painter, width, height, upright ? height : width,
                                                               QStringLiteral("Kader: A - B - C"));
        QCOMPARE(got, area);
        QCOMPARE(device.ops.first().kind, RecordedOp::ePixmap);
        QCOMPARE(device.ops.first().rect, logo);
        const RecordedOp address = device.firstText(QStringLiteral("www.brontex.invalid"));
        QCOMPARE(address.kind, RecordedOp::eText);
        QCOMPARE(address.rect.left(), addressLeft);
        QCOMPARE(address.pointSize, 8);
        QCOMPARE(address.weight, int(QFont::Normal));
        const RecordedOp title = device.firstText(QStringLiteral("Kader: A - B - C"));
        QCOMPARE(title.pointSize, 12);
        QCOMPARE(title.weight, int(QFont::Bold));
        QVERIFY2(qAbs(title.rect.center().x() - titleCentre) <= 1, qPrintable(QString::number(title.rect.center().x())));
    }

    // Each PDF export writes an A4 page in its orientation with its title,
    // says so in a toast, opens the file and remembers its folder.
    void pdfExports_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("player");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toast");
        QTest::newRow("squad") << 0 << false << "842 x 595 pts (A4)" << "Kader: TV Brontal - Herren I - 2025/26"
                               << "Kader erfolgreich exportiert.";
        QTest::newRow("team attendance") << 1 << false << "595 x 842 pts (A4)"
                                         << "Anwesenheit: TV Brontal - Herren I - 2025/26"
                                         << "Anwesenheit erfolgreich exportiert.";
        QTest::newRow("team statistics") << 2 << false << "842 x 595 pts (A4)"
                                         << "Spielleistung: TV Brontal - Herren I - 2025/26"
                                         << "Statistik erfolgreich exportiert.";
        QTest::newRow("player attendance without a team")
            << 1 << true << "595 x 842 pts (A4)" << "Anwesenheit: Jonas Becker" << "Anwesenheit erfolgreich exportiert.";
        QTest::newRow("player statistics without a team")
            << 2 << true << "842 x 595 pts (A4)" << "Spielleistung: Jonas Becker" << "Statistik erfolgreich exportiert.";
    }
    void pdfExports()
    {
        QFETCH(int, tab);
        QFETCH(bool, player);
        QFETCH(QString, size);
        QFETCH(QString, title);
        QFETCH(QString, toast);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils are not installed");

        TeamView t;
        QVERIFY(t.start());
        if (player)
            t.select(t.entity(eEntitySpieler, t.playerId(QStringLiteral("Jonas Becker"))));
        else
            t.select(t.team());
        static const char *const pages[3] = {"pushButtonSpieler", "pushButtonAnwesenheit", "pushButtonStatistik"};
        t.body->findChild<QPushButton *>(QLatin1String(pages[tab]))->click();
        const QString path = BX_Test::tempPath(QStringLiteral("export%1%2.pdf").arg(tab).arg(player));
        Files files(path);
        QList<QUrl> opened;
        BX_Util_Dialogs::setOpenUrlHook([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QSignalSpy toasts(t.db(), &BX_DataBase::showToast);
        chooseInMenu(QStringLiteral("Als PDF exportieren"));
        if (tab == 0)
            t.view->on_pushButtonPrint2_clicked();
        else
            t.view->on_pushButtonPrint1_clicked();

        QCOMPARE(files.startedIn, QStringList{QDir::homePath()});
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QStringLiteral("Page size:       ") + size), qPrintable(info));
        const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY2(text.contains(title + QLatin1Char('\n')) || text.contains(title + QLatin1Char(' ')), qPrintable(text.left(400)));
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), toast);
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(QSettings().value(QStringLiteral("PdfExportDir")).toString(), QFileInfo(path).absolutePath());
    }

    // A PDF that cannot be written: the error box, no toast, nothing opened,
    // the folder not remembered.
    void pdfWriteFailure()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString path = BX_Test::tempPath(QStringLiteral("no/such/folder/kader.pdf"));
        Files files(path);
        bool opened = false;
        BX_Util_Dialogs::setOpenUrlHook([&opened](const QUrl &) { return opened = true; });
        QSignalSpy toasts(t.db(), &BX_DataBase::showToast);
        t.journey.answerNext({QStringLiteral("Ok")});
        t.view->on_printKaderToPdf();
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(t.journey.boxes().first().text, QStringLiteral("Fehler beim Exportieren der Datei ") + path);
        QCOMPARE(toasts.size(), 0);
        QVERIFY(!opened);
        QVERIFY(!QSettings().contains(QStringLiteral("PdfExportDir")));
    }

    // The CSV export writes the file and remembers its folder; a stored
    // file path of an earlier version starts the next dialog in its folder.
    void csvExportAndStartFolder()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString folder = BX_Test::tempPath(QStringLiteral("csv"));
        QVERIFY(QDir().mkpath(folder));
        const QString old = folder + QStringLiteral("/alt.csv");
        QVERIFY(BX_Test::writeTempFile(QStringLiteral("csv/alt.csv"), "x").endsWith(QStringLiteral("alt.csv")));
        QSettings().setValue(QStringLiteral("PdfExportDir"), old);
        const QString path = folder + QStringLiteral("/kader.csv");
        Files files(path);
        chooseInMenu(QStringLiteral("Als CSV exportieren"));
        t.view->on_pushButtonPrint2_clicked();
        QCOMPARE(files.startedIn, QStringList{folder});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(QString::fromUtf8(lines.first()),
                 QStringLiteral("Name,Nummer,Position,Steckbrief,Größe,Gewicht,Geb. Datum,Bemerkung"));
        QCOMPARE(lines.size(), 13 + 2); // the men's 13 players and the empty rest after the last line end
        QCOMPARE(QSettings().value(QStringLiteral("PdfExportDir")).toString(), folder);
    }

    // The squad and the attendance saved as CSV to a name with double
    // quotes, typed into the real file dialog (Qt's own, as the program
    // shows it without a desktop's dialog): each file lands under exactly
    // that name in the chosen folder, nothing under the quoted word in the
    // home folder; the attendance's dialog says it saves.
    void csvExportKeepsAQuotedName_data()
    {
        QTest::addColumn<bool>("attendance");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::newRow("squad") << false << QStringLiteral("Kaderdatei öffnen") << 14;
        QTest::newRow("attendance") << true << QStringLiteral("Anwesenheitsdatei exportieren") << -1;
    }
    void csvExportKeepsAQuotedName()
    {
        QFETCH(bool, attendance);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString folder = BX_Test::tempPath(QStringLiteral("quoted-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        QSettings().setValue(QStringLiteral("PdfExportDir"), folder);
        const QStringList homeBefore = QDir::home().entryList(QDir::Files);
        const QString name = QStringLiteral("Kader \"Grün-Weiß\" 's – Export.csv");
        QString shownTitle;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files)
                return int(QDialog::Rejected);
            shownTitle = files->windowTitle();
            files->show();
            auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!edit)
                return int(QDialog::Rejected);
            edit->setFocus();
            edit->clear();
            BX_Test::typeText(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
            if (files->isVisible())
                files->reject();
            return files->result();
        });
        if (attendance)
            t.body->findChild<QPushButton *>(QStringLiteral("pushButtonAnwesenheit"))->click();
        chooseInMenu(QStringLiteral("Als CSV exportieren"));
        if (attendance)
            t.view->on_pushButtonPrint1_clicked();
        else
            t.view->on_pushButtonPrint2_clicked();
        QCOMPARE(shownTitle, title);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{name});
        QCOMPARE(QDir::home().entryList(QDir::Files), homeBefore);
        QFile file(folder + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> rows = file.readAll().split('\n');
        if (lines > 0)
            QCOMPARE(rows.size(), lines + 1);
        else
            QVERIFY(rows.size() > 2);
    }

    // A CSV file that cannot be written, from the statistics menu: one error
    // box with the name, no file, and the stored start folder stays.
    void csvWriteFailureKeepsStartFolder()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString folder = BX_Test::tempPath(QStringLiteral("kept"));
        QVERIFY(QDir().mkpath(folder));
        QSettings().setValue(QStringLiteral("PdfExportDir"), folder);
        const QString path = BX_Test::tempPath(QStringLiteral("no/such/folder/statistik.csv"));
        Files files(path);
        t.body->findChild<QPushButton *>(QStringLiteral("pushButtonStatistik"))->click();
        chooseInMenu(QStringLiteral("Als CSV exportieren"));
        t.journey.answerNext({QStringLiteral("Ok")});
        t.view->on_pushButtonPrint1_clicked();
        QCOMPARE(files.startedIn, QStringList{folder});
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(t.journey.boxes().first().text, QStringLiteral("Fehler beim Exportieren der Datei ") + path);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(QSettings().value(QStringLiteral("PdfExportDir")).toString(), folder);
    }

    // The print preview paints the pages of the chosen printout; a player
    // offers no squad printout.
    void printPreviewPaints()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        int previews = 0;
        BX_Util_Dialogs::setPrintPreviewHook([&previews](QDialog *dialog) {
            ++previews;
            return dialog->windowTitle() == QStringLiteral("Bron Tex") ? 1 : 0;
        });
        t.view->on_printStatistikToPrinter();
        QCOMPARE(previews, 1);
        t.select(t.entity(eEntitySpieler, t.playerId(QStringLiteral("Jonas Becker"))), t.team());
        t.view->on_printKaderToPrinter();
        QCOMPARE(previews, 1);
        t.view->on_printAnwesenheitToPrinter();
        QCOMPARE(previews, 2);
    }
};

BX_TEST_CLASS(TstTeamExports)
#include "tst_teamexports.moc"
