// The two import windows in the program's three languages: the database
// import's listing headings and the squad import's buttons and table
// headings come from the translation (German with its umlauts, English,
// Hungarian), never as the source texts of the code.
#include "BX_DB_Translator.h"
#include "BX_DB_XMLStreamReader.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_ImportPlayers.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_Dialogs.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest/QtTest>

namespace {

// Returns the horizontal header text of each column. A null model gives an empty list.
QStringList headings(const QAbstractItemModel *model)
{
    QStringList texts;
    for (int column = 0; model && column < model->columnCount(); ++column)
        texts << model->headerData(column, Qt::Horizontal).toString();
    return texts;
}

}

// Each data row switches the translator's language before any window is built, so each window
// takes its texts from the translation at construction.
class TstImportLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void importWindowsInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("namePage");
        QTest::addColumn<QStringList>("teamPage");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("table");
        QTest::newRow("German") << int(eLanguageDE) << QStringList{"Vorhandene Einträge"}
                                << QStringList{"Neue Einträge", "Verknüpfung"}
                                << QStringList{"Mit Kopfzeile", "Aktualisieren", "Übernehmen"}
                                << QStringList{"Name", "Nummer"};
        QTest::newRow("English") << int(eLanguageEN) << QStringList{"Existing entries"}
                                 << QStringList{"New entries", "Link"}
                                 << QStringList{"Has header row", "Update", "Accept"}
                                 << QStringList{"Name", "Number"};
        QTest::newRow("Hungarian") << int(eLanguageHU) << QStringList{"Meglévő bejegyzések"}
                                   << QStringList{"Új bejegyzések", "Kapcsolat"}
                                   << QStringList{"Van fejlécsor", "Frissítés", "Elfogadás"}
                                   << QStringList{"Név", "Mezszám"};
    }
    void importWindowsInTheProgramsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, namePage);
        QFETCH(QStringList, teamPage);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, table);

        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        // The language has to be set before the reader and the windows are created.
        db->getTranslator()->setLanguage(eLanguageType(language));

        BX_DB_XMLStreamReader reader(db.get());
        // A document holding every kind is written to a temporary file and read back, so the
        // wizard builds all of its pages.
        reader.readXMLFile(
            BX_Test::writeTempFile("club.xml", BX_TestExchange::document(*db, BX_TestExchange::everything())));
        BX_UI_Wizard_ImportDataBase wizard(db.get(), &reader);
        const QList<BX_UI_WizardPage_ImportDataBase *> pages = wizard.pages();
        // At least seven pages are needed because index 6 is the teams page and index 0 is the
        // clubs page.
        QVERIFY(pages.size() > 6);
        // the clubs' page lists names, the teams' page names and links
        QCOMPARE(headings(pages.at(0)->listing()->model()), namePage);
        QCOMPARE(headings(pages.at(6)->listing()->model()), teamPage);

        BX_UI_Dialog_ImportPlayers dialog(db.get(), nullptr);
        QStringList shown;
        // The three buttons are read in a fixed order to match the data row.
        for (const char *name : {"pushButtonHasHeader", "pushButtonUpdate", "pushButtonAccept"})
            shown << dialog.findChild<QPushButton *>(QLatin1String(name))->text();
        QCOMPARE(shown, buttons);
        auto *players = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidgetPlayers"));
        QVERIFY(players);
        QCOMPARE(headings(players->model()), table);
    }
};

BX_TEST_CLASS(TstImportLanguage)
#include "tst_importlanguage.moc"
