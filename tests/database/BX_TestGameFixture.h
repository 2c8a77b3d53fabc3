#pragma once
// A small league of the games-view tests in an in-memory database: two
// seasons, one league, two clubs, four teams (team 4 names a club that does
// not exist), five persons and four games (game 4 names a home team that does
// not exist). Game 1 (team 1 at home against team 2) has three home players
// and two guest players. The selection of the games view is set here as the
// explorer sets it.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"

#include <QPainter>
#include <QImage>
#include <QSqlQuery>
#include <QStringList>
#include <QStyleOptionViewItem>

#include <memory>

namespace BX_TestGame {

inline const QStringList &rows()
{
    static const QStringList statements = {
        "INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Sued')",
        "INSERT INTO saison (id, name) VALUES (1, '2014/15'), (2, '2015/16')",
        "INSERT INTO liga (id, name) VALUES (1, 'Oberliga')",
        "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 0, 1, 1), (2, 2, 0, 1, 1),"
        " (3, 2, 0, 1, 2), (4, 99, 0, 1, 1)",
        "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna Berg', 0, 0, '', ''),"
        " (2, 'Bea Kim', 0, 0, '', ''), (3, 'Cara Lind', 0, 0, '', ''), (4, 'Dora Maas', 0, 0, '', ''),"
        " (5, 'Eva Noll', 0, 0, '', ''), (6, 'Fay Ott', 0, 0, '', '')",
        "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
        " (1, '05.01.2015', 1, 2, '18:00', 1, 0, 2), (2, '15.01.2015', 2, 1, '20:00', 1, 0, 0),"
        " (3, '01.02.2015', 4, 1, '17:00', 1, 0, 3), (4, '02.02.2015', 77, 2, '16:00', 1, 0, 2)",
        // game 1: home Anna (goalkeeper, 1), Bea (7), Cara (9); guest Dora (goalkeeper, 12), Eva (5)
        "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES"
        " (1, 1, 1, 1, 1, '', 1), (2, 1, 2, 7, 2, '', 1), (3, 1, 3, 9, 2, '', 1),"
        " (4, 1, 4, 12, 1, '', 2), (5, 1, 5, 5, 2, '', 2)",
    };
    return statements;
}

struct Fixture
{
    std::unique_ptr<BX_DataBase> db;

    bool open(const QString &file = QStringLiteral(":memory:"))
    {
        db = std::make_unique<BX_DataBase>(nullptr);
        if (!db->initDataBase(file, true))
            return false;
        for (const QString &sql : rows()) {
            QSqlQuery query(db->getSqlDatabase());
            if (!query.exec(sql))
                return false;
        }
        for (int t = 0; t < eEntityCount; ++t) {
            BX_DB_TableModel *model = db->getTableModel(static_cast<eEntityType>(t));
            model->select();
            model->initMaxId();
        }
        db->getCurrent()->currentViewMode = eViewSpiele;
        return true;
    }
    BX_DB_Entity *entity(eEntityType type, int id) { return db->getTableModel(type)->getEntity(id); }
    BX_DB_EntitySpiel *game(int id) { return static_cast<BX_DB_EntitySpiel *>(entity(eEntitySpiel, id)); }
    // what the explorer writes for the games view
    void select(BX_DB_Entity *current, BX_DB_Entity *parent = nullptr)
    {
        BX_DB_Current *state = db->getCurrent();
        state->currentViewMode = eViewSpiele;
        state->currentEntity[eViewSpiele] = current;
        state->parentEntity[eViewSpiele] = parent;
    }
    // game 1 selected under a team, loaded
    BX_DB_EntitySpiel *selectGame(int gameId, int teamId)
    {
        BX_DB_EntitySpiel *spiel = game(gameId);
        select(spiel, teamId > 0 ? entity(eEntityTeam, teamId) : nullptr);
        if (spiel)
            spiel->updateSpiel();
        return spiel;
    }
    QVariant stored(const QString &sql)
    {
        QSqlQuery query(db->getSqlDatabase());
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }
    bool exec(const QString &sql)
    {
        QSqlQuery query(db->getSqlDatabase());
        return query.exec(sql);
    }
};

// The texts of one column of a model in its row order.
inline QStringList columnTexts(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data(Qt::DisplayRole).toString();
    return texts;
}

// A delegate's painting of one cell on a black 120 by 40 image.
template <typename Delegate>
QImage paintCell(const Delegate &delegate, const QModelIndex &index, QStyle::State state = QStyle::State_Enabled,
                 int width = 120, int height = 40)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, width, height);
    option.state = state;
    delegate.paint(&painter, option, index);
    painter.end();
    return image;
}

// how many pixels of the image have exactly this colour
inline int pixelsOf(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                ++count;
    return count;
}

}
