/*
 * Fills the export dialog's models from a private BX_DB_TableModel that the base constructor
 * creates and reads to its end. A filter is rebuilt from scratch on each applyFilter call: the
 * subclass's setFilter passes its ids in the order of the filter columns it gave the constructor,
 * and the rows are read again under the new condition. The data method answers only display
 * requests: column 0 is the entity's id, and every other column comes from the subclass's text
 * override. The protected helpers (teamName, dateText, matchText) hold the texts that several
 * kinds share.
 */
#include "BX_DB_ModelExport.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"

namespace {
using G = BX_Util_Global;
}

BX_DB_ModelExport::BX_DB_ModelExport(BX_DataBase *database, eEntityType type, const QList<QString> &labels,
                                     const QStringList &filterColumns, int columns, QObject *parent)
    : QAbstractTableModel(parent), dataBase(database), type(type), filterColumns(filterColumns), columns(columns)
{
    // The table model gets this as its parent and is also deleted in the destructor; Qt removes a
    // deleted child from its parent, so it is not deleted a second time.
    rows = new BX_DB_TableModel(database, type, labels, this);
    rows->fetchAllRows();
}

BX_DB_ModelExport::~BX_DB_ModelExport()
{
    delete rows;
}

int BX_DB_ModelExport::rowCount(const QModelIndex &) const
{
    // The model is flat: the parent index is ignored and the count is that of the private table
    // model.
    return rows->rowCount(QModelIndex());
}

int BX_DB_ModelExport::columnCount(const QModelIndex &) const
{
    return columns;
}

QString BX_DB_ModelExport::filterText() const
{
    return rows->filter();
}

void BX_DB_ModelExport::applyFilter(const QList<int> &ids)
{
    QStringList terms;
    // Columns and ids are paired by position, and the loop stops at the shorter list. For a game
    // filter of {12, 0, 3}, only the home column and the season table give a term, joined with "
    // AND ". All zeros give an empty condition, which selects every row.
    for (int i = 0; i < filterColumns.size() && i < ids.size(); ++i) {
        if (ids.at(i) > 0)
            terms << BX_DB_TableModel::clauseIdTerm(filterColumns.at(i), ids.at(i));
    }
    // set also when unchanged: the rows show the database as it is now
    rows->setFilter(terms.join(QStringLiteral(" AND ")));
    // The rows are read again to their end, so rowCount covers every row under the new condition.
    rows->fetchAllRows();
}

QVariant BX_DB_ModelExport::data(const QModelIndex &index, int role) const
{
    // Only the display role is answered, so sorting or decoration roles get an empty value.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || role != Qt::DisplayRole)
        return QVariant();
    // This rejects columns from columns upward, so text() is only asked for columns 1 to columns -
    // 1.
    if (index.row() >= rowCount() || index.column() >= columns)
        return QVariant();
    BX_DB_Entity *entity = rows->getRecord(index.row());
    // A row the table model cannot turn into an entity shows as an empty cell, not a crash.
    if (!entity)
        return QVariant();
    if (index.column() == 0)
        return QVariant(entity->id);
    return QVariant(text(entity, index.column()));
}

QString BX_DB_ModelExport::teamName(BX_DB_Entity *team)
{
    // The cast is made only after entityType proves a team, so any other entity or null gives an
    // empty name.
    if (!team || team->entityType != eEntityTeam)
        return QString();
    return static_cast<BX_DB_EntityTeam *>(team)->vereinMannschaftName();
}

QString BX_DB_ModelExport::dateText(BX_DB_Entity *entity) const
{
    // Without a database or a translator, the weekday is written in German.
    BX_DB_Translator *translator = dataBase ? dataBase->getTranslator() : nullptr;
    return entity->datum().weekdayString(translator ? translator->getLanguageType() : eLanguageDE);
}

QString BX_DB_ModelExport::matchText(BX_DB_Entity *entity, int column) const
{
    switch (column) {
    case 1:
        return dateText(entity);
    case 2:
        return teamName(entity->getHeim());
    case 3:
        return teamName(entity->getGast());
    default:
        // With five columns, the default is column 4, the season.
        return BX_DB_Entity::nameOrEmpty(entity->getSaison());
    }
}

// --- the family ---------------------------------------------------------------------

BX_DB_ModelExportTeam::BX_DB_ModelExportTeam(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntityTeam,
                        {QStringLiteral("Id"), QStringLiteral("Verein"), QStringLiteral("Mannschaft"),
                         QStringLiteral("Liga"), QStringLiteral("Saison")},
                        {G::tableVerein(), G::tableMannschaft(), G::tableLiga(), G::tableSaison()}, 5, parent)
{
}

