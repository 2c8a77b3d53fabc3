// Entities on a real database: related entities found through the table
// models (following changed ids, null for missing and removed rows), the
// display texts built from them and the calendar event of an appointment.
#include "BX_DB_Current.h"
#include "BX_DB_Entity.h"
#include "BX_DB_EntityALH.h"
#include "BX_DB_EntityClip.h"
#include "BX_DB_EntityTeam.h"
#include "BX_DB_EntityTeamSpieler.h"
#include "BX_DB_EntityTermin.h"
#include "BX_DB_EntityVideo.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Global.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <memory>

namespace {

// Init runs these statements in order, on the connection itself rather than through the table
// models. Several references point at rows that do not exist on purpose: team 3 has club 99 and
// team class 0, squad row 2 has player 99, appointment 3 has kind 9, set play 2 has situation 42,
// video 2 has guest 77, and web entry 2 has team 0. The data rows below depend on these exact ids.
const QStringList seedRows = {
    "INSERT INTO verein (id, name) VALUES (1, 'HSG Nord'), (2, 'TV Süd')",
    "INSERT INTO mannschaft (id, name) VALUES (1, 'Herren'), (2, 'A-Jugend')",
    "INSERT INTO liga (id, name) VALUES (1, 'Oberliga'), (2, 'Landesliga')",
    "INSERT INTO saison (id, name) VALUES (1, '2024/25'), (2, '2025/26')",
    "INSERT INTO situation (id, name) VALUES (1, 'Überzahl')",
    // team 3 names a club that does not exist and no team class
    "INSERT INTO team (id, verein, mannschaft, liga, saison) VALUES (1, 1, 1, 1, 1), (2, 2, 2, 2, 2), (3, 99, 0, 1, 1)",
    "INSERT INTO spieler (id, name, groesse, gewicht, datum, bemerkung) VALUES (1, 'Anna Berg', 170, 60, '', ''),"
    " (2, 'Bea Kim', 0, 0, '', '')",
    "INSERT INTO team_spieler (id, team, spieler, nummer, position, bemerkung) VALUES (1, 1, 1, 7, 13, ''),"
    " (2, 1, 99, 9, 0, ''), (3, 2, 2, 0, 0, '')",
    "INSERT INTO termin (id, datum, team, termin_art, von, bis, ort, bemerkung, saison) VALUES"
    " (1, '05.01.2015', 1, 1, '18:00', '19:30', 'Halle 1, Nord', '', 1),"
    " (2, '05.01.2015', 1, 0, '18:00', '19:30', '', '', 1),"
    " (3, '05.01.2015', 1, 9, '', '', '', '', 1)",
    "INSERT INTO termin_spieler (id, termin, spieler, termin_status, bemerkung) VALUES (1, 1, 1, 1, ''), (2, 1, 2, 0, '')",
    "INSERT INTO ausloesehandlung (id, name, situation, code) VALUES (1, 'Kreuzen', 1, ''), (2, 'Sperre', 42, '')",
    "INSERT INTO playbook (id, team, ausloesehandlung) VALUES (1, 1, 1), (2, 2, 2)",
    "INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) VALUES"
    " (1, '05.01.2015', 1, 2, 'a.mp4', '', 1, ''), (2, '05.01.2015', 1, 77, 'b.mp4', '', 1, '')",
    "INSERT INTO clip (id, video, von, bis, spieler, situation, playbook, bemerkung, spieler2, spieler3, spieler4,"
    " situation2, playbook2) VALUES (1, 1, '00:00:01', '00:00:09', 1, 1, 1, 'Konter', 2, 0, 0, 0, 2)",
    "INSERT INTO spiel_termin (id, datum, heim, gast, uhrzeit, saison, anwurf, spiel_art) VALUES"
    " (1, '05.01.2015', 1, 2, '18:00', 1, 0, 2)",
    "INSERT INTO spiel_spieler (id, spiel_termin, spieler, nummer, spieler_typ, code, team) VALUES (1, 1, 1, 7, 2, '', 1)",
    "INSERT INTO web_browser (id, name, url, team) VALUES (1, 'Liga', 'http://liga', 1), (2, 'Ohne', 'http://x', 0)",
};

using Getter = std::function<BX_DB_Entity *(BX_DB_Entity *)>;

// Turns a getter name from the data table into a call on the entity. An unknown name gives an
// empty std::function, which the test rejects with QVERIFY(get). The clip getters static_cast to
// BX_DB_EntityClip, so they may only be used on clip entities.
Getter getterByName(const QString &name)
{
    // Static, so the map is built once on the first call and shared by every data row.
    static const QMap<QString, Getter> getters = {
        {"getVerein", [](BX_DB_Entity *e) { return e->getVerein(); }},
        {"getMannschaft", [](BX_DB_Entity *e) { return e->getMannschaft(); }},
        {"getLiga", [](BX_DB_Entity *e) { return e->getLiga(); }},
        {"getSaison", [](BX_DB_Entity *e) { return e->getSaison(); }},
        {"getTeam", [](BX_DB_Entity *e) { return e->getTeam(); }},
        {"getHeim", [](BX_DB_Entity *e) { return e->getHeim(); }},
        {"getGast", [](BX_DB_Entity *e) { return e->getGast(); }},
        {"getTermin", [](BX_DB_Entity *e) { return e->getTermin(); }},
        {"getTerminArt", [](BX_DB_Entity *e) { return e->getTerminArt(); }},
        {"getTerminStatus", [](BX_DB_Entity *e) { return e->getTerminStatus(); }},
        {"getSpiel", [](BX_DB_Entity *e) { return e->getSpiel(); }},
        {"getSpieler", [](BX_DB_Entity *e) { return e->getSpieler(); }},
        {"getSituation", [](BX_DB_Entity *e) { return e->getSituation(); }},
        {"getALH", [](BX_DB_Entity *e) { return e->getALH(); }},
        {"getVideo", [](BX_DB_Entity *e) { return e->getVideo(); }},
        {"getSpieler1Heim", [](BX_DB_Entity *e) { return static_cast<BX_DB_EntityClip *>(e)->getSpieler1Heim(); }},
        {"getSituationHeim", [](BX_DB_Entity *e) { return static_cast<BX_DB_EntityClip *>(e)->getSituationHeim(); }},
        {"getALHHeim", [](BX_DB_Entity *e) { return static_cast<BX_DB_EntityClip *>(e)->getALHHeim(); }},
        {"getSpieler2Heim", [](BX_DB_Entity *e) { return static_cast<BX_DB_EntityClip *>(e)->getSpieler2Heim(); }},
        {"getALHGast", [](BX_DB_Entity *e) { return static_cast<BX_DB_EntityClip *>(e)->getALHGast(); }},
    };
    // QMap::value returns a default-constructed, empty Getter when the name is not a key.
    return getters.value(name);
}

// For example, "hu" gives <test binary directory>/res/BrontexUI_hu.qm.
QString relatedQmPath(const QString &language)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/res/BrontexUI_%1.qm").arg(language);
}

