// Broken and hostile squad files: what the import hands over (the players
// that are stored), what it tells the user about the lines it left out,
// and the preview text. Every file is built here as bytes.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSquadImportNotes.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QLabel>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace {

// Joins players as name=number with "|". There is no column part, and an empty list gives an empty
// string, which matches the rows that store nobody.
QString describeBroken(const BX_UI_Dialog_ImportPlayers::Players &players)
{
    QStringList list;
    for (const auto &p : players)
        list << QStringLiteral("%1=%2").arg(p.first).arg(p.second);
    return list.join(QLatin1Char('|'));
}

// A header plus count - 1 data lines, so count lines in all, where line i holds number i % 99. For
// manyLines(5000) the last player is "Spieler 4999=49", since 4999 - 99 * 50 = 49.
QByteArray manyLines(int count)
{
    QByteArray bytes("Name,Nummer\n");
    for (int i = 1; i < count; ++i)
        bytes += "Spieler " + QByteArray::number(i) + "," + QByteArray::number(i % 99) + "\n";
    return bytes;
}

}

class TstImportPlayersBroken : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    // file bytes -> the players handed over and the note the dialog shows
    // (in German, as the program shows it)
    void brokenFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("players");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("count"); // lines taken "von" lines that hold something

        QTest::newRow("sound file") << QByteArray("Name,Nummer\nAnna Alt,7\nBea Berg,12\n") << "Anna Alt=7|Bea Berg=12"
                                    << "" << QStringLiteral("2 von 2");
        // The length 26 is given because the literal holds a NUL. 12 header bytes, 8 for Anna's
        // line and 6 for Bea's line make 26.
        QTest::newRow("NUL byte in a name") << QByteArray("Name,Nummer\nAn\0na,7\nBea,8\n", 26) << "Bea=8"
                                            << "Zeile 2 wurde nicht \u00fcbernommen: Der Name enth\u00e4lt Steuerzeichen." << QStringLiteral("1 von 2");
        QTest::newRow("escape and tab in names")
            << QByteArray("Name,Nummer\nAnna\x1b[31m,7\nBea\tBerg,8\nCarla,9\n") << "Carla=9"
            << "Zeile 2 wurde nicht \u00fcbernommen: Der Name enth\u00e4lt Steuerzeichen.\n"
               "Zeile 3 wurde nicht \u00fcbernommen: Der Name enth\u00e4lt Steuerzeichen." << QStringLiteral("1 von 3");
        QTest::newRow("a lone \\xc3 line") << QByteArray("Name,Nummer\n\xc3\nBea,8\n") << "Bea=8"
                                           << "Zeile 2 wurde nicht \u00fcbernommen: Sie ist kein UTF-8-Text." << QStringLiteral("1 von 2");
        QTest::newRow("Latin-1 umlaut") << QByteArray("Name,Nummer\nM\xfcller,4\nM\xc3\xbcller,5\n") << "M\u00fcller=5"
                                        << "Zeile 2 wurde nicht \u00fcbernommen: Sie ist kein UTF-8-Text." << QStringLiteral("1 von 2");
        // One bad byte refuses the whole line, even when it sits only in the number cell. Nobody
        // is taken, hence "0 von 1".
        QTest::newRow("bad byte in the number cell only") << QByteArray("Name,Nummer\nAnna,7\xff\n") << ""
                                                          << "Zeile 2 wurde nicht \u00fcbernommen: Sie ist kein UTF-8-Text." << QStringLiteral("0 von 1");
        QTest::newRow("byte order mark, CRLF and CR")
            << QByteArray("\xEF\xBB\xBFName,Nummer\r\nAnna,1\rBea,2\r\n") << "Anna=1|Bea=2" << "" << QStringLiteral("2 von 2");
        QTest::newRow("ampersand stays") << QByteArray("Name,Nummer\nM\xc3\xbcller & Sohn,4\n") << "M\u00fcller & Sohn=4"
                                         << "" << QStringLiteral("1 von 1");
        QByteArray twelve("Name,Nummer\n");
        for (int i = 0; i < 12; ++i)
            twelve += "X\x01" + QByteArray::number(i) + ",1\n";
        QString twelveNote;
        for (int line = 2; line <= 11; ++line)
            twelveNote += QStringLiteral("Zeile %1 wurde nicht \u00fcbernommen: Der Name enth\u00e4lt Steuerzeichen.\n").arg(line);
        twelveNote += QStringLiteral("2 weitere Zeilen wurden ausgelassen oder ge\u00e4ndert.");
        QTest::newRow("twelve refused, ten named") << twelve << "" << twelveNote << QStringLiteral("0 von 12");
        // one line past the named ones is said in the singular
        QByteArray eleven("Name,Nummer\n");
        for (int i = 0; i < 11; ++i)
            eleven += "X\x01" + QByteArray::number(i) + ",1\n";
        // section(..., 0, 9) keeps the ten named lines without their last line end. The singular
        // summary then follows for the eleventh.
        QString elevenNote = twelveNote.section(QLatin1Char('\n'), 0, 9);
        elevenNote += QStringLiteral("\n1 weitere Zeile wurde ausgelassen oder ge\u00e4ndert.");
        QTest::newRow("eleven refused, ten named") << eleven << "" << elevenNote << QStringLiteral("0 von 11");

        // a line over the byte bound no longer takes the lines before it along,
        // and the cut is said
        const QByteArray huge = "Name,Nummer\nAnna,7\n" + QByteArray(3 * 1024 * 1024, 'x') + ",9\nBea,8\n";
        // Only the header and Anna precede the oversized line, so the note says 2 lines were read
        // and "1 von 1" player is taken.
        QTest::newRow("a line past the byte bound")
            << huge << "Anna=7"
            << "Die Datei ist gr\u00f6\u00dfer als 1 MB: Nur die ersten 2 Zeilen wurden gelesen, der Rest der Datei nicht." << QStringLiteral("1 von 1");
        // only the header before the byte bound: one line read, said in the singular
        QTest::newRow("only the header before the byte bound")
            << "Name,Nummer\n" + QByteArray(3 * 1024 * 1024, 'x') + ",9\nBea,8\n" << ""
            << "Die Datei ist gr\u00f6\u00dfer als 1 MB: Nur die erste Zeile wurde gelesen, der Rest der Datei nicht."
            << QStringLiteral("0 von 0");
        QByteArray longFile = manyLines(20000);
        QTest::newRow("more lines than the bound")
            << longFile << QStringLiteral("Spieler 4999=49")
            << "Die Datei hat mehr als 5000 Zeilen: Die Zeilen ab Zeile 5001 wurden nicht gelesen." << QStringLiteral("4999 von 4999");
        // Exactly 5000 lines reaches the bound without passing it, so no note appears.
        QTest::newRow("exactly the bound") << manyLines(5000) << QStringLiteral("Spieler 4999=49") << "" << QStringLiteral("4999 von 4999");
    }
    void brokenFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, players);
        QFETCH(QString, note);
        QFETCH(QString, count);
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("kader.csv"), bytes));
        const auto got = dialog.getPlayers();
        // long files: the last player stands for all of them
        if (players.startsWith(QLatin1String("Spieler ")))
            QCOMPARE(describeBroken({got.last()}), players);
        else
            QCOMPARE(describeBroken(got), players);
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("labelNotes"));
        QVERIFY(label);
        // the count of the lines taken, then what became of the others
        const QString said = BX_TestSquadImport::takenNote(count);
        // The count line always comes first. A remark follows it after a line end only when the
        // row has one.
        QCOMPARE(label->text(), note.isEmpty() ? said : said + QLatin1Char('\n') + note);
        // The label shows even with no remarks, because the count line is always there.
        QVERIFY(!label->isHidden());
        // no stored name carries a control character or a replacement character
        for (const auto &p : got) {
            QVERIFY(!p.first.contains(QChar(0xFFFD)));
            for (const QChar c : p.first)
                QVERIFY(c.category() != QChar::Other_Control);
        }
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidgetPlayers"));
        // The table holds one row per player taken.
        QCOMPARE(table->rowCount(), got.size());
    }

    // The preview shows the file's text as it is: an ampersand as an
    // ampersand, markup as text, a NUL as its symbol; the header green.
    void previewText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ampersand") << QByteArray("Name,Nummer\nM\xc3\xbcller & Sohn,4\n")
                                   << QStringLiteral("Name,Nummer\nM\u00fcller & Sohn,4");
        QTest::newRow("markup") << QByteArray("Name,Nummer\n<b>Anna</b> &amp;,7\n")
                                << QStringLiteral("Name,Nummer\n<b>Anna</b> &amp;,7");
        // The length 19 is given because of the NUL. The control characters show as symbols from
        // the Unicode Control Pictures block.
        QTest::newRow("NUL and escape") << QByteArray("Name,Nummer\nA\0B\x1b,7\n", 19)
                                        << QStringLiteral("Name,Nummer\nA\u2400B\u241b,7");
        // An undecodable line still shows in the preview, as a replacement character.
        QTest::newRow("undecodable") << QByteArray("Name,Nummer\n\xc3\n") << QStringLiteral("Name,Nummer\n\ufffd");
    }
    void previewText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("vorschau.csv"), bytes));
        auto *preview = dialog.findChild<QTextEdit *>(QStringLiteral("textEditFile"));
        QCOMPARE(preview->toPlainText(), shown);
        QVERIFY(preview->toHtml().contains(QStringLiteral("#7fff00")));
    }

    // the byte splitter on its own: line ends, the cut and its flags
    void readBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // With more set, bytes follow past those given, so the last incomplete line is dropped and
        // cutAtBytes is set.
        QTest::addColumn<bool>("more");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<int>>("undecodable");
        QTest::addColumn<bool>("cutAtBytes");
        QTest::newRow("empty") << QByteArray() << false << QStringList() << QList<int>() << false;
        QTest::newRow("no last line end") << QByteArray("a\nb") << false << QStringList{"a", "b"} << QList<int>()
                                          << false;
        // "\r\n" ends a single line, and empty lines survive as empty strings.
        QTest::newRow("empty lines kept") << QByteArray("a\n\n\r\nb\n") << false << QStringList{"a", "", "", "b"}
                                          << QList<int>() << false;
        QTest::newRow("cut line left out") << QByteArray("a\nb\npart") << true << QStringList{"a", "b"}
                                           << QList<int>() << true;
        // With no line end at all and more set, nothing is kept.
        QTest::newRow("cut without a line end") << QByteArray("xxxx") << true << QStringList() << QList<int>() << true;
        QTest::newRow("overlong and surrogate bytes")
            << QByteArray("\xc0\xaf\n\xed\xa0\x80\nok\n") << false << QStringList{"\ufffd\ufffd", "\ufffd\ufffd\ufffd", "ok"}
            << QList<int>{0, 1} << false;
    }
    void readBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, more);
        QFETCH(QStringList, lines);
        QFETCH(QList<int>, undecodable);
        QFETCH(bool, cutAtBytes);
        const auto source = BX_UI_Dialog_ImportPlayers::readBytes(bytes, more);
        QCOMPARE(source.lines, lines);
        // undecodable comes back unordered, so it is sorted before the compare. readBytes alone
        // never sets cutAtLines.
        QList<int> bad = source.undecodable.values();
        std::sort(bad.begin(), bad.end());
        QCOMPARE(bad, undecodable);
        QCOMPARE(source.cutAtBytes, cutAtBytes);
        QVERIFY(!source.cutAtLines);
    }
};

BX_TEST_CLASS(TstImportPlayersBroken)
#include "tst_importplayers_broken.moc"
