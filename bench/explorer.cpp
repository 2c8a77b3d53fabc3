// Times the explorer on the generated club archive: building the whole tree,
// opening every team's children once in each view (and each clip filter of
// the video tool), and view switches with every league open.
//
//   bx_bench_explorer [scale] [file]     (default scale 1.0; an existing
//                                         file is used as it is)
#include "BX_ToolUsage.h"

#include "BX_Bench_Archive.h"

#include "BX_DB_Current.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

// Elapsed time in milliseconds, from the timer's nanosecond count.
double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1.0e6;
}

// Collects timings. median sorts a copy and takes the element at size/2, which is the upper middle
// for an even count. max scans the raw values. Both give 0 when nothing was added.
struct Stats
{
    QList<double> values;
    void add(double v) { values << v; }
    double median() const
    {
        QList<double> v = values;
        std::sort(v.begin(), v.end());
        return v.isEmpty() ? 0 : v.at(v.size() / 2);
    }
    double max() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// Maps team ids to the panel's current tree items. Teams the tree has no item for are skipped, so
// the list can be shorter than teamIds.
QList<BX_UI_ExplorerItem *> teamItemsOf(BX_UI_WidgetExplorer &panel, BX_DataBase &db, const QList<int> &teamIds)
{
    QList<BX_UI_ExplorerItem *> items;
    for (int id : teamIds)
        if (BX_UI_ExplorerItem *item = panel.teamItem(db.getTableModel(eEntityTeam)->getEntity(id)))
            items << item;
    return items;
}

}

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_explorer [scale] [file]\n  Times the explorer on the generated club archive (default scale 1.0);\n  an existing file is used as it is.\n"))
        return 0;
    // Runs without a display unless a platform was already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true); // keep the user's settings untouched
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // A scale that does not parse as a number reads as 0 and falls back to 1.0 below.
    const double scale = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 1.0;
    QTemporaryDir dir;
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("archive.bxdb"));

    BX_Bench_Archive archive;
    QList<int> teamIds;
    // An existing file is opened as it is and the archive object stays empty, so team ids are read
    // from the database further down.
    if (!QFile::exists(file)) {
        if (!archive.generate(file, scale > 0 ? scale : 1.0)) {
            out << "archive failed: " << archive.lastError() << "\n";
            return 1;
        }
        out << "archive written in " << archive.secondsTaken() << " s\n" << archive.summary() << "\n";
    }

    BX_DataBase db(nullptr);
    if (!db.initDataBase(file, false)) {
        out << "cannot open " << file << "\n";
        return 1;
    }
    // View, grouping and clip filter are set before the panel is constructed, so the timed
    // construction builds the tree under these settings.
    BX_DB_Current *current = db.getCurrent();
    current->currentViewMode = eViewTeams;
    current->currentExplorerMode = 0;
    current->currentClipFilter = 0;
    {
        // Team ids come from the file itself, so they hold for a generated archive and for a given
        // file alike.
        QSqlQuery q(db.getSqlDatabase());
        q.exec(QStringLiteral("SELECT id FROM team ORDER BY id"));
        while (q.next())
            teamIds << q.value(0).toInt();
    }

    QElapsedTimer timer;
    timer.start();
    BX_UI_WidgetExplorer panel(&db, nullptr, nullptr);
    const double construct = ms(timer);
    out << "teams: " << teamIds.size() << "\n";
    out << "panel built with its tree (cold models): " << construct << " ms\n";

    // Five full rebuilds per grouping mode, with mode 0 printed as league and mode 1 as club; the
    // median and the worst time are reported.
    for (int mode : {0, 1}) {
        current->currentExplorerMode = mode;
        Stats full;
        for (int i = 0; i < 5; ++i) {
            timer.restart();
            panel.initFullTree();
            full.add(ms(timer));
        }
        out << "full rebuild, grouped by " << (mode ? "club  " : "league") << ": median " << full.median()
            << " ms, worst " << full.max() << " ms\n";
    }
    // Back to league grouping with one more rebuild, so all the per-team cases start from the same
    // tree.
    current->currentExplorerMode = 0;
    panel.initFullTree();

    struct Case
    {
        int view;
        int filter;
        const char *name;
    };
    const Case cases[] = {{eViewTeams, 0, "players"},         {eViewTermine, 0, "appointments"},
                          {eViewSpiele, 0, "games"},          {eViewPlaybook, 0, "set plays"},
                          {eViewVideoTool, 0, "videos"},      {eViewVideoTool, 1, "videos by player"},
                          {eViewVideoTool, 2, "videos by set play"}, {eViewVideoTool, 3, "videos by situation"},
                          {eViewWebBrowser, 0, "bookmarks"}};
    out << "opening one team's children (every team once):\n";
    // For each view and clip filter, the team items are looked up again and each team's children
    // are built once. The summed child counts show how many items each view produced.
    for (const Case &c : cases) {
        current->currentViewMode = c.view;
        current->currentClipFilter = c.filter;
        Stats open;
        int children = 0;
        for (BX_UI_ExplorerItem *item : teamItemsOf(panel, db, teamIds)) {
            timer.restart();
            panel.initTeamChildren(item);
            open.add(ms(timer));
            children += item->childCount();
        }
        out << "  " << QString::fromLatin1(c.name).leftJustified(20) << " median " << open.median() << " ms, worst "
            << open.max() << " ms (" << children << " items)\n";
    }

    // every league of every season open: a view switch rebuilds all teams' children
    current->currentClipFilter = 0;
    BX_UI_ExplorerTreeWidget *tree = panel.tree();
    // Expands the top-level items and their direct children, so every league of every season is
    // open before the view switches.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->topLevelItem(i)->setExpanded(true);
        for (int j = 0; j < tree->topLevelItem(i)->childCount(); ++j)
            tree->topLevelItem(i)->child(j)->setExpanded(true);
    }
    out << "view switch with every league open (initWidget):\n";
    // Steps through each view value from eViewTeams to eViewWebBrowser and times one initWidget
    // for each.
    for (int view = eViewTeams; view <= eViewWebBrowser; ++view) {
        current->currentViewMode = view;
        timer.restart();
        panel.initWidget();
        out << "  view " << view << ": " << ms(timer) << " ms\n";
    }
    return 0;
}
