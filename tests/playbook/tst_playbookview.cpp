// The playbook view in the real main window: a set play shown, edited with
// undo steps, saved and reset; the team's playbook list; tools, colours and
// the import menu; and a coach drawing a new set play from start to end.
#include "BX_TestPlaybookView.h"

#include "BX_DB_TableModelALH.h"
#include "BX_TestRegistry.h"
#include "BX_Test_TableRows.h"
#include "BX_UI_ViewWidget_TableView.h"
#include <QLabel>
#include "BX_DB_TableModelPlaybook.h"
#include "BX_DB_TableModelSituation.h"
#include "BX_UI_Dialog_AddALH.h"
#include "BX_DB_SortTableModel.h"
#include "BX_UI_Dialog_AddEntity.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_Widget_ALH_TextEdit.h"
#include "BX_Util_Dialogs.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_Form_ToolButtonColor.h"
#include "BX_Util_Form_ToolButtonSnapshot.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

using BX_TestPlaybook::PlaybookView;
using Frame = BX_UI_ViewWidget_PlaybookBodyFrame;

// Tests against one open set play: init gives every test function a new view with the fixture's
// set play open, and cleanup hands it to closeUnsaved after the test. The tests drive buttons, the
// board and the text fields, then check the undo list, the dirty flag, the signals and the rows
// stored in the file.
class TstPlaybookEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;

