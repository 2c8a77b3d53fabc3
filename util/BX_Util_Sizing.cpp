/*
 * Holds the user interface's sizing state: lengths proportional to the shorter side of the
 * available screen area, one zoom index per view kept within 0..7, and the two side panels'
 * stretched flags and widths. The constructor fixes the screen geometry (the override, else the
 * primary screen, else 1024x768 at 96 dpi) and only then loads indexes and widths from QSettings.
 * Every accepted index change and every width change writes all thirteen keys back. The
 * window-area and floating-panel rectangles are computed from this state on each call.
 */
#include "BX_Util_Sizing.h"

#include <QApplication>
#include <QWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>

namespace {

// Process-wide, so an override set before construction applies to every instance made afterwards;
// an existing instance keeps the geometry it copied.
struct ScreenOverride
{
    bool active = false;
    QRect geometry;
    int dpi = 96;
};

ScreenOverride &screenOverride()
{
    static ScreenOverride value;
    return value;
}

const char *const keyExplorer = "ExplorerSizeIndex";
const char *const keyTeam = "TeamSizeIndex";
const char *const keyTermin = "TerminSizeIndex";
const char *const keySpiel = "SpielSizeIndex";
const char *const keyPlaybook = "PlaybookSizeIndex";
const char *const keyVideo = "VideoSizeIndex";
const char *const keyWebBrowser = "WebBrowserSizeIndex";
const char *const keyClips = "ClipsSizeIndex";
const char *const keyVideoClips = "VideoClipsSizeIndex";
const char *const keyVideoController = "VideoControllerSizeIndex";
const char *const keySpielfeld = "SpielfeldSizeIndex";
const char *const keyExplorerWidth = "ExplorerWidgetWidth";
const char *const keyClipsWidth = "ClipsWidgetWidth";

// Index 3 maps to the factor 1.0 in sizeFactor(); it is used for a missing or non-numeric setting.
constexpr int defaultSizeIndex = 3;

}

void BX_Util_Sizing::setScreenOverride(const QRect &availableGeometry, int dotsPerInch)
{
    ScreenOverride &o = screenOverride();
    // A rectangle of zero or negative size leaves the override inactive, though its geometry and
    // dpi are still stored.
    o.active = availableGeometry.isValid();
    o.geometry = availableGeometry;
    // A non-positive DPI falls back to 96 so ptToPx and pxToPt never divide by zero.
    o.dpi = dotsPerInch > 0 ? dotsPerInch : 96;
}

void BX_Util_Sizing::clearScreenOverride()
{
    screenOverride() = ScreenOverride();
}

bool BX_Util_Sizing::hasScreenOverride()
{
    return screenOverride().active;
}

// The screen is read only here; later override calls do not reach an instance that already exists.
BX_Util_Sizing::BX_Util_Sizing()
    : QObject(nullptr)
{
    const ScreenOverride &o = screenOverride();
    if (o.active) {
        m_availableGeometry = o.geometry;
        m_screenResolution = o.dpi;
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        m_availableGeometry = screen->availableGeometry();
        // The physical DPI is truncated to an int, so 108.8 becomes 108.
        m_screenResolution = int(screen->physicalDotsPerInchX());
    }
    // Without any screen (or a degenerate one) every length would be zero
    // and the point conversions would divide by zero.
    if (!m_availableGeometry.isValid())
        m_availableGeometry = QRect(0, 0, 1024, 768);
    if (m_screenResolution <= 0)
        m_screenResolution = 96;
    // Settings come last because the width fallback and the width floor depend on the geometry set
    // above.
    readSettings();
}

int BX_Util_Sizing::clampedIndex(int index) const
{
    // Settings are untrusted: an index outside the zoom range would give
    // the widest factor and could never be stepped back by the zoom buttons.
    return std::clamp(index, m_minSizeIndex, m_maxSizeIndex);
}

