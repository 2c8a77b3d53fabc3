// What the exchange reader leaves out and how the preview tells it: the
// file's declared encoding counts (a Latin-1 club is "Müller", not a
// replacement character), ids beyond the int range are no id 0, and a
// doubled id names no record at all. The records left out are listed on a
// page of their own, first in the preview; the records kept are as before.
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_UI_WizardPage_ImportDataBase_Model.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableView>
#include <QtTest/QtTest>

namespace {

using Reader = BX_DB_XMLStreamReader;
using Page = BX_UI_WizardPage_ImportDataBase;

// "Kind:id=Name ..." of every record, map after map in ascending ids
QString keptRecords(const Reader &reader)
{
    // Walks the kinds like kept() in the reader tests but adds "=Name" after each id, so a record
    // without a Name ends in '=', e.g. "Saison:3=".
    QStringList entries;
    const QStringList names = Reader::elementNames();
    for (int kind = 0; kind < Reader::eKindCount; ++kind) {
        const Reader::Records &records = reader.records(Reader::eKind(kind));
        for (auto it = records.cbegin(); it != records.cend(); ++it)
            entries << names.at(kind) + QLatin1Char(':') + QString::number(it.key()) + QLatin1Char('=') + it.value()->Name;
    }
    return entries.join(QLatin1Char(' '));
}

// "element|id|line|reason" of every record left out
QStringList leftOut(const Reader &reader)
{
    QStringList lines;
    // The rows expect refused() to be in file order. The id is the text as it stood in the file,
    // so "a" and "" appear as written.
    for (const BX_DB_XMLStreamReader_Refused &r : reader.refused())
        lines << QStringList{r.element, r.id, QString::number(r.line), r.reason}.join(QLatin1Char('|'));
    return lines;
}

// every row of a page's listing, its cells joined by '|'
QStringList listed(const Page *page)
{
    // Reads every cell through data() with the display role, so each row is what the view would
    // paint.
    QStringList lines;
    // listing() is used without a check, so every page passed here must have one.
    const QAbstractItemModel *model = page->listing()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Like Messages in the reader tests, but it keeps only the text: these tests either expect no box
// at all or only count them.
class RefusalMessages
{
public:
    RefusalMessages()
    {
        // The lambda captures this; the destructor resets the handler before the object goes away.
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            texts << request.text;
            return 0;
        });
    }
    ~RefusalMessages() { BX_Util_MessageBox::resetHandler(); }
    QStringList texts;
};

// as the program shows them: other tests of this process may have installed the German texts
QString saidText(const char *source)
{
    // Looked up in the "QObject" context, so the expected text matches the program's whether or
    // not a translator is installed.
    return QCoreApplication::translate("QObject", source);
}
QString notANumber()
{
    return saidText("Die Id ist keine Zahl im gueltigen Bereich.");
}
QString twice()
{
    return saidText("Die Id kommt mehrfach vor.");
}

} // namespace

