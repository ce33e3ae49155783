// Which object takes a click in the scene: slot order, then list order, with the real alpha
// pictures of the demo scenes deciding what a point on an object's rectangle is.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AlphaPoints.h"
#include "PackedArchiveTest.h"
#include "qelObjectClick.h"
#include "xmlParser.h"
#include "xuiImage.h"
#include "xuiTexture.h"

namespace {

using Image = qelObjectClick::Image;
using Outcome = qelObjectClick::Outcome;

// Two overlapping objects per set in slots 0 to 2; the scripted hit test says which are opaque.
TEST(ObjectClickTest, FirstOpaqueUnfoundImageBySlotThenListOrder) {
    struct Row {
        const char *name;
        std::vector<qelObjectClick::Slot> slots;
        std::vector<std::pair<int32_t, int32_t>> opaque;
        Outcome outcome;
        int32_t slot, image;
    };
    const std::vector<Image> two = {Image::unfound, Image::unfound};
    const Row rows[] = {
        {"slot order first", {{two}, {two}, {two}}, {{2, 0}, {1, 1}}, Outcome::hit, 1, 1},
        {"list order within a set", {{two}, {two}}, {{0, 1}, {0, 0}}, Outcome::hit, 0, 0},
        {"found images pass", {{{Image::found, Image::unfound}}, {two}}, {{0, 0}, {1, 0}}, Outcome::hit, 1, 0},
        {"transparent everywhere", {{two}, {two}}, {}, Outcome::miss, -1, -1},
        {"empty slots pass", {{}, {}, {two}}, {{2, 1}}, Outcome::hit, 2, 1},
        {"a busy item blocks later sets", {{{Image::busyItem}}, {two}}, {{1, 0}}, Outcome::blocked, 0, -1},
        {"a busy item's own set still tried",
         {{{Image::busyItem, Image::unfound}}, {two}},
         {{0, 1}, {1, 0}},
         Outcome::hit,
         0,
         1},
        {"earlier sets before a busy item", {{two}, {{Image::busyItem}}}, {{0, 0}}, Outcome::hit, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::pair<int32_t, int32_t>> asked;
        const auto answer = qelObjectClick::pick(row.slots, [&](int32_t slot, int32_t image) {
            asked.emplace_back(slot, image);
            return std::find(row.opaque.begin(), row.opaque.end(), std::make_pair(slot, image)) != row.opaque.end();
        });
        EXPECT_EQ(answer.outcome, row.outcome);
        EXPECT_EQ(answer.slot, row.slot);
        EXPECT_EQ(answer.image, row.image);
        for (const auto &[slot, image] : asked) EXPECT_EQ(row.slots[slot].images[image], Image::unfound);
    }
}

// The findable objects of the chalet's table, each an image at its place in the scene.
class SceneObjectClickTest : public PackedArchiveTest {
protected:
    struct Object {
        std::unique_ptr<xuiTexture> texture;
        std::unique_ptr<xuiImage> image;
    };
    class Table : public xmlParser {
    public:
        void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
            if (name != u"object" || attributes.value(u"role") != u"eyespyimage") return;
            Object object{std::make_unique<xuiTexture>(), std::make_unique<xuiImage>()};
            object.texture->load(attributes.value(u"picture"));
            object.image->setTexture(object.texture.get());
            const auto number = [&](const char16_t *key) { return std::stoi(osToUtf8(attributes.value(key))); };
            object.image->setRect(number(u"x"), number(u"y"), number(u"w"), number(u"h"), false);
            objects.push_back(std::move(object));
        }
        std::vector<Object> objects;
    };
};

// A click on an object's paint hits it; a click on a see-through pixel between its paint (a gap
// the art leaves open, between a star's points or a pair of scissors' blades) misses it.
TEST_F(SceneObjectClickTest, AClickInAGapMissesItsPaintHits) {
    Table table;
    ASSERT_TRUE(table.parseFile(u"art/chalet/objects.xml", false));
    ASSERT_GT(table.objects.size(), 10u);
    // Each object in a slot of its own, the way a shown list of single-object sets stands.
    std::vector<qelObjectClick::Slot> slots(table.objects.size(), qelObjectClick::Slot{{Image::unfound}});
    const auto click = [&](std::pair<int32_t, int32_t> point) {
        return qelObjectClick::pick(slots, [&](int32_t slot, int32_t) {
            return table.objects[slot].image->containsPoint(point.first, point.second);
        });
    };
    std::vector<const xuiImage *> images;
    for (const Object &object : table.objects) images.push_back(object.image.get());
    int32_t gaps = 0;
    for (size_t i = 0; i < table.objects.size(); ++i) {
        SCOPED_TRACE(i);
        const auto outline = alphaPointOf(images, i, true);
        ASSERT_TRUE(outline);
        const auto hit = click(*outline);
        EXPECT_EQ(hit.outcome, Outcome::hit);
        EXPECT_EQ(hit.slot, static_cast<int32_t>(i));
        if (const auto hole = alphaPointOf(images, i, false)) {
            ++gaps;
            EXPECT_EQ(click(*hole).outcome, Outcome::miss);
        }
    }
    EXPECT_GT(gaps, 0);
}

}  // namespace
