/*
 * Runs the training plan dialog around one chosen team. The constructor takes the team from the
 * current view, fills the season and team boxes and reads the stored choices; on_update then keeps
 * the team list, the enabled buttons and the calendar marks in step with the boxes. Every output
 * goes through printerFromForm, which turns the form as it is at that moment into a
 * BX_UI_ViewWidget_TerminPrinter. Printing and PDF export draw through paintTrainingsplan, and
 * calendar export writes ICS or CSV by the file's suffix. The choices are written back to
 * QSettings by printing, by calendar export and by closing, but not by PDF export.
 */
#include "BX_UI_Dialog_PrintTermine.h"
#include "ui_BX_UI_Dialog_PrintTermine.h"

#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_Team.h"
#include "BX_UI_ViewWidget_TerminPrinter.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QTextCharFormat>
#include <QUrl>

namespace {

const char *const geometryKey = "BrontexDialogPrintTerminGeometry";
const char *const gesamtKey = "BrontexDialogPrintTerminCheckBoxGesamt";
const char *const vonKey = "BrontexDialogPrintTerminCheckBoxVon";
const char *const bisKey = "BrontexDialogPrintTerminCheckBoxBis";
const char *const calendarDirKey = "BrontexImportExportDir";
// readSettings parses the von and bis dates with this same format, so a change here makes the
// dates already stored unreadable, and they then fall back to today.
const char *const dateFormat = "dd.MM.yyyy";

// Returns the entity only when it is a team; a null entity or any other type gives null.
BX_DB_Entity *teamOrNull(BX_DB_Entity *entity)
{
    return entity && entity->entityType == eEntityTeam ? entity : nullptr;
}

// The box's current data is an entity id; an id of 0 or less, a missing model, an unknown id or a
// removed entity all give null, so a stale entry never becomes the chosen season or team.
BX_DB_Entity *entityOfBox(BX_DataBase *dataBase, eEntityType type, const QComboBox *box)
{
    const int id = box->currentData().toInt();
    BX_DB_TableModel *model = dataBase->getTableModel(type);
    BX_DB_Entity *entity = id > 0 && model ? model->getEntity(id) : nullptr;
    return entity && !entity->isRemoved() ? entity : nullptr;
}

}

BX_UI_Dialog_PrintTermine::BX_UI_Dialog_PrintTermine(BX_DataBase *dataBase, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::BX_UI_Dialog_PrintTermine>())
    , dataBase(dataBase)
{
    // the team of the current view: the current entity, or the team above it
    team = teamOrNull(BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity));
    // No team as the current entity: the parent entity is tried next, for example when a player
    // below the team is shown.
    if (!team)
        team = teamOrNull(BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity));
    if (!team) {
        // an appointment shown without its team above it still names one
        BX_DB_Entity *current = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
        if (current && current->entityType == eEntityTermin)
            team = teamOrNull(current->getTeam());
    }
    // The season always follows from the team, so with no team both stay null and both boxes show
    // their placeholder.
    saison = team ? team->getSaison() : nullptr;

    ui->setupUi(this);
    dataBase->fillComboBoxSorted(ui->comboBoxSaison, eEntitySaison, tr("<Saison auswaehlen>"), saison ? saison->id : 0);
    dataBase->fillComboBoxTeamSorted(ui->comboBoxTeam, saison, tr("<Team auswaehlen>"), team ? team->id : 0);

    // The boxes are filled before connectBoxes, so filling them does not call on_update while the
    // dialog is still half built; the final on_update then sets the buttons from the finished
    // form.
    initCalendar();
    updateStylesheets();
    readSettings();
    connectBoxes(true);
    setWindowTitle(BX_Util_Global::messageBoxTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    on_update();
}

BX_UI_Dialog_PrintTermine::~BX_UI_Dialog_PrintTermine() = default;

// Calls must stay paired, because Qt keeps duplicate connections and two connects in a row would
// make every box change run on_update twice.
void BX_UI_Dialog_PrintTermine::connectBoxes(bool on)
{
    for (QComboBox *box : {ui->comboBoxSaison, ui->comboBoxTeam}) {
        if (on)
            connect(box, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_PrintTermine::on_update);
        else
            disconnect(box, &QComboBox::currentIndexChanged, this, &BX_UI_Dialog_PrintTermine::on_update);
    }
}

// --- the form ------------------------------------------------------------------------------

