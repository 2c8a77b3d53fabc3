// The export and accept buttons of a view share one row whose font is fitted
// to the view's width: the wished size where the row has room, smaller (down
// to the legible floor) where it has not. The views hidden in the stack at
// the start have no width of their own until they are first shown; shown,
// each fits its row to its width at once, exactly as a later resize fits it,
// and no button's text is cut.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget.h"
#include "BX_Util_Sizing.h"

#include <QPushButton>
#include <QtTest>

namespace {

const char *const rowButtons[] = {"pushButtonPrint1", "pushButtonPrint2", "pushButtonPrint3", "pushButtonAccept",
                                  "pushButtonReject"};

struct Row
{
    QList<int> px;      // font size of each shown button
    QList<int> widths;  // and its width
    QStringList cut;    // buttons narrower than their text needs
    int right = 0;      // the row's right end, in the view
};

Row rowOf(BX_UI_ViewWidget *view)
{
    Row row;
    for (const char *name : rowButtons) {
        auto *button = view->findChild<QPushButton *>(QLatin1String(name));
        if (!button || button->isHidden())
            continue;
        button->ensurePolished();
        row.px << button->font().pixelSize();
        row.widths << button->width();
        if (button->width() < button->sizeHint().width())
            row.cut << QLatin1String(name);
        row.right = std::max(row.right, button->mapTo(view, QPoint(button->width(), 0)).x());
    }
    return row;
}

}

class TstViewButtonRow : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void firstShownViewFitsItsRow_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("windowWidth"); // 0: as the start places it
        for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)})
            for (const int width : {0, 1000, 800})
                for (const int mode : {int(eViewTermine), int(eViewSpiele), int(eViewPlaybook)})
                    QTest::newRow(qPrintable(QStringLiteral("view %1, %2x%3, window %4")
                                                 .arg(mode)
                                                 .arg(screen.width())
                                                 .arg(screen.height())
                                                 .arg(width)))
                        << mode << screen << width;
    }

    void firstShownViewFitsItsRow()
    {
        QFETCH(int, mode);
        QFETCH(QSize, screen);
        QFETCH(int, windowWidth);
        BX_Test::Journey journey;
        QVERIFY(journey.start(screen.width(), screen.height()));
        BX_UI_Application *window = journey.window();
        if (windowWidth > 0) {
            // the window narrowed while the view is still hidden in the stack
            window->resize(windowWidth, window->height());
            QApplication::processEvents();
        }
        journey.clickHeader(mode);
        auto *view = qobject_cast<BX_UI_ViewWidget *>(window->view(mode));
        QVERIFY(view && view->isVisible());
        QApplication::processEvents();
        const Row first = rowOf(view);
        QVERIFY(!first.px.isEmpty());
        QVERIFY2(first.cut.isEmpty(), qPrintable(first.cut.join(QLatin1Char(' '))));
        QVERIFY(first.right <= view->width());
        for (const int px : first.px) {
            QCOMPARE(px, first.px.first()); // one size for the whole row
            QVERIFY(px >= BX_Util_Sizing::minimumFontPx);
        }

        // a resize that fits the row anew, then back: the same row
        const QSize size = window->size();
        window->resize(size.width() - 200, size.height());
        QApplication::processEvents();
        window->resize(size);
        QApplication::processEvents();
        const Row again = rowOf(view);
        QCOMPARE(again.px, first.px);
        QCOMPARE(again.widths, first.widths);
    }

    // A narrower window gives smaller buttons, never below the floor, never cut.
    void narrowerWindowShrinksTheRow()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_UI_Application *window = journey.window();
        journey.clickHeader(eViewTermine);
        auto *view = qobject_cast<BX_UI_ViewWidget *>(window->view(eViewTermine));
        QApplication::processEvents();
        const Row wide = rowOf(view);
        window->resize(760, window->height());
        QApplication::processEvents();
        const Row narrow = rowOf(view);
        QVERIFY(!narrow.px.isEmpty());
        QVERIFY(narrow.px.first() <= wide.px.first());
        QVERIFY(narrow.px.first() >= BX_Util_Sizing::minimumFontPx);
        if (narrow.px.first() > BX_Util_Sizing::minimumFontPx)
            QVERIFY2(narrow.cut.isEmpty(), qPrintable(narrow.cut.join(QLatin1Char(' '))));
    }
};

BX_TEST_CLASS(TstViewButtonRow)
#include "tst_viewbuttonrow.moc"
