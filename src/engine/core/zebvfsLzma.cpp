#include "zebvfsLzma.h"

#include <algorithm>

#include <lzma.h>

namespace {

// Enough for every dictionary the packer writes; a header asking for more is damaged.
constexpr uint64_t kMemoryLimit = uint64_t(256) << 20;
// The output grows as it is produced, so a table that lies about the size costs nothing.
constexpr size_t kFirstChunk = size_t(1) << 20;

} // namespace

std::vector<uint8_t> zebvfsDecodeLzma(const uint8_t *stream, size_t streamSize, size_t outLimit) {
    std::vector<uint8_t> out;
    lzma_stream decoder = LZMA_STREAM_INIT;
    if (outLimit == 0 || lzma_alone_decoder(&decoder, kMemoryLimit) != LZMA_OK) return out;

    // One byte of room past the limit lets the decoder reach the stream's end and check it.
    const size_t room = outLimit + 1;
    out.resize(std::min(room, std::max(kFirstChunk, streamSize * 4)));
    decoder.next_in = stream;
    decoder.avail_in = streamSize;
    decoder.next_out = out.data();
    decoder.avail_out = out.size();
    lzma_ret result;
    for (;;) {
        result = lzma_code(&decoder, LZMA_FINISH);
        if (result != LZMA_OK || decoder.avail_out != 0 || out.size() == room) break;
        const size_t produced = out.size();
        out.resize(std::min(room, produced * 2));
        decoder.next_out = out.data() + produced;
        decoder.avail_out = out.size() - produced;
    }
    const size_t produced = out.size() - decoder.avail_out;
    lzma_end(&decoder);

    // Complete: the stream ended and checked out, or it goes on past the limit, every byte up to
    // the limit decoded.
    const bool complete = result == LZMA_STREAM_END || (result == LZMA_OK && produced == room);
    out.resize(complete ? std::min(produced, outLimit) : 0);
    return out;
}
