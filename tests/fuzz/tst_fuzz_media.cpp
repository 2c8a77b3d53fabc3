// Fuzz tests of the readers of media and stored drawings: the mp4 joiner's
// part reader, snapshot codes, drawing codes and set-play frame codes. Each
// gets a fixed-seed stream of generated and damaged inputs, bounded so a
// reader takes a few seconds (more under the sanitizer build), and must not
// crash and keep what its callers rely on: a refusal with a reason, or what
// it writes reading back the same. Beside them the hostile inputs found so
// far, each as a fixture built here, with the refusal or bounded result.
#include "BX_DataBase.h"
#include "BX_Fuzzer.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Mp4Part.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"
#include "BX_Util_Mp4Join.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <memory>

namespace {

constexpr quint32 kMediaSeed = 0x4d3d1au;

using Item = BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem;
using Frame = BX_UI_ViewWidget_PlaybookBodyFrame;

const QString textSeparator = QString(Item::textSeparator());

// every point of every item finite and within the band the reader keeps
bool pointsBounded(const QList<Item> &items)
{
    for (const Item &item : items)
        for (const QVector2D &p : item.getPoints())
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()) || std::fabs(p.x()) > 1000.0f
                || std::fabs(p.y()) > 1000.0f)
                return false;
    return true;
}

// paints every item on a small image, for surfaces of ordinary and of
// extreme sizes (the pixels then lie far outside the image)
void paintAll(QList<Item> &items)
{
    QImage image(48, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const QSize &size : {QSize(48, 32), QSize(1, 1), QSize(0, 0), QSize(32767, 32767), QSize(1 << 30, 3)})
        for (Item &item : items) {
            item.clearPolygon();
            item.paintItem(painter, size);
        }
}

QString snapshotWritten(QList<Item> items)
{
    return Item::snapshotCode(0.5f, items);
}

struct Board
{
    std::unique_ptr<BX_DataBase> db = std::make_unique<BX_DataBase>(nullptr);
    std::unique_ptr<BX_UI_PaintWidget> board =
        std::make_unique<BX_UI_PaintWidget>(db.get(), 200, eBackgroundPlaybook);
    ~Board() { board.reset(); }
};

struct Tree
{
    std::unique_ptr<BX_DataBase> db = std::make_unique<BX_DataBase>(nullptr);
    std::unique_ptr<Frame> root =
        std::make_unique<Frame>(db.get(), 0, eBackgroundPlaybook, eMouseSelect, nullptr, nullptr, nullptr);
    ~Tree() { root.reset(); }
};

int framesOf(const Frame *frame)
{
    int count = 0;
    frame->calcChildren(count);
    return count;
}

// a frame code of `frames` frames: a chain `depth` deep, the rest side by
// side under the root, each frame with a small drawing and text
QString frameCode(int frames, int depth)
{
    const QString own = QStringLiteral("O,100,120,7|L,10,10,90,90,1,0,0||Zug");
    QString code = own;
    QString chain;
    for (int i = 1; i < depth; ++i)
        chain += QLatin1Char('{') + own;
    chain += QString(depth - 1, QLatin1Char('}'));
    code += chain;
    for (int i = depth; i < frames; ++i)
        code += QLatin1Char('{') + own + QLatin1Char('}');
    return code;
}

} // namespace

class FuzzMedia : public QObject
{
    Q_OBJECT

private slots:
    // parts built with random settings, then damaged byte by byte, joined
    // two at a time: a join either fails with a reason naming the part or
    // writes a file whose top-level boxes fill it exactly
    void mp4Parts()
    {
        Fuzzer f(kMediaSeed);
        const QString folder = BX_Test::tempPath(QStringLiteral("fuzz mp4"));
        QVERIFY(QDir().mkpath(folder));
        const QStringList paths{folder + "/A.mp4", folder + "/B.mp4"};
        int joined = 0;
        for (int i = 0; i < 600; ++i) {
            BX_Test_Mp4Part::Spec spec;
            spec.samples = 1 + f.below(30);
            spec.perChunk = 1 + f.below(6);
            spec.keyEvery = f.below(8);
            spec.version = f.below(2);
            spec.edit = f.chance(70);
            spec.wideOffsets = f.chance(20);
            spec.nestedEdits = f.chance(5) ? 2 + f.below(40) : 0;
            spec.seed = i;
            const QByteArray sound = BX_Test_Mp4Part::part(spec);
            const bool damage = f.chance(85);
            const QByteArray first = damage && f.chance(50) ? f.mutateBytes(sound, 1 + f.below(6)) : sound;
            spec.seed = i + 1;
            const QByteArray second = BX_Test_Mp4Part::part(spec);
            const QByteArray other = damage && first == sound ? f.mutateBytes(second, 1 + f.below(6)) : second;
            QVERIFY(BX_Test_Mp4Part::write(paths[0], first) && BX_Test_Mp4Part::write(paths[1], other));
            QBuffer out;
            QVERIFY(out.open(QIODevice::WriteOnly));
            QString error;
            const bool ok = BX_Util_Mp4Join::join(paths, out, &error);
            if (!ok) {
                QVERIFY2(error.startsWith("A.mp4 ") || error.startsWith("B.mp4 "), qPrintable(error));
                // two sound parts of one setting always join (nested edit lists aside)
                QVERIFY2(damage || spec.nestedEdits > 0, qPrintable(error));
                continue;
            }
            ++joined;
            const QByteArray bytes = out.data();
            qint64 pos = 0;
            QList<QByteArray> types;
            while (pos + 8 <= bytes.size()) {
                const quint32 size = qFromBigEndian<quint32>(bytes.constData() + pos);
                types << bytes.mid(pos + 4, 4);
                pos += size == 1 ? qint64(qFromBigEndian<quint64>(bytes.constData() + pos + 8)) : qint64(size);
                QVERIFY(size != 0);
            }
            QCOMPARE(pos, qint64(bytes.size()));
            QCOMPARE(types, (QList<QByteArray>{"ftyp", "mdat", "moov"}));
        }
        QVERIFY(joined > 50);
    }

