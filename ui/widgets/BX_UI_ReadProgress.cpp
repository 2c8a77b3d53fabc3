#include "BX_UI_ReadProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

BX_UI_ReadProgress::BX_UI_ReadProgress(const QString &text, QWidget *parent)
    : box(std::make_unique<QProgressDialog>(text, QCoreApplication::translate("BX_UI_ReadProgress", "Abbrechen"), 0,
                                            1000, parent))
{
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QCoreApplication::applicationName());
    // a short read shows nothing
    box->setMinimumDuration(700);
    // the last report (all of the file) closes it, so no message of the reader appears behind it
    box->setAutoClose(true);
    box->setAutoReset(true);
    box->setValue(0);
}

BX_UI_ReadProgress::~BX_UI_ReadProgress() = default;

std::function<bool(qint64, qint64)> BX_UI_ReadProgress::callback()
{
    QProgressDialog *shown = box.get();
    return [shown](qint64 done, qint64 total) {
        const int value = total > 0 ? int(std::clamp<qint64>(done * 1000 / total, 0, 1000)) : 0;
        // a window-modal box lets the events through itself when its value changes
        shown->setValue(value);
        QCoreApplication::processEvents();
        return !shown->wasCanceled();
    };
}
