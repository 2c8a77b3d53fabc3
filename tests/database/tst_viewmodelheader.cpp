// The view model base (sort wishes from header clicks, change notices, the
// factory and the facade's registry) and the clickable header.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModel.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// A view model of a fixed size whose cells read "row,column".
class GridViewModel : public BX_DB_ViewModel
{
public:
    // Passes the database, mode and parent straight to the base, so the mode a creator gives here
    // is the one getViewModel() later reports; without sizes the grid is 6 rows by 5 columns.
    GridViewModel(BX_DataBase *db, eViewMode mode, QObject *parent, int rows = 6, int columns = 5)
        : BX_DB_ViewModel(db, mode, parent), rows(rows), columns(columns)
    {
    }
    // A valid parent gets 0 rows (and 0 columns below), so the model is a flat table with no child
    // levels.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : columns;
    }
    // Only the display role of a valid index has text; row 2, column 3 reads "2,3", which lets the
    // paint and selection tests tell cells apart.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
    }
    // Horizontal display titles are "Spalte 0", "Spalte 1", …; every other role or orientation
    // falls through to the base, so the header keeps whatever the base adds.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
            return QStringLiteral("Spalte %1").arg(section);
        return BX_DB_ViewModel::headerData(section, orientation, role);
    }

private:
    // Fixed at construction; the model never inserts or removes rows, so resetModel() tests can
    // treat row 6 of a default grid as past the end.
    int rows;
    int columns;
};

// Restores the factory's creator of a mode when a test ends.
class CreatorGuard
{
public:
    // Registering an empty creator hands back the creator that was in place through the out
    // parameter; registering that one again at once leaves the factory unchanged, so the guard
    // only remembers what to put back.
    explicit CreatorGuard(eViewMode mode) : mode(mode)
    {
        BX_DB_ViewModel::registerViewModel(mode, BX_DB_ViewModel::Creator(), &previous);
        BX_DB_ViewModel::registerViewModel(mode, previous);
    }
    // Puts the remembered creator back even when a QVERIFY returns early, so a plugged-in test
    // creator never outlives its test.
    ~CreatorGuard() { BX_DB_ViewModel::registerViewModel(mode, previous); }

private:
    eViewMode mode;
    // Empty when the mode had no creator before; restoring it then removes the test's creator
    // again.
    BX_DB_ViewModel::Creator previous;
};

}

// QTest runs each slot in turn; a slot ending in _data fills the table rows that its namesake
// reads with QFETCH.
class TstViewModelHeader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void headerClicks_data();
    void headerClicks();
    void resetModelNotifies_data();
    void resetModelNotifies();
    void factoryWithoutModel_data();
    void factoryWithoutModel();
    void factoryPlugIn();
    void facadePutsProxyOverModel();
    void headerPress_data();
    void headerPress();
    void headerClickRecordsSortWish();
    void markedSections_data();
    void markedSections();
    void markedSectionPaintsDifferently();
};

// QTest calls init() before every test function, so each one starts from cleared settings rather
// than what an earlier test stored.
void TstViewModelHeader::init()
{
    BX_Test::clearSettings();
}

void TstViewModelHeader::headerClicks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("currentKind");   // kind of the current entity, -1 none
    QTest::addColumn<int>("storedColumn");
    QTest::addColumn<int>("storedOrder");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("columns"); // stored column after each click
    QTest::addColumn<QList<int>>("orders");  // stored order after each click

    // Trace for the first row: stored (0, ascending); a click on 1 is a new column, so it becomes
    // (1, 0); the next two clicks hit the stored column and flip the order to 1, then back to 0.
    QTest::newRow("three clicks on one column") << int(eViewTeams) << -1 << 0 << 0 << QList<int>{1, 1, 1}
                                                << QList<int>{1, 1, 1} << QList<int>{0, 1, 0};
    QTest::newRow("stored column toggles at once") << int(eViewSpiele) << -1 << 2 << 0 << QList<int>{2, 2}
                                                   << QList<int>{2, 2} << QList<int>{1, 0};
    QTest::newRow("new column starts ascending") << int(eViewTeams) << -1 << 1 << 1 << QList<int>{2}
                                                 << QList<int>{2} << QList<int>{0};
    // Section -1 is handled like any column: the first click makes it the stored column with order
    // 0, the second flips it to 1.
    QTest::newRow("click right of the last section") << int(eViewTeamsStatistik) << -1 << 0 << 1
                                                     << QList<int>{-1, -1} << QList<int>{-1, -1}
                                                     << QList<int>{0, 1};
    // With a team current in the appointments view, neither a click on the stored column 3 nor one
    // on column 4 changes the stored (3, descending) wish.
    QTest::newRow("appointments with a team current") << int(eViewTermine) << int(eEntityTeam) << 3 << 1
                                                      << QList<int>{3, 4} << QList<int>{3, 3} << QList<int>{1, 1};
    // An appointment as current entity does not block clicks: column 3 flips from 1 to 0, and
    // column 4 is new, so it starts at 0.
    QTest::newRow("appointments with an appointment current")
        << int(eViewTermine) << int(eEntityTermin) << 3 << 1 << QList<int>{3, 4} << QList<int>{3, 4}
        << QList<int>{0, 0};
    QTest::newRow("appointments with nothing current") << int(eViewTermine) << -1 << 0 << 0 << QList<int>{2, 2}
                                                       << QList<int>{2, 2} << QList<int>{0, 1};
    QTest::newRow("team current in another view") << int(eViewTeams) << int(eEntityTeam) << 0 << 0
                                                   << QList<int>{0} << QList<int>{0} << QList<int>{1};
}

