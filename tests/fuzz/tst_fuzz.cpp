// Fuzz tests of the text parsers that read stored or imported values: each
// parser gets a fixed-seed stream of generated and mutated inputs (bounded in
// number and length, so the whole class runs in about a second, and under the
// sanitizer build in a few) and must neither crash nor break the property
// that its readers rely on - mostly that what it writes reads back the same.
#include "BX_DB_Action.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestFuzzer.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Date.h"
#include "BX_Util_Position.h"
#include "BX_Util_String.h"
#include "BX_Util_Time.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>

#include <map>
#include <memory>

namespace {

constexpr quint32 kSeed = 0x16b0a7u;
constexpr int kInputs = 5000;   // per parser

QString actionCode(Fuzzer &f)
{
    QStringList fields;
    const int n = f.below(13);
    for (int i = 0; i < n; ++i)
        fields << (f.chance(70) ? QString::number(f.below(30) - 2) : f.number());
    return fields.join(QLatin1Char(','));
}

// the reference of the marker removal: drop separators until none is left
QString removeUntilNone(QString text)
{
    const QString separator = BX_DB_EntityClip::snapshotSeparator();
    while (text.contains(separator))
        text.remove(separator);
    return text;
}

// the reference of the name comparison, word against word
int sameNameReference(const QString &a, const QString &b)
{
    // The result is 1 when the whole names match ignoring case, 2 when both have as many words and
    // each word of a appears in b ignoring case, and 0 otherwise. It splits on single spaces only,
    // so a double space gives an empty word, and that word must also be found on the other side.
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 1;
    const QStringList wa = a.split(QLatin1Char(' '));
    const QStringList wb = b.split(QLatin1Char(' '));
    if (wa.size() != wb.size())
        return 0;
    for (const QString &w : wa) {
        bool found = false;
        for (const QString &o : wb)
            if (w.compare(o, Qt::CaseInsensitive) == 0)
                found = true;
        // The check runs only from a's words to b's, so the reference is not symmetric. "a a"
        // against "a b" gives 2, while "a b" against "a a" gives 0 because "b" is not found.
        if (!found)
            return 0;
    }
    return 2;
}

// undoes the escaping of an iCalendar text value
QString icsUnescape(const QString &text)
{
    // A backslash followed by n becomes a newline, and any other escaped character stands for
    // itself, so "a\,b" reads as "a,b". A lone backslash at the very end is kept as it is.
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            out += next == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : next;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

bool isValidUuidText(const QString &text)
{
    // A braced UUID text is 38 characters: the two braces around the 36 of the 8-4-4-4-12 form.
    // Counting the opening brace as position 0, the hyphens sit at 9, 14, 19 and 24.
    if (text.size() != 38 || text.front() != QLatin1Char('{') || text.back() != QLatin1Char('}'))
        return false;
    for (int i = 1; i < 37; ++i) {
        const QChar c = text.at(i);
        if (i == 9 || i == 14 || i == 19 || i == 24) {
            if (c != QLatin1Char('-'))
                return false;
        } else if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')))) {
            return false;
        }
    }
    return true;
}

} // namespace

