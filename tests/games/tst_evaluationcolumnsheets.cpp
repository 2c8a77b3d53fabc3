// The evaluation panel's player rows are styled by their column's sheet,
// not each by a sheet of its own: every row label must look exactly as a
// label with the column's sheet as its own, in every column (white names,
// green and orange figures), on the first showing, after another game and
// after a zoom step.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QLabel>
#include <QtTest>

namespace BX_TstEvaluationColumnSheets {

void settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
}

// Each row label against a label given the column's sheet as its own, of
// the same text, alignment and size, in the same column: the differences
// found (empty when they look alike).
QStringList differences(BX_UI_ViewWidget_SpielBodyAuswertungen *panel, int px)
{
    QStringList found;
    for (int column = 0; column < 7; ++column) {
        const QList<QLabel *> &labels = panel->playerLabels(column);
        if (labels.isEmpty())
            found << QStringLiteral("column %1 has no rows").arg(column);
        for (QLabel *label : labels) {
            QWidget *holder = label->parentWidget();
            if (!label->styleSheet().isEmpty())
                found << QStringLiteral("column %1 row %2 has a sheet of its own").arg(column).arg(label->text());
            // the names are plain labels, the figures coloured
            const QString sheet = holder->styleSheet();
            const bool plain = sheet == BX_Util_StyleSheet::label(px);
            if ((column == 0) != plain || sheet.isEmpty())
                found << QStringLiteral("column %1 carries [%2]").arg(column).arg(sheet);
            QLabel reference(label->text(), holder);
            reference.setStyleSheet(sheet);
            reference.setAlignment(label->alignment());
            reference.setGeometry(label->geometry());
            reference.show();
            if (reference.font() != label->font())
                found << QStringLiteral("column %1 row %2 font differs").arg(column).arg(label->text());
            if (reference.grab().toImage() != label->grab().toImage())
                found << QStringLiteral("column %1 row %2 looks different").arg(column).arg(label->text());
        }
    }
    return found;
}

}

namespace ColumnSheets = BX_TstEvaluationColumnSheets;

class TstEvaluationColumnSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void rowsLookAsWithSheetsOfTheirOwn_data()
    {
        QTest::addColumn<int>("sizeSteps");
        QTest::addColumn<bool>("otherSide");
        QTest::newRow("first showing") << 0 << false;
        QTest::newRow("the guests' side afterwards") << 0 << true;
        QTest::newRow("two zoom steps up") << 2 << false;
        QTest::newRow("two zoom steps down, the guests' side") << -2 << true;
    }
    void rowsLookAsWithSheetsOfTheirOwn()
    {
        QFETCH(int, sizeSteps);
        QFETCH(bool, otherSide);
        BX_TestGames::EvaluationPage shown;
        QVERIFY(shown.showGame(1));
        ColumnSheets::settle();
        BX_DataBase *db = shown.fixture.db.get();
        const int pxBefore = BX_UI_GamesStyle::px(db);
        if (sizeSteps != 0) {
            BX_Util_Sizing *sizing = db->getSizing();
            sizing->setSpielSizeIndex(sizing->getSpielSizeIndex() + sizeSteps);
            QVERIFY(BX_UI_GamesStyle::px(db) != pxBefore);
            shown.page->updateStylesheets();
            ColumnSheets::settle();
        }
        if (otherSide) {
            QVERIFY(shown.showGame(2));
            ColumnSheets::settle();
        }
        const QStringList found = ColumnSheets::differences(shown.page->panel(), BX_UI_GamesStyle::px(db));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }
};

BX_TEST_CLASS(TstEvaluationColumnSheets)
#include "tst_evaluationcolumnsheets.moc"
