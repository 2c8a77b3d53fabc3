// The name completion lists of the dialogs, in the shown top-level dialog
// with mouse and keys delivered to its window as the window system delivers
// them: the list carries the dialog's look, and a click beside the open list
// into the next field moves there, so the text typed next lands in that
// field and the first keeps its own.
#include "BX_TestDialogsFixture.h"
#include "BX_TestRegistry.h"
#include "BX_TestSupport.h"
#include "BX_Util_Sizing.h"
#include "BX_UI_Dialog_AddSpieler.h"
#include "BX_UI_Dialog_AddTeam.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCompleter>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace BX_TestDialogs;

namespace {

// the editor whose text the coach types into: a combo box's line edit, the
// line edit itself, a spin box's line edit
QLineEdit *editorOf(QWidget *field)
{
    if (auto *box = qobject_cast<QComboBox *>(field))
        return box->lineEdit();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    return field ? field->findChild<QLineEdit *>() : nullptr;
}

QString textOf(QWidget *field)
{
    QLineEdit *edit = editorOf(field);
    return edit ? edit->text() : QStringLiteral("<no editor>");
}

// the middle of the field in its top-level window's coordinates
QPoint windowPoint(QWidget *field)
{
    QWidget *editor = editorOf(field) ? editorOf(field) : field;
    return editor->mapTo(field->window(), editor->rect().center());
}

// a press and a release at the point of the window, as the window system
// hands them to the program
void clickWindow(QWindow *window, const QPoint &point)
{
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    QApplication::processEvents();
}

// each character as its own key press and release to the window that has
// the keyboard (the open list's, while one is shown)
void typeText(const QString &text)
{
    for (const QChar ch : text) {
        QWindow *window = QGuiApplication::focusWindow();
        QVERIFY(window);
        QTest::sendKeyEvent(QTest::Press, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QApplication::processEvents();
    }
}

bool isOrInside(QWidget *widget, QWidget *field)
{
    return widget && (widget == field || field->isAncestorOf(widget));
}

} // namespace

class TstCompletionList : public QObject
{
    Q_OBJECT

    std::unique_ptr<BX_DataBase> db;
    Boxes boxes;
    QList<QDialog *> opened;

    // shows the dialog as a real top-level window, as the main window opens it
    QDialog *open(const QString &kind)
    {
        if (kind == QLatin1String("team")) {
            auto *dialog = new BX_UI_Dialog_AddTeam(db.get());
            opened << dialog;
            dialog->showDialog(nullptr, nullptr, nullptr, nullptr, nullptr, QPoint(40, 40));
            return dialog;
        }
        auto *dialog = new BX_UI_Dialog_AddSpieler(db.get());
        opened << dialog;
        dialog->showDialog(entity(*db, eEntityTeam, 3), nullptr, QPoint(40, 40));
        return dialog;
    }

    // clicks into the field and types the start of a stored name: the
    // completion list is open after it
    QAbstractItemView *openList(QDialog *dialog, QWidget *field, const QString &start)
    {
        clickWindow(dialog->windowHandle(), windowPoint(field));
        if (!isOrInside(QApplication::focusWidget(), field))
            return nullptr;
        typeText(start);
        QCompleter *completer = editorOf(field)->completer();
        if (!completer || !completer->popup()->isVisible())
            return nullptr;
        return completer->popup();
    }

private slots:
    void initTestCase() { registerTypes(); }
    void init() { QVERIFY(start(db, boxes)); }
    void cleanup()
    {
        qDeleteAll(opened);
        opened.clear();
        finish(db);
    }

