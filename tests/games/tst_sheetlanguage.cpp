// The evaluation sheet is printed in the program's language: the German
// sheet read back from the PDF says "Torwürfe" and "Wurfeffektivität", never
// the ASCII stand-ins of the source texts; the English one is English; the
// names stored in the file are printed as they are stored.
#include "BX_DB_Translator.h"
#include "BX_Test_Pdf.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using BX_TestGames::player;

// Builds one game with a goal and a miss, exports its evaluation sheet through the view's print
// button, and reads the text back out of the PDF.
class TstSheetLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    // Each row starts from cleared settings, so nothing stored by the previous language's row is
    // carried over.
    void init() { BX_Test::clearSettings(); }
    void cleanup()
    {
        // Every hook installed by a row (file provider, URL opener, menu choice) is removed here,
        // so the next row and the next test get the real dialogs again.
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    void evaluationSheetInTheProgramsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        // The texts must all appear in the sheet; the absent ones are matched case-insensitively,
        // so "effektivitaet" also catches "Wurfeffektivitaet".
        QTest::newRow("German")
            << int(eLanguageDE) << "PDF-Datei (*.pdf);;Alle Dateien (*.*)"
            << QStringList{"Torwürfe", "Fehlwürfe", "Wurfeffektivität (%)", "Angriffseffektivität (%)",
                           "AE = Angriffseffektivität = (Tore + Assists) / (Abschlüsse + Fehler)",
                           "WE = Wurfeffektivität = Tore / Abschlüsse", "Bea Kim", "Cara Lind"}
            << QStringList{"Torwuerfe", "Fehlwuerfe", "effektivitaet", "Abschluesse", "Shots"};
        QTest::newRow("English") << int(eLanguageEN) << "PDF file (*.pdf);;All files (*.*)"
                                 << QStringList{"Shots", "Missed shots", "Shooting efficiency (%)", "Bea Kim"}
                                 << QStringList{"Torwuerfe", "Torwürfe", "Wurfeffektiv"};
    }
    void evaluationSheetInTheProgramsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, filter);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        // The check reads the sheet's text back, so the row is skipped where pdftotext cannot be
        // found on the path.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");

        BX_TestGame::Fixture fixture;
        // The file name carries the language number, so each row gets a database file of its own
        // in the shared temporary folder.
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("sheet-%1.bxdb").arg(language))));
        fixture.db->getTranslator()->setLanguage(eLanguageType(language));
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        QVERIFY(game);
        // Bea scores, Cara misses
        game->setSpielerAngriffAction(0, 0, 0, player(game, 0, QStringLiteral("Bea Kim")), eActionTor, false);
        game->setSpielerAngriffAction(0, 1, 0, player(game, 0, QStringLiteral("Cara Lind")), eActionFehlwurf, false);
        game->setStatsDirty();
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1400, 900);
        view.initWidget();

        const QString target = dir.filePath(QStringLiteral("auswertung-%1.pdf").arg(language));
        QStringList filters;
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            filters << request.filter;
            return QStringList{target};
        });
        // The open-URL hook reports success, so the finished PDF is never opened.
        BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
        // The button's popup menu is answered with its first entry.
        BX_Util_Dialogs::setMenuHook([](QMenu *menu, const QPoint &) { return menu->actions().value(0); });
        auto *exportButton = view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"));
        QVERIFY(exportButton && exportButton->isEnabled());
        QTest::mouseClick(exportButton, Qt::LeftButton);
        // The language goes back to German once the export is done, for whatever runs after this
        // row.
        fixture.db->getTranslator()->setLanguage(eLanguageDE);

        QCOMPARE(filters, QStringList{filter});
        const QString shown = BX_Test::pdfText(target).simplified();
        // (a key and its "=" may stand closer than a space)
        const QString compact = QString(shown).remove(QLatin1Char(' '));
        // Spaces are removed on both sides, so "Tore / Abschlüsse" is compared as
        // "Tore/Abschlüsse".
        for (const QString &text : texts)
            QVERIFY2(compact.contains(QString(text).remove(QLatin1Char(' '))), qPrintable(text + " in " + shown));
        for (const QString &text : absent)
            QVERIFY2(!compact.contains(QString(text).remove(QLatin1Char(' ')), Qt::CaseInsensitive),
                     qPrintable(text + " in " + shown));
    }
};

BX_TEST_CLASS(TstSheetLanguage)
#include "tst_sheetlanguage.moc"
