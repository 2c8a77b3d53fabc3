// The recording action panel and the status popup on their own: which
// buttons stay checked and what they send, the score line, the defence
// switch, and the popup's states.
#include "BX_TestRecordingPage.h"

#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"
#include "BX_Util_Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using BX_TestRecording::Page;

// Most slots build the panel alone on a database made with nullptr, so only the panel's own
// buttons, signals and settings take part. scoreLine and statusPopup need a whole Page.
class RecordingPanel : public QObject
{
    Q_OBJECT

private slots:
    // Settings are cleared so the defence switch starts off and its buttons start hidden.
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void buttonsSendTheirValues()
    {
        BX_DataBase db(nullptr);
        BX_UI_ViewWidget_SpielBodyAufzeichnungen panel(&db, nullptr);
        QSignalSpy results(&panel, &BX_UI_ViewWidget_SpielBodyAufzeichnungen::angriffActionClicked);
        QSignalSpy defences(&panel, &BX_UI_ViewWidget_SpielBodyAufzeichnungen::abwehrActionClicked);
        QSignalSpy kinds(&panel, &BX_UI_ViewWidget_SpielBodyAufzeichnungen::angriffTypeClicked);
        auto *tor = panel.findChild<QToolButton *>(QStringLiteral("toolButtonTor"));
        tor->click();
        QVERIFY(tor->isChecked());
        // A result button toggles. Both the check and the uncheck send eActionTor, so the signal
        // alone does not tell them apart.
        tor->click();
        QVERIFY(!tor->isChecked());
        QCOMPARE(results.count(), 2);
        QCOMPARE(results.at(0).at(0).value<eActionType>(), eActionTor);
        QCOMPARE(results.at(1).at(0).value<eActionType>(), eActionTor);
        // a defence button unchecks the result
        tor->click();
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonAbwZuordnung"))->click();
        QVERIFY(!tor->isChecked());
        // angriffAction and abwehrAction read back the panel's current choice. A result and a
        // defence exclude each other.
        QCOMPARE(panel.angriffAction(), int(eActionNone));
        QCOMPARE(panel.abwehrAction(), int(eActionAbwZuordnung));
        QCOMPARE(defences.last().at(0).value<eActionType>(), eActionAbwZuordnung);
        // the checked kind sends nothing, another kind once
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonAngriffPosition"))->click();
        // toolButtonAngriffPosition is checked from the start, so clicking it again sends no
        // signal.
        QCOMPARE(kinds.count(), 0);
        QVERIFY(panel.findChild<QToolButton *>(QStringLiteral("toolButtonAngriffPosition"))->isChecked());
        panel.findChild<QToolButton *>(QStringLiteral("toolButtonAngriff2Welle"))->click();
        QCOMPARE(kinds.count(), 1);
        QCOMPARE(kinds.first().at(0).value<eAngriffType>(), eAngriff2Welle);
        // The attack kinds form one group: the new kind unchecks the old one.
        QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("toolButtonAngriffPosition"))->isChecked());
    }

    void defenceSwitchHidesButtonsAndIsKept()
    {
        BX_DataBase db(nullptr);
        {
            BX_UI_ViewWidget_SpielBodyAufzeichnungen panel(&db, nullptr);
            // With settings cleared, the defence buttons start hidden.
            QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("toolButtonAbwBlock"))->isVisibleTo(&panel));
            panel.findChild<QPushButton *>(QStringLiteral("pushButtonAbwehrErfassen"))->click();
            QVERIFY(panel.findChild<QToolButton *>(QStringLiteral("toolButtonAbwClear"))->isVisibleTo(&panel));
        }
        // Once that panel is gone, the defence switch is found stored, and the position switch is
        // stored next to it as false.
        QCOMPARE(QSettings().value(QStringLiteral("AbwehrErfassen")).toBool(), true);
        QCOMPARE(QSettings().value(QStringLiteral("PositionErfassen")).toBool(), false);
        // A new panel on the same database takes the stored switch and shows the defence buttons
        // at once.
        BX_UI_ViewWidget_SpielBodyAufzeichnungen again(&db, nullptr);
        QVERIFY(again.findChild<QToolButton *>(QStringLiteral("toolButtonAbwKreis2"))->isVisibleTo(&again));
    }

    void scoreLine_data()
    {
        QTest::addColumn<bool>("ownAway");
        QTest::addColumn<QString>("expected");
        // Both rows expect the same line. Playing away, the guest's goals come first, and the
        // guest is the own team, so the own goal leads either way.
        QTest::newRow("home") << false << "(1) Angriff 2:  1  -  0";
        QTest::newRow("away: the guest's goals first") << true << "(1) Angriff 2:  1  -  0";
    }

    void scoreLine()
    {
        QFETCH(bool, ownAway);
        QFETCH(QString, expected);
        // the own side throws off in the first half either way
        Page p(ownAway, ownAway ? 1 : 0);
        p.startRecording();
        const int own = p.ownSide();
        p.click("toolButtonTor");
        // One own goal with a finisher, so the score line has a goal to show.
        p.clickPlayer(p.page->ownTable(), p.player(own, 0));
        // the other side's first attack, then the own side's second
        p.panel()->findChild<QPushButton *>(QStringLiteral("pushButtonRechts"))->click();
        p.panel()->findChild<QPushButton *>(QStringLiteral("pushButtonRechts"))->click();
        // Two steps right from own tile 0 pass the opponent's tile 0 and reach own tile 1.
        QCOMPARE(p.page->selectedTile(), p.page->tile(own, 1));
        QCOMPARE(p.panel()->findChild<QLabel *>(QStringLiteral("labelSpielstand"))->text(), expected);
    }

    void statusPopup_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("checked");
        // Status 0 and status 1 both show the passive button checked.
        QTest::newRow("never set") << 0 << "toolButtonPassiv";
        QTest::newRow("bench") << 1 << "toolButtonPassiv";
        QTest::newRow("active") << 2 << "toolButtonAktiv";
        QTest::newRow("attack") << 3 << "toolButtonAngriff";
        QTest::newRow("defence") << 4 << "toolButtonAbwehr";
    }

    void statusPopup()
    {
        QFETCH(int, status);
        QFETCH(QString, checked);
        Page p;
        BX_DB_EntitySpielSpieler *player = p.player(p.ownSide(), 0);
        player->feldStatus = status;
        // The popup is taken from the page and shown directly with showDialog, not through a
        // player click.
        BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *popup = p.page->statusPopup();
        QStringList shown;
        QPoint at;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            for (QToolButton *button : dialog->findChildren<QToolButton *>())
                if (button->isChecked())
                    shown << button->objectName();
            // The position is read inside the hook, while the dialog is up.
            at = dialog->pos();
            // the same state again closes and keeps it
            dialog->findChild<QToolButton *>(checked)->click();
            return dialog->result();
        });
        // The dialog must stand exactly at the point passed, here 1900, 1060.
        popup->showDialog(player, QPoint(1900, 1060));
        QCOMPARE(shown, QStringList{checked});
        QCOMPARE(at, QPoint(1900, 1060));
        // Clicking the state that is already checked accepts the popup and closes it.
        QCOMPARE(popup->result(), int(QDialog::Accepted));
        // A never-set status 0 is stored as passive once the popup is accepted; every other status
        // comes back unchanged.
        QCOMPARE(player->feldStatus, status == 0 ? int(eActionStatusPassiv) : status);
    }
};

BX_TEST_CLASS(RecordingPanel)
#include "tst_recordingpanel.moc"
