// The no-sound device: a thread that pulls the mix at the output rate by the clock and drops it, so
// that channels play, slides run and syncs fire as they would with sound.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>
#include "audioMixer.h"
#include "audioOutput.h"

class audioClockOutput final : public audioOutput {
public:
    audioClockOutput(audioMixer &mixer, int rate);
    ~audioClockOutput() override;
    audioClockOutput(const audioClockOutput &) = delete;
    audioClockOutput &operator=(const audioClockOutput &) = delete;

    // Mixes `frames` frames and drops them, a block of the buffer's size at a time.
    static void mixAndDrop(audioMixer &mixer, std::vector<float> &buffer, std::int64_t frames);
    // The room for one block of stereo frames.
    static std::vector<float> blockBuffer();

private:
    void run();

    audioMixer &mixer_;
    int rate_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<float> buffer_;
    std::thread thread_;
};