void BX_Util_Sizing::readSettings()
{
    QSettings settings;
    auto index = [&](const char *key) {
        bool ok = false;
        // A non-numeric value gives 3; a number is clamped, so a stored 12 reads as 7 and -2 as 0.
        const int value = settings.value(QLatin1String(key), defaultSizeIndex).toInt(&ok);
        return ok ? clampedIndex(value) : defaultSizeIndex;
    };
    m_explorerSizeIndex = index(keyExplorer);
    m_teamSizeIndex = index(keyTeam);
    m_terminSizeIndex = index(keyTermin);
    m_spielSizeIndex = index(keySpiel);
    m_playbookSizeIndex = index(keyPlaybook);
    m_videoSizeIndex = index(keyVideo);
    m_webBrowserSizeIndex = index(keyWebBrowser);
    m_clipsSizeIndex = index(keyClips);
    m_videoClipsSizeIndex = index(keyVideoClips);
    m_videoControllerSizeIndex = index(keyVideoController);
    m_spielfeldSizeIndex = index(keySpielfeld);

    // The default panel width is a quarter of the screen width, 480 on a 1920-pixel-wide screen.
    const double quarter = m_availableGeometry.width() * 0.25;
    auto width = [&](const char *key) {
        bool ok = false;
        const int value = settings.value(QLatin1String(key), quarter).toInt(&ok);
        const int fallback = qRound(quarter);
        // A stored width below the narrowest stretched panel (or garbage)
        // would make the area rules produce negative widths.
        if (!ok)
            return fallback;
        // The floor is two side widths: on a 1080-pixel short side sideWidth is int(50.76) = 50,
        // so a stored 60 reads as 100.
        return std::max(value, 2 * sideWidth());
    };
    m_explorerWidgetWidth = width(keyExplorerWidth);
    m_clipsWidgetWidth = width(keyClipsWidth);
}

// All thirteen keys are written at once, so any single change rewrites every stored index and
// width.
void BX_Util_Sizing::writeSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(keyExplorer), m_explorerSizeIndex);
    settings.setValue(QLatin1String(keyTeam), m_teamSizeIndex);
    settings.setValue(QLatin1String(keyTermin), m_terminSizeIndex);
    settings.setValue(QLatin1String(keySpiel), m_spielSizeIndex);
    settings.setValue(QLatin1String(keyPlaybook), m_playbookSizeIndex);
    settings.setValue(QLatin1String(keyVideo), m_videoSizeIndex);
    settings.setValue(QLatin1String(keyWebBrowser), m_webBrowserSizeIndex);
    settings.setValue(QLatin1String(keyClips), m_clipsSizeIndex);
    settings.setValue(QLatin1String(keyVideoClips), m_videoClipsSizeIndex);
    settings.setValue(QLatin1String(keyVideoController), m_videoControllerSizeIndex);
    settings.setValue(QLatin1String(keySpielfeld), m_spielfeldSizeIndex);
    settings.setValue(QLatin1String(keyExplorerWidth), m_explorerWidgetWidth);
    settings.setValue(QLatin1String(keyClipsWidth), m_clipsWidgetWidth);
}

// --- lengths ---

int BX_Util_Sizing::smallDimensionLength() const
{
    return std::min(m_availableGeometry.width(), m_availableGeometry.height());
}

int BX_Util_Sizing::largeDimensionLength() const
{
    return std::max(m_availableGeometry.width(), m_availableGeometry.height());
}

int BX_Util_Sizing::sideWidth() const
{
    // 4.7% of the shorter screen side, truncated; it is the width of a collapsed side panel and
    // the base of the panel-width floor.
    return int(smallDimensionLength() * 0.047);
}

int BX_Util_Sizing::headerHeight() const
{
    // 4% truncated, so a 1080-pixel short side gives int(43.2) = 43 pixels.
    return int(smallDimensionLength() * 0.04);
}

int BX_Util_Sizing::scrollHeight() const
{
    return int(smallDimensionLength() * 0.5);
}

