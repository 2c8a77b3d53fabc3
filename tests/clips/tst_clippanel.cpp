// The clip panel in the video tool: recording scenes, stepping through the
// clip list and a collection, the cycle and movie checks, the collection
// operations as they land in the file, the display modes, and the pointers
// it drops when an entity is removed or the database file is replaced.
#include "BX_TestClipPanel.h"

#include "../database/BX_TestReferenceScan.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_ViewModel_Header.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Util_MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using BX_TestClips::Panel;

// a column of the current data row as a value, where a declaration cannot stand
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace {

QString stored(const Panel &p, int clipId, const char *column)
{
    return p.w.stored(QStringLiteral("clip"), QLatin1String(column), clipId);
}

QTime position(const Panel &p)
{
    return p.player->getMediaPosition();
}

} // namespace

class TstClipRecording : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<BX_DB_EntityClip *>(); }
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    void cleanupTestCase() { BX_Util_Sizing::clearScreenOverride(); }

    void span_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("1:30 with -10 and 2") << 90000 << -10 << 2 << 80000 << 92000;
        QTest::newRow("4 s with -10 starts at 0") << 4000 << -10 << 0 << 0 << 4000;
        QTest::newRow("negative end clamps to 0") << 2000 << -10 << -3 << 0 << 0;
        QTest::newRow("end before start clamps to start") << 5000 << -2 << -3 << 3000 << 3000;
    }
    void span()
    {
        QFETCH(int, position);
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        int start = -1;
        int end = -1;
        BX_UI_WidgetClips::recordSpan(position, startOffset, endOffset, start, end);
        QCOMPARE(start, FETCHED(int, start));
        QCOMPARE(end, FETCHED(int, end));
    }

    void recordWritesRow_data()
    {
        QTest::addColumn<QTime>("at");
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::newRow("1:30") << QTime(0, 1, 30) << -10 << 2 << "00:01:20" << "00:01:32";
        QTest::newRow("near the start") << QTime(0, 0, 4) << -10 << 0 << "00:00:00" << "00:00:04";
        QTest::newRow("negative end near the start") << QTime(0, 0, 2) << -10 << -3 << "00:00:00" << "00:00:00";
    }
    void recordWritesRow()
    {
        QFETCH(QTime, at);
        Panel p;
        QVERIFY(p.build());
        p.player->recordStartTime = FETCHED(int, startOffset);
        p.player->recordEndTime = FETCHED(int, endOffset);
        p.player->setMediaPosition(at);
        QCOMPARE(position(p), at);
        const int before = p.clipRows();
        QSignalSpy announced(p.player, &BX_DB_OpenCVPlayer::setCurrentClip);

        emit p.player->record();

        QCOMPARE(p.clipRows(), before + 1);
        const int id = p.lastClipId();
        QCOMPARE(stored(p, id, "video"), QString::number(p.w.videoAB->id));
        QCOMPARE(stored(p, id, "von"), FETCHED(QString, von));
        QCOMPARE(stored(p, id, "bis"), FETCHED(QString, bis));
        // the new clip is current, announced and selected in the list
        QVERIFY(p.panel->getCurrentClip());
        QCOMPARE(p.panel->getCurrentClip()->id, id);
        QVERIFY(!announced.isEmpty());
        QCOMPARE(announced.last().at(0).value<BX_DB_EntityClip *>(), p.panel->getCurrentClip());
        const QModelIndexList selected = p.panel->leftTable()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(p.panel->leftTable()->model()->index(selected.first().row(), 1).data().toString(), QString());
    }

    void noRecordingWithout_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("collectionMode");
        QTest::addColumn<bool>("collection");
        QTest::addColumn<int>("added");
        QTest::newRow("no video") << false << false << false << 0;
        QTest::newRow("collection mode without a collection") << true << true << false << 0;
        QTest::newRow("collection mode with a collection") << true << true << true << 1;
        QTest::newRow("filter mode") << true << false << false << 1;
    }
    void noRecordingWithout()
    {
        QFETCH(bool, video);
        QFETCH(bool, collectionMode);
        QFETCH(bool, collection);
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *sammlung = p.addSammlung(QStringLiteral("Abwehr"), QStringLiteral("1,1.0"));
        QVERIFY(sammlung);
        if (!video) {
            p.w.select(eViewVideoTool, nullptr, nullptr);
            p.panel->updateVideo(nullptr);
            p.panel->initWidget();
            QCOMPARE(p.panel->getCurrentVideo(), nullptr);
        }
        if (collectionMode)
            p.chooseSammlung(collection ? sammlung : nullptr);
        QCOMPARE(p.panel->getCurrentSammlung(), collection ? sammlung : nullptr);
        const int before = p.clipRows();
        p.player->setMediaPosition(QTime(0, 0, 30));

        emit p.player->record();

        QCOMPARE(p.clipRows(), before + FETCHED(int, added));
        // a recording never goes into the collection by itself
        QCOMPARE(p.code(sammlung), QStringLiteral("1,1.0"));
    }
};