// A calendar block read back as a calendar program does.
struct IcsEvent
{
    // The block split at each CRLF before unfolding. These are kept so the tests can check the
    // octet length of each line on the wire.
    QStringList physicalLines;
    // The properties in the order they appear. Only the first colon splits name from value, so a
    // name keeps its parameters, as in "DTSTART;VALUE=DATE". Only SUMMARY, LOCATION and CATEGORIES
    // values are unescaped.
    QList<QPair<QString, QString>> properties; // name (with parameters), unescaped value
    // Empty when parsing succeeded. The first failure stops parsing, and the properties read
    // before it stay in the list.
    QString error;

    // Returns the value of the first property whose name matches exactly. An absent property and
    // an empty value both give an empty QString, so use has() to tell them apart.
    QString value(const QString &name) const
    {
        for (const auto &p : properties)
            if (p.first == name)
                return p.second;
        return QString();
    }
    bool has(const QString &name) const
    {
        for (const auto &p : properties)
            if (p.first == name)
                return true;
        return false;
    }
};

// Reverses text escaping. A backslash followed by n or N becomes a newline, and a backslash
// followed by a backslash, semicolon or comma becomes that character. For example, "Halle 1\,
// Nord" gives "Halle 1, Nord". A bare ';' or ',' is an error and returns the text decoded so far.
// An unknown escape sets the error but the loop goes on, so the caller must check the error
// afterwards.
QString unescape(const QString &text, QString *error)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';') || c == QLatin1Char(',')) {
            *error = QStringLiteral("unescaped %1 in %2").arg(c).arg(text);
            return out;
        }
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        // The backslash was the last character, so nothing follows it to decode.
        if (++i >= text.size()) {
            *error = QStringLiteral("dangling backslash");
            return out;
        }
        const QChar n = text.at(i);
        if (n == QLatin1Char('n') || n == QLatin1Char('N'))
            out += QLatin1Char('\n');
        else if (n == QLatin1Char('\\') || n == QLatin1Char(';') || n == QLatin1Char(','))
            out += n;
        else
            *error = QStringLiteral("bad escape \\%1").arg(n);
    }
    return out;
}

