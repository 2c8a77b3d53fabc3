#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "ui_BX_UI_Dialog_ImportVideoTracker.h"

#include "BX_DB_TableModel.h"
#include "BX_DB_XMLReader.h"
#include "BX_DataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalBlocker>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

BX_UI_Dialog_ImportVideoTracker::BX_UI_Dialog_ImportVideoTracker(BX_DataBase *dataBase, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::BX_UI_Dialog_ImportVideoTracker>()), dataBase(dataBase),
      reader(std::make_unique<BX_DB_XMLReader>(dataBase))
{
    checkBoxAll = new QCheckBox(this);
    // named so that the form connects its click to on_all_clicked
    checkBoxAll->setObjectName(QStringLiteral("all"));
    checkBoxAll->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    labelAll = new QLabel(tr("alle"), this);
    labelDateiname = new QLabel(tr("Dateiname"), this);
    labelBeschreibung = new QLabel(tr("Beschreibung"), this);
    labelHeim = new QLabel(tr("Heim-Mannschaft"), this);
    labelGast = new QLabel(tr("Gast-Mannschaft"), this);
    QFont bold = labelDateiname->font();
    bold.setBold(true);
    for (QLabel *label : {labelAll, labelDateiname, labelBeschreibung, labelHeim, labelGast})
        label->setFont(bold);

    ui->setupUi(this);
    // the rows' white texts need the program's dark ground behind them
    ui->scrollWidget->setObjectName(QStringLiteral("scrollWidget"));
    ui->scrollArea->setStyleSheet(QStringLiteral("QWidget#scrollWidget { background-color: #333331; }"));
    initWidget();
    on_updateButtons();
    connect(checkBoxAll, &QCheckBox::clicked, this, &BX_UI_Dialog_ImportVideoTracker::on_updateButtons);
    // a team added meanwhile (the team dialog) appears in every box
    if (BX_DB_TableModel *teams = dataBase->getTableModel(eEntityTeam)) {
        connect(teams, &QAbstractItemModel::rowsInserted, this, &BX_UI_Dialog_ImportVideoTracker::fillTeamBoxes);
        connect(teams, &QAbstractItemModel::rowsRemoved, this, &BX_UI_Dialog_ImportVideoTracker::fillTeamBoxes);
        connect(teams, &QAbstractItemModel::modelReset, this, &BX_UI_Dialog_ImportVideoTracker::fillTeamBoxes);
    }
    setWindowTitle(QCoreApplication::applicationName());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

BX_UI_Dialog_ImportVideoTracker::~BX_UI_Dialog_ImportVideoTracker() = default;

BX_DB_XMLElement *BX_UI_Dialog_ImportVideoTracker::elementOfRow(int row) const
{
    return row >= 0 && row < reader->elements.size() ? reader->elements.at(row) : nullptr;
}

int BX_UI_Dialog_ImportVideoTracker::teamOf(const QComboBox *box)
{
    if (!box || box->currentIndex() < 0)
        return 0;
    bool ok = false;
    const int id = box->currentData(Qt::UserRole).toInt(&ok);
    return ok ? id : 0;
}

void BX_UI_Dialog_ImportVideoTracker::initWidget()
{
    const int count = int(reader->elements.size());
    while (checkBoxes.size() < count) {
        auto *check = new QCheckBox(ui->scrollWidget);
        check->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *file = new QLabel(ui->scrollWidget);
        file->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        file->setTextFormat(Qt::PlainText);
        auto *description = new QLineEdit(ui->scrollWidget);
        description->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        description->setMinimumWidth(description->fontMetrics().averageCharWidth() * 24);
        auto *home = new QComboBox(ui->scrollWidget);
        home->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        auto *guest = new QComboBox(ui->scrollWidget);
        guest->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // each widget writes into the video its row shows at that moment
        connect(check, &QCheckBox::toggled, this, [this, check](bool on) {
            if (BX_DB_XMLElement *e = elementOfRow(int(checkBoxes.indexOf(check))))
                checked[e] = on;
        });
        connect(description, &QLineEdit::textEdited, this, [this, description](const QString &text) {
            if (BX_DB_XMLElement *e = elementOfRow(int(descriptions.indexOf(description))))
                e->beschreibung = text;
        });
        connect(home, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, home] {
            if (BX_DB_XMLElement *e = elementOfRow(int(homeBoxes.indexOf(home))))
                e->heim = teamOf(home);
        });
        connect(guest, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, guest] {
            if (BX_DB_XMLElement *e = elementOfRow(int(guestBoxes.indexOf(guest))))
                e->gast = teamOf(guest);
        });
        checkBoxes << check;
        fileLabels << file;
        descriptions << description;
        homeBoxes << home;
        guestBoxes << guest;
    }
    while (checkBoxes.size() > count) {
        delete checkBoxes.takeLast();
        delete fileLabels.takeLast();
        delete descriptions.takeLast();
        delete homeBoxes.takeLast();
        delete guestBoxes.takeLast();
    }
    for (int i = 0; i < count; ++i) {
        BX_DB_XMLElement *e = reader->elements.at(i);
        fileLabels[i]->setText(QFileInfo(e->filename).fileName());
        descriptions[i]->setText(e->beschreibung);
        const QSignalBlocker blocker(checkBoxes[i]);
        checkBoxes[i]->setChecked(checked.value(e, false));
    }
    fillTeamBoxes();

    delete rowGrid;
    rowGrid = new QGridLayout();
    rowGrid->addWidget(checkBoxAll, 0, 0);
    rowGrid->addWidget(labelAll, 0, 1);
    rowGrid->addWidget(labelHeim, 1, 1);
    rowGrid->addWidget(labelGast, 1, 2);
    rowGrid->addWidget(labelBeschreibung, 1, 3);
    rowGrid->addWidget(labelDateiname, 1, 4);
    for (int i = 0; i < count; ++i) {
        rowGrid->addWidget(checkBoxes[i], i + 2, 0);
        rowGrid->addWidget(homeBoxes[i], i + 2, 1);
        rowGrid->addWidget(guestBoxes[i], i + 2, 2);
        rowGrid->addWidget(descriptions[i], i + 2, 3);
        rowGrid->addWidget(fileLabels[i], i + 2, 4);
    }
    rowGrid->addItem(new QSpacerItem(20, 0, QSizePolicy::Fixed, QSizePolicy::Expanding), count + 2, 0);
    ui->scrollWidget->setLayout(rowGrid);
    // wide enough for a whole row, as far as the screen allows
    const int wanted = ui->scrollWidget->sizeHint().width() + width() - ui->scrollArea->viewport()->width();
    const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    if (width() < wanted)
        resize(std::min(wanted, screen.width()), height());
}

