// The clip export dialog: its form and states, the choice of the file,
// and the two exports with their progress, cancel and failures.
#include "BX_UI_Dialog_ExportClipsOpenCV.h"

#include "BX_DB_EntitySammlung.h"
#include "BX_DB_OpenCVMedia.h"
#include "BX_DataBase.h"
#include "BX_MINIZIP_Wrapper.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QUuid>
#include <QVBoxLayout>

#include <opencv2/videoio.hpp>

namespace {

int msOf(const BX_Util_Time &time)
{
    const QTime t = time.time;
    return t.isValid() ? t.hour() * 3600000 + t.minute() * 60000 + t.second() * 1000 + t.msec() : 0;
}

int mp4Code()
{
    return cv::VideoWriter::fourcc('m', 'p', '4', 'v');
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
    lineEditFile->setReadOnly(true);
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
    const QString suffix = fileInfo.suffix();
    const bool known = suffix == QLatin1String("zip") || suffix == QLatin1String("mp4");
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
        pushButtonExport->setEnabled(known);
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
    tableView->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // remarks of several lines show whole
    tableView->resizeRowsToContents();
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

void BX_UI_Dialog_ExportClipsOpenCV::on_pushButtonExportClicked()
{
    if (exporting)
        return;
    const QString suffix = fileInfo.suffix();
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

bool BX_UI_Dialog_ExportClipsOpenCV::writeClip(int row, cv::VideoWriter &writer, const QSize &size)
{
    BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(row);
    const int first = clip->video->getFrameNumber(msOf(clip->von));
    const int end = clip->video->getFrameNumber(msOf(clip->bis));
    for (int n = first; n < end; ++n) {
        model->setProgress(row, (n - first) * 100 / (end - first));
        if (n % 10 == 0) {
            repaint();
            QApplication::processEvents();
            if (onCheckpoint)
                onCheckpoint(n);
            if (cancelRequested())
                return false;
        }
        cv::Mat &frame = clip->video->getFrame(n, size);
        // past the end of the video file: nothing more to write
        if (frame.empty())
            break;
        writer.write(frame);
    }
    return true;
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
    const QSize size(spinBoxWidth->value(), spinBoxHeight->value());
    cv::VideoWriter writer(fileName.toUtf8().toStdString(), mp4Code(), spinBoxFrameRate->value(),
                           cv::Size(size.width(), size.height()), true);
    if (!writer.isOpened()) {
        finishFailed(tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    for (int row = 0; row < model->rowCount(); ++row) {
        BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(row);
        if (!clip->checked || !clip->hasMedia())
            continue;
        if (!writeClip(row, writer, size)) {
            writer.release();
            finishCancelled();
            return;
        }
    }
    writer.release();
    exporting = false;
    updateDialog();
    emit dataBase->showToast(tr("Video Sammlung erfolgreich exportiert."));
}

void BX_UI_Dialog_ExportClipsOpenCV::exportOpenCVZipFile()
{
    startExport();
    const QString folder = QStringLiteral("%1/%2").arg(QDir::tempPath(), QUuid::createUuid().toString());
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString base = fileInfo.baseName();
    for (int row = 0; row < model->rowCount(); ++row) {
        BX_UI_Dialog_ExportClipsOpenCV_ExportClip *clip = model->getClip(row);
        if (!clip->checked || !clip->hasMedia())
            continue;
        const QString member = QStringLiteral("%1/%2_%3.mp4").arg(folder, base).arg(row);
        const QSize size = clip->video->resolution();
        cv::VideoWriter writer(member.toUtf8().toStdString(), mp4Code(), clip->video->fps(),
                               cv::Size(size.width(), size.height()), true);
        if (!writer.isOpened()) {
            QDir(folder).removeRecursively();
            finishFailed(tr("Die Datei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(member)));
            return;
        }
        if (!writeClip(row, writer, size)) {
            writer.release();
            QDir(folder).removeRecursively();
            finishCancelled();
            return;
        }
        writer.release();
    }
    const bool zipped = BX_MINIZIP::Wrapper::recursiveZipFiles(fileName.toUtf8().constData(),
                                                                folder.toUtf8().constData());
    QDir(folder).removeRecursively();
    if (!zipped) {
        finishFailed(tr("Das Zip-Archiv %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    exporting = false;
    updateDialog();
    emit dataBase->showToast(tr("Video Sammlung erfolgreich exportiert."));
}
