/*
 * Checks name lookup, reading, seeking, writing and unmounting through the zebvfs calls, against
 * an archive and loose files that the fixture lays out afresh for each test. A prefix before the
 * colon picks the mount, and a name without one goes to the default mount. Both kinds of mount
 * give the same handle type but fail differently: a missing archive entry throws, while a missing
 * loose file gives a handle that reads nothing. Mounts are reached by name and not through an
 * object, so a test that adds one relies on the teardown to remove it.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataFolderTest.h"
#include "IOException.h"
#include "VfsOpenForReading.h"
#include "osText.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

std::string repeated(std::string_view piece, int times) {
    std::string text;
    // A count of zero or less leaves the text empty.
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// What a name opens to: its bytes, or nullopt when the open throws IOException. "null" opens
// are checked separately.
std::optional<std::string> contents(std::u16string_view name) {
    // The outer optional is empty only when the open threw; a null handle arrives as a filled
    // optional holding nullptr.
    const std::optional<zebvfsHandle *> handle = vfsOpenForReading(name);
    if (!handle) return std::nullopt;
    // The check is not fatal, because a fatal one needs a function returning void. With a null
    // handle the read below gives 0, so the result is an empty string.
    EXPECT_NE(*handle, nullptr) << osToUtf8(name);
    std::string bytes;
    char chunk[256];
    // With an item size of 1 the result is a byte count, so a short last chunk is kept; larger
    // items would lose the remainder.
    for (int32_t got; (got = zebvfsRead(chunk, 1, sizeof chunk, *handle)) > 0;) bytes.append(chunk, got);
    zebvfsClose(*handle);
    return bytes;
}

// 28 bytes times 200 is 5600, so contents() needs 21 full chunks of 256 and one of 224, which
// checks that the position carries over between reads.
const std::string kDocument = repeated("<image id=\"a\" x=\"1\" y=\"2\"/>\n", 200);

// A data folder as the current directory, holding an archive and loose files.
class Zebvfs : public DataFolderTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base set-up returns only from that function; the wrapper
        // stops this one too, before dir_ is used.
        ASSERT_NO_FATAL_FAILURE(DataFolderTest::SetUp());
        dir_.makeDir("data/sub");
        // Lies beside the data folder and really exists, so a name that climbs out with ".." would
        // find something to open if it were let through.
        dir_.write("outside.xml", "outside");
        dir_.write("data/loose.xml", "loose");
        dir_.write("data/sub/deep.xml", "deep");

        zpackWriter writer;
        writer.add(u"Levels/A.XUI", bytesOf(kDocument), zpackWriter::Packing::kPacked);
        writer.add(u"odd.txt", bytesOf("odd"));    // odd name length: one fill unit follows
        writer.add(u"even.txt", bytesOf("even"));  // even: the next entry follows at once
        // The order of these two adds matters: the lookup of dup.txt expects "first", and swapping
        // them would give "second".
        writer.add(u"Dup.txt", bytesOf("first"));
        writer.add(u"dup.TXT", bytesOf("second"));
        // Two entries without bytes, one plain and one packed, so both ways of storing meet a
        // length of zero.
        writer.add(u"empty.bin", {});
        writer.add(u"emptypacked.bin", {}, zpackWriter::Packing::kPacked);
        writer.add(u"six.bin", bytesOf("abcdef"));
        mount(writer);
    }
    void TearDown() override {
        // Only MissingArchiveMountsEmpty adds this mount; after the other tests there is nothing
        // to remove and the call does nothing.
        zebvfsUnmount(u"other");
        DataFolderTest::TearDown();
    }
};

TEST_F(Zebvfs, NamesResolveToTheirMount) {
    struct Case {
        std::u16string name;
        // nullopt stands for an open that throws, "" for an entry that opens and holds no bytes;
        // the two must not be confused.
        std::optional<std::string> bytes;
    };
    const std::vector<Case> cases = {
        {u"levels/a.xui", kDocument},
        {u"archive:Levels/A.XUI", kDocument},
        {u"LEVELS/a.Xui", kDocument},
        {u"unknown:levels/a.xui", kDocument},  // an unregistered mount name falls back to the default
        {u"odd.txt", "odd"},
        {u"even.txt", "even"},
        {u"dup.txt", "first"},  // names that differ only in case: the first wins
        {u"empty.bin", ""},
        {u"emptypacked.bin", ""},
        {u"missing.txt", std::nullopt},
        {u"levels\\a.xui", std::nullopt},  // separators must match the table
        {u"D:\\data\\levels\\a.xui", std::nullopt},
        {u"std:loose.xml", "loose"},
        {u"std:sub/deep.xml", "deep"},
    };
    for (const Case &c : cases) EXPECT_EQ(contents(c.name), c.bytes) << osToUtf8(c.name);
}

TEST_F(Zebvfs, MissingEntryThrowsWithTheLowerCasedPath) {
    try {
        zebvfsOpen(u"Levels/Missing.XUI", u"rb");
        // Reached only when the open returns; without it a missing exception would let the test
        // pass.
        FAIL() << "no exception";
    } catch (const IOException &e) {
        EXPECT_EQ(e.message, u"levels/missing.xui");
        EXPECT_EQ(std::u16string(e.sourceFile), u"zebvfs");
    }
}

TEST_F(Zebvfs, EmptyPathOrNoMountGivesNull) {
    EXPECT_EQ(zebvfsOpen(u"", u"rb"), nullptr);
    EXPECT_EQ(zebvfsOpen(u"archive:", u"rb"), nullptr);
    // The fixture's archive is also the default mount, so removing it leaves a name without a
    // prefix nowhere to look: null, not an exception.
    zebvfsUnmount(u"archive");
    EXPECT_EQ(zebvfsOpen(u"levels/a.xui", u"rb"), nullptr);
}

// A missing loose file, or one outside the data folder, opens as a handle without a stream.
TEST_F(Zebvfs, DirectoryMountStaysInsideTheDataFolder) {
    // The third name would end at data/loose.xml, which exists, and is still refused: a ".." in
    // the name is enough, wherever the path ends up.
    for (const char16_t *name : {u"std:missing.xml", u"std:../outside.xml", u"std:sub/../loose.xml",
                                 u"std:sub\\..\\..\\outside.xml", u"std:/etc/hostname"}) {
        zebvfsHandle *handle = zebvfsOpen(name, u"rb");
        ASSERT_NE(handle, nullptr) << osToUtf8(name);
        char byte;
        EXPECT_EQ(zebvfsRead(&byte, 1, 1, handle), 0) << osToUtf8(name);
        EXPECT_TRUE(zebvfsEof(handle));
        EXPECT_NE(zebvfsSeek(handle, 0, SEEK_SET), 0);
        EXPECT_EQ(zebvfsTell(handle), -1);
        EXPECT_EQ(zebvfsData(handle), nullptr);
        // Even without a stream the handle is a real one and has to be closed.
        EXPECT_EQ(zebvfsClose(handle), 0);
    }
}

TEST_F(Zebvfs, OnlyDirectoryHandlesWrite) {
    zebvfsHandle *out = zebvfsOpen(u"std:written.txt", u"wb");
    EXPECT_EQ(zebvfsWrite("abc", 1, 3, out), 3);
    // Closed before the name is opened again, so the read back does not depend on bytes still held
    // in a buffer.
    EXPECT_EQ(zebvfsClose(out), 0);
    EXPECT_EQ(contents(u"std:written.txt"), "abc");

    zebvfsHandle *entry = zebvfsOpen(u"six.bin", u"rb");
    EXPECT_EQ(zebvfsWrite("abc", 1, 3, entry), 0);
    zebvfsClose(entry);
}

TEST_F(Zebvfs, ArchiveReadsWholeItemsAndSeeksClamp) {
    zebvfsHandle *handle = zebvfsOpen(u"six.bin", u"rb");
    ASSERT_NE(handle, nullptr);
    // Holds the largest request below, 10 items of 4 bytes.
    char buffer[40] = {};
    EXPECT_EQ(zebvfsRead(buffer, 4, 10, handle), 1);  // 6 bytes: one whole item of 4
    EXPECT_EQ(zebvfsTell(handle), 4);
    EXPECT_EQ(zebvfsRead(buffer, 4, 1, handle), 0);  // 2 left: no whole item
    // The end goes by position, 4 of 6, and not by a read that came back empty as in stdio.
    EXPECT_FALSE(zebvfsEof(handle));
    struct Seek {
        int32_t offset, whence, result, position;
    };
    // The rows run in order on one handle, so each relative seek starts where the last one ended:
    // 6 - 2 = 4, then 4 + 1 = 5, then 5 - 50 is held at 0. An unknown whence returns 1 and leaves
    // the position alone.
    const std::vector<Seek> seeks = {
        {-5, SEEK_SET, 0, 0},  {100, SEEK_SET, 0, 6}, {-2, SEEK_END, 0, 4}, {1, SEEK_CUR, 0, 5},
        {-50, SEEK_CUR, 0, 0}, {3, 3, 1, 0},          {-1, -1, 1, 0},
    };
    for (const Seek &s : seeks) {
        EXPECT_EQ(zebvfsSeek(handle, s.offset, s.whence), s.result) << s.offset << " " << s.whence;
        EXPECT_EQ(zebvfsTell(handle), s.position) << s.offset << " " << s.whence;
    }
    // A zero item size, a null buffer and a negative count each read nothing and leave the
    // position at 0, which the full read after them depends on.
    EXPECT_EQ(zebvfsRead(buffer, 0, 3, handle), 0);
    EXPECT_EQ(zebvfsRead(nullptr, 1, 3, handle), 0);
    EXPECT_EQ(zebvfsRead(buffer, 1, -3, handle), 0);
    EXPECT_EQ(zebvfsRead(buffer, 3, 2, handle), 2);
    EXPECT_EQ(std::string(buffer, 6), "abcdef");
    EXPECT_TRUE(zebvfsEof(handle));
    EXPECT_EQ(zebvfsSize(handle), 6);
    // The data pointer is to the start of the entry, although the position is now at 6.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(zebvfsData(handle)), 6), "abcdef");
    zebvfsClose(handle);
}

TEST_F(Zebvfs, EmptyEntryIsAtItsEndAtOnce) {
    for (const char16_t *name : {u"empty.bin", u"emptypacked.bin"}) {
        zebvfsHandle *handle = zebvfsOpen(name, u"rb");
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(zebvfsEof(handle));
        // Seeking to 0 fails here, while on an entry with bytes it succeeds.
        EXPECT_NE(zebvfsSeek(handle, 0, SEEK_SET), 0);
        EXPECT_EQ(zebvfsSize(handle), 0);
        zebvfsClose(handle);
    }
}

TEST_F(Zebvfs, NullHandleOperationsAreHarmless) {
    char byte;
    EXPECT_EQ(zebvfsClose(nullptr), 0);
    EXPECT_EQ(zebvfsRead(&byte, 1, 1, nullptr), 0);
    EXPECT_EQ(zebvfsWrite(&byte, 1, 1, nullptr), 0);
    EXPECT_NE(zebvfsSeek(nullptr, 0, SEEK_SET), 0);
    EXPECT_EQ(zebvfsTell(nullptr), -1);
    EXPECT_TRUE(zebvfsEof(nullptr));
}

TEST_F(Zebvfs, DefaultMountFollowsAReplacedMountAndClearsOnUnmount) {
    zpackWriter other;
    other.add(u"levels/a.xui", bytesOf("replaced"));
    ASSERT_TRUE(other.write("other.z"));
    // Opened from the first archive and kept through both the replacement and the unmount below.
    zebvfsHandle *open = zebvfsOpen(u"six.bin", u"rb");

    // The default follows the mount's name to the new archive, so six.bin, which only the old one
    // held, now throws.
    zebvfsMountArchive(u"archive", u"other.z");  // replaces the default mount
    EXPECT_EQ(contents(u"levels/a.xui"), "replaced");
    EXPECT_EQ(contents(u"six.bin"), std::nullopt);

    zebvfsSetDefaultMount(u"nothing");  // an unknown name leaves the default
    EXPECT_EQ(contents(u"levels/a.xui"), "replaced");

    zebvfsUnmount(u"archive");
    zebvfsUnmount(u"archive");  // no longer mounted: nothing happens
    EXPECT_EQ(zebvfsOpen(u"levels/a.xui", u"rb"), nullptr);
    EXPECT_EQ(zebvfsFindMount(u"archive"), nullptr);

    // A handle outlives its mount.
    char bytes[6];
    EXPECT_EQ(zebvfsRead(bytes, 1, 6, open), 6);
    zebvfsClose(open);
}

TEST_F(Zebvfs, MissingArchiveMountsEmpty) {
    // A missing file does not throw at mount time. The mount exists without entries, so opening a
    // name in it throws where an unknown default would give null.
    zebvfsMountArchive(u"other", u"no-such-archive.z");
    const zebvfsMount *mount = zebvfsFindMount(u"other");
    ASSERT_NE(mount, nullptr);
    EXPECT_TRUE(mount->entries().empty());
    EXPECT_EQ(contents(u"other:six.bin"), std::nullopt);
}

}  // namespace
