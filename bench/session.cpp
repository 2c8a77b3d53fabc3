// A coach's session in the real main window (offscreen) on the generated
// club archive: start on the file, every view switch with the explorer
// collapsed and with every league open, the largest team with its three
// pages, the largest game with its four pages, an appointment of the
// busiest team, a set play, twenty clips of a 1080p video one after another
// and frame steps, and the accepts of three bulk removals.
//
// Every measured step starts with the click (or the call a click makes) and
// ends when the event queue has nothing left to do and the window has
// painted what changed. One line per step:
//   step <name> median <x> ms p95 <y> ms n <k>
// and a last line naming the slowest step.
//
//   bx_bench_session [rounds] [file]   (default 5 rounds; the archive at
//                                       scale 1.0 is written into a temporary
//                                       folder unless an existing file is given)
//
// Start-up is measured in child processes of this program that run the
// program's own start (the same calls as app/main.cpp) on the archive: from
// the process start until the window has painted and the event queue is
// idle, so the window takes input.
//
// BX_BENCH_SESSION_PARTS (comma separated: startup, switches, team, game,
// appointment, setplay, video, removals) runs only the named parts of the
// session, for profiling one of them; the window's start is always measured.
#include "BX_Bench_Archive.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_VideoIO.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_ViewWidget_Playbook.h"
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_WidgetClips.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSplashScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidgetItemIterator>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

QTextStream out(stdout);

// the parts of the session to run (BX_BENCH_SESSION_PARTS), every part when unset
bool partWanted(const char *part)
{
    const QString parts = qEnvironmentVariable("BX_BENCH_SESSION_PARTS");
    return parts.isEmpty() || parts.split(QLatin1Char(','), Qt::SkipEmptyParts).contains(QLatin1String(part));
}

double ms(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// processor time of the whole process (every thread), in ms: on a machine
// shared with other work the wall-clock time of a step includes the time it
// waited for a processor, this does not
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// --- waiting for the window --------------------------------------------------------------

// Counts paint events of the widgets of one window.
class PaintWatch : public QObject
{
public:
    QWidget *window = nullptr;
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (!window || static_cast<QWidget *>(watched)->window() == window))
            ++paints;
        return false;
    }
};

PaintWatch *paintWatch = nullptr;

// Runs the event loop until a pass over it finds nothing to do (no posted
// event, no due timer). Posted update requests are events, so by then the
// window has painted whatever the step changed.
void settle()
{
    int idlePasses = 0;
    while (idlePasses < 2) {
        QCoreApplication::sendPostedEvents();
        if (QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents))
            idlePasses = 0;
        else
            ++idlePasses;
    }
}

struct Step
{
    QList<double> values;
    QList<double> cpu;
    int unpainted = 0;
};

QMap<QString, Step> steps;
QStringList order;
// steps nobody waits for (done while the coach does not work): printed, never the slowest
QStringList atIdle;

// times one step: the action, then the event loop until it is idle
// BX_BENCH_SESSION_MARKS set: each step's start and end on the monotonic
// clock (ns) go to stderr, so that a profile taken with that clock
// (perf record -k CLOCK_MONOTONIC) can be cut into the steps
qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

template <class Action> double measure(const QString &name, Action action)
{
    settle();
    const int paintsBefore = paintWatch ? paintWatch->paints : 0;
    QElapsedTimer timer;
    const double cpuBefore = cpuMs();
    const qint64 startNs = monotonicNs();
    timer.start();
    action();
    settle();
    const double taken = ms(timer);
    const double cpu = cpuMs() - cpuBefore;
    static const bool marks = !qEnvironmentVariableIsEmpty("BX_BENCH_SESSION_MARKS");
    if (marks)
        std::fprintf(stderr, "mark %s %lld %lld\n", qPrintable(name), static_cast<long long>(startNs),
                     static_cast<long long>(monotonicNs()));
    if (!steps.contains(name))
        order << name;
    Step &step = steps[name];
    step.values << taken;
    step.cpu << cpu;
    if (paintWatch && paintWatch->paints == paintsBefore)
        ++step.unpainted;
    return taken;
}

// a step timed by its caller
void record(const QString &name, double taken, double cpu)
{
    if (!steps.contains(name))
        order << name;
    steps[name].values << taken;
    steps[name].cpu << cpu;
}

double percentile(QList<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int rank = std::max(1, int(std::ceil(p * values.size())));
    return values.at(std::min(int(values.size()), rank) - 1);
}

