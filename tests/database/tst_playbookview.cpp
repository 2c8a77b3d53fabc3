// The playbook list: column layout per selection kind, editing name and
// situation through the delegate's real editors, the magnifier, removal of
// entries with their clip references, and the list's sort order.
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_DelegatePlaybook.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelPlaybook.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestMediaFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using BX_TestMedia::World;

namespace {

// Collects the horizontal titles; an invalid header becomes an empty string, which is why the
// magnifier column's title reads "".
QStringList headerTitles(const QAbstractItemModel *model)
{
    QStringList titles;
    for (int c = 0; c < model->columnCount(); ++c)
        titles << model->headerData(c, Qt::Horizontal).toString();
    return titles;
}

// every row's cells from column `from` on, "a|b|c", sorted
QStringList rowTexts(const QAbstractItemModel *model, int from)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = from; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // Sorted so the comparison does not depend on the model's row order; an invalid cell turns
    // into empty text, giving the trailing "|" seen for the set play layout.
    rows.sort();
    return rows;
}

// A table view on the facade's playbook proxy with the delegate, shown offscreen.
struct PlaybookTable
{
    // updatePlaybook must fill the model before refillForCurrentView wires the proxy to it; the
    // delegate is parented to the view, which then deletes it.
    explicit PlaybookTable(World &w)
    {
        model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        proxy = w.db->getSortViewModel(eViewPlaybook);
        model->updatePlaybook();
        proxy->refillForCurrentView(model);
        delegate = new BX_DB_DelegatePlaybook(w.db.get(), model, &view);
        view.setItemDelegate(delegate);
        view.setModel(proxy);
        view.resize(600, 300);
        view.show();
        // Records whether the window got exposed.
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    // the proxy index of the row whose name column shows the text
    QModelIndex cell(const QString &name, int column) const
    {
        // The name column is looked up in the model's layout because its position depends on the
        // selection; an invalid index comes back when no row shows the name.
        const int nameColumn = model->columnLayout().indexOf(BX_DB_ViewModelPlaybook::eColumnName);
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, nameColumn).data().toString() == name)
                return proxy->index(r, column);
        return {};
    }
    // double-clicks the cell: the edit trigger of the view
    void doubleClick(const QModelIndex &index)
    {
        const QPoint at = view.visualRect(index).center();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    }
    template <typename T>
    T *editor() const
    {
        // Editors open as children of the viewport; findChild searches them recursively and
        // returns null when none is open.
        return view.viewport()->findChild<T *>();
    }
    // presses Return in the editor: the delegate commits and closes it
    void commit(QWidget *editor)
    {
        QTest::keyClick(editor, Qt::Key_Return);
        // Runs the events posted by the key press, so the commit and the closing of the editor are
        // handled before the test checks the model.
        QCoreApplication::processEvents();
    }

    // Declared first, so it is destroyed after the other members; model and proxy are the facade's
    // own objects and are not owned here.
    QTableView view;
    bool exposed = false;
    BX_DB_ViewModelPlaybook *model = nullptr;
    BX_DB_SortTableModel *proxy = nullptr;
    BX_DB_DelegatePlaybook *delegate = nullptr;
};

} // namespace

class TstPlaybookView : public QObject
{
    Q_OBJECT

private slots:
    // Only the settings are cleared here; each test builds its own World.
    void init() { BX_Test::clearSettings(); }

