// The video tool view in a main window: the player pauses when the view is
// left with the video docked and goes on when the coach comes back; the
// video keys of the tool reach the controller and go on to their widget;
// the video window docks and undocks; the scene editor writes each choice
// into the clip's row at once and assembles the description; its panel
// keeps its place, is clamped into the window and folds; and a coach's
// journey through it lands in the file.
#include "BX_DB_Current.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoTool.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// the club file with a squad and a set play for the guest team too, written once
QString clubTemplate()
{
    // Cached for the whole run: the first call builds the file, and every later call returns the
    // same path for Tool to copy.
    static QString path;
    if (!path.isEmpty())
        return path;
    const QString file = BX_Test::tempDatabasePath();
    BX_Test::ClubFixture ids;
    // On any failure the function returns empty while path stays empty, so a later call tries
    // again from scratch.
    if (!BX_Test::createClubDatabase(file, &ids))
        return QString();
    {
        // The inner scope ends this database object's life before the path is handed out, so the
        // template is no longer in use when Tool copies it.
        BX_DataBase db(nullptr);
        if (!db.initDataBase(file, false))
            return QString();
        auto *squad = qobject_cast<BX_DB_TableModelTeamSpieler *>(db.getTableModel(eEntityTeamSpieler));
        auto *playbook = qobject_cast<BX_DB_TableModelPlaybook *>(db.getTableModel(eEntityPlaybook));
        // Two squad rows and one set play for the first guest team give the guest player and set
        // play combos entries beyond their first, which comboWritesItsColumn requires.
        if (!squad->addTeamSpieler(ids.teamGegner1, 15, 4, 0, QString()) ||
            !squad->addTeamSpieler(ids.teamGegner1, 16, 9, 0, QString()) ||
            !playbook->addPlaybook(ids.teamGegner1, 1))
            return QString();
    }
    path = file;
    return path;
}

QString generatedVideo()
{
    static QString path;
    // Written once per run and cached; a failed write leaves path empty, so the next call writes
    // again.
    if (path.isEmpty()) {
        const QString file = BX_Test::tempPath("tool.avi");
        if (BX_TestVideo::write(file, 250, 25.0, 64, 48))
            path = file;
    }
    return path;
}

struct Tool
{
    Tool()
    {
        // The screen override comes first, so the sizing and the panels built below use a
        // 1920x1080 screen at 96 dpi; the panel sizes SceneEditorPanel asserts depend on it.
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        path = BX_Test::tempDatabasePath();
        // Each Tool works on its own copy of the template, so clip edits stored by one test never
        // reach the next.
        QFile::copy(clubTemplate(), path);
        // The expected panel places in SceneEditorPanel subtract the panel size from this 1400x900
        // window.
        mainWindow.resize(1400, 900);
        db = std::make_unique<BX_DataBase>(&mainWindow);
        engine = new BX_DB_OpenCVPlayer();
        db->setPlayer(engine);
        // A failed open is recorded, not asserted, because a constructor cannot use QVERIFY; tests
        // read opened where they need it.
        opened = db->initDataBase(path, false);
        panel = std::make_unique<BX_TestClipPanel>(db.get(), generatedVideo());
        view = new BX_UI_ViewWidget_VideoTool(db.get(), panel.get(), &mainWindow);
        mainWindow.setCentralWidget(view);
        mainWindow.show();
        body = view->body();
        editor = body->getClipEditor();
        controller = body->getController();
        video = db->getTableModel(eEntityVideo)->getEntity(1);
        team = db->getTableModel(eEntityTeam)->getEntity(2);
    }
    ~Tool()
    {
        // Resets the message box handler, so answers queued by one test cannot answer boxes raised
        // in the next.
        BX_Util_MessageBox::resetHandler();
        // undocked panels and the window have no parent to take them along
        body->deleteVideoPlayer();
    }

    // the coach switches the main window to a view mode
    void switchTo(eViewMode mode)
    {
        BX_DB_Current *current = db->getCurrent();
        // The old mode is read before it is overwritten, because interruptVideoPlayer is told
        // which view was left.
        const int previous = current->currentViewMode;
        current->currentViewMode = mode;
        // initWidget runs only on entering the video tool, so leaving never reloads the view; in
        // both directions interruptVideoPlayer then decides whether to pause or resume.
        if (mode == eViewVideoTool)
            view->initWidget();
        view->interruptVideoPlayer(eViewMode(previous));
    }

    // the explorer selects the video under its team and the view opens it
    void openVideo()
    {
        BX_DB_Current *current = db->getCurrent();
        // Writes the selection the way the explorer would leave it and then enters the view, which
        // opens the video and starts it playing.
        current->currentEntity[eViewVideoTool] = video;
        current->parentEntity[eViewVideoTool] = team;
        switchTo(eViewVideoTool);
    }

    BX_DB_EntityClip *clip(int id) const
    {
        // Returns the model's own entity object, so pointer comparisons with the clip handed to
        // clipChanged hold.
        return static_cast<BX_DB_EntityClip *>(db->getTableModel(eEntityClip)->getEntity(id));
    }

    QVariant stored(const QString &column, int clipId) const
    {
        // Reads the column straight from the file with SQL, past the table model, so a check sees
        // what was stored and not what the model holds pending.
        QSqlQuery query(db->getSqlDatabase());
        query.prepare(QStringLiteral("SELECT %1 FROM clip WHERE id = ?").arg(column));
        query.addBindValue(clipId);
        // A failed query or a missing row gives a null QVariant, which toInt turns into 0 and
        // toString into an empty string.
        if (!query.exec() || !query.next())
            return QVariant();
        return query.value(0);
    }

    template <class T> T *editorChild(const char *name) const
    {
        // Finds editor widgets by object name; a misspelt name yields null, and the test then
        // crashes on first use instead of failing a check.
        return editor->findChild<T *>(QLatin1String(name));
    }

