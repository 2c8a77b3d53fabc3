#pragma once
// Looks at the bytes of an XML file before QXmlStreamReader does. The
// parser spends time that grows with the square of the attributes of one
// start tag and of the declarations of a document type, so a file of a few
// hundred kilobytes could hold the program for hours. The files this
// program reads (the exchange format, the video tracker's format) have
// neither: a start tag with more attributes than any of their elements has,
// or a declaration other than a comment or a CDATA section, stops the
// reading before the parser meets it.
//
// The guard works on bytes, so it holds for every encoding whose markup
// characters are single ASCII bytes (UTF-8, Latin-1 and the other 8-bit
// sets). Those are the only ones let through: a NUL byte, which XML forbids
// and which every ASCII letter has beside it in UTF-16 and UTF-32, is
// refused as well, so a wide encoding cannot hide markup from the guard.
#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QXmlStreamReader>

#include <functional>

class BX_DB_XMLMarkupGuard
{
public:
    explicit BX_DB_XMLMarkupGuard(int maxAttributes)
        : maxAttributes(maxAttributes)
    {
    }

    enum ePiece { ePieceFed, ePieceEnd, ePieceCancelled, ePieceRefused };

    // Hands the parser, once it asks for more, the file's next megabyte,
    // looked at first; a progress that answers false cancels before it.
    ePiece feedNextPiece(QIODevice &file, QXmlStreamReader &xml,
                         const std::function<bool(qint64 done, qint64 total)> &progress)
    {
        if (progress && !progress(file.pos(), file.size()))
            return ePieceCancelled;
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty())
            return ePieceEnd;
        if (!feed(piece))
            return ePieceRefused;
        xml.addData(piece);
        return ePieceFed;
    }

    // the message for the refused piece, %1 the file: a NUL byte says the
    // file is in UTF-16 or UTF-32 (or damaged), not what its markup holds
    QString refusedText() const
    {
        if (nulByte)
            return QObject::tr("Die Datei %1 enthaelt NUL-Bytes: sie ist in UTF-16 oder UTF-32 geschrieben oder "
                               "beschaedigt. Gelesen werden Dateien in UTF-8 oder einem 8-Bit-Zeichensatz.");
        return QObject::tr("Die Datei %1 hat einen unzulaessigen Aufbau (Dokumenttyp-Deklaration "
                           "oder zu viele Attribute in einem Element).");
    }

    // false as soon as the bytes so far hold markup that is refused
    bool feed(const QByteArray &bytes)
    {
        for (const char c : bytes) {
            if (c == '\0') {
                nulByte = true;
                return false;
            }
            switch (state) {
            case Text:
                if (c == '<') {
                    state = Open;
                    opening.clear();
                }
                break;
            case Open:
                opening += c;
                if (opening == "!--") {
                    state = Comment;
                    run = 0;
                } else if (opening == "![CDATA[") {
                    state = CData;
                    run = 0;
                } else if (opening == "?") {
                    state = Instruction;
                    run = 0;
                } else if (opening.startsWith('!')) {
                    if (!QByteArrayLiteral("!--").startsWith(opening)
                        && !QByteArrayLiteral("![CDATA[").startsWith(opening))
                        return false; // a document type or another declaration
                } else {
                    state = Tag;
                    attributes = 0;
                    if (!tagByte(c))
                        return false;
                }
                break;
            case Tag:
                if (!tagByte(c))
                    return false;
                break;
            case Quoted:
                if (c == quote)
                    state = Tag;
                break;
            case Comment:
                if (c == '>' && run >= 2)
                    state = Text;
                run = c == '-' ? run + 1 : 0;
                break;
            case CData:
                if (c == '>' && run >= 2)
                    state = Text;
                run = c == ']' ? run + 1 : 0;
                break;
            case Instruction:
                if (c == '>' && run >= 1)
                    state = Text;
                run = c == '?' ? 1 : 0;
                break;
            }
        }
        return true;
    }

private:
    enum State { Text, Open, Tag, Quoted, Comment, CData, Instruction };

    bool tagByte(char c)
    {
        if (c == '"' || c == '\'') {
            quote = c;
            state = Quoted;
        } else if (c == '=') {
            // each attribute has exactly one '=' outside its quoted value
            if (++attributes > maxAttributes)
                return false;
        } else if (c == '>') {
            state = Text;
        } else if (c == '<') {
            state = Open;
            opening.clear();
        }
        return true;
    }

    const int maxAttributes;
    bool nulByte = false;
    State state = Text;
    QByteArray opening;
    char quote = 0;
    int attributes = 0;
    int run = 0;
};
