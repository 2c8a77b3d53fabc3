// The parts of the live recording page made later or in their place: the
// player's status popup is made when it is first asked for (in the language
// then shown, and the same popup every time after), and each player table's
// table has its sheet and its buttons their place from the start.
#include "BX_DB_Translator.h"
#include "BX_TestRecordingPage.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

using BX_TestRecording::Page;

namespace {

int statusWindows()
{
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *>(w))
            ++n;
    return n;
}

} // namespace

class TstRecordingPageLaterParts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void statusPopupOnFirstPlayerTap()
    {
        const int before = statusWindows();
        Page p;
        p.startRecording();
        // the page alone makes no popup
        QCOMPARE(statusWindows(), before);
        QList<QDialog *> shown;
        QStringList checked;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            shown << dialog;
            for (QToolButton *button : dialog->findChildren<QToolButton *>())
                if (button->isChecked())
                    checked << button->objectName();
            return int(QDialog::Rejected);
        });
        BX_DB_EntitySpielSpieler *player = p.player(p.ownSide(), 0);
        player->feldStatus = eActionStatusAngriff;
        p.clickPlayer(p.page->ownTable(), player);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first(), static_cast<QDialog *>(p.page->statusPopup()));
        QCOMPARE(checked, QStringList{QStringLiteral("toolButtonAngriff")});
        QCOMPARE(statusWindows(), before + 1);
        // the next tap shows the same popup
        p.clickPlayer(p.page->opponentTable(), p.player(1 - p.ownSide(), 0));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.last(), shown.first());
        QCOMPARE(statusWindows(), before + 1);
    }

    void statusPopupInTheShownLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("attackOnly");
        QTest::newRow("German") << int(eLanguageDE) << QStringLiteral("Nur Angriff");
        QTest::newRow("English") << int(eLanguageEN) << QStringLiteral("Attack only");
        QTest::newRow("Hungarian") << int(eLanguageHU) << QString();
    }

    void statusPopupInTheShownLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, attackOnly);
        Page p;
        // the language changes while there is no popup yet, then again after it was made
        p.db->getTranslator()->setLanguage(eLanguageType(language));
        p.page->updateLanguage();
        BX_UI_ViewWidget_SpielBodyAufzeichnungStatus *popup = p.page->statusPopup();
        QVERIFY(popup);
        const QString shown = popup->findChild<QToolButton *>(QStringLiteral("toolButtonAngriff"))->text();
        QCOMPARE(shown, QCoreApplication::translate("BX_UI_ViewWidget_SpielBodyAufzeichnungStatus", "Nur Angriff"));
        if (!attackOnly.isEmpty())
            QCOMPARE(shown, attackOnly);
        else
            QVERIFY(shown != QStringLiteral("Nur Angriff") && shown != QStringLiteral("Attack only"));
        p.db->getTranslator()->setLanguage(language == eLanguageDE ? eLanguageEN : eLanguageDE);
        p.page->updateLanguage();
        QCOMPARE(p.page->statusPopup(), popup);
        QCOMPARE(popup->findChild<QToolButton *>(QStringLiteral("toolButtonAngriff"))->text(),
                 language == eLanguageDE ? QStringLiteral("Attack only") : QStringLiteral("Nur Angriff"));
        p.db->getTranslator()->setLanguage(eLanguageDE);
    }

    void playerTablesSheetAndButtonsInPlace()
    {
        Page p;
        for (BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *table : {p.page->ownTable(), p.page->opponentTable()}) {
            auto *view = table->findChild<BX_UI_ViewWidget_TableView *>();
            QVERIFY(view);
            const QString sheet = view->styleSheet();
            QVERIFY(sheet.contains(QStringLiteral("QTableView")));
            auto *buttons = table->findChild<BX_UI_ViewWidget_TableviewArrowButtons *>();
            QVERIFY(buttons);
            QCOMPARE(buttons->parentWidget(), table->findChild<QWidget *>(QStringLiteral("widgetTableViewTeam")));
            QVERIFY(buttons->isAncestorOf(view));
            // a zoom step's sheets give the table the sheet it was made with
            table->updateStylesheets();
            QCOMPARE(view->styleSheet(), sheet);
        }
    }
};

BX_TEST_CLASS(TstRecordingPageLaterParts)
#include "tst_recordingpagelaterparts.moc"
