// The printed game sheets name a mark by one code in every place: the
// recording template's legend explains the codes its tally header shows,
// and the code of the catching faults in the legend is the one the
// evaluation sheet's column of passing faults carries. Both PDFs are read
// back in German, English and Hungarian.
#include "BX_DB_Translator.h"
#include "BX_Test_Pdf.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// the sheet of that print button written to a PDF, read back as text
QString printedSheet(BX_UI_ViewWidget_Spiel &view, const char *button, const QString &target)
{
    BX_Util_Dialogs::setFileProvider(
        [&](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{target}; });
    BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
    BX_Util_Dialogs::setMenuHook([](QMenu *menu, const QPoint &) { return menu->actions().value(0); });
    auto *print = view.findChild<QPushButton *>(QLatin1String(button));
    if (!print || !print->isEnabled())
        return QString();
    QTest::mouseClick(print, Qt::LeftButton);
    return BX_Test::pdfText(target, {QStringLiteral("-layout")});
}

// the code a legend line gives that meaning ("X" of "X = Tor"), empty when none
QString legendCode(const QString &sheet, const QString &meaning)
{
    const QRegularExpression line(QStringLiteral("(\\S+)\\s*=\\s*%1\\s*(\\n|$)")
                                      .arg(QRegularExpression::escape(meaning)));
    const QRegularExpressionMatch match = line.match(sheet);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString inQObject(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

}

class TstSheetCodes : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    void legendCodesAreTheHeadersCodes_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("catchingCode");
        QTest::newRow("de") << int(eLanguageDE) << "AF";
        QTest::newRow("en") << int(eLanguageEN) << "PF";
        QTest::newRow("hu") << int(eLanguageHU) << "AH";
    }
    void legendCodesAreTheHeadersCodes()
    {
        QFETCH(int, language);
        QFETCH(QString, catchingCode);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");

        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("codes-%1.bxdb").arg(language))));
        fixture.db->getTranslator()->setLanguage(eLanguageType(language));
        QVERIFY(fixture.selectGame(1, 1));
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1400, 900);
        view.initWidget();

        const QString vorlage =
            printedSheet(view, "pushButtonPrint1", dir.filePath(QStringLiteral("vorlage-%1.pdf").arg(language)));
        const QString auswertung =
            printedSheet(view, "pushButtonPrint2", dir.filePath(QStringLiteral("auswertung-%1.pdf").arg(language)));
        QVERIFY(!vorlage.isEmpty());
        QVERIFY(!auswertung.isEmpty());

        // the evaluation's column titles, read in one line: the passing
        // faults stand between the missed penalties and the technical faults
        const QString ownColumns = inQObject("7m") + QStringLiteral(" +") + inQObject("7m") + QStringLiteral(" +(\\S+) +")
            + inQObject("TF");
        const QRegularExpressionMatch columns = QRegularExpression(ownColumns).match(auswertung);
        QVERIFY2(columns.hasMatch(), qPrintable(auswertung));
        QCOMPARE(columns.captured(1), catchingCode);

        // the legend explains with the header's codes
        QCOMPARE(legendCode(vorlage, inQObject("Fangfehler")), catchingCode);
        const QString tally = QStringLiteral("%1 +%2 +%3 +%4 +%5 +%6 +%7")
                                  .arg(QRegularExpression::escape(inQObject("X")), QRegularExpression::escape(inQObject("+")),
                                       QRegularExpression::escape(inQObject("I")), inQObject("7m"), inQObject("7m"),
                                       inQObject("T"), inQObject("A"));
        QVERIFY2(QRegularExpression(tally).match(vorlage).hasMatch(), qPrintable(vorlage));
        const char *shared[][2] = {{"X", "Tor"}, {"+", "Assist"}, {"I", "Fehlwurf"}, {"7m", "7m Tor"},
                                   {"T", "Technischer Fehler"}};
        for (const auto &entry : shared)
            QCOMPARE(legendCode(vorlage, inQObject(entry[1])), inQObject(entry[0]));
        fixture.db->getTranslator()->setLanguage(eLanguageDE);
    }
};

BX_TEST_CLASS(TstSheetCodes)
#include "tst_sheetcodes.moc"
