// Entities without a database: the factory, short rows read from a file, the
// setters, the value constructors and the display texts that need no lookup.
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityLiga.h"
#include "BX_DB_EntityMannschaft.h"
#include "BX_DB_EntityPlaybook.h"
#include "BX_DB_EntityPosition.h"
#include "BX_DB_EntitySaison.h"
#include "BX_DB_EntitySammlung.h"
#include "BX_DB_EntitySituation.h"
#include "BX_DB_EntitySpiel.h"
#include "BX_DB_EntitySpielSpieler.h"
#include "BX_DB_EntitySpieler.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityTerminArt.h"
#include "BX_DB_EntityTerminSpieler.h"
#include "BX_DB_EntityTerminStatus.h"
#include "BX_DB_EntityVerein.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_EntityWebBrowser.h"
#include "BX_TestRegistry.h"
#include "BX_Util_Global.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

using Entity = std::unique_ptr<BX_DB_Entity>;

// Builds an entity through the factory with no database and hands ownership to a unique_ptr. The
// id comes from the first value of the row, or is 5 when the row is empty. For example, {3,
// "05.01.2015"} passes id 3, and {} passes id 5 with an empty row.
Entity make(eEntityType kind, const QList<QVariant> &values)
{
    return Entity(BX_DB_Entity::createEntity(nullptr, values.isEmpty() ? 5 : values.first().toInt(), kind, values));
}

// Every getter of the base answers its empty value.
void verifyAllDefaults(const BX_DB_Entity *e)
{
    QCOMPARE(e->groesse(), 0);
    QCOMPARE(e->gewicht(), 0);
    QCOMPARE(e->nummer(), 0);
    QCOMPARE(e->typ(), 0);
    QCOMPARE(e->position(), 0);
    QCOMPARE(e->anwurf(), 0);
    QCOMPARE(QString(e->positionString()), QString());
    QCOMPARE(QString(e->name()), QString());
    QCOMPARE(QString(e->filename()), QString());
    QCOMPARE(QString(e->bemerkung()), QString());
    QCOMPARE(QString(e->ort()), QString());
    QCOMPARE(QString(e->code()), QString());
    QCOMPARE(QString(e->url()), QString());
    // An invalid date must also give an empty standard string, so a missing date never reads as
    // text.
    QVERIFY(!e->datum().isValid());
    QCOMPARE(e->datum().standardString(), QString());
    QVERIFY(!e->uhrzeit().isValid());
    QVERIFY(!e->von().isValid());
    QVERIFY(!e->bis().isValid());
    // Each lambda calls one lookup of a related entity. The check requires every one of them to
    // answer null. The entities tested here are always built with a null database, so there is
    // nothing to look up.
    const QList<std::function<BX_DB_Entity *()>> related = {
        [e] { return e->getVerein(); },      [e] { return e->getMannschaft(); }, [e] { return e->getLiga(); },
        [e] { return e->getSaison(); },      [e] { return e->getTeam(); },       [e] { return e->getHeim(); },
        [e] { return e->getGast(); },        [e] { return e->getTermin(); },     [e] { return e->getTerminArt(); },
        [e] { return e->getTerminStatus(); }, [e] { return e->getSpiel(); },     [e] { return e->getSpieler(); },
        [e] { return e->getSituation(); },   [e] { return e->getALH(); },        [e] { return e->getPlaybook(); },
        [e] { return e->getVideo(); },
    };
    // A failing QVERIFY here returns only from this helper, but QTest still records the failure
    // for the running test function.
    for (const auto &getter : related)
        QVERIFY(getter() == nullptr);
}

// Reports whether the object is of the class that belongs to the kind. Because dynamic_cast also
// accepts subclasses, a true result means "this class or a class derived from it". Kinds outside
// the enumerated cases, such as -1 or eEntityCount, always give false.
bool isClass(eEntityType kind, const BX_DB_Entity *e)
{
    switch (kind) {
    case eEntityALH: return dynamic_cast<const BX_DB_EntityALH *>(e);
    case eEntityPlaybook: return dynamic_cast<const BX_DB_EntityPlaybook *>(e);
    case eEntityClip: return dynamic_cast<const BX_DB_EntityClip *>(e);
    case eEntitySammlung: return dynamic_cast<const BX_DB_EntitySammlung *>(e);
    case eEntityLiga: return dynamic_cast<const BX_DB_EntityLiga *>(e);
    case eEntityMannschaft: return dynamic_cast<const BX_DB_EntityMannschaft *>(e);
    case eEntityPosition: return dynamic_cast<const BX_DB_EntityPosition *>(e);
    case eEntitySaison: return dynamic_cast<const BX_DB_EntitySaison *>(e);
    case eEntitySituation: return dynamic_cast<const BX_DB_EntitySituation *>(e);
    case eEntitySpiel: return dynamic_cast<const BX_DB_EntitySpiel *>(e);
    case eEntitySpielSpieler: return dynamic_cast<const BX_DB_EntitySpielSpieler *>(e);
    case eEntitySpieler: return dynamic_cast<const BX_DB_EntitySpieler *>(e);
    case eEntityTeam: return dynamic_cast<const BX_DB_EntityTeam *>(e);
    case eEntityTeamSpieler: return dynamic_cast<const BX_DB_EntityTeamSpieler *>(e);
    case eEntityTermin: return dynamic_cast<const BX_DB_EntityTermin *>(e);
    case eEntityTerminArt: return dynamic_cast<const BX_DB_EntityTerminArt *>(e);
    case eEntityTerminSpieler: return dynamic_cast<const BX_DB_EntityTerminSpieler *>(e);
    case eEntityTerminStatus: return dynamic_cast<const BX_DB_EntityTerminStatus *>(e);
    case eEntityVerein: return dynamic_cast<const BX_DB_EntityVerein *>(e);
    case eEntityVideo: return dynamic_cast<const BX_DB_EntityVideo *>(e);
    case eEntityWebBrowser: return dynamic_cast<const BX_DB_EntityWebBrowser *>(e);
    default: return false;
    }
}

