// A list entry of the scene: the step and name it shows as its images finish, the font a name
// is drawn in, and the questions the list asks of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "qelEyeSpyImage.h"
#include "qelEyeSpySet.h"
#include "qelKind.h"
#include "xuiFont.h"

namespace {

// A set of `count` images, the first `done` of them done, with the given names.
struct SetFixture {
    // The set is given raw pointers, so the vector keeps the ownership. Each image sits in its own
    // heap block, which keeps those pointers valid when the vector grows. The number of names is
    // free: it need not match the number of images.
    SetFixture(size_t count, size_t done, std::vector<std::u16string> names) {
        for (size_t i = 0; i < count; ++i) {
            images.push_back(std::make_unique<qelEyeSpyImage>());
            images.back()->setDone(i < done);
            set.addImage(images.back().get());
        }
        for (const std::u16string &name : names) set.addName(name);
    }
    // Declared before the set and so destroyed after it: the images outlive the set that points at
    // them.
    std::vector<std::unique_ptr<qelEyeSpyImage>> images;
    qelEyeSpySet set;
};

TEST(EyeSpySetTest, TheEntryNamesTheFirstStepNotDoneAndTheLastWhenAllAre) {
    struct Case {
        size_t count, done;
        std::vector<std::u16string> names;
        int32_t index;
        std::u16string name;
    };
    const std::vector<std::u16string> abc = {u"a", u"b", u"c"};
    // The index is that of the first image not done. With all three done it stays on the last, 2,
    // instead of running on to 3. Without images it is -1 and the name is empty, even though names
    // were added. An index with no name of its own, such as 2 with two names, also gives an empty
    // name.
    const Case cases[] = {
        {3, 0, abc, 0, u"a"},         {3, 1, abc, 1, u"b"}, {3, 2, abc, 2, u"c"}, {3, 3, abc, 2, u"c"},
        {1, 0, abc, 0, u"a"},         {1, 1, abc, 0, u"a"}, {0, 0, abc, -1, u""},  // every image id was skipped at load
        {3, 2, {u"a", u"b"}, 2, u""},                                              // fewer names than images
        {2, 0, {}, 0, u""},
    };
    for (const Case &c : cases) {
        SetFixture f(c.count, c.done, c.names);
        EXPECT_EQ(f.set.currentIndex(), c.index) << c.count << " images, " << c.done << " done";
        EXPECT_EQ(f.set.currentName(), c.name) << c.count << " images, " << c.done << " done";
    }
}

TEST(EyeSpySetTest, ANameWiderThanTheLimitInFont1IsDrawnInFont2) {
    xuiFont font1, font2;
    // The limit itself still fits: 130 keeps the first font and 131 is the first width to change
    // to the second.
    EXPECT_EQ(qelEyeSpySet::nameFont(130, &font1, &font2), &font1);
    EXPECT_EQ(qelEyeSpySet::nameFont(131, &font1, &font2), &font2);
    EXPECT_EQ(qelEyeSpySet::nameFont(131, &font1, nullptr), nullptr) << "no font: nothing drawn";
}

TEST(EyeSpySetTest, FoundDoneAndClueQuestions) {
    // With no images the "all" questions are answered true and the "any" question false, and index
    // 0 is already out of range.
    SetFixture empty(0, 0, {});
    EXPECT_TRUE(empty.set.checkAllFound());
    EXPECT_TRUE(empty.set.allImagesDone());
    EXPECT_FALSE(empty.set.hasClueImage());
    EXPECT_EQ(empty.set.imageAt(0), nullptr);

    SetFixture f(2, 1, {u"a", u"b"});
    EXPECT_TRUE(f.set.isKindOf(kKindEyeSpySet));
    EXPECT_FALSE(f.set.isKindOf(kKindImage));
    EXPECT_EQ(f.set.imageAt(1), f.images[1].get());
    EXPECT_EQ(f.set.imageAt(2), nullptr);
    f.images[0]->setFound(true);
    EXPECT_FALSE(f.set.checkAllFound());
    EXPECT_FALSE(f.set.allFound());
    f.images[1]->setFound(true);
    EXPECT_TRUE(f.set.checkAllFound());
    EXPECT_TRUE(f.set.allFound());
    // Found and done are separate marks: both images are found by now, but the second was never
    // set done.
    EXPECT_FALSE(f.set.allImagesDone());
    f.images[1]->setClue(true);
    EXPECT_TRUE(f.set.hasClueImage());

    qelEyeSpySet next;
    f.set.setSuccessor(&next);
    EXPECT_EQ(f.set.successor(), &next);
    // Linking marks the successor as queued, not the entry it follows.
    EXPECT_TRUE(next.queued());
    EXPECT_FALSE(f.set.queued());
}

TEST(EyeSpySetTest, TheEntryDimsOnlyOnceEveryImageIsDone) {
    SetFixture f(2, 1, {u"a", u"b"});
    // An alpha other than 1 lets the last check see that the start of dimming sets it back to
    // full.
    f.set.setAlpha(0.7f);
    f.set.checkDone();
    EXPECT_EQ(f.set.state(), qelEyeSpySet::kAppearDelayed);
    f.images[1]->setDone(true);
    f.set.checkDone();
    EXPECT_EQ(f.set.state(), qelEyeSpySet::kDimming);
    EXPECT_FLOAT_EQ(f.set.alpha(), 1.0f);
}

TEST(EyeSpySetTest, ShowingAndFreezingImages) {
    SetFixture f(2, 1, {});
    // Cleared flags make sure that a flag seen below was set by showImages. Its argument tells
    // whether done images are passed over.
    for (auto &image : f.images) image->setFlags(0);
    f.set.showImages(true);
    EXPECT_FALSE(f.images[0]->hasFlags(xuiNode::kNodeFlagRender)) << "done images stay hidden";
    EXPECT_TRUE(f.images[1]->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    f.set.showImages(false);
    EXPECT_TRUE(f.images[0]->hasFlags(xuiNode::kNodeFlagsUpdateRender));

    for (auto &image : f.images) image->setFlags(xuiNode::kNodeFlagsAll);
    f.set.freezeImages();
    for (auto &image : f.images) {
        // Freezing takes away stepping and input but leaves drawing, so the images stay visible.
        EXPECT_EQ(image->flags() & (xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents), 0);
        EXPECT_TRUE(image->hasFlags(xuiNode::kNodeFlagRender));
    }
}

}  // namespace
