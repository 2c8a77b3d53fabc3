#pragma once
// What the video-tracker import tests share: a fresh media world for every
// test function (one at a time, they share the connection's name), the
// seams put back after it, and the rows the world's database holds.
#include "../database/BX_TestMediaFixture.h"

#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace BX_TestTracker {

// settings cleared, the old world gone before the new one opens
inline bool freshWorld(BX_TestMedia::World &w)
{
    BX_Test::clearSettings();
    w = BX_TestMedia::World();
    w = BX_TestMedia::buildWorld();
    return bool(w.db);
}

// the message and file seams back to the program's own, the world closed
inline void dropWorld(BX_TestMedia::World &w)
{
    BX_Util_MessageBox::resetHandler();
    BX_Util_Dialogs::resetFileProvider();
    w = BX_TestMedia::World();
}

// every row of a query on the world's database, "v0|v1|..."; a failed query warns and gives none
inline QStringList rows(BX_DataBase *db, const QString &sql)
{
    QSqlQuery query(db->getSqlDatabase());
    if (!query.exec(sql))
        qWarning() << sql << query.lastError().text();
    return BX_Test::rowTexts(query);
}

}
