#include "BX_UI_WizardPage_ImportDataBase.h"
#include "ui_BX_UI_WizardPage_ImportDataBase.h"

#include "BX_Util_Global.h"

#include <QComboBox>
#include <QLabel>
#include <QSpacerItem>
#include <QWizard>

BX_UI_WizardPage_ImportDataBase::BX_UI_WizardPage_ImportDataBase(
    BX_DataBase *database, const QString &tableName, const QString &title, const QString &previousTitle,
    const QString &nextTitle, const Records &map1, const Records &map2, const Records &map3, const Records &map4,
    const Records &map5, QWidget *parent)
    : QWizardPage(parent)
    , ui(std::make_unique<Ui::BX_UI_WizardPage_ImportDataBase>())
    , dataBase(database)
    , table(tableName)
    , title(title)
    , previousTitle(previousTitle)
    , nextTitle(nextTitle)
    , maps{map1, map2, map3, map4, map5}
{
    ui->setupUi(this);
    initWidget();
}

// The labels and boxes are children of the scroll area's widget and go with it.
BX_UI_WizardPage_ImportDataBase::~BX_UI_WizardPage_ImportDataBase() = default;

QLabel *BX_UI_WizardPage_ImportDataBase::createLable(const QString &text, bool bold)
{
    auto *label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    QFont font = label->font();
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    label->setFont(font);
    return label;
}

void BX_UI_WizardPage_ImportDataBase::initWidget()
{
    ui->label->setText(title);
    const QStringList nameTables{BX_Util_Global::tableVerein(), BX_Util_Global::tableMannschaft(),
                                 BX_Util_Global::tableLiga(),   BX_Util_Global::tableSaison(),
                                 BX_Util_Global::tableSituation(), BX_Util_Global::tableSpieler()};
    if (nameTables.contains(table))
        initNameWidget();
    else if (table == BX_Util_Global::tableTeam())
        initTeamWidget();
    // appointments, games, set plays, videos and bookmarks show their heading only
}

void BX_UI_WizardPage_ImportDataBase::addSpacers(int row)
{
    ui->gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0, 1, 1);
    ui->gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 3, 1, 1);
}

void BX_UI_WizardPage_ImportDataBase::initNameWidget()
{
    int row = 0;
    QLabel *heading = createLable(tr("Vorhandene Eintraege"), true);
    ui->gridLayout->addWidget(heading, row++, 0);
    labelList << heading;
    for (const BX_DB_XMLStreamReader_Element *record : std::as_const(maps[0])) {
        QLabel *label = createLable(record->Name, false);
        ui->gridLayout->addWidget(label, row++, 0);
        labelList << label;
    }
    addSpacers(row);
}

QString BX_UI_WizardPage_ImportDataBase::nameIn(int map, int id) const
{
    // the export writes every row a team refers to; a file from elsewhere may lack one
    const BX_DB_XMLStreamReader_Element *record = maps[map].value(id, nullptr);
    return record ? record->Name : tr("(fehlt)");
}

void BX_UI_WizardPage_ImportDataBase::initTeamWidget()
{
    for (BX_DB_XMLStreamReader_Element *record : std::as_const(maps[0]))
        entries << record;
    int row = 0;
    if (!entries.isEmpty()) {
        QLabel *created = createLable(tr("Neue Eintraege"), true);
        QLabel *link = createLable(tr("Verknuepfung"), true);
        ui->gridLayout->addWidget(created, row, 0);
        ui->gridLayout->addWidget(link, row, 1);
        labelList << created << link;
        ++row;
    }
    for (const BX_DB_XMLStreamReader_Element *team : std::as_const(entries)) {
        const QString text = QStringList{nameIn(1, team->Verein), nameIn(2, team->Mannschaft),
                                         nameIn(3, team->Liga), nameIn(4, team->Saison)}
                                 .join(QStringLiteral(" - "));
        QLabel *label = createLable(text, false);
        auto *box = new QComboBox;
        ui->gridLayout->addWidget(label, row, 0);
        ui->gridLayout->addWidget(box, row, 1);
        labelList << label;
        comboList << box;
        ++row;
    }
    addSpacers(row);
}

void BX_UI_WizardPage_ImportDataBase::initializePage()
{
    QWizard *owner = wizard();
    if (!owner)
        return;
    const QList<int> ids = owner->pageIds();
    const bool last = !ids.isEmpty() && owner->page(ids.constLast()) == this;
    owner->setButtonLayout({QWizard::BackButton, QWizard::Stretch,
                            last ? QWizard::CustomButton3 : QWizard::NextButton, QWizard::CancelButton});
    setButtonText(QWizard::BackButton, previousTitle);
    setButtonText(QWizard::NextButton, nextTitle);
    setButtonText(QWizard::CancelButton, tr("Abbrechen"));
    setButtonText(QWizard::CustomButton3, tr("Importieren"));
}

void BX_UI_WizardPage_ImportDataBase::cleanupPage()
{
    // the page returned to is never the last one: it shows Next again
    if (QWizard *owner = wizard())
        owner->setButtonLayout({QWizard::BackButton, QWizard::Stretch, QWizard::NextButton, QWizard::CancelButton});
}
