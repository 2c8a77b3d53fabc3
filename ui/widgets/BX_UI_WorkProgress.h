#pragma once
// Progress of a long piece of work the coach cannot stop half-way (a
// removal that lands whole or not at all): a window-modal progress box
// without a cancel button that shows up only when the work lasts. It never
// runs an event loop of its own, so nothing waits for a person; once shown,
// each step lets the window paint.
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

class BX_UI_WorkProgress
{
public:
    BX_UI_WorkProgress(const QString &text, int steps, QWidget *parent);
    ~BX_UI_WorkProgress();
    BX_UI_WorkProgress(const BX_UI_WorkProgress &) = delete;
    BX_UI_WorkProgress &operator=(const BX_UI_WorkProgress &) = delete;

    // done of the steps given at the start; the last one closes the box
    void step(int done);

private:
    std::unique_ptr<QProgressDialog> box;
};
