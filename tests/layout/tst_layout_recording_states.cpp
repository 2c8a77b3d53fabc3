// The live recording page through the states a coach drives it into during
// a game, not only the one it opens in: defence capture switched on and off
// while recording, the language switched live from the menu (to another
// language and onwards, back with a half's table shown, and again while
// recording), the window made smaller and maximised again, the recording
// ended and started again, and the half-time tables after the switches. On the laptop's maximised window and at 1920x1080, in
// each language and with each face, every state is checked against the
// legibility rule and the action panel shows every button and the attack
// line whole without scrolling, and the players' names in both tables
// are told apart (each shows its first eight characters or the whole name,
// no two of a side alike); each finding names its state.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"

class TstLayoutRecordingStates : public QObject
{
    Q_OBJECT

private slots:
    void throughItsStates_data() { BX_TestLayout::addScreensAndLanguages(true); }
    void throughItsStates()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QFETCH(bool, maximised);
        BX_TestLayout::Walk walk(screen, language);
        if (maximised)
            walk.maximiseOnLaptop();
        QVERIFY(walk.start());
        const QSize full = walk.window()->size();
        // a first recording: defence capture off, throw positions on
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), false);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        const auto in = [&walk] { return BX_TestLayout::languageName(walk.language); };
        walk.checkRecording(QStringLiteral("recording, defence off, ") + in());
        const auto switchDefence = [&walk] { return walk.journey.click(QStringLiteral("pushButtonAbwehrErfassen")); };

        QVERIFY(switchDefence());
        walk.checkRecording(QStringLiteral("recording, defence switched on, ") + in());
        const int second = (language + 1) % 3;
        const int third = (language + 2) % 3;
        QVERIFY(walk.switchLanguage(second));
        walk.checkRecording(QStringLiteral("recording, defence on, switched live to ") + in());
        QVERIFY(switchDefence());
        walk.checkRecording(QStringLiteral("recording, defence switched off, ") + in());
        QVERIFY(walk.switchLanguage(third));
        walk.checkRecording(QStringLiteral("recording, defence off, switched live to ") + in());
        QVERIFY(switchDefence());
        walk.checkRecording(QStringLiteral("recording, defence switched on, ") + in());

        // smaller, defence capture off and on again there, then maximised
        walk.resizeWindow(full * 3 / 4);
        QVERIFY(switchDefence());
        QVERIFY(switchDefence());
        walk.resizeWindow(full);
        walk.checkRecording(QStringLiteral("recording, window made smaller and maximised again, ") + in());

        // the recording ended and the half-time tables after the switches
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.check(QStringLiteral("recording ended, ") + in());
        walk.checkNames(QStringLiteral("recording ended, ") + in());
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        walk.check(QStringLiteral("first half after the switches, ") + in());
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz2")));
        walk.check(QStringLiteral("second half after the switches, ") + in());

        // back to the language it started in with a half's table shown,
        // then recording again and a switch while recording once more
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz1")));
        QVERIFY(walk.switchLanguage(language));
        walk.check(QStringLiteral("first half, switched live back to ") + in());
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnung")));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.checkRecording(QStringLiteral("recording started again, defence on, ") + in());
        QVERIFY(walk.switchLanguage(second));
        walk.checkRecording(QStringLiteral("recording, defence on, switched live to ") + in());
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonHz2")));
        walk.check(QStringLiteral("second half after the last switch, ") + in());
        QVERIFY2(walk.clean(), walk.report());
    }
};

BX_TEST_CLASS_FACES(TstLayoutRecordingStates)

#include "tst_layout_recording_states.moc"
