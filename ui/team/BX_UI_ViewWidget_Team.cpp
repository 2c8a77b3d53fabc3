#include "BX_UI_ViewWidget_Team.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_TeamBody.h"
#include "BX_Util_Sizing.h"

#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_Team::BX_UI_ViewWidget_Team(BX_DataBase *database, QWidget *parent)
    : BX_UI_ViewWidget(database, parent)
{
    setObjectName(QStringLiteral("viewWidgetTeam"));
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);

    connect(database->getSizing(), &BX_Util_Sizing::teamSizeChanged, this, &BX_UI_ViewWidget_Team::on_updateStyle);

    createActions();
    on_updateStyle();
    initHeader();
    on_updateButtons();
}

BX_UI_ViewWidget_TeamBody *BX_UI_ViewWidget_Team::body() const
{
    return const_cast<BX_UI_ViewWidget_Team *>(this)->buildBody();
}

BX_UI_ViewWidget_TeamBody *BX_UI_ViewWidget_Team::buildBody()
{
    if (teamBody)
        return teamBody;
    // made in its place: moved there afterwards, every widget of it would be
    // styled again for its new parents
    teamBody = new BX_UI_ViewWidget_TeamBody(dataBase, widgetBody);
    placeBody(teamBody);
    connect(teamBody, &BX_UI_ViewWidget_TeamBody::updateButtons, this, &BX_UI_ViewWidget_Team::on_updateButtons);
    connect(teamBody, &BX_UI_ViewWidget_TeamBody::teamChanged, this, &BX_UI_ViewWidget::teamChanged);
    connect(teamBody, &BX_UI_ViewWidget_TeamBody::teamEntityChanged, this, &BX_UI_ViewWidget::teamEntityChanged);
    return teamBody;
}

void BX_UI_ViewWidget_Team::on_updateStyle()
{
    updateStylesheetForSize(dataBase->getSizing()->getTeamSizeIndex());
}

void BX_UI_ViewWidget_Team::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    // the export menus speak the new language as the buttons do
    const QString texts[3] = {tr("Export to pdf"), tr("Export to CSV"), tr("Print")};
    for (auto &printout : actions)
        for (int kind = 0; kind < 3; ++kind)
            if (printout[kind])
                printout[kind]->setText(texts[kind]);
    initHeader();
    on_updateButtons();
    // a body not built yet is built in the language of its day
    if (teamBody)
        teamBody->updateLanguage();
}

void BX_UI_ViewWidget_Team::initWidget()
{
    takeStoredSelection();
    initHeader();
    body()->initWidget(false);
}

void BX_UI_ViewWidget_Team::refreshWidget()
{
    if (teamBody)
        teamBody->refreshWidget();
}

void BX_UI_ViewWidget_Team::deactivatePointers()
{
    // the entities belong to the database that is about to close
    forgetSelection();
    if (teamBody)
        teamBody->deactivatePointers();
}

void BX_UI_ViewWidget_Team::reactivatePointers()
{
    if (teamBody)
        teamBody->reactivatePointers();
}

void BX_UI_ViewWidget_Team::removeCurrentEntity(BX_DB_Entity *entity)
{
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    if (teamBody)
        teamBody->removeCurrentEntity(entity);
}

bool BX_UI_ViewWidget_Team::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    return takeExplorerItem(item, [this](bool keep) { body()->initWidget(keep); });
}

bool BX_UI_ViewWidget_Team::mayBeChanged()
{
    return mayLeaveBody(teamBody);
}

bool BX_UI_ViewWidget_Team::dateActivated(QDate date)
{
    Q_UNUSED(date)
    return true;
}

bool BX_UI_ViewWidget_Team::keyPressedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

bool BX_UI_ViewWidget_Team::keyReleasedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

void BX_UI_ViewWidget_Team::on_updateButtons()
{
    const bool dirty = teamBody && teamBody->isDirty();
    pushButtonAccept->show();
    pushButtonReject->show();
    pushButtonAccept->setEnabled(dirty);
    pushButtonReject->setEnabled(dirty);

    pushButtonPrint3->hide();
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    if (kind != eEntitySpieler && kind != eEntityTeam) {
        pushButtonPrint1->hide();
        pushButtonPrint2->hide();
        return;
    }
    switch (teamBody ? teamBody->activeTab() : 0) {
    case 0:
        pushButtonPrint1->setText(tr("Kader imortieren"));
        pushButtonPrint2->setText(tr("Kader exportieren"));
        pushButtonPrint1->setEnabled(kind == eEntityTeam);
        pushButtonPrint2->setEnabled(kind == eEntityTeam);
        pushButtonPrint1->show();
        pushButtonPrint2->show();
        break;
    case 1:
        pushButtonPrint1->setText(tr("Anwesenheit exportieren"));
        pushButtonPrint1->setEnabled(true);
        pushButtonPrint1->show();
        pushButtonPrint2->hide();
        break;
    default:
        pushButtonPrint1->setText(tr("Statistik exportieren"));
        pushButtonPrint1->setEnabled(true);
        pushButtonPrint1->show();
        pushButtonPrint2->hide();
        break;
    }
}

void BX_UI_ViewWidget_Team::on_pushButtonAccept_clicked()
{
    body()->accept();
}

void BX_UI_ViewWidget_Team::on_pushButtonReject_clicked()
{
    body()->reject();
}


