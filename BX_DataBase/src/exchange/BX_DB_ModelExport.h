#pragma once
// The rows that the export dialog offers per kind: a read-only table model
// of one table, narrowed by the ids chosen in the tab's filter boxes, that
// presents each row as its id (column 0) and up to four texts. The family
// differs only in its table, its filter columns and its texts.
//
// The rows are read through a private table model with its own filter and
// entity cache (the shared model of the table is never re-filtered). It is
// always read to its end, so every row that passes the filter counts. The
// model sends no signals when its filter changes; its users read it again.
#include "BX_Util_Types.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

class BX_DataBase;
class BX_DB_Entity;
class BX_DB_TableModel;

class BX_DB_ModelExport : public QAbstractTableModel
{
    Q_OBJECT
public:
    ~BX_DB_ModelExport() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // the SQL condition the rows are selected with ("" for every row)
    QString filterText() const;
    eEntityType entityType() const { return type; }

protected:
    BX_DB_ModelExport(BX_DataBase *database, eEntityType type, const QList<QString> &labels,
                      const QStringList &filterColumns, int columns, QObject *parent);
    // one id per filter column, in the same order; 0 and below leave the column free
    void applyFilter(const QList<int> &ids);
    // the text of a data column (1 to columnCount - 1) of the row's entity
    virtual QString text(BX_DB_Entity *entity, int column) const = 0;

    // the display name of a team ("club - team class"), empty without a team
    static QString teamName(BX_DB_Entity *team);
    // the date with its weekday in the form of the coach's language, empty when invalid
    QString dateText(BX_DB_Entity *entity) const;
    // games and videos: date, home team, guest team, season
    QString matchText(BX_DB_Entity *entity, int column) const;

    BX_DataBase *dataBase = nullptr;

private:
    BX_DB_TableModel *rows = nullptr;
    eEntityType type = eEntityNone;
    QStringList filterColumns;
    int columns = 0;
};

class BX_DB_ModelExportTeam : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportTeam(BX_DataBase *database, QObject *parent = nullptr);
    void setFilter(int verein, int mannschaft, int liga, int saison);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};

class BX_DB_ModelExportTermin : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportTermin(BX_DataBase *database, QObject *parent = nullptr);
    void setFilter(int team, int terminArt, int saison);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};

class BX_DB_ModelExportSpiel : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportSpiel(BX_DataBase *database, QObject *parent = nullptr);
    void setFilter(int heim, int gast, int saison);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};

class BX_DB_ModelExportVideo : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportVideo(BX_DataBase *database, QObject *parent = nullptr);
    void setFilter(int heim, int gast, int saison);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};

class BX_DB_ModelExportALH : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportALH(BX_DataBase *database, QObject *parent = nullptr);
    void setFilter(int situation);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};

// every bookmark, also those of a team: no filter
class BX_DB_ModelExportLesezeichen : public BX_DB_ModelExport
{
    Q_OBJECT
public:
    BX_DB_ModelExportLesezeichen(BX_DataBase *database, QObject *parent = nullptr);

protected:
    QString text(BX_DB_Entity *entity, int column) const override;
};
