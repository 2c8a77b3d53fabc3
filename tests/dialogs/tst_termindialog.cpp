// The appointment dialog: single appointments, weekly series (one
// transaction), the mode buttons, and the reduced edit mode.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddTermin.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimeEdit>
#include <QtTest>

using namespace BX_TestDialogs;

// Each test gets a fresh database and a fresh dialog from init and cleanup, so rows, spies and
// message boxes never carry over from one test to the next.
class TstTerminDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Records every message box shown during a test after start() hooks it up; the tests check
    // boxes.log for how many appeared and of which kind.
    Boxes boxes;
    // Recreated in init for every test and reset in cleanup before finish(db), so the dialog never
    // outlives the database whose pointer it was given.
    std::unique_ptr<BX_UI_Dialog_AddTermin> dialog;

    // Looks up a dialog child by object name and type. A wrong name or type yields null, and the
    // next call on the result crashes instead of failing cleanly.
    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    // Uses a real mouse click rather than calling click(), so checkable buttons toggle and emit
    // clicked exactly as they would for a user.
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Selects by visible text. If the text is missing, findText returns -1, and
    // setCurrentIndex(-1) leaves the combo with no selection.
    void chooseKind(const QString &kind)
    {
        auto *box = w<QComboBox>("comboBoxArt");
        box->setCurrentIndex(box->findText(kind));
    }
    // Inserts appointment 1 for team 1, kind 1 and season 1 straight into SQL. The shared model is
    // then reselected and its maximum id read again, because it did not see the insert.
    void seedTermin()
    {
        QVERIFY(exec(*db, {"INSERT INTO termin VALUES (1, '14.01.2025', 1, 1, '19:00', '21:00', 'Halle A', 'Abwehr', 1)"}));
        db->getTableModel(eEntityTermin)->select();
        db->getTableModel(eEntityTermin)->initMaxId();
    }