    QString path;
    QMainWindow mainWindow;
    std::unique_ptr<BX_DataBase> db;
    BX_DB_OpenCVPlayer *engine = nullptr;
    std::unique_ptr<BX_TestClipPanel> panel;
    BX_UI_ViewWidget_VideoTool *view = nullptr;
    BX_UI_ViewWidget_VideoToolBody *body = nullptr;
    BX_UI_ViewWidget_VideoToolBodyClip *editor = nullptr;
    BX_UI_ViewWidget_VideoToolBodyController *controller = nullptr;
    BX_DB_Entity *video = nullptr;
    BX_DB_Entity *team = nullptr;
    bool opened = false;
};

}

// ---------------------------------------------------------------------------------------

class VideoToolView : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from empty settings, so a panel place or size stored by an earlier test
    // cannot move the panels.
    void init() { BX_Test::clearSettings(); }

    void viewSwitchMatrix_data()
    {
        QTest::addColumn<bool>("docked");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("playingAway");
        QTest::addColumn<bool>("controllerAway");
        // Columns: video docked, playing when the view is left, expected playing while away, and
        // expected controller visible while away.
        QTest::newRow("docked, playing") << true << true << false << false;
        QTest::newRow("docked, paused") << true << false << false << false;
        // Only an undocked video runs on and keeps its controller shown while another view is
        // active; a docked one is paused and its controller hidden.
        QTest::newRow("undocked, playing") << false << true << true << true;
        QTest::newRow("undocked, paused") << false << false << false << true;
    }
    void viewSwitchMatrix()
    {
        QFETCH(bool, docked);
        QFETCH(bool, playing);
        QFETCH(bool, playingAway);
        QFETCH(bool, controllerAway);
        Tool t;
        QVERIFY(t.opened);
        t.openVideo();
        QVERIFY(t.engine->videoLoaded);
        // openVideo starts playback, so the paused rows stop it here before leaving.
        if (!playing)
            t.engine->stop();
        if (!docked)
            t.body->on_undockClicked();
        QCOMPARE(t.body->isVideoDocked(), docked);

        // leaving
        t.switchTo(eViewTeams);
        // In the row undocked and playing, playingAway is true, so the floating video runs on
        // under the teams view; the editor is hidden in every row.
        QCOMPARE(t.engine->isPlaying(), playingAway);
        QCOMPARE(t.controller->isVisible(), controllerAway);
        QVERIFY(!t.editor->isVisible());

        // entering again: a paused video stays paused, an interrupted one goes on
        t.switchTo(eViewVideoTool);
        // Compared with the starting state: an interrupted video resumes, while one the coach
        // paused stays paused.
        QCOMPARE(t.engine->isPlaying(), playing);
        QVERIFY(t.controller->isVisible());
        QVERIFY(t.editor->isVisible());
    }

    void dockingBackWhileAwayPauses()
    {
        Tool t;
        t.openVideo();
        t.body->on_undockClicked();
        t.switchTo(eViewTeams);
        QVERIFY(t.engine->isPlaying());
        t.body->getVideoWindow()->close(); // the floating window's close docks it
        QVERIFY(t.body->isVideoDocked());
        // Docked again, the video window fills the body.
        QCOMPARE(t.body->getVideoWindow()->geometry(), t.body->rect());
        // Docking while another view is shown pauses the player as leaving while docked does, and
        // the resume on return shows this pause counts as an interruption.
        QVERIFY(!t.engine->isPlaying());
        QVERIFY(!t.controller->isVisible());
        t.switchTo(eViewVideoTool);
        QVERIFY(t.engine->isPlaying());
    }

    void undockedWindowKeepsTheLabel()
    {
        Tool t;
        t.openVideo();
        // The label is fetched before undocking and used afterwards, so the checks prove the same
        // label object survives moving the window out and back in.
        QLabel *label = t.body->getVideoWindow()->findChild<QLabel *>("videoLabel");
        t.body->on_undockClicked();
        QVERIFY(t.body->getVideoWindow()->isWindow());
        // Rate 0.4 shows index 100 here and rate 0.2 shows index 50 below, so the label keeps
        // following the player while floating and after docking back.
        t.engine->setMediaPositionRate(0.4f);
        QCOMPARE(BX_TestVideo::indexOf(label), 100);
        t.body->on_undockClicked();
        QVERIFY(!t.body->getVideoWindow()->isWindow());
        t.engine->setMediaPositionRate(0.2f);
        QCOMPARE(BX_TestVideo::indexOf(label), 50);
    }

    void keyRouting_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("effect");
        // The key with no binding has an empty effect: none of the six observations below may
        // fire.
        QTest::newRow("space") << int(Qt::Key_Space) << "play";
        QTest::newRow("return") << int(Qt::Key_Return) << "record";
        QTest::newRow("enter") << int(Qt::Key_Enter) << "record";
        QTest::newRow("left") << int(Qt::Key_Left) << "back";
        QTest::newRow("right") << int(Qt::Key_Right) << "forward";
        QTest::newRow("up") << int(Qt::Key_Up) << "previous";
        QTest::newRow("down") << int(Qt::Key_Down) << "next";
        QTest::newRow("other key") << int(Qt::Key_A) << "";
    }
    void keyRouting()
    {
        QFETCH(int, key);
        QFETCH(QString, effect);
        Tool t;
        t.openVideo();
        // Paused in the middle of the video, so a step back or forward shows as a changed second
        // and play shows as isPlaying.
        t.engine->stop();
        t.engine->setMediaPositionRate(0.5f);
        const int second = t.engine->getCurrentSecond();
        // record, previous and next leave no state on the player, so their signals are counted
        // instead.
        QSignalSpy record(t.engine, &BX_DB_OpenCVPlayer::record);
        QSignalSpy previous(t.engine, &BX_DB_OpenCVPlayer::previous);
        QSignalSpy next(t.engine, &BX_DB_OpenCVPlayer::next);
        // the body watches four widgets; each lets the event go on
        QObject *filter = t.body;
        QList<QObject *> watched = {t.body, t.controller, t.editor};
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // Calling eventFilter directly isolates the body's key handling; false means the event
        // goes on to the widget it was meant for.
        QVERIFY(!filter->eventFilter(watched.at(0), &press));
        // The observations are collected in a fixed order, and each row expects at most one, so
        // the joined string is one word or empty.
        QStringList seen;
        if (t.engine->isPlaying())
            seen << "play";
        if (record.count())
            seen << "record";
        if (t.engine->getCurrentSecond() < second)
            seen << "back";
        if (t.engine->getCurrentSecond() > second)
            seen << "forward";
        if (previous.count())
            seen << "previous";
        if (next.count())
            seen << "next";
        QCOMPARE(seen.join(' '), effect);
        // Stops the player so the space row does not leave playback running during the checks that
        // follow.
        t.engine->stop();
        // the same key at the other watched widgets does the same, and a key
        // release does nothing
        for (QObject *object : watched.mid(1)) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QVERIFY(!filter->eventFilter(object, &again));
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QVERIFY(!filter->eventFilter(t.body, &release));
        // Worked count: the Down row already saw one next, the two further Down presses at
        // controller and editor add two, and the release adds none, giving 3; every other row
        // gives 2.
        QCOMPARE(next.count(), (effect == "next" ? 1 : 0) + 2);
        // the clip panel reports its own keys
        emit t.panel->filterKeyPressed(Qt::Key_Up);
        QCOMPARE(previous.count(), (effect == "previous" ? 1 : 0) + 1);
    }

    void keyInTheVideoWindowRunsOnce()
    {
        Tool t;
        t.openVideo();
        t.engine->stop();
        // docked, the key goes on from the window to the body: once
        QTest::keyClick(t.body->getVideoWindow(), Qt::Key_Space);
        QVERIFY(t.engine->isPlaying());
        QLabel *label = t.body->getVideoWindow()->findChild<QLabel *>("videoLabel");
        // The key from the label inside the window pauses again, so it too is handled once and not
        // a second time on its way up to the window.
        QTest::keyClick(label, Qt::Key_Space);
        QVERIFY(!t.engine->isPlaying());
        // floating, the window is watched itself
        t.body->on_undockClicked();
        QTest::keyClick(t.body->getVideoWindow(), Qt::Key_Space);
        QVERIFY(t.engine->isPlaying());
        QTest::keyClick(label, Qt::Key_Space);
        QVERIFY(!t.engine->isPlaying());
    }

    void selectionWithoutVideoStopsTheVideo()
    {
        Tool t;
        t.openVideo();
        QVERIFY(t.engine->isPlaying());
        // The panel records each video it is asked to open; entering the view asked once, with the
        // fixture video.
        QCOMPARE(t.panel->videosOpened, QList<BX_DB_Entity *>{t.video});
        t.db->getCurrent()->currentEntity[eViewVideoTool] = t.team;
        // A team selected with no parent is a selection without a video, so initWidget asks the
        // panel to open null and the player stops.
        t.db->getCurrent()->parentEntity[eViewVideoTool] = nullptr;
        t.view->initWidget();
        QCOMPARE(t.panel->videosOpened.last(), static_cast<BX_DB_Entity *>(nullptr));
        QVERIFY(!t.engine->isPlaying());
        // the same selection again reloads nothing
        const int opened = int(t.panel->videosOpened.size());
        t.view->initWidget();
        QCOMPARE(int(t.panel->videosOpened.size()), opened);
    }

    void noButtonsInTheFrame()
    {
        Tool t;
        t.openVideo();
        int frameButtons = 0;
        for (QPushButton *button : t.view->findChildren<QPushButton *>()) {
            // Buttons inside the body belong to the player area and are skipped; only buttons of
            // the view's own frame are counted.
            if (t.body->isAncestorOf(button))
                continue;
            ++frameButtons;
            QVERIFY2(!button->isVisible(), qPrintable(button->text()));
        }
        // Exactly five frame buttons exist, and the loop has already required each of them to be
        // hidden.
        QCOMPARE(frameButtons, 5);
    }

    void zoomStepsStopAtTheirBounds()
    {
        Tool t;
        QSignalSpy limits(t.db.get(), &BX_DataBase::enableDecreaseIncrease);
        BX_Util_Sizing *sizing = t.db->getSizing();
        // Step 7 is the top video size step: the limits signal reports one direction disabled and
        // the other enabled, an increase keeps 7 and a decrease goes to 6.
        sizing->setVideoSizeIndex(7);
        QCOMPARE(limits.last().at(0).toBool(), false);
        QCOMPARE(limits.last().at(1).toBool(), true);
        emit t.db->increaseClicked();
        QCOMPARE(sizing->getVideoSizeIndex(), 7);
        emit t.db->decreaseClicked();
        QCOMPARE(sizing->getVideoSizeIndex(), 6);
    }

    void leavingWithEditsAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("mayLeave");
        QTest::newRow("Abbrechen stays") << "Abbrechen" << false;
        QTest::newRow("Nein leaves") << "Nein" << true;
    }
    void leavingWithEditsAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, mayLeave);
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(1));
        // a typed time not yet taken (the handler is bypassed) counts as an edit
        t.editorChild<QTimeEdit>("startTimeEdit")->blockSignals(true);
        t.editorChild<QTimeEdit>("startTimeEdit")->setTime(QTime(0, 1, 0));
        t.editorChild<QTimeEdit>("startTimeEdit")->blockSignals(false);
        QList<BX_Util_MessageBox::Request> boxes;
        // The handler gives the single box the row's answer and logs it; cancelling keeps the
        // coach in the view, declining lets the view go without saving.
        BX_Util_MessageBox::answerWith({answer}, &boxes);
        QCOMPARE(t.view->mayBeChanged(), mayLeave);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text,
                 QString("Die Videos haben ungespeicherte Änderungen. Möchten Sie sie speichern?"));
        // the explorer's own removal never asks
        t.db->getCurrent()->isRemovingItem = true;
        QVERIFY(t.view->mayBeChanged());
        t.db->getCurrent()->isRemovingItem = false;
    }
};

