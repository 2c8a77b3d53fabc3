// The appointments view in the main window on the club fixture: status
// clicks, the add row, the form comparison, removing rows, the squad import
// and a refused save.
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelTerminArt.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_Util_Time.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

#include "../team/BX_TestTeamFixture.h"

namespace {

// Test harness shared by the view tests below. start() must succeed before any other member is
// used, because the helpers dereference view and body without checking them.
struct TerminView
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Termin *view = nullptr;
    BX_UI_ViewWidget_TerminBody *body = nullptr;

    // Fails in any of these cases: the journey does not start, the view for eViewTermine is not a
    // BX_UI_ViewWidget_Termin (qobject_cast then gives null), it has no body, or the database does
    // not report the appointments view as current after the header click.
    bool start()
    {
        if (!journey.start())
            return false;
        journey.clickHeader(eViewTermine);
        view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        body = view ? view->body() : nullptr;
        return body && db()->getCurrent()->currentViewMode == eViewTermine;
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    // The entity of the fixture's teamHerren, looked up through the team table model, so it is the
    // same object the explorer and the view hold.
    BX_DB_Entity *team() const { return db()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren); }
    // Reads rows from the database file at databasePath. The checks below use it to see only what
    // a save has stored, never pending model edits. The checks below expect a row of several
    // columns as one string joined with '|'.
    QStringList file(const QString &sql) const { return BX_TestTeam::fileRows(journey.databasePath(), sql); }
    // The lowest stored appointment id of teamHerren. With no such row, value(0) yields an empty
    // string and toInt() gives 0.
    int firstTermin() const
    {
        return file(QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id").arg(journey.fixture().teamHerren))
            .value(0)
            .toInt();
    }
    BX_DB_Entity *termin(int id) const { return db()->getTableModel(eEntityTermin)->getEntity(id); }
    // The explorer item lives on the stack only for the duration of the click handler. Passing
    // nullptr as parent selects a top-level entry such as a team or a season.
    void select(BX_DB_Entity *entity, BX_DB_Entity *parent)
    {
        BX_UI_ExplorerItem item(entity, parent, nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    void selectTermin(int id) { select(termin(id), team()); }
    QTableView *table() const { return body->tableView(); }
    // Zero when the table has no model yet, so callers can ask before anything is selected.
    int rows() const { return table()->model() ? table()->model()->rowCount() : 0; }
    // Pending removals hide their rows instead of deleting them, so this count, not rows(), shows
    // what the user sees.
    int shownRows() const
    {
        int n = 0;
        for (int r = 0; r < rows(); ++r)
            n += table()->isRowHidden(r) ? 0 : 1;
        return n;
    }
    // a tap at x inside the status cell of a proxy row
    void tapStatus(int row, int offset)
    {
        // Column 1 is the status column. The tap lands offset pixels right of the cell's left
        // edge, at its vertical centre, in viewport coordinates.
        const QRect cell = table()->visualRect(table()->model()->index(row, 1));
        body->on_mouseClicked(QPointF(cell.left() + offset, cell.center().y()));
    }
    // Looks the widget up by object name among the body's descendants. It returns null when no
    // child of that type has the name.
    template <class T>
    T *child(const char *name) const
    {
        return body->findChild<T *>(QLatin1String(name));
    }
};

}

class TstTerminView : public QObject
{
    Q_OBJECT

private slots:
    // Registers the fixture's types once for the whole class.
    void initTestCase() { BX_TestTeam::registerTypes(); }
    // Runs before every test, so choices stored in settings by one test never reach the next.
    void init() { BX_Test::clearSettings(); }

    void statusCellAt_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        // a status cell from viewport x 100, six sub-cells of 50 pixels
        QTest::newRow("left of the cell") << 99 << 300 << -1;
        // x 100 is the cell's own left border, so it is sub-cell 0. The expected value is (x -
        // 100) / (width / 6) with integer division.
        QTest::newRow("left border") << 100 << 300 << 0;
        QTest::newRow("inside the first") << 125 << 300 << 0;
        QTest::newRow("last pixel of the first") << 149 << 300 << 0;
        QTest::newRow("first pixel of the second") << 150 << 300 << 1;
        QTest::newRow("old boundary 151") << 151 << 300 << 1;
        QTest::newRow("third") << 201 << 300 << 2;
        QTest::newRow("fourth") << 275 << 300 << 3;
        QTest::newRow("fifth") << 300 << 300 << 4;
        QTest::newRow("last pixel of the sixth") << 399 << 300 << 5;
        QTest::newRow("right of the sixth") << 400 << 300 << -1;
        // 305 / 6 is still 50, so the sub-cells end at 400. x 399 is offset 299, which is 299 / 50
        // = 5.
        QTest::newRow("305 wide: sixth") << 399 << 305 << 5;
        // Offset 302 lies in the 5 leftover pixels beyond 6 × 50, and those pixels belong to no
        // sub-cell.
        QTest::newRow("305 wide: the rest") << 402 << 305 << -1;
        // 61 / 6 = 10, so offset 59 gives 59 / 10 = 5, the last sub-cell.
        QTest::newRow("width 61: sub-cells of 10") << 159 << 61 << 5;
    }
    void statusCellAt()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, status);
        // The arguments are x, the cell's left border, its width and the number of sub-cells.
        QCOMPARE(BX_UI_ViewWidget_TerminBody::statusCellAt(x, 100, width, 6), status);
    }

    // every sub-cell of a real row is reached by a tap at its own borders
    void statusClicksStored()
    {
        TerminView t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        t.selectTermin(id);
        QCOMPARE(t.body->currentEntity(), t.termin(id));
        // The last row is the add row (see addRowSetsEveryone), so more than six rows guarantees
        // six attendee rows for the six states.
        QVERIFY(t.rows() > 6);
        // One sub-cell's width. It must exceed 4 so each tap at status × w falls clearly inside
        // its own sub-cell.
        const int w = t.table()->columnWidth(1) / 6;
        QVERIFY(w > 4);
        QStringList expected;
        for (int status = 0; status < 6; ++status) {
            // the first pixel of each sub-cell (its left border)
            t.tapStatus(status, status * w);
            // The table shows the proxy, while attendeeAt expects a source row, so the proxy row
            // is mapped first.
            const int source = t.body->proxy()->mapToSource(t.body->proxy()->index(status, 0)).row();
            auto *model = qobject_cast<BX_DB_ViewModelTermine *>(t.db()->getViewModel(eViewTermine));
            // Field 3 of the attendee holds the status the tap just set, before anything is saved.
            QCOMPARE(model->attendeeAt(source)->intValue(3), status);
        }
        // The taps only mark the body dirty. accept() writes them and must leave it clean.
        QVERIFY(t.body->isDirty());
        QVERIFY(t.body->accept());
        QVERIFY(!t.body->isDirty());
        // Read from the file, so this proves the six states were stored, not merely held in the
        // model.
        QStringList stored = t.file(QStringLiteral("SELECT termin_status FROM termin_spieler WHERE termin = %1").arg(id));
        std::sort(stored.begin(), stored.end());
        // the six chosen states are in the file; 0 is stored as 0
        for (int status = 0; status < 6; ++status)
            QVERIFY2(stored.contains(QString::number(status)), qPrintable(stored.join(',')));
    }

    // Tapping a status in the last row (the add row) sets that status on every attendee, and
    // accept stores it.
    void addRowSetsEveryone()
    {
        TerminView t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        t.selectTermin(id);
        const int w = t.table()->columnWidth(1) / 6;
        // The middle of the fourth sub-cell. With w = 50 the offset is 175, which selects status
        // 3.
        t.tapStatus(t.rows() - 1, 3 * w + w / 2);
        QVERIFY(t.body->accept());
        // DISTINCT collapsing to the single value "3" proves every attendee got the same state.
        const QStringList stored
            = t.file(QStringLiteral("SELECT DISTINCT termin_status FROM termin_spieler WHERE termin = %1").arg(id));
        QCOMPARE(stored, QStringList{QStringLiteral("3")});
        // The add row is not an attendee: the stored count is rows() - 1.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = %1").arg(id)).value(0),
                 QString::number(t.rows() - 1));
    }

    // Each row changes one form field. moved tells whether isFormDirty reports the change as one
    // that moves the appointment.
    void formDirtyAndMoved_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("moved");
        // The date and the kind count as moves; place and summary do not.
        QTest::newRow("date") << "date" << true;
        QTest::newRow("kind id") << "kind" << true;
        QTest::newRow("kind text") << "kindText" << true;
        QTest::newRow("place") << "place" << false;
        QTest::newRow("summary") << "summary" << false;
    }
    void formDirtyAndMoved()
    {
        QFETCH(QString, change);
        QFETCH(bool, moved);
        TerminView t;
        QVERIFY(t.start());
        auto *arts = qobject_cast<BX_DB_TableModelTerminArt *>(t.db()->getTableModel(eEntityTerminArt));
        // A second stored kind gives the combo box another item to switch to.
        QVERIFY(arts->insertTerminArt(BX_Util_String(QStringLiteral("Athletik"))));
        QVERIFY(arts->submitModel());
        const int id = t.firstTermin();
        t.selectTermin(id);
        // Preset to true, so the next check proves isFormDirty clears the flag when nothing
        // changed.
        bool m = true;
        QVERIFY(!t.body->isFormDirty(m));
        QVERIFY(!m);
        auto *combo = t.child<QComboBox>("comboBoxArt");
        // Exactly one field changes per data row, so both the dirty check and the stored row
        // reflect only that field.
        if (change == "date")
            t.child<QDateEdit>("dateEdit")->setDate(QDate(2025, 10, 1));
        else if (change == "kind")
            combo->setCurrentIndex(combo->findText(QStringLiteral("Athletik")));
        else if (change == "kindText")
            combo->setItemText(combo->currentIndex(), QStringLiteral("Umbenannt"));
        else if (change == "place")
            t.child<QLineEdit>("lineEditOrt")->setText(QStringLiteral("Halle Nord"));
        else
            t.child<QTextEdit>("textEditZusammenfassung")->setPlainText(QStringLiteral("Abwehr"));
        QVERIFY(t.body->isFormDirty(m));
        // isFormDirty reports through its argument whether the change is a move.
        QCOMPARE(m, moved);
        if (change == "kindText")
            return; // no stored kind carries that name
        // Argument 0 is the team, 1 the entity, 2 the signal type (see the checks here and in
        // removalInSeasonListTellsExplorer).
        QSignalSpy spy(t.view, &BX_UI_ViewWidget::teamEntityChanged);
        QVERIFY(t.body->accept());
        QVERIFY(!t.body->isDirty());
        if (moved) {
            // A moved appointment is announced as removed, then added, and the removal names the
            // same entity.
            QCOMPARE(spy.size(), 2);
            QCOMPARE(spy.at(0).at(2).value<eSignalType>(), eSignalRemoved);
            QCOMPARE(spy.at(1).at(2).value<eSignalType>(), eSignalAdded);
            QCOMPARE(spy.at(0).at(1).value<BX_DB_Entity *>(), t.termin(id));
        } else {
            // Changing only the place or the summary re-places nothing in the explorer.
            QCOMPARE(spy.size(), 0);
        }
        // The columns are datum, termin_art, ort and bemerkung, so the row reads
        // date|kind|place|summary.
        const QString row = t.file(QStringLiteral("SELECT datum, termin_art, ort, bemerkung FROM termin WHERE id = %1").arg(id))
                                .value(0);
        // The date case also expects kind id 1 to be kept. The last branch covers only the kind
        // change and expects the kind to no longer be 1.
        if (change == "date")
            QVERIFY2(row.startsWith(QStringLiteral("01.10.2025|1|")), qPrintable(row));
        else if (change == "place")
            QVERIFY2(row.contains(QStringLiteral("|Halle Nord|")), qPrintable(row));
        else if (change == "summary")
            QVERIFY2(row.endsWith(QStringLiteral("|Abwehr")), qPrintable(row));
        else
            QVERIFY2(!row.contains(QStringLiteral("|1|")), qPrintable(row));
    }

    // An appointment stored with kind 0 shows an empty first combo entry. Picking a kind and
    // picking the empty entry again returns to clean.
    void appointmentWithoutKind()
    {
        TerminView t;
        QVERIFY(t.start());
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(t.db()->getTableModel(eEntityTermin));
        termine->setEntityFilter(t.team());
        // The arguments are date, team id, kind 0 (no kind), start, end, place, remark and a
        // season of 0.
        BX_DB_EntityTermin *plain = termine->insertTermin(BX_Util_Date(QDate(2025, 11, 4)), t.team()->id, 0,
                                                          BX_Util_Time(QTime(18, 0)), BX_Util_Time(QTime(19, 0)),
                                                          BX_Util_String(), BX_Util_String(), 0);
        QVERIFY(plain);
        QVERIFY(termine->submitModel());
        t.selectTermin(plain->id);
        auto *combo = t.child<QComboBox>("comboBoxArt");
        // Index 0 is the empty entry that stands for "no kind".
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->currentText(), QString());
        bool m = true;
        QVERIFY(!t.body->isDirty());
        combo->setCurrentIndex(1);
        QVERIFY(t.body->isFormDirty(m));
        // Giving a kind to an appointment that had none is dirty but is not reported as a move.
        QVERIFY(!m);
        // Back to the stored state the form is clean again, so dirtiness is a comparison with the
        // stored values.
        combo->setCurrentIndex(0);
        QVERIFY(!t.body->isDirty());
    }

    // three cells of one row remove one row; it vanishes at once; reject brings it back
    void minusRemovesOneRow()
    {
        TerminView t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        t.selectTermin(id);
        const int before = t.shownRows();
        auto *select = t.table()->selectionModel();
        // Three cells of row 2 are selected, all in one row.
        for (int c = 0; c < 3; ++c)
            select->select(t.table()->model()->index(2, c), QItemSelectionModel::Select);
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        // The row is hidden until accept or reject.
        t.body->on_minusClicked();
        QCOMPARE(t.shownRows(), before - 1);
        QVERIFY(t.body->isDirty());
        bool m = false;
        // An attendance removal is reported dirty and as a move.
        QVERIFY(t.body->isFormDirty(m));
        QVERIFY(m);
        // The accept button is looked up on the view and checked only when it exists.
        if (accept)
            QVERIFY(accept->isEnabled());
        // reject() discards the pending removal and shows the row again.
        t.body->reject();
        QCOMPARE(t.shownRows(), before);
        QVERIFY(!t.body->isDirty());

        // removed and accepted: the explorer re-places the appointment
        // the rebuilt table brought a selection model of its own
        t.table()->selectionModel()->select(t.table()->model()->index(1, 0), QItemSelectionModel::Select);
        // Row 1 is removed this time and the change is accepted.
        t.body->on_minusClicked();
        QSignalSpy spy(t.view, &BX_UI_ViewWidget::teamEntityChanged);
        QVERIFY(t.body->accept());
        // Two signals, matching the removed-then-added pair of a move.
        QCOMPARE(spy.size(), 2);
        // before counted shown rows including the add row, so before - 1 attendees minus the
        // removed one gives before - 2 stored. For example, 8 shown rows leave 6.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = %1").arg(id)).value(0),
                 QString::number(before - 2));
    }

    // The second print button imports the team's squad into an appointment with no attendance. The
    // squad is written to the file at once, with no accept, and a second click adds nothing.
    void kaderImport()
    {
        TerminView t;
        QVERIFY(t.start());
        auto *print2 = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"));
        QVERIFY(print2);
        t.select(t.team(), nullptr);
        // With a team selected rather than an appointment, the button is hidden.
        QVERIFY(print2->isHidden());
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(t.db()->getTableModel(eEntityTermin));
        // A new appointment of kind 1 with no attendees.
        BX_DB_EntityTermin *empty = termine->insertTermin(BX_Util_Date(QDate(2025, 11, 6)), t.team()->id, 1,
                                                          BX_Util_Time(QTime(18, 0)), BX_Util_Time(QTime(19, 0)),
                                                          BX_Util_String(), BX_Util_String(), 0);
        QVERIFY(empty);
        QVERIFY(termine->submitModel());
        t.selectTermin(empty->id);
        QVERIFY(!print2->isHidden());
        QCOMPARE(print2->text(), QStringLiteral("Kader importieren"));
        const QString count = QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = %1").arg(empty->id);
        // The expected number of attendees after the import is the team's squad size as stored in
        // team_spieler.
        const QString squad = t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1")
                                         .arg(t.journey.fixture().teamHerren))
                                  .value(0);
        QCOMPARE(t.file(count).value(0), QStringLiteral("0"));
        print2->click();
        QCOMPARE(t.file(count).value(0), squad);
        // A second click leaves the count at the squad size, so no attendee is added twice.
        print2->click();
        QCOMPARE(t.file(count).value(0), squad);
        // Every imported attendee starts with status 0.
        QCOMPARE(t.file(QStringLiteral("SELECT DISTINCT termin_status FROM termin_spieler WHERE termin = %1")
                            .arg(empty->id)),
                 QStringList{QStringLiteral("0")});
    }

    // A save refused by the database keeps all edits pending and leaves no open transaction. After
    // the obstacle is gone a plain accept stores them.
    void failingAcceptStays()
    {
        TerminView t;
        QVERIFY(t.start());
        const int id = t.firstTermin();
        t.selectTermin(id);
        // Ordered by id, so the before and after lists compare row by row.
        const QString sql = QStringLiteral("SELECT termin_status FROM termin_spieler WHERE termin = %1 ORDER BY id").arg(id);
        const QStringList before = t.file(sql);
        // The temporary trigger aborts every update of termin_spieler, so the attendance part of
        // the save fails.
        QSqlQuery(t.db()->getSqlDatabase())
            .exec(QStringLiteral("CREATE TEMP TRIGGER t BEFORE UPDATE ON termin_spieler BEGIN SELECT RAISE(ABORT, 'no'); END"));
        t.child<QLineEdit>("lineEditOrt")->setText(QStringLiteral("Halle Nord"));
        const int w = t.table()->columnWidth(1) / 6;
        // The last row is the add row, and 5 × w + 1 lies inside the sixth sub-cell, so every
        // attendee gets status 5.
        t.tapStatus(t.rows() - 1, 5 * w + 1);
        QSignalSpy spy(t.view, &BX_UI_ViewWidget::teamEntityChanged);
        // The next message box is answered "Ja" without user input.
        t.journey.answerNext({QStringLiteral("Ja")});
        // mayBeChanged reports false after the failed save, and the view keeps its state.
        QVERIFY(!t.view->mayBeChanged());
        QVERIFY(t.body->isDirty());
        QCOMPARE(spy.size(), 0);
        QCOMPARE(t.file(sql), before);
        // The place in the file is still the fixture's value, so the form edit was not stored
        // either.
        QCOMPARE(t.file(QStringLiteral("SELECT ort FROM termin WHERE id = %1").arg(id)).value(0),
                 QStringLiteral("Sporthalle am Brontalweg"));
        QCOMPARE(t.body->currentEntity(), t.termin(id));
        // No transaction is left open after the abort.
        QCOMPARE(t.db()->getTransactionDepth(), 0);
        // the refused attendance edit and the form's edit both stay pending,
        // and once the obstacle is gone a retry stores them
        QSqlQuery(t.db()->getSqlDatabase()).exec(QStringLiteral("DROP TRIGGER t"));
        // Both pending edits are written on the retry.
        QVERIFY(t.body->accept());
        QVERIFY(t.file(sql) != before);
        QCOMPARE(t.file(QStringLiteral("SELECT ort FROM termin WHERE id = %1").arg(id)).value(0),
                 QStringLiteral("Halle Nord"));
    }

    // a list whose removal the file refused keeps the removal pending: the
    // appointment stays out of the list, and a retry once the obstacle is
    // gone removes it from the file
    void refusedRemovalInListIsKeptForARetry()
    {
        TerminView t;
        QVERIFY(t.start());
        t.select(t.team(), nullptr);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(t.journey.fixture().teamHerren);
        // Stored count of the team's appointments, taken before the trigger exists.
        const QString stored = t.file(count).value(0);
        // The team's list shows one row per stored appointment, and this test needs at least two.
        const int before = t.shownRows();
        QVERIFY(before > 1);
        QCOMPARE(QString::number(before), stored);
        // The trigger aborts every delete from termin.
        QSqlQuery(t.db()->getSqlDatabase())
            .exec(QStringLiteral("CREATE TEMP TRIGGER t BEFORE DELETE ON termin BEGIN SELECT RAISE(ABORT, 'no'); END"));
        t.table()->selectionModel()->select(t.table()->model()->index(0, 1), QItemSelectionModel::Select);
        // Removing row 0 only hides it until the save.
        t.body->on_minusClicked();
        QCOMPARE(t.shownRows(), before - 1);
        // Watches teamChanged, which must stay silent while the removal is refused.
        QSignalSpy children(t.view, &BX_UI_ViewWidget::teamChanged);
        // Answers the error box shown by the failed save.
        t.journey.answerNext({QStringLiteral("Ok")});
        QVERIFY(!t.body->accept());
        QCOMPARE(children.size(), 0);
        QCOMPARE(t.file(count).value(0), stored);
        QCOMPARE(t.db()->getTransactionDepth(), 0);
        // The refused removal stays pending: the row remains hidden and the body dirty.
        QCOMPARE(t.shownRows(), before - 1);
        QVERIFY(t.body->isDirty());
        QSqlQuery(t.db()->getSqlDatabase()).exec(QStringLiteral("DROP TRIGGER t"));
        // The same pending removal succeeds once the trigger is dropped.
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(count).value(0).toInt(), stored.toInt() - 1);
        QCOMPARE(t.shownRows(), before - 1);
        QVERIFY(!t.body->isDirty());
    }

    // an appointment removed from a season's list leaves the explorer too:
    // the tree keeps no item of a removed appointment
    void removalInSeasonListTellsExplorer()
    {
        TerminView t;
        QVERIFY(t.start());
        BX_DB_Entity *saison = t.db()->getTableModel(eEntitySaison)->getEntity(t.journey.fixture().saisonNew);
        QVERIFY(saison);
        t.select(saison, nullptr);
        QCOMPARE(t.body->currentEntity(), saison);
        QVERIFY(t.shownRows() > 1);
        // Proxy row 0 mapped to its source row, for terminAt.
        const int source = t.body->proxy()->mapToSource(t.body->proxy()->index(0, 0)).row();
        auto *model = qobject_cast<BX_DB_ViewModelTermine *>(t.db()->getViewModel(eViewTermine));
        // The appointment about to be removed, kept to compare with the signal's arguments.
        BX_DB_EntityTermin *gone = model->terminAt(source);
        QVERIFY(gone);
        BX_DB_Entity *team = gone->getTeam();
        QVERIFY(team);
        t.table()->selectionModel()->select(t.table()->model()->index(0, 1), QItemSelectionModel::Select);
        t.body->on_minusClicked();
        // The spy is created after on_minusClicked, so it sees only what accept emits.
        QSignalSpy spy(t.view, &BX_UI_ViewWidget::teamEntityChanged);
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = %1").arg(gone->id)).value(0),
                 QStringLiteral("0"));
        // Exactly one signal, naming the appointment's own team, the removed appointment and
        // eSignalRemoved.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<BX_DB_Entity *>(), team);
        QCOMPARE(spy.at(0).at(1).value<BX_DB_Entity *>(), static_cast<BX_DB_Entity *>(gone));
        QCOMPARE(spy.at(0).at(2).value<eSignalType>(), eSignalRemoved);
    }
};

BX_TEST_CLASS(TstTerminView)
#include "tst_terminview.moc"
