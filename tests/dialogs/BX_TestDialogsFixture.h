#pragma once
// A small club in an in-memory database behind the facade, for the add/edit
// dialog tests: two clubs, two team classes, two leagues, two seasons, three
// teams and three players, one of them in every team.
#include "BX_DB_Entity.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestSupport.h"
#include "BX_Test_FileRows.h"
#include "BX_Util_MessageBox.h"
#include "../database/BX_TestModelsFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <memory>

Q_DECLARE_METATYPE(eSignalType)

namespace BX_TestDialogs {

// the argument types of the dialogs' change signals, for QSignalSpy
inline void registerTypes()
{
    qRegisterMetaType<BX_DB_Entity *>("BX_DB_Entity*");
    qRegisterMetaType<eSignalType>("eSignalType");
}

using BX_TestModels::exec;

// every row of a query as "v0|v1|..."
inline QStringList rows(BX_DataBase &db, const QString &sql)
{
    QSqlQuery query(db.getSqlDatabase());
    if (!query.exec(sql))
        return {QStringLiteral("query failed: ") + sql};
    return BX_Test::rowTexts(query);
}

inline int count(BX_DataBase &db, const QString &table)
{
    return rows(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).value(0).toInt();
}

// the texts of a combo box's items
inline QStringList items(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

inline bool isOrange(const QWidget *label)
{
    return label && label->styleSheet() == QStringLiteral("color : #ff7000;");
}

inline bool isWhite(const QWidget *label)
{
    return label && label->styleSheet() == QStringLiteral("color : white;");
}

// Opens the club. Teams: 1 HC Nord - Herren 1 (Oberliga 2025/26),
// 2 TV Sued - Herren 1 (Oberliga 2025/26), 3 HC Nord - Damen (Landesliga
// 2024/25). Players: 1 Hans Müller (in teams 1, 2 and 3), 2 Maria Anna
// Berg (in team 1), 3 Peter Lang (in none).
inline std::unique_ptr<BX_DataBase> openClub()
{
    auto db = std::make_unique<BX_DataBase>(nullptr);
    if (!db->initDataBase(QStringLiteral(":memory:"), true))
        return nullptr;
    const bool ok = exec(*db, {
        QStringLiteral("INSERT INTO verein VALUES (1, 'HC Nord'), (2, 'TV Sued')"),
        QStringLiteral("INSERT INTO mannschaft VALUES (1, 'Herren 1'), (2, 'Damen')"),
        QStringLiteral("INSERT INTO liga VALUES (1, 'Oberliga'), (2, 'Landesliga')"),
        QStringLiteral("INSERT INTO saison VALUES (1, '2025/26'), (2, '2024/25')"),
        QStringLiteral("INSERT INTO team VALUES (1, 1, 1, 1, 1), (2, 2, 1, 1, 1), (3, 1, 2, 2, 2)"),
        QString::fromUtf8("INSERT INTO spieler VALUES (1, 'Hans Müller', 182, 81, '03.04.1995', 'Linkshänder'),"
                          " (2, 'Maria Anna Berg', 170, 60, '', ''), (3, 'Peter Lang', 190, 90, '', '')"),
        QStringLiteral("INSERT INTO team_spieler VALUES (1, 1, 1, 7, 13, ''), (2, 2, 1, 11, 0, ''),"
                       " (3, 3, 1, 5, 2, ''), (4, 1, 2, 9, 0, '')"),
    });
    if (!ok)
        return nullptr;
    for (eEntityType kind : {eEntityVerein, eEntityMannschaft, eEntityLiga, eEntitySaison, eEntityTeam,
                             eEntitySpieler, eEntityTeamSpieler}) {
        BX_DB_TableModel *model = db->getTableModel(kind);
        model->select();
        model->initMaxId();
    }
    return db;
}

inline BX_DB_Entity *entity(BX_DataBase &db, eEntityType kind, int id)
{
    return db.getTableModel(kind)->getEntity(id);
}

// a trigger that makes every write of the kind to the table fail
inline bool refuse(BX_DataBase &db, const QString &table, const QString &what = QStringLiteral("INSERT"))
{
    return exec(db, {QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN SELECT RAISE(ABORT, "
                                    "'refused'); END")
                         .arg(table, what)});
}

// Answers the coming message boxes with the texts and records them; reset
// in the test's cleanup.
struct Boxes
{
    QList<BX_Util_MessageBox::Request> log;
    void answer(const QStringList &texts) { BX_Util_MessageBox::answerWith(texts, &log); }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &r : log)
            t << r.text;
        return t;
    }
};

// Each test: fresh settings, the club, and boxes that are closed unanswered
// unless the test answers them.
inline bool start(std::unique_ptr<BX_DataBase> &db, Boxes &boxes)
{
    BX_Test::clearSettings();
    db = openClub();
    boxes = Boxes();
    boxes.answer({});
    return db != nullptr;
}

inline void finish(std::unique_ptr<BX_DataBase> &db)
{
    BX_Util_MessageBox::resetHandler();
    db.reset();
}

}
