#pragma once
// A checkable tool button with icon and text that follow the button's own
// size: the icon takes at most 80 % of the height and 20 % of the width, the
// text is half the height (at most 12 % of the width) and moves under the
// icon when the button is too narrow to hold it beside. A text too long for
// the room beside the icon (a longer translation) gets a smaller font, down
// to 60 % of that size, before it would be cut off. A row of such buttons
// that must read as one (the main window's header) sets one size for all of
// them instead and gives each the width its text needs.
#include <QIcon>
#include <QToolButton>

class BX_Util_Sizing;

class BX_Util_Form_ToolButton : public QToolButton
{
    Q_OBJECT

public:
    BX_Util_Form_ToolButton(BX_Util_Sizing *sizing, const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    BX_Util_Sizing *sizing() const { return m_sizing; }

    // the rules of a resize, for a button of this size
    static int iconSideFor(const QSize &buttonSize);
    static int fontPxFor(const QSize &buttonSize);
    static Qt::ToolButtonStyle styleFor(const QSize &buttonSize);
    // the font size of fontPxFor, made smaller where the text beside the icon would not fit
    static int fittingFontPxFor(const QSize &buttonSize, const QString &text, const QFont &font);

    // the width a button of this height needs to show text whole beside its
    // icon (or alone, without icon) in the style sheet's font of fontPx
    static int widthFor(int height, const QString &text, int fontPx, bool withIcon = true);

    // The font size the button's row gives it, kept whatever its own width,
    // and whether the row leaves room for the icon beside the text (the text
    // then always stands beside it, never under it in a row's low button).
    // 0: the button fits its font and layout to its own size and text.
    void setRowFontPx(int px, bool withIcon = true);
    int rowFontPx() const { return m_rowFontPx; }
    bool rowShowsIcon() const { return m_rowIcon; }

    // applies the size rules again (after setText, e.g. a language change)
    void refit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BX_Util_Sizing *m_sizing = nullptr; // not owned
    int m_rowFontPx = 0;
    bool m_rowIcon = true;
};
