// Removing playbook rows named by many clips: the set play's removals in
// the explorer (from one playbook, completely), a team's removal, and the
// playbook model's own removal of a set play's rows clear the clips of all
// the rows together. Afterwards the file holds exactly the rows it held
// before less the removed ones, with the references to them cleared, and
// the clips the program holds in memory show what the file holds.
#include "../database/BX_TestReferenceScan.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace BX_TestExplorer;

namespace {

QSqlDatabase sql(Fixture &f)
{
    return f.db->getSqlDatabase();
}

QList<int> ints(Fixture &f, const QString &statement)
{
    QList<int> out;
    QSqlQuery q(sql(f));
    if (!q.exec(statement))
        return {-1};
    while (q.next())
        out << q.value(0).toInt();
    return out;
}

// every row of every table, as text, keyed "table:id"
QMap<QString, QString> fileRows(Fixture &f)
{
    QMap<QString, QString> out;
    QSqlQuery tables(sql(f));
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery rows(sql(f));
        rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.record().count(); ++c)
                values << rows.value(c).toString();
            out.insert(table + QLatin1Char(':') + values.first(), values.join(QLatin1Char('|')));
        }
    }
    return out;
}

}

class TstPlaybookClear : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    int clipVideo = 0;        // the video of the clips made here
    QStringList danglingBefore; // the fixture's own faults, which may stay

    // the removal adds no row that names a missing one
    void expectNoNewDangling()
    {
        QStringList added;
        for (const QString &line : BX_TestDb::danglingReferences(sql(*f)))
            if (!danglingBefore.contains(line))
                added << line;
        QCOMPARE(added, QStringList());
    }

    // The set play in the playbook of every team, each row named by two
    // clips (one in each playbook column), and one clip naming the row of
    // another set play.
    void build(int view, int videoTeam = 0)
    {
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        int video = f->ids.video;
        if (videoTeam) {
            // a video of that team, which a removal of another team keeps
            video = ints(*f, QStringLiteral("SELECT MAX(id) + 1 FROM video")).value(0);
            QSqlQuery q(sql(*f));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                          "VALUES (%1, '01.10.2025', %2, 0, '', 'Kept', %3, '')")
                               .arg(video)
                               .arg(videoTeam)
                               .arg(f->ids.saisonNew)));
        }
        clipVideo = video;
        auto *playbooks = qobject_cast<BX_DB_TableModelPlaybook *>(f->db->getTableModel(eEntityPlaybook));
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(f->db->getTableModel(eEntityClip));
        const QList<int> teams = ints(*f, QStringLiteral("SELECT id FROM team WHERE id NOT IN (SELECT team FROM "
                                                         "playbook WHERE ausloesehandlung = %1) ORDER BY id")
                                              .arg(f->ids.setPlay));
        QVERIFY(!teams.isEmpty());
        for (int team : teams)
            QVERIFY(playbooks->insertPlaybook(team, f->ids.setPlay));
        QVERIFY(playbooks->submitModel());
        const QList<int> rows =
            ints(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1").arg(f->ids.setPlay));
        QVERIFY(rows.size() > 2);
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY(clips->insertClip(video, BX_Util_Time(QTime(0, 1, i)), BX_Util_Time(QTime(0, 2, i)), 0, 0,
                                      rows.at(i), QString(), 0, 0, 0, 0, 0, {}));
            QVERIFY(clips->insertClip(video, BX_Util_Time(QTime(0, 3, i)), BX_Util_Time(QTime(0, 4, i)), 0, 0,
                                      0, QString(), 0, 0, 0, 0, rows.at(i), {}));
        }
        const int other = ints(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1")
                                       .arg(f->alhOhneSituation))
                              .value(0);
        QVERIFY(other > 0);
        QVERIFY(clips->insertClip(video, BX_Util_Time(QTime(0, 5)), BX_Util_Time(QTime(0, 6)), 0, 0, other,
                                  QString(), 0, 0, 0, 0, rows.first(), {}));
        QVERIFY(clips->submitModel());
        // every clip in memory, so that the test sees what the program shows
        clips->fetchAllRows();
        for (int id : ints(*f, QStringLiteral("SELECT id FROM clip")))
            QVERIFY(clips->getEntity(id));
        f->make(view);
        f->expandGroups();
        danglingBefore = BX_TestDb::danglingReferences(sql(*f));
    }

    // The file afterwards: the rows before, less the removed playbook rows
    // (and set play), with the clips' references to those rows at 0.
    void expectFile(const QMap<QString, QString> &before, const QList<int> &removedRows, bool setPlayGone)
    {
        QMap<QString, QString> expected = before;
        for (int id : removedRows)
            expected.remove(QStringLiteral("playbook:%1").arg(id));
        if (setPlayGone)
            expected.remove(QStringLiteral("ausloesehandlung:%1").arg(f->ids.setPlay));
        QSqlQuery q(sql(*f));
        QVERIFY(q.exec(QStringLiteral("SELECT * FROM clip")));
        const int playbook = q.record().indexOf(QStringLiteral("playbook"));
        const int playbook2 = q.record().indexOf(QStringLiteral("playbook2"));
        QVERIFY(playbook > 0 && playbook2 > 0);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (!it.key().startsWith(QLatin1String("clip:")))
                continue;
            QStringList values = it.value().split(QLatin1Char('|'));
            for (int column : {playbook, playbook2})
                if (removedRows.contains(values.at(column).toInt()))
                    values[column] = QStringLiteral("0");
            it.value() = values.join(QLatin1Char('|'));
        }
        const QMap<QString, QString> after = fileRows(*f);
        QCOMPARE(after.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        expectNoNewDangling();
    }

    // the clips in memory name what the file names
    void expectClipsInMemory()
    {
        BX_DB_TableModel *clips = f->db->getTableModel(eEntityClip);
        QSqlQuery q(sql(*f));
        QVERIFY(q.exec(QStringLiteral("SELECT id, playbook, playbook2 FROM clip")));
        int seen = 0;
        while (q.next()) {
            BX_DB_Entity *clip = clips->getEntity(q.value(0).toInt());
            QVERIFY(clip);
            const BX_DB_Entity *heim = static_cast<BX_DB_EntityClip *>(clip)->getALHHeim();
            const BX_DB_Entity *gast = static_cast<BX_DB_EntityClip *>(clip)->getALHGast();
            QCOMPARE(heim ? heim->id : 0, q.value(1).toInt());
            QCOMPARE(gast ? gast->id : 0, q.value(2).toInt());
            ++seen;
        }
        QVERIFY(seen > 0);
    }

