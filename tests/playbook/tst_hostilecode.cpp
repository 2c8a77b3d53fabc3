// Stored or imported drawing codes crafted to hurt: far-off points, arcs of
// enormous radius, degenerate curves, odd line flags and long labels. The
// board reads them, paints them on screen and in print, and writes a code
// it reads back to the same drawing.
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"

#include <QTest>

using BX_TestBoard::Board;

class HostileCode : public QObject
{
    Q_OBJECT

private slots:
    void paintsAndCycles_data();
    void paintsAndCycles();
    void farLinesStillCrossTheBoard_data();
    void farLinesStillCrossTheBoard();
};

void HostileCode::paintsAndCycles_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("objects");
    QTest::newRow("arc through three far points")
        << "C,-1000000,0,1000000,0,0,1,0|C,-1000000,0,1000000,1,0,2,1" << 2;
    QTest::newRow("curve of three equal points") << "C,500,500,500,500,500,500,1" << 1;
    QTest::newRow("curve with middle beside the start") << "C,500,500,900,900,501,501,0" << 1;
    QTest::newRow("line between opposite far corners")
        << "L,-1000000,-1000000,1000000,1000000,1,1,1|L,0,0,0,0,0,0,0" << 2;
    QTest::newRow("line flags out of range") << "L,100,100,900,900,-7,2147483647,99" << 1;
    QTest::newRow("huge angles and numbers")
        << "O,500,500,2147483647|D,1,1,-2147483648|T,500,500,2147483647|S,1,1,99999999999" << 4;
    QTest::newRow("polygon far outside") << "P,3,0,0,0,-1000000,-1000000,1000000,-1000000,1000000,1000000,-1000000,1000000"
                                         << 1;
    QTest::newRow("long label of escapes")
        << QStringLiteral("T,10,10,0,0,0,0,") + QString(QStringLiteral("--dash----komma----open1--")).repeated(2000)
        << 1;
}

void HostileCode::paintsAndCycles()
{
    QFETCH(QString, code);
    QFETCH(int, objects);
    for (int width : {40, 400, 1600}) {
        Board board(width);
        board->initCode(code, true);
        QCOMPARE(board->objects().size(), objects);
        const QString written = board->code();
        const QImage screen = BX_TestBoard::shown(board.get());
        QCOMPARE(screen.size(), board->size());
        const QImage print = BX_TestBoard::printed(board.get(), true);
        QCOMPARE(print.size(), board->size());
        // what is written reads back to the same drawing, also at another width
        Board again(width == 400 ? 1600 : 400);
        again->initCode(written, true);
        QCOMPARE(again->code(), written);
        QVERIFY(again->sameCode(written));
    }
}

void HostileCode::farLinesStillCrossTheBoard_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("double line") << "L,-1000000,-1000000,1000000,1000000,1,1,0";
    QTest::newRow("solid and dashed") << "L,-1000000,-1000000,1000000,1000000,1,0,1";
    QTest::newRow("dashed") << "L,-1000000,-1000000,1000000,1000000,0,0,0";
    QTest::newRow("solid") << "L,-1000000,-1000000,1000000,1000000,1,0,0";
}

// A line whose ends lie far off the board is drawn where it crosses the
// board: along the diagonal (a dashed one with its gaps), on screen and
// in print.
void HostileCode::farLinesStillCrossTheBoard()
{
    QFETCH(QString, code);
    for (bool print : {false, true}) {
        Board empty(400);
        Board drawn(400);
        drawn->initCode(code, true);
        const QImage without = BX_TestBoard::printed(empty.get(), print);
        const QImage with = BX_TestBoard::printed(drawn.get(), print);
        int marked = 0;
        for (int i = 10; i < 390; ++i) {
            bool differs = false;
            for (int d = -6; d <= 6 && !differs; ++d)
                differs = with.pixel(i, i + d) != without.pixel(i, i + d);
            marked += differs ? 1 : 0;
        }
        QVERIFY2(marked > 200, qPrintable(QString::number(marked)));
    }
}

BX_TEST_CLASS(HostileCode)
#include "tst_hostilecode.moc"
