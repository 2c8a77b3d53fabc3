// The live recording lists of both sides and the half-time grids: their
// shape per selection, edits per column with their signals, the number rows
// of the opponent (finisher and assist by shirt number, the spare column
// that grows the half, the refused unknown number), the coach's side taken
// from the one rule of the game everywhere, the painting and the sort orders.
#include "BX_DB_Translator.h"
#include "BX_DB_Action.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_DB_ViewModelSpieleAuswertung.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"
#include "BX_DB_ViewModelSpieleHalbzeit.h"
#include "BX_TestGameFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_DelegateSpieleAufzeichnung.h"
#include "BX_UI_DelegateSpieleHalbzeit.h"
#include "BX_Util_MessageBox.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using BX_TestGame::Fixture;

namespace {

// Side 0 gives the home recording list and any other value the guest list; qobject_cast returns
// null if the registered view model is not a recording model, which shape checks before use.
BX_DB_ViewModelSpieleAufzeichnung *recordingModel(Fixture &f, int side)
{
    return qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(
        f.db->getViewModel(side ? eViewSpieleAufzeichnungGast : eViewSpieleAufzeichnungHeim));
}

// Half 0 gives the first-half grid and any other value the second; a null result means the view
// model is of another type.
BX_DB_ViewModelSpieleHalbzeit *halfModel(Fixture &f, int half)
{
    return qobject_cast<BX_DB_ViewModelSpieleHalbzeit *>(
        f.db->getViewModel(half ? eViewSpieleHalbzeit2 : eViewSpieleHalbzeit1));
}

// Expected pixel colours. This grey is the plain passive background, as the "passive" row of
// backgroundColors_data shows.
const QColor grey(106, 103, 102);
// Fill of an active field player, matching the "field" row of backgroundColors_data.
const QColor blue(53, 168, 224);
// Fill of an active goalkeeper, matching the "goalkeeper" row of backgroundColors_data.
const QColor orange(QStringLiteral("#ff7000"));

}

// ===== recording lists ==================================================================

class TstRecordingViews : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function, so settings written by one test cannot change
    // what the next one sees.
    void init() { BX_Test::clearSettings(); }
    void shape_data();
    void shape();
    void headersAndToolTip();
    void setData_data();
    void setData();
    void mapToSourceAcceptsProxyIndexes();
    void paintsStatusAndText();
    void delegateEditors();
    void positionColumnHoldsItsWord_data();
    void positionColumnHoldsItsWord();
    void groupsStayInBothDirections();
    void selectionWithoutGameResets_data();
    void selectionWithoutGameResets();
};

// With game 1/2 selected, the home list has three players plus the add row (4) and the guest list
// has two plus the add row (3). With only a team selected, both lists are empty.
void TstRecordingViews::shape_data()
{
    QTest::addColumn<bool>("gameSelected");
    QTest::addColumn<int>("homeRows");
    QTest::addColumn<int>("guestRows");
    QTest::newRow("game") << true << 4 << 3;
    QTest::newRow("team") << false << 0 << 0;
}

// Checks row and column counts, and then, for the game case only, the cell contents of both sides.
void TstRecordingViews::shape()
{
    QFETCH(bool, gameSelected);
    QFETCH(int, homeRows);
    QFETCH(int, guestRows);
    Fixture f;
    QVERIFY(f.open());
    if (gameSelected)
        f.selectGame(1, 2);
    else
        f.select(f.entity(eEntityTeam, 1));
    BX_DB_ViewModelSpieleAufzeichnung *home = recordingModel(f, 0);
    BX_DB_ViewModelSpieleAufzeichnung *guest = recordingModel(f, 1);
    QVERIFY(home && guest);
    QCOMPARE(home->getViewMode(), eViewSpieleAufzeichnungHeim);
    QCOMPARE(guest->getViewMode(), eViewSpieleAufzeichnungGast);
    // updateSpiel must report success before the counts are read.
    QVERIFY(home->updateSpiel());
    QCOMPARE(home->rowCount(), homeRows);
    QCOMPARE(guest->rowCount(), guestRows);
    // The five columns stay even when there are no rows: name, number, kind, live status and the
    // side's entry column.
    QCOMPARE(home->columnCount(), 5);
    QCOMPARE(guest->columnCount(), 5);
    // Without a game there is no row 0, so even the first cell yields no data.
    if (!gameSelected) {
        QVERIFY(!home->data(home->index(0, 0)).isValid());
        return;
    }
    // players in the game's order, then the add row
    QCOMPARE(BX_TestGame::columnTexts(home, 0),
             (QStringList{"Anna Berg", "Bea Kim", "Cara Lind", "<Spieler hinzufügen>"}));
    QCOMPARE(BX_TestGame::columnTexts(guest, 0), (QStringList{"Dora Maas", "Eva Noll", "<Spieler hinzufügen>"}));
    // Anna is the goalkeeper with shirt number 1. Bea is a field player whose live status starts
    // at 0, and the entry column of a player row holds nothing.
    QCOMPARE(home->data(home->index(0, 1)).toInt(), 1);
    QCOMPARE(home->data(home->index(0, 2)).toInt(), int(ePlayerTor));
    QCOMPARE(home->data(home->index(1, 2)).toInt(), int(ePlayerFeld));
    QCOMPARE(home->data(home->index(1, 3)).toInt(), 0);
    QVERIFY(!home->data(home->index(1, 4)).isValid());
    // On the add row, columns 1 to 3 show the placeholder words Nr, Pos and Stat instead of
    // values, and column 4 shows nothing.
    for (int c = 1; c <= 3; ++c)
        QCOMPARE(home->data(home->index(3, c)).toString(), (QStringList{"Nr", "Pos", "Stat"}).at(c - 1));
    QVERIFY(!home->data(home->index(3, 4)).isValid());
    // The name cell of a player row is editable; this is where another person is chosen.
    QVERIFY(home->flags(home->index(0, 0)) & Qt::ItemIsEditable);
}

