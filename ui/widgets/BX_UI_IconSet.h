#pragma once
// The program's tool icons. Each is built from three built-in images: the
// normal one, a greyed one shown while the button is disabled, and a
// highlighted one shown while the button is checked (its tool is active) or
// selected. A new icon on every call: nothing is cached. A missing image
// gives a pixmap-less state, never a crash.
#include <QIcon>

QIcon iconLeftArrows();
QIcon iconRightArrows();
QIcon iconUndo();
QIcon iconRedo();
QIcon iconHand();
QIcon iconOffensePlayer();
QIcon iconDefensePlayer();
QIcon iconSperre();
QIcon iconBall();
QIcon iconLaufwegGerade();
QIcon iconLaufBallwegGerade();
QIcon iconLaufwegKurve();
QIcon iconLaufBallwegKurve();
QIcon iconPassweg();
QIcon iconWurf();
QIcon iconEmpty();
QIcon iconPalette();
QIcon iconHuetchen();
QIcon iconRinge();
QIcon iconLeiter();
QIcon iconPlus();

// The pdf export icon: a downloaded file in the bitmaps folder, not a
// built-in image; empty when the file is missing.
QIcon iconFilePdf();

namespace BX_UI_IconSet {
// "<base>.png", "<base>_disabled.png" and "<base>_<third>.png" under ":/images/"
QIcon threeStateIcon(const QString &base, const QString &third);
}
