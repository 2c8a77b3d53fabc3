// The games list of the games view: its shape per explorer selection, the
// club and kind texts (a missing team or club shows an empty text), edits of
// date, time and kind in their stored forms, the delegate's editors, the
// order and partial failure of accept, reject, opening a game and sorting.
#include "BX_DB_DelegateEditors.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestGameFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_DelegateSpiele.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

using BX_TestGame::Fixture;

namespace {

// Looks up the games view by its view kind in the fixture's database. The qobject_cast yields null
// if that view is not a BX_DB_ViewModelSpiele; only shape checks for null, and the other tests use
// the result directly.
BX_DB_ViewModelSpiele *gamesModel(Fixture &f)
{
    return qobject_cast<BX_DB_ViewModelSpiele *>(f.db->getViewModel(eViewSpiele));
}

// the view-model row of a game under the current filter
int rowOfGame(BX_DB_ViewModelSpiele *model, int id)
{
    // Asks the underlying table model for the row of a game id. Callers treat a negative result as
    // absent, as cellTexts shows by checking row >= 0.
    return model->spielModel()->rowOfId(id);
}

}

// Each slot builds its own Fixture and opens it, so no database or model state carries from one
// test to the next. Stored settings are the exception, and init clears them.
class TstGamesView : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and before each of its data rows, so settings written by one
    // case cannot change the next case's shape or sort order.
    void init() { BX_Test::clearSettings(); }
    void shape_data();
    void shape();
    void cellTexts_data();
    void cellTexts();
    void editsInStoredForms_data();
    void editsInStoredForms();
    void editsOutsideTheList();
    void delegateTimeEdit();
    void delegateKindBox();
    void acceptIsOneAction();
    void acceptReportsUnwrittenActions();
    void rejectDropsLoadedGame();
    void setEntity_data();
    void setEntity();
    void removeRowsCollectsGames();
    void sortsByDate();
};

// Each row gives an explorer selection (kind and id, plus an optional parent) and the expected
// table size. The rows count is the listed games plus one trailing title row: "season" has four
// games and so 5 rows. "season without games" still has that single title row, with 6 columns.
// Selections that hold no games list (nothing, a player, a game) give a 0 x 0 table.
void TstGamesView::shape_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("parentKind");
    QTest::addColumn<int>("parentId");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("games");

    QTest::newRow("nothing") << int(eEntityNone) << 0 << int(eEntityNone) << 0 << 0 << 0 << QList<int>{};
    QTest::newRow("player") << int(eEntitySpieler) << 1 << int(eEntityNone) << 0 << 0 << 0 << QList<int>{};
    QTest::newRow("game") << int(eEntitySpiel) << 1 << int(eEntityTeam) << 1 << 0 << 0 << QList<int>{};
    QTest::newRow("season without games") << int(eEntitySaison) << 2 << int(eEntityNone) << 0 << 1 << 6
                                          << QList<int>{};
    QTest::newRow("season") << int(eEntitySaison) << 1 << int(eEntityNone) << 0 << 5 << 6 << QList<int>{1, 2, 3, 4};
    QTest::newRow("team") << int(eEntityTeam) << 1 << int(eEntityNone) << 0 << 4 << 6 << QList<int>{1, 2, 3};
    QTest::newRow("league in season") << int(eEntityLiga) << 1 << int(eEntitySaison) << 1 << 5 << 6
                                      << QList<int>{1, 2, 3, 4};
    QTest::newRow("club in season") << int(eEntityVerein) << 2 << int(eEntitySaison) << 1 << 4 << 6
                                    << QList<int>{1, 2, 4};
}

