// The import menu of the set-play editor lists the drawn set plays of the
// playbooks only when it is opened: it is there on the button from the first
// set play shown, lists what the file holds when it opens (also after another
// set play was accepted, another file opened or the language switched), and
// opening it leaves the edits in the editor as they were.
#include "BX_TestPlaybookView.h"

#include "BX_DB_Translator.h"
#include "BX_TestRegistry.h"
#include "BX_Test_ClubFixture.h"
#include "BX_Util_Dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using BX_TestPlaybook::PlaybookView;

namespace {
const QString drawnCode = QStringLiteral("B,500,500||Pass{||Wurf}");
const QString drawnEntry = QStringLiteral("Sperre - Positionsangriff");
}

class TstPlaybookImportListLater : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;

    QPushButton *importButton() const { return v->w<QPushButton>("pushButtonImportFrom"); }

    BX_DB_Entity *addDrawnSetPlay(const QString &name, const QString &code) const { return v->addDrawnSetPlay(name, code); }

    // opens the button's menu as a click on the button does and reads its entries
    QStringList openedEntries() const
    {
        QMenu *menu = importButton()->menu();
        if (!menu)
            return {QStringLiteral("<no menu>")};
        menu->popup(importButton()->mapToGlobal(QPoint(0, importButton()->height())));
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        menu->hide();
        return texts;
    }

    void trigger(const QString &entry) const
    {
        for (QAction *action : importButton()->menu()->actions())
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no entry ") + entry));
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

    void theButtonHasItsMenuAndTheListComesWhenItOpens()
    {
        QVERIFY(addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode));
        // the view shown, nothing chosen: the menu is there, nothing read
        QMenu *menu = importButton()->menu();
        QVERIFY(menu);
        QVERIFY(menu->actions().isEmpty());
        v->openSetPlay();
        QCOMPARE(importButton()->menu(), menu);
        QVERIFY(menu->actions().isEmpty());
        QCOMPARE(menu->objectName(), QStringLiteral("menuImport"));
        QVERIFY(menu->actions().isEmpty());

        QCOMPARE(openedEntries(), QStringList{drawnEntry});
        QVERIFY(!menu->styleSheet().isEmpty());
        QCOMPARE(v->body->importMenu(), menu);
        QCOMPARE(v->body->importCodes().size(), 1);
        QCOMPARE(QString(v->body->importCodes().first()), drawnCode);

        trigger(drawnEntry);
        QCOMPARE(v->root()->code(), drawnCode);
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Mitte"));
        QVERIFY(v->body->isDirty());
        // opened again without another set play shown: the same entries, once
        QCOMPARE(openedEntries(), QStringList{drawnEntry});
        QCOMPARE(importButton()->menu(), menu);
    }

    void aPressOnTheButtonListsBeforeTheMenuIsPlaced()
    {
        QVERIFY(addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode));
        v->openSetPlay();
        QMenu *menu = importButton()->menu();
        const int emptyWidth = menu->sizeHint().width();
        // the button places its menu by the menu's size when it is pressed:
        // the entries are there by then (not down, so it shows nothing here)
        emit importButton()->pressed();
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), drawnEntry);
        QVERIFY(menu->sizeHint().width() > emptyWidth);
        QVERIFY(!menu->isVisible());
    }

    void anAcceptedDrawingIsListedOnceAnotherSetPlayIsShown()
    {
        BX_DB_Entity *other = addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode);
        QVERIFY(other);
        v->openSetPlay();
        // the fixture's set play has no drawing yet: not listed
        QCOMPARE(openedEntries(), QStringList{drawnEntry});

        QTest::mouseClick(v->w<QToolButton>("toolButton_OffensePlayer"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(60, 60));
        const QString drawn = v->root()->code();
        QVERIFY(v->body->accept());
        QCOMPARE(v->storedCode(v->journey.fixture().setPlay), drawn);

        v->select(other, v->team());
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Sperre"));
        const QStringList entries = openedEntries();
        QCOMPARE(entries.size(), 2);
        QVERIFY(entries.contains(drawnEntry));
        QVERIFY(entries.contains(QStringLiteral("Kreuzen Mitte - Positionsangriff")));
        trigger(QStringLiteral("Kreuzen Mitte - Positionsangriff"));
        QCOMPARE(v->root()->code(), drawn);
    }

    void anotherFileListsItsOwnSetPlays()
    {
        QVERIFY(addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode));
        v->openSetPlay();
        QCOMPARE(openedEntries(), QStringList{drawnEntry});

        const QString second = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(second));
        BX_Util_Dialogs::setFileProvider(
            [second](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{second}; });
        v->journey.window()->on_databaseOpen();
        BX_Util_Dialogs::resetFileProvider();
        QCOMPARE(v->journey.window()->getDataBasePath(), second);
        v->journey.clickHeader(eViewPlaybook);
        QCOMPARE(v->view->body(), v->body);

        const QString otherCode = QStringLiteral("B,400,300||Welle");
        QVERIFY(addDrawnSetPlay(QStringLiteral("Zweite Welle"), otherCode));
        v->openSetPlay();
        QCOMPARE(openedEntries(), QStringList{QStringLiteral("Zweite Welle - Positionsangriff")});
        trigger(QStringLiteral("Zweite Welle - Positionsangriff"));
        QCOMPARE(v->root()->code(), otherCode);
    }

    void aLanguageSwitchKeepsTheListAndTranslatesTheMenu()
    {
        QVERIFY(addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode));
        v->openSetPlay();
        v->db()->getTranslator()->setLanguage(eLanguageHU);
        v->journey.window()->on_languageChanged();
        QCOMPARE(importButton()->text(), QStringLiteral("Importálás innen ..."));
        QCOMPARE(importButton()->menu()->title(), QStringLiteral("Importálás"));
        QCOMPARE(openedEntries(), QStringList{drawnEntry});
        trigger(drawnEntry);
        QCOMPARE(v->root()->code(), drawnCode);
        v->db()->getTranslator()->setLanguage(eLanguageDE);
        v->journey.window()->on_languageChanged();
    }

    void openingTheMenuLeavesPendingEditsAlone()
    {
        QVERIFY(addDrawnSetPlay(QStringLiteral("Sperre"), drawnCode));
        v->openSetPlay();
        QTest::mouseClick(v->w<QToolButton>("toolButton_OffensePlayer"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(60, 60));
        v->w<QLineEdit>("lineEditName")->setText(QStringLiteral("Kreuzen Mitte neu"));
        const QString drawn = v->root()->code();
        const int steps = v->body->undoSteps().size();
        QVERIFY(v->body->isDirty());

        // the list holds what the file holds: the pending drawing is not listed
        QCOMPARE(openedEntries(), QStringList{drawnEntry});
        QCOMPARE(v->root()->code(), drawn);
        QCOMPARE(v->body->undoSteps().size(), steps);
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Mitte neu"));
        QVERIFY(v->body->isDirty());

        QVERIFY(v->body->accept());
        QCOMPARE(v->storedCode(v->journey.fixture().setPlay), drawn);
        QCOMPARE(v->file(QStringLiteral("SELECT name FROM ausloesehandlung WHERE id = %1")
                             .arg(v->journey.fixture().setPlay)),
                 QStringList{QStringLiteral("Kreuzen Mitte neu")});
    }
};

BX_TEST_CLASS(TstPlaybookImportListLater)

#include "tst_importlistlater.moc"
