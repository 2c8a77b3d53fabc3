// The squad table of the team view: column layouts per selection kind and
// explorer grouping, edits through the real delegate editors landing in the
// stored forms, the add row, the player import, removal, and sorting with
// the add row kept last.
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_ViewModelTeams.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"
#include "BX_UI_DelegateTeams.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace BX_TestTeamViews;

namespace {

// Drives the teams view model, its sort proxy and the teams delegate against a seeded in-memory
// database. open() seeds the shared world and appointments, chooses a selection by a kind name and
// selects it for the teams view. It then calls updateTeam and refillForCurrentView so that the
// model and proxy match that selection. Tests read headers and rows from the model, edit through a
// real QTableView with the delegate's editors, and after accept() read the stored values with
// plain SQL. The model's last row is an add row, and the sorting tests check that it stays last
// through the proxy.
struct TeamsWorld
{
    // Owns the database; the model and proxy pointers come from it and travel with it when open()
    // returns the world.
    std::unique_ptr<BX_DataBase> db;
    // Stays null when opening or seeding fails, because open() then returns a default-constructed
    // world.
    BX_DB_ViewModelTeams *model = nullptr;
    BX_DB_SortTableModel *proxy = nullptr;
};

// the entity of a selection name used in the data tables
BX_DB_Entity *selectionEntity(BX_DataBase &db, const QString &kind, BX_DB_Entity **parent, int *mode)
{
    *parent = entity(db, eEntitySaison, 1);
    *mode = 0;
    // By default the parent is season 1 and mode is 0; league, club, player, team and appointment
    // kinds keep that and return entity 1 of their type.
    if (kind == QLatin1String("liga"))
        return entity(db, eEntityLiga, 1);
    if (kind == QLatin1String("verein"))
        return entity(db, eEntityVerein, 1);
    // Both season kinds select season 1 with no parent; mode 1 gives the club-first layout
    // (Verein, Mannschaft) and mode 0 the league-first layout (Liga, Verein) that columnLayout
    // expects.
    if (kind == QLatin1String("saison-club") || kind == QLatin1String("saison-league")) {
        *mode = kind == QLatin1String("saison-club") ? 1 : 0;
        *parent = nullptr;
        return entity(db, eEntitySaison, 1);
    }
    if (kind == QLatin1String("spieler"))
        return entity(db, eEntitySpieler, 1);
    if (kind == QLatin1String("team"))
        return entity(db, eEntityTeam, 1);
    if (kind == QLatin1String("termin"))
        return entity(db, eEntityTermin, 1);
    // Any other kind, such as "none", yields no entity, so the view is selected with nothing
    // current.
    return nullptr;
}

}

class TstTeamsView : public QObject
{
    Q_OBJECT

private:
    // Builds a new world for one selection kind and returns an empty world when creating or
    // seeding the database fails. It selects the entity for the teams view, fetches the view model
    // with qobject_cast (null if the view model is of another type), and fills the model and then
    // the proxy, so tests start from rows that are already loaded.
    TeamsWorld open(const QString &kind)
    {
        TeamsWorld w;
        w.db = BX_TestModels::openMemory();
        if (!w.db || !seedWorld(*w.db) || !seedAppointments(*w.db))
            return TeamsWorld();
        BX_DB_Entity *parent = nullptr;
        int mode = 0;
        BX_DB_Entity *current = selectionEntity(*w.db, kind, &parent, &mode);
        select(*w.db, eViewTeams, current, parent, mode);
        w.model = qobject_cast<BX_DB_ViewModelTeams *>(w.db->getViewModel(eViewTeams));
        w.proxy = w.db->getSortViewModel(eViewTeams);
        // updateTeam reloads the rows for the current selection and the proxy is refilled from the
        // model; sorting() repeats both after it seeds more rows.
        if (w.model) {
            w.model->updateTeam();
            w.proxy->refillForCurrentView(w.model);
        }
        return w;
    }

