#pragma once
// mp4 parts built byte by byte, as the clip export's encoder lays them out
// (ftyp, mdat, then moov with one video track), so joiner tests, fuzz tests
// and the benchmark get the same files on every machine without an encoder.
// Knobs add the damage hostile parts carry: extra boxes in any container,
// deeply nested edit boxes, short headers.
// Header only: the benchmark includes it too.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>
#include <QtEndian>

#include <algorithm>

namespace BX_Test_Mp4Part {

inline void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToBigEndian(v, c);
    b.append(c, 2);
}

inline void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToBigEndian(v, c);
    b.append(c, 4);
}

inline void put64(QByteArray &b, quint64 v)
{
    char c[8];
    qToBigEndian(v, c);
    b.append(c, 8);
}

inline QByteArray box(const char *type, const QByteArray &payload)
{
    QByteArray out;
    put32(out, quint32(payload.size() + 8));
    out.append(type, 4);
    return out + payload;
}

inline QByteArray fullBox(const char *type, int version, const QByteArray &payload)
{
    QByteArray head(4, '\0');
    head[0] = char(version);
    return box(type, head + payload);
}

struct Spec
{
    int samples = 50;
    int perChunk = 5;           // samples per chunk (the last chunk takes the rest)
    quint32 delta = 512;        // ticks per sample
    quint32 mediaScale = 12800; // ticks per second
    quint32 movieScale = 1000;
    int width = 64;
    int height = 48;
    int keyEvery = 12;          // a sync sample table with every n-th sample; 0: none
    int version = 0;            // of mvhd, tkhd, mdhd
    int seed = 1;               // varies the sample sizes and bytes
    bool edit = true;           // an edit list showing the whole track
    bool wideOffsets = false;   // co64 instead of stco
    int nestedEdits = 0;        // this many edts boxes wrapped around the edit list
    int emptyMdats = 0;         // empty media data boxes in front of the one holding the samples
    quint32 bufferSize = 0x1800;
    quint32 maxRate = 400000;
    // boxes appended to the payload of every container of that type
    QList<QPair<QByteArray, QByteArray>> extra;
};

inline int sampleSize(const Spec &s, int i)
{
    return 20 + int((quint32(i) * 2654435761u + quint32(s.seed) * 40503u) % 97u);
}

inline QByteArray withExtra(const Spec &s, const char *type, QByteArray payload)
{
    for (const auto &e : s.extra)
        if (e.first == type)
            payload += e.second;
    return box(type, payload);
}

// the timed header: version, flags, two times, `between`, duration, rest
inline QByteArray timed(const char *type, int version, const QByteArray &between, quint64 duration,
                        const QByteArray &rest)
{
    QByteArray p;
    if (version == 1) {
        put64(p, 3600);
        put64(p, 3601);
    } else {
        put32(p, 3600);
        put32(p, 3601);
    }
    p += between;
    if (version == 1)
        put64(p, duration);
    else
        put32(p, quint32(duration));
    return fullBox(type, version, p + rest);
}

inline QByteArray sampleEntry(const Spec &s)
{
    QByteArray v(6, '\0');
    put16(v, 1); // data reference
    v += QByteArray(16, '\0');
    put16(v, quint16(s.width));
    put16(v, quint16(s.height));
    put32(v, 0x00480000);
    put32(v, 0x00480000);
    put32(v, 0);
    put16(v, 1);
    QByteArray name(32, '\0');
    name[0] = 4;
    name.replace(1, 4, "Lavc");
    v += name;
    put16(v, 0x18);
    put16(v, 0xFFFF);
    // the decoder configuration with its buffer size and rates
    QByteArray config;
    config.append(char(0x20)); // object type
    config.append(char(0x11)); // stream type
    config.append(char(s.bufferSize >> 16));
    put16(config, quint16(s.bufferSize & 0xFFFF));
    put32(config, s.maxRate);
    put32(config, s.maxRate / 2);
    const QByteArray specific = QByteArray::fromHex("000001b001000001b58913000001000000012000c48d8800");
    config.append(char(0x05));
    config.append(char(specific.size()));
    config += specific;
    QByteArray es;
    put16(es, 1);    // ES id
    es.append('\0'); // flags
    es.append(char(0x04));
    es.append(char(config.size()));
    es += config;
    es += QByteArray::fromHex("060102");
    QByteArray esds;
    esds.append(char(0x03));
    esds.append(char(es.size()));
    esds += es;
    v += fullBox("esds", 0, esds);
    QByteArray btrt;
    put32(btrt, s.bufferSize);
    put32(btrt, s.maxRate);
    put32(btrt, s.maxRate / 2);
    v += box("btrt", btrt);
    return box("mp4v", v);
}

