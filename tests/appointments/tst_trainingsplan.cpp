// The training plan: which appointments it holds, the printed table (column
// widths, page breaks), the CSV file, the iCalendar file read back by an
// independent reader, and the dialog with its settings and exports, opened
// from the appointments view in the main window on the club fixture.
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_TestRegistry.h"
#include "BX_Test_RecordingDevice.h"
#include "BX_UI_Dialog_PrintTermine.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminPrinter.h"
#include "BX_Util_Clock.h"
#include "BX_Util_Dialogs.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextCharFormat>
#include <QtTest>

#include "../team/BX_TestTeamFixture.h"

using BX_Test::RecordedOp;
using BX_Test::RecordingDevice;

namespace {

// Harness for the training plan tests. start() opens the appointments view and must succeed before
// the other members are used.
struct Plan
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Termin *view = nullptr;

    bool start()
    {
        if (!journey.start())
            return false;
        journey.clickHeader(eViewTermine);
        view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        // Fails when the view for eViewTermine is not a BX_UI_ViewWidget_Termin or the
        // appointments view is not current.
        return view && db()->getCurrent()->currentViewMode == eViewTermine;
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    // The team entity with the given id, taken from the team table model.
    BX_DB_Entity *team(int id) const { return db()->getTableModel(eEntityTeam)->getEntity(id); }
    BX_DB_Entity *herren() const { return team(journey.fixture().teamHerren); }
    BX_DB_Entity *damen() const { return team(journey.fixture().teamDamen); }
    BX_DB_TableModelTermin *termine() const
    {
        return static_cast<BX_DB_TableModelTermin *>(db()->getTableModel(eEntityTermin));
    }
    void select(BX_DB_Entity *entity, BX_DB_Entity *parent)
    {
        BX_UI_ExplorerItem item(entity, parent, nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    // a pending appointment of the women's team (the fixture gives them none)
    BX_DB_Entity *add(const QDate &date, int kind, const QString &von, const QString &bis, const QString &ort,
                      const QString &remark)
    {
        // The times are passed as text such as "18:00", and kind 0 gives an appointment without a
        // kind. The row stays pending until submit().
        return termine()->insertTermin(BX_Util_Date(date), journey.fixture().teamDamen, kind, BX_Util_Time(von),
                                       BX_Util_Time(bis), BX_Util_String(ort), BX_Util_String(remark),
                                       journey.fixture().saisonNew);
    }
    // Writes all pending appointment changes. It returns false when the file refuses them (see
    // choiceFollowsPendingEdits).
    bool submit() { return termine()->submitModel(); }
    // A printer for forTeam. gesamt true means the whole season, while false narrows to von..bis.
    // Given lists must hold six kinds and five columns.
    BX_UI_ViewWidget_TerminPrinter printer(BX_DB_Entity *forTeam, QList<bool> kinds = {}, bool gesamt = true,
                                           QDate von = {}, QDate bis = {}, QList<bool> shown = {}) const
    {
        // Six flags, one per kind id 1 to 6 in that order.
        if (kinds.isEmpty())
            kinds = {true, true, true, true, true, true};
        // Five column flags in the order Datum, Art, Ort, Uhrzeit, Zusammenfassung.
        if (shown.isEmpty())
            shown = {true, true, true, true, true};
        return BX_UI_ViewWidget_TerminPrinter(db(), forTeam, kinds[0], kinds[1], kinds[2], kinds[3], kinds[4],
                                              kinds[5], gesamt, von, bis, shown[0], shown[1], shown[2], shown[3],
                                              shown[4]);
    }
};

// Renders each appointment as "dd.MM. hh:mm kind id", with "-" for no kind, for example "03.10.
// 09:00 1".
QStringList describe(const QList<BX_DB_EntityTermin *> &termine)
{
    QStringList out;
    for (const BX_DB_EntityTermin *t : termine)
        out << QStringLiteral("%1 %2 %3").arg(t->datum().date.toString(QStringLiteral("dd.MM.")),
                                               t->von().hhmmString(), t->getTerminArt() ? QString::number(t->getTerminArt()->id)
                                                                                          : QStringLiteral("-"));
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// a remark of sixty lines "Zeile 0" to "Zeile 59", longer than a page
QString sixtyLines()
{
    QStringList lines;
    for (int i = 0; i < 60; ++i)
        lines << QStringLiteral("Zeile %1").arg(i);
    // Sixty lines joined by '\n' with no trailing line break, so the remark has exactly sixty
    // lines.
    return lines.join(QLatin1Char('\n'));
}

// the women's whole plan as a PDF file gets it, in rows of 20 from y = 110
// (the last ending at 1099); further pages have their headers at y = 77
void printDamen(const Plan &p, RecordingDevice &device)
{
    QPainter painter(&device);
    // The last row of the area is y 100 + 1000 - 1 = 1099, the limit the tests check against.
    QRect area(50, 100, 700, 1000);
    BX_UI_ViewWidget_TerminPrinter printer = p.printer(p.damen());
    // The header top on further pages is 77.
    printer.printTrainingsplan(&device, area, &painter, 77, false);
    painter.end();
}

// answers every file dialog with `answer` (and the chosen filter)
struct Files
{
    // The directory of every file request, in order.
    QStringList startedIn;
    // The filter string of every file request, in order.
    QStringList filters;
    Files(const QString &answer, const QString &chosenFilter = QString())
    {
        // The hook captures this, so the Files object must outlive every dialog call. cleanup()
        // clears the hook after each test.
        BX_Util_Dialogs::setFileProvider(
            [this, answer, chosenFilter](const BX_Util_Dialogs::FileRequest &request, QString *selected) {
                startedIn << request.directory;
                filters << request.filter;
                // Reports chosenFilter as the filter the user picked, only when the caller asks
                // for it.
                if (selected)
                    *selected = chosenFilter;
                // An empty answer yields an empty list, so no file is chosen.
                return answer.isEmpty() ? QStringList() : QStringList{answer};
            });
    }
};

// Settings keys of the six kind buttons. Index i holds the key of button i + 1.
const char *const kindKeys[6] = {"BrontexDialogPrintTerminCheckBox1", "BrontexDialogPrintTerminCheckBox2",
                                 "BrontexDialogPrintTerminCheckBox3", "BrontexDialogPrintTerminCheckBox4",
                                 "BrontexDialogPrintTerminCheckBox5", "BrontexDialogPrintTerminCheckBox6"};

}

class TstTrainingsplan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    // Drops every dialog, file and URL hook and the manual time, so none reaches the next test.
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_Clock::useSystemClock();
    }

    // The team decides the appointments, in the order of date and start
    // time, narrowed by the range (both ends included) and the kinds; an
    // appointment without a kind is never held.
    void choiceOfAppointments_data()
    {
        QTest::addColumn<bool>("gesamt");
        QTest::addColumn<QDate>("von");
        QTest::addColumn<QDate>("bis");
        QTest::addColumn<QList<bool>>("kinds");
        QTest::addColumn<QStringList>("expected");
        const QList<bool> all{true, true, true, true, true, true};
        // The five appointments with a kind, by date and then start time. The one of 05.10.
        // without a kind is never held.
        QTest::newRow("whole season, every kind")
            << true << QDate() << QDate() << all
            << QStringList{"01.10. 10:00 2", "03.10. 09:00 1", "03.10. 18:00 4", "10.10. 19:00 6", "20.10. 17:00 3"};
        // Both ends of 03.10. to 10.10. are included, and the two on 03.10. are ordered by start
        // time: 09:00 before 18:00.
        QTest::newRow("range ends included")
            << false << QDate(2025, 10, 3) << QDate(2025, 10, 10) << all
            << QStringList{"03.10. 09:00 1", "03.10. 18:00 4", "10.10. 19:00 6"};
        // A range that ends before it starts holds nothing.
        QTest::newRow("from after to") << false << QDate(2025, 10, 20) << QDate(2025, 10, 1) << all << QStringList{};
        // Index i stands for kind id i + 1, so these flags keep kinds 1 and 6 only.
        QTest::newRow("trainings and events only")
            << true << QDate() << QDate() << QList<bool>{true, false, false, false, false, true}
            << QStringList{"03.10. 09:00 1", "10.10. 19:00 6"};
    }
    void choiceOfAppointments()
    {
        QFETCH(bool, gesamt);
        QFETCH(QDate, von);
        QFETCH(QDate, bis);
        QFETCH(QList<bool>, kinds);
        QFETCH(QStringList, expected);
        // Six pending appointments of teamDamen, entered in no date order.
        Plan p;
        QVERIFY(p.start());
        // entered out of order; one without a kind
        QVERIFY(p.add(QDate(2025, 10, 20), 3, "17:00", "18:00", "A", ""));
        QVERIFY(p.add(QDate(2025, 10, 3), 4, "18:00", "20:00", "B", ""));
        QVERIFY(p.add(QDate(2025, 10, 10), 6, "19:00", "22:00", "C", ""));
        QVERIFY(p.add(QDate(2025, 10, 3), 1, "09:00", "10:30", "D", ""));
        QVERIFY(p.add(QDate(2025, 10, 1), 2, "10:00", "12:00", "E", ""));
        // Kind 0 means no kind, so this one must never be listed.
        QVERIFY(p.add(QDate(2025, 10, 5), 0, "10:00", "12:00", "F", ""));
        QVERIFY(p.submit());
        // the view lists an appointment's attendance of the men: that does
        // not decide the women's plan
        const QStringList herren = BX_TestTeam::fileRows(
            p.journey.databasePath(),
            QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id").arg(p.journey.fixture().teamHerren));
        // Shows a men's appointment in the view, which the women's plan must ignore.
        p.select(p.termine()->getEntity(herren.first().toInt()), p.herren());

        // The printer takes its kinds, season switch and range from the data row.
        QCOMPARE(describe(p.printer(p.damen(), kinds, gesamt, von, bis).chosenTermine()), expected);
    }

    // The men's six trainings from the fixture, and a pending new one that
    // lies between them, in date order.
    void choiceHoldsPendingRowsInOrder()
    {
        Plan p;
        QVERIFY(p.start());
        // The new appointment below is only inserted, never submitted.
        p.select(p.herren(), nullptr);
        // An unsaved appointment dated 03.09., between the stored 02.09. and 04.09.
        QVERIFY(p.termine()->insertTermin(BX_Util_Date(QDate(2025, 9, 3)), p.journey.fixture().teamHerren, 2,
                                          BX_Util_Time("15:00"), BX_Util_Time("16:30"), BX_Util_String("Halle"),
                                          BX_Util_String(), p.journey.fixture().saisonNew));
        // Six stored trainings plus the pending one, all in date order.
        QCOMPARE(describe(p.printer(p.herren()).chosenTermine()),
                 (QStringList{"02.09. 19:00 1", "03.09. 15:00 2", "04.09. 19:00 1", "09.09. 19:00 1",
                              "11.09. 19:00 1", "16.09. 19:00 1", "18.09. 19:00 1"}));
        // Without a team the printer chooses nothing.
        QVERIFY(p.printer(nullptr).chosenTermine().isEmpty());
    }

    // Unsaved edits count as the view shows them: a removed appointment is
    // gone, one moved to another team belongs to that team, a changed date
    // moves it; after a refused save they stay as they were, and "Verwerfen"
    // brings the stored ones back.
    void choiceFollowsPendingEdits()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        // The men's six trainings in date order: 02.09., 04.09., 09.09., 11.09., 16.09., 18.09.
        const QList<BX_DB_EntityTermin *> herren = p.printer(p.herren()).chosenTermine();
        QCOMPARE(herren.size(), 6);
        // 02.09. moves to teamDamen.
        QVERIFY(p.termine()->setTeam(herren[0], p.journey.fixture().teamDamen));
        // 04.09. is moved to 24.12., so it is listed last.
        QVERIFY(p.termine()->setDatum(herren[1], BX_Util_Date(QDate(2025, 12, 24))));
        // 09.09. is removed.
        QVERIFY(p.termine()->removeEntity(herren[2]));
        const QStringList pendingHerren{"11.09. 19:00 1", "16.09. 19:00 1", "18.09. 19:00 1", "24.12. 19:00 1"};
        // 11.09., 16.09. and 18.09. remain in place, and the moved date comes last.
        QCOMPARE(describe(p.printer(p.herren()).chosenTermine()), pendingHerren);
        // The women's plan holds the appointment that moved to their team.
        QCOMPARE(describe(p.printer(p.damen()).chosenTermine()), QStringList{"02.09. 19:00 1"});

        // the file refuses the save: the plan still shows the unsaved state
        QSqlQuery refuse(p.db()->getSqlDatabase());
        // The trigger aborts deletes from termin, so the pending removal makes the whole save
        // fail.
        QVERIFY(refuse.exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE DELETE ON termin "
                                           "BEGIN SELECT RAISE(ABORT, 'no'); END")));
        // Answers the error box of the refused save.
        p.journey.answerNext({QStringLiteral("Ok")});
        QVERIFY(!p.submit());
        QCOMPARE(describe(p.printer(p.herren()).chosenTermine()), pendingHerren);
        // The file still holds all six of the men's rows.
        QCOMPARE(BX_TestTeam::fileRows(p.journey.databasePath(),
                                       QStringLiteral("SELECT datum FROM termin WHERE team = %1 ORDER BY id")
                                           .arg(p.journey.fixture().teamHerren))
                     .size(),
                 6);

