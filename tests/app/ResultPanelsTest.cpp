// The level result panel adding up a level from the profile and the score keeper and writing
// its lines, its reveal in two batches, the clue-found panel's reveal frame by frame, and the
// mission dialog's click area.
#include <gtest/gtest.h>

#include <string>

#include "GameFactoryTest.h"
#include "RecordingApplication.h"
#include "WidgetFixtures.h"
#include "osText.h"
#include "qelAllButton.h"
#include "qelCluesFoundContainer.h"
#include "qelDataFormat.h"
#include "qelFormatNumber.h"
#include "qelLeaveDialog.h"
#include "qelMissionDialog.h"
#include "qelPlayerProfile.h"
#include "qelQuenthiraMap.h"
#include "qelScore.h"
#include "qelWinContainer.h"
#include "qelXMLExtension.h"
#include "xuiImage.h"
#include "xuiLabel.h"

namespace {

// Drives the result panels by hand: a document loaded in SetUp gives the widgets, while the player
// profile and score keeper are fixture members that the win panel reaches through pointers. A test
// sets those inputs, calls fillResults and reads the captions back; the call also writes to the
// profile and the keeper, so inputs must be set again before the next case. Reveals advance
// through explicit update calls, and clicks are events passed straight to handleEvent.
class ResultPanelsTest : public GameFactoryTest<qelXMLExtension> {
protected:
    void SetUp() override {
        std::string labels;
        // Every label starts with the caption "before", so a line the panel never wrote can be
        // told from one it wrote as 0.
        for (const char *id : {"levelscore", "timebonus", "perfectwin", "totallevelscore", "leveltime",
                               "specialitem1found", "specialitem2found", "totalscore", "deadline", "rank",
                               "missionscompleted", "itemsfound", "cluescollected", "levelscorelabel", "ranklabel"})
            labels += std::string(R"(<label id=")") + id + R"(" caption="before"/>)";
        // The delimiter x is needed because the rank text contains a closing parenthesis followed
        // by a quote, which would end a plain raw string early.
        load(R"x(<qz:map id="map"><label id="r1" caption="Novice"/><label id="r2" caption="Scout"/></qz:map>
          <qz:leavedialog id="summary"><qz:wincontainer id="wincontainer" stringcluescollected="Clues: %d of 25"
            stringlastcluecollected="All clues!" stringrank="%s (rank %d)" stringmission="Missions: %d"
            stringitemsfound="Items: %d">)x" +
             labels + R"(<image id="divider"/></qz:wincontainer></qz:leavedialog>
          <qz:cluesfoundcontainer id="cluepanel"><container id="cluefoundclues"><image id="cluechalet"/>
            <image id="cluesouk"/></container><image id="cluedlg"/><label id="cluefoundlabel1"/>
            <label id="cluefoundlabel2"/><qz:allbutton id="cluefoundokbutton"/></qz:cluesfoundcontainer>
          <qz:missiondialog id="startmissiondlg" x="10" y="20" w="100" h="50" underlay="under" overlay="over"/>
          <container id="under"/><container id="over"/>)");
        map = find<qelQuenthiraMap>(u"map");
        map->setRankLabel(0, find<xuiLabel>(u"r1"));
        map->setRankLabel(1, find<xuiLabel>(u"r2"));
        panel = find<qelWinContainer>(u"wincontainer");
        ASSERT_TRUE(panel);
        // Sets a perfect search to 500 points, the figure behind the perfectWin column: one gives
        // 500, two give 1000.
        score.loadScoring(osToUtf16(dir.write("scoring.xml", "<xui><kISpySearchBonus>500</kISpySearchBonus></xui>")));
        panel->setPlayerProfile(&profile, map);
        panel->setDevicePanel(&score, &relaxedLabel);
        relaxedLabel.setCaption(u"Relaxed");
    }
    std::u16string line(const std::u16string &id) { return find<xuiLabel>(id)->caption(); }