void BX_UI_Dialog_ImportVideoTracker::fillTeamBoxes()
{
    for (int i = 0; i < homeBoxes.size(); ++i) {
        BX_DB_XMLElement *e = elementOfRow(i);
        if (!e)
            continue;
        for (QComboBox *box : {homeBoxes[i], guestBoxes[i]}) {
            const QSignalBlocker blocker(box);
            dataBase->fillComboBoxTeamSorted(box, nullptr, tr("<Mannschaft auswaehlen>"),
                                             box == homeBoxes[i] ? e->heim : e->gast);
            box->adjustSize();
        }
        // a team gone from the file is no choice any more
        e->heim = teamOf(homeBoxes[i]);
        e->gast = teamOf(guestBoxes[i]);
    }
}

void BX_UI_Dialog_ImportVideoTracker::on_updateButtons()
{
    const bool any = !reader->elements.isEmpty();
    checkBoxAll->setEnabled(any);
    ui->pushButtonImport->setEnabled(any);
}

void BX_UI_Dialog_ImportVideoTracker::on_all_clicked()
{
    for (QCheckBox *check : std::as_const(checkBoxes))
        check->setChecked(checkBoxAll->isChecked());
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonAddTeam_clicked()
{
    emit dataBase->showDialogTeam(nullptr, nullptr, nullptr, nullptr, nullptr);
    fillTeamBoxes();
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonReadXML_clicked()
{
    QSettings settings;
    const QString stored = settings.value(settingsKey(), QDir::homePath()).toString();
    // the stored value is the last file read, or the home folder at first
    const QFileInfo info(stored);
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    const QString path = BX_Util_Dialogs::getOpenFileName(this, tr("Video Tracker Clips Importieren"), folder,
                                                          tr("Video Tracker File (*.xml);;Alle Dateien(*.*)"));
    if (path.isEmpty())
        return;
    reader->readVideosFromXML(path);
    settings.setValue(settingsKey(), path);
    initWidget();
    on_updateButtons();
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonImport_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int imported = 0;
    int lacking = 0;
    int failed = 0;
    for (int i = int(reader->elements.size()) - 1; i >= 0; --i) {
        BX_DB_XMLElement *e = reader->elements.at(i);
        if (!checked.value(e, false))
            continue;
        e->heim = teamOf(homeBoxes.value(i));
        e->gast = teamOf(guestBoxes.value(i));
        e->beschreibung = descriptions.value(i) ? descriptions.value(i)->text() : e->beschreibung;
        checked[e] = false;
        if (e->heim == 0 || e->gast == 0) {
            ++lacking;
            continue;
        }
        if (!reader->writeVideoToDataBase(i)) {
            // kept in the list: the coach sees which one did not land
            ++failed;
            continue;
        }
        ++imported;
        checked.remove(e);
        reader->elements.removeAt(i);
        if (reader->currentElement == e)
            reader->currentElement = nullptr;
        delete e;
    }
    initWidget();
    on_updateButtons();
    QApplication::restoreOverrideCursor();

    if (failed > 0) {
        BX_Util_MessageBox::warning(
            tr("%1 Video(s) konnten nicht in die Datenbank geschrieben werden.").arg(failed));
        return;
    }
    if (imported > 0 && lacking == 0)
        emit dataBase->showToast(tr("Videos erfolgreich importiert."));
    else if (imported > 0)
        BX_Util_MessageBox::warning(
            tr("Einige Videos konnten nicht importiert werden, weil keine Mannschaft zugeordnet war."));
    else if (lacking > 0)
        BX_Util_MessageBox::warning(
            tr("Die Videos konnten nicht importiert werden, weil keine Mannschaften zugeordnet waren."));
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonAbort_clicked()
{
    accept();
}
