// Help, release notes and the about boxes of the main menu.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_HelpEngine.h"
#include "BX_UI_Version.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Dialogs.h"

#include <QtTest>

// Drives the main menu's help entries and the main window's help slots through a started journey,
// with the URL opener and the about-Qt box swapped for hooks that record instead of showing
// anything. init installs both hooks before it starts the journey, and cleanup drops the journey
// before it resets the hooks. Each test then compares the recorded URLs, the about-Qt count and
// the journey's message boxes with what one entry or slot should produce.
class TstHelp : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_Test::Journey> journey;
    // Every URL handed to the open-URL hook, in call order; cleared in init and again partway
    // through a test so each comparison sees only the calls made since.
    QList<QUrl> opened;
    // How many times the about-Qt hook ran since init.
    int aboutQt = 0;

private slots:
    void init()
    {
        BX_Test::clearSettings();
        opened.clear();
        aboutQt = 0;
        // The hook answers true, as after a successful opening, so the calling code carries on as
        // it would with a real browser.
        BX_Util_Dialogs::setOpenUrlHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
        BX_Util_Dialogs::setAboutQtHook([this](QWidget *) { ++aboutQt; });
        journey = std::make_unique<BX_Test::Journey>();
        QVERIFY(journey->start());
    }
    void cleanup()
    {
        // The journey is torn down while the hooks are still installed, and only then are the
        // dialog seams reset.
        journey.reset();
        BX_Util_Dialogs::resetAll();
    }

    void menuEntriesCloseTheMenuAndOpenTheirBox_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("urls");
        QTest::addColumn<int>("aboutQtBoxes");
        // Columns are the entry's object name, then the expected message boxes, opened URLs and
        // about-Qt calls; online help, for example, opens one URL and no box.
        QTest::newRow("online help") << "pushButtonHelpOnline" << 0 << 1 << 0;
        QTest::newRow("release notes") << "pushButtonUpdateHistory" << 1 << 0 << 0;
        QTest::newRow("about") << "pushButtonHelpAbout" << 1 << 0 << 0;
        QTest::newRow("about Qt") << "pushButtonHelpAboutQt" << 0 << 0 << 1;
    }

    void menuEntriesCloseTheMenuAndOpenTheirBox()
    {
        QFETCH(QString, entry);
        QFETCH(int, boxes);
        QFETCH(int, urls);
        QFETCH(int, aboutQtBoxes);
        // Header index -1 opens the main menu, which must be visible before the entry can be
        // clicked.
        journey->clickHeader(-1);
        QVERIFY(journey->window()->getMainMenu()->isVisible());
        QVERIFY(journey->click(entry));
        QVERIFY(!journey->window()->getMainMenu()->isVisible());
        QCOMPARE(journey->boxes().size(), boxes);
        QCOMPARE(opened.size(), urls);
        QCOMPARE(aboutQt, aboutQtBoxes);
        if (urls)
            QCOMPARE(opened.first(), QUrl(QStringLiteral("https://docs.brontex.invalid/index.html")));
    }

    void releaseNotesAndAboutShowVersionAndDate()
    {
        const QString date = BX_UI_Version::releaseDate();
        // The release date must parse in the day.month.four-digit-year form, since both box texts
        // below embed it as it is.
        QVERIFY(QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid());
        journey->window()->on_updateHistory();
        journey->window()->on_helpAbout();
        // Both slots are called directly, so the boxes appear in call order: the release notes at
        // index 0 and the about box at index 1.
        QCOMPARE(journey->boxes().size(), 2);
        const BX_Util_MessageBox::Request &notes = journey->boxes().at(0);
        QCOMPARE(notes.kind, BX_Util_MessageBox::eKindHtmlText);
        QCOMPARE(notes.title, QStringLiteral("Bron Tex - Version 5.0.0 - Stand: %1").arg(date));
        QVERIFY(notes.text.startsWith(QStringLiteral("<font color = #35a8e0><b>Version 5.0.0:</b></font><br>")));
        const BX_Util_MessageBox::Request &about = journey->boxes().at(1);
        QCOMPARE(about.title, QStringLiteral("Bron Tex"));
        QCOMPARE(about.textFormat, Qt::RichText);
        QCOMPARE(about.text, QStringLiteral("<b>Bron Tex</b><br><br>Version 5.0.0, %1<br>"
                                            "<br>Hilfe und Dokumentation: https://docs.brontex.invalid/")
                                 .arg(date));
    }

    void helpPagesOpenUnderTheBaseAddress_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("url");
        // An empty page name opens the base address itself rather than a page under it.
        QTest::newRow("empty page: the base itself") << "" << "https://docs.brontex.invalid/";
        QTest::newRow("a page") << "explorer.html" << "https://docs.brontex.invalid/explorer.html";
    }

    void helpPagesOpenUnderTheBaseAddress()
    {
        QFETCH(QString, page);
        QFETCH(QString, url);
        journey->window()->on_showHelpPage(page);
        QCOMPARE(opened, QList<QUrl>{QUrl(url)});
        opened.clear();
        BX_UI_HelpEngine engine;
        QVERIFY(engine.startHelpEngine());
        // After the clear, the test expects exactly two openings of the base address from
        // startHelpEngine and showDocumentation together, so the page name passed to the engine
        // does not reach the address.
        engine.showDocumentation(QStringLiteral("ignored.html"));
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://docs.brontex.invalid/")),
                                      QUrl(QStringLiteral("https://docs.brontex.invalid/"))}));
    }
};

BX_TEST_CLASS(TstHelp)

#include "tst_help.moc"
