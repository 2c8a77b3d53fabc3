// The player controller: what each click and key does to the engine, the
// checked states and value labels read back from the engine (also after a
// language switch), the sizes from the screen and the zoom step, folding
// with its animation, the docked place and its settings, dragging, and
// undocking and docking again.
#include "BX_DB_OpenCVWidgetSeek.h"
#include "BX_TestControllerHost.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_Util_Clock.h"

#include <QCoreApplication>
#include <QMap>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

namespace {

// The delta sign that only the seek step label carries in front of its "t", as in delta + "t 10
// [s]"; the start and end labels begin with a plain "t" followed by a signed number, such as "t
// -10 [s]".
const QString delta = QString(QChar(0x0394));

// the engine, the signals it passed on and the stored panel settings, as key=value pairs
class Observer
{
public:
    // The four spies start counting when the Observer is built, so each count reflects only
    // signals emitted after that point. clickEffects builds it after its setup, so a pause or mode
    // switch done as setup is not counted. The host is held by reference and must outlive the
    // Observer.
    explicit Observer(BX_TestControllerHost &h)
        : h(h), record(h.engine, &BX_DB_OpenCVPlayer::record), next(h.engine, &BX_DB_OpenCVPlayer::next),
          previous(h.engine, &BX_DB_OpenCVPlayer::previous),
          undock(h.panel.data(), &BX_UI_ViewWidget_VideoToolBodyController::undockClicked)
    {
    }

    // Takes a snapshot of engine fields, spy counts, one stored setting and three panel facts,
    // each as a string. Two snapshots can therefore be compared key by key, whatever the value
    // types are.
    QMap<QString, QString> state() const
    {
        const BX_DB_OpenCVPlayer *e = h.engine;
        // Built anew on each call, so a value that a click has just stored is read back in the
        // same snapshot.
        QSettings settings;
        QMap<QString, QString> s;
        s["play"] = QString::number(e->isPlaying());
        s["second"] = QString::number(e->getCurrentSecond());
        s["rate"] = QString::number(e->playbackRateIndex);
        s["cycle"] = QString::number(e->cycleMode);
        s["movie"] = QString::number(e->movieMode);
        s["marker"] = QString::number(e->checkSnapshotsMode);
        s["step"] = QString::number(e->seekTime);
        s["start"] = QString::number(e->recordStartTime);
        s["end"] = QString::number(e->recordEndTime);
        s["record"] = QString::number(record.count());
        s["next"] = QString::number(next.count());
        s["previous"] = QString::number(previous.count());
        s["undock"] = QString::number(undock.count());
        // The "none" default keeps a missing key apart from a stored false. With it, the "auto
        // stop off is stored" row shows up as the change storedAutoStop=false.
        s["storedAutoStop"] = settings.value("VideoControllerAutoStop", "none").toString();
        // 1 while the panel sits in its host, 0 once undocking has taken its parent away.
        s["docked"] = QString::number(h.panel->parentWidget() != nullptr);
        // 1 while a fold or unfold animation exists, so a click that only starts one reads as
        // folding=1.
        s["folding"] = QString::number(h.panel->runningAnimation() != nullptr);
        // The zoom step as the sizing object holds it. Under the screen set in init it starts at
        // 3, so the larger and smaller clicks read 4 and 2.
        s["zoom"] = QString::number(h.dataBase->getSizing()->getVideoControllerSizeIndex());
        return s;
    }

    // the pairs that differ from an earlier state, in key order
    QString changesSince(const QMap<QString, QString> &before) const
    {
        // Keys come out of the QMap in sorted order, so expected strings must list them
        // alphabetically, e.g. "cycle=1 movie=0" or "play=0 record=1".
        QStringList changed;
        const QMap<QString, QString> after = state();
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // A key missing from the earlier state compares against an empty string. When nothing
            // differs, the join yields an empty string, which is what the "rate 1 in use" row
            // expects.
            if (before.value(it.key()) != it.value())
                changed << it.key() + QLatin1Char('=') + it.value();
        }
        return changed.join(QLatin1Char(' '));
    }

private:
    BX_TestControllerHost &h;
    QSignalSpy record;
    QSignalSpy next;
    QSignalSpy previous;
    QSignalSpy undock;
};

// Takes a global point and maps it into the widget at send time. During a drag the local position
// is therefore recomputed from where the widget currently stands. Moves carry no triggering
// button; presses and releases name the left one, and buttons gives what is held.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(widget->mapFromGlobal(global)), QPointF(global), button, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// runs a fold to its end and lets it be freed
void finish(QPropertyAnimation *animation)
{
    // Jumping to the duration brings a single-run animation to its end state at once. Sending the
    // deferred deletions then frees anything queued for deleteLater, so a QPointer to the
    // animation can be checked for null straight after.
    animation->setCurrentTime(animation->duration());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Returns the checked ones among the five rate buttons in table order, 0.25x to 4x. An empty list
// means none is checked; most checks expect exactly one name.
QStringList checkedRates(const BX_TestControllerHost &h)
{
    QStringList names;
    for (const char *name : {"toolButtonRate025", "toolButtonRate050", "toolButtonRate100", "toolButtonRate200",
                             "toolButtonRate400"}) {
        if (h.child(name)->isChecked())
            names << QLatin1String(name);
    }
    return names;
}

}

class TstController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void construction();
    void outOfTableRateChecksNone();
    void clickEffects_data();
    void clickEffects();
    void autoStopPausesBeforeTheRecord();
    void keyEffects_data();
    void keyEffects();
    void checkedStatesFollowTheEngine();
    void rateOfTheRateInUseStaysChecked();
    void markerStopShowsTheEngineFlag();
    void valueLabels_data();
    void valueLabels();
    void languageSwitch();
    void sizes_data();
    void sizes();
    void zoomButtonsStopAtTheEnds();
    void dockedPlace_data();
    void dockedPlace();
    void resizeKeepsTheDistances();
    void foldAndUnfold();
    void clickDuringAFoldStartsNoSecond();
    void undockDuringAFoldKeepsTheFold();
    void foldedWithoutVideoSurvivesLanguageAndRates();
    void dragging();
    void pressWithoutMoveStoresNothing();
    void undockAndDock();
    void closeWhileUndockedDocks();
    void errorHidesPauseKeeps();

