// The name-list editor and its merge dialog: adding, refusing and removing
// entries after the reference check, merging situations, accepting,
// resetting and quitting, driven as a coach does with the mouse and keys.
#include "../database/BX_TestReferenceScan.h"
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_Dialog_MergeEntity.h"
#include "BX_UI_ViewWidget_TableView.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

using G = BX_Util_Global;

// findChild searches recursively and returns nullptr when no child has that name.
template<class T>
T *childOf(QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// the names the editor shows, in its order, rows pending removal left out
QStringList shownNames(BX_UI_Dialog_AddEntity &editor)
{
    QStringList names;
    BX_DB_SortTableModel *proxy = editor.proxy();
    // The proxy defines the row order, and view rows map to proxy rows one to one. A row hidden in
    // the view is an entry waiting to be removed until accept.
    for (int r = 0; r < proxy->rowCount(); ++r)
        if (!editor.tableView()->isRowHidden(r))
            names << proxy->index(r, 0).data().toString();
    return names;
}

// the view row showing the name
int rowOf(BX_UI_Dialog_AddEntity &editor, const QString &name)
{
    // Hidden rows are searched as well. The first row whose column 0 text matches exactly is
    // returned, and -1 if none does.
    for (int r = 0; r < editor.proxy()->rowCount(); ++r)
        if (editor.proxy()->index(r, 0).data().toString() == name)
            return r;
    return -1;
}

// a press on one row and the release on another, as a drag over the rows
void dragRows(BX_UI_Dialog_AddEntity &editor, int from, int to)
{
    QWidget *viewport = editor.tableView()->viewport();
    const QPoint a = editor.tableView()->visualRect(editor.proxy()->index(from, 0)).center();
    const QPoint b = editor.tableView()->visualRect(editor.proxy()->index(to, 0)).center();
    // There are no move events between press and release. Equal rows select a single entry, and
    // rows 0 and 1 select two, which the merge button needs.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, a);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, b);
}

}

// Each test opens the club database and adds two situations, one set play and a video with two
// clips. The editor helper builds a shown name-list editor over one entity type, with the tables
// that may reference its entries.
class TstNameEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    // Captures the message boxes. The log is cleared at the end of init, so each test counts only
    // its own boxes.
    Boxes boxes;
    // Ids of the two situations inserted in init. The set play and both clips refer to situationA.
    int situationA = 0;
    int situationB = 0;
    // Id of the set play that init stores on situationA.
    int alh = 0;

    std::unique_ptr<BX_UI_Dialog_AddEntity> editor(const QString &title, eEntityType kind, const QString &table,
                                                   const QStringList &referencing)
    {
        auto e = std::make_unique<BX_UI_Dialog_AddEntity>(db.get(), title, db->getTableModel(kind), table,
                                                          referencing, nullptr);
        // A fixed size and show() give the rows real on-screen rectangles for dragRows. They also
        // let isVisible report true, which needs a shown window.
        e->resize(700, 400);
        e->show();
        return e;
    }

    // The dangling references already in the club data when init ends. newDangling leaves these
    // out, so a test sees only the ones it caused itself.
    QStringList danglingBefore;

    // references to missing rows that the test made (the club's own ones left out)
    QStringList newDangling()
    {
        QStringList added;
        // Each reference is one line from the scan, so a line is new exactly when it was not in
        // the snapshot.
        for (const QString &line : BX_TestDb::danglingReferences(db->getSqlDatabase()))
            if (!danglingBefore.contains(line))
                added << line;
        return added;
    }

    std::unique_ptr<BX_UI_Dialog_AddEntity> situations()
    {
        // Set plays and clips are the tables that may refer to a situation. They make up the
        // reference check on removal and the repointing on merge.
        return editor(QStringLiteral("Situationen"), eEntitySituation, G::tableSituation(),
                      {G::tableAusloesehandlung(), G::tableClip()});
    }

