/*
 * Checks that the splash image loads from the compiled-in Qt resources.
 */
#include "BX_TestRegistry.h"
#include <QtTest>
#include <QPixmap>
class TstSmoke : public QObject { Q_OBJECT
private slots:
    void resources() { QVERIFY(!QPixmap(":/images/splash.png").isNull()); }
};
BX_TEST_CLASS(TstSmoke)
#include "tst_smoke.moc"
