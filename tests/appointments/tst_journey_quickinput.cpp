// A coach enters data quickly in the real main window: fourteen taps on
// the status cells of fourteen players, 100 ms apart, each stored; dates
// typed into the appointment's and the game's date fields with the
// keyboard, each stored as typed.
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_Util_Clock.h"
#include "BX_Util_String.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../team/BX_TestTeamFixture.h"

namespace {

// Harness for the journey tests. start() opens the real main window at 1920x1080 and switches to
// the appointments view. Until start() returns true, view and body may be null, so every other
// member depends on it.
struct Appointments
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Termin *view = nullptr;
    BX_UI_ViewWidget_TerminBody *body = nullptr;

    // Returns false in three cases: the journey fails to start, the appointments body cannot be
    // found, or the database does not report eViewTermine as its current view mode after the
    // header click.
    bool start()
    {
        if (!journey.start(1920, 1080))
            return false;
        journey.clickHeader(eViewTermine);
        view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        body = view ? view->body() : nullptr;
        return body && db()->getCurrent()->currentViewMode == eViewTermine;
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_Entity *team() const { return db()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren); }
    // Reads rows straight from the database file rather than through the models, so only data that
    // has actually been submitted is visible here.
    QStringList file(const QString &sql) const { return BX_TestTeam::fileRows(journey.databasePath(), sql); }
    // Returns the lowest appointment id of the men's team; if there is none, value(0) gives an
    // empty string and toInt() turns that into 0.
    int firstTermin() const
    {
        return file(QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id").arg(journey.fixture().teamHerren))
            .value(0)
            .toInt();
    }
    // The explorer item lives on the stack, with the team as its parent, and exists only for the
    // duration of the main window's click handler.
    void selectTermin(int id)
    {
        BX_UI_ExplorerItem item(db()->getTableModel(eEntityTermin)->getEntity(id), team(), nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    QPushButton *acceptButton() const { return view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")); }
};

// a click into a date field, on its first part, then the keys of the text
void typeDate(QDateEdit *edit, const QString &text)
{
    // The window is made active so that the key clicks reach the editor. The click at x = 3 lands
    // on the first section of the date. processEvents lets the click take effect before any keys
    // are typed.
    QApplication::setActiveWindow(edit->window());
    auto *line = edit->findChild<QLineEdit *>();
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(3, line->height() / 2));
    QCoreApplication::processEvents();
    QTest::keyClicks(edit, text);
}

}

class TstJourneyQuickInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Clock::useSystemClock(); }

