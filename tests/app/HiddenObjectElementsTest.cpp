// The hidden-object elements: the rows' names, kinds and creation, and what each reader takes
// from a small document read through the game's element factory, with references of the wrong
// kind counting as absent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameFactoryTest.h"
#include "RecordingAudio.h"
#include "osText.h"
#include "qelClock.h"
#include "qelEyeSpyAnimation.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyObjects.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelFloatingPoints.h"
#include "qelHiddenItem.h"
#include "qelHiddenObjectElements.h"
#include "qelHint.h"
#include "qelInteractiveDragItem.h"
#include "qelInteractiveEndItem.h"
#include "qelInteractiveSet.h"
#include "qelInteractiveStartItem.h"
#include "qelScore.h"
#include "qelSpecialItem2.h"
#include "qelXMLExtension.h"
#include "xuiFont.h"
#include "xuiSFX.h"

namespace {

// Fixture for the tests that read a document: load() parses the markup with the game's elements
// registered and find() returns the element of an id as the asked type. The elements belong to the
// document, so the pointers a test takes from find() are valid until the destructor drops it.
class HiddenObjectElementsTest : public GameFactoryTest<qelXMLExtension> {
protected:
    // The sounds go while the recording audio layer still stands.
    ~HiddenObjectElementsTest() override { document.reset(); }
    // Being a member of the derived class, this is destroyed before anything the base class holds.
    // The destructor body runs earlier still, which is why the document has to be reset there:
    // left to the base, it would release its sounds after this object had gone.
    RecordingAudio audio;
};

// Needs no document: each element is created straight from the table by name and asked for its
// kinds. A new element in the table needs a row here as well to be covered.
TEST(HiddenObjectElementsRowsTest, NamesKindsAndCreation) {
    struct Case {
        const char16_t *name;
        int32_t kind;
    };
    // The expected kind belongs to the created node and not to the table entry, as the kindOf
    // check in the loop shows. The names are bare, without the qz: prefix the documents use.
    const Case cases[] = {{u"clock", kKindClock},
                          {u"eyespyanimation", kKindEyeSpyAnimation},
                          {u"eyespyarea", kKindEyeSpyArea},
                          {u"eyespyimage", kKindEyeSpyImage},
                          {u"eyespyobjects", kKindEyeSpyObjects},
                          {u"eyespyplaylist", kKindEyeSpyPlaylist},
                          {u"eyespyset", kKindEyeSpySet},
                          {u"floatingpoints", kKindFloatingPoints},
                          {u"hiddenitem", kKindHiddenItem},
                          {u"interactivedrag", kKindInteractiveDragItem},
                          {u"interactiveend", kKindInteractiveEndItem},
                          {u"interactiveset", kKindInteractiveSet},
                          {u"interactivestart", kKindInteractiveStartItem},
                          {u"pda", kKindPda},
                          {u"score", kKindScore},
                          {u"specialitem1", kKindSpecialItem1},
                          {u"specialitem2", kKindSpecialItem2},
                          {u"ubhint", kKindHint}};
    const auto &table = qelHiddenObjectElements::elements();
    for (const Case &c : cases) {
        // The caller owns what create() returns, so each node is held by a unique_ptr and freed at
        // the end of its round.
        std::unique_ptr<xuiNode> node(table.create(c.name));
        // An assertion that ends the test, since the checks below dereference the node. The later
        // checks on single names rely on it too: they use the result of create() without testing
        // it, and those names have been through this loop.
        ASSERT_TRUE(node) << osToUtf8(c.name);
        EXPECT_TRUE(node->isKindOf(c.kind)) << osToUtf8(c.name);
        // A node answers to its base kinds as well as its own, so one object passes both this
        // check and the one before it.
        EXPECT_TRUE(node->isKindOf(kKindControl)) << osToUtf8(c.name);
        // The table itself reports 0 for these names although the nodes have kinds of their own.
        // Code that needs the kind of such an element has to ask the node.
        EXPECT_EQ(table.kindOf(c.name), 0) << osToUtf8(c.name);
    }
    std::unique_ptr<xuiNode> hint(table.create(u"ubhint"));
    EXPECT_TRUE(hint->isKindOf(kKindButton));
    // The temporary unique_ptr lives to the end of the full expression, so the node is still there
    // while isKindOf runs and is freed right after it.
    for (const char16_t *image : {u"eyespyimage", u"eyespyanimation"})
        EXPECT_TRUE(std::unique_ptr<xuiNode>(table.create(image))->isKindOf(kKindImage)) << osToUtf8(image);
    for (const char16_t *container : {u"eyespyobjects", u"eyespyarea", u"eyespyplaylist"})
        EXPECT_TRUE(std::unique_ptr<xuiNode>(table.create(container))->isKindOf(kKindContainer)) << osToUtf8(container);
    EXPECT_FALSE(std::unique_ptr<xuiNode>(table.create(u"eyespyset"))->isKindOf(kKindImage));
}

TEST_F(HiddenObjectElementsTest, ASetHoldsTheNamesAndTheEarlierPlainImagesItNames) {
    // The order of the elements matters: obj3 stands after the set that names it, while obj1, obj2
    // and the label stand before it. The label has a known id but is no image, which separates a
    // wrong kind from an unknown id.
    load(R"(<qz:eyespyobjects id="layer">
          <qz:eyespyimage id="obj1" isclue="true"/>
          <qz:eyespyimage id="obj2" isclue="True"/>
        </qz:eyespyobjects>
        <label id="lbl"/>
        <qz:eyespyset id="set" itemnamelist="@obj_key,Key,,Lamp" objects="obj2,nothing,lbl,obj1,obj3"/>
        <qz:eyespyset id="bare"/>
        <qz:eyespyimage id="obj3"/>
        <qz:eyespyanimation id="eyespyanimhint"/>)");
    qelEyeSpySet *set = find<qelEyeSpySet>(u"set");
    ASSERT_TRUE(set);
    qelEyeSpyImage *obj1 = find<qelEyeSpyImage>(u"obj1"), *obj2 = find<qelEyeSpyImage>(u"obj2");
    EXPECT_EQ(set->images(), (std::vector<qelEyeSpyImage *>{obj2, obj1}))
        << "in the list's order; an unknown id, a label and a later image are passed over";
    // The list splits into four pieces, and the empty one between the two commas is dropped,
    // leaving three names. The leading @ is kept, so the reader stores a key as written and does
    // not replace it by a text.
    EXPECT_EQ(set->names(), (std::vector<std::u16string>{u"@obj_key", u"Key", u"Lamp"}));
    // The link runs both ways: the set lists the image and the image points back to the set. For
    // obj3 neither side is made.
    EXPECT_EQ(obj1->set(), set);
    EXPECT_EQ(find<qelEyeSpyImage>(u"obj3")->set(), nullptr);
    EXPECT_TRUE(obj1->clue());
    EXPECT_FALSE(obj2->clue()) << "only exactly \"true\"";
    // One clue image is enough: obj1 is one and obj2 is not.
    EXPECT_TRUE(set->hasClueImage());
    // -1 stands for no slot, as slots count from 0. Reading a set from a document does not place
    // it in the list.
    EXPECT_EQ(set->slot(), -1);
    EXPECT_EQ(set->state(), qelEyeSpySet::kAppearDelayed);
    EXPECT_TRUE(find<qelEyeSpySet>(u"bare")->images().empty());
    EXPECT_EQ(find<qelEyeSpyObjects>(u"layer")->childCount(), 2);
    EXPECT_TRUE(find<qelEyeSpyAnimation>(u"eyespyanimhint"));
}

TEST_F(HiddenObjectElementsTest, InteractiveItemsNameTheirPartnersByKind) {
    // The references here point forward as well as back: obj_key names end_lock and drag_key,
    // which come later in the document, and still finds both. This differs from a set's objects
    // list, where a later item is passed over. The "wrong" items name existing ids of another
    // kind.
    load(R"(<qz:eyespyobjects id="layer">
          <qz:interactivestart id="obj_key" refers="end_lock" dragid="drag_key"/>
          <qz:interactivestart id="obj_wrong" refers="drag_key" dragid="obj_key" onactivedisplayon="false"/>
          <qz:interactivedrag id="drag_key" startid="obj_key" refers="end_lock"/>
          <qz:interactivedrag id="drag_wrong" startid="drag_key" refers="obj_key"/>
          <qz:interactiveend id="end_lock"/>
          <qz:interactiveend id="end_gone" onactivedisplayon="false"/>
        </qz:eyespyobjects>)");
    auto *key = find<qelInteractiveStartItem>(u"obj_key");
    auto *wrong = find<qelInteractiveStartItem>(u"obj_wrong");
    auto *drag = find<qelInteractiveDragItem>(u"drag_key");
    auto *dragWrong = find<qelInteractiveDragItem>(u"drag_wrong");
    auto *lock = find<qelInteractiveEndItem>(u"end_lock");
    ASSERT_TRUE(key && wrong && drag && dragWrong && lock);
    EXPECT_EQ(key->endItem(), lock);
    EXPECT_EQ(key->dragItem(), drag);
    // With no onactivedisplayon attribute the value is true; "false" has to be written to turn it
    // off.
    EXPECT_TRUE(key->displayOnActive());
    EXPECT_FALSE(wrong->displayOnActive());
    EXPECT_EQ(wrong->endItem(), nullptr) << "a drag item is no end item";
    EXPECT_EQ(wrong->dragItem(), nullptr) << "a start item is no drag item";
    EXPECT_EQ(drag->startItem(), key);
    EXPECT_EQ(drag->endItem(), lock);
    // Both references of drag_wrong lead to real nodes, a drag item where a start item is wanted
    // and a start item where an end item is wanted, so each comes back null. Callers must allow
    // for a missing partner even when the attribute is filled in.
    EXPECT_EQ(dragWrong->startItem(), nullptr) << "a drag item does not answer the start item's kind";
    EXPECT_EQ(dragWrong->endItem(), nullptr);
    EXPECT_TRUE(lock->displayOnActive());
    EXPECT_FALSE(find<qelInteractiveEndItem>(u"end_gone")->displayOnActive());
}

TEST_F(HiddenObjectElementsTest, AnInteractiveSetHoldsItsEarlierStartItemsAndOneNamePerStep) {
    // Three sets share the same two start items, to show who holds an item in the end and how
    // names are filled up. obj_late follows the set that names it.
    load(R"(<qz:eyespyobjects id="layer">
          <qz:interactivestart id="obj_a"/>
          <qz:interactivestart id="obj_b"/>
          <qz:interactivedrag id="drag_a"/>
          <qz:eyespyimage id="obj_plain"/>
        </qz:eyespyobjects>
        <qz:interactiveset id="sequence" issequencestep="true" itemnamelist="@firewood" objects="obj_a,drag_a,obj_plain,obj_b"/>
        <qz:interactiveset id="multi" ismultistep="true" issequencestep="true" itemnamelist="Key,Lock" objects="obj_a,obj_b"/>
        <qz:interactiveset id="single" itemnamelist="Fire" objects="obj_b,obj_late"/>
        <qz:interactivestart id="obj_late"/>)");
    auto *a = find<qelInteractiveStartItem>(u"obj_a"), *b = find<qelInteractiveStartItem>(u"obj_b");
    auto *sequence = find<qelInteractiveSet>(u"sequence");
    ASSERT_TRUE(sequence);
    EXPECT_EQ(sequence->images(), (std::vector<qelEyeSpyImage *>{a, b}))
        << "a drag item, a plain image and later items are passed over";
    // The names are counted against the ids in the list and not against the images accepted: four
    // ids give four names, though just two of them became images. The two lists can therefore
    // differ in length, and an index into one need not fit the other.
    EXPECT_EQ(sequence->names(), (std::vector<std::u16string>{u"@firewood", u"@firewood", u"@firewood", u"@firewood"}))
        << "the first name again for every further id";
    EXPECT_TRUE(sequence->sequenceStep());
    EXPECT_FALSE(sequence->multiStep());
    auto *multi = find<qelInteractiveSet>(u"multi");
    EXPECT_TRUE(multi->multiStep());
    EXPECT_FALSE(multi->sequenceStep()) << "read only for a set that is not multi-step";
    EXPECT_EQ(multi->names(), (std::vector<std::u16string>{u"Key", u"Lock"}));
    // The sequence set still lists this item among its images, checked above, while the item
    // points to the later set. With shared items the two directions of the link can disagree.
    EXPECT_EQ(a->set(), multi) << "the last set to name an item holds it";
    auto *single = find<qelInteractiveSet>(u"single");
    EXPECT_EQ(single->images().size(), 1u);
    // The name is repeated for obj_late too, although that id gave no image: one image, two names.
    EXPECT_EQ(single->names(), (std::vector<std::u16string>{u"Fire", u"Fire"}));
    EXPECT_EQ(find<qelInteractiveStartItem>(u"obj_late")->set(), nullptr);
}

TEST_F(HiddenObjectElementsTest, CollectableItemsTakeEventsWhateverTheirFlagsSay) {
    load(R"(<qz:eyespyobjects id="layer">
          <qz:specialitem1 id="item_sunhalf" flags="traverse update render"/>
          <qz:specialitem2 id="item_other" flags="render"/>
          <qz:hiddenitem id="item_mouse" flags=""/>
        </qz:eyespyobjects>)");
    auto *first = find<qelSpecialItem1>(u"item_sunhalf");
    auto *second = find<qelSpecialItem2>(u"item_other");
    auto *hidden = find<qelHiddenItem>(u"item_mouse");
    ASSERT_TRUE(first && second && hidden);
    // The three flags written plus the events flag make up the full set, so nothing else is
    // missing from kNodeFlagsAll.
    EXPECT_EQ(first->flags(), xuiNode::kNodeFlagsAll);
    EXPECT_EQ(second->flags(), xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents);
    // An empty flags attribute clears the rest, and the events flag is added all the same, leaving
    // it alone.
    EXPECT_EQ(hidden->flags(), xuiNode::kNodeFlagEvents);
}

TEST(EyeSpyAnimationTest, ACopyHidesItselfWhenItsCycleEnds) {
    qelEyeSpyAnimation hint;
    hint.setFrameTime(0.1075f);
    hint.setPlayType(xuiImage::kPlaySingleShot);
    std::unique_ptr<qelEyeSpyAnimation> copy = hint.clone();
    EXPECT_FLOAT_EQ(copy->frameTime(), 0.1075f);
    EXPECT_EQ(copy->playType(), xuiImage::kPlaySingleShot);
    EXPECT_FALSE(copy->cycleEnded());
    // Called directly in place of running the frames, so the test does not depend on images or
    // timing.
    copy->animationCycleEnded();
    EXPECT_TRUE(copy->cycleEnded());
    // The mask covers update, render and events together, so a single one left set would fail the
    // check. The traverse flag is not looked at.
    EXPECT_EQ(copy->flags() & (xuiNode::kNodeFlagsUpdateRenderEvents), 0);
    EXPECT_FALSE(hint.cycleEnded()) << "the template stays as it was";
    // The ended state is copied along with the settings. A fresh animation therefore has to be
    // cloned from a template that has not ended, not from a used copy.
    EXPECT_TRUE(copy->clone()->cycleEnded());
}

TEST_F(HiddenObjectElementsTest, TheScoreKeeperTakesItsFontsTemplateSoundsAndTexts) {
    // font3 names a sound and bonus2sfx names a font, so the reader also meets references of the
    // wrong kind here. The fonts, sounds and the points template stand before the score keeper
    // that refers to them.
    load(R"(<font id="f1"/><font id="f2"/><sfx id="penalty"/><sfx id="bonus"/>
        <qz:floatingpoints id="points" font="f2"/>
        <qz:score id="score" font1="f1" font2="f2" font3="bonus" points="points" penaltysfx="penalty"
            bonussfx="bonus" bonus2sfx="f1" halign="right" valign="bottom" caption="Score: "
            speedbonusstring="Quick!" updatetime="0.75"/>)");
    qelScore *score = find<qelScore>(u"score");
    ASSERT_TRUE(score);
    qelFloatingPoints *points = find<qelFloatingPoints>(u"points");
    EXPECT_EQ(score->popupTemplate(), points);
    EXPECT_EQ(points->line(2).font(), find<xuiFont>(u"f2"));
    EXPECT_EQ(score->label().hAlign(), xuiDrawContext::kAlignRight);
    EXPECT_EQ(score->label().vAlign(), xuiLabel::kAlignBottom);
    // The counting font shows while counting up; the rest font once it has ended.
    score->setScore(100, true);
    // The font changes with the setScore call itself, before any update has run.
    EXPECT_EQ(score->label().font(), find<xuiFont>(u"f2"));
    // Seven steps of 0.1 make 0.7 s, short of the updatetime of 0.75, so the count is still
    // running. The eighth brings it to 0.8 and ends it, which also puts font1 back.
    for (int frame = 0; frame < 7; ++frame) score->update(0.1f);
    EXPECT_TRUE(score->counting());
    score->update(0.1f);
    EXPECT_FALSE(score->counting());
    EXPECT_EQ(score->label().font(), find<xuiFont>(u"f1"));
}

TEST_F(HiddenObjectElementsTest, WithoutUpdateTimeTheScoreShowsAtOnceAndAlignsTopLeft) {
    // Neither value is accepted, one having a capital letter and the other a trailing space, so
    // the alignment falls back to left and top. No updatetime is given either.
    load(R"(<qz:score id="score" halign="Center" valign="middle "/>)");
    qelScore *score = find<qelScore>(u"score");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->popupTemplate(), nullptr);
    EXPECT_EQ(score->label().hAlign(), xuiDrawContext::kAlignLeft);
    EXPECT_EQ(score->label().vAlign(), xuiLabel::kAlignTop);
    score->setScore(100, true);
    // An update of zero length is enough to show the full score, so without an updatetime no time
    // has to pass.
    score->update(0.0f);
    EXPECT_EQ(score->shownScore(), 100);
}

