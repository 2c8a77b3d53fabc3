// The clip export dialog: its form and states, the choice of the file,
// and the two exports with their progress, cancel and failures.
#include "BX_UI_Dialog_ExportClipsOpenCV.h"

#include "BX_DB_EntitySammlung.h"
#include "BX_DB_OpenCVMedia.h"
#include "BX_DB_VideoIO.h"
#include "BX_DataBase.h"
#include "BX_MINIZIP_Wrapper.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Mp4Join.h"
#include "BX_Util_SaveFile.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QThread>
#include <QUuid>
#include <QVBoxLayout>
#include <QWaitCondition>

#include <opencv2/videoio.hpp> // the property numbers; the reading itself goes through the module

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

int msOf(const BX_Util_Time &time)
{
    const QTime t = time.time;
    return t.isValid() ? t.hour() * 3600000 + t.minute() * 60000 + t.second() * 1000 + t.msec() : 0;
}

constexpr int maxEncodeThreads = 4;

int mp4Code()
{
    return BX_DB_VideoIO::fourcc('m', 'p', '4', 'v');
}

// what the pool's threads and the GUI thread share about one file
struct EncodeWork
{
    QString source;
    QByteArray file;
    double fps = 0.0;
    QSize size;
    int first = 0;
    int end = 0;
    std::atomic<int> written{0};
    std::atomic<bool> finished{false};
    std::atomic<bool> failed{false};
};

// Threads that take the next file to write until none is left. Each keeps
// the reader of its last video for its next clip (one only: a reader holds
// decoding threads and frames, and a collection may name many videos), and
// writes with a writer of its own: OpenCV's writer encodes on one thread, so
// the clips are what is spread over the cores.
class EncodePool
{
public:
    explicit EncodePool(std::vector<std::unique_ptr<EncodeWork>> &work) : work(work) {}
    ~EncodePool() { stopAndWait(); }

    void start(int count)
    {
        for (int i = 0; i < count; ++i) {
            threads.push_back(QThread::create([this] { run(); }));
            threads.back()->start();
        }
    }
    void stopAndWait()
    {
        stop = true;
        wait();
    }
    void wait()
    {
        for (QThread *thread : threads) {
            thread->wait();
            delete thread;
        }
        threads.clear();
    }
    bool stopped() const { return stop; }
    // until a file is done or the time is up
    void waitForChange(int ms)
    {
        QMutexLocker locker(&mutex);
        if (!changed)
            condition.wait(&mutex, ms);
        changed = false;
    }

private:
    void run()
    {
        Reader reader;
        for (;;) {
            const int i = next.fetch_add(1);
            if (stop || i >= int(work.size()))
                return;
            EncodeWork &w = *work[size_t(i)];
            write(w, reader);
            w.finished = true;
            QMutexLocker locker(&mutex);
            changed = true;
            condition.wakeAll();
        }
    }

    struct Reader
    {
        QString source;
        std::unique_ptr<BX_DB_OpenCVMedia> media;
    };

    void write(EncodeWork &w, Reader &reader)
    {
        std::unique_ptr<BX_DB_VideoWriter> writer = BX_DB_VideoIO::newWriter();
        if (!writer->open(w.file.toStdString(), mp4Code(), w.fps, cv::Size(w.size.width(), w.size.height()), true)) {
            w.failed = true;
            stop = true;
            return;
        }
        if (w.first >= w.end)
            return;
        if (!reader.media || reader.source != w.source) {
            reader.media.reset();
            reader.media = std::make_unique<BX_DB_OpenCVMedia>(w.source);
            reader.source = w.source;
        }
        for (int n = w.first; n < w.end && !stop; ++n) {
            cv::Mat &frame = reader.media->getFrame(n, w.size);
            // past the end of the video file: nothing more to write
            if (frame.empty())
                break;
            writer->write(frame);
            ++w.written;
        }
    }

