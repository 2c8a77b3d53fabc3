// The squad typed by the keyboard of the shown and active main window, every
// key going to the focus widget of the active window: a player started by
// typing on the add row, and Enter in the name editor of a name an older
// file stored longer than its column. Then the file.
#include "BX_Test_Typing.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_String.h"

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

}

class TstAdversarySquadKeys : public QObject
{
    Q_OBJECT

    QWidget *window = nullptr;

    bool key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (QApplication::activeWindow() != window)
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != window)
            return false;
        QTest::keyClick(focus, Qt::Key(k), mods);
        return true;
    }
    bool text(const QString &s)
    {
        for (const QChar c : s) {
            QWidget *focus = QApplication::focusWidget();
            if (QApplication::activeWindow() != window || !focus || focus->window() != window)
                return false;
            QTest::keyClick(focus, c.toLatin1());
        }
        return true;
    }

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // The coach goes to the add row by keys (Ctrl+End, Home) and starts
    // typing there: the first letter opens the name's editor and lands in
    // it. After Enter the new player is the current row at his sorted place;
    // the keyboard should stay on the table for Tab and his number, as it
    // does when the editor was opened by a double tap.
    void typingOnTheAddRowKeepsTheKeyboard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sorted first") << QStringLiteral("Anton Aal");
        // "Z" and "Em" are the first letters of known players: the name's
        // completion list shows while the coach types
        QTest::newRow("sorted last, where the add row was") << QStringLiteral("Zora Zeh");
        QTest::newRow("sorted between, a known player's first letters") << QStringLiteral("Emma Mitte");
        QTest::newRow("sorted last, no known player's first letters") << QStringLiteral("Yannik Ypsilon");
    }
    void typingOnTheAddRowKeepsTheKeyboard()
    {
        QFETCH(QString, name);
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        window = t.journey.window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        table->setFocus();
        QTRY_VERIFY2(QApplication::focusWidget() == table, qPrintable(focusSaid()));
        QVERIFY(key(Qt::Key_End, Qt::ControlModifier));
        QVERIFY(key(Qt::Key_Home));
        QVERIFY(model->index(table->currentIndex().row(), 0).data().toString().startsWith(QLatin1Char('<')));
        QVERIFY(text(name));
        QVERIFY(editingSquad(table));
        QVERIFY(key(Qt::Key_Return));
        QTRY_VERIFY(!editingSquad(table));
        QTRY_COMPARE(model->index(table->currentIndex().row(), 0).data().toString(), name);
        QCOMPARE(table->currentIndex().row(), t.proxyRowOf(name));
        QTRY_VERIFY2(QApplication::focusWidget() == table, qPrintable(focusSaid()));
        QVERIFY(key(Qt::Key_Tab));
        QVERIFY(text(QStringLiteral("17")));
        QVERIFY(key(Qt::Key_Return));
        QTRY_VERIFY(!editingSquad(table));
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT ts.nummer FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '%2'")
                            .arg(t.journey.fixture().teamHerren)
                            .arg(name)),
                 QStringList{QStringLiteral("17")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // A name an older file stored longer than its column declares, opened in
    // the squad's name editor and left with Enter: the editor shows it
    // whole, and the file keeps it as it was (no cut, no half character).
    void enterOnALongStoredNameKeepsIt()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        const QString longName
            = QString(49, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" Lang");
        const QString before = t.squadPlayer(0);
        const int id = t.playerId(before);
        auto *players = qobject_cast<BX_DB_TableModelSpieler *>(t.db()->getTableModel(eEntitySpieler));
        auto *player = dynamic_cast<BX_DB_EntitySpieler *>(players->getEntity(id));
        QVERIFY(player);
        players->setName(player, BX_Util_String(longName));
        QVERIFY(players->submitModel());
        const QStringList people = t.file(QStringLiteral("SELECT COUNT(*) FROM spieler"));
        t.select(t.team());
        window = t.journey.window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTableView *table = t.body->squadTable();
        const int row = t.proxyRowOf(longName);
        QVERIFY(row >= 0);
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(table->model()->index(row, 0)).center()));
        QComboBox *box = nullptr;
        QTRY_VERIFY((box = table->viewport()->findChild<QComboBox *>()) && box->isVisible());
        QCOMPARE(box->currentText(), longName);
        QVERIFY2(key(Qt::Key_Return), qPrintable(focusSaid()));
        QTRY_VERIFY(!editingSquad(table));
        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        if (accept && accept->isEnabled())
            QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT name FROM spieler WHERE id = %1").arg(id)), QStringList{longName});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")), people);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstAdversarySquadKeys)
#include "tst_adversary_squadkeys.moc"
