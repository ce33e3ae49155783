// The scene controller with the scene's items, over the real platform library, the packed demo
// art and the game's element factory, every event delivered down the document as the game does:
// an interactive item picked up, carried and used on its end item or refused elsewhere, an item
// flying back blocking the later sets, the ordered steps of multi-step and sequence entries,
// missed clicks taken by special and hidden items, hints on interactive items, pausing the
// items, and the items going back to their scene when it is unloaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlphaPoints.h"
#include "PackedArchiveTest.h"
#include "TempDir.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelHiddenItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelPlayerProfile.h"
#include "qelScore.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiEventTraversal.h"
#include "xuiNodeSearchTraversal.h"
#include "xuiUpdateTraversal.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

namespace {

// Stands in for the game as the items' owner and counts what they report. The overrides do not
// call the shell's own handlers, so a pick changes nothing but its counter.
class ItemsApplication : public qelShell {
public:
    void specialItem1Picked(int32_t, int32_t, qelSpecialItem1 *) override { ++specialPicked; }
    void hiddenItemPicked(int32_t, int32_t) override { ++hiddenPicked; }

    int specialPicked = 0, hiddenPicked = 0;
};

// The chalet's log and fire, a sequence of two items, a multi-step entry of two, a plain object,
// the half amulet and the mouse, each in a place of its own; the log's entry stands first.
constexpr const char *kScene = R"(
    <texture id="strip" uri="art/chalet/obj_key.png"/>
    <texture id="t_log" uri="art/chalet/obj_log.png"/><texture id="t_fire" uri="art/chalet/end_fire.png"/>
    <texture id="t_key" uri="art/chalet/obj_key.png"/><texture id="t_cup" uri="art/chalet/obj_cup.png"/>
    <texture id="t_lantern" uri="art/chalet/obj_lantern.png"/><texture id="t_star" uri="art/chalet/obj_star.png"/>
    <texture id="t_teapot" uri="art/chalet/obj_teapot.png"/>
    <texture id="t_sun" uri="art/chalet/item_sunhalf.png"/><texture id="t_mouse" uri="art/chalet/item_mouse.png"/>
    <qz:score id="score"/>
    <qz:eyespyarea id="area" px="0" py="0" pw="1024" ph="600" scorekeeper="score">
      <container id="scene"><container id="layers"><qz:eyespyobjects id="objects">
        <qz:interactiveend id="end_fire" tex="t_fire" x="143" y="356" flags="traverse"/>
        <qz:interactivestart id="obj_log" tex="t_log" x="390" y="448" refers="end_fire"/>
        <qz:interactiveend id="end_a" tex="t_lantern" x="100" y="250" flags="traverse"/>
        <qz:interactiveend id="end_b" tex="t_star" x="250" y="250" flags="traverse"/>
        <qz:interactivestart id="obj_a" tex="t_key" x="100" y="50" refers="end_a"/>
        <qz:interactivestart id="obj_b" tex="t_cup" x="250" y="50" refers="end_b"/>
        <qz:interactiveend id="end_m1" tex="t_lantern" x="600" y="250" flags="traverse"/>
        <qz:interactiveend id="end_m2" tex="t_star" x="750" y="250" flags="traverse"/>
        <qz:interactivestart id="obj_m1" tex="t_key" x="600" y="50" refers="end_m1"/>
        <qz:interactivestart id="obj_m2" tex="t_cup" x="750" y="50" refers="end_m2" flags="traverse"/>
        <qz:eyespyimage id="obj_teapot" tex="t_teapot" x="900" y="50"/>
        <qz:specialitem1 id="item_sunhalf" tex="t_sun" x="900" y="400"/>
        <qz:hiddenitem id="item_mouse" tex="t_mouse" x="800" y="450"/>
      </qz:eyespyobjects></container>
      <qz:eyespyanimation id="eyespyanimhint" tex="strip" framew="20" frameh="31" flags="traverse"/>
      <qz:eyespyanimation id="eyespyanimsucess" tex="strip" framew="20" frameh="31" flags="traverse"/>
      <qz:eyespyanimation id="eyespyanimminisucess" tex="strip" framew="20" frameh="31" flags="traverse"/>
      <qz:eyespyanimation id="eyespyanimwrong" tex="strip" framew="20" frameh="31" flags="traverse"/>
      <qz:eyespyanimation id="eyespyanimpda" tex="strip" framew="20" frameh="31" flags="traverse"/>
      </container></qz:eyespyarea>
    <qz:eyespyplaylist id="playlist" px="100" py="620" pw="160" ph="50">
      <qz:interactiveset id="set_log" objects="obj_log" itemnamelist="Firewood"/>
      <qz:interactiveset id="set_seq" issequencestep="true" objects="obj_a,obj_b" itemnamelist="Key"/>
      <qz:interactiveset id="set_multi" ismultistep="true" objects="obj_m1,obj_m2" itemnamelist="A,B"/>
      <qz:eyespyset id="set_teapot" objects="obj_teapot" itemnamelist="Teapot"/>
    </qz:eyespyplaylist>)";