// Finds the compiled translation file in the res folder beside the test binary. For example, "en"
// gives <appdir>/res/BrontexUI_en.qm, so the .qm files must be deployed there for the language
// tests to load.
QString qmPath(const QString &language)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_%1.qm").arg(language);
}

}

// Exercises entities built from plain value rows with a null database. Each slot ending in _data
// fills a QTest table, and QTest then runs the matching slot once per row of that table.
class TstEntityRows : public QObject
{
    Q_OBJECT

private slots:
    void factoryBuildsEachKind_data();
    void factoryBuildsEachKind();
    void factoryRefusesUnknownKinds_data();
    void factoryRefusesUnknownKinds();
    void shortRowsGiveDefaults_data();
    void shortRowsGiveDefaults();
    void fullRowsGiveValues_data();
    void fullRowsGiveValues();
    void valueConstructorsStoreTheStoredForms();
    void settersReplaceOneValue();
    void settersPadShortRows();
    void revertReplacesValues();
    void clipSplitsItsRemark_data();
    void clipSplitsItsRemark();
    void clipReferenceSetterKeepsEqualValues();
    void squadTextsWithoutRows_data();
    void squadTextsWithoutRows();
    void attendanceStateText();
};

// Adds one row per kind from 0 to eEntityCount - 1. Each row is named after the kind's table name
// so a failure shows which table broke.
void TstEntityRows::factoryBuildsEachKind_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = 0; kind < eEntityCount; ++kind)
        QTest::newRow(qPrintable(BX_Util_Global::tableName(kind))) << kind;
}

void TstEntityRows::factoryBuildsEachKind()
{
    QFETCH(int, kind);
    QList<QVariant> row{42, QStringLiteral("x")};
    // The id is passed both in the row and as the separate argument, so the test sees one
    // consistent value of 42.
    Entity e(BX_DB_Entity::createEntity(nullptr, 42, eEntityType(kind), row));
    QVERIFY(e);
    QCOMPARE(int(e->entityType), kind);
    QCOMPARE(e->id, 42);
    // The check against every other kind below matters because dynamic_cast accepts subclasses. It
    // fails if one entity class derives from another kind's class or if the factory picks the
    // wrong class.
    QVERIFY(isClass(eEntityType(kind), e.get()));
    // Entities built with nullptr keep that pointer, so none of them can reach a database.
    QVERIFY(e->dataBase == nullptr);
    // no other kind's class
    for (int other = 0; other < eEntityCount; ++other)
        if (other != kind)
            QVERIFY2(!isClass(eEntityType(other), e.get()), qPrintable(QString::number(other)));
}

// Covers kinds just below the range (-1), exactly one past the last (21, which equals the number
// of cases in isClass) and far outside it.
void TstEntityRows::factoryRefusesUnknownKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("none") << -1;
    QTest::newRow("count") << 21;
    QTest::newRow("large") << 1000;
}

void TstEntityRows::factoryRefusesUnknownKinds()
{
    QFETCH(int, kind);
    QList<QVariant> row{1, QStringLiteral("x")};
    // The factory must answer null rather than build a base entity. Since nothing is allocated,
    // the result needs no unique_ptr.
    QVERIFY(BX_DB_Entity::createEntity(nullptr, 1, eEntityType(kind), row) == nullptr);
}

// Adds two rows per kind: an empty row and a row holding only the id.
void TstEntityRows::shortRowsGiveDefaults_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("length");
    for (int kind = 0; kind < eEntityCount; ++kind) {
        QTest::newRow(qPrintable(BX_Util_Global::tableName(kind) + QStringLiteral(" empty"))) << kind << 0;
        QTest::newRow(qPrintable(BX_Util_Global::tableName(kind) + QStringLiteral(" id only"))) << kind << 1;
    }
}

void TstEntityRows::shortRowsGiveDefaults()
{
    QFETCH(int, kind);
    QFETCH(int, length);
    QList<QVariant> row;
    // A length of 1 gives the row {7}; a length of 0 leaves it empty, and make then uses id 5.
    if (length > 0)
        row << 7;
    Entity e = make(eEntityType(kind), row);
    QVERIFY(e);
    verifyAllDefaults(e.get());
    // The first missing index is the row length: index 0 for the empty row and index 1 for the
    // id-only row. hasValue must be false there.
    QVERIFY(!e->hasValue(length));
    // Reading far past the end gives an invalid QVariant instead of failing.
    QVERIFY(!e->value(99).isValid());
    // A negative index reads as 0 instead of touching the list.
    QCOMPARE(e->intValue(-1), 0);
}

