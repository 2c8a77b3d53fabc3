#pragma once
// The single source of every size of the user interface: lengths derived
// from the primary screen's available geometry, one zoom step (size index)
// per view and panel, the widths and collapsed state of the two side panels
// and the rectangles of the four areas of the main window. Size indexes and
// panel widths live in the settings store and survive restarts.
#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>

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
