// A filter change that carries pending edits keeps the objects behind them:
// a pending insert stays the one live object of its id, a row pending
// removal stays parked, and a filter that would hide a row pending removal
// is refused like one hiding an edited row, so the removal is not lost.
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModelClip.h"
#include "BX_TestMediaFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QTest>

class FilterKeepingObjects : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void insertAndRemovalKeepTheirObjects()
    {
        BX_TestMedia::World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        QVERIFY(clips->setEntityFilter(w.videoAB));
        const QString ofVideoAB = clips->filter();
        QVERIFY(clips->removeEntity(w.clip3));
        BX_DB_EntityClip *added = clips->insertClip(w.videoAB->id, BX_Util_Time(QTime(0, 5)), BX_Util_Time(QTime(0, 6)),
                                                    0, 0, 0, QString(), 0, 0, 0, 0, 0, {});
        QVERIFY(added);

        for (const QString &filter : {QString(), ofVideoAB}) {
            QVERIFY(clips->setFilterKeepingEdits(filter));
            QVERIFY(!added->isRemoved());
            QCOMPARE(clips->getEntity(added->id), added);
            QVERIFY(clips->rowOfId(added->id) >= 0);
            QVERIFY(w.clip3->isRemoved());
            QVERIFY(clips->isParked(w.clip3->id));
            QCOMPARE(clips->getEntity(w.clip3->id), w.clip3);
        }
        QVERIFY(clips->submitModel());
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("id"), added->id), QString::number(added->id));
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("id"), w.clip3->id), QStringLiteral("<none>"));
    }

    void filterHidingARemovalIsRefused()
    {
        BX_TestMedia::World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        clips->setFilterIfChanged(QString());
        QVERIFY(clips->removeEntity(w.clip1));

        QVERIFY(!clips->setFilterKeepingEdits(QStringLiteral("video = %1").arg(w.videoBC->id)));

        QVERIFY(clips->filter().isEmpty());
        QVERIFY(w.clip1->isRemoved());
        QVERIFY(clips->isParked(w.clip1->id));
        QVERIFY(clips->submitModel());
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("id"), w.clip1->id), QStringLiteral("<none>"));
    }
};

BX_TEST_CLASS(FilterKeepingObjects)
#include "tst_filterkeepingobjects.moc"
