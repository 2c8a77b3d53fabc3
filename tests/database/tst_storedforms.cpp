// The per-table writing operations of the clip, set-play, playbook,
// collection, bookmark and video models: which id a new row gets after the
// stored ones and what exactly lands in the file (clip times "hh:mm:ss",
// the clip remark with its snapshot codes, video dates "dd.MM.yyyy").
#include "BX_DB_Entity.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTableModels.h"

#include <QTest>

using namespace BX_TestModels;

// Qt Test class whose private slots run as test functions; every test opens its own in-memory
// database through openMemory, seeded with the statements it passes, so only stored settings could
// carry over between tests.
class TstStoredForms : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before every test function and before every data row, so stored settings
    // from one case never reach the next.
    void init() { BX_Test::clearSettings(); }
    void newRows_data();
    void newRows();
    void secondInsertBeforeSubmit();
    void pendingInsertPastFirstBatch();
    void setOutsideFilter_data();
    void setOutsideFilter();
    void setsReachEntity();
    void urlLookup_data();
    void urlLookup();
};

// Each row gives an operation name, the statements seeded before it, and the table, id and
// pipe-joined row expected afterwards. The insert operations stay pending until a submit, while
// the add operations write at once; newRows tells the two apart by whether the branch sets model.
void TstStoredForms::newRows_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedRow");

    // Marker text that addClip puts between the remark and each snapshot code; the rows below
    // build their expectations from it.
    const QString snap = QStringLiteral("<<||snapshot||>>");
    // Seeded id 41 makes the next id 42; t1 carries 250 ms, and the stored "00:01:05" shows the
    // milliseconds dropped, while the remaining integer and text arguments land in column order.
    QTest::newRow("clip insert, ms dropped") << "insertClip" << QStringList{"INSERT INTO clip (id) VALUES (41)"}
                                             << "clip" << 42 << "42|3|00:01:05|00:01:20|4|5|6|R|8|9|10|11|12";
    // With an empty table the first id is 1; the codes {"C1","C2"} are appended to the remark "R",
    // each one preceded by the marker, giving "R", marker, "C1", marker, "C2".
    QTest::newRow("clip add with codes") << "addClipCodes" << QStringList() << "clip" << 1
                                         << "1|3|00:00:01|10:00:00|0|0|0|R" + snap + "C1" + snap + "C2|0|0|0|0|0";
    // The remark passed in already contains the marker between A and B; the expected "AB" shows it
    // removed from the stored remark, and the null QTime start is stored as an empty field.
    QTest::newRow("clip forged marker") << "addClipForged" << QStringList{"INSERT INTO clip (id) VALUES (7)"}
                                        << "clip" << 8 << "8|3||00:00:02|0|0|0|AB|0|0|0|0|0";
    // QDate(2024, 3, 5) is stored as "05.03.2024" in dd.MM.yyyy form, under the next id after the
    // seeded 12.
    QTest::newRow("video insert") << "insertVideo" << QStringList{"INSERT INTO video (id) VALUES (12)"} << "video"
                                  << 13 << "13|05.03.2024|7|9|/v/a.mp4|Bem|2|http://x";
    // An invalid date, an empty remark and an empty url are stored as empty fields, while the
    // filename and numbers pass through unchanged.
    QTest::newRow("video add invalid date") << "addVideoInvalid" << QStringList{"INSERT INTO video (id) VALUES (12)"}
                                            << "video" << 13 << "13||7|9|f||2|";
    // Name, the integer and the code land in the three columns after the id, in the order given.
    QTest::newRow("set play insert") << "insertALH" << QStringList{"INSERT INTO ausloesehandlung (id) VALUES (41)"}
                                     << "ausloesehandlung" << 42 << "42|Kreuzen|3|CODE";
    QTest::newRow("set play add") << "addALH" << QStringList() << "ausloesehandlung" << 1 << "1|Kreuzen|3|CODE";
    // The two integer arguments land in the second and third columns in the order given, after the
    // seeded id 5.
    QTest::newRow("playbook insert") << "insertPlaybook" << QStringList{"INSERT INTO playbook (id) VALUES (5)"}
                                     << "playbook" << 6 << "6|7|42";
    QTest::newRow("playbook add") << "addPlaybook" << QStringList() << "playbook" << 1 << "1|7|42";
    // The empty second argument shows up as an empty last field.
    QTest::newRow("collection insert") << "insertSammlung" << QStringList{"INSERT INTO sammlung (id) VALUES (2)"}
                                       << "sammlung" << 3 << "3|Best of|";
    QTest::newRow("collection add") << "addSammlung" << QStringList() << "sammlung" << 1 << "1|Best of|";
    // The URL holds an ampersand and single quotes; the stored row must show them verbatim, so the
    // write must survive characters that need quoting in SQL.
    QTest::newRow("bookmark insert") << "insertURL" << QStringList{"INSERT INTO web_browser (id) VALUES (3)"}
                                     << "web_browser" << 4 << "4|Verband|https://hv.de/?a=1&b='x'|7";
    QTest::newRow("bookmark add") << "addURL" << QStringList() << "web_browser" << 1
                                  << "1|Verband|https://hv.de/?a=1&b='x'|7";
}

