#pragma once
// The layout walk: the real main window on the fixture club, at a laptop's
// 1366x768 and a 1920x1080 screen, in German, English and Hungarian. Each
// state a coach sees is checked, with each face "Helvetica" may resolve to, against the sizing service's legibility rule
// and every breach is named (where, widget, text, room, needed width, font).
//
//   void teamPages_data() { BX_TestLayout::addScreensAndLanguages(); }
//   void teamPages()
//   {
//       BX_TEST_FACE_ROW();
//       QFETCH(QSize, screen);
//       QFETCH(int, language);
//       BX_TestLayout::Walk walk(screen, language);
//       QVERIFY(walk.start());
//       walk.check("squad");
//       QVERIFY2(walk.clean(), walk.report());
//   }
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestFaces.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Sizing.h"

#include <QAbstractAnimation>
#include <QPaintDevice>
#include <QPaintEngine>
#include <limits>
#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QCoreApplication>
#include <QHash>
#include <QSettings>
#include <QSize>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace BX_TestLayout {

// Every text a widget paints (its children too), one after the other, as
// the painter hands them on: what the reader sees, shortened ones with
// their "…", not what the model holds.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts += item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QString texts;
};

class TextRecorderDevice : public QPaintDevice
{
public:
    explicit TextRecorderDevice(const QSize &size)
        : size(size)
    {
    }
    ~TextRecorderDevice() override = default;
    QPaintEngine *paintEngine() const override { return &engine; }
    QSize size;
    mutable TextRecorder engine;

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

inline QString paintedText(QWidget *w)
{
    TextRecorderDevice device(w->size().expandedTo(QSize(1, 1)));
    w->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.engine.texts;
}

// the title as painted shortened with "…" (at least one letter before it),
// or empty when it is not
inline QString paintedElided(const QString &painted, const QString &title)
{
    const QChar ellipsis(0x2026);
    for (qsizetype k = title.size() - 1; k > 0; --k) {
        for (const QString &part : {title.left(k), title.left(k).trimmed()})
            if (!part.isEmpty() && painted.contains(part + ellipsis))
                return part + ellipsis;
    }
    return QString();
}

// The live recording's action panel as a coach taps it during a game: every
// button shown lies whole inside the panel's room without any scrolling, and
// a button that shows its icon shows it at a size that can be made out.
inline QStringList recordingPanelFaults(QWidget *window)
{
    QStringList faults;
    auto *area = window->findChild<QScrollArea *>(QStringLiteral("scrollAreaAngriff"));
    if (!area || !area->isVisible())
        return {QStringLiteral("the action panel is not shown")};
    if (area->verticalScrollBar()->maximum() > 0)
        faults << QStringLiteral("the panel scrolls by %1 px").arg(area->verticalScrollBar()->maximum());
    QWidget *viewport = area->viewport();
    for (QAbstractButton *button : area->widget()->findChildren<QAbstractButton *>()) {
        if (!button->isVisible())
            continue;
        // the button's rectangle in the viewport, against what the viewport
        // and each of its ancestors (the panel, the recording area) leave of it
        const QRect inViewport(button->mapTo(viewport, QPoint(0, 0)), button->size());
        QRect shown = inViewport & viewport->rect();
        for (QWidget *w = viewport; w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
            const QRect parentRect = w->parentWidget()->rect();
            const QPoint offset = viewport->mapTo(w->parentWidget(), QPoint(0, 0));
            shown &= parentRect.translated(-offset);
        }
        if (shown != inViewport)
            faults << QStringLiteral("%1 \"%2\" shows %3x%4 of %5x%6 px")
                          .arg(button->objectName(), button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')))
                          .arg(shown.width())
                          .arg(shown.height())
                          .arg(inViewport.width())
                          .arg(inViewport.height());
        if (auto *tool = qobject_cast<QToolButton *>(button)) {
            const int icon = std::min(tool->iconSize().width(), tool->iconSize().height());
            if (!tool->icon().isNull() && icon > 0 && icon < BX_Util_Sizing::minimumIconPx)
                faults << QStringLiteral("%1: icon of %2 px").arg(tool->objectName()).arg(icon);
        }
    }
    return faults;
}

inline void addScreensAndLanguages()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("language");
    BX_TestFaces::addColumn();
    const char *names[] = {"de", "en", "hu"};
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)})
        for (int language = 0; language < 3; ++language)
            for (int face : BX_TestFaces::all())
                QTest::newRow(qPrintable(QStringLiteral("%1x%2 %3").arg(screen.width()).arg(screen.height()).arg(QLatin1String(names[language]))
                                         + BX_TestFaces::suffix(face)))
                    << screen << language << face;
}