// Builds the scene above from a temporary file and wires it by hand. The document owns every
// element; area and score are plain pointers into it, valid only while it lives.
class EyeSpyAreaItemsTest : public PackedArchiveTest {
protected:
    void SetUp() override {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        // The scene text has several elements side by side, so it is wrapped in a single root to
        // make it a well-formed document.
        document.reset(parser.load(osToUtf16(dir.write("scene.xui", std::string("<xui>") + kScene + "</xui>"))));
        ASSERT_TRUE(document);
        area = find<qelEyeSpyArea>(u"area");
        score = find<qelScore>(u"score");
        // A fatal failure here keeps the test's body from running, so the tests may use both
        // pointers unchecked.
        ASSERT_TRUE(area && score);
        score->loadScoring(u"scoring.xml");
        area->setOwner(&app);
        // The playlist goes in before the index is built, because the index leads from object ids
        // to the playlist's sets.
        area->setPlaylist(find<qelEyeSpyPlaylist>(u"playlist"));
        area->findAnimationTemplates();
        area->buildObjectIndex();
        area->setName(u"chalet", false);
        // The find records carry the scene's name and the profile's counters. This untouched
        // profile gives the 0,1,1 in "(chalet:0,1,1):0['obj_log']"; the number after the bracket
        // is the entry's slot.
        area->setProfile(&profile);
        // Both items report their pick to their owner; with the test's application set here, its
        // counters see them.
        find<qelSpecialItem1>(u"item_sunhalf")->setOwner(&app);
        find<qelHiddenItem>(u"item_mouse")->setOwner(&app);
    }
    // The list as a resumed scene gives it, then play.
    void show(const std::vector<std::u16string> &entries) {
        // The order matters: the scene is cleared, then finds are restored (none here), then the
        // list is filled. Playing is set last and directly, which skips the wait for the panel and
        // the list's fade, since the scene takes no finds before it plays.
        area->resetScene();
        area->restoreFindRecords(false);
        area->restoreListEntries(entries, false);
        area->setState(qelEyeSpySetArea::kPlaying);
    }
    // An entry names its set by the first object and then the slot: "obj_a:1" puts the sequence of
    // obj_a and obj_b in slot 1, so both of their finds are recorded under 1.
    void showAll() { show({u"obj_log:0", u"obj_a:1", u"obj_m1:2", u"obj_teapot:3"}); }
    template <class T>
    T *find(const std::u16string &id) {
        // The search starts at the document, so an item is found whether it hangs in the object
        // layer or, while carried, under the area.
        return xuiNodeSearchTraversal::findById<T>(document.get(), id);
    }
    qelInteractiveStartItem *item(const std::u16string &id) { return find<qelInteractiveStartItem>(id); }
    // An opaque point of a picture where it stands now, or its rectangle's middle.
    std::pair<int32_t, int32_t> on(const char16_t *id) {
        const auto *image = find<xuiImage>(id);
        // The result is dereferenced at once, so the picture must have an opaque point. Only this
        // picture is looked at; the scene keeps its pictures apart so that no other one takes the
        // click.
        return *alphaPointOf({image}, 0, true);
    }
    std::pair<int32_t, int32_t> middle(const char16_t *id) {
        // End items are aimed at by their rectangle, halves rounded down, without asking whether
        // the picture is opaque there.
        const xuiRect r = find<xuiControl>(id)->rect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    // A left click delivered down the whole document, as the game delivers it.
    void click(std::pair<int32_t, int32_t> point) {
        // No result comes back from here, so tests judge such a click by states and counters.
        // Where the answer itself matters they call the area's handleEvent instead.
        xuiEventTraversal(mouseDown(point.first, point.second)).apply(document.get());
    }
    void move(std::pair<int32_t, int32_t> point) {
        xuiEventTraversal(mouseMotion(point.first, point.second)).apply(document.get());
    }
    void frames(int count) {
        // A frame is 0.033 s: 5 frames make 0.165 s, 8 make 0.264 s and 60 make 1.98 s.
        for (int frame = 0; frame < count; ++frame) xuiUpdateTraversal(0.033f).apply(document.get());
    }

    TempDir dir;
    std::unique_ptr<xuiDocument> document;
    ItemsApplication app;
    qelPlayerProfile profile;
    qelEyeSpyArea *area = nullptr;
    qelScore *score = nullptr;
};

TEST_F(EyeSpyAreaItemsTest, TheLogIsPickedUpCarriedAndUsedOnTheFire) {
    showAll();
    qelInteractiveStartItem *log = item(u"obj_log");
    click(on(u"obj_log"));
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kItemHeld);
    EXPECT_EQ(log->parent(), area);
    EXPECT_EQ(area->liveAnimationCount(), 1u) << "the mini success";
    EXPECT_EQ(score->score(), 0) << "the pick-up scores nothing";
    EXPECT_TRUE(area->getFindRecords(false).empty()) << "and records nothing";

