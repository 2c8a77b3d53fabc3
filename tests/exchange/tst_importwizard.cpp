// The import preview: pages in the reader's order with their headings,
// listings and buttons, "Importieren" and "Abbrechen", and the whole import
// command on the fixture club's database file, which stays byte for byte.
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSettings>
#include <QTableView>
#include <QTimer>
#include <QtTest/QtTest>

namespace {

using Wizard = BX_UI_Wizard_ImportDataBase;
using Page = BX_UI_WizardPage_ImportDataBase;

// the texts of the wizard's visible buttons, left to right
QStringList visibleButtons(const Wizard &wizard)
{
    QList<QAbstractButton *> shown;
    for (QAbstractButton *button : wizard.findChildren<QAbstractButton *>()) {
        // Only buttons in the wizard's own window count, and buttons inside a page or a scroll
        // area are left out, so what remains is the wizard's button row.
        if (button->isVisible() && button->window() == &wizard && !button->parentWidget()->inherits("QWizardPage")
            && !button->parentWidget()->inherits("QScrollArea"))
            shown << button;
    }
    // The buttons are sorted by their x position in window coordinates, so the list reads left to
    // right as the user sees it.
    std::sort(shown.begin(), shown.end(), [](QAbstractButton *a, QAbstractButton *b) {
        return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
    });
    QStringList texts;
    for (QAbstractButton *button : shown)
        texts << button->text();
    return texts;
}

// what the listing shows: its column headings, then the first column of every row
QStringList labelTexts(const Page *page)
{
    QStringList texts;
    // A page without a listing, or a listing without a model, gives an empty list.
    const QAbstractItemModel *model = page->listing() ? page->listing()->model() : nullptr;
    if (!model)
        return texts;
    for (int column = 0; column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

// the link boxes of a team listing: one editable cell per team, each opening an empty box
int linkBoxes(const Page *page)
{
    QTableView *view = page->listing();
    // A listing with fewer than two columns has no link column, so it counts as having no link
    // boxes.
    if (!view || view->model()->columnCount() < 2)
        return 0;
    int boxes = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const QModelIndex link = view->model()->index(row, 1);
        if (!(link.flags() & Qt::ItemIsEditable))
            continue;
        // Opening the editor on the link cell must give a combo with no entries. Any other editor
        // gives -1, so a wrong editor is told apart from a team with no link box.
        view->edit(link);
        auto *box = qobject_cast<QComboBox *>(view->indexWidget(link));
        if (!box || box->count() != 0)
            return -1;
        // closed again, as Escape does, before the next one opens
        QTest::keyClick(box, Qt::Key_Escape);
        ++boxes;
    }
    return boxes;
}

QString heading(const Page *page)
{
    // Reads the page's heading from its child label named "label".
    return page->findChild<QLabel *>(QStringLiteral("label"))->text();
}

void click(Wizard &wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard.button(which);
    // On failure, QVERIFY returns only from this helper, so the calling test runs on until its own
    // next check fails.
    QVERIFY(button->isVisible() && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// reads a document into a reader of its own
std::unique_ptr<BX_DB_XMLStreamReader> read(const QByteArray &content)
{
    // The reader gets no database, so these previews show only what the file holds.
    auto reader = std::make_unique<BX_DB_XMLStreamReader>(nullptr);
    reader->readXMLFile(BX_Test::writeTempFile(QStringLiteral("import.xml"), content));
    return reader;
}

}

// Builds import wizards from documents read from temporary files and checks their pages, listings,
// buttons and results.
class TestImportWizard : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    void pagesInOrderWithTheirButtons()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        BX_DB_XMLStreamReader reader(db.get());
        reader.readXMLFile(
            BX_Test::writeTempFile("club.xml", BX_TestExchange::document(*db, BX_TestExchange::everything())));
        Wizard wizard(db.get(), &reader);
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QString("Bron Tex"));
        // A document of every kind gives twelve pages, numbered 0 to 11.
        QCOMPARE(wizard.pageIds(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

        // heading | visible buttons, one entry per page as the user steps forwards
        QStringList seen;
        // Next is clicked only eleven times, so the loop records every page and stays on the last
        // one. Back and Next are named after the neighbouring pages, and on the last page Next
        // becomes "Importieren".
        for (int step = 0; step < 12; ++step) {
            seen << heading(qobject_cast<Page *>(wizard.currentPage())) + " | "
                        + visibleButtons(wizard).join(QLatin1Char(','));
            if (step < 11)
                click(wizard, QWizard::NextButton);
        }
        QCOMPARE(seen, (QStringList{
                           "Vereine | Mannschaften,Abbrechen",
                           "Mannschaften | Vereine,Ligen,Abbrechen",
                           "Ligen | Mannschaften,Saisons,Abbrechen",
                           "Saisons | Ligen,Spielsituationen,Abbrechen",
                           "Spielsituationen | Saisons,Spieler,Abbrechen",
                           "Spieler | Spielsituationen,Teams,Abbrechen",
                           "Teams | Spieler,Termine,Abbrechen",
                           "Termine | Teams,Spiele,Abbrechen",
                           "Spiele | Termine,Auslösehandlungen,Abbrechen",
                           "Auslösehandlungen | Spiele,Videos,Abbrechen",
                           "Videos | Auslösehandlungen,Lesezeichen,Abbrechen",
                           "Lesezeichen | Videos,Importieren,Abbrechen",
                       }));
        // The standard Finish button is never shown; importing goes through the custom button
        // instead.
        QVERIFY(!wizard.button(QWizard::FinishButton)->isVisible());

        // back from the last page: Next again, named after the last page
        click(wizard, QWizard::BackButton);
        // One page back, Next is named after the last page again.
        QCOMPARE(visibleButtons(wizard), (QStringList{"Auslösehandlungen", "Lesezeichen", "Abbrechen"}));
        click(wizard, QWizard::NextButton);
        QCOMPARE(visibleButtons(wizard), (QStringList{"Videos", "Importieren", "Abbrechen"}));

        // the listings: names on the name pages, teams with a link box, headings elsewhere
        const QList<Page *> pages = wizard.pages();
        QCOMPARE(labelTexts(pages.at(0)), (QStringList{"Vorhandene Einträge", "TV Nord", "HSG Sued & Co"}));
        // Player names containing angle brackets and quotes reach the listing unchanged.
        QCOMPARE(labelTexts(pages.at(5)), (QStringList{"Vorhandene Einträge", "Anna <A>", "Bert \"B\"", "Cara", "Dora"}));
        QCOMPARE(labelTexts(pages.at(6)),
                 (QStringList{"Neue Einträge", "Verknüpfung", "TV Nord - Herren - Oberliga - 2023/24",
                              "HSG Sued & Co - Damen - Oberliga - 2023/24",
                              "TV Nord - Herren - Landesliga - 2024/25"}));
        // Pages 7 to 11 have no listing rows and no headings.
        for (int i = 7; i < 12; ++i)
            QCOMPARE(labelTexts(pages.at(i)), QStringList());
        // a name from the file is shown as it is, never as markup: the view's text is plain
        QCOMPARE(pages.at(5)->listing()->model()->index(0, 0).data().toString(), QString("Anna <A>"));
        // three teams, each with a link box that a click opens and that offers nothing yet
        while (wizard.currentPage() != pages.at(6))
            click(wizard, QWizard::BackButton);
        QCOMPARE(linkBoxes(pages.at(6)), 3);
    }

    void listingsOfNamesAndTeams_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<int>("boxes");

        // The clubs are listed in id order 2, 5, 9. Club 2 has no name and gives an empty text,
        // and the escaped name of club 5 shows as the literal text "<b>A</b>".
        QTest::newRow("clubs in id order, one without a name")
            << QByteArray("<X><Verein Id=\"9\" Name=\"Z\"/><Verein Id=\"2\"/><Verein Id=\"5\" Name=\"&lt;b&gt;A&lt;/b&gt;\"/></X>")
            << "Vereine" << QStringList{"Vorhandene Einträge", "", "<b>A</b>", "Z"} << 0;
        QTest::newRow("a team named by its four rows")
            << QByteArray("<X><Team Id=\"1\" Verein=\"1\" Mannschaft=\"2\" Liga=\"3\" Saison=\"4\"/>"
                          "<Verein Id=\"1\" Name=\"W\"/><Mannschaft Id=\"2\" Name=\"X\"/><Liga Id=\"3\" Name=\"Y\"/>"
                          "<Saison Id=\"4\" Name=\"Z\"/></X>")
            << "Teams" << QStringList{"Neue Einträge", "Verknüpfung", "W - X - Y - Z"} << 1;
        // A team whose team class, league or season rows are not in the file shows "(fehlt)" in
        // each of those places.
        QTest::newRow("a team whose rows the file lacks")
            << QByteArray("<X><Team Id=\"1\" Verein=\"1\" Liga=\"3\"/><Verein Id=\"1\" Name=\"W\"/></X>") << "Teams"
            << QStringList{"Neue Einträge", "Verknüpfung", "W - (fehlt) - (fehlt) - (fehlt)"} << 1;
        // The bookmarks page has a heading but no listing, so it has neither texts nor link boxes.
        QTest::newRow("bookmarks show their heading only")
            << QByteArray("<X><Lesezeichen Id=\"1\" Name=\"a\" Url=\"b\"/></X>") << "Lesezeichen" << QStringList() << 0;
    }

    void listingsOfNamesAndTeams()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QFETCH(int, boxes);
        auto reader = read(content);
        // The wizard is built without a database, from the file's contents alone.
        Wizard wizard(nullptr, reader.get());
        wizard.show();
        // the page of the kind under test is the last one
        const Page *page = wizard.pages().constLast();
        QCOMPARE(heading(page), title);
        QCOMPARE(labelTexts(page), labels);
        QCOMPARE(linkBoxes(page), boxes);
    }

