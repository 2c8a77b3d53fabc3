// The printed game sheets name a mark by one code in every place: the
// recording template's legend explains the codes its tally header shows, the
// evaluation sheet's columns of ball-handling errors and technical faults
// carry the template's tally codes, and every single fault's code in the
// legend starts with the letter of its tally. Every code a sheet prints has
// its legend line on that same sheet, and no code stands for two things
// there. Both PDFs are read back in German, English and Hungarian.
#include "BX_DB_Translator.h"
#include "BX_Test_Pdf.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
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
    // BX_SHEET_PDFS=<folder> keeps a copy of every sheet printed, to look at
    const QString keep = qEnvironmentVariable("BX_SHEET_PDFS");
    if (!keep.isEmpty())
        QFile::copy(target, keep + QLatin1Char('/') + QFileInfo(target).fileName());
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

// every "code = meaning" of a sheet's legends, meanings per code; the
// meaning ends at the line's end or at the gap before the next entry
QMap<QString, QStringList> legendOf(const QString &sheet)
{
    QMap<QString, QStringList> legend;
    const QRegularExpression entry(QStringLiteral("(?:^|[ \\t])(\\S+)[ \\t]+=[ \\t]+(\\S+(?: \\S+)*)"),
                                   QRegularExpression::MultilineOption);
    for (auto it = entry.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!legend[m.captured(1)].contains(m.captured(2)))
            legend[m.captured(1)] << m.captured(2);
    }
    return legend;
}

// the words of the first line that holds all of these, from the first of them on
QStringList lineFrom(const QString &sheet, const QStringList &holding)
{
    for (const QString &line : sheet.split(QLatin1Char('\n'))) {
        const QStringList words = line.simplified().split(QLatin1Char(' '));
        bool all = true;
        for (const QString &w : holding)
            all = all && words.contains(w);
        if (all)
            return words.mid(words.indexOf(holding.first()));
    }
    return {};
}

// a word pdftotext found on a sheet, with its box in points
struct PdfWord
{
    QRectF box;
    QString text;
};

// every word of a written PDF with its box (pdftotext -bbox)
QList<PdfWord> pdfWords(const QString &file)
{
    const QString html = BX_Test::runProgram(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                                                 "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        QTextDocument entity;
        entity.setHtml(m.captured(5));
        words << PdfWord{QRectF(from, to), entity.toPlainText()};
    }
    return words;
}

