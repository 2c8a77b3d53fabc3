// The clip list and a collection's export table: filter per selection,
// cells (the home side's set play, situation and player), saving and
// dropping edits, rate texts, the painting of long remarks and the list's
// sort order.
#include "BX_DB_DelegateVideoClipExport.h"
#include "BX_DB_DelegateVideoClips.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_ViewModelVideoClipExport.h"
#include "BX_DB_ViewModelVideoClips.h"
#include "BX_TestDataBaseFixture.h"
#include "BX_TestMediaFixture.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using BX_TestMedia::World;

namespace {

// Looks up the view model registered for eViewVideoClips and casts it; qobject_cast gives null if
// that model is of another class, and each test that uses the result calls through it without a
// check.
BX_DB_ViewModelVideoClips *clipsModel(World &w)
{
    return qobject_cast<BX_DB_ViewModelVideoClips *>(w.db->getViewModel(eViewVideoClips));
}

// the remarks of the listed clips, sorted
QStringList remarks(const QAbstractItemModel *model)
{
    // Reads column 1, the remark, of every row and sorts the texts, so the comparison in
    // filterPerSelection does not depend on the order in which the model lists its clips.
    QStringList texts;
    for (int r = 0; r < model->rowCount(); ++r)
        texts << model->index(r, 1).data().toString();
    texts.sort();
    return texts;
}

// Joins every column of one row with '|', so a whole row can be compared as one string; a line
// break inside a remark stays in the string as it is.
QString rowText(const QAbstractItemModel *model, int row)
{
    QStringList cells;
    for (int c = 0; c < model->columnCount(); ++c)
        cells << model->index(row, c).data().toString();
    return cells.join(QLatin1Char('|'));
}

} // namespace