// Checks header texts by side and selection, and the status-column tooltip.
void TstRecordingViews::headersAndToolTip()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_ViewModelSpieleAufzeichnung *home = recordingModel(f, 0);
    BX_DB_ViewModelSpieleAufzeichnung *guest = recordingModel(f, 1);
    // no header without a selection
    f.select(nullptr);
    // With nothing selected the model gives no header at all, not even for the name column.
    QVERIFY(!home->headerData(0, Qt::Horizontal).isValid());
    f.select(f.entity(eEntityTeam, 1));
    const QStringList titles{"Name", "Nr", "Pos", "Stat"};
    for (int c = 0; c < 4; ++c)
        QCOMPARE(home->headerData(c, Qt::Horizontal).toString(), titles.at(c));
    // Only column 4 differs by side: home shows "Ang" and guest "Abw". Setting isAngriffSeite on
    // the guest model switches it to "Ang", so the header follows that flag rather than the side
    // alone.
    QCOMPARE(home->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Ang"));
    QCOMPARE(guest->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Abw"));
    guest->isAngriffSeite = true;
    QCOMPARE(guest->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Ang"));
    // Rows have no vertical header.
    QVERIFY(!home->headerData(0, Qt::Vertical).isValid());
    // the tooltip of the status column, with or without a game
    f.selectGame(1, 1);
    const QString tip = QStringLiteral("Live-Status setzen: \n1. Aktiv \n2. Nur Angriff \n3. Nur Abwehr \n4. Auswechselbank");
    // The same tooltip appears on a player row and on the add row (row 3), but on no other column.
    QCOMPARE(home->data(home->index(0, 3), Qt::ToolTipRole).toString(), tip);
    QCOMPARE(home->data(home->index(3, 3), Qt::ToolTipRole).toString(), tip);
    QVERIFY(!home->data(home->index(0, 2), Qt::ToolTipRole).isValid());
}

// Each row gives the side, the cell, the role and value to write, the expected return value, how
// often modelChanged and tableChanged fire, the row count afterwards and the text then shown in
// that cell.
void TstRecordingViews::setData_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("modelChanged");
    QTest::addColumn<int>("tableChanged");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("shown");

    const int edit = Qt::EditRole;
    // Replacing the person of a home player keeps 4 rows and fires only modelChanged. On the guest
    // add row (row 2 after two players) the same person is added instead, so rows grow from 3 to 4
    // and tableChanged fires too.
    QTest::newRow("person of a player") << 0 << 1 << 0 << edit << 6 << true << 1 << 0 << 4 << "Fay Ott";
    QTest::newRow("person on the add row") << 1 << 2 << 0 << edit << 6 << true << 1 << 1 << 4 << "Fay Ott";
    // A number edit fires only modelChanged. Kind and live-status edits also fire tableChanged,
    // since they change the table itself.
    QTest::newRow("number") << 0 << 1 << 1 << edit << 33 << true << 1 << 0 << 4 << "33";
    // On the add row, number, kind and status are refused: false is returned, no signal fires and
    // the placeholder word stays.
    QTest::newRow("number on the add row") << 0 << 3 << 1 << edit << 33 << false << 0 << 0 << 4 << "Nr";
    QTest::newRow("kind") << 0 << 1 << 2 << edit << 1 << true << 1 << 1 << 4 << "1";
    QTest::newRow("kind on the add row") << 0 << 3 << 2 << edit << 1 << false << 0 << 0 << 4 << "Pos";
    QTest::newRow("live status") << 1 << 0 << 3 << edit << 3 << true << 1 << 1 << 3 << "3";
    QTest::newRow("live status on the add row") << 1 << 2 << 3 << edit << 3 << false << 0 << 0 << 3 << "Stat";
    // The entry column cannot be set this way and shows an empty string.
    QTest::newRow("entry column") << 0 << 1 << 4 << edit << 5 << false << 0 << 0 << 4 << "";
    // A non-edit role returns true yet changes nothing: no signal fires and Bea's number stays 7.
    QTest::newRow("display role") << 0 << 1 << 1 << int(Qt::DisplayRole) << 33 << true << 0 << 0 << 4 << "7";
}

// Each data row starts from a fresh fixture with game 1/1, so earlier edits never carry over.
void TstRecordingViews::setData()
{
    QFETCH(int, side);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(int, value);
    QFETCH(bool, result);
    QFETCH(int, modelChanged);
    QFETCH(int, tableChanged);
    QFETCH(int, rows);
    QFETCH(QString, shown);

    Fixture f;
    QVERIFY(f.open());
    f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, side);
    QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
    QSignalSpy table(model, &BX_DB_ViewModel::tableChanged);
    QCOMPARE(model->setData(model->index(row, column), value, role), result);
    QCOMPARE(changed.count(), modelChanged);
    QCOMPARE(table.count(), tableChanged);
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->data(model->index(row, column)).toString(), shown);
}

