// A list entry draws the name of its current step in the area's first font, or in its second
// when the name is wider than the limit in the first, and nothing without an area or a font.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpySet.h"
#include "qelEyeSpySetArea.h"

namespace {

struct Area : qelEyeSpySetArea {
    xuiFont *font1() const override { return first; }
    xuiFont *font2() const override { return second; }
    State state() const override { return kPlaying; }
    xuiFont *first = nullptr;
    xuiFont *second = nullptr;
};

class EyeSpySetDrawingTest : public ::testing::Test {
protected:
    EyeSpySetDrawingTest() {
        area.first = &font1.font;
        area.second = &font2.font;
        set.setRect(0, 0, 200, 30, false);
        set.addImage(&image);
    }
    // The quads drawn in each font for the entry named `name`.
    std::pair<size_t, size_t> quadsFor(const std::u16string &name) {
        qelEyeSpySet named;
        named.setRect(0, 0, 200, 30, false);
        named.addImage(&image);
        named.addName(name);
        named.setArea(&area);
        platform.quads.clear();
        TargetContext target;
        named.render(target.context);
        return {platform.quadsOf(font1.texture.image()).size(), platform.quadsOf(font2.texture.image()).size()};
    }

    RecordingPlatform platform;
    CodeFont font1{{u'a', 0, 10, 0}};
    CodeFont font2{{u'a', 0, 5, 0}};
    Area area;
    qelEyeSpyImage image;
    qelEyeSpySet set;
};

TEST_F(EyeSpySetDrawingTest, TheFontFollowsTheNamesWidthInFont1) {
    EXPECT_EQ(quadsFor(u"aaa"), (std::pair<size_t, size_t>{3, 0}));
    // Fifteen glyphs of 10 pixels and their spacing pass 130 pixels in font1.
    EXPECT_EQ(quadsFor(u"aaaaaaaaaaaaaaa"), (std::pair<size_t, size_t>{0, 15}));
}

TEST_F(EyeSpySetDrawingTest, NothingIsDrawnWithoutAnAreaOrAFont) {
    set.addName(u"aaa");
    TargetContext target;
    set.render(target.context);
    EXPECT_TRUE(platform.quads.empty()) << "no area bound";
    area.first = nullptr;
    set.setArea(&area);
    set.render(target.context);
    EXPECT_TRUE(platform.quads.empty()) << "no font1";
    area.first = &font1.font;
    area.second = nullptr;
    EXPECT_EQ(quadsFor(u"aaaaaaaaaaaaaaa"), (std::pair<size_t, size_t>{0, 0})) << "too wide, and no font2";
}

}  // namespace
