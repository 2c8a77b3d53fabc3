#pragma once
// One table row as a plain polymorphic object. The base holds what every row
// has (id, kind, the column values in table order, the facade) and declares
// one fixed set of typed getters; every getter answers an empty value unless
// the row's class overrides it, so callers may ask any entity for any of them.
//
// Row values come from the database file and are untrusted: a row may hold
// fewer values than its table has columns, so every access goes through the
// bounds-checked helpers below and a missing value reads as empty.
#include "BX_Util_Date.h"
#include "BX_Util_String.h"
#include "BX_Util_Time.h"
#include "BX_Util_Types.h"

#include <QList>
#include <QVariant>

class BX_DataBase;

class BX_DB_Entity
{
public:
    BX_DB_Entity(BX_DataBase *dataBase, int id, eEntityType entityType, const QList<QVariant> &values);
    virtual ~BX_DB_Entity();

    BX_DB_Entity(const BX_DB_Entity &) = delete;
    BX_DB_Entity &operator=(const BX_DB_Entity &) = delete;

    // The entity of a row read from the database, of the class of its kind;
    // null for a kind outside 0..20. The caller (a table model) owns it.
    static BX_DB_Entity *createEntity(BX_DataBase *dataBase, int id, eEntityType entityType,
                                      const QList<QVariant> &values);

    // Replaces the row values with the stored ones (the table model restores
    // discarded edits with it); id, kind and cached related entities stay,
    // the related getters follow changed references at their next call. A
    // kind whose own state is derived from its stored values rebuilds it.
    virtual void revertEntity(const QList<QVariant> &newValues);

    // --- typed getters, in this fixed order ---
    virtual int groesse() const { return 0; }
    virtual int gewicht() const { return 0; }
    virtual int nummer() const { return 0; }
    virtual int typ() const { return 0; }
    virtual int position() const { return 0; }
    virtual int anwurf() const { return 0; }
    virtual BX_Util_String positionString() const { return BX_Util_String(); }
    virtual BX_Util_String name() const { return BX_Util_String(); }
    virtual BX_Util_String filename() const { return BX_Util_String(); }
    virtual BX_Util_String bemerkung() const { return BX_Util_String(); }
    virtual BX_Util_String ort() const { return BX_Util_String(); }
    virtual BX_Util_String code() const { return BX_Util_String(); }
    virtual BX_Util_String url() const { return BX_Util_String(); }
    virtual BX_Util_Date datum() const { return BX_Util_Date(QDate()); }
    virtual BX_Util_Time uhrzeit() const { return BX_Util_Time(QTime()); }
    virtual BX_Util_Time von() const { return BX_Util_Time(QTime()); }
    virtual BX_Util_Time bis() const { return BX_Util_Time(QTime()); }
    virtual BX_DB_Entity *getVerein() const { return nullptr; }
    virtual BX_DB_Entity *getMannschaft() const { return nullptr; }
    virtual BX_DB_Entity *getLiga() const { return nullptr; }
    virtual BX_DB_Entity *getSaison() const { return nullptr; }
    virtual BX_DB_Entity *getTeam() const { return nullptr; }
    virtual BX_DB_Entity *getHeim() const { return nullptr; }
    virtual BX_DB_Entity *getGast() const { return nullptr; }
    virtual BX_DB_Entity *getTermin() const { return nullptr; }
    virtual BX_DB_Entity *getTerminArt() const { return nullptr; }
    virtual BX_DB_Entity *getTerminStatus() const { return nullptr; }
    virtual BX_DB_Entity *getSpiel() const { return nullptr; }
    virtual BX_DB_Entity *getSpieler() const { return nullptr; }
    virtual BX_DB_Entity *getSituation() const { return nullptr; }
    virtual BX_DB_Entity *getALH() const { return nullptr; }
    virtual BX_DB_Entity *getPlaybook() const { return nullptr; } // answered by no row
    virtual BX_DB_Entity *getVideo() const { return nullptr; }

    // --- bounds-checked access to the row values ---
    bool hasValue(int column) const { return column >= 0 && column < values.size(); }
    QVariant value(int column) const { return hasValue(column) ? valueAt(column) : QVariant(); }
    int intValue(int column) const { return hasValue(column) ? valueAt(column).toInt() : 0; }
    BX_Util_String stringValue(int column) const;
    BX_Util_Date dateValue(int column) const;  // stored "dd.MM.yyyy"
    BX_Util_Time timeValue(int column) const;  // stored "hh:mm" (or Qt's text form)
    // Replaces one row value; a short row is first padded with empty values.
    // Negative columns are ignored.
    void setValue(int column, const QVariant &newValue);
    // Every row value, in table order.
    const QList<QVariant> &rowValues() const;

    // A value left in the file until it is first asked for: the long action
    // codes of games read for their counters alone, which would otherwise
    // hold a hundred megabytes nobody reads. The entity then reads it with
    // one statement of its own; a bulk read that meets the row hands it in
    // instead. Only a row as stored is deferred: an edit, a revert or a
    // value handed in ends it.
    void deferValue(int column);
    bool isDeferred(int column) const { return column >= 0 && column == deferredColumn; }
    int deferredAt() const { return deferredColumn; } // -1 for none
    void takeDeferredValue(const QVariant &stored);

    // Set by the table model while the entity's row is removed but not yet
    // discarded; a removed row is no related entity of anything.
    bool isRemoved() const { return removed; }
    void setRemoved(bool isRemoved) { removed = isRemoved; }

    // The name of a related entity for display texts: "-" when it is missing.
    static BX_Util_String nameOrDash(const BX_DB_Entity *entity);
    // The name of a related entity, the empty text when it is missing.
    static BX_Util_String nameOrEmpty(const BX_DB_Entity *entity);

    int id;
    eEntityType entityType;
    BX_DataBase *dataBase;

protected:
    // The row values. A kind whose values may be deferred reads them through
    // value() and the typed getters alone. Mutable: a deferred value is read
    // when a const getter first asks.
    mutable QList<QVariant> values;

    // One cached related entity per referencing column.
    struct RelatedCache
    {
        BX_DB_Entity *entity = nullptr;
        int id = 0;
    };

    // The entity that value `column` refers to, in the table of `kind`: null
    // when the row is too short, the id is 0, no such row exists or it is
    // removed. While the column keeps the id the entity found is reused; a
    // changed id is looked up anew.
    BX_DB_Entity *related(int column, eEntityType kind, RelatedCache &cache) const;

    // The explorer's grouping kept in the current-selection state (1: teams
    // by club), -1 without a facade.
    int currentExplorerMode() const;
    // The language of the user interface; German without a facade.
    eLanguageType currentLanguage() const;

private:
    const QVariant &valueAt(int column) const
    {
        if (column == deferredColumn)
            readDeferredValue();
        return values.at(column);
    }
    void readDeferredValue() const;

    mutable int deferredColumn = -1;
    bool removed = false;
};
