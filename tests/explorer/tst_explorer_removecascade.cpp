// A team with a long history removed through the explorer: thousands of
// appointments with their attendance, games with their player rows, a
// playbook named by other teams' clips, videos with clips and bookmarks.
// The file afterwards holds exactly what a plain list of statements leaves
// of it, no row names a missing one, and every table model the program has
// loaded says what the file holds: the removed rows' objects are marked
// removed (the same objects), no model shows a removed row, and another
// party's pending edit is still pending. A write refused anywhere in the
// cascade leaves the file, the models and the tree as they were, with one
// message; the retry then removes everything, once.
#include "../database/BX_TestReferenceScan.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace BX_TestExplorer;

namespace {

// the men's seeded history: appointments 20001.. with 15 attendance rows
// each (ids 200001..), games 3001.. with 20 player rows each
constexpr int seededTermine = 1100;
constexpr int firstSeededTermin = 20001;
constexpr int seededGames = 60;
constexpr int firstSeededGame = 3001;

int count(QSqlDatabase db, const QString &statement)
{
    QSqlQuery q(db);
    if (!q.exec(statement) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// every row of every table, cell by cell, by table and id
QMap<QString, QString> fileRows(QSqlDatabase db)
{
    QMap<QString, QString> rows;
    for (const QString &table : db.tables()) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(table)))
            return {{table, query.lastError().text()}};
        while (query.next()) {
            QStringList cells;
            for (int i = 0; i < query.record().count(); ++i)
                cells << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
            rows.insert(QStringLiteral("%1 %2").arg(table).arg(query.value(0).toLongLong(), 8, 10, QLatin1Char('0')),
                        cells.join(QLatin1Char('|')));
        }
    }
    return rows;
}

// What the file must hold after the team's removal: the removal written as
// plain statements on a connection of its own, read and rolled back.
QMap<QString, QString> expectedAfterRemoval(const QString &path, int team)
{
    QMap<QString, QString> rows;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("expected"));
        other.setDatabaseName(path);
        if (!other.open() || !other.transaction())
            return {{QStringLiteral("open"), other.lastError().text()}};
        const QString t = QString::number(team);
        const QStringList statements{
            "UPDATE clip SET playbook = 0 WHERE playbook IN (SELECT id FROM playbook WHERE team = " + t + ")",
            "UPDATE clip SET playbook2 = 0 WHERE playbook2 IN (SELECT id FROM playbook WHERE team = " + t + ")",
            "DELETE FROM clip WHERE video IN (SELECT id FROM video WHERE heim = " + t + " OR gast = " + t + ")",
            "DELETE FROM video WHERE heim = " + t + " OR gast = " + t,
            "DELETE FROM playbook WHERE team = " + t,
            "DELETE FROM termin_spieler WHERE termin IN (SELECT id FROM termin WHERE team = " + t + ")",
            "DELETE FROM termin WHERE team = " + t,
            "DELETE FROM spiel_spieler WHERE spiel_termin IN (SELECT id FROM spiel_termin WHERE heim = " + t
                + " OR gast = " + t + ")",
            "DELETE FROM spiel_termin WHERE heim = " + t + " OR gast = " + t,
            "DELETE FROM team_spieler WHERE team = " + t,
            "DELETE FROM web_browser WHERE team = " + t,
            "DELETE FROM team WHERE id = " + t,
        };
        {
            QSqlQuery query(other);
            for (const QString &statement : statements)
                if (!query.exec(statement))
                    rows.insert(statement, query.lastError().text());
        }
        rows.insert(fileRows(other));
        other.rollback();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("expected"));
    return rows;
}

// the dangling references the file has now and had not before
QStringList addedDangling(QSqlDatabase db, const QStringList &before)
{
    QStringList added;
    for (const QString &line : BX_TestDb::danglingReferences(db))
        if (!before.contains(line))
            added << line;
    return added;
}

// the ids each table of the file holds
QHash<eEntityType, QSet<int>> storedIds(BX_DataBase &db)
{
    QHash<eEntityType, QSet<int>> ids;
    for (int t = 0; t < eEntityCount; ++t) {
        const auto kind = static_cast<eEntityType>(t);
        const QString table = BX_Util_Global::tableName(kind);
        if (table.isEmpty())
            continue;
        QSqlQuery query(db.getSqlDatabase());
        query.exec(QStringLiteral("SELECT id FROM %1").arg(table));
        while (query.next())
            ids[kind].insert(query.value(0).toInt());
    }
    return ids;
}