void TstViewModelHeader::headerClicks()
{
    QFETCH(int, mode);
    QFETCH(int, currentKind);
    QFETCH(int, storedColumn);
    QFETCH(int, storedOrder);
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, orders);

    // The database is declared before the entity, so the entity is destroyed first; that is why
    // the current entity pointer is cleared at the end.
    BX_DataBase db(nullptr);
    BX_DB_Current *current = db.getCurrent();
    const eViewMode view = static_cast<eViewMode>(mode);
    // Stores the tested mode as the current view in the database's shared state, next to the
    // per-view entity and sort wish set below.
    current->currentViewMode = mode;
    std::unique_ptr<BX_DB_Entity> entity;
    if (currentKind >= 0) {
        entity.reset(BX_DB_Entity::createEntity(&db, 7, static_cast<eEntityType>(currentKind), {7}));
        QVERIFY(entity);
    }
    // Written even when null, so the view has no current entity unless the row asks for one.
    current->currentEntity[view] = entity.get();
    current->sortIndex[view] = storedColumn;
    current->sortOrder[view] = storedOrder;
    // another view's wish is never touched
    current->sortIndex[eViewVideoClips] = 4;
    current->sortOrder[eViewVideoClips] = 1;

    GridViewModel model(&db, view, nullptr);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Each click is checked on its own, so a wrong toggle shows up at the click where it happens.
    for (int i = 0; i < clicks.size(); ++i) {
        model.on_headerClicked(clicks.at(i));
        QCOMPARE(current->sortIndex[view], columns.at(i));
        QCOMPARE(current->sortOrder[view], orders.at(i));
    }
    QCOMPARE(current->sortIndex[eViewVideoClips], 4);
    QCOMPARE(current->sortOrder[eViewVideoClips], 1);
    // a click only records: nothing is sorted or announced
    QCOMPARE(reset.count(), 0);
    QCOMPARE(changed.count(), 0);
    // Clears the raw pointer before the unique_ptr deletes the entity, so the shared state never
    // points at a deleted object.
    current->currentEntity[view] = nullptr;
}

// Any negative row resets the whole model; a row inside the table announces just that row; row 6
// of the 6-row grid announces nothing.
void TstViewModelHeader::resetModelNotifies_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("resets");
    QTest::addColumn<int>("changes");
    QTest::newRow("-1 resets") << -1 << 1 << 0;
    QTest::newRow("-5 resets") << -5 << 1 << 0;
    QTest::newRow("row 3") << 3 << 0 << 1;
    QTest::newRow("row 0") << 0 << 0 << 1;
    QTest::newRow("row past the table") << 6 << 0 << 0;
}

void TstViewModelHeader::resetModelNotifies()
{
    QFETCH(int, row);
    QFETCH(int, resets);
    QFETCH(int, changes);
    BX_DataBase db(nullptr);
    GridViewModel model(&db, eViewTeams, nullptr, 6, 5);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.resetModel(row);
    QCOMPARE(aboutToReset.count(), resets);
    QCOMPARE(reset.count(), resets);
    QCOMPARE(changed.count(), changes);
    if (changes) {
        // The dataChanged arguments are top-left, bottom-right and roles: the whole row from
        // column 0 to column 4 of the 5-column grid, display role only.
        const QModelIndex topLeft = changed.at(0).at(0).value<QModelIndex>();
        const QModelIndex bottomRight = changed.at(0).at(1).value<QModelIndex>();
        QCOMPARE(topLeft, model.index(row, 0));
        QCOMPARE(bottomRight, model.index(row, 4));
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{Qt::DisplayRole});
    }
}

