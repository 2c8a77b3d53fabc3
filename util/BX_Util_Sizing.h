#pragma once
// The single source of every size of the user interface: lengths derived
// from the primary screen's available geometry, one zoom step (size index)
// per view and panel, the widths and collapsed state of the two side panels
// and the rectangles of the four areas of the main window. Size indexes and
// panel widths live in the settings store and survive restarts.
#include <QFont>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractSpinBox;
class QComboBox;
class QHeaderView;
class QTableView;
class QWidget;

class BX_Util_Sizing : public QObject
{
    Q_OBJECT

public:
    BX_Util_Sizing();
    ~BX_Util_Sizing() override = default;

    // Test seam: the available geometry and horizontal DPI that every new
    // instance takes instead of the primary screen's. Cleared by
    // clearScreenOverride(); an invalid (empty) rectangle counts as no override.
    static void setScreenOverride(const QRect &availableGeometry, int dotsPerInch);
    static void clearScreenOverride();
    static bool hasScreenOverride();

    void readSettings();
    void writeSettings();

    // lengths
    int smallDimensionLength() const;
    int largeDimensionLength() const;
    int sideWidth() const;
    int headerHeight() const;
    int scrollHeight() const;
    int percentOfSmallDimension(const double &f) const;
    double ptToPx(const double &pt) const;
    double pxToPt(const double &px) const;
    QFont font(const int &size) const;
    static double sizeFactor(const int &index);
    int screenResolution() const { return m_screenResolution; }
    QRect availableGeometry() const { return m_availableGeometry; }

    // Legibility, the one rule for every text the program shows: no text is
    // drawn below the floor (a larger one on the parts a coach taps during a
    // game); a text that cannot fit its room is set smaller down to that
    // floor, then wrapped or elided with its full text as tooltip, never
    // clipped mid-word. The layout test checks every window against it.
    static constexpr int minimumFontPx = 9;
    static constexpr int minimumTouchFontPx = 11;
    // an icon smaller than this cannot be made out: it is left away instead
    static constexpr int minimumIconPx = 12;
    static int legiblePx(int px, bool touch = false);
    // the largest pixel size from px down to the floor at which the widest
    // line of text takes at most room pixels in that font (the floor when
    // none does)
    static int fittingPx(QFont font, const QString &text, int room, int px, bool touch = false);
    // text broken at spaces into at most maxLines lines that each fit room,
    // or empty when it cannot be
    static QString wrapped(const QFont &font, const QString &text, int room, int maxLines);
    // text broken at spaces into at most maxLines lines that each fit room;
    // what does not fit ends the last line in "…" (a single word wider than
    // the room too), so a word is never split in the middle
    static QString wrappedElided(const QFont &font, const QString &text, int room, int maxLines);
    // Shows text on a label or button within its current room: whole, or at
    // the end elided with the full text as tooltip. Returns whether it fits.
    static bool showFitting(QWidget *widget, const QString &text);
    // the full text of a widget that showFitting() may have shortened
    static QString fullText(const QWidget *widget);
    // A table's columns as wide as their contents and never narrower than
    // their titles, also while the table is empty or not shown yet (Qt's own
    // sizing then forgets the titles); a column that stretches keeps at
    // least its title's width, the table scrolls sideways instead.
    static void fitColumns(QTableView *table);
    // A table header whose sections keep to the table's width: a title
    // longer than its section ends in "…" and shows whole as the tooltip of
    // its section. The legibility check takes such a shortened title as
    // read. Calling it again changes nothing.
    static void elideTitles(QHeaderView *header);
    // whether the header paints that section's title shortened (or not at all)
    static bool isTitleElided(QHeaderView *header, int logicalIndex);
    // every text the widget and its children paint, one after the other,
    // as the reader sees them (a shortened one with its "…")
    static QString paintedText(QWidget *widget);
    // the texts painted inside one part of the widget (a cell of a table's
    // viewport), as the reader sees them there
    static QString paintedText(QWidget *widget, const QRect &part);
    // A drop-down's list opens at least as wide as its widest entry (inside
    // the screen), also when the box itself is narrower: the plain list Qt
    // opens below the box is only as wide as the box and cuts longer
    // entries. The width follows the entries and the font whenever the box
    // is opened by mouse or keyboard; calling it again changes nothing.
    static void openDropDownsWhole(QComboBox *box);
    // the same for every drop-down inside the widget
    static void openDropDownsWhole(QWidget *root);
    // the width a spin box (date, time, number) needs to show text whole
    static int spinBoxMinimumWidth(const QAbstractSpinBox *box, const QString &text);

    // One breach of the rule in a shown window, named for the reader.
    struct Finding
    {
        QString objectName;
        QString className;
        QString text;
        QString what;
        int room = 0;
        int needed = 0;
        int fontPx = 0;
        QString toString() const;
    };
    // every visible label, button, tab and table header below root whose
    // text does not fit its room (inside every ancestor that clips it) or
    // whose font is below the floor; buttons and labels drawn over each other
    static QList<Finding> legibilityFindings(QWidget *root);

