// Journeys through the whole main window on the fixture club database.
#include "BX_DB_Current.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"

#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest>

// Each test function builds its own Journey, which ends when the slot returns.
class TstJourneyFirstLook : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared before every test function, so the stored view mode and language start
    // empty.
    void init() { BX_Test::clearSettings(); }

    void startOnTheStoredFileSwitchThroughTheViewsChangeLanguageAndClose()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        BX_UI_Application *window = journey.window();

        // the program opened the stored club file without asking
        QCOMPARE(window->getDataBasePath(), journey.databasePath());
        // Opening the stored file must show no message box.
        QVERIFY(journey.boxes().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Bron Tex (%1)").arg(QFileInfo(journey.databasePath()).fileName()));

        // the coach visits each view in turn; the header and the stack follow
        const QStringList titles{"Kein Team ausgewählt", "Kein Termin ausgewählt", "Kein Spiel ausgewählt",
                                 "Keine Auslösehandlung ausgewählt",  "Kein Video ausgewählt",  "Kein Lesezeichen ausgewählt"};
        // The loop visits modes 1 to 5 and ends on 0. The titles list is indexed by mode, and
        // ending on the teams view lets the stored currentViewMode be checked afterwards.
        for (const int mode : {1, 2, 3, 4, 5, 0}) {
            journey.clickHeader(mode);
            QCOMPARE(journey.dataBase()->getCurrent()->currentViewMode, mode);
            QCOMPARE(window->getStackedWidget()->currentIndex(), mode);
            QVERIFY(window->getHeader()->viewButton(mode)->isChecked());
            auto *title = window->view(mode)->findChild<QLabel *>(QStringLiteral("labelHeader"));
            QCOMPARE(title->text(), titles.at(mode));
            QVERIFY(title->isVisible());
        }
        QCOMPARE(QSettings().value(QStringLiteral("currentViewMode")).toInt(), int(eViewTeams));

        // English from the menu, and back to German
        journey.clickHeader(-1);
        QVERIFY(journey.click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(journey.click(QStringLiteral("pushButtonLanguageEN")));
        // QTRY_COMPARE waits, because the texts change only some time after the click.
        QTRY_COMPARE(window->getHeader()->viewButton(1)->text(), QStringLiteral("Appointments"));
        QCOMPARE(window->view(0)->headerLabel()->text(), QStringLiteral("No team selected"));
        journey.clickHeader(-1);
        QVERIFY(journey.click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(journey.click(QStringLiteral("pushButtonLanguageDE")));
        QTRY_COMPARE(window->getHeader()->viewButton(1)->text(), QStringLiteral("Termine"));
        QCOMPARE(window->view(0)->headerLabel()->text(), QStringLiteral("Kein Team ausgewählt"));
        // After switching back, both the shown texts and the translator's language must be German.
        QCOMPARE(journey.dataBase()->getTranslator()->getLanguageType(), eLanguageDE);

        // closing: one question, "Ja", and the window is gone
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        // Exactly one box appears on closing, and it is the quit question.
        QCOMPARE(journey.boxes().size(), 1);
        QCOMPARE(journey.boxes().first().text, QStringLiteral("Möchten Sie Bron Tex wirklich beenden?"));
        QVERIFY(!window->isVisible());
        // After closing, the settings still point to the file that was opened.
        QCOMPARE(QSettings().value(QStringLiteral("BrontexDatabase")).toString(), journey.databasePath());
    }
};

BX_TEST_CLASS(TstJourneyFirstLook)

#include "tst_journeys.moc"
