// The legibility rule of the sizing service: the font floor, fitting a text
// into its room, and the check that names every text breaking the rule.
#include "BX_Util_Sizing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <limits>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <QVariant>
#include <algorithm>

namespace {

const char *const fullTextProperty = "bxFullText";
// set on a header whose titles end in "…" where they do not fit (elideTitles)
const char *const elidesTitlesProperty = "bxElidesTitles";

// A paint device that draws nothing and notes the font of every text drawn
// on it: a style sheet can give a header's sections a font of their own,
// which the header widget's font does not tell.
class TextFontEngine : public QPaintEngine
{
public:
    TextFontEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // QPaintEngine's own two polygon calls hand over to each other: a view
    // drawing its grid lines would never come back
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        if (!fonts.contains(item.text()))
            fonts.insert(item.text(), item.font());
        order += item.text();
    }
    Type type() const override { return QPaintEngine::User; }
    QHash<QString, QFont> fonts;
    // every text in the order drawn, one after the other (a text that
    // falls back to another face for a character comes in pieces)
    QString order;
};

class TextFontDevice : public QPaintDevice
{
public:
    explicit TextFontDevice(const QSize &size)
        : size(size)
    {
    }
    ~TextFontDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine; }
    QSize size;
    mutable TextFontEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

// the fonts the widget paints its texts in, by text
QHash<QString, QFont> paintedFonts(QWidget *w)
{
    TextFontDevice device(w->size().expandedTo(QSize(1, 1)));
    w->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.engine.fonts;
}

// every text the widget paints, one after the other (inside part alone
// when one is given: a view paints only what lies in the region asked for)
QString paintedText(QWidget *w, const QRegion &part = QRegion())
{
    TextFontDevice device(w->size().expandedTo(QSize(1, 1)));
    w->render(&device, QPoint(), part, QWidget::DrawChildren);
    return device.engine.order;
}

// what the user reads: mnemonics and rich text markup removed
QString readable(const QString &text, bool mnemonics)
{
    QString t = text;
    if (mnemonics) {
        t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        t.remove(QLatin1Char('&'));
        t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    }
    return t;
}

// whether the painted texts hold the title cut short with "…" (at least
// one of its letters before it)
bool paintedElided(const QString &painted, const QString &title)
{
    const QChar ellipsis(0x2026);
    for (qsizetype k = 1; k < title.size(); ++k) {
        const QString part = title.left(k);
        if (painted.contains(part + ellipsis) || painted.contains(part.trimmed() + ellipsis))
            return true;
    }
    return false;
}

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

int lineCount(const QString &text)
{
    return int(text.count(QLatin1Char('\n'))) + 1;
}

// a text shorter than its line height by this much still reads whole
int heightNeeded(const QFontMetrics &fm, const QString &text)
{
    return (lineCount(text) - 1) * fm.lineSpacing() + fm.ascent() + fm.descent() / 2;
}

bool isTouch(const QWidget *w)
{
    for (const QWidget *p = w; p; p = p->parentWidget()) {
        if (p->property("bxTouch").toBool())
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

// the part of the widget (in its own coordinates) that its ancestors leave
// on screen; a scroll area's viewport clips only in a direction it cannot scroll
QRect visiblePart(const QWidget *w, const QWidget *root)
{
    QRect r = w->rect();
    QPoint offset(0, 0); // the widget's origin in the current ancestor's coordinates
    const QWidget *child = w;
    // past a viewport that scrolls in a direction, nothing above clips in it:
    // what lies outside is reached by scrolling
    bool freeX = false;
    bool freeY = false;
    for (const QWidget *p = w->parentWidget(); p && !child->isWindow() && child != root;
         child = p, p = p->parentWidget()) {
        offset += child->pos();
        QRect clip = p->rect();
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget())) {
            if (area->viewport() == p) {
                // a hidden bar with a range still scrolls (by drag, wheel or arrow buttons)
                freeX = freeX || area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                    || area->horizontalScrollBar()->maximum() > 0;
                freeY = freeY || area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                    || area->verticalScrollBar()->maximum() > 0;
            }
        }
        if (freeX) {
            clip.setLeft(-1000000);
            clip.setRight(1000000);
        }
        if (freeY) {
            clip.setTop(-1000000);
            clip.setBottom(1000000);
        }
        r &= clip.translated(-offset);
    }
    return r;
}

