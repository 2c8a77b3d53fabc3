// Removing entities from the explorer: the Delete key's rules, the question
// texts with their dependency lists, the cascades on the club fixture, and a
// removal that fails half-way changing nothing.
#include "../database/BX_TestReferenceScan.h"
#include "BX_TestExplorerFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_Util_MessageBox.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace BX_TestExplorer;

namespace {

// Every query of this file runs on the fixture's SQL connection.
QSqlDatabase sql(Fixture &f)
{
    return f.db->getSqlDatabase();
}

// Returns the first column of the first row as an int, or -1 when the statement fails or yields no
// row.
int count(Fixture &f, const QString &statement)
{
    QSqlQuery q(sql(f));
    if (!q.exec(statement) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// every row of every table, as text: what the file holds
QStringList fileContent(Fixture &f)
{
    QStringList out;
    QSqlQuery tables(sql(f));
    // Tables in name order and rows ordered by their first column, so two snapshots of unchanged
    // content compare equal.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery rows(sql(f));
        rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (rows.next()) {
            QStringList values;
            // Each row becomes "table:v1|v2|..." with every column as text, so any changed value
            // shows in a comparison.
            for (int c = 0; c < rows.record().count(); ++c)
                values << rows.value(c).toString();
            out << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
        }
    }
    return out;
}

// Only the texts of the recorded boxes, in the order they were shown.
QStringList texts(const QList<BX_Util_MessageBox::Request> &log)
{
    QStringList out;
    for (const auto &r : log)
        out << r.text;
    return out;
}

}

// Each test builds its own Fixture, through openPanel or by hand, because removals change the
// file; cleanup drops it after every slot.
class TstExplorerRemove : public QObject
{
    Q_OBJECT

    std::unique_ptr<Fixture> f;
    // The message boxes of the current test, filled through answerWith.
    QList<BX_Util_MessageBox::Request> log;
    // The dangling references found before the removal; expectClean fails only on lines added
    // after it.
    QStringList danglingBefore;

    // A fresh database and panel for the given view, grouped by league, with groups expanded.
    void openPanel(int view, int filter = 0)
    {
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        f->make(view, 0, filter);
        f->expandGroups();
        log.clear();
        // The snapshot is taken after the tree is built and before any removal.
        danglingBefore = BX_TestDb::danglingReferences(sql(*f));
    }

    BX_DB_Entity *herren() { return f->team(f->ids.teamHerren); }

    // the player with the shirt number in the men's squad (numbers 1 to 13)
    BX_DB_Entity *player(int nummer)
    {
        // count serves to fetch one id; a shirt number without a row gives -1, which is then
        // passed to the entity lookup.
        const int id = count(*f, QStringLiteral("SELECT spieler FROM team_spieler WHERE team = %1 AND nummer = %2")
                                     .arg(f->ids.teamHerren)
                                     .arg(nummer));
        return f->entity(eEntitySpieler, id);
    }

    void select(BX_DB_Entity *entity, BX_DB_Entity *parent)
    {
        // The parent picks which item is meant, since one entity can show under several teams.
        BX_UI_ExplorerItem *item = f->itemOf(entity, parent);
        QVERIFY(item);
        f->panel->tree()->setCurrentItem(item);
    }

    void remove(eSignalToExplorer kind, const QStringList &answers)
    {
        // The answers are queued before the signal, so every box raised during the removal takes
        // the next answer and is recorded.
        BX_Util_MessageBox::answerWith(answers, &log);
        // The removal starts through the database's signal to the explorer, the same path for
        // every kind.
        f->db->emitSignalToExplorer(kind);
    }

    void expectClean()
    {
        // the fixture's own faults may stay, the removal adds none
        QStringList added;
        for (const QString &line : BX_TestDb::danglingReferences(sql(*f)))
            if (!danglingBefore.contains(line))
                added << line;
        QCOMPARE(added, QStringList());
    }

private slots:
    void cleanup()
    {
        // Drops the fixture, and with it the changed file, after every slot.
        f.reset();
        // Restores the default message-box handler after each slot.
        BX_Util_MessageBox::resetHandler();
    }

