#include "BX_Util_Toast.h"

#include "BX_Util_StyleSheet.h"

#include <QFontMetrics>
#include <QPointer>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <limits>
#include <algorithm>

namespace {

QList<BX_Util_Toast *> &liveToasts()
{
    static QList<BX_Util_Toast *> toasts;
    return toasts;
}

// room around the text: border and padding of the toast's frame
const int toastMargin = 20;

QFont boldFont(const QFont &baseFont, int fontPx)
{
    QFont font = baseFont;
    if (fontPx > 0)
        font.setPixelSize(fontPx);
    font.setWeight(QFont::Bold);
    return font;
}

int widthOf(const QFontMetrics &metrics, const QString &text)
{
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
}

int heightOf(const QFontMetrics &metrics, const QString &line)
{
    return std::max(metrics.height(), metrics.boundingRect(line).height());
}

// the lines' size with the toast's margin
QSize sizeOfLines(const QStringList &lines, const QFontMetrics &metrics)
{
    int width = 0;
    int height = 0;
    for (const QString &line : lines) {
        width = std::max(width, widthOf(metrics, line));
        height += heightOf(metrics, line);
    }
    return QSize(width + toastMargin, height + toastMargin);
}

// one line of the text broken into lines of at most `width`, at spaces
// where it can, inside a word that alone is wider
QStringList wrapped(const QString &line, const QFontMetrics &metrics, int width)
{
    if (width <= 0 || widthOf(metrics, line) <= width)
        return {line};
    QStringList lines;
    QString current;
    for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
        if (widthOf(metrics, joined) <= width) {
            current = joined;
            continue;
        }
        if (!current.isEmpty())
            lines << current;
        current.clear();
        for (const QChar c : word) {
            if (!current.isEmpty() && widthOf(metrics, current + c) > width) {
                lines << current;
                current.clear();
            }
            current += c;
        }
    }
    if (!current.isEmpty())
        lines << current;
    return lines;
}

}

BX_Util_Toast::BX_Util_Toast(const QString &text, int fontPx, const QRect &area, unsigned int durationMs)
    : QLabel(nullptr)
{
    liveToasts().append(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("toast"));
    setAlignment(Qt::AlignCenter);
    setStyleSheet(BX_Util_StyleSheet::toast(fontPx));
    // measure with the font the style sheet gives, not the default one
    ensurePolished();

    // the label shows the lines as they were measured, so nothing it draws
    // is wider than the area
    const QStringList lines = toastLines(text, font(), fontPx, area.size());
    QStringList escaped;
    for (const QString &line : lines)
        escaped << line.toHtmlEscaped();
    setTextFormat(Qt::RichText);
    setText(escaped.join(QStringLiteral("<br>")));
    if (lines != toastLines(text, font(), fontPx))
        setToolTip(text);
    setGeometry(toastGeometry(sizeOfLines(lines, QFontMetrics(boldFont(font(), fontPx))), area));

    connect(&m_timer, &QTimer::timeout, this, &BX_Util_Toast::on_timeout);
    m_timer.setSingleShot(true);
    m_timer.start(int(std::min<unsigned int>(durationMs, unsigned(std::numeric_limits<int>::max()))));

    show();
    raise();
}

BX_Util_Toast::~BX_Util_Toast()
{
    liveToasts().removeAll(this);
}

QStringList BX_Util_Toast::toastLines(const QString &text, const QFont &baseFont, int fontPx, const QSize &limit)
{
    const QFontMetrics metrics(boldFont(baseFont, fontPx));
    const bool rich = Qt::mightBeRichText(text);
    const int width = limit.isValid() ? std::max(1, limit.width() - toastMargin) : 0;
    QStringList lines;
    static const QRegularExpression breaks(QStringLiteral("\\n|<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption);
    for (const QString &piece : text.split(breaks, Qt::KeepEmptyParts)) {
        const QString shown = rich ? QTextDocumentFragment::fromHtml(piece).toPlainText() : piece;
        if (shown.trimmed().isEmpty())
            continue; // an empty piece takes no room
        lines << wrapped(shown, metrics, width);
    }
    if (!limit.isValid() || lines.isEmpty())
        return lines;
    // as many lines as the height takes, one at least
    int kept = 0;
    for (int used = 0; kept < lines.size(); ++kept) {
        used += heightOf(metrics, lines.at(kept));
        if (kept > 0 && used > limit.height() - toastMargin)
            break;
    }
    if (kept < lines.size()) {
        lines = lines.mid(0, kept);
        QString last = metrics.elidedText(lines.last() + QStringLiteral(" \u2026"), Qt::ElideRight, width);
        // the ink of a glyph may reach past its advance
        while (last.size() > 1 && widthOf(metrics, last) > width)
            last.remove(last.size() - 2, 1);
        lines.last() = last;
    }
    return lines;
}

QSize BX_Util_Toast::toastSize(const QString &text, const QFont &baseFont, int fontPx, const QSize &limit)
{
    return sizeOfLines(toastLines(text, baseFont, fontPx, limit), QFontMetrics(boldFont(baseFont, fontPx)));
}

QRect BX_Util_Toast::toastGeometry(const QSize &size, const QRect &area)
{
    const int left = int(area.left() + (area.width() - size.width()) * 0.5);
    const int top = int(area.top() + (area.height() - size.height()) * 0.5);
    return QRect(left, top, size.width(), size.height());
}

QList<BX_Util_Toast *> BX_Util_Toast::openToasts()
{
    QList<BX_Util_Toast *> open;
    for (BX_Util_Toast *toast : liveToasts()) {
        if (!toast->m_closing)
            open.append(toast);
    }
    return open;
}

void BX_Util_Toast::killAllToasts()
{
    const QList<BX_Util_Toast *> toasts = openToasts();
    for (BX_Util_Toast *toast : toasts)
        toast->on_timeout();
}

void BX_Util_Toast::on_timeout()
{
    // A toast whose time is up is gone already; a second request (the timer
    // and killAllToasts meeting) must not close or delete it twice.
    if (m_closing)
        return;
    m_closing = true;
    m_timer.stop();
    close();
    deleteLater();
}
