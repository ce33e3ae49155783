// Damaged archives must give an error or an empty entry: never a crash, a read past the end of
// the file, or bytes that were not in the file or not decoded from it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lzma.h>

#include "TempDir.h"
#include "VfsOpenForReading.h"
#include "osText.h"
#include "zebvfs.h"
#include "zebvfsLzma.h"
#include "zpackWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// 17 bytes that go into the archive unpacked, so the entry's two sizes are equal.
const std::string kStored = "stored bytes of a";
// 400 lines built from 37 different ids repeat a lot and pack to far less than their length. That
// matters because an entry counts as packed when its two sizes differ.
const std::string kPacked = [] {
    std::string text;
    for (int i = 0; i < 400; ++i) text += "<label id=\"l" + std::to_string(i % 37) + "\" text=\"@title\"/>\n";
    return text;
}();

// Table layout of the fixture: two entries with five-letter names (one fill unit each).
constexpr size_t kEntry0 = 4, kEntry1 = 44, kDataBase = 84;
// Positions inside one table entry. With names of this length an entry takes 40 bytes, so the
// second starts at 4 + 40 = 44 and the data at 84. An entry's offset counts from that data base:
// b.xml has offset 17 and lies at 84 + 17 = 101.
constexpr size_t kOffset = 0, kSize = 8, kPackedSize = 12, kNameLength = 24;

Bytes fixture() {
    zpackWriter writer;
    writer.add(u"a.txt", Bytes(kStored.begin(), kStored.end()), zpackWriter::Packing::kStored);
    writer.add(u"b.xml", Bytes(kPacked.begin(), kPacked.end()), zpackWriter::Packing::kPacked);
    return writer.build();
}

// kPacked as an LZMA alone stream that carries its size in the header and has no end marker, as
// encoders that know the size may write it.
Bytes packedWithoutEndMarker() {
    lzma_options_lzma options;
    // lzma_lzma_preset answers true on failure. The empty result is caught by the caller's
    // ASSERT_FALSE.
    if (lzma_lzma_preset(&options, 6)) return {};
    // 64 KiB is more than the whole text, so matches can reach back to its start.
    options.dict_size = 1 << 16;
    // No flag set means the encoder may not write an end marker; in return it must be told the
    // exact size in the next two fields.
    options.ext_flags = 0;
    options.ext_size_low = static_cast<uint32_t>(kPacked.size());
    options.ext_size_high = 0;
    const lzma_filter filters[2] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    // 13 bytes of header, the text itself and 1024 spare bytes, so the encoder has room even for
    // data that does not shrink.
    Bytes out(13 + kPacked.size() + 1024);
    // Packs three settings into one byte. With preset 6 they are lc 3, lp 0 and pb 2, so the byte
    // is (2 * 5 + 0) * 9 + 3 = 93.
    out[0] = static_cast<uint8_t>((options.pb * 5 + options.lp) * 9 + options.lc);
    for (int i = 0; i < 4; ++i) out[1 + i] = static_cast<uint8_t>(options.dict_size >> (8 * i));
    // The unpacked size follows the dictionary size as eight bytes, lowest first.
    for (int i = 0; i < 8; ++i) out[5 + i] = static_cast<uint8_t>(uint64_t(kPacked.size()) >> (8 * i));
    // The raw encoder appends at this position and moves it forward, so starting at 13 keeps the
    // header and leaves the total length at the end.
    size_t written = 13;
    if (lzma_raw_buffer_encode(filters, nullptr, reinterpret_cast<const uint8_t *>(kPacked.data()), kPacked.size(),
                               out.data(), &written, out.size()) != LZMA_OK)
        return {};
    out.resize(written);
    return out;
}

int32_t getInt(const Bytes &bytes, size_t at) {
    // The top byte is widened to unsigned before the shift, since shifting it into the sign bit of
    // an int could overflow. Four bytes FF give -1.
    return static_cast<int32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24);
}
// Takes 64 bits so that negative numbers and unsigned 32-bit patterns both fit; the low four bytes
// are written, and -1 becomes FF FF FF FF.
void setInt(Bytes &bytes, size_t at, int64_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(uint64_t(value) >> (8 * i));
}
// Reads the offset from the table each time, so it holds for the fixture as it is but not after a
// case has changed that offset.
size_t packedStart(const Bytes &bytes) { return kDataBase + getInt(bytes, kEntry1 + kOffset); }

// nullopt: the open throws IOException.
std::optional<std::string> contents(std::u16string_view name) {
    const std::optional<zebvfsHandle *> handle = vfsOpenForReading(name);
    if (!handle) return std::nullopt;
    // Told apart from an entry that opens with no bytes, which gives an empty string.
    if (!*handle) return std::string("<null>");
    // Copied out before the close, because the bytes are reached through the handle.
    std::string bytes(reinterpret_cast<const char *>(zebvfsData(*handle)), static_cast<size_t>(zebvfsSize(*handle)));
    zebvfsClose(*handle);
    return bytes;
}

