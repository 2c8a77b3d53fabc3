// A coach imports a squad file with broken lines into the men's team of the
// real main window and saves. Each kind of broken line is named in the
// import dialog and again in the box after the import, with its line number
// and why it was left out or changed, under a count of the lines taken; the
// file then holds exactly the players of the sound and changed lines.
#include "BX_TestRegistry.h"
#include "BX_TestSquadImportNotes.h"
#include "BX_TestTeamFixture.h"
#include "BX_Util_Dialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

QString openQuote(int line)
{
    return QStringLiteral("Zeile %1 wurde nicht \u00fcbernommen: Ein Anf\u00fchrungszeichen wird nicht geschlossen.")
        .arg(line);
}
QString tooFewFields(int line)
{
    return QStringLiteral("Zeile %1 wurde nicht \u00fcbernommen: Sie hat weniger als 2 Felder.").arg(line);
}
QString noName(int line)
{
    return QStringLiteral("Zeile %1 wurde nicht \u00fcbernommen: Das Namensfeld ist leer.").arg(line);
}
QString noNumber(int line, const QString &cell)
{
    return QStringLiteral("Zeile %1 wurde ohne Nummer \u00fcbernommen: \u201e%2\u201c ist keine Trikotnummer von 0 bis 99.")
        .arg(line)
        .arg(cell);
}
QString shortened(int line)
{
    return QStringLiteral("Zeile %1 wurde mit gek\u00fcrztem Namen \u00fcbernommen: Ein Name hat h\u00f6chstens 50 Zeichen.")
        .arg(line);
}

const QString longName = QStringLiteral("Lang ") + QString(295, QLatin1Char('x'));

}

class TstImportPlayersReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void brokenLinesAreReported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("taken");          // lines taken
        QTest::addColumn<int>("lines");          // lines that hold something
        QTest::addColumn<QStringList>("remarks"); // each with its line and why
        QTest::addColumn<QStringList>("stored");  // "name|number" added to the squad

        QTest::newRow("an open quote") << QByteArray("Name,Nummer\nAnna Alt,7\n\"Kaputt,5\nBea Berg,8\n") << 2 << 3
                                       << QStringList{openQuote(3)} << QStringList{"Anna Alt|7", "Bea Berg|8"};
        QTest::newRow("a line of one field") << QByteArray("Name,Nummer\nnur ein Feld\nBea Berg,8\n") << 1 << 2
                                             << QStringList{tooFewFields(2)} << QStringList{"Bea Berg|8"};
        QTest::newRow("a number in words") << QByteArray("Name,Nummer\nCarla Cord,zwanzig\n") << 1 << 1
                                           << QStringList{noNumber(2, QStringLiteral("zwanzig"))}
                                           << QStringList{"Carla Cord|0"};
        QTest::newRow("a number past the shirts") << QByteArray("Name,Nummer\nCarla Cord,100\n") << 1 << 1
                                                  << QStringList{noNumber(2, QStringLiteral("100"))}
                                                  << QStringList{"Carla Cord|0"};
        QTest::newRow("an empty name") << QByteArray("Name,Nummer\n,7\nBea Berg,8\n") << 1 << 2
                                       << QStringList{noName(2)} << QStringList{"Bea Berg|8"};
        QTest::newRow("a name of 300 characters")
            << QByteArray("Name,Nummer\n" + longName.toUtf8() + ",4\n") << 1 << 1 << QStringList{shortened(2)}
            << QStringList{longName.left(50) + QStringLiteral("|4")};
        // a quoted cell keeps its separator and its doubled quote, and is no remark
        QTest::newRow("quoted cells") << QByteArray("Name,Nummer\n\"Alt, \"\"Anni\"\" Anna\",7\n") << 1 << 1
                                      << QStringList{} << QStringList{"Alt, \"Anni\" Anna|7"};
        QTest::newRow("every kind at once")
            << QByteArray("Name,Nummer\n\"Kaputt,1\nnur ein Feld\nDora Dorn,zwanzig\n,3\n\nEmil Eck,5\n") << 2 << 5
            << QStringList{openQuote(2), tooFewFields(3), noNumber(4, QStringLiteral("zwanzig")), noName(5)}
            << QStringList{"Dora Dorn|0", "Emil Eck|5"};
    }
    void brokenLinesAreReported()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, taken);
        QFETCH(int, lines);
        QFETCH(QStringList, remarks);
        QFETCH(QStringList, stored);

        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        const QString squadSql = QStringLiteral("SELECT s.name, ts.nummer FROM team_spieler ts JOIN spieler s "
                                                "ON s.id = ts.spieler WHERE ts.team = %1")
                                     .arg(t.journey.fixture().teamHerren);
        const QStringList squadBefore = t.file(squadSql);
        const QSet<QString> before(squadBefore.begin(), squadBefore.end());
        const int boxesBefore = t.journey.boxes().size();

        const QString path = BX_Test::writeTempFile(QStringLiteral("kader.csv"), bytes);
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        QString said;
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *label = dialog->findChild<QLabel *>(QStringLiteral("labelNotes"));
            said = label && !label->isHidden() ? label->text() : QStringLiteral("(no notes shown)");
            dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"))->click();
            return dialog->result();
        });
        QTest::mouseClick(t.view->findChild<QPushButton *>(QStringLiteral("pushButtonPrint1")), Qt::LeftButton);

        // the dialog: the count, then each line left out or changed
        const QStringList inDialog
            = QStringList{BX_TestSquadImport::takenNote(taken, lines)} + remarks;
        QCOMPARE(said, inDialog.join(QLatin1Char('\n')));
        // after the import: one box with the same lines
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);
        const QStringList afterImport
            = QStringList{BX_TestSquadImport::addedNote(taken, lines)} + remarks;
        QCOMPARE(t.journey.boxes().constLast().text, afterImport.join(QStringLiteral("<br>")).replace(
                                                         QLatin1Char('"'), QStringLiteral("&quot;")));

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        QVERIFY(!t.body->isDirty());

        // the file, read under a connection of its own: the squad before and
        // the players of the lines taken, nothing of the lines left out
        QStringList added;
        for (const QString &row : t.file(squadSql))
            if (!before.contains(row))
                added << row;
        added.sort();
        stored.sort();
        QCOMPARE(added, stored);
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM spieler WHERE name LIKE '%Kaputt%' "
                                       "OR name LIKE '%nur ein Feld%' OR length(name) > 50")),
                 QStringList{QStringLiteral("0")});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstImportPlayersReport)
#include "tst_importplayers_report.moc"
