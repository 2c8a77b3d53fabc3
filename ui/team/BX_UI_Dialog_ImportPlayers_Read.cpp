// Reading a squad file: its bytes into lines, the lines into players, and
// what the user is told about lines that give no player. Everything here is
// linear in the file, so a file at the bounds reads in a fraction of a
// second and the dialog never stops repainting for long.
#include "BX_UI_Dialog_ImportPlayers.h"

#include "BX_Util_String.h"

#include <QHash>
#include <QStringDecoder>

namespace {

struct LineCells
{
    QStringList cells;
    bool openQuote = false;
};

// The cells of one line. A cell that starts with a quote runs to the
// closing quote ("" stands for a quote inside it), so a separator inside
// it does not cut; a quote that is never closed leaves the line unread.
LineCells cellsOf(const QString &line, const QString &separator)
{
    LineCells read;
    // an empty separator would cut between every character
    if (separator.isEmpty()) {
        read.cells << line;
        return read;
    }
    const qsizetype n = line.size();
    const QChar quote(QLatin1Char('"'));
    qsizetype pos = 0;
    while (true) {
        QString cell;
        if (pos < n && line.at(pos) == quote) {
            bool closed = false;
            for (++pos; pos < n; ++pos) {
                if (line.at(pos) != quote) {
                    cell += line.at(pos);
                } else if (pos + 1 < n && line.at(pos + 1) == quote) {
                    cell += quote;
                    ++pos;
                } else {
                    closed = true;
                    ++pos;
                    break;
                }
            }
            if (!closed) {
                read.openQuote = true;
                return read;
            }
        }
        // the rest of the cell up to the separator, as it stands
        const qsizetype next = line.indexOf(separator, pos);
        if (next < 0) {
            cell += QStringView(line).mid(pos);
            read.cells << cell;
            return read;
        }
        cell += QStringView(line).mid(pos, next - pos);
        read.cells << cell;
        pos = next + separator.size();
    }
}

bool hasControlCharacter(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

// Where a name's length-th character ends, counted as the database counts
// the characters of a text (a character outside the basic plane, an emoji,
// is one, though it takes two QChars); -1 when the name is no longer.
qsizetype endOfCharacters(const QString &name, int length)
{
    qsizetype pos = 0;
    for (int counted = 0; counted < length; ++counted) {
        if (pos >= name.size())
            return -1;
        pos += pos + 1 < name.size() && name.at(pos).isHighSurrogate() && name.at(pos + 1).isLowSurrogate() ? 2 : 1;
    }
    return pos < name.size() ? pos : -1;
}

// a cell a remark quotes is shown only so far
QString shownCell(const QString &cell)
{
    constexpr int shown = 20;
    return cell.size() <= shown ? cell : cell.left(shown - 1) + QChar(0x2026);
}

constexpr int maxShirtNumber = 99;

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
                                                                         const QSet<int> &undecodable,
                                                                         const QSet<QString> &squad)
{
    Reading reading;
    reading.nameColumn = autoDetect ? 0 : nameColumn;
    reading.numberColumn = autoDetect ? 0 : numberColumn;
    const int nameLength = BX_Util_String::playerNameLength();
    // the line each name (folded as the player lookup compares names) was
    // first taken from: a second line with it would join no one
    QHash<QString, int> firstLineOf;
    for (int i = 0; i < lines.size(); ++i) {
        if (hasHeader && i == 0) {
            const QStringList cells = cellsOf(lines.at(i), separator).cells;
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
        // an empty line names nobody
        if (lines.at(i).trimmed().isEmpty())
            continue;
        ++reading.dataLines;
        const int line = i + 1;
        // a name is never stored with bytes the file did not say
        if (undecodable.contains(i)) {
            reading.remarks.append({line, eRemarkUndecodable, QString()});
            continue;
        }
        if (reading.nameColumn <= 0)
            continue;
        const LineCells read = cellsOf(lines.at(i), separator);
        if (read.openQuote) {
            reading.remarks.append({line, eRemarkOpenQuote, QString()});
            continue;
        }
        const int needed = qMax(reading.nameColumn, reading.numberColumn);
        if (read.cells.size() < needed) {
            reading.remarks.append({line, eRemarkTooFewFields, QString::number(needed)});
            continue;
        }
        QString name = read.cells.at(reading.nameColumn - 1);
        if (name.trimmed().isEmpty()) {
            reading.remarks.append({line, eRemarkNoName, QString()});
            continue;
        }
        if (hasControlCharacter(name)) {
            reading.remarks.append({line, eRemarkControlCharacters, QString()});
            continue;
        }
        int number = 0;
        if (reading.numberColumn > 0) {
            const QString cell = read.cells.at(reading.numberColumn - 1).trimmed();
            bool isNumber = false;
            number = cell.toInt(&isNumber);
            // no shirt carries another number, and the squad's editors hold
            // no other; an empty cell is a player without a number
            if (!isNumber || number < 0 || number > maxShirtNumber) {
                number = 0;
                if (!cell.isEmpty())
                    reading.remarks.append({line, eRemarkNoNumber, cell});
            }
        }
        if (const qsizetype end = nameLength > 0 ? endOfCharacters(name, nameLength) : -1; end >= 0) {
            name.truncate(end);
            reading.remarks.append({line, eRemarkNameShortened, QString::number(nameLength)});
        }
        const QString folded = BX_Util_String::foldedName(name);
        // a line left out is not also said to be taken (without its
        // number, with its name cut)
        const auto leaveOut = [&reading, line](const Remark &remark) {
            while (!reading.remarks.isEmpty() && reading.remarks.constLast().line == line
                   && !reading.remarks.constLast().skipped())
                reading.remarks.removeLast();
            reading.remarks.append(remark);
        };
        if (squad.contains(folded)) {
            leaveOut({line, eRemarkInSquad, name});
            continue;
        }
        const auto first = firstLineOf.constFind(folded);
        if (first != firstLineOf.constEnd()) {
            leaveOut({line, eRemarkRepeated, name, first.value()});
            continue;
        }
        firstLineOf.insert(folded, line);
        reading.players.append({name, number});
        reading.playerLines.append(line);
    }
    return reading;
}

QStringList BX_UI_Dialog_ImportPlayers::remarkNotes(const Source &source, const Reading &reading)
{
    QStringList notes;
    if (!source.unread.isEmpty())
        notes << source.unread;
    if (source.cutAtBytes)
        // a first megabyte with one line break or none reads one line or none
        notes << tr("Die Datei ist groesser als %1 MB: nur die ersten %n Zeilen wurden gelesen, der Rest der Datei "
                    "nicht.",
                    nullptr, int(source.lines.size()))
                     .arg(maxBytes / (1024 * 1024));
    if (source.cutAtLines)
        notes << tr("Die Datei hat mehr als %1 Zeilen: die Zeilen ab Zeile %2 wurden nicht gelesen.")
                     .arg(maxLines)
                     .arg(maxLines + 1);
    QSet<int> namedLines;
    for (int i = 0; i < reading.remarks.size() && i < namedRemarks; ++i) {
        const Remark &remark = reading.remarks.at(i);
        namedLines.insert(remark.line);
        QString text;
        switch (remark.reason) {
        case eRemarkUndecodable:
            text = tr("Zeile %1 wurde nicht uebernommen: sie ist kein UTF-8-Text.").arg(remark.line);
            break;
        case eRemarkControlCharacters:
            text = tr("Zeile %1 wurde nicht uebernommen: der Name enthaelt Steuerzeichen.").arg(remark.line);
            break;
        case eRemarkOpenQuote:
            text = tr("Zeile %1 wurde nicht uebernommen: ein Anfuehrungszeichen wird nicht geschlossen.")
                       .arg(remark.line);
            break;
        case eRemarkTooFewFields:
            text = tr("Zeile %1 wurde nicht uebernommen: sie hat weniger als %2 Felder.")
                       .arg(remark.line)
                       .arg(remark.cell);
            break;
        case eRemarkNoName:
            text = tr("Zeile %1 wurde nicht uebernommen: das Namensfeld ist leer.").arg(remark.line);
            break;
        case eRemarkRepeated:
            text = repeatedNote(remark.line, remark.cell, remark.otherLine);
            break;
        case eRemarkInSquad:
            text = inSquadNote(remark.line, remark.cell);
            break;
        case eRemarkNoNumber:
            text = tr("Zeile %1 wurde ohne Nummer uebernommen: \"%2\" ist keine Trikotnummer von 0 bis 99.")
                       .arg(remark.line)
                       .arg(shownCell(remark.cell));
            break;
        case eRemarkNameShortened:
            text = tr("Zeile %1 wurde mit gekuerztem Namen uebernommen: ein Name hat hoechstens %2 Zeichen.")
                       .arg(remark.line)
                       .arg(remark.cell);
            break;
        }
        notes << text;
    }
    QSet<int> otherLines;
    for (qsizetype i = namedRemarks; i < reading.remarks.size(); ++i)
        if (!namedLines.contains(reading.remarks.at(i).line))
            otherLines.insert(reading.remarks.at(i).line);
    if (!otherLines.isEmpty())
        notes << moreLinesNote(int(otherLines.size()));
    return notes;
}

BX_UI_Dialog_ImportPlayers::Reading BX_UI_Dialog_ImportPlayers::withoutTakenRemarks(Reading reading,
                                                                                const QSet<int> &leftOut)
{
    reading.remarks.removeIf(
        [&leftOut](const Remark &remark) { return !remark.skipped() && leftOut.contains(remark.line); });
    return reading;
}

QStringList BX_UI_Dialog_ImportPlayers::remarksWithout(const QSet<int> &leftOut) const
{
    return remarkNotes(source, withoutTakenRemarks(lastReading, leftOut));
}

QString BX_UI_Dialog_ImportPlayers::repeatedNote(int line, const QString &name, int earlierLine)
{
    return tr("Zeile %1: %2 steht schon in Zeile %3.").arg(line).arg(shownCell(name)).arg(earlierLine);
}

QString BX_UI_Dialog_ImportPlayers::inSquadNote(int line, const QString &name)
{
    return tr("Zeile %1: %2 ist bereits im Kader.").arg(line).arg(shownCell(name));
}

QString BX_UI_Dialog_ImportPlayers::notJoinedNote(int line, const QString &name)
{
    return tr("Zeile %1: %2 wurde keinem Spieler zugeordnet und nicht in den Kader uebernommen.")
        .arg(line)
        .arg(shownCell(name));
}

QString BX_UI_Dialog_ImportPlayers::moreLinesNote(int lines)
{
    return tr("%n weitere Zeilen wurden ausgelassen oder geaendert.", nullptr, lines);
}

QStringList BX_UI_Dialog_ImportPlayers::notes(const Source &source, const Reading &reading)
{
    QStringList notes;
    if (source.unread.isEmpty())
        // the noun follows the file's count, the verb neither number
        notes << tr("Bron Tex uebernimmt %1 von %n Zeilen.", nullptr, reading.dataLines).arg(reading.players.size());
    return notes + remarkNotes(source, reading);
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
