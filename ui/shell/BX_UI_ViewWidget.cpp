/*
 * Builds the shared frame of a main view and keeps its title and button row sized to the view's
 * width. The constructor lays out the title, the body area and the button row. It routes each
 * button click, and the facade's body-widget request, to the virtual slots a concrete view
 * implements. headerText picks a title rule by the shown entity's type; initHeader applies it and
 * fitHeader then decides on wrapping. updateStylesheet stores a wished button size, and each
 * resize or layout request refits the row by shrinking the font one pixel at a time until the
 * estimated widths fit. The selection helpers keep the three shown entities in step with
 * BX_DB_Current's per-mode maps.
 */
#include "BX_UI_ViewWidget.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_UI_ExplorerItem.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>

BX_UI_ViewWidget::BX_UI_ViewWidget(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent)
    , dataBase(dataBase)
{
    // A "-" stands in until initHeader sets a real title.
    labelHeader = new QLabel(QStringLiteral("-"));
    labelHeader->setObjectName(QStringLiteral("labelHeader"));
    // the title holds names the user typed: never read them as markup
    labelHeader->setTextFormat(Qt::PlainText);
    pushButtonPrint1 = new QPushButton(QObject::tr("Exportieren"));
    pushButtonPrint2 = new QPushButton(QObject::tr("Exportieren"));
    pushButtonPrint3 = new QPushButton(QObject::tr("Exportieren"));
    pushButtonAccept = new QPushButton(QObject::tr("Uebernehmen"));
    pushButtonReject = new QPushButton(QObject::tr("Zuruecksetzen"));
    pushButtonPrint1->setObjectName(QStringLiteral("pushButtonPrint1"));
    pushButtonPrint2->setObjectName(QStringLiteral("pushButtonPrint2"));
    pushButtonPrint3->setObjectName(QStringLiteral("pushButtonPrint3"));
    pushButtonAccept->setObjectName(QStringLiteral("pushButtonAccept"));
    pushButtonReject->setObjectName(QStringLiteral("pushButtonReject"));

    // The icon is read from disk once and shared by the three export buttons. It is empty when the
    // file is missing.
    const QIcon exportIcon = iconFile();
    pushButtonPrint1->setIcon(exportIcon);
    pushButtonPrint2->setIcon(exportIcon);
    pushButtonPrint3->setIcon(exportIcon);
    pushButtonAccept->setIcon(QIcon(QStringLiteral(":/images/ExplorerAccept.png")));
    pushButtonReject->setIcon(QIcon(QStringLiteral(":/images/ExplorerReject.png")));

    // No layout is set on the body area here. placeBody calls widgetBody->layout(), so a view must
    // give the body area a layout before it places a body.
    widgetBody = new QWidget;
    widgetBody->setObjectName(QStringLiteral("widgetBody"));

    QFont font;
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    labelHeader->setFont(font);
    // The title is ignored horizontally, so a long title never widens the view. fitHeader wraps it
    // instead.
    labelHeader->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto *buttons = new QHBoxLayout;
    buttonRow = buttons;
    buttons->addWidget(pushButtonPrint1);
    buttons->addWidget(pushButtonPrint2);
    buttons->addWidget(pushButtonPrint3);
    // The expanding spacer pushes accept and reject to the right end of the row.
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Preferred));
    buttons->addWidget(pushButtonAccept);
    buttons->addWidget(pushButtonReject);

    auto *frame = new QVBoxLayout;
    frame->addWidget(labelHeader);
    frame->addItem(new QSpacerItem(0, 10, QSizePolicy::Preferred, QSizePolicy::Fixed));
    frame->addWidget(widgetBody);
    frame->addItem(new QSpacerItem(0, 10, QSizePolicy::Preferred, QSizePolicy::Fixed));
    frame->addLayout(buttons);
    setLayout(frame);

    // through the virtual table: the view's own overrides run
    connect(pushButtonPrint1, &QPushButton::clicked, this, [this] { on_pushButtonPrint1_clicked(); });
    connect(pushButtonPrint2, &QPushButton::clicked, this, [this] { on_pushButtonPrint2_clicked(); });
    connect(pushButtonPrint3, &QPushButton::clicked, this, [this] { on_pushButtonPrint3_clicked(); });
    connect(pushButtonAccept, &QPushButton::clicked, this, [this] { on_pushButtonAccept_clicked(); });
    connect(pushButtonReject, &QPushButton::clicked, this, [this] { on_pushButtonReject_clicked(); });
    // With no facade there is no routing of export requests, and initHeader falls back to mode -1.
    if (dataBase)
        connect(dataBase, &BX_DataBase::signalToBodyWidget, this, &BX_UI_ViewWidget::on_signalToBodyWidget);
}

BX_UI_ViewWidget::~BX_UI_ViewWidget() = default;

