// The drawing code: parts in and out, skipped parts, defaults, hostile text,
// the text escapes, the comparison limits per kind, and load/save cycles at
// every board width.
#include "BX_TestBoard.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObjectLine.h"
#include "BX_UI_PaintObjectText.h"

#include <QTest>

using BX_TestBoard::Board;

// DrawingCode is a Qt Test class. Each private slot is a test. A slot ending in _data fills rows
// that the test of the same name then reads column by column with QFETCH.
class DrawingCode : public QObject
{
    Q_OBJECT

private slots:
    void readWrite_data();
    void readWrite();
    void readKeepsWhatIsOnTheBoardWithoutClear();
    void curveFlags();
    void labelTexts();
    void escapes();
    void sameCode_data();
    void sameCode();
    void cyclesAtEveryWidth_data();
    void cyclesAtEveryWidth();
    void hugePolygonCountIsCheap();
};

void DrawingCode::readWrite_data()
{
    // Each row holds the code text to read, whether initCode should report that it created
    // something, and the exact text that code() must then write back.
    QTest::addColumn<QString>("in");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("out");

    QTest::newRow("empty") << "" << false << "";
    // A player part with no angle is still read and is written back with angle 0. With only x
    // given, the part is dropped and nothing is created.
    QTest::newRow("attacker without angle") << "O,100,200" << true << "O,100,200,0";
    QTest::newRow("attacker with only x") << "O,100" << false << "";
    QTest::newRow("negative angle kept") << "D,5,6,-90" << true << "D,5,6,-90";
    QTest::newRow("angle above 360 kept") << "S,5,6,725" << true << "S,5,6,725";
    // Fields beyond a kind's own count are dropped: a ball keeps only its two coordinates.
    QTest::newRow("ball with an extra field") << "B,10,20,99" << true << "B,10,20";
    // A line needs at least the solid field. The two missing fields after it are written as 0, and
    // without the solid field the part is rejected.
    QTest::newRow("line ending after solid") << "L,1,2,300,400,1" << true << "L,1,2,300,400,1,0,0";
    QTest::newRow("line ending after y2") << "L,1,2,300,400" << false << "";
    QTest::newRow("curve without solidDash") << "C,0,0,1000,0,500,500" << true << "C,0,0,1000,0,500,500,0";
    // A number-only label is written with colour 0,0,0 and an empty text after the last comma.
    QTest::newRow("number label") << "T,10,20,3" << true << "T,10,20,3,0,0,0,";
    QTest::newRow("red text label") << "T,10,20,0,255,0,0,a--komma--b" << true << "T,10,20,0,255,0,0,a--komma--b";
    QTest::newRow("label missing blue") << "T,10,20,0,1,2" << true << "T,10,20,0,1,2,0,";
    QTest::newRow("triangle") << "P,2,0,255,0,10,10,100,10,50,90" << true << "P,2,0,255,0,10,10,100,10,50,90";
    // The written polygon count follows the pairs actually present, as one less than the number of
    // whole pairs: two pairs here give 1, whatever count the text gave.
    QTest::newRow("polygon with pairs missing") << "P,5,1,2,3,10,10,100,10" << true << "P,1,1,2,3,10,10,100,10";
    QTest::newRow("polygon with a half pair") << "P,2,1,2,3,10,10,100,10,50" << true << "P,1,1,2,3,10,10,100,10";
    QTest::newRow("polygon of six fields") << "P,2,0,0,0,10" << false << "";
    // A negative count is written as 0 and keeps a single pair.
    QTest::newRow("polygon with negative count") << "P,-3,0,0,0,10,10,20,20" << true << "P,0,0,0,0,10,10";
    // Parts are split on '|'. Empty parts, unknown letters, lower-case letters and two-letter
    // kinds are all skipped, so only the O part survives.
    QTest::newRow("cross, unknown, empty and lower-case parts skipped")
        << "X,1,2||Q,1,2,3|O,5,6,7|o,1,2,3|OO,1,2,3|" << true << "O,5,6,7";
    QTest::newRow("only unusable parts") << "X,1,2|Z,1,2,3||" << false << "";
    // A field that does not parse as a number is read as 0, as is a number outside the 32-bit
    // range.
    QTest::newRow("fields that are no numbers") << "O,abc,12x,9" << true << "O,0,0,9";
    QTest::newRow("numbers beyond 32 bits") << "O,99999999999,5,-99999999999" << true << "O,0,5,0";
    // Coordinates are held between -1000000 and 1000000: 2000000000 becomes 1000000 and
    // -2147483648 becomes -1000000.
    QTest::newRow("coordinates far off the board are held in a band")
        << "B,2000000000,-2147483648" << true << "B,1000000,-1000000";
    // Colour channels are clamped into 0..255: 300 becomes 255 and -5 becomes 0.
    QTest::newRow("colour parts clamped") << "T,1,2,0,300,-5,128,x" << true << "T,1,2,0,255,0,128,x";
    QTest::newRow("polygon colour clamped") << "P,2,999,-1,7,1,1,2,2,3,3" << true << "P,2,255,0,7,1,1,2,2,3,3";
    // Every kind, read with all of its fields, is written back unchanged.
    QTest::newRow("every kind")
        << "O,1,2,3|D,4,5,6|S,7,8,9|B,10,11|L,12,13,514,515,1,0,0|C,16,17,918,19,500,600,1"
           "|T,20,21,0,1,2,3,ab|H,22,23,24|K,25,26,27|R,28,29,30|P,2,4,5,6,31,32,433,34,335,536"
        << true
        << "O,1,2,3|D,4,5,6|S,7,8,9|B,10,11|L,12,13,514,515,1,0,0|C,16,17,918,19,500,600,1"
           "|T,20,21,0,1,2,3,ab|H,22,23,24|K,25,26,27|R,28,29,30|P,2,4,5,6,31,32,433,34,335,536";
}

