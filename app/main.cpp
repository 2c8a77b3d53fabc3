// Brontex: program start. The application object, the splash screen and the
// main window; the window's data facade brings the one translator of the
// program, which installs the stored language before any text is shown.
#include "BX_DB_VideoIO.h"
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"
#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

#include <memory>
#include <thread>

int main(int argc, char *argv[])
{
    // the web browser's page shares the widgets' graphics contexts
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    BX_UI_Application::prepareApplication();

    QPixmap pixmap(QStringLiteral(":/images/splash.png"));
    QSplashScreen splash(pixmap);
    splash.show();
    app.processEvents();

    // The window reads its data facade until its last child is gone, so the
    // facade is freed after the window (and before the application object).
    std::unique_ptr<BX_DataBase> facade;
    // Joined when the event loop ends: a quit in the moment it runs would
    // otherwise tear down the libraries it is in (and leave its tiny
    // video's folder behind); it takes well under a second.
    std::thread videoPreload;
    int code = 0;
    {
        BX_UI_Application window(&splash);
        facade.reset(window.getDataBase());
        window.showAtStart();
        splash.finish(&window);
        window.setInitialized();
        // The video I/O is loaded on first use, which would make the first
        // video wait more than half a second: once the window has been up a
        // moment it is loaded in the background instead.
        // Likewise most of the web browser's libraries, so that its first
        // showing has only the web engine itself to load.
        QTimer::singleShot(1000, [&videoPreload] {
            videoPreload = std::thread(BX_DB_VideoIO::preload);
            BX_UI_WebView::preloadInBackground();
        });
        // The web engine's own start (a third of a second on the GUI
        // thread) comes after those, at a moment the coach is not working
        // with the window, so that the browser's first showing finds it
        // running. It goes before the window.
        BX_UI_WebViewWarmUp warmUp(&window, window.getDataBase());
        // then, at the next such moment, the games' evaluation page
        BX_UI_EvaluationPageAhead evaluationAhead(&window);

        code = app.exec();
        if (videoPreload.joinable())
            videoPreload.join();
    }
    return code;
}
