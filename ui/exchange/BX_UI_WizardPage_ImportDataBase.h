#pragma once
// One page of the import preview: the records of one kind read from an
// exchange file. Clubs, team classes, leagues, seasons, game situations and
// players are listed by name; teams are listed by their club, team class,
// league and season with an (as yet empty) link box beside each. The other
// kinds show only their heading. The page sets the wizard's buttons: its
// neighbours' titles on Back and Next, and "Importieren" on the last page.
//
// The records belong to the reader; the page reads them only while it is
// built and never frees them.
#include "BX_DB_XMLStreamReader.h"

#include <QList>
#include <QString>
#include <QWizardPage>
#include <memory>

class BX_DataBase;
class QComboBox;
class QLabel;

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
    ~BX_UI_WizardPage_ImportDataBase() override;

    QString tableName() const { return table; }
    QString pageTitle() const { return title; }
    // what the listing shows, headings included, in creation order
    const QList<QLabel *> &labels() const { return labelList; }
    const QList<QComboBox *> &comboBoxes() const { return comboList; }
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
    // the name of the record under id in one of the related maps
    QString nameIn(int map, int id) const;
    void addSpacers(int row);

    std::unique_ptr<Ui::BX_UI_WizardPage_ImportDataBase> ui;
    BX_DataBase *dataBase = nullptr;
    QString table;
    QString title;
    QString previousTitle;
    QString nextTitle;
    Records maps[5];
    QList<QLabel *> labelList;
    QList<QComboBox *> comboList;
    QList<BX_DB_XMLStreamReader_Element *> entries;
};
