#pragma once
// Opens the program's online documentation in the desktop's web browser.
// The addresses are placeholders of the project: no real web site yet.
#include <QString>
#include <QUrl>

class QProcess;

class BX_UI_HelpEngine
{
public:
    BX_UI_HelpEngine();
    ~BX_UI_HelpEngine();

    BX_UI_HelpEngine(const BX_UI_HelpEngine &) = delete;
    BX_UI_HelpEngine &operator=(const BX_UI_HelpEngine &) = delete;

    bool startHelpEngine();
    void showDocumentation(const QString &page);

    // the documentation's index page and the folder its pages lie in
    static QUrl indexPage();
    static QString baseAddress();

private:
    QProcess *process = nullptr;
};
