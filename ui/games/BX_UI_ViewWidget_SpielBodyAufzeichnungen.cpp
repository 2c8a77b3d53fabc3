/*
 * Runs the recording page's action panel. It holds five attack-kind buttons, thirteen result
 * buttons and nine defence buttons, each group keeping at most one checked and reporting clicks
 * through signals, and two switches kept in QSettings. No layout places the buttons: fittedGrid
 * works out column widths, gaps and row heights from the panel's scale and its scroll viewport,
 * and updateButtonGeometry moves and sizes every button, setting long texts on up to three lines
 * where the width is short. The scale is the panel's width over fullWidth, so the page sets the
 * width and the panel follows it. leastWidth, tightestWidth, widgetWidth and leastHeight tell the
 * page what the panel needs, and noteMeasures signals when one of them changes.
 */
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "ui_BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"

#include "BX_DB_Current.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_SpielBodyAction.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScrollArea>
#include <QIcon>
#include <QSettings>

#include <algorithm>
#include <functional>
#include <cmath>

namespace {

// QSettings keys for the two switches, read together in readSettings and written together in
// writeSettings.
const char *const keyAbwehr = "AbwehrErfassen";
const char *const keyPosition = "PositionErfassen";

// The 10000-pixel box with top-left alignment lets boundingRect lay out every '\n'-separated line,
// so a wrapped text gives its full height and its widest line's width.
QSize textSize(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop, text).size();
}

// Width of the widest '\n'-separated line; an empty text splits into one empty part and gives 0.
int widestLine(const QFontMetrics &fm, const QString &text)
{
    int width = 0;
    for (const QString &part : text.split(QLatin1Char('\n')))
        width = std::max(width, fm.horizontalAdvance(part));
    return width;
}

// The text on at most three lines, as narrow as its words allow, with the
// same words: a line the translation ends with a hyphen stays ended there
// (a divided word), its other line ends become spaces, and new line ends
// come only between words. Of equally narrow ones the one with fewer lines.
QString onThreeLines(const QFontMetrics &fm, const QString &text)
{
    // words and spaceAfter run in parallel: spaceAfter[i] false forces a line break after word i.
    // Example: lines "A-" and "B C" give the words A-, B, C with false, true, true.
    QStringList words;
    QList<bool> spaceAfter;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int l = 0; l < lines.size(); ++l) {
        const QStringList parts = lines.at(l).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            words << part;
            spaceAfter << true;
        }
        // Only a line that is not the last and ends with '-' keeps its break; an empty line adds
        // no words and changes nothing.
        if (!parts.isEmpty() && l + 1 < lines.size() && lines.at(l).endsWith(QLatin1Char('-')))
            spaceAfter.last() = false;
    }
    // Fewer than two words cannot be split, and every added word doubles the masks tried: twelve
    // words already give 2048 candidates.
    const int n = int(words.size());
    if (n < 2 || n > 12)
        return text;
    // The text as it stands is the one to beat, with its own line count, even where that is more
    // than three.
    QString best = text;
    int bestWidth = widestLine(fm, text);
    int bestLines = int(lines.size());
    // Bit i-1 of mask puts a break before word i. Example, three words: mask 0 gives "w0 w1 w2",
    // mask 1 "w0\nw1 w2", mask 2 "w0 w1\nw2", mask 3 all on three lines.
    for (int mask = 0; mask < (1 << (n - 1)); ++mask) {
        QString candidate = words.at(0);
        int count = 1;
        for (int i = 1; i < n; ++i) {
            // A forced break after a hyphen is added whatever the mask, so several masks can give
            // the same candidate.
            if (((mask >> (i - 1)) & 1) || !spaceAfter.at(i - 1)) {
                candidate += QLatin1Char('\n');
                ++count;
            } else {
                candidate += QLatin1Char(' ');
            }
            candidate += words.at(i);
        }
        // Forced breaks count here too: with three or more of them no candidate qualifies and the
        // text comes back unchanged.
        if (count > 3)
            continue;
        const int width = widestLine(fm, candidate);
        // Strictly narrower wins; on equal width the one with fewer lines wins, so a break that
        // narrows nothing is not kept.
        if (width < bestWidth || (width == bestWidth && count < bestLines)) {
            best = candidate;
            bestWidth = width;
            bestLines = count;
        }
    }
    return best;
}

} // namespace

// Sets the panel up from its generated form, its icons, its stored switches and its click
// connections, then places the buttons once.
BX_UI_ViewWidget_SpielBodyAufzeichnungen::BX_UI_ViewWidget_SpielBodyAufzeichnungen(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent), dataBase(dataBase), ui(std::make_unique<Ui::BX_UI_ViewWidget_SpielBodyAufzeichnungen>())
{
    ui->setupUi(this);
    // The texts as setupUi set them, kept before updateButtonGeometry can write line breaks into
    // them: every later measure starts from these.
    keepTexts();
    initButtons();
    // Also hides the defence buttons when the stored switch is off, so the first placement already
    // leaves their rows out.
    readSettings();
    connect(ui->pushButtonLinks, &QPushButton::clicked, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen::leftClicked);
    connect(ui->pushButtonRechts, &QPushButton::clicked, this, &BX_UI_ViewWidget_SpielBodyAufzeichnungen::rightClicked);
    // the grid's scroll area shows the panel's own background
    ui->scrollAreaAngriff->viewport()->setAutoFillBackground(false);
    ui->frameAngriff->setAutoFillBackground(false);
    // Resizes of the viewport reach eventFilter, which refits the grid to the room it has.
    ui->scrollAreaAngriff->viewport()->installEventFilter(this);
    // The first placement runs at scaleFactor's initial value, before the page has given the panel
    // a width.
    updateButtonGeometry();
}

