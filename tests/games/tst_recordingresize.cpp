// The live recording page in the real main window, the window made larger
// or smaller while the page is shown (a restored window maximised, a laptop
// put on a big screen and back): the page lays itself out as a page built
// at the new size does, the attack strip keeping its two tile rows close
// instead of taking all the height gained, and a split the coach dragged
// keeps the coach's share.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DataBase.h"
#include "BX_TestGamesChoice.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodySpielfeld.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Clock.h"

#include <QAbstractAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>

namespace {

// what the coach sees of the page's places
struct Shape
{
    QList<int> split;
    QList<QRect> tiles;
    QRect own;
    QRect opponent;
    QRect panel;
};

QString describe(const Shape &s)
{
    QStringList parts;
    for (int size : s.split)
        parts << QString::number(size);
    QString text = QStringLiteral("split %1").arg(parts.join(QLatin1Char('/')));
    if (!s.tiles.isEmpty()) {
        const QRect &a = s.tiles.first();
        const QRect &b = s.tiles.value(s.tiles.size() / 2);
        text += QStringLiteral(", first tiles at y %1 and %2, height %3").arg(a.y()).arg(b.y()).arg(a.height());
    }
    return text;
}

struct Window
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Spiel *view = nullptr;
    BX_UI_ViewWidget_SpielBodyAufzeichnung *page = nullptr;

    // the program started at that size on the recording page with the
    // fixture's first game shown
    bool start(QSize size)
    {
        BX_TestTeam::registerTypes();
        QSettings().setValue(QStringLiteral("currentSpielView"), 0);
        if (!journey.start(size.width(), size.height()))
            return false;
        journey.clickHeader(eViewSpiele);
        view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        if (!view)
            return false;
        BX_TestGames::chooseGame(journey);
        page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        settle();
        return page && page->isVisible() && !page->ownRow().isEmpty();
    }
    QSplitter *splitter() const { return page->findChild<QSplitter *>(QStringLiteral("splitter")); }
    void resize(QSize size)
    {
        journey.window()->resize(size);
        settle();
    }
    void startRecording()
    {
        auto *button = page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"));
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(page->isRecording());
        settle();
    }
    // the layouts run and the slide of the tables beside the panel ends
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            for (QAbstractAnimation *animation : page ? page->findChildren<QAbstractAnimation *>()
                                                      : QList<QAbstractAnimation *>())
                if (animation->state() == QAbstractAnimation::Running && !animation->parent()->inherits("QAbstractAnimation"))
                    animation->setCurrentTime(animation->totalDuration());
        }
    }
    Shape shape() const
    {
        Shape s;
        s.split = splitter()->sizes();
        for (const auto *row : {&page->ownRow(), &page->opponentRow()})
            for (const BX_UI_ViewWidget_SpielBodyAction *tile : *row)
                s.tiles << tile->geometry();
        s.own = page->ownTable()->geometry();
        s.opponent = page->opponentTable()->geometry();
        if (page->isRecording())
            s.panel = page->actionPanel()->geometry();
        return s;
    }
    // the splitter's handle dragged by dy pixels with the mouse
    void dragSplit(int dy)
    {
        QSplitterHandle *handle = splitter()->handle(1);
        QVERIFY(handle && handle->isVisible());
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(0, dy)), handle->mapToGlobal(QPointF(from + QPoint(0, dy))),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, dy));
        settle();
    }
};

void compareShapes(const Shape &got, const Shape &built, const char *step)
{
    const QString where = QStringLiteral("%1: %2, a page built at this size: %3")
                              .arg(QLatin1String(step), describe(got), describe(built));
    QVERIFY2(got.split == built.split, qPrintable(where));
    QVERIFY2(got.tiles == built.tiles, qPrintable(where));
    QVERIFY2(got.own == built.own && got.opponent == built.opponent, qPrintable(where));
    QVERIFY2(got.panel == built.panel, qPrintable(where));
}

const QSize small(1366, 768);
const QSize large(1920, 1080);
// a restored window of about two thirds of the large screen
const QSize restored(1248, 702);

} // namespace

class TstRecordingResize : public QObject
{
    Q_OBJECT

