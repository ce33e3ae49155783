// The player profile's rules: ranks from the thresholds, the comma lists, the product's picks
// of special items, the per-scene lists and the location counters.
#include "qelPlayerProfile.h"

#include "TempDir.h"
#include "osText.h"
#include "qelLevel.h"
#include "qelMission.h"
#include "qelParse.h"
#include "qelQuenthiraPlayerProfile.h"
#include "xuiContainer.h"
#include "xuiImage.h"
#include "xuiLabel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::u16string>;

// Failure messages go to a narrow stream, so UTF-16 text is converted before it is printed.
std::string utf8(const std::u16string &text) { return osToUtf8(text); }

// A node with an id, standing for a special item.
xuiImage item(const char16_t *id) {
    xuiImage image;
    image.setId(id);
    return image;
}

TEST(QelPlayerProfile, NewProfileHasTheStartingValues) {
    qelQuenthiraPlayerProfile p;
    EXPECT_TRUE(p.isKindOf(kKindPlayerProfile));
    EXPECT_TRUE(p.isKindOf(kKindControl));
    EXPECT_FALSE(p.isKindOf(kKindContainer));
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.levels, 1);
    EXPECT_EQ(p.mission, 1);
    EXPECT_EQ(p.missions, 1);
    EXPECT_EQ(p.maxBonusGameLevel, 6);
    EXPECT_EQ(p.bonusGameLevel, 1);
    EXPECT_EQ(p.itemGoal, 50);
    EXPECT_EQ(p.rank, 0);
    EXPECT_TRUE(p.isFirstTimeMap);
    EXPECT_TRUE(p.isNewMissionLevel);
    EXPECT_TRUE(p.isFirstTimeEyeSpy);
    EXPECT_TRUE(p.isFirstTimeHintUnlimited);
    EXPECT_TRUE(p.isFirstTimeMahjong);
    // Unlike the other first-time flags this one starts false, so a new player's first adventure
    // is not taken for a restart.
    EXPECT_FALSE(p.isFirstTimeRestartGame);
    EXPECT_FALSE(p.isGameRestarted);
    EXPECT_FALSE(p.unlimited);
    EXPECT_EQ(p.skipsLeft(), 0);
    EXPECT_FALSE(p.hasPendingAchievement());
}

// A rank is the index of the highest threshold the score reaches, or -1 below the first. The top
// rank, 14, also needs 50 special items, and without them the answer stops at 13.
TEST(QelPlayerProfile, RankOfAScore) {
    struct Case {
        int32_t score, items, rank;
    };
    const Case cases[] = {
        {99, 0, -1},    {100, 0, 0},    {199, 0, 0},     {200, 0, 1},         {1499, 0, 13},
        {1500, 49, 13}, {1500, 50, 14}, {99999, 50, 14}, {INT32_MIN, 50, -1}, {INT32_MAX, 49, 13},
    };
    qelPlayerProfile p;
    // The thresholds run from 100 to 1500. A score of 1499 reaches 1400, index 13. With 1500 the
    // items decide: 49 still give 13, while 50 give 14.
    for (int32_t i = 0; i < qelPlayerProfile::kRankCount; ++i) p.rankThresholds[i] = 100 * (i + 1);
    for (const Case &c : cases) {
        p.specialItem1Count = c.items;
        EXPECT_EQ(p.rankIndexOfScore(c.score), c.rank) << "score " << c.score << " items " << c.items;
    }
    // Without a rank table every score reaches the top two ranks.
    qelPlayerProfile none;
    // The thresholds start at 0, so a score of 0 already reaches the last one, and the item rule
    // still holds back the top rank.
    EXPECT_EQ(none.rankIndexOfScore(0), 13);
    none.specialItem1Count = 50;
    EXPECT_EQ(none.rankIndexOfScore(0), 14);
}

