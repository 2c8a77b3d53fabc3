// Style-sheet builders: rule format, number formatting of sizes, the order
// of the composite styles, and that Qt parses every text.
#include "BX_TestRegistry.h"
#include "BX_Util_StyleSheet.h"

#include <QLabel>
#include <QTest>
#include <functional>

namespace {

using Builder = std::function<QString(int)>;

// Holds every builder under the name the tests use. flatIconButton and transparentButtons take no
// size, so small lambdas ignore the int and give them the same Builder signature as the rest.
// builder() looks names up in this table, and qtParsesEveryText_data turns each entry into one
// row.
const QList<QPair<const char *, Builder>> &fragments()
{
    // The function-local static is built once, on the first call. Every later call hands back the
    // same list in the same order, so the row order of qtParsesEveryText stays the order written
    // here.
    static const QList<QPair<const char *, Builder>> list = {
        {"qDialog", BX_Util_StyleSheet::qDialog},
        {"label", BX_Util_StyleSheet::label},
        {"pushButton", BX_Util_StyleSheet::pushButton},
        {"groupBox", BX_Util_StyleSheet::groupBox},
        {"radioButton", BX_Util_StyleSheet::radioButton},
        {"checkBox", BX_Util_StyleSheet::checkBox},
        {"timeEdit", BX_Util_StyleSheet::timeEdit},
        {"dateEdit", BX_Util_StyleSheet::dateEdit},
        {"spinBox", BX_Util_StyleSheet::spinBox},
        {"doubleSpinBox", BX_Util_StyleSheet::doubleSpinBox},
        {"lineEdit", BX_Util_StyleSheet::lineEdit},
        {"textEdit", BX_Util_StyleSheet::textEdit},
        {"textBrowser", BX_Util_StyleSheet::textBrowser},
        {"comboBox", BX_Util_StyleSheet::comboBox},
        {"menu", BX_Util_StyleSheet::menu},
        {"scrollArea", BX_Util_StyleSheet::scrollArea},
        {"tableView", BX_Util_StyleSheet::tableView},
        {"completerList", BX_Util_StyleSheet::completerList},
        {"tabWidget", BX_Util_StyleSheet::tabWidget},
        {"flatButton", BX_Util_StyleSheet::flatButton},
        {"flatIconButton", [](int) { return BX_Util_StyleSheet::flatIconButton(); }},
        {"toolButton", BX_Util_StyleSheet::toolButton},
        {"toast", BX_Util_StyleSheet::toast},
        {"panelFrame", BX_Util_StyleSheet::panelFrame},
        {"transparentButtons", [](int) { return BX_Util_StyleSheet::transparentButtons(); }},
        {"sliderHandle", BX_Util_StyleSheet::sliderHandle},
        {"dimLabel", BX_Util_StyleSheet::dimLabel},
        {"smallPushButton", BX_Util_StyleSheet::smallPushButton},
        {"application", BX_Util_StyleSheet::application},
        {"dialog", BX_Util_StyleSheet::dialog},
    };
    return list;
}

// Compares the name with each key in turn and returns the first match, so a duplicate key would
// hide the later entry. An unknown name gives back an empty std::function. Calling that throws
// std::bad_function_call instead of producing text, so a misspelt builder name in a data row
// breaks that row's test.
Builder builder(const QString &name)
{
    for (const auto &f : fragments()) {
        if (name == QLatin1String(f.first))
            return f.second;
    }
    // Reached only when no key matched.
    return {};
}

// Global because a QtMessageHandler is a plain function pointer and cannot capture state.
// collectWarnings fills it, and qtParsesEveryText clears it before each probe and reads it
// afterwards.
QStringList parseWarnings;

// Records warnings and critical messages only; debug and info messages are dropped. It is
// installed only while one style sheet is applied to a probe label.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        parseWarnings << message;
}

}

