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
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using BX_TestClips::Panel;


namespace {

QString stored(const Panel &p, int clipId, const char *column)
{
    return p.w.stored(QStringLiteral("clip"), QLatin1String(column), clipId);
}

// Current media position of the player as a QTime. The tests compare it with clip starts to see
// where a step or check has seeked.
QTime position(const Panel &p)
{
    return p.player->getMediaPosition();
}

} // namespace

// Covers the recording path: how a span is worked out from a position and two offsets, the clip
// row a recording writes, the cases where recording is refused, and a database refusal that must
// leave nothing behind.
class TstClipRecording : public QObject
{
    Q_OBJECT

private slots:
    // Registers the clip pointer type so QSignalSpy can keep setCurrentClip arguments and
    // value<BX_DB_EntityClip *>() can read them back.
    void initTestCase() { qRegisterMetaType<BX_DB_EntityClip *>(); }
    // Each test starts from cleared settings and a fixed 1600x1000 screen at 96 dpi, so sizes and
    // stored state do not leak between tests.
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    // Removes the screen override once, after the last test of this class.
    void cleanupTestCase() { BX_Util_Sizing::clearScreenOverride(); }

    // Positions and results are in milliseconds and the offsets are in seconds. For example, 90000
    // with -10 and 2 gives 90000-10000=80000 and 90000+2000=92000. With 4000 and -10 the start
    // would be -6000, so it clamps to 0.
    void span_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("startOffset");
        QTest::addColumn<int>("endOffset");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("1:30 with -10 and 2") << 90000 << -10 << 2 << 80000 << 92000;
        QTest::newRow("4 s with -10 starts at 0") << 4000 << -10 << 0 << 0 << 4000;
        // The end 2000-3000=-1000 clamps to 0. The start 2000-10000 clamps to 0 as well.
        QTest::newRow("negative end clamps to 0") << 2000 << -10 << -3 << 0 << 0;
        // The start is 5000-2000=3000 and the end is 5000-3000=2000. An end before the start is
        // raised to the start, 3000.
        QTest::newRow("end before start clamps to start") << 5000 << -2 << -3 << 3000 << 3000;
    }
    // Calls the static recordSpan directly, with no panel built.
    void span()
    {
        QFETCH(int, position);
        QFETCH(int, startOffset);
        QFETCH(int, endOffset);
        // Both outputs start at -1, so a branch that failed to write one of them would fail the
        // comparison.
        int start = -1;
        int end = -1;
        BX_UI_WidgetClips::recordSpan(position, startOffset, endOffset, start, end);
        QCOMPARE(start, FETCHED(int, start));
        QCOMPARE(end, FETCHED(int, end));
    }

    // The same spans as above, seen as the "hh:mm:ss" text the clip row stores in its von and bis
    // columns. At 1:30 with -10 and 2, that text is 00:01:20 and 00:01:32.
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
    // Records through the player's record signal with the given offsets. It then checks the new
    // clip row, the video the row points to, the stored span, and that the new clip becomes the
    // panel's current clip, is announced to the player and is the only selected row.
    void recordWritesRow()
    {
        QFETCH(QTime, at);
        Panel p;
        QVERIFY(p.build());
        p.player->recordStartTime = FETCHED(int, startOffset);
        p.player->recordEndTime = FETCHED(int, endOffset);
        p.player->setMediaPosition(at);
        // Confirms the seek took effect, since the span is computed from this position.
        QCOMPARE(position(p), at);
        const int before = p.clipRows();
        // The spy is attached before the emit so that the announcement made during recording is
        // captured.
        QSignalSpy announced(p.player, &BX_DB_OpenCVPlayer::setCurrentClip);

        emit p.player->record();

        QCOMPARE(p.clipRows(), before + 1);
        const int id = p.lastClipId();
        // The video column holds the id of the video that was current when recording, as text.
        QCOMPARE(stored(p, id, "video"), QString::number(p.w.videoAB->id));
        QCOMPARE(stored(p, id, "von"), FETCHED(QString, von));
        QCOMPARE(stored(p, id, "bis"), FETCHED(QString, bis));
        // the new clip is current, announced and selected in the list
        QVERIFY(p.panel->getCurrentClip());
        QCOMPARE(p.panel->getCurrentClip()->id, id);
        QVERIFY(!announced.isEmpty());
        // The pointer announced last must be the very object the panel now holds as current, not
        // merely a clip with the same id.
        QCOMPARE(announced.last().at(0).value<BX_DB_EntityClip *>(), p.panel->getCurrentClip());
        const QModelIndexList selected = p.panel->leftTable()->selectionModel()->selectedRows();
        QCOMPARE(selected.size(), 1);
        // Column 1 of the selected row is empty for a clip that has just been recorded.
        QCOMPARE(p.panel->leftTable()->model()->index(selected.first().row(), 1).data().toString(), QString());
    }

    // A recording needs a current video and, in collection mode, a chosen collection. The added
    // column gives how many clip rows each case must write: 0 or 1.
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
        // Collection codes are lists of "id,1.0" items joined by ";". This collection starts with
        // one item, and the last check in this test confirms it is untouched.
        BX_DB_EntitySammlung *sammlung = p.addSammlung(QStringLiteral("Abwehr"), QStringLiteral("1,1.0"));
        QVERIFY(sammlung);
        if (!video) {
            // Puts the video tool on screen with no video and no parent, then rebuilds the panel
            // so that it has no current video at all.
            p.w.select(eViewVideoTool, nullptr, nullptr);
            p.panel->updateVideo(nullptr);
            p.panel->initWidget();
            QCOMPARE(p.panel->getCurrentVideo(), nullptr);
        }
        // Passing nullptr enters collection mode with no collection chosen, the case that must
        // refuse to record.
        if (collectionMode)
            p.chooseSammlung(collection ? sammlung : nullptr);
        // Verifies the mode set up above before the recording is attempted.
        QCOMPARE(p.panel->getCurrentSammlung(), collection ? sammlung : nullptr);
        const int before = p.clipRows();
        p.player->setMediaPosition(QTime(0, 0, 30));

        // The record signal alone decides here. No offsets are set, so only the row count is
        // checked.
        emit p.player->record();

        QCOMPARE(p.clipRows(), before + FETCHED(int, added));
        // a recording never goes into the collection by itself
        QCOMPARE(p.code(sammlung), QStringLiteral("1,1.0"));
    }

    // A refused recording is gone: the next one writes one row, not two.
    void refusedRecordingIsNotCarriedAlong()
    {
        // With offsets -2 and 3, the recording at 0:50 further down must store a von of 00:00:48.
        Panel p;
        QVERIFY(p.build());
        p.player->recordStartTime = -2;
        p.player->recordEndTime = 3;
        const int before = p.clipRows();
        // Remembered so the test can show that a failed insert leaves the current clip where it
        // was.
        const BX_DB_EntityClip *current = p.panel->getCurrentClip();
        QSqlQuery trigger(p.w.db->getSqlDatabase());
        // A temporary trigger aborts every insert into the clip table, so the write fails inside
        // the database itself.
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON clip BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        // Answers up to two message boxes the failure may raise with "Ok", and collects the
        // requests in boxes.
        BX_Util_MessageBox::answerWith({"Ok", "Ok"}, &boxes);
        p.player->setMediaPosition(QTime(0, 0, 30));
        emit p.player->record();
        QCOMPARE(p.clipRows(), before);
        QCOMPARE(p.panel->getCurrentClip(), current);
        // After the refused insert, the clip table model holds no pending change that a later
        // submit could write.
        QVERIFY(!p.w.db->getTableModel(eEntityClip)->isDirty());
        // The list still shows the three clips the fixture starts with.
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 3);

        // Once the trigger is dropped, the next recording must add exactly one row. Two rows would
        // mean the refused recording was kept and written along with it.
        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        p.player->setMediaPosition(QTime(0, 0, 50));
        emit p.player->record();
        QCOMPARE(p.clipRows(), before + 1);
        // Only the second recording's span is stored: 50-2=48 seconds.
        QCOMPARE(stored(p, p.lastClipId(), "von"), QStringLiteral("00:00:48"));
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 4);
        // Restores the normal message box handler. This class has no cleanup slot that does it.
        BX_Util_MessageBox::resetHandler();
    }
};

