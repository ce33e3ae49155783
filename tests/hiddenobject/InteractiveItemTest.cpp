// The use-and-drag items of a scene: the pick-up into the area, the item following the mouse,
// the use on its end item, a drop elsewhere refused and the flight back to where the item was
// taken from, the drag item carried instead of its start item, and the list entry's name pulse.
#include <gtest/gtest.h>

#include <vector>

#include "RecordingItemArea.h"
#include "RecordingPlatform.h"
#include "TestImage.h"
#include "WidgetFixtures.h"
#include "qelEyeSpyItemArea.h"
#include "qelEyeSpySetArea.h"
#include "qelInteractiveDragItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "xuiContainer.h"
#include "xuiEvent.h"
#include "xuiTexture.h"

namespace {

// The flight back takes 0.25 s: four of these frames make 0.132 s, still on the way, and eight
// make 0.264 s, past the end.
constexpr float kFrame = 0.033f;

// A layer of the scene with an image before and after the start item and its end item; the
// start item (40 x 20 at 50, 60) belongs to an interactive entry. The end item's picture is
// wholly transparent: a drop is tested on its rectangle only.
class Scene {
public:
    Scene() : startImage(40, 20), endImage(100, 80, 0u), dragImage(30, 10) {
        start->setTexture(&startTexture);
        start->setRect(50, 60, 40, 20, false);
        end->setTexture(&endTexture);
        end->setRect(300, 200, 100, 80, false);
        start->setEndItem(end);
        // The order matters: the start item is child 1 of four, and the flight back must return it
        // to that index.
        for (xuiControl *child : std::vector<xuiControl *>{before, start, after, end}) layer->addChild(child);
        // The link is made in both directions: the entry lists the item, and the item knows the
        // entry whose name it sets pulsing.
        set.addImage(start);
        start->setSet(&set);
    }
    ~Scene() {
        // A drag item that was never put into the layer has no parent and is deleted here.
        // Otherwise it goes with the container that holds it, as do the start item, the end item
        // and the plain images, so deleting it here too would free it twice.
        if (!drag->parent()) delete drag;
        delete area;
        delete layer;
    }
    // A drag item (30 x 10 at 600, 500) carried instead of the start item, with its own end item.
    void addDragItem() {
        drag->setTexture(&dragTexture);
        drag->setRect(600, 500, 30, 10, false);
        // The drag item begins hidden and without events; the pick-up is what turns it on.
        drag->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
        drag->setStartItem(start);
        drag->setEndItem(end);
        start->setDragItem(drag);
        // From here the end item is reached only through the drag item, so tests with a drag item
        // cannot pass by way of the start item's own link.
        start->setEndItem(nullptr);
        layer->addChild(drag);
    }
    void run(qelInteractiveStartItem *item, float seconds) {
        // The loop rounds up to whole frames: 0.1 s makes four updates (0.132 s) and 0.3 s makes
        // ten (0.33 s), so a fade of 0.1 s or a flight of 0.25 s is over afterwards. Updates left
        // over after the end must change nothing.
        for (float t = 0.0f; t < seconds; t += kFrame) item->update(kFrame);
    }

