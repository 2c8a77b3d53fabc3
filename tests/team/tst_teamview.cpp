// The team view in the main window: the save question, the card, the squad
// rows, the export buttons and the wiring around a database switch.
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_UI_ViewWidget_TeamBodyImageFrame.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

QStringList fileRowsOf(const QString &path, const char *sql)
{
    return BX_TestTeam::fileRows(path, QLatin1String(sql));
}

// Finds a descendant of parent of type T with the given object name; it gives null when there is
// none.
template <class T>
T *child(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

}

// Checks when the team view asks to save an edited card and what each answer does to the file and
// the card, for explorer clicks, for leaving the view and for header view switches.
class TstTeamViewQuestion : public QObject
{
    Q_OBJECT

private slots:
    // Types are registered once for the class, and settings are cleared before each test function.
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // One table for the explorer click and for leaving the view: the same
    // item never asks; an edited card asks, and the answer decides.
    void clickAndLeave_data()
    {
        // viaClick picks an explorer click over leaving the view, sameItem clicks the item already
        // shown, dirty edits the card first and busy marks the database as removing an item.
        QTest::addColumn<bool>("viaClick");
        QTest::addColumn<bool>("sameItem");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("busy");
        // answer is the button picked in the question, empty for none; expected is the call's
        // result, questions the number of boxes, storedHeight the height in the file afterwards,
        // stillDirty the card's state.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("storedHeight");
        QTest::addColumn<bool>("stillDirty");

        // Each case is built once for a click and once for a leave; the same-item rows exist for
        // clicks only.
        for (const bool click : {true, false}) {
            const char *via = click ? "click" : "leave";
            if (click) {
                // Clicking the item already shown returns true without a question, even over an
                // edited card, which stays dirty.
                QTest::newRow(QByteArray("click same item, clean").constData())
                    << true << true << false << false << "" << true << 0 << "186" << false;
                QTest::newRow("click same item, dirty: no question")
                    << true << true << true << false << "" << true << 0 << "186" << true;
            }
            QTest::newRow(QByteArray(via).append(" clean").constData())
                << click << false << false << false << "" << true << 0 << "186" << false;
            // Ja stores the edited 199; Nein keeps the stored 186 and drops the edit; Abbrechen
            // returns false, keeps 186 and leaves the card dirty.
            QTest::newRow(QByteArray(via).append(" dirty Ja").constData())
                << click << false << true << false << "Ja" << true << 1 << "199" << false;
            QTest::newRow(QByteArray(via).append(" dirty Nein").constData())
                << click << false << true << false << "Nein" << true << 1 << "186" << false;
            QTest::newRow(QByteArray(via).append(" dirty Abbrechen").constData())
                << click << false << true << false << "Abbrechen" << false << 1 << "186" << true;
            // a click then shows the new item: the card and its edits are gone
            QTest::newRow(QByteArray(via).append(" dirty while the explorer is busy").constData())
                << click << false << true << true << "" << true << 0 << "186" << !click;
        }
    }