    std::vector<std::unique_ptr<EncodeWork>> &work;
    std::vector<QThread *> threads;
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    QMutex mutex;
    QWaitCondition condition;
    bool changed = false;
};

// The encoder does not report a write that failed (a full temporary
// folder): a part is whole only when it opens as a video that holds every
// frame written into it.
bool isWholePart(const QString &file, int frames)
{
    std::unique_ptr<BX_DB_VideoReader> reader = BX_DB_VideoIO::newReader();
    return reader->open(file.toStdString(), 0) && reader->get(cv::CAP_PROP_FRAME_COUNT) >= frames;
}

// a new folder of the export's own in the temporary folder
QString newTempFolder()
{
    const QString folder = QStringLiteral("%1/%2").arg(QDir::tempPath(), QUuid::createUuid().toString());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

}

BX_UI_Dialog_ExportClipsOpenCV::BX_UI_Dialog_ExportClipsOpenCV(BX_DB_EntitySammlung *sammlung,
                                                               BX_DataBase *dataBase, QWidget *parent)
    : QDialog(parent), dataBase(dataBase), sammlung(sammlung)
{
    model = new BX_UI_Dialog_ExportClipsOpenCV_ExportModel(sammlung, dataBase);
    initDialog();
    initFrameRateAndResolution();
    updateDialog();
    const int header = dataBase->getSizing()->headerHeight();
    resize(int(header * 10 * 1.5), header * 10);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

BX_UI_Dialog_ExportClipsOpenCV::~BX_UI_Dialog_ExportClipsOpenCV()
{
    tableView->setModel(nullptr);
    delete model;
}

void BX_UI_Dialog_ExportClipsOpenCV::initDialog()
{
    auto *layout = new QVBoxLayout(this);
    labelTitle = new QLabel(tr("Exportiere: %1").arg(sammlung ? QString(sammlung->name()) : QString()), this);
    labelTitle->setObjectName(QStringLiteral("labelTitle"));
    labelTitle->setAlignment(Qt::AlignCenter);
    labelTitle->setTextFormat(Qt::PlainText);
    layout->addWidget(labelTitle);

    auto *fileRow = new QHBoxLayout();
    fileRow->setContentsMargins(0, 0, 0, 0);
    labelFile = new QLabel(tr("Filename:"), this);
    lineEditFile = new QLineEdit(this);
    lineEditFile->setObjectName(QStringLiteral("lineEditFile"));
    pushButtonBrowse = new QPushButton(tr("Browse"), this);
    pushButtonBrowse->setObjectName(QStringLiteral("pushButtonBrowse"));
    fileRow->addWidget(labelFile);
    fileRow->addWidget(lineEditFile);
    fileRow->addWidget(pushButtonBrowse);
    layout->addLayout(fileRow);

    tableView = new QTableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->verticalHeader()->hide();
    tableView->setModel(model);
    tableView->setItemDelegate(new BX_UI_Dialog_ExportClipsOpenCV_Delegate(tableView));
    layout->addWidget(tableView);

    settingsWidget = new QWidget(this);
    settingsWidget->setObjectName(QStringLiteral("settingsWidget"));
    auto *settingsRow = new QHBoxLayout(settingsWidget);
    settingsRow->setContentsMargins(0, 0, 0, 0);
    labelFrameRate = new QLabel(tr("Frame rate:"), settingsWidget);
    spinBoxFrameRate = new QDoubleSpinBox(settingsWidget);
    spinBoxFrameRate->setObjectName(QStringLiteral("spinBoxFrameRate"));
    spinBoxFrameRate->setRange(1.0, 99.99);
    spinBoxFrameRate->setDecimals(2);
    spinBoxFrameRate->setSuffix(tr(" [FPS]"));
    labelResolution = new QLabel(tr("Resolution:"), settingsWidget);
    spinBoxWidth = new QSpinBox(settingsWidget);
    spinBoxWidth->setObjectName(QStringLiteral("spinBoxWidth"));
    spinBoxWidth->setRange(100, 9999);
    spinBoxWidth->setPrefix(tr("width: "));
    labelSlash = new QLabel(tr("/"), settingsWidget);
    spinBoxHeight = new QSpinBox(settingsWidget);
    spinBoxHeight->setObjectName(QStringLiteral("spinBoxHeight"));
    spinBoxHeight->setRange(100, 9999);
    spinBoxHeight->setPrefix(tr("height: "));
    settingsRow->addWidget(labelFrameRate);
    settingsRow->addWidget(spinBoxFrameRate);
    settingsRow->addStretch(1);
    settingsRow->addWidget(labelResolution);
    settingsRow->addWidget(spinBoxWidth);
    settingsRow->addWidget(labelSlash);
    settingsRow->addWidget(spinBoxHeight);
    layout->addWidget(settingsWidget);

    auto *buttonRow = new QHBoxLayout();
    buttonRow->setContentsMargins(0, 0, 0, 0);
    pushButtonExport = new QPushButton(tr("Export"), this);
    pushButtonExport->setObjectName(QStringLiteral("pushButtonExport"));
    pushButtonCancel = new QPushButton(tr("Cancel"), this);
    pushButtonCancel->setObjectName(QStringLiteral("pushButtonCancel"));
    pushButtonQuit = new QPushButton(tr("Quit"), this);
    pushButtonQuit->setObjectName(QStringLiteral("pushButtonQuit"));
    // no button takes Return by itself: an export starts only by its button
    for (QPushButton *button : {pushButtonBrowse, pushButtonExport, pushButtonCancel, pushButtonQuit})
        button->setAutoDefault(false);
    buttonRow->addWidget(pushButtonExport);
    buttonRow->addStretch(1);
    buttonRow->addWidget(pushButtonCancel);
    buttonRow->addStretch(1);
    buttonRow->addWidget(pushButtonQuit);
    layout->addLayout(buttonRow);

    connect(tableView, &QTableView::clicked, this, &BX_UI_Dialog_ExportClipsOpenCV::on_tableViewItemClicked);
    connect(pushButtonBrowse, &QPushButton::clicked, this, &BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonBrowseClicked);
    // a typed name is the file written, as a chosen one is
    connect(lineEditFile, &QLineEdit::textEdited, this, &BX_UI_Dialog_ExportClipsOpenCV::on_lineEditFileEdited);
    connect(pushButtonExport, &QPushButton::clicked, this, &BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonExportClicked);
    connect(pushButtonCancel, &QPushButton::clicked, this, &BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonCancelClicked);
    connect(pushButtonQuit, &QPushButton::clicked, this, &BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonQuitClicked);
}

void BX_UI_Dialog_ExportClipsOpenCV::initFrameRateAndResolution()
{
    spinBoxFrameRate->setValue(model->minFrameRate());
    spinBoxWidth->setValue(model->maxFrameWidth());
    spinBoxHeight->setValue(model->maxFrameHeight());
}

void BX_UI_Dialog_ExportClipsOpenCV::updateDialog()
{
    // the file dialog gives every name an ending; one typed in capitals counts too
    const QString suffix = fileInfo.suffix().toLower();
    // a name is there to try: what is wrong with it is said when Export is pressed
    const bool named = !fileName.trimmed().isEmpty();
    // a grey button says why
    pushButtonExport->setToolTip(named ? QString()
                                       : tr("Bitte einen Dateinamen mit der Endung .mp4 oder .zip eingeben oder "
                                            "mit \"%1\" waehlen.")
                                             .arg(pushButtonBrowse->text()));
    // the name stays as it is while the file is written
    lineEditFile->setReadOnly(exporting);
    if (exporting) {
        pushButtonBrowse->hide();
        pushButtonExport->hide();
        pushButtonQuit->hide();
        pushButtonCancel->show();
        pushButtonCancel->raise();
    } else {
        pushButtonCancel->hide();
        for (QPushButton *button : {pushButtonBrowse, pushButtonExport, pushButtonQuit}) {
            button->show();
            button->raise();
        }
        pushButtonExport->setEnabled(named);
    }
    const bool mp4 = suffix == QLatin1String("mp4");
    settingsWidget->setVisible(mp4);
    if (mp4)
        settingsWidget->setEnabled(!exporting);
}

void BX_UI_Dialog_ExportClipsOpenCV::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    BX_Util_Sizing *sizing = dataBase->getSizing();
    const int s = sizing->smallDimensionLength();
    const int large = int(s * 0.018 * BX_Util_Sizing::sizeFactor(sizing->getClipsSizeIndex()));
    const int small = int(s * 0.015);
    using S = BX_Util_StyleSheet;
    labelTitle->setStyleSheet(S::label(large));
    for (QLabel *label : {labelFile, labelFrameRate, labelResolution, labelSlash})
        label->setStyleSheet(S::label(small));
    lineEditFile->setStyleSheet(S::lineEdit(small));
    pushButtonBrowse->setStyleSheet(S::pushButton(small));
    spinBoxFrameRate->setStyleSheet(S::doubleSpinBox(small));
    spinBoxWidth->setStyleSheet(S::spinBox(small));
    spinBoxHeight->setStyleSheet(S::spinBox(small));
    tableView->setStyleSheet(S::tableView(small));
    for (QPushButton *button : {pushButtonExport, pushButtonCancel, pushButtonQuit})
        button->setStyleSheet(S::pushButton(large));
    tableView->resizeColumnsToContents();
    QHeaderView *header = tableView->horizontalHeader();
    header->setSectionResizeMode(1, QHeaderView::Stretch);
    // remarks of several lines show whole
    tableView->resizeRowsToContents();
    // the dialog at least as wide as every column title needs, so the
    // stretched description column keeps its own title whole
    int columns = 0;
    for (int c = 0; c < header->count(); ++c)
        if (!header->isSectionHidden(c))
            columns += c == 1 ? header->sectionSizeHint(c) : header->sectionSize(c);
    if (columns > 0) {
        const QMargins around = layout() ? layout()->contentsMargins() : QMargins();
        const int needed = columns + 2 * tableView->frameWidth()
            + tableView->verticalScrollBar()->sizeHint().width() + around.left() + around.right();
        if (minimumWidth() != needed)
            setMinimumWidth(needed);
    }
}