private:
    // The 20-second clip, written once in initTestCase and reused by every test that opens a
    // video.
    QString video;
};

// 500 frames at 25 fps make 20 s. With the engine placed at 10 s and the default step of 10 s, a
// seek back lands on 0 and a seek on lands on 20, both inside the clip.
void TstController::initTestCase()
{
    // 20 s: room for a seek step both ways
    video = BX_Test::tempPath(QStringLiteral("twenty.avi"));
    QVERIFY(BX_TestVideo::write(video, 500, 25.0));
}

void TstController::init()
{
    // Clearing settings keeps a stored place, fold or auto stop from one test out of the next.
    // dockedPlace and the dragging tests depend on starting with nothing stored.
    BX_Test::clearSettings();
    // The clock is switched to manual with 1000 for each test and handed back to the system clock
    // in cleanup.
    BX_Util_Clock::setManual(1000);
    // A fixed 1600 x 1000 screen at 96 dpi makes the button sizes and panel geometries exact
    // numbers. sizes replaces it per row, and the override is cleared only once, in
    // cleanupTestCase.
    BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
}

void TstController::cleanup()
{
    BX_Util_Clock::useSystemClock();
}

void TstController::cleanupTestCase()
{
    BX_Util_Sizing::clearScreenOverride();
}

void TstController::construction()
{
    BX_TestControllerHost h;
    // The panel's object name carries the OpenCV suffix.
    QCOMPARE(h.panel->objectName(), QStringLiteral("BX_UI_ViewWidget_VideoToolBodyControllerOpenCV"));
    // undocked, its window says what it is
    QCOMPARE(h.panel->windowTitle(), QStringLiteral("Videosteuerung"));
    // A new panel starts docked in the host.
    QCOMPARE(h.panel->parentWidget(), h.host.get());
    // The engine's default rate index is the 1x button's.
    QCOMPARE(checkedRates(h), QStringList{"toolButtonRate100"});
    // no stored snapshot check: marker stop starts on
    QVERIFY(h.child("pushButtonMarkerStop")->isChecked());
    QVERIFY(!h.child("toolButtonMovie")->isChecked());
    QVERIFY(!h.child("toolButtonCycle")->isChecked());
    QVERIFY(h.child("toolButtonPlayPause")->isCheckable());
    QVERIFY(h.child("toolButtonUndockController")->isCheckable());
    QVERIFY(!h.child("toolButtonStop")->isCheckable());
    QVERIFY(!h.child("toolButtonRecord")->isCheckable());
    QCOMPARE(h.child("toolButtonRecord")->text(), QStringLiteral("Szene merken"));
    QCOMPARE(h.child("toolButtonCycle")->toolTip(), QStringLiteral("Wiederholmodus:\nSzene wiederholen"));
    QCOMPARE(h.child("toolButtonMovie")->toolTip(), QStringLiteral("Spielfilmmodus:\nSzenen nacheinander abspielen"));
    QCOMPARE(h.child("toolButtonRate050")->toolTip(), QStringLiteral("Abspielgeschwindigkeit: 0,5x"));
    QCOMPARE(h.child("toolButtonMinusRecordEndTime")->toolTip(), QStringLiteral("Endzeitpunkt der Aufnahme verringern"));
    QVERIFY(h.child("pushButtonAutoStop")->toolTip().isEmpty());
    QVERIFY(h.child("toolButtonFontSizeIncrease")->toolTip().isEmpty());
    // the form's placeholders until the first show
    QCOMPARE(h.child<QLabel>("labelSeekTimeValue")->text(), QStringLiteral("10 [s]"));
    QCOMPARE(h.child<QLabel>("labelRecordStartTimeValue")->text(), QStringLiteral("t - 10 [s]"));
    // the seek bar follows the engine
    h.open(video);
    // 500 frames at 25 fps give a full time of 20 s, shown as "00:20".
    QCOMPARE(h.child<BX_DB_OpenCVWidgetSeek>("seek")->getLabelFullTime()->text(), QStringLiteral("00:20"));
    QVERIFY(h.panel->isVisible());
    QCOMPARE(h.child<QLabel>("labelSeekTimeValue")->text(), delta + QStringLiteral("t 10 [s]"));
}

// The engine's state is set before the panel exists, so the panel must read it when it is built.
void TstController::outOfTableRateChecksNone()
{
    BX_DataBase dataBase(nullptr);
    auto *engine = new BX_DB_OpenCVPlayer();
    dataBase.setPlayer(engine);
    // Index 7 lies past the five rate buttons, whose indices run 0 to 4. No rate button may then
    // be checked.
    engine->playbackRateIndex = 7;
    engine->on_movie();
    QWidget host;
    BX_UI_ViewWidget_VideoToolBodyController panel(&dataBase, &host);
    for (QToolButton *button : panel.findChildren<QToolButton *>()) {
        if (button->objectName().startsWith(QLatin1String("toolButtonRate")))
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    }
    // The movie mode set before construction shows on its button, even though the rate had no
    // button to check.
    QVERIFY(panel.findChild<QToolButton *>("toolButtonMovie")->isChecked());
}