    // --- the Delete key ---

    void deleteKeyRule_data()
    {
        QTest::addColumn<int>("kind");
        // underTeam chooses the parent passed with the entity: a team, or a player such as a video
        // below a player group.
        QTest::addColumn<bool>("underTeam");
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("warning");
        // An empty warning means removalRefusal lets the removal go on.
        const QString removed;
        QTest::newRow("set play in the playbook") << int(eEntityALH) << true << int(eViewPlaybook) << removed;
        QTest::newRow("set play elsewhere") << int(eEntityALH) << true << int(eViewVideoTool)
                                            << "Bitte wechseln Sie in das Playbook Modul um eine Ausloesehandlung zu entfernen.";
        QTest::newRow("game in the games view") << int(eEntitySpiel) << true << int(eViewSpiele) << removed;
        QTest::newRow("game elsewhere") << int(eEntitySpiel) << true << int(eViewTeams)
                                        << "Bitte wechseln Sie in das Spiel Modul um eine Spielstatistik zu entfernen.";
        QTest::newRow("player in the team view") << int(eEntitySpieler) << true << int(eViewTeams) << removed;
        QTest::newRow("player in the video tool") << int(eEntitySpieler) << true << int(eViewVideoTool)
                                                  << "Bitte wechseln Sie in das Team Modul um einen Spieler zu entfernen.";
        QTest::newRow("team anywhere") << int(eEntityTeam) << false << int(eViewWebBrowser) << removed;
        QTest::newRow("appointment") << int(eEntityTermin) << true << int(eViewTermine) << removed;
        QTest::newRow("appointment elsewhere") << int(eEntityTermin) << true << int(eViewSpiele)
                                               << "Bitte wechseln Sie in das Termin Modul um einen Termin zu entfernen.";
        QTest::newRow("video under its team") << int(eEntityVideo) << true << int(eViewVideoTool) << removed;
        QTest::newRow("video under a player") << int(eEntityVideo) << false << int(eViewVideoTool)
                                              << "Bitte setzen Sie ihren Clip Filter auf Videos, um ein Video zu entfernen.";
        QTest::newRow("bookmark") << int(eEntityWebBrowser) << true << int(eViewWebBrowser) << removed;
        QTest::newRow("bookmark elsewhere") << int(eEntityWebBrowser) << true << int(eViewTeams)
                                            << "Bitte wechseln Sie in das Web-Browser Modul um ein Lesezeichen zu entfernen.";
        QTest::newRow("season") << int(eEntitySaison) << false << int(eViewTeams)
                                << "Dieser Eintrag kann nicht entfernt werden entfernen.";
        QTest::newRow("league") << int(eEntityLiga) << false << int(eViewTeams)
                                << "Dieser Eintrag kann nicht entfernt werden entfernen.";
    }

    void deleteKeyRule()
    {
        QFETCH(int, kind);
        QFETCH(bool, underTeam);
        QFETCH(int, view);
        QFETCH(QString, warning);
        // Standalone entities with id 1 and no table behind them: removalRefusal decides by entity
        // type, parent type and view only.
        BX_DB_Entity entity(nullptr, 1, static_cast<eEntityType>(kind), {});
        BX_DB_Entity team(nullptr, 1, eEntityTeam, {});
        BX_DB_Entity spieler(nullptr, 1, eEntitySpieler, {});
        QCOMPARE(BX_UI_WidgetExplorer::removalRefusal(&entity, underTeam ? &team : &spieler, view), warning);
    }

