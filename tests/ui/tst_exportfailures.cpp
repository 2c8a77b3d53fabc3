// Every export of the program on a full disk: the file dialog's answer is
// written while a process file size limit of 32 bytes stands for a disk
// that fills up after the file was opened. Each exporter must say so in its
// error box and leave nothing behind: no file, or the earlier file of the
// name as it was; no toast, nothing opened, no start folder stored.
#include "BX_DB_Current.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileSizeLimit.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_PrintTermine.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_Team.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QSettings>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Selects the entity as a click would, through a temporary explorer item on the stack, without
// searching the tree. The int kind is cast to eEntityType.
void select(BX_Test::Journey &journey, int kind, int id)
{
    BX_DB_Entity *entity = journey.dataBase()->getTableModel(static_cast<eEntityType>(kind))->getEntity(id);
    BX_UI_ExplorerItem item(entity, nullptr, nullptr);
    journey.window()->on_explorerItemClicked(&item);
}

}

// Runs every exporter once against a 32-byte file size limit and once with room. Each row builds
// its own journey, so no window state passes between rows.
class TstExportFailures : public QObject
{
    Q_OBJECT

private slots:
    // Clears settings before each row. The check that no start folder was stored relies on this,
    // since a successful run in an earlier row stores one.
    void init() { BX_Test::clearSettings(); }
    // Removes the dialog seams after each row. The open-URL hook captures the row's local flag by
    // reference.
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void fullDisk_data()
    {
        QTest::addColumn<QString>("exporter");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("chosenFilter");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<QString>("message"); // %1: the path
        QTest::addColumn<QString>("folderKey");

        const QString exportFailed = QStringLiteral("Fehler beim Exportieren der Datei %1");
        const QString notWritten = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.");
        // 11 exporters, each with and without an earlier file, give 22 rows tagged like "squad
        // PDF, earlier file". The two calendar rows share one exporter and differ only in the
        // chosen filter, which picks ICS or CSV.
        for (const bool earlier : {false, true}) {
            const QString tag = earlier ? QStringLiteral(", earlier file") : QStringLiteral(", new file");
            auto row = [&](const char *name) -> QTestData & { return QTest::newRow(qPrintable(QLatin1String(name) + tag)); };
            row("squad PDF") << "squadPdf" << "kader.pdf" << "" << earlier << exportFailed << "PdfExportDir";
            row("attendance PDF") << "attendancePdf" << "anwesenheit.pdf" << "" << earlier << exportFailed
                                  << "PdfExportDir";
            row("statistics PDF") << "statisticsPdf" << "statistik.pdf" << "" << earlier << exportFailed
                                  << "PdfExportDir";
            row("squad CSV") << "squadCsv" << "kader.csv" << "" << earlier << exportFailed << "PdfExportDir";
            row("attendance CSV") << "attendanceCsv" << "anwesenheit.csv" << "" << earlier << exportFailed
                                  << "PdfExportDir";
            row("statistics CSV") << "statisticsCsv" << "statistik.csv" << "" << earlier << exportFailed
                                  << "PdfExportDir";
            row("training plan PDF") << "planPdf" << "plan.pdf" << "" << earlier << exportFailed << "PdfExportDir";
            row("training plan ICS") << "planCalendar" << "termine.ics" << "ICS Datei (*.ics)" << earlier
                                     << exportFailed << "BrontexImportExportDir";
            row("training plan CSV") << "planCalendar" << "termine.csv" << "CSV Datei (*.csv)" << earlier
                                     << exportFailed << "BrontexImportExportDir";
            // The exchange exporter's error text comes wrapped in a paragraph tag.
            row("exchange XML") << "exchange" << "verein.xml" << "" << earlier << "<p>" + exportFailed + "</p>"
                                << "BrontexImportExportDir";
            row("PDF of the playbook and game prints") << "printOutput" << "spielzug.pdf" << "" << earlier
                                                        << notWritten << "PdfExportDir";
        }
    }
    void fullDisk()
    {
        QFETCH(QString, exporter);
        QFETCH(QString, fileName);
        QFETCH(QString, chosenFilter);
        QFETCH(bool, earlier);
        QFETCH(QString, message);
        QFETCH(QString, folderKey);

        BX_Test::Journey journey;
        QVERIFY(journey.start());
        // One folder per data tag, so no row sees another row's file.
        const QString folder = BX_Test::tempPath(QStringLiteral("full-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QLatin1Char('/') + fileName;
        // Writes the earlier file relative to the temp root and checks that it lands exactly where
        // the export will write.
        if (earlier)
            QVERIFY(BX_Test::writeTempFile(QFileInfo(folder).fileName() + QLatin1Char('/') + fileName, "earlier\n")
                        == path);
        // typed without its ending: the dialog seam adds it
        const QString typed = folder + QLatin1Char('/') + QFileInfo(fileName).completeBaseName();
        // The file dialog answers with the typed name and, where the row has one, sets the
        // selected filter.
        BX_Util_Dialogs::setFileProvider([typed, chosenFilter](const BX_Util_Dialogs::FileRequest &, QString *selected) {
            if (selected && !chosenFilter.isEmpty())
                *selected = chosenFilter;
            return QStringList{typed};
        });
        bool opened = false;
        // Set if any exporter tries to open its result.
        BX_Util_Dialogs::setOpenUrlHook([&opened](const QUrl &) { return opened = true; });
        QSignalSpy toasts(journey.dataBase(), &BX_DataBase::showToast);
        // an earlier file is replaced only after the question
        journey.answerNext(earlier ? QStringList{QStringLiteral("Ja"), QStringLiteral("Ok")}
                                   : QStringList{QStringLiteral("Ok")});
        // Only boxes that appear after this point are compared, so boxes from starting the journey
        // are ignored.
        const int boxesBefore = int(journey.boxes().size());

        BX_UI_ViewWidget_Team *team = nullptr;
        std::unique_ptr<BX_UI_Dialog_PrintTermine> plan;
        std::unique_ptr<BX_UI_Dialog_ExportDataBase> exchange;
        // Team exporters need the teams view with the men's team selected. The plan dialog is
        // built over the appointments view after the same team is selected. The exchange dialog
        // gets every team checkbox in its layout clicked. The print-output row needs no setup.
        if (exporter.startsWith(QLatin1String("squad")) || exporter.startsWith(QLatin1String("attendance"))
            || exporter.startsWith(QLatin1String("statistics"))) {
            journey.clickHeader(eViewTeams);
            team = qobject_cast<BX_UI_ViewWidget_Team *>(journey.window()->view(eViewTeams));
            QVERIFY(team);
            select(journey, eEntityTeam, journey.fixture().teamHerren);
        } else if (exporter.startsWith(QLatin1String("plan"))) {
            journey.clickHeader(eViewTermine);
            select(journey, eEntityTeam, journey.fixture().teamHerren);
            plan = std::make_unique<BX_UI_Dialog_PrintTermine>(journey.dataBase(), journey.window()->view(eViewTermine));
        } else if (exporter == QLatin1String("exchange")) {
            exchange = std::make_unique<BX_UI_Dialog_ExportDataBase>(journey.dataBase());
            auto *layout = exchange->findChild<QVBoxLayout *>(QStringLiteral("layoutTeamExport"));
            QVERIFY(layout);
            for (int i = 0; i < layout->count(); ++i)
                if (auto *box = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget()))
                    box->click();
        }

        // Kept as a lambda so the very same export runs twice: first on the full disk, then with
        // room.
        auto runExport = [&] {
            if (exporter == QLatin1String("squadPdf"))
                team->on_printKaderToPdf();
            else if (exporter == QLatin1String("attendancePdf"))
                team->on_printAnwesenheitToPdf();
            else if (exporter == QLatin1String("statisticsPdf"))
                team->on_printStatistikToPdf();
            else if (exporter == QLatin1String("squadCsv"))
                team->on_printKaderToCSV();
            else if (exporter == QLatin1String("attendanceCsv"))
                team->on_printAnwesenheitToCSV();
            else if (exporter == QLatin1String("statisticsCsv"))
                team->on_printStatistikToCSV();
            else if (exporter == QLatin1String("planPdf"))
                plan->on_pushButtonExportPdf_clicked();
            else if (exporter == QLatin1String("planCalendar"))
                plan->on_pushButtonExportCalendar_clicked();
            else if (exporter == QLatin1String("exchange"))
                QMetaObject::invokeMethod(exchange.get(), "on_pushButtonExport_clicked");
            else if (exporter == QLatin1String("printOutput")) {
                // The path goes through the same file provider. Comparing it with the full path
                // shows that ".pdf" was appended to the typed name. finishPdf runs only when
                // writePdf reports success.
                const QString chosen = BX_UI_PrintOutput::askPdfFile(nullptr, QStringLiteral("Spielzug exportieren"));
                QCOMPARE(chosen, path);
                if (BX_UI_PrintOutput::writePdf(chosen, QPageLayout::Portrait, [](QPdfWriter &, QPainter &painter) {
                        painter.drawText(100, 100, QStringLiteral("Kreuzen"));
                        return true;
                    }))
                    BX_UI_PrintOutput::finishPdf(journey.dataBase(), chosen, QStringLiteral("Spielzug erfolgreich exportiert."));
            }
        };
        {
            // The limit lasts only for this block. isActive is checked so that a limit that could
            // not be set does not let the row pass without a full disk.
            BX_Test::FileSizeLimit limit(32);
            QVERIFY(limit.isActive());
            runExport();
        }
        QStringList shown;
        for (int i = boxesBefore; i < journey.boxes().size(); ++i)
            shown << journey.boxes().at(i).text;
        QStringList expected;
        // With an earlier file the replace question comes first, then the error. For example,
        // squad PDF with an earlier file expects the "gibt es bereits" question and then "Fehler
        // beim Exportieren der Datei" with the folder path and kader.pdf.
        if (earlier)
            expected << QStringLiteral("Die Datei %1 gibt es bereits.\nM\u00f6chten Sie sie ersetzen?").arg(path);
        expected << message.arg(path);
        QCOMPARE(shown, expected);
        QCOMPARE(toasts.size(), 0);
        QVERIFY(!opened);
        QVERIFY(!QSettings().contains(folderKey));
        QCOMPARE(contentOf(path), earlier ? QByteArray("earlier\n") : QByteArray("<none>"));
        // Hidden files are listed too, so a leftover partial file in the folder would also fail
        // the row.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                 earlier ? QStringList{fileName} : QStringList());

        // with room on the disk the same export writes the whole file
        journey.answerNext({QStringLiteral("Ja")});
        runExport();
        const QByteArray written = contentOf(path);
        // Accepts the opening bytes of any exporter's format. On failure the first 40 bytes are
        // printed.
        QVERIFY2(written.startsWith("%PDF") || written.startsWith("Name,") || written.startsWith("Datum,")
                     || written.startsWith("Angriffe,") || written.startsWith("Subject,")
                     || written.startsWith("BEGIN:VCALENDAR") || written.startsWith("<?xml"),
                 written.left(40).constData());
        // More than 32 bytes shows the second write went past the size that stopped the first.
        QVERIFY(written.size() > 32);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{fileName});
        // Expects one toast from each non-CSV exporter and none from CSV ones; the print-output
        // row is left out of this count.
        if (exporter != QLatin1String("printOutput"))
            QCOMPARE(toasts.size(), exporter.endsWith(QLatin1String("Csv")) ? 0 : 1);
    }
};

BX_TEST_CLASS(TstExportFailures)
#include "tst_exportfailures.moc"