BX_TEST_CLASS(VideoToolView)

// ---------------------------------------------------------------------------------------

class SceneEditor : public QObject
{
    Q_OBJECT
private slots:
    void init() { BX_Test::clearSettings(); }

    void comboWritesItsColumn_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("filter");
        // Columns: the combo's object name, the clip column it writes, and the clip filter mode
        // that announces the change, 1 for players, 2 for set plays, 3 for situations.
        QTest::newRow("home player 1") << "comboBoxSpieler1Heim" << "spieler" << 1;
        QTest::newRow("home player 2") << "comboBoxSpieler2Heim" << "spieler2" << 1;
        QTest::newRow("guest player 1") << "comboBoxSpieler1Gast" << "spieler3" << 1;
        QTest::newRow("guest player 2") << "comboBoxSpieler2Gast" << "spieler4" << 1;
        QTest::newRow("home set play") << "comboBoxALHHeim" << "playbook" << 2;
        QTest::newRow("guest set play") << "comboBoxALHGast" << "playbook2" << 2;
        QTest::newRow("home situation") << "comboBoxSituationHeim" << "situation" << 3;
        QTest::newRow("guest situation") << "comboBoxSituationGast" << "situation2" << 3;
    }
    void comboWritesItsColumn()
    {
        QFETCH(QString, combo);
        QFETCH(QString, column);
        QFETCH(int, filter);
        Tool t;
        t.openVideo();
        // The filter is set to the row's kind, so the choice below is announced through
        // clipChanged.
        t.db->getCurrent()->currentClipFilter = filter;
        // With showCurrentClipComplete off the remark is not rebuilt, which the last check of the
        // test relies on.
        t.db->getCurrent()->showCurrentClipComplete = false;
        emit t.engine->setCurrentClip(t.clip(2));
        QList<QPair<BX_DB_EntityClip *, BX_DB_Entity *>> changed;
        QObject::connect(t.editor, &BX_UI_ViewWidget_VideoToolBodyClip::clipChanged, t.editor,
                         [&](BX_DB_EntityClip *c, BX_DB_Entity *old) { changed.append({c, old}); });
        BX_DB_Entity *oldEntity = nullptr;
        auto *box = t.editorChild<QComboBox>(qPrintable(combo));
        QVERIFY(box->isEnabled());
        QVERIFY2(box->count() >= 2, qPrintable(QString::number(box->count())));
        const int before = t.stored(column, 2).toInt();
        // The filter also picks the table the old value is looked up in; a stored 0 refers to
        // nothing, so the expected old entity is null.
        const eEntityType kind = filter == 1 ? eEntitySpieler : filter == 2 ? eEntityPlaybook : eEntitySituation;
        oldEntity = before ? t.db->getTableModel(kind)->getEntity(before) : nullptr;
        const int chosen = box->itemData(box->count() - 1).toInt();
        // The last item must differ from the stored value, or setting it would change nothing and
        // no write or signal would follow.
        QVERIFY(chosen != before);
        box->setCurrentIndex(box->count() - 1);
        // Choosing an item writes straight to the file: the column holds the item's data, and the
        // clip model is left with nothing pending.
        QCOMPARE(t.stored(column, 2).toInt(), chosen);
        QVERIFY(!t.db->getTableModel(eEntityClip)->isDirty());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first, t.clip(2));
        // clipChanged carries the clip and the entity it referred to before the change, here
        // looked up from the value read beforehand.
        QCOMPARE(changed.first().second, oldEntity);
        // "-" stores 0; in another clip filter mode nothing is announced
        t.db->getCurrent()->currentClipFilter = filter == 1 ? 2 : 1;
        box->setCurrentIndex(0);
        QCOMPARE(t.stored(column, 2).toInt(), 0);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(t.stored("bemerkung", 2).toString(), QString("Gegenstoss über links"));
    }

    // A refused choice leaves the clip, the box and the listeners as before.
    void refusedChoiceChangesNothing()
    {
        Tool t;
        t.openVideo();
        // Filter 3 matches the situation combo, so a successful write would have been announced.
        t.db->getCurrent()->currentClipFilter = 3;
        t.db->getCurrent()->showCurrentClipComplete = true;
        emit t.engine->setCurrentClip(t.clip(2));
        QList<BX_DB_EntityClip *> changed;
        QObject::connect(t.editor, &BX_UI_ViewWidget_VideoToolBodyClip::clipChanged, t.editor,
                         [&](BX_DB_EntityClip *c, BX_DB_Entity *) { changed.append(c); });
        auto *box = t.editorChild<QComboBox>("comboBoxSituationHeim");
        const int before = t.stored("situation", 2).toInt();
        const QString remark = t.stored("bemerkung", 2).toString();
        const int shown = box->currentIndex();
        QVERIFY(box->count() - 1 != shown);
        QSqlQuery trigger(t.db->getSqlDatabase());
        // This temporary trigger aborts every UPDATE on clip, so the combo's write fails inside
        // the database itself.
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'no'); END"));
        // Queued answers for the error boxes the refusal may raise; resetHandler at the end keeps
        // them from answering a later test's boxes.
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"});

        box->setCurrentIndex(box->count() - 1);
        // After the refusal the column and remark keep their values, the box returns to the shown
        // index, the entity keeps its situation, no clipChanged fires and nothing is left pending.
        QCOMPARE(t.stored("situation", 2).toInt(), before);
        QCOMPARE(t.stored("bemerkung", 2).toString(), remark);
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(t.clip(2)->getSituationHeim() ? t.clip(2)->getSituationHeim()->id : 0, before);
        QCOMPARE(QString(t.clip(2)->bemerkung()), remark);
        QVERIFY(changed.isEmpty());
        QVERIFY(!t.db->getTableModel(eEntityClip)->isDirty());
        BX_Util_MessageBox::resetHandler();
    }

    // A choice the file refuses goes alone: an edit the coach left pending on
    // another clip before it stays pending, and its retry stores it.
    void refusedChoiceKeepsEarlierPendingEdits()
    {
        Tool t;
        t.openVideo();
        t.db->getCurrent()->currentClipFilter = 3;
        t.db->getCurrent()->showCurrentClipComplete = false;
        emit t.engine->setCurrentClip(t.clip(2));
        auto *clips = static_cast<BX_DB_TableModelClip *>(t.db->getTableModel(eEntityClip));
        const QString remark = t.stored("bemerkung", 1).toString();
        QVERIFY(remark != QLatin1String("Nachgetragen"));
        // setBemerkung leaves the remark pending in the model without storing it, as isDirty then
        // shows.
        QVERIFY(clips->setBemerkung(t.clip(1), BX_Util_String("Nachgetragen")));
        QVERIFY(clips->isDirty());
        auto *box = t.editorChild<QComboBox>("comboBoxSituationHeim");
        const int before = t.stored("situation", 2).toInt();
        const int shown = box->currentIndex();
        QVERIFY(box->count() - 1 != shown);
        QSqlQuery trigger(t.db->getSqlDatabase());
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'no'); END"));
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"});

        box->setCurrentIndex(box->count() - 1);
        QCOMPARE(t.stored("situation", 2).toInt(), before);
        // The refused write on clip 2 neither stores clip 1's pending remark nor drops it from the
        // model.
        QCOMPARE(t.stored("bemerkung", 1).toString(), remark);
        QCOMPARE(box->currentIndex(), shown);
        QCOMPARE(t.clip(2)->getSituationHeim() ? t.clip(2)->getSituationHeim()->id : 0, before);
        QCOMPARE(QString(t.clip(1)->bemerkung()), QStringLiteral("Nachgetragen"));
        QVERIFY(clips->isDirty());

        // With the trigger gone, submitting the model stores the earlier pending remark, while
        // clip 2's situation keeps its old value because the refused choice was not kept.
        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        QVERIFY(clips->submitModel());
        QCOMPARE(t.stored("bemerkung", 1).toString(), QStringLiteral("Nachgetragen"));
        QCOMPARE(t.stored("situation", 2).toInt(), before);
        QVERIFY(!clips->isDirty());
        BX_Util_MessageBox::resetHandler();
    }

    // A refused time leaves the clip and its edit as stored.
    void refusedTimeChangesNothing()
    {
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(2));
        auto *edit = t.editorChild<QTimeEdit>("startTimeEdit");
        const QString before = t.stored("von", 2).toString();
        const QTime shown = edit->time();
        QSqlQuery trigger(t.db->getSqlDatabase());
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'no'); END"));
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"});
        // Seven seconds past the shown time; the refusal puts the edit back to the shown time and
        // leaves the entity's start unchanged.
        edit->setTime(shown.addSecs(7));
        QCOMPARE(t.stored("von", 2).toString(), before);
        QCOMPARE(edit->time(), shown);
        QCOMPARE(t.clip(2)->von().time, shown);
        QVERIFY(!t.db->getTableModel(eEntityClip)->isDirty());
        BX_Util_MessageBox::resetHandler();
    }

    void automaticDescription_data()
    {
        QTest::addColumn<QStringList>("choices"); // combo=index of the item text
        QTest::addColumn<QString>("description");
        // In the expected texts the home club's part comes first and the guest club's follows
        // after " - "; each club name is followed by ": " and its items are joined by " / ".
        QTest::newRow("home players and situation, guest set play")
            << QStringList{"comboBoxSpieler1Heim=(5) Felix Wagner", "comboBoxSpieler2Heim=(8) Levente Tóth",
                           "comboBoxSituationHeim=Gegenstoss", "comboBoxALHGast=Kreuzen Mitte"}
            << "TV Brontal: (5) Felix Wagner / (8) Levente Tóth / Gegenstoss - HSG Nordufer: Kreuzen Mitte";
        QTest::newRow("home player 2 only") << QStringList{"comboBoxSpieler2Heim=(8) Levente Tóth"}
                                            << "TV Brontal: (8) Levente Tóth";
        QTest::newRow("guest situation only") << QStringList{"comboBoxSituationGast=Gegenstoss"}
                                              << "HSG Nordufer: Gegenstoss";
        QTest::newRow("home set play, guest player 1")
            << QStringList{"comboBoxALHHeim=Kreuzen Mitte", "comboBoxSpieler1Gast=(4) Zsombor Kiss"}
            << "TV Brontal: Kreuzen Mitte - HSG Nordufer: (4) Zsombor Kiss";
        // With no choice made, the description is empty.
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void automaticDescription()
    {
        QFETCH(QStringList, choices);
        QFETCH(QString, description);
        Tool t;
        QList<BX_Util_MessageBox::Request> boxes;
        // An empty answer list with a log records any box that opens; the test later requires that
        // none did.
        BX_Util_MessageBox::answerWith({}, &boxes);
        t.openVideo();
        t.db->getCurrent()->showCurrentClipComplete = true;
        // a clip that refers to nothing yet
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(t.db->getTableModel(eEntityClip));
        // Zero for every reference gives a clip that names nothing, so only the choices below
        // shape its description.
        BX_DB_EntityClip *clip = clips->insertClip(t.video->id, BX_Util_Time(QTime(0, 1, 0)),
                                                   BX_Util_Time(QTime(0, 1, 5)), 0, 0, 0, QString("frei getippt"), 0,
                                                   0, 0, 0, 0, {});
        QVERIFY(clip && clips->submitModel());
        emit t.engine->setCurrentClip(clip);
        for (QString const &choice : choices) {
            const QStringList parts = choice.split('=');
            auto *box = t.editorChild<QComboBox>(qPrintable(parts.at(0)));
            // Matching the start of the text allows extra text after the name; index 0 is never
            // accepted, since it is the "-" entry that stores 0.
            const int index = box->findText(parts.at(1), Qt::MatchStartsWith);
            QVERIFY2(index > 0, qPrintable(choice));
            box->setCurrentIndex(index);
        }
        if (choices.isEmpty()) {
            // With no choice nothing is stored or shown, so only the assembled text is checked
            // before returning.
            QCOMPARE(t.editor->assembleBeschreibung(), QString());
            return;
        }
        QVERIFY(boxes.isEmpty());
        QCOMPARE(t.editor->assembleBeschreibung(), description);
        // With showCurrentClipComplete on, the assembled text is both written to the remark column
        // and shown in the description box.
        QCOMPARE(t.stored("bemerkung", clip->id).toString(), description);
        QCOMPARE(t.editorChild<QTextEdit>("textEditBeschreibung")->toPlainText(), description);
    }

    void timesAndDescriptionAreSaved()
    {
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(1));
        // One redraw for the start, one for the end and one for the typed character, three in all.
        QSignalSpy redraw(t.engine, &BX_DB_OpenCVPlayer::redrawClip);
        t.editorChild<QTimeEdit>("startTimeEdit")->setTime(QTime(0, 4, 12));
        QCOMPARE(t.stored("von", 1).toString(), QString("00:04:12"));
        t.editorChild<QTimeEdit>("endTimeEdit")->setTime(QTime(0, 3, 0)); // before the start: taken as it is
        QCOMPARE(t.stored("bis", 1).toString(), QString("00:03:00"));
        auto *text = t.editorChild<QTextEdit>("textEditBeschreibung");
        text->setFocus();
        text->moveCursor(QTextCursor::End);
        // Typing one character at the end stores the whole text at once, and the editor is not
        // dirty afterwards.
        QTest::keyClicks(text, "!");
        QCOMPARE(t.stored("bemerkung", 1).toString(), QString("Kreuzen gelingt!"));
        QCOMPARE(redraw.count(), 3);
        QVERIFY(!t.editor->isDirty());
    }

    void clipWithoutVideoShowsLikeNoClip()
    {
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(1));
        auto *guest = t.editorChild<QComboBox>("comboBoxSpieler1Gast");
        QCOMPARE(guest->count(), 3);
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(t.db->getTableModel(eEntityClip));
        // Video id 999 is not the opened video, so the editor treats this clip as none: no current
        // clip, a guest list reduced to one disabled item, and cleared labels and description.
        BX_DB_EntityClip *orphan = clips->insertClip(999, BX_Util_Time(QTime(0, 0, 1)), BX_Util_Time(QTime(0, 0, 2)), 5,
                                                  0, 0, QString("ohne Video"), 0, 0, 0, 0, 0, {});
        emit t.engine->setCurrentClip(orphan);
        QCOMPARE(t.editor->getCurrentClip(), static_cast<BX_DB_EntityClip *>(nullptr));
        QVERIFY(!guest->isEnabled());
        QCOMPARE(guest->count(), 1);
        QCOMPARE(t.editorChild<QLabel>("labelHeim")->text(), QString("-"));
        QCOMPARE(t.editorChild<QTextEdit>("textEditBeschreibung")->toPlainText(), QString());
        // after it, a clip of the same video gets full lists again
        emit t.engine->setCurrentClip(t.clip(2));
        QCOMPARE(guest->count(), 3);
        // The full fixture lists hold 14 home and 3 guest items, so both counts show the lists are
        // rebuilt after the orphan.
        QCOMPARE(t.editorChild<QComboBox>("comboBoxSpieler1Heim")->count(), 14);
        QCOMPARE(t.editorChild<QLabel>("labelGast")->text(), QString("HSG Nordufer"));
    }

    void languageSwitchKeepsTheClubNames()
    {
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(1));
        // Retranslating while a clip is shown keeps the club names in the labels; with no clip the
        // label falls back to its placeholder text.
        t.view->updateLanguage();
        QCOMPARE(t.editorChild<QLabel>("labelHeim")->text(), QString("TV Brontal"));
        QCOMPARE(t.editorChild<QLabel>("labelGast")->text(), QString("HSG Nordufer"));
        emit t.engine->setCurrentClip(nullptr);
        t.view->updateLanguage();
        QCOMPARE(t.editorChild<QLabel>("labelHeim")->text(), QString("Verein 1"));
    }

    void addDialogsPauseAndResumeOnce()
    {
        Tool t;
        t.openVideo();
        emit t.engine->setCurrentClip(t.clip(1));
        QList<BX_DB_Entity *> shown;
        // Records the team each add-player request names.
        QObject::connect(t.db.get(), &BX_DataBase::showDialogSpieler, t.editor,
                         [&](BX_DB_Entity *team, BX_DB_Entity *) { shown.append(team); });
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonAddSpieler1Gast"), Qt::LeftButton);
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonAddSpieler2Gast"), Qt::LeftButton);
        // Two clicks give two requests, yet a single close below is enough to resume the player.
        QCOMPARE(shown.count(), 2);
        // The first request names team entity 5.
        QCOMPARE(shown.first(), t.db->getTableModel(eEntityTeam)->getEntity(5));
        QVERIFY(!t.engine->isPlaying());
        emit t.db->dialogSpielerClosed();
        QVERIFY(t.engine->isPlaying());
        // connected once and let go after the close: a later close from
        // elsewhere does not touch the player
        t.engine->stop();
        emit t.db->dialogSpielerClosed();
        QVERIFY(!t.engine->isPlaying());

        t.engine->play();
        QSignalSpy alh(t.db.get(), &BX_DataBase::showDialogALH);
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonAddALHHeim"), Qt::LeftButton);
        QCOMPARE(alh.count(), 1);
        QVERIFY(!t.engine->isPlaying());
        emit t.db->dialogALHClosed();
        QVERIFY(t.engine->isPlaying());

        int runs = 0;
        // The situation editor is injected as a callable, which runs while the player is paused
        // and, here, once per click.
        BX_UI_ViewWidget_VideoToolBodyClip::setSituationEditor([&](QWidget *) {
            ++runs;
            QVERIFY(!t.engine->isPlaying());
        });
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonAddSituationGast"), Qt::LeftButton);
        // Resetting the hook restores the default editor for later tests; once the callable has
        // returned, the player plays again.
        BX_UI_ViewWidget_VideoToolBodyClip::setSituationEditor({});
        QCOMPARE(runs, 1);
        QVERIFY(t.engine->isPlaying());
    }
};

