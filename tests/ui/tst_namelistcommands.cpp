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
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidgetItemIterator>
#include <QtTest/QtTest>

using namespace BX_TestShell;

class TstNameListCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_TestViews::CountingViews> views;
    std::unique_ptr<WindowHolder<BX_UI_Application>> holder;
    BX_UI_Application *window = nullptr;

    QStringList treeTexts() const
    {
        QStringList out;
        for (QTreeWidgetItemIterator it(window->getExplorer()->tree()); *it; ++it)
            out << (*it)->text(0);
        return out;
    }

private slots:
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
        holder.reset();
        views.reset();
        window = nullptr;
    }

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
        QTimer::singleShot(0, this, [&] {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            seenTitle = editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
            seenRows = editor->proxy()->rowCount();
            seenParent = editor->parentWidget();
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
        });
        QVERIFY(QMetaObject::invokeMethod(window, slot.toLatin1().constData()));
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenRows, rows);
        QCOMPARE(seenParent, static_cast<QWidget *>(window));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aRenamedClubShowsInTheTree()
    {
        window->getDataBase()->getCurrent()->currentExplorerMode = 1;
        window->getExplorer()->rebuildTree();
        QVERIFY(treeTexts().contains(QStringLiteral("TV Brontal")));
        QTimer::singleShot(0, this, [&] {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(QApplication::activeModalWidget());
            QVERIFY(editor);
            BX_DB_SortTableModel *proxy = editor->proxy();
            for (int r = 0; r < proxy->rowCount(); ++r)
                if (proxy->index(r, 0).data().toString() == QStringLiteral("TV Brontal"))
                    proxy->setData(proxy->index(r, 0), QStringLiteral("TV Bronthal"), Qt::EditRole);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonQuit")), Qt::LeftButton);
        });
        window->on_editVerein();
        const QStringList texts = treeTexts();
        QVERIFY(texts.contains(QStringLiteral("TV Bronthal")));
        QVERIFY(!texts.contains(QStringLiteral("TV Brontal")));
    }
};

BX_TEST_CLASS(TstNameListCommands)
#include "tst_namelistcommands.moc"