// Each row names one getter as text together with the text it must produce, so one test slot
// covers every kind and column.
void TstEntityRows::fullRowsGiveValues_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariantList>("row");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");

    // The column order is id, name, groesse, gewicht, datum, bemerkung, the same order the value
    // constructor of the player stores.
    const QVariantList spieler{3, "Anna Berg", 172, 64, "05.01.1999", "links"};
    QTest::newRow("spieler name") << int(eEntitySpieler) << spieler << "name" << "Anna Berg";
    QTest::newRow("spieler groesse") << int(eEntitySpieler) << spieler << "groesse" << "172";
    QTest::newRow("spieler gewicht") << int(eEntitySpieler) << spieler << "gewicht" << "64";
    QTest::newRow("spieler datum") << int(eEntitySpieler) << spieler << "datum" << "05.01.1999";
    QTest::newRow("spieler bemerkung") << int(eEntitySpieler) << spieler << "bemerkung" << "links";
    // a name stored as a number reads as its decimal text
    QTest::newRow("verein numeric name") << int(eEntityVerein) << QVariantList{1, 1860} << "name" << "1860";
    QTest::newRow("situation name") << int(eEntitySituation) << QVariantList{1, "Unterzahl"} << "name"
                                    << "Unterzahl";
    // The time column is read through uhrzeit, which formats as hours and minutes, so "18:30"
    // comes back unchanged.
    const QVariantList spiel{4, "05.01.2015", 1, 2, "18:30", 3, 1, 2};
    QTest::newRow("spiel datum") << int(eEntitySpiel) << spiel << "datum" << "05.01.2015";
    QTest::newRow("spiel uhrzeit") << int(eEntitySpiel) << spiel << "uhrzeit" << "18:30";
    QTest::newRow("spiel anwurf") << int(eEntitySpiel) << spiel << "anwurf" << "1";
    const QVariantList gp{9, 4, 3, 11, 2, "|0;-1,-1,-1,-1,5,0,9,0,0,0", 1};
    QTest::newRow("spielspieler nummer") << int(eEntitySpielSpieler) << gp << "nummer" << "11";
    QTest::newRow("spielspieler typ") << int(eEntitySpielSpieler) << gp << "typ" << "2";
    QTest::newRow("spielspieler code") << int(eEntitySpielSpieler) << gp << "code"
                                       << "|0;-1,-1,-1,-1,5,0,9,0,0,0";
    // The position column is index 4 and the remark is index 5. Position 0 is expected to give an
    // empty position text, as the "no position" row checks.
    const QVariantList squad{2, 1, 3, 7, 13, "Kapitaen"};
    QTest::newRow("teamspieler nummer") << int(eEntityTeamSpieler) << squad << "nummer" << "7";
    QTest::newRow("teamspieler position") << int(eEntityTeamSpieler) << squad << "position" << "13";
    QTest::newRow("teamspieler positionString") << int(eEntityTeamSpieler) << squad << "positionString"
                                                << "TW, RL";
    QTest::newRow("teamspieler bemerkung") << int(eEntityTeamSpieler) << squad << "bemerkung" << "Kapitaen";
    QTest::newRow("teamspieler no position") << int(eEntityTeamSpieler) << QVariantList{2, 1, 3, 7, 0, ""}
                                             << "positionString" << "";
    // The von and bis columns are stored as "hh:mm" but read back through hhmmssString. That is
    // why "18:00" is expected as "18:00:00".
    const QVariantList termin{6, "05.01.2015", 1, 1, "18:00", "19:30", "Halle 1", "mit Ball", 2};
    QTest::newRow("termin datum") << int(eEntityTermin) << termin << "datum" << "05.01.2015";
    QTest::newRow("termin von") << int(eEntityTermin) << termin << "von" << "18:00:00";
    QTest::newRow("termin bis") << int(eEntityTermin) << termin << "bis" << "19:30:00";
    QTest::newRow("termin ort") << int(eEntityTermin) << termin << "ort" << "Halle 1";
    QTest::newRow("termin bemerkung") << int(eEntityTermin) << termin << "bemerkung" << "mit Ball";
    // mid(0, 7) keeps indexes 0 to 6 and drops the remark column at index 7. The missing remark
    // must then read as empty text.
    QTest::newRow("termin short bemerkung") << int(eEntityTermin) << termin.mid(0, 7) << "bemerkung" << "";
    QTest::newRow("terminspieler bemerkung") << int(eEntityTerminSpieler) << QVariantList{1, 2, 3, 1, "spaet"}
                                             << "bemerkung" << "spaet";
    // Video column order: id, datum, heim, gast, filename, bemerkung, saison, url.
    const QVariantList video{1, "05.01.2015", 1, 2, "/v/a.mp4", "Finale", 3, "http://x/a.mp4"};
    QTest::newRow("video filename") << int(eEntityVideo) << video << "filename" << "/v/a.mp4";
    QTest::newRow("video bemerkung") << int(eEntityVideo) << video << "bemerkung" << "Finale";
    QTest::newRow("video url") << int(eEntityVideo) << video << "url" << "http://x/a.mp4";
    QTest::newRow("video datum") << int(eEntityVideo) << video << "datum" << "05.01.2015";
    QTest::newRow("alh name") << int(eEntityALH) << QVariantList{1, "Kreuzen", 2, "code"} << "name" << "Kreuzen";
    QTest::newRow("alh code") << int(eEntityALH) << QVariantList{1, "Kreuzen", 2, "code"} << "code" << "code";
    QTest::newRow("sammlung name") << int(eEntitySammlung) << QVariantList{1, "Tore", "12,1.0"} << "name"
                                   << "Tore";
    QTest::newRow("sammlung code") << int(eEntitySammlung) << QVariantList{1, "Tore", "12,1.0"} << "code"
                                   << "12,1.0";
    QTest::newRow("web name") << int(eEntityWebBrowser) << QVariantList{1, "Liga", "http://liga", 2} << "name"
                              << "Liga";
    QTest::newRow("web url") << int(eEntityWebBrowser) << QVariantList{1, "Liga", "http://liga", 2} << "url"
                             << "http://liga";
    // A clip row has 13 values: von at index 2, bis at index 3 and the remark at index 7.
    QTest::newRow("clip von") << int(eEntityClip)
                              << QVariantList{1, 2, "00:01:05", "00:01:30", 0, 0, 0, "Konter", 0, 0, 0, 0, 0}
                              << "von" << "00:01:05";
    QTest::newRow("clip bis") << int(eEntityClip)
                              << QVariantList{1, 2, "00:01:05", "00:01:30", 0, 0, 0, "Konter", 0, 0, 0, 0, 0}
                              << "bis" << "00:01:30";
}

