// The recording page as the games view hosts it: page 0 of a game is the
// real recording page, and its auto save goes through the body's accept,
// also when the file refuses the write.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_Util_MessageBox.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

class TstRecordingHosted : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // A refused auto save leaves the file as it was, keeps the recording as
    // unsaved work and offers the save again; once the file takes writes,
    // the save button stores it.
    void refusedAutoSaveKeepsTheSaveOffered()
    {
        QTemporaryDir dir;
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("league.bxdb"))));
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1600, 900);
        view.show();
        view.initWidget();
        auto *body = view.findChild<BX_UI_ViewWidget_SpielBody *>();
        QVERIFY(body);
        QCOMPARE(body->currentPage(), 0);
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(body->recordingPage());
        QVERIFY(page);
        auto *accept = view.findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(!accept->isEnabled());

        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"))->click();
        QVERIFY(page->isRecording());
        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAutoSave"))->click();

        QVERIFY(fixture.exec(QStringLiteral(
            "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON spiel_spieler BEGIN SELECT RAISE(ABORT, 'no'); END")));
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        page->actionPanel()->findChild<QToolButton *>(QStringLiteral("toolButtonTor"))->click();

        QCOMPARE(boxes.size(), 1);
        QCOMPARE(fixture.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND code <> ''"))
                     .toInt(),
                 0);
        QVERIFY(game->isChanged());
        QVERIFY(body->isDirty());
        QVERIFY(accept->isEnabled());

        QVERIFY(fixture.exec(QStringLiteral("DROP TRIGGER temp.refuse")));
        accept->click();
        QVERIFY(!game->isChanged());
        // the first result gives every row of the game (both team rows and
        // the five players) its slot
        QCOMPARE(fixture.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND code <> ''"))
                     .toInt(),
                 7);
        QCOMPARE(fixture.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1")).toInt(), 7);
        QVERIFY(!accept->isEnabled());
    }

    // A throw-off flipped on the hosted page is pending work of the view:
    // discard brings back the stored side on top, save writes the new one.
    void throwOffDiscardedAndSaved()
    {
        QTemporaryDir dir;
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(dir.filePath(QStringLiteral("league.bxdb"))));
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        QVERIFY(game->setNActions(0, 1));
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1600, 900);
        view.show();
        view.initWidget();
        auto *body = view.findChild<BX_UI_ViewWidget_SpielBody *>();
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(body->recordingPage());
        QVERIFY(page);
        auto *accept = view.findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        auto *reject = view.findChild<QPushButton *>(QStringLiteral("pushButtonReject"));
        // the attack slot is stored first, so only the throw-off is pending
        accept->click();
        QVERIFY(!accept->isEnabled());
        QCOMPARE(page->topSide(), 0);

        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfGegner"))->click();
        QCOMPARE(page->topSide(), 1);
        QVERIFY(accept->isEnabled());
        QVERIFY(reject->isEnabled());
        reject->click();
        QCOMPARE(game->anwurf(), 0);
        QCOMPARE(page->topSide(), 0);
        QVERIFY(!accept->isEnabled());
        QCOMPARE(fixture.stored(QStringLiteral("SELECT anwurf FROM spiel_termin WHERE id = 1")).toInt(), 0);

        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAnwurfGegner"))->click();
        QCOMPARE(page->topSide(), 1);
        accept->click();
        QCOMPARE(fixture.stored(QStringLiteral("SELECT anwurf FROM spiel_termin WHERE id = 1")).toInt(), 1);
        QCOMPARE(page->topSide(), 1);
        QVERIFY(!accept->isEnabled());
    }
};

BX_TEST_CLASS(TstRecordingHosted)

#include "tst_recordinghost.moc"