    // Stores height 186 for the first squad player, selects that player, edits the height to 199
    // when dirty, queues the answer, calls the explorer click or mayBeChanged, then checks result,
    // box, file and card.
    void clickAndLeave()
    {
        QFETCH(bool, viaClick);
        QFETCH(bool, sameItem);
        QFETCH(bool, dirty);
        QFETCH(bool, busy);
        QFETCH(QString, answer);
        QFETCH(bool, expected);
        QFETCH(int, questions);
        QFETCH(QString, storedHeight);
        QFETCH(bool, stillDirty);

        TeamView t;
        QVERIFY(t.start());
        BX_DB_Entity *team = t.team();
        const int id = t.playerId(t.squadPlayer(0));
        BX_DB_Entity *player = t.entity(eEntitySpieler, id);
        QVERIFY(player);
        t.db()->getTableModel(eEntitySpieler); // the height the fixture stores
        QSqlQuery set(t.db()->getSqlDatabase());
        QVERIFY(t.db()->getTableModel(eEntitySpieler));
        auto *players = static_cast<BX_DB_TableModelSpieler *>(t.db()->getTableModel(eEntitySpieler));
        BX_Util_String name = player->name();
        // A known stored height of 186 makes storedHeight "186" mean the edit was not stored.
        QVERIFY(players->setSpieler(static_cast<BX_DB_EntitySpieler *>(player), name, 186, player->gewicht(),
                                    player->datum(), player->bemerkung()));
        QVERIFY(players->submitModel());

        t.select(player, team);
        QCOMPARE(t.view->getCurrentEntity(), player);
        QCOMPARE(t.view->headerLabel()->text().endsWith(QString(player->name())), true);
        // Setting the height spin box alone makes the card dirty.
        if (dirty)
            child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->setValue(199);
        QCOMPARE(t.body->isDirty(), dirty);
        // Set only around the call and cleared right after it, so the later steps run with it off.
        t.db()->getCurrent()->isRemovingItem = busy;

        t.journey.answerNext(answer.isEmpty() ? QStringList() : QStringList{answer});
        // Only the boxes raised by this call are counted.
        const int before = t.journey.boxes().size();
        bool result = false;
        // A same-item click passes the player with its team, the item already selected; otherwise
        // the team is clicked.
        if (viaClick)
            result = sameItem ? t.clickedAnswer(player, team) : t.clickedAnswer(team);
        else
            result = t.view->mayBeChanged();
        t.db()->getCurrent()->isRemovingItem = false;

        QCOMPARE(result, expected);
        QCOMPARE(t.journey.boxes().size() - before, questions);
        if (questions > 0) {
            const BX_Util_MessageBox::Request &box = t.journey.boxes().last();
            QCOMPARE(box.title, QStringLiteral("Bron Tex"));
            QCOMPARE(box.text, QStringLiteral("Dieses Team hat ungespeicherte Änderungen. Möchten Sie sie speichern?"));
            QStringList buttons;
            for (const auto &b : box.buttons)
                buttons << b.text;
            // Ja is the default button and Abbrechen the escape button.
            QCOMPARE(buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
            QCOMPARE(box.defaultIndex, 0);
            QCOMPARE(box.escapeIndex, 2);
        }
        // t.file gives one string per result row.
        QCOMPARE(t.file(QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(id)),
                 QStringList{storedHeight});
        QCOMPARE(t.body->isDirty(), stillDirty);
        // a refused click keeps what the view shows; a taken one shows the team
        if (viaClick && !sameItem)
            QCOMPARE(t.view->getCurrentEntity(), expected ? team : player);
    }

    // A view switch from the header asks the same question.
    void viewSwitchAsks_data()
    {
        // answer is the button picked in the question raised by the header click.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("shownView");
        QTest::addColumn<QString>("storedWeight");
        // Ja stores weight 101 and shows the appointments view, Nein keeps 80 and switches too,
        // Abbrechen keeps 80 and stays on the teams view.
        QTest::newRow("Ja") << "Ja" << int(eViewTermine) << "101";
        QTest::newRow("Nein") << "Nein" << int(eViewTermine) << "80";
        QTest::newRow("Abbrechen") << "Abbrechen" << int(eViewTeams) << "80";
    }

    // Stores 180 and 80 for the third squad player, edits the weight to 101, answers the question
    // raised by a header click, then checks the shown view, the stored weight and the card.
    void viewSwitchAsks()
    {
        QFETCH(QString, answer);
        QFETCH(int, shownView);
        QFETCH(QString, storedWeight);
        TeamView t;
        QVERIFY(t.start());
        const int id = t.playerId(t.squadPlayer(2));
        auto *player = static_cast<BX_DB_EntitySpieler *>(t.entity(eEntitySpieler, id));
        auto *players = static_cast<BX_DB_TableModelSpieler *>(t.db()->getTableModel(eEntitySpieler));
        BX_Util_String name = player->name();
        QVERIFY(players->setSpieler(player, name, 180, 80, player->datum(), player->bemerkung()));
        QVERIFY(players->submitModel());
        t.select(player, t.team());
        child<QSpinBox>(t.body, "spinBoxSpielerGewicht")->setValue(101);
        t.journey.answerNext({answer});
        t.journey.clickHeader(eViewTermine);
        // The switch raises exactly one box.
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(t.db()->getCurrent()->currentViewMode, shownView);
        QCOMPARE(t.file(QStringLiteral("SELECT gewicht FROM spieler WHERE id = %1").arg(id)), QStringList{storedWeight});
        // Only Abbrechen leaves the edit pending.
        QCOMPARE(t.body->isDirty(), answer == QLatin1String("Abbrechen"));
    }
};

// Checks the player card: which edits make it dirty, what accept stores, and how a refused save,
// reject and a language switch leave it.
class TstTeamBodyCard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // Each card field on its own: dirty, and accepted into the file; a
    // player without a birth date keeps none unless the date is changed.
    void dirtyAndAccept_data()
    {
        QTest::addColumn<bool>("withoutDate");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QString>("stored"); // groesse|gewicht|datum|bemerkung

        // Each row starts from height 183, weight 80, birth date 14.03.1996 or none, and an empty
        // remark, then changes one field.
        QTest::newRow("height") << false << "groesse" << QVariant(191) << true << "191|80|14.03.1996|";
        QTest::newRow("weight") << false << "gewicht" << QVariant(95) << true << "183|95|14.03.1996|";
        QTest::newRow("remark") << false << "bemerkung" << QVariant("Linkshaender") << true
                                << "183|80|14.03.1996|Linkshaender";
        // Setting the already empty remark to "" changes nothing, so the card stays clean and
        // accept stays disabled.
        QTest::newRow("remark case only") << false << "bemerkung" << QVariant("") << false << "183|80|14.03.1996|";
        QTest::newRow("date") << false << "datum" << QVariant(QDate(1997, 2, 1)) << true << "183|80|01.02.1997|";
        // A dateless player's date editor shows 01.01.2000; setting that same date is no change
        // and the file keeps an empty date.
        QTest::newRow("no date, shown placeholder") << true << "datum" << QVariant(QDate(2000, 1, 1)) << false
                                                    << "183|80||";
        // Another field changed on a dateless player leaves the date empty in the file.
        QTest::newRow("no date, height changed") << true << "groesse" << QVariant(190) << true << "190|80||";
        // Setting a different date on a dateless player stores it.
        QTest::newRow("no date, date set") << true << "datum" << QVariant(QDate(1999, 5, 6)) << true
                                           << "183|80|06.05.1999|";
    }