private slots:
    void initTestCase() { registerTypes(); }

    // The club plus two situations, a set play on the first one and a
    // video with two clips naming the first in both situation columns.
    void init()
    {
        // Clearing the settings removes any stored dialog geometry, so quitWithoutEditsAsksNothing
        // proves that the quit stored it.
        BX_Test::clearSettings();
        db = openClub();
        QVERIFY(db);
        auto *sit = qobject_cast<BX_DB_TableModelSituation *>(db->getTableModel(eEntitySituation));
        // The name contains HTML markup, so the tests can check that the removal question escapes
        // it and that the merge dialog shows it as plain text.
        BX_DB_Entity *a = sit->insertSituation(QStringLiteral("Angriff <b>A</b>"));
        BX_DB_Entity *b = sit->insertSituation(QStringLiteral("Gegenstoss"));
        // Both inserts must be submitted before their ids are read, because the set play and the
        // clips below refer to them.
        QVERIFY(a && b && sit->submitModel());
        situationA = a->id;
        situationB = b->id;
        auto *alhs = qobject_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
        BX_DB_Entity *set = alhs->insertALH(QStringLiteral("Kreuzen"), situationA, QString());
        QVERIFY(set && alhs->submitModel());
        alh = set->id;
        auto *videos = qobject_cast<BX_DB_TableModelVideo *>(db->getTableModel(eEntityVideo));
        BX_DB_Entity *video = videos->insertVideo(BX_Util_Date(QDate(2025, 9, 1)), 1, 2, QStringLiteral("/v.mp4"),
                                                  QStringLiteral("Spiel"), 1, QString());
        QVERIFY(video && videos->submitModel());
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(db->getTableModel(eEntityClip));
        for (int i = 0; i < 2; ++i)
            QVERIFY(clips->addClip(video->id, BX_Util_Time(QTime(0, i, 0)), BX_Util_Time(QTime(0, i, 9)), 1,
                                   situationA, 0, QStringLiteral("c"), 0, 0, 0, situationA, 0, {}));
        // Clears the boxes the setup produced, so they are not counted by the tests.
        boxes.log.clear();
        danglingBefore = BX_TestDb::danglingReferences(db->getSqlDatabase());
    }

    void cleanup()
    {
        // Restores the normal message-box handler before the database goes, so no test's answers
        // reach the next test.
        BX_Util_MessageBox::resetHandler();
        db.reset();
    }

    void formAndColumns()
    {
        auto e = editor(QStringLiteral("Spieler"), eEntitySpieler, G::tableSpieler(),
                        {G::tableClip(), G::tableSpielSpieler(), G::tableTeamSpieler()});
        // The object name is fixed regardless of the title, which matters for anything keyed on
        // it.
        QCOMPARE(e->objectName(), QStringLiteral("BX_UI_Dialog_AddEntity"));
        QCOMPARE(childOf<QGroupBox>(e.get(), "groupBox")->title(), QStringLiteral("Spieler"));
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonMerge")->isVisible());
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonQuit")->isDefault());
        // The player editor has five columns and the last one stretches to fill the width.
        QCOMPARE(e->proxy()->columnCount(), 5);
        QVERIFY(e->tableView()->horizontalHeader()->sectionResizeMode(4) == QHeaderView::Stretch);
        // Names appear in the proxy's order, with rows waiting for removal left out.
        QCOMPARE(shownNames(*e), (QStringList{QString::fromUtf8("Hans Müller"), "Maria Anna Berg", "Peter Lang"}));

        auto c = editor(QStringLiteral("Sammlungen"), eEntitySammlung, G::tableSammlung(), {});
        // For collections column 1 is hidden, so the visible columns depend on the entity type.
        QVERIFY(c->tableView()->isColumnHidden(1));
        // The merge button is shown only in some editors: it is hidden for players and visible for
        // situations. The temporary situation editor is destroyed at the end of this statement.
        QVERIFY(childOf<QPushButton>(situations().get(), "pushButtonMerge")->isVisible());
    }

    void addingExactlyAsTypedAndResetting()
    {
        auto e = editor(QStringLiteral("Ligen"), eEntityLiga, G::tableLiga(), {G::tableTeam()});
        // A name of blanks only keeps add disabled.
        QTest::keyClicks(childOf<QLineEdit>(e.get(), "lineEditName"), QStringLiteral("   "));
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonAdd")->isEnabled());
        childOf<QLineEdit>(e.get(), "lineEditName")->clear();
        // Leading and trailing blanks are kept when the name is added. Because a blank sorts
        // before letters, the new entry comes first.
        QTest::keyClicks(childOf<QLineEdit>(e.get(), "lineEditName"), QStringLiteral(" Kreis liga "));
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonAdd")->isEnabled());
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAdd"), Qt::LeftButton);
        QCOMPARE(shownNames(*e), (QStringList{" Kreis liga ", "Landesliga", "Oberliga"}));
        // Add only stages the entry. Accept becomes enabled, and the input field is cleared for
        // the next name.
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonAccept")->isEnabled());
        QVERIFY(childOf<QLineEdit>(e.get(), "lineEditName")->text().isEmpty());
        // Reject drops the staged entry. The database still holds its two leagues.
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonReject"), Qt::LeftButton);
        QCOMPARE(shownNames(*e), (QStringList{"Landesliga", "Oberliga"}));
        QCOMPARE(count(*db, "liga"), 2);

        // added and accepted: the id stays readable for the opener
        QTest::keyClicks(childOf<QLineEdit>(e.get(), "lineEditName"), QStringLiteral("Kreisliga"));
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAdd"), Qt::LeftButton);
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAccept"), Qt::LeftButton);
        // Accept stores the staged row, and it gets id 4.
        QCOMPARE(rows(*db, "SELECT id, name FROM liga WHERE name = 'Kreisliga'"), QStringList{"4|Kreisliga"});
        // the reverted entry had taken id 3: ids are never handed out twice
        QCOMPARE(e->newEntityId, 4);
        // hasStoredChanges reports that this editor wrote to the database.
        QVERIFY(e->hasStoredChanges());
    }

    void aRefusedRemovalChangesNothing_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("referencing");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // A club used by a team cannot be removed. The message lists Teams as the table that still
        // refers to it.
        QTest::newRow("club of teams") << "Vereine" << int(eEntityVerein) << QString(G::tableVerein())
                                       << QStringList{G::tableTeam()} << "HC Nord"
                                       << "Der Eintrag <i>HC Nord</i> wird noch verwendet von:<br><br>Teams<br><br>"
                                          "Er kann nicht entfernt werden.";
        // The player is referenced through squad membership, and the message names that table as
        // Teams.
        QTest::newRow("player of a squad")
            << "Spieler" << int(eEntitySpieler) << QString(G::tableSpieler())
            << QStringList{G::tableClip(), G::tableSpielSpieler(), G::tableTeamSpieler()} << "Maria Anna Berg"
            << "Der Eintrag <i>Maria Anna Berg</i> wird noch verwendet von:<br><br>Teams<br><br>"
               "Er kann nicht entfernt werden.";
    }

    void aRefusedRemovalChangesNothing()
    {
        QFETCH(QString, title);
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QStringList, referencing);
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto e = editor(title, static_cast<eEntityType>(kind), table, referencing);
        const QStringList before = shownNames(*e);
        const QStringList stored = rows(*db, QStringLiteral("SELECT * FROM %1").arg(table));
        // Selects the single row that holds the name.
        dragRows(*e, rowOf(*e, name), rowOf(*e, name));
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonRemove")->isEnabled());
        // The refusal is an information box that needs only Ok.
        boxes.answer({"Ok"});
        // The Delete key on the table takes the same path as the remove button, including the
        // reference check.
        QTest::keyClick(e->tableView(), Qt::Key_Delete);
        QCOMPARE(boxes.texts(), QStringList{text});
        QCOMPARE(shownNames(*e), before);
        // A refused removal stages nothing, so accept stays disabled.
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonAccept")->isEnabled());
        // Every stored row of the table is compared, so the refusal changed nothing in the
        // database.
        QCOMPARE(rows(*db, QStringLiteral("SELECT * FROM %1").arg(table)), stored);
    }

    void anUnusedEntryGoesWithoutAQuestion()
    {
        auto e = editor(QStringLiteral("Spieler"), eEntitySpieler, G::tableSpieler(),
                        {G::tableClip(), G::tableSpielSpieler(), G::tableTeamSpieler()});
        dragRows(*e, rowOf(*e, "Peter Lang"), rowOf(*e, "Peter Lang"));
        // No answer is scripted, and the log must stay empty, so the check asks nothing for an
        // unreferenced entry.
        boxes.answer({});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonRemove"), Qt::LeftButton);
        QVERIFY(boxes.log.isEmpty());
        // The removed entry is only hidden for now. The delete reaches the database on accept, as
        // the next query shows.
        QCOMPARE(shownNames(*e), (QStringList{QString::fromUtf8("Hans Müller"), "Maria Anna Berg"}));
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAccept"), Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT name FROM spieler ORDER BY id"),
                 (QStringList{QString::fromUtf8("Hans Müller"), "Maria Anna Berg"}));
    }

    void aSituationOfASetPlayAsksAboutTheSetPlays()
    {
        auto e = situations();
        const int row = rowOf(*e, "Angriff <b>A</b>");
        dragRows(*e, row, row);
        // The question lists each table that still refers to the situation, with the name escaped
        // as HTML. Nein keeps the entry.
        boxes.answer({"Nein"});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonRemove"), Qt::LeftButton);
        QCOMPARE(boxes.texts(),
                 QStringList{"Zu der Spielsituation <i>Angriff &lt;b&gt;A&lt;/b&gt;</i> sind noch folgende Daten "
                             "gespeichert:<br><br>Auslösehandlungen<br>Video-Clips<br><br>Möchten Sie den Eintrag "
                             "trotzdem entfernen und die verknüpften Auslösehandlungen unwiderruflich löschen?"});
        // Both situations are still shown after Nein.
        QCOMPARE(shownNames(*e).size(), 2);

        boxes.log.clear();
        boxes.answer({"Ja"});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonRemove"), Qt::LeftButton);
        // After Ja the situation is hidden and only Gegenstoss is shown.
        QCOMPARE(shownNames(*e), QStringList{"Gegenstoss"});
        // the references went at once, the row itself waits for the accept
        QCOMPARE(count(*db, "ausloesehandlung"), 0);
        // Both situation columns of both clips are set to 0 at once, so no clip points to the
        // removed situation.
        QCOMPARE(rows(*db, "SELECT situation, situation2 FROM clip"), (QStringList{"0|0", "0|0"}));
        // The situation row itself stays stored until accept.
        QCOMPARE(count(*db, "situation"), 2);
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAccept"), Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT name FROM situation"), QStringList{"Gegenstoss"});
        // Removal and accept together leave no reference to a missing row.
        QCOMPARE(newDangling(), QStringList());
    }

    void mergeRepointsClipsAndSetPlays()
    {
        auto e = situations();
        // With no selection the merge button is disabled. Selecting two rows enables it.
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonMerge")->isEnabled());
        dragRows(*e, 0, 1);
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonMerge")->isEnabled());
        QStringList listed;
        QString proposed;
        // The click below opens the merge dialog modally and does not return until it closes. The
        // zero-delay timer runs inside that dialog's event loop, where it reads and drives the
        // dialog.
        QTimer::singleShot(0, this, [&] {
            auto *merge = qobject_cast<BX_UI_Dialog_MergeEntity *>(QApplication::activeModalWidget());
            QVERIFY(merge);
            // toPlainText shows the markup literally, so the names are set as plain text and not
            // rendered.
            listed = childOf<QTextBrowser>(merge, "textBrowser")->toPlainText().split('\n');
            proposed = childOf<QLineEdit>(merge, "lineEditName")->text();
            // The trailing blank of the new name is kept in the stored name.
            childOf<QLineEdit>(merge, "lineEditName")->setText(QStringLiteral("Tempo "));
            QTest::mouseClick(childOf<QPushButton>(merge, "pushButtonMerge"), Qt::LeftButton);
        });
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonMerge"), Qt::LeftButton);
        QCOMPARE(listed, (QStringList{"Angriff <b>A</b>", "Gegenstoss"}));
        // The merge dialog proposes the name of the first selected entry.
        QCOMPARE(proposed, QStringLiteral("Angriff <b>A</b>"));
        // the entry of the higher table row stays, under the new name, accepted at once
        QCOMPARE(rows(*db, "SELECT id, name FROM situation"), QStringList{QStringLiteral("%1|Tempo ").arg(situationB)});
        // Both situation columns of both clips now name B, as does the set play.
        QCOMPARE(rows(*db, "SELECT situation, situation2 FROM clip"),
                 (QStringList{QStringLiteral("%1|%1").arg(situationB), QStringLiteral("%1|%1").arg(situationB)}));
        QCOMPARE(rows(*db, "SELECT situation FROM ausloesehandlung"), QStringList{QString::number(situationB)});
        // getEntitiesChanged holds only the kept situation.
        QCOMPARE(e->getEntitiesChanged().size(), 1);
        QCOMPARE(e->getEntitiesChanged().first()->id, situationB);
        // The merge is written at once, so there is nothing left to accept.
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonAccept")->isEnabled());
        QCOMPARE(newDangling(), QStringList());
    }

    // the situation table refuses the removal of the merged entry: the clips
    // and the set play keep naming the first situation, both stay stored
    void aRefusedMergeChangesNothing()
    {
        auto e = situations();
        // Only deletes from the situation table are refused, so the repointing can run until the
        // merged entry is to be removed.
        QVERIFY(refuse(*db, "situation", QStringLiteral("DELETE")));
        const QStringList situationsBefore = rows(*db, "SELECT id, name FROM situation ORDER BY id");
        dragRows(*e, 0, 1);
        QTimer::singleShot(0, this, [&] {
            auto *merge = qobject_cast<BX_UI_Dialog_MergeEntity *>(QApplication::activeModalWidget());
            QVERIFY(merge);
            childOf<QLineEdit>(merge, "lineEditName")->setText(QStringLiteral("Tempo"));
            QTest::mouseClick(childOf<QPushButton>(merge, "pushButtonMerge"), Qt::LeftButton);
        });
        // Two Ok answers cover the error boxes the failed merge shows.
        boxes.answer({"Ok", "Ok"});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonMerge"), Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT id, name FROM situation ORDER BY id"), situationsBefore);
        // The clips still name A in both columns, so the repointing was rolled back along with the
        // failed delete.
        QCOMPARE(rows(*db, "SELECT situation, situation2 FROM clip"),
                 (QStringList{QStringLiteral("%1|%1").arg(situationA), QStringLiteral("%1|%1").arg(situationA)}));
        QCOMPARE(rows(*db, "SELECT situation FROM ausloesehandlung"), QStringList{QString::number(situationA)});
        // After the rollback the editor reports no stored changes, and both names are still shown.
        QVERIFY(!e->hasStoredChanges());
        QCOMPARE(shownNames(*e), (QStringList{"Angriff <b>A</b>", "Gegenstoss"}));
        QVERIFY(!childOf<QPushButton>(e.get(), "pushButtonAccept")->isEnabled());
        QVERIFY(boxes.texts().contains(
            QStringLiteral("Beim Zusammenfügen der Verknüpfungen ist ein Datenbankfehler aufgetreten. "
                           "Die Verknüpfungen konnten nicht zusammengefasst werden.")));
    }

    void quitWithAFailedSubmitStaysOpen()
    {
        auto e = editor(QStringLiteral("Ligen"), eEntityLiga, G::tableLiga(), {G::tableTeam()});
        // Writes to the league table are refused, so the submit on quit fails.
        QVERIFY(refuse(*db, "liga"));
        QTest::keyClicks(childOf<QLineEdit>(e.get(), "lineEditName"), QStringLiteral("Kreisliga"));
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonAdd"), Qt::LeftButton);
        // Ja asks to save the staged entry, and Ok closes the error box that follows.
        boxes.answer({"Ja", "Ok"});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonQuit"), Qt::LeftButton);
        QCOMPARE(boxes.log.first().text,
                 QStringLiteral("Dieser Eintrag hat ungespeicherte Änderungen. Möchten Sie sie speichern?"));
        // The failed save keeps the editor open with the entry still staged, and newEntityId stays
        // 0.
        QVERIFY(e->isVisible());
        QVERIFY(childOf<QPushButton>(e.get(), "pushButtonAccept")->isEnabled());
        QCOMPARE(shownNames(*e), (QStringList{"Kreisliga", "Landesliga", "Oberliga"}));
        QCOMPARE(e->newEntityId, 0);

        // "Abbrechen" keeps it open too; closing the window asks the same
        boxes.log.clear();
        boxes.answer({"Abbrechen"});
        // Closing the window asks the same question as the quit button. Abbrechen keeps the editor
        // open.
        e->close();
        QCOMPARE(boxes.log.size(), 1);
        QVERIFY(e->isVisible());
        // "Nein" drops the edit and closes
        boxes.answer({"Nein"});
        e->close();
        QVERIFY(!e->isVisible());
        // Even after Nein the dialog finishes as Accepted, while the database still holds its two
        // leagues.
        QCOMPARE(e->result(), int(QDialog::Accepted));
        QCOMPARE(count(*db, "liga"), 2);
    }

    void quitWithoutEditsAsksNothing()
    {
        auto e = editor(QStringLiteral("Ligen"), eEntityLiga, G::tableLiga(), {G::tableTeam()});
        // No answers are scripted, so any question would show up in the log.
        boxes.answer({});
        QTest::mouseClick(childOf<QPushButton>(e.get(), "pushButtonQuit"), Qt::LeftButton);
        QVERIFY(boxes.log.isEmpty());
        QVERIFY(!e->isVisible());
        // The quit stores the dialog geometry under this settings key.
        QVERIFY(!QSettings().value("BrontexDialogAddEntityGeometry").toByteArray().isEmpty());
    }

    // --- the merge dialog on its own ---

    void mergeDialog()
    {
        BX_DB_Entity *a = entity(*db, eEntitySituation, situationA);
        BX_DB_Entity *b = entity(*db, eEntitySituation, situationB);
        // The order of the list decides both the listing and the proposed name: the first entity
        // comes first.
        BX_UI_Dialog_MergeEntity dialog({b, a}, 12, nullptr);
        QCOMPARE(childOf<QTextBrowser>(&dialog, "textBrowser")->toPlainText(), QStringLiteral("Gegenstoss\nAngriff <b>A</b>"));
        QCOMPARE(childOf<QLineEdit>(&dialog, "lineEditName")->text(), QStringLiteral("Gegenstoss"));
        QCOMPARE(childOf<QGroupBox>(&dialog, "groupBox")->title(), QStringLiteral("Situationen zusammenfassen"));
        QVERIFY(childOf<QPushButton>(&dialog, "pushButtonMerge")->isEnabled());
        // A name of blanks only disables merge.
        childOf<QLineEdit>(&dialog, "lineEditName")->setText(QStringLiteral("  "));
        QVERIFY(!childOf<QPushButton>(&dialog, "pushButtonMerge")->isEnabled());
        // The typed character is appended after the blanks.
        QTest::keyClicks(childOf<QLineEdit>(&dialog, "lineEditName"), QStringLiteral("x"));
        QVERIFY(childOf<QPushButton>(&dialog, "pushButtonMerge")->isEnabled());
        QTest::mouseClick(childOf<QPushButton>(&dialog, "pushButtonMerge"), Qt::LeftButton);
        // newName keeps the text exactly as typed, blanks included.
        QCOMPARE(dialog.newName, QStringLiteral("  x"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        BX_UI_Dialog_MergeEntity cancelled({a, b}, 12, nullptr);
        cancelled.show();
        // Escape rejects the dialog and leaves newName empty.
        QTest::keyClick(&cancelled, Qt::Key_Escape);
        QCOMPARE(cancelled.result(), int(QDialog::Rejected));
        QVERIFY(cancelled.newName.isEmpty());
    }
};

BX_TEST_CLASS(TstNameEditor)
#include "tst_nameeditor.moc"