    RecordingPlatform platform;
    TestImage startImage, endImage, dragImage;
    // The textures are built from the images' pointers, and members are initialised in the order
    // they are declared, so the images must stay above them.
    xuiTexture startTexture{startImage.get()}, endTexture{endImage.get()}, dragTexture{dragImage.get()};
    RecordingItemArea *area = new RecordingItemArea;
    xuiContainer *layer = new xuiContainer;
    qelEyeSpyImage *before = new qelEyeSpyImage, *after = new qelEyeSpyImage;
    qelInteractiveStartItem *start = new qelInteractiveStartItem;
    qelInteractiveEndItem *end = new qelInteractiveEndItem;
    qelInteractiveDragItem *drag = new qelInteractiveDragItem;
    qelInteractiveSet set;
};

TEST(InteractiveItemTest, KindsAnsweredAndStored) {
    qelInteractiveStartItem start;
    qelInteractiveDragItem drag;
    qelInteractiveEndItem end;
    EXPECT_TRUE(start.isKindOf(kKindInteractiveStartItem));
    EXPECT_FALSE(start.isKindOf(kKindEyeSpyImage)) << "a plain set never lists it";
    // The stored kind and the answer to isKindOf are two different things for a drag item, so code
    // that compares kind() directly cannot tell it from a start item.
    EXPECT_EQ(drag.kind(), kKindInteractiveStartItem) << "its node holds the start item's kind";
    EXPECT_FALSE(drag.isKindOf(kKindInteractiveStartItem)) << "but a search by that kind passes it over";
    EXPECT_TRUE(drag.isKindOf(kKindInteractiveDragItem));
    EXPECT_TRUE(end.isKindOf(kKindInteractiveEndItem));
    EXPECT_FALSE(end.isKindOf(kKindInteractiveItem));
    EXPECT_TRUE(qelInteractiveItem().isKindOf(kKindInteractiveItem));
    // Whatever they answer about the interactive kinds, all three still answer to image and
    // control.
    for (const xuiNode *node : std::vector<const xuiNode *>{&start, &drag, &end})
        EXPECT_TRUE(node->isKindOf(kKindImage) && node->isKindOf(kKindControl));
    qelInteractiveSet set;
    EXPECT_TRUE(set.isKindOf(kKindInteractiveSet));
    EXPECT_FALSE(set.isKindOf(kKindEyeSpySet)) << "the plain entries' score steps skip it";
}

TEST(InteractiveItemTest, PickedUpItFollowsTheMouseAndIsUsedOnItsEndItem) {
    Scene s;
    s.start->onFound(s.area);
    EXPECT_EQ(s.area->states, (std::vector<qelEyeSpyAreaState>{qelEyeSpySetArea::kItemHeld}));
    // The pick-up moves the item itself from the layer into the area, which is why the layer drops
    // from four children to three.
    EXPECT_EQ(s.start->parent(), s.area);
    EXPECT_EQ(s.layer->childCount(), 3);
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemHeld);
    EXPECT_TRUE(s.start->held());
    EXPECT_FALSE(s.start->found()) << "the pick-up completes nothing";
    EXPECT_EQ(s.set.state(), qelInteractiveSet::kItemHeld);

    // The event is used but reported as not handled. The item is 40 x 20, so its corner lands at
    // 200 - 20 and 100 - 10.
    EXPECT_FALSE(s.start->handleEvent(mouseMotion(200, 100)));
    EXPECT_EQ(s.start->rect(), xuiRect(180, 90, 40, 20)) << "centred on the mouse";

    // A right click on the end item does nothing; a left one on a transparent pixel uses it.
    s.start->handleEvent(mouseDown(350, 240, 3));
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemHeld);
    EXPECT_FALSE(s.start->handleEvent(mouseDown(350, 240)));
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemUsed);
    EXPECT_TRUE(s.start->done());
    EXPECT_TRUE(s.start->found());
    EXPECT_EQ(s.area->states.back(), qelEyeSpySetArea::kPlaying);
    // The whole course from pick-up to use, with the right click in between, leaves a single
    // notice.
    EXPECT_EQ(s.area->notices, 1);
    EXPECT_EQ(s.area->used, (std::vector<qelInteractiveStartItem *>{s.start}));
    // The only sound these tests look for is the one for a refused drop, so a use must leave the
    // list empty.
    EXPECT_TRUE(s.area->sounds.empty());

    // The end item fades in over 0.1 s; the item fades out, then hides and finishes.
    EXPECT_TRUE(s.end->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_FLOAT_EQ(s.end->alpha(), 0.0f);
    // Three frames make 0.099 s, just short of the fade's 0.1 s, so the fourth is needed. It
    // overshoots, and alpha must stop at 1.
    for (int frame = 0; frame < 4; ++frame) s.end->update(kFrame);
    EXPECT_FLOAT_EQ(s.end->alpha(), 1.0f);
    EXPECT_FALSE(s.start->handleEvent(mouseDown(350, 240))) << "a used item takes no more events";
    s.run(s.start, 0.1f);
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemFinished);
    // Fading out is not enough: a finished item must neither draw, step nor take events.
    EXPECT_EQ(s.start->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0);
    EXPECT_EQ(s.set.state(), qelEyeSpySet::kDimming) << "its entry's only item is done";
}

TEST(InteractiveItemTest, AnEndItemThatVanishesIsHiddenAtOnce) {
    Scene s;
    s.end->setDisplayOnActive(false);
    s.start->onFound(s.area);
    // The corner point 300, 200 belongs to the end item's rectangle, so this click is a use.
    s.start->handleEvent(mouseDown(300, 200));
    EXPECT_EQ(s.end->flags() & (xuiNode::kNodeFlagsUpdateRender), 0);
}

