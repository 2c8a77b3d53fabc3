/*
 * Builds the Qt style sheet texts of the program's widgets in one dark colour scheme, with fonts
 * sized from a pixel value. Helpers in the anonymous namespace assemble rules of the form
 * "selector { decl; }" from declaration lists, a shared font block and a scroll bar block. Each
 * public method puts its rules together with the placeholders %1 (font size), %2 and %3 (sizes
 * derived from the font) and passes the text through fill. fill raises the font size to
 * BX_Util_Sizing's floor and scales the derived sizes by the same factor. Composite sheets such as
 * dialog and application join sheets that are already filled; font and pushButtonHeight give
 * matching fonts and heights, and apply sets a sheet only when it differs.
 */
#include "BX_Util_StyleSheet.h"

#include "BX_Util_Sizing.h"

#include <algorithm>
#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <array>

namespace {

// "selector { decl; decl; }" - every declaration followed by "; "
QString rule(const QString &selector, const QStringList &declarations)
{
    // Each declaration is written as given and followed by "; ", so an empty declaration leaves a
    // bare "; " in the rule.
    QString text = selector + QStringLiteral(" { ");
    for (const QString &d : declarations)
        text += d + QStringLiteral("; ");
    return text + QLatin1Char('}');
}

// The size is left as the placeholder %1. Any text that uses this block must pass through fill, or
// the literal "%1px" reaches Qt. The list is built once and returned by reference.
const QStringList &fontBlock()
{
    static const QStringList block = {QStringLiteral("font-family: Helvetica"), QStringLiteral("font-style: normal"),
                                      QStringLiteral("font-size: %1px"), QStringLiteral("font-weight: bold")};
    return block;
}

// the menus write the weight before the size
const QStringList &menuFontBlock()
{
    // These are the same four declarations as fontBlock's, with only their order changed, and they
    // use the same %1 placeholder.
    static const QStringList block = {QStringLiteral("font-family: Helvetica"), QStringLiteral("font-style: normal"),
                                      QStringLiteral("font-weight: bold"), QStringLiteral("font-size: %1px")};
    return block;
}

// every font size written into a style sheet keeps the program's floor; the
// sizes taken from the font (a header's height, a scroll bar's width) grow
// with it, or a title raised to the floor would not fit its row
QString fill(QString text, int fontPx, double second = 0.0, double third = 0.0)
{
    // Example: if the floor raised a fontPx of 10 to 12, a second size of 7 would become 8.4 and a
    // third size of 17 would become 20.4.
    const int legible = BX_Util_Sizing::legiblePx(fontPx);
    // The fontPx > 0 test keeps the division away from zero. When the floor leaves the size as it
    // is, or lowers it, the derived sizes stay unscaled.
    if (fontPx > 0 && legible > fontPx) {
        second *= double(legible) / fontPx;
        third *= double(legible) / fontPx;
    }
    // QString::replace substitutes every occurrence, unlike arg. Each "%1px" of all the rules
    // joined into text therefore gets the same value. A %2 or %3 that is present without a size
    // passed in becomes "0".
    text.replace(QStringLiteral("%1"), QString::number(legible));
    // When second is 14 * 0.7, which in binary floating point is 9.799999999999999, sizeText
    // writes "9.8".
    text.replace(QStringLiteral("%2"), BX_Util_StyleSheet::sizeText(second));
    text.replace(QStringLiteral("%3"), BX_Util_StyleSheet::sizeText(third));
    return text;
}

// sizePlaceholder chooses which of fill's derived sizes, "%2" or "%3", becomes the bar's
// thickness. The block must therefore go through fill together with a matching size. The vertical
// rules come first, then the horizontal ones, and the add-line and sub-line controls are sized to
// zero.
QString scrollBarBlock(const QString &track, const QString &sizePlaceholder)
{
    const QString handleV = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(153, 153, 153), stop: 0.5 rgb(70, 70, 70), stop:1 rgb(50, 50, 50))");
    const QString addV = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 rgb(153, 153, 153), stop: 0.5 rgb(70, 70, 70),  stop:1 rgb(50, 50, 50))");
    const QString subV = QStringLiteral(
        "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0  rgb(153, 153, 153), stop: 0.5 rgb(70, 70, 70),  stop:1 rgb(50, 50, 50))");
    // The direction of the gradient is turned by a plain text replacement. This works only while
    // every gradient above contains exactly "x2:1, y2:0".
    auto horizontal = [](QString gradient) {
        return gradient.replace(QStringLiteral("x2:1, y2:0"), QStringLiteral("x2:0, y2:1"));
    };
    QString text;
    // The track colour is the background of the bar itself. The thickness is the placeholder plus
    // "px", which fill later turns into a number.
    text += rule(QStringLiteral("QScrollBar:vertical"),
                 {QStringLiteral("border: none"), QStringLiteral("background: ") + track,
                  QStringLiteral("width:") + sizePlaceholder + QStringLiteral("px"), QStringLiteral("margin: 0px 0px 0px 0px")});
    text += rule(QStringLiteral("QScrollBar::handle:vertical"), {handleV, QStringLiteral("min-height: 0px")});
    text += rule(QStringLiteral("QScrollBar::add-line:vertical"),
                 {addV, QStringLiteral("height: 0px"), QStringLiteral("subcontrol-position: bottom"),
                  QStringLiteral("subcontrol-origin: margin")});
    text += rule(QStringLiteral("QScrollBar::sub-line:vertical"),
                 {subV, QStringLiteral("height: 0 px"), QStringLiteral("subcontrol-position: top"),
                  QStringLiteral("subcontrol-origin: margin")});
    text += rule(QStringLiteral("QScrollBar:horizontal"),
                 {QStringLiteral("border: none"), QStringLiteral("background: ") + track,
                  QStringLiteral("height:") + sizePlaceholder + QStringLiteral("px"), QStringLiteral("margin: 0px 0px 0px 0px")});
    text += rule(QStringLiteral("QScrollBar::handle:horizontal"), {horizontal(handleV), QStringLiteral("min-width: 0px")});
    text += rule(QStringLiteral("QScrollBar::add-line:horizontal"),
                 {horizontal(addV), QStringLiteral("width: 0px"), QStringLiteral("subcontrol-position: left"),
                  QStringLiteral("subcontrol-origin: margin")});
    text += rule(QStringLiteral("QScrollBar::sub-line:horizontal"),
                 {horizontal(subV), QStringLiteral("width: 0 px"), QStringLiteral("subcontrol-position: right"),
                  QStringLiteral("subcontrol-origin: margin")});
    return text;
}

