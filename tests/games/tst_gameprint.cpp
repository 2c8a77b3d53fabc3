// The printed sheets of a game: the recording template's and the evaluation
// sheet's layout numbers on a recording device, the cells of a known game,
// both sheets as PDF read back with poppler's tools (page, header, labels,
// players, figures), the printer path through the preview, the failure
// path, and the export buttons per selection.
#include "BX_Test_Pdf.h"
#include "BX_Test_RecordingDevice.h"
#include "BX_TestGamesFixture.h"
#include "BX_TestRegistry.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityVerein.h"
#include "BX_DB_Translator.h"
#include "BX_UI_ViewWidget_Spiel.h"
#include "BX_UI_ViewWidget_SpielBody.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnung.h"
#include "BX_UI_ViewWidget_SpielBodyAufzeichnungen.h"
#include "BX_UI_ViewWidget_SpielPrinter.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using BX_Test::RecordedOp;
using BX_Test::RecordingDevice;
using BX_TestGames::player;
using Printer = BX_UI_ViewWidget_SpielPrinter;

namespace {

// Game 1, home (team 1: Anna 1 goalkeeper, Bea 7, Cara 9) against guest
// (team 2: Dora 12 goalkeeper, Eva 5). First half: Bea scores, Cara misses;
// the guest scores through Eva, then loses the ball without a finisher.
// Second half: Bea scores from a first-wave attack. Bea is on court in the
// first attack, Cara in attack only.
void recordActions(BX_DB_EntitySpiel *game)
{
    BX_DB_EntitySpielSpieler *bea = player(game, 0, QStringLiteral("Bea Kim"));
    BX_DB_EntitySpielSpieler *cara = player(game, 0, QStringLiteral("Cara Lind"));
    BX_DB_EntitySpielSpieler *eva = player(game, 1, QStringLiteral("Eva Noll"));
    game->setSpielerAngriffAction(0, 0, 0, bea, eActionTor, false);
    game->setSpielerAngriffAction(0, 1, 0, cara, eActionFehlwurf, false);
    game->setSpielerAngriffAction(0, 0, 1, eva, eActionTor, false);
    game->setSpielerAngriffAction(0, 1, 1, nullptr, eActionPassfehler, false);
    game->setSpielerAngriffAction(1, 0, 0, bea, eActionTor, false);
    game->get_Master(0)->getAction(1, 0)->angriff = eAngriff1Welle;
    bea->getAction(0, 0)->status = eActionStatusAktiv;
    cara->getAction(0, 0)->status = eActionStatusAngriff;
    game->setStatsDirty();
}

// adds players to a side until it has this many
void fillSide(BX_DB_EntitySpiel *game, int side, int players)
{
    for (int i = game->nSpieler(side); i < players; ++i)
        game->insertSpielSpieler(BX_Util_String(QStringLiteral("Ersatz %1").arg(i)), side);
}

QSettings settings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

bool hasPoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

// the rectangles drawn exactly at this place
int rectsAt(const RecordingDevice &device, const QRect &rect)
{
    int count = 0;
    for (const RecordedOp &op : device.rects())
        count += op.rect == rect ? 1 : 0;
    return count;
}

RecordedOp rectAt(const RecordingDevice &device, const QRect &rect)
{
    for (const RecordedOp &op : device.rects())
        if (op.rect == rect)
            return op;
    return RecordedOp{RecordedOp::eNewPage};
}

}

class TstGamePrinterLayout : public QObject
{
    Q_OBJECT

    BX_TestGame::Fixture fixture;
    BX_DB_EntitySpiel *game = nullptr;

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init()
    {
        BX_Test::clearSettings();
        QVERIFY(fixture.open());
        game = fixture.selectGame(1, 1);
        QVERIFY(game);
    }

