// The team body's attendance and statistics pages are built the first time
// the coach opens (or prints) them. Until then the window holds none of
// their widgets; once opened they show at once what they always showed: the
// filters as the current selection state has them, the summaries, the table
// with its headers and one row per squad player; their buttons answer once;
// and the squad's pending edits still reach the file on the way to them.
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

struct Page
{
    int index;
    const char *button;         // the squad page's button that opens it
    const char *pageName;       // the page in the body's stack
    QStringList widgets;        // widgets of the page's own form
    QStringList summaryLabels;  // its summary figures
    QStringList firstHeaders;   // the table's first column titles
    int columns;
};

Page page(int index)
{
    if (index == 1)
        return {1,
                "pushButtonAnwesenheit",
                "pageTermine",
                {"labelAnwesenheit", "pushButtonTerminGesamt", "pushButtonTerminZeitraum", "dateEditTerminVon",
                 "dateEditTerminBis", "pushButtonTraining", "pushButtonEvent", "labelVerletztHeader",
                 "freezeTableViewTermine"},
                {"labelAnwesend", "labelPassiv", "labelEntschuldigt", "labelUnentschuldigt", "labelVerletzt"},
                {"Name", "Gesamt", "Training", "Punktspiel"},
                8};
    return {2,
            "pushButtonStatistik",
            "pageSpiele",
            {"label_8", "pushButtonSpielGesamt", "pushButtonSpielZeitraum", "dateEditSpielVon", "dateEditSpielBis",
             "pushButtonSpielTurnier", "pushButtonAngriffPosition", "pushButtonAngriffSchnelleMitte",
             "freezeTableViewSpiele"},
            {"labelAE", "labelWE", "labelFQ", "labelAE2", "labelWE2", "labelFQ2"},
            {"Name", "Spiele", "Angriffseffektivität (%)", "Wurfeffektivität (%)"},
            23};
}

template <class T = QWidget>
T *child(QWidget *parent, const QString &name)
{
    return parent->findChild<T *>(name);
}

BX_DB_FreezeTableView *tableOf(const TeamView &t, int index)
{
    return index == 1 ? t.body->attendanceTable() : t.body->statisticsTable();
}

// the names in the table's rows that are shown (the title row is hidden)
QStringList shownRowNames(BX_DB_FreezeTableView *table)
{
    QStringList names;
    QAbstractItemModel *model = table->model();
    for (int r = 0; model && r < model->rowCount(); ++r)
        if (!table->isRowHidden(r))
            names << model->index(r, 0).data().toString();
    return names;
}

QStringList headers(BX_DB_FreezeTableView *table, int count)
{
    QStringList texts;
    for (int c = 0; c < count; ++c)
        texts << table->model()->headerData(c, Qt::Horizontal).toString();
    return texts;
}

QStringList squadInFile(const TeamView &t)
{
    QStringList names = t.file(QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                              "WHERE ts.team = %1")
                                   .arg(t.journey.fixture().teamHerren));
    names.sort();
    return names;
}

