// A clip collection's code read into its item list and written back, the list
// operations at their bounds, clips that no longer exist, and the question
// before exporting clips of several videos.
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// Each test runs against a fresh in-memory database that init seeds with two videos and four
// clips: 7 and 12 in video 1, 13 in video 2, and 14 in video 0. The data rows below all refer to
// these ids.
class TstSammlung : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void codeReadAndWritten_data();
    void codeReadAndWritten();
    void listOperations_data();
    void listOperations();
    void removeClipRemovesEveryItem();
    void deletedClipIsDropped();
    void exportQuestion_data();
    void exportQuestion();

private:
    // Looks up the clip entity for an id through the clip table model, because addClip, removeClip
    // and containsClip take entity pointers rather than ids.
    BX_DB_EntityClip *clip(int id) const
    {
        return static_cast<BX_DB_EntityClip *>(db->getTableModel(eEntityClip)->getEntity(id));
    }
    // Turns the item list into space-separated clip ids, with -1 for an item whose clip pointer is
    // null, so a whole list compares as one string; for example, items for clips 12, 7, 7 give "12
    // 7 7".
    QString clipIds(const BX_DB_EntitySammlung &sammlung) const
    {
        QStringList ids;
        for (const auto &item : sammlung.items)
            ids << QString::number(item.clip ? item.clip->id : -1);
        return ids.join(QLatin1Char(' '));
    }

    // Owned through a pointer so that cleanup can destroy the database before the next init builds
    // a new one.
    std::unique_ptr<BX_DataBase> db;
};

void TstSammlung::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    // The name ":memory:" makes SQLite keep the database in memory, so nothing written here
    // outlives the test.
    QVERIFY(db->initDataBase(QStringLiteral(":memory:"), true));
    // Clip 14 points at video 0, which is not among the inserted videos; exportQuestion relies on
    // it to count as a separate video.
    const QStringList rows = {
        "INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) VALUES"
        " (1, '05.01.2015', 0, 0, 'a.mp4', '', 0, ''), (2, '06.01.2015', 0, 0, 'b.mp4', '', 0, '')",
        "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, spieler3,"
        " spieler4, situation2, playbook2) VALUES"
        " (7, 1, '00:00:01', '00:00:02', 0, 0, 0, 'a', 0, 0, 0, 0, 0),"
        " (12, 1, '00:00:03', '00:00:04', 0, 0, 0, 'b', 0, 0, 0, 0, 0),"
        " (13, 2, '00:00:05', '00:00:06', 0, 0, 0, 'c', 0, 0, 0, 0, 0),"
        " (14, 0, '00:00:05', '00:00:06', 0, 0, 0, 'd', 0, 0, 0, 0, 0)",
    };
    for (const QString &sql : rows) {
        // Each statement gets its own query, so a failure reports the error text of that
        // statement.
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
    }
}

void TstSammlung::cleanup()
{
    // Destroying the database after every test and data row keeps rows and pending model changes
    // from leaking into the next one.
    db.reset();
}

void TstSammlung::codeReadAndWritten_data()
{
    // Each piece between ';' splits at ',' into a clip id and a rate. A piece without exactly two
    // parts, or with an unknown, negative, out-of-range or non-numeric id, is dropped. A rate that
    // is not a number reads as 0.0, and rates are written with one decimal, so "12,1.27" writes
    // back as "12,1.3".
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("written");

    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("three items") << "12,1.0;7,1.0;7,1.0" << "12 7 7" << "12,1.0;7,1.0;7,1.0";
    QTest::newRow("empty piece skipped") << "12,1.0;;7,1.0" << "12 7" << "12,1.0;7,1.0";
    QTest::newRow("no rate") << "12" << "" << "";
    QTest::newRow("three parts") << "12,1.0,3" << "" << "";
    QTest::newRow("rate rounded") << "12,1.27" << "12" << "12,1.3";
    QTest::newRow("rate not a number") << "12,abc" << "12" << "12,0.0";
    QTest::newRow("unknown clip dropped") << "99,1.0;12,0.5" << "12" << "12,0.5";
    QTest::newRow("id not a number") << "x,1.0;7,2" << "7" << "7,2.0";
    QTest::newRow("id out of int range") << "99999999999,1.0" << "" << "";
    QTest::newRow("negative id") << "-7,1.0" << "" << "";
    QTest::newRow("trailing separator") << "7,1.0;" << "7" << "7,1.0";
}

