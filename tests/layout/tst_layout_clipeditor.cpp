// The scene editor's eight drop-downs with a scene of the fixture chosen, at
// both screen sizes and in the three languages: every entry of every list
// fits the closed box whole (a coach beside the court reads the player's
// number and full name, the set play and the situation at a glance), and
// giving the lists that room pushes nothing of the panel out of view nor the
// panel over the explorer or the clip list.
#include "BX_TestLayout.h"

#include "../video/BX_TestVideo.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_WidgetClips.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>

class TstLayoutClipEditor : public QObject
{
    Q_OBJECT

    static QStringList boxNames()
    {
        return {QStringLiteral("comboBoxSpieler1Heim"), QStringLiteral("comboBoxSpieler2Heim"),
                QStringLiteral("comboBoxSpieler1Gast"), QStringLiteral("comboBoxSpieler2Gast"),
                QStringLiteral("comboBoxALHHeim"),      QStringLiteral("comboBoxALHGast"),
                QStringLiteral("comboBoxSituationHeim"), QStringLiteral("comboBoxSituationGast")};
    }

    static bool openVideoWithScene(BX_TestLayout::Walk &walk)
    {
        const QString file = BX_Test::tempPath(QStringLiteral("clipeditor.avi"));
        if (!QFileInfo::exists(file) && !BX_TestVideo::write(file, 50, 5.0))
            return false;
        auto *videos = qobject_cast<BX_DB_TableModelVideo *>(walk.db()->getTableModel(eEntityVideo));
        auto *video = dynamic_cast<BX_DB_EntityVideo *>(videos ? videos->getEntity(walk.journey.fixture().video) : nullptr);
        if (!video)
            return false;
        videos->setFilename(video, BX_Util_String(file));
        if (!videos->submitModel())
            return false;
        walk.journey.clickHeader(eViewVideoTool);
        if (!walk.clickExplorer(eEntityVideo, walk.journey.fixture().video))
            return false;
        // the coach clicks the first scene of the clip list
        BX_UI_ViewWidget_TableView *list = walk.window()->getClips()->leftTable();
        if (!list || !list->isVisible() || !list->model() || list->model()->rowCount() == 0)
            return false;
        const QRect row = list->visualRect(list->model()->index(0, list->horizontalHeader()->logicalIndexAt(1)));
        emit list->mouseClicked(QPointF(row.center()));
        walk.settle();
        return true;
    }

    // the room the closed box gives its text
    static int textRoom(const QComboBox *box)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = box->isEditable();
        option.frame = box->hasFrame();
        option.subControls = QStyle::SC_All;
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    }

    static QString placeOf(const QWidget *w, const QWidget *in)
    {
        const QPoint p = w->mapTo(in, QPoint(0, 0));
        return QStringLiteral("(%1,%2 %3x%4 in %5x%6)")
            .arg(p.x()).arg(p.y()).arg(w->width()).arg(w->height()).arg(in->width()).arg(in->height());
    }

private slots:
    void listsReadable_data() { BX_TestLayout::addScreensAndLanguages(); }
    void listsReadable()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        QVERIFY(openVideoWithScene(walk));
        auto *view = qobject_cast<BX_UI_ViewWidget_VideoTool *>(walk.window()->view(eViewVideoTool));
        QVERIFY(view && view->body());
        BX_UI_ViewWidget_VideoToolBodyClip *editor = view->body()->getClipEditor();
        QVERIFY(editor && editor->isVisible() && editor->isExpanded());
        QVERIFY(editor->getCurrentClip());
        walk.check(QStringLiteral("scene editor"), editor);

        int entries = 0;
        for (const QString &name : boxNames()) {
            auto *box = editor->findChild<QComboBox *>(name);
            QVERIFY2(box && box->isVisible(), qPrintable(name));
            const int room = textRoom(box);
            for (int i = 0; i < box->count(); ++i) {
                const QString text = box->itemText(i);
                const int needed = box->fontMetrics().horizontalAdvance(text);
                ++entries;
                if (needed > room)
                    walk.findings << QStringLiteral("%1: \"%2\" needs %3 px, the box shows %4 px")
                                         .arg(name, text).arg(needed).arg(room);
            }
        }
        // the fixture's teams have players: the lists are not just "-"
        QVERIFY(entries > 16);

        // nothing of the panel lies outside it, the panel lies in the window
        // and leaves the explorer and the clip list free
        for (QWidget *child : editor->findChildren<QWidget *>()) {
            if (!child->isVisibleTo(editor) || child->isWindow())
                continue;
            const QRect r(child->mapTo(editor, QPoint(0, 0)), child->size());
            if (!editor->rect().contains(r))
                walk.findings << QStringLiteral("%1 lies outside the scene editor %2")
                                     .arg(child->objectName(), placeOf(child, editor));
        }
        BX_UI_Application *window = walk.window();
        if (!window->rect().contains(editor->geometry()))
            walk.findings << QStringLiteral("the scene editor lies outside the window %1").arg(placeOf(editor, window));
        if (editor->geometry().intersects(window->getExplorer()->geometry())
            || editor->geometry().intersects(window->getClips()->geometry()))
            walk.findings << QStringLiteral("the scene editor lies over the explorer or the clip list %1")
                                 .arg(placeOf(editor, window));

        if (auto *player = dynamic_cast<BX_DB_OpenCVPlayer *>(walk.db()->getPlayer()))
            player->stop();
        QVERIFY2(walk.clean(), walk.report());
    }
};

BX_TEST_CLASS_FACES(TstLayoutClipEditor)

#include "tst_layout_clipeditor.moc"
