#pragma once
// Writes the clips of one collection into video files: one mp4 file with
// all checked clips one after another (at a frame rate and size the user
// sets), or a zip archive of one mp4 file per clip at its video's own rate
// and size. The table lists every item with a check mark, its duration and
// its video's rate and size. The clips are encoded in parallel, each into a
// file of its own (the parts of the one mp4 file are joined afterwards);
// the GUI thread shows a progress bar per clip and takes a cancel.
#include <QAbstractTableModel>
#include <QDialog>
#include <QFileInfo>
#include <QIcon>
#include <QItemDelegate>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSize>

#include "BX_Util_Time.h"

#include <functional>
#include <memory>

class BX_DataBase;
class BX_DB_EntitySammlung;
class BX_DB_OpenCVMedia;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace cv {
class Mat;
}

// one video file of the collection, opened once for all its clips
class BX_UI_Dialog_ExportClipsOpenCV_ExportVideo
{
public:
    explicit BX_UI_Dialog_ExportClipsOpenCV_ExportVideo(const QString &fileName);
    ~BX_UI_Dialog_ExportClipsOpenCV_ExportVideo();

    BX_DB_OpenCVMedia *getMedia() const { return media.get(); }
    double fps() const;
    QSize resolution() const;
    int getFrameNumber(int const &ms) const;
    cv::Mat &getFrame(int const &frame, QSize const &size);

    QString fileName;

private:
    std::unique_ptr<BX_DB_OpenCVMedia> media;
};

// one row of the table
struct BX_UI_Dialog_ExportClipsOpenCV_ExportClip
{
    BX_UI_Dialog_ExportClipsOpenCV_ExportVideo *video = nullptr;
    QString text;
    BX_Util_Time von;
    BX_Util_Time bis;
    int progress = 0;
    bool checked = true;

    bool hasMedia() const;
};

class BX_UI_Dialog_ExportClipsOpenCV_ExportModel : public QAbstractTableModel
{
public:
    BX_UI_Dialog_ExportClipsOpenCV_ExportModel(BX_DB_EntitySammlung *sammlung, BX_DataBase *dataBase);
    ~BX_UI_Dialog_ExportClipsOpenCV_ExportModel() override;

    double minFrameRate() const;
    int maxFrameWidth() const;
    int maxFrameHeight() const;
    BX_UI_Dialog_ExportClipsOpenCV_ExportClip *getClip(int const &row);
    void itemClicked(QModelIndex const &index);
    void setProgress(int row, int percent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // status codes of column 0, plus the progress percent
    static constexpr int statusChecked = 1000;
    static constexpr int statusUnchecked = 0;
    static constexpr int statusNoMedia = 2000;

private:
    BX_DataBase *dataBase;
    BX_DB_EntitySammlung *sammlung;
    QList<BX_UI_Dialog_ExportClipsOpenCV_ExportClip> clips;
    // by file name, case-sensitive; owned
    QMap<QString, BX_UI_Dialog_ExportClipsOpenCV_ExportVideo *> videos;
    // items whose clip has no video share this record without media
    std::unique_ptr<BX_UI_Dialog_ExportClipsOpenCV_ExportVideo> noVideo;
};

class BX_UI_Dialog_ExportClipsOpenCV_Delegate : public QItemDelegate
{
public:
    explicit BX_UI_Dialog_ExportClipsOpenCV_Delegate(QObject *parent);
    void paint(QPainter *painter, QStyleOptionViewItem const &option, QModelIndex const &index) const override;

private:
    QIcon iconRecord;
    QIcon iconRecordingDisabled;
    QIcon iconLicenseBad;
};

class BX_UI_Dialog_ExportClipsOpenCV : public QDialog
{
    Q_OBJECT

public:
    BX_UI_Dialog_ExportClipsOpenCV(BX_DB_EntitySammlung *sammlung, BX_DataBase *dataBase, QWidget *parent);
    ~BX_UI_Dialog_ExportClipsOpenCV() override;

    static QString settingsKeyDirectory() { return QStringLiteral("BrontexVideoExportDir"); }
    static QString settingsKeyFilter() { return QStringLiteral("BrontexVideoExportFilter"); }

    bool isExporting() const { return exporting; }
    BX_UI_Dialog_ExportClipsOpenCV_ExportModel *getModel() const { return model; }
    QString getFileName() const { return fileName; }

    // Called at every check for a cancel request while exporting, with the
    // frames written so far (tests press Cancel or close the window there);
    // does nothing by default. There is a check when the encoding starts and
    // one after each clip is done, however fast it goes. While the parts of
    // the one mp4 file are joined, each check passes -1.
    std::function<void(int frame)> onCheckpoint;

public slots:
    void on_tableViewItemClicked(QModelIndex index);
    void on_pushButtonBrowseClicked();
    void on_lineEditFileEdited(const QString &text);
    void on_pushButtonExportClicked();
    void on_pushButtonCancelClicked();
    void on_pushButtonQuitClicked();
    void reject() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void initDialog();
    void initFrameRateAndResolution();
    void updateDialog();
    // what is wrong with the file name for an export, in the coach's
    // language (empty when nothing is)
    QString fileNameProblem() const;
    void exportOpenCVVideoFile();
    void exportOpenCVZipFile();
    void startExport();
    // one file the pool writes: the frames of a row (none for row -1)
    struct Output
    {
        int row = -1;
        QString file;
        double fps = 0.0;
        QSize size;
    };
    enum class eRun { Done, Cancelled, Failed };
    // Writes every output on a pool of threads, each with its own reader
    // and writer, while the GUI thread shows the progress and takes a
    // cancel; `failed` gets the file whose writer did not open. The frame
    // counts written go to `written`.
    eRun encode(const QList<Output> &outputs, QString *failed, QList<int> *written);
    // an output made for each checked row with media, in the order of the rows
    QList<Output> checkedRows(const std::function<Output(int row)> &make) const;
    bool cancelRequested();
    void finishCancelled();
    void finishFailed(const QString &text);
    void showWarning(const QString &text);

    BX_DataBase *dataBase;
    BX_DB_EntitySammlung *sammlung;
    QString fileName;
    QFileInfo fileInfo;
    bool exporting = false;
    bool cancel = false;
    BX_UI_Dialog_ExportClipsOpenCV_ExportModel *model = nullptr;
    QLabel *labelTitle = nullptr;
    QLabel *labelFile = nullptr;
    QLineEdit *lineEditFile = nullptr;
    QPushButton *pushButtonBrowse = nullptr;
    QWidget *settingsWidget = nullptr;
    QLabel *labelFrameRate = nullptr;
    QDoubleSpinBox *spinBoxFrameRate = nullptr;
    QLabel *labelResolution = nullptr;
    QSpinBox *spinBoxWidth = nullptr;
    QLabel *labelSlash = nullptr;
    QSpinBox *spinBoxHeight = nullptr;
    QTableView *tableView = nullptr;
    QPushButton *pushButtonExport = nullptr;
    QPushButton *pushButtonCancel = nullptr;
    QPushButton *pushButtonQuit = nullptr;
    QMutex cancelMutex;
};