// Each private slot is a test. A slot with a matching _data slot runs once per row added there,
// and QFETCH declares a local variable for each named column.
class TstStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // The values are products computed in double, so 14 * 0.7 is not exactly 9.8 in binary. The
    // expected "9.8" shows that sizeText drops such tails. Whole results print without a decimal
    // point (10 * 0.7 gives "7"). A large value such as 1234567 * 1.7 = 2098763.9 prints with six
    // significant digits in exponent form.
    void sizeText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("14 * 0.7") << 14 * 0.7 << QStringLiteral("9.8");
        QTest::newRow("14 * 1.7") << 14 * 1.7 << QStringLiteral("23.8");
        QTest::newRow("10 * 0.7") << 10 * 0.7 << QStringLiteral("7");
        QTest::newRow("10 * 1.7") << 10 * 1.7 << QStringLiteral("17");
        QTest::newRow("13 * 0.7") << 13 * 0.7 << QStringLiteral("9.1");
        QTest::newRow("11 * 1.7") << 11 * 1.7 << QStringLiteral("18.7");
        QTest::newRow("1234567 * 1.7") << 1234567 * 1.7 << QStringLiteral("2.09876e+06");
    }
    // The comparison is exact, so a trailing zero or an extra digit fails the row.
    void sizeText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(BX_Util_StyleSheet::sizeText(value), text);
    }

    // Each row names a builder, a font size in px and substrings that must all occur. For
    // tableView, the sizes follow the font: 14 px gives a header height of 23.8 (14 × 1.7) and a
    // bar width of 9.8 (14 × 0.7), and 10 px gives 17 and 7. At 7 px the font is raised to 9, so
    // the sizes become 9 × 1.7 = 15.3 and 9 × 0.7 = 6.3.
    void filledSizes_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<int>("fontPx");
        QTest::addColumn<QStringList>("contains");
        QTest::newRow("tableView 14") << QStringLiteral("tableView") << 14
                                      << QStringList{QStringLiteral("height: 23.8px"), QStringLiteral("width:9.8px"),
                                                     QStringLiteral("height:9.8px"), QStringLiteral("font-size: 14px")};
        QTest::newRow("tableView 10") << QStringLiteral("tableView") << 10
                                      << QStringList{QStringLiteral("height: 17px"), QStringLiteral("width:7px"),
                                                     QStringLiteral("font-size: 10px")};
        // a font raised to the floor takes the header's height and the bar's width along
        QTest::newRow("tableView 7") << QStringLiteral("tableView") << 7
                                     << QStringList{QStringLiteral("height: 15.3px"), QStringLiteral("width:6.3px"),
                                                    QStringLiteral("font-size: 9px")};
        // The scroll bar width in these builders also tracks 0.7 × font: 14 gives 9.8, 10 gives 7
        // and 20 gives 14. The background colour is pinned as a literal that does not depend on
        // the size.
        QTest::newRow("textEdit 14") << QStringLiteral("textEdit") << 14
                                     << QStringList{QStringLiteral("width:9.8px"), QStringLiteral("background: #6a6766")};
        QTest::newRow("textBrowser 10") << QStringLiteral("textBrowser") << 10
                                        << QStringList{QStringLiteral("width:7px"), QStringLiteral("background: #6a6766")};
        QTest::newRow("scrollArea 20") << QStringLiteral("scrollArea") << 20
                                       << QStringList{QStringLiteral("width:14px"), QStringLiteral("background: #565352")};
        // The label's font size is passed through unchanged.
        QTest::newRow("label 12") << QStringLiteral("label") << 12 << QStringList{QStringLiteral("font-size: 12px")};
    }
    // The builder column is looked up through ::builder because QFETCH declares a local QString
    // named builder. That local hides the function from the unnamed namespace, and the qualified
    // name still reaches it.
    void filledSizes()
    {
        QFETCH(QString, builder);
        QFETCH(int, fontPx);
        QFETCH(QStringList, contains);
        const QString text = ::builder(builder)(fontPx);
        // Each expected substring is checked on its own, and the failure message is the part that
        // was not found.
        for (const QString &part : contains)
            QVERIFY2(text.contains(part), qPrintable(part));
        // every placeholder is filled
        QVERIFY(!text.contains(QLatin1String("%1")));
        QVERIFY(!text.contains(QLatin1String("%2")));
        QVERIFY(!text.contains(QLatin1String("%3")));
    }

    // Each row's whole text is compared at 12 px, so an added space, a moved declaration or the
    // stray empty declaration named in the qDialog row makes it fail. qDialog, toast and
    // panelFrame carry the same declarations and differ in the selector (QDialog, QWidget, QFrame)
    // and, for toast, in the background.
    void exactRules_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("label")
            << QStringLiteral("label")
            << QStringLiteral("QLabel { color: #fff; border: none; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }");
        QTest::newRow("qDialog with its empty declaration")
            << QStringLiteral("qDialog")
            << QStringLiteral("QDialog { color: #ffffff; Text-align:center; background-color: #222220; "
                              "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; "
                              "font-style: normal; font-size: 12px; font-weight: bold; }");
        QTest::newRow("toast")
            << QStringLiteral("toast")
            << QStringLiteral("QWidget { color: #ffffff; Text-align:center; background-color: rgba( 0, 0, 0, 60% ); "
                              "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; "
                              "font-style: normal; font-size: 12px; font-weight: bold; }");
        QTest::newRow("groupBox")
            << QStringLiteral("groupBox")
            << QStringLiteral("QGroupBox { color: #fff; font-family: Helvetica; font-style: normal; font-size: 12px; "
                              "font-weight: bold; }");
        QTest::newRow("panelFrame")
            << QStringLiteral("panelFrame")
            << QStringLiteral("QFrame { color: #ffffff; Text-align:center; background-color: #222220; "
                              "border: 2px solid  #ffffff; border-radius: 4px; ; font-family: Helvetica; "
                              "font-style: normal; font-size: 12px; font-weight: bold; }");
        // dimLabel matches label except for its colour.
        QTest::newRow("dimLabel")
            << QStringLiteral("dimLabel")
            << QStringLiteral("QLabel { color: #bbbbbb; border: none; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }");
        // This text is four hover and non-hover rules for the vertical and horizontal handle. It
        // is pinned character for character, including the space before the closing brace that
        // only the last rule has.
        QTest::newRow("sliderHandle")
            << QStringLiteral("sliderHandle")
            << QStringLiteral("QSlider::handle:vertical {background-color: #35a8e0; border: 1px solid #2a579a; "
                              "height: 12px; margin: -2px 0; border-radius: 3px;}"
                              "QSlider::handle:vertical:hover {background-color: #434240; border: 1px solid black; "
                              "height: 12px; margin: -2px 0; border-radius: 3px;}"
                              "QSlider::handle:horizontal {background-color: #35a8e0; border: 1px solid #2a579a; "
                              "width: 12px; margin: -2px 0; border-radius: 3px;}"
                              "QSlider::handle:horizontal:hover {background-color: #434240; border: 1px solid black; "
                              "width: 12px; margin: -2px 0; border-radius: 3px; }");
        // There are five state rules (plain, disabled, hover, checked, pressed). Each repeats the
        // border, padding and all four font declarations instead of inheriting them from the plain
        // rule.
        QTest::newRow("smallPushButton")
            << QStringLiteral("smallPushButton")
            << QStringLiteral("QPushButton { color: #fff; background-color: #6a6766; border: 1px solid #35a8e0; "
                              "border-radius: 4px; padding: 2px 4px; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }"
                              "QPushButton:disabled { color: #808080; background-color: #565353; border: 1px solid #565353; "
                              "border-radius: 4px; padding: 2px 4px; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }"
                              "QPushButton:hover { color: #fff; background-color: #434240; border: 1px solid #35a8e0; "
                              "border-radius: 4px; padding: 2px 4px; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }"
                              "QPushButton:checked { color: #fff; background-color: #35a8e0; border: 1px solid #35a8e0; "
                              "border-radius: 4px; padding: 2px 4px; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }"
                              "QPushButton:pressed { color: #fff; background-color: #35a8e0; border: 1px solid #35a8e0; "
                              "border-radius: 4px; padding: 2px 4px; font-family: Helvetica; font-style: normal; "
                              "font-size: 12px; font-weight: bold; }");
    }
    // Every row is built at 12 px, which is the font-size written into each expected string.
    void exactRules()
    {
        QFETCH(QString, builder);
        QFETCH(QString, expected);
        QCOMPARE(::builder(builder)(12), expected);
    }

    // Each row gives a builder, the number of rules its text holds at 9 px, and a prefix the text
    // must start with. The menu row pins font-weight before font-size, the reverse of the other
    // builders. flatIconButton and transparentButtons share the same opening rule, which has no
    // font declarations. comboBox opens with two rules before its popup view.
    void ruleStarts_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("first");
        QTest::newRow("pushButton") << QStringLiteral("pushButton") << 5
                                    << QStringLiteral("QPushButton { color: #fff; background-color: #6a6766; border: 1px "
                                                      "solid #35a8e0; border-radius: 4px; padding: 6px 12px; font-family");
        QTest::newRow("radioButton") << QStringLiteral("radioButton") << 2 << QStringLiteral("QRadioButton { color: #fff; ");
        QTest::newRow("menu, weight before size")
            << QStringLiteral("menu") << 3
            << QStringLiteral("QMenu::item { color: #fff; background-color: #333331; font-family: Helvetica; "
                              "font-style: normal; font-weight: bold; font-size: 9px; }");
        QTest::newRow("flatIconButton")
            << QStringLiteral("flatIconButton") << 12
            << QStringLiteral("QPushButton { color: #bbbbbb; Text-align:left; background-color: rgba( 255, 255, 255, 0% ); "
                              "border: none; }");
        QTest::newRow("transparentButtons is the flat icon style")
            << QStringLiteral("transparentButtons") << 12
            << QStringLiteral("QPushButton { color: #bbbbbb; Text-align:left; background-color: rgba( 255, 255, 255, 0% ); "
                              "border: none; }QPushButton:hover { color: #ffffff; ");
        QTest::newRow("flatButton") << QStringLiteral("flatButton") << 12
                                    << QStringLiteral("QPushButton { color: #bbbbbb; Text-align:left; background-color: "
                                                      "rgba( 255, 255, 255, 0% ); border: none; font-family");
        QTest::newRow("toolButton") << QStringLiteral("toolButton") << 4
                                    << QStringLiteral("QToolButton { color: #fff; background-color: #333331; border: 0px; "
                                                      "border-radius: 0px; padding: 6px 12px; font-family");
        QTest::newRow("comboBox") << QStringLiteral("comboBox") << 5
                                  << QStringLiteral("QComboBox { combobox-popup: 0; } QComboBox QAbstractItemView { color: #fff; "
                                                    "background-color: #222222; }");
        QTest::newRow("textBrowser") << QStringLiteral("textBrowser") << 11
                                     << QStringLiteral("QTextBrowser { color: #fff; background-color: #333331; "
                                                       "gridline-color: #232222; font-family");
        QTest::newRow("scrollArea") << QStringLiteral("scrollArea") << 9
                                    << QStringLiteral("QScrollArea { color: #fff; background-color: #565352; font-family: "
                                                      "Helvetica; font-style: normal; font-size: 9px; }");
        QTest::newRow("tableView") << QStringLiteral("tableView") << 13 << QStringLiteral("QTableView { color: #fff; ");
        QTest::newRow("doubleSpinBox") << QStringLiteral("doubleSpinBox") << 3 << QStringLiteral("QDoubleSpinBox { ");
    }
    // Rules are counted by their braces. Equal counts of '{' and '}' plus a closing '}' at the end
    // catch a truncated or unbalanced text. On a mismatch of the prefix, the message shows the
    // start of the text plus 20 more characters to compare with first.
    void ruleStarts()
    {
        QFETCH(QString, builder);
        QFETCH(int, rules);
        QFETCH(QString, first);
        const QString text = ::builder(builder)(9);
        QVERIFY2(text.startsWith(first), qPrintable(text.left(first.size() + 20)));
        QCOMPARE(int(text.count(QLatin1Char('{'))), rules);
        QCOMPARE(int(text.count(QLatin1Char('}'))), rules);
        QVERIFY(text.endsWith(QLatin1Char('}')));
    }

    // Each row gives one state rule up to its padding, built at 11 px. The disabled padding
    // differs by widget: 8px 4px for doubleSpinBox and comboBox, 2px 4px for lineEdit. The
    // disabled colour differs too. timeEdit's hover rule pads 2px 8px.
    void disabledPaddings_data()
    {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("disabledRule");
        QTest::newRow("doubleSpinBox") << QStringLiteral("doubleSpinBox")
                                       << QStringLiteral("QDoubleSpinBox:disabled { color: #c6c4c5; background-color: #565353; "
                                                         "border: 1px solid #565353; border-radius: 4px; padding: 8px 4px; ");
        QTest::newRow("comboBox") << QStringLiteral("comboBox")
                                  << QStringLiteral("QComboBox:disabled { color: #c6c4c5; background-color: #565353; "
                                                    "border: 1px solid #565353; border-radius: 4px; padding: 8px 4px; ");
        QTest::newRow("lineEdit") << QStringLiteral("lineEdit")
                                  << QStringLiteral("QLineEdit:disabled { color: #808080; background-color: #565353; "
                                                    "border: 1px solid #565353; border-radius: 4px; padding: 2px 4px; ");
        QTest::newRow("timeEdit hover") << QStringLiteral("timeEdit")
                                        << QStringLiteral("QTimeEdit:hover { color: #fff; background-color: #434240; "
                                                          "border: 1px solid #35a8e0; border-radius: 4px; padding: 2px 8px; ");
    }
    // Only containment is checked, so the font declarations after the padding and any rule order
    // are left to other tests.
    void disabledPaddings()
    {
        QFETCH(QString, builder);
        QFETCH(QString, disabledRule);
        QVERIFY(::builder(builder)(11).contains(disabledRule));
    }

    // At 10 px, three scroll bar rules are pinned verbatim. This includes the double spaces inside
    // the gradients and "0 px" written with a space in the vertical sub-line next to "0px" in the
    // horizontal add-line. The vertical bar width of 7px is 10 × 0.7.
    void scrollBarBlankQuirks()
    {
        const QString text = BX_Util_StyleSheet::scrollArea(10);
        QVERIFY(text.contains(QLatin1String("QScrollBar::sub-line:vertical { background: qlineargradient(x1:0, y1:0, x2:1, "
                                            "y2:0, stop: 0  rgb(153, 153, 153), stop: 0.5 rgb(70, 70, 70),  stop:1 rgb(50, "
                                            "50, 50)); height: 0 px; subcontrol-position: top; subcontrol-origin: margin; }")));
        QVERIFY(text.contains(QLatin1String("QScrollBar::add-line:horizontal { background: qlineargradient(x1:0, y1:0, x2:0, "
                                            "y2:1, stop: 0 rgb(153, 153, 153), stop: 0.5 rgb(70, 70, 70),  stop:1 rgb(50, "
                                            "50, 50)); width: 0px; subcontrol-position: left; subcontrol-origin: margin; }")));
        QVERIFY(text.contains(QLatin1String("QScrollBar:vertical { border: none; background: #565352; width:7px; margin: 0px "
                                            "0px 0px 0px; }")));
    }

    // application is dialog's list followed by menu and scrollArea, so both rows share one list of
    // names.
    void compositeOrder_data()
    {
        QTest::addColumn<QString>("composite");
        QTest::addColumn<QStringList>("order");
        const QStringList dialog = {QStringLiteral("qDialog"), QStringLiteral("label"), QStringLiteral("pushButton"),
                                    QStringLiteral("groupBox"), QStringLiteral("radioButton"), QStringLiteral("checkBox"),
                                    QStringLiteral("timeEdit"), QStringLiteral("dateEdit"), QStringLiteral("spinBox"),
                                    QStringLiteral("doubleSpinBox"), QStringLiteral("lineEdit"), QStringLiteral("textEdit"),
                                    QStringLiteral("textBrowser"), QStringLiteral("comboBox")};
        QTest::newRow("dialog") << QStringLiteral("dialog") << dialog;
        QTest::newRow("application") << QStringLiteral("application")
                                     << (dialog + QStringList{QStringLiteral("menu"), QStringLiteral("scrollArea")});
    }
    // Walks each composite from its start. The fragment built at the same size must begin exactly
    // at offset at, and at then moves past it. For example, at 10 px qDialog(10) must open the
    // text and label(10) must follow with nothing between. Any separator or reordering fails the
    // row, and after the last fragment application may hold only the splitter rule and dialog
    // nothing.
    void compositeOrder()
    {
        QFETCH(QString, composite);
        QFETCH(QStringList, order);
        // Three sizes are used so that a composite passing its fragments a different size than it
        // was given cannot match by chance at one size.
        for (int px : {10, 14, 16}) {
            const QString text = builder(composite)(px);
            qsizetype at = 0;
            for (const QString &name : order) {
                const QString part = builder(name)(px);
                // The fragment's name is the failure message, so the first fragment out of place
                // is named.
                QVERIFY2(text.mid(at).startsWith(part), qPrintable(name));
                at += part.size();
            }
            // Whatever follows the last listed fragment.
            const QString rest = text.mid(at);
            if (composite == QLatin1String("application"))
                QCOMPARE(rest, QStringLiteral("QSplitter::handle { background-color: #222220; }"));
            else
                QCOMPARE(rest, QString());
        }
        // comboBox is the last fragment of dialog, so at 12 px the dialog text ends with
        // comboBox's disabled rule. This also fixes that rule as comboBox's final one.
        QVERIFY(BX_Util_StyleSheet::dialog(12).endsWith(
            QLatin1String("QComboBox:disabled { color: #c6c4c5; background-color: #565353; border: 1px solid #565353; "
                          "border-radius: 4px; padding: 8px 4px; font-family: Helvetica; font-style: normal; "
                          "font-size: 12px; font-weight: bold; }")));
    }

    // Qt must accept every text: a style sheet it cannot parse is dropped
    // with a warning, leaving the widget unstyled.
    void qtParsesEveryText_data()
    {
        // One row per table entry, named by its key, composites included. A builder added to the
        // table is probed with no further change here.
        QTest::addColumn<QString>("builder");
        for (const auto &f : fragments())
            QTest::newRow(f.first) << QString::fromLatin1(f.first);
    }
    void qtParsesEveryText()
    {
        QFETCH(QString, builder);
        // The list is global, so leftovers from the previous row are cleared first.
        parseWarnings.clear();
        // The previous handler is kept and put back after the block. The inner block destroys the
        // label before that, so anything logged while it is torn down still lands in
        // parseWarnings. No check runs while collectWarnings is installed, so no early return can
        // leave it in place.
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        {
            // ensurePolished applies the style sheet at once, and grab() paints the label into a
            // pixmap. Warnings raised while the sheet is applied or used for painting are
            // therefore collected inside the block.
            QLabel label(QStringLiteral("Probe"));
            label.setStyleSheet(::builder(builder)(14));
            label.ensurePolished();
            label.grab();
        }
        qInstallMessageHandler(previous);
        // All collected warnings, one per line, become the failure message.
        QVERIFY2(parseWarnings.isEmpty(), qPrintable(parseWarnings.join(QLatin1Char('\n'))));
    }
};

BX_TEST_CLASS(TstStyleSheet)
#include "tst_stylesheet.moc"
