// The evaluation panel's row lines as the coach sees them on the screen, not
// only as a fresh rendering shows them: the panel draws a line below every
// player row itself, so whatever moves the rows (another game's squad, the
// sizing step, the language, a long name, scrolling, a smaller window) must
// leave the pixels on the screen exactly as a fresh rendering of the page,
// with no line left where a row was and none over a row's text.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_Translator.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_Util_Sizing.h"

#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

namespace {

// game 5: team 1 at home against team 2, its squad made by the test
constexpr int squadGame = 5;

struct ShownPanel
{
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_SpielBodyAuswertung> page;

    // the league of the games tests and game 5 with a home squad of the
    // given names and one guest player
    bool open(const QStringList &homeSquad)
    {
        if (!fixture.open())
            return false;
        QStringList rows = {QStringLiteral("INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, "
                                           "spiel_art) VALUES (5, '10.03.2015', 1, 2, '18:00', 1, 0, 2)"),
                            QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, "
                                           "code, team) VALUES (99, 5, 6, 3, 2, '', 2)")};
        for (int i = 0; i < int(homeSquad.size()); ++i) {
            const int id = 100 + i;
            rows << QStringLiteral("INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES "
                                   "(%1, '%2', 0, 0, '', '')")
                        .arg(id)
                        .arg(homeSquad.at(i))
                 << QStringLiteral("INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, "
                                   "team) VALUES (%1, 5, %1, %2, 2, '', 1)")
                        .arg(id)
                        .arg(i + 1);
        }
        for (const QString &sql : rows)
            if (!fixture.exec(sql))
                return false;
        for (int t = 0; t < eEntityCount; ++t) {
            BX_DB_TableModel *model = fixture.db->getTableModel(static_cast<eEntityType>(t));
            model->select();
            model->initMaxId();
        }
        fixture.db->getCurrent()->currentSpielView = 3;
        return true;
    }
    // the page shows the game under the team, as the explorer chooses it
    bool show(int game, int team, const QSize &size = QSize(1400, 900))
    {
        if (!fixture.selectGame(game, team))
            return false;
        if (!page) {
            page = std::make_unique<BX_UI_ViewWidget_SpielBodyAuswertung>(fixture.db.get(), nullptr);
            page->resize(size);
            page->show();
            if (!QTest::qWaitForWindowExposed(page.get()))
                return false;
        } else if (page->size() != size) {
            page->resize(size);
        }
        const bool shown = page->initWidget();
        settle();
        return shown;
    }
    // labels new in a shown layout are shown and laid out, and everything
    // asked to be painted is painted, from the event loop
    void settle() const
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
        QCoreApplication::processEvents();
    }
    BX_UI_ViewWidget_SpielBodyAuswertungen *panel() const { return page->panel(); }
    int rows() const { return int(panel()->playerLabels(0).size()); }
    QScrollArea *scrollArea() const
    {
        for (QWidget *w = panel()->parentWidget(); w; w = w->parentWidget())
            if (auto *area = qobject_cast<QScrollArea *>(w))
                return area;
        return nullptr;
    }
};

// What is wrong with the rows and lines, one text per fault: the next row
// starts 7 px below a row's label (2 px, the 3 px line, 2 px), below every
// label its line shows, and the column ends with the last line.
QStringList rowFaults(const ShownPanel &shown)
{
    QStringList faults;
    for (int column = 0; column < 7; ++column) {
        const QList<QLabel *> &labels = shown.panel()->playerLabels(column);
        const QString at = QStringLiteral("column %1 ").arg(column);
        if (labels.size() != shown.rows())
            faults << at + QStringLiteral("lists %1 rows").arg(labels.size());
        if (labels.isEmpty())
            continue;
        QWidget *columnWidget = labels.first()->parentWidget();
        const QImage drawn = columnWidget->grab().toImage();
        for (int r = 0; r < labels.size(); ++r) {
            const QRect label = labels.at(r)->geometry();
            const QString row = at + QStringLiteral("row %1 ").arg(r);
            if (!labels.at(r)->isVisible())
                faults << row + QStringLiteral("hidden");
            if (r + 1 < labels.size() && labels.at(r + 1)->y() != label.bottom() + 8)
                faults << row + QStringLiteral("next row at %1, label ends at %2").arg(labels.at(r + 1)->y()).arg(label.bottom());
            const QRect strip(0, label.bottom() + 3, columnWidget->width(), 3);
            if (!columnWidget->rect().contains(strip)) {
                faults << row + QStringLiteral("has no room for its line");
                continue;
            }
            QSet<QRgb> colours;
            for (int y = strip.top(); y <= strip.bottom(); ++y)
                for (int x = strip.left(); x <= strip.right(); ++x)
                    colours.insert(drawn.pixel(x, y));
            if (colours.size() < 2)
                faults << row + QStringLiteral("has no line below it");
        }
        if (columnWidget->height() != labels.last()->geometry().bottom() + 6)
            faults << at + QStringLiteral("is %1 px high, its last row ends at %2")
                              .arg(columnWidget->height())
                              .arg(labels.last()->geometry().bottom());
    }
    return faults;
}

