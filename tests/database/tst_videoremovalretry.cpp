// Videos removed in the video tool go with their clips in one write. When
// the file refuses that write, the removal stays pending, and the next
// accept removes the videos and their clips together: never the videos
// alone, never the clips of a video the coach took back.
#include "BX_DB_ViewModelVideoTool.h"
#include "BX_TestMediaFixture.h"
#include "BX_TestReferenceScan.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_MessageBox.h"

#include <QSqlQuery>
#include <QTest>

using BX_TestMedia::World;


class VideoRemovalRetry : public QObject
{
    Q_OBJECT

    // the video of A against B removed through the tool's model
    static void removeVideoAB(World &w)
    {
        BX_DB_ViewModelVideoTool *model = videoModel(w);
        w.select(eViewVideoTool, w.teamA, w.saison);
        model->updateVideo();
        QSet<int> rows{w.db->getTableModel(eEntityVideo)->rowOfId(w.videoAB->id)};
        QVERIFY(model->removeRows(rows));
        QVERIFY(w.videoAB->isRemoved());
    }

    QStringList shown;

    static BX_DB_ViewModelVideoTool *videoModel(World &w)
    {
        return qobject_cast<BX_DB_ViewModelVideoTool *>(w.db->getViewModel(eViewVideoTool));
    }
    static bool exec(World &w, const QString &sql)
    {
        QSqlQuery query(w.db->getSqlDatabase());
        return query.exec(sql);
    }
    static int count(World &w, const QString &sql)
    {
        QSqlQuery query(w.db->getSqlDatabase());
        return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        shown.clear();
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            shown << request.text;
            return int(QMessageBox::Ok);
        });
    }
    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // the refusal at each point of the write: the video's row, a clip's row
    void retryAfterRefusalRemovesTheClipsToo_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("video refused") << QStringLiteral("video");
        QTest::newRow("clip refused") << QStringLiteral("clip");
    }

    void retryAfterRefusalRemovesTheClipsToo()
    {
        QFETCH(QString, table);
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        removeVideoAB(w);
        QVERIFY(exec(w, QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                            .arg(table)));
        QVERIFY(!videoModel(w)->accept());
        QCOMPARE(shown.size(), 1); // one message for the action
        QCOMPARE(w.stored("video", "id", w.videoAB->id), QString::number(w.videoAB->id));
        QCOMPARE(count(w, QStringLiteral("SELECT COUNT(*) FROM clip WHERE video = %1").arg(w.videoAB->id)), 3);
        QVERIFY(videoModel(w)->isDirty());

        QVERIFY(exec(w, QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(videoModel(w)->accept());
        QCOMPARE(w.stored("video", "id", w.videoAB->id), QStringLiteral("<none>"));
        QCOMPARE(count(w, QStringLiteral("SELECT COUNT(*) FROM clip WHERE video = %1").arg(w.videoAB->id)), 0);
        QCOMPARE(BX_TestDb::danglingReferences(w.db->getSqlDatabase()), QStringList());
        QVERIFY(!videoModel(w)->isDirty());
    }

    // a refused removal that the coach then takes back: the next accept,
    // with an edit of another video, leaves the clips of the kept video alone
    void rejectedRemovalKeepsTheClips()
    {
        World w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
        removeVideoAB(w);
        QVERIFY(exec(w, QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON video "
                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
        QVERIFY(!videoModel(w)->accept());
        QVERIFY(exec(w, QStringLiteral("DROP TRIGGER refuse")));
        QVERIFY(videoModel(w)->reject());
        QVERIFY(!w.videoAB->isRemoved());
        QVERIFY(videoModel(w)->accept());
        QCOMPARE(w.stored("video", "id", w.videoAB->id), QString::number(w.videoAB->id));
        QCOMPARE(count(w, QStringLiteral("SELECT COUNT(*) FROM clip WHERE video = %1").arg(w.videoAB->id)), 3);
    }
};

BX_TEST_CLASS(VideoRemovalRetry)
#include "tst_videoremovalretry.moc"
