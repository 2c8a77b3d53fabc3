// Hostile media benchmark: the stored codes and mp4 parts that used to cost
// far more than their size, each at a few sizes so the growth shows:
// - set-play frame codes (near the most frames, and deep chains of large
//   drawings), read into the frame tree;
// - snapshot codes of 600 KB and more (many items, many empty items, one
//   polygon of many points), read into items or refused, and the largest
//   codes the reader takes;
// - drawing codes of many objects, read by a board;
// - mp4 parts: edit boxes nested deep, many tiny media boxes, and a large
//   sound part, joined.
// Prints size, time and MB/s per input; asserts nothing.
#include "BX_ToolUsage.h"

#include "../tests/support/BX_Test_Mp4Part.h"
#include "BX_DataBase.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"
#include "BX_Util_Mp4Join.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

using Item = BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem;
using Frame = BX_UI_ViewWidget_PlaybookBodyFrame;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// runs the work once and prints its line
void report(const QString &what, qint64 bytes, const std::function<QString()> &work)
{
    QElapsedTimer t;
    t.start();
    const QString result = work();
    const double seconds = double(t.nsecsElapsed()) / 1e9;
    out() << QStringLiteral("%1  %2 KB  %3 ms  %4 MB/s  %5")
                 .arg(what, -44)
                 .arg(double(bytes) / 1000.0, 9, 'f', 1)
                 .arg(seconds * 1000.0, 9, 'f', 1)
                 .arg(seconds > 0 ? double(bytes) / 1e6 / seconds : 0.0, 8, 'f', 2)
                 .arg(result)
          << Qt::endl;
}

// `frames` frames: a chain `depth` deep, the rest side by side under the
// root; each frame's drawing repeats `drawing` `copies` times
QString frameCode(int frames, int depth, const QString &drawing, int copies)
{
    QStringList objects;
    for (int i = 0; i < copies; ++i)
        objects << drawing;
    const QString own = objects.join(QLatin1Char('|')) + QStringLiteral("||Zug");
    QString code = own;
    for (int i = 1; i < depth; ++i)
        code += QLatin1Char('{') + own;
    code += QString(std::max(0, depth - 1), QLatin1Char('}'));
    for (int i = std::max(depth, 1); i < frames; ++i)
        code += QLatin1Char('{') + own + QLatin1Char('}');
    return code;
}

