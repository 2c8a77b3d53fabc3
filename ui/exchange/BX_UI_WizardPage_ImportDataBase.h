#pragma once
// One page of the import preview: the records of one kind read from an
// exchange file. Clubs, team classes, leagues, seasons, game situations and
// players are listed by name; teams are listed by their club, team class,
// league and season with an (as yet empty) link box beside each. The other
// kinds show only their heading. A page of its own lists the records the
// reader left out, with the reason. The page sets the wizard's buttons: its
// neighbours' titles on Back and Next, and "Importieren" on the last page.
//
// The listing is a model shown by a view, so a page of two million records
// is built as fast as one of two. The records belong to the reader, which
// outlives the wizard; the page never frees them.
#include "BX_DB_XMLStreamReader.h"

#include <QList>
#include <QString>
#include <QWizardPage>
#include <memory>

class BX_DataBase;
class BX_UI_WizardPage_ImportDataBase_Model;
class QLabel;
class QTableView;

namespace Ui {
class BX_UI_WizardPage_ImportDataBase;
}

class BX_UI_WizardPage_ImportDataBase : public QWizardPage
{
    Q_OBJECT

public:
    using Records = BX_DB_XMLStreamReader::Records;

    BX_UI_WizardPage_ImportDataBase(BX_DataBase *database, const QString &tableName, const QString &title,
                                    const QString &previousTitle, const QString &nextTitle, const Records &map1,
                                    const Records &map2, const Records &map3, const Records &map4,
                                    const Records &map5, QWidget *parent = nullptr);
    // the page of the records left out
    BX_UI_WizardPage_ImportDataBase(const BX_DB_XMLStreamReader::Refused &refused, const QString &nextTitle,
                                    QWidget *parent = nullptr);
    ~BX_UI_WizardPage_ImportDataBase() override;

    static QString refusedTitle();

    QString tableName() const { return table; }
    QString pageTitle() const { return title; }
    // the listing: none on pages that show their heading only
    QTableView *listing() const { return view; }
    BX_UI_WizardPage_ImportDataBase_Model *listingModel() const { return model; }
    const QList<BX_DB_XMLStreamReader_Element *> &newEntries() const { return entries; }

    // a plain-text label: names from a file never turn into rich text
    static QLabel *createLable(const QString &text, bool bold);

    void initializePage() override;
    void cleanupPage() override;
    bool validatePage() override { return true; }

private:
    void initWidget();
    void initNameWidget();
    void initTeamWidget();
    // shows the model in a view filling the page
    void showListing(BX_UI_WizardPage_ImportDataBase_Model *listingModel);
    // rows and columns of the listing measured with the font it shows
    void fitListing();

    std::unique_ptr<Ui::BX_UI_WizardPage_ImportDataBase> ui;
    BX_DataBase *dataBase = nullptr;
    QString table;
    QString title;
    QString previousTitle;
    QString nextTitle;
    Records maps[5];
    QTableView *view = nullptr;
    BX_UI_WizardPage_ImportDataBase_Model *model = nullptr;
    QList<BX_DB_XMLStreamReader_Element *> entries;
};