TEST(QelPlayerProfile, RankTableFromTheFile) {
    TempDir dir;
    std::string text = "<xui>";
    // The keys count from 1 and the thresholds from 0, so kRank1 fills index 0 with 10 and kRank15
    // fills index 14 with 150. The seventh key is left out on purpose.
    for (int i = 1; i <= 15; ++i)
        if (i != 7)
            text += "<kRank" + std::to_string(i) + ">" + std::to_string(i * 10) + "</kRank" + std::to_string(i) + ">";
    text += "</xui>";
    qelPlayerProfile p;
    // No key in the file gives a negative number, so a -5 afterwards means that the entry was not
    // touched.
    p.rankThresholds[6] = -5;
    p.loadRankings(osToUtf16(dir.write("rankings.xml", text)));
    EXPECT_EQ(p.rankThresholds[0], 10);
    EXPECT_EQ(p.rankThresholds[6], -5) << "an absent key leaves its threshold";
    EXPECT_EQ(p.rankThresholds[14], 150);

    // A file that does not parse, or no path, leaves every threshold.
    p.loadRankings(osToUtf16(dir.write("broken.xml", "<xui><kRank1>5")));
    p.loadRankings(u"");
    // The broken file offers 5 for the first rank before it ends. The 10 still being there shows
    // that values are not taken over while the file is being read.
    EXPECT_EQ(p.rankThresholds[0], 10);
}

TEST(QelPlayerProfile, CommaTokensAndKeyValuePieces) {
    struct Case {
        const char16_t *text;
        Texts tokens;
    };
    const Case cases[] = {
        {u"", {}}, {u",,,", {}}, {u"a", {u"a"}}, {u",,a:3,,b:x:5,", {u"a:3", u"b:x:5"}}, {u" a , b ", {u" a ", u" b "}},
    };
    // Empty pieces are dropped, so a text of commas gives no tokens, but blanks stay part of a
    // token.
    for (const Case &c : cases) EXPECT_EQ(qelCommaTokens(c.text), c.tokens) << utf8(c.text);

    struct Pair {
        const char16_t *piece, *key, *value;
    };
    const Pair pairs[] = {
        {u"attic:s1", u"attic", u"s1"},
        {u"b:x:5", u"b", u"5"},
        {u"cellar", u"cellar", u"cellar"},
        {u":", u"", u""},
        {u"", u"", u""},
        {u"a:", u"a", u""},
    };
    for (const Pair &c : pairs) {
        // The key ends at the first colon and the value starts after the last, so "b:x:5" gives b
        // and 5 and loses the x. A piece without a colon is both key and value.
        const auto [key, value] = qelKeyAndValue(c.piece);
        EXPECT_EQ(key, c.key) << utf8(c.piece);
        EXPECT_EQ(value, c.value) << utf8(c.piece);
    }
}

TEST(QelPlayerProfile, ItemSetsOfTheBase) {
    qelPlayerProfile p;
    // The names form a sorted set: the second b and the empty piece vanish, and the list comes
    // back as a,b whatever the order it was given in.
    p.setItemsFromList(1, u"b,,a,b", 0);
    EXPECT_EQ(p.itemsAsList(1, 0), u"a,b");
    p.addItem(1, u"", nullptr);
    p.addItem(1, u"c", nullptr);
    EXPECT_TRUE(p.hasItem(1, u"c", nullptr));
    p.removeItem(1, u"a");
    EXPECT_EQ(p.itemsAsList(1, 0), u"b,c");
    p.setItemsFromList(0, u"x,y", 0);
    // The base ignores the name and counts set 0.
    EXPECT_EQ(p.itemCount(u"anything"), 2);
    // Indexes outside the three sets change and answer nothing.
    p.addItem(3, u"z", nullptr);
    p.setItemsFromList(-1, u"z", 0);
    EXPECT_EQ(p.itemsAsList(3, 0), u"");
    EXPECT_FALSE(p.hasItem(-1, u"z", nullptr));
    p.specialItem1Count = p.specialItem2Count = p.hiddenItemCount = 4;
    p.resetCollectedItems();
    // Joining both lists and adding the three counters checks each part at once, since the
    // counters cannot be negative here.
    EXPECT_EQ(p.itemsAsList(0, 0) + p.itemsAsList(1, 0), u"");
    EXPECT_EQ(p.specialItem1Count + p.specialItem2Count + p.hiddenItemCount, 0);
}

