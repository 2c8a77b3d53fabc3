#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "ui_BX_UI_Dialog_ImportVideoTracker.h"

#include "BX_DB_TableModel.h"
#include "BX_DB_XMLReader.h"
#include "BX_DataBase.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include "BX_UI_Dialog_ImportVideoTracker_Model.h"
#include "BX_UI_ReadProgress.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>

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
    QFont bold = labelAll->font();
    bold.setBold(true);
    labelAll->setFont(bold);

    ui->setupUi(this);
    // the program's dark look and text size, as every other dialog: the
    // table, its header and the team boxes too
    const int smallSide = dataBase && dataBase->getSizing()
        ? dataBase->getSizing()->smallDimensionLength()
        : std::min(BX_Util_Sizing::screenOf(parent).width(), BX_Util_Sizing::screenOf(parent).height());
    const int fontPx = BX_Util_Sizing::legiblePx(int(0.015 * smallSide));
    setStyleSheet(BX_Util_StyleSheet::dialog(fontPx) + BX_Util_StyleSheet::tableView(fontPx)
                  + BX_Util_StyleSheet::scrollArea(fontPx)
                  + QStringLiteral("QWidget#scrollWidget { background-color: #333331; }"));
    model = new BX_UI_Dialog_ImportVideoTracker_Model(reader.get(), this);
    view = new QTableView(ui->scrollWidget);
    view->setObjectName(QStringLiteral("rows"));
    view->setModel(model);
    view->setItemDelegateForColumn(BX_UI_Dialog_ImportVideoTracker_Model::eColumnHome,
                                   new BX_UI_Dialog_ImportVideoTracker_TeamDelegate(view));
    view->setItemDelegateForColumn(BX_UI_Dialog_ImportVideoTracker_Model::eColumnGuest,
                                   new BX_UI_Dialog_ImportVideoTracker_TeamDelegate(view));
    // a click opens a team box or the description, as the row's own widgets did
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setShowGrid(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // every row as high as a team box in the dialog's style: nothing is measured per row
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    {
        QComboBox probe(view->viewport());
        probe.ensurePolished();
        view->verticalHeader()->setDefaultSectionSize(probe.sizeHint().height() + 2);
    }
    QHeaderView *header = view->horizontalHeader();
    header->setFont(bold);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->setResizeContentsPrecision(200);
    header->setSectionResizeMode(BX_UI_Dialog_ImportVideoTracker_Model::eColumnDescription, QHeaderView::Stretch);

    auto *rowGrid = new QGridLayout(ui->scrollWidget);
    rowGrid->setContentsMargins(0, 0, 0, 0);
    auto *allRow = new QHBoxLayout();
    allRow->addWidget(checkBoxAll);
    allRow->addWidget(labelAll);
    allRow->addStretch(1);
    rowGrid->addLayout(allRow, 0, 0);
    rowGrid->addWidget(view, 1, 0);
    this->rowGrid = rowGrid;
    // the view scrolls itself; the area around it never does
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // the rows' white texts on the program's dark ground (the dialog's sheet)
    ui->scrollWidget->setObjectName(QStringLiteral("scrollWidget"));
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

BX_UI_Dialog_ImportVideoTracker::~BX_UI_Dialog_ImportVideoTracker()
{
    // QDialog's destructor hides the window and the table asks for its rows
    // once more; the rows are the reader's, which is gone by then
    delete model;
    model = nullptr;
}

int BX_UI_Dialog_ImportVideoTracker::rowCount() const
{
    return model->rowCount();
}

void BX_UI_Dialog_ImportVideoTracker::initWidget()
{
    model->refresh();
    fillTeamBoxes();
    fitColumns();
}

void BX_UI_Dialog_ImportVideoTracker::fitColumns()
{
    using M = BX_UI_Dialog_ImportVideoTracker_Model;
    // measured in the fonts of the dialog's style sheet
    view->ensurePolished();
    view->horizontalHeader()->ensurePolished();
    view->resizeColumnToContents(M::eColumnCheck);
    view->resizeColumnToContents(M::eColumnFile);
    // a team box as wide as its longest team, as a box of its own would be
    int teamWidth = 0;
    QComboBox probe(view->viewport());
    probe.ensurePolished();
    for (const auto &choice : model->choices())
        teamWidth = std::max(teamWidth, probe.fontMetrics().horizontalAdvance(choice.first));
    teamWidth += probe.sizeHint().width() - probe.fontMetrics().horizontalAdvance(probe.currentText());
    teamWidth = std::max(teamWidth, view->horizontalHeader()->sectionSizeHint(M::eColumnHome));
    view->setColumnWidth(M::eColumnHome, teamWidth);
    view->setColumnWidth(M::eColumnGuest, teamWidth);
    const int descriptionWidth = view->fontMetrics().averageCharWidth() * 24;
    int wanted = descriptionWidth + view->frameWidth() * 2 + view->verticalScrollBar()->sizeHint().width();
    for (int column : {M::eColumnCheck, M::eColumnHome, M::eColumnGuest, M::eColumnFile})
        wanted += view->columnWidth(column);
    wanted += width() - ui->scrollArea->viewport()->width();
    const QRect screen = BX_Util_Sizing::screenOf(this);
    if (width() < wanted)
        resize(std::min(wanted, screen.width()), height());
}

void BX_UI_Dialog_ImportVideoTracker::fillTeamBoxes()
{
    // the teams are listed once; every row's box offers the same list
    QComboBox teams;
    dataBase->fillComboBoxTeamSorted(&teams, nullptr, tr("<Mannschaft auswaehlen>"), 0);
    BX_UI_Dialog_ImportVideoTracker_Model::Choices choices;
    choices.reserve(teams.count());
    for (int i = 0; i < teams.count(); ++i) {
        bool ok = false;
        const int id = teams.itemData(i, Qt::UserRole).toInt(&ok);
        choices.append({teams.itemText(i), ok ? id : 0});
    }
    model->setChoices(choices);
}

void BX_UI_Dialog_ImportVideoTracker::on_updateButtons()
{
    const bool any = !reader->elements.isEmpty();
    checkBoxAll->setEnabled(any);
    ui->pushButtonImport->setEnabled(any);
}

void BX_UI_Dialog_ImportVideoTracker::on_all_clicked()
{
    model->checkAll(checkBoxAll->isChecked());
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
    {
        // a large file takes seconds: the window goes on painting and the coach can stop it
        BX_UI_ReadProgress progress(tr("Datei wird gelesen ..."), this);
        reader->readVideosFromXML(path, progress.callback());
    }
    settings.setValue(settingsKey(), path);
    initWidget();
    on_updateButtons();
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonImport_clicked()
{
    // an open editor's text or team counts as chosen
    if (QWidget *editor = QApplication::focusWidget(); editor && view->isAncestorOf(editor))
        view->setFocus();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int imported = 0;
    int lacking = 0;
    // of those lacking a team: the home team only, the away team only, both
    int lackingHome = 0;
    int lackingGuest = 0;
    int lackingBoth = 0;
    int failed = 0;
    for (int i = int(reader->elements.size()) - 1; i >= 0; --i) {
        BX_DB_XMLElement *e = reader->elements.at(i);
        if (!model->isChecked(e))
            continue;
        model->setChecked(e, false);
        if (e->heim == 0 || e->gast == 0) {
            ++lacking;
            if (e->heim == 0 && e->gast == 0)
                ++lackingBoth;
            else if (e->heim == 0)
                ++lackingHome;
            else
                ++lackingGuest;
            continue;
        }
        if (!reader->writeVideoToDataBase(i)) {
            // kept in the list: the coach sees which one did not land
            ++failed;
            continue;
        }
        ++imported;
        model->forget(e);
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
            tr("%n Video(s) konnten nicht in die Datenbank geschrieben werden.", nullptr, failed));
        return;
    }
    // the coach learns which team each left-out video still needs
    QStringList missing;
    if (lackingHome > 0)
        missing << tr("%n Video(s) ohne Heimteam.", nullptr, lackingHome);
    if (lackingGuest > 0)
        missing << tr("%n Video(s) ohne Gastteam.", nullptr, lackingGuest);
    if (lackingBoth > 0)
        missing << tr("%n Video(s) ohne Heimteam und Gastteam.", nullptr, lackingBoth);
    const auto withMissing = [&missing](const QString &sentence) {
        return QStringList(QStringList{sentence} + missing).join(QLatin1Char('\n'));
    };
    if (imported > 0 && lacking == 0)
        emit dataBase->showToast(tr("Videos erfolgreich importiert."));
    else if (imported > 0)
        BX_Util_MessageBox::warning(withMissing(
            tr("Einige Videos konnten nicht importiert werden, weil keine Mannschaft zugeordnet war.")));
    else if (lacking > 0)
        BX_Util_MessageBox::warning(withMissing(
            tr("Die Videos konnten nicht importiert werden, weil keine Mannschaften zugeordnet waren.")));
}

void BX_UI_Dialog_ImportVideoTracker::on_pushButtonAbort_clicked()
{
    accept();
}