private slots:
    void init()
    {
        v = BX_TestPlaybook::freshView();
        // QVERIFY returns from init when the view is null, so openSetPlay below is not called
        // through a null pointer.
        QVERIFY(v);
        v->openSetPlay();
    }
    void cleanup()
    {
        // Qt Test calls cleanup after every test function, including one that failed halfway and
        // left the set play edited.
        BX_TestPlaybook::closeUnsaved(v);
    }

    void showsTheSetPlayClean()
    {
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Mitte"));
        QCOMPARE(v->w<QComboBox>("comboBoxSituation")->currentText(), QStringLiteral("Positionsangriff"));
        QVERIFY(v->w<QWidget>("widgetEntity")->isVisible());
        QVERIFY(!v->body->tableView()->isVisible());
        for (QWidget *placeholder : {v->w<QWidget>("widget1"), v->w<QWidget>("widget2"), v->w<QWidget>("widget3"), v->w<QWidget>("widget4")})
            QVERIFY(!placeholder->isVisible());
        // A freshly loaded set play holds exactly one undo step, the loaded state, with the index
        // on it; this is why Undo starts disabled.
        QCOMPARE(v->body->undoSteps().size(), 1);
        QCOMPARE(v->body->undoIndex(), 0);
        QVERIFY(!v->body->isDirty());
        QVERIFY(!v->w<QToolButton>("toolButton_Undo")->isEnabled());
        // The header text is compared exactly, including the run of three spaces between the
        // league and the club.
        QCOMPARE(v->view->headerLabel()->text(), QStringLiteral("2025/26 - Oberliga:   TV Brontal - Herren I"));
        // While a set play is open, export buttons 1 and 2 are enabled and button 3 is hidden.
        QVERIFY(v->view->exportButton(1)->isEnabled());
        QVERIFY(v->view->exportButton(2)->isEnabled());
        QVERIFY(!v->view->exportButton(3)->isVisible());
    }

    void undoStepsFollowTheEdits()
    {
        Frame *root = v->root();
        // The loaded code is kept so that undoing every step, and later reject, can be checked
        // against it.
        const QString loaded = root->code();
        QTest::mouseClick(v->w<QToolButton>("toolButton_OffensePlayer"), Qt::LeftButton);
        // Placing with the attacker tool adds the second step and marks the body dirty.
        PlaybookView::place(root, QPoint(60, 60));
        QCOMPARE(v->body->undoSteps().size(), 2);
        QVERIFY(v->w<QToolButton>("toolButton_Undo")->isEnabled());
        QVERIFY(v->body->isDirty());

        // Adding a frame adds the third step; the new frame becomes the root's first child.
        QTest::mouseClick(root->addButton(), Qt::LeftButton);
        QCOMPARE(v->body->undoSteps().size(), 3);
        Frame *child = root->children().at(0);

        // a run of keystrokes is one step holding the latest text
        QTest::keyClicks(child->textEdit(), QStringLiteral("abc"));
        // Three keystrokes give a single step (four in all, not six), and that step holds the text
        // after the last key.
        QCOMPARE(v->body->undoSteps().size(), 4);
        QVERIFY(QString(v->body->undoSteps().last()).endsWith(QStringLiteral("||abc}")));

        // Undo from index 3 to 2 keeps the added frame but empties its text.
        QTest::mouseClick(v->w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        QCOMPARE(v->body->undoIndex(), 2);
        QCOMPARE(v->root()->children().size(), 1);
        QCOMPARE(v->root()->children().at(0)->textEdit()->toPlainText(), QString());
        QTest::mouseClick(v->w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        QTest::mouseClick(v->w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        // Two more undos reach index 0, where Undo is disabled again.
        QCOMPARE(v->body->undoIndex(), 0);
        QVERIFY(!v->w<QToolButton>("toolButton_Undo")->isEnabled());
        // Back at the loaded code the body is clean, so dirtiness is judged by the content and not
        // by how many steps were taken.
        QCOMPARE(v->root()->code(), loaded);
        QVERIFY(!v->body->isDirty());

        // Redo moves the index from 0 to 1, to the placed attacker.
        QTest::mouseClick(v->w<QToolButton>("toolButton_Redo"), Qt::LeftButton);
        QCOMPARE(v->body->undoIndex(), 1);
        PlaybookView::place(v->root(), QPoint(120, 120)); // drops the redo branch
        // Worked through: steps 0 and 1 stay, the old steps 2 and 3 are dropped and the new
        // placement is appended, which gives three steps with the index on the last and nothing
        // left to redo.
        QCOMPARE(v->body->undoSteps().size(), 3);
        QCOMPARE(v->body->undoIndex(), 2);
        QVERIFY(!v->w<QToolButton>("toolButton_Redo")->isEnabled());

        // Reject throws away every edit: one step remains and the code is the loaded one again.
        v->body->reject();
        QCOMPARE(v->body->undoSteps().size(), 1);
        QCOMPARE(v->root()->code(), loaded);
        QVERIFY(!v->body->isDirty());
    }

    void typingInTwoFramesMakesTwoSteps()
    {
        QTest::mouseClick(v->root()->addButton(), Qt::LeftButton);
        QCOMPARE(v->body->undoSteps().size(), 2);
        QTest::keyClicks(v->root()->textEdit(), QStringLiteral("eins"));
        Frame *child = v->root()->children().at(0);
        QFocusEvent focus(QEvent::FocusIn);
        QApplication::sendEvent(child->textEdit(), &focus); // activates the child's text
        // Only one text edit is active at a time: the child gains it and the root loses it.
        QVERIFY(child->textEdit()->isActive());
        QVERIFY(!v->root()->textEdit()->isActive());
        QTest::keyClicks(child->textEdit(), QStringLiteral("zwei"));
        // Four steps: the loaded state, the new frame, the run typed in the root and the run typed
        // in the child. Typing in a second frame starts its own step and does not extend the first
        // run.
        QCOMPARE(v->body->undoSteps().size(), 4);
    }

    void loadingAnotherSetPlayEndsARunOfTyping()
    {
        QTest::keyClicks(v->root()->textEdit(), QStringLiteral("x"));
        // A single keystroke already opens a text step, so the next key would join it.
        QVERIFY(v->body->isTextStep());
        // Leaving with unsaved text asks whether to save; the queued answer Nein leaves without
        // saving.
        v->journey.answerNext({"Nein"});
        v->select(v->team());
        // Switching to the team ends the text step that was open.
        QVERIFY(!v->body->isTextStep());
        v->openSetPlay();
        QTest::keyClicks(v->root()->textEdit(), QStringLiteral("y"));
        // Two steps, the reopened state and a new run for y. One undo then clears the text to
        // empty, which shows that the x from before the switch was not carried over.
        QCOMPARE(v->body->undoSteps().size(), 2);
        QTest::mouseClick(v->w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        QCOMPARE(v->root()->textEdit()->toPlainText(), QString());
    }

    void saveWritesNameSituationAndCode_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("titleSignals");
        // The renamed row keeps the text empty and expects title signals; the drawing-and-text row
        // keeps the name and expects none.
        QTest::newRow("renamed") << "Kreuzen Links" << "" << true;
        QTest::newRow("drawing and text only") << "Kreuzen Mitte" << "a||b {c}" << false;
    }
    void saveWritesNameSituationAndCode()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, titleSignals);
        // The fixture's id is used to read the name and the code back from the file after the
        // save.
        const int id = v->journey.fixture().setPlay;
        QSignalSpy changed(v->view, &BX_UI_ViewWidget::teamEntityChanged);
        v->w<QLineEdit>("lineEditName")->setText(name);
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(100, 100));
        v->root()->textEdit()->setPlainText(text);
        // The code is taken before accept, so the stored code must match exactly what the board
        // showed.
        const QString code = v->root()->code();
        QVERIFY(v->body->accept());
        // The name is read straight from the set play's row in the file, the first value of the
        // query result.
        QCOMPARE(v->file(QStringLiteral("SELECT name FROM ausloesehandlung WHERE id = %1").arg(id)).value(0), name);
        QCOMPARE(v->storedCode(id), code);
        QVERIFY(!v->body->isDirty());
        // A successful save leaves one step, the saved state, so neither undo nor redo is possible
        // afterwards.
        QCOMPARE(v->body->undoSteps().size(), 1);
        QVERIFY(!v->w<QToolButton>("toolButton_Undo")->isEnabled());
        QVERIFY(!v->w<QToolButton>("toolButton_Redo")->isEnabled());
        // A rename is reported as the set play removed from and then added to the team; a save
        // that does not change the name emits nothing.
        if (titleSignals) {
            QCOMPARE(changed.count(), 2);
            QCOMPARE(changed.at(0).at(2).value<eSignalType>(), eSignalRemoved);
            QCOMPARE(changed.at(1).at(2).value<eSignalType>(), eSignalAdded);
            QCOMPARE(changed.at(0).at(0).value<BX_DB_Entity *>(), v->team());
        } else {
            QCOMPARE(changed.count(), 0);
        }
    }

    void oldNameTypedBackIsClean()
    {
        v->w<QLineEdit>("lineEditName")->setText(QStringLiteral("Anders"));
        // The name field alone makes the body dirty.
        QVERIFY(v->body->isDirty());
        v->w<QLineEdit>("lineEditName")->setText(QStringLiteral("Kreuzen Mitte"));
        // Typing the loaded name back makes it clean again, because the name is compared with the
        // loaded one.
        QVERIFY(!v->body->isDirty());
        // accept succeeds when there is nothing to save and leaves the single step in place.
        QVERIFY(v->body->accept()); // nothing to save
        QCOMPARE(v->body->undoSteps().size(), 1);
    }

    void leavingAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("saved");
        // The three rows follow the answers to the save question: Abbrechen stays, Nein leaves
        // unsaved, Ja saves and leaves.
        QTest::newRow("cancel keeps the edits") << "Abbrechen" << false << false;
        QTest::newRow("no drops them") << "Nein" << true << false;
        QTest::newRow("yes saves") << "Ja" << true << true;
    }
    void leavingAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, left);
        QFETCH(bool, saved);
        // Setting the root text makes the set play dirty, so leaving has to ask.
        v->root()->textEdit()->setPlainText(QStringLiteral("neu"));
        // The box count is taken first, to prove that exactly one question appears.
        const int before = v->journey.boxes().size();
        v->journey.answerNext({answer});
        BX_UI_ExplorerItem item(v->team(), nullptr, nullptr);
        // explorerItemClicked returns whether the view switched to the clicked team; with
        // Abbrechen it stays on the set play.
        QCOMPARE(v->view->explorerItemClicked(&item), left);
        QCOMPARE(v->journey.boxes().size(), before + 1);
        QCOMPARE(v->journey.boxes().last().text,
                 QStringLiteral("Die Auslösehandlung wurde geändert. Möchten Sie die Änderungen speichern?"));
        // On Abbrechen the set play stays current with its new text intact; otherwise the team
        // becomes current.
        QCOMPARE(v->body->currentEntity(), left ? v->team() : v->setPlay());
        if (!left)
            QCOMPARE(v->root()->textEdit()->toPlainText(), QStringLiteral("neu"));
        // Of the three answers, only Ja puts the new text into storage, where the stored code then
        // ends with the separator and the text.
        QCOMPARE(v->storedCode(v->journey.fixture().setPlay).endsWith(QStringLiteral("||neu")), saved);
    }

    void unreadableStoredCodeWarnsAndStaysClean()
    {
        BX_DB_TableModelALH *model = static_cast<BX_DB_TableModelALH *>(v->db()->getTableModel(eEntityALH));
        // The code opens 200 nested levels and closes every one of them, so the warning checked
        // below is about depth and not about unmatched braces.
        BX_DB_Entity *deep = model->addALH(QStringLiteral("Zu tief"), 1, QStringLiteral("||") +
                                                                              QStringLiteral("{||").repeated(200) +
                                                                              QStringLiteral("}").repeated(200));
        QVERIFY(deep);
        const int before = v->journey.boxes().size();
        // The deep set play is opened under the team, and the count shows that opening it raises
        // exactly one message box.
        v->select(deep, v->team());
        QCOMPARE(v->journey.boxes().size(), before + 1);
        QVERIFY(v->journey.boxes().last().text.contains(QStringLiteral("zu tief verschachtelt")));
        // After the warning the root holds no child frames, and the failed load does not count as
        // an edit.
        QCOMPARE(v->root()->children().size(), 0);
        QVERIFY(!v->body->isDirty());
    }

    // --- tools, colours, label text

    void labelTextFieldFollowsTheTool()
    {
        // Choosing the text tool unchecks the select tool and shows the label field.
        QTest::mouseClick(v->body->textButton(), Qt::LeftButton);
        QCOMPARE(v->body->currentMouseMode(), eMouseTextLabel);
        QVERIFY(v->body->textButton()->isChecked());
        QVERIFY(!v->w<QToolButton>("toolButton_Select")->isChecked());
        QVERIFY(v->w<QTextEdit>("textEdit")->isVisible());
        // With no label selected, the field shows "txt".
        QCOMPARE(v->w<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("txt"));
        QVERIFY(v->body->colorButton()->isEnabled());
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        QVERIFY(!v->w<QTextEdit>("textEdit")->isVisible());
        // The colour button is enabled for the text tool but not for the ball tool.
        QVERIFY(!v->body->colorButton()->isEnabled());
        // a click on the current tool keeps it
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        QVERIFY(v->w<QToolButton>("toolButton_Ball")->isChecked());
        // Clicking the tool already in use leaves it checked, and the board keeps the ball mode.
        QCOMPARE(v->root()->board()->getMouseMode(), eMouseBall);
    }

    void selectedLabelIsEditedThroughTheField()
    {
        QTest::mouseClick(v->body->textButton(), Qt::LeftButton);
        // Text typed into the field before the click becomes the new label's text.
        v->w<QTextEdit>("textEdit")->setPlainText(QStringLiteral("Kreis"));
        PlaybookView::place(v->root(), QPoint(100, 100));
        // The steps are counted after the label is placed, so only the edit made through the field
        // is measured.
        const int steps = v->body->undoSteps().size();
        QTest::mouseClick(v->w<QToolButton>("toolButton_Select"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(100, 100)); // selects the label
        // The selected label is read from the database's current state, not from the board.
        BX_UI_PaintObject *label = v->db()->getCurrent()->currentPaintObject;
        QVERIFY(label);
        QVERIFY(label->hasText());
        QCOMPARE(v->w<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("Kreis"));
        QVERIFY(v->w<QTextEdit>("textEdit")->isVisible());
        // The cursor is moved to the end so that the keys append, giving "Kreis" plus "lauf".
        v->w<QTextEdit>("textEdit")->moveCursor(QTextCursor::End);
        QTest::keyClicks(v->w<QTextEdit>("textEdit"), QStringLiteral("lauf"));
        QCOMPARE(label->text(), QStringLiteral("Kreislauf"));
        // The four keystrokes in the field make one step, like typing in a frame's text.
        QCOMPARE(v->body->undoSteps().size(), steps + 1);
    }

    void coloursGoWhereTheToolSays_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QColor>("chosen");
        QTest::addColumn<QColor>("polygonColour");
        QTest::addColumn<QColor>("labelColour");
        // The rows that leave a colour untouched show the start colours, green for polygons and
        // black for labels; a pick changes only the colour that belongs to the tool in use.
        QTest::newRow("polygon") << "polygon" << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::black);
        QTest::newRow("number") << "number" << QColor(Qt::blue) << QColor(Qt::green) << QColor(Qt::blue);
        // The cancelled row returns an invalid QColor, and neither colour changes.
        QTest::newRow("cancelled") << "number" << QColor() << QColor(Qt::green) << QColor(Qt::black);
        // Picking the colour already shown, black, leaves both colours as they were.
        QTest::newRow("the colour shown") << "number" << QColor(Qt::black) << QColor(Qt::green) << QColor(Qt::black);
    }
    void coloursGoWhereTheToolSays()
    {
        QFETCH(QString, tool);
        QFETCH(QColor, chosen);
        QFETCH(QColor, polygonColour);
        QFETCH(QColor, labelColour);
        // The polygon button is cast to QToolButton so that both branches of the conditional have
        // one type.
        QTest::mouseClick(tool == "polygon" ? static_cast<QToolButton *>(v->body->polygonButton())
                                            : v->body->numberButton(),
                          Qt::LeftButton);
        // The provider replaces the colour dialog; it captures chosen by reference, which stays
        // alive until the test function returns.
        BX_Util_Dialogs::setColorProvider([&](const QColor &, QWidget *, const QString &) { return chosen; });
        const int steps = v->body->undoSteps().size();
        QTest::mouseClick(v->body->colorButton(), Qt::LeftButton);
        QCOMPARE(v->db()->getCurrent()->currentPolygonColor, polygonColour);
        QCOMPARE(v->db()->getCurrent()->currentColor, labelColour);
        QCOMPARE(v->body->polygonButton()->color(), polygonColour);
        // The colour button shows the polygon colour while the polygon tool is in use, and the
        // label colour otherwise.
        QCOMPARE(v->body->colorButton()->color(), tool == "polygon" ? polygonColour : labelColour);
        // Changing a tool's colour with no object selected adds no undo step.
        QCOMPARE(v->body->undoSteps().size(), steps);
    }

    void zoomFollowsTheSharedButtons()
    {
        BX_Util_Sizing *sizing = v->db()->getSizing();
        // The sizing starts at index 3.
        QCOMPARE(sizing->getPlaybookSizeIndex(), 3);
        QSignalSpy enabled(v->db(), &BX_DataBase::enableDecreaseIncrease);
        emit v->db()->increaseClicked();
        // One increase moves it to index 4, where the board is 300 wide and the text field at most
        // 240 by 180.
        QCOMPARE(sizing->getPlaybookSizeIndex(), 4);
        QCOMPARE(v->root()->board()->width(), 300);
        QCOMPARE(v->root()->textEdit()->maximumSize(), QSize(240, 180));
        sizing->setPlaybookSizeIndex(7);
        // At index 7, the top, the first argument of the last signal is false and the second true.
        QCOMPARE(enabled.last().at(0).toBool(), false); // no further in
        QCOMPARE(enabled.last().at(1).toBool(), true);
        emit v->db()->increaseClicked();
        // An increase at index 7 leaves the index at 7, and the board is 600 wide.
        QCOMPARE(sizing->getPlaybookSizeIndex(), 7);
        QCOMPARE(v->root()->board()->width(), 600);
        sizing->setPlaybookSizeIndex(0);
        QCOMPARE(enabled.last().at(0).toBool(), true);
        // At index 0 the arguments are reversed, first true and second false, and the board is 100
        // wide.
        QCOMPARE(enabled.last().at(1).toBool(), false);
        QCOMPARE(v->root()->board()->width(), 100);
        // Index 3 is set back, the value this test checks at its start.
        sizing->setPlaybookSizeIndex(3);
    }

    void coloursFollowTheSelectedObject()
    {
        v->root()->clear();
        // The root is cleared and loaded from a code that holds a single label, coloured 255, 0, 0
        // and reading "rot".
        QVERIFY(v->root()->initCode(QStringLiteral("T,100,100,0,255,0,0,rot||")));
        QTest::mouseClick(v->w<QToolButton>("toolButton_Select"), Qt::LeftButton);
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        // The tool is switched away to the ball and back, so the select tool is newly chosen and
        // not just clicked again while in use.
        QTest::mouseClick(v->w<QToolButton>("toolButton_Select"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(25, 25));
        BX_UI_PaintObject *label = v->db()->getCurrent()->currentPaintObject;
        QVERIFY(label);
        // Selecting the label copies its colour and text into the database's current state and
        // onto the colour button.
        QCOMPARE(v->db()->getCurrent()->currentColor, QColor(255, 0, 0));
        QCOMPARE(v->db()->getCurrent()->currentText, QStringLiteral("rot"));
        QVERIFY(v->body->colorButton()->isEnabled());
        QCOMPARE(v->body->colorButton()->color(), QColor(255, 0, 0));
        // a colour for the selected label is one step and goes to the label
        BX_Util_Dialogs::setColorProvider([](const QColor &, QWidget *, const QString &) { return QColor(Qt::blue); });
        const int steps = v->body->undoSteps().size();
        // With a label selected, the colour goes to that object and counts as one undo step,
        // unlike a tool colour, which adds none.
        QTest::mouseClick(v->body->colorButton(), Qt::LeftButton);
        QCOMPARE(label->getColor(), QColor(Qt::blue));
        QCOMPARE(v->body->undoSteps().size(), steps + 1);
    }

    void renamedSituationIsSavedAndReported()
    {
        auto *situations = static_cast<BX_DB_TableModelSituation *>(v->db()->getTableModel(eEntitySituation));
        BX_DB_Entity *situation = v->setPlay()->getSituation();
        QVERIFY(situation);
        // The rename goes through the situation model first; situationsEdited is then handed the
        // edited situation.
        QVERIFY(situations->setSituation(situation, QStringLiteral("Aufbauspiel")));
        QSignalSpy changed(v->view, &BX_UI_ViewWidget::teamEntityChanged);
        QSignalSpy clicked(v->view, &BX_UI_ViewWidget::entityClicked);
        // After situationsEdited, the situation's row in the file holds the new name.
        v->body->situationsEdited({situation});
        QCOMPARE(v->file(QStringLiteral("SELECT name FROM situation WHERE id = %1").arg(situation->id)).value(0),
                 QStringLiteral("Aufbauspiel"));
        // after what the save itself reports: the set play taken out and put back
        QVERIFY(changed.count() >= 2);
        // The save's own signals come first, so the pair is read from the end of the spy and not
        // from index 0.
        const auto removed = changed.at(changed.count() - 2);
        const auto added = changed.at(changed.count() - 1);
        QCOMPARE(removed.at(0).value<BX_DB_Entity *>(), v->team());
        QCOMPARE(removed.at(1).value<BX_DB_Entity *>(), v->setPlay());
        QCOMPARE(removed.at(2).value<eSignalType>(), eSignalRemoved);
        QCOMPARE(added.at(1).value<BX_DB_Entity *>(), v->setPlay());
        QCOMPARE(added.at(2).value<eSignalType>(), eSignalAdded);
        // entityClicked fires once, with the set play and its team, and afterwards the combo box
        // shows the new name while the body stays clean.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<BX_DB_Entity *>(), v->setPlay());
        QCOMPARE(clicked.at(0).at(1).value<BX_DB_Entity *>(), v->team());
        QCOMPARE(v->w<QComboBox>("comboBoxSituation")->currentText(), QStringLiteral("Aufbauspiel"));
        QVERIFY(!v->body->isDirty());
        // the undo model works again afterwards
        QTest::mouseClick(v->w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        PlaybookView::place(v->root(), QPoint(30, 30));
        // Two steps: after the reload a single step is left, and the ball adds one.
        QCOMPARE(v->body->undoSteps().size(), 2);
    }

    // The "..." beside the situation runs the situations' name-list editor;
    // what the coach renames there reaches the set play at once.
    void situationEditorRenamesTheSituation()
    {
        auto *button = v->w<QToolButton>("toolButtonEditSituation");
        QVERIFY(button->isEnabled());
        const int situationId = v->setPlay()->getSituation()->id;
        QString title;
        QStringList shown;
        // The hook is handed the dialog and returns its result code; any dialog other than the
        // entity editor is rejected.
        BX_Util_Dialogs::setDialogHook([&](QDialog *dialog) {
            auto *editor = qobject_cast<BX_UI_Dialog_AddEntity *>(dialog);
            if (!editor)
                return int(QDialog::Rejected);
            title = editor->findChild<QGroupBox *>(QStringLiteral("groupBox"))->title();
            // The names are read and renamed through the editor's proxy model, row by row in
            // column 0.
            QAbstractItemModel *names = editor->proxy();
            for (int r = 0; r < names->rowCount(); ++r) {
                shown << names->index(r, 0).data().toString();
                if (shown.last() == QStringLiteral("Positionsangriff"))
                    names->setData(names->index(r, 0), QStringLiteral("Aufbauspiel"), Qt::EditRole);
            }
            // Accept is clicked inside the hook, so the editor's own accept handling runs before
            // the result is returned.
            QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("pushButtonAccept")), Qt::LeftButton);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Situationen"));
        // The rows come in the proxy's order, Gegenstoss before Positionsangriff, and the group
        // box titles the list "Situationen".
        QCOMPARE(shown, (QStringList{"Gegenstoss", "Positionsangriff"}));
        QCOMPARE(v->file(QStringLiteral("SELECT name FROM situation WHERE id = %1").arg(situationId)).value(0),
                 QStringLiteral("Aufbauspiel"));
        QCOMPARE(v->w<QComboBox>("comboBoxSituation")->currentText(), QStringLiteral("Aufbauspiel"));
        // Renaming the situation through the editor does not mark the set play as edited.
        QVERIFY(!v->body->isDirty());
    }

    void situationEditorClosedWithoutChanges()
    {
        int runs = 0;
        // The hook counts its runs and rejects, as closing the editor without changes would.
        BX_Util_Dialogs::setDialogHook([&runs](QDialog *) {
            ++runs;
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(v->w<QToolButton>("toolButtonEditSituation"), Qt::LeftButton);
        // The button runs the editor exactly once; a rejected editor leaves the situation and the
        // clean state as they were.
        QCOMPARE(runs, 1);
        QCOMPARE(v->w<QComboBox>("comboBoxSituation")->currentText(), QStringLiteral("Positionsangriff"));
        QVERIFY(!v->body->isDirty());
    }

    void tooltipsAfterALanguageChange()
    {
        // two source texts, one rendering: the tip reads the same before and after
        QCOMPARE(v->w<QToolButton>("toolButton_SolidDashCurve")->toolTip(), QStringLiteral("Lauf- und Ballweg: Bogen"));
        // After updateLanguage rebuilds the texts, the tooltip and the import button read as
        // before.
        v->body->updateLanguage();
        QCOMPARE(v->w<QToolButton>("toolButton_SolidDashCurve")->toolTip(), QStringLiteral("Lauf- und Ballweg: Bogen"));
        QCOMPARE(v->w<QPushButton>("pushButtonImportFrom")->text(), QStringLiteral("Importieren von ..."));
    }

    // --- import

    void importMenuListsEachDrawnSetPlayOnceAndUndoes()
    {
        BX_DataBase *db = v->db();
        auto *alhs = static_cast<BX_DB_TableModelALH *>(db->getTableModel(eEntityALH));
        auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(db->getTableModel(eEntityPlaybook));
        // One set play has drawn code and one has empty code, so the menu can be checked for what
        // it leaves out.
        BX_DB_Entity *drawn = alhs->addALH(QStringLiteral("Sperre"), 1, QStringLiteral("B,500,500||Pass{||Wurf}"));
        BX_DB_Entity *blank = alhs->addALH(QStringLiteral("Leer"), 1, QString());
        const BX_Test::ClubFixture &ids = v->journey.fixture();
        // The drawn set play goes into both teams' playbooks and the blank one only into Herren,
        // so "Sperre" appears in two playbooks.
        for (int team : {ids.teamHerren, ids.teamDamen})
            QVERIFY(playbooks->insertPlaybook(team, drawn->id));
        QVERIFY(playbooks->insertPlaybook(ids.teamHerren, blank->id));
        // submitModel writes the pending playbook rows before the view is opened again.
        QVERIFY(playbooks->submitModel());
        // The team is selected again and the set play reopened after the inserts; the menu checked
        // below lists the new set play.
        v->select(v->team());
        v->openSetPlay();

        QMenu *menu = v->body->importMenu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        // Although it sits in two playbooks, "Sperre - Positionsangriff" is listed once, and the
        // empty "Leer" is not offered.
        QCOMPARE(texts.count(QStringLiteral("Sperre - Positionsangriff")), 1);
        QVERIFY(!texts.join(',').contains(QStringLiteral("Leer")));
        // The import button carries the same menu object that importMenu returns.
        QCOMPARE(v->w<QPushButton>("pushButtonImportFrom")->menu(), menu);

        const QString before = v->root()->code();
        // The action is found by its text and triggered directly, without opening the menu.
        menu->actions().at(texts.indexOf(QStringLiteral("Sperre - Positionsangriff")))->trigger();
        // Importing replaces the whole drawing with the imported code but keeps the set play's own
        // name.
        QCOMPARE(v->root()->code(), QStringLiteral("B,500,500||Pass{||Wurf}"));
        QCOMPARE(v->w<QLineEdit>("lineEditName")->text(), QStringLiteral("Kreuzen Mitte"));
        QVERIFY(v->body->isDirty());
        QTest::mouseClick(v->w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        // The import is one undo step: a single undo brings back the code from before it.
        QCOMPARE(v->root()->code(), before);
    }
};

BX_TEST_CLASS(TstPlaybookEditor)

// ---------------------------------------------------------------------------------------

class TstPlaybookList : public QObject
{
    Q_OBJECT

    std::unique_ptr<PlaybookView> v;

    // Gives the names in the rows the table shows, so rows removed but not yet saved drop out of
    // the list.
    QStringList shownNames() const
    {
        return BX_Test::visibleRows(v->body->tableView());
    }

private slots:
    void init()
    {
        v = BX_TestPlaybook::freshView();
        QVERIFY(v);
        auto *alhs = static_cast<BX_DB_TableModelALH *>(v->db()->getTableModel(eEntityALH));
        auto *playbooks = static_cast<BX_DB_TableModelPlaybook *>(v->db()->getTableModel(eEntityPlaybook));
        // Two set plays join the fixture's one, so the team's list starts with three rows.
        for (const QString &name : {QStringLiteral("Anspiel Kreis"), QStringLiteral("Bogenlauf")}) {
            BX_DB_Entity *alh = alhs->addALH(name, 1, QString());
            QVERIFY(alh);
            QVERIFY(playbooks->insertPlaybook(v->journey.fixture().teamHerren, alh->id));
        }
        QVERIFY(playbooks->submitModel());
        alhs->select(); // the rows written at once join the model's rows
        v->select(v->team());
    }
    void cleanup()
    {
        // Nein is queued before the view is destroyed, so a list that a test left edited is
        // dropped and not saved.
        v->journey.answerNext({"Nein"});
        v.reset();
    }

    void teamShowsItsPlaybook()
    {
        // Selecting a team shows its playbook table in place of the set play's fields.
        QVERIFY(v->body->tableView()->isVisible());
        QVERIFY(!v->w<QWidget>("widgetEntity")->isVisible());
        QCOMPARE(shownNames().size(), 3);
        // With the list shown, export button 1 is disabled while button 2 stays enabled.
        QVERIFY(!v->view->exportButton(1)->isEnabled());
        QVERIFY(v->view->exportButton(2)->isEnabled());
        QVERIFY(!v->body->isDirty());
    }

    void removedRowsArePendingUntilAccept_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept") << true;
        QTest::newRow("reject") << false;
    }
    void removedRowsArePendingUntilAccept()
    {
        QFETCH(bool, accept);
        QSignalSpy teamChanged(v->view, &BX_UI_ViewWidget::teamChanged);
        QTableView *table = v->body->tableView();
        // Rows 0 and 2 are selected one after the other; because the flags are Select rather than
        // ClearAndSelect, the second call keeps the first row selected.
        table->selectionModel()->select(table->model()->index(0, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->selectionModel()->select(table->model()->index(2, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The minus removes both selected rows from the view, so one row is shown and the list is
        // dirty.
        emit v->db()->minusClicked();
        QCOMPARE(shownNames().size(), 1);
        QVERIFY(v->body->isDirty());
        const QString team = QString::number(v->journey.fixture().teamHerren);
        const QString sql = QStringLiteral("SELECT count(*) FROM playbook WHERE team = ") + team;
        // The file still holds three rows: the removal waits for accept.
        QCOMPARE(v->file(sql).value(0), QStringLiteral("3"));
        if (accept) {
            QVERIFY(v->body->accept());
            QCOMPARE(v->file(sql).value(0), QStringLiteral("1"));
            // Accept emits teamChanged exactly once, for the team, with eSignalChildrenChanged.
            QCOMPARE(teamChanged.count(), 1);
            QCOMPARE(teamChanged.at(0).at(0).value<BX_DB_Entity *>(), v->team());
            QCOMPARE(teamChanged.at(0).at(1).value<eSignalType>(), eSignalChildrenChanged);
            QCOMPARE(shownNames().size(), 1);
        } else {
            // Reject brings both rows back and writes nothing, and no signal is emitted.
            v->body->reject();
            QCOMPARE(shownNames().size(), 3);
            QCOMPARE(teamChanged.count(), 0);
            QCOMPARE(v->file(sql).value(0), QStringLiteral("3"));
        }
        QVERIFY(!v->body->isDirty());
    }

    void clickInTheFirstColumnOpensTheSetPlay_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("opened");
        // A click in column 0 opens the set play; a click in column 1 only selects its row.
        QTest::newRow("magnifier") << 0 << 1;
        QTest::newRow("name") << 1 << 0;
    }
    void clickInTheFirstColumnOpensTheSetPlay()
    {
        QFETCH(int, column);
        QFETCH(int, opened);
        QSignalSpy changed(v->view, &BX_UI_ViewWidget::teamEntityChanged);
        QTableView *table = v->body->tableView();
        const QPoint at = table->visualRect(table->model()->index(1, column)).center();
        // The slot is invoked by name with the centre of row 1's cell in the given column;
        // invokeMethod returns false if no slot with that signature exists.
        QVERIFY(QMetaObject::invokeMethod(v->body, "on_mouseClicked", Q_ARG(QPointF, QPointF(at))));
        // In both rows the clicked row ends up selected; column 0 also emits teamEntityChanged
        // once, carrying a set play entity.
        QCOMPARE(changed.count(), opened);
        QVERIFY(table->selectionModel()->isRowSelected(1, QModelIndex()));
        if (opened)
            QCOMPARE(changed.at(0).at(1).value<BX_DB_Entity *>()->entityType, eEntityALH);
    }

    void namesEditedInTheListAreSaved_data()
    {
        QTest::addColumn<bool>("season");
        QTest::newRow("team") << false;
        QTest::newRow("season") << true;
    }
    void namesEditedInTheListAreSaved()
    {
        QFETCH(bool, season);
        // The season row shows the same set plays through the new season's list instead of the
        // team's.
        if (season)
            v->select(v->entity(eEntitySaison, v->journey.fixture().saisonNew));
        QAbstractItemModel *model = v->body->tableView()->model();
        int nameColumn = -1;
        // The Name column is looked up by its header text, so the same loop serves both rows.
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Name"))
                nameColumn = c;
        QVERIFY(nameColumn >= 0);
        int row = -1;
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, nameColumn).data().toString() == QStringLiteral("Bogenlauf"))
                row = r;
        QVERIFY(row >= 0);
        const int boxes = v->journey.boxes().size();
        // The name is edited through the table's model, as the view would edit it.
        QVERIFY(model->setData(model->index(row, nameColumn), QStringLiteral("Bogen weit"), Qt::EditRole));
        // The edit raises no message box; the new name is shown and held as a pending change until
        // accept writes it to the file.
        QCOMPARE(v->journey.boxes().size(), boxes);
        QCOMPARE(model->index(row, nameColumn).data().toString(), QStringLiteral("Bogen weit"));
        QVERIFY(v->body->isDirty());
        QVERIFY(v->body->accept());
        QCOMPARE(v->file(QStringLiteral("SELECT count(*) FROM ausloesehandlung WHERE name = 'Bogen weit'")).value(0),
                 QStringLiteral("1"));
        QVERIFY(!v->body->isDirty());
    }

    void plusOpensTheSetPlayDialogForTheTeam()
    {
        // The plus opens the set-play dialog as a child of the main window, visible and with the
        // team as its parent entity.
        emit v->db()->plusClicked();
        auto *dialog = v->journey.window()->findChild<BX_UI_Dialog_AddALH *>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->parentEntity(), v->team());
    }
};

BX_TEST_CLASS(TstPlaybookList)

// ---------------------------------------------------------------------------------------

class TstPlaybookJourney : public QObject
{
    Q_OBJECT

private slots:
    void init() { BX_Test::clearSettings(); }

    void coachDrawsANewSetPlayOfTwoFramesAndFindsItStored()
    {
        // A local view is started here instead of a fresh one from the helper, so the test owns
        // its whole run.
        PlaybookView v;
        QVERIFY(v.start());
        // the team's playbook, and a new set play through the set-play dialog
        v.select(v.team());
        emit v.db()->plusClicked();
        auto *dialog = v.journey.window()->findChild<BX_UI_Dialog_AddALH *>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog is filled by setting its name text and picking "Gegenstoss" from its
        // situation box, then submitted with its add button.
        dialog->findChild<QComboBox *>(QStringLiteral("comboBoxALH"))->setEditText(QStringLiteral("Stoss Halb"));
        QComboBox *situation = dialog->findChild<QComboBox *>(QStringLiteral("comboBoxSituation"));
        situation->setCurrentIndex(situation->findText(QStringLiteral("Gegenstoss")));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushButtonAddALH")), Qt::LeftButton);
        const QStringList created =
            v.file(QStringLiteral("SELECT id FROM ausloesehandlung WHERE name = 'Stoss Halb'"));
        // Exactly one row carries the new name, which shows the dialog wrote one set play.
        QCOMPARE(created.size(), 1);
        BX_DB_Entity *setPlay = v.entity(eEntityALH, created.first().toInt());
        QVERIFY(setPlay);

        // open it and draw two frames
        v.select(setPlay, v.team());
        QCOMPARE(v.w<QLineEdit>("lineEditName")->text(), QStringLiteral("Stoss Halb"));
        QTest::mouseClick(v.w<QToolButton>("toolButton_OffensePlayer"), Qt::LeftButton);
        PlaybookView::place(v.root(), QPoint(50, 50));
        QTest::keyClicks(v.root()->textEdit(), QStringLiteral("Anlauf"));
        QTest::mouseClick(v.root()->addButton(), Qt::LeftButton);
        // The new frame starts with a copy of the root's objects, which is why it holds the
        // attacker before any ball is placed.
        Frame *second = v.root()->children().at(0);
        QTest::mouseClick(v.w<QToolButton>("toolButton_Ball"), Qt::LeftButton);
        PlaybookView::place(second, QPoint(150, 150));
        // A second ball is placed in the same frame only so that the undo below has something to
        // take back.
        PlaybookView::place(second, QPoint(200, 60));
        // the second ball was a slip
        QTest::mouseClick(v.w<QToolButton>("toolButton_Undo"), Qt::LeftButton);
        // The child is fetched again after the undo instead of trusting the pointer taken before
        // it.
        second = v.root()->children().at(0);
        QCOMPARE(second->board()->objects().size(), 2); // the copied attacker and one ball
        const QString drawn = v.root()->code();
        QVERIFY(drawn.startsWith(QStringLiteral("O,")));
        // The drawing starts with the attacker, and after the root's text the child frame follows
        // in braces, starting with its copied attacker.
        QVERIFY(drawn.contains(QStringLiteral("||Anlauf{O,")));

        // save, leave, come back
        QVERIFY(v.view->exportButton(1)->isEnabled());
        // The save goes through the view's accept button, and the stored code then equals the
        // drawing.
        v.view->on_pushButtonAccept_clicked();
        QCOMPARE(v.storedCode(setPlay->id), drawn);
        v.select(v.team());
        // Reopening after leaving for the team gives the same code, one child frame and a clean
        // state.
        v.select(setPlay, v.team());
        QCOMPARE(v.root()->code(), drawn);
        QCOMPARE(v.root()->children().size(), 1);
        QVERIFY(!v.body->isDirty());
        // An answer is queued before the local view is destroyed at the end of the function.
        v.journey.answerNext({"Nein"});
    }
};

BX_TEST_CLASS(TstPlaybookJourney)

#include "tst_playbookview.moc"
