/*
 * Runs the zpack program as a child process and checks its archives with the engine's own reader,
 * mounted in this process. The fixture fills a stage folder, pack() turns it into out.z, and the
 * tests then mount, list, extract or damage that archive. Expected contents come from noise() and
 * document(), which return the same bytes on each call, so nothing has to be kept from the set-up.
 * Mounts use the name "check", which TearDown releases.
 */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "TestProcess.h"
#include "osText.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

namespace fs = std::filesystem;

// The two literals are joined at compile time, so the macro has to expand to a quoted string.
const std::string kZpack = QUENTHIRA_BIN_DIR "/zpack";

TestProcessResult zpack(std::vector<std::string> args) {
    TestProcess process(kZpack, std::move(args));
    process.start();
    return process.wait();
}

// A linear congruential generator with a fixed seed: repeatable bytes that do not shrink, so the
// packer has to store them. The multiplication wraps at 32 bits on purpose, and the byte is taken
// from bit 16 up because the lowest bits of such a generator repeat after short periods.
std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char &c : bytes) {
        state = state * 214013u + 2531011u;
        c = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string document() {
    std::string text;
    // The remainder keeps the number to one digit, so each line has 19 bytes and the text 5700,
    // repetitive enough to pack well.
    for (int i = 0; i < 300; ++i) text += "<image id=\"img" + std::to_string(i % 10) + "\"/>\n";
    return text;
}

// A stage folder like the build's: documents, art, an empty file, odd and mixed-case names.
class Zpack : public ::testing::Test {
protected:
    void SetUp() override {
        dir.makeDir("stage/Levels");
        dir.makeDir("stage/img");
        dir.write("stage/Levels/Scene_A.XUI", document());
        dir.write("stage/img/pic.png", noise(3000));
        dir.write("stage/empty.txt", "");
        dir.write("stage/odd.x", "odd");
    }
    // Mounts are reached through free functions and not held by the fixture, so one left in place
    // could reach the next test. This also runs after tests that mount nothing.
    void TearDown() override { zebvfsUnmount(u"check"); }

    std::string pack() {
        const std::string archive = dir.file("out.z");
        const TestProcessResult result = zpack({"pack", dir.file("stage"), archive});
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(result.exitedWith(0)) << result.err;
        return archive;
    }

    TempDir dir;
};

TEST_F(Zpack, PacksWhatShrinksAndTheEngineReadsItBack) {
    const std::string archive = pack();
    zebvfsMountArchive(u"check", osToUtf16(archive));
    const zebvfsMount *mount = zebvfsFindMount(u"check");
    ASSERT_NE(mount, nullptr);
    struct Expected {
        std::u16string name;
        std::string bytes;
        bool packed;
    };
    // Compared pairwise with the mounted entries, so the list has to stay in their sorted order.
    // Names are expected in lower case: Levels/Scene_A.XUI becomes levels/scene_a.xui.
    const std::vector<Expected> expected = {
        {u"empty.txt", "", false},
        {u"img/pic.png", noise(3000), false},
        {u"levels/scene_a.xui", document(), true},
        {u"odd.x", "odd", false},
    };
    // Fatal on a mismatch, since the loop moves the iterator once for each expected entry and
    // would run past the end.
    ASSERT_EQ(mount->entries().size(), expected.size());
    auto entry = mount->entries().begin();
    for (const Expected &e : expected) {
        EXPECT_EQ(entry->first, e.name);
        EXPECT_EQ(entry->second.packed(), e.packed) << osToUtf8(e.name);
        if (e.packed) {
            EXPECT_LT(entry->second.packedSize, entry->second.size);
        }
        zebvfsHandle *handle = zebvfsOpen(u"check:" + e.name, u"rb");
        // Built with an explicit length, as the noise may hold zero bytes.
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(zebvfsData(handle)), zebvfsSize(handle)), e.bytes)
            << osToUtf8(e.name);
        zebvfsClose(handle);
        ++entry;
    }
}

// Bytes that shrink well, stored as they are only for the kinds of file the game reads compressed.
TEST_F(Zpack, StoresSoundsAndPicturesAsTheyAre) {
    // 3000 equal bytes would shrink in any of these files, so an entry left unpacked shows that
    // its kind decided.
    const std::string silence(3000, '\0');
    dir.makeDir("stage/Sounds");
    dir.write("stage/Sounds/Click.WAV", silence);
    dir.write("stage/Sounds/theme.ogg", silence);
    dir.write("stage/Sounds/notes.txt", silence);
    dir.makeDir("stage/Art");
    dir.write("stage/Art/Back.PNG", silence);
    dir.write("stage/Art/map.jpg", silence);
    dir.write("stage/Art/map.jpg.xml", silence);
    zebvfsMountArchive(u"check", osToUtf16(pack()));
    // The ending counts whatever its case, as with Click.WAV, and only the last one does:
    // map.jpg.xml is packed although map.jpg is not.
    const std::pair<std::u16string, bool> expected[] = {
        {u"sounds/click.wav", false}, {u"sounds/theme.ogg", false}, {u"sounds/notes.txt", true},
        {u"art/back.png", false},     {u"art/map.jpg", false},      {u"art/map.jpg.xml", true},
    };
    for (const auto &[name, packed] : expected) {
        EXPECT_EQ(zebvfsFindMount(u"check")->entries().at(name).packed(), packed) << osToUtf8(name);
        zebvfsHandle *handle = zebvfsOpen(u"check:" + name, u"rb");
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(zebvfsData(handle)), zebvfsSize(handle)), silence)
            << osToUtf8(name);
        zebvfsClose(handle);
    }
}

