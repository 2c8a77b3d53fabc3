// The name lists of the main menu (players, clubs, team classes, leagues,
// seasons) store what they change at once, and the tree is built again
// after them. A coach with an unsaved edit in the team view is asked before
// the list opens: Ja stores the edit, Nein drops it, Abbrechen keeps it and
// opens no list. With nothing pending nobody is asked.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_Util_Dialogs.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

// What the list saw when it opened, and what it did: renames the entry
// shown as `from` to `to` and stores the rename, as the coach does.
struct ListRun
{
    bool opened = false;
    bool found = false;
    QString title;
    int boxesSeen = -1; // the message boxes shown before the list opened
};

void renameInList(ListRun &run, const TeamView &t, const QString &from, const QString &to)
{
    BX_Util_Dialogs::setDialogHook([&run, &t, from, to](QDialog *dialog) {
        auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        run.opened = true;
        run.boxesSeen = int(t.journey.boxes().size());
        run.title = editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
        QAbstractItemModel *proxy = editor->proxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, 0).data().toString() == from)
                run.found = proxy->setData(proxy->index(r, 0), to, Qt::EditRole);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
        return editor->result();
    });
}

}

class TstJourneyNameListPending : public QObject
{
    Q_OBJECT

    static QString nameIn(const TeamView &t, const QString &table, const QString &name)
    {
        return t.file(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = '%2'").arg(table, name)).value(0);
    }

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetDialogHook(); }

    void pendingEditIsAskedForBeforeTheList_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("stored"); // the file holds the edit right after the answer
        for (const char *answer : {"Ja", "Nein", "Abbrechen"}) {
            const bool cancel = QByteArray(answer) == "Abbrechen";
            const bool save = QByteArray(answer) == "Ja";
            // players: the list renames the very player whose card is pending
            QTest::addRow("players, %s", answer) << "on_editSpieler" << "spieler" << answer << !cancel << save;
            QTest::addRow("clubs, %s", answer) << "on_editVerein" << "verein" << answer << !cancel << save;
        }
    }

    void pendingEditIsAskedForBeforeTheList()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(QString, answer);
        QFETCH(bool, opens);
        QFETCH(bool, stored);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString player = t.squadPlayer(0);
        const int id = t.playerId(player);
        QVERIFY(id > 0);
        t.select(t.entity(eEntitySpieler, id), t.team());
        const auto height = [&] {
            return t.file(QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(id)).value(0).toInt();
        };
        const int before = height();
        auto *spin = t.journey.find<QSpinBox>(QStringLiteral("spinBoxSpielerGroesse"));
        QVERIFY(spin && spin->isVisible());
        QCOMPARE(spin->value(), before);
        spin->setValue(before + 7);
        QVERIFY(t.body->isDirty());
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept->isEnabled());

        const QString from = table == QLatin1String("spieler") ? player : QStringLiteral("TV Brontal");
        const QString to = from + QStringLiteral(" neu");
        ListRun run;
        renameInList(run, t, from, to);
        t.journey.answerNext({answer});
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), command.toLatin1().constData()));

        // one question, asked before the list opened
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(run.opened, opens);
        if (opens) {
            QCOMPARE(run.boxesSeen, 1);
            QVERIFY(run.found);
        }
        // the file: the rename only when the list opened, the edit as answered
        QCOMPARE(nameIn(t, table, to), QString::number(opens ? 1 : 0));
        QCOMPARE(nameIn(t, table, from), QString::number(opens ? 0 : 1));
        QCOMPARE(height(), stored ? before + 7 : before);
        // the view: a saved or dropped edit leaves it clean, a kept one pending
        QCOMPARE(t.body->isDirty(), !opens);
        QCOMPARE(accept->isEnabled(), !opens);
        QCOMPARE(spin->value(), opens && !stored ? before : before + 7);
        if (!opens) {
            // the kept edit is the coach's to store
            QTest::mouseClick(accept, Qt::LeftButton);
            QCOMPARE(height(), before + 7);
            QVERIFY(!t.body->isDirty());
        }

        // nothing pending any more: the window closes after its own question only
        const int asked = int(t.journey.boxes().size());
        t.journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
        QCOMPARE(t.journey.boxes().size(), asked + 1);
        QCOMPARE(height(), opens && !stored ? before : before + 7);
    }

    void nothingPendingAsksNothing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("from");
        QTest::newRow("players") << "on_editSpieler" << "Spieler" << "spieler" << "";
        QTest::newRow("clubs") << "on_editVerein" << "Vereine" << "verein" << "TV Brontal";
        QTest::newRow("team classes") << "on_editMannschaft" << "Mannschaften" << "mannschaft" << "";
        QTest::newRow("leagues") << "on_editLiga" << "Ligen" << "liga" << "";
        QTest::newRow("seasons") << "on_editSaison" << "Saisons" << "saison" << "";
    }

    void nothingPendingAsksNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QString, table);
        QFETCH(QString, from);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        if (from.isEmpty())
            from = t.file(QStringLiteral("SELECT name FROM %1 ORDER BY id LIMIT 1").arg(table)).value(0);
        QVERIFY(!from.isEmpty());
        const QString to = from + QStringLiteral(" neu");
        ListRun run;
        renameInList(run, t, from, to);
        QVERIFY(QMetaObject::invokeMethod(t.journey.window(), command.toLatin1().constData()));
        QVERIFY(run.opened);
        QCOMPARE(run.title, title);
        QVERIFY(run.found);
        QVERIFY(t.journey.boxes().isEmpty());
        QCOMPARE(nameIn(t, table, to), QStringLiteral("1"));
        QVERIFY(!t.body->isDirty());
    }
};

BX_TEST_CLASS(TstJourneyNameListPending)

#include "tst_journey_namelistpending.moc"
