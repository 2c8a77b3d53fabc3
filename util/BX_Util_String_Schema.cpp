// The CREATE statements of the database schema. Each template is filled by
// successive single substitutions: first the table name, then "id", then the
// columns in table order. The column order is binding for the whole program:
// entities hold their row values in exactly this order.
#include "BX_Util_Global.h"
#include "BX_Util_String.h"

#include <QRegularExpression>

#include <initializer_list>

namespace {

// Qt's QString::arg always fills the lowest-numbered placeholder still in the text, including
// every occurrence of that number. The names therefore land in the placeholders in ascending
// order, and gaps in the numbering are skipped. Qt handles two-digit placeholders, so %10 is
// filled after %9.
QString fillTemplate(QString statement, std::initializer_list<QString> names)
{
    // The order of names is the column order of the table: the first name becomes the table, the
    // second the id, the rest the columns.
    for (const QString &name : names)
        statement = statement.arg(name);
    return statement;
}

// This template is shared by every table made only of id and name, and by the globals table, whose
// third column is the value. That third column is declared varchar(50).
const char *const nameTable = "CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50))";

} // namespace

// Unknown types return an empty string, which leads declaredLength to return 0. Throughout this
// file, a column that takes a table's name is an int column.
BX_Util_String BX_Util_String::createTableModelString(eEntityType type)
{
    using G = BX_Util_Global;
    switch (type) {
    case eEntityALH:
        // Placeholders %1 to %5 take the five names in list order; declaredLength reads 5000 for
        // the code column here.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), %4 int, "
                                   "%5 varchar(5000))"),
                    {G::tableAusloesehandlung(), G::columnId(), G::columnName(), G::tableSituation(),
                     G::columnCode()});
    case eEntityPlaybook:
        // Apart from the id, this table has only the two int columns named after other tables.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 int)"),
                    {G::tablePlaybook(), G::columnId(), G::tableTeam(), G::tableAusloesehandlung()});
    case eEntityClip:
        // This template has fourteen placeholders and the list has fourteen names, so %10 to %14
        // take the last five names.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 varchar(50), "
                                   "%5 varchar(50), %6 int, %7 int, %8 int, %9 varchar(250), %10 int, %11 int, "
                                   "%12 int, %13 int, %14 int)"),
                    {G::tableClip(), G::columnId(), G::tableVideo(), G::columnVon(), G::columnBis(),
                     G::tableSpieler(), G::tableSituation(), G::tablePlaybook(), G::columnBemerkung(),
                     G::columnSpieler2(), G::columnSpieler3(), G::columnSpieler4(), G::columnSituation2(),
                     G::columnPlaybook2()});
    case eEntitySammlung:
        // the template skips placeholder 4: the code lands in %5
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), "
                                   "%5 varchar(5000))"),
                    {G::tableSammlung(), G::columnId(), G::columnName(), G::columnCode()});
    // These eight types differ only in the table's name, which tableName(type) supplies, so they
    // share nameTable.
    case eEntityLiga:
    case eEntityMannschaft:
    case eEntityPosition:
    case eEntitySaison:
    case eEntitySituation:
    case eEntityTerminArt:
    case eEntityTerminStatus:
    case eEntityVerein:
        return fillTemplate(QString::fromLatin1(nameTable),
                    {G::tableName(type), G::columnId(), G::columnName()});
    case eEntitySpiel:
        // The table is named by tableSpielTermin. The date and time columns are varchar(50), not
        // int.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), %4 int, "
                                   "%5 int, %6 varchar(50), %7 int, %8 int, %9 int)"),
                    {G::tableSpielTermin(), G::columnId(), G::columnDatum(), G::columnHeim(), G::columnGast(),
                     G::columnUhrzeit(), G::tableSaison(), G::columnAnwurf(), G::columnSpielArt()});
    case eEntitySpielSpieler:
        // The code column here is bounded at 500, unlike the 5000 of the ALH and Sammlung tables.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 int, %5 int, "
                                   "%6 int, %7 varchar(500), %8 int)"),
                    {G::tableSpielSpieler(), G::columnId(), G::tableSpielTermin(), G::tableSpieler(),
                     G::columnNummer(), G::columnSpielerTyp(), G::columnCode(), G::tableTeam()});
    case eEntitySpieler:
        // playerNameLength reads the 50 of this template's name column.
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), %4 int, "
                                   "%5 int, %6 varchar(50), %7 varchar(50))"),
                    {G::tableSpieler(), G::columnId(), G::columnName(), G::columnGroesse(), G::columnGewicht(),
                     G::columnDatum(), G::columnBemerkung()});
    case eEntityTeam:
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 int, %5 int, "
                                   "%6 int)"),
                    {G::tableTeam(), G::columnId(), G::tableVerein(), G::tableMannschaft(), G::tableLiga(),
                     G::tableSaison()});
    case eEntityTeamSpieler:
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 int, %5 int, "
                                   "%6 int, %7 varchar(50))"),
                    {G::tableTeamSpieler(), G::columnId(), G::tableTeam(), G::tableSpieler(), G::columnNummer(),
                     G::tablePosition(), G::columnBemerkung()});
    case eEntityTermin:
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), %4 int, "
                                   "%5 int, %6 varchar(50), %7 varchar(50), %8 varchar(50), %9 varchar(50), "
                                   "%10 int)"),
                    {G::tableTermin(), G::columnId(), G::columnDatum(), G::tableTeam(), G::tableTerminArt(),
                     G::columnVon(), G::columnBis(), G::columnOrt(), G::columnBemerkung(), G::tableSaison()});
    case eEntityTerminSpieler:
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 int, %4 int, %5 int, "
                                   "%6 varchar(50))"),
                    {G::tableTerminSpieler(), G::columnId(), G::tableTermin(), G::tableSpieler(),
                     G::tableTerminStatus(), G::columnBemerkung()});
    case eEntityVideo:
        // the url column is added by the upgrade, also in new files
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), %4 int, "
                                   "%5 int, %6 varchar(250), %7 varchar(250), %8 int)"),
                    {G::tableVideo(), G::columnId(), G::columnDatum(), G::columnHeim(), G::columnGast(),
                     G::columnFilename(), G::columnBemerkung(), G::tableSaison()});
    case eEntityWebBrowser:
        // The url column is varchar(500) and the name column varchar(50).
        return fillTemplate(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 int primary key, %3 varchar(50), "
                                   "%4 varchar(500), %5 int)"),
                    {G::tableWebBrowser(), G::columnId(), G::columnName(), G::columnUrl(), G::tableTeam()});
    default:
        // No statement is built for such a type, so the caller gets an empty string.
        return BX_Util_String();
    }
}

