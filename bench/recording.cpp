// Recording benchmark: loads generated games, computes each one's evaluation
// and score and writes it back; compares the time per game with a bare query
// that reads the game's rows; then measures one recorded action together
// with its write-back, the work behind one tap during a live game.
#include "BX_ToolUsage.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Bench_Archive.h"
#include "BX_DB_ViewModelSpiele.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen2.h"
#include "recording_fixture.h"

#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {

struct Stats
{
    double median = 0;
    double worst = 0;
    double mean = 0;
};

// Takes the vector by value, so sorting it leaves the caller's order alone. An empty vector yields
// all zeros. For an even count the median is the upper of the two middle values: sorted {1, 2, 3,
// 4} gives v[2] = 3.
Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.worst = v.back();
    double sum = 0;
    for (double x : v)
        sum += x;
    s.mean = sum / double(v.size());
    return s;
}

// Converts the timer's nanoseconds to milliseconds, e.g. 2,500,000 ns becomes 2.5 ms.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}


// Measures the given games of the open database and prints the figures.
int measure(BX_DataBase &db, const QList<int> &ids, QTextStream &out)
{
    // Both the game entities and the evaluation filter come from the same open database. The
    // filter is the current attack-type selection, passed by pointer to every updateAuswertung
    // call below.
    BX_DB_TableModel *gamesModel = db.getTableModel(eEntitySpiel);
    const std::map<eAngriffType, bool> *filter = &db.getCurrent()->angriffTypes;

    // a bare query reading every value of one game's rows
    std::vector<double> bare;
    // Counts rows over all measured games. It is printed later beside the file's total row count.
    int rowsRead = 0;
    {
        QSqlQuery query(db.getSqlDatabase());
        query.prepare(QStringLiteral("SELECT * FROM spiel_spieler WHERE spiel_termin = ?"));
        // Each game is timed on its own, from binding its id to reading the last value of its last
        // row.
        for (int g : ids) {
            QElapsedTimer t;
            t.start();
            query.addBindValue(g);
            query.exec();
            while (query.next()) {
                // Reads the first seven columns of every row and discards the values. The reads
                // themselves are the work being timed.
                for (int c = 0; c < 7; ++c)
                    query.value(c);
                ++rowsRead;
            }
            bare.push_back(ms(t));
        }
    }

    // load, evaluate, score and write back each game
    std::vector<double> load, evaluate, write, whole;
    int goals = 0;
    // One timer runs across each game's whole pass, and the phases are taken as differences. For
    // example, 2.0 ms after the load, 3.5 ms after the score and 5.0 ms after the write give load
    // 2.0, evaluation 1.5 and write 1.5 ms.
    for (int g : ids) {
        QElapsedTimer t;
        t.start();
        auto *spiel = static_cast<BX_DB_EntitySpiel *>(gamesModel->getEntity(g));
        // A missing entity or a failed load ends the whole benchmark with exit code 1. So the
        // later loops can use every id's entity without checking it again.
        if (!spiel || !spiel->updateSpiel()) {
            out << "load failed for game " << g << Qt::endl;
            return 1;
        }
        const double tLoad = ms(t);
        spiel->updateAuswertung(filter);
        // Both sides' goals are summed and printed, so the evaluation's result is actually used.
        goals += spiel->get_Master(0)->nTore() + spiel->get_Master(1)->nTore();
        // The score string is built inside the evaluation phase, so its cost counts as evaluation.
        const QString score = spiel->spielstandString(false);
        const double tEval = ms(t) - tLoad;
        // Nothing has been changed since the load, so this times a write-back with no edits.
        if (!spiel->writeChangesToTables()) {
            out << "write failed for game " << g << Qt::endl;
            return 1;
        }
        const double tAll = ms(t);
        load.push_back(tLoad);
        evaluate.push_back(tEval);
        write.push_back(tAll - tLoad - tEval);
        whole.push_back(tAll);
        // An empty score also fails the run, but without a message.
        if (score.isEmpty())
            return 1;
    }

    // one recorded attack (a goal with its assist in a new slot of the first
    // half) plus its write-back: the work behind one tap during a live game
    std::vector<double> action, actionWrite;
    for (int g : ids) {
        auto *spiel = static_cast<BX_DB_EntitySpiel *>(gamesModel->getEntity(g));
        const int n = spiel->nSpieler(0);
        // A finisher and an assist must be two different players. The indices g % n and (g + 1) %
        // n differ only when n is at least 2. For example, g = 7 and n = 5 pick players 2 and 3.
        if (n < 2)
            continue;
        // The current action count is one past the last used index, so both calls below fill a
        // slot that did not exist before.
        const int slot = spiel->nActions(0);
        QElapsedTimer t;
        t.start();
        spiel->setSpielerAngriffAction(0, slot, 0, spiel->get_SpielSpieler(g % n, 0), eActionTor, true);
        spiel->setSpielerAngriffAction(0, slot, 0, spiel->get_SpielSpieler((g + 1) % n, 0), eActionAssist, false);
        // The action time covers only the two in-memory calls. actionWrite records the elapsed
        // time from the same start, so it also includes the write-back.
        const double tAction = ms(t);
        if (!spiel->writeChangesToTables()) {
            out << "write failed after the action in game " << g << Qt::endl;
            return 1;
        }
        action.push_back(tAction);
        actionWrite.push_back(ms(t));
    }

    // the floor under every write-back: one transaction that rewrites one
    // game's codes with a bare prepared statement
    std::vector<double> bareWrite;
    {
        // Reading a game's ids and codes happens before the timer starts. Only the transaction
        // with its updates and commit is measured.
        QSqlDatabase sql = db.getSqlDatabase();
        QSqlQuery read(sql);
        QSqlQuery update(sql);
        update.prepare(QStringLiteral("UPDATE spiel_spieler SET code = ? WHERE id = ?"));
        for (int g : ids) {
            read.prepare(QStringLiteral("SELECT id, code FROM spiel_spieler WHERE spiel_termin = ?"));
            read.addBindValue(g);
            read.exec();
            QList<QPair<int, QString>> codes;
            while (read.next())
                codes.append({read.value(0).toInt(), read.value(1).toString()});
            // Releases the read's result set before the update transaction begins on the same
            // connection.
            read.finish();
            QElapsedTimer t;
            t.start();
            sql.transaction();
            for (const auto &c : std::as_const(codes)) {
                // Every row gets the same fixed suffix appended to its code, so each UPDATE really
                // changes the stored value. These changed codes stay in the file for measurePage.
                update.addBindValue(c.second + QStringLiteral("|0;-1,-1,-1,-1,0,0,0,0,0,0"));
                update.addBindValue(c.first);
                update.exec();
            }
            sql.commit();
            bareWrite.push_back(ms(t));
        }
    }

    // This is the total over the whole file, not just over the measured games. It shows how many
    // rows the per-game reads were picking from.
    QSqlQuery count(db.getSqlDatabase());
    count.exec(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler"));
    count.next();
    out << "games measured: " << ids.size() << ", their rows: " << rowsRead << ", game-player rows in the file: "
        << count.value(0).toInt() << ", goals: " << goals << Qt::endl;
    // Prints the label left-aligned in 46 columns, followed by the three figures in milliseconds.
    auto line = [&](const char *what, const std::vector<double> &v) {
        const Stats s = stats(v);
        out << QString::asprintf("  %-46s median %8.3f ms   worst %8.3f ms   mean %8.3f ms\n", what, s.median,
                                 s.worst, s.mean);
    };
    line("bare query of a game's rows", bare);
    line("load (updateSpiel)", load);
    line("evaluation and score", evaluate);
    line("write-back without changes", write);
    line("load + evaluation + score + write-back", whole);
    line("one recorded goal with assist", action);
    line("one recorded goal with assist + write-back", actionWrite);
    line("bare transaction rewriting a game's codes", bareWrite);
    // Compares medians, not means, so single slow games do not decide the goal. For example, a
    // load median of 1.2 ms against a bare median of 0.5 ms gives 2.40x, which is met.
    const double loadRatio = stats(load).median / stats(bare).median;
    out << QString::asprintf("  goal: a game's load within 3x the bare read of its rows: %.2fx (%s)\n", loadRatio,
                             loadRatio <= 3.0 ? "met" : "missed");
    out.flush();
    return 0;
}

// The live recording page in the loop: on the largest of the games, with
// auto save on, result, finisher, assist and a defence entry are given
// through the page's slots as the panel and the tables send them; each is
// timed from the click until the games view model has written the rows.
int measurePage(BX_DataBase &db, const QList<int> &ids, QTextStream &out)
{
    BX_DB_TableModel *gamesModel = db.getTableModel(eEntitySpiel);
    BX_DB_EntitySpiel *largest = nullptr;
    int largestSize = -1;
    for (int g : ids) {
        auto *spiel = static_cast<BX_DB_EntitySpiel *>(gamesModel->getEntity(g));
        if (!spiel || !spiel->updateSpiel())
            continue;
        // The size estimate is the actions on both sides times the players on both sides plus two.
        // For example, 20 + 20 actions with 7 + 7 players give 40 × 16 = 640. Games that fail to
        // load are skipped without a message.
        const int size = (spiel->nActions(0) + spiel->nActions(1)) * (spiel->nSpieler(0) + spiel->nSpieler(1) + 2);
        // Only games with at least two own players and one opponent qualify, because the loop
        // below needs a distinct finisher and assist and a defender. The strict comparison keeps
        // the first of games with equal size.
        if (size > largestSize && spiel->nSpieler(0) >= 2 && spiel->nSpieler(1) >= 1) {
            largest = spiel;
            largestSize = size;
        }
    }
    if (!largest) {
        out << "no game with players on both sides" << Qt::endl;
        return 1;
    }
    // Makes the largest game the current one of the games view, with its home team as parent, so
    // the page built next shows that game.
    BX_DB_Current *current = db.getCurrent();
    current->currentViewMode = eViewSpiele;
    current->currentEntity[eViewSpiele] = largest;
    current->parentEntity[eViewSpiele] = largest->getHeim();
    // If the cast yields null, every auto-save accept below counts as a failure.
    auto *games = qobject_cast<BX_DB_ViewModelSpiele *>(db.getViewModel(eViewSpiele));

    QWidget window;
    window.resize(1500, 880);
    auto *page = new BX_UI_ViewWidget_SpielBodyAufzeichnung(&db, &window);
    page->setGeometry(0, 0, 1500, 880);
    int failures = 0;
    // Each accept request from the page writes the view model's pending changes at once. Because
    // the signal arrives within the click's call, the timed clicks include the write.
    QObject::connect(page, &BX_UI_ViewWidget_SpielBodyAufzeichnung::aufzeichnungAccept, [&] {
        if (!games || !games->accept())
            ++failures;
    });
    window.show();
    // The page is initialised after the window is shown and sized. The two clicks then start
    // recording and switch auto save on; the later click on the same button switches it off again.
    page->initWidget();
    page->findChild<QPushButton *>(QStringLiteral("pushButtonAufzeichnungStarten"))->click();
    page->findChild<QPushButton *>(QStringLiteral("pushButtonAutoSave"))->click();
    BX_UI_ViewWidget_SpielBodyAufzeichnungen *panel = page->actionPanel();
    // The own side is index 0, and the opponent is always 1 - own.
    const int own = 0;

    std::vector<double> result, finisher, assist, defence, all;
    const int attacks = 30;
    for (int k = 0; k < attacks; ++k) {
        // the own side's spare tile takes the next attack
        page->on_actionWidgetClicked(page->ownRow().last());
        // The player count is read again each attack. k % n and (k + 1) % n then cycle through the
        // side's players as finisher and assist.
        const int n = largest->nSpieler(own);
        QElapsedTimer t;
        t.start();
        panel->on_angriffActionClicked(eActionTor);
        result.push_back(ms(t));
        t.restart();
        emit page->ownTable()->spielerClicked(largest->get_SpielSpieler(k % n, own), QPoint());
        finisher.push_back(ms(t));
        t.restart();
        emit page->ownTable()->spielerClicked(largest->get_SpielSpieler((k + 1) % n, own), QPoint());
        assist.push_back(ms(t));
        // Picking the defence action is not timed. Only the click on the opponent player that
        // completes the defence entry is.
        panel->on_abwehrActionClicked(eActionAbwBlock);
        t.restart();
        emit page->opponentTable()->spielerClicked(largest->get_SpielSpieler(k % largest->nSpieler(1 - own), 1 - own),
                                                   QPoint());
        defence.push_back(ms(t));
    }
    // Pools the four kinds of click, 30 each, into 120 values for the "every click" line.
    for (const auto *v : {&result, &finisher, &assist, &defence})
        all.insert(all.end(), v->begin(), v->end());
    // the page's own share: the same clicks with auto save off
    page->findChild<QPushButton *>(QStringLiteral("pushButtonAutoSave"))->click();
    std::vector<double> pageOnly;
    // Ten attacks with auto save off, each timing two clicks: the result and a single player. This
    // gives 20 values of the page's own cost.
    for (int k = 0; k < 10; ++k) {
        page->on_actionWidgetClicked(page->ownRow().last());
        const int n = largest->nSpieler(own);
        QElapsedTimer t;
        t.start();
        panel->on_angriffActionClicked(eActionFehlwurf);
        pageOnly.push_back(ms(t));
        t.restart();
        emit page->ownTable()->spielerClicked(largest->get_SpielSpieler(k % n, own), QPoint());
        pageOnly.push_back(ms(t));
    }
    // Writes whatever the clicks with auto save off left pending. Its result is not counted as a
    // failure.
    if (games)
        games->accept();
    out << "recording page on the largest game (" << largest->nSpieler(0) << " + " << largest->nSpieler(1)
        << " players, " << largest->nActions(0) << " + " << largest->nActions(1) << " attack slots after "
        << attacks << " recorded), auto save on, click to written row:" << Qt::endl;
    auto line = [&](const char *what, const std::vector<double> &v) {
        const Stats s = stats(v);
        out << QString::asprintf("  %-46s median %8.3f ms   worst %8.3f ms\n", what, s.median, s.worst);
    };
    line("result on the spare tile", result);
    line("finisher", finisher);
    line("assist", assist);
    line("defence entry", defence);
    line("every click", all);
    line("every click, auto save off (the page alone)", pageOnly);
    if (failures)
        out << "  failed saves: " << failures << Qt::endl;
    out.flush();
    // Any failed or impossible save during the auto-save loop makes the run exit with 1.
    return failures ? 1 : 0;
}

} // namespace

