// The player table model: the lookup by typed name (with the similar-name
// question answered through the message-box seam), inserts and sets.
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_TestModelsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QTest>

using namespace BX_TestModels;

namespace {

// Template of the similar-name question; %1 receives the existing player's name, not the typed
// one. In "swapped: use existing", typing "Anna Maria" against the stored "Maria Anna" must give
// this text with "Maria Anna" filled in.
const char *const question = "Es existiert bereits ein Spieler mit einem ähnlichen Namen (%1). Möchten Sie den "
                             "bereits existierenden Spieler verwenden oder einen neuen Spieler erstellen?";

}

// QTest calls init before each slot and cleanup after it, for every data row.
class TstSpielerModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookup_data();
    void lookup();
    void lookupBeyondFirstBatch_data();
    void lookupBeyondFirstBatch();
    void similarQuestionShowsNamePlainly();
    void sets_data();
    void sets();
    void header();
};

// Starts each test from empty settings so that nothing stored by an earlier test changes how the
// model behaves.
void TstSpielerModel::init()
{
    BX_Test::clearSettings();
}

// Drops the handler installed by answerWith, so that its scripted answers and its pointer to a
// test's local log do not reach the next test.
void TstSpielerModel::cleanup()
{
    BX_Util_MessageBox::resetHandler();
}

// rows: stored names by id 1, 2, ...; pending: a name inserted but not
// submitted (id after the stored ones); answer: the button pressed if asked
// ("" closes the box as with Escape); expected: the id found, "new" for a
// new pending player named as typed, "null" for none.
void TstSpielerModel::lookup_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    // Name expected inside the question's parentheses; empty when no question may be shown at all.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");
    const QStringList none;
    // With no rows there is no candidate, so no box appears and a new pending player named as
    // typed comes back.
    QTest::newRow("empty table") << none << "" << "Max Muster" << "" << "" << "new";
    // An exact match is found without regard to case ("max muster" against "Max Muster"), gives id
    // 2 and asks nothing.
    QTest::newRow("equal ignoring case") << QStringList{"Anna Berg", "max muster"} << "" << "Max Muster" << ""
                                         << "" << "2";
    QTest::newRow("no match") << QStringList{"Anna Berg"} << "" << "Max Muster" << "" << "" << "new";
    // "Max" has fewer words than "Max Muster", so it counts as neither equal nor similar, and a
    // new player is made.
    QTest::newRow("fewer words do not match") << QStringList{"Max"} << "" << "Max Muster" << "" << "" << "new";
    // Same words in another order count as similar: the question names the stored player and the
    // pressed button decides the result.
    QTest::newRow("swapped: use existing") << QStringList{"Maria Anna"} << "" << "Anna Maria"
                                           << "Existierenden Spieler verwenden" << "Maria Anna" << "1";
    QTest::newRow("swapped: create new") << QStringList{"Maria Anna"} << "" << "Anna Maria"
                                         << "Neuen Spieler erstellen" << "Maria Anna" << "new";
    QTest::newRow("swapped: cancel") << QStringList{"Maria Anna"} << "" << "Anna Maria" << "Abbrechen"
                                     << "Maria Anna" << "null";
    // An empty answer closes the box; the expected escapeIndex of 2 maps that to the third button,
    // so it ends like "Abbrechen" with no player.
    QTest::newRow("swapped: escape") << QStringList{"Maria Anna"} << "" << "Anna Maria" << "" << "Maria Anna"
                                     << "null";
    // Row 1 is only a swapped match and comes first, yet the exact match in row 2 is taken, with
    // no question.
    QTest::newRow("equal name wins over an earlier swapped one")
        << QStringList{"Muster Max", "Max Muster"} << "" << "max muster" << "" << "" << "2";
    // The unsubmitted insert gets id 2 after stored id 1 and is matched without regard to case, so
    // pending rows are searched as well.
    QTest::newRow("pending player found") << QStringList{"Anna Berg"} << "Max Muster" << "MAX MUSTER" << ""
                                          << "" << "2";
    // With no stored rows the pending player gets id 1, and a swapped match on it still asks the
    // question.
    QTest::newRow("pending player with swapped name") << none << "Muster Max" << "Max Muster"
                                                      << "Existierenden Spieler verwenden" << "Muster Max" << "1";
}

