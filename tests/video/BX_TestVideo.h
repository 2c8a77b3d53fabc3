#pragma once
// Videos made by the tests themselves: every frame is one flat grey whose
// value encodes the frame's index (value = 2 * index), so a decoded frame
// or a shown picture tells which frame it is.
#include <QLabel>
#include <QPixmap>
#include <QImage>
#include <QString>

#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

namespace BX_TestVideo {

// Writes an MJPG video (frames 0 .. frames-1) and returns whether it worked.
inline bool write(const QString &path, int frames = 100, double fps = 25.0, int width = 64, int height = 48)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), fps,
                           cv::Size(width, height));
    if (!writer.isOpened())
        return false;
    for (int i = 0; i < frames; ++i) {
        const double grey = 2.0 * i;
        writer.write(cv::Mat(height, width, CV_8UC3, cv::Scalar(grey, grey, grey)));
    }
    writer.release();
    return true;
}

// The index a frame encodes; -1 for an empty frame.
inline int indexOf(const cv::Mat &frame)
{
    if (frame.empty())
        return -1;
    const cv::Scalar mean = cv::mean(frame);
    return int(mean[0] / 2.0 + 0.5);
}

// The index of the picture a label shows; -1 when it shows none.
inline int indexOf(const QLabel *label)
{
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull())
        return -1;
    const QImage image = pixmap.toImage();
    return int(qGray(image.pixel(image.width() / 2, image.height() / 2)) / 2.0 + 0.5);
}

}
