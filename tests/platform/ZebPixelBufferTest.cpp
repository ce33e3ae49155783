// Pixel memory: every buffer starts zeroed, one taken back from those just freed included, on
// any thread; buffers of one room share their mappings.
#include "zebPixelBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace {

bool allZero(const zebPixelBuffer &buffer) {
    return std::all_of(buffer.data(), buffer.data() + buffer.size(), [](uint8_t byte) { return byte == 0; });
}

// Sizes from the heap, mapped and kept when freed, and mapped past what is kept.
const size_t kSizes[] = {16, zebPixelBuffer::mappedFrom - 1, zebPixelBuffer::mappedFrom, 297 * 297 * 4,
                         size_t(3) << 20};

TEST(ZebPixelBuffer, ABufferMadeAfterOneOfItsSizeWasFreedStartsZeroed) {
    for (size_t size : kSizes) {
        for (int round = 0; round < 3; ++round) {
            zebPixelBuffer buffer(size);
            ASSERT_EQ(buffer.size(), size);
            EXPECT_TRUE(allZero(buffer)) << size << " round " << round;
            std::memset(buffer.data(), 0xA5, size);
        }
    }
}

// Buffers of one room take back each other's mapping whatever their sizes, zeroed; without the
// room a buffer of another size makes a mapping of its own.
TEST(ZebPixelBuffer, BuffersOfOneRoomTakeBackEachOthersMemoryZeroed) {
    constexpr size_t kRoom = 297 * 297 * 4;
    const size_t sizes[] = {210 * 210 * 4, 250 * 240 * 4, kRoom, 211 * 210 * 4};
    zebPixelBuffer first(sizes[0], kRoom);
    uint8_t *const memory = first.data();
    std::memset(first.data(), 0xA5, first.size());
    first = zebPixelBuffer();
    for (size_t size : sizes) {
        zebPixelBuffer buffer(size, kRoom);
        ASSERT_EQ(buffer.size(), size);
        EXPECT_EQ(buffer.data(), memory) << size;
        EXPECT_TRUE(allZero(buffer)) << size;
        std::memset(buffer.data(), 0xA5, size);
    }
    const zebPixelBuffer own(sizes[1]);
    EXPECT_NE(own.data(), memory);
}

TEST(ZebPixelBuffer, BuffersLiveTogetherNeverShareMemory) {
    std::vector<zebPixelBuffer> buffers;
    for (int i = 0; i < 4; ++i) {
        { zebPixelBuffer freed(297 * 297 * 4); }
        buffers.emplace_back(297 * 297 * 4);
        std::memset(buffers.back().data(), i + 1, buffers.back().size());
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::all_of(buffers[i].data(), buffers[i].data() + buffers[i].size(), [i](uint8_t byte) {
            return byte == i + 1;
        })) << i;
}

TEST(ZebPixelBuffer, MadeAndFreedOnOtherThreads) {
    std::vector<std::thread> threads;
    std::vector<int> dirty(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &dirty] {
            for (int i = 0; i < 50; ++i) {
                zebPixelBuffer buffer(zebPixelBuffer::mappedFrom * size_t(1 + i % 3));
                if (!allZero(buffer)) ++dirty[size_t(t)];
                std::memset(buffer.data(), 0xFF, buffer.size());
            }
        });
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(dirty, std::vector<int>(4, 0));
}

}  // namespace
