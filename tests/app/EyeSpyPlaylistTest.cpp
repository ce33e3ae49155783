// The scene's list: which sets a fresh scene shows in which slot and cell, the list rebuilt from
// saved entries, the switch to playing once every entry has faded in, and an entry's life from
// found to struck through, retired and replaced by its successor.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "osText.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelImage.h"
#include "qelInteractiveSet.h"
#include "qelPlayerProfile.h"
#include "qelShell.h"
#include "xuiRandom.h"
#include "xuiUpdateTraversal.h"

namespace {

// An unlimited run's application: every completed set gets a successor.
class QueueingApplication : public qelShell {
public:
    void eyeSpySetFound(qelEyeSpySet *set) override {
        if (area) area->queueNextSet(set);
    }
    qelEyeSpyArea *area = nullptr;
};

// An area whose first child holds the object layer (at the depth the area expects) and the ten
// strike-through lines, and a playlist of `plain` sets after `interactive` ones, each set with
// one image "obj<n>" in the layer.
class EyeSpyPlaylistTest : public ::testing::Test {
protected:
    void build(int interactive, int plain) {
        auto *scene = new xuiContainer, *layers = new xuiContainer, *layer = new xuiContainer;
        area.addChild(scene);
        scene->addChild(layers);
        layers->addChild(layer);
        for (int slot = 0; slot < 10; ++slot) {
            auto *line = new qelImage;
            line->setId(u"scroll_line" + osToUtf16(std::to_string(slot)));
            scene->addChild(line);
            lines.push_back(line);
        }
        for (int n = 0; n < interactive + plain; ++n) {
            qelEyeSpySet *set = n < interactive ? new qelInteractiveSet : new qelEyeSpySet;
            auto *image = new qelEyeSpyImage;
            image->setId(u"obj" + osToUtf16(std::to_string(n)));
            layer->addChild(image);
            set->addImage(image);
            image->setSet(set);
            playlist.addChild(set);
            sets.push_back(set);
        }
        playlist.setGrid({100, 620, 160, 50});
        area.setPlaylist(&playlist);
        area.buildObjectIndex();
        area.setProfile(&profile);
        playlist.resetEntries();
    }
    ~EyeSpyPlaylistTest() override { area.setPlaylist(nullptr); }
    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            xuiUpdateTraversal update(0.033f);
            update.apply(&area);
            update.apply(&playlist);
        }
    }
    int32_t position(const qelEyeSpySet *set) const { return playlist.indexOf(set); }
    static void found(qelEyeSpySet *set) {
        for (qelEyeSpyImage *image : set->images()) image->setFound(true), image->setDone(true);
    }

    qelEyeSpyArea area;
    QueueingApplication app;
    qelEyeSpyPlaylist playlist;
    qelPlayerProfile profile;
    std::vector<qelEyeSpySet *> sets;
    std::vector<qelImage *> lines;
};

TEST_F(EyeSpyPlaylistTest, AFreshStoryListShowsOneInteractiveSetAndNinePlainOnes) {
    build(3, 20);
    playlist.fillEntries(false);
    EXPECT_EQ(playlist.cursor(), 10);
    std::set<const qelEyeSpySet *> distinct;
    int interactiveShown = 0;
    for (int32_t slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot);
        qelEyeSpySet *set = playlist.entry(slot);
        ASSERT_NE(set, nullptr);
        distinct.insert(set);
        if (set->isKindOf(kKindInteractiveSet)) {
            ++interactiveShown;
            EXPECT_EQ(position(set), 0) << "the first interactive set of the order";
        } else {
            EXPECT_GE(position(set), 3);
            EXPECT_LT(position(set), 12) << "the first nine plain sets of the order";
        }
        EXPECT_EQ(set->slot(), slot);
        EXPECT_EQ(set->rect(), xuiRect(100 + 161 * (slot % 5), 620 + 51 * (slot / 5), 160, 50));
        EXPECT_EQ(set->strikeLabel(), lines[size_t(slot)]);
        EXPECT_FALSE(lines[size_t(slot)]->hasFlags(xuiNode::kNodeFlagRender));
        EXPECT_FLOAT_EQ(set->alpha(), 0.0f) << "about to fade in";
        EXPECT_GE(set->delay(), 0.125f);
        EXPECT_LE(set->delay(), 0.525f);
    }
    EXPECT_EQ(interactiveShown, 1);
    EXPECT_EQ(distinct.size(), 10u);
}

TEST_F(EyeSpyPlaylistTest, AFreshUnlimitedListShowsTheFirstTenOfTheShuffle) {
    build(0, 25);
    playlist.fillEntries(true);
    for (int32_t slot = 0; slot < 10; ++slot) EXPECT_EQ(position(playlist.entry(slot)), slot);
    EXPECT_EQ(playlist.cursor(), 10);
}

