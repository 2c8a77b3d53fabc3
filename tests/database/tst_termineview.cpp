// The appointments table: the appointment list per selection kind and
// explorer grouping, edits through the real delegate editors in the stored
// forms, the attendance list with its add row and the one-click states, the
// squad copied into an appointment, removal with the attendance rows, and
// sorting with the add row kept last.
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_DelegateTermine.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelTerminSpieler.h"
#include "BX_DB_Translator.h"
#include "BX_Util_Date.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>

#include <memory>

using namespace BX_TestTeamViews;

namespace {

// Bundles what each test needs: the seeded database, plus the appointment view model and its sort
// proxy taken from it. The model and proxy come from the database, so a test keeps the whole
// TermineWorld alive while it uses them.
struct TermineWorld
{
    std::unique_ptr<BX_DataBase> db;
    // Stays null when seeding fails or the view model is not a BX_DB_ViewModelTermine; tests check
    // it with QVERIFY(w.model) or use it straight away.
    BX_DB_ViewModelTermine *model = nullptr;
    BX_DB_SortTableModel *proxy = nullptr;
};

}

class TstTermineView : public QObject
{
    Q_OBJECT

private:
    // Builds a fresh database, seeds it, selects the appointment view for the given kind, and then
    // refreshes the model and proxy. Season 1 goes in as the second argument for the league and
    // club kinds and as the first for both season kinds. Any kind string that is not listed, such
    // as "none", ends in a selection of nothing. If a seeding step fails, a default TermineWorld
    // with a null model is returned.
    TermineWorld open(const QString &kind)
    {
        TermineWorld w;
        w.db = BX_TestModels::openMemory();
        // The seeding calls short-circuit, so the first one that fails stops the rest and the
        // empty world is returned.
        if (!w.db || !seedWorld(*w.db) || !seedLargerSquad(*w.db) || !seedAppointments(*w.db))
            return TermineWorld();
        BX_DataBase &db = *w.db;
        BX_DB_Entity *saison = entity(db, eEntitySaison, 1);
        if (kind == QLatin1String("liga"))
            select(db, eViewTermine, entity(db, eEntityLiga, 1), saison);
        else if (kind == QLatin1String("verein"))
            select(db, eViewTermine, entity(db, eEntityVerein, 1), saison);
        else if (kind == QLatin1String("saison-club"))
            select(db, eViewTermine, saison, nullptr, 1);
        else if (kind == QLatin1String("saison-league"))
            select(db, eViewTermine, saison, nullptr, 0);
        else if (kind == QLatin1String("team"))
            select(db, eViewTermine, entity(db, eEntityTeam, 1));
        else if (kind == QLatin1String("termin"))
            select(db, eViewTermine, entity(db, eEntityTermin, 1), entity(db, eEntityTeam, 1));
        else if (kind == QLatin1String("spieler"))
            select(db, eViewTermine, entity(db, eEntitySpieler, 1));
        else
            select(db, eViewTermine, nullptr);
        // qobject_cast yields null for a view model of another type, and then the refresh below is
        // skipped.
        w.model = qobject_cast<BX_DB_ViewModelTermine *>(db.getViewModel(eViewTermine));
        w.proxy = db.getSortViewModel(eViewTermine);
        if (w.model) {
            // The model is refreshed before the proxy is refilled from it, so the proxy's rows
            // follow the model's current selection.
            w.model->updateTermin();
            w.proxy->refillForCurrentView(w.model);
        }
        return w;
    }

    // Makes the index current, asks the view to edit it and returns the open editor widget. It
    // returns null when the delegate opens no editor, as in the first column, which instead emits
    // a signal.
    QWidget *openEditor(QTableView &view, const QModelIndex &index)
    {
        view.setCurrentIndex(index);
        view.edit(index);
        return view.indexWidget(index);
    }