// bx_bench_recording [games]            generated games of two teams (default 200)
// bx_bench_recording --archive [scale]  every tenth game of the club archive (default scale 0.25)
// BX_BENCH_NOSYNC=1 turns off the file's synchronous writes, to tell disk time from work.
int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv, "usage: bx_bench_recording [games]\n       bx_bench_recording --archive [scale]\n  Times loading, evaluating and writing back recorded games, and one\n  recorded action with its write-back.\n"))
        return 0;
    // The platform must be set before QApplication is constructed, because it is chosen at
    // construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    // Only a first argument exactly equal to --archive selects the archive. Anything else is read
    // as a game count.
    const bool archiveMode = args.size() > 1 && args.at(1) == QLatin1String("--archive");

    // The temporary directory and the database file in it are removed when main returns.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("recording.bxdb"));
    QList<int> ids;
    if (archiveMode) {
        // The scale is clamped to the range 0.01 to 1. For example, 5 becomes 1.0, and text that
        // is not a number reads as 0 and becomes 0.01.
        const double scale = args.size() > 2 ? qBound(0.01, args.at(2).toDouble(), 1.0) : 0.25;
        BX_Bench_Archive archive;
        if (!archive.generate(file, scale)) {
            out << "archive failed: " << archive.lastError() << Qt::endl;
            return 1;
        }
        // Takes the ids at indices 0, 10, 20 and so on of the archive's list.
        for (int i = 0; i < archive.gameIds().size(); i += 10)
            ids << archive.gameIds().at(i);
        out << "club archive at scale " << scale << Qt::endl;
    } else {
        BX_Bench::RecordingFixtureSize size;
        // The count is at least 1. A non-numeric argument reads as 0 and becomes 1.
        if (args.size() > 1)
            size.games = qMax(1, args.at(1).toInt());
        QString error;
        // This handle is destroyed at the end of the else block, so the file is closed before it
        // is opened again below.
        BX_DataBase db(nullptr);
        if (!db.initDataBase(file, true) || !BX_Bench::fillRecordingDatabase(db, size, &error)) {
            out << "fixture failed: " << error << Qt::endl;
            return 1;
        }
        // The measured ids are taken as 1 through size.games.
        for (int g = 1; g <= size.games; ++g)
            ids << g;
        out << "generated games of two teams, " << size.playersPerSide << " players per side, "
            << size.slotsPerHalf << " attacks per half and side" << Qt::endl;
    }

    BX_DataBase db(nullptr);
    // Opens the existing file, written by either branch, with a fresh database object for both
    // measurements.
    if (!db.initDataBase(file, false)) {
        out << "open failed" << Qt::endl;
        return 1;
    }
    // Any value of the variable, even an empty one, turns synchronous writes off.
    if (qEnvironmentVariableIsSet("BX_BENCH_NOSYNC"))
        QSqlQuery(db.getSqlDatabase()).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    // A failure in the first measurement skips the page measurement and becomes the exit code.
    if (const int failed = measure(db, ids, out))
        return failed;
    return measurePage(db, ids, out);
}
