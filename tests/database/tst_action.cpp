// The recorded game action: its ten-integer code read and written, untrusted
// parts, ids of rows that do not exist or were removed, and its texts.
#include "BX_DB_Action.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"

#include <QSqlQuery>
#include <QTest>

namespace {

// Players 1 and 2, and three game rows. Row 12 is Bea Kim without a number, row 17 is Anna Berg
// with number 7, and row 20 has player 0, so it credits nobody. The codes below use these ids.
const QStringList rows = {
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna Berg', 0, 0, '', ''),"
    " (2, 'Bea Kim', 0, 0, '', '')",
    "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES"
    " (12, 1, 2, 0, 2, '', 1), (17, 1, 1, 7, 2, '', 1), (20, 1, 0, 0, 0, '', 1)",
};

} // namespace

// All slots share one in-memory database, built in initTestCase and freed in cleanupTestCase.
class TstAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void code_data();
    void code();
    void texts_data();
    void texts();
    void removedRowWritesZero();

private:
    BX_DataBase *db = nullptr;
    // The game-player model taken from db, through which the actions resolve their ids; it is not
    // deleted here.
    BX_DB_TableModel *model = nullptr;
};

void TstAction::initTestCase()
{
    db = new BX_DataBase(nullptr);
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    for (const QString &sql : rows) {
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(sql), qPrintable(sql));
    }
    model = db->getTableModel(eEntitySpielSpieler);
    QVERIFY(model);
    // select loads the rows, so initCode can turn ids 12, 17 and 20 into entities.
    QVERIFY(model->select());
}

void TstAction::cleanupTestCase()
{
    delete db;
}

// Each row optionally reads before, then reads code, and expects written back. Ten parts set
// everything, eight or nine parts are padded with 0, and fewer than eight change nothing.
void TstAction::code_data()
{
    QTest::addColumn<QString>("before"); // code read first (empty: a fresh action)
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<int>("assist");

    QTest::newRow("fresh") << "" << "" << "-1,-1,-1,-1,0,0,0,0,0,0" << 0 << 0;
    // Parts seven and eight are game-row ids, resolved to player 17 and assist 12.
    QTest::newRow("ten parts with rows") << "" << "-1,-1,-1,-1,5,0,17,12,0,1"
                                         << "-1,-1,-1,-1,5,0,17,12,0,1" << 17 << 12;
    QTest::newRow("eight parts") << "" << "3,4,5,6,7,2,0,0" << "3,4,5,6,7,2,0,0,0,0" << 0 << 0;
    // Reading eight parts resets the last two from 19,3 to 0,0 instead of keeping them.
    QTest::newRow("eight parts clear abwehr and angriff")
        << "1,1,1,1,5,2,17,12,19,3" << "3,4,5,6,7,2,0,0" << "3,4,5,6,7,2,0,0,0,0" << 0 << 0;
    QTest::newRow("nine parts") << "" << "3,4,5,6,7,2,0,0,24" << "3,4,5,6,7,2,0,0,24,0" << 0 << 0;
    QTest::newRow("three parts on fresh") << "" << "1,2,3" << "-1,-1,-1,-1,0,0,0,0,0,0" << 0 << 0;
    // With only three parts, everything read before stays, pointers included.
    QTest::newRow("three parts keep values")
        << "420,310,500,120,5,3,17,12,19,4" << "1,2,3" << "420,310,500,120,5,3,17,12,19,4" << 17 << 12;
    QTest::newRow("seven parts keep values")
        << "420,310,500,120,5,3,17,12,19,4" << "1,2,3,4,5,6,7" << "420,310,500,120,5,3,17,12,19,4" << 17 << 12;
    // A part that is empty or is no number is written as 0.
    QTest::newRow("letters and empty parts") << "" << "a,-1,,5,8,1,0,0,19,4" << "0,-1,0,5,8,1,0,0,19,4" << 0
                                             << 0;
    QTest::newRow("out of 32-bit range") << "" << "99999999999,2,3,4,5,6,0,0,7,8" << "0,2,3,4,5,6,0,0,7,8" << 0
                                         << 0;
    // Ids that are not in the model give 0 and null pointers, so 999 and -4 are not kept.
    QTest::newRow("unknown ids") << "" << "1,2,3,4,5,0,999,-4,0,0" << "1,2,3,4,5,0,0,0,0,0" << 0 << 0;
    QTest::newRow("parts after the tenth ignored")
        << "" << "1,2,3,4,5,0,17,0,0,2,77,88" << "1,2,3,4,5,0,17,0,0,2" << 17 << 0;
    QTest::newRow("stored kinds kept as read") << "" << "1,2,3,4,99,-7,0,0,55,12" << "1,2,3,4,99,-7,0,0,55,12"
                                               << 0 << 0;
    // Without commas the whole text is one part, which is fewer than eight, so the action stays
    // fresh.
    QTest::newRow("semicolons are no commas") << "" << "1;2;3;4;5;6;7;8" << "-1,-1,-1,-1,0,0,0,0,0,0" << 0 << 0;
}