// the whole part file
inline QByteArray part(const Spec &s)
{
    const QByteArray ftyp = box("ftyp", QByteArray("isom\0\0\2\0isomiso2mp41", 20));
    QByteArray media;
    QList<int> sizes;
    for (int i = 0; i < s.samples; ++i) {
        const int n = sampleSize(s, i);
        sizes << n;
        media += QByteArray(n, char('A' + (i + s.seed) % 26));
    }
    const quint64 mediaDuration = quint64(s.samples) * s.delta;
    const quint64 movieDuration = mediaDuration * s.movieScale / s.mediaScale;

    QByteArray stts;
    put32(stts, s.samples ? 1 : 0);
    if (s.samples) {
        put32(stts, quint32(s.samples));
        put32(stts, s.delta);
    }
    QByteArray stss;
    int keys = 0;
    if (s.keyEvery > 0)
        for (int i = 0; i < s.samples; i += s.keyEvery)
            ++keys;
    put32(stss, quint32(keys));
    for (int i = 0; s.keyEvery > 0 && i < s.samples; i += s.keyEvery)
        put32(stss, quint32(i + 1));
    const int per = s.perChunk > 0 ? s.perChunk : 1;
    const int chunks = (s.samples + per - 1) / per;
    const int last = s.samples - (chunks - 1) * per;
    QByteArray stsc;
    put32(stsc, chunks == 0 ? 0 : (last == per || chunks == 1 ? 1 : 2));
    if (chunks > 0) {
        put32(stsc, 1);
        put32(stsc, quint32(chunks == 1 ? last : per));
        put32(stsc, 1);
        if (chunks > 1 && last != per) {
            put32(stsc, quint32(chunks));
            put32(stsc, quint32(last));
            put32(stsc, 1);
        }
    }
    QByteArray stsz;
    put32(stsz, 0);
    put32(stsz, quint32(s.samples));
    for (int n : sizes)
        put32(stsz, quint32(n));
    QByteArray stco;
    put32(stco, quint32(chunks));
    qint64 offset = ftyp.size() + 8 * qint64(s.emptyMdats) + 8;
    for (int c = 0; c < chunks; ++c) {
        if (s.wideOffsets)
            put64(stco, quint64(offset));
        else
            put32(stco, quint32(offset));
        for (int i = c * per; i < std::min(s.samples, (c + 1) * per); ++i)
            offset += sizes.at(i);
    }
    QByteArray stblPayload = fullBox("stsd", 0, QByteArray::fromHex("00000001") + sampleEntry(s))
        + fullBox("stts", 0, stts) + (s.keyEvery > 0 ? fullBox("stss", 0, stss) : QByteArray())
        + fullBox("stsc", 0, stsc) + fullBox("stsz", 0, stsz) + fullBox(s.wideOffsets ? "co64" : "stco", 0, stco);
    const QByteArray stbl = withExtra(s, "stbl", stblPayload);

    QByteArray dref = fullBox("dref", 0, QByteArray::fromHex("00000001") + fullBox("url ", 0, QByteArray()));
    dref[11] = 0; // flags of url: self-contained
    dref[dref.size() - 1] = 1;
    const QByteArray minf = withExtra(s, "minf", fullBox("vmhd", 0, QByteArray::fromHex("0000000000000000"))
                                                     + box("dinf", dref) + stbl);
    QByteArray hdlr(4, '\0');
    hdlr += "vide";
    hdlr += QByteArray(12, '\0');
    hdlr += QByteArray("VideoHandler\0", 13);
    QByteArray scale;
    put32(scale, s.mediaScale);
    const QByteArray mdhd = timed("mdhd", s.version, scale, mediaDuration, QByteArray::fromHex("55c40000"));
    const QByteArray mdia = withExtra(s, "mdia", mdhd + fullBox("hdlr", 0, hdlr) + minf);

    QByteArray edits;
    if (s.edit) {
        QByteArray list;
        put32(list, 1);
        put32(list, quint32(movieDuration));
        put32(list, 0);
        put32(list, 0x00010000);
        edits = fullBox("elst", 0, list);
        for (int i = 0; i < std::max(1, s.nestedEdits); ++i)
            edits = withExtra(s, "edts", edits);
    }
    QByteArray trackIds;
    put32(trackIds, 1);
    put32(trackIds, 0);
    QByteArray trackRest(8, '\0');
    put16(trackRest, 0); // layer
    put16(trackRest, 0); // alternate group
    put16(trackRest, 0); // volume
    put16(trackRest, 0);
    for (quint32 m : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        put32(trackRest, m);
    put32(trackRest, quint32(s.width) << 16);
    put32(trackRest, quint32(s.height) << 16);
    const QByteArray tkhd = timed("tkhd", s.version, trackIds, movieDuration, trackRest);
    const QByteArray trak = withExtra(s, "trak", tkhd + edits + mdia);

    QByteArray movieScale;
    put32(movieScale, s.movieScale);
    QByteArray movieRest;
    put32(movieRest, 0x00010000);
    put16(movieRest, 0x0100);
    movieRest += QByteArray(10, '\0');
    for (quint32 m : {0x00010000u, 0u, 0u, 0u, 0x00010000u, 0u, 0u, 0u, 0x40000000u})
        put32(movieRest, m);
    movieRest += QByteArray(24, '\0');
    put32(movieRest, 2); // next track id
    const QByteArray mvhd = timed("mvhd", s.version, movieScale, movieDuration, movieRest);
    const QByteArray udta = box("udta", box("meta", QByteArray(4, '\0') + box("ilst", QByteArray())));
    const QByteArray moov = withExtra(s, "moov", mvhd + trak + udta);

    QByteArray mdatHead;
    put32(mdatHead, quint32(media.size() + 8));
    mdatHead += "mdat";
    QByteArray empties;
    for (int i = 0; i < s.emptyMdats; ++i)
        empties += box("mdat", QByteArray());
    return ftyp + empties + mdatHead + media + moov;
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace BX_Test_Mp4Part
