// Reading a squad file: its bytes into lines, the lines into players, and
// what the user is told about lines that give no player. Everything here is
// linear in the file, so a file at the bounds reads in a fraction of a
// second and the dialog never stops repainting for long.
#include "BX_UI_Dialog_ImportPlayers.h"

#include <QStringDecoder>

namespace {

QStringList cellsOf(const QString &line, const QString &separator)
{
    // an empty separator would cut between every character
    if (separator.isEmpty())
        return {line};
    return line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

constexpr int maxShirtNumber = 99;

// refusals named one by one before the rest is counted
constexpr int namedRefusals = 10;

}

BX_UI_Dialog_ImportPlayers::Source BX_UI_Dialog_ImportPlayers::readBytes(const QByteArray &bytes, bool moreInFile)
{
    Source source;
    qsizetype end = bytes.size();
    if (moreInFile) {
        // the line the cut runs through is no line of the file: left out
        source.cutAtBytes = true;
        end = bytes.lastIndexOf('\n') + 1;
    }
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const char *data = bytes.constData();
    while (pos < end) {
        if (source.lines.size() >= maxLines) {
            source.cutAtLines = true;
            // the bytes bound no longer matters: the lines bound cut first
            source.cutAtBytes = false;
            break;
        }
        qsizetype stop = pos;
        while (stop < end && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        decoder.resetState();
        const QString line = decoder.decode(QByteArrayView(data + pos, stop - pos));
        if (decoder.hasError())
            source.undecodable.insert(int(source.lines.size()));
        source.lines.append(line);
        pos = stop;
        if (pos < end && data[pos] == '\r') {
            ++pos;
            if (pos < end && data[pos] == '\n')
                ++pos;
        } else if (pos < end) {
            ++pos;
        }
    }
    return source;
}

BX_UI_Dialog_ImportPlayers::Reading BX_UI_Dialog_ImportPlayers::readLines(const QStringList &lines, bool hasHeader,
                                                                         int nameColumn, int numberColumn,
                                                                         const QString &separator, bool autoDetect,
                                                                         const QSet<int> &undecodable)
{
    Reading reading;
    reading.nameColumn = autoDetect ? 0 : nameColumn;
    reading.numberColumn = autoDetect ? 0 : numberColumn;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = cellsOf(lines.at(i), separator);
        if (hasHeader && i == 0) {
            reading.header = cells;
            if (!autoDetect)
                continue;
            for (int k = 1; k <= cells.size(); ++k) {
                const QString &cell = cells.at(k - 1);
                if (cell.contains(QLatin1String("Name")) || cell.contains(QLatin1String("name"))) {
                    if (reading.nameColumn == 0)
                        reading.nameColumn = k;
                } else if (cell.contains(QLatin1String("Nummer")) || cell.contains(QLatin1String("nummer"))) {
                    if (reading.numberColumn == 0)
                        reading.numberColumn = k;
                }
            }
            continue;
        }
        if (reading.nameColumn <= 0 || cells.size() < reading.nameColumn)
            continue;
        const QString name = cells.at(reading.nameColumn - 1);
        // an empty line or an empty name cell names nobody
        if (name.trimmed().isEmpty())
            continue;
        // a name is never stored with bytes the file did not say
        if (undecodable.contains(i)) {
            reading.refused.append({i + 1, eRefusalUndecodable});
            continue;
        }
        if (hasControlCharacter(name)) {
            reading.refused.append({i + 1, eRefusalControlCharacters});
            continue;
        }
        int number = 0;
        if (reading.numberColumn > 0 && cells.size() >= reading.numberColumn)
            number = cells.at(reading.numberColumn - 1).toInt(); // 0 when not a number
        // no shirt carries another number, and the squad's editors hold no other
        if (number < 0 || number > maxShirtNumber)
            number = 0;
        reading.players.append({name, number});
    }
    return reading;
}

QStringList BX_UI_Dialog_ImportPlayers::notes(const Source &source, const Reading &reading)
{
    QStringList notes;
    if (!source.unread.isEmpty())
        notes << source.unread;
    if (source.cutAtBytes)
        notes << tr("Die Datei ist groesser als %1 MB: nur die ersten %2 Zeilen wurden gelesen, der Rest der Datei "
                    "nicht.")
                     .arg(maxBytes / (1024 * 1024))
                     .arg(source.lines.size());
    if (source.cutAtLines)
        notes << tr("Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.")
                     .arg(maxLines)
                     .arg(maxLines + 1);
    for (int i = 0; i < reading.refused.size() && i < namedRefusals; ++i) {
        const Refusal &refusal = reading.refused.at(i);
        notes << (refusal.reason == eRefusalUndecodable
                      ? tr("Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.")
                      : tr("Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen."))
                     .arg(refusal.line);
    }
    if (reading.refused.size() > namedRefusals)
        notes << tr("Weitere %1 Zeilen wurden aus denselben Gruenden nicht uebernommen.")
                     .arg(reading.refused.size() - namedRefusals);
    return notes;
}

QString BX_UI_Dialog_ImportPlayers::previewText(const QStringList &lines)
{
    QString text = lines.join(QLatin1Char('\n'));
    // a NUL or an escape shows as its symbol, not as nothing
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 && u != '\n' && u != '\t')
            c = QChar(0x2400 + u);
        else if (u == 0x7F)
            c = QChar(0x2421);
        else if (u >= 0x80 && u <= 0x9F)
            c = QChar(QChar::ReplacementCharacter); // the C1 controls have no symbol
    }
    return text;
}