        // revertModel drops every pending change and restores the stored six.
        QVERIFY(p.termine()->revertModel());
        QCOMPARE(describe(p.printer(p.herren()).chosenTermine()),
                 (QStringList{"02.09. 19:00 1", "04.09. 19:00 1", "09.09. 19:00 1", "11.09. 19:00 1", "16.09. 19:00 1",
                              "18.09. 19:00 1"}));
        QVERIFY(p.printer(p.damen()).chosenTermine().isEmpty());
    }

    // The widths of Datum, Uhrzeit, Art, Ort and Zusammenfassung and the x of
    // the first column.
    void columnWidths_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("width");
        // Order of the flags passed to the printer.
        QTest::addColumn<QList<bool>>("shown"); // Datum, Art, Ort, Uhrzeit, Zusammenfassung
        QTest::addColumn<int>("x");
        // Order of the widths returned, which differs from the order of the flags.
        QTest::addColumn<QList<int>>("widths"); // Datum, Uhrzeit, Art, Ort, Zusammenfassung
        // 130 + 130 + 170 + 170 + 400 = 1000 fills the width.
        QTest::newRow("all five") << 0 << 1000 << QList<bool>{true, true, true, true, true} << 0
                                  << QList<int>{130, 130, 170, 170, 400};
        QTest::newRow("A4 table area") << 58 << 711 << QList<bool>{true, true, true, true, true} << 58
                                       << QList<int>{92, 92, 120, 120, 284};
        // The summary gets its own 284 plus Datum's 92 and Ort's 120: 284 + 92 + 120 = 496.
        QTest::newRow("no date, no place: their room to the summary")
            << 58 << 711 << QList<bool>{false, true, false, true, true} << 58 << QList<int>{0, 92, 120, 0, 496};
        // The only shown column takes the whole width.
        QTest::newRow("summary alone") << 0 << 1000 << QList<bool>{false, false, false, false, true} << 0
                                       << QList<int>{0, 0, 0, 0, 1000};
        // Without the summary the four columns share 800 of 1000, and the table starts at x 100.
        QTest::newRow("no summary") << 0 << 1000 << QList<bool>{true, true, true, true, false} << 100
                                    << QList<int>{150, 150, 250, 250, 0};
        // The two shown columns, Art and Ort, are 177 wide each, and the first starts at x 129.
        QTest::newRow("kind and place only") << 58 << 711 << QList<bool>{false, true, true, false, false} << 129
                                             << QList<int>{0, 0, 177, 177, 0};
    }
    void columnWidths()
    {
        QFETCH(int, left);
        QFETCH(int, width);
        QFETCH(QList<bool>, shown);
        QFETCH(int, x);
        QFETCH(QList<int>, widths);
        // With null database and team, only the column flags matter for columns().
        const BX_UI_ViewWidget_TerminPrinter printer(nullptr, nullptr, true, true, true, true, true, true, true, QDate(),
                                                     QDate(), shown[0], shown[1], shown[2], shown[3], shown[4]);
        // columns() returns the x of the first column and the five widths, with 0 for each hidden
        // column.
        const auto cols = printer.columns(left, width);
        QCOMPARE(cols.left, x);
        QCOMPARE((QList<int>{cols.widths[0], cols.widths[1], cols.widths[2], cols.widths[3], cols.widths[4]}), widths);
    }

    // A page holds the column headers and 47 lines; an appointment that
    // would need line 49 starts a new page with its headers at headerTop.
    void pageBoundary_data()
    {
        QTest::addColumn<int>("singles");
        QTest::addColumn<bool>("threeLines"); // one more appointment whose summary has three lines
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("firstPageRows"); // appointment cells of the first page in the Datum column
        // 47 one-line appointments fill exactly one page.
        QTest::newRow("47 lines fit") << 47 << false << 1 << 47;
        // The 48th line opens a second page, which leaves 47 appointments on the first.
        QTest::newRow("the 48th line breaks") << 48 << false << 2 << 47;
        // 44 + 3 = 47 lines still fit on one page, with 45 appointments.
        QTest::newRow("44 and a three-line one fit") << 44 << true << 1 << 45;
        // 45 + 3 = 48 lines break the page. The three-line appointment moves whole, so 45 stay on
        // the first page.
        QTest::newRow("45 and a three-line one break") << 45 << true << 2 << 45;
    }
    void pageBoundary()
    {
        QFETCH(int, singles);
        QFETCH(bool, threeLines);
        QFETCH(int, pages);
        QFETCH(int, firstPageRows);
        Plan p;
        QVERIFY(p.start());
        // One appointment a day from 01.10.2025, each a single line.
        for (int i = 0; i < singles; ++i)
            QVERIFY(p.add(QDate(2025, 10, 1).addDays(i), 1, "18:00", "19:30", "Halle", ""));
        // Dated after all singles, so it is printed last.
        if (threeLines)
            QVERIFY(p.add(QDate(2026, 1, 1), 1, "18:00", "19:30", "Halle", "Zeile eins\nZeile zwei\nZeile drei"));
        // The printer reads the stored state of teamDamen.
        QVERIFY(p.submit());

        RecordingDevice device; // 827 x 1169
        QPainter painter(&device);
        // The area starts at y 100 and ends at y 1099.
        QRect area(50, 100, 700, 1000); // rows of 20
        const int headerTop = 77;
        BX_UI_ViewWidget_TerminPrinter printer = p.printer(p.damen());
        printer.printTrainingsplan(&device, area, &painter, headerTop, false);
        painter.end();
        // Every line is 20 high.
        QCOMPARE(printer.getRowHeight(), 20);
        QCOMPARE(device.pageCount(), pages);

        // the first page: headers at T + r/2, then one Datum cell per appointment
        QCOMPARE(device.firstText(QStringLiteral("Datum"), 0).kind, RecordedOp::eText);
        // the German weekday form of the program started in German ("Di. 01.12.2026")
        static const QRegularExpression dateCell(QStringLiteral("^\\S+ \\d\\d\\.\\d\\d\\.\\d{4}$"));
        // Counts only appointments' date cells, since the header text "Datum" does not match the
        // pattern.
        int datumCells = 0;
        for (const QString &text : device.textList(0))
            datumCells += dateCell.match(text).hasMatch() ? 1 : 0;
        QCOMPARE(datumCells, firstPageRows);
        const QRect firstHeader = device.cellOf(device.firstText(QStringLiteral("Datum"), 0));
        // The first header starts at x 50 and y 110, half a row below the area's top at 100.
        QCOMPARE(firstHeader, QRect(50, 110, 91, 20));
        if (pages == 2) {
            const QRect again = device.cellOf(device.firstText(QStringLiteral("Datum"), 1));
            // On the second page the headers start at headerTop 77 and are bold.
            QCOMPARE(again, QRect(50, headerTop, 91, 20));
            QCOMPARE(device.firstText(QStringLiteral("Datum"), 1).weight, int(QFont::Bold));
        }
        if (threeLines) {
            const RecordedOp summary = device.firstText(QStringLiteral("Zeile eins"));
            QCOMPARE(summary.kind, RecordedOp::eText);
            // Three summary lines give a cell of 3 × 20 = 60.
            QCOMPARE(device.cellOf(summary).height(), 60);
        }
    }

    // A remark longer than a page is not cut off at the page's lower edge:
    // it starts where it is due and goes on below the column headers of the
    // next page, and no page is left without appointments.
    void remarkLongerThanAPage()
    {
        Plan p;
        QVERIFY(p.start());
        // One short appointment before the long one.
        QVERIFY(p.add(QDate(2025, 10, 9), 1, "18:00", "19:30", "Halle", "vorher"));
        // The sixty-line remark.
        QVERIFY(p.add(QDate(2025, 10, 10), 1, "18:00", "19:30", "Halle", sixtyLines()));
        QVERIFY(p.add(QDate(2025, 10, 11), 6, "10:00", "12:00", "Platz", "kurz"));
        QVERIFY(p.submit());
        RecordingDevice device;
        printDamen(p, device);
        // Sixty lines do not fit beside the first appointment, so a second page is needed.
        QCOMPARE(device.pageCount(), 2);

        // the first page: the headers, the appointment before, and 46 lines
        // of the long one
        const QStringList first = device.textList(0);
        // The five headers, the five cells of 09.10., then the four cells of 10.10. before its
        // summary.
        QCOMPARE(first.mid(0, 15), (QStringList{"Datum", "Uhrzeit", "Art", "Ort", "Zusammenfassung", "Do. 09.10.2025",
                                                "18:00 - 19:30", "Training", "Halle", "vorher", "Fr. 10.10.2025",
                                                "18:00 - 19:30", "Training", "Halle", "Zeile 0"}));
        QCOMPARE(first.last(), QStringLiteral("Zeile 45"));
        QCOMPARE(first.size(), 14 + 46);
        // The summary column starts at x 50 + 91 + 91 + 119 + 119 = 470. The remark starts one row
        // below 09.10. (y 150) and is 46 × 20 = 920 high.
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Zeile 0"), 0)),
                 QRect(50 + 91 + 91 + 119 + 119, 130 + 20, 280, 46 * 20));
        // No text or rectangle on the first page goes past the area's last row, 1099.
        for (const RecordedOp &op : device.texts(0))
            QVERIFY2(op.rect.bottom() <= 1099, qPrintable(op.text));
        for (const RecordedOp &op : device.rects(0))
            QVERIFY2(op.rect.bottom() <= 1099, qPrintable(QStringLiteral("%1").arg(op.rect.bottom())));

        // the next page: the headers at headerTop, the rest of the remark in
        // the same appointment's cells, then the next appointment
        const QStringList second = device.textList(1);
        // The second page repeats the headers and the cells of 10.10., then continues the remark
        // with "Zeile 46".
        QCOMPARE(second.mid(0, 10), (QStringList{"Datum", "Uhrzeit", "Art", "Ort", "Zusammenfassung", "Fr. 10.10.2025",
                                                 "18:00 - 19:30", "Training", "Halle", "Zeile 46"}));
        // Index 9 is "Zeile 46", and 13 further entries lead to "Zeile 59". The next appointment,
        // 11.10., follows.
        QCOMPARE(second.mid(9 + 13), (QStringList{"Zeile 59", "Sa. 11.10.2025", "10:00 - 12:00", "Event", "Platz", "kurz"}));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Datum"), 1)).top(), 77);
        // Below the headers at 77 + 20 = 97, the remaining 60 - 46 = 14 lines take 280.
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Zeile 46"), 1)),
                 QRect(50 + 91 + 91 + 119 + 119, 97, 280, 14 * 20));
        // The next appointment starts right below the remark's remaining cell.
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("kurz"), 1)).top(), 97 + 14 * 20);
    }

    // A page already full: the long remark begins on the next page, with
    // no empty cell left at the foot of the full one.
    void remarkLongerThanAPageAfterAFullPage()
    {
        Plan p;
        QVERIFY(p.start());
        // 47 one-line appointments fill the first page completely.
        for (int i = 0; i < 47; ++i)
            QVERIFY(p.add(QDate(2025, 9, 1).addDays(i), 1, "18:00", "19:30", "Halle", ""));
        // Dated last, so the sixty-line remark comes after a full page.
        QVERIFY(p.add(QDate(2025, 12, 1), 1, "18:00", "19:30", "Halle", sixtyLines()));
        QVERIFY(p.submit());
        RecordingDevice device;
        printDamen(p, device);
        // The remark needs two further pages after the full first page.
        QCOMPARE(device.pageCount(), 3);
        // No cell of the long appointment is left on the full page.
        QVERIFY(!device.textList(0).contains(QStringLiteral("Mo. 01.12.2025")));
        // Every rectangle on the first page has a height and stays within 1099.
        for (const RecordedOp &op : device.rects(0))
            QVERIFY2(op.rect.height() > 0 && op.rect.bottom() <= 1099, qPrintable(QStringLiteral("%1").arg(op.rect.bottom())));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Zeile 0"), 1)),
                 QRect(50 + 91 + 91 + 119 + 119, 97, 280, 47 * 20));
        // Page three holds the remaining 60 - 47 = 13 lines.
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Zeile 47"), 2)),
                 QRect(50 + 91 + 91 + 119 + 119, 97, 280, 13 * 20));
    }

    // One row's cells: the texts and the header fill.
    void printedRow()
    {
        Plan p;
        QVERIFY(p.start());
        // Kind 2 is printed as "Punktspiel".
        QVERIFY(p.add(QDate(2025, 10, 7), 2, "18:15", "20:00", "Halle Nord", "Heimspiel"));
        QVERIFY(p.submit());
        RecordingDevice device;
        QPainter painter(&device);
        QRect area(50, 100, 700, 1000);
        BX_UI_ViewWidget_TerminPrinter printer = p.printer(p.damen());
        // Header top 100 and true as the last argument, unlike printDamen.
        printer.printTrainingsplan(&device, area, &painter, 100, true);
        painter.end();
        // One row of texts in column order after the five headers. Start and end are joined as
        // "18:15 - 20:00".
        QCOMPARE(device.textList(0), (QStringList{"Datum", "Uhrzeit", "Art", "Ort", "Zusammenfassung",
                                                  "Di. 07.10.2025", "18:15 - 20:00", "Punktspiel", "Halle Nord",
                                                  "Heimspiel"}));
        // The rectangle drawn for the Art header is found by comparing it with the cell of its
        // text.
        const QRect header = device.cellOf(device.firstText(QStringLiteral("Art")));
        for (const RecordedOp &rect : device.rects(0))
            if (rect.rect == header) {
                // The header fill colour and pen width of that rectangle.
                QCOMPARE(rect.brushColor, QColor(239, 237, 225));
                QCOMPARE(rect.penWidth, 15);
            }
        const RecordedOp kind = device.firstText(QStringLiteral("Punktspiel"));
        QCOMPARE(kind.weight, int(QFont::Normal));
        QCOMPARE(kind.pointSize, 9);
        // The Art column starts at x 50 + 91 + 91 = 232, in the first row below the headers.
        QCOMPARE(device.cellOf(kind), QRect(50 + 91 + 91, 130, 119, 20));
    }

    // A place too long for its column is set smaller, not cut at the edge.
    void longTextFitsItsCell()
    {
        Plan p;
        QVERIFY(p.start());
        // Too long for the Ort column at the normal size.
        const QString place = QStringLiteral("Sporthalle am Brontalweg");
        QVERIFY(p.add(QDate(2025, 10, 7), 2, "18:15", "20:00", place, ""));
        QVERIFY(p.submit());
        RecordingDevice device;
        QPainter painter(&device);
        QRect area(50, 100, 700, 1000);
        BX_UI_ViewWidget_TerminPrinter printer = p.printer(p.damen());
        printer.printTrainingsplan(&device, area, &painter, 100, false);
        painter.end();
        const RecordedOp text = device.firstText(place);
        QCOMPARE(text.kind, RecordedOp::eText);
        const QRect cell = device.cellOf(text);
        // The Ort cell starts at x 50 + 91 + 91 + 119 = 351 and is 119 wide.
        QCOMPARE(cell, QRect(50 + 91 + 91 + 119, 130, 119, 20));
        // The text is drawn in a smaller font than the normal 9 points.
        QVERIFY2(text.pointSize < 9, qPrintable(QString::number(text.pointSize)));
        // The right edge of the drawn text stays inside its cell.
        QVERIFY2(text.rect.right() <= cell.right(), qPrintable(QStringLiteral("%1 > %2").arg(text.rect.right()).arg(cell.right())));
    }

    // The CSV file: fields in the order kind, date, start, date, end,
    // summary, place; a comma becomes a semicolon, a line break a tab; an
    // appointment that ends after midnight ends on the next day, so a
    // calendar program gets no end before its start.
    void csvFile()
    {
        Plan p;
        QVERIFY(p.start());
        // A comma in the place and the remark and a line break in the remark.
        QVERIFY(p.add(QDate(2025, 10, 7), 1, "18:15", "20:00", "Halle 1, Nord", "Ball, Leibchen\nund Hütchen"));
        QVERIFY(p.add(QDate(2025, 10, 2), 4, "09:00", "11:30", "Platz; hinten", ""));
        // Empty times give empty time fields.
        QVERIFY(p.add(QDate(2025, 10, 9), 5, "", "", "", ""));
        // Ends at 01:30 after starting at 22:00, so its end date becomes 01/01/2026.
        QVERIFY(p.add(QDate(2025, 12, 31), 6, "22:00", "01:30", "Vereinsheim", "Silvester"));
        QVERIFY(p.submit());
        // A file under the test's temporary path.
        const QString path = BX_Test::tempPath(QStringLiteral("plan.csv"));
        QVERIFY(p.printer(p.damen()).exportTrainingsplanToCSV(path));
        // Rows in date order, so 02.10. comes before 07.10. Dates are month/day/year and times use
        // am/pm. There is no space before the end date, and an empty description reads " , ".
        QCOMPARE(QString::fromUtf8(readFile(path)),
                 QStringLiteral("Subject, Start Date, Start Time, End Date, End Time, Description, Location\n"
                                "Testspiel, 10/02/2025, 09:00 am,10/02/2025, 11:30 am, , Platz; hinten\n"
                                "Training, 10/07/2025, 06:15 pm,10/07/2025, 08:00 pm, Ball; Leibchen\tund Hütchen, "
                                "Halle 1; Nord\n"
                                "Turnier, 10/09/2025, ,10/09/2025, , , \n"
                                "Event, 12/31/2025, 10:00 pm,01/01/2026, 01:30 am, Silvester, Vereinsheim\n"));

        // nothing chosen: the header alone
        QVERIFY(p.printer(p.damen(), {}, false, QDate(2030, 1, 1), QDate(2030, 1, 2)).exportTrainingsplanToCSV(path));
        // A range in 2030 with the season switch off chooses nothing, so only the header line is
        // written.
        QCOMPARE(QString::fromUtf8(readFile(path)),
                 QStringLiteral("Subject, Start Date, Start Time, End Date, End Time, Description, Location\n"));
    }

    // The iCalendar file as a calendar program reads it: Python's icalendar
    // parses every event back with its summary, place and times as entered.
    void icsFileReadByIcalendar()
    {
        const QString python = QStringLiteral("/usr/bin/python3");
        // The test is skipped, not failed, without a Python interpreter at this path.
        if (!QFileInfo::exists(python))
            QSKIP("/usr/bin/python3 is not installed");
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
        // The test is also skipped when importing icalendar fails or takes longer than 30 seconds.
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
            QSKIP("Python's icalendar module (python3-icalendar) is not installed");

        Plan p;
        QVERIFY(p.start());
        // Long enough to need folding, and it contains a comma, a semicolon and a backslash.
        const QString longPlace = QStringLiteral("Sporthalle am Schloßpark, Eingang Süd; Hinterhof \\ Tür 3, "
                                                 "über den Parkplatz, dann links");
        QVERIFY(p.add(QDate(2025, 10, 7), 1, "18:15", "20:00", longPlace, "Ball, Leibchen; Hütchen\nzweite Zeile"));
        QVERIFY(p.add(QDate(2025, 10, 2), 6, "09:00", "11:30", "Grün-Weiß Stadion", "Saisonabschluss äöü ÄÖÜ ß"));
        QVERIFY(p.submit());
        // A fixed time, so every DTSTAMP reads 20260102T030405Z.
        BX_Util_Clock::setManualDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
        const QString path = BX_Test::tempPath(QStringLiteral("plan.ics"));
        QVERIFY(p.printer(p.damen()).exportTrainingsplanToICS(path));

        // Raw bytes, so the line endings and octet counts are checked as written.
        const QByteArray raw = readFile(path);
        // every line ends with CRLF and holds at most 75 octets
        QVERIFY(raw.endsWith("END:VCALENDAR\r\n"));
        // The four opening lines are fixed.
        QVERIFY(raw.startsWith("BEGIN:VCALENDAR\r\nPRODID:-//Brontex\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\n"));
        // No bare '\n': every line break is a CRLF.
        QCOMPARE(raw.count("\n"), raw.count("\r\n"));
        bool folded = false;
        for (const QByteArray &line : raw.split('\n')) {
            // split('\n') keeps each line's CR, so at most 75 octets plus the CR.
            QVERIFY2(line.size() <= 76, line.constData()); // 75 octets and the CR
            folded = folded || line.startsWith(' ');
        }
        // At least one continuation line starting with a space, produced by the long place.
        QVERIFY(folded);
        // Once per event, two events.
        QCOMPARE(raw.count("DTSTAMP:20260102T030405Z\r\n"), 2);

        // Prints one JSON array per event: summary, place, start, end, the UID after its last '_',
        // and DTSTAMP.
        const QString script = QStringLiteral(
            "import sys, json, icalendar\n"
            "cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
            "for e in cal.walk('VEVENT'):\n"
            "    print(json.dumps([str(e.get('SUMMARY')), str(e.get('LOCATION')),\n"
            "        e.decoded('DTSTART').strftime('%Y-%m-%d %H:%M'), e.decoded('DTEND').strftime('%Y-%m-%d %H:%M'),\n"
            "        str(e.get('UID')).split('_')[-1], e.decoded('DTSTAMP').strftime('%Y%m%dT%H%M%S')],\n"
            "        ensure_ascii=False))\n");
        QProcess reader;
        // The script runs with the exported path as its argument.
        reader.start(python, {QStringLiteral("-c"), script, path});
        QVERIFY(reader.waitForFinished(60000));
        QVERIFY2(reader.exitCode() == 0, reader.readAllStandardError().constData());
        // One line per event, in file order.
        const QStringList events = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The summary is "kind - remark". Umlauts, the comma, the semicolon, the backslash and the
        // line break all come back as entered, and the events come in date order.
        QCOMPARE(events,
                 (QStringList{
                     QStringLiteral("[\"Event - Saisonabschluss äöü ÄÖÜ ß\", \"Grün-Weiß Stadion\", \"2025-10-02 09:00\", "
                                    "\"2025-10-02 11:30\", \"brontex.invalid\", \"20260102T030405\"]"),
                     QStringLiteral("[\"Training - Ball, Leibchen; Hütchen\\nzweite Zeile\", \"Sporthalle am Schloßpark, "
                                    "Eingang Süd; Hinterhof \\\\ Tür 3, über den Parkplatz, dann links\", "
                                    "\"2025-10-07 18:15\", \"2025-10-07 20:00\", \"brontex.invalid\", "
                                    "\"20260102T030405\"]")}));
    }

    // No appointment chosen: the four opening lines and the closing one.
    void icsFileEmpty()
    {
        Plan p;
        QVERIFY(p.start());
        const QString path = BX_Test::tempPath(QStringLiteral("empty.ics"));
        // The women have no appointments in the fixture.
        QVERIFY(p.printer(p.damen()).exportTrainingsplanToICS(path));
        // Exactly the four opening lines and the closing line, each ending with CRLF.
        QCOMPARE(readFile(path),
                 QByteArray("BEGIN:VCALENDAR\r\nPRODID:-//Brontex\r\nVERSION:2.0\r\nCALSCALE:GREGORIAN\r\nEND:VCALENDAR\r\n"));
    }

    // The view's first export button opens the dialog with the team shown.
    void viewOpensDialog()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        // The first print button of the appointments view.
        auto *button = p.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1"));
        QVERIFY(button && button->isEnabled() && !button->isHidden());
        QString shownTeam;
        // The hook takes the place of running the dialog and returns Rejected, so no modal loop
        // starts. It records which team the dialog shows.
        BX_Util_Dialogs::setDialogHook([&shownTeam](QDialog *dialog) {
            auto *plan = qobject_cast<BX_UI_Dialog_PrintTermine *>(dialog);
            if (plan)
                shownTeam = plan->findChild<QComboBox *>(QStringLiteral("comboBoxTeam"))->currentText();
            return int(QDialog::Rejected);
        });
        button->click();
        // The dialog preselects the team selected in the view.
        QCOMPARE(shownTeam, QStringLiteral("TV Brontal - Herren I"));
    }

    // First use: the whole season, today's dates (disabled), every kind and
    // column; "Beenden" stores every choice, a new dialog reads them back.
    void settingsRoundTrip()
    {
        Plan p;
        QVERIFY(p.start());
        // The dialog reads its team from the view's selection.
        p.select(p.herren(), nullptr);
        {
            // Scoped, so this dialog is gone before the settings are read and a fresh one reads
            // them back.
            BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
            auto *gesamt = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonGesamt"));
            // On first use the whole season is chosen.
            QVERIFY(gesamt->isChecked());
            QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("pushButtonZeitraum"))->isChecked());
            auto *von = dialog.findChild<QDateEdit *>(QStringLiteral("dateEditVon"));
            // The date fields show today and are disabled while the whole season is chosen.
            QCOMPARE(von->date(), QDate::currentDate());
            QVERIFY(!von->isEnabled());
            // The six kind buttons and the five column buttons are all checked on first use.
            for (const char *name : {"pushButton", "pushButton_2", "pushButton_3", "pushButton_4", "pushButton_5",
                                     "pushButton_6", "pushButtonDatum", "pushButtonArt", "pushButtonOrt",
                                     "pushButtonUhrzeit", "pushButtonZusammenfassung"})
                QVERIFY2(dialog.findChild<QPushButton *>(QLatin1String(name))->isChecked(), name);
            // The title is built from the team name and the season.
            QCOMPARE(dialog.title(), QStringLiteral("Trainingsplan: TV Brontal - Herren I - 2025/26"));

            // the already checked "Gesamt" stays checked
            gesamt->click();
            QVERIFY(gesamt->isChecked());
            // Choosing the period unchecks the whole season and enables the date fields.
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonZeitraum"))->click();
            QVERIFY(!gesamt->isChecked());
            QVERIFY(von->isEnabled());
            von->setDate(QDate(2025, 9, 1));
            dialog.findChild<QDateEdit *>(QStringLiteral("dateEditBis"))->setDate(QDate(2026, 6, 30));
            // "Punktspiel" (pushButton_3) and "Testspiel" (pushButton_2) off, "Ort" off
            for (const char *name : {"pushButton_3", "pushButton_2", "pushButtonOrt"})
                dialog.findChild<QPushButton *>(QLatin1String(name))->click();
            // The "Beenden" button ends the dialog as Accepted.
            dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAbort"))->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        const QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt")).toBool(), false);
        // The dates are stored as dd.MM.yyyy text.
        QCOMPARE(settings.value(QStringLiteral("BrontexDialogPrintTerminCheckBoxVon")).toString(), QStringLiteral("01.09.2025"));
        QCOMPARE(settings.value(QStringLiteral("BrontexDialogPrintTerminCheckBoxBis")).toString(), QStringLiteral("30.06.2026"));
        // the keys carry the button's number: key 2 is "Testspiel", key 3 "Punktspiel"
        const QList<bool> kinds{true, false, false, true, true, true};
        // Buttons 2 and 3 are off, the others on.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(settings.value(QLatin1String(kindKeys[i])).toBool(), kinds[i]);
        QCOMPARE(settings.value(QStringLiteral("BrontexDialogPrintTerminCheckBoxOrt")).toBool(), false);
        QCOMPARE(settings.value(QStringLiteral("BrontexDialogPrintTerminCheckBoxDatum")).toBool(), true);
        // The window geometry is stored too.
        QVERIFY(!settings.value(QStringLiteral("BrontexDialogPrintTerminGeometry")).toByteArray().isEmpty());

        // A new dialog reads back every stored choice.
        BX_UI_Dialog_PrintTermine again(p.db(), p.view);
        QVERIFY(again.findChild<QPushButton *>(QStringLiteral("pushButtonZeitraum"))->isChecked());
        QVERIFY(again.findChild<QDateEdit *>(QStringLiteral("dateEditVon"))->isEnabled());
        QCOMPARE(again.findChild<QDateEdit *>(QStringLiteral("dateEditVon"))->date(), QDate(2025, 9, 1));
        QCOMPARE(again.findChild<QDateEdit *>(QStringLiteral("dateEditBis"))->date(), QDate(2026, 6, 30));
        QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("pushButton_2"))->isChecked());
        QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("pushButton_3"))->isChecked());
        QVERIFY(again.findChild<QPushButton *>(QStringLiteral("pushButton_4"))->isChecked());
        QVERIFY(!again.findChild<QPushButton *>(QStringLiteral("pushButtonOrt"))->isChecked());
        // the printer gets the kinds by type id: 2 "Punktspiel" and 4 "Testspiel" off
        QVERIFY(p.add(QDate(2025, 10, 1), 2, "10:00", "11:00", "", ""));
        // Type ids 2 and 4 are both switched off.
        QVERIFY(p.add(QDate(2025, 10, 2), 4, "10:00", "11:00", "", ""));
        // Type id 3 is the only kind left on among these three.
        QVERIFY(p.add(QDate(2025, 10, 3), 3, "10:00", "11:00", "", ""));
        QVERIFY(p.submit());
        // Switching the combo box to the women leaves only this test's three appointments to
        // choose from.
        QComboBox *teams = again.findChild<QComboBox *>(QStringLiteral("comboBoxTeam"));
        teams->setCurrentIndex(teams->findData(p.journey.fixture().teamDamen));
        QCOMPARE(again.getTeam(), p.damen());
        // printerFromForm builds the printer from the dialog's current choices, so only kind 3
        // survives.
        QCOMPARE(describe(again.printerFromForm().chosenTermine()), QStringList{"03.10. 10:00 3"});
    }

    // Damaged stored dates (unreadable, impossible, or outside what the
    // date fields can show) give today, as on first use.
    void damagedStoredDates_data()
    {
        QTest::addColumn<QString>("stored");
        // Not a date at all.
        QTest::newRow("text") << "gestern";
        QTest::newRow("31 February") << "31.02.2025";
        QTest::newRow("year 1200") << "01.01.1200";
        // An empty value.
        QTest::newRow("empty") << "";
    }
    void damagedStoredDates()
    {
        QFETCH(QString, stored);
        // The damaged values are stored before the dialog exists, so its constructor reads them.
        QSettings settings;
        settings.setValue(QStringLiteral("BrontexDialogPrintTerminCheckBoxVon"), stored);
        settings.setValue(QStringLiteral("BrontexDialogPrintTerminCheckBoxBis"), stored);
        // The season switch is off, so the period and its dates are in use.
        settings.setValue(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt"), false);
        // Flushes the values to storage before the dialog reads them.
        settings.sync();
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        // Both fields fall back to today.
        QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dateEditVon"))->date(), QDate::currentDate());
        QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dateEditBis"))->date(), QDate::currentDate());
        // The damaged dates do not override the stored period choice.
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonZeitraum"))->isChecked());
    }

    // Another season: a team of the old one is no longer chosen and no
    // output can be started; no season lists the teams of all seasons.
    void seasonNarrowsTeams()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        auto *seasons = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxSaison"));
        auto *teams = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxTeam"));
        auto *print = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonPrint"));
        QVERIFY(print->isEnabled());
        // The number of teams the dialog lists for the view's season.
        const int newTeams = teams->count();
        // A season in which the chosen team does not play.
        seasons->setCurrentIndex(seasons->findData(p.journey.fixture().saisonOld));
        // The team choice is cleared rather than kept.
        QCOMPARE(teams->currentIndex(), -1);
        QVERIFY(!dialog.getTeam());
        // Without a team, printing and PDF export are disabled.
        QVERIFY(!print->isEnabled());
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("pushButtonExportPdf"))->isEnabled());
        // Season index 0 lists the teams of all seasons.
        seasons->setCurrentIndex(0);
        QVERIFY(teams->count() > newTeams);
        // The first team entry is a placeholder, not a team.
        QCOMPARE(teams->itemText(0), QStringLiteral("<Team auswählen>"));
    }

    // The PDF: an upright A4 page with the team's title; the toast, the
    // file opened, its folder remembered; the dialog's own choices not stored.
    void pdfExport()
    {
        // Skipped without pdfinfo.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils are not installed");
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        const QString path = BX_Test::tempPath(QStringLiteral("trainingsplan.pdf"));
        // Every file dialog answers with this path.
        Files files(path);
        QList<QUrl> opened;
        // Records each URL the program would open, and reports success.
        BX_Util_Dialogs::setOpenUrlHook([&opened](const QUrl &url) {
            opened << url;
            return true;
        });
        QSignalSpy toasts(p.db(), &BX_DataBase::showToast);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonExportPdf"))->click();
        // With no folder remembered (init cleared the settings), the dialog starts in the home
        // folder.
        QCOMPARE(files.startedIn, QStringList{QDir::homePath()});
        // The PDF filter and an all-files filter, joined by ";;".
        QCOMPARE(files.filters, QStringList{"PDF-Datei (*.pdf);;Alle Dateien (*.*)"});
        QProcess info;
        info.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
        QVERIFY(info.waitForFinished(60000));
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        // 595 × 842 points is upright A4.
        QVERIFY2(infoText.contains(QStringLiteral("Page size:       595 x 842 pts (A4)")), qPrintable(infoText));
        // The men's six trainings fit on one page.
        QVERIFY2(infoText.contains(QStringLiteral("Pages:           1\n")), qPrintable(infoText));
        QProcess text;
        // -layout keeps the printed lines together for the text checks.
        text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(content.contains(QStringLiteral("Trainingsplan: TV Brontal - Herren I - 2025/26")), qPrintable(content));
        QVERIFY2(content.contains(QStringLiteral("Di. 02.09.2025")), qPrintable(content));
        // One success toast with this text.
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("Trainingsplan erfolgreich exportiert."));
        // The written file is opened once, as a local file URL.
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        // The folder of the written file is remembered for the next PDF export.
        QCOMPARE(QSettings().value(QStringLiteral("PdfExportDir")).toString(), QFileInfo(path).absolutePath());
        // The PDF export stores none of the dialog's choices.
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt")));
    }

    // "Drucken" runs the preview on an upright A4 printer and stores the
    // choices when it closes; the preview's pages carry the plan.
    void printPreview()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        QString title;
        // The hook takes the place of running the preview. It records its title and returns 0.
        BX_Util_Dialogs::setPrintPreviewHook([&title](QDialog *preview) {
            if (qobject_cast<QPrintPreviewDialog *>(preview))
                title = preview->windowTitle();
            return 0;
        });
        // "Drucken" opens the preview.
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonPrint"))->click();
        QCOMPARE(title, QStringLiteral("Bron Tex"));
        // Closing the preview stores the dialog's choices.
        QVERIFY(QSettings().contains(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt")));

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils are not installed");
        const QString path = BX_Test::tempPath(QStringLiteral("printed.pdf"));
        // The page is painted directly onto a PDF printer, without the preview.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Full page, so the printer adds no margins of its own.
        printer.setFullPage(true);
        dialog.on_paintTrainingsplan(&printer);
        QProcess text;
        text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString content = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(content.contains(QStringLiteral("Trainingsplan: TV Brontal - Herren I - 2025/26")), qPrintable(content));
        // One "19:00 - 20:30" per training of the men, six in all.
        QCOMPARE(content.count(QStringLiteral("19:00 - 20:30")), 6);
    }

    // A PDF that cannot be written: the error box, no toast, nothing opened.
    void pdfWriteFailure()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        // The folder does not exist, so the file cannot be written.
        const QString path = BX_Test::tempPath(QStringLiteral("no/such/folder/plan.pdf"));
        Files files(path);
        bool opened = false;
        // Records whether anything would be opened.
        BX_Util_Dialogs::setOpenUrlHook([&opened](const QUrl &) { return opened = true; });
        QSignalSpy toasts(p.db(), &BX_DataBase::showToast);
        // Answers the error box.
        p.journey.answerNext({QStringLiteral("Ok")});
        const int before = p.journey.boxes().size();
        // Calls the slot directly, with no button click.
        dialog.on_pushButtonExportPdf_clicked();
        QCOMPARE(p.journey.boxes().size(), before + 1);
        // The error box names the path that failed.
        QCOMPARE(p.journey.boxes().last().text, QStringLiteral("Fehler beim Exportieren der Datei %1").arg(path));
        QCOMPARE(toasts.size(), 0);
        QVERIFY(!opened);
        // No folder is remembered after a failed export.
        QVERIFY(!QSettings().contains(QStringLiteral("PdfExportDir")));
    }

    // The calendar export: the suffix, in any case, decides the kind of
    // file; without one the chosen file type decides and its suffix is added.
    void calendarExport_data()
    {
        QTest::addColumn<QString>("answer");
        // The filter the file dialog reports as chosen.
        QTest::addColumn<int>("filter"); // 0 ICS, 1 CSV, 2 all files
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("ics");
        // The suffix wins over the CSV filter.
        QTest::newRow(".ics") << "a.ics" << 1 << "a.ics" << true;
        // The suffix is matched regardless of case, and the name is kept as given.
        QTest::newRow(".ICS") << "b.ICS" << 1 << "b.ICS" << true;
        QTest::newRow(".csv") << "c.csv" << 0 << "c.csv" << false;
        QTest::newRow("no suffix, ICS type") << "d" << 0 << "d.ics" << true;
        // No suffix: the chosen CSV filter adds ".csv".
        QTest::newRow("no suffix, CSV type") << "e" << 1 << "e.csv" << false;
        // With all files chosen, nothing is added and the content is CSV.
        QTest::newRow("no suffix, all files") << "f" << 2 << "f" << false;
    }
    void calendarExport()
    {
        QFETCH(QString, answer);
        QFETCH(int, filter);
        QFETCH(QString, written);
        QFETCH(bool, ics);
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        // One folder per data row, so each row sees only its own file.
        const QString folder = BX_Test::tempPath(QStringLiteral("calendar-") + QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QStringList filters{"ICS-Datei (*.ics)", "CSV-Datei (*.csv)", "Alle Dateien (*.*)"};
        // The answer is a full path inside that folder, with the chosen filter reported.
        Files files(folder + QLatin1Char('/') + answer, filters[filter]);
        QSignalSpy toasts(p.db(), &BX_DataBase::showToast);
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonExportCalendar"))->click();
        // One file request offering all three filters in this order.
        QCOMPARE(files.filters, QStringList{filters.join(QStringLiteral(";;"))});
        // Exactly one file, under the expected name.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
        const QByteArray content = readFile(folder + QLatin1Char('/') + written);
        // ICS content opens with BEGIN:VCALENDAR, CSV content with the header line.
        QCOMPARE(content.startsWith("BEGIN:VCALENDAR\r\n"), ics);
        QCOMPARE(content.startsWith("Subject, Start Date"), !ics);
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("Termine erfolgreich exportiert."));
        // The folder of the export is remembered.
        QCOMPARE(QSettings().value(QStringLiteral("BrontexImportExportDir")).toString(), QFileInfo(folder).absoluteFilePath());
        // The calendar export stores the dialog's choices, unlike the PDF export.
        QVERIFY(QSettings().contains(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt")));
    }

    // A calendar file that cannot be written: the error box, and nothing
    // else (no toast, no folder, no settings).
    void calendarWriteFailure()
    {
        Plan p;
        QVERIFY(p.start());
        p.select(p.herren(), nullptr);
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        // The folder does not exist, so the write fails.
        const QString path = BX_Test::tempPath(QStringLiteral("no/such/folder/plan.ics"));
        Files files(path);
        QSignalSpy toasts(p.db(), &BX_DataBase::showToast);
        p.journey.answerNext({QStringLiteral("Ok")});
        const int before = p.journey.boxes().size();
        // Calls the slot directly.
        dialog.on_pushButtonExportCalendar_clicked();
        QCOMPARE(p.journey.boxes().size(), before + 1);
        QCOMPARE(p.journey.boxes().last().text, QStringLiteral("Fehler beim Exportieren der Datei %1").arg(path));
        QCOMPARE(toasts.size(), 0);
        // No folder is remembered after the failure.
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexImportExportDir")));
        // The dialog's choices are not stored after the failure.
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexDialogPrintTerminCheckBoxGesamt")));
    }

    // The calendar marks the chosen team's days by kind.
    void calendarMarks()
    {
        Plan p;
        QVERIFY(p.start());
        QVERIFY(p.add(QDate(2025, 10, 1), 1, "10:00", "11:00", "", ""));
        QVERIFY(p.add(QDate(2025, 10, 2), 3, "10:00", "11:00", "", ""));
        QVERIFY(p.add(QDate(2025, 10, 3), 6, "10:00", "11:00", "", ""));
        // two on one day: the later one decides
        QVERIFY(p.add(QDate(2025, 10, 4), 1, "10:00", "11:00", "", ""));
        // Two appointments on 04.10.: this kind 6 one at 12:00 is the later of the two.
        QVERIFY(p.add(QDate(2025, 10, 4), 6, "12:00", "13:00", "", ""));
        QVERIFY(p.submit());
        p.select(p.damen(), nullptr);
        // The dialog opens on the women's team, whose appointments the calendar marks.
        BX_UI_Dialog_PrintTermine dialog(p.db(), p.view);
        auto *calendar = dialog.findChild<QCalendarWidget *>(QStringLiteral("calendarWidget"));
        // Kind 1 is marked blue.
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 1)).foreground().color(), QColor(0, 0, 255));
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 2)).foreground().color(), QColor(QStringLiteral("#ff9900")));
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 3)).foreground().color(), QColor(QStringLiteral("#00b366")));
        // 04.10. takes the colour of the later appointment, kind 6.
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 4)).foreground().color(), QColor(QStringLiteral("#00b366")));
        // Marked days are bold.
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 1)).fontWeight(), int(QFont::Bold));
        // the men's days are not the women's plan
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 9, 2)).foreground().style(), Qt::NoBrush);
        // The header row gets a background of its own.
        QCOMPARE(calendar->headerTextFormat().background().color(), QColor(QStringLiteral("#333331")));

        // choosing the men marks their days instead, the header keeps its look
        auto *teams = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxTeam"));
        // Choosing the men clears the women's marks and marks the men's days.
        teams->setCurrentIndex(teams->findData(p.journey.fixture().teamHerren));
        // The men's trainings are kind 1, so they are marked blue.
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 9, 2)).foreground().color(), QColor(0, 0, 255));
        QCOMPARE(calendar->dateTextFormat(QDate(2025, 10, 3)).foreground().style(), Qt::NoBrush);
        QCOMPARE(calendar->headerTextFormat().background().color(), QColor(QStringLiteral("#333331")));
        // The header keeps its background and has white text.
        QCOMPARE(calendar->headerTextFormat().foreground().color(), QColor(Qt::white));
    }
};

BX_TEST_CLASS(TstTrainingsplan)
#include "tst_trainingsplan.moc"
