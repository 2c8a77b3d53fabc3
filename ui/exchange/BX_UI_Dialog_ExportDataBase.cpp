/*
 * Lets the user pick rows of six kinds for export: each kind gets a selection model, a sorting
 * proxy and one tab, whose rows are rebuilt whenever one of its filter boxes changes. The kind
 * check boxes decide which tabs are on view, and the export button is enabled only while at least
 * one is ticked. The constructor keeps a fixed order: models and proxies, then the form, then
 * setUpTabs to tie form widgets to each Tab, then readSettings and one rebuild per tab. Only after
 * that are the signals connected, so filling the boxes starts no rebuild. Choices are stored again
 * on close and on abort.
 */
#include "BX_UI_Dialog_ExportDataBase.h"
#include "BX_Util_Dialogs.h"
#include "ui_BX_UI_Dialog_ExportDataBase.h"

#include "BX_DB_Entity.h"
#include "BX_DB_ModelExport.h"
#include "BX_DB_SortTableModel.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace {

// The index order must match the kind check boxes listed in readSettings and writeSettings (Teams,
// Termine, Spiele, ALH, Videos, Lesezeichen), since both loops pair them by position.
const char *const keyKinds[] = {"exportDataBaseTeams",  "exportDataBaseTermine", "exportDataBaseSpiele",
                                "exportDataBaseALH",    "exportDataBaseVideos",  "exportDataBaseLesezeichen"};
// Each filter key stores the id of its combo box's current entry; writeSettings pairs every key
// with its box, and readSettings passes the value back when the box is refilled.
const char *const keyTeamVerein = "exportDataBaseTeamVerein";
const char *const keyTeamMannschaft = "exportDataBaseTeamMannschaft";
const char *const keyTeamLiga = "exportDataBaseTeamLiga";
const char *const keyTeamSaison = "exportDataBaseTeamSaison";
const char *const keyTerminTeam = "exportDataBaseTerminTeam";
const char *const keyTerminArt = "exportDataBaseTerminArt";
const char *const keyTerminSaison = "exportDataBaseTerminSaison";
const char *const keySpielHeim = "exportDataBaseSpielHeim";
const char *const keySpielGast = "exportDataBaseSpielGast";
const char *const keySpielSaison = "exportDataBaseSpielSaison";
const char *const keyALHSituation = "exportDataBaseALHSituation";
const char *const keyVideoHeim = "exportDataBaseVideoHeim";
const char *const keyVideoGast = "exportDataBaseVideoGast";
const char *const keyVideoSaison = "exportDataBaseVideoSaison";

// Gives 0 when the key is absent or its value is no number; the season check in readSettings
// treats 0 as no season.
int storedId(const QSettings &settings, const char *key)
{
    return settings.value(QLatin1String(key), 0).toInt();
}

// The id lives in the entry's UserRole data; an empty box or an entry without data yields 0.
int currentId(const QComboBox *box)
{
    return box->currentData(Qt::UserRole).toInt();
}

} // namespace