TEST(InteractiveItemTest, ADropOutsideThePlaceItWasTakenFromSendsItBack) {
    struct Case {
        int32_t x, y;
        bool back;
    };
    // The place it was taken from is 50, 60, 40 x 20, its edges included.
    const Case cases[] = {{90, 70, false}, {91, 70, true}, {50, 60, false},   {49, 60, true},
                          {70, 80, false}, {70, 81, true}, {399, 279, false},  // on the end item: used
                          {400, 240, true}};
    for (const Case &c : cases) {
        Scene s;
        s.start->onFound(s.area);
        s.start->handleEvent(mouseDown(c.x, c.y));
        // The test works out the end item's area by itself, with the right and bottom edges left
        // out.
        const bool onEnd = c.x >= 300 && c.x < 400 && c.y >= 200 && c.y < 280;
        const qelInteractiveItem::ItemState state =
            c.back ? qelInteractiveItem::kItemFlyingBack
                   : (onEnd ? qelInteractiveItem::kItemUsed : qelInteractiveItem::kItemHeld);
        EXPECT_EQ(s.start->itemState(), state) << c.x << "," << c.y;
        EXPECT_EQ(s.area->sounds,
                  c.back ? std::vector<int32_t>{qelEyeSpyItemArea::kNotFoundSound} : std::vector<int32_t>{})
            << c.x << "," << c.y;
        if (c.back) {
            EXPECT_EQ(s.area->states.back(), qelEyeSpySetArea::kPlaying);
            EXPECT_EQ(s.area->notices, 1);
            EXPECT_EQ(s.set.state(), qelEyeSpySet::kAppearDelayed) << "the name stops pulsing";
            EXPECT_FLOAT_EQ(s.set.alpha(), 1.0f);
        }
    }
}

TEST(InteractiveItemTest, TheFlightBackEndsWhereTheItemWasTakenFrom) {
    Scene s;
    s.start->onFound(s.area);
    // The motion puts the item's corner at 230, 150, which is where the flight starts. A click
    // alone is not relied on to move it.
    s.start->handleEvent(mouseMotion(250, 160));
    s.start->handleEvent(mouseDown(250, 160));
    ASSERT_EQ(s.start->itemState(), qelInteractiveItem::kItemFlyingBack);
    EXPECT_TRUE(s.start->held()) << "still held while it flies";
    for (int frame = 0; frame < 4; ++frame) s.start->update(kFrame);
    // 0.132 of 0.25 s from 230, 150 toward 50, 60.
    EXPECT_EQ(s.start->rect().x, int32_t(230.0f - 180.0f * (0.132f / 0.25f)));
    EXPECT_EQ(s.start->parent(), s.area);
    // Eight frames pass the flight's 0.25 s. Only at its end does the item leave the area, go back
    // to its layer and become idle.
    for (int frame = 0; frame < 4; ++frame) s.start->update(kFrame);
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemIdle);
    EXPECT_FALSE(s.start->held());
    EXPECT_EQ(s.start->rect(), xuiRect(50, 60, 40, 20));
    EXPECT_EQ(s.start->parent(), s.layer);
    EXPECT_EQ(s.layer->indexOf(s.start), 1) << "at its place among its siblings";
    EXPECT_TRUE(s.start->hasFlags(xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents));

    // It can be picked up again; siblings that left the layer meanwhile leave its index in range.
    s.start->onFound(s.area);
    s.start->handleEvent(mouseDown(700, 700));
    // The siblings leave while the item is in flight. The index it remembers, 1, is then past the
    // end of the empty layer and has to be brought down to 0.
    for (xuiControl *sibling : std::vector<xuiControl *>{s.before, s.after, s.end}) s.layer->removeChild(sibling);
    s.run(s.start, 0.3f);
    EXPECT_EQ(s.layer->indexOf(s.start), 0);
    // The end item is about to be deleted while the start item lives on until the scene ends, so
    // the link is cut first. Once removed from the layer, the siblings are no longer deleted with
    // it, and the test does so itself.
    s.start->setEndItem(nullptr);
    for (xuiControl *sibling : std::vector<xuiControl *>{s.before, s.after, s.end}) delete sibling;
}