    // Opens the editor of a proxy cell in a real table view and returns it.
    QWidget *openEditor(QTableView &view, const QModelIndex &index)
    {
        // indexWidget returns null when the delegate opened no editor, which tests use to show
        // that a cell is read-only.
        view.setCurrentIndex(index);
        view.edit(index);
        return view.indexWidget(index);
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    void columnLayout_data();
    void columnLayout();
    void addRowTexts_data();
    void addRowTexts();
    void noSelectionNothing();
    void editsLandInStoredForms_data();
    void editsLandInStoredForms();
    void emptyDateEditorWritesNothing_data();
    void emptyDateEditorWritesNothing();
    void playerSelectionEditsNumber();
    void addRow_data();
    void addRow();
    void addRowOnlyForTeams_data();
    void addRowOnlyForTeams();
    void importPlayers_data();
    void importPlayers();
    void removeRowsMarksUntilSubmit();
    void displayRoleWritesNothing();
    void sorting_data();
    void sorting();
};

void TstTeamsView::columnLayout_data()
{
    // rows counts the add row too: a team with two squad entries gives 3.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("firstRow");

    // The eight squad columns a team shows; wider selections put context columns in front of them.
    const QStringList squad{"Name", "Nummer", "Position", "Bemerkung", "Steckbrief", "Größe", "Gewicht", "Geb.-Datum"};
    // A league prefixes the club; its first row starts with the club name and the rest matches the
    // team layout.
    QTest::newRow("league") << "liga" << (QStringList{"Verein"} + squad) << 4
                            << "TSV|Anna Berg|7|TW|Kapitaen|schnell|180|70|05.01.2000";
    QTest::newRow("club") << "verein" << (QStringList{"Mannschaft"} + squad) << 4
                          << "Herren|Anna Berg|7|TW|Kapitaen|schnell|180|70|05.01.2000";
    QTest::newRow("season by club") << "saison-club" << (QStringList{"Verein", "Mannschaft"} + squad) << 5
                                    << "TSV|Herren|Anna Berg|7|TW|Kapitaen|schnell|180|70|05.01.2000";
    QTest::newRow("season by league") << "saison-league" << (QStringList{"Liga", "Verein"} + squad) << 5
                                      << "Oberliga|TSV|Anna Berg|7|TW|Kapitaen|schnell|180|70|05.01.2000";
    // A player selection lists that player's entries by season, league and club, with only the
    // squad fields and none of the personal columns.
    QTest::newRow("player") << "spieler"
                            << QStringList{"Saison", "Liga", "Verein", "Nummer", "Position", "Bemerkung"} << 3
                            << "2023/24|Oberliga|TSV|7|TW|Kapitaen";
    QTest::newRow("team") << "team" << squad << 3 << "Anna Berg|7|TW|Kapitaen|schnell|180|70|05.01.2000";
    // An appointment selection and no selection both give an empty table with no headers.
    QTest::newRow("appointment") << "termin" << QStringList() << 0 << QString();
    QTest::newRow("nothing") << "none" << QStringList() << 0 << QString();
}

void TstTeamsView::columnLayout()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, titles);
    QFETCH(int, rows);
    QFETCH(QString, firstRow);
    TeamsWorld w = open(kind);
    QVERIFY(w.model);
    QCOMPARE(w.model->columnCount(), titles.size());
    QCOMPARE(headers(w.model), titles);
    QCOMPARE(w.model->rowCount(), rows);
    // The header one past the last column is invalid, so headerData checks the section range.
    QVERIFY(!w.model->headerData(titles.size(), Qt::Horizontal).isValid());
    // rowText joins a row's cell texts with "|", as the expected strings show.
    if (rows > 0)
        QCOMPARE(rowText(w.model, 0), firstRow);
}

void TstTeamsView::addRowTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("addRow");
    // In a team selection the add row shows the prompt in the name column and the column titles in
    // the others.
    QTest::newRow("team") << "team"
                          << "<Spieler hinzufügen>|Nummer|Position|Bemerkung|Steckbrief|Größe|Gewicht|Geb.-Datum";
    // by raw column number, the ninth column has nothing
    QTest::newRow("league") << "liga"
                            << "<Spieler hinzufügen>|Nummer|Position|Bemerkung|Steckbrief|Größe|Gewicht|Geb.-Datum|";
    // The player selection's add row repeats the titles and has no prompt cell.
    QTest::newRow("player") << "spieler" << "Saison|Liga|Verein|Nummer|Position|Bemerkung";
}

void TstTeamsView::addRowTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, addRow);
    TeamsWorld w = open(kind);
    // The add row is always the model's last row.
    QCOMPARE(rowText(w.model, w.model->rowCount() - 1), addRow);
    // every cell reports the bold font; the vertical header of the add row is empty
    QCOMPARE(w.model->index(0, 1).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    QVERIFY(!w.model->headerData(w.model->rowCount() - 1, Qt::Vertical).isValid());
}