int BX_Util_Sizing::percentOfSmallDimension(const double &f) const
{
    return int(smallDimensionLength() * f);
}

double BX_Util_Sizing::ptToPx(const double &pt) const
{
    // A point is 1/72 inch, so at 96 dpi 12 pt gives 16 px; pxToPt is the inverse.
    return m_screenResolution * (pt / 72.0);
}

double BX_Util_Sizing::pxToPt(const double &px) const
{
    return px * 72.0 / m_screenResolution;
}

QFont BX_Util_Sizing::font(const int &size) const
{
    // A size of zero or below keeps the application font's own point size.
    QFont f = QApplication::font();
    if (size > 0)
        f.setPointSize(size);
    return f;
}

// Index 3 maps to 1.0, and 7 and every index above it share 2.0.
double BX_Util_Sizing::sizeFactor(const int &index)
{
    // compared unsigned: a negative index falls into the last column
    switch (static_cast<unsigned int>(index)) {
    case 0: return 0.5;
    case 1: return 0.6;
    case 2: return 0.8;
    case 3: return 1.0;
    case 4: return 1.2;
    case 5: return 1.4;
    case 6: return 1.7;
    default: return 2.0;
    }
}

// --- size indexes ---

bool BX_Util_Sizing::acceptIndex(int &member, const int &index)
{
    // An index outside 0..7, or one equal to the current value, is ignored: nothing is written and
    // the caller emits no signal.
    if (index < m_minSizeIndex || index > m_maxSizeIndex || index == member)
        return false;
    member = index;
    writeSettings();
    return true;
}

void BX_Util_Sizing::setExplorerSizeIndex(const int &index)
{
    if (acceptIndex(m_explorerSizeIndex, index))
        emit explorerSizeChanged();
}

void BX_Util_Sizing::setTeamSizeIndex(const int &index)
{
    if (acceptIndex(m_teamSizeIndex, index))
        emit teamSizeChanged();
}

void BX_Util_Sizing::setTerminSizeIndex(const int &index)
{
    if (acceptIndex(m_terminSizeIndex, index))
        emit terminSizeChanged();
}

void BX_Util_Sizing::setSpielSizeIndex(const int &index)
{
    if (acceptIndex(m_spielSizeIndex, index))
        emit spielSizeChanged();
}

void BX_Util_Sizing::setPlaybookSizeIndex(const int &index)
{
    if (acceptIndex(m_playbookSizeIndex, index))
        emit playbookSizeChanged();
}

void BX_Util_Sizing::setVideoSizeIndex(const int &index)
{
    if (acceptIndex(m_videoSizeIndex, index))
        emit videoSizeChanged();
}

void BX_Util_Sizing::setWebBrowserSizeIndex(const int &index)
{
    if (acceptIndex(m_webBrowserSizeIndex, index))
        emit webBrowserSizeChanged();
}

void BX_Util_Sizing::setClipsSizeIndex(const int &index)
{
    if (acceptIndex(m_clipsSizeIndex, index))
        emit clipsSizeChanged();
}

void BX_Util_Sizing::setVideoClipsSizeIndex(const int &index)
{
    if (acceptIndex(m_videoClipsSizeIndex, index))
        emit videoClipsSizeChanged();
}

void BX_Util_Sizing::setVideoControllerSizeIndex(const int &index)
{
    if (acceptIndex(m_videoControllerSizeIndex, index))
        emit videoControllerSizeChanged();
}

void BX_Util_Sizing::setSpielfeldSizeIndex(const int &index)
{
    acceptIndex(m_spielfeldSizeIndex, index);
}

// --- side panels ---

void BX_Util_Sizing::setExplorerStretched(const bool &stretched, const bool &animate)
{
    // The stretched state is not written to the settings, and with animate false no signal is
    // emitted.
    m_explorerStretched = stretched;
    if (animate)
        emit animateExplorerStretch();
}