    // The template: rows = sheet height / (2 x max(n, 14) + 7), columns of
    // 1.2 rows, at most 47 of them; the legend takes the last 8.
    void templateLayout_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("attacks");
        QTest::addColumn<int>("legendLeft");
        QTest::addColumn<int>("opponentTop");
        QTest::addColumn<int>("pen");
        // sheet at (50, 100); top = 100 + half a row
        QTest::newRow("3 players: 11 blank rows") << 3 << 1000 << 700 << false << 20 << 24 << 34 << 842 << 730 << 1;
        QTest::newRow("on a printer") << 3 << 1000 << 700 << true << 20 << 24 << 34 << 842 << 730 << 15;
        QTest::newRow("wide sheet: 47 columns") << 3 << 2000 << 700 << false << 20 << 24 << 40 << 986 << 730 << 1;
        QTest::newRow("16 players: no blank row") << 16 << 1000 << 780 << false << 20 << 24 << 34 << 842 << 810 << 1;
        QTest::newRow("narrow: legend over the tally") << 3 << 600 << 700 << false << 20 << 24 << 18 << 458 << 730
                                                        << 1;
        QTest::newRow("rounding down") << 3 << 1007 << 713 << false << 20 << 24 << 34 << 842 << 730 << 1;
    }
    void templateLayout()
    {
        QFETCH(int, players);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, print);
        QFETCH(int, rowHeight);
        QFETCH(int, columnWidth);
        QFETCH(int, attacks);
        QFETCH(int, legendLeft);
        QFETCH(int, opponentTop);
        QFETCH(int, pen);
        fillSide(game, 0, players);
        QCOMPARE(game->nSpieler(0), players);

        RecordingDevice device(2200, 1000);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(50, 100, width, height);
        printer.printVorlage(sheet, &painter, print);
        painter.end();

        QCOMPARE(printer.rowHeight(), rowHeight);
        QCOMPARE(printer.columnWidth(), columnWidth);
        const int rows = qMax(players, 14);
        QCOMPARE(printer.playerCount() + printer.blankRows(), rows);
        const int top = 100 + rowHeight / 2;
        // name cells: the header and one per player or blank row, in both tables
        for (int r = 0; r <= rows; ++r) {
            QCOMPARE(rectsAt(device, QRect(50, top + r * rowHeight, 6 * columnWidth, rowHeight)), 1);
            QCOMPARE(rectsAt(device, QRect(50, top + (rows + 2 + r) * rowHeight, 6 * columnWidth, rowHeight)), 1);
        }
        QCOMPARE(rectsAt(device, QRect(50, top + (rows + 1) * rowHeight, 6 * columnWidth, rowHeight)), 0);
        // the attack numbers run from 1 to the last column
        const QStringList texts = device.textList();
        QVERIFY(texts.contains(QString::number(attacks)));
        QVERIFY(!texts.contains(QString::number(attacks + 1)));
        const RecordedOp last = device.firstText(QString::number(attacks));
        QCOMPARE(device.cellOf(last),
                 QRect(50 + (6 + attacks) * columnWidth, top + (rows + 2) * rowHeight, columnWidth, rowHeight));
        // the legend's frames, eight columns wide at the right end
        const RecordedOp tor = device.firstText(QStringLiteral("X"));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("TO"))),
                 QRect(legendLeft, top + 6 * rowHeight, 8 * columnWidth, rowHeight));
        QVERIFY(tor.kind == RecordedOp::eText);
        // the three opponent rows under the last player or blank row
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Gegneraktion"))),
                 QRect(50, opponentTop, 7 * columnWidth, rowHeight));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Assist-Nr."))),
                 QRect(50, opponentTop + 2 * rowHeight, 7 * columnWidth, rowHeight));
        for (const RecordedOp &op : device.rects())
            QCOMPARE(op.penWidth, pen);
    }

    // Header texts, the struck-out "7m", the legend, and the fills of the
    // rows: goalkeeper light blue, field player and blank rows light green,
    // opponent rows light rose, tally boxes unfilled.
    void templateCells()
    {
        static_cast<BX_DB_EntitySpieler *>(player(game, 0, QStringLiteral("Bea Kim"))->getSpieler())
            ->setDatum(BX_Util_Date(QDate(2001, 4, 3)));
        RecordingDevice device(2200, 1000);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(0, 0, 1000, 700); // rows of 20, columns of 24, top 10
        printer.printVorlage(sheet, &painter, false);
        painter.end();

        const QStringList texts = device.textList();
        for (const QString &label : {"Name", "Nr.", "Geb.-Datum", "X", "+", "I", "T", "A", "Tor", "Assist", "Fehlwurf",
                                     "7m-Tor", "7m-Fehlwurf", "Technischer Fehler", "Offensivfoul", "Kreisübertritt",
                                     "Schrittfehler", "Doppeldribbling", "Passives Spiel", "Fangfehler", "Passfehler",
                                     "Gegneraktion", "Spieler-Nr.", "Assist-Nr.", "Anna Berg", "Bea Kim", "Cara Lind"})
            QVERIFY2(texts.contains(label), qPrintable(label));
        // a legend line per code, the ball-handling errors' letter "A" too
        QCOMPARE(texts.count(QStringLiteral("=")), 14);
        QVERIFY(!texts.contains(QStringLiteral("Dora Maas")));
        // the tally header's second "7m" is struck out, so is the legend's fifth key
        QList<bool> struck;
        for (const RecordedOp &op : device.texts())
            if (op.text.trimmed() == QStringLiteral("7m"))
                struck << op.strikeOut;
        QCOMPARE(struck, (QList<bool>{false, true, false, true}));
        // players in the game's order here (no table): Anna, Bea, Cara
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Bea Kim"))), QRect(0, 50, 144, 20));
        // her shirt number and birth date beside her name; Anna has no birth date
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("7"))), QRect(144, 50, 24, 20));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("03.04.2001"))), QRect(168, 50, 96, 20));
        QCOMPARE(texts.count(QStringLiteral("03.04.2001")), 1);
        QCOMPARE(device.firstText(QStringLiteral("Bea Kim")).weight, int(QFont::Normal));
        QCOMPARE(device.firstText(QStringLiteral("Gegneraktion")).weight, int(QFont::Bold));
        // tally boxes: unfilled
        QCOMPARE(rectAt(device, QRect(11 * 24, 30, 48, 20)).brushColor, QColor(Qt::transparent));
        QCOMPARE(rectAt(device, QRect(0, 30, 144, 20)).brushColor, Printer::cream);
        // attack grid (top 10 + 16 rows): Anna row 1, Bea row 2, blank row 4, opponent rows 15 to 17
        const int grid = 10 + 16 * 20;
        QCOMPARE(rectAt(device, QRect(7 * 24, grid + 20, 24, 20)).brushColor, Printer::lightBlue);
        QCOMPARE(rectAt(device, QRect(7 * 24, grid + 40, 24, 20)).brushColor, Printer::lightGreen);
        QCOMPARE(rectAt(device, QRect(7 * 24, grid + 80, 24, 20)).brushColor, Printer::lightGreen);
        QCOMPARE(rectAt(device, QRect(0, grid + 80, 144, 20)).brushColor, Printer::cream);
        QCOMPARE(rectAt(device, QRect(40 * 24, grid + 15 * 20, 24, 20)).brushColor, Printer::lightRose);
        QCOMPARE(rectAt(device, QRect(40 * 24, grid + 17 * 20, 24, 20)).brushColor, Printer::lightRose);
        QCOMPARE(rectsAt(device, QRect(41 * 24, grid + 17 * 20, 24, 20)), 0);
        QCOMPARE(device.firstText(QStringLiteral("Tor")).kind, RecordedOp::eText);
    }

    // The evaluation sheet: rows = sheet height / (4 x max(n, 14) + 14),
    // columns = sheet width / (attack columns + 6), then the cells brought
    // to a height of three quarters of their width.
    void evaluationLayout_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("print");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("columnWidth");
        QTest::addColumn<int>("secondHalfTop");
        QTest::addColumn<int>("pen");
        // sheet at (50, 100)
        QTest::newRow("high sheet: shorter rows") << 3 << 2 << 745 << 1000 << false << 13 << 18 << 574 << 1;
        QTest::newRow("on a printer") << 3 << 2 << 745 << 1000 << true << 13 << 18 << 574 << 10;
        QTest::newRow("wide sheet: narrower columns") << 3 << 2 << 745 << 700 << false << 10 << 13 << 465 << 1;
        QTest::newRow("exactly three quarters") << 3 << 2 << 800 << 1050 << false << 15 << 20 << 647 << 1;
        QTest::newRow("34 slots keep 34 columns") << 3 << 34 << 745 << 1000 << false << 13 << 18 << 574 << 1;
        QTest::newRow("40 slots: 40 columns") << 3 << 40 << 745 << 1000 << false << 12 << 16 << 538 << 1;
        QTest::newRow("16 players") << 16 << 2 << 745 << 1000 << false << 11 << 14 << 545 << 1;
    }
    void evaluationLayout()
    {
        QFETCH(int, players);
        QFETCH(int, slotCount);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, print);
        QFETCH(int, rowHeight);
        QFETCH(int, columnWidth);
        QFETCH(int, secondHalfTop);
        QFETCH(int, pen);
        fillSide(game, 0, players);
        recordActions(game);
        if (slotCount > 2)
            QVERIFY(game->setNActions(0, slotCount));
        QVERIFY(game->updateAuswertung(nullptr));

        RecordingDevice device(1000, 1200);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(50, 100, width, height);
        printer.printAuswertung(sheet, &painter, print);
        painter.end();

        QCOMPARE(printer.rowHeight(), rowHeight);
        QCOMPARE(printer.columnWidth(), columnWidth);
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("2. Halbzeit"))),
                 QRect(50, secondHalfTop, 6 * columnWidth, rowHeight));
        // the first half's table has a numbered cell per slot of the half, no more
        const QStringList texts = device.textList();
        QVERIFY(texts.contains(QString::number(slotCount)));
        QVERIFY(!texts.contains(QString::number(slotCount + 1)));
        for (const RecordedOp &op : device.rects())
            if (op.rect.height() == rowHeight) // (a half cell's fill draws no outline)
                QCOMPARE(op.penWidth, pen);
    }

    // The summary under the two halves lists every player: a side of 12 or
    // more players gets rows low enough that its last row still ends on the
    // sheet, above the page's bottom margin.
    void evaluationEndsOnTheSheet_data()
    {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("columnWidth");
        // the evaluation's sheet on an A4 page at 100 dots per inch
        QTest::newRow("3 players") << 3 << 745 << 1029 << 13 << 18;
        // (the summary's legend under it takes five rows more)
        QTest::newRow("14 players") << 14 << 720 << 910 << 11 << 14;
        QTest::newRow("16 players") << 16 << 745 << 1029 << 11 << 14;
        QTest::newRow("25 players") << 25 << 745 << 1029 << 8 << 10;
    }
    void evaluationEndsOnTheSheet()
    {
        QFETCH(int, players);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rowHeight);
        QFETCH(int, columnWidth);
        fillSide(game, 0, players);
        recordActions(game);
        QVERIFY(game->updateAuswertung(nullptr));
        RecordingDevice device(1200, 1400);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(41, 105, width, height);
        printer.printAuswertung(sheet, &painter, false);
        painter.end();
        QCOMPARE(printer.rowHeight(), rowHeight);
        QCOMPARE(printer.columnWidth(), columnWidth);
        // the last player's summary row is there, and nothing ends below the sheet
        const QString last = players > 3 ? QStringLiteral("Ersatz %1").arg(players - 1) : QStringLiteral("Cara Lind");
        int rowsOfLast = 0;
        for (const RecordedOp &op : device.texts())
            rowsOfLast += op.text.trimmed() == last ? 1 : 0;
        QCOMPARE(rowsOfLast, 4); // player rates, both halves, summary
        // the lines under the game's rates end where the grid ends
        const int gridRight = 41 + (34 + 6) * columnWidth - 1;
        for (const char *line : {"AE = Angriffseffektivität = (Tore + Assists) / (Abschlüsse + Fehler)",
                                 "WE = Wurfeffektivität = Tore / Abschlüsse",
                                 "FQ = Fehlerquote = Fehler / (Abschlüsse + Fehler)"}) {
            const RecordedOp op = device.firstText(QString::fromUtf8(line));
            QCOMPARE(op.kind, RecordedOp::eText);
            QVERIFY2(op.rect.right() <= gridRight, qPrintable(QStringLiteral("%1: %2").arg(line).arg(op.rect.right())));
        }
        for (const RecordedOp &op : device.ops)
            QVERIFY2(sheet.contains(op.rect), qPrintable(QStringLiteral("%1 %2 %3 %4 %5").arg(op.text)
                                                             .arg(op.rect.x()).arg(op.rect.y())
                                                             .arg(op.rect.width()).arg(op.rect.height())));
    }

    // An attack the opponent never had (its side had one attack fewer in
    // the half) leaves its number cells empty; a result without a player
    // shows "0".
    void opponentSlotWithoutAnAttack()
    {
        recordActions(game);
        QVERIFY(game->setSpielerAngriffAction(0, 2, 0, player(game, 0, QStringLiteral("Bea Kim")), eActionTor, false));
        QCOMPARE(game->get_Master(1)->nActions(0), 3);
        QVERIFY(game->updateAuswertung(nullptr));
        RecordingDevice device(1000, 1200);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(0, 0, 745, 1000); // rows of 13, columns of 18, top 6
        printer.printAuswertung(sheet, &painter, false);
        painter.end();
        const int r = 13;
        const int c = 18;
        const int first = 6 + 17 * r;
        auto textsIn = [&](const QRect &cell) {
            QStringList found;
            for (const RecordedOp &op : device.texts())
                if (device.cellOf(op) == cell)
                    found << op.text.trimmed();
            return found;
        };
        // slot 1: Eva's goal; slot 2: the passing error without a player; slot 3: nothing
        QCOMPARE(textsIn(QRect(6 * c, first + 5 * r, c, r)), QStringList{"5"});
        QCOMPARE(textsIn(QRect(7 * c, first + 5 * r, c, r)), QStringList{"0"});
        QCOMPARE(textsIn(QRect(8 * c, first + 5 * r, c, r)), QStringList());
        QCOMPARE(textsIn(QRect(8 * c, first + 6 * r, c, r)), QStringList());
        // the empty cells are still drawn, light rose
        QCOMPARE(rectAt(device, QRect(8 * c, first + 5 * r, c, r)).brushColor, Printer::lightRose);
        QCOMPARE(rectAt(device, QRect(8 * c, first + 6 * r, c, r)).brushColor, Printer::lightRose);
    }

    // A stored game whose team rows hold different numbers of slots (a file
    // written elsewhere): the opponent's 40 slots of a half widen the grid
    // as the printed side's own would, and stay on the sheet.
    void opponentWithMoreSlots()
    {
        recordActions(game);
        game->get_Master(1)->setNActions(0, 40);
        QCOMPARE(game->get_Master(0)->nActions(0), 2);
        QVERIFY(game->updateAuswertung(nullptr));
        RecordingDevice device(1000, 1200);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(0, 0, 745, 1000);
        printer.printAuswertung(sheet, &painter, false);
        painter.end();
        QCOMPARE(printer.columnWidth(), 16); // 745 / (40 + 6)
        int lastSlotCells = 0;
        for (const RecordedOp &op : device.rects()) {
            QVERIFY2(sheet.contains(op.rect), qPrintable(QStringLiteral("%1, %2").arg(op.rect.x()).arg(op.rect.y())));
            lastSlotCells += op.rect.left() == 45 * 16 && op.rect.width() == 16 ? 1 : 0;
        }
        QCOMPARE(lastSlotCells, 3); // the opponent's three rows in the first half
    }

    // Game 2 has no players on either side: the template keeps 14 blank
    // rows in both tables, the evaluation sheet its tables without players.
    void sideWithoutPlayers()
    {
        BX_DB_EntitySpiel *empty = fixture.selectGame(2, 1);
        QVERIFY(empty);
        QCOMPARE(empty->nSpieler(1), 0);
        {
            RecordingDevice device(2200, 1000);
            QPainter painter(&device);
            Printer printer(empty, 1, nullptr);
            QRect sheet(0, 0, 1000, 700); // rows of 20, columns of 24, top 10
            printer.printVorlage(sheet, &painter, false);
            painter.end();
            QCOMPARE(printer.blankRows(), 14);
            for (int r = 1; r <= 14; ++r) {
                QCOMPARE(rectAt(device, QRect(0, 10 + r * 20, 144, 20)).brushColor, Printer::cream);
                QCOMPARE(rectAt(device, QRect(7 * 24, 10 + (16 + r) * 20, 24, 20)).brushColor, Printer::lightGreen);
            }
            QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Gegneraktion"))), QRect(0, 10 + 31 * 20, 168, 20));
            QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Assist-Nr."))), QRect(0, 10 + 33 * 20, 168, 20));
        }
        RecordingDevice device(1000, 1200);
        QPainter painter(&device);
        Printer printer(empty, 1, nullptr);
        QRect sheet(0, 0, 745, 1000);
        printer.printAuswertung(sheet, &painter, false);
        painter.end();
        const QStringList texts = device.textList();
        QCOMPARE(texts.count(QStringLiteral("Gesamt")), 1);
        QCOMPARE(texts.count(QStringLiteral("Gegneraktion")), 2);
        QCOMPARE(texts.count(QStringLiteral("TV Sued")), 3);
        for (const QString &name : {"Anna Berg", "Dora Maas"})
            QVERIFY(!texts.contains(name));
    }

    // every attack result from goal to technical fault has its black print image
    void printImages()
    {
        for (int type = eActionTor; type <= eActionTechnischerFehler; ++type)
            QVERIFY2(!Printer::printPixmap(type).isNull(), qPrintable(QString::number(type)));
        QVERIFY(Printer::printPixmap(eActionStatusAbwehr).isNull());
        QVERIFY(Printer::printPixmap(eActionTechnischerFehler + 1).isNull());
    }

    // A known game's cells on the evaluation sheet of the home side.
    void evaluationCells()
    {
        recordActions(game);
        player(game, 0, QStringLiteral("Cara Lind"))->getAction(0, 1)->status = eActionStatusAbwehr;
        QVERIFY(game->updateAuswertung(nullptr));
        RecordingDevice device(1000, 1200);
        QPainter painter(&device);
        Printer printer(game, 0, nullptr);
        QRect sheet(0, 0, 745, 1000); // rows of 13, columns of 18, top 6
        printer.printAuswertung(sheet, &painter, false);
        painter.end();
        const int r = 13;
        const int c = 18;
        const int first = 6 + 17 * r; // the first half's table

        // the quote tables: clubs, rates of the players and the game
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("HSG Nord"))), QRect(6 * c, 6, 6 * c, r));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Auswertung"))), QRect(20 * c, 6, 8 * c, r));
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Feldtore"))), QRect(20 * c, 6 + 3 * r, 8 * c, r));
        auto textIn = [&](const QRect &cell) {
            for (const RecordedOp &op : device.texts())
                if (device.cellOf(op) == cell)
                    return op.text.trimmed();
            return QString();
        };
        QCOMPARE(textIn(QRect(28 * c, 6 + 3 * r, 6 * c, r)), QStringLiteral("2 (1, 1)"));
        QCOMPARE(textIn(QRect(34 * c, 6 + 3 * r, 6 * c, r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(QRect(28 * c, 6 + 10 * r, 6 * c, r)), QStringLiteral("66  (50, 100)"));
        // Bea (row 3 of the player quotes): AE, WE, FQ of her attacks
        QCOMPARE(textIn(QRect(6 * c, 6 + 3 * r, 2 * c, r)), QStringLiteral("100"));
        QCOMPARE(textIn(QRect(8 * c, 6 + 3 * r, 2 * c, r)), QStringLiteral("100"));
        QCOMPARE(textIn(QRect(10 * c, 6 + 3 * r, 2 * c, r)), QStringLiteral("0"));
        QCOMPARE(rectAt(device, QRect(6 * c, 6 + 2 * r, 2 * c, r)).brushColor, Printer::lightBlue);
        QCOMPARE(rectAt(device, QRect(12 * c, 6 + 2 * r, 2 * c, r)).brushColor, Printer::lightPeach);
        QCOMPARE(rectAt(device, QRect(12 * c, 6 + 3 * r, 2 * c, r)).brushColor, Printer::lightRose);

        // first half: Bea (row 2) on court with her goal, Cara (row 3) in attack only
        const QRect beaFirst(6 * c, first + 2 * r, c, r);
        QCOMPARE(rectAt(device, beaFirst).brushColor, Printer::green);
        int pixmaps = 0;
        for (const RecordedOp &op : device.ops)
            pixmaps += op.kind == RecordedOp::ePixmap && op.rect == beaFirst ? 1 : 0;
        QCOMPARE(pixmaps, 1);
        // Cara's upper half shaded, then her frame without fill
        QCOMPARE(rectAt(device, QRect(6 * c, first + 3 * r, c, r / 2)).brushColor, Printer::green);
        QCOMPARE(rectAt(device, QRect(6 * c, first + 3 * r, c, r)).brushColor, QColor(Qt::transparent));
        // in the second attack her lower half, from 6 of 13 rows of pixels down
        QCOMPARE(rectAt(device, QRect(7 * c, first + 3 * r + 6, c, 6)).brushColor, Printer::green);
        // Anna, a goalkeeper without a status: light blue
        QCOMPARE(rectAt(device, QRect(6 * c, first + r, c, r)).brushColor, Printer::lightBlue);
        // the opponent's rows: its results light rose, Eva's number 5 and no assist
        QCOMPARE(rectAt(device, QRect(6 * c, first + 4 * r, c, r)).brushColor, Printer::lightRose);
        QCOMPARE(textIn(QRect(6 * c, first + 5 * r, c, r)), QStringLiteral("5"));
        QCOMPARE(textIn(QRect(6 * c, first + 6 * r, c, r)), QStringLiteral("0"));
        QCOMPARE(textIn(QRect(7 * c, first + 5 * r, c, r)), QStringLiteral("0"));
        // two slots in the half: no third cell
        QCOMPARE(rectsAt(device, QRect(8 * c, first + 5 * r, c, r)), 0);

        // the summary: units of 34 x 18 / 19 = 32 from x 108
        const int summary = first + 2 * 19 * r;
        QCOMPARE(device.cellOf(device.firstText(QStringLiteral("Gesamt"))), QRect(0, summary + 2 * r, 6 * c, r));
        QCOMPARE(textIn(QRect(108 + 32, summary + 2 * r, 32, r)), QStringLiteral("2 (1, 1)"));
        QCOMPARE(textIn(QRect(108 + 2 * 32, summary + 2 * r, 32, r)), QString());
        QCOMPARE(textIn(QRect(108 + 32, summary + 4 * r, 32, r)), QStringLiteral("2 (1, 1)")); // Bea's goals
        // attacks and defences on court: Bea in both in the first attack, Cara
        // in attack in the first and in defence in the second; Anna in none
        const QRect ang(108, summary, 32, r);
        const QRect abw(108 + 8 * 32, summary, 32, r);
        QCOMPARE(textIn(ang.translated(0, 3 * r)), QStringLiteral("-"));
        QCOMPARE(textIn(abw.translated(0, 3 * r)), QStringLiteral("-"));
        QCOMPARE(textIn(ang.translated(0, 4 * r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(abw.translated(0, 4 * r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(ang.translated(0, 5 * r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(abw.translated(0, 5 * r)), QStringLiteral("1 (1, 0)"));
        // what the opponent did meanwhile: Eva's goal against Bea, the passing
        // error against Cara; the team rows' attacks ended
        QCOMPARE(textIn(QRect(108 + 9 * 32, summary + 4 * r, 32, r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(QRect(108 + 13 * 32, summary + 4 * r, 32, r)), QStringLiteral("-"));
        QCOMPARE(textIn(QRect(108 + 9 * 32, summary + 5 * r, 32, r)), QStringLiteral("-"));
        QCOMPARE(textIn(QRect(108 + 13 * 32, summary + 5 * r, 32, r)), QStringLiteral("1 (1, 0)"));
        QCOMPARE(textIn(ang.translated(0, 2 * r)), QStringLiteral("3 (2, 1)"));
        QCOMPARE(textIn(abw.translated(0, 2 * r)), QStringLiteral("2 (2, 0)"));
        // Cara's rates of the opponent's attacks she defended: AE 0, WE none, FQ 100
        QCOMPARE(textIn(QRect(12 * c, 6 + 4 * r, 2 * c, r)), QStringLiteral("0"));
        QCOMPARE(textIn(QRect(14 * c, 6 + 4 * r, 2 * c, r)), QStringLiteral("-"));
        QCOMPARE(textIn(QRect(16 * c, 6 + 4 * r, 2 * c, r)), QStringLiteral("100"));
        QCOMPARE(rectAt(device, QRect(108 + 15 * 32, summary + r, 16, r)).kind, RecordedOp::eRect);
        QCOMPARE(textIn(QRect(108 + 15 * 32, summary + r, 16, r)), QStringLiteral("Bl"));
        QCOMPARE(textIn(QRect(108 + 15 * 32 + 16, summary + r, 16, r)), QStringLiteral("BA"));
        for (const RecordedOp &op : device.texts())
            if (device.cellOf(op) == QRect(108 + 32, summary + 2 * r, 32, r))
                QCOMPARE(op.pointSize, 4);
        QCOMPARE(device.firstText(QStringLiteral("Gesamt")).pointSize, 7);
        QList<bool> struck;
        for (const RecordedOp &op : device.texts())
            if (op.text.trimmed() == QStringLiteral("7m"))
                struck << op.strikeOut;
        // the summary's header, then its legend's keys of the 7m goals and the missed ones
        QCOMPARE(struck, (QList<bool>{false, true, false, true, false, true}));
    }
};

// The games view with the league in a file and game 1 recorded.
struct PrintView
{
    QTemporaryDir dir;
    BX_TestGame::Fixture fixture;
    std::unique_ptr<BX_UI_ViewWidget_Spiel> view;
    BX_DB_EntitySpiel *game = nullptr;

    bool open(int team)
    {
        if (!dir.isValid() || !fixture.open(dir.filePath(QStringLiteral("league.bxdb"))))
            return false;
        game = fixture.selectGame(1, team);
        if (!game)
            return false;
        recordActions(game);
        view = std::make_unique<BX_UI_ViewWidget_Spiel>(fixture.db.get(), nullptr);
        view->resize(1400, 900);
        view->initWidget();
        return true;
    }
    QPushButton *button(const char *name) const { return view->findChild<QPushButton *>(QLatin1String(name)); }
};

class TstGamePrintPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString target;
    QStringList asked;
    QList<QUrl> opened;

    void chooseFromMenu(int entry)
    {
        // the seam triggers the action the hook returns
        BX_Util_Dialogs::setMenuHook([entry](QMenu *menu, const QPoint &) { return menu->actions().value(entry); });
    }

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init()
    {
        BX_Test::clearSettings();
        asked.clear();
        opened.clear();
        target = dir.filePath(QStringLiteral("spiel.pdf"));
        QFile::remove(target);
        BX_Util_Dialogs::setFileProvider([this](const BX_Util_Dialogs::FileRequest &request, QString *) {
            asked << request.caption + QLatin1Char('|') + request.filter + QLatin1Char('|') + request.directory;
            return QStringList{target};
        });
        BX_Util_Dialogs::setOpenUrlHook([this](const QUrl &url) {
            opened << url;
            return true;
        });
        // a sheet printed again over the earlier one is replaced after the
        // question; other boxes are closed as with Escape
        BX_Util_MessageBox::setHandler([](const BX_Util_MessageBox::Request &request) {
            return request.indexOfText(QStringLiteral("Ja"));
        });
    }
    void cleanup()
    {
        BX_Util_Dialogs::resetAll();
        BX_Util_MessageBox::resetHandler();
    }

    void sheets_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("absent");
        const QStringList legend = {"Geb.-Datum", "X = Tor", "+ = Assist", "I = Fehlwurf", "7m = 7m-Tor",
                                    "7m = 7m-Fehlwurf", "T = Technischer Fehler", "TO = Offensivfoul",
                                    "TK = Kreisübertritt", "TS = Schrittfehler", "TD = Doppeldribbling",
                                    "TP = Passives Spiel", "AF = Fangfehler", "AP = Passfehler", "Gegneraktion",
                                    "Spieler-Nr.", "Assist-Nr."};
        // the evaluation table lists the goalkeepers first, then the players by
        // shirt number, highest first: the game itself holds Anna, Bea, Cara
        QTest::newRow("template of the home side")
            << 1 << 1 << "842 x 595" << "Vorlage exportieren" << "Vorlage erfolgreich exportiert."
            << "Datum Mo. 05.01.2015: HSG Nord - TV Sued Halbzeit:___"
            << QStringList{"Anna Berg", "Cara Lind", "Bea Kim"} << legend << QStringList{"Dora Maas", "Eva Noll"};
        QTest::newRow("template of the guest side")
            << 2 << 1 << "842 x 595" << "Vorlage exportieren" << "Vorlage erfolgreich exportiert."
            << "Datum Mo. 05.01.2015: HSG Nord - TV Sued Halbzeit:___" << QStringList{"Dora Maas", "Eva Noll"}
            << legend << QStringList{"Anna Berg", "Bea Kim"};
        const QStringList evaluation = {"Auswertung", "Angriffe", "Torwürfe", "Feldtore", "Fehlwürfe",
                                        "Wurfeffektivität (%)", "Angriffseffektivität (%)", "1. Halbzeit",
                                        "2. Halbzeit", "Gegneraktion", "Gesamt",
                                        "AE = Angriffseffektivität = (Tore + Assists) / (Abschlüsse + Fehler)",
                                        "WE = Wurfeffektivität = Tore / Abschlüsse",
                                        "FQ = Fehlerquote = Fehler / (Abschlüsse + Fehler)"};
        QTest::newRow("evaluation of the home side")
            << 1 << 2 << "595 x 842" << "Auswertung exportieren" << "Auswertung erfolgreich exportiert."
            << "Datum Mo. 05.01.2015: HSG Nord - TV Sued" << QStringList{"Anna Berg", "Cara Lind", "Bea Kim"}
            << (QStringList(evaluation) << "3 (2, 1)" << "2 (1, 1)" << "66 (50, 100)" << "100 (100, -)")
            << QStringList{"Dora Maas", "Halbzeit:___"};
        QTest::newRow("evaluation of the guest side")
            << 2 << 2 << "595 x 842" << "Auswertung exportieren" << "Auswertung erfolgreich exportiert."
            << "Datum Mo. 05.01.2015: HSG Nord - TV Sued" << QStringList{"Dora Maas", "Eva Noll"}
            << (QStringList(evaluation) << "50 (50, -)" << "66 (50, 100)") << QStringList{"Bea Kim", "Halbzeit:___"};
    }
    void sheets()
    {
        QFETCH(int, team);
        QFETCH(int, button);
        QFETCH(QString, size);
        QFETCH(QString, caption);
        QFETCH(QString, toast);
        QFETCH(QString, title);
        QFETCH(QStringList, players);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, absent);
        if (!hasPoppler())
            QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");

        PrintView v;
        QVERIFY(v.open(team));
        v.fixture.db->getCurrent()->sortIndex[eViewSpieleAuswertung] = 1;
        v.fixture.db->getCurrent()->sortOrder[eViewSpieleAuswertung] = 1;
        settings().setValue(QStringLiteral("PdfExportDir"), dir.path());
        QSignalSpy toasts(v.fixture.db.get(), &BX_DataBase::showToast);
        QPushButton *exportButton = v.button(button == 1 ? "pushButtonPrint1" : "pushButtonPrint2");
        QVERIFY(exportButton->isEnabled());
        chooseFromMenu(0);
        QTest::mouseClick(exportButton, Qt::LeftButton);

        QCOMPARE(asked, QStringList{caption + "|PDF-Datei (*.pdf);;Alle Dateien (*.*)|" + dir.path()});
        QCOMPARE(BX_Test::pdfPageSizes(target), QStringList{size});
        // one space for each run of spaces: the layout keeps a line's words together
        const QString shown = BX_Test::pdfText(target, {QStringLiteral("-layout")}).simplified();
        QVERIFY2(shown.contains(title), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("www.brontex.invalid")));
        // (a key and its "=" may stand closer than a space)
        const QString compact = QString(shown).remove(QLatin1Char(' '));
        for (const QString &text : texts)
            QVERIFY2(compact.contains(QString(text).remove(QLatin1Char(' '))), qPrintable(text + " in " + shown));
        for (const QString &text : absent)
            QVERIFY2(!shown.contains(text), qPrintable(text));
        int at = -1;
        for (const QString &name : players) {
            const int next = shown.indexOf(name);
            QVERIFY2(next > at, qPrintable(name));
            at = next;
        }
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), toast);
        QCOMPARE(settings().value(QStringLiteral("PdfExportDir")).toString(), QFileInfo(target).absolutePath());
        QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(target)});
    }

    void unwritableTargetWarnsAndChangesNothing_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("template") << 1;
        QTest::newRow("evaluation") << 2;
    }
    void unwritableTargetWarnsAndChangesNothing()
    {
        QFETCH(int, button);
        PrintView v;
        QVERIFY(v.open(1));
        target = dir.filePath(QStringLiteral("fehlt/nirgends/spiel.pdf"));
        settings().setValue(QStringLiteral("PdfExportDir"), QStringLiteral("/vorher"));
        QSignalSpy toasts(v.fixture.db.get(), &BX_DataBase::showToast);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        chooseFromMenu(0);
        QTest::mouseClick(v.button(button == 1 ? "pushButtonPrint1" : "pushButtonPrint2"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QVERIFY(boxes.first().text.contains(QStringLiteral("konnte nicht geschrieben werden")));
        QCOMPARE(toasts.count(), 0);
        QVERIFY(opened.isEmpty());
        QCOMPARE(settings().value(QStringLiteral("PdfExportDir")).toString(), QStringLiteral("/vorher"));
        QVERIFY(!QFile::exists(target));
    }

    // A goal recorded and not yet saved is on both sheets as the coach sees
    // it; printing saves nothing, and the recording goes on where it was.
    void pendingRecordingIsPrintedAndKept()
    {
        if (!hasPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir files;
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open(files.filePath(QStringLiteral("league.bxdb"))));
        BX_DB_EntitySpiel *game = fixture.selectGame(1, 1);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.resize(1600, 900);
        view.show();
        view.initWidget();
        auto *page = qobject_cast<BX_UI_ViewWidget_SpielBodyAufzeichnung *>(view.body()->recordingPage());
        QVERIFY(page);
        page->findChild<QAbstractButton *>(QStringLiteral("pushButtonAufzeichnungStarten"))->click();
        page->actionPanel()->findChild<QToolButton *>(QStringLiteral("toolButtonTor"))->click();
        QVERIFY(view.body()->isDirty());
        const void *tile = page->selectedTile();
        const QString stored = QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE spiel_termin = 1 AND code <> ''");
        QCOMPARE(fixture.stored(stored).toInt(), 0);

        view.on_printVorlageToPdf();
        QVERIFY(BX_Test::pdfText(target).simplified().contains(QStringLiteral("Name Anna Berg Bea Kim Cara Lind")));
        QFile::remove(target);
        view.on_printAuswertungToPdf();
        const QString shown = BX_Test::pdfText(target).simplified();
        QVERIFY2(shown.contains(QStringLiteral("Angriffe 1 (1, 0) Torwürfe 1 (1, 0) Feldtore 1 (1, 0)")), qPrintable(shown));
        QCOMPARE(opened.size(), 2);

        QVERIFY(view.body()->isDirty());
        QVERIFY(game->isChanged());
        QVERIFY(page->isRecording());
        QCOMPARE(static_cast<const void *>(page->selectedTile()), tile);
        QCOMPARE(view.body()->currentPage(), 0);
        QCOMPARE(fixture.stored(stored).toInt(), 0);
        QCOMPARE(game->get_Master(0)->getAction(0, 0)->action, int(eActionTor));
    }

    // On a half's page with a cell chosen: printing both sheets keeps the
    // page, the chosen cell and the unsaved recording.
    void halfPageKeepsItsSelection()
    {
        PrintView v;
        QVERIFY(v.open(1));
        v.view->show();
        v.view->body()->on_pushButtonHz1_clicked();
        BX_UI_ViewWidget_SpielBodyHalbzeit *half = v.view->body()->halfPage(0);
        QAbstractItemView *table = half->tableView();
        const QModelIndex chosen = table->model()->index(2, 3);
        table->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
        QVERIFY(v.view->body()->isDirty());

        v.view->on_printVorlageToPdf();
        v.view->on_printAuswertungToPdf();
        QCOMPARE(opened.size(), 2);

        QCOMPARE(v.view->body()->currentPage(), 1);
        QCOMPARE(table->selectionModel()->currentIndex(), chosen);
        QCOMPARE(table->selectionModel()->selectedIndexes(), QModelIndexList{chosen});
        QVERIFY(v.view->body()->isDirty());
        QCOMPARE(v.fixture.stored(QStringLiteral("SELECT COUNT(*) FROM spiel_spieler WHERE code <> ''")).toInt(), 0);
    }

    void cancelledDialogDoesNothing()
    {
        PrintView v;
        QVERIFY(v.open(1));
        BX_Util_Dialogs::setFileProvider([](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList(); });
        QSignalSpy toasts(v.fixture.db.get(), &BX_DataBase::showToast);
        v.view->on_printVorlageToPdf();
        QCOMPARE(toasts.count(), 0);
        QVERIFY(opened.isEmpty());
        QVERIFY(!settings().contains(QStringLiteral("PdfExportDir")));
    }

    // Print goes through the preview, titled with the program's name, in the
    // sheet's orientation; each page it asks for is painted anew.
    void printGoesThroughThePreview_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QString>("label");
        QTest::newRow("template") << 1 << int(QPageLayout::Landscape) << "Kreisübertritt";
        QTest::newRow("evaluation") << 2 << int(QPageLayout::Portrait) << "Wurfeffektivität (%)";
    }
    void printGoesThroughThePreview()
    {
        QFETCH(int, button);
        QFETCH(int, orientation);
        QFETCH(QString, label);
        if (!hasPoppler())
            QSKIP("pdftotext (poppler-utils) is not installed");
        PrintView v;
        QVERIFY(v.open(1));
        int previews = 0;
        BX_Util_Dialogs::setPrintPreviewHook([&](QDialog *dialog) {
            ++previews;
            auto *preview = qobject_cast<QPrintPreviewDialog *>(dialog);
            if (!preview || dialog->windowTitle() != QCoreApplication::applicationName())
                return 0;
            QPrinter *printer = preview->printer();
            if (printer->pageLayout().orientation() != QPageLayout::Orientation(orientation) || !printer->fullPage())
                return 0;
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(target);
            emit preview->paintRequested(printer);
            return 1;
        });
        chooseFromMenu(1);
        QTest::mouseClick(v.button(button == 1 ? "pushButtonPrint1" : "pushButtonPrint2"), Qt::LeftButton);
        QCOMPARE(previews, 1);
        QVERIFY(asked.isEmpty());
        const QString shown = BX_Test::pdfText(target).simplified();
        QVERIFY2(shown.contains(label), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("HSG Nord - TV Sued")));
    }

    // The page header on an A4 page at 100 dots per inch: logo, web address
    // and title at their places, and the sheet starting under the title.
    void pageHeader_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("logo");
        QTest::addColumn<QRect>("address");
        QTest::addColumn<QRect>("title");
        QTest::addColumn<QString>("titleText");
        QTest::addColumn<QPoint>("firstCell");
        // template: m 41, t 23, k 24, title at 58, sheet from (41, 82), rows of 20
        QTest::newRow("template, landscape")
            << int(BX_UI_ViewWidget_Spiel::eVorlage) << 1169 << 827 << QRect(41, 23, 24, 24) << QRect(70, 23, 233, 24)
            << QRect(41, 58, 1169, 24) << "Datum Mo. 05.01.2015:  HSG Nord - TV Sued   Halbzeit:___" << QPoint(41, 92);
        // evaluation: m 41, t 23, k 35, title at 70, sheet from (41, 105), rows of 13
        QTest::newRow("evaluation, portrait")
            << int(BX_UI_ViewWidget_Spiel::eAuswertung) << 827 << 1169 << QRect(41, 23, 35, 35)
            << QRect(81, 23, 233, 35) << QRect(41, 70, 827, 35) << "Datum Mo. 05.01.2015:  HSG Nord - TV Sued"
            << QPoint(41 + 6 * 18, 111);
    }
    void pageHeader()
    {
        QFETCH(int, sheet);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, logo);
        QFETCH(QRect, address);
        QFETCH(QRect, title);
        QFETCH(QString, titleText);
        QFETCH(QPoint, firstCell);
        PrintView v;
        QVERIFY(v.open(1));
        RecordingDevice device(width, height);
        QPainter painter(&device);
        v.view->paintSheet(BX_UI_ViewWidget_Spiel::eSheet(sheet), &painter, width, height, false);
        painter.end();

        QCOMPARE(device.ops.first().kind, RecordedOp::ePixmap);
        QCOMPARE(device.ops.first().rect, logo);
        const RecordedOp web = device.firstText(QStringLiteral("www.brontex.invalid"));
        QCOMPARE(web.pointSize, 8);
        QCOMPARE(web.weight, int(QFont::Normal));
        QCOMPARE(web.rect.left(), address.left());
        QVERIFY(address.contains(web.rect.center()));
        const RecordedOp line = device.texts().at(1);
        QCOMPARE(line.text, titleText);
        QCOMPARE(line.pointSize, 12);
        QCOMPARE(line.weight, int(QFont::Bold));
        QCOMPARE(line.rect.left(), title.left());
        QVERIFY(qAbs(line.rect.top() - title.top()) <= 1);
        QCOMPARE(device.rects().first().rect.topLeft(), firstCell);
    }

    // Clubs with long names: the title line is set smaller so that it ends
    // inside the page's right margin, its end not lost past the page edge.
    void longTitleFitsThePage_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("ending");
        QTest::newRow("template") << int(BX_UI_ViewWidget_Spiel::eVorlage) << 1169 << 827 << "Halbzeit:___";
        QTest::newRow("evaluation") << int(BX_UI_ViewWidget_Spiel::eAuswertung) << 827 << 1169 << "Rheinhausen";
    }
    void longTitleFitsThePage()
    {
        QFETCH(int, sheet);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, ending);
        PrintView v;
        QVERIFY(v.open(1));
        static_cast<BX_DB_EntityVerein *>(v.fixture.entity(eEntityVerein, 1))
            ->setName(BX_Util_String(QStringLiteral("Handballspielgemeinschaft Nordstadt-Oberwiesenfeld 1923")));
        static_cast<BX_DB_EntityVerein *>(v.fixture.entity(eEntityVerein, 2))
            ->setName(BX_Util_String(QStringLiteral("Turnverein Suedliche Weinstrasse Rheinhausen")));
        RecordingDevice device(width, height);
        QPainter painter(&device);
        v.view->paintSheet(BX_UI_ViewWidget_Spiel::eSheet(sheet), &painter, width, height, false);
        painter.end();
        const RecordedOp line = device.texts().at(1);
        QVERIFY(line.text.endsWith(ending));
        QVERIFY(line.pointSize < 12);
        QCOMPARE(line.weight, int(QFont::Bold));
        const int margin = int(0.05 * qMin(width, height));
        QVERIFY2(line.rect.right() < width - margin, qPrintable(QString::number(line.rect.right())));
        // a short title keeps its 12 points (the other header test)
    }

    // The printer's sheet: the pen of a printer.
    void printerPageUsesThePrinterPen()
    {
        PrintView v;
        QVERIFY(v.open(1));
        RecordingDevice device(1169, 827);
        QPainter painter(&device);
        Printer printer(v.game, 0, nullptr);
        QRect sheet(41, 82, 1087, 720);
        printer.printVorlage(sheet, &painter, true);
        painter.end();
        QCOMPARE(device.rects().first().penWidth, 15);
    }
};

