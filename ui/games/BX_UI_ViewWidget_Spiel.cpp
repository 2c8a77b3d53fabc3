/*
 * Frames the games body: it wires four export actions to their print slots and the games zoom
 * signal to its restyle, and builds the body on first need through buildBody. Calls that only pass
 * state on (pointer deactivation and reactivation, entity removal, language, recording state)
 * reach the body only if it exists, so they never create it. initWidget, accept, reject and
 * explorer clicks go through body() and so create it. After every resize or layout request,
 * fitButtonRows moves accept and reject between the upper button row and a lower row of their own.
 * dateActivated jumps to the first game on a chosen date for the selected team.
 */
#include "BX_UI_ViewWidget_Spiel.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_Util_Date.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

BX_UI_ViewWidget_Spiel::BX_UI_ViewWidget_Spiel(BX_DataBase *database, QWidget *parent)
    : BX_UI_ViewWidget(database, parent)
{
    setObjectName(QStringLiteral("viewWidgetSpiel"));
    auto *layout = new QVBoxLayout(widgetBody);
    layout->setContentsMargins(0, 0, 0, 0);

    // the texts follow a language change (updateLanguage)
    actionVorlagePdf = new QAction(iconFilePdf(), QObject::tr("Export to pdf"), this);
    actionVorlagePrint = new QAction(QIcon(QStringLiteral(":/images/print_white.png")), QObject::tr("Print"), this);
    actionAuswertungPdf = new QAction(iconFilePdf(), QObject::tr("Export to pdf"), this);
    actionAuswertungPrint = new QAction(QIcon(QStringLiteral(":/images/print_white.png")), QObject::tr("Print"), this);

    connect(database->getSizing(), &BX_Util_Sizing::spielSizeChanged, this, &BX_UI_ViewWidget_Spiel::on_updateStyle);
    connect(actionVorlagePdf, &QAction::triggered, this, &BX_UI_ViewWidget_Spiel::on_printVorlageToPdf);
    connect(actionVorlagePrint, &QAction::triggered, this, &BX_UI_ViewWidget_Spiel::on_printVorlageToPrinter);
    connect(actionAuswertungPdf, &QAction::triggered, this, &BX_UI_ViewWidget_Spiel::on_printAuswertungToPdf);
    connect(actionAuswertungPrint, &QAction::triggered, this, &BX_UI_ViewWidget_Spiel::on_printAuswertungToPrinter);

    // The order matters: the style first, then the header, then the buttons. No body exists yet,
    // so accept and reject start disabled.
    on_updateStyle();
    initHeader();
    on_updateButtons();
}

BX_UI_ViewWidget_SpielBody *BX_UI_ViewWidget_Spiel::body() const
{
    // body() is const but may build the body, hence the const_cast; the first call of any caller
    // creates it.
    return const_cast<BX_UI_ViewWidget_Spiel *>(this)->buildBody();
}

bool BX_UI_ViewWidget_Spiel::isRecording() const
{
    // A view whose body was never built reports no recording.
    return spielBody && spielBody->isRecording();
}

BX_UI_ViewWidget_SpielBody *BX_UI_ViewWidget_Spiel::buildBody()
{
    if (spielBody)
        return spielBody;
    // The body is made with no parent and handed to placeBody; the early return above means these
    // connections are made only once.
    spielBody = new BX_UI_ViewWidget_SpielBody(dataBase, nullptr);
    placeBody(spielBody);
    connect(spielBody, &BX_UI_ViewWidget_SpielBody::updateButtons, this, &BX_UI_ViewWidget_Spiel::on_updateButtons);
    connect(spielBody, &BX_UI_ViewWidget_SpielBody::teamChanged, this, &BX_UI_ViewWidget::teamChanged);
    connect(spielBody, &BX_UI_ViewWidget_SpielBody::teamEntityChanged, this, &BX_UI_ViewWidget::teamEntityChanged);
    return spielBody;
}

bool BX_UI_ViewWidget_Spiel::event(QEvent *event)
{
    // The base class handles the event first, so the row fit sees the new size and layout.
    const bool handled = BX_UI_ViewWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        fitButtonRows();
    return handled;
}

