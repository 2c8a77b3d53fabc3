// A file deleted while open and something put back at its name before the
// retry: a copy of the same database (current or older), several tables in
// one user action, edits made between the refusal and the retry, a second
// retry, and things that are not that database (an empty file, a text file,
// a folder, a read-only copy). What the file holds afterwards is read
// through a connection of its own.
#include "BX_DB_Refusal.h"
#include "BX_DB_TableModelMannschaft.h"
#include "BX_DB_TableModelVerein.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_FileRows.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <iostream>
#include <string>

using namespace BX_TestDb;


#include "BX_Test_HelperProcess.h"

using BX_Test::fileHash;
using BX_Test::lineOf;

namespace {

const char *const restoredHoldVariable = "BX_TEST_HOLD_RESTORED";

QString restoredCount(const QString &path, const QString &table, const QString &name)
{
    return BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE name = '%2'").arg(table, name))
        .value(0);
}

int restoredRowOf(QAbstractItemModel *model, const QString &name)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 1).data().toString() == name)
            return row;
    return -1;
}

}

class TstAdversaryRestored : public QObject
{
    Q_OBJECT

private slots:
    // helper mode: another window opening the given file; says "open" or "refused"
    void holdFile()
    {
        const QString path = qEnvironmentVariable(restoredHoldVariable);
        if (path.isEmpty())
            QSKIP("helper mode of the two-window row");
        BX_DataBase db(nullptr);
        const bool opened = db.initDataBase(path, false);
        std::cout << (opened ? "open" : "refused") << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
    }

