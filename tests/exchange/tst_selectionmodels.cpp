// The export selection models: filters built from the chosen ids, every
// row counted however long the table, and the texts of each column.
#include "BX_DB_ModelExport.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"

#include <QtTest/QtTest>

class TestExportSelectionModels : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each test function, so settings stored by one test cannot change
    // what the next one sees.
    void init() { BX_Test::clearSettings(); }

    // Each row gives the model name, the ids passed to its setFilter in order, the expected filter
    // text, and the ids of the rows then listed, ascending. An id of 0 leaves its term out, and so
    // does a negative one: {-4, 1, 0, 0} on Team yields only "(mannschaft = 1)".
    void filterComposition_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("rows");

        // With every id 0 the filter text is empty and all three teams are listed.
        QTest::newRow("teams, all free") << "Team" << QList<int>{0, 0, 0, 0} << "" << QList<int>{1, 2, 3};
        // Together the Team rows show the order of its ids: verein, mannschaft, liga, saison.
        QTest::newRow("teams, club and season")
            << "Team" << QList<int>{1, 0, 0, 2} << "(verein = 1) AND (saison = 2)" << QList<int>{3};
        QTest::newRow("teams, negative like free")
            << "Team" << QList<int>{-4, 1, 0, 0} << "(mannschaft = 1)" << QList<int>{1, 3};
        // A filter may match no row, which leaves a row count of 0.
        QTest::newRow("teams, nothing matches") << "Team" << QList<int>{2, 0, 2, 0}
                                                 << "(verein = 2) AND (liga = 2)" << QList<int>{};
        // AND joins only the terms that are present, so the text starts at the first nonzero
        // position. For Spiel the positions are heim, gast, saison.
        QTest::newRow("games, only the season, no leading AND")
            << "Spiel" << QList<int>{0, 0, 1} << "(saison = 1)" << QList<int>{1};
        QTest::newRow("games, home and guest")
            << "Spiel" << QList<int>{1, 2, 0} << "(heim = 1) AND (gast = 2)" << QList<int>{1};
        // Termin takes team, termin_art and saison, in that order.
        QTest::newRow("appointments, team, kind, season")
            << "Termin" << QList<int>{3, 1, 2} << "(team = 3) AND (termin_art = 1) AND (saison = 2)"
            << QList<int>{1};
        QTest::newRow("videos, guest") << "Video" << QList<int>{0, 2, 0} << "(gast = 2)" << QList<int>{2};
        QTest::newRow("set plays, situation") << "ALH" << QList<int>{2} << "(situation = 2)" << QList<int>{2};
    }

    // The ids from column 0 are sorted before the comparison, since only the set of listed rows is
    // checked, not their order.
    void filterComposition()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, ids);
        QFETCH(QString, filter);
        QFETCH(QList<int>, rows);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        std::unique_ptr<BX_DB_ModelExport> m;
        if (model == "Team") {
            // setFilter is called through the concrete pointer because the kinds take different
            // counts of ids: four for Team, three for Spiel, Termin and Video, and one for ALH.
            auto *t = new BX_DB_ModelExportTeam(db.get());
            t->setFilter(ids[0], ids[1], ids[2], ids[3]);
            m.reset(t);
        } else if (model == "Spiel") {
            auto *t = new BX_DB_ModelExportSpiel(db.get());
            t->setFilter(ids[0], ids[1], ids[2]);
            m.reset(t);
        } else if (model == "Termin") {
            auto *t = new BX_DB_ModelExportTermin(db.get());
            t->setFilter(ids[0], ids[1], ids[2]);
            m.reset(t);
        } else if (model == "Video") {
            auto *t = new BX_DB_ModelExportVideo(db.get());
            t->setFilter(ids[0], ids[1], ids[2]);
            m.reset(t);
        } else {
            auto *t = new BX_DB_ModelExportALH(db.get());
            t->setFilter(ids[0]);
            m.reset(t);
        }
        QCOMPARE(m->filterText(), filter);
        QList<int> listed;
        for (int r = 0; r < m->rowCount(); ++r)
            listed << m->data(m->index(r, 0)).toInt();
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, rows);
    }

    // Adds 300 bookmarks and 300 teams, then checks that rowCount reaches every row, that no row
    // is read twice, and that the last rows still carry data, both before and after a filter is
    // set.
    void moreRowsThanOneBlockAreCounted()
    {
        QStringList statements;
        QStringList values;
        // Ids 10 to 309 give 300 rows clear of the ids already present, as the counts below
        // assume.
        for (int id = 10; id < 310; ++id)
            values << QStringLiteral("(%1, 'Seite %1', 'https://s%1.example', 0)").arg(id);
        statements << "INSERT INTO web_browser (id, name, url, team) VALUES " + values.join(", ");
        values.clear();
        for (int id = 10; id < 310; ++id)
            values << QStringLiteral("(%1, 3, 1, 1, %2)").arg(id).arg(id % 2 ? 1 : 2);
        statements << "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES " + values.join(", ");
        auto db = BX_TestExchange::openClub(statements);
        QVERIFY(db);

        BX_DB_ModelExportLesezeichen bookmarks(db.get());
        // 302 is the 300 added bookmarks plus the 2 that were already there.
        QCOMPARE(bookmarks.rowCount(), 302);
        QSet<int> ids;
        for (int r = 0; r < bookmarks.rowCount(); ++r)
            ids.insert(bookmarks.data(bookmarks.index(r, 0)).toInt());
        // 302 distinct ids mean no row was read twice, and 309, the last id added, shows the end
        // of the table was reached.
        QCOMPARE(ids.size(), 302);
        QVERIFY(ids.contains(309));

        BX_DB_ModelExportTeam teams(db.get());
        // 303 is the 300 added teams plus the 3 that were already there.
        QCOMPARE(teams.rowCount(), 303);
        teams.setFilter(3, 0, 0, 2); // the even ids of the 300 added teams
        // The even ids 10, 12, ..., 308 make 150 rows.
        QCOMPARE(teams.rowCount(), 150);
        // Saison 0 drops that term and leaves verein = 3, which only the 300 added teams match.
        teams.setFilter(3, 0, 0, 0);
        QCOMPARE(teams.rowCount(), 300);
        // Row 299 is the last of the 300, and its column 1 must still give the name of verein 3.
        QCOMPARE(teams.data(teams.index(299, 1)).toString(), QString("SC Ost"));
    }

    void columnTexts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("texts");

        // Unlike in the exchange file, the ampersand stays as it is in the display text.
        QTest::newRow("team") << "Team" << 2 << QStringList{"HSG Sued & Co", "Damen", "Oberliga", "2023/24"};
        QTest::newRow("appointment")
            << "Termin" << 1 << QStringList{"Mi. 03.04.2024", "TV Nord - Herren", "Training", "2024/25"};
        // An appointment without a kind gives an empty text in that column, not a missing column.
        QTest::newRow("appointment without kind")
            << "Termin" << 2 << QStringList{"Fr. 05.04.2024", "TV Nord - Herren", "", "2024/25"};
        QTest::newRow("game") << "Spiel" << 1
                              << QStringList{"Sa. 20.05.1995", "TV Nord - Herren", "HSG Sued & Co - Damen", "2023/24"};
        QTest::newRow("video") << "Video" << 1
                               << QStringList{"Sa. 01.06.2024", "TV Nord - Herren", "TV Nord - Herren", "2024/25"};
        QTest::newRow("set play") << "ALH" << 2 << QStringList{"Sperre", "7m"};
        QTest::newRow("bookmark of a team") << "Lesezeichen" << 1 << QStringList{"Verband", "https://x.example/?a=1&b=2"};
    }

    // The row is found by scanning column 0, since no order is assumed. If no row has the id, row
    // stays -1 and the QVERIFY below fails.
    void columnTexts()
    {
        QFETCH(QString, model);
        QFETCH(int, id);
        QFETCH(QStringList, texts);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        std::unique_ptr<BX_DB_ModelExport> m;
        if (model == "Team")
            m.reset(new BX_DB_ModelExportTeam(db.get()));
        else if (model == "Termin")
            m.reset(new BX_DB_ModelExportTermin(db.get()));
        else if (model == "Spiel")
            m.reset(new BX_DB_ModelExportSpiel(db.get()));
        else if (model == "Video")
            m.reset(new BX_DB_ModelExportVideo(db.get()));
        else if (model == "ALH")
            m.reset(new BX_DB_ModelExportALH(db.get()));
        else
            m.reset(new BX_DB_ModelExportLesezeichen(db.get()));
        // Column 0 holds the id, so there is one column more than texts, for example 3 for a set
        // play with 2 texts.
        QCOMPARE(m->columnCount(), texts.size() + 1);
        int row = -1;
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->data(m->index(r, 0)).toInt() == id)
                row = r;
        }
        QVERIFY(row >= 0);
        QStringList shown;
        for (int c = 1; c < m->columnCount(); ++c)
            shown << m->data(m->index(row, c)).toString();
        QCOMPARE(shown, texts);
    }

    // data answers only the display role and only inside the columns. Other roles, the column
    // after the last one, and an invalid index all give an invalid QVariant. Column 0 gives an
    // int, which the other tests read with toInt.
    void onlyTheDisplayRoleAndItsColumnsAnswer()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        BX_DB_ModelExportALH alhs(db.get());
        QVERIFY(alhs.data(alhs.index(0, 1), Qt::DisplayRole).isValid());
        QVERIFY(!alhs.data(alhs.index(0, 1), Qt::EditRole).isValid());
        QVERIFY(!alhs.data(alhs.index(0, 1), Qt::CheckStateRole).isValid());
        QVERIFY(!alhs.data(alhs.index(0, 3), Qt::DisplayRole).isValid());
        QVERIFY(!alhs.data(QModelIndex(), Qt::DisplayRole).isValid());
        QCOMPARE(alhs.data(alhs.index(0, 0)).userType(), QMetaType::Int);
    }
};

BX_TEST_CLASS(TestExportSelectionModels)
#include "tst_selectionmodels.moc"
