#pragma once
// While it lives, the clip table model shows every row, so a clip's row is
// found whatever the clip list filtered; the filter it had comes back when
// the scope ends. Filters are set only when they differ, so pending edits
// of the model are never dropped by the scope itself.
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
        model->setFilterIfChanged(QString());
    }
    ~BX_UI_ClipFilterScope()
    {
        if (model)
            model->setFilterIfChanged(saved);
    }
    BX_UI_ClipFilterScope(BX_UI_ClipFilterScope const &) = delete;
    BX_UI_ClipFilterScope &operator=(BX_UI_ClipFilterScope const &) = delete;

private:
    QPointer<BX_DB_TableModelClip> model;
    QString saved;
};
