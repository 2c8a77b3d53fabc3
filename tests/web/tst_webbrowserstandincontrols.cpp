// Where the browser shows its stand-in instead of pages (run as root with the
// engine's sandbox on), nothing around it suggests a page is there: the
// address line is empty, and back, forward, the address line and the zoom
// arrows cannot be used, also after a language switch and after an address
// was asked for. Each class runs in a process of its own; the sandbox is left
// on as a coach would leave it.
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

#include <unistd.h>

using namespace BX_TestDialogs;

namespace {

bool standInExpected()
{
    qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    return getuid() == 0 || geteuid() == 0;
}

void settleStandIn()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// what in the browser's controls still suggests a page, or empty
QStringList standInPageHints(const QWidget *browser)
{
    QStringList hints;
    auto *line = browser->findChild<QLineEdit *>(QStringLiteral("lineEditURL"));
    if (!line)
        return {QStringLiteral("no address line")};
    if (!line->text().isEmpty())
        hints << QStringLiteral("the address line shows ") + line->text();
    if (line->isEnabled())
        hints << QStringLiteral("the address line can be typed in");
    for (const char *name : {"pushButtonUndo", "pushButtonRedo"}) {
        auto *button = browser->findChild<QPushButton *>(QLatin1String(name));
        if (!button)
            hints << QStringLiteral("no ") + QLatin1String(name);
        else if (button->isEnabled())
            hints << QLatin1String(name) + QStringLiteral(" can be clicked");
    }
    auto *label = browser->findChild<QLabel *>(QStringLiteral("labelURL"));
    if (label && label->isEnabled())
        hints << QStringLiteral("the address label is not dimmed");
    return hints;
}

} // namespace

class TstWebBrowserStandInBody : public QObject
{
    Q_OBJECT

private slots:
    void controlsSayThereIsNoPage()
    {
        if (!standInExpected())
            QSKIP("only as root does the engine refuse its sandbox");
        QVERIFY(!BX_UI_WebView::engineMayStart());
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        {
            QSignalSpy zoom(db.get(), &BX_DataBase::enableDecreaseIncrease);
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(900, 600);
            body.show();
            QVERIFY(QTest::qWaitForWindowExposed(&body));
            body.initWidget(); // asks for the start page
            settleStandIn();
            auto *standIn = body.findChild<QLabel *>("labelNoPages");
            QVERIFY(standIn);
            // the message, the only thing shown, reads larger than the address line
            standIn->ensurePolished();
            auto *line = body.findChild<QLineEdit *>("lineEditURL");
            line->ensurePolished();
            QVERIFY2(standIn->font().pixelSize() > line->font().pixelSize(),
                     qPrintable(QStringLiteral("%1 px, the line %2 px")
                                    .arg(standIn->font().pixelSize())
                                    .arg(line->font().pixelSize())));
            QStringList hints = standInPageHints(&body);
            QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("; "))));
            // the zoom arrows were last told: neither way
            QVERIFY(!zoom.isEmpty());
            QCOMPARE(zoom.last().at(0).toBool(), false);
            QCOMPARE(zoom.last().at(1).toBool(), false);

            // an address asked for (a bookmark, the history) shows nowhere
            QVERIFY(body.changeUrl(QStringLiteral("https://example.org"), BX_UI_WebBrowserLogic::eOriginTyped));
            body.initWidget();
            settleStandIn();
            hints = standInPageHints(&body);
            QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("; "))));

            // the zoom's own steps and the language leave it so
            zoom.clear();
            body.updateIncreaseButtons();
            QCOMPARE(zoom.size(), 1);
            QCOMPARE(zoom.last().at(0).toBool(), false);
            QCOMPARE(zoom.last().at(1).toBool(), false);
            const int index = db->getSizing()->getWebBrowserSizeIndex();
            body.on_increaseClicked();
            body.on_decreaseClicked();
            QCOMPARE(db->getSizing()->getWebBrowserSizeIndex(), index);
            for (const eLanguageType language : {eLanguageEN, eLanguageHU, eLanguageDE}) {
                db->getTranslator()->setLanguage(language);
                body.updateLanguage();
                settleStandIn();
                hints = standInPageHints(&body);
                QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("; "))));
            }
        }
        finish(db);
    }
};

// In the main window: the shared zoom arrows are dimmed while the stand-in is
// shown, and come back for the next view.
class TstWebBrowserStandInJourney : public QObject
{
    Q_OBJECT

private slots:
    void zoomArrowsFollowTheView()
    {
        if (!standInExpected())
            QSKIP("only as root does the engine refuse its sandbox");
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        auto *increase = journey.find<QToolButton>("toolButtonIncreaseFontSize");
        auto *decrease = journey.find<QToolButton>("toolButtonDecreaseFontSize");
        QVERIFY(increase && decrease);

        journey.clickHeader(eViewWebBrowser);
        settleStandIn();
        QVERIFY(journey.find<QLabel>("labelNoPages"));
        auto *browser = journey.find<BX_UI_ViewWidget_WebBrowserBody>(QString());
        QVERIFY(browser);
        QStringList hints = standInPageHints(browser);
        QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("; "))));
        QVERIFY(!increase->isEnabled());
        QVERIFY(!decrease->isEnabled());

        journey.dataBase()->getTranslator()->setLanguage(eLanguageHU);
        QTRY_COMPARE(journey.window()->getHeader()->viewButton(eViewWebBrowser)->text(), QStringLiteral("Böngésző"));
        settleStandIn();
        hints = standInPageHints(browser);
        QVERIFY2(hints.isEmpty(), qPrintable(hints.join(QStringLiteral("; "))));
        QVERIFY(!increase->isEnabled());
        QVERIFY(!decrease->isEnabled());

        // the games view zooms as before
        journey.clickHeader(eViewSpiele);
        settleStandIn();
        QVERIFY(increase->isEnabled() || decrease->isEnabled());

        journey.clickHeader(eViewWebBrowser);
        settleStandIn();
        QVERIFY(!increase->isEnabled());
        QVERIFY(!decrease->isEnabled());
        QVERIFY(standInPageHints(browser).isEmpty());

        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
        journey.answerNext({"Ja"});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstWebBrowserStandInBody)
BX_TEST_CLASS(TstWebBrowserStandInJourney)

#include "tst_webbrowserstandincontrols.moc"