// Covers stepping with next and previous through the clip list and through a collection, and the
// checks the player runs while playing in the cycle and movie modes.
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

    // In the fixture, clip1 starts at 1:00, clip2 at 2:00 and clip3 at 3:05. Stepping stops at
    // either end of the list instead of wrapping round.
    void stepsThroughTheListWithoutWrapping()
    {
        Panel p;
        QVERIFY(p.build());
        // Choosing row 0 makes clip1 current and seeks to its start.
        p.clickLeft(0);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip1);
        QCOMPARE(position(p), QTime(0, 1, 0));
        QList<BX_DB_Entity *> seen;
        // Three steps from clip1 give clip2, clip3 and clip3 again, because the last step has
        // nowhere to go.
        for (int i = 0; i < 3; ++i) {
            emit p.player->next();
            seen << p.panel->getCurrentClip();
        }
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip2, p.w.clip3, p.w.clip3}));
        QCOMPARE(position(p), QTime(0, 3, 5));
        // The list selection follows the stepped clip to row 2.
        QCOMPARE(p.panel->leftTable()->selectionModel()->selectedRows().first().row(), 2);
        seen.clear();
        // Three steps back from clip3 give clip2, clip1 and clip1 again.
        for (int i = 0; i < 3; ++i) {
            emit p.player->previous();
            seen << p.panel->getCurrentClip();
        }
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip2, p.w.clip1, p.w.clip1}));
        QCOMPARE(position(p), QTime(0, 1, 0));
    }

    // In collection mode, steps follow the collection's item order, here clip3 before clip1, not
    // the order of the clip list.
    void stepsThroughTheCollectionWithoutWrapping()
    {
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *sammlung = p.addSammlung(
            QStringLiteral("Angriff"), QStringLiteral("%1,1.0;%2,1.0").arg(p.w.clip3->id).arg(p.w.clip1->id));
        p.chooseSammlung(sammlung);
        QCOMPARE(p.panel->getCurrentSammlung(), sammlung);
        // Row 0 of the left table is now the collection's first item, which is clip3.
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
        // Two steps forward reach clip1 and stay there. Two steps back reach clip3 and stay there.
        QCOMPARE(seen, (QList<BX_DB_Entity *>{p.w.clip1, p.w.clip1, p.w.clip3, p.w.clip3}));
        QCOMPARE(position(p), QTime(0, 3, 5));
    }

    // One table for the checks the engine runs once a second in the cycle
    // and the movie mode.
    void cycleAndMovie_data()
    {
        QTest::addColumn<bool>("movie");
        // The clip index is used directly in the clips list inside the test, which has a nullptr
        // at index 0.
        QTest::addColumn<int>("clip"); // 1..3
        QTest::addColumn<QTime>("at");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("expectedClip");
        QTest::addColumn<QTime>("expectedAt");
        QTest::addColumn<bool>("playing");
        // A null time, used only in rows where the player must stop, because the position is not
        // compared then.
        const QTime none;
        QTest::newRow("cycle inside") << false << 2 << QTime(0, 2, 10) << "" << 2 << QTime(0, 2, 10) << true;
        // In cycle mode a position outside the current clip, before or after it, seeks back to the
        // clip's start, 2:00 for clip2.
        QTest::newRow("cycle before") << false << 2 << QTime(0, 1, 50) << "" << 2 << QTime(0, 2, 0) << true;
        QTest::newRow("cycle after") << false << 2 << QTime(0, 2, 40) << "" << 2 << QTime(0, 2, 0) << true;
        // The last clip cycles to its own start, 3:05.
        QTest::newRow("cycle after the last") << false << 3 << QTime(0, 3, 50) << "" << 3 << QTime(0, 3, 5) << true;
        QTest::newRow("movie before") << true << 2 << QTime(0, 1, 50) << "" << 2 << QTime(0, 2, 0) << true;
        QTest::newRow("movie inside") << true << 2 << QTime(0, 2, 10) << "" << 2 << QTime(0, 2, 10) << true;
        // In movie mode, running past the end of the current clip moves on to the next clip and
        // seeks to its start.
        QTest::newRow("movie after goes on") << true << 2 << QTime(0, 2, 40) << "" << 3 << QTime(0, 3, 5) << true;
        // Past the end of the last clip there is no next clip, so playback stops.
        QTest::newRow("movie after the last stops") << true << 3 << QTime(0, 3, 50) << "" << 3 << none << false;
        // The "Sperre" filter hides clip2. Movie mode then finds no next clip after it and stops.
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
        // Index 0 is a nullptr so that the clip numbers 1 to 3 from the data index this list
        // directly.
        const QList<BX_DB_Entity *> clips{nullptr, p.w.clip1, p.w.clip2, p.w.clip3};
        p.clickLeft(clip - 1);
        QCOMPARE(p.panel->getCurrentClip(), clips.at(clip));
        // The filter is set after the clip is chosen, so clip2 stays current while the list hides
        // it.
        if (!filter.isEmpty())
            p.panel->findChild<QLineEdit *>("lineEditFilter")->setText(filter);
        p.player->setMediaPosition(FETCHED(QTime, at));
        // Playback starts, so isPlaying afterwards shows whether the check stopped it.
        p.player->play();

        if (movie)
            emit p.player->checkMovie(0.5f);
        else
            emit p.player->checkCycle(0.5f);

        QCOMPARE(p.panel->getCurrentClip(), clips.at(FETCHED(int, expectedClip)));
        const bool playing = FETCHED(bool, playing);
        QCOMPARE(p.player->isPlaying(), playing);
        // The position is checked only while playing, because a stopped player has no expected
        // position in this table.
        if (playing)
            QCOMPARE(position(p), FETCHED(QTime, expectedAt));
        // Stops the player so it does not keep running after the test.
        p.player->stop();
    }
};

