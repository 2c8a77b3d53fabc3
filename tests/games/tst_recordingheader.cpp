// The live recording page's header in the real main window when the window
// is narrower than the screen its sizes come from (a restored window on a
// large screen): the buttons move to a second row instead of being cut, and
// go back to one row when the window is large again; while browsing and
// while recording, in each language.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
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

const QSize screenLarge(1920, 1080);
const QSize screenSmall(1366, 768);

struct HeaderWindow
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *page = nullptr;

    bool start(QSize size, int language)
    {
        BX_TestTeam::registerTypes();
        QSettings().setValue(QStringLiteral("currentSpielView"), 0);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        if (!journey.start(size.width(), size.height()))
            return false;
        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        if (!view)
            return false;
        BX_DataBase *db = journey.dataBase();
        BX_DB_Entity *game = db->getTableModel(eEntitySpiel)->getEntity(journey.fixture().firstGame);
        BX_DB_Entity *team = db->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren);
        BX_UI_ExplorerItem item(game, team, nullptr);
        journey.window()->on_explorerItemClicked(&item);
        page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        settle();
        return page && page->isVisible();
    }
    QFrame *header() const { return page->findChild<QFrame *>(QStringLiteral("frameHeader")); }
    void resize(QSize size)
    {
        journey.window()->resize(size);
        settle();
    }
    void settle()
    {
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            if (page)
                for (QAbstractAnimation *animation : page->findChildren<QAbstractAnimation *>())
                    if (animation->state() == QAbstractAnimation::Running)
                        animation->setCurrentTime(animation->totalDuration());
        }
    }
    // every shown button and label of the header whole and inside it; the
    // tops of the rows they sit in
    QSet<int> checkWhole(const char *step) const
    {
        QSet<int> rows;
        QFrame *frame = header();
        if (!frame) {
            QTest::qFail("the header is missing", __FILE__, __LINE__);
            return rows;
        }
        QList<QWidget *> parts;
        for (QAbstractButton *button : frame->findChildren<QAbstractButton *>())
            parts << button;
        for (QLabel *label : frame->findChildren<QLabel *>())
            parts << label;
        int checked = 0;
        for (QWidget *part : parts) {
            if (!part->isVisibleTo(frame) || part->inherits("QAbstractSpinBox") || part->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            ++checked;
            const QRect inFrame(part->mapTo(frame, QPoint(0, 0)), part->size());
            const QString where = QStringLiteral("%1: %2 \"%3\" at %4,%5 %6x%7 wants width %8, header %9x%10")
                                      .arg(QLatin1String(step), part->objectName(),
                                           part->property("text").toString())
                                      .arg(inFrame.x()).arg(inFrame.y()).arg(inFrame.width()).arg(inFrame.height())
                                      .arg(part->sizeHint().width())
                                      .arg(frame->width()).arg(frame->height());
            if (part->width() < part->sizeHint().width() || !frame->rect().contains(inFrame)) {
                QTest::qFail(qPrintable(where), __FILE__, __LINE__);
                return rows;
            }
            if (qobject_cast<QAbstractButton *>(part))
                rows.insert(inFrame.center().y());
        }
        if (checked < 4)
            QTest::qFail(qPrintable(QStringLiteral("%1: only %2 parts of the header shown").arg(QLatin1String(step)).arg(checked)),
                         __FILE__, __LINE__);
        return rows;
    }
};

} // namespace

