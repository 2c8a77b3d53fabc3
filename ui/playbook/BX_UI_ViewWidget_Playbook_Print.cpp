// The output commands of the playbook view: the shown set play and a team's
// playbook as PDF or on a printer.
#include "BX_UI_ViewWidget_Playbook.h"

#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_UI_ViewWidget_PlaybookBody.h"
#include "BX_UI_PrintOutput.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

// The team is the current entity if it is a team, otherwise its parent if that is one. Otherwise
// it is null, and the playbook commands then do nothing.
BX_DB_Entity *BX_UI_ViewWidget_Playbook::playbookTeam() const
{
    if (currentEntity && currentEntity->entityType == eEntityTeam)
        return currentEntity;
    if (currentParent && currentParent->entityType == eEntityTeam)
        return currentParent;
    return nullptr;
}

// --- one set play -------------------------------------------------------------------------

void BX_UI_ViewWidget_Playbook::on_printALHToPdf()
{
    // Only a shown set play (eEntityALH) can be exported.
    if (!currentEntity || currentEntity->entityType != eEntityALH)
        return;
    const QString file = BX_UI_PrintOutput::askPdfFile(this, QObject::tr("Ausloesehandlung exportieren"));
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty())
        return;
    // The PDF page takes the orientation of the shown set play's layout.
    const auto orientation = body()->isPageLayoutLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
    const bool written = BX_UI_PrintOutput::writePdf(file, orientation, [this](QPdfWriter &writer, QPainter &painter) {
        body()->printALH(&writer, &painter, false);
        return true;
    });
    // The success message is shown only when the PDF was written.
    if (written)
        BX_UI_PrintOutput::finishPdf(dataBase, file, QObject::tr("Ausloesenhandlung erfolgreich exportiert."));
}

void BX_UI_ViewWidget_Playbook::on_printALHToPrinter()
{
    if (!currentEntity || currentEntity->entityType != eEntityALH)
        return;
    // The preview opens in portrait. The pages are painted by on_paintALH on the printer it
    // passes.
    BX_UI_PrintOutput::runPreview(this, QPageLayout::Portrait, [this](QPrinter *printer) { on_paintALH(printer); });
}

void BX_UI_ViewWidget_Playbook::on_paintALH(QPrinter *printer)
{
    QPainter painter;
    // With no printer, or if painting on it cannot begin, nothing is printed.
    if (!printer || !painter.begin(printer))
        return;
    BX_UI_PrintOutput::setRenderHints(painter);
    body()->printALH(printer, &painter, true);
    painter.end();
}

// --- a team's playbook --------------------------------------------------------------------

namespace {
// the set plays of a team's playbook, by situation name and then by name
QList<BX_DB_Entity *> playbookSetPlays(BX_DataBase *dataBase, BX_DB_Entity *team)
{
    QList<BX_DB_Entity *> result;
    BX_DB_TableModel *model = dataBase ? dataBase->getTableModel(eEntityPlaybook) : nullptr;
    if (!model || !team)
        return result;
    // read by a query: the shared models keep their filters and pending edits
    for (BX_DB_Entity *row : model->getEntitesWithEntity(team)) {
        // Removed rows are skipped.
        if (row->isRemoved())
            continue;
        BX_DB_Entity *setPlay = row->getALH();
        // A set play found in several rows is listed once.
        if (setPlay && !result.contains(setPlay))
            result.append(setPlay);
    }
    auto situationName = [](BX_DB_Entity *setPlay) {
        BX_DB_Entity *situation = setPlay->getSituation();
        return situation ? QString(situation->name()) : QString();
    };
    // Sorts by situation name, then by set play name, both compared for the locale. stable_sort
    // keeps the query's order among set plays equal in both.
    std::stable_sort(result.begin(), result.end(), [&](BX_DB_Entity *a, BX_DB_Entity *b) {
        const int bySituation = QString::localeAwareCompare(situationName(a), situationName(b));
        if (bySituation != 0)
            return bySituation < 0;
        return QString::localeAwareCompare(QString(a->name()), QString(b->name())) < 0;
    });
    return result;
}
}

bool BX_UI_ViewWidget_Playbook::paintPlaybook(QPagedPaintDevice *device, QPainter *painter, bool print,
                                              BX_DB_Entity *team)
{
    // A frame tree of its own, never shown: the open set play, its unsaved
    // edits, its undo steps and the shown selection stay as they are.
    BX_UI_ViewWidget_PlaybookBodyFrame tree(dataBase, 3, eBackgroundPlaybook, eMouseNone, nullptr, nullptr, nullptr);
    const QList<BX_DB_Entity *> setPlays = playbookSetPlays(dataBase, team);
    for (int i = 0; i < setPlays.size(); ++i) {
        // Cleared before each code, so one set play's drawing does not carry into the next.
        tree.clear();
        tree.initCode(QString(setPlays.at(i)->code()));
        // The first page keeps the orientation the device already has. Each later page sets its
        // orientation before newPage, and only for PDF; printer pages keep the printer's
        // orientation.
        if (i > 0) {
            if (!print)
                device->setPageOrientation(tree.isPageLayoutLandscape() ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
            // If a new page cannot be started, the output stops and reports false.
            if (!device->newPage())
                return false;
        }
        BX_UI_ViewWidget_PlaybookBody::printPage(device, painter, print, setPlays.at(i), &tree);
    }
    return true;
}

void BX_UI_ViewWidget_Playbook::on_printPlaybookToPdf()
{
    BX_DB_Entity *team = playbookTeam();
    if (!team)
        return; // nothing to write: no file, no toast
    const QString file = BX_UI_PrintOutput::askPdfFile(this, QObject::tr("Playbook exportieren"));
    if (file.isEmpty())
        return;
    // the first page takes the orientation of the first set play printed on it
    bool landscape = false;
    // A separate probe frame reads the first set play only to learn the first page's orientation.
    // With no set plays, the page stays portrait.
    const QList<BX_DB_Entity *> setPlays = playbookSetPlays(dataBase, team);
    if (!setPlays.isEmpty()) {
        BX_UI_ViewWidget_PlaybookBodyFrame first(dataBase, 3, eBackgroundPlaybook, eMouseNone, nullptr, nullptr,
                                                 nullptr);
        first.initCode(QString(setPlays.first()->code()));
        landscape = first.isPageLayoutLandscape();
    }
    const bool written = BX_UI_PrintOutput::writePdf(
        file, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        [&](QPdfWriter &writer, QPainter &painter) { return paintPlaybook(&writer, &painter, false, team); });
    if (written)
        BX_UI_PrintOutput::finishPdf(dataBase, file, QObject::tr("Playbook erfolgreich exportiert."));
}

void BX_UI_ViewWidget_Playbook::on_printPlaybookToPrinter()
{
    // Without a team, no preview opens.
    if (!playbookTeam())
        return;
    BX_UI_PrintOutput::runPreview(this, QPageLayout::Portrait,
                                  [this](QPrinter *printer) { on_paintPlaybook(printer); });
}

void BX_UI_ViewWidget_Playbook::on_paintPlaybook(QPrinter *printer)
{
    BX_DB_Entity *team = playbookTeam();
    QPainter painter;
    // Without a printer or a team, or if painting cannot begin, nothing is printed.
    if (!printer || !team || !painter.begin(printer))
        return;
    BX_UI_PrintOutput::setRenderHints(painter);
    paintPlaybook(printer, &painter, true, team);
    painter.end();
}
