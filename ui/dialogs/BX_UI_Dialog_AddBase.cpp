/*
 * Serves as the shared base of the add and edit dialogs: their look, label marking, button setup
 * and closing logic. A subclass registers its buttons with setButtons. setEntities then stores the
 * parent and the edited entity and shows either the add button or the accept and reject pair.
 * Accept, reject, quit, close and Escape all run through the virtual hooks isValidInput,
 * acceptChanges, hasChanges, resetForm and closingQuestion, and every close ends in finish.
 * runAtomic wraps a subclass's multi-model change in one database transaction.
 */
#include "BX_UI_Dialog_AddBase.h"

#include "BX_DB_EntityTeam.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QPoint>
#include <QPushButton>

BX_UI_Dialog_AddBase::BX_UI_Dialog_AddBase(BX_DataBase *dataBase, QWidget *parent)
    : QDialog(parent), db(dataBase)
{
    setWindowModality(Qt::ApplicationModal);
    // fontSize is computed only when the database and its sizing exist; otherwise its default
    // stays. The dialog starts hidden.
    if (db && db->getSizing())
        fontSize = int(0.015 * db->getSizing()->smallDimensionLength());
    setStyleSheet(BX_Util_StyleSheet::dialog(fontSize));
    applyFrameTexts();
    hide();
}

BX_UI_Dialog_AddBase::~BX_UI_Dialog_AddBase() = default;

void BX_UI_Dialog_AddBase::markLabel(QWidget *label, bool attention)
{
    if (label)
        label->setStyleSheet(attention ? attentionStyle() : inOrderStyle());
}

// Every label is marked, none skipped. The result says whether any needs attention, so {false,
// true} gives true.
bool BX_UI_Dialog_AddBase::markLabels(const QList<QPair<QWidget *, bool>> &labels)
{
    bool any = false;
    for (const auto &label : labels) {
        markLabel(label.first, label.second);
        any = any || label.second;
    }
    return any;
}

bool BX_UI_Dialog_AddBase::isBlank(const QString &text)
{
    // Only spaces are removed, so "   " is blank but a tab is not.
    return QString(text).remove(QLatin1Char(' ')).isEmpty();
}

