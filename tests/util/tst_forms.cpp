// The program's own form widgets: date and time edits that carry across
// units, buttons sized to themselves, label factories and the painted tool
// buttons.
#include "BX_TestRegistry.h"
#include "BX_Util_Form_DateEdit.h"
#include "BX_Util_Form_IconButton.h"
#include "BX_Util_Form_TimeEdit.h"
#include "BX_Util_Form_ToolButton.h"
#include "BX_Util_Form_ToolButtonColor.h"
#include "BX_Util_Form_ToolButtonNumber.h"
#include "BX_Util_Form_ToolButtonSnapshot.h"
#include "BX_Util_Form_ToolButtonText.h"
#include "BX_Util_Forms.h"
#include "BX_Util_StyleSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QTest>
#include <memory>

// Registers QDateTimeEdit::Section as a metatype so that the QTest data columns of dateStep and
// timeStep can hold a section; addColumn and QFETCH need this for any type Qt does not already
// know.
Q_DECLARE_METATYPE(QDateTimeEdit::Section)

namespace {

// Builds a plain 64x64 yellow pixmap to use as an icon. Its picture does not matter; the buttons
// only need a non-null icon that they can scale to their own size.
QPixmap iconPixmap()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::yellow);
    return pixmap;
}

// Counts the pixels whose colour equals the given one exactly, scanning every row and then every
// column. Because the match is exact, anti-aliased edges in a blended shade are not counted. A
// null image has zero width and height, so the result is 0.
int countColour(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

}