// Maps the getter name to the real call and turns the result into text. Numbers use
// QString::number, datum uses the standard date text, uhrzeit uses hh:mm and von/bis use hh:mm:ss.
// A misspelt getter name in the data fails with QFAIL instead of silently comparing an empty
// string.
void TstEntityRows::fullRowsGiveValues()
{
    QFETCH(int, kind);
    QFETCH(QVariantList, row);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    Entity e = make(eEntityType(kind), row);
    QVERIFY(e);
    QString actual;
    if (getter == "name") actual = e->name();
    else if (getter == "groesse") actual = QString::number(e->groesse());
    else if (getter == "gewicht") actual = QString::number(e->gewicht());
    else if (getter == "nummer") actual = QString::number(e->nummer());
    else if (getter == "typ") actual = QString::number(e->typ());
    else if (getter == "position") actual = QString::number(e->position());
    else if (getter == "anwurf") actual = QString::number(e->anwurf());
    else if (getter == "positionString") actual = e->positionString();
    else if (getter == "bemerkung") actual = e->bemerkung();
    else if (getter == "filename") actual = e->filename();
    else if (getter == "ort") actual = e->ort();
    else if (getter == "code") actual = e->code();
    else if (getter == "url") actual = e->url();
    else if (getter == "datum") actual = e->datum().standardString();
    else if (getter == "uhrzeit") actual = e->uhrzeit().hhmmString();
    else if (getter == "von") actual = e->von().hhmmssString();
    else if (getter == "bis") actual = e->bis().hhmmssString();
    else QFAIL("unknown getter");
    QCOMPARE(actual, expected);
}

