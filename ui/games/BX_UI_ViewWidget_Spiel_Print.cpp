// The output commands of the games view: the recording template (landscape)
// and the evaluation sheet (portrait) of the shown game, as PDF or on a
// printer through the preview, each under the same page header: logo, web
// address and the title line with the date and the two clubs.
#include "BX_UI_ViewWidget_Spiel.h"

#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_Translator.h"
#include "BX_DataBase.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielPrinter.h"
#include "BX_Util_Dialogs.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPrinter>

BX_DB_Entity *BX_UI_ViewWidget_Spiel::shownGame() const
{
    return currentEntity && currentEntity->entityType == eEntitySpiel ? currentEntity : nullptr;
}

int BX_UI_ViewWidget_Spiel::printedSide() const
{
    return BX_DB_EntitySpiel::ownSide(shownGame(), currentParent);
}

void BX_UI_ViewWidget_Spiel::on_pushButtonPrint1_clicked()
{
    QMenu menu;
    menu.addAction(actionVorlagePdf);
    menu.addAction(actionVorlagePrint);
    // the chosen action runs its command through its triggered signal
    BX_Util_Dialogs::execMenuFor(&menu, pushButtonPrint1);
}

void BX_UI_ViewWidget_Spiel::on_pushButtonPrint2_clicked()
{
    QMenu menu;
    menu.addAction(actionAuswertungPdf);
    menu.addAction(actionAuswertungPrint);
    BX_Util_Dialogs::execMenuFor(&menu, pushButtonPrint2);
}

void BX_UI_ViewWidget_Spiel::on_printVorlageToPdf() { printToPdf(eVorlage); }
void BX_UI_ViewWidget_Spiel::on_printVorlageToPrinter() { printToPrinter(eVorlage); }
void BX_UI_ViewWidget_Spiel::on_printAuswertungToPdf() { printToPdf(eAuswertung); }
void BX_UI_ViewWidget_Spiel::on_printAuswertungToPrinter() { printToPrinter(eAuswertung); }

// Both sheets read the evaluation table's order of the players and the
// game's freshly computed figures; the template also wants the recording
// page up to date.
void BX_UI_ViewWidget_Spiel::prepareSheet(eSheet sheet)
{
    body()->initWidgetAuswertung();
    if (sheet == eVorlage)
        body()->initWidgetVorlage();
}

void BX_UI_ViewWidget_Spiel::printToPdf(eSheet sheet)
{
    if (!shownGame())
        return;
    const QString file = BX_UI_PrintOutput::askPdfFile(
        this, sheet == eVorlage ? tr("Vorlage exportieren") : tr("Auswertung exportieren"));
    if (file.isEmpty())
        return;
    prepareSheet(sheet);
    const bool written = BX_UI_PrintOutput::writePdf(
        file, sheet == eVorlage ? QPageLayout::Landscape : QPageLayout::Portrait,
        [&](QPdfWriter &writer, QPainter &painter) {
            paintSheet(sheet, &painter, writer.width(), writer.height(), false);
            return true;
        });
    if (written)
        BX_UI_PrintOutput::finishPdf(dataBase, file,
                                     sheet == eVorlage ? tr("Vorlage erfolgreich exportiert.")
                                                       : tr("Auswertung erfolgreich exportiert."));
}

void BX_UI_ViewWidget_Spiel::printToPrinter(eSheet sheet)
{
    if (!shownGame())
        return;
    prepareSheet(sheet);
    BX_UI_PrintOutput::runPreview(this, sheet == eVorlage ? QPageLayout::Landscape : QPageLayout::Portrait,
                                  [this, sheet](QPrinter *printer) {
                                      if (sheet == eVorlage)
                                          on_paintVorlage(printer);
                                      else
                                          on_paintAuswertung(printer);
                                  });
}

void BX_UI_ViewWidget_Spiel::on_paintVorlage(QPrinter *printer)
{
    QPainter painter;
    if (!printer || !shownGame() || !painter.begin(printer))
        return;
    BX_UI_PrintOutput::setRenderHints(painter);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    paintSheet(eVorlage, &painter, int(page.width()), int(page.height()), true);
    painter.end();
}

void BX_UI_ViewWidget_Spiel::on_paintAuswertung(QPrinter *printer)
{
    QPainter painter;
    if (!printer || !shownGame() || !painter.begin(printer))
        return;
    BX_UI_PrintOutput::setRenderHints(painter);
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    paintSheet(eAuswertung, &painter, int(page.width()), int(page.height()), true);
    painter.end();
}

void BX_UI_ViewWidget_Spiel::paintSheet(eSheet sheet, QPainter *painter, int width, int height, bool print)
{
    auto *game = static_cast<BX_DB_EntitySpiel *>(shownGame());
    if (!game)
        return;
    // The template lies, the evaluation stands: the left margin follows the
    // short side, the logo's top, the address width and the title's top the
    // long one; the line height is a share of the page height on both.
    const bool vorlage = sheet == eVorlage;
    const int m = int(0.05 * (vorlage ? height : width));
    const int t = int(0.02 * (vorlage ? width : height));
    const int k = int(0.03 * height);
    const int addressWidth = int(0.2 * (vorlage ? width : height));
    const int titleTop = vorlage ? int(0.05 * width) : int(0.06 * height);

    QFont font = painter->font();
    font.setPointSize(8);
    font.setWeight(QFont::Weight(400));
    painter->setFont(font);
    painter->drawPixmap(QRect(m, t, k, k), QPixmap(QStringLiteral(":/images/title.png")));
    painter->drawText(QRect(int(0.25 * t + m + k), t, addressWidth, k), Qt::AlignLeft | Qt::AlignVCenter,
                      BX_UI_PrintOutput::webAddress());

    font.setPointSize(12);
    font.setWeight(QFont::Weight(700));
    painter->setFont(font);
    const QString date = game->datum().weekdayString(dataBase->getTranslator()->getLanguageType());
    const QString title = (vorlage ? tr("Datum %1:  %2 - %3   Halbzeit:___")
                                   : tr("Datum %1:  %2 - %3"))
                              .arg(date, BX_UI_ViewWidget_SpielPrinter::clubOfTeam(game->getHeim()),
                                   BX_UI_ViewWidget_SpielPrinter::clubOfTeam(game->getGast()));
    // clubs with long names: the line is set smaller rather than run past
    // the page's edge, where its end would be lost
    painter->setFont(BX_UI_ViewWidget_SpielPrinter::fittedFont(font, title, width - 2 * m, painter->device()));
    painter->drawText(QRect(m, titleTop, width, k), Qt::AlignLeft, title);

    QRect area(QPoint(m, titleTop + k), QPoint(width - m - 1, height - k - 1));
    BX_UI_ViewWidget_SpielPrinter printer(game, printedSide(), dataBase->getSortViewModel(eViewSpieleAuswertung));
    if (vorlage)
        printer.printVorlage(area, painter, print);
    else
        printer.printAuswertung(area, painter, print);
}
