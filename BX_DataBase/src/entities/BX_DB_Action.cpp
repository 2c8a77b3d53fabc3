#include "BX_DB_Action.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_Util_Global.h"

#include <QStringList>

namespace {

int number(const QString &part)
{
    bool ok = false;
    const int value = part.toInt(&ok, 10);
    return ok ? value : 0;
}

BX_DB_EntitySpielSpieler *row(BX_DB_TableModel *model, int id)
{
    if (id <= 0 || !model)
        return nullptr;
    BX_DB_Entity *entity = model->getEntity(id);
    if (!entity || entity->entityType != eEntitySpielSpieler)
        return nullptr;
    return static_cast<BX_DB_EntitySpielSpieler *>(entity);
}

QString nameOf(const BX_DB_EntitySpielSpieler *row)
{
    return row ? row->nameNumberString() : QStringLiteral("-");
}

} // namespace

void BX_DB_Action::clear()
{
    *this = BX_DB_Action();
}

void BX_DB_Action::resetEntry()
{
    action = eActionNone;
    x1 = y1 = x2 = y2 = -1;
}

void BX_DB_Action::initCode(const QString &code, BX_DB_TableModel *model)
{
    const QStringList parts = code.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() < 8)
        return;
    x1 = number(parts.at(0));
    y1 = number(parts.at(1));
    x2 = number(parts.at(2));
    y2 = number(parts.at(3));
    action = number(parts.at(4));
    status = number(parts.at(5));
    spieler = row(model, number(parts.at(6)));
    assist = row(model, number(parts.at(7)));
    abwehr = parts.size() >= 9 ? number(parts.at(8)) : 0;
    angriff = parts.size() >= 10 ? number(parts.at(9)) : 0;
}

int BX_DB_Action::rowId(const BX_DB_EntitySpielSpieler *row)
{
    if (!row || row->isRemoved())
        return 0;
    return row->id;
}

QString BX_DB_Action::writeCode() const
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(x1)
        .arg(y1)
        .arg(x2)
        .arg(y2)
        .arg(action)
        .arg(status)
        .arg(rowId(spieler))
        .arg(rowId(assist))
        .arg(abwehr)
        .arg(angriff);
}

QString BX_DB_Action::angriffName() const
{
    return BX_Util_Global::angriffString(angriff);
}

QString BX_DB_Action::actionName() const
{
    return BX_Util_Global::actionString(action);
}

QString BX_DB_Action::spielerName() const
{
    return nameOf(spieler);
}

QString BX_DB_Action::assistName() const
{
    return nameOf(assist);
}

QString BX_DB_Action::actionString() const
{
    if (action == eActionNone)
        return QString();
    QString text = BX_Util_Global::actionString(action);
    if (spieler)
        text += QStringLiteral(": ") + spieler->nameNumberString();
    return text;
}

QString BX_DB_Action::actionHeader() const
{
    if (action == eActionNone)
        return QStringLiteral("-");
    return BX_Util_Global::angriffString(angriff) + BX_Util_Global::actionString(action);
}

QString BX_DB_Action::actionPlayerName() const
{
    if (!spieler)
        return QStringLiteral("-");
    return QStringLiteral("Spieler: ") + spieler->nameNumberString();
}

QString BX_DB_Action::actionAssist() const
{
    if (!assist)
        return QStringLiteral("-");
    return QStringLiteral("Assist: ") + assist->nameNumberString();
}