    // Counts attendance rows straight from the termin_spieler table, bypassing the models, so it
    // sees only what has been written.
    static int attendanceRows(BX_DataBase &db, int termin)
    {
        return stored(db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = %1").arg(termin)).toInt();
    }

private slots:
    // Settings are cleared before every test so state saved by an earlier test cannot change the
    // next one.
    void init() { BX_Test::clearSettings(); }

    void columnLayout_data();
    void columnLayout();
    void appointmentEdits_data();
    void appointmentEdits();
    void emptyTimeEditorWritesNothing_data();
    void emptyTimeEditorWritesNothing();
    void unchangedDateKeepsDate();
    void magnifierOpensAppointment();
    void attendanceAddRow_data();
    void attendanceAddRow();
    void chooseNobodyOnExistingRow();
    void statusClickOnAddRowSetsEveryAttendee();
    void attendanceRemarkResizes();
    void importKader();
    void removingAppointmentRemovesAttendance_data();
    void removingAppointmentRemovesAttendance();
    void removeRowsPerKind();
    void removingManyAppointmentsRemovesAttendance();
    void statusButtonsPainted();
    void sorting_data();
    void sorting();
};

void TstTermineView::columnLayout_data()
{
    // Each row gives a selection kind, the expected header titles, the row count, and the first
    // row's cells joined by '|'. In that text, %D stands for the date with its weekday.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstRow");

    // The appointment columns shared by every grouping; each grouping puts its owner columns
    // between the untitled first column and these.
    const QStringList termin{"Datum", "Von", "Bis", "Art", "Ort", "Zusammenfassung"};
    QTest::newRow("team") << "team" << (QStringList{""} + termin) << 3
                          << "|%D|18:00|19:30|Training|Halle A|Abwehr";
    QTest::newRow("league") << "liga" << (QStringList{"", "Verein"} + termin) << 4
                            << "|TSV|%D|18:00|19:30|Training|Halle A|Abwehr";
    QTest::newRow("club") << "verein" << (QStringList{"", "Mannschaft"} + termin) << 3
                          << "|Herren|%D|18:00|19:30|Training|Halle A|Abwehr";
    QTest::newRow("season by club") << "saison-club" << (QStringList{"", "Verein", "Mannschaft"} + termin) << 4
                                    << "|TSV|Herren|%D|18:00|19:30|Training|Halle A|Abwehr";
    QTest::newRow("season by league") << "saison-league" << (QStringList{"", "Liga", "Verein"} + termin) << 4
                                      << "|Oberliga|TSV|%D|18:00|19:30|Training|Halle A|Abwehr";
    // Selecting one appointment switches to its attendance list. Its three rows are the two
    // attendees plus the add row.
    QTest::newRow("appointment") << "termin" << QStringList{"Name", "Status", "Bemerkung"} << 3
                                 << "Anna Berg|Anwesend|";
    // A player selection and an empty selection both yield no columns and no rows.
    QTest::newRow("player") << "spieler" << QStringList() << 0 << QString();
    QTest::newRow("nothing") << "none" << QStringList() << 0 << QString();
}

void TstTermineView::columnLayout()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, titles);
    QFETCH(int, rows);
    QFETCH(QString, firstRow);
    TermineWorld w = open(kind);
    QVERIFY(w.model);
    QCOMPARE(headers(w.model), titles);
    QCOMPARE(w.model->rowCount(), rows);
    // The header one past the last title must be invalid, which proves the column count equals the
    // number of titles.
    QVERIFY(!w.model->headerData(titles.size(), Qt::Horizontal).isValid());
    // the date with its weekday in the language of the user interface
    const QString day = BX_Util_Date(QDate(2024, 1, 5)).weekdayString(w.db->getTranslator()->getLanguageType());
    // Only the suffix is checked, because the weekday text depends on the interface language.
    QVERIFY(day.endsWith(QStringLiteral("05.01.2024")));
    if (rows > 0)
        QCOMPARE(rowText(w.model, 0), QString(firstRow).replace(QStringLiteral("%D"), day));
    if (kind == QLatin1String("termin")) {
        // Bea has no state; the add row names its purpose and sizes the columns
        QCOMPARE(rowText(w.model, 1), QStringLiteral("Bea Cole||"));
        // The add row's status cell shows addRowStatusText() and its remark cell shows a
        // placeholder; both only size the columns.
        QCOMPARE(rowText(w.model, 2), QStringLiteral("<Spieler hinzufügen>|")
                                          + BX_DB_ViewModelTermine::addRowStatusText() + QStringLiteral("|_Bemerkung_"));
    }
}

