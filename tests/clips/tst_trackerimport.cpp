// Video-tracker files: the reader as a table of small XML files, and the
// import dialog writing the checked videos with both teams as video and
// clip rows, with its three messages, its team boxes and its start folder.
#include "BX_TestClipPanel.h"
#include "BX_TestTrackerWorld.h"

#include "BX_DB_TableModelTeam.h"
#include "BX_DB_XMLReader.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_Dialog_ImportVideoTracker_Model.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlError>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>

namespace {

// "file|description|scene start-end;..." of every element
QStringList elementTexts(const BX_DB_XMLReader &reader)
{
    QStringList result;
    for (BX_DB_XMLElement *e : reader.elements) {
        QStringList scenes;
        for (BX_DB_XMLToken *t : e->tokens) {
            // Either end of a scene may come back invalid; it is printed as "invalid" so that a
            // test row can expect it, and a valid end is printed as hh:mm:ss, e.g. h1=1 min1=2
            // s1=3 gives "01:02:03".
            const QTime start = t->start();
            const QTime end = t->end();
            // Each scene becomes "description start-end", e.g. scene A of threeVideos gives "A
            // 00:01:00-00:01:20"; an empty description leaves a leading space, "
            // 01:02:03-01:02:09".
            scenes << QStringLiteral("%1 %2-%3")
                          .arg(t->beschreibung(), start.isValid() ? start.toString("hh:mm:ss") : "invalid",
                               end.isValid() ? end.toString("hh:mm:ss") : "invalid");
        }
        // One string per element, "file|description|scenes" with the scenes joined by ';'. A clip
        // without scenes therefore ends in a bare bar, e.g. "a.mp4||".
        result << QStringLiteral("%1|%2|%3").arg(e->filename, e->beschreibung, scenes.join(';'));
    }
    return result;
}

// The body is written as UTF-8 under the given temp name, and the returned path is what the reader
// or the file-provider stub is handed.
QString writeXml(const QString &name, const QString &body)
{
    return BX_Test::writeTempFile(name, body.toUtf8());
}

// Three clips with two, one and no scenes, their times split into hour, minute and second
// attributes (h1/min1/s1 start, h2/min2/s2 end). Both test classes read this same document.
const char *const threeVideos = R"(<?xml version="1.0" encoding="UTF-8"?>
<videoSet currentVideoIndex="0" cycle="1">
 <videoClip description="Erstes" filename="/videos/eins.mp4">
  <videoSzene description="A" h1="0" min1="1" s1="0" h2="0" min2="1" s2="20"/>
  <videoSzene description="B" h1="0" min1="2" s1="5" h2="0" min2="2" s2="30"/>
 </videoClip>
 <videoClip description="Zweites" filename="/videos/zwei.mp4">
  <videoSzene description="C" h1="1" min1="2" s1="3" h2="1" min2="2" s2="9"/>
 </videoClip>
 <videoClip description="Drittes" filename="/videos/drei.mp4"/>
</videoSet>
)";

using BX_TestTracker::rows;

} // namespace

