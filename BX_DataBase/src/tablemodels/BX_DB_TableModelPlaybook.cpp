#include "BX_DB_TableModelPlaybook.h"

static QList<QString> labelsPlaybook()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("ALH");
}

BX_DB_TableModelPlaybook::BX_DB_TableModelPlaybook(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityPlaybook, labelsPlaybook(), parent)
{
}