// Covers the collection operations (plus, minus, moving items, deleting clips, control-click) and
// what each leaves in the database file and in memory, including when the file refuses a write.
class TstClipCollections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<BX_DB_EntityClip *>(); }
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    // Resets the message box handler after every test, so queued answers or collectors cannot
    // reach the next test.
    void cleanup() { BX_Util_MessageBox::resetHandler(); }
    void cleanupTestCase() { BX_Util_Sizing::clearScreenOverride(); }

    // Each step as the coach takes it, with the collection's code in the
    // file after it.
    void codesInTheFileAfterEachStep()
    {
        Panel p;
        QVERIFY(p.build());
        // Abwehr starts empty. Angriff holds clip3, so that deleting clip3 later has two
        // collections to name.
        BX_DB_EntitySammlung *abwehr = p.addSammlung(QStringLiteral("Abwehr"), QString());
        BX_DB_EntitySammlung *angriff = p.addSammlung(QStringLiteral("Angriff"), QStringLiteral("%1,1.0").arg(p.w.clip3->id));
        p.chooseSammlung(abwehr);
        const QString c1 = QString::number(p.w.clip1->id);
        const QString c3 = QString::number(p.w.clip3->id);
        // The buttons are looked up by object name.
        auto *plus = p.panel->findChild<QToolButton *>("toolButtonPlus");
        auto *minus = p.panel->findChild<QToolButton *>("toolButtonMinus");
        auto *up = p.panel->findChild<QToolButton *>("toolButtonMoveUp");
        auto *down = p.panel->findChild<QToolButton *>("toolButtonMoveDown");

        // plus adds the clip chosen in the clip list
        p.clickRight(0);
        QVERIFY(plus->isEnabled());
        // The plus signal goes through the database object, the same route the shared buttons use.
        emit p.w.db->plusClicked();
        QCOMPARE(p.code(abwehr), c1 + ",1.0");
        p.clickRight(2);
        // Plus appends at the end, and the same clip may be added twice: clip3 ends up in the
        // collection twice.
        emit p.w.db->plusClicked();
        emit p.w.db->plusClicked();
        QCOMPARE(p.code(abwehr), QStringLiteral("%1,1.0;%2,1.0;%2,1.0").arg(c1, c3));
        // The left table lists the collection's three items, duplicates included.
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 3);

        // an item chosen in the collection: no plus, moves within bounds
        p.clickLeft(0);
        QVERIFY(!plus->isEnabled());
        QVERIFY(!up->isEnabled());
        QVERIFY(down->isEnabled());
        // Up on the first item leaves the code unchanged.
        up->click();
        QCOMPARE(p.code(abwehr), QStringLiteral("%1,1.0;%2,1.0;%2,1.0").arg(c1, c3));
        // Down swaps items 0 and 1, and the selection moves with the item to row 1.
        down->click();
        QCOMPARE(p.code(abwehr), QStringLiteral("%2,1.0;%1,1.0;%2,1.0").arg(c1, c3));
        QCOMPARE(p.panel->leftTable()->selectionModel()->selectedRows().first().row(), 1);
        down->click();
        QCOMPARE(p.code(abwehr), QStringLiteral("%2,1.0;%2,1.0;%1,1.0").arg(c1, c3));
        // On the last row, down is disabled, and a click on it changes nothing.
        QVERIFY(!down->isEnabled());
        down->click();
        QCOMPARE(p.code(abwehr), QStringLiteral("%2,1.0;%2,1.0;%1,1.0").arg(c1, c3));
        up->click();
        QCOMPARE(p.code(abwehr), QStringLiteral("%2,1.0;%1,1.0;%2,1.0").arg(c1, c3));

        // minus on an item removes that item only; the one above becomes current
        QVERIFY(minus->isEnabled());
        emit p.w.db->minusClicked();
        QCOMPARE(p.code(abwehr), QStringLiteral("%1,1.0;%1,1.0").arg(c3));
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip3);
        QCOMPARE(p.panel->leftTable()->selectionModel()->selectedRows().first().row(), 0);
        // Taking an item out of a collection leaves the clip table's three rows as they were.
        QCOMPARE(p.clipRows(), 3);

        // minus on a clip of the list deletes it from the file and from every
        // collection, after the question naming both
        p.clickRight(2);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip3);
        QList<BX_Util_MessageBox::Request> asked;
        // The question lists the collections holding the clip, one per line between <br> tags. The
        // answer "Nein" keeps everything as it was.
        BX_Util_MessageBox::answerWith({QStringLiteral("Nein")}, &asked);
        emit p.w.db->minusClicked();
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().text.contains(QStringLiteral("<br><br>Abwehr<br>Angriff<br><br>")));
        QCOMPARE(p.clipRows(), 3);
        QCOMPARE(p.code(abwehr), QStringLiteral("%1,1.0;%1,1.0").arg(c3));
        QCOMPARE(p.code(angriff), c3 + ",1.0");

        // The answer "Ja" deletes the clip row and removes every item of the clip. Both of
        // Abwehr's clip3 items go, so its code becomes empty and its item count in memory drops to
        // 0.
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        emit p.w.db->minusClicked();
        QCOMPARE(p.clipRows(), 2);
        QCOMPARE(stored(p, p.w.clip3->id, "id"), QStringLiteral("<none>"));
        QCOMPARE(p.code(abwehr), QString());
        QCOMPARE(p.code(angriff), QString());
        QCOMPARE(abwehr->itemCount(), 0);
        // the clip above it takes its place
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip2);
        // After the deletion, no row in the file still refers to the deleted clip.
        QCOMPARE(BX_TestDb::danglingReferences(p.w.db->getSqlDatabase()), QStringList());
    }

    // A refused write leaves the collection as the file holds it, in memory
    // too, so the next successful step does not carry the refused one along.
    void refusedCollectionWriteChangesNothing()
    {
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *abwehr = p.addSammlung(QStringLiteral("Abwehr"), QString());
        p.chooseSammlung(abwehr);
        const QString c1 = QString::number(p.w.clip1->id);
        const QString c3 = QString::number(p.w.clip3->id);
        p.clickRight(0);
        emit p.w.db->plusClicked();
        QCOMPARE(p.code(abwehr), c1 + ",1.0");

        QSqlQuery trigger(p.w.db->getSqlDatabase());
        // A temporary trigger aborts every update of the collection table, so the plus below fails
        // in the file.
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON sammlung "
                             "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"}, &boxes);
        // Choosing clip3 and pressing plus must leave both the stored code and the in-memory item
        // count at the single clip1 item.
        p.clickRight(2);
        emit p.w.db->plusClicked();
        QCOMPARE(p.code(abwehr), c1 + ",1.0");
        QCOMPARE(abwehr->itemCount(), 1);
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 1);
        // The collection model holds no pending change after the refused update.
        QVERIFY(!p.sammlungen()->isDirty());

        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        // The retry adds only clip3, giving "c1,1.0;c3,1.0". A third item would mean the refused
        // plus was carried along.
        p.clickRight(2);
        emit p.w.db->plusClicked();
        QCOMPARE(p.code(abwehr), QStringLiteral("%1,1.0;%2,1.0").arg(c1, c3));
        QCOMPARE(abwehr->itemCount(), 2);
        // At least one message box reported the failure.
        QVERIFY(!boxes.isEmpty());
    }

    // A refused clip removal keeps the clip in the file, in the list and in
    // every collection, in memory too.
    void refusedClipDeletionKeepsEverything()
    {
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *angriff = p.addSammlung(QStringLiteral("Angriff"), QStringLiteral("%1,1.0").arg(p.w.clip3->id));
        const QString c3 = QString::number(p.w.clip3->id);
        // With no collection chosen, the left table is the clip list, and its row 2 is clip3.
        p.clickLeft(2);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip3);

        QSqlQuery trigger(p.w.db->getSqlDatabase());
        // A temporary trigger aborts every delete from the clip table.
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE DELETE ON clip "
                             "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        // "Ja" confirms the question about Angriff. The "Ok" answers cover the boxes the failure
        // may raise.
        BX_Util_MessageBox::answerWith({"Ja", "Ok", "Ok"}, &boxes);
        emit p.w.db->minusClicked();
        QCOMPARE(p.clipRows(), 3);
        QCOMPARE(stored(p, p.w.clip3->id, "id"), c3);
        QCOMPARE(p.code(angriff), c3 + ",1.0");
        QCOMPARE(angriff->itemCount(), 1);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip3);
        // The clip object is not marked as removed after the refused delete.
        QVERIFY(!p.w.clip3->isRemoved());
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 3);

        // once the file takes it, the same step goes through whole
        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        // A single "Ja" suffices once the delete goes through. Row 2 is chosen again before minus
        // is pressed.
        BX_Util_MessageBox::answerWith({"Ja"});
        p.clickLeft(2);
        emit p.w.db->minusClicked();
        QCOMPARE(p.clipRows(), 2);
        QCOMPARE(p.code(angriff), QString());
        QCOMPARE(BX_TestDb::danglingReferences(p.w.db->getSqlDatabase()), QStringList());
    }

    // clip1 belongs to no collection, so minus deletes it without asking. The empty answer list
    // would leave any question unanswered, and asked must stay empty.
    void deletingAClipOfNoCollectionAsksNothing()
    {
        Panel p;
        QVERIFY(p.build());
        p.clickLeft(0);
        QList<BX_Util_MessageBox::Request> asked;
        BX_Util_MessageBox::answerWith({}, &asked);
        emit p.w.db->minusClicked();
        QCOMPARE(asked.size(), 0);
        QCOMPARE(p.clipRows(), 2);
        QCOMPARE(stored(p, p.w.clip1->id, "id"), QStringLiteral("<none>"));
        // nothing above it: the one below becomes current
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip2);
    }

    // While the filter hides the current clip, minus deletes nothing.
    void deletingAClipTheListDoesNotHoldDoesNothing()
    {
        Panel p;
        QVERIFY(p.build());
        p.clickLeft(0);
        // the text filter hides the current clip
        p.panel->findChild<QLineEdit *>("lineEditFilter")->setText(QStringLiteral("Sperre"));
        emit p.w.db->minusClicked();
        QCOMPARE(p.clipRows(), 3);
        QCOMPARE(stored(p, p.w.clip1->id, "id"), QString::number(p.w.clip1->id));
    }

    void ctrlClickWithoutCollectionShowsToast()
    {
        Panel p;
        QVERIFY(p.build());
        // Collection mode with no collection chosen, so a control-click has nowhere to add the
        // clip.
        p.chooseSammlung(nullptr);
        // Spies on the toast signal of the database object owned by the world.
        QSignalSpy toast(p.w.db.get(), &BX_DataBase::showToast);
        // the panel reads the application's modifier state at the click
        QTest::keyPress(p.host->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::keyboardModifiers(), Qt::ControlModifier);
        p.clickRight(0);
        QTest::keyRelease(p.host->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        // The control-click still makes clip1 current, and a single toast explains why nothing was
        // added.
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip1);
        QCOMPARE(toast.count(), 1);
        QVERIFY(toast.first().at(0).toString().startsWith(QStringLiteral("Der Clip konnte nicht hinzugefügt werden")));

        // with a collection the control-click adds the clip, again and again
        BX_DB_EntitySammlung *sammlung = p.addSammlung(QStringLiteral("Abwehr"), QString());
        p.chooseSammlung(sammlung);
        QTest::keyPress(p.host->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        // Each control-click adds clip2 once more, so two clicks give two items and no further
        // toast.
        p.clickRight(1);
        p.clickRight(1);
        QTest::keyRelease(p.host->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        QCOMPARE(p.code(sammlung), QStringLiteral("%1,1.0;%1,1.0").arg(p.w.clip2->id));
        QCOMPARE(toast.count(), 1);
    }
};

// Covers the panel's display: hidden columns per mode, the time toggle, the collection label, the
// text filter, the stored sort, rows waiting for removal, scrolling with the shared arrows, and
// the narrow layout outside the video tool.
class TstClipPanelModes : public QObject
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

    void columnsPerMode()
    {
        Panel p;
        QVERIFY(p.build());
        BX_UI_ViewWidget_TableView *left = p.panel->leftTable();
        BX_UI_ViewWidget_TableView *right = p.panel->rightTable();
        // Collects the indexes of the hidden columns of a table, in ascending order.
        auto hidden = [](QTableView *t) {
            QList<int> columns;
            for (int c = 0; c < t->model()->columnCount(); ++c)
                if (t->isColumnHidden(c))
                    columns << c;
            return columns;
        };
        // In filter mode, the clip list hides columns 2 to 4 and the second table is hidden.
        QCOMPARE(hidden(left), (QList<int>{2, 3, 4}));
        QVERIFY(p.panel->findChild<QWidget *>("widgetTableView2")->isHidden());
        // Rows are two lines of the table font high.
        QCOMPARE(left->rowHeight(0), 2 * QFontMetrics(left->font()).lineSpacing());
        auto *time = p.panel->findChild<QPushButton *>("pushButtonShowTime");
        QVERIFY(time->isChecked());
        // Turning the time off also hides column 0 of the clip list.
        time->click();
        QVERIFY(!time->isChecked());
        QCOMPARE(hidden(left), (QList<int>{0, 2, 3, 4}));

        BX_DB_EntitySammlung *sammlung = p.addSammlung(QStringLiteral("Abwehr"), QString::number(p.w.clip2->id) + ",1.0");
        p.chooseSammlung(sammlung);
        QVERIFY(!p.panel->findChild<QWidget *>("widgetTableView2")->isHidden());
        // With a collection chosen, the second table appears. The left table shows the
        // collection's single item and the right table shows all three clips.
        QCOMPARE(hidden(left), (QList<int>{0, 1, 3}));
        QCOMPARE(hidden(right), (QList<int>{0, 2, 3, 4}));
        QCOMPARE(left->model()->rowCount(), 1);
        QCOMPARE(right->model()->rowCount(), 3);
        time->click();
        // The time toggle shows column 1 of the collection table and column 0 of the clip table.
        QCOMPARE(hidden(left), (QList<int>{0, 3}));
        QCOMPARE(hidden(right), (QList<int>{2, 3, 4}));
        auto *label = p.panel->findChild<QLabel *>("labelSammlung");
        QCOMPARE(label->text(), QStringLiteral("Abwehr"));

        p.chooseSammlung(nullptr);
        // With no collection chosen, the label shows its placeholder in orange, the collection
        // table is empty, and export is disabled.
        QCOMPARE(label->text(), QStringLiteral("<Sammlung auswählen>"));
        QCOMPARE(label->styleSheet(), QStringLiteral("color : #ff7000;"));
        QCOMPARE(left->model()->rowCount(), 0);
        QVERIFY(!p.panel->findChild<QPushButton *>("pushButtonExportSammlung")->isEnabled());
    }

    // The filter matches plain text. It is case-sensitive and matches parts of words. "." and "("
    // match nothing and raise no error, as a pattern syntax would.
    void filterIsTextAndStaysAcrossModes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty") << "" << 3;
        QTest::newRow("word") << "Sperre" << 1;
        QTest::newRow("case counts") << "sperre" << 0;
        QTest::newRow("part of a word") << "empo" << 1;
        QTest::newRow("a dot is a dot") << "." << 0;
        QTest::newRow("a bracket is no error") << "(" << 0;
    }
    void filterIsTextAndStaysAcrossModes()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        Panel p;
        QVERIFY(p.build());
        // The same text must give the same row count in filter mode, in collection mode (right
        // table) and after the explorer-clips button.
        p.panel->findChild<QLineEdit *>("lineEditFilter")->setText(text);
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), rows);
        p.chooseSammlung(nullptr);
        QCOMPARE(p.panel->rightTable()->model()->rowCount(), rows);
        p.panel->findChild<QPushButton *>("pushButtonExplorerClips")->click();
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), rows);
    }

    // A header click stores the column and order under eViewVideoClips in the current state. A
    // second click on the same column flips the order from 0 to 1.
    void sortMemory()
    {
        Panel p;
        QVERIFY(p.build());
        BX_DB_Current *current = p.w.db->getCurrent();
        // The cast assumes the panel's tables use BX_DB_ViewModel_Header as their horizontal
        // header.
        auto *left = static_cast<BX_DB_ViewModel_Header *>(p.panel->leftTable()->horizontalHeader());
        emit left->indexClicked(1);
        QCOMPARE(current->sortIndex[eViewVideoClips], 1);
        QCOMPARE(current->sortOrder[eViewVideoClips], 0);
        emit left->indexClicked(1);
        QCOMPARE(current->sortOrder[eViewVideoClips], 1);
        p.chooseSammlung(nullptr);
        // the collection's header stores nothing; the clip list's does
        emit left->indexClicked(0);
        QCOMPARE(current->sortIndex[eViewVideoClips], 1);
        auto *right = static_cast<BX_DB_ViewModel_Header *>(p.panel->rightTable()->horizontalHeader());
        // A new column through the clip list's header is stored with order 0, although the order
        // was 1 before.
        emit right->indexClicked(0);
        QCOMPARE(current->sortIndex[eViewVideoClips], 0);
        QCOMPARE(current->sortOrder[eViewVideoClips], 0);
    }

    void rowsWaitingForRemovalAreHiddenInTheFilterMode()
    {
        Panel p;
        QVERIFY(p.build());
        // The removal is only pending in the model and is not yet written to the file.
        QVERIFY(p.w.db->getTableModel(eEntityClip)->removeEntity(p.w.clip2));
        p.panel->findChild<QPushButton *>("pushButtonShowTime")->click();
        QTableView *left = p.panel->leftTable();
        QList<bool> hiddenRows;
        for (int r = 0; r < left->model()->rowCount(); ++r)
            hiddenRows << left->isRowHidden(r);
        // In filter mode, the clip waiting for removal is hidden at row 1. The other two rows stay
        // visible.
        QCOMPARE(hiddenRows, (QList<bool>{false, true, false}));
        p.chooseSammlung(nullptr);
        // In collection mode the clip table does not hide that row.
        QCOMPARE(p.panel->rightTable()->isRowHidden(1), false);
        // Drops the pending removal so nothing of it remains.
        p.w.db->getTableModel(eEntityClip)->revertModel();
    }

    void sharedArrowsStepTheListOnce()
    {
        Panel p;
        QVERIFY(p.build());
        // a list longer than the table
        auto *clips = p.w.model<BX_DB_TableModelClip>(eEntityClip);
        // Forty extra clips, one second each, make the list longer than the 300-pixel-high panel,
        // so the list can scroll.
        for (int i = 0; i < 40; ++i)
            clips->addClip(p.w.videoAB->id, BX_Util_Time(QTime(0, 0, i)), BX_Util_Time(QTime(0, 0, i + 1)), 0, 0, 0,
                           BX_Util_String(QStringLiteral("Szene %1").arg(i)), 0, 0, 0, 0, 0, {});
        clips->select();
        p.panel->setGeometry(0, 0, 500, 300);
        // Reselects the video tool and rebuilds the panel so it shows the reloaded list.
        p.w.select(eViewVideoTool, p.w.videoAB, p.w.teamB);
        p.panel->initWidget();
        QScrollBar *bar = p.panel->leftTable()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Calls the table's own down step once to measure one step.
        p.panel->leftTable()->on_downClicked();
        const int once = bar->value();
        QVERIFY(once > 0);
        bar->setValue(0);
        // The shared down signal must scroll by exactly that one step, not by two.
        emit p.w.db->downClicked();
        QCOMPARE(bar->value(), once);
    }

    // Outside the video tool and unstretched, only the button row is shown, and no point counts as
    // a resize position.
    void narrowOutsideTheVideoTool()
    {
        Panel p;
        QVERIFY(p.build());
        BX_Util_Sizing *sizing = p.w.db->getSizing();
        p.w.db->getCurrent()->currentViewMode = eViewTeams;
        sizing->setClipsStretched(false, false);
        p.panel->initViewMode();
        // Called directly so the visibility at the end of the animation applies without waiting
        // for it.
        p.panel->on_animationFinished();
        for (const char *name : {"widgetHeader", "widgetOptions", "widgetTableView", "widgetTableView2",
                                 "toolButtonStretch", "toolButtonMoveUp", "toolButtonMoveDown"})
            QVERIFY2(p.panel->findChild<QWidget *>(name)->isHidden(), name);
        QVERIFY(!p.panel->findChild<QWidget *>("widgetButtons")->isHidden());
        QVERIFY(!p.panel->isResizePos(p.panel->mapToGlobal(QPoint(1, 1))));
        // the shared buttons serve the facade in every view
        QSignalSpy plus(p.w.db.get(), &BX_DataBase::plusClicked);
        // The database signals enable the shared plus button, and a click on it emits plusClicked
        // exactly once.
        emit p.w.db->showPlusMinus(true);
        emit p.w.db->enablePlusMinus(true, false);
        auto *plusButton = p.panel->findChild<QToolButton *>("toolButtonPlus");
        QVERIFY(plusButton->isEnabled());
        plusButton->click();
        QCOMPARE(plus.count(), 1);

        p.w.db->getCurrent()->currentViewMode = eViewVideoTool;
        sizing->setClipsStretched(true, false);
        p.panel->initViewMode();
        p.panel->on_animationFinished();
        // In the stretched video tool, the resize strip is 3% of smallDimensionLength wide. The
        // point one pixel inside the strip counts, and the point at its width does not.
        const int strip = int(0.03 * sizing->smallDimensionLength());
        QVERIFY(p.panel->isResizePos(p.panel->mapToGlobal(QPoint(strip - 1, 5))));
        QVERIFY(!p.panel->isResizePos(p.panel->mapToGlobal(QPoint(strip, 5))));
        QVERIFY(!p.panel->findChild<QWidget *>("widgetHeader")->isHidden());
    }
};