void report()
{
    QString slowest;
    double slowestP95 = -1;
    for (const QString &name : order) {
        const Step &step = steps.value(name);
        const double p95 = percentile(step.values, 0.95);
        out << QStringLiteral("step %1 median %2 ms p95 %3 ms n %4")
                   .arg(name)
                   .arg(percentile(step.values, 0.5), 0, 'f', 1)
                   .arg(p95, 0, 'f', 1)
                   .arg(step.values.size());
        if (!step.cpu.isEmpty())
            out << QStringLiteral("  (processor time median %1 ms p95 %2 ms)")
                       .arg(percentile(step.cpu, 0.5), 0, 'f', 1)
                       .arg(percentile(step.cpu, 0.95), 0, 'f', 1);
        if (step.unpainted)
            out << "  (" << step.unpainted << " without a paint)";
        if (atIdle.contains(name))
            out << "  (at an idle moment, not a step of the coach)";
        out << "\n";
        if (!atIdle.contains(name) && p95 > slowestP95) {
            slowestP95 = p95;
            slowest = name;
        }
    }
    out << QStringLiteral("slowest step %1 p95 %2 ms\n").arg(slowest).arg(slowestP95, 0, 'f', 1);
    out.flush();
}

// --- the start-up child ------------------------------------------------------------------

// The program's own start, as app/main.cpp; prints "ready" once the window
// has painted and the event queue is idle, then ends at once (or, with
// closeWindow, first closes the window as the coach does, answering the
// question with yes).
int startupChild(int argc, char **argv, bool closeWindow)
{
    QElapsedTimer phase;
    phase.start();
    QStringList phases;
    auto mark = [&](const char *name) { phases << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ms(phase), 0, 'f', 0); };
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BX_UI_Application::prepareApplication();
    mark("application");
    BX_Util_MessageBox::setHandler([closeWindow](const BX_Util_MessageBox::Request &request) {
        return closeWindow && !request.buttons.isEmpty() ? 0 : request.escapeIndex;
    });
    PaintWatch watch;
    app.installEventFilter(&watch);

    QPixmap pixmap(QStringLiteral(":/images/splash.png"));
    QSplashScreen splash(pixmap);
    splash.show();
    app.processEvents();

    mark("splash");
    BX_UI_Application window(&splash);
    mark("window");
    watch.window = &window;
    window.showAtStart();
    splash.finish(&window);
    window.setInitialized();
    while (watch.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    mark("painted");
    settle();
    mark("idle");
    if (closeWindow) {
        window.close();
        mark(window.isVisible() ? "not-closed" : "closed");
    }
    // the processor time of the whole start (every thread), from the process start
    phases << QStringLiteral("processor %1").arg(cpuMs(), 0, 'f', 0);
    std::fputs(window.isDataBaseReady() ? "ready " : "failed ", stdout);
    std::fputs(qPrintable(phases.join(QLatin1Char(' '))), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}

// One start in a child process, its time under the step of that name; false
// when the child did not open the file.
bool startChild(const QString &program, const QString &mode, const QString &name, int run)
{
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer timer;
        timer.start();
        child.start(program, {mode});
        QByteArray line;
        while (!line.contains('\n') && child.state() != QProcess::NotRunning) {
            child.waitForReadyRead(20000);
            line += child.readAllStandardOutput();
        }
        const double taken = ms(timer);
        child.waitForFinished(20000);
        if (!line.startsWith("ready")) {
            out << "start-up child failed: " << line << child.readAllStandardError().right(2000) << "\n";
            return false;
        }
        out << "  " << name << " run " << run << ": " << QString::number(taken, 'f', 0)
            << " ms; in the child (ms since main): " << QString::fromLatin1(line.mid(6).trimmed()) << "\n";
        if (!steps.contains(name))
            order << name;
        steps[name].values << taken;
    }
    return true;
}

// The first start finds the file as this benchmark wrote it, never closed by
// the program, so it checks every page; a start and a close as the coach's
// day ends follow, and the starts after it are the usual ones.
void measureStartup(const QString &program, int runs)
{
    if (!startChild(program, QStringLiteral("--startup-child"), QStringLiteral("startup-process-file-not-known"), 1)
        || !startChild(program, QStringLiteral("--closing-child"), QStringLiteral("startup-process-then-close"), 1))
        return;
    for (int i = 0; i < runs; ++i)
        if (!startChild(program, QStringLiteral("--startup-child"), QStringLiteral("startup-process"), i + 1))
            return;
}

// --- the archive --------------------------------------------------------------------------

QVariant value(const QSqlDatabase &sql, const QString &text)
{
    QSqlQuery query(sql);
    if (!query.exec(text) || !query.next())
        return QVariant();
    return query.value(0);
}

struct Plan
{
    int largestTeam = 0, secondTeam = 0;     // most squad players
    int largestGame = 0, secondGame = 0;     // most recorded actions
    int busiestTeam = 0;                     // most appointments
    QList<int> appointments;                 // a few of the busiest team's
    int setPlayTeam = 0;
    QList<int> setPlays;                     // playbook rows of that team
    int videoTeam = 0, video = 0;            // the video pointed at the 1080p file
    int removalTeam = 0;                     // the team of the bulk removals
};