void TstViewModelHeader::factoryWithoutModel_data()
{
    QTest::addColumn<int>("mode");
    // None of these values gets a built-in view model, and registering a creator for one is
    // refused too.
    QTest::newRow("web browser 5") << 5;
    QTest::newRow("none -1") << -1;
    QTest::newRow("14") << 14;
    QTest::newRow("100") << 100;
}

void TstViewModelHeader::factoryWithoutModel()
{
    QFETCH(int, mode);
    const eViewMode view = static_cast<eViewMode>(mode);
    BX_DataBase db(nullptr);
    QVERIFY(!BX_DB_ViewModel::createViewModel(&db, view, &db));
    // these modes never take a view model, not even a plugged-in one
    int built = 0;
    // The creator counts its calls through the reference capture; built staying 0 proves a refused
    // registration is never invoked by createViewModel().
    const bool accepted = BX_DB_ViewModel::registerViewModel(view, [&built](BX_DataBase *d, QObject *p) {
        ++built;
        return new GridViewModel(d, eViewWebBrowser, p);
    });
    QVERIFY(!accepted);
    QVERIFY(!BX_DB_ViewModel::hasViewModel(view));
    QVERIFY(!BX_DB_ViewModel::createViewModel(&db, view, &db));
    QCOMPARE(built, 0);
}

void TstViewModelHeader::factoryPlugIn()
{
    // The guard keeps the real creator of this mode and puts it back when the test ends.
    CreatorGuard guard(eViewTeamsAnwesenheit);
    BX_DataBase db(nullptr);
    QObject parent;

    QVERIFY(BX_DB_ViewModel::registerViewModel(eViewTeamsAnwesenheit, [](BX_DataBase *d, QObject *p) {
        return new GridViewModel(d, eViewTeamsAnwesenheit, p);
    }));
    QVERIFY(BX_DB_ViewModel::hasViewModel(eViewTeamsAnwesenheit));
    BX_DB_ViewModel *model = BX_DB_ViewModel::createViewModel(&db, eViewTeamsAnwesenheit, &parent);
    QVERIFY(model);
    // The created model carries the mode, database and parent that the factory passed to the
    // creator.
    QCOMPARE(model->getViewMode(), eViewTeamsAnwesenheit);
    QCOMPARE(model->getDataBase(), &db);
    QCOMPARE(model->parent(), &parent);

    // a creator wired to the wrong mode gives no model at all
    QVERIFY(BX_DB_ViewModel::registerViewModel(eViewTeamsAnwesenheit, [](BX_DataBase *d, QObject *p) {
        return new GridViewModel(d, eViewTeamsStatistik, p);
    }));
    // Counting the parent's children shows that the mismatched model is not left behind as a child
    // after createViewModel() returns null.
    const int children = parent.children().size();
    QVERIFY(!BX_DB_ViewModel::createViewModel(&db, eViewTeamsAnwesenheit, &parent));
    QCOMPARE(parent.children().size(), children);

    // removing the creator leaves the mode without a model
    BX_DB_ViewModel::Creator previous;
    // An empty creator removes the mode's entry; the creator it replaced comes back through
    // previous, which must be non-empty here.
    QVERIFY(BX_DB_ViewModel::registerViewModel(eViewTeamsAnwesenheit, BX_DB_ViewModel::Creator(), &previous));
    QVERIFY(previous);
    QVERIFY(!BX_DB_ViewModel::hasViewModel(eViewTeamsAnwesenheit));
    QVERIFY(!BX_DB_ViewModel::createViewModel(&db, eViewTeamsAnwesenheit, &parent));
}

