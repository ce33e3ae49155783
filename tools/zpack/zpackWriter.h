// Writes resource archives: the entry count, the table (offset, size, packed size and the
// UTF-16 name of every entry), then the entries' bytes, each stored as it is or packed as one
// LZMA alone stream.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The bytes as one LZMA alone stream whose header carries the real unpacked size.
std::vector<uint8_t> zpackCompress(const std::vector<uint8_t> &bytes);

class zpackWriter {
public:
    enum class Packing {
        kSmallest,  // packed when that is smaller than the bytes themselves
        kStored,
        kPacked,  // packed whatever the size (tests)
    };

    // Adds an entry under the name exactly as given; entries keep the order they are added in.
    void add(std::u16string name, std::vector<uint8_t> bytes, Packing packing = Packing::kSmallest);
    // The archive's bytes. Throws std::length_error when it does not fit the 32-bit fields.
    std::vector<uint8_t> build() const;
    // Writes the archive to a file; false when it cannot be written.
    bool write(const std::string &path) const;

private:
    struct Entry {
        std::u16string name;
        int32_t size;
        std::vector<uint8_t> stored;
    };
    std::vector<Entry> entries_;
};