TEST_F(HiddenObjectElementsTest, TheClockAndTheHintTakeTheirParts) {
    // The second clock names a sound as its font, and the hint button names a clock as its area
    // and a font as its mahjong game, so those references find a node of the wrong kind.
    load(R"(<font id="f"/><sfx id="meter"/><image id="divider"/>
        <qz:clock id="clock" font="f" caption="Time "/>
        <qz:clock id="plain" font="meter"/>
        <qz:ubhint id="hintbutton" hintmetersfx="meter" hintdivider="divider" area="clock" mahjonggame="f"/>)");
    qelClock *clock = find<qelClock>(u"clock");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->label().font(), find<xuiFont>(u"f"));
    EXPECT_EQ(find<qelClock>(u"plain")->label().font(), nullptr);
    // The document sets no limit, so this is the value a clock starts with.
    EXPECT_FLOAT_EQ(clock->limit(), 600.0f);
    qelHint *hint = find<qelHint>(u"hintbutton");
    ASSERT_TRUE(hint);
    // Nodes that are no games of those kinds give no game.
    for (int slot = 0; slot < qelHint::kGameCount; ++slot) EXPECT_EQ(hint->game(slot), nullptr) << slot;
}

// The area takes its sounds by slot, clock, score keeper, fonts and play rectangle, each node only
// of its kind; the playlist its grid. The hint button finds the area as its scene's game.
TEST_F(HiddenObjectElementsTest, TheAreaAndThePlaylistTakeTheirParts) {
    // The bare area has its clock and score keeper swapped: both ids exist, but each node is of
    // the other's kind. It also leaves out the rectangle.
    load(R"(<font id="f1"/><font id="f2"/><sfx id="found"/><sfx id="fill"/>
        <qz:clock id="clock"/><qz:score id="score"/>
        <qz:eyespyarea id="area" foundsfx="found" notfoundsfx="f1" itemfillsfx="fill" clockeyespy="clock"
            scorekeeper="score" font1="f1" font2="found" px="10" py="20" pw="1000" ph="500"/>
        <qz:eyespyarea id="bare" scorekeeper="clock" clockeyespy="score"/>
        <qz:eyespyplaylist id="playlist" px="100" py="620" pw="160" ph="50"/>
        <qz:ubhint id="hintbutton" area="area"/>)");
    qelEyeSpyArea *area = find<qelEyeSpyArea>(u"area");
    ASSERT_TRUE(area);
    EXPECT_EQ(area->sound(qelEyeSpyArea::kFoundSfx), find<xuiSFX>(u"found"));
    EXPECT_EQ(area->sound(qelEyeSpyArea::kNotFoundSfx), nullptr) << "a font is no sound";
    EXPECT_EQ(area->sound(qelEyeSpyArea::kItemFillSfx), find<xuiSFX>(u"fill"));
    EXPECT_EQ(area->clock(), find<qelClock>(u"clock"));
    EXPECT_EQ(area->scoreKeeper(), find<qelScore>(u"score"));
    EXPECT_EQ(area->font1(), find<xuiFont>(u"f1"));
    // font2 names the sound "found", which is accepted as a sound above but gives no font here.
    EXPECT_EQ(area->font2(), nullptr);
    EXPECT_EQ(area->playRect(), xuiRect(10, 20, 1000, 500));
    qelEyeSpyArea *bare = find<qelEyeSpyArea>(u"bare");
    EXPECT_EQ(bare->clock(), nullptr);
    EXPECT_EQ(bare->scoreKeeper(), nullptr);
    // Without px, py, pw and ph the rectangle is empty, not the size of the screen or of the
    // parent.
    EXPECT_EQ(bare->playRect(), xuiRect(0, 0, 0, 0));
    EXPECT_EQ(find<qelEyeSpyPlaylist>(u"playlist")->grid(), xuiRect(100, 620, 160, 50));
    // The button keeps its game as a qelHintTarget, so the area is converted to that base before
    // the pointers are compared.
    EXPECT_EQ(find<qelHint>(u"hintbutton")->game(qelHint::kEyeSpyArea), static_cast<qelHintTarget *>(area));
}

}  // namespace
