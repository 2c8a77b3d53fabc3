// The main menu of the real main window reaches the exchange, the
// video-tracker import, the clean-up and the five name lists: each entry
// closes the menu and opens its dialog (answered through the dialog seams).
// An exchange export of the club, read into a fresh database, previews the
// same teams, players and games.
#include "BX_DB_XMLStreamReader.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_UI_WizardPage_ImportDataBase_Model.h"
#include "BX_UI_Wizard_ImportDataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QtTest>

namespace {

using BX_Test::fileRows;

// Turns a list into a set, dropping order and duplicates, so a preview's texts can be checked for
// containing every stored row in any order.
QSet<QString> asSet(const QStringList &list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

}

// Each test starts its own journey, answers the two questions of the closing with "Ja" and closes
// it; cleanup resets whatever dialog hooks and file providers a test installed.
class TstJourneyMenuCommands : public QObject
{
    Q_OBJECT

    BX_UI_WidgetMainMenu *menu(BX_Test::Journey &journey) const
    {
        // Finds the popup by its object name; the result may be null, which choose checks before
        // using it.
        return journey.find<BX_UI_WidgetMainMenu>(QStringLiteral("mainMenu"));
    }
    // opens the main menu and clicks one of its entries
    bool choose(BX_Test::Journey &journey, const char *entry)
    {
        // Header index -1 opens the main menu.
        journey.clickHeader(-1);
        BX_UI_WidgetMainMenu *popup = menu(journey);
        // Returns false instead of failing a check here, so the caller's QVERIFY reports the
        // failure at its own line.
        if (!popup || !popup->isVisible())
            return false;
        auto *button = popup->findChild<QPushButton *>(QLatin1String(entry));
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        // Lets the work queued by the click run before the caller looks at what it opened.
        QCoreApplication::processEvents();
        return true;
    }

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // the command group lies between the database rows and the language
    void menuShowsTheCommandGroup()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        journey.clickHeader(-1);
        BX_UI_WidgetMainMenu *popup = menu(journey);
        QVERIFY(popup && popup->isVisible());
        QStringList rows;
        for (QAbstractButton *button : popup->rowButtons())
            rows << button->text();
        QStringList expected;
        // The first six rows: two database rows, then the four commands of the group.
        for (const char *text : {"Neue Datenbank erstellen", "Datenbank oeffnen", "Datenbank exportieren",
                                 "Datenbank importieren", "Video Tracker Clips Importieren", "Datenbank bereinigen"})
            expected << QObject::tr(text);
        // the name lists carry the titles of the editors they open
        for (const char *text : {"Spieler", "Vereine", "Mannschaften", "Ligen", "Saisons"})
            expected << QCoreApplication::translate("BX_UI_Application", text);
        for (const char *text : {"Sprache", "Online Hilfe", "Update history", "Ueber", "Ueber Qt"})
            expected << QObject::tr(text);
        QCOMPARE(rows, expected);
        // one separator above and one below the group, every row on screen
        const QList<QAbstractButton *> buttons = popup->rowButtons();
        // With the rows listed above, row 1 is the second database row and row 2 the export, row
        // 10 the last name list and row 11 the language, row 12 the online help; each separator
        // must fall strictly between its two neighbours.
        QVERIFY(popup->separatorTopY() < buttons.at(2)->geometry().top());
        QVERIFY(popup->separatorTopY() > buttons.at(1)->geometry().bottom());
        QVERIFY(popup->separatorCommandsY() > buttons.at(10)->geometry().bottom());
        QVERIFY(popup->separatorCommandsY() < buttons.at(11)->geometry().top());
        QVERIFY(popup->separatorBottomY() > buttons.at(12)->geometry().bottom());
        for (QAbstractButton *button : buttons)
            QVERIFY2(popup->rect().contains(button->geometry()), qPrintable(button->text()));
        // Answers queued for the two questions the closing asks.
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    // On a 1366 x 768 screen the long menu closes up its rows: the last
    // entry stays on the screen.
    void menuFitsALowScreen()
    {
        // The override is set before the start so the window is sized for a 1366 x 768 screen, and
        // it is cleared before the QVERIFY so a failed start, which returns from the test, leaves
        // no override for the next one.
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        BX_Test::Journey journey;
        const bool started = journey.start(1366, 768);
        BX_Util_Sizing::clearScreenOverride();
        QVERIFY(started);
        // At the top-left corner the popup's bottom edge can be compared with the screen's last
        // pixel row, 767 for a height of 768.
        journey.window()->move(0, 0);
        journey.clickHeader(-1);
        BX_UI_WidgetMainMenu *popup = menu(journey);
        QVERIFY(popup && popup->isVisible());
        QVERIFY2(popup->geometry().bottom() <= 767, qPrintable(QString::number(popup->geometry().bottom())));
        const QList<QAbstractButton *> buttons = popup->rowButtons();
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY2(popup->rect().contains(buttons.at(i)->geometry()), qPrintable(buttons.at(i)->text()));
            // the whole line of text, descenders too, with the buttons' usual margin
            QVERIFY(buttons.at(i)->height() >= buttons.at(i)->fontMetrics().height() + 12);
            if (i > 0)
                QVERIFY(buttons.at(i)->geometry().top() > buttons.at(i - 1)->geometry().bottom());
        }
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void eachEntryOpensItsDialog_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("dialog"); // class name, or the title of a name list
        QTest::newRow("export") << "pushButtonDatabaseExport" << "BX_UI_Dialog_ExportDataBase";
        QTest::newRow("video tracker") << "pushButtonImportVideoTracker" << "BX_UI_Dialog_ImportVideoTracker";
        // Name-list rows are identified by the translated title in the BX_UI_Application context,
        // the same title the dialog hook reads from the editor's group box.
        const auto title = [](const char *text) { return QCoreApplication::translate("BX_UI_Application", text); };
        QTest::newRow("players") << "pushButtonEditSpieler" << title("Spieler");
        QTest::newRow("clubs") << "pushButtonEditVerein" << title("Vereine");
        QTest::newRow("team classes") << "pushButtonEditMannschaft" << title("Mannschaften");
        QTest::newRow("leagues") << "pushButtonEditLiga" << title("Ligen");
        QTest::newRow("seasons") << "pushButtonEditSaison" << title("Saisons");
    }
    void eachEntryOpensItsDialog()
    {
        QFETCH(QString, entry);
        QFETCH(QString, dialog);
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QStringList opened;
        bool menuWasClosed = false;
        // The hook records the dialog instead of running it and answers Rejected, so nothing is
        // changed; the menu's visibility is read at the moment the dialog appears, so it must
        // already be closed by then.
        BX_Util_Dialogs::setDialogHook([&](QDialog *shown) {
            menuWasClosed = !menu(journey)->isVisible();
            // The name-list editors share one class and differ only in their group box title;
            // every other dialog is named by its class.
            if (auto *names = qobject_cast<BX_UI_Dialog_AddEntity *>(shown))
                opened << names->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
            else
                opened << QString::fromLatin1(shown->metaObject()->className());
            return int(QDialog::Rejected);
        });
        QVERIFY(choose(journey, entry.toLatin1().constData()));
        // Exactly one dialog, and the expected one, for each entry.
        QCOMPARE(opened, QStringList{dialog});
        QVERIFY(menuWasClosed);
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void importAsksForTheFile()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        QStringList captions;
        // An empty list stands for a cancelled file dialog; the collected captions show which file
        // request the import made.
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            captions << request.caption;
            return QStringList(); // cancelled
        });
        QVERIFY(choose(journey, "pushButtonDatabaseImport"));
        QCOMPARE(captions, QStringList{QCoreApplication::translate("BX_UI_Application", "Datenbank importieren")});
        QVERIFY(!menu(journey)->isVisible());
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void cleanupReportsWhatItDid()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        // The count is taken first so the check is for exactly one new box, which on the fixture
        // reports zero cleaned entries.
        const int before = journey.boxes().size();
        QVERIFY(choose(journey, "pushButtonDatabaseCleanup"));
        QCOMPARE(journey.boxes().size(), before + 1);
        QVERIFY2(journey.boxes().constLast().text.contains(QStringLiteral("Es wurden 0 Einträge bereinigt")),
                 qPrintable(journey.boxes().constLast().text));
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void exportThenImportIntoAFreshDatabase()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start());
        const QString source = journey.databasePath();
        const QString exchange = BX_Test::tempPath(QStringLiteral("club-exchange.xml"));
        const QString fresh = BX_Test::tempPath(QStringLiteral("fresh.bxdb"));
        // Leftovers from an earlier run are removed so the size check and the new database start
        // from nothing.
        QFile::remove(exchange);
        QFile::remove(fresh);

        // the export: every row of every kind ticked, written to the file
        QString answer = exchange;
        // The provider answers with whatever answer holds at the call, because answer is captured
        // by reference; switching it later sends the export, the new database and the import to
        // their own files.
        BX_Util_Dialogs::setFileProvider(
            [&answer](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{answer}; });
        // Grows as the export proceeds, so a failed size check tells how far it got.
        QString diagnosis = QStringLiteral("no export dialog");
        BX_Util_Dialogs::setDialogHook([&diagnosis](QDialog *shown) {
            auto *dialog = qobject_cast<BX_UI_Dialog_ExportDataBase *>(shown);
            if (!dialog)
                return int(QDialog::Rejected);
            diagnosis = QStringLiteral("export dialog");
            // Shown and given an event round so the dialog is set up as on screen before its boxes
            // are touched.
            dialog->show();
            QCoreApplication::processEvents();
            // every kind taking part, as the coach ticks them, and every row ticked
            const QStringList kinds{"checkBoxTeams", "checkBoxTermine", "checkBoxSpiele", "checkBoxALH",
                                    "checkBoxVideos", "checkBoxLesezeichen"};
            for (const QString &kind : kinds) {
                auto *box = dialog->findChild<QCheckBox *>(kind);
                // The kind boxes are clicked rather than set, so their click handlers run as they
                // would for a coach; all remaining boxes, the rows, are then set checked directly.
                if (box && !box->isChecked())
                    box->click();
            }
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                if (!kinds.contains(box->objectName()))
                    box->setChecked(true);
            diagnosis += QStringLiteral(", %1 rows chosen").arg(dialog->selection().count());
            auto *run = dialog->findChild<QPushButton *>(QStringLiteral("pushButtonExport"));
            diagnosis += run->isEnabled() ? QStringLiteral(", button enabled") : QStringLiteral(", button disabled");
            run->click();
            // The export ran through the button; the dialog is hidden and Rejected returned, so
            // the caller takes no further action on its result.
            dialog->hide();
            return int(QDialog::Rejected);
        });
        QVERIFY(choose(journey, "pushButtonDatabaseExport"));
        // A non-empty file is the proof that the export wrote; on failure the message adds the
        // diagnosis and the last box's text.
        QVERIFY2(QFileInfo(exchange).size() > 0,
                 qPrintable(diagnosis + QLatin1Char(' ')
                            + (journey.boxes().isEmpty() ? QString() : journey.boxes().constLast().text)));

        // a fresh database, then the exchange file read into its preview
        answer = fresh;
        // The same provider now answers with the fresh path, so the new database lands there and
        // starts with no teams.
        QVERIFY(choose(journey, "pushButtonDatabaseNew"));
        QCOMPARE(journey.window()->getDataBasePath(), fresh);
        QCOMPARE(fileRows(fresh, QStringLiteral("SELECT COUNT(*) FROM team")).value(0), QStringLiteral("0"));

        answer = exchange;
        QSet<QString> teams;
        QSet<QString> players;
        QStringList tables;
        // A second hook collects the table name of each wizard page and every cell text of the
        // team and spieler listings, then rejects, so nothing is imported.
        BX_Util_Dialogs::setDialogHook([&](QDialog *shown) {
            auto *wizard = qobject_cast<BX_UI_Wizard_ImportDataBase *>(shown);
            if (!wizard)
                return int(QDialog::Rejected);
            for (BX_UI_WizardPage_ImportDataBase *page : wizard->pages()) {
                tables << page->tableName();
                // Pages of other tables map to null and are skipped by the loop condition below.
                QSet<QString> *into = page->tableName() == QLatin1String("team")      ? &teams
                                    : page->tableName() == QLatin1String("spieler") ? &players
                                                                                    : nullptr;
                // every text the page's listing shows
                const QAbstractItemModel *listing = page->listingModel();
                for (int r = 0; into && listing && r < listing->rowCount(); ++r)
                    for (int c = 0; c < listing->columnCount(); ++c)
                        into->insert(listing->index(r, c).data().toString());
            }
            return int(QDialog::Rejected);
        });
        QVERIFY(choose(journey, "pushButtonDatabaseImport"));

        // Each stored team is described by its club, class, league and season names joined with "
        // - ", the text the preview's team listing is expected to contain.
        const QStringList storedTeams = fileRows(
            source, QStringLiteral("SELECT v.name || ' - ' || m.name || ' - ' || l.name || ' - ' || s.name FROM team t "
                                   "JOIN verein v ON v.id = t.verein JOIN mannschaft m ON m.id = t.mannschaft "
                                   "JOIN liga l ON l.id = t.liga JOIN saison s ON s.id = t.saison"));
        QVERIFY(!storedTeams.isEmpty());
        // Set containment: every stored description must appear among the listing texts, while
        // further texts in the listing are allowed.
        QVERIFY2(teams.contains(asSet(storedTeams)), qPrintable(QStringList(teams.values()).join('|')));
        const QStringList storedPlayers = fileRows(source, QStringLiteral("SELECT name FROM spieler"));
        QVERIFY2(players.contains(asSet(storedPlayers)), qPrintable(QStringList(players.values()).join('|')));
        // The game table must be among the wizard's pages, though its listing is checked through
        // the reader below.
        QVERIFY2(tables.contains(QStringLiteral("spiel_termin")), qPrintable(tables.join(',')));

        // the games the preview read are the stored games
        BX_DB_XMLStreamReader reader(journey.dataBase());
        // The exchange file is read again directly, so the games can be compared with the source's
        // stored games independently of the wizard.
        reader.readXMLFile(exchange);
        QStringList games;
        for (const BX_DB_XMLStreamReader_Element *game : reader.records(BX_DB_XMLStreamReader::eSpiel))
            games << game->Datum + QLatin1Char('|') + game->Uhrzeit;
        // Both lists are sorted because neither the reader nor the query promises an order.
        games.sort();
        QStringList storedGames = fileRows(source, QStringLiteral("SELECT datum, uhrzeit FROM spiel_termin"));
        storedGames.sort();
        QVERIFY(!storedGames.isEmpty());
        QCOMPARE(games, storedGames);
        // a preview writes nothing
        QCOMPARE(fileRows(fresh, QStringLiteral("SELECT COUNT(*) FROM team")).value(0), QStringLiteral("0"));
        // Answers queued for the two questions the closing asks.
        journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }
};

BX_TEST_CLASS(TstJourneyMenuCommands)

#include "tst_journey_menucommands.moc"
