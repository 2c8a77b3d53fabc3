#include "BX_Util_String.h"

#include "BX_Util_Global.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

BX_Util_String BX_Util_String::stringFromValues(int n, int total)
{
    QString percent;
    if (total == 0) {
        percent = QStringLiteral("-");
    } else {
        // Truncated toward zero (2 of 3 is 66 %, -1 of 3 is -33 %). Integer
        // arithmetic, because n / total * 100 in binary floating point makes
        // 29 of 100 come out as 28 %.
        const qint64 value = static_cast<qint64>(n) * 100 / total;
        percent = QStringLiteral("%1 %").arg(value);
    }
    return QObject::tr("%1  (%2 von %3)").arg(percent).arg(n).arg(total);
}

BX_Util_String BX_Util_String::normalizeString(QPainter *painter, const QString &text, int width)
{
    // An inactive painter still answers with Qt's default font; without any
    // painter we measure in the default font as well.
    const QFontMetrics metrics = painter ? painter->fontMetrics() : QFontMetrics(QFont());
    const auto fits = [&metrics, width](const QString &s) {
        return metrics.boundingRect(s).width() <= width;
    };
    // Only a line made of one word that is too wide on its own is shortened;
    // a line of several words never loses one.
    const auto finished = [&fits](const QString &line, int words) {
        if (words == 1 && !fits(line))
            return line.left(4) + QStringLiteral("...");
        return line;
    };

    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    const QStringList sourceLines = text.split(lineBreaks, Qt::SkipEmptyParts);

    QString result;
    for (int i = 0; i < sourceLines.size(); ++i) {
        const QString &sourceLine = sourceLines.at(i);
        if (i > 0)
            result += QLatin1Char('\n');
        if (fits(sourceLine)) {
            result += QLatin1Char(' ') + sourceLine;
            continue;
        }

        const QStringList words = sourceLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString line;     // the output line being built, every word preceded by a blank
        QString probe;    // what is measured
        int wordsInLine = 0;
        for (const QString &word : words) {
            probe += QLatin1Char(' ') + word;
            if (fits(probe)) {
                line += QLatin1Char(' ') + word;
                ++wordsInLine;
                continue;
            }
            if (wordsInLine > 0) {
                // the word does not fit beside the others: it opens the next line
                result += finished(line, wordsInLine) + QLatin1Char('\n');
            }
            // else: the very first word of the source line is too wide by itself;
            // it gets a line of its own and is shortened there
            probe = word;
            line = QLatin1Char(' ') + word;
            wordsInLine = 1;
        }
        result += finished(line, wordsInLine);
    }
    return result;
}

BX_Util_String BX_Util_String::nameNumberString(const QString &name, int number)
{
    if (name.isEmpty()) {
        if (number == 0)
            return BX_Util_Global::trDash();
        return QStringLiteral(" %1").arg(number);
    }
    if (number == 0)
        return name;
    return QStringLiteral(" %1:   %2").arg(number).arg(name);
}

int BX_Util_String::nStringRows(const QString &text)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]"));
    const int rows = text.split(lineBreaks, Qt::SkipEmptyParts).size();
    return rows > 0 ? rows : 1;
}

namespace {

// The word with each code point folded as a case-insensitive comparison
// folds it (a lone surrogate stays itself, as it does there), so two words
// compare equal without regard to case exactly when their folded forms are
// equal.
QString foldedWord(const QString &word)
{
    QString folded;
    folded.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word.at(i);
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate())
            codePoint = QChar::surrogateToUcs4(c, word.at(++i));
        const char32_t f = QChar::toCaseFolded(codePoint);
        if (QChar::requiresSurrogates(f)) {
            folded.append(QChar(QChar::highSurrogate(f)));
            folded.append(QChar(QChar::lowSurrogate(f)));
        } else {
            folded.append(QChar(char16_t(f)));
        }
    }
    return folded;
}

}

QString BX_Util_String::foldedName(const QString &text)
{
    return foldedWord(text);
}

int BX_Util_String::isSameName(const BX_Util_String &other) const
{
    if (compare(other, Qt::CaseInsensitive) == 0)
        return 1;

    const QStringList words = split(QLatin1Char(' '), Qt::KeepEmptyParts);
    const QStringList otherWords = other.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (words.size() != otherWords.size())
        return 0;
    // The words of the other name are not used up: each word only has to
    // occur there. A set of their case-folded forms keeps the comparison
    // linear in the length of the names.
    QSet<QString> otherFolded;
    otherFolded.reserve(otherWords.size());
    for (const QString &otherWord : otherWords)
        otherFolded.insert(foldedWord(otherWord));
    for (const QString &word : words) {
        if (!otherFolded.contains(foldedWord(word)))
            return 0;
    }
    return 2;
}

QString BX_Util_String::csvValue(const QString &value, QChar comma)
{
    QString text = value;
    text.replace(QLatin1Char(','), comma);
    text = BX_Util_String(text).csvString();
    const QString start = text.trimmed();
    if (!start.isEmpty() && start != QLatin1String("-") && QStringLiteral("=+-@").contains(start.front()))
        text.prepend(QLatin1Char('\''));
    return text;
}

QString BX_Util_String::csvString()
{
    replace(QLatin1Char(','), QLatin1Char(';'));
    // No line break of any kind may end a CSV record early; "\r\n" counts as one.
    QString field = *this;
    field.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    field.replace(QLatin1Char('\n'), QLatin1Char('\t'));
    field.replace(QLatin1Char('\r'), QLatin1Char('\t'));
    return field;
}
