// Reading a CSV list of players for the squad import: the reader as a
// table, and the dialog's preview, columns and stored options.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

using Reading = BX_UI_Dialog_ImportPlayers::Reading;

namespace {

// Renders a Reading as "name/number" columns, a space, then every player as name=number joined by
// "|". One string thus checks the chosen columns and the players together. An empty list leaves a
// trailing space, as in "1/2 ".
QString describe(const Reading &r)
{
    QStringList players;
    for (const auto &p : r.players)
        players << QStringLiteral("%1=%2").arg(p.first).arg(p.second);
    return QStringLiteral("%1/%2 %3").arg(r.nameColumn).arg(r.numberColumn).arg(players.join(QLatin1Char('|')));
}

}

class TstImportPlayers : public QObject
{
    Q_OBJECT

private slots:
    // Clears stored settings before each test, so options that dialogPreviewAndUpdate stores
    // cannot become the next dialog's starting values.
    void init() { BX_Test::clearSettings(); }

    // Each row gives the text, the options, the columns passed in and the expected describe()
    // result. In "defaults", detection on the header "Name,Nummer" gives columns 1/2, so "Anna
    // Alt,7" becomes Anna Alt=7. Rows that pass 0/0 show that detection sets the columns from the
    // header. "capitals detect nothing" shows that an unmatched header turns the passed 1/2 into
    // 0/0 with no players.
    void reader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasHeader");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<bool>("autoDetect");
        QTest::addColumn<int>("nameColumn");
        QTest::addColumn<int>("numberColumn");
        QTest::addColumn<QString>("expected");

