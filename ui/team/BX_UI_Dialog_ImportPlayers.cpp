/*
 * Reads a player list from a delimited text file and lets the user set separator, header row and
 * columns before accepting. initCSVFile drops all earlier state, reads at most maxBytes of the
 * file into source and runs a first reading that detects the columns; each Update reads the same
 * source again with the user's settings, without detection, and stores them. Every reading copies
 * its results into the members and rewrites preview, notes, controls and table from them, so the
 * widgets always show the last reading. The squad names feed every reading, so setSquadNames must
 * come before initCSVFile to reach the first one.
 */
#include "BX_UI_Dialog_ImportPlayers.h"

#include "BX_DataBase.h"
#include "BX_Util_Global.h"
#include "BX_Util_SaveFile.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_String.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextEdit>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// %1 is the font size, %2 the header section height at 1.7 times it and %3 the scroll bar
// thickness at 0.7 times it, so px 16 gives 27.2 and 11.2; %4 is the handle gradient.
QString tableStyle(int px)
{
    const QString gradient = QStringLiteral(
        "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(153, 153, 153), stop:0.5 rgb(70, 70, 70), "
        "stop:1 rgb(50, 50, 50))");
    return QStringLiteral(
               "QTableWidget { color: #fff; background-color: #565352; selection-background-color: #35a8e0; "
               "gridline-color: #434240; font-family: Helvetica; font-style: normal; font-size: %1px; font-weight: bold; }"
               "QTableWidget::item:hover, QTableWidget::item:selected { color: #fff; background-color: #434240; "
               "gridline-color: #434240; font-family: Helvetica; font-style: normal; font-size: %1px; font-weight: bold; }"
               "QHeaderView { background-color: #565352; font-weight: bold; }"
               "QHeaderView::section { color: #fff; background-color: #6a6766; selection-color: #6a6766; "
               "height: %2px; font-family: Helvetica; font-style: normal; font-size: %1px; font-weight: bold; }"
               "QScrollBar:vertical { border: none; background: #565352; width: %3px; margin: 0px; }"
               "QScrollBar:horizontal { border: none; background: #565352; height: %3px; margin: 0px; }"
               "QScrollBar::handle:vertical, QScrollBar::handle:horizontal { background: %4; min-height: 0px; min-width: 0px; }"
               "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { background: %4; height: 0px; }"
               "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { background: %4; width: 0px; }")
        .arg(px)
        .arg(px * 1.7)
        .arg(px * 0.7)
        .arg(gradient);
}

}

BX_UI_Dialog_ImportPlayers::BX_UI_Dialog_ImportPlayers(BX_DataBase *database, QWidget *parent)
    : QDialog(parent)
    , database(database)
{
    // Widgets are built before the settings are read; the read values reach the controls only at
    // the first updatePlayers.
    initWidget();
    readSettings();
    setWindowTitle(BX_Util_Global::messageBoxTitle());
    setWindowIcon(QIcon(QStringLiteral(":/images/title.png")));
}

