// Every entity dialog and export dialog, at both screen sizes and in the
// three languages, checked against the legibility rule; the video-tracker
// import in the program's dialog style with its team lists opening whole.
#include "BX_TestLayout.h"

#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_Dialog_AddTermin.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_Dialog_ImportVideoTracker_Model.h"
#include "BX_UI_Dialog_PrintTermine.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

// Opens each of the seven entity dialogs through the main window's own show slots, with the
// fixture's Herren team and new season, and runs the legibility check on each in turn.
class TstLayoutEntityDialogs : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        // Empty, so no row is listed with open findings.
        return {};
    }

    // Checks one dialog that the window has just shown, then hides it. QVERIFY2 returns from this
    // helper only, so the calling test goes on to the next dialog after a failure here.
    static void checkShown(BX_TestLayout::Walk &walk, QWidget *dialog, const QString &where)
    {
        QVERIFY2(dialog && dialog->isVisible(), qPrintable(where));
        walk.check(where, dialog);
        // Hidden before the next dialog is shown, so each check sees one dialog at a time over the
        // window.
        dialog->hide();
    }

private slots:
    void entityDialogs_data() { BX_TestLayout::addScreensAndLanguages(); }
    void entityDialogs()
    {
        // Every row first runs BX_TEST_FACE_ROW before fetching its screen size and language.
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        const BX_Test::ClubFixture &ids = walk.journey.fixture();
        BX_UI_Application *window = walk.window();
        // Entities are looked up by the fixture's ids; the check below stops the row if either the
        // team or the season is missing.
        BX_DB_Entity *team = walk.entity(eEntityTeam, ids.teamHerren);
        BX_DB_Entity *saison = walk.entity(eEntitySaison, ids.saisonNew);
        QVERIFY(team && saison);

        // The three trailing arguments stay null; only team and season are given.
        window->on_showDialogTeam(team, saison, nullptr, nullptr, nullptr);
        checkShown(walk, window->getDialogTeam(), QStringLiteral("team dialog"));
        window->on_showDialogSpieler(team, nullptr);
        checkShown(walk, window->getDialogSpieler(), QStringLiteral("player dialog"));
        window->on_showDialogTermin(team, nullptr);
        checkShown(walk, window->getDialogTermin(), QStringLiteral("appointment dialog"));
        // The game, set play, video and bookmark dialogs are opened on existing fixture entities
        // rather than on empty ones.
        window->on_showDialogSpiel(team, walk.entity(eEntitySpiel, ids.firstGame), saison);
        checkShown(walk, window->getDialogSpiel(), QStringLiteral("game dialog"));
        window->on_showDialogALH(team, walk.entity(eEntityALH, ids.setPlay), nullptr, nullptr);
        checkShown(walk, window->getDialogALH(), QStringLiteral("set play dialog"));
        window->on_showDialogVideo(team, walk.entity(eEntityVideo, ids.video), saison);
        checkShown(walk, window->getDialogVideo(), QStringLiteral("video dialog"));
        window->on_showDialogLesezeichen(team, walk.entity(eEntityWebBrowser, ids.bookmark), QString());
        checkShown(walk, window->getDialogLesezeichen(), QStringLiteral("bookmark dialog"));
        // Compared once, after all seven dialogs, against the per-row allowance.
        walk.verifyAtMost(known());
    }
};

// Builds the three export dialogs itself, on the walk's database and with the main window as
// parent, and checks each one while it is shown.
class TstLayoutExportDialogs : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

private slots:
    void exportDialogs_data() { BX_TestLayout::addScreensAndLanguages(); }
    void exportDialogs()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        {
            // Each dialog lives in its own block, so it is destroyed before the next one is built
            // and shown.
            BX_UI_Dialog_ExportDataBase dialog(walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("database export"), &dialog);
        }
        {
            BX_UI_Dialog_PrintTermine dialog(walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("appointments print"), &dialog);
        }
        {
            // The first argument is left null here and in the tracker test's reference dialog.
            BX_UI_Dialog_ExportClipsOpenCV dialog(nullptr, walk.db(), walk.window());
            dialog.show();
            walk.check(QStringLiteral("clip export"), &dialog);
        }
        walk.verifyAtMost(known());
    }
};