void frameCodes(BX_DataBase &db)
{
    out() << "-- set-play frame codes (read into the frame tree)" << Qt::endl;
    struct Case
    {
        const char *name;
        int frames;
        int depth;
        int copies;
    };
    const Case cases[] = {{"frames 250, chain 16", 250, 16, 0},    {"frames 500, chain 32", 500, 32, 0},
                          {"frames 999, chain 64 (6.5 KB)", 999, 64, 0},
                          {"frames 999, chain 64, 2 objects", 999, 64, 2},
                          {"chain 64, 100 objects each", 64, 64, 100},
                          {"chain 64, 400 objects each", 64, 64, 400}};
    for (const Case &c : cases) {
        const QString code = frameCode(c.frames, c.depth, QStringLiteral("O,100,120,7"), c.copies);
        auto root = std::make_unique<Frame>(&db, 0, eBackgroundPlaybook, eMouseSelect, nullptr, nullptr, nullptr);
        report(QString::fromLatin1(c.name), code.size(), [&] {
            const bool readable = root->initCode(code);
            int count = 0;
            root->calcChildren(count);
            return QStringLiteral("%1 frames%2").arg(count).arg(readable ? "" : " (refused)");
        });
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void snapshotCodes()
{
    out() << "-- snapshot codes (read into items)" << Qt::endl;
    const QString sep(Item::textSeparator());
    struct Shape
    {
        const char *name;
        QString head;
        QString unit;
    };
    const Shape shapes[] = {{"arrows", QStringLiteral("0.5"), "|3;#00ff00;0.1/0.2;0.3/0.4" + sep + "x"},
                            {"empty items", QStringLiteral("0.5"), QStringLiteral("|")},
                            {"polygon points", QStringLiteral("0.5|2;#ff0000"), QStringLiteral(";0.123456/0.654321")},
                            {"empty fields", QStringLiteral("0.5|2;#ff0000"), QStringLiteral(";")},
                            {"text separators", QStringLiteral("0.5|2;#ff0000"), sep}};
    auto read = [](const QString &code) {
        QString refusal;
        const qsizetype items = Item::itemsOfSnapshotCode(code, &refusal).size();
        return refusal.isEmpty() ? QStringLiteral("%1 items").arg(items) : QStringLiteral("refused");
    };
    for (const Shape &s : shapes)
        for (int kb : {600, 1200, 2400}) {
            const QString code = s.head + s.unit.repeated(kb * 1000 / s.unit.size());
            report(QStringLiteral("%1 %2 KB").arg(QString::fromLatin1(s.name)).arg(kb), code.size(),
                   [&] { return read(code); });
        }
    // the largest codes the reader takes: as many items as it allows, and
    // one polygon as long as it allows
    const int most = int(Item::maxSnapshotItems);
    for (const Shape &s : {Shape{"arrows of one point", QStringLiteral("0.5"), QStringLiteral("|3;#00ff00;0.1/0.2")},
                           shapes[1]}) {
        const QString code = s.head + s.unit.repeated(most);
        report(QStringLiteral("%1, %2 (the most)").arg(QString::fromLatin1(s.name)).arg(most), code.size(),
               [&] { return read(code); });
    }
    const QString polygon = shapes[2].head + shapes[2].unit.repeated(
                                                 (Item::maxSnapshotCodeLength - shapes[2].head.size()) /
                                                 shapes[2].unit.size());
    report(QStringLiteral("polygon points, the longest code"), polygon.size(), [&] { return read(polygon); });
}

void drawingCodes(BX_DataBase &db)
{
    out() << "-- drawing codes (read by a board)" << Qt::endl;
    BX_UI_PaintWidget board(&db, 400, eBackgroundPlaybook);
    const QStringList objects{QStringLiteral("O,100,120,7"), QStringLiteral("L,10,10,90,90,1,0,0"),
                              QStringLiteral("P,3,0,0,0,10,10,50,10,50,50,10,50"), QStringLiteral("T,5,5,1,0,0,0,Tor")};
    for (int n : {5000, 20000, 80000}) {
        QStringList parts;
        for (int i = 0; i < n; ++i)
            parts << objects.at(i % objects.size());
        const QString code = parts.join(QLatin1Char('|'));
        report(QStringLiteral("%1 objects").arg(n), code.size(), [&] {
            board.initCode(code, true);
            return QStringLiteral("%1 objects").arg(board.objects().size());
        });
    }
    for (int n : {100000, 400000}) {
        const QString code = QStringLiteral("P,%1,0,0,0,0,0").arg(n) + QStringLiteral(",10,20").repeated(n);
        report(QStringLiteral("polygon of %1 points").arg(n), code.size(), [&] {
            board.initCode(code, true);
            return QStringLiteral("%1 objects").arg(board.objects().size());
        });
    }
}

void mp4Parts()
{
    out() << "-- mp4 parts (joined, two parts)" << Qt::endl;
    QTemporaryDir dir;
    const QStringList paths{dir.filePath("A.mp4"), dir.filePath("B.mp4")};
    auto join = [&](const BX_Test_Mp4Part::Spec &spec, const QString &name) {
        const QByteArray a = BX_Test_Mp4Part::part(spec);
        BX_Test_Mp4Part::Spec other = spec;
        other.seed = spec.seed + 1;
        const QByteArray b = BX_Test_Mp4Part::part(other);
        BX_Test_Mp4Part::write(paths[0], a);
        BX_Test_Mp4Part::write(paths[1], b);
        report(name, a.size() + b.size(), [&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QString error;
            const bool ok = BX_Util_Mp4Join::join(paths, buffer, &error);
            return ok ? QStringLiteral("joined, %1 bytes").arg(buffer.size()) : QStringLiteral("refused: ") + error;
        });
    };
    for (int depth : {250, 500, 1000}) {
        BX_Test_Mp4Part::Spec spec;
        spec.nestedEdits = depth;
        // a larger sample table makes every level of the old rewrite dearer
        spec.samples = 4000;
        join(spec, QStringLiteral("edts nested %1 deep, 4,000 samples").arg(depth));
    }
    {
        // 20,000 levels overflowed the stack of the old rewrite: not run there
        BX_Test_Mp4Part::Spec spec;
        spec.nestedEdits = 20000;
        if (qEnvironmentVariableIsSet("BX_BENCH_DEEP"))
            join(spec, QStringLiteral("edts nested 20,000 deep"));
    }
    for (int n : {20000, 80000}) {
        // as many chunks as empty media boxes in front of the one holding them
        BX_Test_Mp4Part::Spec spec;
        spec.samples = n;
        spec.perChunk = 1;
        spec.emptyMdats = n;
        join(spec, QStringLiteral("%1 chunks behind %1 empty mdat boxes").arg(n));
    }
    for (int n : {100000, 400000}) {
        BX_Test_Mp4Part::Spec spec;
        spec.samples = n;
        spec.perChunk = 3;
        join(spec, QStringLiteral("sound parts of %1 samples").arg(n));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_hostile_media\n  Times frame codes, snapshot codes and mp4 parts that used to cost far\n  more than their size.\n"))
        return 0;
    QApplication app(argc, argv);
    BX_DataBase db(nullptr);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == "frame")
        frameCodes(db);
    if (only.isEmpty() || only == "snapshot")
        snapshotCodes();
    if (only.isEmpty() || only == "drawing")
        drawingCodes(db);
    if (only.isEmpty() || only == "mp4")
        mp4Parts();
    return 0;
}
