/*
 * Collects entries in memory and lays them out as one archive. The add method settles at once
 * whether an entry is packed, through zpackCompress, and keeps the result; build then writes the
 * table followed by all the data in the same order, and write puts that in a file. Sizes are
 * checked against the signed 32-bit range on the way, and what does not fit throws.
 */
#include "zpackWriter.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <stdexcept>

#include <lzma.h>

namespace {

constexpr size_t kSizeField = 5;  // the unpacked size follows the 5 property bytes
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

void appendInt32(std::vector<uint8_t> &out, int64_t value) {
    if (value < 0 || value > kInt32Max) throw std::length_error("archive too large for its 32-bit fields");
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(uint64_t(value) >> shift));
}

// A dictionary no larger than the data needs keeps the reader's memory small.
uint32_t dictionaryFor(size_t size, uint32_t presetSize) {
    // Doubles from 4096 until the data fits: 100000 bytes get a dictionary of 131072. The preset's
    // size is the upper limit.
    uint32_t dictionary = LZMA_DICT_SIZE_MIN;
    while (dictionary < size && dictionary < presetSize) dictionary *= 2;
    return std::min(dictionary, presetSize);
}

}  // namespace

std::vector<uint8_t> zpackCompress(const std::vector<uint8_t> &bytes) {
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6)) throw std::runtime_error("LZMA preset not available");
    options.dict_size = dictionaryFor(bytes.size(), options.dict_size);
    lzma_stream encoder = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&encoder, &options) != LZMA_OK) throw std::runtime_error("LZMA encoder not available");
    std::unique_ptr<lzma_stream, decltype(&lzma_end)> guard(&encoder, &lzma_end);

    std::vector<uint8_t> out(bytes.size() + bytes.size() / 2 + 1024);
    encoder.next_in = bytes.data();
    encoder.avail_in = bytes.size();
    for (;;) {
        // Worked out afresh on each pass, because the resize below may move the buffer. LZMA_OK
        // means that the output space ran out before the stream ended, so the loop goes on with
        // twice the room.
        encoder.next_out = out.data() + encoder.total_out;
        encoder.avail_out = out.size() - encoder.total_out;
        const lzma_ret result = lzma_code(&encoder, LZMA_FINISH);
        if (result == LZMA_STREAM_END) break;
        if (result != LZMA_OK) throw std::runtime_error("LZMA encoding failed");
        out.resize(out.size() * 2);
    }
    out.resize(encoder.total_out);
    // The encoder writes "size unknown"; the reader wants the real one.
    for (size_t i = 0; i < 8; ++i) out[kSizeField + i] = static_cast<uint8_t>(uint64_t(bytes.size()) >> (8 * i));
    return out;
}

void zpackWriter::add(std::u16string name, std::vector<uint8_t> bytes, Packing packing) {
    if (bytes.size() > size_t(kInt32Max)) throw std::length_error("entry too large for its 32-bit size");
    const auto size = static_cast<int32_t>(bytes.size());
    if (packing != Packing::kStored) {
        std::vector<uint8_t> packed = zpackCompress(bytes);
        // On a tie the plain bytes stay, so an empty entry stays empty. The size taken above
        // remains the unpacked one either way.
        if (packing == Packing::kPacked || packed.size() < bytes.size()) bytes = std::move(packed);
    }
    entries_.push_back({std::move(name), size, std::move(bytes)});
}

std::vector<uint8_t> zpackWriter::build() const {
    std::vector<uint8_t> out;
    appendInt32(out, static_cast<int64_t>(entries_.size()));
    int64_t offset = 0;
    for (const Entry &entry : entries_) {
        // Offsets count from the start of the data, not of the archive: entries storing 10, 5 and
        // 8 bytes get 0, 10 and 15.
        appendInt32(out, offset);
        appendInt32(out, 0);
        appendInt32(out, entry.size);
        appendInt32(out, static_cast<int64_t>(entry.stored.size()));
        appendInt32(out, 0);
        appendInt32(out, 0);
        // Counts UTF-16 units without the fill: a 5-unit name takes 28 bytes of fields, 10 of name
        // and 2 of fill, 40 in all.
        appendInt32(out, static_cast<int64_t>(entry.name.size()));
        for (char16_t unit : entry.name) {
            out.push_back(static_cast<uint8_t>(unit));
            out.push_back(static_cast<uint8_t>(unit >> 8));
        }
        // One fill unit after an odd-length name keeps every entry on a multiple of 4.
        if (entry.name.size() % 2) out.insert(out.end(), 2, 0);
        offset += static_cast<int64_t>(entry.stored.size());
    }
    // Every entry's data must stay addressable from the 32-bit offsets.
    if (static_cast<int64_t>(out.size()) + offset > kInt32Max)
        throw std::length_error("archive too large for its 32-bit fields");
    for (const Entry &entry : entries_) out.insert(out.end(), entry.stored.begin(), entry.stored.end());
    return out;
}

bool zpackWriter::write(const std::string &path) const {
    // Built before the file is opened, so an archive that is too large throws without truncating
    // an existing file.
    const std::vector<uint8_t> bytes = build();
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Buffered bytes may fail to be written only on closing, so the result of fclose counts too.
    // The release keeps the guard from closing the file a second time.
    return std::fclose(file.release()) == 0 && written;
}
