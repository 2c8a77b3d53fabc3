// Reading the boxes of each part, checking them against the first part,
// and writing the joined file with merged sample tables.
#include "BX_Util_Mp4Join.h"

#include "BX_Util_SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace {

// Media bytes are copied in pieces of at most 1 MiB (1 << 20 = 1048576 bytes), so the copy buffer
// in join never grows past that, however large a chunk run is.
constexpr qint64 copyPiece = qint64(1) << 20;
// the movie box is read whole; a larger one is no file of ours
constexpr qint64 maxMoovBytes = qint64(256) << 20;
// This is the largest value a 32-bit size, duration or offset field holds. Past it the writer
// switches to the 64-bit forms: the large mdat header, version 1 headers and edit list, and co64
// offsets.
constexpr quint64 max32 = 0xFFFFFFFFull;
// more samples than a week of video at 25 frames a second is a damaged count
constexpr quint32 maxSamples = 7u * 24 * 3600 * 25;
// moov, trak, mdia, minf: the deepest the rewrite of a sound part goes
constexpr int maxContainerDepth = 4;

// These read big-endian integers straight from a raw pointer and check no bounds, so every caller
// first checks that the box is long enough.
quint16 be16(const char *p) { return qFromBigEndian<quint16>(p); }
quint32 be32(const char *p) { return qFromBigEndian<quint32>(p); }
quint64 be64(const char *p) { return qFromBigEndian<quint64>(p); }

// Appends v as four big-endian bytes to the end of b.
void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

void put64(QByteArray &b, quint64 v)
{
    char c[8];
    qToBigEndian(v, c);
    b.append(c, 8);
}

// Builds a box with the plain 8-byte header, whose size counts the header too. For example, a
// 12-byte payload gets size 20. The large 64-bit header form is never produced here, so the
// payload has to stay below max32 minus 8 bytes.
QByteArray makeBox(const QByteArray &type, const QByteArray &payload)
{
    QByteArray out;
    out.reserve(payload.size() + 8);
    put32(out, quint32(payload.size() + 8));
    out += type;
    out += payload;
    return out;
}

// Holds the offsets of a box in the buffer it was read from. begin is the first header byte,
// payload follows the 8- or 16-byte header, and end is one past the last byte.
struct Box
{
    QByteArray type;
    int begin = 0;
    int payload = 0;
    int end = 0;

    int payloadSize() const { return end - payload; }
};