void TstGamesView::shape()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, parentKind);
    QFETCH(int, parentId);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QList<int>, games);

    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    QVERIFY(model);
    // eEntityNone maps to a null entity, so the "nothing" row selects null instead of asking the
    // fixture for an entity of kind none.
    BX_DB_Entity *current = kind == eEntityNone ? nullptr : f.entity(static_cast<eEntityType>(kind), id);
    BX_DB_Entity *parent = parentKind == eEntityNone ? nullptr : f.entity(static_cast<eEntityType>(parentKind), parentId);
    f.select(current, parent);
    // updateSpiel returns true exactly when something is selected. This holds even for selections
    // that then list no rows, such as a player.
    QCOMPARE(model->updateSpiel(), current != nullptr);

    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->columnCount(), columns);
    // An empty table has neither game rows nor a title row to check.
    if (rows == 0)
        return;
    // the games of the selection, each once
    QList<int> listed;
    // The loop stops before the last row, which holds titles and not a game. Sorting the ids makes
    // the check independent of the model's row order.
    for (int r = 0; r < rows - 1; ++r)
        listed << model->spielModel()->getRecord(r)->id;
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, games);
    // the last row repeats the column titles
    const QStringList titles{QString(), "Datum", "Uhrzeit", "Heim", "Gast", "Art"};
    // Column 0 is the magnifier column with an empty title. The title row's cells and the
    // horizontal header carry the same six texts.
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(model->data(model->index(rows - 1, c)).toString(), titles.at(c));
        QCOMPARE(model->headerData(c, Qt::Horizontal).toString(), titles.at(c));
    }
    // Column 6 lies past the last column and has no header. A date cell gives no value for the
    // edit role.
    QVERIFY(!model->headerData(6, Qt::Horizontal).isValid());
    QVERIFY(!model->data(model->index(0, 1), Qt::EditRole).isValid());
}

// Expected texts of columns 1 to 5 for four games of season 1. Game 2 has kind 0 and shows the
// placeholder "<Spielart>". Games 3 and 4 cover a home side that is missing at the club level and
// at the team level.
void TstGamesView::cellTexts_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("kind set") << 1 << QStringList{"05.01.2015", "18:00", "HSG Nord", "TV Sued", "Punktspiel"};
    QTest::newRow("no kind") << 2 << QStringList{"15.01.2015", "20:00", "TV Sued", "HSG Nord", "<Spielart>"};
    QTest::newRow("home club missing") << 3 << QStringList{"01.02.2015", "17:00", "", "HSG Nord", "Pokalspiel"};
    QTest::newRow("home team missing") << 4 << QStringList{"02.02.2015", "16:00", "", "TV Sued", "Punktspiel"};
}

void TstGamesView::cellTexts()
{
    QFETCH(int, game);
    QFETCH(QStringList, texts);
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntitySaison, 1));
    model->updateSpiel();
    const int row = rowOfGame(model, game);
    QVERIFY(row >= 0);
    // Column 0 of a game row has no display value. The loop below indexes texts with c - 1 because
    // the list starts at column 1.
    QVERIFY(!model->data(model->index(row, 0)).isValid());
    for (int c = 1; c <= 5; ++c)
        QCOMPARE(model->data(model->index(row, c)).toString(), texts.at(c - 1));
    // the vertical header is the table model's own
    QCOMPARE(model->headerData(row, Qt::Vertical), model->spielModel()->headerData(row, Qt::Vertical));
}

