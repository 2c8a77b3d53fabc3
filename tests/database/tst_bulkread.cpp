// The bulk read of many ids gives the same objects as reading them one by
// one: one object per id, pending edits kept, removed and missing rows left
// out.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>

using namespace BX_TestDb;

class TstBulkRead : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void sameObjectsAsOneByOne_data();
    void sameObjectsAsOneByOne();
};

void TstBulkRead::sameObjectsAsOneByOne_data()
{
    QTest::addColumn<QString>("before"); // what the model holds before the bulk read
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("nothing cached") << "" << QList<int>{3, 1, 2} << QStringList{"VfL", "TV", "SC"};
    QTest::newRow("one cached with a pending edit")
        << "edit 1" << QList<int>{1, 2} << QStringList{"TV Nord", "SC"};
    QTest::newRow("one pending removal") << "remove 2" << QList<int>{1, 2, 3} << QStringList{"TV", "VfL"};
    QTest::newRow("one pending insert") << "insert" << QList<int>{4, 1} << QStringList{"Neu", "TV"};
    QTest::newRow("missing and none") << "" << QList<int>{99, 0, 2} << QStringList{"SC"};
    QTest::newRow("an id twice") << "" << QList<int>{2, 2} << QStringList{"SC", "SC"};
    QTest::newRow("outside the filter") << "filter 1" << QList<int>{2, 3} << QStringList{"SC", "VfL"};
}

void TstBulkRead::sameObjectsAsOneByOne()
{
    QFETCH(QString, before);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, names);
    const QString file = BX_Test::tempDatabasePath();
    {
        BX_DataBase fresh(nullptr);
        QVERIFY(fresh.initDataBase(file, true));
    }
    QVERIFY(execOnFile(file, {QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TV'), (2, 'SC'), (3, 'VfL')")}));
    BX_DataBase db(nullptr);
    QVERIFY(db.initDataBase(file, false));
    auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
    BX_DB_Entity *held = nullptr;
    if (before == QLatin1String("edit 1")) {
        held = verein->getEntity(1);
        QVERIFY(verein->setVerein(held, QStringLiteral("TV Nord")));
    } else if (before == QLatin1String("remove 2")) {
        held = verein->getEntity(2);
        QVERIFY(verein->removeEntity(held));
    } else if (before == QLatin1String("insert")) {
        held = verein->insertVerein(QStringLiteral("Neu"));
        QCOMPARE(held->id, 4);
    } else if (before == QLatin1String("filter 1")) {
        verein->setFilter(QStringLiteral("id = 1"));
    }

    const QList<BX_DB_Entity *> read = verein->getEntities(ids);
    QStringList readNames;
    for (BX_DB_Entity *entity : read) {
        readNames << QString(entity->name());
        // the one object of its id, whichever way it is asked for
        QVERIFY(verein->getEntity(entity->id) == entity);
        QVERIFY(!entity->isRemoved());
    }
    QCOMPARE(readNames, names);
    if (held && before != QLatin1String("remove 2"))
        QVERIFY(read.contains(held));
    if (before == QLatin1String("remove 2")) {
        QVERIFY(held->isRemoved());
        QVERIFY(verein->getEntity(2) == held);
    }
    // pending edits stay pending and are still written by the next submit
    QCOMPARE(verein->isDirty(), !before.isEmpty() && before != QLatin1String("filter 1"));
    QVERIFY(verein->submitModel());
    const QStringList stored = idNames(db.getSqlDatabase(), QStringLiteral("verein"));
    if (before == QLatin1String("edit 1"))
        QCOMPARE(stored, (QStringList{"1:TV Nord", "2:SC", "3:VfL"}));
    else if (before == QLatin1String("remove 2"))
        QCOMPARE(stored, (QStringList{"1:TV", "3:VfL"}));
    else if (before == QLatin1String("insert"))
        QCOMPARE(stored, (QStringList{"1:TV", "2:SC", "3:VfL", "4:Neu"}));
    else
        QCOMPARE(stored, (QStringList{"1:TV", "2:SC", "3:VfL"}));
}

BX_TEST_CLASS(TstBulkRead)

#include "tst_bulkread.moc"
