// The audio layer's state between BASS_Init and BASS_Free: the mixer, the sync thread and the output.
#pragma once
#include <memory>
#include <mutex>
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
    audioMixer &mixer() { return mixer_; }

private:
    audioSystem() = default;

    std::mutex lifecycle_;  // serialises init and free
    bool started_ = false;
    audioSyncDispatcher dispatcher_;
    audioMixer mixer_{dispatcher_};
    std::unique_ptr<audioOutput> output_;
};