TEST(QelPlayerProfile, PicksOfSpecialItemsPerScene) {
    qelQuenthiraPlayerProfile p;
    const xuiImage s1 = item(u"s1"), s2 = item(u"s2");
    // This profile keeps set 0 as two maps from scene to item. The first pick for a scene goes
    // into the first map and the second into the other, even for the same item, so the count for a
    // scene is at most 2.
    p.addItem(0, u"attic", &s1);
    p.addItem(0, u"attic", &s1);
    p.addItem(0, u"attic", &s2);  // both maps hold a pick: nothing changes
    p.addItem(0, u"", &s2);
    EXPECT_EQ(p.itemCount(u"attic"), 2);
    EXPECT_TRUE(p.hasItem(0, u"attic", &s1));
    // The item counts as well as the scene: attic holds s1 twice, and s2 found no free map.
    EXPECT_FALSE(p.hasItem(0, u"attic", &s2));
    EXPECT_EQ(p.itemsAsList(0, 0), u"attic:s1");
    EXPECT_EQ(p.itemsAsList(0, 1), u"attic:s1");
    // A removal takes one pick, from the first map, so the count drops to 1 and the list of map 0
    // is empty.
    p.removeItem(0, u"attic");
    EXPECT_EQ(p.itemCount(u"attic"), 1);
    EXPECT_EQ(p.itemsAsList(0, 0), u"");

    struct Case {
        const char16_t *list, *back;
    };
    const Case cases[] = {
        {u"attic:s1,cellar:s2", u"attic:s1,cellar:s2"},
        {u"", u""},
        {u"cellar:a:s2,attic", u"attic:attic,cellar:s2"},
        {u",", u":"},  // empty pieces are kept: one entry with an empty key and value
    };
    for (const Case &c : cases) {
        // Each call replaces the second map, or entries of the case before would show up in this
        // one. In the last case both pieces have the empty key, so they fall together into one
        // entry.
        p.setItemsFromList(0, c.list, 1);
        EXPECT_EQ(p.itemsAsList(0, 1), c.back) << utf8(c.list);
        // Reading the written list once more must give the same text, so that a save file does not
        // change with repeated loading and saving. The bare "attic" has become "attic:attic" by
        // then.
        p.setItemsFromList(0, p.itemsAsList(0, 1), 1);
        EXPECT_EQ(p.itemsAsList(0, 1), c.back) << "read back " << utf8(c.list);
    }

    // The other sets are the base's; clearing set 1 leaves the picks, clearing set 0 empties them.
    p.addItem(1, u"gem", nullptr);
    p.addItem(0, u"attic", &s1);
    p.clearItemSet(1);
    EXPECT_FALSE(p.hasItem(1, u"gem", nullptr));
    EXPECT_EQ(p.itemCount(u"attic"), 1);
    p.clearItemSet(0);
    EXPECT_EQ(p.itemCount(u"attic"), 0);
    // The loop's last case left its entry with the empty key in the second map, so clearing set 0
    // has to reach both maps.
    EXPECT_EQ(p.itemsAsList(0, 1), u"");
}

TEST(QelPlayerProfile, PickedNamesByPosition) {
    qelQuenthiraPlayerProfile p;
    p.addPickedName(u"desk");
    p.addPickedName(u"vase");
    // Positions count from 1, so two names end at 2, and 0, negative or later positions give null.
    // The assertion also stops the test before the next line uses a pointer.
    ASSERT_NE(p.pickedNameAt(2), nullptr);
    EXPECT_EQ(*p.pickedNameAt(1), u"desk");
    EXPECT_EQ(p.pickedNameAt(0), nullptr);
    EXPECT_EQ(p.pickedNameAt(-1), nullptr);
    EXPECT_EQ(p.pickedNameAt(3), nullptr);
    p.clearPickedNames();
    EXPECT_EQ(p.pickedNameCount(), 0);
    qelPlayerProfile base;
    base.addPickedName(u"desk");
    // The base takes the call but stores no name.
    EXPECT_EQ(base.pickedNameAt(1), nullptr);
}

