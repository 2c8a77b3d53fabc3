// Reference benchmark: removes the references of one player from 8,000 and
// 20,000 clips that all name him (the removal of a common entry), and
// reverts a clip model that caches every clip while its filter shows only a
// few of them. Goal: the removal of 20,000 references under 100 ms.
#include "BX_ToolUsage.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLoggingCategory>
#include <QTextStream>

#include <memory>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// a file with player 1 and `count` clips of two videos naming him
bool writeFile(const QString &file, int count)
{
    {
        BX_DataBase db(nullptr);
        if (!db.initDataBase(file, true))
            return false;
        QSqlDatabase sql = db.getSqlDatabase();
        sql.transaction();
        QSqlQuery query(sql);
        query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Anna Alt')"));
        query.prepare(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, "
                                     "spieler2, spieler3, spieler4, situation2, playbook2) "
                                     "VALUES (?, ?, '00:00:01', '00:00:02', 1, 0, 0, 'x', 0, 1, 0, 0, 0)"));
        for (int id = 1; id <= count; ++id) {
            query.addBindValue(id);
            query.addBindValue(1 + id % 2);
            if (!query.exec())
                return false;
        }
        sql.commit();
    }
    return true;
}

void measure(const QString &dir, int count, QTextStream &out)
{
    const QString original = dir + QStringLiteral("/refs_%1.bxdb").arg(count);
    if (!writeFile(original, count)) {
        out << "could not write the file\n";
        return;
    }
    // every measurement starts from the same unchanged file
    int copies = 0;
    auto fresh = [&]() {
        const QString copy = dir + QStringLiteral("/refs_%1_%2.bxdb").arg(count).arg(++copies);
        QFile::copy(original, copy);
        return copy;
    };
    QString file = fresh();
    {
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        BX_DB_Entity *anna = db.getTableModel(eEntitySpieler)->getEntity(1);
        QElapsedTimer t;
        t.start();
        const bool ok = clips->removeReference(anna);
        out << QStringLiteral("remove references of one player from %1 clips: %2 ms (%3)\n")
                   .arg(count)
                   .arg(ms(t), 0, 'f', 1)
                   .arg(ok ? QStringLiteral("written") : QStringLiteral("FAILED"));
        // the player's own removal, whose last check reads every table
        // that may name him: none does any more
        BX_DB_TableModel *players = db.getTableModel(eEntitySpieler);
        t.restart();
        const bool removed = players->removeEntity(anna) && players->submitModel();
        out << QStringLiteral("then remove the player, checked against %1 clips: %2 ms (%3)\n")
                   .arg(count)
                   .arg(ms(t), 0, 'f', 1)
                   .arg(removed ? QStringLiteral("written") : QStringLiteral("FAILED"));
        t.restart();
        QString error;
        const bool clean = players->removalsLeaveNoReference({1}, &error);
        out << QStringLiteral("  the check alone: %1 ms (%2)\n")
                   .arg(ms(t), 0, 'f', 1)
                   .arg(clean ? QStringLiteral("no reference") : QStringLiteral("FAILED: ") + error);
    }
    file = fresh();
    {
        // the check of removing both videos while all their clips remain:
        // found at the first row that names one
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        QSqlDatabase sql = db.getSqlDatabase();
        sql.transaction();
        QSqlQuery(sql).exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, saison) VALUES "
                                           "(1, '01.01.2024', 0, 0, 0), (2, '02.01.2024', 0, 0, 0)"));
        sql.commit();
        sql.transaction();
        QSqlQuery(sql).exec(QStringLiteral("DELETE FROM video"));
        QElapsedTimer t;
        t.start();
        QString error;
        const bool clean = db.getTableModel(eEntityVideo)->removalsLeaveNoReference({1, 2}, &error);
        out << QStringLiteral("check of removing the 2 videos of %1 clips: %2 ms (%3)\n")
                   .arg(count)
                   .arg(ms(t), 0, 'f', 1)
                   .arg(clean ? QStringLiteral("NOT REFUSED") : QStringLiteral("refused"));
        sql.rollback();
    }
    file = fresh();
    {
        // the same while the clip model holds the user's unaccepted edit of
        // a clip of the removed player (carried across, not written)
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        auto *clips = static_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
        BX_DB_Entity *anna = db.getTableModel(eEntitySpieler)->getEntity(1);
        clips->setFilter(QStringLiteral("video = 1"));
        auto *clip = static_cast<BX_DB_EntityClip *>(clips->getEntity(2));
        clips->setBemerkung(clip, BX_Util_String(QStringLiteral("neu")));
        QElapsedTimer t;
        t.start();
        const bool ok = clips->removeReference(anna) && clips->isDirty();
        out << QStringLiteral("the same with a pending edit in the clip model: %1 ms (%2)\n")
                   .arg(ms(t), 0, 'f', 1)
                   .arg(ok ? QStringLiteral("written, edit kept") : QStringLiteral("FAILED"));
    }
    file = fresh();
    {
        // the bare statements for comparison
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        QSqlDatabase sql = db.getSqlDatabase();
        QElapsedTimer t;
        t.start();
        sql.transaction();
        QSqlQuery query(sql);
        for (const char *column : {"spieler", "spieler2", "spieler3", "spieler4"})
            query.exec(QStringLiteral("UPDATE clip SET %1 = 0 WHERE %1 = 1").arg(QLatin1String(column)));
        sql.rollback();
        out << QStringLiteral("bare UPDATE of %1 clips (rolled back): %2 ms\n").arg(count).arg(ms(t), 0, 'f', 1);
    }
    {
        BX_DataBase db(nullptr);
        db.initDataBase(file, false);
        BX_DB_TableModel *clips = db.getTableModel(eEntityClip);
        clips->fetchAllRows();
        for (int row = 0; row < clips->rowCount(); ++row)
            clips->getRecord(row);
        clips->setFilter(QStringLiteral("id < 10"));
        QElapsedTimer t;
        t.start();
        clips->revertModel();
        out << QStringLiteral("revert a clip model caching %1 clips under a filter of 9: %2 ms\n")
                   .arg(count)
                   .arg(ms(t), 0, 'f', 1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_references\n  Times removing one player's references from 8,000 and 20,000 clips.\n"))
        return 0;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QString()); // the models' debug output is not part of the figures
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QTemporaryDir dir;
    QTextStream out(stdout);
    for (int count : {8000, 20000})
        measure(dir.path(), count, out);
    return 0;
}