// Value constructors take typed values but keep the stored text forms in rowValues. Dates become
// "dd.MM.yyyy" text, times become "hh:mm" text, and invalid dates or times become empty text.
void TstEntityRows::valueConstructorsStoreTheStoredForms()
{
    // Arguments follow the row order: id 3, date, team 1, appointment kind 2, von, bis, ort,
    // bemerkung, saison 4.
    BX_DB_EntityTermin termin(nullptr, 3, BX_Util_Date(QDate(2015, 1, 5)), 1, 2, BX_Util_Time(QTime(18, 0)),
                              BX_Util_Time(QTime()), BX_Util_String("Halle"), BX_Util_String("mit Ball"), 4);
    // The invalid QTime given as bis is stored as "" at index 5.
    QCOMPARE(termin.rowValues(),
             (QList<QVariant>{3, "05.01.2015", 1, 2, "18:00", "", "Halle", "mit Ball", 4}));
    QCOMPARE(int(termin.entityType), int(eEntityTermin));

    BX_DB_EntityVideo video(nullptr, 2, BX_Util_Date(QDate()), 1, 2, BX_Util_String("a.mp4"), BX_Util_String(),
                            3, BX_Util_String("http://v"));
    QCOMPARE(video.rowValues().at(1).toString(), QString()); // an invalid date is stored as the empty text
    // The video row always has its 8 columns, even with an empty remark and an invalid date.
    QCOMPARE(video.rowValues().size(), 8);

    // The leap day 29.02.2020 must survive the conversion. 9:05 is stored zero-padded as "09:05".
    BX_DB_EntitySpiel spiel(nullptr, 5, BX_Util_Date(QDate(2020, 2, 29)), 1, 2, BX_Util_Time(QTime(9, 5)), 3, 1, 2);
    QCOMPARE(spiel.rowValues(), (QList<QVariant>{5, "29.02.2020", 1, 2, "09:05", 3, 1, 2}));

    BX_DB_EntitySpieler spieler(nullptr, 6, BX_Util_String("Bea"), 180, 70, BX_Util_Date(QDate(2001, 12, 24)),
                                BX_Util_String("rechts"));
    QCOMPARE(spieler.rowValues(), (QList<QVariant>{6, "Bea", 180, 70, "24.12.2001", "rechts"}));

    // Numeric columns such as the position value 247 are stored exactly as given, without checking
    // or conversion.
    BX_DB_EntityTeamSpieler squad(nullptr, 7, 1, 6, 10, 247, QStringLiteral("neu"));
    QCOMPARE(squad.rowValues(), (QList<QVariant>{7, 1, 6, 10, 247, "neu"}));
    BX_DB_EntityTerminSpieler attendance(nullptr, 8, 3, 6, 1, QStringLiteral("ok"));
    QCOMPARE(attendance.rowValues(), (QList<QVariant>{8, 3, 6, 1, "ok"}));
    BX_DB_EntitySpielSpieler gp(nullptr, 9, 5, 6, 10, 2, QStringLiteral("|0;x"), 1);
    QCOMPARE(gp.rowValues(), (QList<QVariant>{9, 5, 6, 10, 2, "|0;x", 1}));
    BX_DB_EntityTeam team(nullptr, 10, 1, 2, 3, 4);
    QCOMPARE(team.rowValues(), (QList<QVariant>{10, 1, 2, 3, 4}));
    BX_DB_EntityALH alh(nullptr, 11, BX_Util_String("Kreuzen"), 2, BX_Util_String("c"));
    QCOMPARE(alh.rowValues(), (QList<QVariant>{11, "Kreuzen", 2, "c"}));
    BX_DB_EntityPlaybook pb(nullptr, 12, 1, 11);
    QCOMPARE(pb.rowValues(), (QList<QVariant>{12, 1, 11}));
    BX_DB_EntityWebBrowser web(nullptr, 13, BX_Util_String("L"), BX_Util_String("http://l"), 1);
    QCOMPARE(web.rowValues(), (QList<QVariant>{13, "L", "http://l", 1}));
    BX_DB_EntitySammlung sammlung(nullptr, 14, BX_Util_String("S"), BX_Util_String("1,1.0"));
    QCOMPARE(sammlung.rowValues(), (QList<QVariant>{14, "S", "1,1.0"}));
    BX_DB_EntityLiga liga(nullptr, 15, BX_Util_String("Oberliga"));
    QCOMPARE(liga.rowValues(), (QList<QVariant>{15, "Oberliga"}));
    BX_DB_EntityTerminArt art(nullptr, 16, BX_Util_String("Training"));
    QCOMPARE(art.rowValues(), (QList<QVariant>{16, "Training"}));

    // The snapshot code list is the last argument but adds no column, because the row still has 13
    // values. bemerkung returns only the remark, and getSnapshotCodes returns the list.
    BX_DB_EntityClip clip(nullptr, 17, 2, BX_Util_Time(QTime(0, 1, 5)), BX_Util_Time(QTime(0, 2, 0)), 3, 4, 5,
                          BX_Util_String("Konter"), 6, 7, 8, 9, 10, QList<QString>{"0.5|a", "0.7|b"});
    QCOMPARE(clip.rowValues().size(), 13);
    QCOMPARE(QString(clip.bemerkung()), QStringLiteral("Konter"));
    QCOMPARE(clip.getSnapshotCodes(), (QList<QString>{"0.5|a", "0.7|b"}));
    // durationString writes hours without a leading zero but minutes and seconds with two digits:
    // "0:01:05 - 0:02:00".
    QCOMPARE(QString(clip.durationString()), QStringLiteral("0:01:05 - 0:02:00"));
    // Index 12 holds the last integer argument, 10, which shows the column order ends with that
    // value.
    QCOMPARE(clip.rowValues().at(12).toInt(), 10);
}

