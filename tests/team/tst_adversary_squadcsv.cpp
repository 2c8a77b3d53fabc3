// Shirt numbers from a squad list that no shirt carries: the program's own
// editors take 0 to 99, so a number outside that range (negative, three
// digits, beyond an int) is no shirt number and comes in as 0, as a cell
// that is no number does. Names are taken as before.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QtTest>

class TstAdversarySquadCsv : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void numbersOutsideTheShirtRange_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("player");
        QTest::newRow("7") << QByteArray("Anna,7") << "Anna=7";
        QTest::newRow("0") << QByteArray("Anna,0") << "Anna=0";
        QTest::newRow("99") << QByteArray("Anna,99") << "Anna=99";
        QTest::newRow("100") << QByteArray("Anna,100") << "Anna=0";
        QTest::newRow("-1") << QByteArray("Anna,-1") << "Anna=0";
        QTest::newRow("int maximum") << QByteArray("Anna,2147483647") << "Anna=0";
        QTest::newRow("beyond an int") << QByteArray("Anna,99999999999") << "Anna=0";
        QTest::newRow("no number") << QByteArray("Anna,sieben") << "Anna=0";
    }
    void numbersOutsideTheShirtRange()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, player);
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("nummern.csv"), "Name,Nummer\n" + line + "\n"));
        const auto got = dialog.getPlayers();
        QCOMPARE(got.size(), 1);
        QCOMPARE(QStringLiteral("%1=%2").arg(got.first().first).arg(got.first().second), player);
    }
};

BX_TEST_CLASS(TstAdversarySquadCsv)
#include "tst_adversary_squadcsv.moc"