void TstTermineView::appointmentEdits_data()
{
    // Each row gives a proxy column of the first team row (appointment 1), the value set or typed
    // in its editor, the SQL that reads the value back, and its stored form. The last field is how
    // many resizeText signals the edit raises. Dates are stored as dd.MM.yyyy and the kind as a
    // number, so choosing "Turnier" stores 5. Only the summary edit, column 6, resizes.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("resizes");

    QTest::newRow("date") << 1 << "2024-02-09" << "SELECT datum FROM termin WHERE id = 1" << "09.02.2024" << 0;
    QTest::newRow("from") << 2 << "17:45" << "SELECT von FROM termin WHERE id = 1" << "17:45" << 0;
    QTest::newRow("to") << 3 << "21:15" << "SELECT bis FROM termin WHERE id = 1" << "21:15" << 0;
    QTest::newRow("kind") << 4 << "Turnier" << "SELECT termin_art FROM termin WHERE id = 1" << "5" << 0;
    QTest::newRow("place") << 5 << "Sporthalle Nord" << "SELECT ort FROM termin WHERE id = 1" << "Sporthalle Nord"
                           << 0;
    QTest::newRow("summary") << 6 << "Tempogegenstoss" << "SELECT bemerkung FROM termin WHERE id = 1"
                             << "Tempogegenstoss" << 1;
}

// Opens the real delegate editor on row 0 and drives it by editor type: date and time editors get
// a value, the combo box an item, the line edit typed text, and the text edit typed text. Each
// branch first checks that the editor shows the seeded value.
void TstTermineView::appointmentEdits()
{
    QFETCH(int, column);
    QFETCH(QString, input);
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(int, resizes);
    TermineWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Whatever the column, the single edit must raise exactly one modelChanged.
    QSignalSpy changed(w.model, &BX_DB_ViewModel::modelChanged);
    QSignalSpy resized(w.model, &BX_DB_ViewModelTermine::resizeText);

    const QModelIndex index = w.proxy->index(0, column);
    QWidget *editor = openEditor(view, index);
    QVERIFY(editor);
    if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        QCOMPARE(date->date(), QDate(2024, 1, 5));
        date->setDate(QDate::fromString(input, Qt::ISODate));
        // Return makes the view commit and close the editor; processEvents lets the deferred close
        // finish before the checks.
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    } else if (auto *time = qobject_cast<QTimeEdit *>(editor)) {
        QCOMPARE(time->time(), column == 2 ? QTime(18, 0) : QTime(19, 30));
        time->setTime(QTime::fromString(input, QStringLiteral("hh:mm")));
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        // Item 0 is the "<Status>" placeholder ahead of the real kinds; the seeded kind is
        // preselected.
        QCOMPARE(box->itemText(0), QStringLiteral("<Status>"));
        QCOMPARE(box->currentText(), QStringLiteral("Training"));
        box->setCurrentIndex(box->findText(input));
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        // The place editor offers completion, so its completer must be set.
        QVERIFY(line->completer());
        line->selectAll();
        QTest::keyClicks(line, input);
        QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    } else if (auto *text = qobject_cast<QTextEdit *>(editor)) {
        QCOMPARE(text->toPlainText(), QStringLiteral("Abwehr"));
        text->selectAll();
        QTest::keyClicks(text, input);
        // Return would start a new line: the view's own commit and close
        emit delegate.commitData(text);
        emit delegate.closeEditor(text);
        QCoreApplication::processEvents();
    } else {
        QFAIL("unexpected editor");
    }
    // No editor is left at the index, so commit and close both happened.
    QVERIFY(!view.indexWidget(index));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(resized.count(), resizes);
    // accept writes the pending change, and the stored value is then read straight from the table.
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, sql), expected);
}

