// A coach sets up a new team in the real main window: the explorer's plus
// button opens the team dialog, the new team gets three players (one of them
// already playing in another team) and a weekly training series, and all of
// it shows in the explorer and lands in the file.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerMenu.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QToolButton>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// every row of a query on the stored file, "v0|v1|..."
QStringList squadFileRows(const QString &path, const QString &sql)
{
    // Opens its own named SQLite connection on the file path, so the check reads what the program
    // wrote to disk rather than going through the program's connection. The inner scope destroys
    // the database handle and the query before removeDatabase runs.
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journey-squad-read"));
        db.setDatabaseName(path);
        // If the file cannot be opened, the list stays empty, so file() returns "" and toInt() on
        // it gives 0.
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql)) {
                while (q.next()) {
                    QStringList cells;
                    // Each row becomes its columns joined by '|', for example a name with number
                    // 20 becomes "Jonas Kurz|20".
                    for (int c = 0; c < q.record().count(); ++c)
                        cells << q.value(c).toString();
                    out << cells.join(QLatin1Char('|'));
                }
            } else {
                // A failed query gives one marker row instead of nothing, so a failing comparison
                // prints the SQL that broke.
                out << QStringLiteral("query failed: ") + sql;
            }
        }
    }
    // Removed only after the scope has closed, when no handle or query still uses the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("journey-squad-read"));
    return out;
}

// Walks the whole tree depth first and returns the first item whose column 0 text matches exactly,
// or nullptr. The result is cast to BX_UI_ExplorerItem without a check.
BX_UI_ExplorerItem *findItem(BX_UI_WidgetExplorer *explorer, const QString &text)
{
    for (QTreeWidgetItemIterator it(explorer->tree()); *it; ++it)
        if ((*it)->text(0) == text)
            return static_cast<BX_UI_ExplorerItem *>(*it);
    return nullptr;
}

// Only direct children are listed; a null item gives an empty list.
QStringList childTexts(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

}

// One Journey is shared by every slot: initTestCase starts it, the test works on the window it
// left, and cleanupTestCase closes it.
class TstJourneySquad : public QObject
{
    Q_OBJECT

    BX_Test::Journey journey;

    BX_UI_WidgetExplorer *explorer() const { return journey.window()->getExplorer(); }
    // Scrolling first keeps visualItemRect from being empty for an item out of view. The click is
    // sent as the tree's mouseClicked signal at the item's centre, and pending events are
    // processed so the handlers have run before the caller checks anything.
    void clickItem(QTreeWidgetItem *item)
    {
        BX_UI_ExplorerTreeWidget *tree = explorer()->tree();
        tree->scrollToItem(item);
        emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
        QCoreApplication::processEvents();
    }
    // the plus button, then the popup's button of that name
    bool addThrough(const char *menuButton)
    {
        // The popup appears as a top-level widget; if several BX_UI_ExplorerMenu widgets are
        // found, the last one found is used.
        QTest::mouseClick(explorer()->findChild<QToolButton *>(QStringLiteral("toolButtonPlus")), Qt::LeftButton);
        // the explorer's own grouping buttons share names with the popup's
        BX_UI_ExplorerMenu *menu = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<BX_UI_ExplorerMenu *>(top))
                menu = m;
        auto *button = menu ? menu->findChild<QPushButton *>(QLatin1String(menuButton)) : nullptr;
        // Returns false when there is no popup, no button of that name, or the button is hidden in
        // the popup.
        if (!button || !button->isVisible())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        return true;
    }
    // Rows are joined with ';', so a one-row, one-column result reads as a plain value and several
    // rows read as "Jonas Kurz|20;Lena Ross|21".
    QString file(const QString &sql) const { return squadFileRows(journey.databasePath(), sql).join(QLatin1Char(';')); }

