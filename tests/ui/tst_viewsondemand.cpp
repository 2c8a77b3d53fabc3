// The window starts with every view's frame but builds a view's body (and
// the web page with its engine) only when the coach first opens the view:
// until then nothing asks, refreshes or closes through a body, and opening
// the view shows a working body.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"

#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QtTest>

namespace {

// whether the view of the mode holds its body (by the body's class)
bool hasBody(BX_UI_Application *window, int mode)
{
    QWidget *frame = window->getStackedWidget()->widget(mode);
    switch (mode) {
    case eViewTermine: return frame->findChild<BX_UI_ViewWidget_TerminBody *>() != nullptr;
    case eViewSpiele: return frame->findChild<BX_UI_ViewWidget_SpielBody *>() != nullptr;
    case eViewPlaybook: return frame->findChild<BX_UI_ViewWidget_PlaybookBody *>() != nullptr;
    case eViewVideoTool: return frame->findChild<BX_UI_ViewWidget_VideoToolBody *>() != nullptr;
    default: return false;
    }
}

} // namespace

class TstViewsOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void bodyIsBuiltWhenTheViewIsFirstOpened_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("appointments") << int(eViewTermine);
        QTest::newRow("games") << int(eViewSpiele);
        QTest::newRow("set plays") << int(eViewPlaybook);
        QTest::newRow("video tool") << int(eViewVideoTool);
    }

    void bodyIsBuiltWhenTheViewIsFirstOpened()
    {
        QFETCH(int, mode);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        BX_UI_Application *window = journey.window();
        // the frame is there from the start, at its stack index, with its title
        QCOMPARE(window->getStackedWidget()->widget(mode)->objectName().isEmpty(), false);
        QVERIFY(window->getStackedWidget()->widget(mode)->findChild<QWidget *>(QStringLiteral("labelHeader")));
        QVERIFY(!hasBody(window, mode));
        // asking whether the view may be left needs no body (it holds no edits)
        auto *frame = qobject_cast<BX_UI_ViewWidget *>(window->getStackedWidget()->widget(mode));
        QVERIFY(frame && frame->mayBeChanged());
        QVERIFY(!hasBody(window, mode));

        journey.clickHeader(mode);
        QCOMPARE(window->getStackedWidget()->currentIndex(), mode);
        QVERIFY(hasBody(window, mode));
        QWidget *body = window->getStackedWidget()->widget(mode)->findChild<QWidget *>(
            QStringLiteral("widgetBody"));
        QVERIFY(body && body->isVisible());
        QVERIFY(body->layout() && body->layout()->count() == 1);
        QVERIFY(body->layout()->itemAt(0)->widget()->isVisible());

        // back and forth keeps the one body
        journey.clickHeader(eViewTeams);
        journey.clickHeader(mode);
        QCOMPARE(body->layout()->count(), 1);
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void closingBuildsNoBody()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        for (int mode : {eViewTermine, eViewSpiele, eViewPlaybook, eViewVideoTool})
            QVERIFY2(!hasBody(journey.window(), mode), qPrintable(QString::number(mode)));
    }

    void webPageIsMadeWhenTheBrowserIsFirstShown()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QWidget *frame = journey.window()->view(eViewWebBrowser);
        QVERIFY(frame->findChild<QLineEdit *>(QStringLiteral("lineEditURL")));
        QVERIFY(!frame->findChild<QWidget *>(QStringLiteral("webEngineView")));
        journey.clickHeader(eViewWebBrowser);
        QWidget *page = frame->findChild<QWidget *>(QStringLiteral("webEngineView"));
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        // below the address line, filling the rest of the body
        QVERIFY(page->geometry().top() > frame->findChild<QLineEdit *>(QStringLiteral("lineEditURL"))->geometry().top());
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstViewsOnDemand)

#include "tst_viewsondemand.moc"