// Reads a block the way a strict calendar reader would. It requires a final CRLF and splits the
// block at CRLF into physical lines. Each line is rejected if it holds a stray CR or LF or is
// longer than 75 UTF-8 octets. A line that starts with a blank is appended to the previous logical
// line, and each logical line is then split at its first colon. The function returns at the first
// error.
IcsEvent parseIcs(const QString &block)
{
    IcsEvent event;
    if (!block.endsWith(QStringLiteral("\r\n"))) {
        event.error = QStringLiteral("block does not end with CRLF");
        return event;
    }
    // Dropping the final CRLF first stops split() from producing an empty last element. An empty
    // line anywhere else fails the colon check later.
    event.physicalLines = block.left(block.size() - 2).split(QStringLiteral("\r\n"));
    QStringList logical;
    for (const QString &line : std::as_const(event.physicalLines)) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) {
            event.error = QStringLiteral("bare CR or LF in a line");
            return event;
        }
        // The limit counts UTF-8 octets, not QChars. For example, 40 'ü' characters are 40 QChars
        // but 80 octets, so such a line is rejected.
        if (line.toUtf8().size() > 75) {
            event.error = QStringLiteral("line longer than 75 octets: ") + line;
            return event;
        }
        if (line.startsWith(QLatin1Char(' '))) {
            if (logical.isEmpty()) {
                event.error = QStringLiteral("continuation without a line");
                return event;
            }
            // Only the single leading blank is removed. The rest joins the previous line directly,
            // with no separator.
            logical.last() += line.mid(1);
        } else {
            logical << line;
        }
    }
    for (const QString &line : std::as_const(logical)) {
        // A result of -1 means there is no colon, and 0 means the name is empty. A value such as
        // "C:\Halle" can keep its own colon because only the first colon after the name is used.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0) {
            event.error = QStringLiteral("no property name: ") + line;
            return event;
        }
        const QString name = line.left(colon);
        QString value = line.mid(colon + 1);
        // Only these text properties are escaped on the wire. Dates, the UID and the stamp are
        // kept raw.
        if (name == QLatin1String("SUMMARY") || name == QLatin1String("LOCATION")
            || name == QLatin1String("CATEGORIES")) {
            value = unescape(value, &event.error);
            if (!event.error.isEmpty())
                return event;
        }
        event.properties << qMakePair(name, value);
    }
    return event;
}

}

// Qt Test calls init before each test function and each data row, and cleanup after it. So every
// case starts from a freshly seeded database.
class TstEntityRelated : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void relatedFollowsChangedIds_data();
    void relatedFollowsChangedIds();
    void revertedValuesAreFollowed();
    void removedRowsGiveNull();
    void rowDeletedFromTheFileGivesNull();
    void sameObjectForTheSameRow();

    void teamTexts_data();
    void teamTexts();
    void squadExplorerString_data();
    void squadExplorerString();
    void videoAndSetPlayTexts();
    void teamSubmitWritesItsReferences();

    void calendarEvent();
    void calendarEventEscapesAndFolds_data();
    void calendarEventEscapesAndFolds();
    void calendarEventTimes_data();
    void calendarEventTimes();
    void calendarEventWithoutKindOrDate();

private:
    // Returns the table model's own object for the row, or null. Several tests compare these
    // pointers to prove that two lookups give the same object.
    BX_DB_Entity *entity(eEntityType kind, int id) { return db->getTableModel(kind)->getEntity(id); }

    // Recreated in every init, so no model cache or pending change survives into the next case.
    std::unique_ptr<BX_DataBase> db;
    // Only calendarEvent installs a translator; cleanup removes it again.
    std::unique_ptr<QTranslator> translator;
};

// The seed statements go straight to the connection. A model made earlier therefore does not know
// the rows until select() is called. A failing statement reports its SQL together with the
// driver's error text.
void TstEntityRelated::init()
{
    db = std::make_unique<BX_DataBase>(nullptr);
    QVERIFY(db->initDataBase(BX_Test::tempDatabasePath(), true));
    for (const QString &sql : seedRows) {
        QSqlQuery query(db->getSqlDatabase());
        QVERIFY2(query.exec(sql), qPrintable(sql + QStringLiteral(": ") + query.lastError().text()));
    }
}

// The translator is removed from the application before it is destroyed, so QCoreApplication never
// keeps a pointer to a deleted object. The database is released last.
void TstEntityRelated::cleanup()
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    db.reset();
}

