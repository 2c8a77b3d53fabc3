// A coach who ends the name with Enter goes on by keyboard: Tab steps to the
// number of the same player and the digits typed there start its editor, as
// they do in any table; before, the table took the Tab but threw the digits
// away without a word. A tap makes the tapped cell the current one, so the
// keys typed next never rename the player.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

bool editing(QTableView *table)
{
    auto *gesture = qobject_cast<BX_UI_ViewWidget_TableView *>(table);
    return gesture && gesture->isEditing();
}

template <class T>
T *shownEditor(QTableView *table)
{
    for (T *editor : table->viewport()->findChildren<T *>(QString(), Qt::FindDirectChildrenOnly))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

int addRow(QAbstractItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString().startsWith(QLatin1Char('<')))
            return r;
    return -1;
}

}

class TstAdversarySquadTyping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void numberTypedAfterEnterAndTab()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        QWidget *window = t.journey.window();
        QApplication::setActiveWindow(window);
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const int row = addRow(model);
        QVERIFY(row >= 0);
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(model->index(row, 0)).center()));
        QTRY_VERIFY(shownEditor<QComboBox>(table));
        auto *name = shownEditor<QComboBox>(table);
        name->lineEdit()->selectAll();
        QTest::keyClicks(name->lineEdit(), QStringLiteral("Anton Adler"));
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(window);
        QTest::keyClick(name->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!editing(table));
        QCoreApplication::processEvents();
        table->setFocus();
        const int playerRow = t.proxyRowOf(QStringLiteral("Anton Adler"));
        QCOMPARE(table->currentIndex().row(), playerRow);

        // Tab, the number, Enter: all on the table the coach looks at
        QTest::keyClick(table, Qt::Key_Tab);
        QCOMPARE(table->currentIndex().column(), 1);
        QTest::keyClick(table, Qt::Key_4);
        QVERIFY2(editing(table), "the typed digit opened no editor");
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_2);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editing(table));
        QCoreApplication::processEvents();
        QCOMPARE(model->index(t.proxyRowOf(QStringLiteral("Anton Adler")), 1).data().toInt(), 42);

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = 'Anton Adler'")
                            .arg(t.journey.fixture().teamHerren)),
                 QStringList{QStringLiteral("42")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
    // a tap on a player's number, then a digit: the number changes, the
    // name stays as it was
    void tapThenTypeEditsTheTappedCell()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        QApplication::setActiveWindow(t.journey.window());
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const QString player = t.squadPlayer(0);
        const int row = t.proxyRowOf(player);
        QVERIFY(row >= 0);
        t.body->on_mouseClicked(QPointF(table->visualRect(model->index(row, 1)).center()));
        QCOMPARE(table->currentIndex().row(), row);
        QCOMPARE(table->currentIndex().column(), 1);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_6);
        QVERIFY(editing(table));
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_1);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editing(table));
        QCoreApplication::processEvents();
        const int shown = t.proxyRowOf(player);
        QVERIFY2(shown >= 0, "the player's name changed");
        QCOMPARE(model->index(shown, 1).data().toInt(), 61);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstAdversarySquadTyping)

#include "tst_adversary_squadtyping.moc"