BX_Util_String BX_Util_String::createGlobalsTableString()
{
    // The globals table uses the name table's template, with the value column in the name's place.
    return fillTemplate(QString::fromLatin1(nameTable),
                {BX_Util_Global::tableGlobals(), BX_Util_Global::columnId(), BX_Util_Global::columnValue()});
}

int BX_Util_String::declaredLength(eEntityType type, const QString &column)
{
    // The length is read from the statement itself, so a change to a varchar size in
    // createTableModelString reaches every caller without a second figure to keep in step.
    const QString statement = createTableModelString(type);
    // "<column> varchar(<n>)" after "(" or ", ", so "name" never matches "filename"
    const QRegularExpression declared(QStringLiteral("[(,]\\s*%1\\s+varchar\\((\\d+)\\)")
                                          .arg(QRegularExpression::escape(column)),
                                      QRegularExpression::CaseInsensitiveOption);
    // Example: a fragment ", X varchar(250)" gives 250 for column X. An int column gives no match,
    // so the result is 0. escape makes a column name match literally, and the match ignores case.
    const QRegularExpressionMatch match = declared.match(statement);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

int BX_Util_String::playerNameLength()
{
    // The result follows the Spieler template's name column, currently varchar(50).
    return declaredLength(eEntitySpieler, BX_Util_Global::columnName());
}