private slots:
    void initTestCase()
    {
        // Registered so BX_DB_Entity pointers can travel in QVariant and queued signals.
        qRegisterMetaType<BX_DB_Entity *>("BX_DB_Entity*");
        // Settings are cleared before start, so the window does not open with settings left over
        // from an earlier run.
        BX_Test::clearSettings();
        QVERIFY(journey.start(1920, 1080));
    }
    void cleanupTestCase()
    {
        // The answer is queued before closing because closing asks one question, which must be
        // answered "Ja".
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void newTeamWithPlayersAndTrainings()
    {
        journey.clickHeader(eViewTeams);
        // The season's name is read from the file by the fixture's id and then used to find its
        // explorer item by text.
        const QString season = file(QStringLiteral("SELECT name FROM saison WHERE id = %1").arg(journey.fixture().saisonNew));
        BX_UI_ExplorerItem *seasonItem = findItem(explorer(), season);
        QVERIFY2(seasonItem, qPrintable(season));
        clickItem(seasonItem);

        // the team: the season is taken from the selected item
        QVERIFY(addThrough("pushButtonTeam"));
        BX_UI_Dialog_AddTeam *teamDialog = journey.window()->getDialogTeam();
        QVERIFY(teamDialog->isVisible());
        // Combo box 3 holds the season, and it must already show the selected season's name.
        QCOMPARE(teamDialog->comboBox(3)->currentText(), season);
        teamDialog->comboBox(0)->setEditText(QStringLiteral("TV Brontal"));
        teamDialog->comboBox(1)->setEditText(QStringLiteral("Herren II"));
        teamDialog->comboBox(2)->setEditText(QStringLiteral("Kreisliga"));
        auto *addTeam = teamDialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddTeam"));
        QVERIFY(addTeam->isEnabled());
        QTest::mouseClick(addTeam, Qt::LeftButton);
        QCoreApplication::processEvents();
        teamDialog->hide();
        const QString teamRow = file(QStringLiteral(
            "SELECT team.id FROM team JOIN mannschaft ON mannschaft.id = team.mannschaft JOIN verein ON verein.id = "
            "team.verein JOIN liga ON liga.id = team.liga WHERE mannschaft.name = 'Herren II' AND verein.name = "
            "'TV Brontal' AND liga.name = 'Kreisliga'"));
        // Exactly one matching team: a non-empty result with no ';' separator between rows.
        QVERIFY2(!teamRow.isEmpty() && !teamRow.contains(';'), qPrintable(teamRow));
        const int teamId = teamRow.toInt();
        // The entity is taken from the table model by the id read from the file, which links the
        // stored row to the object the explorer shows.
        BX_DB_Entity *team = journey.dataBase()->getTableModel(eEntityTeam)->getEntity(teamId);
        QVERIFY(team);
        // the explorer shows the team at once
        BX_UI_ExplorerItem *teamItem = explorer()->teamItem(team);
        QVERIFY(teamItem);
        clickItem(teamItem);
        // Clicking the team's item must make it the current entity of the teams view.
        QCOMPARE(journey.dataBase()->getCurrent()->currentEntity[eViewTeams], team);

        // three players: two new, one who already plays for the men's first team
        const QString reused
            = file(QStringLiteral("SELECT spieler.name FROM team_spieler JOIN spieler ON spieler.id = "
                                  "team_spieler.spieler WHERE team_spieler.team = %1 ORDER BY spieler.id LIMIT 1")
                       .arg(journey.fixture().teamHerren));
        // An empty result would mean the fixture's first team has no players, so there would be no
        // one to reuse.
        QVERIFY(!reused.isEmpty());
        // Counted beforehand so the later check can show that only two persons were added.
        const int personsBefore = file(QStringLiteral("SELECT COUNT(*) FROM spieler")).toInt();
        const QStringList names{QStringLiteral("Jonas Kurz"), QStringLiteral("Lena Ross"), reused};
        BX_UI_Dialog_AddSpieler *playerDialog = journey.window()->getDialogSpieler();
        // Each player goes through the popup again with numbers 20 + i, that is 20, 21 and 22 for
        // the three names in order.
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(addThrough("pushButtonSpieler"));
            QVERIFY(playerDialog->isVisible());
            auto *name = playerDialog->findChild<QComboBox *>(QStringLiteral("comboBoxName"));
            name->setEditText(names.at(i));
            playerDialog->findChild<QSpinBox *>(QStringLiteral("spinBoxNummer"))->setValue(20 + i);
            QTest::mouseClick(playerDialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddSpieler")),
                              Qt::LeftButton);
            QCoreApplication::processEvents();
            playerDialog->hide();
        }
        // The reused name must not create a new person, so the count grows by two, not three.
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM spieler")).toInt(), personsBefore + 2);
        // Ordered by number, the new team lists all three players. The following comparison
        // requires the reused person's memberships to equal those outside this team plus one, so
        // the earlier membership is kept.
        QCOMPARE(file(QStringLiteral("SELECT spieler.name, team_spieler.nummer FROM team_spieler JOIN spieler ON "
                                     "spieler.id = team_spieler.spieler WHERE team = %1 ORDER BY team_spieler.nummer")
                          .arg(teamId)),
                 QStringLiteral("Jonas Kurz|20;Lena Ross|21;%1|22").arg(reused));
        // the reused person still plays for the first team
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM team_spieler JOIN spieler ON spieler.id = "
                                     "team_spieler.spieler WHERE spieler.name = '%1'")
                          .arg(reused))
                     .toInt(),
                 file(QStringLiteral("SELECT COUNT(*) FROM team_spieler JOIN spieler ON spieler.id = "
                                     "team_spieler.spieler WHERE spieler.name = '%1' AND team <> %2")
                          .arg(reused)
                          .arg(teamId))
                         .toInt()
                     + 1);
        // Looked up again after the additions instead of reusing the earlier pointer.
        teamItem = explorer()->teamItem(team);
        QVERIFY(teamItem);
        // Expanded, then each name is checked as a substring of the joined child texts, so an item
        // may carry more than the bare name.
        teamItem->setExpanded(true);
        const QStringList players = childTexts(teamItem);
        for (const QString &n : names)
            QVERIFY2(players.join(';').contains(n), qPrintable(players.join(';')));

        // a weekly training series in the appointments view
        journey.clickHeader(eViewTermine);
        teamItem = explorer()->teamItem(team);
        QVERIFY(teamItem);
        clickItem(teamItem);
        QVERIFY(addThrough("pushButtonTermin"));
        BX_UI_Dialog_AddTermin *terminDialog = journey.window()->getDialogTermin();
        QVERIFY(terminDialog->isVisible());
        QTest::mouseClick(terminDialog->findChild<QPushButton *>(QStringLiteral("pushButtonWoechentlich")),
                          Qt::LeftButton);
        terminDialog->findChild<QComboBox *>(QStringLiteral("comboBoxWochentag"))->setCurrentIndex(2); // Tuesday
        // From Monday 5 to Saturday 31 January 2026, the Tuesdays are the 6th, 13th, 20th and
        // 27th, which gives four appointments.
        terminDialog->findChild<QDateEdit *>(QStringLiteral("dateEditFirst"))->setDate(QDate(2026, 1, 5));
        terminDialog->findChild<QDateEdit *>(QStringLiteral("dateEditLast"))->setDate(QDate(2026, 1, 31));
        auto *kind = terminDialog->findChild<QComboBox *>(QStringLiteral("comboBoxArt"));
        // findText gives -1 if "Training" is missing, and the next check catches that.
        kind->setCurrentIndex(kind->findText(QStringLiteral("Training")));
        QVERIFY(kind->currentIndex() >= 0);
        terminDialog->findChild<QLineEdit *>(QStringLiteral("lineEditOrt"))->setText(QStringLiteral("Halle Süd"));
        QTest::mouseClick(terminDialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddTermin")),
                          Qt::LeftButton);
        QCoreApplication::processEvents();
        terminDialog->hide();
        // Each of the four rows is stored as dd.MM.yyyy with the place and the season the team was
        // created in.
        QCOMPARE(file(QStringLiteral("SELECT datum, ort, saison FROM termin WHERE team = %1 ORDER BY id").arg(teamId)),
                 QStringLiteral("06.01.2026|Halle Süd|%1;13.01.2026|Halle Süd|%1;20.01.2026|Halle Süd|%1;"
                                "27.01.2026|Halle Süd|%1")
                     .arg(journey.fixture().saisonNew));
        teamItem = explorer()->teamItem(team);
        QVERIFY(teamItem);
        teamItem->setExpanded(true);
        // One child item for each appointment, and the first one's date appears in the item texts.
        QCOMPARE(teamItem->childCount(), 4);
        QVERIFY2(childTexts(teamItem).join(';').contains(QStringLiteral("06.01.")),
                 qPrintable(childTexts(teamItem).join(';')));
    }
};

BX_TEST_CLASS(TstJourneySquad)
#include "tst_journey_squad.moc"
