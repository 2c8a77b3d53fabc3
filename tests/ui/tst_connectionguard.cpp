// The log stays free of "connection 'BrontexDb' is still in use" (a query,
// a table model or a copy of the connection that outlived its database,
// whose queries then cease to work): a message handler hears every message
// of the run, also those Qt writes while a window, its views and its facade
// are torn down after the test's own checks. The journey opens another file
// and the first one again through the main menu, is closed and started
// anew, as the coach does. The handler is first shown to hear the message.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Dialogs.h"

#include <QFile>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QtTest>

namespace {

// Records the messages that say a connection was removed while in use;
// every message goes on to the handler that was there before.
class StillInUseWatch
{
public:
    StillInUseWatch()
    {
        current = this;
        previous = qInstallMessageHandler(&StillInUseWatch::handle);
    }
    ~StillInUseWatch()
    {
        qInstallMessageHandler(previous);
        current = nullptr;
    }
    StillInUseWatch(const StillInUseWatch &) = delete;
    StillInUseWatch &operator=(const StillInUseWatch &) = delete;

    QStringList heard() const
    {
        QMutexLocker lock(&mutex);
        return messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        StillInUseWatch *watch = current;
        if (watch && text.contains(QLatin1String("still in use"))) {
            QMutexLocker lock(&watch->mutex);
            watch->messages << text;
        }
        if (watch && watch->previous)
            watch->previous(type, context, text);
    }

    static inline StillInUseWatch *current = nullptr;
    QtMessageHandler previous = nullptr;
    mutable QMutex mutex;
    QStringList messages;
};

bool chooseFromMenu(BX_Test::Journey &journey, const char *entry)
{
    journey.clickHeader(-1);
    auto *popup = journey.find<BX_UI_WidgetMainMenu>(QStringLiteral("mainMenu"));
    if (!popup || !popup->isVisible())
        return false;
    auto *button = popup->findChild<QPushButton *>(QLatin1String(entry));
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

}

class TstConnectionGuard : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // a copy of the connection kept across a reopen is heard
    void theWatchHearsAConnectionStillInUse()
    {
        StillInUseWatch watch;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("connection 'BrontexDb' is still in use")));
        {
            BX_DataBase db(nullptr);
            QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
            const QSqlDatabase kept = QSqlDatabase::database(BX_DataBase::connectionName(), false);
            QVERIFY(kept.isValid());
            QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        }
        QCOMPARE(watch.heard().size(), 1);
        QVERIFY(watch.heard().constFirst().contains(BX_DataBase::connectionName()));
    }

    void windowTornDownAndFilesReopenedLeaveNoHandle()
    {
        StillInUseWatch watch;
        {
            BX_Test::Journey journey;
            QVERIFY(journey.start());
            for (int view = 0; view <= 5; ++view)
                journey.clickHeader(view);
            const QString first = journey.databasePath();
            const QString second = BX_Test::tempPath(QStringLiteral("zweite.bxdb"));
            QFile::remove(second);
            QVERIFY(QFile::copy(first, second));
            // another file and the first again, each chosen in the main menu
            for (const QString &file : {second, first}) {
                BX_Util_Dialogs::setFileProvider(
                    [file](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{file}; });
                QVERIFY(chooseFromMenu(journey, "pushButtonDatabaseOpen"));
                QCOMPARE(journey.window()->getDataBasePath(), file);
                for (int view = 0; view <= 5; ++view)
                    journey.clickHeader(view);
            }
            QVERIFY2(watch.heard().isEmpty(), qPrintable(watch.heard().join(QLatin1Char('\n'))));
            // closed and started anew on the same file: the old window, its
            // views and its facade are torn down
            journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
            QVERIFY(journey.close());
            QVERIFY(journey.reopen());
            for (int view = 0; view <= 5; ++view)
                journey.clickHeader(view);
            journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
            QVERIFY(journey.close());
        }
        // the last window went with the journey; what is queued for
        // deletion goes now
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QVERIFY2(watch.heard().isEmpty(), qPrintable(watch.heard().join(QLatin1Char('\n'))));
    }
};

BX_TEST_CLASS(TstConnectionGuard)
#include "tst_connectionguard.moc"
