// Squad import benchmark: a coach imports a squad file of N players into a
// team in the real main window (offscreen) and saves. Each size runs on a
// fresh copy of a small club file (one team with five players).
//   import: from the click on the dialog's accept button until the squad
//           table shows the new rows and the event queue is idle
//   save:   from the click on the view's accept button until the file
//           holds the rows and the event queue is idle
// One line per size:
//   <n> players: import <x> ms, save <y> ms, rows shown <r>, rows stored <s>
// Goal: 4,999 players (the importer reads at most 5,000 lines) in a few
// seconds, growing linearly with the players; before it was quadratic and
// did not finish within 300 s.
//
//   bx_bench_squadimport [sizes...]   (default 500 2000 4999)
#include "BX_ToolUsage.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_ViewWidget_Team.h"
#include "BX_UI_ViewWidget_TeamBody.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

QTextStream out(stdout);

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// runs the event loop until a pass finds nothing left to do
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

// a club with one team (id 1) of five players
bool writeClub(const QString &file)
{
    {
        BX_DataBase db(nullptr);
        if (!db.initDataBase(file, true))
            return false;
        QSqlDatabase sql = db.getSqlDatabase();
        sql.transaction();
        QSqlQuery query(sql);
        bool ok = query.exec(QStringLiteral("INSERT INTO verein (id, name) VALUES (1, 'TSV')"))
                  && query.exec(QStringLiteral("INSERT INTO saison (id, name) VALUES (100, '2024/25')"))
                  && query.exec(QStringLiteral("INSERT INTO team (id, verein, mannschaft, liga, saison) "
                                               "VALUES (1, 1, 1, 1, 100)"));
        for (int p = 1; ok && p <= 5; ++p)
            ok = query.exec(QStringLiteral("INSERT INTO spieler (id, name) VALUES (%1, 'Spieler %1')").arg(p))
                 && query.exec(QStringLiteral("INSERT INTO team_spieler (id, team, spieler, nummer, position, "
                                              "bemerkung) VALUES (%1, 1, %1, %1, 1, '')")
                                   .arg(p));
        if (!ok || !sql.commit())
            return false;
    }
    return true;
}

// n distinct two-word names: no name is the same as another in a
// different word order, so nobody is asked about a similar name
QByteArray squadFile(int n)
{
    QByteArray bytes("Name,Nummer\n");
    for (int i = 1; i <= n; ++i)
        bytes += QStringLiteral("Vorname%1 Nachname%1,%2\n").arg(i).arg(i % 99 + 1).toUtf8();
    return bytes;
}

int count(const QString &file, const QString &sql)
{
    int result = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-count"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                result = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-count"));
    return result;
}

bool measure(const QString &file, const QString &csv, int n)
{
    {
        QSettings settings;
        settings.setValue(QStringLiteral("BrontexDatabase"), file);
        settings.sync();
    }
    auto window = std::make_unique<BX_UI_Application>(nullptr);
    if (!window->isDataBaseReady())
        return false;
    window->resize(1366, 768);
    window->show();
    window->setInitialized();
    settle();
    window->getHeader()->viewButton(eViewTeams)->click();
    settle();
    BX_DB_Entity *team = window->getDataBase()->getTableModel(eEntityTeam)->getEntity(1);
    {
        BX_UI_ExplorerItem item(team, nullptr, nullptr);
        window->on_explorerItemClicked(&item);
    }
    settle();
    BX_UI_ViewWidget *view = window->view(eViewTeams);
    auto *import = view ? view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")) : nullptr;
    auto *accept = view ? view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")) : nullptr;
    auto *teamView = qobject_cast<BX_UI_ViewWidget_Team *>(view);
    QTableView *table = teamView && teamView->body() ? teamView->body()->squadTable() : nullptr;
    if (!import || !accept || !table)
        return false;

    BX_Util_Dialogs::setFileProvider(
        [csv](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{csv}; });
    // the import is timed from the click on the dialog's accept button:
    // reading the file and filling the dialog's preview is not the store
    QElapsedTimer timer;
    BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
        timer.start();
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
        return dialog->result();
    });
    import->click();
    settle();
    const double importMs = ms(timer);
    const int shown = table->model() ? table->model()->rowCount() : -1;

    timer.start();
    accept->click();
    settle();
    const double saveMs = ms(timer);
    BX_Util_Dialogs::resetAll();
    window.reset();
    const int stored = count(file, QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = 1"));
    out << QStringLiteral("%1 players: import %2 ms, save %3 ms, rows shown %4, rows stored %5%6\n")
               .arg(n)
               .arg(importMs, 0, 'f', 1)
               .arg(saveMs, 0, 'f', 1)
               .arg(shown)
               .arg(stored)
               .arg(stored == n + 5 ? QString() : QStringLiteral(" (EXPECTED %1)").arg(n + 5));
    out.flush();
    return stored == n + 5;
}

} // namespace

int main(int argc, char **argv)
{
    if (bxToolAnswersHelp(argc, argv,
                          "usage: bx_bench_squadimport [sizes...]\n"
                          "  Imports a squad file of each size into a team in the real main window\n"
                          "  (offscreen) and saves it; prints the import and save times\n"
                          "  (default sizes 500 2000 4999).\n"))
        return 0;
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BX_UI_Application::prepareApplication();
    qSetMessagePattern(QString());
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.*=false"));
    // a question on the way (none is expected) is answered with its first button
    BX_Util_MessageBox::setHandler(
        [](const BX_Util_MessageBox::Request &request) { return request.buttons.isEmpty() ? -1 : 0; });

    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {500, 2000, 4999};
    const QString club = dir.filePath(QStringLiteral("club.bxdb"));
    if (!writeClub(club)) {
        out << "could not write the club file\n";
        return 1;
    }
    bool ok = true;
    int copies = 0;
    for (int n : sizes) {
        const QString file = dir.filePath(QStringLiteral("club_%1.bxdb").arg(++copies));
        QFile::copy(club, file);
        const QString csv = dir.filePath(QStringLiteral("kader_%1.csv").arg(n));
        QFile f(csv);
        if (!f.open(QIODevice::WriteOnly) || f.write(squadFile(n)) < 0)
            return 1;
        f.close();
        ok = measure(file, csv, n) && ok;
    }
    return ok ? 0 : 1;
}
