// The player dialog: a person reused or created, similar names asked, the
// squad refusal, the three outcomes of editing a name, and a failed save.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddSpieler.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

// one emitted spielerChanged as "team id:person id:type"
QStringList signalsOf(const QSignalSpy &spy)
{
    // Each entry reads the team and the person from the first two signal arguments and turns a
    // null entity into id 0, so a signal without a team still gives a comparable string. For
    // example, team 3, person 4 and type value 4 become "3:4:4". The list keeps the order in which
    // the spy caught the signals.
    QStringList result;
    for (const QList<QVariant> &args : spy) {
        auto *team = args.at(0).value<BX_DB_Entity *>();
        auto *person = args.at(1).value<BX_DB_Entity *>();
        result << QStringLiteral("%1:%2:%3")
                      .arg(team ? team->id : 0)
                      .arg(person ? person->id : 0)
                      .arg(int(args.at(2).value<eSignalType>()));
    }
    return result;
}

} // namespace

// Every test slot gets a fresh database, message box recorder and dialog from init, and loses them
// again in cleanup. Widgets are found by their object names in the dialog's form.
class TstSpielerDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Records every message box that is shown; a test can queue its answers in advance with
    // answer() and check the texts in log afterwards.
    Boxes boxes;
    // Built in init after the database it is given, and reset in cleanup before finish, so the
    // dialog never outlives that database.
    std::unique_ptr<BX_UI_Dialog_AddSpieler> dialog;

    // findChild yields null when no child carries that object name, so every name used below must
    // match a widget name in the dialog's form.
    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    QComboBox *name() { return w<QComboBox>("comboBoxName"); }
    // A real mouse click, so a disabled button ignores it; several tests rely on this to prove
    // that a button stays inert.
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    void openEntry(int entryId)
    {
        // Opens the dialog in edit mode: the team is taken from the squad entry itself, so the
        // entry and the team always belong together.
        BX_DB_Entity *entry = entity(*db, eEntityTeamSpieler, entryId);
        dialog->showDialog(entry->getTeam(), entry, QPoint(0, 0));
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        // A failing start makes QVERIFY leave init at once, so the dialog is not created for that
        // slot.
        QVERIFY(start(db, boxes));
        dialog = std::make_unique<BX_UI_Dialog_AddSpieler>(db.get());
    }
    void cleanup()
    {
        // The dialog goes first, before finish tears down the database it points to.
        dialog.reset();
        finish(db);
    }

    void addsNewPersonWithCard()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpieler::spielerChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // Add mode: a team but no squad entry. The name label starts orange and the add button is
        // disabled until a name is typed, and the date shows 2000-01-01 as its default.
        dialog->showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(0, 0));
        QVERIFY(isOrange(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAddSpieler")->isEnabled());
        QCOMPARE(w<QDateEdit>("dateEdit")->date(), QDate(2000, 1, 1));
        name()->setEditText("Jonas Kurz");
        QVERIFY(isWhite(w<QLabel>("labelName")));
        w<QSpinBox>("spinBoxNummer")->setValue(4);
        w<QSpinBox>("spinBoxGroesse")->setValue(176);
        w<QSpinBox>("spinBoxGewicht")->setValue(70);
        w<QDateEdit>("dateEdit")->setDate(QDate(2001, 5, 6));
        w<QTextEdit>("textEditBemerkung")->setPlainText("schnell");
        QTest::mouseClick(w<QCheckBox>("checkBoxTW"), Qt::LeftButton);
        QTest::mouseClick(w<QCheckBox>("checkBoxRL"), Qt::LeftButton);
        click("pushButtonAddSpieler");
        // The seed data holds three persons and four squad rows, so the new person gets id 4 and
        // the new squad row id 5.
        QCOMPARE(rows(*db, "SELECT * FROM spieler WHERE id = 4").value(0),
                 QStringLiteral("4|Jonas Kurz|176|70|06.05.2001|schnell"));
        QCOMPARE(rows(*db, "SELECT * FROM team_spieler WHERE id = 5").value(0), QStringLiteral("5|3|4|4|13|"));
        // Exactly one signal is expected, for team 3 and the newly created person 4.
        QCOMPARE(signalsOf(changed), QStringList{"3:4:4"});
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Spieler Jonas Kurz erfolgreich hinzugefügt."));
        // the inputs stay: a second click is refused as already in the team
        click("pushButtonAddSpieler");
        QCOMPARE(count(*db, "team_spieler"), 5);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Der Spieler ist bereits im ausgewählten Team."));
        // Neither table model keeps pending edits, both after the successful add and after the
        // refused second click.
        QVERIFY(!db->getTableModel(eEntitySpieler)->isDirty());
        QVERIFY(!db->getTableModel(eEntityTeamSpieler)->isDirty());
    }

    void equalNameIgnoringCaseIsReused()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpieler::spielerChanged);
        dialog->showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(0, 0));
        // The stored "Maria Anna Berg" (person 2) matches when case is ignored, so the dialog
        // chooses that person at once and fills in her card: height 170, and the default date
        // because she has no birth date.
        name()->setEditText("maria anna BERG");
        QCOMPARE(dialog->chosenPlayerId(), 2);
        QCOMPARE(w<QSpinBox>("spinBoxGroesse")->value(), 170);
        QCOMPARE(w<QDateEdit>("dateEdit")->date(), QDate(2000, 1, 1));
        w<QSpinBox>("spinBoxGewicht")->setValue(99); // the stored card is not overwritten
        click("pushButtonAddSpieler");
        // No new person is created, and the weight typed later leaves the stored 60 untouched.
        QCOMPARE(count(*db, "spieler"), 3);
        QCOMPARE(rows(*db, "SELECT team, spieler FROM team_spieler WHERE id = 5").value(0), QStringLiteral("3|2"));
        QCOMPARE(rows(*db, "SELECT gewicht FROM spieler WHERE id = 2").value(0), QStringLiteral("60"));
        QCOMPARE(signalsOf(changed), QStringList{"3:2:4"});
        // An exact match, ignoring case, is used without asking any question.
        QCOMPARE(boxes.log.size(), 0);
    }

    void similarNameIsAsked_data()
    {
        // The words are reordered, so nothing matches exactly and chosenPlayerId stays 0. On add,
        // the dialog asks instead. The three answers reuse person 2, create person 4, or write
        // nothing at all.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("squadRow"); // team|person of the new squad row, empty for none
        QTest::addColumn<int>("persons");
        QTest::newRow("use the existing player") << "Existierenden Spieler verwenden" << "3|2" << 3;
        QTest::newRow("create a new player") << "Neuen Spieler erstellen" << "3|4" << 4;
        QTest::newRow("cancel") << "Abbrechen" << "" << 3;
    }
    void similarNameIsAsked()
    {
        QFETCH(QString, answer);
        QFETCH(QString, squadRow);
        QFETCH(int, persons);
        // Queued before the click so that the question box returns this answer.
        boxes.answer({answer});
        dialog->showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(0, 0));
        name()->setEditText("Berg Maria Anna");
        QCOMPARE(dialog->chosenPlayerId(), 0);
        w<QSpinBox>("spinBoxGroesse")->setValue(171);
        click("pushButtonAddSpieler");
        QCOMPARE(boxes.log.size(), 1);
        // The question quotes the stored spelling of the similar person, not the typed one.
        QVERIFY(boxes.log.at(0).text.contains("Maria Anna Berg"));
        // With cancel, squad row 5 does not exist; value(0) then yields an empty string, which
        // matches the empty squadRow.
        QCOMPARE(rows(*db, "SELECT team, spieler FROM team_spieler WHERE id = 5").value(0), squadRow);
        QCOMPARE(count(*db, "spieler"), persons);
        // Only the create branch stores the typed name and card.
        if (persons == 4)
            QCOMPARE(rows(*db, "SELECT name, groesse FROM spieler WHERE id = 4").value(0),
                     QStringLiteral("Berg Maria Anna|171"));
        QVERIFY(!db->getTableModel(eEntitySpieler)->isDirty());
    }

    void chosenItemWinsOverAnEqualName()
    {
        // A second "Peter Lang" (id 4) now shares the name of person 3, so only the chosen item
        // can tell the two apart.
        QVERIFY(exec(*db, {"INSERT INTO spieler VALUES (4, 'Peter Lang', 175, 70, '', 'der Jüngere')"}));
        // The row was written by SQL behind the model, so the model is selected again before the
        // dialog reads from it.
        db->getTableModel(eEntitySpieler)->select();
        db->getTableModel(eEntitySpieler)->initMaxId();
        dialog->showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(0, 0));
        const int younger = name()->findData(4);
        // findData yields -1 when no item carries id 4.
        QVERIFY(younger > 0);
        name()->setCurrentIndex(younger);
        // The item's id wins over the name match: person 4 is chosen and its height 175 is shown.
        QCOMPARE(dialog->chosenPlayerId(), 4);
        QCOMPARE(w<QSpinBox>("spinBoxGroesse")->value(), 175);
        click("pushButtonAddSpieler");
        QCOMPARE(rows(*db, "SELECT spieler FROM team_spieler WHERE id = 5").value(0), QStringLiteral("4"));
    }

    void resetShowsTheStoredValues()
    {
        openEntry(1);
        name()->setEditText("Hans Meier");
        w<QSpinBox>("spinBoxNummer")->setValue(8);
        // Toggling KR changes the position set, which turns the position label orange.
        QTest::mouseClick(w<QCheckBox>("checkBoxKR"), Qt::LeftButton);
        QVERIFY(isOrange(w<QLabel>("labelPosition")));
        // The reject button restores every stored value of entry 1, turns all labels white and
        // disables both buttons again.
        click("pushButtonReject");
        QCOMPARE(name()->currentText(), QString::fromUtf8("Hans Müller"));
        QCOMPARE(w<QSpinBox>("spinBoxNummer")->value(), 7);
        QVERIFY(w<QCheckBox>("checkBoxTW")->isChecked() && w<QCheckBox>("checkBoxRL")->isChecked());
        QVERIFY(!w<QCheckBox>("checkBoxKR")->isChecked());
        for (const char *label : {"labelName", "labelNummer", "labelPosition", "labelGroesse", "labelDatum"})
            QVERIFY2(isWhite(w<QLabel>(label)), label);
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        QVERIFY(!w<QPushButton>("pushButtonReject")->isEnabled());
        QCOMPARE(dialog->chosenPlayerId(), 1);
    }

    void personAlreadyInSquadIsRefused()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpieler::spielerChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // Person 1 already belongs to team 1, so the add is refused with a toast, and no row is
        // written and no signal is sent.
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        name()->setCurrentIndex(name()->findText(QString::fromUtf8("Hans Müller")));
        QCOMPARE(dialog->chosenPlayerId(), 1);
        click("pushButtonAddSpieler");
        QCOMPARE(count(*db, "team_spieler"), 4);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Der Spieler ist bereits im ausgewählten Team."));
    }

    void blankNameInAddModeKeepsAddDisabled()
    {
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        // A name made only of spaces counts as blank in add mode.
        name()->setEditText("   ");
        QVERIFY(isOrange(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAddSpieler")->isEnabled());
    }

    void editNameOutcomes_data()
    {
        // Entry 1 links person 1 ("Hans Müller") to team 1. A new name renames the person and
        // reports it for all three of that person's teams. A change of case only renames, and
        // reports only the own team. The name of person 3, who is outside team 1, switches the
        // entry to person 3. Person 2 is already in team 1, so choosing her is refused and nothing
        // is written.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("storedPersons"); // names of persons 1..3
        QTest::addColumn<QString>("entryPerson");   // person of squad entry 1 afterwards
        QTest::addColumn<QStringList>("emitted");
        QTest::addColumn<QString>("toast");
        const QString hans = QString::fromUtf8("Hans Müller");
        QTest::newRow("a new name renames the person in every team")
            << "Hans Meier" << "Hans Meier|Maria Anna Berg|Peter Lang" << "1"
            << QStringList{"1:1:5", "2:1:1", "3:1:1", "1:1:4"} << "Änderungen übernommen.";
        QTest::newRow("only the case: removed and added for the own team")
            << QString::fromUtf8("hans müller") << QString::fromUtf8("hans müller|Maria Anna Berg|Peter Lang")
            << "1" << QStringList{"1:1:5", "1:1:4"} << "Änderungen übernommen.";
        QTest::newRow("another person's name switches the entry")
            << "Peter Lang" << hans + "|Maria Anna Berg|Peter Lang" << "3" << QStringList{"1:1:5", "1:3:4"}
            << "Änderungen übernommen.";
        QTest::newRow("another person of the squad is refused")
            << "Maria Anna Berg" << hans + "|Maria Anna Berg|Peter Lang" << "1" << QStringList()
            << "Der Spieler ist bereits im ausgewählten Team.";
    }
    void editNameOutcomes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, storedPersons);
        QFETCH(QString, entryPerson);
        QFETCH(QStringList, emitted);
        QFETCH(QString, toast);
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpieler::spielerChanged);
        QSignalSpy refresh(dialog.get(), &BX_UI_Dialog_AddSpieler::updateSpieler);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        openEntry(1);
        // Right after opening, nothing differs from the stored values, so accept starts out
        // disabled.
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        name()->setEditText(typed);
        QVERIFY(isOrange(w<QLabel>("labelName")));
        // a card edit after the name: never written into a person of the squad
        w<QSpinBox>("spinBoxGroesse")->setValue(199);
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT name FROM spieler ORDER BY id").join('|'), storedPersons);
        QCOMPARE(rows(*db, "SELECT spieler FROM team_spieler WHERE id = 1").value(0), entryPerson);
        QCOMPARE(signalsOf(changed), emitted);
        QCOMPARE(toasts.last().at(0).toString(), toast);
        // An empty list of expected signals marks the refused row; every other row writes.
        const bool written = !emitted.isEmpty();
        QCOMPARE(refresh.count(), written ? 1 : 0);
        // Person 2 keeps height 170 in every row.
        QCOMPARE(rows(*db, "SELECT groesse FROM spieler WHERE id = 2").value(0), QStringLiteral("170"));
        // When the save is written, the card height goes to the person the entry points to
        // afterwards, for example to person 3 in the "Peter Lang" row; when it is refused, person
        // 1 keeps the stored 182.
        QCOMPARE(rows(*db, QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(entryPerson)).value(0),
                 written ? QStringLiteral("199") : QStringLiteral("182"));
        // A write clears the pending state; a refusal leaves the edits pending, so accept stays
        // enabled.
        QCOMPARE(w<QPushButton>("pushButtonAccept")->isEnabled(), !written);
    }

    void blankNameKeepsTheName()
    {
        openEntry(1);
        // In edit mode an empty name means "keep the name": the label stays white and accept stays
        // disabled.
        name()->setEditText("");
        QVERIFY(isWhite(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        w<QSpinBox>("spinBoxNummer")->setValue(8);
        QVERIFY(isOrange(w<QLabel>("labelNummer")));
        // Only the number counts as a change here: the name stays and number 8 is written.
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT name FROM spieler WHERE id = 1").value(0), QString::fromUtf8("Hans Müller"));
        QCOMPARE(rows(*db, "SELECT spieler, nummer FROM team_spieler WHERE id = 1").value(0), QStringLiteral("1|8"));
    }

    void personWithoutBirthDateShowsDefaultUnchanged()
    {
        openEntry(4); // Maria Anna Berg, no birth date
        // The default date shown for a missing birth date does not count as a change, so the label
        // stays white and accept stays disabled.
        QCOMPARE(w<QDateEdit>("dateEdit")->date(), QDate(2000, 1, 1));
        QVERIFY(isWhite(w<QLabel>("labelDatum")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        QCOMPARE(w<QSpinBox>("spinBoxNummer")->maximum(), 99);
        QCOMPARE(w<QSpinBox>("spinBoxGroesse")->maximum(), 300);
    }

    void failedSaveRevertsAndAddsNothing()
    {
        // Every UPDATE on team_spieler now fails, so the save of name and number is made to fail.
        QVERIFY(refuse(*db, "team_spieler", "UPDATE"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpieler::spielerChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        openEntry(1);
        name()->setEditText("Hans Meier");
        w<QSpinBox>("spinBoxNummer")->setValue(8);
        click("pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        // The failure is shown in a database error box instead of a toast.
        QVERIFY(boxes.log.at(0).text.startsWith("Die Datenbank „"));
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(rows(*db, "SELECT name FROM spieler WHERE id = 1").value(0), QString::fromUtf8("Hans Müller"));
        // The cached entities return to the stored values along with the table rows.
        QCOMPARE(QString(entity(*db, eEntitySpieler, 1)->name()), QString::fromUtf8("Hans Müller"));
        QCOMPARE(entity(*db, eEntityTeamSpieler, 1)->nummer(), 7);
        // The braced list holds a comma, so it needs parentheses to reach QCOMPARE as a single
        // macro argument. The two signals are sent even though the save fails.
        QCOMPARE(signalsOf(changed), (QStringList{"1:1:5", "1:1:1"}));
        // the edits stay in the form
        QCOMPARE(name()->currentText(), QStringLiteral("Hans Meier"));
        QVERIFY(w<QPushButton>("pushButtonAccept")->isEnabled());
    }
};

BX_TEST_CLASS(TstSpielerDialog)
#include "tst_spielerdialog.moc"