// --- user actions ----------------------------------------------------------------------

void BX_UI_Dialog_ExportClipsOpenCV::on_tableViewItemClicked(QModelIndex index)
{
    if (exporting || index.column() != 0)
        return;
    model->itemClicked(index);
    initFrameRateAndResolution();
    update();
}

void BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonBrowseClicked()
{
    QSettings settings;
    const QString folder = settings.value(settingsKeyDirectory(), QDir::homePath()).toString();
    QString filter = settings.value(settingsKeyFilter(), tr("Mp4 Datei (*.mp4)")).toString();
    const QString name = BX_Util_Dialogs::getSaveFileName(this, tr("Video Sammlung exportieren"), folder,
                                                          tr("Mp4 Datei (*.mp4);;Zip Datei (*.zip)"), &filter);
    if (name.isEmpty())
        return;
    fileName = name;
    fileInfo = QFileInfo(name);
    settings.setValue(settingsKeyDirectory(), fileInfo.absolutePath());
    settings.setValue(settingsKeyFilter(), filter);
    lineEditFile->setText(name);
    updateDialog();
}

void BX_UI_Dialog_ExportClipsOpenCV::on_lineEditFileEdited(const QString &text)
{
    if (exporting)
        return;
    fileName = text;
    fileInfo = QFileInfo(text);
    updateDialog();
}

