// The evaluation panel takes its style sheets while it is made, before the
// scroll area it lives in shows it: a label shown first and given its sheet
// afterwards is polished twice. The panel must look as it did when the
// sheets came after the first polish, on its first showing and after the
// coach chose the other side.
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_Util_StyleSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// counts the style changes each widget of the panel receives
struct StyleChanges : QObject
{
    QHash<QObject *, int> seen;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // a sheet given before the first polish is worked out with it; one
        // given afterwards polishes the widget again
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->testAttribute(Qt::WA_WState_Polished))
            ++seen[watched];
        return false;
    }
};

struct Page : BX_TestGames::EvaluationPage
{
    bool show(int team)
    {
        const bool shown = showGame(team);
        settle();
        return shown;
    }
    // a removed row's layout request posts the column's, and that the panel's
    static void settle()
    {
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
    }
    BX_UI_ViewWidget_SpielBodyAuswertungen *panel() const { return page->panel(); }
    // the panel as the coach sees it (the table below is not its concern)
    QImage panelImage() const { return panel()->grab().toImage(); }
    // every label and button of the panel takes its sheet anew, each one
    // already polished: as the panel was styled before
    void restyleAfterPolish()
    {
        QList<QWidget *> styled;
        for (QLabel *label : panel()->findChildren<QLabel *>())
            styled << label;
        for (QPushButton *button : panel()->findChildren<QPushButton *>())
            styled << button;
        for (QWidget *w : styled) {
            QVERIFY(w->testAttribute(Qt::WA_WState_Polished));
            w->setStyleSheet(QString());
        }
        panel()->updateStylesheets();
        settle();
    }
};

}

class TstEvaluationPanelSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }

    void panelCarriesItsSheetsBeforeItIsShown()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        const int px = BX_UI_GamesStyle::px(fixture.db.get());
        BX_UI_ViewWidget_SpielBodyAuswertungen panel(fixture.db.get(), nullptr);
        QVERIFY(!panel.isVisible());
        const QList<QLabel *> labels = panel.findChildren<QLabel *>();
        const QList<QPushButton *> buttons = panel.findChildren<QPushButton *>();
        QVERIFY(!labels.isEmpty());
        QVERIFY(!buttons.isEmpty());
        for (const QLabel *label : labels)
            QCOMPARE(label->styleSheet(), BX_Util_StyleSheet::label(px));
        for (const QPushButton *button : buttons)
            QCOMPARE(button->styleSheet(), BX_Util_StyleSheet::pushButton(px));
    }

    // from the page's making through its first showing no label or button
    // of the panel is styled a second time
    void firstShowingStylesThePanelOnce()
    {
        StyleChanges changes;
        qApp->installEventFilter(&changes);
        Page shown;
        QVERIFY(shown.show(1));
        qApp->removeEventFilter(&changes);
        QStringList twice;
        for (QLabel *label : shown.panel()->findChildren<QLabel *>())
            if (changes.seen.value(label) > 0)
                twice << QStringLiteral("label \"%1\"").arg(label->text());
        for (QPushButton *button : shown.panel()->findChildren<QPushButton *>())
            if (changes.seen.value(button) > 0)
                twice << button->objectName();
        QCOMPARE(twice, QStringList());
    }

    // the home team lists three players, the guest two; the guest's page is
    // the home team's page shown again for the other side
    void firstShowingLooksAsThePanelStyledAfterItsPolish_data()
    {
        QTest::addColumn<QList<int>>("teams");
        QTest::newRow("home") << QList<int>{1};
        QTest::newRow("guest") << QList<int>{2};
        QTest::newRow("home, then guest") << QList<int>{1, 2};
        QTest::newRow("guest, then home") << QList<int>{2, 1};
    }
    void firstShowingLooksAsThePanelStyledAfterItsPolish()
    {
        QFETCH(QList<int>, teams);
        Page shown;
        for (int team : std::as_const(teams))
            QVERIFY(shown.show(team));
        const QImage panel = shown.panelImage();
        const QStringList rows = [&] {
            QStringList texts;
            for (int column = 0; column < 7; ++column)
                for (const QLabel *label : shown.panel()->playerLabels(column))
                    texts << label->text();
            return texts;
        }();
        QVERIFY(!rows.isEmpty());
        shown.restyleAfterPolish();
        QCOMPARE(shown.panelImage(), panel);
        // and the same again after the figures were filled once more
        QVERIFY(shown.show(teams.last()));
        QCOMPARE(shown.panelImage(), panel);
        QStringList again;
        for (int column = 0; column < 7; ++column)
            for (const QLabel *label : shown.panel()->playerLabels(column))
                again << label->text();
        QCOMPARE(again, rows);
    }
};

BX_TEST_CLASS(TstEvaluationPanelSheets)

#include "tst_evaluationsheets.moc"
