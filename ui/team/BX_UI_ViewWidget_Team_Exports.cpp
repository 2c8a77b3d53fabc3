// The team view's exports: the squad, the attendance and the statistics of
// the shown team or player as PDF file, CSV file or printout. The tables
// come from the team printer; this file asks for the file, frames the pages
// and reports the outcome.
#include "BX_UI_ViewWidget_Team.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_TeamBody.h"
#include "BX_UI_ViewWidget_TeamPrinter.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace {

QIcon iconFileCsv()
{
    return QIcon(QPixmap(bitmapsDir().absolutePath() + QStringLiteral("/iconFile_csv.svg")));
}

QString nameOf(const BX_DB_Entity *entity)
{
    return entity ? QString(entity->name()) : QString();
}

}

void BX_UI_ViewWidget_Team::createActions()
{
    // Each printout gets one action per output kind, in the column order PDF, CSV, print; the
    // icons and texts are shared across the three printouts.
    const QString texts[3] = {tr("Export to pdf"), tr("Export to CSV"), tr("Print")};
    const QIcon icons[3] = {iconFilePdf(), iconFileCsv(), QIcon(QStringLiteral(":/images/print_white.png"))};
    using Slot = void (BX_UI_ViewWidget_Team::*)();
    // The rows follow eKader, eAnwesenheit, eStatistik, because runMenu reads actions[printout] by
    // the enum value and so expects this order.
    const Slot handlers[3][3] = {
        {&BX_UI_ViewWidget_Team::on_printKaderToPdf, &BX_UI_ViewWidget_Team::on_printKaderToCSV,
         &BX_UI_ViewWidget_Team::on_printKaderToPrinter},
        {&BX_UI_ViewWidget_Team::on_printAnwesenheitToPdf, &BX_UI_ViewWidget_Team::on_printAnwesenheitToCSV,
         &BX_UI_ViewWidget_Team::on_printAnwesenheitToPrinter},
        {&BX_UI_ViewWidget_Team::on_printStatistikToPdf, &BX_UI_ViewWidget_Team::on_printStatistikToCSV,
         &BX_UI_ViewWidget_Team::on_printStatistikToPrinter}};
    for (int printout = 0; printout < 3; ++printout)
        for (int kind = 0; kind < 3; ++kind) {
            // Parented to this widget, so each action lives as long as the view and can be reused
            // by every menu runMenu builds.
            QAction *action = new QAction(icons[kind], texts[kind], this);
            connect(action, &QAction::triggered, this, handlers[printout][kind]);
            actions[printout][kind] = action;
        }
}

// Builds a short-lived menu from the three stored actions; QMenu::addAction does not take
// ownership, so the actions survive the menu's destruction when this returns.
void BX_UI_ViewWidget_Team::runMenu(ePrintout printout, const QWidget *button)
{
    QMenu menu;
    for (QAction *action : actions[printout])
        menu.addAction(action);
    // the chosen action runs its slot through its triggered signal
    BX_Util_Dialogs::execMenuFor(&menu, button);
}

// The first button's meaning follows the active tab: on tab 0 it imports a squad, on tabs 1 and 2
// it opens the attendance or statistics export menu; nothing happens unless a team or player is
// shown.
void BX_UI_ViewWidget_Team::on_pushButtonPrint1_clicked()
{
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    if (kind != eEntityTeam && kind != eEntitySpieler)
        return;
    switch (body()->activeTab()) {
    case 0: body()->importKader(); break;
    case 1: runMenu(eAnwesenheit, pushButtonPrint1); break;
    case 2: runMenu(eStatistik, pushButtonPrint1); break;
    default: break;
    }
}

// The squad export menu belongs to the second button and only on tab 0.
void BX_UI_ViewWidget_Team::on_pushButtonPrint2_clicked()
{
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    if ((kind == eEntityTeam || kind == eEntitySpieler) && body()->activeTab() == 0)
        runMenu(eKader, pushButtonPrint2);
}

void BX_UI_ViewWidget_Team::on_pushButtonPrint3_clicked() {}

// --- titles and the page frame -------------------------------------------------------------

