// The explorer's add popup: which buttons it offers for a selected kind in
// a view, how it is placed, and when it closes.
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_ExplorerMenu.h"
#include "BX_Util_Sizing.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

// Declaring the two enums as metatypes lets them serve as QTest data columns and QFETCH types.
Q_DECLARE_METATYPE(eEntityType)
Q_DECLARE_METATYPE(eViewMode)

namespace {

// Collects the texts of the active buttons that are visible, in getActiveButtons order, which
// buttons() compares as an ordered list.
QStringList shownTexts(const BX_UI_ExplorerMenu &menu)
{
    QStringList texts;
    for (const QPushButton *b : menu.getActiveButtons()) {
        if (b->isVisible())
            texts << b->text();
    }
    return texts;
}

}

class TstExplorerMenu : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Settings are cleared and the screen is forced to 1920 x 1080 at 96 dpi, so the pixel
        // sizes checked in geometry() do not depend on the machine running the test.
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        db = std::make_unique<BX_DataBase>(nullptr);
        menu = std::make_unique<BX_UI_ExplorerMenu>(db.get(), nullptr);
    }
    void cleanup()
    {
        // The menu was built with the database pointer, so it is destroyed before the database.
        menu.reset();
        db.reset();
        BX_Util_Sizing::clearScreenOverride();
    }
    void hiddenUntilShown();
    void buttons_data();
    void buttons();
    void geometry_data();
    void geometry();
    void reopeningHidesTheOldButton();
    void buttonsOnlyEmit();
    void closes();
    void updateLanguage();

private:
    std::unique_ptr<BX_DataBase> db;
    std::unique_ptr<BX_UI_ExplorerMenu> menu;
};

void TstExplorerMenu::hiddenUntilShown()
{
    // Before any showMenu the menu is a hidden frameless top-level window, and all seven of its
    // buttons are hidden too.
    QVERIFY(menu->isHidden());
    QVERIFY(menu->isWindow());
    QCOMPARE(menu->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);
    QCOMPARE(menu->findChildren<QPushButton *>().size(), 7);
    for (const QPushButton *b : menu->findChildren<QPushButton *>())
        QVERIFY(b->isHidden());
}

void TstExplorerMenu::buttons_data()
{
    QTest::addColumn<eEntityType>("kind");
    QTest::addColumn<eViewMode>("view");
    QTest::addColumn<QString>("second"); // empty: only "Neues Team"

    const QString spieler = QStringLiteral("Neuer Spieler");
    const QString termin = QStringLiteral("Neuer Termin");
    const QString spiel = QStringLiteral("Neues Spiel");
    const QString alh = QStringLiteral("Neue Auslösehandlung");
    const QString video = QStringLiteral("Neues Video");
    const QString url = QStringLiteral("Neues Lesezeichen");

    // "Neues Team" is always first; the second button depends on both the selected kind and the
    // view, and some pairs add none.
    QTest::newRow("nothing selected") << eEntityNone << eViewTeams << QString();
    QTest::newRow("set play, team view") << eEntityALH << eViewTeams << alh;
    QTest::newRow("set play, web view") << eEntityALH << eViewWebBrowser << alh;
    // Rows are named by the enum's number. Liga, Saison and Verein get a second button only in the
    // games and video views.
    for (eEntityType k : {eEntityLiga, eEntitySaison, eEntityVerein}) {
        const QByteArray name = QByteArray::number(int(k));
        QTest::addRow("kind %s, games view", name.constData()) << k << eViewSpiele << spiel;
        QTest::addRow("kind %s, video view", name.constData()) << k << eViewVideoTool << video;
        QTest::addRow("kind %s, team view", name.constData()) << k << eViewTeams << QString();
        QTest::addRow("kind %s, appointments view", name.constData()) << k << eViewTermine << QString();
        QTest::addRow("kind %s, playbook view", name.constData()) << k << eViewPlaybook << QString();
        QTest::addRow("kind %s, web view", name.constData()) << k << eViewWebBrowser << QString();
    }
    QTest::newRow("game, playbook view") << eEntitySpiel << eViewPlaybook << spiel;
    QTest::newRow("player, games view") << eEntitySpieler << eViewSpiele << spieler;
    QTest::newRow("player, web view") << eEntitySpieler << eViewWebBrowser << spieler;
    QTest::newRow("team, team view") << eEntityTeam << eViewTeams << spieler;
    QTest::newRow("team, appointments view") << eEntityTeam << eViewTermine << termin;
    QTest::newRow("team, games view") << eEntityTeam << eViewSpiele << spiel;
    QTest::newRow("team, playbook view") << eEntityTeam << eViewPlaybook << alh;
    QTest::newRow("team, video view") << eEntityTeam << eViewVideoTool << video;
    QTest::newRow("team, web view") << eEntityTeam << eViewWebBrowser << url;
    // With no view, even a team adds nothing beyond the team button.
    QTest::newRow("team, no view") << eEntityTeam << eViewNone << QString();
    QTest::newRow("appointment, team view") << eEntityTermin << eViewTeams << termin;
    QTest::newRow("video, games view") << eEntityVideo << eViewSpiele << video;
    QTest::newRow("bookmark, team view") << eEntityWebBrowser << eViewTeams << url;
    // These kinds never add a second button, whatever their view.
    QTest::newRow("team class") << eEntityMannschaft << eViewTeams << QString();
    QTest::newRow("situation") << eEntitySituation << eViewPlaybook << QString();
    QTest::newRow("clip") << eEntityClip << eViewVideoTool << QString();
    QTest::newRow("squad entry") << eEntityTeamSpieler << eViewTeams << QString();
}