class Walk
{
public:
    Walk(QSize screen, int language)
        : screen(screen)
        , language(language)
    {
    }
    ~Walk() { BX_Util_Sizing::clearScreenOverride(); }

    // the program on the fixture at the row's screen size and language,
    // its window filling the screen
    bool start()
    {
        BX_Test::clearSettings();
        QSettings().setValue(QStringLiteral("BX_Language"), language);
        BX_Util_Sizing::setScreenOverride(available.isValid() ? available : QRect(QPoint(0, 0), screen), 96);
        const QSize size = windowSize.isValid() ? windowSize : screen;
        if (!journey.start(size.width(), size.height()))
            return false;
        settle();
        return true;
    }

    QSize screen;
    // a desktop's room for windows and the window's size in it, when they
    // are not the whole screen
    QRect available;
    QSize windowSize;
    int language = 0;
    BX_Test::Journey journey;

    BX_UI_Application *window() const { return journey.window(); }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_DB_Entity *entity(eEntityType kind, int id) const { return db()->getTableModel(kind)->getEntity(id); }

    // events handled and every running animation taken to its end, so that
    // the check sees the places the widgets come to rest at
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            if (!window())
                continue;
            for (QAbstractAnimation *animation : window()->findChildren<QAbstractAnimation *>())
                if (animation->state() == QAbstractAnimation::Running && animation->totalDuration() > 0)
                    animation->setCurrentTime(animation->totalDuration());
        }
        QCoreApplication::processEvents();
    }

    // clicks the explorer's row of that entity (the first of its kind when id is 0)
    bool clickExplorer(eEntityType kind, int id = 0)
    {
        BX_UI_ExplorerTreeWidget *tree = window()->getExplorer()->tree();
        tree->expandAll();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            auto *item = static_cast<BX_UI_ExplorerItem *>(*it);
            if (item->entity && item->entity->entityType == kind && (id == 0 || item->entity->id == id)) {
                tree->scrollToItem(item);
                emit tree->mouseClicked(QPointF(tree->visualItemRect(item).center()));
                settle();
                return true;
            }
        }
        return false;
    }

    // the rule checked on a shown window (the main window when none)
    void check(const QString &where, QWidget *root = nullptr)
    {
        settle();
        QWidget *top = root ? root : window();
        // BX_LAYOUT_SHOTS=<folder> keeps a picture of every state checked
        const QString shots = qEnvironmentVariable("BX_LAYOUT_SHOTS");
        if (!shots.isEmpty())
            top->grab().save(QStringLiteral("%1/%2x%3-%4-%5.png")
                                 .arg(shots)
                                 .arg(screen.width())
                                 .arg(screen.height())
                                 .arg(QLatin1String(language == 0 ? "de" : language == 1 ? "en" : "hu"))
                                 .arg(QString(where).replace(QLatin1Char(' '), QLatin1Char('-'))));
        for (const BX_Util_Sizing::Finding &f : BX_Util_Sizing::legibilityFindings(top))
            findings << where + QStringLiteral(": ") + f.toString();
    }

    // every finding on a line of its own (a failure message is cut short)
    bool clean() const
    {
        for (const QString &f : findings)
            qInfo().noquote() << "LAYOUT" << f;
        return findings.isEmpty();
    }
    QByteArray report() const
    {
        return (QStringLiteral("%1 finding(s) at %2x%3, language %4:\n")
                    .arg(findings.size())
                    .arg(screen.width())
                    .arg(screen.height())
                    .arg(language)
                + findings.mid(0, 5).join(QLatin1Char('\n')))
            .toUtf8();
    }

    QStringList findings;

    // The goal is no finding at all. Where a window still breaks the rule
    // at a size, the count found when this walk was written is the most
    // allowed there (the German rows as many as the other languages: their
    // renderings are about as long), so no new breach slips in.
    void verifyAtMost(const QHash<QString, int> &known)
    {
        const QString row = BX_TestFaces::tagWithoutFace(QString::fromLatin1(QTest::currentDataTag()));
        clean(); // logs every finding
        QVERIFY2(findings.size() <= known.value(row, 0), report().constData());
    }

};

}
