/*
 * Frames the playbook body inside the shared view widget. It builds the body the first time one is
 * needed, passes lifecycle and language calls on to it, and wires two export buttons to small
 * menus of PDF and print actions. Calls that only refresh or release state skip the body while it
 * does not exist yet, whereas initWidget, explorer clicks, accept and reject build it through
 * body(). Accept and reject are enabled only while the body reports unsaved changes, and the
 * export buttons follow the type of the current entity.
 */
#include "BX_UI_ViewWidget_Playbook.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_Playbook::BX_UI_ViewWidget_Playbook(BX_DataBase *dataBase, QWidget *parent)
    : BX_UI_ViewWidget(dataBase, parent)
{
    setObjectName(QStringLiteral("viewWidgetPlaybook"));
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);

    // The view owns these four actions, so they outlive each menu that is built on a button click;
    // updateLanguage sets their texts again.
    actionALHPdf = new QAction(iconFilePdf(), QObject::tr("Export to pdf"), this);
    actionALHPrint = new QAction(QIcon(QStringLiteral(":/images/print_white.png")), QObject::tr("Print"), this);
    actionPlaybookPdf = new QAction(iconFilePdf(), QObject::tr("Export to pdf"), this);
    actionPlaybookPrint = new QAction(QIcon(QStringLiteral(":/images/print_white.png")), QObject::tr("Print"), this);

    // The stylesheet follows the playbook size setting. It is applied once here and then again on
    // every size change.
    connect(dataBase->getSizing(), &BX_Util_Sizing::playbookSizeChanged, this,
            &BX_UI_ViewWidget_Playbook::on_updateStyle);
    connect(actionALHPdf, &QAction::triggered, this, &BX_UI_ViewWidget_Playbook::on_printALHToPdf);
    connect(actionALHPrint, &QAction::triggered, this, &BX_UI_ViewWidget_Playbook::on_printALHToPrinter);
    connect(actionPlaybookPdf, &QAction::triggered, this, &BX_UI_ViewWidget_Playbook::on_printPlaybookToPdf);
    connect(actionPlaybookPrint, &QAction::triggered, this, &BX_UI_ViewWidget_Playbook::on_printPlaybookToPrinter);

    on_updateStyle();
    initHeader();
    // At construction there is no body yet, so this first call leaves accept and reject disabled.
    on_updateButtons();
}

BX_UI_ViewWidget_PlaybookBody *BX_UI_ViewWidget_Playbook::body() const
{
    // This method is const only from the outside, because the first call builds the body. That is
    // why it goes through the non-const buildBody.
    return const_cast<BX_UI_ViewWidget_Playbook *>(this)->buildBody();
}

BX_UI_ViewWidget_PlaybookBody *BX_UI_ViewWidget_Playbook::buildBody()
{
    // Once built, the body is reused, so the connections below are made only once.
    if (playbookBody)
        return playbookBody;
    playbookBody = new BX_UI_ViewWidget_PlaybookBody(dataBase, nullptr);
    placeBody(playbookBody);
    // The body's signals are passed on, so button state follows its edits and listeners of the
    // view hear its entity and team clicks.
    connect(playbookBody, &BX_UI_ViewWidget_PlaybookBody::updateButtons, this,
            &BX_UI_ViewWidget_Playbook::on_updateButtons);
    connect(playbookBody, &BX_UI_ViewWidget_PlaybookBody::entityClicked, this, &BX_UI_ViewWidget::entityClicked);
    connect(playbookBody, &BX_UI_ViewWidget_PlaybookBody::teamClicked, this, &BX_UI_ViewWidget::teamClicked);
    connect(playbookBody, &BX_UI_ViewWidget_PlaybookBody::teamChanged, this, &BX_UI_ViewWidget::teamChanged);
    connect(playbookBody, &BX_UI_ViewWidget_PlaybookBody::teamEntityChanged, this,
            &BX_UI_ViewWidget::teamEntityChanged);
    return playbookBody;
}

QPushButton *BX_UI_ViewWidget_Playbook::exportButton(int which) const
{
    // 1 to 3 select an export button; any other value gives null.
    switch (which) {
    case 1: return pushButtonPrint1;
    case 2: return pushButtonPrint2;
    case 3: return pushButtonPrint3;
    default: return nullptr;
    }
}

void BX_UI_ViewWidget_Playbook::on_updateStyle()
{
    updateStylesheetForSize(dataBase->getSizing()->getPlaybookSizeIndex());
}