void TstSammlung::codeReadAndWritten()
{
    QFETCH(QString, code);
    QFETCH(QString, ids);
    QFETCH(QString, written);

    // both constructors read the code
    BX_DB_EntitySammlung fromRow(db.get(), 1, QList<QVariant>{1, "S", code});
    BX_DB_EntitySammlung fromValues(db.get(), 2, BX_Util_String("S"), BX_Util_String(code));
    QCOMPARE(clipIds(fromRow), ids);
    QCOMPARE(clipIds(fromValues), ids);
    QCOMPARE(QString(fromRow.sammlungString()), written);
    // hasChanged is expected exactly when the written code differs from the given one; for
    // example, "12,abc" becomes "12,0.0" and "12,1.0;;7,1.0" loses its empty piece.
    QCOMPARE(fromRow.hasChanged(), code != written);

    // written back, it reads the same
    fromRow.setCode(fromRow.sammlungString());
    QVERIFY(!fromRow.hasChanged());
    fromRow.initCode();
    QCOMPARE(clipIds(fromRow), ids);
}

void TstSammlung::listOperations_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("ids");

    // the list starts as 7 12 13
    QTest::newRow("moveUp 0") << "moveUp" << 0 << "7 12 13";
    QTest::newRow("moveUp 1") << "moveUp" << 1 << "12 7 13";
    QTest::newRow("moveUp last") << "moveUp" << 2 << "7 13 12";
    QTest::newRow("moveUp count") << "moveUp" << 3 << "7 12 13";
    QTest::newRow("moveDown -1") << "moveDown" << -1 << "7 12 13";
    QTest::newRow("moveDown 0") << "moveDown" << 0 << "12 7 13";
    QTest::newRow("moveDown count-2") << "moveDown" << 1 << "7 13 12";
    QTest::newRow("moveDown count-1") << "moveDown" << 2 << "7 12 13";
    QTest::newRow("remove -1") << "remove" << -1 << "7 12 13";
    QTest::newRow("remove 0") << "remove" << 0 << "12 13";
    QTest::newRow("remove last") << "remove" << 2 << "7 12";
    QTest::newRow("remove count") << "remove" << 3 << "7 12 13";
    QTest::newRow("duplicate 0") << "duplicate" << 0 << "7 7 12 13";
    QTest::newRow("duplicate last") << "duplicate" << 2 << "7 12 13 13";
    QTest::newRow("duplicate count") << "duplicate" << 3 << "7 12 13";
    QTest::newRow("duplicate -1") << "duplicate" << -1 << "7 12 13";
}

void TstSammlung::listOperations()
{
    QFETCH(QString, operation);
    QFETCH(int, index);
    QFETCH(QString, ids);

    BX_DB_EntitySammlung sammlung(db.get(), 1, BX_Util_String("S"), BX_Util_String(""));
    sammlung.addClip(clip(7));
    sammlung.addClip(clip(12));
    sammlung.addClip(clip(13));
    sammlung.addClip(nullptr); // nothing to add
    QCOMPARE(sammlung.items.size(), 3);

    // Any operation name not matched here falls through to duplicate.
    if (operation == QLatin1String("moveUp"))
        sammlung.moveUp(index);
    else if (operation == QLatin1String("moveDown"))
        sammlung.moveDown(index);
    else if (operation == QLatin1String("remove"))
        sammlung.remove(index);
    else
        sammlung.duplicate(index);
    QCOMPARE(clipIds(sammlung), ids);
    // Every item is expected to keep rate 1.0, so items added by addClip carry 1.0 and duplicate
    // copies the rate.
    for (const auto &item : sammlung.items)
        QCOMPARE(item.rate, 1.0);
    // hasChanged is expected even for rows that leave the order unchanged, because the three
    // addClip calls already changed a sammlung built from empty code.
    QVERIFY(sammlung.hasChanged());
}

