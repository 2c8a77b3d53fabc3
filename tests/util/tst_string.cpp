// The text value type: percentages with counts, line breaking for printed
// cells, line counts, tolerant name comparison and the CSV-safe form.
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTranslator>

// The test slots are declared here and defined below. QTest runs each private slot, and feeds a
// slot named X the rows from X_data.
class TstUtilString : public QObject
{
    Q_OBJECT

private slots:
    void sharesData();
    void stringFromValues_data();
    void stringFromValues();
    void stringFromValuesTranslated();
    void nameNumberString_data();
    void nameNumberString();
    void nStringRows_data();
    void nStringRows();
    void isSameName_data();
    void isSameName();
    void csvString_data();
    void csvString();
    void csvValue_data();
    void csvValue();
    void normalizeString_data();
    void normalizeString();
    void normalizeStringKeepsEveryWord();
    void declaredLength_data();
    void declaredLength();
};

// Building the value from a QString shares its buffer rather than copying it, so constData is the
// same. Appending to a copy detaches that copy and leaves the original text unchanged.
void TstUtilString::sharesData()
{
    const QString text = QStringLiteral("Anna Maria");
    const BX_Util_String shared(text);
    QCOMPARE(shared.constData(), text.constData());
    BX_Util_String copy = shared;
    copy.append(QLatin1Char('!'));
    QCOMPARE(shared, text);
    QCOMPARE(copy, QStringLiteral("Anna Maria!"));
}

// The percentage is n * 100 / total, truncated toward zero: 2 of 3 gives 66 and -1 of 3 gives -33.
// A total of 0 shows a dash instead of a percentage, and the counts always follow in parentheses.
void TstUtilString::stringFromValues_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quarter") << 1 << 4 << "25 %  (1 von 4)";
    QTest::newRow("no total") << 0 << 0 << "-  (0 von 0)";
    QTest::newRow("count without total") << 3 << 0 << "-  (3 von 0)";
    QTest::newRow("one third") << 1 << 3 << "33 %  (1 von 3)";
    QTest::newRow("two thirds truncated") << 2 << 3 << "66 %  (2 von 3)";
    QTest::newRow("all") << 3 << 3 << "100 %  (3 von 3)";
    QTest::newRow("above total") << 5 << 4 << "125 %  (5 von 4)";
    QTest::newRow("negative truncated toward zero") << -1 << 3 << "-33 %  (-1 von 3)";
    // exact percentages must not lose a point to binary rounding
    QTest::newRow("29 of 100") << 29 << 100 << "29 %  (29 von 100)";
    QTest::newRow("57 of 100") << 57 << 100 << "57 %  (57 von 100)";
    QTest::newRow("7 of 50") << 7 << 50 << "14 %  (7 von 50)";
    QTest::newRow("none") << 0 << 12 << "0 %  (0 von 12)";
}

void TstUtilString::stringFromValues()
{
    QFETCH(int, n);
    QFETCH(int, total);
    QFETCH(QString, expected);
    QCOMPARE(QString(BX_Util_String::stringFromValues(n, total)), expected);
}

// The translator is removed before the compare, because a failing QCOMPARE returns at once and
// would otherwise leave a destroyed local translator installed. The Hungarian text swaps the two
// counts. The last check shows that without a translator the German source text comes back.
void TstUtilString::stringFromValuesTranslated()
{
    struct Case {
        const char *language;
        const char *expected;
    };
    const Case cases[] = {{"en", "25 %  (1 of 4)"}, {"hu", "25 %  (4 közül 1)"}};
    for (const Case &c : cases) {
        QTranslator translator;
        const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_")
                             + QLatin1String(c.language) + QStringLiteral(".qm");
        QVERIFY2(translator.load(file), qPrintable(file));
        QCoreApplication::installTranslator(&translator);
        const QString text = BX_Util_String::stringFromValues(1, 4);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(text, QString::fromUtf8(c.expected));
    }
    QCOMPARE(QString(BX_Util_String::stringFromValues(1, 4)), QStringLiteral("25 %  (1 von 4)"));
}

