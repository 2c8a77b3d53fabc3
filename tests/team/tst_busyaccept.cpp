// The squad accepted while another program holds the file (a backup or sync
// tool, sqlite3 inside BEGIN EXCLUSIVE, or one that only reads inside a
// transaction and so holds the commit): the window waits a bounded moment
// with the wait cursor, then the coach reads why; the edits and the rows of
// the view stay, and the retry once the file is free stores each value once.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using BX_TestTeam::TeamView;

class TstBusyAccept : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void heldFileRefusesThenRetryStoresOnce_data()
    {
        QTest::addColumn<QStringList>("hold");
        QTest::newRow("writer's lock") << QStringList{QStringLiteral("BEGIN EXCLUSIVE")};
        // a reader inside its transaction keeps its shared lock until it ends
        QTest::newRow("reader's lock") << QStringList{QStringLiteral("BEGIN"),
                                                      QStringLiteral("SELECT COUNT(*) FROM spieler")};
    }

    void heldFileRefusesThenRetryStoresOnce()
    {
        QFETCH(QStringList, hold);
        TeamView t;
        QVERIFY(t.start());
        // the bounded wait is short here: only that it is shown counts
        t.db()->setBusyWait(50);
        t.select(t.team());
        const QString teamCount = QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(t.team()->id);
        const QString added = QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'");
        const int before = t.file(teamCount).value(0).toInt();
        const QString gone = t.squadPlayer(0);
        emit t.db()->plusClicked();
        t.tapRow(t.proxyRowOf(gone));
        emit t.db()->minusClicked();
        const QStringList shown = t.shownNames();
        QVERIFY(shown.contains(QStringLiteral("_Neuer Spieler 1")));

        // another program holds the file
        const QString path = t.journey.databasePath();
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery holding(other);
            for (const QString &statement : hold) {
                QVERIFY2(holding.exec(statement), qPrintable(holding.lastError().text()));
                while (holding.next()) {
                }
            }

            QList<Qt::CursorShape> cursors;
            connect(t.db(), &BX_DataBase::waitingForFile, this, [&cursors](bool waiting) {
                if (waiting)
                    cursors << (QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                                  : Qt::ArrowCursor);
            });
            QSignalSpy changed(t.view, &BX_UI_ViewWidget::teamChanged);
            t.journey.answerNext({QStringLiteral("Ok")});
            const int boxes = t.journey.boxes().size();
            QElapsedTimer clock;
            clock.start();
            QVERIFY(!t.body->accept());
            const qint64 waited = clock.elapsed();
            // one bounded wait, shown by the wait cursor, not one per row
            QCOMPARE(cursors, QList<Qt::CursorShape>{Qt::WaitCursor});
            QVERIFY2(waited < 4 * t.db()->getBusyWait() + 10000, qPrintable(QString::number(waited)));
            QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
            // one message: the coach's sentence naming the file, SQLite's words as a detail
            QCOMPARE(t.journey.boxes().size(), boxes + 1);
            const QString text = t.journey.boxes().last().text;
            QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank „%1“ wird gerade von einem anderen Programm "
                                                    "benutzt").arg(path)),
                     qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("Der Datensatz konnte nicht abgeholt werden")), qPrintable(text));
            QCOMPARE(changed.count(), 0);
            // the edits and the rows of the view are as they were
            QVERIFY(t.body->isDirty());
            QCOMPARE(t.shownNames(), shown);
            holding.finish();
            QVERIFY(holding.exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(t.file(added), QStringList{"0"});
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});

        // the file is free: the same edits are stored, each once
        const int boxes = t.journey.boxes().size();
        QVERIFY(t.body->accept());
        QCOMPARE(t.journey.boxes().size(), boxes);
        QCOMPARE(t.file(added), QStringList{"1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '_Neuer Spieler 1'")
                            .arg(t.team()->id)),
                 QStringList{"1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '%2'")
                            .arg(t.team()->id)
                            .arg(gone)),
                 QStringList{"0"});
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});
        QVERIFY(!t.body->isDirty());
    }
};

BX_TEST_CLASS(TstBusyAccept)
#include "tst_busyaccept.moc"
