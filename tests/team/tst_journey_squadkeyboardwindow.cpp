// A coach types a new player into the squad list of the shown and active
// main window, every key going where the window system delivers it: to the
// focus widget of the active window. After the name and Enter the list
// re-sorts; the keyboard stays on the table, on the new player at his
// sorted place, so Tab steps to his number and the digits typed there are
// his. The file then holds him with that number.
#include "BX_Test_Typing.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using BX_Test::focusSaid;
using BX_TestTeam::TeamView;

namespace {

bool editingSquad(QTableView *table)
{
    auto *gesture = qobject_cast<BX_UI_ViewWidget_TableView *>(table);
    return gesture && gesture->isEditing();
}

int addRowOf(QAbstractItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString().startsWith(QLatin1Char('<')))
            return r;
    return -1;
}

// the name's editor when it has the keyboard (the box, or its line edit)
QComboBox *focusedNameBox()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    if (auto *box = qobject_cast<QComboBox *>(focus))
        return box;
    return qobject_cast<QComboBox *>(focus->parentWidget());
}


}

class TstJourneySquadKeyboardWindow : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;

    // one key as the window system delivers it: to the focus widget of the
    // active top-level window
    bool typeKey(int key, const QString &text = QString())
    {
        if (QApplication::activeWindow() != window)
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            return false;
        if (text.isEmpty())
            QTest::keyClick(focus, Qt::Key(key));
        else
            QTest::keyClick(focus, text.at(0).toLatin1());
        return true;
    }
    bool typeText(const QString &text)
    {
        for (const QChar c : text)
            if (!typeKey(0, QString(c)))
                return false;
        return true;
    }

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void enterKeepsThePlayerAndTabGoesToHisNumber()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        window = t.journey.window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        QVERIFY(model);
        const QString player = QStringLiteral("Aaron Aalto");

        // a double tap on the add row opens the name's editor, which has the keyboard
        const int typedRow = addRowOf(model);
        QVERIFY(typedRow >= 0);
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(model->index(typedRow, 0)).center()));
        QTRY_VERIFY2(focusedNameBox(), qPrintable(focusSaid()));
        QVERIFY(table->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(typeText(player));
        QCOMPARE(focusedNameBox()->currentText(), player);

        // Enter: the list re-sorts, the keyboard stays on the table, on the
        // new player's row at his sorted place
        QVERIFY2(typeKey(Qt::Key_Return), qPrintable(focusSaid()));
        QTRY_VERIFY(!editingSquad(table));
        QTRY_COMPARE(model->index(table->currentIndex().row(), 0).data().toString(), player);
        const int playerRow = t.proxyRowOf(player);
        QVERIFY(playerRow >= 0);
        QVERIFY2(playerRow != typedRow, "the list did not re-sort");
        QCOMPARE(table->currentIndex().row(), playerRow);
        QCOMPARE(table->currentIndex().column(), 0);
        QTRY_COMPARE(QApplication::activeWindow(), window);
        QVERIFY2(QApplication::focusWidget() == table, qPrintable(focusSaid()));
        QVERIFY(table->selectionModel()->isRowSelected(playerRow, QModelIndex()));

        // Tab steps to his number; the digits typed open its editor and land there
        QVERIFY2(typeKey(Qt::Key_Tab), qPrintable(focusSaid()));
        QCOMPARE(table->currentIndex().row(), playerRow);
        QCOMPARE(table->currentIndex().column(), 1);
        QVERIFY2(typeKey(Qt::Key_4), qPrintable(focusSaid()));
        QVERIFY2(editingSquad(table), "the digit opened no editor");
        QVERIFY2(qobject_cast<QSpinBox *>(QApplication::focusWidget()->parentWidget())
                     || qobject_cast<QSpinBox *>(QApplication::focusWidget()),
                 qPrintable(focusSaid()));
        QVERIFY(typeKey(Qt::Key_2));
        QVERIFY(typeKey(Qt::Key_Return));
        QTRY_VERIFY(!editingSquad(table));
        QTRY_COMPARE(model->index(t.proxyRowOf(player), 1).data().toInt(), 42);
        // and the keyboard is still on his row
        QTRY_COMPARE(model->index(table->currentIndex().row(), 0).data().toString(), player);
        QVERIFY2(QApplication::focusWidget() == table, qPrintable(focusSaid()));

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = 'Aaron Aalto'")
                            .arg(t.journey.fixture().teamHerren)),
                 QStringList{QStringLiteral("42")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneySquadKeyboardWindow)
#include "tst_journey_squadkeyboardwindow.moc"