void BX_DB_ModelExportTeam::setFilter(int verein, int mannschaft, int liga, int saison)
{
    // The order must match the filter columns given to the constructor: club, team class, league,
    // season.
    applyFilter({verein, mannschaft, liga, saison});
}

QString BX_DB_ModelExportTeam::text(BX_DB_Entity *entity, int column) const
{
    switch (column) {
    case 1:
        return BX_DB_Entity::nameOrEmpty(entity->getVerein());
    case 2:
        return BX_DB_Entity::nameOrEmpty(entity->getMannschaft());
    case 3:
        return BX_DB_Entity::nameOrEmpty(entity->getLiga());
    default:
        // Column 4 is the season, the last of the five columns.
        return BX_DB_Entity::nameOrEmpty(entity->getSaison());
    }
}

BX_DB_ModelExportTermin::BX_DB_ModelExportTermin(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntityTermin,
                        {QStringLiteral("Id"), QStringLiteral("Datum"), QStringLiteral("Team"), QStringLiteral("Art"),
                         QStringLiteral("Von"), QStringLiteral("Bis"), QStringLiteral("Ort"),
                         QStringLiteral("Bemerkung"), QStringLiteral("Saison")},
                        {G::tableTeam(), G::tableTerminArt(), G::tableSaison()}, 5, parent)
{
}

void BX_DB_ModelExportTermin::setFilter(int team, int terminArt, int saison)
{
    // The ids follow the filter columns: team, appointment kind, season.
    applyFilter({team, terminArt, saison});
}

QString BX_DB_ModelExportTermin::text(BX_DB_Entity *entity, int column) const
{
    switch (column) {
    case 1:
        return dateText(entity);
    case 2:
        return teamName(entity->getTeam());
    case 3:
        return BX_DB_Entity::nameOrEmpty(entity->getTerminArt());
    default:
        // Column 4 and any column past 3 show the season, although the table model was given nine
        // labels.
        return BX_DB_Entity::nameOrEmpty(entity->getSaison());
    }
}

BX_DB_ModelExportSpiel::BX_DB_ModelExportSpiel(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntitySpiel,
                        {QStringLiteral("Id"), QStringLiteral("Datum"), QStringLiteral("Heim"), QStringLiteral("Gast"),
                         QStringLiteral("Uhrzeit"), QStringLiteral("Saison"), QStringLiteral("Master"),
                         QStringLiteral("Anwurf")},
                        {G::columnHeim(), G::columnGast(), G::tableSaison()}, 5, parent)
{
}

void BX_DB_ModelExportSpiel::setFilter(int heim, int gast, int saison)
{
    // The home and guest ids filter on columns of the game row, not on separate tables.
    applyFilter({heim, gast, saison});
}

QString BX_DB_ModelExportSpiel::text(BX_DB_Entity *entity, int column) const
{
    return matchText(entity, column);
}

BX_DB_ModelExportVideo::BX_DB_ModelExportVideo(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntityVideo,
                        {QStringLiteral("Id"), QStringLiteral("Datum"), QStringLiteral("Heim"), QStringLiteral("Gast"),
                         QStringLiteral("Filename"), QStringLiteral("Bemerkung"), QStringLiteral("Saison")},
                        {G::columnHeim(), G::columnGast(), G::tableSaison()}, 5, parent)
{
}

void BX_DB_ModelExportVideo::setFilter(int heim, int gast, int saison)
{
    applyFilter({heim, gast, saison});
}

QString BX_DB_ModelExportVideo::text(BX_DB_Entity *entity, int column) const
{
    return matchText(entity, column);
}

BX_DB_ModelExportALH::BX_DB_ModelExportALH(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntityALH,
                        {QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Spielsituation"),
                         QStringLiteral("Code")},
                        {G::tableSituation()}, 3, parent)
{
}

void BX_DB_ModelExportALH::setFilter(int situation)
{
    // There is only one filter column, so only one id is passed.
    applyFilter({situation});
}

QString BX_DB_ModelExportALH::text(BX_DB_Entity *entity, int column) const
{
    // The model has three columns, so anything other than column 1 is column 2, the situation.
    return column == 1 ? QString(entity->name()) : QString(BX_DB_Entity::nameOrEmpty(entity->getSituation()));
}

BX_DB_ModelExportLesezeichen::BX_DB_ModelExportLesezeichen(BX_DataBase *database, QObject *parent)
    : BX_DB_ModelExport(database, eEntityWebBrowser,
                        {QStringLiteral("Id"), QStringLiteral("Name"), QStringLiteral("Url")}, {}, 3, parent)
{
}

QString BX_DB_ModelExportLesezeichen::text(BX_DB_Entity *entity, int column) const
{
    // With no filter columns, applyFilter never adds a term, and column 2 is the bookmark's URL.
    return column == 1 ? QString(entity->name()) : QString(entity->url());
}
