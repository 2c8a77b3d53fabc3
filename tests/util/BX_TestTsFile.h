/*
 * Parses a Qt Linguist .ts file with a streaming XML reader into a flat list of Message records,
 * and builds the path of one language's file under the source tree's translations folder. read
 * walks the document once. It carries the latest context name into each message it opens, fills
 * source, comment and translation as their elements appear, and decides whether to keep the
 * message when its closing tag arrives. Errors from opening the file or from the XML reader go
 * into the caller's error string, and read still returns the messages gathered up to that point.
 */
#pragma once
// The messages of a translation file as the tests read them: every message
// still in use (neither vanished nor obsolete), numerus forms joined by a
// line break.
#include "BX_TestSupport.h"
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace BX_TestTs {

// One translatable entry; context is copied from the enclosing context's name, so every message of
// a context carries the same value.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "" or "unfinished"
};

inline QList<Message> read(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // A name element outside a message is taken as the context's name; the inMessage check
            // stops a name nested in a message from replacing it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                inMessage = true;
                // Resetting the whole record here drops the previous message's fields, so a
                // message without a comment gets an empty one, not the last one seen.
                message = Message{context, {}, {}, {}, {}};
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                QStringList forms;
                QString text;
                // The children are read by hand because readElementText fails by default on nested
                // elements such as numerusform; text outside them is collected for the singular
                // case.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters())
                        text += xml.text();
                    else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                        forms << xml.readElementText();
                }
                // Two numerusform elements "a" and "b" give "a\nb"; with none, the collected text
                // is used as it stands.
                message.translation = forms.isEmpty() ? text : forms.join(QLatin1Char('\n'));
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete"))
                messages.append(message);
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// the project's file of that language ("de", "en", "hu")
inline QString path(const QString &language)
{
    // For "en" this is <sourceDir>/translations/BrontexUI_en.ts.
    return QDir(BX_Test::sourceDir() + QStringLiteral("/translations")).filePath(QStringLiteral("BrontexUI_%1.ts").arg(language));
}

}
