// The unlucky paths of the dialogs: a save the file refused, tried again once
// the file takes it (the second try writes everything the user typed and
// reports success exactly once); the closing question through a failing
// save and "Abbrechen"; a language switch in the middle of an edit.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"

#include "BX_DB_Translator.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

// Turns each recorded emission into the integer code of its eSignalType argument at position at,
// so a whole spy can be compared against a short list such as {"4"}; an empty list means the
// signal never fired, which the checks after a refused save rely on.
QStringList types(const QSignalSpy &spy, int at)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result << QString::number(int(args.at(at).value<eSignalType>()));
    return result;
}

// Collects the first argument of every showToast emission as text; comparing against a one-element
// list proves the refused try showed no toast and the retry showed exactly one.
QStringList toastTexts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result << args.at(0).toString();
    return result;
}

// Lifts a refusal between the two clicks by dropping the named trigger with a plain DROP TRIGGER;
// the name must match exactly, e.g. "refuse_team_spieler_INSERT" or "refuse_third", otherwise exec
// fails and the surrounding QVERIFY stops the test before the retry.
bool allow(BX_DataBase &db, const QString &trigger)
{
    return exec(db, {QStringLiteral("DROP TRIGGER %1").arg(trigger)});
}

// Looks a widget up by its object name; a misspelled name yields nullptr, which the setters and
// click then dereference, so every name passed here must match the dialog's widgets.
template<class T> T *child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