// Runs the row's operation on the matching model, then checks the id, the pending state of insert
// operations, the stored row and that later lookups by id return the very same entity object.
void TstStoredForms::newRows()
{
    QFETCH(QString, op);
    QFETCH(QStringList, before);
    QFETCH(QString, table);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedRow);

    QString error;
    // openMemory runs the seed statements and fills error on failure, which QVERIFY2 then prints.
    auto db = openMemory(before, &error);
    QVERIFY2(db, qPrintable(error));
    // The static_casts rely on getTableModel returning the concrete model class for each entity
    // type, which the factory test in tst_tablemodel checks.
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *videos = static_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
    auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
    auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(db->getTableModel(eEntityPlaybook));
    auto *sammlungen = static_cast<BX_DB_TableModelSammlung *>(db->getTableModel(eEntitySammlung));
    auto *bookmarks = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));

    // t1 carries 250 ms so the clip row shows whether milliseconds reach the file; the expected
    // "00:01:05" says they do not.
    const BX_Util_Time t1(QTime(0, 1, 5, 250));
    const BX_Util_Time t2(QTime(0, 1, 20));
    const QString url = QStringLiteral("https://hv.de/?a=1&b='x'");
    BX_DB_Entity *entity = nullptr;
    BX_DB_TableModel *model = nullptr;
    // Only the insert branches set model; the add branches leave it null, so the pending-row check
    // and the submit below are skipped for them.
    if (op == "insertClip") {
        entity = clips->insertClip(3, t1, t2, 4, 5, 6, "R", 8, 9, 10, 11, 12, {});
        model = clips;
    } else if (op == "addClipCodes") {
        entity = clips->addClip(3, BX_Util_Time(QTime(0, 0, 1)), BX_Util_Time(QTime(10, 0)), 0, 0, 0, "R", 0, 0, 0,
                                0, 0, {"C1", "C2"});
    } else if (op == "addClipForged") {
        entity = clips->addClip(3, BX_Util_Time(QTime()), BX_Util_Time(QTime(0, 0, 2)), 0, 0, 0,
                                "A<<||snapshot||>>B", 0, 0, 0, 0, 0, {});
    } else if (op == "insertVideo") {
        entity = videos->insertVideo(BX_Util_Date(QDate(2024, 3, 5)), 7, 9, "/v/a.mp4", "Bem", 2, "http://x");
        model = videos;
    } else if (op == "addVideoInvalid") {
        entity = videos->addVideo(BX_Util_Date(QDate()), 7, 9, "f", "", 2, "");
    } else if (op == "insertALH") {
        entity = alhs->insertALH("Kreuzen", 3, "CODE");
        model = alhs;
    } else if (op == "addALH") {
        entity = alhs->addALH("Kreuzen", 3, "CODE");
    } else if (op == "insertPlaybook") {
        entity = playbooks->insertPlaybook(7, 42);
        model = playbooks;
    } else if (op == "addPlaybook") {
        entity = playbooks->addPlaybook(7, 42);
    } else if (op == "insertSammlung") {
        entity = sammlungen->insertSammlung("Best of", "");
        model = sammlungen;
    } else if (op == "addSammlung") {
        entity = sammlungen->addSammlung("Best of", "");
    } else if (op == "insertURL") {
        entity = bookmarks->insertURL("Verband", url, 7);
        model = bookmarks;
    } else if (op == "addURL") {
        entity = bookmarks->addURL("Verband", url, 7);
    }
    // A null entity means either the op matched no branch or the model refused the write.
    QVERIFY(entity);
    QCOMPARE(entity->id, expectedId);
    // The row is looked up by the id the entity was given, so a wrong id fails here even if the
    // values are right.
    const QString select = QStringLiteral("SELECT * FROM %1 WHERE id = %2").arg(table).arg(expectedId);
    if (model) {
        // pending until the submit
        QVERIFY(oneRow(*db, select).isEmpty());
        QVERIFY(model->submitModel());
    }
    QCOMPARE(oneRow(*db, select), expectedRow);
    // the entity is the one every later lookup gets
    QCOMPARE(db->getTableModel(entity->entityType)->getEntity(expectedId), entity);
}

