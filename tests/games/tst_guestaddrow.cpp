// The add row of a side's player table on the recording page, typed into as
// a coach types a guest player's name: the list offers the names that begin
// with the text, only a player whose whole name was typed is added, the
// keys stay in the field (no other view comes up), and the player reaches
// the file only when the games view accepts.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModelSpiel.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_DB_TableModelTeamSpieler.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_Test_Typing.h"
#include "BX_Test_Journey.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

int addPerson(BX_DataBase *db, const QString &name, int team, int nummer)
{
    auto *persons = static_cast<BX_DB_TableModelSpieler *>(db->getTableModel(eEntitySpieler));
    BX_Util_String typed(name);
    BX_DB_Entity *person = persons->insertSpieler(typed, 180, 80, BX_Util_Date(QDate(2000, 1, 1)), BX_Util_String());
    if (!person || !persons->submitModel())
        return 0;
    auto *squads = static_cast<BX_DB_TableModelTeamSpieler *>(db->getTableModel(eEntityTeamSpieler));
    if (!squads->insertTeamSpieler(team, person->id, nummer, 3, QString()) || !squads->submitModel())
        return 0;
    return person->id;
}

}

class TstGuestAddRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void typedNameAddsOnlyThatPlayer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added"); // empty: nobody
        QTest::newRow("the guest's whole name") << "Bence Kovács" << "Bence Kovács";
        QTest::newRow("in small letters") << "bence kovács" << "Bence Kovács";
        QTest::newRow("the first letters alone") << "Ben" << "";
        QTest::newRow("the shorter name typed whole") << "Ben Krüger" << "Ben Krüger";
        QTest::newRow("without the accent") << "Bence Kovacs" << "";
        QTest::newRow("accent at the start") << "Dániel Kovács" << "Dániel Kovács";
        QTest::newRow("a name nobody has") << "Bence Kovács Junior" << "";
        // the toast is rich text: a typed name shows as typed, it formats nothing
        QTest::newRow("a name with markup") << "<b>Bence</b> & <i>Kovács</i>" << "";
    }
    void typedNameAddsOnlyThatPlayer()
    {
        QFETCH(QString, typed);
        QFETCH(QString, added);
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_DataBase *db = journey.dataBase();
        const BX_Test::ClubFixture &ids = journey.fixture();
        // the men's Ben Krüger and the guests' Bence Kovács share their first letters
        QVERIFY(addPerson(db, QStringLiteral("Ben Krüger"), ids.teamHerren, 23));
        QVERIFY(addPerson(db, QStringLiteral("Bence Kovács"), ids.teamGegner1, 7));
        auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
        BX_DB_Entity *added_ = spiele->insertSpiel(BX_Util_Date(QDate(2025, 11, 8)), ids.teamHerren, ids.teamGegner1,
                                                   BX_Util_Time(QTime(19, 30)), ids.saisonNew, 0, 2);
        QVERIFY(added_ && spiele->submitModel());
        const int gameId = added_->id;
        const QString path = journey.databasePath();
        // the players of the game (its master rows, one per side, name nobody)
        const QString gameRows = QStringLiteral("SELECT spieler, nummer, team FROM spiel_spieler WHERE spiel_termin = %1 "
                                                "AND spieler > 0 ORDER BY id")
                                     .arg(gameId);
        const QString guestSquad
            = QStringLiteral("SELECT spieler, nummer FROM team_spieler WHERE team = %1 ORDER BY id").arg(ids.teamGegner1);
        const QStringList squadBefore = BX_Test::fileRows(path, guestSquad);
        const QStringList gameBefore = BX_Test::fileRows(path, gameRows);
        QCOMPARE(gameBefore.size(), 0);

        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        QVERIFY(view && view->isVisible());
        auto *game = static_cast<BX_DB_EntitySpiel *>(db->getTableModel(eEntitySpiel)->getEntity(gameId));
        BX_UI_ExplorerItem item(game, db->getTableModel(eEntityTeam)->getEntity(ids.teamHerren), nullptr);
        journey.window()->on_explorerItemClicked(&item);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        QVERIFY(page && page->isVisible());
        BX_UI_ViewWidget_SpielBodyAufzeichnungen2 *guests = page->opponentTable();
        QCOMPARE(guests->side(), 1);
        QCOMPARE(game->nSpieler(1), 0);

        // the add row's name cell, opened with the keyboard
        BX_UI_ViewWidget_TableView *table = guests->tableView();
        QApplication::setActiveWindow(journey.window());
        table->setFocus();
        const QModelIndex addCell = table->model()->index(table->model()->rowCount() - 1, 0);
        QCOMPARE(addCell.data().toString(), QStringLiteral("<Spieler hinzufügen>"));
        table->setCurrentIndex(addCell);
        QTest::keyClick(table, Qt::Key_F2);
        auto *box = table->findChild<QComboBox *>();
        QVERIFY(box && box->isVisible());

        // key by key to wherever the keyboard is, as a coach types
        for (const QChar ch : typed) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus, qPrintable(QStringLiteral("no focus before '%1'").arg(ch)));
            BX_Test::typeText(focus, QString(ch));
            QCOMPARE(db->getCurrent()->currentViewMode, eViewSpiele);
        }
        QVERIFY(view->isVisible());
        QVERIFY2(box->isEditable() && box->currentText() == typed, qPrintable(box->currentText()));
        // nothing added while typing
        QCOMPARE(game->nSpieler(1), 0);
        QCOMPARE(BX_Test::fileRows(path, gameRows), gameBefore);

        // Return takes the name (Escape first closes the list of names)
        QSignalSpy toasts(db, &BX_DataBase::showToast);
        if (box->completer() && box->completer()->popup() && box->completer()->popup()->isVisible())
            QTest::keyClick(box->completer()->popup(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(db->getCurrent()->currentViewMode, eViewSpiele);
        if (added.isEmpty()) {
            QCOMPARE(game->nSpieler(1), 0);
            QCOMPARE(toasts.size(), 1);
            const QString toast = toasts.first().first().toString();
            QVERIFY2(toast.contains(BX_Util_MessageBox::escape(typed)), qPrintable(toast));
            QVERIFY2(!toast.contains(QLatin1String("<b>")) && !toast.contains(QLatin1String("<i>")), qPrintable(toast));
        } else {
            QCOMPARE(game->nSpieler(1), 1);
            QCOMPARE(QString(game->get_SpielSpieler(0, 1)->getSpieler()->name()), added);
        }
        // the game's change waits for the games view's accept
        QCOMPARE(BX_Test::fileRows(path, gameRows), gameBefore);
        QCOMPARE(BX_Test::fileRows(path, guestSquad), squadBefore);

        auto *accept = view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        if (added.isEmpty()) {
            QVERIFY(!accept->isEnabled());
        } else {
            QVERIFY(accept->isEnabled());
            QTest::mouseClick(accept, Qt::LeftButton);
            const int person = BX_Test::fileRows(path, QStringLiteral("SELECT id FROM spieler WHERE name = '%1'")
                                                           .arg(added))
                                   .value(0)
                                   .toInt();
            QStringList stored = BX_Test::fileRows(path, gameRows);
            for (const QString &master : gameBefore)
                stored.removeOne(master);
            QCOMPARE(stored.size(), 1);
            QCOMPARE(stored.first().section(QLatin1Char('|'), 0, 0).toInt(), person);
            QCOMPARE(stored.first().section(QLatin1Char('|'), 2, 2).toInt(), ids.teamGegner1);
        }
        journey.answerNext({QStringLiteral("Nein"), QStringLiteral("Nein")});
    }

    // Two players of the club with the same name, one in each side's squad:
    // the name typed on the guests' add row names the guest.
    void sameNameInBothSquadsAddsTheSidesPlayer()
    {
        BX_Test::Journey journey;
        QVERIFY(journey.start(1366, 768));
        BX_DataBase *db = journey.dataBase();
        const BX_Test::ClubFixture &ids = journey.fixture();
        const int home = addPerson(db, QStringLiteral("Max Müller"), ids.teamHerren, 5);
        const int guest = addPerson(db, QStringLiteral("Max Müller"), ids.teamGegner1, 9);
        QVERIFY(home > 0 && guest > 0 && home != guest);
        auto *spiele = static_cast<BX_DB_TableModelSpiel *>(db->getTableModel(eEntitySpiel));
        BX_DB_Entity *added = spiele->insertSpiel(BX_Util_Date(QDate(2025, 11, 8)), ids.teamHerren, ids.teamGegner1,
                                                  BX_Util_Time(QTime(19, 30)), ids.saisonNew, 0, 2);
        QVERIFY(added && spiele->submitModel());
        journey.clickHeader(eViewSpiele);
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
        auto *game = static_cast<BX_DB_EntitySpiel *>(db->getTableModel(eEntitySpiel)->getEntity(added->id));
        BX_UI_ExplorerItem item(game, db->getTableModel(eEntityTeam)->getEntity(ids.teamHerren), nullptr);
        journey.window()->on_explorerItemClicked(&item);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view->body()->recordingPage());
        QVERIFY(page && page->isVisible());
        BX_UI_ViewWidget_TableView *table = page->opponentTable()->tableView();
        QApplication::setActiveWindow(journey.window());
        table->setFocus();
        table->setCurrentIndex(table->model()->index(table->model()->rowCount() - 1, 0));
        QTest::keyClick(table, Qt::Key_F2);
        auto *box = table->findChild<QComboBox *>();
        QVERIFY(box && box->isVisible());
        BX_Test::typeText(QApplication::focusWidget(), QStringLiteral("Max Müller"));
        if (box->completer() && box->completer()->popup() && box->completer()->popup()->isVisible())
            QTest::keyClick(box->completer()->popup(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(game->nSpieler(1), 1);
        // The name editor offers every player of the club under his name
        // alone and takes the first whose name equals the text: the home
        // team's Max Müller lands on the guests' side. Choosing from the
        // list does not help either (the list maps back by the text).
        QEXPECT_FAIL("", "equal names: the first player of the club with the name is taken, not the side's", Continue);
        QCOMPARE(game->get_SpielSpieler(0, 1)->getSpieler()->id, guest);
        journey.answerNext({QStringLiteral("Nein"), QStringLiteral("Nein")});
    }
};

BX_TEST_CLASS(TstGuestAddRow)
#include "tst_guestaddrow.moc"
