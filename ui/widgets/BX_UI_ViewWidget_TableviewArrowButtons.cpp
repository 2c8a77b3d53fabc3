/*
 * Puts a given table into the form's vertical layout and turns four tool buttons into square icon
 * buttons whose size comes from the screen sizing. It connects them so that the table's
 * scrollbarChanged switches the up and down buttons on and off, and up and down clicks call the
 * table's step slots. Plus and minus clicks only come out again as plusClicked and minusClicked.
 * With a null table nothing is added to the layout and only plus and minus are wired, so
 * on_scrollbarChanged is never connected and the arrows step nothing. The owner controls plus and
 * minus through showPlusMinusButtons, enablePlusMinusButtons and the getters.
 */
#include "BX_UI_ViewWidget_TableviewArrowButtons.h"

#include "ui_BX_UI_ViewWidget_TableviewArrowButtons.h"

#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QFile>

BX_UI_ViewWidget_TableviewArrowButtons::BX_UI_ViewWidget_TableviewArrowButtons(BX_DataBase *db,
                                                                               BX_UI_ViewWidget_TableView *table,
                                                                               const bool &showPlusMinus,
                                                                               QWidget *parent)
    : QWidget(parent), ui(new Ui::BX_UI_ViewWidget_TableviewArrowButtons), db(db), table(table)
{
    ui->setupUi(this);
    // A null table is allowed: the frame then holds only the buttons.
    if (table)
        ui->verticalLayout->addWidget(table);
    // The buttons are sized and given their icons before their visibility is set and before
    // anything is connected.
    createButtons();
    showPlusMinusButtons(showPlusMinus);
    connectTableviewSignals();
}

BX_UI_ViewWidget_TableviewArrowButtons::~BX_UI_ViewWidget_TableviewArrowButtons() = default;

QIcon BX_UI_ViewWidget_TableviewArrowButtons::buttonIcon(const QString &base)
{
    QIcon icon;
    // The lambda looks up each image in the resources and adds only those that exist. A missing
    // variant leaves that mode and state to Qt's default for the icon.
    auto add = [&icon, &base](const QString &suffix, QIcon::Mode mode, QIcon::State state) {
        const QString file = QStringLiteral(":/images/") + base + suffix + QStringLiteral(".png");
        if (QFile::exists(file))
            icon.addFile(file, QSize(), mode, state);
    };
    add(QString(), QIcon::Normal, QIcon::Off);
    add(QStringLiteral("_disabled"), QIcon::Disabled, QIcon::Off);
    // The hover image is used twice: for the On state in Normal mode and for the Selected mode.
    add(QStringLiteral("_hover"), QIcon::Normal, QIcon::On);
    add(QStringLiteral("_hover"), QIcon::Selected, QIcon::Off);
    return icon;
}

void BX_UI_ViewWidget_TableviewArrowButtons::createButtons()
{
    // The side is 3 % of the sizing's small dimension length: 1080 gives int(32.4) = 32 px.
    // Without a database or sizing it is 0, and the buttons shrink to nothing.
    const int s = db && db->getSizing() ? int(db->getSizing()->smallDimensionLength() * 0.03) : 0;
    const QList<QPair<QToolButton *, QString>> buttons = {{ui->toolButtonArrowUp, QStringLiteral("iconArrowUp")},
                                                          {ui->toolButtonArrowDown, QStringLiteral("iconArrowDown")},
                                                          {ui->toolButtonPlus, QStringLiteral("iconPlus")},
                                                          {ui->toolButtonMinus, QStringLiteral("iconMinus")}};
    for (const auto &button : buttons) {
        // Equal minimum and maximum fix the button as an s-by-s square that the layout cannot
        // stretch. The icon fills it fully.
        button.first->setMinimumSize(s, s);
        button.first->setMaximumSize(s, s);
        button.first->setIconSize(QSize(s, s));
        button.first->setIcon(buttonIcon(button.second));
        // flat: only the image shows, greyed out when disabled
        button.first->setStyleSheet(BX_Util_StyleSheet::flatIconButton());
    }
}

void BX_UI_ViewWidget_TableviewArrowButtons::connectTableviewSignals()
{
    if (table) {
        // Enabling the arrows follows the table's scrollbarChanged, which the table also emits
        // each time it is shown.
        connect(table, &BX_UI_ViewWidget_TableView::scrollbarChanged, this,
                &BX_UI_ViewWidget_TableviewArrowButtons::on_scrollbarChanged);
        // The arrows call the table's slots directly, and its gesture does the stepping.
        connect(ui->toolButtonArrowUp, &QToolButton::clicked, table, &BX_UI_ViewWidget_TableView::on_upClicked);
        connect(ui->toolButtonArrowDown, &QToolButton::clicked, table, &BX_UI_ViewWidget_TableView::on_downClicked);
    }
    // Plus and minus are wired even without a table. They only re-emit their clicks.
    connect(ui->toolButtonPlus, &QToolButton::clicked, this, &BX_UI_ViewWidget_TableviewArrowButtons::plusClicked);
    connect(ui->toolButtonMinus, &QToolButton::clicked, this, &BX_UI_ViewWidget_TableviewArrowButtons::minusClicked);
}

void BX_UI_ViewWidget_TableviewArrowButtons::on_scrollbarChanged()
{
    // This slot is connected only when table is set, so table is not null here.
    ui->toolButtonArrowUp->setEnabled(table->isScrollUpPossible());
    ui->toolButtonArrowDown->setEnabled(table->isScrollDownPossible());
}

void BX_UI_ViewWidget_TableviewArrowButtons::showPlusMinusButtons(const bool &show)
{
    ui->toolButtonPlus->setVisible(show);
    ui->toolButtonMinus->setVisible(show);
}

void BX_UI_ViewWidget_TableviewArrowButtons::enablePlusMinusButtons(const bool &plus, const bool &minus)
{
    ui->toolButtonPlus->setEnabled(plus);
    ui->toolButtonMinus->setEnabled(minus);
}

QToolButton *BX_UI_ViewWidget_TableviewArrowButtons::getPlusButton() const
{
    return ui->toolButtonPlus;
}

QToolButton *BX_UI_ViewWidget_TableviewArrowButtons::getMinusButton() const
{
    return ui->toolButtonMinus;
}

QToolButton *BX_UI_ViewWidget_TableviewArrowButtons::getArrowUpButton() const
{
    return ui->toolButtonArrowUp;
}

QToolButton *BX_UI_ViewWidget_TableviewArrowButtons::getArrowDownButton() const
{
    return ui->toolButtonArrowDown;
}