BX_UI_ViewWidget_SpielBodyAufzeichnungen::~BX_UI_ViewWidget_SpielBodyAufzeichnungen() = default;

// Icons from the resources; both clear buttons share the same image.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::initButtons()
{
    ui->toolButtonAngriffPosition->setIcon(QIcon(QStringLiteral(":/images/AngriffPosition.png")));
    ui->toolButtonAngriff1Welle->setIcon(QIcon(QStringLiteral(":/images/Angriff1Welle.png")));
    ui->toolButtonAngriff2Welle->setIcon(QIcon(QStringLiteral(":/images/Angriff2Welle.png")));
    ui->toolButtonAngriff3Welle->setIcon(QIcon(QStringLiteral(":/images/Angriff3Welle.png")));
    ui->toolButtonAngriffSchnelleMitte->setIcon(QIcon(QStringLiteral(":/images/AngriffSchnelleMitte.png")));
    ui->toolButtonClear->setIcon(QIcon(QStringLiteral(":/images/PixmapClear.png")));
    ui->toolButtonTor->setIcon(QIcon(QStringLiteral(":/images/PixmapTor.png")));
    ui->toolButtonI->setIcon(QIcon(QStringLiteral(":/images/PixmapI.png")));
    ui->toolButton7m->setIcon(QIcon(QStringLiteral(":/images/Pixmap7m.png")));
    ui->toolButton7mI->setIcon(QIcon(QStringLiteral(":/images/Pixmap7mI.png")));
    ui->toolButtonAssist->setIcon(QIcon(QStringLiteral(":/images/PixmapAssist.png")));
    ui->toolButtonAP->setIcon(QIcon(QStringLiteral(":/images/PixmapAP.png")));
    ui->toolButtonAF->setIcon(QIcon(QStringLiteral(":/images/PixmapAF.png")));
    ui->toolButtonTO->setIcon(QIcon(QStringLiteral(":/images/PixmapTO.png")));
    ui->toolButtonTS->setIcon(QIcon(QStringLiteral(":/images/PixmapTS.png")));
    ui->toolButtonTD->setIcon(QIcon(QStringLiteral(":/images/PixmapTD.png")));
    ui->toolButtonTP->setIcon(QIcon(QStringLiteral(":/images/PixmapTP.png")));
    ui->toolButtonTK->setIcon(QIcon(QStringLiteral(":/images/PixmapTK.png")));
    ui->toolButtonAbwClear->setIcon(QIcon(QStringLiteral(":/images/PixmapClear.png")));
    ui->toolButtonAbwBlock->setIcon(QIcon(QStringLiteral(":/images/_Wurf_Ja.png")));
    ui->toolButtonAbwWurf->setIcon(QIcon(QStringLiteral(":/images/_Wurf_Nein.png")));
    ui->toolButtonAbwBallAbgefangen->setIcon(QIcon(QStringLiteral(":/images/_Abgefangen.png")));
    ui->toolButtonAbwZuordnung->setIcon(QIcon(QStringLiteral(":/images/_Zuordnungsfehler.png")));
    ui->toolButtonAbwZweikampf1->setIcon(QIcon(QStringLiteral(":/images/_Zweikampf_Ja.png")));
    ui->toolButtonAbwZweikampf2->setIcon(QIcon(QStringLiteral(":/images/_Zweikampf_Nein.png")));
    ui->toolButtonAbwKreis1->setIcon(QIcon(QStringLiteral(":/images/_GegenKreis_Ja.png")));
    ui->toolButtonAbwKreis2->setIcon(QIcon(QStringLiteral(":/images/_GegenKreis_Nein.png")));
    ui->pushButtonLinks->setIcon(QIcon(QStringLiteral(":/images/Links.png")));
    ui->pushButtonRechts->setIcon(QIcon(QStringLiteral(":/images/Rechts.png")));
}

// Button and value pairs of the attack-kind group; with resultButtons and defenceButtons they
// decide what checkGroup and allToolButtons cover.
QList<BX_UI_ViewWidget_SpielBodyAufzeichnungen::ButtonValue> BX_UI_ViewWidget_SpielBodyAufzeichnungen::kindButtons() const
{
    return {{ui->toolButtonAngriffPosition, eAngriffPosition}, {ui->toolButtonAngriff1Welle, eAngriff1Welle}, {ui->toolButtonAngriff2Welle, eAngriff2Welle}, {ui->toolButtonAngriff3Welle, eAngriff3Welle}, {ui->toolButtonAngriffSchnelleMitte, eAngriffSchnelleMitte}};
}

QList<BX_UI_ViewWidget_SpielBodyAufzeichnungen::ButtonValue> BX_UI_ViewWidget_SpielBodyAufzeichnungen::resultButtons() const
{
    return {{ui->toolButtonClear, eActionNone}, {ui->toolButtonTor, eActionTor}, {ui->toolButtonI, eActionFehlwurf}, {ui->toolButton7m, eAction7m}, {ui->toolButton7mI, eAction7mFehlwurf}, {ui->toolButtonAssist, eActionAssist}, {ui->toolButtonAP, eActionPassfehler}, {ui->toolButtonAF, eActionFangfehler}, {ui->toolButtonTO, eActionOffensivfoul}, {ui->toolButtonTS, eActionSchritte}, {ui->toolButtonTD, eActionDoppel}, {ui->toolButtonTP, eActionPassivesSpiel}, {ui->toolButtonTK, eActionKreis}};
}

