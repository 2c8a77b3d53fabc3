// The web browser: typed text as addresses, which addresses are loaded, the
// back and forward history, bookmark recognition, what a selection loads,
// and the body on a real page with a local file.
#include "BX_TestSupport.h"
#include "../dialogs/BX_TestDialogsFixture.h"
#include "BX_DB_Current.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_TestRegistry.h"
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "BX_UI_WebBrowserLogic.h"
#include "BX_Util_Sizing.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <QDir>
#include <QtTest>

using namespace BX_TestDialogs;
using Logic = BX_UI_WebBrowserLogic;

// Registering the enum lets QTest::addColumn and QFETCH keep eOrigin values in the data tables of
// mayLoad; without it those two test functions do not compile.
Q_DECLARE_METATYPE(BX_UI_WebBrowserLogic::eOrigin)

class TstWebBrowserLogic : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // Expected results show how completion decides: a text with a dot or a port gets a scheme, an
    // existing absolute path becomes a file address, and a missing path or a single word stays as
    // typed.
    void urlFromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("address"); // "" for an invalid address
        // The file goes into the class's own temporary folder, so it still exists when
        // urlFromString runs this row after the data function has returned.
        const QString page = folder.filePath("seite.html");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<p>x</p>");
        file.close();
        QTest::newRow("bare host") << "handball.example.org" << "http://handball.example.org";
        QTest::newRow("bare host with path and blanks") << "  hv.example.org/spielplan " << "http://hv.example.org/spielplan";
        // The scheme is taken from the "ftp." start of the host, and the host is turned to lower
        // case, while the path keeps its case.
        QTest::newRow("an ftp host") << "FTP.example.org/pub" << "ftp://ftp.example.org/pub"; // hosts are lower case
        QTest::newRow("localhost with a port") << "localhost:8080/a" << "http://localhost:8080/a";
        QTest::newRow("a full address stays") << "https://www.example.org/x?y=1" << "https://www.example.org/x?y=1";
        QTest::newRow("an existing absolute path") << page << QUrl::fromLocalFile(page).toString();
        // The path names no file, so it is not turned into a file address; it stays a plain
        // relative address.
        QTest::newRow("a missing absolute path") << "/gibt/es/nicht" << "/gibt/es/nicht";
        QTest::newRow("a single word stays relative") << "handball" << "handball";
        QTest::newRow("nothing") << "   " << "";
    }
    void urlFromString()
    {
        QFETCH(QString, text);
        QFETCH(QString, address);
        const QUrl url = Logic::urlFromString(text);
        // An invalid result is compared as an empty string, so the blanks-only row can say "" for
        // no address at all.
        QCOMPARE(url.isValid() ? url.toString() : QString(), address);
    }

    // Whether an address may load depends on where it came from: a local file only when typed, our
    // own resources only as the start page, http and https from both, and script, data, ftp and
    // relative addresses never.
    void mayLoad_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Logic::eOrigin>("origin");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https bookmark") << "https://example.org/" << Logic::eOriginBookmark << true;
        QTest::newRow("http typed") << "http://example.org/" << Logic::eOriginTyped << true;
        QTest::newRow("typed file") << "file:///tmp/a.html" << Logic::eOriginTyped << true;
        QTest::newRow("file bookmark") << "file:///tmp/a.html" << Logic::eOriginBookmark << false;
        QTest::newRow("javascript bookmark") << "javascript:alert(1)" << Logic::eOriginBookmark << false;
        QTest::newRow("data bookmark") << "data:text/html,<b>x</b>" << Logic::eOriginBookmark << false;
        QTest::newRow("javascript typed") << "javascript:alert(1)" << Logic::eOriginTyped << false;
        QTest::newRow("ftp typed") << "ftp://ftp.example.org/" << Logic::eOriginTyped << false;
        QTest::newRow("relative word") << "handball" << Logic::eOriginTyped << false;
        QTest::newRow("our start page") << "qrc:/web/start.html" << Logic::eOriginStartPage << true;
        QTest::newRow("our resources as a bookmark") << "qrc:/web/start.html" << Logic::eOriginBookmark << false;
    }
    void mayLoad()
    {
        QFETCH(QString, address);
        QFETCH(Logic::eOrigin, origin);
        QFETCH(bool, allowed);
        // The address is parsed by QUrl alone, without completion, so "handball" stays a relative
        // address without a scheme.
        QCOMPARE(Logic::mayLoad(QUrl(address), origin), allowed);
    }


    // a stored address goes the same way as a typed one: completion first, then the check
    void storedAddressAfterCompletion_data()
    {
        // Each stored text is completed and then checked as a bookmark; case, blanks, control
        // characters and a host after the scheme must not let a script, data, vbscript or file
        // address through.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("upper-case script with blanks") << "  JavaScript:alert(1)  " << false;
        QTest::newRow("script with a host") << "javascript://example.org/%0Aalert(1)" << false;
        QTest::newRow("vbscript") << "vbscript:msgbox(1)" << false;
        QTest::newRow("data") << "data:text/html;base64,PGI+eDwvYj4=" << false;
        // The root folder always exists, so completion makes a file address of it, which a
        // bookmark may not load.
        QTest::newRow("an existing absolute path") << QDir::rootPath() << false;
        QTest::newRow("file with a host") << "file://localhost/etc/hostname" << false;
        QTest::newRow("control characters") << QString("java\tscript:alert(1)") << false;
        QTest::newRow("newline before the scheme") << QString("\njavascript:alert(1)") << false;
        // Sixty thousand characters in the path: the length alone does not make a web address
        // refused.
        QTest::newRow("very long page") << "https://example.org/" + QString(60000, QLatin1Char('a')) << true;
        QTest::newRow("bare host") << "www.example.org" << true;
    }
    void storedAddressAfterCompletion()
    {
        QFETCH(QString, stored);
        QFETCH(bool, allowed);
        const QUrl url = Logic::urlFromString(stored);
        // A text that completes to no valid address counts as refused as well.
        QCOMPARE(url.isValid() && Logic::mayLoad(url, Logic::eOriginBookmark), allowed);
    }

    // A back or forward step with ":x" stands for a page that reports another address x (a
    // redirect) instead of the history entry. Example row four: a, b, back gives history {a, b} at
    // index 0, with only forward possible.
    void history_data()
    {
        // v:x a new page reported, b back, f forward (each followed by the
        // page's report of the address it loads, as the view does)
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("forward");
        QTest::newRow("one page: no step back") << QStringList{"v:a"} << QStringList{"a"} << 0 << false << false;
        QTest::newRow("blank pages are not recorded")
            << QStringList{"v:about:blank", "v:a", "v:about:blank"} << QStringList{"a"} << 0 << false << false;
        QTest::newRow("the same address twice is one step")
            << QStringList{"v:a", "v:a"} << QStringList{"a"} << 0 << false << false;
        QTest::newRow("back") << QStringList{"v:a", "v:b", "b"} << QStringList{"a", "b"} << 0 << false << true;
        QTest::newRow("back and forward")
            << QStringList{"v:a", "v:b", "b", "f"} << QStringList{"a", "b"} << 1 << true << false;
        QTest::newRow("a new page after going back drops the forward part")
            << QStringList{"v:a", "v:b", "v:c", "b", "b", "v:d"} << QStringList{"a", "d"} << 1 << true << false;
        QTest::newRow("a redirect after back is no new step")
            << QStringList{"v:a", "v:b", "b:a2"} << QStringList{"a", "b"} << 0 << false << true;
        QTest::newRow("the report after that is a new step again")
            << QStringList{"v:a", "v:b", "b:a2", "v:c"} << QStringList{"a", "c"} << 1 << true << false;
    }
    // The steps are replayed on a fresh logic, then the history, its index and both directions are
    // compared with the row.
    void history()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, history);
        QFETCH(int, index);
        QFETCH(bool, back);
        QFETCH(bool, forward);
        Logic logic;
        for (const QString &step : steps) {
            if (step.startsWith("v:")) {
                logic.setUndoStep(step.mid(2));
            } else {
                // Every b or f in the table is a step the history allows, so an empty target makes
                // the row fail here instead of in the comparisons below.
                const QString target = step.at(0) == 'b' ? logic.back() : logic.forward();
                QVERIFY(!target.isEmpty());
                // the page reports what it loaded: the entry, or a redirect
                logic.setUndoStep(step.size() > 2 ? step.mid(2) : target);
            }
        }
        QCOMPARE(logic.getHistory(), history);
        QCOMPARE(logic.getHistoryIndex(), index);
        QCOMPARE(logic.canGoBack(), back);
        QCOMPARE(logic.canGoForward(), forward);
    }

    // A bookmark is recognised only by its stored address exactly as written: a missing trailing
    // slash or a host in other case finds none.
    void bookmarkRecognisedByExactAddress()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        QVERIFY(exec(*db, {"INSERT INTO web_browser VALUES (1, 'Verband', 'https://hv.example.org/', 1)"}));
        auto *model = static_cast<BX_DB_TableModelWebBrowser *>(db->getTableModel(eEntityWebBrowser));
        model->select();
        Logic logic;
        // The lookup captures the model pointer; the model belongs to db, which lives until finish
        // below.
        logic.setBookmarkLookup([model](const QString &address) { return model->urlFromString(address); });
        logic.setUndoStep("https://hv.example.org");
        QVERIFY(!logic.getCurrentLesezeichen()); // no trailing slash: another address
        logic.setUndoStep("https://hv.example.org/");
        QCOMPARE(logic.getCurrentLesezeichen(), model->getEntity(1));
        logic.setUndoStep("https://HV.example.org/");
        QVERIFY(!logic.getCurrentLesezeichen());
        finish(db);
    }

    // select takes the chosen entity, the team above it and whether the page is blank, and returns
    // whether to load, what and with which origin.
    void selectionLoads()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        QVERIFY(exec(*db, {"INSERT INTO web_browser VALUES (1, 'Verband', 'https://hv.example.org/', 1)"}));
        db->getTableModel(eEntityWebBrowser)->select();
        BX_DB_Entity *bookmark = entity(*db, eEntityWebBrowser, 1);
        BX_DB_Entity *team = entity(*db, eEntityTeam, 1);
        Logic logic;
        // a team on a blank page: the start page of the settings, by default ours
        Logic::Target target = logic.select(team, nullptr, true);
        QVERIFY(target.load);
        QCOMPARE(target.address, QStringLiteral("qrc:/web/start.html"));
        QCOMPARE(target.origin, Logic::eOriginStartPage);
        // a team while a page is shown keeps the page
        QVERIFY(!logic.select(team, nullptr, false).load);
        target = logic.select(bookmark, team, false);
        QVERIFY(target.load);
        QCOMPARE(target.address, QStringLiteral("https://hv.example.org/"));
        QCOMPARE(target.origin, Logic::eOriginBookmark);
        // the same bookmark under the same team again: nothing at all
        QVERIFY(!logic.select(bookmark, team, false).load);
        // Removing the team clears both the current team and the current bookmark.
        logic.removeEntity(team);
        QVERIFY(!logic.getCurrentLesezeichen() && !logic.getCurrentTeam());
        // The start page stored under this settings key replaces the built-in one on the next
        // blank selection.
        QSettings().setValue("BrontexWebStartPage", "https://start.example.org/");
        QCOMPARE(logic.select(nullptr, nullptr, true).address, QStringLiteral("https://start.example.org/"));
        finish(db);
    }
};

