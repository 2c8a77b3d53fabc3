// The start dialog: its texts, the two file choices, quitting and Escape.
#include "BX_TestRegistry.h"
#include "BX_TestShell.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_SetupIO.h"
#include "BX_UI_Version.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using namespace BX_TestShell;

// Each test builds a start dialog of its own, and init clears settings so no stored database path
// is present.
class TstStartDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void formAndTexts()
    {
        // The constructor argument shows up in the style sheet as a pixel size, checked as "14px"
        // below.
        BX_UI_Dialog_SetupIO dialog(14);
        QCOMPARE(dialog.objectName(), QStringLiteral("BX_UI_Dialog_SetupIO"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bron Tex"));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(),
                 QStringLiteral("Brontex - Startbildschirm"));
        auto *create = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCreateDatabase"));
        auto *open = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOpenDatabase"));
        auto *abort = dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAbort"));
        QVERIFY(create && open && abort);
        QCOMPARE(create->text(), QStringLiteral("Neue Datenbank anlegen"));
        QCOMPARE(open->text(), QString::fromUtf8("Datenbank öffnen"));
        QCOMPARE(abort->text(), QStringLiteral("Bron Tex beenden"));
        // None of the three buttons is auto-default, so none becomes the dialog's default button
        // through focus.
        QVERIFY(!create->autoDefault() && !open->autoDefault() && !abort->autoDefault());
        QCOMPARE(create->minimumHeight(), 50);

        const QString shown = dialog.findChild<QTextBrowser *>(QStringLiteral("text_browser"))->toPlainText();
        // The version line carries the release date from BX_UI_Version, which the next test ties
        // to the executable's file time.
        QVERIFY2(shown.contains(QStringLiteral("Version 5.0.0, ") + BX_UI_Version::releaseDate()), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("Brontex")));
        QVERIFY(!dialog.windowIcon().isNull());
        QVERIFY(dialog.styleSheet().contains(QStringLiteral("14px")));

        // tab order create -> open -> abort
        QCOMPARE(create->nextInFocusChain(), static_cast<QWidget *>(open));
        QCOMPARE(open->nextInFocusChain(), static_cast<QWidget *>(abort));
    }

    void releaseDateIsTheExecutablesTime()
    {
        // The executable's modification time, formatted dd.MM.yyyy, must equal the date the dialog
        // shows.
        const QDateTime modified = QFileInfo(QCoreApplication::applicationFilePath())
                                       .fileTime(QFileDevice::FileModificationTime);
        QCOMPARE(BX_UI_Version::releaseDate(), modified.toString(QStringLiteral("dd.MM.yyyy")));
    }

    void chooseFile_data()
    {
        // Each row names a button, whether it creates a new file, the file dialog mode it must
        // request and that request's caption.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("expectNew");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("caption");
        QTest::newRow("create") << "pushButtonCreateDatabase" << true << int(BX_Util_Dialogs::eFileSave)
                                << "Neue Datenbank anlegen";
        QTest::newRow("open") << "pushButtonOpenDatabase" << false << int(BX_Util_Dialogs::eFileOpen)
                              << "Datenbank oeffnen";
    }

    void chooseFile()
    {
        QFETCH(QString, button);
        QFETCH(bool, expectNew);
        QFETCH(int, mode);
        QFETCH(QString, caption);
        // FileAnswers hands the queued path to the next file request and records each request it
        // sees.
        FileAnswers files;
        const QString chosen = BX_Test::tempPath(QStringLiteral("chosen.bxdb"));
        files.paths << chosen;

        BX_UI_Dialog_SetupIO dialog(12);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // isNew starts opposite to the expected value, so the comparison proves that filename()
        // set it.
        bool isNew = !expectNew;
        QCOMPARE(dialog.filename(isNew), chosen);
        QCOMPARE(isNew, expectNew);

        // One click makes exactly one file request, parented to the start dialog.
        QCOMPARE(files.requests.size(), 1);
        const BX_Util_Dialogs::FileRequest &request = files.requests.first();
        QCOMPARE(int(request.mode), mode);
        QCOMPARE(request.caption, caption);
        QCOMPARE(request.parent, static_cast<QWidget *>(&dialog));
        // no stored path: the file dialog starts in the home folder
        QCOMPARE(request.directory, QDir::homePath());
        QCOMPARE(request.filter, QStringLiteral("Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)"));

        // the path is stored by the start-up only once the file has opened
        QVERIFY(!QSettings().contains(QStringLiteral("BrontexDatabase")));
    }

    void storedPathIsTheStartOfTheFileDialog()
    {
        const QString stored = BX_Test::tempPath(QStringLiteral("last.bxdb"));
        QSettings().setValue(QStringLiteral("BrontexDatabase"), stored);
        FileAnswers files;
        BX_UI_Dialog_SetupIO dialog(12);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOpenDatabase")), Qt::LeftButton);
        QCOMPARE(files.requests.size(), 1);
        QCOMPARE(files.requests.first().directory, stored);
    }

    void cancelledFileDialogKeepsTheDialog()
    {
        FileAnswers files; // answers nothing: cancelled
        BX_UI_Dialog_SetupIO dialog(12);
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonCreateDatabase")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonOpenDatabase")), Qt::LeftButton);
        // Both buttons asked for a file, yet the dialog neither finished nor closed.
        QCOMPARE(files.requests.size(), 2);
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
        // After cancelled file choices, no setting at all is written.
        QVERIFY(QSettings().allKeys().isEmpty());
    }

    void quitAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("exits");
        QTest::newRow("yes") << "Yes" << true;
        QTest::newRow("no") << "No" << false;
        // An empty answer queues nothing, leaving the question to its escape button, index 1,
        // which is No.
        QTest::newRow("escape") << "" << false;
    }

    void quitAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, exits);
        MessageCatcher boxes;
        if (!answer.isEmpty())
            boxes.answers << answer;
        ExitRecorder exitCodes;
        BX_UI_Dialog_SetupIO dialog(12);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButtonAbort")), Qt::LeftButton);

        QCOMPARE(boxes.boxes.size(), 1);
        const MessageCatcher::Seen &box = boxes.boxes.first();
        QCOMPARE(box.kind, BX_Util_MessageBox::eKindQuestion);
        QCOMPARE(box.title, QStringLiteral("Bron Tex"));
        QCOMPARE(box.text, QStringLiteral("Do you really want to close Bron Tex?"));
        QCOMPARE(box.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
        QCOMPARE(box.escapeIndex, 1);
        // quitting from the start dialog is exit code 1, not 0
        QCOMPARE(exitCodes.codes, exits ? QList<int>{1} : QList<int>{});
        if (!exits)
            QVERIFY(dialog.isVisible());
    }

    void titleBarCloseAsksTheSameQuestion()
    {
        MessageCatcher boxes;
        boxes.answers << QStringLiteral("No");
        ExitRecorder exitCodes;
        BX_UI_Dialog_SetupIO dialog(12);
        dialog.show();
        // close() returns false because the close event is refused after the No answer.
        QVERIFY(!dialog.close()); // the close is refused
        QCOMPARE(boxes.boxes.size(), 1);
        QCOMPARE(boxes.boxes.first().text, QStringLiteral("Do you really want to close Bron Tex?"));
        QVERIFY(dialog.isVisible());
        QVERIFY(exitCodes.codes.isEmpty());
    }

    void escapeRejectsWithoutAQuestion()
    {
        MessageCatcher boxes;
        ExitRecorder exitCodes;
        BX_UI_Dialog_SetupIO dialog(12);
        dialog.show();
        // Unlike Quit and the title bar close, Escape rejects at once, with no question and no
        // exit code.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QVERIFY(boxes.boxes.isEmpty());
        QVERIFY(exitCodes.codes.isEmpty());
    }
};

BX_TEST_CLASS(TstStartDialog)
#include "tst_startdialog.moc"