    move({500, 300});
    // The carried picture is centred on the pointer, so its left edge lies half its width to the
    // left of 500.
    EXPECT_EQ(log->rect().x, 500 - log->rect().w / 2);
    click(middle(u"end_fire"));
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kPlaying);
    EXPECT_EQ(log->itemState(), qelInteractiveItem::kItemUsed);
    EXPECT_EQ(area->getFindRecords(false), (std::vector<std::u16string>{u"(chalet:0,1,1):0['obj_log']"}));
    EXPECT_EQ(score->score(), 100) << "the use is the find";
    // No frame has run since the pick-up, so its mini success is still alive: 1 + 2 = 3.
    EXPECT_EQ(area->liveAnimationCount(), 3u) << "the success on the fire and the device panel's sparkle";
    // The fire is declared with the traverse flag alone, so it is not drawn until the log is used
    // on it.
    EXPECT_TRUE(find<qelInteractiveEndItem>(u"end_fire")->hasFlags(xuiNode::kNodeFlagRender));
    frames(5);
    EXPECT_EQ(log->itemState(), qelInteractiveItem::kItemFinished);
}

TEST_F(EyeSpyAreaItemsTest, AnItemFlyingBackBlocksTheLaterSets) {
    showAll();
    qelInteractiveStartItem *log = item(u"obj_log");
    click(on(u"obj_log"));
    // A spot inside the 1024 x 600 play rectangle but on no end item, so the log is refused and
    // starts back.
    click({1000, 590});
    ASSERT_EQ(log->itemState(), qelInteractiveItem::kItemFlyingBack);
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kPlaying);
    const auto teapot = on(u"obj_teapot");
    // The state is already playing again, so it is the log in flight, from slot 0, that holds up
    // the teapot in slot 3. The same click succeeds below once the log has landed.
    EXPECT_FALSE(area->handleEvent(mouseDown(teapot.first, teapot.second)));
    EXPECT_FALSE(find<qelEyeSpyImage>(u"obj_teapot")->found());
    frames(8);
    EXPECT_EQ(log->parent(), find<xuiContainer>(u"objects"));
    EXPECT_TRUE(area->handleEvent(mouseDown(teapot.first, teapot.second)));
    EXPECT_TRUE(find<qelEyeSpyImage>(u"obj_teapot")->found());
}

TEST_F(EyeSpyAreaItemsTest, AMultiStepEntryRefusesItsSecondStepFirstThenShowsIt) {
    showAll();
    qelInteractiveStartItem *first = item(u"obj_m1"), *second = item(u"obj_m2");
    const auto point = on(u"obj_m2");
    // False tells the refusal from a plain miss, which the area consumes with true.
    EXPECT_FALSE(area->handleEvent(mouseDown(point.first, point.second))) << "the step is refused";
    EXPECT_FALSE(second->held());
    EXPECT_EQ(area->state(), qelEyeSpySetArea::kPlaying);
    click(on(u"obj_m1"));
    ASSERT_TRUE(first->held());
    click(middle(u"end_m1"));
    EXPECT_TRUE(second->hasFlags(xuiNode::kNodeFlagsUpdateRender)) << "the next step shows";
    // The point taken at the start still holds, because the second step stood in its place all
    // along, only undrawn.
    click(point);
    EXPECT_TRUE(second->held());
}

// Unlike a multi-step entry, a sequence lets the later item be picked up; the order is enforced
// only when it is used.
TEST_F(EyeSpyAreaItemsTest, ASequenceItemPickedUpEarlyIsRefusedOnItsEndItem) {
    showAll();
    qelInteractiveStartItem *a = item(u"obj_a"), *b = item(u"obj_b");
    click(on(u"obj_b"));
    ASSERT_TRUE(b->held()) << "picked up out of order";
    EXPECT_TRUE(b->outOfOrder());
    click(middle(u"end_b"));
    EXPECT_EQ(b->itemState(), qelInteractiveItem::kItemFlyingBack);
    EXPECT_TRUE(area->getFindRecords(false).empty());
    // Lets the refused item land, so that the clicks below meet it back at its place.
    frames(8);
    click(on(u"obj_a"));
    click(middle(u"end_a"));
    EXPECT_EQ(a->itemState(), qelInteractiveItem::kItemUsed);
    click(on(u"obj_b"));
    // The mark is worked out anew at each pick-up: with obj_a used, the same item is now in order.
    EXPECT_FALSE(b->outOfOrder());
    click(middle(u"end_b"));
    EXPECT_EQ(b->itemState(), qelInteractiveItem::kItemUsed);
    EXPECT_EQ(area->getFindRecords(false),
              (std::vector<std::u16string>{u"(chalet:0,1,1):1['obj_a']", u"(chalet:0,1,1):1['obj_b']"}));
}

