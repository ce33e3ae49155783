// The scene's collectable items: which clicks they take, the found animation (two pulses, then
// the flight into the target rectangle at the target's size, fading out), and what the
// application hears from each kind at the click and at the end of the flight.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecordingApplication.h"
#include "RecordingItemArea.h"
#include "RecordingPlatform.h"
#include "TestImage.h"
#include "WidgetFixtures.h"
#include "qelEyeSpyItemArea.h"
#include "qelHiddenItem.h"
#include "qelSpecialItem2.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace {

// About thirty frames a second. The limit of 200 frames in runToDone is therefore 6.6 seconds of
// animation.
constexpr float kFrame = 0.033f;

// The application's item hooks, written down as text.
class ItemApplication : public RecordingApplication {
public:
    // The " item" ending records only whether an item was passed, without reading from it. The
    // expected texts rely on this: the first kind hands itself over at the click, the second kind
    // does not.
    void specialItem1Picked(int32_t x, int32_t y, qelSpecialItem1 *item) override {
        calls.push_back("special1 picked " + std::to_string(x) + "," + std::to_string(y) + (item ? " item" : ""));
    }
    void specialItem1Found(bool announce, qelSpecialItem1 *item) override {
        calls.push_back(std::string("special1 found ") + (announce ? "1" : "0") + (item ? " item" : ""));
    }
    void specialItem2Picked(int32_t x, int32_t y, qelSpecialItem2 *item) override {
        calls.push_back("special2 picked " + std::to_string(x) + "," + std::to_string(y) + (item ? " item" : ""));
    }
    void specialItem2Found(int32_t count, qelSpecialItem2 *item) override {
        calls.push_back("special2 found " + std::to_string(count) + (item ? " item" : ""));
    }
    void hiddenItemPicked(int32_t x, int32_t y) override {
        calls.push_back("hidden picked " + std::to_string(x) + "," + std::to_string(y));
    }
    void hiddenItemFound(qelHiddenItem *item, int32_t count) override {
        calls.push_back(std::string("hidden found ") + (item ? "item " : "") + std::to_string(count));
    }
    // One list for all the hooks, so a comparison also checks the order of the calls and that no
    // other kind's hook was called.
    std::vector<std::string> calls;
};

// An item of 20 x 40 at 100, 200 in the object layer, two containers below the area; its
// picture's top left 5 x 5 pixels are transparent.
class Scene {
public:
    // The item's ownership passes from the unique_ptr to the raw pointer and then to the tree
    // below the area.
    explicit Scene(std::unique_ptr<qelSpecialItem1> made) : image(20, 40), item(made.release()) {
        for (int32_t y = 0; y < 5; ++y)
            for (int32_t x = 0; x < 5; ++x) image.setPixel(x, y, 0x00ffffffu);
        item->setTexture(&texture);
        item->setRect(100, 200, 20, 40, false);
        item->setOwner(&application);
        area->addChild(scene);
        scene->addChild(layer);
        // This plain control comes first so that the item stands at index 1. An item put back at
        // the front of the layer would then be noticed.
        layer->addChild(before);
        layer->addChild(item);
    }
    // Deleting the area here, before the members are destroyed, means the item goes while the
    // texture and the application it points to still exist. A container that a test takes out of
    // the tree is not reached from here, and the test has to delete it itself.
    ~Scene() { delete area; }
    // Frames until the item is done; the states it went through.
    std::vector<int32_t> runToDone() {
        // A state is written down when it differs from the last one, looked at before each update,
        // so one that starts and ends within a single update is not listed. The frame limit keeps
        // a stuck animation from hanging the test; the final state is added after the loop whether
        // or not it is kDone.
        std::vector<int32_t> states;
        for (int frame = 0; frame < 200 && item->state() != qelSpecialItem1::kDone; ++frame) {
            if (states.empty() || states.back() != int32_t(item->state())) states.push_back(int32_t(item->state()));
            item->update(kFrame);
        }
        states.push_back(int32_t(item->state()));
        return states;
    }

    RecordingPlatform platform;
    ItemApplication application;
    TestImage image;
    // Declared after the image because members are built in that order and the texture is made
    // from the image's data.
    xuiTexture texture{image.get()};
    RecordingItemArea *area = new RecordingItemArea;
    xuiContainer *scene = new xuiContainer, *layer = new xuiContainer;
    xuiControl *before = new xuiControl;
    qelSpecialItem1 *item;
};

