// The attendance and statistics matrices beside the squad: rows, columns,
// headers and the extra title row come from the player or team shown, the
// delegates paint through that entity and open no editor, and the proxy
// orders their cells by the kind of the selection.
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelTeamsAnwesenheit.h"
#include "BX_DB_ViewModelTeamsStatistik.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTeamViewsFixture.h"
#include "BX_UI_DelegateTeamsAnwesenheit.h"
#include "BX_UI_DelegateTeamsStatistik.h"

#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <map>
#include <memory>

using namespace BX_TestTeamViews;

class TstMatrices : public QObject
{
    Q_OBJECT

private:
    // Owns the facade for one test; init replaces it and cleanup drops it, so anna and team point
    // into objects that die with it.
    std::unique_ptr<BX_DataBase> db;
    // Player 1 of the seeded world, fetched in init after the seeding.
    BX_DB_EntitySpieler *anna = nullptr;
    // Team 1 of the seeded world, whose four players give the team tables their rows.
    BX_DB_EntityTeam *team = nullptr;

    // Any name other than "attendance" selects the statistics model; qobject_cast yields null if
    // the facade's model for that mode is not a matrix, and callers use the result unchecked.
    BX_DB_ViewModelTeamsMatrix *matrix(const QString &name)
    {
        const eViewMode mode = name == QLatin1String("attendance") ? eViewTeamsAnwesenheit : eViewTeamsStatistik;
        return qobject_cast<BX_DB_ViewModelTeamsMatrix *>(db->getViewModel(mode));
    }

private slots:
    void init();
    // Dropping the facade here means the next init opens a fresh in-memory database with no state
    // left from the test before.
    void cleanup() { db.reset(); }
    void factoryMakesBoth();
    void shape_data();
    void shape();
    void neitherSet_data();
    void neitherSet();
    void readOnly_data();
    void readOnly();
    void delegatePaintsThroughEntity_data();
    void delegatePaintsThroughEntity();
    void sorting_data();
    void sorting();
};

// Steps run in a fixed order: settings cleared, old facade gone, new one opened, world, squad and
// appointments seeded, and only then the two entities fetched and their appointment and game lists
// filled, so the tables read seeded data.
void TstMatrices::init()
{
    BX_Test::clearSettings();
    db.reset(); // one facade at a time: they share the connection name
    db = BX_TestModels::openMemory();
    QVERIFY(db);
    QVERIFY(seedWorld(*db));
    QVERIFY(seedLargerSquad(*db));
    QVERIFY(seedAppointments(*db));
    // dynamic_cast yields null when entity 1 is not of the expected class; the QVERIFY below then
    // stops init before any pointer is used.
    anna = dynamic_cast<BX_DB_EntitySpieler *>(entity(*db, eEntitySpieler, 1));
    team = dynamic_cast<BX_DB_EntityTeam *>(entity(*db, eEntityTeam, 1));
    QVERIFY(anna && team);
    // All filter flags are set and both dates are default-constructed QDate values, so the lists
    // are filled from every appointment and game with no date window.
    bool alle = true;
    QDate von, bis;
    bool terminFlags[7] = {true, true, true, true, true, true, true};
    bool spielFlags[6] = {true, true, true, true, true, true};
    std::map<eAngriffType, bool> filter;
    // These calls fill the lists that the matrix models and the comparisons in shape read; without
    // them the tables would hold only what the entities have before any update.
    anna->updateTermine(nullptr, nullptr, alle, von, bis, terminFlags);
    anna->updateSpiele(nullptr, nullptr, alle, von, bis, spielFlags, false, &filter);
    team->updateTermine(alle, von, bis, terminFlags);
    team->updateSpiele(alle, von, bis, spielFlags, false, &filter);
}

// Beyond the two concrete classes, the sort proxy for attendance must wrap the very object
// getViewModel returns, and each matrix reports its own view mode.
void TstMatrices::factoryMakesBoth()
{
    QVERIFY(qobject_cast<BX_DB_ViewModelTeamsAnwesenheit *>(db->getViewModel(eViewTeamsAnwesenheit)));
    QVERIFY(qobject_cast<BX_DB_ViewModelTeamsStatistik *>(db->getViewModel(eViewTeamsStatistik)));
    QVERIFY(db->getSortViewModel(eViewTeamsAnwesenheit)->sourceModel() == db->getViewModel(eViewTeamsAnwesenheit));
    QCOMPARE(matrix(QStringLiteral("attendance"))->getViewMode(), eViewTeamsAnwesenheit);
    QCOMPARE(matrix(QStringLiteral("statistics"))->getViewMode(), eViewTeamsStatistik);
}

