// The game dialog: defaults, throw-off, the team the explorer shows a game
// under, moves reported as removed and added, and a team made on the way.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddSpiel.h"

#include <QDateEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using namespace BX_TestDialogs;

// Each test stores team 4 and game 1, reloads the team and game models and builds a fresh game
// dialog. The helpers find widgets by object name and pick combo items by their data value.
class TstSpielDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    std::unique_ptr<BX_UI_Dialog_AddSpiel> dialog;

    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Items are chosen by data (a team id or kind value). If the value is missing, findData gives
    // -1 and the combo is left without a selection.
    void choose(const char *box, int data)
    {
        auto *combo = w<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(data));
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
        // Game 1 has team 1 at home and team 2 as guest in season 1.
        QVERIFY(exec(*db, {"INSERT INTO team VALUES (4, 2, 2, 1, 1)",
                           "INSERT INTO spiel_termin VALUES (1, '15.02.2025', 1, 2, '17:00', 1, 0, 2)"}));
        // Both models select again to see the plain SQL rows. initMaxId makes the next game get id
        // 2.
        for (eEntityType kind : {eEntityTeam, eEntitySpiel}) {
            db->getTableModel(kind)->select();
            db->getTableModel(kind)->initMaxId();
        }
        dialog = std::make_unique<BX_UI_Dialog_AddSpiel>(db.get());
    }
    void cleanup()
    {
        dialog.reset();
        finish(db);
    }

    void defaults()
    {
        // With a team and no season, the header shows that team's season.
        dialog->showDialog(entity(*db, eEntityTeam, 1), nullptr, nullptr, QPoint(0, 0));
        QCOMPARE(w<QLabel>("labelHeader")->text(), QStringLiteral("2025/26"));
        QCOMPARE(w<QDateEdit>("dateEdit")->date(), QDate::currentDate());
        QCOMPARE(w<QTimeEdit>("timeEdit")->time().toString("hh:mm"), QStringLiteral("18:15"));
        QCOMPARE(w<QComboBox>("comboBoxAnwurf")->currentText(), QStringLiteral("Heimteam"));
        // the teams of the season only, none preselected
        QCOMPARE(items(w<QComboBox>("comboBoxHeim")),
                 (QStringList{"<Team auswählen>", "HC Nord - Herren 1", "TV Sued - Damen", "TV Sued - Herren 1"}));
        QCOMPARE(w<QComboBox>("comboBoxHeim")->currentIndex(), 0);
        QCOMPARE(items(w<QComboBox>("comboBoxArt")),
                 (QStringList{"<Spielart>", "Punktspiel", "Pokalspiel", "Testspiel", "Turnier"}));
        // Home, guest and kind are all required, so their labels start orange.
        QVERIFY(isOrange(w<QLabel>("labelHeim")) && isOrange(w<QLabel>("labelGast")) && isOrange(w<QLabel>("labelArt")));
        QVERIFY(!w<QPushButton>("pushButtonAddSpiel")->isEnabled());
        choose("comboBoxHeim", 2);
        // The same team is allowed on both sides. Only the missing kind keeps add disabled here.
        choose("comboBoxGast", 2); // the same team on both sides is allowed
        QVERIFY(!w<QPushButton>("pushButtonAddSpiel")->isEnabled());
        choose("comboBoxArt", 4);
        QVERIFY(w<QPushButton>("pushButtonAddSpiel")->isEnabled());
        click("pushButtonAddSpiel");
        // The row stores the current date as dd.MM.yyyy, home and guest team 2, 18:15, season 1,
        // throw-off index 0 and kind 4.
        QCOMPARE(rows(*db, "SELECT * FROM spiel_termin WHERE id = 2").value(0),
                 "2|" + QDate::currentDate().toString("dd.MM.yyyy") + "|2|2|18:15|1|0|4");
    }

    void throwOffAndExplorerParent_data()
    {
        // parent is the team the change is reported under. The rows show it is the dialog's team
        // when that team plays, and the home team otherwise.
        QTest::addColumn<int>("dialogTeam"); // 0: opened for the season only
        QTest::addColumn<int>("heim");
        QTest::addColumn<int>("gast");
        QTest::addColumn<int>("anwurf");
        QTest::addColumn<int>("parent");
        QTest::newRow("own team as guest, guest throws off") << 1 << 2 << 1 << 1 << 1;
        QTest::newRow("own team at home") << 1 << 1 << 4 << 0 << 1;
        // Team 1 plays on neither side, so the game is reported under home team 2.
        QTest::newRow("neither side is the own team") << 1 << 2 << 4 << 1 << 2;
        QTest::newRow("season only: under the home team") << 0 << 4 << 1 << 0 << 4;
    }
    void throwOffAndExplorerParent()
    {
        QFETCH(int, dialogTeam);
        QFETCH(int, heim);
        QFETCH(int, gast);
        QFETCH(int, anwurf);
        QFETCH(int, parent);
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpiel::spielChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        BX_DB_Entity *team = dialogTeam ? entity(*db, eEntityTeam, dialogTeam) : nullptr;
        // A season is passed only when the dialog is opened without a team.
        dialog->showDialog(team, nullptr, team ? nullptr : entity(*db, eEntitySaison, 1), QPoint(0, 0));
        choose("comboBoxHeim", heim);
        choose("comboBoxGast", gast);
        choose("comboBoxArt", 2);
        // The throw-off is stored as the combo index, as the query below checks.
        w<QComboBox>("comboBoxAnwurf")->setCurrentIndex(anwurf);
        click("pushButtonAddSpiel");
        QCOMPARE(rows(*db, "SELECT heim, gast, saison, anwurf FROM spiel_termin WHERE id = 2").value(0),
                 QStringLiteral("%1|%2|1|%3").arg(heim).arg(gast).arg(anwurf));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), entity(*db, eEntityTeam, parent));
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Spiel erfolgreich hinzugefügt."));
        // edited again, the throw-off shows as stored
        BX_DB_Entity *spiel = changed.at(0).at(1).value<BX_DB_Entity *>();
        dialog->showDialog(entity(*db, eEntityTeam, heim), spiel, nullptr, QPoint(0, 0));
        QCOMPARE(w<QComboBox>("comboBoxAnwurf")->currentIndex(), anwurf);
        // Reopened unchanged, the game offers nothing to accept.
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void editTimeOnlyAndGuestMove()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpiel::spielChanged);
        BX_DB_Entity *spiel = entity(*db, eEntitySpiel, 1);
        dialog->showDialog(entity(*db, eEntityTeam, 2), spiel, nullptr, QPoint(0, 0));
        w<QTimeEdit>("timeEdit")->setTime(QTime(18, 30));
        // Orange marks the changed time in edit mode.
        QVERIFY(isOrange(w<QLabel>("labelUhrzeit")));
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT uhrzeit FROM spiel_termin WHERE id = 1").value(0), QStringLiteral("18:30"));
        // A time-only edit moves the game between no teams, so no spielChanged is emitted.
        QCOMPARE(changed.count(), 0);

        // team 2 leaves the game: reported under 2, added under the new home team 1
        choose("comboBoxGast", 4);
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT heim, gast FROM spiel_termin WHERE id = 1").value(0), QStringLiteral("1|4"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), entity(*db, eEntityTeam, 2));
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(0).value<BX_DB_Entity *>(), entity(*db, eEntityTeam, 1));
        QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);
    }

    void failedMoveRevertsAndAddsNothing()
    {
        // Only updates of the game table are refused, so the move fails when it is written.
        QVERIFY(refuse(*db, "spiel_termin", "UPDATE"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddSpiel::spielChanged);
        BX_DB_Entity *spiel = entity(*db, eEntitySpiel, 1);
        dialog->showDialog(entity(*db, eEntityTeam, 1), spiel, nullptr, QPoint(0, 0));
        choose("comboBoxGast", 4);
        click("pushButtonAccept");
        QCOMPARE(boxes.log.size(), 1);
        // The in-memory game still names team 2 as guest.
        QCOMPARE(spiel->getGast(), entity(*db, eEntityTeam, 2));
        QStringList types;
        for (const auto &args : changed)
            types << QString::number(int(args.at(2).value<eSignalType>()));
        // This is the sequence of signal kinds emitted during the failed move.
        QCOMPARE(types, (QStringList{"5", "1", "1"}));
        // Accept stays enabled, so the edit can be tried again.
        QVERIFY(w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void teamMadeOnTheWayIsListed()
    {
        QSignalSpy asked(db.get(), &BX_DataBase::showDialogTeam);
        dialog->showDialog(nullptr, nullptr, entity(*db, eEntitySaison, 1), QPoint(0, 0));
        choose("comboBoxHeim", 1);
        click("pushButtonAddTeam");
        QCOMPARE(asked.count(), 1);
        // The team dialog is asked for with no team and with the dialog's season.
        QVERIFY(!asked.at(0).at(0).value<BX_DB_Entity *>());
        QCOMPARE(asked.at(0).at(1).value<BX_DB_Entity *>(), entity(*db, eEntitySaison, 1));
        // the team dialog stores a team, then closes
        QVERIFY(exec(*db, {"INSERT INTO verein VALUES (3, 'HSG West')", "INSERT INTO team VALUES (5, 3, 1, 1, 1)"}));
        for (eEntityType kind : {eEntityVerein, eEntityTeam})
            db->getTableModel(kind)->select();
        // dialogFinished makes the game dialog reload its team lists, so the new team appears. The
        // home choice goes back to the placeholder, which disables add.
        emit db->dialogFinished();
        QVERIFY(items(w<QComboBox>("comboBoxGast")).contains("HSG West - Herren 1"));
        QCOMPARE(w<QComboBox>("comboBoxHeim")->currentIndex(), 0);
        QVERIFY(!w<QPushButton>("pushButtonAddSpiel")->isEnabled());
        // the connection ends with that close
        choose("comboBoxHeim", 1);
        emit db->dialogFinished();
        // The second dialogFinished no longer reloads, so the home choice survives.
        QCOMPARE(w<QComboBox>("comboBoxHeim")->currentData().toInt(), 1);
    }
};

BX_TEST_CLASS(TstSpielDialog)
#include "tst_spieldialog.moc"