private slots:
    void cleanup()
    {
        f.reset();
        BX_Util_MessageBox::resetHandler();
    }

    void setPlayRemovalFromTheExplorer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("completely");
        QTest::newRow("from the playbook") << "Auslösehandlung aus Playbook entfernen" << false;
        QTest::newRow("completely") << "Auslösehandlung vollständig löschen" << true;
    }

    void setPlayRemovalFromTheExplorer()
    {
        QFETCH(QString, button);
        QFETCH(bool, completely);
        build(eViewPlaybook);
        BX_DB_Entity *herren = f->team(f->ids.teamHerren);
        const QList<int> removed =
            completely ? ints(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1").arg(f->ids.setPlay))
                       : ints(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1 AND team = %2")
                                      .arg(f->ids.setPlay)
                                      .arg(f->ids.teamHerren));
        QVERIFY(!removed.isEmpty());
        const QMap<QString, QString> before = fileRows(*f);
        BX_UI_ExplorerItem *item = f->itemOf(f->entity(eEntityALH, f->ids.setPlay), herren);
        QVERIFY(item);
        f->panel->tree()->setCurrentItem(item);
        BX_Util_MessageBox::answerWith({button});
        f->db->emitSignalToExplorer(eExplorerRemoveALH);
        expectFile(before, removed, completely);
        expectClipsInMemory();
        // the tree shows the set play under none of the teams it left
        QVERIFY(!f->itemOf(f->entity(eEntityALH, f->ids.setPlay), herren));
        if (completely)
            QVERIFY(!f->itemOf(f->entity(eEntityALH, f->ids.setPlay)));
    }

    void teamRemovalClearsTheClipsOfItsPlaybook()
    {
        // the clips lie on a video of the women, which stays
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        const int women = f->ids.teamDamen;
        f.reset();
        build(eViewTeams, women);
        const QList<int> removed =
            ints(*f, QStringLiteral("SELECT id FROM playbook WHERE team = %1").arg(f->ids.teamHerren));
        QVERIFY(removed.size() > 1);
        QMap<int, QPair<int, int>> before;
        {
            QSqlQuery q(sql(*f));
            QVERIFY(q.exec(QStringLiteral("SELECT id, playbook, playbook2 FROM clip WHERE video = %1").arg(clipVideo)));
            while (q.next())
                before.insert(q.value(0).toInt(), qMakePair(q.value(1).toInt(), q.value(2).toInt()));
        }
        QVERIFY(before.size() > 4);
        BX_UI_ExplorerItem *item = f->itemOf(f->team(f->ids.teamHerren));
        QVERIFY(item);
        f->panel->tree()->setCurrentItem(item);
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        f->db->emitSignalToExplorer(eExplorerRemoveTeam);
        QCOMPARE(ints(*f, QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(f->ids.teamHerren)).value(0),
                 0);
        QCOMPARE(ints(*f, QStringLiteral("SELECT COUNT(*) FROM playbook WHERE team = %1").arg(f->ids.teamHerren))
                     .value(0),
                 0);
        // the women's clips stay, without the men's gone rows and with the others'
        QMap<int, QPair<int, int>> after;
        {
            QSqlQuery q(sql(*f));
            QVERIFY(q.exec(QStringLiteral("SELECT id, playbook, playbook2 FROM clip WHERE video = %1").arg(clipVideo)));
            while (q.next())
                after.insert(q.value(0).toInt(), qMakePair(q.value(1).toInt(), q.value(2).toInt()));
        }
        QMap<int, QPair<int, int>> expected;
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            expected.insert(it.key(), qMakePair(removed.contains(it.value().first) ? 0 : it.value().first,
                                                removed.contains(it.value().second) ? 0 : it.value().second));
        QCOMPARE(after, expected);
        QVERIFY(std::any_of(after.cbegin(), after.cend(), [](const QPair<int, int> &p) { return p.first > 0; }));
        expectNoNewDangling();
        expectClipsInMemory();
    }

    // the playbook model's own removal of a set play's rows (the way a
    // situation's removal takes its set plays)
    void playbookModelRemovesTheRowsOfASetPlay()
    {
        build(eViewPlaybook);
        const QList<int> removed =
            ints(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1").arg(f->ids.setPlay));
        const QMap<QString, QString> before = fileRows(*f);
        BX_DB_Entity *alh = f->entity(eEntityALH, f->ids.setPlay);
        BX_DB_TableModel *playbooks = f->db->getTableModel(eEntityPlaybook);
        QVERIFY(playbooks->removeReference(alh));
        expectFile(before, removed, false);
        expectClipsInMemory();
        for (int id : removed) {
            BX_DB_Entity *row = playbooks->getEntity(id);
            QVERIFY(!row || row->isRemoved());
        }
    }
};

BX_TEST_CLASS(TstPlaybookClear)
#include "tst_playbookclear.moc"