class TstFuzz : public QObject
{
    Q_OBJECT

private:
    // The database is created once in initTestCase and shared by all slots; cleanupTestCase
    // releases it.
    std::unique_ptr<BX_DataBase> db;

private slots:
    void initTestCase()
    {
        db = std::make_unique<BX_DataBase>(nullptr);
        QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
        // The inserted ids are what the checks rely on: a parsed action may only name game rows 1,
        // 2 or 7, and a collection item only clips 1 to 3.
        QSqlQuery query(db->getSqlDatabase());
        // three game rows and three clips the generated codes may name
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES "
            "(1, 1, 0, 4, 2, '', 1), (2, 1, 0, 5, 2, '', 1), (7, 1, 0, 6, 2, '', 1)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis) VALUES "
                                          "(1, 1, '00:00:01', '00:00:02'), (2, 1, '00:00:03', '00:00:04'), "
                                          "(3, 1, '00:00:05', '00:00:06')")));
    }
    void cleanupTestCase() { db.reset(); }

    void actionCode()
    {
        Fuzzer f(kSeed);
        // initCode gets the game-row model so that ids in a code can be resolved against the rows
        // inserted above.
        BX_DB_TableModel *rows = db->getTableModel(eEntitySpielSpieler);
        for (int i = 0; i < kInputs; ++i) {
            // 70% of the codes are generated as they stand, and the rest are generated and then
            // mutated.
            const QString code = f.chance(70) ? ::actionCode(f) : f.mutate(::actionCode(f));
            BX_DB_Action action;
            action.initCode(code, rows);
            const QString written = action.writeCode();
            // Whatever the number of input fields (from none to twelve), the written code always
            // has ten fields, that is nine commas.
            QCOMPARE(written.count(QLatin1Char(',')), 9);
            BX_DB_Action again;
            again.initCode(written, rows);
            // Reading the written code again must give the same text, so one normalisation reaches
            // a fixed point.
            QCOMPARE(again.writeCode(), written);
            // A code naming any other id, such as -2 or 27, must leave spieler null instead of
            // pointing at some row.
            QVERIFY(!action.spieler || action.spieler->id == 1 || action.spieler->id == 2 || action.spieler->id == 7);
            QVERIFY(!action.actionHeader().isNull());
        }
    }

    void actionList()
    {
        Fuzzer f(kSeed + 1);
        const QStringList pieces{QStringLiteral("|"), QStringLiteral(";"), QStringLiteral("|0;"),
                                 QStringLiteral("|1;"), QStringLiteral("|2;"), QStringLiteral("|-1;"),
                                 QStringLiteral("0,0,0,0,5,3,7,1,18,1"), QStringLiteral("8"), QStringLiteral(","),
                                 QStringLiteral("9999999999"), QStringLiteral("x")};
        // Even-numbered attack types are switched on and odd ones off, so initTotals sees both
        // settings of the filter.
        std::map<eAngriffType, bool> filter;
        for (int k = 0; k < eAngriffCount; ++k)
            filter[static_cast<eAngriffType>(k)] = k % 2 == 0;
        // This slot runs half as many inputs as the others, since each input builds two rows and
        // their totals.
        for (int i = 0; i < kInputs / 2; ++i) {
            const QString code = f.chance(60) ? f.text(pieces, 30) : f.mutate(f.text(pieces, 20));
            BX_DB_EntitySpielSpieler row(db.get(), 100, 1, 0, 0, ePlayerFeld, code, 1);
            row.initCode();
            // Each action in the code needs its own '|', so the actions counted for 0 and 1
            // together can never exceed the number of pipes.
            QVERIFY(row.nActions(0) + row.nActions(1) <= int(code.count(QLatin1Char('|'))));
            const QString written = row.writeCode();
            BX_DB_EntitySpielSpieler again(db.get(), 101, 1, 0, 0, ePlayerFeld, written, 1);
            again.initCode();
            QCOMPARE(QString(again.writeCode()), written);
            // The totals are taken against the second row; no counter may come out negative for
            // either side.
            row.initTotals(&again, &filter);
            for (int k = 0; k < BX_DB_EntitySpielSpieler::nAngCounters; ++k)
                QVERIFY(row.angCounter(0, k) >= 0 && row.angCounter(1, k) >= 0);
            // The index runs from -2 upward, so negative and too-large indices are asked for too,
            // and they must still give a non-empty result.
            QVERIFY(!row.dataTotals(f.below(30) - 2).isEmpty());
            QVERIFY(!row.auswertungData(f.below(12)).isNull());
        }
    }

    void collectionCode()
    {
        Fuzzer f(kSeed + 2);
        const QStringList pieces{QStringLiteral(";"), QStringLiteral(","), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("1.5"),
                                 QStringLiteral("-0"), QStringLiteral("nan"), QStringLiteral("inf"),
                                 QStringLiteral("4294967297"), QStringLiteral(" ")};
        for (int i = 0; i < kInputs; ++i) {
            const QString code = f.chance(60) ? f.text(pieces, 40) : f.mutate(f.text(pieces, 30));
            BX_DB_EntitySammlung sammlung(db.get(), 1, QStringLiteral("Mappe"), code);
            // Items are separated by ';', so a code with k semicolons holds at most k + 1 items;
            // "1;2" gives at most two.
            QVERIFY(sammlung.itemCount() <= int(code.count(QLatin1Char(';'))) + 1);
            for (int k = 0; k < sammlung.itemCount(); ++k) {
                BX_DB_EntityClip *clip = sammlung.itemClip(k);
                // Every item kept must resolve to one of the three inserted clips. Ids that do not
                // exist, and texts such as "nan" or "1.5", must yield no item rather than a null
                // clip.
                QVERIFY(clip && clip->id >= 1 && clip->id <= 3);
            }
            const QString written = sammlung.sammlungString();
            BX_DB_EntitySammlung again(db.get(), 2, QStringLiteral("Mappe"), written);
            // The collection is rebuilt from what it wrote, and that must write the same string
            // back.
            QCOMPARE(QString(again.sammlungString()), written);
        }
    }

    void snapshotRemark()
    {
        Fuzzer f(kSeed + 3);
        // The separator itself is one of the pieces, and the other pieces can join into
        // marker-like runs, so remarks often hold the marker whole or in parts.
        const QString separator = BX_DB_EntityClip::snapshotSeparator();
        const QStringList pieces{QStringLiteral("<"),      QStringLiteral(">"),  QStringLiteral("|"),
                                 QStringLiteral("<<||"),   QStringLiteral("||>>"), QStringLiteral("snap"),
                                 QStringLiteral("shot"),   separator,            QStringLiteral("a"),
                                 QStringLiteral("0.5|x")};
        for (int i = 0; i < kInputs; ++i) {
            const QString remark = f.chance(70) ? f.text(pieces, 40) : f.mutate(f.text(pieces, 30));
            const QString clean = BX_DB_EntityClip::cleanRemark(remark);
            // The parser's removal must agree with the repeated-removal reference, including where
            // removing one marker makes another.
            QCOMPARE(clean, removeUntilNone(remark));
            QVERIFY(!clean.contains(separator));
            QStringList codes;
            // Up to two codes are made, each cleaned first, because a code holding the marker
            // could not come back whole.
            for (int c = f.below(3); c > 0; --c)
                codes << BX_DB_EntityClip::cleanRemark(f.text(pieces, 6));
            // the marker does not overlap itself, so remark and codes free
            // of it always come back whole
            QList<QString> read;
            const QString packed = BX_DB_EntityClip::combineSnapshotString(remark, codes);
            // divideSnapshotString returns the remark part and fills read with the codes, in the
            // order they were packed.
            QCOMPARE(BX_DB_EntityClip::divideSnapshotString(packed, read), clean);
            QCOMPARE(QStringList(read), codes);
        }
    }

    void date()
    {
        Fuzzer f(kSeed + 4);
        const QStringList pieces{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9"),
                                 QStringLiteral("."), QStringLiteral(" "), QStringLiteral("/"), QStringLiteral("-"),
                                 QStringLiteral("Mo"), QStringLiteral("Thu"), QStringLiteral("Jan"),
                                 QStringLiteral("Mrz"), QStringLiteral("Dez"), QStringLiteral("191970"),
                                 QStringLiteral("10000"), QStringLiteral("-2015")};
        // The seeds cover the dotted form and the weekday-month-day-year form, with both German
        // and English abbreviations, plus the last representable day.
        const QStringList seeds{QStringLiteral("05.01.2015"), QStringLiteral("Mo Jan 5 2015"),
                                QStringLiteral("Thu Jan 1 1970"), QStringLiteral("Mo Mrz 3 2014"),
                                QStringLiteral("31.12.9999")};
        for (int i = 0; i < kInputs; ++i) {
            const QString text = f.chance(50) ? f.text(pieces, 8) : f.mutate(seeds.at(f.below(int(seeds.size()))));
            const BX_Util_Date date(text);
            if (!date.isValid()) {
                // An unreadable date stores as an empty string instead of some default date.
                QCOMPARE(date.standardString(), QString());
                continue;
            }
            // Pieces such as "10000", "-2015" and "191970" push the year outside 1 to 9999, and a
            // date that is read must still land inside that range.
            QVERIFY2(date.date.year() >= 1 && date.date.year() <= 9999, qPrintable(text));
            // what is stored reads back as the same date
            QCOMPARE(BX_Util_Date(date.standardString()).date, date.date);
            QVERIFY(!date.csvString().isEmpty());
            QVERIFY(!date.weekdayString(eLanguageDE).isEmpty());
        }
    }

    void time()
    {
        Fuzzer f(kSeed + 5);
        const QStringList pieces{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"),
                                 QStringLiteral("9"), QStringLiteral(":"), QStringLiteral("."), QStringLiteral(" "),
                                 QStringLiteral("24"), QStringLiteral("60"), QStringLiteral("-")};
        // The seeds go from the minute form up to seconds with milliseconds.
        const QStringList seeds{QStringLiteral("18:30"), QStringLiteral("18:30:15"), QStringLiteral("00:00"),
                                QStringLiteral("23:59:59.999")};
        for (int i = 0; i < kInputs; ++i) {
            const QString text = f.chance(50) ? f.text(pieces, 10) : f.mutate(seeds.at(f.below(int(seeds.size()))));
            const BX_Util_Time time(text);
            if (!time.isValid()) {
                QCOMPARE(time.hhmmString(), QString());
                continue;
            }
            // Only hour and minute survive storage. So "23:59:59.999" must read back as 23:59:00,
            // which is why the comparison builds a QTime from the hour and minute alone.
            const BX_Util_Time stored(time.hhmmString());
            QCOMPARE(stored.time, QTime(time.time.hour(), time.time.minute()));
        }
    }

    void position()
    {
        Fuzzer f(kSeed + 6);
        QStringList pieces{QStringLiteral(","), QStringLiteral(", "), QStringLiteral(" "), QStringLiteral("X")};
        // The pieces add the abbreviation of every index from TW through KR.
        for (int index = BX_Util_Position::TW; index <= BX_Util_Position::KR; ++index)
            pieces << BX_Util_Position::abbreviation(index);
        for (int i = 0; i < kInputs; ++i) {
            const QString text = f.chance(70) ? f.text(pieces, 12) : f.mutate(f.text(pieces, 8));
            const BX_Util_Position parsed(text);
            // Reading the written form must keep all eight flags and the number.
            const BX_Util_Position again(QString(parsed.toString()));
            for (int k = 0; k < 8; ++k)
                QCOMPARE(again.flags[k], parsed.flags[k]);
            QCOMPARE(again.number, parsed.number);
            // a stored number of any size: flags from its digits, no crash
            BX_Util_Position stored(f.number().toInt());
            stored.number2Flags();
            stored.flags2number();
            QVERIFY(stored.number >= 0 && stored.number <= 1234567);
        }
    }

    void nameComparison()
    {
        Fuzzer f(kSeed + 7);
        // The pieces mix case pairs that fold differently: ß and capital ẞ, the titlecase ǅ, an
        // upper- and lowercase letter outside the BMP (surrogate pairs), and a lone high
        // surrogate. Single and double spaces make empty words.
        const QStringList pieces{QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("b"), QStringLiteral(" "),
                                 QStringLiteral("  "), QString::fromUtf8("ä"), QString::fromUtf8("Ä"),
                                 QString::fromUtf8("ß"), QString::fromUtf8("ẞ"), QString::fromUtf8("ǅ"),
                                 QString::fromUtf8("𐐀"), QString::fromUtf8("𐐨"), QString(QChar(0xd801))};
        for (int i = 0; i < kInputs; ++i) {
            const QString a = f.text(pieces, 10);
            const QString b = f.chance(50) ? f.text(pieces, 10) : f.mutate(a);
            // Both orders are checked because the reference is asymmetric, as in the "a a" / "a b"
            // case.
            QCOMPARE(BX_Util_String(a).isSameName(b), sameNameReference(a, b));
            QCOMPARE(BX_Util_String(b).isSameName(a), sameNameReference(b, a));
        }
    }

    void databaseId()
    {
        Fuzzer f(kSeed + 8);
        const QStringList pieces{QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("-"), QStringLiteral("0"),
                                 QStringLiteral("a"), QStringLiteral("f"), QStringLiteral("F"), QStringLiteral("g"),
                                 QStringLiteral("/"), QStringLiteral(".."), QStringLiteral("\n")};
        for (int i = 0; i < kInputs; ++i) {
            // the database id names the photo folder
            const QString uuid = QUuid::createUuidV5(QUuid(), QString::number(i)).toString(QUuid::WithBraces);
            // 70% of the names are mutations of a valid UUID, so near misses such as one uppercase
            // digit or a missing brace dominate.
            const QString name = f.chance(30) ? f.text(pieces, 40) : f.mutate(uuid);
            QCOMPARE(BX_DataBase::isValidDatabaseName(name), isValidUuidText(name));
            QVERIFY(BX_DataBase::isValidDatabaseName(uuid));
            // a row id as SQLite may hand it over: number or text
            const QString number = f.chance(70) ? f.number() : f.mutate(f.number());
            bool readable = false;
            const qlonglong wide = QVariant(number).toLongLong(&readable);
            // An id fits when the text reads as a qlonglong and survives a round trip through int.
            const bool fits = readable && wide == qlonglong(int(wide));
            // an id that fits is taken as it is, any other is no id - never a wrapped one
            QCOMPARE(qlonglong(BX_DB_TableModel::storedId(QVariant(number))), fits ? wide : 0);
            // For unreadable text, wide is 0, and the integer path must then give 0 as well.
            const int fromInt = BX_DB_TableModel::storedId(QVariant(wide));
            QCOMPARE(qlonglong(fromInt), wide == qlonglong(int(wide)) ? wide : 0);
        }
    }

    void icalendarText()
    {
        Fuzzer f(kSeed + 9);
        const QStringList pieces{QStringLiteral("a"), QStringLiteral(" "), QStringLiteral(","), QStringLiteral(";"),
                                 QStringLiteral("\\"), QStringLiteral("\n"), QStringLiteral("\r"),
                                 QStringLiteral("\r\n"), QStringLiteral("\t"), QString(QChar(0x01)),
                                 QString::fromUtf8("ü"), QString::fromUtf8("€"), QString::fromUtf8("😀"),
                                 QStringLiteral("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx")};
        for (int i = 0; i < kInputs; ++i) {
            const QString text = f.text(pieces, 30);
            const QString escaped = BX_DB_EntityTermin::icsEscape(text);
            // Escaped text keeps no control character other than tab, because line ends are
            // escaped and other controls dropped.
            for (const QChar c : escaped)
                QVERIFY(c.unicode() >= 0x20 || c == QLatin1Char('\t'));
            QString expected = text;
            // CRLF is replaced before lone CR, so "\r\n" turns into one newline and not two. This
            // matches the unescape, which turns every "\n" into a newline.
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            // The class skips 0x09 and 0x0a, so tab and newline remain and only the other controls
            // are expected to vanish.
            expected.remove(QRegularExpression(QStringLiteral("[\\x00-\\x08\\x0b-\\x1f]")));
            QCOMPARE(icsUnescape(escaped), expected);

            const QString line = QStringLiteral("DESCRIPTION:") + escaped;
            // Every physical line stays within 75 UTF-8 bytes, each continuation starts with a
            // space, and the whole ends with CRLF. The 42-character piece and the multi-byte
            // characters force folds at awkward byte positions.
            const QString folded = BX_DB_EntityTermin::icsLine(line);
            QVERIFY(folded.endsWith(QStringLiteral("\r\n")));
            const QStringList physical = folded.chopped(2).split(QStringLiteral("\r\n"));
            for (int p = 0; p < physical.size(); ++p) {
                QVERIFY(physical.at(p).toUtf8().size() <= 75);
                QVERIFY(p == 0 || physical.at(p).startsWith(QLatin1Char(' ')));
            }
            QString unfolded = folded.chopped(2);
            unfolded.replace(QStringLiteral("\r\n "), QString());
            // Removing each CRLF-plus-space must restore the line exactly, so no character may be
            // lost or split by a fold.
            QCOMPARE(unfolded, line);

            // a whole event from hostile stored values
            const QList<QVariant> values{1, f.mutate(QStringLiteral("05.01.2015")), 0, 0,
                                         f.mutate(QStringLiteral("18:00")), f.mutate(QStringLiteral("19:30")),
                                         text, f.text(pieces, 20), 0};
            const BX_DB_EntityTermin termin(nullptr, 1, values);
            const QString event = termin.icsString();
            // An empty event means the values were refused, and then there is nothing to check.
            if (event.isEmpty())
                continue;
            QVERIFY(event.startsWith(QStringLiteral("BEGIN:VEVENT\r\n")));
            QVERIFY(event.endsWith(QStringLiteral("END:VEVENT\r\n")));
            for (const QString &l : event.chopped(2).split(QStringLiteral("\r\n")))
                QVERIFY(l.toUtf8().size() <= 75 && !l.contains(QLatin1Char('\n')) && !l.contains(QLatin1Char('\r')));
        }
    }
};

BX_TEST_CLASS(TstFuzz)
#include "tst_fuzz.moc"
