// A player's name is bounded by the length its column declares where it is
// typed; a name stored longer before (an old file) is shown elided with the
// whole name as its tooltip, and the squad's other columns stay in view.
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_TableModelSpieler.h"
#include "BX_TestFaces.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_String.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

const QString longName = QStringLiteral("Lang ") + QString(295, QLatin1Char('y'));

int squadAddRow(QAbstractItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString().startsWith(QLatin1Char('<')))
            return r;
    return -1;
}

bool squadEditing(QTableView *table)
{
    auto *gesture = qobject_cast<BX_UI_ViewWidget_TableView *>(table);
    return gesture && gesture->isEditing();
}

}

class TstSquadLongName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // 300 characters typed into the squad's name editor: it takes 50, the
    // length of the name column, and the file holds those 50
    void typedNameIsBoundedByItsColumn()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        QApplication::setActiveWindow(t.journey.window());
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const int row = squadAddRow(model);
        QVERIFY(row >= 0);
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(model->index(row, 0)).center()));
        QComboBox *box = nullptr;
        QTRY_VERIFY((box = table->viewport()->findChild<QComboBox *>()) && box->isVisible());
        QCOMPARE(box->lineEdit()->maxLength(), 50);
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), longName);
        QCOMPARE(box->lineEdit()->text(), longName.left(50));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QTRY_VERIFY(!squadEditing(table));
        QCoreApplication::processEvents();
        QVERIFY(t.proxyRowOf(longName.left(50)) >= 0);

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(t.file(QStringLiteral("SELECT length(name) FROM spieler WHERE name LIKE 'Lang %'")),
                 QStringList{QStringLiteral("50")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // the player dialog's name takes as many characters as the column declares
    void playerDialogNameIsBounded()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        BX_UI_Dialog_AddSpieler dialog(t.db(), t.journey.window());
        auto *name = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxName"));
        QVERIFY(name && name->lineEdit());
        QCOMPARE(name->lineEdit()->maxLength(), BX_Util_String::playerNameLength());
        QTest::keyClicks(name->lineEdit(), longName);
        QCOMPARE(name->currentText().size(), 50);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // A name of 300 characters from an older file: the name column gives up
    // width, every other column stays in view without a scroll bar, and the
    // name's tooltip is the whole name.
    void longStoredNameLeavesTheColumnsInView_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        BX_TestFaces::addColumn();
        for (int face : BX_TestFaces::all()) {
            QTest::newRow(qPrintable("1920x1080" + BX_TestFaces::suffix(face))) << 1920 << 1080 << face;
            QTest::newRow(qPrintable("1366x768" + BX_TestFaces::suffix(face))) << 1366 << 768 << face;
        }
    }
    void longStoredNameLeavesTheColumnsInView()
    {
        BX_TEST_FACE_ROW();
        QFETCH(int, width);
        QFETCH(int, height);
        TeamView t;
        QVERIFY(t.start(width, height));
        const QString before = t.squadPlayer(0);
        auto *players = qobject_cast<BX_DB_TableModelSpieler *>(t.db()->getTableModel(eEntitySpieler));
        auto *player = dynamic_cast<BX_DB_EntitySpieler *>(players->getEntity(t.playerId(before)));
        QVERIFY(player);
        // stored whole, as an older program did
        players->setName(player, BX_Util_String(longName));
        QVERIFY(players->submitModel());
        t.select(t.team());
        QCoreApplication::processEvents();

        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const int row = t.proxyRowOf(longName);
        QVERIFY(row >= 0);
        QCOMPARE(model->index(row, 0).data(Qt::ToolTipRole).toString(), longName);
        // the name column is narrower than the name: it is shown elided
        QVERIFY(table->columnWidth(0) < table->fontMetrics().horizontalAdvance(longName));
        QVERIFY(table->horizontalScrollBar()->maximum() == 0);
        const int shown = table->viewport()->width();
        QStringList titles;
        for (int c = 0; c < model->columnCount(); ++c) {
            titles << model->headerData(c, Qt::Horizontal).toString();
            const int left = table->columnViewportPosition(c);
            QVERIFY2(left >= 0 && left + table->columnWidth(c) <= shown + 1,
                     qPrintable(QStringLiteral("%1 at %2+%3 of %4")
                                    .arg(titles.last())
                                    .arg(left)
                                    .arg(table->columnWidth(c))
                                    .arg(shown)));
            // every header names its column whole
            QVERIFY2(table->columnWidth(c) >= table->horizontalHeader()->fontMetrics().horizontalAdvance(titles.last()),
                     qPrintable(titles.last()));
        }
        QVERIFY(titles.contains(QStringLiteral("Nummer")));
        QVERIFY(titles.contains(QStringLiteral("Position")));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstSquadLongName)
#include "tst_squadlongname.moc"