// Two inserts before any submit take consecutive ids 42 and 43 after the stored 41. The revert
// drops both pending rows, yet the model keeps counting forward, so the third insert gets 44
// rather than 42 again.
void TstStoredForms::secondInsertBeforeSubmit()
{
    auto db = openMemory({"INSERT INTO ausloesehandlung (id, name) VALUES (41, 'a')"});
    QVERIFY(db);
    auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
    BX_DB_Entity *first = alhs->insertALH("b", 1, "");
    BX_DB_Entity *second = alhs->insertALH("c", 1, "");
    QCOMPARE(first->id, 42);
    QCOMPARE(second->id, 43);
    QVERIFY(alhs->revertModel());
    // After the revert only the seeded row 41 is left in the file.
    QCOMPARE(rows(*db, "SELECT id FROM ausloesehandlung"), QStringList{"41"});
    // ids handed out are not handed out again
    QCOMPARE(alhs->insertALH("d", 1, "")->id, 44);
}

// A table holds more rows than the model reads in its first batch: a pending
// insert must neither hide nor overwrite a stored row.
void TstStoredForms::pendingInsertPastFirstBatch()
{
    // 300 stored rows exceed the first batch of 256 the model reads, so rows 257 to 300 are only
    // found if the lookup and the id allocation reach past that batch.
    QStringList statements;
    for (int id = 1; id <= 300; ++id)
        statements << QStringLiteral("INSERT INTO web_browser (id, name, url, team) VALUES (%1, 'n%1', 'u%1', 0)")
                          .arg(id);
    auto db = openMemory(statements);
    QVERIFY(db);
    auto *bookmarks = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
    BX_DB_Entity *added = bookmarks->insertURL("neu", "u-neu", 0);
    QVERIFY(added);
    // 301 shows the next id is taken from all 300 rows; an allocation from the first batch alone
    // would give 257 and overwrite a stored row.
    QCOMPARE(added->id, 301);
    // the new row and a row past the first batch are both seen
    QCOMPARE(bookmarks->urlFromString("u-neu"), added);
    QVERIFY(bookmarks->urlFromString("u300"));
    QCOMPARE(bookmarks->urlFromString("u300")->id, 300);
    QVERIFY(bookmarks->submitModel());
    // After the submit both the count and the highest id are 301, so the insert added a row
    // instead of replacing one.
    QCOMPARE(oneRow(*db, "SELECT COUNT(*), MAX(id) FROM web_browser"), QStringLiteral("301|301"));
    // Row 257 is the first row beyond the first batch; it must still hold its seeded name.
    QCOMPARE(oneRow(*db, "SELECT name FROM web_browser WHERE id = 257"), QStringLiteral("n257"));
}