QString BX_UI_ViewWidget_Team::printTitle(ePrintout printout) const
{
    // The squad title needs a team; any other entity gives an empty title, which the frame then
    // draws as a blank line.
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    if (printout == eKader) {
        if (kind != eEntityTeam)
            return QString();
        // For example, club A, team B and season C give "Kader: A - B - C"; a missing part leaves
        // an empty gap between the dashes.
        return tr("Kader: %1 - %2 - %3")
            .arg(nameOf(currentEntity->getVerein()), nameOf(currentEntity->getMannschaft()),
                 nameOf(currentEntity->getSaison()));
    }
    QString who;
    const BX_DB_Entity *saison = nullptr;
    // A team names its own season, while a player takes the season of its parent, because the
    // player itself carries none here.
    if (kind == eEntityTeam) {
        who = QString(static_cast<const BX_DB_EntityTeam *>(currentEntity)->vereinMannschaftName());
        saison = currentEntity->getSaison();
    } else if (kind == eEntitySpieler) {
        who = nameOf(currentEntity);
        saison = currentParent ? currentParent->getSaison() : nullptr;
    } else {
        return QString();
    }
    const QString start = printout == eAnwesenheit ? tr("Anwesenheit: %1") : tr("Spielleistung: %1");
    // a player chosen without a team has no season to name
    return saison ? QStringLiteral("%1 - %2").arg(start.arg(who), nameOf(saison)) : start.arg(who);
}

// The logo, web address and title sit above the returned area, whose size is derived from the
// page. For example, width 1000, height 700 and longSide 1000 give m 35, t 20, k 30 and y 50, so
// the area runs from (35, 80) to (964, 669). The side margin m comes from the height, not the
// width.
QRect BX_UI_ViewWidget_Team::drawPageFrame(QPainter *painter, int width, int height, int longSide,
                                           const QString &title)
{
    const int m = int(0.05 * height);
    const int t = int(0.02 * longSide);
    const int k = int(0.03 * longSide);
    const int y = int(0.05 * longSide);

    painter->drawPixmap(QRect(m, t, k, k), QPixmap(QStringLiteral(":/images/title.png")));
    // Works on a copy of the painter's font; the painter keeps the 12 point bold font set when
    // this returns.
    QFont font = painter->font();
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    painter->setFont(font);
    // The web address starts a quarter of t after the logo and gets a fifth of the long side as
    // its width.
    painter->drawText(QRect(int(m + k + 0.25 * t), t, int(0.2 * longSide), k), Qt::AlignLeft | Qt::AlignVCenter,
                      BX_UI_PrintOutput::webAddress());
    font.setPointSize(12);
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    // centred between the margins, on every printout alike
    painter->drawText(QRect(m, y, width - 2 * m, k), Qt::AlignCenter, title);
    return QRect(QPoint(m, y + k), QPoint(width - m - 1, height - k - 1));
}

// Has the body refill the widget of this printout first, so the printer reads models that match
// what the user sees.
void BX_UI_ViewWidget_Team::preparePrintout(ePrintout printout)
{
    switch (printout) {
    case eKader: body()->initWidgetKader(); break;
    case eAnwesenheit: body()->initWidgetAnwesenheit(); break;
    case eStatistik: body()->initWidgetStatistik(); break;
    }
}

// Squad pages are always drawn. Attendance and statistics draw only the frame when the shown
// entity is neither a team nor a player.
void BX_UI_ViewWidget_Team::paintPrintout(ePrintout printout, QPagedPaintDevice *device, QPainter *painter,
                                          int width, int height, bool toPrinter)
{
    // the attendance page stands upright, the others lie
    const int longSide = printout == eAnwesenheit ? height : width;
    // The portrait attendance page takes its height as the long side, so the logo and title keep
    // the same proportions as on landscape pages.
    QRect area = drawPageFrame(painter, width, height, longSide, printTitle(printout));
    // The area is handed by reference to the print functions, which may change it, so its first
    // top is kept here for the column headers.
    const int headerTop = area.top();
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    // A fresh printer is built for every painting; it holds the widths and the font of this
    // printout only.
    BX_UI_ViewWidget_TeamPrinter printer(dataBase);
    switch (printout) {
    case eKader:
        printer.printKader(device, area, painter, headerTop, toPrinter);
        break;
    case eAnwesenheit:
        if (kind == eEntityTeam)
            printer.printAnwesenheitTeam(device, area, painter, headerTop, toPrinter);
        else if (kind == eEntitySpieler)
            printer.printAnwesenheitSpieler(device, area, painter, headerTop, toPrinter);
        break;
    case eStatistik:
        if (kind == eEntityTeam)
            printer.printSpielleistungTeam(device, area, painter, headerTop, toPrinter);
        else if (kind == eEntitySpieler)
            printer.printSpielleistungSpieler(device, area, painter, headerTop, toPrinter);
        break;
    }
}

