// The view buttons across the top of the main window read as one row: every
// one shows its text whole, and all of them in the same font size, in each
// language, on both screen sizes, with the views zoomed as far as they go,
// and after a language switch. A longer translation ("Appointments",
// "Mérkőzések") gets a wider button, not a smaller font.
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
#include <QtTest>

namespace {

// every text whole beside its icon, in one size
QStringList rowFaults(BX_UI_WidgetHeader *header)
{
    return BX_TestHeaderRow::rowFaults(header, true);
}

void zoomEveryViewToTheLargestStep(BX_Util_Sizing *sizing)
{
    const int largest = sizing->getMaxSizeIndex();
    sizing->setExplorerSizeIndex(largest);
    sizing->setTeamSizeIndex(largest);
    sizing->setTerminSizeIndex(largest);
    sizing->setSpielSizeIndex(largest);
    sizing->setPlaybookSizeIndex(largest);
    sizing->setVideoSizeIndex(largest);
    sizing->setWebBrowserSizeIndex(largest);
    sizing->setClipsSizeIndex(largest);
    QApplication::processEvents();
}

} // namespace

class TstHeaderRowFit : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    void oneSizeEveryTextWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<QString>("longest"); // the text that needed a smaller font before
        const char *const names[] = {"German", "English", "Hungarian"};
        const QString longest[] = {QStringLiteral("Video-Tool"), QStringLiteral("Appointments"),
                                   QStringLiteral("Mérkőzések")};
        for (const QSize screen : {QSize(1920, 1080), QSize(1366, 768)})
            for (int language = 0; language < 3; ++language)
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height()).arg(
                    QLatin1String(names[language]))))
                    << screen << language << false << longest[language];
        for (int language = 0; language < 3; ++language)
            QTest::newRow(qPrintable(QStringLiteral("1366x768 %1, zoomed in").arg(QLatin1String(names[language]))))
                << QSize(1366, 768) << language << true << longest[language];
    }

    void oneSizeEveryTextWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(int, language);
        QFETCH(bool, zoomed);
        QFETCH(QString, longest);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        BX_Util_Sizing::setScreenOverride(QRect(QPoint(0, 0), screen), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(screen.width(), screen.height())); // the window fills the screen
        if (zoomed)
            zoomEveryViewToTheLargestStep(journey.dataBase()->getSizing());
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        QCOMPARE(header->width(), screen.width());

        QStringList texts;
        for (int k = 0; k < 6; ++k)
            texts << header->viewButton(k)->text();
        QVERIFY2(texts.contains(longest), qPrintable(texts.join(QLatin1Char(' '))));
        const QStringList faults = rowFaults(header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

        // the full screen has room enough: the row keeps the size its
        // slots are made for
        const int h = header->height();
        QCOMPARE(header->viewButton(0)->font().pixelSize(),
                 BX_Util_Sizing::legiblePx(BX_Util_Form_ToolButton::fontPxFor(QSize(int(4.5 * h) - 2, h - 2))));

        // and the row stays so through a round of the views
        for (int mode = 0; mode < 6; ++mode) {
            journey.clickHeader(mode);
            QVERIFY(header->viewButton(mode)->isChecked());
        }
        QVERIFY2(rowFaults(header).isEmpty(), qPrintable(rowFaults(header).join(QStringLiteral("; "))));
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
    }

    // the language switched while the window is open shares the row anew
    void switchedLanguageSharesTheRowAnew_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("appointments");
        QTest::newRow("English") << int(eLanguageEN) << QStringLiteral("Appointments");
        QTest::newRow("Hungarian") << int(eLanguageHU) << QStringLiteral("Időpontok");
    }

    void switchedLanguageSharesTheRowAnew()
    {
        QFETCH(int, language);
        QFETCH(QString, appointments);
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        const QStringList german = rowFaults(header);
        QVERIFY2(german.isEmpty(), qPrintable(german.join(QStringLiteral("; "))));
        journey.dataBase()->getTranslator()->setLanguage(eLanguageType(language));
        QTRY_COMPARE(header->viewButton(1)->text(), appointments);
        const QStringList switched = rowFaults(header);
        QVERIFY2(switched.isEmpty(), qPrintable(switched.join(QStringLiteral("; "))));
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
        QTRY_COMPARE(header->viewButton(1)->text(), QStringLiteral("Termine"));
        QVERIFY(rowFaults(header).isEmpty());
    }

    // A narrow window: the buttons narrow towards their texts first; only
    // where the texts alone no longer fit do all of them take a smaller size
    // together, never below the floor and never cut.
    void narrowWindowShrinksTheRowTogether_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        for (int language = 0; language < 3; ++language)
            for (const int width : {1100, 900, 760})
                QTest::newRow(qPrintable(QStringLiteral("language %1, %2 wide").arg(language).arg(width)))
                    << language << width;
    }

    void narrowWindowShrinksTheRowTogether()
    {
        QFETCH(int, language);
        QFETCH(int, width);
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_UI_WidgetHeader *header = journey.window()->getHeader();
        const int wide = header->viewButton(0)->font().pixelSize();
        header->resize(width, header->height());
        const QStringList faults = rowFaults(header);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        QVERIFY(header->viewButton(0)->font().pixelSize() <= wide);
        journey.dataBase()->getTranslator()->setLanguage(eLanguageDE);
    }

    // the sharing itself, on made-up texts
    void fitRowSharesByText_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("expect"); // "slots", "wider", "narrower", "smaller"
        const QStringList shortTexts = {"Teams", "Spiele", "Browser"};
        const QStringList oneLong = {"Teams", "Appointments and more", "Browser"};
        QTest::newRow("all fit their slots") << shortTexts << 150 << 600 << "slots";
        QTest::newRow("a long one widens") << oneLong << 150 << 800 << "wider";
        QTest::newRow("the others give way") << oneLong << 150 << 520 << "narrower";
        QTest::newRow("no room: all smaller") << oneLong << 150 << 420 << "smaller";
    }

    void fitRowSharesByText()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, slot);
        QFETCH(int, room);
        QFETCH(QString, expect);
        const int height = 30;
        const BX_UI_WidgetHeader::Row row = BX_UI_WidgetHeader::fitRow(texts, slot, height, room);
        const int wished = BX_Util_Sizing::legiblePx(BX_Util_Form_ToolButton::fontPxFor(QSize(slot, height)));
        QCOMPARE(row.widths.size(), texts.size());
        int sum = 0;
        for (int k = 0; k < texts.size(); ++k) {
            QVERIFY2(row.widths.at(k) >= BX_Util_Form_ToolButton::widthFor(height, texts.at(k), row.fontPx),
                     qPrintable(texts.at(k)));
            sum += row.widths.at(k);
        }
        QVERIFY(sum <= room);
        QVERIFY(row.fontPx >= BX_Util_Sizing::minimumFontPx);
        if (expect == QLatin1String("smaller")) {
            QVERIFY(row.fontPx < wished);
            // one step larger would not hold the texts
            int larger = 0;
            for (const QString &text : texts)
                larger += BX_Util_Form_ToolButton::widthFor(height, text, row.fontPx + 1);
            QVERIFY(larger > room);
            return;
        }
        QCOMPARE(row.fontPx, wished);
        if (expect == QLatin1String("slots"))
            QCOMPARE(row.widths, QList<int>(texts.size(), slot));
        if (expect == QLatin1String("wider")) {
            QVERIFY(row.widths.at(1) > slot);
            QCOMPARE(row.widths.at(0), slot);
            QCOMPARE(row.widths.at(2), slot);
        }
        if (expect == QLatin1String("narrower")) {
            QVERIFY(row.widths.at(0) < slot);
            QCOMPARE(row.widths.at(0), row.widths.at(2)); // the short ones alike
            QVERIFY(sum > room - 3);                      // the room used
        }
    }
};

BX_TEST_CLASS(TstHeaderRowFit)
#include "tst_headerrowfit.moc"