TEST(InteractiveItemTest, AnItemOutOfOrderIsRefusedOnItsEndItem) {
    Scene s;
    // The mark outranks the place: a drop right on the end item is refused with the same sound and
    // flight as a drop anywhere else.
    s.start->setOutOfOrder(true);
    s.start->onFound(s.area);
    s.start->handleEvent(mouseDown(350, 240));
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemFlyingBack);
    EXPECT_EQ(s.area->sounds, (std::vector<int32_t>{qelEyeSpyItemArea::kNotFoundSound}));
    EXPECT_TRUE(s.area->used.empty());
}

TEST(InteractiveItemTest, ADragItemIsCarriedInsteadOfItsStartItem) {
    Scene s;
    s.addDragItem();
    // No motion event comes before the check, so the drag item must take its first place from the
    // platform's mouse: 400 - 15 and 300 - 5.
    s.platform.mouseX = 400;
    s.platform.mouseY = 300;
    s.start->onFound(s.area);
    EXPECT_EQ(s.start->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0)
        << "the start item stays hidden in the scene";
    EXPECT_EQ(s.start->parent(), s.layer);
    EXPECT_TRUE(s.start->held());
    EXPECT_EQ(s.drag->parent(), s.area);
    // The drag item was given no entry of its own; it takes over the start item's at the pick-up.
    EXPECT_EQ(s.drag->set(), &s.set);
    EXPECT_EQ(s.drag->rect(), xuiRect(385, 295, 30, 10)) << "centred on the mouse";
    EXPECT_TRUE(s.drag->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_EQ(s.drag->itemState(), qelInteractiveItem::kItemHeld);

    // Refused: the drag item flies back to its own place and gives the start item back.
    s.drag->handleEvent(mouseDown(700, 700));
    s.run(s.drag, 0.3f);
    EXPECT_EQ(s.drag->parent(), s.layer);
    EXPECT_EQ(s.drag->rect(), xuiRect(600, 500, 30, 10));
    // Back in its own place the drag item is hidden again, and the start item is the one that can
    // be seen and clicked.
    EXPECT_EQ(s.drag->flags() & xuiNode::kNodeFlagsUpdateRenderEvents, 0);
    EXPECT_FALSE(s.start->held());
    EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemIdle);
    EXPECT_TRUE(s.start->hasFlags(xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents));

    // The start item's order decides; the use marks both.
    s.start->setOutOfOrder(true);
    s.start->onFound(s.area);
    s.drag->handleEvent(mouseDown(350, 240));
    EXPECT_EQ(s.drag->itemState(), qelInteractiveItem::kItemFlyingBack);
    // The flight has to end before the next pick-up, because its end is what makes the start item
    // idle again.
    s.run(s.drag, 0.3f);
    s.start->setOutOfOrder(false);
    s.start->onFound(s.area);
    s.drag->handleEvent(mouseDown(350, 240));
    EXPECT_EQ(s.area->used.back(), s.drag);
    // The cast gives the braced list a single element type, since the drag item's pointer type
    // differs from the start item's.
    for (qelInteractiveStartItem *item : {static_cast<qelInteractiveStartItem *>(s.drag), s.start}) {
        EXPECT_EQ(item->itemState(), qelInteractiveItem::kItemUsed);
        EXPECT_TRUE(item->done() && item->found());
    }
}

TEST(InteractiveItemTest, ADoneItemShowsItsEndItemsUsedLook) {
    for (const bool displayOn : {true, false}) {
        Scene s;
        s.end->setDisplayOnActive(displayOn);
        // The end item starts with the opposite of the look expected, so the check passes only if
        // setDone really changes it.
        s.end->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, !displayOn);
        s.start->setDone(true);
        EXPECT_EQ(s.end->hasFlags(xuiNode::kNodeFlagsUpdateRender), displayOn);
        // Setting the item done directly skips the pick-up and the fade: it is finished at once
        // and counts as both held and found.
        EXPECT_EQ(s.start->itemState(), qelInteractiveItem::kItemFinished);
        EXPECT_TRUE(s.start->held() && s.start->found());
    }
    // A start item with a drag item shows the drag item's end item.
    Scene s;
    s.addDragItem();
    s.end->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    // The start item has no end item of its own here, so the call must go through the drag item to
    // reach it.
    s.start->setDone(true);
    EXPECT_TRUE(s.end->hasFlags(xuiNode::kNodeFlagRender));
}