void BX_UI_Dialog_PrintTermine::on_update()
{
    // A new season refills the team box with that season's teams, and the old team stays
    // preselected if it is still among them.
    BX_DB_Entity *chosenSaison = entityOfBox(dataBase, eEntitySaison, ui->comboBoxSaison);
    if (chosenSaison != saison) {
        // While the team box is refilled its index changes, which would call on_update again from
        // inside itself.
        connectBoxes(false);
        saison = chosenSaison;
        dataBase->fillComboBoxTeamSorted(ui->comboBoxTeam, saison, tr("<Team auswaehlen>"), team ? team->id : 0);
        // a team of another season is not in the list: no entry is chosen
        if (team && ui->comboBoxTeam->currentData().toInt() != team->id)
            ui->comboBoxTeam->setCurrentIndex(-1);
        connectBoxes(true);
    }
    // The team is read after any refill, so a team of another season that was left unselected
    // becomes null here.
    team = entityOfBox(dataBase, eEntityTeam, ui->comboBoxTeam);

    // The dates only count for a range of dates, so they are editable only while the range button
    // is checked.
    ui->dateEditVon->setEnabled(ui->pushButtonZeitraum->isChecked());
    ui->dateEditBis->setEnabled(ui->pushButtonZeitraum->isChecked());
    // the team decides the appointments of every output, so none goes without one
    ui->pushButtonPrint->setEnabled(team != nullptr);
    ui->pushButtonExportPdf->setEnabled(team != nullptr);
    ui->pushButtonExportCalendar->setEnabled(team != nullptr);
    // The calendar is rebuilt only when the team differs from the one it marks, not on every
    // change of kind or column buttons.
    if (team != markedTeam) {
        initCalendar();
        updateStylesheets();
    }
}

void BX_UI_Dialog_PrintTermine::on_pushButtonGesamt_clicked()
{
    ui->pushButtonGesamt->setChecked(true);
    ui->pushButtonZeitraum->setChecked(false);
    on_update();
}

void BX_UI_Dialog_PrintTermine::on_pushButtonZeitraum_clicked()
{
    ui->pushButtonZeitraum->setChecked(true);
    ui->pushButtonGesamt->setChecked(false);
    on_update();
}

// setDateTextFormat with a null date clears the marks of every date, so the days of a previous
// team disappear before the new ones are set.
void BX_UI_Dialog_PrintTermine::initCalendar()
{
    QCalendarWidget *calendar = ui->calendarWidget;
    calendar->setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat header;
    header.setForeground(QBrush(Qt::white));
    header.setBackground(QBrush(QColor(QStringLiteral("#565352"))));
    header.setFontWeight(QFont::Bold);
    calendar->setHeaderTextFormat(header);

    // the days of the appointments the plan is made of; a later appointment
    // on the same day decides its colour
    markedTeam = team;
    for (const BX_DB_EntityTermin *termin : BX_UI_ViewWidget_TerminPrinter::termineOfTeam(dataBase, team)) {
        QTextCharFormat format;
        if (const BX_DB_Entity *art = termin->getTerminArt()) {
            // Kind ids 2 to 5 are marked orange, 6 green and every other kind blue; an appointment
            // without a kind gets a plain format, which still replaces an earlier mark on the same
            // day.
            switch (art->id) {
            case 2:
            case 3:
            case 4:
            case 5: format.setForeground(QBrush(QColor(QStringLiteral("#ff9900")))); break;
            case 6: format.setForeground(QBrush(QColor(QStringLiteral("#00b366")))); break;
            default: format.setForeground(QBrush(QColor(0, 0, 255))); break;
            }
            format.setFontWeight(QFont::Bold);
        }
        calendar->setDateTextFormat(termin->datum().date, format);
    }
}

void BX_UI_Dialog_PrintTermine::updateStylesheets()
{
    // The font size is 1.5 percent of the screen's smaller side; a 1080 pixel side gives
    // int(16.2), which is 16 px.
    const int px = int(0.015 * dataBase->getSizing()->smallDimensionLength());
    ui->calendarWidget->setStyleSheet(QStringLiteral("color: #fff; background-color: #565352; font-family: Helvetica; "
                                                     "font-style: normal; font-size: %1px; font-weight: bold;")
                                          .arg(px));
    // This darker header background overrides the one initCalendar sets, so initCalendar must
    // always be followed by this call, as it is in the constructor and in on_update.
    QTextCharFormat header = ui->calendarWidget->headerTextFormat();
    header.setBackground(QBrush(QColor(QStringLiteral("#333331"))));
    ui->calendarWidget->setHeaderTextFormat(header);
}

// --- settings ------------------------------------------------------------------------------

