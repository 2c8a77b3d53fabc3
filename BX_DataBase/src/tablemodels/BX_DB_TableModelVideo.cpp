#include "BX_DB_TableModelVideo.h"

static QList<QString> labelsVideo()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Heim")
        << QStringLiteral("Gast")
        << QStringLiteral("Filename")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Saison")
        << QStringLiteral("Url");
}

BX_DB_TableModelVideo::BX_DB_TableModelVideo(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityVideo, labelsVideo(), parent)
{
}