void TstSammlung::removeClipRemovesEveryItem()
{
    BX_DB_EntitySammlung sammlung(db.get(), 1, BX_Util_String("S"),
                                  BX_Util_String("7,1.0;12,1.0;7,0.5;13,1.0;7,2.0"));
    QCOMPARE(clipIds(sammlung), QStringLiteral("7 12 7 13 7"));
    QVERIFY(sammlung.containsClip(clip(7)));
    // removeClip drops every item of clip 7, not just the first, and the remaining items keep
    // their rates in the written code.
    sammlung.removeClip(clip(7));
    QCOMPARE(clipIds(sammlung), QStringLiteral("12 13"));
    QVERIFY(!sammlung.containsClip(clip(7)));
    QVERIFY(sammlung.containsClip(clip(13)));
    QCOMPARE(QString(sammlung.sammlungString()), QStringLiteral("12,1.0;13,1.0"));
    // A null clip removes nothing.
    sammlung.removeClip(nullptr);
    QCOMPARE(sammlung.items.size(), 2);
}

void TstSammlung::deletedClipIsDropped()
{
    QSqlQuery query(db->getSqlDatabase());
    // Clip 12 is deleted in SQL, outside the model, so reading the code drops it and the sammlung
    // counts as changed.
    QVERIFY(query.exec(QStringLiteral("DELETE FROM clip WHERE id = 12")));
    BX_DB_EntitySammlung sammlung(db.get(), 1, QList<QVariant>{1, "S", "7,1.0;12,1.0;13,1.0"});
    QCOMPARE(clipIds(sammlung), QStringLiteral("7 13"));
    QVERIFY(sammlung.hasChanged());

    // a clip removed through its model (pending) is no item either
    BX_DB_TableModel *clips = db->getTableModel(eEntityClip);
    QVERIFY(clips->select()); // read before the rows were written
    QVERIFY(clips->removeEntity(clip(13)));
    // Rereading now also leaves out 13, which is only pending removal in the model, so 7 is the
    // only item left.
    sammlung.initCode();
    QCOMPARE(clipIds(sammlung), QStringLiteral("7"));
}

void TstSammlung::exportQuestion_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer"); // button index the user clicks, -1 closes the box
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("exported");

    // An empty list, or one whose clips are all in one video, exports without a question. Clips 7
    // and 13 lie in videos 1 and 2, so the question appears, and only answer 0 ("Ja") exports; 1
    // and -1 do not.
    QTest::newRow("empty") << "" << 0 << false << true;
    QTest::newRow("one video") << "7,1.0;12,1.0;7,1.0" << 1 << false << true;
    QTest::newRow("two videos, Ja") << "7,1.0;13,1.0" << 0 << true << true;
    QTest::newRow("two videos, Nein") << "7,1.0;13,1.0" << 1 << true << false;
    QTest::newRow("two videos, closed") << "7,1.0;13,1.0" << -1 << true << false;
    // a clip without a video counts as one more video
    QTest::newRow("with and without video") << "7,1.0;14,1.0" << 1 << true << false;
}

void TstSammlung::exportQuestion()
{
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, exported);

    QStringList texts;
    QStringList buttons;
    // The handler replaces the message box: it records each shown text and button label and
    // returns the row's answer as the clicked button index.
    BX_Util_MessageBox::setHandler([&](const BX_Util_MessageBox::Request &request) {
        texts << request.text;
        for (const auto &button : request.buttons)
            buttons << button.text;
        return answer;
    });
    BX_DB_EntitySammlung sammlung(db.get(), 1, BX_Util_String("S"), BX_Util_String(code));
    const bool result = sammlung.canBeExported();
    // The handler is reset before any comparison, because a failing QCOMPARE returns from the test
    // and would otherwise leave the handler installed for later tests.
    BX_Util_MessageBox::resetHandler();

    QCOMPARE(result, exported);
    // The question is shown at most once per export check.
    QCOMPARE(texts.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY(texts.first().startsWith(QStringLiteral("Es wurden Clips aus mindestens zwei")));
        QCOMPARE(buttons, (QStringList{"Ja", "Nein"}));
    }
}

BX_TEST_CLASS(TstSammlung)
#include "tst_sammlung.moc"
