// The set play and the team playbook as PDF and on a printer: page size and
// orientation, the header and the frame texts read back with poppler's tools,
// the failure path, and an export that leaves the editor as it was.
#include "BX_TestPlaybookView.h"

#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Pdf.h"
#include "BX_UI_Widget_ALH_TextEdit.h"
#include "BX_Util_Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

using BX_TestPlaybook::PlaybookView;
using Frame = BX_UI_ViewWidget_PlaybookBodyFrame;

namespace {
// Returns a new settings object on each call, keyed by the application's organisation and name;
// the tests read PdfExportDir through it before and after an export. Returning the prvalue relies
// on C++17 guaranteed elision, since QSettings, a QObject, cannot be copied.
QSettings settings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}
}

// Each slot runs on a fresh PlaybookView with the set play open, built in init. File requests and
// URL opening are routed into hooks that record what was asked, so a test can tell "no dialog" and
// "nothing opened" apart from success.
class TstPlaybookPrint : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;
    // One temporary directory serves the whole class; init points target into it again and deletes
    // any zug.pdf left by an earlier slot.
    QTemporaryDir dir;
    // Each file request is recorded as "caption|filter"; it is cleared in init, so an empty list
    // means no file dialog was asked for in this slot.
    QStringList askedFiles;
    // URLs handed to the open hook; a successful export ends with exactly one entry, the written
    // file.
    QList<QUrl> opened;
    // Path returned to every file request. The hook reads it at call time through this, so a slot
    // may repoint it after init, as the unwritable-target test does.
    QString target;

    // chooses an entry of the next export menu by its place (0 PDF, 1 print)
    void chooseFromMenu(int entry)
    {
        // The hook answers with the menu's action at that position; value() gives a null pointer
        // rather than failing when the menu is shorter.
        BX_Util_Dialogs::setMenuHook([entry](QMenu *menu, const QPoint &) { return menu->actions().value(entry); });
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        askedFiles.clear();
        opened.clear();
        target = dir.filePath(QStringLiteral("zug.pdf"));
        // Removing the leftover file keeps the QFile::exists checks about this slot alone.
        QFile::remove(target);
        BX_Util_Dialogs::setFileProvider([this](const BX_Util_Dialogs::FileRequest &request, QString *) {
            askedFiles << request.caption + QLatin1Char('|') + request.filter;
            return QStringList{target};
        });
        BX_Util_Dialogs::setOpenUrlHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
        // The view is built only after settings are cleared and the hooks are in place, so
        // everything it does from start() on goes through them.
        v = std::make_unique<PlaybookView>();
        QVERIFY(v->start());
        v->openSetPlay();
    }
    void cleanup()
    {
        // "Nein" is queued before the view is destroyed, so a question raised during teardown is
        // declined. That covers the unsaved edits left by playbookExportLeavesTheEditorAsItWas.
        v->journey.answerNext({"Nein"});
        v.reset();
        // The hooks are reset only after the view is gone, because they capture this.
        BX_Util_Dialogs::resetAll();
    }

    void setPlayToPdf_data()
    {
        // The size column holds the page in points: 595 x 842 is A4 portrait and 842 x 595
        // landscape. In these rows the code with two braced alternatives is the one that turns the
        // page.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("size");
        QTest::newRow("one frame, portrait") << "O,300,300,0||Anlauf" << "595 x 842";
        QTest::newRow("two alternatives, landscape") << "O,300,300,0||Anlauf{B,500,500||Links}{||Rechts}"
                                                      << "842 x 595";
    }
    void setPlayToPdf()
    {
        QFETCH(QString, code);
        QFETCH(QString, size);
        v->root()->clear();
        QVERIFY(v->root()->initCode(code));
        // The spy must exist before the click to catch the single success toast.
        QSignalSpy toasts(v->db(), &BX_DataBase::showToast);
        chooseFromMenu(0);
        // Button 1 exports the set play; button 2, as the playbook slots show, exports the team's
        // playbook.
        QTest::mouseClick(v->view->exportButton(1), Qt::LeftButton);
        QCOMPARE(askedFiles, QStringList{"Auslösehandlung exportieren|PDF-Datei (*.pdf);;Alle Dateien (*.*)"});
        // pdfPageSizes yields one entry per page, so this also proves the file has one page.
        QCOMPARE(BX_Test::pdfPageSizes(target), QStringList{size});
        const QString shown = BX_Test::pdfText(target);
        QVERIFY2(shown.contains(QStringLiteral("Kreuzen Mitte")), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("Positionsangriff")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("www.brontex.invalid")));
        QVERIFY(shown.contains(QStringLiteral("Anlauf")));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Auslösehandlung erfolgreich exportiert."));
        // After success the directory of the written file, not the file itself, is remembered as
        // PdfExportDir.
        QCOMPARE(settings().value(QStringLiteral("PdfExportDir")).toString(), QFileInfo(target).absolutePath());
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    void unwritableTargetWarnsAndChangesNothing()
    {
        // The two missing parent directories make the write fail.
        target = dir.filePath(QStringLiteral("fehlt/nirgends/zug.pdf"));
        // A prior value is seeded so that "left unchanged" can be told apart from "never written".
        settings().setValue(QStringLiteral("PdfExportDir"), QStringLiteral("/vorher"));
        QSignalSpy toasts(v->db(), &BX_DataBase::showToast);
        const int boxes = v->journey.boxes().size();
        // Calling the slot directly skips the export menu.
        v->view->on_printALHToPdf();
        QCOMPARE(v->journey.boxes().size(), boxes + 1);
        QVERIFY(v->journey.boxes().last().text.contains(QStringLiteral("konnte nicht geschrieben werden")));
        QCOMPARE(toasts.count(), 0);
        QVERIFY(opened.isEmpty());
        QCOMPARE(settings().value(QStringLiteral("PdfExportDir")).toString(), QStringLiteral("/vorher"));
        QVERIFY(!QFile::exists(target));
    }

    void printedPageAndBoardsBackAtZoomWidth()
    {
        v->root()->clear();
        // The braced part adds a child frame, so both the root board and a child board must regain
        // their width after printing.
        QVERIFY(v->root()->initCode(QStringLiteral("O,300,300,0||Anlauf{B,500,500||Links}")));
        const int width = v->root()->board()->width();
        // A high-resolution, full-page printer gives a page size unlike the screen's, so the
        // boards have to be resized for it and back.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        v->view->on_paintALH(&printer);
        QCOMPARE(v->root()->board()->width(), width);
        QCOMPARE(v->root()->children().at(0)->board()->width(), width);
        QCOMPARE(BX_Test::pdfPageSizes(target), QStringList{"595 x 842"});
        QVERIFY(BX_Test::pdfText(target).contains(QStringLiteral("Links")));
    }

    // Worked numbers: A4 is 210 by 297 mm. At 121 dpi that gives 8.27 in × 121 ≈ 1000 dots wide
    // and 11.69 in × 121 ≈ 1414.8 dots high, so the height rounds either way.
    void pageHeaderStandsWhereTheLayoutSays()
    {
        // A4 at 121 dots per inch: a page of 1000 by 1414 dots
        QPdfWriter writer(target);
        writer.setResolution(121);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QCOMPARE(writer.width(), 1000);
        QVERIFY(writer.height() == 1414 || writer.height() == 1415);
        QPainter painter(&writer);
        v->body->printALH(&writer, &painter, false);
        painter.end();
        // Rendering at the same 121 dpi makes one PDF dot one pixel, so the layout's coordinates
        // can be checked directly on the image.
        QCOMPARE(BX_Test::runProgram(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("121"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), target, dir.filePath("page")}),
                 QString());
        QImage page(dir.filePath(QStringLiteral("page.png")));
        QCOMPARE(page.width(), 1000);
        // the ink of a region, as the smallest rectangle holding it
        auto ink = [&](const QRect &region) {
            // found starts null, and uniting with a null QRect yields the other rectangle. A
            // region without ink therefore returns a null rectangle.
            QRect found;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x)
                    if (qGray(page.pixel(x, y)) < 200)
                        found |= QRect(x, y, 1, 1);
            return found;
        };
        // the logo: 42 by 42 at (50, 28)
        const QRect logo = ink(QRect(0, 0, 96, 75)); // the web address starts at x 99
        const QString where = QStringLiteral("%1,%2 %3x%4").arg(logo.x()).arg(logo.y()).arg(logo.width()).arg(logo.height());
        // The 42 by 42 box at (50, 28) covers x 50 to 91, y 28 to 69; the allowed box adds one dot
        // on each side. The width check rejects an almost empty find.
        QVERIFY2(QRect(49, 27, 44, 44).contains(logo) && logo.width() > 30, qPrintable(where));
        // the title line: in the band from y 70 to 111, centred
        const QRect title = ink(QRect(200, 60, 600, 55));
        QVERIFY(title.top() >= 70 && title.bottom() <= 111);
        // The title's centre must lie within 10 dots of the page's middle, x 500.
        QVERIFY(qAbs(title.center().x() - 500) < 10);
        // the frame tree starts under it: its board at (50 + u, 112 + u), u = 21
        const QRect tree = ink(QRect(0, 112, 1000, 400));
        // (one dot of slack for the antialiased border)
        QVERIFY2(qAbs(tree.top() - (112 + 21)) <= 1 && qAbs(tree.left() - (50 + 21)) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(tree.left()).arg(tree.top())));
    }

    void printGoesThroughThePreview()
    {
        int previews = 0;
        // The hook counts every preview dialog and returns 1 only for one titled with the
        // application's name.
        BX_Util_Dialogs::setPrintPreviewHook([&](QDialog *dialog) {
            ++previews;
            return dialog->windowTitle() == QCoreApplication::applicationName() ? 1 : 0;
        });
        chooseFromMenu(1);
        QTest::mouseClick(v->view->exportButton(1), Qt::LeftButton);
        chooseFromMenu(1);
        QTest::mouseClick(v->view->exportButton(2), Qt::LeftButton);
        // Both export buttons go through one preview each. The empty askedFiles shows that
        // printing asks for no file.
        QCOMPARE(previews, 2);
        QVERIFY(askedFiles.isEmpty());
    }

    void playbookExportLeavesTheEditorAsItWas()
    {
        // the team's playbook: the landscape set play sorts first (situation "Gegenstoss")
        auto *alhs = static_cast<BX_DB_TableModelALH *>(v->db()->getTableModel(eEntityALH));
        auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(v->db()->getTableModel(eEntityPlaybook));
        // file() runs a query on the database and returns one string per row.
        const QStringList situations = v->file(QStringLiteral("SELECT id FROM situation WHERE name = 'Gegenstoss'"));
        QCOMPARE(situations.size(), 1);
        // Two alternatives make this set play's page landscape. Its situation sorts it ahead of
        // the fixture's set play, hence the expected order of page sizes.
        BX_DB_Entity *wide = alhs->addALH(QStringLiteral("Breit"), situations.first().toInt(),
                                          QStringLiteral("||Start{||Erste}{||Zweite}"));
        QVERIFY(wide);
        QVERIFY(playbooks->insertPlaybook(v->journey.fixture().teamHerren, wide->id));
        QVERIFY(playbooks->submitModel());

        // the shown set play has unsaved edits and undo steps
        QTest::mouseClick(v->w<QToolButton>("toolButton_OffensePlayer"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(40, 40));
        v->w<QLineEdit>("lineEditName")->setText(QStringLiteral("Umbenannt"));
        const QString code = v->root()->code();
        const auto steps = v->body->undoSteps();
        const int index = v->body->undoIndex();
        BX_DB_Current *state = v->db()->getCurrent();
        BX_DB_Entity *shown = state->currentEntity[eViewPlaybook];
        BX_DB_Entity *parent = state->parentEntity[eViewPlaybook];
        const QString title = v->view->headerLabel()->text();
        QSignalSpy toasts(v->db(), &BX_DataBase::showToast);

        chooseFromMenu(0);
        QTest::mouseClick(v->view->exportButton(2), Qt::LeftButton);
        QCOMPARE(askedFiles, QStringList{"Playbook exportieren|PDF-Datei (*.pdf);;Alle Dateien (*.*)"});
        // Two pages: the landscape one for "Breit" first, then the portrait one for the fixture's
        // set play.
        QCOMPARE(BX_Test::pdfPageSizes(target), (QStringList{"842 x 595", "595 x 842"}));
        const QString pages = BX_Test::pdfText(target);
        QVERIFY(pages.indexOf(QStringLiteral("Breit")) < pages.indexOf(QStringLiteral("Kreuzen Mitte")));
        QVERIFY(pages.contains(QStringLiteral("Zweite")));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Playbook erfolgreich exportiert."));

        // Each value snapshotted before the export, from code and undo history to the shown and
        // parent entities and the header, must come back unchanged.
        QCOMPARE(v->root()->code(), code);
        QCOMPARE(v->body->undoSteps(), steps);
        QCOMPARE(v->body->undoIndex(), index);
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Umbenannt"));
        QVERIFY(v->body->isDirty());
        QCOMPARE(state->currentEntity[eViewPlaybook], shown);
        QCOMPARE(state->parentEntity[eViewPlaybook], parent);
        QCOMPARE(v->view->headerLabel()->text(), title);
        QCOMPARE(v->body->currentEntity(), shown);
    }

    void playbookWithoutATeamWritesNothing()
    {
        // The set play is selected without its team, so the playbook export has no team to collect
        // from.
        v->select(v->setPlay()); // opened without its team
        QVERIFY(v->view->exportButton(2)->isEnabled());
        QSignalSpy toasts(v->db(), &BX_DataBase::showToast);
        v->view->on_printPlaybookToPdf();
        // The button stays enabled, yet the slot asks for no file, writes nothing, shows no toast
        // and opens nothing.
        QVERIFY(askedFiles.isEmpty());
        QVERIFY(!QFile::exists(target));
        QCOMPARE(toasts.count(), 0);
        QVERIFY(opened.isEmpty());
    }
};

BX_TEST_CLASS(TstPlaybookPrint)

#include "tst_playbookprint.moc"
