#include "BX_UI_WizardPage_ImportDataBase.h"
#include "ui_BX_UI_WizardPage_ImportDataBase.h"

#include "BX_UI_WizardPage_ImportDataBase_Model.h"
#include "BX_Util_Global.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QWizard>

#include <algorithm>

BX_UI_WizardPage_ImportDataBase::BX_UI_WizardPage_ImportDataBase(
    BX_DataBase *database, const QString &tableName, const QString &title, const QString &previousTitle,
    const QString &nextTitle, const Records &map1, const Records &map2, const Records &map3, const Records &map4,
    const Records &map5, QWidget *parent)
    : QWizardPage(parent)
    , ui(std::make_unique<Ui::BX_UI_WizardPage_ImportDataBase>())
    , dataBase(database)
    , table(tableName)
    , title(title)
    , previousTitle(previousTitle)
    , nextTitle(nextTitle)
    , maps{map1, map2, map3, map4, map5}
{
    ui->setupUi(this);
    initWidget();
}

BX_UI_WizardPage_ImportDataBase::BX_UI_WizardPage_ImportDataBase(const BX_DB_XMLStreamReader::Refused &refused,
                                                                 const QString &nextTitle, QWidget *parent)
    : QWizardPage(parent)
    , ui(std::make_unique<Ui::BX_UI_WizardPage_ImportDataBase>())
    , title(refusedTitle())
    , nextTitle(nextTitle)
{
    ui->setupUi(this);
    ui->label->setText(title);
    showListing(new BX_UI_WizardPage_ImportDataBase_Model(refused, this));
}

// The view and its model are the page's children and go with it.
BX_UI_WizardPage_ImportDataBase::~BX_UI_WizardPage_ImportDataBase() = default;

QString BX_UI_WizardPage_ImportDataBase::refusedTitle()
{
    return tr("Ausgelassene Eintraege");
}

QLabel *BX_UI_WizardPage_ImportDataBase::createLable(const QString &text, bool bold)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    return label;
}

void BX_UI_WizardPage_ImportDataBase::initWidget()
{
    ui->label->setText(title);
    const QStringList nameTables{BX_Util_Global::tableVerein(), BX_Util_Global::tableMannschaft(),
                                 BX_Util_Global::tableLiga(),   BX_Util_Global::tableSaison(),
                                 BX_Util_Global::tableSituation(), BX_Util_Global::tableSpieler()};
    if (nameTables.contains(table))
        initNameWidget();
    else if (table == BX_Util_Global::tableTeam())
        initTeamWidget();
    // appointments, games, set plays, videos and bookmarks show their heading only
}

void BX_UI_WizardPage_ImportDataBase::initNameWidget()
{
    showListing(new BX_UI_WizardPage_ImportDataBase_Model(BX_UI_WizardPage_ImportDataBase_Model::eShapeNames, maps,
                                                          this));
}

void BX_UI_WizardPage_ImportDataBase::initTeamWidget()
{
    entries.reserve(maps[0].size());
    for (BX_DB_XMLStreamReader_Element *record : std::as_const(maps[0]))
        entries << record;
    if (entries.isEmpty())
        return;
    showListing(new BX_UI_WizardPage_ImportDataBase_Model(BX_UI_WizardPage_ImportDataBase_Model::eShapeTeams, maps,
                                                          this));
    view->setItemDelegateForColumn(BX_UI_WizardPage_ImportDataBase_Model::linkColumn,
                                   new BX_UI_WizardPage_ImportDataBase_LinkDelegate(view));
    // the link box is a box a click opens, as the coach knows it
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    fitListing();
}

void BX_UI_WizardPage_ImportDataBase::showListing(BX_UI_WizardPage_ImportDataBase_Model *listingModel)
{
    model = listingModel;
    view = new QTableView(ui->scrollWidget);
    view->setObjectName(QStringLiteral("listing"));
    view->setModel(model);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView *header = view->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    // the widths follow the first rows (the header measures a sample, not all of them)
    header->setResizeContentsPrecision(200);
    // the last column takes the width left: a longer text ends in "..." and shows whole as a tooltip
    header->setSectionResizeMode(model->columnCount() - 1, QHeaderView::Stretch);
    fitListing();
    ui->gridLayout->addWidget(view, 0, 0);
    // the view scrolls itself; the area around it never does
    ui->scrollArea->setFrameShape(QFrame::NoFrame);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->gridLayout->setContentsMargins(0, 0, 0, 0);
}

void BX_UI_WizardPage_ImportDataBase::fitListing()
{
    if (!view || !model)
        return;
    // the wizard's style sheet sets the text size after the pages were made
    view->ensurePolished();
    view->horizontalHeader()->ensurePolished();
    // every row as high as the text: nothing is measured per row
    int rowHeight = view->fontMetrics().height() + 6;
    QHeaderView *header = view->horizontalHeader();
    // a name of a file written elsewhere may be thousands of characters
    // long: its column ends in "..." (whole as the tooltip) and leaves the
    // columns beside it in sight
    const int widest = view->fontMetrics().averageCharWidth() * 40;
    for (int column = 0; column < model->columnCount() - 1; ++column) {
        view->resizeColumnToContents(column);
        if (header->sectionSize(column) > widest)
            header->resizeSection(column, widest);
    }
    if (view->itemDelegateForColumn(BX_UI_WizardPage_ImportDataBase_Model::linkColumn)) {
        // the link box a click opens fits its row
        QComboBox probe;
        probe.setFont(view->font());
        rowHeight = std::max(rowHeight, probe.sizeHint().height() + 2);
        header->resizeSection(BX_UI_WizardPage_ImportDataBase_Model::linkColumn,
                              std::max(probe.sizeHint().width(), probe.fontMetrics().averageCharWidth() * 24));
    }
    view->verticalHeader()->setDefaultSectionSize(rowHeight);
}

void BX_UI_WizardPage_ImportDataBase::initializePage()
{
    fitListing();
    QWizard *owner = wizard();
    if (!owner)
        return;
    const QList<int> ids = owner->pageIds();
    const bool last = !ids.isEmpty() && owner->page(ids.constLast()) == this;
    // the first page has nothing to go back to: no Back button, rather than
    // a blank one
    const bool first = !ids.isEmpty() && owner->page(ids.constFirst()) == this;
    QList<QWizard::WizardButton> buttons;
    if (!first)
        buttons << QWizard::BackButton;
    buttons << QWizard::Stretch << (last ? QWizard::CustomButton3 : QWizard::NextButton) << QWizard::CancelButton;
    owner->setButtonLayout(buttons);
    setButtonText(QWizard::BackButton, previousTitle);
    setButtonText(QWizard::NextButton, nextTitle);
    setButtonText(QWizard::CancelButton, tr("Abbrechen"));
    setButtonText(QWizard::CustomButton3, tr("Importieren"));
}

void BX_UI_WizardPage_ImportDataBase::cleanupPage()
{
    // the page returned to is never the last one: it shows Next again, and
    // no Back button when it is the first
    QWizard *owner = wizard();
    if (!owner)
        return;
    const QList<int> ids = owner->pageIds();
    int index = -1;
    for (int i = 0; i < ids.size(); ++i)
        if (owner->page(ids.at(i)) == this)
            index = i;
    QList<QWizard::WizardButton> buttons;
    if (index != 1)
        buttons << QWizard::BackButton;
    buttons << QWizard::Stretch << QWizard::NextButton << QWizard::CancelButton;
    owner->setButtonLayout(buttons);
}