BX_TEST_CLASS(SceneEditor)

// ---------------------------------------------------------------------------------------

class SceneEditorPanel : public QObject
{
    Q_OBJECT
private slots:
    void init() { BX_Test::clearSettings(); }

    void sizesFromTheScreen()
    {
        Tool t;
        // 1080 px at zoom step 3: unit 32, panel 536 x 272 unfolded, 536 x 123 folded
        QCOMPARE(t.editor->panelUnit(), 32);
        QCOMPARE(t.editor->panelWidth(), 536);
        QCOMPARE(t.editor->panelHeight(true), 272);
        QCOMPARE(t.editor->panelHeight(false), 123);
        QCOMPARE(t.editorChild<QToolButton>("toolButtonStretch")->width(), 32);
        QCOMPARE(t.editorChild<QToolButton>("toolButtonAddALHHeim")->width(), 21);
    }

    void placeAndClamping_data()
    {
        QTest::addColumn<int>("distRight");
        QTest::addColumn<int>("distBottom");
        QTest::addColumn<QPoint>("place");
        // The place is the window corner minus the panel size minus the stored distances: for 100
        // and 50 that is 1400-536-100 = 764 and 900-272-50 = 578.
        QTest::newRow("flush with the corner") << 0 << 0 << QPoint(1400 - 536, 900 - 272);
        QTest::newRow("stored distances") << 100 << 50 << QPoint(1400 - 536 - 100, 900 - 272 - 50);
        // Distances larger than the window clamp the panel to the top left; negative ones clamp it
        // to the bottom right, at 864, 628.
        QTest::newRow("beyond the left and top") << 5000 << 5000 << QPoint(0, 0);
        QTest::newRow("beyond the right and bottom") << -300 << -300 << QPoint(1400 - 536, 900 - 272);
    }
    void placeAndClamping()
    {
        QFETCH(int, distRight);
        QFETCH(int, distBottom);
        QFETCH(QPoint, place);
        // The distances are written before Tool exists, so the panel finds them when the view is
        // entered.
        QSettings().setValue("VideoClipDistRight", distRight);
        QSettings().setValue("VideoClipDistBottom", distBottom);
        Tool t;
        t.switchTo(eViewVideoTool);
        QVERIFY(t.editor->isVisible());
        QCOMPARE(t.editor->pos(), place);
        QCOMPARE(t.editor->size(), QSize(536, 272));
    }

