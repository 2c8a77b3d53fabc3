// Renders the program's own drawings (hand-written SVG files named
// "<resource name>.svg", e.g. "splash.png.svg") into the raster files that
// the resource file lists. Runs at build time, headless.
#include "BX_ToolUsage.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static const char kUsage[] =
    "usage: bx_imagegen OUTDIR FILE.svg...\n"
    "  Renders the program's own SVG drawings into the raster files the\n"
    "  resource file lists.\n";

int main(int argc, char *argv[])
{
    if (bxToolAnswersHelp(argc, argv, kUsage))
        return 0;
    // The platform is always forced to offscreen, so the QGuiApplication that painting needs
    // starts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString outDir = QString::fromLocal8Bit(argv[1]);
    int failures = 0;
    // Each argument after OUTDIR is one drawing; a failed one is counted and the loop goes on, so
    // the others are still rendered and the exit code is 1.
    for (int i = 2; i < argc; ++i) {
        const QString in = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(in);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "bx_imagegen: cannot read %s\n", argv[i]);
            ++failures;
            continue;
        }
        QString name = QFileInfo(in).fileName();
        // Removing the four characters of ".svg" turns "splash.png.svg" into "splash.png", whose
        // own suffix then chooses the format QImage::save writes.
        name.chop(4); // ".svg"
        QSize size = renderer.defaultSize();
        // A drawing without a usable size is rendered at 64 by 64 pixels.
        if (size.isEmpty())
            size = QSize(64, 64);
        // BMP and JPEG keep no alpha, so they get an opaque image filled black; every other name
        // gets a transparent background.
        const bool opaque = name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)
                            || name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
        QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        image.fill(opaque ? Qt::black : Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(outDir + QLatin1Char('/') + name)) {
            std::fprintf(stderr, "bx_imagegen: cannot write %s\n", qPrintable(name));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
