/*
 * Builds the menu's buttons once and lays them out anew each time showMenu opens it, with icon
 * size, style sheet and geometry all following a font size taken from the sizing. Sixteen entries
 * stand one per row in menuButtons; the three flag buttons share the language row and show only
 * while the language choice is expanded, which showMenu always resets. updateGeometry also records
 * the y of the three separator lines that paintEvent draws, so before the first showMenu all three
 * lie at y 0. New texts from updateLanguage reach the layout only at the next showMenu.
 */
#include "BX_UI_WidgetMainMenu.h"

#include "BX_DB_Translator.h"
#include "BX_UI_ExplorerIcons.h"
#include "BX_DataBase.h"
#include "BX_Util_Icons.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

BX_UI_WidgetMainMenu::BX_UI_WidgetMainMenu(BX_DataBase *dataBase, QWidget *parent)
    : QFrame(parent)
    , dataBase(dataBase)
{
    setObjectName(QStringLiteral("mainMenu"));
    // Every button is a child of the menu, so it is deleted with it; the object name lets style
    // sheets and findChild address it.
    auto make = [this](const QIcon &icon, const QString &text, const char *name) {
        auto *button = new QPushButton(icon, text, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    pushButtonDatabaseNew = make(QIcon(QStringLiteral(":/images/databaseAdd.png")),
                                 QObject::tr("Neue Datenbank erstellen"), "pushButtonDatabaseNew");
    pushButtonDatabaseOpen = make(QIcon(QStringLiteral(":/images/databaseOpen.png")),
                                  QObject::tr("Datenbank oeffnen"), "pushButtonDatabaseOpen");
    // the exchange, the video-tracker import, the clean-up and the name lists:
    // one group between the database and the language rows
    pushButtonDatabaseExport = make(QIcon(QStringLiteral(":/images/databaseExport.png")), QString(),
                                    "pushButtonDatabaseExport");
    // The command group starts with empty texts, which setCommandTexts fills below.
    pushButtonDatabaseImport = make(QIcon(QStringLiteral(":/images/databaseImport.png")), QString(),
                                    "pushButtonDatabaseImport");
    pushButtonImportVideoTracker = make(iconExplorerVideo(), QString(), "pushButtonImportVideoTracker");
    pushButtonDatabaseCleanup = make(QIcon(QStringLiteral(":/images/databaseCleanup.png")), QString(),
                                     "pushButtonDatabaseCleanup");
    pushButtonEditSpieler = make(iconExplorerSpieler(), QString(), "pushButtonEditSpieler");
    pushButtonEditVerein = make(iconExplorerTeam(), QString(), "pushButtonEditVerein");
    pushButtonEditMannschaft = make(iconExplorerMannschaft(), QString(), "pushButtonEditMannschaft");
    pushButtonEditLiga = make(iconExplorerLiga(), QString(), "pushButtonEditLiga");
    pushButtonEditSaison = make(iconExplorerSaison(), QString(), "pushButtonEditSaison");
    // The command entries take their texts from the one call updateLanguage also makes, so both
    // paths give the same wording.
    setCommandTexts();
    // Its icon comes from the translator and so shows the current language; updateLanguage
    // refreshes it after a switch.
    pushButtonLanguage = make(dataBase->getTranslator()->getLanguageIcon(), QObject::tr("Sprache"),
                              "pushButtonLanguage");
    // The three flags stay out of menuButtons: they are laid out on the language row and never
    // take a row of their own.
    pushButtonLanguageDE = make(BX_Util_Icons::iconLanguageDE(), QStringLiteral("DE"), "pushButtonLanguageDE");
    pushButtonLanguageEN = make(BX_Util_Icons::iconLanguageEN(), QStringLiteral("EN"), "pushButtonLanguageEN");
    pushButtonLanguageHU = make(BX_Util_Icons::iconLanguageHU(), QStringLiteral("HU"), "pushButtonLanguageHU");
    pushButtonHelpOnline = make(QIcon(QStringLiteral(":/images/helpDoku.png")), QObject::tr("Online Hilfe"),
                                "pushButtonHelpOnline");
    pushButtonUpdateHistory = make(QIcon(QStringLiteral(":/images/helpAbout.png")), QObject::tr("Update history"),
                                   "pushButtonUpdateHistory");
    pushButtonHelpAbout = make(QIcon(QStringLiteral(":/images/helpAbout.png")), QObject::tr("Ueber"),
                               "pushButtonHelpAbout");
    pushButtonHelpAboutQt = make(QIcon(QStringLiteral(":/images/helpAboutQt.png")), QObject::tr("Ueber Qt"),
                                 "pushButtonHelpAboutQt");
    // Row order of the layout: updateGeometry places these top to bottom and inserts a separator
    // after the open entry, the last name-list entry and the online-help entry.
    menuButtons = {pushButtonDatabaseNew,       pushButtonDatabaseOpen,    pushButtonDatabaseExport,
                   pushButtonDatabaseImport,    pushButtonImportVideoTracker, pushButtonDatabaseCleanup,
                   pushButtonEditSpieler,       pushButtonEditVerein,      pushButtonEditMannschaft,
                   pushButtonEditLiga,          pushButtonEditSaison,      pushButtonLanguage,
                   pushButtonHelpOnline,        pushButtonUpdateHistory,   pushButtonHelpAbout,
                   pushButtonHelpAboutQt};

    // A frameless, topmost window that starts hidden; only showMenu lays it out and shows it.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    hide();

    connect(pushButtonDatabaseNew, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::databeseNew);
    connect(pushButtonDatabaseOpen, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::databeseOpen);
    connect(pushButtonDatabaseExport, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::databaseExport);
    connect(pushButtonDatabaseImport, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::databaseImport);
    connect(pushButtonImportVideoTracker, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::importVideoTracker);
    connect(pushButtonDatabaseCleanup, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::databaseCleanup);
    connect(pushButtonEditSpieler, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::editSpieler);
    connect(pushButtonEditVerein, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::editVerein);
    connect(pushButtonEditMannschaft, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::editMannschaft);
    connect(pushButtonEditLiga, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::editLiga);
    connect(pushButtonEditSaison, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::editSaison);
    // The language entry and the three flags share one slot, which tells them apart by sender.
    connect(pushButtonLanguage, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::on_language);
    connect(pushButtonLanguageDE, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::on_language);
    connect(pushButtonLanguageEN, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::on_language);
    connect(pushButtonLanguageHU, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::on_language);
    connect(pushButtonHelpOnline, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::helpOnline);
    connect(pushButtonUpdateHistory, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::updateHistory);
    connect(pushButtonHelpAbout, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::helpAbout);
    connect(pushButtonHelpAboutQt, &QPushButton::clicked, this, &BX_UI_WidgetMainMenu::helpAboutQt);
}

// 1.8 % of the sizing's small dimension length, truncated: 1080 gives int(19.44) = 19 px.
int BX_UI_WidgetMainMenu::fontPx() const
{
    return int(0.018 * dataBase->getSizing()->smallDimensionLength());
}

void BX_UI_WidgetMainMenu::showMenu(const QPoint &point)
{
    // Each opening starts folded, so the flags stay hidden until the language entry is pressed.
    languageExpanded = false;
    menuPoint = point;
    updateButtonStyles();
    updateStylesheets();
    // Layout runs before show, so the menu appears at its final place and size; the kept point
    // lets a later relayout, when the flags unfold, land in the same spot.
    updateGeometry();
    show();
}

void BX_UI_WidgetMainMenu::updateButtonStyles()
{
    const int s = fontPx();
    // Icons are square at the font size; the flags are set as well, since the loop above misses
    // them.
    for (QAbstractButton *button : menuButtons)
        button->setIconSize(QSize(s, s));
    for (QPushButton *button : {pushButtonLanguageDE, pushButtonLanguageEN, pushButtonLanguageHU})
        button->setIconSize(QSize(s, s));
}

void BX_UI_WidgetMainMenu::updateStylesheets()
{
    const int s = fontPx();
    setStyleSheet(BX_Util_StyleSheet::popupFrame(s) + BX_Util_StyleSheet::flatButton(s));
}

void BX_UI_WidgetMainMenu::updateGeometry()
{
    // All rows are measured with the first button's font at the menu's pixel size.
    QFont font = pushButtonDatabaseNew->font();
    font.setPixelSize(fontPx());
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    int b = 0;
    // b is the widest entry text; the flag labels are not measured, their width comes from the
    // fixed formula below.
    for (QAbstractButton *button : menuButtons)
        b = qMax(b, metrics.boundingRect(button->text()).width());

    // An entry is as wide as the longest text plus its icon, and at least as
    // wide as the three language buttons side by side: otherwise the last of
    // them would lie outside the menu, out of reach.
    const int w = qMax(b + h + 36, 9 * h + 108);

    // Rows h + 22 apart with buttons h + 12 high (lower ones cut the
    // descenders); on a screen too low for that (the command group makes
    // the menu long) the space between the rows shrinks, so the last row
    // stays on the screen.
    const int rows = int(menuButtons.size());
    // Each separator adds 10 px below its row.
    const int separators = 3;
    int gap = 22;
    // An invalid available geometry gives -1, which turns the shrinking below off.
    const int screenBottom = dataBase->getSizing()->availableGeometry().isValid()
                                 ? dataBase->getSizing()->availableGeometry().bottom()
                                 : -1;
    // Pixels from the menu's top, 10 below the point, down to the screen's bottom row inclusive.
    const int room = screenBottom - (menuPoint.y() + 10) + 1;
    // Worked: h 19 and room 600 need 10 + 16 × 41 + 30 + 10 = 706, so gap becomes (600 − 50) / 16
    // − 19 = 15 and the menu takes 594. The floor of 13 stays above the 12 px by which a button
    // exceeds h, so rows never overlap even if the menu then still runs past the screen.
    if (screenBottom > 0 && 10 + rows * (h + gap) + separators * 10 + 10 > room)
        gap = qBound(13, (room - 20 - separators * 10) / qMax(1, rows) - h, 22);
    const int bh = h + 12;

    int y = 10;
    for (QAbstractButton *button : menuButtons) {
        button->setFixedHeight(bh);
        // Entries span x 10 to w + 9, leaving a 10 px margin on either side of the w + 20 wide
        // menu.
        button->setGeometry(QRect(QPoint(10, y), QPoint(w + 9, y + bh - 1)));
        button->raise();
        if (button == pushButtonLanguage) {
            pushButtonLanguageDE->setFixedHeight(bh);
            pushButtonLanguageEN->setFixedHeight(bh);
            pushButtonLanguageHU->setFixedHeight(bh);
            // Three flags of 3h + 36 each, side by side without a gap, together x 10 to 9h + 117,
            // that is 9h + 108 wide, which the lower bound of w covers.
            pushButtonLanguageDE->setGeometry(QRect(QPoint(10, y), QPoint(3 * h + 45, y + bh - 1)));
            pushButtonLanguageEN->setGeometry(QRect(QPoint(3 * h + 46, y), QPoint(6 * h + 81, y + bh - 1)));
            pushButtonLanguageHU->setGeometry(QRect(QPoint(6 * h + 82, y), QPoint(9 * h + 117, y + bh - 1)));
            // Folded shows the language entry, unfolded hides it and raises the flags in its
            // place.
            pushButtonLanguage->setVisible(!languageExpanded);
            for (QPushButton *flag : {pushButtonLanguageDE, pushButtonLanguageEN, pushButtonLanguageHU}) {
                flag->setVisible(languageExpanded);
                if (languageExpanded)
                    flag->raise();
            }
        }
        // Each separator is recorded at the top of the 10 px it adds below the row just placed.
        y += h + gap;
        if (button == pushButtonDatabaseOpen) {
            separatorTop = y;
            y += 10;
        } else if (button == pushButtonEditSaison) {
            separatorCommands = y;
            y += 10;
        } else if (button == pushButtonHelpOnline) {
            separatorBottom = y;
            y += 10;
        }
    }
    const QPoint p = menuPoint;
    // The right edge sits one pixel left of the point and the top 10 below it; the height y + 10
    // adds the bottom margin to the rows' extent.
    setGeometry(QRect(QPoint(p.x() - w - 20, p.y() + 10), QPoint(p.x() - 1, p.y() + y + 19)));
    raise();
}

void BX_UI_WidgetMainMenu::on_language()
{
    // A first press only unfolds the flags and relays the menu at the same point.
    if (!languageExpanded) {
        languageExpanded = true;
        updateGeometry();
        return;
    }
    // A second press closes the menu first, then switches by sender; any other sender only closes
    // it. The unfolded state stays set until the next showMenu.
    hide();
    QObject *origin = sender();
    if (origin == pushButtonLanguageDE)
        dataBase->getTranslator()->setLanguage(eLanguageDE);
    else if (origin == pushButtonLanguageEN)
        dataBase->getTranslator()->setLanguage(eLanguageEN);
    else if (origin == pushButtonLanguageHU)
        dataBase->getTranslator()->setLanguage(eLanguageHU);
}

void BX_UI_WidgetMainMenu::updateLanguage()
{
    // Only icon and texts change here; widths follow at the next showMenu, which measures the
    // texts anew.
    pushButtonLanguage->setIcon(dataBase->getTranslator()->getLanguageIcon());
    pushButtonDatabaseNew->setText(QObject::tr("Neue Datenbank erstellen"));
    pushButtonDatabaseOpen->setText(QObject::tr("Datenbank oeffnen"));
    setCommandTexts();
    pushButtonLanguage->setText(QObject::tr("Sprache"));
    pushButtonHelpOnline->setText(QObject::tr("Online Hilfe"));
    pushButtonUpdateHistory->setText(QObject::tr("Update history"));
    pushButtonHelpAbout->setText(QObject::tr("Ueber"));
    pushButtonHelpAboutQt->setText(QObject::tr("Ueber Qt"));
}

void BX_UI_WidgetMainMenu::setCommandTexts()
{
    pushButtonDatabaseExport->setText(QObject::tr("Datenbank exportieren"));
    pushButtonDatabaseImport->setText(QObject::tr("Datenbank importieren"));
    pushButtonImportVideoTracker->setText(QObject::tr("Video Tracker Clips Importieren"));
    pushButtonDatabaseCleanup->setText(QObject::tr("Datenbank bereinigen"));
    // the name lists are named as the editor they open names them
    const char *const context = "BX_UI_Application";
    pushButtonEditSpieler->setText(QCoreApplication::translate(context, "Spieler"));
    pushButtonEditVerein->setText(QCoreApplication::translate(context, "Vereine"));
    pushButtonEditMannschaft->setText(QCoreApplication::translate(context, "Mannschaften"));
    pushButtonEditLiga->setText(QCoreApplication::translate(context, "Ligen"));
    pushButtonEditSaison->setText(QCoreApplication::translate(context, "Saisons"));
}

void BX_UI_WidgetMainMenu::on_hideMenu()
{
    hide();
}

void BX_UI_WidgetMainMenu::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The lines use the painter's default pen at the y values last recorded by updateGeometry and
    // are drawn before the frame's own painting.
    painter.drawLine(0, separatorTop, width(), separatorTop);
    painter.drawLine(0, separatorCommands, width(), separatorCommands);
    painter.drawLine(0, separatorBottom, width(), separatorBottom);
    painter.end();
    QFrame::paintEvent(event);
}