void TstViewModelHeader::facadePutsProxyOverModel()
{
    CreatorGuard guard(eViewSpieleAuswertung);
    // Registered before initDataBase(), since the database opened below is where the facade asks
    // the factory for its view models.
    QVERIFY(BX_DB_ViewModel::registerViewModel(eViewSpieleAuswertung, [](BX_DataBase *d, QObject *p) {
        return new GridViewModel(d, eViewSpieleAuswertung, p, 3, 4);
    }));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));

    // Every mode gets a sort proxy whose source is that mode's view model; for a mode with no view
    // model both sides of the last comparison are null.
    for (int mode = 0; mode < eViewCount; ++mode) {
        const eViewMode view = static_cast<eViewMode>(mode);
        BX_DB_SortTableModel *proxy = db.getSortViewModel(view);
        QVERIFY2(proxy, qPrintable(QString::number(mode)));
        QCOMPARE(proxy->viewMode, view);
        QCOMPARE(proxy->entityType, eEntityNone);
        QCOMPARE(proxy->sourceModel(), static_cast<QAbstractItemModel *>(db.getViewModel(view)));
    }
    BX_DB_ViewModel *model = db.getViewModel(eViewSpieleAuswertung);
    QVERIFY(model);
    QCOMPARE(model->parent(), &db);
    // Three rows through the proxy match the 3 rows the plugged-in grid was built with.
    QCOMPARE(db.getSortViewModel(eViewSpieleAuswertung)->rowCount(), 3);
    QVERIFY(!db.getViewModel(eViewWebBrowser));

    // opening again replaces the view model; the old one is gone
    QPointer<BX_DB_ViewModel> old = model;
    QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
    QVERIFY(old.isNull());
    QVERIFY(db.getViewModel(eViewSpieleAuswertung));
    QCOMPARE(db.getSortViewModel(eViewSpieleAuswertung)->sourceModel(),
             static_cast<QAbstractItemModel *>(db.getViewModel(eViewSpieleAuswertung)));
}

// Left and right buttons both emit indexClicked with the section under the cursor, -1 right of the
// last section; the middle button emits nothing.
void TstViewModelHeader::headerPress_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("section"); // the section pressed, -1 right of the last one
    QTest::addColumn<QList<int>>("emitted");
    QTest::newRow("left on section 2") << int(Qt::LeftButton) << 2 << QList<int>{2};
    QTest::newRow("right on section 0") << int(Qt::RightButton) << 0 << QList<int>{0};
    QTest::newRow("left right of the last") << int(Qt::LeftButton) << -1 << QList<int>{-1};
    QTest::newRow("right right of the last") << int(Qt::RightButton) << -1 << QList<int>{-1};
    QTest::newRow("middle on section 1") << int(Qt::MiddleButton) << 1 << QList<int>{};
}

void TstViewModelHeader::headerPress()
{
    QFETCH(int, button);
    QFETCH(int, section);
    QFETCH(QList<int>, emitted);

    BX_DataBase db(nullptr);
    GridViewModel model(&db, eViewTeams, nullptr, 4, 3);
    QTableView table;
    table.resize(600, 200);
    // The table takes over the header as its child; the true flag is the same marking flag that
    // markedSections varies.
    auto *header = new BX_DB_ViewModel_Header(&db, true, &table);
    QCOMPARE(header->orientation(), Qt::Horizontal);
    QVERIFY(header->sectionsClickable());
    table.setHorizontalHeader(header);
    table.setModel(&model);
    for (int c = 0; c < 3; ++c)
        table.setColumnWidth(c, 80);
    table.show();

    // With three 80-pixel columns, x = 3 * 80 + 40 = 280 lies past the last section but inside the
    // 600-pixel table; otherwise the point is 40 pixels into the wanted section.
    const int x = section < 0 ? 3 * 80 + 40 : header->sectionViewportPosition(section) + 40;
    // Checks the chosen point really hits the expected section (or -1) before any signal is
    // judged.
    QCOMPARE(header->logicalIndexAt(x), section);
    QSignalSpy clicked(header, &BX_DB_ViewModel_Header::indexClicked);
    QSignalSpy pressed(header, &QHeaderView::sectionPressed);
    // Press and release are sent separately so both handlers of the header run, as a real click
    // would.
    QTest::mousePress(header->viewport(), Qt::MouseButton(button), {}, QPoint(x, header->height() / 2));
    QTest::mouseRelease(header->viewport(), Qt::MouseButton(button), {}, QPoint(x, header->height() / 2));
    QList<int> got;
    for (const QList<QVariant> &args : clicked)
        got << args.at(0).toInt();
    QCOMPARE(got, emitted);
    // the base handling still runs: a left press is a section press there
    QCOMPARE(pressed.count(), button == Qt::LeftButton ? 1 : 0);
    if (!pressed.isEmpty())
        QCOMPARE(pressed.at(0).at(0).toInt(), section);
}

