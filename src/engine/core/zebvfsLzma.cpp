#include "zebvfsLzma.h"

#include <algorithm>

#include <lzma.h>

namespace {

// The LZMA alone header: the properties byte, the 32-bit dictionary size, the 64-bit unpacked size.
constexpr size_t kDictionaryField = 1, kSizeField = 5, kHeaderSize = 13;
constexpr uint8_t kMaxPropertiesByte = (4 * 5 + 4) * 9 + 8;

uint64_t readLittleEndian(const uint8_t *bytes, size_t count) {
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[i];
    return value;
}

// The decoder's options from the header; false for a properties byte no encoder writes. The
// output is one buffer of `room` bytes, so no match reaches further back than that: a larger
// declared dictionary is never needed, and it must not decide whether the entry opens.
bool readOptions(const uint8_t *header, size_t room, lzma_options_lzma &options) {
    uint8_t properties = header[0];
    if (properties > kMaxPropertiesByte) return false;
    options.lc = properties % 9;
    properties /= 9;
    options.lp = properties % 5;
    options.pb = properties / 5;
    const uint64_t declared = readLittleEndian(header + kDictionaryField, 4);
    options.dict_size =
        static_cast<uint32_t>(std::max<uint64_t>(LZMA_DICT_SIZE_MIN, std::min<uint64_t>(declared, room)));
    return true;
}

// A header that knows the size, no more than the table's, says where the stream ends, with or
// without an end marker (encoders that know the size may leave it out). Otherwise the stream
// runs to its end marker or to the table's size, whichever comes first.
void expectSize(const uint8_t *header, size_t outLimit, lzma_options_lzma &options, lzma_filter &filter) {
    const uint64_t size = readLittleEndian(header + kSizeField, 8);
    if (size > outLimit) return;
    filter.id = LZMA_FILTER_LZMA1EXT;
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    options.ext_size_low = static_cast<uint32_t>(size);
    options.ext_size_high = static_cast<uint32_t>(size >> 32);
}

}  // namespace

zebvfsBlock zebvfsDecodeLzma(const uint8_t *stream, size_t streamSize, size_t outLimit) {
    if (outLimit == 0 || outLimit > zebvfsMaxUnpackedSize || streamSize < kHeaderSize) return {};
    // One block for the whole output: one byte of room past the limit lets the decoder reach the
    // stream's end and check it. A table that lies about the size costs only untouched pages.
    const size_t room = outLimit + 1;
    lzma_options_lzma options{};
    if (!readOptions(stream, room, options)) return {};
    lzma_filter filters[2] = {{LZMA_FILTER_LZMA1, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    expectSize(stream, outLimit, options, filters[0]);
    zebvfsBlock out(room);
    lzma_stream decoder = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&decoder, filters) != LZMA_OK) return {};
    decoder.next_in = stream + kHeaderSize;
    decoder.avail_in = streamSize - kHeaderSize;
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