// Each row edits game 1 in one column. It states whether setData succeeds, how many modelChanged
// signals follow, which spiel_termin column to read after accept and its text, and the text shown.
// Dates and times are given in Qt::TextDate form and are stored as "07.02.2015" and "18:30". The
// kind is stored as a number and shown as its name, for example 3 as "Pokalspiel".
void TstGamesView::editsInStoredForms_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("storedColumn");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    const QString date = QDate(2015, 2, 7).toString(Qt::TextDate);
    const QString time = QTime(18, 30).toString(Qt::TextDate);
    QTest::newRow("date") << 1 << QVariant(date) << true << 1 << "datum" << "07.02.2015" << "07.02.2015";
    // A text that does not parse as a date is refused without a signal. After accept the stored
    // date is still the fixture's "05.01.2015".
    QTest::newRow("unreadable date") << 1 << QVariant("31.31.") << false << 0 << "datum" << "05.01.2015"
                                     << "05.01.2015";
    QTest::newRow("time") << 2 << QVariant(time) << true << 1 << "uhrzeit" << "18:30" << "18:30";
    QTest::newRow("kind") << 5 << QVariant(3) << true << 1 << "spiel_art" << "3" << "Pokalspiel";
    QTest::newRow("no kind") << 5 << QVariant(0) << true << 1 << "spiel_art" << "0" << "<Spielart>";
    // The club columns are not editable through setData: the call returns false, emits nothing,
    // and heim keeps 1.
    QTest::newRow("home club") << 3 << QVariant("x") << false << 0 << "heim" << "1" << "HSG Nord";
    // The magnifier column accepts the write (true) but changes nothing and emits no signal. Its
    // display stays empty.
    QTest::newRow("magnifier") << 0 << QVariant(1) << true << 0 << "datum" << "05.01.2015" << "";
}

void TstGamesView::editsInStoredForms()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, result);
    QFETCH(int, emitted);
    QFETCH(QString, storedColumn);
    QFETCH(QString, stored);
    QFETCH(QString, shown);

    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    const int row = rowOfGame(model, 1);
    // The spy is created after updateSpiel, so it counts only the signals from the setData below.
    QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);

    QCOMPARE(model->setData(model->index(row, column), value, Qt::EditRole), result);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(model->data(model->index(row, column)).toString(), shown);
    // the edit is pending until accept, then stored in its stored form
    QVERIFY(model->accept());
    // The query is built from the data row's column name. Every row reads game 1's record.
    QCOMPARE(f.stored(QStringLiteral("SELECT %1 FROM spiel_termin WHERE id = 1").arg(storedColumn)).toString(), stored);
    // After accept nothing is pending, including for rows whose setData was refused.
    QVERIFY(!model->isDirty());
}

// Writes to a listed game's time cell through paths other than a plain edit with the list shown.
void TstGamesView::editsOutsideTheList()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    const QModelIndex index = model->index(rowOfGame(model, 1), 2);
    const QString time = QTime(9, 0).toString(Qt::TextDate);
    QVERIFY(index.isValid());
    // only the edit role writes
    QVERIFY(!model->setData(index, time, Qt::DisplayRole));
    QVERIFY(!model->isDirty());
    // nothing selected: refused; a player selected: accepted, nothing happens
    f.select(nullptr);
    // With nothing selected, the same index's edit-role write returns false.
    QVERIFY(!model->setData(index, time, Qt::EditRole));
    f.select(f.entity(eEntitySpieler, 1));
    QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
    // With a player selected, setData returns true yet emits nothing and leaves the model clean.
    // The headers then give nothing: the horizontal header of column 1 is invalid, and the
    // vertical header of row 0 converts to 0.
    QVERIFY(model->setData(index, time, Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!model->isDirty());
    QVERIFY(!model->headerData(1, Qt::Horizontal).isValid());
    QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), 0);
}