// The sort proxy of the home list is sorted by number descending. This moves Cara (number 9, model
// row 2) to another proxy row, so mapping back from the proxy is really tested.
void TstRecordingViews::mapToSourceAcceptsProxyIndexes()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, 0);
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleAufzeichnungHeim);
    proxy->refill(model, eEntitySpiel);
    proxy->sort(1, Qt::DescendingOrder);
    // the proxy row of Cara (number 9) is not her model row
    const QModelIndex proxyIndex = proxy->mapFromSource(model->index(2, 1));
    QVERIFY(proxyIndex.row() != 2);
    // mapToSource accepts the proxy's index and returns the model's own index. playerOf goes
    // through the same mapping to reach the game's third home player.
    QCOMPARE(model->mapToSource(proxyIndex), model->index(2, 1));
    QCOMPARE(model->playerOf(proxyIndex), spiel->get_SpielSpieler(2, 0));
    // The add row maps to an invalid index, since it stands for no player.
    QVERIFY(!model->mapToSource(proxy->mapFromSource(model->index(3, 1))).isValid());
    // an index of another model maps to nothing
    BX_DB_ViewModelSpieleAufzeichnung *guest = recordingModel(f, 1);
    // An index owned by the guest model is not one of this model's proxy indexes, so it maps to
    // nothing.
    QVERIFY(!model->mapToSource(guest->index(0, 1)).isValid());
    // an edit through the proxy reaches the player of that row
    QVERIFY(proxy->setData(proxyIndex, 19, Qt::EditRole));
    QCOMPARE(spiel->get_SpielSpieler(2, 0)->nummer(), 19);
}

// Paints the name cell of Bea (row 1) for two live states, then checks the status pictures, the
// button and entry geometry, the selected fills and the no-game case.
void TstRecordingViews::paintsStatusAndText()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, 0);
    BX_UI_DelegateSpieleAufzeichnung delegate(f.db.get(), model);
    const QModelIndex name = model->index(1, 0);

    // Status 1 while the model is not active paints light grey and no blue.
    QVERIFY(model->setData(model->index(1, 3), 1, Qt::EditRole));
    QImage image = BX_TestGame::paintCell(delegate, name);
    QVERIFY(BX_TestGame::pixelsOf(image, QColor(Qt::lightGray)) > 0);
    QCOMPARE(BX_TestGame::pixelsOf(image, blue), 0);

    // With isActive set and status 3, the cell is painted blue and the light grey is gone.
    model->isActive = true;
    QVERIFY(model->setData(model->index(1, 3), 3, Qt::EditRole));
    image = BX_TestGame::paintCell(delegate, name);
    QVERIFY(BX_TestGame::pixelsOf(image, blue) > 0);
    QCOMPARE(BX_TestGame::pixelsOf(image, QColor(Qt::lightGray)), 0);
    // After that edit, the player's feldStatus maps to the attack picture; statuses 2, 4 and 0 map
    // to the active, defence and passive pictures.
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::statusPixmapPath(spiel->get_SpielSpieler(1, 0)->feldStatus),
             QStringLiteral(":/images/PixmapAngriff.png"));
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::statusPixmapPath(2), QStringLiteral(":/images/PixmapAktiv.png"));
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::statusPixmapPath(4), QStringLiteral(":/images/PixmapAbwehr.png"));
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::statusPixmapPath(0), QStringLiteral(":/images/PixmapPassiv.png"));
    // The button is a square as tall as the row, 5 pixels in from the left: (0,10,50,20) becomes
    // (5,10,20,20).
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::buttonRect(QRect(0, 10, 50, 20)), QRect(5, 10, 20, 20));
    // The entry area is inset 11 pixels on each side and 6 at top and bottom: 60-22=38 wide,
    // 40-12=28 high, at (11,6).
    QCOMPARE(BX_UI_DelegateSpieleAufzeichnung::entryRect(QRect(0, 0, 60, 40)), QRect(11, 6, 38, 28));

    // a selected goalkeeper is filled orange, a selected field player blue
    image = BX_TestGame::paintCell(delegate, model->index(0, 1), QStyle::State_Selected);
    QCOMPARE(image.pixelColor(1, 1), orange);
    image = BX_TestGame::paintCell(delegate, model->index(2, 1), QStyle::State_Selected);
    QCOMPARE(image.pixelColor(1, 1), blue);
    // nothing is painted without a selected game
    f.select(f.entity(eEntityTeam, 1));
    image = BX_TestGame::paintCell(delegate, name, QStyle::State_Selected);
    QCOMPARE(BX_TestGame::pixelsOf(image, Qt::black), image.width() * image.height());
}

// Expected word for the position "Feld" in each language the translator offers.
void TstRecordingViews::positionColumnHoldsItsWord_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("court");
    QTest::newRow("de") << int(eLanguageDE) << QStringLiteral("Feld");
    QTest::newRow("en") << int(eLanguageEN) << QStringLiteral("Court");
    QTest::newRow("hu") << int(eLanguageHU) << QStringLiteral("Mezőny");
}

