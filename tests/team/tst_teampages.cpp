// The attendance and statistics pages of the team body on the tiny
// statistics team: the summary labels, the filters that reload only on a
// real change, the attack kinds and the language switch.
#include "BX_DB_FreezeTableView.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamStats.h"
#include "BX_UI_ViewWidget_TeamBody.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using BX_TestTeam::StatsDb;

namespace {

// The five attendance summary labels, in the order that labels(1) joins them and that the expected
// strings in summaries_data list them.
const char *const attendanceLabels[] = {"labelAnwesend", "labelPassiv", "labelEntschuldigt", "labelUnentschuldigt",
                                        "labelVerletzt"};
// The six game summary labels, in the order that labels(2) joins them; an expected string has one
// '|'-separated figure per name here.
const char *const gameLabels[] = {"labelAE", "labelWE", "labelFQ", "labelAE2", "labelWE2", "labelFQ2"};

// Pairs the tiny statistics database with a team body built on it; open() must succeed before
// show, child, click or labels are used, since body stays null until then.
struct Pages
{
    // Declared before body, so body is destroyed first (members go in reverse declaration order)
    // while the database it was built on still exists.
    StatsDb s;
    std::unique_ptr<BX_UI_ViewWidget_TeamBody> body;

    bool open()
    {
        // If the fixture cannot open, no body is created and the caller's QVERIFY fails before
        // anything dereferences it.
        if (!s.open())
            return false;
        // The view mode is set to teams before the body is built; show() later writes its
        // selection under the same eViewTeams key.
        s.current()->currentViewMode = eViewTeams;
        body = std::make_unique<BX_UI_ViewWidget_TeamBody>(s.db.get(), nullptr);
        // Resized and shown like a real window before any page is opened.
        body->resize(1200, 800);
        body->show();
        return true;
    }
    // an explorer choice: the entity with the team above it (a player) or alone
    void show(BX_DB_Entity *entity, BX_DB_Entity *parent = nullptr)
    {
        // Both slots are written on every call, so passing no parent clears a team left from an
        // earlier show; the "bea-alone" row relies on this to show Bea with no team.
        s.current()->currentEntity[eViewTeams] = entity;
        s.current()->parentEntity[eViewTeams] = parent;
        // Rebuilds the body from the selection just written, so every later click acts on the new
        // entity.
        body->initWidget(false);
    }
    template <class T>
    T *child(const char *name) const
    {
        // findChild searches all descendants by object name and returns null for an unknown name;
        // click() would then dereference that null.
        return body->findChild<T *>(QLatin1String(name));
    }
    void click(const char *button) { child<QPushButton>(button)->click(); }
    // Page 1 yields five texts and any other page six, joined by '|'; with every attendance label
    // at "-" the result is "-|-|-|-|-".
    QString labels(int page) const
    {
        QStringList texts;
        if (page == 1)
            for (const char *name : attendanceLabels)
                texts << child<QLabel>(name)->text();
        else
            for (const char *name : gameLabels)
                texts << child<QLabel>(name)->text();
        return texts.join(QLatin1Char('|'));
    }
};

}

class TstTeamPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so each one starts from the default filter state rather than
    // what an earlier test clicked.
    void init() { BX_Test::clearSettings(); }

    // The summary labels as one table: counts per state against the counted
    // appointments, the team's and the player's rates (the player's attack
    // effectiveness counts the assists), "-" as the rate of an empty base.
    void summaries_data()
    {
        // who picks the shown entity, page the tab (1 attendance, 2 games), filter a sequence of
        // clicks, and labels the expected joined summary.
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("labels");

        // The rates are truncated, not rounded: 3 of 7 is 42.86 and is expected as 42 %, and 2 of
        // 3 is expected as 66 %.
        QTest::newRow("team attendance, everything")
            << "team" << 1 << ""
            << "42 %  (3 von 7)|14 %  (1 von 7)|14 %  (1 von 7)|14 %  (1 von 7)|14 %  (1 von 7)";
        QTest::newRow("team attendance, trainings only")
            << "team" << 1 << "training"
            << "50 %  (2 von 4)|25 %  (1 von 4)|0 %  (0 von 4)|0 %  (0 von 4)|25 %  (1 von 4)";
        QTest::newRow("team attendance, 3 to 15 September")
            << "team" << 1 << "range"
            << "50 %  (2 von 4)|0 %  (0 von 4)|25 %  (1 von 4)|0 %  (0 von 4)|25 %  (1 von 4)";
        // Every kind is switched off, so the base is 0 and each rate prints "-" instead of a
        // percentage.
        QTest::newRow("team attendance, no kind: empty base")
            << "team" << 1 << "none" << "-  (0 von 0)|-  (0 von 0)|-  (0 von 0)|-  (0 von 0)|-  (0 von 0)";
        QTest::newRow("player attendance under the team")
            << "anna" << 1 << "" << "50 %  (2 von 4)|0 %  (0 von 4)|25 %  (1 von 4)|25 %  (1 von 4)|0 %  (0 von 4)";
        QTest::newRow("player attendance without a team")
            << "bea-alone" << 1 << ""
            << "33 %  (1 von 3)|33 %  (1 von 3)|0 %  (0 von 3)|0 %  (0 von 3)|33 %  (1 von 3)";
        QTest::newRow("team games")
            << "team" << 2 << "" << "50 %  (2 von 4)|66 %  (2 von 3)|25 %  (1 von 4)|66 %  (2 von 3)|66 %  (2 von 3)|0 %  (0 von 3)";
        QTest::newRow("player games")
            << "anna" << 2 << "" << "66 %  (2 von 3)|66 %  (2 von 3)|0 %  (0 von 3)|0 %  (0 von 1)|0 %  (0 von 1)|0 %  (0 von 1)";
        // Bea's attack figure is 1 of 2 while her throw figure has an empty base, so the attack
        // count here comes from assists, not throws.
        QTest::newRow("player games: assists count for the player")
            << "bea" << 2 << ""
            << "50 %  (1 von 2)|-  (0 von 0)|50 %  (1 von 2)|100 %  (1 von 1)|100 %  (1 von 1)|0 %  (0 von 1)";
        // Switching off only league games empties every game figure, so each game this fixture
        // counts by default is a league game.
        QTest::newRow("team games, league games off")
            << "team" << 2 << "nogames" << "-  (0 von 0)|-  (0 von 0)|-  (0 von 0)|-  (0 von 0)|-  (0 von 0)|-  (0 von 0)";
    }
    void summaries()
    {
        QFETCH(QString, who);
        QFETCH(int, page);
        QFETCH(QString, filter);
        QFETCH(QString, labels);

        Pages p;
        QVERIFY(p.open());
        BX_DB_Entity *team = p.s.team();
        // "team" shows the team alone, "anna" and "bea" show a player under the team, and any
        // other value (here "bea-alone") shows Bea with no parent.
        if (who == QLatin1String("team"))
            p.show(team);
        else if (who == QLatin1String("anna"))
            p.show(p.s.player(p.s.ids.anna), team);
        else if (who == QLatin1String("bea"))
            p.show(p.s.player(p.s.ids.bea), team);
        else
            p.show(p.s.player(p.s.ids.bea));
        p.click(page == 1 ? "pushButtonAnwesenheit" : "pushButtonStatistik");
        QCOMPARE(p.body->activeTab(), page);
        // Each click toggles one kind, and the expected figures assume the kinds start on.
        // "training" leaves only training on; "none" then switches training off too.
        if (filter == QLatin1String("training") || filter == QLatin1String("none")) {
            for (const char *kind : {"pushButtonPunktspiel", "pushButtonPokalspiel", "pushButtonTestspiel",
                                     "pushButtonTurnier", "pushButtonEvent"})
                p.click(kind);
            if (filter == QLatin1String("none"))
                p.click("pushButtonTraining");
        } else if (filter == QLatin1String("range")) {
            // setDate does not call the body's slots, so each editingFinished slot is invoked
            // directly to store the date; only then does the range button put the stored range in
            // use.
            p.child<QDateEdit>("dateEditTerminVon")->setDate(QDate(2025, 9, 3));
            p.body->on_dateEditTerminVon_editingFinished();
            p.child<QDateEdit>("dateEditTerminBis")->setDate(QDate(2025, 9, 15));
            p.body->on_dateEditTerminBis_editingFinished();
            p.click("pushButtonTerminZeitraum");
        } else if (filter == QLatin1String("nogames")) {
            p.click("pushButtonSpielPunktspiel");
        }
        QCOMPARE(p.labels(page), labels);
        // the table shows one row per counted record or squad player; the title row is hidden
        BX_DB_FreezeTableView *table = page == 1 ? p.body->attendanceTable() : p.body->statisticsTable();
        QVERIFY(table->model());
        int shown = 0;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            shown += table->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, table->model()->rowCount() - 1);
    }

    // A filter slot reloads only when its value really changes; "Gesamt"
    // disables the date edits and keeps the stored range.
    void filtersReloadOnlyOnChange()
    {
        Pages p;
        QVERIFY(p.open());
        p.show(p.s.team());
        p.click("pushButtonAnwesenheit");
        // Each reload is detected through sortingFinished on the attendance sort model.
        QSignalSpy reloads(p.s.db->getSortViewModel(eViewTeamsAnwesenheit), SIGNAL(sortingFinished()));
        auto *von = p.child<QDateEdit>("dateEditTerminVon");
        auto *bis = p.child<QDateEdit>("dateEditTerminBis");

        // Whole season is already checked, so this click is no change: no reload, and both date
        // edits stay disabled.
        p.click("pushButtonTerminGesamt"); // already active
        QCOMPARE(reloads.count(), 0);
        QVERIFY(p.child<QPushButton>("pushButtonTerminGesamt")->isChecked());
        QVERIFY(!von->isEnabled() && !bis->isEnabled());

        von->setDate(QDate(2025, 9, 3));
        p.body->on_dateEditTerminVon_editingFinished(); // stored, but the range is not in use
        QCOMPARE(reloads.count(), 0);
        QCOMPARE(p.s.current()->statistikAnwVon, QDate(2025, 9, 3));

        p.click("pushButtonTerminZeitraum");
        // one reload sorts its table a fixed number of times
        const int perReload = int(reloads.count());
        QVERIFY(perReload > 0);
        QVERIFY(von->isEnabled() && bis->isEnabled());
        QVERIFY(!p.child<QPushButton>("pushButtonTerminGesamt")->isChecked());

        // The from date equals the stored one, so nothing reloads; the changed to date just below
        // does reload.
        p.body->on_dateEditTerminVon_editingFinished(); // the same date again
        QCOMPARE(reloads.count(), perReload);
        bis->setDate(QDate(2025, 9, 30));
        p.body->on_dateEditTerminBis_editingFinished();
        QCOMPARE(reloads.count(), 2 * perReload);

        p.click("pushButtonTraining");
        QCOMPARE(reloads.count(), 3 * perReload);
        // The click turned the training flag, index 1, off.
        QVERIFY(!p.s.current()->terminArtFlags[1]);
        // The button is unchecked by hand and the slot called directly; since the flag is already
        // off, the slot sees no change and does not reload.
        p.child<QPushButton>("pushButtonTraining")->setChecked(false);
        p.body->on_pushButtonTraining_clicked(); // the flag is off already
        QCOMPARE(reloads.count(), 3 * perReload);
        p.click("pushButtonTerminGesamt");
        QCOMPARE(reloads.count(), 4 * perReload);
        QCOMPARE(p.s.current()->statistikAnwVon, QDate(2025, 9, 3)); // the range stays for later
    }

    // Switching an attack kind off recomputes the games without it; on
    // again gives the earlier figures again.
    void attackKindOffAndOn()
    {
        Pages p;
        QVERIFY(p.open());
        p.show(p.s.team());
        p.click("pushButtonStatistik");
        // The team's game figures with every attack kind on, the same as the "team games" row
        // above.
        const QString all = QStringLiteral(
            "50 %  (2 von 4)|66 %  (2 von 3)|25 %  (1 von 4)|66 %  (2 von 3)|66 %  (2 von 3)|0 %  (0 von 3)");
        QCOMPARE(p.labels(2), all);
        QVERIFY(p.child<QPushButton>("pushButtonAngriff1Welle")->isChecked());

        p.click("pushButtonAngriff1Welle");
        QVERIFY(!p.child<QPushButton>("pushButtonAngriff1Welle")->isChecked());
        QVERIFY(!p.s.current()->angriffTypes[eAngriff1Welle]);
        // Without this kind, the first figure goes from 2 of 4 to 2 of 3 and the second from 2 of
        // 3 to 2 of 2; the last four figures stay as they were.
        QCOMPARE(p.labels(2), QStringLiteral("66 %  (2 von 3)|100 %  (2 von 2)|33 %  (1 von 3)|66 %  (2 von 3)|"
                                             "66 %  (2 von 3)|0 %  (0 von 3)"));
        p.click("pushButtonAngriff1Welle");
        QVERIFY(p.child<QPushButton>("pushButtonAngriff1Welle")->isChecked());
        QCOMPARE(p.labels(2), all);
    }

    // After a language switch the summaries show their figures again, not "-".
    void languageSwitchFillsSummariesAgain()
    {
        Pages p;
        QVERIFY(p.open());
        p.show(p.s.player(p.s.ids.anna), p.s.team());
        p.click("pushButtonAnwesenheit");
        const QString before = p.labels(1);
        // Checks that Anna's figures are really shown before the switch, so the equality after it
        // proves they were filled again rather than left at "-".
        QCOMPARE(before.section(QLatin1Char('|'), 0, 0), QStringLiteral("50 %  (2 von 4)"));
        p.body->updateLanguage();
        QCOMPARE(p.labels(1), before);
    }

    // A league or nothing shown: the summaries say "-".
    void otherEntityShowsDashes()
    {
        Pages p;
        QVERIFY(p.open());
        p.show(p.s.team());
        p.click("pushButtonAnwesenheit");
        QVERIFY(p.labels(1) != QStringLiteral("-|-|-|-|-"));
        // With a season entity shown, the body falls back to tab 0, and the attendance labels read
        // a bare "-" with no counts.
        p.show(p.s.db->getTableModel(eEntitySaison)->getEntity(p.s.ids.saison));
        QCOMPARE(p.body->activeTab(), 0);
        QCOMPARE(p.labels(1), QStringLiteral("-|-|-|-|-"));
    }
};

BX_TEST_CLASS(TstTeamPages)
#include "tst_teampages.moc"
