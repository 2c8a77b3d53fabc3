// A coach fills the squad list of the real main window by keyboard: a name
// typed into "<Spieler hinzufuegen>", Tab to the number, Tab to the
// position, Enter; three players one after the other. Each value lands on
// its own player, although every edit re-sorts the list. A position the
// program does not know is explained and stays in its editor. The list is
// the program's gesture table, and the statistics printout's title stands
// in the middle of its page like the others.
#include "BX_TestRegistry.h"
#include "BX_TestTeamFixture.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Position.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

using BX_TestTeam::TeamView;

namespace {

// the widget that has the keyboard: the open editor of the table
QWidget *typingInto()
{
    return QApplication::focusWidget();
}

// the focused editor of that kind (a spin box or combo box holds its own line edit)
template <class T>
T *focused()
{
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return nullptr;
    if (T *self = qobject_cast<T *>(w))
        return self;
    return qobject_cast<T *>(w->parentWidget());
}

bool editing(QTableView *table)
{
    auto *gesture = qobject_cast<BX_UI_ViewWidget_TableView *>(table);
    return gesture && gesture->isEditing();
}

// the editor the table shows (an editor the table let go of is hidden
// until it is deleted)
template <class T>
T *shownEditor(QTableView *table, const QString &objectName = QString())
{
    for (T *editor : table->viewport()->findChildren<T *>(objectName, Qt::FindDirectChildrenOnly))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// The offscreen platform hands the window's activation to every popup it
// shows (the name's completion list) and does not give it back when the
// popup closes; an inactive window closes the open editor. A desktop keeps
// the main window active, so the test gives the activation back.
void keepActive(QWidget *window)
{
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window);
}

// the view row of the add row (its name cell reads "<Spieler hinzufuegen>")
int addRow(QAbstractItemModel *model)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString().startsWith(QLatin1Char('<')))
            return r;
    return -1;
}

}

class TstJourneySquadKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BX_TestTeam::registerTypes(); }
    void init() { BX_Test::clearSettings(); }
    void cleanup() { BX_Util_Dialogs::resetAll(); }

    void squadListIsTheGestureTable()
    {
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        QVERIFY(qobject_cast<BX_UI_ViewWidget_TableView *>(t.body->squadTable()));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    void threePlayersByKeyboard()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        QVERIFY(model);
        QWidget *window = t.journey.window();
        QApplication::setActiveWindow(window);
        int positionColumn = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Position"))
                positionColumn = c;
        QVERIFY(positionColumn > 0);
        const int squadBefore = t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1")
                                           .arg(t.journey.fixture().teamHerren))
                                    .value(0)
                                    .toInt();
        QVERIFY(squadBefore > 0);
        const auto currentName = [&]() { return model->index(table->currentIndex().row(), 0).data().toString(); };

        struct Entry
        {
            QString name;
            int number;
            QString position;
            bool tabToPosition; // else Enter after the number, then a double tap on the position
        };
        // names that sort far apart, so every insert moves the rows around;
        // "Z" and "M" open the completion list of stored names on the way
        const QList<Entry> entries{{QStringLiteral("Zora Zeller"), 77, QStringLiteral("TW"), true},
                                   {QStringLiteral("Aaron Abel"), 78, QStringLiteral("RL"), true},
                                   {QStringLiteral("Mia Moll"), 79, QStringLiteral("KR"), false}};
        for (const Entry &entry : entries) {
            const int row = addRow(model);
            QVERIFY(row >= 0);
            const QModelIndex nameCell = model->index(row, 0);
            t.body->on_mouseDoubleClicked(QPointF(table->visualRect(nameCell).center()));
            QTRY_VERIFY(shownEditor<QComboBox>(table));
            auto *name = shownEditor<QComboBox>(table);
            name->lineEdit()->selectAll();
            QTest::keyClicks(name->lineEdit(), entry.name);
            QCOMPARE(name->currentText(), entry.name);
            keepActive(window);
            QTest::keyClick(name->lineEdit(), Qt::Key_Tab);
            // the list is rebuilt once the editor has closed; the number's
            // editor opens on the new player's row
            QTRY_VERIFY(shownEditor<QSpinBox>(table));
            QSpinBox *number = shownEditor<QSpinBox>(table);
            QCOMPARE(currentName(), entry.name);
            QCOMPARE(table->currentIndex().column(), 1);
            number->selectAll();
            QTest::keyClicks(number, QString::number(entry.number));
            QLineEdit *position = nullptr;
            if (entry.tabToPosition) {
                QTest::keyClick(number, Qt::Key_Tab);
                // Tab goes on to the position of the same player (the keys
                // typed next come after what is queued: the list's rebuild)
                QCoreApplication::processEvents();
                QTRY_VERIFY(shownEditor<QLineEdit>(table, QStringLiteral("lineEditPosition")));
                position = shownEditor<QLineEdit>(table, QStringLiteral("lineEditPosition"));
                QCOMPARE(currentName(), entry.name);
                QCOMPARE(table->currentIndex().column(), positionColumn);
            } else {
                QTest::keyClick(number, Qt::Key_Return);
                QTRY_VERIFY(!editing(table));
                QCoreApplication::processEvents();
                // the current cell is still the number of the same player; its
                // position is the cell beside it
                QCOMPARE(currentName(), entry.name);
                const QModelIndex beside
                    = model->index(table->currentIndex().row(), table->currentIndex().column() + 1);
                t.body->on_mouseDoubleClicked(QPointF(table->visualRect(beside).center()));
                QTRY_VERIFY(shownEditor<QLineEdit>(table, QStringLiteral("lineEditPosition")));
                position = shownEditor<QLineEdit>(table, QStringLiteral("lineEditPosition"));
            }
            QTest::keyClicks(position, entry.position);
            QTest::keyClick(position, Qt::Key_Return);
            QTRY_VERIFY(!editing(table));
            QCoreApplication::processEvents();
            // the current cell stays on the player just edited, who shows
            // what was typed for him
            QCOMPARE(currentName(), entry.name);
            const int shownRow = t.proxyRowOf(entry.name);
            QCOMPARE(model->index(shownRow, 1).data().toInt(), entry.number);
            QCOMPARE(model->index(shownRow, positionColumn).data().toString(), entry.position);
        }

        auto *accept = t.view->findChild<QPushButton *>(QStringLiteral("pushButtonAccept"));
        QVERIFY(accept && accept->isEnabled());
        QTest::mouseClick(accept, Qt::LeftButton);
        // the file, read under a connection of its own: one squad row per
        // name, with the number and the position typed for it, and the
        // squad's other players as before
        for (const Entry &entry : entries) {
            const QStringList stored
                = t.file(QStringLiteral("SELECT ts.nummer, ts.position FROM team_spieler ts JOIN spieler s "
                                        "ON s.id = ts.spieler WHERE ts.team = %1 AND s.name = '%2'")
                             .arg(t.journey.fixture().teamHerren)
                             .arg(entry.name));
            const int position = BX_Util_Position(entry.position).number;
            QCOMPARE(stored, QStringList{QStringLiteral("%1|%2").arg(entry.number).arg(position)});
        }
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1 AND nummer BETWEEN 77 AND 79")
                            .arg(t.journey.fixture().teamHerren)),
                 QStringList{QStringLiteral("3")});
        QCOMPARE(t.file(QStringLiteral("SELECT COUNT(*) FROM team_spieler WHERE team = %1")
                            .arg(t.journey.fixture().teamHerren)),
                 QStringList{QString::number(squadBefore + entries.size())});
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    void unknownPositionIsExplainedAndKept()
    {
        TeamView t;
        QVERIFY(t.start(1920, 1080));
        t.select(t.team());
        QApplication::setActiveWindow(t.journey.window());
        QTableView *table = t.body->squadTable();
        QAbstractItemModel *model = table->model();
        const QString player = t.squadPlayer(0);
        const int row = t.proxyRowOf(player);
        QVERIFY(row >= 0);
        int positionColumn = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Position"))
                positionColumn = c;
        QVERIFY(positionColumn >= 0);
        const QString before = model->index(row, positionColumn).data().toString();
        const QString storedBefore
            = t.file(QStringLiteral("SELECT ts.position FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                    "WHERE ts.team = %1 AND s.name = '%2'")
                         .arg(t.journey.fixture().teamHerren)
                         .arg(player))
                  .value(0);

        const int boxesBefore = t.journey.boxes().size();
        t.body->on_mouseDoubleClicked(QPointF(table->visualRect(model->index(row, positionColumn)).center()));
        auto *edit = qobject_cast<QLineEdit *>(typingInto());
        QVERIFY(edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("KM"));
        QCOMPARE(edit->text(), QStringLiteral("KM"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();

        // one box names the text and the positions there are
        QCOMPARE(t.journey.boxes().size(), boxesBefore + 1);
        const QString said = t.journey.boxes().constLast().text;
        QVERIFY2(said.contains(QStringLiteral("KM")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("TW, LA, RL, RM, RR, RA, KR")), qPrintable(said));
        // the editor is still open with what was typed; nothing was written
        QVERIFY(editing(table));
        QCOMPARE(edit->text(), QStringLiteral("KM"));
        QCOMPARE(model->index(row, positionColumn).data().toString(), before);

        // the coach decides: Escape leaves the stored position alone
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!editing(table));
        QCOMPARE(model->index(t.proxyRowOf(player), positionColumn).data().toString(), before);
        QVERIFY(!t.body->isDirty());
        QCOMPARE(t.file(QStringLiteral("SELECT ts.position FROM team_spieler ts JOIN spieler s ON s.id = ts.spieler "
                                       "WHERE ts.team = %1 AND s.name = '%2'")
                            .arg(t.journey.fixture().teamHerren)
                            .arg(player))
                     .value(0),
                 storedBefore);
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }

    // The statistics page of a PDF export has its title in the middle of
    // the page (A4 lying: 842 pt wide), as the squad page has.
    void statisticsTitleIsCentred_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("squad") << "pushButtonSpieler" << "Kader: TV Brontal - Herren I - 2025/26";
        QTest::newRow("statistics") << "pushButtonStatistik" << "Spielleistung: TV Brontal - Herren I - 2025/26";
    }
    void statisticsTitleIsCentred()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("poppler-utils are not installed");
        TeamView t;
        QVERIFY(t.start());
        t.select(t.team());
        t.body->findChild<QPushButton *>(page)->click();
        const QString path = BX_Test::tempPath(QStringLiteral("title-%1.pdf").arg(page));
        BX_Util_Dialogs::setFileProvider(
            [path](const BX_Util_Dialogs::FileRequest &, QString *) { return QStringList{path}; });
        BX_Util_Dialogs::setOpenUrlHook([](const QUrl &) { return true; });
        BX_Util_Dialogs::setMenuHook([](QMenu *menu, const QPoint &) -> QAction * {
            for (QAction *action : menu->actions())
                if (action->text() == QStringLiteral("Als PDF exportieren"))
                    return action;
            return nullptr;
        });
        if (page == QLatin1String("pushButtonSpieler"))
            t.view->on_pushButtonPrint2_clicked();
        else
            t.view->on_pushButtonPrint1_clicked();

        // the words of the title with their boxes, in points
        QProcess process;
        process.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                  QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
        QVERIFY(process.waitForFinished(60000));
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression word(
            QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
        const QStringList wanted = title.split(QLatin1Char(' '));
        QList<QPair<double, double>> boxes;
        QStringList words;
        for (auto it = word.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words << m.captured(3);
            boxes << qMakePair(m.captured(1).toDouble(), m.captured(2).toDouble());
        }
        int first = -1;
        for (int i = 0; i + wanted.size() <= words.size() && first < 0; ++i)
            if (words.mid(i, wanted.size()) == wanted)
                first = i;
        QVERIFY2(first >= 0, qPrintable(words.join(QLatin1Char(' ')).left(300)));
        const double left = boxes.at(first).first;
        const double right = boxes.at(first + wanted.size() - 1).second;
        const double centre = (left + right) / 2;
        QVERIFY2(qAbs(centre - 421.0) <= 3.0, qPrintable(QString::number(centre)));
        t.journey.answerNext({QStringLiteral("Ja"), QStringLiteral("Ja")});
        QVERIFY(t.journey.close());
    }
};

BX_TEST_CLASS(TstJourneySquadKeyboard)

#include "tst_journey_squadkeyboard.moc"
