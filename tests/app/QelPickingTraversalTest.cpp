// The cursor's pick: images, checkboxes and sliders by their opaque pixels, buttons by their
// rectangle, the eye-spy playlist and hidden nodes never.
#include <gtest/gtest.h>

#include <memory>

#include "RecordingPlatform.h"
#include "TestImage.h"
#include "qelKind.h"
#include "qelPickingTraversal.h"
#include "xuiButton.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiSlider.h"
#include "xuiTexture.h"

namespace {

// A container that answers the playlist's kind, as the scene's playlist does.
class PlaylistLike : public xuiContainer {
public:
    bool isKindOf(int32_t kind) const override { return kind == kKindEyeSpyPlaylist || xuiContainer::isKindOf(kind); }
};

// From the bottom up: a button, a checkbox, a slider, an image with a clear pixel at (5, 5), a
// playlist over all of them with an opaque image inside, each 20 x 20 at the origin unless moved.
class PickingTraversalTest : public ::testing::Test {
protected:
    PickingTraversalTest() : opaque(20, 20, 0xff808080u), holed(20, 20, 0xff808080u), clear(20, 20, 0) {
        holed.setPixel(5, 5, 0);
        opaqueTexture = std::make_unique<xuiTexture>(opaque.get());
        holedTexture = std::make_unique<xuiTexture>(holed.get());
        clearTexture = std::make_unique<xuiTexture>(clear.get());
        root = new xuiContainer();
        holder.addChild(root);
        add(button = new xuiButton(), 0);
        button->setTexture(clearTexture.get(), 0);  // a face clear everywhere still picks the button
        add(checkbox = new xuiCheckbox(), 40);
        checkbox->setTexture(holedTexture.get(), xuiCheckbox::kOff);
        add(slider = new xuiSlider(), 80);
        slider->setBackTexture(clearTexture.get());
        slider->setKnobTexture(holedTexture.get(), xuiSlider::kKnobNormal);
        add(image = new xuiImage(), 0);
        image->setTexture(holedTexture.get());
        add(playlist = new PlaylistLike(), 0);
        auto *inside = new xuiImage();
        inside->setTexture(opaqueTexture.get());
        inside->setRect(0, 0, 200, 20, false);
        playlist->addChild(inside);
    }
    void add(xuiControl *control, int32_t x) {
        control->setRect(x, 0, 20, 20, false);
        control->setFlags(xuiNode::kNodeFlagsAll);
        root->addChild(control);
    }
    xuiNode *pick(int32_t x, int32_t y, int32_t depth = -1) { return qelPickingTraversal().pick(root, x, y, depth); }

    RecordingPlatform platform;
    TestImage opaque, holed, clear;
    std::unique_ptr<xuiTexture> opaqueTexture, holedTexture, clearTexture;
    xuiContainer holder;
    xuiContainer *root = nullptr;
    xuiButton *button = nullptr;
    xuiCheckbox *checkbox = nullptr;
    xuiSlider *slider = nullptr;
    xuiImage *image = nullptr;
    PlaylistLike *playlist = nullptr;
};

TEST_F(PickingTraversalTest, EachKindByItsOwnTest) {
    const struct {
        const char *name;
        int32_t x, y;
        xuiNode *expected;
    } rows[] = {
        {"opaque image pixel", 2, 2, image},
        {"image hole shows the button below", 5, 5, button},
        {"checkbox opaque in its state", 42, 2, checkbox},
        {"checkbox hole", 45, 5, nullptr},
        {"slider knob opaque, back clear", 82, 2, slider},
        {"slider clear on both", 85, 5, nullptr},
        {"beside everything", 150, 50, nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pick(row.x, row.y), row.expected);
    }
}

TEST_F(PickingTraversalTest, HiddenNodesStatesAndDepth) {
    image->setFlag(xuiNode::kNodeFlagRender, false);
    EXPECT_EQ(pick(2, 2), button);
    checkbox->setState(xuiCheckbox::kOn);  // no texture for that state
    EXPECT_EQ(pick(42, 2), nullptr);
    // The root's children stand at depth 0: a limit of 0 reaches none of them.
    EXPECT_EQ(pick(2, 2, 0), nullptr);
    EXPECT_EQ(pick(2, 2, 1), button);
}

}  // namespace