// Each row names the button clicked, an optional setup ("pause", "noAutoStop", "movie" or none)
// and the changes expected in key order. Worked values from the defaults: the step is 10, so seek
// goes 10 → 0 or 20 and the step goes 11 or 9; start is -10 → -9 or -11; end is 0 → ±1; zoom is 3
// → 4 or 2. The rate indices run 0.25x=0, 0.5x=1, 1x=2, 2x=3, 4x=4.
void TstController::clickEffects_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("changes");
    QTest::newRow("stop") << "toolButtonStop" << "" << "play=0";
    QTest::newRow("play/pause pauses") << "toolButtonPlayPause" << "" << "play=0";
    QTest::newRow("play/pause plays") << "toolButtonPlayPause" << "pause" << "play=1";
    QTest::newRow("seek back") << "toolButtonSeekMinus" << "" << "second=0";
    QTest::newRow("seek on") << "toolButtonSeekPlus" << "" << "second=20";
    QTest::newRow("previous scene") << "toolButtonBackward" << "" << "previous=1";
    QTest::newRow("next scene") << "toolButtonForward" << "" << "next=1";
    // With auto stop on and the clip playing, the record click pauses first. Paused beforehand,
    // play is already 0 and only the record count changes.
    QTest::newRow("record, auto stop, playing") << "toolButtonRecord" << "" << "play=0 record=1";
    QTest::newRow("record, auto stop, paused") << "toolButtonRecord" << "pause" << "record=1";
    QTest::newRow("record without auto stop") << "toolButtonRecord" << "noAutoStop" << "record=1";
    QTest::newRow("movie") << "toolButtonMovie" << "" << "movie=1";
    QTest::newRow("cycle") << "toolButtonCycle" << "" << "cycle=1";
    QTest::newRow("cycle ends movie") << "toolButtonCycle" << "movie" << "cycle=1 movie=0";
    QTest::newRow("rate 0.25") << "toolButtonRate025" << "" << "rate=0";
    QTest::newRow("rate 0.5") << "toolButtonRate050" << "" << "rate=1";
    QTest::newRow("rate 1 in use") << "toolButtonRate100" << "" << "";
    QTest::newRow("rate 2") << "toolButtonRate200" << "" << "rate=3";
    QTest::newRow("rate 4") << "toolButtonRate400" << "" << "rate=4";
    QTest::newRow("seek step up") << "toolButtonPlusSeekTime" << "" << "step=11";
    QTest::newRow("seek step down") << "toolButtonMinusSeekTime" << "" << "step=9";
    QTest::newRow("record start up") << "toolButtonPlusRecordStartTime" << "" << "start=-9";
    QTest::newRow("record start down") << "toolButtonMinusRecordStartTime" << "" << "start=-11";
    QTest::newRow("record end up") << "toolButtonPlusRecordEndTime" << "" << "end=1";
    QTest::newRow("record end down") << "toolButtonMinusRecordEndTime" << "" << "end=-1";
    QTest::newRow("marker stop") << "pushButtonMarkerStop" << "" << "marker=0";
    QTest::newRow("auto stop off is stored") << "pushButtonAutoStop" << "" << "storedAutoStop=false";
    QTest::newRow("undock the video") << "toolButtonUndock" << "" << "undock=1";
    QTest::newRow("undock the panel") << "toolButtonUndockController" << "" << "docked=0";
    QTest::newRow("fold") << "toolButtonStretch" << "" << "folding=1";
    QTest::newRow("larger") << "toolButtonFontSizeIncrease" << "" << "zoom=4";
    QTest::newRow("smaller") << "toolButtonFontSizeDecrease" << "" << "zoom=2";
}

// The engine starts at 10 s and playing, with auto stop checked. Each setup is applied before the
// Observer exists, so only the click's own effect is compared.
void TstController::clickEffects()
{
    QFETCH(QString, button);
    QFETCH(QString, setup);
    QFETCH(QString, changes);
    BX_TestControllerHost h;
    h.open(video);
    h.engine->setCurrentTime(10.0);
    QVERIFY(h.engine->isPlaying());
    QVERIFY(h.child("pushButtonAutoStop")->isChecked());
    if (setup == QLatin1String("pause"))
        h.engine->on_playPause();
    else if (setup == QLatin1String("noAutoStop"))
        h.child("pushButtonAutoStop")->setChecked(false);
    else if (setup == QLatin1String("movie"))
        h.engine->on_movie();
    Observer observer(h);
    const auto before = observer.state();
    QAbstractButton *target = h.child(button.toLatin1().constData());
    QVERIFY(target);
    // The click goes to a shown button, so a control hidden by the panel's layout fails here
    // rather than in the comparison.
    QVERIFY(target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);
    QCOMPARE(observer.changesSince(before), changes);
}

// The lambda records whether the engine is playing at the moment record is emitted. The first
// click, with auto stop on, has already paused, giving false. on_playPause resumes, auto stop goes
// off, and the second record fires while playing, giving true.
void TstController::autoStopPausesBeforeTheRecord()
{
    BX_TestControllerHost h;
    h.open(video);
    QList<bool> playingAtRecord;
    // The engine is the context object, so the connection ends with the engine. The lambda
    // captures locals by reference and must not outlive this function.
    QObject::connect(h.engine, &BX_DB_OpenCVPlayer::record, h.engine,
                     [&] { playingAtRecord << h.engine->isPlaying(); });
    QTest::mouseClick(h.child("toolButtonRecord"), Qt::LeftButton);
    h.engine->on_playPause();
    h.child("pushButtonAutoStop")->setChecked(false);
    QTest::mouseClick(h.child("toolButtonRecord"), Qt::LeftButton);
    QCOMPARE(playingAtRecord, (QList<bool>{false, true}));
}

// Each key name maps to one of the panel's key handlers. The record row expects only record=1
// although the clip plays with auto stop checked, so the record key does not pause the way the
// record button does.
void TstController::keyEffects_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("changes");
    QTest::newRow("space") << "playPause" << "play=0";
    QTest::newRow("return records without auto stop") << "record" << "record=1";
    QTest::newRow("right") << "forward" << "second=20";
    QTest::newRow("left") << "backward" << "second=0";
    QTest::newRow("down") << "next" << "next=1";
    QTest::newRow("up") << "prev" << "previous=1";
}

// Uses the same 10 s start as clickEffects. The panel's key methods are called directly instead of
// sending key events.
void TstController::keyEffects()
{
    QFETCH(QString, key);
    QFETCH(QString, changes);
    BX_TestControllerHost h;
    h.open(video);
    h.engine->setCurrentTime(10.0);
    Observer observer(h);
    const auto before = observer.state();
    // The panel is used directly, so no focus or event delivery is involved.
    BX_UI_ViewWidget_VideoToolBodyController *p = h.panel;
    if (key == QLatin1String("playPause"))
        p->keyPlayPause();
    else if (key == QLatin1String("record"))
        p->keyRecord();
    else if (key == QLatin1String("forward"))
        p->keyForward();
    else if (key == QLatin1String("backward"))
        p->keyBackward();
    else if (key == QLatin1String("next"))
        p->keyNext();
    else if (key == QLatin1String("prev"))
        p->keyPrev();
    QCOMPARE(observer.changesSince(before), changes);
}

