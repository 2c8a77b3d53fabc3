#pragma once
// A collection of the fixture's video, its clips' remarks given, made in the
// file and chosen in the clip panel's box, as the layout walks of the clip
// lists and of the video tool need it.
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_TestLayout.h"
#include "BX_UI_WidgetClips.h"
#include "BX_Util_Dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <initializer_list>

namespace BX_TestLayout {

// one clip of nine seconds a minute from firstMinute on; the panel's box,
// or nullptr where the file refused a row or the box does not list it
inline QComboBox *chooseCollection(Walk &walk, int firstMinute, const QString &name,
                                   std::initializer_list<const char *> remarks)
{
    auto *clips = qobject_cast<BX_DB_TableModelClip *>(walk.db()->getTableModel(eEntityClip));
    auto *sammlungen = qobject_cast<BX_DB_TableModelSammlung *>(walk.db()->getTableModel(eEntitySammlung));
    if (!clips || !sammlungen)
        return nullptr;
    const int video = walk.journey.fixture().video;
    auto t = [](int m, int s) { return BX_Util_Time(QTime(0, m, s)); };
    QStringList code;
    int minute = firstMinute;
    for (const char *remark : remarks) {
        BX_DB_EntityClip *clip = clips->addClip(video, t(minute, 0), t(minute, 9), 0, 0, 0,
                                                BX_Util_String(QString::fromUtf8(remark)), 0, 0, 0, 0, 0, {});
        if (!clip)
            return nullptr;
        code << QStringLiteral("%1,1.0").arg(clip->id);
        ++minute;
    }
    clips->select();
    BX_DB_EntitySammlung *sammlung = sammlungen->addSammlung(BX_Util_String(name), BX_Util_String(code.join(';')));
    sammlungen->select();
    if (!sammlung)
        return nullptr;
    BX_UI_WidgetClips *panel = walk.window()->getClips();
    // the box lists what the file holds once the names' editor closed
    BX_Util_Dialogs::setDialogHook([](QDialog *) { return int(QDialog::Rejected); });
    panel->on_toolButtonAddSammlungen_clicked();
    BX_Util_Dialogs::resetDialogHook();
    auto *box = panel->findChild<QComboBox *>(QStringLiteral("comboBoxSammlungen"));
    if (!box || box->findData(sammlung->id) < 0)
        return nullptr;
    box->setCurrentIndex(box->findData(sammlung->id));
    walk.settle();
    return box;
}

}