TEST(InteractiveSetTest, TheNamePulsesWhileAnItemIsHeld) {
    qelInteractiveSet set;
    // Letting go of an item that was never held leaves the entry's state as it was.
    set.setItemHeld(false);
    EXPECT_EQ(set.state(), qelEyeSpySet::kAppearDelayed);
    set.setItemHeld(true);
    ASSERT_EQ(set.state(), qelInteractiveSet::kItemHeld);
    // Alpha moves by 1 a second between 1 and 0.5: down to 0.5 in half a second, back up in the
    // next half, then down again, so the last step gives 1 - 0.125 = 0.875.
    const struct {
        float dt, alpha;
    } steps[] = {{0.25f, 0.75f}, {0.25f, 0.5f}, {0.25f, 0.75f}, {0.25f, 1.0f}, {0.125f, 0.875f}};
    for (const auto &step : steps) {
        set.update(step.dt);
        EXPECT_NEAR(set.alpha(), step.alpha, 1e-5f);
    }
    // A second hold must not restart the pulse, or alpha would jump back to 1 here.
    set.setItemHeld(true);
    EXPECT_NEAR(set.alpha(), 0.875f, 1e-5f) << "already pulsing";
    set.setItemHeld(false);
    EXPECT_EQ(set.state(), qelEyeSpySet::kAppearDelayed);
    EXPECT_FLOAT_EQ(set.alpha(), 1.0f);
}

TEST(InteractiveSetTest, AMultiStepEntryOfTwoShowsTheStepToDo) {
    struct Case {
        bool skipDone, firstDone, secondDone;
        bool firstShown, secondShown;
    };
    // Without skipping, only the first step shows, done or not. With skipping, the first step
    // shows until it is done and the second takes its place, also when both are done. If only the
    // second is done, both show: the step still to do and the one already completed.
    const Case cases[] = {
        {false, false, false, true, false}, {false, true, false, true, false}, {true, false, false, true, false},
        {true, true, false, false, true},   {true, true, true, false, true},   {true, false, true, true, true},
    };
    for (const Case &c : cases) {
        qelInteractiveStartItem first, second;
        first.setDone(c.firstDone);
        second.setDone(c.secondDone);
        qelInteractiveSet set;
        set.setMultiStep(true);
        set.addImage(&first);
        set.addImage(&second);
        set.showImages(c.skipDone);
        EXPECT_EQ(first.hasFlags(xuiNode::kNodeFlagsUpdateRender), c.firstShown)
            << c.skipDone << c.firstDone << c.secondDone;
        EXPECT_EQ(second.hasFlags(xuiNode::kNodeFlagsUpdateRender), c.secondShown)
            << c.skipDone << c.firstDone << c.secondDone;
        // Setting an image done also marks it found, so the step follows firstDone. An index past
        // the last step is answered false.
        EXPECT_EQ(set.stepFound(0), c.firstDone);
        EXPECT_FALSE(set.stepFound(2));
    }
    // Not multi-step: every image not done shows.
    qelInteractiveStartItem first, second;
    second.setDone(true);
    // Hidden by hand first, so that the check below can see showImages turn it on.
    second.setFlag(xuiNode::kNodeFlagsUpdateRender, false);
    qelInteractiveSet set;
    set.addImage(&first);
    set.addImage(&second);
    // With false, done images are not passed over, so the second one shows again although it is
    // done.
    set.showImages(false);
    EXPECT_TRUE(second.hasFlags(xuiNode::kNodeFlagsUpdateRender));
}

TEST(InteractiveSetTest, AnEntryShownAsUsedShowsOnlyItsEndItemsLook) {
    Scene s;
    qelInteractiveEndItem vanishing;
    qelInteractiveStartItem second;
    vanishing.setDisplayOnActive(false);
    second.setEndItem(&vanishing);
    s.set.addImage(&second);
    // The end item is hidden beforehand so that its showing can only come from showAsUsed. The
    // second item's end item is of the vanishing sort and must stay dark, so one call covers both
    // looks.
    s.end->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    s.set.showAsUsed();
    EXPECT_FALSE(s.start->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(second.hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_TRUE(s.end->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(vanishing.hasFlags(xuiNode::kNodeFlagRender));
}

}  // namespace