void BX_UI_ViewWidget::updateLanguage()
{
    // Only the accept and reject texts are set here. The export buttons keep whatever text a view
    // gives them.
    pushButtonAccept->setText(QObject::tr("Uebernehmen"));
    pushButtonReject->setText(QObject::tr("Zuruecksetzen"));
}

void BX_UI_ViewWidget::removeCurrentEntity(BX_DB_Entity *entity)
{
    if (!entity)
        return;
    // A match with any one of the three clears all three, so no parent or extra is kept without
    // the entity it belongs to.
    if (entity == currentEntity || entity == currentParent || entity == currentExtra) {
        currentEntity = nullptr;
        currentParent = nullptr;
        currentExtra = nullptr;
    }
}

void BX_UI_ViewWidget::updateStylesheet(const int &labelPx, const int &buttonPx)
{
    BX_Util_StyleSheet::apply(labelHeader, BX_Util_StyleSheet::label(labelPx));
    // The wished size is kept so that every later resize can refit the row from it rather than
    // from an already shrunken size.
    wishedButtonPx = buttonPx;
    // the buttons' sheets are set once, at the size the row fits
    setButtonPx(fittedButtonRowPx());
}

bool BX_UI_ViewWidget::event(QEvent *event)
{
    // The base class handles the event first, and its result is returned unchanged; the fitting
    // only reacts to it.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        // Restyling the buttons can raise further layout requests. setButtonPx does nothing when
        // the size is unchanged, and that is what ends the chain.
        fitButtonRow();
        fitHeader();
    }
    return handled;
}

void BX_UI_ViewWidget::fitHeader()
{
    // wrapping only when needed: a wrapping label asks for two lines' height
    // even for a short title
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int room = width() - margins.left() - margins.right();
    // Before the first layout the width can be zero or below, and then there is nothing to decide.
    if (room <= 0)
        return;
    // For example, a title 300 px wide in 280 px of room wraps, and a title 250 px wide does not.
    const bool wrap = labelHeader->fontMetrics().horizontalAdvance(labelHeader->text()) > room;
    // The label is changed only when the decision differs, so a refit that reaches the same result
    // does nothing.
    if (labelHeader->wordWrap() != wrap)
        labelHeader->setWordWrap(wrap);
}

void BX_UI_ViewWidget::fitButtonRow()
{
    // A wished size of 0 means updateStylesheet has not run yet, so the buttons keep their default
    // look.
    if (wishedButtonPx > 0)
        setButtonPx(fittedButtonRowPx());
}

int BX_UI_ViewWidget::fittedButtonRowPx() const
{
    // A view not laid out yet has a made-up width (a hidden view of the
    // stack gets its own when first shown): fitting against it would only
    // set every button's sheet once more, so the wished size holds till then.
    if (wishedButtonPx <= 0 || width() <= 0 || !buttonRow || !testAttribute(Qt::WA_Resized))
        return wishedButtonPx;
    const QList<QPushButton *> buttons = {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                          pushButtonReject};
    // isHidden counts only buttons hidden on purpose. The buttons of a view that is not shown yet
    // still count.
    QList<QPushButton *> shown;
    for (QPushButton *button : buttons)
        if (!button->isHidden())
            shown << button;
    if (shown.isEmpty())
        return fittedButtonPx > 0 ? fittedButtonPx : wishedButtonPx;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    const int spacing = std::max(0, buttonRow->spacing());
    // For example, a width of 800, margins of 9 and 9, five buttons and a spacing of 6 give 800 -
    // 18 - 24 = 758 px.
    const int room = width() - margins.left() - margins.right() - spacing * int(shown.size() - 1);
    // what the style sheet draws: bold Helvetica, 12 px padding on either
    // side, a 1 px border, the icon as high as the text and a small gap
    QFont font(QStringLiteral("Helvetica"));
    font.setBold(true);
    // The row's estimated width at a pixel size. A button with 80 px of text and an icon at px 14
    // needs 80 + 18 + 24 + 2 + 4 = 128.
    auto needed = [&](int px) {
        font.setPixelSize(px);
        const QFontMetrics metrics(font);
        int sum = 0;
        for (QPushButton *button : std::as_const(shown))
            sum += metrics.horizontalAdvance(button->text()) + (button->icon().isNull() ? 0 : px + 4) + 2 * 12 + 2 + 4;
        return sum;
    };
    // The search starts at the legible size for the wished size and drops by one px until the row
    // fits. It stops at minimumFontPx even if the row still does not fit there.
    int px = BX_Util_Sizing::legiblePx(wishedButtonPx);
    while (px > BX_Util_Sizing::minimumFontPx && needed(px) > room)
        --px;
    return px;
}

