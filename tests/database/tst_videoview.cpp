// The video list: its filter per selection kind, the cells (also for a
// missing team or club), date and remark edited through the delegate's real
// editors, opening a video, saving and dropping edits, and its sort order.
#include "BX_DB_DelegateVideoTool.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_TestMediaFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using BX_TestMedia::World;

namespace {

BX_DB_ViewModelVideoTool *videoModel(World &w)
{
    // Returns null if the database's video tool view model is of another type.
    return qobject_cast<BX_DB_ViewModelVideoTool *>(w.db->getViewModel(eViewVideoTool));
}

// the file names of the listed videos, sorted
QStringList fileNames(const QAbstractItemModel *model)
{
    // Reads column 5, the file name, of each row and sorts the names, so the check ignores row
    // order.
    QStringList names;
    for (int r = 0; r < model->rowCount(); ++r)
        names << model->index(r, 5).data().toString();
    names.sort();
    return names;
}

int rowOfFile(const QAbstractItemModel *model, const QString &file)
{
    // Returns the first row whose column 5 equals the file, or -1 when none does.
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 5).data().toString() == file)
            return r;
    return -1;
}

} // namespace

class TstVideoView : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void filterPerSelection_data()
    {
        // The three names are looked up in the entity map below; an empty name gives nullptr, so
        // unused levels select nothing.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("grandparent");
        QTest::addColumn<QStringList>("files");

        // before each row the list shows team C's videos (bc, ac)
        QTest::newRow("season") << "saison" << "" << "" << QStringList{"ab.mp4", "bc.mp4"};
        QTest::newRow("other season") << "saison2" << "" << "" << QStringList{"ac.mp4"};
        QTest::newRow("team") << "teamA" << "saison" << "" << QStringList{"ab.mp4", "ac.mp4"};
        QTest::newRow("league under season") << "landesliga" << "saison" << ""
                                             << QStringList{"ab.mp4", "bc.mp4"};
        QTest::newRow("club under season") << "tvA" << "saison" << "" << QStringList{"ab.mp4", "ac.mp4"};
        QTest::newRow("playbook entry under team") << "pbBWelle" << "teamB" << ""
                                                   << QStringList{"ab.mp4", "bc.mp4"};
        QTest::newRow("set play under team") << "kreuzen" << "teamA" << "" << QStringList{"ab.mp4", "ac.mp4"};
        QTest::newRow("situation under team") << "gegenstoss" << "teamB" << ""
                                              << QStringList{"ab.mp4", "bc.mp4"};
        QTest::newRow("player under team") << "anna" << "teamA" << "" << QStringList{"ab.mp4", "ac.mp4"};
        QTest::newRow("player without team") << "anna" << "" << ""
                                             << QStringList{"ab.mp4", "ac.mp4", "bc.mp4"};
        QTest::newRow("video under team") << "videoAB" << "teamB" << "" << QStringList{"ab.mp4", "bc.mp4"};
        QTest::newRow("video under player under team")
            << "videoAB" << "anna" << "teamA" << QStringList{"ab.mp4", "ac.mp4"};
        // Here the video's grandparent is a season, not a team, and the expected list equals team
        // C's list shown first.
        QTest::newRow("video without team above") << "videoAB" << "anna" << "saison"
                                                  << QStringList{"ac.mp4", "bc.mp4"};
        // With nothing selected the expected files are again those of team C from the setup step.
        QTest::newRow("nothing") << "" << "" << "" << QStringList{"ac.mp4", "bc.mp4"};
    }
    void filterPerSelection()
    {
        QFETCH(QString, current);
        QFETCH(QString, parent);
        QFETCH(QString, grandparent);
        QFETCH(QStringList, files);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        // QMap::value returns nullptr for the empty key, which w.select receives for unused
        // levels.
        const QMap<QString, BX_DB_Entity *> entities{
            {"saison", w.saison},     {"saison2", w.saison2},       {"teamA", w.teamA},
            {"teamB", w.teamB},       {"landesliga", w.landesliga}, {"tvA", w.tvA},
            {"pbBWelle", w.pbBWelle}, {"kreuzen", w.kreuzen},       {"gegenstoss", w.gegenstoss},
            {"anna", w.anna},         {"videoAB", w.videoAB}};
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        // Team C under the season is selected and checked first, so each row proves its own filter
        // replaced a real earlier list.
        w.select(eViewVideoTool, w.teamC, w.saison);
        QVERIFY(model->updateVideo());
        QCOMPARE(fileNames(model), (QStringList{"ac.mp4", "bc.mp4"}));

        w.select(eViewVideoTool, entities.value(current), entities.value(parent), entities.value(grandparent));
        QVERIFY(model->updateVideo());
        QCOMPARE(fileNames(model), files);
    }

    void cells()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
        auto *teams = w.model<BX_DB_TableModelTeam>(eEntityTeam);
        // a team whose club is gone, and a guest team that does not exist
        BX_DB_Entity *orphan = teams->addTeam(77, w.herren->id, w.oberliga->id, w.saison->id);
        QVERIFY(orphan);
        // The guest id 99 names no team; the row expected for x.mp4 shows empty home and guest
        // cells for this video.
        QVERIFY(videos->addVideo(BX_Util_Date(QDate(2023, 12, 24)), orphan->id, 99, BX_Util_String("x.mp4"),
                                 BX_Util_String("Lost"), w.saison->id, BX_Util_String("u")));
        w.select(eViewVideoTool, w.saison);
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        model->updateVideo();
        // Seven columns, yet the titles loop asks for eight: the eighth header, past the last
        // column, must come back empty.
        QCOMPARE(model->columnCount(), 7);
        QStringList titles;
        for (int c = 0; c < 8; ++c)
            titles << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"", "Datum", "Heim", "Gast", "Bemerkung", "Dateiname", "URL", ""}));
        // Only horizontal headers in the display role carry text.
        QVERIFY(!model->headerData(1, Qt::Vertical).isValid());
        QVERIFY(!model->headerData(1, Qt::Horizontal, Qt::EditRole).isValid());

        // Joins all seven cells of a row with '|'.
        const auto rowText = [model](int row) {
            QStringList cells;
            for (int c = 0; c < 7; ++c)
                cells << model->index(row, c).data().toString();
            return cells.join(QLatin1Char('|'));
        };
        // Home and guest ids resolve to team texts, while column 0 stays empty.
        QCOMPARE(rowText(rowOfFile(model, "bc.mp4")),
                 QStringLiteral("|05.11.2023|HC Birke|SG Cedern|Auswaerts|bc.mp4|http://example.org/bc"));
        QCOMPARE(rowText(rowOfFile(model, "x.mp4")), QStringLiteral("|24.12.2023|||Lost|x.mp4|u"));
        // Column 0 carries no display data, and the date cell gives nothing for the edit role.
        QVERIFY(!model->index(0, 0).data().isValid());
        QVERIFY(!model->index(0, 1).data(Qt::EditRole).isValid());
        // The club column is flagged editable, although the delegate opens no editor there and
        // setData refuses it, as later tests show.
        QVERIFY(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    }

    void editThroughDelegate()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        w.select(eViewVideoTool, w.teamA, w.saison);
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        model->updateVideo();
        // The view runs on the sort proxy, so rows found by rowOfFile here are proxy rows.
        BX_DB_SortTableModel *proxy = w.db->getSortViewModel(eViewVideoTool);
        proxy->refillForCurrentView(model);
        QTableView view;
        view.setItemDelegate(new BX_DB_DelegateVideoTool(w.db.get(), model, &view));
        view.setModel(proxy);
        view.resize(900, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // One modelChanged per committed edit: the date and the remark give two.
        QSignalSpy changed(model, &BX_DB_ViewModel::modelChanged);
        const int row = rowOfFile(proxy, "ab.mp4");
        // A click selects the cell, then a double click opens its editor under the view's default
        // edit triggers.
        const auto openEditor = [&view, proxy, row](int column) {
            const QPoint at = view.visualRect(proxy->index(row, column)).center();
            QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
        };

        // the date: one day later with the arrow key
        openEditor(1);
        // The editor is created as a child of the viewport.
        auto *dateEdit = view.viewport()->findChild<QDateEdit *>();
        QVERIFY(dateEdit);
        QCOMPARE(dateEdit->displayFormat(), QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(dateEdit->date(), QDate(2023, 10, 1));
        // With the day section current, Up adds one day, 01.10.2023 becoming 02.10.2023, and
        // Return commits it.
        dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(dateEdit, Qt::Key_Up);
        QTest::keyClick(dateEdit, Qt::Key_Return);
        // Lets the commit reach the model before the cell is read.
        QCoreApplication::processEvents();
        QCOMPARE(proxy->index(row, 1).data().toString(), QStringLiteral("02.10.2023"));

        // the remark
        openEditor(4);
        auto *lineEdit = view.viewport()->findChild<QLineEdit *>();
        QVERIFY(lineEdit);
        QCOMPARE(lineEdit->text(), QStringLiteral("Heimspiel"));
        // Selecting all first makes the typed text replace Heimspiel rather than join it.
        lineEdit->selectAll();
        QTest::keyClicks(lineEdit, QStringLiteral("Derby"));
        QTest::keyClick(lineEdit, Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(changed.count(), 2);
        QVERIFY(model->isDirty());
        // The file keeps the old date until accept: edits stay pending in the model.
        QCOMPARE(w.stored("video", "datum", w.videoAB->id), QStringLiteral("01.10.2023"));
        QVERIFY(model->accept());
        QVERIFY(!model->isDirty());
        QCOMPARE(w.stored("video", "datum", w.videoAB->id), QStringLiteral("02.10.2023"));
        QCOMPARE(w.stored("video", "bemerkung", w.videoAB->id), QStringLiteral("Derby"));

        // no editor for the club and file columns (the closed ones are gone first)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(view.viewport()->findChildren<QLineEdit *>().size(), 0);
        for (int column : {2, 3, 5, 6}) {
            openEditor(column);
            QCOMPARE(view.viewport()->findChildren<QLineEdit *>().size()
                         + view.viewport()->findChildren<QDateEdit *>().size(),
                     0);
        }
    }

    void setDataBySelection_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("storedRemark");
        QTest::addColumn<QString>("storedDate");

        // The date is given in Qt::TextDate form, not dd.MM.yyyy, yet the team row expects
        // 03.09.2023 stored, so setData must read that form.
        const QVariant remark(QStringLiteral("Neu"));
        const QVariant date(QDate(2023, 9, 3).toString(Qt::TextDate));
        QTest::newRow("team, remark") << "team" << 4 << remark << true << "Neu" << "01.10.2023";
        QTest::newRow("team, date") << "team" << 1 << date << true << "Heimspiel" << "03.09.2023";
        // A text that is no date is refused and leaves the stored date as it was.
        QTest::newRow("team, text that is no date") << "team" << 1 << QVariant(QStringLiteral("bald")) << false
                                                    << "Heimspiel" << "01.10.2023";
        // Column 0 accepts the edit, returning true, but changes neither stored field.
        QTest::newRow("team, magnifier") << "team" << 0 << remark << true << "Heimspiel" << "01.10.2023";
        QTest::newRow("team, club") << "team" << 2 << remark << false << "Heimspiel" << "01.10.2023";
        QTest::newRow("team, file name") << "team" << 5 << remark << false << "Heimspiel" << "01.10.2023";
        QTest::newRow("set play, remark") << "kreuzen" << 4 << remark << true << "Heimspiel" << "01.10.2023";
        // With nothing selected even the remark is refused.
        QTest::newRow("nothing, remark") << "" << 4 << remark << false << "Heimspiel" << "01.10.2023";
    }
    void setDataBySelection()
    {
        QFETCH(QString, selection);
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(bool, result);
        QFETCH(QString, storedRemark);
        QFETCH(QString, storedDate);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        w.select(eViewVideoTool, w.teamA, w.saison);
        model->updateVideo();
        // The row is taken with team A current; only then is the selection under test applied.
        const int row = rowOfFile(model, "ab.mp4");
        BX_DB_Entity *current = selection == QLatin1String("team")      ? w.teamA
                              : selection == QLatin1String("kreuzen") ? w.kreuzen
                                                                      : nullptr;
        w.select(eViewVideoTool, current, w.teamA);
        QCOMPARE(model->setData(model->index(row, column), value, Qt::EditRole), result);
        // Whatever the selection, setData in the display role returns false.
        QVERIFY(model->setData(model->index(row, column), value, Qt::DisplayRole) == false);
        // Accept runs in every row, also after a refusal, and the stored remark and date show
        // what, if anything, was written.
        QVERIFY(model->accept());
        QCOMPARE(w.stored("video", "bemerkung", w.videoAB->id), storedRemark);
        QCOMPARE(w.stored("video", "datum", w.videoAB->id), storedDate);
    }

    // A removed video takes its clips along: a clip left behind would belong
    // to the next video that gets the freed id when the file is opened again.
    void removedVideoTakesItsClips()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        w.select(eViewVideoTool, w.teamA, w.saison);
        model->updateVideo();
        // Video AB starts with three clips.
        QCOMPARE(w.db->getTableModel(eEntityClip)->getEntitesWithEntity(w.videoAB).size(), 3);
        QSet<int> rows{w.db->getTableModel(eEntityVideo)->rowOfId(w.videoAB->id)};
        QVERIFY(model->removeRows(rows));
        QVERIFY(w.videoAB->isRemoved());
        // pending until the accept: the clips are still stored
        QCOMPARE(w.stored("clip", "video", w.clip1->id), QString::number(w.videoAB->id));
        QVERIFY(model->accept());
        QCOMPARE(w.stored("video", "id", w.videoAB->id), QStringLiteral("<none>"));
        for (BX_DB_Entity *clip : {w.clip1, w.clip2, w.clip3}) {
            QCOMPARE(w.stored("clip", "id", clip->id), QStringLiteral("<none>"));
            QVERIFY(clip->isRemoved());
            // Each clip is deleted in the file, marked removed and no longer found in the clip
            // table model.
            QVERIFY(w.db->getTableModel(eEntityClip)->getEntity(clip->id) == nullptr);
        }
        QVERIFY(w.db->getTableModel(eEntityVideo)->getEntity(w.videoAB->id) == nullptr);
        // No row may reference a deleted one afterwards.
        QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), QStringList());
        QVERIFY(!model->isDirty());
    }

    void rejectDropsEdits()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        w.select(eViewVideoTool, w.teamA, w.saison);
        model->updateVideo();
        QVERIFY(!model->isDirty());
        // The remark of ac.mp4 starts empty, as the check after reject shows.
        QVERIFY(model->setData(model->index(rowOfFile(model, "ac.mp4"), 4), QStringLiteral("x"), Qt::EditRole));
        QVERIFY(model->isDirty());
        QVERIFY(model->reject());
        QVERIFY(!model->isDirty());
        // Reject puts back the empty remark.
        QCOMPARE(model->index(rowOfFile(model, "ac.mp4"), 4).data().toString(), QString());
        // With nothing pending, accept still succeeds.
        QVERIFY(model->accept());
    }

    void setEntity_data()
    {
        QTest::addColumn<int>("clipFilter");
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("team"); // empty: refused

        // A set clip filter makes setEntity refuse, even with a team selected.
        QTest::newRow("clip filter set") << 1 << "teamB" << "ab.mp4" << "";
        // With a team selected, that team is emitted, whether it is the video's guest or home
        // team.
        QTest::newRow("selected guest team") << 0 << "teamB" << "ab.mp4" << "teamB";
        QTest::newRow("selected home team") << 0 << "teamA" << "ab.mp4" << "teamA";
        // With a season selected the expected team is teamB, named by the row as bc.mp4's home
        // team.
        QTest::newRow("season: home team") << 0 << "saison" << "bc.mp4" << "teamB";
    }
    void setEntity()
    {
        QFETCH(int, clipFilter);
        QFETCH(QString, selection);
        QFETCH(QString, file);
        QFETCH(QString, team);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        const QMap<QString, BX_DB_Entity *> entities{
            {"teamA", w.teamA}, {"teamB", w.teamB}, {"saison", w.saison}};
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        w.select(eViewVideoTool, entities.value(selection), w.saison);
        // The clip filter is set on the current selection before the list is updated.
        w.db->getCurrent()->currentClipFilter = clipFilter;
        model->updateVideo();
        BX_DB_SortTableModel *proxy = w.db->getSortViewModel(eViewVideoTool);
        proxy->refillForCurrentView(model);
        // Sorting descending makes the index a proxy index whose row may differ from the model's,
        // which setEntity has to handle.
        proxy->sort(1, Qt::DescendingOrder);
        // Each emission carries the team, the video and the signal type, checked in that order
        // below.
        QSignalSpy opened(model, &BX_DB_ViewModel::teamEntityChanged);
        const QModelIndex index = proxy->index(rowOfFile(proxy, file), 0);
        // The result is true exactly when a team is expected, and a refusal emits nothing.
        QCOMPARE(model->setEntity(index), !team.isEmpty());
        if (team.isEmpty()) {
            QCOMPARE(opened.count(), 0);
            return;
        }
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.at(0).at(0).value<BX_DB_Entity *>(), entities.value(team));
        QCOMPARE(QString(opened.at(0).at(1).value<BX_DB_Entity *>()->filename()), file);
        QCOMPARE(opened.at(0).at(2).value<eSignalType>(), eSignalChildrenChanged);
    }

    void lesserVideo_data()
    {
        // Date trace: v2 (15.01) comes first; v1, v3 and v4 share 01.02 and order by home, Amsel
        // before Birke, so v4 is last; v1 and v3 share Amsel and order by guest, Adler before
        // Birke, giving v2, v3, v1, v4, and descending is the exact reverse.
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("ascending"); // file names top to bottom
        QTest::addColumn<QStringList>("descending");

        // v1: 01.02.2023 Amsel Birke z; v2: 15.01.2023 Cedern Birke y;
        // v3: 01.02.2023 Amsel Adler x; v4: 01.02.2023 Birke Birke w
        QTest::newRow("date: by day, equal days by home then guest")
            << 1 << QStringList{"v2", "v3", "v1", "v4"} << QStringList{"v4", "v1", "v3", "v2"};
        // Guest trace: Adler puts v3 first; v1, v2 and v4 share Birke and order by date, so v2
        // (15.01) leads, then v1 and v4 by home, Amsel before Birke.
        QTest::newRow("guest: equal texts by date, then home")
            << 3 << QStringList{"v3", "v2", "v1", "v4"} << QStringList{"v4", "v1", "v2", "v3"};
        // Remarks w, x, y, z give v4, v3, v2, v1.
        QTest::newRow("remark") << 4 << QStringList{"v4", "v3", "v2", "v1"}
                                << QStringList{"v1", "v2", "v3", "v4"};
    }
    void lesserVideo()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QFETCH(QStringList, descending);
        QStandardItemModel source;
        // column 0 of v1 reads like a placeholder; this list pins nothing
        const QList<QStringList> rows{{"<alle>", "01.02.2023", "Amsel", "Birke", "z", "v1", ""},
                                      {"", "15.01.2023", "Cedern", "Birke", "y", "v2", ""},
                                      {"", "01.02.2023", "Amsel", "Adler", "x", "v3", ""},
                                      {"", "01.02.2023", "Birke", "Birke", "w", "v4", ""}};
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items << new QStandardItem(text);
            source.appendRow(items);
        }
        BX_DB_SortTableModel proxy(nullptr, eViewVideoTool, eEntityTeam);
        proxy.setSourceModel(&source);
        // Reads column 5, the file name, top to bottom in the proxy.
        const auto order = [&proxy]() {
            QStringList files;
            for (int r = 0; r < proxy.rowCount(); ++r)
                files << proxy.index(r, 5).data().toString();
            return files;
        };
        proxy.sort(column, Qt::AscendingOrder);
        QCOMPARE(order(), ascending);
        proxy.sort(column, Qt::DescendingOrder);
        QCOMPARE(order(), descending);
    }
};

BX_TEST_CLASS(TstVideoView)

#include "tst_videoview.moc"