    void dragIsClampedAndStored()
    {
        // stored in the lower right corner (the first place is the video area's upper right)
        QSettings().setValue("VideoClipDistRight", 0);
        QSettings().setValue("VideoClipDistBottom", 0);
        Tool t;
        t.switchTo(eViewVideoTool);
        const QPoint start = t.editor->pos();
        // Events go straight to the editor with a fixed local point of 10,10, so any movement of
        // the panel comes from the change in the global position.
        auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButtons buttons) {
            QMouseEvent event(type, QPointF(10, 10), QPointF(global), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(t.editor, &event);
        };
        send(QEvent::MouseButtonPress, QPoint(500, 500), Qt::LeftButton);
        send(QEvent::MouseMove, QPoint(400, 450), Qt::LeftButton);
        // Moving from 500,500 to 400,450 shifts the panel by -100,-50 from its corner place and
        // stores distances of 100 and 50.
        QCOMPARE(t.editor->pos(), start + QPoint(-100, -50));
        QCOMPARE(QSettings().value("VideoClipDistRight").toInt(), 100);
        QCOMPARE(QSettings().value("VideoClipDistBottom").toInt(), 50);
        // A move far past the corner is clamped to 864,628, flush with the bottom right.
        send(QEvent::MouseMove, QPoint(5000, 5000), Qt::LeftButton);
        QCOMPARE(t.editor->pos(), QPoint(1400 - 536, 900 - 272));
        send(QEvent::MouseButtonRelease, QPoint(5000, 5000), Qt::NoButton);
        // the stored place holds over a resize of the main window
        send(QEvent::MouseButtonPress, QPoint(500, 500), Qt::LeftButton);
        // A second drag of -20,-30 from the corner stores distances 20 and 30, so after the resize
        // to 1300x850 the panel sits at 1300-536-20 = 744 and 850-272-30 = 548.
        send(QEvent::MouseMove, QPoint(480, 470), Qt::LeftButton);
        t.mainWindow.resize(1300, 850);
        // Called directly so the body places the panels for the new window size.
        t.body->windowStateChanged();
        QCOMPARE(t.editor->pos(), QPoint(1300 - 536 - 20, 850 - 272 - 30));
    }