TEST_F(EyeSpyAreaItemsTest, SpecialAndHiddenItemsTakeAMissedClick) {
    showAll();
    click(on(u"item_sunhalf"));
    EXPECT_EQ(app.specialPicked, 1);
    EXPECT_EQ(find<qelSpecialItem1>(u"item_sunhalf")->state(), qelSpecialItem1::kGrowing);
    EXPECT_EQ(score->score(), 0) << "no miss counted";
    EXPECT_EQ(area->liveAnimationCount(), 1u) << "the success, no wrong animation";
    click(on(u"item_mouse"));
    EXPECT_EQ(app.hiddenPicked, 1);
    // The amulet, now flying, takes no second click: that one is a miss.
    const std::pair<int32_t, int32_t> empty{20, 580};
    click(empty);
    // One success for each collected item and one wrong animation, 1 + 1 + 1, as no frame has run
    // in between.
    EXPECT_EQ(area->liveAnimationCount(), 3u) << "a wrong animation for the empty spot";
    frames(60);
    EXPECT_EQ(find<qelSpecialItem1>(u"item_sunhalf")->state(), qelSpecialItem1::kDone);
    // How many animations outlive the 60 frames does not matter here, so only the increase is
    // checked.
    const size_t before = area->liveAnimationCount();
    click(empty);
    EXPECT_EQ(area->liveAnimationCount(), before + 1) << "after the items are collected a miss is still a miss";
}

TEST_F(EyeSpyAreaItemsTest, AHintOnAnInteractiveItemPointsAtItAndItsEndItem) {
    // With a single entry listed, the hint has no other set to choose.
    show({u"obj_a:0"});
    area->showHint();
    EXPECT_EQ(area->liveAnimationCount(), 2u) << "the first unfound step and its end item";
    click(on(u"obj_a"));
    const size_t before = area->liveAnimationCount();
    // The pick-up left the state at item held. Setting it back to playing keeps the item in the
    // hand while the hint is asked for in play.
    area->setState(qelEyeSpySetArea::kPlaying);
    area->showHint();
    EXPECT_EQ(area->liveAnimationCount(), before + 1) << "an item in the hand: its end item only";
}

TEST_F(EyeSpyAreaItemsTest, PausedItemsTakeNoClicksAndCollectedOnesStayOut) {
    showAll();
    auto *sun = find<qelSpecialItem1>(u"item_sunhalf");
    auto *mouseItem = find<qelHiddenItem>(u"item_mouse");
    // Clearing these flags gives the mouse the look of an item collected earlier, which unpausing
    // must not bring back.
    mouseItem->setFlag(xuiNode::kNodeFlagsUpdateRenderEvents, false);
    area->setItemsHidden(true);
    // The mask is compared with 0 because both bits must be gone; a negated hasFlags could pass
    // with just one missing.
    EXPECT_EQ(sun->flags() & (xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents), 0);
    EXPECT_TRUE(sun->hasFlags(xuiNode::kNodeFlagRender)) << "still drawn";
    click(on(u"item_sunhalf"));
    EXPECT_EQ(app.specialPicked, 0);
    area->setItemsHidden(false);
    EXPECT_TRUE(sun->hasFlags(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents));
    EXPECT_FALSE(mouseItem->hasFlags(xuiNode::kNodeFlagEvents)) << "the player holds it already";
}

TEST_F(EyeSpyAreaItemsTest, ItemsTheAreaHoldsGoBackToTheSceneWhenItIsUnloaded) {
    showAll();
    click(on(u"obj_log"));
    click(on(u"item_sunhalf"));
    ASSERT_EQ(item(u"obj_log")->parent(), area);
    // No frame has run since the clicks, so the log cannot have flown home by itself; this call is
    // what moves it.
    area->restoreImages();
    const auto *objects = find<xuiContainer>(u"objects");
    EXPECT_EQ(item(u"obj_log")->parent(), objects);
    EXPECT_EQ(find<qelSpecialItem1>(u"item_sunhalf")->parent(), objects);
    // The layer lists end_fire first and obj_log second, hence index 1. Appending the log at the
    // end instead would change the order of the layer's children.
    EXPECT_EQ(objects->indexOf(item(u"obj_log")), 1) << "at its place";
}

}  // namespace
