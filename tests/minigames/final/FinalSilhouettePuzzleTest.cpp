// The final puzzles' objects and tray, and the final silhouette puzzle, over the real platform
// library on a picture built here: the tray's column (how many, how scaled, where, the arrows),
// an item taken out and missed back to its place in the tray, a second press while one is out,
// the eight items carried onto their silhouettes to the stage's end, and the reset; the objects'
// behaviour flags as the factory reads them.
#include <gtest/gtest.h>
#include <cstdint>

#include <memory>
#include <string>
#include <vector>

#include "../block/BlockPuzzleFixtures.h"
#include "FinalOwner.h"
#include "FolderElements.h"
#include "GameFactoryTest.h"
#include "PaintedTexture.h"
#include "qelBlockPuzzleDescriptor.h"
#include "qelFinalPuzzleDescriptor.h"
#include "qelFinalPuzzleObject.h"
#include "qelFinalPuzzleScrollItemBox.h"
#include "qelFinalSilhouettePuzzle.h"
#include "qelFinalSilhouettePuzzleObject.h"
#include "xuiButton.h"
#include "xuiDocument.h"
#include "xuiEvent.h"
#include "xuiEventTraversal.h"
#include "xuiRandom.h"
#include "xuiSFX.h"
#include "xuiUpdateTraversal.h"
#include "zeb.h"

namespace {

using Object = qelFinalPuzzleObject;
using Item = qelFinalSilhouettePuzzleObject;
using Puzzle = qelFinalSilhouettePuzzle;
using Tray = qelFinalPuzzleScrollItemBox;

// Appends one UTF-16 digit, so n has to stay within 0 to 9: numbered(u"sil", 3) gives u"sil3".
std::u16string numbered(const char16_t *name, int n) { return name + std::u16string(1, char16_t(u'0' + n)); }

// The tests drive one scene in which the tray stands beside the puzzle, not inside it. Presses and
// frame updates are applied to the scene, so they can reach both. An item therefore changes parent
// as it goes: from the objects container to the tray, to the puzzle while carried, and back to the
// tray on a miss.
class FinalSilhouettePuzzleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Runs once before the suite's first test, not before each, so the tests share one
        // binding, which TearDownTestSuite undoes.
        zebBind();
        zebStart();
    }
    static void TearDownTestSuite() { zebUnbind(); }

    void SetUp() override {
        // A fixed seed repeats the same shuffle on each run. The tests still ask the tray which
        // objects it shows instead of assuming an order.
        xuiRandomSeed(7);
        // The tray look is 60 pixels square and the drag look 80, so a test can tell from an
        // item's width which of them is in use.
        paint(itemLook, 60, 60, 0xffc08040);
        paint(dragLook, 80, 80, 0xffe0a060);
        paint(silhouetteLook, 80, 80, 0xff202020);
        scene = new xuiContainer();
        scene->setRect(0, 0, 1024, 768, false);
        document.addChild(scene);
        puzzle = new Puzzle();
        puzzle->setRect(0, 0, 1024, 768, false);
        puzzle->setOwner(&owner);
        scene->addChild(puzzle);
        objects = new xuiContainer();
        objects->setId(u"objects");
        puzzle->addChild(objects);
        for (int i = 1; i <= Puzzle::kItems; ++i) {
            auto *silhouette = new xuiImage();
            silhouette->setId(numbered(u"sil", i));
            silhouette->setTexture(&silhouetteLook);
            // The silhouettes run from x = 90 to x = 800 with 10-pixel gaps, between y = 300 and y
            // = 380. They don't overlap one another or the tray at x = 860, so a press on the
            // middle of one can mean only that one.
            silhouette->setRect(90 * i, 300, 80, 80, false);
            // Set up without the render flag, so finding that flag on a silhouette after its item
            // is placed shows that the placing turned it on.
            silhouette->setFlags(xuiNode::kNodeFlagTraverse);
            objects->addChild(silhouette);
            objects->addChild(item(numbered(u"item", i), silhouette));
        }
        // Neither an item nor given a silhouette: it checks that start() leaves such an object
        // where it is.
        objects->addChild(item(u"scenery", nullptr, false));
        // No call here hands the tray to the puzzle; start() has to find it in the tree.
        tray = new Tray();
        tray->setId(u"finalsilhouettepuzzlescrollitembox");
        tray->setRect(860, 100, 140, 560, false);
        scene->addChild(tray);
    }

    Item *item(const std::u16string &id, xuiImage *silhouette, bool isItem = true) {
        auto *object = new Item();
        object->setId(id);
        object->setLook(Object::kItemLook, &itemLook);
        object->setLook(Object::kDragLook, &dragLook);
        object->setImage(Object::kItemLook);
        object->setItem(isItem);
        object->setDraggable(true);
        object->setState(Object::kDraggable);
        object->setPlaceImage(silhouette);
        object->setPosition(100, 600);
        return object;
    }
    Item *find(const std::u16string &id) { return xuiNodeSearchTraversal::findById<Item>(scene, id); }

    // Sends a button-down only, with no motion or release, because carrying works by two presses:
    // the first takes an item out and the second puts it down at its own point. The coordinates
    // are narrowed to 16 unsigned bits, so they must not be negative.
    void press(int32_t x, int32_t y) {
        xuiEvent event;
        event.type = xuiEventMouseButtonDown;
        event.button = 1;
        event.x = uint16_t(x);
        event.y = uint16_t(y);
        xuiEventTraversal(event).apply(scene);
    }
    void pressOn(xuiControl *object) {
        // An object in the tray has a rectangle relative to the tray, while a press needs scene
        // coordinates, hence getRect(true). The top item of a full tray has x = 40 in the tray,
        // which is 900 in the scene, so the press lands at x = 930.
        const xuiRect r = object->getRect(true);
        press(r.x + r.w / 2, r.y + r.h / 2);
    }
    void frames(float seconds) {
        // Time advances in whole steps of 0.05 seconds, so frames(0.1f) makes two updates.
        for (float t = 0.0f; t < seconds; t += 0.05f) xuiUpdateTraversal(0.05f).apply(scene);
    }

    FinalOwner owner;
    xuiDocument document;
    xuiTexture itemLook, dragLook, silhouetteLook;
    xuiContainer *scene = nullptr;
    Puzzle *puzzle = nullptr;
    xuiContainer *objects = nullptr;
    Tray *tray = nullptr;
};

