/*
 * Shows the appointments view: a header with accept, reject and print buttons around a
 * BX_UI_ViewWidget_TerminBody that holds the editing. The body is built on first use through
 * body() and buildBody, and its updateButtons, teamChanged and teamEntityChanged signals are
 * passed on, the last two as the view's own signals. Methods that only forward to the body check
 * terminBody first and do nothing while it does not exist; methods that need it call body() and so
 * create it. The first print button opens the training plan dialog, and the second imports the
 * squad through the appointments view model.
 */
#include "BX_UI_ViewWidget_Termin.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DB_ViewModelTermine.h"
#include "BX_DataBase.h"
#include "BX_UI_Dialog_PrintTermine.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_UI_ViewWidget_TerminBody.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

BX_UI_ViewWidget_Termin::BX_UI_ViewWidget_Termin(BX_DataBase *database, QWidget *parent)
    : BX_UI_ViewWidget(database, parent)
{
    setObjectName(QStringLiteral("viewWidgetTermin"));
    // The body's layout has no margins, so the lazily built body fills widgetBody completely.
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);
    connect(database->getSizing(), &BX_Util_Sizing::terminSizeChanged, this, &BX_UI_ViewWidget_Termin::on_updateStyle);

    on_updateStyle();
    initHeader();
    on_updateButtons();
}

BX_UI_ViewWidget_TerminBody *BX_UI_ViewWidget_Termin::body() const
{
    // The const_cast lets const callers build the body on demand; buildBody returns the existing
    // one after the first call.
    return const_cast<BX_UI_ViewWidget_Termin *>(this)->buildBody();
}

BX_UI_ViewWidget_TerminBody *BX_UI_ViewWidget_Termin::buildBody()
{
    if (terminBody)
        return terminBody;
    // Built once without a parent and handed to placeBody, and the signal connections below are
    // made only on that first build.
    terminBody = new BX_UI_ViewWidget_TerminBody(dataBase, nullptr);
    placeBody(terminBody);
    connect(terminBody, &BX_UI_ViewWidget_TerminBody::updateButtons, this, &BX_UI_ViewWidget_Termin::on_updateButtons);
    connect(terminBody, &BX_UI_ViewWidget_TerminBody::teamChanged, this, &BX_UI_ViewWidget::teamChanged);
    connect(terminBody, &BX_UI_ViewWidget_TerminBody::teamEntityChanged, this, &BX_UI_ViewWidget::teamEntityChanged);
    return terminBody;
}

void BX_UI_ViewWidget_Termin::on_updateStyle()
{
    updateStylesheetForSize(dataBase->getSizing()->getTerminSizeIndex());
}

void BX_UI_ViewWidget_Termin::updateLanguage()
{
    BX_UI_ViewWidget::updateLanguage();
    initHeader();
    on_updateButtons();
    if (terminBody)
        terminBody->updateLanguage();
}

void BX_UI_ViewWidget_Termin::initWidget()
{
    takeStoredSelection();
    initHeader();
    // Calling body() here creates the body if it does not exist yet, so the view always has one
    // once it is initialised.
    body()->initWidget(false);
}

void BX_UI_ViewWidget_Termin::refreshWidget()
{
    if (terminBody)
        terminBody->refreshWidget();
}

void BX_UI_ViewWidget_Termin::deactivatePointers()
{
    // the entities belong to the database that is about to close
    forgetSelection();
    if (terminBody)
        terminBody->deactivatePointers();
}

void BX_UI_ViewWidget_Termin::reactivatePointers()
{
    if (terminBody)
        terminBody->reactivatePointers();
}

void BX_UI_ViewWidget_Termin::removeCurrentEntity(BX_DB_Entity *entity)
{
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    if (terminBody)
        terminBody->removeCurrentEntity(entity);
}

bool BX_UI_ViewWidget_Termin::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    // The callback gets the keep flag from takeExplorerItem and builds the body if needed.
    return takeExplorerItem(item, [this](bool keep) { body()->initWidget(keep); });
}

bool BX_UI_ViewWidget_Termin::mayBeChanged()
{
    return mayLeaveBody(terminBody);
}

bool BX_UI_ViewWidget_Termin::dateActivated(QDate date)
{
    // Unsaved changes block the jump to another appointment, except while an item is being
    // removed.
    if ((terminBody && terminBody->isDirty()) && !dataBase->getCurrent()->isRemovingItem) {
        BX_Util_MessageBox::warning(
            tr("Beim aktuellen Termin wurden Aenderungen vorgenommen. Bitte speichern Sie erst die Aenderungen, "
               "bevor Sie einen neuen Termin erstellen."));
        return false;
    }
    BX_DB_TableModel *model = dataBase->getTableModel(eEntityTermin);
    if (!model)
        return false;
    const int rows = model->rowCount();
    // Rows are searched in the table model's order, and the first appointment on that date is
    // selected together with its team; later ones on the same day are not reached.
    for (int r = 0; r < rows; ++r) {
        BX_DB_Entity *termin = model->getRecord(r);
        if (termin && termin->datum().date == date) {
            emit teamEntityChanged(termin->getTeam(), termin, eSignalSelected);
            return true;
        }
    }
    return false;
}

bool BX_UI_ViewWidget_Termin::keyPressedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

bool BX_UI_ViewWidget_Termin::keyReleasedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

void BX_UI_ViewWidget_Termin::on_updateButtons()
{
    // Accept and reject are always shown but work only while the body has unsaved changes.
    const bool dirty = (terminBody && terminBody->isDirty());
    pushButtonAccept->show();
    pushButtonReject->show();
    pushButtonAccept->setEnabled(dirty);
    pushButtonReject->setEnabled(dirty);

    pushButtonPrint1->setText(tr("Trainingsplan exportieren"));
    pushButtonPrint2->setText(tr("Kader imortieren"));
    pushButtonPrint2->setIcon(QIcon(QStringLiteral(":/images/ExplorerAccept.png")));
    pushButtonPrint3->hide();
    pushButtonPrint1->setEnabled(true);
    pushButtonPrint2->setEnabled(true);
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    // The training plan can be opened from a team or an appointment, and the squad import only
    // from an appointment.
    pushButtonPrint1->setVisible(kind == eEntityTermin || kind == eEntityTeam);
    pushButtonPrint2->setVisible(kind == eEntityTermin);
}

void BX_UI_ViewWidget_Termin::on_pushButtonAccept_clicked()
{
    body()->accept();
}

void BX_UI_ViewWidget_Termin::on_pushButtonReject_clicked()
{
    body()->reject();
}

void BX_UI_ViewWidget_Termin::on_pushButtonPrint1_clicked()
{
    BX_UI_Dialog_PrintTermine dialog(dataBase, this);
    BX_Util_Dialogs::execDialog(&dialog);
}

void BX_UI_ViewWidget_Termin::on_pushButtonPrint2_clicked()
{
    // The kind is checked again because the button's visibility was set at the last update and the
    // selection may have changed since then.
    if (!currentEntity || currentEntity->entityType != eEntityTermin)
        return;
    if (auto *model = qobject_cast<BX_DB_ViewModelTermine *>(dataBase->getViewModel(eViewTermine)))
        model->importKader();
}

// The third button is always hidden by on_updateButtons, so this slot has nothing to do.
void BX_UI_ViewWidget_Termin::on_pushButtonPrint3_clicked() {}