namespace {

// the check buttons and their keys; a kind's key carries the number of its
// button's object name, so key 2 is "Testspiel" and key 3 "Punktspiel"
struct KeyedButton
{
    // A pointer to a member of the generated form, so one table serves both readSettings and
    // writeSettings through ui.get()->*button.
    QPushButton *Ui::BX_UI_Dialog_PrintTermine::*button;
    const char *key;
};

// Adding a check button here is enough for it to be stored and restored; its key must be unique in
// this table.
const KeyedButton keyedButtons[] = {
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton, "BrontexDialogPrintTerminCheckBox1"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton_2, "BrontexDialogPrintTerminCheckBox2"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton_3, "BrontexDialogPrintTerminCheckBox3"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton_4, "BrontexDialogPrintTerminCheckBox4"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton_5, "BrontexDialogPrintTerminCheckBox5"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButton_6, "BrontexDialogPrintTerminCheckBox6"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButtonDatum, "BrontexDialogPrintTerminCheckBoxDatum"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButtonArt, "BrontexDialogPrintTerminCheckBoxArt"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButtonOrt, "BrontexDialogPrintTerminCheckBoxOrt"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButtonUhrzeit, "BrontexDialogPrintTerminCheckBoxUhrzeit"},
    {&Ui::BX_UI_Dialog_PrintTermine::pushButtonZusammenfassung, "BrontexDialogPrintTerminCheckBoxZusammenfassung"},
};

// a stored date the field cannot show (the field would wrap it to its last
// day) counts as damaged, like an unreadable one
QDate storedDate(const QSettings &settings, const char *key, const QDateEdit *edit)
{
    // A missing key or text that does not parse in dateFormat gives an invalid date and falls back
    // to today.
    const QDate date = QDate::fromString(settings.value(QLatin1String(key)).toString(), QLatin1String(dateFormat));
    const bool shown = date.isValid() && date >= edit->minimumDate() && date <= edit->maximumDate();
    return shown ? date : QDate::currentDate();
}

}

void BX_UI_Dialog_PrintTermine::readSettings()
{
    const QSettings settings;
    const QByteArray geometry = settings.value(QLatin1String(geometryKey)).toByteArray();
    // An empty geometry means nothing has been stored yet, and the dialog keeps the size of its
    // form.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    // With nothing stored, the whole season is chosen; the loop below likewise defaults every kind
    // and column button to checked.
    const bool gesamt = settings.value(QLatin1String(gesamtKey), true).toBool();
    ui->pushButtonGesamt->setChecked(gesamt);
    ui->pushButtonZeitraum->setChecked(!gesamt);
    ui->dateEditVon->setDate(storedDate(settings, vonKey, ui->dateEditVon));
    ui->dateEditBis->setDate(storedDate(settings, bisKey, ui->dateEditBis));
    for (const KeyedButton &keyed : keyedButtons)
        (ui.get()->*keyed.button)->setChecked(settings.value(QLatin1String(keyed.key), true).toBool());
}

void BX_UI_Dialog_PrintTermine::writeSettings()
{
    QSettings settings;
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    settings.setValue(QLatin1String(gesamtKey), ui->pushButtonGesamt->isChecked());
    settings.setValue(QLatin1String(vonKey), ui->dateEditVon->date().toString(QLatin1String(dateFormat)));
    settings.setValue(QLatin1String(bisKey), ui->dateEditBis->date().toString(QLatin1String(dateFormat)));
    for (const KeyedButton &keyed : keyedButtons)
        settings.setValue(QLatin1String(keyed.key), (ui.get()->*keyed.button)->isChecked());
}

// --- the outputs ---------------------------------------------------------------------------

QString BX_UI_Dialog_PrintTermine::title() const
{
    // The cast gives null for an entity that is not a BX_DB_EntityTeam, and the title is then
    // empty.
    const auto *chosen = dynamic_cast<const BX_DB_EntityTeam *>(team);
    if (!chosen)
        return QString();
    const BX_DB_Entity *teamSaison = chosen->getSaison();
    const QString name = tr("Trainingsplan: %1").arg(QString(chosen->vereinMannschaftName()));
    // a team without a season is named without one
    return teamSaison ? QStringLiteral("%1 - %2").arg(name, QString(teamSaison->name())) : name;
}

// The buttons go in the order of the printer's constructor parameters, which is not their number
// order (1, 3, 4, 2, 5, 6), so a new or moved button must follow that order.
BX_UI_ViewWidget_TerminPrinter BX_UI_Dialog_PrintTermine::printerFromForm() const
{
    return BX_UI_ViewWidget_TerminPrinter(
        dataBase, team, ui->pushButton->isChecked(), ui->pushButton_3->isChecked(), ui->pushButton_4->isChecked(),
        ui->pushButton_2->isChecked(), ui->pushButton_5->isChecked(), ui->pushButton_6->isChecked(),
        ui->pushButtonGesamt->isChecked(), ui->dateEditVon->date(), ui->dateEditBis->date(),
        ui->pushButtonDatum->isChecked(), ui->pushButtonArt->isChecked(), ui->pushButtonOrt->isChecked(),
        ui->pushButtonUhrzeit->isChecked(), ui->pushButtonZusammenfassung->isChecked());
}