void TstTermineView::emptyTimeEditorWritesNothing_data()
{
    // Confirming an empty start time without touching it must write nothing, while a user's change
    // stores the new time.
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opened and closed") << false << "";
    QTest::newRow("changed by the user") << true << "10:30";
}

void TstTermineView::emptyTimeEditorWritesNothing()
{
    QFETCH(bool, change);
    QFETCH(QString, expected);
    TermineWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // appointment 4 (third row) has no start time
    const QModelIndex index = w.proxy->index(2, 2);
    QCOMPARE(index.data().toString(), QString());
    auto *editor = qobject_cast<QTimeEdit *>(openEditor(view, index));
    QVERIFY(editor);
    if (change)
        editor->setTime(QTime(10, 30));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The model turns dirty only after a real change; confirming the time the editor showed by
    // default writes nothing, so the stored value stays an empty string.
    QCOMPARE(w.model->isDirty(), change);
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT von FROM termin WHERE id = 4")), expected);
}

void TstTermineView::unchangedDateKeepsDate()
{
    // Confirming a date editor without a change must leave appointment 2's stored date text as
    // 12.01.2024.
    TermineWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = w.proxy->index(1, 1);
    auto *editor = qobject_cast<QDateEdit *>(openEditor(view, index));
    QVERIFY(editor);
    QCOMPARE(editor->date(), QDate(2024, 1, 12));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT datum FROM termin WHERE id = 2")), QStringLiteral("12.01.2024"));
}

void TstTermineView::magnifierOpensAppointment()
{
    // After a descending sort by date, the top row's first cell holds no data. Editing it opens no
    // editor and instead emits teamEntityChanged with team 1, appointment 4 and
    // eSignalChildrenChanged.
    TermineWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    w.proxy->sort(1, Qt::DescendingOrder); // appointment 4 on top
    // This spy, named open, hides the member function open for the rest of this test.
    QSignalSpy open(w.model, &BX_DB_ViewModel::teamEntityChanged);
    const QModelIndex index = w.proxy->index(0, 0);
    QVERIFY(!index.data().isValid());
    QVERIFY(!openEditor(view, index));
    QCOMPARE(open.count(), 1);
    QCOMPARE(open.at(0).at(0).value<BX_DB_Entity *>(), entity(*w.db, eEntityTeam, 1));
    QCOMPARE(open.at(0).at(1).value<BX_DB_Entity *>(), entity(*w.db, eEntityTermin, 4));
    QCOMPARE(open.at(0).at(2).value<eSignalType>(), eSignalChildrenChanged);
}

void TstTermineView::attendanceAddRow_data()
{
    // Each row gives the choice made on the add row, the attendee count expected afterwards, and
    // the number of messages. A new player raises the count from 2 to 3, an already listed player
    // is refused with one message, and the placeholder adds nobody.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("messages");

    QTest::newRow("new attendee") << "Cara Dietz" << 3 << 0;
    QTest::newRow("listed player refused") << "Anna Berg" << 2 << 1;
    QTest::newRow("nobody chosen") << "<Spieler auswählen>" << 2 << 0;
}

void TstTermineView::attendanceAddRow()
{
    QFETCH(QString, chosen);
    QFETCH(int, rows);
    QFETCH(int, messages);
    // Collects the texts of messages raised during the test so the count and wording can be
    // checked.
    BX_TestDb::MessageCatcher catcher;
    TermineWorld w = open(QStringLiteral("termin"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);

    // Row 2 is the add row below the two attendees.
    const QModelIndex addIndex = w.proxy->index(2, 0);
    auto *box = qobject_cast<QComboBox *>(openEditor(view, addIndex));
    QVERIFY(box);
    QCOMPARE(box->currentText(), QStringLiteral("<Spieler auswählen>"));
    box->setCurrentIndex(box->findText(chosen));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(catcher.texts.size(), messages);
    if (messages)
        QCOMPARE(catcher.texts.first(), QStringLiteral("Der Spieler ist bereits im ausgewählten Termin."));
    // One tableChanged for each added row: 3 - 2 = 1 for a new attendee and 0 otherwise.
    QCOMPARE(table.count(), rows - 2);
    QCOMPARE(w.model->attendeeCount(), rows);
    QVERIFY(w.model->accept());
    QCOMPARE(attendanceRows(*w.db, 1), rows);
    // Player 1 stays listed exactly once in every case, so a refused duplicate never reaches the
    // table.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = 1 AND spieler = 1")),
             QStringLiteral("1"));
}

