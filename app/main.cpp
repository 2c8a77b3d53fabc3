#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Bron Tex"));
    QCoreApplication::setOrganizationName(QStringLiteral("Marevo"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.0.0"));
    app.setWindowIcon(QIcon(QStringLiteral(":/images/brontex.png")));

    QSplashScreen splash(QPixmap(QStringLiteral(":/images/splash.png")));
    splash.show();
    app.processEvents();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bron Tex"));
    window.resize(1280, 800);
    window.show();
    splash.finish(&window);
    return app.exec();
}
