/*
 * A team entity is built either from a row's values or from the four referenced ids, with value 0
 * holding its own id. Its texts are assembled from the names of the related club, team class,
 * league and season. The parameterless text methods pass on the current explorer mode. submitTeam
 * writes the four references back through the shared team model.
 */
#include "BX_DB_EntityTeam.h"

#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

BX_DB_EntityTeam::BX_DB_EntityTeam(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTeam, values)
{
}

// The id goes first so that values 1..4 line up with the columns read by getVerein, getMannschaft,
// getLiga and getSaison.
BX_DB_EntityTeam::BX_DB_EntityTeam(BX_DataBase *dataBase, int id, int verein, int mannschaft, int liga, int saison)
    : BX_DB_Entity(dataBase, id, eEntityTeam, QList<QVariant>{id, verein, mannschaft, liga, saison})
{
}

BX_DB_EntityTeam::~BX_DB_EntityTeam() = default;

BX_Util_String BX_DB_EntityTeam::headerString() const
{
    return headerString(currentExplorerMode());
}

BX_Util_String BX_DB_EntityTeam::headerString(int explorerMode) const
{
    // In mode 1 this gives "season - club:   team class - league". Any other mode gives "season -
    // league:   club - team class".
    const QString tail = explorerMode == 1
        ? QString(nameOrDash(getMannschaft())) + QStringLiteral(" - ") + QString(nameOrDash(getLiga()))
        : QString(nameOrDash(getVerein())) + QStringLiteral(" - ") + QString(nameOrDash(getMannschaft()));
    return QString(headerPreString(explorerMode)) + tail;
}

BX_Util_String BX_DB_EntityTeam::headerPreString() const
{
    return headerPreString(currentExplorerMode());
}

BX_Util_String BX_DB_EntityTeam::headerPreString(int explorerMode) const
{
    const BX_DB_Entity *second = explorerMode == 1 ? getVerein() : getLiga();
    return QString(nameOrDash(getSaison())) + QStringLiteral(" - ") + QString(nameOrDash(second))
        + QStringLiteral(":   ");
}

BX_Util_String BX_DB_EntityTeam::vereinMannschaftName() const
{
    return QStringLiteral("%1 - %2").arg(QString(nameOrDash(getVerein())), QString(nameOrDash(getMannschaft())));
}

BX_Util_String BX_DB_EntityTeam::saisonVereinMannschaftName() const
{
    return QStringLiteral("%1:  %2 - %3")
        .arg(QString(nameOrDash(getSaison())), QString(nameOrDash(getVerein())),
             QString(nameOrDash(getMannschaft())));
}

bool BX_DB_EntityTeam::submitTeam()
{
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntityTeam) : nullptr;
    if (!model)
        return false;
    const int row = model->rowOfId(id);
    if (row < 0)
        return false;
    // Only columns 1..4 are written, and never past the model's column count; column 0, the id, is
    // left as it is.
    for (int column = 1; column <= 4 && column < model->columnCount(); ++column)
        model->setData(model->index(row, column), value(column), Qt::EditRole);
    return model->submitModel();
}
