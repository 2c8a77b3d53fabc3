#pragma once
// The import preview: one page per kind of record that an exchange file
// holds, in the reader's page order, after a page of the records the reader
// left out when there are any. "Importieren" on the last page closes it as
// accepted; nothing is written to the database.
//
// The pages are built at once from the reader's records, so the reader must
// live while the wizard is constructed; the caller keeps it alive until the
// wizard is gone.
#include <QList>
#include <QWizard>

class BX_DataBase;
class BX_DB_XMLStreamReader;
class BX_UI_WizardPage_ImportDataBase;

class BX_UI_Wizard_ImportDataBase : public QWizard
{
    Q_OBJECT

public:
    BX_UI_Wizard_ImportDataBase(BX_DataBase *database, BX_DB_XMLStreamReader *reader, QWidget *parent = nullptr);
    ~BX_UI_Wizard_ImportDataBase() override;

    const QList<BX_UI_WizardPage_ImportDataBase *> &pages() const { return pageList; }

private slots:
    void on_commit();

private:
    BX_DataBase *dataBase = nullptr;
    BX_DB_XMLStreamReader *reader = nullptr;
    QList<BX_UI_WizardPage_ImportDataBase *> pageList;
};
