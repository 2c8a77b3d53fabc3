#pragma once
// Reading back a written PDF with poppler's command-line tools: the size of
// each page and the text. The tests that call these need pdfinfo and
// pdftotext (Debian's poppler-utils).
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace BX_Test {

// a program's standard output, or a line saying it did not finish
inline QString runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QStringLiteral("did not finish: ") + program;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// "842 x 595" for each page (points, fractions dropped), from pdfinfo
inline QStringList pdfPageSizes(const QString &file)
{
    QStringList sizes;
    const QString info = runProgram(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                                 QStringLiteral("-l"), QStringLiteral("20"), file});
    for (const QString &line : info.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Page")) || !line.contains(QStringLiteral("size:")))
            continue;
        const QString value = line.section(QStringLiteral("size:"), 1).trimmed();
        sizes << value.section(QStringLiteral(" pts"), 0, 0).remove(QRegularExpression(QStringLiteral("\\.\\d+")));
    }
    return sizes;
}

// the text of every page; extra arguments go before the file (e.g. "-layout")
inline QString pdfText(const QString &file, const QStringList &options = {})
{
    // the PDF keeps ligatures ("ff" as one glyph): compare in compatibility form
    return runProgram(QStringLiteral("pdftotext"), QStringList(options) << file << QStringLiteral("-"))
        .normalized(QString::NormalizationForm_KC);
}

}
