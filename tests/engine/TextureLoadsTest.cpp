// The textures of a document load decoded on worker threads give exactly what a single load
// gives, for good and damaged files, stored, packed and loose; and the worker pool they use.
// (JPEG files decoded off the main thread: tests/platform/ZebImageFileTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "HalfRedPng.h"
#include "ImageRows.h"
#include "TempDir.h"
#include "osText.h"
#include "wynWorkerPool.h"
#include "xuiDocument.h"
#include "xuiImage.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiTexture.h"
#include "xuiTextureLoads.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"
#include "zeb.h"
#include "zebvfs.h"
#include "zebvfsFileBytes.h"
#include "zpackWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string &text) { return Bytes(text.begin(), text.end()); }

// Noise of every alpha and colour, which does not compress: a file of several compressed blocks.
Bytes noisePng() {
    return bytesOf(pngOf(97, 61, [](int x, int y) {
        const uint32_t v = uint32_t(y * 97 + x) * 2654435761u;
        return v ^ (v >> 13) ^ (v << 7);
    }));
}

// A 3 x 2 bottom-up 24-bit BMP, a format neither of the library's own readers knows.
Bytes smallBmp() {
    Bytes bmp(54 + 2 * 12, 0);
    auto put = [&](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bmp[at + i] = uint8_t(value >> (8 * i));
    };
    bmp[0] = 'B', bmp[1] = 'M';
    put(2, uint32_t(bmp.size()), 4), put(10, 54, 4), put(14, 40, 4), put(18, 3, 4), put(22, 2, 4);
    put(26, 1, 2), put(28, 24, 2), put(34, 24, 4);
    for (size_t i = 54; i < bmp.size(); ++i) bmp[i] = uint8_t(i * 37);
    return bmp;
}

Bytes cut(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// The file and one more byte: its packed stream differs from the file's own.
Bytes withTail(Bytes bytes) {
    bytes.push_back(0);
    return bytes;
}

Bytes flipped(Bytes bytes, size_t at) {
    bytes[at] ^= 0x5a;
    return bytes;
}

// What an image holds, its pixels brought up to date.
std::string contentOf(zebImage *image) {
    zebLockTexture(image);
    const std::string rows = imageRows(image);
    zebUnlockTexture(image);
    return rows;
}

struct Case {
    const char *what;
    std::u16string name;           // as a document names it
    Bytes bytes;                   // the file
    zpackWriter::Packing packing;  // in the archive; loose files are read from a folder
    bool loose;
    bool decodes;  // whether a single load gives an image
};

class TextureLoadsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { zebBind(); }
    static void TearDownTestSuite() { zebUnbind(); }

    // Every case in an archive mounted as the default, and the loose ones in the folder a
    // directory mount "std" reads.
    void SetUp() override {
        m_previousFolder = std::filesystem::current_path();
        const Bytes png = noisePng(), red = bytesOf(halfRedPng());
        ASSERT_GT(png.size(), 1000u);
        using P = zpackWriter::Packing;
        m_cases = {
            {"png, stored", u"a.png", png, P::kStored, false, true},
            {"png, packed", u"b.png", png, P::kPacked, false, true},
            {"small png, packed", u"c.png", red, P::kPacked, false, true},
            {"bmp, through the other formats", u"e.bmp", smallBmp(), P::kPacked, false, true},
            {"png cut short", u"f.png", cut(png, png.size() / 2), P::kPacked, false, false},
            {"png with a damaged byte", u"g.png", flipped(png, png.size() / 2), P::kStored, false, false},
            {"png signature only", u"h.png", cut(png, 8), P::kStored, false, false},
            {"jpeg header only", u"i.jpg", Bytes{0xff, 0xd8, 0xff}, P::kStored, false, false},
            {"no picture at all", u"j.png", bytesOf("not a picture"), P::kStored, false, false},
            {"empty file", u"k.png", {}, P::kStored, false, false},
            {"packed stream damaged", u"l.png", withTail(png), P::kPacked, false, false},
            {"not in the archive", u"missing.png", {}, P::kStored, false, false},
            {"loose png", u"std:loose.png", png, P::kStored, true, true},
            {"loose file cut short", u"std:short.png", cut(png, 100), P::kStored, true, false},
            {"loose file missing", u"std:nowhere.png", {}, P::kStored, true, false},
        };
        zpackWriter writer;
        for (const Case &c : m_cases) {
            if (c.loose) {
                if (c.name != u"std:nowhere.png")
                    m_folder.write(osToUtf8(c.name.substr(4)), std::string(c.bytes.begin(), c.bytes.end()));
            } else if (c.name != u"missing.png") {
                writer.add(c.name, c.bytes, c.packing);
            }
        }
        // The packed stream of l.png damaged past its header, in the archive's bytes.
        Bytes archive = writer.build();
        const Bytes stream = zpackCompress(withTail(png));
        const auto at = std::search(archive.begin(), archive.end(), stream.begin(), stream.end());
        ASSERT_NE(at, archive.end());
        at[40] ^= 0x5a;
        m_folder.write("fixture.z", std::string(archive.begin(), archive.end()));
        zebvfsMountArchive(u"archive", osToUtf16(m_folder.file("fixture.z")));
        zebvfsSetDefaultMount(u"archive");
        std::filesystem::current_path(m_folder.path());
        zebvfsAddMount(zebvfsCreateDirectoryMount(u"std"));
    }
    void TearDown() override {
        zebvfsUnmount(u"std");
        zebvfsUnmount(u"archive");
        std::filesystem::current_path(m_previousFolder);
    }

    // What each case's file gives loaded alone, outside a document load.
    std::vector<std::string> singleLoads() const {
        std::vector<std::string> single;
        for (const Case &c : m_cases) {
            xuiTexture texture;
            texture.load(c.name);
            single.push_back(contentOf(texture.image()));
            EXPECT_EQ(texture.image() != nullptr, c.decodes) << c.what;
        }
        return single;
    }

    TempDir m_folder;
    std::filesystem::path m_previousFolder;
    std::vector<Case> m_cases;
};