// The three rules of an input field: plain, hover and disabled.
QString inputRules(const QString &widget, const QString &padding, const QString &disabledColour,
                   const QString &disabledPadding)
{
    // Each rule gets the font block appended, so the three rules of a field carry the %1
    // placeholder that fill resolves.
    auto rules = [&](const QString &selector, const QString &colour, const QString &background,
                     const QString &border, const QString &pad) {
        return rule(selector, QStringList{QStringLiteral("color: ") + colour, QStringLiteral("background-color: ") + background,
                                          QStringLiteral("border: ") + border, QStringLiteral("border-radius: 4px"),
                                          QStringLiteral("padding: ") + pad} + fontBlock());
    };
    // The plain rule is always the first of the three. textBrowser depends on this when it swaps
    // out the text up to the first '}'.
    return rules(widget, QStringLiteral("#fff"), QStringLiteral("#6a6766"), QStringLiteral("1px solid #35a8e0"), padding)
        + rules(widget + QStringLiteral(":hover"), QStringLiteral("#fff"), QStringLiteral("#434240"),
                QStringLiteral("1px solid #35a8e0"), padding)
        + rules(widget + QStringLiteral(":disabled"), disabledColour, QStringLiteral("#565353"),
                QStringLiteral("1px solid #565353"), disabledPadding);
}

// This rule is shared by label and dimLabel, which differ only in the text colour.
QString labelRule(const QString &colour)
{
    return rule(QStringLiteral("QLabel"),
                QStringList{QStringLiteral("color: ") + colour, QStringLiteral("border: none")} + fontBlock());
}

// the five states of a push button; the buttons differ only in their padding
QString pushButtonRules(const QString &padding)
{
    struct State { const char *selector; const char *colour; const char *background; const char *border; };
    // The padding is the only value here that the caller passes in. Colours, background and border
    // come from this table in the order listed.
    static const State states[] = {
        {"QPushButton", "#fff", "#6a6766", "1px solid #35a8e0"},
        {"QPushButton:disabled", "#808080", "#565353", "1px solid #565353"},
        {"QPushButton:hover", "#fff", "#434240", "1px solid #35a8e0"},
        {"QPushButton:checked", "#fff", "#35a8e0", "1px solid #35a8e0"},
        {"QPushButton:pressed", "#fff", "#35a8e0", "1px solid #35a8e0"}};
    QString text;
    // Each state becomes one rule in table order, and each rule is followed by the font block.
    for (const State &s : states) {
        text += rule(QLatin1String(s.selector),
                     QStringList{QStringLiteral("color: ") + QLatin1String(s.colour),
                                 QStringLiteral("background-color: ") + QLatin1String(s.background),
                                 QStringLiteral("border: ") + QLatin1String(s.border), QStringLiteral("border-radius: 4px"),
                                 QStringLiteral("padding: ") + padding}
                         + fontBlock());
    }
    return text;
}

