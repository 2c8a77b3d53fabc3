/*
 * Shows a frameless popup at a given screen point for one game player, checks the button that
 * matches the player's feldStatus, and on a click writes the chosen state into that player and
 * closes. showDialog stores the player first, then sizes the icons, rebuilds the stylesheet,
 * checks the buttons, moves the dialog and runs it. The four click slots all end in choose. Sizes
 * come from the database's sizing and fall back to 14 px when there is no database or sizing.
 */
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnungStatus.h"

#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"

#include <QIcon>

BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::BX_UI_ViewWidget_SpielBodyAufzeichnungStatus(BX_DataBase *dataBase,
                                                                                           QWidget *parent)
    : QDialog(parent), dataBase(dataBase), ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungStatus>())
{
    setWindowFlags(Qt::FramelessWindowHint);
    ui->setupUi(this);
    initButtons();
}

BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::~BX_UI_ViewWidget_SpielBodyAufzeichnungStatus() = default;

// The pixel size is the screen's small dimension times share times the factor for the game size
// index, truncated to an int. For example, 1000 × 0.02 × 1.0 gives 20 px.
int BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::fontPx(double share) const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 14;
    return int(sizing->smallDimensionLength() * share * BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::initButtons()
{
    ui->toolButtonAktiv->setIcon(QIcon(QStringLiteral(":/images/PixmapAktiv.png")));
    ui->toolButtonAngriff->setIcon(QIcon(QStringLiteral(":/images/PixmapAngriff.png")));
    ui->toolButtonAbwehr->setIcon(QIcon(QStringLiteral(":/images/PixmapAbwehr.png")));
    ui->toolButtonPassiv->setIcon(QIcon(QStringLiteral(":/images/PixmapPassiv.png")));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::showDialog(BX_DB_EntitySpielSpieler *player, const QPoint &globalPos)
{
    // The player is stored before updateButtons, which reads its state. Icon and font sizes are
    // worked out anew on each showing, so a sizing change since the last popup takes effect.
    spielSpieler = player;
    updateButtonStyles();
    updateStylesheets();
    updateButtons();
    move(globalPos);
    BX_Util_Dialogs::execDialog(this);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::updateButtonStyles()
{
    // The icons are square, at 2% of the small dimension; the text uses 1.5%.
    const int s = fontPx(0.02);
    for (QToolButton *button : {ui->toolButtonAktiv, ui->toolButtonAngriff, ui->toolButtonAbwehr, ui->toolButtonPassiv})
        button->setIconSize(QSize(s, s));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::updateStylesheets()
{
    QString text = QStringLiteral(
        "QDialog { color: #ffffff; Text-align:left; background-color: rgba( 34, 34, 32, 60% ); border: 2px solid  "
        "#ffffff; border-radius: 4px; ; font-family: Helvetica; font-style: normal; font-size: %1px; font-weight: bold; }");
    // Each row holds a selector, its text colour, its background and its border colour.
    const QStringList states[] = {{QStringLiteral("QToolButton"), QStringLiteral("#fff"), QStringLiteral("#6a6766"), QStringLiteral("#35a8e0")},
                                  {QStringLiteral("QToolButton:disabled"), QStringLiteral("#808080"), QStringLiteral("#565353"), QStringLiteral("#565353")},
                                  {QStringLiteral("QToolButton:hover"), QStringLiteral("#fff"), QStringLiteral("#434240"), QStringLiteral("#35a8e0")},
                                  {QStringLiteral("QToolButton:checked"), QStringLiteral("#fff"), QStringLiteral("#35a8e0"), QStringLiteral("#35a8e0")},
                                  {QStringLiteral("QToolButton:pressed"), QStringLiteral("#fff"), QStringLiteral("#35a8e0"), QStringLiteral("#35a8e0")}};
    // Each state's block keeps a literal "%1" as its font size. The last arg then fills it
    // together with the dialog's own "%1", because arg replaces every occurrence of the lowest
    // placeholder, so all blocks share one pixel size.
    for (const QStringList &state : states)
        text += QStringLiteral("%1 { color: %2; background-color: %3; border: 1px solid %4; border-radius: 4px; padding: "
                               "6px 12px; font-family: Helvetica; font-style: normal; font-size: %5px; font-weight: bold; }")
                    .arg(state[0], state[1], state[2], state[3], QStringLiteral("%1"));
    setStyleSheet(text.arg(fontPx(0.015)));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::updateButtons()
{
    // Without a player the state is -1, so no button ends up checked, not even Passiv.
    const int status = spielSpieler ? spielSpieler->feldStatus : -1;
    ui->toolButtonAktiv->setChecked(status == eActionStatusAktiv);
    ui->toolButtonAngriff->setChecked(status == eActionStatusAngriff);
    ui->toolButtonAbwehr->setChecked(status == eActionStatusAbwehr);
    // a player who never got a state sits on the bench
    ui->toolButtonPassiv->setChecked(spielSpieler && status < eActionStatusAktiv);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::updateLanguage()
{
    ui->retranslateUi(this);
}

// With no player the popup only closes; otherwise the state goes straight into the row and nothing
// is saved here.
void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::choose(int status)
{
    if (spielSpieler)
        spielSpieler->feldStatus = status;
    accept();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::on_toolButtonAktiv_clicked()
{
    choose(eActionStatusAktiv);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::on_toolButtonAngriff_clicked()
{
    choose(eActionStatusAngriff);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::on_toolButtonAbwehr_clicked()
{
    choose(eActionStatusAbwehr);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungStatus::on_toolButtonPassiv_clicked()
{
    choose(eActionStatusPassiv);
}
