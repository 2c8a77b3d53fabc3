// The live recording page driven as the coach drives it: results, finisher
// and assist through the panel and the player tables, the playing order and
// the throw-off, defence entries, on-court states, the court coupling and
// the saving rule.
#include "BX_TestRecordingPage.h"

#include "BX_TestRegistry.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_Util_Dialogs.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>

using BX_TestRecording::Page;

// Each slot builds its own Page, so no game, tile or selection carries from one test into the
// next. Settings and the dialog hook are reset around every slot by init and cleanup.
class RecordingPage : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared so that the recording switches such as AbwehrErfassen and
    // PositionErfassen start unset. A test that needs one sets it before it builds its Page.
    void init() { BX_Test::clearSettings(); }
    // The dialog hook is reset so that a hook capturing a local counter, or returning a fixed
    // result, cannot outlive the test that set it.
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // One own attack is walked through its whole course: an empty half, a goal, a finisher, an
    // assist, then clear. master(...) is checked for the attack's fields and slot(player, ...) for
    // that player's copy of the same attack.
    void resultFinisherAssistAndClear()
    {
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        QCOMPARE(p.game->nActions(0), 0);
        // Before anything is recorded, the selection is on the row's only tile, the spare one at
        // the front of the own row.
        QCOMPARE(p.page->selectedTile(), p.page->ownRow().first());

        // a result on the spare tile grows the half and shows at once
        p.click("toolButtonTor");
        QCOMPARE(p.game->nActions(0), 1);
        QCOMPARE(p.master(0, 0, own)->action, int(eActionTor));
        // The row now holds the recorded attack plus a new spare tile, where it held only the
        // spare one before.
        QCOMPARE(p.page->ownRow().size(), 2);
        // The selection stays on the first tile, which now carries the goal, and does not move on
        // to the new spare.
        QCOMPARE(p.page->selectedTile(), p.page->ownRow().first());
        QCOMPARE(p.page->ownRow().first()->texts().first(), p.master(0, 0, own)->actionHeader());

        // the first player click is the finisher, the next one the assist
        BX_DB_EntitySpielSpieler *finisher = p.player(own, 3);
        BX_DB_EntitySpielSpieler *assist = p.player(own, 5);
        p.clickPlayer(p.page->ownTable(), finisher);
        QCOMPARE(p.master(0, 0, own)->spieler, finisher);
        QCOMPARE(p.slot(finisher, 0, 0)->action, int(eActionTor));
        // After the finisher, the panel arms the assist by itself. The next player click therefore
        // goes to the assist and does not replace the finisher.
        QCOMPARE(p.page->selectedResult(), int(eActionAssist));
        QVERIFY(p.button("toolButtonAssist")->isChecked());
        p.clickPlayer(p.page->ownTable(), assist);
        QCOMPARE(p.master(0, 0, own)->assist, assist);
        QCOMPARE(p.slot(assist, 0, 0)->action, int(eActionAssist));
        // Once the assist is set, the selection falls back to none and nothing stays armed.
        QCOMPARE(p.page->selectedResult(), int(eActionNone));
        // A tile shows three texts (the cleared tile below shows three dashes). The third holds
        // the assist's name and number.
        QCOMPARE(p.page->ownRow().first()->texts().at(2), QStringLiteral("Assist: ") + assist->nameNumberString());

        // clear removes result, finisher, positions and the copies
        p.master(0, 0, own)->x1 = 400;
        p.click("toolButtonClear");
        QCOMPARE(p.master(0, 0, own)->action, int(eActionNone));
        QCOMPARE(p.master(0, 0, own)->spieler, nullptr);
        QCOMPARE(p.master(0, 0, own)->x1, -1);
        QCOMPARE(p.slot(finisher, 0, 0)->action, int(eActionNone));
        QCOMPARE(p.slot(assist, 0, 0)->action, int(eActionNone));
        // A cleared tile shows a dash in each of its three texts.
        QCOMPARE(p.page->ownRow().first()->texts(), QStringList({"-", "-", "-"}));
    }

    // toolButtonI is checked against eActionFehlwurf here, so in this test that button records the
    // finisher's miss.
    void finisherAgainAndSecondResultClick()
    {
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        BX_DB_EntitySpielSpieler *finisher = p.player(own, 2);
        p.click("toolButtonI");
        p.clickPlayer(p.page->ownTable(), finisher);
        // the finisher as his own assist records nothing and clears the selection
        p.clickPlayer(p.page->ownTable(), finisher);
        QCOMPARE(p.master(0, 0, own)->assist, nullptr);
        // Only the assist attempt is dropped; the finisher keeps his miss.
        QCOMPARE(p.slot(finisher, 0, 0)->action, int(eActionFehlwurf));
        QCOMPARE(p.page->selectedResult(), int(eActionNone));
        // a second click on the selected result removes the attack's result
        p.click("toolButtonI");
        // The first click selects the result the attack already has and changes nothing. Only a
        // click on the result that is already selected removes it.
        QCOMPARE(p.page->selectedResult(), int(eActionFehlwurf));
        p.click("toolButtonI");
        QCOMPARE(p.page->selectedResult(), int(eActionNone));
        QCOMPARE(p.master(0, 0, own)->action, int(eActionNone));
        // Removing the attack's result also clears the finisher's copy, so the player's slot keeps
        // no result the attack no longer has.
        QCOMPARE(p.slot(finisher, 0, 0)->action, int(eActionNone));
    }

    void assistWithoutResultOnlyArms()
    {
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        p.click("toolButtonAssist");
        QCOMPARE(p.page->selectedResult(), int(eActionAssist));
        // The half counts one attack although no result was given: arming the assist on the spare
        // tile already adds an attack, and its action stays eActionNone.
        QCOMPARE(p.game->nActions(0), 1);
        QCOMPARE(p.master(0, 0, own)->action, int(eActionNone));
        // a second click disarms and records nothing either
        p.click("toolButtonAssist");
        QCOMPARE(p.master(0, 0, own)->action, int(eActionNone));
        QCOMPARE(p.master(0, 0, own)->assist, nullptr);
    }

    // ownOnTop flips once for each of three things: the second half, the opponent throwing off
    // (anwurf 1), and the own team playing away. It acts as an exclusive or. For example, home
    // with anwurf 0 in half 2 is one flip, so the opponent comes first.
    void playingOrder_data()
    {
        QTest::addColumn<bool>("ownAway");
        QTest::addColumn<int>("anwurf");
        QTest::addColumn<int>("half");
        QTest::addColumn<bool>("ownOnTop");
        QTest::newRow("home, throw-off first half, half 1") << false << 0 << 0 << true;
        QTest::newRow("home, throw-off first half, half 2") << false << 0 << 1 << false;
        QTest::newRow("home, throw-off second half, half 1") << false << 1 << 0 << false;
        QTest::newRow("guest, anwurf 0, half 1") << true << 0 << 0 << false;
        QTest::newRow("guest, anwurf 0, half 2") << true << 0 << 1 << true;
        QTest::newRow("guest, anwurf 1, half 1") << true << 1 << 0 << true;
    }

    void playingOrder()
    {
        QFETCH(bool, ownAway);
        QFETCH(int, anwurf);
        QFETCH(int, half);
        QFETCH(bool, ownOnTop);
        Page p(ownAway, anwurf);
        // Two attacks per side in the chosen half, plus the spare tile, make three tiles per row.
        // That gives the six steps walked below.
        QVERIFY(p.game->setNActions(half, 2));
        // initWidget is called after setNActions so the tiles are built from the game as it now
        // stands.
        p.page->initWidget();
        // Half 2 is reached only through its page button, the way the coach gets there.
        if (half == 1)
            p.clickPage("pushButtonHalbzeit2");
        const int own = p.ownSide();
        const int first = ownOnTop ? own : 1 - own;
        QCOMPARE(p.page->topSide(), first);
        // The order starts on the first side's tile 0, so getPrevious has nothing before it.
        QCOMPARE(p.page->selectedTile(), p.page->tile(first, 0));
        QCOMPARE(p.page->getPrevious(), nullptr);
        // the own team's table is on the left whatever its side
        QCOMPARE(p.page->ownTable()->side(), own);
        auto *right = p.panel()->findChild<QPushButton *>(QStringLiteral("pushButtonRechts"));
        // Each step records the selected tile's side and index. The cap of 10 ends the loop even
        // if getNext never returns null.
        QList<QPair<int, int>> walked{{p.page->selectedTile()->side, p.page->selectedTile()->index}};
        while (p.page->getNext() && walked.size() < 10) {
            right->click();
            walked << qMakePair(p.page->selectedTile()->side, p.page->selectedTile()->index);
        }
        // On the last tile there is no next, and the right arrow is disabled.
        QVERIFY(!right->isEnabled());
        const int second = 1 - first;
        // The sides alternate, with the first side leading at each index. With first = 1 and
        // second = 0, the walk reads 1/0, 0/0, 1/1, 0/1, 1/2, 0/2.
        QCOMPARE(walked, (QList<QPair<int, int>>{{first, 0}, {second, 0}, {first, 1}, {second, 1}, {first, 2}, {second, 2}}));
        // and back again by the left arrow
        p.panel()->findChild<QPushButton *>(QStringLiteral("pushButtonLinks"))->click();
        // One step back from the end of the walk lands on the first side's last tile, the fifth
        // entry walked.
        QCOMPARE(p.page->selectedTile(), p.page->tile(first, 2));
    }

    void flippingThrowOff()
    {
        Page p;
        QVERIFY(p.game->setNActions(0, 1));
        p.page->initWidget();
        const int own = p.ownSide();
        QCOMPARE(p.page->topSide(), own);
        // updates is sampled here, so the check below counts only the refreshes caused by the
        // flip.
        const int updatesBefore = p.updates;
        p.clickPage("pushButtonAnwurfTeam"); // already throws off: stays
        QCOMPARE(p.game->anwurf(), 0);
        // With anwurf 1 the opponent throws off. The order then starts on the opponent's tile 0,
        // and the selection moves there.
        p.clickPage("pushButtonAnwurfGegner");
        QCOMPARE(p.game->anwurf(), 1);
        QCOMPARE(p.page->topSide(), 1 - own);
        QCOMPARE(p.page->selectedTile(), p.page->tile(1 - own, 0));
        // the change is pending: the save and discard buttons must know
        QVERIFY(p.updates > updatesBefore);
        QVERIFY(p.viewModel()->isDirty());
    }

    void defenceOneDefenderPerClick()
    {
        // The defence switch is set before the Page is built; the panel tests show the stored
        // switch taking effect when a panel is made.
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        // A goal on the own spare tile gives an attack for the opponent's players to defend.
        p.click("toolButtonTor");
        BX_DB_EntitySpielSpieler *d1 = p.player(1 - own, 0);
        BX_DB_EntitySpielSpieler *d2 = p.player(1 - own, 1);
        BX_DB_EntitySpielSpieler *attacker = p.player(own, 0);
        int popups = 0;
        // The hook receives every dialog instead of showing it. It counts each one and rejects it,
        // so no player's state changes through the popup.
        BX_Util_Dialogs::setDialogHook([&popups](QDialog *) { ++popups; return int(QDialog::Rejected); });

        p.click("toolButtonAbwBlock");
        QCOMPARE(p.page->selectedDefence(), int(eActionAbwBlock));
        p.clickPlayer(p.page->opponentTable(), d1);
        QCOMPARE(p.slot(d1, 0, 0)->abwehr, int(eActionAbwBlock));
        // Each defence click is used up by one defender, and the selection falls back to none.
        QCOMPARE(p.page->selectedDefence(), int(eActionNone));
        // used up: the next click only opens the status popup
        p.clickPlayer(p.page->opponentTable(), d2);
        QCOMPARE(p.slot(d2, 0, 0)->abwehr, int(eActionNone));
        QCOMPARE(popups, 1);

        // a click in the attacking table records nothing
        p.click("toolButtonAbwWurf");
        p.clickPlayer(p.page->ownTable(), attacker);
        QCOMPARE(p.slot(attacker, 0, 0)->abwehr, int(eActionNone));
        // A click in the attacking table leaves the defence armed. The next click on the defending
        // table still takes it.
        QCOMPARE(p.page->selectedDefence(), int(eActionAbwWurf));
        p.clickPlayer(p.page->opponentTable(), d2);
        // d2 now gets the defence, where the earlier click on d2 only opened the popup.
        QCOMPARE(p.slot(d2, 0, 0)->abwehr, int(eActionAbwWurf));

        // clear writes 0 for all defenders of that attack
        p.click("toolButtonAbwClear");
        QCOMPARE(p.slot(d1, 0, 0)->abwehr, int(eActionNone));
        QCOMPARE(p.slot(d2, 0, 0)->abwehr, int(eActionNone));
    }

    void onCourtStatusSnapshotAndRestore()
    {
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        BX_DB_EntitySpielSpieler *a = p.player(own, 0);
        BX_DB_EntitySpielSpieler *b = p.player(1 - own, 0);
        // the popup opens for a click without selection; the coach picks "Nur Abwehr"
        BX_Util_Dialogs::setDialogHook([](QDialog *dialog) {
            auto *popup = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *>(dialog);
            popup->findChild<QToolButton *>(QStringLiteral("toolButtonAbwehr"))->click();
            // The hook clicks "Nur Abwehr" and returns the popup's own result. The page therefore
            // sees the choice exactly as if the coach had made it.
            return popup->result();
        });
        p.clickPlayer(p.page->ownTable(), a);
        QCOMPARE(a->feldStatus, int(eActionStatusAbwehr));
        // b's state is set directly, to show that the states of both tables are copied, not only
        // those set through the popup.
        b->feldStatus = eActionStatusAktiv;

        p.click("toolButtonTor"); // the first result copies every current state into the slot
        QCOMPARE(p.slot(a, 0, 0)->status, int(eActionStatusAbwehr));
        QCOMPARE(p.slot(b, 0, 0)->status, int(eActionStatusAktiv));

        // Both states are changed after the snapshot, so the restore below can be told apart from
        // states that were never changed.
        a->feldStatus = eActionStatusPassiv;
        b->feldStatus = eActionStatusPassiv;
        // a tile click copies the slot's states back
        p.page->on_actionWidgetClicked(p.page->tile(1 - own, 0));
        p.page->on_actionWidgetClicked(p.page->tile(own, 0));
        QCOMPARE(a->feldStatus, int(eActionStatusAbwehr));
        QCOMPARE(b->feldStatus, int(eActionStatusAktiv));
    }

    void courtPositionsAndAutoSave()
    {
        // With position recording on, the court shows after the finisher click.
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        Page p;
        // startRecording(true) records with auto save. withoutAutoSaveOnlyButtonsUpdate uses false
        // and sees no accepts.
        p.startRecording(true);
        const int own = p.ownSide();
        BX_DB_EntitySpielSpieler *finisher = p.player(own, 4);
        p.click("toolButtonTor");
        p.clickPlayer(p.page->ownTable(), finisher);
        BX_UI_ViewWidget_SpielBodySpielfeld *court = p.page->spielfeld();
        QVERIFY(court->isVisible());
        // accepts counts the saves; the one court click must add exactly one.
        const int acceptsBefore = p.accepts;
        // The board pixel (115, 46) is stored as the court position 500, 200, both on the attack
        // and in the finisher's slot.
        QTest::mouseClick(court->courtBoard(), Qt::LeftButton, Qt::NoModifier, QPoint(115, 46));
        QCOMPARE(p.master(0, 0, own)->x1, 500);
        QCOMPARE(p.master(0, 0, own)->y1, 200);
        QCOMPARE(p.slot(finisher, 0, 0)->x1, 500);
        QCOMPARE(p.accepts, acceptsBefore + 1);
        // Auto save leaves nothing pending after the click.
        QVERIFY(!p.viewModel()->isDirty());
        // what auto save wrote is in the file
        QSqlQuery query(p.db->getSqlDatabase());
        // The database is read directly: the finisher's code column must contain the pair 500,200
        // followed by a comma.
        QVERIFY(query.exec(QStringLiteral("SELECT code FROM spiel_spieler WHERE id = %1").arg(finisher->id)));
        QVERIFY(query.next());
        QVERIFY2(query.value(0).toString().contains(QStringLiteral("500,200,")), qPrintable(query.value(0).toString()));
    }

    // Without auto save, a result only marks the page dirty and refreshes the buttons. Nothing is
    // accepted.
    void withoutAutoSaveOnlyButtonsUpdate()
    {
        Page p;
        p.startRecording(false);
        const int updatesBefore = p.updates;
        p.click("toolButtonTor");
        QCOMPARE(p.accepts, 0);
        QVERIFY(p.updates > updatesBefore);
        QVERIFY(p.viewModel()->isDirty());
    }

    // The inner scope ends the first Page before the settings are read. A second Page must then
    // take up the stored values.
    void panelSwitchesStoredTogether()
    {
        {
            Page p;
            auto *position = p.panel()->findChild<QPushButton *>(QStringLiteral("pushButtonPositionErfassen"));
            position->click();
        }
        QCOMPARE(QSettings().value(QStringLiteral("PositionErfassen")).toBool(), true);
        // Storing the position switch writes the defence switch too, here false, since init
        // cleared it.
        QCOMPARE(QSettings().value(QStringLiteral("AbwehrErfassen")).toBool(), false);
        Page again;
        // The second Page takes the stored switches: the court is on and the defence buttons stay
        // hidden.
        QVERIFY(again.panel()->showSpielfeld());
        QVERIFY(!again.button("toolButtonAbwBlock")->isVisibleTo(again.panel()));
    }

    void attackKindOnRecordedAttackOnly()
    {
        Page p;
        p.startRecording();
        const int own = p.ownSide();
        // no result yet: the kind is only remembered
        p.click("toolButtonAngriff1Welle");
        QCOMPARE(p.page->rememberedKind(), int(eAngriff1Welle));
        // Without a result, choosing a kind adds no attack to the half.
        QCOMPARE(p.game->nActions(0), 0);
        // the result and its finisher take the remembered kind
        p.click("toolButtonTor");
        QCOMPARE(p.master(0, 0, own)->angriff, int(eAngriff1Welle));
        BX_DB_EntitySpielSpieler *finisher = p.player(own, 6);
        p.clickPlayer(p.page->ownTable(), finisher);
        QCOMPARE(p.slot(finisher, 0, 0)->angriff, int(eAngriff1Welle));
        QCOMPARE(p.page->tile(own, 0)->texts().first(), p.master(0, 0, own)->actionHeader());
        // Changing the kind of a recorded attack rewrites both the attack and the finisher's copy.
        // The selection stays on that tile.
        p.click("toolButtonAngriffSchnelleMitte");
        QCOMPARE(p.master(0, 0, own)->angriff, int(eAngriffSchnelleMitte));
        QCOMPARE(p.slot(finisher, 0, 0)->angriff, int(eAngriffSchnelleMitte));
        QVERIFY(p.button("toolButtonAngriffSchnelleMitte")->isChecked());
        QCOMPARE(p.page->selectedTile(), p.page->tile(own, 0));
    }

    // With the recording and the stopwatch both running, a language update must keep the texts
    // that show those states, such as "Aufzeichnung beenden" and "Pause", and must not set the
    // start texts again.
    void languageKeepsTheStateTexts()
    {
        Page p;
        p.startRecording();
        p.clickPage("pushButtonStoppuhrStart");
        p.page->updateLanguage();
        auto *recording = p.page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QCOMPARE(recording->text(), QStringLiteral("Aufzeichnung beenden"));
        QCOMPARE(p.page->findChild<QPushButton *>(QStringLiteral("pushButtonStoppuhrStart"))->text(), QStringLiteral("Pause"));
        QCOMPARE(p.page->findChild<QPushButton *>(QStringLiteral("pushButtonAnwurfTeam"))->text(), QStringLiteral("TV Brontal"));
        QCOMPARE(p.page->ownTable()->labelName(), QStringLiteral("TV Brontal"));
        // The stopwatch is paused again, so no timer keeps running past the test.
        p.clickPage("pushButtonStoppuhrStart");
    }

    void stopwatch()
    {
        Page p;
        p.startRecording();
        auto *start = p.page->findChild<QTimeEdit *>(QStringLiteral("timeEditStoppUhrStart"));
        auto *end = p.page->findChild<QTimeEdit *>(QStringLiteral("timeEditStoppUhrEnde"));
        auto *shown = p.page->findChild<QLabel *>(QStringLiteral("labelStoppuhrZeit"));
        start->setTime(QTime(0, 12, 32));
        p.clickPage("pushButtonStoppuhrStart");
        QVERIFY(p.page->isStoppuhrRunning());
        // The timer is fired by hand, one second per call: 0:12:32 plus two calls shows 0:12:34.
        p.page->on_timerTimeout();
        p.page->on_timerTimeout();
        QCOMPARE(shown->text(), QStringLiteral("0:12:34"));
        p.clickPage("pushButtonStoppuhrStart"); // pause
        // Pausing writes the shown time back into the start field, so the next start goes on from
        // 0:12:34.
        QCOMPARE(start->time(), QTime(0, 12, 34));
        // a start at the end time shows it and blinks without counting
        end->setTime(QTime(0, 12, 34));
        p.clickPage("pushButtonStoppuhrStart");
        p.page->on_timerTimeout();
        QCOMPARE(shown->text(), QStringLiteral("0:12:34"));
        // At the end time, each tick switches the label between #ff7000 and white.
        QCOMPARE(shown->styleSheet(), QStringLiteral("color : #ff7000;"));
        p.page->on_timerTimeout();
        QCOMPARE(shown->styleSheet(), QStringLiteral("color : white;"));
        // This pauses the blinking stopwatch, so no timer is left running.
        p.clickPage("pushButtonStoppuhrStart");
    }
};

BX_TEST_CLASS(RecordingPage)
#include "tst_recordingpage.moc"
