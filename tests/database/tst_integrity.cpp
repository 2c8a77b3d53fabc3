// What a failed write, a revert or a rolled-back action leaves behind: the
// file, the entities and the answers must agree, and a retry must write
// every edit the user still sees.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>
#include <memory>

using namespace BX_TestDb;

namespace {

QStringList storedIdNames(BX_DataBase &db, const QString &table)
{
    return idNames(db.getSqlDatabase(), table);
}

// A trigger that refuses every write of row 2 while the table "refuse" holds a row.
QStringList refuseRowTwo(const QString &table, const QString &when)
{
    return {QStringLiteral("CREATE TABLE refuse (x int)"), QStringLiteral("INSERT INTO refuse VALUES (1)"),
            QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON %3 WHEN %4 = 2 AND "
                           "(SELECT COUNT(*) FROM refuse) > 0 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(when.toLower(), when, table,
                     when == QLatin1String("DELETE") ? QStringLiteral("OLD.id") : QStringLiteral("NEW.id"))};
}

bool liftRefusal(BX_DataBase &db)
{
    QSqlQuery query(db.getSqlDatabase());
    return query.exec(QStringLiteral("DELETE FROM refuse"));
}

} // namespace

class TstIntegrity : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void retryAfterFailedSubmit_data();
    void retryAfterFailedSubmit();

private:
    std::unique_ptr<BX_DataBase> openWith(const QStringList &statements);
    QString file;
};

void TstIntegrity::init()
{
    BX_Test::clearSettings();
}

std::unique_ptr<BX_DataBase> TstIntegrity::openWith(const QStringList &statements)
{
    file = BX_Test::tempDatabasePath();
    {
        auto db = std::make_unique<BX_DataBase>(nullptr);
        if (!db->initDataBase(file, true))
            return nullptr;
    }
    if (!statements.isEmpty() && !execOnFile(file, statements))
        return nullptr;
    auto db = std::make_unique<BX_DataBase>(nullptr);
    if (!db->initDataBase(file, false))
        return nullptr;
    return db;
}

// The rows written before the refused one are rolled back in the file; the
// retry has to write them again instead of taking them as stored.
void TstIntegrity::retryAfterFailedSubmit_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("afterRetry");
    QTest::newRow("update") << "UPDATE" << QStringList{"1:TV Nord", "2:SC Sued", "3:VfL"};
    QTest::newRow("delete") << "DELETE" << QStringList{"3:VfL"};
    QTest::newRow("insert") << "INSERT" << QStringList{"1:TV", "2:SC", "3:VfL", "4:Neu A", "5:Neu B"};
}

void TstIntegrity::retryAfterFailedSubmit()
{
    QFETCH(QString, operation);
    QFETCH(QStringList, afterRetry);
    QStringList statements{QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV')"),
                           QStringLiteral("INSERT INTO verein (id, name) VALUES (2, 'SC')"),
                           QStringLiteral("INSERT INTO verein (id, name) VALUES (3, 'VfL')")};
    statements << refuseRowTwo(QStringLiteral("verein"), operation);
    // an insert is refused at the second new row, id 5
    if (operation == QLatin1String("INSERT"))
        statements.last().replace(QStringLiteral("NEW.id = 2"), QStringLiteral("NEW.id = 5"));
    auto db = openWith(statements);
    QVERIFY(db);
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db->getTableModel(eEntityVerein));
    BX_DB_Entity *tv = verein->getEntity(1);
    BX_DB_Entity *sc = verein->getEntity(2);
    QVERIFY(tv && sc);
    BX_DB_Entity *neuA = nullptr;
    BX_DB_Entity *neuB = nullptr;
    if (operation == QLatin1String("UPDATE")) {
        QVERIFY(verein->setVerein(tv, QStringLiteral("TV Nord")));
        QVERIFY(verein->setVerein(sc, QStringLiteral("SC Sued")));
    } else if (operation == QLatin1String("DELETE")) {
        QVERIFY(verein->removeEntity(tv));
        QVERIFY(verein->removeEntity(sc));
    } else {
        neuA = verein->insertVerein(QStringLiteral("Neu A"));
        neuB = verein->insertVerein(QStringLiteral("Neu B"));
        QVERIFY(neuA && neuB);
        QCOMPARE(neuB->id, 5);
    }

    {
        MessageCatcher messages;
        QVERIFY(!verein->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(messages.texts.first().contains(QStringLiteral("refused")));
    }
    // nothing was written, every edit is still pending
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), (QStringList{"1:TV", "2:SC", "3:VfL"}));
    QVERIFY(verein->isDirty());
    if (operation == QLatin1String("DELETE")) {
        QVERIFY(tv->isRemoved());
        QVERIFY(verein->getEntity(1) == tv); // one object per id, still parked
        QVERIFY(verein->getEntity(2) == sc);
    }

    QVERIFY(liftRefusal(*db));
    MessageCatcher messages;
    QVERIFY(verein->submitModel());
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(storedIdNames(*db, QStringLiteral("verein")), afterRetry);
    QVERIFY(!verein->isDirty());
    if (operation == QLatin1String("UPDATE")) {
        QCOMPARE(QString(tv->name()), QStringLiteral("TV Nord"));
        QVERIFY(verein->getEntity(1) == tv);
        QCOMPARE(QString(sc->name()), QStringLiteral("SC Sued"));
    } else if (operation == QLatin1String("DELETE")) {
        QVERIFY(verein->getEntity(1) == nullptr);
        QVERIFY(verein->getEntity(2) == nullptr);
        QVERIFY(tv->isRemoved());
    } else {
        QVERIFY(verein->getEntity(4) == neuA);
        QVERIFY(verein->getEntity(5) == neuB);
        QCOMPARE(verein->rowCount(), 5);
    }
}

BX_TEST_CLASS(TstIntegrity)
#include "tst_integrity.moc"