    void clickBesideTheListMovesToTheNextField_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("typed");
        QTest::newRow("team: league, then team class") << "team"
                                                       << "comboBoxLiga"
                                                       << "Ober"
                                                       << "comboBoxMannschaft" << QString::fromUtf8("Männer 1");
        QTest::newRow("team: team class, then season") << "team"
                                                       << "comboBoxMannschaft"
                                                       << "Her"
                                                       << "comboBoxSaison"
                                                       << "2026/27";
        QTest::newRow("player: name, then number") << "player"
                                                   << "comboBoxName"
                                                   << "Pe"
                                                   << "spinBoxNummer"
                                                   << "7";
    }
    void clickBesideTheListMovesToTheNextField()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, first);
        QFETCH(QString, start);
        QFETCH(QString, next);
        QFETCH(QString, typed);
        QDialog *window = open(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *firstField = window->findChild<QWidget *>(first);
        auto *nextField = window->findChild<QWidget *>(next);
        QVERIFY(firstField && nextField);

        QAbstractItemView *list = openList(window, firstField, start);
        QVERIFY2(list, "the completion list did not open");
        // the next field lies beside the list, not under it
        const QRect listArea(list->mapToGlobal(QPoint(0, 0)), list->size());
        const QPoint target = window->mapToGlobal(windowPoint(nextField));
        QVERIFY(!listArea.contains(target));

        // the press reaches the program through the window that has the
        // pointer: the open list's window holds it while the list is open
        QWindow *listWindow = list->window()->windowHandle();
        QVERIFY(listWindow);
        clickWindow(listWindow, listWindow->mapFromGlobal(target));
        QVERIFY(!list->isVisible());
        QVERIFY2(isOrInside(QApplication::focusWidget(), nextField),
                 qPrintable(QStringLiteral("focus on %1").arg(QApplication::focusWidget()
                                                                 ? QApplication::focusWidget()->objectName()
                                                                 : QStringLiteral("nothing"))));
        editorOf(nextField)->selectAll();
        typeText(typed);
        QCOMPARE(textOf(firstField), start);
        QCOMPARE(textOf(nextField), typed);
    }

    void clickOnAButtonBesideTheListClicksIt_data()
    {
        QTest::addColumn<bool>("releaseOnDialog");
        // the window system hands the release to the window under the
        // pointer once the list is gone, or, holding the pointer for the
        // list until the button comes up, to the list's window
        QTest::newRow("release on the dialog") << true;
        QTest::newRow("release on the list's window") << false;
    }
    // The coach typed the start of a name, the list is open, and he clicks
    // the dialog's "Spieler hinzufügen" beside it: the click is the
    // button's, as if no list had been open; the button is not left held
    // down, waiting for a release that never comes.
    void clickOnAButtonBesideTheListClicksIt()
    {
        QFETCH(bool, releaseOnDialog);
        QDialog *window = open(QStringLiteral("player"));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *name = window->findChild<QWidget *>(QStringLiteral("comboBoxName"));
        auto *add = window->findChild<QPushButton *>(QStringLiteral("pushButtonAddSpieler"));
        QVERIFY(name && add);
        QAbstractItemView *list = openList(window, name, QStringLiteral("Pe"));
        QVERIFY2(list, "the completion list did not open");
        QVERIFY(add->isEnabled() && add->isVisible());
        const QPoint target = add->mapToGlobal(add->rect().center());
        QVERIFY(!QRect(list->mapToGlobal(QPoint(0, 0)), list->size()).contains(target));

        QSignalSpy clicked(add, &QAbstractButton::clicked);
        QWindow *listWindow = list->window()->windowHandle();
        QVERIFY(listWindow);
        // The press and the release of a quick click come together: the
        // program handles both before anything it posted itself meanwhile
        // (QTest's own press would let the posted events run in between).
        QWindow *releasedOn = releaseOnDialog ? window->windowHandle() : listWindow;
        const int time = 1 << 20;
        qt_handleMouseEvent(listWindow, listWindow->mapFromGlobal(QPointF(target)), QPointF(target), Qt::LeftButton,
                            Qt::LeftButton, QEvent::MouseButtonPress, Qt::NoModifier, time);
        qt_handleMouseEvent(releasedOn, releasedOn->mapFromGlobal(QPointF(target)), QPointF(target), Qt::NoButton,
                            Qt::LeftButton, QEvent::MouseButtonRelease, Qt::NoModifier, time + 80);
        QApplication::processEvents();
        QVERIFY(!list->isVisible());
        QVERIFY2(!add->isDown(), "the button is left held down");
        QCOMPARE(clicked.count(), 1);
    }

    void listTakesTheDialogsLook_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("start");
        QTest::newRow("team: league") << "team"
                                      << "comboBoxLiga"
                                      << "Ober";
        QTest::newRow("team: season") << "team"
                                      << "comboBoxSaison"
                                      << "20";
        QTest::newRow("player: name") << "player"
                                      << "comboBoxName"
                                      << "Ma";
    }
    void listTakesTheDialogsLook()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, start);
        QDialog *window = open(dialog);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto *input = window->findChild<QWidget *>(field);
        QVERIFY(input);
        QAbstractItemView *list = openList(window, input, start);
        QVERIFY2(list, "the completion list did not open");

        // the list's ground is the dialog's, as painted
        const QColor ground = window->palette().color(QPalette::Window);
        QCOMPARE(list->palette().color(QPalette::Base).name(), ground.name());
        const QImage shot = list->viewport()->grab().toImage();
        QVERIFY(!shot.isNull());
        QCOMPARE(shot.pixelColor(shot.width() - 2, shot.height() - 2).name(), ground.name());
        // the entries in the light text and the font size of the field
        QCOMPARE(list->palette().color(QPalette::Text).name(), QStringLiteral("#ffffff"));
        QCOMPARE(QFontInfo(list->font()).pixelSize(), QFontInfo(editorOf(input)->font()).pixelSize());
        QVERIFY(QFontInfo(list->font()).pixelSize() >= BX_Util_Sizing::minimumFontPx);
    }
};

BX_TEST_CLASS(TstCompletionList)
#include "tst_completionlist.moc"
