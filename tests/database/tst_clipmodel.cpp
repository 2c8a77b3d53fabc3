// The clip model's pending sets (times, remark with snapshot codes, the
// eight reference columns), its reference hooks and the clips of a video.
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModelClip.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestTableModels.h"

#include <QTest>

using namespace BX_TestModels;

namespace {

// Players 8 and 21, situations 3 and 4, and playbooks 5 and 6 of team 7. Clip 1 on video 12 uses
// player 8 in spieler and spieler4, situation 3 home and 4 guest, and playbook 5 in both columns.
// Its bemerkung holds remark R with codes C1 and C2. Clip 2 on video 12 and clip 3 on video 13
// have no references.
QStringList fixture()
{
    return {"INSERT INTO spieler (id, name) VALUES (8, 'P8'), (21, 'P21')",
            "INSERT INTO situation (id, name) VALUES (3, 'A'), (4, 'B')",
            "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (5, 7, 1), (6, 7, 2)",
            "INSERT INTO team (id, verein) VALUES (7, 1)",
            "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, spieler3, "
            "spieler4, situation2, playbook2) VALUES "
            "(1, 12, '00:00:01', '00:00:02', 8, 3, 5, 'R<<||snapshot||>>C1<<||snapshot||>>C2', 0, 0, 8, 4, 5), "
            "(2, 12, '00:00:03', '00:00:04', 0, 0, 0, '', 0, 0, 0, 0, 0), "
            "(3, 13, '00:00:05', '00:00:06', 0, 0, 0, '', 0, 0, 0, 0, 0)"};
}

} // namespace

class TstClipModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void referenceSetters_data();
    void referenceSetters();
    void sameReferenceKeepsEntity();
    void timesAndRemark();
    void snapshotCodes();
    void outsideFilterChangesNothing();
    void nullClipNoMessage();
    void hooks_data();
    void hooks();
    void videoClipsAndHeader();
};

// Each row names a setter, the column it must write, and the entity type its target id belongs to.
void TstClipModel::referenceSetters_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("kind");
    QTest::newRow("spieler1Heim") << "setSpieler1Heim" << "spieler" << int(eEntitySpieler);
    QTest::newRow("situationHeim") << "setSituationHeim" << "situation" << int(eEntitySituation);
    QTest::newRow("alhHeim") << "setALHHeim" << "playbook" << int(eEntityPlaybook);
    QTest::newRow("spieler2Heim") << "setSpieler2Heim" << "spieler2" << int(eEntitySpieler);
    QTest::newRow("spieler1Gast") << "setSpieler1Gast" << "spieler3" << int(eEntitySpieler);
    QTest::newRow("spieler2Gast") << "setSpieler2Gast" << "spieler4" << int(eEntitySpieler);
    QTest::newRow("situationGast") << "setSituationGast" << "situation2" << int(eEntitySituation);
    QTest::newRow("alhGast") << "setALHGast" << "playbook2" << int(eEntityPlaybook);
}

void TstClipModel::referenceSetters()
{
    QFETCH(QString, setter);
    QFETCH(QString, column);
    QFETCH(int, kind);
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(2));
    QVERIFY(clip);
    // The target is the id of each type that clip 1 does not already use: player 21, situation 4
    // or playbook 6. Clip 2, the one changed, starts with every reference at 0.
    const int id = kind == eEntitySpieler ? 21 : kind == eEntitySituation ? 4 : 6;
    BX_DB_Entity *target = db->getTableModel(static_cast<eEntityType>(kind))->getEntity(id);
    QVERIFY(target);
    using Setter = bool (BX_DB_TableModelClip::*)(BX_DB_EntityClip *, int);
    using Getter = BX_DB_Entity *(BX_DB_EntityClip::*)() const;
    // Each setter is paired with the getter that reads the same reference back, so one test body
    // covers all eight columns.
    const QMap<QString, QPair<Setter, Getter>> ops{
        {"setSpieler1Heim", {&BX_DB_TableModelClip::setSpieler1Heim, &BX_DB_EntityClip::getSpieler1Heim}},
        {"setSituationHeim", {&BX_DB_TableModelClip::setSituationHeim, &BX_DB_EntityClip::getSituationHeim}},
        {"setALHHeim", {&BX_DB_TableModelClip::setALHHeim, &BX_DB_EntityClip::getALHHeim}},
        {"setSpieler2Heim", {&BX_DB_TableModelClip::setSpieler2Heim, &BX_DB_EntityClip::getSpieler2Heim}},
        {"setSpieler1Gast", {&BX_DB_TableModelClip::setSpieler1Gast, &BX_DB_EntityClip::getSpieler1Gast}},
        {"setSpieler2Gast", {&BX_DB_TableModelClip::setSpieler2Gast, &BX_DB_EntityClip::getSpieler2Gast}},
        {"setSituationGast", {&BX_DB_TableModelClip::setSituationGast, &BX_DB_EntityClip::getSituationGast}},
        {"setALHGast", {&BX_DB_TableModelClip::setALHGast, &BX_DB_EntityClip::getALHGast}}};
    const auto op = ops.value(setter);
    // The getter must return the very entity object held by that type's table model.
    QVERIFY((clips->*op.first)(clip, id));
    QCOMPARE((clip->*op.second)(), target);
    QVERIFY(clips->submitModel());
    QCOMPARE(oneRow(*db, QStringLiteral("SELECT %1 FROM clip WHERE id = 2").arg(column)), QString::number(id));
    // no other column moved
    QCOMPARE(oneRow(*db, "SELECT spieler + situation + playbook + spieler2 + spieler3 + spieler4 + situation2 + "
                         "playbook2 FROM clip WHERE id = 2"),
             QString::number(id));
}