// Two widget types with six states each give twelve rules: transparent background, no border and
// left-aligned text. With withFont false the text has no %1, so it can be used without fill.
QString flatRules(bool withFont)
{
    static const QList<QPair<QString, QString>> states = {
        {QString(), QStringLiteral("#bbbbbb")},
        {QStringLiteral(":hover"), QStringLiteral("#ffffff")},
        {QStringLiteral(":disabled"), QStringLiteral("#808080")},
        {QStringLiteral(":checked"), QStringLiteral("#ffffff")},
        {QStringLiteral(":pressed"), QStringLiteral("#ffffff")},
        {QStringLiteral(":checked:disabled"), QStringLiteral("#808080")}};
    QString text;
    // All states of QPushButton are written before those of QToolButton, and both use the same
    // colours.
    for (const QString &widget : {QStringLiteral("QPushButton"), QStringLiteral("QToolButton")}) {
        for (const auto &state : states) {
            QStringList declarations = {QStringLiteral("color: ") + state.second, QStringLiteral("Text-align:left"),
                                        QStringLiteral("background-color: rgba( 255, 255, 255, 0% )"),
                                        QStringLiteral("border: none")};
            if (withFont)
                declarations += fontBlock();
            text += rule(widget + state.first, declarations);
        }
    }
    return text;
}

}

QString BX_Util_StyleSheet::sizeText(double value)
{
    // The 'g' format with six significant digits drops trailing zeros, so a whole size such as
    // 14.0 is written as "14".
    return QString::number(value, 'g', 6);
}

QString BX_Util_StyleSheet::qDialog(int fontPx)
{
    // The empty QString() adds an empty declaration, which appears as "; " before the font block.
    return fill(rule(QStringLiteral("QDialog"),
                     QStringList{QStringLiteral("color: #ffffff"), QStringLiteral("Text-align:center"),
                                 QStringLiteral("background-color: #222220"), QStringLiteral("border: 2px solid  #ffffff"),
                                 QStringLiteral("border-radius: 4px"), QString()}
                         + fontBlock()),
                fontPx);
}

QString BX_Util_StyleSheet::label(int fontPx)
{
    return fill(labelRule(QStringLiteral("#fff")), fontPx);
}

QString BX_Util_StyleSheet::pushButton(int fontPx)
{
    // pushButtonHeight counts the 6 px vertical padding of this "6px 12px". Changing the padding
    // here means changing it there as well.
    return fill(pushButtonRules(QStringLiteral("6px 12px")), fontPx);
}

QString BX_Util_StyleSheet::groupBox(int fontPx)
{
    return fill(rule(QStringLiteral("QGroupBox"), QStringList{QStringLiteral("color: #fff")} + fontBlock()), fontPx);
}

QString BX_Util_StyleSheet::radioButton(int fontPx)
{
    return fill(rule(QStringLiteral("QRadioButton"), QStringList{QStringLiteral("color: #fff")} + fontBlock())
                    + rule(QStringLiteral("QRadioButton:disabled"), QStringList{QStringLiteral("color: #c6c4c5")} + fontBlock()),
                fontPx);
}

QString BX_Util_StyleSheet::checkBox(int fontPx)
{
    // Check boxes use the narrow "2px 4px" padding both enabled and disabled.
    return fill(inputRules(QStringLiteral("QCheckBox"), QStringLiteral("2px 4px"), QStringLiteral("#c6c4c5"), QStringLiteral("2px 4px")),
                fontPx);
}

QString BX_Util_StyleSheet::timeEdit(int fontPx)
{
    // The time, date and spin boxes share the "2px 8px" padding and the #c6c4c5 disabled text
    // colour.
    return fill(inputRules(QStringLiteral("QTimeEdit"), QStringLiteral("2px 8px"), QStringLiteral("#c6c4c5"), QStringLiteral("2px 8px")),
                fontPx);
}

QString BX_Util_StyleSheet::dateEdit(int fontPx)
{
    return fill(inputRules(QStringLiteral("QDateEdit"), QStringLiteral("2px 8px"), QStringLiteral("#c6c4c5"), QStringLiteral("2px 8px")),
                fontPx);
}

