// Every drop-down of the main window's views, opened as the coach opens it:
// the opened list shows each entry whole (never cut with "…" because the
// list is only as wide as its box), the current entry is in sight, and the
// arrow keys move through the entries. Walked at both screen sizes, in the
// three languages and with each face.
#include "BX_TestLayout.h"

#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddSpiel.h"
#include "BX_UI_Dialog_AddTeam.h"
#include "BX_UI_ViewWidget.h"
#include "BX_UI_WidgetClips.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace {

// the room an entry's text has in the opened list, and what it needs
struct Cut
{
    QString text;
    int room = 0;
    int needed = 0;
};

// Lists the entries whose text is wider than the opened list. The room is the width of the view's
// viewport, the same for every row. Each row's need is the width of the view's size hint for that
// row's index, taken in the box's model column under its root index. With a viewport of 150 px, an
// entry whose hint is 180 px wide comes back as {text, 150, 180}, and entries of 150 px or less do
// not come back.
QList<Cut> cutEntries(QComboBox *box)
{
    QList<Cut> cuts;
    QAbstractItemView *view = box->view();
    const int room = view->viewport()->width();
    for (int row = 0; row < box->count(); ++row) {
        const QModelIndex index = box->model()->index(row, box->modelColumn(), box->rootModelIndex());
        const int needed = view->sizeHintForIndex(index).width();
        if (needed > room)
            cuts.append({box->itemText(row), room, needed});
    }
    return cuts;
}

}

class TstLayoutDropDowns : public QObject
{
    Q_OBJECT

    static void openEach(BX_TestLayout::Walk &walk, const QString &where, QWidget *root)
    {
        // findChildren searches the whole tree below root, so a root of the main window reaches
        // the boxes of every view; the visibility test below keeps only those on show.
        for (QComboBox *box : root->findChildren<QComboBox *>()) {
            // A hidden, disabled or empty box cannot be opened by a click, so it is left out
            // rather than reported.
            if (!box->isVisible() || !box->isEnabled() || box->count() < 1)
                continue;
            const QString name = QStringLiteral("%1 %2").arg(where, box->objectName());
            // pressed at its arrow, where an editable box opens too
            QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 4, box->height() / 2));
            walk.settle();
            QAbstractItemView *view = box->view();
            if (!view->isVisible()) {
                walk.findings << name + QStringLiteral(": the list did not open");
                continue;
            }
            for (const Cut &cut : cutEntries(box))
                walk.findings << QStringLiteral("%1: \"%2\" needs %3 px in an opened list of %4 px")
                                     .arg(name, cut.text)
                                     .arg(cut.needed)
                                     .arg(cut.room);
            const QRect current = view->visualRect(view->currentIndex());
            // visualRect of an invalid index is an empty rectangle, which no rectangle contains,
            // so a box without a current entry is not checked here.
            if (box->currentIndex() >= 0 && !view->viewport()->rect().contains(current))
                walk.findings << QStringLiteral("%1: the current entry \"%2\" lies out of sight")
                                     .arg(name, box->currentText());
            if (box->count() > 1) {
                const int before = view->currentIndex().row();
                // Down is sent unless the current row is the last one, and then Up is sent. With
                // three entries and row 2 current, 2 + 1 is not below 3, so Up is sent and the row
                // must become 1. A row left unchanged by either key is a finding.
                QTest::keyClick(view, before + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
                if (view->currentIndex().row() == before)
                    walk.findings << name + QStringLiteral(": the arrow keys do not move through the list");
            }
            box->hidePopup();
            walk.settle();
        }
    }