void BX_UI_Dialog_ImportPlayers::initWidget()
{
    auto *grid = new QGridLayout(this);
    lineEditSeparator = new QLineEdit(this);
    lineEditSeparator->setObjectName(QStringLiteral("lineEditSeparator"));
    pushButtonHasHeader = new QPushButton(tr("Has header row"), this);
    pushButtonHasHeader->setObjectName(QStringLiteral("pushButtonHasHeader"));
    pushButtonHasHeader->setCheckable(true);
    spinBoxNameColumn = new QSpinBox(this);
    spinBoxNameColumn->setObjectName(QStringLiteral("spinBoxNameColumn"));
    // Both column boxes take 0 to 99; what a column number means is left to readLines.
    spinBoxNameColumn->setRange(0, 99);
    spinBoxNumberColumn = new QSpinBox(this);
    spinBoxNumberColumn->setObjectName(QStringLiteral("spinBoxNumberColumn"));
    spinBoxNumberColumn->setRange(0, 99);
    textEditFile = new QTextEdit(this);
    textEditFile->setObjectName(QStringLiteral("textEditFile"));
    textEditFile->setReadOnly(true);
    textEditFile->setLineWrapMode(QTextEdit::NoWrap);
    textEditFile->setAcceptRichText(false);
    labelNotes = new QLabel(this);
    labelNotes->setObjectName(QStringLiteral("labelNotes"));
    labelNotes->setWordWrap(true);
    labelNotes->setTextFormat(Qt::PlainText);
    labelNotes->setStyleSheet(QStringLiteral("QLabel { color: #c05000; font-weight: bold; }"));
    labelNotes->hide();
    tableWidgetPlayers = new QTableWidget(0, 2, this);
    tableWidgetPlayers->setObjectName(QStringLiteral("tableWidgetPlayers"));
    tableWidgetPlayers->setHorizontalHeaderLabels({tr("Name"), tr("Nummer")});
    tableWidgetPlayers->verticalHeader()->hide();
    tableWidgetPlayers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidgetPlayers->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    pushButtonUpdate = new QPushButton(tr("Update"), this);
    pushButtonUpdate->setObjectName(QStringLiteral("pushButtonUpdate"));
    pushButtonAccept = new QPushButton(tr("Accept"), this);
    pushButtonAccept->setObjectName(QStringLiteral("pushButtonAccept"));
    pushButtonReject = new QPushButton(tr("Reject"), this);
    pushButtonReject->setObjectName(QStringLiteral("pushButtonReject"));

    grid->addWidget(new QLabel(tr("Separator"), this), 0, 0);
    grid->addWidget(lineEditSeparator, 0, 1);
    grid->addWidget(pushButtonHasHeader, 0, 2, 1, 2);
    grid->addWidget(new QLabel(tr("Name column"), this), 1, 0);
    grid->addWidget(spinBoxNameColumn, 1, 1);
    grid->addWidget(new QLabel(tr("Number column"), this), 1, 2);
    grid->addWidget(spinBoxNumberColumn, 1, 3);
    grid->addWidget(textEditFile, 2, 0, 1, 4);
    grid->addWidget(labelNotes, 3, 0, 1, 4);
    grid->addWidget(pushButtonUpdate, 4, 0, 1, 2);
    grid->addWidget(tableWidgetPlayers, 5, 0, 1, 4);
    grid->addWidget(pushButtonAccept, 6, 0, 1, 2);
    grid->addWidget(pushButtonReject, 6, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // Without a database or its sizing the table keeps the default style; a small dimension of
    // 1080 with a factor of 1 gives int(16.2) = 16 px.
    BX_Util_Sizing *sizing = database ? database->getSizing() : nullptr;
    if (sizing) {
        const int px
            = int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getTeamSizeIndex()));
        tableWidgetPlayers->setStyleSheet(tableStyle(px));
        tableWidgetPlayers->horizontalHeader()->setStyleSheet(tableStyle(px));
    }
    connect(pushButtonUpdate, &QPushButton::clicked, this, &BX_UI_Dialog_ImportPlayers::on_updateClicked);
    connect(pushButtonAccept, &QPushButton::clicked, this, &BX_UI_Dialog_ImportPlayers::on_acceptClicked);
    connect(pushButtonReject, &QPushButton::clicked, this, &BX_UI_Dialog_ImportPlayers::on_abortClicked);
}

void BX_UI_Dialog_ImportPlayers::readSettings()
{
    QSettings settings;
    // Defaults when nothing is stored: a header row, names in column 1, numbers in column 2 and a
    // comma between fields.
    hasHeader = settings.value(QStringLiteral("importPlayersHasHeader"), true).toBool();
    nameColumn = settings.value(QStringLiteral("importPlayersNameColumn"), 1).toInt();
    numberColumn = settings.value(QStringLiteral("importPlayersNumberColumn"), 2).toInt();
    separator = settings.value(QStringLiteral("importPlayersSeparator"), QStringLiteral(",")).toString();
}

void BX_UI_Dialog_ImportPlayers::writeSettings()
{
    QSettings settings;
    settings.setValue(QStringLiteral("importPlayersHasHeader"), hasHeader);
    settings.setValue(QStringLiteral("importPlayersNameColumn"), nameColumn);
    settings.setValue(QStringLiteral("importPlayersNumberColumn"), numberColumn);
    settings.setValue(QStringLiteral("importPlayersSeparator"), separator);
}

void BX_UI_Dialog_ImportPlayers::setSquadNames(const QStringList &names)
{
    // Names are kept folded and replace any earlier list.
    squad.clear();
    for (const QString &name : names)
        squad.insert(BX_Util_String::foldedName(name));
}