// Each row gives an entity kind and the exact warning shown when a set targets a row the filter
// hides; all share the same tail, only article and noun differ.
void TstStoredForms::setOutsideFilter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    const QString tail = QStringLiteral(" wurde unter dem aktuellen Filter nicht gefunden. "
                                        "Änderungen wurden nicht übernommen.");
    QTest::newRow("set play") << int(eEntityALH) << "Die Auslösehandlung" + tail;
    QTest::newRow("playbook") << int(eEntityPlaybook) << "Das Playbook" + tail;
    QTest::newRow("collection") << int(eEntitySammlung) << "Die Sammlung" + tail;
    QTest::newRow("bookmark") << int(eEntityWebBrowser) << "Das Lesezeichen" + tail;
    QTest::newRow("video") << int(eEntityVideo) << "Das Video" + tail;
}

// A pending set whose row the filter hides tells the user and changes
// nothing; a null entity is refused without a message.
void TstStoredForms::setOutsideFilter()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    // One row with id 1 is seeded in each of the five tables, so getEntity(1) finds an entity
    // whatever kind the row selects.
    auto db = openMemory({"INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'a', 3, 'c')",
                          "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 7, 1)",
                          "INSERT INTO sammlung (id, name, code) VALUES (1, 'a', '')",
                          "INSERT INTO web_browser (id, name, url, team) VALUES (1, 'a', 'u', 7)",
                          "INSERT INTO video (id, datum, heim, gast, filename) VALUES (1, '01.02.2024', 7, 9, 'a')"});
    QVERIFY(db);
    BX_DB_TableModel *model = db->getTableModel(static_cast<eEntityType>(kind));
    BX_DB_Entity *entity = model->getEntity(1);
    QVERIFY(entity);
    // Values before any set, compared later to prove that refused sets changed nothing.
    const QList<QVariant> before = entity->rowValues();
    // Calls each model's own setter for the kind with values different from the seeded ones; the
    // video case is the default branch.
    auto set = [&](BX_DB_Entity *e) {
        switch (kind) {
        case eEntityALH:
            return static_cast<BX_DB_TableModelALH *>(model)->setName(static_cast<BX_DB_EntityALH *>(e), "b");
        case eEntityPlaybook:
            return static_cast<BX_DB_TableModelPlaybook *>(model)->setPlaybook(static_cast<BX_DB_EntityPlaybook *>(e),
                                                                               8, 2);
        case eEntitySammlung:
            return static_cast<BX_DB_TableModelSammlung *>(model)->setSammlung(
                static_cast<BX_DB_EntitySammlung *>(e), "b", "");
        case eEntityWebBrowser:
            return static_cast<BX_DB_TableModelWebBrowser *>(model)->setURL(
                static_cast<BX_DB_EntityWebBrowser *>(e), "b", "v", 8);
        default:
            return static_cast<BX_DB_TableModelVideo *>(model)->setFilename(static_cast<BX_DB_EntityVideo *>(e), "b");
        }
    };
    // No seeded table has id 2, so this filter hides row 1 from every model.
    model->setEntityIdFilter(2);
    // Collects message box texts instead of showing boxes, so the test can compare them.
    BX_TestDb::MessageCatcher boxes;
    QVERIFY(!set(entity));
    QCOMPARE(boxes.texts, QStringList{text});
    // The null entity is refused without a box: the message count stays at one.
    QVERIFY(!set(nullptr));
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(entity->rowValues(), before);
    QVERIFY(!model->isDirty());
    // with the row under the filter the same call succeeds
    model->setEntityFilter(nullptr);
    // The same setter now succeeds and changes the entity's values before any submit.
    QVERIFY(set(entity));
    QVERIFY(entity->rowValues() != before);
    // A successful set and submit raise no further message.
    QVERIFY(model->submitModel());
    QCOMPARE(boxes.texts.size(), 1);
}