void TstTermineView::chooseNobodyOnExistingRow()
{
    // Choosing the placeholder on an existing attendee must not clear its player. Neither the
    // editor nor setData with 0 marks the model dirty, and row 2 keeps player 2. A real player id,
    // 4, is accepted and stored.
    TermineWorld w = open(QStringLiteral("termin"));
    QTableView view;
    view.setModel(w.proxy);
    BX_DB_DelegateTermine delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QModelIndex index = w.proxy->index(1, 0);
    auto *box = qobject_cast<QComboBox *>(openEditor(view, index));
    QVERIFY(box);
    QCOMPARE(box->currentText(), QStringLiteral("Bea Cole"));
    box->setCurrentIndex(0); // "<Spieler auswählen>"
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(!w.model->isDirty());
    // the model refuses it too
    QVERIFY(!w.model->setData(w.model->index(1, 0), 0, Qt::EditRole));
    QVERIFY(!w.model->isDirty());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT spieler FROM termin_spieler WHERE id = 2")), QStringLiteral("2"));
    // another player on the row is written
    QVERIFY(w.model->setData(w.model->index(1, 0), 4, Qt::EditRole));
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT spieler FROM termin_spieler WHERE id = 2")), QStringLiteral("4"));
}

void TstTermineView::statusClickOnAddRowSetsEveryAttendee()
{
    TermineWorld w = open(QStringLiteral("termin"));
    // Built without a view. statusTexts lists six states with values 0 to 5, so 6 is out of range.
    BX_DB_DelegateTermine delegate(w.db.get(), w.model);
    QCOMPARE(delegate.statusTexts(), (QStringList{"Nicht erfasst", "Anwesend", "Passiv", "Entschuldigt",
                                                  "Unentschuldigt", "Verletzt"}));
    QSignalSpy changed(w.model, &BX_DB_ViewModel::modelChanged);
    // "Entschuldigt" clicked on the add row
    QVERIFY(w.model->setData(w.model->index(2, 1), 3, Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // Only the first two rows are compared, leaving out the add row.
    QCOMPARE(columnTexts(w.model, 1).mid(0, 2), (QStringList{"Entschuldigt", "Entschuldigt"}));
    QVERIFY(!w.model->setData(w.model->index(0, 1), 6, Qt::EditRole)); // no such state
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = 1 AND termin_status = 3")),
             QStringLiteral("2"));
    // the other appointment's attendee keeps her state
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT termin_status FROM termin_spieler WHERE id = 3")),
             QStringLiteral("3"));
    // A later state set on one attendee changes only that row.
    QVERIFY(w.model->setData(w.model->index(0, 1), 1, Qt::EditRole));
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT termin_status FROM termin_spieler WHERE id = 1")),
             QStringLiteral("1"));
}

