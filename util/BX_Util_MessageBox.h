#pragma once
// Every modal message of the program goes through here. A box is described
// as a request and handed to ONE replaceable handler: the production handler
// shows the styled modal box, a test installs its own handler that reads the
// texts and answers ("Ja", "Nein", "Abbrechen" or the escape button).
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QDialog;

class BX_Util_MessageBox
{
public:
    BX_Util_MessageBox() = delete;

    // eKindHtmlText is the scrollable release-notes dialog (text is HTML).
    enum eKind { eKindInformation, eKindWarning, eKindCritical, eKindQuestion, eKindHtmlText };

    // One button of a box: a standard button (its text is the program's own,
    // e.g. "Ja" for Yes) or a button of its own text with a role.
    struct Button
    {
        QString text;
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
    };

    struct Request
    {
        eKind kind = eKindInformation;
        QString title;
        QString text;
        Qt::TextFormat textFormat = Qt::AutoText;
        QList<Button> buttons;
        int defaultIndex = -1; // index into buttons, -1 for none
        int escapeIndex = -1;  // index into buttons, -1 for none
        QString styleSheet;    // empty: the application's style
        Qt::WindowFlags windowFlags = {};
        bool hasWindowFlags = false;
        int fontPx = 0;     // eKindHtmlText: font size of the dialog style
        int sideLength = 0; // eKindHtmlText: the dialog is a square of this side

        // index of the button with this text (exact, or without '&'), -1 if none
        int indexOfText(const QString &buttonText) const;
        int indexOfStandard(QMessageBox::StandardButton standard) const;
    };

    // The handler returns the index of the chosen button, or -1 when the box
    // was closed without one (the caller then takes the escape button).
    using Handler = std::function<int(const Request &)>;
    static void setHandler(Handler handler);
    static void resetHandler();
    // Convenience for tests: installs a handler that answers the coming
    // boxes in order with these button texts ("Ja", "Nein", "Abbrechen",
    // "Ok"; an empty text closes the box, giving the escape button) and,
    // when log is given, appends every request to it. Boxes beyond the
    // list are closed as with Escape.
    static void answerWith(const QStringList &buttonTexts, QList<Request> *log = nullptr);
    static int exec(const Request &request);
    // The production handler: builds and runs the modal QMessageBox.
    static int execModal(const Request &request);
    // Builds the box of a request without running it (the production
    // handler and tests that drive the real box use it).
    static QMessageBox *createBox(const Request &request, QList<QAbstractButton *> *buttons = nullptr);
    static QDialog *createHtmlDialog(const Request &request);

    // Convenience operations of the program.
    static void information(const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void warning(const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void critical(const QString &text, QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // Returns the clicked button; the escape button when closed otherwise.
    static QMessageBox::StandardButton question(const QString &text,
                                                QMessageBox::StandardButtons button0 = QMessageBox::Yes,
                                                QMessageBox::StandardButtons button1 = QMessageBox::No,
                                                QMessageBox::StandardButtons button2 = QMessageBox::NoButton,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::Yes,
                                                QMessageBox::StandardButton escapeButton = QMessageBox::No);
    // The scrollable HTML text dialog of the release notes.
    static void updateInformation(const QString &title, const QString &html, int fontPx, int sideLength);

    // Request built by question(), exposed so callers with their own buttons
    // can start from it.
    static Request questionRequest(const QString &text, QMessageBox::StandardButtons buttons,
                                   QMessageBox::StandardButton defaultButton,
                                   QMessageBox::StandardButton escapeButton);
    static QString standardButtonText(QMessageBox::StandardButton standard);

    // Rich-text helpers: user-typed texts are escaped before they enter a
    // message that is shown as rich text.
    static QString escape(const QString &userText);
    // Fills %1, %2, ... of a rich-text pattern with the escaped user texts
    // (newlines in them become <br>).
    static QString richText(const QString &pattern, const QStringList &userTexts);
};