TEST_F(FinalSilhouettePuzzleTest, TheTrayShowsAColumnOfAtMostFourScaledToTheirSlots) {
    struct Case {
        const char *name;
        int count;
        int32_t w, h;  // of the items' tray look
        int32_t trayH;
        size_t shown;
        float scale;
        int32_t arrowState;
    };
    // A slot is a quarter of the tray's height, and a look too large for it is shrunk by one
    // factor for both sides. The wide look gets 140 / 280 = 0.5 from the tray's width, the tall
    // one 100 / 200 = 0.5 from its slot. Both arrows have state 0 with four or more objects and
    // state 4 with three.
    const Case cases[] = {
        {"eight small", 8, 60, 60, 560, 4, 1.0f, 0},
        {"four", 4, 60, 60, 560, 4, 1.0f, 0},
        {"three", 3, 60, 60, 560, 3, 1.0f, 4},
        {"wide ones narrowed to the tray", 5, 280, 70, 560, 4, 0.5f, 0},
        {"tall ones lowered to a quarter", 5, 50, 200, 400, 4, 0.5f, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Tray box;
        box.setRect(860, 100, 140, c.trayH, false);
        xuiButton up, down;
        box.setArrow(0, &up);
        box.setArrow(1, &down);
        xuiTexture look;
        paint(look, c.w, c.h, 0xff808080);
        // The objects begin under another parent, so that adopt() has to take them from it. The
        // loop that adopts child 0 until none is left ends only because adopting removes the child
        // from here.
        xuiContainer home;
        for (int i = 0; i < c.count; ++i) {
            auto *object = new Object();
            object->setLook(Object::kItemLook, &look);
            object->setDraggable(true);
            home.addChild(object);
        }
        while (home.childCount() > 0) box.adopt(xuiCast<Object>(home.childAt(0)));
        // Lays out at most four objects. Those shown stay in the queue as well, so its size
        // remains the full count.
        box.fill();
        ASSERT_EQ(box.shown().size(), c.shown);
        EXPECT_EQ(box.queue().size(), size_t(c.count));
        const int32_t slot = c.trayH / 4;
        // A short column is centred in the tray: three slots of 140 in 560 leave (560 - 420) / 2 =
        // 70 above the first, whose 60-pixel object then starts at y = 70 + 40 = 110.
        const int32_t top = (c.trayH - slot * int32_t(c.shown)) / 2;
        for (size_t i = 0; i < box.shown().size(); ++i) {
            const Object *object = box.shown()[i];
            EXPECT_FLOAT_EQ(object->scaleX(), c.scale);
            EXPECT_TRUE(object->hasFlags(xuiNode::kNodeFlagRender));
            EXPECT_FALSE(object->hasFlags(xuiNode::kNodeFlagEvents)) << "drawn, but the tray takes the events";
            const xuiRect r = object->rect();
            EXPECT_EQ(r.x, (140 - r.w) / 2);
            EXPECT_EQ(r.y, top + slot * int32_t(i) + (slot - r.h) / 2);
            EXPECT_EQ(r.w, int32_t(float(c.w) * c.scale + 0.5f));
        }
        EXPECT_EQ(int32_t(up.state()), c.arrowState);
        EXPECT_EQ(int32_t(down.state()), c.arrowState);
        // Emptied while the look, the arrows and the first parent still exist: they are declared
        // after the box, so they are destroyed before it.
        box.clear();
    }
}

TEST_F(FinalSilhouettePuzzleTest, AnItemTakenOutAndMissedGoesBackToItsPlaceInTheTray) {
    puzzle->start(nullptr);
    ASSERT_EQ(tray->queue().size(), size_t(Puzzle::kItems)) << "only the items go into the tray";
    EXPECT_EQ(find(u"scenery")->parent(), objects);
    // The second slot is used so that going back to its own place differs from being put at the
    // front.
    Object *taken = tray->shown()[1];
    const int index = tray->indexOf(taken);
    // Both rectangles are read before the press, which changes the item's parent and look. The
    // first, relative to the tray, is compared after the return; the second, in scene coordinates,
    // gives the point to press, here (930, 310).
    const xuiRect slot = taken->rect(), inTray = taken->getRect(true);
    const int32_t x = inTray.x + inTray.w / 2, y = inTray.y + inTray.h / 2;
    press(x, y);
    EXPECT_EQ(tray->state(), Tray::kObjectOut);
    EXPECT_EQ(taken->parent(), puzzle) << "drawn in the puzzle while carried";
    EXPECT_EQ(taken->state(), Object::kCarried);
    EXPECT_EQ(taken->shownImage(), Object::kDragLook);
    const xuiRect carried = taken->getRect(true);
    EXPECT_EQ(carried.w, 80);
    EXPECT_EQ(carried.x + carried.w / 2, x) << "centred on the pointer";
    EXPECT_EQ(carried.y + carried.h / 2, y);
    Object *other = tray->shown()[0];
    pressOn(other);
    EXPECT_EQ(other->parent(), tray) << "a second press while one is out is ignored";
    // This point lies below the silhouettes and left of the tray, so the carried item is over
    // nothing that could take it.
    press(500, 600);
    EXPECT_EQ(tray->state(), Tray::kOffering);
    EXPECT_EQ(taken->parent(), tray);
    EXPECT_EQ(tray->indexOf(taken), index);
    EXPECT_EQ(taken->rect().x, slot.x);
    EXPECT_EQ(taken->rect().y, slot.y);
    EXPECT_EQ(taken->state(), Object::kStowed);
    EXPECT_FALSE(taken->isPlaced());
}

TEST_F(FinalSilhouettePuzzleTest, EightItemsOnTheirSilhouettesEndTheStageOnce) {
    puzzle->start(nullptr);
    for (int placed = 0; placed < Puzzle::kItems; ++placed) {
        SCOPED_TRACE(placed);
        ASSERT_FALSE(tray->shown().empty());
        // Read afresh on each turn, because a placed item leaves the queue and the tray fills its
        // column again from the rest.
        Object *next = tray->shown()[0];
        pressOn(next);
        ASSERT_EQ(next->parent(), puzzle);
        pressOn(next->placeImage());
        EXPECT_TRUE(next->isPlaced());
        EXPECT_TRUE(next->isDisabled());
        EXPECT_TRUE(next->placeImage()->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_EQ(tray->queue().size(), size_t(Puzzle::kItems - placed - 1));
        EXPECT_EQ(tray->state(), Tray::kOffering);
        // The eighth item is left out because its press moves the puzzle straight on to
        // kAllPlaced, checked after the loop.
        if (placed < Puzzle::kItems - 1) {
            EXPECT_EQ(puzzle->state(), Puzzle::kPlaying);
        }
    }
    EXPECT_EQ(puzzle->state(), Puzzle::kAllPlaced);
    // The state changes with the last press, but the owner is told only as updates run: not yet
    // after 0.1 seconds, and by about 0.6. The further half second shows that it isn't told again.
    frames(0.1f);
    EXPECT_TRUE(owner.log.empty()) << "the silhouettes fade in first";
    frames(0.5f);
    EXPECT_EQ(owner.log, std::vector<std::string>{"stage 1"});
    frames(0.5f);
    EXPECT_EQ(owner.log.size(), 1u);
    // Placing disables an item and takes it out of the tray, so reset has to undo both and bring
    // the items home before the puzzle can be played again.
    puzzle->reset();
    for (int i = 1; i <= Puzzle::kItems; ++i) {
        Item *object = find(numbered(u"item", i));
        EXPECT_EQ(object->parent(), objects);
        EXPECT_FALSE(object->isPlaced());
        EXPECT_FALSE(object->isDisabled());
    }
    EXPECT_TRUE(tray->queue().empty());
}

// Every item of the picture given the case's behaviour, so that whichever the shuffle shows first
// is one: only a draggable item leaves the tray, and a disabled one carried onto its silhouette
// goes back to its slot.
TEST_F(FinalSilhouettePuzzleTest, AClickableItemStaysInTheTrayAndADisabledOneIsNotPlaced) {
    struct Case {
        const char *name;
        bool draggable, disabled;
        bool taken, placed;
    };
    const Case cases[] = {
        {"draggable", true, false, true, true},
        {"clickable", false, false, false, false},
        {"disabled", true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        puzzle->start(nullptr);
        // Set after start(), when the queue holds the items, and on the whole queue, not only on
        // the four shown.
        for (Object *object : tray->queue()) {
            object->setDraggable(c.draggable);
            object->setDisabled(c.disabled);
        }
        ASSERT_FALSE(tray->shown().empty());
        Object *first = tray->shown()[0];
        pressOn(first);
        EXPECT_EQ(first->parent() == puzzle, c.taken);
        EXPECT_EQ(tray->state(), c.taken ? Tray::kObjectOut : Tray::kOffering);
        // With nothing taken out there is no item to put down, so the clickable case gets no
        // second press.
        if (c.taken) pressOn(first->placeImage());
        EXPECT_EQ(first->isPlaced(), c.placed);
        EXPECT_EQ(first->parent() == tray, !c.placed) << "back in the tray unless placed";
        EXPECT_EQ(tray->state(), Tray::kOffering);
        // Brings a placed item back among the objects, so that the next case's start() has the
        // full set to put in the tray.
        puzzle->reset();
    }
}

using FinalPuzzleObjectReaderTest = GameFactoryTest<FolderElements<qelBlockPuzzleDescriptor, qelFinalPuzzleDescriptor>>;

TEST_F(FinalPuzzleObjectReaderTest, TheLastBehaviourFlagSetWins) {
    struct Case {
        const char *flags;
        Object::State state;
        bool draggable;
    };
    // With several flags set, the state follows the later of clickable, button and joystick.
    // Draggability is separate: it is lost in just the cases where isclickable is true, so a
    // button alone keeps it. "True" with a capital doesn't count as set.
    const Case cases[] = {
        {"", Object::kDraggable, true},
        {R"(isclickable="true")", Object::kClickable, false},
        {R"(isbutton="true")", Object::kButton, true},
        {R"(isclickable="true" isbutton="true")", Object::kButton, false},
        {R"(isclickable="true" isbutton="true" isjoystick="true")", Object::kJoystick, false},
        {R"(isjoystick="True")", Object::kDraggable, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        load(std::string(R"(<image id="sil"/><qz:finalpuzzleobject id="o" placed="sil" isitem="true" )") + c.flags +
             "/><qz:finalsilhouettepuzzleobject id=\"s\" " + c.flags + "/>");
        // Both pointers are cast to Object * because a braced list in a range for needs a single
        // type.
        for (Object *object : {static_cast<Object *>(find<Object>(u"o")), static_cast<Object *>(find<Item>(u"s"))}) {
            ASSERT_TRUE(object);
            EXPECT_EQ(object->state(), c.state);
            EXPECT_EQ(object->isDraggable(), c.draggable);
        }
        EXPECT_TRUE(find<Object>(u"o")->isItem());
        EXPECT_EQ(find<Object>(u"o")->placeImage(), find<xuiImage>(u"sil"));
    }
}

// Every stored attribute is kept, on the plain object and on the silhouette object, which also
// keeps its item parts; bad numbers read 0.
TEST_F(FinalPuzzleObjectReaderTest, KeepsTheHitRectangleAndEveryStoredAttribute) {
    // The first object has well-formed values, distinct enough to show a mixed-up attribute. The
    // second has a word for a number, a width beyond 32 bits and a sound id that names another
    // kind of node.
    load(R"(<sfx id="pick"/><qz:finalpuzzleobject id="o" onselectedsfx="pick" value="2.5" x="7" y="8"
              dx="1" dy="2" dw="3" dh="4" hx="10" hy="11" hw="40" hh="41" fw="50" fh="51" isanimdrag="true"
              isjigsaw="true" isplaceable="true"/>
            <qz:finalsilhouettepuzzleobject id="s" value="lamp" hx="x" hw="99999999999" itemparts="a,b"
              onselectedsfx="o"/>)");
    Object *object = find<Object>(u"o");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->hitRect(), xuiRect(10, 11, 40, 41));
    const Object::Authored &read = object->authored();
    EXPECT_EQ(read.selectedSound, find<xuiSFX>(u"pick"));
    EXPECT_FLOAT_EQ(read.value, 2.5f);
    // The value is kept as text beside the number, since a word such as "lamp" reads as 0 and only
    // the text still tells it from a real zero.
    EXPECT_EQ(read.valueText, u"2.5");
    EXPECT_EQ(read.position, xuiPoint(7, 8));
    EXPECT_EQ(read.dropRect, xuiRect(1, 2, 3, 4));
    EXPECT_EQ(read.sizeValues, xuiPoint(50, 51));
    EXPECT_TRUE(read.animatedDrag);
    EXPECT_TRUE(read.jigsaw);
    EXPECT_TRUE(read.placeable);
    Item *item = find<Item>(u"s");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->itemParts(), u"a,b");
    EXPECT_EQ(item->hitRect().x, 0) << "not a number";
    EXPECT_EQ(item->hitRect().w, INT32_MAX) << "held at the largest";
    // The id "o" does exist, but it belongs to an object, so the result is null and not a pointer
    // of the wrong type.
    EXPECT_EQ(item->authored().selectedSound, nullptr) << "not a sound";
    EXPECT_FLOAT_EQ(item->authored().value, 0.0f);
    EXPECT_EQ(item->authored().valueText, u"lamp");
    EXPECT_FALSE(item->authored().jigsaw);
}

}  // namespace
