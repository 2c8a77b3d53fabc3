#pragma once
// While it lives, the clip table model shows every row, so a clip's row is
// found whatever the clip list filtered; the filter it had comes back when
// the scope ends. The model's pending edits (an earlier write the file
// refused, or this scope's own) are carried over both changes, never
// dropped by the scope itself.
#include "BX_DB_TableModelClip.h"

#include <QPointer>
#include <QString>

class BX_UI_ClipFilterScope
{
public:
    explicit BX_UI_ClipFilterScope(BX_DB_TableModelClip *model) : model(model)
    {
        if (!model)
            return;
        saved = model->filter();
        model->setFilterKeepingEdits(QString());
    }
    ~BX_UI_ClipFilterScope()
    {
        // (refused only when the old filter would hide an edited row: then
        // the model shows every row until the edits are written or dropped)
        if (model)
            model->setFilterKeepingEdits(saved);
    }
    BX_UI_ClipFilterScope(BX_UI_ClipFilterScope const &) = delete;
    BX_UI_ClipFilterScope &operator=(BX_UI_ClipFilterScope const &) = delete;

private:
    QPointer<BX_DB_TableModelClip> model;
    QString saved;
};
