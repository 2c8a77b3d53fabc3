// A coach's journey in the real main window: choose the men's team, add a
// player with "+", fill his card, save, remove another player with "−" and
// discard that, checking the file after each step. The explorer tree is not
// built yet: its clicks reach the main window through on_explorerItemClicked.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using BX_TestTeam::TeamView;

class TstJourneyTeamSquad : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void addAPlayerFillHisCardSaveThenRemoveAnotherAndDiscard()
    {
        TeamView t;
        QVERIFY(t.start());
        const int teamId = t.journey.fixture().teamHerren;
        auto squadCount = [&] {
            return t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(teamId)).value(0);
        };
        const QString before = squadCount();
        // every view has its own pair: the team view's
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        auto *reject = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonReject"));
        QVERIFY(accept->isVisible() && reject->isVisible());

        // the coach picks the men's team
        t.select(t.team());
        QCOMPARE(t.view->headerLabel()->text(), QString(static_cast<BX_DB_EntityTeam *>(t.team())->headerString()));
        QVERIFY(t.journey.find<QWidget>(QStringLiteral("widgetButtons"))->isVisible());
        QVERIFY(!t.journey.find<QWidget>(QStringLiteral("widgetSpieler"))->isVisible());
        QCOMPARE(t.shownNames().size(), before.toInt() + 1);

        // "+" adds a pending player; nothing is in the file yet
        emit t.db()->plusClicked();
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));
        QVERIFY(accept->isEnabled());
        QCOMPARE(squadCount(), before);
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(squadCount(), QString::number(before.toInt() + 1));
        const QString newId = t.file(QStringLiteral("SELECT id FROM spieler WHERE name = '_Neuer Spieler 1'")).value(0);
        QVERIFY(!newId.isEmpty());

        // his card: height, weight and a profile, then save
        BX_DB_Entity *added = t.entity(eEntitySpieler, newId.toInt());
        t.select(added, t.team());
        QCOMPARE(t.journey.find<QLabel>(QStringLiteral("labelSpielerName"))->text(), QStringLiteral("_Neuer Spieler 1"));
        QVERIFY(t.journey.find<QWidget>(QStringLiteral("imageFrame"))->isVisible());
        auto *height = t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGroesse"));
        height->setFocus();
        height->selectAll();
        QTest::keyClicks(height, QStringLiteral("188"));
        t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGewicht"))->setValue(84);
        auto *profile = t.journey.find<QTextEdit>(QStringLiteral("textEditSpielerBemerkung"));
        QTest::keyClicks(profile, QStringLiteral("Rueckraum links"));
        QVERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT groesse, gewicht, datum, bemerkung FROM spieler WHERE id = %1").arg(newId)),
                 QStringList{QStringLiteral("188|84||Rueckraum links")});
        QVERIFY(!accept->isEnabled());

        // back to the team: "−" on another player, then discard
        t.select(t.team());
        const QString other = t.squadPlayer(1);
        t.tapRow(t.proxyRowOf(other));
        emit t.db()->minusClicked();
        QVERIFY(!t.shownNames().contains(other));
        QCOMPARE(squadCount(), QString::number(before.toInt() + 1));
        QTest::mouseClick(reject, Qt::LeftButton);
        QVERIFY(t.shownNames().contains(other));
        QCOMPARE(squadCount(), QString::number(before.toInt() + 1));
        QVERIFY(!accept->isEnabled());
        QVERIFY(t.journey.boxes().isEmpty());

        // nothing pending: the window closes after its own question only
        t.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
        QCOMPARE(t.journey.boxes().size(), 1);
    }
};

BX_TEST_CLASS(TstJourneyTeamSquad)

#include "tst_journey_squad.moc"