    void foldingKeepsTheBottomEdge()
    {
        Tool t;
        t.switchTo(eViewVideoTool);
        const int bottom = t.editor->geometry().bottom();
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonStretch"), Qt::LeftButton);
        QVERIFY(t.editor->runningAnimation());
        // Jumping the animation to 200 ms lets the folded state be checked at once; the checks
        // assume the animation has ended by then.
        t.editor->runningAnimation()->setCurrentTime(200);
        QVERIFY(!t.editor->isExpanded());
        QCOMPARE(t.editor->height(), 123);
        // The panel folds upward: height 123 with the same bottom edge, the stretch button
        // checked, hideWidget hidden and the unfolded state stored as false.
        QCOMPARE(t.editor->geometry().bottom(), bottom);
        QVERIFY(t.editorChild<QToolButton>("toolButtonStretch")->isChecked());
        QVERIFY(t.editorChild<QWidget>("hideWidget")->isHidden());
        QCOMPARE(QSettings().value("VideoClipStretched").toBool(), false);
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonStretch"), Qt::LeftButton);
        t.editor->runningAnimation()->setCurrentTime(200);
        QCOMPARE(t.editor->height(), 272);
        QCOMPARE(t.editor->geometry().bottom(), bottom);
        QVERIFY(!t.editorChild<QWidget>("hideWidget")->isHidden());
    }