    // the page as the program builds it at that size, recording or not
    Shape built(QSize size, bool recording)
    {
        Window w;
        if (!w.start(size)) {
            QTest::qFail("the recording page did not come up", __FILE__, __LINE__);
            return {};
        }
        if (recording)
            w.startRecording();
        return w.shape();
    }

private slots:
    void resizedPageLaysOutAsOneBuiltAtThatSize_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<bool>("recording");
        QTest::newRow("1366x768 grown to 1920x1080") << QList<QSize>{small, large} << false;
        QTest::newRow("1920x1080 shrunk to 1366x768") << QList<QSize>{large, small} << false;
        QTest::newRow("restored window maximised") << QList<QSize>{restored, large} << false;
        QTest::newRow("grown and shrunk several times") << QList<QSize>{small, large, restored, large, small} << false;
        QTest::newRow("grown while recording") << QList<QSize>{small, large} << true;
        QTest::newRow("shrunk while recording") << QList<QSize>{large, small} << true;
        QTest::newRow("grown and shrunk while recording") << QList<QSize>{restored, large, small, large} << true;
    }
    void resizedPageLaysOutAsOneBuiltAtThatSize()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, recording);
        QMap<QString, Shape> reference;
        for (const QSize &size : sizes) {
            const QString key = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
            if (!reference.contains(key))
                reference.insert(key, built(size, recording));
            if (QTest::currentTestFailed())
                return;
        }
        Window w;
        QVERIFY(w.start(sizes.first()));
        if (recording)
            w.startRecording();
        compareShapes(w.shape(), reference.value(QStringLiteral("%1x%2").arg(sizes.first().width()).arg(sizes.first().height())),
                      "as started");
        for (int i = 1; i < sizes.size(); ++i) {
            const QSize &size = sizes.at(i);
            w.resize(size);
            const QByteArray step = QStringLiteral("after the resize to %1x%2").arg(size.width()).arg(size.height()).toLatin1();
            compareShapes(w.shape(), reference.value(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                          step.constData());
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(w.page->isRecording(), recording);
    }

    void resizedWhileAnotherPageIsShown_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QSize>("to");
        QTest::newRow("grown") << small << large;
        QTest::newRow("shrunk") << large << small;
    }
    // The coach looks at the first half, makes the window larger or smaller
    // and goes back to the recording: it comes back laid out for the new size.
    void resizedWhileAnotherPageIsShown()
    {
        QFETCH(QSize, from);
        QFETCH(QSize, to);
        const Shape reference = built(to, false);
        if (QTest::currentTestFailed())
            return;
        Window w;
        QVERIFY(w.start(from));
        auto *half = w.view->findChild<QPushButton *>(QStringLiteral("pushButtonHz1"));
        auto *back = w.view->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnung"));
        QVERIFY(half && back);
        QTest::mouseClick(half, Qt::LeftButton);
        w.settle();
        QVERIFY(!w.page->isVisible());
        w.resize(to);
        QTest::mouseClick(back, Qt::LeftButton);
        w.settle();
        QVERIFY(w.page->isVisible());
        compareShapes(w.shape(), reference, "back on the recording page");
    }

    void coachsSplitKeepsItsShare_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<bool>("recording");
        QTest::newRow("grown") << QList<QSize>{small, large} << false;
        QTest::newRow("grown and shrunk back") << QList<QSize>{small, large, small} << false;
        QTest::newRow("shrunk and grown while recording") << QList<QSize>{large, restored, large} << true;
    }
    // The coach pulled the strip larger: a larger or smaller window keeps
    // the coach's share of the height instead of the page's own split.
    void coachsSplitKeepsItsShare()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(bool, recording);
        Window w;
        QVERIFY(w.start(sizes.first()));
        if (recording)
            w.startRecording();
        const QList<int> own = w.splitter()->sizes();
        QCOMPARE(own.size(), 2);
        w.dragSplit(120);
        const QList<int> dragged = w.splitter()->sizes();
        QVERIFY2(dragged.first() > own.first() + 60, qPrintable(QStringLiteral("the drag left the split at %1 (was %2)")
                                                                   .arg(dragged.first()).arg(own.first())));
        const double share = double(dragged.first()) / (dragged.first() + dragged.last());
        for (int i = 1; i < sizes.size(); ++i) {
            w.resize(sizes.at(i));
            const QList<int> now = w.splitter()->sizes();
            const int total = now.first() + now.last();
            QVERIFY2(qAbs(now.first() - share * total) <= 1.0,
                     qPrintable(QStringLiteral("at %1x%2 the strip has %3 of %4, the coach's share is %5")
                                    .arg(sizes.at(i).width()).arg(sizes.at(i).height())
                                    .arg(now.first()).arg(total).arg(share)));
        }
        // the tables beside it take the rest of the height
        QCOMPARE(w.page->ownTable()->height(), w.splitter()->sizes().last());
    }

    void courtStaysOnThePage_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::newRow("maximised window made smaller") << QList<QSize>{large, restored};
        QTest::newRow("shrunk to the laptop's screen") << QList<QSize>{large, small};
        QTest::newRow("shrunk and grown again") << QList<QSize>{large, restored, large};
    }
    // The court for the throw's position floats over the page where the
    // coach dragged it. Dragged to the lower right corner of a large window,
    // it stays whole on the page when the window is made smaller: its
    // boards and its close button are still there to tap.
    void courtStaysOnThePage()
    {
        QFETCH(QList<QSize>, sizes);
        Window w;
        QVERIFY(w.start(sizes.first()));
        auto *position = w.page->actionPanel()->findChild<QPushButton *>(QStringLiteral("pushButtonPositionErfassen"));
        QVERIFY(position);
        if (!position->isChecked())
            position->click();
        w.startRecording();
        auto *goal = w.page->actionPanel()->findChild<QToolButton *>(QStringLiteral("toolButtonTor"));
        QVERIFY(goal && goal->isVisible());
        QTest::mouseClick(goal, Qt::LeftButton);
        BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table = w.page->ownTable();
        BX_UI_ViewWidget_TableView *view = table->tableView();
        QVERIFY(view->model()->rowCount() > 0);
        emit view->mouseClicked(QPointF(view->visualRect(view->model()->index(0, 0)).center()));
        w.settle();
        BX_UI_ViewWidget_SpielBodySpielfeld *court = w.page->spielfeld();
        QVERIFY(court->isVisible());
        // dragged as far to the lower right as the page lets it go
        court->updateSpielfeldGeometry(w.page->width(), w.page->height());
        w.settle();
        QVERIFY(w.page->rect().contains(court->geometry()));
        for (int i = 1; i < sizes.size(); ++i) {
            w.resize(sizes.at(i));
            QVERIFY(court->isVisible());
            QVERIFY2(w.page->rect().contains(court->geometry()),
                     qPrintable(QStringLiteral("at %1x%2 the court lies at %3,%4 %5x%6 on a page of %7x%8")
                                    .arg(sizes.at(i).width()).arg(sizes.at(i).height())
                                    .arg(court->x()).arg(court->y()).arg(court->width()).arg(court->height())
                                    .arg(w.page->width()).arg(w.page->height())));
        }
    }

    // The coach taps attacks of either side and the result buttons: the
    // table of the side that defends shows its defence column, the other its
    // attack column, each as wide as its contents. The tables and the panel
    // stand where the page places them for the columns shown now, not where
    // it placed them for the columns before (names cut shorter than the room
    // allows).
    void placesFollowTheTablesColumns_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");
        // Hungarian at the laptop's size: the panel at its least width and
        // the tables with less room than every name whole
        QTest::newRow("1366x768 de") << small << int(eLanguageDE);
        QTest::newRow("1366x768 hu") << small << int(eLanguageHU);
        QTest::newRow("1920x1080 hu") << large << int(eLanguageHU);
    }
    void placesFollowTheTablesColumns()
    {
        QFETCH(QSize, size);
        QFETCH(int, language);
        Window w;
        QVERIFY(w.start(size));
        BX_TestGames::switchLanguage(w.journey, eLanguageType(language));
        w.settle();
        w.startRecording();
        const auto placed = [&w](const QString &step) {
            w.settle();
            const BX_UI_ViewWidget_SpielBodyAufzeichnung::Places now = w.page->places();
            const QString where = QStringLiteral("%1: own table %2, opponent's %3, panel %4 wide; placed anew %5, %6, %7")
                                      .arg(step)
                                      .arg(w.page->ownTable()->width())
                                      .arg(w.page->opponentTable()->width())
                                      .arg(w.page->actionPanel()->width())
                                      .arg(now.left.width())
                                      .arg(now.right.width())
                                      .arg(now.actions.width());
            QVERIFY2(w.page->ownTable()->geometry() == now.left, qPrintable(where));
            QVERIFY2(w.page->opponentTable()->geometry() == now.right, qPrintable(where));
            QVERIFY2(w.page->actionPanel()->geometry() == now.actions, qPrintable(where));
        };
        placed(QStringLiteral("recording started"));
        auto *goal = w.page->actionPanel()->findChild<QToolButton *>(QStringLiteral("toolButtonTor"));
        QVERIFY(goal);
        for (const auto *row : {&w.page->opponentRow(), &w.page->ownRow()})
            for (int i = 0; i < std::min<int>(2, int(row->size())); ++i) {
                BX_UI_ViewWidget_SpielBodyAction *tile = row->at(i);
                w.page->scrollArea()->ensureWidgetVisible(tile);
                w.settle();
                QTest::mouseClick(tile, Qt::LeftButton);
                placed(QStringLiteral("tile %1 of the %2 row tapped").arg(i + 1).arg(row == &w.page->ownRow() ? "own" : "opponent's"));
                if (QTest::currentTestFailed())
                    return;
                if (goal->isVisible() && goal->isEnabled()) {
                    QTest::mouseClick(goal, Qt::LeftButton);
                    placed(QStringLiteral("goal given to tile %1").arg(i + 1));
                    if (QTest::currentTestFailed())
                        return;
                }
            }
    }

    // Where the names need the room, the panel sets its widest texts on
    // three lines: each button keeps the words the translation gives it, in
    // their order, a word divided by the translation stays divided there,
    // and a text on two lines comes back as it was when the room is there
    // again (the German texts, the larger screen).
    void panelTextsKeepTheirWords_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("threeLines");
        // narrower than the laptop's screen: the panel at its least width
        // leaves the tables less than the names need
        QTest::newRow("1200x768 hu") << QSize(1200, 768) << int(eLanguageHU) << true;
        QTest::newRow("1366x768 hu") << small << int(eLanguageHU) << false;
        QTest::newRow("1920x1080 hu") << large << int(eLanguageHU) << false;
        QTest::newRow("1366x768 de") << small << int(eLanguageDE) << false;
    }
    void panelTextsKeepTheirWords()
    {
        QFETCH(QSize, size);
        QFETCH(int, language);
        QFETCH(bool, threeLines);
        QSettings().setValue(QStringLiteral("AbwehrErfassen"), true);
        Window w;
        QVERIFY(w.start(size));
        BX_TestGames::switchLanguage(w.journey, eLanguageType(language));
        w.settle();
        w.startRecording();
        // the texts as the translation gives them, on a panel never laid out
        BX_UI_ViewWidget_SpielBodyAufzeichnungen fresh(w.journey.dataBase(), nullptr);
        const auto words = [](QString text) {
            text.replace(QStringLiteral("-\n"), QStringLiteral("-"));
            return text.simplified();
        };
        int onThree = 0;
        for (QToolButton *button : w.page->actionPanel()->findChildren<QToolButton *>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            const auto *given = fresh.findChild<QToolButton *>(button->objectName());
            QVERIFY(given);
            QCOMPARE(words(button->text()), words(given->text()));
            const int lines = int(button->text().count(QLatin1Char('\n'))) + 1;
            QVERIFY2(lines <= 3, qPrintable(button->text()));
            if (lines > int(given->text().count(QLatin1Char('\n'))) + 1)
                ++onThree;
            else
                QCOMPARE(button->text(), given->text());
        }
        QCOMPARE(onThree > 0, threeLines);
        // in German the room is there again: every text as given
        if (threeLines) {
            BX_TestGames::switchLanguage(w.journey, eLanguageDE);
            w.settle();
            BX_UI_ViewWidget_SpielBodyAufzeichnungen german(w.journey.dataBase(), nullptr);
            for (QToolButton *button : w.page->actionPanel()->findChildren<QToolButton *>())
                if (button->isVisible())
                    QCOMPARE(button->text(), german.findChild<QToolButton *>(button->objectName())->text());
        }
    }

    // The strip's sideways bar shows while the coach moves the strip (the
    // wheel here, a swipe on the screen). Where the page has the room, the
    // bar comes in room kept for it below the rows: no row of the tiles is
    // covered or moved, and the panel below stays where the coach's finger
    // is. In a window too low for that room the bar does not show at all;
    // the strip still moves.
    void sidewaysBarCoversNoRow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("room");
        QTest::newRow("1920x1080") << large << true;
        QTest::newRow("1366x768") << small << true;
        QTest::newRow("a low window, 1366x560") << QSize(1366, 560) << false;
    }
    void sidewaysBarCoversNoRow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, room);
        Window w;
        QVERIFY(w.start(size));
        w.startRecording();
        BX_UI_ViewWidget_ScrollArea *strip = w.page->scrollArea();
        QScrollBar *sideways = strip->horizontalScrollBar();
        QVERIFY2(sideways->maximum() > 0, "the fixture's game has more attacks than the strip shows");
        const QRect panel = w.page->actionPanel()->geometry();
        const QList<int> split = w.splitter()->sizes();
        // each tile's height in the strip: the bar coming moves none of them
        // up or down under the coach's finger
        const auto tileHeights = [&w, strip] {
            QList<int> ys;
            for (const auto *row : {&w.page->ownRow(), &w.page->opponentRow()})
                for (const BX_UI_ViewWidget_SpielBodyAction *tile : *row)
                    ys << tile->mapTo(strip, QPoint(0, 0)).y();
            return ys;
        };
        const QList<int> heights = tileHeights();
        const int before = sideways->value();
        const QPointF at = QRectF(strip->viewport()->rect()).center();
        // towards the first attack where the strip stands at its newest, else on
        const QPoint delta(before > sideways->minimum() ? 120 : -120, 0);
        QWheelEvent wheel(at, strip->viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(strip->viewport(), &wheel);
        w.settle();
        QVERIFY2(sideways->value() != before, qPrintable(QStringLiteral("the wheel left the strip at %1 of %2")
                                                            .arg(before).arg(sideways->maximum())));
        QCOMPARE(sideways->isVisible(), room);
        QCOMPARE(w.splitter()->sizes(), split);
        QCOMPARE(w.page->actionPanel()->geometry(), panel);
        QCOMPARE(tileHeights(), heights);
        // every tile shown lies whole in the strip's height; a strip short
        // of room gives way by its bottom frame line, below the tiles' text
        const int givenWay = room ? 0 : strip->frameWidth();
        for (const auto *row : {&w.page->ownRow(), &w.page->opponentRow()})
            for (const BX_UI_ViewWidget_SpielBodyAction *tile : *row) {
                if (!tile->isVisible())
                    continue;
                const QRect onStrip(tile->mapTo(strip->viewport(), QPoint(0, 0)), tile->size());
                QVERIFY2(onStrip.top() >= 0 && onStrip.bottom() < strip->viewport()->height() + givenWay,
                         qPrintable(QStringLiteral("a tile at %1..%2 in a strip %3 px high")
                                        .arg(onStrip.top()).arg(onStrip.bottom()).arg(strip->viewport()->height())));
            }
    }

    // A tap on a tile chooses its attack, a swipe that starts on a tile
    // moves the strip. The tile keeps the release for itself: the strip's
    // sideways bar still goes a moment later (it stayed for good after any
    // tap), and the swipe's release chooses no tile.
    void tileTapOrSwipeLeavesNoBar_data()
    {
        QTest::addColumn<bool>("swipe");
        QTest::newRow("a tap on a tile") << false;
        QTest::newRow("a swipe from a tile") << true;
    }
    void tileTapOrSwipeLeavesNoBar()
    {
        QFETCH(bool, swipe);
        BX_Util_Clock::setManual(100000);
        const auto restore = qScopeGuard([] { BX_Util_Clock::useSystemClock(); });
        Window w;
        QVERIFY(w.start(small));
        w.startRecording();
        BX_UI_ViewWidget_ScrollArea *strip = w.page->scrollArea();
        QScrollBar *sideways = strip->horizontalScrollBar();
        BX_UI_ViewWidget_SpielBodyAction *tile = w.page->opponentRow().at(1);
        QVERIFY(!tile->selected);
        const int before = sideways->value();
        const QPoint at = tile->rect().center();
        QTest::mousePress(tile, Qt::LeftButton, Qt::NoModifier, at);
        BX_Util_Clock::advance(50);
        // towards the first attack where the strip stands at its newest, else on
        const int dx = before > sideways->minimum() ? 60 : -60;
        if (swipe)
            for (int step = 1; step <= 6; ++step) {
                QTest::mouseMove(tile, at + QPoint(step * dx / 6, 0));
                BX_Util_Clock::advance(20);
            }
        QTest::mouseRelease(tile, Qt::LeftButton, Qt::NoModifier, swipe ? at + QPoint(dx, 0) : at);
        w.settle();
        QCOMPARE(tile->selected, !swipe);
        if (swipe)
            QVERIFY2(sideways->value() != before, "the swipe left the strip where it stood");
        for (int i = 0; i < 3; ++i) {
            BX_Util_Clock::advance(1000);
            w.settle();
        }
        QVERIFY(!sideways->isVisible());
    }
};

BX_TEST_CLASS(TstRecordingResize)

#include "tst_recordingresize.moc"