void BX_UI_ViewWidget::setButtonPx(int px)
{
    // An unchanged size skips restyling all five buttons.
    if (px == fittedButtonPx)
        return;
    fittedButtonPx = px;
    for (QPushButton *button : {pushButtonPrint1, pushButtonPrint2, pushButtonPrint3, pushButtonAccept,
                                pushButtonReject}) {
        button->setStyleSheet(BX_Util_StyleSheet::pushButton(px));
        // The icon follows the text size, which matches the icon width in the estimate above.
        button->setIconSize(QSize(px, px));
    }
}

void BX_UI_ViewWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The brush fills the rectangle and the default pen outlines it. Width and height minus one
    // keep that outline inside the widget.
    painter.setBrush(QColor(QStringLiteral("#333331")));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    painter.end();
    QWidget::paintEvent(event);
}

void BX_UI_ViewWidget::initHeader()
{
    // Mode -1 without a facade makes the title fall back to "-".
    const int mode = dataBase ? dataBase->getCurrent()->currentViewMode : -1;
    labelHeader->setText(headerText(currentEntity, currentParent, currentExtra, mode));
    fitHeader();
}

namespace {

const BX_DB_EntityTeam *asTeam(const BX_DB_Entity *entity)
{
    // The type is checked before the cast. The result is null for a null entity or any other type.
    return entity && entity->entityType == eEntityTeam ? static_cast<const BX_DB_EntityTeam *>(entity) : nullptr;
}

QString nothingSelected(int viewMode)
{
    switch (viewMode) {
    case eViewTeams: return QObject::tr("Kein Team ausgewaehlt");
    case eViewTermine: return QObject::tr("Kein Termin ausgewaehlt");
    case eViewSpiele: return QObject::tr("Kein Spiel ausgewaehlt");
    case eViewPlaybook: return QObject::tr("Kein ALH ausgewaehlt");
    case eViewVideoTool: return QObject::tr("Kein Video ausgewaehlt");
    case eViewWebBrowser: return QObject::tr("Kein Lesezeichen ausgewaehlt");
    default: return QObject::tr("-");
    }
}

// the club name of a game's side; "-" where the team or its club is missing
QString clubOf(const BX_DB_Entity *team)
{
    return QString(BX_DB_Entity::nameOrDash(team ? team->getVerein() : nullptr));
}

}

namespace {

// the language the coach chose, from the facade the entity belongs to
eLanguageType shownLanguage(const BX_DB_Entity *entity)
{
    BX_DB_Translator *translator = entity && entity->dataBase ? entity->dataBase->getTranslator() : nullptr;
    // The title falls back to German when the entity has no facade or the facade has no
    // translator.
    return translator ? translator->getLanguageType() : eLanguageDE;
}

}

QString BX_UI_ViewWidget::headerText(BX_DB_Entity *entity, BX_DB_Entity *parent, BX_DB_Entity *extra, int viewMode)
{
    // With no entity, the title names what the current mode lacks, for example "Kein Team
    // ausgewaehlt" in the teams view.
    if (!entity)
        return nothingSelected(viewMode);
    const BX_DB_EntityTeam *parentTeam = asTeam(parent);
    switch (entity->entityType) {
    case eEntityALH:
    case eEntityPlaybook:
    case eEntityTermin:
    case eEntityWebBrowser:
        // These types show only their team's title; without a parent team the title is "-".
        return parentTeam ? QString(parentTeam->headerString()) : QObject::tr("-");
    case eEntityLiga:
    case eEntityVerein:
        // the explorer gives every league and club its season; without one the season shows "-"
        return QString(BX_DB_Entity::nameOrDash(parent)) + QStringLiteral(" - ") + QString(entity->name());
    case eEntitySaison:
        return entity->name();
    case eEntitySpiel:
        if (!parentTeam)
            return QObject::tr("-");
        // The team's prefix, the game's date in the shown language, then ": " and the home and
        // away clubs joined by " - ".
        return QString(parentTeam->headerPreString()) + entity->datum().localString(shownLanguage(entity))
            + QStringLiteral(": ")
            + clubOf(entity->getHeim()) + QStringLiteral(" - ") + clubOf(entity->getGast());
    case eEntitySpieler:
        return parentTeam ? QString(parentTeam->headerPreString()) + QString(entity->name()) : QObject::tr("-");
    case eEntityTeam:
        return static_cast<const BX_DB_EntityTeam *>(entity)->headerString();
    case eEntityVideo:
        // A video under a team shows its remark. Otherwise, with a team as its extra entity, it
        // shows the parent's name instead.
        if (parentTeam)
            return QString(parentTeam->headerPreString()) + QString(entity->bemerkung());
        if (const BX_DB_EntityTeam *extraTeam = asTeam(extra))
            return QString(extraTeam->headerPreString()) + QString(BX_DB_Entity::nameOrDash(parent));
        return QObject::tr("-");
    default:
        // Any other entity type is treated like nothing selected.
        return nothingSelected(viewMode);
    }
}