    // Sets the baseline, selects the player, changes one field, checks dirty state and accept
    // button, clicks accept and reads the four stored fields.
    void dirtyAndAccept()
    {
        QFETCH(bool, withoutDate);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(bool, dirty);
        QFETCH(QString, stored);

        TeamView t;
        QVERIFY(t.start());
        const int id = t.playerId(t.squadPlayer(0));
        auto *player = static_cast<BX_DB_EntitySpieler *>(t.entity(eEntitySpieler, id));
        auto *players = static_cast<BX_DB_TableModelSpieler *>(t.db()->getTableModel(eEntitySpieler));
        BX_Util_String name = player->name();
        // The known baseline makes each expected string differ from it only in the changed field.
        QVERIFY(players->setSpieler(player, name, 183, 80,
                                    withoutDate ? BX_Util_Date() : BX_Util_Date(QDate(1996, 3, 14)), BX_Util_String()));
        QVERIFY(players->submitModel());

        t.select(player, t.team());
        QVERIFY(child<QWidget>(t.body, "widgetSpieler")->isVisible());
        QCOMPARE(child<QLabel>(t.body, "labelSpielerName")->text(), QString(player->name()));
        // A dateless player's editor shows 01.01.2000.
        QCOMPARE(child<QDateEdit>(t.body, "dateEditSpielerDatum")->date(),
                 withoutDate ? QDate(2000, 1, 1) : QDate(1996, 3, 14));
        QVERIFY(!t.body->isFormDirty());

        if (field == QLatin1String("groesse"))
            child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->setValue(value.toInt());
        else if (field == QLatin1String("gewicht"))
            child<QSpinBox>(t.body, "spinBoxSpielerGewicht")->setValue(value.toInt());
        else if (field == QLatin1String("bemerkung"))
            child<QTextEdit>(t.body, "textEditSpielerBemerkung")->setPlainText(value.toString());
        else
            child<QDateEdit>(t.body, "dateEditSpielerDatum")->setDate(value.toDate());
        QCOMPARE(t.body->isFormDirty(), dirty);
        auto *accept = child<QPushButton>(t.view, "pushButtonAccept");
        // Accept is enabled exactly when the form is dirty.
        QCOMPARE(accept->isEnabled(), dirty);

        QTest::mouseClick(accept, Qt::LeftButton); // disabled when clean: nothing happens
        QCOMPARE(t.file(QStringLiteral("SELECT groesse, gewicht, datum, bemerkung FROM spieler WHERE id = %1").arg(id)),
                 QStringList{stored});
        // After the click the card is clean and accept disabled, whether anything was stored or
        // not.
        QVERIFY(!t.body->isDirty());
        QVERIFY(!accept->isEnabled());
    }

    // The player model's filter comes back after a stored card and after a
    // card the file refuses; the refused edits stay on the card.
    void filterRestored_data()
    {
        // fail adds a trigger that makes the save fail.
        QTest::addColumn<bool>("fail");
        QTest::newRow("success") << false;
        QTest::newRow("failure") << true;
    }