BX_UI_Dialog_ExportDataBase::BX_UI_Dialog_ExportDataBase(BX_DataBase *database, QWidget *parent)
    : QDialog(parent), ui(new Ui::BX_UI_Dialog_ExportDataBase), dataBase(database)
{
    // Each model gets the dialog as parent, but the destructor deletes models and proxies itself
    // so that the order of teardown is fixed.
    tabs[eTabTeams].model = new BX_DB_ModelExportTeam(database, this);
    tabs[eTabTermine].model = new BX_DB_ModelExportTermin(database, this);
    tabs[eTabSpiele].model = new BX_DB_ModelExportSpiel(database, this);
    tabs[eTabALH].model = new BX_DB_ModelExportALH(database, this);
    tabs[eTabVideos].model = new BX_DB_ModelExportVideo(database, this);
    tabs[eTabLesezeichen].model = new BX_DB_ModelExportLesezeichen(database, this);
    for (Tab &tab : tabs) {
        // Appointments, games and videos name their own kind: the proxy then
        // orders their date column by the calendar, not by the text of the
        // weekday and month. The other tabs sort plain texts.
        const eEntityType kind = tab.model->entityType();
        const bool dated = kind == eEntityTermin || kind == eEntitySpiel || kind == eEntityVideo;
        // The proxy keeps this kind in its entityType, and rebuild hands that value back to refill
        // on every rebuild.
        tab.proxy = new BX_DB_SortTableModel(database, eViewNone, dated ? kind : eEntityNone, this);
    }

    // setUpTabs reads widget pointers from the form, so the form has to exist first.
    ui->setupUi(this);
    // the program's dark look and its text size, as every other dialog; the
    // program's own sheet knows no tabs
    const int smallSide = database && database->getSizing()
        ? database->getSizing()->smallDimensionLength()
        : std::min(BX_Util_Sizing::screenOf(parent).width(), BX_Util_Sizing::screenOf(parent).height());
    // The font is 1.5 % of the shorter side, e.g. 1080 px gives int(16.2) = 16, which legiblePx
    // then adjusts; without a database or sizing object, the parent's screen gives the shorter
    // side.
    const int fontPx = BX_Util_Sizing::legiblePx(int(0.015 * smallSide));
    setStyleSheet(BX_Util_StyleSheet::dialog(fontPx) + BX_Util_StyleSheet::tabWidget(fontPx)
                  + BX_Util_StyleSheet::scrollArea(fontPx));
    setUpTabs();
    // The filter boxes must hold their stored choices before the first rebuilds, because
    // applyFilter reads the current entries.
    readSettings();
    on_initTeams();
    on_initTermine();
    on_initSpiele();
    on_initALHs();
    on_initVideos();
    on_initLesezeichen();
    // readSettings ticks the kind boxes with setChecked, which emits no clicked signal, so the
    // pages are laid out here once.
    on_update();

    // clicked fires only on user action, so later programmatic ticking does not re-lay the pages.
    for (QCheckBox *box : {ui->checkBoxTeams, ui->checkBoxTermine, ui->checkBoxSpiele, ui->checkBoxALH,
                           ui->checkBoxVideos, ui->checkBoxLesezeichen})
        connect(box, &QCheckBox::clicked, this, &BX_UI_Dialog_ExportDataBase::on_update);
    // currentIndexChanged carries an int that the parameterless slots simply ignore.
    const auto rebuildOn = [this](QComboBox *box, void (BX_UI_Dialog_ExportDataBase::*slot)()) {
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, slot);
    };
    using D = BX_UI_Dialog_ExportDataBase;
    for (QComboBox *box : tabs[eTabTeams].filters)
        rebuildOn(box, &D::on_initTeams);
    // a season first refills its tab's team boxes, then the tab is rebuilt once
    rebuildOn(ui->comboBoxTerminSaison, &D::on_updateTerminComboBoxes);
    // The season box is in this list as well; because this connection comes after the refill one
    // above, Qt calls the refill first, and the rebuild then sees the refilled team boxes.
    for (QComboBox *box : tabs[eTabTermine].filters)
        rebuildOn(box, &D::on_initTermine);
    rebuildOn(ui->comboBoxSpielSaison, &D::on_updateSpielComboBoxes);
    for (QComboBox *box : tabs[eTabSpiele].filters)
        rebuildOn(box, &D::on_initSpiele);
    // The situation box is the ALH tab's only filter, so it rebuilds that tab directly.
    rebuildOn(ui->comboBoxALHSituation, &D::on_initALHs);
    rebuildOn(ui->comboBoxVideoSaison, &D::on_updateVideoComboBoxes);
    for (QComboBox *box : tabs[eTabVideos].filters)
        rebuildOn(box, &D::on_initVideos);

    // Deferred to the event loop so the new page is laid out before its width is measured.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this] {
        QTimer::singleShot(0, this, &BX_UI_Dialog_ExportDataBase::fitWidth);
    });

    setWindowTitle(BX_Util_Global::messageBoxTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

// The proxies drop their source first, so that no proxy still points at a model while it is
// deleted. Models go next and proxies last; a deleted QObject leaves its parent's child list, so
// nothing is freed twice.
BX_UI_Dialog_ExportDataBase::~BX_UI_Dialog_ExportDataBase()
{
    for (Tab &tab : tabs)
        tab.proxy->setSourceModel(nullptr);
    for (Tab &tab : tabs) {
        delete tab.model;
        tab.model = nullptr;
    }
    for (Tab &tab : tabs) {
        delete tab.proxy;
        tab.proxy = nullptr;
    }
}

// The dialog lives on the stack and is destroyed when execDialog returns.
void BX_UI_Dialog_ExportDataBase::showExport(BX_DataBase *database, QWidget *parent)
{
    BX_UI_Dialog_ExportDataBase dialog(database, parent);
    BX_Util_Dialogs::execDialog(&dialog);
}

void BX_UI_Dialog_ExportDataBase::setUpTabs()
{
    Tab &teams = tabs[eTabTeams];
    // The order must match the arguments of each model's setFilter in applyFilter: the first box
    // gives ids.at(0), and so on.
    teams.filters = {ui->comboBoxTeamVerein, ui->comboBoxTeamMannschaft, ui->comboBoxTeamLiga,
                     ui->comboBoxTeamSaison};
    teams.checkLayout = ui->layoutTeamExport;
    // Layout i shows model column i + 1, because column 0 holds the row id and appears only as the
    // check box.
    teams.columnLayouts = {ui->layoutTeamVerein, ui->layoutTeamMannschaft, ui->layoutTeamLiga, ui->layoutTeamSaison};
    teams.allBox = ui->checkBoxTeamAll;

    Tab &termine = tabs[eTabTermine];
    termine.filters = {ui->comboBoxTerminTeam, ui->comboBoxTerminArt, ui->comboBoxTerminSaison};
    termine.checkLayout = ui->layoutTerminExport;
    termine.columnLayouts = {ui->layoutTerminDatum, ui->layoutTerminTeam, ui->layoutTerminArt,
                             ui->layoutTerminSaison};
    termine.allBox = ui->checkBoxTerminAll;
    // Set for the tabs whose season box refills team boxes; rebuild skips these tabs while
    // tabRebuild is false.
    termine.waitsForFlag = true;

    Tab &spiele = tabs[eTabSpiele];
    spiele.filters = {ui->comboBoxSpielHeim, ui->comboBoxSpielGast, ui->comboBoxSpielSaison};
    spiele.checkLayout = ui->layoutSpielExport;
    spiele.columnLayouts = {ui->layoutSpielDatum, ui->layoutSpielHeim, ui->layoutSpielGast, ui->layoutSpielSaison};
    spiele.allBox = ui->checkBoxSpielAll;
    spiele.waitsForFlag = true;

    Tab &alh = tabs[eTabALH];
    alh.filters = {ui->comboBoxALHSituation};
    alh.checkLayout = ui->layoutALHExport;
    alh.columnLayouts = {ui->layoutALHName, ui->layoutALHSituation};
    alh.allBox = ui->checkBoxALHAll;

    Tab &videos = tabs[eTabVideos];
    videos.filters = {ui->comboBoxVideoHeim, ui->comboBoxVideoGast, ui->comboBoxVideoSaison};
    videos.checkLayout = ui->layoutVideoExport;
    videos.columnLayouts = {ui->layoutVideoDatum, ui->layoutVideoHeim, ui->layoutVideoGast, ui->layoutVideoSaison};
    videos.allBox = ui->checkBoxVideoAll;
    videos.waitsForFlag = true;

    // Bookmarks have no filters: applyFilter then finds an empty list and does nothing.
    Tab &lesezeichen = tabs[eTabLesezeichen];
    lesezeichen.checkLayout = ui->layoutLesezeichenExport;
    lesezeichen.columnLayouts = {ui->layoutLesezeichenName, ui->layoutLesezeichenUrl};
    lesezeichen.allBox = ui->checkBoxLesezeichenAll;

    // The rows take the scroll area's own background, so that the program's
    // light-on-dark texts stay readable on every page.
    for (QScrollArea *area : {ui->scrollArea, ui->scrollArea_2, ui->scrollArea_3, ui->scrollArea_4,
                              ui->scrollArea_5, ui->scrollArea_6})
        area->widget()->setAutoFillBackground(false);

    // One empty label list per column layout, so that rebuild can append to labels[c - 1] without
    // bounds checks.
    for (Tab &tab : tabs) {
        tab.labels.clear();
        for (int i = 0; i < tab.columnLayouts.size(); ++i)
            tab.labels.append(QList<QLabel *>());
    }
}

// --- settings -----------------------------------------------------------------------

void BX_UI_Dialog_ExportDataBase::readSettings()
{
    QSettings settings;
    const QList<QCheckBox *> kinds{ui->checkBoxTeams,  ui->checkBoxTermine, ui->checkBoxSpiele,
                                   ui->checkBoxALH,    ui->checkBoxVideos,  ui->checkBoxLesezeichen};
    // setChecked here emits no clicked signal; the constructor lays out the pages afterwards
    // through on_update.
    for (int i = 0; i < kinds.size(); ++i)
        kinds.at(i)->setChecked(settings.value(QLatin1String(keyKinds[i]), false).toBool());

    const QString alle = BX_Util_Global::trEntryAlle();
    dataBase->fillComboBoxSorted(ui->comboBoxTeamVerein, eEntityVerein, alle, storedId(settings, keyTeamVerein));
    dataBase->fillComboBoxSorted(ui->comboBoxTeamMannschaft, eEntityMannschaft, alle,
                                 storedId(settings, keyTeamMannschaft));
    dataBase->fillComboBoxSorted(ui->comboBoxTeamLiga, eEntityLiga, alle, storedId(settings, keyTeamLiga));
    dataBase->fillComboBoxSorted(ui->comboBoxTeamSaison, eEntitySaison, alle, storedId(settings, keyTeamSaison));

    // a stored season that no longer exists leaves "<alle>" and lists every team
    const auto season = [this, &settings](const char *key) {
        const int id = storedId(settings, key);
        BX_DB_TableModel *model = dataBase->getTableModel(eEntitySaison);
        BX_DB_Entity *entity = id > 0 && model ? model->getEntity(id) : nullptr;
        return entity ? entity->id : 0;
    };
    const int terminSaison = season(keyTerminSaison);
    // The team box lists the teams of the checked season and receives the stored team id; no
    // signals are connected yet, so the order of these fills starts no rebuild.
    fillTeamBoxes(terminSaison, {{ui->comboBoxTerminTeam, storedId(settings, keyTerminTeam)}});
    // Termin types are filled with fillComboBox, the only unsorted fill here.
    dataBase->fillComboBox(ui->comboBoxTerminArt, eEntityTerminArt, alle, storedId(settings, keyTerminArt));
    dataBase->fillComboBoxSorted(ui->comboBoxTerminSaison, eEntitySaison, alle, terminSaison);

    const int spielSaison = season(keySpielSaison);
    fillTeamBoxes(spielSaison, {{ui->comboBoxSpielHeim, storedId(settings, keySpielHeim)},
                                {ui->comboBoxSpielGast, storedId(settings, keySpielGast)}});
    dataBase->fillComboBoxSorted(ui->comboBoxSpielSaison, eEntitySaison, alle, spielSaison);

    dataBase->fillComboBoxSorted(ui->comboBoxALHSituation, eEntitySituation, alle,
                                 storedId(settings, keyALHSituation));

    const int videoSaison = season(keyVideoSaison);
    fillTeamBoxes(videoSaison, {{ui->comboBoxVideoHeim, storedId(settings, keyVideoHeim)},
                                {ui->comboBoxVideoGast, storedId(settings, keyVideoGast)}});
    dataBase->fillComboBoxSorted(ui->comboBoxVideoSaison, eEntitySaison, alle, videoSaison);
}

void BX_UI_Dialog_ExportDataBase::writeSettings()
{
    QSettings settings;
    const QList<QCheckBox *> kinds{ui->checkBoxTeams,  ui->checkBoxTermine, ui->checkBoxSpiele,
                                   ui->checkBoxALH,    ui->checkBoxVideos,  ui->checkBoxLesezeichen};
    for (int i = 0; i < kinds.size(); ++i)
        settings.setValue(QLatin1String(keyKinds[i]), kinds.at(i)->isChecked());
    // Adding a filter box needs both a pair here and a matching read in readSettings, or its
    // choice is lost between runs.
    const QList<QPair<const char *, QComboBox *>> filters{
        {keyTeamVerein, ui->comboBoxTeamVerein},     {keyTeamMannschaft, ui->comboBoxTeamMannschaft},
        {keyTeamLiga, ui->comboBoxTeamLiga},         {keyTeamSaison, ui->comboBoxTeamSaison},
        {keyTerminTeam, ui->comboBoxTerminTeam},     {keyTerminArt, ui->comboBoxTerminArt},
        {keyTerminSaison, ui->comboBoxTerminSaison}, {keySpielHeim, ui->comboBoxSpielHeim},
        {keySpielGast, ui->comboBoxSpielGast},       {keySpielSaison, ui->comboBoxSpielSaison},
        {keyALHSituation, ui->comboBoxALHSituation}, {keyVideoHeim, ui->comboBoxVideoHeim},
        {keyVideoGast, ui->comboBoxVideoGast},       {keyVideoSaison, ui->comboBoxVideoSaison}};
    for (const auto &filter : filters)
        settings.setValue(QLatin1String(filter.first), currentId(filter.second));
}

// --- kinds and ending ---------------------------------------------------------------

void BX_UI_Dialog_ExportDataBase::on_update()
{
    // removing a page keeps the page widget with its rows, filters and ticks
    ui->tabWidget->clear();
    // Pages are always re-added in this fixed order, whatever order the kinds were ticked in.
    const QList<QPair<QCheckBox *, QPair<QWidget *, QString>>> pages{
        {ui->checkBoxTeams, {ui->tabTeams, tr("Teams")}},
        {ui->checkBoxTermine, {ui->tabTermine, tr("Termine")}},
        {ui->checkBoxSpiele, {ui->tabSpiele, BX_Util_Global::trSpiele()}},
        {ui->checkBoxALH, {ui->tabALH, tr("Ausloesehandlungen")}},
        {ui->checkBoxVideos, {ui->tabVideos, tr("Videos")}},
        {ui->checkBoxLesezeichen, {ui->tabLesezeichen, tr("Lesezeichen")}}};
    bool any = false;
    for (const auto &page : pages) {
        if (!page.first->isChecked())
            continue;
        ui->tabWidget->addTab(page.second.first, page.second.second);
        any = true;
    }
    // The button only checks whether any kind is ticked; the export itself takes ticked rows from
    // every tab.
    ui->pushButtonExport->setEnabled(any);
}

QLabel *BX_UI_Dialog_ExportDataBase::createLable(const QString &text, bool bold, const QColor &color)
{
    auto *label = new QLabel(text);
    // the texts are names the user typed: never read as rich text
    label->setTextFormat(Qt::PlainText);
    // Black means keep the default palette; any other colour is set for all three colour groups so
    // the label keeps it while the dialog is inactive or disabled.
    if (color != QColor(Qt::black)) {
        QPalette palette = label->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setBrush(group, QPalette::WindowText, QBrush(color, Qt::SolidPattern));
        label->setPalette(palette);
    }
    QFont font = label->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    return label;
}

// Abort ends the dialog as accepted, after storing the current choices.
void BX_UI_Dialog_ExportDataBase::on_pushButtonAbort_clicked()
{
    writeSettings();
    accept();
}

void BX_UI_Dialog_ExportDataBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // once the shown frame has its final size
    QTimer::singleShot(0, this, &BX_UI_Dialog_ExportDataBase::fitWidth);
}