// Every state here is changed through the engine, not the buttons, so the checks show the buttons
// follow engine signals.
void TstController::checkedStatesFollowTheEngine()
{
    BX_TestControllerHost h;
    QAbstractButton *playPause = h.child("toolButtonPlayPause");
    QVERIFY(!playPause->isChecked());
    h.open(video);
    // Opening starts playback, which checks play/pause.
    QVERIFY(playPause->isChecked());
    h.engine->on_playPause();
    QVERIFY(!playPause->isChecked());
    h.engine->on_play();
    QVERIFY(playPause->isChecked());
    h.engine->on_stop();
    QVERIFY(!playPause->isChecked());

    h.engine->on_cycle();
    QVERIFY(h.child("toolButtonCycle")->isChecked());
    QVERIFY(!h.child("toolButtonMovie")->isChecked());
    // Cycle and movie exclude each other: switching movie on unchecks cycle.
    h.engine->on_movie();
    QVERIFY(!h.child("toolButtonCycle")->isChecked());
    QVERIFY(h.child("toolButtonMovie")->isChecked());
    // a click on the mode in use switches it off in the engine and on the button
    QTest::mouseClick(h.child("toolButtonMovie"), Qt::LeftButton);
    QVERIFY(!h.engine->movieMode);
    QVERIFY(!h.child("toolButtonMovie")->isChecked());

    // Setting index 4 on the engine checks the 4x button alone.
    h.engine->setMediaPlaybackRateIndex(4);
    QCOMPARE(checkedRates(h), QStringList{"toolButtonRate400"});
    QTest::mouseClick(h.child("toolButtonRate050"), Qt::LeftButton);
    QCOMPARE(checkedRates(h), QStringList{"toolButtonRate050"});
}

// A checkable button would normally toggle off on a second click. Here the 1x rate in use stays
// checked twice over and the engine keeps index 2.
void TstController::rateOfTheRateInUseStaysChecked()
{
    BX_TestControllerHost h;
    h.open(video);
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(h.child("toolButtonRate100"), Qt::LeftButton);
        QCOMPARE(checkedRates(h), QStringList{"toolButtonRate100"});
    }
    QCOMPARE(h.engine->playbackRateIndex, 2);
}

// No video is opened; the mode lives in the engine and the settings alone.
void TstController::markerStopShowsTheEngineFlag()
{
    BX_TestControllerHost h;
    QAbstractButton *marker = h.child("pushButtonMarkerStop");
    QTest::mouseClick(marker, Qt::LeftButton);
    QVERIFY(!h.engine->checkSnapshotsMode);
    QVERIFY(!marker->isChecked());
    // Switching the mode off is stored under CheckSnapshotsMode.
    QCOMPARE(QSettings().value("CheckSnapshotsMode").toBool(), false);
    QTest::mouseClick(marker, Qt::LeftButton);
    QVERIFY(h.engine->checkSnapshotsMode);
    QVERIFY(marker->isChecked());
}

// The clicks push each value past its bounds. Worked: seek 10 + 11 clicks stops at 20 and 10 - 8
// stops at 3. Start -10 + 11 stops at 0, shown "+0", and -10 - 12 stops at -20. End 0 ± 4 stops at
// +3 or -3. The seek label has no sign, while start and end always show one.
void TstController::valueLabels_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("seek");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    const QString t = delta + QStringLiteral("t ");
    QTest::newRow("defaults") << "" << 0 << t + "10 [s]" << "t -10 [s]" << "t +0 [s]";
    QTest::newRow("seek step at 20 stays") << "toolButtonPlusSeekTime" << 11 << t + "20 [s]" << "t -10 [s]"
                                           << "t +0 [s]";
    QTest::newRow("seek step at 3 stays") << "toolButtonMinusSeekTime" << 8 << t + "3 [s]" << "t -10 [s]"
                                          << "t +0 [s]";
    QTest::newRow("start raised to 0") << "toolButtonPlusRecordStartTime" << 11 << t + "10 [s]" << "t +0 [s]"
                                       << "t +0 [s]";
    QTest::newRow("start at -20 stays") << "toolButtonMinusRecordStartTime" << 12 << t + "10 [s]" << "t -20 [s]"
                                        << "t +0 [s]";
    QTest::newRow("end at 3 stays") << "toolButtonPlusRecordEndTime" << 4 << t + "10 [s]" << "t -10 [s]"
                                    << "t +3 [s]";
    QTest::newRow("end at -3 stays") << "toolButtonMinusRecordEndTime" << 4 << t + "10 [s]" << "t -10 [s]"
                                     << "t -3 [s]";
}

