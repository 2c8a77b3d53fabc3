// The appointments view with every league open: the items of all teams,
// made in bulk with a shared sender, must show exactly what filling each
// team on its own shows (same items, same order, same texts and icons), and
// exactly the team's rows of the file.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

#include "BX_UI_ExplorerItemSender.h"

#include <QSqlQuery>

using namespace BX_TestExplorer;

namespace {

struct Shown
{
    int id = 0;
    BX_DB_Entity *parent = nullptr;
    QString text;
    qint64 icon = 0;
    bool operator==(const Shown &o) const
    {
        return id == o.id && parent == o.parent && text == o.text && icon == o.icon;
    }
};

QString describe(const QList<Shown> &rows)
{
    QStringList out;
    for (const Shown &row : rows)
        out << QStringLiteral("%1 %2").arg(row.id).arg(row.text);
    return out.join(QStringLiteral(" | "));
}

}

class TstExplorerTermineAll : public QObject
{
    Q_OBJECT

    Fixture f;

    QList<BX_UI_ExplorerItem *> allTeamItems() const
    {
        QList<BX_UI_ExplorerItem *> out;
        for (QTreeWidgetItemIterator it(f.panel->tree()); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (item->entity && item->entity->entityType == eEntityTeam)
                out << item;
        }
        return out;
    }

    static QList<Shown> shown(QTreeWidgetItem *teamItem)
    {
        QList<Shown> out;
        for (int i = 0; i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            out << Shown{child->entity ? child->entity->id : -1, child->parentEntity, child->text(0),
                         child->icon(0).cacheKey()};
        }
        return out;
    }

