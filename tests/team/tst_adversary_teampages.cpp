// The team body's attendance and statistics pages, which are built the first
// time they are shown or printed, tried the way a hurried coach uses them:
// another file opened before either page was ever shown, the zoom stepped
// before the first showing, a squad of none and one of forty players. Each
// time the page shows the file it belongs to, its buttons answer exactly
// once, and it looks as a page built at the start and zoomed later does.
#include "BX_DB_FreezeTableView.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"
#include "BX_UI_DelegateTeams.h"
#include "BX_Util_Sizing.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

const char *pageButton(int index)
{
    return index == 1 ? "pushButtonAnwesenheit" : "pushButtonStatistik";
}

BX_DB_FreezeTableView *tableOf(const TeamView &t, int index)
{
    return index == 1 ? t.body->attendanceTable() : t.body->statisticsTable();
}

void clickPage(const TeamView &t, int index)
{
    QTest::mouseClick(t.body->findChild<QPushButton *>(QLatin1String(pageButton(index))), Qt::LeftButton);
}

// the names in the table's rows that are shown (the title row is hidden), sorted
QStringList shownRowNames(BX_DB_FreezeTableView *table)
{
    QStringList names;
    QAbstractItemModel *model = table ? table->model() : nullptr;
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (!table->isRowHidden(r))
            names << model->index(r, 0).data().toString();
    names.sort();
    return names;
}

QStringList squadIn(const QString &path, int team)
{
    QStringList names = BX_Test::fileRows(
        path, QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler WHERE ts.team = %1")
                  .arg(team));
    names.sort();
    return names;
}

