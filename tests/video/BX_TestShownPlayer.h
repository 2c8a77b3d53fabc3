#pragma once
// The player with a small label it shows its pictures in, as the video
// tool has it, without the tool around it.
#include "BX_TestSupport.h"
#include "BX_DB_OpenCVPlayer.h"

#include <QLabel>
#include <QSignalSpy>
#include <QString>
#include <QTest>

#include <memory>

namespace BX_TestVideo {

struct ShownPlayer
{
    std::unique_ptr<QLabel> label = std::make_unique<QLabel>();
    std::unique_ptr<BX_DB_OpenCVPlayer> player = std::make_unique<BX_DB_OpenCVPlayer>();

    ShownPlayer()
    {
        label->resize(64, 48);
        player->connectVideoWidget(label.get());
    }

    // the open's end waited for, without passing the event loop after it
    void waitForOpenEnd()
    {
        if (player->isOpening()) {
            QSignalSpy finished(player.get(), &BX_DB_OpenCVPlayer::openFinished);
            QVERIFY(finished.wait(BX_Test::eventWaitMs()));
        }
    }

    void open(const QString &file, BX_DB_OpenCVPlayer::Opening opening)
    {
        player->openFileOrUrl(file, QString(), opening);
        waitForOpenEnd();
    }
};

} // namespace BX_TestVideo