void BX_UI_ViewWidget_Spiel::fitButtonRows()
{
    auto *frame = qobject_cast<QBoxLayout *>(layout());
    // A frame that is not a box layout, or a width of zero, leaves the rows as they are.
    if (!frame || width() <= 0)
        return;
    QBoxLayout *upper = nullptr;
    // The upper row is the first nested box layout that holds export button 1.
    for (int i = 0; i < frame->count() && !upper; ++i)
        if (auto *row = qobject_cast<QBoxLayout *>(frame->itemAt(i)->layout()))
            if (row->indexOf(pushButtonPrint1) >= 0)
                upper = row;
    if (!upper)
        return;
    // what one row asks for: every shown button as wide as its whole text
    int needed = 0;
    int shown = 0;
    for (QPushButton *button : {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                pushButtonReject})
        if (!button->isHidden()) {
            needed += button->sizeHint().width();
            ++shown;
        }
    // A negative spacing is clamped to 0. Example: shown widths 100, 120 and 80 with spacing 6
    // give 300 + 2 x 6 = 312.
    needed += std::max(0, upper->spacing()) * std::max(0, shown - 1);
    const QMargins margins = frame->contentsMargins();
    // Example: a width of 320 with margins of 5 and 5 leaves 310, which is less than 312, so the
    // buttons split.
    const bool split = needed > width() - margins.left() - margins.right();
    // The present state is read from where accept sits, so nothing moves while it already matches.
    const bool isSplit = lowerButtonRow && lowerButtonRow->indexOf(pushButtonAccept) >= 0;
    if (split == isSplit)
        return;
    QBoxLayout *from = split ? upper : lowerButtonRow;
    from->removeWidget(pushButtonAccept);
    from->removeWidget(pushButtonReject);
    // The lower row is made once, with a leading stretch that pushes the two buttons to the right;
    // once they move back it stays in the frame, empty.
    if (split && !lowerButtonRow) {
        lowerButtonRow = new QHBoxLayout;
        lowerButtonRow->addStretch();
        frame->addLayout(lowerButtonRow);
    }
    QBoxLayout *to = split ? lowerButtonRow : upper;
    to->addWidget(pushButtonAccept);
    to->addWidget(pushButtonReject);
}

void BX_UI_ViewWidget_Spiel::on_updateStyle()
{
    // Runs from the constructor and on every spielSizeChanged signal.
    updateStylesheetForSize(dataBase->getSizing()->getSpielSizeIndex());
}

void BX_UI_ViewWidget_Spiel::updateLanguage()
{
    // The base class goes first; the header and button texts are rebuilt after it, and the body is
    // updated last, only if it was built.
    BX_UI_ViewWidget::updateLanguage();
    // the export menus speak the new language as the buttons do
    actionVorlagePdf->setText(QObject::tr("Export to pdf"));
    actionVorlagePrint->setText(QObject::tr("Print"));
    actionAuswertungPdf->setText(QObject::tr("Export to pdf"));
    actionAuswertungPrint->setText(QObject::tr("Print"));
    initHeader();
    on_updateButtons();
    if (spielBody)
        spielBody->updateLanguage();
}

void BX_UI_ViewWidget_Spiel::initWidget()
{
    // The stored selection is taken first, then the header is set, then the body reads the
    // selection afresh (keep is false).
    takeStoredSelection();
    initHeader();
    body()->initWidget(false);
}

// A dialog saved changes: names in the title may have changed; the body
// keeps what it shows.
void BX_UI_ViewWidget_Spiel::refreshWidget()
{
    // Only the header is rebuilt; the body is not touched.
    initHeader();
}

void BX_UI_ViewWidget_Spiel::deactivatePointers()
{
    // the entities belong to the database that is about to close
    forgetSelection();
    // The body is told only if it exists; on_updateButtons then recomputes which buttons are
    // enabled.
    if (spielBody)
        spielBody->deactivatePointers();
    on_updateButtons();
}