// Runs BX_DB_XMLReader on its own with a null database, and watches the message boxes it asks for
// through the answer handler instead of showing them.
class TstTrackerReader : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from empty settings, so no value stored by an earlier test reaches the
    // reader.
    void init() { BX_Test::clearSettings(); }
    // The handler installed by answerWith is removed after each test, so its recording list never
    // outlives the test that owns it.
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // Each row is a document, the elementTexts it must give and the kinds of the boxes shown,
    // reduced to "critical" or "other".
    void reads_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("boxes");
        const QString head = QStringLiteral("<?xml version=\"1.0\"?><videoSet>");
        const QString tail = QStringLiteral("</videoSet>");
        // With no time attributes at all both ends read as 00:00:00, so a missing attribute counts
        // as zero.
        QTest::newRow("scene with a description only")
            << head + "<videoClip filename=\"a.mp4\"><videoSzene description=\"nur\"/></videoClip>" + tail
            << QStringList{"a.mp4||nur 00:00:00-00:00:00"} << QStringList{};
        // s1=75 is no second of a minute: the whole clip is dropped and one box, not a critical
        // one, is shown.
        QTest::newRow("seconds beyond a minute: the video is left out")
            << head + "<videoClip filename=\"a.mp4\"><videoSzene s1=\"75\" s2=\"5\"/></videoClip>" + tail
            << QStringList{} << QStringList{"other"};
        // Hours, minutes and seconds combine into one time: h1=1 min1=2 s1=3 is 01:02:03, and the
        // clip's description "Spiel" fills the middle field.
        QTest::newRow("hours minutes seconds")
            << head + "<videoClip filename=\"a.mp4\" description=\"Spiel\"><videoSzene h1=\"1\" min1=\"2\" s1=\"3\" "
                      "h2=\"1\" min2=\"2\" s2=\"9\"/></videoClip>" + tail
            << QStringList{"a.mp4|Spiel| 01:02:03-01:02:09"} << QStringList{};
        QTest::newRow("clip without scenes") << head + "<videoClip filename=\"a.mp4\"/>" + tail
                                             << QStringList{"a.mp4||"} << QStringList{};
        // Only scenes that are direct children of the clip are read: the one inside the unknown
        // note element is not in the expected text, while the scenes before and after it are.
        QTest::newRow("unknown children are skipped, every scene read")
            << head + "<videoClip filename=\"a.mp4\"><videoSzene description=\"1\"/><note><videoSzene "
                      "description=\"inner\"/></note><videoSzene description=\"2\"/></videoClip>" + tail
            << QStringList{"a.mp4||1 00:00:00-00:00:00;2 00:00:00-00:00:00"} << QStringList{};
        // A scene standing directly under videoSet belongs to no clip and is dropped, and the clip
        // after it is still read.
        QTest::newRow("scene outside a clip")
            << head + "<videoSzene description=\"lost\"/><videoClip filename=\"b.mp4\"/>" + tail
            << QStringList{"b.mp4||"} << QStringList{};
        // The document breaks off inside a later clip: even the complete first clip is not kept,
        // and exactly one critical box is shown.
        QTest::newRow("broken document gives nothing")
            << head + "<videoClip filename=\"a.mp4\"><videoSzene description=\"ok\"/></videoClip><videoClip "
                      "filename=\"b.mp4\"><videoSzene" + tail
            << QStringList{} << QStringList{"critical"};
    }
    void reads()
    {
        QFETCH(QString, xml);
        BX_DB_XMLReader reader(nullptr);
        QList<BX_Util_MessageBox::Request> boxes;
        // Every box the reader asks for during this read is recorded into boxes.
        BX_Util_MessageBox::answerWith({}, &boxes);
        reader.readVideosFromXML(writeXml(QStringLiteral("t.xml"), xml));
        QCOMPARE(elementTexts(reader), FETCHED(QStringList, elements));
        QStringList kinds;
        for (const auto &box : boxes)
            kinds << (box.kind == BX_Util_MessageBox::eKindCritical ? "critical" : "other");
        QCOMPARE(kinds, FETCHED(QStringList, boxes));
    }

    // Reading the same file twice appends rather than replaces: 3 + 3 gives 6 elements, and
    // element 3, the first clip of the second read, has the same text as the first clip of the
    // first.
    void twoFilesAddUp()
    {
        BX_DB_XMLReader reader(nullptr);
        const QString file = writeXml(QStringLiteral("three.xml"), QString::fromUtf8(threeVideos));
        reader.readVideosFromXML(file);
        reader.readVideosFromXML(file);
        QCOMPARE(reader.elements.size(), 6);
        QCOMPARE(elementTexts(reader).at(3), QStringLiteral("/videos/eins.mp4|Erstes|A 00:01:00-00:01:20;B 00:02:05-00:02:30"));
    }

    void missingFileIsReported()
    {
        BX_DB_XMLReader reader(nullptr);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        // The path is a folder that cannot exist, so opening fails; exactly one box names the
        // path, and no element is added.
        reader.readVideosFromXML(QStringLiteral("/nonexistent/tracker.xml"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Datei /nonexistent/tracker.xml konnte nicht geoeffnet werden"));
        QVERIFY(reader.elements.isEmpty());
    }
};

// Drives the import dialog through its own widgets on a fresh database world, then reads the video
// and clip tables and the dialog's rows to see what the import did.
class TstTrackerImport : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by freshWorld in init and dropped in cleanup; it gives the database and the teams
    // teamA, teamB and teamC used in the choices below.
    BX_TestMedia::World w;

    // reads the file of three videos into the dialog
    void read(BX_UI_Dialog_ImportVideoTracker &dialog)
    {
        // The stub makes the dialog's file request answer with this one path, so clicking the read
        // button reads threeVideos without a real file dialog.
        const QString file = writeXml(QStringLiteral("three.xml"), QString::fromUtf8(threeVideos));
        BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{file};
        });
        dialog.show();
        dialog.findChild<QPushButton *>("pushButtonReadXML")->click();
        // Reset right after the click, so a later file request in the same test is not answered
        // with this file.
        BX_Util_Dialogs::resetFileProvider();
    }

    using Rows = BX_UI_Dialog_ImportVideoTracker_Model;

    static QModelIndex cell(const BX_UI_Dialog_ImportVideoTracker &dialog, int row, int column)
    {
        // Rows and columns are those of the dialog's row model; the column numbers come from the
        // model's column enum.
        return dialog.rowModel()->index(row, column);
    }

    // opens the row's team box as a click does, steps to the team with the
    // arrow keys and closes it with Return
    static void choose(BX_UI_Dialog_ImportVideoTracker &dialog, int row, int column, BX_DB_Entity *team)
    {
        QTableView *view = dialog.rowView();
        const QModelIndex index = cell(dialog, row, column);
        view->edit(index);
        auto *box = qobject_cast<QComboBox *>(view->indexWidget(index));
        QVERIFY(box);
        // No team is chosen by looking for the entry whose data is 0; the QVERIFY fails the test
        // when the box lists no entry for the wanted id.
        const int wanted = box->findData(team ? team->id : 0);
        QVERIFY(wanted >= 0);
        // Each arrow key moves one entry, so going from entry 0 to entry 2 takes two Down presses,
        // and from 2 to 0 two Up presses.
        while (box->currentIndex() < wanted)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Return);
        // the view closes its editor from the event loop
        QCoreApplication::processEvents();
        // The model's edit role must then hold the team id, or 0 when no team was chosen.
        QCOMPARE(index.data(Qt::EditRole).toInt(), team ? team->id : 0);
    }

    // the entries of a row's team box, as it opens
    static int teamCount(BX_UI_Dialog_ImportVideoTracker &dialog, int row, int column)
    {
        QTableView *view = dialog.rowView();
        const QModelIndex index = cell(dialog, row, column);
        view->edit(index);
        auto *box = qobject_cast<QComboBox *>(view->indexWidget(index));
        // -1 tells the caller that no combo box opened at all.
        const int count = box ? box->count() : -1;
        if (box)
            QTest::keyClick(box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        return count;
    }

    static void describe(BX_UI_Dialog_ImportVideoTracker &dialog, int row, const QString &text)
    {
        QTableView *view = dialog.rowView();
        const QModelIndex index = cell(dialog, row, Rows::eColumnDescription);
        view->edit(index);
        auto *edit = qobject_cast<QLineEdit *>(view->indexWidget(index));
        // The editor must be a line edit; the QVERIFY fails the test otherwise.
        QVERIFY(edit);
        // typed as a whole: the key simulation knows no umlauts
        edit->selectAll();
        // Selecting everything first makes the inserted text replace the old description rather
        // than add to it.
        edit->insert(text);
        // Return commits the edited text to the model; processEvents lets the view close the
        // editor.
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // clicks the row's check mark when it is not as wanted
    static void check(BX_UI_Dialog_ImportVideoTracker &dialog, int row, bool on)
    {
        // Returns early when the row already has the wanted state, since a click would toggle it
        // away.
        if (isChecked(dialog, row) == on)
            return;
        QTableView *view = dialog.rowView();
        const QRect rect = view->visualRect(cell(dialog, row, Rows::eColumnCheck));
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.rect = rect;
        // With HasCheckIndicator set, the style gives the rectangle of the check mark inside the
        // cell, and the mouse click lands on its centre.
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect mark = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, mark.center());
        // The click must have toggled the row, or the test fails here.
        QCOMPARE(isChecked(dialog, row), on);
    }

    static bool isChecked(const BX_UI_Dialog_ImportVideoTracker &dialog, int row)
    {
        // Only Qt::Checked counts; any other state reads as not checked.
        return cell(dialog, row, Rows::eColumnCheck).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    static QString fileText(const BX_UI_Dialog_ImportVideoTracker &dialog, int row)
    {
        return cell(dialog, row, Rows::eColumnFile).data().toString();
    }

    static int teamOf(const BX_UI_Dialog_ImportVideoTracker &dialog, int row, int column)
    {
        // The edit role holds the chosen team's id, or 0 for no team.
        return cell(dialog, row, column).data(Qt::EditRole).toInt();
    }

private slots:
    // A failed setup fails the test here instead of letting it run on a half-built world.
    void init() { QVERIFY(BX_TestTracker::freshWorld(w)); }
    void cleanup() { BX_TestTracker::dropWorld(w); }

    // Every row gets teamA as home and teamB as guest unless it is listed as homeless or
    // guestless; checkedRows are ticked before import is pressed. In the expected videos heim 1,
    // gast 2 and saison 1 are what these choices write.
    void importWritesRows_data()
    {
        QTest::addColumn<QList<int>>("checkedRows");
        QTest::addColumn<QList<int>>("guestless"); // rows whose guest stays unchosen
        QTest::addColumn<QStringList>("videos");   // filename|heim|gast|bemerkung|saison
        QTest::addColumn<QStringList>("clips");    // video filename|von|bis|bemerkung
        QTest::addColumn<QString>("message");      // toast:..., warning:..., or empty
        QTest::addColumn<int>("rowsLeft");
        QTest::addColumn<QList<int>>("homeless"); // rows whose home team stays unchosen
        // Only the middle row is checked: zwei.mp4 is written with its one scene C, a toast
        // follows, and the other two rows stay.
        QTest::newRow("middle row")
            << QList<int>{1} << QList<int>{} << QStringList{"/videos/zwei.mp4|1|2|Zweites|1"}
            << QStringList{"/videos/zwei.mp4|01:02:03|01:02:09|C"} << "toast:Videos erfolgreich importiert." << 2
            << QList<int>{};
        // The videos ordered by id come out drei, zwei, eins, so the checked rows are written from
        // the bottom up; drei has no scenes and adds no clip.
        QTest::newRow("all, written last to first")
            << QList<int>{0, 1, 2} << QList<int>{}
            << QStringList{"/videos/drei.mp4|1|2|Drittes|1", "/videos/zwei.mp4|1|2|Zweites|1",
                           "/videos/eins.mp4|1|2|Erstes|1"}
            << QStringList{"/videos/zwei.mp4|01:02:03|01:02:09|C", "/videos/eins.mp4|00:01:00|00:01:20|A",
                           "/videos/eins.mp4|00:02:05|00:02:30|B"}
            << "toast:Videos erfolgreich importiert." << 0 << QList<int>{};
        // Row 2 lacks a guest: only eins is written, the warning says "Einige" for some and counts
        // the one video, and rows 1 and 2 stay.
        QTest::newRow("one without a guest")
            << QList<int>{0, 2} << QList<int>{2} << QStringList{"/videos/eins.mp4|1|2|Erstes|1"}
            << QStringList{"/videos/eins.mp4|00:01:00|00:01:20|A", "/videos/eins.mp4|00:02:05|00:02:30|B"}
            << "warning:Einige Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.\n"
               "1 Video ohne Gastteam." << 2 << QList<int>{};
        // When no checked video has both teams nothing is written, the warning opens with "Die
        // Videos" instead, and all three rows stay.
        QTest::newRow("none with both teams")
            << QList<int>{1} << QList<int>{1} << QStringList{} << QStringList{}
            << "warning:Die Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.\n"
               "1 Video ohne Gastteam." << 3 << QList<int>{};
        // the message says which team each left-out video lacks
        QTest::newRow("one without the away team, one without either")
            << QList<int>{1, 2} << QList<int>{1, 2} << QStringList{} << QStringList{}
            << "warning:Die Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.\n"
               "1 Video ohne Gastteam.\n1 Video ohne Heimteam und Gastteam." << 3 << QList<int>{2};
        // Two checked rows lack a home team, so only drei is written and the count line reads "2
        // Videos" in the plural.
        QTest::newRow("two without the home team")
            << QList<int>{0, 1, 2} << QList<int>{} << QStringList{"/videos/drei.mp4|1|2|Drittes|1"}
            << QStringList{}
            << "warning:Einige Videos konnten nicht importiert werden, weil ihnen ein Team fehlt.\n"
               "2 Videos ohne Heimteam." << 2 << QList<int>{0, 1};
        // Nothing checked: no toast, no box, no rows written, and all three rows stay.
        QTest::newRow("nothing checked") << QList<int>{} << QList<int>{} << QStringList{} << QStringList{} << ""
                                         << 3 << QList<int>{};
    }
    void importWritesRows()
    {
        QFETCH(QList<int>, checkedRows);
        QFETCH(QList<int>, guestless);
        QFETCH(QList<int>, homeless);
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        // The select-all box is disabled while the dialog has no rows, and enabled once the file
        // gives three.
        QVERIFY(!dialog.allCheckBox()->isEnabled());
        read(dialog);
        QCOMPARE(dialog.rowCount(), 3);
        QVERIFY(dialog.allCheckBox()->isEnabled());
        // The file column shows only the name, while the video row gets the full path
        // "/videos/zwei.mp4".
        QCOMPARE(fileText(dialog, 1), QStringLiteral("zwei.mp4"));
        for (int row = 0; row < 3; ++row) {
            choose(dialog, row, Rows::eColumnHome, homeless.contains(row) ? nullptr : w.teamA);
            choose(dialog, row, Rows::eColumnGuest, guestless.contains(row) ? nullptr : w.teamB);
            check(dialog, row, checkedRows.contains(row));
        }
        // The highest video id before the click, so the queries below see only the videos this
        // import writes.
        const QString videosBefore = QString::number(rows(w.db.get(), "SELECT MAX(id) FROM video").first().toInt());
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        // Every success toast the database sends during the import is counted here.
        QSignalSpy toast(w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonImport")->click();

        // Toasts come first, then boxes, joined by ','; with neither the joined text is empty and
        // matches the "" of the nothing-checked row.
        QStringList messages;
        for (const auto &t : toast)
            messages << "toast:" + t.at(0).toString();
        for (const auto &b : boxes)
            messages << "warning:" + b.text;
        QCOMPARE(messages.join(','), FETCHED(QString, message));
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT filename, heim, gast, bemerkung, saison FROM video WHERE id > %1 "
                                                 "ORDER BY id").arg(videosBefore)),
                 FETCHED(QStringList, videos));
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT v.filename, c.von, c.bis, c.bemerkung FROM clip c JOIN video v "
                                                 "ON v.id = c.video WHERE v.id > %1 ORDER BY c.id").arg(videosBefore)),
                 FETCHED(QStringList, clips));
        QCOMPARE(dialog.rowCount(), FETCHED(int, rowsLeft));
        // After an import no remaining row is checked, including the rows that were left out for a
        // missing team.
        for (int row = 0; row < dialog.rowCount(); ++row)
            QVERIFY(!isChecked(dialog, row));
        // The connection must still answer a plain query after the import.
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT date('now')")).size(), 1);
    }

    // A video whose scenes are refused lands not at all: no video without
    // its clips, and a retry writes it once.
    void refusedSceneLeavesNoVideo()
    {
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        read(dialog);
        choose(dialog, 0, Rows::eColumnHome, w.teamA);
        choose(dialog, 0, Rows::eColumnGuest, w.teamB);
        check(dialog, 0, true);
        const QString videosBefore = QString::number(rows(w.db.get(), "SELECT MAX(id) FROM video").first().toInt());
        QSqlQuery trigger(w.db->getSqlDatabase());
        // The temporary trigger aborts every insert into clip, so the video's scenes cannot be
        // written.
        QVERIFY(trigger.exec("CREATE TEMP TRIGGER refuse BEFORE INSERT ON clip BEGIN SELECT RAISE(ABORT, 'no'); END"));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok", "Ok"}, &boxes);
        QSignalSpy toast(w.db.get(), &BX_DataBase::showToast);

        dialog.findChild<QPushButton *>("pushButtonImport")->click();
        // No toast for a failed write; the last box counts the video that could not be written, no
        // new video row remains, and all three rows stay in the dialog.
        QCOMPARE(toast.size(), 0);
        QVERIFY(!boxes.isEmpty());
        QCOMPARE(boxes.last().text, QStringLiteral("1 Video konnte nicht in die Datenbank geschrieben werden."));
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT filename FROM video WHERE id > %1").arg(videosBefore)),
                 QStringList());
        QCOMPARE(dialog.rowCount(), 3);

        QVERIFY(trigger.exec("DROP TRIGGER refuse"));
        // The failed import left row 0 unchecked, so it is checked again before the retry.
        check(dialog, 0, true);
        dialog.findChild<QPushButton *>("pushButtonImport")->click();
        // Without the trigger the retry writes eins once, with both of its clips, and its row
        // leaves the dialog.
        QCOMPARE(toast.size(), 1);
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT filename FROM video WHERE id > %1").arg(videosBefore)),
                 QStringList{"/videos/eins.mp4"});
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT c.von FROM clip c JOIN video v ON v.id = c.video "
                                                 "WHERE v.id > %1 ORDER BY c.id").arg(videosBefore)),
                 (QStringList{"00:01:00", "00:02:05"}));
        QCOMPARE(dialog.rowCount(), 2);
    }

    void choicesStayWithTheirVideo()
    {
        // No recording list: the boxes of this test are answered and not checked.
        BX_Util_MessageBox::answerWith({});
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        read(dialog);
        choose(dialog, 0, Rows::eColumnHome, w.teamA);
        choose(dialog, 0, Rows::eColumnGuest, w.teamB);
        choose(dialog, 1, Rows::eColumnHome, w.teamB);
        choose(dialog, 1, Rows::eColumnGuest, w.teamC);
        // Row 2 gets a new description and a home team but no guest, so of the checked rows 2 and
        // 0 only row 0 can be written.
        describe(dialog, 2, QStringLiteral("geändert"));
        choose(dialog, 2, Rows::eColumnHome, w.teamC);
        check(dialog, 2, true);
        check(dialog, 0, true);
        BX_Util_MessageBox::answerWith({});

        dialog.findChild<QPushButton *>("pushButtonImport")->click();

        // the first video went; the others moved up with their own choices
        QCOMPARE(dialog.rowCount(), 2);
        // Rows 1 and 2 moved up to 0 and 1 and kept their own teams and text; row 2's guest is
        // still 0.
        QCOMPARE(fileText(dialog, 0), QStringLiteral("zwei.mp4"));
        QCOMPARE(teamOf(dialog, 0, Rows::eColumnHome), w.teamB->id);
        QCOMPARE(teamOf(dialog, 0, Rows::eColumnGuest), w.teamC->id);
        QCOMPARE(fileText(dialog, 1), QStringLiteral("drei.mp4"));
        QCOMPARE(cell(dialog, 1, Rows::eColumnDescription).data().toString(), QStringLiteral("geändert"));
        QCOMPARE(teamOf(dialog, 1, Rows::eColumnHome), w.teamC->id);
        QCOMPARE(teamOf(dialog, 1, Rows::eColumnGuest), 0);
    }

    void homeTeamWithoutSeasonGivesSeasonZero()
    {
        auto *teams = w.model<BX_DB_TableModelTeam>(eEntityTeam);
        // The last argument 0 gives the team no season.
        BX_DB_Entity *loose = teams->addTeam(w.tvA->id, w.damen->id, w.oberliga->id, 0);
        QVERIFY(loose);
        teams->select();
        BX_DB_XMLReader reader(w.db.get());
        reader.readVideosFromXML(writeXml(QStringLiteral("three.xml"), QString::fromUtf8(threeVideos)));
        // The teams are set on the read element itself and element 1, zwei.mp4, is written
        // directly without the dialog.
        reader.elements.at(1)->heim = loose->id;
        reader.elements.at(1)->gast = w.teamA->id;
        QVERIFY(reader.writeVideoToDataBase(1));
        // The home team has no season, so the video is written with saison 0.
        QCOMPARE(rows(w.db.get(), QStringLiteral("SELECT saison, heim, gast FROM video WHERE filename = '/videos/zwei.mp4'")),
                 QStringList{QStringLiteral("0|%1|%2").arg(loose->id).arg(w.teamA->id)});
        // Index 3 lies past the three elements read, and the write returns false.
        QVERIFY(!reader.writeVideoToDataBase(3));
    }

    void selectAllChecksEveryRow()
    {
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        read(dialog);
        // One click checks all three rows; a second click unchecks them again, probed on row 1.
        dialog.allCheckBox()->click();
        QList<bool> states;
        for (int row = 0; row < 3; ++row)
            states << isChecked(dialog, row);
        QCOMPARE(states, (QList<bool>{true, true, true}));
        dialog.allCheckBox()->click();
        QVERIFY(!isChecked(dialog, 1));
    }

    void teamBoxesListTeamsAndFollowNewOnes()
    {
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        read(dialog);
        const int before = teamCount(dialog, 0, Rows::eColumnHome);
        // the first entry and the three teams
        QCOMPARE(before, 4);
        // A home team is chosen first, so the check at the end shows that a new team keeps the
        // row's choice.
        choose(dialog, 0, Rows::eColumnHome, w.teamB);
        QSignalSpy asked(w.db.get(), &BX_DataBase::showDialogTeam);
        // The button only asks the database to show the team dialog, once; the test then writes
        // the team itself through the team model, as that dialog would.
        dialog.findChild<QPushButton *>("pushButtonAddTeam")->click();
        QCOMPARE(asked.count(), 1);
        // the team dialog writes a new team
        auto *teams = w.model<BX_DB_TableModelTeam>(eEntityTeam);
        QVERIFY(teams->insertTeam(w.sgC->id, w.damen->id, w.landesliga->id, w.saison->id));
        QVERIFY(teams->submitModel());
        // Both the home box of row 0 and the guest box of row 2 now list one entry more.
        QCOMPARE(teamCount(dialog, 0, Rows::eColumnHome), before + 1);
        QCOMPARE(teamCount(dialog, 2, Rows::eColumnGuest), before + 1);
        QCOMPARE(teamOf(dialog, 0, Rows::eColumnHome), w.teamB->id);
    }

    void startFolder_data()
    {
        // Each row is the value stored under the dialog's settings key and the folder the file
        // request must start in.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("folder");
        const QString temp = BX_Test::tempPath();
        QTest::newRow("nothing stored: home") << "" << QDir::homePath();
        // A stored file path starts the request in its folder, a stored folder in itself.
        QTest::newRow("a file: its folder") << temp + "/sub/last.xml" << temp + "/sub";
        QTest::newRow("a folder: itself") << temp << temp;
    }
    void startFolder()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty())
            QSettings().setValue(BX_UI_Dialog_ImportVideoTracker::settingsKey(), stored);
        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        QString asked;
        // The stub keeps the folder the dialog asks in and returns no file, so nothing is read and
        // the dialog stays empty.
        BX_Util_Dialogs::setFileProvider([&asked](const BX_Util_Dialogs::FileRequest &request, QString *) {
            asked = request.directory;
            return QStringList{};
        });
        dialog.findChild<QPushButton *>("pushButtonReadXML")->click();
        // Both sides are made absolute, so a path given in another form still compares equal.
        QCOMPARE(QDir(asked).absolutePath(), QDir(FETCHED(QString, folder)).absolutePath());
        QCOMPARE(dialog.rowCount(), 0);
    }
};

// Both classes are registered with BX_TEST_CLASS; the moc include gives them the code that
// Q_OBJECT in a .cpp file needs.
BX_TEST_CLASS(TstTrackerReader)
BX_TEST_CLASS(TstTrackerImport)
#include "tst_trackerimport.moc"