QList<BX_UI_ViewWidget_SpielBodyAufzeichnungen::ButtonValue> BX_UI_ViewWidget_SpielBodyAufzeichnungen::defenceButtons() const
{
    return {{ui->toolButtonAbwClear, eActionNone}, {ui->toolButtonAbwBlock, eActionAbwBlock}, {ui->toolButtonAbwWurf, eActionAbwWurf}, {ui->toolButtonAbwBallAbgefangen, eActionAbwBallAbgefangen}, {ui->toolButtonAbwZuordnung, eActionAbwZuordnung}, {ui->toolButtonAbwZweikampf1, eActionAbwZweikampfGewonnen}, {ui->toolButtonAbwZweikampf2, eActionAbwZweikampfVerloren}, {ui->toolButtonAbwKreis1, eActionAbwKreisVerteidigt}, {ui->toolButtonAbwKreis2, eActionAbwKreisVerloren}};
}

// Kind, result and defence buttons in that order, hidden defence buttons included: callers that
// measure skip the hidden ones.
QList<QToolButton *> BX_UI_ViewWidget_SpielBodyAufzeichnungen::allToolButtons() const
{
    QList<QToolButton *> buttons;
    for (const auto &group : {kindButtons(), resultButtons(), defenceButtons()})
        for (const ButtonValue &b : group)
            buttons << b.button;
    return buttons;
}

// A value that no button of the group has leaves every button of it unchecked.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::checkGroup(const QList<ButtonValue> &group, int value)
{
    // the clear buttons (value 0) never stay checked
    for (const ButtonValue &b : group)
        b.button->setChecked(b.value != eActionNone && b.value == value);
}

