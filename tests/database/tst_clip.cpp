// A clip's snapshot codes: the packed remark (a typed separator never makes
// codes), the list operations at their bounds, the position of a code and
// the search for the snapshot in a stretch of the video.
#include "BX_DB_EntityClip.h"
#include "BX_TestRegistry.h"

#include <QTest>

namespace {

// Builds the thirteen values of a clip row with the packed text in the eighth place, where the
// entity reads its remark and codes. The test row compares the entity built from it with the
// direct combine and divide round trip.
QList<QVariant> clipRow(const QString &packed)
{
    return {1, 2, "00:00:01", "00:00:09", 0, 0, 0, packed, 0, 0, 0, 0, 0};
}

// The remark is fixed as "R" and the times run from 1 to 9 seconds. Tests on the code list can
// then check that the remark never changes.
BX_DB_EntityClip clipWithCodes(const QStringList &codes)
{
    return BX_DB_EntityClip(nullptr, 1, 2, BX_Util_Time(QTime(0, 0, 1)), BX_Util_Time(QTime(0, 0, 9)), 0, 0, 0,
                            BX_Util_String("R"), 0, 0, 0, 0, 0, codes);
}

}

class TstClip : public QObject
{
    Q_OBJECT

private slots:
    void remarkWithSeparatorMakesNoCodes_data();
    void remarkWithSeparatorMakesNoCodes();
    void entityKeepsCleanRemark();
    void packedTextRoundTrip_data();
    void packedTextRoundTrip();
    void addAndRemoveAtBounds_data();
    void addAndRemoveAtBounds();
    void snapshotPosition_data();
    void snapshotPosition();
    void positionRange_data();
    void positionRange();
};

// Each row gives a typed remark and its codes, plus the remark expected after packing and reading.
// A separator typed into the remark is dropped, not read: "Kon" + sep + "0.9|fake" reads back as
// "Kon0.9|fake", and the codes stay exactly as given.
void TstClip::remarkWithSeparatorMakesNoCodes_data()
{
    const QString sep = BX_DB_EntityClip::snapshotSeparator();
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("readRemark");

    QTest::newRow("plain") << "Konter" << QStringList{"0.5|a"} << "Konter";
    QTest::newRow("separator inside") << "Kon" + sep + "0.9|fake" << QStringList{"0.5|a"} << "Kon0.9|fake";
    // With no codes, a trailing separator would look like one empty code if it were kept. Dropping
    // it keeps the code list empty.
    QTest::newRow("separator at the end") << "Konter" + sep << QStringList{} << "Konter";
    QTest::newRow("only separators") << sep + sep << QStringList{"x"} << "";
    // removing the inner one would form a new separator from its neighbours
    QTest::newRow("nested") << "<<||snap" + sep + "shot||>>tail" << QStringList{"0.1|b", ""} << "tail";
    // Even with no codes, the nested form is cleaned completely, leaving only "a".
    QTest::newRow("no codes, nested") << "a<<||snap" + sep + "shot||>>" << QStringList{} << "a";
}

void TstClip::remarkWithSeparatorMakesNoCodes()
{
    QFETCH(QString, remark);
    QFETCH(QStringList, codes);
    QFETCH(QString, readRemark);

    const QString packed = BX_DB_EntityClip::combineSnapshotString(remark, codes);
    QList<QString> readCodes;
    QCOMPARE(BX_DB_EntityClip::divideSnapshotString(packed, readCodes), readRemark);
    QCOMPARE(QStringList(readCodes), codes);
    // cleanRemark leaves no separator behind, including the nested cases where removing one
    // creates another.
    QVERIFY(!BX_DB_EntityClip::cleanRemark(remark).contains(BX_DB_EntityClip::snapshotSeparator()));

    // a clip read from that stored text has the same remark and codes
    BX_DB_EntityClip clip(nullptr, 1, clipRow(packed));
    QCOMPARE(QString(clip.bemerkung()), readRemark);
    QCOMPARE(QStringList(clip.getSnapshotCodes()), codes);
}

// The entity cleans the remark both when constructed and in setBemerkung: "a" + sep + "b" becomes
// "ab", and sep + "c" + sep becomes "c". The code list is left alone in both cases.
void TstClip::entityKeepsCleanRemark()
{
    const QString sep = BX_DB_EntityClip::snapshotSeparator();
    BX_DB_EntityClip built(nullptr, 3, 1, BX_Util_Time(QTime(0, 0, 1)), BX_Util_Time(QTime(0, 0, 2)), 0, 0, 0,
                           BX_Util_String("a" + sep + "b"), 0, 0, 0, 0, 0, {"0.2|x"});
    QCOMPARE(QString(built.bemerkung()), QStringLiteral("ab"));
    QCOMPARE(built.getSnapshotCodes().size(), 1);

    built.setBemerkung(BX_Util_String(sep + "c" + sep));
    QCOMPARE(QString(built.bemerkung()), QStringLiteral("c"));
    // what the clip model writes for it reads back exactly
    QList<QString> codes;
    const QString packed = BX_DB_EntityClip::combineSnapshotString(built.bemerkung(), built.getSnapshotCodes());
    QCOMPARE(BX_DB_EntityClip::divideSnapshotString(packed, codes), QStringLiteral("c"));
    QCOMPARE(QStringList(codes), QStringList{"0.2|x"});
}

