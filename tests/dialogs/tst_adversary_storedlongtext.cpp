// A name or address an older file stored longer than its column declares
// is shown whole when a dialog edits the record, so a change of something
// else (a shirt number, the bookmark's name) never cuts it; and a cut
// through such a text never leaves half of a character (a lone surrogate)
// behind.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddLesezeichen.h"
#include "BX_UI_Dialog_AddSpieler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

// 49 letters, an emoji whose two halves straddle the 50th place, and more
const QString longName = QString(49, QLatin1Char('x')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" Lang");
const QString longUrl = QStringLiteral("https://verband.example.org/?q=") + QString(600, QLatin1Char('a'));

bool store(BX_DataBase &db, const QString &sql, const QString &value)
{
    QSqlQuery query(db.getSqlDatabase());
    if (!query.prepare(sql))
        return false;
    query.addBindValue(value);
    return query.exec();
}

}

class TstAdversaryStoredLongText : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;

private slots:
    void initTestCase() { registerTypes(); }
    void init() { QVERIFY(start(db, boxes)); }
    void cleanup() { finish(db); }

    // the player dialog on a squad entry whose person has a long stored
    // name: the name is shown whole, nothing counts as changed, and a new
    // shirt number leaves the name as it was
    void playerDialogKeepsTheStoredName()
    {
        QVERIFY(store(*db, QStringLiteral("UPDATE spieler SET name = ? WHERE id = 1"), longName));
        db->getTableModel(eEntitySpieler)->select();
        BX_UI_Dialog_AddSpieler dialog(db.get());
        BX_DB_Entity *entry = entity(*db, eEntityTeamSpieler, 1);
        QVERIFY(entry);
        dialog.showDialog(entry->getTeam(), entry, QPoint(0, 0));
        auto *name = dialog.findChild<QComboBox *>(QStringLiteral("comboBoxName"));
        QVERIFY(name);
        QCOMPARE(name->currentText(), longName);
        auto *accept = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept);
        QVERIFY(!accept->isEnabled());
        auto *number = dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxNummer"));
        QVERIFY(number);
        number->setValue(23);
        QVERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT nummer FROM team_spieler WHERE id = 1"), QStringList{QStringLiteral("23")});
        QCOMPARE(rows(*db, "SELECT name FROM spieler WHERE id = 1"), QStringList{longName});
        // typing on stops at the longer of the column's length and the
        // stored name's
        name->lineEdit()->clear();
        QTest::keyClicks(name->lineEdit(), QString(80, QLatin1Char('z')));
        QCOMPARE(name->currentText().size(), longName.size());
    }

    // the bookmark dialog on a bookmark with a long stored name and address:
    // both shown whole; a new name stores the address unchanged
    void bookmarkDialogKeepsTheStoredTexts()
    {
        QVERIFY(exec(*db, {"INSERT INTO web_browser VALUES (1, 'Verband', 'https://hv.example.org/', 1)"}));
        QVERIFY(store(*db, QStringLiteral("UPDATE web_browser SET name = ? WHERE id = 1"), longName));
        QVERIFY(store(*db, QStringLiteral("UPDATE web_browser SET url = ? WHERE id = 1"), longUrl));
        db->getTableModel(eEntityWebBrowser)->select();
        db->getTableModel(eEntityWebBrowser)->initMaxId();
        BX_UI_Dialog_AddLesezeichen dialog(db.get());
        dialog.showDialog(entity(*db, eEntityTeam, 1), entity(*db, eEntityWebBrowser, 1), QString(), QPoint(0, 0));
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditName"));
        auto *url = dialog.findChild<QLineEdit *>(QStringLiteral("lineEditURL"));
        QVERIFY(name && url);
        QCOMPARE(name->text(), longName);
        QCOMPARE(url->text(), longUrl);
        auto *accept = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && !accept->isEnabled());
        name->clear();
        QTest::keyClicks(name, QStringLiteral("Verband"));
        QVERIFY(accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QCOMPARE(rows(*db, "SELECT name FROM web_browser WHERE id = 1"), QStringList{QStringLiteral("Verband")});
        QCOMPARE(rows(*db, "SELECT url FROM web_browser WHERE id = 1"), QStringList{longUrl});
    }
};

BX_TEST_CLASS(TstAdversaryStoredLongText)
#include "tst_adversary_storedlongtext.moc"
