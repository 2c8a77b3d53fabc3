// Every date a coach reads follows the language he chose, once he switched
// to it from the menu: the explorer's game and appointment items, the games
// view's header, the appointment's date field, the export dialog's
// appointment and game rows and the printed game sheet. German writes
// "Di. 13.01.2026", English, which is British, day first "Tue 13/01/2026",
// Hungarian "2026. 01. 13., K"; the plain date (header, date field) is the
// same form without the weekday. The dates checked have a day above 12, so
// that the order of day and month shows.
#include "../layout/BX_TestLayout.h"

#include "BX_DB_EntitySpiel.h"
#include "BX_Test_Pdf.h"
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
#include <QMenu>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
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

// the first appointment the explorer shows whose day is above 12 (0 when none)
int appointmentAfterThe12th(Walk &walk)
{
    BX_UI_ExplorerTreeWidget *tree = walk.window()->getExplorer()->tree();
    tree->expandAll();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
        if (item->entity && item->entity->entityType == eEntityTermin && item->entity->datum().date.day() > 12)
            return item->entity->id;
    }
    return 0;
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
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("weekdayForm");
        QTest::addColumn<QString>("plainForm");
        // the fixture's first game, on 20 September 2025, as the header writes it
        QTest::addColumn<QString>("gameDay");
        QTest::newRow("de") << int(eLanguageDE) << "de_DE" << "ddd dd.MM.yyyy" << "dd.MM.yyyy" << "20.09.2025";
        QTest::newRow("en") << int(eLanguageEN) << "en_GB" << "ddd dd/MM/yyyy" << "dd/MM/yyyy" << "20/09/2025";
        QTest::newRow("hu") << int(eLanguageHU) << "hu_HU" << "yyyy. MM. dd., ddd" << "yyyy. MM. dd."
                            << "2025. 09. 20.";
    }
    void datesFollowTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, localeName);
        QFETCH(QString, weekdayForm);
        QFETCH(QString, plainForm);
        QFETCH(QString, gameDay);
        const QLocale locale(localeName);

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
        const QDate gameDate = walk.entity(eEntitySpiel, gameId)->datum().date;
        QCOMPARE(gameDate, QDate(2025, 9, 20));
        // the switch made the same locale the default (a calendar or a field
        // Qt formats itself reads alike)
        QCOMPARE(QLocale().name(), localeName);
        walk.journey.clickHeader(eViewSpiele);
        QVERIFY(walk.clickExplorer(eEntitySpiel, gameId));
        const QString gameItem = datedItemText(walk, eEntitySpiel, gameId);
        QVERIFY2(gameItem.startsWith(locale.toString(gameDate, weekdayForm) + QStringLiteral(": ")), qPrintable(gameItem));
        QVERIFY2(gameItem.contains(gameDay), qPrintable(gameItem));
        auto *header = walk.window()->view(eViewSpiele)->findChild<QLabel *>(QStringLiteral("labelHeader"));
        QVERIFY(header);
        QVERIFY2(header->text().contains(gameDay + QStringLiteral(": ")), qPrintable(header->text()));

        // the printed evaluation sheet's page header
        if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
            BX_Util_Dialogs::setFileProvider(
                [&](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{pdf}; });
            BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
            BX_Util_Dialogs::setMenuHook([](QMenu *menu, const QPoint &) { return menu->actions().value(0); });
            auto *print = walk.window()->view(eViewSpiele)->findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"));
            QVERIFY(print && print->isEnabled());
            QTest::mouseClick(print, Qt::LeftButton);
            const QString printed = BX_Test::pdfText(pdf);
            QVERIFY2(printed.contains(locale.toString(gameDate, weekdayForm)), qPrintable(printed));
            BX_Util_Dialogs::resetAll();
        }

        // an appointment: its explorer item and the date field beside it
        walk.journey.clickHeader(eViewTermine);
        const int terminId = appointmentAfterThe12th(walk);
        QVERIFY(terminId);
        QVERIFY(walk.clickExplorer(eEntityTermin, terminId));
        BX_DB_Entity *termin = walk.db()->getCurrent()->currentEntity[eViewTermine];
        QVERIFY(termin && termin->entityType == eEntityTermin && termin->id == terminId);
        const QDate terminDay = termin->datum().date;
        const QString terminItem = datedItemText(walk, eEntityTermin, termin->id);
        QVERIFY2(terminItem.startsWith(locale.toString(terminDay, weekdayForm)), qPrintable(terminItem));
        auto *field = walk.window()->view(eViewTermine)->findChild<QDateEdit *>(QStringLiteral("dateEdit"));
        QVERIFY(field && field->isVisible());
        QCOMPARE(field->text(), locale.toString(terminDay, plainForm));

        // the appointments list of its team
        BX_DB_Entity *team = termin->getTeam();
        QVERIFY(team);
        QVERIFY(walk.clickExplorer(eEntityTeam, team->id));
        QStringList listed;
        for (QTableView *table : walk.window()->view(eViewTermine)->findChildren<QTableView *>()) {
            const QAbstractItemModel *model = table->model();
            for (int r = 0; model && table->isVisible() && r < model->rowCount(); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    listed << model->index(r, c).data().toString();
        }
        QVERIFY2(listed.contains(locale.toString(terminDay, weekdayForm)), qPrintable(listed.join(QLatin1Char('|'))));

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
        QVERIFY(spielRows.contains(locale.toString(gameDate, weekdayForm)));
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
