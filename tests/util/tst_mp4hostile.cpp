// The mp4 joiner against parts built byte by byte: sound parts join to the
// very bytes they joined to before the box walk was bounded (fingerprints
// taken then), and damaged parts - a second short header, edit boxes nested
// thousands deep, headers in the wrong container - are refused with the
// joiner's reason, leaving no target behind.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Mp4Part.h"
#include "BX_Util_Mp4Join.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QTest>

#include <functional>

using namespace BX_Test_Mp4Part;

namespace {

// Starts from a default Spec and applies only the lambda's changes, so each data row names just
// the fields in which its part differs from a plain one.
Spec spec(const std::function<void(Spec &)> &change)
{
    Spec s;
    change(s);
    return s;
}

// a header box of the type that ends right after its version and flags
QByteArray shortHeader(const char *type)
{
    // The payload is empty, so the box ends right after what fullBox writes; a joiner that read
    // the header's usual fields from it would run past the box's end.
    return fullBox(type, 0, QByteArray());
}

} // namespace

// Registering Spec and its list lets QTest carry them as data columns and return them through
// QFETCH.
Q_DECLARE_METATYPE(BX_Test_Mp4Part::Spec)
Q_DECLARE_METATYPE(QList<BX_Test_Mp4Part::Spec>)

class Mp4JoinHostile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // init runs before every row, and the growing run number gives each row its own folder, so
        // no row sees the parts or target of an earlier one.
        folder = BX_Test::tempPath(QStringLiteral("hostile join %1").arg(++run));
        QVERIFY(QDir().mkpath(folder));
    }

    void soundPartsJoinAsBefore_data()
    {
        QTest::addColumn<QList<Spec>>("specs");
        QTest::addColumn<QByteArray>("sha256");
        const Spec plain;
        // The fingerprint covers every byte of the joined output, so any change to the joiner's
        // layout fails these rows, even one a player would still read.
        QTest::newRow("three parts")
            << QList<Spec>{plain, spec([](Spec &s) { s.samples = 37, s.perChunk = 4, s.seed = 2; }),
                           spec([](Spec &s) { s.samples = 1, s.perChunk = 1, s.seed = 3, s.maxRate = 900000; })}
            << QByteArray("d4f37a2183f91662e39ef3cdcbfa49ef20af0f973b830ad014282136c2204ebe");
        QTest::newRow("one part") << QList<Spec>{plain}
                                  << QByteArray("5d0776d3bf4a8201ef1981bd02f0e14815f83b1833857b0ea87fb8e86ad4ec58");
        QTest::newRow("version 1 headers")
            << QList<Spec>{spec([](Spec &s) { s.version = 1; }), spec([](Spec &s) { s.version = 1, s.seed = 5; })}
            << QByteArray("1e72b4f7fedec3f7e10f92a094f6742e2984b5935f1c18d24e16dcb06f1da25c");
        QTest::newRow("wide offsets, one part without sync table")
            << QList<Spec>{spec([](Spec &s) { s.wideOffsets = true; }),
                           spec([](Spec &s) { s.keyEvery = 0, s.seed = 4; })}
            << QByteArray("e0c132255f8490874de5cce4479c331cfd1e0897956543c2647d31ae3b848f76");
        QTest::newRow("no sync tables, no edits")
            << QList<Spec>{spec([](Spec &s) { s.keyEvery = 0, s.edit = false; }),
                           spec([](Spec &s) { s.keyEvery = 0, s.edit = false, s.seed = 9, s.samples = 120, s.perChunk = 7; })}
            << QByteArray("751caf3e75d702304214a09cd1173f0cac787df94582e7aae78e755060c69f1a");
        QTest::newRow("another sample duration")
            << QList<Spec>{plain, spec([](Spec &s) { s.delta = 1024, s.seed = 6; })}
            << QByteArray("bb7de22d11fbfe7987b8389b2a031936ba0f07c7923b293d89c92b2dfdaf801c");
    }
    void soundPartsJoinAsBefore()
    {
        QFETCH(QList<Spec>, specs);
        QFETCH(QByteArray, sha256);
        // The device overload of join writes into memory, so the hash sees exactly the joined
        // bytes and nothing is left on disk.
        QBuffer joined;
        QVERIFY(joined.open(QIODevice::WriteOnly));
        QString error;
        QVERIFY2(BX_Util_Mp4Join::join(write(specs), joined, &error), qPrintable(error));
        QCOMPARE(QCryptographicHash::hash(joined.data(), QCryptographicHash::Sha256).toHex(), sha256);
    }

    void damagedPartsAreRefused_data()
    {
        QTest::addColumn<Spec>("damaged");
        QTest::addColumn<QString>("reason");
        // Builds a plain part with one extra box appended inside the named container, so each row
        // differs from a sound part in that box alone.
        const auto with = [](const char *parent, const QByteArray &box) {
            return spec([=](Spec &s) { s.extra = {{parent, box}}; });
        };
        QTest::newRow("second short mdhd") << with("mdia", shortHeader("mdhd")) << "B.mp4 is damaged (second mdhd)";
        QTest::newRow("second short tkhd") << with("trak", shortHeader("tkhd")) << "B.mp4 is damaged (second tkhd)";
        QTest::newRow("short mdhd in minf") << with("minf", shortHeader("mdhd")) << "B.mp4 is damaged (mdhd inside minf)";
        QTest::newRow("short tkhd in edts") << with("edts", shortHeader("tkhd")) << "B.mp4 is damaged (tkhd inside edts)";
        QTest::newRow("mvhd in trak") << with("trak", shortHeader("mvhd")) << "B.mp4 is damaged (mvhd inside trak)";
        QTest::newRow("sample table in mdia") << with("mdia", box("stbl", QByteArray()))
                                              << "B.mp4 is damaged (stbl inside mdia)";
        QTest::newRow("second edit list") << with("edts", shortHeader("elst")) << "B.mp4 is damaged (second elst)";
        QTest::newRow("movie box in the movie") << with("moov", box("moov", QByteArray()))
                                                << "B.mp4 is damaged (moov inside moov)";
        // Whatever the depth, the expected reason names the first nesting, edts inside edts.
        QTest::newRow("20,000 nested edit boxes") << spec([](Spec &s) { s.nestedEdits = 20000; })
                                                  << "B.mp4 is damaged (edts inside edts)";
        // The bytes go into minf as they stand; the expected reason names only minf, the container
        // that holds them.
        QTest::newRow("container of a box too large") << with("minf", QByteArray::fromHex("000000ff6d696e6600"))
                                                      << "B.mp4 is damaged (minf)";
    }
    void damagedPartsAreRefused()
    {
        QFETCH(Spec, damaged);
        QFETCH(QString, reason);
        // damaged as the first part (whose movie box is rewritten) and as a later one
        for (bool first : {true, false}) {
            QList<Spec> specs{Spec(), damaged};
            if (first)
                std::swap(specs[0], specs[1]);
            const QStringList paths = write(specs);
            // Both passes use the same target, and the check after each one means neither pass can
            // leave a file behind for the other.
            const QString target = folder + "/Gesamt.mp4";
            QString error;
            QVERIFY(!BX_Util_Mp4Join::join(paths, target, &error));
            // For the row second mdhd with first true, the expected reason becomes A.mp4 is
            // damaged (second mdhd), since the swap made the damaged part A.
            QCOMPARE(error, QString(reason).replace("B.mp4", first ? "A.mp4" : "B.mp4"));
            QVERIFY(!QFile::exists(target));
        }
    }

private:
    QStringList write(const QList<Spec> &specs) const
    {
        QStringList paths;
        for (int i = 0; i < specs.size(); ++i) {
            // Parts are named by index as 'A' + i, so the second part is B.mp4; a later call
            // overwrites the files of an earlier one.
            paths << folder + QStringLiteral("/%1.mp4").arg(QChar('A' + i));
            // The namespace is named because this member, also called write, would otherwise hide
            // that function.
            BX_Test_Mp4Part::write(paths.last(), part(specs.at(i)));
        }
        return paths;
    }

    // Set by init for each row; both the parts and the target are written here.
    QString folder;
    // Counts init calls, only to keep the folder names apart.
    int run = 0;
};

BX_TEST_CLASS(Mp4JoinHostile)
#include "tst_mp4hostile.moc"