// The page's pixels on the screen against a fresh rendering of the page: a
// line painted for rows that moved or went stays on the screen only.
QString screenFault(const ShownPanel &shown)
{
    const QImage screen = shown.page->screen()->grabWindow(shown.page->winId()).toImage().convertToFormat(
        QImage::Format_RGB32);
    const QImage fresh = shown.page->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (screen.size() != fresh.size())
        return QStringLiteral("screen %1x%2, page %3x%4")
            .arg(screen.width())
            .arg(screen.height())
            .arg(fresh.width())
            .arg(fresh.height());
    QRect differs;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if (screen.pixel(x, y) != fresh.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    if (differs.isNull())
        return QString();
    static int saved = 0;
    const QString name = QDir::temp().filePath(QStringLiteral("evaluation-lines-%1").arg(++saved));
    screen.save(name + QStringLiteral("-screen.png"));
    fresh.save(name + QStringLiteral("-fresh.png"));
    return QStringLiteral("screen differs from the page in %1,%2 %3x%4 (%5-*.png)")
        .arg(differs.x())
        .arg(differs.y())
        .arg(differs.width())
        .arg(differs.height())
        .arg(name);
}

QStringList squad(int size, const QString &first = QString())
{
    QStringList names;
    for (int i = 0; i < size; ++i)
        names << (i == 0 && !first.isEmpty() ? first : QStringLiteral("Spielerin %1").arg(i + 1));
    return names;
}

}