QString BX_Util_StyleSheet::spinBox(int fontPx)
{
    return fill(inputRules(QStringLiteral("QSpinBox"), QStringLiteral("2px 8px"), QStringLiteral("#c6c4c5"), QStringLiteral("2px 8px")),
                fontPx);
}

QString BX_Util_StyleSheet::doubleSpinBox(int fontPx)
{
    // Unlike the spin box, the disabled state switches to an "8px 4px" padding.
    return fill(inputRules(QStringLiteral("QDoubleSpinBox"), QStringLiteral("2px 8px"), QStringLiteral("#c6c4c5"),
                           QStringLiteral("8px 4px")),
                fontPx);
}

QString BX_Util_StyleSheet::lineEdit(int fontPx)
{
    // Line edits are the only input fields here whose disabled text is #808080 rather than
    // #c6c4c5.
    return fill(inputRules(QStringLiteral("QLineEdit"), QStringLiteral("2px 4px"), QStringLiteral("#808080"), QStringLiteral("2px 4px")),
                fontPx);
}

QString BX_Util_StyleSheet::textEdit(int fontPx)
{
    // The third argument becomes %2, the scroll bars' thickness. With a fontPx of 20 that the
    // floor leaves unchanged, the bars are 14 px.
    return fill(inputRules(QStringLiteral("QTextEdit"), QStringLiteral("2px 4px"), QStringLiteral("#c6c4c5"), QStringLiteral("2px 4px"))
                    + scrollBarBlock(QStringLiteral("#6a6766"), QStringLiteral("%2")),
                fontPx, fontPx * 0.7);
}

QString BX_Util_StyleSheet::textBrowser(int fontPx)
{
    // The hover and disabled rules are kept from inputRules; only the first, plain rule is
    // replaced.
    QString rules = inputRules(QStringLiteral("QTextBrowser"), QStringLiteral("2px 4px"), QStringLiteral("#c6c4c5"),
                               QStringLiteral("2px 4px"));
    // the plain rule of a text browser has its own colours and no frame
    const qsizetype firstEnd = rules.indexOf(QLatin1Char('}')) + 1;
    // Everything up to and including the first '}' is the plain rule that inputRules writes first.
    // That span is replaced in place, so the order plain, hover, disabled is kept.
    rules.replace(0, firstEnd,
                  rule(QStringLiteral("QTextBrowser"),
                       QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #333331"),
                                   QStringLiteral("gridline-color: #232222")}
                           + fontBlock()));
    // The scroll bar block is joined before fill, so its %2 is resolved in the same pass as the
    // fields' %1.
    return fill(rules + scrollBarBlock(QStringLiteral("#6a6766"), QStringLiteral("%2")), fontPx, fontPx * 0.7);
}

QString BX_Util_StyleSheet::comboBox(int fontPx)
{
    // the list opens below the box as a plain drop-down (the style's own
    // popup lays the current entry over the box and may leave the list a
    // sliver of the screen, its entries cut)
    return fill(QStringLiteral("QComboBox { combobox-popup: 0; } QComboBox QAbstractItemView { color: #fff; background-color: #222222; }")
                    + inputRules(QStringLiteral("QComboBox"), QStringLiteral("2px 8px"), QStringLiteral("#c6c4c5"),
                                 QStringLiteral("8px 4px")),
                fontPx);
}

QString BX_Util_StyleSheet::menu(int fontPx)
{
    // Menu entries use menuFontBlock and no border or padding. menuFont gives the matching QFont.
    QString text;
    const QList<QPair<QString, QString>> items = {{QStringLiteral("QMenu::item"), QStringLiteral("#333331")},
                                                   {QStringLiteral("QMenu::item:hover"), QStringLiteral("#434240")},
                                                   {QStringLiteral("QMenu::item:selected"), QStringLiteral("#35a8e0")}};
    for (const auto &item : items) {
        text += rule(item.first, QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: ") + item.second}
                                     + menuFontBlock());
    }
    // The floor is applied here just as font() applies it, which keeps the QFont from menuFont the
    // same size as the painted entries.
    return fill(text, fontPx);
}

QFont BX_Util_StyleSheet::menuFont(int fontPx)
{
    // the font of menu()'s entries, with the same floor as the sheet
    return font(fontPx);
}

// Family, style and weight match fontBlock, so text measured with this font matches what the
// sheets paint.
QFont BX_Util_StyleSheet::font(int fontPx)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setStyle(QFont::StyleNormal);
    font.setBold(true);
    // Qt accepts only a positive pixel size, so a floor result of 0 or less is raised to 1.
    font.setPixelSize(std::max(1, BX_Util_Sizing::legiblePx(fontPx)));
    return font;
}