class TstRecordingHeader : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screenLarge), 96); }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    void narrowWindowPutsTheButtonsInTwoRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("recording");
        QTest::newRow("German, browsing") << int(eLanguageDE) << false;
        QTest::newRow("German, recording") << int(eLanguageDE) << true;
        QTest::newRow("English, browsing") << int(eLanguageEN) << false;
        QTest::newRow("Hungarian, browsing") << int(eLanguageHU) << false;
        QTest::newRow("Hungarian, recording") << int(eLanguageHU) << true;
    }
    void narrowWindowPutsTheButtonsInTwoRows()
    {
        QFETCH(int, language);
        QFETCH(bool, recording);
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, language));
        if (recording) {
            auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(w.page->isRecording());
            w.settle();
        }
        // the whole screen: one row
        QCOMPARE(w.checkWhole("maximised").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());

        // a restored window of two thirds of the screen: whole buttons in two rows
        w.resize(QSize(1248, 702));
        QCOMPARE(w.checkWhole("restored").size(), 2);
        QVERIFY(w.page->isHeaderWrapped());

        // the stopwatch runs in the second row as in the first
        if (recording) {
            auto *stopwatch = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonStoppuhrStart"));
            QVERIFY(stopwatch && stopwatch->isVisible());
            QTest::mouseClick(stopwatch, Qt::LeftButton);
            QVERIFY(w.page->isStoppuhrRunning());
            w.settle();
            QCOMPARE(w.checkWhole("stopwatch running").size(), 2);
        } else {
            auto *other = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfGegner"));
            QVERIFY(other && other->isVisible());
            QTest::mouseClick(other, Qt::LeftButton);
            QVERIFY(other->isChecked());
        }

        // back to the whole screen: one row again, in the places of a page
        // that never wrapped
        w.resize(screenLarge);
        QCOMPARE(w.checkWhole("maximised again").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());
        for (const char *name : {"pushButtonAutoSave", "widgetAnwurf", "widgetStoppUhr"}) {
            QWidget *part = w.page->findChild<QWidget *>(QLatin1String(name));
            QVERIFY(part);
            QCOMPARE(part->parentWidget(), w.header());
        }
    }

    // the header's second row takes its height from the split as a page
    // built in that window does
    void narrowedPageSplitsAsOneBuiltNarrow_data()
    {
        QTest::addColumn<bool>("recording");
        QTest::newRow("browsing") << false;
        QTest::newRow("recording") << true;
    }
    void narrowedPageSplitsAsOneBuiltNarrow()
    {
        QFETCH(bool, recording);
        const QSize restored(1248, 702);
        const auto startRecording = [recording](HeaderWindow &w) {
            if (!recording)
                return;
            auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
            QVERIFY(start);
            QTest::mouseClick(start, Qt::LeftButton);
            QVERIFY(w.page->isRecording());
            w.settle();
        };
        QList<int> built;
        {
            HeaderWindow w;
            QVERIFY(w.start(restored, eLanguageDE));
            startRecording(w);
            QVERIFY(w.page->isHeaderWrapped());
            built = w.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes();
        }
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, eLanguageDE));
        startRecording(w);
        QVERIFY(!w.page->isHeaderWrapped());
        w.resize(restored);
        QVERIFY(w.page->isHeaderWrapped());
        QCOMPARE(w.page->findChild<QSplitter *>(QStringLiteral("splitter"))->sizes(), built);
    }

    void switchingRecordingInANarrowWindowKeepsEveryButtonWhole()
    {
        HeaderWindow w;
        QVERIFY(w.start(screenLarge, eLanguageDE));
        w.resize(QSize(1248, 702));
        auto *start = w.page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QVERIFY(start);
        for (int round = 0; round < 3; ++round) {
            QTest::mouseClick(start, Qt::LeftButton);
            w.settle();
            QVERIFY(w.checkWhole(w.page->isRecording() ? "recording" : "browsing").size() >= 1);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void windowOfTheScreenItsSizesComeFromKeepsOneRow_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(eLanguageDE);
        QTest::newRow("English") << int(eLanguageEN);
        QTest::newRow("Hungarian") << int(eLanguageHU);
    }
    void windowOfTheScreenItsSizesComeFromKeepsOneRow()
    {
        QFETCH(int, language);
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screenSmall), 96);
        HeaderWindow w;
        QVERIFY(w.start(screenSmall, language));
        QCOMPARE(w.checkWhole("1366x768").size(), 1);
        QVERIFY(!w.page->isHeaderWrapped());
    }
};

BX_TEST_CLASS(TstRecordingHeader)
#include "tst_recordingheader.moc"
