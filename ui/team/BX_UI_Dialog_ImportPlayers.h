#pragma once
// Reads a CSV list of players for the squad import: shows the file and the
// players found in it, lets the user correct how the file is read (the
// separator, a header line, the name and number columns) and hands the
// (name, shirt number) pairs back. It writes nothing to the database; its
// reading options are kept in the settings.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTextEdit;
class BX_DataBase;

class BX_UI_Dialog_ImportPlayers : public QDialog
{
    Q_OBJECT

public:
    using Players = QList<std::pair<QString, int>>;

    // what reading the lines gives
    struct Reading
    {
        QStringList header;
        int nameColumn = 0;   // 1-based, 0 for none
        int numberColumn = 0; // 1-based, 0 for none
        Players players;
    };
    // Reads the lines with these options; with autoDetect the columns come
    // from the header cells ("Name"/"name", "Nummer"/"nummer"). Lines whose
    // name is empty give no player.
    static Reading readLines(const QStringList &lines, bool hasHeader, int nameColumn, int numberColumn,
                             const QString &separator, bool autoDetect);

    // at most this many lines are read from a file and shown
    static constexpr int maxLines = 5000;
    // and at most this many bytes
    static constexpr qint64 maxBytes = 1024 * 1024;

    BX_UI_Dialog_ImportPlayers(BX_DataBase *database, QWidget *parent);

    void initCSVFile(const QString &fileName);
    Players getPlayers() const { return players; }
    void readSettings();
    void writeSettings();
    void updatePlayers(bool const &autoDetect);

public slots:
    void on_updateClicked();
    void on_acceptClicked();
    void on_abortClicked();

private:
    void initWidget();

    BX_DataBase *database;
    bool hasHeader = true;
    int nameColumn = 1;
    int numberColumn = 2;
    QString separator = QStringLiteral(",");
    QStringList lines;
    QStringList header;
    Players players;

    QLineEdit *lineEditSeparator = nullptr;
    QPushButton *pushButtonHasHeader = nullptr;
    QSpinBox *spinBoxNameColumn = nullptr;
    QSpinBox *spinBoxNumberColumn = nullptr;
    QTextEdit *textEditFile = nullptr;
    QTableWidget *tableWidgetPlayers = nullptr;
    QPushButton *pushButtonUpdate = nullptr;
    QPushButton *pushButtonAccept = nullptr;
    QPushButton *pushButtonReject = nullptr;
};
