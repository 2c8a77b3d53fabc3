#include "BX_UI_ViewWidget_SpielBodyAuswertung.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_FreezeTableView.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_ViewModelGameSelection.h"
#include "BX_DB_ViewModelSpieleAuswertung.h"
#include "BX_DataBase.h"
#include "BX_UI_DelegateSpieleAuswertung.h"
#include "BX_UI_GamesStyle.h"
#include "BX_UI_ViewWidget_ScrollArea.h"
#include "BX_UI_ViewWidget_SpielBodyAuswertungen.h"
#include "BX_UI_ViewWidget_SpielBody_Pages.h"
#include "BX_Util_StyleSheet.h"

#include <QSplitter>
#include <QVBoxLayout>

BX_UI_ViewWidget_SpielBodyAuswertung::BX_UI_ViewWidget_SpielBodyAuswertung(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent)
    , dataBase(dataBase)
{
    setObjectName(QStringLiteral("BX_UI_ViewWidget_SpielBodyAuswertung"));
    viewModel = qobject_cast<BX_DB_ViewModelSpieleAuswertung *>(dataBase->getViewModel(eViewSpieleAuswertung));
    sortModel = dataBase->getSortViewModel(eViewSpieleAuswertung);

    // The splitter takes its sheet before its widgets, and they are made in
    // it: set later, or moved in later, every widget below would work out its
    // style again.
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setHandleWidth(20);
    splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: #222220; }"));
    // the panel is made in the scroll area, under the area's sheet
    scrollArea = new BX_UI_ViewWidget_ScrollArea(dataBase, splitter, false, [this](QWidget *viewport) {
        statsPanel = new BX_UI_ViewWidget_SpielBodyAuswertungen(this->dataBase, viewport);
        return statsPanel;
    });
    table = new BX_DB_FreezeTableView(dataBase, false, splitter);
    table->setObjectName(QStringLiteral("tableViewAuswertung"));
    splitter->addWidget(scrollArea);
    splitter->addWidget(table);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    splitter->setSizes({320, 320});
    // both lists may hold more rows than a laptop's screen shows (a squad of
    // fourteen): their bars stay, so the coach sees there is more below;
    // the table's columns may reach past its right edge, and its bar stays
    // as well, so the coach reaches the last ones
    scrollArea->keepVerticalScrollBar();
    table->keepVerticalScrollBar();
    table->keepHorizontalScrollBar();

    courtWidget = BX_UI_SpielCourt::create(dataBase, QStringLiteral("SpielfeldAuswertung"), this);

    statsPanel->updateButtonStyles();
    updateStylesheets();
    connectSignals();
}

BX_DB_EntitySpiel *BX_UI_ViewWidget_SpielBodyAuswertung::spiel() const
{
    return BX_DB_ViewModelGameSelection::read(dataBase).spiel;
}

void BX_UI_ViewWidget_SpielBodyAuswertung::connectSignals()
{
    disconnectSignals();
    if (viewModel)
        connections << connect(table, &BX_DB_FreezeTableView::indexClicked, viewModel,
                               &BX_DB_ViewModel::on_headerClicked);
    connections << connect(table, &BX_DB_FreezeTableView::mouseClicked, this,
                           &BX_UI_ViewWidget_SpielBodyAuswertung::on_auswertungClicked);
    connections << connect(statsPanel, &BX_UI_ViewWidget_SpielBodyAuswertungen::evaluateFlagChanged, this,
                           &BX_UI_ViewWidget_SpielBodyAuswertung::on_evaluateFlagChanged);
}

void BX_UI_ViewWidget_SpielBodyAuswertung::disconnectSignals()
{
    for (const QMetaObject::Connection &c : std::as_const(connections))
        if (c)
            disconnect(c);
    connections.clear();
}

void BX_UI_ViewWidget_SpielBodyAuswertung::deactivatePointers()
{
    disconnectSignals();
    table->resetModel(static_cast<QAbstractTableModel *>(nullptr), 0, 0);
    // The painter knows the view model of the old database. The table paints
    // with a plain one, as a new table does, until its next filling makes a
    // painter for the new model: a table without any crashes when it next
    // measures its columns, which it does before it takes the new painter.
    BX_UI_GamesStyle::usePlainPainter(table);
    delete delegate;
    delegate = nullptr;
}

