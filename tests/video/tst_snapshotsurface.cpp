// The drawing surface of a paused frame: the mouse builds and commits items,
// right clicks cancel and undo, the history drops its redo states after a
// new item, texts are typed in the inline editor (committed once, spaces
// alone ignored, never without their point), colours are kept per kind, and
// a stored snapshot loads without history.
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabel.h"
#include "BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItemLineEdit.h"
#include "BX_Util_Dialogs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

using Label = BX_UI_ViewWidget_VideoToolOpenCVVideoLabel;

// Builds a mouse event with both local and global positions and sends it synchronously, so the
// label has handled it when send returns.
void send(Label &label, QEvent::Type type, Qt::MouseButton button, QPoint const &at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), label.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&label, &event);
}

void press(Label &label, QPoint const &at, Qt::MouseButton button = Qt::LeftButton)
{
    send(label, QEvent::MouseButtonPress, button, at, button);
}

void move(Label &label, QPoint const &at)
{
    // Moves report the left button as held, as during a drag.
    send(label, QEvent::MouseMove, Qt::NoButton, at, Qt::LeftButton);
}

void release(Label &label, QPoint const &at, Qt::MouseButton button = Qt::LeftButton)
{
    // After a release no button is reported as held.
    send(label, QEvent::MouseButtonRelease, button, at, Qt::NoButton);
}

// Press, a move to the midpoint, a move to the end, then release: the sequence a real drag
// produces.
void drag(Label &label, QPoint const &from, QPoint const &to)
{
    press(label, from);
    move(label, (from + to) / 2);
    move(label, to);
    release(label, to);
}

QString codeOf(Label &label)
{
    // Fixed position 0.5, so every expected code starts with "0.500000|".
    return label.getSnapshotCode(0.5f);
}

const QString itemSep = QString(QChar(0xFFFD));

}

class SnapshotSurface : public QObject
{
    Q_OBJECT
private slots:
    // Clearing the settings restores the default colour of each kind. On this 200x100 label, pixel
    // (20, 10) is 0.1/0.1.
    void init()
    {
        BX_Test::clearSettings();
        label = std::make_unique<Label>(nullptr, nullptr);
        label->resize(200, 100);
        label->show();
    }
    void cleanup()
    {
        label.reset();
        // Resets the colour provider that colourPerKind installs.
        BX_Util_Dialogs::resetAll();
    }

    void drawUndoRedo()
    {
        QSignalSpy changed(label.get(), &Label::historyChanged);
        // By default the label draws a red arrow; (20, 10) to (100, 50) becomes 0.1/0.1 to
        // 0.5/0.5, and committing it emits historyChanged once.
        drag(*label, QPoint(20, 10), QPoint(100, 50));
        QCOMPARE(codeOf(*label), "0.500000|3;#ff0000;0.100000/0.100000;0.500000/0.500000" + itemSep);
        QCOMPARE(changed.count(), 1);
        QVERIFY(label->hasUndo());
        QVERIFY(!label->hasRedo());
        label->undo();
        QVERIFY(!label->hasItems());
        QVERIFY(label->hasRedo());
        label->redo();
        QCOMPARE(label->getItems().size(), 1);
        label->undo();
        // a new item after an undo loses the redo state
        drag(*label, QPoint(40, 40), QPoint(180, 90));
        QVERIFY(!label->hasRedo());
        QCOMPARE(codeOf(*label), "0.500000|3;#ff0000;0.200000/0.400000;0.900000/0.900000" + itemSep);
    }

    void shortDragIsNotAdded()
    {
        // A zero-length drag adds no item and no undo state.
        drag(*label, QPoint(20, 10), QPoint(20, 10));
        QVERIFY(!label->hasItems());
        QVERIFY(!label->hasUndo());
    }

    void rightClickCancelsThenUndoes()
    {
        drag(*label, QPoint(20, 10), QPoint(100, 50));
        press(*label, QPoint(10, 10));
        move(*label, QPoint(60, 60));
        QVERIFY(label->getTypeItem(eSnapshotItemPfeil).hasData());
        // A right click while an arrow is being drawn only cancels that arrow; the committed one
        // stays.
        press(*label, QPoint(60, 60), Qt::RightButton);
        release(*label, QPoint(60, 60), Qt::RightButton);
        QVERIFY(!label->getTypeItem(eSnapshotItemPfeil).hasData());
        QCOMPARE(label->getItems().size(), 1);
        QSignalSpy changed(label.get(), &Label::historyChanged);
        // With nothing in progress, a right click undoes the last item and emits historyChanged
        // once.
        press(*label, QPoint(60, 60), Qt::RightButton);
        QVERIFY(!label->hasItems());
        QCOMPARE(changed.count(), 1);
    }

    void polygonByClicks()
    {
        label->setCurrentType(eSnapshotItemPolygon);
        for (QPoint p : {QPoint(20, 20), QPoint(100, 20), QPoint(100, 80)}) {
            press(*label, p);
            release(*label, p);
        }
        // An open polygon is not yet an item.
        QVERIFY(!label->hasItems());
        // Clicking the first point again closes the polygon and commits it without adding a point.
        press(*label, QPoint(20, 20));
        release(*label, QPoint(20, 20));
        QCOMPARE(codeOf(*label),
                 "0.500000|2;#ffffff;0.100000/0.200000;0.500000/0.200000;0.500000/0.800000" + itemSep);
    }

