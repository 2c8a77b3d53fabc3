// The place field of an appointment, typed into key by key as a coach does:
// the cursor stays where the typing is, a long place is stored whole and,
// shown again, starts at its beginning; and switching to another
// appointment in the middle of typing asks first and keeps the file whole.
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Termin.h"
#include "BX_UI_ViewWidget_TerminBody.h"

#include <QLineEdit>
#include <QtTest>

#include "../team/BX_TestTeamFixture.h"

namespace {

struct PlaceFieldView
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_TerminBody *body = nullptr;

    bool start()
    {
        if (!journey.start())
            return false;
        journey.clickHeader(eViewTermine);
        auto *view = qobject_cast<BX_UI_ViewWidget_Termin *>(journey.window()->view(eViewTermine));
        body = view ? view->body() : nullptr;
        return body != nullptr;
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_Entity *team() const { return db()->getTableModel(eEntityTeam)->getEntity(journey.fixture().teamHerren); }
    QStringList file(const QString &sql) const { return BX_Test::fileRows(journey.databasePath(), sql); }
    QList<int> termine() const
    {
        QList<int> ids;
        for (const QString &id :
             file(QStringLiteral("SELECT id FROM termin WHERE team = %1 ORDER BY id").arg(journey.fixture().teamHerren)))
            ids << id.toInt();
        return ids;
    }
    void select(int id)
    {
        BX_UI_ExplorerItem item(db()->getTableModel(eEntityTermin)->getEntity(id), team(), nullptr);
        journey.window()->on_explorerItemClicked(&item);
    }
    QLineEdit *place() const { return body->findChild<QLineEdit *>(QStringLiteral("lineEditOrt")); }
    QString stored(int id) const { return file(QStringLiteral("SELECT ort FROM termin WHERE id = %1").arg(id)).value(0); }
};

// types the text key by key at the cursor; false (with the position) as soon
// as the cursor is not right after the character just typed
bool typePlaceKeepingCursor(QLineEdit *field, const QString &text, QString *where)
{
    for (const QChar ch : text) {
        const int before = field->cursorPosition();
        QTest::keyClick(field, ch.toLatin1());
        if (field->cursorPosition() != before + 1) {
            *where = QStringLiteral("after '%1' the cursor is at %2, not %3 (text \"%4\")")
                         .arg(ch)
                         .arg(field->cursorPosition())
                         .arg(before + 1)
                         .arg(field->text());
            return false;
        }
    }
    return true;
}

}

class TstAdversaryPlaceField : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // Typed at the end and in the middle: every key lands where the cursor
    // is and the cursor follows it; the place stored is the one typed.
    void typingKeepsTheCursor()
    {
        PlaceFieldView a;
        QVERIFY(a.start());
        const QList<int> ids = a.termine();
        QVERIFY(ids.size() >= 2);
        a.select(ids.at(0));
        QLineEdit *field = a.place();
        QVERIFY(field && field->isVisible());
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(field->text(), QString());

        QString where;
        QVERIFY2(typePlaceKeepingCursor(field, QStringLiteral("Halle Nord"), &where), qPrintable(where));
        QTest::keyClick(field, Qt::Key_Home);
        for (int k = 0; k < 5; ++k)
            QTest::keyClick(field, Qt::Key_Right);
        QVERIFY2(typePlaceKeepingCursor(field, QStringLiteral("nhaus"), &where), qPrintable(where));
        QCOMPARE(field->text(), QStringLiteral("Hallenhaus Nord"));
        QVERIFY(a.body->isDirty());
        QVERIFY(a.body->accept());
        QCOMPARE(a.stored(ids.at(0)), QStringLiteral("Hallenhaus Nord"));
    }

    // A place far longer than the field: typed whole, stored whole, and
    // shown again it starts at its beginning. Another appointment chosen in
    // the middle of typing asks first; "Nein" leaves the file as it was.
    void longPlaceAndSwitchingWhileTyping()
    {
        PlaceFieldView a;
        QVERIFY(a.start());
        const QList<int> ids = a.termine();
        QVERIFY(ids.size() >= 2);
        a.select(ids.at(0));
        QLineEdit *field = a.place();
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QString longPlace;
        for (int k = 0; k < 12; ++k)
            longPlace += QStringLiteral("Sporthalle %1 ").arg(k);
        longPlace = longPlace.trimmed();
        QString where;
        QVERIFY2(typePlaceKeepingCursor(field, longPlace, &where), qPrintable(where));
        QVERIFY(field->fontMetrics().horizontalAdvance(longPlace) > field->width());
        QVERIFY(a.body->accept());
        QCOMPARE(a.stored(ids.at(0)), longPlace);

        a.select(ids.at(1));
        const QString second = a.stored(ids.at(1));
        QCOMPARE(field->text(), second);
        a.select(ids.at(0));
        QCOMPARE(field->text(), longPlace);
        QCOMPARE(field->cursorPosition(), 0);

        // typing, then another appointment chosen before the edit is kept
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_End);
        QVERIFY2(typePlaceKeepingCursor(field, QStringLiteral(" West"), &where), qPrintable(where));
        const int boxes = int(a.journey.boxes().size());
        a.journey.answerNext({QStringLiteral("Nein")});
        a.select(ids.at(1));
        QCOMPARE(int(a.journey.boxes().size()), boxes + 1);
        QCOMPARE(field->text(), second);
        QCOMPARE(a.stored(ids.at(0)), longPlace);
        QCOMPARE(a.file(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    }
};

BX_TEST_CLASS(TstAdversaryPlaceField)
#include "tst_adversary_placefield.moc"
