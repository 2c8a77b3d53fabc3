// The desktop seams that headless tests replace: file dialogs, popup menus,
// print preview, colour dialog, opening URLs, and the gesture clock.
#include "BX_TestRegistry.h"
#include "BX_Util_Clock.h"
#include "BX_Util_Dialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

// Registering the enum as a metatype lets QTest keep it in a data column and lets QFETCH read it
// back. Without this line, addColumn<eFileMode> would not compile.
Q_DECLARE_METATYPE(BX_Util_Dialogs::eFileMode)

class TstSeams : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after every test function and every data row. Any provider or hook a test
    // installs, and the manual clock, is reset here before the next test, so the test bodies never
    // restore anything themselves.
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_Clock::useSystemClock();
    }

    // Each row pairs a dialog mode with what the fake provider answers and what the caller should
    // end up with. An empty answer plays the part of a cancelled dialog.
    void fileDialogs_data()
    {
        QTest::addColumn<BX_Util_Dialogs::eFileMode>("mode");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("expected");
        const QStringList one = {QStringLiteral("/tmp/a.bxdb")};
        QTest::newRow("open") << BX_Util_Dialogs::eFileOpen << one << one;
        QTest::newRow("open cancelled") << BX_Util_Dialogs::eFileOpen << QStringList() << QStringList();
        QTest::newRow("open many") << BX_Util_Dialogs::eFileOpenMany
                                   << QStringList{QStringLiteral("/tmp/a.mp4"), QStringLiteral("/tmp/b.mp4")}
                                   << QStringList{QStringLiteral("/tmp/a.mp4"), QStringLiteral("/tmp/b.mp4")};
        QTest::newRow("save") << BX_Util_Dialogs::eFileSave << one << one;
        QTest::newRow("directory") << BX_Util_Dialogs::eFileDirectory << QStringList{QStringLiteral("/tmp")}
                                   << QStringList{QStringLiteral("/tmp")};
    }
    void fileDialogs()
    {
        QFETCH(BX_Util_Dialogs::eFileMode, mode);
        QFETCH(QStringList, answer);
        QFETCH(QStringList, expected);
        BX_Util_Dialogs::FileRequest seen;
        // The provider keeps the request it receives for the checks below. It also writes a chosen
        // filter through the out-pointer, which shows that the caller's selectedFilter is filled
        // from the provider and not left empty.
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *selected) {
            seen = request;
            if (selected)
                *selected = QStringLiteral("Alle Dateien(*.*)");
            return answer;
        });
        const QString caption = QStringLiteral("Datenbank oeffnen");
        const QString filter = QStringLiteral("Bron Tex DataBase (*.bxdb);;Alle Dateien(*.*)");
        QString selectedFilter;
        QStringList result;
        // The single-result calls are appended to the list, so every mode is compared the same way
        // against the expected list.
        switch (mode) {
        case BX_Util_Dialogs::eFileOpen:
            result << BX_Util_Dialogs::getOpenFileName(nullptr, caption, QStringLiteral("/home"), filter, &selectedFilter);
            break;
        case BX_Util_Dialogs::eFileOpenMany:
            result = BX_Util_Dialogs::getOpenFileNames(nullptr, caption, QStringLiteral("/home"), filter, &selectedFilter);
            break;
        case BX_Util_Dialogs::eFileSave:
            result << BX_Util_Dialogs::getSaveFileName(nullptr, caption, QStringLiteral("/home"), filter, &selectedFilter);
            break;
        case BX_Util_Dialogs::eFileDirectory:
            result << BX_Util_Dialogs::getExistingDirectory(nullptr, caption, QStringLiteral("/home"));
            break;
        }
        // A cancelled single-file dialog gives one empty string. Removing it lets the "open
        // cancelled" row compare equal to an empty list.
        result.removeAll(QString());
        QCOMPARE(result, expected);
        QCOMPARE(seen.mode, mode);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.directory, QStringLiteral("/home"));
        // getExistingDirectory takes no filter and no selected-filter pointer, so those two checks
        // only apply to the file modes.
        if (mode != BX_Util_Dialogs::eFileDirectory) {
            QCOMPARE(seen.filter, filter);
            QCOMPARE(selectedFilter, QStringLiteral("Alle Dateien(*.*)"));
        }
    }

    // The hook stands in for the modal menu. execMenu must return whatever the hook picked, and it
    // must trigger that action only when the action is enabled.
    void menuHookTriggersTheChosenAction()
    {
        QMenu menu;
        QAction *edit = menu.addAction(QStringLiteral("Bearbeiten"));
        QAction *remove = menu.addAction(QStringLiteral("Entfernen"));
        remove->setEnabled(false);
        QSignalSpy editSpy(edit, &QAction::triggered);
        QSignalSpy removeSpy(remove, &QAction::triggered);
        QPoint seenAt;
        BX_Util_Dialogs::setMenuHook([&](QMenu *m, const QPoint &at) {
            seenAt = at;
            // Index 0 is "Bearbeiten", the first action added, so the compare below expects edit.
            return m->actions().at(0);
        });
        QCOMPARE(BX_Util_Dialogs::execMenu(&menu, QPoint(10, 20)), edit);
        QCOMPARE(seenAt, QPoint(10, 20));
        QCOMPARE(editSpy.count(), 1);

        // a disabled action is returned but not triggered, as a click would not
        BX_Util_Dialogs::setMenuHook([&](QMenu *m, const QPoint &) { return m->actions().at(1); });
        QCOMPARE(BX_Util_Dialogs::execMenu(&menu, QPoint()), remove);
        QCOMPARE(removeSpy.count(), 0);

        // A hook that picks nothing, and a null menu, must both give a null action.
        BX_Util_Dialogs::setMenuHook([](QMenu *, const QPoint &) { return nullptr; });
        QCOMPARE(BX_Util_Dialogs::execMenu(&menu, QPoint()), nullptr);
        QCOMPARE(BX_Util_Dialogs::execMenu(nullptr, QPoint()), nullptr);
    }

    // The print-preview hook must see the very dialog it was given and its result must be passed
    // through. A null dialog gives Rejected.
    void printPreviewColourAndUrl()
    {
        QDialog preview;
        QDialog *seen = nullptr;
        BX_Util_Dialogs::setPrintPreviewHook([&](QDialog *d) {
            seen = d;
            return int(QDialog::Accepted);
        });
        QCOMPARE(BX_Util_Dialogs::execPrintPreview(&preview), int(QDialog::Accepted));
        QCOMPARE(seen, &preview);
        QCOMPARE(BX_Util_Dialogs::execPrintPreview(nullptr), int(QDialog::Rejected));

        // darker() makes the answer differ from the initial colour, so a getColor that just handed
        // back its input would fail the compare.
        BX_Util_Dialogs::setColorProvider([](const QColor &initial, QWidget *, const QString &) {
            return initial.darker();
        });
        QCOMPARE(BX_Util_Dialogs::getColor(QColor(200, 100, 50)), QColor(200, 100, 50).darker());

        QList<QUrl> opened;
        // Records each URL, so both a web address and a local file are shown to go through the
        // same hook.
        BX_Util_Dialogs::setOpenUrlHook([&](const QUrl &url) {
            opened << url;
            return true;
        });
        QVERIFY(BX_Util_Dialogs::openUrl(QUrl(QStringLiteral("https://example.org/hilfe"))));
        QVERIFY(BX_Util_Dialogs::openUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/a.pdf"))));
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).toLocalFile(), QStringLiteral("/tmp/a.pdf"));
    }

    // Under the system clock only non-decreasing time can be checked. Under the manual clock, 1000
    // plus advance(499) gives 1499. A negative step of -600 leaves it at 1499, and useSystemClock
    // turns the manual mode off again.
    void manualClock()
    {
        const qint64 before = BX_Util_Clock::nowMs();
        QVERIFY(BX_Util_Clock::nowMs() >= before);
        QVERIFY(!BX_Util_Clock::isManual());
        BX_Util_Clock::setManual(1000);
        QVERIFY(BX_Util_Clock::isManual());
        QCOMPARE(BX_Util_Clock::nowMs(), qint64(1000));
        BX_Util_Clock::advance(499);
        QCOMPARE(BX_Util_Clock::nowMs(), qint64(1499));
        BX_Util_Clock::advance(-600); // never backwards
        QCOMPARE(BX_Util_Clock::nowMs(), qint64(1499));
        BX_Util_Clock::useSystemClock();
        QVERIFY(!BX_Util_Clock::isManual());
        QVERIFY(BX_Util_Clock::nowMs() >= before);
    }
};

// The Q_OBJECT class is declared inside this .cpp, so its moc output is included at the end of the
// file.
BX_TEST_CLASS(TstSeams)
#include "tst_seams.moc"