void TstTeamsView::noSelectionNothing()
{
    TeamsWorld w = open(QStringLiteral("none"));
    QCOMPARE(w.model->rowCount(), 0);
    QCOMPARE(w.model->columnCount(), 0);
    QVERIFY(!w.model->headerData(0, Qt::Horizontal).isValid());
    // Without a selection insertSpieler refuses.
    QVERIFY(!w.model->insertSpieler(QStringLiteral("Dora Eck")));
    QSet<int> rows{0};
    // removeRows on a row that does not exist still returns true and leaves the model clean.
    QVERIFY(w.model->removeRows(rows));
    QVERIFY(!w.model->isDirty());
    // no editor without a selection
    BX_UI_DelegateTeams delegate(w.db.get(), w.model);
    QWidget parent;
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), w.model->index(0, 0)));
}

void TstTeamsView::editsLandInStoredForms_data()
{
    // column is the proxy column edited in a team selection, sql reads the stored value that must
    // equal expected after accept, and shown is the cell text before accept.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");

    // The name column renames the person in spieler, not a squad field.
    QTest::newRow("name renames the person") << 0 << "Anna Maria Berg" << "SELECT name FROM spieler WHERE id = 1"
                                             << "Anna Maria Berg" << "Anna Maria Berg";
    QTest::newRow("number") << 1 << "23" << "SELECT nummer FROM team_spieler WHERE id = 1" << "23" << "23";
    // The position text "TW, RL" is stored as 13 and shown again as text.
    QTest::newRow("positions") << 2 << "TW, RL" << "SELECT position FROM team_spieler WHERE id = 1" << "13"
                               << "TW, RL";
    QTest::newRow("squad remark") << 3 << "links" << "SELECT bemerkung FROM team_spieler WHERE id = 1" << "links"
                                  << "links";
    // Column 4 writes the person's remark in spieler, while column 3 writes the squad remark in
    // team_spieler.
    QTest::newRow("profile") << 4 << "Linkshaenderin" << "SELECT bemerkung FROM spieler WHERE id = 1"
                             << "Linkshaenderin" << "Linkshaenderin";
    QTest::newRow("height") << 5 << "191" << "SELECT groesse FROM spieler WHERE id = 1" << "191" << "191";
    QTest::newRow("weight") << 6 << "88" << "SELECT gewicht FROM spieler WHERE id = 1" << "88" << "88";
    QTest::newRow("birth date") << 7 << "03.04.1999" << "SELECT datum FROM spieler WHERE id = 1" << "03.04.1999"
                                << "03.04.1999";
}

void TstTeamsView::editsLandInStoredForms()
{
    QFETCH(int, column);
    QFETCH(QString, input);
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    TeamsWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_UI_DelegateTeams delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    // Keys are sent to real widgets, so the view is shown and the test waits until its window is
    // exposed.
    view.resize(900, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QSignalSpy changed(w.model, &BX_DB_ViewModel::modelChanged);
    const QModelIndex index = w.proxy->index(0, column);
    QWidget *editor = openEditor(view, index);
    QVERIFY(editor);
    // The editor type decides how the input goes in: the date edit is set directly, the spin box
    // gets select-all and typed digits, the editable name combo box starts on the current name,
    // and a line edit is typed into.
    if (auto *date = qobject_cast<QDateEdit *>(editor)) {
        QCOMPARE(date->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(date->date(), QDate(2000, 1, 5));
        date->setDate(QDate::fromString(input, QStringLiteral("dd.MM.yyyy")));
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, input);
    } else if (auto *box = qobject_cast<QComboBox *>(editor)) {
        QVERIFY(box->isEditable());
        QCOMPARE(box->currentText(), QStringLiteral("Anna Berg"));
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), input);
    } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->selectAll();
        QTest::keyClicks(line, input);
        QCOMPARE(line->text(), input); // the position validator lets the text through
    } else {
        QFAIL("unexpected editor");
    }
    // Return commits through the delegate; processEvents lets the editor close before the checks
    // that follow.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(!view.indexWidget(index));
    // A commit emits one modelChanged, and the change stays pending until accept writes it.
    QCOMPARE(changed.count(), 1);
    QVERIFY(w.model->isDirty());
    // The proxy cell shows the new value while the model is still dirty.
    QCOMPARE(index.data().toString(), shown);
    QVERIFY(w.model->accept());
    QVERIFY(!w.model->isDirty());
    QCOMPARE(stored(*w.db, sql), expected);
}

