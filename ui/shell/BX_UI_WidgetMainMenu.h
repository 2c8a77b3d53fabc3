#pragma once
// The main menu: a frameless popup below the header's menu button with the
// database commands, the exchange and name-list commands, the language
// choice and the help commands. The language
// choice it carries out itself through the facade's translator; every other
// entry only signals, and the main window answers.
#include <QFrame>
#include <QList>
#include <QPoint>

class QAbstractButton;
class QPushButton;
class BX_DataBase;

class BX_UI_WidgetMainMenu : public QFrame
{
    Q_OBJECT

public:
    BX_UI_WidgetMainMenu(BX_DataBase *dataBase, QWidget *parent);

    void showMenu(const QPoint &point);
    void updateLanguage();

    bool isLanguageExpanded() const { return languageExpanded; }
    int separatorTopY() const { return separatorTop; }
    int separatorBottomY() const { return separatorBottom; }
    int separatorCommandsY() const { return separatorCommands; }
    // the entries laid out one per row, in row order
    const QList<QAbstractButton *> &rowButtons() const { return menuButtons; }

signals:
    void databeseNew();
    void databeseOpen();
    void databaseExport();
    void databaseImport();
    void importVideoTracker();
    void databaseCleanup();
    void editSpieler();
    void editVerein();
    void editMannschaft();
    void editLiga();
    void editSaison();
    void updateHistory();
    void helpOnline();
    void helpAbout();
    void helpAboutQt();

public slots:
    void on_hideMenu();

private slots:
    void on_language();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateButtonStyles();
    void updateStylesheets();
    void updateGeometry();
    void setCommandTexts();
    int fontPx() const;

    BX_DataBase *dataBase = nullptr;
    int separatorTop = 0;
    int separatorBottom = 0;
    int separatorCommands = 0;
    bool languageExpanded = false;
    QPoint menuPoint;
    QPushButton *pushButtonDatabaseNew = nullptr;
    QPushButton *pushButtonDatabaseOpen = nullptr;
    QPushButton *pushButtonDatabaseExport = nullptr;
    QPushButton *pushButtonDatabaseImport = nullptr;
    QPushButton *pushButtonImportVideoTracker = nullptr;
    QPushButton *pushButtonDatabaseCleanup = nullptr;
    QPushButton *pushButtonEditSpieler = nullptr;
    QPushButton *pushButtonEditVerein = nullptr;
    QPushButton *pushButtonEditMannschaft = nullptr;
    QPushButton *pushButtonEditLiga = nullptr;
    QPushButton *pushButtonEditSaison = nullptr;
    QPushButton *pushButtonLanguage = nullptr;
    QPushButton *pushButtonLanguageDE = nullptr;
    QPushButton *pushButtonLanguageEN = nullptr;
    QPushButton *pushButtonLanguageHU = nullptr;
    QPushButton *pushButtonUpdateHistory = nullptr;
    QPushButton *pushButtonHelpOnline = nullptr;
    QPushButton *pushButtonHelpAbout = nullptr;
    QPushButton *pushButtonHelpAboutQt = nullptr;
    QList<QAbstractButton *> menuButtons;
};