// the model holds the position as a number, the cell shows its word: the
// column sized to its contents is as wide as the word, so it is never cut
void TstRecordingViews::positionColumnHoldsItsWord()
{
    // Pixel size 16 fixes the font, so the width of the size hint can be compared with the
    // measured width of the word.
    QFETCH(int, language);
    QFETCH(QString, court);
    Fixture f;
    QVERIFY(f.open());
    f.db->getTranslator()->setLanguage(eLanguageType(language));
    f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, 0);
    BX_UI_DelegateSpieleAufzeichnung delegate(f.db.get(), model);
    QStyleOptionViewItem option;
    option.font.setPixelSize(16);
    const QModelIndex position = model->index(0, BX_DB_ViewModelSpieleAufzeichnung::ePos);
    // Confirms that the translator now returns the expected word, so the width check below
    // measures the right text.
    QCOMPARE(QCoreApplication::translate("BX_UI_DelegateSpieleAufzeichnung", "Feld"), court);
    // The hint must be strictly wider than the word. On failure the width reached is printed.
    QVERIFY2(delegate.sizeHint(option, position).width() > QFontMetrics(option.font).horizontalAdvance(court),
             qPrintable(QString::number(delegate.sizeHint(option, position).width())));
    // Returns to German, because other tests compare German texts such as "<Spieler hinzufügen>".
    f.db->getTranslator()->setLanguage(eLanguageDE);
}

// Checks each editor of the recording delegate: the number spin box, the kind combo box, and the
// person combo box on the add row.
void TstRecordingViews::delegateEditors()
{
    Fixture f;
    QVERIFY(f.open());
    f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, 0);
    BX_UI_DelegateSpieleAufzeichnung delegate(f.db.get(), model);
    QWidget parent;

    // the number editor is limited to 0..99
    auto *spin = qobject_cast<QSpinBox *>(delegate.createEditor(&parent, {}, model->index(1, 1)));
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), 0);
    QCOMPARE(spin->maximum(), 99);
    delegate.setEditorData(spin, model->index(1, 1));
    // setEditorData loads Bea's stored number 7 into the spin box.
    QCOMPARE(spin->value(), 7);

    // the kind editor offers goalkeeper and field player, and only on player rows
    auto *kind = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, model->index(1, 2)));
    QVERIFY(kind);
    QCOMPARE(kind->count(), 2);
    // The combo box stores the kind as item data. Loading selects field player, and choosing
    // goalkeeper writes ePlayerTor back through setModelData.
    delegate.setEditorData(kind, model->index(1, 2));
    QCOMPARE(kind->currentData().toInt(), int(ePlayerFeld));
    kind->setCurrentIndex(kind->findData(int(ePlayerTor)));
    delegate.setModelData(kind, model, model->index(1, 2));
    QCOMPARE(model->data(model->index(1, 2)).toInt(), int(ePlayerTor));
    // No kind editor is made on the add row (row 3), and no editor at all in the status column.
    QVERIFY(!delegate.createEditor(&parent, {}, model->index(3, 2)));
    QVERIFY(!delegate.createEditor(&parent, {}, model->index(1, 3)));

    // choosing a person on the add row adds him to the side
    auto *person = qobject_cast<QComboBox *>(delegate.createEditor(&parent, {}, model->index(3, 0)));
    QVERIFY(person);
    // The first entry is a placeholder, so choosing nothing adds no one.
    QCOMPARE(person->itemText(0), QStringLiteral("<Spieler auswählen>"));
    person->setCurrentIndex(person->findText(QStringLiteral("Fay Ott")));
    QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
    QSignalSpy table(model, &BX_DB_ViewModel::tableChanged);
    // Adding fires each signal once and grows the rows from 4 to 5. Fay then takes row 3 and the
    // add row moves down to row 4.
    delegate.setModelData(person, model, model->index(3, 0));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(table.count(), 1);
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->data(model->index(3, 0)).toString(), QStringLiteral("Fay Ott"));
}

// Sorting by number in either direction keeps Anna's goalkeeper group first and the add row last.
// Only the two field players swap, because Bea has 7 and Cara 9.
void TstRecordingViews::groupsStayInBothDirections()
{
    Fixture f;
    QVERIFY(f.open());
    f.selectGame(1, 1);
    BX_DB_ViewModelSpieleAufzeichnung *model = recordingModel(f, 0);
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleAufzeichnungHeim);
    proxy->refill(model, eEntitySpiel);
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        proxy->sort(1, order);
        const QStringList names = BX_TestGame::columnTexts(proxy, 0);
        // the goalkeeper group (kind 1) before the field players, the add row last
        QCOMPARE(names.first(), QStringLiteral("Anna Berg"));
        QCOMPARE(names.last(), QStringLiteral("<Spieler hinzufügen>"));
        const QStringList field = names.mid(1, 2);
        QCOMPARE(field, order == Qt::AscendingOrder ? (QStringList{"Bea Kim", "Cara Lind"})
                                                    : (QStringList{"Cara Lind", "Bea Kim"}));
    }
}

// ===== half-time grids ===================================================================

class TstHalfTimeGrid : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void ownSideEverywhere_data();
    void ownSideEverywhere();
    void shapeAndHeaders();
    void numberEdit_data();
    void numberEdit();
    void spareColumnGrowsTheHalf();
    void unknownNumberIsRefused();
    void backgroundColors_data();
    void backgroundColors();
    void paintsFieldStatus_data();
    void paintsFieldStatus();
    void rubberBandRange();
    void actionPictures_data();
    void actionPictures();
    void editorsOnlyInNumberRows();
    void masterLabelsPinned();
};

