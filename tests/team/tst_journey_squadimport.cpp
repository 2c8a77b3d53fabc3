// A coach imports a squad file into the men's team of the real main window
// ("Kader importieren", the file chosen through the file dialog seam) and
// saves. Broken and hostile files: what the import dialog says about the
// lines it left out, and the players the file holds afterwards, read under
// a connection of its own. Every sound line is one player with its number;
// nothing of a line left out is stored, and no stored name carries a
// control character or a replacement character.
#include "BX_TestRegistry.h"
#include "BX_TestSquadImportNotes.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

// the header, empty lines (which name nobody) up to line 4999, a player on
// the last line read (5000) and players after it
QByteArray pastTheLineBound()
{
    QByteArray bytes("Name,Nummer\n");
    bytes += QByteArray(4998, '\n');
    bytes += "Anna Alt,7\nBea Berg,8\nCarla Cord,9\n";
    return bytes;
}

const char *const refusedControl = "Zeile %1 wurde nicht \u00fcbernommen: Der Name enth\u00e4lt Steuerzeichen.";
const char *const refusedUtf8 = "Zeile %1 wurde nicht \u00fcbernommen: Sie ist kein UTF-8-Text.";

QString refused(const char *text, int line)
{
    return QString::fromUtf8(text).arg(line);
}

}

class TstJourneySquadImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void brokenFileStoresOnlySoundLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");         // players added to the squad
        QTest::addColumn<QStringList>("stored"); // "name=number", all of them or a sample
        QTest::addColumn<QString>("note");       // what the dialog says of the lines left out
        QTest::addColumn<QString>("lines");      // lines taken "von" lines that hold something

        QTest::newRow("sound file") << QByteArray("Name,Nummer\nAnna Alt,7\nBea Berg,12\n") << 2
                                    << QStringList{"Anna Alt=7", "Bea Berg=12"} << QString() << QStringLiteral("2 von 2");
        QTest::newRow("NUL byte in a name") << QByteArray("Name,Nummer\nAn\0na Alt,7\nBea Berg,8\n", 35) << 1
                                            << QStringList{"Bea Berg=8"} << refused(refusedControl, 2) << QStringLiteral("1 von 2");
        QTest::newRow("invalid UTF-8 (a Latin-1 umlaut)")
            << QByteArray("Name,Nummer\nKarl M\xfcller,4\nKarla M\xc3\xbcller,5\n") << 1
            << QStringList{"Karla M\u00fcller=5"} << refused(refusedUtf8, 2) << QStringLiteral("1 von 2");
        QTest::newRow("a lone \\xc3 line") << QByteArray("Name,Nummer\n\xc3\nBea Berg,8\n") << 1
                                           << QStringList{"Bea Berg=8"} << refused(refusedUtf8, 2) << QStringLiteral("1 von 2");
        // the lines after a line past the byte bound are not read, and the
        // cut is said; the line itself is no player
        QTest::newRow("a line past the 1 MB bound")
            << QByteArray("Name,Nummer\nAnna Alt,7\n" + QByteArray(3 * 1024 * 1024, 'x') + ",9\nBea Berg,8\n") << 1
            << QStringList{"Anna Alt=7"}
            << QStringLiteral("Die Datei ist gr\u00f6\u00dfer als 1 MB: Nur die ersten 2 Zeilen wurden gelesen, der Rest "
                              "der Datei nicht.") << QStringLiteral("1 von 1");
        QTest::newRow("more than 5,000 lines")
            << pastTheLineBound() << 1 << QStringList{"Anna Alt=7"}
            << QStringLiteral("Die Datei hat mehr als 5000 Zeilen: Die Zeilen ab Zeile 5001 wurden nicht gelesen.") << QStringLiteral("1 von 1");
    }
    void brokenFileStoresOnlySoundLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QStringList, stored);
        QFETCH(QString, note);
        QFETCH(QString, lines);

        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const int team = t.journey.fixture().teamHerren;
        const QString squadSql = QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s "
                                                "ON s.id = ts.spieler WHERE ts.team = %1")
                                     .arg(team);
        const QStringList squadBefore = t.file(squadSql);
        const QSet<QString> before(squadBefore.begin(), squadBefore.end());
        const int peopleBefore = t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")).value(0).toInt();
        const int boxesBefore = t.journey.boxes().size();

        const QString path = BX_Test::writeTempFile(QStringLiteral("kader.csv"), bytes);
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        QString said;
        bool noteShown = false;
        int dialogs = 0;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            ++dialogs;
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("labelNotes"));
            said = label ? label->text() : QStringLiteral("(no notes label)");
            noteShown = label && !label->isHidden();
            // the coach takes what the dialog offers
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        auto *import = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1"));
        QVERIFY(import && import->isVisible());
        QTest::mouseClick(import, Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        const QString taken = BX_TestSquadImport::takenNote(lines);
        QCOMPARE(said, note.isEmpty() ? taken : taken + QLatin1Char('\n') + note);
        QVERIFY(noteShown);
        // and once more after the import, in the one box it shows
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);
        const QString reported = BX_TestSquadImport::addedNote(lines);
        QCOMPARE(t.journey.boxes().constLast().text,
                 note.isEmpty() ? reported : reported + QStringLiteral("<br>") + QString(note).replace(
                                                 QLatin1Char('\n'), QStringLiteral("<br>")));

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(!t.body->isDirty());
        // no error box on the way
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);

        // the squad in the file: the players before, and the sound lines
        QStringList added;
        const QStringList after = t.file(squadSql);
        for (const QString &row : after)
            if (!before.contains(row))
                added << QString(row).replace(QLatin1Char('|'), QLatin1Char('='));
        QCOMPARE(after.size(), before.size() + count);
        QCOMPARE(added.size(), count);
        if (count == stored.size()) {
            added.sort();
            stored.sort();
            QCOMPARE(added, stored);
        } else {
            for (const QString &player : std::as_const(stored))
                QVERIFY2(added.contains(player), qPrintable(player));
        }
        // a person per added player, and no stored name with a control or
        // replacement character
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler")).value(0).toInt(), peopleBefore + count);
        for (const QString &name : t.file(QStringLiteral("SELECT name FROM spieler"))) {
            QVERIFY2(!name.contains(QChar(0xFFFD)), qPrintable(name));
            for (const QChar c : name)
                QVERIFY2(c.category() != QChar::Other_Control, qPrintable(name));
        }
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE instr(name, char(0)) > 0 "
                                       "OR length(name) = 0")),
                 QStringList{QStringLiteral("0")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneySquadImport)
#include "tst_journey_squadimport.moc"