    // The facade must hand out the playbook model and a sort proxy whose source is that same
    // object.
    void factoryBuildsPlaybookModel()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        QVERIFY(model);
        QCOMPARE(model->getViewMode(), eViewPlaybook);
        QCOMPARE(w.db->getSortViewModel(eViewPlaybook)->sourceModel(), model);
    }

    // Titles start with "" for the magnifier column; the remaining columns depend on the selection
    // and, for a season, on explorerMode: 1 groups by club and team, 0 by league and club.
    void layoutPerSelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("explorerMode");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("rows"); // cells from column 1 on (or 0 without magnifier)

        QTest::newRow("team") << "teamA" << 0 << QStringList{"", "Name", "Situation"}
                              << QStringList{"Kreuzen|Gegenstoss", "Sperre|Positionsangriff"};
        QTest::newRow("league under season")
            << "oberliga" << 0 << QStringList{"", "Verein", "Name", "Situation"}
            << QStringList{"TV Amsel|Kreuzen|Gegenstoss", "TV Amsel|Sperre|Positionsangriff"};
        QTest::newRow("club under season") << "hcB" << 0 << QStringList{"", "Mannschaft", "Name", "Situation"}
                                           << QStringList{"Damen|Welle|Gegenstoss"};
        QTest::newRow("season by clubs")
            << "saison" << 1 << QStringList{"", "Verein", "Mannschaft", "Name", "Situation"}
            << QStringList{"HC Birke|Damen|Welle|Gegenstoss", "TV Amsel|Herren|Kreuzen|Gegenstoss",
                           "TV Amsel|Herren|Sperre|Positionsangriff"};
        QTest::newRow("season by leagues")
            << "saison" << 0 << QStringList{"", "Liga", "Verein", "Name", "Situation"}
            << QStringList{"Landesliga|HC Birke|Welle|Gegenstoss", "Oberliga|TV Amsel|Kreuzen|Gegenstoss",
                           "Oberliga|TV Amsel|Sperre|Positionsangriff"};
        // A season with no teams still gets the full column layout but no rows.
        QTest::newRow("season without teams") << "saison2" << 0
                                              << QStringList{"", "Liga", "Verein", "Name", "Situation"}
                                              << QStringList{};
    }
    // Each selection must give its title list, its row texts, empty magnifier cells, 1-based row
    // numbers as vertical headers, invalid headers past the end, and an editable name cell when
    // there is a row.
    void layoutPerSelection()
    {
        QFETCH(QString, selection);
        QFETCH(int, explorerMode);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, rows);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        const QMap<QString, BX_DB_Entity *> entities{{"teamA", w.teamA}, {"oberliga", w.oberliga},
                                                     {"hcB", w.hcB},     {"saison", w.saison},
                                                     {"saison2", w.saison2}};
        BX_DB_Entity *current = entities.value(selection);
        // League and club are selected under the season as parent; the other selections have none.
        BX_DB_Entity *parent = current == w.oberliga || current == w.hcB ? w.saison : nullptr;
        w.select(eViewPlaybook, current, parent, nullptr, explorerMode);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        // updatePlaybook runs after select, so the rows belong to the new selection.
        QVERIFY(model->updatePlaybook());

        QCOMPARE(model->columnCount(), titles.size());
        QCOMPARE(headerTitles(model), titles);
        QCOMPARE(model->rowCount(), rows.size());
        QCOMPARE(rowTexts(model, 1), rows);
        for (int r = 0; r < model->rowCount(); ++r) {
            // the magnifier column has no value; the vertical header is the table model's own
            QVERIFY(!model->index(r, 0).data().isValid());
            QCOMPARE(model->headerData(r, Qt::Vertical).toString(), QString::number(r + 1));
        }
        QVERIFY(!model->headerData(model->rowCount(), Qt::Vertical).isValid());
        QVERIFY(!model->headerData(titles.size(), Qt::Horizontal).isValid());
        // & binds tighter than ||, so this reads (editable) or (no rows).
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsEditable || model->rowCount() == 0);
    }

    // Starting from the team's two entries, switching to a set play keeps those rows but changes
    // the layout; a player or no selection leaves no columns.
    void layoutWithSetPlayOrNothingSelected()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        w.select(eViewPlaybook, w.teamA);
        model->updatePlaybook();
        QCOMPARE(model->rowCount(), 2);

        // a set play: name and situation in columns 0 and 1, the filter kept
        w.select(eViewPlaybook, w.kreuzen, w.teamA);
        // Name and situation move to columns 0 and 1 and the third column has an empty title and
        // empty cells, as the trailing "|" shows.
        QVERIFY(model->updatePlaybook());
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(headerTitles(model), (QStringList{"Name", "Situation", ""}));
        QCOMPARE(rowTexts(model, 0), (QStringList{"Kreuzen|Gegenstoss|", "Sperre|Positionsangriff|"}));
        // With a set play selected the vertical header is the int 0, not a row number.
        QCOMPARE(model->headerData(0, Qt::Vertical), QVariant(0));

        // a player: no columns
        w.select(eViewPlaybook, w.anna, w.teamA);
        // No updatePlaybook is called after this select: the column count follows the selection
        // itself.
        QCOMPARE(model->columnCount(), 0);

        // nothing: no columns, no values, no titles
        w.select(eViewPlaybook, nullptr);
        QCOMPARE(model->columnCount(), 0);
        QVERIFY(!model->data(model->index(0, 1)).isValid());
        QVERIFY(!model->headerData(1, Qt::Horizontal).isValid());
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    }

    // --- editing through the delegate's editors ---

    void editSituation_data()
    {
        QTest::addColumn<int>("keyMoves"); // arrow presses in the box: +down, -up
        QTest::addColumn<QString>("typed"); // typed over the text instead, when not empty
        QTest::addColumn<QString>("kreuzenSituation"); // name of the set play's situation after accept
        QTest::addColumn<QString>("gegenstossName");   // name of the shared situation after accept
        QTest::addColumn<bool>("dirty");

        // items: "", "Gegenstoss", "Positionsangriff"; the box starts on the shown one
        QTest::newRow("choose another situation") << 1 << QString() << "Positionsangriff" << "Gegenstoss" << true;
        // One press up lands on the empty item, which keeps the situation and leaves the model
        // clean.
        QTest::newRow("choose the empty item") << -1 << QString() << "Gegenstoss" << "Gegenstoss" << false;
        // Typed text renames the shown situation itself, so the shared situation becomes "Konter"
        // too.
        QTest::newRow("typed text renames") << 0 << "Konter" << "Konter" << "Konter" << true;
        // A blank text changes nothing and does not dirty the model.
        QTest::newRow("typed blank") << 0 << "   " << "Gegenstoss" << "Gegenstoss" << false;
        // Typing the name of an existing situation assigns that one instead of renaming:
        // "Gegenstoss" keeps its name.
        QTest::newRow("typed name of another situation") << 0 << "Positionsangriff" << "Positionsangriff"
                                                         << "Gegenstoss" << true;
    }
    // Column 2 is the situation column for a team under a season; after Return and accept, the set
    // play's situation, the stored situation name and the stored foreign key must all match the
    // data row.
    void editSituation()
    {
        QFETCH(int, keyMoves);
        QFETCH(QString, typed);
        QFETCH(QString, kreuzenSituation);
        QFETCH(QString, gegenstossName);
        QFETCH(bool, dirty);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        PlaybookTable table(w);
        // Counts modelChanged, which must fire once for a change that dirties the model and not at
        // all otherwise.
        QSignalSpy changed(table.model, &BX_DB_ViewModel::modelChanged);

        table.doubleClick(table.cell("Kreuzen", 2));
        auto *box = table.editor<QComboBox>();
        QVERIFY(box);
        QVERIFY(box->isEditable());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), QString());
        QCOMPARE(box->currentText(), QStringLiteral("Gegenstoss"));
        if (!typed.isEmpty()) {
            // Selecting everything first makes the typed text replace the shown name instead of
            // adding to it.
            box->lineEdit()->selectAll();
            QTest::keyClicks(box->lineEdit(), typed);
        }
        // The sign of keyMoves picks the arrow key and its size the number of presses.
        for (int i = 0; i < qAbs(keyMoves); ++i)
            QTest::keyClick(box, keyMoves > 0 ? Qt::Key_Down : Qt::Key_Up);
        table.commit(box);
        // The editor is either gone or hidden after the commit.
        QVERIFY(!table.editor<QComboBox>() || !table.editor<QComboBox>()->isVisible());

        QCOMPARE(table.model->isDirty(), dirty);
        QCOMPARE(changed.count(), dirty ? 1 : 0);
        QVERIFY(table.model->accept());
        QCOMPARE(w.kreuzen->getSituation() ? QString(w.kreuzen->getSituation()->name()) : QString(),
                 kreuzenSituation);
        QCOMPARE(w.stored("situation", "name", w.gegenstoss->id), gegenstossName);
        // a shared situation renamed shows under every set play that uses it
        QCOMPARE(QString(w.welle->getSituation()->name()), gegenstossName);
        // Read back from the stored set play row: its situation id must be that of the situation
        // named in the data row.
        const int storedSituation = w.stored("ausloesehandlung", "situation", w.kreuzen->id).toInt();
        QCOMPARE(storedSituation, kreuzenSituation == QLatin1String("Positionsangriff") ? w.position->id
                                                                                          : w.gegenstoss->id);
    }

    void editName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("new name") << "Kreuzen links" << "Kreuzen links";
        // Blank or empty input keeps the old name "Kreuzen" in storage.
        QTest::newRow("blank") << "  " << "Kreuzen";
        QTest::newRow("empty") << "" << "Kreuzen";
    }
    // Double-clicking the name column opens a line edit with a completer showing "Kreuzen"; the
    // typed text replaces it, and after Return and accept the stored name must match the data row.
    void editName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        PlaybookTable table(w);

        table.doubleClick(table.cell("Kreuzen", 1));
        auto *edit = table.editor<QLineEdit>();
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("Kreuzen"));
        QVERIFY(edit->completer());
        edit->selectAll();
        // keyClicks with an empty string sends nothing, so one Backspace on the selected text
        // empties the field instead.
        if (typed.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, typed);
        table.commit(edit);
        QVERIFY(table.model->accept());
        QCOMPARE(w.stored("ausloesehandlung", "name", w.kreuzen->id), stored);
    }

    // A double click on the magnifier column opens no editor but emits teamEntityChanged once with
    // the team, the set play of that entry and eSignalChildrenChanged.
    void magnifierOpensSetPlay()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        PlaybookTable table(w);
        QSignalSpy opened(table.model, &BX_DB_ViewModel::teamEntityChanged);

        table.doubleClick(table.cell("Sperre", 0));
        QVERIFY(!table.editor<QLineEdit>());
        QVERIFY(!table.editor<QComboBox>());
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<BX_DB_Entity *>(), w.teamA);
        QCOMPARE(opened.at(0).at(1).value<BX_DB_Entity *>(), w.sperre); // the set play, not the entry
        QCOMPARE(opened.at(0).at(2).value<eSignalType>(), eSignalChildrenChanged);

        // the model-side twin does the same for a proxy index
        opened.clear();
        // setEntity takes the proxy index of the Kreuzen row and emits the same signal, with that
        // entry's set play as the second argument.
        QVERIFY(table.model->setEntity(table.cell("Kreuzen", 0)));
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(1).value<BX_DB_Entity *>(), w.kreuzen);
    }

    void paintsMagnifierColumnWithoutSelection()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        PlaybookTable table(w);
        // The grid is turned off and column 1 widened so the sampled pixels fall on cell fills,
        // and row 0 is selected before the viewport is grabbed.
        table.view.setShowGrid(false);
        table.view.setColumnWidth(1, 200);
        table.view.selectRow(0);
        const QImage image = table.view.viewport()->grab().toImage();
        const QRect lupe = table.view.visualRect(table.proxy->index(0, 0));
        const QRect name = table.view.visualRect(table.proxy->index(0, 1));
        const QRect other = table.view.visualRect(table.proxy->index(1, 1));
        // the magnifier column keeps its neutral colour on a selected row
        QCOMPARE(image.pixelColor(lupe.right() - 1, lupe.top() + 1), QColor(106, 103, 102));
        QCOMPARE(image.pixelColor(name.right() - 3, name.top() + 2), QColor(53, 168, 224));
        QVERIFY(image.pixelColor(other.right() - 3, other.top() + 2) != QColor(53, 168, 224));
        // Worked through: height 31 less a pixel at top and bottom gives a side of 29 starting at
        // y 21; centring 29 in width 40 leaves 11, so x is 10 + 5 = 15.
        const QRect square = BX_DB_DelegateEditors::lupeRect(QRect(10, 20, 40, 31));
        // a square one pixel inside the row's height, centred in its column
        QCOMPARE(square, QRect(15, 21, 29, 29));
    }

    // With a set play selected, double clicks on each of the three columns open no editor and emit
    // no teamEntityChanged, including on the first column, which under a team is the magnifier.
    void noEditorWithSetPlaySelected()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        // The set play is selected after the update and before the table is built; the table's
        // constructor then calls updatePlaybook again.
        w.select(eViewPlaybook, w.kreuzen, w.teamA);
        PlaybookTable table(w);
        QSignalSpy opened(table.model, &BX_DB_ViewModel::teamEntityChanged);
        QCOMPARE(table.proxy->columnCount(), 3);
        for (int column = 0; column < 3; ++column) {
            table.doubleClick(table.proxy->index(0, column));
            QVERIFY(!table.editor<QLineEdit>());
            QVERIFY(!table.editor<QComboBox>());
        }
        QCOMPARE(opened.count(), 0);
    }

    // The index is taken while the team is selected and used after the selection is cleared;
    // setData then reports success but neither dirties the model nor emits modelChanged.
    void setDataWithoutSelectionChangesNothing()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        const QModelIndex name = model->index(0, 1);
        w.select(eViewPlaybook, nullptr);
        QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
        QVERIFY(model->setData(name, QStringLiteral("Neu"), Qt::EditRole));
        QVERIFY(!model->isDirty());
        QCOMPARE(changed.count(), 0);

        // another role, a column past k = 1 and another value type change nothing either
        w.select(eViewPlaybook, w.teamA);
        // The display role and a non-string value in column 2 are also accepted without effect,
        // while column 0 refuses with false; none of them dirties the model.
        QVERIFY(model->setData(model->index(0, 1), QStringLiteral("Neu"), Qt::DisplayRole));
        QVERIFY(!model->setData(model->index(0, 0), QStringLiteral("Neu"), Qt::EditRole));
        QVERIFY(model->setData(model->index(0, 2), QVariant(1.5), Qt::EditRole));
        QVERIFY(model->setData(model->index(0, 2), QVariant(0), Qt::EditRole));
        QVERIFY(!model->isDirty());
        QCOMPARE(changed.count(), 0);
    }

    // --- removal ---

    void removeRowsClearsClipReferences()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        // rowOfId finds the entry's row in the model, so the test does not depend on row order.
        const int row = model->playbookModel()->rowOfId(w.pbAKreuzen->id);
        QVERIFY(row >= 0);
        QSet<int> rows{row};
        QVERIFY(model->removeRows(rows));
        QVERIFY(model->isDirty());
        QCOMPARE(model->headerData(row, Qt::Vertical).toString(), QStringLiteral("!"));
        // nothing written before accept
        QCOMPARE(w.stored("clip", "playbook", w.clip1->id).toInt(), w.pbAKreuzen->id);

        // After accept the entry row is gone, both clip columns that named it are 0, clip 3 still
        // points at the other entry, the set play keeps its name, one row is left and no reference
        // dangles.
        QVERIFY(model->accept());
        QVERIFY(!model->isDirty());
        QCOMPARE(w.stored("playbook", "id", w.pbAKreuzen->id), QStringLiteral("<none>"));
        QCOMPARE(w.stored("clip", "playbook", w.clip1->id).toInt(), 0);
        QCOMPARE(w.stored("clip", "playbook2", w.clip2->id).toInt(), 0);
        QCOMPARE(w.stored("clip", "playbook", w.clip3->id).toInt(), w.pbASperre->id);
        // the set play itself stays
        QCOMPARE(w.stored("ausloesehandlung", "name", w.kreuzen->id), QStringLiteral("Kreuzen"));
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), QStringList());
    }

    // reject drops the marks on both rows; an accept afterwards writes nothing, so the clips keep
    // their references.
    void removeRowsRejected()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA, w.saison);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        QSet<int> rows{0, 1};
        QVERIFY(model->removeRows(rows));
        QVERIFY(model->reject());
        QVERIFY(!model->isDirty());
        QCOMPARE(model->rowCount(), 2);
        QVERIFY(model->accept());
        QCOMPARE(w.stored("clip", "playbook", w.clip1->id).toInt(), w.pbAKreuzen->id);
        QCOMPARE(w.stored("clip", "playbook2", w.clip2->id).toInt(), w.pbAKreuzen->id);
    }

    // A trigger makes the delete abort in SQLite, so accept must fail, report one message, leave
    // the entry and its clip references stored and end outside any transaction.
    void removeRowsFailingKeepsClipReferences()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        // the removal of the entry fails in the database
        QSqlQuery trigger(w.db->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER keep_playbook BEFORE DELETE ON playbook BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        // Collects the messages the failing accept reports; exactly one is expected.
        BX_TestDb::MessageCatcher messages;
        w.select(eViewPlaybook, w.teamA, w.saison);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        QSet<int> rows{model->playbookModel()->rowOfId(w.pbAKreuzen->id)};
        model->removeRows(rows);
        QVERIFY(!model->accept());
        QCOMPARE(messages.texts.size(), 1);
        // one scope: the cleared clip references went back with the failed removal
        QCOMPARE(w.stored("playbook", "id", w.pbAKreuzen->id).toInt(), w.pbAKreuzen->id);
        QCOMPARE(w.stored("clip", "playbook", w.clip1->id).toInt(), w.pbAKreuzen->id);
        QCOMPARE(w.stored("clip", "playbook2", w.clip2->id).toInt(), w.pbAKreuzen->id);
        QVERIFY(!w.db->inTransaction());
    }

    void removeRowsOnlyForListSelections_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::newRow("set play") << "kreuzen";
        QTest::newRow("player") << "anna";
        QTest::newRow("nothing") << "";
    }
    // The rows are filled under a team, then the selection moves to a set play, a player or
    // nothing; removeRows still returns true but marks nothing.
    void removeRowsOnlyForListSelections()
    {
        QFETCH(QString, selection);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewPlaybook, w.teamA);
        auto *model = qobject_cast<BX_DB_ViewModelPlaybook *>(w.db->getViewModel(eViewPlaybook));
        model->updatePlaybook();
        BX_DB_Entity *current = selection == QLatin1String("kreuzen") ? w.kreuzen
                              : selection == QLatin1String("anna")    ? w.anna
                                                                      : nullptr;
        w.select(eViewPlaybook, current, w.teamA);
        QSet<int> rows{0, 1};
        QVERIFY(model->removeRows(rows));
        QVERIFY(!model->isDirty());
    }

    // --- sort order of the list ---

    void lesserALH_data()
    {
        QTest::addColumn<int>("entityType");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending");  // column-0 texts top to bottom
        QTest::addColumn<QStringList>("descending");

        // source rows, in this order (column 0 names the row):
        //   "<alle>": Oberliga | Cedern | Ball      "a": Oberliga | Amsel | Kreuzen
        //   "c": Landesliga | Birke | Zug           "b": Oberliga | Amsel | Ball
        // A typed text that reads like a placeholder is not pinned here.
        const QString all = QStringLiteral("<alle>");
        // Column 1 ascending: Landesliga puts c first; the Oberliga rows tie and column 2 orders
        // them Amsel (a, b) before Cedern; a and b tie again and column 3 puts Ball (b) before
        // Kreuzen (a), giving c, b, a, <alle>.
        QTest::newRow("season, column 1: ties by 2 then 3")
            << int(eEntitySaison) << 1 << QStringList{"c", "b", "a", all} << QStringList{all, "a", "b", "c"};
        QTest::newRow("season, column 3: ties by 1 then 2")
            << int(eEntitySaison) << 3 << QStringList{"b", all, "a", "c"} << QStringList{"c", "a", all, "b"};
        // with a team only the first tie column counts; rows equal there keep
        // the source order in both directions
        QTest::newRow("team, column 1: only column 2 breaks ties")
            << int(eEntityTeam) << 1 << QStringList{"c", "a", "b", all} << QStringList{all, "a", "b", "c"};
        QTest::newRow("team, column 3: only column 1 breaks ties")
            << int(eEntityTeam) << 3 << QStringList{all, "b", "a", "c"} << QStringList{"c", "a", all, "b"};
        // Column 2: a and b are equal on every column used, so they keep their source order, a
        // before b, both ascending and descending.
        QTest::newRow("set play, column 2: ties by 1 then 2")
            << int(eEntityALH) << 2 << QStringList{"a", "b", "c", all} << QStringList{all, "c", "a", "b"};
    }
    // The proxy is built with no facade and given the source directly, not through refill; the
    // same proxy is then sorted up and down on the column and read through its column 0 labels.
    void lesserALH()
    {
        QFETCH(int, entityType);
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QFETCH(QStringList, descending);
        QStandardItemModel source;
        const QList<QStringList> rows{{"<alle>", "Oberliga", "Cedern", "Ball"},
                                      {"a", "Oberliga", "Amsel", "Kreuzen"},
                                      {"c", "Landesliga", "Birke", "Zug"},
                                      {"b", "Oberliga", "Amsel", "Ball"}};
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items << new QStandardItem(text);
            source.appendRow(items);
        }
        BX_DB_SortTableModel proxy(nullptr, eViewPlaybook, static_cast<eEntityType>(entityType));
        proxy.setSourceModel(&source);
        // Reads the row labels in column 0 in the proxy's current order.
        const auto order = [&proxy]() {
            QStringList texts;
            for (int r = 0; r < proxy.rowCount(); ++r)
                texts << proxy.index(r, 0).data().toString();
            return texts;
        };
        proxy.sort(column, Qt::AscendingOrder);
        QCOMPARE(order(), ascending);
        proxy.sort(column, Qt::DescendingOrder);
        QCOMPARE(order(), descending);
    }
};

BX_TEST_CLASS(TstPlaybookView)

#include "tst_playbookview.moc"