int BX_Util_StyleSheet::pushButtonHeight(int fontPx, int iconPx)
{
    // the 6 px padding and the 1 px border of pushButtonRules("6px 12px"),
    // above and below
    const int text = QFontMetrics(font(fontPx)).height();
    // Example: a text height of 17 and an icon of 24 give 24 + 2 * 7 = 38.
    return std::max(text, iconPx) + 2 * (6 + 1);
}

QString BX_Util_StyleSheet::scrollArea(int fontPx)
{
    // The scroll area names its family, style and size but no weight.
    return fill(rule(QStringLiteral("QScrollArea"),
                     {QStringLiteral("color: #fff"), QStringLiteral("background-color: #565352"),
                      QStringLiteral("font-family: Helvetica"), QStringLiteral("font-style: normal"),
                      QStringLiteral("font-size: %1px")})
                    + scrollBarBlock(QStringLiteral("#565352"), QStringLiteral("%2")),
                fontPx, fontPx * 0.7);
}

// Here %2 is the header sections' height at 1.7 times the font size, and %3 is the scroll bars'
// thickness at 0.7 times. With a fontPx of 10 that the floor leaves unchanged, they are 17 px and
// 7 px.
QString BX_Util_StyleSheet::tableView(int fontPx)
{
    QString text;
    text += rule(QStringLiteral("QTableView"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #565352"),
                             QStringLiteral("selection-background-color: #35a8e0"), QStringLiteral("gridline-color: #434240")}
                     + fontBlock());
    text += rule(QStringLiteral("QTableView::item:hover"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #434240"),
                             QStringLiteral("gridline-color: #434240")}
                     + fontBlock());
    text += rule(QStringLiteral("QTableView::item:selected"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #434240"),
                             QStringLiteral("gridline-color: #434240")}
                     + fontBlock());
    // the header itself carries the sections' font, so that whatever
    // measures a title with the header's font measures what is painted
    text += rule(QStringLiteral("QHeaderView"), QStringList{QStringLiteral("background-color: #565352")} + fontBlock());
    text += rule(QStringLiteral("QHeaderView::section"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #6a6766"),
                             QStringLiteral("selection-color: #6a6766"), QStringLiteral("height: %2px")}
                     + fontBlock());
    // This sheet uses %3 for the bars because %2 is already taken by the section height.
    text += scrollBarBlock(QStringLiteral("#565352"), QStringLiteral("%3"));
    return fill(text, fontPx, fontPx * 1.7, fontPx * 0.7);
}

QString BX_Util_StyleSheet::treeWidget(int fontPx)
{
    QString text;
    const QList<QPair<QString, QString>> items = {{QStringLiteral("QTreeWidget"), QStringLiteral("#565352")},
                                                   {QStringLiteral("QTreeWidget::item:hover"), QStringLiteral("#434240")},
                                                   {QStringLiteral("QTreeWidget::item:selected"), QStringLiteral("#35a8e0")}};
    for (const auto &item : items) {
        text += rule(item.first, QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: ") + item.second,
                                             QStringLiteral("gridline-color: #232222")}
                                     + fontBlock());
    }
    text += rule(QStringLiteral("QHeaderView::section"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #6a6766"),
                             QStringLiteral("selection-color: #6a6766"), QStringLiteral("height: %2px")}
                     + fontBlock());
    const QList<QPair<QString, QString>> branches = {
        {QStringLiteral("QTreeWidget::branch:closed:has-children"), QStringLiteral("branch_closed")},
        {QStringLiteral("QTreeWidget::branch:closed:has-children:hover"), QStringLiteral("branch_closed_hover")},
        {QStringLiteral("QTreeWidget::branch:open:has-children"), QStringLiteral("branch_open")},
        {QStringLiteral("QTreeWidget::branch:open:has-children:hover"), QStringLiteral("branch_open_hover")}};
    // The branch arrows are images from the program's resources under :/images/, one for each
    // combination of open or closed and hovered or not. These rules carry no font.
    for (const auto &branch : branches)
        text += rule(branch.first, {QStringLiteral("image: url(:/images/") + branch.second + QStringLiteral(".png)")});
    text += scrollBarBlock(QStringLiteral("#565352"), QStringLiteral("%3"));
    return fill(text, fontPx, fontPx * 1.7, fontPx * 0.7);
}

