#pragma once
// The games' evaluation page made ahead at an idle moment, in the real main
// window on the club fixture at 1366x768, and what the coach sees of the
// page once it is shown.
#include "../team/BX_TestTeamFixture.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DataBase.h"
#include "BX_Test_Journey.h"
#include "BX_Test_TableRows.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungAhead.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace BX_TestEvaluationAhead {

using State = BX_UI_EvaluationPageAhead::State;
constexpr int evaluationIndex = 3;

struct WindowBase
{
    BX_Test::Journey journey;
    std::unique_ptr<BX_UI_EvaluationPageAhead> ahead;

    bool start()
    {
        BX_TestTeam::registerTypes();
        return journey.start(1366, 768);
    }
    BX_DataBase *db() const { return journey.dataBase(); }
    BX_UI_ViewWidget_Spiel *view() const
    {
        return qobject_cast<BX_UI_ViewWidget_Spiel *>(journey.window()->view(eViewSpiele));
    }
    BX_UI_ViewWidget_SpielBodyAuswertung *madePage() const
    {
        return view()->findChild<BX_UI_ViewWidget_SpielBodyAuswertung *>();
    }
    // armed with a wait no test reaches: the tests call the idle moment
    void arm()
    {
        ahead = std::make_unique<BX_UI_EvaluationPageAhead>(journey.window());
        ahead->setIdleWait(3600 * 1000);
    }
    void clickPage(const char *button)
    {
        QTest::mouseClick(view()->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }
};

inline void settle()
{
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::processEvents();
}

// the panel's shown player rows, column by column, in their order
inline QStringList panelColumns(BX_UI_ViewWidget_SpielBodyAuswertung *page)
{
    QStringList shown;
    for (int column = 0; column < 7; ++column) {
        QStringList rows;
        for (const QLabel *label : page->panel()->playerLabels(column))
            if (label->isVisible())
                rows << label->text();
        shown << QStringLiteral("column %1: %2").arg(column).arg(rows.join(QLatin1Char('|')));
    }
    return shown;
}

// the table's headers with their widths, then every shown row's height and cells
inline QStringList tableShown(BX_UI_ViewWidget_SpielBodyAuswertung *page)
{
    QStringList shown;
    BX_DB_FreezeTableView *table = page->tableView();
    const QAbstractItemModel *model = table->model();
    for (int c = 0; model && c < model->columnCount(); ++c)
        shown << QStringLiteral("header %1 width %2").arg(model->headerData(c, Qt::Horizontal).toString())
                     .arg(table->columnWidth(c));
    for (int r = 0; model && r < model->rowCount(); ++r) {
        if (!table->isRowHidden(r))
            shown << QStringLiteral("height %1: ").arg(table->rowHeight(r)) + BX_Test::rowCells(model, r);
    }
    return shown;
}

} // namespace BX_TestEvaluationAhead