// Unlike checkGroup, no value is kept unchecked here: a type matching none of the five leaves them
// all unchecked.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::setAngriffType(eAngriffType type)
{
    checkedKind = type;
    for (const ButtonValue &b : kindButtons())
        b.button->setChecked(b.value == checkedKind);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::setAngriffAction(eActionType type)
{
    // Stored even when it is eActionNone, which the toggle in on_angriffActionClicked compares
    // against.
    checkedResult = type;
    checkGroup(resultButtons(), checkedResult);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::setAbwehrAction(eActionType type)
{
    checkedDefence = type;
    checkGroup(defenceButtons(), checkedDefence);
}

// Unchecks results and defence without emitting any signal.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::clearActions()
{
    setAngriffAction(eActionNone);
    setAbwehrAction(eActionNone);
}

// A click on the kind already checked sets it checked again and emits nothing; only a new kind is
// reported.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_angriffTypeClicked(eAngriffType type)
{
    const int previous = checkedKind;
    setAngriffType(type);
    if (type != previous)
        emit angriffTypeClicked(type);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_angriffActionClicked(eActionType type)
{
    // A second click on the checked result unchecks it, and any defence choice is dropped, so
    // results and defence never stay checked together. Example: Tor checked, Tor clicked: nothing
    // stays checked, and the signal still carries eActionTor.
    setAngriffAction(type == checkedResult ? eActionNone : type);
    setAbwehrAction(eActionNone);
    emit angriffActionClicked(type);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_abwehrActionClicked(eActionType type)
{
    // The mirror of on_angriffActionClicked: the result group is cleared and the defence group
    // toggled, and the clicked type is emitted either way.
    setAngriffAction(eActionNone);
    setAbwehrAction(type == checkedDefence ? eActionNone : type);
    emit abwehrActionClicked(type);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_pushButtonAbwehrErfassen_clicked()
{
    // Visibility first: the text sizes and column widths that follow skip hidden buttons.
    initAbwehrButtons();
    // the shown texts decide the buttons' width
    updateButtonStyles(true);
    updateButtonGeometry();
    // The defence switch is stored as soon as it changes.
    writeSettings();
    // two rows more or less, and their texts: the page gives the panel
    // another height and width
    noteMeasures();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_pushButtonPositionErfassen_clicked()
{
    // stored at once, as the defence switch is: a restart keeps what the coach left
    writeSettings();
}

// Shows or hides all nine defence buttons, the defence clear button included, as the switch
// stands.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::initAbwehrButtons()
{
    const bool shown = ui->pushButtonAbwehrErfassen->isChecked();
    for (const ButtonValue &b : defenceButtons())
        b.button->setVisible(shown);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::readSettings()
{
    QSettings settings;
    // Both switches are off where no value has been stored yet.
    ui->pushButtonAbwehrErfassen->setChecked(settings.value(QLatin1String(keyAbwehr), false).toBool());
    ui->pushButtonPositionErfassen->setChecked(settings.value(QLatin1String(keyPosition), false).toBool());
    initAbwehrButtons();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::writeSettings()
{
    // both switches together, so that neither is lost whichever was toggled
    QSettings settings;
    settings.setValue(QLatin1String(keyAbwehr), ui->pushButtonAbwehrErfassen->isChecked());
    settings.setValue(QLatin1String(keyPosition), ui->pushButtonPositionErfassen->isChecked());
}

// Only reports the position switch; nothing in the panel itself depends on it.
bool BX_UI_ViewWidget_SpielBodyAufzeichnungen::showSpielfeld() const
{
    return ui->pushButtonPositionErfassen->isChecked();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::initCurrentAction(bool hasPrevious, bool hasNext)
{
    // Without a Spiel selected in the current view nothing changes, not even the arrows.
    BX_DB_Entity *spiel = BX_DB_Current::selectionOfCurrentView(dataBase);
    if (!spiel || spiel->entityType != eEntitySpiel)
        return;
    BX_DB_Entity *team = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    ui->pushButtonLinks->setEnabled(hasPrevious);
    ui->pushButtonRechts->setEnabled(hasNext);
    QString prefix;
    if (currentTile)
        prefix = tr("(%1) Angriff %2:  ").arg(currentTile->half + 1).arg(currentTile->index + 1);
    // The score is written with the guest first when ownSide gives 1 for the selected team; the
    // cast is made only after entityType has been checked.
    const bool guestFirst = BX_DB_EntitySpiel::ownSide(spiel, team) == 1;
    ui->labelSpielstand->setText(prefix + static_cast<BX_DB_EntitySpiel *>(spiel)->spielstandString(guestFirst));
    // a longer attack line asks for a wider panel
    noteMeasures();
}

// The page hears only of real changes: the first call always emits, since toldMeasures starts
// empty, and a later call with the same three values emits nothing.
void BX_UI_ViewWidget_SpielBodyAufzeichnungen::noteMeasures()
{
    const QList<int> measures = {leastWidth(), widgetWidth(), leastHeight()};
    if (measures == toldMeasures)
        return;
    toldMeasures = measures;
    emit measuresChanged();
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::sizingPx(double share) const
{
    // Returns 0 without a database or its sizing, so every size derived from it falls to its
    // floor.
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 0;
    // Example: a smaller screen side of 1080, share 0.01 and a size factor of 1 give 10 px.
    return int(sizing->smallDimensionLength() * share * BX_Util_Sizing::sizeFactor(sizing->getSpielSizeIndex()));
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::toolTextPx(double scale) const
{
    // At scale 0.0 this asks legiblePx for 0, so the floor grid's text size is whatever legiblePx
    // makes of 0.
    return BX_Util_Sizing::legiblePx(int(sizingPx(0.01) * scale), true);
}

QSize BX_UI_ViewWidget_SpielBodyAufzeichnungen::toolTextSize(double scale) const
{
    QFont font = ui->toolButtonTor->font();
    font.setBold(true);
    font.setPixelSize(toolTextPx(scale));
    const QFontMetrics fm(font);
    int width = 0;
    int lines = 1;
    for (QToolButton *button : allToolButtons()) {
        // the defence row counts only while it is shown
        if (button->isHidden())
            continue;
        // the translation's lines: a text set on three lines makes only its
        // own row higher
        const QStringList parts = sourceText(button).split(QLatin1Char('\n'));
        lines = std::max(lines, int(parts.size()));
        for (const QString &part : parts)
            width = std::max(width, fm.horizontalAdvance(part));
    }
    return QSize(width, lines * fm.lineSpacing());
}

QSize BX_UI_ViewWidget_SpielBodyAufzeichnungen::buttonSize(const double &scale) const
{
    const int px = std::max(1, sizingPx(0.01));
    QFont font = ui->toolButtonTor->font();
    font.setPixelSize(px);
    const int fh = QFontMetrics(font).height();
    const int e = sizingPx(0.04);
    // Example at scale 1.0: font height 12 and icon room 40 give int(56 * 1.4) = 78 wide and 2 *
    // 12 + 40 + 4 = 68 high. At scale 0.0 both are 0, so the text's least size decides.
    int width = int(int((fh + e + 4) * 1.4) * scale);
    int height = int((2 * fh + e + 4) * scale);
    // A coach taps these during a game: every text stays whole and legible
    // below its icon, whatever the scale.
    const QSize text = leastButtonSize(scale);
    width = std::max(width, text.width());
    height = std::max(height, text.height());
    return QSize(width, height);
}

QSize BX_UI_ViewWidget_SpielBodyAufzeichnungen::leastButtonSize(double scale) const
{
    // the text with the button's border and padding (3 px above and below)
    // and a pixel of air on each side: lines in the face in use, so a face
    // with a taller line gets a taller button rather than a cut text
    const QSize text = toolTextSize(scale);
    // Example: a text of 60 by 28 gives a button of 74 by 36.
    return QSize(text.width() + 14, text.height() + 8);
}

// Six rows of five columns as the panel places them; nullptr marks an empty cell, and rows 4 and 5
// hold the defence buttons that hide with their switch.
QList<QList<QToolButton *>> BX_UI_ViewWidget_SpielBodyAufzeichnungen::gridRows() const
{
    return {{ui->toolButtonAngriffPosition, ui->toolButtonAngriff1Welle, ui->toolButtonAngriff2Welle,
             ui->toolButtonAngriff3Welle, ui->toolButtonAngriffSchnelleMitte},
            {ui->toolButtonTor, ui->toolButtonI, ui->toolButton7m, ui->toolButton7mI, ui->toolButtonClear},
            {ui->toolButtonAP, ui->toolButtonAF, nullptr, nullptr, ui->toolButtonAssist},
            {ui->toolButtonTS, ui->toolButtonTO, ui->toolButtonTK, ui->toolButtonTP, ui->toolButtonTD},
            {ui->toolButtonAbwBlock, ui->toolButtonAbwWurf, ui->toolButtonAbwBallAbgefangen, ui->toolButtonAbwZuordnung,
             ui->toolButtonAbwClear},
            {ui->toolButtonAbwZweikampf1, ui->toolButtonAbwZweikampf2, ui->toolButtonAbwKreis1, ui->toolButtonAbwKreis2,
             nullptr}};
}

// The same bold font at the same pixel size as toolTextSize measures with, so widths and wraps
// agree.
QFont BX_UI_ViewWidget_SpielBodyAufzeichnungen::toolFont(double scale) const
{
    QFont font = ui->toolButtonTor->font();
    font.setBold(true);
    font.setPixelSize(toolTextPx(scale));
    return font;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::keepTexts()
{
    // Cleared first, so after a language change only the new texts remain.
    texts.clear();
    for (QToolButton *button : allToolButtons())
        texts.insert(button, button->text());
}

QString BX_UI_ViewWidget_SpielBodyAufzeichnungen::sourceText(const QToolButton *button) const
{
    // A button missing from the map falls back to its current text.
    return texts.value(button, button->text());
}

QString BX_UI_ViewWidget_SpielBodyAufzeichnungen::shownText(const QToolButton *button, const QFontMetrics &fm, int cap) const
{
    const QString text = sourceText(button);
    // No cap, or a text within it, keeps the source text; otherwise the three-line form, which may
    // still be wider than the cap.
    if (cap == INT_MAX || widestLine(fm, text) <= cap)
        return text;
    return onThreeLines(fm, text);
}

QList<int> BX_UI_ViewWidget_SpielBodyAufzeichnungen::rowLeastHeights(const QFontMetrics &fm, int cap) const
{
    // Without a cap every row stays 0, so rowH falls back to the grid's own row height.
    QList<int> heights(6, 0);
    if (cap == INT_MAX)
        return heights;
    const QList<QList<QToolButton *>> rows = gridRows();
    for (int r = 0; r < rows.size(); ++r)
        for (QToolButton *button : rows.at(r)) {
            if (!button || button->isHidden())
                continue;
            // Example: a text set on three lines with a line spacing of 14 asks its row for 3 * 14
            // + 8 = 50 px.
            const int lines = int(shownText(button, fm, cap).count(QLatin1Char('\n'))) + 1;
            // as leastButtonSize: the lines with border and padding
            heights[r] = std::max(heights[r], lines * fm.lineSpacing() + 8);
        }
    return heights;
}

// Example: two texts 90 and 70 px wide that both narrow on three lines give the caps 89 and 69,
// widest first, so the widest text wraps first. Equal widths give one cap, and a text that does
// not narrow gives none.
QList<int> BX_UI_ViewWidget_SpielBodyAufzeichnungen::wrapCaps(const QFontMetrics &fm) const
{
    // each width a text narrows from on three lines; the cap just below it
    // sets that text and every wider one on three lines
    QList<int> caps;
    for (QToolButton *button : allToolButtons()) {
        if (button->isHidden())
            continue;
        const QString text = sourceText(button);
        const int width = widestLine(fm, text);
        if (widestLine(fm, onThreeLines(fm, text)) < width && !caps.contains(width - 1))
            caps << width - 1;
    }
    std::sort(caps.begin(), caps.end(), std::greater<int>());
    return caps;
}

QList<int> BX_UI_ViewWidget_SpielBodyAufzeichnungen::leastColumnWidths(double scale, int cap) const
{
    const QFontMetrics fm(toolFont(scale));
    QList<int> widths(5, 0);
    for (const QList<QToolButton *> &row : gridRows())
        for (int k = 0; k < 5; ++k) {
            // the defence rows count only while they are shown
            if (!row.at(k) || row.at(k)->isHidden())
                continue;
            // Each column is as wide as its widest shown text plus the same 14 px as
            // leastButtonSize; empty cells and hidden buttons add nothing.
            widths[k] = std::max(widths[k], widestLine(fm, shownText(row.at(k), fm, cap)) + 14);
        }
    return widths;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::leastGridWidth(int cap) const
{
    // Six gaps of 3 px as in floorGrid, the frame on both sides, and one pixel more.
    int width = 6 * 3 + 2 * ui->frameAngriff->frameWidth() + 1;
    for (int w : leastColumnWidths(0.0, cap))
        width += w;
    if (cap == INT_MAX)
        return width;
    // a third line only where the recording area leaves the rows the height
    const int available = availableHeight();
    // -1 tells tightestWidth that this cap's extra lines need more height than the area has; with
    // no height known yet no cap is allowed.
    if (available <= 0 || gridHeight(floorGrid(cap)) > available)
        return -1;
    return width;
}

BX_UI_ViewWidget_SpielBodyAufzeichnungen::Grid BX_UI_ViewWidget_SpielBodyAufzeichnungen::floorGrid(int cap) const
{
    // every button at its legible minimum with narrow gaps
    const QSize least = leastButtonSize(0.0);
    // Every column at the one least button width, unlike leastGridWidth's per-column sum: this
    // grid is used for heights.
    Grid grid;
    grid.w = QList<int>(5, least.width());
    grid.h = least.height();
    grid.d = 3;
    grid.dv = 3;
    if (cap != INT_MAX)
        grid.rowLeast = rowLeastHeights(QFontMetrics(toolFont(0.0)), cap);
    return grid;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::withAttackLine(int gridWidth) const
{
    // the attack line between its arrows whole as well, in the sheet's font
    ensurePolished();
    ui->labelSpielstand->ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    // The width at least what the attack header asks for with the panel's margins, so neither the
    // buttons nor the header line is cut.
    return std::max(gridWidth, ui->frameAktion->minimumSizeHint().width() + margins.left() + margins.right());
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::switchHeight() const
{
    // The taller of the two switch texts, with 12 px for border and padding.
    return std::max(textSize(ui->pushButtonAbwehrErfassen, ui->pushButtonAbwehrErfassen->text()).height(),
                    textSize(ui->pushButtonPositionErfassen, ui->pushButtonPositionErfassen->text()).height())
        + 12;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::gridHeight(const Grid &grid) const
{
    // label, kind row, line, three result rows, line, the switches and,
    // while shown, the two defence rows, each with its gaps
    const int label = textSize(ui->labelAngriffTeam, ui->labelAngriffTeam->text()).height();
    auto rowH = [&](int r) { return std::max(grid.h, grid.rowLeast.value(r)); };
    // Example: dv 3, label 16, four rows of 40, switches 30: 3 + 16 + 3 + 40 + 6 + 120 + 6 + 6 +
    // 30 + 3 = 233, plus 86 for the defence rows while they are shown, plus the frame.
    int height = grid.dv + label + grid.dv + rowH(0) + 2 * grid.dv + rowH(1) + rowH(2) + rowH(3) + 2 * grid.dv
        + 2 * grid.dv + switchHeight() + grid.dv;
    if (ui->pushButtonAbwehrErfassen->isChecked())
        height += rowH(4) + rowH(5) + 2 * grid.dv;
    return height + 2 * ui->frameAngriff->frameWidth();
}

BX_UI_ViewWidget_SpielBodyAufzeichnungen::Grid BX_UI_ViewWidget_SpielBodyAufzeichnungen::fittedGrid() const
{
    const QSize size = buttonSize(scaleFactor);
    const QSize least = leastButtonSize(scaleFactor);
    Grid grid;
    grid.h = size.height();
    // Gaps are a tenth of the button width and never below 3: a width of 78 gives 7.
    grid.d = std::max(3, int(size.width() * 0.1));
    grid.dv = grid.d;
    grid.w = QList<int>(5, size.width());
    // The five columns share the width the panel has: the gaps give way
    // first, then the columns whose texts are shorter, each down to its
    // widest text; no button is ever narrower than its text.
    const int frame = 2 * ui->frameAngriff->frameWidth();
    const int width = ui->scrollAreaAngriff->viewport()->width() - frame;
    const int height = ui->scrollAreaAngriff->viewport()->height();
    // A viewport not sized yet keeps the full-size grid. Example: 5 * 78 + 6 * 7 = 432 does not
    // fit a width of 400, so the columns shrink.
    if (width > 0 && 5 * size.width() + 6 * grid.d > width) {
        QList<int> leastWidths = leastColumnWidths(scaleFactor);
        auto sumOf = [](const QList<int> &widths) {
            int sum = 0;
            for (int w : widths)
                sum += w;
            return sum;
        };
        // Where the texts do not fit side by side even with narrow gaps, the
        // widest of them take a third line, as few as will do and only
        // while the rows have the height for it.
        if (sumOf(leastWidths) + 6 * 2 > width) {
            const QFontMetrics fm(toolFont(scaleFactor));
            // Caps widest first: the loop stops where the rows' extra height no longer fits,
            // keeping the last cap that did, or as soon as the columns fit the width.
            for (int cap : wrapCaps(fm)) {
                Grid trial;
                trial.w = leastColumnWidths(scaleFactor, cap);
                trial.h = least.height();
                trial.d = 2;
                trial.dv = 3;
                trial.rowLeast = rowLeastHeights(fm, cap);
                if (height > 0 && gridHeight(trial) > height)
                    break;
                grid.cap = cap;
                grid.rowLeast = trial.rowLeast;
                leastWidths = trial.w;
                if (sumOf(leastWidths) + 6 * 2 <= width)
                    break;
            }
        }
        const int sum = sumOf(leastWidths);
        // Example: least widths summing to 330 in a width of 400: gaps clamp((400 - 330) / 6, 2,
        // 7) = 7, spare 400 - 42 - 330 = 28, and each column gets its least width plus 5, never
        // more than 78. Widths that still do not fit get gaps of 2 and no spare, and the grid is
        // wider than the viewport.
        grid.d = std::clamp((width - sum) / 6, 2, grid.d);
        const int spare = std::max(0, width - 6 * grid.d - sum);
        for (int k = 0; k < 5; ++k)
            grid.w[k] = std::min(size.width(), leastWidths.at(k) + spare / 5);
    }
    // the rows share the height: first the gaps, then the icons give way; a
    // panel still too low scrolls
    if (height > 0 && gridHeight(grid) > height) {
        // Gaps go down to 3 first; the rest of the excess is shared by the rows shown, rounding
        // up: an excess of 50 over four rows takes 13 from each.
        grid.dv = std::min(grid.dv, 3);
        const int rows = ui->pushButtonAbwehrErfassen->isChecked() ? 6 : 4;
        const int excess = gridHeight(grid) - height;
        if (excess > 0)
            grid.h = std::max(least.height(), grid.h - (excess + rows - 1) / rows);
        // a row higher for a third line takes less from the others
        while (grid.h > least.height() && gridHeight(grid) > height)
            --grid.h;
    }
    return grid;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::fullWidth() const
{
    // Five buttons and six gaps of a tenth each: a button width of 78 gives int(436.8) = 436.
    return int(buttonSize(1.0).width() * 5.6);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::leastWidth() const
{
    // the grid of buttons at their legible minimum with narrow gaps
    return withAttackLine(leastGridWidth(INT_MAX));
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::tightestWidth() const
{
    // Starts from the width with no wrapping and tries each cap widest first, keeping the
    // narrowest grid whose rows still fit the height; the first cap that does not fit ends the
    // search.
    int width = leastGridWidth(INT_MAX);
    ensurePolished();
    const QFontMetrics fm(toolFont(0.0));
    for (int cap : wrapCaps(fm)) {
        const int w = leastGridWidth(cap);
        if (w < 0)
            break;
        width = std::min(width, w);
    }
    return withAttackLine(width);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::leastHeight() const
{
    // the sheets decide the switches' and the label's font
    ensurePolished();
    // The floor grid with no extra lines: the least height the page must leave for the panel.
    const Grid grid = floorGrid(INT_MAX);
    // the attack header, the one gap the panel's layout puts between it and
    // the grid, and the grid: what the recording area must leave the panel
    return ui->frameAktion->sizeHint().height() + std::max(0, layout()->spacing()) + gridHeight(grid);
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::availableHeight() const
{
    // 0 when the panel has no parent or the parent has no height yet: widgetWidth then asks for
    // the full width and leastGridWidth allows no wrapping.
    const QWidget *area = parentWidget();
    if (!area || area->height() <= 0)
        return 0;
    // the frame's own border and the layout's spacing
    return area->height() - ui->frameAktion->sizeHint().height() - 12;
}

int BX_UI_ViewWidget_SpielBodyAufzeichnungen::widgetWidth() const
{
    // A low recording area (a 768-pixel screen) has no room for the buttons
    // at their full size: the panel then asks for less width, so that its
    // scale, which follows its width, lets the buttons fit in the height.
    const int full = fullWidth();
    const int height = availableHeight();
    const QSize size = buttonSize(1.0);
    const int d = std::max(3, int(size.width() * 0.1));
    Grid grid;
    grid.w = QList<int>(5, size.width());
    grid.h = size.height();
    grid.d = d;
    grid.dv = d;
    const int needed = gridHeight(grid);
    // Example: full width 436, a full grid of 321 px and 250 px available give 436 * 250 / 321 =
    // 339, unless leastWidth asks for more.
    if (height > 0 && needed > height)
        return std::max(leastWidth(), int(full * double(height) / needed));
    return std::max(leastWidth(), full);
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnungen::updateScale()
{
    const int full = fullWidth();
    if (full <= 0)
        return false;
    // Example: width 339 and full width 436 give a scale of about 0.78; changes of 0.01 or less
    // are ignored and return false, so small resizes cause no restyle.
    const double next = double(width()) / full;
    if (std::abs(next - scaleFactor) <= 0.01)
        return false;
    scaleFactor = next;
    updateButtonGeometry();
    return true;
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // While resizeFreezed is set the scale stays as it is; the page clears it when its animation
    // ends and then restyles the panel.
    if (resizeFreezed)
        return;
    if (updateScale()) {
        updateButtonStyles(false);
        updateStylesheets(false);
    }
}

bool BX_UI_ViewWidget_SpielBodyAufzeichnungen::eventFilter(QObject *watched, QEvent *event)
{
    // the room the grid has decides its gaps and heights
    if (watched == ui->scrollAreaAngriff->viewport() && event->type() == QEvent::Resize && !resizeFreezed)
        updateButtonGeometry();
    return QWidget::eventFilter(watched, event);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::updateButtonGeometry()
{
    const Grid grid = fittedGrid();
    const int h = grid.h;
    const int d = grid.d;
    const int dv = grid.dv;
    // the icon takes what the legible text leaves of the button's height;
    // one too small to be made out is left away
    int icon = std::max(0, std::min(int(sizingPx(0.04) * scaleFactor), h - toolTextSize(scaleFactor).height() - 12));
    if (icon < BX_Util_Sizing::minimumIconPx)
        icon = 0;
    // Example: gaps of 7 and columns of 80 put the columns at 7, 94, 181, 268 and 355, and right
    // at 434.
    QList<int> x(5, d);
    for (int k = 1; k < 5; ++k)
        x[k] = x[k - 1] + grid.w.at(k - 1) + d;
    const int right = x[4] + grid.w.at(4) - 1;
    const QList<QList<QToolButton *>> rows = gridRows();
    const QFontMetrics fm(toolFont(scaleFactor));
    auto rowH = [&](int r) { return std::max(h, grid.rowLeast.value(r)); };
    auto row = [&](int y, int r) {
        const QList<QToolButton *> &buttons = rows.at(r);
        for (int k = 0; k < buttons.size(); ++k)
            if (QToolButton *button = buttons.at(k)) {
                const QString text = shownText(button, fm, grid.cap);
                // Texts are set only when they change, so an unchanged refit does not touch the
                // buttons' texts.
                if (button->text() != text)
                    button->setText(text);
                button->setIconSize(QSize(icon, icon));
                button->setFixedSize(grid.w.at(k), rowH(r));
                button->move(x[k], y);
            }
    };
    const QSize label = textSize(ui->labelAngriffTeam, ui->labelAngriffTeam->text());
    ui->labelAngriffTeam->setGeometry(d, dv, label.width() + d, label.height());
    const int y0 = label.height() + 2 * dv;
    row(y0, 0);
    // The line sits in the middle of the double gap below the kind row, as wide as the columns.
    ui->line->setGeometry(d, y0 + rowH(0) + dv - 1, right - d + 1, 2);
    const int y1 = y0 + rowH(0) + 2 * dv;
    row(y1, 1);
    const int y2 = y1 + rowH(1) + dv;
    row(y2, 2);
    const int y3 = y2 + rowH(2) + dv;
    row(y3, 3);
    ui->line_2->setGeometry(d, y3 + rowH(3) + dv - 1, right - d + 1, 2);
    const int y4 = y3 + rowH(3) + 2 * dv;
    // two switches side by side never overlap: each gets at most half the
    // grid, and a text too long for it gets a smaller font
    const int half = (right - d + 1) / 2 - d / 2;
    fitSwitch(ui->pushButtonAbwehrErfassen, half - d - 24);
    fitSwitch(ui->pushButtonPositionErfassen, half - d - 24);
    const int switchH = switchHeight();
    const QSize abwehr = textSize(ui->pushButtonAbwehrErfassen, ui->pushButtonAbwehrErfassen->text());
    ui->pushButtonAbwehrErfassen->setGeometry(d, y4, std::min(abwehr.width() + d + 24, half), switchH);
    const QSize position = textSize(ui->pushButtonPositionErfassen, ui->pushButtonPositionErfassen->text());
    const int positionWidth = std::min(position.width() + d + 24, half);
    // The position switch ends at the grid's right edge, the defence switch starts at its left
    // one.
    ui->pushButtonPositionErfassen->setGeometry(right - positionWidth + 1, y4, positionWidth, switchH);
    const int y5 = y4 + switchH + dv;
    row(y5, 4);
    const int y6 = y5 + rowH(4) + dv;
    row(y6, 5);
    // what does not fit even so is reached by scrolling
    const int needed = gridHeight(grid);
    // The frame's least height is the grid's full height, so a viewport too low scrolls; it is set
    // only when it changes.
    if (ui->frameAngriff->minimumHeight() != needed)
        ui->frameAngriff->setMinimumHeight(needed);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::fitSwitch(QPushButton *button, int textWidth)
{
    const int preferred = BX_Util_Sizing::legiblePx(sizingPx(0.015), true);
    QFont font = button->font();
    font.setBold(true);
    // The size fittingPx returns for the text in the given width; only a size below the preferred
    // one gets its own style sheet, otherwise the sheet is emptied and the panel's sheet sets the
    // font.
    const int px = BX_Util_Sizing::fittingPx(font, button->text(), textWidth, preferred, true);
    const QString style = px < preferred ? BX_Util_StyleSheet::pushButton(px) : QString();
    if (button->styleSheet() != style)
        button->setStyleSheet(style);
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::updateButtonStyles(const bool &recompute)
{
    // With recompute the scale follows the present width first; the geometry is placed again
    // either way.
    if (recompute)
        updateScale();
    updateButtonGeometry();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::updateStylesheets(const bool &recompute)
{
    if (recompute)
        updateScale();
    // Labels and switches take a size from the screen alone, while the tool buttons' text follows
    // the panel's scale.
    const int px = sizingPx(0.015);
    const int tp = toolTextPx(scaleFactor);
    setStyleSheet(BX_Util_StyleSheet::label(px) + BX_Util_StyleSheet::pushButton(px)
                  + BX_Util_StyleSheet::recordingToolButton(tp) + BX_Util_StyleSheet::groupBox(px)
                  + QStringLiteral("QScrollArea#scrollAreaAngriff, QScrollArea#scrollAreaAngriff > QWidget "
                                   "{ background: transparent; border: none; }"));
    ui->labelSpielstand->setStyleSheet(BX_Util_StyleSheet::label(px));
    // the texts' sizes follow the style sheet
    updateButtonGeometry();
    // Only a recomputed scale can change what the panel asks of the page, so only then is it told.
    if (recompute)
        noteMeasures();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::updateLanguage()
{
    // Texts from the translation first, then kept anew, since every measure starts from the kept
    // texts.
    ui->retranslateUi(this);
    keepTexts();
    // the generated texts put the placeholder back into the score line; the
    // attack it names is written in the new language
    initCurrentAction(ui->pushButtonLinks->isEnabled(), ui->pushButtonRechts->isEnabled());
    // the texts of the new language decide the columns' widths and the
    // switches' fonts at the panel's scale, and what it asks of the page
    updateButtonStyles(true);
    noteMeasures();
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAngriffPosition_clicked()
{
    // Each kind button passes its own fixed value; a click on the kind already checked keeps it
    // checked and emits nothing.
    on_angriffTypeClicked(eAngriffType(eAngriffPosition));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAngriff1Welle_clicked()
{
    on_angriffTypeClicked(eAngriffType(eAngriff1Welle));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAngriff2Welle_clicked()
{
    on_angriffTypeClicked(eAngriffType(eAngriff2Welle));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAngriff3Welle_clicked()
{
    on_angriffTypeClicked(eAngriffType(eAngriff3Welle));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAngriffSchnelleMitte_clicked()
{
    on_angriffTypeClicked(eAngriffType(eAngriffSchnelleMitte));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonClear_clicked()
{
    // eActionNone goes through the same toggle: results and defence are both cleared, and the
    // signal still carries eActionNone.
    on_angriffActionClicked(eActionType(eActionNone));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTor_clicked()
{
    on_angriffActionClicked(eActionType(eActionTor));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonI_clicked()
{
    on_angriffActionClicked(eActionType(eActionFehlwurf));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButton7m_clicked()
{
    on_angriffActionClicked(eActionType(eAction7m));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButton7mI_clicked()
{
    on_angriffActionClicked(eActionType(eAction7mFehlwurf));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAssist_clicked()
{
    on_angriffActionClicked(eActionType(eActionAssist));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAP_clicked()
{
    on_angriffActionClicked(eActionType(eActionPassfehler));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAF_clicked()
{
    on_angriffActionClicked(eActionType(eActionFangfehler));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTO_clicked()
{
    on_angriffActionClicked(eActionType(eActionOffensivfoul));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTS_clicked()
{
    on_angriffActionClicked(eActionType(eActionSchritte));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTD_clicked()
{
    on_angriffActionClicked(eActionType(eActionDoppel));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTP_clicked()
{
    on_angriffActionClicked(eActionType(eActionPassivesSpiel));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonTK_clicked()
{
    on_angriffActionClicked(eActionType(eActionKreis));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwClear_clicked()
{
    // The defence clear button: both groups cleared, and eActionNone emitted through
    // abwehrActionClicked.
    on_abwehrActionClicked(eActionType(eActionNone));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwBlock_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwBlock));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwWurf_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwWurf));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwBallAbgefangen_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwBallAbgefangen));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwZuordnung_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwZuordnung));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwZweikampf1_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwZweikampfGewonnen));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwZweikampf2_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwZweikampfVerloren));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwKreis1_clicked()
{
    on_abwehrActionClicked(eActionType(eActionAbwKreisVerteidigt));
}

void BX_UI_ViewWidget_SpielBodyAufzeichnungen::on_toolButtonAbwKreis2_clicked()
{
    // As every defence button, this one clears the result group and toggles its own value.
    on_abwehrActionClicked(eActionType(eActionAbwKreisVerloren));
}