    void fourteenQuickTapsOnFourteenPlayers()
    {
        Appointments t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        // the training has the 13 men; a youth player comes along as the 14th
        const int guest = t.file(QStringLiteral("SELECT id FROM spieler WHERE id NOT IN (SELECT spieler FROM termin_spieler "
                                                "WHERE termin = %1) ORDER BY id")
                                     .arg(id))
                              .value(0)
                              .toInt();
        // A result of 0 means the query found no player outside the appointment, so there would be
        // no fourteenth row to tap.
        QVERIFY(guest > 0);
        auto *attendance = qobject_cast<BX_DB_TableModelTerminSpieler *>(t.db()->getTableModel(eEntityTerminSpieler));
        // The guest is added with status 1 and an empty remark. submitModel writes the row, so the
        // file holds all fourteen attendance rows when it is checked later.
        QVERIFY(attendance->insertTerminSpieler(id, guest, 1, BX_Util_String()));
        QVERIFY(attendance->submitModel());
        t.selectTermin(id);

        QTableView *table = t.body->tableView();
        QAbstractItemModel *shown = table->model();
        auto *model = qobject_cast<BX_DB_ViewModelTermine *>(t.db()->getViewModel(eViewTermine));
        const int players = shown->rowCount() - 1; // the last row adds a player
        QCOMPARE(players, 14);
        // The status column is split into six equal parts, and status s is hit inside part s.
        // Requiring w > 4 keeps the centre of each part apart from its neighbours.
        const int w = table->columnWidth(BX_DB_ViewModelTermine::eStatus) / 6;
        QVERIFY(w > 4);

        // every player gets a status other than the stored one
        QHash<int, int> wanted; // termin_spieler id -> status
        // The manual clock starts at 100000 ms. Each press is released 40 ms later and followed by
        // a 60 ms gap, so the taps fall 100 ms apart: the fourteenth one ends at 101400.
        BX_Util_Clock::setManual(100000);
        for (int row = 0; row < players; ++row) {
            // Table rows are counted in the proxy's order, while attendeeAt expects a row of the
            // source model, so every row is mapped through the proxy first.
            const int source = t.body->proxy()->mapToSource(t.body->proxy()->index(row, 0)).row();
            BX_DB_Entity *entry = model->attendeeAt(source);
            QVERIFY(entry);
            // Field 3 holds the attendance status. The test picks 4 when it is 5 and 5 otherwise,
            // so every tap changes the stored value.
            const int status = entry->intValue(3) == 5 ? 4 : 5;
            wanted.insert(entry->id, status);
            const QModelIndex cell = shown->index(row, BX_DB_ViewModelTermine::eStatus);
            table->scrollTo(cell);
            const QRect rect = table->visualRect(cell);
            // The tap lands in the middle of part `status`. For example, with a 120 px column, w =
            // 20 and status 5 give left + 100 + 10 = left + 110.
            const QPoint at(rect.left() + status * w + w / 2, rect.center().y());
            QTest::mousePress(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            BX_Util_Clock::advance(40);
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            BX_Util_Clock::advance(60);
        }
        // This loop checks the in-memory entities before Accept, so a tap lost in the view fails
        // here rather than in the file check.
        for (int row = 0; row < players; ++row) {
            BX_DB_Entity *entry = model->attendeeAt(t.body->proxy()->mapToSource(t.body->proxy()->index(row, 0)).row());
            QCOMPARE(entry->intValue(3), wanted.value(entry->id));
        }
        // Accept is enabled only if the taps marked the form as changed; clicking it writes the
        // statuses to the file.
        QVERIFY(t.acceptButton()->isEnabled());
        QTest::mouseClick(t.acceptButton(), Qt::LeftButton);
        const QStringList stored
            = t.file(QStringLiteral("SELECT id, termin_status FROM termin_spieler WHERE termin = %1").arg(id));
        QCOMPARE(stored.size(), 14);
        for (const QString &row : stored) {
            const QStringList cells = row.split(QLatin1Char('|'));
            // Each file row reads "id|status". The default of -1 makes any id that was never
            // tapped fail the comparison.
            QCOMPARE(cells.value(1).toInt(), wanted.value(cells.value(0).toInt(), -1));
        }
        // Queues "Ja" for the two questions that closing the window asks.
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    void dateTypedIntoTheAppointment_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // The stored text always uses the two-digit dd.MM.yyyy form, so the short inputs are
        // expected to come back padded with zeros.
        QTest::newRow("full date") << "24.11.2025" << "24.11.2025";
        QTest::newRow("short day and month") << "5.6.2026" << "05.06.2026";
        QTest::newRow("day before a longer month") << "31.1.2026" << "31.01.2026";
    }
    void dateTypedIntoTheAppointment()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Appointments t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        t.selectTermin(id);
        auto *date = t.body->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        QVERIFY(date && date->isVisible());
        typeDate(date, typed);
        QCOMPARE(date->date(), QDate::fromString(stored, QStringLiteral("dd.MM.yyyy")));
        QVERIFY(t.acceptButton()->isEnabled());
        QTest::mouseClick(t.acceptButton(), Qt::LeftButton);
        // The datum column is compared as text, in the same dd.MM.yyyy form as the data rows.
        QCOMPARE(t.file(QStringLiteral("SELECT datum FROM termin WHERE id = %1").arg(id)).value(0), stored);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    void dateTypedIntoANewGame()
    {
        Appointments t;
        QVERIFY(t.start());
        // Switches to the games view before the signal asks the main window to show the add-game
        // dialog for the team.
        t.journey.clickHeader(eViewSpiele);
        emit t.db()->showDialogSpiel(t.team(), nullptr, nullptr);
        BX_UI_Dialog_AddSpiel *dialog = t.journey.window()->getDialogSpiel();
        QVERIFY(dialog->isVisible());
        auto *date = dialog->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        // everything selected, as after a double click: typed over
        date->findChild<QLineEdit *>()->selectAll();
        // Without an active window, the key clicks would not reach the date editor.
        QApplication::setActiveWindow(dialog);
        QTest::keyClicks(date, QStringLiteral("07.03.2026"));
        QCOMPARE(date->date(), QDate(2026, 3, 7));
        // Setting home, guest and kind to index 1 fills in the remaining choices, so the add
        // button can be checked for being enabled.
        for (const char *name : {"comboBoxHeim", "comboBoxGast", "comboBoxArt"}) {
            auto *box = dialog->findChild<QComboBox *>(QLatin1String(name));
            box->setCurrentIndex(1);
        }
        auto *add = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddSpiel"));
        QVERIFY(add->isEnabled());
        // The count is taken before adding, so games that already exist on 07.03.2026 do not
        // matter; the check then expects exactly one more.
        const int before = t.file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE datum = '07.03.2026'")).value(0).toInt();
        QTest::mouseClick(add, Qt::LeftButton);
        // Lets queued work from the add click finish before the dialog is hidden and the file is
        // read.
        QCoreApplication::processEvents();
        dialog->hide();
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE datum = '07.03.2026'")).value(0).toInt(),
                 before + 1);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneyQuickInput)

#include "tst_journey_quickinput.moc"
