#include "BX_UI_WidgetHeader.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"

#include <QPainter>

namespace {
QString viewText(int mode)
{
    switch (mode) {
    case 0: return QObject::tr("Teams");
    case 1: return QObject::tr("Termine");
    case 2: return QObject::tr("Spiele");
    case 3: return QObject::tr("Playbook");
    case 4: return QObject::tr("Video Tool");
    default: return QObject::tr("Browser");
    }
}
}

BX_UI_WidgetHeader::BX_UI_WidgetHeader(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent)
    , dataBase(dataBase)
{
    setObjectName(QStringLiteral("header"));
    BX_Util_Sizing *sizing = dataBase->getSizing();
    auto make = [&](const char *image, int mode, const char *name) {
        auto *button = new BX_Util_Form_ToolButton(sizing, QIcon(QLatin1String(image)), viewText(mode), this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    toolButtonTeams = make(":/images/ExplorerTeam.png", 0, "toolButtonTeams");
    toolButtonTermine = make(":/images/ExplorerTermin.png", 1, "toolButtonTermine");
    toolButtonSpiele = make(":/images/ExplorerSpiel.png", 2, "toolButtonSpiele");
    toolButtonPlaybook = make(":/images/ExplorerALH.png", 3, "toolButtonPlaybook");
    toolButtonVideoTool = make(":/images/ExplorerVideo.png", 4, "toolButtonVideoTool");
    toolButtonWebBrowser = make(":/images/ExplorerUrl.png", 5, "toolButtonWebBrowser");
    iconButtonMenu = new BX_Util_Form_IconButton(sizing, QIcon(QStringLiteral(":/images/MenuIcon_ffffff.png")), this);
    iconButtonMenu->setObjectName(QStringLiteral("iconButtonMenu"));

    connect(toolButtonTeams, &QToolButton::clicked, this, &BX_UI_WidgetHeader::teamsClicked);
    connect(toolButtonTermine, &QToolButton::clicked, this, &BX_UI_WidgetHeader::termineClicked);
    connect(toolButtonSpiele, &QToolButton::clicked, this, &BX_UI_WidgetHeader::spieleClicked);
    connect(toolButtonPlaybook, &QToolButton::clicked, this, &BX_UI_WidgetHeader::playbookClicked);
    connect(toolButtonVideoTool, &QToolButton::clicked, this, &BX_UI_WidgetHeader::videoToolClicked);
    connect(toolButtonWebBrowser, &QToolButton::clicked, this, &BX_UI_WidgetHeader::webBrowserClicked);
    connect(iconButtonMenu, &QPushButton::clicked, this, &BX_UI_WidgetHeader::menuClicked);
}

BX_Util_Form_ToolButton *BX_UI_WidgetHeader::viewButton(int mode) const
{
    switch (mode) {
    case 0: return toolButtonTeams;
    case 1: return toolButtonTermine;
    case 2: return toolButtonSpiele;
    case 3: return toolButtonPlaybook;
    case 4: return toolButtonVideoTool;
    case 5: return toolButtonWebBrowser;
    default: return nullptr;
    }
}

void BX_UI_WidgetHeader::activateToolButton()
{
    const int mode = dataBase->getCurrent()->currentViewMode;
    for (int k = 0; k < 6; ++k)
        viewButton(k)->setChecked(k == mode);
}

QPoint BX_UI_WidgetHeader::settingsMenuPoint()
{
    const QPoint corner = iconButtonMenu->pos() + QPoint(iconButtonMenu->width(), iconButtonMenu->height());
    return mapToGlobal(corner);
}

void BX_UI_WidgetHeader::updateLanguage()
{
    for (int k = 0; k < 6; ++k) {
        viewButton(k)->setText(viewText(k));
        viewButton(k)->refit();
    }
}

void BX_UI_WidgetHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int h = height();
    const int w = width();
    int d = int(4.5 * h);
    if (6 * d > 0.9 * w)
        d = int(0.15 * w);
    for (int k = 0; k < 6; ++k)
        viewButton(k)->setGeometry(QRect(QPoint(k * d + 1, 1), QPoint((k + 1) * d - 2, h - 2)));
    iconButtonMenu->setGeometry(int(w - 1.1 * h), 1, h - 2, h - 2);
}

void BX_UI_WidgetHeader::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#222220")));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}
