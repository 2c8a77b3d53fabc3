#pragma once
// Reads a CSV list of players for the squad import: shows the file and the
// players found in it, lets the user correct how the file is read (the
// separator, a header line, the name and number columns) and hands the
// (name, shirt number) pairs back. It writes nothing to the database; its
// reading options are kept in the settings.
#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <utility>

class QLabel;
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

    // What happened to a line that names someone and is not taken as it
    // stands: the first kinds leave the line out, the last ones take the
    // player with a change the coach is told of.
    enum eRemark {
        eRemarkControlCharacters, // left out: the name holds a control character
        eRemarkUndecodable,       // left out: the bytes are no UTF-8 text
        eRemarkOpenQuote,         // left out: a quote opened in the line is not closed
        eRemarkTooFewFields,      // left out: the line ends before the name or number column
        eRemarkNoName,            // left out: the name cell is empty
        eRemarkRepeated,          // left out: an earlier line names the same player (otherLine)
        eRemarkInSquad,           // left out: the player is in the squad already
        eRemarkNoNumber,          // taken without a number: the number cell holds no shirt number
        eRemarkNameShortened      // taken with its name cut to the length its column declares
    };
    struct Remark
    {
        int line = 0; // 1-based, as an editor counts
        eRemark reason = eRemarkControlCharacters;
        QString cell; // the cell in question (the number cell that was no number, the repeated name)
        int otherLine = 0; // the earlier line a repeated name stands in
        bool skipped() const { return reason < eRemarkNoNumber; }
        bool operator==(const Remark &other) const
        {
            return line == other.line && reason == other.reason && cell == other.cell
                && otherLine == other.otherLine;
        }
    };

    // what reading the lines gives
    struct Reading
    {
        QStringList header;
        int nameColumn = 0;   // 1-based, 0 for none
        int numberColumn = 0; // 1-based, 0 for none
        int dataLines = 0;    // lines after the header that are not empty
        Players players;
        QList<int> playerLines; // the line (1-based) each player stands in
        QList<Remark> remarks;  // in the order of the lines
    };
    // Reads the lines with these options; with autoDetect the columns come
    // from the header cells ("Name"/"name", "Nummer"/"nummer"). A cell may
    // be quoted ("Alt, Anna"; "" for a quote inside). Lines whose name is
    // empty give no player. A line is left out, with a remark, when its name
    // holds a control character (a NUL byte, a tab, an escape), its bytes
    // are no UTF-8 text (its index in undecodable), a quote stays open or it
    // has fewer cells than the name and number columns ask for. A number
    // cell that holds no shirt number (0 to 99) gives the player no number,
    // and a name longer than its column declares is cut: both are remarked.
    // A name (after the cut) that an earlier line already gives, regardless
    // of case, is left out with a remark naming that line.
    // squad holds the folded names (BX_Util_String::foldedName) of the
    // squad's players: a line with one of them is left out with a remark.
    static Reading readLines(const QStringList &lines, bool hasHeader, int nameColumn, int numberColumn,
                             const QString &separator, bool autoDetect, const QSet<int> &undecodable = {},
                             const QSet<QString> &squad = {});

    // at most this many lines are read from a file and shown
    static constexpr int maxLines = 5000;
    // and at most this many bytes
    static constexpr qint64 maxBytes = 1024 * 1024;

    // the lines of a file's first bytes
    struct Source
    {
        QStringList lines;     // decoded, without their line ends
        QSet<int> undecodable; // indexes of lines whose bytes are no UTF-8 text
        bool cutAtBytes = false; // the file goes on after maxBytes: the rest is not read
        bool cutAtLines = false; // lines follow the first maxLines: they are not read
        QString unread;          // why the file gave no bytes at all (it is no file, or cannot be opened)
    };
    // Splits the bytes into lines (LF, CRLF or CR), at most maxLines of them;
    // moreInFile says the file goes on after these bytes, so the line the
    // cut runs through is left out. A UTF-8 byte order mark is skipped.
    // Linear in the bytes.
    static Source readBytes(const QByteArray &bytes, bool moreInFile);
    // What the user is told about the reading, one sentence a line: how
    // many lines are taken, then the lines left out or changed, each with
    // its line number and why (the first of them; the rest counted).
    static QStringList notes(const Source &source, const Reading &reading);
    // What the coach is told of a line that joins no one: its name stands in
    // an earlier line, its player is in the squad already, or the name
    // found no player (the lookup was declined or refused)
    static QString repeatedNote(int line, const QString &name, int earlierLine);
    static QString inSquadNote(int line, const QString &name);
    static QString notJoinedNote(int line, const QString &name);
    // the lines left out or changed beyond those named one by one
    static QString moreLinesNote(int lines);
    // remarks named one by one before the rest is counted
    static constexpr int namedRemarks = 10;
    // The same remarks as one text each, without the count
    static QStringList remarkNotes(const Source &source, const Reading &reading);
    // the reading without its remarks that say one of these lines is taken
    // (without a number, with a cut name): they joined no one after all
    static Reading withoutTakenRemarks(Reading reading, const QSet<int> &leftOut);
    // The text the preview shows: the lines, with control characters as
    // their visible symbols (the C1 controls as the replacement character).
    static QString previewText(const QStringList &lines);

    BX_UI_Dialog_ImportPlayers(BX_DataBase *database, QWidget *parent);

    // the names of the players in the squad the file is read for, before initCSVFile
    void setSquadNames(const QStringList &names);
    void initCSVFile(const QString &fileName);
    Players getPlayers() const { return players; }
    // the file's line (1-based) each of getPlayers() stands in
    QList<int> getPlayerLines() const { return playerLines; }
    // the remarks of the last reading (lines left out or changed, cuts), one sentence each
    QStringList getRemarks() const { return remarks; }
    // the same, for the lines the squad did not take in the end (their
    // player turned out to be in the squad already, or none was found):
    // no remark says such a line was taken
    QStringList remarksWithout(const QSet<int> &leftOut) const;
    int getDataLines() const { return dataLines; }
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
    Source source;
    QSet<QString> squad;
    QStringList header;
    Players players;
    QList<int> playerLines;
    QStringList remarks;
    Reading lastReading; // the last reading, its remarks as read
    int dataLines = 0;

    QLineEdit *lineEditSeparator = nullptr;
    QPushButton *pushButtonHasHeader = nullptr;
    QSpinBox *spinBoxNameColumn = nullptr;
    QSpinBox *spinBoxNumberColumn = nullptr;
    QTextEdit *textEditFile = nullptr;
    QLabel *labelNotes = nullptr;
    QTableWidget *tableWidgetPlayers = nullptr;
    QPushButton *pushButtonUpdate = nullptr;
    QPushButton *pushButtonAccept = nullptr;
    QPushButton *pushButtonReject = nullptr;
};
