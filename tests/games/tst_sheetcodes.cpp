// The printed game sheets name a mark by one code in every place: the
// recording template's legend explains the codes its tally header shows, the
// evaluation sheet's columns of ball-handling errors and technical faults
// carry the template's tally codes, and every single fault's code in the
// legend starts with the letter of its tally. Both PDFs are read back in
// German, English and Hungarian.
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
        QTest::addColumn<QString>("ballHandling");
        QTest::addColumn<QString>("technical");
        QTest::addColumn<QString>("catching");
        QTest::newRow("de") << int(eLanguageDE) << "A" << "T" << "AF";
        QTest::newRow("en") << int(eLanguageEN) << "B" << "T" << "BC";
        QTest::newRow("hu") << int(eLanguageHU) << "L" << "T" << QString::fromUtf8("LÁV");
    }
    void legendCodesAreTheHeadersCodes()
    {
        QFETCH(int, language);
        QFETCH(QString, ballHandling);
        QFETCH(QString, technical);
        QFETCH(QString, catching);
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

        // the template's tally header: goal, assist, miss, 7m twice, then
        // the technical faults' and the ball-handling errors' tallies
        const QString tally = QStringLiteral("%1 +%2 +%3 +%4 +%5 +%6 +%7")
                                  .arg(QRegularExpression::escape(inQObject("X")), QRegularExpression::escape(inQObject("+")),
                                       QRegularExpression::escape(inQObject("I")), inQObject("7m"), inQObject("7m"),
                                       technical, ballHandling);
        QVERIFY2(QRegularExpression(tally).match(vorlage).hasMatch(), qPrintable(vorlage));

        // the evaluation's columns after the missed penalties carry the same two tallies
        const QString ownColumns =
            inQObject("7m") + QStringLiteral(" +") + inQObject("7m") + QStringLiteral(" +(\\S+) +(\\S+)");
        const QRegularExpressionMatch columns = QRegularExpression(ownColumns).match(auswertung);
        QVERIFY2(columns.hasMatch(), qPrintable(auswertung));
        QCOMPARE(columns.captured(1), ballHandling);
        QCOMPARE(columns.captured(2), technical);

        // the legend explains with the header's codes; a single fault's code
        // begins with the letter of the tally it is counted in
        const char *shared[][2] = {{"X", "Tor"}, {"+", "Assist"}, {"I", "Fehlwurf"}, {"7m", "7m Tor"}};
        for (const auto &entry : shared)
            QCOMPARE(legendCode(vorlage, inQObject(entry[1])), inQObject(entry[0]));
        QCOMPARE(legendCode(vorlage, inQObject("Technischer Fehler")), technical);
        QCOMPARE(legendCode(vorlage, inQObject("Fangfehler")), catching);
        QVERIFY(legendCode(vorlage, inQObject("Passfehler")).startsWith(ballHandling));
        QVERIFY(legendCode(vorlage, inQObject("Passfehler")) != catching);
        QStringList faults;
        for (const char *meaning : {"Offensivfoul", "Kreis betreten", "Schrittfehler", "Dribblingfehler", "Passives Spiel"}) {
            const QString code = legendCode(vorlage, inQObject(meaning));
            QVERIFY2(code.size() > technical.size() && code.startsWith(technical), qPrintable(meaning + QStringLiteral(": ") + code));
            QVERIFY2(!faults.contains(code), qPrintable(code));
            faults << code;
        }
        fixture.db->getTranslator()->setLanguage(eLanguageDE);
    }
};

BX_TEST_CLASS(TstSheetCodes)
#include "tst_sheetcodes.moc"
