// Playing positions: number, flags and text of the translated abbreviations.
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"
#include "BX_Util_Position.h"

#include <QCoreApplication>
#include <QHash>
#include <QTest>
#include <QTranslator>

namespace {

// A translation that renames the abbreviations, as a language may do.
class RenamingTranslator : public QTranslator
{
public:
    // Answers only lookups in the "QObject" context and returns an empty string for anything else,
    // so Qt falls back to the source text; the position code is expected to look its abbreviations
    // up in that context.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Maps each German abbreviation to the one it is renamed to; an abbreviation not listed
        // yields an empty string from value().
        static const QHash<QString, QString> names = {
            {"TW", "GK"}, {"LA", "LW"}, {"RL", "LB"}, {"RM", "CB"},
            {"RR", "RB"}, {"RA", "RW"}, {"KR", "P"},
        };
        if (qstrcmp(context, "QObject") != 0)
            return QString();
        return names.value(QString::fromLatin1(sourceText));
    }
    // Reports itself as holding translations, because a QTranslator with no loaded file otherwise
    // reports itself as empty.
    bool isEmpty() const override { return false; }
};

// "1010000" -> the flags TW and RL
QString flagDigits(const BX_Util_Position &position)
{
    // Slot 0 of flags is never read here; slots 1 to 7 hold TW, LA, RL, RM, RR, RA, KR, in the
    // order the digit string is written.
    QString digits;
    for (int index = 1; index <= 7; ++index)
        digits += position.flags[index] ? QLatin1Char('1') : QLatin1Char('0');
    return digits;
}

}

class TstUtilPosition : public QObject
{
    Q_OBJECT

private slots:
    void fromNumber_data();
    void fromNumber();
    void fromFlags_data();
    void fromFlags();
    void fromText_data();
    void fromText();
    void everyCombinationRoundTrips();
    void renamedAbbreviations();
    void installedTranslations_data();
    void installedTranslations();
};

// Each decimal digit 1 to 7 of the number sets one position. The digits 0, 8 and 9, repeats and
// digit order change nothing. For example, 247 gives 2 for LA, 4 for RM and 7 for KR, which is
// "0101001". The table expects a negative number to set no flag.
void TstUtilPosition::fromNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("flags");   // TW LA RL RM RR RA KR
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << "0000000" << "";
    QTest::newRow("goalkeeper") << 1 << "1000000" << "TW";
    QTest::newRow("TW and RL") << 13 << "1010000" << "TW, RL";
    QTest::newRow("LA, RM and KR") << 247 << "0101001" << "LA, RM, KR";
    QTest::newRow("all seven") << 1234567 << "1111111" << "TW, LA, RL, RM, RR, RA, KR";
    QTest::newRow("digits out of order") << 31 << "1010000" << "TW, RL";
    QTest::newRow("repeated digit") << 77 << "0000001" << "KR";
    QTest::newRow("8 and 9 name no position") << 189 << "1000000" << "TW";
    QTest::newRow("zero digits ignored") << 1030 << "1010000" << "TW, RL";
    QTest::newRow("only unknown digits") << 98 << "0000000" << "";
    QTest::newRow("negative") << -13 << "0000000" << "";
}

void TstUtilPosition::fromNumber()
{
    QFETCH(int, number);
    QFETCH(QString, flags);
    QFETCH(QString, text);

    // The number is kept as given even when it is not canonical: 31 stays 31, although its flags
    // print as "TW, RL".
    BX_Util_Position position(number);
    QCOMPARE(position.number, number);   // a received number is kept as it is
    QVERIFY(!position.flags[0]);
    QCOMPARE(flagDigits(position), flags);
    QCOMPARE(QString(position.toString()), text);

    // deriving the flags again changes nothing
    position.number2Flags();
    // Calling number2Flags a second time must neither add flags nor rewrite the number.
    QCOMPARE(flagDigits(position), flags);
    QCOMPARE(position.number, number);
}

// The canonical number joins the digits of the set positions in ascending order: TW and RL give 1
// and 3, which is 13.
void TstUtilPosition::fromFlags_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << "0000000" << 0 << "";
    QTest::newRow("TW and RL") << "1010000" << 13 << "TW, RL";
    QTest::newRow("LA, RM and KR") << "0101001" << 247 << "LA, RM, KR";
    QTest::newRow("only KR") << "0000001" << 7 << "KR";
    QTest::newRow("all seven") << "1111111" << 1234567 << "TW, LA, RL, RM, RR, RA, KR";
}

