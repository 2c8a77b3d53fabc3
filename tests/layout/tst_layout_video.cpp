// The video tool with a video open, at both screen sizes and in the three
// languages: the player, the floating controller and scene editor and the
// clip list keep to the legibility rule, and the floating panels' first
// place leaves the explorer and the clip list free.
#include "BX_TestLayout.h"

#include "../video/BX_TestVideo.h"
#include "BX_DB_DelegateVideoClips.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_TestCollection.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_ViewWidget_VideoToolBodyController.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_WidgetClips.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>

#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include <QFileInfo>

class TstLayoutVideo : public QObject
{
    Q_OBJECT

    // findings still open per row (see BX_TestLayout::Walk::verifyAtMost)
    static QHash<QString, int> known()
    {
        return {};
    }

    // the fixture's video on a generated clip of a few seconds
    static bool pointVideoAtFile(BX_DataBase *db, int id)
    {
        const QString file = BX_Test::tempPath(QStringLiteral("layout-match.avi"));
        if (!QFileInfo::exists(file) && !BX_TestVideo::write(file, 50, 5.0))
            return false;
        auto *videos = qobject_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
        auto *video = dynamic_cast<BX_DB_EntityVideo *>(videos ? videos->getEntity(id) : nullptr);
        if (!video)
            return false;
        videos->setFilename(video, BX_Util_String(file));
        return videos->submitModel();
    }

    // the fixture's video open in the video tool, the panels shown
    static BX_UI_ViewWidget_VideoTool *openVideo(BX_TestLayout::Walk &walk)
    {
        if (!pointVideoAtFile(walk.db(), walk.journey.fixture().video))
            return nullptr;
        walk.journey.clickHeader(eViewVideoTool);
        if (!walk.clickExplorer(eEntityVideo, walk.journey.fixture().video))
            return nullptr;
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(walk.window()->view(eViewVideoTool));
        return view && view->body() ? view : nullptr;
    }

    // a coach's click on the first clip of the clip list: the snapshot bar
    // (save, and the numbers of the stored drawings) comes up
    static bool clickFirstClip(BX_TestLayout::Walk &walk)
    {
        BX_UI_WidgetClips *clips = walk.window()->getClips();
        BX_UI_ViewWidget_TableView *list = clips->leftTable();
        if (!list || !list->isVisible() || !list->model() || list->model()->rowCount() == 0)
            return false;
        const QRect row = list->visualRect(list->model()->index(0, list->horizontalHeader()->logicalIndexAt(1)));
        emit list->mouseClicked(QPointF(row.center()));
        walk.settle();
        QWidget *save = walk.window()->findChild<QWidget *>(QStringLiteral("safeSnapshotButton"));
        return save && save->isVisible();
    }