struct Room
{
    int width = 0;
    int height = 0;
    bool wraps = false;
};

Room labelRoom(const QLabel *label)
{
    QRect r = label->contentsRect();
    const int m = label->margin();
    r.adjust(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = QFontMetrics(label->font()).horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        if (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))
            r.setWidth(r.width() - indent);
        if (label->alignment() & (Qt::AlignTop | Qt::AlignBottom))
            r.setHeight(r.height() - indent);
    }
    return {r.width(), r.height(), label->wordWrap()};
}

Room buttonRoom(const QAbstractButton *button)
{
    QStyle *style = button->style();
    if (auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(push);
        opt.text = push->text();
        opt.icon = push->icon();
        opt.iconSize = push->iconSize();
        if (push->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (push->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        QRect r = style->subElementRect(QStyle::SE_PushButtonContents, &opt, push);
        int w = r.width();
        if (!push->icon().isNull())
            w -= push->iconSize().width() + 4;
        if (push->menu())
            w -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, push);
        return {w, r.height(), false};
    }
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const bool check = qobject_cast<const QCheckBox *>(button);
        QRect r = style->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt,
                                        button);
        int w = r.width();
        if (!button->icon().isNull())
            w -= button->iconSize().width() + 4;
        // the contents rectangle reaches the widget's edge; the text starts after a small gap
        return {w - 1, r.height(), false};
    }
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        const int frame = 3;
        int w = tool->width() - 2 * frame;
        int h = tool->height() - 2 * frame;
        const bool hasIcon = !tool->icon().isNull();
        if (hasIcon && tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            w -= tool->iconSize().width() + 4;
        if (hasIcon && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            h -= std::min(tool->iconSize().height(), h);
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            w -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
        return {w, h, false};
    }
    return {button->width() - 8, button->height() - 4, false};
}

// whether a button shows its text at all
bool buttonShowsText(const QAbstractButton *button)
{
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return false;
        if (tool->arrowType() != Qt::NoArrow)
            return false;
    }
    return !button->text().isEmpty();
}

bool hasVisibleText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().trimmed().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return buttonShowsText(button) || !button->icon().isNull();
    return false;
}

class Checker
{
public:
    explicit Checker(QWidget *root)
        : root(root)
    {
    }

    void add(const QWidget *w, const QString &text, const QString &what, int room, int needed, int px)
    {
        BX_Util_Sizing::Finding f;
        f.objectName = w->objectName();
        f.className = QString::fromLatin1(w->metaObject()->className());
        f.text = text;
        f.what = what;
        f.room = room;
        f.needed = needed;
        f.fontPx = px;
        findings.append(f);
    }

    // a text of the widget (or of one of its sections) in a room
    void checkText(const QWidget *w, const QString &text, const QFont &font, Room room, const QRect &visible,
                   const QString &what = QString())
    {
        if (text.trimmed().isEmpty())
            return;
        const int px = QFontInfo(font).pixelSize();
        const int floor = isTouch(w) ? BX_Util_Sizing::minimumTouchFontPx : BX_Util_Sizing::minimumFontPx;
        if (px < floor)
            add(w, text, what.isEmpty() ? QStringLiteral("font below the floor") : what + QStringLiteral(": font below the floor"),
                floor, floor, px);
        const QFontMetrics fm(font);
        // what the ancestors cut off is taken from the room
        room.width -= std::max(0, w->width() - visible.width());
        room.height -= std::max(0, w->height() - visible.height());
        if (room.wraps) {
            const QRect needed = fm.boundingRect(QRect(0, 0, std::max(1, room.width), 100000), Qt::TextWordWrap, text);
            if (needed.width() > room.width)
                add(w, text, what.isEmpty() ? QStringLiteral("word wider than its room") : what, room.width,
                    needed.width(), px);
            else if (needed.height() - fm.descent() / 2 - fm.leading() > room.height)
                add(w, text, what.isEmpty() ? QStringLiteral("wrapped text higher than its room") : what, room.height,
                    needed.height(), px);
            return;
        }
        const int width = widestLine(fm, text);
        if (width > room.width)
            add(w, text, what.isEmpty() ? QStringLiteral("text wider than its room") : what, room.width, width, px);
        else if (heightNeeded(fm, text) > room.height)
            add(w, text, what.isEmpty() ? QStringLiteral("text higher than its room") : what, room.height,
                heightNeeded(fm, text), px);
    }

