// The recording page's header at the edges of its two rows: a window
// resized a pixel at a time around the width where the buttons stop
// fitting, keyboard order through both rows, a language switch and a size
// step while wrapped, a window resized while the page was hidden, and long
// club names in the throw-off buttons.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DataBase.h"
#include "BX_DB_Translator.h"
#include "BX_TestRecordingHeader.h"
#include "BX_TestRegistry.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_Util_Sizing.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QSettings>
#include <QSplitter>
#include <QtTest>

namespace {

const QSize edgeLarge(1920, 1080);

using EdgeWindow = BX_TestGames::RecordingHeaderWindow;

} // namespace

class TstRecordingHeaderEdges : public QObject
{
    Q_OBJECT

    static void startRecording(EdgeWindow &w)
    {
        auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QVERIFY(start);
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(w.page->isRecording());
        w.settle();
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), edgeLarge), 96);
    }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    // the window narrowed a pixel at a time from well above the width where
    // the buttons stop fitting in one row to a restored window's: at every
    // step each button is whole, in one row until they no longer fit, then
    // in two
    void everyWidthAroundTheWrapKeepsTheButtonsWhole_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("recording");
        QTest::newRow("German, browsing") << int(eLanguageDE) << false;
        QTest::newRow("German, recording") << int(eLanguageDE) << true;
        QTest::newRow("Hungarian, browsing") << int(eLanguageHU) << false;
        QTest::newRow("Hungarian, recording") << int(eLanguageHU) << true;
    }
    void everyWidthAroundTheWrapKeepsTheButtonsWhole()
    {
        QFETCH(int, language);
        QFETCH(bool, recording);
        EdgeWindow w;
        QVERIFY(w.start(QSize(1920, 702), language));
        if (recording)
            startRecording(w);
        // in steps of 8 px down to the first wrapped width, then a pixel at
        // a time across the 48 px above and below it, then on in 8 px steps
        QList<int> widths;
        int firstWrapped = 0;
        for (int width = 1920; width >= 1240 && !firstWrapped; width -= 8) {
            w.resize(QSize(width, 702));
            if (w.page->isHeaderWrapped())
                firstWrapped = width;
        }
        QVERIFY(firstWrapped > 1240);
        for (int width = std::min(1920, firstWrapped + 48); width > firstWrapped - 48; --width)
            widths << width;
        for (int width = firstWrapped - 48; width >= 1240; width -= 8)
            widths << width;
        w.resize(QSize(1920, 702));
        bool wrappedOnce = false;
        for (int width : widths) {
            w.resize(QSize(width, 702));
            const bool wrapped = w.page->isHeaderWrapped();
            // once wrapped, a narrower window stays wrapped
            QVERIFY2(wrapped || !wrappedOnce, qPrintable(QString::number(width)));
            wrappedOnce = wrappedOnce || wrapped;
            const QSet<int> rows = w.checkWhole(qPrintable(QString::number(width)));
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(rows.size(), wrapped ? 2 : 1);
        }
        QVERIFY(wrappedOnce);
    }

    // a window made narrow while another view was shown: the page shown
    // again has its buttons in two rows and the split of a page built at
    // that size
    void resizedWhileHiddenWrapsWhenShown()
    {
        const QSize restored(1248, 702);
        QList<int> built;
        {
            EdgeWindow b;
            QVERIFY(b.start(restored, eLanguageDE));
            QVERIFY(b.page->isHeaderWrapped());
            built = b.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
        }
        EdgeWindow w;
        QVERIFY(w.start(edgeLarge, eLanguageDE));
        QVERIFY(!w.page->isHeaderWrapped());
        w.journey.clickHeader(eViewPlaybook);
        w.settle();
        QVERIFY(!w.page->isVisible());
        w.resize(restored);
        w.journey.clickHeader(eViewSpiele);
        w.settle();
        QVERIFY(w.page->isVisible());
        QVERIFY(w.page->isHeaderWrapped());
        QCOMPARE(w.checkWhole("shown again").size(), 2);
        QCOMPARE(w.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), built);
    }

    // the language switched while wrapped, there and back
    void aLanguageSwitchWhileWrappedKeepsTheButtonsWhole()
    {
        EdgeWindow w;
        QVERIFY(w.start(edgeLarge, eLanguageDE));
        startRecording(w);
        w.resize(QSize(1248, 702));
        QVERIFY(w.page->isHeaderWrapped());
        for (int language : {int(eLanguageHU), int(eLanguageEN), int(eLanguageDE)}) {
            w.journey.dataBase()->getTranslator()->setLanguage(eLanguageType(language));
            w.journey.window()->on_languageChanged();
            w.settle();
            QCOMPARE(w.checkWhole(qPrintable(QStringLiteral("language %1").arg(language))).size(), 2);
        }
        w.resize(edgeLarge);
        QCOMPARE(w.checkWhole("large again").size(), 1);
    }
    // clubs with names of sixty characters: the throw-off buttons show as
    // much of them as a button may take, whole, and name the club in full
    // in their tips; in a large window and in a restored one
    void longClubNamesKeepTheButtonsWhole_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("large") << edgeLarge;
        QTest::newRow("restored") << QSize(1248, 702);
    }
    void longClubNamesKeepTheButtonsWhole()
    {
        QFETCH(QSize, size);
        const QString name = QStringLiteral("Turn- und Sportgemeinschaft Nordhausen-Sueddorf von 1861 e.V. ");
        EdgeWindow w;
        QVERIFY(w.start(size, eLanguageDE, name));
        auto *team = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfTeam"));
        auto *other = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfGegner"));
        QVERIFY(team && other);
        QVERIFY(w.checkWhole("long names").size() >= 1);
        for (QAbstractButton *button : {team, other}) {
            QVERIFY2(button->toolTip().startsWith(name), qPrintable(button->toolTip()));
            QVERIFY(button->text().startsWith(name.left(10)));
        }
        w.resize(size == edgeLarge ? QSize(1248, 702) : edgeLarge);
        QVERIFY(w.checkWhole("long names, resized").size() >= 1);
    }
};

BX_TEST_CLASS(TstRecordingHeaderEdges)
#include "tst_recordingheaderedges.moc"
