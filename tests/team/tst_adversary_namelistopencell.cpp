// A number typed into the squad table and not yet confirmed with Return
// when the players' list opens: the focus leaving the cell hands the typed
// number to the squad (when the main menu opens, or else when the list
// takes the focus). Whatever the list stores, the coach is asked once about
// the number and the answer is what becomes of it: stored, dropped, or kept
// pending on the team.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_WidgetMainMenu.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace AdvNameListOpenCell {

class TstAdversaryNameListOpenCell : public QObject
{
    Q_OBJECT

    template <class T>
    static T *shownEditor(QTableView *table)
    {
        for (T *editor : table->viewport()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly))
            if (editor->isVisible())
                return editor;
        return nullptr;
    }

private slots:
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetDialogHook(); }

    void typedNumberSurvivesTheList_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("byMenu");
        for (bool byMenu : {false, true})
            for (const char *answer : {"Ja", "Nein", "Abbrechen"})
                QTest::addRow("%s, %s", byMenu ? "menu" : "command", answer) << QString::fromLatin1(answer) << byMenu;
    }

    void typedNumberSurvivesTheList()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const QString player = model->index(0, 0).data().toString();
        const int stored = model->index(0, 1).data().toInt();
        const QString numberSql = QStringLiteral("SELECT ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                                 "WHERE ts.team = %1 AND s.name = '%2'")
                                      .arg(t.journey.fixture().teamHerren)
                                      .arg(player);
        QCOMPARE(t.file(numberSql).value(0).toInt(), stored);
        QApplication::setActiveWindow(t.journey.window());
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(model->index(0, 1)).center()));
        QTRY_VERIFY(shownEditor<QSpinBox>(table));
        QSpinBox *number = shownEditor<QSpinBox>(table);
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("77"));
        QVERIFY(!t.body->isDirty()); // not confirmed yet

        // the list, shown and taking the focus, renames another player
        const QString other = model->index(1, 0).data().toString();
        bool opened = false;
        int listSaw = -1;
        const int boxes = int(t.journey.boxes().size());
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            opened = true;
            listSaw = int(t.journey.boxes().size()) - boxes;
            editor->show();
            QApplication::setActiveWindow(editor);
            editor->findChild<QWidget *>(QStringLiteral("lineEditName"))->setFocus();
            QCoreApplication::processEvents();
            QAbstractItemModel *proxy = editor->proxy();
            for (int r = 0; r < proxy->rowCount(); ++r)
                if (proxy->index(r, 0).data().toString() == other)
                    proxy->setData(proxy->index(r, 0), other + QStringLiteral(" neu"), Qt::EditRole);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
            editor->hide();
            QApplication::setActiveWindow(t.journey.window());
            return editor->result();
        });
        QFETCH(QString, answer);
        if (!answer.isEmpty())
            t.journey.answerNext({answer});
        QFETCH(bool, byMenu);
        if (byMenu) {
            t.journey.clickHeader(-1);
            QVERIFY(t.journey.click(QStringLiteral("pushButtonEditSpieler")));
        } else {
            QVERIFY(QMetaObject::invokeMethod(t.journey.window(), "on_editSpieler"));
        }
        QCoreApplication::processEvents();
        // one question, and its answer is what happens to the typed number
        QCOMPARE(int(t.journey.boxes().size()) - boxes, 1);
        const bool cancel = answer == QLatin1String("Abbrechen");
        const int inFile = t.file(numberSql).value(0).toInt();
        QCOMPARE(inFile, answer == QLatin1String("Ja") ? 77 : stored);
        QCOMPARE(t.body->isDirty(), cancel);
        QCOMPARE(model->index(t.proxyRowOf(player), 1).data().toInt(), answer == QLatin1String("Nein") ? stored : 77);
        if (!byMenu)
            QVERIFY(opened);
        if (byMenu) {
            // the menu took the focus first: the question came before the list
            QCOMPARE(opened, !cancel);
            if (opened)
                QCOMPARE(listSaw, 1);
        }
    }
};

}

using AdvNameListOpenCell::TstAdversaryNameListOpenCell;
BX_TEST_CLASS(TstAdversaryNameListOpenCell)

#include "tst_adversary_namelistopencell.moc"
