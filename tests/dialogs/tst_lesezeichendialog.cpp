// The bookmark dialog: the add button's rule, adding twice, the edit rules,
// the closing test with blanks, "Ja" without a toast, and a row the save
// cannot set.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_UI_Dialog_AddLesezeichen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace BX_TestDialogs;

// Each test slot gets a fresh database, message-box capture and bookmark dialog from init, and
// cleanup tears them down again, so no test sees rows or widget state left by another. The helpers
// reach the dialog's widgets by object name and drive them with simulated mouse and key events.
class TstLesezeichenDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Passed to start together with the database. Tests read back the shown boxes through log and
    // texts(), and script the buttons chosen through answer.
    Boxes boxes;
    // Reset in cleanup before finish runs, so the dialog never outlives the database it was built
    // on.
    std::unique_ptr<BX_UI_Dialog_AddLesezeichen> dialog;

    // findChild searches all descendants and returns nullptr when no child carries the name, so a
    // mistyped object name ends the test at the first use of the result.
    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    // QTest::mouseClick without a position clicks the centre of the button, which goes through the
    // normal pressed/clicked path.
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    void type(const char *edit, const QString &text)
    {
        // Clearing first makes type replace the field's content rather than append to it. An empty
        // text therefore leaves the field empty, which the data rows with an empty name or address
        // rely on.
        w<QLineEdit>(edit)->clear();
        // keyClicks sends one key event per character, so the dialog's change handlers run after
        // every character, as they would for a user typing.
        QTest::keyClicks(w<QLineEdit>(edit), text);
    }
    // Looks up the stored bookmark with that id through the fixture's entity helper, the same
    // object the dialog receives and emits.
    BX_DB_Entity *bookmark(int id) { return entity(*db, eEntityWebBrowser, id); }
    BX_DB_Entity *team(int id) { return entity(*db, eEntityTeam, id); }