// --- the start folder ----------------------------------------------------------------------

QString BX_UI_ViewWidget_Team::exportDir()
{
    // Thin wrapper, so that every export in this view starts in the one shared export folder.
    return BX_UI_PrintOutput::exportFolder();
}

void BX_UI_ViewWidget_Team::storeExportDir(const QString &folder)
{
    BX_UI_PrintOutput::storeExportFolder(folder);
}

// --- PDF -----------------------------------------------------------------------------------

void BX_UI_ViewWidget_Team::exportPdf(ePrintout printout)
{
    // QT_TR_NOOP only marks the texts for translation; the tr() calls below translate them,
    // picking the entry by the printout's enum value.
    static const char *const captions[3] = {QT_TR_NOOP("Kader exportieren"), QT_TR_NOOP("Anwesenheit exportieren"),
                                            QT_TR_NOOP("Statistik exportieren")};
    static const char *const toasts[3] = {QT_TR_NOOP("Kader erfolgreich exportiert."),
                                          QT_TR_NOOP("Anwesenheit erfolgreich exportiert."),
                                          QT_TR_NOOP("Statistik erfolgreich exportiert.")};
    const QString fileName = BX_Util_Dialogs::getSaveFileName(this, tr(captions[printout]), exportDir(),
                                                              tr("PDF Datei (*.pdf);;Alle Dateien (*.*)"));
    // An empty name means the dialog was cancelled, so no file is written and nothing is reported.
    if (fileName.isEmpty())
        return;
    preparePrintout(printout);

    const QPageLayout::Orientation orientation
        = printout == eAnwesenheit ? QPageLayout::Portrait : QPageLayout::Landscape;
    QString reason;
    // The lambda always reports success; renderPdf fills reason when the file itself cannot be
    // produced.
    const bool ok = BX_UI_PrintOutput::renderPdf(
        fileName, orientation,
        [&](QPdfWriter &writer, QPainter &painter) {
            // Paints in the writer's own size and passes false, so the table functions know the
            // output is a PDF and not a printer.
            paintPrintout(printout, &writer, &painter, writer.width(), writer.height(), false);
            return true;
        },
        &reason);
    if (!ok) {
        qWarning() << "exporting" << fileName << "failed:" << reason;
        BX_Util_MessageBox::critical(tr("Fehler beim exportieren der Datei %1").arg(fileName));
        return;
    }
    // Only a written file remembers its folder, shows the toast and opens the file in the system
    // viewer.
    storeExportDir(QFileInfo(fileName).absolutePath());
    emit dataBase->showToast(tr(toasts[printout]));
    BX_Util_Dialogs::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
}

void BX_UI_ViewWidget_Team::on_printKaderToPdf()
{
    exportPdf(eKader);
}

void BX_UI_ViewWidget_Team::on_printAnwesenheitToPdf()
{
    exportPdf(eAnwesenheit);
}

void BX_UI_ViewWidget_Team::on_printStatistikToPdf()
{
    exportPdf(eStatistik);
}

// --- CSV -----------------------------------------------------------------------------------

void BX_UI_ViewWidget_Team::exportCsv(ePrintout printout)
{
    // The dialog caption depends on the printout, but every branch uses a save dialog.
    QString caption;
    switch (printout) {
    case eKader:
        caption = tr("Kaderdatei oeffnen");
        break;
    case eAnwesenheit:
        // the attendance is saved, not opened: its dialog says so
        caption = tr("Anwesenheitsdatei exportieren");
        break;
    case eStatistik:
        caption = tr("Statistikdatei exportieren");
        break;
    }
    const QString fileName
        = BX_Util_Dialogs::getSaveFileName(this, caption, exportDir(), QStringLiteral("CSV (*.csv)"));
    if (fileName.isEmpty())
        return;
    // Here, unlike the PDF and print paths, no preparePrintout runs first, so the file takes the
    // rows as the body last filled the models.
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    BX_UI_ViewWidget_TeamPrinter printer(dataBase);
    // An attendance or statistics export for an entity that is neither a team nor a player leaves
    // ok false, so nothing is written, no message appears and no folder is stored.
    bool ok = false;
    switch (printout) {
    case eKader:
        ok = printer.printKaderToCSV(fileName);
        break;
    case eAnwesenheit:
        if (kind == eEntityTeam)
            ok = printer.printAnwesenheitTeamToCSV(fileName);
        else if (kind == eEntitySpieler)
            ok = printer.printAnwesenheitSpielerToCSV(fileName);
        break;
    case eStatistik:
        if (kind == eEntityTeam)
            ok = printer.printSpielleistungTeamToCSV(fileName);
        else if (kind == eEntitySpieler)
            ok = printer.printSpielleistungSpielerToCSV(fileName);
        break;
    }
    // a failed file was reported by the printer; its folder is not remembered
    if (ok)
        storeExportDir(QFileInfo(fileName).absolutePath());
}

