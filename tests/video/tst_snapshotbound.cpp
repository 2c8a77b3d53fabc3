// Snapshot codes come from the stored remark of a clip, so they are
// untrusted: a code longer than the reader's bound or of more items than it
// allows is refused whole with a reason, while every code up to the bounds
// (and every code the drawing surface can write) is read as before. In the
// video area a refused snapshot shows no drawing and one warning, and stays
// selectable so it can be removed.
#include "BX_DB_EntityClip.h"
#include "BX_DB_OpenCVPlayer.h"
#include "BX_DB_TableModelClip.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_TestVideo.h"
#include "BX_Test_ClubFixture.h"
#include "BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoWidget.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"

#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

namespace {

using Item = BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem;
const QString sep(Item::textSeparator());

// "0.5" and a polygon whose points fill the code to exactly `length` characters
QString polygonOfLength(qsizetype length)
{
    QString code = QStringLiteral("0.5|2;#ff0000");
    const QString point = QStringLiteral(";0.123456/0.654321");
    code += point.repeated((length - code.size()) / point.size());
    // the rest as digits of the last coordinate, which keeps it a number
    code += QString(length - code.size(), QLatin1Char('1'));
    return code;
}

}

class SnapshotBound : public QObject
{
    Q_OBJECT
private slots:
    void bounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("refused");
        const int most = int(Item::maxSnapshotItems);
        QTest::newRow("two empty items are kept") << QStringLiteral("0.300000||") << 2 << false;
        QTest::newRow("empty items at the most") << "0.5" + QString(most, QLatin1Char('|')) << most << false;
        QTest::newRow("one empty item too many") << "0.5" + QString(most + 1, QLatin1Char('|')) << 0 << true;
        QTest::newRow("1.3 MB of empty items") << "0.5" + QString(1300000, QLatin1Char('|')) << 0 << true;
        QTest::newRow("arrows at the most") << "0.5" + QStringLiteral("|3;#00ff00;0.1/0.2").repeated(most) << most
                                            << false;
        QTest::newRow("polygon at the longest code") << polygonOfLength(Item::maxSnapshotCodeLength) << 1 << false;
        QTest::newRow("one character too long") << polygonOfLength(Item::maxSnapshotCodeLength + 1) << 0 << true;
        QTest::newRow("one item of a long text") << "0.5|5;#ff0000;0.5/0.5" + sep +
                                                        QString(int(Item::maxSnapshotCodeLength), QLatin1Char('a'))
                                                 << 0 << true;
    }
    void bounds()
    {
        QFETCH(QString, code);
        QFETCH(int, items);
        QFETCH(bool, refused);
        QString refusal = QStringLiteral("left from before");
        const QList<Item> read = Item::itemsOfSnapshotCode(code, &refusal);
        QCOMPARE(read.size(), qsizetype(items));
        QCOMPARE(refusal, refused ? Item::unreadableText() : QString());
        // without a place for the reason the result is the same
        QCOMPARE(Item::itemsOfSnapshotCode(code).size(), qsizetype(items));
    }

    void reasonNamesTheBounds()
    {
        const QString text = Item::unreadableText();
        QVERIFY2(text.contains(QLocale().toString(qlonglong(Item::maxSnapshotCodeLength))), qPrintable(text));
        QVERIFY2(text.contains(QLocale().toString(qlonglong(Item::maxSnapshotItems))), qPrintable(text));
    }

    // what a coach writes into one drawing is far inside the bounds: forty
    // texts as long as the editor takes, and a thousand items of each
    // kind, read back to the same code
    void writtenCodesFit()
    {
        const int editorLongest = QLineEdit().maxLength();
        QList<Item> items;
        for (int i = 0; i < 40; ++i) {
            Item text(eSnapshotItemText, QColor(Qt::yellow));
            text.initCode(QStringLiteral("5;#ffff00;0.5/0.5"));
            text.setText(QString(editorLongest, QLatin1Char('W')));
            items << text;
        }
        for (int i = 0; i < 1000; ++i)
            for (int kind = eSnapshotItemLichtspot; kind < eSnapshotItemText; ++kind) {
                Item item(eSnapshotItemType(kind), QColor(Qt::red));
                item.initCode(QString::number(kind) + ";#ff0000;-0.050000/1.250000;0.999999/0.000001;0.5/0.5");
                items << item;
            }
        const QString code = Item::snapshotCode(0.999999f, items);
        QVERIFY(code.size() < Item::maxSnapshotCodeLength);
        QString refusal;
        QList<Item> read = Item::itemsOfSnapshotCode(code, &refusal);
        QVERIFY(refusal.isEmpty());
        QCOMPARE(read.size(), items.size());
        QCOMPARE(Item::snapshotCode(0.999999f, read), code);
    }
};

class SnapshotBoundArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        BX_Util_Sizing::setScreenOverride(QRect(0, 0, 1920, 1080), 96);
        videoPath = BX_Test::tempPath("bound.avi");
        QVERIFY(BX_TestVideo::write(videoPath, 50, 25.0, 64, 48));
        dbPath = BX_Test::tempDatabasePath();
        QVERIFY(BX_Test::createClubDatabase(dbPath, &ids));
    }

    void cleanup() { BX_Util_MessageBox::resetHandler(); }

    // a stored code beyond the bound, beside a sound one: selecting it warns
    // once and draws nothing, reaching it in playback stops there with the
    // same warning, and "Entfernen" takes it out of the stored remark
    void refusedSnapshotWarnsAndCanBeRemoved()
    {
        BX_DataBase db(nullptr);
        auto *engine = new BX_DB_OpenCVPlayer();
        db.setPlayer(engine);
        QVERIFY(db.initDataBase(dbPath, false));
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
        auto *clip = static_cast<BX_DB_EntityClip *>(
            clips->getVideoClips(db.getTableModel(eEntityVideo)->getEntity(ids.video)).first());
        const QString sound = "0.200000|3;#ff0000;0.100000/0.100000;0.500000/0.500000" + sep;
        const QString hostile = "0.600000" + QString(int(Item::maxSnapshotItems) + 1, QLatin1Char('|'));
        QVERIFY(clips->addSnapshotCode(clip, sound));
        QVERIFY(clips->addSnapshotCode(clip, hostile));

        BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer window(&db, nullptr);
        window.resize(800, 600);
        window.show();
        BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *area = window.getVideoWidget();
        BX_UI_ViewWidget_VideoToolOpenCVVideoLabel *label = area->getVideoLabel();
        engine->openFileOrUrl(videoPath, QString());
        QVERIFY(engine->videoLoaded);
        engine->stop();
        emit engine->setCurrentClip(clip);
        QCOMPARE(area->getSnapshotButtons().size(), 2);

        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({"Ok", "Ok"}, &boxes);
        QTest::mouseClick(area->getSnapshotButtons().at(0), Qt::LeftButton);
        QCOMPARE(label->getItems().size(), 1);
        QVERIFY(boxes.isEmpty());

        QTest::mouseClick(area->getSnapshotButtons().at(1), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().kind, BX_Util_MessageBox::eKindWarning);
        QCOMPARE(boxes.first().text, Item::unreadableText());
        QVERIFY(!label->hasItems());
        QCOMPARE(area->getCurrentSnapshot(), 1);

        // playback over it: stopped there, the same single warning
        engine->setMediaPositionRate(0.5f);
        engine->play();
        for (float p : {0.50f, 0.52f, 0.54f, 0.56f})
            emit engine->checkSnapshot(p);
        QVERIFY(engine->isPlaying());
        emit engine->checkSnapshot(0.61f);
        QVERIFY(!engine->isPlaying());
        QCOMPARE(area->getCurrentSnapshot(), 1);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.last().text, Item::unreadableText());
        QVERIFY(!label->hasItems());

        QToolButton *remove = area->findChild<QToolButton *>(QStringLiteral("deleteSnapshotButton"));
        QVERIFY(remove->isVisible());
        QTest::mouseClick(remove, Qt::LeftButton);
        QCOMPARE(clip->getSnapshotCodes(), QList<QString>{sound});
        QSqlQuery query(db.getSqlDatabase());
        query.prepare("SELECT bemerkung FROM clip WHERE id = ?");
        query.addBindValue(clip->id);
        QVERIFY(query.exec() && query.next());
        QVERIFY(query.value(0).toString().endsWith(BX_DB_EntityClip::snapshotSeparator() + sound));
        QCOMPARE(boxes.size(), 2);
    }

    // picking the refused snapshot while the clip plays forward lands the
    // next frame just past it: that frame must not stop on it with a second
    // warning for the same pick
    void refusedSnapshotPickedWhilePlayingWarnsOnce()
    {
        BX_DataBase db(nullptr);
        auto *engine = new BX_DB_OpenCVPlayer();
        db.setPlayer(engine);
        QVERIFY(db.initDataBase(dbPath, false));
        auto *clips = qobject_cast<BX_DB_TableModelClip *>(db.getTableModel(eEntityClip));
        auto *clip = static_cast<BX_DB_EntityClip *>(
            clips->getVideoClips(db.getTableModel(eEntityVideo)->getEntity(ids.video)).first());
        const QList<QString> before = clip->getSnapshotCodes();
        const QString hostile = "0.700000" + QString(int(Item::maxSnapshotItems) + 1, QLatin1Char('|'));
        QVERIFY(clips->addSnapshotCode(clip, hostile));
        const int index = int(clip->getSnapshotCodes().size()) - 1;

        BX_UI_ViewWidget_VideoToolBodyOpenCVPlayer window(&db, nullptr);
        window.resize(800, 600);
        window.show();
        BX_UI_ViewWidget_VideoToolOpenCVVideoWidget *area = window.getVideoWidget();
        engine->openFileOrUrl(videoPath, QString());
        QVERIFY(engine->videoLoaded);
        engine->stop();
        emit engine->setCurrentClip(clip);

        QList<BX_Util_MessageBox::Request> boxes;
        BX_Util_MessageBox::answerWith({"Ok", "Ok", "Ok"}, &boxes);
        engine->setMediaPositionRate(0.3f);
        engine->play();
        for (float p : {0.30f, 0.32f, 0.34f, 0.36f})
            emit engine->checkSnapshot(p);
        QVERIFY(engine->isPlaying());
        QTest::mouseClick(area->getSnapshotButtons().at(index), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        // the frame after the one the pick showed
        emit engine->checkSnapshot(engine->getMediaPositionRatio() + 0.02f);
        QCOMPARE(boxes.size(), 1);
        // reaching it again later in playback warns again
        engine->setMediaPositionRate(0.3f);
        engine->play();
        for (float p : {0.30f, 0.32f, 0.34f, 0.36f, 0.5f, 0.75f})
            emit engine->checkSnapshot(p);
        QVERIFY(!engine->isPlaying());
        QCOMPARE(boxes.size(), 2);
        // the stored codes are untouched by the refusals
        QCOMPARE(clip->getSnapshotCodes(), before + QList<QString>{hostile});
        QVERIFY(clips->removeSnapshotCode(clip, index));
        QVERIFY(clips->submitModel());
    }

private:
    QString videoPath;
    QString dbPath;
    BX_Test::ClubFixture ids;
};

BX_TEST_CLASS(SnapshotBound)
BX_TEST_CLASS(SnapshotBoundArea)
#include "tst_snapshotbound.moc"