    qelPlayerProfile profile;
    qelScore score;
    xuiLabel relaxedLabel;
    qelQuenthiraMap *map = nullptr;
    qelWinContainer *panel = nullptr;
};

TEST_F(ResultPanelsTest, TheLevelAddsUpFromTheProfileAndTheScoreKeeper) {
    struct Case {
        const char *what;
        int32_t score, keeper, miniGame, perfect, timeBonus;
        int32_t levelScore, perfectWin, levelTotal;
    };
    // The level score is the keeper's gain over the profile's score, not below 0, plus mini-game
    // points, less 500 for each perfect search. The level total adds the perfect searches back and
    // any time bonus above 0. In the third row the gain is 2200, two searches take 1000 and leave
    // 1200, and the total is 1200 + 1000 + 0 = 2200.
    const Case cases[] = {
        {"nothing earned: the time bonus only", 1000, 1000, 0, 0, 250, 0, 0, 250},
        {"a perfect search shows on its own line", 1000, 1500, 0, 1, 0, 0, 500, 500},
        {"scene points and a negative time bonus", 1000, 3200, 0, 2, -40, 1200, 1000, 2200},
        {"the keeper below the total counts as 0", 5000, 100, 0, 0, 0, 0, 0, 0},
        {"mini-game points", 0, 700, 300, 0, 10, 1000, 0, 1010},
    };
    for (const Case &c : cases) {
        profile.score = c.score;
        score.setScore(c.keeper, false);
        profile.miniGameScore = c.miniGame;
        profile.missionPerfectCount = c.perfect;
        profile.levelTimeBonus = c.timeBonus;
        // This is 1 hour, 2 minutes and 5.5 seconds; the line drops the fraction.
        profile.levelTime = 3725.5f;
        panel->fillResults(false);
        const int32_t total = c.score + c.levelTotal;
        EXPECT_EQ(line(u"levelscore"), qelFormatNumber(c.levelScore)) << c.what;
        EXPECT_EQ(line(u"perfectwin"), qelFormatNumber(c.perfectWin)) << c.what;
        EXPECT_EQ(line(u"timebonus"), qelFormatNumber(std::max(c.timeBonus, 0))) << c.what;
        EXPECT_EQ(line(u"totallevelscore"), qelFormatNumber(c.levelTotal)) << c.what;
        EXPECT_EQ(line(u"totalscore"), qelFormatNumber(total)) << c.what;
        EXPECT_EQ(line(u"leveltime"), u"01:02:05") << c.what;
        // The new total goes to both the profile and the keeper, which leaves no difference
        // between them to count again. In the fourth row this lifts the keeper from 100 to 5000.
        EXPECT_EQ(profile.score, total) << c.what;
        EXPECT_EQ(profile.levelScore, c.levelTotal) << c.what;
        EXPECT_EQ(score.score(), total) << c.what;
        // Cleared once shown, so a later fill does not count the same time and perfect searches
        // again.
        EXPECT_EQ(profile.levelTime, 0.0f) << c.what;
        EXPECT_EQ(profile.missionPerfectCount, 0) << c.what;
    }
}

TEST_F(ResultPanelsTest, TheLinesOfCluesRankMissionsAndDeadline) {
    // Ranks count from 0: rank 1 picks the second map label, Scout, and is printed as 2.
    profile.rank = 1;
    profile.mission = 3;
    profile.time = 90.0f;
    profile.levelSpecialItemCounts = {1, 0};
    // The values sit on both sides of the switch: 24 still uses the counting text, 25 the text for
    // the last clue.
    for (const auto &[clues, text] : {std::pair{24, u"Clues: 24 of 25"}, std::pair{25, u"All clues!"}}) {
        profile.currentJournalEntry = clues;
        panel->fillResults(false);
        EXPECT_EQ(line(u"cluescollected"), text);
        EXPECT_EQ(line(u"itemsfound"), u"Items: " + qelDataFormat(u"%d", {clues}, 8));
    }
    EXPECT_FALSE(find<xuiLabel>(u"itemsfound")->hasFlags(xuiNode::kNodeFlagUpdate));
    EXPECT_EQ(line(u"rank"), u"Scout (rank 2)");
    EXPECT_EQ(line(u"missionscompleted"), u"Missions: 2");
    EXPECT_EQ(line(u"specialitem1found"), u"1");
    EXPECT_EQ(line(u"deadline"), u"00:00:00") << "no deadline is set: the time left does not go negative";
    panel->fillResults(true);
    EXPECT_EQ(line(u"deadline"), u"Relaxed");

    panel->setText(qelWinContainer::kStringRank, u"");
    find<xuiLabel>(u"rank")->setCaption(u"kept");
    // Only %d takes the number and %% becomes one percent sign; %s and %n stay in the line as
    // written.
    panel->setText(qelWinContainer::kStringCluesCollected, u"%s%n%d%%");
    profile.currentJournalEntry = 3;
    panel->fillResults(false);
    EXPECT_EQ(line(u"rank"), u"kept") << "an empty rank text leaves the line";
    EXPECT_EQ(line(u"cluescollected"), u"%s%n3%");
}

TEST_F(ResultPanelsTest, NothingIsWrittenWithoutTheProfileMapOrScoreKeeper) {
    panel->setPlayerProfile(nullptr, map);
    panel->fillResults(false);
    panel->setPlayerProfile(&profile, map);
    panel->setDevicePanel(nullptr, nullptr);
    panel->fillResults(false);
    // One check covers both calls, since a write by either would have replaced the starting
    // caption. The profile is put back between them so that only the keeper is missing in the
    // second.
    EXPECT_EQ(line(u"levelscore"), u"before");
}

TEST_F(ResultPanelsTest, TheRevealShowsTheTotalsAfterTheFirstLines) {
    auto *dialog = find<qelLeaveDialog>(u"summary");
    panel->resetResults(dialog);
    EXPECT_EQ(panel->state(), qelWinContainer::kStateRevealing);
    EXPECT_EQ(find<xuiLabel>(u"levelscorelabel")->textAlpha(), 0.0f);
    EXPECT_EQ(find<xuiImage>(u"divider")->alpha(), 0.0f);
    // Made visible by hand, so that the 0 at the end proves the second batch was reset when its
    // fade began.
    find<xuiLabel>(u"rank")->setTextAlpha(1.0f);
    // Steps three seconds in all, updating the label beside the panel. After that the closed
    // dialog alone holds the reveal back, as the zero-length update after open shows.
    for (int i = 0; i < 90; ++i) {
        find<xuiLabel>(u"levelscorelabel")->update(1.0f / 30.0f);
        panel->update(1.0f / 30.0f);
    }
    EXPECT_EQ(panel->state(), qelWinContainer::kStateRevealing) << "the dialog is not open";
    dialog->open();
    panel->update(0.0f);
    EXPECT_EQ(panel->state(), qelWinContainer::kStateIdle);
    EXPECT_EQ(find<xuiLabel>(u"rank")->textAlpha(), 0.0f) << "the totals start their fade";
}

TEST_F(ResultPanelsTest, TheCluePanelRevealsPicturesThenLinesAndButton) {
    auto *clues = find<qelCluesFoundContainer>(u"cluepanel");
    clues->fillClueDialog(u"souk");
    EXPECT_FALSE(clues->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_EQ(clues->clueImage(), find<xuiImage>(u"cluesouk"));
    EXPECT_FALSE(find<xuiImage>(u"cluechalet")->hasFlags(xuiNode::kNodeFlagRender));
    EXPECT_FALSE(find<qelAllButton>(u"cluefoundokbutton")->hasFlags(xuiNode::kNodeFlagRender));
    clues->show();
    EXPECT_TRUE(clues->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    clues->update(0.0f);
    EXPECT_EQ(clues->state(), qelCluesFoundContainer::kStatePicturesFading);
    EXPECT_TRUE(find<xuiImage>(u"cluesouk")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_FALSE(find<xuiImage>(u"cluechalet")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_FALSE(find<xuiLabel>(u"cluefoundlabel1")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    // Both updates have zero length, yet each moves the state on by one, so the reveal counts
    // frames and does not wait for the fade.
    clues->update(0.0f);
    EXPECT_EQ(clues->state(), qelCluesFoundContainer::kStateRevealed);
    EXPECT_TRUE(find<xuiLabel>(u"cluefoundlabel2")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents));
    EXPECT_TRUE(find<qelAllButton>(u"cluefoundokbutton")->hasFlags(xuiNode::kNodeFlagsUpdateRenderEvents))
        << "before the pictures are opaque";
    EXPECT_LT(find<xuiImage>(u"cluedlg")->alpha(), 1.0f);
}

TEST_F(ResultPanelsTest, TheMissionDialogTakesALeftPressInsideItsHalfOpenRectangle) {
    auto *dialog = find<qelMissionDialog>(u"startmissiondlg");
    RecordingApplication app;
    dialog->setOwner(&app);
    struct Case {
        int x, y, button;
        bool consumed;
    };
    // The dialog covers x from 10 up to but not including 110, and y from 20 up to but not
    // including 70. So 110 and 70 just miss, the corner 10, 20 hits, and the third press is inside
    // but has the wrong button.
    for (const Case &c :
         {Case{110, 30, 1, false}, Case{50, 70, 1, false}, Case{50, 40, 3, false}, Case{10, 20, 1, true}}) {
        // Put back before each press, so that flags left by an earlier one cannot pass for the
        // effect of this one.
        find<xuiContainer>(u"under")->setFlags(0);
        find<xuiContainer>(u"over")->setFlags(xuiNode::kNodeFlagsAll);
        EXPECT_EQ(dialog->handleEvent(mouseDown(c.x, c.y, c.button)), c.consumed) << c.x << "," << c.y;
        EXPECT_EQ(find<xuiContainer>(u"under")->hasFlags(xuiNode::kNodeFlagUpdate | xuiNode::kNodeFlagEvents),
                  c.consumed);
        EXPECT_EQ(find<xuiContainer>(u"over")->hasFlags(xuiNode::kNodeFlagRender), !c.consumed);
    }
    EXPECT_FALSE(dialog->handleEvent(mouseUp(50, 40)));
}

}  // namespace
