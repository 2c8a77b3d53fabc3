// A file changed behind the program's back while the program has it open
// (a page damaged on disk by another program, which SQLite's data version
// does not show because the header was left alone) must not be remembered as
// cleanly closed: its next open checks it and refuses the damage as before.
#include "BX_DB_CleanClose.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DataBase.h"
#include "BX_TestCleanCloseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QFile>
#include <QSqlQuery>
#include <QTest>

class TstCleanCloseSession : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void damagedWhileOpenIsNotRememberedAsClean_data()
    {
        QTest::addColumn<bool>("knownCleanBefore");
        QTest::addColumn<bool>("writesAfterDamage");
        QTest::newRow("a new file, damaged, nothing written after") << false << false;
        QTest::newRow("a new file, damaged, then written by the program") << false << true;
        QTest::newRow("a cleanly closed file reopened, damaged") << true << false;
    }

    void damagedWhileOpenIsNotRememberedAsClean()
    {
        QFETCH(bool, knownCleanBefore);
        QFETCH(bool, writesAfterDamage);
        const QString path = BX_Test::tempDatabasePath();
        {
            BX_DataBase db(nullptr);
            QVERIFY(BX_TestCleanClose::openProject(db, path));
            if (knownCleanBefore) {
                QVERIFY(BX_DB_CleanClose::rememberSession(&db));
                QVERIFY(db.initDataBase(path, false));
            }
            QVERIFY(BX_TestCleanClose::damagePage(path));
            if (writesAfterDamage) {
                // a write far from the damaged page, into the header only
                QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA user_version = 7")));
            }
            QVERIFY(!BX_DB_CleanClose::rememberSession(&db));
        }
        QVERIFY(!BX_DB_CleanClose::isKnownClean(path));
        BX_DataBase again(nullptr);
        QVERIFY(!again.initDataBase(path, false));
        QVERIFY2(again.lastOpenError().contains(QStringLiteral("ist beschädigt und wird nicht geöffnet")), qPrintable(again.lastOpenError()));
    }

    void writtenOnlyByTheProgramIsStillRemembered()
    {
        const QString path = BX_Test::tempDatabasePath();
        BX_DataBase db(nullptr);
        QVERIFY(BX_TestCleanClose::openProject(db, path));
        QVERIFY(BX_DB_CleanClose::rememberSession(&db));
        QVERIFY(db.initDataBase(path, false));
        QVERIFY(BX_DB_CleanClose::rememberSession(&db));
        QVERIFY(BX_DB_CleanClose::isKnownClean(path));
    }
};

BX_TEST_CLASS(TstCleanCloseSession)
#include "tst_cleanclosesession.moc"
