// Fuzz test of the squad CSV import: a fixed-seed stream of generated and
// mutated files (separators, line ends, NUL and other control bytes, broken
// UTF-8, long lines, files past the byte and line bounds) through the byte
// splitter, the line reader with random options, the notes and the
// preview text, and now and then the whole dialog. Nothing may crash, and
// the reader's promises hold: no name it hands over is empty, carries a
// control character or comes from a line that is no UTF-8 text; refusals
// name real lines in order; the bounds hold.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTest>

namespace {

constexpr quint32 kCsvSeed = 0x5c0a7u;
constexpr int kCsvInputs = 6000;
constexpr int kDialogEvery = 200; // every so many inputs also go through the dialog

using Dialog = BX_UI_Dialog_ImportPlayers;

class CsvFuzzer
{
public:
    explicit CsvFuzzer(quint32 seed) : random(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    QByteArray generated()
    {
        static const QList<QByteArray> pieces{
            "Name",   "Nummer", "name",     ",",        ";",           "\t",       "::",     "\n",
            "\r\n",   "\r",     QByteArray(1, '\0'),    "\x1b[31m",    "\x7f",     "\xc3",   "\xc3\xbc",
            "\xff",   "\xed\xa0\x80",       "\xf0\x9f\x98\x80",        "\xe2\x80\xa8",         "\xef\xbb\xbf",
            "Anna",   "M\xc3\xbcller & Sohn", "<b>",    "&amp;",       "\"",       "7",      "007",
            "-1",     "2147483648",         " ",        "99999999999999999999"};
        QByteArray out;
        const int n = below(60);
        for (int i = 0; i < n; ++i)
            out += pieces.at(below(int(pieces.size())));
        return out;
    }

    QByteArray mutate(QByteArray bytes)
    {
        const int edits = 1 + below(6);
        for (int e = 0; e < edits; ++e) {
            const int at = bytes.isEmpty() ? 0 : below(int(bytes.size()));
            switch (below(5)) {
            case 0:
                if (!bytes.isEmpty())
                    bytes[at] = char(below(256));
                break;
            case 1: bytes.insert(at, char(below(256))); break;
            case 2: bytes.remove(at, 1 + below(8)); break;
            case 3: bytes.insert(at, bytes.mid(at, below(40))); break;
            default: bytes.insert(at, QByteArray(1 + below(3000), char(below(256)))); break;
            }
        }
        return bytes;
    }

    QByteArray soundFile()
    {
        QByteArray out("Name,Nummer\n");
        const int n = below(40);
        for (int i = 0; i < n; ++i)
            out += "Spieler " + QByteArray::number(i) + "," + QByteArray::number(below(100)) + "\n";
        return out;
    }

    QByteArray input()
    {
        switch (below(10)) {
        case 0: return mutate(soundFile());
        case 1: return mutate(generated());
        case 2: {
            // near the line bound
            QByteArray out;
            const int n = Dialog::maxLines - 3 + below(8);
            out.reserve(n * 4);
            for (int i = 0; i < n; ++i)
                out += chance(50) ? "a,1\n" : "\n";
            return mutate(out);
        }
        case 3:
            // now and then past the byte bound
            return mutate(QByteArray(chance(5) ? below(2 * 1024 * 1024) : below(64 * 1024), char(below(256))));
        default: return chance(50) ? generated() : soundFile();
        }
    }

    QString separator()
    {
        static const QStringList separators{QStringLiteral(","), QStringLiteral(";"), QStringLiteral("\t"),
                                            QString(), QStringLiteral("::"), QString(QChar(0))};
        return separators.at(below(int(separators.size())));
    }

private:
    QRandomGenerator random;
};

bool hasControl(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

}

class TstFuzzCsv : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void squadCsv()
    {
        CsvFuzzer fuzz(kCsvSeed);
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        for (int n = 0; n < kCsvInputs; ++n) {
            QByteArray bytes = fuzz.input();
            const bool more = bytes.size() > Dialog::maxBytes;
            if (more)
                bytes.truncate(Dialog::maxBytes);
            const Dialog::Source source = Dialog::readBytes(bytes, more);
            QVERIFY2(source.lines.size() <= Dialog::maxLines, qPrintable(QString::number(n)));
            for (const int line : source.undecodable)
                QVERIFY(line >= 0 && line < source.lines.size());

            const bool hasHeader = fuzz.chance(70);
            const bool autoDetect = fuzz.chance(50);
            const int nameColumn = fuzz.below(4);
            const int numberColumn = fuzz.below(4);
            const Dialog::Reading reading = Dialog::readLines(source.lines, hasHeader, nameColumn, numberColumn,
                                                              fuzz.separator(), autoDetect, source.undecodable);
            // every line that holds something is a player or a line left out, never both
            int skipped = 0;
            for (const Dialog::Remark &remark : reading.remarks)
                skipped += remark.skipped() ? 1 : 0;
            QVERIFY(reading.players.size() + skipped <= reading.dataLines);
            QVERIFY(reading.dataLines <= source.lines.size());
            for (const auto &player : reading.players) {
                QVERIFY2(!player.first.trimmed().isEmpty(), qPrintable(QString::number(n)));
                QVERIFY2(!hasControl(player.first), qPrintable(QString::number(n)));
            }
            int lastLine = 0;
            for (const Dialog::Remark &remark : reading.remarks) {
                // in the order of the lines (a line may have two remarks)
                QVERIFY(remark.line >= lastLine && remark.line <= source.lines.size());
                lastLine = remark.line;
                if (remark.reason == Dialog::eRemarkUndecodable)
                    QVERIFY(source.undecodable.contains(remark.line - 1));
            }
            QVERIFY(reading.players.size() <= reading.dataLines);
            // a line of sound UTF-8 never carries a replacement character it did not have
            if (source.undecodable.isEmpty() && !bytes.contains("\xef\xbf\xbd"))
                for (const auto &player : reading.players)
                    QVERIFY(!player.first.contains(QChar(0xFFFD)));
            const QStringList notes = Dialog::notes(source, reading);
            QVERIFY(notes.size() <= 14);
            QVERIFY(!hasControl(Dialog::previewText(source.lines).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'))));

            if (n % kDialogEvery == 0) {
                Dialog dialog(&db, nullptr);
                dialog.initCSVFile(BX_Test::writeTempFile(QStringLiteral("fuzz.csv"), bytes));
                const auto players = dialog.getPlayers();
                QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("tableWidgetPlayers"))->rowCount(),
                         players.size());
                for (const auto &player : players)
                    QVERIFY(!hasControl(player.first));
            }
        }
    }
};

BX_TEST_CLASS(TstFuzzCsv)
#include "tst_fuzz_csv.moc"