// The game's parent is team 1 (home), team 2 (guest), team 3 (neither) or none. Each row gives the
// players expected on the grid and a shirt number that exists on the other side.
void TstHalfTimeGrid::ownSideEverywhere_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("opponentNumber");
    QTest::newRow("under the home team") << 1 << QStringList{"Anna Berg", "Bea Kim", "Cara Lind"} << 12;
    QTest::newRow("under the guest team") << 2 << QStringList{"Dora Maas", "Eva Noll"} << 1;
    // a parent that is neither team: the home side, for rows and cells alike
    QTest::newRow("under another team") << 3 << QStringList{"Anna Berg", "Bea Kim", "Cara Lind"} << 12;
    QTest::newRow("without a parent") << 0 << QStringList{"Anna Berg", "Bea Kim", "Cara Lind"} << 12;
}

// Builds the first-half grid under each parent and checks that rows, row kinds and the opponent's
// number edit all use the same own side.
void TstHalfTimeGrid::ownSideEverywhere()
{
    QFETCH(int, team);
    QFETCH(QStringList, names);
    QFETCH(int, opponentNumber);
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, team);
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    QVERIFY(model->updateSpiel());
    const int n = names.size();
    // There are three master rows below the players. With no actions there are 3 columns: name,
    // number and one spare attack column.
    QCOMPARE(model->rowCount(), n + 3);
    QCOMPARE(model->columnCount(), 3);
    QStringList shown = BX_TestGame::columnTexts(model, 0);
    QCOMPARE(shown.mid(0, n), names);
    QCOMPARE(shown.mid(n), (QStringList{"Gegneraktion", "Nummer", "Assist"}));
    // the row kinds come from the same side as the rows
    for (int r = 0; r < n; ++r)
        QCOMPARE(model->spielerType(r), model->playerAt(r)->typ());
    QCOMPARE(model->spielerType(n), 0);
    QCOMPARE(model->spielerType(-1), 0);
    // the opponent's finisher is the other side's player
    const int own = model->ownSide();
    // The model's side must equal the static rule in BX_DB_EntitySpiel for this game and parent,
    // with a null parent when team is 0.
    QCOMPARE(own, BX_DB_EntitySpiel::ownSide(spiel, team ? f.entity(eEntityTeam, team) : nullptr));
    // Message boxes go to the test handler with an empty answer list during the edit. resetHandler
    // restores the default afterwards.
    BX_Util_MessageBox::answerWith({});
    // Row n+1 is the "Nummer" row and column 2 the first attack column. The number is resolved
    // among the other side's players, and the result lands as the finisher of action 0 in the
    // other side's master.
    QVERIFY(model->setData(model->index(n + 1, 2), opponentNumber, Qt::EditRole));
    BX_Util_MessageBox::resetHandler();
    QCOMPARE(spiel->get_Master(1 - own)->getAction(0, 0)->spieler, spiel->get_SpielSpielerByNumber(opponentNumber, 1 - own));
    QCOMPARE(model->data(model->index(n + 1, 2)).toInt(), opponentNumber);
}

// Checks column counts, header texts and cell data of the two halves, and the empty grid without a
// game.
void TstHalfTimeGrid::shapeAndHeaders()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    // With three first-half actions there are 2+3+1 = 6 columns: name, number, three actions and
    // the spare. The second half has no actions, so it has 2+0+1 = 3.
    QVERIFY(spiel->setNActions(0, 3));
    BX_DB_ViewModelSpieleHalbzeit *first = halfModel(f, 0);
    BX_DB_ViewModelSpieleHalbzeit *second = halfModel(f, 1);
    QCOMPARE(first->getViewMode(), eViewSpieleHalbzeit1);
    QCOMPARE(second->getViewMode(), eViewSpieleHalbzeit2);
    QCOMPARE(first->columnCount(), 6);
    QCOMPARE(second->columnCount(), 3);
    // The header texts are read with currentSpielView set to the half being shown: view 1 labels
    // columns 2 to 5 "1-1" to "1-4", and view 2 labels the second half "2-1".
    f.db->getCurrent()->currentSpielView = 1;
    QCOMPARE(first->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Zahl des Angriffs"));
    QVERIFY(!first->headerData(1, Qt::Horizontal).isValid());
    for (int c = 2; c < 6; ++c)
        QCOMPARE(first->headerData(c, Qt::Horizontal).toString(), QStringLiteral("1-%1").arg(c - 1));
    f.db->getCurrent()->currentSpielView = 2;
    QCOMPARE(second->headerData(2, Qt::Horizontal).toString(), QStringLiteral("2-1"));
    QVERIFY(!first->headerData(2, Qt::Vertical).isValid());
    // names and numbers, nothing in the players' attack cells
    QCOMPARE(first->data(first->index(1, 1)).toInt(), 7);
    QVERIFY(!first->data(first->index(1, 2)).isValid());
    // without a game: empty
    f.select(f.entity(eEntityTeam, 1));
    // With only a team selected the grid is 0 by 0, and updateSpiel still succeeds.
    QCOMPARE(first->rowCount(), 0);
    QCOMPARE(first->columnCount(), 0);
    QVERIFY(first->updateSpiel());
}