private slots:
    // QtTest runs initTestCase once before the first test function, so the registration covers
    // every slot below.
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
        // Bookmark 1 belongs to team 1 and bookmark 2 to team 2. The last column is the team, as
        // the queries below read it back with the column name team.
        QVERIFY(exec(*db, {"INSERT INTO web_browser VALUES (1, 'Verband', 'https://hv.example.org/', 1),"
                           " (2, 'Liga', 'https://liga.example.org/', 2)"}));
        // The rows were written with plain SQL, so the model must select again before the dialog
        // can see them as entities.
        db->getTableModel(eEntityWebBrowser)->select();
        // Recomputes the highest id from the selected rows, so the next bookmark gets id 3 and the
        // one after that id 4, as addingTwiceStoresTwoBookmarks expects.
        db->getTableModel(eEntityWebBrowser)->initMaxId();
        // Built after the model is filled, so its first showDialog already sees both bookmarks.
        dialog = std::make_unique<BX_UI_Dialog_AddLesezeichen>(db.get());
    }
    void cleanup()
    {
        // The dialog goes first because it holds a pointer to the database that finish releases.
        dialog.reset();
        finish(db);
    }

    // Each row types a name and an address into a dialog opened in add mode with the address
    // prefilled. An orange label marks an empty required field, and the add button is enabled only
    // when both fields are non-empty.
    void addButtonFollowsBothFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("nameOrange");
        QTest::addColumn<bool>("urlOrange");
        QTest::addColumn<bool>("enabled");
        // Matches the state right after opening: the address is typed again unchanged and the name
        // stays empty, so only the name label is orange.
        QTest::newRow("as opened from the explorer") << "" << "https://web.example.org/" << true << false << false;
        QTest::newRow("both filled") << "Web" << "https://web.example.org/" << false << false << true;
        QTest::newRow("no address") << "Web" << "" << false << true << false;
        // No trimming takes place: three blanks count as a name, and a one-character address is
        // enough.
        QTest::newRow("blanks count as filled") << "   " << "x" << false << false << true;
    }
    void addButtonFollowsBothFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(bool, nameOrange);
        QFETCH(bool, urlOrange);
        QFETCH(bool, enabled);
        // A null bookmark opens the dialog for adding. The third argument prefills the address,
        // and the header refers to team 1.
        dialog->showDialog(team(1), nullptr, QStringLiteral("https://web.example.org/"), QPoint(0, 0));
        QCOMPARE(w<QLineEdit>("lineEditName")->text(), QString());
        QCOMPARE(w<QLineEdit>("lineEditURL")->text(), QStringLiteral("https://web.example.org/"));
        QVERIFY(w<QPushButton>("pushButtonAddURL")->isVisible());
        // In add mode only the add button is shown. The accept button belongs to edit mode.
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isVisible());
        type("lineEditName", name);
        type("lineEditURL", url);
        QCOMPARE(isOrange(w<QLabel>("labelName")), nameOrange);
        QCOMPARE(isOrange(w<QLabel>("labelUrl")), urlOrange);
        QCOMPARE(w<QPushButton>("pushButtonAddURL")->isEnabled(), enabled);
    }

    // After an add the dialog keeps its fields, so a second click with the same input stores a
    // second row. Nothing refuses the duplicate name and address; it only gets the next id.
    void addingTwiceStoresTwoBookmarks()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), nullptr, QStringLiteral("https://web.example.org/"), QPoint(0, 0));
        // The header text is the team's own headerString, so the header is taken from the team
        // entity that was passed in.
        QCOMPARE(w<QLabel>("labelHeader")->text(), QString(static_cast<BX_DB_EntityTeam *>(team(1))->headerString()));
        type("lineEditName", "Web");
        click("pushButtonAddURL");
        click("pushButtonAddURL");
        QCOMPARE(rows(*db, "SELECT id, name, url, team FROM web_browser WHERE id > 2"),
                 (QStringList{"3|Web|https://web.example.org/|1", "4|Web|https://web.example.org/|1"}));
        QCOMPARE(changed.count(), 2);
        // The first argument of lesezeichenChanged is the team the bookmark was added under, the
        // second the new bookmark entity (id 3), and the third the kind of change.
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), team(1));
        QCOMPARE(changed.at(0).at(1).value<BX_DB_Entity *>(), bookmark(3));
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalAdded);
        // Only the last toast is compared, which is the one the second add produced.
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Lesezeichen Web erfolgreich hinzugefügt."));
        // opened again: the defaults, nothing typed survives
        dialog->showDialog(team(1), nullptr, QString(), QPoint(0, 0));
        // Reopening with an empty address gives an empty name as well, so a reopened dialog never
        // carries over what was typed earlier.
        QCOMPARE(w<QLineEdit>("lineEditName")->text(), QString());
    }

    void failedAddRevertsAndAnnouncesNothing()
    {
        // From here on the table rejects writes, so the add reaches the database and fails there.
        QVERIFY(refuse(*db, "web_browser"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), nullptr, QStringLiteral("https://web.example.org/"), QPoint(0, 0));
        type("lineEditName", "Web");
        click("pushButtonAddURL");
        QCOMPARE(boxes.log.size(), 1); // the database error, once
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        // The table still holds its two original rows: no partial row was stored.
        QCOMPARE(count(*db, "web_browser"), 2);
        // The model is not dirty, so the refused insert was also dropped from the model's cache
        // and a later submit cannot store it by accident.
        QVERIFY(!db->getTableModel(eEntityWebBrowser)->isDirty());
    }

    void editRules()
    {
        // Passing bookmark 1 opens the dialog in edit mode. The fields come from the stored
        // bookmark, and the prefilled address argument is not used.
        dialog->showDialog(team(1), bookmark(1), QStringLiteral("ignored in edit mode"), QPoint(0, 0));
        QCOMPARE(w<QLineEdit>("lineEditURL")->text(), QStringLiteral("https://hv.example.org/"));
        // In edit mode white labels mean the fields still equal the stored values. Accept and
        // reject stay disabled until something differs.
        QVERIFY(isWhite(w<QLabel>("labelName")) && isWhite(w<QLabel>("labelUrl")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled() && !w<QPushButton>("pushButtonReject")->isEnabled());
        QVERIFY(!w<QPushButton>("pushButtonAddURL")->isVisible());

        type("lineEditName", "verband"); // case counts
        // Orange now marks a field that differs from the stored value. The comparison is
        // case-sensitive, so a change in case alone enables accept.
        QVERIFY(isOrange(w<QLabel>("labelName")));
        QVERIFY(w<QPushButton>("pushButtonAccept")->isEnabled());
        // Typing the stored name again turns the label white and disables accept. The state is
        // recomputed from the stored values, not kept as a flag that is set once an edit happens.
        type("lineEditName", "Verband");
        QVERIFY(isWhite(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());

        type("lineEditName", "HV");
        // An empty address disables accept even though the name differs, so a bookmark can never
        // be saved without an address.
        type("lineEditURL", "");
        QVERIFY(isOrange(w<QLabel>("labelUrl")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());

        type("lineEditURL", "https://hv.example.org/news");
        QVERIFY(w<QPushButton>("pushButtonReject")->isEnabled());
        // Reject restores both fields from the stored bookmark and clears the change markers.
        // Nothing is written.
        click("pushButtonReject");
        QCOMPARE(w<QLineEdit>("lineEditName")->text(), QStringLiteral("Verband"));
        QCOMPARE(w<QLineEdit>("lineEditURL")->text(), QStringLiteral("https://hv.example.org/"));
        QVERIFY(isWhite(w<QLabel>("labelName")) && isWhite(w<QLabel>("labelUrl")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void acceptWritesAndReportsRemovedThenAdded()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        // An empty address argument is passed in edit mode, since that argument plays no part
        // there.
        dialog->showDialog(team(1), bookmark(1), QString(), QPoint(0, 0));
        type("lineEditName", "HV");
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT name, url, team FROM web_browser WHERE id = 1").value(0),
                 QStringLiteral("HV|https://hv.example.org/|1"));
        // Accepting one edit emits lesezeichenChanged twice: first the old state as removed, then
        // the new state as added.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Änderungen übernommen."));
        // the other teams' bookmarks are still recognised by their address
        auto *model = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
        // The model filter is empty again after the save, so the save does not leave the model
        // restricted to the edited team.
        QCOMPARE(model->filter(), QString());
        // urlFromString still finds team 2's bookmark after the save, so lookups by address work
        // across teams.
        QCOMPARE(model->urlFromString("https://liga.example.org/"), bookmark(2));
        // After the save the new values count as stored: the name label turns white and accept is
        // disabled again.
        QVERIFY(isWhite(w<QLabel>("labelName")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    void aRowTheSaveCannotSetIsAFailure()
    {
        // the bookmark of team 2, edited under team 1: its row is not under the filter
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddLesezeichen::lesezeichenChanged);
        // Bookmark 2 belongs to team 2, but the dialog is opened under team 1.
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), bookmark(2), QString(), QPoint(0, 0));
        type("lineEditName", "Andere Liga");
        click("pushButtonAccept");
        // The save reports that the bookmark is not under the current filter. This is the only box
        // shown.
        QCOMPARE(boxes.texts(), (QStringList{"Das Lesezeichen wurde unter dem aktuellen Filter nicht gefunden. "
                                             "Änderungen wurden nicht übernommen."}));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        // The stored name is unchanged, so the failed save wrote nothing.
        QCOMPARE(rows(*db, "SELECT name FROM web_browser WHERE id = 2").value(0), QStringLiteral("Liga"));
        QCOMPARE(w<QLineEdit>("lineEditName")->text(), QStringLiteral("Andere Liga")); // the edits stay
    }

    // Each row sets the name and the address of bookmark 1 and then quits. The column questions is
    // the number of save questions expected.
    void closingTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("questions");
        // A name of blanks only, with the address unchanged, triggers no question on quit. The
        // closing test does not treat it as a change worth saving.
        QTest::newRow("only blanks replace the name") << "   " << "https://hv.example.org/" << 0;
        QTest::newRow("a new name") << "HV" << "https://hv.example.org/" << 1;
        QTest::newRow("a new address") << "Verband" << "https://hv.example.org/news" << 1;
    }
    void closingTest()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(int, questions);
        // Every question is answered with Nein, so any changes are dropped.
        boxes.answer({"Nein"});
        dialog->showDialog(team(1), bookmark(1), QString(), QPoint(0, 0));
        type("lineEditName", name);
        type("lineEditURL", url);
        click("pushButtonQuit");
        QCOMPARE(boxes.log.size(), questions);
        // The question names the bookmark by its stored name, Verband, even when a new name was
        // typed.
        if (questions)
            QCOMPARE(boxes.log.at(0).text, QStringLiteral("Das Lesezeichen Verband wurde geändert. Möchten Sie "
                                                          "die Änderungen speichern?"));
        // The dialog closes in every row: with no question asked, and after Nein.
        QVERIFY(!dialog->isVisible());
    }

    void jaSavesWithoutToastAndCloses()
    {
        // Answering Ja to the quit question saves through the same path as accept.
        boxes.answer({"Ja"});
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), bookmark(1), QString(), QPoint(0, 0));
        type("lineEditName", "HV");
        click("pushButtonQuit");
        QVERIFY(!dialog->isVisible());
        // No toast is emitted when saving on quit, unlike the accept button.
        QCOMPARE(toasts.count(), 0);
        // The new name is stored, so Ja writes the edit before the dialog closes.
        QCOMPARE(rows(*db, "SELECT name FROM web_browser WHERE id = 1").value(0), QStringLiteral("HV"));
    }
};

BX_TEST_CLASS(TstLesezeichenDialog)
#include "tst_lesezeichendialog.moc"
