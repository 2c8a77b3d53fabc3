#pragma once
// The style-sheet texts of the dark look. Each builder takes a font size in
// pixels and returns the rules for one kind of widget; application() and
// dialog() concatenate them. The order of the fragments matters: later rules
// of equal specificity win.
#include <QFont>
#include <QString>

class QWidget;

class BX_Util_StyleSheet
{
public:
    BX_Util_StyleSheet() = delete;

    static QString qDialog(int fontPx);
    static QString label(int fontPx);
    static QString pushButton(int fontPx);
    static QString groupBox(int fontPx);
    static QString radioButton(int fontPx);
    static QString checkBox(int fontPx);
    static QString timeEdit(int fontPx);
    static QString dateEdit(int fontPx);
    static QString spinBox(int fontPx);
    static QString doubleSpinBox(int fontPx);
    static QString lineEdit(int fontPx);
    static QString textEdit(int fontPx);
    static QString textBrowser(int fontPx);
    static QString comboBox(int fontPx);
    static QString menu(int fontPx);
    // the font menu() gives the entries; a menu measures its entries in its
    // own font, so the menus get this one too (or bold entries are cut)
    static QFont menuFont(int fontPx);
    static QString scrollArea(int fontPx);
    static QString tableView(int fontPx);
    static QString treeWidget(int fontPx);
    // a field's name completion list: a window of its own, so it carries
    // the dialog's colours itself (see BX_Util_Completer)
    static QString completerList(int fontPx);
    // the pages of a tab widget and their tabs in the dialog's colours
    static QString tabWidget(int fontPx);
    // the frame of the popups (main menu, the explorer's add popup)
    static QString popupFrame(int fontPx);
    static QString flatButton(int fontPx);
    static QString flatIconButton();
    // the explorer's checkable grouping and clip-filter buttons
    static QString filterButton(int fontPx);
    static QString toolButton(int fontPx);
    static QString toast(int fontPx);
    // the floating video panels: their outer box, the transparent icon
    // buttons on it, the slider handles, the dimmed captions and the small
    // option buttons
    static QString panelFrame(int fontPx);
    static QString transparentButtons() { return flatIconButton(); }
    static QString sliderHandle(int handlePx);
    static QString dimLabel(int fontPx);
    static QString smallPushButton(int fontPx);

    // The font the sheets above give a text at fontPx (the floor kept), and
    // the outer height a push button of pushButton(fontPx) needs for one
    // line of that text beside an icon of iconPx: taken from the face
    // "Helvetica" resolves to here, whose line height differs from machine
    // to machine by a pixel or two at the same size.
    static QFont font(int fontPx);
    static int pushButtonHeight(int fontPx, int iconPx = 0);

    static QString application(int fontPx);
    static QString dialog(int fontPx);

    // the live recording: the frame of an attack tile or a player table
    // that takes the next click (active) or not (inactive), and the tool
    // buttons of the recording action panel
    static QString recordingFrameActive(int fontPx);
    static QString recordingFrameInactive(int fontPx);
    static QString recordingToolButton(int fontPx);

    // Gives the widget the style sheet unless it has it already: setting a
    // sheet re-polishes the widget and its children even when nothing changed.
    static void apply(QWidget *widget, const QString &styleSheet);

    // A floating size as the style texts write it: six significant digits,
    // no trailing zeros (14 * 0.7 -> "9.8", 10 * 1.7 -> "17").
    static QString sizeText(double value);
};