// Showing the panel first replaces the form's placeholders with engine values. The "defaults" row
// clicks 0 times, so its empty button name is never looked up.
void TstController::valueLabels()
{
    QFETCH(QString, button);
    QFETCH(int, clicks);
    QFETCH(QString, seek);
    QFETCH(QString, start);
    QFETCH(QString, end);
    BX_TestControllerHost h;
    h.panel->show();
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(h.child(button.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(h.child<QLabel>("labelSeekTimeValue")->text(), seek);
    QCOMPARE(h.child<QLabel>("labelRecordStartTimeValue")->text(), start);
    QCOMPARE(h.child<QLabel>("labelRecordEndTimeValue")->text(), end);
}

// Values are changed first, to 11 s and -1 s, so the retranslated labels can be checked for
// keeping the engine's values.
void TstController::languageSwitch()
{
    BX_TestControllerHost h;
    h.panel->show();
    QTest::mouseClick(h.child("toolButtonPlusSeekTime"), Qt::LeftButton);
    QTest::mouseClick(h.child("toolButtonMinusRecordEndTime"), Qt::LeftButton);
    QTranslator english;
    // The English translation is loaded from res next to the executable; a missing file fails
    // here.
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_en.qm")));
    QCoreApplication::installTranslator(&english);
    h.panel->updateLanguage();
    // Removing the translator leaves the already translated texts in place. The second
    // updateLanguage, with no translator installed, brings back the German source strings.
    QCoreApplication::removeTranslator(&english);
    QCOMPARE(h.child("toolButtonRecord")->text(), QStringLiteral("Mark scene"));
    QCOMPARE(h.child("toolButtonBackward")->toolTip(), QStringLiteral("Previous scene"));
    QCOMPARE(h.child("toolButtonCycle")->toolTip(), QStringLiteral("Cycle mode:\nRepeat the scene"));
    // the values stay the engine's, not the form's placeholders
    QCOMPARE(h.child<QLabel>("labelSeekTimeValue")->text(), delta + QStringLiteral("t 11 [s]"));
    QCOMPARE(h.child<QLabel>("labelRecordStartTimeValue")->text(), QStringLiteral("t -10 [s]"));
    QCOMPARE(h.child<QLabel>("labelRecordEndTimeValue")->text(), QStringLiteral("t -1 [s]"));
    // and back to German
    h.panel->updateLanguage();
    QCOMPARE(h.child("toolButtonRecord")->text(), QStringLiteral("Szene merken"));
    QCOMPARE(h.child("toolButtonBackward")->toolTip(), QStringLiteral("Vorherige Szene"));
}

// Columns: the screen, the zoom step, the big icon px, the big button B, the small icon ic, the
// small button b, and the least heights of the option buttons and the seek bar. In these rows B is
// 1.05·px cut down (30 → 31, 60 → 63) and b is likewise 1.05·ic. optionHeight is half of px cut
// down (37 → 18), and seekHeight equals px but never falls below 20 (11 → 20).
void TstController::sizes_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("px");
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("ic");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("optionHeight");
    QTest::addColumn<int>("seekHeight");
    QTest::newRow("1000 px, step 3") << QSize(1600, 1000) << 3 << 30 << 31 << 20 << 21 << 15 << 30;
    QTest::newRow("1080 px, step 3") << QSize(1920, 1080) << 3 << 32 << 33 << 21 << 22 << 16 << 32;
    QTest::newRow("1000 px, step 7") << QSize(1600, 1000) << 7 << 60 << 63 << 40 << 42 << 30 << 60;
    QTest::newRow("768 px, step 0: the seek bar keeps 20") << QSize(1366, 768) << 0 << 11 << 11 << 7 << 7 << 5
                                                            << 20;
    QTest::newRow("portrait 900 px, step 5") << QSize(900, 1600) << 5 << 37 << 38 << 25 << 26 << 18 << 37;
}

// The screen override is set per row before the host is built. The step is set afterwards, and the
// sizes read after it show the panel takes a step change at once.
void TstController::sizes()
{
    QFETCH(QSize, screen);
    QFETCH(int, step);
    QFETCH(int, px);
    QFETCH(int, B);
    QFETCH(int, ic);
    QFETCH(int, b);
    QFETCH(int, optionHeight);
    QFETCH(int, seekHeight);
    BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screen), 96);
    BX_TestControllerHost h;
    h.dataBase->getSizing()->setVideoControllerSizeIndex(step);
    // Returns the size only when minimum and maximum agree, and an invalid size otherwise. A
    // widget that is not fixed therefore fails the comparison.
    auto fixed = [](QWidget *w) { return w->minimumSize() == w->maximumSize() ? w->minimumSize() : QSize(); };
    for (const char *name : {"toolButtonStop", "toolButtonPlayPause", "toolButtonForward", "toolButtonRate025",
                             "toolButtonRate400", "toolButtonUndock", "toolButtonStretch",
                             "toolButtonFontSizeIncrease"}) {
        QCOMPARE(fixed(h.child(name)), QSize(B, B));
        QCOMPARE(h.child(name)->iconSize(), QSize(px, px));
    }
    // The undock button alone is fixed at the icon size, not at B.
    QCOMPARE(fixed(h.child("toolButtonUndockController")), QSize(px, px));
    for (const char *name : {"toolButtonPlusSeekTime", "toolButtonMinusRecordEndTime"}) {
        QCOMPARE(fixed(h.child(name)), QSize(b, b));
        QCOMPARE(h.child(name)->iconSize(), QSize(ic, ic));
    }
    for (const char *name : {"toolButtonRecord", "toolButtonMovie", "toolButtonCycle"}) {
        QCOMPARE(h.child(name)->minimumHeight(), B);
        QCOMPARE(h.child(name)->maximumHeight(), B);
    }
    // the option buttons and the seek bar: fixed, at least the zoom step's
    // size, and never lower than their legible text needs
    for (const char *name : {"pushButtonAutoStop", "pushButtonMarkerStop", "seek"}) {
        QWidget *fixedHeight = h.child<QWidget>(name);
        // Polishing first applies style and font, so the heights and font read below are the final
        // ones.
        fixedHeight->ensurePolished();
        QCOMPARE(fixedHeight->minimumHeight(), fixedHeight->maximumHeight());
        QVERIFY(fixedHeight->maximumHeight() >= (QByteArray(name) == "seek" ? seekHeight : optionHeight));
        QVERIFY(QFontInfo(fixedHeight->font()).pixelSize() >= BX_Util_Sizing::minimumFontPx);
    }
    // The auto stop button's height leaves at least 4 px above its font's line height.
    QVERIFY(h.child("pushButtonAutoStop")->maximumHeight()
            >= QFontMetrics(h.child("pushButtonAutoStop")->font()).height() + 4);
}

// Both ends are clamped: step 7 is the top and 0 the bottom, and a click past either end leaves
// the step and the geometry untouched.
void TstController::zoomButtonsStopAtTheEnds()
{
    // stored at the left edge (the first place is centred under the video area)
    QSettings().setValue("VideoControllerDistLeft", 0);
    QSettings().setValue("VideoControllerDistBottom", 0);
    BX_TestControllerHost h;
    BX_Util_Sizing *sizing = h.dataBase->getSizing();
    h.panel->show();
    sizing->setVideoControllerSizeIndex(6);
    QTest::mouseClick(h.child("toolButtonFontSizeIncrease"), Qt::LeftButton);
    QCOMPARE(sizing->getVideoControllerSizeIndex(), 7);
    // B 63 at factor 2.0: the panel is sized anew at once
    QCOMPARE(h.child("toolButtonStop")->maximumSize(), QSize(63, 63));
    // The host is 800 high and the stored bottom distance is 0, so a 666 high panel sits at y =
    // 800 - 666 = 134.
    QCOMPARE(h.panel->geometry(), QRect(0, 134, 843, 666));
    QTest::mouseClick(h.child("toolButtonFontSizeIncrease"), Qt::LeftButton);
    QCOMPARE(sizing->getVideoControllerSizeIndex(), 7);
    QCOMPARE(h.panel->geometry(), QRect(0, 134, 843, 666));

    sizing->setVideoControllerSizeIndex(1);
    QTest::mouseClick(h.child("toolButtonFontSizeDecrease"), Qt::LeftButton);
    QCOMPARE(sizing->getVideoControllerSizeIndex(), 0);
    const QRect atZero = h.panel->geometry();
    QTest::mouseClick(h.child("toolButtonFontSizeDecrease"), Qt::LeftButton);
    QCOMPARE(sizing->getVideoControllerSizeIndex(), 0);
    QCOMPARE(h.panel->geometry(), atZero);
    // B 15 at factor 0.5
    QCOMPARE(h.child("toolButtonStop")->maximumSize(), QSize(15, 15));
    // At step 0 the panel is 274 wide.
    QCOMPARE(h.panel->width(), 274);
}

