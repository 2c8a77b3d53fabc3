#include "BX_UI_WorkProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

BX_UI_WorkProgress::BX_UI_WorkProgress(const QString &text, int steps, QWidget *parent)
    : box(std::make_unique<QProgressDialog>(text, QString(), 0, std::max(1, steps), parent))
{
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(QCoreApplication::applicationName());
    // no way out half-way: the work is one action
    box->setCancelButton(nullptr);
    // short work shows nothing
    box->setMinimumDuration(500);
    box->setAutoClose(true);
    box->setAutoReset(true);
    box->setValue(0);
}

BX_UI_WorkProgress::~BX_UI_WorkProgress() = default;

void BX_UI_WorkProgress::step(int done)
{
    // a shown window-modal box lets the events through itself when its value changes
    box->setValue(std::clamp(done, 0, box->maximum()));
}