// the words among these lower than share of the reference height, one a line
QString shrunkWords(const QList<PdfWord> &words, qreal reference, qreal share)
{
    QString shrunk;
    for (const PdfWord &w : words)
        if (w.box.height() < share * reference)
            shrunk += QStringLiteral("%1 (%2 of %3 pt high)\n")
                          .arg(w.text)
                          .arg(w.box.height(), 0, 'f', 1)
                          .arg(reference, 0, 'f', 1);
    return shrunk;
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

    // Every code on a printed sheet is explained on that sheet by a legend
    // line of its own, and a code stands for one thing: the evaluation
    // sheet's defence columns tell a won from a lost duel and a defended
    // from a lost pivot, the columns both clubs share are said to count the
    // same for each side, and the template explains its tally letters. The
    // struck-out "7m" is the missed 7m throw on both sheets.
    void everyPrintedCodeIsExplained_data() { legendCodesAreTheHeadersCodes_data(); }
    void everyPrintedCodeIsExplained()
    {
        QFETCH(int, language);
        QFETCH(QString, ballHandling);
        QFETCH(QString, technical);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");

        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("explained-%1.bxdb").arg(language))));
        fixture.db->getTranslator()->setLanguage(eLanguageType(language));
        auto restore = qScopeGuard([&] { fixture.db->getTranslator()->setLanguage(eLanguageDE); });
        QVERIFY(fixture.selectGame(1, 1));
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1400, 900);
        view.initWidget();
        const QString vorlage =
            printedSheet(view, "pushButtonPrint1", dir.filePath(QStringLiteral("explained-v-%1.pdf").arg(language)));
        const QString auswertung =
            printedSheet(view, "pushButtonPrint2", dir.filePath(QStringLiteral("explained-a-%1.pdf").arg(language)));
        QVERIFY(!vorlage.isEmpty());
        QVERIFY(!auswertung.isEmpty());

        const QString sevenM = inQObject("7m");
        // the struck-out code is the missed throw; pdftotext does not show the stroke
        const QStringList sevenMMeanings{inQObject("7m Tore"), inQObject("7m Fehlwuerfe")};
        auto oneThingEach = [&](const QMap<QString, QStringList> &legend, const QString &sheet) {
            for (auto it = legend.cbegin(); it != legend.cend(); ++it) {
                if (it.key() == sevenM)
                    continue;
                QVERIFY2(it.value().size() == 1,
                         qPrintable(QStringLiteral("%1 stands for %2 on\n%3")
                                        .arg(it.key(), it.value().join(QStringLiteral(" and ")), sheet)));
            }
        };

        // the template: the tally header's codes
        const QMap<QString, QStringList> templateLegend = legendOf(vorlage);
        // (the legend's first line stands beside the header)
        const QStringList tally = lineFrom(vorlage, {inQObject("X"), technical, ballHandling}).mid(0, 7);
        QCOMPARE(tally, QStringList({inQObject("X"), inQObject("+"), inQObject("I"), sevenM, sevenM, technical,
                                     ballHandling}));
        for (const QString &code : tally)
            QVERIFY2(templateLegend.contains(code), qPrintable(code + QStringLiteral(" has no legend line:\n") + vorlage));
        QCOMPARE(templateLegend.value(ballHandling), QStringList{inQObject("Abspielfehler")});
        QCOMPARE(templateLegend.value(technical), QStringList{inQObject("Technischer Fehler")});
        oneThingEach(templateLegend, vorlage);

        // the evaluation: the summary's column codes after "Name"
        const QMap<QString, QStringList> legend = legendOf(auswertung);
        QStringList columns = lineFrom(auswertung, {inQObject("Ang."), inQObject("Abw.")});
        QCOMPARE(columns.size(), 23);
        const QString goals = inQObject("Tore");
        for (const QString &code : columns)
            QVERIFY2(code == goals || legend.contains(code),
                     qPrintable(code + QStringLiteral(" has no legend line:\n") + auswertung));
        // the rate table's codes
        for (const char *rate : {"AE", "WE", "FQ"})
            QVERIFY2(legend.contains(inQObject(rate)), qPrintable(auswertung));
        oneThingEach(legend, auswertung);
        // the template's legend names one throw, the evaluation's columns count them
        QCOMPARE(QSet<QString>(templateLegend.value(sevenM).cbegin(), templateLegend.value(sevenM).cend()),
                 QSet<QString>({inQObject("7m Tor"), inQObject("7m Fehlwurf")}));
        QCOMPARE(QSet<QString>(legend.value(sevenM).cbegin(), legend.value(sevenM).cend()),
                 QSet<QString>(sevenMMeanings.cbegin(), sevenMMeanings.cend()));
        // own and opponent groups: the same codes under both clubs, said so
        const QStringList own = columns.mid(1, 7);
        const QStringList opponent = columns.mid(9, 6);
        QCOMPARE(opponent, QStringList() << own.at(0) << own.mid(2));
        QVERIFY2(auswertung.simplified().contains(inQObject(" Unter dem Verein des Gegners: dieselben Spalten für "
                                                            "seine Angriffe, während der Spieler abwehrt").simplified()),
                 qPrintable(auswertung));
        // the eight defence columns: eight codes, eight meanings
        const QStringList defence = columns.mid(15);
        QCOMPARE(QSet<QString>(defence.cbegin(), defence.cend()).size(), 8);
        QStringList defenceMeanings;
        for (const QString &code : defence)
            defenceMeanings << legend.value(code);
        QCOMPARE(QSet<QString>(defenceMeanings.cbegin(), defenceMeanings.cend()).size(), 8);
        for (const char *meaning : {"Zweikampf gewonnen", "Zweikampf verloren", "Abwehr gegen Kreis gewonnen",
                                    "Abwehr gegen Kreis verloren"})
            QVERIFY2(defenceMeanings.contains(inQObject(meaning)), meaning);
    }

    // A legend line is read at the size of the sheet's other texts: a long
    // meaning ("Beálló elleni védekezés sikeres", "Támadó szabálytalanság")
    // or code ("LÁV") gets the room it needs instead of being shrunk until
    // no coach can read it. Every word of the template's legend is nearly as
    // high as its "=" signs, every word under the evaluation's summary nearly
    // as high as the summary's "Name" header.
    void legendsAreLegible_data() { legendCodesAreTheHeadersCodes_data(); }
    void legendsAreLegible()
    {
        QFETCH(int, language);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");

        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("legible-%1.bxdb").arg(language))));
        fixture.db->getTranslator()->setLanguage(eLanguageType(language));
        auto restore = qScopeGuard([&] { fixture.db->getTranslator()->setLanguage(eLanguageDE); });
        QVERIFY(fixture.selectGame(1, 1));
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1400, 900);
        view.initWidget();
        const QString vorlageFile = dir.filePath(QStringLiteral("legible-v-%1.pdf").arg(language));
        const QString auswertungFile = dir.filePath(QStringLiteral("legible-a-%1.pdf").arg(language));
        QVERIFY(!printedSheet(view, "pushButtonPrint1", vorlageFile).isEmpty());
        QVERIFY(!printedSheet(view, "pushButtonPrint2", auswertungFile).isEmpty());
        const qreal share = 0.85;

        // the template: the lines beside the "=" signs, from the code on
        const QList<PdfWord> vorlage = pdfWords(vorlageFile);
        QList<PdfWord> signs;
        for (const PdfWord &w : vorlage)
            if (w.text == QLatin1String("="))
                signs << w;
        QCOMPARE(signs.size(), 14);
        QList<PdfWord> templateLegend;
        for (const PdfWord &sign : signs)
            for (const PdfWord &w : vorlage)
                if (w.box.center().y() > sign.box.top() && w.box.center().y() < sign.box.bottom()
                    && w.box.left() > sign.box.left() - 4 * sign.box.height())
                    templateLegend << w;
        QVERIFY(templateLegend.size() > 3 * 14);
        const QString shrunkTemplate = shrunkWords(templateLegend, signs.first().box.height(), share);
        QVERIFY2(shrunkTemplate.isEmpty(), qPrintable(shrunkTemplate));

        // the evaluation: everything under the summary's last player row
        const QList<PdfWord> auswertung = pdfWords(auswertungFile);
        const QString name = inQObject(" Name").trimmed();
        qreal nameHeight = 0;
        qreal nameTop = -1;
        qreal lastRow = 0;
        for (const PdfWord &w : auswertung) {
            if (w.text == name && w.box.top() > nameTop) {
                nameTop = w.box.top();
                nameHeight = w.box.height();
            }
            if (w.text == QLatin1String("Lind"))
                lastRow = qMax(lastRow, w.box.bottom());
        }
        QVERIFY(nameHeight > 0);
        QVERIFY(lastRow > nameTop);
        QList<PdfWord> summaryLegend;
        for (const PdfWord &w : auswertung)
            if (w.box.top() > lastRow)
                summaryLegend << w;
        QVERIFY(summaryLegend.size() > 3 * 16);
        const QString shrunkSummary = shrunkWords(summaryLegend, nameHeight, share);
        QVERIFY2(shrunkSummary.isEmpty(), qPrintable(shrunkSummary));
    }

    // The games view's evaluation panel and the printed evaluation sheet
    // name each figure of the game's table with the same words, row by row
    // ("Fehlerquote (%)", "7m-Tore" and "7m-Fehlwürfe" in both).
    void screenAndPrintNameTheFiguresAlike_data() { legendCodesAreTheHeadersCodes_data(); }
    void screenAndPrintNameTheFiguresAlike()
    {
        QFETCH(int, language);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("alike-%1.bxdb").arg(language))));
        fixture.db->getTranslator()->setLanguage(eLanguageType(language));
        auto restore = qScopeGuard([&] { fixture.db->getTranslator()->setLanguage(eLanguageDE); });
        QVERIFY(fixture.selectGame(1, 1));
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1400, 900);
        view.initWidget();
        const QString auswertung =
            printedSheet(view, "pushButtonPrint2", dir.filePath(QStringLiteral("alike-%1.pdf").arg(language)));
        QVERIFY(!auswertung.isEmpty());

        // the panel as the switch leaves it
        BX_UI_ViewWidget_SpielBodyAuswertungen panel(fixture.db.get(), nullptr);
        panel.updateLanguage();
        for (const char *name : {"labelAngriffe", "labelWuerfe", "labelTore", "labelFehlwuerfe", "label7mTore",
                                 "label7mFehler", "labelTFs", "labelAFs", "labelFQtot", "labelWEtot", "labelAEtot"}) {
            auto *label = panel.findChild<QLabel *>(QLatin1String(name));
            QVERIFY2(label, name);
            const QString words = label->text().trimmed();
            // the print's cell holds the same words, alone
            const QRegularExpression cell(QStringLiteral("(^|\\s\\s)%1(\\s\\s|$)").arg(QRegularExpression::escape(words)),
                                          QRegularExpression::MultilineOption);
            QVERIFY2(cell.match(auswertung).hasMatch(),
                     qPrintable(QStringLiteral("%1 \"%2\" is not printed:\n%3").arg(QLatin1String(name), words, auswertung)));
            // the missed throws are named, not struck out
            QVERIFY2(!label->font().strikeOut(), name);
        }
    }
};

BX_TEST_CLASS(TstSheetCodes)
#include "tst_sheetcodes.moc"