void BX_Util_Sizing::setClipsStretched(const bool &stretched, const bool &animate)
{
    m_clipsStretched = stretched;
    if (animate)
        emit animateClipsStretch();
}

void BX_Util_Sizing::flipExplorerStretched()
{
    m_explorerStretched = !m_explorerStretched;
    // Unlike the setters, a flip always emits the animation signal.
    emit animateExplorerStretch();
}

void BX_Util_Sizing::flipClipsStretched()
{
    m_clipsStretched = !m_clipsStretched;
    emit animateClipsStretch();
}

void BX_Util_Sizing::stretchExplorer(const int &delta)
{
    if (!m_explorerStretched)
        return;
    // Drags resize only an expanded panel; the width never drops below two side widths and is
    // saved after every step.
    m_explorerWidgetWidth = std::max(m_explorerWidgetWidth + delta, 2 * sideWidth());
    writeSettings();
}

void BX_Util_Sizing::stretchClips(const int &delta)
{
    if (!m_clipsStretched)
        return;
    // a drag to the right makes the right panel narrower
    m_clipsWidgetWidth = std::max(m_clipsWidgetWidth - delta, 2 * sideWidth());
    writeSettings();
}

// --- window areas ---

int BX_Util_Sizing::nominalLeftWidth() const
{
    // A collapsed panel takes sideWidth and an expanded one its stored width, which
    // effectiveWidths may still shrink.
    return m_explorerStretched ? m_explorerWidgetWidth : sideWidth();
}

int BX_Util_Sizing::nominalRightWidth() const
{
    return m_clipsStretched ? m_clipsWidgetWidth : sideWidth();
}

void BX_Util_Sizing::effectiveWidths(int windowWidth, int &left, int &right) const
{
    const int s = sideWidth();
    const int l = nominalLeftWidth();
    const int r = nominalRightWidth();
    // over is how many pixels the two panels together exceed the window width.
    const int over = l + r - windowWidth;
    if (over <= 0) {
        left = l;
        right = r;
        return;
    }
    // room is what both panels can give up before reaching sideWidth; it is zero when both are
    // collapsed.
    const int room = (l - s) + (r - s);
    // When even side-width panels do not fit, both take sideWidth, and together they may be wider
    // than the window.
    if (over > room || room <= 0) {
        left = s;
        right = s;
        return;
    }
    // Each panel gives up a share of over in proportion to its own room: s=50, l=r=480 and window
    // 800 give over 160, room 860 and 400 each. Truncation may leave the sum a pixel short.
    left = int(l - double(over) * double(l - s) / double(room));
    right = int(r - double(over) * double(r - s) / double(room));
}

int BX_Util_Sizing::leftWidth(const int &windowWidth) const
{
    int l = 0, r = 0;
    effectiveWidths(windowWidth, l, r);
    return l;
}

int BX_Util_Sizing::rightWidth(const int &windowWidth) const
{
    int l = 0, r = 0;
    effectiveWidths(windowWidth, l, r);
    return r;
}

int BX_Util_Sizing::centerWidth(const int &windowWidth) const
{
    // This uses the nominal widths, so when the panels had to shrink the centre is zero wide
    // rather than the leftover.
    return std::max(0, windowWidth - nominalLeftWidth() - nominalRightWidth());
}

QRect BX_Util_Sizing::headerRect(const QSize &size) const
{
    return QRect(0, 0, size.width(), headerHeight());
}

QRect BX_Util_Sizing::leftWidgetRect(const QSize &size) const
{
    const int top = headerHeight();
    // QPoint corners are inclusive, hence the -1; the area starts below the header and reaches the
    // bottom.
    return QRect(QPoint(0, top), QPoint(leftWidth(size.width()) - 1, size.height() - 1));
}

QRect BX_Util_Sizing::centerWidgetRect(const QSize &size) const
{
    const int top = headerHeight();
    const int left = leftWidth(size.width());
    return QRect(QPoint(left, top), QPoint(left + centerWidth(size.width()) - 1, size.height() - 1));
}

