// Where the mixer hands the syncs that fired, to be delivered away from the mixing thread.
#pragma once
#include "audioLayer.h"

struct audioSyncEvent {
    audioSyncProc proc = nullptr;
    audioHandle sync = 0;
    audioHandle channel = 0;
    void *user = nullptr;
};

class audioSyncSink {
public:
    virtual ~audioSyncSink() = default;

    // A sync fired (called while the mixer is locked: must not call back into it).
    virtual void post(const audioSyncEvent &event) = 0;
    // A channel is gone (called after the mixer is unlocked): its undelivered syncs are dropped.
    virtual void channelFreed(audioHandle channel) = 0;
};