void TstHalfTimeGrid::numberEdit_data()
{
    // The row is counted from the first master row after the n players: -1 is the last player row
    // and 0 is the "Gegneraktion" row.
    QTest::addColumn<int>("row");     // 1 finisher, 2 assist (past the players)
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("finisher");
    QTest::addColumn<QString>("assist");
    QTest::newRow("finisher") << 1 << 5 << true << "5" << "";
    QTest::newRow("assist") << 2 << 12 << true << "" << "12";
    QTest::newRow("player row") << -1 << 5 << false << "" << "";
    QTest::newRow("action row") << 0 << 5 << false << "" << "";
}

// With two actions, columns 2 and 3 are actions and 4 is the spare. Writing into column 3 fills an
// existing action, so the column count stays at 2+2+1 = 5.
void TstHalfTimeGrid::numberEdit()
{
    QFETCH(int, row);
    QFETCH(int, number);
    QFETCH(bool, result);
    QFETCH(QString, finisher);
    QFETCH(QString, assist);
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->setNActions(0, 2));
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    const int n = 3;
    // A successful edit fires tableChanged and scrollToIndex once each and marks the game as
    // changed. A refused edit fires neither.
    QSignalSpy table(model, &BX_DB_ViewModel::tableChanged);
    QSignalSpy scroll(model, SIGNAL(scrollToIndex(QModelIndex)));
    const QModelIndex index = model->index(n + row, 3);
    QCOMPARE(model->setData(index, number, Qt::EditRole), result);
    QCOMPARE(table.count(), result ? 1 : 0);
    QCOMPARE(scroll.count(), result ? 1 : 0);
    QCOMPARE(model->data(model->index(n + 1, 3)).toString(), finisher);
    QCOMPARE(model->data(model->index(n + 2, 3)).toString(), assist);
    QCOMPARE(model->columnCount(), 5);
    if (result)
        QVERIFY(spiel->isChanged());
    // only the edit role and attack columns
    QVERIFY(!model->setData(model->index(n + 1, 1), 5, Qt::EditRole));
    QVERIFY(!model->setData(model->index(n + 1, 3), 5, Qt::DisplayRole));
}

// Writing a number into the spare column adds an action to the half, so a fresh spare column
// appears.
void TstHalfTimeGrid::spareColumnGrowsTheHalf()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    // With one action, the proxy shows 2+1+1 = 4 columns.
    QVERIFY(spiel->setNActions(0, 1));
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleHalbzeit1);
    proxy->refill(model, eEntitySpiel);
    QCOMPARE(proxy->columnCount(), 4);
    QSignalSpy scroll(model, SIGNAL(scrollToIndex(QModelIndex)));
    QSignalSpy inserted(model, &QAbstractItemModel::columnsInserted);
    // Row 4 is n+1 = the "Nummer" row, and column 3 is the spare after the single action.
    const QModelIndex spare = model->index(4, 3); // number row, spare column
    QVERIFY(model->setData(spare, 12, Qt::EditRole));
    // Growing to 2 actions gives 5 columns in both model and proxy through one columnsInserted.
    // The grid then scrolls to the cell just written, which keeps the value 12.
    QCOMPARE(spiel->nActions(0), 2);
    QCOMPARE(model->columnCount(), 5);
    QCOMPARE(proxy->columnCount(), 5);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(scroll.count(), 1);
    QCOMPARE(scroll.at(0).at(0).value<QModelIndex>(), spare);
    QCOMPARE(model->data(model->index(4, 3)).toInt(), 12);
}

// Number 42 matches no player of the other side. Writing it in the finisher row (4) and the assist
// row (5) is refused each time with an information box.
void TstHalfTimeGrid::unknownNumberIsRefused()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    QList<BX_Util_MessageBox::Request> boxes;
    // One "Ok" answer per box. The boxes list records every request so its kind and text can be
    // checked.
    BX_Util_MessageBox::answerWith({QStringLiteral("Ok"), QStringLiteral("Ok")}, &boxes);
    QSignalSpy table(model, &BX_DB_ViewModel::tableChanged);
    for (int row : {4, 5}) {
        QVERIFY(!model->setData(model->index(row, 2), 42, Qt::EditRole));
    }
    BX_Util_MessageBox::resetHandler();
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).kind, BX_Util_MessageBox::eKindInformation);
    QCOMPARE(boxes.at(0).text, QStringLiteral("Im ausgewählten Team gibt es keinen Spieler mit der Nummer 42. "
                                              "Bitte fügen Sie zuerst den entsprechenden Spieler hinzu."));
    // Nothing is written: no signal fires, no action is added, the grid keeps 3 columns and the
    // game is not marked changed.
    QCOMPARE(table.count(), 0);
    QCOMPARE(spiel->nActions(0), 0);
    QCOMPARE(model->columnCount(), 3);
    QVERIFY(!spiel->isChanged());
}

// Expected fill for each activity, kind and view state. A passive cell ignores the kind, and
// selection or mouse-over both darken it to (67,66,64).
void TstHalfTimeGrid::backgroundColors_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("goalkeeper");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("colour");
    const int none = QStyle::State_None;
    const int sel = QStyle::State_Selected;
    const int over = QStyle::State_MouseOver;
    QTest::newRow("passive") << false << false << none << QColor(106, 103, 102);
    QTest::newRow("passive selected") << false << true << sel << QColor(67, 66, 64);
    QTest::newRow("passive under mouse") << false << false << over << QColor(67, 66, 64);
    QTest::newRow("field") << true << false << none << QColor(53, 168, 224);
    QTest::newRow("field selected") << true << false << sel << QColor("#005d72");
    // Mouse-over combined with selection gives a darker blue than selection alone, so the
    // mouse-over case takes precedence.
    QTest::newRow("field under mouse") << true << false << (over | sel) << QColor("#004c60");
    QTest::newRow("goalkeeper") << true << true << none << QColor("#ff7000");
    QTest::newRow("goalkeeper selected") << true << true << sel << QColor("#af4b00");
    QTest::newRow("goalkeeper under mouse") << true << true << over << QColor("#ef6000");
}