// The delegate receives proxy indices, mapped from the games model through the sort proxy of
// eViewSpiele, and edits the time column with a QTimeEdit. The final check traces lupeRect: a
// height of 31 leaves a side of 31 - 2 = 29, the top is 20 + 1 = 21, and the left is 10 + (100 -
// 29) / 2 = 10 + 35 = 45, with the half pixel dropped.
void TstGamesView::delegateTimeEdit()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpiele);
    QCOMPARE(proxy->sourceModel(), model);
    BX_UI_DelegateSpiele delegate(f.db.get(), model);
    const QModelIndex index = proxy->mapFromSource(model->index(rowOfGame(model, 1), 2));

    QWidget parent;
    // For the time column the delegate creates a QTimeEdit, and setEditorData loads game 1's
    // stored 18:00 into it.
    QWidget *editor = delegate.createEditor(&parent, QStyleOptionViewItem(), index);
    auto *timeEdit = qobject_cast<QTimeEdit *>(editor);
    QVERIFY(timeEdit);
    delegate.setEditorData(editor, index);
    QCOMPARE(timeEdit->time(), QTime(18, 0));
    timeEdit->setTime(QTime(18, 30));
    QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
    // setModelData writes through the proxy into the games model. This gives exactly one
    // modelChanged and the text "18:30" before accept stores it.
    delegate.setModelData(editor, proxy, index);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(index.data().toString(), QStringLiteral("18:30"));
    QVERIFY(model->accept());
    QCOMPARE(f.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 1").toString(), QStringLiteral("18:30"));

    // the magnifier column opens the game instead of an editor
    QSignalSpy opened(model, &BX_DB_ViewModel::teamEntityChanged);
    // createEditor on column 0 returns no editor. Instead it emits teamEntityChanged once, the
    // same signal setEntity sends.
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), index.siblingAtColumn(0)));
    QCOMPARE(opened.count(), 1);
    // no editor for the clubs
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), index.siblingAtColumn(3)));
    // the magnifier: a square one pixel inside the row's height, centred in its column
    QCOMPARE(BX_DB_DelegateEditors::lupeRect(QRect(10, 20, 100, 31)), QRect(45, 21, 29, 29));
}

// The kind column gets a QComboBox whose first entry is "<Spielart>" with data 0, and
// setEditorData selects game 1's current kind, "Punktspiel". Unlike the time test, setModelData
// here gets the games model directly instead of the proxy.
void TstGamesView::delegateKindBox()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    BX_UI_DelegateSpiele delegate(f.db.get(), model);
    const QModelIndex index = model->index(rowOfGame(model, 1), 5);
    QWidget parent;
    auto *box = qobject_cast<QComboBox *>(delegate.createEditor(&parent, QStyleOptionViewItem(), index));
    QVERIFY(box);
    QCOMPARE(box->itemText(0), QStringLiteral("<Spielart>"));
    QCOMPARE(box->itemData(0).toInt(), 0);
    delegate.setEditorData(box, index);
    QCOMPARE(box->currentText(), QStringLiteral("Punktspiel"));
    // choosing "<Spielart>" writes kind 0
    box->setCurrentIndex(0);
    // Picking index 0 writes kind 0. It is shown as the placeholder and stored as 0 after accept.
    delegate.setModelData(box, model, index);
    QCOMPARE(index.data().toString(), QStringLiteral("<Spielart>"));
    QVERIFY(model->accept());
    QCOMPARE(f.stored("SELECT spiel_art FROM spiel_termin WHERE id = 1").toInt(), 0);
}

