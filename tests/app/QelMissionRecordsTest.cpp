// The campaign's records read from a level document: which attributes each level takes from
// where it stands, the look-ups, the play order and the sets from a list.
#include "qelLevel.h"
#include "qelLevels.h"
#include "qelMission.h"
#include "qelMissions.h"

#include "TempDir.h"
#include "osText.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiDocument.h"
#include "xuiImage.h"
#include "xuiRandom.h"
#include "xuiXMLParser.h"
#include "xuicmnXMLExtension.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <numeric>
#include <tuple>

namespace {

const char *const kDocument = R"(<xui>
<qz:missions mode="seekfind">
  <qz:mission time="300" ismidwayfinal="true">
    <qz:level location="attic" time="45" objects="7" stdobjects="3" std="desk" minigame="a.tgl" journalobject="4" map="m1"/>
    <qz:level location="final" isfinallevel="true" time="99" objects="8" std="desk" pog="chair" minigame="b.tgl" journalobject="2"/>
  </qz:mission>
  <qz:mission>
    <qz:level location="cellar" time="60"/>
    <qz:level location="bare" isfinallevel="true"/>
    <image id="notalevel"/>
  </qz:mission>
</qz:missions>
<qz:missions mode="unlimited">
  <qz:levels mode="unlimited">
    <qz:level location="switzerland_1" sets="4" stdobjects="6" time="99" objects="3" map="alps"/>
  </qz:levels>
</qz:missions>
<qz:missions mode="Unlimited"/>
<qz:level location="loose" time="5" objects="2"/>
</xui>)";

class QelMissionRecords : public ::testing::Test {
protected:
    void SetUp() override {
        xuiXMLParser parser;
        parser.addExtension(new xuicmnXMLExtension());
        parser.addExtension(qelXMLExtension::make());
        document.reset(parser.load(osToUtf16(dir.write("levels1.xui", kDocument))));
        // A fatal failure in SetUp keeps the test body from running, so the tests use the document
        // without checking it again.
        ASSERT_NE(document, nullptr);
        std::vector<xuiNode *> lists;
        qelFindAllNodes(kKindMissions, lists, document.get());
        // The tests index missions 0 to 2 in document order, so the count is settled before the
        // pointers are gathered.
        ASSERT_EQ(lists.size(), 3u);
        for (xuiNode *node : lists) missions.push_back(xuiCast<qelMissions>(node));
    }

    // Finds the first level in document order whose location matches exactly, letter case
    // included, and returns null when there is none. Some tests use the result unchecked, so the
    // locations they ask for must stay in kDocument.
    qelLevel *level(const std::u16string &location) const {
        std::vector<xuiNode *> levels;
        qelFindAllNodes(kKindLevel, levels, document.get());
        for (xuiNode *node : levels)
            if (xuiCast<qelLevel>(node)->location == location) return xuiCast<qelLevel>(node);
        return nullptr;
    }

    // Members go in reverse order: the document is deleted while the folder it was read from still
    // exists. The missions are plain pointers into the document's tree and own nothing.
    TempDir dir;
    std::unique_ptr<xuiDocument> document;
    std::vector<qelMissions *> missions;
};

TEST_F(QelMissionRecords, EachLevelReadsWhatItsPlaceGivesIt) {
    EXPECT_EQ(missions[0]->mode, qelMissions::kModeSeekFind);
    EXPECT_EQ(missions[1]->mode, qelMissions::kModeUnlimited);
    EXPECT_EQ(missions[2]->mode, qelMissions::kModeSeekFind) << "another letter case leaves the mode";
    ASSERT_NE(missions[0]->missionAt(1), nullptr);
    EXPECT_EQ(missions[0]->missionAt(0)->time, 300);
    EXPECT_TRUE(missions[0]->missionAt(0)->isMidwayFinal);
    EXPECT_FALSE(missions[0]->missionAt(1)->isMidwayFinal);
    EXPECT_EQ(missions[0]->missionAt(2), nullptr);
    EXPECT_EQ(missions[0]->missionAt(-1), nullptr);
    EXPECT_EQ(missions[1]->missionAt(0), nullptr) << "a levels list is not a mission";

    using Fields = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, std::u16string, std::u16string,
                              std::u16string, std::u16string, bool>;
    // Lines the members up with Fields. The first six are all int32_t, so two swapped ones would
    // still compile and only show as wrong numbers; change both lists and the cases together.
    const auto fields = [](const qelLevel &l) {
        return Fields{l.time,     l.objects,        l.stdObjects, l.pogObjects, l.sets,        l.journalObject,
                      l.minigame, l.spotDifference, l.placeGame,  l.map,        l.isFinalLevel};
    };
    struct Case {
        const char16_t *location;
        Fields expected;
    };
    // A value of 10 in the third and fourth places is a count left at its default. Attic keeps 10
    // although it has stdobjects="3", while switzerland_1 does take its 6 and leaves pogObjects at
    // 10.
    const Case cases[] = {
        // A plain level under a mission with a time: the mission's time, its own objects, nothing else.
        {u"attic", {300, 7, 10, 10, 0, 0, u"", u"", u"", u"m1", false}},
        // A final level: the full record, absent counts 0, the mission's time.
        {u"final", {300, 8, 0, 0, 0, 2, u"b.tgl", u"desk", u"chair", u"", true}},
        // Under a mission without time: its own time; an absent count is 0.
        {u"cellar", {60, 0, 10, 10, 0, 0, u"", u"", u"", u"", false}},
        {u"bare", {0, 0, 0, 0, 0, 0, u"", u"", u"", u"", true}},
        // An unlimited level: sets and differences only; time and objects keep 0 and 10.
        {u"switzerland_1", {0, 10, 6, 10, 4, 0, u"", u"", u"", u"alps", false}},
        // A level with no list around it reads as a plain level.
        {u"loose", {5, 2, 10, 10, 0, 0, u"", u"", u"", u"", false}},
    };
    for (const Case &c : cases) {
        const qelLevel *l = level(c.location);
        ASSERT_NE(l, nullptr) << osToUtf8(c.location);
        EXPECT_EQ(fields(*l), c.expected) << osToUtf8(c.location);
        // No level in the document gives a background number, so each keeps 1.
        EXPECT_EQ(l->backgroundNumber, 1);
    }
}

