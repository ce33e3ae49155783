// An effect held decoded in memory, with the channels of its playbacks (oldest first).
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include "audioLayer.h"
#include "audioPcm.h"

struct audioSample {
    std::shared_ptr<const audioPcm> pcm;
    std::uint32_t maxPlaybacks = 1;
    std::uint32_t flags = 0;
    std::deque<audioHandle> channels;
};
