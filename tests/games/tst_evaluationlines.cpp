// The separator lines of the evaluation panel's player rows: the panel draws
// a line below every row's label in each of its seven columns. Each must
// look exactly as the sunken line widget the rows had before (such a widget
// laid over the drawn line changes no pixel), the rows must keep their
// places, and a shorter list must leave no line of a longer one behind.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"

#include <QFrame>
#include <QLabel>
#include <QSet>
#include <QtTest>

namespace {

// the gap between two rows' labels: 2 px, a line of 3 px, 2 px
constexpr int spacing = 2;
constexpr int lineHeight = 3;

struct LinedPanel : BX_TestGames::EvaluationPage
{
    bool show(int team)
    {
        const bool shown = showGame(team);
        // labels new in a shown layout are shown and laid out from the event loop
        QCoreApplication::processEvents();
        return shown;
    }
    const BX_UI_ViewWidget_SpielBodyAuswertungen *panel() const { return page->panel(); }
    int rows() const { return int(panel()->playerLabels(0).size()); }
};

// What is wrong with one column's rows and lines, one text per fault.
QStringList columnFaults(int column, const QList<QLabel *> &labels)
{
    QStringList faults;
    const QString at = QStringLiteral("column %1 ").arg(column);
    if (labels.isEmpty())
        return {at + QStringLiteral("lists no row")};
    QWidget *columnWidget = labels.first()->parentWidget();
    // nothing but the rows' labels lives in the column
    const QList<QWidget *> children = columnWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (!labels.contains(child))
            faults << at + QStringLiteral("holds a %1 besides the rows").arg(child->metaObject()->className());
    for (int r = 0; r < labels.size(); ++r) {
        const QString row = at + QStringLiteral("row %1 ").arg(r);
        const QRect label = labels.at(r)->geometry();
        if (!labels.at(r)->isVisible())
            faults << row + QStringLiteral("hidden");
        // the next row starts where it started with a line widget between
        if (r + 1 < labels.size() && labels.at(r + 1)->y() != label.bottom() + 1 + spacing + lineHeight + spacing)
            faults << row + QStringLiteral("next row at %1, label ends at %2").arg(labels.at(r + 1)->y()).arg(label.bottom());
        const QRect strip(0, label.bottom() + 1 + spacing, columnWidget->width(), lineHeight);
        if (!columnWidget->rect().contains(strip)) {
            faults << row + QStringLiteral("has no room for its line");
            continue;
        }
        const QImage drawn = columnWidget->grab(strip).toImage();
        QSet<QRgb> colours;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                colours.insert(drawn.pixel(x, y));
        if (colours.size() < 2)
            faults << row + QStringLiteral("has no line below it");
        // the line widget the rows had before, laid over the drawn line
        auto *reference = new QFrame(columnWidget);
        reference->setFrameShape(QFrame::HLine);
        reference->setFrameShadow(QFrame::Sunken);
        reference->setLineWidth(1);
        reference->setStyleSheet(QStringLiteral("color: white;"));
        reference->setGeometry(strip);
        reference->show();
        const QImage covered = columnWidget->grab(strip).toImage();
        delete reference;
        if (covered != drawn)
            faults << row + QStringLiteral("line differs from a line widget's");
    }
    // the column ends with the last row's line
    const int end = labels.last()->geometry().bottom() + 1 + spacing + lineHeight;
    if (columnWidget->height() != end)
        faults << at + QStringLiteral("is %1 px high, its last line ends at %2").arg(columnWidget->height()).arg(end);
    return faults;
}

QStringList panelFaults(const LinedPanel &shown)
{
    QStringList faults;
    for (int column = 0; column < 7; ++column) {
        const QList<QLabel *> &labels = shown.panel()->playerLabels(column);
        if (labels.size() != shown.rows())
            faults << QStringLiteral("column %1 lists %2 rows").arg(column).arg(labels.size());
        faults << columnFaults(column, labels);
    }
    return faults;
}

}

class TstEvaluationRowLines : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    // the home team lists three players, the guest two
    void everyRowHasItsLine_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("rows");
        QTest::newRow("home") << 1 << 3;
        QTest::newRow("guest") << 2 << 2;
    }
    void everyRowHasItsLine()
    {
        QFETCH(int, team);
        QFETCH(int, rows);
        LinedPanel shown;
        QVERIFY(shown.show(team));
        QCOMPARE(shown.rows(), rows);
        QCOMPARE(panelFaults(shown), QStringList());
    }

    // the same page shown for the guest's two players after the home team's
    // three and back: the lines follow the rows shown, none stays behind
    void linesFollowTheRowsShownAgain()
    {
        LinedPanel shown;
        QVERIFY(shown.show(1));
        QCOMPARE(shown.rows(), 3);
        QVERIFY(shown.show(2));
        QCOMPARE(shown.rows(), 2);
        QCOMPARE(panelFaults(shown), QStringList());
        QVERIFY(shown.show(1));
        QCOMPARE(shown.rows(), 3);
        QCOMPARE(panelFaults(shown), QStringList());
    }
};

BX_TEST_CLASS(TstEvaluationRowLines)

#include "tst_evaluationlines.moc"