QString BX_Util_StyleSheet::completerList(int fontPx)
{
    // the dialog's background and frame colour, the entries in the fields'
    // font; the chosen entry as a drop-down marks it
    QString text;
    text += rule(QStringLiteral("QListView"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #222220"),
                             QStringLiteral("border: 1px solid #35a8e0"), QStringLiteral("selection-color: #fff"),
                             QStringLiteral("selection-background-color: #35a8e0")}
                     + fontBlock());
    text += rule(QStringLiteral("QListView::item:hover"),
                 {QStringLiteral("color: #fff"), QStringLiteral("background-color: #434240")});
    text += rule(QStringLiteral("QListView::item:selected"),
                 {QStringLiteral("color: #fff"), QStringLiteral("background-color: #35a8e0")});
    text += scrollBarBlock(QStringLiteral("#222220"), QStringLiteral("%2"));
    // This list has no header, so the bars use %2, at 0.7 of the font size.
    return fill(text, fontPx, fontPx * 0.7);
}

QString BX_Util_StyleSheet::tabWidget(int fontPx)
{
    // the tabs as the dialog's buttons: the page on view in the accent
    // colour, the others as plain buttons; the pane framed as a group
    QString text;
    // The pane has no font declarations. Only the tab bar and its tabs carry the font block.
    text += rule(QStringLiteral("QTabWidget::pane"),
                 {QStringLiteral("background-color: #222220"), QStringLiteral("border: 1px solid #35a8e0"),
                  QStringLiteral("border-radius: 4px"), QStringLiteral("top: -1px")});
    text += rule(QStringLiteral("QTabBar"), QStringList{QStringLiteral("background-color: #222220")} + fontBlock());
    struct State { const char *selector; const char *colour; const char *background; const char *border; };
    static const State states[] = {
        {"QTabBar::tab", "#fff", "#6a6766", "1px solid #35a8e0"},
        {"QTabBar::tab:hover", "#fff", "#434240", "1px solid #35a8e0"},
        {"QTabBar::tab:selected", "#fff", "#35a8e0", "1px solid #35a8e0"},
        {"QTabBar::tab:disabled", "#808080", "#565353", "1px solid #565353"}};
    // The tabs repeat the push buttons' colours, with only the top corners rounded and 2 px of
    // space to the right.
    for (const State &s : states) {
        text += rule(QLatin1String(s.selector),
                     QStringList{QStringLiteral("color: ") + QLatin1String(s.colour),
                                 QStringLiteral("background-color: ") + QLatin1String(s.background),
                                 QStringLiteral("border: ") + QLatin1String(s.border),
                                 QStringLiteral("border-top-left-radius: 4px"), QStringLiteral("border-top-right-radius: 4px"),
                                 QStringLiteral("padding: 6px 12px"), QStringLiteral("margin-right: 2px")}
                         + fontBlock());
    }
    // This rule has no font block; it colours the QToolButtons inside the tab bar.
    text += rule(QStringLiteral("QTabBar QToolButton"),
                 {QStringLiteral("color: #fff"), QStringLiteral("background-color: #6a6766"),
                  QStringLiteral("border: 1px solid #35a8e0")});
    // The sheet has no %2 or %3, so fill is given only the font size.
    return fill(text, fontPx);
}

QString BX_Util_StyleSheet::popupFrame(int fontPx)
{
    // The text is written out in full rather than through rule, and it carries the same font
    // declarations as fontBlock. The background is black at 60 % opacity.
    return fill(QStringLiteral("QFrame { color: #ffffff; Text-align:center; background-color: rgba( 0, 0, 0, 60% ); "
                               "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; "
                               "font-style: normal; font-size: %1px; font-weight: bold; }"),
                fontPx);
}

QString BX_Util_StyleSheet::panelFrame(int fontPx)
{
    // This differs from popupFrame only in its opaque #222220 background.
    return fill(QStringLiteral("QFrame { color: #ffffff; Text-align:center; background-color: #222220; "
                               "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; "
                               "font-style: normal; font-size: %1px; font-weight: bold; }"),
                fontPx);
}

QString BX_Util_StyleSheet::sliderHandle(int handlePx)
{
    // No fill is applied, so handlePx is used as given, without the font floor. Every %1 becomes
    // that number.
    return QStringLiteral(
                    "QSlider::handle:vertical {background-color: #35a8e0; border: 1px solid #2a579a; height: %1px; "
                    "margin: -2px 0; border-radius: 3px;}"
                    "QSlider::handle:vertical:hover {background-color: #434240; border: 1px solid black; height: %1px; "
                    "margin: -2px 0; border-radius: 3px;}"
                    "QSlider::handle:horizontal {background-color: #35a8e0; border: 1px solid #2a579a; width: %1px; "
                    "margin: -2px 0; border-radius: 3px;}"
                    "QSlider::handle:horizontal:hover {background-color: #434240; border: 1px solid black; width: %1px; "
                    "margin: -2px 0; border-radius: 3px; }")
        .replace(QStringLiteral("%1"), QString::number(handlePx));
}