void TstViewModelHeader::headerClickRecordsSortWish()
{
    BX_DataBase db(nullptr);
    BX_DB_Current *current = db.getCurrent();
    current->sortIndex[eViewSpiele] = 0;
    current->sortOrder[eViewSpiele] = 0;
    GridViewModel model(&db, eViewSpiele, nullptr, 4, 3);
    QTableView table;
    auto *header = new BX_DB_ViewModel_Header(&db, true, &table);
    table.setHorizontalHeader(header);
    table.setModel(&model);
    // Wires the header to the model by hand, the same link that turns a header click into a stored
    // sort wish.
    QObject::connect(header, &BX_DB_ViewModel_Header::indexClicked, &model, &BX_DB_ViewModel::on_headerClicked);
    table.resize(400, 200);
    table.show();

    // Five pixels into section 1, halfway down the header.
    const QPoint onSection1(header->sectionViewportPosition(1) + 5, header->height() / 2);
    // Column 1 differs from the stored column 0, so it is taken as new and starts ascending.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onSection1);
    QCOMPARE(current->sortIndex[eViewSpiele], 1);
    QCOMPARE(current->sortOrder[eViewSpiele], 0);
    // The right button also emits indexClicked, so clicking the stored column flips the order to
    // descending.
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, onSection1);
    QCOMPARE(current->sortIndex[eViewSpiele], 1);
    QCOMPARE(current->sortOrder[eViewSpiele], 1);
}

void TstViewModelHeader::markedSections_data()
{
    QTest::addColumn<bool>("markFlag");
    QTest::addColumn<QString>("selection"); // "row", "cell", "none"
    QTest::addColumn<QList<bool>>("marked");
    // Selecting row 1 marks every section; a single cell marks only its own column; without the
    // flag nothing is marked.
    QTest::newRow("whole row") << true << "row" << QList<bool>{true, true, true, true};
    QTest::newRow("one cell") << true << "cell" << QList<bool>{false, false, true, false};
    QTest::newRow("no selection") << true << "none" << QList<bool>{false, false, false, false};
    QTest::newRow("flag off, row selected") << false << "row" << QList<bool>{false, false, false, false};
}

void TstViewModelHeader::markedSections()
{
    QFETCH(bool, markFlag);
    QFETCH(QString, selection);
    QFETCH(QList<bool>, marked);

    BX_DataBase db(nullptr);
    GridViewModel model(&db, eViewTeams, nullptr, 4, 4);
    QTableView table;
    auto *header = new BX_DB_ViewModel_Header(&db, markFlag, &table);
    table.setHorizontalHeader(header);
    table.setModel(&model);
    if (selection == QLatin1String("row"))
        table.selectRow(1);
    else if (selection == QLatin1String("cell"))
        table.selectionModel()->select(model.index(2, 2), QItemSelectionModel::ClearAndSelect);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(header->isSectionMarked(c), marked.at(c));
    // A section past the four columns is never marked.
    QVERIFY(!header->isSectionMarked(7));
}

void TstViewModelHeader::markedSectionPaintsDifferently()
{
    BX_DataBase db(nullptr);
    GridViewModel model(&db, eViewTeams, nullptr, 4, 3);
    QTableView table;
    auto *header = new BX_DB_ViewModel_Header(&db, true, &table);
    table.setHorizontalHeader(header);
    table.setModel(&model);
    for (int c = 0; c < 3; ++c)
        table.setColumnWidth(c, 120);
    table.resize(500, 200);
    table.show();

    // The header is grabbed before and after selecting cell (0, 1) so the section images can be
    // compared pixel by pixel.
    const QImage before = header->grab().toImage();
    table.selectionModel()->select(model.index(0, 1), QItemSelectionModel::ClearAndSelect);
    const QImage after = header->grab().toImage();
    // Gives the header-local rectangle of section c: its viewport position and width, and the full
    // header height.
    const auto sectionRect = [header](int c) {
        return QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
    };
    // only the marked title is drawn otherwise (bold)
    QCOMPARE(before.copy(sectionRect(0)), after.copy(sectionRect(0)));
    QCOMPARE(before.copy(sectionRect(2)), after.copy(sectionRect(2)));
    QVERIFY(before.copy(sectionRect(1)) != after.copy(sectionRect(1)));
}

BX_TEST_CLASS(TstViewModelHeader)

#include "tst_viewmodelheader.moc"
