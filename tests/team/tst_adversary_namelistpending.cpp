// A coach with an unsaved player card opens a name list, in the ways a
// coach does it and with the answers that go wrong: the file refuses the
// card ("Ja" then stores nothing, so the list must not open and the card
// keeps its edits), the entry chosen with the keyboard in the main menu,
// two lists one after the other, and the list that renames or removes the
// very player whose card was pending (the card's later save must not undo
// the rename; a player of a squad is not removed at all).
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Dialogs.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace AdvNameListPending {

// What the list saw and did.
struct ListRun
{
    int opened = 0;
    int boxesSeen = -1; // message boxes shown before the list opened
    bool done = false;  // its action took place
};

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

int rowOf(BX_UI_Dialog_AddEntity *editor, const QString &name)
{
    QAbstractItemModel *proxy = editor->proxy();
    for (int r = 0; r < proxy->rowCount(); ++r)
        if (proxy->index(r, 0).data().toString() == name)
            return r;
    return -1;
}

// The list renames `from` to `to` (an empty `to` removes it instead), stores
// and quits, as the coach does.
void runList(ListRun &run, const TeamView &t, const QString &from, const QString &to)
{
    BX_Util_Dialogs::setDialogHook([&run, &t, from, to](QDialog *dialog) {
        auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        ++run.opened;
        run.boxesSeen = int(t.journey.boxes().size());
        const int row = from.isEmpty() ? -1 : rowOf(editor, from);
        if (row >= 0 && !to.isEmpty()) {
            run.done = editor->proxy()->setData(editor->proxy()->index(row, 0), to, Qt::EditRole);
        } else if (row >= 0) {
            editor->tableView()->selectionModel()->select(editor->proxy()->index(row, 0),
                                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
            editor->on_update();
            QTest::mouseClick(button(editor, "pushButtonRemove"), Qt::LeftButton);
            run.done = rowOf(editor, from) < 0 || editor->tableView()->isRowHidden(rowOf(editor, from));
        }
        QTest::mouseClick(button(editor, "pushButtonAccept"), Qt::LeftButton);
        QTest::mouseClick(button(editor, "pushButtonQuit"), Qt::LeftButton);
        return editor->result();
    });
}


class TstAdversaryNameListPending : public QObject
{
    Q_OBJECT

    struct Card
    {
        QString player;
        int id = 0;
        int before = 0; // the stored height
        QSpinBox *spin = nullptr;
    };

    // the card of the men's first player, its height raised by 7 and not saved
    // (of the youth when asked: their players are in no recorded game and
    // can be removed)
    static bool pendingCard(TeamView &t, Card &card, bool youth = false)
    {
        const int teamId = youth ? t.journey.fixture().teamJugend : t.journey.fixture().teamHerren;
        BX_DB_Entity *team = t.entity(eEntityTeam, teamId);
        t.select(team);
        card.player = t.file(QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                            "WHERE ts.team = %1 ORDER BY s.id")
                                 .arg(teamId))
                          .value(0);
        card.id = t.playerId(card.player);
        if (card.id <= 0)
            return false;
        t.select(t.entity(eEntitySpieler, card.id), team);
        card.before = height(t, card.id);
        card.spin = t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGroesse"));
        if (!card.spin || !card.spin->isVisible() || card.spin->value() != card.before)
            return false;
        card.spin->setValue(card.before + 7);
        return t.body->isDirty();
    }

    static int height(const TeamView &t, int id)
    {
        return t.file(QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(id)).value(0).toInt();
    }
    static QString count(const TeamView &t, const QString &sql) { return t.file(sql).value(0); }

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetDialogHook(); }

    // "Ja" while the file refuses the card: nothing is stored, the coach is
    // told, the list stays shut and the card keeps its edit. Once the file
    // takes the card again, the next try stores it and opens the list.
    void refusedSaveOpensNoListAndKeepsTheEdit()
    {
        TeamView t;
        QVERIFY(t.start());
        Card card;
        QVERIFY(pendingCard(t, card));
        QSqlQuery trigger(t.db()->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));

        ListRun run;
        runList(run, t, card.player, card.player + QStringLiteral(" neu"));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ok")});
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), "on_editSpieler"));
        QCOMPARE(run.opened, 0);
        QCOMPARE(t.journey.boxes().size(), 2); // the question, then the refusal
        QVERIFY2(t.journey.boxes().last().text.startsWith(QStringLiteral("Die Datenbank „")),
                 qPrintable(t.journey.boxes().last().text));
        QCOMPARE(height(t, card.id), card.before);
        QCOMPARE(count(t, QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '%1'").arg(card.player)),
                 QStringLiteral("1"));
        QVERIFY(t.body->isDirty());
        QCOMPARE(card.spin->value(), card.before + 7);
        QVERIFY(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->isEnabled());

        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        t.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), "on_editSpieler"));
        QCOMPARE(run.opened, 1);
        QCOMPARE(run.boxesSeen, 3);
        QVERIFY(run.done);
        QCOMPARE(height(t, card.id), card.before + 7);
        QCOMPARE(count(t, QStringLiteral("SELECT name FROM spieler WHERE id = %1").arg(card.id)),
                 card.player + QStringLiteral(" neu"));
        QVERIFY(!t.body->isDirty());
    }

    // The entry chosen in the main menu with the keyboard asks the same
    // question; Abbrechen opens nothing, and a second try with "Nein" opens
    // the list on the stored height. A second list after it asks nothing.
    void keyboardEntryThenTwoLists()
    {
        TeamView t;
        QVERIFY(t.start());
        Card card;
        QVERIFY(pendingCard(t, card));
        ListRun run;
        runList(run, t, QString(), QString());

        const auto chooseByKey = [&t](const char *entryName) {
            t.journey.clickHeader(-1);
            auto *menu = t.journey.find<BX_UI_WidgetMainMenu>(QStringLiteral("mainMenu"));
            auto *entry = menu ? menu->findChild<QPushButton *>(QLatin1String(entryName)) : nullptr;
            if (!entry || !entry->isVisible())
                return false;
            entry->setFocus(Qt::TabFocusReason);
            QTest::keyClick(entry, Qt::Key_Space);
            return true;
        };

        t.journey.answerNext({QStringLiteral("Abbrechen")});
        QVERIFY(chooseByKey("pushButtonEditSpieler"));
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(run.opened, 0);
        QVERIFY(t.body->isDirty());
        QCOMPARE(card.spin->value(), card.before + 7);

        t.journey.answerNext({QStringLiteral("Nein")});
        QVERIFY(chooseByKey("pushButtonEditSpieler"));
        QCOMPARE(t.journey.boxes().size(), 2);
        QCOMPARE(run.opened, 1);
        QCOMPARE(run.boxesSeen, 2);
        QVERIFY(!t.body->isDirty());
        QCOMPARE(height(t, card.id), card.before);

        QVERIFY(chooseByKey("pushButtonEditVerein"));
        QCOMPARE(run.opened, 2);
        QCOMPARE(t.journey.boxes().size(), 2);
    }

    // "Ja" stores the card, then the list renames that player: the card
    // reads the new name, and the card's next save keeps it.
    void renameOfThePendingPlayerStays()
    {
        TeamView t;
        QVERIFY(t.start());
        Card card;
        QVERIFY(pendingCard(t, card));
        const QString renamed = card.player + QStringLiteral(" neu");
        ListRun run;
        runList(run, t, card.player, renamed);
        t.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), "on_editSpieler"));
        QCOMPARE(run.opened, 1);
        QVERIFY(run.done);
        QCOMPARE(count(t, QStringLiteral("SELECT name FROM spieler WHERE id = %1").arg(card.id)), renamed);
        QCOMPARE(height(t, card.id), card.before + 7);

        // the card, still or again on the player, saves a later edit
        t.select(t.entity(eEntitySpieler, card.id), t.team());
        auto *name = t.journey.find<QLabel>(QStringLiteral("labelSpielerName"));
        QVERIFY(name);
        QCOMPARE(name->text(), renamed);
        card.spin = t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGroesse"));
        QCOMPARE(card.spin->value(), card.before + 7);
        card.spin->setValue(card.before + 9);
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(QStringLiteral("SELECT name, groesse FROM spieler WHERE id = %1").arg(card.id)),
                 QStringList{renamed + QLatin1Char('|') + QString::number(card.before + 9)});
    }

    // "Nein" drops the card, then the coach tries to remove that player in
    // the list: a player of a squad is refused, and the player, the squad
    // rows and the card stay as they were stored, a save of the card after
    // it included.
    void removalOfThePendingPlayerIsRefused()
    {
        TeamView t;
        QVERIFY(t.start());
        Card card;
        QVERIFY(pendingCard(t, card, true));
        const QString rows = QStringLiteral("SELECT (SELECT COUNT(*) FROM spieler WHERE id = %1)"
                                            " || '|' || (SELECT COUNT(*) FROM team_spieler WHERE spieler = %1)")
                                 .arg(card.id);
        const QString stored = count(t, rows);
        QVERIFY2(!stored.endsWith(QStringLiteral("|0")), qPrintable(stored));
        ListRun run;
        runList(run, t, card.player, QString());
        t.journey.answerNext({QStringLiteral("Nein"), QStringLiteral("Ok")});
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), "on_editSpieler"));
        QCOMPARE(run.opened, 1);
        QVERIFY(!run.done);
        QCOMPARE(t.journey.boxes().size(), 2);
        QVERIFY2(t.journey.boxes().last().text.contains(QStringLiteral("kann nicht entfernt werden")),
                 qPrintable(t.journey.boxes().last().text));
        QCOMPARE(count(t, rows), stored);
        QVERIFY(!t.body->isDirty());

        // the card goes on with the player as stored
        auto *name = t.journey.find<QLabel>(QStringLiteral("labelSpielerName"));
        QVERIFY(name && name->isVisible());
        QCOMPARE(name->text(), card.player);
        card.spin = t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGroesse"));
        QCOMPARE(card.spin->value(), card.before);
        card.spin->setValue(card.before + 3);
        QVERIFY(t.body->accept());
        QCOMPARE(height(t, card.id), card.before + 3);
        QCOMPARE(count(t, rows), stored);
    }
};

}

using AdvNameListPending::TstAdversaryNameListPending;
BX_TEST_CLASS(TstAdversaryNameListPending)

#include "tst_adversary_namelistpending.moc"