    void checkHeader(QHeaderView *header, const QRect &visible)
    {
        const QAbstractItemModel *model = header->model();
        if (!model)
            return;
        // the font each title is really painted in (a style sheet's section rule)
        const QHash<QString, QFont> painted = paintedFonts(header);
        QString paintedAll;
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const int count = header->count();
        for (int visual = 0; visual < count; ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical) || header->sectionSize(logical) <= 0)
                continue;
            const int pos = header->sectionViewportPosition(logical);
            const int size = header->sectionSize(logical);
            const bool horizontal = header->orientation() == Qt::Horizontal;
            const int extent = horizontal ? header->viewport()->width() : header->viewport()->height();
            if (pos + size <= 0 || pos >= extent)
                continue;
            const QString text = model->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
            QFont font = header->font();
            const QVariant f = model->headerData(logical, header->orientation(), Qt::FontRole);
            if (f.canConvert<QFont>())
                font = f.value<QFont>().resolve(header->font());
            // of the two, the one that makes the title wider counts
            for (const QString &line : text.split(QLatin1Char('\n')))
                if (painted.contains(line)
                    && QFontMetrics(painted.value(line)).horizontalAdvance(line)
                        > QFontMetrics(font).horizontalAdvance(line)) {
                    font = painted.value(line);
                    break;
                }
            Room room;
            // a section partly scrolled out of the viewport is reached by scrolling
            if (horizontal) {
                room.width = size - 2 * margin;
                if (header->isSortIndicatorShown() && header->sortIndicatorSection() == logical)
                    room.width -= header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
                room.height = header->height() - 4;
            } else {
                room.width = header->width() - 2 * margin;
                room.height = size - 2;
            }
            const QString what = QStringLiteral("header section %1").arg(logical);
            // a header that shortens its titles with "…" and shows them
            // whole as tooltips keeps to the rule where it does that
            if (header->property(elidesTitlesProperty).toBool() && !text.contains(QLatin1Char('\n'))) {
                if (paintedAll.isNull())
                    paintedAll = paintedText(header);
                if (!paintedAll.contains(text) && paintedElided(paintedAll, text))
                    room.width = std::numeric_limits<int>::max() / 2;
            }
            QRect sectionVisible = header->rect();
            Q_UNUSED(visible);
            checkText(header, text, font, room, sectionVisible, what);
        }
    }

    void checkOverlaps(const QWidget *parent)
    {
        QList<const QWidget *> shown;
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<const QWidget *>(o);
            if (w && !w->isWindow() && w->isVisible() && hasVisibleText(w))
                shown.append(w);
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect both = shown.at(i)->geometry() & shown.at(j)->geometry();
                if (both.width() > 2 && both.height() > 2) {
                    const QWidget *a = shown.at(i);
                    const QWidget *b = shown.at(j);
                    add(a, textOf(a), QStringLiteral("drawn over %1").arg(b->objectName()), 0, both.width(),
                        QFontInfo(a->font()).pixelSize());
                }
            }
    }

    static QString textOf(const QWidget *w)
    {
        if (auto *label = qobject_cast<const QLabel *>(w))
            return label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            return button->text();
        return QString();
    }

    void walk(QWidget *w)
    {
        if (!w->isVisible())
            return;
        const QRect visible = visiblePart(w, root);
        if (visible.isEmpty() && w != root && hasVisibleText(w)) {
            // shown, but cut away whole by a parent that neither grows nor scrolls
            add(w, textOf(w), QStringLiteral("cut off entirely"), 0, w->width(), QFontInfo(w->font()).pixelSize());
        } else if (!visible.isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(w)) {
                QString text = label->text();
                const bool rich = label->textFormat() == Qt::RichText
                    || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
                if (rich)
                    text = QTextDocumentFragment::fromHtml(text).toPlainText();
                checkText(label, readable(text, label->buddy() != nullptr), label->font(), labelRoom(label), visible);
            } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                if (buttonShowsText(button))
                    checkText(button, readable(button->text(), true), button->font(), buttonRoom(button), visible);
            } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
                if (!box->title().isEmpty()) {
                    Room room{box->width() - 16, QFontMetrics(box->font()).height(), false};
                    checkText(box, readable(box->title(), true), box->font(), room, visible,
                              QStringLiteral("group title"));
                }
            } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
                const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
                for (int i = 0; i < tabs->count(); ++i) {
                    if (!tabs->isTabVisible(i))
                        continue;
                    const QRect r = tabs->tabRect(i);
                    if (!r.intersects(tabs->rect()))
                        continue;
                    int width = r.width() - space;
                    if (!tabs->tabIcon(i).isNull())
                        width -= tabs->iconSize().width() + 4;
                    Room room{width, r.height() - 4, false};
                    checkText(tabs, readable(tabs->tabText(i), true), tabs->font(), room, tabs->rect(),
                              QStringLiteral("tab %1").arg(i));
                }
            } else if (auto *header = qobject_cast<QHeaderView *>(w)) {
                checkHeader(header, visible);
            } else if (auto *box = qobject_cast<QAbstractSpinBox *>(w)) {
                // a date or number field whose value loses digits
                if (QLineEdit *edit = box->findChild<QLineEdit *>()) {
                    Room room{edit->width() - 4, edit->height(), false};
                    checkText(box, edit->text(), edit->font(), room, visible, QStringLiteral("field value cut"));
                }
            }
        }
        checkOverlaps(w);
        for (QObject *o : w->children()) {
            auto *child = qobject_cast<QWidget *>(o);
            if (child && !child->isWindow())
                walk(child);
        }
    }

    QWidget *root;
    QList<BX_Util_Sizing::Finding> findings;
};

}