class TstGamePrintButtons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestGames::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void enabledForAGame_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << int(eEntityNone) << 0 << false;
        QTest::newRow("a team") << int(eEntityTeam) << 1 << false;
        QTest::newRow("a season") << int(eEntitySaison) << 1 << false;
        QTest::newRow("a game") << int(eEntitySpiel) << 1 << true;
    }
    void enabledForAGame()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(bool, enabled);
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        BX_DB_Entity *entity = type == eEntityNone ? nullptr : fixture.entity(eEntityType(type), id);
        fixture.select(entity, type == eEntitySpiel ? fixture.entity(eEntityTeam, 1) : nullptr);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        auto *print1 = view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint1"));
        auto *print2 = view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"));
        QCOMPARE(print1->text(), QStringLiteral("Vorlage exportieren"));
        QCOMPARE(print2->text(), QStringLiteral("Auswertung exportieren"));
        QCOMPARE(print1->isEnabled(), enabled);
        QCOMPARE(print2->isEnabled(), enabled);
        QVERIFY(view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint3"))->isHidden());
        // the print commands do nothing without a game
        int previews = 0;
        BX_Util_Dialogs::setPrintPreviewHook([&](QDialog *) { return ++previews, 0; });
        view.on_printVorlageToPrinter();
        view.on_printAuswertungToPrinter();
        QCOMPARE(previews, enabled ? 2 : 0);
    }

    void menusHoldPdfThenPrint()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.selectGame(1, 2);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        QCOMPARE(view.printedSide(), 1);
        QStringList entries;
        BX_Util_Dialogs::setMenuHook([&](QMenu *menu, const QPoint &) {
            for (QAction *action : menu->actions())
                entries << action->text();
            return nullptr;
        });
        QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);
        QTest::mouseClick(view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint2")), Qt::LeftButton);
        QCOMPARE(entries, (QStringList{"Als PDF exportieren", "Drucken", "Als PDF exportieren", "Drucken"}));
        QVERIFY(!view.actionVorlageToPrinter()->icon().isNull());
    }

    // A language change re-translates the export buttons and the entries of
    // their menus.
    void languageChange()
    {
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.selectGame(1, 1);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        fixture.db->getTranslator()->setLanguage(eLanguageHU);
        view.updateLanguage();
        const QString button1 = view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint1"))->text();
        const QString button2 = view.findChild<QPushButton *>(QStringLiteral("pushButtonPrint2"))->text();
        const QString menuText = view.actionAuswertungToPdf()->text();
        const QString printText = view.actionVorlageToPrinter()->text();
        fixture.db->getTranslator()->setLanguage(eLanguageDE);
        QCOMPARE(button1, QStringLiteral("Sablon exportálása"));
        QCOMPARE(button2, QStringLiteral("Kiértékelés exportálása"));
        QCOMPARE(menuText, QStringLiteral("Exportálás PDF-be"));
        QCOMPARE(printText, QStringLiteral("Nyomtatás"));
        view.updateLanguage();
        QCOMPARE(view.actionAuswertungToPdf()->text(), QStringLiteral("Als PDF exportieren"));
        QCOMPARE(view.actionVorlageToPrinter()->text(), QStringLiteral("Drucken"));
    }

    void sideFollowsTheTeamAbove_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("side");
        QTest::newRow("under its home team") << 1 << 0;
        QTest::newRow("under its guest team") << 2 << 1;
        QTest::newRow("without a team") << 0 << 0;
    }
    void sideFollowsTheTeamAbove()
    {
        QFETCH(int, team);
        QFETCH(int, side);
        BX_TestGame::Fixture fixture;
        QVERIFY(fixture.open());
        fixture.selectGame(1, team);
        BX_UI_ViewWidget_Spiel view(fixture.db.get(), nullptr);
        view.initWidget();
        QCOMPARE(view.printedSide(), side);
    }
};

BX_TEST_CLASS(TstGamePrinterLayout)
BX_TEST_CLASS(TstGamePrintPdf)
BX_TEST_CLASS(TstGamePrintButtons)

#include "tst_gameprint.moc"
