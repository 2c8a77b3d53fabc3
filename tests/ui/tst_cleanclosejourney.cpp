// The coach closes the program and starts it again the next day: the file
// the program closed itself opens without the check of every page and shows
// what it held; a close the coach called off, or a file damaged after the
// close, is checked at the next start as before.
#include "BX_DB_CleanClose.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"

#include <QFile>
#include <QSqlQuery>
#include <QtTest>

namespace {

int teamRows(BX_DataBase *db)
{
    QSqlQuery query(db->getSqlDatabase());
    return query.exec(QStringLiteral("SELECT COUNT(*) FROM team")) && query.next() ? query.value(0).toInt() : -1;
}

} // namespace

class TstCleanCloseJourney : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void startAfterACleanCloseSkipsTheCheck()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QVERIFY(!BX_DB_CleanClose::isKnownClean(journey.databasePath()));
        const int teams = teamRows(journey.dataBase());
        QVERIFY(teams > 0);
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        QVERIFY(BX_DB_CleanClose::isKnownClean(journey.databasePath()));

        QVERIFY(journey.reopen());
        // opening it wrote nothing: it is still as the close left it
        QVERIFY(BX_DB_CleanClose::isKnownClean(journey.databasePath()));
        QCOMPARE(teamRows(journey.dataBase()), teams);
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void closeCalledOffIsNotRemembered()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.answerNext({QStringLiteral("Nein")});
        QVERIFY(!journey.close());
        QVERIFY(!BX_DB_CleanClose::isKnownClean(journey.databasePath()));
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        QVERIFY(BX_DB_CleanClose::isKnownClean(journey.databasePath()));
    }

    void fileWrittenAfterTheCloseIsCheckedAtTheStart()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
        QVERIFY(BX_DB_CleanClose::isKnownClean(journey.databasePath()));
        // a byte of the last page changed by something else (in its free
        // space, so the file stays sound and opens)
        {
            QFile file(journey.databasePath());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(file.size() - 1));
            const QByteArray last = file.read(1);
            QVERIFY(file.seek(file.size() - 1));
            QCOMPARE(file.write(last), qint64(1));
        }
        QVERIFY(!BX_DB_CleanClose::isKnownClean(journey.databasePath()));
        QVERIFY(journey.reopen());
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstCleanCloseJourney)
#include "tst_cleanclosejourney.moc"