// The kinds are narrower than the C++ inheritance: the other two classes derive from
// qelSpecialItem1 but do not answer to its kind. Code that looks items up by kind depends on this,
// or it would take one sort for another.
TEST(SpecialItemTest, KindsAnswered) {
    qelSpecialItem1 first;
    qelSpecialItem2 second;
    qelHiddenItem hidden;
    EXPECT_TRUE(first.isKindOf(kKindSpecialItem1));
    EXPECT_FALSE(second.isKindOf(kKindSpecialItem1)) << "a search for the first kind finds only the first kind";
    EXPECT_TRUE(second.isKindOf(kKindSpecialItem2));
    EXPECT_FALSE(hidden.isKindOf(kKindSpecialItem1));
    EXPECT_TRUE(hidden.isKindOf(kKindHiddenItem));
    for (const xuiNode *node : std::vector<const xuiNode *>{&first, &second, &hidden})
        EXPECT_TRUE(node->isKindOf(kKindImage) && node->isKindOf(kKindControl));
    // The interface is reached from a base pointer by dynamic_cast, the way the flight test below
    // tells a hidden item from the other kinds.
    EXPECT_TRUE(dynamic_cast<qelHiddenItemInterface *>(static_cast<qelSpecialItem1 *>(&hidden)));
}

TEST(SpecialItemTest, OnlyALeftClickOnAnOpaquePixelOfAnIdleItemIsTaken) {
    struct Case {
        xuiEventType type;
        uint8_t button;
        int32_t x, y;
        bool taken;
    };
    // The rectangle includes its left and top edges and excludes the right and bottom ones: x runs
    // from 100 to 119 and y from 200 to 239. The point 100, 205 is in the first column, just below
    // the transparent 5 x 5 corner, and so is taken.
    const Case cases[] = {
        {xuiEventMouseButtonDown, 1, 110, 220, true},  {xuiEventMouseButtonDown, 1, 100, 205, true},
        {xuiEventMouseButtonDown, 1, 102, 202, false},  // transparent pixel
        {xuiEventMouseButtonDown, 1, 120, 220, false},  // right edge
        {xuiEventMouseButtonDown, 1, 110, 240, false},  // bottom edge
        {xuiEventMouseButtonDown, 1, 99, 220, false},  {xuiEventMouseButtonDown, 3, 110, 220, false},
        {xuiEventMouseButtonUp, 1, 110, 220, false},   {xuiEventMouseMotion, 1, 110, 220, false},
    };
    for (const Case &c : cases) {
        // A fresh scene for each case, since a click that is taken leaves the item running and it
        // would refuse the next one.
        Scene s(std::make_unique<qelSpecialItem1>());
        EXPECT_EQ(s.item->handleEvent(mouseButton(c.type, c.x, c.y, c.button)), c.taken) << c.x << "," << c.y;
        EXPECT_EQ(s.item->state(), c.taken ? qelSpecialItem1::kGrowing : qelSpecialItem1::kIdle);
        // The application hears of the pick during handleEvent itself, before any update, and
        // hears nothing of a refused click.
        EXPECT_EQ(s.application.calls.size(), c.taken ? 1u : 0u);
    }
    Scene s(std::make_unique<qelSpecialItem1>());
    ASSERT_TRUE(s.item->handleEvent(mouseDown(110, 220)));
    EXPECT_FALSE(s.item->handleEvent(mouseDown(110, 220))) << "a second click while it runs";
    Scene bare(std::make_unique<qelSpecialItem1>());
    bare.item->setTexture(nullptr);
    EXPECT_FALSE(bare.item->handleEvent(mouseDown(110, 220))) << "no picture, no click";
}

