// The order of a team's appointments in the explorer, written out row by
// row: dated ones by their day, several on one day by the text they are
// stored in and then by their kind, rows without a readable date (empty,
// missing, unreadable, no real day) together at the end. The same order
// whether every league is opened at once or a team on its own, and it
// follows a date changed in the file.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace BX_TestExplorer;

namespace {

// an appointment as the file holds it; a null text is stored as NULL
struct Stored
{
    const char *name;
    const char *date;
    int art;
};

}

class TstExplorerTermineOrder : public QObject
{
    Q_OBJECT

    Fixture f;
    // the fixture's names of the rows written here, by id
    QHash<int, QString> names;
    QHash<QString, int> idOf;

    bool insertStored(int team, const QList<Stored> &rows)
    {
        QSqlDatabase sql = f.db->getSqlDatabase();
        QSqlQuery top(sql);
        if (!top.exec(QStringLiteral("SELECT MAX(id) FROM termin")) || !top.next())
            return false;
        int id = top.value(0).toInt();
        for (const Stored &row : rows) {
            QSqlQuery insert(sql);
            insert.prepare(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                          "saison) VALUES (?, ?, ?, ?, '18:00', '19:30', '', '', ?)"));
            insert.addBindValue(++id);
            insert.addBindValue(row.date ? QVariant(QString::fromLatin1(row.date)) : QVariant(QMetaType(QMetaType::QString)));
            insert.addBindValue(team);
            insert.addBindValue(row.art);
            insert.addBindValue(f.ids.saisonNew);
            if (!insert.exec()) {
                qWarning("%s", qPrintable(insert.lastError().text()));
                return false;
            }
            names.insert(id, QString::fromLatin1(row.name));
            idOf.insert(QString::fromLatin1(row.name), id);
        }
        return true;
    }

    // the names of the team's children written by this test, in the explorer's order
    QStringList shownOrder(int team) const
    {
        QStringList out;
        BX_UI_ExplorerItem *teamItem = f.panel->teamItem(f.team(team));
        if (!teamItem)
            return {QStringLiteral("(no team item)")};
        for (int i = 0; i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            if (!child->entity || child->entity->entityType != eEntityTermin)
                out << QStringLiteral("(not an appointment)");
            else
                out << names.value(child->entity->id, QStringLiteral("(other %1)").arg(child->entity->id));
        }
        return out;
    }

    // every group closed, its teams' children dropped, and opened again:
    // each team is filled on its own
    void reopenGroups()
    {
        for (int i = 0; i < f.panel->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *saison = f.panel->tree()->topLevelItem(i);
            for (int j = 0; j < saison->childCount(); ++j) {
                saison->child(j)->setExpanded(false);
                for (int k = 0; k < saison->child(j)->childCount(); ++k)
                    qDeleteAll(saison->child(j)->child(k)->takeChildren());
                saison->child(j)->setExpanded(true);
            }
        }
    }

    void openEveryLeague(int mode)
    {
        f.make(eViewTeams, mode);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.open());
        // Damen and A-Jugend have no appointments of the club fixture: every
        // child they show is one of these. Entered out of order.
        QVERIFY(insertStored(f.ids.teamDamen, {
                                                  {"empty kind 2", "", 2},
                                                  {"Oct 3 kind 2", "03.10.2025", 2},
                                                  {"unreadable", "kein Datum", 1},
                                                  {"2031", "15.01.2031", 1},
                                                  {"Oct 3 German text form", "Fr Okt 3 2025", 1},
                                                  {"Oct 3 kind 1", "03.10.2025", 1},
                                                  {"Feb 31", "31.02.2023", 1},
                                                  {"Oct 3 Qt text form", "Fri Oct 3 2025", 0},
                                                  {"empty kind 1", "", 1},
                                                  {"Aug 1", "01.08.2025", 2},
                                                  {"Oct 3 no kind", "03.10.2025", 0},
                                                  {"2015 German text form", "Mo Jan 5 2015", 2},
                                                  {"Oct 3 kind 1 again", "03.10.2025", 1},
                                                  {"missing", nullptr, 2},
                                              }));
        QVERIFY(insertStored(f.ids.teamJugend, {
                                                   {"J empty", "", 1},
                                                   {"J Sep 9", "09.09.2025", 1},
                                                   {"J Sep 8", "08.09.2025", 2},
                                                   {"J Sep 8 first", "08.09.2025", 1},
                                               }));
        f.db->getTableModel(eEntityTermin)->select();
        f.db->getTableModel(eEntityTermin)->resetMaxId();
    }
    void cleanupTestCase() { f.panel.reset(); }

    void orderOfOneTeam_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("alone");
        QTest::newRow("every league open") << 0 << false;
        QTest::newRow("each team alone") << 0 << true;
        QTest::newRow("every club open") << 1 << false;
        QTest::newRow("each team alone, by club") << 1 << true;
    }

    void orderOfOneTeam()
    {
        QFETCH(int, mode);
        QFETCH(bool, alone);
        openEveryLeague(mode);
        if (alone)
            reopenGroups();
        const QStringList damen = {
            "2015 German text form",
            "Aug 1",
            // one day in three text forms: by the text, one text by its kind
            // (as text, no kind first), one kind by the row's age
            "Oct 3 no kind",
            "Oct 3 kind 1",
            "Oct 3 kind 1 again",
            "Oct 3 kind 2",
            "Oct 3 German text form",
            "Oct 3 Qt text form",
            "2031",
            // without a readable date: by the text (an empty and a missing
            // one alike, then by kind), then the others by their text
            "empty kind 1",
            "empty kind 2",
            "missing",
            "Feb 31",
            "unreadable",
        };
        QCOMPARE(shownOrder(f.ids.teamDamen), damen);
        QCOMPARE(shownOrder(f.ids.teamJugend),
                 (QStringList{"J Sep 8 first", "J Sep 8", "J Sep 9", "J empty"}));
        // the other teams show only the fixture's own appointments, by date
        for (int team : {f.ids.teamHerren, f.ids.teamHerrenOld, f.ids.teamGegner1, f.ids.teamGegner2}) {
            BX_UI_ExplorerItem *teamItem = f.panel->teamItem(f.team(team));
            QVERIFY(teamItem);
            QDate last;
            for (int i = 0; i < teamItem->childCount(); ++i) {
                auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
                QVERIFY(!names.contains(child->entity->id));
                QCOMPARE(child->entity->getTeam(), teamItem->entity);
                QVERIFY(!last.isValid() || last <= child->entity->datum().date);
                last = child->entity->datum().date;
            }
        }
    }

    // a date changed and accepted moves its row the next time the team is
    // filled; unchanged texts keep their places
    void orderFollowsAChangedDate()
    {
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
        BX_DB_Entity *team = f.team(f.ids.teamJugend);
        openEveryLeague(0);
        QCOMPARE(shownOrder(f.ids.teamJugend), (QStringList{"J Sep 8 first", "J Sep 8", "J Sep 9", "J empty"}));

        QVERIFY(termine->setEntityFilter(team));
        auto *first = static_cast<BX_DB_EntityTermin *>(termine->getEntity(idOf.value("J Sep 8 first")));
        QVERIFY(first);
        QVERIFY(termine->setTermin(first, BX_Util_Date(QDate(2025, 9, 10)), team->id, 1, BX_Util_Time(QTime(18, 0)),
                                   BX_Util_Time(QTime(19, 30)), BX_Util_String(), BX_Util_String(), f.ids.saisonNew));
        QVERIFY(termine->submitModel());
        auto *empty = static_cast<BX_DB_EntityTermin *>(termine->getEntity(idOf.value("J empty")));
        QVERIFY(empty);
        QVERIFY(termine->setTermin(empty, BX_Util_Date(QDate(2025, 9, 8)), team->id, 1, BX_Util_Time(QTime(18, 0)),
                                   BX_Util_Time(QTime(19, 30)), BX_Util_String(), BX_Util_String(), f.ids.saisonNew));
        QVERIFY(termine->submitModel());

        f.panel->initWidget();
        // "J empty" is now a "08.09.2025" of kind 1, older than "J Sep 8"'s kind 2
        QCOMPARE(shownOrder(f.ids.teamJugend), (QStringList{"J empty", "J Sep 8", "J Sep 9", "J Sep 8 first"}));
        reopenGroups();
        QCOMPARE(shownOrder(f.ids.teamJugend), (QStringList{"J empty", "J Sep 8", "J Sep 9", "J Sep 8 first"}));
        // the Damen rows were not touched
        QCOMPARE(shownOrder(f.ids.teamDamen).first(), QStringLiteral("2015 German text form"));
        QCOMPARE(shownOrder(f.ids.teamDamen).last(), QStringLiteral("unreadable"));
    }
};

BX_TEST_CLASS(TstExplorerTermineOrder)

#include "tst_explorer_termine_order.moc"
