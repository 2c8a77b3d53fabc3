// The legibility rule of the sizing service on its own: the floor, fitting a
// text by size, wrap or elision, the check that names what breaks the rule,
// and window places clamped into the screen after the screen changed.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Each slot below that has a _data twin runs once per row that the twin adds, and QFETCH reads
// that row's columns by their names.
class TstLegibilityRule : public QObject
{
    Q_OBJECT

private slots:
    // As the rows show, legiblePx raises a size below the floor to 9 px, or to 11 px when the
    // second argument is true, and leaves larger sizes as they are. A negative size also comes
    // back as the floor.
    void floor_data()
    {
        QTest::addColumn<int>("px");
        QTest::addColumn<bool>("touch");
        QTest::addColumn<int>("legible");
        QTest::newRow("tiny") << 5 << false << 9;
        QTest::newRow("at the floor") << 9 << false << 9;
        QTest::newRow("above") << 14 << false << 14;
        QTest::newRow("touch tiny") << 8 << true << 11;
        QTest::newRow("touch above") << 16 << true << 16;
        QTest::newRow("nonsense") << -3 << false << 9;
    }
    void floor()
    {
        QFETCH(int, px);
        QFETCH(bool, touch);
        QFETCH(int, legible);
        QCOMPARE(BX_Util_Sizing::legiblePx(px, touch), legible);
    }