void BX_UI_ViewWidget_Spiel::reactivatePointers()
{
    if (spielBody)
        spielBody->reactivatePointers();
}

void BX_UI_ViewWidget_Spiel::removeCurrentEntity(BX_DB_Entity *entity)
{
    // The order is the base class, then the body if built, then the buttons.
    BX_UI_ViewWidget::removeCurrentEntity(entity);
    if (spielBody)
        spielBody->removeCurrentEntity(entity);
    on_updateButtons();
}

bool BX_UI_ViewWidget_Spiel::explorerItemClicked(BX_UI_ExplorerItem *item)
{
    // takeExplorerItem passes its keep flag to the lambda; body() builds the body here if needed.
    return takeExplorerItem(item, [this](bool keep) { body()->initWidget(keep); });
}

bool BX_UI_ViewWidget_Spiel::mayBeChanged()
{
    // An unbuilt body is handed over as null.
    return mayLeaveBody(spielBody);
}

bool BX_UI_ViewWidget_Spiel::dateActivated(QDate date)
{
    // Unsaved game changes block the jump unless an item is being removed; the user is warned and
    // nothing changes.
    if ((spielBody && spielBody->isDirty()) && !dataBase->getCurrent()->isRemovingItem) {
        BX_Util_MessageBox::warning(tr("Beim aktuellen Spiel wurden Aenderungen vorgenommen. Bitte speichern Sie "
                                       "erst die Aenderungen, bevor Sie ein neues Spiel erstellen."));
        return false;
    }
    BX_DB_TableModel *games = dataBase->getTableModel(eEntitySpiel);
    BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(dataBase);
    // Only a team selection with a loaded games table can jump to a date.
    if (!games || !current || current->entityType != eEntityTeam)
        return false;
    for (int row = 0; row < games->rowCount(); ++row) {
        BX_DB_Entity *game = games->getRecord(row);
        // Removed games and games on other dates are skipped; the first match in table row order
        // wins.
        if (!game || game->isRemoved() || game->datum().date != date)
            continue;
        BX_DB_Entity *heim = game->getHeim();
        BX_DB_Entity *gast = game->getGast();
        // The selected team is kept when it plays in the game, otherwise the home team is used.
        BX_DB_Entity *team = (current == heim || current == gast) ? current : heim;
        emit teamEntityChanged(team, game, eSignalSelected);
        return true;
    }
    return false;
}

bool BX_UI_ViewWidget_Spiel::keyPressedEvent(QKeyEvent *event)
{
    // Key events are not consumed by this view.
    Q_UNUSED(event)
    return false;
}

bool BX_UI_ViewWidget_Spiel::keyReleasedEvent(QKeyEvent *event)
{
    Q_UNUSED(event)
    return false;
}

void BX_UI_ViewWidget_Spiel::on_updateButtons()
{
    // With no body there are never unsaved changes, so accept and reject stay disabled.
    const bool dirty = (spielBody && spielBody->isDirty());
    pushButtonAccept->show();
    pushButtonReject->show();
    pushButtonAccept->setEnabled(dirty);
    pushButtonReject->setEnabled(dirty);
    pushButtonPrint1->setText(QObject::tr("Vorlage exportieren"));
    pushButtonPrint2->setText(QObject::tr("Auswertung exportieren"));
    pushButtonPrint1->show();
    pushButtonPrint2->show();
    // Only two export buttons are offered, and they are enabled only while a single game is
    // selected.
    pushButtonPrint3->hide();
    const bool game = currentEntity && currentEntity->entityType == eEntitySpiel;
    pushButtonPrint1->setEnabled(game);
    pushButtonPrint2->setEnabled(game);
}

void BX_UI_ViewWidget_Spiel::on_pushButtonAccept_clicked()
{
    body()->accept();
}

void BX_UI_ViewWidget_Spiel::on_pushButtonReject_clicked()
{
    body()->reject();
}

// export button 3 is always hidden in this view
void BX_UI_ViewWidget_Spiel::on_pushButtonPrint3_clicked() {}