void TstTeamsView::emptyDateEditorWritesNothing_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("opened and closed") << false << "";
    QTest::newRow("changed by the user") << true << "24.12.2001";
}

void TstTeamsView::emptyDateEditorWritesNothing()
{
    QFETCH(bool, change);
    QFETCH(QString, expected);
    TeamsWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_UI_DelegateTeams delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // row 1 is Bea Cole, who has no birth date
    const QModelIndex index = w.proxy->index(1, 7);
    QCOMPARE(w.proxy->index(1, 0).data().toString(), QStringLiteral("Bea Cole"));
    // A missing birth date shows as an empty cell.
    QCOMPARE(index.data().toString(), QString());
    auto *editor = qobject_cast<QDateEdit *>(openEditor(view, index));
    QVERIFY(editor);
    if (change)
        editor->setDate(QDate(2001, 12, 24));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Opening and closing the date editor without a change leaves the model clean, so an empty
    // date is not overwritten by what the editor showed.
    QCOMPARE(w.model->isDirty(), change);
    QVERIFY(w.model->accept());
    // Unchanged, the stored date stays empty.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT datum FROM spieler WHERE id = 2")), expected);
}

void TstTeamsView::playerSelectionEditsNumber()
{
    TeamsWorld w = open(QStringLiteral("spieler"));
    // Anna's entry in team 3 is the second row; column 3 is "Nummer"
    QCOMPARE(rowText(w.model, 1), QStringLiteral("2023/24|Landesliga|TSV|4|LA|"));
    // Only the number column is writable in a player selection; setData on the season column
    // returns false.
    QVERIFY(w.model->setData(w.model->index(1, 3), 12, Qt::EditRole));
    QVERIFY(!w.model->setData(w.model->index(1, 0), QStringLiteral("x"), Qt::EditRole));
    QVERIFY(w.model->accept());
    // Only entry 4 changes; entry 1 in the first row keeps its number 7.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT nummer FROM team_spieler WHERE id = 4")), QStringLiteral("12"));
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT nummer FROM team_spieler WHERE id = 1")), QStringLiteral("7"));
    // outside a team selection the context and name columns open no editor
    BX_UI_DelegateTeams delegate(w.db.get(), w.model);
    QWidget parent;
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), w.model->index(0, 2)));
    std::unique_ptr<QWidget> spin(delegate.createEditor(&parent, QStyleOptionViewItem(), w.model->index(0, 3)));
    QVERIFY(qobject_cast<QSpinBox *>(spin.get()));
}

void TstTeamsView::addRow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("squadRows");
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("toasts");

    QTest::newRow("blank ignored") << "   " << false << 2 << 5 << 0;
    QTest::newRow("new name creates player and entry") << "Gina Hahn" << true << 3 << 6 << 0;
    QTest::newRow("known player joins") << "Cara Dietz" << true << 3 << 5 << 0;
    QTest::newRow("duplicate refused") << "Bea Cole" << false << 2 << 5 << 1;
}

