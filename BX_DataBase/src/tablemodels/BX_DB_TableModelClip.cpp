#include "BX_DB_TableModelClip.h"

static QList<QString> labelsClip()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Start")
        << QStringLiteral("Ende")
        << QStringLiteral("Spieler")
        << QStringLiteral("Situation")
        << QStringLiteral("Playbook")
        << QStringLiteral("Bemerkung")
        << QStringLiteral("Spieler2")
        << QStringLiteral("Spieler1Gast")
        << QStringLiteral("Spieler2Gast")
        << QStringLiteral("SituationGast")
        << QStringLiteral("PlaybookGast");
}

BX_DB_TableModelClip::BX_DB_TableModelClip(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntityClip, labelsClip(), parent)
{
}