// Each row names an entity (kind and id), the column that holds a reference and the getter that
// follows it. It then gives the expected related kind, the id expected before and after setting
// the column to newValue, and 0 in either id column means null is expected.
void TstEntityRelated::relatedFollowsChangedIds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<int>("relatedKind");
    QTest::addColumn<int>("firstId");  // 0: null expected
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("secondId"); // 0: null expected

    // The enum values are converted to int because the columns are declared as int.
    auto row = [](const char *name, eEntityType kind, int id, int column, const char *getter, eEntityType related,
                  int first, int newValue, int second) {
        QTest::newRow(name) << int(kind) << id << column << QString::fromLatin1(getter) << int(related) << first
                            << newValue << second;
    };
    // Team 1 has club 1 in column 1, so getVerein gives club 1; after the column is set to 2 it
    // gives club 2.
    row("team verein", eEntityTeam, 1, 1, "getVerein", eEntityVerein, 1, 2, 2);
    row("team mannschaft", eEntityTeam, 1, 2, "getMannschaft", eEntityMannschaft, 1, 2, 2);
    row("team liga", eEntityTeam, 1, 3, "getLiga", eEntityLiga, 1, 2, 2);
    row("team saison", eEntityTeam, 1, 4, "getSaison", eEntitySaison, 1, 2, 2);
    // Team 3 refers to club 99, which has no row, so the first lookup is null. Setting the column
    // to 1 then resolves to club 1.
    row("team missing club", eEntityTeam, 3, 1, "getVerein", eEntityVerein, 0, 1, 1);
    row("squad team", eEntityTeamSpieler, 1, 1, "getTeam", eEntityTeam, 1, 2, 2);
    // The reverse case: the reference is changed to player 99, which has no row, so the result
    // becomes null.
    row("squad spieler", eEntityTeamSpieler, 1, 2, "getSpieler", eEntitySpieler, 1, 99, 0);
    row("squad missing spieler", eEntityTeamSpieler, 2, 2, "getSpieler", eEntitySpieler, 0, 2, 2);
    row("attendance termin", eEntityTerminSpieler, 1, 1, "getTermin", eEntityTermin, 1, 2, 2);
    row("attendance spieler", eEntityTerminSpieler, 1, 2, "getSpieler", eEntitySpieler, 1, 2, 2);
    row("attendance state", eEntityTerminSpieler, 1, 3, "getTerminStatus", eEntityTerminStatus, 1, 5, 5);
    // Status 0 names no status and gives null. Status 3 resolves, and the unknown-state row
    // expects status 6 to give null.
    row("attendance state 0", eEntityTerminSpieler, 2, 3, "getTerminStatus", eEntityTerminStatus, 0, 3, 3);
    row("attendance unknown state", eEntityTerminSpieler, 1, 3, "getTerminStatus", eEntityTerminStatus, 1, 6, 0);
    // Setting the team to 0 must give null, not a stale cached team.
    row("termin team", eEntityTermin, 1, 2, "getTeam", eEntityTeam, 1, 0, 0);
    row("termin kind", eEntityTermin, 1, 3, "getTerminArt", eEntityTerminArt, 1, 4, 4);
    // Appointment 3 has kind 9, which gives null, while kind 6 resolves.
    row("termin unknown kind", eEntityTermin, 3, 3, "getTerminArt", eEntityTerminArt, 0, 6, 6);
    row("termin saison", eEntityTermin, 1, 8, "getSaison", eEntitySaison, 1, 2, 2);
    row("spiel heim", eEntitySpiel, 1, 2, "getHeim", eEntityTeam, 1, 3, 3);
    row("spiel gast", eEntitySpiel, 1, 3, "getGast", eEntityTeam, 2, 1, 1);
    row("spiel saison", eEntitySpiel, 1, 5, "getSaison", eEntitySaison, 1, 2, 2);
    row("spiel art", eEntitySpiel, 1, 7, "getTerminArt", eEntityTerminArt, 2, 5, 5);
    // Match 2 is not seeded, so following the changed id gives null.
    row("spielspieler spiel", eEntitySpielSpieler, 1, 1, "getSpiel", eEntitySpiel, 1, 2, 0);
    row("spielspieler spieler", eEntitySpielSpieler, 1, 2, "getSpieler", eEntitySpieler, 1, 2, 2);
    row("spielspieler team", eEntitySpielSpieler, 1, 6, "getTeam", eEntityTeam, 1, 2, 2);
    row("alh situation", eEntityALH, 1, 2, "getSituation", eEntitySituation, 1, 0, 0);
    row("playbook team", eEntityPlaybook, 1, 1, "getTeam", eEntityTeam, 1, 2, 2);
    row("playbook alh", eEntityPlaybook, 1, 2, "getALH", eEntityALH, 1, 2, 2);
    row("video heim", eEntityVideo, 1, 2, "getHeim", eEntityTeam, 1, 2, 2);
    row("video gast", eEntityVideo, 1, 3, "getGast", eEntityTeam, 2, 1, 1);
    row("video saison", eEntityVideo, 1, 6, "getSaison", eEntitySaison, 1, 2, 2);
    row("web team", eEntityWebBrowser, 1, 3, "getTeam", eEntityTeam, 1, 2, 2);
    row("web team 0", eEntityWebBrowser, 2, 3, "getTeam", eEntityTeam, 0, 1, 1);
    row("clip video", eEntityClip, 1, 1, "getVideo", eEntityVideo, 1, 2, 2);
    row("clip spieler1 heim", eEntityClip, 1, 4, "getSpieler1Heim", eEntitySpieler, 1, 2, 2);
    row("clip situation heim", eEntityClip, 1, 5, "getSituationHeim", eEntitySituation, 1, 0, 0);
    row("clip alh heim", eEntityClip, 1, 6, "getALHHeim", eEntityPlaybook, 1, 2, 2);
    row("clip spieler2 heim", eEntityClip, 1, 8, "getSpieler2Heim", eEntitySpieler, 2, 1, 1);
    // Column 12 of a clip is the second set play, which refers to playbook 2 in the seed.
    row("clip alh gast", eEntityClip, 1, 12, "getALHGast", eEntityPlaybook, 2, 1, 1);
}

// Each lookup checks the id, the kind and that the pointer is the model's own object. The first
// lookup is repeated, and then the column is changed with setValue. Finally, revertEntity gets
// only the first `column` values, so the referencing column is missing. For example, column 1
// keeps only the id, and the getter must then give null.
void TstEntityRelated::relatedFollowsChangedIds()
{
    QFETCH(int, kind);
    QFETCH(int, id);
    QFETCH(int, column);
    QFETCH(QString, getter);
    QFETCH(int, relatedKind);
    QFETCH(int, firstId);
    QFETCH(int, newValue);
    QFETCH(int, secondId);

    BX_DB_Entity *e = entity(eEntityType(kind), id);
    QVERIFY(e);
    const Getter get = getterByName(getter);
    QVERIFY(get);

    auto check = [&](int expectedId) {
        BX_DB_Entity *r = get(e);
        if (expectedId == 0) {
            QVERIFY(r == nullptr);
            return;
        }
        QVERIFY(r);
        QCOMPARE(r->id, expectedId);
        QCOMPARE(int(r->entityType), relatedKind);
        QVERIFY(r == entity(eEntityType(relatedKind), expectedId)); // the model's object
    };
    check(firstId);
    // A repeated lookup must give the same answer as the first one.
    check(firstId); // from the cache
    e->setValue(column, newValue);
    check(secondId);
    // a row cut short before the column has no related entity
    e->revertEntity(e->rowValues().mid(0, column));
    QVERIFY(get(e) == nullptr);
}