void BX_UI_ViewWidget_Playbook::updateExportTexts()
{
    // Only the first two buttons get texts; the third is hidden in on_updateButtons.
    pushButtonPrint1->setText(QObject::tr("Ausloesehandlung exportieren"));
    pushButtonPrint2->setText(QObject::tr("Playbook exportieren"));
}

void BX_UI_ViewWidget_Playbook::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    initHeader();
    updateExportTexts();
    // The action texts were set at construction and are translated again here. The body is updated
    // only if it has been built.
    actionALHPdf->setText(QObject::tr("Export to pdf"));
    actionALHPrint->setText(QObject::tr("Print"));
    actionPlaybookPdf->setText(QObject::tr("Export to pdf"));
    actionPlaybookPrint->setText(QObject::tr("Print"));
    if (playbookBody)
        playbookBody->updateLanguage();
}

void BX_UI_ViewWidget_Playbook::initWidget()
{
    takeStoredSelection();
    initHeader();
    // Builds the body if needed and initialises it without keeping the previous state.
    body()->initWidget(false);
}

void BX_UI_ViewWidget_Playbook::refreshWidget()
{
    // A refresh does not build the body; there is nothing shown to refresh before it exists.
    if (playbookBody)
        playbookBody->refreshWidget();
}

void BX_UI_ViewWidget_Playbook::deactivatePointers()
{
    // the entities belong to the database that is about to close
    forgetSelection();
    if (playbookBody)
        playbookBody->deactivatePointers();
}

void BX_UI_ViewWidget_Playbook::reactivatePointers()
{
    if (playbookBody)
        playbookBody->reactivatePointers();
}

void BX_UI_ViewWidget_Playbook::removeCurrentEntity(BX_DB_Entity *entity)
{
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    if (playbookBody)
        playbookBody->removeCurrentEntity(entity);
}

bool BX_UI_ViewWidget_Playbook::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    // takeExplorerItem decides how the item is taken. The callback builds the body if needed and
    // passes keep on to its initWidget.
    return takeExplorerItem(item, [this](bool keep) { body()->initWidget(keep); });
}

bool BX_UI_ViewWidget_Playbook::mayBeChanged()
{
    return mayLeaveBody(playbookBody);
}

bool BX_UI_ViewWidget_Playbook::dateActivated(QDate date)
{
    // This view ignores date changes and always answers true.
    Q_UNUSED(date)
    return true;
}

bool BX_UI_ViewWidget_Playbook::keyPressedEvent(QKeyEvent *event)
{
    // Keys are not handled here; returning false reports them as unused.
    Q_UNUSED(event)
    return false;
}

bool BX_UI_ViewWidget_Playbook::keyReleasedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

void BX_UI_ViewWidget_Playbook::on_updateButtons()
{
    pushButtonAccept->show();
    pushButtonReject->show();
    pushButtonPrint1->show();
    pushButtonPrint2->show();
    // The third button has no use in this view and stays hidden.
    pushButtonPrint3->hide();
    updateExportTexts();
    // Without a body nothing can be unsaved, so accept and reject stay disabled.
    const bool dirty = (playbookBody && playbookBody->isDirty());
    pushButtonAccept->setEnabled(dirty);
    pushButtonReject->setEnabled(dirty);
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    // The set-play export needs an ALH entity. The playbook export also works for a team.
    pushButtonPrint1->setEnabled(kind == eEntityALH);
    pushButtonPrint2->setEnabled(kind == eEntityTeam || kind == eEntityALH);
}

void BX_UI_ViewWidget_Playbook::on_pushButtonAccept_clicked()
{
    body()->accept();
}

void BX_UI_ViewWidget_Playbook::on_pushButtonReject_clicked()
{
    body()->reject();
}

void BX_UI_ViewWidget_Playbook::on_pushButtonPrint1_clicked()
{
    // The menu lives only while execMenuFor runs. The actions it shows belong to the view and stay
    // after it is gone.
    QMenu menu;
    menu.addAction(actionALHPdf);
    menu.addAction(actionALHPrint);
    BX_Util_Dialogs::execMenuFor(&menu, pushButtonPrint1);
}

void BX_UI_ViewWidget_Playbook::on_pushButtonPrint2_clicked()
{
    QMenu menu;
    menu.addAction(actionPlaybookPdf);
    menu.addAction(actionPlaybookPrint);
    BX_Util_Dialogs::execMenuFor(&menu, pushButtonPrint2);
}

// The third button is hidden, so this slot does nothing.
void BX_UI_ViewWidget_Playbook::on_pushButtonPrint3_clicked() {}
