// The main window's five name-list commands open the name-list editor on
// the fixture club's database, and what the editor stored shows in the
// explorer afterwards.
#include "BX_DB_Current.h"
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_TestViews.h"
#include "BX_Test_ClubFixture.h"
#include "BX_DB_SortTableModel.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include "BX_Util_MessageBox.h"

#include <QGroupBox>
#include <QItemSelectionModel>
#include <QSqlQuery>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QtTest/QtTest>

using namespace BX_TestShell;

// Each test gets a newly created club database and a new main window opened on it.
class TstNameListCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_TestViews::CountingViews> views;
    // The holder owns the window. window is only a pointer into it and is cleared in cleanup.
    std::unique_ptr<WindowHolder<BX_UI_Application>> holder;
    BX_UI_Application *window = nullptr;

    // QTreeWidgetItemIterator visits every item depth-first, collapsed branches included, and only
    // column 0 is read.
    QStringList treeTexts() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(window->getExplorer()->tree()); *it; ++it)
            out << (*it)->text(0);
        return out;
    }

private slots:
    // The database path is stored under BrontexDatabase before the window is created, so the
    // window opens that file. isDataBaseReady confirms that it did.
    void init()
    {
        BX_Test::clearSettings();
        const QString path = BX_Test::tempDatabasePath();
        QString error;
        QVERIFY2(BX_Test::createClubDatabase(path, nullptr, &error), qPrintable(error));
        QSettings().setValue(QStringLiteral("BrontexDatabase"), path);
        views = std::make_unique<BX_TestViews::CountingViews>();
        holder = std::make_unique<WindowHolder<BX_UI_Application>>();
        window = holder->create(nullptr);
        QVERIFY(window->isDataBaseReady());
    }

    void cleanup()
    {
        // The window is destroyed before the views it may use.
        holder.reset();
        views.reset();
        window = nullptr;
    }

    // Each row pairs a command slot with the group box title the editor shows and the row count
    // the fixture database gives for that list.
    void commandOpensTheEditor_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::newRow("players") << "on_editSpieler" << "Spieler" << 20;
        QTest::newRow("clubs") << "on_editVerein" << "Vereine" << 3;
        QTest::newRow("team classes") << "on_editMannschaft" << "Mannschaften" << 3;
        QTest::newRow("leagues") << "on_editLiga" << "Ligen" << 3;
        QTest::newRow("seasons") << "on_editSaison" << "Saisons" << 2;
    }

    void commandOpensTheEditor()
    {
        QFETCH(QString, slot);
        QFETCH(QString, title);
        QFETCH(int, rows);
        QString seenTitle;
        int seenRows = -1;
        QWidget *seenParent = nullptr;
        // The editor is modal, so invoking the command blocks in the editor's event loop. A
        // zero-delay timer fires inside that loop, records what the editor shows and closes it
        // through its Quit button. A failing QVERIFY here leaves only the lambda.
        QTimer::singleShot(0, this, [&] {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            seenTitle = editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
            seenRows = editor->proxy()->rowCount();
            seenParent = editor->parentWidget();
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
        });
        // The slot is called by name, and invokeMethod returns false when the window has no such
        // slot.
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData()));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenRows, rows);
        // The editor must be parented to the main window.
        QCOMPARE(seenParent, static_cast<QWidget *>(window));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aRenamedClubShowsInTheTree()
    {
        // The explorer mode is changed and the tree rebuilt. The next check confirms that the
        // club's name is then listed.
        window->getDataBase()->getCurrent()->currentExplorerMode = 1;
        window->getExplorer()->rebuildTree();
        QVERIFY(treeTexts().contains(QStringLiteral("TV Brontal")));
        QTimer::singleShot(0, this, [&] {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            BX_DB_SortTableModel *proxy = editor->proxy();
            // Every row whose first column reads the old name is renamed through the proxy with
            // EditRole.
            for (int r = 0; r < proxy->rowCount(); ++r)
                if (proxy->index(r, 0).data().toString() == QStringLiteral("TV Brontal"))
                    proxy->setData(proxy->index(r, 0), QStringLiteral("TV Bronthal"), Qt::EditRole);
            // Accept stores the edit before Quit leaves the editor.
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
        });
        // Returns only after the editor has closed, so the tree read below sees the rebuilt state.
        window->on_editVerein();
        const QStringList texts = treeTexts();
        QVERIFY(texts.contains(QStringLiteral("TV Bronthal")));
        QVERIFY(!texts.contains(QStringLiteral("TV Brontal")));
    }

    // A player who left every squad and game keeps his appointment
    // attendance: the player list may not drop him under those rows.
    void aPlayerWithAttendanceIsNotRemoved()
    {
        QSqlDatabase sqlDb = window->getDataBase()->getSqlDatabase();
        QSqlQuery q(sqlDb);
        // Picks the lowest player id that has appointment attendance.
        QVERIFY(q.exec("SELECT spieler FROM termin_spieler ORDER BY spieler LIMIT 1") && q.next());
        const int id = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM spieler WHERE id = %1").arg(id)) && q.next());
        const QString name = q.value(0).toString();
        // Squad, game and clip references are removed, so attendance is the player's only
        // remaining use.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM team_spieler WHERE spieler = %1").arg(id)));
        QVERIFY(q.exec(QStringLiteral("DELETE FROM spiel_spieler WHERE spieler = %1").arg(id)));
        for (const char *column : {"spieler", "spieler2", "spieler3", "spieler4"})
            QVERIFY(q.exec(QStringLiteral("UPDATE clip SET %1 = 0 WHERE %1 = %2").arg(QLatin1String(column)).arg(id)));
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE spieler = %1").arg(id)) && q.next());
        const int attendance = q.value(0).toInt();
        QVERIFY(attendance > 0);

        QList<BX_Util_MessageBox::Request> log;
        // Every message box is answered with Ok and logged, so the refusal's text can be checked
        // afterwards.
        BX_Util_MessageBox::answerWith({"Ok"}, &log);
        bool found = false;
        QTimer::singleShot(0, this, [&] {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            BX_DB_SortTableModel *proxy = editor->proxy();
            for (int r = 0; r < proxy->rowCount(); ++r)
                if (proxy->index(r, 0).data().toString() == name) {
                    editor->tableView()->selectionModel()->select(
                        proxy->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    found = true;
                }
            // Delete acts on the selection. If no row matched the name, nothing is selected and
            // found stays false.
            QTest::keyClick(editor->tableView(), Qt::Key_Delete);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
            // The editor is rejected if it is still open, so the modal loop always ends and the
            // command returns.
            if (editor->isVisible())
                editor->reject();
        });
        window->on_editSpieler();
        // The answering handler is reset right after the command, before any check can fail and
        // skip it.
        BX_Util_MessageBox::resetHandler();
        QVERIFY(found);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE id = %1").arg(id)) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM termin_spieler WHERE spieler = %1").arg(id)) && q.next());
        QCOMPARE(q.value(0).toInt(), attendance);
        QVERIFY(!log.isEmpty());
        // The refusal names the player in italics, followed by the uses that keep him.
        QVERIFY(log.first().text.startsWith(
            QStringLiteral("Der Eintrag <i>%1</i> wird noch verwendet von:<br><br>").arg(name)));
    }
};

BX_TEST_CLASS(TstNameListCommands)
#include "tst_namelistcommands.moc"