class TstEvaluationLinesShown : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Sizing::clearScreenOverride(); }

    // a squad of 0, 1, 14 and 40 in a large and a small window, and a name
    // far wider than the window
    void everyRowHasItsLineOnTheScreen_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QSize>("window");
        for (const QSize &size : {QSize(1400, 900), QSize(900, 420)}) {
            const QString in = QStringLiteral(" %1x%2").arg(size.width()).arg(size.height());
            for (int n : {0, 1, 14, 40})
                QTest::newRow(qPrintable(QStringLiteral("squad of %1").arg(n) + in)) << squad(n) << size;
            QTest::newRow(qPrintable(QStringLiteral("long name") + in))
                << squad(14, QStringLiteral("Annemarie-Franziska von Hohenzollern-Sigmaringen ").repeated(3)) << size;
        }
    }
    void everyRowHasItsLineOnTheScreen()
    {
        QFETCH(QStringList, names);
        QFETCH(QSize, window);
        ShownPanel shown;
        QVERIFY(shown.open(names));
        QVERIFY(shown.show(squadGame, 1, window));
        QCOMPARE(shown.rows(), int(names.size()));
        QCOMPARE(rowFaults(shown), QStringList());
        QCOMPARE(screenFault(shown), QString());
        // scrolled to the panel's end
        if (QScrollArea *area = shown.scrollArea()) {
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
            shown.settle();
            QCOMPARE(screenFault(shown), QString());
        }
    }

    // the same page shown for squads of other sizes, home and guest, in
    // turn: the lines follow the rows shown, none stays behind
    void linesFollowTheSquadShown()
    {
        ShownPanel shown;
        QVERIFY(shown.open(squad(40)));
        const struct
        {
            int game;
            int team;
            int rows;
        } steps[] = {{squadGame, 1, 40}, {1, 1, 3}, {squadGame, 1, 40}, {squadGame, 2, 1}, {1, 2, 2},
                     {2, 1, 0},          {1, 1, 3}, {2, 1, 0},          {squadGame, 1, 40}};
        for (const auto &step : steps) {
            const QString at = QStringLiteral("game %1 team %2").arg(step.game).arg(step.team);
            QVERIFY2(shown.show(step.game, step.team), qPrintable(at));
            QVERIFY2(shown.rows() == step.rows, qPrintable(at + QStringLiteral(": %1 rows").arg(shown.rows())));
            QCOMPARE(rowFaults(shown), QStringList());
            QVERIFY2(screenFault(shown).isEmpty(), qPrintable(at + QStringLiteral(": ") + screenFault(shown)));
        }
    }

    // every sizing step, up and down, as the zoom buttons step it: the
    // fonts change and the lines follow the rows
    void linesFollowTheSizingSteps()
    {
        ShownPanel shown;
        QVERIFY(shown.open(squad(14)));
        QVERIFY(shown.show(squadGame, 1));
        BX_Util_Sizing *sizing = shown.fixture.db->getSizing();
        QList<int> steps;
        for (int i = sizing->getMinSizeIndex(); i <= sizing->getMaxSizeIndex(); ++i)
            steps << i;
        for (int i = sizing->getMaxSizeIndex() - 1; i >= sizing->getMinSizeIndex(); --i)
            steps << i;
        for (int index : steps) {
            sizing->setSpielSizeIndex(index);
            shown.page->updateStylesheets();
            shown.settle();
            const QString at = QStringLiteral("sizing step %1: ").arg(index);
            const QStringList faults = rowFaults(shown);
            QVERIFY2(faults.isEmpty(), qPrintable(at + faults.join(QStringLiteral("; "))));
            const QString fault = screenFault(shown);
            QVERIFY2(fault.isEmpty(), qPrintable(at + fault));
        }
    }

    // At every sizing step on a full-HD screen, every label of the panel is
    // at least as wide as its text: the panel scrolls sideways rather than
    // squeezing a column's heading into its neighbour's
    void everyTextFitsAtEverySizingStep()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        ShownPanel shown;
        QVERIFY(shown.open(squad(14)));
        QVERIFY(shown.show(squadGame, 1, QSize(1550, 1000)));
        BX_Util_Sizing *sizing = shown.fixture.db->getSizing();
        for (int index = sizing->getMinSizeIndex(); index <= sizing->getMaxSizeIndex(); ++index) {
            sizing->setSpielSizeIndex(index);
            shown.page->updateStylesheets();
            shown.settle();
            QStringList squeezed;
            for (const QLabel *label : shown.panel()->findChildren<QLabel *>())
                if (label->isVisible() && label->width() < label->minimumSizeHint().width())
                    squeezed << QStringLiteral("%1 \"%2\" %3 of %4 px")
                                    .arg(label->objectName(), label->text())
                                    .arg(label->width())
                                    .arg(label->minimumSizeHint().width());
            QVERIFY2(squeezed.isEmpty(), qPrintable(QStringLiteral("sizing step %1: ").arg(index) + squeezed.join(QStringLiteral("; "))));
        }
    }

    // at the smallest sizing step on a laptop's screen the figures keep the
    // legible floor, as the names beside them do
    void figuresStayLegibleAtTheSmallestStep()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1366, 768), 96);
        ShownPanel shown;
        QVERIFY(shown.open(squad(14)));
        QVERIFY(shown.show(squadGame, 1, QSize(1000, 700)));
        BX_Util_Sizing *sizing = shown.fixture.db->getSizing();
        sizing->setSpielSizeIndex(sizing->getMinSizeIndex());
        shown.page->updateStylesheets();
        shown.settle();
        QStringList small;
        for (const QLabel *label : shown.panel()->findChildren<QLabel *>())
            if (label->font().pixelSize() < BX_Util_Sizing::minimumFontPx)
                small << QStringLiteral("%1 \"%2\" %3 px").arg(label->objectName(), label->text()).arg(label->font().pixelSize());
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral("; "))));
        QCOMPARE(rowFaults(shown), QStringList());
    }

    // the language changed while the page is shown
    void linesFollowTheLanguage()
    {
        ShownPanel shown;
        QVERIFY(shown.open(squad(14)));
        QVERIFY(shown.show(squadGame, 1));
        for (eLanguageType language : {eLanguageEN, eLanguageHU, eLanguageDE}) {
            shown.fixture.db->getTranslator()->setLanguage(language);
            shown.page->updateLanguage();
            shown.settle();
            QCOMPARE(rowFaults(shown), QStringList());
            QCOMPARE(screenFault(shown), QString());
        }
    }

    // the window made smaller and larger again while the page is shown
    void linesFollowTheWindowSize()
    {
        ShownPanel shown;
        QVERIFY(shown.open(squad(14)));
        QVERIFY(shown.show(squadGame, 1));
        for (const QSize &size : {QSize(1366, 768), QSize(1000, 600), QSize(640, 360), QSize(1920, 1080)}) {
            shown.page->resize(size);
            shown.settle();
            QCOMPARE(rowFaults(shown), QStringList());
            QCOMPARE(screenFault(shown), QString());
        }
    }
};

BX_TEST_CLASS(TstEvaluationLinesShown)

#include "tst_evaluationlinesshown.moc"
