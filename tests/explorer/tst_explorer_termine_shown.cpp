// The appointments view with every league open, every node then opened:
// each appointment item shows the weekday form of its date in the chosen
// language and its kind ("-" without one), the done icon for a day past,
// exactly the team's rows of the file, by date; items share their texts
// and icons, and setting an item's icon still replaces the shared one. A
// switch to another view and back shows the same tree again.
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"

#include "BX_UI_ExplorerIcons.h"

#include <QLocale>
#include <QSqlQuery>

using namespace BX_TestExplorer;

namespace {

QString iconName(const QIcon &icon)
{
    const struct
    {
        QIcon icon;
        const char *name;
    } known[] = {{iconExplorerTermin(), "termin"},   {iconExplorerTerminDone(), "done"},
                 {iconExplorerTeam(), "team"},       {iconExplorerMannschaft(), "mannschaft"},
                 {iconExplorerLiga(), "liga"},       {iconExplorerSaison(), "saison"}};
    for (const auto &k : known)
        if (k.icon.cacheKey() == icon.cacheKey())
            return QLatin1String(k.name);
    return icon.isNull() ? QStringLiteral("none") : QStringLiteral("other");
}

// every item of the tree, depth first, as "depth|text|icon|expanded"
QStringList walk(QTreeWidget *tree)
{
    QStringList out;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
            ++depth;
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(depth)
                   .arg((*it)->text(0), iconName((*it)->icon(0)))
                   .arg((*it)->isExpanded());
    }
    return out;
}

}

class TstExplorerTermineShown : public QObject
{
    Q_OBJECT

    Fixture f;

