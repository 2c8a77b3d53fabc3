// The video dialog: what an add stores, the automatic description, the file
// rule of the add and accept buttons, what a save stores and the folder of
// "Durchsuchen".
#include "BX_DB_Translator.h"
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_AddVideo.h"
#include "BX_Util_Dialogs.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace BX_TestDialogs;

// Each test runs with a temporary folder as the working directory, so relative file names typed
// into the dialog resolve there. The database holds an extra team 4 and video 1, whose file is
// spiel.mp4 in that folder.
class TstVideoDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    std::unique_ptr<BX_UI_Dialog_AddVideo> dialog;
    // QTemporaryDir removes the folder and its files when destroyed, which is why cleanup resets
    // it only after leaving the folder.
    std::unique_ptr<QTemporaryDir> folder;
    // Saved in init and restored in cleanup before the folder is deleted, so the process is never
    // left in a removed directory.
    QString previousDir;

    template<class T> T *w(const char *name) { return dialog->findChild<T *>(QLatin1String(name)); }
    void click(const char *button) { QTest::mouseClick(w<QPushButton>(button), Qt::LeftButton); }
    // Selects by item data, which holds the team id, not by text; an id that is not listed gives
    // index -1 and no selection.
    void choose(const char *box, int data)
    {
        auto *combo = w<QComboBox>(box);
        combo->setCurrentIndex(combo->findData(data));
    }
    // keyClicks types each character, which emits textEdited as user input does, unlike setText.
    // The description tests rely on this difference.
    void type(const char *edit, const QString &text)
    {
        w<QLineEdit>(edit)->clear();
        QTest::keyClicks(w<QLineEdit>(edit), text);
    }
    // Returns the current text of the description line edit.
    QString description() { return w<QLineEdit>("lineEditBeschreibung")->text(); }
    BX_DB_Entity *team(int id) { return entity(*db, eEntityTeam, id); }
    // Writes five bytes so the file is not empty, then returns its absolute path; a failed open is
    // not checked.
    QString makeFile(const QString &name)
    {
        QFile file(folder->filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("video");
        return file.fileName();
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init()
    {
        QVERIFY(start(db, boxes));
        folder = std::make_unique<QTemporaryDir>();
        previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder->path()));
        makeFile(QStringLiteral("spiel.mp4"));
        // Team 4 joins season 1. Video 1 holds home 1, guest 2, the absolute path of spiel.mp4, a
        // remark, season 1 and a URL, so edits can show the URL is kept.
        QVERIFY(exec(*db, {"INSERT INTO team VALUES (4, 2, 2, 1, 1)",
                           "INSERT INTO video (id, datum, heim, gast, filename, bemerkung, saison, url) VALUES "
                           "(1, '15.02.2025', 1, 2, '" + folder->filePath("spiel.mp4") + "', 'Hinspiel', 1, "
                           "'https://tube.example.org/v/1')"}));
        // Both models are reselected after the direct inserts, and their maximum id is read again,
        // so the next added video gets id 2, which the tests query.
        for (eEntityType kind : {eEntityTeam, eEntityVideo}) {
            db->getTableModel(kind)->select();
            db->getTableModel(kind)->initMaxId();
        }
        dialog = std::make_unique<BX_UI_Dialog_AddVideo>(db.get());
    }
    void cleanup()
    {
        dialog.reset();
        // The working folder is restored before the temporary folder is removed.
        QDir::setCurrent(previousDir);
        folder.reset();
        // Undoes what a test set through BX_Util_Dialogs, such as the file provider installed by
        // the browse test.
        BX_Util_Dialogs::resetAll();
        finish(db);
    }

    // Adding stores the typed relative name as an absolute path and leaves the URL empty. Home
    // team 4 shows as TV Sued and guest 1 as HC Nord, giving "08.03.2025: TV Sued - HC Nord". The
    // season is 1, shown as 2025/26 in the header.
    void addStoresTheAbsolutePathNoUrlAndTheSeason()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddVideo::videoChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), nullptr, nullptr, QPoint(0, 0));
        QCOMPARE(w<QLabel>("labelHeader")->text(), QStringLiteral("2025/26"));
        QCOMPARE(w<QDateEdit>("dateEdit")->date(), QDate::currentDate());
        // Adding stays disabled until both teams and an existing file are given.
        QVERIFY(!w<QPushButton>("pushButtonAddVideo")->isEnabled());
        w<QDateEdit>("dateEdit")->setDate(QDate(2025, 3, 8));
        choose("comboBoxHeim", 4);
        choose("comboBoxGast", 1);
        type("lineEditFilename", "spiel.mp4"); // relative to the working folder
        QVERIFY(w<QPushButton>("pushButtonAddVideo")->isEnabled());
        click("pushButtonAddVideo");
        QCOMPARE(rows(*db, "SELECT datum, heim, gast, filename, bemerkung, saison, url FROM video WHERE id = 2"),
                 QStringList{"08.03.2025|4|1|" + folder->filePath("spiel.mp4") + "|08.03.2025: TV Sued - HC Nord|1|"});
        QCOMPARE(changed.count(), 1);
        // The signal names the team the dialog was opened for, even though team 1 plays as guest
        // here.
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), team(1)); // the dialog's team plays
        QCOMPARE(toasts.last().at(0).toString(), QStringLiteral("Video 08.03.2025: TV Sued - HC Nord erfolgreich "
                                                                "hinzugefügt."));
    }

    // Opened from the season with no team, the new video is reported under its home team, here 2.
    void openedOnASeasonReportsUnderTheHomeTeam()
    {
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddVideo::videoChanged);
        dialog->showDialog(nullptr, nullptr, entity(*db, eEntitySaison, 1), QPoint(0, 0));
        QCOMPARE(w<QLabel>("labelHeader")->text(), QStringLiteral("2025/26"));
        choose("comboBoxHeim", 2);
        choose("comboBoxGast", 4);
        type("lineEditFilename", "spiel.mp4");
        click("pushButtonAddVideo");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), team(2));
    }

    // Steps run in list order. The expected date is today unless a date step runs, because the
    // date edit starts at today. Teams 2 and 4 both show as TV Sued, so "one club twice" repeats
    // the name. With only one team chosen, nothing is written.
    void autoDescription_data()
    {
        QTest::addColumn<bool>("autoUpdate");
        QTest::addColumn<QStringList>("steps"); // heim:N, gast:N, date, text:..., file
        QTest::addColumn<QString>("expected");
        const QString today = QDate::currentDate().toString("dd.MM.yyyy");
        QTest::newRow("home then guest") << true << QStringList{"heim:1", "gast:2"} << today + ": HC Nord - TV Sued";
        QTest::newRow("one club twice") << true << QStringList{"heim:2", "gast:4"} << today + ": TV Sued - TV Sued";
        QTest::newRow("needs both teams") << true << QStringList{"heim:1"} << "";
        QTest::newRow("typed text stays while typing the file")
            << true << QStringList{"heim:1", "gast:2", "text:Derby", "file"} << "Derby";
        QTest::newRow("a date change rewrites typed text")
            << true << QStringList{"heim:1", "gast:2", "text:Derby", "date"} << "09.03.2025: HC Nord - TV Sued";
        QTest::newRow("unchecked never writes") << false << QStringList{"heim:1", "gast:2", "date"} << "";
    }
    void autoDescription()
    {
        QFETCH(bool, autoUpdate);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        dialog->showDialog(team(1), nullptr, nullptr, QPoint(0, 0));
        // Turns the automatic description on or off before any step runs.
        w<QPushButton>("pushButtonAutoUpdate")->setChecked(autoUpdate);
        for (const QString &step : steps) {
            if (step.startsWith("heim:"))
                choose("comboBoxHeim", step.mid(5).toInt());
            else if (step.startsWith("gast:"))
                choose("comboBoxGast", step.mid(5).toInt());
            else if (step.startsWith("text:"))
                type("lineEditBeschreibung", step.mid(5));
            else if (step == "date")
                w<QDateEdit>("dateEdit")->setDate(QDate(2025, 3, 9));
            else if (step == "file")
                type("lineEditFilename", "spiel.mp4");
        }
        // Typed text survives typing the file name but not a date change, which writes the
        // generated text again. With the button unchecked, nothing is ever written.
        QCOMPARE(description(), expected);
    }

    // The automatic description is the coach's to read: its date takes the
    // form of the language he chose (a day above 12 shows the order), the
    // stored date keeps the file's form.
    void autoDescriptionInTheChosenLanguage_data()
    {
        // Each row sets a language and expects its date form in the description. The 13th day
        // cannot be mistaken for a month, so the order of day and month is visible.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("de") << int(eLanguageDE) << "13.01.2026: HC Nord - TV Sued";
        QTest::newRow("en") << int(eLanguageEN) << "13/01/2026: HC Nord - TV Sued";
        QTest::newRow("hu") << int(eLanguageHU) << "2026. 01. 13.: HC Nord - TV Sued";
    }
    void autoDescriptionInTheChosenLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, expected);
        db->getTranslator()->setLanguage(eLanguageType(language));
        // The guard restores German when the function exits, including the early return of a
        // failed QCOMPARE, so later tests start in German.
        auto restore = qScopeGuard([this] { db->getTranslator()->setLanguage(eLanguageDE); });
        dialog->showDialog(team(1), nullptr, nullptr, QPoint(0, 0));
        w<QPushButton>("pushButtonAutoUpdate")->setChecked(true);
        choose("comboBoxHeim", 1);
        choose("comboBoxGast", 2);
        w<QDateEdit>("dateEdit")->setDate(QDate(2026, 1, 13));
        QCOMPARE(description(), expected);
        type("lineEditFilename", "spiel.mp4");
        // The stored date stays dd.MM.yyyy in every language, while the remark keeps the
        // language-specific description.
        click("pushButtonAddVideo");
        QCOMPARE(rows(*db, "SELECT datum, bemerkung FROM video WHERE id = 2"),
                 QStringList{QStringLiteral("13.01.2026|") + expected});
    }

    // enabled is the expected state of the add button in add mode or of accept in edit mode. Three
    // blanks, a missing name, a folder and a pipe all count as no usable file.
    void aMissingFileDisablesAddAndAccept_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("add: an existing file") << false << "spiel.mp4" << true;
        QTest::newRow("add: no such file") << false << "fehlt.mp4" << false;
        QTest::newRow("add: blanks") << false << "   " << false;
        QTest::newRow("edit: another existing file") << true << "zweites.mp4" << true;
        QTest::newRow("edit: no such file") << true << "fehlt.mp4" << false;
        QTest::newRow("add: a folder") << false << "ordner" << false;
        QTest::newRow("edit: a folder") << true << "ordner" << false;
        QTest::newRow("add: a pipe") << false << "rohr.mp4" << false;
        QTest::newRow("edit: a pipe") << true << "rohr.mp4" << false;
    }
    void aMissingFileDisablesAddAndAccept()
    {
        QFETCH(bool, edit);
        QFETCH(QString, file);
        QFETCH(bool, enabled);
        makeFile(QStringLiteral("zweites.mp4"));
        // neither a folder nor a pipe is a video a player could open
        QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("ordner")));
        // QFile::encodeName gives the local 8-bit path that mkfifo needs, and 0 means the named
        // pipe was created.
        QCOMPARE(::mkfifo(QFile::encodeName(folder->filePath(QStringLiteral("rohr.mp4"))).constData(), 0600), 0);
        dialog->showDialog(team(1), edit ? entity(*db, eEntityVideo, 1) : nullptr, nullptr, QPoint(0, 0));
        // Only add mode needs the teams chosen here; in edit mode they come from video 1.
        if (!edit) {
            choose("comboBoxHeim", 1);
            choose("comboBoxGast", 2);
        }
        type("lineEditFilename", file);
        const char *button = edit ? "pushButtonAccept" : "pushButtonAddVideo";
        QCOMPARE(w<QPushButton>(button)->isEnabled(), enabled);
        // In edit mode the label is always orange, because any typed name differs from the stored
        // path. In add mode it is orange only while the file is unusable; the browse button is
        // orange exactly then in both modes.
        QCOMPARE(isOrange(w<QLabel>("labelFilename")), !enabled || edit);
        QCOMPARE(isOrange(w<QPushButton>("pushButtonFilename")), !enabled);
    }

    // Opened under guest team 2 with no change, the file label is white and accept disabled. The
    // save below changes the file and both teams.
    void saveKeepsTheUrlAndStoresTheAbsolutePath()
    {
        makeFile(QStringLiteral("zweites.mp4"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddVideo::videoChanged);
        BX_DB_Entity *video = entity(*db, eEntityVideo, 1);
        dialog->showDialog(team(2), video, nullptr, QPoint(0, 0)); // opened under its guest team
        QVERIFY(isWhite(w<QLabel>("labelFilename")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        type("lineEditFilename", "zweites.mp4");
        choose("comboBoxHeim", 4);
        choose("comboBoxGast", 1);
        click("pushButtonAccept");
        // Teams and path change, and the path is stored absolute while the URL from init stays.
        QCOMPARE(rows(*db, "SELECT heim, gast, filename, url FROM video WHERE id = 1").value(0),
                 "4|1|" + folder->filePath("zweites.mp4") + "|https://tube.example.org/v/1");
        // removed under the old team, added under the new home team
        QCOMPARE(changed.count(), 2);
        // The removal is reported under team 2, the team the dialog was opened under, and the
        // addition under the new home team 4.
        QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), team(2));
        QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(changed.at(1).at(0).value<BX_DB_Entity *>(), team(4));
        QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);
        // the form equals what is stored
        QCOMPARE(w<QLineEdit>("lineEditFilename")->text(), folder->filePath("zweites.mp4"));
        QVERIFY(isWhite(w<QLabel>("labelFilename")) && isWhite(w<QLabel>("labelHeim")));
        QVERIFY(!w<QPushButton>("pushButtonAccept")->isEnabled());
        // a second save under the team it is shown under now finds its row
        type("lineEditBeschreibung", "Rueckspiel");
        click("pushButtonAccept");
        QCOMPARE(rows(*db, "SELECT bemerkung FROM video WHERE id = 1").value(0), QStringLiteral("Rueckspiel"));
        QCOMPARE(db->getTableModel(eEntityVideo)->filter(), QString());
        QVERIFY(boxes.log.isEmpty());
    }

    void failedSaveAnnouncesNothing()
    {
        // After refuse(), updates of video fail, so the save below fails.
        QVERIFY(refuse(*db, "video", "UPDATE"));
        QSignalSpy changed(dialog.get(), &BX_UI_Dialog_AddVideo::videoChanged);
        QSignalSpy toasts(db.get(), &BX_DataBase::showToast);
        dialog->showDialog(team(1), entity(*db, eEntityVideo, 1), nullptr, QPoint(0, 0));
        choose("comboBoxGast", 4);
        click("pushButtonAccept");
        // The failure shows one message box, sends no signal and no toast, keeps guest team 2 in
        // the entity, and leaves accept enabled.
        QCOMPARE(boxes.log.size(), 1);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(toasts.count(), 0);
        QCOMPARE(entity(*db, eEntityVideo, 1)->getGast(), team(2));
        QVERIFY(w<QPushButton>("pushButtonAccept")->isEnabled());
    }

    // The add-team button only asks the database to show the team dialog, with no team and the
    // dialog's season 1. The test stands in for that dialog by inserting club 3 and team 5 itself.
    void teamMadeOnTheWayIsListedAndTheFormStartsAgain()
    {
        QSignalSpy asked(db.get(), &BX_DataBase::showDialogTeam);
        dialog->showDialog(team(1), nullptr, nullptr, QPoint(0, 0));
        choose("comboBoxHeim", 1);
        choose("comboBoxGast", 2);
        type("lineEditFilename", "spiel.mp4");
        click("pushButtonAddTeam");
        QCOMPARE(asked.count(), 1);
        QVERIFY(!asked.at(0).at(0).value<BX_DB_Entity *>());
        QCOMPARE(asked.at(0).at(1).value<BX_DB_Entity *>(), entity(*db, eEntitySaison, 1));
        QVERIFY(exec(*db, {"INSERT INTO verein VALUES (3, 'HSG West')", "INSERT INTO team VALUES (5, 3, 1, 1, 1)"}));
        for (eEntityType kind : {eEntityVerein, eEntityTeam})
            db->getTableModel(kind)->select();
        // dialogFinished makes the dialog list the teams again and start the form over: home back
        // at index 0, file and description empty, adding disabled.
        emit db->dialogFinished();
        QVERIFY(items(w<QComboBox>("comboBoxGast")).contains("HSG West - Herren 1"));
        QCOMPARE(w<QComboBox>("comboBoxHeim")->currentIndex(), 0);
        QCOMPARE(w<QLineEdit>("lineEditFilename")->text(), QString());
        QCOMPARE(description(), QString());
        QVERIFY(!w<QPushButton>("pushButtonAddVideo")->isEnabled());
    }

    void browseStartsAtHomeThenInTheLastFolder()
    {
        QStringList asked;
        QStringList answers{QString(), folder->filePath("spiel.mp4")};
        // The provider stands in for the file dialog. It records the folder each request starts in
        // and returns the queued answers in order, an empty string first to act as a cancel, then
        // nothing once they run out.
        BX_Util_Dialogs::setFileProvider([&](const BX_Util_Dialogs::FileRequest &request, QString *) {
            asked << request.directory;
            return answers.isEmpty() ? QStringList() : QStringList{answers.takeFirst()};
        });
        dialog->showDialog(team(1), nullptr, nullptr, QPoint(0, 0));
        click("pushButtonFilename"); // cancelled
        QCOMPARE(w<QLineEdit>("lineEditFilename")->text(), QString());
        // A cancelled choice neither fills the field nor stores videoDirectory in QSettings.
        QVERIFY(!QSettings().contains("videoDirectory"));
        click("pushButtonFilename");
        QCOMPARE(w<QLineEdit>("lineEditFilename")->text(), folder->filePath("spiel.mp4"));
        click("pushButtonFilename");
        // Both of the first two requests start at the home folder because the cancel stored
        // nothing; the third starts in the folder of the file chosen second.
        QCOMPARE(asked, (QStringList{QDir::homePath(), QDir::homePath(), folder->path()}));
    }
};

BX_TEST_CLASS(TstVideoDialog)
#include "tst_videodialog.moc"
