/*
 * Builds appointment rows, either from stored values or from typed fields, and writes an
 * appointment as an iCalendar VEVENT. icsString reads the date, kind, remark, place and times
 * through the accessors. It escapes each text value with icsEscape and passes every content line
 * through icsLine, which folds the line and ends it with CRLF. endDatum picks the DTEND day when
 * the end time is earlier than the start time. Each call stamps the current UTC time and creates a
 * new UUID, so two calls for the same appointment differ in their DTSTAMP and UID lines.
 */
#include "BX_DB_EntityTermin.h"

#include "BX_Util_Clock.h"

#include <QDateTime>
#include <QUuid>

BX_DB_EntityTermin::BX_DB_EntityTermin(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityTermin, values)
{
}

// The list keeps column order: id, date, team, kind, start, end, place, remark, season. These are
// the indices 1..8 that the accessors read back. Dates are stored as their standard string and
// times as hh:mm strings.
BX_DB_EntityTermin::BX_DB_EntityTermin(BX_DataBase *dataBase, int id, const BX_Util_Date &datum, int team,
                                       int terminArt, const BX_Util_Time &von, const BX_Util_Time &bis,
                                       const BX_Util_String &ort, const BX_Util_String &bemerkung, int saison)
    : BX_DB_Entity(dataBase, id, eEntityTermin,
                   QList<QVariant>{id, datum.standardString(), team, terminArt, von.hhmmString(),
                                   bis.hhmmString(), QString(ort), QString(bemerkung), saison})
{
}

QString BX_DB_EntityTermin::icsEscape(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // For example, a;b,c followed by CRLF and d becomes a\;b\,c\nd, with a literal backslash-n.
    // Tabs pass through unchanged, and all other control characters are dropped.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char(';'))
            out += QStringLiteral("\\;");
        else if (c == QLatin1Char(','))
            out += QStringLiteral("\\,");
        else if (c == QLatin1Char('\r')) {
            // CRLF and a lone CR are one line break
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\\n");
        } else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            continue; // other control characters are not allowed in text values
        else
            out += c;
    }
    return out;
}

QString BX_DB_EntityTermin::icsLine(const QString &line)
{
    static const QString crlf = QStringLiteral("\r\n");
    const QByteArray utf8 = line.toUtf8();
    // The limit counts UTF-8 octets, not QChars. A line of 40 umlauts is 40 characters but 80
    // octets, so it gets folded.
    if (utf8.size() <= 75)
        return line + crlf;

    QString out;
    int start = 0;
    int limit = 75; // the first line holds 75 octets, each continuation a blank and 74
    while (start < utf8.size()) {
        // For a 200-octet line, the segments are 0..75, 75..149 and 149..200. That gives three
        // physical lines, and the second and third start with a blank.
        int end = qMin(start + limit, int(utf8.size()));
        // never cut a multi-byte character: step back over continuation bytes
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        if (start > 0)
            out += QLatin1Char(' ');
        out += QString::fromUtf8(utf8.mid(start, end - start));
        out += crlf;
        start = end;
        limit = 74;
    }
    return out;
}

// A start of 22:00 and an end of 00:30 give the next day. An invalid date or time, or an end at or
// after the start, gives the stored date.
BX_Util_Date BX_DB_EntityTermin::endDatum() const
{
    const QDate date = datum().date;
    const QTime start = von().time;
    const QTime end = bis().time;
    if (date.isValid() && start.isValid() && end.isValid() && end < start)
        return BX_Util_Date(date.addDays(1));
    return datum();
}

QString BX_DB_EntityTermin::icsString() const
{
    const QDate date = datum().date;
    if (!date.isValid())
        return QString();

    const BX_DB_Entity *art = getTerminArt();
    // the kind's display name; "-" for an appointment without a kind
    const QString kind = nameOrDash(art);
    QString summary = kind;
    const QString remark = bemerkung();
    // The remark is appended only when it is non-empty, so an appointment without a remark has
    // just its kind, or "-", as the summary.
    if (remark.length() > 0)
        summary += QStringLiteral(" - ") + remark;

    QString out;
    out += icsLine(QStringLiteral("BEGIN:VEVENT"));
    out += icsLine(QStringLiteral("DTSTAMP:")
                   + BX_Util_Clock::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")));
    out += icsLine(QStringLiteral("UID:") + QUuid::createUuid().toString(QUuid::WithBraces)
                   + QLatin1Char('_') + icsUidDomain());
    out += icsLine(QStringLiteral("SUMMARY:") + icsEscape(summary));
    // CATEGORIES is written only when the kind row exists. LOCATION below is always written, even
    // when the place is empty.
    if (art)
        out += icsLine(QStringLiteral("CATEGORIES:") + icsEscape(kind));
    out += icsLine(QStringLiteral("LOCATION:") + icsEscape(ort()));

    const QTime start = von().time;
    const QTime end = bis().time;
    // The times carry no zone and no Z suffix, so they are written as floating local times.
    if (start.isValid()) {
        const QString dateText = date.toString(QStringLiteral("yyyyMMdd'T'"));
        out += icsLine(QStringLiteral("DTSTART:") + dateText + start.toString(QStringLiteral("HHmmss")));
        // An end before the start lies on the next day (a late training);
        // an end equal to the start or missing gives no DTEND.
        if (end.isValid() && end != start) {
            // With 22:00 to 00:30, the DTEND line takes the day after the date through endDatum.
            out += icsLine(QStringLiteral("DTEND:") + endDatum().date.toString(QStringLiteral("yyyyMMdd'T'"))
                           + end.toString(QStringLiteral("HHmmss")));
        }
    } else {
        // without a start time the appointment is an all-day event
        out += icsLine(QStringLiteral("DTSTART;VALUE=DATE:") + date.toString(QStringLiteral("yyyyMMdd")));
        // All-day events end on the following date, which the DTEND;VALUE=DATE value does not
        // include.
        out += icsLine(QStringLiteral("DTEND;VALUE=DATE:") + date.addDays(1).toString(QStringLiteral("yyyyMMdd")));
    }
    out += icsLine(QStringLiteral("END:VEVENT"));
    return out;
}
