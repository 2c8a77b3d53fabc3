#include "BX_Util_Toast.h"

#include "BX_Util_StyleSheet.h"

#include <QFontMetrics>
#include <QPointer>
#include <limits>
#include <algorithm>

namespace {

QList<BX_Util_Toast *> &liveToasts()
{
    static QList<BX_Util_Toast *> toasts;
    return toasts;
}

}

BX_Util_Toast::BX_Util_Toast(const QString &text, int fontPx, const QRect &area, unsigned int durationMs)
    : QLabel(nullptr)
{
    liveToasts().append(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("toast"));
    setText(text);
    setAlignment(Qt::AlignCenter);
    setStyleSheet(BX_Util_StyleSheet::toast(fontPx));
    // measure with the font the style sheet gives, not the default one
    ensurePolished();

    setGeometry(toastGeometry(toastSize(text, font(), fontPx), area));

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

QSize BX_Util_Toast::toastSize(const QString &text, const QFont &baseFont, int fontPx)
{
    QFont measureFont = baseFont;
    if (fontPx > 0)
        measureFont.setPixelSize(fontPx);
    measureFont.setWeight(QFont::Bold);
    const QFontMetrics metrics(measureFont);
    int width = 0;
    int height = 0;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString &line : lines) {
        const QStringList pieces = line.split(QStringLiteral("<br>"), Qt::KeepEmptyParts);
        for (const QString &piece : pieces) {
            if (piece.isEmpty())
                continue; // an empty piece measures 0 x 0
            const QRect bounds = metrics.boundingRect(piece);
            width = std::max(width, bounds.width());
            height += bounds.height();
        }
    }
    return QSize(width + 20, height + 20);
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