// The rows count includes the extra title row at the bottom, so the data rows are rows - 1.
void TstMatrices::shape_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("player");
    QTest::addColumn<bool>("both");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");

    // Anna has two attendance rows and no game; team 1 has four players
    QTest::newRow("attendance, player") << "attendance" << true << false << 3 << 5;
    // Four players plus the title row give 5 rows.
    QTest::newRow("attendance, team") << "attendance" << false << false << 5 << 8;
    // Both pointers set: the table takes the player's shape (3 by 5), not the team's.
    QTest::newRow("attendance, both: the player wins") << "attendance" << true << true << 3 << 5;
    // With no game for Anna the statistics table holds only the title row, so rows is 1.
    QTest::newRow("statistics, player") << "statistics" << true << false << 1 << 17;
    QTest::newRow("statistics, team") << "statistics" << false << false << 5 << 23;
    QTest::newRow("statistics, both: the player wins") << "statistics" << true << true << 1 << 17;
}

// Each cell, header and title is compared with what the shown entity itself returns for the same
// section or index, so the model is checked as a pass-through rather than against fixed texts.
void TstMatrices::shape()
{
    QFETCH(QString, table);
    QFETCH(bool, player);
    QFETCH(bool, both);
    QFETCH(int, rows);
    QFETCH(int, columns);
    BX_DB_ViewModelTeamsMatrix *model = matrix(table);
    model->pSpieler = player ? anna : nullptr;
    // The team pointer is set for the team rows and also for the "both" rows, where the player
    // must still win.
    model->pTeam = (!player || both) ? team : nullptr;
    QCOMPARE(model->rowCount(), rows);
    QCOMPARE(model->columnCount(), columns);

    const bool attendance = table == QLatin1String("attendance");
    for (int c = 0; c < columns; ++c) {
        int section = c;
        const QVariant title = player ? (attendance ? anna->terminHeaderData(section) : anna->spielHeaderData(section))
                                      : (attendance ? team->terminHeaderData(section) : team->spielHeaderData(section));
        QCOMPARE(model->headerData(c, Qt::Horizontal), title);
        // the extra last row repeats the titles
        QCOMPARE(model->index(rows - 1, c).data(), title);
        // only column 0 is bold
        QCOMPARE(model->index(0, c).data(Qt::FontRole).isValid(), c == 0);
    }
    QCOMPARE(model->index(0, 0).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    // No vertical header, nothing past the last column and no tooltip on the bold first cell.
    QVERIFY(!model->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model->headerData(columns, Qt::Horizontal).isValid());
    QVERIFY(!model->index(0, 0).data(Qt::ToolTipRole).isValid());
    // The last row is left out here because the loop above already checked it against the header
    // titles.
    for (int r = 0; r < rows - 1; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QModelIndex index = model->index(r, c);
            // The entity's data methods take the model's own index, so row and column numbering is
            // the same in model and entity.
            const QVariant cell = player ? (attendance ? anna->terminData(index) : anna->spielData(index))
                                         : (attendance ? team->terminData(index) : team->spielData(index));
            QCOMPARE(index.data(), cell);
        }
    }
    // Clears the selection on the facade's model once the checks are done.
    model->pSpieler = nullptr;
    model->pTeam = nullptr;
}

void TstMatrices::neitherSet_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("attendance") << "attendance";
    QTest::newRow("statistics") << "statistics";
}

// With neither pointer set the model has no rows, no columns and no header, and the delegate is
// handed an invalid index.
void TstMatrices::neitherSet()
{
    QFETCH(QString, table);
    BX_DB_ViewModelTeamsMatrix *model = matrix(table);
    QCOMPARE(model->rowCount(), 0);
    QCOMPARE(model->columnCount(), 0);
    QVERIFY(!model->headerData(0, Qt::Horizontal).isValid());

    // the delegate paints nothing but leaves the pen white
    std::unique_ptr<QItemDelegate> delegate;
    if (table == QLatin1String("attendance"))
        delegate.reset(new BX_UI_DelegateTeamsAnwesenheit(
            db.get(), qobject_cast<BX_DB_ViewModelTeamsAnwesenheit *>(model)));
    else
        delegate.reset(new BX_UI_DelegateTeamsStatistik(db.get(), qobject_cast<BX_DB_ViewModelTeamsStatistik *>(model)));
    // The image starts black and the pen red, so both a stray pixel and an untouched pen would be
    // seen.
    QImage image(50, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::red);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    delegate->paint(&painter, option, QModelIndex());
    QCOMPARE(painter.pen().color(), QColor(Qt::white));
    painter.end();
    // A fresh all-black image of the same size: equality proves the delegate drew nothing.
    QImage black(50, 20, QImage::Format_ARGB32);
    black.fill(Qt::black);
    QCOMPARE(image, black);
}

