// Pixel memory: every buffer starts zeroed, one taken back from those just freed included, on
// any thread.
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
