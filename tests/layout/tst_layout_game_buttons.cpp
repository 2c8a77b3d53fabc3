// The games view's bottom row (the two exports, accept and reject) on a
// game's evaluation page: every button shows its whole text, in the window
// filling the screen and in the normal window the program opens when it is
// not maximised (about 65 % of the screen), in German, English and Hungarian.
#include "BX_TestLayout.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"

#include <QPushButton>

namespace {

// the buttons whose text does not fit them, with the room they lack
QStringList cutButtons(QWidget *view)
{
    // Each of the four bottom-row buttons is looked up by name. A missing one is itself a finding,
    // a hidden one is passed over, and a visible one must be at least as wide as its size hint.
    QStringList cut;
    for (const char *name : {"pushButtonPrint1", "pushButtonPrint2", "pushButtonAccept", "pushButtonReject"}) {
        auto *button = view->findChild<QPushButton *>(QLatin1String(name));
        if (!button) {
            cut << QStringLiteral("%1 missing").arg(QLatin1String(name));
            continue;
        }
        if (!button->isVisible())
            continue;
        const int needed = button->sizeHint().width();
        if (button->width() < needed)
            cut << QStringLiteral("%1 \"%2\": %3 px of %4 (font %5 px, view %6 px)").arg(QLatin1String(name), button->text())
                       .arg(button->width()).arg(needed).arg(button->font().pixelSize()).arg(view->width());
        // geometry() is in the coordinates of the button's parent, and its right edge is compared
        // with the view's width.
        if (button->geometry().right() > view->width())
            cut << QStringLiteral("%1 \"%2\" reaches past the view").arg(QLatin1String(name), button->text());
    }
    return cut;
}

}

class TstLayoutGameButtons : public QObject
{
    Q_OBJECT

private slots:
    void rowIsWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("normalWindow");
        BX_TestFaces::addColumn();
        const char *names[] = {"de", "en", "hu"};
        // A row is made for each screen, language, window state and face. Two screens, three
        // languages and two states make twelve rows per face, named like "1366x768 de normal
        // window" plus the face's suffix.
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
            for (int language = 0; language < 3; ++language)
                for (bool normal : {false, true})
                    for (int face : BX_TestFaces::all())
                        QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3 %4")
                                                     .arg(screen.width())
                                                     .arg(screen.height())
                                                     .arg(QLatin1String(names[language]))
                                                     .arg(normal ? "normal window" : "full screen")
                                                 + BX_TestFaces::suffix(face)))
                            << screen << language << normal << face;
    }
    void rowIsWhole()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QFETCH(bool, normalWindow);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        if (normalWindow) {
            // The normal window is 65 % of each side with integer division, so 1366×768 becomes
            // 887×499 and 1920×1080 becomes 1248×702.
            walk.window()->resize(screen.width() * 65 / 100, screen.height() * 65 / 100);
            walk.settle();
        }
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, walk.journey.fixture().firstGame));
        // The buttons are measured on the evaluation page of the fixture's first game.
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonAuswertung")));
        walk.settle();
        QWidget *view = walk.window()->view(eViewSpiele);
        QVERIFY(view && view->isVisible());
        const QStringList cut = cutButtons(view);
        // All cut buttons are named in one failure message, one per line.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // The window state goes into the check's label, so the two walks of one screen and
        // language are told apart.
        walk.check(QStringLiteral("game buttons %1").arg(normalWindow ? "normal window" : "full screen"));
    }
};

BX_TEST_CLASS_FACES(TstLayoutGameButtons)
#include "tst_layout_game_buttons.moc"