    void retryStoresOnce_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("new club") << "insert";
        QTest::newRow("renamed club") << "update";
        QTest::newRow("removed club") << "remove";
        QTest::newRow("two tables in one user action") << "scope";
        QTest::newRow("edit made after the refusal") << "after";
    }

    // Deleted while open, a copy of the same database put back: the retry
    // stores every pending edit once, and a second submit adds nothing.
    void retryStoresOnce()
    {
        QFETCH(QString, edit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        const QString copy = path + QStringLiteral(".copy");
        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(path, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        auto *mannschaft = qobject_cast<BX_DB_TableModelMannschaft *>(db.getTableModel(eEntityMannschaft));
        QVERIFY(verein && mannschaft);
        verein->insertVerein(QStringLiteral("Gespeichert"));
        verein->insertVerein(QStringLiteral("Alt"));
        QVERIFY(verein->submitModel());
        QVERIFY(QFile::copy(path, copy));
        QVERIFY(QFile::remove(path));

        auto submitAll = [&]() {
            if (edit == QLatin1String("scope")) {
                if (!db.beginTransaction())
                    return false;
                verein->submitModel();
                mannschaft->submitModel();
                return db.commitTransaction();
            }
            return verein->submitModel();
        };
        if (edit == QLatin1String("insert") || edit == QLatin1String("after"))
            verein->insertVerein(QStringLiteral("Neu"));
        else if (edit == QLatin1String("update"))
            QVERIFY(verein->setData(verein->index(restoredRowOf(verein, QStringLiteral("Alt")), 1), QStringLiteral("Neu")));
        else if (edit == QLatin1String("remove"))
            QVERIFY(verein->removeRow(restoredRowOf(verein, QStringLiteral("Alt"))));
        else if (edit == QLatin1String("scope")) {
            verein->insertVerein(QStringLiteral("Neu"));
            mannschaft->insertMannschaft(QStringLiteral("Erste"));
        }
        QVERIFY(!submitAll());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().startsWith(BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseMoved, path)),
                 qPrintable(messages.texts.first()));
        QVERIFY(!QFileInfo::exists(path)); // the refusal made no file at the name
        if (edit == QLatin1String("after"))
            verein->insertVerein(QStringLiteral("Danach"));

        QVERIFY(QFile::copy(copy, path));
        QVERIFY(submitAll());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(!verein->isDirty());
        QVERIFY(!mannschaft->isDirty());
        for (int second = 0; second < 2; ++second) {
            QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Gespeichert")), QStringLiteral("1"));
            const bool renamedOrRemoved = edit == QLatin1String("update") || edit == QLatin1String("remove");
            QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Alt")),
                     renamedOrRemoved ? QStringLiteral("0") : QStringLiteral("1"));
            QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Neu")),
                     edit == QLatin1String("remove") ? QStringLiteral("0") : QStringLiteral("1"));
            QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Danach")),
                     edit == QLatin1String("after") ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(restoredCount(path, QStringLiteral("mannschaft"), QStringLiteral("Erste")),
                     edit == QLatin1String("scope") ? QStringLiteral("1") : QStringLiteral("0"));
            // the model shows what the file holds, ids included
            QCOMPARE(verein->rowCount(),
                     BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein")).value(0).toInt());
            QStringList shownIds;
            for (int row = 0; row < verein->rowCount(); ++row)
                shownIds << verein->index(row, 0).data().toString();
            shownIds.sort();
            QStringList storedIds = BX_Test::fileRows(path, QStringLiteral("SELECT id FROM verein"));
            storedIds.sort();
            QCOMPARE(shownIds, storedIds);
            // a second retry writes nothing again
            QVERIFY(submitAll());
        }
        // the next edit goes to the file at the name too
        verein->insertVerein(QStringLiteral("Später"));
        QVERIFY(verein->submitModel());
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Später")), QStringLiteral("1"));
        QCOMPARE(messages.texts.size(), 1);
        db.initDataBase(QStringLiteral(":memory:"), true);
    }

    void olderCopyIsNoSuccess_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("renamed club the copy lacks") << "update";
        QTest::newRow("removed club the copy lacks") << "remove";
    }

    // An older copy of the same database put back: a pending change of a row
    // the copy lacks changes no row. That is a failure, not a success.
    void olderCopyIsNoSuccess()
    {
        QFETCH(QString, edit);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        const QString older = path + QStringLiteral(".older");
        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(path, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Gespeichert"));
        QVERIFY(verein->submitModel());
        QVERIFY(QFile::copy(path, older));
        verein->insertVerein(QStringLiteral("Jünger"));
        QVERIFY(verein->submitModel());
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(older, path));
        const QByteArray before = fileHash(path);

        const int row = restoredRowOf(verein, QStringLiteral("Jünger"));
        QVERIFY(row >= 0);
        if (edit == QLatin1String("update"))
            QVERIFY(verein->setData(verein->index(row, 1), QStringLiteral("Umbenannt")));
        else
            QVERIFY(verein->removeRow(row));
        const bool stored = verein->submitModel();
        if (edit == QLatin1String("update")) {
            // the file lacks the club: the rename is stored nowhere, the
            // file is as it was put back, and the coach reads why
            QVERIFY(!stored);
            QCOMPARE(fileHash(path), before);
            QCOMPARE(messages.texts.size(), 1);
            QVERIFY2(messages.texts.first().startsWith(
                         BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseRowMissing, path) + QLatin1Char('\n')),
                     qPrintable(messages.texts.first()));
            // the rows shown are the file's: the club it lacks is not shown
            // as stored, and the sentence says the rename must be made again
            QCOMPARE(restoredRowOf(verein, QStringLiteral("Jünger")), -1);
            QCOMPARE(restoredRowOf(verein, QStringLiteral("Umbenannt")), -1);
            QVERIFY(restoredRowOf(verein, QStringLiteral("Gespeichert")) >= 0);
        } else {
            // removing what the file does not hold leaves it as it is
            QVERIFY(stored);
            QCOMPARE(fileHash(path).isEmpty(), false);
            QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Jünger")), QStringLiteral("0"));
        }
        // whatever the outcome, the model never shows a club the file lacks as stored
        if (stored && !verein->isDirty())
            QCOMPARE(verein->rowCount(),
                     BX_Test::fileRows(path, QStringLiteral("SELECT COUNT(*) FROM verein")).value(0).toInt());
        db.initDataBase(QStringLiteral(":memory:"), true);
    }

    void notTheDatabaseAtTheName_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("cause");
        QTest::newRow("empty file") << "empty" << int(BX_DB_Refusal::eCauseReplaced);
        QTest::newRow("text file") << "text" << int(BX_DB_Refusal::eCauseReplaced);
        QTest::newRow("folder") << "folder" << int(BX_DB_Refusal::eCauseMoved);
        QTest::newRow("read-only copy") << "readonly" << int(BX_DB_Refusal::eCauseReadOnly);
    }

    // Something that cannot take the edits at the name: refused with the
    // sentence of what is there, the thing untouched, the edits pending;
    // with the copy put back they are stored once.
    void notTheDatabaseAtTheName()
    {
        QFETCH(QString, kind);
        QFETCH(int, cause);
        if (kind == QLatin1String("readonly") && ::geteuid() == 0)
            QSKIP("root writes a read-only file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        const QString copy = path + QStringLiteral(".copy");
        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(path, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Gespeichert"));
        QVERIFY(verein->submitModel());
        QVERIFY(QFile::copy(path, copy));
        QVERIFY(QFile::remove(path));
        if (kind == QLatin1String("empty") || kind == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == QLatin1String("text"))
                file.write("Aufstellung für Samstag\n");
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QVERIFY(QFile::copy(copy, path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        const QByteArray before = fileHash(path);

        verein->insertVerein(QStringLiteral("Neu"));
        QVERIFY(!verein->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        const QString sentence = BX_DB_Refusal::sentence(BX_DB_Refusal::eCause(cause), path);
        QVERIFY2(messages.texts.first().startsWith(sentence), qPrintable(messages.texts.first()));
        QVERIFY(!messages.texts.first().startsWith(QStringLiteral("Datenbankfehler")));
        QVERIFY(verein->isDirty());
        QCOMPARE(fileHash(path), before);
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));

        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(path).removeRecursively());
        else {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(QFile::remove(path));
        }
        QVERIFY(QFile::copy(copy, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(verein->submitModel());
        QVERIFY(!verein->isDirty());
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Neu")), QStringLiteral("1"));
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Gespeichert")), QStringLiteral("1"));
        db.initDataBase(QStringLiteral(":memory:"), true);
    }

    // The copy put back is opened in another window (under another name, a
    // hard link, which the lock beside the file does not meet) before the
    // retry: two windows must not write into one file, so the retry is
    // refused as for any holder, the edits pending; once that window is
    // closed, the retry stores them once.
    void restoredFileOpenElsewhere()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("club.bxdb"));
        const QString copy = path + QStringLiteral(".copy");
        const QString link = dir.filePath(QStringLiteral("link-to-club.bxdb"));
        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(path, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Gespeichert"));
        QVERIFY(verein->submitModel());
        QVERIFY(QFile::copy(path, copy));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(copy, path));
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0);

        QProcess holder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(restoredHoldVariable), link);
        holder.setProcessEnvironment(environment);
        holder.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("TstAdversaryRestored"), QStringLiteral("holdFile")});
        QVERIFY(holder.waitForStarted(BX_Test::helperProcessBound));
        QString said;
        for (QString line = lineOf(holder); !line.isNull(); line = lineOf(holder))
            if (line == QLatin1String("open") || line == QLatin1String("refused")) {
                said = line;
                break;
            }
        QCOMPARE(said, QStringLiteral("open"));

        verein->insertVerein(QStringLiteral("Neu"));
        QVERIFY(!verein->submitModel());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.first().startsWith(BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseBusy, path)),
                 qPrintable(messages.texts.first()));
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Neu")), QStringLiteral("0"));
        QVERIFY(verein->isDirty());
        // the other window closes: the retry stores the club once
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(BX_Test::helperProcessBound));
        QVERIFY(verein->submitModel());
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Neu")), QStringLiteral("1"));
        QCOMPARE(restoredCount(path, QStringLiteral("verein"), QStringLiteral("Gespeichert")), QStringLiteral("1"));
        QCOMPARE(messages.texts.size(), 1);
        db.initDataBase(QStringLiteral(":memory:"), true);
    }
};

