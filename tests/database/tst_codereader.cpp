// Stored action codes are read by a plain walk over their characters and a
// fast number reader; damaged codes read exactly as the general conversion
// reads them: an unreadable number is 0, a broken element ends the list.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_TestRegistry.h"

#include <QTest>

// Tests BX_DB_Action::readNumber on single number texts and reading a row's code through
// BX_DB_EntitySpielSpieler::initCode.
class TstCodeReader : public QObject
{
    Q_OBJECT

private slots:
    void numbers_data();
    void numbers();
    void damagedRows_data();
    void damagedRows();
};

void TstCodeReader::numbers_data()
{
    // Only an optional single leading minus followed by ASCII decimal digits within int range is
    // read; every other text gives 0, for example "2147483648", one above the largest int.
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("value");
    QTest::newRow("digit") << "7" << 7;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("minus alone") << "-" << 0;
    QTest::newRow("two minus") << "--5" << 0;
    QTest::newRow("minus after") << "5-" << 0;
    QTest::newRow("letter after") << "7a" << 0;
    QTest::newRow("letter before") << "a7" << 0;
    QTest::newRow("hex") << "0x10" << 0;
    QTest::newRow("inner blank") << "1 2" << 0;
    QTest::newRow("nine digits") << "999999999" << 999999999;
    QTest::newRow("ten digits") << "1000000000" << 1000000000;
    QTest::newRow("largest int") << "2147483647" << 2147483647;
    QTest::newRow("above the largest int") << "2147483648" << 0;
    QTest::newRow("smallest int") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("below the smallest int") << "-2147483649" << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << 0;
    QTest::newRow("a thousand digits") << QString(1000, QLatin1Char('9')) << 0;
    // A digit of another script is not taken for a digit.
    QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << 0;
}

void TstCodeReader::numbers()
{
    QFETCH(QString, part);
    QFETCH(int, value);
    QCOMPARE(BX_DB_Action::readNumber(part), value);
}

void TstCodeReader::damagedRows_data()
{
    // A code is a series of elements, each '|', a half, ';' and up to ten comma-separated numbers;
    // only halves 0 and 1 are kept.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("first");  // actions of the first half
    QTest::addColumn<int>("second"); // actions of the second half
    QTest::addColumn<QString>("written"); // the first action of the first half as written back, if any
    const QString goal = QStringLiteral("-1,-1,-1,-1,5,0,0,0,0,0");
    QTest::newRow("empty") << "" << 0 << 0 << "";
    QTest::newRow("a bar alone") << "|" << 0 << 0 << "";
    QTest::newRow("only bars") << "||||" << 0 << 0 << "";
    QTest::newRow("only separators") << ",,,,,,,,;;;||" << 0 << 0 << "";
    QTest::newRow("text before the first bar") << "x|0;" + goal << 1 << 0 << goal;
    // An element without numbers writes back as four -1 and six 0, while "damaged numbers" shows
    // unreadable values and the two missing fields written as 0.
    QTest::newRow("empty actions") << "|0;|1;" << 1 << 1 << "-1,-1,-1,-1,0,0,0,0,0,0";
    QTest::newRow("unknown half skipped") << "|2;" + goal + "|0;" + goal << 1 << 0 << goal;
    // The halves "-", "7a" and "" are unreadable, read as 0, and so each adds an action to the
    // first half.
    QTest::newRow("unreadable halves read as the first") << "|-;|7a;|;" << 3 << 0 << "-1,-1,-1,-1,0,0,0,0,0,0";
    QTest::newRow("huge half reads as the first") << "|99999999999;" + goal << 1 << 0 << goal;
    QTest::newRow("a broken element ends the list") << "|0;" + goal + "|0|1;" + goal << 1 << 0 << goal;
    QTest::newRow("pieces after the second ignored") << "|1;" + goal + ";x;y" << 0 << 1 << goal;
    QTest::newRow("damaged numbers")
        << "|0;420,-7,2147483648,-,7a,,0,0" << 1 << 0 << "420,-7,0,0,0,0,0,0,0,0";
    // The rows of a million characters and the hundred thousand alternating elements, 50000 per
    // half, test reading at a large scale.
    QTest::newRow("a million bars") << QString(1000000, QLatin1Char('|')) << 0 << 0 << "";
    QTest::newRow("a million bars after an action") << "|0;" + goal + QString(1000000, QLatin1Char('|')) << 1 << 0
                                                    << goal;
    QTest::newRow("a million unknown halves") << QStringLiteral("|5;").repeated(1000000) << 0 << 0 << "";
    QString many;
    for (int i = 0; i < 100000; ++i)
        many += QStringLiteral("|%1;").arg(i % 2) + goal;
    QTest::newRow("a hundred thousand actions") << many << 50000 << 50000 << goal;
}

void TstCodeReader::damagedRows()
{
    QFETCH(QString, code);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, written);
    // A row built around the given code; initCode reads the code into actions per half.
    BX_DB_EntitySpielSpieler row(nullptr, 1, 1, 0, 0, ePlayerFeld, code, 1);
    row.initCode();
    QCOMPARE(row.nActions(0), first);
    QCOMPARE(row.nActions(1), second);
    if (first > 0)
        QCOMPARE(row.getAction(0, 0)->writeCode(), written);
    else if (second > 0)
        QCOMPARE(row.getAction(1, 0)->writeCode(), written);
    // read again after a clear: the same
    row.clear();
    // After clear, a second read must give the same counts, not add a second set of actions to the
    // first.
    row.initCode();
    QCOMPARE(row.nActions(0), first);
    QCOMPARE(row.nActions(1), second);
}

BX_TEST_CLASS(TstCodeReader)

#include "tst_codereader.moc"