class TstForms : public QObject
{
    Q_OBJECT

private slots:
    // Each row steps one section of a date edit and expects the date after the carry. For example,
    // 31 Jan plus one month gives 28 Feb 2025, because February has no 31st. And 1 Mar plus 40
    // days gives 31 Mar after 30 days, then 10 Apr after the other 10.
    void dateStep_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QDate>("expected");
        QTest::newRow("day into next month") << QDate(2025, 1, 31) << QDateTimeEdit::DaySection << 1 << QDate(2025, 2, 1);
        QTest::newRow("month keeps last day") << QDate(2025, 1, 31) << QDateTimeEdit::MonthSection << 1
                                              << QDate(2025, 2, 28);
        // 2025 is not a leap year, so a year step from 29 Feb 2024 can only land on the last day
        // of February 2025.
        QTest::newRow("leap day next year") << QDate(2024, 2, 29) << QDateTimeEdit::YearSection << 1 << QDate(2025, 2, 28);
        QTest::newRow("day back into last year") << QDate(2025, 1, 1) << QDateTimeEdit::DaySection << -1
                                                 << QDate(2024, 12, 31);
        QTest::newRow("month into next year") << QDate(2024, 12, 15) << QDateTimeEdit::MonthSection << 1
                                              << QDate(2025, 1, 15);
        QTest::newRow("many days") << QDate(2025, 3, 1) << QDateTimeEdit::DaySection << 40 << QDate(2025, 4, 10);
    }
    // The edit must come with wrapping on. A step at the edge of a section then carries into the
    // next larger unit, as the expected dates of the rows show, rather than stopping at the edge.
    void dateStep()
    {
        QFETCH(QDate, start);
        QFETCH(QDateTimeEdit::Section, section);
        QFETCH(int, steps);
        QFETCH(QDate, expected);
        BX_Util_Form_DateEdit edit;
        QVERIFY(edit.wrapping());
        // The format gives the edit separate day, month and year sections. setCurrentSection can
        // only pick a section that appears in the display format.
        edit.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit.setDate(start);
        edit.setCurrentSection(section);
        edit.stepBy(steps);
        QCOMPARE(edit.date(), expected);
    }

    // The same carrying happens through key presses. Up from 31 Jan gives 1 Feb, and two Downs go
    // back over the month boundary to 30 Jan. The edit is shown and focused before the keys are
    // sent, as it would be when a coach presses them.
    void dateStepByKey()
    {
        BX_Util_Form_DateEdit edit;
        edit.setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit.setDate(QDate(2025, 1, 31));
        edit.show();
        edit.setFocus();
        edit.setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(&edit, Qt::Key_Up);
        QCOMPARE(edit.date(), QDate(2025, 2, 1));
        QTest::keyClick(&edit, Qt::Key_Down);
        QTest::keyClick(&edit, Qt::Key_Down);
        QCOMPARE(edit.date(), QDate(2025, 1, 30));
    }

    // Digits are typed into the day section, then another key ends the typing. refused is the
    // edit's isRefused flag after that key. Typing 31 in February 2025 and pressing Tab keeps 15
    // Feb and is refused. Typing 29 in February 2024 is a real day, so the date becomes 29 Feb
    // with either Tab or Escape.
    void typingEndedByAnotherKey_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("typed");   // into the selected day, key by key
        QTest::addColumn<int>("key");         // the key after the typing
        QTest::addColumn<QDate>("expected");  // the date the field holds then
        QTest::addColumn<bool>("refused");
        // the field showed the nearest day of the month (28th) while the
        // coach typed: Escape leaves neither that nor the typed day behind
        QTest::newRow("Escape after 31 in February") << QDate(2025, 2, 15) << "31" << int(Qt::Key_Escape)
                                                     << QDate(2025, 2, 15) << false;
        // 2024 is a leap year, but its February still has only 29 days, so 30 is as impossible as
        // 31.
        QTest::newRow("Escape after 30 in February") << QDate(2024, 2, 10) << "30" << int(Qt::Key_Escape)
                                                     << QDate(2024, 2, 10) << false;
        QTest::newRow("Tab after 31 in February") << QDate(2025, 2, 15) << "31" << int(Qt::Key_Tab)
                                                  << QDate(2025, 2, 15) << true;
        QTest::newRow("Tab after 29 in a leap February") << QDate(2024, 2, 15) << "29" << int(Qt::Key_Tab)
                                                         << QDate(2024, 2, 29) << false;
        // Escape after a day that exists keeps the typed 29, not the starting 10th... rather the
        // starting 15th, so Escape discards only days that cannot be.
        QTest::newRow("Escape after 29 in a leap February") << QDate(2024, 2, 15) << "29" << int(Qt::Key_Escape)
                                                            << QDate(2024, 2, 29) << false;
    }
    // A typing ended by another key than Tab or Return leaves a date the
    // coach typed or the one the field held, never one the field showed
    // only while he typed.
    void typingEndedByAnotherKey()
    {
        QFETCH(QDate, start);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(QDate, expected);
        QFETCH(bool, refused);
        // A real window with a second widget that can take focus, so that focus can leave the edit
        // later. The label gets StrongFocus because a QLabel takes no focus by default.
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new BX_Util_Form_DateEdit(&window);
        auto *next = new QLabel(QStringLiteral("x"), &window);
        next->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(edit);
        layout->addWidget(next);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDate(start);
        window.show();
        // The window is waited for until it is exposed and is then made active. This way the focus
        // and key events behave as in a window the coach actually sees.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        // With the day section selected, the typed digits replace the day and leave the month and
        // year alone.
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->date(), expected);
        QCOMPARE(edit->isRefused(), refused);
        // and once the field is left
        next->setFocus();
        // Moving the focus away must not turn the date into anything other than what the ending
        // key left.
        QCOMPARE(edit->date(), expected);
    }

    // A refused paste leaves the starting date of 10 Jan 2025. 2027 is not a leap year, so 29 Feb
    // is refused. 2028 is a leap year, so 29 Feb 2028 is taken.
    void pastedDate_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<bool>("refused");
        QTest::newRow("31 February") << "31.02.2025" << QDate(2025, 1, 10) << true;
        QTest::newRow("29 February of a common year") << "29.02.2027" << QDate(2025, 1, 10) << true;
        QTest::newRow("29 February of a leap year") << "29.02.2028" << QDate(2028, 2, 29) << false;
        QTest::newRow("an existing date") << "15.03.2025" << QDate(2025, 3, 15) << false;
    }
    // A date pasted over the whole text is taken or refused as a typed one:
    // an impossible one does not become the last day of its month.
    void pastedDate()
    {
        QFETCH(QString, pasted);
        QFETCH(QDate, expected);
        QFETCH(bool, refused);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *edit = new BX_Util_Form_DateEdit(&window);
        auto *next = new QLabel(QStringLiteral("x"), &window);
        next->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(edit);
        layout->addWidget(next);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setDate(QDate(2025, 1, 10));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        edit->setFocus();
        // The text is put on the clipboard. Ctrl+A selects the whole field and Ctrl+V replaces it.
        // Tab then ends the editing, which is when the pasted date is taken or refused.
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->date(), expected);
        QCOMPARE(edit->isRefused(), refused);
    }

    // Each row steps one section of a time edit. Ten hours and 14 more make 24:30, which wraps to
    // 00:30. A minute before midnight plus one minute wraps to 00:00. A step in the AM/PM section
    // leaves the time as it was.
    void timeStep_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QDateTimeEdit::Section>("section");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QTime>("expected");
        const QString hm = QStringLiteral("hh:mm");
        const QString hms = QStringLiteral("hh:mm:ss");
        QTest::newRow("minute past midnight") << QTime(23, 59) << hm << QDateTimeEdit::MinuteSection << 1 << QTime(0, 0);
        QTest::newRow("14 hours wrap") << QTime(10, 30) << hm << QDateTimeEdit::HourSection << 14 << QTime(0, 30);
        QTest::newRow("minute back over midnight") << QTime(0, 0) << hm << QDateTimeEdit::MinuteSection << -1
                                                   << QTime(23, 59);
        QTest::newRow("minute into next hour") << QTime(9, 59) << hm << QDateTimeEdit::MinuteSection << 1 << QTime(10, 0);
        QTest::newRow("second into next minute") << QTime(10, 30, 59) << hms << QDateTimeEdit::SecondSection << 1
                                                 << QTime(10, 31, 0);
        QTest::newRow("am/pm section does nothing") << QTime(10, 30) << QStringLiteral("hh:mm AP")
                                                    << QDateTimeEdit::AmPmSection << 1 << QTime(10, 30);
    }
    void timeStep()
    {
        QFETCH(QTime, start);
        QFETCH(QString, format);
        QFETCH(QDateTimeEdit::Section, section);
        QFETCH(int, steps);
        QFETCH(QTime, expected);
        BX_Util_Form_TimeEdit edit;
        QVERIFY(edit.wrapping());
        edit.setDisplayFormat(format);
        edit.setTime(start);
        edit.setCurrentSection(section);
        // Checks that the row's format really contains the section, so that stepBy acts on the
        // section the row names.
        QCOMPARE(edit.currentSection(), section);
        edit.stepBy(steps);
        QCOMPARE(edit.time(), expected);
    }

    // Each row is a button size followed by the expected square icon side, the pixel font size
    // passed to the style sheet helper, and the text placement. At height 40, a width of 92 keeps
    // the text beside the icon while 80 moves it under, so the switch lies between those two
    // widths.
    void toolButtonSizing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<int>("style");
        QTest::newRow("100x40") << QSize(100, 40) << 20 << 12 << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("80x40") << QSize(80, 40) << 16 << 9 << int(Qt::ToolButtonTextUnderIcon);
        QTest::newRow("200x40") << QSize(200, 40) << 32 << 20 << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("92x40 is not under") << QSize(92, 40) << 18 << 11 << int(Qt::ToolButtonTextBesideIcon);
        QTest::newRow("60x60") << QSize(60, 60) << 12 << 7 << int(Qt::ToolButtonTextUnderIcon);
    }
    void toolButtonSizing()
    {
        QFETCH(QSize, size);
        QFETCH(int, icon);
        QFETCH(int, fontPx);
        QFETCH(int, style);
        QWidget window;
        window.resize(400, 300);
        // Before any resize, the test expects a checkable button with its text beside the icon and
        // with the text it was given.
        auto *button = new BX_Util_Form_ToolButton(nullptr, QIcon(iconPixmap()), QStringLiteral("Teams"), &window);
        QVERIFY(button->isCheckable());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QCOMPARE(button->text(), QStringLiteral("Teams"));
        window.show();
        // The resize comes after show, and the icon size, style sheet and text placement are then
        // read as they were worked out for the new size.
        button->resize(size);
        QCOMPARE(button->iconSize(), QSize(icon, icon));
        QCOMPARE(button->styleSheet(), BX_Util_StyleSheet::toolButton(fontPx));
        QCOMPARE(int(button->toolButtonStyle()), style);
    }

    // The rows agree with an icon side of four fifths of the height, rounded down: 40 gives 32, 25
    // gives 20, and 1 gives 0.8, which rounds down to 0.
    void iconButtonSizing_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("icon");
        QTest::newRow("40 high") << 40 << 32;
        QTest::newRow("25 high") << 25 << 20;
        QTest::newRow("1 high") << 1 << 0;
    }
    void iconButtonSizing()
    {
        QFETCH(int, height);
        QFETCH(int, icon);
        QWidget window;
        auto *button = new BX_Util_Form_IconButton(nullptr, QIcon(iconPixmap()), &window);
        QCOMPARE(button->styleSheet(), BX_Util_StyleSheet::flatIconButton());
        QVERIFY(button->text().isEmpty());
        window.show();
        // The width stays at 120 in every row, so the rows differ only in height.
        button->resize(120, height);
        QCOMPARE(button->iconSize(), QSize(icon, icon));
    }

    // An icon from a resource path that does not exist is a null icon. Both kinds of button must
    // still resize and paint, and the grab must give a non-null pixmap.
    void missingIconDoesNotCrash()
    {
        QWidget window;
        auto *a = new BX_Util_Form_IconButton(nullptr, QIcon(QStringLiteral(":/images/doesNotExist.png")), &window);
        auto *b = new BX_Util_Form_ToolButton(nullptr, QIcon(QStringLiteral(":/images/doesNotExist.png")),
                                              QStringLiteral("x"), &window);
        window.show();
        a->resize(40, 40);
        b->resize(100, 40);
        QVERIFY(!window.grab().isNull());
    }

    void labelFactories()
    {
        // A default QLabel is the reference for the palette, alignment and minimum height that a
        // factory label should leave as they are.
        const QLabel reference;
        std::unique_ptr<QLabel> black(BX_Util_Forms::createLabel(QStringLiteral("Tore"), QColor(Qt::black)));
        QCOMPARE(black->text(), QStringLiteral("Tore"));
        QVERIFY(!black->parent());
        // Black leaves the default text colour in place instead of setting it, and the
        // two-argument factory centres the text horizontally.
        QCOMPARE(black->palette().color(QPalette::WindowText), reference.palette().color(QPalette::WindowText));
        QCOMPARE(black->alignment(), Qt::Alignment(Qt::AlignHCenter));

        std::unique_ptr<QLabel> green(BX_Util_Forms::createLabel(QStringLiteral("Tor"), QColor(QStringLiteral("#00b366"))));
        // Any other colour is set in the active, inactive and disabled groups, so it stays when
        // the window loses focus or the label is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(green->palette().color(group, QPalette::WindowText), QColor(QStringLiteral("#00b366")));

        // The longer factory takes a point size, a bold flag, a colour and a minimum height. The
        // test expects it to keep the default alignment, not to centre.
        std::unique_ptr<QLabel> big(BX_Util_Forms::createLabel(QStringLiteral("7m"), 14, true, QColor(Qt::red), 30));
        QCOMPARE(big->font().pointSize(), 14);
        QCOMPARE(big->font().weight(), QFont::Bold);
        QCOMPARE(big->minimumHeight(), 30);
        QCOMPARE(big->alignment(), reference.alignment());
        QCOMPARE(big->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(Qt::red));

        // With a minimum height of 0 and a black colour, the label keeps the reference minimum
        // height and the default palette.
        std::unique_ptr<QLabel> plain(BX_Util_Forms::createLabel(QStringLiteral("x"), 9, false, QColor(Qt::black), 0));
        QCOMPARE(plain->font().weight(), QFont::Normal);
        QCOMPARE(plain->minimumHeight(), reference.minimumHeight());
        QCOMPARE(plain->palette().color(QPalette::WindowText), reference.palette().color(QPalette::WindowText));
    }

    // The program's style sheets colour every label white; a factory label
    // must still show its own colour and size.
    void labelsUnderTheApplicationStyle()
    {
        // The whole application style sheet is set on the window, so its label rule reaches the
        // factory labels placed inside it.
        QWidget window;
        window.setStyleSheet(BX_Util_StyleSheet::application(14));
        auto *layout = new QVBoxLayout(&window);
        QLabel *plain = BX_Util_Forms::createLabel(QStringLiteral("Name"), QColor(Qt::black));
        QLabel *good = BX_Util_Forms::createLabel(QStringLiteral("Tore"), QColor(QStringLiteral("#00b366")));
        QLabel *bad = BX_Util_Forms::createLabel(QStringLiteral("Fehlwurf"), 11, false, QColor(QStringLiteral("#ff6239")), 0);
        QLabel *half = BX_Util_Forms::createLabel(QStringLiteral("Halb"), 0, true, QColor(0, 0, 255, 128), 0);
        for (QLabel *l : {plain, good, bad, half})
            layout->addWidget(l);
        window.show();
        // Polishing applies the style sheet to each label's palette and font before they are read.
        // Without it, the values would be read as they were before the style sheet took effect.
        for (QLabel *l : {plain, good, bad, half})
            l->ensurePolished();
        // A black factory label shows the style sheet's white. The coloured labels keep their own
        // colour, including an alpha of 128, and the point size and weight they were given.
        QCOMPARE(plain->palette().color(QPalette::WindowText), QColor(QStringLiteral("#ffffff")));
        QCOMPARE(good->palette().color(QPalette::WindowText), QColor(QStringLiteral("#00b366")));
        QCOMPARE(bad->palette().color(QPalette::WindowText), QColor(QStringLiteral("#ff6239")));
        QCOMPARE(half->palette().color(QPalette::WindowText), QColor(0, 0, 255, 128));
        QCOMPARE(bad->font().pointSize(), 11);
        QCOMPARE(bad->font().weight(), QFont::Normal);
        QCOMPARE(half->font().weight(), QFont::Bold);
    }

    // --- painted tool buttons ---

    void snapshotGeometry_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("unchecked") << false;
        QTest::newRow("checked") << true;
    }
    // On a 40x40 button, every shape of a checked button sits one pixel further right and down
    // than on an unchecked one. o is that offset and d is the same offset as a point.
    void snapshotGeometry()
    {
        QFETCH(bool, checked);
        const QSize s(40, 40);
        const int o = checked ? 1 : 0;
        const QPoint d(o, o);
        QCOMPARE(BX_Util_Form_ToolButtonSnapshot::ellipseRect(s, checked), QRect(12 + o, 6 + o, 14, 26));
        QPolygon polygon;
        // The polygon repeats its first point at the end, so it has six points for five corners.
        polygon << QPoint(14, 32) << QPoint(26, 32) << QPoint(32, 16) << QPoint(20, 8) << QPoint(8, 16) << QPoint(14, 32);
        polygon.translate(d);
        QCOMPARE(BX_Util_Form_ToolButtonSnapshot::polygonPoints(s, checked), polygon);
        QCOMPARE(BX_Util_Form_ToolButtonSnapshot::shaft(s, checked), QLine(QPoint(8, 32) + d, QPoint(32, 8) + d));
        // The arrow head has two lines. The first runs from the shaft's end at (32,8); only the
        // end point of the second line is checked.
        const QList<QLine> head = BX_Util_Form_ToolButtonSnapshot::arrowHead(s, checked);
        QCOMPARE(head.size(), 2);
        QCOMPARE(head.at(0).p1(), QPoint(32, 8) + d);
        QCOMPARE(head.at(0).p2(), QPoint(22, 12) + d);
        QCOMPARE(head.at(1).p2(), QPoint(27, 17) + d);
        const QList<QLine> spot = BX_Util_Form_ToolButtonSnapshot::spotLightLines(s, checked);
        QCOMPARE(spot.at(0), QLine(12 + o, 1 + o, 12 + o, 32 + o));
        QCOMPARE(spot.at(1), QLine(28 + o, 1 + o, 28 + o, 32 + o));
        // QRect built from two points includes both of them. The beam's right edge at 27 and
        // bottom at 31 therefore sit one pixel inside the light lines at x=28 and y=32.
        QCOMPARE(BX_Util_Form_ToolButtonSnapshot::spotLightBeam(s, checked), QRect(QPoint(12 + o, 1 + o), QPoint(27 + o, 31 + o)));
        // the cross does not move
        QCOMPARE(BX_Util_Form_ToolButtonSnapshot::crossLines(s),
                 QList<QLine>({QLine(8, 8, 32, 32), QLine(8, 32, 32, 8)}));
    }

    void colourDisc()
    {
        // For a 40x30 button the disc is 20x20 at (9,4), so its centre is (19,14), the pixel
        // checked below, and (2,2) lies outside it.
        QCOMPARE(BX_Util_Form_ToolButtonColor::discRect(QSize(40, 30)), QRect(9, 4, 20, 20));
        BX_Util_Form_ToolButtonColor button;
        button.resize(40, 30);
        const QColor red(255, 0, 0);
        const QImage plain = button.grab().toImage();
        // Before any colour is set, not one pixel is pure red.
        QVERIFY(countColour(plain, red) == 0); // no colour yet: the plain button
        button.setColor(red);
        const QImage painted = button.grab().toImage();
        QCOMPARE(painted.pixelColor(19, 14), red);
        QVERIFY(painted.pixelColor(2, 2) != red);
    }

    void snapshotPaintsOnlyWithColour_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("clear") << int(eSnapshotItemClear);
        QTest::newRow("spot light") << int(eSnapshotItemLichtspot);
        QTest::newRow("ellipse") << int(eSnapshotItemEllipse);
        QTest::newRow("polygon") << int(eSnapshotItemPolygon);
        QTest::newRow("arrow") << int(eSnapshotItemPfeil);
        QTest::newRow("line") << int(eSnapshotItemLinie);
        QTest::newRow("text") << int(eSnapshotItemText);
    }
    // For each kind, setting a colour must change the painted image and leave at least one clearly
    // green pixel. The loose test of green above 150 and red below 100 allows for anti-aliased and
    // blended pixels, which an exact colour match would miss.
    void snapshotPaintsOnlyWithColour()
    {
        QFETCH(int, kind);
        BX_Util_Form_ToolButtonSnapshot button(static_cast<eSnapshotItemType>(kind));
        // The button must report the kind it was built with.
        QCOMPARE(int(button.kind()), kind);
        button.resize(40, 40);
        const QImage plain = button.grab().toImage();
        button.setColor(QColor(0, 255, 0));
        const QImage painted = button.grab().toImage();
        QVERIFY(plain != painted);
        int greenish = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (painted.pixelColor(x, y).green() > 150 && painted.pixelColor(x, y).red() < 100)
                    ++greenish;
        QVERIFY(greenish > 0);
    }

    // A number button shows its index plus one, so 0 shows "1" and 7 shows "8". Different numbers
    // and a larger font must paint differently. A font size of 0 must only survive a grab. A text
    // button paints its own text and repaints when its font size changes.
    void numberAndTextButtons()
    {
        BX_Util_Form_ToolButtonNumber first(0, 12);
        QCOMPARE(first.numberText(), QStringLiteral("1"));
        BX_Util_Form_ToolButtonNumber eighth(7, 12);
        QCOMPARE(eighth.numberText(), QStringLiteral("8"));
        first.resize(30, 30);
        eighth.resize(30, 30);
        QVERIFY(first.grab().toImage() != eighth.grab().toImage());
        const QImage small = first.grab().toImage();
        first.setFontSize(24);
        QCOMPARE(first.fontSize(), 24);
        QVERIFY(first.grab().toImage() != small);
        first.setFontSize(0); // no crash, no warning loop
        first.grab();

        BX_Util_Form_ToolButtonText text(QStringLiteral("txt"), 12);
        QCOMPARE(text.paintedText(), QStringLiteral("txt"));
        text.resize(40, 30);
        const QImage t12 = text.grab().toImage();
        text.setFontSize(20);
        QVERIFY(text.grab().toImage() != t12);
    }
};

BX_TEST_CLASS(TstForms)
#include "tst_forms.moc"