// Covers which pointers the panel drops when entities are removed or the database file is
// replaced, and that nothing acts through a dropped pointer afterwards.
class TstClipPanelPointers : public QObject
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

    void removingTheParentForgetsTheSelection()
    {
        Panel p;
        QVERIFY(p.build());
        p.clickLeft(1);
        // Removing nullptr changes nothing. The current entity stays videoAB.
        p.panel->removeCurrentEntity(nullptr);
        QCOMPARE(p.panel->getCurrentEntity(), p.w.videoAB);
        // Removing teamA clears the current entity and the parent, but the current video stays.
        p.panel->removeCurrentEntity(p.w.teamA);
        QCOMPARE(p.panel->getCurrentEntity(), nullptr);
        QCOMPARE(p.panel->getParentEntity(), nullptr);
        QCOMPARE(p.panel->getCurrentVideo(), p.w.videoAB);
        p.panel->removeCurrentEntity(p.w.clip2);
        QCOMPARE(p.panel->getCurrentClip(), nullptr);
        // Each removal clears only the pointer that matches the removed entity: first the clip,
        // then the video.
        p.panel->removeCurrentEntity(p.w.videoAB);
        QCOMPARE(p.panel->getCurrentVideo(), nullptr);
        // nothing left to act on
        emit p.player->record();
        emit p.player->next();
        emit p.player->checkMovie(0.f);
        QCOMPARE(p.clipRows(), 3);
    }

    void replacingTheDatabaseLeavesNothingOfTheOldFile()
    {
        // the new file holds a collection under the stored id
        const QString file = BX_Test::tempDatabasePath();
        {
            // A second database builds the replacement file with one collection, "Neu". It is
            // destroyed at the end of the block, before the panel opens the file.
            BX_DataBase other(nullptr);
            QVERIFY(other.initDataBase(file, true));
            QVERIFY(qobject_cast<BX_DB_TableModelSammlung *>(other.getTableModel(eEntitySammlung))
                        ->addSammlung(BX_Util_String("Neu"), BX_Util_String()));
        }
        Panel p;
        QVERIFY(p.build());
        BX_DB_EntitySammlung *old = p.addSammlung(QStringLiteral("Alt"), QString::number(p.w.clip1->id) + ",1.0");
        // The old collection has id 1. The fresh one is looked up by that same id after the
        // switch.
        QCOMPARE(old->id, 1);
        p.chooseSammlung(old);
        p.clickLeft(0);
        QCOMPARE(p.panel->getCurrentClip(), p.w.clip1);
        QSignalSpy announced(p.player, &BX_DB_OpenCVPlayer::setCurrentClip);

        // Dropping the pointers first announces a null current clip to the player.
        p.panel->deactivatePointers();
        QCOMPARE(announced.last().at(0).value<BX_DB_EntityClip *>(), nullptr);
        QVERIFY(p.w.db->initDataBase(file, false));
        // Sets the view mode again before reactivating, because the new file is loaded under it.
        p.w.db->getCurrent()->currentViewMode = eViewVideoTool;
        p.panel->reactivatePointers();

        // After reactivation no clip, video or entity of the old file is kept. The collection is
        // resolved again by id in the new file, so its label reads "Neu" and it has no items.
        QCOMPARE(p.panel->getCurrentClip(), nullptr);
        QCOMPARE(p.panel->getCurrentVideo(), nullptr);
        QCOMPARE(p.panel->getCurrentEntity(), nullptr);
        BX_DB_Entity *fresh = p.w.db->getTableModel(eEntitySammlung)->getEntity(1);
        QVERIFY(fresh);
        QCOMPARE(p.panel->getCurrentSammlung(), fresh);
        QCOMPARE(p.panel->findChild<QLabel *>("labelSammlung")->text(), QStringLiteral("Neu"));
        QCOMPARE(p.panel->leftTable()->model()->rowCount(), 0);
        // everything the user can do now reaches only the new file
        p.panel->initWidget();
        p.clickLeft(0);
        emit p.player->next();
        emit p.player->previous();
        emit p.player->checkCycle(0.f);
        emit p.player->record();
        emit p.w.db->minusClicked();
        emit p.w.db->plusClicked();
        p.panel->findChild<QToolButton *>("toolButtonMoveUp")->click();
        QCOMPARE(p.clipRows(), 0);
    }
};

BX_TEST_CLASS(TstClipRecording)
BX_TEST_CLASS(TstClipPlayback)
BX_TEST_CLASS(TstClipCollections)
BX_TEST_CLASS(TstClipPanelModes)
BX_TEST_CLASS(TstClipPanelPointers)
#include "tst_clippanel.moc"