// Sends a left mouse click to the named push button, so the dialog reacts through the same slot a
// user's click would reach.
void click(QWidget &dialog, const char *button)
{
    QTest::mouseClick(child<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

// Every slot gets a fresh database from init and loses it in cleanup, so the triggers installed by
// refuse and the rows inserted by one test never reach the next.
class TstDialogFailurePaths : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Handed to start; its log counts every message box a test raises, so a log size of 1 after
    // two clicks means the refused save raised one box and the successful retry none.
    Boxes boxes;

private slots:
    void initTestCase() { registerTypes(); }
    void init() { QVERIFY(start(db, boxes)); }
    void cleanup() { finish(db); }

    // Team 3 gets a new person while the squad-row insert is refused. After the failure the counts
    // stay at 3 people and 4 squad rows, so the person row written before the squad row does not
    // survive either. After allow, the same click without retyping stores both rows once, emits
    // spielerChanged once and toasts once.
    void newPlayerAfterRefusedSquadRow()
    {
        QVERIFY(refuse(*db, "team_spieler"));
        BX_UI_Dialog_AddSpieler dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddSpieler::spielerChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog.showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(0, 0));
        child<QComboBox>(dialog, "comboBoxName")->setEditText("Jonas Kurz");
        child<QSpinBox>(dialog, "spinBoxNummer")->setValue(4);
        child<QSpinBox>(dialog, "spinBoxGroesse")->setValue(176);
        child<QTextEdit>(dialog, "textEditBemerkung")->setPlainText("schnell");
        click(dialog, "pushButtonAddSpieler");
        // One box reports the failure; nothing is signalled or toasted, and the form keeps its
        // values for the second click.
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(count(*db, "spieler"), 3);
        QCOMPARE(count(*db, "team_spieler"), 4);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);

        QVERIFY(allow(*db, "refuse_team_spieler_INSERT"));
        click(dialog, "pushButtonAddSpieler");
        QCOMPARE(boxes.log.size(), 1);
        // the id the refused try took is not used again; the rows name each other
        QCOMPARE(rows(*db, "SELECT name, groesse, gewicht, datum, bemerkung FROM spieler WHERE id > 3"),
                 QStringList{"Jonas Kurz|176|0|01.01.2000|schnell"});
        QCOMPARE(rows(*db, "SELECT ts.team, ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                           "WHERE s.name = 'Jonas Kurz'"),
                 QStringList{"3|4"});
        QCOMPARE(count(*db, "spieler"), 4);
        QCOMPARE(count(*db, "team_spieler"), 5);
        // The single spielerChanged emission carries its type code at argument 2; argument 1 must
        // be the entity the model now holds for the new id, which is checked further down.
        QCOMPARE(types(changed, 2), QStringList{"4"});
        QCOMPARE(toastTexts(toasts), QStringList{"Spieler Jonas Kurz erfolgreich hinzugefügt."});
        // Both table models report no pending changes, so the retry left nothing half-written in
        // either model.
        QVERIFY(!db->getTableModel(eEntitySpieler)->isDirty());
        QVERIFY(!db->getTableModel(eEntityTeamSpieler)->isDirty());
        const int id = rows(*db, "SELECT id FROM spieler WHERE name = 'Jonas Kurz'").value(0).toInt();
        QCOMPARE(QString(entity(*db, eEntitySpieler, id)->name()), QStringLiteral("Jonas Kurz"));
        QCOMPARE(changed.at(0).at(1).value<BX_DB_Entity *>(), entity(*db, eEntitySpieler, id));
        // no trace of the refused try: the name is offered once
        dialog.showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        QCOMPARE(items(child<QComboBox>(dialog, "comboBoxName")).count("Jonas Kurz"), 1);
        QCOMPARE(db->getTableModel(eEntitySpieler)->rowCount(), 4);
    }


    // The same pattern for a bookmark of team 2. Keeping the seeded count in before keeps the
    // checks independent of how many rows the database starts with. The refused insert leaves the
    // count and the model unchanged, and the retry adds exactly one row with the typed name and
    // URL.
    void bookmarkAfterRefusedRow()
    {
        QVERIFY(refuse(*db, "web_browser"));
        BX_UI_Dialog_AddLesezeichen dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        const int before = count(*db, "web_browser");
        dialog.showDialog(entity(*db, eEntityTeam, 2), nullptr, QString(), QPoint(0, 0));
        child<QLineEdit>(dialog, "lineEditName")->setText("Verband");
        child<QLineEdit>(dialog, "lineEditURL")->setText("https://verband.example/");
        click(dialog, "pushButtonAddURL");
        QCOMPARE(count(*db, "web_browser"), before);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        QVERIFY(!db->getTableModel(eEntityWebBrowser)->isDirty());

        QVERIFY(allow(*db, "refuse_web_browser_INSERT"));
        click(dialog, "pushButtonAddURL");
        QCOMPARE(count(*db, "web_browser"), before + 1);
        QCOMPARE(rows(*db, "SELECT name, url FROM web_browser WHERE name = 'Verband'"),
                 QStringList{"Verband|https://verband.example/"});
        QCOMPARE(types(changed, 2), QStringList{"4"});
        QCOMPARE(toastTexts(toasts), QStringList{"Lesezeichen Verband erfolgreich hinzugefügt."});
        QCOMPARE(db->getTableModel(eEntityWebBrowser)->rowCount(), before + 1);
    }

    // The situation "Tempo" is written by plain SQL, so the three models are reselected and
    // initMaxId is called on each, letting them pick up that row before the dialog reads them.
    void setPlayAfterRefusedPlaybookRow()
    {
        QVERIFY(exec(*db, {"INSERT INTO situation VALUES (1, 'Tempo')"}));
        for (eEntityType kind : {eEntitySituation, eEntityALH, eEntityPlaybook}) {
            db->getTableModel(kind)->select();
            db->getTableModel(kind)->initMaxId();
        }
        QVERIFY(refuse(*db, "playbook"));
        BX_UI_Dialog_AddALH dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddALH::playbookChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog.showDialog(entity(*db, eEntityTeam, 2), nullptr, nullptr, nullptr, QPoint(0, 0));
        child<QComboBox>(dialog, "comboBoxALH")->setEditText("Kempa");
        child<QComboBox>(dialog, "comboBoxSituation")->setEditText("Gegenstoss");
        // This save needs three rows in order: the new situation "Gegenstoss", a new
        // ausloesehandlung on it, and the playbook row for team 2. Since only the playbook insert
        // is refused and afterwards just "Tempo" remains with all three models clean, the two
        // earlier inserts are undone as well.
        click(dialog, "pushButtonAddALH");
        QCOMPARE(count(*db, "situation"), 1);
        QCOMPARE(count(*db, "ausloesehandlung"), 0);
        QCOMPARE(count(*db, "playbook"), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        for (eEntityType kind : {eEntitySituation, eEntityALH, eEntityPlaybook})
            QVERIFY(!db->getTableModel(kind)->isDirty());

        QVERIFY(allow(*db, "refuse_playbook_INSERT"));
        click(dialog, "pushButtonAddALH");
        // After allow, "Gegenstoss" follows "Tempo" by id, the handling points at it with an empty
        // code, and the playbook row ties it to team 2, giving the models 2 situations and 1
        // handling.
        QCOMPARE(rows(*db, "SELECT name FROM situation ORDER BY id"), (QStringList{"Tempo", "Gegenstoss"}));
        QCOMPARE(rows(*db, "SELECT a.name, s.name, a.code FROM ausloesehandlung a JOIN situation s "
                           "ON s.id = a.situation"),
                 QStringList{"Kempa|Gegenstoss|"});
        QCOMPARE(rows(*db, "SELECT p.team, a.name FROM playbook p JOIN ausloesehandlung a "
                           "ON a.id = p.ausloesehandlung"),
                 QStringList{"2|Kempa"});
        QCOMPARE(types(changed, 2), QStringList{"4"});
        QCOMPARE(toastTexts(toasts), QStringList{"Auslösehandlung erfolgreich hinzugefügt."});
        QCOMPARE(db->getTableModel(eEntitySituation)->rowCount(), 2);
        QCOMPARE(db->getTableModel(eEntityALH)->rowCount(), 1);
    }

    // Squad row 1 is edited while squad-row UPDATEs are refused. The failure shows one box, no
    // toast, and no person row for the new name. The changed spy is created only after the
    // failure, so it counts only the retry's emissions, and ">= 1" allows for more than one.
    void renamedPlayerAfterRefusedUpdate()
    {
        QVERIFY(refuse(*db, "team_spieler", "UPDATE"));
        BX_UI_Dialog_AddSpieler dialog(db.get());
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *entry = entity(*db, eEntityTeamSpieler, 1);
        dialog.showDialog(entry->getTeam(), entry, QPoint(0, 0));
        child<QComboBox>(dialog, "comboBoxName")->setEditText("Hans Meier");
        child<QSpinBox>(dialog, "spinBoxNummer")->setValue(8);
        child<QSpinBox>(dialog, "spinBoxGewicht")->setValue(85);
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(count(*db, "spieler"), 3);

        QVERIFY(allow(*db, "refuse_team_spieler_UPDATE"));
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddSpieler::spielerChanged);
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        // a new name in edit mode renames the person itself
        QCOMPARE(rows(*db, "SELECT id, name, gewicht FROM spieler WHERE id = 1"), QStringList{"1|Hans Meier|85"});
        QCOMPARE(count(*db, "spieler"), 3);
        // The squad row still points at person 1 and now holds number 8. entry->nummer() shows the
        // in-memory entity followed the save, and the disabled accept button shows the form counts
        // as unchanged afterwards.
        QCOMPARE(rows(*db, "SELECT spieler, nummer FROM team_spieler WHERE id = 1"), QStringList{"1|8"});
        QCOMPARE(toastTexts(toasts), QStringList{"Änderungen übernommen."});
        QCOMPARE(entry->nummer(), 8);
        QVERIFY(!child<QPushButton>(dialog, "pushButtonAccept")->isEnabled());
        QVERIFY(changed.count() >= 1);
    }

    // Comboboxes 0 to 3 get a club, team name, league and season that do not exist yet. With the
    // team insert refused, the club count stays at 2, so the club row created on the way is undone
    // too. After allow, one click adds one row to each of the four lookup tables, giving 3 each,
    // and the new team joins all four.
    void newTeamAfterRefusedTeamRow()
    {
        QVERIFY(refuse(*db, "team"));
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog.showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        const QStringList typed{"HSG West", "Jugend A", "Bezirksliga", "2026/27"};
        for (int f = 0; f < 4; ++f)
            dialog.comboBox(f)->setEditText(typed.at(f));
        click(dialog, "pushButtonAddTeam");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(count(*db, "team"), 3);
        QCOMPARE(count(*db, "verein"), 2);
        QCOMPARE(changed.count(), 0);

        QVERIFY(allow(*db, "refuse_team_INSERT"));
        // the typed names are still in the form
        for (int f = 0; f < 4; ++f)
            QCOMPARE(dialog.comboBox(f)->currentText(), typed.at(f));
        click(dialog, "pushButtonAddTeam");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(rows(*db, "SELECT v.name, m.name, l.name, s.name FROM team t JOIN verein v ON v.id = t.verein "
                           "JOIN mannschaft m ON m.id = t.mannschaft JOIN liga l ON l.id = t.liga "
                           "JOIN saison s ON s.id = t.saison WHERE t.id > 3"),
                 QStringList{"HSG West|Jugend A|Bezirksliga|2026/27"});
        QCOMPARE(count(*db, "verein"), 3);
        QCOMPARE(count(*db, "mannschaft"), 3);
        QCOMPARE(count(*db, "liga"), 3);
        QCOMPARE(count(*db, "saison"), 3);
        // teamChanged carries its type code at argument 1, not at argument 2 as the other dialogs'
        // signals do.
        QCOMPARE(types(changed, 1), QStringList{"4"});
        QCOMPARE(toasts.count(), 1);
    }

    // Team 1 gets a new league and season while team UPDATEs are refused. Both lookup tables stay
    // at 2 rows, so the rows inserted for the new names are undone along with the refused update.
    // The retry adds one row to each (3), links them to team 1, and team->getLiga() follows the
    // new league.
    void teamEditAfterRefusedUpdate()
    {
        QVERIFY(refuse(*db, "team", "UPDATE"));
        BX_UI_Dialog_AddTeam dialog(db.get());
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *team = entity(*db, eEntityTeam, 1);
        dialog.showDialog(team, nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        dialog.comboBox(BX_UI_Dialog_AddTeam::eLiga)->setEditText("Kreisliga");
        dialog.comboBox(BX_UI_Dialog_AddTeam::eSaison)->setEditText("2027/28");
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(count(*db, "liga"), 2);
        QCOMPARE(count(*db, "saison"), 2);

        QVERIFY(allow(*db, "refuse_team_UPDATE"));
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTeam::teamChanged);
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        // the team names rows the file holds
        QCOMPARE(rows(*db, "SELECT l.name, s.name FROM team t JOIN liga l ON l.id = t.liga "
                           "JOIN saison s ON s.id = t.saison WHERE t.id = 1"),
                 QStringList{"Kreisliga|2027/28"});
        QCOMPARE(count(*db, "liga"), 3);
        QCOMPARE(count(*db, "saison"), 3);
        QCOMPARE(QString(team->getLiga()->name()), QStringLiteral("Kreisliga"));
        QCOMPARE(toastTexts(toasts), QStringList{"Änderungen übernommen."});
        QVERIFY(changed.count() >= 1);
        // The last teamChanged emission carries eSignalAdded at argument 1.
        QCOMPARE(changed.last().at(1).value<eSignalType>(), eSignalAdded);
    }

    // Appointment 1 is written by plain SQL, so the termin model is reselected and initMaxId is
    // called before the dialog opens. After the refused update the entity still reads "Halle A":
    // the in-memory entity changes only once the UPDATE succeeds.
    void appointmentEditAfterRefusedUpdate()
    {
        QVERIFY(exec(*db, {"INSERT INTO termin VALUES (1, '14.01.2025', 1, 1, '19:00', '21:00', 'Halle A', 'Abwehr', 1)"}));
        db->getTableModel(eEntityTermin)->select();
        db->getTableModel(eEntityTermin)->initMaxId();
        QVERIFY(refuse(*db, "termin", "UPDATE"));
        BX_UI_Dialog_AddTermin dialog(db.get());
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *termin = entity(*db, eEntityTermin, 1);
        dialog.showDialog(entity(*db, eEntityTeam, 1), termin, QPoint(0, 0));
        child<QLineEdit>(dialog, "lineEditOrt")->setText("Halle C");
        child<QTextEdit>(dialog, "textEditBemerkung")->setPlainText("Angriff");
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(QString(termin->ort()), QStringLiteral("Halle A"));

        QVERIFY(allow(*db, "refuse_termin_UPDATE"));
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(rows(*db, "SELECT datum, ort, bemerkung FROM termin"), QStringList{"14.01.2025|Halle C|Angriff"});
        QCOMPARE(QString(termin->ort()), QStringLiteral("Halle C"));
        QCOMPARE(toastTexts(toasts), QStringList{"Änderungen übernommen."});
        QVERIFY(!child<QPushButton>(dialog, "pushButtonAccept")->isEnabled());
    }

    // The trigger refuses only the date 15.01.2025. A weekly series from 01.01 to 29.01.2025 on
    // weekday index 3 (shown as "Wednesday" in the frame tests) gives 01.01, 08.01, 15.01, 22.01
    // and 29.01. The third date is refused and the table stays empty, so the first two inserts are
    // undone. Once the trigger is dropped, all five dates are stored in order, with one emission
    // and one toast for the whole series.
    void seriesAfterRefusedDate()
    {
        QVERIFY(exec(*db, {"CREATE TRIGGER refuse_third BEFORE INSERT ON termin WHEN new.datum = '15.01.2025' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        BX_UI_Dialog_AddTermin dialog(db.get());
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddTermin::terminChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog.showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        click(dialog, "pushButtonWoechentlich");
        child<QComboBox>(dialog, "comboBoxWochentag")->setCurrentIndex(3);
        child<QDateEdit>(dialog, "dateEditFirst")->setDate(QDate(2025, 1, 1));
        child<QDateEdit>(dialog, "dateEditLast")->setDate(QDate(2025, 1, 29));
        // Choosing "Training" by its text keeps the test independent of the combobox's item order.
        auto *kind = child<QComboBox>(dialog, "comboBoxArt");
        kind->setCurrentIndex(kind->findText("Training"));
        child<QLineEdit>(dialog, "lineEditOrt")->setText("Halle B");
        click(dialog, "pushButtonAddTermin");
        QCOMPARE(count(*db, "termin"), 0);
        QCOMPARE(changed.count(), 0);

        QVERIFY(allow(*db, "refuse_third"));
        click(dialog, "pushButtonAddTermin");
        QCOMPARE(rows(*db, "SELECT datum, ort FROM termin ORDER BY id"),
                 (QStringList{"01.01.2025|Halle B", "08.01.2025|Halle B", "15.01.2025|Halle B",
                              "22.01.2025|Halle B", "29.01.2025|Halle B"}));
        QCOMPARE(types(changed, 2), QStringList{"4"});
        QCOMPARE(toastTexts(toasts), QStringList{"Termine erfolgreich hinzugefügt."});
        QCOMPARE(db->getTableModel(eEntityTermin)->rowCount(), 5);
    }

    // Team 4 and game 1 (17:00, guest 2) are written by plain SQL, and both models are reselected
    // so team 4 appears in the guest combobox, where it is found by its data value 4. The refused
    // UPDATE leaves 17:00|2; the retry stores 19:45|4, and spiel->getGast() then returns team 4.
    void gameMoveAfterRefusedUpdate()
    {
        QVERIFY(exec(*db, {"INSERT INTO team VALUES (4, 2, 2, 1, 1)",
                           "INSERT INTO spiel_termin VALUES (1, '15.02.2025', 1, 2, '17:00', 1, 0, 2)"}));
        for (eEntityType k : {eEntityTeam, eEntitySpiel}) {
            db->getTableModel(k)->select();
            db->getTableModel(k)->initMaxId();
        }
        QVERIFY(refuse(*db, "spiel_termin", "UPDATE"));
        BX_UI_Dialog_AddSpiel dialog(db.get());
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *spiel = entity(*db, eEntitySpiel, 1);
        dialog.showDialog(entity(*db, eEntityTeam, 1), spiel, nullptr, QPoint(0, 0));
        auto *gast = child<QComboBox>(dialog, "comboBoxGast");
        gast->setCurrentIndex(gast->findData(4));
        child<QTimeEdit>(dialog, "timeEdit")->setTime(QTime(19, 45));
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(rows(*db, "SELECT uhrzeit, gast FROM spiel_termin"), QStringList{"17:00|2"});

        QVERIFY(allow(*db, "refuse_spiel_termin_UPDATE"));
        QSignalSpy changed(&dialog, &BX_UI_Dialog_AddSpiel::spielChanged);
        click(dialog, "pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(rows(*db, "SELECT uhrzeit, gast FROM spiel_termin"), QStringList{"19:45|4"});
        QCOMPARE(spiel->getGast(), entity(*db, eEntityTeam, 4));
        QCOMPARE(toastTexts(toasts), QStringList{"Änderungen übernommen."});
        // On the retry spielChanged fires twice, with codes 5 and then 4 at argument 2, in that
        // order.
        QCOMPARE(types(changed, 2), (QStringList{"5", "4"}));
    }

    // The queued answers are used in order. On the first quit the question is answered "Ja", the
    // size save hits the refused person UPDATE, a second box reports it and takes "Ok", and the
    // dialog stays open with 190. On the second quit "Abbrechen" keeps it open. On the third quit
    // "Nein" closes it. That makes four boxes, and both the file and the entity keep 182.
    void closingJaFailsThenCancelThenNein()
    {
        QVERIFY(refuse(*db, "spieler", "UPDATE"));
        BX_UI_Dialog_AddSpieler dialog(db.get());
        BX_DB_Entity *entry = entity(*db, eEntityTeamSpieler, 1);
        dialog.showDialog(entry->getTeam(), entry, QPoint(0, 0));
        child<QSpinBox>(dialog, "spinBoxGroesse")->setValue(190);
        boxes.answer({"Ja", "Ok", "Abbrechen", "Nein"}); // the second box tells the failure
        click(dialog, "pushButtonQuit");
        QVERIFY(dialog.isVisible());
        QVERIFY(boxes.texts().value(1).startsWith("Die Datenbank „"));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxGroesse")->value(), 190);
        click(dialog, "pushButtonQuit");
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxGroesse")->value(), 190);
        click(dialog, "pushButtonQuit");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(boxes.log.size(), 4);
        // The third box asks the same question as the first, so cancelling and asking again
        // repeats the original closing question.
        QCOMPARE(boxes.texts().value(2), boxes.texts().value(0));
        QCOMPARE(rows(*db, "SELECT groesse FROM spieler WHERE id = 1"), QStringList{"182"});
        QCOMPARE(entity(*db, eEntitySpieler, 1)->groesse(), 182);
        // Reopening loads the stored 182, and the accept button starts disabled because nothing
        // differs from the file.
        dialog.showDialog(entry->getTeam(), entry, QPoint(0, 0));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxGroesse")->value(), 182);
        QVERIFY(!child<QPushButton>(dialog, "pushButtonAccept")->isEnabled());
    }

    // Switching the translator to eLanguageEN and calling updateLanguage relabels the form
    // ("Apply") but keeps every typed value, the ticked checkbox and the orange number label, and
    // the accept button stays enabled. The edits made before the switch are then stored by a
    // single click.
    void languageSwitchKeepsPendingEdits()
    {
        BX_UI_Dialog_AddSpieler dialog(db.get());
        BX_DB_Entity *entry = entity(*db, eEntityTeamSpieler, 1);
        dialog.showDialog(entry->getTeam(), entry, QPoint(0, 0));
        child<QComboBox>(dialog, "comboBoxName")->setEditText("Hans Meier");
        child<QSpinBox>(dialog, "spinBoxNummer")->setValue(8);
        child<QTextEdit>(dialog, "textEditBemerkung")->setPlainText("Rechtshaender");
        QTest::mouseClick(child<QCheckBox>(dialog, "checkBoxRM"), Qt::LeftButton);
        db->getTranslator()->setLanguage(eLanguageEN);
        dialog.updateLanguage();
        QCOMPARE(child<QPushButton>(dialog, "pushButtonAccept")->text(), QStringLiteral("Apply"));
        QCOMPARE(child<QComboBox>(dialog, "comboBoxName")->currentText(), QStringLiteral("Hans Meier"));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxNummer")->value(), 8);
        QCOMPARE(child<QTextEdit>(dialog, "textEditBemerkung")->toPlainText(), QStringLiteral("Rechtshaender"));
        QVERIFY(child<QCheckBox>(dialog, "checkBoxRM")->isChecked());
        QVERIFY(isOrange(child<QLabel>(dialog, "labelNummer")));
        QVERIFY(child<QPushButton>(dialog, "pushButtonAccept")->isEnabled());
        click(dialog, "pushButtonAccept");
        // The translator is set back to eLanguageDE before the stored rows are checked.
        db->getTranslator()->setLanguage(eLanguageDE);
        QCOMPARE(rows(*db, "SELECT name, bemerkung FROM spieler WHERE id = 1"), QStringList{"Hans Meier|Rechtshaender"});
        QCOMPARE(rows(*db, "SELECT nummer, position FROM team_spieler WHERE id = 1"), QStringList{"8|134"});
    }
};

BX_TEST_CLASS(TstDialogFailurePaths)
#include "tst_dialogfailurepaths.moc"
