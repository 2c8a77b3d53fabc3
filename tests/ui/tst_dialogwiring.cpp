// The main window keeps the seven add/edit dialogs: the facade's requests
// open them beside the explorer, their refresh signals reload the current
// view, and a language switch re-translates them. The web browser view shows
// our start page the first time it is current.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_UI_ViewWidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Tests how the main window holds its add/edit dialogs. All test functions share one journey,
// started in initTestCase and closed in cleanupTestCase, so the current view and the language
// carry over from one function to the next in declaration order.
class TstDialogWiring : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_Test::Journey> journey;

    // Looks an entity up in its kind's table model. The ids come from the journey's fixture.
    BX_DB_Entity *entity(eEntityType kind, int id) { return journey->dataBase()->getTableModel(kind)->getEntity(id); }
    // The order is fixed: team, player, appointment, game, ALH, video, bookmark. The data rows and
    // the switches below pick a dialog by its position here, so reordering this list breaks them.
    QList<QDialog *> dialogs()
    {
        BX_UI_Application *w = journey->window();
        return {w->getDialogTeam(), w->getDialogSpieler(), w->getDialogTermin(), w->getDialogSpiel(),
                w->getDialogALH(),  w->getDialogVideo(),   w->getDialogLesezeichen()};
    }

private slots:
    void initTestCase()
    {
        // Settings are cleared before the single window starts, so it comes up from defaults.
        BX_Test::clearSettings();
        journey = std::make_unique<BX_Test::Journey>();
        QVERIFY(journey->start());
    }
    void cleanupTestCase()
    {
        // Queues the answer for the box that closing may show. The answer is German, which is why
        // the last test switches the language back.
        journey->answerNext({QStringLiteral("Ja")});
        QVERIFY(journey->close());
        journey.reset();
    }
    void cleanup()
    {
        // Hides all seven after each function. Otherwise a dialog shown by an earlier row would
        // pass the next row's isVisible check without its own signal.
        for (QDialog *dialog : dialogs())
            dialog->hide();
    }

    // Runs before any request has been emitted, so each dialog must exist as the window's child
    // and still be hidden.
    void keptDialogsAreChildrenHiddenUntilAsked()
    {
        for (QDialog *dialog : dialogs()) {
            QVERIFY(dialog);
            QCOMPARE(dialog->parent(), journey->window());
            QVERIFY(!dialog->isVisible());
        }
    }

    void requestsOpenTheirDialog_data()
    {
        QTest::addColumn<int>("which"); // index into dialogs()
        QTest::addColumn<bool>("edit");
        // 7 dialogs times add and edit gives 14 rows, tagged like "3 edit".
        for (int i = 0; i < 7; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("%1 add").arg(i))) << i << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 edit").arg(i))) << i << true;
        }
    }
    void requestsOpenTheirDialog()
    {
        QFETCH(int, which);
        QFETCH(bool, edit);
        BX_DataBase *db = journey->dataBase();
        const BX_Test::ClubFixture &ids = journey->fixture();
        BX_DB_Entity *team = entity(eEntityTeam, ids.teamHerren);
        BX_DB_Entity *saison = entity(eEntitySaison, ids.saisonNew);
        // Each signal takes its own arguments. The team is always the context; edit passes an
        // existing entity and add passes nullptr. For the list lookups, value(0) yields nullptr
        // when the team has no row, and the edit row would then fail its edit-mode check.
        switch (which) {
        case 0: emit db->showDialogTeam(edit ? team : nullptr, saison, nullptr, nullptr, nullptr); break;
        case 1: {
            BX_DB_Entity *row = journey->dataBase()->getTableModel(eEntityTeamSpieler)->getEntitesWithEntity(team).value(0);
            emit db->showDialogSpieler(team, edit ? row : nullptr);
            break;
        }
        case 2: {
            BX_DB_Entity *row = journey->dataBase()->getTableModel(eEntityTermin)->getEntitesWithEntity(team).value(0);
            emit db->showDialogTermin(team, edit ? row : nullptr);
            break;
        }
        case 3: emit db->showDialogSpiel(team, edit ? entity(eEntitySpiel, ids.firstGame) : nullptr, nullptr); break;
        case 4: {
            BX_DB_Entity *row = journey->dataBase()->getTableModel(eEntityPlaybook)->getEntitesWithEntity(team).value(0);
            emit db->showDialogALH(team, nullptr, nullptr, edit ? row : nullptr);
            break;
        }
        case 5: emit db->showDialogVideo(team, edit ? entity(eEntityVideo, ids.video) : nullptr, nullptr); break;
        default:
            // Index 6, the bookmark dialog. In add mode the URL given here must appear in its URL
            // field, as checked below.
            emit db->showDialogLesezeichen(team, edit ? entity(eEntityWebBrowser, ids.bookmark) : nullptr,
                                           QStringLiteral("https://example.org/neu"));
            break;
        }
        // Assumes all seven dialogs share BX_UI_Dialog_AddBase, which supplies the edit-mode
        // accessors.
        auto *dialog = static_cast<BX_UI_Dialog_AddBase *>(dialogs().at(which));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->isEditMode(), edit);
        QCOMPARE(dialog->editedEntity() != nullptr, edit);
        // beside the explorer: the window's point, and the frame's own 10 px
        QCOMPARE(dialog->geometry().topLeft(), journey->window()->dialogPoint() + QPoint(10, 0));
        if (which == 6 && !edit)
            QCOMPARE(dialog->findChild<QLineEdit *>("lineEditURL")->text(), QStringLiteral("https://example.org/neu"));
    }

    // Only these three dialogs carry a refresh signal; the numbers match their positions in
    // dialogs().
    void refreshSignalsReloadTheCurrentView_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("player dialog") << 1;
        QTest::newRow("appointment dialog") << 2;
        QTest::newRow("set-play dialog") << 4;
    }
    void refreshSignalsReloadTheCurrentView()
    {
        QFETCH(int, which);
        BX_UI_Application *window = journey->window();
        // a view whose refresh builds its title anew from the selection
        journey->clickHeader(eViewSpiele);
        QLabel *title = window->view(journey->dataBase()->getCurrent()->currentViewMode)->headerLabel();
        const QString shown = title->text();
        // The title is spoiled on purpose and compared right after the emit, without waiting. It
        // only passes if the reload rebuilds the title before the emit returns.
        title->setText(QStringLiteral("stale"));
        switch (which) {
        case 1: emit window->getDialogSpieler()->updateSpieler(); break;
        case 2: emit window->getDialogTermin()->updateTermin(); break;
        default: emit window->getDialogALH()->updateALH(); break;
        }
        QCOMPARE(title->text(), shown);
    }

    void webBrowserShowsOurStartPage()
    {
        journey->clickHeader(eViewWebBrowser);
        auto *line = journey->window()->view(eViewWebBrowser)->findChild<QLineEdit *>(QStringLiteral("lineEditURL"));
        QVERIFY(line);
        // The page loads asynchronously, so both the URL field and the current URL are polled up
        // to the event wait time.
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("qrc:/web/start.html"), BX_Test::eventWaitMs());
        QTRY_COMPARE_WITH_TIMEOUT(journey->dataBase()->getCurrent()->currentURL, QStringLiteral("qrc:/web/start.html"), BX_Test::eventWaitMs());
        // Leaves the browser view so later functions start from the teams view.
        journey->clickHeader(eViewTeams);
    }

    void languageSwitchRetranslatesTheDialogs()
    {
        BX_UI_Application *window = journey->window();
        // Takes the same path as the coach: the header, then the language button, then the flag.
        // The texts are polled because the dialogs only show the new language once it has been
        // applied.
        journey->clickHeader(-1);
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguageEN")));
        QTRY_COMPARE(window->getDialogLesezeichen()->findChild<QPushButton *>("pushButtonAddURL")->text(),
                     QStringLiteral("Add bookmark"));
        QCOMPARE(window->getDialogVideo()->findChild<QPushButton *>("pushButtonFilename")->text(),
                 QStringLiteral("Browse"));
        QCOMPARE(window->getDialogALH()->findChild<QLabel *>("labelSituation")->text(),
                 QStringLiteral("Game situation"));
        QCOMPARE(window->getDialogSpiel()->findChild<QPushButton *>("pushButtonAddSpiel")->text(),
                 QStringLiteral("Add game"));
        // The window title is the same in every language.
        for (QDialog *dialog : dialogs())
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Bron Tex"));
        journey->clickHeader(-1);
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguage")));
        // Restores German, the language of the answer that cleanupTestCase queues.
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguageDE")));
        QTRY_COMPARE(window->getDialogLesezeichen()->findChild<QPushButton *>("pushButtonAddURL")->text(),
                     QStringLiteral("Lesezeichen hinzufügen"));
    }
};

BX_TEST_CLASS(TstDialogWiring)
#include "tst_dialogwiring.moc"
