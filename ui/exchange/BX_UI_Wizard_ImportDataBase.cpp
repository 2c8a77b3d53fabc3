#include "BX_UI_Wizard_ImportDataBase.h"

#include "BX_DB_XMLStreamReader.h"
#include "BX_UI_WizardPage_ImportDataBase.h"
#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QIcon>
#include <QScreen>

#include <algorithm>

BX_UI_Wizard_ImportDataBase::BX_UI_Wizard_ImportDataBase(BX_DataBase *database, BX_DB_XMLStreamReader *reader,
                                                         QWidget *parent)
    : QWizard(parent)
    , dataBase(database)
    , reader(reader)
{
    // the records left out come first, so the coach reads them before the rest
    const bool anyRefused = !reader->refused().isEmpty();
    if (anyRefused) {
        // its Next button is named after the first page of records
        QString table, firstTitle, before, after;
        BX_DB_XMLStreamReader::Records map1, map2, map3, map4, map5;
        if (reader->nPages() > 0)
            reader->pageData(0, table, firstTitle, before, after, map1, map2, map3, map4, map5);
        auto *page = new BX_UI_WizardPage_ImportDataBase(reader->refused(), firstTitle, this);
        addPage(page);
        pageList << page;
    }
    for (int i = 0; i < reader->nPages(); ++i) {
        QString table, title, previousTitle, nextTitle;
        BX_DB_XMLStreamReader::Records map1, map2, map3, map4, map5;
        reader->pageData(i, table, title, previousTitle, nextTitle, map1, map2, map3, map4, map5);
        if (i == 0 && anyRefused)
            previousTitle = BX_UI_WizardPage_ImportDataBase::refusedTitle();
        auto *page = new BX_UI_WizardPage_ImportDataBase(dataBase, table, title, previousTitle, nextTitle, map1,
                                                         map2, map3, map4, map5, this);
        addPage(page);
        pageList << page;
    }
    connect(this, &QWizard::customButtonClicked, this, &BX_UI_Wizard_ImportDataBase::on_commit);
    // the program's dark look and its text size, as every other dialog
    setWizardStyle(QWizard::ClassicStyle);
    const int smallSide = database && database->getSizing()
        ? database->getSizing()->smallDimensionLength()
        : std::min(BX_Util_Sizing::screenOf(parent).width(), BX_Util_Sizing::screenOf(parent).height());
    const int fontPx = BX_Util_Sizing::legiblePx(int(0.015 * smallSide));
    setStyleSheet(BX_Util_StyleSheet::dialog(fontPx) + BX_Util_StyleSheet::tableView(fontPx)
                  + BX_Util_StyleSheet::scrollArea(fontPx)
                  + QStringLiteral("QWizard, QWizardPage, QWidget#scrollWidget { background-color: #222220; color: #ffffff; }"));
    setWindowTitle(BX_Util_Global::messageBoxTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
    // room for a listing of long names and reasons: a good part of the screen, never more than it
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    resize(std::clamp(screen.width() * 3 / 5, std::min(640, screen.width()), screen.width()),
           std::clamp(screen.height() * 7 / 10, std::min(480, screen.height()), screen.height()));
}

// The pages are the wizard's children and go with it.
BX_UI_Wizard_ImportDataBase::~BX_UI_Wizard_ImportDataBase() = default;

void BX_UI_Wizard_ImportDataBase::on_commit()
{
    accept();
}
