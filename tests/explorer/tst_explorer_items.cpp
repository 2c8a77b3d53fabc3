// Explorer items: their roles per kind of entity, their rename and edit
// requests, and the item delegate's editor and commit rules.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerItemDelegate.h"
#include "BX_UI_ExplorerItemSender.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

// One database holds the club fixture for all slots; the items are built on their own, and the
// delegate tests put them into a bare QTreeWidget without any panel.
class TstExplorerItems : public QObject
{
    Q_OBJECT

    BX_DataBase *db = nullptr;
    // Filled by fillClubDatabase with the ids of the fixture's rows.
    BX_Test::ClubFixture ids;

    BX_DB_Entity *entity(eEntityType type, int id) { return db->getTableModel(type)->getEntity(id); }

private slots:
    void initTestCase()
    {
        db = new BX_DataBase(nullptr);
        // The database lives in a temporary file, so the fixture is built fresh for this class.
        QVERIFY(db->initDataBase(BX_Test::tempDatabasePath(), true));
        QString error;
        // QVERIFY2 prints the error text fillClubDatabase reports when it fails.
        QVERIFY2(BX_Test::fillClubDatabase(*db, &ids, &error), qPrintable(error));
    }
    void cleanupTestCase() { delete db; }

    // Only league, season and club are renamable, and their name role is their name, for example
    // "Oberliga" for league 1; every other kind gets an empty name. Kinds with dialog true ask for
    // their edit dialog; team class, situation and clip get neither.
    void rolesPerKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("renamable");
        QTest::addColumn<bool>("dialog");
        QTest::newRow("set play") << int(eEntityALH) << 1 << "" << false << true;
        QTest::newRow("league") << int(eEntityLiga) << 1 << "Oberliga" << true << false;
        QTest::newRow("team class") << int(eEntityMannschaft) << 1 << "" << false << false;
        QTest::newRow("season") << int(eEntitySaison) << 2 << "2025/26" << true << false;
        QTest::newRow("situation") << int(eEntitySituation) << 1 << "" << false << false;
        QTest::newRow("game") << int(eEntitySpiel) << 1 << "" << false << true;
        QTest::newRow("player") << int(eEntitySpieler) << 1 << "" << false << true;
        QTest::newRow("team") << int(eEntityTeam) << 2 << "" << false << true;
        QTest::newRow("appointment") << int(eEntityTermin) << 1 << "" << false << true;
        QTest::newRow("club") << int(eEntityVerein) << 1 << "TV Brontal" << true << false;
        QTest::newRow("video") << int(eEntityVideo) << 1 << "" << false << true;
        QTest::newRow("clip") << int(eEntityClip) << 1 << "" << false << false;
        QTest::newRow("bookmark") << int(eEntityWebBrowser) << 1 << "" << false << true;
    }

    void rolesPerKind()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(bool, renamable);
        QFETCH(bool, dialog);
        BX_DB_Entity *e = entity(eEntityType(type), id);
        QVERIFY(e);
        BX_DB_Entity *team = entity(eEntityTeam, ids.teamHerren);
        // The item is built with the men as its parent entity and no tree.
        BX_UI_ExplorerItem item(e, team, nullptr);
        // Every kind is editable in its flags, even the kinds with neither rename nor dialog, so
        // the delegate decides what editing does.
        QVERIFY(item.flags() & Qt::ItemIsEditable);
        const QVariant nameValue = item.data(0, eExplorerRoleName);
        QCOMPARE(nameValue.typeId(), QMetaType::QString); // never an invalid variant
        QCOMPARE(nameValue.toString(), name);
        QCOMPARE(item.data(0, eExplorerRoleRenamable), QVariant(renamable));
        QCOMPARE(item.data(0, eExplorerRoleDialog), QVariant(dialog));

        QList<QPair<BX_DB_Entity *, QString>> renamed;
        QList<QList<BX_DB_Entity *>> editor;
        QObject::connect(item.itemSender, &BX_UI_ExplorerItemSender::entityRenamed,
                         [&](BX_DB_Entity *who, const QString &name) { renamed.append({who, name}); });
        QObject::connect(item.itemSender, &BX_UI_ExplorerItemSender::entityEditor,
                         [&](BX_DB_Entity *a, BX_DB_Entity *b, BX_DB_Entity *c) { editor.append({a, b, c}); });
        // Both requests are sent for every kind; only those the roles allow may emit a signal.
        item.setData(0, eExplorerRoleRename, QStringLiteral("Neu"));
        item.setData(0, eExplorerRoleEditor, QString());
        QCOMPARE(renamed.size(), renamable ? 1 : 0);
        QCOMPARE(editor.size(), dialog ? 1 : 0);
        if (renamable) {
            QCOMPARE(renamed.first().first, e);
            QCOMPARE(renamed.first().second, QStringLiteral("Neu"));
        }
        if (dialog)
            QCOMPARE(editor.first(), (QList<BX_DB_Entity *>{e, team, nullptr}));
        // nothing of a request is stored, the shown text stays
        QCOMPARE(item.data(0, eExplorerRoleRename), QVariant());
    }

    void itemWithoutEntityIsAPlainItem()
    {
        BX_UI_ExplorerItem item(nullptr, nullptr, nullptr);
        // Without an entity the renamable role is an invalid variant, not false.
        QCOMPARE(item.data(0, eExplorerRoleRenamable), QVariant());
        QSignalSpy renamed(item.itemSender, &BX_UI_ExplorerItemSender::entityRenamed);
        item.setData(0, eExplorerRoleRename, QStringLiteral("x"));
        // Without an entity the rename role is stored like plain data and no signal is sent.
        QCOMPARE(item.data(0, eExplorerRoleRename), QVariant(QStringLiteral("x")));
        QCOMPARE(renamed.count(), 0);
    }

    // sent is the list of names entityRenamed carries after the commit: unchanged, empty or
    // spaces-only text sends nothing, any other text is sent verbatim without trimming, a
    // letter-case change counts as a change, and tabs do not count as blank.
    void delegateCommitRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("unchanged") << "TV Brontal" << QStringList();
        QTest::newRow("three spaces: blank") << "   " << QStringList();
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("surrounding blanks kept") << " TV Brontal 1 " << QStringList{" TV Brontal 1 "};
        QTest::newRow("other letter case") << "tv brontal" << QStringList{"tv brontal"};
        QTest::newRow("tabs are not blank") << "\t\t" << QStringList{"\t\t"};
    }

    void delegateCommitRules()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, sent);
        QTreeWidget tree;
        // A club with a season as its parent entity.
        auto *item = new BX_UI_ExplorerItem(entity(eEntityVerein, 1), entity(eEntitySaison, 2), nullptr);
        // The shown text is the current name, so "unchanged" means equal to it.
        item->setText(0, QStringLiteral("TV Brontal"));
        tree.addTopLevelItem(item);
        BX_UI_ExplorerItemDelegate delegate(tree.model());
        QSignalSpy renamed(item->itemSender, &BX_UI_ExplorerItemSender::entityRenamed);
        const QModelIndex index = tree.model()->index(0, 0);

        // unique_ptr owns the editor and deletes it before the tree goes.
        std::unique_ptr<QWidget> editor(delegate.createEditor(tree.viewport(), QStyleOptionViewItem(), index));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        QVERIFY(line);
        // The editor starts from the item's shown text.
        delegate.setEditorData(line, index);
        QCOMPARE(line->text(), QStringLiteral("TV Brontal"));
        line->setText(typed);
        // setModelData is the commit step that decides whether a rename request is sent.
        delegate.setModelData(line, tree.model(), index);

        QStringList got;
        for (const QList<QVariant> &args : renamed)
            got << args.at(1).toString();
        QCOMPARE(got, sent);
        // The shown text stays in every row: the commit only requests a rename and never sets the
        // text.
        QCOMPARE(item->text(0), QStringLiteral("TV Brontal"));
    }

    void delegateEditors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("lineEdit");
        // editorRequests is how many entityEditor signals creating the editor must emit.
        QTest::addColumn<int>("editorRequests");
        QTest::newRow("league: line edit") << int(eEntityLiga) << true << 0;
        QTest::newRow("team: its dialog") << int(eEntityTeam) << false << 1;
        QTest::newRow("bookmark: its dialog") << int(eEntityWebBrowser) << false << 1;
        QTest::newRow("situation: nothing") << int(eEntitySituation) << false << 0;
    }

    void delegateEditors()
    {
        QFETCH(int, type);
        QFETCH(bool, lineEdit);
        QFETCH(int, editorRequests);
        QTreeWidget tree;
        // Each kind's entity with id 1, without a parent entity.
        auto *item = new BX_UI_ExplorerItem(entity(eEntityType(type), 1), nullptr, nullptr);
        tree.addTopLevelItem(item);
        BX_UI_ExplorerItemDelegate delegate(tree.model());
        QSignalSpy editor(item->itemSender, &BX_UI_ExplorerItemSender::entityEditor);
        std::unique_ptr<QWidget> made(
            delegate.createEditor(tree.viewport(), QStyleOptionViewItem(), tree.model()->index(0, 0)));
        QCOMPARE(qobject_cast<QLineEdit *>(made.get()) != nullptr, lineEdit);
        // Kinds without a line edit get no editor widget at all.
        if (!lineEdit)
            QVERIFY(!made);
        // For dialog kinds, creating the editor itself emits the dialog request.
        QCOMPARE(editor.count(), editorRequests);
    }
};

BX_TEST_CLASS(TstExplorerItems)

#include "tst_explorer_items.moc"
