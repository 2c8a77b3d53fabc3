// The recording page during a game, switched to another language: the
// attack tiles name result, finisher and assist in the new language at once
// (not after the next entry), and the running stopwatch's button says
// "Pause" in words of that language.
#include "BX_TestRecordingPage.h"

#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_DB_ViewModelSpieleAufzeichnung.h"

#include <QPushButton>

using BX_TestRecording::Page;

class TstRecordingLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void tilesAndStopwatchFollowTheSwitch_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("playerWord");
        QTest::addColumn<QString>("assistWord");
        QTest::addColumn<QString>("pause");
        QTest::newRow("English") << int(eLanguageEN) << "Player: " << "Assist: " << "Pause";
        QTest::newRow("Hungarian") << int(eLanguageHU) << "Játékos: " << "Gólpassz: " << "Szünet";
        QTest::newRow("German") << int(eLanguageDE) << "Spieler: " << "Assist: " << "Pause";
    }
    void tilesAndStopwatchFollowTheSwitch()
    {
        QFETCH(int, language);
        QFETCH(QString, playerWord);
        QFETCH(QString, assistWord);
        QFETCH(QString, pause);

        Page p;
        p.startRecording();
        const int own = p.ownSide();
        // a goal with finisher and assist on the first tile
        p.click("toolButtonTor");
        BX_DB_EntitySpielSpieler *finisher = p.player(own, 6);
        BX_DB_EntitySpielSpieler *assist = p.player(own, 7);
        p.clickPlayer(p.page->ownTable(), finisher);
        p.clickPlayer(p.page->ownTable(), assist);
        const QStringList german = p.page->tile(own, 0)->texts();
        QVERIFY2(german.value(1).startsWith(QStringLiteral("Spieler: ")), qPrintable(german.join(" | ")));
        QVERIFY2(german.value(2).startsWith(QStringLiteral("Assist: ")), qPrintable(german.join(" | ")));
        p.clickPage("pushButtonStoppuhrStart");

        // start in another language first, so that the German row switches too
        const eLanguageType other = language == eLanguageDE ? eLanguageEN : eLanguageDE;
        p.db->getTranslator()->setLanguage(other);
        p.page->updateLanguage();
        p.db->getTranslator()->setLanguage(eLanguageType(language));
        p.page->updateLanguage();

        const QStringList shown = p.page->tile(own, 0)->texts();
        BX_DB_Action *action = p.master(0, 0, own);
        // the result in the language's words, as the action itself names it now
        QCOMPARE(shown.value(0), action->actionHeader());
        QVERIFY(shown.value(0).contains(BX_Util_Global::actionString(eActionTor)));
        QCOMPARE(shown.value(1), playerWord + german.value(1).mid(QStringLiteral("Spieler: ").size()));
        QCOMPARE(shown.value(2), assistWord + german.value(2).mid(QStringLiteral("Assist: ").size()));
        QCOMPARE(p.page->findChild<QPushButton *>(QStringLiteral("pushButtonStoppuhrStart"))->text(), pause);
        p.clickPage("pushButtonStoppuhrStart");
    }

    // The language switched while recording, then the recording ended: the
    // players' position column, hidden while recording, comes back as wide
    // as its entries in the new language ("Feld" became "Mezőny", cut at
    // both ends in the width German had given it).
    void positionColumnFollowsASwitchWhileRecording_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("to Hungarian") << int(eLanguageHU);
        QTest::newRow("to English") << int(eLanguageEN);
    }
    void positionColumnFollowsASwitchWhileRecording()
    {
        QFETCH(int, language);
        Page p;
        p.startRecording();
        p.db->getTranslator()->setLanguage(eLanguageType(language));
        p.page->updateLanguage();
        p.clickPage("pushButtonAufzeichnungStarten");
        QVERIFY(!p.page->isRecording());
        QCoreApplication::processEvents();
        for (BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *side : {p.page->ownTable(), p.page->opponentTable()}) {
            QTableView *table = side->tableView();
            const int column = BX_DB_ViewModelSpieleAufzeichnung::ePos;
            QVERIFY(!table->isColumnHidden(column));
            int needed = 0;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                if (!table->isRowHidden(row))
                    needed = std::max(needed, table->sizeHintForIndex(table->model()->index(row, column)).width());
            QVERIFY2(table->columnWidth(column) >= needed,
                     qPrintable(QStringLiteral("%1: position column %2 px, its entries need %3 px")
                                    .arg(side->objectName())
                                    .arg(table->columnWidth(column))
                                    .arg(needed)));
        }
    }
};

BX_TEST_CLASS(TstRecordingLanguage)
#include "tst_recordinglanguage.moc"