QRect BX_Util_Sizing::rightWidgetRect(const QSize &size) const
{
    const int top = headerHeight();
    const int width = rightWidth(size.width());
    // The panel is placed flush with the window's right edge.
    const int left = size.width() - width;
    return QRect(QPoint(left, top), QPoint(left + width - 1, size.height() - 1));
}

// --- floating panels ---

QRect BX_Util_Sizing::floatingGeometry(const QRect &area, double verticalFactor) const
{
    // The panel prefers a 4:3 size of 40% by 30% of the screen's short side and must fit within
    // 90% of the area's width and 40% of its height.
    const int rw = area.width();
    const int rh = area.height();
    const int cw = int(0.4 * smallDimensionLength());
    const int ch = int(0.3 * smallDimensionLength());
    const int ew = int(0.9 * rw);
    const int eh = int(0.4 * rh);
    int width = cw;
    int height = ch;
    // An empty area gives infinite ratios: the panel is then fitted to it.
    const double fw = ew > 0 ? double(cw) / ew : 1e300;
    const double fh = eh > 0 ? double(ch) / eh : 1e300;
    // The larger ratio marks the binding side; above 1 the panel shrinks to that limit and keeps
    // 4:3. A 1080 short side gives 432x324; an 800x600 area gives limits 720x240 and ratios 0.6
    // and 1.35, so the panel becomes 320x240.
    if (fh > fw) {
        if (fh > 1.0) {
            height = eh;
            width = int(eh * 4.0 / 3.0);
        }
    } else if (fw > 1.0) {
        width = ew;
        height = int(ew * 3.0 * 0.25);
    }
    // The panel is centred horizontally, and verticalFactor places it within the spare height; the
    // example above with 0.9 gives x = 240 and y = int(360*0.9) = 324.
    const int x = int((rw - width) * 0.5);
    const int y = int((rh - height) * verticalFactor);
    return QRect(x, y, width, height);
}

QRect BX_Util_Sizing::videoControllerGeometry(const QRect &area) const
{
    // 0.9 puts the controller near the area's bottom.
    return floatingGeometry(area, 0.9);
}

QRect BX_Util_Sizing::videoClipGeometry(const QRect &area) const
{
    // 0.1 puts the clip panel near the area's top.
    return floatingGeometry(area, 0.1);
}

void BX_Util_Sizing::on_screenAdded()
{
}

void BX_Util_Sizing::on_screenRemoved()
{
}

// The tests use QRect's inclusive bottom and right, hence the +1. On a screen spanning rows
// 0..767, an anchor ending at 700 fits a 67-row popup below but not a 100-row one. Each candidate
// then passes through clampedPosition.
QPoint BX_Util_Sizing::popupPosition(const QRect &anchor, const QSize &popup, const QRect &screen)
{
    // below, starting at the anchor's left edge
    if (anchor.bottom() + 1 + popup.height() <= screen.bottom() + 1)
        return clampedPosition(QPoint(anchor.left(), anchor.bottom() + 1), popup, screen);
    // above
    if (anchor.top() - popup.height() >= screen.top())
        return clampedPosition(QPoint(anchor.left(), anchor.top() - popup.height()), popup, screen);
    // beside: right, else left, as high as the screen lets it
    if (anchor.right() + 1 + popup.width() <= screen.right() + 1)
        return clampedPosition(QPoint(anchor.right() + 1, anchor.top()), popup, screen);
    // Left is the last choice even when it does not fit; clampedPosition then moves it inside the
    // screen.
    return clampedPosition(QPoint(anchor.left() - popup.width(), anchor.top()), popup, screen);
}

QRect BX_Util_Sizing::screenOf(const QWidget *widget)
{
    // An active override wins over the widget's own screen, so every caller sees the same
    // geometry.
    if (hasScreenOverride())
        return screenOverride().geometry;
    QScreen *screen = widget ? widget->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all, the same 1024x768 fallback as in the constructor is used.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}
