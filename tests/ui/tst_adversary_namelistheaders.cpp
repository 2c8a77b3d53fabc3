// The players' name list, opened from the main menu, titles its columns in
// the program's language: German with its umlaut ("Größe", not the stored
// column label "Groesse"), English and Hungarian after a switch.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_UI_ViewWidget_TableView.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

// Opens the players' name list once per language, first in German and then after each language
// switch, and checks the column titles it shows.
class TstAdversaryNameListHeaders : public QObject
{
    Q_OBJECT

    // the column titles the players' name list shows
    QStringList headers(BX_Test::Journey &journey)
    {
        QStringList shown;
        // The hook collects the titles the table shows and answers Rejected, so the dialog is
        // read, not worked; `shown` is captured by reference, which is why the hook is removed
        // before returning.
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            if (auto *names = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog)) {
                QTableView *table = names->tableView();
                // Hidden columns are skipped, so only titles the coach can see count.
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    if (!table->isColumnHidden(c))
                        shown << table->model()->headerData(c, Qt::Horizontal).toString();
            }
            return int(QDialog::Rejected);
        });
        journey.clickHeader(-1);
        auto *menu = journey.find<BX_UI_WidgetMainMenu>(QStringLiteral("mainMenu"));
        auto *entry = menu ? menu->findChild<QPushButton *>(QStringLiteral("pushButtonEditSpieler")) : nullptr;
        // If the menu or its entry is missing or hidden, nothing is clicked and an empty list
        // comes back, which fails the caller's contains checks.
        if (entry && entry->isVisible())
            QTest::mouseClick(entry, Qt::LeftButton);
        BX_Util_Dialogs::resetAll();
        return shown;
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    void playersColumnsReadInEachLanguage()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        // `init` clears the settings, so this first reading is in the starting language, German.
        const QStringList german = headers(journey);
        QVERIFY2(german.contains(QStringLiteral("Größe")), qPrintable(german.join('|')));
        QVERIFY2(!german.contains(QStringLiteral("Groesse")), qPrintable(german.join('|')));

        struct Step
        {
            const char *button;
            const char *appointments;
            const char *height;
        };
        // The last step switches back to German, so a round trip through English and Hungarian
        // must bring back "Größe".
        const QList<Step> steps{{"pushButtonLanguageEN", "Appointments", "Height"},
                                {"pushButtonLanguageHU", "Időpontok", "Magasság"},
                                {"pushButtonLanguageDE", "Termine", "Größe"}};
        for (const Step &step : steps) {
            journey.clickHeader(-1);
            QVERIFY(journey.click(QStringLiteral("pushButtonLanguage")));
            QVERIFY(journey.click(QLatin1String(step.button)));
            // Waits until the header's second view button shows the new word before opening the
            // list, so the titles are read after the switch.
            QTRY_COMPARE(journey.window()->getHeader()->viewButton(1)->text(), QString::fromUtf8(step.appointments));
            const QStringList shown = headers(journey);
            QVERIFY2(shown.contains(QString::fromUtf8(step.height)), qPrintable(shown.join('|')));
        }
        // Two answers are queued, one for each question the close may ask.
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstAdversaryNameListHeaders)

#include "tst_adversary_namelistheaders.moc"