// Index 6 is the video's season column, the same column as the "video saison" data row. A full row
// passed to revertEntity must change what the getter follows, and the name check confirms that
// season row 2 was reached.
void TstEntityRelated::revertedValuesAreFollowed()
{
    BX_DB_Entity *video = entity(eEntityVideo, 1);
    QCOMPARE(video->getSaison()->id, 1);
    QList<QVariant> restored = video->rowValues();
    restored[6] = 2;
    video->revertEntity(restored);
    QCOMPARE(video->getSaison()->id, 2);
    QCOMPARE(QString(video->getSaison()->name()), QStringLiteral("2025/26"));
}

void TstEntityRelated::removedRowsGiveNull()
{
    BX_DB_Entity *squad = entity(eEntityTeamSpieler, 1);
    BX_DB_Entity *anna = squad->getSpieler();
    QVERIFY(anna);
    BX_DB_TableModel *players = db->getTableModel(eEntitySpieler);
    // The seed bypassed the model, so select() loads the rows before a row is removed through it.
    QVERIFY(players->select()); // the rows were written after the model was made

    // a pending removal: the row is no related entity any more
    QVERIFY(players->removeEntity(anna));
    QVERIFY(squad->getSpieler() == nullptr);
    // The squad text is the shirt number in parentheses, followed by "-" when the player cannot be
    // found.
    QCOMPARE(QString(static_cast<BX_DB_EntityTeamSpieler *>(squad)->explorerString()), QStringLiteral("(7) -"));

    // reverted: the same object comes back
    QVERIFY(players->revertModel());
    QVERIFY(squad->getSpieler() == anna);
    QCOMPARE(QString(static_cast<BX_DB_EntityTeamSpieler *>(squad)->explorerString()),
             QStringLiteral("(7) Anna Berg"));

    // submitted inside an action (whose references would go before it
    // commits): gone, and the display text says so
    QVERIFY(db->beginTransaction());
    QVERIFY(players->removeEntity(anna));
    QVERIFY(players->submitModel());
    QVERIFY(squad->getSpieler() == nullptr);
    QCOMPARE(QString(static_cast<BX_DB_EntityTeamSpieler *>(squad)->explorerString()), QStringLiteral("(7) -"));
    // another reference to the same row, looked up only now
    BX_DB_Entity *attendance = entity(eEntityTerminSpieler, 1);
    QVERIFY(attendance->getSpieler() == nullptr);
    // the action rolled back: the same object comes back
    db->rollbackTransaction();
    QVERIFY(squad->getSpieler() == anna);
    QVERIFY(attendance->getSpieler() == anna);
}

// The row is deleted with plain SQL, so no model saw the removal. The set play is looked up after
// the delete, and its text shows "-" for the situation.
void TstEntityRelated::rowDeletedFromTheFileGivesNull()
{
    // a reference to a row that the file does not hold (deleted elsewhere)
    QSqlQuery query(db->getSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("DELETE FROM situation WHERE id = 1")));
    BX_DB_Entity *alh = entity(eEntityALH, 1);
    QVERIFY(alh->getSituation() == nullptr);
    QCOMPARE(QString(static_cast<BX_DB_EntityALH *>(alh)->explorerString()), QStringLiteral("Kreuzen - -"));
}

// Both an appointment and a video reach team 1 and season 1, and each must get the very same
// object. Neither the appointment nor the clip answers the playbook getter. The clip also gives
// null for the generic player and situation getters even though it holds such ids.
void TstEntityRelated::sameObjectForTheSameRow()
{
    BX_DB_Entity *termin = entity(eEntityTermin, 1);
    BX_DB_Entity *video = entity(eEntityVideo, 1);
    QVERIFY(termin->getTeam() == video->getHeim());
    QVERIFY(termin->getSaison() == video->getSaison());
    QVERIFY(termin->getPlaybook() == nullptr);
    QVERIFY(entity(eEntityClip, 1)->getPlaybook() == nullptr);
    // the clip answers only its own getters, not the generic ones
    QVERIFY(entity(eEntityClip, 1)->getSpieler() == nullptr);
    QVERIFY(entity(eEntityClip, 1)->getSituation() == nullptr);
}