// Setters on stored rows must update the entity itself, its references to other entities included,
// and reach the file on submit.
void TstStoredForms::setsReachEntity()
{
    // Teams 7 and 8 are seeded so setHeim(video, 8) can resolve its team entity; the video's gast
    // 9 has no team row.
    auto db = openMemory({"INSERT INTO team (id, verein) VALUES (7, 1), (8, 1)",
                          "INSERT INTO video (id, datum, heim, gast, filename) VALUES (1, '01.02.2024', 7, 9, 'a')",
                          "INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'a', 3, 'c')"});
    QVERIFY(db);
    auto *videos = static_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
    auto *video = static_cast<BX_DB_EntityVideo *>(videos->getEntity(1));
    QVERIFY(videos->setHeim(video, 8));
    // getHeim must return the same cached object the team model serves for id 8, not a copy.
    QCOMPARE(video->getHeim(), db->getTableModel(eEntityTeam)->getEntity(8));
    // An invalid date clears column 1 of the video entity to an empty value.
    QVERIFY(videos->setDatum(video, BX_Util_Date(QDate())));
    QCOMPARE(video->value(1).toString(), QString());
    // setVideo overwrites every column at once; the stored row below shows the date written as
    // "05.03.2024".
    QVERIFY(videos->setVideo(video, BX_Util_Date(QDate(2024, 3, 5)), 7, 8, "f", "b", 2, "u"));
    auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
    auto *alh = static_cast<BX_DB_EntityALH *>(alhs->getEntity(1));
    QVERIFY(alhs->setALH(alh, "Kreuzen", 4, "neu"));
    // The entity's values show the new set play values before the submit.
    QCOMPARE(alh->rowValues(), (QList<QVariant>{1, "Kreuzen", 4, "neu"}));
    // Each model submits only its own pending edits, so both are submitted.
    QVERIFY(videos->submitModel());
    QVERIFY(alhs->submitModel());
    QCOMPARE(oneRow(*db, "SELECT * FROM video WHERE id = 1"), QStringLiteral("1|05.03.2024|7|8|f|b|2|u"));
    QCOMPARE(oneRow(*db, "SELECT * FROM ausloesehandlung WHERE id = 1"), QStringLiteral("1|Kreuzen|4|neu"));
}

void TstStoredForms::urlLookup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("found"); // id, 0 for none
    QTest::addColumn<int>("more");  // further bookmarks stored after the first two
    QTest::newRow("exact") << "https://a.de/" << "" << 1 << 0;
    // Matching is exact: a different letter case is no match.
    QTest::newRow("other letter case") << "https://A.de/" << "" << 0 << 0;
    // Nor is the same address without its trailing slash.
    QTest::newRow("no trailing slash") << "https://a.de" << "" << 0 << 0;
    // Stored row 2 holds an empty url, so an empty search text finds it and does not give null.
    QTest::newRow("empty finds empty") << "" << "" << 2 << 0;
    // Row 1 has team 7, so the filter on team 9 hides it and the lookup finds nothing.
    QTest::newRow("hidden by the filter") << "https://a.de/" << "(team = 9)" << 0 << 0;
    // With two stored rows the pending insert gets id 3 and is found before any submit.
    QTest::newRow("pending insert") << "https://neu.de/" << "" << 3 << 0;
    // the model reads its rows in batches of 256
    QTest::newRow("past the first batch") << "https://b599.de/" << "" << 599 << 600;
    // With 600 stored rows the pending insert gets 601 and is still found.
    QTest::newRow("pending insert past the first batch") << "https://neu.de/" << "" << 601 << 600;
}

void TstStoredForms::urlLookup()
{
    QFETCH(QString, text);
    QFETCH(QString, filter);
    QFETCH(int, found);
    QFETCH(int, more);
    QStringList statements{"INSERT INTO web_browser (id, name, url, team) VALUES (1, 'a', 'https://a.de/', 7), "
                           "(2, 'leer', '', 7)"};
    // For more = 0 the loop adds nothing; for 600 it adds ids 3 to 600.
    for (int id = 3; id <= more; ++id)
        statements << QStringLiteral("INSERT INTO web_browser (id, name, url, team) VALUES (%1, 'b', "
                                     "'https://b%1.de/', 7)")
                          .arg(id);
    auto db = openMemory(statements);
    QVERIFY(db);
    auto *bookmarks = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
    // The filter is set before the insert, so the pending row and the stored rows are looked up
    // under it.
    bookmarks->setFilter(filter);
    QVERIFY(bookmarks->insertURL("neu", "https://neu.de/", 7));
    BX_DB_Entity *result = bookmarks->urlFromString(text);
    // A null result counts as 0, matching the "none" value of found.
    QCOMPARE(result ? result->id : 0, found);
}

BX_TEST_CLASS(TstStoredForms)
#include "tst_storedforms.moc"
