#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAction.h"

#include "BX_DB_Action.h"
#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QFontMetrics>
#include <QMouseEvent>

#include <algorithm>

BX_UI_ViewWidget_SpielBodyAction::BX_UI_ViewWidget_SpielBodyAction(BX_DataBase *dataBase, BX_DB_Action *action,
                                                                   int half, int index, int side, bool throwOff,
                                                                   QWidget *parent)
    : QWidget(parent), action(action), half(half), index(index), side(side), throwOff(throwOff),
      dataBase(dataBase), ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAction>())
{
    ui->setupUi(this);
    // The offset is a third of the name's line in the font it is shown in:
    // the page's style sheet gives the labels that font only as they are
    // polished, after the tile was filled (a new tile on its first showing,
    // every tile when the font size changes). The offset follows it, so
    // that the strip measures its rows as they are drawn.
    ui->labelNameString->installEventFilter(this);
}

BX_UI_ViewWidget_SpielBodyAction::~BX_UI_ViewWidget_SpielBodyAction() = default;

void BX_UI_ViewWidget_SpielBodyAction::updateAction()
{
    // a finisher or assist without a result is no record yet
    if (action && action->action != eActionNone) {
        ui->labelActionString->setText(action->actionHeader());
        ui->labelNameString->setText(action->actionPlayerName());
        ui->labelAssistString->setText(action->actionAssist());
        return;
    }
    ui->labelActionString->setText(QStringLiteral("-"));
    ui->labelNameString->setText(QStringLiteral("-"));
    ui->labelAssistString->setText(QStringLiteral("-"));
}

void BX_UI_ViewWidget_SpielBodyAction::updateAnwurf()
{
    // the throw-off side's tile stands a little above the other one: a
    // third of a line, so that the strip stays low enough for both sides'
    // lines and the action panel below it on a laptop's screen
    const int offset = std::max(2, QFontMetrics(ui->labelNameString->font()).height() / 3);
    ui->verticalSpacerTop->changeSize(0, throwOff ? 0 : offset, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalSpacerBottom->changeSize(0, throwOff ? offset : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui->verticalLayout->invalidate();
}

void BX_UI_ViewWidget_SpielBodyAction::updateSelection()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    const int px = sizing ? int(sizing->smallDimensionLength() * 0.015) : 14;
    BX_Util_StyleSheet::apply(ui->frame, selected ? BX_Util_StyleSheet::recordingFrameActive(px)
                                                  : BX_Util_StyleSheet::recordingFrameInactive(px));
}

QStringList BX_UI_ViewWidget_SpielBodyAction::texts() const
{
    return {ui->labelActionString->text(), ui->labelNameString->text(), ui->labelAssistString->text()};
}

void BX_UI_ViewWidget_SpielBodyAction::mouseReleaseEvent(QMouseEvent *)
{
    emit clicked(this);
}

bool BX_UI_ViewWidget_SpielBodyAction::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->labelNameString && event->type() == QEvent::FontChange)
        updateAnwurf();
    return QWidget::eventFilter(watched, event);
}
