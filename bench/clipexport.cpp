// Clip export benchmark: a collection of 20 clips of 2 s each from a
// generated 1080p25 video (mp4v), exported by the export dialog as one mp4
// file and as a zip of one mp4 per clip, beside "ffmpeg" re-encoding the
// same segments where that command is installed. Goal: within 2x of ffmpeg.
// Usage: bx_bench_clipexport [seconds of source video]   (default 60)
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

namespace {

QTextStream out(stdout);

bool writeVideo(const QString &path, int frames)
{
    cv::VideoWriter writer(path.toStdString(), cv::VideoWriter::fourcc('m', 'p', '4', 'v'), 25.0,
                           cv::Size(1920, 1080));
    if (!writer.isOpened())
        return false;
    cv::Mat frame(1080, 1920, CV_8UC3);
    for (int i = 0; i < frames; ++i) {
        frame.setTo(cv::Scalar(40, 60, 80));
        cv::rectangle(frame, cv::Rect((i * 13) % 1600, 300, 300, 200), cv::Scalar(20, 220, 240), cv::FILLED);
        cv::putText(frame, std::to_string(i), cv::Point(80, 120), cv::FONT_HERSHEY_SIMPLEX, 3.0,
                    cv::Scalar(255, 255, 255), 6);
        writer.write(frame);
    }
    return true;
}

double exportAs(BX_DataBase &db, BX_DB_EntitySammlung *sammlung, const QString &file)
{
    BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, &db, nullptr);
    BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
        return QStringList{file};
    });
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonBrowse"))->click();
    QElapsedTimer timer;
    timer.start();
    dialog.findChild<QPushButton *>(QStringLiteral("pushButtonExport"))->click();
    return timer.elapsed() / 1000.0;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(45, atoi(argv[1])) : 60;
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("source.mp4"));
    out << "writing " << seconds << " s of 1080p25 ...\n" << Qt::flush;
    if (!writeVideo(video, seconds * 25))
        return 1;
    BX_Util_MessageBox::answerWith({});

    BX_DataBase db(nullptr);
    if (!db.initDataBase(dir.filePath(QStringLiteral("bench.bxdb")), true))
        return 1;
    auto *videos = qobject_cast<BX_DB_TableModelVideo *>(db.getTableModel(eEntityVideo));
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
    auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(db.getTableModel(eEntitySammlung));
    BX_DB_Entity *v = videos->addVideo(BX_Util_Date(QDate::currentDate()), 0, 0, video, "", 0, "");
    QStringList code;
    QList<QPair<int, int>> segments;
    for (int i = 0; i < 20; ++i) {
        const int start = 1 + i * 2;
        segments << qMakePair(start, 2);
        code << QStringLiteral("%1,1.0").arg(clips->addClip(v->id, BX_Util_Time(QTime(0, 0, start)),
                                                            BX_Util_Time(QTime(0, 0, start + 2)), 0, 0, 0, "",
                                                            0, 0, 0, 0, 0, {})->id);
    }
    clips->select();
    auto *sammlung = sammlungen->addSammlung(BX_Util_String("Bench"), BX_Util_String(code.join(';')));
    sammlungen->select();

    const double mp4 = exportAs(db, sammlung, dir.filePath(QStringLiteral("all.mp4")));
    const double zip = exportAs(db, sammlung, dir.filePath(QStringLiteral("all.zip")));
    out << "20 clips of 2 s (1000 frames): mp4 " << mp4 << " s, zip " << zip << " s\n";

    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (ffmpeg.isEmpty()) {
        out << "ffmpeg is not installed: no comparison\n";
        return 0;
    }
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < segments.size(); ++i) {
        QProcess p;
        p.start(ffmpeg, {"-v", "error", "-y", "-ss", QString::number(segments[i].first), "-t",
                         QString::number(segments[i].second), "-i", video, "-c:v", "mpeg4",
                         dir.filePath(QStringLiteral("ff_%1.mp4").arg(i))});
        p.waitForFinished(-1);
    }
    const double ff = timer.elapsed() / 1000.0;
    out << "ffmpeg re-encoding the same segments: " << ff << " s; export/ffmpeg " << (mp4 / ff) << "x (mp4), "
        << (zip / ff) << "x (zip)\n";
    return 0;
}
