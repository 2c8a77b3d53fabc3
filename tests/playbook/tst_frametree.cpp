// The set-play frame tree: writing, reading and comparing the frame code,
// the bounds of the reader, adding and removing frames, and the printed layout.
#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_TestRegistry.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"
#include "BX_UI_Widget_ALH_TextEdit.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using Frame = BX_UI_ViewWidget_PlaybookBodyFrame;

namespace {
// Owns a database and a root frame built on it, so each test gets a fresh frame tree. The
// destructor releases the root explicitly while the database still exists.
struct Tree
{
    // The database has no parent object; the unique_ptr alone owns it, and the root frame is
    // handed the raw pointer.
    std::unique_ptr<BX_DataBase> db = std::make_unique<BX_DataBase>(nullptr);
    std::unique_ptr<Frame> root;
    // Zoom level 3 is the default. The zoom table below shows it gives 250 px drawing boards and
    // 200 by 150 text editors. Each frame starts with the playbook background and select mode.
    explicit Tree(int zoom = 3)
        : root(std::make_unique<Frame>(db.get(), zoom, eBackgroundPlaybook, eMouseSelect, nullptr, nullptr, nullptr))
    {
    }
    ~Tree() { root.reset(); }
    // Lets tests write tree->initCode(...) as if Tree were the root frame itself.
    Frame *operator->() const { return root.get(); }
};

// Builds a straight chain of depth frames, each the only child of the one above. For example,
// depth 3 gives "||{||{||}}". Depth 1 or less gives just "||", a single empty root.
QString nested(int depth)
{
    QString code = QStringLiteral("||");
    for (int i = 1; i < depth; ++i)
        code += QStringLiteral("{||");
    for (int i = 1; i < depth; ++i)
        code += QLatin1Char('}');
    return code;
}
}