void DrawingCode::readWrite()
{
    QFETCH(QString, in);
    QFETCH(bool, created);
    QFETCH(QString, out);
    Board board;
    // The board is first filled without clearing. The row's clearing read must therefore remove
    // this part, so rows that create nothing expect an empty code and not this player.
    board->initCode(QStringLiteral("O,1,1,0"), false);
    QCOMPARE(board->initCode(in, true), created);
    QCOMPARE(board->code(), out);
    // Objects that come from reading are left inactive.
    for (const BX_UI_PaintObject *object : board->objects())
        QVERIFY(!object->isActive());
}

void DrawingCode::readKeepsWhatIsOnTheBoardWithoutClear()
{
    Board board;
    QVERIFY(board->initCode(QStringLiteral("B,1,2"), true));
    // A read with clear false that creates nothing returns false and leaves the board as it was. A
    // later read appends after the existing objects.
    QVERIFY(!board->initCode(QStringLiteral("X,5,5"), false));
    QVERIFY(board->initCode(QStringLiteral("O,3,4,5"), false));
    QCOMPARE(board->code(), QStringLiteral("B,1,2|O,3,4,5"));
    // A clearing read of empty text returns false but still empties the board.
    QVERIFY(!board->initCode(QString(), true));
    QCOMPARE(board->objects().size(), 0);
}

void DrawingCode::curveFlags()
{
    Board board;
    // The first curve omits solidDash, the second sets it, and the line's last field is the one
    // read as the double flag.
    board->initCode(QStringLiteral("C,0,0,1000,0,500,500|C,0,0,1000,0,500,500,1|L,0,0,100,0,0,1"), true);
    // These casts rely on the three objects keeping the order of the parts in the text.
    const auto *solidCurve = static_cast<BX_UI_PaintObjectLine *>(board.object(0));
    const auto *dashCurve = static_cast<BX_UI_PaintObjectLine *>(board.object(1));
    const auto *shot = static_cast<BX_UI_PaintObjectLine *>(board.object(2));
    QCOMPARE(solidCurve->isSolid(), 1);
    QCOMPARE(solidCurve->isSolidDash(), 0);
    QVERIFY(solidCurve->isCurve());
    QVERIFY(solidCurve->isArcShown());
    QCOMPARE(dashCurve->isSolid(), 0);
    QCOMPARE(dashCurve->isSolidDash(), 1);
    QCOMPARE(shot->isDouble(), 1);
    QVERIFY(!shot->isCurve());
}

void DrawingCode::labelTexts()
{
    Board board;
    // The third label has colour fields but no text field, so its text is empty.
    board->initCode(QStringLiteral("T,10,20,3|T,10,20,0,255,0,0,a--komma--b|T,1,1,0,0,0,0"), true);
    // A label with only a number field counts that number, has no text and is drawn in black.
    QCOMPARE(board.object(0)->counter(), 3);
    QVERIFY(!board.object(0)->hasText());
    QCOMPARE(board.object(0)->getColor(), QColor(Qt::black));
    QVERIFY(board.object(1)->hasText());
    // "--komma--" decodes back to a comma.
    QCOMPARE(board.object(1)->text(), QStringLiteral("a,b"));
    QCOMPARE(board.object(1)->getColor(), QColor(255, 0, 0));
    QCOMPARE(board.object(2)->text(), QString());
}