void TstTeamsView::addRow()
{
    QFETCH(QString, typed);
    QFETCH(bool, added);
    QFETCH(int, squadRows);
    QFETCH(int, players);
    QFETCH(int, toasts);
    // MessageCatcher collects any message box; the test ends by requiring that it caught none.
    BX_TestDb::MessageCatcher catcher;
    TeamsWorld w = open(QStringLiteral("team"));
    QTableView view;
    view.setModel(w.proxy);
    BX_UI_DelegateTeams delegate(w.db.get(), w.model, &view);
    view.setItemDelegate(&delegate);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);
    QSignalSpy toast(w.db.get(), &BX_DataBase::showToast);

    const QModelIndex addIndex = w.proxy->index(w.proxy->rowCount() - 1, 0);
    QCOMPARE(addIndex.data().toString(), QStringLiteral("<Spieler hinzufügen>"));
    // only column 0 of the add row has an editor
    view.edit(w.proxy->index(w.proxy->rowCount() - 1, 1));
    QVERIFY(!view.indexWidget(w.proxy->index(w.proxy->rowCount() - 1, 1)));
    auto *box = qobject_cast<QComboBox *>(openEditor(view, addIndex));
    QVERIFY(box);
    // The combo box opens on an empty first item, with the known players listed after it.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), QString());
    QCOMPARE(box->itemText(1), QStringLiteral("Anna Berg"));
    QTest::keyClicks(box->lineEdit(), typed);
    // Return on the box commits the typed text.
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();

    QCOMPARE(table.count(), added ? 1 : 0);
    QCOMPARE(toast.count(), toasts);
    // rowCount includes the add row, hence the extra one.
    QCOMPARE(w.model->rowCount(), squadRows + 1);
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = 1")),
             QString::number(squadRows));
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM spieler")), QString::number(players));
    // The newest entry of team 1, by descending id, carries the typed name.
    if (added)
        QCOMPARE(stored(*w.db, QStringLiteral("SELECT s.name FROM team_spieler t JOIN spieler s ON s.id = t.spieler "
                                              "WHERE t.team = 1 ORDER BY t.id DESC")),
                 typed);
    QVERIFY(catcher.texts.isEmpty());
}

void TstTeamsView::addRowOnlyForTeams_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    // column is where the name column sits in each layout: after one context column for a league
    // or club, after two for a season.
    QTest::newRow("league") << "liga" << 1;
    QTest::newRow("club") << "verein" << 1;
    QTest::newRow("season") << "saison-club" << 2;
}

void TstTeamsView::addRowOnlyForTeams()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    TeamsWorld w = open(kind);
    const int squadBefore = stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM team_spieler")).toInt();
    const int addRow = w.model->rowCount() - 1;
    QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);
    // the name column of the add row: the selection's id is no team id
    QVERIFY(!w.model->setData(w.model->index(addRow, column), QStringLiteral("Gina Hahn"), Qt::EditRole));
    // insertSpieler and importPlayers refuse as well, and none of the three attempts emits
    // tableChanged or makes the model dirty.
    QVERIFY(!w.model->insertSpieler(QStringLiteral("Gina Hahn")));
    QVERIFY(!w.model->importPlayers({{QStringLiteral("Gina Hahn"), 3}}));
    QCOMPARE(table.count(), 0);
    QVERIFY(!w.model->isDirty());
    QCOMPARE(w.model->rowCount(), addRow + 1);
    // Nothing reaches the stored squad table.
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM team_spieler")).toInt(), squadBefore);
    // and its delegate opens no editor there
    BX_UI_DelegateTeams delegate(w.db.get(), w.model);
    QWidget parent;
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), w.model->index(addRow, column)));
}

void TstTeamsView::importPlayers_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<int>("squadRows");

    // Two new names are added and the one already listed is skipped; one tableChanged covers the
    // whole import.
    QTest::newRow("two new, one listed") << QStringList{"Gina Hahn", "Ida Jung", "Anna Berg"} << true << 1 << 4;
    // When nothing is added, importPlayers returns false and emits no signal.
    QTest::newRow("only listed") << QStringList{"Anna Berg", "Bea Cole"} << false << 0 << 2;
    QTest::newRow("empty list") << QStringList() << false << 0 << 2;
}

void TstTeamsView::importPlayers()
{
    QFETCH(QStringList, names);
    QFETCH(bool, result);
    QFETCH(int, signalCount);
    QFETCH(int, squadRows);
    TeamsWorld w = open(QStringLiteral("team"));
    QList<std::pair<QString, int>> players;
    // Numbers start at 20 and follow list position, so the second name gets 21.
    for (int i = 0; i < names.size(); ++i)
        players.append({names.at(i), 20 + i});
    QSignalSpy table(w.model, &BX_DB_ViewModel::tableChanged);
    QCOMPARE(w.model->importPlayers(players), result);
    QCOMPARE(table.count(), signalCount);
    QCOMPARE(w.model->rowCount(), squadRows + 1);
    QVERIFY(w.model->accept());
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = 1")),
             QString::number(squadRows));
    // The second name is stored with number 21.
    if (result)
        QCOMPARE(stored(*w.db, QStringLiteral("SELECT t.nummer FROM team_spieler t JOIN spieler s ON s.id = t.spieler "
                                              "WHERE s.name = 'Ida Jung'")),
                 QStringLiteral("21"));
}