// Accept writes the pending edits of the person, squad, game-player and games models as one
// action. A trigger aborts every update of spiel_termin, so the failing game row must undo the
// other three writes. Every edit must stay pending, the driver's message must be reported once,
// and no override cursor may remain.
void TstGamesView::acceptIsOneAction()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    // The trigger is created after updateSpiel and before any edit, so loading is unaffected and
    // only accept's UPDATE of the game fails.
    QVERIFY(f.exec("CREATE TRIGGER no_game_update BEFORE UPDATE ON spiel_termin "
                   "BEGIN SELECT RAISE(ABORT, 'games are locked'); END"));

    // a pending edit in each of the four models
    BX_DB_TableModel *persons = f.db->getTableModel(eEntitySpieler);
    // Renames person 6 from the stored "Fay Ott". The cached entity takes the new name while the
    // record is still unwritten.
    QVERIFY(persons->setData(persons->index(persons->rowOfId(6), 1), "Fay Otto"));
    BX_DB_TableModel *squads = f.db->getTableModel(eEntityTeamSpieler);
    const int squadRow = squads->rowCount();
    // Appends a squad row and fills it column by column. After the retry, its id 100 is read back
    // as team 1, player 6, number 3.
    QVERIFY(squads->insertRows(squadRow, 1));
    const QList<QVariant> squadValues{100, 1, 6, 3, 0, QString()};
    for (int c = 0; c < squadValues.size(); ++c)
        QVERIFY(squads->setData(squads->index(squadRow, c), squadValues.at(c)));
    BX_DB_TableModel *gamePlayers = f.db->getTableModel(eEntitySpielSpieler);
    // Fetches all rows before looking up record 2, whose column 3 (stored as nummer 7) is set to
    // 70.
    gamePlayers->fetchAllRows();
    QVERIFY(gamePlayers->setData(gamePlayers->index(gamePlayers->rowOfId(2), 3), 70));
    // The games model's own edit moves game 1's time to 19:00.
    QVERIFY(model->setData(model->index(rowOfGame(model, 1), 2), QTime(19, 0).toString(Qt::TextDate)));
    QVERIFY(model->isDirty());

    BX_DB_Entity *fay = persons->getEntity(6);
    // The catcher collects the message texts shown during accept, and exactly one is expected.
    BX_TestDb::MessageCatcher catcher;
    QVERIFY(!model->accept());
    QCOMPARE(catcher.texts.size(), 1);
        // the driver's own words follow the loaded Qt translation
        QVERIFY(catcher.texts.first().startsWith("Die Datenbank „") && catcher.texts.first().contains("\ngames are locked"));
    // one action: nothing of it is written, and every model still holds its
    // edit, pending for a retry
    QCOMPARE(f.stored("SELECT name FROM spieler WHERE id = 6").toString(), QStringLiteral("Fay Ott"));
    // Squad row 100 never reached the table.
    QCOMPARE(f.stored("SELECT COUNT(*) FROM team_spieler WHERE id = 100").toInt(), 0);
    QCOMPARE(f.stored("SELECT nummer FROM spiel_spieler WHERE id = 2").toInt(), 7);
    QCOMPARE(f.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 1").toString(), QStringLiteral("18:00"));
    // Person 6 is still the same cached entity object, not a reloaded one, and it keeps the
    // unwritten name.
    QVERIFY(persons->getEntity(6) == fay);
    QCOMPARE(QString(fay->name()), QStringLiteral("Fay Otto"));
    QCOMPARE(persons->data(persons->index(persons->rowOfId(6), 1)).toString(), QStringLiteral("Fay Otto"));
    QCOMPARE(gamePlayers->data(gamePlayers->index(gamePlayers->rowOfId(2), 3)).toInt(), 70);
    QVERIFY(squads->rowOfId(100) >= 0);
    QCOMPARE(model->index(rowOfGame(model, 1), 2).data().toString(), QStringLiteral("19:00"));
    // The three table models and the games model all still report pending edits, so a plain accept
    // can retry.
    for (BX_DB_TableModel *edited : {persons, squads, gamePlayers})
        QVERIFY(edited->isDirty());
    QVERIFY(model->isDirty());
    // The failed accept must not leave an override cursor set.
    QVERIFY(!QGuiApplication::overrideCursor());

    // once the file takes it, a plain retry stores every edit together
    QVERIFY(f.exec("DROP TRIGGER no_game_update"));
    // Once the trigger is dropped, the same accept succeeds. The catcher still holds one text, so
    // the retry shows no further message.
    QVERIFY(model->accept());
    QCOMPARE(catcher.texts.size(), 1);
    QCOMPARE(f.stored("SELECT name FROM spieler WHERE id = 6").toString(), QStringLiteral("Fay Otto"));
    QCOMPARE(f.stored("SELECT team || ',' || spieler || ',' || nummer FROM team_spieler WHERE id = 100").toString(),
             QStringLiteral("1,6,3"));
    QCOMPARE(f.stored("SELECT nummer FROM spiel_spieler WHERE id = 2").toInt(), 70);
    QCOMPARE(f.stored("SELECT uhrzeit FROM spiel_termin WHERE id = 1").toString(), QStringLiteral("19:00"));
    // fay, taken before the failed accept, still points at the cached entity and reads the new
    // name.
    QCOMPARE(QString(fay->name()), QStringLiteral("Fay Otto"));
    QVERIFY(!model->isDirty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

// An action recorded on a loaded game makes the games model dirty without any table edit. When the
// update of spiel_spieler fails, accept returns false and the game and model stay dirty. The retry
// then stores a code containing '|'.
void TstGamesView::acceptReportsUnwrittenActions()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->isLoaded());
    QVERIFY(!model->isDirty());
    // Records one goal action for the player returned by get_SpielSpieler(1, 0). The loaded game
    // alone makes the model dirty.
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(1, 0), eActionTor, true));
    QVERIFY(model->isDirty());
    // The trigger blocks updates of spiel_spieler, the table whose code column the last query
    // reads.
    QVERIFY(f.exec("CREATE TRIGGER no_code_update BEFORE UPDATE ON spiel_spieler "
                   "BEGIN SELECT RAISE(ABORT, 'codes are locked'); END"));

    BX_TestDb::MessageCatcher catcher;
    // the actions could not be written: no success, and the game stays dirty
    QVERIFY(!model->accept());
    QVERIFY(spiel->isChanged());
    QVERIFY(model->isDirty());
    QVERIFY(!QGuiApplication::overrideCursor());

    QVERIFY(f.exec("DROP TRIGGER no_code_update"));
    QVERIFY(model->accept());
    QVERIFY(!model->isDirty());
    // After the successful accept, game-player 2's code contains a '|'.
    QVERIFY(f.stored("SELECT code FROM spiel_spieler WHERE id = 2").toString().contains(QLatin1Char('|')));
}

