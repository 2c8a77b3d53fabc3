// The video-tracker import dialog on a file of 5,000 videos with ten scenes
// each (the file whose rows took most of a minute to build while each row
// had widgets of its own): one row per video in one model, the first and
// the last as the file names them, and no editor until a cell is edited.
#include "../database/BX_TestMediaFixture.h"

#include "BX_DB_XMLReader.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_Dialog_ImportVideoTracker.h"
#include "BX_UI_Dialog_ImportVideoTracker_Model.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

class LargeTrackerImport : public QObject
{
    Q_OBJECT

    BX_TestMedia::World w;

private slots:
    void init()
    {
        BX_Test::clearSettings();
        w = BX_TestMedia::World();
        w = BX_TestMedia::buildWorld();
        QVERIFY(w.db);
    }
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        BX_Util_Dialogs::resetFileProvider();
        w = BX_TestMedia::World();
    }

    void fiveThousandVideosAreRowsOfOneModel()
    {
        constexpr int videos = 5000;
        QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<videoSet currentVideoIndex=\"0\" cycle=\"1\">\n";
        for (int v = 0; v < videos; ++v) {
            text += " <videoClip description=\"Spiel " + QByteArray::number(v) + "\" filename=\"/videos/spiel"
                    + QByteArray::number(v) + ".mp4\">\n";
            for (int s = 0; s < 10; ++s)
                text += "  <videoSzene description=\"Szene " + QByteArray::number(s) + "\" h1=\"0\" min1=\""
                        + QByteArray::number(s) + "\" s1=\"0\" h2=\"0\" min2=\"" + QByteArray::number(s)
                        + "\" s2=\"30\"/>\n";
            text += " </videoClip>\n";
        }
        text += "</videoSet>\n";
        const QString file = BX_Test::writeTempFile(QStringLiteral("many videos.xml"), text);
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        BX_Util_Dialogs::setFileProvider([file](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{file};
        });

        BX_UI_Dialog_ImportVideoTracker dialog(w.db.get(), nullptr);
        dialog.resize(1000, 700);
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("pushButtonReadXML"))->click();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        QCOMPARE(boxes.size(), 0);
        QCOMPARE(dialog.rowCount(), videos);
        using Rows = BX_UI_Dialog_ImportVideoTracker_Model;
        QCOMPARE(dialog.rowModel()->index(0, Rows::eColumnFile).data().toString(), QStringLiteral("spiel0.mp4"));
        QCOMPARE(dialog.rowModel()->index(videos - 1, Rows::eColumnDescription).data().toString(),
                 QStringLiteral("Spiel 4999"));
        // editors are made for the edited cell only
        QCOMPARE(dialog.rowView()->findChildren<QComboBox *>().size(), 0);
        QCOMPARE(dialog.rowView()->findChildren<QLineEdit *>().size(), 0);
        QVERIFY(!dialog.grab().isNull());
    }
};

BX_TEST_CLASS(LargeTrackerImport)
#include "tst_largetracker.moc"
