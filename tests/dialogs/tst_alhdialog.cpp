// The set-play dialog: set plays and situations found or created by name,
// the duplicate refusal, no add without a team, and the edit of a set play
// that stands in several playbooks.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddALH.h"

#include <QCompleter>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace BX_TestDialogs;

// Tests of the set-play dialog on the fixture's club, extended by init with two situations, two
// set plays and two playbook entries; every test gets a fresh database and a fresh dialog built on
// it.
class TstALHDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    // Reset in cleanup before finish, so the dialog, which was given db.get(), is destroyed while
    // that database still exists.
    std::unique_ptr<BX_UI_Dialog_AddALH> dialog;

    // Finds a child of the current dialog by object name; the result is null when no child has
    // that name.
    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Selects the entry whose item data equals data, which for these boxes is a stored id;
    // findData gives -1 when none matches, and index -1 clears the selection.
    void choose(const char *box, int data)
    {
        auto *combo = w<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(data));
    }
    // Sets the combo's edit text as if typed, without choosing any entry of its list.
    void edit(const char *box, const QString &text) { w<QComboBox>(box)->setEditText(text); }
    BX_DB_Entity *team(int id) { return entity(*db, eEntityTeam, id); }
    // Every set play as "id|name|situation|code" by id; with the seed the first row is
    // "1|Kreuzen|1|X1".
    QStringList alhRows() { return rows(*db, "SELECT id, name, situation, code FROM ausloesehandlung ORDER BY id"); }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
        // Situations 1 Tempo and 2 Positionsangriff; set play Kreuzen in Tempo, Sperre in
        // Positionsangriff; playbook rows are (id, team, set play), so Kreuzen stands in the
        // playbooks of teams 1 and 3.
        QVERIFY(exec(*db, {"INSERT INTO situation VALUES (1, 'Tempo'), (2, 'Positionsangriff')",
                           "INSERT INTO ausloesehandlung VALUES (1, 'Kreuzen', 1, 'X1'), (2, 'Sperre', 2, 'X2')",
                           "INSERT INTO playbook VALUES (1, 1, 1), (2, 3, 1)"}));
        // The raw inserts bypass the models, so each is reloaded and its max id set, as openClub
        // does; new rows then get id 3 onward.
        for (eEntityType kind : {eEntitySituation, eEntityALH, eEntityPlaybook}) {
            db->getTableModel(kind)->select();
            db->getTableModel(kind)->initMaxId();
        }
        dialog = std::make_unique<BX_UI_Dialog_AddALH>(db.get());
    }
    void cleanup()
    {
        dialog.reset();
        finish(db);
    }

    // newAlh holds set-play rows beyond the two seeded, situations the whole situation table,
    // newPlaybook playbook rows with id above 2, and messages the number of message boxes
    // expected.
    void getOrCreate_data()
    {
        QTest::addColumn<int>("teamId");
        QTest::addColumn<int>("chosen"); // a set play chosen from the list first, 0 for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("newAlh");
        QTest::addColumn<QStringList>("situations");
        QTest::addColumn<QStringList>("newPlaybook");
        QTest::addColumn<int>("messages");
        const QStringList two{"1|Tempo", "2|Positionsangriff"};
        // Case is ignored: "kreuzen" in "tempo" matches set play 1 in situation 1, so no set play
        // is added and team 2's playbook gains 3|2|1.
        QTest::newRow("reused ignoring case in the same situation")
            << 2 << 0 << "kreuzen" << "tempo" << QStringList() << two << QStringList{"3|2|1"} << 0;
        // Set play 1 lies in situation 1, so the same name in situation 2 is a different set play:
        // id 3, situation 2, empty code.
        QTest::newRow("another situation makes a new set play with an empty code")
            << 2 << 0 << "Kreuzen" << "Positionsangriff" << QStringList{"3|Kreuzen|2|"} << two
            << QStringList{"3|2|3"} << 0;
        QTest::newRow("chosen from the list, then another situation")
            << 2 << 1 << "" << "Positionsangriff" << QStringList{"3|Kreuzen|2|"} << two << QStringList{"3|2|3"}
            << 0;
        QTest::newRow("chosen from the list in its own situation")
            << 2 << 2 << "" << "" << QStringList() << two << QStringList{"3|2|2"} << 0;
        QTest::newRow("a new situation and a new set play")
            << 2 << 0 << QString::fromUtf8("Stoßen") << QString::fromUtf8("Überzahl")
            << QStringList{QString::fromUtf8("3|Stoßen|3|")}
            << QStringList{"1|Tempo", "2|Positionsangriff", QString::fromUtf8("3|Überzahl")} << QStringList{"3|2|3"}
            << 0;
        // Team 1 already has Kreuzen through playbook entry 1, so the add is refused whatever the
        // case of the name.
        QTest::newRow("a duplicate in the playbook is refused")
            << 1 << 0 << "KREUZEN" << "Tempo" << QStringList() << two << QStringList() << 1;
    }
    void getOrCreate()
    {
        QFETCH(int, teamId);
        QFETCH(int, chosen);
        QFETCH(QString, name);
        QFETCH(QString, situation);
        QFETCH(QStringList, newAlh);
        QFETCH(QStringList, situations);
        QFETCH(QStringList, newPlaybook);
        QFETCH(int, messages);
        // Records the dialog's playbook signal and the database's toasts during the add.
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddALH::playbookChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // A team and no entry opens the add mode: the name is a combo box, its line edit is
        // hidden, and nothing can be added yet.
        dialog->showDialog(team(teamId), nullptr, nullptr, nullptr, QPoint(0, 0));
        QVERIFY(w<QComboBox>("comboBoxALH")->isVisible());
        QVERIFY(!w<QLineEdit>("lineEditALH")->isVisible());
        QVERIFY(!w<QPushButton>("pushButtonAddALH")->isEnabled());
        if (chosen) {
            choose("comboBoxALH", chosen);
            // Choosing a set play puts its own situation into the situation box, which the test
            // may then overwrite.
            QCOMPARE(w<QComboBox>("comboBoxSituation")->currentText(), chosen == 1 ? "Tempo" : "Positionsangriff");
        } else {
            edit("comboBoxALH", name);
        }
        if (!situation.isEmpty())
            edit("comboBoxSituation", situation);
        QVERIFY(w<QPushButton>("pushButtonAddALH")->isEnabled());
        click("pushButtonAddALH");

        QCOMPARE(alhRows(), (QStringList{"1|Kreuzen|1|X1", "2|Sperre|2|X2"} + newAlh));
        QCOMPARE(rows(*db, "SELECT id, name FROM situation ORDER BY id"), situations);
        QCOMPARE(rows(*db, "SELECT id, team, ausloesehandlung FROM playbook WHERE id > 2"), newPlaybook);
        QCOMPARE(boxes.log.size(), messages);
        // The refusal stores nothing and reports nothing beyond its message box.
        if (messages) {
            QCOMPARE(boxes.log.at(0).text, QStringLiteral("Die Auslösehandlung ist bereits in diesem Playbook "
                                                          "und kann nicht noch einmal hinzugefügt werden."));
            QCOMPARE(changed.count(), 0);
            QCOMPARE(toasts.count(), 0);
            return;
        }
        QCOMPARE(changed.count(), 1);
        // The signal carries the team, the new playbook entry 3 and eSignalAdded.
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), team(teamId));
        QCOMPARE(changed.at(0).at(1).value<BX_DB_Entity *>(), entity(*db, eEntityPlaybook, 3));
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Auslösehandlung erfolgreich hinzugefügt."));
        // both ids are cleared; the same again is the duplicate
        QCOMPARE(dialog->chosenALHId(), 0);
        QCOMPARE(dialog->chosenSituationId(), 0);
        click("pushButtonAddALH");
        // The repeated click counts as the only message box so far, and the playbook keeps three
        // rows.
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(count(*db, "playbook"), 3);
    }

    void completionsOfferTheStoredNamesOfEachOpening()
    {
        // Collects the completer's entries sorted, since only the set of names is checked; a null
        // completer yields an empty list.
        auto names = [](QCompleter *completer) {
            QStringList list;
            for (int row = 0; completer && row < completer->model()->rowCount(); ++row)
                list << completer->model()->index(row, 0).data().toString();
            list.sort();
            return list;
        };
        dialog->showDialog(team(2), nullptr, nullptr, nullptr, QPoint(0, 0));
        QCOMPARE(names(w<QComboBox>("comboBoxSituation")->completer()), (QStringList{"Positionsangriff", "Tempo"}));
        QCOMPARE(names(w<QComboBox>("comboBoxALH")->completer()), (QStringList{"Kreuzen", "Sperre"}));
        QVERIFY(w<QComboBox>("comboBoxALH")->completer()->caseSensitivity() == Qt::CaseInsensitive);
        // Adds Stossen in the new situation Konter, so both must appear in the next opening's
        // completions.
        edit("comboBoxALH", "Stossen");
        edit("comboBoxSituation", "Konter");
        click("pushButtonAddALH");
        // Opening on playbook entry 1 is the edit mode, where the set-play name sits in
        // lineEditALH with its own completer.
        dialog->showDialog(nullptr, nullptr, nullptr, entity(*db, eEntityPlaybook, 1), QPoint(0, 0));
        QCOMPARE(names(w<QComboBox>("comboBoxSituation")->completer()),
                 (QStringList{"Konter", "Positionsangriff", "Tempo"}));
        QCOMPARE(names(w<QLineEdit>("lineEditALH")->completer()), (QStringList{"Kreuzen", "Sperre", "Stossen"}));
    }

    // Without a team the add button stays disabled, and calling its slot directly adds nothing
    // either: the playbook keeps two rows.
    void noTeamNoAdd()
    {
        dialog->showDialog(nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        edit("comboBoxALH", "Kreuzen");
        edit("comboBoxSituation", "Tempo");
        QVERIFY(!w<QPushButton>("pushButtonAddALH")->isEnabled());
        dialog->on_pushButtonAddALH_clicked();
        QCOMPARE(count(*db, "playbook"), 2);
    }

    // The trigger makes the playbook insert fail after the new situation and set play would have
    // been created; neither may remain in its table and no model may stay dirty.
    void failedAddLeavesNoSituationBehind()
    {
        QVERIFY(refuse(*db, "playbook"));
        dialog->showDialog(team(2), nullptr, nullptr, nullptr, QPoint(0, 0));
        edit("comboBoxALH", "Neu");
        edit("comboBoxSituation", "Neue Lage");
        click("pushButtonAddALH");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(count(*db, "situation"), 2);
        QCOMPARE(count(*db, "ausloesehandlung"), 2);
        for (eEntityType kind : {eEntitySituation, eEntityALH, eEntityPlaybook})
            QVERIFY(!db->getTableModel(kind)->isDirty());
    }

    void editInThreePlaybooks()
    {
        // A third entry puts Kreuzen into team 2's playbook as well, so set play 1 now stands in
        // the playbooks of teams 1, 3 and 2.
        QVERIFY(exec(*db, {"INSERT INTO playbook VALUES (3, 2, 1)"}));
        db->getTableModel(eEntityPlaybook)->select();
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddALH::playbookChanged);
        QSignalSpy refreshed(dialog.get(), &BX_UI_Dialog_AddALH::updateALH);
        BX_DB_Entity *entry = entity(*db, eEntityPlaybook, 2);
        dialog->showDialog(nullptr, nullptr, nullptr, entry, QPoint(0, 0));
        QVERIFY(w<QLineEdit>("lineEditALH")->isVisible());
        QCOMPARE(w<QLineEdit>("lineEditALH")->text(), QStringLiteral("Kreuzen"));
        // Entry 2 belongs to team 3, and the dialog takes that team as its parent.
        QCOMPARE(dialog->parentEntity(), team(3));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        w<QLineEdit>("lineEditALH")->setText("Kreuzung");
        // A name differing from the stored one marks the name label orange.
        QVERIFY(isOrange(w<QLabel>("labelName")));
        click("pushButtonAccept");
        // The rename changes set play 1 itself, so every playbook holding it shows the new name.
        QCOMPARE(alhRows().value(0), QStringLiteral("1|Kreuzung|1|X1"));
        QCOMPARE(refreshed.count(), 1);
        // Each signal as "team id:signal type"; two signals per team, types 5 then 4, for the
        // teams of entries 1, 2 and 3 in that order: teams 1, 3, 2.
        QStringList reported;
        for (const auto &args : changed)
            reported << QStringLiteral("%1:%2").arg(args.at(0).value<BX_DB_Entity *>()->id).arg(
                int(args.at(2).value<eSignalType>()));
        QCOMPARE(reported, (QStringList{"1:5", "1:4", "3:5", "3:4", "2:5", "2:4"}));
        // After storing, the stored values are the dialog's new baseline, so nothing counts as
        // changed.
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void editSituationText_data()
    {
        // With firstEntry the empty entry at index 0 is chosen before the text is typed.
        QTest::addColumn<bool>("firstEntry"); // the empty first entry is current while typing
        QTest::addColumn<QStringList>("situations");
        QTest::addColumn<QString>("alh");
        // Typing over the shown situation renames situation 1 in place, and the set play stays in
        // it.
        QTest::newRow("renames the situation shown") << false << QStringList{"1|Konter", "2|Positionsangriff"}
                                                    << "1|Kreuzen|1|X1";
        // Typing on the empty entry creates situation 3 and moves the set play into it.
        QTest::newRow("the empty entry makes a new one")
            << true << QStringList{"1|Tempo", "2|Positionsangriff", "3|Konter"} << "1|Kreuzen|3|X1";
    }
    void editSituationText()
    {
        QFETCH(bool, firstEntry);
        QFETCH(QStringList, situations);
        QFETCH(QString, alh);
        dialog->showDialog(nullptr, nullptr, nullptr, entity(*db, eEntityPlaybook, 1), QPoint(0, 0));
        if (firstEntry)
            w<QComboBox>("comboBoxSituation")->setCurrentIndex(0);
        edit("comboBoxSituation", "Konter");
        QVERIFY(isOrange(w<QLabel>("labelSituation")));
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT id, name FROM situation ORDER BY id"), situations);
        QCOMPARE(alhRows().value(0), alh);
    }

    // A name of blanks is neither a change nor stored: the label stays white; a changed situation
    // alone still enables accepting.
    void blankFieldsAreNeitherChangesNorStored()
    {
        QSignalSpy closed(db.get(), &BX_DataBase::dialogALHClosed);
        dialog->showDialog(nullptr, nullptr, nullptr, entity(*db, eEntityPlaybook, 1), QPoint(0, 0));
        w<QLineEdit>("lineEditALH")->setText("  ");
        QVERIFY(isWhite(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        edit("comboBoxSituation", "Positionsangriff");
        click("pushButtonAccept");
        QCOMPARE(alhRows().value(0), QStringLiteral("1|Kreuzen|2|X1")); // the name kept
        // Quitting emits dialogALHClosed once, and the whole test shows no message box.
        click("pushButtonQuit");
        QCOMPARE(closed.count(), 1);
        QVERIFY(boxes.log.isEmpty());
    }
};

BX_TEST_CLASS(TstALHDialog)
#include "tst_alhdialog.moc"