    QList<int> idsInFile(int team) const
    {
        QList<int> ids;
        QSqlQuery query(f.db->getSqlDatabase());
        query.prepare(QStringLiteral("SELECT id FROM termin WHERE team = ? ORDER BY id"));
        query.addBindValue(team);
        if (!query.exec())
            return {-1};
        while (query.next())
            ids << query.value(0).toInt();
        return ids;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.open());
        // appointments of several teams in two seasons: some on one day
        // (with and without a kind, for the ties of the order), some long
        // past and some far ahead (the two icons), entered out of order
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
        const QDate today = QDate::currentDate();
        struct Row
        {
            QDate date;
            int team;
            int art;
            int saison;
        };
        const QList<Row> rows = {
            {QDate(2025, 10, 3), f.ids.teamDamen, 1, f.ids.saisonNew},
            {QDate(2025, 10, 3), f.ids.teamHerren, 2, f.ids.saisonNew},
            {QDate(2025, 10, 3), f.ids.teamHerren, 1, f.ids.saisonNew},
            {QDate(2025, 10, 3), f.ids.teamHerren, 0, f.ids.saisonNew},
            {QDate(2025, 8, 1), f.ids.teamJugend, 1, f.ids.saisonNew},
            {today.addYears(3), f.ids.teamJugend, 2, f.ids.saisonNew},
            {today.addYears(3), f.ids.teamHerren, 1, f.ids.saisonNew},
            {QDate(2025, 1, 15), f.ids.teamHerrenOld, 1, f.ids.saisonOld},
            {QDate(2024, 11, 2), f.ids.teamHerrenOld, 2, f.ids.saisonOld},
            {QDate(2025, 9, 1), f.ids.teamGegner1, 1, f.ids.saisonNew},
            {QDate(2025, 9, 1), f.ids.teamGegner2, 1, f.ids.saisonNew},
            {QDate(2025, 8, 1), f.ids.teamDamen, 0, f.ids.saisonNew},
        };
        for (const Row &row : rows)
            QVERIFY(termine->insertTermin(BX_Util_Date(row.date), row.team, row.art, BX_Util_Time(QTime(18, 0)),
                                          BX_Util_Time(QTime(19, 30)), QString(), QString(), row.saison));
        QVERIFY(termine->submitModel());
    }
    void cleanupTestCase() { f.panel.reset(); }

    void everyLeagueOpenShowsWhatEachTeamShowsAlone_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("by league") << 0;
        QTest::newRow("by club") << 1;
    }

    void everyLeagueOpenShowsWhatEachTeamShowsAlone()
    {
        QFETCH(int, mode);
        // arrive from another view, as a coach does, with every group open
        f.make(eViewTeams, mode);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();

        const QList<BX_UI_ExplorerItem *> teams = allTeamItems();
        QCOMPARE(teams.size(), 6);
        QHash<BX_UI_ExplorerItem *, QList<Shown>> together;
        int total = 0;
        for (BX_UI_ExplorerItem *teamItem : teams) {
            together.insert(teamItem, shown(teamItem));
            total += teamItem->childCount();
            // exactly the team's rows of the file, each once, by date
            QList<int> ids;
            QDate last;
            for (int i = 0; i < teamItem->childCount(); ++i) {
                auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
                QCOMPARE(child->entity->entityType, eEntityTermin);
                QCOMPARE(child->parentEntity, teamItem->entity);
                QVERIFY(!child->extraEntity);
                ids << child->entity->id;
                const QDate date = child->entity->datum().date;
                QVERIFY2(!last.isValid() || last <= date, qPrintable(teamItem->text(0)));
                last = date;
            }
            std::sort(ids.begin(), ids.end());
            QCOMPARE(ids, idsInFile(teamItem->entity->id));
        }
        QSqlQuery count(f.db->getSqlDatabase());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM termin")) && count.next());
        QCOMPARE(total, count.value(0).toInt());

        // each group closed and opened again fills its teams one by one,
        // with a filter and a sort per team
        for (int i = 0; i < f.panel->tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *saison = f.panel->tree()->topLevelItem(i);
            for (int j = 0; j < saison->childCount(); ++j) {
                saison->child(j)->setExpanded(false);
                for (int k = 0; k < saison->child(j)->childCount(); ++k)
                    qDeleteAll(saison->child(j)->child(k)->takeChildren());
                saison->child(j)->setExpanded(true);
            }
        }
        for (BX_UI_ExplorerItem *teamItem : teams) {
            const QList<Shown> alone = shown(teamItem);
            QVERIFY2(together.value(teamItem) == alone,
                     qPrintable(teamItem->text(0) + QStringLiteral(":\n  together: ")
                                + describe(together.value(teamItem)) + QStringLiteral("\n  alone:    ")
                                + describe(alone)));
        }
        // past appointments and those ahead bear their own icons
        const QList<Shown> herren = together.value(f.panel->teamItem(f.team(f.ids.teamHerren)));
        QVERIFY(herren.size() >= 5);
        QCOMPARE(herren.last().icon, together.value(f.panel->teamItem(f.team(f.ids.teamJugend))).last().icon);
        QVERIFY(herren.first().icon != herren.last().icon);
    }

    // the items made in bulk send their edit requests as before
    void itemsOfOnePassStillEdit()
    {
        f.make(eViewTeams);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
        BX_UI_ExplorerItem *herren = f.panel->teamItem(f.team(f.ids.teamHerren));
        QVERIFY(herren->childCount() > 0);
        auto *item = static_cast<BX_UI_ExplorerItem *>(herren->child(0));
        QList<BX_DB_Entity *> sent;
        const QMetaObject::Connection c =
            QObject::connect(item->itemSender, &BX_UI_ExplorerItemSender::entityEditor,
                             [&sent](BX_DB_Entity *e, BX_DB_Entity *parent, BX_DB_Entity *extra) {
                                 sent << e << parent << extra;
                             });
        int renames = 0;
        const QMetaObject::Connection r = QObject::connect(
            item->itemSender, &BX_UI_ExplorerItemSender::entityRenamed, [&renames] { ++renames; });
        item->setData(0, eExplorerRoleRename, QStringLiteral("x"));
        // the panel's own answer to the edit request opens a dialog: only the request is looked at here
        QObject::disconnect(item->itemSender, &BX_UI_ExplorerItemSender::entityEditor, f.panel.get(), nullptr);
        item->setData(0, eExplorerRoleEditor, true);
        QObject::disconnect(c);
        QObject::disconnect(r);
        QCOMPARE(renames, 0);
        QCOMPARE(sent, (QList<BX_DB_Entity *>{item->entity, herren->entity, nullptr}));
    }
};

BX_TEST_CLASS(TstExplorerTermineAll)

#include "tst_explorer_termine_all.moc"