void TstMatrices::readOnly_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("attendance") << "attendance";
    QTest::newRow("statistics") << "statistics";
}

// flags report the cell as editable, yet setData refuses the write and the value stays as it was;
// the view check then shows that no editor widget appears either.
void TstMatrices::readOnly()
{
    QFETCH(QString, table);
    BX_DB_ViewModelTeamsMatrix *model = matrix(table);
    // Only the team is set, so row 0 is the first player's row and column 1 a data cell.
    model->pTeam = team;
    const QModelIndex index = model->index(0, 1);
    QVERIFY(model->flags(index) & Qt::ItemIsEditable);
    const QVariant before = index.data();
    QVERIFY(!model->setData(index, QStringLiteral("x"), Qt::EditRole));
    QCOMPARE(index.data(), before);

    // a double click in a real view opens no editor
    QTableView view;
    view.setModel(model);
    std::unique_ptr<QItemDelegate> delegate;
    if (table == QLatin1String("attendance"))
        delegate.reset(new BX_UI_DelegateTeamsAnwesenheit(
            db.get(), qobject_cast<BX_DB_ViewModelTeamsAnwesenheit *>(model)));
    else
        delegate.reset(new BX_UI_DelegateTeamsStatistik(db.get(), qobject_cast<BX_DB_ViewModelTeamsStatistik *>(model)));
    view.setItemDelegate(delegate.get());
    view.show();
    // visualRect and the mouse events need the window to be shown and exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QPoint centre = view.visualRect(index).center();
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QVERIFY(!view.indexWidget(index));
    // Detaches the view before the selection is cleared.
    view.setModel(nullptr);
    model->pTeam = nullptr;
}

void TstMatrices::delegatePaintsThroughEntity_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("player");
    QTest::newRow("attendance, player") << "attendance" << true;
    QTest::newRow("attendance, team") << "attendance" << false;
    QTest::newRow("statistics, team") << "statistics" << false;
}

// For the first two cells of row 0 the delegate's painting must match, pixel for pixel, the
// entity's own paint call made with a white pen on black, and must not leave the image black.
void TstMatrices::delegatePaintsThroughEntity()
{
    QFETCH(QString, table);
    QFETCH(bool, player);
    BX_DB_ViewModelTeamsMatrix *model = matrix(table);
    model->pSpieler = player ? anna : nullptr;
    model->pTeam = player ? nullptr : team;
    const bool attendance = table == QLatin1String("attendance");
    std::unique_ptr<QItemDelegate> delegate;
    if (attendance)
        delegate.reset(new BX_UI_DelegateTeamsAnwesenheit(
            db.get(), qobject_cast<BX_DB_ViewModelTeamsAnwesenheit *>(model)));
    else
        delegate.reset(new BX_UI_DelegateTeamsStatistik(db.get(), qobject_cast<BX_DB_ViewModelTeamsStatistik *>(model)));

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 160, 24);
    // Columns 0 and 1 cover the bold first cell and a plain data cell.
    for (int c = 0; c < 2; ++c) {
        const QModelIndex index = model->index(0, c);
        QImage viaDelegate(160, 24, QImage::Format_ARGB32);
        viaDelegate.fill(Qt::black);
        // Copied while still black; QImage detaches when a painter writes to either copy, so both
        // start from the same pixels.
        QImage direct = viaDelegate;
        {
            // Each painter lives in its own block so its painting is finished before the images
            // are compared.
            QPainter painter(&viaDelegate);
            delegate->paint(&painter, option, index);
        }
        {
            QPainter painter(&direct);
            painter.setPen(Qt::white);
            if (player)
                attendance ? anna->paintTermin(&painter, option, index) : anna->paintSpiel(&painter, option, index);
            else
                attendance ? team->paintTermin(&painter, option, index) : team->paintSpiel(&painter, option, index);
        }
        QCOMPARE(viaDelegate, direct);
        QImage black(160, 24, QImage::Format_ARGB32);
        black.fill(Qt::black);
        QVERIFY(viaDelegate != black); // the entity drew the cell
    }
    QWidget parent;
    // Column 0 of row 0: the delegate must return no editor at all.
    QVERIFY(!delegate->createEditor(&parent, option, model->index(0, 0)));
    model->pSpieler = nullptr;
    model->pTeam = nullptr;
}