// a moving 1080p picture with detail, 25 frames a second
bool writeVideo(const QString &path, int frames)
{
    const int width = 1920, height = 1080;
    // through the program's module: this benchmark does not link the video
    // I/O, so its start-up child loads the libraries the program loads
    std::unique_ptr<BX_DB_VideoWriter> writer = BX_DB_VideoIO::newWriter();
    if (!writer->open(path.toStdString(), BX_DB_VideoIO::fourcc('m', 'p', '4', 'v'), 25.0, cv::Size(width, height),
                      true))
        return false;
    cv::Mat base(height, width, CV_8UC3);
    cv::randu(base, cv::Scalar::all(0), cv::Scalar::all(40));
    cv::Mat frame;
    for (int i = 0; i < frames; ++i) {
        base.copyTo(frame);
        const int x = (i * 13) % (width - 300);
        cv::rectangle(frame, cv::Rect(x, 200 + (i * 7) % 500, 300, 200), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(80, 120), cv::FONT_HERSHEY_SIMPLEX, 3.0,
                    cv::Scalar(255, 255, 255), 6);
        writer->write(frame);
    }
    writer->release();
    return true;
}

// Picks what the session opens, points one video at the generated file (its
// clips inside the file's 30 s) and adds the team of the bulk removals:
// 1,200 appointments with 5 attendance rows each, 300 videos with 4 clips
// each, 600 set plays in its playbook each named by a clip.
bool prepare(const QString &file, const QString &videoFile, Plan &plan)
{
    QSqlDatabase sql = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-prepare"));
    sql.setDatabaseName(file);
    if (!sql.open())
        return false;
    bool ok = true;
    {
        auto ids = [&](const QString &text) {
            QList<int> list;
            QSqlQuery query(sql);
            query.exec(text);
            while (query.next())
                list << query.value(0).toInt();
            return list;
        };
        QList<int> teams = ids(QStringLiteral("SELECT team FROM team_spieler GROUP BY team ORDER BY COUNT(*) DESC, team "
                                              "LIMIT 2"));
        plan.largestTeam = teams.value(0);
        plan.secondTeam = teams.value(1);
        QList<int> games = ids(QStringLiteral("SELECT spiel_termin FROM spiel_spieler GROUP BY spiel_termin ORDER BY "
                                              "SUM(LENGTH(code)) DESC, spiel_termin LIMIT 2"));
        if (games.isEmpty())
            games = ids(QStringLiteral("SELECT id FROM spiel_termin ORDER BY id LIMIT 2"));
        plan.largestGame = games.value(0);
        plan.secondGame = games.value(1);
        plan.busiestTeam = ids(QStringLiteral("SELECT team FROM termin GROUP BY team ORDER BY COUNT(*) DESC, team "
                                              "LIMIT 1"))
                               .value(0);
        plan.appointments = ids(QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id LIMIT 6")
                                    .arg(plan.busiestTeam));
        plan.setPlayTeam = ids(QStringLiteral("SELECT team FROM playbook GROUP BY team ORDER BY COUNT(*) DESC, team "
                                              "LIMIT 1"))
                               .value(0);
        // the explorer lists a team's set plays (not its playbook rows)
        plan.setPlays = ids(QStringLiteral("SELECT ausloesehandlung FROM playbook WHERE team = %1 ORDER BY id LIMIT 6")
                                .arg(plan.setPlayTeam));
        // a video of a team with a recorded home game: the explorer lists it under its home team
        plan.video = ids(QStringLiteral("SELECT video FROM clip WHERE video <> 0 GROUP BY video ORDER BY COUNT(*) DESC, "
                                        "video LIMIT 1"))
                         .value(0);
        plan.videoTeam = value(sql, QStringLiteral("SELECT heim FROM video WHERE id = %1").arg(plan.video)).toInt();

        sql.transaction();
        QSqlQuery query(sql);
        query.prepare(QStringLiteral("UPDATE video SET filename = ?, url = '' WHERE id = ?"));
        query.addBindValue(videoFile);
        query.addBindValue(plan.video);
        ok = query.exec();
        // the video's clips inside the file's 30 seconds
        const QList<int> clips = ids(QStringLiteral("SELECT id FROM clip WHERE video = %1 ORDER BY id").arg(plan.video));
        for (int i = 0; ok && i < clips.size(); ++i) {
            const QTime von = QTime(0, 0).addSecs(1 + i % 26);
            ok = query.exec(QStringLiteral("UPDATE clip SET von = '%1', bis = '%2' WHERE id = %3")
                                .arg(von.toString(QStringLiteral("hh:mm:ss")),
                                     von.addSecs(3).toString(QStringLiteral("hh:mm:ss")))
                                .arg(clips.at(i)));
        }

        auto maxId = [&](const char *table) {
            return value(sql, QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM %1").arg(QLatin1String(table))).toInt();
        };
        const int saison = value(sql, QStringLiteral("SELECT saison FROM team WHERE id = %1").arg(plan.largestTeam)).toInt();
        const int verein = maxId("verein") + 1;
        plan.removalTeam = maxId("team") + 1;
        const int spielerBase = maxId("spieler");
        const int squadBase = maxId("team_spieler");
        ok = ok
             && query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (%1, 'SG Abriss')").arg(verein))
             && query.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) "
                                          "SELECT %1, %2, mannschaft, liga, saison FROM team WHERE id = %3")
                               .arg(plan.removalTeam)
                               .arg(verein)
                               .arg(plan.largestTeam));
        for (int p = 1; ok && p <= 5; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (%1, 'Abriss Spieler %2')")
                                .arg(spielerBase + p)
                                .arg(p))
                 && query.exec(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, "
                                              "bemerkung) VALUES (%1, %2, %3, %4, 1, '')")
                                   .arg(squadBase + p)
                                   .arg(plan.removalTeam)
                                   .arg(spielerBase + p)
                                   .arg(p));
        const int terminBase = maxId("termin");
        const int attendanceBase = maxId("termin_spieler");
        for (int t = 1; ok && t <= 1200; ++t) {
            ok = query.exec(QStringLiteral("INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, "
                                           "saison) VALUES (%1, '%2', %3, 1, '18:00', '19:30', 'Halle', '', %4)")
                                .arg(terminBase + t)
                                .arg(QDate(2016, 1, 1).addDays(t).toString(QStringLiteral("dd.MM.yyyy")))
                                .arg(plan.removalTeam)
                                .arg(saison));
            for (int p = 1; ok && p <= 5; ++p)
                ok = query.exec(QStringLiteral("INSERT INTO termin_spieler (id, termin, spieler, termin_status, "
                                               "bemerkung) VALUES (%1, %2, %3, 1, '')")
                                    .arg(attendanceBase + (t - 1) * 5 + p)
                                    .arg(terminBase + t)
                                    .arg(spielerBase + p));
        }
        const int videoBase = maxId("video");
        int clip = maxId("clip");
        for (int v = 1; ok && v <= 300; ++v) {
            ok = query.exec(QStringLiteral("INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) "
                                           "VALUES (%1, '01.02.2016', %2, 0, '', 'Abriss %3', %4, '')")
                                .arg(videoBase + v)
                                .arg(plan.removalTeam)
                                .arg(v)
                                .arg(saison));
            for (int c = 0; ok && c < 4; ++c)
                ok = query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                               "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                               "(%1, %2, '00:00:01', '00:00:02', %3, 0, 0, '', 0, 0, 0, 0, 0)")
                                    .arg(++clip)
                                    .arg(videoBase + v)
                                    .arg(spielerBase + 1));
        }
        const int alhBase = maxId("ausloesehandlung");
        const int playbookBase = maxId("playbook");
        const int situation = value(sql, QStringLiteral("SELECT MIN(id) FROM situation")).toInt();
        for (int e = 1; ok && e <= 600; ++e)
            ok = query.exec(QStringLiteral("INSERT INTO ausloesehandlung (id, name, situation, code) "
                                           "VALUES (%1, 'Abriss %2', %3, '')")
                                .arg(alhBase + e)
                                .arg(e)
                                .arg(situation))
                 && query.exec(QStringLiteral("INSERT INTO playbook (id, team, ausloesehandlung) VALUES (%1, %2, %3)")
                                   .arg(playbookBase + e)
                                   .arg(plan.removalTeam)
                                   .arg(alhBase + e))
                 && query.exec(QStringLiteral("INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, "
                                              "bemerkung, spieler2, spieler3, spieler4, situation2, playbook2) VALUES "
                                              "(%1, 0, '00:00:01', '00:00:02', 0, 0, %2, '', 0, 0, 0, 0, 0)")
                                   .arg(++clip)
                                   .arg(playbookBase + e));
        if (!ok)
            out << "prepare: " << query.lastError().text() << "\n";
        out << "plan: teams " << plan.largestTeam << "/" << plan.secondTeam << ", games " << plan.largestGame << "/"
            << plan.secondGame << ", busiest " << plan.busiestTeam << ", set plays of " << plan.setPlayTeam
            << ", video " << plan.video << " of " << plan.videoTeam << "\n";
        ok = ok && sql.commit();
    }
    sql.close();
    sql = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("bench-prepare"));
    return ok && plan.largestTeam && plan.largestGame && plan.busiestTeam && plan.video && plan.setPlayTeam;
}