void TstExplorerMenu::buttons()
{
    QFETCH(eEntityType, kind);
    QFETCH(eViewMode, view);
    QFETCH(QString, second);
    menu->showMenu(kind, view, QPoint(100, 200));
    QVERIFY(menu->isVisible());
    QStringList expected = {QStringLiteral("Neues Team")};
    if (!second.isEmpty())
        expected << second;
    QCOMPARE(shownTexts(*menu), expected);
    // no other button shows
    int visible = 0;
    for (const QPushButton *b : menu->findChildren<QPushButton *>())
        visible += b->isVisible() ? 1 : 0;
    QCOMPARE(visible, expected.size());
}

void TstExplorerMenu::geometry_data()
{
    QTest::addColumn<eEntityType>("kind");
    QTest::addColumn<int>("buttonCount");
    QTest::newRow("one button") << eEntityNone << 1;
    QTest::newRow("two buttons") << eEntityTeam << 2;
}

void TstExplorerMenu::geometry()
{
    QFETCH(eEntityType, kind);
    QFETCH(int, buttonCount);
    const QPoint anchor(300, 150);
    menu->showMenu(kind, eViewTeams, anchor);
    // the line height of the 19 px button font (1080 x 0.018) on this machine
    QFont font = menu->button(BX_UI_ExplorerMenu::ButtonTeam)->font();
    font.setPixelSize(19);
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    int widest = 0;
    for (const QPushButton *b : menu->getActiveButtons())
        widest = qMax(widest, metrics.boundingRect(b->text()).width());
    // Worked: with the widest text 100 px and h 22, w is 124. The menu is then 124 + 22 + 32 = 178
    // wide, and each button is 158 x 34 at y = 10 + i x 44. Two buttons make the menu 2 x 44 + 20
    // = 108 high.
    const int w = widest + 24;

    QCOMPARE(menu->getActiveButtons().size(), buttonCount);
    // The menu sits 10 px right of the anchor at the same height: (300, 150) becomes (310, 150).
    QCOMPARE(menu->pos(), QPoint(310, 150));
    QCOMPARE(menu->size(), QSize(w + h + 32, buttonCount * (h + 22) + 20));
    for (int i = 0; i < buttonCount; ++i) {
        const QPushButton *b = menu->getActiveButtons().at(i);
        QCOMPARE(b->geometry(), QRect(10, 10 + i * (h + 22), w + h + 12, h + 12));
        QCOMPARE(b->iconSize(), QSize(19, 19));
    }
    // The style sheet prefix is compared verbatim, including the 19 px font size derived for this
    // screen.
    QVERIFY(menu->styleSheet().startsWith(
        QStringLiteral("QFrame { color: #ffffff; Text-align:center; background-color: rgba( 0, 0, 0, 60% ); "
                       "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; font-style: normal; "
                       "font-size: 19px; font-weight: bold; }QPushButton { color: #bbbbbb;")));
}

