#pragma once
// Progress of a long read (an import file of many megabytes): a window-modal
// progress box that shows up only when the read lasts, keeps the window
// painting while the reader works in pieces, and lets the coach stop it.
// The reader is told through callback(): done and total bytes in, "go on"
// out.
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

class BX_UI_ReadProgress
{
public:
    BX_UI_ReadProgress(const QString &text, QWidget *parent);
    ~BX_UI_ReadProgress();
    BX_UI_ReadProgress(const BX_UI_ReadProgress &) = delete;
    BX_UI_ReadProgress &operator=(const BX_UI_ReadProgress &) = delete;

    std::function<bool(qint64 done, qint64 total)> callback();

private:
    std::unique_ptr<QProgressDialog> box;
};