void TstHalfTimeGrid::backgroundColors()
{
    QFETCH(bool, active);
    QFETCH(bool, goalkeeper);
    QFETCH(int, state);
    QFETCH(QColor, colour);
    Fixture f;
    QVERIFY(f.open());
    BX_UI_DelegateSpieleHalbzeit delegate(f.db.get(), halfModel(f, 0));
    QStyleOptionViewItem option;
    option.state = QStyle::State(state);
    // The three arguments after the kind stay at false, 0 and 0 in every row, so only activity,
    // kind and state vary.
    QCOMPARE(delegate.backgroundColor(option, active, goalkeeper, false, 0, 0), colour);
}

// The upper half of a cell shows attack and the lower half defence: defence colours the lower
// half, attack the upper, active both and the bench neither. A goalkeeper's defence is orange.
void TstHalfTimeGrid::paintsFieldStatus_data()
{
    QTest::addColumn<int>("player"); // home player index
    QTest::addColumn<int>("status");
    QTest::addColumn<QColor>("upper");
    QTest::addColumn<QColor>("lower");
    QTest::newRow("field player defends") << 1 << int(eActionStatusAbwehr) << grey << blue;
    QTest::newRow("goalkeeper defends") << 0 << int(eActionStatusAbwehr) << grey << orange;
    QTest::newRow("field player attacks") << 1 << int(eActionStatusAngriff) << blue << grey;
    QTest::newRow("field player both") << 2 << int(eActionStatusAktiv) << blue << blue;
    QTest::newRow("bench") << 2 << int(eActionStatusPassiv) << grey << grey;
}

// Sets the status of the player's first-half action 0 directly, then paints that action's cell and
// reads one pixel from each half.
void TstHalfTimeGrid::paintsFieldStatus()
{
    QFETCH(int, player);
    QFETCH(int, status);
    QFETCH(QColor, upper);
    QFETCH(QColor, lower);
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->setNActions(0, 1));
    BX_DB_Action *action = spiel->get_SpielSpieler(player, 0)->getAction(0, 0);
    QVERIFY(action);
    action->status = status;
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    BX_UI_DelegateSpieleHalbzeit delegate(f.db.get(), model);
    const QImage image = BX_TestGame::paintCell(delegate, model->index(player, 2));
    QCOMPARE(image.pixelColor(1, 1), upper);
    QCOMPARE(image.pixelColor(1, 38), lower);
    // isPainting is reset once painting is done.
    QVERIFY(!model->isPainting);
    // a cell without an action of the slot: passive grey
    const QImage spare = BX_TestGame::paintCell(delegate, model->index(player, 3));
    QCOMPARE(spare.pixelColor(1, 38), grey);
}

// The rubber-band range is inclusive at both ends: rows 1 to 2 and columns 3 to 4 here. Cells
// inside paint the dark passive shade and cells outside paint the plain grey.
void TstHalfTimeGrid::rubberBandRange()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->setNActions(0, 4));
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    BX_UI_DelegateSpieleHalbzeit delegate(f.db.get(), model);
    // Before a range is set, no cell counts as inside.
    QVERIFY(!delegate.isInMouseOverRange(1, 3));
    model->mouseOverFirstRow = 1;
    model->mouseOverLastRow = 2;
    model->mouseOverFirstColumn = 3;
    model->mouseOverLastColumn = 4;
    // The loop covers the four action columns 2 to 5 and rows 0 to 3, including the "Gegneraktion"
    // row 3, which is outside the range.
    for (int row = 0; row <= 3; ++row) {
        for (int column = 2; column <= 5; ++column) {
            const bool inside = row >= 1 && row <= 2 && column >= 3 && column <= 4;
            QCOMPARE(delegate.isInMouseOverRange(row, column), inside);
            const QImage image = BX_TestGame::paintCell(delegate, model->index(row, column));
            QCOMPARE(image.pixelColor(1, 1), inside ? QColor(67, 66, 64) : grey);
        }
    }
}

// Each action value maps to its picture path. Values past the table and negative values give an
// empty path.
void TstHalfTimeGrid::actionPictures_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("path");
    QTest::newRow("none") << 0 << ":/images/PixmapNone.png";
    QTest::newRow("goal") << 5 << ":/images/PixmapTor.png";
    QTest::newRow("7m miss") << 9 << ":/images/Pixmap7mI.png";
    QTest::newRow("technical") << 17 << ":/images/PixmapT.png";
    QTest::newRow("block") << 18 << ":/images/_Wurf_Ja.png";
    QTest::newRow("circle lost") << 25 << ":/images/_GegenKreis_Nein.png";
    QTest::newRow("clear") << 26 << "";
    QTest::newRow("negative") << -1 << "";
}