void TstSpielerModel::lookup()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, pending);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    // Each data row works on a fresh in-memory database.
    auto db = openMemory();
    QVERIFY(db);
    QStringList statements;
    // Stored ids run 1, 2, … in list order, and every row gets size 180, weight 80 and a fixed
    // date. Names go into the SQL unescaped, so none may contain a quote.
    for (int i = 0; i < rows.size(); ++i)
        statements << QStringLiteral("INSERT INTO spieler VALUES (%1, '%2', 180, 80, '01.02.2000', '')")
                          .arg(i + 1)
                          .arg(rows.at(i));
    QVERIFY(seed(*db, eEntitySpieler, statements));
    // getTableModel returns the base model; for eEntitySpieler the cast gives the player model's
    // own methods.
    auto *model = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    // The pending player is inserted but not submitted, so only the model knows it.
    if (!pending.isEmpty()) {
        BX_Util_String name(pending);
        QVERIFY(model->insertSpieler(name, 0, 0, QDate(), QString()));
    }
    // All rows are fetched first, so rowsBefore counts the whole table and a later new row shows
    // as exactly +1.
    model->fetchAllRows();
    const int rowsBefore = model->rowCount();
    QList<BX_Util_MessageBox::Request> log;
    // Queues the one answer for the next box and records every box request in log.
    BX_Util_MessageBox::answerWith({answer}, &log);
    BX_Util_String name(typed);
    BX_DB_EntitySpieler *found = model->getSpielerWithName(name);

    if (asked.isEmpty()) {
        QVERIFY(log.isEmpty());
    } else {
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).kind, BX_Util_MessageBox::eKindQuestion);
        QCOMPARE(log.at(0).text, QString::fromUtf8(question).arg(asked));
        // Button 0 ("use existing") is the default, and Escape maps to button 2, the cancel
        // button.
        QCOMPARE(log.at(0).defaultIndex, 0);
        QCOMPARE(log.at(0).escapeIndex, 2);
    }
    // For "null" no row may be added. The model may be dirty only because of the pending insert
    // from the test setup.
    if (expected == "null") {
        QVERIFY(!found);
        QCOMPARE(model->rowCount(), rowsBefore);
        QVERIFY(!model->isDirty() || !pending.isEmpty());
    } else if (expected == "new") {
        QVERIFY(found);
        QCOMPARE(QString(found->name()), typed);
        QCOMPARE(found->groesse(), 0);
        QCOMPARE(found->gewicht(), 0);
        QCOMPARE(found->rowValues().at(4).toString(), QString());
        QCOMPARE(QString(found->bemerkung()), QString());
        QCOMPARE(model->rowCount(), rowsBefore + 1);
        QVERIFY(model->submitModel());
        QCOMPARE(storedRow(*db, QStringLiteral("spieler"), found->id),
                 QStringLiteral("%1|%2|0|0||").arg(found->id).arg(typed));
    } else {
        QVERIFY(found);
        QCOMPARE(found->id, expected.toInt());
        QCOMPARE(model->rowCount(), rowsBefore);
    }
}

// The model reads 256 rows at a time; a name further down, or outside the
// model's filter, is found all the same and no second player is created.
void TstSpielerModel::lookupBeyondFirstBatch_data()
{
    // The filter is a SQL condition set on the model before the lookup; empty means no filter.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("expected");
    // A lowercase typing of the stored "Spieler 600" is an exact match, so no question is asked
    // even though row 600 is past the first batch.
    QTest::newRow("equal, past the first batch") << "" << "spieler 600" << "" << 600;
    QTest::newRow("swapped, past the first batch") << "" << "600 Spieler" << "Existierenden Spieler verwenden"
                                                   << 600;
    // The filter "(id = 1)" leaves only row 1 visible, yet row 600 is still found.
    QTest::newRow("equal, outside the filter") << "(id = 1)" << "Spieler 600" << "" << 600;
}

void TstSpielerModel::lookupBeyondFirstBatch()
{
    QFETCH(QString, filter);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(int, expected);
    auto db = openMemory();
    QVERIFY(db);
    QStringList statements;
    // 600 rows exceed two batches of 256 (512), so row 600 is not among the first rows read.
    for (int i = 1; i <= 600; ++i)
        statements << QStringLiteral("INSERT INTO spieler VALUES (%1, 'Spieler %1', 0, 0, '', '')").arg(i);
    QVERIFY(seed(*db, eEntitySpieler, statements));
    auto *model = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    if (!filter.isEmpty())
        model->setFilter(filter);
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({answer}, &log);
    BX_Util_String name(typed);
    BX_DB_EntitySpieler *found = model->getSpielerWithName(name);
    QVERIFY(found);
    QCOMPARE(found->id, expected);
    // Only the swapped typing asks a question, and that case is exactly the one with a non-empty
    // answer.
    QCOMPARE(log.size(), answer.isEmpty() ? 0 : 1);
    // The model is not dirty, so the found row was reused and no player was inserted.
    QVERIFY(!model->isDirty());
    // The lookup leaves the model's filter as it was set, including the empty filter.
    QCOMPARE(model->filter(), filter);
    QCOMPARE(storedCount(*db, QStringLiteral("spieler")), 600);
}

