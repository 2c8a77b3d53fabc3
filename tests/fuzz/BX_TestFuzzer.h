#pragma once
// The input generator of the fuzz tests: a fixed-seed stream of texts drawn
// from an alphabet, numbers at the edges of the int range, and mutations of a
// seed text (replaced, inserted, deleted and doubled characters).
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

namespace {

constexpr int kMaxLength = 160; // characters of one generated input

class Fuzzer
{
public:
    explicit Fuzzer(quint32 seed) : random(seed) {}

    int below(int n) { return n <= 0 ? 0 : int(random.bounded(quint32(n))); }
    bool chance(int percent) { return below(100) < percent; }

    // a text of pieces drawn from the alphabet (single characters or tokens)
    QString text(const QStringList &alphabet, int maxPieces)
    {
        QString out;
        const int n = below(maxPieces + 1);
        for (int i = 0; i < n && out.size() < kMaxLength; ++i)
            out += alphabet.at(below(int(alphabet.size())));
        return out;
    }

    // a number as text, often at the edges of the int range
    QString number()
    {
        static const QStringList edges{QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1"),
                                       QStringLiteral("7"), QStringLiteral("2147483647"),
                                       QStringLiteral("2147483648"), QStringLiteral("-2147483648"),
                                       QStringLiteral("4294967297"), QStringLiteral("99999999999999999999"),
                                       QStringLiteral(""), QStringLiteral(" 3"), QStringLiteral("+5"),
                                       QStringLiteral("1e3"), QStringLiteral("0x10"), QStringLiteral("2.5")};
        if (chance(40))
            return edges.at(below(int(edges.size())));
        return QString::number(qint64(random.generate()) - (qint64(1) << 31));
    }

    // bit-level damage: replaced, inserted, deleted and doubled characters
    QString mutate(const QString &seed)
    {
        QString out = seed;
        const int edits = 1 + below(4);
        for (int e = 0; e < edits; ++e) {
            const int at = out.isEmpty() ? 0 : below(int(out.size()));
            switch (below(5)) {
            case 0:
                if (!out.isEmpty())
                    out[at] = QChar(char16_t(below(128)));
                break;
            case 1:
                out.insert(at, QChar(char16_t(chance(80) ? below(128) : below(0x10000))));
                break;
            case 2:
                if (!out.isEmpty())
                    out.remove(at, 1 + below(3));
                break;
            case 3:
                out.insert(at, out.mid(at, below(12)));
                break;
            default:
                if (!out.isEmpty())
                    out[at] = QChar(char16_t(out.at(at).unicode() ^ (1u << below(16))));
                break;
            }
        }
        return out.left(kMaxLength * 2);
    }

private:
    QRandomGenerator random;
};

} // namespace
