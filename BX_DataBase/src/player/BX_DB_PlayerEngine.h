#pragma once
// What the data layer needs of the video player engine. The facade owns the
// engine and stops it before it switches the database; the clip entity asks
// it for the position of a snapshot. Keeping this small interface here lets
// the data library stay free of the video library.

class BX_DB_PlayerEngine
{
public:
    virtual ~BX_DB_PlayerEngine() = default;

    // true while a video is playing
    virtual bool isPlaying() const = 0;
    // stops playback; harmless when nothing plays
    virtual void on_stop() = 0;
    // current frame divided by the frame count, -1 without an open video
    virtual float getMediaPositionRatio() const = 0;
};