// The body on a real page (the engine runs headless without its sandbox).
class TstWebBrowserBody : public QObject
{
    Q_OBJECT

private slots:
    // Two bookmarks are stored: one with a script address and one with the file address of a page
    // written here; typing the file's path must load it and recognise bookmark 2, while the script
    // is refused.
    void typedLocalPageLoadsAndAStoredScriptIsRefused()
    {
        QTemporaryDir folder;
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        const QString page = folder.filePath("training.html");
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><h1>Training</h1></body></html>");
        file.close();
        QVERIFY(exec(*db, {"INSERT INTO web_browser VALUES (1, 'Skript', 'javascript:alert(1)', 1),"
                           " (2, 'Seite', '" + QUrl::fromLocalFile(page).toString() + "', 1)"}));
        db->getTableModel(eEntityWebBrowser)->select();
        {
            // The body lives in an inner block, so the widget is destroyed before finish closes
            // the database.
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            body.resize(800, 600);
            body.show();
            auto *line = body.findChild<QLineEdit *>("lineEditURL");
            auto *view = body.findChild<QWebEngineView *>("webEngineView");
            QVERIFY(line && view);
            // Back is disabled at first: nothing has been loaded yet.
            QVERIFY(!body.findChild<QPushButton *>("pushButtonUndo")->isEnabled());

            // the coach types the path of a local page
            line->setText(page);
            // Emitting editingFinished stands in for the Return key and starts completion and
            // loading.
            emit line->editingFinished();
            // Loading runs asynchronously, so the test waits until the logic reports the file
            // address or the event wait time runs out.
            QTRY_COMPARE_WITH_TIMEOUT(body.logic().getCurrentUrl(), QUrl::fromLocalFile(page).toString(), BX_Test::eventWaitMs());
            QCOMPARE(line->text(), QUrl::fromLocalFile(page).toString());
            // The loaded address is also stored in the database's current state.
            QCOMPARE(db->getCurrent()->currentURL, QUrl::fromLocalFile(page).toString());
            // the page is the stored address of bookmark 2
            QCOMPARE(body.logic().getCurrentLesezeichen(), entity(*db, eEntityWebBrowser, 2));

            // a bookmark that would run a script is refused with a message
            QVERIFY(!body.changeUrl("javascript:alert(1)", BX_UI_WebBrowserLogic::eOriginBookmark));
            QCOMPARE(boxes.log.size(), 1);
            QVERIFY(boxes.log.at(0).text.contains("javascript:alert(1)"));
            // Plain text format means the refused address is shown as it stands in the message.
            QCOMPARE(boxes.log.at(0).textFormat, Qt::PlainText);
            // After the refusal the view still shows the local page.
            QCOMPARE(view->url(), QUrl::fromLocalFile(page));
            // a stored local file is no web page either
            QVERIFY(!body.changeUrl(QUrl::fromLocalFile(page).toString(), BX_UI_WebBrowserLogic::eOriginBookmark));
        }
        finish(db);
    }