int BX_Util_Sizing::legiblePx(int px, bool touch)
{
    return std::max(px, touch ? minimumTouchFontPx : minimumFontPx);
}

int BX_Util_Sizing::fittingPx(QFont font, const QString &text, int room, int px, bool touch)
{
    const int floor = touch ? minimumTouchFontPx : minimumFontPx;
    for (px = std::max(px, floor); px > floor; --px) {
        font.setPixelSize(px);
        if (widestLine(QFontMetrics(font), text) <= room)
            return px;
    }
    return floor;
}

QString BX_Util_Sizing::wrapped(const QFont &font, const QString &text, int room, int maxLines)
{
    const QFontMetrics fm(font);
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    for (const QString &word : words) {
        if (fm.horizontalAdvance(word) > room)
            return QString();
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    if (lines.size() > maxLines)
        return QString();
    return lines.join(QLatin1Char('\n'));
}

QString BX_Util_Sizing::wrappedElided(const QFont &font, const QString &text, int room, int maxLines)
{
    const QFontMetrics fm(font);
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    room = std::max(room, 1);
    maxLines = std::max(maxLines, 1);
    QStringList lines;
    QString line;
    int next = 0;
    for (; next < words.size(); ++next) {
        const QString &word = words.at(next);
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(longer) <= room) {
            line = longer;
            continue;
        }
        if (line.isEmpty() || lines.size() + 1 == maxLines)
            break; // a word wider than a line, or no line left: the rest is elided
        lines.append(line);
        line.clear();
        --next; // the word starts the next line
    }
    if (next < words.size()) {
        // the last line takes what is left and ends in an ellipsis
        QString rest = line;
        for (int i = next; i < words.size(); ++i)
            rest += (rest.isEmpty() ? QString() : QStringLiteral(" ")) + words.at(i);
        line = fm.elidedText(rest, Qt::ElideRight, room);
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

bool BX_Util_Sizing::showFitting(QWidget *widget, const QString &text)
{
    if (!widget)
        return false;
    widget->setProperty(fullTextProperty, text);
    int room = 0;
    if (auto *label = qobject_cast<QLabel *>(widget))
        room = labelRoom(label).width;
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        room = buttonRoom(button).width;
    const QFontMetrics fm(widget->font());
    const bool fits = widestLine(fm, text) <= room;
    const QString shown = fits ? text : fm.elidedText(text, Qt::ElideRight, std::max(0, room));
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text() != shown)
            label->setText(shown);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (button->text() != shown)
            button->setText(shown);
    }
    widget->setToolTip(fits ? QString() : text);
    return fits;
}