    // Sets a filter on the player model, optionally lets the database refuse updates, edits the
    // height to 205 and accepts.
    void filterRestored()
    {
        QFETCH(bool, fail);
        TeamView t;
        QVERIFY(t.start());
        const int id = t.playerId(t.squadPlayer(1));
        BX_DB_Entity *player = t.entity(eEntitySpieler, id);
        const QString before = t.file(QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(id)).value(0);
        t.select(player, t.team());
        BX_DB_TableModel *players = t.db()->getTableModel(eEntitySpieler);
        const QString filter = QStringLiteral("(id = %1)").arg(id);
        // The filter set here must be the model's filter again after the accept, whether it stored
        // or not.
        players->setFilter(filter);
        if (fail) {
            QSqlQuery trigger(t.db()->getSqlDatabase());
            // The trigger aborts every UPDATE of spieler, so the card's save fails.
            QVERIFY(trigger.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE UPDATE ON spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->setValue(205);
        // Ok answers the error box the failed save raises.
        t.journey.answerNext({QStringLiteral("Ok")});
        QCOMPARE(t.body->accept(), !fail);
        QCOMPARE(players->filter(), filter);
        QCOMPARE(t.file(QStringLiteral("SELECT groesse FROM spieler WHERE id = %1").arg(id)),
                 QStringList{fail ? before : QStringLiteral("205")});
        // A failed accept keeps the card dirty; a stored one leaves it clean.
        QCOMPARE(t.body->isFormDirty(), fail);
        if (fail)
            QVERIFY(t.journey.boxes().last().text.startsWith(QStringLiteral("Die Datenbank „")));
    }
    // The file refuses the card: the edits stay; once the file takes them
    // the next accept stores them all. A later edit is taken back by reject.
    void refusedCardThenRetryThenReject()
    {
        TeamView t;
        QVERIFY(t.start());
        const int id = t.playerId(t.squadPlayer(2));
        BX_DB_Entity *player = t.entity(eEntitySpieler, id);
        const QString sql = QStringLiteral("SELECT groesse, gewicht, bemerkung FROM spieler WHERE id = %1").arg(id);
        // The stored height, weight and remark before any edit, as one '|'-joined string per row.
        const QStringList stored = t.file(sql);
        t.select(player, t.team());
        QSqlQuery trigger(t.db()->getSqlDatabase());
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->setValue(207);
        child<QSpinBox>(t.body, "spinBoxSpielerGewicht")->setValue(111);
        child<QTextEdit>(t.body, "textEditSpielerBemerkung")->setPlainText(QStringLiteral("Kreis"));
        t.journey.answerNext({QStringLiteral("Ok")});
        // The refused accept stores none of the three fields and keeps 207 on the card.
        QVERIFY(!t.body->accept());
        QCOMPARE(t.file(sql), stored);
        QCOMPARE(child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->value(), 207);

        // With the trigger gone a plain accept stores all three values and raises no new box.
        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        const int boxesBefore = t.journey.boxes().size();
        QVERIFY(t.body->accept());
        QCOMPARE(t.journey.boxes().size(), boxesBefore);
        QCOMPARE(t.file(sql), QStringList{QStringLiteral("207|111|Kreis")});
        QVERIFY(!t.body->isFormDirty());

        // Reject brings back 111, the value the retry stored, and the file keeps it.
        child<QSpinBox>(t.body, "spinBoxSpielerGewicht")->setValue(70);
        QTest::mouseClick(child<QPushButton>(t.view, "pushButtonReject"), Qt::LeftButton);
        QCOMPARE(child<QSpinBox>(t.body, "spinBoxSpielerGewicht")->value(), 111);
        QVERIFY(!t.body->isFormDirty());
        QCOMPARE(t.file(sql), QStringList{QStringLiteral("207|111|Kreis")});
    }

    // A language switch while the card holds unsaved edits: the texts
    // follow, the typed values stay pending and are what an accept stores.
    void languageSwitchKeepsPendingCardEdits()
    {
        // Edits height and remark, switches to English, checks that labels change while values
        // stay, accepts in English and reads the file.
        TeamView t;
        QVERIFY(t.start());
        const int id = t.playerId(t.squadPlayer(0));
        BX_DB_Entity *player = t.entity(eEntitySpieler, id);
        t.select(player, t.team());
        child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->setValue(201);
        // The remark holds markup-like text and an ampersand; set as plain text, it must come back
        // and be stored unchanged.
        child<QTextEdit>(t.body, "textEditSpielerBemerkung")->setPlainText(QStringLiteral("<b>Kreis</b> & Rückraum"));
        QVERIFY(t.body->isFormDirty());
        t.db()->getTranslator()->setLanguage(eLanguageEN);
        // QTRY_COMPARE waits until the label shows the English text.
        QTRY_COMPARE(child<QLabel>(t.body, "labelSize")->text(), QStringLiteral("Height:"));
        // The player's name label is not translated.
        QCOMPARE(child<QLabel>(t.body, "labelSpielerName")->text(), QString(player->name()));
        QCOMPARE(child<QSpinBox>(t.body, "spinBoxSpielerGroesse")->value(), 201);
        QCOMPARE(child<QTextEdit>(t.body, "textEditSpielerBemerkung")->toPlainText(),
                 QStringLiteral("<b>Kreis</b> & Rückraum"));
        QVERIFY(t.body->isFormDirty());
        QVERIFY(child<QPushButton>(t.view, "pushButtonAccept")->isEnabled());
        // The accept runs under English texts; German is set back before the file is read.
        QVERIFY(t.body->accept());
        t.db()->getTranslator()->setLanguage(eLanguageDE);
        QCOMPARE(t.file(QStringLiteral("SELECT groesse, bemerkung FROM spieler WHERE id = %1").arg(id)),
                 QStringList{QStringLiteral("201|<b>Kreis</b> & Rückraum")});
        QVERIFY(!t.body->isFormDirty());
    }
};

// Checks the squad table: plus and minus, accept and reject, refused saves, page switches, editing
// a shirt number, sorting and what a season shows.
class TstTeamBodySquad : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // A "_Neuer Spieler 1" left in the team from an earlier run: plus takes
    // the next free number instead of refusing.
    void plusAfterRestartTakesAFreeName()
    {
        // Puts a stored "_Neuer Spieler 1" into the team, reloads the team and checks that plus
        // picks the next free numbers without a toast.
        TeamView t;
        QVERIFY(t.start());
        auto *squad = static_cast<BX_DB_TableModelTeamSpieler *>(t.db()->getTableModel(eEntityTeamSpieler));
        t.select(t.team());
        // The row goes into the squad model and is written by the teams view model's accept;
        // selecting nothing and then the team again reloads the table.
        QVERIFY(squad->insertTeamSpieler(t.team()->id, BX_Util_String(QStringLiteral("_Neuer Spieler 1")), 0, 0,
                                         QString()));
        auto *teams = static_cast<BX_DB_ViewModelTeams *>(t.db()->getViewModel(eViewTeams));
        QVERIFY(teams->accept());
        t.select(nullptr);
        t.select(t.team());
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));