// The mode is written to currentExplorerMode: 1 groups by club and 0 by league. The -1 row (team
// 2) expects the same layout as 0. A missing club and team class 0 are each shown as "-", so the
// club–class text of team 3 becomes "- - -".
void TstEntityRelated::teamTexts_data()
{
    QTest::addColumn<int>("team");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("pre");
    QTest::addColumn<QString>("vereinMannschaft");
    QTest::addColumn<QString>("saisonVereinMannschaft");
    QTest::newRow("by club") << 1 << 1 << "2024/25 - HSG Nord:   Herren - Oberliga" << "2024/25 - HSG Nord:   "
                             << "HSG Nord - Herren" << "2024/25:  HSG Nord - Herren";
    QTest::newRow("by league") << 1 << 0 << "2024/25 - Oberliga:   HSG Nord - Herren" << "2024/25 - Oberliga:   "
                               << "HSG Nord - Herren" << "2024/25:  HSG Nord - Herren";
    QTest::newRow("unset mode") << 2 << -1 << "2025/26 - Landesliga:   TV Süd - A-Jugend"
                                << "2025/26 - Landesliga:   " << "TV Süd - A-Jugend" << "2025/26:  TV Süd - A-Jugend";
    QTest::newRow("missing club, by club") << 3 << 1 << "2024/25 - -:   - - Oberliga" << "2024/25 - -:   "
                                           << "- - -" << "2024/25:  - - -";
    QTest::newRow("missing club, by league") << 3 << 0 << "2024/25 - Oberliga:   - - -" << "2024/25 - Oberliga:   "
                                             << "- - -" << "2024/25:  - - -";
}

// dynamic_cast confirms that the model really returned a team entity. After the texts are checked,
// the mode is switched (1 becomes 0, and 0 or -1 becomes 1). The header must then change, which
// shows that it is computed from the shared mode at each call.
void TstEntityRelated::teamTexts()
{
    QFETCH(int, team);
    QFETCH(int, mode);
    QFETCH(QString, header);
    QFETCH(QString, pre);
    QFETCH(QString, vereinMannschaft);
    QFETCH(QString, saisonVereinMannschaft);
    auto *t = dynamic_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, team));
    QVERIFY(t);
    db->getCurrent()->currentExplorerMode = mode;
    QCOMPARE(QString(t->headerString()), header);
    QCOMPARE(QString(t->headerPreString()), pre);
    QCOMPARE(QString(t->vereinMannschaftName()), vereinMannschaft);
    QCOMPARE(QString(t->saisonVereinMannschaftName()), saisonVereinMannschaft);
    // the mode follows the state at each call
    db->getCurrent()->currentExplorerMode = mode == 1 ? 0 : 1;
    QVERIFY(QString(t->headerString()) != header);
}

// The number comes first, in parentheses, and then the player name or "-". Number 0 is still
// printed.
void TstEntityRelated::squadExplorerString_data()
{
    QTest::addColumn<int>("squad");
    QTest::addColumn<QString>("text");
    QTest::newRow("player") << 1 << "(7) Anna Berg";
    QTest::newRow("missing player") << 2 << "(9) -";
    QTest::newRow("number 0") << 3 << "(0) Bea Kim";
}

void TstEntityRelated::squadExplorerString()
{
    QFETCH(int, squad);
    QFETCH(QString, text);
    auto *s = dynamic_cast<BX_DB_EntityTeamSpieler *>(entity(eEntityTeamSpieler, squad));
    QVERIFY(s);
    QCOMPARE(QString(s->explorerString()), text);
}

// The teams text is "home - guest". The explorer text puts the weekday of the video date,
// 05.01.2015 read as 5 January 2015, in front of it. The default-language version is only checked
// by its suffix, because the weekday depends on the language. Guest 77 and situation 42 have no
// rows, so each is shown as "-".
void TstEntityRelated::videoAndSetPlayTexts()
{
    auto *video = static_cast<BX_DB_EntityVideo *>(entity(eEntityVideo, 1));
    QCOMPARE(QString(video->teamsString()), QStringLiteral("HSG Nord - TV Süd"));
    const QString expected = BX_Util_Date(QDate(2015, 1, 5)).weekdayString(eLanguageEN) + ": HSG Nord - TV Süd";
    QCOMPARE(QString(video->explorerString(eLanguageEN)), expected);
    QVERIFY(QString(video->explorerString()).endsWith(QStringLiteral(": HSG Nord - TV Süd")));
    auto *missingGuest = static_cast<BX_DB_EntityVideo *>(entity(eEntityVideo, 2));
    QCOMPARE(QString(missingGuest->teamsString()), QStringLiteral("HSG Nord - -"));
    auto *alh = static_cast<BX_DB_EntityALH *>(entity(eEntityALH, 1));
    QCOMPARE(QString(alh->explorerString()), QStringLiteral("Kreuzen - Überzahl"));
    auto *orphan = static_cast<BX_DB_EntityALH *>(entity(eEntityALH, 2));
    QCOMPARE(QString(orphan->explorerString()), QStringLiteral("Sperre - -"));
}

