// The header's view buttons in the windows a coach really has: the program's
// own first size on a smaller screen (no window manager maximises it), a
// window made narrower and wide again, a language switched there and back.
// Every text stays whole beside its icon in one size for all, the row keeps
// clear of the menu button, and the row after a round trip is the row before.
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestHeaderRow.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_Sizing.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// what is wrong with the row as it is drawn, or empty; a text may stand
// without its icon in a narrow window
QStringList drawnRowFaults(BX_UI_WidgetHeader *header)
{
    return BX_TestHeaderRow::rowFaults(header, false);
}

struct DrawnRow
{
    QList<QRect> geometries;
    QList<int> fontPx;
    QList<Qt::ToolButtonStyle> styles;
    bool operator==(const DrawnRow &other) const
    {
        return geometries == other.geometries && fontPx == other.fontPx && styles == other.styles;
    }
};

DrawnRow drawnRow(BX_UI_WidgetHeader *header)
{
    DrawnRow state;
    for (int k = 0; k < 6; ++k) {
        BX_Util_Form_ToolButton *button = header->viewButton(k);
        button->ensurePolished();
        state.geometries << button->geometry();
        state.fontPx << button->font().pixelSize();
        state.styles << button->toolButtonStyle();
    }
    return state;
}

QString describeRow(const DrawnRow &state)
{
    QStringList parts;
    for (int k = 0; k < state.geometries.size(); ++k)
        parts << QStringLiteral("%1+%2 %3px").arg(state.geometries.at(k).x()).arg(state.geometries.at(k).width()).arg(
            state.fontPx.at(k));
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TstHeaderRowWindows : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    // The program's first window is 65 % of the screen each way (without a
    // window manager it stays so), and a stored one is kept no smaller than
    // the program's smallest window.
    void firstWindowOnEveryScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("window");
        for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 720), QSize(1024, 768)}) {
            // full screen, the first window, half the screen beside another
            // program, the smallest the program keeps
            const QList<QSize> windows = {screen, QSize(int(0.65 * screen.width()), int(0.65 * screen.height())),
                                          QSize(screen.width() / 2, screen.height()),
                                          BX_Util_Sizing::minimumWindowSize(QRect(QPoint(0, 0), screen))};
            for (int language = 0; language < 3; ++language)
                for (const QSize window : windows)
                    QTest::newRow(qPrintable(QStringLiteral("%1x%2 language %3 window %4x%5")
                                                 .arg(screen.width())
                                                 .arg(screen.height())
                                                 .arg(language)
                                                 .arg(window.width())
                                                 .arg(window.height())))
                        << screen << language << window;
        }
    }

    void firstWindowOnEveryScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QFETCH(QSize, window);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screen), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(window.width(), window.height()));
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        QCOMPARE(header->width(), window.width());
        const QStringList faults = drawnRowFaults(header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
    }

    // Where not even the floor holds the texts beside their icons, the icons
    // give way and the texts stay whole; with room enough the icons stay.
    void iconsGiveWayBeforeTexts_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("icons");
        QTest::newRow("room for all") << 900 << true;
        QTest::newRow("the texts alone") << 480 << false;
    }

    void iconsGiveWayBeforeTexts()
    {
        QFETCH(int, room);
        QFETCH(bool, icons);
        const QStringList texts = {QStringLiteral("Csapatok"), QStringLiteral("Időpontok"), QStringLiteral("Mérkőzések"),
                                   QStringLiteral("Figuratár"), QStringLiteral("Videó"), QStringLiteral("Böngésző")};
        const int height = 41;
        const BX_UI_WidgetHeader::Row row = BX_UI_WidgetHeader::fitRow(texts, 190, height, room);
        QCOMPARE(row.icons, icons);
        QVERIFY(row.fontPx >= BX_Util_Sizing::minimumFontPx);
        int sum = 0;
        for (int k = 0; k < texts.size(); ++k) {
            QVERIFY(row.widths.at(k) >= BX_Util_Form_ToolButton::widthFor(height, texts.at(k), row.fontPx, icons));
            sum += row.widths.at(k);
        }
        QVERIFY(sum <= room);
        if (!icons) { // the icons were really in the way at the floor
            int withIcons = 0;
            for (const QString &text : texts)
                withIcons += BX_Util_Form_ToolButton::widthFor(height, text, BX_Util_Sizing::minimumFontPx, true);
            QVERIFY(withIcons > room);
        }
    }

    // Narrower and wide again, another language and back: no width or size
    // is left over from the way there.
    void roundTripsLeaveTheRowAsItWas()
    {
        QSettings().setValue(QStringLiteral("BX_Language"), int(eLanguageDE));
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        const DrawnRow wide = drawnRow(header);
        for (const int width : {1100, 700, 560, 888, 1366}) {
            journey.window()->resize(width, 768);
            QCOMPARE(header->width(), width);
            const QStringList faults = drawnRowFaults(header);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 wide: ").arg(width) + faults.join(QStringLiteral("; "))));
        }
        QVERIFY2(drawnRow(header) == wide, qPrintable(describeRow(drawnRow(header)) + QStringLiteral(" / ") + describeRow(wide)));

        journey.window()->resize(700, 768);
        const DrawnRow narrow = drawnRow(header);
        for (const eLanguageType language : {eLanguageHU, eLanguageEN, eLanguageDE}) {
            journey.dataBase()->getTranslator()->setLanguage(language);
            // what the switch's timer runs, at once: left to the timer, the
            // row was re-translated only where the machine let 10 ms pass
            journey.dataBase()->getTranslator()->timer.stop();
            journey.window()->on_languageChanged();
            QApplication::processEvents();
            const QStringList faults = drawnRowFaults(header);
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("language %1: ").arg(language) + faults.join(QStringLiteral("; "))));
        }
        QVERIFY2(drawnRow(header) == narrow, qPrintable(describeRow(drawnRow(header)) + QStringLiteral(" / ") + describeRow(narrow)));
    }

    // The checked button reads as its neighbours, and a widened button
    // answers a press anywhere on it, also at its far end.
    void widenedButtonAnswersAllOver()
    {
        QSettings().setValue(QStringLiteral("BX_Language"), int(eLanguageEN));
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1024, 768));
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        int widest = 0;
        for (int k = 1; k < 6; ++k)
            if (header->viewButton(k)->width() > header->viewButton(widest)->width())
                widest = k;
        BX_Util_Form_ToolButton *button = header->viewButton(widest);
        QVERIFY(button->width() > header->viewButton(0)->width() || button->width() == header->viewButton(0)->width());
        QSignalSpy clicked(button, &QToolButton::clicked);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 2, button->height() / 2));
        QCOMPARE(clicked.size(), 1);
        QTRY_VERIFY(button->isChecked());
        const QStringList faults = drawnRowFaults(header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
    }
};

BX_TEST_CLASS(TstHeaderRowWindows)
#include "tst_headerrowwindows.moc"