// --- driving the window -------------------------------------------------------------------

class Session
{
public:
    Session(BX_UI_Application *window, const Plan &plan)
        : window(window)
        , db(window->getDataBase())
        , plan(plan)
    {
    }

    BX_UI_ExplorerTreeWidget *tree() const { return window->getExplorer()->tree(); }

    void clickHeader(int mode) { window->getHeader()->viewButton(mode)->click(); }

    void setLeaguesOpen(bool open)
    {
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            (*it)->setExpanded(false);
        if (!open)
            return;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i) {
            QTreeWidgetItem *season = tree()->topLevelItem(i);
            season->setExpanded(true);
            for (int j = 0; j < season->childCount(); ++j)
                season->child(j)->setExpanded(true);
        }
    }

    BX_UI_ExplorerItem *teamItem(int teamId) const
    {
        return window->getExplorer()->teamItem(db->getTableModel(eEntityTeam)->getEntity(teamId));
    }

    // the team's item with its ancestors and itself open
    BX_UI_ExplorerItem *openTeam(int teamId)
    {
        BX_UI_ExplorerItem *item = teamItem(teamId);
        for (QTreeWidgetItem *up = item ? item->parent() : nullptr; up; up = up->parent())
            up->setExpanded(true);
        if (item)
            item->setExpanded(true);
        settle();
        return teamItem(teamId);
    }

    BX_UI_ExplorerItem *childOf(BX_UI_ExplorerItem *team, int entityId) const
    {
        for (int i = 0; team && i < team->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(team->child(i));
            if (child->entity && child->entity->id == entityId)
                return child;
        }
        return nullptr;
    }

    void clickItem(QTreeWidgetItem *item)
    {
        if (!item)
            return;
        tree()->scrollToItem(item);
        emit tree()->mouseClicked(QPointF(tree()->visualItemRect(item).center()));
    }

    bool clickButton(QWidget *in, const char *name)
    {
        auto *button = in ? in->findChild<QAbstractButton *>(QLatin1String(name)) : nullptr;
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    void viewSwitches(const QString &suffix, int rounds)
    {
        static const char *const names[] = {"teams", "appointments", "games", "playbook", "videotool", "webbrowser"};
        for (int r = 0; r < rounds; ++r)
            for (int mode = eViewTeams; mode <= eViewWebBrowser; ++mode) {
                const int next = (mode + 1) % 6;
                measure(QStringLiteral("switch-to-%1-%2").arg(QLatin1String(names[next]), suffix),
                        [&] { clickHeader(next); });
            }
    }

    void teamPages(int rounds)
    {
        clickHeader(eViewTeams);
        settle();
        setLeaguesOpen(false);
        for (int r = 0; r < rounds; ++r) {
            // the second team in between, so that every click opens a team
            clickItem(openTeam(plan.secondTeam));
            settle();
            BX_UI_ExplorerItem *item = openTeam(plan.largestTeam);
            measure(QStringLiteral("open-largest-team"), [&] { clickItem(item); });
            QWidget *view = window->view(eViewTeams);
            measure(QStringLiteral("team-attendance-page"), [&] { clickButton(view, "pushButtonAnwesenheit"); });
            measure(QStringLiteral("team-statistics-page"), [&] { clickButton(view, "pushButtonStatistik"); });
            measure(QStringLiteral("team-squad-page"), [&] { clickButton(view, "pushButtonSpieler"); });
        }
    }

    void gamePages(int rounds)
    {
        clickHeader(eViewSpiele);
        settle();
        setLeaguesOpen(false);
        const int team = value(db->getSqlDatabase(), QStringLiteral("SELECT heim FROM spiel_termin WHERE id = %1")
                                                         .arg(plan.largestGame))
                             .toInt();
        const int other = value(db->getSqlDatabase(), QStringLiteral("SELECT heim FROM spiel_termin WHERE id = %1")
                                                          .arg(plan.secondGame))
                              .toInt();
        QWidget *view = window->view(eViewSpiele);
        for (int r = 0; r < rounds; ++r) {
            clickItem(childOf(openTeam(other), plan.secondGame));
            settle();
            BX_UI_ExplorerItem *item = childOf(openTeam(team), plan.largestGame);
            if (!item) {
                out << "the largest game is not in the explorer\n";
                return;
            }
            measure(QStringLiteral("open-largest-game"), [&] { clickItem(item); });
            measure(QStringLiteral("game-half1-page"), [&] { clickButton(view, "pushButtonHz1"); });
            measure(QStringLiteral("game-half2-page"), [&] { clickButton(view, "pushButtonHz2"); });
            measure(QStringLiteral("game-evaluation-page"), [&] { clickButton(view, "pushButtonAuswertung"); });
            measure(QStringLiteral("game-recording-page"), [&] { clickButton(view, "pushButtonAufzeichnung"); });
        }
    }

    void childClicks(int mode, int team, const QList<int> &ids, const QString &name, int rounds)
    {
        clickHeader(mode);
        settle();
        setLeaguesOpen(false);
        for (int r = 0; r < rounds * 2 && !ids.isEmpty(); ++r) {
            BX_UI_ExplorerItem *item = childOf(openTeam(team), ids.at(r % ids.size()));
            if (!item) {
                out << name << ": item not in the explorer\n";
                return;
            }
            measure(name, [&] { clickItem(item); });
        }
    }

    void videoTool(int clicks, int steps)
    {
        clickHeader(eViewVideoTool);
        settle();
        setLeaguesOpen(false);
        BX_UI_ExplorerItem *item = childOf(openTeam(plan.videoTeam), plan.video);
        if (!item) {
            out << "the video is not in the explorer\n";
            return;
        }
        // The window takes input again at the end of open-video; the file
        // may still be opening in the background then. open-video-opened is
        // the time from the click until the open has ended (the reader made,
        // its first frame decoded, playing started): what open-video was
        // when the file was opened at once.
        auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(db->getPlayer());
        QElapsedTimer sinceClick;
        const double cpuAtClick = cpuMs();
        sinceClick.start();
        measure(QStringLiteral("open-video"), [&] { clickItem(item); });
        while (player && player->isOpening())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
        record(QStringLiteral("open-video-opened"), ms(sinceClick), cpuMs() - cpuAtClick);
        BX_UI_WidgetClips *clips = window->getClips();
        BX_UI_ViewWidget_TableView *table = clips->rightTable();
        if (!table->model() || table->model()->rowCount() == 0)
            table = clips->leftTable();
        const int rows = table->model() ? table->model()->rowCount() : 0;
        if (rows == 0) {
            out << "the video's clips are not listed\n";
            return;
        }
        for (int i = 0; i < clicks; ++i) {
            const QModelIndex index = table->model()->index(i % rows, 1);
            table->scrollTo(index);
            settle();
            const QPointF point = table->visualRect(index).center();
            measure(QStringLiteral("clip-first-frame"), [&] { emit table->mouseClicked(point); });
        }
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(window->view(eViewVideoTool));
        BX_UI_ViewWidget_VideoToolBody *body = view ? view->body() : nullptr;
        for (int i = 0; body && i < steps; ++i) {
            measure(QStringLiteral("frame-step-forward"), [&] { body->on_filterKeyPressed(Qt::Key_Right); });
            measure(QStringLiteral("frame-step-back"), [&] { body->on_filterKeyPressed(Qt::Key_Left); });
        }
    }

    int fileCount(const QString &text) const { return value(db->getSqlDatabase(), text).toInt(); }

    // every row of the table fetched and selected, as a coach's Ctrl+A after scrolling to the end
    static void selectEveryRow(QTableView *table)
    {
        QAbstractItemModel *model = table->model();
        while (model && model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        table->selectAll();
    }

    void removals()
    {
        // 1,200 appointments with 6,000 attendance rows, through the view
        clickHeader(eViewTermine);
        settle();
        setLeaguesOpen(false);
        clickItem(openTeam(plan.removalTeam));
        settle();
        auto *termine = qobject_cast<BX_UI_ViewWidget_Termin *>(window->view(eViewTermine));
        if (termine && termine->body()->tableView()) {
            selectEveryRow(termine->body()->tableView());
            emit db->minusClicked();
            settle();
            measure(QStringLiteral("accept-remove-1200-appointments"),
                    [&] { clickButton(termine, "pushButtonAccept"); });
            out << "  appointments left: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM termin WHERE team = %1").arg(plan.removalTeam))
                << ", their attendance rows: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE termin NOT IN "
                                            "(SELECT id FROM termin)"))
                << "\n";
        }

        // 600 playbook rows, each named by a clip, through the view
        clickHeader(eViewPlaybook);
        settle();
        clickItem(openTeam(plan.removalTeam));
        settle();
        auto *playbook = qobject_cast<BX_UI_ViewWidget_Playbook *>(window->view(eViewPlaybook));
        if (playbook && playbook->body()->tableView()) {
            // the view's rows come from the playbook table as far as it has fetched them
            db->getTableModel(eEntityPlaybook)->fetchAllRows();
            playbook->body()->initWidget(true);
            settle();
            selectEveryRow(playbook->body()->tableView());
            emit db->minusClicked();
            settle();
            measure(QStringLiteral("accept-remove-600-playbook-rows"),
                    [&] { clickButton(playbook, "pushButtonAccept"); });
            out << "  playbook rows left: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM playbook WHERE team = %1").arg(plan.removalTeam))
                << ", clips naming a missing one: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM clip WHERE playbook <> 0 AND playbook NOT IN "
                                            "(SELECT id FROM playbook)"))
                << "\n";
        }

        // 300 videos with 1,200 clips in the video tool: the tool removes
        // videos through its view model (no table of videos in the window)
        clickHeader(eViewVideoTool);
        settle();
        clickItem(openTeam(plan.removalTeam));
        settle();
        BX_DB_Current *current = db->getCurrent();
        current->currentEntity[eViewVideoTool] = db->getTableModel(eEntityTeam)->getEntity(plan.removalTeam);
        auto *model = qobject_cast<BX_DB_ViewModelVideoTool *>(db->getViewModel(eViewVideoTool));
        if (model) {
            model->updateVideo();
            db->getTableModel(eEntityVideo)->fetchAllRows();
            QSet<int> rows;
            for (int r = 0; r < model->rowCount(); ++r)
                rows.insert(r);
            model->removeRows(rows);
            settle();
            bool ok = false;
            measure(QStringLiteral("accept-remove-300-videos"), [&] { ok = model->accept(); });
            out << "  " << rows.size() << " videos removed: " << (ok ? "written" : "FAILED") << ", videos left: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM video WHERE heim = %1").arg(plan.removalTeam))
                << ", clips naming a missing video: "
                << fileCount(QStringLiteral("SELECT COUNT(*) FROM clip WHERE video <> 0 AND video NOT IN "
                                            "(SELECT id FROM video)"))
                << "\n";
        }
    }