// Example: a viewport of 600 and a scroll bar hint of 15 give shown = 585; a content hint of 700
// gives missing = 115; a width of 640 then asks for 755, which is kept when 95 % of the screen's
// free width is larger.
void BX_UI_Dialog_ExportDataBase::fitWidth()
{
    // The columns grow with the program's font: widen the dialog so that the
    // page on view needs no sideways scrolling, as far as the screen allows.
    // It only ever grows, and only while shown: the rows of a page that has
    // not been on view yet have no size.
    auto *current = ui->tabWidget->currentWidget();
    // findChild returns the first scroll area below the page, which is assumed to hold the rows.
    auto *area = current ? current->findChild<QScrollArea *>() : nullptr;
    if (!isVisible() || !area)
        return;
    // The scroll bar's width is reserved even when no vertical bar is shown, so that a later bar
    // does not cause sideways scrolling.
    const int shown = area->viewport()->width() - area->verticalScrollBar()->sizeHint().width();
    const int missing = area->widget()->sizeHint().width() - shown;
    if (missing <= 0)
        return;
    int wanted = width() + missing;
    if (const QScreen *screen = this->screen())
        wanted = qMin(wanted, int(screen->availableGeometry().width() * 0.95));
    // The screen cap can fall below the current width, so this check stops any shrinking.
    if (wanted > width())
        resize(wanted, height());
}

// Closing the window stores the choices just as abort does.
void BX_UI_Dialog_ExportDataBase::closeEvent(QCloseEvent *event)
{
    writeSettings();
    QDialog::closeEvent(event);
}