void TstClipModel::sameReferenceKeepsEntity()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    BX_DB_Entity *player = clip->getSpieler1Heim();
    QVERIFY(player);
    // Setting the reference the clip already holds still succeeds and keeps the same entity
    // object.
    QVERIFY(clips->setSpieler1Heim(clip, 8));
    QCOMPARE(clip->getSpieler1Heim(), player);
}

void TstClipModel::timesAndRemark()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    BX_DB_EntityClip *fresh = clips->insertClip(12, BX_Util_Time(QTime(0, 1, 5, 250)), BX_Util_Time(QTime(0, 1, 20)),
                                               0, 0, 0, "", 0, 0, 0, 0, 0, {});
    QVERIFY(fresh);
    // The fixture holds clips 1 to 3, so the inserted clip gets id 4.
    QCOMPARE(fresh->id, 4);
    // the entity keeps the time itself, the row its text
    QCOMPARE(fresh->von().time, QTime(0, 1, 5, 250));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    QVERIFY(clips->setVon(clip, BX_Util_Time(QTime(1, 2, 3, 999))));
    // A null QTime writes an empty bis, which shows up as the empty field between the two bars in
    // the row below.
    QVERIFY(clips->setBis(clip, BX_Util_Time(QTime())));
    // Only the remark is replaced. The codes C1 and C2 stay on the entity and are written after it
    // into the same column.
    QVERIFY(clips->setBemerkung(clip, "neu"));
    QCOMPARE(QString(clip->bemerkung()), QStringLiteral("neu"));
    QCOMPARE(clip->getSnapshotCodes(), (QList<QString>{"C1", "C2"}));
    QVERIFY(clips->submitModel());
    QCOMPARE(oneRow(*db, "SELECT von, bis, bemerkung FROM clip WHERE id = 1"),
             QStringLiteral("01:02:03||neu<<||snapshot||>>C1<<||snapshot||>>C2"));
    // The 250 milliseconds kept on the entity do not reach the row, which stores 00:01:05.
    QCOMPARE(oneRow(*db, "SELECT von, bis FROM clip WHERE id = 4"), QStringLiteral("00:01:05|00:01:20"));
}

void TstClipModel::snapshotCodes()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    // Removing at index 5 of two codes still reports success but removes nothing.
    QVERIFY(clips->removeSnapshotCode(clip, 5));
    QCOMPARE(clip->getSnapshotCodes().size(), 2);
    // Removing index 0 drops C1. The add below appends C3 after C2.
    QVERIFY(clips->removeSnapshotCode(clip, 0));
    QVERIFY(clips->addSnapshotCode(clip, "C3"));
    QCOMPARE(clip->getSnapshotCodes(), (QList<QString>{"C2", "C3"}));
    QVERIFY(clips->submitModel());
    QCOMPARE(oneRow(*db, "SELECT bemerkung FROM clip WHERE id = 1"),
             QStringLiteral("R<<||snapshot||>>C2<<||snapshot||>>C3"));
}

