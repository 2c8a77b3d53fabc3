#include "BX_Test_Journey.h"

#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_UI_Application.h"
#include "BX_UI_WidgetHeader.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_ToolButton.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTest>

namespace BX_Test {

Journey::Journey()
{
    BX_Util_MessageBox::setHandler([this](const BX_Util_MessageBox::Request &request) {
        seen.append(request);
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

Journey::~Journey()
{
    closeWindow();
    BX_Util_MessageBox::resetHandler();
}

void Journey::closeWindow()
{
    mainWindow.reset();
    facade.reset();
}

bool Journey::start(int width, int height)
{
    // A journey started again (a test class starts one per test function)
    // first lets go of the window and the facade of the start before:
    // replacing the window alone left that facade, its models and its open
    // player behind.
    closeWindow();
    path = tempDatabasePath();
    QString error;
    if (!createClubDatabase(path, &ids, &error)) {
        qWarning("club fixture: %s", qPrintable(error));
        return false;
    }
    {
        QSettings settings;
        settings.setValue(QStringLiteral("BrontexDatabase"), path);
        settings.sync();
    }
    mainWindow = std::make_unique<BX_UI_Application>(nullptr);
    facade.reset(mainWindow->getDataBase());
    if (!mainWindow->isDataBaseReady() || mainWindow->getDataBasePath() != path)
        return false;
    mainWindow->resize(width, height);
    mainWindow->show();
    mainWindow->setInitialized();
    return QTest::qWaitForWindowExposed(mainWindow.get());
}

void Journey::clickHeader(int viewMode)
{
    BX_UI_WidgetHeader *header = mainWindow->getHeader();
    QAbstractButton *button = viewMode < 0 ? static_cast<QAbstractButton *>(header->menuButton())
                                           : static_cast<QAbstractButton *>(header->viewButton(viewMode));
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

bool Journey::click(const QString &objectName)
{
    auto *button = find<QAbstractButton>(objectName);
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void Journey::answerNext(const QStringList &buttonTexts)
{
    answers = buttonTexts;
}

bool Journey::close()
{
    return mainWindow->close();
}

bool Journey::reopen(int width, int height)
{
    closeWindow();
    mainWindow = std::make_unique<BX_UI_Application>(nullptr);
    facade.reset(mainWindow->getDataBase());
    if (!mainWindow->isDataBaseReady() || mainWindow->getDataBasePath() != path)
        return false;
    mainWindow->resize(width, height);
    mainWindow->show();
    mainWindow->setInitialized();
    return QTest::qWaitForWindowExposed(mainWindow.get());
}

}