// Saved entries put their sets back in their slots; a slot outside the list or an unknown object
// is passed over. An unlimited run's short list gives its retired entries successors, and a set
// saved in two slots keeps only its later one, every other entry keeping its slot.
TEST_F(EyeSpyPlaylistTest, SavedEntriesRebuildTheList) {
    build(0, 14);
    playlist.restoreEntries({u"obj3:7", u"obj4:12", u"nothing:2", u"obj5:-1"}, false);
    EXPECT_EQ(playlist.entry(7), sets[3]);
    EXPECT_EQ(playlist.entry(7)->slot(), 7);
    for (int32_t slot : {0, 2, 9}) EXPECT_EQ(playlist.entry(slot), nullptr) << slot;

    playlist.resetEntries();
    found(sets[1]);
    playlist.setEntry(0, sets[1]);
    ASSERT_TRUE(sets[1]->retired());
    playlist.restoreEntries({u"obj2:1", u"obj2:4", u"obj6:5"}, true);
    EXPECT_EQ(playlist.entry(1), nullptr) << "the earlier of the two slots is emptied";
    EXPECT_EQ(playlist.entry(4), sets[2]);
    EXPECT_EQ(playlist.entry(5), sets[6]);
    EXPECT_EQ(playlist.entry(4)->slot(), 4);
    EXPECT_NE(sets[1]->successor(), nullptr) << "the retired entry has a successor";
    EXPECT_FALSE(playlist.isShown(sets[1]->successor()));
}

// The scene plays once every entry has faded in, a retired one to half alpha with its line drawn.
TEST_F(EyeSpyPlaylistTest, TheListSwitchesTheSceneToPlayingOnceEveryEntryIsShown) {
    build(0, 3);
    found(sets[2]);
    playlist.setEntry(2, sets[2]);
    playlist.restoreEntries({u"obj0:0", u"obj1:1"}, false);
    area.setState(qelEyeSpySetArea::kListFadingIn);
    frames(10);
    EXPECT_EQ(area.state(), qelEyeSpySetArea::kListFadingIn) << "no entry has waited its delay yet";
    int waited = 0;
    while (area.state() == qelEyeSpySetArea::kListFadingIn && waited < 100) frames(1), ++waited;
    EXPECT_EQ(area.state(), qelEyeSpySetArea::kPlaying);
    EXPECT_FLOAT_EQ(sets[0]->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(sets[2]->alpha(), 0.5f);
    EXPECT_EQ(sets[2]->state(), qelEyeSpySet::kRetired);
    EXPECT_TRUE(lines[2]->animationIdle());
    EXPECT_TRUE(lines[2]->hasFlags(xuiNode::kNodeFlagRender)) << "the retired entry's line is drawn";
    EXPECT_GE(waited * 0.033f, 1.0f) << "after the line's reveal of 1 s";
}

// A found entry dims, is struck through and retires; the area hears of it; with a successor it
// fades out with its line and the successor appears in its cell with that line.
TEST_F(EyeSpyPlaylistTest, AFoundEntryRetiresAndItsSuccessorTakesItsCell) {
    build(0, 12);
    app.area = &area;
    area.setOwner(&app);
    profile.objects = 5;
    playlist.restoreEntries({u"obj0:3"}, true);
    area.setState(qelEyeSpySetArea::kPlaying);
    qelEyeSpySet *entry = sets[0];
    entry->setAlpha(1.0f);
    found(entry);
    entry->checkDone();
    frames(5);
    EXPECT_EQ(entry->state(), qelEyeSpySet::kLineDrawing);
    EXPECT_FLOAT_EQ(entry->alpha(), 0.5f);
    int waited = 0;
    while (entry->state() == qelEyeSpySet::kLineDrawing && waited < 100) frames(1), ++waited;
    EXPECT_GE(waited * 0.033f, 0.95f) << "the line takes a second";
    EXPECT_EQ(entry->state(), qelEyeSpySet::kRetired);
    EXPECT_EQ(profile.totalPickedItems, 1);
    EXPECT_FALSE(area.sceneComplete()) << "other slots are empty and objects are left";
    qelEyeSpySet *next = entry->successor();
    ASSERT_NE(next, nullptr) << "queued when the set was reported";
    frames(20);
    EXPECT_EQ(playlist.entry(3), next);
    EXPECT_EQ(next->slot(), 3);
    EXPECT_EQ(next->strikeLabel(), lines[3]);
    EXPECT_EQ(next->rect(), entry->rect());
    EXPECT_FALSE(entry->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(next->state(), qelEyeSpySet::kAppearDelayed) << "appeared at once, without delay";
    EXPECT_FLOAT_EQ(next->alpha(), 1.0f);
}

}  // namespace
