// The zip export of a clip collection when a clip's temporary file comes
// out cut off: the encoder does not report a write that failed (a full
// temporary folder), so a part can end after its first bytes or lack the
// index at its end. Such a part is no video: the export must say so and
// leave the earlier file of the name as it was, never pack it and report
// success. The parts are cut here once every frame was written.
#include "BX_TestClipPanel.h"

#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_UI_Dialog_ExportClipsOpenCV.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_MessageBox.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// a collection of three clips of the test video: 10, 15 and 5 frames
bool buildCollection(BX_TestMedia::World &w, BX_DB_EntitySammlung *&sammlung)
{
    w = BX_TestMedia::buildWorld();
    if (!w.db)
        return false;
    auto *videos = w.model<BX_DB_TableModelVideo>(eEntityVideo);
    videos->setFilename(static_cast<BX_DB_EntityVideo *>(w.videoAB), BX_TestClips::videoFile());
    if (!videos->submitModel())
        return false;
    auto *clips = w.model<BX_DB_TableModelClip>(eEntityClip);
    auto t = [](int m, int s) { return BX_Util_Time(QTime(0, m, s)); };
    QStringList code;
    code << QStringLiteral("%1,1.0").arg(clips->addClip(w.videoAB->id, t(0, 2), t(0, 4), 0, 0, 0, "eins", 0, 0, 0, 0, 0, {})->id);
    code << QStringLiteral("%1,1.0").arg(clips->addClip(w.videoAB->id, t(0, 10), t(0, 13), 0, 0, 0, "zwei", 0, 0, 0, 0, 0, {})->id);
    code << QStringLiteral("%1,1.0").arg(clips->addClip(w.videoAB->id, t(3, 59), t(4, 10), 0, 0, 0, "Ende", 0, 0, 0, 0, 0, {})->id);
    clips->select();
    auto *sammlungen = w.model<BX_DB_TableModelSammlung>(eEntitySammlung);
    sammlung = sammlungen->addSammlung(BX_Util_String("Teile"), BX_Util_String(code.join(';')));
    sammlungen->select();
    return sammlung && sammlung->itemCount() == 3;
}

QStringList exportFolders()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("{*}")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

}

class TstAdversaryClipParts : public QObject
{
    Q_OBJECT

private:
    QByteArray systemTemp;

private slots:
    void initTestCase()
    {
        systemTemp = qgetenv("TMPDIR");
        const QString own = BX_Test::tempPath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(own));
        qputenv("TMPDIR", QFile::encodeName(own));
        QCOMPARE(QDir::tempPath(), own);
    }
    void init()
    {
        BX_Test::clearSettings();
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1600, 1000), 96);
    }
    void cleanup()
    {
        BX_Util_MessageBox::resetHandler();
        BX_Util_Dialogs::resetFileProvider();
    }
    void cleanupTestCase()
    {
        BX_Util_Sizing::clearScreenOverride();
        if (systemTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", systemTemp);
    }

    // how much of the second clip's part is left
    void cutOffPartIsNotPacked_data()
    {
        QTest::addColumn<int>("keep");
        QTest::newRow("its first 16 bytes") << 16;
        QTest::newRow("all but its last 200 bytes") << -200;
    }
    void cutOffPartIsNotPacked()
    {
        QFETCH(int, keep);
        BX_TestMedia::World w;
        BX_DB_EntitySammlung *sammlung = nullptr;
        QVERIFY(buildCollection(w, sammlung));
        BX_UI_Dialog_ExportClipsOpenCV dialog(sammlung, w.db.get(), nullptr);
        dialog.show();
        const QString path = BX_Test::writeTempFile(QStringLiteral("teile.zip"), "earlier");
        BX_Util_MessageBox::answerWith({QStringLiteral("Ja")});
        BX_Util_Dialogs::setFileProvider([path](const BX_Util_Dialogs::FileRequest &, QString *) {
            return QStringList{path};
        });
        dialog.findChild<QPushButton *>("pushButtonBrowse")->click();
        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({}, &boxes);
        QSignalSpy toast(w.db.get(), &BX_DataBase::showToast);
        int cut = 0;
        dialog.onCheckpoint = [&](int frames) {
            // every frame of the three clips is written
            if (frames != 30 || cut > 0)
                return;
            for (const QString &folder : exportFolders()) {
                QFile part(QDir(QDir::temp().filePath(folder)).filePath(QStringLiteral("teile_1.mp4")));
                if (part.open(QIODevice::ReadWrite) && part.resize(keep > 0 ? keep : part.size() + keep))
                    ++cut;
            }
        };

        dialog.findChild<QPushButton *>("pushButtonExport")->click();

        QCOMPARE(cut, 1);
        QCOMPARE(toast.count(), 0);
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().text.contains(QStringLiteral("teile")), qPrintable(boxes.first().text));
        QVERIFY(!dialog.isExporting());
        QCOMPARE(exportFolders(), QStringList());
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }
};

BX_TEST_CLASS(TstAdversaryClipParts)
#include "tst_adversary_clipparts.moc"