QString BX_UI_Dialog_ExportClipsOpenCV::fileNameProblem() const
{
    const QString shown = QDir::toNativeSeparators(fileName);
    if (fileName.trimmed().isEmpty())
        return tr("Bitte geben Sie einen Dateinamen ein oder waehlen Sie eine Datei mit \"%1\".")
            .arg(pushButtonBrowse->text());
    bool control = false;
    for (const QChar c : fileName)
        control = control || c.category() == QChar::Other_Control;
    const QString base = fileInfo.fileName();
    if (control || base.isEmpty() || base == QLatin1String(".") || base == QLatin1String("..") || fileInfo.isDir())
        return tr("Der Dateiname \"%1\" ist ungueltig. Bitte geben Sie einen anderen Namen ein.").arg(shown);
    if (fileInfo.isRelative())
        return tr("Bitte geben Sie den Dateinamen \"%1\" mit seinem ganzen Ordner an oder waehlen Sie die Datei mit "
                  "\"%2\".")
            .arg(shown, pushButtonBrowse->text());
    const QString suffix = fileInfo.suffix().toLower();
    if (suffix != QLatin1String("zip") && suffix != QLatin1String("mp4"))
        return tr("Der Dateiname \"%1\" endet nicht auf .mp4 oder .zip. Bitte geben Sie eine dieser Endungen an.")
            .arg(shown);
    return QString();
}

void BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonExportClicked()
{
    if (exporting)
        return;
    // a typed name is taken as it is or not at all: never another one
    if (const QString problem = fileNameProblem(); !problem.isEmpty()) {
        showWarning(problem);
        return;
    }
    const QString suffix = fileInfo.suffix().toLower();
    if (suffix == QLatin1String("zip"))
        exportOpenCVZipFile();
    else if (suffix == QLatin1String("mp4"))
        exportOpenCVVideoFile();
}

void BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonCancelClicked()
{
    QMutexLocker locker(&cancelMutex);
    cancel = true;
}

void BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonQuitClicked()
{
    reject();
}

void BX_UI_Dialog_ExportClipsOpenCV::reject()
{
    // Escape while exporting would hide a dialog whose loop still runs
    if (exporting)
        return;
    QDialog::reject();
}

void BX_UI_Dialog_ExportClipsOpenCV::closeEvent(QCloseEvent *event)
{
    if (exporting) {
        const auto answer = BX_Util_MessageBox::question(
            tr("Die Sammlung ist noch nicht vollstaendig exportiert. Moechten Sie den Export abbrechen?"));
        if (answer == QMessageBox::Yes) {
            QMutexLocker locker(&cancelMutex);
            cancel = true;
        }
    }
    // only Quit ends the dialog
    event->ignore();
}

// --- exporting -------------------------------------------------------------------------

void BX_UI_Dialog_ExportClipsOpenCV::startExport()
{
    for (int row = 0; row < model->rowCount(); ++row)
        model->setProgress(row, 0);
    exporting = true;
    {
        QMutexLocker locker(&cancelMutex);
        cancel = false;
    }
    updateDialog();
    QApplication::processEvents();
}

bool BX_UI_Dialog_ExportClipsOpenCV::cancelRequested()
{
    QMutexLocker locker(&cancelMutex);
    return cancel;
}

QList<BX_UI_Dialog_ExportClipsOpenCV::Output>
BX_UI_Dialog_ExportClipsOpenCV::checkedRows(const std::function<Output(int row)> &make) const
{
    QList<Output> outputs;
    for (int row = 0; row < model->rowCount(); ++row) {
        BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(row);
        if (clip->checked && clip->hasMedia())
            outputs << make(row);
    }
    return outputs;
}