void TstHalfTimeGrid::actionPictures()
{
    QFETCH(int, action);
    QFETCH(QString, path);
    QCOMPARE(actionPixmapPath(action), path);
    // An empty path must also give a null pixmap.
    if (path.isEmpty())
        QVERIFY(actionPixmap(static_cast<eActionType>(action)).isNull());
}

// Only the number rows past the players get an editor, and only in action columns. Player cells,
// the "Gegneraktion" row and the number column of the "Nummer" row get none.
void TstHalfTimeGrid::editorsOnlyInNumberRows()
{
    Fixture f;
    QVERIFY(f.open());
    BX_DB_EntitySpiel *spiel = f.selectGame(1, 1);
    QVERIFY(spiel->setNActions(0, 1));
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    BX_UI_DelegateSpieleHalbzeit delegate(f.db.get(), model);
    QWidget parent;
    QVERIFY(!delegate.createEditor(&parent, {}, model->index(1, 2)));
    QVERIFY(!delegate.createEditor(&parent, {}, model->index(3, 2)));
    QVERIFY(!delegate.createEditor(&parent, {}, model->index(4, 1)));
    auto *spin = qobject_cast<QSpinBox *>(delegate.createEditor(&parent, {}, model->index(4, 2)));
    QVERIFY(spin);
    QCOMPARE(spin->maximum(), 99);
    delegate.setEditorData(spin, model->index(4, 2));
    // An empty finisher cell loads 0 into the spin box.
    QCOMPARE(spin->value(), 0);
    // 0 writes nothing
    QSignalSpy table(model, &BX_DB_ViewModel::tableChanged);
    // Writing 0 counts as no number, so the table does not change. Writing 5 fires tableChanged
    // once and stores 5.
    delegate.setModelData(spin, model, model->index(4, 2));
    QCOMPARE(table.count(), 0);
    spin->setValue(5);
    delegate.setModelData(spin, model, model->index(4, 2));
    QCOMPARE(table.count(), 1);
    QCOMPARE(model->data(model->index(4, 2)).toInt(), 5);
}

// Sorting the first-half proxy by name or by number, in either order, keeps the three master rows
// below the players in their fixed order and Anna's goalkeeper group on top.
void TstHalfTimeGrid::masterLabelsPinned()
{
    Fixture f;
    QVERIFY(f.open());
    f.selectGame(1, 1);
    BX_DB_ViewModelSpieleHalbzeit *model = halfModel(f, 0);
    BX_DB_SortTableModel *proxy = f.db->getSortViewModel(eViewSpieleHalbzeit1);
    proxy->refill(model, eEntitySpiel);
    for (int column : {0, 1}) {
        for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            proxy->sort(column, order);
            const QStringList names = BX_TestGame::columnTexts(proxy, 0);
            QCOMPARE(names.mid(3), (QStringList{"Gegneraktion", "Nummer", "Assist"}));
            // the goalkeeper's group first
            QCOMPARE(names.first(), QStringLiteral("Anna Berg"));
        }
    }
    // Among the field players, descending by number puts Cara (9) before Bea (7).
    proxy->sort(1, Qt::DescendingOrder);
    QCOMPARE(BX_TestGame::columnTexts(proxy, 0).mid(1, 2), (QStringList{"Cara Lind", "Bea Kim"}));
}

// A view attached to a game's list must learn that the selection moved to
// something without a game, or it keeps showing the old game's rows.
void TstRecordingViews::selectionWithoutGameResets_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("recording home") << int(eViewSpieleAufzeichnungHeim);
    QTest::newRow("recording guest") << int(eViewSpieleAufzeichnungGast);
    QTest::newRow("first half") << int(eViewSpieleHalbzeit1);
    QTest::newRow("second half") << int(eViewSpieleHalbzeit2);
    QTest::newRow("evaluation") << int(eViewSpieleAuswertung);
}

// Starts with game 1/2 selected so the model has rows, then selects team 2 and calls updateSpiel
// for the matching model type.
void TstRecordingViews::selectionWithoutGameResets()
{
    QFETCH(int, mode);
    Fixture f;
    QVERIFY(f.open());
    f.selectGame(1, 2);
    BX_DB_ViewModel *model = f.db->getViewModel(static_cast<eViewMode>(mode));
    QVERIFY(model);
    QVERIFY(model->rowCount() > 0);
    // The spy starts before the selection changes, so it counts every reset from both the
    // selection and updateSpiel. Exactly one is expected, and the model must then be empty.
    QSignalSpy resets(model, &QAbstractItemModel::modelReset);
    f.select(f.entity(eEntityTeam, 2));
    bool updated = false;
    if (auto *recording = qobject_cast<BX_DB_ViewModelSpieleAufzeichnung *>(model))
        updated = recording->updateSpiel();
    else if (auto *half = qobject_cast<BX_DB_ViewModelSpieleHalbzeit *>(model))
        updated = half->updateSpiel();
    else if (auto *evaluation = qobject_cast<BX_DB_ViewModelSpieleAuswertung *>(model))
        updated = evaluation->updateSpiel();
    // updated stays false for a model of none of the three types, which fails here.
    QVERIFY(updated);
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model->rowCount(), 0);
}

// Both test classes are handed to BX_TEST_CLASS, one line each.
BX_TEST_CLASS(TstRecordingViews)
BX_TEST_CLASS(TstHalfTimeGrid)
#include "tst_recordingviews.moc"