    void fittingSizeStopsAtTheFloor()
    {
        QFont font;
        const QString text = QStringLiteral("Zuordnungsfehler");
        font.setPixelSize(20);
        // The room is the text's own width at 20 px, so the wished size fits exactly.
        const int wide = QFontMetrics(font).horizontalAdvance(text);
        // room enough: the wished size stays
        QCOMPARE(BX_Util_Sizing::fittingPx(font, text, wide, 20), 20);
        // less room: smaller, and it fits
        const int px = BX_Util_Sizing::fittingPx(font, text, wide / 2 + 10, 20);
        QVERIFY(px < 20 && px >= BX_Util_Sizing::minimumFontPx);
        font.setPixelSize(px);
        // The returned size is measured again to prove that the text fits the room at that size.
        QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= wide / 2 + 10);
        // no room: never below the floor
        QCOMPARE(BX_Util_Sizing::fittingPx(font, text, 3, 20), BX_Util_Sizing::minimumFontPx);
        QCOMPARE(BX_Util_Sizing::fittingPx(font, text, 3, 20, true), BX_Util_Sizing::minimumTouchFontPx);
    }

    void wrappingBreaksAtSpacesOnly()
    {
        QFont font;
        font.setPixelSize(12);
        const QFontMetrics fm(font);
        // This room holds "Zweikampf" alone but not the whole text, so the only break the result
        // may take is at the space.
        const int room = fm.horizontalAdvance(QStringLiteral("Zweikampf gew"));
        QCOMPARE(BX_Util_Sizing::wrapped(font, QStringLiteral("Zweikampf gewonnen"), room, 2),
                 QStringLiteral("Zweikampf\ngewonnen"));
        // one word wider than the room, or more lines than allowed: no wrap
        QCOMPARE(BX_Util_Sizing::wrapped(font, QStringLiteral("Zuordnungsfehlerhaftigkeit"), room, 3), QString());
        QCOMPARE(BX_Util_Sizing::wrapped(font, QStringLiteral("a b c d e f g h i j k l m n o p q r s t u v w x y z "
                                                              "Zweikampf Zweikampf Zweikampf"),
                                         room, 2),
                 QString());
    }

    // a list cell of two lines: every break falls at a space, and what does
    // not fit ends in "…", never in half a word
    void wrappedElidedBreaksAtSpacesOnly_data()
    {
        // roomOf is not shown. Its width in the test font becomes the room, and each string ends
        // inside a word of its text, so a cut that ignored spaces would split that word.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("roomOf");
        BX_TestFaces::addColumn();
        // The face suffix keeps row names unique across the faces.
        for (int face : BX_TestFaces::all()) {
            const QString tag = BX_TestFaces::suffix(face);
            QTest::newRow(qPrintable(QStringLiteral("two lines") + tag))
                << QStringLiteral("Gegenstoß über Außen") << QStringLiteral("Gegenstoß üb") << face;
            QTest::newRow(qPrintable(QStringLiteral("longer than two") + tag))
                << QStringLiteral("Schneller Übergang nach Ballgewinn im Rückraum links") << QStringLiteral("Schneller Über")
                << face;
            QTest::newRow(qPrintable(QStringLiteral("one long word") + tag))
                << QStringLiteral("Tempogegenstoßübergang") << QStringLiteral("Tempogegen") << face;
        }
    }
    void wrappedElidedBreaksAtSpacesOnly()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QString, text);
        QFETCH(QString, roomOf);
        QFont font(QStringLiteral("Helvetica"));
        font.setPixelSize(13);
        const QFontMetrics fm(font);
        // The room is measured with the same font that is handed to wrappedElided, so the mid-word
        // cut is exact.
        const int room = fm.horizontalAdvance(roomOf);
        const QString shown = BX_Util_Sizing::wrappedElided(font, text, room, 2);
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() <= 2, qPrintable(shown));
        QString before;
        // before collects the lines checked so far, each followed by the space that the break
        // replaced.
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(fm.horizontalAdvance(lines.at(i)) <= room, qPrintable(lines.at(i)));
            const bool elided = lines.at(i).endsWith(QChar(0x2026));
            if (i + 1 < lines.size()) {
                // a line before the last is whole words followed by a space
                before += lines.at(i) + QLatin1Char(' ');
                // Each line before the last must continue the text from where the previous lines
                // ended, so every break lies at a space.
                QVERIFY2(text.startsWith(before), qPrintable(shown));
            } else if (!elided) {
                // If the last line is not elided, all the lines joined with spaces must rebuild
                // the whole text.
                QCOMPARE(before + lines.at(i), text);
            } else {
                // If the last line is elided, what remains after dropping the "…" must still be a
                // prefix of the text, continuing from the earlier lines.
                QVERIFY2(text.startsWith(before + lines.at(i).chopped(1)), qPrintable(shown));
            }
        }
        // Whatever the line split, the result is either elided or the complete text.
        QVERIFY(shown.endsWith(QChar(0x2026)) || shown.split(QLatin1Char('\n')).join(QLatin1Char(' ')) == text);
    }

    // a button's popup opens below it, above it when the screen ends below,
    // and always inside the screen and off the button
    void popupOpensBesideItsButton_data()
    {
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QSize>("popup");
        const QSize menu(180, 90);
        QTest::newRow("room below") << QRect(100, 100, 120, 30) << menu;
        // The button ends at y 760 and 760 + 90 > 768, so there is no room below and the popup
        // must open above it.
        QTest::newRow("bottom of the screen") << QRect(100, 720, 120, 40) << menu;
        // 1300 + 180 > 1366, so the popup must be pushed left to stay inside the screen.
        QTest::newRow("right edge") << QRect(1300, 700, 66, 40) << menu;
        // Above needs 300 - 400 < 0 and below needs 500 + 400 > 768. Any 400 px high popup in a
        // 768 px screen overlaps rows 300..499, so only a place to the left or right passes both
        // checks.
        QTest::newRow("higher than either side") << QRect(600, 300, 120, 200) << QSize(180, 400);
    }
    void popupOpensBesideItsButton()
    {
        QFETCH(QRect, button);
        QFETCH(QSize, popup);
        const QRect screen(0, 0, 1366, 768);
        // popupPosition returns only the top-left corner, and the size is the popup's own.
        const QRect shown(BX_Util_Sizing::popupPosition(button, popup, screen), popup);
        QVERIFY(screen.contains(shown));
        QVERIFY(!shown.intersects(button));
    }

    void elidedTextKeepsTheFullTextAsTooltip()
    {
        QWidget window;
        auto *label = new QLabel(&window);
        label->setGeometry(0, 0, 60, 30);
        window.show();
        const QString text = QStringLiteral("Auslösehandlung exportieren");
        // A 60 px label cannot show this text, so showFitting returns false, elides the text and
        // puts the full text in the tooltip.
        QVERIFY(!BX_Util_Sizing::showFitting(label, text));
        QVERIFY(label->text().endsWith(QChar(0x2026)));
        QCOMPARE(label->toolTip(), text);
        QCOMPARE(BX_Util_Sizing::fullText(label), text);
        // An elided text that has its full text in the tooltip is not a breach.
        QVERIFY(BX_Util_Sizing::legibilityFindings(&window).isEmpty());
        label->resize(600, 30);
        // Once the label is wide enough, the text is shown whole and the tooltip is cleared again.
        QVERIFY(BX_Util_Sizing::showFitting(label, text));
        QCOMPARE(label->text(), text);
        QVERIFY(label->toolTip().isEmpty());
    }

    // the check names what is cut, too small, off screen or drawn over another
    void checkNamesEachBreach()
    {
        QWidget window;
        // Each child below breaks one rule, except the last, which fits.
        window.resize(400, 200);
        auto *cut = new QPushButton(QStringLiteral("Auslösehandlung exportieren"), &window);
        cut->setObjectName(QStringLiteral("pushButtonCut"));
        cut->setGeometry(0, 0, 50, 30);
        auto *tiny = new QLabel(QStringLiteral("Wurf"), &window);
        tiny->setObjectName(QStringLiteral("labelTiny"));
        // A 5 px font is below the 9 px floor.
        tiny->setStyleSheet(QStringLiteral("font-size: 5px"));
        tiny->setGeometry(0, 40, 100, 30);
        auto *first = new QLabel(QStringLiteral("Team"), &window);
        first->setObjectName(QStringLiteral("labelTeam"));
        first->setGeometry(0, 100, 100, 30);
        auto *second = new QLabel(QStringLiteral("Mannschaft"), &window);
        second->setObjectName(QStringLiteral("labelMannschaft"));
        // This label covers x 20..119 and the one before covers 0..99 on the same rows, so the two
        // overlap.
        second->setGeometry(20, 100, 100, 30);
        auto *frame = new QFrame(&window);
        frame->setGeometry(200, 0, 100, 20);
        auto *below = new QLabel(QStringLiteral("Spielstand"), frame);
        below->setObjectName(QStringLiteral("labelBelow"));
        // The frame is 20 px high and the label starts at y 40 inside it, so none of the label can
        // be seen.
        below->setGeometry(0, 40, 100, 20);
        auto *fits = new QPushButton(QStringLiteral("Ok"), &window);
        fits->setObjectName(QStringLiteral("pushButtonFits"));
        fits->setGeometry(300, 150, 90, 30);
        window.show();
        // The check runs only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList named;
        for (const BX_Util_Sizing::Finding &f : BX_Util_Sizing::legibilityFindings(&window))
            named << f.objectName + QLatin1Char(':') + f.what;
        QVERIFY2(named.contains(QStringLiteral("pushButtonCut:text wider than its room")), qPrintable(named.join('\n')));
        QVERIFY2(named.contains(QStringLiteral("labelTiny:font below the floor")), qPrintable(named.join('\n')));
        // The finding is named on labelTeam, against labelMannschaft.
        QVERIFY2(named.contains(QStringLiteral("labelTeam:drawn over labelMannschaft")), qPrintable(named.join('\n')));
        QVERIFY2(named.contains(QStringLiteral("labelBelow:cut off entirely")), qPrintable(named.join('\n')));
        for (const QString &n : named)
            QVERIFY2(!n.startsWith(QStringLiteral("pushButtonFits")), qPrintable(n));
        for (const BX_Util_Sizing::Finding &f : BX_Util_Sizing::legibilityFindings(&window)) {
            if (f.objectName != QLatin1String("pushButtonCut"))
                continue;
            QVERIFY(f.toString().contains(QStringLiteral("pushButtonCut")));
            QVERIFY(f.toString().contains(QStringLiteral("Auslösehandlung exportieren")));
            // needed and room are compared for the cut button, so the finding carries its widths
            // as well as its name.
            QVERIFY(f.needed > f.room);
        }
    }
};

