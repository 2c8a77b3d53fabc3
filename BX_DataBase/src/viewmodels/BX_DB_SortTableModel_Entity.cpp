// The order of table-model rows: by the entity kind of the table, names of
// referenced rows instead of their ids, dates as dates.
#include "BX_DB_SortTableModel.h"

#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

QString BX_DB_SortTableModel::entityName(eEntityType type, const QVariant &id) const
{
    if (!dataBase)
        return QString();
    BX_DB_TableModel *model = dataBase->getTableModel(type);
    if (!model)
        return QString();
    // an id without a row compares by the empty name
    return BX_DB_Entity::nameOrEmpty(model->getEntity(id.toInt()));
}

bool BX_DB_SortTableModel::lesserPlaybookRows(const QModelIndex &left, const QModelIndex &right,
                                              const QVariant &va, const QVariant &vb) const
{
    // a team's set plays order by situation name, then by set-play name,
    // whichever column is sorted; column 2 holds the set play
    BX_DB_TableModel *alhModel = dataBase ? dataBase->getTableModel(eEntityALH) : nullptr;
    BX_DB_Entity *alhLeft = alhModel ? alhModel->getEntity(sourceValue(left.row(), 2).toInt()) : nullptr;
    BX_DB_Entity *alhRight = alhModel ? alhModel->getEntity(sourceValue(right.row(), 2).toInt()) : nullptr;
    if (!alhLeft || !alhRight) {
        // rows whose set play is missing stand together after the others
        if (alhLeft || alhRight)
            return alhLeft != nullptr;
        return textOrder(va, vb);
    }
    // a set play without a situation compares by the empty situation name
    const QString situationLeft = BX_DB_Entity::nameOrEmpty(alhLeft->getSituation());
    const QString situationRight = BX_DB_Entity::nameOrEmpty(alhRight->getSituation());
    if (situationLeft != situationRight)
        return textOrder(situationLeft, situationRight);
    return textOrder(QString(alhLeft->name()), QString(alhRight->name()));
}

bool BX_DB_SortTableModel::lesserEntity(const QModelIndex &left, const QModelIndex &right) const
{
    if (ordersByDate(left))
        return lesserDatedRow(left, right);
    if (lesserEntityByKind(left, right))
        return true;
    if (lesserEntityByKind(right, left))
        return false;
    // Rows the kind's order takes as equal (two players of one name, dates
    // of one day or unreadable ones) keep a fixed order: by the text of the
    // sorted cell, then by id, so the sort is a strict weak order.
    const QString a = sourceValue(left.row(), left.column()).toString();
    const QString b = sourceValue(right.row(), right.column()).toString();
    if (a != b)
        return a < b;
    return sourceValue(left.row(), 0).toLongLong() < sourceValue(right.row(), 0).toLongLong();
}

bool BX_DB_SortTableModel::lesserEntityByKind(const QModelIndex &left, const QModelIndex &right) const
{
    int c = left.column();
    QVariant va = sourceValue(left.row(), c);
    QVariant vb = sourceValue(right.row(), c);
    if (va == vb) {
        c = c <= 0 ? 1 : c + 1;
        va = sourceValue(left.row(), c);
        vb = sourceValue(right.row(), c);
        if (va == vb) {
            ++c;
            va = sourceValue(left.row(), c);
            vb = sourceValue(right.row(), c);
        }
    }

    switch (entityType) {
    case eEntityALH:
        if (c == 2)
            return textOrder(entityName(eEntitySituation, va), entityName(eEntitySituation, vb));
        break;
    case eEntityPlaybook:
        return lesserPlaybookRows(left, right, va, vb);
    case eEntitySpiel:
    case eEntityTermin:
    case eEntityVideo:
        if (c == 1)
            return lesserDate(va, vb) == 1;
        break;
    case eEntityTeam: {
        static const eEntityType kinds[] = {eEntityVerein, eEntityMannschaft, eEntityLiga, eEntitySaison};
        if (c >= 1 && c <= 4)
            return textOrder(entityName(kinds[c - 1], va), entityName(kinds[c - 1], vb));
        break;
    }
    case eEntityTeamSpieler:
        if (c == 2)
            return textOrder(entityName(eEntitySpieler, va), entityName(eEntitySpieler, vb));
        if (c == 3)
            return decided(lesserInt(va, vb), va, vb);
        break;
    case eEntityWebBrowser:
        if (c == 0)
            return textOrder(entityName(eEntityWebBrowser, va), entityName(eEntityWebBrowser, vb));
        break;
    default:
        break;
    }
    return textOrder(va, vb);
}