void BX_UI_Dialog_PrintTermine::paintTrainingsplan(QPagedPaintDevice *device, QPainter *painter, int width,
                                                   int height, bool toPrinter)
{
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // the frame of the team printouts on an upright page
    QRect area = BX_UI_ViewWidget_Team::drawPageFrame(painter, width, height, height, title());
    BX_UI_ViewWidget_TerminPrinter printer = printerFromForm();
    printer.printTrainingsplan(device, area, painter, area.top(), toPrinter);
}

void BX_UI_Dialog_PrintTermine::on_pushButtonPrint_clicked()
{
    // Guards against a call while no team is chosen, since the slot can run even when the button
    // is disabled.
    if (!team)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // A full page makes pageRect cover the whole A4 sheet, so the frame is laid out on the full
    // sheet and not inside printer margins.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, this);
    preview.resize(800, 1000);
    preview.setWindowTitle(BX_Util_Global::messageBoxTitle());
    preview.setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    // The preview asks for the page again each time it needs one, and each time the form is read
    // anew.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BX_UI_Dialog_PrintTermine::on_paintTrainingsplan);
    BX_Util_Dialogs::execPrintPreview(&preview);
    // Runs whether the preview was printed or just closed.
    writeSettings();
}

void BX_UI_Dialog_PrintTermine::on_paintTrainingsplan(QPrinter *printer)
{
    QPainter painter;
    // If the painter cannot start on the printer, nothing is drawn and the preview shows an empty
    // page.
    if (!printer || !painter.begin(printer))
        return;
    // Device pixels match the high resolution the painter draws in on this printer.
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    paintTrainingsplan(printer, &painter, int(page.width()), int(page.height()), true);
    painter.end();
}

void BX_UI_Dialog_PrintTermine::on_pushButtonExportPdf_clicked()
{
    if (!team)
        return;
    const QString fileName
        = BX_Util_Dialogs::getSaveFileName(this, tr("Trainingsplan exportieren"), BX_UI_ViewWidget_Team::exportDir(),
                                           tr("PDF Datei (*.pdf);;Alle Dateien (*.*)"));
    // An empty name means the file dialog was cancelled.
    if (fileName.isEmpty())
        return;
    QString reason;
    // The drawing callback always reports success, so a failure can only come from renderPdf
    // itself, which sets the reason.
    const bool ok = BX_UI_PrintOutput::renderPdf(
        fileName, QPageLayout::Portrait,
        [&](QPdfWriter &writer, QPainter &painter) {
            paintTrainingsplan(&writer, &painter, writer.width(), writer.height(), false);
            return true;
        },
        &reason);
    if (!ok) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        BX_Util_MessageBox::critical(QObject::tr("Fehler beim exportieren der Datei %1").arg(fileName));
        return;
    }
    // The folder is stored only after a successful export, so a failed write does not become the
    // next default folder.
    BX_UI_ViewWidget_Team::storeExportDir(QFileInfo(fileName).absolutePath());
    emit dataBase->showToast(tr("Trainingsplan erfolgreich exportiert."));
    BX_Util_Dialogs::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

void BX_UI_Dialog_PrintTermine::on_pushButtonExportCalendar_clicked()
{
    if (!team)
        return;
    const QString filter = tr("ICS Datei (*.ics);;CSV Datei (*.csv);;Alle Dateien (*.*)");
    QString selectedFilter;
    // a name without an ending came back with the one of the chosen type
    const QString fileName = BX_Util_Dialogs::getSaveFileName(
        this, tr("Termine exportieren"), QSettings().value(QLatin1String(calendarDirKey), QDir::homePath()).toString(),
        filter, &selectedFilter);
    if (fileName.isEmpty())
        return;
    // Only a case-insensitive ".ics" suffix gives iCalendar; any other suffix, or none, writes
    // CSV.
    const bool ics = QFileInfo(fileName).suffix().toLower() == QLatin1String("ics");

    BX_UI_ViewWidget_TerminPrinter writer = printerFromForm();
    const bool ok = ics ? writer.exportTrainingsplanToICS(fileName) : writer.exportTrainingsplanToCSV(fileName);
    // a failure was reported by the writer
    if (!ok)
        return;
    writeSettings();
    // The folder of the calendar export is kept under its own key, apart from the PDF folder that
    // exportDir stores.
    QSettings().setValue(QLatin1String(calendarDirKey), QFileInfo(fileName).absolutePath());
    emit dataBase->showToast(tr("Termine erfolgreich exportiert."));
}

void BX_UI_Dialog_PrintTermine::on_pushButtonAbort_clicked()
{
    // The settings are stored before the dialog closes, so the choices carry over even when
    // nothing was output.
    writeSettings();
    accept();
}
