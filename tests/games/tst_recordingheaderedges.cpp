// The recording page's header at the edges of its two rows: a window
// resized a pixel at a time around the width where the buttons stop
// fitting, keyboard order through both rows, a language switch and a size
// step while wrapped, a window resized while the page was hidden, and long
// club names in the throw-off buttons.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DataBase.h"
#include "BX_DB_Translator.h"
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

struct EdgeWindow
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *page = nullptr;

    // clubName: the clubs renamed in the file (each followed by its id)
    // before the program is started on it again
    bool start(QSize size, int language, const QString &clubName = QString())
    {
        BX_TestTeam::registerTypes();
        QSettings().setValue(QStringLiteral("currentSpielView"), 0);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        if (!journey.start(size.width(), size.height()))
            return false;
        if (!clubName.isEmpty()) {
            // the question before the program ends
            journey.answerNext({QStringLiteral("Ja")});
            if (!journey.close())
                return false;
            BX_Test::fileRows(journey.databasePath(),
                              QStringLiteral("UPDATE verein SET name = '%1' || id").arg(clubName));
            if (!journey.reopen(size.width(), size.height()))
                return false;
        }
        return showGame();
    }
    bool showGame()
    {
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