private:
    BX_UI_Application *window;
    BX_DataBase *db;
    Plan plan;
};

// The idle moment before the session, as a coach's window has it: the
// video I/O and the browser's libraries loaded ahead (app/main.cpp does so a
// second after the start; the video's with a tiny open paid ahead) and the
// web engine started by the warm-up main.cpp arms, once
// nothing was touched for its idle wait. The warm-up's hold of the GUI
// thread is its own line (web-engine-start-at-idle: the start itself, wall
// clock, with the GUI thread's processor time beside it;
// web-engine-start-at-idle-settled: from the start until the warm-up has
// settled and the event queue is idle again, with the process's processor
// time). BX_BENCH_SESSION_NO_WARMUP
// set: the same idle wait without the warm-up, for comparison. After the
// warm-up, at the next idle moment, the games' evaluation page is made
// ahead as main.cpp arms it (evaluation-page-ahead-at-idle: the making's
// hold of the GUI thread, wall clock, with the thread's processor time
// beside it; BX_BENCH_SESSION_NO_AHEAD set: not made ahead).
// the process's resident memory in MB (VmRSS)
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

void idleMoment(BX_UI_Application *window)
{
    settle();
    // as app/main.cpp does a second after the start
    std::thread(BX_DB_VideoIO::preload).detach();
    BX_UI_WebView::preloadInBackground();
    const bool warm = qEnvironmentVariableIsEmpty("BX_BENCH_SESSION_NO_WARMUP");
    static BX_UI_WebViewWarmUp *warmUp = nullptr;
    if (warm)
        warmUp = new BX_UI_WebViewWarmUp(window, window->getDataBase(), window);
    QElapsedTimer sinceStart;
    double cpuAtStart = 0;
    bool startedNow = false;
    double residentAtStart = 0;
    if (warmUp)
        QObject::connect(warmUp, &BX_UI_WebViewWarmUp::starting, [&] {
            startedNow = true;
            cpuAtStart = cpuMs();
            sinceStart.start();
            residentAtStart = residentMb();
        });
    double residentAtStarted = 0;
    if (warmUp)
        QObject::connect(warmUp, &BX_UI_WebViewWarmUp::started, [&] { residentAtStarted = residentMb(); });
    // the games' evaluation page made ahead at the next such moment, as
    // main.cpp arms it (BX_BENCH_SESSION_NO_AHEAD set: not made ahead)
    const bool ahead = qEnvironmentVariableIsEmpty("BX_BENCH_SESSION_NO_AHEAD");
    static BX_UI_EvaluationPageAhead *evaluationAhead = nullptr;
    if (ahead)
        evaluationAhead = new BX_UI_EvaluationPageAhead(window, window);
    QElapsedTimer idle;
    idle.start();
    // the warm-up's own wait (the libraries ahead, then 2 s without input);
    // without it as long as it would have waited
    // and the video I/O's load with its first open paid ahead
    while (idle.elapsed() < 60000) {
        const bool videoReady = BX_DB_VideoIO::isWarmedUp();
        if (warmUp && warmUp->state() != BX_UI_WebViewWarmUp::State::Waiting && !warmUp->isSettling() && videoReady)
            break;
        if (!warmUp && BX_UI_WebView::preloadEnded() && videoReady && idle.elapsed() > 4000)
            break;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    settle();
    if (startedNow) {
        const double settledWall = ms(sinceStart);
        const double settledCpu = cpuMs() - cpuAtStart;
        record(QStringLiteral("web-engine-start-at-idle"), warmUp->startWallMs(), warmUp->startCpuMs());
        record(QStringLiteral("web-engine-start-at-idle-settled"), settledWall, settledCpu);
        atIdle << QStringLiteral("web-engine-start-at-idle") << QStringLiteral("web-engine-start-at-idle-settled");
        out << "the web engine's start settled " << warmUp->settleWallMs() << " ms after it, "
            << warmUp->pagesUnshared() << " pages walked for writing, " << warmUp->pagesMadeWritable()
            << " of them made writable again; resident memory " << residentAtStart
            << " MB before the start, " << residentAtStarted << " MB after it, " << residentMb()
            << " MB settled\n";
    } else {
        out << "idle moment of " << idle.elapsed() << " ms: " << (warm ? "the web engine was not started" : "no warm-up")
            << "\n";
    }
    if (warmUp) {
        QObject::disconnect(warmUp, &BX_UI_WebViewWarmUp::starting, nullptr, nullptr);
        QObject::disconnect(warmUp, &BX_UI_WebViewWarmUp::started, nullptr, nullptr);
    }
    // the page made ahead, an idle wait after the warm-up
    while (evaluationAhead && evaluationAhead->state() == BX_UI_EvaluationPageAhead::State::Waiting
           && idle.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    settle();
    if (evaluationAhead && evaluationAhead->state() == BX_UI_EvaluationPageAhead::State::Made) {
        record(QStringLiteral("evaluation-page-ahead-at-idle"), evaluationAhead->madeInMs(),
               evaluationAhead->madeCpuMs());
        atIdle << QStringLiteral("evaluation-page-ahead-at-idle");
    } else if (evaluationAhead) {
        out << "the evaluation page was not made ahead\n";
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // the web engine refuses its sandbox as root
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    // the cost of loading the program's libraries alone
    if (argc > 1 && qstrcmp(argv[1], "--exit") == 0)
        return 0;
    if (argc > 1 && qstrcmp(argv[1], "--startup-child") == 0)
        return startupChild(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--closing-child") == 0)
        return startupChild(argc, argv, true);
    if (argc > 1 && (qstrcmp(argv[1], "--help") == 0 || qstrcmp(argv[1], "-h") == 0)) {
        std::fputs("usage: bx_bench_session [rounds] [archive file]\n"
                   "  A coach's session in the real main window (offscreen) on the generated archive,\n"
                   "  one line per step with median and p95 (default 5 rounds; a given file that does\n"
                   "  not exist yet receives the generated archive for later runs).\n",
                   stdout);
        return 0;
    }

    // settings of this run only: the child processes read the same ones
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BX_UI_Application::prepareApplication();
    qSetMessagePattern(QString());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &request) {
        // every question of the session is answered with its first button ("Ja")
        return request.buttons.isEmpty() ? -1 : 0;
    });

    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const QString given = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const QString file = dir.filePath(QStringLiteral("session.bxdb"));
    if (!given.isEmpty() && QFileInfo::exists(given)) {
        QFile::copy(given, file);
    } else {
        BX_Bench_Archive archive;
        if (!archive.generate(file, 1.0)) {
            out << "archive failed: " << archive.lastError() << "\n";
            return 1;
        }
        if (!given.isEmpty())
            QFile::copy(file, given);
        out << "archive written in " << archive.secondsTaken() << " s\n";
    }
    const QString videoFile = dir.filePath(QStringLiteral("match1080.mp4"));
    if (!writeVideo(videoFile, 30 * 25)) {
        out << "could not write the video\n";
        return 1;
    }
    Plan plan;
    if (!prepare(file, videoFile, plan)) {
        out << "could not prepare the archive\n";
        return 1;
    }
    out << "archive " << QFileInfo(file).size() / (1024 * 1024) << " MB; largest team " << plan.largestTeam
        << ", largest game " << plan.largestGame << ", busiest team " << plan.busiestTeam << ", video " << plan.video
        << "\n";
    out.flush();
    {
        QSettings settings;
        settings.setValue(QStringLiteral("BrontexDatabase"), file);
        settings.sync();
    }

    if (partWanted("startup"))
        measureStartup(QCoreApplication::applicationFilePath(), rounds);

    PaintWatch watch;
    paintWatch = &watch;
    app.installEventFilter(&watch);
    BX_UI_Application *window = nullptr;
    measure(QStringLiteral("start-in-process"), [&] {
        window = new BX_UI_Application(nullptr);
        watch.window = window;
        window->resize(1920, 1080);
        window->show();
        window->setInitialized();
    });
    if (!window->isDataBaseReady()) {
        out << "the window did not open the archive\n";
        return 1;
    }

    Session session(window, plan);
    session.clickHeader(eViewTeams);
    settle();
    session.setLeaguesOpen(false);
    idleMoment(window);
    if (partWanted("switches")) {
        session.viewSwitches(QStringLiteral("collapsed"), rounds);
        session.setLeaguesOpen(true);
        settle();
        session.viewSwitches(QStringLiteral("open"), rounds);
    }
    if (partWanted("team"))
        session.teamPages(rounds);
    if (partWanted("game"))
        session.gamePages(rounds);
    if (partWanted("appointment"))
        session.childClicks(eViewTermine, plan.busiestTeam, plan.appointments, QStringLiteral("open-appointment"),
                            rounds);
    if (partWanted("setplay"))
        session.childClicks(eViewPlaybook, plan.setPlayTeam, plan.setPlays, QStringLiteral("open-set-play"), rounds);
    if (partWanted("video"))
        session.videoTool(20, rounds * 2);
    if (partWanted("removals"))
        session.removals();
    report();
    std::fflush(stdout);
    // the window's teardown is not part of the figures; the run's folder
    // (the archive copy and the 1080p video, about 100 MB) must not stay
    // behind in the temporary folder
    dir.remove();
    std::_Exit(0);
}