// the menu's "open" with the file dialog answering the given file
void openAnother(TeamView &t, const QString &path)
{
    BX_Util_Dialogs::setFileProvider(
        [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
    t.journey.window()->on_databaseOpen();
    BX_Util_Dialogs::resetFileProvider();
}

void clickPage(const TeamView &t, const Page &p)
{
    QTest::mouseClick(child<QPushButton>(t.body, QLatin1String(p.button)), Qt::LeftButton);
}

}

class TstTeamPagesOnDemand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // The window starts on the team view with its squad page; the two later
    // pages hold nothing yet.
    void startHoldsNeitherLaterPage()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        QCOMPARE(t.body->activeTab(), 0);
        for (const int index : {1, 2}) {
            const Page p = page(index);
            QVERIFY(!t.body->isPageBuilt(index));
            QVERIFY(!tableOf(t, index));
            for (const QString &name : p.widgets + p.summaryLabels)
                QVERIFY2(!child(t.body, name), qPrintable(name));
        }
        QVERIFY(t.body->isPageBuilt(0));
        QVERIFY(t.body->squadTable()->isVisible());
    }

    void firstShowingShowsThePage_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("attendance") << 1;
        QTest::newRow("statistics") << 2;
    }

    // The first click on the page's button: the page is there and shown at
    // once (not with a later pass of the event loop), with the table's
    // headers, one row per player of the squad in the file, the summaries
    // filled and the range filter as the selection state has it.
    void firstShowingShowsThePage()
    {
        QFETCH(int, index);
        const Page p = page(index);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        clickPage(t, p);

        QCOMPARE(t.body->activeTab(), index);
        QVERIFY(t.body->isPageBuilt(index));
        QVERIFY(!t.body->isPageBuilt(3 - index)); // the other one still waits
        QVERIFY(child(t.body, QLatin1String(p.pageName))->isVisible());
        for (const QString &name : p.widgets + p.summaryLabels) {
            QWidget *w = child(t.body, name);
            QVERIFY2(w && w->isVisible(), qPrintable(name));
        }
        BX_DB_FreezeTableView *table = tableOf(t, index);
        QVERIFY(table && table->model());
        QCOMPARE(table->model()->columnCount(), p.columns);
        QCOMPARE(headers(table, int(p.firstHeaders.size())), p.firstHeaders);
        QStringList shown = shownRowNames(table);
        shown.sort();
        QCOMPARE(shown, squadInFile(t));
        QCOMPARE(table->model()->rowCount(), shown.size() + 1);

        for (const QString &name : p.summaryLabels) {
            const QString text = child<QLabel>(t.body, name)->text();
            QVERIFY2(text.contains(QStringLiteral(" von ")), qPrintable(name + QStringLiteral(": ") + text));
        }
        const QString whole = index == 1 ? "pushButtonTerminGesamt" : "pushButtonSpielGesamt";
        const QString range = index == 1 ? "pushButtonTerminZeitraum" : "pushButtonSpielZeitraum";
        const QString from = index == 1 ? "dateEditTerminVon" : "dateEditSpielVon";
        QVERIFY(child<QPushButton>(t.body, whole)->isChecked());
        QVERIFY(!child<QPushButton>(t.body, range)->isChecked());
        QVERIFY(!child<QDateEdit>(t.body, from)->isEnabled());
        // the view's export button follows the page
        QCOMPARE(child<QPushButton>(t.view, "pushButtonPrint1")->text(),
                 index == 1 ? QStringLiteral("Anwesenheit exportieren") : QStringLiteral("Statistik exportieren"));
    }

    // Filters chosen while the page did not exist (another page, a stored
    // state) are what the page shows when it is built.
    void filtersChosenBeforeShowOnThePage()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        BX_DB_Current *c = t.db()->getCurrent();
        c->showStatistikAnwGesamt = false;
        c->statistikAnwVon = QDate(2025, 9, 3);
        c->statistikAnwBis = QDate(2025, 9, 15);
        c->terminArtFlags[1] = false;
        c->showStatistikSpielGesamt = false;
        c->spielArtFlags[3] = false;
        c->angriffTypes[eAngriff2Welle] = false;
        c->angriffTypes[eAngriff3Welle] = true;

        clickPage(t, page(1));
        QVERIFY(!child<QPushButton>(t.body, "pushButtonTerminGesamt")->isChecked());
        QVERIFY(child<QPushButton>(t.body, "pushButtonTerminZeitraum")->isChecked());
        QCOMPARE(child<QDateEdit>(t.body, "dateEditTerminVon")->date(), QDate(2025, 9, 3));
        QCOMPARE(child<QDateEdit>(t.body, "dateEditTerminBis")->date(), QDate(2025, 9, 15));
        QVERIFY(child<QDateEdit>(t.body, "dateEditTerminVon")->isEnabled());
        QVERIFY(!child<QPushButton>(t.body, "pushButtonTraining")->isChecked());
        QVERIFY(child<QPushButton>(t.body, "pushButtonPunktspiel")->isChecked());

        clickPage(t, page(2));
        QVERIFY(!child<QPushButton>(t.body, "pushButtonSpielGesamt")->isChecked());
        QVERIFY(child<QPushButton>(t.body, "pushButtonSpielZeitraum")->isChecked());
        QVERIFY(!child<QPushButton>(t.body, "pushButtonSpielPokalspiel")->isChecked());
        QVERIFY(child<QPushButton>(t.body, "pushButtonSpielPunktspiel")->isChecked());
        QVERIFY(!child<QPushButton>(t.body, "pushButtonAngriff2Welle")->isChecked());
        QVERIFY(child<QPushButton>(t.body, "pushButtonAngriff3Welle")->isChecked());
    }

    // Each button of a page built on demand is heard exactly once: an attack
    // kind toggles (a second hearing would toggle it back), a kind of
    // appointment goes off, and the table's sort header steps the order once.
    // The same after a database switch has dropped and taken up the body's
    // connections again.
    void pageWidgetsAnswerOnce()
    {
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        BX_DB_Current *c = t.db()->getCurrent();
        for (const bool switched : {false, true}) {
            clickPage(t, page(2));
            const bool before = c->angriffTypes[eAngriff1Welle];
            QTest::mouseClick(child<QPushButton>(t.body, "pushButtonAngriff1Welle"), Qt::LeftButton);
            QCOMPARE(c->angriffTypes[eAngriff1Welle], !before);
            QCOMPARE(child<QPushButton>(t.body, "pushButtonAngriff1Welle")->isChecked(), !before);

            emit t.body->statisticsTable()->indexClicked(2);
            QCOMPARE(c->sortIndex[eViewTeamsStatistik], 2);
            const int order = c->sortOrder[eViewTeamsStatistik];
            emit t.body->statisticsTable()->indexClicked(2);
            QCOMPARE(c->sortOrder[eViewTeamsStatistik], 1 - order);

            clickPage(t, page(1));
            const bool training = c->terminArtFlags[1];
            QTest::mouseClick(child<QPushButton>(t.body, "pushButtonTraining"), Qt::LeftButton);
            QCOMPARE(c->terminArtFlags[1], !training);
            emit t.body->attendanceTable()->indexClicked(1);
            QCOMPARE(c->sortIndex[eViewTeamsAnwesenheit], 1);
            const int attendanceOrder = c->sortOrder[eViewTeamsAnwesenheit];
            emit t.body->attendanceTable()->indexClicked(1);
            QCOMPARE(c->sortOrder[eViewTeamsAnwesenheit], 1 - attendanceOrder);

            if (!switched) {
                // another file opened: every connection of the body dropped,
                // then taken up again for the new file's models
                openAnother(t, second);
                t.select(t.team());
            }
        }
    }

    // Another file opened after both pages were shown: the pages show the
    // new file's squad (the tables, which measure their rows when they take
    // them, are never left without a painter; they used to crash here).
    void pagesShowTheNextFile()
    {
        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        clickPage(t, page(1));
        clickPage(t, page(2));
        openAnother(t, second);
        QCOMPARE(t.journey.window()->getDataBasePath(), second);
        QCOMPARE(t.body->activeTab(), 2);
        t.select(t.team());
        for (const int index : {2, 1}) {
            clickPage(t, page(index));
            QCOMPARE(t.body->activeTab(), index);
            BX_DB_FreezeTableView *table = tableOf(t, index);
            QVERIFY(table->model() && table->itemDelegate());
            QCOMPARE(headers(table, int(page(index).firstHeaders.size())), page(index).firstHeaders);
            QStringList shown = shownRowNames(table);
            shown.sort();
            QStringList inSecond = BX_Test::fileRows(
                second, QStringLiteral("SELECT s.name FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1")
                            .arg(t.journey.fixture().teamHerren));
            inSecond.sort();
            QCOMPARE(shown, inSecond);
        }
    }

    // A filter changed on a page built on demand is stored with the
    // selection state when the coach goes back to the squad page.
    void pageFilterReachesTheSettings()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        clickPage(t, page(1));
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonEvent"), Qt::LeftButton);
        clickPage(t, page(2));
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonSpielTurnier"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(t.body, "pushButtonSpieler"), Qt::LeftButton);
        QCOMPARE(t.body->activeTab(), 0);
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("showStatistikAnwEvent")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("showStatistikAnwSpielTurnier")).toBool(), false);
    }

    void pendingSquadEditOnTheWayToANewPage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("answer");
        QTest::newRow("attendance, Ja") << 1 << "Ja";
        QTest::newRow("attendance, Abbrechen") << 1 << "Abbrechen";
        QTest::newRow("statistics, Ja") << 2 << "Ja";
        QTest::newRow("statistics, Nein") << 2 << "Nein";
    }

    // A new player pending in the squad and the first click on a later page:
    // the question comes as before. "Ja" stores the player and the new page
    // lists him; "Nein" drops him; either way the page shows its table and
    // figures (they used to stay empty after the question). "Abbrechen"
    // stays on the squad with the edit pending (the page is built, unseen).
    void pendingSquadEditOnTheWayToANewPage()
    {
        QFETCH(int, index);
        QFETCH(QString, answer);
        const Page p = page(index);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString added = QStringLiteral("_Neuer Spieler 1");
        emit t.db()->plusClicked();
        QVERIFY(t.body->isDirty());

        t.journey.answerNext({answer});
        const int boxes = int(t.journey.boxes().size());
        clickPage(t, p);
        QCOMPARE(int(t.journey.boxes().size()), boxes + 1);
        QVERIFY(t.body->isPageBuilt(index));
        const QString inFile = t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler ts JOIN spieler s ON "
                                                     "s.id = ts.spieler WHERE ts.team = %1 AND s.name = '%2'")
                                          .arg(t.journey.fixture().teamHerren)
                                          .arg(added))
                                   .value(0);
        if (answer == QLatin1String("Abbrechen")) {
            QCOMPARE(t.body->activeTab(), 0);
            QVERIFY(!child(t.body, QLatin1String(p.pageName))->isVisible());
            QVERIFY(t.body->isDirty());
            QCOMPARE(inFile, QStringLiteral("0"));
            QVERIFY(t.shownNames().contains(added));
            return;
        }
        QCOMPARE(t.body->activeTab(), index);
        QVERIFY(!t.body->isDirty());
        QCOMPARE(inFile, answer == QLatin1String("Ja") ? QStringLiteral("1") : QStringLiteral("0"));
        QStringList shown = shownRowNames(tableOf(t, index));
        shown.sort();
        QCOMPARE(shown, squadInFile(t));
        QCOMPARE(shown.contains(added), answer == QLatin1String("Ja"));
        // the summaries are the new page's figures, not its "-"
        for (const QString &name : p.summaryLabels)
            QVERIFY2(child<QLabel>(t.body, name)->text().contains(QStringLiteral(" von ")), qPrintable(name));
    }

    // A printout of a page never shown builds it without showing it; the
    // squad page stays in front.
    void printoutBuildsThePageUnseen()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        t.body->initWidgetStatistik();
        QCOMPARE(t.body->activeTab(), 0);
        QVERIFY(t.body->isPageBuilt(2));
        QVERIFY(!t.body->isPageBuilt(1));
        QVERIFY(!child(t.body, "pageSpiele")->isVisible());
        QVERIFY(t.body->squadTable()->isVisible());
        QStringList shown = shownRowNames(t.body->statisticsTable());
        shown.sort();
        QCOMPARE(shown, squadInFile(t));
        // shown later, it is the page as built
        clickPage(t, page(2));
        QVERIFY(child<QLabel>(t.body, "labelAE")->isVisible());
        QVERIFY(child<QLabel>(t.body, "labelAE")->text().contains(QStringLiteral(" von ")));
    }

    // A page first shown after a language switch speaks the new language; one
    // built before it is translated with the rest of the window.
    void pagesSpeakTheLanguageOfTheirDay()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        clickPage(t, page(2));
        BX_DB_Translator *translator = t.db()->getTranslator();
        translator->setLanguage(eLanguageEN);
        QTRY_VERIFY(!translator->timer.isActive());
        QCOMPARE(child<QPushButton>(t.body, "pushButtonSpielGesamt")->text(), QStringLiteral("Whole season"));
        QCOMPARE(child<QLabel>(t.body, "label_8")->text(), QStringLiteral("Game performance"));

        clickPage(t, page(1));
        QCOMPARE(child<QLabel>(t.body, "labelAnwesenheit")->text(), QStringLiteral("Attendance"));
        QCOMPARE(child<QPushButton>(t.body, "pushButtonTerminGesamt")->text(), QStringLiteral("Whole season"));
        QVERIFY(child<QLabel>(t.body, "labelAnwesend")->text().contains(QStringLiteral("%")));

        translator->setLanguage(eLanguageDE);
        QTRY_VERIFY(!translator->timer.isActive());
        QCOMPARE(child<QLabel>(t.body, "labelAnwesenheit")->text(), QStringLiteral("Anwesenheit"));
        QCOMPARE(child<QPushButton>(t.body, "pushButtonSpielGesamt")->text(), QStringLiteral("Gesamt"));
    }
};

BX_TEST_CLASS(TstTeamPagesOnDemand)
#include "tst_teampagesondemand.moc"
