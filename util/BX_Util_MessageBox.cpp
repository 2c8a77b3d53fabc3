/*
 * Sends every modal message through one replaceable handler. Callers describe a box as a Request
 * of kind, texts and buttons; exec hands it to the installed handler or, when none is set, to
 * execModal, which builds and runs a QMessageBox, or for eKindHtmlText a QDialog with a text
 * browser. Either way the result is an index into the request's buttons, and exec turns any index
 * outside them into -1. The convenience functions fill requests with standard buttons in a fixed
 * order and the program's own Yes, No, Cancel and Ok texts, and answerWith installs a scripted
 * handler that picks buttons by text.
 */
#include "BX_Util_MessageBox.h"

#include "BX_Util_Global.h"
#include "BX_Util_StyleSheet.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QVBoxLayout>
#include <memory>

namespace {

// A function-local static is created on first use; while it holds an empty std::function, exec
// falls back to execModal.
BX_Util_MessageBox::Handler &currentHandler()
{
    static BX_Util_MessageBox::Handler handler;
    return handler;
}

const QList<QMessageBox::StandardButton> &standardOrder()
{
    // the order QMessageBox itself enumerates its standard buttons in
    static const QList<QMessageBox::StandardButton> order = {
        QMessageBox::Ok, QMessageBox::Save, QMessageBox::SaveAll, QMessageBox::Open,
        QMessageBox::Yes, QMessageBox::YesToAll, QMessageBox::No, QMessageBox::NoToAll,
        QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore, QMessageBox::Close,
        QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Help, QMessageBox::Apply,
        QMessageBox::Reset, QMessageBox::RestoreDefaults};
    return order;
}

QString withoutMnemonic(QString text)
{
    text.remove(QLatin1Char('&'));
    return text;
}

QIcon titleIcon()
{
    return QIcon(QStringLiteral(":/images/title.png"));
}

BX_Util_MessageBox::Request simpleRequest(BX_Util_MessageBox::eKind kind, const QString &text,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultButton)
{
    BX_Util_MessageBox::Request request;
    request.kind = kind;
    request.title = BX_Util_Global::messageBoxTitle();
    request.text = text;
    // Walking this fixed list instead of the flags gives a stable order: Yes|No puts Yes at index
    // 0 and No at 1.
    for (QMessageBox::StandardButton standard : standardOrder()) {
        if (buttons.testFlag(standard)) {
            BX_Util_MessageBox::Button button;
            button.standard = standard;
            // Empty for standards other than Yes, No, Cancel and Ok, so createBox keeps Qt's text;
            // answerWith cannot pick such a button by text, since it never passes an empty answer
            // on.
            button.text = BX_Util_MessageBox::standardButtonText(standard);
            request.buttons.append(button);
        }
    }
    request.defaultIndex = request.indexOfStandard(defaultButton);
    return request;
}

}

int BX_Util_MessageBox::Request::indexOfText(const QString &buttonText) const
{
    for (int i = 0; i < buttons.size(); ++i) {
        // The first exact or mnemonic-free match wins, so of two buttons with the same text only
        // the earlier can be answered.
        if (buttons.at(i).text == buttonText || withoutMnemonic(buttons.at(i).text) == withoutMnemonic(buttonText))
            return i;
    }
    return -1;
}

int BX_Util_MessageBox::Request::indexOfStandard(QMessageBox::StandardButton standard) const
{
    // Custom-text buttons carry NoButton as their standard, so without this check a NoButton
    // lookup would return the first of them.
    if (standard == QMessageBox::NoButton)
        return -1;
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i).standard == standard)
            return i;
    }
    return -1;
}

void BX_Util_MessageBox::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}

void BX_Util_MessageBox::resetHandler()
{
    currentHandler() = Handler();
}

void BX_Util_MessageBox::answerWith(const QStringList &buttonTexts, QList<Request> *log)
{
    // Shared so every copy of the std::function consumes the same list: each box takes the next
    // answer.
    auto remaining = std::make_shared<QStringList>(buttonTexts);
    // log is kept as a raw pointer and must outlive this handler, which stays installed until
    // resetHandler or the next setHandler.
    setHandler([remaining, log](const Request &request) {
        if (log)
            log->append(request);
        if (remaining->isEmpty())
            return -1;
        const QString answer = remaining->takeFirst();
        // Example: with {"Ja", ""} the first box gets the index of the "Ja" button, the second and
        // every later box -1; an answer naming no button also gives -1.
        return answer.isEmpty() ? -1 : request.indexOfText(answer);
    });
}

