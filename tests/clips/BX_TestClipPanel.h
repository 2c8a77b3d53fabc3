#pragma once
// The clip panel over the small handball world of the data-layer tests
// (videos A-B, B-C, A-C; clips 1:00-1:20, 2:00-2:30 and 3:05-3:40 of A-B),
// with the real player engine on a generated video of four minutes, as the
// video tool shows it: the video A-B of team A is the explorer selection.
#include "../database/BX_TestMediaFixture.h"
#include "../video/BX_TestVideo.h"

#include "BX_DB_EntitySammlung.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelSammlung.h"
#include "BX_DB_TableModelVideo.h"
#include "BX_TestSupport.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_WidgetClips.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

// a column of the current data row as a value, where a declaration cannot stand
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

namespace BX_TestClips {

// four minutes at 5 frames per second, 64 x 48
inline QString videoFile()
{
    const QString path = BX_Test::tempPath(QStringLiteral("match.avi"));
    if (!QFileInfo::exists(path))
        BX_TestVideo::write(path, 5 * 240, 5.0);
    return path;
}

struct Panel
{
    BX_TestMedia::World w;
    BX_DB_OpenCVPlayer *player = nullptr;
    QLabel screen;
    std::unique_ptr<QWidget> host;
    BX_UI_WidgetClips *panel = nullptr;

    Panel()
    {
        // the collection button opens the name-list editor: here it is closed unchanged
        BX_Util_Dialogs::setDialogHook([](QDialog *) { return int(QDialog::Rejected); });
    }
    ~Panel() { BX_Util_Dialogs::resetDialogHook(); }

    // stored collection id (0: none) before the panel reads its setting
    bool build(int sammlungId = 0)
    {
        w = BX_TestMedia::buildWorld();
        if (!w.db)
            return false;
        player = new BX_DB_OpenCVPlayer();
        w.db->setPlayer(player);
        player->connectVideoWidget(&screen);
        auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
        videos->setFilename(static_cast<BX_DB_EntityVideo *>(w.videoAB), videoFile());
        if (!videos->submitModel())
            return false;
        QSettings().setValue(BX_UI_WidgetClips::settingsKeySammlung(), sammlungId);
        w.select(eViewVideoTool, w.videoAB, w.teamA);
        host = std::make_unique<QWidget>();
        host->resize(500, 900);
        panel = new BX_UI_WidgetClips(w.db.get(), host.get());
        panel->setGeometry(0, 0, 500, 900);
        panel->initViewMode();
        panel->updateVideo(w.videoAB);
        panel->initWidget();
        host->show();
        player->stop();
        return player->videoLoaded;
    }

    BX_DB_TableModelSammlung *sammlungen() const { return w.model<BX_DB_TableModelSammlung>(eEntitySammlung); }

    BX_DB_EntitySammlung *addSammlung(const QString &name, const QString &code) const
    {
        BX_DB_EntitySammlung *sammlung = sammlungen()->addSammlung(BX_Util_String(name), BX_Util_String(code));
        // written past the model: it reads its rows again, as after the editor
        sammlungen()->select();
        return sammlung;
    }

    // the collection mode with this collection chosen in the box
    void chooseSammlung(BX_DB_EntitySammlung *sammlung)
    {
        if (panel->isClipFilterMode())
            panel->findChild<QPushButton *>(QStringLiteral("pushButtonSammlungClips"))->click();
        // the box lists what the file holds now
        panel->on_toolButtonAddSammlungen_clicked();
        auto *box = panel->findChild<QComboBox *>(QStringLiteral("comboBoxSammlungen"));
        box->setCurrentIndex(box->findData(sammlung ? sammlung->id : 0));
    }

    // the centre of a row of one of the panel's tables, in viewport coordinates
    static QPointF rowPoint(QTableView *table, int row)
    {
        int column = 0;
        while (column < table->model()->columnCount() && table->isColumnHidden(column))
            ++column;
        return QPointF(table->visualRect(table->model()->index(row, column)).center());
    }

    void clickLeft(int row) { panel->on_leftViewMouseClicked(rowPoint(panel->leftTable(), row)); }
    void clickRight(int row) { panel->on_rightViewMouseClicked(rowPoint(panel->rightTable(), row)); }

    int clipRows() const
    {
        QSqlQuery query(w.db->getSqlDatabase());
        query.exec(QStringLiteral("SELECT COUNT(*) FROM clip"));
        return query.next() ? query.value(0).toInt() : -1;
    }

    int lastClipId() const
    {
        QSqlQuery query(w.db->getSqlDatabase());
        query.exec(QStringLiteral("SELECT MAX(id) FROM clip"));
        return query.next() ? query.value(0).toInt() : -1;
    }

    QString code(BX_DB_Entity *sammlung) const { return w.stored(QStringLiteral("sammlung"), QStringLiteral("code"), sammlung->id); }
};

}