// A model's shown rows: the id of each and the filter, as text
QString shownRows(BX_DB_TableModel *model)
{
    model->fetchAllRows();
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data().toString();
    return model->filter() + QStringLiteral(": ") + ids.join(QLatin1Char(','));
}

}

class TstExplorerRemoveCascade : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    QList<BX_Util_MessageBox::Request> log;
    // every row of the file as the program's object, taken before the removal
    QList<BX_DB_Entity *> held;
    BX_DB_Entity *editedTermin = nullptr;
    int ortColumn = -1;

    QSqlDatabase sql() { return f->db->getSqlDatabase(); }
    BX_DB_Entity *herren() { return f->team(f->ids.teamHerren); }

    // the men's long history and a few rows of other teams beside it
    bool seedHistory()
    {
        QSqlDatabase db = sql();
        if (!db.transaction())
            return false;
        QSqlQuery q(db);
        const int herren = f->ids.teamHerren;
        bool ok = true;
        int attendance = 200000;
        for (int i = 0; ok && i < seededTermine; ++i) {
            const int id = firstSeededTermin + i;
            ok = q.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                       "saison) VALUES (%1, '%2', %3, 1, '18:00', '19:30', 'Halle', '', %4)")
                            .arg(id)
                            .arg(QDate(2010, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy")))
                            .arg(herren)
                            .arg(f->ids.saisonNew));
            for (int p = 1; ok && p <= 15; ++p)
                ok = q.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, "
                                           "bemerkung) VALUES (%1, %2, %3, 1, '')")
                                .arg(++attendance)
                                .arg(id)
                                .arg(p));
        }
        int gameRow = 300000;
        for (int g = 0; ok && g < seededGames; ++g) {
            const int id = firstSeededGame + g;
            ok = q.exec(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES "
                                       "(%1, '01.03.2025', %2, %3, %4)")
                            .arg(id)
                            .arg(g % 2 ? herren : f->ids.teamGegner2)
                            .arg(g % 2 ? f->ids.teamGegner2 : herren)
                            .arg(f->ids.saisonNew));
            for (int p = 1; ok && p <= 20; ++p)
                ok = q.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES "
                                           "(%1, %2, %3, %4)")
                                .arg(++gameRow)
                                .arg(id)
                                .arg(p)
                                .arg(p <= 10 ? herren : f->ids.teamGegner2));
        }
        // the women keep appointments with attendance; a video of theirs
        // shows the men's set play
        for (int i = 0; ok && i < 5; ++i) {
            ok = q.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                       "saison) VALUES (%1, '0%2.10.2025', %3, 1, '18:00', '19:30', 'Halle', '', %4)")
                            .arg(30001 + i)
                            .arg(i + 1)
                            .arg(f->ids.teamDamen)
                            .arg(f->ids.saisonNew))
                 && q.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, "
                                          "bemerkung) VALUES (%1, %1, 16, 1, '')")
                               .arg(30001 + i));
        }
        const int entry = count(db, QStringLiteral("SELECT MIN(id) FROM playbook WHERE team = %1").arg(herren));
        ok = ok && entry > 0
             && q.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                      "VALUES (4001, '01.02.2025', %1, 0, '', 'Damen', %2, '')")
                           .arg(f->ids.teamDamen)
                           .arg(f->ids.saisonNew))
             && q.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, "
                                      "spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                      "(4001, 4001, '00:00:01', '00:00:02', 16, 0, %1, '', 0, 0, 0, 0, %1)")
                           .arg(entry));
        return ok && db.commit();
    }

    void open()
    {
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        QVERIFY(seedHistory());
        f->make(eViewTeams, 0, 0);
        f->expandGroups();
        log.clear();
        // every row of every table is an object the program holds
        held.clear();
        for (int t = 0; t < eEntityCount; ++t)
            if (BX_DB_TableModel *model = f->db->getTableModel(static_cast<eEntityType>(t)))
                held << model->getAllEntities();
        // the views' models show what a coach had open: the men's
        // appointments, one appointment's attendance, the men's games
        f->db->getTableModel(eEntityTermin)->setEntityFilter(herren());
        f->db->getTableModel(eEntityTerminSpieler)
            ->setFilterIfChanged(QStringLiteral("termin = %1").arg(firstSeededTermin + 700));
        f->db->getTableModel(eEntitySpielSpieler)
            ->setFilterIfChanged(QStringLiteral("spiel_termin = %1").arg(firstSeededGame));
        // (the rows seeded above were written past the models)
        for (int t = 0; t < eEntityCount; ++t)
            if (BX_DB_TableModel *model = f->db->getTableModel(static_cast<eEntityType>(t))) {
                model->select();
                model->fetchAllRows();
            }
    }

    // the coach's edit in the appointments view, not accepted yet: the
    // women's first appointment gets another place
    void editAnotherTeamsAppointment()
    {
        BX_DB_TableModel *termine = f->db->getTableModel(eEntityTermin);
        QVERIFY(termine->setFilterKeepingEdits(QStringLiteral("team = %1").arg(f->ids.teamDamen)));
        editedTermin = termine->getEntity(30001);
        QVERIFY(editedTermin);
        ortColumn = termine->fieldIndex(QStringLiteral("ort"));
        const int row = termine->rowOfId(30001);
        QVERIFY(row >= 0);
        QVERIFY(termine->setData(termine->index(row, ortColumn), QStringLiteral("Neue Halle")));
        QVERIFY(termine->isDirty());
    }

    void expectTheEditPending()
    {
        BX_DB_TableModel *termine = f->db->getTableModel(eEntityTermin);
        QVERIFY(termine->isDirty());
        const int row = termine->rowOfId(30001);
        QVERIFY(row >= 0);
        QCOMPARE(termine->index(row, ortColumn).data().toString(), QStringLiteral("Neue Halle"));
        QCOMPARE(termine->getEntity(30001), editedTermin);
        QCOMPARE(count(sql(), QStringLiteral("SELECT COUNT(*) FROM termin WHERE ort = 'Neue Halle'")), 0);
    }

    // the program's objects and models say what the file holds
    void expectModelsAgreeWithTheFile()
    {
        const QHash<eEntityType, QSet<int>> stored = storedIds(*f->db);
        for (BX_DB_Entity *entity : std::as_const(held)) {
            const bool inFile = stored.value(entity->entityType).contains(entity->id);
            QVERIFY2(entity->isRemoved() != inFile,
                     qPrintable(QStringLiteral("%1 %2").arg(BX_Util_Global::tableName(entity->entityType)).arg(entity->id)));
            if (inFile)
                QCOMPARE(f->db->getTableModel(entity->entityType)->getEntity(entity->id), entity);
        }
        for (int t = 0; t < eEntityCount; ++t) {
            const auto kind = static_cast<eEntityType>(t);
            BX_DB_TableModel *model = f->db->getTableModel(kind);
            if (!model)
                continue;
            model->fetchAllRows();
            int shown = 0;
            for (int row = 0; row < model->rowCount(); ++row) {
                const int id = model->index(row, 0).data().toInt();
                QVERIFY2(stored.value(kind).contains(id),
                         qPrintable(QStringLiteral("%1 shows %2").arg(BX_Util_Global::tableName(kind)).arg(id)));
                ++shown;
            }
            const QString filter = model->filter();
            QCOMPARE(shown, count(sql(), QStringLiteral("SELECT COUNT(*) FROM %1%2")
                                             .arg(BX_Util_Global::tableName(kind),
                                                  filter.isEmpty() ? QString() : QStringLiteral(" WHERE ") + filter)));
        }
    }

    void removeTheMen(const QStringList &answers)
    {
        BX_UI_ExplorerItem *item = f->itemOf(herren());
        QVERIFY(item);
        f->panel->tree()->setCurrentItem(item);
        BX_Util_MessageBox::answerWith(answers, &log);
        f->db->emitSignalToExplorer(eExplorerRemoveTeam);
        QCoreApplication::processEvents();
    }