void TstTermineView::attendanceRemarkResizes()
{
    // A remark edit on an attendee raises one modelChanged and one resizeText; the add row's
    // remark cell refuses edits, so setData returns false.
    TermineWorld w = open(QStringLiteral("termin"));
    QSignalSpy changed(w.model, &BX_DB_ViewModel::modelChanged);
    QSignalSpy resized(w.model, &BX_DB_ViewModelTermine::resizeText);
    QVERIFY(w.model->setData(w.model->index(0, 2), QStringLiteral("kam spaeter"), Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(resized.count(), 1);
    QVERIFY(!w.model->setData(w.model->index(2, 2), QStringLiteral("x"), Qt::EditRole)); // add row
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT bemerkung FROM termin_spieler WHERE id = 1")),
             QStringLiteral("kam spaeter"));
}

void TstTermineView::importKader()
{
    {
        // With the team view, importKader still succeeds but emits no tableChanged, and
        // appointment 1 keeps its 2 attendance rows.
        TermineWorld w = open(QStringLiteral("team"));
        QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);
        QVERIFY(w.model->importKader());
        QCOMPARE(table.count(), 0);
        QCOMPARE(attendanceRows(*w.db, 1), 2);
    }
    TermineWorld w = open(QStringLiteral("termin"));
    QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);
    // team 1 has Anna, Bea (both listed), Dora and Emil
    QVERIFY(w.model->importKader());
    // Adding the two missing players emits one tableChanged for the whole copy. The rows are
    // already stored, so the model is not dirty, and 4 attendees plus the add row make 5 rows.
    QCOMPARE(table.count(), 1);
    QVERIFY(!w.model->isDirty());
    QCOMPARE(w.model->rowCount(), 5);
    QCOMPARE(attendanceRows(*w.db, 1), 4);
    // The newly added players 4 and 5 get state 0, the first entry of statusTexts.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin = 1 AND spieler IN (4, 5) "
                                          "AND termin_status = 0")),
             QStringLiteral("2"));
    // a second copy adds nobody
    QVERIFY(w.model->importKader());
    QCOMPARE(attendanceRows(*w.db, 1), 4);
}

void TstTermineView::removingAppointmentRemovesAttendance_data()
{
    // Three cases: removal accepted, removal rejected, and an accept during which a trigger aborts
    // every delete on termin_spieler, so the first accept fails part way.
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("trigger"); // makes the accept fail midway
    QTest::newRow("accepted") << true << QString();
    QTest::newRow("rejected") << false << QString();
    QTest::newRow("attendance delete fails")
        << true << "CREATE TRIGGER t BEFORE DELETE ON termin_spieler BEGIN SELECT RAISE(ABORT, 'no'); END";
}

void TstTermineView::removingAppointmentRemovesAttendance()
{
    QFETCH(bool, accept);
    QFETCH(QString, trigger);
    TermineWorld w = open(QStringLiteral("team"));
    if (!trigger.isEmpty()) {
        QSqlQuery query(w.db->getSqlDatabase());
        QVERIFY2(query.exec(trigger), qPrintable(query.lastError().text()));
    }
    // Snapshots of the whole database and of its dangling references show that a failed accept
    // leaves both unchanged.
    const QString before = BX_TestDb::dump(w.db->getSqlDatabase());
    const QStringList danglingBefore = BX_TestDb::danglingReferences(w.db->getSqlDatabase());
    // rows: appointments 1, 2 and 4 of team 1; remove 1 and 2
    QSet<int> rows{0, 1};
    // removeRows only marks rows as pending: the vertical header shows "!" and the model is dirty,
    // but nothing is written yet.
    QVERIFY(w.model->removeRows(rows));
    QCOMPARE(w.model->headerData(0, Qt::Vertical).toString(), QStringLiteral("!"));
    QVERIFY(w.model->isDirty());
    if (!trigger.isEmpty()) {
        // the appointments go with their attendance or not at all
        BX_TestDb::MessageCatcher boxes;
        // The failed accept shows one message, leaves the database equal to the snapshot, leaves
        // no open transaction, and restores the attendance model's empty filter.
        QVERIFY(!w.model->accept());
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(BX_TestDb::dump(w.db->getSqlDatabase()), before);
        QCOMPARE(w.db->getTransactionDepth(), 0);
        QCOMPARE(w.model->terminSpielerModel()->filter(), QString());
        // the attendance removals were the action's own and went with it;
        // the coach's removals stay pending, and the retry below, once the
        // file takes it, removes them with their attendance
        QVERIFY(!w.model->terminSpielerModel()->isDirty());
        QVERIFY(w.model->isDirty());
        QCOMPARE(w.model->headerData(0, Qt::Vertical).toString(), QStringLiteral("!"));
        QSqlQuery query(w.db->getSqlDatabase());
        // Dropping the trigger lets the accept below succeed, so that case ends like the accepted
        // one.
        QVERIFY(query.exec(QStringLiteral("DROP TRIGGER t")));
    }
    if (accept) {
        QVERIFY(w.model->accept());
    } else {
        QVERIFY(w.model->reject());
    }
    // Nothing is pending afterwards. Accept removes appointments 1 and 2 with their three
    // attendance rows, leaving 2 of 4 appointments; reject keeps all 4 appointments and the 3
    // attendance rows.
    QVERIFY(!w.model->isDirty());
    const QString left = accept ? QStringLiteral("0") : QStringLiteral("1");
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = 1")), left);
    QCOMPARE(attendanceRows(*w.db, 1), accept ? 0 : 2);
    QCOMPARE(attendanceRows(*w.db, 2), accept ? 0 : 1);
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")), accept ? "0" : "3");
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin")), accept ? "2" : "4");
    // the attendance model keeps the filter it had
    QCOMPARE(w.model->terminSpielerModel()->filter(), QString());
    // Dangling references must match the earlier snapshot in every case.
    QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), danglingBefore);
}