TEST_F(QelMissionRecords, KindsAndLookUps) {
    qelMission *mission = missions[0]->missionAt(1);
    EXPECT_TRUE(mission->isKindOf(kKindContainer));
    EXPECT_FALSE(mission->isKindOf(kKindControl));
    EXPECT_TRUE(level(u"cellar")->isKindOf(kKindControl));
    EXPECT_FALSE(level(u"cellar")->isKindOf(kKindContainer));
    // The cast gives back the same object for a mission and null for the missions list around it.
    EXPECT_EQ(qelMissionLevels::asList(mission), mission);
    EXPECT_EQ(qelMissionLevels::asList(missions[0]), nullptr);

    // Indices count children of every kind: cellar is 0, bare 1 and the image 2, so 3 is the first
    // one past the end.
    EXPECT_EQ(mission->levelAt(1), level(u"bare"));
    EXPECT_NE(mission->levelAt(2), nullptr) << "any child";
    EXPECT_EQ(mission->levelAt(3), nullptr);
    EXPECT_TRUE(mission->isValidIndex(2));
    EXPECT_FALSE(mission->isValidIndex(-1));
    // Adds up the time each level ended up with: cellar's 60 and bare's 0 make 60. In the first
    // mission both levels read the mission's 300, which therefore counts twice and gives 600.
    EXPECT_EQ(mission->totalTime(), 60.0f);
    EXPECT_EQ(missions[0]->missionAt(0)->totalTime(), 600.0f);
    EXPECT_EQ(mission->findLevel(u"bare"), level(u"bare"));
    EXPECT_EQ(mission->findLevel(u"Bare"), nullptr);
    // The text is the image's id, and an id on a child that is not a level never matches.
    EXPECT_EQ(mission->findLevel(u"notalevel"), nullptr);
    EXPECT_EQ(mission->findLevelByKey(u"bare"), nullptr);

    // Empty entries between commas are skipped, the name stands before the first colon and the
    // count after the last, so bare:x:5 gives 5. A name that is not in the mission is ignored,
    // leaving 3 + 5 = 8.
    mission->setSetsFromList(u",,cellar:3,,bare:x:5,unknown:9,");
    EXPECT_EQ(level(u"cellar")->sets, 3);
    EXPECT_EQ(level(u"bare")->sets, 5);
    EXPECT_EQ(mission->totalSets(), 8);
    qelLevels *levels = xuiCast<qelLevels>(missions[1]->childAt(0));
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->mode, 1);
    // Unlike a mission, this list neither takes sets from text nor adds them up: the total is 0
    // although its level holds the 4 it read from the document.
    levels->setSetsFromList(u"switzerland_1:9");  // nothing in a plain list
    EXPECT_EQ(levels->totalSets(), 0);
    EXPECT_EQ(level(u"switzerland_1")->sets, 4);
}

TEST(QelMissionLevels, PlayOrderIsAPermutationAndWraps) {
    for (const int32_t n : {0, 1, 2, 7}) {
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            qelMission list;
            for (int32_t i = 0; i < n; ++i) {
                auto *level = new qelLevel;
                level->location = std::u16string(1, char16_t(u'a' + i));
                list.addChild(level);
            }
            // Seeding right before the shuffle makes each draw repeatable from the n and seed in
            // the failure message.
            xuiRandomSeed(seed);
            list.shuffleOrder();
            std::vector<int32_t> sorted = list.playOrder();
            std::sort(sorted.begin(), sorted.end());
            // Once sorted, the order must be exactly 0 to n-1, which rules out a missing, doubled
            // or out-of-range index in one comparison.
            std::vector<int32_t> identity(n);
            std::iota(identity.begin(), identity.end(), 0);
            ASSERT_EQ(sorted, identity) << "n " << n << " seed " << seed;
            std::u16string id;
            // Position 7 lies past the end of each list and wraps by its length: 7 % 2 is place 1,
            // 7 % 7 is place 0. An empty list has nothing to wrap to and answers false.
            EXPECT_EQ(list.levelIdInOrder(7, id), n > 0);
            if (n > 0) {
                EXPECT_EQ(id, std::u16string(1, char16_t(u'a' + list.playOrder()[7 % n])));
            }
        }
    }
    qelMission list;
    list.addChild(new xuiImage);
    std::u16string id = u"kept";
    EXPECT_FALSE(list.levelIdInOrder(0, id)) << "no order drawn yet";
    // The shuffle takes in every child, level or not, so the lone image gets place 0. The look-up
    // then refuses it and leaves the caller's id as it was.
    list.shuffleOrder();
    EXPECT_EQ(list.playOrder(), std::vector<int32_t>{0});
    EXPECT_FALSE(list.levelIdInOrder(0, id)) << "not a level";
    EXPECT_EQ(id, u"kept");
}

}  // namespace
