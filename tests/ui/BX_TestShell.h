#pragma once
// Helpers of the shell tests: answering message boxes, driving the start
// dialog while it runs modally, recording process exits, and a main window
// that is deleted together with its data facade.
#include "BX_DataBase.h"
#include "BX_UI_Application.h"
#include "BX_UI_Dialog_SetupIO.h"
#include "BX_UI_ProcessExit.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace BX_TestShell {

// Answers every box through the message-box handler: the next text of
// `answers` when it names a button of the box, else the escape button (or
// the only button). Keeps what each box said.
class MessageCatcher
{
public:
    struct Seen
    {
        BX_Util_MessageBox::eKind kind;
        QString title;
        QString text;
        QStringList buttons;
        int escapeIndex;
    };

    MessageCatcher()
    {
        BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
            Seen seen{request.kind, request.title, request.text, {}, request.escapeIndex};
            for (const auto &b : request.buttons)
                seen.buttons << b.text;
            boxes.append(seen);
            if (!answers.isEmpty()) {
                const int index = request.indexOfText(answers.takeFirst());
                if (index >= 0)
                    return index;
            }
            if (request.escapeIndex >= 0)
                return request.escapeIndex;
            return request.buttons.size() == 1 ? 0 : -1;
        });
    }
    ~MessageCatcher() { BX_Util_MessageBox::resetHandler(); }

    QList<Seen> boxes;
    QStringList answers;
};

// Records the exit codes the program asks for instead of ending the test.
class ExitRecorder
{
public:
    ExitRecorder()
    {
        BX_UI_ProcessExit::setHandler([this](int code) { codes.append(code); });
    }
    ~ExitRecorder() { BX_UI_ProcessExit::resetHandler(); }
    QList<int> codes;
};

// Answers the file dialogs with the next queued path (empty: cancelled) and
// keeps the requests.
class FileAnswers
{
public:
    FileAnswers()
    {
        BX_Util_Dialogs::setFileProvider([this](const BX_Util_Dialogs::FileRequest &request, QString *) {
            requests.append(request);
            const QString path = paths.isEmpty() ? QString() : paths.takeFirst();
            return path.isEmpty() ? QStringList() : QStringList{path};
        });
    }
    ~FileAnswers() { BX_Util_Dialogs::resetFileProvider(); }

    QStringList paths;
    QList<BX_Util_Dialogs::FileRequest> requests;
};

// Works the start dialog whenever it is the active modal window: each
// appearance takes the next action ("escape", "create", "open", "quit",
// "close"); with no action left it presses Escape. A create or open action
// clicks its button; the file dialog is answered through FileAnswers.
class StartDialogDriver : public QObject
{
public:
    StartDialogDriver()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { poll(); });
        timer.start();
    }

    QStringList actions;
    int appearances = 0;
    QStringList texts; // what the dialog showed at its first appearance

private:
    void poll()
    {
        auto *dialog = qobject_cast<BX_UI_Dialog_SetupIO *>(QApplication::activeModalWidget());
        if (!dialog || dialog == handled)
            return;
        handled = dialog;
        ++appearances;
        const QString action = actions.isEmpty() ? QStringLiteral("escape") : actions.takeFirst();
        if (action == QLatin1String("create")) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonCreateDatabase")),
                              Qt::LeftButton);
        } else if (action == QLatin1String("open")) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenDatabase")),
                              Qt::LeftButton);
        } else {
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
        // a dialog that stays open (e.g. a cancelled file dialog) is closed with Escape
        if (dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
    }

    QTimer timer;
    QPointer<BX_UI_Dialog_SetupIO> handled;
};

// A main window and its data facade, deleted together, the window first as
// the program does at its end (a test process builds several windows).
template <class Window = BX_UI_Application>
struct WindowHolder
{
    std::unique_ptr<Window> window;
    BX_DataBase *dataBase = nullptr;

    template <class... Args>
    Window *create(Args &&...args)
    {
        // a window made again lets go of the one before and its facade first
        reset();
        window.reset(new Window(std::forward<Args>(args)...));
        dataBase = window->getDataBase();
        return window.get();
    }
    void reset()
    {
        window.reset();
        delete dataBase;
        dataBase = nullptr;
    }
    ~WindowHolder() { reset(); }
};

}