// The model must select() first because the seed bypassed it. After club and league are set on
// team 2 and submitted, the row read back through SQL must hold the new club 1 and league 1. Team
// class 2 and season 2 must be unchanged.
void TstEntityRelated::teamSubmitWritesItsReferences()
{
    // the rows were inserted behind the model's back
    QVERIFY(db->getTableModel(eEntityTeam)->select());
    auto *team = static_cast<BX_DB_EntityTeam *>(entity(eEntityTeam, 2));
    QVERIFY(team);
    team->setVerein(1);
    team->setLiga(1);
    QVERIFY(team->submitTeam());
    QSqlQuery query(db->getSqlDatabase());
    QVERIFY(query.exec(QStringLiteral("SELECT verein, mannschaft, liga, saison FROM team WHERE id = 2")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 1);
    QCOMPARE(query.value(1).toInt(), 2);
    QCOMPARE(query.value(2).toInt(), 1);
    QCOMPARE(query.value(3).toInt(), 2);

    // a team whose id has no row writes nothing
    BX_DB_EntityTeam stray(db.get(), 42, 1, 1, 1, 1);
    QVERIFY(!stray.submitTeam());
    QVERIFY(query.exec(QStringLiteral("SELECT COUNT(*) FROM team")));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 3);
}

// The Hungarian translation is loaded so that the summary shows the translated kind name. The
// property names must appear in exactly this order. DTSTAMP must be UTC and within a minute of
// now. The UID must have a braced, lowercase 36-character GUID and the domain. Start and end are
// the appointment date combined with its start and end times.
void TstEntityRelated::calendarEvent()
{
    translator = std::make_unique<QTranslator>();
    QVERIFY(translator->load(relatedQmPath(QStringLiteral("hu"))));
    QCoreApplication::installTranslator(translator.get());

    auto *termin = static_cast<BX_DB_EntityTermin *>(entity(eEntityTermin, 1));
    const QString block = termin->icsString();
    const IcsEvent event = parseIcs(block);
    QVERIFY2(event.error.isEmpty(), qPrintable(event.error));

    QStringList names;
    for (const auto &p : event.properties)
        names << p.first;
    QCOMPARE(names, (QStringList{"BEGIN", "DTSTAMP", "UID", "SUMMARY", "CATEGORIES", "LOCATION", "DTSTART", "DTEND",
                                 "END"}));
    QCOMPARE(event.value("BEGIN"), QStringLiteral("VEVENT"));
    QCOMPARE(event.value("END"), QStringLiteral("VEVENT"));
    // DTSTAMP: the current moment in UTC
    const QString stamp = event.value("DTSTAMP");
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}T\\d{6}Z$")).match(stamp).hasMatch(), qPrintable(stamp));
    // left(15) drops the trailing Z, and setTimeSpec then reads the remaining digits as UTC.
    QDateTime parsed = QDateTime::fromString(stamp.left(15), QStringLiteral("yyyyMMdd'T'HHmmss"));
    parsed.setTimeSpec(Qt::UTC);
    QVERIFY(qAbs(parsed.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    // The pattern is "{", then 36 lowercase hex digits or dashes, then "}_", then the escaped
    // domain, up to the end.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9a-f-]{36}\\}_") + QRegularExpression::escape(
                                    BX_DB_EntityTermin::icsUidDomain()) + QLatin1Char('$'))
                 .match(event.value("UID"))
                 .hasMatch(),
             qPrintable(event.value("UID")));
    // the kind's display name in the current language
    QCOMPARE(event.value("SUMMARY"), QString(BX_Util_Global::trTraining()));
    QCOMPARE(event.value("SUMMARY"), QStringLiteral("Edzés"));
    QCOMPARE(event.value("CATEGORIES"), QStringLiteral("Edzés"));
    QCOMPARE(event.value("LOCATION"), QStringLiteral("Halle 1, Nord"));
    // The raw block is checked as well, to prove the comma was escaped on the wire and not only
    // decoded by the parser.
    QVERIFY(block.contains(QStringLiteral("LOCATION:Halle 1\\, Nord\r\n")));
    QCOMPARE(event.value("DTSTART"), QStringLiteral("20150105T180000"));
    QCOMPARE(event.value("DTEND"), QStringLiteral("20150105T193000"));

    // a second call differs only in DTSTAMP (maybe) and UID (always)
    const IcsEvent again = parseIcs(termin->icsString());
    QVERIFY(again.value("UID") != event.value("UID"));
    for (const auto &p : event.properties)
        if (p.first != QLatin1String("UID") && p.first != QLatin1String("DTSTAMP"))
            QCOMPARE(again.value(p.first), p.second);
}

// The remark and the place carry characters that must be escaped, LF and CRLF line breaks, and
// long texts that force folding. 'ü' and 'ä' take two UTF-8 octets and '€' takes three, so folding
// by character count would break the 75-octet limit.
void TstEntityRelated::calendarEventEscapesAndFolds_data()
{
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("place");
    QTest::newRow("comma") << "mit Ball, Leibchen" << "Halle 1, Nord";
    QTest::newRow("semicolon and backslash") << "a;b\\c" << "C:\\Halle;2";
    QTest::newRow("line breaks") << "erste Zeile\nzweite\r\ndritte" << "Strasse 1\nHinterhof";
    // 200 characters plus the summary prefix cannot fit in one line, so the summary must be folded
    // several times.
    QTest::newRow("long ascii") << QString(200, QLatin1Char('x')) << QString(80, QLatin1Char('y'));
    QTest::newRow("long umlauts") << QString(120, QChar(0x00FC)) << QStringLiteral("Sporthalle ")
                                         + QString(70, QChar(0x00E4));
    QTest::newRow("long mixed") << QStringLiteral("a") + QString(60, QChar(0x20AC)) + QStringLiteral(", Ende")
                                << QStringLiteral("Ort");
}

