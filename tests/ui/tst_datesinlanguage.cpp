// Every date a coach reads follows the language he chose, once he switched
// to it from the menu: the explorer's game and appointment items, the games
// view's header, the appointment's date field and the export dialog's
// appointment and game rows. German writes "Di. 01.12.2026", English
// "Tue 12/01/2026", Hungarian "2026. 12. 01., K"; the plain date (header,
// date field) is the same form without the weekday.
#include "../layout/BX_TestLayout.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntityTermin.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_DB_Current.h"
#include "BX_DB_Translator.h"
#include "BX_Util_Dialogs.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

using Walk = BX_TestLayout::Walk;

// the explorer's text of that entity's item (empty when it shows none)
QString datedItemText(Walk &walk, eEntityType kind, int id)
{
    BX_UI_ExplorerTreeWidget *tree = walk.window()->getExplorer()->tree();
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
        if (item->entity && item->entity->entityType == kind && item->entity->id == id)
            return item->text(0);
    }
    return QString();
}

QStringList dateRowTexts(QWidget *dialog, const char *layoutName)
{
    QStringList texts;
    auto *layout = dialog->findChild<QVBoxLayout *>(QLatin1String(layoutName));
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()))
            texts << label->text();
    return texts;
}

}

class TstDatesInLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void datesFollowTheChosenLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("localeLanguage");
        QTest::addColumn<QString>("weekdayForm");
        QTest::addColumn<QString>("plainForm");
        QTest::newRow("de") << int(eLanguageDE) << int(QLocale::German) << "ddd dd.MM.yyyy" << "dd.MM.yyyy";
        QTest::newRow("en") << int(eLanguageEN) << int(QLocale::English) << "ddd MM/dd/yyyy" << "MM/dd/yyyy";
        QTest::newRow("hu") << int(eLanguageHU) << int(QLocale::Hungarian) << "yyyy. MM. dd., ddd"
                            << "yyyy. MM. dd.";
    }
    void datesFollowTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, localeLanguage);
        QFETCH(QString, weekdayForm);
        QFETCH(QString, plainForm);
        const QLocale locale(QLocale::Language(localeLanguage), QLocale::AnyScript, QLocale::AnyTerritory);

        // started in another language, switched from the menu as the coach does
        Walk walk(QSize(1920, 1080), (language + 1) % 3);
        QVERIFY(walk.start());
        walk.journey.clickHeader(-1);
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonLanguage")));
        const char *flags[3] = {"pushButtonLanguageDE", "pushButtonLanguageEN", "pushButtonLanguageHU"};
        QVERIFY(walk.journey.click(QLatin1String(flags[language])));
        QCOMPARE(int(walk.db()->getTranslator()->getLanguageType()), language);
        // the window translates itself once the switch's timer has run out
        QTRY_VERIFY(!walk.db()->getTranslator()->timer.isActive());
        walk.settle();

        // a game: its explorer item and the games view's header
        const int gameId = walk.journey.fixture().firstGame;
        const QDate gameDay = walk.entity(eEntitySpiel, gameId)->datum().date;
        QVERIFY(gameDay.isValid());
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, gameId));
        const QString gameItem = datedItemText(walk, eEntitySpiel, gameId);
        QVERIFY2(gameItem.startsWith(locale.toString(gameDay, weekdayForm) + QStringLiteral(": ")), qPrintable(gameItem));
        auto *header = walk.window()->view(eViewSpiele)->findChild<QLabel *>(QStringLiteral("labelHeader"));
        QVERIFY(header);
        QVERIFY2(header->text().contains(locale.toString(gameDay, plainForm) + QStringLiteral(": ")),
                 qPrintable(header->text()));

        // an appointment: its explorer item and the date field beside it
        walk.journey.clickHeader(eViewTermine);
        QVERIFY(walk.clickExplorer(eEntityTermin));
        BX_DB_Entity *termin = walk.db()->getCurrent()->currentEntity[eViewTermine];
        QVERIFY(termin && termin->entityType == eEntityTermin);
        const QDate terminDay = termin->datum().date;
        const QString terminItem = datedItemText(walk, eEntityTermin, termin->id);
        QVERIFY2(terminItem.startsWith(locale.toString(terminDay, weekdayForm)), qPrintable(terminItem));
        auto *field = walk.window()->view(eViewTermine)->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->text(), locale.toString(terminDay, plainForm));

        // the export dialog's appointment and game rows
        QStringList terminRows, spielRows;
        BX_Util_Dialogs::setDialogHook([&](QDialog *shown) {
            if (qobject_cast<BX_UI_Dialog_ExportDataBase *>(shown)) {
                terminRows = dateRowTexts(shown, "layoutTerminDatum");
                spielRows = dateRowTexts(shown, "layoutSpielDatum");
            }
            return int(QDialog::Rejected);
        });
        walk.journey.clickHeader(-1);
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonDatabaseExport")));
        QTRY_VERIFY(!spielRows.isEmpty());
        QCOMPARE(spielRows.size(), walk.journey.fixture().gameCount);
        QVERIFY(spielRows.contains(locale.toString(gameDay, weekdayForm)));
        QCOMPARE(terminRows.size(), walk.journey.fixture().appointmentCount);
        QVERIFY(terminRows.contains(locale.toString(terminDay, weekdayForm)));
        for (const QString &row : terminRows + spielRows) {
            const QDate read = locale.toDate(row, weekdayForm);
            QVERIFY2(read.isValid() && locale.toString(read, weekdayForm) == row, qPrintable(row));
        }
    }
};

BX_TEST_CLASS(TstDatesInLanguage)
#include "tst_datesinlanguage.moc"