        // A toast would mean plus refused; none may come.
        QSignalSpy toasts(t.db(), &BX_DataBase::showToast);
        emit t.db()->plusClicked();
        QCOMPARE(toasts.count(), 0);
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 2")));
        QVERIFY(t.body->isDirty());
        // Plus only adds a pending row; the file has no such player until an accept.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 2'")),
                 QStringList{"0"});
        // Each further plus takes the next free number.
        emit t.db()->plusClicked();
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 3")));
    }

    void minusIsDisabledOnTheAddRow()
    {
        // Selects the add row, checks that minus is disabled there and does nothing, then checks
        // that a player's row enables it again.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QStringList before = t.shownNames();
        // The add row is the last row shown.
        QCOMPARE(before.last(), QStringLiteral("<Spieler hinzufügen>"));
        QSignalSpy enable(t.db(), &BX_DataBase::enablePlusMinus);
        t.tapRow(t.proxyRowOf(QStringLiteral("<Spieler hinzufügen>")));
        // The second argument of enablePlusMinus is the state of minus.
        QCOMPARE(enable.last().at(1).toBool(), false);
        // Minus emitted anyway leaves the rows and the card unchanged.
        emit t.db()->minusClicked();
        QCOMPARE(t.shownNames(), before);
        QVERIFY(!t.body->isDirty());

        t.tapRow(t.proxyRowOf(t.squadPlayer(2)));
        QCOMPARE(enable.last().at(1).toBool(), true);
    }

    void removedRowsHideAtOnceAndComeBackOnReject()
    {
        // Removes the fourth squad player with minus, checks the row hides at once, rejects and
        // checks it comes back with the file unchanged.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QStringList before = t.shownNames();
        const QString gone = t.squadPlayer(3);
        t.tapRow(t.proxyRowOf(gone));
        emit t.db()->minusClicked();
        // The removed player disappears before any accept.
        QVERIFY(!t.shownNames().contains(gone));
        QCOMPARE(t.shownNames().size(), before.size() - 1);
        QVERIFY(child<QPushButton>(t.view, "pushButtonReject")->isEnabled());

        QTest::mouseClick(child<QPushButton>(t.view, "pushButtonReject"), Qt::LeftButton);
        QCOMPARE(t.shownNames().size(), before.size());
        QVERIFY(t.shownNames().contains(gone));
        QVERIFY(!t.body->isDirty());
        // shownNames includes the add row, so before.size() − 1 is the team's stored row count,
        // unchanged since the removal was never accepted.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(t.team()->id)),
                 QStringList{QString::number(before.size() - 1)});
    }

    void acceptWritesTheSquadAndTellsTheExplorer()
    {
        // Adds a new player with plus, removes the first squad player with minus, then clicks
        // accept.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        // One row added and one removed leave this count the same after the accept.
        const int before = t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1")
                                      .arg(t.team()->id)).value(0).toInt();
        const QString gone = t.squadPlayer(0);
        emit t.db()->plusClicked();
        t.tapRow(t.proxyRowOf(gone));
        emit t.db()->minusClicked();
        QSignalSpy changed(t.view, &BX_UI_ViewWidget::teamChanged);
        QTest::mouseClick(child<QPushButton>(t.view, "pushButtonAccept"), Qt::LeftButton);
        // Accept emits teamChanged once, for the team with eSignalChildrenChanged.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<BX_DB_Entity *>(), t.team());
        QCOMPARE(changed.first().at(1).value<eSignalType>(), eSignalChildrenChanged);
        // Of the two names only the new player is in the team.
        QCOMPARE(t.file(QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name IN ('_Neuer Spieler 1', '%2')")
                            .arg(t.team()->id).arg(gone)),
                 QStringList{"_Neuer Spieler 1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(t.team()->id)),
                 QStringList{QString::number(before)});
        QVERIFY(!t.body->isDirty());
    }

    // Leaving the squad page with pending edits asks; "Abbrechen" stays.
    // The file refuses the squad rows: nothing of the accept is stored, not
    // even the new person, and the view shows the stored squad again; once
    // the file takes them, the same edits store all and tell the explorer once.
    void refusedSquadAcceptThenRetry()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        // Counts the team's squad rows in the file.
        const QString teamCount = QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(t.team()->id);
        const int before = t.file(teamCount).value(0).toInt();
        const int persons = t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")).value(0).toInt();
        const QString gone = t.squadPlayer(0);
        emit t.db()->plusClicked();
        t.tapRow(t.proxyRowOf(gone));
        emit t.db()->minusClicked();
        QSqlQuery trigger(t.db()->getSqlDatabase());
        // The trigger aborts every insert into team_spieler, so the new player's squad row cannot
        // be written.
        QVERIFY(trigger.exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE INSERT ON team_spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QSignalSpy changed(t.view, &BX_UI_ViewWidget::teamChanged);
        t.journey.answerNext({QStringLiteral("Ok")});
        // The accept fails and emits no teamChanged.
        QVERIFY(!t.body->accept());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")), QStringList{QString::number(persons)});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'")),
                 QStringList{"0"});
        // the refused edits stay pending for a retry: the table still shows them
        QVERIFY(t.body->isDirty());
        QVERIFY(!t.shownNames().contains(gone));
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));

        // once the obstacle is gone the same edits are stored by a plain retry
        QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(t.body->accept());
        // The retry emits teamChanged once.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'")),
                 QStringList{"1"});
        // The retry adds exactly one person.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")), QStringList{QString::number(persons + 1)});
        QCOMPARE(t.file(QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name IN ('_Neuer Spieler 1', '%2')")
                            .arg(t.team()->id).arg(gone)),
                 QStringList{"_Neuer Spieler 1"});
        // One row added and one removed leave the team's count as before.
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});
        QVERIFY(!t.body->isDirty());
    }

    void pageSwitchAsks()
    {
        // Adds a row with plus, tries the attendance page with Abbrechen, clicks the page already
        // shown, then opens statistics with Nein.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        emit t.db()->plusClicked();
        // Abbrechen keeps page 0, keeps the squad page button checked and keeps the pending row.
        t.journey.answerNext({QStringLiteral("Abbrechen")});
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonAnwesenheit"), Qt::LeftButton);
        QCOMPARE(t.journey.boxes().size(), 1);
        QCOMPARE(t.body->activeTab(), 0);
        QVERIFY(child<QPushButton>(t.body, "pushButtonSpieler")->isChecked());
        QVERIFY(!child<QPushButton>(t.body, "pushButtonAnwesenheit")->isChecked());
        QVERIFY(t.body->isDirty());

        // Clicking the page already shown asks nothing.
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonSpieler"), Qt::LeftButton);
        QCOMPARE(t.journey.boxes().size(), 1);

        t.journey.answerNext({QStringLiteral("Nein")});
        // Nein drops the pending row and opens the statistics page, index 2.
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonStatistik"), Qt::LeftButton);
        QCOMPARE(t.body->activeTab(), 2);
        QVERIFY(!t.body->isDirty());
    }

    // "Ja" stores and shows the page; a save the file refuses keeps the
    // squad page.
    void pageSwitchJa_data()
    {
        // fail adds a trigger that refuses squad inserts.
        QTest::addColumn<bool>("fail");
        QTest::newRow("stored") << false;
        QTest::newRow("refused") << true;
    }

    void pageSwitchJa()
    {
        // Adds a row with plus, answers Ja to the page switch, and checks the page, the file and
        // the card for a stored and a refused save.
        QFETCH(bool, fail);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString before = t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler")).value(0);
        if (fail) {
            QSqlQuery trigger(t.db()->getSqlDatabase());
            QVERIFY(trigger.exec(QStringLiteral(
                "CREATE TRIGGER refuse BEFORE INSERT ON team_spieler BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        }
        emit t.db()->plusClicked();
        // Two answers are queued in order: Ja for the question, Ok for the error box of a refused
        // save.
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ok")});
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonAnwesenheit"), Qt::LeftButton);
        // A refused save keeps page 0 with its button checked; a stored one shows page 1.
        QCOMPARE(t.body->activeTab(), fail ? 0 : 1);
        QVERIFY(child<QPushButton>(t.body, fail ? "pushButtonSpieler" : "pushButtonAnwesenheit")->isChecked());
        // The file gains the new squad row only when the save is stored.
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler")).value(0).toInt(),
                 before.toInt() + (fail ? 0 : 1));
        // a refused save keeps the coach's edit pending for a retry
        QCOMPARE(t.body->isDirty(), fail);
        // The new row stays listed in both cases.
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));
        if (fail)
            QVERIFY(t.journey.boxes().last().text.startsWith(QStringLiteral("Die Datenbank „")));
    }

    // A double tap opens the cell's editor; the edit stays pending until accept.
    void doubleTapEditsAShirtNumber()
    {
        // Double clicks the shirt number of the fifth squad player, enters 77 and checks it is
        // pending until accept.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString name = t.squadPlayer(4);
        QTableView *table = t.body->squadTable();
        // The index is taken from the table's own model, at the eNummer column of the row showing
        // name.
        const QModelIndex cell = table->model()->index(t.proxyRowOf(name), BX_DB_ViewModelTeams::eNummer);
        // The double click is given as the cell's centre in viewport coordinates.
        t.body->on_mouseDoubleClicked(table->visualRect(cell).center());
        // The editor is looked up among the viewport's children.
        auto *editor = table->viewport()->findChild<QSpinBox *>();
        QVERIFY(editor);
        editor->setValue(77);
        QTest::keyClick(editor, Qt::Key_Return); // the delegate commits on the next turn of the event loop
        QTRY_VERIFY(t.body->isDirty());
        const QString sql = QStringLiteral("SELECT ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                           "WHERE ts.team = %1 AND s.name = '%2'").arg(t.team()->id).arg(name);
        const QStringList stored = t.file(sql);
        // The file must not hold 77 before the accept.
        QVERIFY(stored != QStringList{"77"});
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(sql), QStringList{"77"});
    }

    // A header click sorts by that column; a second click turns the order;
    // the add row stays last either way.
    void headerClicksSort()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        QTableView *table = t.body->squadTable();
        QHeaderView *header = table->horizontalHeader();
        // Reads the shirt numbers of every row but the last, which is the add row.
        auto numbers = [&] {
            QList<int> shown;
            for (int r = 0; r < table->model()->rowCount() - 1; ++r)
                shown << table->model()->index(r, BX_DB_ViewModelTeams::eNummer).data().toInt();
            return shown;
        };
        // Clicks the middle of a header section inside the header's viewport.
        auto clickSection = [&](int section) {
            const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
        };
        clickSection(BX_DB_ViewModelTeams::eNummer);
        QList<int> ascending = numbers();
        QList<int> sorted = ascending;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(ascending, sorted);
        // The smallest number is 1.
        QCOMPARE(ascending.first(), 1);
        clickSection(BX_DB_ViewModelTeams::eNummer);
        // The second click reverses the order: the first number is now the former last one.
        QCOMPARE(numbers().first(), ascending.last());
        QCOMPARE(t.shownNames().last(), QStringLiteral("<Spieler hinzufügen>"));
        // The sort column and order are kept in the current settings, order 1 after the second
        // click.
        QCOMPARE(t.db()->getCurrent()->sortIndex[eViewTeams], int(BX_DB_ViewModelTeams::eNummer));
        QCOMPARE(t.db()->getCurrent()->sortOrder[eViewTeams], 1);
    }

    // A league, season or club shows its squad page only.
    void seasonForcesTheSquadPage()
    {
        // Opens the team's statistics page, then selects a season and checks that it shows the
        // squad page without buttons, card or add row.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        // The team is put on page 2 first, so the season's page 0 shows that selecting it resets
        // the page.
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonStatistik"), Qt::LeftButton);
        QCOMPARE(t.body->activeTab(), 2);
        t.select(t.entity(eEntitySaison, t.journey.fixture().saisonNew));
        QCOMPARE(t.body->activeTab(), 0);
        // The page buttons and the player card are hidden.
        QVERIFY(!child<QWidget>(t.body, "widgetButtons")->isVisible());
        QVERIFY(!child<QWidget>(t.body, "widgetSpieler")->isVisible());
        QVERIFY(!t.shownNames().contains(QStringLiteral("<Spieler hinzufügen>")));
        QVERIFY(t.shownNames().size() >= 20);
    }
};