QString BX_Util_Sizing::fullText(const QWidget *widget)
{
    if (!widget)
        return QString();
    const QVariant full = widget->property(fullTextProperty);
    if (full.isValid())
        return full.toString();
    return Checker::textOf(widget);
}

void BX_Util_Sizing::fitColumns(QTableView *table)
{
    if (!table || !table->model())
        return;
    QHeaderView *header = table->horizontalHeader();
    header->ensurePolished();
    table->resizeColumnsToContents();
    int widestTitle = 0;
    // titles set apart from each other, so that a row of short ones does not
    // read as one word; a table without rows gives each titled column about
    // the width of a date, the values it will hold are not known yet
    const QFontMetrics metrics(header->font());
    const bool empty = table->model()->rowCount() == 0;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        int title = header->sectionSizeHint(column);
        if (!table->model()->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty()) {
            title += 2 * metrics.averageCharWidth();
            if (empty)
                title = std::max(title, metrics.horizontalAdvance(QStringLiteral("00.00.0000")) + 2 * metrics.averageCharWidth());
        }
        if (header->sectionResizeMode(column) == QHeaderView::Stretch)
            widestTitle = std::max(widestTitle, title);
        else if (header->sectionSize(column) < title)
            header->resizeSection(column, title);
    }
    if (widestTitle > header->minimumSectionSize())
        header->setMinimumSectionSize(widestTitle);
}

namespace {

// The whole title of a section that its header paints shortened, as the
// tooltip of that section.
class TitleTips : public QObject
{
public:
    explicit TitleTips(QHeaderView *header)
        : QObject(header)
        , header(header)
        , viewport(header->viewport())
    {
        setObjectName(QStringLiteral("bxTitleTips"));
        viewport->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The viewport still sends events while the header tears it down, when
        // the header is no longer a scroll area: decide on the pointer kept
        // and the event's type before touching the header at all.
        if (watched != viewport || event->type() != QEvent::ToolTip || !header->model())
            return false;
        const auto *help = static_cast<QHelpEvent *>(event);
        const QPoint pos = help->pos();
        const int logical = header->logicalIndexAt(header->orientation() == Qt::Horizontal ? pos.x() : pos.y());
        if (logical < 0 || !BX_Util_Sizing::isTitleElided(header, logical))
            return false; // the model's own tooltip, if any
        const QString title = header->model()->headerData(logical, header->orientation(), Qt::DisplayRole).toString();
        const int at = header->sectionViewportPosition(logical);
        const int size = header->sectionSize(logical);
        const QRect section = header->orientation() == Qt::Horizontal ? QRect(at, 0, size, header->height())
                                                                       : QRect(0, at, header->width(), size);
        QToolTip::showText(help->globalPos(), title, viewport, section);
        return true;
    }

private:
    QHeaderView *header;
    QWidget *viewport;
};

// Sets the list's least width from its entries just before the box opens
// it: the mouse press and the keys that open a box reach the box first.
class DropDownWidth : public QObject
{
public:
    explicit DropDownWidth(QComboBox *box)
        : QObject(box)
        , box(box)
    {
        setObjectName(QStringLiteral("bxDropDownWidth"));
        box->installEventFilter(this);
    }

    void fit()
    {
        QAbstractItemView *view = box->view();
        if (!view || !box->model())
            return;
        view->ensurePolished();
        int widest = 0;
        for (int row = 0; row < box->count(); ++row)
            widest = std::max(widest, view->sizeHintForIndex(
                                          box->model()->index(row, box->modelColumn(), box->rootModelIndex()))
                                          .width());
        int needed = widest + 2 * view->frameWidth();
        if (box->count() > box->maxVisibleItems())
            needed += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        // never less than the box, which Qt gives the list anyway
        view->setMinimumWidth(needed);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
            fit();
        return false;
    }

private:
    QComboBox *box;
};

}

void BX_Util_Sizing::elideTitles(QHeaderView *header)
{
    if (!header)
        return;
    header->setTextElideMode(Qt::ElideRight);
    header->setProperty(elidesTitlesProperty, true);
    if (!header->findChild<TitleTips *>(QStringLiteral("bxTitleTips"), Qt::FindDirectChildrenOnly))
        new TitleTips(header);
}