BX_UI_Dialog_ExportClipsOpenCV::eRun BX_UI_Dialog_ExportClipsOpenCV::encode(const QList<Output> &outputs,
                                                                            QString *failed, QList<int> *written)
{
    std::vector<std::unique_ptr<EncodeWork>> work;
    for (const Output &output : outputs) {
        auto w = std::make_unique<EncodeWork>();
        w->file = output.file.toUtf8();
        w->fps = output.fps;
        w->size = output.size;
        if (output.row >= 0) {
            BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(output.row);
            w->source = clip->video->fileName;
            w->first = clip->video->getFrameNumber(msOf(clip->von));
            w->end = clip->video->getFrameNumber(msOf(clip->bis));
        }
        work.push_back(std::move(w));
    }
    EncodePool pool(work);
    // at most 4 threads: more gained little wall-clock time for much more
    // processor time (each thread's reader decodes on threads of its own)
    pool.start(std::min({std::max(QThread::idealThreadCount(), 1), maxEncodeThreads, int(work.size())}));
    // a check at the start and one after each file done are there however
    // fast the threads are; between them one each time the wait ends
    bool starting = true;
    int checked = 0;
    for (;;) {
        int frames = 0;
        int finished = 0;
        for (size_t i = 0; i < work.size(); ++i) {
            const EncodeWork &w = *work[i];
            const int n = w.written;
            frames += n;
            if (outputs.at(int(i)).row >= 0 && w.end > w.first)
                model->setProgress(outputs.at(int(i)).row, n * 100 / (w.end - w.first));
            if (w.finished)
                ++finished;
        }
        int checks = (starting ? 1 : 0) + finished - checked;
        starting = false;
        checked = finished;
        for (int c = 0; c < std::max(checks, 1); ++c) {
            repaint();
            QApplication::processEvents();
            if (onCheckpoint)
                onCheckpoint(frames);
            if (cancelRequested()) {
                pool.stopAndWait();
                return eRun::Cancelled;
            }
        }
        if (finished == int(work.size()) || pool.stopped())
            break;
        pool.waitForChange(50);
    }
    pool.wait();
    for (size_t i = 0; i < work.size(); ++i) {
        if (work[i]->failed) {
            *failed = outputs.at(int(i)).file;
            return eRun::Failed;
        }
        *written << work[i]->written;
    }
    return eRun::Done;
}

void BX_UI_Dialog_ExportClipsOpenCV::showWarning(const QString &text)
{
    BX_Util_MessageBox::warning(text);
}

void BX_UI_Dialog_ExportClipsOpenCV::finishCancelled()
{
    exporting = false;
    updateDialog();
    showWarning(tr("Video Sammlung export abgebrochen."));
}

void BX_UI_Dialog_ExportClipsOpenCV::finishFailed(const QString &text)
{
    exporting = false;
    updateDialog();
    showWarning(text);
}

void BX_UI_Dialog_ExportClipsOpenCV::exportOpenCVVideoFile()
{
    startExport();
    const QString cannotWrite =
        tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(fileName));
    // written under a temporary name beside the target and renamed when
    // whole: a cancelled or failed export leaves no target behind
    QSaveFile file(fileName);
    QString reason;
    if (!BX_Util_SaveFile::open(file, &reason)) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        finishFailed(cannotWrite);
        return;
    }
    const QString folder = newTempFolder();
    const QSize size(spinBoxWidth->value(), spinBoxHeight->value());
    const double fps = spinBoxFrameRate->value();
    // each clip is encoded into a part of its own with the same settings,
    // and the parts are joined in the order of the rows
    QList<Output> outputs = checkedRows([&](int row) {
        return Output{row, QStringLiteral("%1/%2.mp4").arg(folder).arg(row), fps, size};
    });
    // without a clip the file is the writer's empty one
    if (outputs.isEmpty())
        outputs << Output{-1, folder + QStringLiteral("/empty.mp4"), fps, size};
    QString failed;
    QList<int> written;
    const eRun run = encode(outputs, &failed, &written);
    if (run != eRun::Done) {
        QDir(folder).removeRecursively();
        file.cancelWriting();
        if (run == eRun::Cancelled)
            finishCancelled();
        else
            finishFailed(cannotWrite);
        return;
    }
    QStringList parts;
    for (int i = 0; i < outputs.size(); ++i)
        if (written.at(i) > 0)
            parts << outputs.at(i).file;
    QString error;
    bool joined = false;
    if (parts.isEmpty()) {
        // a file without frames has no track to join: it is taken as it is
        QFile empty(outputs.first().file);
        joined = empty.open(QIODevice::ReadOnly) && file.write(empty.readAll()) == empty.size();
    } else {
        joined = BX_Util_Mp4Join::join(parts, file, &error, [this](qint64, qint64) {
            QApplication::processEvents();
            if (onCheckpoint)
                onCheckpoint(-1);
            return !cancelRequested();
        });
    }
    QDir(folder).removeRecursively();
    if (cancelRequested()) {
        file.cancelWriting();
        finishCancelled();
        return;
    }
    if (!joined) {
        file.cancelWriting();
        file.commit();
    }
    // the flush of the last buffered bytes can fail too (a full disk)
    if (!joined || !BX_Util_SaveFile::commit(file, &error)) {
        if (!error.isEmpty())
            qWarning() << "joining the clips of" << fileName << "failed:" << error;
        finishFailed(cannotWrite);
        return;
    }
    exporting = false;
    updateDialog();
    emit dataBase->showToast(tr("Video Sammlung erfolgreich exportiert."));
}

