#pragma once
// The playbook view in the real main window on the club fixture: selecting
// through the main window's explorer entry, drawing on a frame's board and
// reading the file through a connection of its own.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_TableModelALH.h"
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_Playbook.h"
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_Util_Dialogs.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <memory>

namespace BX_TestPlaybook {

using BX_Test::fileRows;

struct PlaybookView
{
    BX_Test::Journey journey;
    BX_UI_ViewWidget_Playbook *view = nullptr;
    BX_UI_ViewWidget_PlaybookBody *body = nullptr;

    bool start(int width = 1366, int height = 768)
    {
        if (!journey.start(width, height))
            return false;
        journey.clickHeader(eViewPlaybook);
        view = qobject_cast<BX_UI_ViewWidget_Playbook *>(journey.window()->view(eViewPlaybook));
        body = view ? view->body() : nullptr;
        return body != nullptr && db()->getCurrent()->currentViewMode == eViewPlaybook;
    }

    BX_DataBase *db() const { return journey.dataBase(); }
    // a widget of the body's form by its object name
    template <class T = QWidget>
    T *w(const char *name) const
    {
        return body->findChild<T *>(QLatin1String(name));
    }
    BX_UI_ViewWidget_PlaybookBodyFrame *root() const { return body->rootFrame(); }
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db()->getTableModel(kind)->getEntity(id); }
    BX_DB_Entity *team() const { return entity(eEntityTeam, journey.fixture().teamHerren); }
    BX_DB_Entity *setPlay() const { return entity(eEntityALH, journey.fixture().setPlay); }

    // a set play with that drawing in the men's playbook, stored; null when
    // the file refused it
    BX_DB_Entity *addDrawnSetPlay(const QString &name, const QString &code) const
    {
        auto *alhs = static_cast<BX_DB_TableModelALH *>(db()->getTableModel(eEntityALH));
        auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(db()->getTableModel(eEntityPlaybook));
        BX_DB_Entity *drawn = alhs->addALH(name, 1, code);
        const bool stored = drawn && playbooks->insertPlaybook(journey.fixture().teamHerren, drawn->id)
            && playbooks->submitModel();
        return stored ? drawn : nullptr;
    }

    // an explorer click through the main window, as the explorer sends it
    void select(BX_DB_Entity *entity, BX_DB_Entity *parent = nullptr, BX_DB_Entity *extra = nullptr)
    {
        BX_UI_ExplorerItem item(entity, parent, extra);
        journey.window()->on_explorerItemClicked(&item);
    }
    void openSetPlay() { select(setPlay(), team()); }

    // places an object with the current tool on a frame's board
    static void place(BX_UI_ViewWidget_PlaybookBodyFrame *frame, QPoint at)
    {
        QTest::mousePress(frame->board(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(frame->board(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QStringList file(const QString &sql) const { return fileRows(journey.databasePath(), sql); }
    QString storedCode(int id) const
    {
        return file(QStringLiteral("SELECT code FROM ausloesehandlung WHERE id = %1").arg(id)).value(0);
    }
};


// a view of its own for each test function, on cleared settings (null
// when the window did not come up)
inline std::unique_ptr<PlaybookView> freshView()
{
    BX_Test::clearSettings();
    auto v = std::make_unique<PlaybookView>();
    if (!v->start())
        return nullptr;
    return v;
}

// the view closed without storing what the test left pending, the
// dialogs' stand-ins put back
inline void closeUnsaved(std::unique_ptr<PlaybookView> &v)
{
    BX_Util_Dialogs::resetAll();
    if (v)
        v->journey.answerNext({"Nein"});
    v.reset();
}

}
