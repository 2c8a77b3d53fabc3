#pragma once
// The program's way to the desktop: file dialogs, popup menus, the print
// preview, the colour dialog and opening a file or web address with the
// desktop. Production code always calls these; a headless test installs a
// provider or hook that answers instead of a person. Message boxes have
// their own handler (BX_Util_MessageBox).
#include <QColor>
#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

class BX_Util_Dialogs
{
public:
    BX_Util_Dialogs() = delete;

    // --- file dialogs ---
    enum eFileMode { eFileOpen, eFileOpenMany, eFileSave, eFileDirectory };
    struct FileRequest
    {
        eFileMode mode = eFileOpen;
        QWidget *parent = nullptr;
        QString caption;
        QString directory;
        QString filter;
        QFileDialog::Options options;
    };
    // Returns the chosen paths (empty when cancelled; one for every mode but
    // eFileOpenMany). May set *selectedFilter.
    using FileProvider = std::function<QStringList(const FileRequest &, QString *selectedFilter)>;
    static void setFileProvider(FileProvider provider);
    static void resetFileProvider();

    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter, QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                        const QString &filter, QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = {});
    // The answer of the dialog (or of the test's provider) goes through the
    // save rules before it is returned: a name without the ending of the
    // chosen filter gets it (saveTarget), a path that is no regular file is
    // refused with a message, and an existing file is replaced only when the
    // user agrees (not asked with QFileDialog::DontConfirmOverwrite). Empty
    // when cancelled, refused or not to be replaced.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                   const QString &filter, QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = {});
    // The file a typed name stands for: a name that does not end in the
    // ending of one of the filters gets the ending of the chosen filter
    // (the first when none or an unknown one is given); a filter without a
    // fixed ending ("*.*") adds nothing.
    static QString saveTarget(const QString &typed, const QString &filter, const QString &selectedFilter);
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // --- popup menus: QMenu::exec ---
    // The hook returns the triggered action (or null) instead of running the menu.
    using MenuHook = std::function<QAction *(QMenu *menu, const QPoint &position)>;
    static void setMenuHook(MenuHook hook);
    static void resetMenuHook();
    static QAction *execMenu(QMenu *menu, const QPoint &position, QAction *at = nullptr);
    // The menu of a button (export, print): it opens below the button, or
    // above or beside it where the screen has no room below, never over the
    // button's label and never outside the screen.
    static QAction *execMenuFor(QMenu *menu, const QWidget *button);

    // --- print preview: QPrintPreviewDialog::exec (any QDialog) ---
    using DialogHook = std::function<int(QDialog *dialog)>;
    static void setPrintPreviewHook(DialogHook hook);
    static void resetPrintPreviewHook();
    static int execPrintPreview(QDialog *preview);

    // --- any other modal popup of our own: QDialog::exec ---
    // The hook answers instead of running the popup's event loop.
    static void setDialogHook(DialogHook hook);
    static void resetDialogHook();
    static int execDialog(QDialog *dialog);

    // --- colour dialog ---
    using ColorProvider = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title)>;
    static void setColorProvider(ColorProvider provider);
    static void resetColorProvider();
    static QColor getColor(const QColor &initial, QWidget *parent = nullptr, const QString &title = QString());

    // --- open a file or web address with the desktop ---
    using UrlHook = std::function<bool(const QUrl &url)>;
    static void setOpenUrlHook(UrlHook hook);
    static void resetOpenUrlHook();
    static bool openUrl(const QUrl &url);

    // --- Qt's own about box ---
    using AboutQtHook = std::function<void(QWidget *parent)>;
    static void setAboutQtHook(AboutQtHook hook);
    static void resetAboutQtHook();
    static void aboutQt(QWidget *parent);

    // Removes every provider and hook (tests call it in cleanup).
    static void resetAll();
};