// Each setter must write exactly one column. Comparing the whole row afterwards proves no
// neighbour was touched.
void TstEntityRows::settersReplaceOneValue()
{
    BX_DB_EntityTermin termin(nullptr, 3, BX_Util_Date(QDate(2015, 1, 5)), 1, 2, BX_Util_Time(QTime(18, 0)),
                              BX_Util_Time(QTime(19, 0)), BX_Util_String("Halle"), BX_Util_String(), 4);
    // Setting an invalid date stores "", just as the constructor does.
    termin.setDatum(BX_Util_Date(QDate()));
    termin.setTeam(9);
    termin.setTerminArt(5);
    // 7:05 is stored zero-padded as "07:05". The next line stores an invalid bis as "".
    termin.setVon(BX_Util_Time(QTime(7, 5)));
    termin.setBis(BX_Util_Time(QTime()));
    termin.setOrt(BX_Util_String("Aula"));
    termin.setBemerkung(BX_Util_String("neu"));
    termin.setSaison(8);
    // This row confirms the columns: team at index 2, kind at index 3 and saison at index 8.
    QCOMPARE(termin.rowValues(), (QList<QVariant>{3, "", 9, 5, "07:05", "", "Aula", "neu", 8}));

    BX_DB_EntitySpieler spieler(nullptr, 6, BX_Util_String("Bea"), 180, 70, BX_Util_Date(QDate()), BX_Util_String());
    spieler.setName(BX_Util_String("Cara"));
    spieler.setGroesse(175);
    spieler.setGewicht(66);
    spieler.setDatum(BX_Util_Date(QDate(2000, 3, 1)));
    spieler.setBemerkung(BX_Util_String("x"));
    QCOMPARE(spieler.rowValues(), (QList<QVariant>{6, "Cara", 175, 66, "01.03.2000", "x"}));

    BX_DB_EntityVideo video(nullptr, 2, BX_Util_Date(QDate()), 1, 2, BX_Util_String(), BX_Util_String(), 3,
                            BX_Util_String());
    video.setDatum(BX_Util_Date(QDate(2015, 1, 5)));
    video.setHeim(4);
    video.setGast(5);
    video.setFilename(BX_Util_String("f"));
    video.setBemerkung(BX_Util_String("b"));
    video.setSaison(6);
    video.setUrl(BX_Util_String("u"));
    QCOMPARE(video.rowValues(), (QList<QVariant>{2, "05.01.2015", 4, 5, "f", "b", 6, "u"}));

    // Attendance column order: id, termin, spieler, status, bemerkung.
    BX_DB_EntityTerminSpieler attendance(nullptr, 8, 3, 6, 1, QString());
    attendance.setTermin(4);
    attendance.setSpieler(7);
    attendance.setStatus(2);
    attendance.setBemerkung(QStringLiteral("r"));
    QCOMPARE(attendance.rowValues(), (QList<QVariant>{8, 4, 7, 2, "r"}));

    BX_DB_EntityClip clip(nullptr, 17, 2, BX_Util_Time(QTime(0, 1, 5)), BX_Util_Time(QTime(0, 2, 0)), 0, 0, 0,
                          BX_Util_String(), 0, 0, 0, 0, 0, {});
    clip.setVon(BX_Util_Time(QTime(1, 2, 3)));
    clip.setBis(BX_Util_Time(QTime(1, 2, 9)));
    clip.setBemerkung(BX_Util_String("Tor"));
    // setVideo writes index 1 of the clip row, which the check on rowValues().at(1) confirms.
    clip.setVideo(3);
    // von() exposes its QTime through the time member, which allows an exact comparison including
    // seconds.
    QCOMPARE(clip.von().time, QTime(1, 2, 3));
    QCOMPARE(clip.bis().time, QTime(1, 2, 9));
    QCOMPARE(QString(clip.durationString()), QStringLiteral("1:02:03 - 1:02:09"));
    QCOMPARE(clip.rowValues().at(1).toInt(), 3);
    QCOMPARE(QString(clip.bemerkung()), QStringLiteral("Tor"));
}

void TstEntityRows::settersPadShortRows()
{
    // a row read with only its id and name: a setter of a late column pads
    // the row instead of writing past its end
    Entity e = make(eEntityTermin, {3, "05.01.2015"});
    // The static_cast relies on the factory building a BX_DB_EntityTermin for eEntityTermin, which
    // factoryBuildsEachKind checks.
    auto *termin = static_cast<BX_DB_EntityTermin *>(e.get());
    // saison is index 8, so the two-value row grows to 9 values.
    termin->setSaison(4);
    QCOMPARE(termin->rowValues().size(), 9);
    QCOMPARE(termin->rowValues().at(8).toInt(), 4);
    // The values padded in between read as defaults: an empty ort and an invalid von.
    QCOMPARE(QString(termin->ort()), QString());
    QVERIFY(!termin->von().isValid());
    termin->setValue(-1, 5); // ignored
    // A negative index must neither grow nor shrink the row.
    QCOMPARE(termin->rowValues().size(), 9);
}

// revertEntity replaces the entity's values with a given row. The entity then has to stay fully
// usable.
void TstEntityRows::revertReplacesValues()
{
    BX_DB_EntityVerein verein(nullptr, 1, BX_Util_String("A"));
    QList<QVariant> restored{1, QStringLiteral("B")};
    verein.revertEntity(restored);
    QCOMPARE(QString(verein.name()), QStringLiteral("B"));
    QCOMPARE(verein.id, 1);
    // A setter after the revert must change the entity's own values, which the checks on the next
    // two lines confirm.
    verein.setName(BX_Util_String("C"));
    QCOMPARE(QString(verein.name()), QStringLiteral("C"));
    QCOMPARE(restored.at(1).toString(), QStringLiteral("B")); // the caller's list is not changed
}