void BX_UI_ViewWidget_SpielBodyAuswertung::reactivatePointers()
{
    viewModel = qobject_cast<BX_DB_ViewModelSpieleAuswertung *>(dataBase->getViewModel(eViewSpieleAuswertung));
    sortModel = dataBase->getSortViewModel(eViewSpieleAuswertung);
    connectSignals();
}

void BX_UI_ViewWidget_SpielBodyAuswertung::resetCourt()
{
    BX_UI_SpielCourt::setActiveAction(courtWidget, nullptr, nullptr, true);
}

bool BX_UI_ViewWidget_SpielBodyAuswertung::initWidget()
{
    if (viewModel)
        viewModel->updateSpiel();
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return true;
    shownOnce = true;
    resetCourt();
    // The panel re-attaches the shared proxy to list the players in its
    // order, which drops the table's column widths and hidden row; so the
    // table is set up after it.
    statsPanel->updateStats(game);
    initTableView();
    resetCourt();
    BX_UI_SpielCourt::setInactive(courtWidget, true);
    return true;
}

void BX_UI_ViewWidget_SpielBodyAuswertung::initTableView()
{
    BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(dataBase);
    if (!current || current->entityType != eEntitySpiel || !sortModel || !viewModel)
        return;
    sortModel->refill(viewModel, current->entityType);
    table->resetModel(sortModel, 0, 0);
    if (!delegate)
        delegate = new BX_UI_DelegateSpieleAuswertung(dataBase, viewModel, this);
    table->resetDelegate(delegate);
    table->resetSelectionType(QAbstractItemView::SelectRows, QAbstractItemView::SingleSelection);
    table->enableSorting(true);
    table->hideLastRow();
    BX_UI_GamesStyle::sortByStored(table, dataBase, eViewSpieleAuswertung);
    table->resizeRowsToContents();
    // The names are painted bold, wider than the view's own measure: the
    // frozen column takes the widest bold name at every zoom step.
    QFont bold = table->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int nameWidth = table->columnWidth(0);
    for (int r = 0; r < sortModel->rowCount(); ++r)
        nameWidth = qMax(nameWidth, metrics.horizontalAdvance(sortModel->index(r, 0).data().toString())
                                        + metrics.horizontalAdvance(QStringLiteral("__")));
    table->setColumnWidth(0, nameWidth);
}

void BX_UI_ViewWidget_SpielBodyAuswertung::on_auswertungClicked(QPointF pos)
{
    const int row = table->rowAt(int(pos.y()));
    const int column = table->columnAt(int(pos.x()));
    if (row < 0 || column < 0) {
        table->clearTableSelection();
        BX_UI_SpielCourt::setInactive(courtWidget, true);
        return;
    }
    table->selectTableRow(row);
    if (!dataBase->getCurrent()->showCurrentSpielSpielfeld || !sortModel)
        return;
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    const int s = sortModel->mapToSource(sortModel->index(row, 0)).row();
    const int own = BX_DB_ViewModelGameSelection::read(dataBase).ownSide;
    BX_DB_EntitySpielSpieler *subject = nullptr;
    if (s == 0)
        subject = game->get_Master(own);
    else if (s >= 1 && s <= game->nSpieler(own))
        subject = game->get_SpielSpieler(s - 1, own);
    else
        subject = game->get_Master(1 - own);
    if (!subject)
        return;
    BX_UI_SpielCourt::setActiveRow(courtWidget, subject);
    BX_UI_SpielCourt::setInactive(courtWidget, false);
}

void BX_UI_ViewWidget_SpielBodyAuswertung::on_evaluateFlagChanged()
{
    BX_DB_EntitySpiel *game = spiel();
    if (!game)
        return;
    game->setStatsDirty();
    initWidget();
}

void BX_UI_ViewWidget_SpielBodyAuswertung::updateButtonStyles()
{
    statsPanel->updateButtonStyles();
}

void BX_UI_ViewWidget_SpielBodyAuswertung::updateStylesheets()
{
    table->setStyleSheet(BX_Util_StyleSheet::tableView(BX_UI_GamesStyle::px(dataBase)));
    statsPanel->updateStylesheets();
}

void BX_UI_ViewWidget_SpielBodyAuswertung::updateLanguage()
{
    statsPanel->updateLanguage();
    // the generated texts put "-" into every figure, and the rates are
    // written in the language's number form: a game already shown is filled
    // again at once, not only when the page is opened the next time
    if (shownOnce)
        initWidget();
}