void TstTeamsView::removeRowsMarksUntilSubmit()
{
    TeamsWorld w = open(QStringLiteral("team"));
    // Dangling references are taken before and compared after, so removing a squad entry must not
    // add new ones.
    const QStringList danglingBefore = BX_TestDb::danglingReferences(w.db->getSqlDatabase());
    QSet<int> rows{0, 5}; // row 5 is past the add row and is ignored
    QVERIFY(w.model->removeRows(rows));
    // A removed row stays visible until accept, marked "!" in its vertical header.
    QCOMPARE(w.model->headerData(0, Qt::Vertical).toString(), QStringLiteral("!"));
    QVERIFY(w.model->isDirty());
    // reject takes the mark away again.
    QVERIFY(w.model->reject());
    QVERIFY(w.model->headerData(0, Qt::Vertical).toString() != QLatin1String("!"));
    QVERIFY(w.model->removeRows(rows));
    QVERIFY(w.model->accept());
    // After accept, updateTeam reloads from the tables, leaving one squad entry and the add row.
    w.model->updateTeam();
    QCOMPARE(w.model->rowCount(), 2);
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE id = 1")), QStringLiteral("0"));
    // the person stays
    QCOMPARE(stored(*w.db, QStringLiteral("SELECT COUNT(*) FROM spieler WHERE id = 1")), QStringLiteral("1"));
    QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), danglingBefore);
}

void TstTeamsView::displayRoleWritesNothing()
{
    TeamsWorld w = open(QStringLiteral("team"));
    QSignalSpy changed(w.model, &BX_DB_ViewModel::modelChanged);
    // setData with DisplayRole returns true but writes nothing: no modelChanged, the model is not
    // dirty and the number is still 7.
    QVERIFY(w.model->setData(w.model->index(0, 1), 99, Qt::DisplayRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!w.model->isDirty());
    QCOMPARE(w.model->index(0, 1).data().toInt(), 7);
}

void TstTeamsView::sorting_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<int>("readColumn");
    QTest::addColumn<QStringList>("expected");

    const QString add = QStringLiteral("<Spieler hinzufügen>");
    // Team rows are read by name in column 0, and the add row stays last in both directions.
    QTest::newRow("team by number") << "team" << 1 << false << 0
                                    << QStringList{"Dora Eck", "Anna Berg", "Bea Cole", "Emil Fink", add};
    QTest::newRow("team by number, descending") << "team" << 1 << true << 0
                                                << QStringList{"Emil Fink", "Bea Cole", "Anna Berg", "Dora Eck", add};
    QTest::newRow("team by birth date") << "team" << 7 << false << 0
                                        << QStringList{"Emil Fink", "Anna Berg", "Dora Eck", "Bea Cole", add};
    QTest::newRow("team by name, descending") << "team" << 0 << true << 0
                                              << QStringList{"Emil Fink", "Dora Eck", "Bea Cole", "Anna Berg", add};
    // League numbers sort as numbers (9 before 10) and are read from the same column, where the
    // add row shows its raw-column title "Position".
    QTest::newRow("league by number") << "liga" << 2 << false << 2
                                      << QStringList{"3", "7", "9", "10", "11", "Position"};
    QTest::newRow("league by number, descending") << "liga" << 2 << true << 2
                                                  << QStringList{"11", "10", "9", "7", "3", "Position"};
    // In the club-first season layout column 9 is the birth date; a player in two teams appears
    // twice, and column 2 of the add row again reads "Position".
    QTest::newRow("season by birth date") << "saison-club" << 9 << false << 2
                                          << QStringList{"Cara Dietz", "Emil Fink", "Anna Berg", "Anna Berg",
                                                         "Dora Eck", "Bea Cole", "Position"};
}

void TstTeamsView::sorting()
{
    QFETCH(QString, kind);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(int, readColumn);
    QFETCH(QStringList, expected);
    TeamsWorld w = open(kind);
    // seedLargerSquad adds rows after open(), so the model and proxy are refilled before sorting.
    QVERIFY(seedLargerSquad(*w.db));
    w.model->updateTeam();
    w.proxy->refillForCurrentView(w.model);
    w.proxy->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    QCOMPARE(columnTexts(w.proxy, readColumn), expected);
}

BX_TEST_CLASS(TstTeamsView)
#include "tst_teamsview.moc"
