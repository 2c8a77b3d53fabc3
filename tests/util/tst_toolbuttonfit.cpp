// The header's tool buttons keep a long translated text whole: the font
// shrinks (down to 60 %) instead of the text being cut off.
#include "BX_TestRegistry.h"
#include "BX_Util_Form_ToolButton.h"

#include <QFontMetrics>
#include <QtTest>

class TstToolButtonFit : public QObject
{
    Q_OBJECT

private slots:
    void fontFitsTheText_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("px");       // -1: smaller than the rule's 14 px, and fitting
        QTest::newRow("short text keeps the rule") << QSize(131, 29) << "Teams" << 14;
        QTest::newRow("long text shrinks") << QSize(131, 29) << "Appointments" << -1;
        QTest::newRow("wide button keeps the rule") << QSize(200, 29) << "Appointments" << 14;
        QTest::newRow("text under the icon keeps the rule") << QSize(60, 29) << "Appointments" << 7;
        QTest::newRow("far too long stops at 60 %") << QSize(131, 29) << QString(40, QLatin1Char('W')) << 8;
    }

    void fontFitsTheText()
    {
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(int, px);
        QFont font(QStringLiteral("Helvetica"));
        const int got = BX_Util_Form_ToolButton::fittingFontPxFor(size, text, font);
        if (px >= 0) {
            QCOMPARE(got, px);
            return;
        }
        QVERIFY(got < 14);
        QVERIFY(got >= 8);
        font.setBold(true);
        font.setPixelSize(got);
        QVERIFY(QFontMetrics(font).horizontalAdvance(text) <= size.width() - 24 - 23 - 6);
    }
};

BX_TEST_CLASS(TstToolButtonFit)

#include "tst_toolbuttonfit.moc"
