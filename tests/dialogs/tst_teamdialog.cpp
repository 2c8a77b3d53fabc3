// The team dialog: names found ignoring case or created, duplicates refused,
// blank fields in edit mode, one transaction for names and team.
#include "BX_DB_EntityTeam.h"
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddTeam.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace BX_TestDialogs;

// Each slot gets a fresh database and recorder from init and builds its own dialog on the stack,
// so the dialog is gone before cleanup runs finish.
class TstTeamDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Records shown message boxes and serves queued answers; texts() lists what was shown.
    Boxes boxes;

    QPushButton *button(QWidget &dialog, const char *name)
    {
        // Yields null when the name is missing from the form.
        return dialog.findChild<QPushButton *>(QLatin1String(name));
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
    }
    void cleanup()
    {
        finish(db);
    }

    void addResolvesNames_data()
    {
        // Each name table starts with two rows. A name that matches a stored one, ignoring case,
        // reuses that row, and an unknown name creates a new row. A team that repeats an existing
        // combination is refused with a box.
        QTest::addColumn<QStringList>("typed");   // club, team class, league, season
        QTest::addColumn<QString>("storedTeam");  // the new row, empty when refused
        QTest::addColumn<QStringList>("newNames"); // name rows created, "table:name"
        QTest::addColumn<QString>("box");
        QTest::newRow("names in another case are the existing rows")
            << QStringList{"hc nord", "DAMEN", "oberliga", "2025/26"} << "4|1|2|1|1" << QStringList() << "";
        QTest::newRow("a new club and league are created")
            << QStringList{"HSG West", "Herren 1", "Kreisliga", "2025/26"} << "4|3|1|3|1"
            << QStringList{"verein:HSG West", "liga:Kreisliga"} << "";
        QTest::newRow("an existing combination is refused")
            << QStringList{"hc nord", "Herren 1", "Oberliga", "2025/26"} << "" << QStringList()
            << "Das Team existiert bereits und kann nicht noch einmal hinzugefügt werden.";
    }
    void addResolvesNames()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, storedTeam);
        QFETCH(QStringList, newNames);
        QFETCH(QString, box);
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // All arguments null: add mode with empty fields, so each label starts orange.
        dialog.showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        QVERIFY(!button(dialog, "pushButtonAddTeam")->isEnabled());
        // The field indices 0 to 3 follow the same order as the typed list.
        for (int f = 0; f < 4; ++f) {
            QVERIFY(isOrange(dialog.label(f)));
            dialog.comboBox(f)->setEditText(typed.at(f));
            QVERIFY(isWhite(dialog.label(f)));
        }
        QVERIFY(button(dialog, "pushButtonAddTeam")->isEnabled());
        QTest::mouseClick(button(dialog, "pushButtonAddTeam"), Qt::LeftButton);

        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 4").value(0), storedTeam);
        // New name rows are counted by prefix, for example one "verein:" entry gives 2 + 1 = 3
        // clubs.
        QCOMPARE(count(*db, "verein"), 2 + int(newNames.filter("verein:").size()));
        QCOMPARE(count(*db, "liga"), 2 + int(newNames.filter("liga:").size()));
        QCOMPARE(count(*db, "mannschaft"), 2);
        QCOMPARE(count(*db, "saison"), 2);
        QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
        // In the refused row, nothing is signalled or toasted, and the test ends here.
        if (storedTeam.isEmpty()) {
            QCOMPARE(changed.count(), 0);
            QCOMPARE(toasts.count(), 0);
            return;
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), entity(*db, eEntityTeam, 4));
        QCOMPARE(changed.at(0).at(1).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Team erfolgreich hinzugefügt."));
        // the refilled lists hold the new names, and a second add is a duplicate
        for (const QString &name : newNames) {
            // Any entry without the "verein:" prefix is checked in the league field.
            const int f = name.startsWith("verein:") ? BX_UI_Dialog_AddTeam::eVerein : BX_UI_Dialog_AddTeam::eLiga;
            QVERIFY(items(dialog.comboBox(f)).contains(name.section(':', 1)));
            QCOMPARE(dialog.comboBox(f)->currentText(), name.section(':', 1));
        }
        // The same fields clicked again now match team 4, so the add is refused and the team count
        // stays 4.
        QTest::mouseClick(button(dialog, "pushButtonAddTeam"), Qt::LeftButton);
        QCOMPARE(count(*db, "team"), 4);
        QCOMPARE(boxes.texts(), QStringList{"Das Team existiert bereits und kann nicht noch einmal hinzugefügt werden."});
    }

    void addPresetFromExplorerIsDuplicateUntilChanged()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        BX_DB_Entity *team = entity(*db, eEntityTeam, 1);
        // Season, league, club and team class of team 1 are preset. That is exactly team 1, so the
        // first add is refused and the count stays 3.
        dialog.showDialog(nullptr, team->getSaison(), team->getLiga(), team->getVerein(), team->getMannschaft(),
                          QPoint(0, 0));
        QCOMPARE(dialog.comboBox(BX_UI_Dialog_AddTeam::eVerein)->currentText(), QStringLiteral("HC Nord"));
        QCOMPARE(dialog.comboBox(BX_UI_Dialog_AddTeam::eSaison)->currentText(), QStringLiteral("2025/26"));
        QCOMPARE(dialog.fieldId(BX_UI_Dialog_AddTeam::eLiga), 1);
        QTest::mouseClick(button(dialog, "pushButtonAddTeam"), Qt::LeftButton);
        QCOMPARE(count(*db, "team"), 3);
        QComboBox *liga = dialog.comboBox(BX_UI_Dialog_AddTeam::eLiga);
        liga->setCurrentIndex(liga->findText("Landesliga"));
        // fieldId follows the current item; Landesliga is league 2, so the combination is new and
        // the add succeeds.
        QCOMPARE(dialog.fieldId(BX_UI_Dialog_AddTeam::eLiga), 2);
        QTest::mouseClick(button(dialog, "pushButtonAddTeam"), Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 4").value(0), QStringLiteral("4|1|1|2|1"));
    }

    void blankNameInAddModeKeepsAddDisabled()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        dialog.showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        for (int f = 0; f < 4; ++f)
            dialog.comboBox(f)->setEditText("x");
        // Spaces in one field are enough to keep the add button disabled, even with the others
        // filled.
        dialog.comboBox(BX_UI_Dialog_AddTeam::eMannschaft)->setEditText("   ");
        QVERIFY(isOrange(dialog.label(BX_UI_Dialog_AddTeam::eMannschaft)));
        QVERIFY(!button(dialog, "pushButtonAddTeam")->isEnabled());
    }

    void editMovesTeamAndRefusesDuplicate()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *team = entity(*db, eEntityTeam, 2);
        dialog.showDialog(team, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        // Edit mode shows its own header, hides the add button and disables accept until something
        // differs.
        QCOMPARE(dialog.findChild<QLabel *>("labelHeader")->text(), QStringLiteral("Team bearbeiten"));
        QVERIFY(!button(dialog, "pushButtonAddTeam")->isVisible());
        QVERIFY(!button(dialog, "pushButtonAccept")->isEnabled());

        // only the case of the club: the label turns orange, but it is the team itself
        QComboBox *verein = dialog.comboBox(BX_UI_Dialog_AddTeam::eVerein);
        verein->setEditText("tv sued");
        // The label compares text, so the new case turns it orange; the name still resolves to
        // team 2's own club, and saving is refused as a duplicate.
        QVERIFY(isOrange(dialog.label(BX_UI_Dialog_AddTeam::eVerein)));
        QTest::mouseClick(button(dialog, "pushButtonAccept"), Qt::LeftButton);
        QCOMPARE(boxes.texts(), QStringList{"Das Team existiert bereits. Die Änderungen können nicht übernommen werden."});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 2").value(0), QStringLiteral("2|2|1|1|1"));

        // the club of team 1: refused as well
        verein->setCurrentIndex(verein->findText("HC Nord"));
        QTest::mouseClick(button(dialog, "pushButtonAccept"), Qt::LeftButton);
        // Each refusal shows its own box, so there are two after the second one.
        QCOMPARE(boxes.log.size(), 2);
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 2").value(0), QStringLiteral("2|2|1|1|1"));

        // a new club: created and the team moved, reported removed then added
        verein->setEditText("HSG West");
        QTest::mouseClick(button(dialog, "pushButtonAccept"), Qt::LeftButton);
        // The new club becomes verein row 3, and team 2 points at it.
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 2").value(0), QStringLiteral("2|3|1|1|1"));
        QCOMPARE(rows(*db, "SELECT name FROM verein WHERE id = 3").value(0), QStringLiteral("HSG West"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(1).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(1).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Änderungen übernommen."));
        // After saving, the label turns white and accept is disabled again.
        QVERIFY(isWhite(dialog.label(BX_UI_Dialog_AddTeam::eVerein)));
        QVERIFY(!button(dialog, "pushButtonAccept")->isEnabled());
    }

    void blankFieldInEditKeepsStoredRow()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        BX_DB_Entity *team = entity(*db, eEntityTeam, 1);
        dialog.showDialog(team, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        // In edit mode a blank field keeps the stored row: the label stays white and no change is
        // counted.
        dialog.comboBox(BX_UI_Dialog_AddTeam::eVerein)->setEditText("");
        QVERIFY(isWhite(dialog.label(BX_UI_Dialog_AddTeam::eVerein)));
        QVERIFY(!button(dialog, "pushButtonAccept")->isEnabled());
        QComboBox *liga = dialog.comboBox(BX_UI_Dialog_AddTeam::eLiga);
        liga->setCurrentIndex(liga->findText("Landesliga"));
        QTest::mouseClick(button(dialog, "pushButtonAccept"), Qt::LeftButton);
        // Only the league change is written; the club stays HC Nord.
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 1").value(0), QStringLiteral("1|1|1|2|1"));
        QCOMPARE(count(*db, "verein"), 2);
        QCOMPARE(QString(team->getVerein()->name()), QStringLiteral("HC Nord"));
    }

    void failedSaveRevertsAndAddsNothing()
    {
        // Every UPDATE on team fails, so the edited league is saved inside a failing transaction.
        QVERIFY(refuse(*db, "team", "UPDATE"));
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *team = entity(*db, eEntityTeam, 1);
        dialog.showDialog(team, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        dialog.comboBox(BX_UI_Dialog_AddTeam::eLiga)->setEditText("Kreisliga");
        QTest::mouseClick(button(dialog, "pushButtonAccept"), Qt::LeftButton);
        QCOMPARE(boxes.log.size(), 1);
        QVERIFY(boxes.log.at(0).text.startsWith("Die Datenbank „"));
        QCOMPARE(toasts.count(), 0);
        // the new league went with the failed team row; the cached team is as stored
        QCOMPARE(count(*db, "liga"), 2);
        QCOMPARE(rows(*db, "SELECT * FROM team WHERE id = 1").value(0), QStringLiteral("1|1|1|1|1"));
        QCOMPARE(QString(team->getLiga()->name()), QStringLiteral("Oberliga"));
        // The signals are still sent, first removed and then updated, and the dialog stays open.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(1).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(1).value<eSignalType>(), eSignalUpdated);
        QVERIFY(dialog.isVisible());
    }

    void failedAddKeepsNoNameRow()
    {
        // Here refuse gets no statement type, and the new team row is not stored.
        QVERIFY(refuse(*db, "team"));
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        dialog.showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        const QStringList typed{"HSG West", "Herren 1", "Oberliga", "2025/26"};
        for (int f = 0; f < 4; ++f)
            dialog.comboBox(f)->setEditText(typed.at(f));
        QTest::mouseClick(button(dialog, "pushButtonAddTeam"), Qt::LeftButton);
        // The new club from the same add is not kept, neither in the table nor in the model's
        // lookup by identical name.
        QCOMPARE(count(*db, "verein"), 2);
        QCOMPARE(count(*db, "team"), 3);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!db->getTableModel(eEntityVerein)->getEntityWithIdenticalName("HSG West"));
    }

    void everyCloseTellsWaitingDialogs()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        // dialogFinished is expected once on quit, even with unsaved text and without any
        // question, in add mode.
        QSignalSpy finished(db.get(), &BX_DataBase::dialogFinished);
        dialog.showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        dialog.comboBox(0)->setEditText("typed");
        QTest::mouseClick(button(dialog, "pushButtonQuit"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QVERIFY(boxes.log.isEmpty());
    }

    void closingQuestionNamesTheStoredTeam()
    {
        BX_UI_Dialog_AddTeam dialog(db.get());
        // The queued answer cancels the closing question.
        boxes.answer({"Abbrechen"});
        dialog.showDialog(entity(*db, eEntityTeam, 3), nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        dialog.comboBox(BX_UI_Dialog_AddTeam::eMannschaft)->setEditText("Jugend");
        dialog.close();
        // In edit mode with a change, close asks to save and names the stored team, not the edited
        // fields.
        QCOMPARE(boxes.texts(), QStringList{"Die Daten des Teams HC Nord - Damen wurden geändert. Möchten Sie "
                                            "die Änderungen speichern?"});
        QCOMPARE(boxes.log.at(0).title, QStringLiteral("Bron Tex"));
        // Cancelling the question keeps the dialog open.
        QVERIFY(dialog.isVisible());
    }
};

BX_TEST_CLASS(TstTeamDialog)
#include "tst_teamdialog.moc"
