// Squad CSV import benchmark: the import dialog reading files near its
// bounds (1 MB, 5,000 lines) and beyond them, from a small sound file to a
// file of one huge line. For each: the bytes, the lines, the players, the
// time the dialog takes to read the file and fill its preview and table
// (the window repaints only after it: this is the longest freeze), and the
// rate in MB per second. Prints the times; asserts nothing.
#include "BX_ToolUsage.h"

#include "BX_DataBase.h"
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QByteArray sound(int lines, int nameLength)
{
    QByteArray bytes("Name,Nummer\n");
    const QByteArray pad(qMax(0, nameLength - 12), 'e');
    for (int i = 1; i < lines; ++i)
        bytes += "Spieler " + QByteArray::number(i) + pad + "," + QByteArray::number(i % 99) + "\n";
    return bytes;
}

QByteArray hostile(int lines, int lineLength)
{
    QByteArray bytes("Name,Nummer\n");
    for (int i = 1; i < lines; ++i) {
        QByteArray line = "M\xc3\xbcller & <b>Sohn</b> " + QByteArray::number(i);
        if (i % 3 == 0)
            line += '\0';
        if (i % 5 == 0)
            line += "\xc3";
        line += QByteArray(qMax(0, lineLength - int(line.size()) - 3), 'x') + ",7";
        bytes += line + "\n";
    }
    return bytes;
}

}

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_hostile_csv\n  Times the squad CSV import dialog on files near and beyond its bounds.\n"))
        return 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    BX_DataBase db(nullptr);
    if (!db.initDataBase(QStringLiteral(":memory:"), true))
        return 1;

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const QList<Case> cases{
        {"sound, 30 lines", sound(30, 20)},
        {"sound, 1,000 lines, 100 KB", sound(1000, 100)},
        {"sound, 5,000 lines, 200 KB", sound(5000, 40)},
        {"sound, 5,000 lines, 1 MB", sound(5000, 205)},
        {"sound, 20,000 lines, 1 MB", sound(20000, 50)},
        {"hostile, 2,500 lines, 0.5 MB", hostile(2500, 200)},
        {"hostile, 5,000 lines, 1 MB", hostile(5000, 205)},
        {"one line of 3 MB", QByteArray("Name,Nummer\n") + QByteArray(3 * 1024 * 1024, 'x') + ",9\n"},
        {"200 lines of 5 KB", sound(200, 5000)},
    };
    out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                 .arg(QStringLiteral("file"), -30)
                 .arg(QStringLiteral("bytes"), 9)
                 .arg(QStringLiteral("players"), 8)
                 .arg(QStringLiteral("ms"), 9)
                 .arg(QStringLiteral("MB/s"), 8);
    for (const Case &c : cases) {
        const QString path = folder.filePath(QStringLiteral("kader.csv"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(c.bytes) != c.bytes.size())
            return 1;
        file.close();
        double best = 1e30;
        qsizetype players = 0;
        for (int run = 0; run < 3; ++run) {
            BX_UI_Dialog_ImportPlayers dialog(&db, nullptr);
            QElapsedTimer t;
            t.start();
            dialog.initCSVFile(path);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            best = qMin(best, ms);
            players = dialog.getPlayers().size();
        }
        // what the dialog reads at most is the measure of its work
        const double mb = double(qMin<qsizetype>(c.bytes.size(), BX_UI_Dialog_ImportPlayers::maxBytes)) / (1024 * 1024);
        out() << QStringLiteral("%1 %2 %3 %4 %5\n")
                     .arg(QLatin1String(c.name), -30)
                     .arg(c.bytes.size(), 9)
                     .arg(players, 8)
                     .arg(best, 9, 'f', 1)
                     .arg(mb / (best / 1000.0), 8, 'f', 2);
        out().flush();
    }
    return 0;
}