void DrawingCode::escapes()
{
    // The plain text holds each character that code uses as a separator or bracket. The coded form
    // shows the escape for each one in turn.
    const QString plain = QStringLiteral("x,y|z(1){2}");
    const QString coded = QStringLiteral("x--komma--y--dash--z--open1--1--close1----open2--2--close2--");
    // The position 40,40 is written as 100,100, which matches 40 scaled from the 400 given here to
    // 1000.
    BX_UI_PaintObjectText label(QPoint(40, 40), Qt::black, 0, plain, 400, 400, 0);
    QCOMPARE(label.textToCode(), coded);
    QCOMPARE(label.text(), plain);
    QCOMPARE(label.code(), QStringLiteral("T,100,100,0,0,0,0,") + coded);
    // Calling textToCode and code() leaves the stored text unchanged.
    QCOMPARE(label.text(), plain);
    QCOMPARE(BX_UI_PaintObjectText::codeToText(coded), plain);

    Board board;
    // The escaped code survives a full read and write through a board and compares equal to
    // itself.
    QVERIFY(board->initCode(label.code(), true));
    QCOMPARE(board.object(0)->text(), plain);
    QCOMPARE(board->code(), label.code());
    QVERIFY(board->sameCode(label.code()));
}

void DrawingCode::sameCode_data()
{
    // Each row reads onBoard into a board and asks whether compared matches it within the limits
    // for each kind.
    QTest::addColumn<QString>("onBoard");
    QTest::addColumn<QString>("compared");
    QTest::addColumn<bool>("same");

    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("empty board, one part") << "" << "O,1,2" << false;
    QTest::newRow("one object, empty code") << "O,1,2" << "" << false;
    QTest::newRow("one object, only skipped parts") << "O,1,2" << "X,1,2|Q,1" << false;
    // Skipped parts in the compared text are passed over, not counted against the objects.
    QTest::newRow("skipped parts passed over") << "O,1,1,0" << "X,5,5|O,1,1,0|Z" << true;
    // 7²+1² = 50 is within the player limit, while 7²+2² = 53 is not.
    QTest::newRow("player squared distance 50") << "O,100,100,0" << "O,107,101,0" << true;
    QTest::newRow("player squared distance 53") << "O,100,100,0" << "O,107,102,0" << false;
    // Player kinds, like O and D here, count as the same, and their angles are ignored.
    QTest::newRow("kind and angle not compared") << "O,100,100,0" << "D,100,100,90" << true;
    QTest::newRow("ball squared distance 50") << "B,100,100" << "B,101,107" << true;
    // For H, K and R the limit is tighter: 17 and 18 pass, 20 fails.
    QTest::newRow("equipment squared distance 17") << "H,100,100,0" << "H,104,101,0" << true;
    QTest::newRow("equipment squared distance 20") << "K,100,100,0" << "K,104,102,0" << false;
    QTest::newRow("rings squared distance 18") << "R,100,100,0" << "R,103,103,0" << true;
    // Only positions are compared for lines: the start is off by 7²+1² = 50 and the flags all
    // differ, yet the result is true. An end off by 8 gives 64 and fails.
    QTest::newRow("line start within") << "L,0,0,500,500,1,0,0" << "L,7,1,500,500,0,1,1" << true;
    QTest::newRow("line end off by 64") << "L,0,0,500,500,1,0,0" << "L,0,0,508,500,1,0,0" << false;
    QTest::newRow("line part against a player") << "O,0,0,0" << "L,0,0,0,0,1" << false;
    QTest::newRow("curve middle off") << "C,0,0,1000,0,500,500,0" << "C,0,0,1000,0,508,500,0" << false;
    QTest::newRow("curve middle within") << "C,0,0,1000,0,500,500,0" << "C,0,0,1000,0,507,501,0" << true;
    // A straight part compared against a curve matches, even though no middle point is given.
    QTest::newRow("straight part against a curve") << "C,0,0,1000,0,500,500,0" << "L,0,0,1000,0,1" << true;
    QTest::newRow("label colour differs") << "T,10,10,0,255,0,0,ab" << "T,10,10,0,0,0,0,ab" << false;
    QTest::newRow("label text differs") << "T,10,10,0,255,0,0,ab" << "T,10,10,0,255,0,0,ac" << false;
    // For text labels, colour and text must match exactly, but a missing text field is not
    // compared. For number labels neither the number nor the text is compared.
    QTest::newRow("label without text field") << "T,10,10,0,255,0,0,ab" << "T,10,10,0,255,0,0" << true;
    QTest::newRow("number not compared") << "T,10,10,3" << "T,10,10,7" << true;
    QTest::newRow("number label text not compared") << "T,10,10,3" << "T,10,10,3,0,0,0,zz" << true;
    QTest::newRow("label squared distance 17") << "T,10,10,2" << "T,14,11,2" << true;
    QTest::newRow("label squared distance 20") << "T,10,10,2" << "T,14,12,2" << false;
    // Polygon count and colour must match exactly. Vertices use the same 50 limit, where 6²+4² =
    // 52 fails, and pairs missing from the compared text are not checked.
    QTest::newRow("polygon equal") << "P,2,0,255,0,10,10,100,10,50,90" << "P,2,0,255,0,10,10,100,10,50,90" << true;
    QTest::newRow("polygon vertex squared distance 50")
        << "P,2,0,255,0,10,10,100,10,50,90" << "P,2,0,255,0,10,10,107,11,50,90" << true;
    QTest::newRow("polygon vertex squared distance 52")
        << "P,2,0,255,0,10,10,100,10,50,90" << "P,2,0,255,0,10,10,106,14,50,90" << false;
    QTest::newRow("polygon count differs") << "P,2,0,255,0,10,10,100,10,50,90" << "P,3,0,255,0,10,10,100,10,50,90"
                                          << false;
    QTest::newRow("polygon colour differs") << "P,2,0,255,0,10,10,100,10,50,90" << "P,2,0,254,0,10,10,100,10,50,90"
                                           << false;
    QTest::newRow("polygon pairs missing are not compared")
        << "P,2,0,255,0,10,10,100,10,50,90" << "P,2,0,255,0,10,10,100,10" << true;
    // Parts are matched to objects in order, and every object needs a part.
    QTest::newRow("order matters") << "O,1,1,0|B,500,500" << "B,500,500|O,1,1,0" << false;
    QTest::newRow("more objects than parts") << "O,1,1,0|B,500,500" << "O,1,1,0" << false;
}

