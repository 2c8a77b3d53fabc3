// The background load of the web browser's libraries: it takes what the
// module needs except the web engine's own libraries (which initialise on
// the GUI thread when the browser is first shown), starts only when there
// is a module and only once per process, and a browser shown while it runs
// shows its page as always. A damaged library file yields no names.
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebView.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

QString qtLibraries()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}

QByteArray moduleBytes()
{
    QFile file(BX_UI_WebView::modulePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstWebViewPreload : public QObject
{
    Q_OBJECT

private slots:
    void theModuleNamesTheWebEngine()
    {
        const QStringList needed = BX_UI_WebView::neededLibraries(BX_UI_WebView::modulePath());
        QVERIFY2(needed.contains(QStringLiteral("libQt6WebEngineWidgets.so.6")), qPrintable(needed.join(' ')));
        QVERIFY(BX_UI_WebView::loadsOnGuiThread(QStringLiteral("libQt6WebEngineCore.so.6")));
        QVERIFY(BX_UI_WebView::loadsOnGuiThread(QStringLiteral("libQt6WebEngineWidgets.so.6")));
        QVERIFY(!BX_UI_WebView::loadsOnGuiThread(QStringLiteral("libQt6Quick.so.6")));
    }

    void theLoadAheadLeavesTheWebEngineToTheGuiThread()
    {
        const QStringList ahead = BX_UI_WebView::librariesAhead(BX_UI_WebView::modulePath(), qtLibraries());
        // found through the web engine's libraries, not named by the module itself
        QVERIFY2(ahead.contains(QStringLiteral("libQt6Quick.so.6")), qPrintable(ahead.join(' ')));
        QVERIFY2(ahead.contains(QStringLiteral("libQt6WebChannel.so.6")), qPrintable(ahead.join(' ')));
        for (const QString &soname : ahead) {
            QVERIFY2(!BX_UI_WebView::loadsOnGuiThread(soname), qPrintable(soname));
            QVERIFY2(!soname.contains(QLatin1String("bx_webview")), qPrintable(soname));
            QCOMPARE(ahead.count(soname), 1);
        }
    }

    void aDamagedLibraryFileYieldsNoNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray module = moduleBytes();
        QVERIFY(module.size() > 8192);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("no library at all\n").repeated(20);
        QTest::newRow("header cut") << module.left(40);
        QTest::newRow("segment table cut") << module.left(100);
        QByteArray farSegments = module;
        // e_phoff: the segment table far beyond the file's end
        const quint64 far = quint64(1) << 40;
        farSegments.replace(32, 8, QByteArray(reinterpret_cast<const char *>(&far), 8));
        QTest::newRow("segment table beyond the end") << farSegments;
        QByteArray manySegments = module;
        const quint16 most = 0xffff;
        manySegments.replace(56, 2, QByteArray(reinterpret_cast<const char *>(&most), 2));
        QTest::newRow("segment count too large") << manySegments;
        QByteArray thirtyTwoBit = module;
        thirtyTwoBit[4] = 1; // ELFCLASS32
        QTest::newRow("32-bit class") << thirtyTwoBit;
    }

    void aDamagedLibraryFileYieldsNoNames()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libdamaged.so"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QCOMPARE(BX_UI_WebView::neededLibraries(path), QStringList());
        QCOMPARE(BX_UI_WebView::librariesAhead(path, qtLibraries()), QStringList());
    }

    // cut anywhere, the file yields some of its names and nothing else
    void aCutLibraryFileYieldsOnlyItsOwnNames()
    {
        const QByteArray module = moduleBytes();
        const QStringList all = BX_UI_WebView::neededLibraries(BX_UI_WebView::modulePath());
        QVERIFY(!all.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("libcut.so"));
        for (qsizetype cut = 0; cut < module.size(); cut += qMax<qsizetype>(97, module.size() / 300)) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(module.left(cut));
            file.close();
            for (const QString &name : BX_UI_WebView::neededLibraries(path))
                QVERIFY2(all.contains(name), qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(name)));
        }
    }

    // in the declared order: a missing module first, then the real one
    void nothingStartsWithoutTheModule()
    {
        QTemporaryDir dir;
        QVERIFY(!BX_UI_WebView::startPreload(dir.filePath(QStringLiteral("libbx_webview.so"))));
        QVERIFY(!BX_UI_WebView::startPreload(dir.path())); // a folder is no module
        BX_UI_WebView::waitForPreload();
        QVERIFY(!BX_UI_WebView::isLoaded());
    }

    void theBrowserShownWhileTheLoadRunsShowsItsPage()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        {
            QVERIFY(BX_UI_WebView::preloadInBackground());
            // the coach opens the browser at once
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(800, 600);
            body.show();
            QVERIFY(BX_UI_WebView::isLoaded());
            auto *view = body.findChild<QWebEngineView *>("webEngineView");
            QVERIFY(view);
            view->load(QUrl("about:blank#zwei"));
            QTRY_COMPARE_WITH_TIMEOUT(body.findChild<QLineEdit *>("lineEditURL")->text(),
                                      QStringLiteral("about:blank#zwei"), 20000);
            BX_UI_WebView::waitForPreload();
            // once per process: a second window or another file starts none
            QVERIFY(!BX_UI_WebView::preloadInBackground());
            QVERIFY(!BX_UI_WebView::startPreload(BX_UI_WebView::modulePath()));
            QCOMPARE(body.webView(), view);
        }
        finish(db);
    }
};

BX_TEST_CLASS(TstWebViewPreload)
#include "tst_webviewpreload.moc"