// A number of 0 counts as no number. With no name either, the result is the global dash. A number
// alone gets a leading blank, and both together give " 12:   Anna".
void TstUtilString::nameNumberString_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << QString() << 0 << QString(BX_Util_Global::trDash());
    QTest::newRow("number only") << QString() << 7 << " 7";
    QTest::newRow("name only") << "Anna" << 0 << "Anna";
    QTest::newRow("both") << "Anna" << 12 << " 12:   Anna";
}

void TstUtilString::nameNumberString()
{
    QFETCH(QString, name);
    QFETCH(int, number);
    QFETCH(QString, expected);
    QCOMPARE(QString(BX_Util_String::nameNumberString(name, number)), expected);
}

// CR, LF and CRLF each end a line, blank lines are not counted, and a text with no visible line
// still counts as 1. For example, "a\n\nb\rc\n" holds a, b and c, giving 3.
void TstUtilString::nStringRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    QTest::newRow("crlf") << "a\r\nb" << 2;
    QTest::newRow("empty") << QString() << 1;
    QTest::newRow("lone lf") << "\n" << 1;
    QTest::newRow("only breaks") << "\r\n\r\n\n" << 1;
    QTest::newRow("one line") << "abc" << 1;
    QTest::newRow("mixed breaks and blank lines") << "a\n\nb\rc\n" << 3;
    QTest::newRow("blank is no break") << "a b" << 1;
}

void TstUtilString::nStringRows()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    QCOMPARE(BX_Util_String::nStringRows(text), rows);
}

// 1 means equal apart from case, 2 the same words in another order, and 0 anything else. Splitting
// on single blanks turns a double blank into an empty word, which matches nothing, hence "two
// blanks" gives 0. The "words not used up" row expects 2 even though the word counts differ.
void TstUtilString::isSameName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("result");
    QTest::newRow("itself") << "Anna Maria" << "Anna Maria" << 1;
    QTest::newRow("case only") << "Anna Maria" << "ANNA MARIA" << 1;
    QTest::newRow("both empty") << "" << "" << 1;
    QTest::newRow("other order") << "Anna Maria" << "maria anna" << 2;
    QTest::newRow("words not used up") << "Anna Anna Maria" << "anna maria maria" << 2;
    QTest::newRow("two blanks") << "Anna  Maria" << "Maria Anna" << 0;
    QTest::newRow("fewer words") << "A B" << "B" << 0;
    QTest::newRow("other word") << "Anna Maria" << "Anna Marie" << 0;
    QTest::newRow("trailing blank") << "Anna " << "Anna" << 0;
    QTest::newRow("different") << "Anna" << "Berta" << 0;
}

void TstUtilString::isSameName()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(int, result);
    QCOMPARE(BX_Util_String(name).isSameName(other), result);
}

// csvString returns a field with commas replaced by ';' and every line break replaced by a tab.
// CRLF counts as one break, while LF followed by CR gives two tabs. The value itself keeps its
// original text, as the kept column shows.
void TstUtilString::csvString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("kept");
    QTest::newRow("comma and lf") << "a,b\nc" << "a;b\tc" << "a;b\nc";
    QTest::newRow("cr") << "a\rb" << "a\tb" << "a\rb";
    QTest::newRow("crlf is one break") << "a\r\nb" << "a\tb" << "a\r\nb";
    QTest::newRow("lfcr") << "a\n\rb" << "a\t\tb" << "a\n\rb";
    QTest::newRow("quotes and semicolons stay") << "\"x\";y" << "\"x\";y" << "\"x\";y";
    QTest::newRow("empty") << QString() << QString() << QString();
}