TEST_F(Zpack, OutputIsTheSameEveryTime) {
    // Both runs write the same out.z, so the first result is read into memory before the second
    // replaces it.
    const std::string first = readWholeFile(pack());
    EXPECT_EQ(readWholeFile(pack()), first);
    // Two empty results would compare equal as well.
    EXPECT_FALSE(first.empty());
}

TEST_F(Zpack, ListsNameSizeAndPackedSize) {
    const std::string archive = pack();
    const TestProcessResult result = zpack({"list", archive});
    ASSERT_TRUE(result.exitedWith(0)) << result.err;
    zebvfsMountArchive(u"check", osToUtf16(archive));
    // The packed size depends on the compressor, so it is taken from the mounted archive. Stored
    // entries show their size twice.
    const int32_t packed = zebvfsFindMount(u"check")->entries().at(u"levels/scene_a.xui").packedSize;
    EXPECT_EQ(result.out,
              "empty.txt\t0\t0\n"
              "img/pic.png\t3000\t3000\n"
              "levels/scene_a.xui\t" +
                  std::to_string(document().size()) + "\t" + std::to_string(packed) +
                  "\n"
                  "odd.x\t3\t3\n");
}

TEST_F(Zpack, ExtractWritesTheBytesTheEngineReads) {
    const std::string archive = pack();
    const TestProcessResult result = zpack({"extract", archive, dir.file("out")});
    ASSERT_TRUE(result.exitedWith(0)) << result.err;
    EXPECT_EQ(readWholeFile(dir.file("out/levels/scene_a.xui")), document());
    EXPECT_EQ(readWholeFile(dir.file("out/img/pic.png")), noise(3000));
    // Checked for existence, because comparing contents might not tell an empty file from a
    // missing one.
    EXPECT_TRUE(fs::is_regular_file(dir.file("out/empty.txt")));
    EXPECT_EQ(readWholeFile(dir.file("out/odd.x")), "odd");
}

TEST_F(Zpack, ExtractRefusesNamesThatLeaveTheFolder) {
    for (const char16_t *name : {u"../evil.txt", u"/tmp/evil.txt", u"a/../../evil.txt", u"a\\..\\..\\evil.txt"}) {
        // The archive is written directly, with names that packing a folder does not produce: a
        // parent step, an absolute path, and parent steps behind a folder with either separator.
        zpackWriter writer;
        writer.add(name, {'x'});
        ASSERT_TRUE(writer.write(dir.file("evil.z")));
        // Two levels deep, so that an escape by one or two steps would still land in the temporary
        // folder, where the checks below look for it.
        fs::create_directories(dir.file("box/inside"));
        const TestProcessResult result = zpack({"extract", dir.file("evil.z"), dir.file("box/inside")});
        EXPECT_TRUE(result.exitedWith(1)) << osToUtf8(name);
        // The message is checked too, so that exit code 1 for some other reason does not pass.
        EXPECT_NE(result.err.find("refusing"), std::string::npos) << result.err;
        EXPECT_FALSE(fs::exists(dir.file("box/evil.txt")));
        EXPECT_FALSE(fs::exists(dir.file("evil.txt")));
    }
}

TEST_F(Zpack, Errors) {
    // Both paths become sub/a.png in lower case and so clash in an archive. They are two files
    // only on a file system that tells case apart.
    dir.makeDir("dupes/Sub");
    dir.write("dupes/Sub/A.png", "1");
    dir.write("dupes/sub/a.PNG", "2");
    dir.makeDir("slash");
    dir.write("slash/a\\b.xml", "x");
    // A count that promises an entry the file does not hold, and a packed archive cut short.
    dir.write("lying.z", std::string("\x01\x00\x00\x00", 4));
    const std::string packed = readWholeFile(pack());
    dir.write("cut.z", packed.substr(0, packed.size() - 10));
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    // Exit code 1 stands for work that failed, 2 for a command line the tool can't use.
    const std::vector<Case> cases = {
        {{"pack", dir.file("dupes"), dir.file("d.z")}, 1, "differ only in case"},
        {{"pack", dir.file("slash"), dir.file("s.z")}, 1, "backslash"},
        {{"pack", dir.file("missing"), dir.file("m.z")}, 1, "not a folder"},
        {{"pack", dir.file("stage"), dir.file("no/such/folder/a.z")}, 1, "cannot write"},
        {{"list", dir.file("missing.z")}, 1, "no such archive"},
        {{"extract", dir.file("missing.z"), dir.file("x")}, 1, "no such archive"},
        {{"list", dir.file("lying.z")}, 1, "damaged archive"},
        {{"list", dir.file("cut.z")}, 1, "damaged archive"},
        {{"extract", dir.file("cut.z"), dir.file("x")}, 1, "damaged archive"},
        {{}, 2, "usage"},
        {{"pack", dir.file("stage")}, 2, "usage"},
        {{"unpack", "a", "b"}, 2, "usage"},
    };
    for (const Case &c : cases) {
        const TestProcessResult result = zpack(c.args);
        // A label for failure messages, which must not index arguments that a case does not have.
        const std::string what = c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_TRUE(result.exitedWith(c.exitCode)) << what << ": " << result.exitCode;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << what << ": " << result.err;
    }
}

}  // namespace