        QTest::newRow("defaults") << "Name,Nummer\nAnna Alt,7\nBea Berg,12" << true << "," << true << 1 << 2
                                  << "1/2 Anna Alt=7|Bea Berg=12";
        QTest::newRow("semicolons, Vorname and Nachname")
            << "Vorname;Nachname;Nummer\nAnna;Alt;3" << true << ";" << true << 0 << 0 << "1/3 Anna=3";
        QTest::newRow("Rueckennummer counts") << "Name,Rueckennummer\nAnna,5" << true << "," << true << 0 << 0
                                              << "1/2 Anna=5";
        QTest::newRow("capitals detect nothing") << "NAME,NUMMER\nAnna,5" << true << "," << true << 1 << 2 << "0/0 ";
        // A number cell that is not all digits, or is too large, reads as 0. Leading zeros fall
        // away, so "007" gives 7.
        QTest::newRow("7a and 007 and too large")
            << "Name,Nummer\nA,7a\nB,007\nC,99999999999" << true << "," << true << 0 << 0 << "1/2 A=0|B=7|C=0";
        QTest::newRow("a quoted cell keeps its separator")
            << "Name,Nummer\n\"Alt, Anna\",4" << true << "," << true << 0 << 0 << "1/2 Alt, Anna=4";
        // The unclosed quote spoils only its own line; Bea on the next line is still read.
        QTest::newRow("an open quote names nobody")
            << "Name,Nummer\n\"Alt, Anna,4\nBea,5" << true << "," << true << 0 << 0 << "1/2 Bea=5";
        // An empty line, an empty name and a name of spaces only each yield no player.
        QTest::newRow("empty lines and names are skipped")
            << "Name,Nummer\n\nAnna,1\n,2\n  ,3" << true << "," << true << 0 << 0 << "1/2 Anna=1";
        // Without a header and without detection, the passed columns 1/2 are kept and the first
        // line counts as data.
        QTest::newRow("no header: the first line is data") << "Anna,1\nBea,2" << false << "," << false << 1 << 2
                                                           << "1/2 Anna=1|Bea=2";
        // Detection with no header line finds nothing, which gives 0/0 and no players, even though
        // 1/2 were passed.
        QTest::newRow("no header, detection finds nothing") << "Anna,1" << false << "," << true << 1 << 2 << "0/0 ";
        QTest::newRow("long separator") << "Name::Nummer\nAnna::8" << true << "::" << true << 0 << 0 << "1/2 Anna=8";
        QTest::newRow("too few cells for the number") << "Name,Nummer\nAnna" << true << "," << true << 0 << 0
                                                      << "1/2 ";
        // With an empty separator the whole line is one cell. The name column becomes 1, the
        // number column 0, and each number stays 0.
        QTest::newRow("empty separator keeps the line whole") << "Name\nAnna, 3" << true << "" << true << 0 << 0
                                                              << "1/0 Anna, 3=0";
    }
    void reader()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasHeader);
        QFETCH(QString, separator);
        QFETCH(bool, autoDetect);
        QFETCH(int, nameColumn);
        QFETCH(int, numberColumn);
        QFETCH(QString, expected);
        // The text is split on "\n" only, so every line reaches readLines exactly as written in
        // the row.
        const Reading r = BX_UI_Dialog_ImportPlayers::readLines(text.split(QLatin1Char('\n')), hasHeader, nameColumn,
                                                                numberColumn, separator, autoDetect);
        QCOMPARE(describe(r), expected);
    }

    // The preview shows the file's text, never its markup; the header line
    // is green and bold; Update reads again with the shown options and
    // stores them.
    void dialogPreviewAndUpdate()
    {
        BX_DataBase db(nullptr);
        // An in-memory database, so the dialog touches no file on disk.
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        const QString path = BX_Test::writeTempFile(
            QStringLiteral("kader.csv"), "Name,Nummer\r\n<b>Anna</b>,7\r\n<img src=x>,9\r\nBea,<i>1</i>\r\n");
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        dialog.initCSVFile(path);
        auto players = dialog.getPlayers();
        QCOMPARE(players.size(), 3);
        QCOMPARE(players.at(0).first, QStringLiteral("<b>Anna</b>"));
        QCOMPARE(players.at(0).second, 7);
        QCOMPARE(players.at(2).second, 0);
        auto *preview = dialog.findChild<QTextEdit *>(QStringLiteral("textEditFile"));
        // The CR of each CRLF does not show, and the final line end adds no empty line.
        QCOMPARE(preview->toPlainText(),
                 QStringLiteral("Name,Nummer\n<b>Anna</b>,7\n<img src=x>,9\nBea,<i>1</i>"));
        // The header line's colour appears only in the HTML, not in the plain text.
        QVERIFY(preview->toHtml().contains(QStringLiteral("#7fff00")));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidgetPlayers"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("<img src=x>"));

        // no header: the first line becomes a player
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonHasHeader"))->setChecked(false);
        // With the header off and number column 0, Update reads again. The header line becomes the
        // player Name with number 0, so four players come back.
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxNumberColumn"))->setValue(0);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonUpdate"))->click();
        players = dialog.getPlayers();
        QCOMPARE(players.size(), 4);
        QCOMPARE(players.first(), (std::pair<QString, int>(QStringLiteral("Name"), 0)));
        // Update stores the shown options in QSettings under these keys. The name column stays at
        // 1.
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("importPlayersHasHeader")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("importPlayersNameColumn")).toInt(), 1);
        QCOMPARE(settings.value(QStringLiteral("importPlayersNumberColumn")).toInt(), 0);
        QCOMPARE(settings.value(QStringLiteral("importPlayersSeparator")).toString(), QStringLiteral(","));
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxNameColumn"))->maximum(), 99);
    }

    // A file that cannot be opened lists nobody; a huge one is read only so far.
    void missingAndHugeFiles()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        dialog.initCSVFile(BX_Test::tempPath(QStringLiteral("missing.csv")));
        // A file that cannot be opened gives an empty list and no error.
        QVERIFY(dialog.getPlayers().isEmpty());
        QByteArray big("Name,Nummer\n");
        // The header plus maxLines + 100 data lines. Reading stops after maxLines lines, header
        // included, so maxLines - 1 players remain.
        for (int i = 0; i < BX_UI_Dialog_ImportPlayers::maxLines + 100; ++i)
            big += "Spieler " + QByteArray::number(i) + "," + QByteArray::number(i % 99) + "\n";
        dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("big.csv"), big));
        QCOMPARE(dialog.getPlayers().size(), BX_UI_Dialog_ImportPlayers::maxLines - 1);
    }

    // A file with a line longer than a whole list could be, such as a
    // picture chosen under "Alle Dateien", is read only up to the byte
    // bound: the cut line names nobody and the preview stays small.
    void hugeLineIsNotRead()
    {
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
        // A 3 MiB line of 'x' passes the byte bound. Header and Anna are read, while the cut line
        // and Bea after it are not.
        const QByteArray huge = "Name,Nummer\nAnna,7\n" + QByteArray(3 * 1024 * 1024, 'x') + ",9\nBea,8\n";
        dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("huge.csv"), huge));
        const auto players = dialog.getPlayers();
        QCOMPARE(players.size(), 1);
        QCOMPARE(players.first(), (std::pair<QString, int>(QStringLiteral("Anna"), 7)));
        QCOMPARE(dialog.findChild<QTextEdit *>(QStringLiteral("textEditFile"))->toPlainText(),
                 QStringLiteral("Name,Nummer\nAnna,7"));
    }
};

BX_TEST_CLASS(TstImportPlayers)
#include "tst_importplayers.moc"