// A clip keeps its remark and its snapshot codes packed into the one text at index 7, joined by
// snapshotSeparator().
void TstEntityRows::clipSplitsItsRemark_data()
{
    QTest::addColumn<QVariantList>("row");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QStringList>("codes");
    // The separator is taken from the class, so these rows stay correct whatever its value is.
    const QString sep = BX_DB_EntityClip::snapshotSeparator();
    // Builds a full 13-value clip row with the packed text at index 7.
    auto row = [](const QString &packed) {
        return QVariantList{1, 2, "00:00:01", "00:00:02", 0, 0, 0, packed, 0, 0, 0, 0, 0};
    };
    QTest::newRow("plain") << row("Konter") << "Konter" << QStringList();
    QTest::newRow("empty") << row("") << "" << QStringList();
    QTest::newRow("two codes") << row("Konter" + sep + "0.5|a" + sep + "0.7|b") << "Konter"
                               << QStringList{"0.5|a", "0.7|b"};
    // A trailing separator yields one empty code, so the remark "R" and the codes {""} can pack
    // back to "R" followed by the separator.
    QTest::newRow("ends in separator") << row("R" + sep) << "R" << QStringList{""};
    // A leading separator gives an empty remark and one code.
    QTest::newRow("starts with separator") << row(sep + "0.1|c") << "" << QStringList{"0.1|c"};
    // short rows from a file: nothing to split, no crash
    QTest::newRow("seven values") << QVariantList{1, 2, "00:00:01", "00:00:02", 0, 0, 0} << "" << QStringList();
    // A row that ends exactly at the remark column must still be split.
    QTest::newRow("eight values") << QVariantList{1, 2, "00:00:01", "00:00:02", 0, 0, 0, "R" + sep + "x"} << "R"
                                  << QStringList{"x"};
}

void TstEntityRows::clipSplitsItsRemark()
{
    QFETCH(QVariantList, row);
    QFETCH(QString, remark);
    QFETCH(QStringList, codes);
    Entity e = make(eEntityClip, row);
    auto *clip = static_cast<BX_DB_EntityClip *>(e.get());
    QCOMPARE(QString(clip->bemerkung()), remark);
    // The round trip below checks that combineSnapshotString rebuilds the exact stored text from
    // the remark and the codes. It only runs when the row reaches index 7.
    QCOMPARE(QStringList(clip->getSnapshotCodes()), codes);
    // packing gives the stored text back
    if (row.size() > 7)
        QCOMPARE(BX_DB_EntityClip::combineSnapshotString(remark, clip->getSnapshotCodes()), row.at(7).toString());
    // With no database, lookups through the clip's reference columns answer null even for short
    // rows.
    QVERIFY(clip->getSpieler2Heim() == nullptr);
    QVERIFY(clip->getALHGast() == nullptr);
}

void TstEntityRows::clipReferenceSetterKeepsEqualValues()
{
    // An 8-value clip row whose index 4, read by setSpieler1Heim, already holds 4.
    Entity e = make(eEntityClip, {1, 2, "00:00:01", "00:00:02", 4, 0, 0, "R"});
    auto *clip = static_cast<BX_DB_EntityClip *>(e.get());
    // Setting the value it already holds must leave the short row at 8 values, without any
    // padding.
    clip->setSpieler1Heim(4);
    QCOMPARE(clip->rowValues().size(), 8);
    // A different value is written in place at index 4, still without growing the row.
    clip->setSpieler1Heim(5);
    QCOMPARE(clip->rowValues().at(4).toInt(), 5);
    // ALHGast is index 12, so the row grows from 8 to 13 values.
    clip->setALHGast(3); // beyond the short row: padded
    QCOMPARE(clip->rowValues().size(), 13);
    QCOMPARE(clip->rowValues().at(12).toInt(), 3);
    clip->setSituationHeim(2);
    clip->setALHHeim(6);
    clip->setSpieler2Heim(7);
    clip->setSpieler1Gast(8);
    clip->setSpieler2Gast(9);
    clip->setSituationGast(10);
    // The expected slice gives the column order from index 4: Spieler1Heim, SituationHeim,
    // ALHHeim, remark, Spieler2Heim, Spieler1Gast, Spieler2Gast, SituationGast, ALHGast.
    QCOMPARE(clip->rowValues().mid(4), (QList<QVariant>{5, 2, 6, "R", 7, 8, 9, 10, 3}));
}

// The explorer text of a squad entry is "(number) -" when the player cannot be looked up. The
// number comes from index 3.
void TstEntityRows::squadTextsWithoutRows_data()
{
    QTest::addColumn<QVariantList>("row");
    QTest::addColumn<QString>("explorer");
    QTest::newRow("missing player") << QVariantList{1, 2, 99, 7, 0, ""} << "(7) -";
    QTest::newRow("number 0") << QVariantList{1, 2, 0, 0, 0, ""} << "(0) -";
    // A row with only the id has no number column, so it reads 0 and gives "(0) -".
    QTest::newRow("short row") << QVariantList{1} << "(0) -";
}

void TstEntityRows::squadTextsWithoutRows()
{
    QFETCH(QVariantList, row);
    QFETCH(QString, explorer);
    Entity e = make(eEntityTeamSpieler, row);
    QCOMPARE(QString(static_cast<BX_DB_EntityTeamSpieler *>(e.get())->explorerString()), explorer);
}