// The second argument is what a comma becomes, so "Müller, Jan" gets two blanks. A leading =, +, -
// or @ gets an apostrophe in front, even after leading blanks. A lone dash, and such signs later
// in the text, stay as they are.
void TstUtilString::csvValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::newRow("comma becomes a blank") << "Müller, Jan" << "Müller  Jan";
    QTest::newRow("line breaks stay in the record") << "a\r\nb\nc" << "a\tb\tc";
    QTest::newRow("formula") << "=SUMME(A1:A9)" << "'=SUMME(A1:A9)";
    QTest::newRow("plus") << "+49 170" << "'+49 170";
    QTest::newRow("minus with more") << "-  (0 von 0)" << "'-  (0 von 0)";
    QTest::newRow("at") << "@cmd" << "'@cmd";
    QTest::newRow("after blanks") << " =1" << "' =1";
    QTest::newRow("lone dash stays") << "-" << "-";
    QTest::newRow("inside stays") << "a=b" << "a=b";
    QTest::newRow("empty") << QString() << QString();
}

void TstUtilString::csvValue()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QCOMPARE(BX_Util_String::csvValue(text, QLatin1Char(' ')), value);
}

void TstUtilString::csvString()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QFETCH(QString, kept);
    BX_Util_String value(text);
    const QString result = value.csvString();
    QCOMPARE(result, field);
    QCOMPARE(QString(value), kept);
    // Whatever the input, the field must hold no CR, LF or comma.
    QVERIFY(!result.contains(QLatin1Char('\n')));
    QVERIFY(!result.contains(QLatin1Char('\r')));
    QVERIFY(!result.contains(QLatin1Char(',')));
}

// The width of a row is given as the text whose width it is (measured here
// with the painter's own font metrics), so no pixel number is written down.
void TstUtilString::normalizeString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<QStringList>("tooWide");   // texts that must not fit into that width
    // Every line of the expected output begins with a blank and blank lines are dropped, so
    // "abc\n\ndef" becomes " abc\n def".
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << "abc" << QStringList() << QString();
    QTest::newRow("only breaks") << "\r\n\n\r" << "abc" << QStringList() << QString();
    QTest::newRow("fits") << "abc def" << "abc def" << QStringList() << " abc def";
    QTest::newRow("blank lines disappear") << "abc\n\ndef" << "abc" << QStringList() << " abc\n def";
    QTest::newRow("crlf is one break") << "abc\r\ndef" << "abc" << QStringList() << " abc\n def";
    QTest::newRow("two words a line")
        << "aa bb cc dd ee" << " aa bb" << QStringList{" aa bb cc", "cc dd ee"} << " aa bb\n cc dd\n ee";
    // a word that does not fit beside the one opening a line starts a line of
    // its own; the words after it are kept
    QTest::newRow("single words after a break")
        << "aa bbbbbbbbbbbb cc dd" << " bbbbbbbbbbbb" << QStringList{" aa bbbbbbbbbbbb", "bbbbbbbbbbbb cc"}
        << " aa\n bbbbbbbbbbbb\n cc dd";
    QTest::newRow("too wide first word is shortened, the rest kept")
        << "abcdefghijklmnop mn op" << " mn op" << QStringList{" abcdefghijklmnop"}
        << " abc...\n mn op";
    QTest::newRow("too wide word in the middle")
        << "aa abcdefghijklmnop bb" << " aa bb" << QStringList{" abcdefghijklmnop", "aa abcdefghijklmnop"}
        << " aa\n abc...\n bb";
    QTest::newRow("too wide only word of a second line")
        << "aa\nabcdefghijklmnop" << " aa bb" << QStringList{"abcdefghijklmnop"} << " aa\n abc...";
    QTest::newRow("blanks between words collapse")
        << "aa   bb  cc" << " aa bb" << QStringList{"aa   bb  cc", " aa bb cc"} << " aa bb\n cc";
}

