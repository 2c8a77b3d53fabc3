// Where the main window comes up, start after start: the first start fills
// the screen and restores to the centred window; a window closed filling the
// screen comes back filling it (and still restores to the centred one); a
// window closed restored comes back as it was; a placement stored on a larger
// screen comes back whole on this one, restored or not.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_Application.h"
#include "BX_Util_MessageBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtTest>

namespace {

QRect startScreen()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QRect centredWindow()
{
    const QRect available = startScreen();
    const QSize size(int(0.65 * available.width()), int(0.65 * available.height()));
    return QRect(QPoint(available.x() + (available.width() - size.width()) / 2,
                        available.y() + (available.height() - size.height()) / 2),
                 size);
}

}

class TstAdversaryStartPlacement : public QObject
{
    Q_OBJECT

private:
    BX_TestShell::WindowHolder<> holder;
    BX_UI_Application *window = nullptr;

    // the program started again, as main() starts it
    bool start()
    {
        window = holder.create(nullptr);
        window->showAtStart();
        return QTest::qWaitForWindowExposed(window);
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(path));
        QSettings().setValue(QStringLiteral("BrontexDatabase"), path);
        // the question at closing answered "Ja", as the coach does
        BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &request) {
            const int yes = request.indexOfText(QStringLiteral("Ja"));
            return yes >= 0 ? yes : request.escapeIndex;
        });
    }
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        holder.reset();
        window = nullptr;
    }

    // Closed filling the screen: the next start fills it again, and the
    // window restored is the centred one of the first start.
    void closedMaximisedComesBackMaximised()
    {
        QVERIFY(start());
        QVERIFY(window->isMaximized());
        QVERIFY(window->close());

        QVERIFY(start());
        QVERIFY(window->isMaximized());
        QCOMPARE(window->frameGeometry().size(), startScreen().size());
        window->showNormal();
        // the centred window, give or take the frame the platform puts around it
        QTRY_COMPARE(window->geometry().size(), centredWindow().size());
        QVERIFY((window->frameGeometry().topLeft() - centredWindow().topLeft()).manhattanLength() <= 8);
        QVERIFY(startScreen().contains(window->frameGeometry()));
        QVERIFY(window->close());
    }

    // Restored, then closed: the next start shows the centred window, not
    // the filled screen.
    void closedRestoredComesBackRestored()
    {
        QVERIFY(start());
        window->showNormal();
        QTRY_COMPARE(window->frameGeometry().topLeft(), centredWindow().topLeft());
        QVERIFY(window->close());

        // restored, within the screen, and start after start where it was
        QRect placed;
        for (int again = 0; again < 3; ++again) {
            QVERIFY(start());
            QVERIFY(!window->isMaximized());
            QVERIFY(startScreen().contains(window->frameGeometry()));
            if (again == 0)
                placed = window->frameGeometry();
            QCOMPARE(window->frameGeometry(), placed);
            QVERIFY(window->close());
        }
    }

    void placementFromALargerScreen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("restored") << false;
        QTest::newRow("filling the screen") << true;
    }

    // A window placed on a screen twice this one's size, far right and
    // below: it comes back whole on this screen, and restored it fits too.
    void placementFromALargerScreen()
    {
        QFETCH(bool, maximised);
        const QRect available = startScreen();
        QVERIFY(start());
        window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
        window->setGeometry(QRect(available.topLeft() + QPoint(available.width(), available.height()),
                                  available.size() * 2 - QSize(100, 100)));
        if (maximised)
            window->showMaximized();
        window->writeSettings();
        holder.reset();

        QVERIFY(start());
        QCOMPARE(window->isMaximized(), maximised);
        if (maximised)
            window->showNormal();
        QTRY_VERIFY(!window->isMaximized());
        const QRect frame = window->frameGeometry();
        QVERIFY2(available.contains(frame),
                 qPrintable(QStringLiteral("the window %1,%2 %3x%4 on the screen %5x%6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(available.width())
                                .arg(available.height())));
    }
};

BX_TEST_CLASS(TstAdversaryStartPlacement)
#include "tst_adversary_startplacement.moc"