// A status of 0 reads as the "not recorded" text and has no status entity. A status with no
// matching entity, such as 77, reads as the dash text.
void TstEntityRows::attendanceStateText()
{
    Entity none = make(eEntityTerminSpieler, {1, 2, 3, 0, ""});
    QCOMPARE(QString(static_cast<BX_DB_EntityTerminSpieler *>(none.get())->statusString()),
             QString(BX_Util_Global::trNichtErfasst()));
    QVERIFY(none->getTerminStatus() == nullptr);
    Entity unknown = make(eEntityTerminSpieler, {1, 2, 3, 77, ""});
    QCOMPARE(QString(static_cast<BX_DB_EntityTerminSpieler *>(unknown.get())->statusString()),
             QString(BX_Util_Global::trDash()));
}

// ---------------------------------------------------------------------------

class TstEntityKindNames : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and after each of its data rows, so a translator installed by
    // one row never leaks into the next.
    void cleanup();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void translatedNameOnlyMapsItsTable();

private:
    // Kept as a member so cleanup can remove it from the application even when a QVERIFY leaves a
    // test function early.
    std::unique_ptr<QTranslator> translator;
};

void TstEntityKindNames::cleanup()
{
    // The translator is removed from the application before reset deletes it, so the application
    // never keeps a pointer to a deleted translator.
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Each row holds a stored German name and the names expected under the English and Hungarian
// translations. The last three rows show that only exact known names are translated: other case, a
// trailing blank or a name of one's own stay as stored.
void TstEntityKindNames::namesFollowTheLanguage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("hungarian");
    QTest::newRow("training") << int(eEntityTerminArt) << "Training" << "Training" << "Edzés";
    QTest::newRow("punktspiel") << int(eEntityTerminArt) << "Punktspiel" << "League game" << "Bajnoki mérkőzés";
    QTest::newRow("freundschaftsspiel") << int(eEntityTerminArt) << "Freundschaftsspiel" << "Friendly"
                                        << "Edzőmérkőzés";
    QTest::newRow("anwesend") << int(eEntityTerminStatus) << "Anwesend" << "Present" << "Jelen";
    QTest::newRow("verletzt") << int(eEntityTerminStatus) << "Verletzt" << "Injured" << "Sérült";
    QTest::newRow("lower case kept") << int(eEntityTerminArt) << "training" << "training" << "training";
    QTest::newRow("trailing blank kept") << int(eEntityTerminArt) << "Training " << "Training " << "Training ";
    QTest::newRow("own state kept") << int(eEntityTerminStatus) << "Krank" << "Krank" << "Krank";
}

void TstEntityKindNames::namesFollowTheLanguage()
{
    QFETCH(int, kind);
    QFETCH(QString, stored);
    QFETCH(QString, english);
    QFETCH(QString, hungarian);
    Entity e = make(eEntityType(kind), {1, stored});
    // With no translator installed, the name reads exactly as stored.
    QCOMPARE(QString(e->name()), stored); // German source text

    translator = std::make_unique<QTranslator>();
    // QVERIFY2 prints the path it tried, so a missing .qm file is easy to find.
    QVERIFY2(translator->load(qmPath(QStringLiteral("en"))), qPrintable(qmPath(QStringLiteral("en"))));
    QCoreApplication::installTranslator(translator.get());
    // the same entity follows the switch without being rebuilt
    QCOMPARE(QString(e->name()), english);
    // The English translator is removed before the Hungarian one is installed, so the Hungarian
    // result cannot come from the English file.
    QCoreApplication::removeTranslator(translator.get());

    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(qmPath(QStringLiteral("hu"))));
    QCoreApplication::installTranslator(translator.get());
    // The Hungarian translator stays installed; cleanup removes it after the row.
    QCOMPARE(QString(e->name()), hungarian);
}

// Translation is tied to each kind's own list of names. A status name is translated by the status
// kind but left alone by the appointment-kind mapping.
void TstEntityKindNames::translatedNameOnlyMapsItsTable()
{
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(qmPath(QStringLiteral("en"))));
    QCoreApplication::installTranslator(translator.get());
    QCOMPARE(QString(BX_DB_EntityTerminStatus::translatedName(QStringLiteral("Nicht erfasst"))),
             QString(BX_Util_Global::trNichtErfasst()));
    // This guards against a trivial pass: if the English file did not change the text, the
    // comparison above would prove nothing.
    QVERIFY(QString(BX_Util_Global::trNichtErfasst()) != QStringLiteral("Nicht erfasst"));
    QCOMPARE(QString(BX_DB_EntityTerminArt::translatedName(QStringLiteral("Nicht erfasst"))),
             QStringLiteral("Nicht erfasst"));
    QCOMPARE(QString(BX_DB_EntityTerminArt::translatedName(QStringLiteral("Anwesend"))), QStringLiteral("Anwesend"));
    // A row with only the id has no name, and translation turns that missing name into an empty
    // text.
    Entity onlyId = make(eEntityTerminArt, {1});
    QCOMPARE(QString(onlyId->name()), QString());
}

// Both Q_OBJECT test classes are declared in this .cpp file, so the moc output included at the end
// must be compiled here.
BX_TEST_CLASS(TstEntityRows)
BX_TEST_CLASS(TstEntityKindNames)
#include "tst_entities.moc"