class TestExchangeReaderRefusals : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // content is the file, records the expected keptRecords() string and messages the number of
    // boxes told.
    void theDeclaredEncodingCounts_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("records");
        QTest::addColumn<int>("messages");
        // The expected club, built from UTF-8 bytes, for every row that keeps it.
        const QString mueller = QString::fromUtf8("Verein:1=M\xc3\xbcller");
        // The one non-ASCII byte of the name must be read by the declared encoding; read as UTF-8
        // it would not give the expected name.
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<X><Verein Id=\"1\" Name=\"M\xfcller\"/></X>")
            << mueller << 0;
        // The encoding name counts regardless of case, and single quotes in the declaration are
        // read.
        QTest::newRow("Latin-1 declared in lower case and single quotes")
            << QByteArray("<?xml version='1.0' encoding='iso-8859-1'?><X><Verein Id=\"1\" Name=\"M\xfcller\"/></X>")
            << mueller << 0;
        QTest::newRow("UTF-8 declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><X><Verein Id=\"1\" Name=\"M\xc3\xbcller\"/></X>")
            << mueller << 0;
        // Without a declaration the bytes are read as UTF-8.
        QTest::newRow("nothing declared: UTF-8")
            << QByteArray("<X><Verein Id=\"1\" Name=\"M\xc3\xbcller\"/></X>") << mueller << 0;
        // The byte order mark is consumed and never reaches the name.
        QTest::newRow("UTF-8 with its byte order mark")
            << QByteArray("\xef\xbb\xbf<?xml version=\"1.0\"?><X><Verein Id=\"1\" Name=\"M\xc3\xbcller\"/></X>")
            << mueller << 0;
        // An unknown encoding keeps nothing and costs one message.
        QTest::newRow("an encoding nobody knows: told, nothing kept")
            << QByteArray("<?xml version=\"1.0\" encoding=\"x-unknown-42\"?><X><Verein Id=\"1\" Name=\"a\"/></X>") << ""
            << 1;
    }
    // Whatever the encoding, refused() stays empty: an encoding problem is told, not listed.
    void theDeclaredEncodingCounts()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, records);
        QFETCH(int, messages);
        RefusalMessages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("encoding.xml", content));
        QCOMPARE(keptRecords(reader), records);
        QCOMPARE(shown.texts.size(), messages);
        QVERIFY(reader.refused().isEmpty());
    }

    void unreadableAndDoubledIdsAreLeftOut_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QStringList>("refused");

        QTest::newRow("ids beyond the int range are no id 0")
            << QByteArray("<X>\n<Verein Id=\"0\" Name=\"Null\"/>\n<Verein Id=\"9223372036854775807\" Name=\"a\"/>\n"
                          "<Verein Id=\"-9223372036854775808\" Name=\"b\"/>\n<Verein Id=\"2147483648\" Name=\"c\"/>\n</X>")
            << "Verein:0=Null"
            << QStringList{"Verein|9223372036854775807|3|" + notANumber(), "Verein|-9223372036854775808|4|" + notANumber(),
                           "Verein|2147483648|5|" + notANumber()};
        // Exactly INT_MIN and INT_MAX are accepted, and ascending order puts the negative id
        // first.
        QTest::newRow("the edges of the int range are ids")
            << QByteArray("<X><Liga Id=\"2147483647\" Name=\"max\"/><Liga Id=\"-2147483648\" Name=\"min\"/></X>")
            << "Liga:-2147483648=min Liga:2147483647=max" << QStringList();
        // blanks around a number are read as before
        QTest::newRow("ids that are no number")
            << QByteArray("<X><Saison Id=\"a\" Name=\"1\"/><Saison Id=\"\" Name=\"2\"/><Saison Id=\" 3\"/>"
                          "<Saison Id=\"4\" Name=\"vier\"/></X>")
            << "Saison:3= Saison:4=vier" << QStringList{"Saison|a|1|" + notANumber(), "Saison||1|" + notANumber()};
        // A reference outside the int range leaves the whole team out, and the reason quotes the
        // attribute with its value. Team 2, with Verein 0 and an empty Liga, is kept.
        QTest::newRow("a team naming a club beyond the int range")
            << QByteArray("<X><Verein Id=\"0\" Name=\"Null\"/>\n<Team Id=\"1\" Verein=\"2147483648\"/>\n"
                          "<Team Id=\"2\" Verein=\"0\" Liga=\"\"/></X>")
            << "Verein:0=Null Team:2="
            << QStringList{"Team|1|2|" + saidText("Der Verweis %1 ist keine Zahl im gueltigen Bereich.")
                                                 .arg("Verein=\"2147483648\"")};
        QTest::newRow("a doubled id names neither record")
            << QByteArray("<X>\n<Verein Id=\"5\" Name=\"erst\"/>\n<Verein Id=\"6\" Name=\"sechs\"/>\n"
                          "<Verein Id=\"5\" Name=\"zweit\"/>\n<Verein Id=\"5\" Name=\"dritt\"/>\n"
                          "<Liga Id=\"5\" Name=\"andere Art\"/>\n</X>")
            << "Verein:6=sechs Liga:5=andere Art"
            << QStringList{"Verein|5|2|" + twice(), "Verein|5|4|" + twice(), "Verein|5|5|" + twice()};
    }
    // Refusals are listed, never told, so no row may raise a box.
    void unreadableAndDoubledIdsAreLeftOut()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, records);
        QFETCH(QStringList, refused);
        RefusalMessages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("ids.xml", content));
        QCOMPARE(shown.texts, QStringList());
        QCOMPARE(keptRecords(reader), records);
        QCOMPARE(leftOut(reader), refused);
    }

    // The preview opens on the records left out; the team that named the
    // doubled club shows it as missing rather than as either of the two.
    void thePreviewListsWhatWasLeftOut()
    {
        RefusalMessages shown;
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile(
            "preview.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<X>\n<Verein Id=\"1\" Name=\"M\xfcller\"/>\n"
                           "<Verein Id=\"2\" Name=\"A\"/>\n<Verein Id=\"2\" Name=\"B\"/>\n"
                           "<Verein Id=\"4294967297\" Name=\"C\"/>\n<Team Id=\"7\" Verein=\"2\"/>\n</X>"));
        BX_UI_Wizard_ImportDataBase wizard(nullptr, &reader);
        wizard.show();
        const QList<Page *> pages = wizard.pages();
        // The page of refusals comes first, then one page each for the clubs and teams kept.
        QCOMPARE(pages.size(), 3);
        // When records were left out, the wizard starts on their page.
        QCOMPARE(wizard.currentPage(), pages.at(0));
        QCOMPARE(pages.at(0)->findChild<QLabel *>("label")->text(), QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Ausgelassene Eintraege"));
        const QAbstractItemModel *model = pages.at(0)->listing()->model();
        QStringList headers;
        for (int column = 0; column < model->columnCount(); ++column)
            headers << model->headerData(column, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Eintrag", "Id", "Zeile", "Grund"}));
        QCOMPARE(listed(pages.at(0)), (QStringList{"Verein|2|4|" + twice(), "Verein|2|5|" + twice(),
                                                   "Verein|4294967297|6|" + notANumber()}));
        // The Next button carries the title of the following page.
        QCOMPARE(wizard.button(QWizard::NextButton)->text(), QString("Vereine"));
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        QCOMPARE(wizard.button(QWizard::BackButton)->text(), QCoreApplication::translate("BX_UI_WizardPage_ImportDataBase", "Ausgelassene Eintraege"));
        // Only club 1 remains, read through the Latin-1 declaration; both clubs with id 2 are
        // gone.
        QCOMPARE(listed(pages.at(1)), QStringList{QString::fromUtf8("M\xc3\xbcller")});
        QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
        // Team 7 names club 2, which was not kept, so its row shows the missing marker rather than
        // A or B.
        QCOMPARE(listed(pages.at(2)), QStringList{"(fehlt) - (fehlt) - (fehlt) - (fehlt)|"});
        QCOMPARE(shown.texts, QStringList());
    }

    // A file of nothing but records left out still opens the preview on them.
    void onlyRecordsLeftOut()
    {
        // With nothing kept there is no data page, yet the wizard still builds the one page of
        // refusals.
        Reader reader(nullptr);
        reader.readXMLFile(BX_Test::writeTempFile("only.xml", "<X><Liga Id=\"x\"/></X>"));
        QCOMPARE(reader.nPages(), 0);
        BX_UI_Wizard_ImportDataBase wizard(nullptr, &reader);
        wizard.show();
        QCOMPARE(wizard.pages().size(), 1);
        QCOMPARE(listed(wizard.pages().at(0)), QStringList{"Liga|x|1|" + notANumber()});
        QVERIFY(wizard.button(QWizard::CustomButton3)->isVisible());
    }

    // Stopping a long read keeps nothing and says nothing.
    void aStoppedReadKeepsNothing()
    {
        // A progress callback that returns false on its first call cancels the read.
        RefusalMessages shown;
        Reader reader(nullptr);
        const QString path = BX_Test::writeTempFile("stop.xml", "<X><Liga Id=\"1\"/><Liga Id=\"x\"/></X>");
        QList<qint64> asked;
        // The callback receives the bytes done and the file size; returning false stops the read.
        reader.readXMLFile(path, [&asked](qint64 done, qint64 total) {
            asked << done << total;
            return false;
        });
        QVERIFY(reader.wasCancelled());
        // Cancelling discards everything: no records, no refusals (though Liga "x" would be one)
        // and no message.
        QCOMPARE(keptRecords(reader), QString());
        QVERIFY(reader.refused().isEmpty());
        QCOMPARE(shown.texts, QStringList());
        const qint64 size = QFileInfo(path).size();
        // There is exactly one call, (0, size), made before any piece was read.
        QCOMPARE(asked, (QList<qint64>{0, size}));
        // read to its end: told first before the first piece
        asked.clear();
        // The same reader reads again with nothing left over from the cancelled read, and
        // returning true lets it run to the end.
        reader.readXMLFile(path, [&asked](qint64 done, qint64 total) {
            asked << done << total;
            return true;
        });
        QVERIFY(!reader.wasCancelled());
        // Liga 1 is kept without a name; Liga "x" goes to refused().
        QCOMPARE(keptRecords(reader), QString("Liga:1="));
        QCOMPARE(asked.mid(0, 2), (QList<qint64>{0, size}));
        // and last with the whole file, which closes a progress box before any message
        QCOMPARE(asked.mid(asked.size() - 2), (QList<qint64>{size, size}));
    }
};

BX_TEST_CLASS(TestExchangeReaderRefusals)
#include "tst_readerrefusals.moc"