    // the appointment items a team should show, from the file
    QStringList expectedOf(int team, eLanguageType language) const
    {
        struct Row
        {
            QDate date;
            QString text;
            QString icon;
        };
        QList<Row> rows;
        QSqlQuery query(f.db->getSqlDatabase());
        query.prepare(QStringLiteral("SELECT datum, termin_art FROM termin WHERE team = ?"));
        query.addBindValue(team);
        if (!query.exec())
            return {QStringLiteral("failed")};
        const QDate today = QDate::currentDate();
        while (query.next()) {
            const QDate date = QDate::fromString(query.value(0).toString(), QStringLiteral("dd.MM.yyyy"));
            QString day;
            if (date.isValid()) {
                if (language == eLanguageDE)
                    day = QLocale(QStringLiteral("de_DE")).toString(date, QStringLiteral("ddd dd.MM.yyyy"));
                else if (language == eLanguageHU)
                    day = QLocale(QStringLiteral("hu_HU")).toString(date, QStringLiteral("yyyy. MM. dd., ddd"));
                else
                    day = QLocale(QStringLiteral("en_GB")).toString(date, QStringLiteral("ddd dd/MM/yyyy"));
            }
            // a kind's name as the program shows it (the stored kinds are translated)
            BX_DB_Entity *kind = f.db->getTableModel(eEntityTerminArt)->getEntity(query.value(1).toInt());
            const QString art = kind ? QString(kind->name()) : QString();
            rows.append({date, day + QStringLiteral(": ") + (art.isEmpty() ? QStringLiteral("-") : art),
                         date.isValid() && date < today ? QStringLiteral("done") : QStringLiteral("termin")});
        }
        // the fixture's days differ within a team, undated rows last
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
            if (a.date.isValid() != b.date.isValid())
                return a.date.isValid();
            return a.date < b.date;
        });
        QStringList out;
        for (const Row &row : rows)
            out << row.text + QLatin1Char('|') + row.icon;
        return out;
    }

    static QStringList shown(QTreeWidgetItem *teamItem)
    {
        QStringList out;
        for (int i = 0; i < teamItem->childCount(); ++i)
            out << teamItem->child(i)->text(0) + QLatin1Char('|') + iconName(teamItem->child(i)->icon(0));
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(f.open());
        // distinct days within each team: past and ahead, with and without
        // a kind, a day shared between teams, one without a date
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db->getTableModel(eEntityTermin));
        const QDate today = QDate::currentDate();
        struct Row
        {
            QDate date;
            int team;
            int art;
        };
        const QList<Row> rows = {
            {QDate(2024, 2, 29), f.ids.teamDamen, 1},   {QDate(2025, 10, 3), f.ids.teamDamen, 2},
            {QDate(2025, 10, 3), f.ids.teamJugend, 0},  {today.addYears(2), f.ids.teamDamen, 1},
            {today.addDays(400), f.ids.teamJugend, 2},  {QDate(2023, 12, 31), f.ids.teamJugend, 1},
            {QDate(), f.ids.teamJugend, 1},             {QDate(2025, 1, 6), f.ids.teamGegner1, 2},
        };
        for (const Row &row : rows)
            QVERIFY(termine->insertTermin(BX_Util_Date(row.date), row.team, row.art, BX_Util_Time(QTime(18, 0)),
                                          BX_Util_Time(QTime(19, 30)), QString(), QString(), f.ids.saisonNew));
        QVERIFY(termine->submitModel());
    }
    void cleanupTestCase()
    {
        f.panel.reset();
        f.db->getTranslator()->setLanguage(eLanguageDE);
    }

    void everyItemShowsItsDayKindAndIcon_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("mode");
        QTest::newRow("German, by league") << int(eLanguageDE) << 0;
        QTest::newRow("English, by league") << int(eLanguageEN) << 0;
        QTest::newRow("Hungarian, by club") << int(eLanguageHU) << 1;
    }

    void everyItemShowsItsDayKindAndIcon()
    {
        QFETCH(int, language);
        QFETCH(int, mode);
        f.db->getTranslator()->setLanguage(static_cast<eLanguageType>(language));
        f.make(eViewTeams, mode);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
        QTreeWidget *tree = f.panel->tree();
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setExpanded(true);

        int teams = 0;
        int termine = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (!item->entity || item->entity->entityType != eEntityTeam)
                continue;
            ++teams;
            const QStringList expected = expectedOf(item->entity->id, static_cast<eLanguageType>(language));
            QCOMPARE(shown(item), expected);
            termine += item->childCount();
        }
        QCOMPARE(teams, 6);
        QSqlQuery count(f.db->getSqlDatabase());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM termin")) && count.next());
        QCOMPARE(termine, count.value(0).toInt());
        QVERIFY(termine >= 9);

        // the upper levels bear their own icons
        const QStringList all = walk(tree);
        QVERIFY(all.first().startsWith(QStringLiteral("0|")));
        QVERIFY(all.first().endsWith(QStringLiteral("|saison|1")));
        for (const QString &line : all)
            QVERIFY2(!line.contains(QStringLiteral("|other|")) && !line.contains(QStringLiteral("|none|")),
                     qPrintable(line));

        // another view and back: the same tree, the same items open
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->parent() && (*it)->parent()->parent() && (*it)->parent()->parent()->parent())
                (*it)->setExpanded(false); // below the teams: nothing to open
        const QStringList before = walk(tree);
        f.db->getCurrent()->currentViewMode = eViewSpiele;
        f.panel->initWidget();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
        QCOMPARE(walk(tree), before);
    }

    // an item's icon set later replaces the shared one, and can be cleared
    void settingAnIconReplacesTheSharedOne()
    {
        f.make(eViewTeams);
        f.expandGroups();
        f.db->getCurrent()->currentViewMode = eViewTermine;
        f.panel->initWidget();
        BX_UI_ExplorerItem *damen = f.panel->teamItem(f.team(f.ids.teamDamen));
        QVERIFY(damen && damen->childCount() >= 3);
        QTreeWidgetItem *item = damen->child(0);
        QCOMPARE(iconName(item->icon(0)), QStringLiteral("done"));
        item->setIcon(0, iconExplorerLiga());
        QCOMPARE(iconName(item->icon(0)), QStringLiteral("liga"));
        item->setData(0, Qt::DecorationRole, QVariant());
        QVERIFY(item->icon(0).isNull());
        // the other items keep theirs
        QCOMPARE(iconName(damen->child(1)->icon(0)), QStringLiteral("done"));
        QCOMPARE(iconName(damen->child(damen->childCount() - 1)->icon(0)), QStringLiteral("termin"));
    }
};

BX_TEST_CLASS(TstExplorerTermineShown)

#include "tst_explorer_termine_shown.moc"