void BX_UI_ViewWidget_Team::on_printKaderToCSV()
{
    exportCsv(eKader);
}

void BX_UI_ViewWidget_Team::on_printAnwesenheitToCSV()
{
    exportCsv(eAnwesenheit);
}

void BX_UI_ViewWidget_Team::on_printStatistikToCSV()
{
    exportCsv(eStatistik);
}

// --- printing ------------------------------------------------------------------------------

void BX_UI_ViewWidget_Team::printPreview(ePrintout printout)
{
    // Squad printing needs a team, while the other printouts accept a team or a player. For
    // example, a player with eKader fails both tests and returns here.
    const eEntityType kind = currentEntity ? currentEntity->entityType : eEntityNone;
    if (kind != eEntityTeam && (printout == eKader || kind != eEntitySpieler))
        return;
    preparePrintout(printout);
    // Full-page A4 in high resolution, so that pageRect covers the whole sheet and the frame's
    // margins come only from drawPageFrame.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    // The orientation matches the PDF export: the attendance printout is portrait and the other
    // two are landscape.
    printer.setPageOrientation(printout == eAnwesenheit ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPrintPreviewDialog preview(&printer, this);
    preview.resize(800, 1000);
    preview.setWindowTitle(BX_Util_Global::messageBoxTitle());
    preview.setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    switch (printout) {
    case eKader:
        // The preview lives on the stack, so this connection ends when the dialog closes; the
        // preview may request painting several times, for example when the page set-up changes.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BX_UI_ViewWidget_Team::on_paintKader);
        break;
    case eAnwesenheit:
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BX_UI_ViewWidget_Team::on_paintAnwesenheit);
        break;
    case eStatistik:
        connect(&preview, &QPrintPreviewDialog::paintRequested, this, &BX_UI_ViewWidget_Team::on_paintStatistik);
        break;
    }
    BX_Util_Dialogs::execPrintPreview(&preview);
}

void BX_UI_ViewWidget_Team::on_printKaderToPrinter()
{
    printPreview(eKader);
}

void BX_UI_ViewWidget_Team::on_printAnwesenheitToPrinter()
{
    printPreview(eAnwesenheit);
}

void BX_UI_ViewWidget_Team::on_printStatistikToPrinter()
{
    printPreview(eStatistik);
}

namespace {

// draws a printout on a printer's whole page, in the page set-up chosen in the preview
template <class Paint>
void paintOnPrinter(QPrinter *printer, Paint paint)
{
    // A null printer or a failed begin skips painting entirely and leaves the preview page empty.
    QPainter painter;
    if (!printer || !painter.begin(printer))
        return;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The size comes from the page the preview currently holds, in device pixels, so a changed
    // orientation or paper size takes effect on the next repaint.
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    paint(&painter, int(page.width()), int(page.height()));
    painter.end();
}

}

void BX_UI_ViewWidget_Team::on_paintKader(QPrinter *printer)
{
    // The printer is handed on as the paged device, so the table functions can start new pages on
    // it.
    paintOnPrinter(printer, [&](QPainter *painter, int w, int h) { paintPrintout(eKader, printer, painter, w, h, true); });
}

void BX_UI_ViewWidget_Team::on_paintAnwesenheit(QPrinter *printer)
{
    paintOnPrinter(printer,
                   [&](QPainter *painter, int w, int h) { paintPrintout(eAnwesenheit, printer, painter, w, h, true); });
}

void BX_UI_ViewWidget_Team::on_paintStatistik(QPrinter *printer)
{
    paintOnPrinter(printer,
                   [&](QPainter *painter, int w, int h) { paintPrintout(eStatistik, printer, painter, w, h, true); });
}