// the boxes of d[begin, end); false when one does not fit in the range
bool readBoxes(const QByteArray &d, int begin, int end, QVector<Box> &out)
{
    // Walks the boxes one after another, each starting where the previous one ended. Boxes are
    // appended to out, which is not cleared. A size of 1 means a 64-bit size follows, and 0 means
    // the box runs to the end of the range. For example, at pos 0 of a 100-byte range, a size of 0
    // becomes 100.
    int pos = begin;
    while (pos < end) {
        if (end - pos < 8)
            return false;
        quint64 size = be32(d.constData() + pos);
        int header = 8;
        if (size == 1) {
            if (end - pos < 16)
                return false;
            size = be64(d.constData() + pos + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(end - pos);
        }
        // The box must hold at least its own header and must end within the range. That keeps end
        // within [pos + header, end], and the int cast below fits because size <= end - pos.
        if (size < quint64(header) || size > quint64(end - pos))
            return false;
        Box box;
        box.type = d.mid(pos + 4, 4);
        box.begin = pos;
        box.payload = pos + header;
        box.end = pos + int(size);
        out.append(box);
        pos = box.end;
    }
    return true;
}

// the boxes the rewrite of the movie box looks into
bool isContainer(const QByteArray &type)
{
    // These are the plain containers whose payload is only child boxes. stbl is not among them
    // because join replaces it whole instead of descending into it.
    return type == "moov" || type == "trak" || type == "edts" || type == "mdia" || type == "minf";
}

int countOf(const QVector<Box> &boxes, const char *type)
{
    return int(std::count_if(boxes.begin(), boxes.end(), [type](const Box &b) { return b.type == type; }));
}

// The returned pointer points into the vector and stays valid only while that vector is unchanged.
const Box *firstOf(const QVector<Box> &boxes, const char *type)
{
    for (const Box &b : boxes)
        if (b.type == type)
            return &b;
    return nullptr;
}

// Describes one chunk. offset is the absolute file position in its part, bytes is the sum of its
// samples' sizes, and samples is their count.
struct Chunk
{
    qint64 offset = 0;
    qint64 bytes = 0;
    quint32 samples = 0;
};

// where the bit rates sit in a sample description: the encoder writes the
// rates of its own file there, so they differ between parts of one setting
struct RateField
{
    // pos is relative to the start of the stsd box, so it indexes Part::stsd and the copy join
    // writes. bufferBytes is 3 for esds or 4 for btrt. The maximum and average rates of 4 bytes
    // each follow, so a field spans bufferBytes + 8 bytes.
    int pos = 0;
    int bufferBytes = 3;
};

// Holds what Reader collects from one file. mdats are the payload ranges [start, end) in file
// order. stsdKey is stsd with its rate fields zeroed, so parts are compared without their rates.
// stts holds (count, delta) runs, and stss holds 1-based sample numbers.
struct Part
{
    QString path;
    QByteArray ftyp;
    QByteArray moov;
    QVector<QPair<qint64, qint64>> mdats;
    Box moovBox;
    quint32 movieTimescale = 0;
    quint32 mediaTimescale = 0;
    quint32 width = 0;
    quint32 height = 0;
    QByteArray stsd;
    QByteArray stsdKey;
    QVector<RateField> rates;
    quint32 bufferSize = 0;
    quint32 maxRate = 0;
    QVector<QPair<quint32, quint32>> stts;
    bool hasStss = false;
    QVector<quint32> stss;
    QVector<quint32> sizes;
    QVector<Chunk> chunks;
    quint64 mediaDuration = 0;
    qint64 sampleBytes = 0;
};

// Fills the Part it is given. Call read() once; when it returns false, error holds the reason,
// prefixed with the file's name.
class Reader
{
public:
    explicit Reader(Part &part) : p(part) {}

    QString error;

    // The top level is scanned first because readMovie works only on the moov bytes kept by that
    // scan.
    bool read()
    {
        QFile file(p.path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot be read"));
        if (!scanFile(file))
            return false;
        if (p.ftyp.isEmpty())
            return fail(QStringLiteral("is no mp4 file (no ftyp box)"));
        if (p.moov.isEmpty())
            return fail(QStringLiteral("has no movie box (truncated?)"));
        return readMovie();
    }

private:
    Part &p;

    bool fail(const QString &text)
    {
        error = QStringLiteral("%1 %2").arg(QFileInfo(p.path).fileName(), text);
        return false;
    }
    bool damaged(const char *where) { return fail(QStringLiteral("is damaged (%1)").arg(QLatin1String(where))); }

    // Walks the top-level boxes of the file. It keeps the ftyp and moov bytes, records each mdat's
    // payload range and refuses moof. Any other top-level box is skipped by its size.
    bool scanFile(QFile &file)
    {
        const qint64 fileSize = file.size();
        qint64 pos = 0;
        while (pos < fileSize) {
            if (fileSize - pos < 8 || !file.seek(pos))
                return fail(QStringLiteral("is truncated"));
            // peeked, not read: the next box is reached by a seek forward
            // within the file's buffer, not by reading the buffer again
            // (a part of many tiny boxes stays linear)
            const QByteArray head = file.peek(16);
            if (head.size() < 8)
                return fail(QStringLiteral("is truncated"));
            quint64 size = be32(head.constData());
            qint64 header = 8;
            if (size == 1) {
                if (head.size() < 16)
                    return fail(QStringLiteral("is truncated"));
                size = be64(head.constData() + 8);
                header = 16;
            } else if (size == 0) {
                // A size of 0 means the box extends to the end of the file.
                size = quint64(fileSize - pos);
            }
            if (size < quint64(header))
                return damaged("box size");
            if (size > quint64(fileSize - pos))
                return fail(QStringLiteral("is truncated"));
            const QByteArray type = head.mid(4, 4);
            if (type == "ftyp" || type == "moov") {
                if ((type == "ftyp" && !p.ftyp.isEmpty()) || (type == "moov" && !p.moov.isEmpty()))
                    return damaged("second top-level box");
                // The limit applies to ftyp as well as moov, because both are read whole into
                // memory.
                if (qint64(size) > maxMoovBytes || !file.seek(pos))
                    return damaged("box size");
                const QByteArray whole = file.read(qint64(size));
                if (whole.size() != qint64(size))
                    return fail(QStringLiteral("is truncated"));
                (type == "ftyp" ? p.ftyp : p.moov) = whole;
            } else if (type == "mdat") {
                // Only the payload is recorded, header excluded, so insideMdat checks chunks
                // against media bytes alone. The ranges are appended in file order, which the
                // binary search there relies on.
                p.mdats.append({pos + header, pos + qint64(size)});
            } else if (type == "moof") {
                return fail(QStringLiteral("is fragmented"));
            }
            pos += qint64(size);
        }
        return true;
    }

    // The moov buffer must be exactly one box. Inside it the movie must have no mvex, exactly one
    // mvhd and exactly one trak, and checkPlacement must pass before any field is read.
    bool readMovie()
    {
        QVector<Box> top;
        if (!readBoxes(p.moov, 0, p.moov.size(), top) || top.size() != 1)
            return damaged("moov");
        p.moovBox = top.first();
        QVector<Box> movie;
        if (!readBoxes(p.moov, p.moovBox.payload, p.moovBox.end, movie))
            return damaged("moov");
        if (firstOf(movie, "mvex"))
            return fail(QStringLiteral("is fragmented"));
        if (countOf(movie, "mvhd") != 1)
            return damaged("mvhd");
        if (countOf(movie, "trak") != 1)
            return fail(QStringLiteral("does not hold exactly one track"));
        if (!checkPlacement())
            return false;
        const Box &mvhd = *firstOf(movie, "mvhd");
        if (!timedBoxFits(mvhd, 4, 80))
            return damaged("mvhd");
        // The time scale follows version/flags and the two times: at payload + 12 for version 0
        // and payload + 20 for version 1.
        p.movieTimescale = be32(p.moov.constData() + mvhd.payload + 4 + 2 * wide(mvhd));
        return readTrack(*firstOf(movie, "trak"));
    }

    // The boxes the join reads or rewrites each sit once in their one
    // place: the rewrite descends into these containers and replaces every
    // header, edit list and sample table it meets, so one elsewhere (a second
    // short header, a container nested in itself) would be written unread.
    // The walk keeps its own list of containers still to look into; as each
    // container may only sit in its own parent, it is never deeper than four.
    bool checkPlacement()
    {
        // parent is the only container a box of this type may sit in. moov's empty parent makes a
        // moov found inside any container a failure.
        struct Place
        {
            const char *type;
            const char *parent;
        };
        static const Place places[] = {{"mvhd", "moov"}, {"trak", "moov"}, {"tkhd", "trak"}, {"edts", "trak"},
                                       {"mdia", "trak"}, {"elst", "edts"}, {"mdhd", "mdia"}, {"minf", "mdia"},
                                       {"stbl", "minf"}, {"moov", ""}};
        // This stack of containers to open starts with the movie box. Each container popped has
        // its children checked and its own containers pushed.
        QVector<Box> open{p.moovBox};
        while (!open.isEmpty()) {
            const Box container = open.takeLast();
            QVector<Box> kids;
            if (!readBoxes(p.moov, container.payload, container.end, kids))
                return damaged(container.type.constData());
            QList<QByteArray> seen;
            for (const Box &kid : std::as_const(kids)) {
                const Place *place = std::find_if(std::begin(places), std::end(places),
                                                  [&kid](const Place &pl) { return kid.type == pl.type; });
                // Types outside the list, such as stsd or udta, are not checked here.
                if (place == std::end(places))
                    continue;
                if (container.type != place->parent)
                    return fail(QStringLiteral("is damaged (%1 inside %2)")
                                    .arg(QString::fromLatin1(kid.type), QString::fromLatin1(container.type)));
                if (seen.contains(kid.type))
                    return fail(QStringLiteral("is damaged (second %1)").arg(QString::fromLatin1(kid.type)));
                seen.append(kid.type);
                // Only containers are pushed. stbl is not a container, so its children are checked
                // by readSampleTable instead.
                if (isContainer(kid.type))
                    open.append(kid);
            }
        }
        return true;
    }

    // A version byte of 1 means 64-bit times and duration; any other byte gives 4. Callers run
    // timedBoxFits first, which refuses versions above 1.
    int wide(const Box &b) const { return p.moov.at(b.payload) == 1 ? 8 : 4; }

    // version/flags, creation and modification time, `between` bytes, the
    // duration, and at least `rest` bytes more
    bool timedBoxFits(const Box &b, int between, int rest) const
    {
        if (b.payloadSize() < 4)
            return false;
        const int version = quint8(p.moov.at(b.payload));
        if (version > 1)
            return false;
        // For mvhd (between 4, rest 80), version 0 needs 4 + 12 + 4 + 80 = 100 payload bytes, and
        // version 1 needs 4 + 24 + 4 + 80 = 112.
        return b.payloadSize() >= 4 + 3 * wide(b) + between + rest;
    }

    bool readTrack(const Box &trak)
    {
        QVector<Box> kids;
        if (!readBoxes(p.moov, trak.payload, trak.end, kids))
            return damaged("trak");
        const Box *tkhd = firstOf(kids, "tkhd");
        const Box *mdia = firstOf(kids, "mdia");
        if (!tkhd || !timedBoxFits(*tkhd, 8, 60))
            return damaged("tkhd");
        // restAt points just past the duration. Width and height sit 52 and 56 bytes past it and
        // are read raw, as stored, since join only compares them between parts.
        const int restAt = tkhd->payload + 4 + 3 * wide(*tkhd) + 8;
        p.width = be32(p.moov.constData() + restAt + 52);
        p.height = be32(p.moov.constData() + restAt + 56);
        // The edit box is optional. Without one, the track is taken as it stands.
        if (const Box *edts = firstOf(kids, "edts")) {
            if (!readEdits(*edts))
                return false;
        }
        if (!mdia)
            return damaged("mdia");
        QVector<Box> media;
        if (!readBoxes(p.moov, mdia->payload, mdia->end, media))
            return damaged("mdia");
        const Box *mdhd = firstOf(media, "mdhd");
        const Box *minf = firstOf(media, "minf");
        if (!mdhd || !timedBoxFits(*mdhd, 4, 4))
            return damaged("mdhd");
        p.mediaTimescale = be32(p.moov.constData() + mdhd->payload + 4 + 2 * wide(*mdhd));
        // A zero media time scale is refused because join divides by it for the movie duration and
        // the average rate.
        if (p.mediaTimescale == 0)
            return damaged("mdhd");
        if (!minf)
            return damaged("minf");
        QVector<Box> info;
        if (!readBoxes(p.moov, minf->payload, minf->end, info))
            return damaged("minf");
        const Box *stbl = firstOf(info, "stbl");
        if (!stbl)
            return damaged("stbl");
        return readSampleTable(*stbl);
    }

    // only one edit that shows the whole track from its start is kept: it
    // maps the joined track as it mapped each part
    bool readEdits(const Box &edts)
    {
        QVector<Box> kids;
        if (!readBoxes(p.moov, edts.payload, edts.end, kids))
            return damaged("edts");
        const Box *elst = firstOf(kids, "elst");
        // An edit box without an edit list is accepted.
        if (!elst)
            return true;
        const char *d = p.moov.constData() + elst->payload;
        if (elst->payloadSize() < 8)
            return damaged("elst");
        const int version = quint8(d[0]);
        const quint32 count = be32(d + 4);
        // An entry is 12 bytes in version 0 (segment duration, media time, rate, 4 bytes each) or
        // 20 bytes in version 1 (8 + 8 + 4).
        const int entry = version == 1 ? 20 : 12;
        if (version > 1 || quint64(elst->payloadSize() - 8) < quint64(count) * quint64(entry))
            return damaged("elst");
        // an empty list has no entry to read
        if (count != 1)
            return fail(QStringLiteral("has an edit list other than the whole track"));
        // The media time of the sole entry sits at payload + 12 as a signed 32-bit value in
        // version 0, so an empty edit's -1 stays negative, or at payload + 16 in version 1. The
        // segment duration is not checked.
        const qint64 mediaTime = version == 1 ? qint64(be64(d + 16)) : qint64(qint32(be32(d + 12)));
        // The rate is the entry's last four bytes (payload + 16 or + 24). 0x00010000 is a rate of
        // 1 in 16.16 fixed point.
        const quint32 rate = be32(d + 8 + entry - 4);
        if (mediaTime != 0 || rate != 0x00010000u)
            return fail(QStringLiteral("has an edit list other than the whole track"));
        return true;
    }

    // Any box besides the six listed is refused, and a type seen twice counts as damage. Only stss
    // is optional.
    bool readSampleTable(const Box &stbl)
    {
        QVector<Box> kids;
        if (!readBoxes(p.moov, stbl.payload, stbl.end, kids))
            return damaged("stbl");
        const Box *stsd = nullptr, *stts = nullptr, *stss = nullptr, *stsc = nullptr, *stsz = nullptr,
                  *stco = nullptr;
        for (const Box &b : kids) {
            const Box **slot = nullptr;
            if (b.type == "stsd")
                slot = &stsd;
            else if (b.type == "stts")
                slot = &stts;
            else if (b.type == "stss")
                slot = &stss;
            else if (b.type == "stsc")
                slot = &stsc;
            else if (b.type == "stsz")
                slot = &stsz;
            else if (b.type == "stco" || b.type == "co64")
                slot = &stco;
            else if (b.type == "ctts")
                return fail(QStringLiteral("has composition offsets (not supported)"));
            else
                return fail(QStringLiteral("has a sample table box %1 (not supported)").arg(QString::fromLatin1(b.type)));
            // stco and co64 share one slot, so a table holding both counts as a duplicate.
            if (*slot)
                return damaged(b.type.constData());
            *slot = &b;
        }
        if (!stsd || !stts || !stsc || !stsz || !stco)
            return damaged("incomplete sample table");
        // The order matters. readSizes fills sizes, which readTimes, readSyncs and readChunks each
        // check their counts against.
        return readDescription(*stsd) && readSizes(*stsz) && readTimes(*stts) && (!stss || readSyncs(*stss))
            && readChunks(*stsc, *stco);
    }

    bool readDescription(const Box &stsd)
    {
        // The copy includes the box header, so join can put it into the new sample table unchanged
        // apart from its rates.
        p.stsd = p.moov.mid(stsd.begin, stsd.end - stsd.begin);
        const char *d = p.moov.constData() + stsd.payload;
        // The entry count at payload + 4 must be exactly 1.
        if (stsd.payloadSize() < 8 || be32(d + 4) != 1)
            return fail(QStringLiteral("does not have exactly one sample description"));
        QVector<Box> entries;
        if (!readBoxes(p.moov, stsd.payload + 8, stsd.end, entries) || entries.size() != 1)
            return damaged("stsd");
        findRates(entries.first(), stsd.begin);
        // Zeroing each rate field (bufferBytes + 8 bytes) lets parts that differ only in their
        // encoder's rates compare equal in join.
        p.stsdKey = p.stsd;
        for (const RateField &r : std::as_const(p.rates))
            for (int i = 0; i < r.bufferBytes + 8; ++i)
                p.stsdKey[r.pos + i] = 0;
        if (!p.rates.isEmpty()) {
            const RateField &r = p.rates.first();
            const char *at = p.stsd.constData() + r.pos;
            // Only the first field found is read: a 3-byte big-endian buffer size for esds or a
            // 4-byte one for btrt, with the maximum rate right after it.
            p.bufferSize = r.bufferBytes == 3 ? (quint32(quint8(at[0])) << 16) | be16(at + 1) : be32(at);
            p.maxRate = be32(at + r.bufferBytes);
        }
        return true;
    }

    // the rates of a visual sample entry's esds and btrt, positions in p.stsd
    void findRates(const Box &entry, int stsdBegin)
    {
        // Child boxes start after the 78 bytes of fixed visual sample entry fields. A shorter
        // entry yields no rate fields and is left as it is.
        constexpr int visualHeader = 78;
        if (entry.payloadSize() < visualHeader)
            return;
        QVector<Box> kids;
        // Children that cannot be read only mean no rates are found. They do not refuse the part.
        if (!readBoxes(p.moov, entry.payload + visualHeader, entry.end, kids))
            return;
        for (const Box &b : std::as_const(kids)) {
            if (b.type == "btrt" && b.payloadSize() >= 12)
                p.rates.append({b.payload - stsdBegin, 4});
            if (b.type == "esds") {
                const int at = decoderConfigRates(b);
                if (at > 0)
                    p.rates.append({at - stsdBegin, 3});
            }
        }
    }

    // the position of the decoder configuration's buffer size, 0 when not found
    int decoderConfigRates(const Box &esds) const
    {
        const QByteArray &d = p.moov;
        // This skips the four bytes of the esds box's version and flags.
        int pos = esds.payload + 4;
        const int end = esds.end;
        // Skips a descriptor length of up to four bytes, where each byte with its top bit set is
        // followed by another. The value itself is not used. For example, 0x80 0x80 0x80 0x22
        // takes four bytes and 0x22 alone takes one. At the fourth byte it stops, whatever its top
        // bit.
        auto length = [&](int &at) -> bool {
            for (int i = 0; i < 4; ++i) {
                if (at >= end)
                    return false;
                if (!(quint8(d.at(at++)) & 0x80))
                    return true;
            }
            return true;
        };
        // The first descriptor must carry tag 0x03. It is followed by three bytes, the last of
        // which holds the flags tested below.
        if (pos >= end || quint8(d.at(pos++)) != 0x03 || !length(pos) || pos + 3 > end)
            return 0;
        const quint8 flags = quint8(d.at(pos + 2));
        pos += 3;
        // Each flag bit adds an optional field to skip: 0x80 adds two bytes, 0x40 adds a length
        // byte plus that many bytes, and 0x20 adds two bytes.
        if (flags & 0x80)
            pos += 2;
        if (flags & 0x40) {
            if (pos >= end)
                return 0;
            pos += 1 + quint8(d.at(pos));
        }
        if (flags & 0x20)
            pos += 2;
        // The next descriptor must carry tag 0x04 and have 13 bytes: two leading bytes, the 3-byte
        // buffer size, then maximum and average rates of 4 bytes each.
        if (pos >= end || quint8(d.at(pos++)) != 0x04 || !length(pos) || pos + 13 > end)
            return 0;
        // This skips the two leading bytes to reach the buffer size. The result is an absolute
        // position in moov past the esds payload start, so it is above 0 whenever it is found.
        return pos + 2;
    }

    // A nonzero fixed size gives every sample that size and leaves the table empty. The count is
    // limited only then, because otherwise the box length already bounds it.
    bool readSizes(const Box &stsz)
    {
        const char *d = p.moov.constData() + stsz.payload;
        if (stsz.payloadSize() < 12)
            return damaged("stsz");
        const quint32 fixed = be32(d + 4);
        const quint32 count = be32(d + 8);
        // payloadSize() - 12 cannot go negative, since the box was checked to hold at least 12
        // bytes.
        if (fixed == 0 && quint64(stsz.payloadSize() - 12) < quint64(count) * 4)
            return damaged("stsz");
        if (fixed != 0 && count > maxSamples)
            return damaged("stsz");
        p.sizes.resize(int(count));
        for (quint32 i = 0; i < count; ++i) {
            p.sizes[int(i)] = fixed ? fixed : be32(d + 12 + 4 * i);
            p.sampleBytes += p.sizes[int(i)];
        }
        return true;
    }

    // Sums each run's count and count times delta. For example, runs (250, 1000) and (1, 500) give
    // 251 samples and a media duration of 250500.
    bool readTimes(const Box &stts)
    {
        const char *d = p.moov.constData() + stts.payload;
        if (stts.payloadSize() < 8)
            return damaged("stts");
        const quint32 count = be32(d + 4);
        if (quint64(stts.payloadSize() - 8) < quint64(count) * 8)
            return damaged("stts");
        quint64 samples = 0;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 n = be32(d + 8 + 8 * i);
            const quint32 delta = be32(d + 12 + 8 * i);
            samples += n;
            p.mediaDuration += quint64(n) * delta;
            p.stts.append({n, delta});
        }
        if (samples != quint64(p.sizes.size()))
            return damaged("stts and stsz disagree");
        return true;
    }

    // Sample numbers must be 1-based, strictly increasing and within the sample count. An empty
    // list is accepted and still sets hasStss.
    bool readSyncs(const Box &stss)
    {
        const char *d = p.moov.constData() + stss.payload;
        if (stss.payloadSize() < 8)
            return damaged("stss");
        const quint32 count = be32(d + 4);
        if (quint64(stss.payloadSize() - 8) < quint64(count) * 4)
            return damaged("stss");
        p.hasStss = true;
        quint32 last = 0;
        for (quint32 i = 0; i < count; ++i) {
            const quint32 n = be32(d + 8 + 4 * i);
            if (n <= last || n > quint32(p.sizes.size()))
                return damaged("stss");
            p.stss.append(n);
            last = n;
        }
        return true;
    }

    // Expands the stsc runs into one Chunk per chunk number. For example, runs (1, 10, 1) and (3,
    // 5, 1) over 4 chunks give chunks 1–2 with 10 samples and chunks 3–4 with 5, so 30 samples,
    // which must match the stsz count.
    bool readChunks(const Box &stsc, const Box &stco)
    {
        const char *c = p.moov.constData() + stco.payload;
        if (stco.payloadSize() < 8)
            return damaged("stco");
        const bool wideOffsets = stco.type == "co64";
        const quint32 chunkCount = be32(c + 4);
        if (quint64(stco.payloadSize() - 8) < quint64(chunkCount) * (wideOffsets ? 8 : 4))
            return damaged("stco");
        const char *s = p.moov.constData() + stsc.payload;
        if (stsc.payloadSize() < 8)
            return damaged("stsc");
        const quint32 entries = be32(s + 4);
        if (quint64(stsc.payloadSize() - 8) < quint64(entries) * 12)
            return damaged("stsc");
        // Either both tables are empty or neither is.
        if ((entries == 0) != (chunkCount == 0))
            return damaged("stsc and stco disagree");
        quint32 sample = 0;
        for (quint32 e = 0; e < entries; ++e) {
            const quint32 first = be32(s + 8 + 12 * e);
            const quint32 perChunk = be32(s + 12 + 12 * e);
            const quint32 description = be32(s + 16 + 12 * e);
            // A run ends where the next run begins, and the last run ends after the final chunk,
            // at chunkCount + 1.
            const quint32 next = e + 1 < entries ? be32(s + 20 + 12 * e) : chunkCount + 1;
            // The description index must be 1, since readDescription accepts exactly one sample
            // description.
            if ((e == 0 && first != 1) || next <= first || next > chunkCount + 1 || description != 1)
                return damaged("stsc");
            for (quint32 chunk = first; chunk < next; ++chunk) {
                if (quint64(sample) + perChunk > quint64(p.sizes.size()))
                    return damaged("stsc and stsz disagree");
                Chunk k;
                // Chunk numbers are 1-based, so chunk n's offset is entry n - 1 of the offset
                // table.
                k.offset = qint64(wideOffsets ? be64(c + 8 + 8 * (chunk - 1)) : be32(c + 8 + 4 * (chunk - 1)));
                k.samples = perChunk;
                for (quint32 i = 0; i < perChunk; ++i)
                    k.bytes += p.sizes[int(sample + i)];
                sample += perChunk;
                if (!insideMdat(k))
                    return damaged("chunk outside the media data");
                p.chunks.append(k);
            }
        }
        if (sample != quint32(p.sizes.size()))
            return damaged("stsc and stsz disagree");
        return true;
    }

    bool insideMdat(const Chunk &k) const
    {
        // A chunk without bytes is accepted wherever its offset points, since nothing is copied
        // from it.
        if (k.bytes == 0)
            return true;
        // The media data boxes follow one another in the file, so only the
        // last one starting at or before the chunk can hold it (a search, not
        // a scan: a part of many tiny boxes stays linear). Compared without
        // adding to the offset: a damaged 64-bit offset plus the chunk's
        // bytes would overflow.
        auto after = std::upper_bound(p.mdats.begin(), p.mdats.end(), k.offset,
                                      [](qint64 offset, const QPair<qint64, qint64> &range) {
                                          return offset < range.first;
                                      });
        if (after == p.mdats.begin())
            return false;
        const auto &range = *(after - 1);
        return k.offset <= range.second && k.bytes <= range.second - k.offset;
    }
};

// a box whose two times and duration are 32 or 64 bits by its version:
// mvhd (between: the time scale), tkhd (track id, reserved), mdhd (time
// scale). Empty when the box is too short for its fields (the reader refuses
// such a part first; this only keeps a slip there from reading past the box).
QByteArray withDuration(const QByteArray &d, const Box &b, int between, quint64 duration)
{
    // Keeps the version and flags bytes, but a version 0 box whose new duration exceeds 32 bits is
    // written as version 1. Its times are widened, so the box grows by 12 bytes. A version 1 box
    // stays version 1.
    if (b.payloadSize() < 4)
        return QByteArray();
    const char *p = d.constData() + b.payload;
    const int version = quint8(p[0]);
    const int wide = version == 1 ? 8 : 4;
    if (version > 1 || b.payloadSize() < 4 + 3 * wide + between)
        return QByteArray();
    int pos = 4;
    const quint64 created = wide == 8 ? be64(p + pos) : be32(p + pos);
    pos += wide;
    const quint64 modified = wide == 8 ? be64(p + pos) : be32(p + pos);
    pos += wide;
    const QByteArray middle(p + pos, between);
    // This skips the old duration, which the new one replaces.
    pos += between + wide;
    // The fields after the duration are copied unchanged.
    const QByteArray rest(p + pos, b.payloadSize() - pos);
    const bool v1 = version == 1 || duration > max32;
    QByteArray out;
    out.append(char(v1 ? 1 : 0));
    out.append(p + 1, 3);
    if (v1) {
        put64(out, created);
        put64(out, modified);
    } else {
        put32(out, quint32(created));
        put32(out, quint32(modified));
    }
    out += middle;
    if (v1)
        put64(out, duration);
    else
        put32(out, quint32(duration));
    out += rest;
    return makeBox(b.type, out);
}

// The payload is preceded by the version byte and three zero flag bytes.
QByteArray fullBox(const char *type, const QByteArray &payload, int version = 0)
{
    QByteArray out;
    out.append(char(version));
    out.append(3, '\0');
    out += payload;
    return makeBox(type, out);
}

bool writeAll(QIODevice &out, const QByteArray &bytes)
{
    // A short write counts as a failure.
    return out.write(bytes) == bytes.size();
}

} // namespace

