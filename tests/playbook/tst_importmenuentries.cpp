// The entries of the set-play editor's import menu are set play names as
// the coach typed or a file brought them: an '&', a tab or a very long name
// shows as written and keeps the menu on the screen, a file with hundreds
// of drawn set plays keeps the menu within the screen too, and the entry
// chosen brings exactly that set play's drawing.
#include "BX_TestPlaybookView.h"

#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Util_Dialogs.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

using BX_TestPlaybook::PlaybookView;

class TstPlaybookImportMenuEntries : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;

    QPushButton *importButton() const { return v->w<QPushButton>("pushButtonImportFrom"); }

    BX_DB_Entity *addDrawnSetPlay(const QString &name, const QString &code) const { return v->addDrawnSetPlay(name, code); }

    QRect screenArea() const
    {
        const QScreen *screen = importButton()->screen();
        return screen ? screen->availableGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    }

private slots:
    void init()
    {
        v = BX_TestPlaybook::freshView();
        QVERIFY(v);
    }
    void cleanup()
    {
        BX_TestPlaybook::closeUnsaved(v);
    }

    // the entry shows the name as written, takes no shortcut key from it,
    // and brings the drawing of that set play
    void anEntryShowsTheNameAsWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ampersand") << QStringLiteral("Kreuzen & Sperren") << QStringLiteral("Kreuzen & Sperren");
        QTest::newRow("ampersand before a letter") << QStringLiteral("K&M") << QStringLiteral("K&M");
        QTest::newRow("html") << QStringLiteral("<b>Welle</b> &amp;") << QStringLiteral("<b>Welle</b> &amp;");
        QTest::newRow("tab") << QStringLiteral("Links\tRechts") << QStringLiteral("Links Rechts");
        QTest::newRow("right to left") << QStringLiteral("\u05DE\u05E1\u05DA") << QStringLiteral("\u05DE\u05E1\u05DA");
    }
    void anEntryShowsTheNameAsWritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        const QString code = QStringLiteral("B,321,123||Pass");
        QVERIFY(addDrawnSetPlay(name, code));
        v->openSetPlay();
        QMenu *menu = v->body->importMenu();
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().replace(QStringLiteral("&&"), QStringLiteral("&")).startsWith(shown + QStringLiteral(" - ")))
                entry = action;
        QVERIFY2(entry, qPrintable(QStringLiteral("no entry for ") + shown));
        QVERIFY2(QKeySequence::mnemonic(entry->text()).isEmpty(), qPrintable(entry->text()));
        QVERIFY(!entry->text().contains(QLatin1Char('\t')));
        entry->trigger();
        QCOMPARE(v->root()->code(), code);
        // the editor's own set play keeps its name
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Mitte"));
    }

    void aVeryLongNameKeepsTheMenuOnTheScreen()
    {
        const QString name = QString(QStringLiteral("Kreuzen Mitte lang ")).repeated(16); // 304 characters
        const QString code = QStringLiteral("B,111,222||Lang");
        QVERIFY(addDrawnSetPlay(name, code));
        v->openSetPlay();
        QMenu *menu = v->body->importMenu();
        QVERIFY(menu);
        menu->ensurePolished();
        QVERIFY2(menu->sizeHint().width() <= screenArea().width(),
                 qPrintable(QStringLiteral("menu %1 wide, screen %2").arg(menu->sizeHint().width()).arg(screenArea().width())));
        QCOMPARE(menu->actions().size(), 1);
        QAction *entry = menu->actions().first();
        // the whole name in the entry's tip
        QVERIFY(entry->toolTip().startsWith(name.trimmed()));
        entry->trigger();
        QCOMPARE(v->root()->code(), code);
    }

    // hundreds of drawn set plays: the menu stays within the screen and the
    // last entry brings the last set play's drawing
    void hundredsOfSetPlaysStayOnTheScreen()
    {
        const int count = 300;
        for (int i = 0; i < count; ++i)
            QVERIFY(addDrawnSetPlay(QStringLiteral("Spielzug %1").arg(i, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("B,%1,100||Zug").arg(i)));
        v->openSetPlay();
        QMenu *menu = importButton()->menu();
        QVERIFY(menu);
        menu->popup(importButton()->mapToGlobal(QPoint(0, importButton()->height())));
        QVERIFY(menu->isVisible());
        const QRect area = screenArea();
        const QRect shown = menu->geometry();
        menu->hide();
        QCOMPARE(menu->actions().size(), count);
        QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("menu at %1,%2 %3x%4 on a screen of %5x%6")
                                                      .arg(shown.x()).arg(shown.y()).arg(shown.width())
                                                      .arg(shown.height()).arg(area.width()).arg(area.height())));
        // the entries are the file's set plays by name, each with its own drawing
        const QList<BX_Util_String> &codes = v->body->importCodes();
        for (int i : {0, 150, count - 1}) {
            const QString name = QStringLiteral("Spielzug %1").arg(i, 3, 10, QLatin1Char('0'));
            int at = -1;
            for (int a = 0; a < menu->actions().size(); ++a)
                if (menu->actions().at(a)->text().startsWith(name + QStringLiteral(" - ")))
                    at = a;
            QVERIFY2(at >= 0, qPrintable(name));
            QCOMPARE(QString(codes.at(at)), QStringLiteral("B,%1,100||Zug").arg(i));
            menu->actions().at(at)->trigger();
            QCOMPARE(v->root()->code(), QStringLiteral("B,%1,100||Zug").arg(i));
        }
    }
};

BX_TEST_CLASS(TstPlaybookImportMenuEntries)

#include "tst_importmenuentries.moc"
