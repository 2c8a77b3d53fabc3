// Saving in the playbook view when the file refuses the write: a set play's
// edits and a team's removed playbook rows.
#include "BX_TestPlaybookView.h"

#include "BX_DB_TableModelALH.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>

using BX_TestPlaybook::PlaybookView;

// Each slot gets a fresh view from freshView, and cleanup closes it while it may still hold
// unsaved edits.
class TstPlaybookSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;

private slots:
    void init()
    {
        v = BX_TestPlaybook::freshView();
        QVERIFY(v);
    }
    void cleanup()
    {
        BX_TestPlaybook::closeUnsaved(v);
    }

    void refusedSaveKeepsTheEditsAndARetryStoresThem()
    {
        v->openSetPlay();
        const int id = v->journey.fixture().setPlay;
        // The stored code is kept so the database row can be checked as untouched after the
        // refused save.
        const QString stored = v->storedCode(id);
        QSignalSpy changed(v->view, &BX_UI_ViewWidget::teamEntityChanged);
        v->w<QLineEdit>("lineEditName")->setText(QStringLiteral("Kreuzen Links"));
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(100, 100));
        const QString drawn = v->root()->code();
        QVERIFY(drawn != stored);
        // A TEMP trigger lives only in this connection's temporary schema. The abort on UPDATE
        // makes the write fail without changing the file's own schema.
        QSqlQuery(v->db()->getSqlDatabase())
            .exec(QStringLiteral("CREATE TEMP TRIGGER t BEFORE UPDATE ON ausloesehandlung "
                                 "BEGIN SELECT RAISE(ABORT, 'no'); END"));
        v->view->on_pushButtonAccept_clicked();
        QCOMPARE(v->file(QStringLiteral("SELECT name, code FROM ausloesehandlung WHERE id = %1").arg(id)),
                 QStringList{QStringLiteral("Kreuzen Mitte|") + stored});
        QCOMPARE(changed.count(), 0);
        // A depth of 0 shows that the failed save did not leave a transaction open.
        QCOMPARE(v->db()->getTransactionDepth(), 0);
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Links"));
        QCOMPARE(v->root()->code(), drawn);
        QVERIFY(v->body->isDirty());
        QVERIFY(v->view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->isEnabled());
        QCOMPARE(v->body->undoSteps().size(), 2); // the loaded state and the ball

        QSqlQuery(v->db()->getSqlDatabase()).exec(QStringLiteral("DROP TRIGGER t"));
        v->view->on_pushButtonAccept_clicked();
        QCOMPARE(v->file(QStringLiteral("SELECT name, code FROM ausloesehandlung WHERE id = %1").arg(id)),
                 QStringList{QStringLiteral("Kreuzen Links|") + drawn});
        // The retry reports the set play as removed and then added, in that order; argument 2
        // carries the signal type.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);
        QVERIFY(!v->body->isDirty());
    }

    void refusedRemovalOfPlaybookRowsIsKeptForARetry()
    {
        v->select(v->team());
        QTableView *table = v->body->tableView();
        const int rows = table->model()->rowCount();
        QCOMPARE(rows, 1);
        QSignalSpy teamChanged(v->view, &BX_UI_ViewWidget::teamChanged);
        // Selecting with the Rows flag marks the whole first row.
        table->selectionModel()->select(table->model()->index(0, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Emitting minusClicked acts as a press of the minus button: the row is hidden and the
        // removal is held until a save.
        emit v->db()->minusClicked();
        QVERIFY(table->isRowHidden(0));
        QVERIFY(v->body->isDirty());
        const QString sql = QStringLiteral("SELECT count(*) FROM playbook WHERE team = %1")
                                .arg(v->journey.fixture().teamHerren);
        QSqlQuery(v->db()->getSqlDatabase())
            .exec(QStringLiteral("CREATE TEMP TRIGGER t BEFORE DELETE ON playbook BEGIN SELECT RAISE(ABORT, 'no'); END"));
        // accept() returns false when the trigger aborts the DELETE on playbook.
        QVERIFY(!v->body->accept());
        QCOMPARE(v->file(sql), QStringList{QStringLiteral("1")});
        QCOMPARE(teamChanged.count(), 0);
        QCOMPARE(v->db()->getTransactionDepth(), 0);
        // nothing was written, and the removal is still pending: the row
        // stays out of the list and the save stays open
        QVERIFY(table->isRowHidden(0));
        QVERIFY(v->body->isDirty());
        QVERIFY(v->view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->isEnabled());
        // once the file takes it, the retry removes the row and says so
        QSqlQuery(v->db()->getSqlDatabase()).exec(QStringLiteral("DROP TRIGGER t"));
        QVERIFY(v->body->accept());
        QCOMPARE(teamChanged.count(), 1);
        // The count falls from 1 to 0 only on the retry, once the trigger is dropped.
        QCOMPARE(v->file(sql), QStringList{QStringLiteral("0")});
        QVERIFY(!v->body->isDirty());
    }
};

BX_TEST_CLASS(TstPlaybookSave)

#include "tst_playbooksave.moc"