void TstUtilString::normalizeString()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(QStringList, tooWide);
    QFETCH(QString, expected);

    // Painting into a QImage gives a painter without any window. The metrics are built on the
    // painter's own device, so they measure text the same way normalizeString does.
    QImage image(400, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Helvetica"), 12));
    const QFontMetrics metrics(painter.font(), painter.device());
    const int width = metrics.boundingRect(widthOf).width();
    // If a font happened to make a listed text fit, the row would test nothing, so that case fails
    // here first.
    for (const QString &wide : tooWide)
        QVERIFY2(metrics.boundingRect(wide).width() > width, qPrintable(wide));

    QCOMPARE(QString(BX_Util_String::normalizeString(&painter, text, width)), expected);
}

// At four widths, from narrower than the widest word up to the whole text, every source word must
// come back in order. The only exception is a word replaced by "...", and that word must be too
// wide on its own.
void TstUtilString::normalizeStringKeepsEveryWord()
{
    const QString text = QStringLiteral("Der Kreislaeufer sperrt fuer den Rueckraum links, "
                                        "danach Uebergang in eine zweite Welle mit Kreuzung");
    QImage image(400, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Helvetica"), 14));
    const QFontMetrics metrics(painter.font(), painter.device());
    // from narrower than the widest word up to the whole text
    for (const QString &widthOf : {QStringLiteral("Kreis"), QStringLiteral("Kreislaeufer"),
                                   QStringLiteral(" Kreislaeufer sperrt"), text}) {
        const int width = metrics.boundingRect(widthOf).width();
        const QString result = BX_Util_String::normalizeString(&painter, text, width);
        const QStringList lines = result.split(QLatin1Char('\n'));
        QStringList words;
        for (const QString &line : lines) {
            QVERIFY2(line.startsWith(QLatin1Char(' ')), qPrintable(result));
            const QStringList lineWords = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY(!lineWords.isEmpty());
            // a line is only shortened when it is one word too wide by itself
            if (lineWords.size() > 1 || !line.endsWith(QStringLiteral("..."))) {
                words << lineWords;
            } else {
                // A shortened line is a blank, three characters and "...", seven in all, as in "
                // abc..." above.
                QCOMPARE(line.size(), 7);
                words << QStringLiteral("...");
            }
        }
        // The text has single blanks only, so it splits into exactly the words counted above.
        // "links," keeps its comma on both sides of the compare.
        const QStringList source = text.split(QLatin1Char(' '));
        QCOMPARE(words.size(), source.size());
        for (int i = 0; i < source.size(); ++i) {
            if (words.at(i) != QStringLiteral("..."))
                QCOMPARE(words.at(i), source.at(i));
            else
                QVERIFY(metrics.boundingRect(QLatin1Char(' ') + source.at(i)).width() > width);
        }
    }
}


// the length an editor or an import allows is the one the schema declares
void TstUtilString::declaredLength_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("length");
    // The length comes from the schema for that table and column. A number column, an unknown
    // column, or a table without that column gives 0.
    QTest::newRow("player name") << int(eEntitySpieler) << "name" << 50;
    QTest::newRow("club name") << int(eEntityVerein) << "name" << 50;
    QTest::newRow("squad remark") << int(eEntityTeamSpieler) << "bemerkung" << 50;
    QTest::newRow("video file, not its name") << int(eEntityVideo) << "filename" << 250;
    QTest::newRow("bookmark address") << int(eEntityWebBrowser) << "url" << 500;
    QTest::newRow("a number column") << int(eEntitySpieler) << "groesse" << 0;
    QTest::newRow("no such column") << int(eEntitySpieler) << "nam" << 0;
    QTest::newRow("a table without names") << int(eEntityTeam) << "name" << 0;
}

void TstUtilString::declaredLength()
{
    QFETCH(int, type);
    QFETCH(QString, column);
    QFETCH(int, length);
    QCOMPARE(BX_Util_String::declaredLength(eEntityType(type), column), length);
    // playerNameLength must match the 50 declared for the player name column.
    QCOMPARE(BX_Util_String::playerNameLength(), 50);
}

BX_TEST_CLASS(TstUtilString)
#include "tst_string.moc"
