#pragma once
// A drop-down whose room is narrower than its chosen entry: the closed box
// shows the entry shortened with "…" and the whole entry as its tooltip,
// instead of cutting it off mid-word. The open list is as wide as its widest
// entry (the style's popup already grows to it).
#include <QString>

class QComboBox;

namespace BX_UI_ComboBoxElide {

// installs the eliding on the box (once; the box owns what it needs)
void install(QComboBox *box);

// the text the closed box shows in its room now (the entry, or its shortened form)
QString shownText(const QComboBox *box);

}
