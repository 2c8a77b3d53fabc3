#pragma once
// Draws the two printed sheets of one game for one of its sides onto a
// painter: the recording template (a landscape sheet to record a half by
// hand: tally table, legend of the marks, empty attack grid) and the
// evaluation sheet (a portrait sheet: rates of the players and the game,
// both halves attack by attack, per-player totals). The games view draws
// the page header and hands over the rectangle under it.
//
// Both sheets are grids of equal cells; a cell is one rectangle drawn with
// the current pen and brush, its text drawn into the same rectangle. The
// players follow the order of the evaluation table's sorting proxy.
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QMap>
#include <QPen>
#include <QPixmap>
#include <QRect>
#include <QString>

class BX_DB_Entity;
class BX_DB_EntitySpiel;
class BX_DB_EntitySpielSpieler;
class BX_DB_SortTableModel;
class QPainter;
class QPaintDevice;

class BX_UI_ViewWidget_SpielPrinter
{
public:
    // The codes of the marks a coach writes, each one source text: the
    // template's tally header and its legend and the evaluation sheet's
    // column titles all read them from here, so a translation can never show
    // one code in a header and another in the legend that explains it.
    enum eMarkCode {
        eCodeGoal,            // "X"
        eCodeAssist,          // "+"
        eCodeMiss,            // "I"
        eCode7m,              // "7m" (struck out: a missed penalty)
        eCodeTechnical,       // "T", the tally of technical faults (a column of the template and the evaluation)
        eCodeOffensiveFoul,   // "TO"
        eCodeArea,            // "TK"
        eCodeSteps,           // "TS"
        eCodeDribble,         // "TD"
        eCodePassive,         // "TP"
        eCodeCatching,        // "AF"
        eCodePass,            // "AP"
        eCodePassing,         // "A", the tally of catching and passing faults (a column of the template and the evaluation)
        eCodeCount
    };
    struct MarkCodeText
    {
        const char *source;
        const char *comment;
    };
    static const MarkCodeText markCodes[eCodeCount];
    // the code in the language of the program
    static QString markCode(eMarkCode code);

    // the fills of the cells
    static const QColor cream;
    static const QColor lightBlue;
    static const QColor lightGreen;
    static const QColor lightPeach;
    static const QColor lightRose;
    static const QColor blue;
    static const QColor green;

    // side 0 prints the home side, 1 the guest side
    BX_UI_ViewWidget_SpielPrinter(BX_DB_EntitySpiel *game, int side, BX_DB_SortTableModel *proxy);

    void initFontPenBrush(QPainter *painter, int pointSize, int penWidth);

    // --- the recording template ---
    void printVorlage(QRect &sheet, QPainter *painter, bool const &print);
    void printVorlageSumme(int top, int left, int nameColumns, int numberColumns, int dateColumns, QPainter *painter);
    // the columns the legend needs for its texts at the sheet's size, at
    // least eight, at most those available
    int vorlageLegendeColumns(int available, QPainter *painter) const;
    void printVorlageLegende(int top, int left, int width, QPainter *painter);
    void printVorlageAktionen(int top, int left, int nameColumns, int numberColumns, int attacks, QPainter *painter);

    // --- the evaluation sheet ---
    void printAuswertung(QRect &sheet, QPainter *painter, bool const &print);
    void printSpielerQuote(int top, int left, QPainter *painter);
    void printSpielQuote(int top, int left, QPainter *painter);
    void printSpielerHalbzeit(int top, int left, int half, QPainter *painter);
    void printSpielerZusammenfassung(int top, int left, int attackColumns, QPainter *painter);
    // the codes of the summary's header, each explained, under the summary
    void printZusammenfassungLegende(int top, int left, int width, QPainter *painter);
    void printAction(QRect cell, BX_DB_EntitySpielSpieler *row, int half, int slot, QPainter *painter);
    void initPixmapMap();
    static QPixmap printPixmap(int type);

    // the name of a team's club, "-" without a team or club (sheets and their title)
    static QString clubOfTeam(const BX_DB_Entity *team);
    // the font, made smaller when the text is wider than room on the device
    static QFont fittedFont(const QFont &font, const QString &text, qreal room, QPaintDevice *device);

    // --- the layout of the last sheet drawn ---
    int columnWidth() const { return nColumnWidth; }
    int rowHeight() const { return nRowHeight; }
    int playerCount() const { return nPlayers; }
    int blankRows() const { return nBlankRows; }
    // the players in the order they are printed, row 1 to n
    BX_DB_EntitySpielSpieler *player(int i) const;

private:
    // the cell at (column, row) of a table at (left, top), width columns wide
    QRect cell(int left, int top, int column, int row, int width = 1) const;
    // draws a cell with the current pen and brush and a text inside it
    void drawCell(QPainter *painter, const QRect &rect, const QString &text = QString(),
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    // a text in the painter's font, made smaller when it is wider than the rectangle
    void drawFitted(QPainter *painter, const QRect &rect, const QString &text, Qt::Alignment alignment);
    void setWeight(QPainter *painter, int weight);
    void setPointSize(QPainter *painter, int pointSize);
    void setFill(QPainter *painter, const QColor &colour);
    static bool isGoalkeeper(const BX_DB_EntitySpielSpieler *row);
    // the club of a side's team, "-" when the game names none
    QString clubName(int ofSide) const;
    static QString playerName(const BX_DB_EntitySpielSpieler *row);

    BX_DB_EntitySpiel *spiel = nullptr;
    BX_DB_EntitySpielSpieler *master = nullptr;
    BX_DB_EntitySpielSpieler *opponent = nullptr;
    BX_DB_SortTableModel *sortModel = nullptr;
    int side = 0;
    int nColumnWidth = 0;
    int nRowHeight = 0;
    int nPlayers = 0;
    int nBlankRows = 0;
    QFont font;
    QPen pen;
    QBrush brush;
    QMap<int, QPixmap> pixmaps;
};