TEST(SpecialItemTest, EachKindPulsesTwiceThenFliesIntoItsTargetAndTellsTheApplication) {
    // make is a plain function pointer, so the lambdas capture nothing and the derived kinds are
    // converted to the base pointer type explicitly. The second kind gets an empty target, which
    // shows that the flight also ends properly on a rectangle without size.
    struct Case {
        std::unique_ptr<qelSpecialItem1> (*make)();
        xuiRect target;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {[] { return std::make_unique<qelSpecialItem1>(); },
         xuiRect(900, 20, 30, 60),
         {"special1 picked 110,220 item", "special1 found 1 item"}},
        {[] { return std::unique_ptr<qelSpecialItem1>(std::make_unique<qelSpecialItem2>()); },
         xuiRect(),
         {"special2 picked 110,220", "special2 found 1 item"}},
        {[] { return std::unique_ptr<qelSpecialItem1>(std::make_unique<qelHiddenItem>()); },
         xuiRect(71, 484, 58, 34),
         {"hidden picked 110,220", "hidden found item 1"}},
    };
    for (const Case &c : cases) {
        Scene s(c.make());
        // A hidden item takes its target through its interface, the others through the item class.
        // It must be set before the click, as the flight follows from there without another call.
        if (auto *hidden = dynamic_cast<qelHiddenItemInterface *>(s.item))
            hidden->setFlightTarget(c.target);
        else
            s.item->setFlightTarget(c.target);
        ASSERT_TRUE(s.item->handleEvent(mouseDown(110, 220)));
        EXPECT_EQ(s.application.calls.size(), 1u) << "told at the click";
        EXPECT_EQ(s.item->parent(), s.area) << "drawn above the scene";
        // The layer is remembered when the item moves up to the area, which is what lets
        // returnHome put it back later.
        EXPECT_EQ(s.item->homeParent(), s.layer);
        // The area gets the rectangle the item had at the click, before any growth has changed it.
        EXPECT_EQ(s.area->successes, (std::vector<xuiRect>{xuiRect(100, 200, 20, 40)}));

        // Two frames are enough to see growth but still lie within the first pulse, so the list of
        // states below begins with 1.
        s.item->update(kFrame);
        s.item->update(kFrame);
        EXPECT_GT(s.item->animationScale(), 1.0f);
        EXPECT_LT(s.item->rect().x, 100) << "grown about the place it was clicked at";
        // The two pairs of 1 and 2 are the pulses, 4 is the flight and 6 is kDone, where the loop
        // stops.
        EXPECT_EQ(s.runToDone(), (std::vector<int32_t>{1, 2, 1, 2, 4, 6}));
        EXPECT_EQ(s.item->rect(), c.target) << "the flight ends on the target, at its size";
        EXPECT_FLOAT_EQ(s.item->alpha(), 0.0f);
        EXPECT_EQ(s.item->flags() & 14, 0);
        EXPECT_EQ(s.application.calls, c.calls);
        // One more update after the end must not report the find again, so the count stays at one
        // call for the click and one for the flight.
        s.item->update(kFrame);
        EXPECT_EQ(s.application.calls.size(), 2u) << "told once";
    }
}

TEST(SpecialItemTest, WithoutOwnerOrAreaTheAnimationStillRuns) {
    Scene s(std::make_unique<qelHiddenItem>());
    s.item->setOwner(nullptr);
    // Cuts the layer off from the area, so the item finds no area among its parents when it is
    // clicked. It also takes the layer out of what the scene's destructor deletes.
    s.scene->removeChild(s.layer);
    ASSERT_TRUE(s.item->handleEvent(mouseDown(110, 220)));
    EXPECT_EQ(s.item->parent(), s.layer) << "no area above it: it stays in its layer";
    s.runToDone();
    EXPECT_EQ(s.item->state(), qelSpecialItem1::kDone);
    // Without an owner neither the click nor the end of the flight has anyone to tell, yet the
    // item still has to reach kDone.
    EXPECT_TRUE(s.application.calls.empty());
    // Comes last because the item still hangs in this layer and goes with it; the checks above
    // read the item.
    delete s.layer;
}

TEST(SpecialItemTest, ACollectedItemGoesBackToItsPlaceInTheScene) {
    Scene s(std::make_unique<qelSpecialItem1>());
    // Before a click there is no remembered home, and the call must leave the item alone instead
    // of moving it.
    s.item->returnHome();
    EXPECT_EQ(s.layer->indexOf(s.item), 1) << "never clicked: left where it is";
    s.item->handleEvent(mouseDown(110, 220));
    // A single frame leaves the item in the middle of its first pulse, so the return is tested on
    // a running animation and not only on a finished one.
    s.item->update(kFrame);
    s.item->returnHome();
    EXPECT_EQ(s.item->parent(), s.layer);
    EXPECT_EQ(s.layer->indexOf(s.item), 1);
    // Only the scene container is left in the area, so the item was really taken out of it and
    // does not hang in two places.
    EXPECT_EQ(s.area->childCount(), 1);
    // The remembered home is cleared with the return, which brings the item back to the state of
    // one never clicked.
    EXPECT_EQ(s.item->homeParent(), nullptr);
}

}  // namespace
