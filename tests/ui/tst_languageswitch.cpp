// A coach reads a game's evaluation, then switches the language from the
// menu: the figures stay (not "-" until the page is opened again), the labels
// speak the new language, and the explorer writes the game's date in the new
// language's form at once.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_ToolButton.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

namespace {

// the summary's figures by label, both sides
const QStringList figureLabels = {"labelAng", "labelTW", "labelFT", "labelFW", "labelAE",
                                  "labelAng_2", "labelTW_2", "labelFT_2", "labelWE_2", "labelFQ"};

}

class TstLanguageSwitch : public QObject
{
    Q_OBJECT

    BX_Test::Journey *journey = nullptr;

    QString label(const char *name) const
    {
        auto *page = evaluationPage();
        auto *found = page ? page->panel()->findChild<QLabel *>(QLatin1String(name)) : nullptr;
        return found ? found->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    BX_UI_ViewWidget_SpielBodyAuswertung *evaluationPage() const
    {
        auto *view = qobject_cast<BX_UI_ViewWidget_Spiel *>(journey->window()->view(eViewSpiele));
        return view ? view->body()->evaluationPage() : nullptr;
    }
    BX_UI_ExplorerItem *gameItem() const
    {
        BX_DB_Entity *team = journey->dataBase()->getTableModel(eEntityTeam)->getEntity(journey->fixture().teamHerren);
        BX_UI_ExplorerItem *teamItem = journey->window()->getExplorer()->teamItem(team);
        for (int i = 0; teamItem && i < teamItem->childCount(); ++i) {
            auto *child = static_cast<BX_UI_ExplorerItem *>(teamItem->child(i));
            if (child->entity && child->entity->id == journey->fixture().firstGame)
                return child;
        }
        return nullptr;
    }
    void chooseLanguage(const char *button, const QString &appointmentsButton)
    {
        journey->clickHeader(-1);
        QVERIFY(journey->click(QStringLiteral("pushButtonLanguage")));
        QVERIFY(journey->click(QLatin1String(button)));
        // the switch lands once the translator's short delay has passed
        QTRY_COMPARE(journey->window()->getHeader()->viewButton(1)->text(), appointmentsButton);
    }

private slots:
    void init() { BX_Test::clearSettings(); }

    void evaluationAndExplorerReadInEachLanguageRightAfterTheSwitch()
    {
        BX_Test::Journey j;
        journey = &j;
        QVERIFY(j.start());

        // the games view; the men's team opened in the explorer; its first game
        j.clickHeader(eViewSpiele);
        BX_DB_Entity *team = j.dataBase()->getTableModel(eEntityTeam)->getEntity(j.fixture().teamHerren);
        BX_UI_ExplorerItem *teamItem = j.window()->getExplorer()->teamItem(team);
        QVERIFY(teamItem);
        if (teamItem->parent())
            teamItem->parent()->setExpanded(true);
        teamItem->setExpanded(true);
        BX_UI_ExplorerItem *item = gameItem();
        QVERIFY(item);
        const QString clubs = QStringLiteral(": TV Brontal - HSG Nordufer");
        QCOMPARE(item->text(0), QStringLiteral("Sa. 20.09.2025") + clubs);
        j.window()->on_explorerItemClicked(item);
        QVERIFY(j.click(QStringLiteral("pushButtonAuswertung")));
        QVERIFY(evaluationPage() && evaluationPage()->isVisible());

        // the recorded figures of the fixture game, as shown in German
        QStringList figures;
        for (const QString &name : figureLabels)
            figures << label(name.toLatin1().constData());
        // a recorded game: its attacks and throws are counted, not "-"
        QVERIFY2(figures.at(0) != QStringLiteral("-") && figures.at(1) != QStringLiteral("-"),
                 qPrintable(figures.join(" | ")));
        QCOMPARE(label("labelWuerfe"), QStringLiteral("Torwürfe"));

        const QDate day(2025, 9, 20);
        struct Step
        {
            const char *button;
            QString appointments;
            QString shots;
            QString date;
        };
        const QList<Step> steps = {
            {"pushButtonLanguageEN", "Appointments", "Shots", "Sat 20/09/2025"},
            {"pushButtonLanguageHU", "Időpontok", "Kapura lövések",
             QLocale(QStringLiteral("hu_HU")).toString(day, QStringLiteral("yyyy. MM. dd., ddd"))},
            {"pushButtonLanguageDE", "Termine", "Torwürfe", "Sa. 20.09.2025"},
        };
        for (const Step &step : steps) {
            chooseLanguage(step.button, step.appointments);
            // the same figures, read right after the switch, without reopening the page
            QStringList now;
            for (const QString &name : figureLabels)
                now << label(name.toLatin1().constData());
            QCOMPARE(now, figures);
            QCOMPARE(label("labelWuerfe"), step.shots);
            // the explorer's item of the same game, in the language's date form
            BX_UI_ExplorerItem *shown = gameItem();
            QVERIFY(shown);
            QCOMPARE(shown->text(0), step.date + clubs);
        }
        j.answerNext({QStringLiteral("Ja")});
        QVERIFY(j.close());
        journey = nullptr;
    }
};

BX_TEST_CLASS(TstLanguageSwitch)
#include "tst_languageswitch.moc"
