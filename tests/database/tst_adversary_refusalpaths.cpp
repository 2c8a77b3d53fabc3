// The refusals that come from other paths than a model's submit: rows removed
// at once (alone or inside a user action), a row added at once inside a user
// action, and the question whether a row is still used, asked while another
// program holds the file. Each reaches the coach as the sentence of its
// cause naming the file, never as the driver's text, and the file keeps
// every row.
#include "BX_DB_Refusal.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_FileRows.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace BX_TestDb;

namespace {

bool isCauseSentence(const QString &text, BX_DB_Refusal::eCause cause, const QString &path)
{
    const QString sentence = BX_DB_Refusal::sentence(cause, path);
    return text.startsWith(sentence + QLatin1Char('\n')) && !text.startsWith(QStringLiteral("Datenbankfehler"))
        && !text.contains(QStringLiteral("Der Datensatz konnte nicht abgeholt werden"))
        && !text.contains(QStringLiteral("Unable to fetch row"));
}

}

class TstAdversaryRefusalPaths : public QObject
{
    Q_OBJECT

private slots:
    void removalOnReadOnlyFile_data()
    {
        QTest::addColumn<bool>("inAction");
        QTest::newRow("alone") << false;
        QTest::newRow("inside a user action") << true;
    }
    void removalOnReadOnlyFile()
    {
        QFETCH(bool, inAction);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        {
            BX_DataBase db(nullptr);
            MessageCatcher messages;
            QVERIFY(db.initDataBase(path, true));
            auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
            QVERIFY(verein);
            verein->insertVerein(QStringLiteral("Bleibt"));
            QVERIFY(verein->submitModel());
            const int id = BX_Test::fileRows(path, QStringLiteral("SELECT id FROM verein WHERE name = 'Bleibt'"))
                               .value(0)
                               .toInt();
            QVERIFY(id > 0);

            // the file takes no write from here on
            QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 1")));
            if (inAction) {
                QVERIFY(db.beginTransaction());
                QVERIFY(!verein->removeStoredRows({id}));
                QVERIFY(!db.commitTransaction());
            } else {
                QVERIFY(!verein->removeStoredRows({id}));
            }
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(isCauseSentence(messages.texts.first(), BX_DB_Refusal::eCauseReadOnly, path),
                     qPrintable(messages.texts.first()));
            QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 0")));
            QCOMPARE(BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein WHERE id = %1").arg(id)),
                     QStringList{"1"});
            db.initDataBase(QStringLiteral(":memory:"), true);
        }
    }

    void rowAddedAtOnceOnReadOnlyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        {
            BX_DataBase db(nullptr);
            MessageCatcher messages;
            QVERIFY(db.initDataBase(path, true));
            auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
            QVERIFY(verein);
            QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 1")));
            QVERIFY(db.beginTransaction());
            // a name row the action writes at once
            BX_Util_String name(QStringLiteral("Sofort"));
            QCOMPARE(verein->addVerein(name), nullptr);
            QVERIFY(!db.commitTransaction());
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(isCauseSentence(messages.texts.first(), BX_DB_Refusal::eCauseReadOnly, path),
                     qPrintable(messages.texts.first()));
            QVERIFY(QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA query_only = 0")));
            db.initDataBase(QStringLiteral(":memory:"), true);
        }
    }

    // The question before a removal, asked while a backup holds the file:
    // the coach learns that the file is busy, and the row counts as used.
    void usedQuestionWhileFileIsHeld()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        BX_Test::ClubFixture ids;
        QVERIFY(BX_Test::createClubDatabase(path, &ids));
        {
            BX_DataBase db(nullptr);
            MessageCatcher messages;
            QVERIFY(db.initDataBase(path, false));
            db.setBusyWait(50);
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("backup"));
                other.setDatabaseName(path);
                QVERIFY(other.open());
                QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
                QVERIFY(!db.teamIsEmpty(ids.teamHerren));
                QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
                other.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("backup"));
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(isCauseSentence(messages.texts.first(), BX_DB_Refusal::eCauseBusy, path),
                     qPrintable(messages.texts.first()));
            db.initDataBase(QStringLiteral(":memory:"), true);
        }
    }
};

BX_TEST_CLASS(TstAdversaryRefusalPaths)
#include "tst_adversary_refusalpaths.moc"
