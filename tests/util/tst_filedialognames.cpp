// The program's file dialogs take a typed name as one name: Qt's own dialog
// reads double quotes as a list of names, so `Kader "Grün-Weiß".csv` would
// save or open "Grün-Weiß". The real dialog (Qt's, not the platform's) is
// driven through the seam's own implementation: the name is typed into its
// line edit and Return pressed, as a coach does.
#include "BX_TestRegistry.h"
#include "BX_Test_Typing.h"
#include "BX_TestSupport.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

struct Typed
{
    QString text;
    bool buttonEnabled = false; // the dialog's open or save button after typing
    bool stayedOpen = false;    // the dialog refused the name and stayed
};

// Every file dialog of the seam is shown, the text typed into its name field
// and Return pressed; a dialog still open afterwards is closed as with Escape.
void typeIntoFileDialogs(const QString &text, Typed *seen)
{
    BX_Util_Dialogs::setDialogHook([text, seen](QDialog *dialog) {
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files)
            return int(QDialog::Rejected);
        files->show();
        auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit || !edit->isVisible())
            return int(QDialog::Rejected);
        edit->setFocus();
        edit->clear();
        BX_Test::typeText(edit, text);
        seen->text = edit->text();
        const auto *box = files->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        const QPushButton *button
            = box ? box->button(files->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                                : QDialogButtonBox::Open)
                  : nullptr;
        seen->buttonEnabled = button && button->isEnabled();
        // the list of matching files under the field closes first, as with Escape
        if (edit->completer() && edit->completer()->popup() && edit->completer()->popup()->isVisible())
            QTest::keyClick(edit->completer()->popup(), Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Return);
        seen->stayedOpen = files->isVisible();
        if (files->isVisible())
            files->reject();
        return files->result();
    });
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

}

class TstFileDialogNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // the platform's own dialog has no line edit to type into
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    }
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    void namesSavedAndOpenedAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quoted word inside") << QStringLiteral("Kader \"Grün-Weiß\" 's – Export.csv");
        QTest::newRow("quoted at the start") << QStringLiteral("\"Zitat\" Anwesenheit.csv");
        QTest::newRow("two quoted words") << QStringLiteral("a \"b\" \"c\".csv");
        QTest::newRow("one quote") << QStringLiteral("Halle 5\" Tor.csv");
        QTest::newRow("no quote") << QStringLiteral("Kader Grün-Weiß.csv");
    }
    // Saved under exactly the typed name in the dialog's folder (nothing
    // else appears there, nothing in the home folder), and opened again by
    // typing the same name.
    void namesSavedAndOpenedAsTyped()
    {
        QFETCH(QString, name);
        const QString folder = BX_Test::tempPath(QStringLiteral("names-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(folder));
        const QStringList homeBefore = namesIn(QDir::homePath());
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);

        Typed saved;
        typeIntoFileDialogs(name, &saved);
        const QString path = BX_Util_Dialogs::getSaveFileName(nullptr, QStringLiteral("Speichern"), folder,
                                                              QStringLiteral("CSV (*.csv)"));
        QCOMPARE(saved.text, name);
        QVERIFY(saved.buttonEnabled);
        QCOMPARE(path, folder + QLatin1Char('/') + name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("Name,Nummer\n"), qint64(12));
        file.close();
        QCOMPARE(namesIn(folder), QStringList{name});
        QCOMPARE(namesIn(QDir::homePath()), homeBefore);

        Typed opened;
        typeIntoFileDialogs(name, &opened);
        const QString read = BX_Util_Dialogs::getOpenFileName(nullptr, QStringLiteral("Oeffnen"), folder,
                                                              QStringLiteral("CSV (*.csv)"));
        QVERIFY(opened.buttonEnabled);
        QCOMPARE(read, path);
        QFile back(read);
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("Name,Nummer\n"));
        QCOMPARE(boxes.size(), 0);
    }

    // A typed name that is not there is not read as another: the message
    // names the file as typed and the dialog stays open for a correction.
    void missingQuotedNameIsSaid()
    {
        const QString folder = BX_Test::tempPath(QStringLiteral("missing"));
        QVERIFY(QDir().mkpath(folder));
        const QString name = QStringLiteral("Kader \"Grün-Weiß\" 's – Export.csv");
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        Typed typed;
        typeIntoFileDialogs(name, &typed);
        const QString read = BX_Util_Dialogs::getOpenFileName(nullptr, QStringLiteral("Oeffnen"), folder,
                                                              QStringLiteral("CSV (*.csv);;Alle Dateien (*.*)"));
        QVERIFY(read.isEmpty());
        QCOMPARE(typed.text, name);
        QVERIFY(typed.stayedOpen);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().text.contains(QDir::toNativeSeparators(folder + QLatin1Char('/') + name)),
                 qPrintable(boxes.first().text));
    }
};

BX_TEST_CLASS(TstFileDialogNames)
#include "tst_filedialognames.moc"