// Checks the export buttons, the shared zoom and plus buttons, and the view's state across a
// change of database file.
class TstTeamViewButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // Which export buttons show, with which text and enabled state, per
    // entity kind and page, in German and after a switch to English.
    void exportButtons()
    {
        // Walks a table of selections and pages in German, switches to English over a player's
        // statistics page, and walks a second table.
        TeamView t;
        QVERIFY(t.start());
        auto *p1 = child<QPushButton>(t.view, "pushButtonPrint1");
        auto *p2 = child<QPushButton>(t.view, "pushButtonPrint2");
        auto *p3 = child<QPushButton>(t.view, "pushButtonPrint3");
        BX_DB_Entity *team = t.team();
        BX_DB_Entity *player = t.entity(eEntitySpieler, t.playerId(t.squadPlayer(0)));
        BX_DB_Entity *season = t.entity(eEntitySaison, t.journey.fixture().saisonNew);

        // One expected state: the selected kind, the page, the texts of the first two print
        // buttons and their enabled states.
        struct Row
        {
            const char *kind;
            int page;
            QString p1, p2; // empty: hidden
            bool e1, e2;
        };
        // In German a team's squad page shows import and export, its other pages one export; a
        // player's squad page shows both disabled; a season or no selection shows none.
        const QList<Row> german = {
            {"team", 0, "Kader importieren", "Kader exportieren", true, true},
            {"team", 1, "Anwesenheit exportieren", "", true, false},
            {"team", 2, "Statistik exportieren", "", true, false},
            {"player", 0, "Kader importieren", "Kader exportieren", false, false},
            {"player", 1, "Anwesenheit exportieren", "", true, false},
            {"player", 2, "Statistik exportieren", "", true, false},
            {"season", 0, "", "", false, false},
            {"none", 0, "", "", false, false},
        };
        // English repeats the team and player rows except the player's attendance page.
        const QList<Row> english = {
            {"team", 0, "Import squad", "Export squad", true, true},
            {"team", 1, "Export attendance", "", true, false},
            {"team", 2, "Export statistics", "", true, false},
            {"player", 0, "Import squad", "Export squad", false, false},
            {"player", 2, "Export statistics", "", true, false},
        };
        // For each row: clear the selection, select the kind, open the page when its button shows,
        // then compare visibility, text and enabled state of the print buttons.
        auto check = [&](const QList<Row> &rows) {
            for (const Row &row : rows) {
                const QByteArray what = QByteArray(row.kind) + " page " + QByteArray::number(row.page);
                const QString kind = QLatin1String(row.kind);
                // Clearing first makes each row start from no selection.
                t.select(nullptr);
                if (kind == QLatin1String("team"))
                    t.select(team);
                else if (kind == QLatin1String("player"))
                    t.select(player, team);
                else if (kind == QLatin1String("season"))
                    t.select(season);
                const char *pages[] = {"pushButtonSpieler", "pushButtonAnwesenheit", "pushButtonStatistik"};
                // A season or no selection shows no page buttons, so the page stays 0 as its row
                // expects.
                if (auto *b = child<QPushButton>(t.body, pages[row.page]); b->isVisible())
                    QTest::mouseClick(b, Qt::LeftButton);
                QVERIFY2(t.body->activeTab() == row.page, what.constData());
                QVERIFY2(p1->isVisible() == !row.p1.isEmpty(), what.constData());
                QVERIFY2(p2->isVisible() == !row.p2.isEmpty(), what.constData());
                // The third print button never shows.
                QVERIFY2(!p3->isVisible(), what.constData());
                if (!row.p1.isEmpty()) {
                    QCOMPARE(p1->text(), row.p1);
                    QVERIFY2(p1->isEnabled() == row.e1, what.constData());
                }
                if (!row.p2.isEmpty()) {
                    QCOMPARE(p2->text(), row.p2);
                    QVERIFY2(p2->isEnabled() == row.e2, what.constData());
                }
                // back to the squad page for the next row
                if (auto *b = child<QPushButton>(t.body, "pushButtonSpieler"); b->isVisible())
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        };
        check(german);

        // switched while a player's card and the statistics page show
        t.select(player, team);
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonStatistik"), Qt::LeftButton);
        // The language changes while the statistics page shows; QTRY waits for the print button to
        // follow.
        t.db()->getTranslator()->setLanguage(eLanguageEN);
        QTRY_COMPARE(p1->text(), QStringLiteral("Export statistics"));
        QCOMPARE(child<QPushButton>(t.body, "pushButtonStatistik")->text(), QStringLiteral("Statistics"));
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonSpieler"), Qt::LeftButton);
        // Back on the squad page the labels are English and the player's name is unchanged.
        QCOMPARE(child<QLabel>(t.body, "labelName")->text(), QStringLiteral("Name:"));
        QCOMPARE(child<QLabel>(t.body, "labelSize")->text(), QStringLiteral("Height:"));
        QCOMPARE(child<QLabel>(t.body, "labelSpielerName")->text(), QString(player->name()));
        // The image frame shows the English face image.
        QVERIFY(t.body->imageFrame()->shownFile().endsWith(QStringLiteral("/res/dragDropFace_en.png")));
        check(english);
    }

    // The shared zoom and plus buttons reach the body only while it shows.
    void sharedButtonsActOnlyWhileShown()
    {
        // Raises the team size with the shared increase button up to its top, then checks that a
        // hidden body ignores decrease and plus.
        TeamView t;
        QVERIFY(t.start());
        BX_Util_Sizing *sizing = t.db()->getSizing();
        // The team size index starts at 3.
        QCOMPARE(sizing->getTeamSizeIndex(), 3);
        t.select(t.team());
        const QString styleBefore = t.body->styleSheet();
        QSignalSpy enable(t.db(), &BX_DataBase::enableDecreaseIncrease);
        // One increase raises the index to 4 and changes the body's style sheet.
        emit t.db()->increaseClicked();
        QCOMPARE(sizing->getTeamSizeIndex(), 4);
        QVERIFY(t.body->styleSheet() != styleBefore);
        QVERIFY(!enable.isEmpty());
        // Five more clicks would reach 9, but the index stops at 7.
        for (int k = 0; k < 5; ++k)
            emit t.db()->increaseClicked();
        QCOMPARE(sizing->getTeamSizeIndex(), 7);
        QCOMPARE(enable.last().at(0).toBool(), false); // no step above 7
        QCOMPARE(enable.last().at(1).toBool(), true);

        // A header click shows the appointments view and hides the body.
        t.journey.clickHeader(eViewTermine);
        QVERIFY(!t.body->isVisible());
        // Hidden, the body ignores both: the index stays 7 and no row is added.
        emit t.db()->decreaseClicked();
        emit t.db()->plusClicked();
        QCOMPARE(sizing->getTeamSizeIndex(), 7);
        QVERIFY(!t.body->isDirty());
    }

    // Opening another file while a player's card shows: the view lets go of
    // the old file's entities and works on the new one.
    void openingAnotherFileWhileAPlayerShows()
    {
        // written first: the fixture writer takes the program's connection name
        const QString second = BX_Test::tempDatabasePath();
        // Builds the second club file that the open dialog returns below.
        QVERIFY(BX_Test::createClubDatabase(second));
        TeamView t;
        QVERIFY(t.start());
        t.select(t.entity(eEntitySpieler, t.playerId(t.squadPlayer(0))), t.team());
        QVERIFY(t.body->imageFrame()->currentPlayer());
        // The file provider answers the next open dialog with the second file; it is reset right
        // after, so later dialogs are not answered by it.
        BX_Util_Dialogs::setFileProvider([second](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{second};
        });
        t.journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(t.journey.window()->getDataBasePath(), second);
        // The view, the body and the image frame all drop their entities.
        QCOMPARE(t.view->getCurrentEntity(), nullptr);
        QCOMPARE(t.body->currentEntity(), nullptr);
        QCOMPARE(t.body->imageFrame()->currentPlayer(), nullptr);
        // With nothing selected the header reads "Kein Team ausgewählt".
        QCOMPARE(t.view->headerLabel()->text(), QStringLiteral("Kein Team ausgewählt"));

        t.select(t.team());
        QCOMPARE(t.body->currentEntity(), t.team());
        emit t.db()->plusClicked();
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));
        // The accept writes to the second file only: the new player is counted there and not
        // through t.file.
        QVERIFY(t.body->accept());
        QCOMPARE(fileRowsOf(second, "SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'"), QStringList{"1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'")), QStringList{"0"});
    }

    // A database switch in the middle leaves one connection of each kind:
    // one change of the squad gives one button update.
    void wiringSurvivesDatabaseSwitches()
    {
        // Drops and restores the view's pointers twice plus a stray restore, then checks that one
        // change of the squad gives one button update.
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        for (int k = 0; k < 2; ++k) {
            // After deactivatePointers the squad table has no model and the view no entity; the
            // round is run twice.
            t.view->deactivatePointers();
            QCOMPARE(t.body->squadTable()->model(), nullptr);
            QCOMPARE(t.view->getCurrentEntity(), nullptr);
            t.view->reactivatePointers();
        }
        t.view->reactivatePointers(); // a stray second call adds nothing either
        QSignalSpy updates(t.body, &BX_UI_ViewWidget_TeamBody::updateButtons);
        // One tableChanged must give exactly one updateButtons; a second connection would give
        // two.
        emit t.db()->getViewModel(eViewTeams)->tableChanged();
        QCOMPARE(updates.count(), 1);
    }
};

// Registers the four classes with the test registry.
BX_TEST_CLASS(TstTeamViewQuestion)
BX_TEST_CLASS(TstTeamBodyCard)
BX_TEST_CLASS(TstTeamBodySquad)
BX_TEST_CLASS(TstTeamViewButtons)

#include "tst_teamview.moc"