void TstAction::code()
{
    QFETCH(QString, before);
    QFETCH(QString, code);
    QFETCH(QString, written);
    QFETCH(int, spieler);
    QFETCH(int, assist);
    BX_DB_Action action;
    // An empty before leaves the action fresh; otherwise code is read on top of what before set.
    if (!before.isEmpty())
        action.initCode(before, model);
    action.initCode(code, model);
    QCOMPARE(action.writeCode(), written);
    // A null pointer compares as id 0.
    QCOMPARE(action.spieler ? action.spieler->id : 0, spieler);
    QCOMPARE(action.assist ? action.assist->id : 0, assist);
    // the written code reads back to the same code
    BX_DB_Action again;
    again.initCode(action.writeCode(), model);
    QCOMPARE(again.writeCode(), written);
    // clear gives the fresh action again
    action.clear();
    QCOMPARE(action.writeCode(), QStringLiteral("-1,-1,-1,-1,0,0,0,0,0,0"));
    QVERIFY(action.spieler == nullptr && action.assist == nullptr);
}

void TstAction::texts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("actionString");
    QTest::addColumn<QString>("actionHeader");
    QTest::addColumn<QString>("playerName");
    QTest::addColumn<QString>("assistText");
    QTest::addColumn<QString>("spielerName");
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("angriffName");

    // Expected texts come from BX_Util_Global where possible. In these codes a fifth part of 5 is
    // expected to read as eActionTor, and a tenth part of 1 as eAngriff1Welle.
    const QString tor = BX_Util_Global::actionString(eActionTor);
    const QString welle = BX_Util_Global::angriffString(eAngriff1Welle);
    // With nothing set, most texts are "-", while the attack name still names attack kind 0.
    QTest::newRow("empty") << "-1,-1,-1,-1,0,0,0,0,0,0" << "" << "-" << "-" << "-" << "-" << "-"
        << QStringLiteral("Positionsangriff: ");
    // Row 17 shows its number, as in "(7) Anna Berg"; the assist shows only the name.
    QTest::newRow("goal with assist") << "-1,-1,-1,-1,5,0,17,12,0,1" << tor + ": (7) Anna Berg" << welle + tor
                                      << "Spieler: (7) Anna Berg" << "Assist: Bea Kim" << "(7) Anna Berg" << tor
        << QStringLiteral("1. Welle: ");
    QTest::newRow("goal without player") << "-1,-1,-1,-1,5,0,0,0,0,1" << tor << welle + tor << "-" << "-" << "-"
                                         << tor
        << QStringLiteral("1. Welle: ");
    // Row 12 has number 0, so no number is shown. Kind 6 has no action text, which gives "-: Bea
    // Kim".
    QTest::newRow("assist has no action text") << "-1,-1,-1,-1,6,0,12,0,0,0" << "-: Bea Kim"
                                               << BX_Util_Global::angriffString(0) + "-" << "Spieler: Bea Kim"
                                               << "-" << "Bea Kim" << "-"
        << QStringLiteral("Positionsangriff: ");
    // Row 20 credits no player, so the names are "-", while the action text for kind 7 still
    // shows.
    QTest::newRow("team row credited") << "-1,-1,-1,-1,7,0,20,0,0,0"
                                       << BX_Util_Global::actionString(eActionFehlwurf) + ": -"
                                       << BX_Util_Global::angriffString(0) + BX_Util_Global::actionString(7)
                                       << "Spieler: -" << "-" << "-" << BX_Util_Global::actionString(7)
        << QStringLiteral("Positionsangriff: ");
}

void TstAction::texts()
{
    QFETCH(QString, code);
    BX_DB_Action action;
    action.initCode(code, model);
    // QTEST compares against the texts_data column of that name.
    QTEST(action.actionString(), "actionString");
    QTEST(action.actionHeader(), "actionHeader");
    QTEST(action.actionPlayerName(), "playerName");
    QTEST(action.actionAssist(), "assistText");
    QTEST(action.spielerName(), "spielerName");
    QTEST(action.actionName(), "actionName");
    QTEST(action.angriffName(), "angriffName");
}

// The action keeps the entity, and writeCode checks its removed state when it writes. Removing row
// 12 writes 0 in part eight, and reverting brings 12 back. The revert also leaves the shared model
// as initTestCase built it.
void TstAction::removedRowWritesZero()
{
    BX_DB_Action action;
    action.initCode(QStringLiteral("-1,-1,-1,-1,5,0,17,12,0,0"), model);
    QVERIFY(action.spieler && action.assist);
    QVERIFY(model->removeEntity(action.assist));
    QCOMPARE(action.writeCode(), QStringLiteral("-1,-1,-1,-1,5,0,17,0,0,0"));
    QVERIFY(model->revertModel());
    QVERIFY(!action.assist->isRemoved());
    QCOMPARE(action.writeCode(), QStringLiteral("-1,-1,-1,-1,5,0,17,12,0,0"));
}

BX_TEST_CLASS(TstAction)
#include "tst_action.moc"