// More appointments than SQLite takes OR terms in one filter: their
// attendance rows go with them all the same.
void TstTermineView::removingManyAppointmentsRemovesAttendance()
{
    TermineWorld w = open(QStringLiteral("team"));
    QSqlDatabase sql = w.db->getSqlDatabase();
    QVERIFY(sql.transaction());
    QSqlQuery query(sql);
    // Inserts 1100 appointments, ids 101 to 1200, each with one attendance row whose id equals the
    // appointment id. A single transaction keeps the bulk insert short.
    for (int id = 101; id <= 1200; ++id) {
        QVERIFY(query.exec(
            QStringLiteral("INSERT INTO termin VALUES (%1, '01.02.2024', 1, 1, '', '', '', '', 1)").arg(id)));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO termin_spieler VALUES (%1, %1, 1, 1, '')").arg(id)));
    }
    QVERIFY(sql.commit());
    BX_DB_TableModel *termine = w.db->getTableModel(eEntityTermin);
    // The table model is reselected and the view refreshed so the inserted rows become visible.
    QVERIFY(termine->select());
    w.model->updateTermin();
    termine->fetchAllRows();
    // fetchAllRows is called before counting so rowCount covers every selected row: the 1100
    // inserted plus the three already listed.
    QCOMPARE(termine->rowCount(), 1103);
    QSet<int> rows;
    for (int row = 0; row < 1103; ++row)
        rows.insert(row);
    BX_TestDb::MessageCatcher boxes;
    QVERIFY(w.model->removeRows(rows));
    QVERIFY(w.model->accept());
    // No message is raised, so removing this many attendance rows did not fail.
    QCOMPARE(boxes.texts, QStringList());
    // Only appointment 3, which is outside this selection, remains, and no attendance rows are
    // left.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT group_concat(id) FROM termin")), QStringLiteral("3"));
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin_spieler")), QStringLiteral("0"));
    QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), QStringList());
}

void TstTermineView::removeRowsPerKind()
{
    {
        // removeRows depends on the view: it refuses a player selection and returns true when
        // nothing is selected.
        TermineWorld w = open(QStringLiteral("spieler"));
        QSet<int> rows{0};
        QVERIFY(!w.model->removeRows(rows));
    }
    {
        TermineWorld w = open(QStringLiteral("none"));
        QSet<int> rows{0};
        QVERIFY(w.model->removeRows(rows));
    }
    TermineWorld w = open(QStringLiteral("termin"));
    const QStringList danglingBefore = BX_TestDb::danglingReferences(w.db->getSqlDatabase());
    // In the attendance list, removing the second attendee and the add row drops only that
    // attendee's stored row; the add row has nothing stored, and appointment 1 itself stays.
    QSet<int> rows{1, 2}; // Bea and the add row
    QVERIFY(w.model->removeRows(rows));
    QVERIFY(w.model->accept());
    QCOMPARE(attendanceRows(*w.db, 1), 1);
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = 1")), QStringLiteral("1"));
    QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), danglingBefore);
}

