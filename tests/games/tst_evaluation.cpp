// The evaluation page of a known game: the totals of both teams and the
// players' rates, an attack kind switched off and on again, the sides
// swapped when the game is chosen under the guest, and taps on the table.
#include "BX_DB_FreezeTableView.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"

#include <QLabel>
#include <QtTest>

using BX_TestGames::player;

namespace {

// Game 1, home (team 1) against guest (team 2). First half: a goal by Bea
// and a miss by Cara; the guest a goal by Dora and a pass error without a
// finisher. Second half: a goal by Bea from a first-wave attack.
void record(BX_DB_EntitySpiel *game)
{
    BX_DB_EntitySpielSpieler *bea = player(game, 0, QStringLiteral("Bea Kim"));
    BX_DB_EntitySpielSpieler *cara = player(game, 0, QStringLiteral("Cara Lind"));
    BX_DB_EntitySpielSpieler *dora = player(game, 1, QStringLiteral("Dora Maas"));
    game->setSpielerAngriffAction(0, 0, 0, bea, eActionTor, false);
    game->setSpielerAngriffAction(0, 1, 0, cara, eActionFehlwurf, false);
    game->setSpielerAngriffAction(0, 0, 1, dora, eActionTor, false);
    game->setSpielerAngriffAction(0, 1, 1, nullptr, eActionPassfehler, false);
    game->setSpielerAngriffAction(1, 0, 0, bea, eActionTor, false);
    game->get_Master(0)->getAction(1, 0)->angriff = eAngriff1Welle;
    game->setStatsDirty();
}

struct Evaluation
{
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBodyAuswertung> page;

    bool open(int team)
    {
        if (!fixture.open())
            return false;
        BX_DB_EntitySpiel *game = fixture.selectGame(1, team);
        if (!game)
            return false;
        record(game);
        fixture.db->getCurrent()->currentSpielView = 3;
        page = std::make_unique<BX_UI_ViewWidget_SpielBodyAuswertung>(fixture.db.get(), nullptr);
        page->resize(1400, 900);
        page->show();
        return page->initWidget();
    }
    QString text(const char *label) const { return page->findChild<QLabel *>(QLatin1String(label))->text(); }
    // own and opponent figure of one totals row, "own | opponent"
    QString row(const char *own) const
    {
        return text(own) + QStringLiteral(" | ") + text(QByteArray(own).append("_2").constData());
    }
    // every player row of the panel as "name: AE WE FQ", in the order shown
    QStringList players() const
    {
        QStringList rows;
        const auto *panel = page->panel();
        for (int i = 0; i < panel->playerLabels(0).size(); ++i)
            rows << QStringLiteral("%1: %2 %3 %4")
                        .arg(panel->playerLabels(0).at(i)->text(), panel->playerLabels(1).at(i)->text(),
                             panel->playerLabels(2).at(i)->text(), panel->playerLabels(3).at(i)->text());
        rows.sort();
        return rows;
    }
};

}

class TstEvaluationTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void totals_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // under the home team "Mannschaft" is the home side
        QTest::newRow("home: attacks") << 1 << "labelAng" << "3 (2, 1) | 2 (2, 0)";
        QTest::newRow("home: throws") << 1 << "labelTW" << "3 (2, 1) | 1 (1, 0)";
        QTest::newRow("home: goals") << 1 << "labelFT" << "2 (1, 1) | 1 (1, 0)";
        QTest::newRow("home: misses") << 1 << "labelFW" << "1 (1, 0) | -";
        QTest::newRow("home: 7m") << 1 << "label7m" << "- | -";
        QTest::newRow("home: pass errors") << 1 << "labelAF" << "- | 1 (1, 0)";
        QTest::newRow("home: throw efficiency") << 1 << "labelWE" << "66  (50, 100) | 100  (100, -)";
        QTest::newRow("home: attack efficiency") << 1 << "labelAE" << "66  (50, 100) | 50  (50, -)";
        QTest::newRow("home: without finish") << 1 << "labelFQ" << "0  (0, 0) | 50  (50, -)";
        // under the guest the sides swap
        QTest::newRow("guest: goals") << 2 << "labelFT" << "1 (1, 0) | 2 (1, 1)";
        QTest::newRow("guest: attack efficiency") << 2 << "labelAE" << "50  (50, -) | 66  (50, 100)";
    }
    void totals()
    {
        QFETCH(int, team);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        Evaluation evaluation;
        QVERIFY(evaluation.open(team));
        QCOMPARE(evaluation.row(label.toLatin1().constData()), expected);
    }

    void players()
    {
        Evaluation evaluation;
        QVERIFY(evaluation.open(1));
        QCOMPARE(evaluation.players(), (QStringList{"Anna Berg: - - -", "Bea Kim: 100 100 0", "Cara Lind: 0 0 0"}));
        // the table lists both team rows and both sides' players; the last
        // row of the view model (the opponent's last player) stays hidden
        // after the panel has listed its players through the same proxy
        BX_DB_FreezeTableView *table = evaluation.page->tableView();
        auto *proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
        QCOMPARE(proxy->rowCount(), 7);
        const QModelIndex last = proxy->mapFromSource(proxy->sourceModel()->index(6, 0));
        QCOMPARE(last.data().toString(), QStringLiteral("Eva Noll"));
        QVERIFY(table->isRowHidden(last.row()));
        int shown = 0;
        for (int r = 0; r < proxy->rowCount(); ++r)
            shown += table->isRowHidden(r) ? 0 : 1;
        QCOMPARE(shown, 6);
    }

    // Switching the first wave off leaves Bea's second-half goal out of
    // every figure; switching it on again brings it back.
    void attackKindOffAndOn()
    {
        Evaluation evaluation;
        QVERIFY(evaluation.open(1));
        auto *button = evaluation.page->findChild<QPushButton *>(QStringLiteral("pushButtonAngriff1Welle"));
        QVERIFY(button->isChecked());

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        QCOMPARE(evaluation.fixture.db->getCurrent()->angriffTypes[eAngriff1Welle], false);
        QCOMPARE(evaluation.row("labelFT"), QStringLiteral("1 (1, 0) | 1 (1, 0)"));
        QCOMPARE(evaluation.row("labelAng"), QStringLiteral("2 (2, 0) | 2 (2, 0)"));
        QCOMPARE(evaluation.row("labelWE"), QStringLiteral("50  (50, -) | 100  (100, -)"));
        QVERIFY(evaluation.players().contains(QStringLiteral("Bea Kim: 100 100 0")));

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        QCOMPARE(evaluation.row("labelFT"), QStringLiteral("2 (1, 1) | 1 (1, 0)"));
        QCOMPARE(evaluation.row("labelWE"), QStringLiteral("66  (50, 100) | 100  (100, -)"));
    }

    void allKindsOffReadDash()
    {
        Evaluation evaluation;
        QVERIFY(evaluation.open(1));
        for (const char *name : {"pushButtonAngriffPosition", "pushButtonAngriff1Welle", "pushButtonAngriff2Welle",
                                 "pushButtonAngriff3Welle", "pushButtonAngriffSchnelleMitte"})
            QTest::mouseClick(evaluation.page->findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
        for (const char *label : {"labelAng", "labelFT", "labelWE", "labelAE", "labelFQ"})
            QCOMPARE(evaluation.row(label), QStringLiteral("- | -"));
        QCOMPARE(evaluation.players(), (QStringList{"Anna Berg: - - -", "Bea Kim: - - -", "Cara Lind: - - -"}));
    }
};

class TstEvaluationCourt : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void tapsShowAndHideTheCourt()
    {
        Evaluation evaluation;
        QVERIFY(evaluation.open(1));
        BX_DB_FreezeTableView *table = evaluation.page->tableView();
        QWidget *court = evaluation.page->court();
        QCOMPARE(court->objectName(), QStringLiteral("SpielfeldAuswertung"));
        QVERIFY(!court->isVisible());
        const QPointF firstRow = table->visualRect(table->model()->index(0, 1)).center();

        // with the court switched off a tap only selects the row
        evaluation.page->on_auswertungClicked(firstRow);
        QVERIFY(!court->isVisible());
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);

        auto *show = evaluation.page->findChild<QPushButton *>(QStringLiteral("pushButtonSpielfeldAnzeigen"));
        QTest::mouseClick(show, Qt::LeftButton);
        QVERIFY(evaluation.fixture.db->getCurrent()->showCurrentSpielSpielfeld);
        evaluation.page->on_auswertungClicked(firstRow);
        QVERIFY(court->isVisible());

        // a tap below the last row clears the selection and hides the court
        evaluation.page->on_auswertungClicked(QPointF(5, table->viewport()->height() - 2));
        QVERIFY(!court->isVisible());
        QCOMPARE(table->selectionModel()->selectedRows().size(), 0);

        // a new computation leaves the court hidden
        evaluation.page->on_auswertungClicked(firstRow);
        QVERIFY(court->isVisible());
        QVERIFY(evaluation.page->initWidget());
        QVERIFY(!court->isVisible());
    }
};

BX_TEST_CLASS(TstEvaluationTexts)
BX_TEST_CLASS(TstEvaluationCourt)

#include "tst_evaluation.moc"