// Settings given as QVariant rows; an invalid QVariant means the key is not written. Worked with
// the host of 1200 x 800: left 100 and bottom 50 folded give y = 800 - 50 - 182 = 568. Left 5000
// is held at 1200 - 459 = 741. Bottom 5000 is held at y 0, and bottom -200 at y 442. Text that is
// no number lands where 0 and 0 do, and INT_MIN and INT_MAX are held inside the parent as well.
void TstController::dockedPlace_data()
{
    QTest::addColumn<QVariant>("left");
    QTest::addColumn<QVariant>("bottom");
    QTest::addColumn<QVariant>("stretched");
    QTest::addColumn<QRect>("geometry");
    // host 1200 x 800; the panel is 459 x 358 unfolded, 459 x 182 folded
    // nothing stored: centred below the area between the explorer and the clip list
    QTest::newRow("nothing stored") << QVariant() << QVariant() << QVariant() << QRect(400, 442, 459, 358);
    QTest::newRow("stored, folded") << QVariant(100) << QVariant(50) << QVariant(false) << QRect(100, 568, 459, 182);
    QTest::newRow("negative left shows at 0") << QVariant(-30) << QVariant(0) << QVariant(true)
                                              << QRect(0, 442, 459, 358);
    QTest::newRow("left beyond the parent") << QVariant(5000) << QVariant(0) << QVariant(true)
                                            << QRect(741, 442, 459, 358);
    QTest::newRow("above the parent") << QVariant(0) << QVariant(5000) << QVariant(true) << QRect(0, 0, 459, 358);
    QTest::newRow("below the parent") << QVariant(0) << QVariant(-200) << QVariant(true)
                                      << QRect(0, 442, 459, 358);
    QTest::newRow("damaged text") << QVariant(QStringLiteral("abc")) << QVariant(QStringLiteral("x1"))
                                  << QVariant(true) << QRect(0, 442, 459, 358);
    QTest::newRow("far below the parent") << QVariant(0) << QVariant(INT_MIN) << QVariant(true)
                                          << QRect(0, 442, 459, 358);
    QTest::newRow("far above and right") << QVariant(INT_MAX) << QVariant(INT_MAX) << QVariant(true)
                                         << QRect(741, 0, 459, 358);
}

// The settings are written in their own scope, so that QSettings object is gone before the host
// and panel are built and read them.
void TstController::dockedPlace()
{
    QFETCH(QVariant, left);
    QFETCH(QVariant, bottom);
    QFETCH(QVariant, stretched);
    QFETCH(QRect, geometry);
    {
        QSettings settings;
        if (left.isValid())
            settings.setValue("VideoControllerDistLeft", left);
        if (bottom.isValid())
            settings.setValue("VideoControllerDistBottom", bottom);
        if (stretched.isValid())
            settings.setValue("VideoControllerStretched", stretched);
    }
    BX_TestControllerHost h;
    // The parts' own sizes are 447 wide and 170 high, while the panel measures 459 x 358 unfolded
    // and 459 x 182 folded.
    QCOMPARE(h.panel->showWidgetWidth(), 447);
    QCOMPARE(h.panel->showWidgetHeight(), 170);
    QCOMPARE(h.panel->hideWidgetHeight(), 170);
    h.panel->show();
    QCOMPARE(h.panel->geometry(), geometry);
    // VideoControllerStretched true, or missing, means unfolded: the lower part shows and the
    // stretch button is unchecked. A stored false means folded with the button checked.
    const bool unfolded = !stretched.isValid() || stretched.toBool();
    QCOMPARE(h.child<QWidget>("hideWidget")->isVisible(), unfolded);
    QCOMPARE(h.child("toolButtonStretch")->isChecked(), !unfolded);
}

// The stored left and bottom distances are kept across host resizes until the panel no longer
// fits.
void TstController::resizeKeepsTheDistances()
{
    QSettings().setValue("VideoControllerDistLeft", 100);
    QSettings().setValue("VideoControllerDistBottom", 50);
    BX_TestControllerHost h;
    // not shown yet: a resize leaves the panel alone
    h.panel->updateWidgetPosition();
    QCOMPARE(h.panel->pos(), QPoint(0, 0));
    h.panel->show();
    // y = 800 - 50 - 358 = 392.
    QCOMPARE(h.panel->geometry(), QRect(100, 392, 459, 358));
    h.host->resize(1000, 600);
    h.panel->updateWidgetPosition();
    // The host is now 600 high, so y = 600 - 50 - 358 = 192, with the same distances.
    QCOMPARE(h.panel->geometry(), QRect(100, 192, 459, 358));
    h.host->resize(500, 300);
    h.panel->updateWidgetPosition();
    // a parent smaller than the panel: aligned right and bottom, sticking out left and top
    QCOMPARE(h.panel->geometry(), QRect(41, -58, 459, 358));
}