// Each row fills one column of a ten-column table and lists the texts top to bottom after an
// ascending sort on it.
void TstMatrices::sorting_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");

    // With a team, counts sort by number and "-" comes last: 2, 9, 10, then "-"; with nothing
    // selected they sort as text, "-" before the digits and "10" before "2".
    const QStringList rates{"10 (20%)", "9 (10%)", "-", "2 (5%)"};
    QTest::newRow("attendance, team: counts with rates")
        << int(eViewTeamsAnwesenheit) << int(eEntityTeam) << 1 << rates
        << QStringList{"2 (5%)", "9 (10%)", "10 (20%)", "-"};
    QTest::newRow("attendance, nothing selected: text")
        << int(eViewTeamsAnwesenheit) << int(eEntityNone) << 1 << rates
        << QStringList{"-", "10 (20%)", "2 (5%)", "9 (10%)"};
    // Player dates compare as dates, not text: 03.03.2022 comes before 15.01.2023, which comes
    // before 01.02.2023, although "01" reads smallest.
    QTest::newRow("attendance, player: dates")
        << int(eViewTeamsAnwesenheit) << int(eEntitySpieler) << 0
        << QStringList{"01.02.2023", "15.01.2023", "03.03.2022"}
        << QStringList{"03.03.2022", "15.01.2023", "01.02.2023"};
    QTest::newRow("statistics, player: dates") << int(eViewTeamsStatistik) << int(eEntitySpieler) << 0
                                               << QStringList{"01.02.2023", "15.01.2023"}
                                               << QStringList{"15.01.2023", "01.02.2023"};
    QTest::newRow("statistics, player: numbers") << int(eViewTeamsStatistik) << int(eEntitySpieler) << 2
                                                 << QStringList{"10", "9", "11"} << QStringList{"9", "10", "11"};
    // Column 1 of the player's statistics sorts as text, so "10" < "11" < "9".
    QTest::newRow("statistics, player: column 1 as text") << int(eViewTeamsStatistik) << int(eEntitySpieler) << 1
                                                          << QStringList{"10", "9", "11"}
                                                          << QStringList{"10", "11", "9"};
    // Team statistics: column 3 sorts rates by their leading count (3 before 12), and column 9
    // sorts plain numbers.
    QTest::newRow("statistics, team: rates") << int(eViewTeamsStatistik) << int(eEntityTeam) << 3
                                             << QStringList{"12 (40%)", "3 (10%)"}
                                             << QStringList{"3 (10%)", "12 (40%)"};
    QTest::newRow("statistics, team: numbers") << int(eViewTeamsStatistik) << int(eEntityTeam) << 9
                                               << QStringList{"12", "3"} << QStringList{"3", "12"};
}

// The proxy is told the selection kind through refill, and the sort on the chosen column must give
// the expected order; the other columns all hold "x", so they cannot change it.
void TstMatrices::sorting()
{
    QFETCH(int, view);
    QFETCH(int, kind);
    QFETCH(int, column);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    // a table whose sorted column holds the values and whose other columns are equal
    QStandardItemModel source(values.size(), 10);
    for (int r = 0; r < values.size(); ++r)
        for (int c = 0; c < 10; ++c)
            source.setItem(r, c, new QStandardItem(c == column ? values.at(r) : QStringLiteral("x")));
    // Built with no kind; the kind of the data row comes in through refill on the next line.
    BX_DB_SortTableModel proxy(db.get(), static_cast<eViewMode>(view), eEntityNone);
    proxy.refill(&source, static_cast<eEntityType>(kind));
    proxy.sort(column, Qt::AscendingOrder);
    QCOMPARE(columnTexts(&proxy, column), expected);
}

BX_TEST_CLASS(TstMatrices)
#include "tst_matrices.moc"