void TstSpielerModel::similarQuestionShowsNamePlainly()
{
    auto db = openMemory();
    QVERIFY(db);
    // Only id and name are given; the other columns take the table's defaults.
    QVERIFY(seed(*db, eEntitySpieler, {QStringLiteral("INSERT INTO spieler (id, name) VALUES (1, 'Ann <b>Lee</b>')")}));
    auto *model = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    QList<BX_Util_MessageBox::Request> log;
    BX_Util_MessageBox::answerWith({QStringLiteral("Existierenden Spieler verwenden")}, &log);
    // The swapped words of a name containing markup make a similar match, so the question is
    // shown.
    BX_Util_String name(QStringLiteral("<b>Lee</b> Ann"));
    BX_DB_EntitySpieler *found = model->getSpielerWithName(name);
    QVERIFY(found);
    QCOMPARE(found->id, 1);
    QCOMPARE(log.size(), 1);
    // With plain text the tags show literally in the question instead of being rendered.
    QCOMPARE(log.at(0).textFormat, Qt::PlainText);
    QVERIFY(log.at(0).text.contains(QStringLiteral("(Ann <b>Lee</b>)")));
    QCOMPARE(log.at(0).buttons.size(), 3);
    QCOMPARE(log.at(0).buttons.at(2).text, QStringLiteral("Abbrechen"));
}

// The expected row is the stored form id|name|size|weight|date|remark after the set.
void TstSpielerModel::sets_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("row");
    QTest::newRow("name") << "name" << "" << true << "1|Neu Name|180|80|01.02.2000|bem";
    QTest::newRow("groesse") << "groesse" << "" << true << "1|Max|195|80|01.02.2000|bem";
    QTest::newRow("gewicht") << "gewicht" << "" << true << "1|Max|180|90|01.02.2000|bem";
    QTest::newRow("datum") << "datum" << "" << true << "1|Max|180|80|24.12.1999|bem";
    // An invalid date is kept as an empty field, not as a formatted date.
    QTest::newRow("datum invalid") << "datum-invalid" << "" << true << "1|Max|180|80||bem";
    QTest::newRow("bemerkung") << "bemerkung" << "" << true << "1|Max|180|80|01.02.2000|neu";
    QTest::newRow("all") << "all" << "" << true << "1|Moritz|170|60|03.04.2005|x";
    // With the filter "(id = 2)" player 1 is outside the view: the set returns false and the row
    // keeps its seeded values.
    QTest::newRow("groesse outside filter") << "groesse" << "(id = 2)" << false << "1|Max|180|80|01.02.2000|bem";
}

void TstSpielerModel::sets()
{
    QFETCH(QString, op);
    QFETCH(QString, filter);
    QFETCH(bool, result);
    QFETCH(QString, row);
    auto db = openMemory();
    QVERIFY(db);
    QVERIFY(seed(*db, eEntitySpieler,
                 {QStringLiteral("INSERT INTO spieler VALUES (1, 'Max', 180, 80, '01.02.2000', 'bem')"),
                  QStringLiteral("INSERT INTO spieler VALUES (2, 'Moritz', 170, 60, '', '')")}));
    auto *model = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    // The entity is taken before the filter is set, so the test holds a player that the filter
    // then hides.
    auto *player = static_cast<BX_DB_EntitySpieler *>(model->getEntity(1));
    if (!filter.isEmpty())
        model->setFilter(filter);
    QList<BX_Util_MessageBox::Request> log;
    // No answers are queued; the log only records the information box of a refused set.
    BX_Util_MessageBox::answerWith({}, &log);
    bool ok = false;
    BX_Util_String newName(QStringLiteral("Neu Name"));
    BX_Util_String allName(QStringLiteral("Moritz"));
    if (op == "name")
        ok = model->setName(player, newName);
    else if (op == "groesse")
        ok = model->setGroesse(player, 195);
    else if (op == "gewicht")
        ok = model->setGewicht(player, 90);
    else if (op == "datum")
        ok = model->setDatum(player, QDate(1999, 12, 24));
    else if (op == "datum-invalid")
        ok = model->setDatum(player, QDate());
    else if (op == "bemerkung")
        ok = model->setBemerkung(player, QStringLiteral("neu"));
    else if (op == "all")
        ok = model->setSpieler(player, allName, 170, 60, QDate(2005, 4, 3), QStringLiteral("x"));
    QCOMPARE(ok, result);
    QCOMPARE(joined(player->rowValues()), row);
    // A refused set shows one box, leaves the model clean and writes nothing, so there is nothing
    // to submit.
    if (!result) {
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.at(0).text, QStringLiteral("Der Spieler wurde unter dem aktuellen Filter nicht gefunden. "
                                                "Änderungen wurden nicht übernommen."));
        QVERIFY(!model->isDirty());
        return;
    }
    // A successful set shows no box, and after submit the file holds the same row as the entity.
    QVERIFY(log.isEmpty());
    QVERIFY(model->submitModel());
    QCOMPARE(storedRow(*db, QStringLiteral("spieler"), 1), row);
}

void TstSpielerModel::header()
{
    auto db = openMemory();
    QVERIFY(db);
    BX_DB_TableModel *model = db->getTableModel(eEntitySpieler);
    // The model shows six columns; the header of column 4 and the last header label are fixed
    // texts.
    QCOMPARE(model->columnCount(), 6);
    QCOMPARE(model->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Geb. Datum"));
    QCOMPARE(model->getHeaderLabels().last(), QStringLiteral("Image Url"));
}

// Registers the class with the test runner. The moc include is needed because a Q_OBJECT class is
// defined in this .cpp.
BX_TEST_CLASS(TstSpielerModel)
#include "tst_spielermodel.moc"