    void textEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: nothing added
        QTest::newRow("word") << "Tor" << "Tor";
        QTest::newRow("spaces only") << "   " << "";
        QTest::newRow("leading spaces kept") << "  Tor" << "  Tor";
        // The text keeps the replaced form of ';' and '/'.
        QTest::newRow("separators") << "a;b/c" << "a,b-c";
    }
    void textEntry()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        label->setCurrentType(eSnapshotItemText);
        // (50, 40) is 0.25/0.4 on this label.
        press(*label, QPoint(50, 40));
        release(*label, QPoint(50, 40));
        auto *edit = label->getLineEdit();
        QVERIFY(edit && edit->isVisible());
        edit->setText(typed);
        // Return commits the text and hides the editor; a text of spaces only is dropped.
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!edit->isVisible());
        if (stored.isEmpty()) {
            QVERIFY(!label->hasItems());
            return;
        }
        QCOMPARE(codeOf(*label), "0.500000|5;#ffffff;0.250000/0.400000" + itemSep + stored);
        // the focus loss after Return adds nothing more
        edit->clearFocus();
        QCOMPARE(label->getItems().size(), 1);
    }

    void pendingTextIsCommittedAtItsPoint_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("items");
        QTest::newRow("kind change") << "kind" << 1;
        QTest::newRow("undo") << "undo" << 0;
        QTest::newRow("press elsewhere") << "press" << 1;
    }
    // Each of the three actions commits the pending "Kreis" at the press point 0.25/0.4, not at
    // the new press or the new kind.
    void pendingTextIsCommittedAtItsPoint()
    {
        QFETCH(QString, action);
        QFETCH(int, items);
        label->setCurrentType(eSnapshotItemText);
        press(*label, QPoint(50, 40));
        release(*label, QPoint(50, 40));
        label->getLineEdit()->setText("Kreis");
        if (action == "kind")
            label->setCurrentType(eSnapshotItemLinie);
        else if (action == "undo")
            label->undo();
        else
            press(*label, QPoint(150, 80));
        QCOMPARE(label->getItems().size(), items);
        if (items)
            QCOMPARE(BX_UI_ViewWidget_VideoToolOpenCVVideoLabelItem(label->getItems().first()).code(),
                     "5;#ffffff;0.250000/0.400000" + itemSep + "Kreis");
        else
            QVERIFY(label->hasRedo()); // the text was added, then undone
        // Only a press elsewhere may show the editor again.
        QVERIFY(!label->getLineEdit()->isVisible() || action == "press");
    }

    void colourPerKind()
    {
        // An invalid colour from the provider acts as a cancelled choice: no history change and
        // nothing stored.
        BX_Util_Dialogs::setColorProvider([](QColor const &, QWidget *, QString const &) { return QColor(); });
        QSignalSpy changed(label.get(), &Label::historyChanged);
        label->setCurrentTypeColor();
        QCOMPARE(changed.count(), 0);
        QVERIFY(!QSettings().contains("snapshotItem_Pfeil"));
        BX_Util_Dialogs::setColorProvider([](QColor const &, QWidget *, QString const &) { return QColor(Qt::red); });
        // Choosing the colour the arrow already has stores nothing either.
        label->setCurrentTypeColor(); // the colour it already has
        QVERIFY(!QSettings().contains("snapshotItem_Pfeil"));
        BX_Util_Dialogs::setColorProvider([](QColor const &, QWidget *, QString const &) { return QColor(Qt::blue); });
        label->setCurrentTypeColor();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(QSettings().value("snapshotItem_Pfeil").value<QColor>(), QColor(Qt::blue));
        // Once a colour is changed, the line colour is also stored, with its default.
        QCOMPARE(QSettings().value("snapshotItem_Linie").value<QColor>(), QColor(0, 128, 0));
        Label other(nullptr, nullptr);
        // A new label reads the stored arrow colour.
        QCOMPARE(other.getColor(eSnapshotItemPfeil), QColor(Qt::blue));
    }

    void storedSnapshotLoadsWithoutHistory()
    {
        drag(*label, QPoint(20, 10), QPoint(100, 50));
        // The stored code replaces the drawn arrow with its two items and leaves no undo or redo
        // state.
        label->initSnapshotCode("0.250000|4;#00ff00;0.1/0.1;0.9/0.9" + itemSep + "|5;#ffffff;0.5/0.5" + itemSep + "Tor");
        QCOMPARE(label->getItems().size(), 2);
        QVERIFY(!label->hasUndo());
        QVERIFY(!label->hasRedo());
        // A negative position gives an empty code although items are present.
        QCOMPARE(label->getSnapshotCode(-1.0f), QString());
        // An empty code clears the surface.
        label->initSnapshotCode(QString());
        QVERIFY(!label->hasItems());
    }

    void paintsItemsOverTheFrame()
    {
        label->initSnapshotCode("0.1|4;#00ff00;0.1/0.5;0.9/0.5" + itemSep);
        const QImage image = label->grab().toImage();
        // The line at y 0.5*100 = 50 is painted over the frame, while y 20 stays free of it.
        QCOMPARE(image.pixelColor(100, 50), QColor(0, 255, 0));
        QVERIFY(image.pixelColor(100, 20) != QColor(0, 255, 0));
    }

private:
    std::unique_ptr<Label> label;
};

BX_TEST_CLASS(SnapshotSurface)
#include "tst_snapshotsurface.moc"
