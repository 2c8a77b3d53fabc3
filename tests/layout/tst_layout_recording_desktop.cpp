// The live recording page in the window a first start shows on a laptop's
// 1366x768 desktop: maximised, so below the desktop's top bar and under the
// window's own title bar, some seventy pixels lower than the screen. The
// coach records in it from the first game on: every action button of the
// panel lies whole inside it without scrolling, with defence and throw
// positions recorded, in the three languages and with each face; beside it
// the players' names in both tables are told apart.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"

class TstLayoutRecordingDesktop : public QObject
{
    Q_OBJECT

private slots:
    void maximisedOnALaptop_data()
    {
        QTest::addColumn<int>("language");
        BX_TestFaces::addColumn();
        const char *names[] = {"de", "en", "hu"};
        for (int language = 0; language < 3; ++language)
            for (int face : BX_TestFaces::all())
                QTest::newRow(qPrintable(QLatin1String(names[language]) + BX_TestFaces::suffix(face))) << language << face;
    }
    void maximisedOnALaptop()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, language);
        BX_TestLayout::Walk walk(BX_TestLayout::laptopScreen, language);
        walk.maximiseOnLaptop();
        QVERIFY(walk.start());
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        QSettings().setValue(QStringLiteral("PositionErfassen"), true);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAufzeichnungStarten")));
        walk.check(QStringLiteral("maximised recording"));
        for (const QString &fault : BX_TestLayout::recordingPanelFaults(walk.window()))
            walk.findings << QStringLiteral("maximised recording: ") + fault;
        walk.checkNames(QStringLiteral("maximised recording"));
        QVERIFY2(walk.clean(), walk.report());
    }
};

BX_TEST_CLASS_FACES(TstLayoutRecordingDesktop)

#include "tst_layout_recording_desktop.moc"