void TstExplorerMenu::reopeningHidesTheOldButton()
{
    // Bookmark in the web view shows the URL button. Reopening for a player in the team view must
    // hide it again, so each showMenu resets the previous call's buttons.
    menu->showMenu(eEntityWebBrowser, eViewWebBrowser, QPoint());
    QVERIFY(menu->button(BX_UI_ExplorerMenu::ButtonURL)->isVisible());
    menu->showMenu(eEntitySpieler, eViewTeams, QPoint());
    QVERIFY(!menu->button(BX_UI_ExplorerMenu::ButtonURL)->isVisible());
    QCOMPARE(shownTexts(*menu), (QStringList{QStringLiteral("Neues Team"), QStringLiteral("Neuer Spieler")}));
}

void TstExplorerMenu::buttonsOnlyEmit()
{
    // Pairs each button with the signal its click must emit. Each button is clicked in code while
    // the menu is still hidden.
    const QList<QPair<BX_UI_ExplorerMenu::eButton, void (BX_UI_ExplorerMenu::*)()>> signalOf = {
        {BX_UI_ExplorerMenu::ButtonTeam, &BX_UI_ExplorerMenu::addTeam},
        {BX_UI_ExplorerMenu::ButtonSpieler, &BX_UI_ExplorerMenu::addSpieler},
        {BX_UI_ExplorerMenu::ButtonTermin, &BX_UI_ExplorerMenu::addTermin},
        {BX_UI_ExplorerMenu::ButtonSpiel, &BX_UI_ExplorerMenu::addSpiel},
        {BX_UI_ExplorerMenu::ButtonALH, &BX_UI_ExplorerMenu::addALH},
        {BX_UI_ExplorerMenu::ButtonVideo, &BX_UI_ExplorerMenu::addVideo},
        {BX_UI_ExplorerMenu::ButtonURL, &BX_UI_ExplorerMenu::addURL}};
    for (const auto &pair : signalOf) {
        // A new spy per button means each count covers that button's signal alone.
        QSignalSpy spy(menu.get(), pair.second);
        menu->button(pair.first)->click();
        QCOMPARE(spy.count(), 1);
    }
}

void TstExplorerMenu::closes()
{
    menu->showMenu(eEntityTeam, eViewSpiele, QPoint(10, 10));
    QVERIFY(menu->isVisible());
    // Emitting the database's killAllMenus closes an open menu, so the menu listens to that
    // signal.
    emit db->killAllMenus();
    QVERIFY(!menu->isVisible());
    menu->showMenu(eEntityTeam, eViewSpiele, QPoint(10, 10));
    // Calling the slot directly hides the menu as well.
    menu->on_hideMenu();
    QVERIFY(!menu->isVisible());
}

void TstExplorerMenu::updateLanguage()
{
    QTranslator english;
    // The English translation is loaded from res beside the test executable; if the load fails the
    // test stops here.
    QVERIFY(english.load(QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_en.qm")));
    QCoreApplication::installTranslator(&english);
    menu->updateLanguage();
    // The translator is removed right after updateLanguage, yet the English texts stay. The texts
    // are therefore set at updateLanguage time, not at showMenu.
    QCoreApplication::removeTranslator(&english);
    menu->showMenu(eEntityTeam, eViewPlaybook, QPoint());
    QCOMPARE(shownTexts(*menu), (QStringList{QStringLiteral("New team"), QStringLiteral("New set play")}));
    // The hidden URL button was translated as well.
    QCOMPARE(menu->button(BX_UI_ExplorerMenu::ButtonURL)->text(), QStringLiteral("New bookmark"));
    // With no translator installed, a second update brings back the German source texts.
    menu->updateLanguage();
    QCOMPARE(menu->button(BX_UI_ExplorerMenu::ButtonTeam)->text(), QStringLiteral("Neues Team"));
}

BX_TEST_CLASS(TstExplorerMenu)
#include "tst_explorermenu.moc"
