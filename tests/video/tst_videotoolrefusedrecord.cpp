// A scene recorded while the file refuses clip writes is not stored, and it
// takes nothing else with it: a description the coach typed earlier, left
// pending by the same refusal, stays pending and shown, and the next accept
// stores it once, with no half-made scene in the file or in the list.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModel.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_TestVideoRow.h"
#include "BX_TestVideoToolJourney.h"
#include "BX_Test_Journey.h"
#include "BX_UI_Application.h"
#include "BX_UI_ViewWidget_TableView.h"
#include "BX_UI_ViewWidget_VideoTool.h"
#include "BX_UI_ViewWidget_VideoToolBody.h"
#include "BX_UI_ViewWidget_VideoToolBodyClip.h"
#include "BX_UI_WidgetClips.h"

#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <memory>
#include <QTimeEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QtTest>

namespace refusedrecord {

const QString typedText = QStringLiteral(" Konter links");

// what the file holds, read on a connection of its own
QString fileValue(const QString &path, const QString &sql)
{
    const QString name = QStringLiteral("refusedrecord-file");
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            value = query.value(0).toString();
        else
            value = QStringLiteral("query failed: ") + sql;
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

}

class VideoToolRefusedRecord : public BX_TestVideoToolJourney
{
    Q_OBJECT

    QString file(const QString &sql) const { return refusedrecord::fileValue(journey.databasePath(), sql); }

    QStringList listed() const
    {
        QStringList rows;
        const QAbstractItemModel *model = clips()->leftTable()->model();
        for (int r = 0; model && r < model->rowCount(); ++r)
            rows << model->index(r, 0).data().toString() + QLatin1Char('|') + model->index(r, 1).data().toString();
        return rows;
    }

private slots:
    void init()
    {
        BX_Test::clearSettings();
        openVideoTool(QStringLiteral("refusedrecord-match.avi"));
    }

    void cleanup()
    {
        exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_clip"));
        player()->stop();
        journey.answerNext({QStringLiteral("Ja")});
        QVERIFY(journey.close());
    }

    void refusedRecordingKeepsTheTypedDescriptionPending()
    {
        QVERIFY(clips()->leftTable()->model()->rowCount() >= 1);
        clickFirstScene();
        BX_DB_EntityClip *clip = editor()->getCurrentClip();
        QVERIFY(clip);
        const QString stored = clip->bemerkung();
        const QString clipRow = QStringLiteral("SELECT bemerkung FROM clip WHERE id = %1").arg(clip->id);
        const QString clipCount = file(QStringLiteral("SELECT COUNT(*) FROM clip"));

        // the description is typed while the file refuses clip writes
        QVERIFY(refuseClipUpdates());
        typeDescription(refusedrecord::typedText);
        QCoreApplication::processEvents();
        QVERIFY(db()->getTableModel(eEntityClip)->isDirty());
        const QStringList listedBefore = listed();

        // then a scene is recorded: its write carries the pending edit and is refused
        player()->stop();
        player()->recordStartTime = -10;
        player()->recordEndTime = 2;
        player()->setMediaPosition(QTime(0, 0, 30));
        QTest::keyClick(body(), Qt::Key_Return);
        QCoreApplication::processEvents();

        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM clip")), clipCount);
        QCOMPARE(file(clipRow), stored);
        // the typed text is still the coach's pending edit, the list as before
        QVERIFY(db()->getTableModel(eEntityClip)->isDirty());
        QVERIFY(body()->isDirty());
        QCOMPARE(QString(clip->bemerkung()), stored + refusedrecord::typedText);
        QCOMPARE(description()->toPlainText(), stored + refusedrecord::typedText);
        QCOMPARE(listed(), listedBefore);

        // the cause gone, the accept stores the text once and no scene more
        QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse_clip")));
        QVERIFY(body()->accept());
        QCOMPARE(file(clipRow), stored + refusedrecord::typedText);
        QCOMPARE(file(QStringLiteral("SELECT COUNT(*) FROM clip")), clipCount);
        QVERIFY(!body()->isDirty());
    }

    // An edit of the same scene made while the refusal lasts (a start time,
    // a situation) is refused on its own and shown as stored; the typed
    // description stays pending beside it. Made again after the cause is
    // gone, it is stored together with the description.
    void refusedEditBesideAPendingDescription_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::newRow("start time") << QStringLiteral("startTimeEdit");
        QTest::newRow("situation") << QStringLiteral("comboBoxSituationGast");
    }