TEST_F(TextureLoadsTest, DecodedOnWorkersEachTextureIsWhatASingleLoadGives) {
    const std::vector<std::string> single = singleLoads();
    // Twice over in one load, so that several decodes of each file run at once.
    std::vector<std::unique_ptr<xuiTexture>> textures;
    {
        xuiTextureLoads loads;
        for (int round = 0; round < 2; ++round)
            for (const Case &c : m_cases) {
                textures.push_back(std::make_unique<xuiTexture>());
                textures.back()->load(c.name);
                EXPECT_EQ(textures.back()->image(), nullptr) << "before the load finishes: " << c.what;
            }
    }
    for (size_t i = 0; i < textures.size(); ++i) {
        const Case &c = m_cases[i % m_cases.size()];
        EXPECT_TRUE(contentOf(textures[i]->image()) == single[i % m_cases.size()]) << c.what;
    }
}

// Once its document has closed, a texture asked for has its image before the load finishes; one
// read after the close has none until the next; one let go before it was asked for is not given.
TEST_F(TextureLoadsTest, AfterTheCloseATextureAskedForHasItsImageAtOnce) {
    const std::vector<std::string> single = singleLoads();
    std::vector<std::unique_ptr<xuiTexture>> before, after;
    xuiTextureLoads loads;
    for (const Case &c : m_cases) {
        before.push_back(std::make_unique<xuiTexture>());
        before.back()->load(c.name);
    }
    loads.giveWhenAsked();
    for (const Case &c : m_cases) {
        after.push_back(std::make_unique<xuiTexture>());
        after.back()->load(c.name);
    }
    before.front().reset();
    // The last read first: every one before it is given on the way.
    for (size_t i = before.size(); i-- > 1;) {
        EXPECT_TRUE(contentOf(before[i]->image()) == single[i]) << m_cases[i].what;
        EXPECT_EQ(after[i]->image(), nullptr) << "read after the close: " << m_cases[i].what;
    }
    loads.finish();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_TRUE(contentOf(after[i]->image()) == single[i]) << m_cases[i].what;
}

// An image takes its size from its texture in the second pass: the texture has its image by then.
TEST_F(TextureLoadsTest, ADocumentsImagesSeeTheirTexturesDecoded) {
    TempDir dir;
    const std::string path = dir.write("doc.xui", R"(<xui><texture id="t" uri="a.png"/><texture id="u" uri="f.png"/>
        <image id="i" tex="t"/><image id="j" tex="u"/></xui>)");
    xuiXMLParser parser;
    parser.addExtension(new xuicmnXMLExtension);
    std::unique_ptr<xuiDocument> document(parser.load(osToUtf16(path)));
    ASSERT_TRUE(document);
    auto *image = xuiNodeSearchTraversal::findById<xuiImage>(document.get(), u"i");
    ASSERT_TRUE(image && image->texture() && image->texture()->image());
    EXPECT_EQ(image->rect().w, image->texture()->width());
    EXPECT_EQ(image->rect().h, image->texture()->height());
    EXPECT_GT(image->rect().w, 0);
    auto *broken = xuiNodeSearchTraversal::findById<xuiImage>(document.get(), u"j");
    ASSERT_TRUE(broken && broken->texture());
    EXPECT_EQ(broken->texture()->image(), nullptr);
    EXPECT_EQ(broken->rect().w, 0);
    EXPECT_EQ(xuiTextureLoads::current(), nullptr);
}

// The loads start the largest files first by the size a file has once unpacked, read before it is.
TEST_F(TextureLoadsTest, AFilesUnpackedSizeIsKnownBeforeItIsUnpacked) {
    for (const Case &c : m_cases) {
        if (c.name == u"missing.png") continue;  // not in the archive: reading it throws
        const zebvfsFileBytes file = zebvfsFileBytes::read(c.name);
        EXPECT_EQ(file.unpackedSize(), c.bytes.size()) << c.what;
    }
}