    // generated and damaged snapshot codes: points finite and bounded,
    // painting at any surface size, and what is written reads back the same
    void snapshotCodes()
    {
        Fuzzer f(kMediaSeed + 1);
        const QStringList pieces{"|", ";", "/", textSeparator, "#ff0000", "#00f", "red", "0", "1", "2", "3", "4",
                                 "5", "6", "7", "-1", "0.5", "1e30", "-1e30", "inf", "-inf", "nan", "1e-30",
                                 "3.4e38", "1e39", "999", "-0", ".", "e", " ", "x", "|3;#ff0000;0.1/0.2;0.5/0.6"};
        for (int i = 0; i < 4000; ++i) {
            const QString code = QStringLiteral("0.25") + (f.chance(60) ? f.text(pieces, 60) : f.mutate(f.text(pieces, 50)));
            QList<Item> items = Item::itemsOfSnapshotCode(code);
            QCOMPARE(items.size(), qsizetype(code.count(QLatin1Char('|'))));
            QVERIFY2(pointsBounded(items), qPrintable(code));
            paintAll(items);
            const QString written = snapshotWritten(items);
            QCOMPARE(snapshotWritten(Item::itemsOfSnapshotCode(written)), written);
        }
    }

    // generated and damaged drawing codes: the board reads them, paints them,
    // and its written code reads back to the same drawing
    void drawingCodes()
    {
        Fuzzer f(kMediaSeed + 2);
        const QStringList pieces{"|", ",", "O", "D", "S", "B", "H", "K", "R", "L", "C", "T", "P", "0", "1", "3",
                                 "-1", "255", "256", "1000001", "-1000001", "2147483648", "99999999999", "1e3",
                                 "--dash--", "--komma--", "x", "|P,3,0,0,0,10,10,50,10,50,50,10,50",
                                 "|L,10,10,90,90,1,1,0", "|C,0,0,100,0,50,50,1", "|T,5,5,1,0,0,0,Tor"};
        Board one;
        Board two;
        for (int i = 0; i < 1500; ++i) {
            const QString code = f.chance(60) ? f.text(pieces, 50) : f.mutate(f.text(pieces, 40));
            one.board->initCode(code, true);
            QVERIFY(one.board->objects().size() <= code.count(QLatin1Char('|')) + 1);
            QImage image(one.board->size(), QImage::Format_RGB32);
            one.board->render(&image);
            const QString written = one.board->code();
            two.board->initCode(written, true);
            QCOMPARE(two.board->code(), written);
            QVERIFY(two.board->sameCode(written));
        }
    }