void BX_UI_Dialog_ExportClipsOpenCV::exportOpenCVZipFile()
{
    startExport();
    const QString folder = newTempFolder();
    const QString base = fileInfo.baseName();
    // one file per clip at its video's own rate and size
    const QList<Output> outputs = checkedRows([&](int row) {
        BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(row);
        return Output{row, QStringLiteral("%1/%2_%3.mp4").arg(folder, base).arg(row), clip->video->fps(),
                      clip->video->resolution()};
    });
    QString failed;
    QList<int> written;
    const eRun run = encode(outputs, &failed, &written);
    if (run != eRun::Done) {
        QDir(folder).removeRecursively();
        if (run == eRun::Cancelled)
            finishCancelled();
        else
            finishFailed(tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(failed)));
        return;
    }
    const QString cannotPack
        = tr("Das Zip-Archiv %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(fileName));
    for (int i = 0; i < outputs.size(); ++i) {
        if (written.at(i) > 0 && !isWholePart(outputs.at(i).file, written.at(i))) {
            qWarning() << "packing" << fileName << "failed:" << outputs.at(i).file << "is cut off";
            QDir(folder).removeRecursively();
            finishFailed(cannotPack);
            return;
        }
    }
    // the members in the order of the rows
    QList<QByteArray> names;
    for (const Output &output : outputs)
        names << QFileInfo(output.file).fileName().toUtf8();
    std::vector<const char *> members;
    for (const QByteArray &name : std::as_const(names))
        members.push_back(name.constData());
    // packed beside the members and copied over the target when whole, as
    // the mp4 file: a failed archive leaves no target behind and an earlier
    // file of the name as it was
    const QString packed = folder + QStringLiteral("/archive.zip");
    bool zipped = BX_MINIZIP::Wrapper::zipFiles(packed.toUtf8().constData(), folder.toUtf8().constData(),
                                                int(members.size()), members.data())
        == 0;
    if (zipped) {
        QFile archive(packed);
        QSaveFile file(fileName);
        QString reason;
        zipped = archive.open(QIODevice::ReadOnly) && BX_Util_SaveFile::open(file, &reason);
        while (zipped && !archive.atEnd()) {
            const QByteArray piece = archive.read(qint64(1) << 20);
            zipped = !piece.isEmpty() && file.write(piece) == piece.size();
        }
        // the flush of the last buffered bytes can fail too (a full disk)
        zipped = zipped && BX_Util_SaveFile::commit(file, &reason);
        if (!zipped) {
            qWarning() << "packing" << fileName << "failed:" << reason;
            if (file.isOpen()) {
                file.cancelWriting();
                file.commit();
            }
        }
    }
    QDir(folder).removeRecursively();
    if (!zipped) {
        finishFailed(cannotPack);
        return;
    }
    exporting = false;
    updateDialog();
    emit dataBase->showToast(tr("Video Sammlung erfolgreich exportiert."));
}