    void undockAndCloseDocksBack()
    {
        // stored in the lower right corner (the first place is the video area's upper right)
        QSettings().setValue("VideoClipDistRight", 0);
        QSettings().setValue("VideoClipDistBottom", 0);
        Tool t;
        t.switchTo(eViewVideoTool);
        // Undocking makes the panel a window of its own; closing that window docks it back into
        // the main window, visible and at its stored corner place.
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonUndockClip"), Qt::LeftButton);
        QVERIFY(t.editor->isWindow());
        QVERIFY(t.editorChild<QToolButton>("toolButtonUndockClip")->isChecked());
        t.editor->close();
        QVERIFY(!t.editor->isWindow());
        QCOMPARE(t.editor->parentWidget(), &t.mainWindow);
        QVERIFY(t.editor->isVisible());
        QCOMPARE(t.editor->pos(), QPoint(1400 - 536, 900 - 272));
    }

    void zoomStepsOfThePanel()
    {
        // stored in the lower right corner (the first place is the video area's upper right)
        QSettings().setValue("VideoClipDistRight", 0);
        QSettings().setValue("VideoClipDistBottom", 0);
        Tool t;
        t.switchTo(eViewVideoTool);
        // Step 7 is the top panel size step: an increase click keeps 7, while a decrease goes to 6
        // and narrows the panel.
        t.db->getSizing()->setVideoClipsSizeIndex(7);
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonFontSizeIncrease"), Qt::LeftButton);
        QCOMPARE(t.db->getSizing()->getVideoClipsSizeIndex(), 7);
        const QSize largest = t.editor->size();
        QTest::mouseClick(t.editorChild<QToolButton>("toolButtonFontSizeDecrease"), Qt::LeftButton);
        QCOMPARE(t.db->getSizing()->getVideoClipsSizeIndex(), 6);
        QVERIFY(t.editor->width() < largest.width());
        // With distances 0 the panel stays flush with the corner after the resize; a QRect's
        // bottomRight lies one pixel inside the edge, hence 1399, 899.
        QCOMPARE(t.editor->geometry().bottomRight(), QPoint(1399, 899));
    }
};

