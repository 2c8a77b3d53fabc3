#include "BX_Util_Dialogs.h"

#include "BX_Util_MessageBox.h"
#include "BX_Util_SaveFile.h"
#include "BX_Util_Sizing.h"

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QRegularExpression>

namespace {

struct Hooks
{
    BX_Util_Dialogs::FileProvider file;
    BX_Util_Dialogs::MenuHook menu;
    BX_Util_Dialogs::DialogHook printPreview;
    BX_Util_Dialogs::DialogHook dialog;
    BX_Util_Dialogs::ColorProvider color;
    BX_Util_Dialogs::UrlHook url;
    BX_Util_Dialogs::AboutQtHook aboutQt;
};

Hooks &hooks()
{
    static Hooks value;
    return value;
}

// Qt's own file dialog reads a typed name with double quotes as a list of
// names ("a" "b"), so `Kader "Grün-Weiß".csv` would open or save
// "Grün-Weiß". Where the dialog takes one file, the name in its line edit is
// one name, exactly as typed; an open of a name that is not there says so
// through the program's message box and keeps the dialog open.
class OneNameFileDialog : public QFileDialog
{
public:
    OneNameFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter)
        : QFileDialog(parent, caption, directory, filter)
    {
    }

    // the file taken from the line edit; empty when Qt's own reading stood
    QString typedPath;

    // Qt enables its open or save button by its own reading of the name,
    // which finds no file for a quoted one; Return in the name field and
    // the button take the name as typed. Called once the mode is set.
    void takeNamesWhole()
    {
        QLineEdit *edit = nameEdit();
        if (!edit)
            return;
        edit->installEventFilter(this);
        // connected after Qt's own updates, so this one has the last word
        connect(edit, &QLineEdit::textChanged, this, &OneNameFileDialog::enableForQuotedName);
        connect(this, &QFileDialog::currentChanged, this, &OneNameFileDialog::enableForQuotedName);
        connect(this, &QFileDialog::directoryEntered, this, &OneNameFileDialog::enableForQuotedName);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched == nameEdit() && takesOneName()) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && nameEdit()->text().contains(QLatin1Char('"'))) {
                accept();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

    void accept() override
    {
        typedPath.clear();
        const FileMode mode = fileMode();
        QLineEdit *edit = nameEdit();
        // a platform's own dialog, a list of files or a folder: Qt's reading
        if (!takesOneName() || !edit->isVisible()) {
            QFileDialog::accept();
            return;
        }
        const QString typed = edit->text();
        const bool quoted = typed.contains(QLatin1Char('"'));
        const QString path = pathOf(typed);
        const QFileInfo info(path);
        if (!quoted && (mode == AnyFile || info.exists() || typed.startsWith(QLatin1Char('$')))) {
            QFileDialog::accept();
            return;
        }
        if (typed.isEmpty())
            return;
        if (info.isDir()) {
            setDirectory(info.absoluteFilePath());
            edit->clear();
            return;
        }
        if (mode == ExistingFile && !info.isFile()) {
            BX_Util_MessageBox::warning(
                QCoreApplication::translate("BX_Util_Dialogs",
                                            "Die Datei %1 gibt es nicht.\nBitte pruefen Sie den Namen und den Ordner.")
                    .arg(QDir::toNativeSeparators(path)));
            return;
        }
        typedPath = path;
        QDialog::accept();
    }

private:
    QLineEdit *nameEdit() const { return findChild<QLineEdit *>(QStringLiteral("fileNameEdit")); }
    bool takesOneName() const
    {
        return (fileMode() == AnyFile || fileMode() == ExistingFile) && nameEdit() != nullptr;
    }
    void enableForQuotedName()
    {
        QLineEdit *edit = nameEdit();
        auto *box = findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (!takesOneName() || !box || !edit->text().contains(QLatin1Char('"')))
            return;
        if (QPushButton *button = box->button(acceptMode() == AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open))
            button->setEnabled(true);
    }

    // the typed name in the dialog's folder; "~/" is the home folder, as in
    // Qt's own reading
    QString pathOf(const QString &typed) const
    {
        QString name = typed;
        if (name == QLatin1String("~") || name.startsWith(QLatin1String("~/")))
            name = QDir::homePath() + name.mid(1);
        return QDir::cleanPath(directory().absoluteFilePath(name));
    }
};

