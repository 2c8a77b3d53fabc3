// The export dialog as the coach uses it: kinds, tabs, filters, sorting,
// ticks, the stored choices and the export run with its outcomes.
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_TestExchangeFixture.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest/QtTest>

namespace {

using Dialog = BX_UI_Dialog_ExportDataBase;

// Collects the text of each QLabel that sits directly in the named vertical layout, in layout
// order, so the list shows the column as currently sorted and filtered. Items that are not labels
// are skipped, and a missing layout gives an empty list because the loop condition checks the
// pointer first.
QStringList texts(Dialog &dialog, const char *layoutName)
{
    QStringList result;
    auto *layout = dialog.findChild<QVBoxLayout *>(QLatin1String(layoutName));
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto *label = qobject_cast<QLabel *>(layout->itemAt(i)->widget()))
            result << label->text();
    }
    return result;
}

// Collects the row check boxes of the named layout in layout order. The tests read a row's tick
// and its labels at the same index, so they rely on every column layout holding its rows in the
// same order.
QList<QCheckBox *> boxes(Dialog &dialog, const char *layoutName)
{
    QList<QCheckBox *> result;
    auto *layout = dialog.findChild<QVBoxLayout *>(QLatin1String(layoutName));
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (auto *box = qobject_cast<QCheckBox *>(layout->itemAt(i)->widget()))
            result << box;
    }
    return result;
}

// Finds a descendant by object name at any depth. When nothing matches it logs the name and
// returns null, so a renamed widget shows up by name in the test log; callers use the result
// without checking it.
template <typename T>
T *child(Dialog &dialog, const char *name)
{
    T *widget = dialog.findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning() << "no widget" << name;
    return widget;
}

// Selects the entry whose item data equals id, not the entry at that position. If no entry carries
// the id, findData gives -1 and setCurrentIndex(-1) leaves the combo with no current entry.
void choose(Dialog &dialog, const char *comboName, int id)
{
    QComboBox *box = child<QComboBox>(dialog, comboName);
    box->setCurrentIndex(box->findData(id));
}

// Returns the titles of the shown pages in tab order; an empty list means that no kind is ticked
// and no page is shown.
QStringList tabTitles(Dialog &dialog)
{
    QStringList titles;
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Every filter combo of every page. The first-use test walks all of them to check that each one
// starts on the "all" entry with data 0.
const char *const comboNames[] = {"comboBoxTeamVerein",  "comboBoxTeamMannschaft", "comboBoxTeamLiga",
                                  "comboBoxTeamSaison",  "comboBoxTerminTeam",     "comboBoxTerminArt",
                                  "comboBoxTerminSaison", "comboBoxSpielHeim",     "comboBoxSpielGast",
                                  "comboBoxSpielSaison", "comboBoxALHSituation",   "comboBoxVideoHeim",
                                  "comboBoxVideoGast",   "comboBoxVideoSaison"};

}