// Mounts the archive and checks what its two entries open with.
void expectEntries(const Bytes &bytes, const std::optional<std::string> &a, const std::optional<std::string> &b,
                   const char *what) {
    // The folder must exist as long as the mount does; it goes away at the end of the function,
    // after the unmount.
    TempDir dir;
    const std::string path = dir.write("damaged.z", std::string(bytes.begin(), bytes.end()));
    zebvfsMountArchive(u"damaged", osToUtf16(path));
    EXPECT_EQ(contents(u"damaged:a.txt"), a) << what;
    EXPECT_EQ(contents(u"damaged:b.xml"), b) << what;
    zebvfsUnmount(u"damaged");
}

// The damage below is written to fixed positions. If the writer's layout changes, this test fails
// and points to the constants, where the others would change the wrong bytes.
TEST(ZebvfsCorruption, FixtureLayout) {
    const Bytes bytes = fixture();
    EXPECT_EQ(getInt(bytes, 0), 2);
    EXPECT_EQ(getInt(bytes, kEntry0 + kNameLength), 5);
    EXPECT_EQ(getInt(bytes, kEntry1 + kNameLength), 5);
    EXPECT_EQ(getInt(bytes, kEntry1 + kOffset), static_cast<int32_t>(kStored.size()));
    EXPECT_EQ(getInt(bytes, kEntry1 + kSize), static_cast<int32_t>(kPacked.size()));
}

TEST(ZebvfsCorruption, DamageGivesAnErrorOrAnEmptyEntry) {
    const auto none = std::optional<std::string>();
    const std::string packedSize = std::to_string(kPacked.size());
    struct Case {
        const char *what;
        std::function<void(Bytes &)> damage;
        // What a.txt and b.xml open with afterwards; nullopt stands for an open that throws.
        std::optional<std::string> a, b;
    };
    // Damage falls into two groups. A table entry that points outside the file or has an
    // impossible size makes the open throw, as does a packed size of 12, less than the 13 bytes of
    // header. A stream that fails to decode opens as an empty entry. A wrong count or name length
    // breaks the table and costs both entries, while damage to one entry leaves the other
    // readable. The byte 8 + 9 * 4 = 44 stands for lc 8 and lp 4, whose sum is over 4.
    const std::vector<Case> cases = {
        {"intact", [](Bytes &) {}, kStored, kPacked},
        {"empty file", [](Bytes &b) { b.clear(); }, none, none},
        {"cut inside the count", [](Bytes &b) { b.resize(3); }, none, none},
        {"cut inside the table", [](Bytes &b) { b.resize(kEntry1 + 10); }, none, none},
        {"cut inside the last entry's data", [](Bytes &b) { b.resize(b.size() - 10); }, kStored, none},
        {"count far too large", [](Bytes &b) { setInt(b, 0, 0x7fffffff); }, none, none},
        {"count negative", [](Bytes &b) { setInt(b, 0, -1); }, none, none},
        {"count zero", [](Bytes &b) { setInt(b, 0, 0); }, none, none},
        {"name length negative", [](Bytes &b) { setInt(b, kEntry0 + kNameLength, -2); }, none, none},
        {"name length past the end", [](Bytes &b) { setInt(b, kEntry1 + kNameLength, 0x7ffffff0); }, none, none},
        {"offset negative", [](Bytes &b) { setInt(b, kEntry0 + kOffset, -4); }, none, kPacked},
        {"offset past the end", [](Bytes &b) { setInt(b, kEntry1 + kOffset, 1 << 20); }, kStored, none},
        {"stored size past the end",
         [](Bytes &b) {
             // Both sizes are raised together. If they differed, the entry would be taken for a
             // packed one and a different check would be tested.
             setInt(b, kEntry0 + kSize, 1 << 20);
             setInt(b, kEntry0 + kPackedSize, 1 << 20);
         },
         none, kPacked},
        {"size negative", [](Bytes &b) { setInt(b, kEntry1 + kSize, -1); }, kStored, none},
        {"packed size negative", [](Bytes &b) { setInt(b, kEntry1 + kPackedSize, -8); }, kStored, none},
        {"packed size below its header", [](Bytes &b) { setInt(b, kEntry1 + kPackedSize, 12); }, kStored, none},
        {"packed stream cut short",
         [](Bytes &b) { setInt(b, kEntry1 + kPackedSize, getInt(b, kEntry1 + kPackedSize) - 20); }, kStored, ""},
        {"table size smaller than the stream", [](Bytes &b) { setInt(b, kEntry1 + kSize, 100); }, kStored,
         kPacked.substr(0, 100)},
        {"table size larger than the stream",
         [](Bytes &b) { setInt(b, kEntry1 + kSize, getInt(b, kEntry1 + kSize) + 999); }, kStored, kPacked},
        // Past the most one entry may unpack to, the table's size is not even tried.
        {"table size at the entry cap", [](Bytes &b) { setInt(b, kEntry1 + kSize, zebvfsMaxUnpackedSize); }, kStored,
         kPacked},
        {"table size just over the entry cap", [](Bytes &b) { setInt(b, kEntry1 + kSize, zebvfsMaxUnpackedSize + 1); },
         kStored, ""},
        {"table size huge", [](Bytes &b) { setInt(b, kEntry1 + kSize, 0x7fffffff); }, kStored, ""},
        {"bad properties byte", [](Bytes &b) { b[packedStart(b)] = 0xff; }, kStored, ""},
        {"lc + lp above 4", [](Bytes &b) { b[packedStart(b)] = 8 + 9 * 4; }, kStored, ""},
        // The output is one buffer of the table's size, so a larger declared dictionary is never needed.
        {"dictionary of 512 MiB", [](Bytes &b) { setInt(b, packedStart(b) + 1, int64_t(1) << 29); }, kStored, kPacked},
        {"dictionary of 1 GiB", [](Bytes &b) { setInt(b, packedStart(b) + 1, int64_t(1) << 30); }, kStored, kPacked},
        {"dictionary of 4 GiB less one", [](Bytes &b) { setInt(b, packedStart(b) + 1, -1); }, kStored, kPacked},
        {"dictionary of 0", [](Bytes &b) { setInt(b, packedStart(b) + 1, 0); }, kStored, kPacked},
        {"header size zero",
         [](Bytes &b) {
             // Bytes 5 to 12 hold the unpacked size. Zero promises no output, so the entry opens
             // empty.
             for (int i = 5; i < 13; ++i) b[packedStart(b) + i] = 0;
         },
         kStored, ""},
        {"header size unknown",
         [](Bytes &b) {
             // In this format all ones mean that the size is not known, so the header sets no
             // limit and the full text still comes out.
             for (int i = 5; i < 13; ++i) b[packedStart(b) + i] = 0xff;
         },
         kStored, kPacked},
        {"stream damaged early", [](Bytes &b) { b[packedStart(b) + 20] ^= 0x5a; }, kStored, ""},
        {"stream damaged in the middle",
         [](Bytes &b) { b[packedStart(b) + 13 + (b.size() - packedStart(b) - 13) / 2] ^= 0xff; }, kStored, ""},
        {"stream damaged at its end", [](Bytes &b) { b[b.size() - 2] ^= 0x01; }, kStored, ""},
    };
    for (const Case &c : cases) {
        // A fresh archive for each case keeps the damage from adding up.
        Bytes bytes = fixture();
        c.damage(bytes);
        expectEntries(bytes, c.a, c.b, c.what);
    }
}