    void refusedEditBesideAPendingDescription()
    {
        QFETCH(QString, widget);
        clickFirstScene();
        BX_DB_EntityClip *clip = editor()->getCurrentClip();
        QVERIFY(clip);
        const QString stored = clip->bemerkung();
        const QString row = QStringLiteral("SELECT bemerkung || '|' || von || '|' || situation2 FROM clip WHERE id = %1")
                                .arg(clip->id);
        const QString storedRow = file(row);
        QVERIFY2(!storedRow.startsWith(QLatin1String("query failed")), qPrintable(storedRow));
        QVERIFY(refuseClipUpdates());
        typeDescription(refusedrecord::typedText);
        QCoreApplication::processEvents();

        auto change = [&]() {
            if (auto *time = editor()->findChild<QTimeEdit *>(widget)) {
                time->setTime(time->time().addSecs(2));
            } else {
                auto *box = editor()->findChild<QComboBox *>(widget);
                QVERIFY(box && box->count() > 1);
                box->setCurrentIndex(box->currentIndex() == 1 ? 2 % box->count() : 1);
            }
            QCoreApplication::processEvents();
        };
        const QString shownBefore = widget.startsWith(QLatin1String("start"))
                                        ? editor()->findChild<QTimeEdit *>(widget)->time().toString()
                                        : editor()->findChild<QComboBox *>(widget)->currentText();
        change();

        QCOMPARE(file(row), storedRow);
        QVERIFY(db()->getTableModel(eEntityClip)->isDirty());
        QCOMPARE(QString(clip->bemerkung()), stored + refusedrecord::typedText);
        QCOMPARE(description()->toPlainText(), stored + refusedrecord::typedText);
        const QString shownAfter = widget.startsWith(QLatin1String("start"))
                                       ? editor()->findChild<QTimeEdit *>(widget)->time().toString()
                                       : editor()->findChild<QComboBox *>(widget)->currentText();
        QCOMPARE(shownAfter, shownBefore);

        QVERIFY(exec(QStringLiteral("DROP TRIGGER refuse_clip")));
        change();
        // (a situation with "Auto" on writes the description made of the choices)
        if (widget.startsWith(QLatin1String("start")))
            QVERIFY(file(row).startsWith(stored + refusedrecord::typedText + QLatin1Char('|')));
        QVERIFY(file(row) != storedRow);
        QCOMPARE(file(QStringLiteral("SELECT bemerkung FROM clip WHERE id = %1").arg(clip->id)),
                 QString(clip->bemerkung()));
        QVERIFY(!db()->getTableModel(eEntityClip)->isDirty());
        QVERIFY(!body()->isDirty());
    }

    // The scene removed with the panel's minus while another program holds
    // the file at the commit: the file keeps it, the list shows it as
    // before and nothing is left pending; the second try removes it once.
    void removalRefusedAtTheCommitShowsTheSceneAgain()
    {
        BX_UI_ViewWidget_TableView *table = clips()->leftTable();
        const int rows = table->model()->rowCount();
        QVERIFY(rows >= 2);
        clickFirstScene();
        BX_DB_EntityClip *clip = clips()->getCurrentClip();
        QVERIFY(clip);
        const int id = clip->id;
        const QString count = QStringLiteral("SELECT COUNT(*) FROM clip WHERE id = %1").arg(id);
        const QStringList before = listed();
        auto *minus = clips()->findChild<QToolButton *>(QStringLiteral("toolButtonMinus"));
        QVERIFY(minus);
        {
            // a reader keeps a read open: the commit cannot take the file
            QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refusedrecord-reader"));
            reader.setDatabaseName(journey.databasePath());
            QVERIFY(reader.open());
            QSqlQuery(reader).exec(QStringLiteral("BEGIN"));
            auto read = std::make_unique<QSqlQuery>(reader);
            QVERIFY(read->exec(QStringLiteral("SELECT * FROM clip")) && read->next());
            const int boxes = journey.boxes().size();

            minus->click();
            QCoreApplication::processEvents();

            QCOMPARE(journey.boxes().size(), boxes + 1);
            read.reset();
            QSqlQuery(reader).exec(QStringLiteral("ROLLBACK"));
            reader.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("refusedrecord-reader"));
        QCOMPARE(file(count), QStringLiteral("1"));
        QVERIFY(!clip->isRemoved());
        QVERIFY(!db()->getTableModel(eEntityClip)->isDirty());
        QVERIFY(!body()->isDirty());
        QCOMPARE(listed(), before);

        clips()->on_clipClicked(clip);
        minus->click();
        QCoreApplication::processEvents();
        QCOMPARE(file(count), QStringLiteral("0"));
        QCOMPARE(table->model()->rowCount(), rows - 1);
        QVERIFY(!db()->getTableModel(eEntityClip)->isDirty());
    }
};

BX_TEST_CLASS(VideoToolRefusedRecord)
#include "tst_videotoolrefusedrecord.moc"