// Reads a small tracker file into the import dialog, then checks its legibility, compares its
// table's look with the clip export's table, and opens a team list to see that each name fits.
class TstLayoutTrackerImport : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

    // a video-tracker file of two videos
    static QString trackerFile()
    {
        // Two videoClip elements, the first with one scene; these give the two rows that the
        // QCOMPARE expects once the file is read.
        return BX_Test::writeTempFile(QStringLiteral("layout-tracker.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<videoSet currentVideoIndex="0" cycle="1">
 <videoClip description="Heimspiel gegen Nordufer" filename="/videos/heimspiel.mp4">
  <videoSzene description="Gegenstoß" h1="0" min1="1" s1="0" h2="0" min2="1" s2="20"/>
 </videoClip>
 <videoClip description="Auswärtsspiel" filename="/videos/auswaerts.mp4"/>
</videoSet>
)");
    }

    // how a table looks: its text and ground colours, its text size and
    // the ground its header is painted on
    static QString look(QTableView *table)
    {
        // Polished first, so the palette and fonts read below are the ones the style applies.
        table->ensurePolished();
        // Samples the header's ground 3 px in from its right edge at half height.
        const QImage header = table->horizontalHeader()->grab().toImage();
        return QStringLiteral("text %1, ground %2, %3 px, header %4 px on %5")
            .arg(table->palette().color(QPalette::Text).name(), table->palette().color(QPalette::Base).name())
            .arg(QFontInfo(table->font()).pixelSize())
            .arg(QFontInfo(table->horizontalHeader()->font()).pixelSize())
            .arg(QColor(header.pixel(header.width() - 3, header.height() / 2)).name());
    }

private slots:
    // Runs after every row, so dialog overrides are reset even when a row stops early at a failed
    // check.
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void trackerImport_data() { BX_TestLayout::addScreensAndLanguages(); }
    void trackerImport()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        const QString file = trackerFile();
        BX_UI_Dialog_ImportVideoTracker dialog(walk.db(), walk.window());
        dialog.show();
        // Every file request is answered with the temp file, so the click on the read button loads
        // it without a chooser.
        BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{file};
        });
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonReadXML")), Qt::LeftButton);
        // Reset straight after the click, so no later request gets this file.
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(dialog.rowCount(), 2);
        walk.check(QStringLiteral("tracker import"), &dialog);

        // its table looks as the other dialogs' tables do (the clip export's)
        BX_UI_Dialog_ExportClipsOpenCV other(nullptr, walk.db(), walk.window());
        // The reference dialog is shown and the walk settled before its table's look is read.
        other.show();
        walk.settle();
        const QString expected = look(other.findChild<QTableView *>(QStringLiteral("tableView")));
        // Any difference in text colour, ground, font sizes or header ground becomes one finding
        // naming both looks.
        if (look(dialog.rowView()) != expected)
            walk.findings << QStringLiteral("tracker import: the table shows %1, the clip export's %2")
                                 .arg(look(dialog.rowView()), expected);
        other.hide();

        // a team box opened as the coach opens it: a click into the cell,
        // then a press on the box; its list shows every team whole
        QTableView *rows = dialog.rowView();
        // Row 0's home-team column; a click into that cell makes the view install a combo box as
        // the cell's index widget.
        const QModelIndex cell = dialog.rowModel()->index(0, BX_UI_Dialog_ImportVideoTracker_Model::eColumnHome);
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualRect(cell).center());
        walk.settle();
        auto *box = qobject_cast<QComboBox *>(rows->indexWidget(cell));
        QVERIFY2(box, "the click opened no team box");
        QVERIFY(box->count() > 1);
        // Pressed 4 px from the right edge at half height, where the box's drop-down arrow sits.
        QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
        walk.settle();
        QAbstractItemView *list = box->view();
        QVERIFY2(list->isVisible(), "the team list did not open");
        // The opened list's viewport width is the room; each entry's size-hint width in the box's
        // model column must not exceed it.
        const int room = list->viewport()->width();
        for (int row = 0; row < box->count(); ++row) {
            const int needed = list->sizeHintForIndex(box->model()->index(row, box->modelColumn())).width();
            if (needed > room)
                walk.findings << QStringLiteral("tracker import: the team \"%1\" needs %2 px in an opened list of %3 px")
                                     .arg(box->itemText(row))
                                     .arg(needed)
                                     .arg(room);
        }
        // Closed before the final comparison so the popup does not stay open into the next row.
        box->hidePopup();
        walk.settle();
        walk.verifyAtMost(known());
    }
};

// Each class is registered with BX_TEST_CLASS_FACES.
BX_TEST_CLASS_FACES(TstLayoutEntityDialogs)
BX_TEST_CLASS_FACES(TstLayoutExportDialogs)
BX_TEST_CLASS_FACES(TstLayoutTrackerImport)

#include "tst_layout_dialogs.moc"
