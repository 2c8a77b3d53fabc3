/*
 * Holds one video clip row. The stored remark column packs the remark together with its snapshot
 * codes. The row constructor and revertEntity unpack that column, putting the remark back as value
 * 7 and the codes into snapshotCodes. combineSnapshotString packs them again for storage.
 * cleanRemark keeps a typed remark from containing the separator. The snapshot position helpers
 * read the number in front of each code, which playback uses to find the next snapshot to stop at.
 */
#include "BX_DB_EntityClip.h"

BX_DB_EntityClip::BX_DB_EntityClip(BX_DataBase *dataBase, int id, const QList<QVariant> &values)
    : BX_DB_Entity(dataBase, id, eEntityClip, values)
{
    unpackRemark();
}

void BX_DB_EntityClip::unpackRemark()
{
    // a row from the file may be short: only a present remark is unpacked
    snapshotCodes.clear();
    // The codes are cleared first, so a revert replaces the list rather than appending to it.
    if (hasValue(7))
        values[7] = divideSnapshotString(values.at(7).toString(), snapshotCodes);
}

void BX_DB_EntityClip::revertEntity(const QList<QVariant> &newValues)
{
    BX_DB_Entity::revertEntity(newValues);
    unpackRemark();
}

// This constructor gets remark and codes separately, so value 7 holds only the cleaned remark and
// nothing is unpacked.
BX_DB_EntityClip::BX_DB_EntityClip(BX_DataBase *dataBase, int id, int video, const BX_Util_Time &von,
                                   const BX_Util_Time &bis, int spieler, int situation, int playbook,
                                   const BX_Util_String &bemerkung, int spieler2, int spieler3, int spieler4,
                                   int situation2, int playbook2, const QList<QString> &snapshotCodes)
    : BX_DB_Entity(dataBase, id, eEntityClip,
                   QList<QVariant>{id, video, von.time, bis.time, spieler, situation, playbook, cleanRemark(bemerkung),
                                   spieler2, spieler3, spieler4, situation2, playbook2}),
      snapshotCodes(snapshotCodes)
{
}

BX_DB_EntityClip::~BX_DB_EntityClip() = default;

BX_Util_Time BX_DB_EntityClip::clipTime(int column) const
{
    if (!hasValue(column))
        return BX_Util_Time(QTime());
    const QVariant &v = values.at(column);
    // setVon and setBis store a QTime, while a row from the file holds text; both forms are
    // accepted.
    if (v.typeId() == QMetaType::QTime)
        return BX_Util_Time(v.toTime());
    return BX_Util_Time(v.toString());
}

BX_Util_String BX_DB_EntityClip::durationString() const
{
    return QStringLiteral("%1 - %2").arg(von().hmmssString(), bis().hmmssString());
}

QString BX_DB_EntityClip::cleanRemark(const QString &remark)
{
    // Removing one separator can join its neighbours into a new one
    // ("<<||snap" + separator + "shot||>>"), so every separator that appears
    // while the text is read is dropped too. The separator does not overlap
    // itself, so dropping each one as soon as its last character arrives
    // gives the same text as removing separators until none is left - in one
    // pass instead of one pass per nesting level.
    const QString separator = snapshotSeparator();
    const qsizetype n = separator.size();
    // A remark without the separator is returned as it is.
    if (!remark.contains(separator))
        return remark;
    QString text;
    text.reserve(remark.size());
    const QChar last = separator.back();
    for (const QChar c : remark) {
        text.append(c);
        // Example: "<<||snap<<||snapshot||>>shot||>>" first drops the inner separator once its ">"
        // arrives, leaving "<<||snap"; the outer text then completes another separator with
        // "shot||>>", which is dropped as well, and the result is empty.
        if (c == last && text.size() >= n && QStringView(text).right(n) == separator)
            text.chop(n);
    }
    return text;
}

QString BX_DB_EntityClip::combineSnapshotString(const QString &remark, const QList<QString> &codes)
{
    QString packed = cleanRemark(remark);
    for (const QString &code : codes)
        packed += snapshotSeparator() + code;
    return packed;
}

QString BX_DB_EntityClip::divideSnapshotString(const QString &packed, QList<QString> &codes)
{
    // The first piece is the remark; every later piece, including an empty one, becomes a code. An
    // empty packed text gives an empty remark and no codes.
    const QStringList pieces = packed.split(snapshotSeparator(), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (int i = 1; i < pieces.size(); ++i)
        codes.append(pieces.at(i));
    return pieces.isEmpty() ? QString() : pieces.first();
}

void BX_DB_EntityClip::setReference(int column, int refId, RelatedCache &cache)
{
    // Setting the same non-null id again changes nothing. Any other value is written and the cache
    // is emptied, so the next getter looks the entity up anew.
    if (hasValue(column) && values.at(column).toInt() == refId && !values.at(column).isNull())
        return;
    setValue(column, refId);
    cache = RelatedCache();
}

void BX_DB_EntityClip::addSnapshotCode(const QString &code)
{
    snapshotCodes.append(code);
}

void BX_DB_EntityClip::removeSnapshotCode(const int &index)
{
    if (index < 0 || index >= snapshotCodes.size())
        return;
    snapshotCodes.removeAt(index);
}

float BX_DB_EntityClip::getSnapshotPosition(const int &index) const
{
    if (index < 0 || index >= snapshotCodes.size())
        return -1.0f;
    const QString &code = snapshotCodes.at(index);
    const int bar = code.indexOf(QLatin1Char('|'));
    bool ok = false;
    // Example: "0.25|rest" gives 0.25; a code without "|" is read whole.
    const float position = (bar < 0 ? code : code.left(bar)).toFloat(&ok);
    return ok ? position : 0.0f;
}

int BX_DB_EntityClip::snapshotIndexInPositionRange(const float &from, const float &to) const
{
    for (int i = 0; i < snapshotCodes.size(); ++i) {
        const float position = getSnapshotPosition(i);
        // Example: with from 0.2 and to 0.3, a snapshot at 0.3 matches but one at 0.2 does not, so
        // two adjacent stretches never both return the same snapshot.
        if (position >= 0.0f && from < position && position <= to)
            return i;
    }
    return -1;
}