BX_TEST_CLASS(SceneEditorPanel)

// ---------------------------------------------------------------------------------------

class VideoToolJourney : public QObject
{
    Q_OBJECT
private slots:
    void init() { BX_Test::clearSettings(); }

    void recordThreeScenesNameThemAndFindThemAgain()
    {
        QString file;
        {
            // The Tool lives in an inner scope, so the window, view and database are gone before
            // the file is opened again below.
            Tool t;
            file = t.path;
            // the coach opens the match video from the explorer
            t.openVideo();
            QVERIFY(t.engine->isPlaying());
            QVERIFY(t.controller->isVisible());
            // and records three scenes with the Return key while it plays
            for (float at : {0.2f, 0.5f, 0.8f}) {
                t.engine->setMediaPositionRate(at);
                QTest::keyClick(t.body->getVideoWindow(), Qt::Key_Return);
                // Recording makes the new clip the editor's current one, and its id is used by the
                // check below.
                QVERIFY(t.editor->getCurrentClip());
                const int id = t.editor->getCurrentClip()->id;
                // names the home player and, for the last one, the set play
                auto *player = t.editorChild<QComboBox>("comboBoxSpieler1Heim");
                player->setCurrentIndex(player->findText("(5) Felix Wagner"));
                // Only the last scene, at 0.8, also gets a set play.
                if (at > 0.7f) {
                    auto *setPlay = t.editorChild<QComboBox>("comboBoxALHHeim");
                    setPlay->setCurrentIndex(setPlay->findText("Kreuzen Mitte", Qt::MatchStartsWith));
                }
                // The player choice is already in the file, before any save.
                QCOMPARE(t.stored("spieler", id).toInt(), 5);
            }
            // mayBeChanged is true here because every choice was stored at once and nothing is
            // left unsaved.
            QVERIFY(t.view->mayBeChanged()); // nothing left to save
        }
        // the file holds the three scenes with their names
        BX_DataBase db(nullptr);
        QVERIFY(db.initDataBase(file, false));
        QSqlQuery query(db.getSqlDatabase());
        // Ids above 2 skip the two clips already in the fixture, leaving the three recorded scenes
        // in recording order.
        QVERIFY(query.exec("SELECT spieler, playbook, bemerkung FROM clip WHERE id > 2 ORDER BY id"));
        QStringList rows;
        while (query.next())
            rows << QString("%1 %2 %3").arg(query.value(0).toInt()).arg(query.value(1).toInt()).arg(
                        query.value(2).toString());
        // All three scenes name player 5; only the last has playbook 1 and the set play added to
        // its remark.
        QCOMPARE(rows, QStringList({"5 0 TV Brontal: (5) Felix Wagner", "5 0 TV Brontal: (5) Felix Wagner",
                                    "5 1 TV Brontal: (5) Felix Wagner / Kreuzen Mitte"}));
    }
};

BX_TEST_CLASS(VideoToolJourney)
#include "tst_videotool.moc"