// The dialog runs through the seam of the program's other popups, so a test
// types into the real dialog as a coach does.
QStringList runQtFileDialog(const BX_Util_Dialogs::FileRequest &request, QString *selectedFilter)
{
    OneNameFileDialog dialog(request.parent, request.caption, request.directory, request.filter);
    dialog.setOptions(request.options);
    switch (request.mode) {
    case BX_Util_Dialogs::eFileOpen:
        dialog.setFileMode(QFileDialog::ExistingFile);
        break;
    case BX_Util_Dialogs::eFileOpenMany:
        dialog.setFileMode(QFileDialog::ExistingFiles);
        break;
    case BX_Util_Dialogs::eFileSave:
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        break;
    case BX_Util_Dialogs::eFileDirectory:
        dialog.setFileMode(QFileDialog::Directory);
        break;
    }
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    dialog.takeNamesWhole();
    if (BX_Util_Dialogs::execDialog(&dialog) != QDialog::Accepted)
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    if (!dialog.typedPath.isEmpty())
        return {dialog.typedPath};
    QStringList files;
    for (const QUrl &url : dialog.selectedUrls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    if (request.mode != BX_Util_Dialogs::eFileOpenMany && files.size() > 1)
        files = QStringList{files.first()};
    return files;
}

QStringList runFileRequest(const BX_Util_Dialogs::FileRequest &request, QString *selectedFilter)
{
    if (hooks().file)
        return hooks().file(request, selectedFilter);
    BX_Util_Dialogs::FileRequest asked = request;
    // the question about an existing file comes after the ending is added
    // (getSaveFileName), so the dialog does not ask its own
    if (asked.mode == BX_Util_Dialogs::eFileSave)
        asked.options |= QFileDialog::DontConfirmOverwrite;
    return runQtFileDialog(asked, selectedFilter);
}

QString firstOf(const QStringList &list)
{
    return list.isEmpty() ? QString() : list.first();
}

// the fixed endings of one filter entry, "PDF Datei (*.pdf *.PDF)" -> pdf, PDF
QStringList endingsOf(const QString &entry)
{
    static const QRegularExpression patterns(QStringLiteral("\\(([^)]*)\\)"));
    static const QRegularExpression fixed(QStringLiteral("^\\*\\.([A-Za-z0-9_]+)$"));
    QStringList endings;
    const QRegularExpressionMatch match = patterns.match(entry);
    if (!match.hasMatch())
        return endings;
    for (const QString &pattern : match.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch ending = fixed.match(pattern);
        if (ending.hasMatch())
            endings << ending.captured(1);
    }
    return endings;
}

}

void BX_Util_Dialogs::setFileProvider(FileProvider provider)
{
    hooks().file = std::move(provider);
}

void BX_Util_Dialogs::resetFileProvider()
{
    hooks().file = FileProvider();
}

QString BX_Util_Dialogs::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    return firstOf(runFileRequest({eFileOpen, parent, caption, directory, filter, options}, selectedFilter));
}

QStringList BX_Util_Dialogs::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                              const QString &filter, QString *selectedFilter,
                                              QFileDialog::Options options)
{
    return runFileRequest({eFileOpenMany, parent, caption, directory, filter, options}, selectedFilter);
}

QString BX_Util_Dialogs::saveTarget(const QString &typed, const QString &filter, const QString &selectedFilter)
{
    if (typed.isEmpty())
        return typed;
    const QStringList entries = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    const QString name = QFileInfo(typed).fileName();
    // an ending of any filter names the type the user chose by typing it
    for (const QString &entry : entries)
        for (const QString &ending : endingsOf(entry))
            if (name.endsWith(QLatin1Char('.') + ending, Qt::CaseInsensitive) && name.size() > ending.size() + 1)
                return typed;
    int chosen = entries.indexOf(selectedFilter);
    // a dialog may hand the chosen type back with another description (a
    // platform dialog, or a filter text translated since): its patterns
    // still name the entry, so the ending does not fall back to the first
    if (chosen < 0 && !selectedFilter.isEmpty()) {
        const QStringList wanted = endingsOf(selectedFilter);
        for (int i = 0; chosen < 0 && !wanted.isEmpty() && i < entries.size(); ++i)
            if (endingsOf(entries.at(i)) == wanted)
                chosen = i;
    }
    const QString entry = chosen >= 0 ? entries.at(chosen) : entries.value(0);
    const QStringList endings = endingsOf(entry);
    if (endings.isEmpty() || name.isEmpty())
        return typed;
    // "verein." becomes "verein.bxdb", not "verein..bxdb"
    return (typed.endsWith(QLatin1Char('.')) ? typed : typed + QLatin1Char('.')) + endings.first();
}

