/*
 * A small add popup. The constructor builds all seven buttons once, hidden, and wires each one to
 * its own signal. showMenu stores the kind, view and anchor and then, in this order, picks the
 * active buttons, sizes their icons, restyles the frame and lays it out by hand from font metrics
 * before showing it. The active buttons are "Neues Team" plus the one chosen by secondButton.
 * killAllMenus hides the frame, and the stored state stays until the next showMenu.
 */
#include "BX_UI_ExplorerMenu.h"

#include "BX_DataBase.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QFile>
#include <QFontMetrics>
#include <QPushButton>

BX_UI_ExplorerMenu::BX_UI_ExplorerMenu(BX_DataBase *db, QWidget *parent) : QFrame(parent), db(db)
{
    // Indexed by eButton, so this order must follow the enum.
    static const char *const names[ButtonCount] = {"pushButtonTeam", "pushButtonSpieler", "pushButtonTermin",
                                                   "pushButtonSpiel", "pushButtonALH",     "pushButtonVideo",
                                                   "pushButtonURL"};
    for (int i = 0; i < ButtonCount; ++i) {
        // Every button starts hidden; only setActiveButtons shows any of them.
        auto *b = new QPushButton(buttonIcon(eButton(i)), buttonText(eButton(i)), this);
        b->setObjectName(QString::fromLatin1(names[i]));
        b->hide();
        buttons.append(b);
    }
    // The panel creates the menu without a parent, so it becomes a top-level window without
    // decoration.
    setWindowFlags(Qt::FramelessWindowHint);
    hide();
    // Indexing by enum value is valid because the loop appended the buttons in enum order.
    connect(buttons[ButtonTeam], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addTeam);
    connect(buttons[ButtonSpieler], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addSpieler);
    connect(buttons[ButtonTermin], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addTermin);
    connect(buttons[ButtonSpiel], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addSpiel);
    connect(buttons[ButtonALH], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addALH);
    connect(buttons[ButtonVideo], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addVideo);
    connect(buttons[ButtonURL], &QPushButton::clicked, this, &BX_UI_ExplorerMenu::addURL);
    // like every popup of the program
    if (db)
        connect(db, &BX_DataBase::killAllMenus, this, &BX_UI_ExplorerMenu::on_hideMenu);
}

BX_UI_ExplorerMenu::~BX_UI_ExplorerMenu() = default;

QString BX_UI_ExplorerMenu::buttonText(eButton which)
{
    switch (which) {
    case ButtonTeam: return QObject::tr("Neues Team");
    case ButtonSpieler: return QObject::tr("Neuer Spieler");
    case ButtonTermin: return QObject::tr("Neuer Termin");
    case ButtonSpiel: return QObject::tr("Neues Spiel");
    case ButtonALH: return QObject::tr("Neue Ausloesehandlung");
    case ButtonVideo: return QObject::tr("Neues Video");
    case ButtonURL: return QObject::tr("Neues Lesezeichen");
    // ButtonCount is listed so the switch covers every enumerator; it gets empty text.
    case ButtonCount: break;
    }
    return QString();
}

QIcon BX_UI_ExplorerMenu::buttonIcon(eButton which)
{
    static const char *const images[ButtonCount] = {"ExplorerTeam", "ExplorerSpieler", "ExplorerTermin",
                                                    "ExplorerSpiel", "ExplorerALH",     "ExplorerVideo",
                                                    "ExplorerUrl"};
    // Guards the index into images; for example, ButtonCount gives an empty icon.
    if (which < 0 || which >= ButtonCount)
        return QIcon();
    // For example, ButtonALH gives ":/images/ExplorerALH.png".
    const QString file = QStringLiteral(":/images/%1.png").arg(QString::fromLatin1(images[which]));
    // A missing resource gives a default QIcon instead of one built from an absent file.
    return QFile::exists(file) ? QIcon(file) : QIcon();
}

