// The frame of the appointments view on the club fixture: which export
// buttons each selection offers, the explorer click with its save question,
// the calendar's date activation, the shared zoom buttons and the editors
// that a double click or a long press opens.
#include "BX_DB_Current.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DB_TableModelTermin.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_Util_Sizing.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include "../team/BX_TestTeamFixture.h"

namespace {

// Harness for the frame tests, started with the journey's default window size. start() only
// requires the body to exist and does not check the current view mode.
struct Frame
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Termin *view = nullptr;
    BX_UI_ViewWidget_TerminBody *body = nullptr;

    bool start()
    {
        if (!journey.start())
            return false;
        journey.clickHeader(eViewTermine);
        view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        body = view ? view->body() : nullptr;
        return body != nullptr;
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    const BX_Test::ClubFixture &fx() const { return journey.fixture(); }
    BX_DB_Entity *entity(eEntityType type, int id) const { return db()->getTableModel(type)->getEntity(id); }
    BX_DB_Entity *team() const { return entity(eEntityTeam, fx().teamHerren); }
    QStringList file(const QString &sql) const { return BX_TestTeam::fileRows(journey.databasePath(), sql); }
    int firstTermin() const
    {
        return file(QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id").arg(fx().teamHerren))
            .value(0)
            .toInt();
    }
    // Returns whether the view accepted the item. A false result means the view kept its current
    // selection, for example after the save question was cancelled.
    bool select(BX_DB_Entity *entity, BX_DB_Entity *parent)
    {
        BX_UI_ExplorerItem item(entity, parent, nullptr);
        return view->explorerItemClicked(&item);
    }
    // Reads the first column of the first row as an int, giving 0 when the query returns nothing.
    int idOf(const QString &sql) const { return file(sql).value(0).toInt(); }
    // The entity the database records as current for the appointments view; it can differ from the
    // body's entity.
    BX_DB_Entity *current() const { return db()->getCurrent()->currentEntity[eViewTermine]; }
    QPushButton *button(const char *name) const { return view->findChild<QPushButton *>(QLatin1String(name)); }
    // The header label may be null, so the tests check it before reading its text.
    QLabel *title() const { return view->headerLabel(); }
    // makes the form dirty without touching the file
    void editPlace(const QString &place) { body->findChild<QLineEdit *>(QStringLiteral("lineEditOrt"))->setText(place); }
    QString place() const { return body->findChild<QLineEdit *>(QStringLiteral("lineEditOrt"))->text(); }
};

}

// Reads the pixel size from the first "font-size: Npx" in a style sheet, so "font-size: 14px"
// gives 14. Returns -1 when there is no such entry.
int fontPx(const QString &styleSheet)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("font-size:\\s*(\\d+)px")).match(styleSheet);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// the cell editor a table shows (an editor is a direct child of the viewport)
QWidget *openEditor(QTableView *table)
{
    // Returns the first visible direct child, or nullptr when nothing is being edited.
    for (QWidget *w : table->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            return w;
    return nullptr;
}

class TstTerminFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // which export buttons a selection offers; accept and reject always stand
    void exportButtons_data()
    {
        // "first" and "second" state whether pushButtonPrint1 and pushButtonPrint2 are shown. Only
        // an appointment shows both, and a team shows only the first.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("appointment") << "termin" << true << true;
        QTest::newRow("team") << "team" << true << false;
        QTest::newRow("league") << "liga" << false << false;
        QTest::newRow("season") << "saison" << false << false;
        QTest::newRow("club") << "verein" << false << false;
        QTest::newRow("nothing") << "none" << false << false;
    }
    void exportButtons()
    {
        QFETCH(QString, kind);
        QFETCH(bool, first);
        QFETCH(bool, second);
        Frame f;
        QVERIFY(f.start());
        // Each kind selects its entity through the explorer. The appointment gets the team as its
        // parent, and "none" passes a null item.
        if (kind == "termin")
            QVERIFY(f.select(f.entity(eEntityTermin, f.firstTermin()), f.team()));
        else if (kind == "team")
            QVERIFY(f.select(f.team(), nullptr));
        else if (kind == "liga")
            QVERIFY(f.select(f.entity(eEntityLiga, f.idOf("SELECT id FROM liga ORDER BY id")), nullptr));
        else if (kind == "saison")
            QVERIFY(f.select(f.entity(eEntitySaison, f.fx().saisonNew), nullptr));
        else if (kind == "verein")
            QVERIFY(f.select(f.entity(eEntityVerein, f.idOf("SELECT verein FROM team WHERE id = " + QString::number(f.fx().teamHerren))), nullptr));
        else
            QVERIFY(f.view->explorerItemClicked(nullptr));
        QCOMPARE(!f.button("pushButtonPrint1")->isHidden(), first);
        QCOMPARE(!f.button("pushButtonPrint2")->isHidden(), second);
        // The third export button is hidden for every kind.
        QVERIFY(f.button("pushButtonPrint3")->isHidden());
        if (first)
            QCOMPARE(f.button("pushButtonPrint1")->text(), QStringLiteral("Trainingsplan exportieren"));
        if (second)
            QCOMPARE(f.button("pushButtonPrint2")->text(), QStringLiteral("Kader importieren"));
        QVERIFY(!f.button("pushButtonAccept")->isHidden());
        QVERIFY(!f.button("pushButtonReject")->isHidden());
        // Accept and Reject are visible but disabled until something is edited. For an
        // appointment, editing the place enables both.
        QVERIFY(!f.button("pushButtonAccept")->isEnabled());
        QVERIFY(!f.button("pushButtonReject")->isEnabled());
        if (kind == "termin") {
            f.editPlace(QStringLiteral("Halle Nord"));
            QVERIFY(f.button("pushButtonAccept")->isEnabled());
            QVERIFY(f.button("pushButtonReject")->isEnabled());
        }
    }

    // the explorer click with unsaved edits, answered each way
    void explorerClickQuestion_data()
    {
        // An empty answer queues no reply at all; the Escape row expects that to act like the
        // escape button.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("failingSave");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("storedPlace");
        QTest::newRow("Abbrechen keeps everything") << "Abbrechen" << false << false << "";
        QTest::newRow("Escape keeps everything") << "" << false << false << "";
        QTest::newRow("Nein drops the edit") << "Nein" << false << true << "";
        QTest::newRow("Ja stores the edit") << "Ja" << false << true << "Halle Nord";
        QTest::newRow("Ja with a failing save stays") << "Ja" << true << false << "";
    }
    void explorerClickQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, failingSave);
        QFETCH(bool, accepted);
        QFETCH(QString, storedPlace);
        Frame f;
        QVERIFY(f.start());
        const int id = f.firstTermin();
        BX_DB_Entity *termin = f.entity(eEntityTermin, id);
        QVERIFY(f.select(termin, f.team()));
        const QString oldPlace
            = f.file(QStringLiteral("SELECT ort FROM termin WHERE id = %1").arg(id)).value(0);
        const QString oldTitle = f.title() ? f.title()->text() : QString();
        f.editPlace(QStringLiteral("Halle Nord"));
        // The temporary trigger makes every update of termin abort, so the save behind "Ja" fails.
        // It exists only on this connection and only for its lifetime.
        if (failingSave)
            QSqlQuery(f.db()->getSqlDatabase())
                .exec(QStringLiteral("CREATE TEMP TRIGGER t BEFORE UPDATE ON termin BEGIN SELECT RAISE(ABORT, 'no'); END"));

        // the item already shown is taken without a question, edits and all
        const int boxesBefore = f.journey.boxes().size();
        QVERIFY(f.select(termin, f.team()));
        QCOMPARE(f.journey.boxes().size(), boxesBefore);
        QCOMPARE(f.place(), QStringLiteral("Halle Nord"));

        // The queued answer is used by the question that leaving for the team raises.
        f.journey.answerNext(answer.isEmpty() ? QStringList() : QStringList{answer});
        const bool taken = f.select(f.team(), nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(taken, accepted);
        // the question, then (for a failing save) the report of the error
        QVERIFY(f.journey.boxes().size() >= boxesBefore + 1);
        const BX_Util_MessageBox::Request &box = f.journey.boxes().at(boxesBefore);
        QCOMPARE(box.text,
                 QStringLiteral("Die Termine haben ungespeicherte Änderungen. Möchten Sie sie speichern?"));
        // The question has three buttons, with index 0 as the default and index 2 as the escape
        // choice; the data rows rely on that order.
        QCOMPARE(box.buttons.size(), 3);
        QCOMPARE(box.defaultIndex, 0);
        QCOMPARE(box.escapeIndex, 2);
        // The file holds the new place only when "Ja" saved successfully; every other answer
        // leaves the old value in place.
        QCOMPARE(f.file(QStringLiteral("SELECT ort FROM termin WHERE id = %1").arg(id)).value(0),
                 storedPlace.isEmpty() ? oldPlace : storedPlace);
        if (accepted) {
            QCOMPARE(f.current(), f.team());
            QCOMPARE(f.body->currentEntity(), f.team());
            QVERIFY(!f.body->isDirty());
        } else {
            // the selection, the title and the edit stay for the user
            QCOMPARE(f.current(), termin);
            QCOMPARE(f.body->currentEntity(), termin);
            if (f.title())
                QCOMPARE(f.title()->text(), oldTitle);
            QCOMPARE(f.place(), QStringLiteral("Halle Nord"));
            QVERIFY(f.body->isDirty());
        }
        // A failed or cancelled save must not leave a transaction open.
        QCOMPARE(f.db()->getTransactionDepth(), 0);
    }

    // while the explorer takes items out of its tree the view is left silently
    void leavingWhileExplorerBusy()
    {
        Frame f;
        QVERIFY(f.start());
        QVERIFY(f.select(f.entity(eEntityTermin, f.firstTermin()), f.team()));
        f.editPlace(QStringLiteral("Halle Nord"));
        const int boxes = f.journey.boxes().size();
        // While isRemovingItem is set, mayBeChanged returns true without asking anything, even
        // though the form is dirty. The flag is reset so it does not leak into later steps.
        f.db()->getCurrent()->isRemovingItem = true;
        QVERIFY(f.view->mayBeChanged());
        f.db()->getCurrent()->isRemovingItem = false;
        QCOMPARE(f.journey.boxes().size(), boxes);
    }

    void dateActivation()
    {
        Frame f;
        QVERIFY(f.start());
        QVERIFY(f.select(f.team(), nullptr));
        auto *termine = qobject_cast<BX_DB_TableModelTermin *>(f.db()->getTableModel(eEntityTermin));
        // two appointments on one day: the first in the model's order is announced
        const QDate day(2026, 3, 17);
        BX_DB_EntityTermin *early = termine->insertTermin(BX_Util_Date(day), f.team()->id, 1, BX_Util_Time(QTime(9, 0)),
                                                          BX_Util_Time(QTime(10, 0)), BX_Util_String(),
                                                          BX_Util_String(), 0);
        BX_DB_EntityTermin *late = termine->insertTermin(BX_Util_Date(day), f.team()->id, 1, BX_Util_Time(QTime(19, 0)),
                                                         BX_Util_Time(QTime(20, 0)), BX_Util_String(),
                                                         BX_Util_String(), 0);
        QVERIFY(early && late);
        QVERIFY(termine->submitModel());
        // Walks the model rows in order, reading the id from column 0, and stops at whichever of
        // the two new appointments comes first.
        BX_DB_Entity *firstInOrder = nullptr;
        for (int r = 0; r < termine->rowCount() && !firstInOrder; ++r) {
            BX_DB_Entity *e = termine->getEntity(termine->data(termine->index(r, 0)).toInt());
            if (e == early || e == late)
                firstInOrder = e;
        }
        QVERIFY(firstInOrder);

        QSignalSpy spy(f.view, &BX_UI_ViewWidget::teamEntityChanged);
        // Activating the day announces exactly one selection: the team, the first appointment on
        // that day, and eSignalSelected.
        QVERIFY(f.view->dateActivated(day));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).value<BX_DB_Entity *>(), f.team());
        QCOMPARE(spy.at(0).at(1).value<BX_DB_Entity *>(), firstInOrder);
        QCOMPARE(spy.at(0).at(2).value<eSignalType>(), eSignalSelected);

        // a day without an appointment finds nothing
        QVERIFY(!f.view->dateActivated(QDate(2031, 2, 3)));
        QCOMPARE(spy.size(), 1);

        // unsaved edits: a warning, nothing announced
        QVERIFY(f.select(early, f.team()));
        f.editPlace(QStringLiteral("Halle Nord"));
        const int boxes = f.journey.boxes().size();
        QVERIFY(!f.view->dateActivated(day));
        QCOMPARE(spy.size(), 1);
        // Exactly one warning is added, and the dirty edit is kept rather than dropped.
        QCOMPARE(f.journey.boxes().size(), boxes + 1);
        QCOMPARE(f.journey.boxes().constLast().kind, BX_Util_MessageBox::eKindWarning);
        QVERIFY(f.journey.boxes().constLast().text.startsWith(
            QStringLiteral("Am aktuellen Termin wurden Änderungen vorgenommen.")));
        QVERIFY(f.body->isDirty());
    }

    // the shared zoom buttons step the appointments size and stop at its ends
    void zoomLimits()
    {
        Frame f;
        QVERIFY(f.start());
        QVERIFY(f.select(f.team(), nullptr));
        BX_Util_Sizing *sizing = f.db()->getSizing();
        QSignalSpy limits(f.db(), &BX_DataBase::enableDecreaseIncrease);
        // The expected value after one increase uses qMin because the starting index may already
        // be the maximum.
        const int start = sizing->getTerminSizeIndex();
        f.body->on_increaseClicked();
        QCOMPARE(sizing->getTerminSizeIndex(), qMin(start + 1, sizing->getMaxSizeIndex()));
        // After forty more increases, the index must sit at the maximum. The last limit signal
        // must then disable increase and enable decrease.
        for (int i = 0; i < 40; ++i)
            f.body->on_increaseClicked();
        QCOMPARE(sizing->getTerminSizeIndex(), sizing->getMaxSizeIndex());
        QVERIFY(!limits.isEmpty());
        QCOMPARE(limits.constLast().at(0).toBool(), false); // increase
        QCOMPARE(limits.constLast().at(1).toBool(), true);  // decrease
        // Eighty decreases cover the whole range down to the minimum, after which the limit signal
        // is reversed.
        for (int i = 0; i < 80; ++i)
            f.body->on_decreaseClicked();
        QCOMPARE(sizing->getTerminSizeIndex(), sizing->getMinSizeIndex());
        QCOMPARE(limits.constLast().at(0).toBool(), true);
        QCOMPARE(limits.constLast().at(1).toBool(), false);
        // the body's texts follow: a larger index, a larger font
        const int small = fontPx(f.body->styleSheet());
        for (int i = 0; i < 40; ++i)
            f.body->on_increaseClicked();
        QVERIFY2(fontPx(f.body->styleSheet()) > small, qPrintable(f.body->styleSheet().left(200)));
    }

    // a double click (or a long press) opens the editor of the cell
    void editorsOnDoubleClick_data()
    {
        // "appointment" selects an appointment instead of the team list, and "addRow" uses the
        // table's last row. "opens" states whether an editor is expected to appear.
        QTest::addColumn<bool>("appointment");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("addRow");
        QTest::addColumn<bool>("opens");
        QTest::newRow("list: date") << false << 1 << false << true;
        QTest::newRow("attendance: player") << true << 0 << false << true;
        QTest::newRow("attendance: status cell") << true << 1 << false << false;
        QTest::newRow("attendance: remark") << true << 2 << false << true;
        QTest::newRow("add row: player chooser") << true << 0 << true << true;
        QTest::newRow("add row: remark") << true << 2 << true << false;
    }
    void editorsOnDoubleClick()
    {
        QFETCH(bool, appointment);
        QFETCH(int, column);
        QFETCH(bool, addRow);
        QFETCH(bool, opens);
        Frame f;
        QVERIFY(f.start());
        if (appointment)
            QVERIFY(f.select(f.entity(eEntityTermin, f.firstTermin()), f.team()));
        else
            QVERIFY(f.select(f.team(), nullptr));
        QTableView *table = f.body->tableView();
        QVERIFY(table->model()->rowCount() > 1);
        // The add row is always the last row, which is why the model needs more than one row.
        const int row = addRow ? table->model()->rowCount() - 1 : 0;
        QVERIFY(column < table->model()->columnCount());
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QVERIFY(cell.isValid());
        // No editor may be open beforehand; otherwise the check after the double click would prove
        // nothing.
        QCOMPARE(openEditor(table), nullptr);
        // The double click is given at the cell's centre, in viewport coordinates taken from
        // visualRect.
        f.body->on_mouseDoubleClicked(QPointF(cell.center()));
        QWidget *editor = openEditor(table);
        QCOMPARE(editor != nullptr, opens);
        if (editor) {
            // leaving the editor with Escape keeps nothing pending
            QTest::keyClick(editor, Qt::Key_Escape);
            QCoreApplication::processEvents();
            QCOMPARE(openEditor(table), nullptr);
        }
        // a point outside every cell opens nothing
        f.body->on_mouseDoubleClicked(QPointF(-5, -5));
        QCOMPARE(openEditor(table), nullptr);
    }

    void languageSwitchKeepsLabels()
    {
        Frame f;
        QVERIFY(f.start());
        QVERIFY(f.select(f.entity(eEntityTermin, f.firstTermin()), f.team()));
        // QTRY_COMPARE keeps retrying until the labels change, so the test passes even when the
        // retranslation reaches the buttons only after further events.
        f.db()->getTranslator()->setLanguage(eLanguageEN);
        QTRY_COMPARE(f.button("pushButtonPrint1")->text(), QStringLiteral("Export training plan"));
        QCOMPARE(f.button("pushButtonPrint2")->text(), QStringLiteral("Import squad"));
        f.db()->getTranslator()->setLanguage(eLanguageDE);
        QTRY_COMPARE(f.button("pushButtonPrint1")->text(), QStringLiteral("Trainingsplan exportieren"));
        QCOMPARE(f.button("pushButtonPrint2")->text(), QStringLiteral("Kader importieren"));
    }
};

BX_TEST_CLASS(TstTerminFrame)
#include "tst_terminframe.moc"
