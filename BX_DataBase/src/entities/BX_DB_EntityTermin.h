#pragma once
// One appointment (table "termin"): date, team, kind, start and end time,
// place, remark and season; writes its own iCalendar event.
#include "BX_DB_Entity.h"

class BX_DB_EntityTermin : public BX_DB_Entity
{
public:
    BX_DB_EntityTermin(BX_DataBase *dataBase, int id, const QList<QVariant> &values);
    BX_DB_EntityTermin(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int team, int terminArt,
                       const BX_Util_Time &von, const BX_Util_Time &bis, const BX_Util_String &ort,
                       const BX_Util_String &bemerkung, int saison);

    BX_Util_Date datum() const override { return dateValue(1); }
    BX_DB_Entity *getTeam() const override { return related(2, eEntityTeam, teamCache); }
    BX_DB_Entity *getTerminArt() const override { return related(3, eEntityTerminArt, terminArtCache); }
    BX_Util_Time von() const override { return timeValue(4); }
    BX_Util_Time bis() const override { return timeValue(5); }
    BX_Util_String ort() const override { return stringValue(6); }
    BX_Util_String bemerkung() const override { return stringValue(7); }
    BX_DB_Entity *getSaison() const override { return related(8, eEntitySaison, saisonCache); }

    // The day the appointment ends: the day after its date when it ends
    // before it starts (a late training over midnight), else its date.
    BX_Util_Date endDatum() const;

    // The appointment as an iCalendar VEVENT block (RFC 5545): CRLF line
    // ends, text values escaped, lines folded at 75 octets, DTSTAMP in UTC.
    // Empty when the appointment has no valid date (no event can be written).
    QString icsString() const;

    // RFC 5545 text escaping: backslash, semicolon, comma and line breaks.
    static QString icsEscape(const QString &text);
    // One content line folded at 75 octets (UTF-8, never inside a character),
    // each physical line ended by CRLF.
    static QString icsLine(const QString &line);
    // The domain part of every event UID: a reserved name that can never
    // collide with a real host's events.
    static QString icsUidDomain() { return QStringLiteral("brontex.invalid"); }

    void setDatum(const BX_Util_Date &datum) { setValue(1, datum.standardString()); }
    void setTeam(int team) { setValue(2, team); }
    void setTerminArt(int terminArt) { setValue(3, terminArt); }
    void setVon(const BX_Util_Time &von) { setValue(4, von.hhmmString()); }
    void setBis(const BX_Util_Time &bis) { setValue(5, bis.hhmmString()); }
    void setOrt(const BX_Util_String &ort) { setValue(6, QString(ort)); }
    void setBemerkung(const BX_Util_String &bemerkung) { setValue(7, QString(bemerkung)); }
    void setSaison(int saison) { setValue(8, saison); }

private:
    mutable RelatedCache teamCache;
    mutable RelatedCache terminArtCache;
    mutable RelatedCache saisonCache;
};
