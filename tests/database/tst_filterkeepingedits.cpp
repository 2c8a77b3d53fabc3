// A model that holds the user's pending edits changes its filter without
// dropping them: an edit, a removal and an insert survive the way to every
// row and back, and are written by the next submit; a filter that would
// hide an edited row is refused and leaves filter and edits as they were.
#include "BX_DB_EntityClip.h"
#include "BX_DB_TableModelClip.h"
#include "BX_TestMediaFixture.h"
#include "BX_TestRegistry.h"

#include <QSqlQuery>
#include <QTest>

class FilterKeepingEdits : public QObject
{
    Q_OBJECT

private slots:
    void editsSurviveTheWayToEveryRowAndBack()
    {
        BX_TestMedia::World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        QVERIFY(clips->setEntityFilter(w.videoAB));
        const QString ofVideoAB = clips->filter();
        auto *clip2 = static_cast<BX_DB_EntityClip *>(w.clip2);
        QVERIFY(clips->setBemerkung(clip2, BX_Util_String("Abpraller")));
        QVERIFY(clips->removeEntity(w.clip3));
        BX_DB_EntityClip *added = clips->insertClip(w.videoAB->id, BX_Util_Time(QTime(0, 5)), BX_Util_Time(QTime(0, 6)),
                                                    0, 0, 0, QString(), 0, 0, 0, 0, 0, {});
        QVERIFY(added);

        QVERIFY(clips->setFilterKeepingEdits(QString()));
        QVERIFY(clips->filter().isEmpty());
        QVERIFY(clips->isDirty());
        QVERIFY(clips->setFilterKeepingEdits(ofVideoAB));
        QCOMPARE(clips->filter(), ofVideoAB);
        QVERIFY(clips->isDirty());
        QCOMPARE(QString(clip2->bemerkung()), QStringLiteral("Abpraller"));
        QVERIFY(w.clip3->isRemoved());

        QVERIFY(clips->submitModel());
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("bemerkung"), clip2->id), QStringLiteral("Abpraller"));
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("id"), w.clip3->id), QStringLiteral("<none>"));
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("id"), added->id), QString::number(added->id));
        QSqlQuery count(w.db->getSqlDatabase());
        QVERIFY(count.exec(QStringLiteral("SELECT COUNT(*) FROM clip WHERE video = %1").arg(w.videoAB->id)));
        QVERIFY(count.next());
        QCOMPARE(count.value(0).toInt(), 3); // clip1, clip2 and the new one, each once
    }

    void filterHidingAnEditedRowIsRefused()
    {
        BX_TestMedia::World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        clips->setFilterIfChanged(QString());
        auto *clip1 = static_cast<BX_DB_EntityClip *>(w.clip1);
        QVERIFY(clips->setBemerkung(clip1, BX_Util_String("Konter")));

        // the clips of another video do not show clip1
        const QString ofVideoBC = QStringLiteral("video = %1").arg(w.videoBC->id);
        QVERIFY(!clips->setFilterKeepingEdits(ofVideoBC));

        QVERIFY(clips->filter().isEmpty());
        QVERIFY(clips->isDirty());
        QVERIFY(clips->submitModel());
        QCOMPARE(w.stored(QStringLiteral("clip"), QStringLiteral("bemerkung"), clip1->id), QStringLiteral("Konter"));
    }
};

BX_TEST_CLASS(FilterKeepingEdits)
#include "tst_filterkeepingedits.moc"
