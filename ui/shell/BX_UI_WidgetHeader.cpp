#include "BX_UI_WidgetHeader.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_Sizing.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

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
    // a translation of another length shares the row anew
    for (int k = 0; k < 6; ++k)
        viewButton(k)->setText(viewText(k));
    placeButtons();
}

BX_UI_WidgetHeader::Row BX_UI_WidgetHeader::fitRow(const QStringList &texts, int slotWidth, int buttonHeight, int room)
{
    Row row;
    const int count = int(texts.size());
    if (count == 0)
        return row;
    slotWidth = std::max(1, slotWidth);
    room = std::max(count, room);
    // the rule's size for an equal slot, never below the legible floor
    const int wished = BX_Util_Sizing::legiblePx(
        BX_Util_Form_ToolButton::fontPxFor(QSize(slotWidth, buttonHeight)));
    QList<int> needs(count);
    auto measure = [&](int px, bool icons) {
        for (int k = 0; k < count; ++k)
            needs[k] = BX_Util_Form_ToolButton::widthFor(buttonHeight, texts.at(k), px, icons);
        return std::accumulate(needs.cbegin(), needs.cend(), 0);
    };
    // The icons only mark the views, the texts name them: in a window too
    // narrow for both even at the floor (the smallest window on a small
    // screen), the icons give way before any text is cut.
    for (const bool icons : {true, false}) {
        for (int px = wished; px >= BX_Util_Sizing::minimumFontPx; --px) {
            if (measure(px, icons) > room)
                continue; // not even the texts alone fit: one step smaller for all
            // Every button at least as wide as its text; the others keep their
            // slot, or as much of it as the room leaves them alike (the highest
            // level that every button not wider for its text is given).
            int level = slotWidth;
            auto total = [&](int at) {
                int sum = 0;
                for (const int need : needs)
                    sum += std::max(need, at);
                return sum;
            };
            while (level > 0 && total(level) > room)
                --level;
            row.fontPx = px;
            row.icons = icons;
            for (const int need : needs)
                row.widths << std::max(need, level);
            return row;
        }
    }
    // No size from the floor up holds even the bare texts in this room (a
    // window far narrower than the program allows): the row keeps the floor
    // and shares the room by text, so at least no button leaves the header.
    row.fontPx = BX_Util_Sizing::minimumFontPx;
    row.icons = false;
    const int sum = measure(row.fontPx, false);
    for (const int need : needs)
        row.widths << std::max(1, int(qint64(need) * room / sum));
    return row;
}

void BX_UI_WidgetHeader::placeButtons()
{
    const int h = height();
    const int w = width();
    // the wished slot: 4.5 header heights, or 15 % of a narrow window's width
    int d = int(4.5 * h);
    if (6 * d > 0.9 * w)
        d = int(0.15 * w);
    const int menuLeft = int(w - 1.1 * h);
    QStringList texts;
    for (int k = 0; k < 6; ++k)
        texts << viewButton(k)->text();
    // Each button is 2 px narrower than its slot and 1 px in from either
    // end; the row keeps half a header height clear of the menu button.
    const int room = menuLeft - h / 2 - 6 * 2;
    const Row row = fitRow(texts, d - 2, h - 2, room);
    int x = 1;
    for (int k = 0; k < 6; ++k) {
        BX_Util_Form_ToolButton *button = viewButton(k);
        button->setRowFontPx(row.fontPx, row.icons);
        button->setGeometry(x, 1, row.widths.at(k), h - 2);
        button->refit(); // a new text in an unchanged size
        x += row.widths.at(k) + 2;
    }
    iconButtonMenu->setGeometry(menuLeft, 1, h - 2, h - 2);
}

void BX_UI_WidgetHeader::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeButtons();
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