void TstClipModel::outsideFilterChangesNothing()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    auto *clip = dynamic_cast<BX_DB_EntityClip *>(clips->getEntity(1));
    // Clip 1 is on video 12, so a filter on video 13 hides it. Each of the three changes below is
    // refused with one message box, and the clip and model stay unchanged. Value 4 of the row is
    // the spieler column, still 8.
    clips->setFilter("(video = 13)");
    BX_TestDb::MessageCatcher boxes;
    QVERIFY(!clips->addSnapshotCode(clip, "C3"));
    QVERIFY(!clips->setBemerkung(clip, "x"));
    QVERIFY(!clips->setSpieler1Heim(clip, 21));
    QCOMPARE(boxes.texts.size(), 3);
    QCOMPARE(boxes.texts.first(), QStringLiteral("Der Clip wurde unter dem aktuellen Filter nicht gefunden. "
                                                 "Änderungen wurden nicht übernommen."));
    QCOMPARE(clip->getSnapshotCodes().size(), 2);
    QCOMPARE(QString(clip->bemerkung()), QStringLiteral("R"));
    QCOMPARE(clip->intValue(4), 8);
    QVERIFY(!clips->isDirty());
}

// A null clip is refused quietly, unlike a clip hidden by the filter, which gets a message box.
void TstClipModel::nullClipNoMessage()
{
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    BX_TestDb::MessageCatcher boxes;
    QVERIFY(!clips->setVon(nullptr, BX_Util_Time(QTime(0, 0, 1))));
    QVERIFY(!clips->setBemerkung(nullptr, "x"));
    QVERIFY(!clips->addSnapshotCode(nullptr, "x"));
    QVERIFY(!clips->removeSnapshotCode(nullptr, 0));
    QVERIFY(!clips->setALHGast(nullptr, 1));
    QVERIFY(!clips->setClip(nullptr, 1, BX_Util_Time(), BX_Util_Time(), 0, 0, 0, "", 0, 0, 0, 0, 0, {}));
    QVERIFY(boxes.texts.isEmpty());
}

// Removing an entity zeroes every column of clip 1 that refers to it: playbook 5 in both playbook
// columns, player 8 in spieler and spieler4, and situation 4 only in situation2. Team 7 appears in
// no clip column, so the row stays as it was.
void TstClipModel::hooks_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("row"); // spieler, situation, playbook, spieler2..4, situation2, playbook2 of clip 1
    QTest::newRow("remove playbook row in both columns") << "remove" << int(eEntityPlaybook) << 5
                                                         << "8|3|0|0|0|8|4|0";
    QTest::newRow("remove player in two columns") << "remove" << int(eEntitySpieler) << 8 << "0|3|5|0|0|0|4|5";
    QTest::newRow("remove situation") << "remove" << int(eEntitySituation) << 4 << "8|3|5|0|0|8|0|5";
    QTest::newRow("remove team changes nothing") << "remove" << int(eEntityTeam) << 7 << "8|3|5|0|0|8|4|5";
    // A (3) in the home column, B (4) in the guest column: B in both
    QTest::newRow("merge A into B") << "merge" << int(eEntitySituation) << 3 << "8|4|5|0|0|8|4|5";
}

void TstClipModel::hooks()
{
    QFETCH(QString, op);
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(QString, row);
    auto db = openMemory(fixture());
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    BX_DB_Entity *clip = clips->getEntity(1);
    BX_DB_Entity *entity = db->getTableModel(static_cast<eEntityType>(kind))->getEntity(id);
    QVERIFY(entity);
    // The second argument of the merge is the entity kept (situation 4) and the third the one
    // replaced (the row's entity, 3).
    if (op == "remove") {
        QVERIFY(clips->removeTableReference(clip, entity));
    } else {
        QVERIFY(clips->mergeTableReference(clip, db->getTableModel(eEntitySituation)->getEntity(4), entity));
    }
    QVERIFY(clips->submitModel());
    QCOMPARE(oneRow(*db, "SELECT spieler, situation, playbook, spieler2, spieler3, spieler4, situation2, playbook2 "
                         "FROM clip WHERE id = 1"),
             row);
}

void TstClipModel::videoClipsAndHeader()
{
    // Video 12 is added so that its clips can be asked for. Their order is not relied on, hence
    // the sort before comparing.
    auto db = openMemory(fixture() << "INSERT INTO video (id, datum) VALUES (12, '01.01.2024')");
    QVERIFY(db);
    auto *clips = static_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
    QList<int> ids;
    for (BX_DB_Entity *e : clips->getVideoClips(db->getTableModel(eEntityVideo)->getEntity(12)))
        ids << e->id;
    std::sort(ids.begin(), ids.end());
    QCOMPARE(ids, (QList<int>{1, 2}));
    QCOMPARE(clips->getVideoClips(nullptr).size(), 0);
    // Section 12 is the thirteenth column, whose header is the column name playbook2.
    QCOMPARE(clips->headerData(12, Qt::Horizontal).toString(), QStringLiteral("playbook2"));
}

BX_TEST_CLASS(TstClipModel)
#include "tst_clipmodel.moc"