    void deleteKeyOnTreeWarnsOutsideTheViewAndRemovesInIt()
    {
        openPanel(eViewTermine);
        // an appointment under the men, in the appointments view: the key asks
        BX_DB_Entity *termin = f->entity(eEntityTermin, f->terminOhneArt);
        select(termin, herren());
        // The answer "Nein" declines, so the appointment must stay in the file.
        BX_Util_MessageBox::answerWith({"Nein"}, &log);
        QTest::keyClick(f->panel->tree()->viewport(), Qt::Key_Delete);
        QCOMPARE(log.size(), 1);
        // In its own view the appointment's Delete key asks the question instead of refusing.
        QCOMPARE(log.first().text, QStringLiteral("Möchten Sie den Termin wirklich entfernen?"));
        QCOMPARE(log.first().title, QStringLiteral("Bron Tex"));
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM termin WHERE id = %1").arg(f->terminOhneArt)), 1);

        // a season item: only the warning
        log.clear();
        // A season item, which cannot be removed in any view.
        f->panel->tree()->setCurrentItem(f->itemOf(f->entity(eEntitySaison, f->ids.saisonNew)));
        BX_Util_MessageBox::answerWith({"Ok"}, &log);
        QTest::keyClick(f->panel->tree()->viewport(), Qt::Key_Delete);
        // The key's warning text is compared exactly, together with its warning kind.
        QCOMPARE(texts(log), QStringList{"Dieser Eintrag kann nicht entfernt werden."});
        QCOMPARE(log.first().kind, BX_Util_MessageBox::eKindWarning);
    }

    // --- questions ---

    void questionTexts_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("text");
        // buttons are the expected button texts in order; the last one is the escape button.
        QTest::addColumn<QStringList>("buttons");
        const QStringList janein{"Ja", "Nein"};
        QTest::newRow("team with everything") << int(eViewTeams) << int(eExplorerRemoveTeam) << "team"
            << "Zu dem Team sind noch folgende Daten in der Datenbank:\n\n- Kaderdaten\n- Termine\n- Spiele\n"
               "- Playbooks\n- Videos\n- URLs\n\nMöchten Sie das Team TV Brontal - Herren I trotzdem entfernen?"
            << janein;
        // %1 is filled with the player's name at run time, because only the shirt number is known
        // here.
        QTest::newRow("player in two teams, with games, attendance and clips")
            << int(eViewTeams) << int(eExplorerRemoveSpieler) << "player 5"
            << "Zu dem Spieler sind noch folgende Daten in der Datenbank:\n- Kaderdaten\n- Spielstatistikdaten"
               "\n- Anwesenheitsdaten\n- Video-Clips\n\nMöchten Sie den Spieler %1 trotzdem entfernen?"
            << QStringList{"Spieler aus Team entfernen", "Spieler vollständig löschen", "Abbrechen"};
        QTest::newRow("player of this team only, no games")
            << int(eViewTeams) << int(eExplorerRemoveSpieler) << "player 13"
            << "Zu dem Spieler sind noch folgende Daten in der Datenbank:\n- Anwesenheitsdaten\n\nMöchten Sie den "
               "Spieler %1 trotzdem entfernen?"
            << QStringList{"Spieler aus Team entfernen", "Spieler vollständig löschen", "Abbrechen"};
        QTest::newRow("game with recorded players") << int(eViewSpiele) << int(eExplorerRemoveSpiel) << "game"
            << "Zu dem Spiel sind noch folgende Daten in der Datenbank:\n- Spielstatistikdaten\n\nMöchten Sie das "
               "Spiel trotzdem entfernen?"
            << janein;
        QTest::newRow("set play of one playbook") << int(eViewPlaybook) << int(eExplorerRemoveALH) << "set play"
            << "Möchten Sie die Auslösehandlung Kreuzen Mitte wirklich entfernen?"
            << QStringList{"Auslösehandlung aus Playbook entfernen", "Auslösehandlung vollständig löschen",
                           "Abbrechen"};
        QTest::newRow("video with clips") << int(eViewVideoTool) << int(eExplorerRemoveVideo) << "video"
            << "Zu dem Video Heimspiel gegen Nordufer sind noch folgende Daten in der Datenbank:\n- Video-Clips\n\n"
               "Möchten Sie das Video trotzdem entfernen?"
            << janein;
        QTest::newRow("bookmark") << int(eViewWebBrowser) << int(eExplorerRemoveURL) << "bookmark"
            << "Möchten Sie das Lesezeichen Spielplan wirklich entfernen?" << janein;
    }

