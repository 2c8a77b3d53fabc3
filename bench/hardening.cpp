// Hardening benchmark: the inputs of damaged and hostile files that used to
// cost far more than sound ones, each beside its sound counterpart:
// - 30,000 recorded actions whose finisher and assist name missing rows,
// - a collection of 30,000 items naming a missing clip,
// - nested snapshot markers in a clip remark, at two depths,
// - two long names compared word by word,
// - SQLite's quick check when a club archive is opened.
// Prints the times; asserts nothing.
#include "BX_ToolUsage.h"

#include "BX_Bench_Archive.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_String.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Converts the elapsed nanoseconds to milliseconds as a double, so that times under one
// millisecond still show in the output.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QTextStream &out()
{
    // A single static stream serves every print, so the fixed notation and precision that main
    // sets once apply to each later line.
    static QTextStream stream(stdout);
    return stream;
}

// 30,000 actions in both halves; finisher and assist are one of 14 rows
QString actionList(int firstId)
{
    QString code;
    // Each action alternates between 0 and 1 in its first field. The second and third ids step
    // through the 14 ids from firstId, the third one place ahead of the second. For example, with
    // firstId 1 and i 13 they are 14 and 1. With firstId 500 they fall in 500 to 513, which no
    // inserted row has.
    for (int i = 0; i < 30000; ++i)
        code += QStringLiteral("|%1;0,0,0,0,5,3,%2,%3,0,0").arg(i % 2).arg(firstId + i % 14).arg(firstId + (i + 1) % 14);
    return code;
}

double loadActions(BX_DataBase &db, const QString &code, int rowId)
{
    QElapsedTimer t;
    // The timer covers both the construction and initCode, so all the work of reading the code is
    // measured. Each call gets its own row id (1001, 1002), apart from the 14 inserted rows.
    t.start();
    BX_DB_EntitySpielSpieler row(&db, rowId, 1, 0, 0, ePlayerFeld, code, 1);
    row.initCode();
    return ms(t);
}

double loadCollection(BX_DataBase &db, int clipId, int id, int *found)
{
    QString code;
    // The code has 30,000 items of the form "clipId,1.0", joined by ';' with none in front of the
    // first. For clip 1 it reads "1,1.0;1,1.0;…".
    for (int i = 0; i < 30000; ++i)
        code += QStringLiteral("%1%2,1.0").arg(i ? QStringLiteral(";") : QString()).arg(clipId);
    QElapsedTimer t;
    t.start();
    BX_DB_EntitySammlung sammlung(&db, id, QStringLiteral("Mappe"), code);
    // The time is taken before itemCount, so only the constructor is measured. The count is
    // reported through found.
    const double taken = ms(t);
    *found = sammlung.itemCount();
    return taken;
}

