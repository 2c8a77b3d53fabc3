// The browser's stand-in (run as root with the engine's sandbox on) through
// what a coach does around it in the main window: another file opened and
// the browser chosen again, a bookmark of the file chosen, the language
// switched, the keyboard walked through the view. Nothing becomes typeable
// or usable while no page can be shown, and the other views zoom as before.
#include "BX_DB_Current.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Form_ToolButton.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QtTest>
#include <unistd.h>

namespace {

// Unsets both variables so that nothing in the environment turns the engine's sandbox off, then
// reports whether the real or effective user is root; the variables are cleared even when the
// answer is false.
bool standInRootWithSandbox()
{
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    return getuid() == 0 || geteuid() == 0;
}

// Twenty rounds of event processing, each up to 20 ms, let queued signals, focus changes and
// deferred layout run before anything is checked.
void settleAroundStandIn()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// what around the stand-in still offers a page, or empty
QStringList standInOffersAPage(BX_Test::Journey &journey)
{
    QStringList offers;
    auto *browser = journey.find<BX_UI_ViewWidget_WebBrowserBody>(QString());
    if (!browser)
        return {QStringLiteral("no browser")};
    if (!browser->findChild<QLabel *>(QStringLiteral("labelNoPages")))
        offers << QStringLiteral("no stand-in");
    auto *line = browser->findChild<QLineEdit *>(QStringLiteral("lineEditURL"));
    if (!line->text().isEmpty())
        offers << QStringLiteral("the address line shows ") + line->text();
    // Being enabled or holding focus both count, since either would let keys reach the line.
    if (line->isEnabled() || line->hasFocus())
        offers << QStringLiteral("the address line can be typed in");
    for (const char *name : {"pushButtonUndo", "pushButtonRedo"})
        if (browser->findChild<QPushButton *>(QLatin1String(name))->isEnabled())
            offers << QLatin1String(name) + QStringLiteral(" can be clicked");
    if (browser->findChild<QLabel *>(QStringLiteral("labelURL"))->isEnabled())
        offers << QStringLiteral("the address label is not dimmed");
    // The zoom buttons are looked up through the whole window, and a button that cannot be found
    // counts as not offering zoom.
    for (const char *name : {"toolButtonIncreaseFontSize", "toolButtonDecreaseFontSize"}) {
        auto *zoom = journey.find<QToolButton>(QLatin1String(name));
        if (zoom && zoom->isEnabled())
            offers << QLatin1String(name) + QStringLiteral(" can be clicked");
    }
    return offers;
}

// True only when both zoom buttons exist and at least one of them is enabled, so a disabled zoom
// that stays disabled after leaving the browser fails.
bool standInOtherViewZooms(BX_Test::Journey &journey)
{
    auto *increase = journey.find<QToolButton>(QStringLiteral("toolButtonIncreaseFontSize"));
    auto *decrease = journey.find<QToolButton>(QStringLiteral("toolButtonDecreaseFontSize"));
    return increase && decrease && (increase->isEnabled() || decrease->isEnabled());
}

} // namespace

class TstWebBrowserStandInSwitches : public QObject
{
    Q_OBJECT

private slots:
    // Cleared settings make each test start from defaults, so a view mode stored by one test does
    // not reach the next.
    void init() { BX_Test::clearSettings(); }
    // Resets the dialog hooks, such as the file provider installed in
    // nothingOffersAPageAroundTheStandIn.
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // the program started where the coach left it: in the browser
    void startedInTheBrowser()
    {
        if (!standInRootWithSandbox())
            QSKIP("only as root does the engine refuse its sandbox");
        // Stored before start so that the journey opens straight into the browser rather than
        // reaching it by a header click.
        QSettings().setValue(QStringLiteral("currentViewMode"), int(eViewWebBrowser));
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        settleAroundStandIn();
        QCOMPARE(journey.dataBase()->getCurrent()->currentViewMode, int(eViewWebBrowser));
        const QStringList offers = standInOffersAPage(journey);
        QVERIFY2(offers.isEmpty(), qPrintable(offers.join(QStringLiteral("; "))));
        // Leaving for another view must bring zoom back, shown by standInOtherViewZooms.
        journey.clickHeader(eViewTeams);
        settleAroundStandIn();
        QVERIFY(standInOtherViewZooms(journey));
    }

    void nothingOffersAPageAroundTheStandIn()
    {
        if (!standInRootWithSandbox())
            QSKIP("only as root does the engine refuse its sandbox");
        QVERIFY(!BX_UI_WebView::engineMayStart());
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(eViewWebBrowser);
        settleAroundStandIn();
        QStringList offers = standInOffersAPage(journey);
        QVERIFY2(offers.isEmpty(), qPrintable(offers.join(QStringLiteral("; "))));

        // the keyboard walked through the whole window never reaches the line
        auto *line = journey.find<QLineEdit>(QStringLiteral("lineEditURL"));
        QVERIFY(line);
        journey.window()->activateWindow();
        // Forty Tab presses go to whichever widget holds focus, or to the window when none does,
        // and after each press the address line must still lack focus.
        for (int k = 0; k < 40; ++k) {
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : journey.window();
            QTest::keyClick(focus, Qt::Key_Tab);
            QVERIFY(!line->hasFocus());
        }
        // Keys are sent straight to the line, bypassing focus; neither they nor Return may fill it
        // or load anything.
        QTest::keyClicks(line, QStringLiteral("https://example.org"));
        QTest::keyClick(line, Qt::Key_Return);
        settleAroundStandIn();
        offers = standInOffersAPage(journey);
        QVERIFY2(offers.isEmpty(), qPrintable(offers.join(QStringLiteral("; "))));

        // another file opened, then the browser chosen again
        const QString second = BX_Test::tempPath(QStringLiteral("andere.bxdb"));
        QVERIFY(QFile::copy(journey.databasePath(), second));
        // The provider answers any file request with the copy, so on_databaseOpen opens it without
        // showing a dialog.
        BX_Util_Dialogs::setFileProvider([second](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{second};
        });
        journey.window()->on_databaseOpen();
        QCOMPARE(journey.window()->getDataBasePath(), second);
        settleAroundStandIn();
        QVERIFY(standInOtherViewZooms(journey));
        journey.clickHeader(eViewWebBrowser);
        settleAroundStandIn();
        offers = standInOffersAPage(journey);
        QVERIFY2(offers.isEmpty(), qPrintable(QStringLiteral("after another file: ") + offers.join(QStringLiteral("; "))));

        // every language, and the other views zoom again after each
        for (const eLanguageType language : {eLanguageEN, eLanguageHU, eLanguageDE}) {
            journey.dataBase()->getTranslator()->setLanguage(language);
            settleAroundStandIn();
            offers = standInOffersAPage(journey);
            QVERIFY2(offers.isEmpty(),
                     qPrintable(QStringLiteral("language %1: ").arg(language) + offers.join(QStringLiteral("; "))));
            journey.clickHeader(eViewPlaybook);
            settleAroundStandIn();
            QVERIFY(standInOtherViewZooms(journey));
            journey.clickHeader(eViewWebBrowser);
            settleAroundStandIn();
            offers = standInOffersAPage(journey);
            QVERIFY2(offers.isEmpty(), qPrintable(offers.join(QStringLiteral("; "))));
        }
    }
};

BX_TEST_CLASS(TstWebBrowserStandInSwitches)
#include "tst_webbrowserstandinswitches.moc"
