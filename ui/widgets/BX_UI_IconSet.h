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

// the floating video panels (player controller, scene editor, clip panel)
QIcon iconZoomIn();
QIcon iconZoomOut();
QIcon iconRecord();
QIcon iconStop();
QIcon iconSeekToBackward();
QIcon iconSeekBackward();
QIcon iconSeekForward();
QIcon iconSeekToForward();
QIcon iconPlayerMovie();
QIcon iconPlayerCycle();
QIcon iconRate025();
QIcon iconRate050();
QIcon iconRate100();
QIcon iconRate200();
QIcon iconRate400();
QIcon iconPlayerPlus();
QIcon iconPlayerMinus();
// two pictures: play while off, pause while on (each with a greyed one)
QIcon iconPlayPause();
// two pictures: arrows down (fold open) while off, arrows up while on
QIcon iconArrows();
// two pictures: undock while off, dock again while on; no greyed ones
QIcon iconUndockWidget();
// one picture only; the style derives its disabled look
QIcon iconUndock();

// The pdf export icon: a downloaded file in the bitmaps folder, not a
// built-in image; empty when the file is missing.
QIcon iconFilePdf();

namespace BX_UI_IconSet {
// "<base>.png", "<base>_disabled.png" and "<base>_<third>.png" under ":/images/"
QIcon threeStateIcon(const QString &base, const QString &third);
}
