// The program started on a file another window of it has open: the coach
// reads which computer holds it and chooses another file or to stop; the
// held file is never opened here.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"

#include <QFileInfo>
#include <QHostInfo>
#include <QSettings>
#include <QtTest>

using namespace BX_TestShell;

class TstStartLocked : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row, so the setting written below is the only stored value this start
    // sees.
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // Each row names the button the message catcher presses; the two rows cover both buttons the
    // box must offer.
    void heldFileAsksForAnotherOrStop_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("stop") << QStringLiteral("Beenden");
        QTest::newRow("another file") << QStringLiteral("Andere Datenbank wählen");
    }

    void heldFileAsksForAnotherOrStop()
    {
        QFETCH(QString, answer);
        const QString held = BX_Test::tempPath(QStringLiteral("held.bxdb"));
        const QString other = BX_Test::tempPath(QStringLiteral("other.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(held));
        QVERIFY(BX_Test::createClubDatabase(other));
        // The start reads this key; the other-file row later expects it rewritten to the chosen
        // file.
        QSettings().setValue(QStringLiteral("BrontexDatabase"), held);
        // the other window: a facade of its own that has the file open
        BX_DataBase first(nullptr);
        QVERIFY(first.initDataBase(held, false));
        // Recorded so that comparing it after the start proves nothing was written to the held
        // file.
        const QDateTime modified = QFileInfo(held).lastModified();

        // All helpers are armed before the window is created, because the boxes are checked right
        // after create returns, so the whole start runs inside it.
        MessageCatcher boxes;
        boxes.answers << answer;
        ExitRecorder exits;
        FileAnswers files;
        files.paths << other;
        StartDialogDriver driver;
        driver.actions << QStringLiteral("open");
        WindowHolder<> holder;
        BX_UI_Application *window = holder.create(nullptr);

        QVERIFY(!boxes.boxes.isEmpty());
        const auto &box = boxes.boxes.first();
        // The text must show the held path in German quotes and this computer's host name.
        QVERIFY2(box.text.contains(QStringLiteral("„%1“").arg(held)) && box.text.contains(QHostInfo::localHostName()),
                 qPrintable(box.text));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Andere Datenbank wählen"), QStringLiteral("Beenden")}));
        QCOMPARE(QFileInfo(held).lastModified(), modified);
        if (answer == QLatin1String("Beenden")) {
            // Stopping exits with code 1, leaves no database ready and never shows the start
            // dialog.
            QCOMPARE(exits.codes, QList<int>{1});
            QVERIFY(!window->isDataBaseReady());
            QCOMPARE(driver.appearances, 0);
        } else {
            QVERIFY(exits.codes.isEmpty());
            QVERIFY(window->isDataBaseReady());
            // The start dialog appears once; its open action takes the queued file, which becomes
            // the window's database and the stored setting.
            QCOMPARE(driver.appearances, 1);
            QCOMPARE(holder.dataBase->getSqlDatabase().databaseName(), other);
            QCOMPARE(QSettings().value(QStringLiteral("BrontexDatabase")).toString(), other);
        }
    }
};

BX_TEST_CLASS(TstStartLocked)
#include "tst_startlocked.moc"