// A stored bottom of 100 puts the unfolded panel at y = 800 - 100 - 358 = 342.
void TstController::foldAndUnfold()
{
    QSettings().setValue("VideoControllerDistBottom", 100);
    BX_TestControllerHost h;
    h.panel->show();
    QCOMPARE(h.panel->geometry(), QRect(0, 342, 459, 358));
    QAbstractButton *stretch = h.child("toolButtonStretch");
    QWidget *lower = h.child<QWidget>("hideWidget");

    QTest::mouseClick(stretch, Qt::LeftButton);
    QPointer<QPropertyAnimation> fold = h.panel->runningAnimation();
    QVERIFY(fold);
    QCOMPARE(fold->duration(), 200);
    QCOMPARE(fold->startValue().toRect(), QRect(0, 342, 459, 358));
    // The fold ends 188 high with its bottom at 521 + 188 = 709, which is 91 from the host's
    // bottom. That 91, not the 100 stored before, is what gets stored.
    QCOMPARE(fold->endValue().toRect(), QRect(0, 521, 465, 188));
    // while it runs the button shows the unfolded state and the lower part stays
    QVERIFY(!stretch->isChecked());
    QVERIFY(lower->isVisible());
    QVERIFY(!h.panel->isStretched());
    // The button, the lower part and isStretched change only once the animation has ended.
    finish(fold);
    QVERIFY(fold.isNull());
    QCOMPARE(h.panel->geometry(), QRect(0, 521, 465, 188));
    QVERIFY(stretch->isChecked());
    QVERIFY(!lower->isVisible());
    QSettings settings;
    QCOMPARE(settings.value("VideoControllerStretched").toBool(), false);
    QCOMPARE(settings.value("VideoControllerDistBottom").toInt(), 91);

    QTest::mouseClick(stretch, Qt::LeftButton);
    QPointer<QPropertyAnimation> unfold = h.panel->runningAnimation();
    QVERIFY(unfold);
    // The unfold keeps the same bottom: 342 + 367 = 709, so the stored distance stays 91.
    QCOMPARE(unfold->endValue().toRect(), QRect(0, 342, 465, 367));
    QVERIFY(stretch->isChecked());
    finish(unfold);
    QVERIFY(unfold.isNull());
    QVERIFY(!stretch->isChecked());
    QVERIFY(lower->isVisible());
    QCOMPARE(settings.value("VideoControllerStretched").toBool(), true);
    QCOMPARE(settings.value("VideoControllerDistBottom").toInt(), 91);
}

// A second click while the fold runs is ignored: the same animation stays, it is the only one, and
// the fold still ends folded at 188 high.
void TstController::clickDuringAFoldStartsNoSecond()
{
    BX_TestControllerHost h;
    h.panel->show();
    QAbstractButton *stretch = h.child("toolButtonStretch");
    QTest::mouseClick(stretch, Qt::LeftButton);
    QPointer<QPropertyAnimation> fold = h.panel->runningAnimation();
    QVERIFY(fold);
    QTest::mouseClick(stretch, Qt::LeftButton);
    QCOMPARE(h.panel->runningAnimation(), fold.data());
    QCOMPARE(h.panel->findChildren<QPropertyAnimation *>().size(), 1);
    QVERIFY(!stretch->isChecked());
    QVERIFY(!h.panel->isStretched());
    finish(fold);
    QVERIFY(fold.isNull());
    QVERIFY(h.panel->findChildren<QPropertyAnimation *>().isEmpty());
    QVERIFY(stretch->isChecked());
    QCOMPARE(h.panel->height(), 188);
}

// Undocking mid-fold must not lose the fold that was asked for. Once docked again, the button, the
// lower part and the settings all show folded.
void TstController::undockDuringAFoldKeepsTheFold()
{
    BX_TestControllerHost h;
    h.panel->show();
    QAbstractButton *stretch = h.child("toolButtonStretch");
    QWidget *lower = h.child<QWidget>("hideWidget");
    QTest::mouseClick(stretch, Qt::LeftButton);
    QPointer<QPropertyAnimation> fold = h.panel->runningAnimation();
    QVERIFY(fold);
    QAbstractButton *undock = h.child("toolButtonUndockController");
    QTest::mouseClick(undock, Qt::LeftButton);
    QVERIFY(!h.panel->parentWidget());
    // The undock may already have ended or freed the fold, so it is finished only if it still
    // exists, and any deletions queued are then flushed.
    if (fold)
        finish(fold);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!h.panel->runningAnimation());
    QTest::mouseClick(undock, Qt::LeftButton);
    QCOMPARE(h.panel->parentWidget(), h.host.get());
    // the fold asked for is the fold shown, on the button and in the settings
    QVERIFY(!h.panel->isStretched());
    QVERIFY(stretch->isChecked());
    QVERIFY(!lower->isVisible());
    // docked again it is placed from the stored distances, at the folded height
    QCOMPARE(h.panel->height(), 182);
    QCOMPARE(QSettings().value("VideoControllerStretched").toBool(), false);
}

// The folded state comes from the settings alone, with no video open, and must survive a language
// update and rate clicks.
void TstController::foldedWithoutVideoSurvivesLanguageAndRates()
{
    QSettings().setValue("VideoControllerStretched", false);
    BX_TestControllerHost h;
    h.panel->show();
    QAbstractButton *stretch = h.child("toolButtonStretch");
    QWidget *lower = h.child<QWidget>("hideWidget");
    QVERIFY(stretch->isChecked());
    QVERIFY(!lower->isVisible());
    const QRect before = h.panel->geometry();
    h.panel->updateLanguage();
    QVERIFY(stretch->isChecked());
    QVERIFY(!lower->isVisible());
    QCOMPARE(h.panel->geometry(), before);
    // no video open: repeated rate clicks keep exactly one rate checked
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(h.child("toolButtonRate200"), Qt::LeftButton);
        QCOMPARE(checkedRates(h).size(), 1);
    }
    QTest::mouseClick(h.child("toolButtonRate050"), Qt::LeftButton);
    QCOMPARE(checkedRates(h).size(), 1);
}