    void aSinglePageOffersImportAndCancel()
    {
        auto reader = read("<X><Lesezeichen Id=\"1\"/></X>");
        Wizard wizard(nullptr, reader.get());
        wizard.show();
        QCOMPARE(wizard.pageIds(), QList<int>{0});
        QCOMPARE(heading(wizard.pages().at(0)), QString("Lesezeichen"));
        // no button without a label: the first page has no Back button
        QCOMPARE(visibleButtons(wizard), (QStringList{"Importieren", "Abbrechen"}));
        QVERIFY(!wizard.button(QWizard::BackButton)->isVisible());
    }

    void importAcceptsAndCancelRejects_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        // CustomButton3 is the "Importieren" button and accepts the wizard; Cancel rejects it.
        QTest::newRow("Importieren") << int(QWizard::CustomButton3) << int(QDialog::Accepted);
        QTest::newRow("Abbrechen") << int(QWizard::CancelButton) << int(QDialog::Rejected);
    }

    void importAcceptsAndCancelRejects()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        auto reader = read("<X><Verein Id=\"1\" Name=\"a\"/><Liga Id=\"1\" Name=\"b\"/></X>");
        // The wizard is created on the heap behind QPointer guards so the test can watch it and
        // its first page being deleted.
        QPointer<Wizard> wizard = new Wizard(nullptr, reader.get());
        QPointer<Page> first = wizard->pages().at(0);
        wizard->show();
        // Next is clicked first to reach the last page, where "Importieren" is shown.
        click(*wizard, QWizard::NextButton);
        QTest::mouseClick(wizard->button(QWizard::WizardButton(button)), Qt::LeftButton);
        QCOMPARE(wizard->result(), result);
        QVERIFY(!wizard->isVisible());
        delete wizard.data();
        // Deleting the wizard also deletes its pages, which clears the guard on the first page.
        QVERIFY(first.isNull());
    }

    // The coach reads a file exported from another database, steps through
    // the preview and presses "Importieren": told that nothing was imported,
    // the database file unchanged, the wizard gone.
    void importPreviewLeavesTheDatabaseFileAsItWas()
    {
        auto source = BX_TestExchange::openClub();
        QVERIFY(source);
        const QString xml =
            BX_Test::writeTempFile("other.xml", BX_TestExchange::document(*source, BX_TestExchange::everything()));

        // The journey starts the program on its own database file, whose bytes are saved here for
        // comparison at the end.
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QFile file(journey.databasePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        QList<BX_Util_Dialogs::FileRequest> asked;
        // The provider answers every file request with the exported document and records each
        // request.
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            asked << request;
            return QStringList{xml};
        });
        QStringList steps;
        // The import command blocks in the wizard's modal loop. drive checks every 5 ms until the
        // wizard is the active modal widget, then clicks Next until it is hidden, recording each
        // button text, and presses "Importieren".
        std::function<void()> drive = [&] {
            auto *wizard = qobject_cast<Wizard *>(QApplication::activeModalWidget());
            if (!wizard) {
                QTimer::singleShot(5, drive);
                return;
            }
            while (wizard->button(QWizard::NextButton)->isVisible()) {
                steps << wizard->button(QWizard::NextButton)->text();
                QTest::mouseClick(wizard->button(QWizard::NextButton), Qt::LeftButton);
            }
            QTest::mouseClick(wizard->button(QWizard::CustomButton3), Qt::LeftButton);
        };
        QTimer::singleShot(0, drive);
        journey.window()->on_databaseImportDataBase();

        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).caption, QString("Datenbank importieren"));
        QCOMPARE(asked.at(0).filter, QString("XML-Datei (*.xml);;Alle Dateien (*.*)"));
        // Twelve pages take eleven Next clicks.
        QCOMPARE(steps.size(), 11);
        // Reading the file stores its folder as the import/export folder.
        QCOMPARE(QSettings().value("BrontexImportExportDir").toString(), QFileInfo(xml).absolutePath());
        QCOMPARE(journey.boxes().size(), 1);
        QCOMPARE(journey.boxes().at(0).kind, BX_Util_MessageBox::eKindInformation);
        QCOMPARE(journey.boxes().at(0).text,
                 QString("Die Datei wurde nur angezeigt. Es wurde nichts in die Datenbank importiert."));
        QVERIFY(journey.window()->findChildren<Wizard *>().isEmpty());

        QVERIFY(file.open(QIODevice::ReadOnly));
        // The database file is still byte for byte what it was before the import.
        QVERIFY(file.readAll() == before);
        file.close();
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TestImportWizard)
#include "tst_importwizard.moc"
