// The audio layer's state between BASS_Init and BASS_Free: the mixer, the sync thread and the output
// (or, in the test mode of audioGameClock, the game's clock).
#pragma once
#include <memory>
#include <mutex>
#include "audioGameClock.h"
#include "audioMixer.h"
#include "audioOutput.h"
#include "audioSyncDispatcher.h"

class audioSystem {
public:
    // The one instance the layer's calls use. It is never destroyed, so calls made while the program
    // exits find it.
    static audioSystem &instance();

    bool init(int device, std::uint32_t frequency);
    bool free();
    // The mixer, once the mix has caught up with the game's clock when it follows it.
    audioMixer &mixer() {
        gameClock_.catchUp(mixer_);
        return mixer_;
    }
    audioGameClock &gameClock() { return gameClock_; }

private:
    audioSystem() = default;

    std::mutex lifecycle_;  // serialises init and free
    bool started_ = false;
    audioSyncDispatcher dispatcher_;
    audioMixer mixer_{dispatcher_};
    std::unique_ptr<audioOutput> output_;
    audioGameClock gameClock_;
};