void openAnother(TeamView &t, const QString &path)
{
    BX_Util_Dialogs::setFileProvider(
        [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
    t.journey.window()->on_databaseOpen();
    BX_Util_Dialogs::resetFileProvider();
}

}

class TstAdversaryTeamPages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // Another file opened while the squad is shown: the squad's painter is
    // one made for the new file's squad model (the old one asked the freed
    // model for its add row at the first paint and crashed), and the squad
    // shows the new file's players with the add row below them.
    void squadPainterFollowsTheFile()
    {
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        TeamView t;
        QVERIFY(t.start());
        const int men = t.journey.fixture().teamHerren;
        BX_Test::fileRows(second, QStringLiteral("DELETE FROM team_spieler WHERE team = %1 AND spieler = "
                                                 "(SELECT MIN(spieler) FROM team_spieler WHERE team = %1)")
                                      .arg(men));
        t.select(t.team());
        QPointer<QAbstractItemDelegate> before = t.body->squadTable()->itemDelegate();
        QVERIFY(qobject_cast<BX_UI_DelegateTeams *>(before.data()));

        openAnother(t, second);
        QCOMPARE(t.journey.window()->getDataBasePath(), second);
        t.select(t.team());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(before.isNull());
        auto *painter = qobject_cast<BX_UI_DelegateTeams *>(t.body->squadTable()->itemDelegate());
        QVERIFY(painter);
        QVERIFY(!t.body->squadTable()->grab().isNull());
        QStringList shown = t.shownNames();
        const QStringList squad = squadIn(second, men);
        QCOMPARE(shown.size(), squad.size() + 1); // the add row below the players
        shown.removeLast();
        shown.sort();
        QCOMPARE(shown, squad);
        // a click on the squad page's buttons repaints the squad: no crash
        clickPage(t, 1);
        QCOMPARE(t.body->activeTab(), 1);
    }

    void fileOpenedBeforeFirstShowing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("attendance") << 1;
        QTest::newRow("statistics") << 2;
    }

    // Another file opened while neither later page exists: the page first
    // shown afterwards lists the new file's squad, its sort header steps the
    // order once per click and its filter toggles once; the other page,
    // built for a printout, lists the same squad unseen.
    void fileOpenedBeforeFirstShowing()
    {
        QFETCH(int, index);
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        TeamView t;
        QVERIFY(t.start());
        const int men = t.journey.fixture().teamHerren;
        BX_Test::fileRows(second, QStringLiteral("DELETE FROM team_spieler WHERE team = %1 AND spieler = "
                                                 "(SELECT MIN(spieler) FROM team_spieler WHERE team = %1)")
                                      .arg(men));
        // the second file's men lose a player, so a stale table would show
        const QStringList secondSquad = squadIn(second, men);
        QCOMPARE(secondSquad.size(), squadIn(t.journey.databasePath(), men).size() - 1);

        t.select(t.team());
        QVERIFY(!t.body->isPageBuilt(1) && !t.body->isPageBuilt(2));
        openAnother(t, second);
        QCOMPARE(t.journey.window()->getDataBasePath(), second);
        t.select(t.team());
        QVERIFY(!t.body->isPageBuilt(1) && !t.body->isPageBuilt(2));

        clickPage(t, index);
        QCOMPARE(t.body->activeTab(), index);
        BX_DB_FreezeTableView *table = tableOf(t, index);
        QVERIFY(table && table->model() && table->itemDelegate());
        QVERIFY(table->isVisible());
        QCOMPARE(shownRowNames(table), secondSquad);

        BX_DB_Current *c = t.db()->getCurrent();
        const eViewMode mode = index == 1 ? eViewTeamsAnwesenheit : eViewTeamsStatistik;
        emit table->indexClicked(1);
        QCOMPARE(c->sortIndex[mode], 1);
        const int order = c->sortOrder[mode];
        emit table->indexClicked(1);
        QCOMPARE(c->sortOrder[mode], 1 - order);

        const QString filter = index == 1 ? "pushButtonTurnier" : "pushButtonSpielTurnier";
        bool &flag = index == 1 ? c->terminArtFlags[5] : c->spielArtFlags[5];
        const bool before = flag;
        QTest::mouseClick(t.body->findChild<QPushButton *>(filter), Qt::LeftButton);
        QCOMPARE(flag, !before);
        QCOMPARE(t.body->findChild<QPushButton *>(filter)->isChecked(), !before);

        const int other = 3 - index;
        if (other == 1)
            t.body->initWidgetAnwesenheit();
        else
            t.body->initWidgetStatistik();
        QCOMPARE(t.body->activeTab(), index);
        QVERIFY(t.body->isPageBuilt(other));
        QCOMPARE(shownRowNames(tableOf(t, other)), secondSquad);
        QCOMPARE(BX_Test::fileRows(second, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }

    void zoomBeforeFirstShowing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::newRow("attendance") << 1 << "labelAnwesend";
        QTest::newRow("statistics") << 2 << "labelAE";
    }

    // Zoom steps taken on the squad page before a later page exists: the
    // page built afterwards has the sizes a page zoomed after its building
    // has (its table's sheet, its labels' font, its rows' height).
    void zoomBeforeFirstShowing()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        BX_Util_Sizing *sizing = t.db()->getSizing();
        const int start = sizing->getTeamSizeIndex();
        emit t.db()->increaseClicked();
        emit t.db()->increaseClicked();
        QCOMPARE(sizing->getTeamSizeIndex(), start + 2);

        clickPage(t, index);
        BX_DB_FreezeTableView *table = tableOf(t, index);
        QVERIFY(table);
        QLabel *figure = t.body->findChild<QLabel *>(label);
        QVERIFY(figure && figure->isVisible());
        const QString lateSheet = table->styleSheet();
        const int lateFont = figure->fontInfo().pixelSize();
        const int lateRow = table->rowHeight(1);

        // the same zoom step reached again with the page built
        emit t.db()->decreaseClicked();
        emit t.db()->decreaseClicked();
        QVERIFY(table->styleSheet() != lateSheet);
        emit t.db()->increaseClicked();
        emit t.db()->increaseClicked();
        QCOMPARE(sizing->getTeamSizeIndex(), start + 2);
        QCOMPARE(table->styleSheet(), lateSheet);
        QCOMPARE(figure->fontInfo().pixelSize(), lateFont);
        QCOMPARE(table->rowHeight(1), lateRow);
    }

    void squadSizes_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("index");
        QTest::newRow("none, attendance") << 0 << 1;
        QTest::newRow("none, statistics") << 0 << 2;
        QTest::newRow("forty, attendance") << 40 << 1;
        QTest::newRow("forty, statistics") << 40 << 2;
    }

    // A squad of none and one of forty, shown on a page built late: one row
    // per player, the summaries filled, and the file untouched by showing.
    void squadSizes()
    {
        QFETCH(int, players);
        QFETCH(int, index);
        const QString second = BX_Test::tempDatabasePath();
        BX_Test::ClubFixture ids;
        QVERIFY(BX_Test::createClubDatabase(second, &ids));
        const int men = ids.teamHerren;
        BX_Test::fileRows(second, QStringLiteral("DELETE FROM team_spieler WHERE team = %1").arg(men));
        for (int k = 1; k <= players; ++k) {
            BX_Test::fileRows(second, QStringLiteral("INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) "
                                                     "SELECT MAX(id) + 1, 'Kader %1', 180, 80, '01.01.2000', '' FROM spieler")
                                          .arg(k, 2, 10, QLatin1Char('0')));
            BX_Test::fileRows(second, QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) "
                                                     "SELECT (SELECT MAX(id) + 1 FROM team_spieler), %1, MAX(id), %2, 0, '' "
                                                     "FROM spieler")
                                          .arg(men)
                                          .arg(k));
        }
        const QStringList squad = squadIn(second, men);
        QCOMPARE(squad.size(), players);
        const QStringList before = BX_Test::fileRows(second, QStringLiteral("SELECT COUNT(*) FROM spieler"));

        TeamView t;
        QVERIFY(t.start());
        openAnother(t, second);
        QCOMPARE(t.journey.window()->getDataBasePath(), second);
        t.select(t.team());
        clickPage(t, index);
        QCOMPARE(t.body->activeTab(), index);
        QCOMPARE(shownRowNames(tableOf(t, index)), squad);
        const QString summary = index == 1 ? "labelAnwesend" : "labelAE";
        QVERIFY(!t.body->findChild<QLabel *>(summary)->text().isEmpty());
        clickPage(t, 3 - index);
        QCOMPARE(shownRowNames(tableOf(t, 3 - index)), squad);
        QCOMPARE(BX_Test::fileRows(second, QStringLiteral("SELECT COUNT(*) FROM spieler")), before);
        QCOMPARE(BX_Test::fileRows(second, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    }
};

BX_TEST_CLASS(TstAdversaryTeamPages)
#include "tst_adversary_teampages.moc"