int BX_UI_Dialog_AddBase::dataOf(const QComboBox *box)
{
    // Gives 0 for a null box or a box with no current entry.
    return !box || box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// Returns the team if it is the home or the guest side, and the home side otherwise, for example
// for a null team.
BX_DB_Entity *BX_UI_Dialog_AddBase::sideOwner(BX_DB_Entity *team, BX_DB_Entity *gameOrVideo)
{
    if (!gameOrVideo)
        return nullptr;
    BX_DB_Entity *heim = gameOrVideo->getHeim();
    if (team && (team == heim || team == gameOrVideo->getGast()))
        return team;
    return heim;
}

void BX_UI_Dialog_AddBase::applyFrameTexts()
{
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

void BX_UI_Dialog_AddBase::setButtons(QPushButton *add, QPushButton *accept, QPushButton *reject)
{
    addButton = add;
    acceptButton = accept;
    rejectButton = reject;
}

void BX_UI_Dialog_AddBase::setEntities(BX_DB_Entity *parentEntity, BX_DB_Entity *editedEntity)
{
    pParent = parentEntity;
    pEntity = editedEntity;
    const bool edit = isEditMode();
    if (addButton)
        addButton->setVisible(!edit);
    if (acceptButton)
        acceptButton->setVisible(edit);
    if (rejectButton)
        rejectButton->setVisible(edit);
}

void BX_UI_Dialog_AddBase::keep(const QMetaObject::Connection &connection)
{
    // Invalid connections are not stored.
    if (connection)
        kept.append(connection);
}

void BX_UI_Dialog_AddBase::disconnectSignals()
{
    for (const QMetaObject::Connection &connection : std::as_const(kept))
        disconnect(connection);
    kept.clear();
}

QString BX_UI_Dialog_AddBase::teamHeader(BX_DB_Entity *team)
{
    const auto *teamEntity = dynamic_cast<const BX_DB_EntityTeam *>(team);
    return teamEntity ? QString(teamEntity->headerString()) : QString();
}

void BX_UI_Dialog_AddBase::showEvent(QShowEvent *event)
{
    // the dialog style opens a drop-down as a plain list only as wide as its
    // box: a long club or league name would be cut in it
    BX_Util_Sizing::openDropDownsWhole(this);
    QDialog::showEvent(event);
}

void BX_UI_Dialog_AddBase::openAt(const QPoint &point)
{
    // adjustSize runs first, so width() and height() fit the content before the dialog is placed
    // 10 px to the right of the point.
    adjustSize();
    setGeometry(point.x() + 10, point.y(), width(), height());
    show();
    raise();
}

void BX_UI_Dialog_AddBase::toast(const QString &text)
{
    if (db)
        emit db->showToast(text);
}

bool BX_UI_Dialog_AddBase::runAtomic(const std::function<bool()> &work, const QList<BX_DB_TableModel *> &models)
{
    if (!db)
        return false;
    // If the transaction cannot begin, work never runs. The rollback happens only while a
    // transaction is still open, since a failed commit may already have ended it.
    if (db->beginTransaction()) {
        if (work() && db->commitTransaction())
            return true;
        if (db->inTransaction())
            db->rollbackTransaction();
    }
    // models that took part were reverted by the scope; a model whose pending
    // rows never reached a submit must drop them as well
    for (BX_DB_TableModel *model : models)
        if (model && model->isDirty())
            model->revertModel();
    return false;
}

void BX_UI_Dialog_AddBase::on_pushButtonAccept_clicked()
{
    // Invalid input or a failed store leaves the dialog as it is, with no refresh and no toast.
    if (!isValidInput() || !acceptChanges())
        return;
    on_updateButtons();
    emitRefresh();
    toast(acceptedText());
}

QString BX_UI_Dialog_AddBase::acceptedText() const
{
    return tr("Aenderungen uebenommen.");
}

void BX_UI_Dialog_AddBase::on_pushButtonReject_clicked()
{
    resetForm();
    on_updateButtons();
}

void BX_UI_Dialog_AddBase::on_pushButtonQuit_clicked()
{
    // Add mode or an unchanged form closes at once. Otherwise Yes stores and then closes, No
    // closes without storing, and Cancel or dismissing the box keeps the dialog open.
    if (!isEditMode() || !hasChanges()) {
        finish();
        return;
    }
    BX_Util_MessageBox::Request request;
    request.kind = BX_Util_MessageBox::eKindQuestion;
    request.title = tr("Bron Tex");
    request.text = closingQuestion();
    request.textFormat = Qt::PlainText; // names typed by the user
    BX_Util_MessageBox::Button yes;
    yes.text = tr("Ja");
    yes.role = QMessageBox::YesRole;
    BX_Util_MessageBox::Button no;
    no.text = tr("Nein");
    no.role = QMessageBox::NoRole;
    BX_Util_MessageBox::Button cancel;
    cancel.text = tr("Abbrechen");
    cancel.role = QMessageBox::RejectRole;
    request.buttons = {yes, no, cancel};
    request.defaultIndex = 0;
    request.escapeIndex = 2;
    int answer = BX_Util_MessageBox::exec(request);
    if (answer < 0)
        answer = request.escapeIndex;
    if (answer == 0) {
        // the same check as the accept button: invalid input is never stored,
        // the orange labels show what is missing
        if (!isValidInput()) {
            on_updateButtons();
            return;
        }
        if (acceptChanges())
            finish();
        return;
    }
    if (answer == 1)
        finish();
}

void BX_UI_Dialog_AddBase::closeEvent(QCloseEvent *event)
{
    // The close is refused here, and the quit path decides whether finish closes the dialog.
    event->ignore();
    on_pushButtonQuit_clicked();
}

void BX_UI_Dialog_AddBase::reject()
{
    // Escape, which calls QDialog::reject, takes the same path as the quit button.
    on_pushButtonQuit_clicked();
}

void BX_UI_Dialog_AddBase::finish()
{
    // emitClosed runs before QDialog::accept closes the dialog.
    emitClosed();
    QDialog::accept();
}