private slots:
    void cleanup()
    {
        held.clear();
        f.reset();
        BX_Util_MessageBox::resetHandler();
    }

    void teamWithALongHistoryGoesWhole()
    {
        open();
        editAnotherTeamsAppointment();
        const QStringList danglingBefore = BX_TestDb::danglingReferences(sql());
        const QMap<QString, QString> expected = expectedAfterRemoval(sql().databaseName(), f->ids.teamHerren);
        // (a statement the oracle could not run would stand in it by its text)
        QVERIFY(expected.contains(QStringLiteral("team %1").arg(f->ids.teamDamen, 8, 10, QLatin1Char('0'))));
        QVERIFY(!expected.contains(QStringLiteral("team %1").arg(f->ids.teamHerren, 8, 10, QLatin1Char('0'))));
        QCOMPARE(count(sql(), QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin BETWEEN %1 AND %2")
                                  .arg(firstSeededTermin)
                                  .arg(firstSeededTermin + seededTermine - 1)),
                 seededTermine * 15);
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *men = herren();

        removeTheMen({"Ja"});

        QCOMPARE(log.size(), 1); // the question, nothing else
        QCOMPARE(removed.size(), 1);
        QCOMPARE(toast.size(), 1);
        QCOMPARE(fileRows(sql()), expected);
        QCOMPARE(addedDangling(sql(), danglingBefore), QStringList());
        QVERIFY(men->isRemoved());
        expectModelsAgreeWithTheFile();
        expectTheEditPending();
        // and the edit is written when the coach accepts it
        QVERIFY(f->db->getTableModel(eEntityTermin)->submitModel());
        QCOMPARE(count(sql(), QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = 30001 AND ort = 'Neue Halle'")),
                 1);
        QVERIFY(!f->panel->teamItem(men));
    }

    void refusedWriteInTheCascadeChangesNothing_data()
    {
        QTest::addColumn<QString>("refusal");
        // the attendance of an appointment in the third batch of them
        QTest::newRow("attendance") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON termin_spieler WHEN old.termin = 21050 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QTest::newRow("game rows") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON spiel_spieler WHEN old.spiel_termin = 3050 "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QTest::newRow("clip references of the playbook") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'refused'); END");
        QTest::newRow("clips of the videos") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON clip BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // the team's own row, the last step
        QTest::newRow("the team") << QStringLiteral(
            "CREATE TRIGGER refuse BEFORE DELETE ON team BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    void refusedWriteInTheCascadeChangesNothing()
    {
        QFETCH(QString, refusal);
        open();
        editAnotherTeamsAppointment();
        QSqlQuery q(sql());
        QVERIFY2(q.exec(refusal), qPrintable(q.lastError().text()));
        const QMap<QString, QString> before = fileRows(sql());
        const QStringList treeBefore = f->treeLines();
        QMap<int, QString> modelsBefore;
        for (int t = 0; t < eEntityCount; ++t)
            if (BX_DB_TableModel *model = f->db->getTableModel(static_cast<eEntityType>(t)))
                modelsBefore.insert(t, shownRows(model));
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);

        removeTheMen({"Ja", "Ok", "Ok"});

        QCOMPARE(fileRows(sql()), before);
        QCOMPARE(f->db->getTransactionDepth(), 0);
        QCOMPARE(f->treeLines(), treeBefore);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(toast.size(), 0);
        // the question and one message for the whole action
        QCOMPARE(log.size(), 2);
        QVERIFY2(log.at(1).text.contains(QStringLiteral("refused")), qPrintable(log.at(1).text));
        // every object is the stored row again, every model shows what it showed
        for (BX_DB_Entity *entity : std::as_const(held))
            QVERIFY2(!entity->isRemoved(), qPrintable(QStringLiteral("%1 %2")
                                                          .arg(BX_Util_Global::tableName(entity->entityType))
                                                          .arg(entity->id)));
        for (auto it = modelsBefore.cbegin(); it != modelsBefore.cend(); ++it)
            QCOMPARE(shownRows(f->db->getTableModel(static_cast<eEntityType>(it.key()))), it.value());
        expectTheEditPending();

        // the retry, once the file takes the writes, removes everything once
        QVERIFY(q.exec(QStringLiteral("DROP TRIGGER refuse")));
        const QStringList danglingBefore = BX_TestDb::danglingReferences(sql());
        const QMap<QString, QString> expected = expectedAfterRemoval(sql().databaseName(), f->ids.teamHerren);
        log.clear();
        removeTheMen({"Ja"});
        QCOMPARE(log.size(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(toast.size(), 1);
        QCOMPARE(fileRows(sql()), expected);
        QCOMPARE(addedDangling(sql(), danglingBefore), QStringList());
        expectModelsAgreeWithTheFile();
        expectTheEditPending();
    }
};

BX_TEST_CLASS(TstExplorerRemoveCascade)
#include "tst_explorer_removecascade.moc"
