#include "BX_DB_TableModelSpiel.h"

static QList<QString> labelsSpiel()
{
    return QList<QString>()
        << QStringLiteral("Id")
        << QStringLiteral("Datum")
        << QStringLiteral("Heim")
        << QStringLiteral("Gast")
        << QStringLiteral("Uhrzeit")
        << QStringLiteral("Saison")
        << QStringLiteral("Anwurf")
        << QStringLiteral("Termin Art");
}

BX_DB_TableModelSpiel::BX_DB_TableModelSpiel(BX_DataBase *dataBase, QObject *parent)
    : BX_DB_TableModel(dataBase, eEntitySpiel, labelsSpiel(), parent)
{
}