int BX_Util_MessageBox::exec(const Request &request)
{
    const int chosen = currentHandler() ? currentHandler()(request) : execModal(request);
    // Any handler value outside the buttons, such as 5 for a two-button box, becomes -1, so
    // callers only check for a negative result.
    return (chosen >= 0 && chosen < request.buttons.size()) ? chosen : -1;
}

QString BX_Util_MessageBox::standardButtonText(QMessageBox::StandardButton standard)
{
    switch (standard) {
    case QMessageBox::Yes: return BX_Util_Global::trJa();
    case QMessageBox::No: return BX_Util_Global::trNein();
    case QMessageBox::Cancel: return BX_Util_Global::trAbbrechen();
    case QMessageBox::Ok: return QObject::tr("Ok");
    default: return QString(); // Qt's own text
    }
}

QMessageBox *BX_Util_MessageBox::createBox(const Request &request, QList<QAbstractButton *> *created)
{
    // Any kind not listed, eKindHtmlText included, gets the Information icon.
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (request.kind) {
    case eKindWarning: icon = QMessageBox::Warning; break;
    case eKindCritical: icon = QMessageBox::Critical; break;
    case eKindQuestion: icon = QMessageBox::Question; break;
    default: break;
    }
    // No standard buttons and no parent: only the request's buttons appear, and the caller owns
    // and must delete the box.
    auto *box = new QMessageBox(icon, request.title, request.text, QMessageBox::NoButton);
    box->setTextFormat(request.textFormat);
    box->setWindowIcon(titleIcon());
    // Applied only when hasWindowFlags is set, since the empty default would otherwise replace the
    // box's own window flags.
    if (request.hasWindowFlags)
        box->setWindowFlags(request.windowFlags);
    if (!request.styleSheet.isEmpty())
        box->setStyleSheet(request.styleSheet);
    QList<QAbstractButton *> buttons;
    for (const Button &b : request.buttons) {
        QAbstractButton *button = nullptr;
        if (b.standard != QMessageBox::NoButton) {
            button = box->addButton(b.standard);
            if (button && !b.text.isEmpty())
                button->setText(b.text);
        } else {
            button = box->addButton(b.text, b.role == QMessageBox::InvalidRole ? QMessageBox::ActionRole : b.role);
        }
        // Appended even if null, so buttons stays index-aligned with request.buttons and
        // defaultIndex, escapeIndex and the returned index all refer to the same entry.
        buttons.append(button);
    }
    if (request.defaultIndex >= 0 && request.defaultIndex < buttons.size())
        box->setDefaultButton(qobject_cast<QPushButton *>(buttons.at(request.defaultIndex)));
    if (request.escapeIndex >= 0 && request.escapeIndex < buttons.size())
        box->setEscapeButton(buttons.at(request.escapeIndex));
    if (created)
        *created = buttons;
    return box;
}

QDialog *BX_Util_MessageBox::createHtmlDialog(const Request &request)
{
    auto *dialog = new QDialog();
    auto *layout = new QVBoxLayout(dialog);
    auto *browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("textBrowser"));
    browser->insertHtml(request.text);
    // shown from the top, not where the insertion left the cursor
    QTextCursor cursor = browser->textCursor();
    cursor.setPosition(0);
    browser->setTextCursor(cursor);
    layout->addWidget(browser);
    auto *ok = new QPushButton(QObject::tr("Ok"), dialog);
    ok->setObjectName(QStringLiteral("pushButtonOk"));
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(ok);
    dialog->setStyleSheet(BX_Util_StyleSheet::dialog(request.fontPx));
    dialog->setWindowTitle(request.title);
    dialog->setWindowIcon(titleIcon());
    if (request.sideLength > 0)
        dialog->resize(request.sideLength, request.sideLength);
    return dialog;
}

