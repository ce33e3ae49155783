#include "zebvfsLzma.h"

#include <algorithm>

#include <lzma.h>

namespace {

// Enough for every dictionary the packer writes; a header asking for more is damaged.
constexpr uint64_t kMemoryLimit = uint64_t(256) << 20;

} // namespace

zebvfsBlock zebvfsDecodeLzma(const uint8_t *stream, size_t streamSize, size_t outLimit) {
    if (outLimit == 0 || outLimit > zebvfsMaxUnpackedSize) return {};
    // One block for the whole output: one byte of room past the limit lets the decoder reach the
    // stream's end and check it. A table that lies about the size costs only untouched pages.
    const size_t room = outLimit + 1;
    zebvfsBlock out(room);
    lzma_stream decoder = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&decoder, kMemoryLimit) != LZMA_OK) return {};
    decoder.next_in = stream;
    decoder.avail_in = streamSize;
    decoder.next_out = out.data();
    decoder.avail_out = room;
    lzma_ret result;
    do {
        result = lzma_code(&decoder, LZMA_FINISH);
    } while (result == LZMA_OK && decoder.avail_out != 0 && decoder.avail_in != 0);
    const size_t produced = room - decoder.avail_out;
    lzma_end(&decoder);

    // Complete: the stream ended and checked out, or it goes on past the limit, every byte up to
    // the limit decoded.
    const bool complete = result == LZMA_STREAM_END || (result == LZMA_OK && produced == room);
    out.shrink(complete ? std::min(produced, outLimit) : 0);
    return out;
}