// A stream without an end marker ends where its header says, when the table has room for that.
TEST(ZebvfsCorruption, AStreamWithoutAnEndMarkerEndsWhereItsHeaderSays) {
    const Bytes stream = packedWithoutEndMarker();
    ASSERT_FALSE(stream.empty());
    const struct {
        const char *what;
        // The size written into the table for b.xml, which may contradict the one in the stream's
        // header: with 100 the entry is cut to the first 100 bytes, with 999 too many it ends
        // where the text does.
        int64_t tableSize;
        size_t damageAt;  // 0: intact
        std::string b;
    } cases[] = {
        {"intact", static_cast<int64_t>(kPacked.size()), 0, kPacked},
        {"table size smaller than the stream", 100, 0, kPacked.substr(0, 100)},
        {"table size larger than the stream", static_cast<int64_t>(kPacked.size()) + 999, 0, kPacked},
        {"stream damaged at its end", static_cast<int64_t>(kPacked.size()), stream.size() - 2, ""},
    };
    for (const auto &c : cases) {
        Bytes damaged = stream;
        // Flips the lowest bit of the second last byte. With no end marker to miss, the damage has
        // to be noticed in the decoding itself, and the result is an empty entry, not a nearly
        // right text.
        if (c.damageAt) damaged[c.damageAt] ^= 0x01;
        zpackWriter writer;
        writer.add(u"a.txt", Bytes(kStored.begin(), kStored.end()), zpackWriter::Packing::kStored);
        // The stream is packed already, so it is added as stored to get it into the archive byte
        // for byte.
        writer.add(u"b.xml", damaged, zpackWriter::Packing::kStored);
        Bytes bytes = writer.build();
        setInt(bytes, kEntry1 + kSize, c.tableSize);  // now differs from the packed size: a packed entry
        expectEntries(bytes, kStored, c.b, c.what);
    }
}

// A count that is too small moves the data base into the table: whatever an entry then reads
// must still come from the file.
TEST(ZebvfsCorruption, CountTooSmallReadsOnlyFileBytes) {
    TempDir dir;
    Bytes bytes = fixture();
    // With one entry counted, the data base is 44 instead of 84, so a.txt, whose data comes first,
    // takes its bytes from the second entry's table record.
    setInt(bytes, 0, 1);
    const std::string file(bytes.begin(), bytes.end());
    zebvfsMountArchive(u"damaged", osToUtf16(dir.write("damaged.z", file)));
    const std::optional<std::string> a = contents(u"damaged:a.txt");
    ASSERT_TRUE(a.has_value());
    // The content is not what was packed and is not compared with it; the rule is that it occurs
    // in the file.
    EXPECT_NE(file.find(*a), std::string::npos);
    // Its record lies behind the counted entries, so the name is unknown and the open throws.
    EXPECT_EQ(contents(u"damaged:b.xml"), std::nullopt);
    zebvfsUnmount(u"damaged");
}

}  // namespace
