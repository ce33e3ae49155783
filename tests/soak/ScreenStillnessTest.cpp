/*
 * Feeds ScreenStillness short strings in place of picture files, since it only compares bytes, and
 * checks the bounds and length of the longest stretch as well as the soft lock verdict on either
 * side of its threshold.
 */
#include <gtest/gtest.h>

#include "ScreenStillness.h"

namespace {

struct Case {
    const char *what;
    std::vector<std::string> pictures;  // one capture every 100 frames from frame 100
    int firstFrame, lastFrame, captures;
};

}  // namespace

// The longest stretch of one picture, wherever it lies in the run; a missing capture breaks it.
TEST(ScreenStillness, FindsTheLongestStretchOfOnePicture) {
    const Case cases[] = {
        {"nothing captured", {}, 0, 0, 0},
        {"every picture new", {"a", "b", "c"}, 100, 100, 1},
        {"still in the middle", {"a", "b", "b", "b", "c"}, 200, 400, 3},
        {"still at the end", {"a", "b", "c", "c"}, 300, 400, 2},
        {"the earlier of two equal stretches", {"a", "a", "b", "b"}, 100, 200, 2},
        {"a missing capture breaks it", {"a", "a", "", "a", "a", "a"}, 400, 600, 3},
        {"a picture seen again after others starts anew", {"a", "a", "b", "a", "a", "a"}, 400, 600, 3},
    };
    for (const Case &c : cases) {
        ScreenStillness stillness;
        // The index gives the frame: pictures two to four, when equal, make a stretch from frame
        // 200 to 400.
        for (size_t i = 0; i < c.pictures.size(); ++i) stillness.add(int(i + 1) * 100, c.pictures[i]);
        EXPECT_EQ(stillness.longest().firstFrame, c.firstFrame) << c.what;
        EXPECT_EQ(stillness.longest().lastFrame, c.lastFrame) << c.what;
        EXPECT_EQ(stillness.longest().captures, c.captures) << c.what;
        // No case has more than three equal pictures in a row, below kStillCaptures.
        EXPECT_FALSE(stillness.possiblySoftLocked()) << c.what;
    }
}

TEST(ScreenStillness, ManyCapturesOfOnePictureAreAPossibleSoftLock) {
    ScreenStillness stillness;
    stillness.add(100, "menu");
    // Exactly as many equal captures as the threshold asks for; the different picture before them
    // must not count towards the stretch.
    for (int i = 0; i < ScreenStillness::kStillCaptures; ++i) stillness.add(200 + 100 * i, "stuck");
    EXPECT_TRUE(stillness.possiblySoftLocked());
    EXPECT_EQ(stillness.longest().firstFrame, 200);
}