private slots:
    // Runs once before all tests of the class.
    void initTestCase() { registerTypes(); }
    void init()
    {
        // QVERIFY returns from init on failure, so a test never runs against a half-opened
        // database.
        QVERIFY(start(db, boxes));
        dialog = std::make_unique<BX_UI_Dialog_AddTermin>(db.get());
    }
    void cleanup()
    {
        // The dialog goes first, while the database it points to still exists.
        dialog.reset();
        finish(db);
    }

    // The stored column lists the dates in id order, and the last date counts when it falls on the
    // weekday. For example, 2 Jan 2025 is a Thursday and weekday 1 is Monday, so the series is 6
    // Jan and 13 Jan. The range 3–5 Jan (Friday to Sunday) holds no Monday, and a last date before
    // the first yields nothing.
    void weeklySeries_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("weekday"); // 1 Monday .. 7 Sunday
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("five Wednesdays of January")
            << QDate(2025, 1, 1) << 3 << QDate(2025, 1, 29)
            << QStringList{"01.01.2025", "08.01.2025", "15.01.2025", "22.01.2025", "29.01.2025"};
        QTest::newRow("starting on a Thursday, the first Monday after it")
            << QDate(2025, 1, 2) << 1 << QDate(2025, 1, 13) << QStringList{"06.01.2025", "13.01.2025"};
        QTest::newRow("first and last on the weekday itself")
            << QDate(2025, 1, 1) << 3 << QDate(2025, 1, 1) << QStringList{"01.01.2025"};
        QTest::newRow("a range without the weekday")
            << QDate(2025, 1, 3) << 1 << QDate(2025, 1, 5) << QStringList();
        QTest::newRow("the last date before the first")
            << QDate(2025, 1, 10) << 5 << QDate(2025, 1, 3) << QStringList();
    }
    void weeklySeries()
    {
        QFETCH(QDate, first);
        QFETCH(int, weekday);
        QFETCH(QDate, last);
        QFETCH(QStringList, stored);
        // Both spies exist before showDialog, so no emission is missed.
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddTermin::terminChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // Without an appointment the dialog opens in add mode for team 1.
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        click("pushButtonWoechentlich");
        // The weekday is set by index, with 1 to 7 as in the data column.
        w<QComboBox>("comboBoxWochentag")->setCurrentIndex(weekday);
        w<QDateEdit>("dateEditFirst")->setDate(first);
        w<QDateEdit>("dateEditLast")->setDate(last);
        chooseKind("Training");
        w<QLineEdit>("lineEditOrt")->setText("Halle B");
        // A single click writes the whole series.
        click("pushButtonAddTermin");
        QCOMPARE(rows(*db, "SELECT datum FROM termin ORDER BY id"), stored);
        // An empty series writes nothing and announces nothing. It shows one information box whose
        // text names the chosen weekday.
        if (stored.isEmpty()) {
            QCOMPARE(boxes.log.size(), 1);
            QCOMPARE(boxes.log.at(0).kind, BX_Util_MessageBox::eKindInformation);
            QVERIFY(boxes.log.at(0).text.contains(w<QComboBox>("comboBoxWochentag")->currentText()));
            QCOMPARE(changed.count(), 0);
            QCOMPARE(toasts.count(), 0);
            return;
        }
        // DISTINCT collapses the series to one line, so every row must share team 1, kind 1, the
        // default times 20:00–22:00, the place, an empty remark and season 1.
        QCOMPARE(rows(*db, "SELECT DISTINCT team, termin_art, von, bis, ort, bemerkung, saison FROM termin"),
                 QStringList{"1|1|20:00|22:00|Halle B||1"});
        // The series is reported with one terminChanged, not one per row; its second argument is
        // the appointment with the last date.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).value<BX_DB_Entity *>()->datum().standardString(), stored.last());
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Termine erfolgreich hinzugefügt."));
        // the mode stays for a further click
        QVERIFY(w<QPushButton>("pushButtonWoechentlich")->isChecked());
    }

    void seriesFailingWritesNone()
    {
        // The trigger aborts only the insert of the third Wednesday. The first two inserts happen
        // before it, so zero rows afterwards shows the whole series is undone together.
        QVERIFY(exec(*db, {"CREATE TRIGGER refuse_third BEFORE INSERT ON termin WHEN new.datum = '15.01.2025' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddTermin::terminChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        click("pushButtonWoechentlich");
        w<QComboBox>("comboBoxWochentag")->setCurrentIndex(3);
        w<QDateEdit>("dateEditFirst")->setDate(QDate(2025, 1, 1));
        w<QDateEdit>("dateEditLast")->setDate(QDate(2025, 1, 29));
        chooseKind("Training");
        click("pushButtonAddTermin");
        QCOMPARE(count(*db, "termin"), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(boxes.log.size(), 1);
        // The shared model is left with no pending changes after the failure.
        QVERIFY(!db->getTableModel(eEntityTermin)->isDirty());
    }

    void defaultsAndModes()
    {
        // Opened for a team without an appointment: the date defaults to today and the times to
        // 20:00–22:00.
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        QCOMPARE(w<QDateEdit>("dateEditDatum")->date(), QDate::currentDate());
        QCOMPARE(w<QTimeEdit>("timeEditVon")->time(), QTime(20, 0));
        QCOMPARE(w<QTimeEdit>("timeEditBis")->time(), QTime(22, 0));
        QCOMPARE(w<QPushButton>("pushButtonWoechentlich")->text(), QStringLiteral("Terminserie"));
        // Both mode buttons start orange because neither mode is chosen yet.
        QVERIFY(isOrange(w<QPushButton>("pushButtonEinzeltermin")));
        QVERIFY(isOrange(w<QPushButton>("pushButtonWoechentlich")));
        chooseKind("Training");
        // Choosing a kind turns its label white, but adding stays disabled until a mode is chosen.
        QVERIFY(isWhite(w<QLabel>("labelArt")));
        QVERIFY(!w<QPushButton>("pushButtonAddTermin")->isEnabled());

        // Single mode enables only the single date; first, last and weekday stay disabled, and the
        // form is complete.
        click("pushButtonEinzeltermin");
        QVERIFY(w<QDateEdit>("dateEditDatum")->isEnabled());
        QVERIFY(!w<QDateEdit>("dateEditFirst")->isEnabled());
        QVERIFY(!w<QComboBox>("comboBoxWochentag")->isEnabled());
        QVERIFY(w<QPushButton>("pushButtonAddTermin")->isEnabled());

        // Series mode unchecks single mode, swaps which date fields are enabled, and marks the
        // still unchosen weekday orange, which blocks adding again.
        click("pushButtonWoechentlich");
        QVERIFY(!w<QPushButton>("pushButtonEinzeltermin")->isChecked());
        QVERIFY(!w<QDateEdit>("dateEditDatum")->isEnabled());
        QVERIFY(w<QDateEdit>("dateEditFirst")->isEnabled() && w<QDateEdit>("dateEditLast")->isEnabled());
        QVERIFY(isOrange(w<QComboBox>("comboBoxWochentag")));
        QVERIFY(!w<QPushButton>("pushButtonAddTermin")->isEnabled());
        click("pushButtonWoechentlich"); // the checked button stays checked
        QVERIFY(w<QPushButton>("pushButtonWoechentlich")->isChecked());

        click("pushButtonEinzeltermin");
        w<QDateEdit>("dateEditDatum")->setDate(QDate(2025, 3, 4));
        click("pushButtonAddTermin");
        // One appointment with id 1, the chosen date, the default times, an empty place and
        // remark, and season 1.
        QCOMPARE(rows(*db, "SELECT * FROM termin"), QStringList{"1|04.03.2025|1|1|20:00|22:00|||1"});
    }

    // Edit mode on the seeded appointment: times and mode buttons are hidden, the date cannot
    // change, and accept stays disabled until a field differs from the stored row.
    void editPlaceKindAndPlaceholder()
    {
        seedTermin();
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddTermin::terminChanged);
        QSignalSpy refresh(dialog.get(), &BX_UI_Dialog_AddTermin::updateTermin);
        BX_DB_Entity *termin = entity(*db, eEntityTermin, 1);
        dialog->showDialog(entity(*db, eEntityTeam, 1), termin, QPoint(0, 0));
        QVERIFY(!w<QTimeEdit>("timeEditVon")->isVisibleTo(dialog.get()));
        QVERIFY(!w<QPushButton>("pushButtonEinzeltermin")->isVisibleTo(dialog.get()));
        QVERIFY(!w<QDateEdit>("dateEditDatum")->isEnabled());
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());

        w<QLineEdit>("lineEditOrt")->setText("Halle C");
        // The place label turns orange once its text differs from the stored place.
        QVERIFY(isOrange(w<QLabel>("labelOrt")));
        click("pushButtonAccept");
        // A place change is saved in place: the row keeps its id and other values, and only
        // updateTermin is emitted, not terminChanged.
        QCOMPARE(rows(*db, "SELECT * FROM termin"), QStringList{"1|14.01.2025|1|1|19:00|21:00|Halle C|Abwehr|1"});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refresh.count(), 1);

        // A kind change is reported as removed followed by added; the stored kind id becomes 6.
        chooseKind("Event");
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT termin_art FROM termin"), QStringList{"6"});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);

        w<QTextEdit>("textEditBemerkung")->setPlainText("Angriff");
        // Index 0 leaves no kind chosen. The orange label and the disabled accept show that an
        // edit without a kind cannot be saved, even with another field changed.
        w<QComboBox>("comboBoxArt")->setCurrentIndex(0);
        QVERIFY(isOrange(w<QLabel>("labelArt")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void failedEditRevertsAndAddsNothing()
    {
        seedTermin();
        // After refuse(), updates of termin fail, so the accept below hits a failing write.
        QVERIFY(refuse(*db, "termin", "UPDATE"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddTermin::terminChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *termin = entity(*db, eEntityTermin, 1);
        dialog->showDialog(entity(*db, eEntityTeam, 1), termin, QPoint(0, 0));
        chooseKind("Event");
        w<QLineEdit>("lineEditOrt")->setText("Halle C");
        click("pushButtonAccept");
        // The failure shows one message box and no success toast.
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(toasts.count(), 0);
        // The entity in memory is put back to its stored kind and place.
        QCOMPARE(termin->getTerminArt()->id, 1);
        QCOMPARE(QString(termin->ort()), QStringLiteral("Halle A"));
        QStringList types;
        for (const auto &args : changed)
            types << QString::number(int(args.at(2).value<eSignalType>()));
        // The emitted signal types are compared as their integer values, in emission order.
        QCOMPARE(types, (QStringList{"5", "1"}));
        // The form keeps the typed place instead of being reset to the stored one.
        QCOMPARE(w<QLineEdit>("lineEditOrt")->text(), QStringLiteral("Halle C"));
    }
};

BX_TEST_CLASS(TstTerminDialog)
#include "tst_termindialog.moc"