// A damaged file chosen to be opened: refused with the damaged-file sentence
// naming it, SQLite's words only on a line after it; the file is not changed
// and the open file with its pending club stays.
class TstAdversaryDamagedOpen : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("first 64 KB") << "cut";
        QTest::newRow("zero-filled middle pages") << "zeros";
        QTest::newRow("page size of 1 in the header") << "pagesize";
        QTest::newRow("schema format 99 in the header") << "format";
        QTest::newRow("header claims twice the pages") << "count";
    }
    void damagedFileIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.bxdb"));
        const QString target = dir.filePath(QStringLiteral("damaged.bxdb"));
        QVERIFY(BX_Test::createClubDatabase(target));
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            QVERIFY(bytes.size() > 64 * 1024);
            const int pageSize = (quint8(bytes.at(16)) << 8) | quint8(bytes.at(17));
            if (kind == QLatin1String("cut")) {
                bytes.truncate(64 * 1024);
            } else if (kind == QLatin1String("zeros")) {
                for (int i = pageSize; i < bytes.size() * 2 / 3; ++i)
                    bytes[i] = 0;
            } else if (kind == QLatin1String("pagesize")) {
                bytes[16] = 0;
                bytes[17] = 1;
            } else if (kind == QLatin1String("format")) {
                bytes[44 + 3] = char(99);
            } else if (kind == QLatin1String("count")) {
                const quint32 pages = quint32(bytes.size() / pageSize) * 2;
                for (int b = 0; b < 4; ++b)
                    bytes[28 + b] = char((pages >> (24 - 8 * b)) & 0xff);
            }
            QVERIFY(file.resize(0));
            QVERIFY(file.seek(0));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        const QByteArray before = fileHash(target);

        BX_DataBase db(nullptr);
        MessageCatcher messages;
        QVERIFY(db.initDataBase(first, true));
        auto *verein = qobject_cast<BX_DB_TableModelVerein *>(db.getTableModel(eEntityVerein));
        QVERIFY(verein);
        verein->insertVerein(QStringLiteral("Wartet"));

        QVERIFY(!db.initDataBase(target, false));
        const QString text = db.lastOpenError();
        const QString sentence = BX_DB_Refusal::sentence(BX_DB_Refusal::eCauseOpenDamaged, target);
        QVERIFY2(text.startsWith(sentence), qPrintable(text));
        QVERIFY(!text.section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral("sqlite"), Qt::CaseInsensitive));
        QCOMPARE(fileHash(target), before);
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
        // the open file and its pending club stay
        QCOMPARE(db.getSqlDatabase().databaseName(), first);
        QVERIFY(verein->isDirty());
        QVERIFY(verein->submitModel());
        QCOMPARE(restoredCount(first, QStringLiteral("verein"), QStringLiteral("Wartet")), QStringLiteral("1"));
        db.initDataBase(QStringLiteral(":memory:"), true);
    }
};

BX_TEST_CLASS(TstAdversaryRestored)
BX_TEST_CLASS(TstAdversaryDamagedOpen)
#include "tst_adversary_restored.moc"