void DrawingCode::sameCode()
{
    QFETCH(QString, onBoard);
    QFETCH(QString, compared);
    QFETCH(bool, same);
    Board board;
    board->initCode(onBoard, true);
    QCOMPARE(board->sameCode(compared), same);
}

void DrawingCode::cyclesAtEveryWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("background");
    // Eight widths by four backgrounds give 32 rows.
    for (const int width : {97, 199, 333, 400, 787, 1000, 1234, 1999})
        for (const int background : {0, 1, 2, 3})
            QTest::addRow("width %d, background %d", width, background) << width << background;
}

void DrawingCode::cyclesAtEveryWidth()
{
    QFETCH(int, width);
    QFETCH(int, background);
    // The drawing uses every kind, with points near the edges, a negative angle, an escaped comma
    // and spaces in a label, and an empty-text number label.
    const QString drawing = QStringLiteral(
        "O,123,457,-33|D,999,1,0|S,1,599,3|B,501,333|L,123,77,871,591,0,1,0|C,5,5,995,7,501,598,1"
        "|T,333,222,0,10,20,30,zwei Zeilen--komma-- sonst nichts|T,777,111,4,0,0,255,|H,3,4,0|K,997,598,12"
        "|R,600,400,7|P,3,10,200,30,111,222,333,444,555,599,101,303");
    Board board(width, static_cast<backgroundType>(background));
    QString text = drawing;
    // Each of five cycles reads the last written text, widens the board by 37 times the cycle,
    // shrinks it back and writes again. The output must match the original exactly, so any
    // rounding drift from resizing would compound and fail.
    for (int cycle = 0; cycle < 5; ++cycle) {
        QVERIFY(board->initCode(text, true));
        board->resizeWidth(width + cycle * 37);
        // Only in the second cycle is the board passed to BX_TestBoard::shown, between widening
        // and shrinking back.
        if (cycle == 1)
            BX_TestBoard::shown(board.get());
        board->resizeWidth(width);
        text = board->code();
        QCOMPARE(text, drawing);
        QVERIFY(board->sameCode(drawing));
    }
}

void DrawingCode::hugePolygonCountIsCheap()
{
    // a count taken from the text never drives a loop by itself
    Board board;
    QVERIFY(board->initCode(QStringLiteral("P,2147483647,0,0,0,1,1,2,2,3,3"), true));
    // The compared count of 2147483647 differs from the stored count of 2, and counts must match
    // exactly.
    QVERIFY(!board->sameCode(QStringLiteral("P,2147483647,0,0,0,1,1,2,2,3,3")));
    // The written count comes from the three pairs present, not from the huge count in the text.
    QCOMPARE(board->code(), QStringLiteral("P,2,0,0,0,1,1,2,2,3,3"));
    QVERIFY(board->sameCode(QStringLiteral("P,2,0,0,0,1,1,2,2,3,3")));
}

BX_TEST_CLASS(DrawingCode)
#include "tst_drawingcode.moc"
