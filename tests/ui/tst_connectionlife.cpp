// The database connection outlives no handle: opening another file in the
// window and tearing the window and its facade down never leaves a query or
// a copy of the connection behind, which Qt reports as "connection
// 'BrontexDb' is still in use" (and whose queries would then cease to work).
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Test_Journey.h"
#include "BX_Util_Dialogs.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TstConnectionLife : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        BX_Test::clearSettings();
        QTest::failOnWarning(QRegularExpression(QStringLiteral("still in use")));
    }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    // every view shown, another file opened, the first one again, then the
    // window and its facade torn down and the program started anew
    void reopenAndTearDown()
    {
        {
            BX_Test::Journey journey;
            QVERIFY(journey.start());
            for (int view = 0; view <= 5; ++view)
                journey.clickHeader(view);
            const QString first = journey.databasePath();
            const QString second = BX_Test::tempPath(QStringLiteral("zweite.bxdb"));
            QVERIFY(QFile::copy(first, second));
            for (const QString &file : {second, first}) {
                BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
                    return QStringList{file};
                });
                journey.window()->on_databaseOpen();
                QCOMPARE(journey.window()->getDataBasePath(), file);
            }
            journey.clickHeader(0);
            QVERIFY(journey.reopen());
            for (int view = 0; view <= 5; ++view)
                journey.clickHeader(view);
        }
        // a facade of its own on a file, opened twice and freed
        {
            BX_DataBase db(nullptr);
            QVERIFY(db.initDataBase(BX_Test::tempPath(QStringLiteral("zweite.bxdb")), false));
            QVERIFY(db.initDataBase(QStringLiteral(":memory:"), true));
        }
    }
};

BX_TEST_CLASS(TstConnectionLife)
#include "tst_connectionlife.moc"