QString BX_Util_StyleSheet::dimLabel(int fontPx)
{
    // This is label's rule with a dimmer text colour.
    return fill(labelRule(QStringLiteral("#bbbbbb")), fontPx);
}

QString BX_Util_StyleSheet::smallPushButton(int fontPx)
{
    // pushButtonHeight assumes the 6 px padding, so it does not give the height of these 2 px
    // padded buttons.
    return fill(pushButtonRules(QStringLiteral("2px 4px")), fontPx);
}

QString BX_Util_StyleSheet::flatButton(int fontPx)
{
    return fill(flatRules(true), fontPx);
}

QString BX_Util_StyleSheet::flatIconButton()
{
    // No fill is needed: flatRules(false) writes no placeholder.
    return flatRules(false);
}

QString BX_Util_StyleSheet::filterButton(int fontPx)
{
    // The border table holds only a colour. The "1px solid" is added in the loop below.
    struct State
    {
        const char *selector, *colour, *background, *border;
    };
    static const State states[] = {{"QPushButton", "#fff", "#6a6766", "#35a8e0"},
                                   {"QPushButton:disabled", "#808080", "#565353", "#565353"},
                                   {"QPushButton:hover", "#fff", "#434240", "#35a8e0"},
                                   {"QPushButton:checked", "#fff", "#35a8e0", "#35a8e0"},
                                   {"QPushButton:pressed", "#fff", "#35a8e0", "#35a8e0"}};
    QString text;
    // Each state gets one rule. Text alignment is left here, which the padding and colours
    // otherwise shared with pushButton do not set.
    for (const State &s : states)
        text += rule(QLatin1String(s.selector),
                     QStringList{QStringLiteral("color: ") + QLatin1String(s.colour), QStringLiteral("Text-align:left"),
                                 QStringLiteral("background-color: ") + QLatin1String(s.background),
                                 QStringLiteral("border: 1px solid ") + QLatin1String(s.border),
                                 QStringLiteral("border-radius: 4px"), QStringLiteral("padding: 6px 12px")}
                         + fontBlock());
    return fill(text, fontPx);
}

QString BX_Util_StyleSheet::toolButton(int fontPx)
{
    // Tool buttons have no border, square corners and no disabled state.
    const QList<QPair<QString, QString>> states = {{QStringLiteral("QToolButton"), QStringLiteral("#333331")},
                                                    {QStringLiteral("QToolButton:hover"), QStringLiteral("#434240")},
                                                    {QStringLiteral("QToolButton:checked"), QStringLiteral("#35a8e0")},
                                                    {QStringLiteral("QToolButton:pressed"), QStringLiteral("#35a8e0")}};
    QString text;
    for (const auto &state : states) {
        text += rule(state.first, QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: ") + state.second,
                                              QStringLiteral("border: 0px"), QStringLiteral("border-radius: 0px"),
                                              QStringLiteral("padding: 6px 12px")}
                                      + fontBlock());
    }
    return fill(text, fontPx);
}

QString BX_Util_StyleSheet::toast(int fontPx)
{
    // A QWidget type selector matches every widget the sheet reaches. The empty QString() adds a
    // bare "; " before the font block.
    return fill(rule(QStringLiteral("QWidget"),
                     QStringList{QStringLiteral("color: #ffffff"), QStringLiteral("Text-align:center"),
                                 QStringLiteral("background-color: rgba( 0, 0, 0, 60% )"),
                                 QStringLiteral("border: 2px solid  #ffffff"), QStringLiteral("border-radius: 4px"), QString()}
                         + fontBlock()),
                fontPx);
}

QString BX_Util_StyleSheet::dialog(int fontPx)
{
    // Each part is filled on its own before the parts are joined. This lets textEdit's and
    // textBrowser's %2 be resolved before another part could give a %2 another meaning.
    return qDialog(fontPx) + label(fontPx) + pushButton(fontPx) + groupBox(fontPx) + radioButton(fontPx)
        + checkBox(fontPx) + timeEdit(fontPx) + dateEdit(fontPx) + spinBox(fontPx) + doubleSpinBox(fontPx)
        + lineEdit(fontPx) + textEdit(fontPx) + textBrowser(fontPx) + comboBox(fontPx);
}

QString BX_Util_StyleSheet::application(int fontPx)
{
    // This is the dialog sheet plus menus, scroll areas and splitter handles. The splitter rule
    // has no placeholder.
    return dialog(fontPx) + menu(fontPx) + scrollArea(fontPx)
        + QStringLiteral("QSplitter::handle { background-color: #222220; }");
}