// With left and bottom stored as 0, the panel starts at (0, 800 - 358 = 442). The grip at panel
// point (3, 3) is given in global coordinates, as sendMouse expects.
void TstController::dragging()
{
    // stored at the left edge (the first place is centred under the video area)
    QSettings().setValue("VideoControllerDistLeft", 0);
    QSettings().setValue("VideoControllerDistBottom", 0);
    BX_TestControllerHost h;
    h.panel->show();
    QCOMPARE(h.panel->pos(), QPoint(0, 442));
    const QPoint grip = h.panel->mapToGlobal(QPoint(3, 3));
    sendMouse(h.panel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(h.panel, QEvent::MouseMove, grip, Qt::LeftButton);
    // A move to the press point itself does not move the panel.
    QCOMPARE(h.panel->pos(), QPoint(0, 442));
    sendMouse(h.panel, QEvent::MouseMove, grip + QPoint(130, -40), Qt::LeftButton);
    QCOMPARE(h.panel->pos(), QPoint(130, 402));
    QSettings settings;
    QCOMPARE(settings.value("VideoControllerDistLeft").toInt(), 130);
    // Stored bottom = 800 - 402 - 358 = 40, as the distance from the host's bottom edge.
    QCOMPARE(settings.value("VideoControllerDistBottom").toInt(), 40);
    // dragged past the right edge: held inside the parent
    sendMouse(h.panel, QEvent::MouseMove, grip + QPoint(2000, -40), Qt::LeftButton);
    // The x position is held at 1200 - 459 = 741.
    QCOMPARE(h.panel->pos(), QPoint(741, 402));
    sendMouse(h.panel, QEvent::MouseButtonRelease, grip + QPoint(2000, -40), Qt::NoButton);
    // a move without a button held moves nothing
    sendMouse(h.panel, QEvent::MouseMove, grip, Qt::NoButton);
    QCOMPARE(h.panel->pos(), QPoint(741, 402));
    QCOMPARE(settings.value("VideoControllerDistLeft").toInt(), 741);
}

// A press and release with no move in between neither moves the panel nor writes any
// VideoController key.
void TstController::pressWithoutMoveStoresNothing()
{
    BX_TestControllerHost h;
    h.panel->show();
    const QPoint grip = h.panel->mapToGlobal(QPoint(3, 3));
    sendMouse(h.panel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(h.panel, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    QCOMPARE(h.panel->pos(), QPoint(400, 442)); // the first place
    QVERIFY(QSettings().allKeys().filter(QLatin1String("VideoController")).isEmpty());
}

// Undocked, the panel is a stay-on-top window that stores nothing. Docking it again shows it
// afresh from the settings, which here hold nothing.
void TstController::undockAndDock()
{
    BX_TestControllerHost h;
    h.panel->show();
    QAbstractButton *undock = h.child("toolButtonUndockController");
    QTest::mouseClick(undock, Qt::LeftButton);
    QVERIFY(!h.panel->parentWidget());
    QVERIFY(h.panel->isWindow());
    QVERIFY(h.panel->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(h.panel->isVisible());
    QVERIFY(undock->isChecked());
    // undocked, its window says what it is
    QCOMPARE(h.panel->windowTitle(), QStringLiteral("Videosteuerung"));

    // undocked: dragging, folding and auto stop store nothing
    const QPoint grip = h.panel->mapToGlobal(QPoint(3, 3));
    const QPoint before = h.panel->pos();
    sendMouse(h.panel, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    sendMouse(h.panel, QEvent::MouseMove, grip + QPoint(-500, -300), Qt::LeftButton);
    sendMouse(h.panel, QEvent::MouseButtonRelease, grip + QPoint(-500, -300), Qt::NoButton);
    // Undocked, the drag moves by the full -500, -300 with no holding inside a parent.
    QCOMPARE(h.panel->pos(), before + QPoint(-500, -300));
    QTest::mouseClick(h.child("pushButtonAutoStop"), Qt::LeftButton);
    QTest::mouseClick(h.child("toolButtonStretch"), Qt::LeftButton);
    // Clicking auto stop off and folding while undocked must leave every VideoController key
    // unwritten.
    finish(h.panel->runningAnimation());
    QVERIFY(QSettings().allKeys().filter(QLatin1String("VideoController")).isEmpty());

    QTest::mouseClick(undock, Qt::LeftButton);
    QCOMPARE(h.panel->parentWidget(), h.host.get());
    QVERIFY(!h.panel->isWindow());
    QVERIFY(h.panel->isVisible());
    QVERIFY(!undock->isChecked());
    // docking shows the panel anew: stored (default) place, stretch state and auto stop return
    QCOMPARE(h.panel->geometry(), QRect(400, 442, 459, 358)); // the first place again
    QVERIFY(h.panel->isStretched());
    QVERIFY(h.child<QWidget>("hideWidget")->isVisible());
    // The auto stop switched off while undocked is checked again, since nothing was stored for it.
    QVERIFY(h.child("pushButtonAutoStop")->isChecked());
}

// Closing the undocked window is refused and docks it instead. Only a docked panel is hidden by a
// close.
void TstController::closeWhileUndockedDocks()
{
    // stored at the left edge (the first place is centred under the video area)
    QSettings().setValue("VideoControllerDistLeft", 0);
    QSettings().setValue("VideoControllerDistBottom", 0);
    BX_TestControllerHost h;
    h.panel->show();
    QTest::mouseClick(h.child("toolButtonUndockController"), Qt::LeftButton);
    QVERIFY(h.panel->isWindow());
    // close() returns false because the close is refused, and the panel goes back into the host at
    // the stored place (0, 442).
    QVERIFY(!h.panel->close());
    QCOMPARE(h.panel->parentWidget(), h.host.get());
    QVERIFY(h.panel->isVisible());
    QVERIFY(!h.child("toolButtonUndockController")->isChecked());
    QCOMPARE(h.panel->geometry(), QRect(0, 442, 459, 358));
    // docked, a close hides it
    QVERIFY(h.panel->close());
    QVERIFY(!h.panel->isVisible());
    QCOMPARE(h.panel->parentWidget(), h.host.get());
}

// The panel stays visible while paused. An open with an empty path hides it, and the next
// play/pause shows it again.
void TstController::errorHidesPauseKeeps()
{
    BX_TestControllerHost h;
    h.open(video);
    QVERIFY(h.panel->isVisible());
    h.engine->on_playPause();
    QVERIFY(h.panel->isVisible());
    h.engine->openFileOrUrl(QString(), QString());
    QVERIFY(!h.panel->isVisible());
    h.engine->on_playPause();
    QVERIFY(h.panel->isVisible());
}

BX_TEST_CLASS(TstController)
#include "tst_controller.moc"