    // window placement
    static QSize minimumWindowSize(const QRect &available);
    // a stored window geometry moved and shrunk into the available screen,
    // never smaller than the minimum (a screen change must never leave the
    // window tiny or its bottom bar below the screen)
    static QRect clampedWindowGeometry(const QRect &geometry, const QRect &available, const QSize &minimum);
    // a panel's position moved so that its size fits inside bounds
    static QPoint clampedPosition(const QPoint &topLeft, const QSize &size, const QRect &bounds);
    // where a popup of that size opens for the anchor (a button, in global
    // coordinates): below it, else above it, else beside it, always inside
    // the screen and, where the screen leaves room, clear of the anchor
    static QPoint popupPosition(const QRect &anchor, const QSize &popup, const QRect &screen);
    // the available geometry of the screen the widget is on (the override's
    // when one is set)
    static QRect screenOf(const QWidget *widget);

    // size indexes
    int getMinSizeIndex() const { return m_minSizeIndex; }
    int getMaxSizeIndex() const { return m_maxSizeIndex; }

    int getExplorerSizeIndex() const { return m_explorerSizeIndex; }
    int getTeamSizeIndex() const { return m_teamSizeIndex; }
    int getTerminSizeIndex() const { return m_terminSizeIndex; }
    int getSpielSizeIndex() const { return m_spielSizeIndex; }
    int getPlaybookSizeIndex() const { return m_playbookSizeIndex; }
    int getVideoSizeIndex() const { return m_videoSizeIndex; }
    int getWebBrowserSizeIndex() const { return m_webBrowserSizeIndex; }
    int getClipsSizeIndex() const { return m_clipsSizeIndex; }
    int getVideoClipsSizeIndex() const { return m_videoClipsSizeIndex; }
    int getVideoControllerSizeIndex() const { return m_videoControllerSizeIndex; }
    int getSpielfeldSizeIndex() const { return m_spielfeldSizeIndex; }

    void setExplorerSizeIndex(const int &index);
    void setTeamSizeIndex(const int &index);
    void setTerminSizeIndex(const int &index);
    void setSpielSizeIndex(const int &index);
    void setPlaybookSizeIndex(const int &index);
    void setVideoSizeIndex(const int &index);
    void setWebBrowserSizeIndex(const int &index);
    void setClipsSizeIndex(const int &index);
    void setVideoClipsSizeIndex(const int &index);
    void setVideoControllerSizeIndex(const int &index);
    void setSpielfeldSizeIndex(const int &index); // stores and writes, emits nothing

    // side panels
    bool isExplorerStretched() const { return m_explorerStretched; }
    bool isClipsStretched() const { return m_clipsStretched; }
    void setExplorerStretched(const bool &stretched, const bool &animate);
    void setClipsStretched(const bool &stretched, const bool &animate);
    void flipExplorerStretched();
    void flipClipsStretched();
    void stretchExplorer(const int &delta);
    void stretchClips(const int &delta);
    int getExplorerWidgetWidth() const { return m_explorerWidgetWidth; }
    int getClipsWidgetWidth() const { return m_clipsWidgetWidth; }

    // window areas for a main-window client size
    QRect headerRect(const QSize &size) const;
    QRect leftWidgetRect(const QSize &size) const;
    QRect centerWidgetRect(const QSize &size) const;
    QRect rightWidgetRect(const QSize &size) const;
    int leftWidth(const int &windowWidth) const;
    int centerWidth(const int &windowWidth) const;
    int rightWidth(const int &windowWidth) const;

    // floating panels, relative to the area's own top-left corner
    QRect videoControllerGeometry(const QRect &area) const;
    QRect videoClipGeometry(const QRect &area) const;

signals:
    void explorerSizeChanged();
    void teamSizeChanged();
    void terminSizeChanged();
    void spielSizeChanged();
    void playbookSizeChanged();
    void videoSizeChanged();
    void webBrowserSizeChanged();
    void clipsSizeChanged();
    void videoClipsSizeChanged();
    void videoControllerSizeChanged();
    void animateExplorerStretch();
    void animateClipsStretch();

public slots:
    void on_screenAdded();
    void on_screenRemoved();

private:
    bool acceptIndex(int &member, const int &index);
    int clampedIndex(int index) const;
    int nominalLeftWidth() const;
    int nominalRightWidth() const;
    void effectiveWidths(int windowWidth, int &left, int &right) const;
    QRect floatingGeometry(const QRect &area, double verticalFactor) const;

    int m_minSizeIndex = 0;
    int m_maxSizeIndex = 7;
    int m_explorerSizeIndex = 3;
    int m_teamSizeIndex = 3;
    int m_terminSizeIndex = 3;
    int m_spielSizeIndex = 3;
    int m_playbookSizeIndex = 3;
    int m_videoSizeIndex = 3;
    int m_webBrowserSizeIndex = 3;
    int m_clipsSizeIndex = 3;
    int m_videoClipsSizeIndex = 3;
    int m_videoControllerSizeIndex = 3;
    int m_spielfeldSizeIndex = 3;
    int m_screenResolution = 96;
    QRect m_availableGeometry;
    bool m_explorerStretched = true;
    bool m_clipsStretched = true;
    int m_explorerWidgetWidth = 0;
    int m_clipsWidgetWidth = 0;
};