// Jobs of these sizes, handed while the pool's threads are busy, run in this order.
const std::pair<int, uint64_t> kSizedJobs[] = {{1, 10}, {2, 500}, {3, 10}, {4, 0}, {5, 500}, {6, 70}};
const std::vector<int> kLargestFirst{2, 5, 6, 1, 3, 4};

// A pool of one thread, held by a job of its own until release(), so that the jobs handed
// meanwhile all wait together.
class HeldPool {
public:
    HeldPool() {
        std::promise<void> started;
        pool.run([&started, goSignal = m_go.get_future().share()] {
            started.set_value();
            goSignal.wait();
        });
        started.get_future().wait();
    }
    void release() { m_go.set_value(); }

    wynWorkerPool pool{1};

private:
    std::promise<void> m_go;  // after the pool: gone first, it lets a held job go at the end
};

TEST(WorkerPool, WaitingJobsStartTheLargestFirstThenInTheOrderGiven) {
    HeldPool held;
    std::vector<int> order;  // written by the pool's thread, read after the wait
    for (const auto &[job, size] : kSizedJobs) held.pool.run([&order, job] { order.push_back(job); }, size);
    held.release();
    held.pool.wait();
    EXPECT_EQ(order, kLargestFirst);
}

// The pool's one thread held, the caller that waits runs the waiting jobs itself, in the order the
// threads would take them; the last of them lets the held one go.
TEST(WorkerPool, TheCallerThatHelpsRunsWhatWaitsTheLargestFirst) {
    HeldPool held;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    for (const auto &[job, size] : kSizedJobs)
        held.pool.run(
            [&, job] {
                order.push_back(job);
                ranOn.push_back(std::this_thread::get_id());
                if (job == kLargestFirst.back()) held.release();
            },
            size);
    held.pool.helpAndWait();
    EXPECT_EQ(order, kLargestFirst);
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(kLargestFirst.size(), caller));
}

// The pool's one thread held, a caller that finishes one waiting job runs that one itself and no
// other; a job a thread has taken is waited for.
TEST(WorkerPool, FinishingOneJobRunsItOnTheCallerOrWaitsForItsThread) {
    HeldPool held;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::vector<uint64_t> numbers;
    for (const auto &[job, size] : kSizedJobs)
        numbers.push_back(held.pool.run(
            [&, job] {
                order.push_back(job);
                ranOn.push_back(std::this_thread::get_id());
            },
            size));
    held.pool.finish(numbers[3]);
    held.pool.finish(numbers[0]);
    EXPECT_EQ(order, (std::vector<int>{4, 1}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(2, caller));
    held.release();
    held.pool.wait();
    EXPECT_EQ(order, (std::vector<int>{4, 1, 2, 5, 6, 3}));

    // One job on a free thread: finishing it waits for that thread to end it.
    wynWorkerPool pool{1};
    std::promise<void> taken;
    std::atomic<bool> ended{false};
    const uint64_t slow = pool.run([&] {
        taken.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ended = true;
    });
    taken.get_future().wait();
    pool.finish(slow);
    EXPECT_TRUE(ended);
    pool.finish(slow);  // already ended: returns at once
}

// The pool's one thread free, the caller that helps leaves it the largest job, handed first, and
// runs only what waits beyond it; the thread takes that job whenever it comes to run, even after
// the caller has begun to help (rounds, as the thread may come before or after).
TEST(WorkerPool, TheCallerThatHelpsLeavesTheLargestJobToAFreeThread) {
    const std::thread::id caller = std::this_thread::get_id();
    for (int round = 0; round < 20; ++round) {
        wynWorkerPool pool{1};
        std::thread::id largestOn;  // written by the job, read after the wait
        pool.run([&largestOn] { largestOn = std::this_thread::get_id(); }, 1000);
        for (const auto &[job, size] : kSizedJobs) pool.run([] {}, size);
        pool.helpAndWait();
        ASSERT_NE(largestOn, caller) << round;
    }
}

TEST(WorkerPool, EveryJobRunsAndItsWritesAreSeenAfterTheWait) {
    for (unsigned threads : {1u, 3u, 8u}) {
        std::vector<int> slots(500, 0);
        std::atomic<int> ran{0};
        {
            wynWorkerPool pool(threads);
            for (size_t i = 0; i < slots.size(); ++i)
                pool.run([&slots, &ran, i] {
                    slots[i] = int(i) * 3;
                    ++ran;
                });
            pool.wait();
            for (size_t i = 0; i < slots.size(); ++i) ASSERT_EQ(slots[i], int(i) * 3) << threads;
            // Jobs handed after a wait, then left to the pool's end.
            for (size_t i = 0; i < slots.size(); ++i) pool.run([&slots, i] { slots[i] = -1; });
        }
        for (int slot : slots) ASSERT_EQ(slot, -1) << threads;
        EXPECT_EQ(ran.load(), 500) << threads;
    }
}

}  // namespace