// Reject discards an unwritten action by unloading the game: it is neither loaded nor changed, and
// the model is clean. updateSpiel then reloads from the database, where no action was stored.
void TstGamesView::rejectDropsLoadedGame()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->setSpielerAngriffAction(0, 0, 0, spiel->get_SpielSpieler(1, 0), eActionTor, true));
    QVERIFY(spiel->isLoaded());
    QVERIFY(model->reject());
    QVERIFY(!spiel->isLoaded());
    QVERIFY(!spiel->isChanged());
    QVERIFY(!model->isDirty());
    // the next load reads the stored, empty record
    QVERIFY(spiel->updateSpiel());
    // Side 0 has no actions because the goal never reached the database.
    QCOMPARE(spiel->nActions(0), 0);
}

// Each row selects an entity within season 1 and opens a game through its magnifier cell; team is
// the id expected in the signal. A selected team is sent whether it plays at home or as guest. For
// a season or club selection, the game's home team is sent.
void TstGamesView::setEntity_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("team");
    QTest::newRow("team plays as guest") << int(eEntityTeam) << 1 << 2 << 1;
    QTest::newRow("team plays at home") << int(eEntityTeam) << 1 << 1 << 1;
    QTest::newRow("season: home team") << int(eEntitySaison) << 1 << 2 << 2;
    QTest::newRow("club: home team") << int(eEntityVerein) << 1 << 1 << 1;
}

void TstGamesView::setEntity()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, game);
    QFETCH(int, team);
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(static_cast<eEntityType>(kind), id), f.entity(eEntitySaison, 1));
    model->updateSpiel();
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpiele);
    // Sorting descending by date makes proxy rows differ from source rows. setEntity therefore has
    // to map the proxy index back to the right game for the ids to match.
    proxy->sort(1, Qt::DescendingOrder);
    QSignalSpy opened(model, &BX_DB_ViewModel::teamEntityChanged);
    QVERIFY(model->setEntity(proxy->mapFromSource(model->index(rowOfGame(model, game), 0))));
    QCOMPARE(opened.count(), 1);
    // The signal's arguments are the team, the game and the signal type, and both entities must be
    // non-null.
    const auto *emittedTeam = opened.at(0).at(0).value<BX_DB_Entity *>();
    const auto *emittedGame = opened.at(0).at(1).value<BX_DB_Entity *>();
    QVERIFY(emittedTeam && emittedGame);
    QCOMPARE(emittedTeam->id, team);
    QCOMPARE(emittedGame->id, game);
    // The third argument is eSignalChildrenChanged.
    QCOMPARE(opened.at(0).at(2).value<eSignalType>(), eSignalChildrenChanged);
}