private slots:
    void mainViews_data() { BX_TestLayout::addScreensAndLanguages(); }
    void mainViews()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        const BX_Test::ClubFixture &ids = walk.journey.fixture();
        const struct
        {
            int mode;
            eEntityType kind;
            int id;
            const char *where;
        } places[] = {
            {eViewTeams, eEntityTeam, ids.teamHerren, "team"},
            {eViewTermine, eEntityTeam, ids.teamHerren, "appointments"},
            {eViewSpiele, eEntitySpiel, ids.firstGame, "game"},
            {eViewPlaybook, eEntityALH, ids.setPlay, "set play"},
            {eViewVideoTool, eEntityTeam, 0, "video tool"},
        };
        for (const auto &place : places) {
            walk.journey.clickHeader(place.mode);
            walk.clickExplorer(place.kind, place.id);
            walk.settle();
            // The root is the whole window, so every visible drop-down at that place is opened,
            // not only those of the view's body.
            openEach(walk, QLatin1String(place.where), walk.window());
        }
        // the dialogs with drop-downs, opened as the explorer opens them
        BX_UI_Application *window = walk.window();
        BX_DB_Entity *team = walk.entity(eEntityTeam, ids.teamHerren);
        BX_DB_Entity *saison = walk.entity(eEntitySaison, ids.saisonNew);
        // The team dialog is opened for the fixture's team and new season with the last three
        // arguments null, and it is closed before the game dialog opens, so each walk reaches only
        // its own dialog's boxes.
        window->on_showDialogTeam(team, saison, nullptr, nullptr, nullptr);
        walk.settle();
        openEach(walk, QStringLiteral("team dialog"), window->getDialogTeam());
        window->getDialogTeam()->close();
        window->on_showDialogSpiel(team, walk.entity(eEntitySpiel, ids.firstGame), saison);
        walk.settle();
        openEach(walk, QStringLiteral("game dialog"), window->getDialogSpiel());
        window->getDialogSpiel()->close();
        // Every finding is logged on its own line with the prefix DROPDOWN before the list is
        // required to be empty.
        for (const QString &f : walk.findings)
            qInfo().noquote() << "DROPDOWN" << f;
        QVERIFY2(walk.findings.isEmpty(), walk.report().constData());
    }

    // a collection named as coaches name them, longer than its box
    void collectionBox_data() { BX_TestLayout::addScreensAndLanguages(); }
    void collectionBox()
    {
        BX_TEST_FACE_ROW();
        QFETCH(QSize, screen);
        QFETCH(int, language);
        BX_TestLayout::Walk walk(screen, language);
        QVERIFY(walk.start());
        walk.journey.clickHeader(eViewVideoTool);
        QVERIFY(walk.clickExplorer(eEntityVideo, walk.journey.fixture().video));
        QVERIFY(walk.journey.click(QStringLiteral("pushButtonSammlungClips")));
        auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(walk.db()->getTableModel(eEntitySammlung));
        QVERIFY(sammlungen);
        BX_DB_EntitySammlung *sammlung = sammlungen->addSammlung(
            BX_Util_String(QStringLiteral("Angriffsvarianten gegen offensive Deckung zweite Halbzeit")), BX_Util_String());
        QVERIFY(sammlung);
        sammlungen->select();
        // the box lists what the file holds once the names' editor closed
        BX_Util_Dialogs::setDialogHook([](QDialog *) { return int(QDialog::Rejected); });
        walk.window()->getClips()->on_toolButtonAddSammlungen_clicked();
        BX_Util_Dialogs::resetDialogHook();
        auto *box = walk.window()->getClips()->findChild<QComboBox *>(QStringLiteral("comboBoxSammlungen"));
        QVERIFY(box);
        // The box must hold the new collection's id as item data before it is opened, or the long
        // name would not be measured.
        QVERIFY(box->findData(sammlung->id) >= 0);
        walk.settle();
        openEach(walk, QStringLiteral("collection"), box->parentWidget());
        for (const QString &f : walk.findings)
            qInfo().noquote() << "DROPDOWN" << f;
        QVERIFY2(walk.findings.isEmpty(), walk.report().constData());
    }
};

BX_TEST_CLASS_FACES(TstLayoutDropDowns)

#include "tst_layout_dropdowns.moc"