    // generated and damaged frame codes: within the bounds the tree is
    // read, writes a code that reads back to the same tree; beyond them the
    // code is refused and the frame stays empty
    void frameCodes()
    {
        Fuzzer f(kMediaSeed + 3);
        const QStringList pieces{"{", "}", "||", "|", "{||}", "{O,1,2,3||a}", "O,100,100,1", "Text", "(", "}{",
                                 "{||{||}}", ",", "T,1,1,1,0,0,0,x"};
        Tree tree;
        for (int i = 0; i < 400; ++i) {
            const QString code = f.chance(60) ? f.text(pieces, 40) : f.mutate(f.text(pieces, 30));
            tree.root->clear();
            const bool readable = tree.root->initCode(code);
            QVERIFY(framesOf(tree.root.get()) <= Frame::maxFrames);
            if (!readable) {
                QCOMPARE(framesOf(tree.root.get()), 1);
                continue;
            }
            const QString written = tree.root->code();
            Tree again;
            QVERIFY(again.root->initCode(written));
            QCOMPARE(again.root->code(), written);
            QVERIFY(again.root->sameCode(written));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
};

class HostileMedia : public QObject
{
    Q_OBJECT

private slots:
    // coordinates no picture holds: far off ones are held in the band,
    // ones that are no number drop their point; painting them is defined
    void farSnapshotCoordinates_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("points");
        QTest::newRow("arrow to 1e30") << "3;#ff0000;0.1/0.1;1e30/1e30" << "0.1/0.1 1000/1000";
        QTest::newRow("line from -1e30") << "4;#ff0000;-1e30/0.5;0.5/-1e30" << "-1000/0.5 0.5/-1000";
        QTest::newRow("light beam to 1e30") << "1;#ff0000;0.2/0.2;1e30/1e30" << "0.2/0.2 1000/1000";
        QTest::newRow("polygon with inf and nan") << "2;#ff0000;0.1/0.1;inf/0.5;0.5/nan;-inf/-inf;0.9/0.9;1e30/-1e30"
                                                  << "0.1/0.1 0.9/0.9 1000/-1000";
        QTest::newRow("ellipse past float") << "0;#ff0000;1e39/1e39;0.5/0.5" << "0.5/0.5";
        QTest::newRow("text far off") << "5;#ff0000;-1e30/1e30" + textSeparator + "Tor" << "-1000/1000";
        QTest::newRow("sound points stay") << "3;#ff0000;-0.050000/1.250000;0.5/0.5" << "-0.05/1.25 0.5/0.5";
    }
    void farSnapshotCoordinates()
    {
        QFETCH(QString, item);
        QFETCH(QString, points);
        QList<Item> items = Item::itemsOfSnapshotCode("0.500000|" + item);
        QCOMPARE(items.size(), 1);
        QStringList read;
        for (const QVector2D &p : items.first().getPoints())
            read << QString::number(double(p.x())) + QLatin1Char('/') + QString::number(double(p.y()));
        QCOMPARE(read.join(QLatin1Char(' ')), points);
        paintAll(items);
        // the drawing's own pixels: beyond the image, never past the int range
        const QPoint far = Item::toPixel(QVector2D(1000.0f, -1000.0f), QSize(1 << 30, 1 << 30));
        QVERIFY(far.x() > 0 && far.y() < 0);
    }

    // 600 KB of snapshot code: every item read, each point in the band; as
    // many empty items are more than a drawing may hold, and refused whole
    void largeSnapshotCode_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("refused");
        QTest::newRow("arrows") << "|3;#00ff00;0.1/0.2;0.3/0.4" + textSeparator + "x" << false;
        QTest::newRow("empty items") << "|" << true;
        QTest::newRow("one polygon's points") << ";0.123456/0.654321" << false;
    }
    void largeSnapshotCode()
    {
        QFETCH(QString, unit);
        QFETCH(bool, refused);
        QString code = unit.startsWith('|') ? QStringLiteral("0.5") : QStringLiteral("0.5|2;#ff0000");
        const int repeats = int(600000 / unit.size()) + 1;
        code += unit.repeated(repeats);
        QVERIFY(code.size() >= 600000);
        QString refusal;
        const QList<Item> items = Item::itemsOfSnapshotCode(code, &refusal);
        if (refused) {
            QVERIFY(items.isEmpty());
            QCOMPARE(refusal, Item::unreadableText());
            return;
        }
        QVERIFY(refusal.isEmpty());
        if (unit.startsWith('|')) {
            QCOMPARE(items.size(), qsizetype(repeats));
        } else {
            QCOMPARE(items.size(), 1);
            QCOMPARE(items.first().getPoints().size(), qsizetype(repeats));
        }
        QVERIFY(pointsBounded(items));
    }

    // a frame code of 6.5 KB and close to the most frames: read whole, the
    // same tree as its code; one frame more is refused
    void largeFrameCode()
    {
        const QString code = frameCode(Frame::maxFrames - 1, Frame::maxDepth);
        QVERIFY(code.size() > 6500);
        Tree tree;
        QVERIFY(tree.root->initCode(code));
        QCOMPARE(framesOf(tree.root.get()), Frame::maxFrames - 1);
        QVERIFY(tree.root->sameCode(code));
        Tree beyond;
        QVERIFY(!beyond.root->initCode(frameCode(Frame::maxFrames + 1, 3)));
        QCOMPARE(framesOf(beyond.root.get()), 1);
        QVERIFY(!beyond.root->initCode(frameCode(Frame::maxDepth + 1, Frame::maxDepth + 1)));
    }
};

BX_TEST_CLASS(FuzzMedia)
BX_TEST_CLASS(HostileMedia)
#include "tst_fuzz_media.moc"
