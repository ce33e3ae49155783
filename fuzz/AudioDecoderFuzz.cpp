// Sound files from the archive: decoding whole (effects) and as a looping stream must never crash.
#include <cstddef>
#include <cstdint>
#include <vector>
#include "audioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    audioDecodeAll(data, size);
    if (auto stream = audioOpenStream(std::vector<std::uint8_t>(data, data + size))) {
        std::vector<float> frames(2 * 4096);
        for (int pass = 0; pass < 2; ++pass) {
            while (stream->read(frames.data(), 4096) > 0) {}
            stream->rewind();
        }
    }
    return 0;
}
