// What the window shows when its file goes wrong after the start, tried in
// the real main window on the club fixture: the file turned read-only under
// the open squad (an immutable file, as a drive that fails read-only), and
// another file chosen and refused. The coach's edits, the squad's rows and
// buttons and the explorer's tree stay as they were; the retry once the
// file takes writes again stores each value once.
#include "BX_DB_Refusal.h"
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_Test_FileFlags.h"
#include "BX_UI_ExplorerTreeWidget.h"
#include "BX_UI_WidgetExplorer.h"
#include "BX_Util_Dialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QTreeWidgetItemIterator>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

// the explorer's tree as lines: depth, text, open or closed, the current item marked
QStringList treeLines(BX_UI_Application *window)
{
    QStringList lines;
    QTreeWidget *tree = window->getExplorer()->tree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = 0;
        for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
            ++depth;
        lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0) + ((*it)->isExpanded() ? " [+]" : "")
                + ((*it) == tree->currentItem() ? " <" : "");
    }
    return lines;
}

// every button of the window a coach can see: name, text, shown, usable
QStringList buttonLines(BX_UI_Application *window)
{
    QStringList lines;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible())
            lines << QStringLiteral("%1|%2|%3").arg(button->objectName(), button->text()).arg(button->isEnabled());
    return lines;
}

}

class TstRefusedFileView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    // an immutable file left by a failed check could not even be deleted
    void cleanup()
    {
        BX_Test::ImmutableFlag::liftAll();
        BX_Util_Dialogs::resetFileProvider();
    }

    void fileTurnedReadOnlyKeepsEditsAndRows()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString teamCount = QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1").arg(t.team()->id);
        const QString added = QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'");
        const int before = t.file(teamCount).value(0).toInt();
        const QString gone = t.squadPlayer(0);
        emit t.db()->plusClicked();
        t.tapRow(t.proxyRowOf(gone));
        emit t.db()->minusClicked();
        const QStringList shown = t.shownNames();
        QVERIFY(shown.contains(QStringLiteral("_Neuer Spieler 1")));
        const QStringList tree = treeLines(t.journey.window());
        QVERIFY(tree.size() > 1);

        const QString path = t.journey.databasePath();
        BX_Test::ImmutableFlag immutable(path);
        if (!immutable.isActive())
            QSKIP("this file system (or this user) sets no immutable flag (chattr +i)");
        QSignalSpy changed(t.view, &BX_UI_ViewWidget::teamChanged);
        t.journey.answerNext({QStringLiteral("Ok")});
        const int boxes = t.journey.boxes().size();
        QVERIFY(!t.body->accept());
        // one message, and it says what happened: nothing is written, the edits wait
        QCOMPARE(t.journey.boxes().size(), boxes + 1);
        const QString text = t.journey.boxes().last().text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datenbank „%1“ oder ihr Ordner ist schreibgeschützt.").arg(path)),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("konnte nicht geschrieben werden")), qPrintable(text));
        QCOMPARE(changed.count(), 0);
        QVERIFY(t.body->isDirty());
        QCOMPARE(t.shownNames(), shown);
        QCOMPARE(treeLines(t.journey.window()), tree);
        // no journal waits to be played back
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-journal")));
        QCOMPARE(t.file(added), QStringList{"0"});
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});

        // the file takes writes again: the same edits are stored, each once
        immutable.lift();
        QVERIFY(t.body->accept());
        QCOMPARE(t.journey.boxes().size(), boxes + 1);
        QCOMPARE(t.file(added), QStringList{"1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '_Neuer Spieler 1'")
                            .arg(t.team()->id)),
                 QStringList{"1"});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '%2'")
                            .arg(t.team()->id)
                            .arg(gone)),
                 QStringList{"0"});
        QCOMPARE(t.file(teamCount), QStringList{QString::number(before)});
        QVERIFY(!t.body->isDirty());
    }

    void refusedOpenKeepsTheView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text file named .bxdb") << "text";
        QTest::newRow("read-only file") << "immutable";
        QTest::newRow("path over the limit") << "long";
    }

    // Another file chosen and refused: the box names the file once and says
    // the open one stays; the squad's rows and buttons, the explorer's tree
    // and its selection are as before, and the squad still takes edits.
    void refusedOpenKeepsTheView()
    {
        QFETCH(QString, kind);
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QStringList shown = t.shownNames();
        QVERIFY(!shown.isEmpty());
        BX_UI_Application *window = t.journey.window();
        const QStringList tree = treeLines(window);
        const QStringList buttons = buttonLines(window);
        const QString title = window->windowTitle();
        QVERIFY(!buttons.isEmpty());

        QTemporaryDir dir;
        QString chosen = dir.filePath(QStringLiteral("chosen.bxdb"));
        std::unique_ptr<BX_Test::ImmutableFlag> immutable;
        if (kind == QLatin1String("text")) {
            QFile file(chosen);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("Aufstellung für Samstag\n").repeated(40));
        } else if (kind == QLatin1String("immutable")) {
            // a copy of the open file (a second facade would take the window's connection)
            QVERIFY(QFile::copy(t.journey.databasePath(), chosen));
            immutable = std::make_unique<BX_Test::ImmutableFlag>(chosen);
            if (!immutable->isActive())
                QSKIP("this file system (or this user) sets no immutable flag (chattr +i)");
        } else {
            QString folder = dir.path();
            while (folder.size() + 101 < 522 - 20)
                folder += QLatin1Char('/') + QString(100, QLatin1Char('o'));
            QVERIFY(QDir().mkpath(folder));
            chosen = folder + QLatin1Char('/') + QString(522 - folder.size() - 6, QLatin1Char('n'))
                + QStringLiteral(".bxdb");
            QVERIFY(QFile::copy(t.journey.databasePath(), chosen));
        }
        BX_Util_Dialogs::setFileProvider([chosen](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{chosen};
        });
        t.journey.answerNext({QStringLiteral("Ok")});
        const int boxes = t.journey.boxes().size();
        window->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();

        QCOMPARE(t.journey.boxes().size(), boxes + 1);
        const QString text = t.journey.boxes().last().text;
        QCOMPARE(text.count(QDir::toNativeSeparators(chosen)), 1);
        QVERIFY2(text.endsWith(QStringLiteral("Die bisherige Datenbank bleibt geöffnet.")), qPrintable(text));
        // the cause, not a drive or network folder out of reach
        QVERIFY2(!text.contains(QStringLiteral("erreichbar")), qPrintable(text));
        QCOMPARE(window->getDataBasePath(), t.journey.databasePath());
        QCOMPARE(window->windowTitle(), title);
        // the view as it was
        QVERIFY(t.body->squadTable()->model());
        QCOMPARE(t.shownNames(), shown);
        QCOMPARE(t.view->getCurrentEntity(), t.team());
        QCOMPARE(buttonLines(window), buttons);
        QCOMPARE(treeLines(window), tree);

        // and it still works on the open file
        emit t.db()->plusClicked();
        QVERIFY(t.shownNames().contains(QStringLiteral("_Neuer Spieler 1")));
        QVERIFY(t.body->accept());
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name = '_Neuer Spieler 1'")),
                 QStringList{"1"});
    }
};

BX_TEST_CLASS(TstRefusedFileView)
#include "tst_refusedfileview.moc"