TEST(QelPlayerProfile, SceneListsAndStates) {
    qelPlayerProfile p;
    // A scene that was never stored answers 10, while one stored with an empty list, like Zoo
    // below, answers 0. Callers can so tell an untouched scene from a finished one.
    EXPECT_EQ(p.remainingObjectCount(u"", false), 10);
    EXPECT_EQ(p.remainingObjectCount(u"attic", false), 10);
    p.setSceneObjects(u"attic", {u"a", u"b", u"c"}, false);
    p.setSceneObjects(u"", {u"a"}, false);
    EXPECT_EQ(p.remainingObjectCount(u"attic", false), 3);
    EXPECT_TRUE(p.isSceneStarted(u"attic", false));
    EXPECT_FALSE(p.isSceneStarted(u"attic", true));
    p.setSceneObjects(u"Zoo", {}, false);
    EXPECT_EQ(p.remainingObjectCount(u"Zoo", false), 0);
    // The uppercase Z comes before the lowercase a in code units. The entry stored under an empty
    // scene name is not listed, as it was never kept.
    EXPECT_EQ(p.startedSceneNames(false), (Texts{u"Zoo", u"attic"})) << "code-unit order";

    xuiContainer node;
    auto *label = new xuiLabel;
    label->setCaption(u"vase:2");
    node.addChild(label);
    node.addChild(new xuiImage);
    // The list is made from the captions of the labels, and the image child is passed over. A null
    // node stores nothing, so its scene does not count as started.
    p.setSceneObjectsFromNode(&node, u"unlimited_cellar", true);
    p.setSceneObjectsFromNode(nullptr, u"x", true);
    EXPECT_EQ(p.sceneObjects(u"unlimited_cellar", true), Texts{u"vase:2"});
    EXPECT_FALSE(p.isSceneStarted(u"x", true));
    p.clearSceneObjects(true);
    EXPECT_EQ(p.sceneObjects(u"unlimited_cellar", true), Texts{});

    p.storeSpotDiffState(u"desk", {{u"vase", true, true}, {u"lamp", false, false}}, false);
    // Two true flags give "right" and 1, two false ones "left" and 0. An entry holds a comma
    // itself, so qelCommaTokens would split it in two.
    EXPECT_EQ(p.spotDiffState(u"desk", false), (Texts{u"vase:right,1", u"lamp:left,0"}));
    EXPECT_TRUE(p.hasSpotDiffState(u"desk", false));
    // A state with no entries still counts as stored, which the check after the clearing depends
    // on.
    p.storeSpotDiffState(u"desk", {}, true);
    p.clearSpotDiffStates();
    EXPECT_FALSE(p.hasSpotDiffState(u"desk", false));
    EXPECT_TRUE(p.hasSpotDiffState(u"desk", true)) << "only the story map is emptied";

    // A scene with no stored state answers 0 in the story and 2 in the unlimited game, and an
    // empty scene name stores nothing.
    EXPECT_EQ(p.sceneState(u"desk", false), 0);
    EXPECT_EQ(p.sceneState(u"desk", true), 2);
    p.setSceneState(u"desk", 5, true);
    p.setSceneState(u"", 5, false);
    EXPECT_EQ(p.sceneState(u"desk", true), 5);
    EXPECT_EQ(p.sceneState(u"", false), 0);
}

TEST(QelPlayerProfile, LocationCounters) {
    qelPlayerProfile p;
    qelMission levels;
    for (const auto &[location, sets, std] : {std::tuple{u"attic", 4, 7}, {u"old_mill", 0, 3}}) {
        auto *level = new qelLevel;
        level->location = location;
        level->sets = sets;
        level->stdObjects = std;
        levels.addChild(level);
    }
    // The table decides what is counted: 0 takes a level's sets, 2 its stdObjects, and 1 stays
    // empty. The keys get the prefix "unlimited_" in front of the location, which the list form
    // leaves out.
    p.initLocationCounters(&levels, 0);
    p.initLocationCounters(&levels, 2);
    p.initLocationCounters(&levels, 1);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_attic"), 4);
    EXPECT_EQ(p.locationCounter(2, u"unlimited_attic"), 7);
    EXPECT_TRUE(p.locationCounters[1].empty());
    EXPECT_EQ(p.locationCountersAsList(), u"attic:4,old_mill:0");
    // old_mill was given 0 sets, so it is the one empty location. The sum over table 2 is 7 + 3.
    EXPECT_EQ(p.countEmptyLocations(0), 1);
    EXPECT_EQ(p.sumLocationCounters(2), 10);

    p.setLocationCounter(0, u"unlimited_attic", 2);
    p.setLocationCounter(0, u"unlimited_cellar", 9);  // not there: nothing
    EXPECT_EQ(p.locationCounter(0, u"unlimited_attic"), 2);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_cellar"), 0);

    // Named entries are set, the others stay.
    p.setLocationCountersFromList(u"attic:3,cellar,,mill:x:5,bad:x", 0);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_attic"), 3);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_cellar"), 0);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_mill"), 5);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_bad"), 0);
    EXPECT_EQ(p.locationCounter(0, u"unlimited_old_mill"), 0);
    EXPECT_EQ(p.locationCountersAsList(), u"attic:3,bad:0,cellar:0,mill:5,old_mill:0");
    // Tables outside the three answer 0 and change nothing.
    p.setLocationCountersFromList(u"attic:3", 3);
    EXPECT_EQ(p.locationCounter(-1, u"unlimited_attic"), 0);
    EXPECT_EQ(p.sumLocationCounters(3), 0);
}

}  // namespace
