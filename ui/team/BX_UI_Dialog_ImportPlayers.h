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

    // why a line that names someone gives no player
    enum eRefusal { eRefusalControlCharacters, eRefusalUndecodable };
    struct Refusal
    {
        int line = 0; // 1-based, as an editor counts
        eRefusal reason = eRefusalControlCharacters;
        bool operator==(const Refusal &other) const { return line == other.line && reason == other.reason; }
    };

    // what reading the lines gives
    struct Reading
    {
        QStringList header;
        int nameColumn = 0;   // 1-based, 0 for none
        int numberColumn = 0; // 1-based, 0 for none
        Players players;
        QList<Refusal> refused; // in the order of the lines
    };
    // Reads the lines with these options; with autoDetect the columns come
    // from the header cells ("Name"/"name", "Nummer"/"nummer"). Lines whose
    // name is empty give no player. A name with a control character (a NUL
    // byte, a tab, an escape) or a line whose bytes are no UTF-8 text (its
    // index in undecodable) gives no player either: it is refused.
    static Reading readLines(const QStringList &lines, bool hasHeader, int nameColumn, int numberColumn,
                             const QString &separator, bool autoDetect, const QSet<int> &undecodable = {});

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
    // What the user is told about lines left out, one sentence a line;
    // empty when every line was read and every name taken.
    static QStringList notes(const Source &source, const Reading &reading);
    // The text the preview shows: the lines, with control characters as
    // their visible symbols (the C1 controls as the replacement character).
    static QString previewText(const QStringList &lines);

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
    Source source;
    QStringList header;
    Players players;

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
