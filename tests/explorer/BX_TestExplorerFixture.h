/*
 * Sets up a temporary club database, adds a few rows to it, and builds one explorer panel on it,
 * without a main window, so that tests can read the explorer tree as text. A test constructs
 * Fixture, calls open() and checks its result, then calls make() with a view and modes to build
 * and show the panel. expandGroups, treeLines, childLines and itemOf all read the panel's tree, so
 * each of them needs make() to have run first. The constructor pins the screen size through
 * BX_Util_Sizing. The destructor releases the panel, then the database, then that override.
 */
#pragma once
// The club fixture with a few rows that show edge cases of the explorer's
// texts and order, and an explorer panel on it (no main window).
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_DB_TableModelLiga.h"
#include "BX_DB_TableModelSaison.h"
#include "BX_DB_TableModelTeam.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Sizing.h"

#include <QStringList>
#include <QTreeWidgetItemIterator>
#include <QtTest>
#include <memory>

namespace BX_TestExplorer {

class Fixture
{
public:
    // The screen is pinned to 1920x1080 at 96 dpi so the sizes the panel derives do not depend on
    // the machine. The database object exists from here on, but only open() opens it.
    Fixture()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        db = std::make_unique<BX_DataBase>(nullptr);
    }
    // The panel was built with a pointer to the database, so it is destroyed first. The screen
    // override is cleared last.
    ~Fixture()
    {
        panel.reset();
        db.reset();
        BX_Util_Sizing::clearScreenOverride();
    }

    // The club database plus: an appointment of the men without a kind, a
    // set play without a situation in their playbook, and clips of the
    // players with shirt numbers 2 and 10.
    bool open()
    {
        if (!db->initDataBase(BX_Test::tempDatabasePath(), true))
            return false;
        QString error;
        // On failure the fixture's error text is printed and false is returned, so the test stops
        // with the reason.
        if (!BX_Test::fillClubDatabase(*db, &ids, &error)) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(db->getTableModel(eEntityTermin));
        // Kind 0 makes this the appointment without a kind. Its id is read only after submitModel
        // has succeeded.
        BX_DB_Entity *termin = termine->insertTermin(BX_Util_Date(QDate(2025, 9, 25)), ids.teamHerren, 0,
                                                     BX_Util_Time(QTime(18, 0)), BX_Util_Time(QTime(19, 0)),
                                                     QString(), QString(), ids.saisonNew);
        if (!termin || !termine->submitModel())
            return false;
        terminOhneArt = termin->id;
        auto *alhs = qobject_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
        BX_DB_Entity *alh = alhs->insertALH(QStringLiteral("Aaa Sperre"), 0, QString());
        if (!alh || !alhs->submitModel())
            return false;
        alhOhneSituation = alh->id;
        auto *playbooks = qobject_cast<BX_DB_TableModelPlaybook *>(db->getTableModel(eEntityPlaybook));
        // The playbook entry links the men's team with the new set play, which has situation 0.
        BX_DB_Entity *entry = playbooks->insertPlaybook(ids.teamHerren, alh->id);
        if (!entry || !playbooks->submitModel())
            return false;
        // the men's squad holds the first 13 players with numbers 1 to 13
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
        // Number 10 is inserted before number 2. Each clip starts at 0:(20 + number):00 and runs 9
        // seconds, so number 10 gives 0:30:00 to 0:30:09 and number 2 gives 0:22:00 to 0:22:09.
        for (const int number : {10, 2}) {
            if (!clips->insertClip(ids.video, BX_Util_Time(QTime(0, 20 + number, 0)),
                                   BX_Util_Time(QTime(0, 20 + number, 9)), number, 0, 0, QString(), 0, 0, 0, 0, 0,
                                   {}))
                return false;
        }
        return clips->submitModel();
    }

    // The view and modes are written into the database's current state before the panel is built,
    // so the panel starts with them. A second call replaces, and so destroys, the earlier panel.
    BX_UI_WidgetExplorer *make(int view, int explorerMode = 0, int clipFilter = 0)
    {
        BX_DB_Current *current = db->getCurrent();
        current->currentViewMode = view;
        current->currentExplorerMode = explorerMode;
        current->currentClipFilter = clipFilter;
        panel = std::make_unique<BX_UI_WidgetExplorer>(db.get(), nullptr, nullptr);
        panel->resize(420, 900);
        panel->show();
        return panel.get();
    }

    BX_DB_Entity *entity(eEntityType type, int id) const { return db->getTableModel(type)->getEntity(id); }
    BX_DB_Entity *team(int id) const { return entity(eEntityTeam, id); }

    // every league or club item open, so that every team shows its children
    void expandGroups()
    {
        BX_UI_ExplorerTreeWidget *tree = panel->tree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem *saison = tree->topLevelItem(i);
            saison->setExpanded(true);
            for (int j = 0; j < saison->childCount(); ++j)
                saison->child(j)->setExpanded(true);
        }
    }

    // the tree as indented text lines, two spaces a level
    static QStringList lines(QTreeWidgetItem *item, int depth = 0)
    {
        QStringList out;
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem *child = item->child(i);
            out << QString(depth * 2, QLatin1Char(' ')) + child->text(0);
            out << lines(child, depth + 1);
        }
        return out;
    }
    QStringList treeLines() const { return lines(panel->tree()->invisibleRootItem()); }
    QStringList childLines(int teamId) const { return lines(panel->teamItem(team(teamId))); }

    BX_UI_ExplorerItem *itemOf(BX_DB_Entity *e, BX_DB_Entity *parent = nullptr) const
    {
        // Walks the whole tree in order and returns the first match, or nullptr if there is none.
        // With no parent given, an entity shown in several places yields its first item.
        for (QTreeWidgetItemIterator it(panel->tree()); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (item->entity == e && (!parent || item->parentEntity == parent))
                return item;
        }
        return nullptr;
    }

    std::unique_ptr<BX_DataBase> db;
    std::unique_ptr<BX_UI_WidgetExplorer> panel;
    BX_Test::ClubFixture ids;
    // Both ids stay 0 until open() has got past inserting their rows.
    int terminOhneArt = 0;
    int alhOhneSituation = 0;
};

}
