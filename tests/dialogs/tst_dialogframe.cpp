// The frame the add/edit dialogs share: the closing question and its
// answers, the window's close button and Escape, placement and title.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_DB_Translator.h"
#include <QGroupBox>
#include "BX_UI_Dialog_AddTermin.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using namespace BX_TestDialogs;

// init gives every test a fresh database and seeds game 1 (17:00, guest 2) and appointment 1, so
// each row of closingMatrix starts from the same stored state.
class TstDialogFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;

    // The rows are written by plain SQL, then each model is reselected and initMaxId is called so
    // the dialogs can look up game 1 and appointment 1 as entities.
    void seedGame()
    {
        QVERIFY(exec(*db, {"INSERT INTO spiel_termin VALUES (1, '15.02.2025', 1, 2, '17:00', 1, 0, 2)",
                           "INSERT INTO termin VALUES (1, '14.01.2025', 1, 1, '19:00', '21:00', 'Halle A', '', 1)"}));
        for (eEntityType kind : {eEntitySpiel, eEntityTermin}) {
            db->getTableModel(kind)->select();
            db->getTableModel(kind)->initMaxId();
        }
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
        seedGame();
    }
    void cleanup()
    {
        finish(db);
    }

    // Each row states whether game 1 is edited, what the user changes, whether its UPDATE is
    // refused, the queued answer and how closing is asked for, followed by the expected outcome. A
    // boxCount of 0 means no question at all: add mode, or nothing changed. The failing row
    // expects 2 boxes, the question and the failure report.
    void closingMatrix_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("change"); // "", "time", "no guest"
        QTest::addColumn<bool>("failing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("how"); // quit, close, escape
        QTest::addColumn<bool>("staysOpen");
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<QString>("stored"); // uhrzeit|gast of game 1
        QTest::newRow("add mode closes at once") << false << "time" << false << "" << "quit" << false << 0 << "17:00|2";
        QTest::newRow("unchanged closes") << true << "" << false << "" << "quit" << false << 0 << "17:00|2";
        QTest::newRow("Ja stores and closes") << true << "time" << false << "Ja" << "quit" << false << 1 << "18:30|2";
        QTest::newRow("Ja with invalid input stays")
            << true << "no guest" << false << "Ja" << "quit" << true << 1 << "17:00|2";
        QTest::newRow("Ja with a failing save stays")
            << true << "time" << true << "Ja" << "quit" << true << 2 << "17:00|2";
        QTest::newRow("Nein closes") << true << "time" << false << "Nein" << "quit" << false << 1 << "17:00|2";
        QTest::newRow("Abbrechen stays") << true << "time" << false << "Abbrechen" << "quit" << true << 1 << "17:00|2";
        QTest::newRow("the close button asks the same")
            << true << "time" << false << "Abbrechen" << "close" << true << 1 << "17:00|2";
        QTest::newRow("Escape asks the same") << true << "time" << false << "Nein" << "escape" << false << 1 << "17:00|2";
    }
    void closingMatrix()
    {
        QFETCH(bool, edit);
        QFETCH(QString, change);
        QFETCH(bool, failing);
        QFETCH(QString, answer);
        QFETCH(QString, how);
        QFETCH(bool, staysOpen);
        QFETCH(int, boxCount);
        QFETCH(QString, stored);
        if (failing)
            QVERIFY(refuse(*db, "spiel_termin", "UPDATE"));
        // An empty answer queues nothing, because the rows with boxCount 0 expect no box to appear
        // at all.
        boxes.answer(answer.isEmpty() ? QStringList() : QStringList{answer});
        BX_UI_Dialog_AddSpiel dialog(db.get());
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *spiel = entity(*db, eEntitySpiel, 1);
        // In add mode no entity is passed, so the time change never reaches game 1 and the stored
        // value stays 17:00|2.
        dialog.showDialog(entity(*db, eEntityTeam, 1), edit ? spiel : nullptr, nullptr, QPoint(0, 0));
        auto *time = dialog.findChild<QTimeEdit *>("timeEdit");
        auto *gast = dialog.findChild<QComboBox *>("comboBoxGast");
        if (change == "time")
            time->setTime(QTime(18, 30));
        // Index 0 of the guest combobox is the "no guest" case, which makes the input invalid so
        // that "Ja" cannot store it.
        if (change == "no guest")
            gast->setCurrentIndex(0);
        if (how == "quit")
            QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonQuit"), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);

        QCOMPARE(dialog.isVisible(), staysOpen);
        QCOMPARE(boxes.log.size(), boxCount);
        // The question always offers Ja, Nein and Abbrechen in that order, with Ja as the default
        // and Abbrechen as the Escape button, so Escape on the box itself cancels the closing.
        if (boxCount > 0) {
            const auto &question = boxes.log.at(0);
            QCOMPARE(question.text, QStringLiteral("Die Daten des Spiels wurden geändert. Möchten Sie die "
                                                   "Änderungen speichern?"));
            QCOMPARE(question.buttons.size(), 3);
            QCOMPARE(question.buttons.at(0).text, QStringLiteral("Ja"));
            QCOMPARE(question.buttons.at(1).text, QStringLiteral("Nein"));
            QCOMPARE(question.buttons.at(2).text, QStringLiteral("Abbrechen"));
            QCOMPARE(question.defaultIndex, 0);
            QCOMPARE(question.escapeIndex, 2);
        }
        // value(0) takes the single row for game 1 as "uhrzeit|gast".
        QCOMPARE(rows(*db, "SELECT uhrzeit, gast FROM spiel_termin WHERE id = 1").value(0), stored);
        QCOMPARE(toasts.count(), 0); // the closing path shows no toast
        if (change == "no guest" && staysOpen)
            QVERIFY(isOrange(dialog.findChild<QLabel *>("labelGast")));
        if (staysOpen && change == "time")
            QCOMPARE(time->time(), QTime(18, 30)); // the edits stay
        // Reopening game 1 after closing must show the stored time, e.g. 17:00 after "Nein"
        // although 18:30 had been typed, so discarded edits do not survive in the form.
        if (!staysOpen && edit) {
            // the next opening shows what the file holds
            dialog.showDialog(entity(*db, eEntityTeam, 1), spiel, nullptr, QPoint(0, 0));
            QCOMPARE(time->time().toString("hh:mm"), stored.section('|', 0, 0));
        }
    }

    // Index 0 of comboBoxArt leaves the kind unset, so "Ja" cannot store the edit. The row keeps
    // kind 1 and "Halle A", the dialog stays open, and labelArt turns orange to mark the missing
    // field.
    void appointmentJaWithoutKindStays()
    {
        boxes.answer({"Ja"});
        BX_UI_Dialog_AddTermin dialog(db.get());
        dialog.showDialog(entity(*db, eEntityTeam, 1), entity(*db, eEntityTermin, 1), QPoint(0, 0));
        dialog.findChild<QLineEdit *>("lineEditOrt")->setText("Halle B");
        dialog.findChild<QComboBox *>("comboBoxArt")->setCurrentIndex(0);
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonQuit"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(rows(*db, "SELECT termin_art, ort FROM termin"), QStringList{"1|Halle A"});
        QVERIFY(isOrange(dialog.findChild<QLabel *>("labelArt")));
    }

    // After the switch to English, the group box, labels and buttons are translated and weekday
    // index 3 reads "Wednesday". Both header labels keep the text they had before the switch, and
    // both window titles stay the same. The language is put back to eLanguageDE at the end.
    void languageSwitchKeepsHeaderChoicesAndTitle()
    {
        BX_UI_Dialog_AddTeam team(db.get());
        BX_UI_Dialog_AddTermin termin(db.get());
        team.showDialog(entity(*db, eEntityTeam, 1), nullptr, nullptr, nullptr, nullptr, QPoint(0, 0));
        termin.showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(0, 0));
        QTest::mouseClick(termin.findChild<QPushButton *>("pushButtonWoechentlich"), Qt::LeftButton);
        termin.findChild<QComboBox *>("comboBoxWochentag")->setCurrentIndex(3);
        const QString header = termin.findChild<QLabel *>("labelHeader")->text();

        db->getTranslator()->setLanguage(eLanguageEN);
        team.updateLanguage();
        termin.updateLanguage();
        QCOMPARE(team.findChild<QGroupBox *>("groupBox")->title(), QStringLiteral("Team details"));
        QCOMPARE(team.label(BX_UI_Dialog_AddTeam::eVerein)->text(), QStringLiteral("Club"));
        QCOMPARE(team.findChild<QLabel *>("labelHeader")->text(), QStringLiteral("Team bearbeiten"));
        QCOMPARE(termin.findChild<QLabel *>("labelHeader")->text(), header);
        QCOMPARE(termin.findChild<QPushButton *>("pushButtonWoechentlich")->text(), QStringLiteral("Series"));
        QCOMPARE(termin.findChild<QComboBox *>("comboBoxWochentag")->currentText(), QStringLiteral("Wednesday"));
        QCOMPARE(termin.findChild<QPushButton *>("pushButtonAddTermin")->text(), QStringLiteral("Add appointment"));
        QCOMPARE(team.windowTitle(), QStringLiteral("Bron Tex"));
        QCOMPARE(termin.windowTitle(), QStringLiteral("Bron Tex"));
        db->getTranslator()->setLanguage(eLanguageDE);
    }

    // Showing the dialog at (100, 50) puts its top-left corner at (110, 50), 10 pixels to the
    // right. The title equals the application name, also after updateLanguage, and the dialog is
    // modal to the whole application. Quit on an unchanged add form closes without a question and
    // emits dialogSpielerClosed on the database exactly once.
    void playerDialogTellsItsClose()
    {
        BX_UI_Dialog_AddSpieler dialog(db.get());
        QSignalSpy closed(db.get(), &BX_DataBase::dialogSpielerClosed);
        dialog.showDialog(entity(*db, eEntityTeam, 1), nullptr, QPoint(100, 50));
        QCOMPARE(dialog.geometry().topLeft(), QPoint(110, 50));
        QCOMPARE(dialog.windowTitle(), QCoreApplication::applicationName());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        dialog.updateLanguage();
        QCOMPARE(dialog.windowTitle(), QCoreApplication::applicationName());
        QVERIFY(!dialog.findChild<QLabel *>("labelHeader")->text().isEmpty());
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButtonQuit"), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!dialog.isVisible());
    }
};

BX_TEST_CLASS(TstDialogFrame)
#include "tst_dialogframe.moc"