// Reads every part, checks each against the first, and merges their tables. It then writes the
// first part's ftyp, one mdat holding every chunk in part order, and finally the rewritten movie
// box. Chunk offsets are worked out before anything is written, starting from out's position on
// entry.
bool BX_Util_Mp4Join::join(const QStringList &paths, QIODevice &out, QString *error, const Progress &progress)
{
    auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (paths.isEmpty())
        return fail(QStringLiteral("no parts to join"));
    QVector<Part> parts(paths.size());
    for (int i = 0; i < paths.size(); ++i) {
        parts[i].path = paths.at(i);
        Reader reader(parts[i]);
        // The first part that fails to read stops the join, and its message becomes the error.
        if (!reader.read())
            return fail(reader.error);
    }
    const Part &first = parts.first();
    // Parts must match the first in picture size, both time scales, and sample description with
    // rates zeroed.
    for (const Part &part : std::as_const(parts)) {
        const QString name = QFileInfo(part.path).fileName();
        if (part.width != first.width || part.height != first.height)
            return fail(QStringLiteral("%1 has another picture size than %2")
                            .arg(name, QFileInfo(first.path).fileName()));
        if (part.mediaTimescale != first.mediaTimescale || part.movieTimescale != first.movieTimescale)
            return fail(QStringLiteral("%1 has another time scale than %2").arg(name, QFileInfo(first.path).fileName()));
        if (part.stsdKey != first.stsdKey)
            return fail(QStringLiteral("%1 has another codec configuration than %2")
                            .arg(name, QFileInfo(first.path).fileName()));
    }

    // the merged tables
    QVector<QPair<quint32, quint32>> stts;
    QVector<quint32> stss;
    QVector<quint32> sizes;
    QVector<Chunk> chunks;
    // If any part has a sync table, the merged one lists the sync samples of all parts, and every
    // sample of a part without a table is listed. If none has one, no stss is written.
    const bool anySync = std::any_of(parts.begin(), parts.end(), [](const Part &p) { return p.hasStss; });
    quint64 mediaDuration = 0;
    qint64 mediaBytes = 0;
    quint32 bufferSize = 0;
    quint32 maxRate = 0;
    for (const Part &part : std::as_const(parts)) {
        // base is the number of samples already merged, used to shift 1-based sample numbers. For
        // example, after a first part of 300 samples, the second part's sample 1 becomes 301.
        const quint32 base = quint32(sizes.size());
        for (const auto &entry : part.stts) {
            // A run whose delta equals the previous run's, across part boundaries too, is merged
            // into it.
            if (!stts.isEmpty() && stts.last().second == entry.second)
                stts.last().first += entry.first;
            else
                stts.append(entry);
        }
        if (anySync) {
            if (part.hasStss)
                for (quint32 n : part.stss)
                    stss.append(base + n);
            else
                for (quint32 n = 1; n <= quint32(part.sizes.size()); ++n)
                    stss.append(base + n);
        }
        sizes += part.sizes;
        chunks += part.chunks;
        mediaDuration += part.mediaDuration;
        mediaBytes += part.sampleBytes;
        // The merged rates take the largest buffer size and the largest peak of all parts.
        bufferSize = std::max(bufferSize, part.bufferSize);
        maxRate = std::max(maxRate, part.maxRate);
    }
    const quint32 movieScale = first.movieTimescale;
    // The media duration converted to the movie time scale, rounded up. For example, 900001 at
    // 90000 per second becomes (900001000 + 89999) / 90000 = 10001 at 1000 per second. A movie
    // scale of 0 gives 0.
    const quint64 movieDuration =
        movieScale ? (mediaDuration * movieScale + first.mediaTimescale - 1) / first.mediaTimescale : 0;

    const qint64 base = out.pos();
    // If mdat's size with an 8-byte header exceeds 32 bits, the 16-byte large header is used.
    const qint64 mdatHeader = quint64(mediaBytes) + 8 > max32 ? 16 : 8;
    // The first chunk starts right after ftyp and the mdat header. Chunks follow one another in
    // merged order, matching the copy loop below.
    qint64 offset = base + first.ftyp.size() + mdatHeader;
    QVector<quint64> offsets;
    offsets.reserve(chunks.size());
    for (const Chunk &k : std::as_const(chunks)) {
        offsets.append(quint64(offset));
        offset += k.bytes;
    }
    // Offsets only grow, so the last one decides whether co64 is needed.
    const bool wideOffsets = !offsets.isEmpty() && offsets.last() > max32;

    // the sample description of the first part, with the joined file's rates
    QByteArray stsd = first.stsd;
    // Rates are rewritten only for a nonzero duration, which the division needs. Otherwise the
    // first part's rates stay.
    if (mediaDuration > 0) {
        // The average is in bits per time unit of a second. For example, 1000000 bytes over a
        // duration of 900000 at 90000 per second (10 s) give 800000.
        const quint64 average = quint64(mediaBytes) * 8 * first.mediaTimescale / mediaDuration;
        const quint32 avg = quint32(std::min<quint64>(average, max32));
        // The peak is at least the average.
        const quint32 peak = std::max(maxRate, avg);
        for (const RateField &r : std::as_const(first.rates)) {
            char *at = stsd.data() + r.pos;
            if (r.bufferBytes == 3) {
                // The 3-byte field is capped at 0xFFFFFF.
                const quint32 buffer = std::min<quint32>(bufferSize, 0xFFFFFFu);
                at[0] = char(buffer >> 16);
                qToBigEndian(quint16(buffer & 0xFFFF), at + 1);
            } else {
                qToBigEndian(bufferSize, at);
            }
            qToBigEndian(peak, at + r.bufferBytes);
            qToBigEndian(avg, at + r.bufferBytes + 4);
        }
    }

    QByteArray table;
    put32(table, quint32(stts.size()));
    for (const auto &entry : std::as_const(stts)) {
        put32(table, entry.first);
        put32(table, entry.second);
    }
    // The sample table's children are written in this order: stsd, stts, optional stss, stsc,
    // stsz, then stco or co64.
    QByteArray stbl = stsd + fullBox("stts", table);
    if (anySync) {
        table.clear();
        put32(table, quint32(stss.size()));
        for (quint32 n : std::as_const(stss))
            put32(table, n);
        stbl += fullBox("stss", table);
    }
    table.clear();
    QByteArray runs;
    quint32 runCount = 0;
    // A run starts at each chunk whose sample count differs from the previous chunk's, with
    // description index 1. For example, chunks of 10, 10, 5, 5 and 10 samples give runs (1, 10),
    // (3, 5) and (5, 10).
    for (int i = 0; i < chunks.size(); ++i) {
        if (i > 0 && chunks.at(i).samples == chunks.at(i - 1).samples)
            continue;
        put32(runs, quint32(i + 1));
        put32(runs, chunks.at(i).samples);
        put32(runs, 1);
        ++runCount;
    }
    put32(table, runCount);
    stbl += fullBox("stsc", table + runs);
    table.clear();
    // A fixed size of 0 is written, with every size listed, even when parts had a fixed size.
    put32(table, 0);
    put32(table, quint32(sizes.size()));
    for (quint32 size : std::as_const(sizes))
        put32(table, size);
    stbl += fullBox("stsz", table);
    table.clear();
    put32(table, quint32(offsets.size()));
    for (quint64 o : std::as_const(offsets)) {
        if (wideOffsets)
            put64(table, o);
        else
            put32(table, quint32(o));
    }
    stbl += fullBox(wideOffsets ? "co64" : "stco", table);
    stbl = makeBox("stbl", stbl);

    // the movie box of the first part, its durations and tables replaced
    // (the reader let only parts through whose containers nest no deeper
    // than moov, trak, mdia, minf; the depth bound is a second guard)
    const QByteArray &d = first.moov;
    // Holds the first box found damaged; it stays empty on success. Rewriting goes on after a
    // damaged box, and the join fails once the whole movie box has been walked.
    QString damagedBox;
    // Descends through containers in their stored order. It replaces mvhd, tkhd and mdhd
    // durations, the sample table and the edit list, and copies every other box byte for byte.
    // Depth counts moov as 0, so minf is 3 and a container at depth 4 is refused.
    std::function<QByteArray(const Box &, int)> rewrite = [&](const Box &b, int depth) -> QByteArray {
        if (b.type == "mvhd" || b.type == "tkhd" || b.type == "mdhd") {
            // tkhd has 8 bytes between its times and its duration, and the others have 4. mdhd
            // takes the media duration in media units, while mvhd and tkhd take the movie
            // duration.
            const QByteArray box = withDuration(d, b, b.type == "tkhd" ? 8 : 4,
                                                b.type == "mdhd" ? mediaDuration : movieDuration);
            if (box.isEmpty() && damagedBox.isEmpty())
                damagedBox = QString::fromLatin1(b.type);
            return box;
        }
        if (b.type == "stbl")
            return stbl;
        if (b.type == "elst") {
            // The edit list becomes one entry spanning the whole movie duration, with media time 0
            // and rate 1. Version 1 is used only when the duration exceeds 32 bits.
            const int version = movieDuration > max32 ? 1 : 0;
            QByteArray entry;
            put32(entry, 1);
            if (version == 1) {
                put64(entry, movieDuration);
                put64(entry, 0);
            } else {
                put32(entry, quint32(movieDuration));
                put32(entry, 0);
            }
            put32(entry, 0x00010000u);
            return fullBox("elst", entry, version);
        }
        if (!isContainer(b.type))
            return d.mid(b.begin, b.end - b.begin);
        QVector<Box> kids;
        if (depth >= maxContainerDepth || !readBoxes(d, b.payload, b.end, kids)) {
            if (damagedBox.isEmpty())
                damagedBox = QString::fromLatin1(b.type);
            return QByteArray();
        }
        QByteArray payload;
        for (const Box &kid : std::as_const(kids))
            payload += rewrite(kid, depth + 1);
        return makeBox(b.type, payload);
    };
    const QByteArray moov = rewrite(first.moovBox, 0);
    if (!damagedBox.isEmpty())
        return fail(QStringLiteral("%1 is damaged (%2)").arg(QFileInfo(first.path).fileName(), damagedBox));

    // The header is the first part's ftyp, then an mdat header whose size counts the header: the
    // media bytes plus 8, or plus 16 in the large form.
    QByteArray head = first.ftyp;
    if (mdatHeader == 16) {
        put32(head, 1);
        head += "mdat";
        put64(head, quint64(mediaBytes) + 16);
    } else {
        put32(head, quint32(mediaBytes + 8));
        head += "mdat";
    }
    if (!writeAll(out, head))
        return fail(QStringLiteral("the joined file cannot be written"));

    // One buffer is reused for every piece of every part.
    QByteArray buffer;
    qint64 done = 0;
    for (const Part &part : std::as_const(parts)) {
        QFile in(part.path);
        if (!in.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1 cannot be read").arg(QFileInfo(part.path).fileName()));
        // consecutive chunks are copied as one range
        for (int i = 0; i < part.chunks.size();) {
            const qint64 from = part.chunks.at(i).offset;
            qint64 to = from + part.chunks.at(i).bytes;
            for (++i; i < part.chunks.size() && part.chunks.at(i).offset == to; ++i)
                to += part.chunks.at(i).bytes;
            if (!in.seek(from))
                return fail(QStringLiteral("%1 cannot be read").arg(QFileInfo(part.path).fileName()));
            for (qint64 pos = from; pos < to;) {
                const qint64 piece = std::min(copyPiece, to - pos);
                buffer.resize(int(piece));
                if (in.read(buffer.data(), piece) != piece)
                    return fail(QStringLiteral("%1 cannot be read").arg(QFileInfo(part.path).fileName()));
                if (!writeAll(out, buffer))
                    return fail(QStringLiteral("the joined file cannot be written"));
                pos += piece;
                done += piece;
                // After each piece, progress gets the bytes copied so far and the total. A false
                // return cancels the join.
                if (progress && !progress(done, mediaBytes))
                    return fail(QStringLiteral("cancelled"));
            }
        }
    }
    // The movie box goes last. The offsets in it hold because the header and media were written in
    // the order they were computed for.
    if (!writeAll(out, moov))
        return fail(QStringLiteral("the joined file cannot be written"));
    return true;
}

bool BX_Util_Mp4Join::join(const QStringList &parts, const QString &target, QString *error, const Progress &progress)
{
    // Writes the joined file to target through QSaveFile.
    QSaveFile file(target);
    if (!BX_Util_SaveFile::open(file)) {
        if (error)
            *error = QStringLiteral("%1 cannot be written").arg(target);
        return false;
    }
    // On failure the inner join has already set the error, and cancelWriting makes QSaveFile
    // discard what was written.
    if (!join(parts, file, error, progress)) {
        file.cancelWriting();
        return false;
    }
    // the flush of the last buffered bytes can fail too (a full disk)
    if (!BX_Util_SaveFile::commit(file)) {
        if (error)
            *error = QStringLiteral("%1 cannot be written").arg(target);
        return false;
    }
    return true;
}