// clampedWindowGeometry is tested directly, then on a window that restores a stored place which no
// longer fits the screen.
class TstWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void clamped_data()
    {
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("placed");
        const QRect laptop(0, 0, 1366, 768);
        QTest::newRow("fits already") << QRect(100, 50, 1000, 600) << laptop << QRect(100, 50, 1000, 600);
        // The minimum for this screen is 640x480. The size grows to it and the place is kept.
        QTest::newRow("tiny grows to the minimum") << QRect(100, 20, 200, 100) << laptop << QRect(100, 20, 640, 480);
        // The bottom edge 20 + 768 passes the screen, and the height equals the screen's, so the
        // window moves up to y 0.
        QTest::newRow("bottom below the screen") << QRect(0, 20, 1366, 768) << laptop << QRect(0, 0, 1366, 768);
        // The window is larger than the screen, so it shrinks to the screen and moves to its
        // corner.
        QTest::newRow("from a larger screen") << QRect(1500, 900, 1900, 1000) << laptop << QRect(0, 0, 1366, 768);
        // The place is moved right onto the screen, and the size is kept.
        QTest::newRow("left of the screen") << QRect(-500, 100, 1000, 600) << laptop << QRect(0, 100, 1000, 600);
        // The available area starts at 1920,30, so the stored 0,0 moves to that corner.
        QTest::newRow("screen with an offset") << QRect(0, 0, 900, 600) << QRect(1920, 30, 1366, 738)
                                               << QRect(1920, 30, 900, 600);
    }
    void clamped()
    {
        QFETCH(QRect, stored);
        QFETCH(QRect, available);
        QFETCH(QRect, placed);
        // The minimum passed in is derived from the same available area.
        QCOMPARE(BX_Util_Sizing::clampedWindowGeometry(stored, available, BX_Util_Sizing::minimumWindowSize(available)),
                 placed);
    }

    // the program started again after the screen changed: the stored tiny
    // window low on a larger screen comes back whole and usable
    void restoredWindowIsInsideTheScreen()
    {
        // Settings are cleared, so the geometry stored below is the only one the window finds.
        BX_Test::clearSettings();
        {
            QWidget probe;
            // This is a place 1700,1000 of 200x100, off a 1366x768 screen and below the minimum
            // size.
            probe.setGeometry(1700, 1000, 200, 100);
            QSettings().setValue(QStringLiteral("BrontexGeometry"), probe.saveGeometry());
        }
        const QString path = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(path));
        QSettings().setValue(QStringLiteral("BrontexDatabase"), path);
        // The window sees a 1366x768 screen at 96 dpi whatever screen the test runs on.
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        QRect g;
        {
            auto window = std::make_unique<BX_UI_Application>(nullptr);
            // The facade is fetched before the window is destroyed, so it can still be reached
            // once the window is gone.
            BX_DataBase *facade = window->getDataBase();
            QVERIFY(window->isDataBaseReady());
            g = window->geometry();
            window.reset();
            delete facade; // the window does not own its facade
        }
        // The override is lifted before the checks, so a failing QVERIFY cannot leave it set for
        // later tests.
        BX_Util_Sizing::clearScreenOverride();
        QVERIFY2(QRect(0, 0, 1366, 768).contains(g),
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
        // The window must come back at least at the 640x480 minimum.
        QVERIFY(g.width() >= 640 && g.height() >= 480);
    }
};

BX_TEST_CLASS(TstLegibilityRule)
BX_TEST_CLASS(TstWindowPlacement)

#include "tst_layout_rule.moc"
