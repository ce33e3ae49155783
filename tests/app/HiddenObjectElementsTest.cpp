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
#include "qelEyeSpyImage.h"
#include "qelEyeSpyObjects.h"
#include "qelEyeSpySet.h"
#include "qelFloatingPoints.h"
#include "qelHiddenObjectElements.h"
#include "qelHint.h"
#include "qelScore.h"
#include "xuiFont.h"

namespace {

class HiddenObjectElementsTest : public GameFactoryTest {
protected:
    // The sounds go while the recording audio layer still stands.
    ~HiddenObjectElementsTest() override { document.reset(); }
    RecordingAudio audio;
};

TEST(HiddenObjectElementsRowsTest, NamesKindsAndCreation) {
    struct Case {
        const char16_t *name;
        int32_t kind;
    };
    const Case cases[] = {{u"clock", kKindClock},
                          {u"eyespyanimation", kKindEyeSpyAnimation},
                          {u"eyespyimage", kKindEyeSpyImage},
                          {u"eyespyobjects", kKindEyeSpyObjects},
                          {u"eyespyset", kKindEyeSpySet},
                          {u"floatingpoints", kKindFloatingPoints},
                          {u"score", kKindScore},
                          {u"ubhint", kKindHint}};
    const auto &table = qelHiddenObjectElements::elements();
    for (const Case &c : cases) {
        std::unique_ptr<xuiNode> node(table.create(c.name));
        ASSERT_TRUE(node) << osToUtf8(c.name);
        EXPECT_TRUE(node->isKindOf(c.kind)) << osToUtf8(c.name);
        EXPECT_TRUE(node->isKindOf(kKindControl)) << osToUtf8(c.name);
        EXPECT_EQ(table.kindOf(c.name), 0) << osToUtf8(c.name);
    }
    std::unique_ptr<xuiNode> hint(table.create(u"ubhint"));
    EXPECT_TRUE(hint->isKindOf(kKindButton));
    for (const char16_t *image : {u"eyespyimage", u"eyespyanimation"})
        EXPECT_TRUE(std::unique_ptr<xuiNode>(table.create(image))->isKindOf(kKindImage)) << osToUtf8(image);
    EXPECT_TRUE(std::unique_ptr<xuiNode>(table.create(u"eyespyobjects"))->isKindOf(kKindContainer));
    EXPECT_FALSE(std::unique_ptr<xuiNode>(table.create(u"eyespyset"))->isKindOf(kKindImage));
}

TEST_F(HiddenObjectElementsTest, ASetHoldsTheNamesAndTheEarlierPlainImagesItNames) {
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
    EXPECT_EQ(set->names(), (std::vector<std::u16string>{u"@obj_key", u"Key", u"Lamp"}));
    EXPECT_EQ(obj1->set(), set);
    EXPECT_EQ(find<qelEyeSpyImage>(u"obj3")->set(), nullptr);
    EXPECT_TRUE(obj1->clue());
    EXPECT_FALSE(obj2->clue()) << "only exactly \"true\"";
    EXPECT_TRUE(set->hasClueImage());
    EXPECT_EQ(set->slot(), -1);
    EXPECT_EQ(set->state(), qelEyeSpySet::kAppearDelayed);
    EXPECT_TRUE(find<qelEyeSpySet>(u"bare")->images().empty());
    EXPECT_EQ(find<qelEyeSpyObjects>(u"layer")->childCount(), 2);
    EXPECT_TRUE(find<qelEyeSpyAnimation>(u"eyespyanimhint"));
}

TEST(EyeSpyAnimationTest, ACopyHidesItselfWhenItsCycleEnds) {
    qelEyeSpyAnimation hint;
    hint.setFrameTime(0.1075f);
    hint.setPlayType(xuiImage::kPlaySingleShot);
    std::unique_ptr<qelEyeSpyAnimation> copy = hint.clone();
    EXPECT_FLOAT_EQ(copy->frameTime(), 0.1075f);
    EXPECT_EQ(copy->playType(), xuiImage::kPlaySingleShot);
    EXPECT_FALSE(copy->cycleEnded());
    copy->animationCycleEnded();
    EXPECT_TRUE(copy->cycleEnded());
    EXPECT_EQ(copy->flags() & (xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagRender | xuiNode::kNodeFlagEvents), 0);
    EXPECT_FALSE(hint.cycleEnded()) << "the template stays as it was";
    EXPECT_TRUE(copy->clone()->cycleEnded());
}

TEST_F(HiddenObjectElementsTest, TheScoreKeeperTakesItsFontsTemplateSoundsAndTexts) {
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
    EXPECT_EQ(score->label().font(), find<xuiFont>(u"f2"));
    for (int frame = 0; frame < 7; ++frame) score->update(0.1f);
    EXPECT_TRUE(score->counting());
    score->update(0.1f);
    EXPECT_FALSE(score->counting());
    EXPECT_EQ(score->label().font(), find<xuiFont>(u"f1"));
}

TEST_F(HiddenObjectElementsTest, WithoutUpdateTimeTheScoreShowsAtOnceAndAlignsTopLeft) {
    load(R"(<qz:score id="score" halign="Center" valign="middle "/>)");
    qelScore *score = find<qelScore>(u"score");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->popupTemplate(), nullptr);
    EXPECT_EQ(score->label().hAlign(), xuiDrawContext::kAlignLeft);
    EXPECT_EQ(score->label().vAlign(), xuiLabel::kAlignTop);
    score->setScore(100, true);
    score->update(0.0f);
    EXPECT_EQ(score->shownScore(), 100);
}

TEST_F(HiddenObjectElementsTest, TheClockAndTheHintTakeTheirParts) {
    load(R"(<font id="f"/><sfx id="meter"/><image id="divider"/>
        <qz:clock id="clock" font="f" caption="Time "/>
        <qz:clock id="plain" font="meter"/>
        <qz:ubhint id="hintbutton" hintmetersfx="meter" hintdivider="divider" area="clock" mahjonggame="f"/>)");
    qelClock *clock = find<qelClock>(u"clock");
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->label().font(), find<xuiFont>(u"f"));
    EXPECT_EQ(find<qelClock>(u"plain")->label().font(), nullptr);
    EXPECT_FLOAT_EQ(clock->limit(), 600.0f);
    qelHint *hint = find<qelHint>(u"hintbutton");
    ASSERT_TRUE(hint);
    // Nodes that are no games of those kinds give no game.
    for (int slot = 0; slot < qelHint::kGameCount; ++slot) EXPECT_EQ(hint->game(slot), nullptr) << slot;
}

}  // namespace
