#pragma once
// Whole-window journeys: the fixture club database opened in the real main
// window, the way a coach starts the program on a stored file. A journey
// finds widgets by object name, clicks the header's buttons and answers the
// next message box, then reads what the window shows and what the file holds.
//
//   BX_Test::Journey journey;
//   QVERIFY(journey.start());
//   journey.clickHeader(eViewSpiele);
//   journey.answerNext({"Ja"});
//   QVERIFY(journey.close());
#include "BX_DataBase.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_Application.h"
#include "BX_Util_MessageBox.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

namespace BX_Test {

class Journey
{
public:
    Journey();
    ~Journey();

    // Writes the fixture into a fresh file in the process's temporary home,
    // stores it as the last used database and opens the main window on it
    // (shown, as after the program's start). False when anything failed.
    bool start(int width = 1366, int height = 768);

    BX_UI_Application *window() const { return mainWindow.get(); }
    BX_DataBase *dataBase() const { return facade.get(); }
    const ClubFixture &fixture() const { return ids; }
    QString databasePath() const { return path; }

    // The widget of that object name and class in the window or any other
    // top-level window of the program (the main menu is one); null if none.
    template <class T = QWidget>
    T *find(const QString &objectName) const
    {
        if (mainWindow) {
            if (T *found = mainWindow->template findChild<T *>(objectName))
                return found;
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == objectName)
                if (T *self = qobject_cast<T *>(top))
                    return self;
            if (T *found = top->template findChild<T *>(objectName))
                return found;
        }
        return nullptr;
    }

    // clicks the header's button of a main view mode 0 to 5, or the menu button (-1)
    void clickHeader(int viewMode);
    // clicks the visible button of that object name (false when there is none)
    bool click(const QString &objectName);

    // The coming message boxes are answered with these button texts in
    // order; boxes beyond them are closed as with Escape.
    void answerNext(const QStringList &buttonTexts);
    // every box shown since start()
    const QList<BX_Util_MessageBox::Request> &boxes() const { return seen; }

    // Closes the window as the user does; true when it closed.
    bool close();
    // After close(): the program started again on the same file, as the
    // coach does the next day. False when the file did not open.
    bool reopen(int width = 1366, int height = 768);

private:
    // the window, then the facade it used (the program never frees its
    // facade; a test process opens many windows)
    void closeWindow();

    ClubFixture ids;
    QString path;
    // The journey owns the window's facade. Declared before the window, so
    // it goes after it: the window's views read the facade while they go.
    std::unique_ptr<BX_DataBase> facade;
    std::unique_ptr<BX_UI_Application> mainWindow;
    QStringList answers;
    QList<BX_Util_MessageBox::Request> seen;
};

}
