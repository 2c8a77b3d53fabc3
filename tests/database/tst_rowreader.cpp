// The bulk reads take their rows through the SQLite handle instead of a
// QSqlQuery: every value must come out as the query gives it (same type,
// same text, NULL as NULL), whatever the stored text holds.
#include "BX_DB_RowReader.h"
#include "BX_TestRegistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

class TstRowReader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valuesAsTheQueryGivesThem_data();
    void valuesAsTheQueryGivesThem();
    void everyRowOnce();
    void readGivenUpReleasesTheTable();
    void brokenStatement();

private:
    QTemporaryDir dir;
    QSqlDatabase db;
    static constexpr const char *connection = "tst_rowreader";
};

void TstRowReader::init()
{
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QString::fromLatin1(connection));
    db.setDatabaseName(dir.filePath(QStringLiteral("rows.db")));
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS t")));
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, v)")));
}

void TstRowReader::cleanup()
{
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(connection));
}

void TstRowReader::valuesAsTheQueryGivesThem_data()
{
    // the stored value as an SQL expression, and what it reads as
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer") << "42" << QVariant(qint64(42));
    QTest::newRow("negative integer") << "-7" << QVariant(qint64(-7));
    QTest::newRow("64-bit integer") << "9007199254740993" << QVariant(qint64(9007199254740993LL));
    QTest::newRow("real") << "1.5" << QVariant(1.5);
    QTest::newRow("text of digits") << "'12'" << QVariant(QStringLiteral("12"));
    QTest::newRow("action code") << "'|0;-1,-1,-1,-1,0,1,0,0,0,0|1;523,412,300,700,1,1,12,0,0,0'"
                                 << QVariant(QStringLiteral("|0;-1,-1,-1,-1,0,1,0,0,0,0|1;523,412,300,700,1,1,12,0,0,0"));
    QTest::newRow("umlauts") << QString::fromUtf8("'Müller, Öztürk ß'")
                             << QVariant(QString::fromUtf8("Müller, Öztürk ß"));
    QTest::newRow("outside the basic plane") << QString::fromUtf8("'Tor \xF0\x9F\xA4\xBE'")
                                             << QVariant(QString::fromUtf8("Tor \xF0\x9F\xA4\xBE"));
    QTest::newRow("inner NUL") << "'a' || char(0) || 'b'" << QVariant(QString::fromLatin1("a\0b", 3));
    QTest::newRow("empty text") << "''" << QVariant(QString(QLatin1String("")));
    // a leading byte order mark is part of the stored text
    QTest::newRow("leading byte order mark")
        << "CAST(x'efbbbf41' AS TEXT)" << QVariant(QString(QChar(0xfeff)) + QLatin1Char('A'));
    // a foreign file's damaged UTF-8 reads as the driver reads it
    QTest::newRow("Latin-1 byte") << "CAST(x'4dfc6c6c6572' AS TEXT)"
                                  << QVariant(QLatin1Char('M') + QString(QChar::ReplacementCharacter)
                                              + QLatin1String("ller"));
    QTest::newRow("cut-off sequence") << "CAST(x'41e282' AS TEXT)" << QVariant(QLatin1Char('A') + QString(QChar(0x82)));
    QTest::newRow("NULL") << "NULL" << QVariant(QMetaType::fromType<QString>());
    QTest::newRow("blob") << "x'00ff10'" << QVariant(QByteArray("\x00\xff\x10", 3));
}

void TstRowReader::valuesAsTheQueryGivesThem()
{
    QFETCH(QString, stored);
    QFETCH(QVariant, expected);
    QSqlQuery insert(db);
    QVERIFY2(insert.exec(QStringLiteral("INSERT INTO t (id, v) VALUES (1, %1)").arg(stored)),
             qPrintable(insert.lastError().text()));

    QSqlQuery query(db);
    query.setForwardOnly(true);
    QVERIFY(query.exec(QStringLiteral("SELECT * FROM t")));
    QVERIFY(query.next());
    const QVariant byQuery = query.value(1);
    query.finish();

    BX_DB_RowReader reader(db, QStringLiteral("SELECT * FROM t"));
    QVERIFY(reader.isValid());
    QCOMPARE(reader.columnCount(), 2);
    QVERIFY(reader.next());
    const QVariant read = reader.value(1);
    QCOMPARE(read.metaType(), expected.metaType());
    QCOMPARE(read.isNull(), expected.isNull());
    QCOMPARE(read, expected);
    // the query's own reading of the same value
    QCOMPARE(read.metaType(), byQuery.metaType());
    QCOMPARE(read.isNull(), byQuery.isNull());
    QCOMPARE(read, byQuery);
    QCOMPARE(reader.value(0), QVariant(qint64(1)));
    QVERIFY(!reader.value(2).isValid());
    QVERIFY(!reader.next());
    QVERIFY(reader.isValid());
}

void TstRowReader::everyRowOnce()
{
    QSqlQuery insert(db);
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO t (id, v) VALUES (3, 'c'), (1, 'a'), (2, NULL)")));
    BX_DB_RowReader reader(db, QStringLiteral("SELECT id, v FROM t WHERE id IN (1, 3) ORDER BY id"));
    QStringList rows;
    while (reader.next())
        rows << QStringLiteral("%1:%2").arg(reader.value(0).toInt()).arg(reader.value(1).toString());
    QCOMPARE(rows, QStringList({QStringLiteral("1:a"), QStringLiteral("3:c")}));
    QVERIFY(reader.isValid());
    // no row after the last one, and the finished read holds no lock
    QVERIFY(!reader.next());
    QVERIFY(insert.exec(QStringLiteral("DROP TABLE t")));
}

void TstRowReader::readGivenUpReleasesTheTable()
{
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral("INSERT INTO t (id, v) VALUES (1, 'a'), (2, 'b')")));
    {
        BX_DB_RowReader reader(db, QStringLiteral("SELECT * FROM t"));
        QVERIFY(reader.next());
        // a statement still on a row keeps the table locked
        QVERIFY(!query.exec(QStringLiteral("DROP TABLE t")));
    }
    // a read left before its last row holds nothing once it is gone
    QVERIFY2(query.exec(QStringLiteral("DROP TABLE t")), qPrintable(query.lastError().text()));
}

void TstRowReader::brokenStatement()
{
    BX_DB_RowReader reader(db, QStringLiteral("SELECT * FROM missing_table"));
    QVERIFY(!reader.isValid());
    QVERIFY(reader.lastError().contains(QStringLiteral("missing_table")));
    QVERIFY(!reader.next());
    QVERIFY(!reader.value(0).isValid());
}

BX_TEST_CLASS(TstRowReader)
#include "tst_rowreader.moc"