// Each test opens its own fixture club database, and init clears the stored settings, so choices
// saved by one test cannot reach the next one's dialog.
class TestExportDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }
    // Tests install a file-dialog provider, a message-box handler or a screen override; all three
    // are undone here so a failing test cannot leave them active for the next test.
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
        BX_Util_Sizing::clearScreenOverride();
    }

    // With no stored settings no kind is ticked, so there is no page and Export stays disabled.
    // Every filter combo starts on the translated "all" entry, whose data is 0.
    void firstUseShowsNoPageAndAllFilters()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        QCOMPARE(tabTitles(dialog), QStringList());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonExport")->isEnabled());
        for (const char *name : comboNames) {
            QComboBox *box = child<QComboBox>(dialog, name);
            QCOMPARE(box->currentText(), QString(BX_Util_Global::trEntryAlle()));
            QCOMPARE(box->currentData().toInt(), 0);
        }
        QCOMPARE(dialog.windowTitle(), QString("Bron Tex"));
    }

    // The kinds are ticked in the order Videos, Teams, ALH, yet the tabs come out as Teams,
    // Auslösehandlungen, Videos: the tab order follows a fixed order of kinds, not the order of
    // the clicks. Unticking all three removes every page and disables Export again.
    void pagesAppearInFixedOrder()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        child<QCheckBox>(dialog, "checkBoxVideos")->click();
        child<QCheckBox>(dialog, "checkBoxTeams")->click();
        child<QCheckBox>(dialog, "checkBoxALH")->click();
        QCOMPARE(tabTitles(dialog), (QStringList{"Teams", "Auslösehandlungen", "Videos"}));
        QVERIFY(child<QPushButton>(dialog, "pushButtonExport")->isEnabled());
        child<QCheckBox>(dialog, "checkBoxVideos")->click();
        child<QCheckBox>(dialog, "checkBoxTeams")->click();
        child<QCheckBox>(dialog, "checkBoxALH")->click();
        QCOMPARE(tabTitles(dialog), QStringList());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonExport")->isEnabled());
    }

    // The fixture has three teams. Sorted ascending by club, HSG comes first and the two TV Nord
    // rows tie on club and team class, so the league puts Landesliga before Oberliga, giving
    // Oberliga, Landesliga, Oberliga in the league column.
    void rowsSortByColumnWithTiesInTheNextColumns()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        // HSG first; the two TV Nord teams tie on club and team class, the league decides
        QCOMPARE(texts(dialog, "layoutTeamVerein"), (QStringList{"HSG Sued & Co", "TV Nord", "TV Nord"}));
        QCOMPARE(texts(dialog, "layoutTeamLiga"), (QStringList{"Oberliga", "Landesliga", "Oberliga"}));
        child<QPushButton>(dialog, "pushButtonTeamVerein")->click(); // same column: descending
        QCOMPARE(texts(dialog, "layoutTeamVerein"), (QStringList{"TV Nord", "TV Nord", "HSG Sued & Co"}));
        child<QPushButton>(dialog, "pushButtonTeamLiga")->click(); // another column: ascending
        QCOMPARE(texts(dialog, "layoutTeamLiga"), (QStringList{"Landesliga", "Oberliga", "Oberliga"}));
        QCOMPARE(boxes(dialog, "layoutTeamExport").size(), 3);
    }

    // The dates are stored as dd.MM.yyyy text. Compared as text they would run 01.02.2024,
    // 02.01.2024, 15.03.2023, 20.05.1995. Compared as calendar dates, the fixture's 1995 game
    // comes first and February 2024 comes last, shown with the weekday in front.
    void datesSortByCalendarNotByText()
    {
        auto db = BX_TestExchange::openClub(
            {"INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES "
             "(2, '02.01.2024', 1, 2, '', 1, 0, 2), (3, '01.02.2024', 2, 1, '', 1, 0, 2), "
             "(4, '15.03.2023', 1, 2, '', 1, 0, 2)"});
        QVERIFY(db);
        Dialog dialog(db.get());
        QCOMPARE(texts(dialog, "layoutSpielDatum"),
                 (QStringList{"Sa. 20.05.1995", "Mi. 15.03.2023", "Di. 02.01.2024", "Do. 01.02.2024"}));
        // A second click on the date column reverses the order to latest first.
        child<QPushButton>(dialog, "pushButtonSpielDatum")->click();
        QCOMPARE(texts(dialog, "layoutSpielDatum"),
                 (QStringList{"Do. 01.02.2024", "Di. 02.01.2024", "Mi. 15.03.2023", "Sa. 20.05.1995"}));
    }

    // Ticks belong to the row's id, not to its position, so they follow a row through resorting.
    // They also decide what "Alle" and the filters do to rows that are hidden or shown again.
    void ticksSurviveResortAndFilter()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        boxes(dialog, "layoutTeamExport").at(0)->click(); // HSG, team 2
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), QList<int>{2});

        // After the descending sort, HSG (team 2) moves from row 0 to row 2. The tick moves with
        // it, and the other two rows stay unticked.
        child<QPushButton>(dialog, "pushButtonTeamVerein")->click();
        QList<QCheckBox *> rows = boxes(dialog, "layoutTeamExport");
        QCOMPARE(texts(dialog, "layoutTeamVerein").at(2), QString("HSG Sued & Co"));
        QVERIFY(rows.at(2)->isChecked());
        QVERIFY(!rows.at(0)->isChecked() && !rows.at(1)->isChecked());

        // Season 1 hides one TV Nord team. The remaining two rows keep the descending club order,
        // and team 2 is still the only tick.
        choose(dialog, "comboBoxTeamSaison", 1);
        QCOMPARE(texts(dialog, "layoutTeamVerein"), (QStringList{"TV Nord", "HSG Sued & Co"}));
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), QList<int>{2});

        // "Alle" ticks what is listed; rows hidden by the filter stay unticked
        child<QCheckBox>(dialog, "checkBoxTeamAll")->click();
        // checkedIds gives 1 and 2: "Alle" ticked both listed teams, while the third team, hidden
        // by the season filter, gets no tick.
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), (QList<int>{1, 2}));
        // Back on "all seasons", the third team is listed again but stays unticked, and the "Alle"
        // box stays checked.
        choose(dialog, "comboBoxTeamSaison", 0);
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), (QList<int>{1, 2}));
        QVERIFY(child<QCheckBox>(dialog, "checkBoxTeamAll")->isChecked());

        // a row that a filter hides loses its tick for good
        choose(dialog, "comboBoxTeamVerein", 1);
        // Club 1 hides team 2, and switching back to all clubs shows it again without its tick, so
        // only team 1 remains ticked.
        choose(dialog, "comboBoxTeamVerein", 0);
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), QList<int>{1});
    }

    // The season filter of the games page rebuilds the home and guest team combos from the teams
    // of that season. It keeps the chosen team only when that team belongs to the season.
    void seasonRefillsTheTeamBoxes()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        QComboBox *heim = child<QComboBox>(dialog, "comboBoxSpielHeim");
        QCOMPARE(heim->count(), 4); // "<alle>" and every team labelled with its season
        QVERIFY(heim->itemText(heim->findData(3)).contains("2024/25"));
        choose(dialog, "comboBoxSpielHeim", 1);
        // Picking home team 1 narrows the game listing's home column to that single team.
        QCOMPARE(texts(dialog, "layoutSpielHeim"), QStringList{"TV Nord - Herren"});

        choose(dialog, "comboBoxSpielSaison", 1); // team 1's own season keeps it
        QCOMPARE(heim->currentData().toInt(), 1);
        // Within a chosen season the combo holds "<alle>" plus that season's two teams. Their
        // labels no longer carry the season, for example "HSG Sued & Co - Damen".
        QCOMPARE(heim->count(), 3);
        QCOMPARE(heim->itemText(heim->findData(2)), QString("HSG Sued & Co - Damen"));
        choose(dialog, "comboBoxSpielSaison", 2); // another season: "<alle>"
        QCOMPARE(heim->currentData().toInt(), 0);
        // Season 2 has a single team, so the guest combo holds two entries, and no game matches
        // the filters, so the date listing is empty.
        QCOMPARE(child<QComboBox>(dialog, "comboBoxSpielGast")->count(), 2);
        QCOMPARE(texts(dialog, "layoutSpielDatum"), QStringList());
    }

    // Three ways to close the dialog. The Beenden button and a plain close store the choices;
    // Escape does not.
    void choicesPersist_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("stored");
        QTest::newRow("Beenden") << "abort" << true;
        QTest::newRow("close button") << "close" << true;
        QTest::newRow("Escape") << "escape" << false;
    }

    // The choices are made in one dialog, and a second dialog on the same database then shows what
    // was stored. The Termin season combo is never touched, so it reads 0 in every row.
    void choicesPersist()
    {
        QFETCH(QString, ending);
        QFETCH(bool, stored);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        {
            Dialog dialog(db.get());
            // The dialog is shown so that the close button, close() and Escape act on a visible
            // window, and so that the visibility check afterwards means something.
            dialog.show();
            child<QCheckBox>(dialog, "checkBoxSpiele")->click();
            child<QCheckBox>(dialog, "checkBoxLesezeichen")->click();
            choose(dialog, "comboBoxSpielSaison", 1);
            choose(dialog, "comboBoxSpielGast", 2);
            choose(dialog, "comboBoxTerminArt", 2);
            choose(dialog, "comboBoxTeamLiga", 2);
            if (ending == "abort")
                child<QPushButton>(dialog, "pushButtonAbort")->click();
            else if (ending == "close")
                dialog.close();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        Dialog again(db.get());
        // When the choices are stored, the ticked kinds come back as pages in the fixed kind order
        // Spiele, Lesezeichen; when they are not stored, no page is shown.
        QCOMPARE(tabTitles(again), stored ? (QStringList{"Spiele", "Lesezeichen"}) : QStringList());
        QCOMPARE(child<QComboBox>(again, "comboBoxSpielSaison")->currentData().toInt(), stored ? 1 : 0);
        QCOMPARE(child<QComboBox>(again, "comboBoxSpielGast")->currentData().toInt(), stored ? 2 : 0);
        QCOMPARE(child<QComboBox>(again, "comboBoxTerminArt")->currentData().toInt(), stored ? 2 : 0);
        QCOMPARE(child<QComboBox>(again, "comboBoxTeamLiga")->currentData().toInt(), stored ? 2 : 0);
        QCOMPARE(child<QComboBox>(again, "comboBoxTerminSaison")->currentData().toInt(), 0);
    }

    // The stored ids 77 for the club and 55 for the video season have no matching row, so those
    // combos fall back to the "all" entry, data 0. The stored video home team 3 exists and is
    // kept; its combo holds "all" plus three teams. writeSettings then overwrites the stale ids
    // with 0.
    void storedIdsWithoutRowFallBackToAll()
    {
        QSettings settings;
        settings.setValue("exportDataBaseTeamVerein", 77);
        settings.setValue("exportDataBaseVideoSaison", 55);
        settings.setValue("exportDataBaseVideoHeim", 3);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        Dialog dialog(db.get());
        QCOMPARE(child<QComboBox>(dialog, "comboBoxTeamVerein")->currentData().toInt(), 0);
        QCOMPARE(child<QComboBox>(dialog, "comboBoxVideoSaison")->currentData().toInt(), 0);
        QComboBox *heim = child<QComboBox>(dialog, "comboBoxVideoHeim");
        QCOMPARE(heim->count(), 4);
        QCOMPARE(heim->currentData().toInt(), 3);
        dialog.writeSettings();
        QCOMPARE(settings.value("exportDataBaseTeamVerein").toInt(), 0);
        QCOMPARE(settings.value("exportDataBaseVideoSaison").toInt(), 0);
    }

    // Columns: tick says whether rows are ticked; answer is the path the file dialog returns,
    // empty meaning cancel; breakWith is an SQL statement run before the export; messages are the
    // expected boxes as kind:text; asked, toasts and replaced are the expected file-dialog
    // request, number of toasts and whether the target file got new content.
    void runOutcomes_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("breakWith");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("toasts");
        QTest::addColumn<bool>("replaced");

        const QString target = BX_Test::tempPath("out.xml");
        const QString missing = BX_Test::tempPath("missing/folder/out.xml");
        // With nothing ticked, the kind-1 message appears and the file dialog is never asked for.
        QTest::newRow("nothing checked")
            << false << target << "" << QStringList{"1:Es wurden keine Einträge zum Exportieren ausgewählt."}
            << false << 0 << false;
        // An empty answer from the provider counts as a cancelled file dialog: no message and no
        // toast.
        QTest::newRow("file dialog cancelled") << true << "" << "" << QStringList() << true << 0 << false;
        // The chosen path lies in a folder that does not exist, so writing fails with a kind-2
        // error. The prepared target file is not involved and keeps its old content.
        QTest::newRow("unwritable target")
            << true << missing << "" << QStringList{"2:<p>Fehler beim Exportieren der Datei " + missing + "</p>"}
            << true << 0 << false;
        // the existing file is replaced only after the question (answered "Ja")
        const QString replace = QStringLiteral("3:Die Datei %1 gibt es bereits.\nM\u00f6chten Sie sie ersetzen?").arg(target);
        // Dropping team_spieler makes the export fail after the replace question has been
        // answered. The error follows and the existing file keeps its old content.
        QTest::newRow("failing statement keeps the existing file")
            << true << target << "DROP TABLE team_spieler"
            << QStringList{replace, "2:<p>Fehler beim Exportieren der Datei " + target + "</p>"} << true << 0 << false;
        QTest::newRow("success replaces the existing file")
            << true << target << "" << QStringList{replace} << true << 1 << true;
    }

    // Each row starts from a target file holding "old content", so whether the export replaced the
    // file can be read from the file's bytes.
    void runOutcomes()
    {
        QFETCH(bool, tick);
        QFETCH(QString, answer);
        QFETCH(QString, breakWith);
        QFETCH(QStringList, messages);
        QFETCH(bool, asked);
        QFETCH(int, toasts);
        QFETCH(bool, replaced);

        const QString target = BX_Test::writeTempFile("out.xml", "old content");
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        QSignalSpy toastSpy(db.get(), &BX_DataBase::showToast);
        QStringList shown;
        // Every message box is recorded as kind:text, matching the data column, and is answered
        // with 0 without showing a window.
        BX_Util_MessageBox::setHandler([&shown](const BX_Util_MessageBox::Request &request) {
            shown << QString::number(request.kind) + QLatin1Char(':') + request.text;
            return 0;
        });
        bool fileDialogAsked = false;
        QString startFolder;
        // Records that a file dialog was asked for and its start folder. An empty answer becomes
        // an empty list, which the dialog treats as a cancel.
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            fileDialogAsked = true;
            startFolder = request.directory;
            return answer.isEmpty() ? QStringList() : QStringList{answer};
        });

        Dialog dialog(db.get());
        // Only the bookmarks page is shown. The team row is ticked on a page that is not on view,
        // and the expected output still holds Team:2, so ticks on hidden pages are exported.
        child<QCheckBox>(dialog, "checkBoxLesezeichen")->click();
        if (tick) {
            boxes(dialog, "layoutTeamExport").at(0)->click(); // team 2, its tab not shown
            boxes(dialog, "layoutLesezeichenExport").at(0)->click(); // "Halle", bookmark 2
        }
        // The statement runs after the dialog has loaded its listings, so only the export itself
        // meets the broken database.
        if (!breakWith.isEmpty())
            QVERIFY(BX_TestExchange::seed(*db, {breakWith}));
        child<QPushButton>(dialog, "pushButtonExport")->click();

        QCOMPARE(shown, messages);
        QCOMPARE(fileDialogAsked, asked);
        if (asked)
            QCOMPARE(startFolder, QDir::homePath());
        QCOMPARE(toastSpy.count(), toasts);
        if (toasts)
            QCOMPARE(toastSpy.at(0).at(0).toString(), QString("Datenbank erfolgreich exportiert."));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (!replaced) {
            QCOMPARE(content, QByteArray("old content"));
            // A cancelled or failed export leaves the import/export folder setting unset.
            QVERIFY(!QSettings().contains("BrontexImportExportDir"));
            return;
        }
        // The expected sections hold bookmark 2 and team 2 together with the club, team class,
        // league, season and squad rows that come along with the team. The kinds that were not
        // ticked appear as empty sections.
        QCOMPARE(BX_TestExchange::sectionIds(content),
                 QString("WebBrowser Lesezeichen:2 | Player | Playbook | Spiele | Termine | Teams Team:2"
                         " | Kader Spieler:2 | Situationen | Vereine Verein:2 | Mannschaften Mannschaft:2"
                         " | Ligen Liga:1 | Saisons Saison:1"));
        // A successful export stores the folder of the written file for the next file dialog.
        QCOMPARE(QSettings().value("BrontexImportExportDir").toString(), QFileInfo(target).absolutePath());
        // the dialog stays as it was for a further export, which starts in the stored folder
        QCOMPARE(dialog.checkedIds(Dialog::eTabTeams), QList<int>{2});
        // The second export meets the file written by the first, answers the replace question
        // again and ends with a second toast.
        child<QPushButton>(dialog, "pushButtonExport")->click();
        QCOMPARE(startFolder, QFileInfo(target).absolutePath());
        QCOMPARE(toastSpy.count(), 2);
    }

    // The long club and team-class names make the team page wider than the dialog's first size.
    // Teams is stored as ticked, so that page is already on view when the dialog is built.
    void widensToShowThePageOnViewAsFarAsTheScreenAllows()
    {
        auto db = BX_TestExchange::openClub(
            {"UPDATE verein SET name = 'Turn- und Sportgemeinschaft Nordhausen-Sueddorf von 1861' WHERE id = 1",
             "UPDATE mannschaft SET name = 'Maennliche Jugend A, zweite Mannschaft' WHERE id = 1"});
        QVERIFY(db);
        QSettings().setValue("exportDataBaseTeams", true);
        Dialog dialog(db.get());
        const int before = dialog.width();
        dialog.show();
        // The widening happens only after show, so pending events are processed before the width
        // is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(dialog.width() > before);
        // The widened dialog stays within 95 percent of the screen's available width.
        QVERIFY(dialog.width() <= int(dialog.screen()->availableGeometry().width() * 0.95));
        QCOMPARE(dialog.height(), 593);
        // the program's own texts fit: the narrow bookmarks page leaves the width alone
        child<QCheckBox>(dialog, "checkBoxLesezeichen")->click();
        const int wide = dialog.width();
        // Index 1 is the bookmarks page, because the tab order puts Teams before Lesezeichen.
        child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
        QCoreApplication::processEvents();
        QCOMPARE(dialog.width(), wide);
    }

    // The tabs are drawn as the program's other dialogs draw their buttons:
    // the dialog's text size (never under the floor) and the sheet's
    // colours, the page on view in the accent colour, the others as plain
    // buttons, each title whole.
    void tabsTakeTheDialogsLook_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
        QTest::newRow("1366x768") << QRect(0, 0, 1366, 768);
        QTest::newRow("800x600") << QRect(0, 0, 800, 600);
    }
    // The screen is overridden at 96 dpi and three kinds are stored as ticked, so the tab bar has
    // three tabs to measure and to sample.
    void tabsTakeTheDialogsLook()
    {
        QFETCH(QRect, screen);
        BX_Util_Sizing::setScreenOverride(screen, 96);
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        for (const char *kind : {"exportDataBaseTeams", "exportDataBaseSpiele", "exportDataBaseALH"})
            QSettings().setValue(QLatin1String(kind), true);
        Dialog dialog(db.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTabBar *bar = child<QTabWidget>(dialog, "tabWidget")->tabBar();
        QCOMPARE(bar->count(), 3);

        // The text size is 1.5 percent of the shorter screen side, passed through legiblePx. For
        // 1920x1080 that is int(16.2) = 16; for 1366x768, int(11.52) = 11; for 800x600, 9, which
        // the next check holds against the floor.
        const int fontPx = BX_Util_Sizing::legiblePx(int(0.015 * std::min(screen.width(), screen.height())));
        QCOMPARE(QFontInfo(bar->font()).pixelSize(), QFontInfo(BX_Util_StyleSheet::font(fontPx)).pixelSize());
        QVERIFY(QFontInfo(bar->font()).pixelSize() >= BX_Util_Sizing::minimumFontPx);
        QCOMPARE(QFontInfo(bar->font()).pixelSize(), QFontInfo(child<QCheckBox>(dialog, "checkBoxTeams")->font()).pixelSize());

        // ground samples a pixel 4 px inside a tab's left edge at its vertical centre, which reads
        // the tab's background rather than its title.
        const QImage shot = bar->grab().toImage();
        auto ground = [&](int tab) {
            const QRect r = bar->tabRect(tab);
            return shot.pixelColor(r.left() + 4, r.center().y()).name();
        };
        QCOMPARE(bar->currentIndex(), 0);
        QCOMPARE(ground(0), QStringLiteral("#35a8e0"));
        QCOMPARE(ground(1), QStringLiteral("#6a6766"));
        QCOMPARE(ground(2), QStringLiteral("#6a6766"));
        // the titles in the light text of the sheet, on every tab
        for (int i = 0; i < bar->count(); ++i) {
            // Each tab rect is inset by 2 px to leave out its border. Pixels with a lightness
            // above 230 on the 0 to 255 scale count as title text.
            const QRect r = bar->tabRect(i).adjusted(2, 2, -2, -2);
            int light = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    light += shot.pixelColor(x, y).lightness() > 230 ? 1 : 0;
            QVERIFY2(light > 0, qPrintable(bar->tabText(i)));
        }
        QCOMPARE(dialog.palette().color(QPalette::Window).name(), QStringLiteral("#222220"));
        const QFontMetrics metrics(bar->font());
        // Each tab must be at least as wide as its title in the bar's font, so no title is cut
        // off.
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->tabRect(i).width() >= metrics.horizontalAdvance(bar->tabText(i)), qPrintable(bar->tabText(i)));
    }

    // showExport blocks in the dialog's own modal loop. The zero-delay timer fires inside that
    // loop, finds the dialog as the active modal widget, ticks Termine and presses Beenden.
    void openedByOneCallAndFreedAfterUse()
    {
        auto db = BX_TestExchange::openClub();
        QVERIFY(db);
        QWidget window;
        bool seen = false;
        QTimer::singleShot(0, [&seen] {
            auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog) {
                dialog->findChild<QCheckBox *>("checkBoxTermine")->click();
                dialog->findChild<QPushButton *>("pushButtonAbort")->click();
            }
        });
        Dialog::showExport(db.get(), &window);
        QVERIFY(seen);
        // After the call no dialog is left as a child of the parent window, and the Termine tick
        // was stored by Beenden.
        QVERIFY(window.findChildren<Dialog *>().isEmpty());
        QCOMPARE(QSettings().value("exportDataBaseTermine").toBool(), true);
    }
};

BX_TEST_CLASS(TestExportDialog)
#include "tst_exportdialog.moc"