    // The database's shared increase and decrease signals change the browser's size index only
    // while the body is shown; index 6 gives zoom 1.7 and index 7, the largest, gives 2.0.
    void sharedZoomButtonsReachOnlyTheShownBrowser()
    {
        std::unique_ptr<BX_DataBase> db;
        Boxes boxes;
        QVERIFY(start(db, boxes));
        qRegisterMetaType<bool>("bool");
        BX_Util_Sizing *sizing = db->getSizing();
        sizing->setWebBrowserSizeIndex(6);
        {
            BX_UI_ViewWidget_WebBrowserBody body(db.get());
            // Loading a blank page gives the view a page, so the zoom of size index 6 can be read
            // from it.
            QVERIFY(body.changeUrl("about:blank", BX_UI_WebBrowserLogic::eOriginTyped));
            QCOMPARE(body.findChild<QWebEngineView *>("webEngineView")->zoomFactor(), 1.7);
            QSignalSpy enabled(db.get(), &BX_DataBase::enableDecreaseIncrease);
            emit db->increaseClicked(); // hidden: another view is current
            QCOMPARE(sizing->getWebBrowserSizeIndex(), 6);
            body.show();
            emit db->increaseClicked();
            QCOMPARE(sizing->getWebBrowserSizeIndex(), 7);
            // At index 7 the first argument of the last enable signal is false, since there is no
            // larger step, and the second stays true.
            QCOMPARE(enabled.last().at(0).toBool(), false); // no step beyond the largest size
            QCOMPARE(enabled.last().at(1).toBool(), true);
            emit db->increaseClicked();
            // A further increase at the largest index leaves it at 7.
            QCOMPARE(sizing->getWebBrowserSizeIndex(), 7);
            QCOMPARE(body.findChild<QWebEngineView *>("webEngineView")->zoomFactor(), 2.0);
            emit db->decreaseClicked();
            QCOMPARE(sizing->getWebBrowserSizeIndex(), 6);
            body.hide();
            // Hidden again, the body ignores the decrease, so the index stays 6.
            emit db->decreaseClicked();
            QCOMPARE(sizing->getWebBrowserSizeIndex(), 6);
        }
        finish(db);
    }
};

BX_TEST_CLASS(TstWebBrowserLogic)
BX_TEST_CLASS(TstWebBrowserBody)
#include "tst_webbrowser.moc"