// removeRows takes a set of view rows and fills a set with the games it finds. Row 40 lies past
// team 1's table and adds nothing, so two games come back.
void TstGamesView::removeRowsCollectsGames()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntityTeam, 1));
    model->updateSpiel();
    QSet<int> rows{rowOfGame(model, 1), rowOfGame(model, 3), 40};
    QSet<BX_DB_Entity *> removed;
    QVERIFY(model->removeRows(rows, removed));
    QCOMPARE(removed.size(), 2);
    QVERIFY(removed.contains(f.game(1)));
    QVERIFY(removed.contains(f.game(3)));
    // pending until accept: the table model marks them
    QCOMPARE(model->headerData(rowOfGame(model, 1), Qt::Vertical).toString(), QStringLiteral("!"));
    // After accept only two spiel_termin rows remain.
    QVERIFY(model->accept());
    QCOMPARE(f.stored("SELECT COUNT(*) FROM spiel_termin").toInt(), 2);
    // gone from the cache too, and their player rows with them
    QVERIFY(f.game(1) == nullptr);
    QVERIFY(f.db->getTableModel(eEntitySpiel)->getEntity(3) == nullptr);
    for (BX_DB_Entity *spiel : std::as_const(removed))
        QVERIFY(spiel->isRemoved());
    // The spiel_spieler count drops to 0, and the game-player cache no longer holds entity 1.
    QCOMPARE(f.stored("SELECT COUNT(*) FROM spiel_spieler").toInt(), 0);
    QVERIFY(f.db->getTableModel(eEntitySpielSpieler)->getEntity(1) == nullptr);
    // only the fixture's own broken rows remain
    QCOMPARE(BX_TestDb::danglingReferences(f.db->getSqlDatabase()),
             (QStringList{"spiel_termin.heim 4 -> 77", "team.verein 4 -> 99"}));
}

// Column 1 sorts by date, not by text: in ascending order "05.01.2015" comes before "01.02.2015",
// unlike a string order. The title row's "Datum" is removed from each column list before
// comparing.
void TstGamesView::sortsByDate()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpiele *model = gamesModel(f);
    f.select(f.entity(eEntitySaison, 1));
    model->updateSpiel();
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpiele);
    proxy->refill(model, eEntitySaison);
    proxy->sort(1, Qt::AscendingOrder);
    QStringList dates = BX_TestGame::columnTexts(proxy, 1);
    dates.removeAll(QStringLiteral("Datum"));
    QCOMPARE(dates, (QStringList{"05.01.2015", "15.01.2015", "01.02.2015", "02.02.2015"}));
    proxy->sort(1, Qt::DescendingOrder);
    dates = BX_TestGame::columnTexts(proxy, 1);
    dates.removeAll(QStringLiteral("Datum"));
    QCOMPARE(dates, (QStringList{"02.02.2015", "01.02.2015", "15.01.2015", "05.01.2015"}));
    // equal clubs are ordered by their dates
    proxy->sort(4, Qt::AscendingOrder);
    QStringList guests = BX_TestGame::columnTexts(proxy, 4);
    QStringList order = BX_TestGame::columnTexts(proxy, 1);
    // Both lists come from the same proxy order, so mid(first, 2) reads the dates of the two "HSG
    // Nord" rows.
    const int first = guests.indexOf(QStringLiteral("HSG Nord"));
    QCOMPARE(order.mid(first, 2), (QStringList{"15.01.2015", "01.02.2015"}));
}

BX_TEST_CLASS(TstGamesView)
#include "tst_gamesview.moc"