void TstUtilPosition::fromFlags()
{
    QFETCH(QString, flags);
    QFETCH(int, number);
    QFETCH(QString, text);

    // f[i] stands for flags[i + 1], because the constructor takes the seven positions in flag
    // order.
    bool f[7];
    for (int i = 0; i < 7; ++i)
        f[i] = flags.at(i) == QLatin1Char('1');
    BX_Util_Position position(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
    QCOMPARE(position.number, number);
    QCOMPARE(flagDigits(position), flags);
    QVERIFY(!position.flags[0]);
    QCOMPARE(QString(position.toString()), text);

    // the canonical number is computed from the flags, whatever number was held
    BX_Util_Position canonical(number == 0 ? 98 : number * 10);
    // The seed 98 for an empty set, or number*10 otherwise, always differs from the expected
    // number (0*10 would still be 0), so this check shows that flags2number overwrites the number
    // it holds.
    for (int i = 0; i < 7; ++i)
        canonical.flags[i + 1] = f[i];
    canonical.flags2number();
    QCOMPARE(canonical.number, number);
}

// Blanks and commas separate the parts, and the match is case-sensitive. Unknown parts and repeats
// are skipped, and the result is canonical whatever the order. "TW;RL" is a single unknown part,
// so it gives 0.
void TstUtilPosition::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");

    QTest::newRow("printed form") << "TW, RL" << 13;
    QTest::newRow("blank, other order") << "RL TW" << 13;
    QTest::newRow("comma") << "RL,TW" << 13;
    QTest::newRow("comma and blank") << "RL, TW" << 13;
    QTest::newRow("two blanks") << "TW  RL" << 13;
    QTest::newRow("all seven backwards") << "KR, RA, RR, RM, RL, LA, TW" << 1234567;
    QTest::newRow("repeated") << "TW TW" << 1;
    QTest::newRow("unknown part skipped") << "XX, TW" << 1;
    QTest::newRow("lower case") << "tw, rl" << 0;
    QTest::newRow("semicolon is no separator") << "TW;RL" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("trailing separator") << "KR," << 7;
}

void TstUtilPosition::fromText()
{
    QFETCH(QString, text);
    QFETCH(int, number);

    const BX_Util_Position position(text);
    QCOMPARE(position.number, number);
    // The flags parsed from the text must match the flags derived from the expected number.
    QCOMPARE(flagDigits(position), flagDigits(BX_Util_Position(number)));
    QVERIFY(!position.flags[0]);
}

void TstUtilPosition::everyCombinationRoundTrips()
{
    // Bit i of the mask selects position i + 1. For example, mask 69 sets bits 0, 2 and 6, which
    // gives the expected number 137.
    for (int mask = 0; mask < 128; ++mask) {
        bool f[7];
        int expected = 0;
        for (int i = 0; i < 7; ++i) {
            f[i] = mask & (1 << i);
            if (f[i])
                expected = expected * 10 + i + 1;
        }
        const BX_Util_Position fromFlags(f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
        QCOMPARE(fromFlags.number, expected);
        // Every one of the 128 subsets must survive both round trips, flags to number to flags and
        // flags to text to number.
        const BX_Util_Position fromNumber(fromFlags.number);
        QCOMPARE(flagDigits(fromNumber), flagDigits(fromFlags));
        const BX_Util_Position fromText(fromFlags.toString());
        QCOMPARE(fromText.number, expected);
    }
}

void TstUtilPosition::renamedAbbreviations()
{
    RenamingTranslator translator;
    QCoreApplication::installTranslator(&translator);

    // All results are gathered before the translator is removed, because a failing QCOMPARE
    // returns at once and would leave the translator installed for later tests.
    const QString printed = BX_Util_Position(13).toString();
    const int renamed = BX_Util_Position(QStringLiteral("LB GK")).number;
    const int german = BX_Util_Position(QStringLiteral("TW, RL")).number;
    // The digits are out of order, yet the text comes out in canonical order, and parsing it gives
    // back 1234567.
    const QString all = BX_Util_Position(7654321).toString();
    const int allBack = BX_Util_Position(all).number;

    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(printed, QStringLiteral("GK, LB"));
    QCOMPARE(renamed, 13);
    QCOMPARE(german, 0);   // the German abbreviations are not the installed language's
    QCOMPARE(all, QStringLiteral("GK, LW, LB, CB, RB, RW, P"));
    QCOMPARE(allBack, 1234567);
    // without the translation the German forms are back
    QCOMPARE(QString(BX_Util_Position(13).toString()), QStringLiteral("TW, RL"));
}

void TstUtilPosition::installedTranslations_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("hu") << "hu";
}

// Loads the .qm file from res beside the test executable; a failed load names the path in the
// failure message.
void TstUtilPosition::installedTranslations()
{
    QFETCH(QString, language);
    QTranslator translator;
    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_") + language
                         + QStringLiteral(".qm");
    QVERIFY2(translator.load(file), qPrintable(file));
    QCoreApplication::installTranslator(&translator);

    const QString tw = BX_Util_Global::trTW();
    const QString rl = BX_Util_Global::trRL();
    const QString printed = BX_Util_Position(31).toString();
    const int back = BX_Util_Position(printed).number;
    const int german = BX_Util_Position(QStringLiteral("TW RL")).number;

    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(printed, tw + QStringLiteral(", ") + rl);
    QCOMPARE(back, 13);
    // The German text can only be expected to be rejected when both abbreviations are renamed in
    // this language; if one of them is unchanged, that part still parses and the number is not 0.
    if (tw != QStringLiteral("TW") && rl != QStringLiteral("RL"))
        QCOMPARE(german, 0);
    else
        QVERIFY(german != 0);
}

BX_TEST_CLASS(TstUtilPosition)
#include "tst_position.moc"
