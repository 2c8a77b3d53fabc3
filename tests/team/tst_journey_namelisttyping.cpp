// A coach renames a player in the players' name list, opened from the main
// menu of the shown main window: a tap on his name and the new name typed
// over it, a double tap on it and the name typed, or a tap, F2 and the name
// typed. Every key goes where the window system delivers it, to the focus
// widget of the active window. After Return, Übernehmen and Beenden the
// file, read through a connection of its own, holds exactly the typed name
// for that player and every other player's name unchanged; the squad shows
// the new name.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Test_Typing.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Clock.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_String.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using BX_Test::focusSaid;
using BX_TestTeam::TeamView;

namespace {


// the open cell editor of the list, null when none is open
QLineEdit *cellEditor(BX_UI_ViewWidget_TableView *table)
{
    for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

}

class TstJourneyNameListTyping : public QObject
{
    Q_OBJECT

    enum eWay { eTypeOver, eDoubleClick, eF2 };

    QWidget *window = nullptr;

    // one key as the window system delivers it: to the focus widget of the
    // active top-level window
    bool typeKey(Qt::Key key)
    {
        QWidget *focus = QApplication::focusWidget();
        if (QApplication::activeWindow() != window || !focus || focus->window() != window)
            return false;
        QTest::keyClick(focus, key);
        return true;
    }
    bool typeText(const QString &text)
    {
        for (const QChar c : text) {
            QWidget *focus = QApplication::focusWidget();
            if (QApplication::activeWindow() != window || !focus || focus->window() != window)
                return false;
            BX_Test::typeText(focus, QString(c));
        }
        return true;
    }

    // The coach's steps in the list: `from` opened for editing the chosen
    // way, `typed` typed key by key, Return, Übernehmen, Beenden.
    // `stored` is what the cell takes of it.
    void renameInList(BX_UI_Dialog_AddEntity *list, eWay way, const QString &from, const QString &typed,
                      const QString &stored)
    {
        list->show();
        window = list;
        QApplication::setActiveWindow(list);
        QVERIFY(QTest::qWaitForWindowActive(list));
        BX_UI_ViewWidget_TableView *table = list->tableView();
        QAbstractItemModel *proxy = list->proxy();
        int row = -1;
        for (int r = 0; r < proxy->rowCount() && row < 0; ++r)
            if (proxy->index(r, 0).data().toString() == from)
                row = r;
        QVERIFY2(row >= 0, qPrintable(from));
        const QModelIndex cell = proxy->index(row, 0);
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        QVERIFY(table->viewport()->rect().contains(at));
        // the list opens with the keyboard in its name field
        QVERIFY2(QApplication::focusWidget() != table, qPrintable(focusSaid()));

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
        QVERIFY2(QApplication::focusWidget() == table, qPrintable(focusSaid()));
        QVERIFY(table->selectionModel()->isRowSelected(row, QModelIndex()));
        switch (way) {
        case eTypeOver:
            QVERIFY(!table->isEditing());
            break;
        case eDoubleClick:
            // the second press comes as the platform's double-click event
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
            break;
        case eF2:
            QVERIFY2(typeKey(Qt::Key_F2), qPrintable(focusSaid()));
            break;
        }
        if (way != eTypeOver) {
            // the editor is open on the tapped name, all of it to be typed over
            QVERIFY2(table->isEditing(), "no editor opened");
            QLineEdit *editor = cellEditor(table);
            QVERIFY(editor);
            QCOMPARE(editor->text(), from);
            QCOMPARE(editor->selectedText(), from);
            QVERIFY2(QApplication::focusWidget() == editor, qPrintable(focusSaid()));
        }

        QVERIFY2(typeText(typed), qPrintable(focusSaid()));
        QVERIFY2(table->isEditing(), "the keys opened no editor");
        QCOMPARE(table->currentIndex(), cell);
        QVERIFY(cellEditor(table));
        QCOMPARE(cellEditor(table)->text(), stored);
        QVERIFY2(typeKey(Qt::Key_Return), qPrintable(focusSaid()));
        QTRY_VERIFY(!table->isEditing());
        QCOMPARE(proxy->index(table->currentIndex().row(), 0).data().toString(), stored);

        auto *accept = list->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
    }

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init()
    {
        BX_Test::clearSettings();
        // a double tap is two presses within the click window, whatever
        // the machine's speed
        BX_Util_Clock::setManual(100000);
    }
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_Clock::useSystemClock();
    }

    void typedNameIsStoredWhole_data()
    {
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // a name whose first letter is another player's: a key lost to the
        // list's search would rename him
        const QString name = QStringLiteral("Nikolaus Özdemir");
        QTest::newRow("typed over") << int(eTypeOver) << name << name;
        QTest::newRow("double tap") << int(eDoubleClick) << name << name;
        QTest::newRow("F2") << int(eF2) << name << name;
        // the cell takes no more than the column declares, as the name field
        const int length = BX_Util_String::playerNameLength();
        const QString longer = name + QString(length, QLatin1Char('x'));
        QTest::newRow("typed over, longer than a name") << int(eTypeOver) << longer << longer.left(length);
    }

    void typedNameIsStoredWhole()
    {
        QFETCH(int, way);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString from = QStringLiteral("Jonas Becker");
        const int id = t.playerId(from);
        QVERIFY(id > 0);
        const QString everyName = QStringLiteral("SELECT id, name FROM spieler ORDER BY id");
        QStringList expected = t.file(everyName);
        const int at = int(expected.indexOf(QStringLiteral("%1|%2").arg(id).arg(from)));
        QVERIFY(at >= 0);
        expected[at] = QStringLiteral("%1|%2").arg(id).arg(stored);

        bool opened = false;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *list = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
            if (!list)
                return int(QDialog::Rejected);
            opened = true;
            renameInList(list, eWay(way), from, typed, stored);
            list->hide();
            return list->result();
        });
        t.journey.clickHeader(-1);
        QVERIFY(t.journey.click(QStringLiteral("pushButtonEditSpieler")));
        QVERIFY(opened);
        if (QTest::currentTestFailed())
            return;

        // exactly the typed name, for him alone
        QCOMPARE(t.file(everyName), expected);
        QApplication::setActiveWindow(t.journey.window());
        t.journey.clickHeader(eViewTeams);
        t.select(t.team());
        QVERIFY2(t.shownNames().contains(stored), qPrintable(t.shownNames().join(QLatin1String(", "))));
        QVERIFY(!t.shownNames().contains(from));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneyNameListTyping)
#include "tst_journey_namelisttyping.moc"