void BX_UI_Dialog_ImportPlayers::initCSVFile(const QString &fileName)
{
    // Everything from an earlier file is dropped first, so a refused or failed file leaves an
    // empty reading rather than the old list.
    header.clear();
    players.clear();
    playerLines.clear();
    remarks.clear();
    dataLines = 0;
    source = Source();
    // a pipe would hold the dialog until another program writes into it,
    // a device might never end: only a regular file is read
    const QString refused = BX_Util_SaveFile::readRefusal(fileName);
    QFile file(fileName);
    // A refusal or a failed open only fills source.unread; the reading below still runs, over no
    // lines, so the dialog is refreshed either way.
    if (!refused.isEmpty()) {
        source.unread = refused;
    } else if (!file.open(QIODevice::ReadOnly)) {
        source.unread = QObject::tr("Datei %1 konnte nicht geoeffnet werden").arg(QDir::toNativeSeparators(fileName));
    } else {
        // a list of players is short: a huge file is read only so far, and
        // the user is told where the reading stopped
        const QByteArray bytes = file.read(maxBytes + 1);
        const bool more = bytes.size() > maxBytes;
        source = readBytes(more ? bytes.first(maxBytes) : bytes, more);
    }
    // The first reading of a file detects the columns.
    updatePlayers(true);
}

void BX_UI_Dialog_ImportPlayers::updatePlayers(bool const &autoDetect)
{
    // The reading is kept whole in lastReading and its parts copied into the members; the columns
    // it returns replace the ones set, since detection may change them.
    lastReading = readLines(source.lines, hasHeader, nameColumn, numberColumn, separator, autoDetect,
                            source.undecodable, squad);
    const Reading &reading = lastReading;
    header = reading.header;
    players = reading.players;
    playerLines = reading.playerLines;
    remarks = remarkNotes(source, reading);
    dataLines = reading.dataLines;
    nameColumn = reading.nameColumn;
    numberColumn = reading.numberColumn;

    // the file's text as one plain text (its markup is never read), set at
    // once: a line at a time grew with the square of the lines
    textEditFile->setPlainText(previewText(source.lines));
    // With a header row the preview's first line turns bold green; the whole text is set first so
    // the cursor finds that block.
    if (hasHeader && !source.lines.isEmpty()) {
        QTextCursor cursor(textEditFile->document()->firstBlock());
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat green;
        green.setForeground(QColor(0x7F, 0xFF, 0x00));
        green.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(green);
    }
    // Both scroll bars go back to the start, so each reading shows from its first line.
    textEditFile->horizontalScrollBar()->setValue(0);
    textEditFile->verticalScrollBar()->setValue(0);

    const QStringList said = notes(source, reading);
    labelNotes->setText(said.join(QLatin1Char('\n')));
    // The notes label takes room only when there is something to say.
    labelNotes->setVisible(!said.isEmpty());

    // The controls follow the members, so a detected column shows in its spin box.
    pushButtonHasHeader->setChecked(hasHeader);
    spinBoxNameColumn->setValue(nameColumn);
    spinBoxNumberColumn->setValue(numberColumn);
    lineEditSeparator->setText(separator);

    tableWidgetPlayers->setUpdatesEnabled(false);
    // Clearing to zero rows first drops every old item; updates stay off until all new cells are
    // set.
    tableWidgetPlayers->setRowCount(0);
    tableWidgetPlayers->setRowCount(int(players.size()));
    for (int r = 0; r < players.size(); ++r) {
        tableWidgetPlayers->setItem(r, 0, new QTableWidgetItem(players.at(r).first));
        tableWidgetPlayers->setItem(r, 1, new QTableWidgetItem(QString::number(players.at(r).second)));
    }
    tableWidgetPlayers->setUpdatesEnabled(true);
}

void BX_UI_Dialog_ImportPlayers::on_updateClicked()
{
    // The controls are taken as they stand and read without detection, and only then stored, so
    // the saved columns are those the reading kept.
    hasHeader = pushButtonHasHeader->isChecked();
    nameColumn = spinBoxNameColumn->value();
    numberColumn = spinBoxNumberColumn->value();
    separator = lineEditSeparator->text();
    updatePlayers(false);
    writeSettings();
}

void BX_UI_Dialog_ImportPlayers::on_acceptClicked()
{
    // Accepting only closes the dialog; the players read last stay in the members.
    accept();
}

void BX_UI_Dialog_ImportPlayers::on_abortClicked()
{
    reject();
}
