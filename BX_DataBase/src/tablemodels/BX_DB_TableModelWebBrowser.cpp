#include "BX_DB_TableModelWebBrowser.h"

static QList<QString> labelsWebBrowser()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Name")
        << QStringLiteral("Url");
}

BX_DB_TableModelWebBrowser::BX_DB_TableModelWebBrowser(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityWebBrowser, labelsWebBrowser(), parent)
{
}