BX_UI_ExplorerMenu::eButton BX_UI_ExplorerMenu::secondButton(const eEntityType &kind, const eViewMode &view)
{
    // Examples: a team in eViewPlaybook gives ButtonALH; a Liga in eViewTermine gives ButtonCount,
    // so only "Neues Team" is shown.
    switch (kind) {
    case eEntityALH:
        return ButtonALH;
    case eEntityLiga:
    case eEntitySaison:
    case eEntityVerein:
        // Liga, Saison and Verein offer only games or videos, depending on the view.
        if (view == eViewSpiele)
            return ButtonSpiel;
        if (view == eViewVideoTool)
            return ButtonVideo;
        return ButtonCount;
    case eEntitySpiel:
        return ButtonSpiel;
    case eEntitySpieler:
        return ButtonSpieler;
    case eEntityTeam:
        switch (view) {
        case eViewTeams: return ButtonSpieler;
        case eViewTermine: return ButtonTermin;
        case eViewSpiele: return ButtonSpiel;
        case eViewPlaybook: return ButtonALH;
        case eViewVideoTool: return ButtonVideo;
        case eViewWebBrowser: return ButtonURL;
        default: return ButtonCount;
        }
    case eEntityTermin:
        return ButtonTermin;
    case eEntityVideo:
        return ButtonVideo;
    case eEntityWebBrowser:
        return ButtonURL;
    // This includes eEntityNone, so without a selection only "Neues Team" is offered.
    default:
        return ButtonCount;
    }
}

void BX_UI_ExplorerMenu::showMenu(const eEntityType &kind, const eViewMode &view, const QPoint &anchor)
{
    // These are stored because setActiveButtons and updateMenuGeometry read the members, not
    // parameters. The active buttons must be chosen before the geometry measures them.
    this->kind = kind;
    this->view = view;
    this->anchor = anchor;
    setActiveButtons();
    // Example: a small dimension of 1080 gives 19 px (19.44 truncated), used for square icons.
    const int s = buttonFontPx();
    for (QPushButton *b : std::as_const(buttons))
        b->setIconSize(QSize(s, s));
    updateStylesheets();
    updateMenuGeometry();
    show();
}

void BX_UI_ExplorerMenu::on_hideMenu()
{
    // Only hides the frame; the buttons and stored state remain for the next showMenu.
    hide();
}

void BX_UI_ExplorerMenu::updateLanguage()
{
    // Updates every button, not only the active ones, so a hidden button has current text when it
    // is shown later.
    for (int i = 0; i < ButtonCount; ++i)
        buttons[i]->setText(buttonText(eButton(i)));
}

int BX_UI_ExplorerMenu::buttonFontPx() const
{
    // Without a data facade or sizing the result is 0, which gives zero-size icons.
    return db && db->getSizing() ? int(db->getSizing()->smallDimensionLength() * 0.018) : 0;
}

void BX_UI_ExplorerMenu::updateStylesheets()
{
    const int s = buttonFontPx();
    setStyleSheet(BX_Util_StyleSheet::popupFrame(s) + BX_Util_StyleSheet::flatButton(s));
}

void BX_UI_ExplorerMenu::setActiveButtons()
{
    // The previous active buttons are hidden first, so a button from the last kind does not stay
    // visible.
    for (QPushButton *b : std::as_const(activeButtons))
        b->hide();
    activeButtons.clear();
    activeButtons.append(buttons[ButtonTeam]);
    const eButton second = secondButton(kind, view);
    // buttons holds exactly ButtonCount entries, so ButtonCount is never used as an index.
    if (second != ButtonCount)
        activeButtons.append(buttons[second]);
    for (QPushButton *b : std::as_const(activeButtons))
        b->show();
}

void BX_UI_ExplorerMenu::updateMenuGeometry()
{
    QFont font = buttons[ButtonTeam]->font();
    // At least 1 px, so the metrics stay usable when buttonFontPx gives 0.
    font.setPixelSize(qMax(1, buttonFontPx()));
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    int widest = 0;
    for (const QPushButton *b : std::as_const(activeButtons))
        widest = qMax(widest, metrics.boundingRect(b->text()).width());
    const int w = widest + 24;
    for (int i = 0; i < activeButtons.size(); ++i) {
        QPushButton *b = activeButtons[i];
        b->setFixedHeight(h + 12);
        // Example: h = 20 and widest = 100 give w = 124. Each button is 156×32; button 0 is at
        // (10,10) and button 1 at (10,52), a pitch of h + 22 = 42.
        b->setGeometry(10, 10 + i * (h + 22), w + h + 12, h + 12);
        b->raise();
    }
    // With the same numbers the frame is 176 px wide, leaving 10 px on each side of the buttons.
    // For two buttons it is 2·42 + 20 = 104 px high; the last button ends at 84.
    setGeometry(anchor.x() + 10, anchor.y(), w + h + 32, int(activeButtons.size()) * (h + 22) + 20);
    raise();
}