bool BX_Util_Sizing::isTitleElided(QHeaderView *header, int logicalIndex)
{
    if (!header || !header->model() || logicalIndex < 0 || logicalIndex >= header->count())
        return false;
    const QString title = header->model()->headerData(logicalIndex, header->orientation(), Qt::DisplayRole).toString();
    if (title.trimmed().isEmpty())
        return false;
    // what the header really paints: its style sheet, margins and sort
    // mark all take their part of the section
    const QString painted = paintedText(header);
    for (const QString &line : title.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !painted.contains(line))
            return true;
    return false;
}

void BX_Util_Sizing::openDropDownsWhole(QComboBox *box)
{
    if (!box)
        return;
    auto *width = box->findChild<DropDownWidth *>(QStringLiteral("bxDropDownWidth"), Qt::FindDirectChildrenOnly);
    if (!width)
        width = new DropDownWidth(box);
    width->fit();
}

void BX_Util_Sizing::openDropDownsWhole(QWidget *root)
{
    if (!root)
        return;
    for (QComboBox *box : root->findChildren<QComboBox *>())
        openDropDownsWhole(box);
}

int BX_Util_Sizing::spinBoxMinimumWidth(const QAbstractSpinBox *box, const QString &text)
{
    if (!box)
        return 0;
    QStyleOptionSpinBox opt;
    opt.initFrom(box);
    opt.rect = QRect(0, 0, 400, std::max(box->height(), 20));
    opt.frame = box->hasFrame();
    opt.buttonSymbols = box->buttonSymbols();
    opt.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (box->buttonSymbols() != QAbstractSpinBox::NoButtons)
        opt.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect field = box->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, box);
    const int around = opt.rect.width() - field.width();
    // the line edit's own text margins and cursor
    return QFontMetrics(box->font()).horizontalAdvance(text) + around + 6;
}

QString BX_Util_Sizing::Finding::toString() const
{
    return QStringLiteral("%1 (%2) \"%3\": %4, room %5 px, needs %6 px, font %7 px")
        .arg(objectName.isEmpty() ? QStringLiteral("<unnamed>") : objectName, className, text, what)
        .arg(room)
        .arg(needed)
        .arg(fontPx);
}

QList<BX_Util_Sizing::Finding> BX_Util_Sizing::legibilityFindings(QWidget *root)
{
    if (!root)
        return {};
    Checker checker(root);
    checker.walk(root);
    return checker.findings;
}

QSize BX_Util_Sizing::minimumWindowSize(const QRect &available)
{
    // room for the header's buttons and one view beside the side panels
    const int w = std::min(available.width(), std::max(640, available.width() / 3));
    const int h = std::min(available.height(), std::max(480, available.height() / 3));
    return QSize(w, h);
}

QRect BX_Util_Sizing::clampedWindowGeometry(const QRect &geometry, const QRect &available, const QSize &minimum)
{
    if (!available.isValid())
        return geometry;
    const int w = std::clamp(geometry.width(), std::min(minimum.width(), available.width()), available.width());
    const int h = std::clamp(geometry.height(), std::min(minimum.height(), available.height()), available.height());
    const QPoint topLeft = clampedPosition(geometry.topLeft(), QSize(w, h), available);
    return QRect(topLeft, QSize(w, h));
}

QPoint BX_Util_Sizing::clampedPosition(const QPoint &topLeft, const QSize &size, const QRect &bounds)
{
    const int x = std::max(bounds.left(), std::min(topLeft.x(), bounds.left() + bounds.width() - size.width()));
    const int y = std::max(bounds.top(), std::min(topLeft.y(), bounds.top() + bounds.height() - size.height()));
    return QPoint(x, y);
}

QString BX_Util_Sizing::paintedText(QWidget *widget)
{
    return ::paintedText(widget);
}

QString BX_Util_Sizing::paintedText(QWidget *widget, const QRect &part)
{
    // an empty part paints nothing (an empty region would mean the whole widget)
    const QRect inside = part & widget->rect();
    return inside.isEmpty() ? QString() : ::paintedText(widget, QRegion(inside));
}