QString nestedRemark(int depth)
{
    QString text;
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("<<||snap");
    // The separator sits between depth copies of "<<||snap" and depth copies of "shot||>>". At
    // depth 8000 that is 128,000 characters plus the separator.
    text += BX_DB_EntityClip::snapshotSeparator();
    for (int i = 0; i < depth; ++i)
        text += QStringLiteral("shot||>>");
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_hardening\n  Times damaged and hostile inputs beside sound ones.\n"))
        return 0;
    QApplication app(argc, argv);
    // Test mode points the standard locations at test folders, so the run does not use the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir dir;
    out().setRealNumberNotation(QTextStream::FixedNotation);
    out().setRealNumberPrecision(1);

    {
        BX_DataBase db(nullptr);
        if (!db.initDataBase(QStringLiteral(":memory:"), true))
            return 1;
        QSqlQuery query(db.getSqlDatabase());
        // A single transaction holds the inserts. Ids 1 to 14 are the rows that actionList(1)
        // names, and clip 1 is the clip that loadCollection(db, 1, …) names.
        db.getSqlDatabase().transaction();
        for (int id = 1; id <= 14; ++id)
            query.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, "
                                      "code, team) VALUES (%1, 1, 0, %1, 2, '', 1)").arg(id));
        query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis) VALUES (1, 1, '00:00:01', '00:00:02')"));
        db.getSqlDatabase().commit();

        out() << "30,000 actions, finisher and assist of 14 rows:\n";
        out() << "  rows exist:   " << loadActions(db, actionList(1), 1001) << " ms\n";
        out() << "  rows missing: " << loadActions(db, actionList(500), 1002) << " ms\n";
        out() << "collection of 30,000 items:\n";
        int found = 0;
        const double exists = loadCollection(db, 1, 1, &found);
        out() << "  clip exists:  " << exists << " ms (" << found << " items)\n";
        // Clip 77 is not inserted. found is overwritten by each call, so each line prints its own
        // count.
        const double missing = loadCollection(db, 77, 2, &found);
        out() << "  clip missing: " << missing << " ms (" << found << " items)\n";
    }

    out() << "clip remark of nested snapshot markers:\n";
    for (int depth : {8000, 32000}) {
        const QString remark = nestedRemark(depth);
        QElapsedTimer t;
        t.start();
        const QString clean = BX_DB_EntityClip::cleanRemark(remark);
        // A QString holds two bytes per character, so the size is in KiB, rounded down by the
        // integer division. At depth 8000 this is about 250 KiB.
        out() << "  " << remark.size() * 2 / 1024 << " KiB (depth " << depth << "): " << ms(t) << " ms, "
              << clean.size() << " characters left\n";
    }

    out() << "two names compared word by word, in the other order and case:\n";
    for (int words : {25000, 50000, 100000}) {
        QStringList wordsA;
        QStringList wordsB;
        for (int i = 0; i < words; ++i) {
            wordsA << QStringLiteral("Name%1").arg(i);
            // Word i of a is "Name"+i, while word i of b is "name"+(words-1-i). The two names hold
            // the same words in the reverse order, differing only in the case of the first letter.
            wordsB << QStringLiteral("name%1").arg(words - 1 - i);
        }
        const QString a = wordsA.join(QLatin1Char(' '));
        const QString b = wordsB.join(QLatin1Char(' '));
        QElapsedTimer t;
        t.start();
        const int same = BX_Util_String(a).isSameName(b);
        out() << "  " << words << " words each: " << ms(t) << " ms (result " << same << ")\n";
    }

    {
        const QString path = dir.filePath(QStringLiteral("archive.bxdb"));
        BX_Bench_Archive archive;
        if (!archive.generate(path, 0.25)) {
            out() << "archive: " << archive.lastError() << "\n";
            return 1;
        }
        const double size = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
        // A separate named connection runs the check on the bare file, apart from BX_DataBase.
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_raw"));
        raw.setDatabaseName(path);
        raw.open();
        QElapsedTimer t;
        t.start();
        QSqlQuery check(raw);
        // SQLite's quick_check(1) stops at the first problem it finds and returns "ok" on a sound
        // file.
        check.exec(QStringLiteral("PRAGMA quick_check(1)"));
        check.next();
        const double quick = ms(t);
        const QString result = check.value(0).toString();
        check.finish();
        raw.close();
        // raw is emptied before removeDatabase, because removing a connection expects no
        // QSqlDatabase handle on it to remain.
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench_raw"));
        BX_DataBase db(nullptr);
        // The open time covers everything initDataBase does on the existing file. A false result
        // is marked FAILED instead of ending the run.
        t.restart();
        const bool opened = db.initDataBase(path, false);
        out() << "archive at scale 0.25 (" << size << " MB): quick check " << quick << " ms (" << result
              << "), whole open " << ms(t) << " ms" << (opened ? "" : " FAILED") << "\n";
    }
    // The stream buffers its output, so it is flushed before main returns.
    out().flush();
    return 0;
}
