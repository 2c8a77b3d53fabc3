#include "BX_DB_TableModelSammlung.h"

static QList<QString> labelsSammlung()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Code");
}

BX_DB_TableModelSammlung::BX_DB_TableModelSammlung(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySammlung, labelsSammlung(), parent)
{
}
