#ifndef BX_TESTCLEANCLOSEFIXTURE_H
#define BX_TESTCLEANCLOSEFIXTURE_H

// A project file with one written table, and a disk fault in it: what the
// clean-close tests open, close and damage.

#include "BX_DB_TableModelLiga.h"
#include "BX_DataBase.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace BX_TestCleanClose {

inline bool openProject(BX_DataBase &db, const QString &path)
{
    if (!db.initDataBase(path, true))
        return false;
    auto *liga = static_cast<BX_DB_TableModelLiga *>(db.getTableModel(eEntityLiga));
    for (int i = 0; i < 40; ++i)
        liga->insertLiga(QStringLiteral("Liga %1").arg(i));
    return liga->submitModel();
}

// the first table's page made garbage in place; the header (and with it
// SQLite's change counter) is left as it was
inline bool damagePage(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray header = file.read(18);
    const int pageSize = (uchar(header.at(16)) << 8) | uchar(header.at(17));
    return pageSize >= 512 && file.seek(pageSize) && file.write(QByteArray(8, char(0x5a))) == 8;
}

} // namespace BX_TestCleanClose

#endif