    void questionTexts()
    {
        QFETCH(int, view);
        QFETCH(int, signal);
        QFETCH(QString, which);
        QFETCH(QString, text);
        QFETCH(QStringList, buttons);
        openPanel(view);
        BX_DB_Entity *target = nullptr;
        // The parent is the men, except for the team itself, which is a top-level item.
        BX_DB_Entity *parent = herren();
        if (which == "team") {
            target = herren();
            parent = nullptr;
        } else if (which.startsWith("player")) {
            // "player 5" becomes shirt number 5, since mid(7) skips "player ".
            target = player(which.mid(7).toInt());
            // The player's name goes into the expected text's %1.
            text = text.arg(QString(target->name()));
        } else if (which == "game") {
            target = f->entity(eEntitySpiel, f->ids.firstGame);
        } else if (which == "set play") {
            target = f->entity(eEntityALH, f->ids.setPlay);
        } else if (which == "video") {
            target = f->entity(eEntityVideo, f->ids.video);
        } else {
            target = f->entity(eEntityWebBrowser, f->ids.bookmark);
        }
        select(target, parent);
        // File and tree are recorded to show that the escape answer changed neither.
        const QStringList before = fileContent(*f);
        const QStringList treeBefore = f->treeLines();
        remove(static_cast<eSignalToExplorer>(signal), {QString()}); // Escape
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().text, text);
        QStringList shown;
        for (const auto &b : log.first().buttons)
            shown << b.text;
        QCOMPARE(shown, buttons);
        // The first button is the default and the last the escape, so for the three player buttons
        // escapeIndex is 2.
        QCOMPARE(log.first().defaultIndex, 0);
        QCOMPARE(log.first().escapeIndex, int(buttons.size()) - 1);
        // the escape answer changes nothing
        QCOMPARE(fileContent(*f), before);
        QCOMPARE(f->treeLines(), treeBefore);
    }

    void namesInQuestionsAreNotMarkup()
    {
        openPanel(eViewWebBrowser);
        QSqlQuery q(sql(*f));
        // A name holding markup and a "%2": the question must show it unchanged, not as bold text
        // and not filled by a later arg call.
        QVERIFY(q.exec(QStringLiteral("UPDATE web_browser SET name = '<b>%2</b>' WHERE id = %1").arg(f->ids.bookmark)));
        auto *url = f->entity(eEntityWebBrowser, f->ids.bookmark);
        // The in-memory entity gets the same name, column 1, as written to the file.
        url->setValue(1, QStringLiteral("<b>%2</b>"));
        select(url, herren());
        remove(eExplorerRemoveURL, {"Nein"});
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().text, QStringLiteral("Möchten Sie das Lesezeichen <b>%2</b> wirklich entfernen?"));
        QCOMPARE(log.first().textFormat, Qt::PlainText);
    }

    // --- cascades ---

    void teamCascade()
    {
        openPanel(eViewTeams);
        const int team = f->ids.teamHerren;
        // Spies on the removal notice to the views and on the success toast.
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);
        BX_DB_Current *current = f->db->getCurrent();
        // Current selections of two views point into the men's data; the removal must clear all of
        // them.
        current->currentEntity[eViewTeams] = player(2);
        current->parentEntity[eViewTeams] = herren();
        current->currentEntity[eViewSpiele] = f->entity(eEntitySpiel, f->ids.firstGame);
        select(herren(), nullptr);
        remove(eExplorerRemoveTeam, {"Ja"});

        QCOMPARE(removed.size(), 1);
        QCOMPARE(toast.size(), 1);
        QCOMPARE(toast.first().first().toString(), QStringLiteral("Team erfolgreich entfernt."));
        QVERIFY(!current->currentEntity[eViewTeams]);
        QVERIFY(!current->parentEntity[eViewTeams]);
        QVERIFY(!current->currentEntity[eViewSpiele]);
        // Writing the settings with the cleared selections must still work.
        current->writeSettings();

        // exactly what remains in each table the team reached
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(team)), 0);
        // Five teams remain after the men go.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM team"), 5);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(team)), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM team_spieler"), 18); // 11 old men, 7 youth
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(team)), 0);
        // No attendance row is left at all, so every attendance row of the fixture belonged to the
        // men's appointments.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM termin_spieler"), 0);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE heim = %1 OR gast = %1").arg(team)),
                 0);
        // No game is left at all, so every game of the fixture involved the men.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM spiel_termin"), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM spiel_spieler"), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM playbook"), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM ausloesehandlung"), 2); // set plays stay
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM video"), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM clip"), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM web_browser"), 0);
        // The persons stay; only their squad rows go.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM spieler"), 20); // persons stay
        expectClean();

        // the tree: the team and the opponents' games and videos are gone
        QVERIFY(!f->panel->teamItem(herren()));
        // No item anywhere in the tree may still show the men or any game.
        for (QTreeWidgetItemIterator it(f->panel->tree()); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            QVERIFY(item->entity != herren());
            QVERIFY(!item->entity || item->entity->entityType != eEntitySpiel);
        }
    }

    void aRemovedTeamsGamesLeaveTheOpponents()
    {
        openPanel(eViewSpiele);
        BX_DB_Entity *opponent = f->team(f->ids.teamGegner1);
        // Before the removal the opponent has game items of its own.
        QVERIFY(f->panel->teamItem(opponent)->childCount() > 0);
        select(herren(), nullptr);
        remove(eExplorerRemoveTeam, {"Ja"});
        // the opponent played only against the men
        QCOMPARE(f->panel->teamItem(opponent)->childCount(), 0);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM spiel_termin WHERE heim = %1 OR gast = %1")
                               .arg(f->ids.teamGegner1)),
                 0);
        expectClean();
    }

    void removingTheLastTeamOfASeasonRemovesTheSeasonItem()
    {
        openPanel(eViewTeams);
        BX_DB_Entity *old = f->team(f->ids.teamHerrenOld);
        BX_DB_Entity *saisonOld = f->entity(eEntitySaison, f->ids.saisonOld);
        // The old season has an item while its team is there.
        QVERIFY(f->itemOf(saisonOld));
        select(old, nullptr);
        remove(eExplorerRemoveTeam, {"Ja"});
        // The old season's item goes with its last team, while the new season's item stays.
        QVERIFY(!f->itemOf(saisonOld));
        QVERIFY(f->itemOf(f->entity(eEntitySaison, f->ids.saisonNew)));
        expectClean();
    }

    void playerFromTeamOnly()
    {
        openPanel(eViewTeams);
        // This player stays in the old men's squad, so only one squad row may go.
        BX_DB_Entity *p = player(3); // also in the old season's men
        const int id = p->id;
        select(p, herren());
        // Only the squad row of the men goes, the person stays.
        remove(eExplorerRemoveSpieler, {"Spieler aus Team entfernen"});
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE spieler = %1 AND team = %2")
                               .arg(id)
                               .arg(f->ids.teamHerren)),
                 0);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE spieler = %1 AND team = %2")
                               .arg(id)
                               .arg(f->ids.teamHerrenOld)),
                 1);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM spieler WHERE id = %1").arg(id)), 1);
        QVERIFY(!f->itemOf(p, herren()));
        // His item stays under the old men.
        QVERIFY(f->itemOf(p, f->team(f->ids.teamHerrenOld)));
        expectClean();
    }

    void playerCompletely()
    {
        openPanel(eViewTeams);
        BX_DB_Entity *p = player(5); // clip 1 names him in "spieler"
        const int id = p->id;
        // he is named in every player column of one clip or the other
        QSqlQuery q(sql(*f));
        // No WHERE clause: every clip names him in all three extra player columns.
        QVERIFY(q.exec(QStringLiteral("UPDATE clip SET spieler2 = %1, spieler3 = %1, spieler4 = %1").arg(id)));
        // the first game is loaded, as the games view holds it
        auto *spiel = static_cast<BX_DB_EntitySpiel *>(f->entity(eEntitySpiel, f->ids.firstGame));
        // The game is loaded into memory with him on one of its two sides.
        QVERIFY(spiel->updateSpiel());
        QVERIFY(spiel->hasSpieler(p, 0) || spiel->hasSpieler(p, 1));
        BX_DB_Current *current = f->db->getCurrent();
        // Current selections of two views point at him; the full deletion must clear them.
        current->currentEntity[eViewVideoTool] = p;
        current->parentEntity[eViewVideoTool] = f->team(f->ids.teamHerrenOld);
        current->currentEntity[eViewTeams] = p;
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);

        select(p, herren());
        // This answer deletes the person completely, not only his squad rows.
        remove(eExplorerRemoveSpieler, {"Spieler vollständig löschen"});

        QCOMPARE(toast.size(), 1);
        QCOMPARE(toast.first().first().toString(), QStringLiteral("Spieler erfolgreich gelöscht."));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM spieler WHERE id = %1").arg(id)), 0);
        for (const char *table : {"team_spieler", "spiel_spieler", "termin_spieler"})
            QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE spieler = %2").arg(table).arg(id)), 0);
        // every clip stays, without any reference to him
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM clip"), 4);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM clip WHERE spieler = %1 OR spieler2 = %1 OR "
                                          "spieler3 = %1 OR spieler4 = %1")
                               .arg(id)),
                 0);
        // only his two squad rows went: 12 men, 10 old men, 7 youth stay
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM team_spieler"), 29);
        expectClean();
        // nobody remembers him, and storing the selection works
        QVERIFY(!current->currentEntity[eViewVideoTool]);
        QVERIFY(!current->parentEntity[eViewVideoTool]);
        QVERIFY(!current->currentEntity[eViewTeams]);
        current->writeSettings();
        // his item went under the old men too; the loaded game lets his row go
        QVERIFY(!f->itemOf(p));
        // The loaded game no longer holds him on either side.
        QVERIFY(!spiel->hasSpieler(p, 0) && !spiel->hasSpieler(p, 1));
    }

    void setPlayRemovalsClearClipReferences_data()
    {
        QTest::addColumn<QString>("button");
        // Removing from the playbook keeps both set plays; deleting completely leaves 1.
        QTest::addColumn<int>("setPlaysLeft");
        QTest::addColumn<QString>("toast");
        QTest::newRow("from the playbook") << "Auslösehandlung aus Playbook entfernen" << 2
                                           << "Auslösehandlung erfolgreich entfernt.";
        QTest::newRow("completely") << "Auslösehandlung vollständig löschen" << 1
                                    << "Auslösehandlung erfolgreich gelöscht.";
    }

    void setPlayRemovalsClearClipReferences()
    {
        QFETCH(QString, button);
        QFETCH(int, setPlaysLeft);
        QFETCH(QString, toast);
        openPanel(eViewPlaybook);
        // The playbook entry that links the set play to a team.
        const int entry = count(*f, QStringLiteral("SELECT id FROM playbook WHERE ausloesehandlung = %1")
                                        .arg(f->ids.setPlay));
        QSqlQuery q(sql(*f));
        // Every clip names this entry in both playbook columns, so each clip must be cleared.
        QVERIFY(q.exec(QStringLiteral("UPDATE clip SET playbook = %1, playbook2 = %1").arg(entry)));
        QSignalSpy toasts(f->db.get(), &BX_DataBase::showToast);
        select(f->entity(eEntityALH, f->ids.setPlay), herren());
        remove(eExplorerRemoveALH, {button});
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), toast);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM ausloesehandlung"), setPlaysLeft);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM playbook WHERE id = %1").arg(entry)), 0);
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM clip"), 4);
        // Both ways leave every clip in place, with no playbook reference left.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM clip WHERE playbook <> 0 OR playbook2 <> 0"), 0);
        QVERIFY(!f->itemOf(f->entity(eEntityALH, f->ids.setPlay), herren()));
        expectClean();
    }

    void gameAndVideoLeaveTheOpponentToo_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("kind");
        QTest::newRow("game") << int(eViewSpiele) << int(eEntitySpiel);
        QTest::newRow("video") << int(eViewVideoTool) << int(eEntityVideo);
    }

    void gameAndVideoLeaveTheOpponentToo()
    {
        QFETCH(int, view);
        QFETCH(int, kind);
        openPanel(view);
        BX_DB_Entity *target =
            f->entity(static_cast<eEntityType>(kind), kind == eEntitySpiel ? f->ids.firstGame : f->ids.video);
        // The opponent is whichever side of the game or video is not the men.
        BX_DB_Entity *opponent = target->getHeim() == herren() ? target->getGast() : target->getHeim();
        // The item also shows under the opponent before the removal.
        QVERIFY(f->itemOf(target, opponent));
        select(target, herren());
        remove(kind == eEntitySpiel ? eExplorerRemoveSpiel : eExplorerRemoveVideo, {"Ja"});
        // Without a parent, itemOf finds no item of it under any team.
        QVERIFY(!f->itemOf(target));
        const QString table = kind == eEntitySpiel ? QStringLiteral("spiel_termin") : QStringLiteral("video");
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE id = %2").arg(table).arg(target->id)), 0);
        expectClean();
    }

    // --- one action: all or nothing ---

    void failureInTheMiddleOfACascadeChangesNothing()
    {
        openPanel(eViewTeams);
        // the videos are deleted after squad, appointments, games and playbook
        QSqlQuery q(sql(*f));
        // The trigger aborts any delete on the video table, a step the cascade reaches late.
        QVERIFY(q.exec("CREATE TRIGGER refuse BEFORE DELETE ON video BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QStringList before = fileContent(*f);
        const QStringList treeBefore = f->treeLines();
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);
        select(herren(), nullptr);
        // "Ja" confirms; the "Ok" answers are there for any box that follows the failure.
        remove(eExplorerRemoveTeam, {"Ja", "Ok", "Ok"});
        // Pending events are processed, so any queued work has run before the checks.
        QCoreApplication::processEvents();

        QCOMPARE(fileContent(*f), before);
        QCOMPARE(f->treeLines(), treeBefore);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(toast.size(), 0);
        // one error message for the whole action
        int errors = 0;
        for (const auto &r : log)
            errors += r.text.contains(QStringLiteral("refused")) ? 1 : 0;
        // Exactly one recorded box mentions the trigger's message.
        QCOMPARE(errors, 1);
        // the models show the file again: the men still have their squad
        BX_DB_TableModel *squads = f->db->getTableModel(eEntityTeamSpieler);
        // The squad model holds the men's 13 rows again, as in the file.
        QCOMPARE(squads->nEntities(herren()), 13);
        QVERIFY(!herren()->isRemoved());
        // With the trigger gone, the same removal must now succeed.
        QVERIFY(q.exec("DROP TRIGGER refuse"));

        // and the same removal works once the fault is gone
        log.clear();
        // The men are selected again before the second attempt.
        select(herren(), nullptr);
        remove(eExplorerRemoveTeam, {"Ja"});
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM video"), 0);
        QCOMPARE(removed.size(), 1);
        expectClean();
    }

    // --- rows the cascade does not reach ---

    // A damaged file: a game of two other teams holds a player row of the
    // men. The cascade removes the men's own games only, so that row would
    // name the gone team: the action is refused as a whole, with one message,
    // and neither the tree nor the views hear of a removal.
    void teamNamedByARowTheCascadeDoesNotReachStays()
    {
        // The fixture is built by hand so the damaged rows are in the file before the tree is
        // built.
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        QSqlQuery q(sql(*f));
        // Game 900 is between the two opponents, so the men's cascade does not reach it.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, saison) VALUES "
                                      "(900, '01.10.2025', %1, %2, %3)")
                           .arg(f->ids.teamGegner1)
                           .arg(f->ids.teamGegner2)
                           .arg(f->ids.saisonNew)));
        // Its player row names player 1 with the men's team.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, team) VALUES "
                                      "(900, 900, 1, %1)")
                           .arg(f->ids.teamHerren)));
        f->make(eViewTeams, 0, 0);
        f->expandGroups();
        log.clear();
        // The snapshot includes the damage, so expectClean fails only on faults the refused
        // removal adds.
        danglingBefore = BX_TestDb::danglingReferences(sql(*f));
        const QStringList before = fileContent(*f);
        const QStringList treeBefore = f->treeLines();
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        QSignalSpy toast(f->db.get(), &BX_DataBase::showToast);
        select(herren(), nullptr);
        remove(eExplorerRemoveTeam, {"Ja", "Ok", "Ok"});
        QCoreApplication::processEvents();

        QCOMPARE(fileContent(*f), before);
        QCOMPARE(f->treeLines(), treeBefore);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(toast.size(), 0);
        // Two boxes: the question, then the single error message.
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.at(1).text, QStringLiteral("Datenbankfehler: Entfernte Einträge werden noch verwendet von:\n"
                                                "- Spielstatistikdaten\nEs wurde nichts entfernt."));
        QVERIFY(!herren()->isRemoved());
        QCOMPARE(f->db->getTableModel(eEntityTeamSpieler)->nEntities(herren()), 13);
        expectClean();
    }

    // More appointments than one SQL expression takes terms: the team goes
    // with all of them and their attendance in one action.
    void teamWithManyAppointments()
    {
        f = std::make_unique<Fixture>();
        QVERIFY(f->open());
        QSqlDatabase db = sql(*f);
        // One transaction holds all 2200 inserts: 1100 appointments, ids 10001 to 11100, each with
        // one attendance row.
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        for (int id = 10001; id <= 11100; ++id) {
            QVERIFY(q.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, saison) VALUES "
                                          "(%1, '02.10.2025', %2, 1, %3)")
                               .arg(id)
                               .arg(f->ids.teamHerren)
                               .arg(f->ids.saisonNew)));
            QVERIFY(q.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, "
                                          "bemerkung) VALUES (%1, %1, 1, 1, '')")
                               .arg(id)));
        }
        QVERIFY(db.commit());
        f->make(eViewTeams, 0, 0);
        f->expandGroups();
        log.clear();
        danglingBefore = BX_TestDb::danglingReferences(sql(*f));
        QSignalSpy removed(f->panel.get(), &BX_UI_WidgetExplorer::remove_entity);
        select(herren(), nullptr);
        remove(eExplorerRemoveTeam, {"Ja"});
        QCOMPARE(removed.size(), 1);
        // Only the question box is shown, no error box.
        QCOMPARE(log.size(), 1);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(f->ids.teamHerren)), 0);
        // None of the added attendance rows is left.
        QCOMPARE(count(*f, "SELECT COUNT(*) FROM termin_spieler WHERE id > 10000"), 0);
        QCOMPARE(count(*f, QStringLiteral("SELECT COUNT(*) FROM team WHERE id = %1").arg(f->ids.teamHerren)), 0);
        expectClean();
    }
};

BX_TEST_CLASS(TstExplorerRemove)
#include "tst_explorer_remove.moc"