QString BX_Util_Dialogs::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options options)
{
    QString chosenFilter = selectedFilter ? *selectedFilter : QString();
    const QString typed = firstOf(runFileRequest({eFileSave, parent, caption, directory, filter, options}, &chosenFilter));
    if (selectedFilter)
        *selectedFilter = chosenFilter;
    if (typed.isEmpty())
        return QString();
    const QString path = saveTarget(typed, filter, chosenFilter);
    // a device or a pipe is not replaced by the export's file
    const QString refused = BX_Util_SaveFile::refusal(path);
    if (!refused.isEmpty()) {
        BX_Util_MessageBox::warning(refused);
        return QString();
    }
    if (!options.testFlag(QFileDialog::DontConfirmOverwrite) && QFileInfo::exists(path)) {
        const QString question = QCoreApplication::translate(
            "BX_Util_Dialogs", "Die Datei %1 gibt es bereits.\nMoechten Sie sie ersetzen?")
                                     .arg(QDir::toNativeSeparators(path));
        if (BX_Util_MessageBox::question(question, QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton,
                                         QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
            return QString();
    }
    return path;
}

QString BX_Util_Dialogs::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                              QFileDialog::Options options)
{
    return firstOf(runFileRequest({eFileDirectory, parent, caption, directory, QString(), options}, nullptr));
}

void BX_Util_Dialogs::setMenuHook(MenuHook hook)
{
    hooks().menu = std::move(hook);
}

void BX_Util_Dialogs::resetMenuHook()
{
    hooks().menu = MenuHook();
}

QAction *BX_Util_Dialogs::execMenu(QMenu *menu, const QPoint &position, QAction *at)
{
    if (!menu)
        return nullptr;
    if (hooks().menu) {
        QAction *action = hooks().menu(menu, position);
        // a chosen action behaves as if the user had clicked it
        if (action && action->isEnabled())
            action->trigger();
        return action;
    }
    return menu->exec(position, at);
}

QAction *BX_Util_Dialogs::execMenuFor(QMenu *menu, const QWidget *button)
{
    if (!menu)
        return nullptr;
    if (!button)
        return execMenu(menu, QCursor::pos());
    menu->ensurePolished();
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    return execMenu(menu, BX_Util_Sizing::popupPosition(anchor, menu->sizeHint(), BX_Util_Sizing::screenOf(button)));
}

void BX_Util_Dialogs::setPrintPreviewHook(DialogHook hook)
{
    hooks().printPreview = std::move(hook);
}

void BX_Util_Dialogs::resetPrintPreviewHook()
{
    hooks().printPreview = DialogHook();
}

int BX_Util_Dialogs::execPrintPreview(QDialog *preview)
{
    if (!preview)
        return QDialog::Rejected;
    if (hooks().printPreview)
        return hooks().printPreview(preview);
    return preview->exec();
}

void BX_Util_Dialogs::setDialogHook(DialogHook hook)
{
    hooks().dialog = std::move(hook);
}

void BX_Util_Dialogs::resetDialogHook()
{
    hooks().dialog = DialogHook();
}

int BX_Util_Dialogs::execDialog(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (hooks().dialog)
        return hooks().dialog(dialog);
    return dialog->exec();
}

void BX_Util_Dialogs::setColorProvider(ColorProvider provider)
{
    hooks().color = std::move(provider);
}

void BX_Util_Dialogs::resetColorProvider()
{
    hooks().color = ColorProvider();
}

QColor BX_Util_Dialogs::getColor(const QColor &initial, QWidget *parent, const QString &title)
{
    if (hooks().color)
        return hooks().color(initial, parent, title);
    return QColorDialog::getColor(initial, parent, title);
}

void BX_Util_Dialogs::setOpenUrlHook(UrlHook hook)
{
    hooks().url = std::move(hook);
}

void BX_Util_Dialogs::resetOpenUrlHook()
{
    hooks().url = UrlHook();
}

bool BX_Util_Dialogs::openUrl(const QUrl &url)
{
    if (hooks().url)
        return hooks().url(url);
    return QDesktopServices::openUrl(url);
}

void BX_Util_Dialogs::setAboutQtHook(AboutQtHook hook)
{
    hooks().aboutQt = std::move(hook);
}

void BX_Util_Dialogs::resetAboutQtHook()
{
    hooks().aboutQt = AboutQtHook();
}

void BX_Util_Dialogs::aboutQt(QWidget *parent)
{
    if (hooks().aboutQt) {
        hooks().aboutQt(parent);
        return;
    }
    QMessageBox::aboutQt(parent);
}

void BX_Util_Dialogs::resetAll()
{
    hooks() = Hooks();
}