class TstFrameTree : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a code to read, the code expected back from code(), the number of frames
    // counted after reading, and the plain text of the root.
    void codeIsReadAndWrittenBack_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("frames");
        QTest::addColumn<QString>("rootText");
        // Empty input still leaves the root frame, so one frame is counted, and it writes back as
        // an empty string rather than "||".
        QTest::newRow("empty root") << QString() << QString() << 1 << QString();
        QTest::newRow("empty child") << "||{||}" << "||{||}" << 2 << QString();
        // The root holds T0 and has two children. The second child holds T2 and has a child of its
        // own, T3, which makes four frames in all.
        QTest::newRow("nested children") << "B,1,2||T0{O,3,4,5||T1}{||T2{B,1,2||T3}}"
                                         << "B,1,2||T0{O,3,4,5||T1}{||T2{B,1,2||T3}}" << 4 << "T0";
        // Only the first "||" splits drawing from text; any later "||" stays part of the text.
        QTest::newRow("separator inside a text") << "||x||y" << "||x||y" << 1 << "x||y";
        QTest::newRow("drawing only") << "B,1,2||" << "B,1,2||" << 1 << QString();
        // A code without any "||" gives neither drawing nor text, so nothing is written back.
        QTest::newRow("no separator") << "B,1,2" << QString() << 1 << QString();
        QTest::newRow("text only") << "||T" << "||T" << 1 << "T";
        QTest::newRow("html kept verbatim") << "||<b>fett</b><img src=\"http://example.org/x.png\">"
                                            << "||<b>fett</b><img src=\"http://example.org/x.png\">" << 1
                                            << "<b>fett</b><img src=\"http://example.org/x.png\">";
        // A child whose brace is never closed is dropped. Reading still succeeds, and the root
        // keeps only "a".
        QTest::newRow("unclosed brace") << "||a{||b" << "||a" << 1 << "a";
        // The brace survives in the shown text, but writing turns it into a parenthesis, as in
        // bracesInATextBecomeParentheses.
        QTest::newRow("closing brace alone") << "||a}b" << "||a)b" << 1 << "a}b";
    }
    // Reads each code, then checks the frame count, the root text, the written form and that
    // sameCode accepts that written form.
    void codeIsReadAndWrittenBack()
    {
        QFETCH(QString, code);
        QFETCH(QString, written);
        QFETCH(int, frames);
        QFETCH(QString, rootText);
        Tree tree;
        QVERIFY(tree->initCode(code));
        int count = 0;
        // calcChildren adds to count and includes the frame it is called on. That is why an empty
        // root yields 1.
        tree->calcChildren(count);
        QCOMPARE(count, frames);
        QCOMPARE(tree->textEdit()->toPlainText(), rootText);
        QCOMPARE(tree->code(), written);
        QVERIFY(tree->sameCode(written));
    }

    // Braces mark child frames in the code, so braces typed into a text must not come back as
    // braces. They are written as parentheses, and that form survives a second read.
    void bracesInATextBecomeParentheses()
    {
        Tree tree;
        tree->textEdit()->setPlainText(QStringLiteral("a{b}c"));
        QCOMPARE(tree->code(), QStringLiteral("||a(b)c"));
        tree->clear();
        QVERIFY(tree->initCode(tree->code()));
        QCOMPARE(tree->textEdit()->toPlainText(), QStringLiteral("a(b)c"));
    }

    // Text that looks like HTML, including a picture source, is kept as plain text.
    void htmlLookingTextLoadsNothing()
    {
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("||<img src=\"file:///etc/passwd\"><b>x</b>")));
        // shown as typed, not as a picture and bold text
        QCOMPARE(tree->textEdit()->toPlainText(), QStringLiteral("<img src=\"file:///etc/passwd\"><b>x</b>"));
        // With rich text refused, the editor treats markup as characters and fetches no image.
        QVERIFY(!tree->textEdit()->acceptRichText());
    }

    // The add button of a frame is labelled "Alternative" once it has children and "Fortsetzung"
    // while it has none. Its remove buttons are one per child.
    void childLabelsFollowTheTree()
    {
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("||T{||T1}{||T2}")));
        QCOMPARE(tree->addButton()->text(), QStringLiteral("Alternative"));
        QCOMPARE(tree->children().at(0)->addButton()->text(), QStringLiteral("Fortsetzung"));
        QCOMPARE(tree->children().at(1)->addButton()->text(), QStringLiteral("Fortsetzung"));
        QCOMPARE(tree->removeButtons().size(), 2);
        QCOMPARE(tree->removeButtons().at(0)->text(), QStringLiteral("Entfernen"));
        // reading again without clearing appends
        QVERIFY(tree->initCode(QStringLiteral("||T{||T1}{||T2}")));
        // The second read appends two more children to the two already there.
        QCOMPARE(tree->children().size(), 4);
        // Relabelling goes by the current child count, so the root, which has children, keeps
        // "Alternative".
        tree->updateLanguage();
        QCOMPARE(tree->addButton()->text(), QStringLiteral("Alternative"));
    }

    // Each row pairs the code shown in the tree with a stored code, and says whether sameCode
    // should find them equal.
    void comparingIsStructural_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << "B,1,2||a{||b}" << "B,1,2||a{||b}" << true;
        QTest::newRow("equal with separators in texts") << "||a||b{||c||d}" << "||a||b{||c||d}" << true;
        QTest::newRow("a child more") << "||a{||b}{||c}" << "||a{||b}" << false;
        QTest::newRow("a child less") << "||a{||b}" << "||a{||b}{||c}" << false;
        QTest::newRow("other text") << "||a{||b}" << "||a{||x}" << false;
        QTest::newRow("other drawing") << "B,1,2||a" << "B,900,900||a" << false;
        // Two empty codes are equal. A drawing without text, on the next row, already differs from
        // empty.
        QTest::newRow("empty against empty") << "" << "" << true;
        QTest::newRow("empty against a drawing") << "" << "B,1,2||" << false;
        // A stored code nested deeper than maxDepth is never equal, even to a bare root.
        QTest::newRow("too deep stored") << "||" << nested(Frame::maxDepth + 1) << false;
    }
    void comparingIsStructural()
    {
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(bool, same);
        Tree tree;
        QVERIFY(tree->initCode(shown));
        QCOMPARE(tree->sameCode(stored), same);
    }

    // Each row gives a code, whether initCode accepts it, and the frame count afterwards. A
    // refused code leaves only the root.
    void readerIsBounded_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("frames");
        // A chain exactly maxDepth frames deep is accepted and counted in full.
        QTest::newRow("deepest readable") << nested(Frame::maxDepth) << true << Frame::maxDepth;
        QTest::newRow("one level too deep") << nested(Frame::maxDepth + 1) << false << 1;
        QTest::newRow("very deep") << nested(100000) << false << 1;
        // The root plus maxFrames - 1 empty siblings makes exactly maxFrames frames, the largest
        // tree accepted.
        QTest::newRow("most frames") << QStringLiteral("||") + QStringLiteral("{||}").repeated(Frame::maxFrames - 1)
                                     << true << Frame::maxFrames;
        // One more sibling exceeds maxFrames, so the whole code is refused.
        QTest::newRow("one frame too many") << QStringLiteral("||") + QStringLiteral("{||}").repeated(Frame::maxFrames)
                                            << false << 1;
    }
    // The tree first holds other content. This shows that a refused code also clears what was
    // there before, and that reading never records an undo step.
    void readerIsBounded()
    {
        QFETCH(QString, code);
        QFETCH(bool, readable);
        QFETCH(int, frames);
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("B,1,2||vorher")));
        QSignalSpy steps(tree.root.get(), &Frame::setUndoStep);
        QCOMPARE(tree->initCode(code), readable);
        int count = 0;
        tree->calcChildren(count);
        QCOMPARE(count, frames);
        QCOMPARE(steps.count(), 0);
        if (!readable) {
            // refused as a whole: nothing of the code and nothing of before
            QCOMPARE(tree->code(), QString());
            // The message shown for an unreadable code includes the numeric depth limit.
            QVERIFY(Frame::unreadableText().contains(QString::number(Frame::maxDepth)));
        }
    }

    // Reading records no undo step. Each click on an add or remove button records exactly one and
    // also marks the tree dirty.
    void readingMakesNoStepAddingAndRemovingOneEach()
    {
        Tree tree;
        QSignalSpy steps(tree.root.get(), &Frame::setUndoStep);
        QSignalSpy dirty(tree.root.get(), &Frame::setDirty);
        QVERIFY(tree->initCode(QStringLiteral("B,1,2||a{||b{||c}}")));
        QCOMPARE(steps.count(), 0);

        Frame *child = tree->children().at(0);
        // The new child is appended after the existing grandchild, so the child now has two
        // children.
        QTest::mouseClick(child->addButton(), Qt::LeftButton);
        QCOMPARE(steps.count(), 1);
        QVERIFY(dirty.count() >= 1);
        QCOMPARE(child->children().size(), 2);
        QCOMPARE(child->addButton()->text(), QStringLiteral("Alternative"));

        // QPointer becomes null once the frame is deleted, which lets the test see when deletion
        // happens.
        QPointer<Frame> removed = child->children().at(0);
        QTest::mouseClick(child->removeButtons().at(0), Qt::LeftButton);
        QCOMPARE(steps.count(), 2);
        QCOMPARE(child->children().size(), 1);
        QCOMPARE(child->addButton()->text(), QStringLiteral("Alternative"));
        // The first remove button removed the old grandchild "c". What is left is the new, empty
        // child added above.
        QCOMPARE(tree->code(), QStringLiteral("B,1,2||a{||b{||}}"));
        // deleted once the click has run, not inside it
        QVERIFY(removed);
        // QTRY_VERIFY runs the event loop until the deferred deletion has taken place.
        QTRY_VERIFY(!removed);

        QTest::mouseClick(child->removeButtons().at(0), Qt::LeftButton);
        // With no children left, the label returns to "Fortsetzung".
        QCOMPARE(child->addButton()->text(), QStringLiteral("Fortsetzung"));
        QCOMPARE(steps.count(), 3);
    }

    // A child added by the button gets a copy of its parent's drawing but an empty text.
    void addedChildCopiesTheDrawing()
    {
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("B,1,2||a")));
        QTest::mouseClick(tree->addButton(), Qt::LeftButton);
        QCOMPARE(tree->code(), QStringLiteral("B,1,2||a{B,1,2||}"));
    }

    // Covers three ways a frame's board can go away: removing the frame, clearing the tree, and
    // clearing then reading again.
    void sharedDrawingObjectIsForgotten_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("frame removed") << 0;
        QTest::newRow("tree cleared") << 1;
        QTest::newRow("tree read again") << 2;
    }
    // The database's current drawing object is pointed at an object on a child's board. Each way
    // of dropping that board must reset the pointer to null.
    void sharedDrawingObjectIsForgotten()
    {
        QFETCH(int, how);
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("||{B,1,2||}")));
        Frame *child = tree->children().at(0);
        BX_DB_Current *state = tree.db->getCurrent();
        // value(0) yields null on an empty list. The next check therefore confirms that the
        // child's "B,1,2" drawing produced an object.
        state->currentPaintObject = child->board()->objects().value(0);
        QVERIFY(state->currentPaintObject);
        switch (how) {
        case 0: QTest::mouseClick(tree->removeButtons().at(0), Qt::LeftButton); break;
        case 1: tree->clear(); break;
        default:
            tree->clear();
            QVERIFY(tree->initCode(QStringLiteral("||")));
            break;
        }
        QCOMPARE(state->currentPaintObject, static_cast<BX_UI_PaintObject *>(nullptr));
    }

    // The text editor is 0.8 times the board width and 0.6 times it high. For example, 250 gives
    // 200 by 150. Levels outside 0 to 7, such as 8 and -1, fall back to the values of level 3.
    void zoomTable_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("drawing");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<int>("textHeight");
        QTest::newRow("0") << 0 << 100 << 80 << 60;
        QTest::newRow("3") << 3 << 250 << 200 << 150;
        QTest::newRow("5") << 5 << 400 << 320 << 240;
        QTest::newRow("7") << 7 << 600 << 480 << 360;
        QTest::newRow("8") << 8 << 250 << 200 << 150;
        QTest::newRow("-1") << -1 << 250 << 200 << 150;
    }
    void zoomTable()
    {
        QFETCH(int, level);
        QFETCH(int, drawing);
        QFETCH(int, textWidth);
        QFETCH(int, textHeight);
        // The tree starts at level 0. The fallback rows therefore show level 3 values, not the
        // starting ones.
        Tree tree(0);
        QVERIFY(tree->initCode(QStringLiteral("||{||}")));
        tree->setZoomLevel(level);
        // The zoom reaches children too, and each text editor is fixed in size, since its minimum
        // equals its maximum.
        for (Frame *frame : {tree.root.get(), tree->children().at(0)}) {
            QCOMPARE(frame->board()->width(), drawing);
            QCOMPARE(frame->board()->height(), drawing);
            QCOMPARE(frame->textEdit()->minimumSize(), QSize(textWidth, textHeight));
            QCOMPARE(frame->textEdit()->maximumSize(), QSize(textWidth, textHeight));
        }
    }

    // A text editor's setActive signal reaches the root's setActive signal together with the frame
    // it came from. receiveActivated then leaves only that frame's board and editor active.
    void activationLeavesOneBoardActive()
    {
        Tree tree;
        QVERIFY(tree->initCode(QStringLiteral("||{||}{||}")));
        Frame *second = tree->children().at(1);
        QSignalSpy active(tree.root.get(), &Frame::setActive);
        // The signal is emitted by hand, so no focus event is needed to start activation.
        emit second->textEdit()->setActive();
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0).at(0).value<Frame *>(), second);
        QCOMPARE(active.at(0).at(1).toInt(), 1);
        tree->receiveActivated(second, 1);
        QVERIFY(second->board()->isActivated());
        QVERIFY(second->textEdit()->isActive());
        QVERIFY(!tree->board()->isActivated());
        QVERIFY(!tree->children().at(0)->board()->isActivated());
        // Activating the root with 0 leaves neither the root's editor nor the second frame's
        // editor active.
        tree->receiveActivated(tree.root.get(), 0);
        QVERIFY(!second->textEdit()->isActive());
        QVERIFY(!tree->textEdit()->isActive());
    }

    // --- the text editor

    void textEditorPaintsItsBarOnlyWhileActive()
    {
        // The blink timer runs from construction, but no cursor bar is painted until the editor
        // becomes active.
        BX_UI_Widget_ALH_TextEdit edit;
        edit.resize(200, 100);
        QSignalSpy activated(&edit, qOverload<>(&BX_UI_Widget_ALH_TextEdit::setActive));
        QCOMPARE(edit.blinkTimer()->interval(), 500);
        QVERIFY(edit.blinkTimer()->isActive());
        QVERIFY(edit.blinkPhase());
        QVERIFY(edit.cursorBar().isEmpty());
        QFocusEvent focus(QEvent::FocusIn);
        // The first focus-in makes the editor active and emits setActive once. The bar is then 1
        // px wide.
        QApplication::sendEvent(&edit, &focus);
        QCOMPARE(activated.count(), 1);
        QVERIFY(edit.isActive());
        QCOMPARE(edit.cursorBar().width(), 1);
        QApplication::sendEvent(&edit, &focus);
        QCOMPARE(activated.count(), 1); // already active: nothing
        // Each blink tick flips the phase: the first tick hides the bar, and the second shows it
        // again.
        edit.on_BlinkCursor();
        QVERIFY(edit.cursorBar().isEmpty());
        edit.on_BlinkCursor();
        QCOMPARE(edit.cursorBar().width(), 1);
        edit.setActive(false);
        QVERIFY(edit.cursorBar().isEmpty());
    }

    // --- printing

    void landscapeRule_data()
    {
        // Each row gives a tree code, whether the page is turned to landscape, and the number of
        // rows and columns in the print grid.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("single frame") << "||" << false << 1 << 1;
        // Landscape is chosen in each row where some frame has two or more children, which means
        // more than one column.
        QTest::newRow("root with two children") << "||{||}{||}" << true << 2 << 2;
        QTest::newRow("chain of four") << "||{||{||{||}}}" << false << 4 << 1;
        // The root's only child has three children, which gives three rows and three columns.
        QTest::newRow("one child with three") << "||{||{||}{||}{||}}" << true << 3 << 3;
        QTest::newRow("one child") << "||{||}" << false << 2 << 1;
    }
    void landscapeRule()
    {
        QFETCH(QString, code);
        QFETCH(bool, landscape);
        QFETCH(int, rows);
        QFETCH(int, columns);
        Tree tree;
        QVERIFY(tree->initCode(code));
        QCOMPARE(tree->isPageLayoutLandscape(), landscape);
        // The row and column counters start at 1, and the call raises them to the size of the
        // grid. The depth comes back as 0.
        int depth = 0, span = 0, r = 1, c = 1;
        tree->calcPrintDepthAndWidth(depth, 1, span, r, c);
        QCOMPARE(r, rows);
        QCOMPARE(c, columns);
        QCOMPARE(depth, 0);
    }

    // Prints a root and its two children on a 1000 by 1414 page. It checks the grid cell of each
    // frame and that each board is back at the zoom-5 width of 400 px after printing.
    void printedGridAndBoardsBackAtZoomWidth()
    {
        Tree tree(5);
        QVERIFY(tree->initCode(QStringLiteral("B,500,500||oben{O,300,300||links}{||rechts}")));
        QImage page(1000, 1414, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        tree->printWidget(QRect(50, 112, 900, 1260), &painter, false);
        painter.end();
        Frame *left = tree->children().at(0);
        Frame *right = tree->children().at(1);
        // The root sits in row 1 and spans columns 1 to 2, above its two children in row 2.
        QCOMPARE(tree->printRow(), 1);
        QCOMPARE(tree->printColumn(), 1);
        QCOMPARE(tree->printEndColumn(), 2);
        QCOMPARE(left->printRow(), 2);
        QCOMPARE(left->printColumn(), 1);
        QCOMPARE(right->printColumn(), 2);
        QCOMPARE(right->printEndColumn(), 2);
        for (Frame *frame : {tree.root.get(), left, right})
            QCOMPARE(frame->board()->width(), 400);
        // width decides: 450 px cells, 284 px high, the root centred above both
        bool inkInRootCell = false;
        // The root's cell spans both columns, so it is centred half a cell, 225 px, in from the
        // left edge at 50. The scan samples every third pixel until it finds a non-white one.
        for (int x = 50 + 225; x < 50 + 225 + 450 && !inkInRootCell; x += 3)
            for (int y = 112; y < 112 + 284 && !inkInRootCell; y += 3)
                inkInRootCell = page.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(inkInRootCell);
    }
};

// Registers the class with the test registry.
BX_TEST_CLASS(TstFrameTree)

#include "tst_frametree.moc"
