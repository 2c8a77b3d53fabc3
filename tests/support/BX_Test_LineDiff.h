#pragma once
// Two lists of what a test read, compared line by line, for a failure
// message that names only the lines that differ.
#include <QStringList>

namespace BX_Test {

// "index: [a's line] vs [b's line]" for every index where the lists differ
inline QStringList differingLines(const QStringList &a, const QStringList &b)
{
    QStringList out;
    for (int i = 0; i < qMax(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            out << QStringLiteral("%1: [%2] vs [%3]").arg(i).arg(a.value(i), b.value(i));
    return out;
}

} // namespace BX_Test