void TstClip::packedTextRoundTrip_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("nothing") << "" << QStringList{};
    QTest::newRow("remark only") << "Konter über links" << QStringList{};
    QTest::newRow("empty codes kept") << "" << QStringList{"", "", "0.3|a"};
    QTest::newRow("bars and semicolons") << "a|b;c" << QStringList{"0.000001|1;2;3", "1.000000|"};
}

void TstClip::packedTextRoundTrip()
{
    QFETCH(QString, remark);
    QFETCH(QStringList, codes);
    const QString packed = BX_DB_EntityClip::combineSnapshotString(remark, codes);
    // Packing writes exactly one separator per code, so three codes, even empty ones, give three
    // separators. The empty leading codes therefore survive the round trip.
    QCOMPARE(packed.count(BX_DB_EntityClip::snapshotSeparator()), codes.size());
    QList<QString> read{"kept"}; // dividing appends, it does not clear
    QCOMPARE(BX_DB_EntityClip::divideSnapshotString(packed, read), remark);
    QCOMPARE(QStringList(read), QStringList{"kept"} + codes);
}

// After one code is added, the list holds three. Removing at 0 or 2 drops the first or last code.
// Removing at -1, at the count 3, or far beyond leaves the list unchanged.
void TstClip::addAndRemoveAtBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("-1") << -1 << QStringList{"0.1|a", "0.2|b", "0.3|c"};
    QTest::newRow("first") << 0 << QStringList{"0.2|b", "0.3|c"};
    QTest::newRow("last") << 2 << QStringList{"0.1|a", "0.2|b"};
    QTest::newRow("count") << 3 << QStringList{"0.1|a", "0.2|b", "0.3|c"};
    QTest::newRow("far beyond") << 1000 << QStringList{"0.1|a", "0.2|b", "0.3|c"};
}

void TstClip::addAndRemoveAtBounds()
{
    QFETCH(int, index);
    QFETCH(QStringList, after);
    BX_DB_EntityClip clip = clipWithCodes({"0.1|a", "0.2|b"});
    // addSnapshotCode appends, so "0.3|c" becomes the third code with index 2.
    clip.addSnapshotCode(QStringLiteral("0.3|c"));
    clip.removeSnapshotCode(index);
    QCOMPARE(QStringList(clip.getSnapshotCodes()), after);
    // the remark is untouched by the list
    QCOMPARE(QString(clip.bemerkung()), QStringLiteral("R"));
}

// The position is the number before the first bar, or the whole code when it has no bar. An empty
// or non-numeric code gives 0, and "0.75|a|b" gives 0.75. An index outside the list, including any
// index on an empty list, gives -1.
void TstClip::snapshotPosition_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("index");
    QTest::addColumn<float>("position");
    const QStringList codes{"0.250000|1,2,3", "", "0.5", "abc|x", "-0.100000|q", "0.75|a|b"};
    QTest::newRow("first") << codes << 0 << 0.25f;
    QTest::newRow("empty code") << codes << 1 << 0.0f;
    QTest::newRow("no bar") << codes << 2 << 0.5f;
    QTest::newRow("not a number") << codes << 3 << 0.0f;
    QTest::newRow("negative") << codes << 4 << -0.1f;
    QTest::newRow("up to the first bar") << codes << 5 << 0.75f;
    QTest::newRow("index -1") << codes << -1 << -1.0f;
    QTest::newRow("index count") << codes << int(codes.size()) << -1.0f;
    QTest::newRow("empty list") << QStringList{} << 0 << -1.0f;
}

void TstClip::snapshotPosition()
{
    QFETCH(QStringList, codes);
    QFETCH(int, index);
    QFETCH(float, position);
    const BX_DB_EntityClip clip = clipWithCodes(codes);
    QCOMPARE(clip.getSnapshotPosition(index), position);
}

// The rows show that a code matches when from < position <= to, and that the lowest matching index
// wins. 0.45 to 0.5 finds index 0 at 0.5, while 0.5 to 0.6 finds nothing. Index 3 at -0.2 lies
// inside -1 to 0 yet is never returned. An empty code counts as 0, so -0.1 to 0.1 finds it but 0
// to 0.1 does not.
void TstClip::positionRange_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    QTest::addColumn<int>("found");
    const QStringList codes{"0.500000|a", "0.300000|b", "0.400000|c", "-0.200000|d", "0.300000|e"};
    QTest::newRow("empty stretch") << codes << 0.5f << 0.5f << -1;
    QTest::newRow("exactly at to") << codes << 0.45f << 0.5f << 0;
    QTest::newRow("exactly at from") << codes << 0.5f << 0.6f << -1;
    QTest::newRow("lower index first") << codes << 0.2f << 0.6f << 0;
    QTest::newRow("two equal, first saved") << codes << 0.25f << 0.35f << 1;
    QTest::newRow("negative never") << codes << -1.0f << 0.0f << -1;
    QTest::newRow("reversed stretch") << codes << 0.6f << 0.2f << -1;
    QTest::newRow("empty code at 0 not after 0") << QStringList{""} << 0.0f << 0.1f << -1;
    QTest::newRow("empty code at 0") << QStringList{""} << -0.1f << 0.1f << 0;
    QTest::newRow("no codes") << QStringList{} << 0.0f << 1.0f << -1;
}

void TstClip::positionRange()
{
    QFETCH(QStringList, codes);
    QFETCH(float, from);
    QFETCH(float, to);
    QFETCH(int, found);
    const BX_DB_EntityClip clip = clipWithCodes(codes);
    QCOMPARE(clip.snapshotIndexInPositionRange(from, to), found);
}

BX_TEST_CLASS(TstClip)
#include "tst_clip.moc"