// Tests the clip list's view model and the collection export model (their filters, cells, headers,
// dirty state, accept and reject), the two delegates' text and painting, and the clip ordering of
// the sort proxy.
class TstClipViews : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test, so settings stored by one test cannot change the outcome of the next.
    void init() { BX_Test::clearSettings(); }

    // Each row names the selected entity and the one above it by key into the map built in
    // filterPerSelection; an empty or unknown key makes QMap::value return nullptr, so "nothing"
    // and "video without parent" select null entities.
    void filterPerSelection_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("clips"); // remarks
        QTest::addColumn<bool>("none");         // the filter is "1 = 2"

        // A remark with a line break, so the list must hand back a multi-line remark unchanged.
        const QString c1 = QStringLiteral("Tempo\nGegenstoss");
        QTest::newRow("video under team") << "videoAB" << "teamA" << QStringList{"Gast", "Sperre am Kreis", c1}
                                          << false;
        QTest::newRow("video under player") << "videoAB" << "berta"
                                            << QStringList{"Gast", "Sperre am Kreis"} << false;
        QTest::newRow("player under team") << "anna" << "teamA" << QStringList{c1} << false;
        QTest::newRow("situation under team") << "gegenstoss" << "teamA" << QStringList{c1} << false;
        QTest::newRow("playbook entry under team") << "pbAKreuzen" << "teamA" << QStringList{"Gast", c1}
                                                   << false;
        QTest::newRow("situation under team without videos") << "gegenstoss" << "teamC" << QStringList{}
                                                             << false;
        // The last five rows expect no clips and the "1 = 2" filter, while the situation under
        // team C expects no clips under a real filter; the none column tells these two kinds of
        // empty result apart.
        QTest::newRow("team") << "teamA" << "saison" << QStringList{} << true;
        QTest::newRow("season") << "saison" << "" << QStringList{} << true;
        QTest::newRow("set play") << "kreuzen" << "teamA" << QStringList{} << true;
        QTest::newRow("nothing") << "" << "" << QStringList{} << true;
        // no stale rows of the earlier selection when the entity above is missing
        QTest::newRow("video without parent") << "videoAB" << "" << QStringList{} << true;
    }
    // Fetches the row, builds a fresh world and maps the row's keys to its entities before any
    // selection is made.
    void filterPerSelection()
    {
        QFETCH(QString, current);
        QFETCH(QString, parent);
        QFETCH(QStringList, clips);
        QFETCH(bool, none);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        // team C plays in no video with clips; it has no playbook entry of its own
        const QMap<QString, BX_DB_Entity *> entities{
            {"videoAB", w.videoAB}, {"teamA", w.teamA},           {"teamC", w.teamC},
            {"berta", w.berta},     {"anna", w.anna},             {"gegenstoss", w.gegenstoss},
            {"saison", w.saison},   {"pbAKreuzen", w.pbAKreuzen}, {"kreuzen", w.kreuzen}};
        BX_DB_ViewModelVideoClips *model = clipsModel(w);
        // an earlier selection that shows every clip of the video
        w.select(eViewVideoTool, w.videoAB, w.teamA);
        // The earlier selection fills the model with all three clips of the video, so a row that
        // expects no clips shows that the old rows were dropped and not left standing.
        model->updateClips();
        QCOMPARE(model->rowCount(), 3);

        w.select(eViewVideoTool, entities.value(current), entities.value(parent));
        model->updateClips();
        QCOMPARE(remarks(model), clips);
        // The none flag is checked by comparing the filter text exactly, not by counting rows.
        QCOMPARE(model->clipModel()->filter() == QLatin1String("1 = 2"), none);
    }

    // Checks headers, cell texts and flags of the list for video AB under team A.
    void cells()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoClips *model = clipsModel(w);
        w.select(eViewVideoClips, w.videoAB, w.teamA);
        model->updateClips();
        QCOMPARE(model->rowCount(), 3);
        // The model has five columns, yet six titles are read: the sixth, past the last column,
        // must come back empty.
        QCOMPARE(model->columnCount(), 5);
        QStringList titles;
        for (int c = 0; c < 6; ++c)
            titles << model->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Zeit", "Beschreibung", "Auslöseh.", "Situation", "Spieler", ""}));
        // An invalid vertical header means the list shows no row numbers.
        QVERIFY(!model->headerData(0, Qt::Vertical).isValid());

        QStringList rows;
        for (int r = 0; r < model->rowCount(); ++r)
            rows << rowText(model, r);
        // The rows are sorted as strings so the expected list does not depend on row order; the
        // time column sorts them by start.
        rows.sort();
        // columns 2 to 4: the home side's set play (through its playbook
        // entry), situation and first player; "-" when the home side has none
        QCOMPARE(rows, (QStringList{"0:01:00 - 0:01:20|Tempo\nGegenstoss|Kreuzen|Gegenstoss|Anna Alt",
                                    "0:02:00 - 0:02:30|Gast|-|-|-",
                                    "0:03:05 - 0:03:40|Sperre am Kreis|Sperre|Positionsangriff|Berta Bach"}));
        // Past the last column there is no data, the time cell gives nothing for EditRole, and the
        // remark cell is selectable but not editable.
        QVERIFY(!model->index(0, 5).data().isValid());
        QVERIFY(!model->index(0, 0).data(Qt::EditRole).isValid());
        QVERIFY(!(model->flags(model->index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(model->flags(model->index(0, 1)) & Qt::ItemIsSelectable);
    }

    // Checks which pending changes make the list dirty and which ones accept and reject act on.
    void dirtyAcceptReject()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoClips *model = clipsModel(w);
        w.select(eViewVideoClips, w.videoAB, w.teamA);
        model->updateClips();
        auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);

        // only the video model holds a change: not dirty, yet accept writes it
        QVERIFY(videos->setBemerkung(static_cast<BX_DB_EntityVideo *>(w.videoAB), BX_Util_String("Derby")));
        // isDirty ignores a change held only by the video model, yet accept still writes it, as
        // the stored "Derby" shows.
        QVERIFY(!model->isDirty());
        QVERIFY(model->accept());
        QCOMPARE(w.stored("video", "bemerkung", w.videoAB->id), QStringLiteral("Derby"));

        // a clip change: dirty; reject drops it and leaves the video model alone
        QVERIFY(clips->setBemerkung(static_cast<BX_DB_EntityClip *>(w.clip3), BX_Util_String("Neu")));
        QVERIFY(videos->setBemerkung(static_cast<BX_DB_EntityVideo *>(w.videoAB), BX_Util_String("Pokal")));
        QVERIFY(model->isDirty());
        // Reject drops the clip change only: afterwards the video model is still dirty and the
        // file keeps the old remark.
        QVERIFY(model->reject());
        QVERIFY(!model->isDirty());
        QVERIFY(videos->isDirty());
        QCOMPARE(w.stored("clip", "bemerkung", w.clip3->id), QStringLiteral("Sperre am Kreis"));

        // accept of a clip change
        QVERIFY(clips->setBemerkung(static_cast<BX_DB_EntityClip *>(w.clip3), BX_Util_String("Neu")));
        QVERIFY(model->accept());
        QVERIFY(!model->isDirty());
        // Accept of the clip change also writes the pending video remark and clears the video
        // model's dirty state, so "Pokal" is stored.
        QVERIFY(!videos->isDirty());
        QCOMPARE(w.stored("clip", "bemerkung", w.clip3->id), QStringLiteral("Neu"));
        QCOMPARE(w.stored("video", "bemerkung", w.videoAB->id), QStringLiteral("Pokal"));
    }

    // accepting the clip view is one action: a refused clip edit keeps the
    // situation renamed beside it from being written alone; both stay
    // pending, and the retry once the file takes it stores both
    void acceptIsOneAction()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoClips *model = clipsModel(w);
        w.select(eViewVideoClips, w.videoAB, w.teamA);
        model->updateClips();
        auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
        auto *situations = w.model<BX_DB_TableModelSituation>(eEntitySituation);
        QSqlQuery trigger(w.db->getSqlDatabase());
        // A trigger that aborts every update of the clip table makes the clip write inside accept
        // fail; the situation rename made next is the change that must not be stored on its own.
        QVERIFY(trigger.exec("CREATE TRIGGER no_clip BEFORE UPDATE ON clip BEGIN SELECT RAISE(ABORT, 'locked'); END"));
        QVERIFY(situations->setSituation(w.gegenstoss, BX_Util_String("Konter")));
        QVERIFY(clips->setBemerkung(static_cast<BX_DB_EntityClip *>(w.clip3), BX_Util_String("Neu")));

        // Collects the messages shown to the user; the failed accept must show exactly one.
        BX_TestDb::MessageCatcher messages;
        QVERIFY(!model->accept());
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(w.stored("situation", "name", w.gegenstoss->id), QStringLiteral("Gegenstoss"));
        QCOMPARE(w.stored("clip", "bemerkung", w.clip3->id), QStringLiteral("Sperre am Kreis"));
        // The file still holds the old values while both entities keep the new ones, so nothing is
        // lost and the retry has something to write.
        QCOMPARE(QString(w.gegenstoss->name()), QStringLiteral("Konter"));
        QCOMPARE(QString(w.clip3->bemerkung()), QStringLiteral("Neu"));
        QVERIFY(situations->isDirty());
        QVERIFY(clips->isDirty());
        QVERIFY(model->isDirty());

        QVERIFY(trigger.exec("DROP TRIGGER no_clip"));
        QVERIFY(model->accept());
        // Still one message: the successful retry shows none.
        QCOMPARE(messages.texts.size(), 1);
        QCOMPARE(w.stored("situation", "name", w.gegenstoss->id), QStringLiteral("Konter"));
        QCOMPARE(w.stored("clip", "bemerkung", w.clip3->id), QStringLiteral("Neu"));
        QCOMPARE(QString(w.gegenstoss->name()), QStringLiteral("Konter"));
        QCOMPARE(QString(w.clip3->bemerkung()), QStringLiteral("Neu"));
        QVERIFY(!model->isDirty());
    }

    // getViewModel builds the clip list model with view mode eViewVideoClips, while an export
    // model built directly reports eViewNone.
    void factoryBuildsClipModelOnly()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        QVERIFY(clipsModel(w));
        QCOMPARE(clipsModel(w)->getViewMode(), eViewVideoClips);
        BX_DB_ViewModelVideoClipExport exportModel(w.db.get());
        QCOMPARE(exportModel.getViewMode(), eViewNone);
    }

    // A rate is shown with one decimal and an "x": 0.33 rounds to "0.3x", and 1.0 keeps its ".0".
    void rateText_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("half") << 0.5 << "0.5x";
        QTest::newRow("normal") << 1.0 << "1.0x";
        QTest::newRow("double") << 2.0 << "2.0x";
        QTest::newRow("third") << 0.33 << "0.3x";
    }
    void rateText()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        QCOMPARE(BX_DB_ViewModelVideoClipExport::rateText(rate), text);
    }

    // The collection's code lists "id,rate" pairs joined by ';': clip 1 at 0.5, then clip 3 at
    // 1.0; clip 2 is added afterwards without a rate.
    void exportTable()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        auto *sammlungen = w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
        const QString code = QStringLiteral("%1,0.5;%2,1.0").arg(w.clip1->id).arg(w.clip3->id);
        BX_DB_EntitySammlung *sammlung = sammlungen->addSammlung(BX_Util_String("Best of"), BX_Util_String(code));
        QVERIFY(sammlung);
        sammlung->addClip(static_cast<BX_DB_EntityClip *>(w.clip2)); // the default rate

        BX_DB_ViewModelVideoClipExport model(w.db.get());
        // Before a collection is set the model has no rows but already four columns.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
        model.setSammlung(sammlung);
        QCOMPARE(model.rowCount(), 3);
        QStringList titles;
        // Five titles are read from four columns; the fifth must be empty.
        for (int c = 0; c < 5; ++c)
            titles << model.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titles, (QStringList{"Spiel", "Zeit", "Beschreibung", "Rate", ""}));
        // Rows follow the order of the collection, not the clip times: clip 3 at 0:03:05 comes
        // before clip 2 at 0:02:00, which was added last and shows the default "1.0x".
        QCOMPARE(rowText(&model, 0), QStringLiteral("TV Amsel - HC Birke|0:01:00 - 0:01:20|Tempo\nGegenstoss|0.5x"));
        QCOMPARE(rowText(&model, 1),
                 QStringLiteral("TV Amsel - HC Birke|0:03:05 - 0:03:40|Sperre am Kreis|1.0x"));
        QCOMPARE(rowText(&model, 2), QStringLiteral("TV Amsel - HC Birke|0:02:00 - 0:02:30|Gast|1.0x"));
        QVERIFY(!model.index(3, 0).data().isValid());
        QVERIFY(!model.index(0, 4).data().isValid());
        QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));

        // A null collection empties the rows but leaves the column count at four.
        model.setSammlung(nullptr);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.columnCount(), 4);
        QVERIFY(!model.index(0, 0).data().isValid());
    }

    // --- painting ---

    void flattenedText_data()
    {
        // Each "\n" and each lowercase "<br>" becomes two spaces, while "<BR>" stays; for example
        // "a\n<br>b\n" gives "a", four spaces, "b" and two spaces.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("flat");
        QTest::newRow("line break") << "Tempo\nGegenstoss" << "Tempo  Gegenstoss";
        QTest::newRow("html break") << "Tempo<br>Gegenstoss" << "Tempo  Gegenstoss";
        QTest::newRow("html break other case stays") << "Tempo<BR>Gegenstoss" << "Tempo<BR>Gegenstoss";
        QTest::newRow("both") << "a\n<br>b\n" << "a    b  ";
        QTest::newRow("plain") << "Sperre" << "Sperre";
    }
    void flattenedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, flat);
        QCOMPARE(BX_DB_DelegateVideoClips::flattenedText(text), flat);
    }

    // Uses a fixed font and a 120 pixel cell; the short remark fits after flattening and comes
    // back on one line.
    void longRemarkIsCutAfterAboutTwoLines()
    {
        const QFont font(QStringLiteral("Sans"), 10);
        const QFontMetrics metrics(font);
        const int width = 120;
        const QString shortText = QStringLiteral("Kurz\nund gut");
        QCOMPARE(BX_DB_DelegateVideoClips::cellText(font, shortText, width), QStringLiteral("Kurz  und gut"));

        // Twenty words, each followed by a line break, are far more than two lines of 120 pixels
        // can hold.
        QString longText;
        for (int i = 0; i < 20; ++i)
            longText += QStringLiteral("Wort%1\n").arg(i);
        const QString shown = BX_DB_DelegateVideoClips::cellText(font, longText, width);
        // two lines, each within the cell, broken at spaces only, the rest elided
        const QStringList lines = shown.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.first().startsWith(QStringLiteral("Wort0 Wort1")));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        // every word but the elided end stands whole
        QStringList words = shown.split(QRegularExpression(QStringLiteral("[ \\n]")), Qt::SkipEmptyParts);
        // The last piece is dropped before the check because it ends in the ellipsis and may be a
        // cut word.
        words.removeLast();
        for (const QString &word : words)
            QVERIFY2(QRegularExpression(QStringLiteral("^Wort\\d+$")).match(word).hasMatch(), qPrintable(word));
    }

    // Paints the list and the export table with their delegates and samples pixels of a selected
    // and an unselected cell.
    void paintsSelectionAndCutRemark()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        BX_DB_ViewModelVideoClips *model = clipsModel(w);
        w.select(eViewVideoClips, w.videoAB, w.teamA);
        model->updateClips();
        QTableView view;
        // The delegate is parented to the view, so it is deleted along with the view.
        view.setItemDelegate(new BX_DB_DelegateVideoClips(w.db.get(), model, &view));
        view.setModel(model);
        view.setShowGrid(false);
        // The fixed sizes keep the sampled cells inside the grabbed viewport.
        view.resize(700, 300);
        view.setColumnWidth(0, 200);
        view.show();
        // Waits until the window is exposed, so the grab holds painted content.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.selectRow(1);
        const QImage image = view.viewport()->grab().toImage();
        const QRect selected = view.visualRect(model->index(1, 0));
        const QRect plain = view.visualRect(model->index(0, 0));
        // The sample sits 3 pixels in from the right and 2 below the top of the selected row's
        // time cell, where the selection fill must show; the same spot in the unselected row must
        // differ.
        QCOMPARE(image.pixelColor(selected.right() - 3, selected.top() + 2), QColor(53, 168, 224));
        QVERIFY(image.pixelColor(plain.right() - 3, plain.top() + 2) != QColor(53, 168, 224));

        // the export table paints the same way
        BX_DB_ViewModelVideoClipExport exportModel(w.db.get());
        auto *sammlungen = w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
        // A collection of clip 1 alone, at rate 2.0.
        BX_DB_EntitySammlung *sammlung = sammlungen->addSammlung(
            BX_Util_String("S"), BX_Util_String(QStringLiteral("%1,2.0").arg(w.clip1->id)));
        exportModel.setSammlung(sammlung);
        QTableView exportView;
        exportView.setItemDelegate(new BX_DB_DelegateVideoClipExport(w.db.get(), &exportModel, &exportView));
        exportView.setModel(&exportModel);
        exportView.setShowGrid(false);
        exportView.resize(700, 200);
        exportView.show();
        QVERIFY(QTest::qWaitForWindowExposed(&exportView));
        exportView.selectRow(0);
        const QImage exportImage = exportView.viewport()->grab().toImage();
        // Column 3 is the rate cell; sampling near its bottom shows the selection fill covers the
        // cell's full height.
        const QRect cell = exportView.visualRect(exportModel.index(0, 3));
        QCOMPARE(exportImage.pixelColor(cell.right() - 3, cell.bottom() - 2), QColor(53, 168, 224));
    }

    // --- sort order of the clip list ---

    void lesserClip_data()
    {
        QTest::addColumn<int>("column");
        // Tracing the time row: k3 at 0:00:30 comes first; k1, k2 and k4 tie at 0:01:00, remark
        // "a" (k2, k4) goes before "b" (k1), and k4's "Ball" goes before k2's "Sperre"; descending
        // reverses every step, ties included.
        QTest::addColumn<QStringList>("ascending"); // players (column 4) top to bottom
        QTest::addColumn<QStringList>("descending");

        // k1: 0:01:00 | b | Kreuzen   k2: 0:01:00 | a | Sperre
        // k3: 0:00:30 | c | -         k4: 0:01:00 | a | Ball
        QTest::newRow("time: ties by remark, then set play")
            << 0 << QStringList{"k3", "k4", "k2", "k1"} << QStringList{"k1", "k2", "k4", "k3"};
        // Both orders keep k2 before k4: equal remarks and equal times leave source order, and the
        // set play is not consulted.
        QTest::newRow("remark: ties by time only") << 1 << QStringList{"k2", "k4", "k1", "k3"}
                                                   << QStringList{"k3", "k1", "k2", "k4"};
        // "-" sorts before the names, so the clip without a set play comes first in ascending
        // order.
        QTest::newRow("set play: by name")
            << 2 << QStringList{"k3", "k4", "k1", "k2"} << QStringList{"k2", "k1", "k4", "k3"};
    }
    // Builds four rows in a plain item model and sorts them through BX_DB_SortTableModel as the
    // clip view would.
    void lesserClip()
    {
        QFETCH(int, column);
        QFETCH(QStringList, ascending);
        QFETCH(QStringList, descending);
        QStandardItemModel source;
        const QList<QStringList> rows{{"0:01:00 - 0:01:20", "b", "Kreuzen", "-", "k1"},
                                      {"0:01:00 - 0:01:20", "a", "Sperre", "-", "k2"},
                                      {"0:00:30 - 0:00:40", "c", "-", "-", "k3"},
                                      {"0:01:00 - 0:01:20", "a", "Ball", "-", "k4"}};
        for (const QStringList &row : rows) {
            QList<QStandardItem *> items;
            for (const QString &text : row)
                items << new QStandardItem(text);
            source.appendRow(items);
        }
        BX_DB_SortTableModel proxy(nullptr, eViewVideoClips, eEntityVideo);
        proxy.setSourceModel(&source);
        // Reads the key in column 4 of each proxy row, top to bottom.
        const auto order = [&proxy]() {
            QStringList keys;
            for (int r = 0; r < proxy.rowCount(); ++r)
                keys << proxy.index(r, 4).data().toString();
            return keys;
        };
        proxy.sort(column, Qt::AscendingOrder);
        QCOMPARE(order(), ascending);
        proxy.sort(column, Qt::DescendingOrder);
        QCOMPARE(order(), descending);
    }
};

BX_TEST_CLASS(TstClipViews)

#include "tst_clipviews.moc"