void TstTermineView::statusButtonsPainted()
{
    TermineWorld w = open(QStringLiteral("termin"));
    BX_DB_DelegateTermine delegate(w.db.get(), w.model);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 600, 30);
    // button geometry
    QCOMPARE(delegate.optionRect(2, 6, option), QRect(QPoint(201, 1), QPoint(298, 28)));
    QCOMPARE(BX_DB_DelegateEditors::lupeRect(QRect(0, 0, 100, 40)), QRect(31, 1, 38, 38));

    // the active button of Anna's row ("Anwesend") is drawn in the state's
    // colour; Bea's row without a state shows the first button active in white
    const auto paintRow = [&](int row) {
        QImage image(600, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        delegate.paint(&painter, option, w.model->index(row, 1));
        return image;
    };
    // Scans the area pixel by pixel for an exact colour match.
    const auto hasColour = [](const QImage &image, const QRect &area, const QColor &colour) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    };
    const QColor green("#00b366");
    const QImage anna = paintRow(0);
    // Green appears inside button 1, the first attendee's state, but not inside button 0.
    QVERIFY(hasColour(anna, delegate.optionRect(1, 6, option), green));
    QVERIFY(!hasColour(anna, delegate.optionRect(0, 6, option), green));
    const QImage bea = paintRow(1);
    QVERIFY(!hasColour(bea, option.rect, green));
    // The second attendee has no state, so no green appears anywhere and button 0 is drawn white.
    QVERIFY(hasColour(bea, delegate.optionRect(0, 6, option), Qt::white));
    // the add row's remark cell stays empty
    QImage addRow(600, 30, QImage::Format_ARGB32);
    addRow.fill(Qt::black);
    {
        QPainter painter(&addRow);
        delegate.paint(&painter, option, w.model->index(2, 2));
    }
    // Finding no white pixel shows that no text is drawn in the add row's remark cell.
    QVERIFY(!hasColour(addRow, option.rect, Qt::white));
}

void TstTermineView::sorting_data()
{
    // Each row gives a kind, the column to sort, the direction, the column read back and the
    // expected order. Places identify appointments and names identify attendees. The league kind
    // reads column 6 because of its extra club column. In the attendance cases, the add row stays
    // last in both directions.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("readColumn");
    QTest::addColumn<QStringList>("expected");

    const QString add = QStringLiteral("<Spieler hinzufügen>");
    QTest::newRow("team by date") << "team" << 1 << false << 5 << QStringList{"Halle A", "Halle B", ""};
    QTest::newRow("team by date, descending") << "team" << 1 << true << 5 << QStringList{"", "Halle B", "Halle A"};
    QTest::newRow("league by date") << "liga" << 2 << false << 6
                                    << QStringList{"Halle C", "Halle A", "Halle B", ""};
    QTest::newRow("attendance by state") << "termin" << 1 << false << 0
                                         << QStringList{"Bea Cole", "Anna Berg", add};
    QTest::newRow("attendance by state, descending") << "termin" << 1 << true << 0
                                                     << QStringList{"Anna Berg", "Bea Cole", add};
    QTest::newRow("attendance by name, descending") << "termin" << 0 << true << 0
                                                    << QStringList{"Bea Cole", "Anna Berg", add};
}

void TstTermineView::sorting()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(int, readColumn);
    QFETCH(QStringList, expected);
    TermineWorld w = open(kind);
    // The proxy sorts; reading through the proxy checks the order a view would show.
    w.proxy->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(columnTexts(w.proxy, readColumn), expected);
}

BX_TEST_CLASS(TstTermineView)
#include "tst_termineview.moc"