int BX_Util_MessageBox::execModal(const Request &request)
{
    if (request.kind == eKindHtmlText) {
        std::unique_ptr<QDialog> dialog(createHtmlDialog(request));
        dialog->exec();
        // The dialog's own Ok button is not one of request.buttons; clicking it and closing the
        // window both count as index 0 when the request has buttons.
        return request.buttons.isEmpty() ? -1 : 0;
    }
    QList<QAbstractButton *> buttons;
    std::unique_ptr<QMessageBox> box(createBox(request, &buttons));
    box->exec();
    QAbstractButton *clicked = box->clickedButton();
    // No button was clicked, such as when the window was closed; the escape index is reported as
    // if its button had been pressed.
    if (!clicked && request.escapeIndex >= 0)
        return request.escapeIndex;
    return buttons.indexOf(clicked);
}

void BX_Util_MessageBox::information(const QString &text, QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    exec(simpleRequest(eKindInformation, text, buttons, defaultButton));
}

void BX_Util_MessageBox::warning(const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    exec(simpleRequest(eKindWarning, text, buttons, defaultButton));
}

void BX_Util_MessageBox::critical(const QString &text, QMessageBox::StandardButtons buttons,
                                  QMessageBox::StandardButton defaultButton)
{
    exec(simpleRequest(eKindCritical, text, buttons, defaultButton));
}

BX_Util_MessageBox::Request BX_Util_MessageBox::questionRequest(const QString &text,
                                                                QMessageBox::StandardButtons buttons,
                                                                QMessageBox::StandardButton defaultButton,
                                                                QMessageBox::StandardButton escapeButton)
{
    Request request = simpleRequest(eKindQuestion, text, buttons, defaultButton);
    request.title = BX_Util_Global::messageBoxTitle() + QObject::tr(": Question");
    // -1 when escapeButton is not among the buttons; closing the box then yields -1 from exec.
    request.escapeIndex = request.indexOfStandard(escapeButton);
    return request;
}

QMessageBox::StandardButton BX_Util_MessageBox::question(const QString &text,
                                                         QMessageBox::StandardButtons button0,
                                                         QMessageBox::StandardButtons button1,
                                                         QMessageBox::StandardButtons button2,
                                                         QMessageBox::StandardButton defaultButton,
                                                         QMessageBox::StandardButton escapeButton)
{
    const Request request = questionRequest(text, button0 | button1 | button2, defaultButton, escapeButton);
    const int chosen = exec(request);
    // Example: Yes|No with escape No; closing the box or a handler returning 5 both end here and
    // give No.
    if (chosen < 0)
        return escapeButton;
    return request.buttons.at(chosen).standard;
}

void BX_Util_MessageBox::updateInformation(const QString &title, const QString &html, int fontPx, int sideLength)
{
    Request request;
    request.kind = eKindHtmlText;
    request.title = title;
    request.text = html;
    request.textFormat = Qt::RichText;
    request.fontPx = fontPx;
    request.sideLength = sideLength;
    Button ok;
    ok.text = QObject::tr("Ok");
    ok.role = QMessageBox::AcceptRole;
    request.buttons.append(ok);
    request.defaultIndex = 0;
    exec(request);
}

QString BX_Util_MessageBox::escape(const QString &userText)
{
    // Escaping first makes the <br> added below the only markup in the result.
    QString escaped = userText.toHtmlEscaped();
    // \r\n must go before \n, or a Windows line end would leave a stray \r in front of its <br>.
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return escaped;
}

QString BX_Util_MessageBox::richText(const QString &pattern, const QStringList &userTexts)
{
    // One pass over the pattern, so a user text that itself contains "%2"
    // is never substituted again.
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QString result;
    qsizetype last = 0;
    auto it = marker.globalMatch(pattern);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += pattern.mid(last, m.capturedStart() - last);
        // Example: "Team %1 von %3" with {"A&B"} gives "Team A&amp;B von %3"; %0 and numbers past
        // the list stay as written, and "%10" is marker 10, not %1 then 0.
        const int n = m.captured(1).toInt();
        if (n >= 1 && n <= userTexts.size())
            result += escape(userTexts.at(n - 1));
        else
            result += m.captured(0);
        last = m.capturedEnd();
    }
    result += pattern.mid(last);
    return result;
}