namespace {

// the two recording frames differ only in the frame's border and the header
QString recordingFrame(int fontPx, bool active)
{
    // Only the active frame gets the accent border. The font weight is added after it in both
    // cases.
    QStringList frame{QStringLiteral("color: #fff"), QStringLiteral("background-color: #565352")};
    if (active)
        frame << QStringLiteral("border: 2px solid #35a8e0");
    frame << QStringLiteral("font-weight: bold");
    QString text = rule(QStringLiteral("QFrame"), frame);
    // Labels lose the frame's border, so they are not each drawn with one.
    text += rule(QStringLiteral("QLabel"), {QStringLiteral("border: none"), QStringLiteral("font-weight: bold")});
    text += rule(QStringLiteral("QTableView"),
                 QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #565352"),
                             QStringLiteral("selection-background-color: #35a8e0"), QStringLiteral("gridline-color: #434240")}
                     + fontBlock());
    // Hovered and selected cells look the same.
    for (const QString &state : {QStringLiteral("QTableView::item:hover"), QStringLiteral("QTableView::item:selected")})
        text += rule(state, QStringList{QStringLiteral("color: #fff"), QStringLiteral("background-color: #434240"),
                                        QStringLiteral("gridline-color: #434240")}
                                + fontBlock());
    // the header carries the sections' font (see tableView())
    if (active)
        text += rule(QStringLiteral("QHeaderView"),
                     QStringList{QStringLiteral("border: none"), QStringLiteral("background-color: #565352")} + fontBlock());
    else
        text += rule(QStringLiteral("QHeaderView"), QStringList{QStringLiteral("background-color: #565352")} + fontBlock());
    // Only the header's background colour differs between the two states; %2 is its height, as in
    // tableView.
    text += rule(QStringLiteral("QHeaderView::section"),
                 QStringList{QStringLiteral("color: #fff"),
                             QStringLiteral("background-color: ") + (active ? QStringLiteral("#6a6766") : QStringLiteral("#efede1")),
                             QStringLiteral("height: %2px")}
                     + fontBlock());
    text += scrollBarBlock(QStringLiteral("#565352"), QStringLiteral("%3"));
    // These are the same derived sizes as in tableView: 1.7 times the font for the header and 0.7
    // times for the bars.
    return fill(text, fontPx, fontPx * 1.7, fontPx * 0.7);
}

} // namespace

QString BX_Util_StyleSheet::recordingFrameActive(int fontPx)
{
    return recordingFrame(fontPx, true);
}

QString BX_Util_StyleSheet::recordingFrameInactive(int fontPx)
{
    return recordingFrame(fontPx, false);
}

QString BX_Util_StyleSheet::recordingToolButton(int fontPx)
{
    // Each entry holds the selector, text colour, background and border, in that order. The loop
    // reads them by index.
    const QList<std::array<QString, 4>> states = {
        {QStringLiteral("QToolButton"), QStringLiteral("#fff"), QStringLiteral("#6a6766"), QStringLiteral("1px solid #35a8e0")},
        {QStringLiteral("QToolButton:disabled"), QStringLiteral("#808080"), QStringLiteral("#565353"), QStringLiteral("1px solid #565353")},
        {QStringLiteral("QToolButton:hover"), QStringLiteral("#fff"), QStringLiteral("#434240"), QStringLiteral("1px solid #35a8e0")},
        {QStringLiteral("QToolButton:checked"), QStringLiteral("#fff"), QStringLiteral("#35a8e0"), QStringLiteral("1px solid #35a8e0")},
        {QStringLiteral("QToolButton:pressed"), QStringLiteral("#fff"), QStringLiteral("#35a8e0"), QStringLiteral("1px solid #35a8e0")}};
    QString text;
    // The "2px 4px" padding matches smallPushButton, not pushButton.
    for (const auto &state : states)
        text += rule(state[0], QStringList{QStringLiteral("color: ") + state[1], QStringLiteral("background-color: ") + state[2],
                                           QStringLiteral("border: ") + state[3], QStringLiteral("border-radius: 4px"),
                                           QStringLiteral("padding: 2px 4px")}
                                   + fontBlock());
    return fill(text, fontPx);
}

void BX_Util_StyleSheet::apply(QWidget *widget, const QString &styleSheet)
{
    // A null widget is ignored. An unchanged sheet is not set again, which spares Qt restyling the
    // widget a second time.
    if (widget && widget->styleSheet() != styleSheet)
        widget->setStyleSheet(styleSheet);
}