    // the floating panels start inside the video area, beside the side
    // panels; the scene editor leaves the view's title and the drawing bar free
    static void checkPanelPlaces(BX_TestLayout::Walk &walk, BX_UI_ViewWidget_VideoTool *view, const QString &where)
    {
        BX_UI_Application *window = walk.window();
        const QRect explorer = window->getExplorer()->geometry();
        const QRect clips = window->getClips()->geometry();
        auto name = [&](QWidget *panel, const QString &what) {
            walk.findings << QStringLiteral("%1: %2 placed over %3 (%4,%5 %6x%7)")
                                 .arg(where, panel->objectName(), what)
                                 .arg(panel->x())
                                 .arg(panel->y())
                                 .arg(panel->width())
                                 .arg(panel->height());
        };
        // (a panel wider than the room between them, in a narrow window, cannot)
        const QRect center = walk.db()->getSizing()->centerWidgetRect(window->size());
        for (QWidget *panel : {static_cast<QWidget *>(view->body()->getController()),
                               static_cast<QWidget *>(view->body()->getClipEditor())}) {
            if (!panel || !panel->isVisible() || panel->parentWidget() != window || panel->width() > center.width())
                continue;
            if (panel->geometry().intersects(explorer) || panel->geometry().intersects(clips))
                name(panel, QStringLiteral("the explorer or the clip list"));
        }
        QWidget *editor = view->body()->getClipEditor();
        if (!editor || !editor->isVisible() || editor->parentWidget() != window)
            return;
        QLabel *title = view->headerLabel();
        if (title->isVisible() && editor->geometry().intersects(QRect(title->mapTo(window, QPoint(0, 0)), title->size())))
            name(editor, QStringLiteral("the view's title"));
        for (const char *tool : {"colorButton", "arrowButton", "lineButton", "polygonButton", "lichtkegelButton",
                                 "ellipseButton", "textButton", "clearButton", "undoButton", "redoButton",
                                 "safeSnapshotButton"}) {
            auto *button = view->findChild<QWidget *>(QLatin1String(tool));
            if (button && button->isVisible()
                && editor->geometry().intersects(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
                name(editor, QLatin1String(tool));
        }
    }

    // a collection of the fixture's video whose remarks are longer than the
    // narrow list beside the clip list, chosen in the panel's box
    static bool chooseLongCollection(BX_TestLayout::Walk &walk)
    {
        QComboBox *box = BX_TestLayout::chooseCollection(
            walk, 20, QStringLiteral("Übergänge"),
            {"Gegenstoß über Außen nach dem Ballgewinn", "Schneller Übergang in den Positionsangriff", "Kreuzen"});
        if (!box)
            return false;
        // the box opened: each of its entries shows whole
        box->showPopup();
        walk.settle();
        QAbstractItemView *list = box->view();
        for (int row = 0; row < box->count(); ++row) {
            const QRect entry = list->visualRect(box->model()->index(row, 0));
            if (!list->viewport()->rect().contains(entry))
                walk.findings << QStringLiteral("collection box: \"%1\" at %2..%3 in a list of %4 px")
                                     .arg(box->itemText(row))
                                     .arg(entry.top())
                                     .arg(entry.bottom())
                                     .arg(list->viewport()->height());
        }
        box->hidePopup();
        walk.settle();
        return true;
    }

    // Every remark of the collection's lists as its delegate paints it: each
    // line break falls at a space, a longer remark ends in "…" and shows
    // whole as its tooltip.
    static void remarksBreakAtSpaces(BX_TestLayout::Walk &walk, const QString &where)
    {
        BX_UI_WidgetClips *panel = walk.window()->getClips();
        int remarks = 0;
        for (QTableView *table : {static_cast<QTableView *>(panel->leftTable()), static_cast<QTableView *>(panel->rightTable())}) {
            if (!table || !table->isVisible() || !table->model())
                continue;
            for (int row = 0; row < table->model()->rowCount(); ++row)
                for (int column = 1; column < table->model()->columnCount(); ++column) {
                    if (table->isColumnHidden(column) || table->isRowHidden(row))
                        continue;
                    const QModelIndex index = table->model()->index(row, column);
                    const QString flat = BX_DB_DelegateVideoClips::flattenedText(index.data().toString()).simplified();
                    const QRect cell = table->visualRect(index);
                    if (flat.isEmpty() || cell.isEmpty())
                        continue;
                    ++remarks;
                    const QString shown = BX_DB_DelegateVideoClips::cellText(table->font(), flat, cell.width());
                    const QStringList lines = shown.split(QLatin1Char('\n'));
                    QString before;
                    for (int i = 0; i + 1 < lines.size(); ++i) {
                        before += lines.at(i) + QLatin1Char(' ');
                        if (!flat.startsWith(before))
                            walk.findings << QStringLiteral("%1: \"%2\" broken inside a word: \"%3\"")
                                                 .arg(where, flat, QString(shown).replace(QLatin1Char('\n'), QLatin1Char('|')));
                    }
                    if (lines.size() * QFontMetrics(table->font()).lineSpacing() > cell.height() + 2)
                        walk.findings << QStringLiteral("%1: \"%2\" takes %3 lines in a row of %4 px")
                                             .arg(where, flat).arg(lines.size()).arg(cell.height());
                    if (shown.endsWith(QChar(0x2026))) {
                        QToolTip::hideText();
                        QHelpEvent help(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
                        QCoreApplication::sendEvent(table->viewport(), &help);
                        if (!QToolTip::isVisible() || QToolTip::text() != index.data().toString())
                            walk.findings << QStringLiteral("%1: \"%2\" is cut without its tooltip").arg(where, flat);
                        QToolTip::hideText();
                    }
                }
        }
        if (remarks == 0)
            walk.findings << where + QStringLiteral(": no remark shown");
    }

    static void stopPlayer(BX_TestLayout::Walk &walk)
    {
        if (auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(walk.db()->getPlayer()))
            player->stop();
    }

private slots:
    void videoToolWithVideo_data() { BX_TestLayout::addScreensAndLanguages(); }
    void videoToolWithVideo()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        BX_UI_ViewWidget_VideoTool *view = openVideo(walk);
        QVERIFY(view);
        walk.check(QStringLiteral("video tool"));
        checkPanelPlaces(walk, view, QStringLiteral("video tool"));
        QVERIFY(clickFirstClip(walk));
        walk.check(QStringLiteral("video tool with a clip"));
        checkPanelPlaces(walk, view, QStringLiteral("video tool with a clip"));
        // the collection's two lists side by side in the clip panel
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonSammlungClips")));
        QVERIFY(chooseLongCollection(walk));
        walk.check(QStringLiteral("video tool collection"));
        remarksBreakAtSpaces(walk, QStringLiteral("video tool collection"));
        stopPlayer(walk);
        walk.verifyAtMost(known());
    }

    // a window about 1,040 px wide on the laptop: the video area is narrow,
    // the snapshot bar's two parts must not lie on each other
    void narrowWindow_data()
    {
        QTest::addColumn<int>("language");
        BX_TestFaces::addColumn();
        const char *names[] = {"de", "en", "hu"};
        for (int language = 0; language < 3; ++language)
            for (int face : BX_TestFaces::all())
                QTest::newRow(qPrintable(QStringLiteral("1040x768 %1").arg(QLatin1String(names[language])) + BX_TestFaces::suffix(face)))
                    << language << face;
    }
    void narrowWindow()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, language);
        BX_TestLayout::Walk walk(QSize(1366, 768), language);
        QVERIFY(walk.start());
        walk.window()->resize(1040, 768);
        walk.settle();
        BX_UI_ViewWidget_VideoTool *view = openVideo(walk);
        QVERIFY(view);
        QVERIFY(clickFirstClip(walk));
        walk.check(QStringLiteral("narrow video tool with a clip"));
        checkPanelPlaces(walk, view, QStringLiteral("narrow video tool"));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonSammlungClips")));
        walk.check(QStringLiteral("narrow video tool collection"));
        stopPlayer(walk);
        walk.verifyAtMost(known());
    }
};

BX_TEST_CLASS_FACES(TstLayoutVideo)

#include "tst_layout_video.moc"