class TstClipPlayback : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    void cleanupTestCase() { BX_Util_Sizing::clearScreenOverride(); }

    void stepsThroughTheListWithoutWrapping()
    {
        Panel p;
        QVERIFY(p.build());
        p.clickLeft(0);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip1);
        QCOMPARE(position(p), QTime(0, 1, 0));
        QList<BX_DB_Entity *> seen;
        for (int i = 0; i < 3; ++i) {
            emit p.player->next();
            seen << p.panel->getCurrentClip();
        }
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip2, p.w.clip3, p.w.clip3}));
        QCOMPARE(position(p), QTime(0, 3, 5));
        QCOMPARE(p.panel->leftTable()->selectionModel()->selectedRows().first().row(), 2);
        seen.clear();
        for (int i = 0; i < 3; ++i) {
            emit p.player->previous();
            seen << p.panel->getCurrentClip();
        }
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip2, p.w.clip1, p.w.clip1}));
        QCOMPARE(position(p), QTime(0, 1, 0));
    }

    void stepsThroughTheCollectionWithoutWrapping()
    {
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *sammlung = p.addSammlung(
            QStringLiteral("Angriff"), QStringLiteral("%1,1.0;%2,1.0").arg(p.w.clip3->id).arg(p.w.clip1->id));
        p.chooseSammlung(sammlung);
        QCOMPARE(p.panel->getCurrentSammlung(), sammlung);
        p.clickLeft(0);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip3);
        QCOMPARE(position(p), QTime(0, 3, 5));
        QList<BX_DB_Entity *> seen;
        for (int i = 0; i < 2; ++i) {
            emit p.player->next();
            seen << p.panel->getCurrentClip();
        }
        for (int i = 0; i < 2; ++i) {
            emit p.player->previous();
            seen << p.panel->getCurrentClip();
        }
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip1, p.w.clip1, p.w.clip3, p.w.clip3}));
        QCOMPARE(position(p), QTime(0, 3, 5));
    }

    // One table for the checks the engine runs once a second in the cycle
    // and the movie mode.
    void cycleAndMovie_data()
    {
        QTest::addColumn<bool>("movie");
        QTest::addColumn<int>("clip"); // 1..3
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("expectedClip");
        QTest::addColumn<QTime>("expectedAt");
        QTest::addColumn<bool>("playing");
        const QTime none;
        QTest::newRow("cycle inside") << false << 2 << QTime(0, 2, 10) << "" << 2 << QTime(0, 2, 10) << true;
        QTest::newRow("cycle before") << false << 2 << QTime(0, 1, 50) << "" << 2 << QTime(0, 2, 0) << true;
        QTest::newRow("cycle after") << false << 2 << QTime(0, 2, 40) << "" << 2 << QTime(0, 2, 0) << true;
        QTest::newRow("cycle after the last") << false << 3 << QTime(0, 3, 50) << "" << 3 << QTime(0, 3, 5) << true;
        QTest::newRow("movie before") << true << 2 << QTime(0, 1, 50) << "" << 2 << QTime(0, 2, 0) << true;
        QTest::newRow("movie inside") << true << 2 << QTime(0, 2, 10) << "" << 2 << QTime(0, 2, 10) << true;
        QTest::newRow("movie after goes on") << true << 2 << QTime(0, 2, 40) << "" << 3 << QTime(0, 3, 5) << true;
        QTest::newRow("movie after the last stops") << true << 3 << QTime(0, 3, 50) << "" << 3 << none << false;
        QTest::newRow("movie after a clip the filter hides stops")
            << true << 2 << QTime(0, 2, 40) << "Sperre" << 2 << none << false;
    }
    void cycleAndMovie()
    {
        QFETCH(bool, movie);
        QFETCH(int, clip);
        QFETCH(QString, filter);
        Panel p;
        QVERIFY(p.build());
        const QList<BX_DB_Entity *> clips{nullptr, p.w.clip1, p.w.clip2, p.w.clip3};
        p.clickLeft(clip - 1);
        QCOMPARE(p.panel->getCurrentClip(), clips.at(clip));
        if (!filter.isEmpty())
            p.panel->findChild<QLineEdit *>("lineEditFilter")->setText(filter);
        p.player->setMediaPosition(FETCHED(QTime, at));
        p.player->play();

        if (movie)
            emit p.player->checkMovie(0.5f);
        else
            emit p.player->checkCycle(0.5f);

        QCOMPARE(p.panel->getCurrentClip(), clips.at(FETCHED(int, expectedClip)));
        const bool playing = FETCHED(bool, playing);
        QCOMPARE(p.player->isPlaying(), playing);
        if (playing)
            QCOMPARE(position(p), FETCHED(QTime, expectedAt));
        p.player->stop();
    }
};

BX_TEST_CLASS(TstClipRecording)
BX_TEST_CLASS(TstClipPlayback)
#include "tst_clippanel.moc"