void BX_UI_ViewWidget::on_signalToBodyWidget(eSignalToBodyWidget request)
{
    struct Route
    {
        eSignalToBodyWidget request;
        eViewMode view;
        int button;
    };
    // Each request is tied to one view mode and one export button, 1 to 3.
    static const Route routes[] = {
        {eBodyPrintTeamKader, eViewTeams, 1},       {eBodyPrintTeamAnwesenheit, eViewTeams, 2},
        {eBodyPrintTeamStatistik, eViewTeams, 3},   {eBodyPrintTrainingsplan, eViewTermine, 1},
        {eBodyPrintSpielVorlage, eViewSpiele, 1},   {eBodyPrintSpielAuswertung, eViewSpiele, 2},
        {eBodyPrintPlaybookALH, eViewPlaybook, 1},  {eBodyPrintPlaybookTeam, eViewPlaybook, 2},
    };
    for (const Route &route : routes) {
        // Every view hears the same facade signal, so only the view whose own mode matches acts on
        // it.
        if (route.request != request || route.view != isViewMode())
            continue;
        switch (route.button) {
        case 1: on_pushButtonPrint1_clicked(); break;
        case 2: on_pushButtonPrint2_clicked(); break;
        // Button 3 is the default case.
        default: on_pushButtonPrint3_clicked(); break;
        }
        // Only the first matching route runs.
        return;
    }
}

QDir resourceDir()
{
    const QString configured = qEnvironmentVariable("BX_RESDIR");
    // A non-empty BX_RESDIR wins over the folder in the home directory.
    if (!configured.isEmpty())
        return QDir(configured);
    return QDir(QDir::homePath() + QStringLiteral("/.Brontex/download"));
}

QDir bitmapsDir()
{
    return QDir(resourceDir().absolutePath() + QStringLiteral("/bitmaps"));
}

QIcon iconFile()
{
    const QPixmap pixmap(bitmapsDir().absolutePath() + QStringLiteral("/iconFile.svg"));
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

void BX_UI_ViewWidget::placeBody(QWidget *body)
{
    // This requires that the view has given its body area a layout.
    widgetBody->layout()->addWidget(body);
    if (widgetBody->isVisible())
        body->show();
}

bool BX_UI_ViewWidget::takeExplorerItem(BX_UI_ExplorerItem *item, const std::function<void(bool keep)> &initBody)
{
    // Clicking the item already shown succeeds without asking about pending edits.
    if (isStoredSelection(item))
        return true;
    // On a refusal the body keeps what it shows, and false lets the explorer fall back.
    if (!mayBeChanged()) {
        initBody(true);
        return false;
    }
    // The selection is stored before initHeader, which reads the new entities, and the body is
    // built after both.
    storeSelection(item);
    initHeader();
    initBody(false);
    return true;
}

bool BX_UI_ViewWidget::isRemovingItem() const
{
    // This reads through the facade without a check, so it needs a view built with a facade.
    return dataBase->getCurrent()->isRemovingItem;
}

void BX_UI_ViewWidget::updateStylesheetForSize(int sizeIndex)
{
    const int small = dataBase->getSizing()->smallDimensionLength();
    // At a small dimension of 1000 and a factor of 1, the title gets 18 px and the buttons 15.
    // Only the title follows the zoom step.
    updateStylesheet(int(small * 0.018 * BX_Util_Sizing::sizeFactor(sizeIndex)), int(small * 0.015));
}

void BX_UI_ViewWidget::takeStoredSelection()
{
    currentEntity = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
    currentParent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    currentExtra = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentParentEntity);
}

bool BX_UI_ViewWidget::isStoredSelection(const BX_UI_ExplorerItem *item) const
{
    // Only the entity and the parent are compared; the extra entity plays no part.
    return item && item->entity == BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity)
        && item->parentEntity == BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
}

void BX_UI_ViewWidget::storeSelection(const BX_UI_ExplorerItem *item)
{
    currentEntity = item ? item->entity : nullptr;
    currentParent = item ? item->parentEntity : nullptr;
    currentExtra = item ? item->extraEntity : nullptr;
    BX_DB_Current *current = dataBase->getCurrent();
    const auto mode = eViewMode(current->currentViewMode);
    // The maps are keyed by the facade's current view mode, and operator[] adds an entry when none
    // exists.
    current->currentEntity[mode] = currentEntity;
    current->parentEntity[mode] = currentParent;
    current->parentParentEntity[mode] = currentExtra;
}

void BX_UI_ViewWidget::forgetSelection()
{
    // Only the view's own pointers are cleared. The stored selection in BX_DB_Current stays as it
    // is.
    currentEntity = nullptr;
    currentParent = nullptr;
    currentExtra = nullptr;
}