// A CRLF in the input is expected back as a single newline in both texts. The summary is the
// translated kind, " - " and the remark. parseIcs already rejects lines that are too long, and the
// loop checks the lengths once more on the kept physical lines.
void TstEntityRelated::calendarEventEscapesAndFolds()
{
    QFETCH(QString, remark);
    QFETCH(QString, place);
    auto *termin = static_cast<BX_DB_EntityTermin *>(entity(eEntityTermin, 1));
    termin->setBemerkung(BX_Util_String(remark));
    termin->setOrt(BX_Util_String(place));
    const QString block = termin->icsString();
    const IcsEvent event = parseIcs(block);
    QVERIFY2(event.error.isEmpty(), qPrintable(event.error));
    QString expectedRemark = remark;
    expectedRemark.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(event.value("SUMMARY"), QString(BX_Util_Global::trTraining()) + QStringLiteral(" - ") + expectedRemark);
    QString expectedPlace = place;
    expectedPlace.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(event.value("LOCATION"), expectedPlace);
    // every physical line fits in 75 octets and continuation lines start with one blank
    for (const QString &line : event.physicalLines)
        QVERIFY(line.toUtf8().size() <= 75);
}

// If the end time is earlier than the start, the end falls on the next day. A missing end, or an
// end equal to the start, gives no DTEND at all. Without a start the event is all-day: dates
// marked VALUE=DATE, ending on the following date.
void TstEntityRelated::calendarEventTimes_data()
{
    QTest::addColumn<QString>("von");
    QTest::addColumn<QString>("bis");
    QTest::addColumn<QString>("startName");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("endName");
    QTest::addColumn<QString>("end");
    QTest::newRow("evening") << "18:00" << "19:30" << "DTSTART" << "20150105T180000" << "DTEND" << "20150105T193000";
    QTest::newRow("over midnight") << "22:30" << "00:15" << "DTSTART" << "20150105T223000" << "DTEND"
                                   << "20150106T001500";
    QTest::newRow("no end") << "09:00" << "" << "DTSTART" << "20150105T090000" << "" << "";
    QTest::newRow("end equals start") << "09:00" << "09:00" << "DTSTART" << "20150105T090000" << "" << "";
    QTest::newRow("no start: all day") << "" << "19:30" << "DTSTART;VALUE=DATE" << "20150105" << "DTEND;VALUE=DATE"
                                       << "20150106";
}

// The times are changed on appointment 1, dated 05.01.2015. When no end is expected, neither form
// of DTEND may be present.
void TstEntityRelated::calendarEventTimes()
{
    QFETCH(QString, von);
    QFETCH(QString, bis);
    QFETCH(QString, startName);
    QFETCH(QString, start);
    QFETCH(QString, endName);
    QFETCH(QString, end);
    auto *termin = static_cast<BX_DB_EntityTermin *>(entity(eEntityTermin, 1));
    termin->setVon(BX_Util_Time(von));
    termin->setBis(BX_Util_Time(bis));
    const IcsEvent event = parseIcs(termin->icsString());
    QVERIFY2(event.error.isEmpty(), qPrintable(event.error));
    QCOMPARE(event.value(startName), start);
    if (endName.isEmpty()) {
        QVERIFY(!event.has("DTEND"));
        QVERIFY(!event.has("DTEND;VALUE=DATE"));
    } else {
        QCOMPARE(event.value(endName), end);
    }
}

// Appointment 2 has kind 0 and appointment 3 has kind 9, which has no row. Both use the dash text
// plus the remark as the summary and carry no CATEGORIES. LOCATION is still written although their
// place is empty.
void TstEntityRelated::calendarEventWithoutKindOrDate()
{
    // kind 0 and a kind id that names no row: "-" as the summary, no category
    for (int id : {2, 3}) {
        auto *termin = static_cast<BX_DB_EntityTermin *>(entity(eEntityTermin, id));
        QVERIFY(termin->getTerminArt() == nullptr);
        termin->setBemerkung(BX_Util_String("Halle gesperrt"));
        const IcsEvent event = parseIcs(termin->icsString());
        QVERIFY2(event.error.isEmpty(), qPrintable(event.error));
        QCOMPARE(event.value("SUMMARY"), QString(BX_Util_Global::trDash()) + QStringLiteral(" - Halle gesperrt"));
        QVERIFY(!event.has("CATEGORIES"));
        QVERIFY(event.has("LOCATION"));
    }
    // without a valid date no event can be written
    auto *termin = static_cast<BX_DB_EntityTermin *>(entity(eEntityTermin, 1));
    // A default-constructed QDate is invalid, so icsString must return an empty string instead of
    // a partial block.
    termin->setDatum(BX_Util_Date(QDate()));
    QCOMPARE(termin->icsString(), QString());
}

BX_TEST_CLASS(TstEntityRelated)
#include "tst_entities_related.moc"
