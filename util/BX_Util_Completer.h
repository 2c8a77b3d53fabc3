#pragma once
// The name completion lists of the program's fields. A completer's list is a
// window of its own: it takes neither the style of the dialog it serves nor
// the program's sheet for item views, and a click beside it, meant for the
// next field, only closes it (or, while the pointer counts as over the list,
// is lost in it), so the text typed next lands in the field before.
//
// adopt() is what every field that completes names goes through: the list
// gets the dark look in the field's own font size, and a press beside the
// open list closes it and reaches the widget under the pointer in the same
// window, as if no list had been open.
class QCompleter;

class BX_Util_Completer
{
public:
    BX_Util_Completer() = delete;

    // Gives the completer's list the look and the click behaviour described
    // above; the completer must already be set on its field. A second call
    // changes nothing.
    static void adopt(QCompleter *completer);
};
