// The level flow on small documents: the story's levels file and its journal names, the current
// level, a solved scene moving on to the next level or the final level's mini-game, the entry of
// the adventure at the stored point, what each found set counts, the dialog at the end of a
// scene, the results (time bonus, score submission, finished scenes) and the mission summary.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ArchiveFixture.h"
#include "NewPlayerApplication.h"
#include "PlayerWidgetFakes.h"
#include "ScopedEnv.h"
#include "TempDir.h"
#include "osText.h"
#include "qelClockInterface.h"
#include "qelDialogInterface.h"
#include "qelEyeSpyArea.h"
#include "qelEyeSpyImage.h"
#include "qelEyeSpyPlaylist.h"
#include "qelEyeSpySet.h"
#include "qelHintInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMissions.h"
#include "qelPdaInterface.h"
#include "qelQuenthira.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScore.h"
#include "qelScreens.h"
#include "qelSpecialItem1.h"
#include "xuiCheckbox.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiDialog.h"
#include "xuiLabel.h"
#include "xuiNodeSearchTraversal.h"

namespace {

using D = qelDialogRegistry;

constexpr const char *kMain =
    "<xui>"
    "<qz:pda id=\"pda\" clock=\"clock\"><qz:clock id=\"clock\"/></qz:pda>"
    "<label id=\"missionplayername\"/>"
    "<qz:leavedialog id=\"startMissionDlg\" overlay=\"startpanel\"><container id=\"startpanel\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"missionSummaryDlg\" overlay=\"summarypanel\"><container id=\"summarypanel\">"
    "<label id=\"missioncompletedlabel\"/><label id=\"finalmissioncompletedlabel\"/></container></qz:leavedialog>"
    "<qz:leavedialog id=\"allObjectsPickedDlg\" overlay=\"p1\"><container id=\"p1\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"allObjectsPickedBackToMapDlg\" overlay=\"p2\"><container id=\"p2\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"allObjectsPickedUnlimitedDlg\" overlay=\"p3\"><container id=\"p3\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"levelSummaryDlg\" overlay=\"ls\"><container id=\"ls\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"specialItem1FoundDlg\" overlay=\"s1\"><container id=\"s1\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"allSpecialItemsFoundDlg\" overlay=\"s2\"><container id=\"s2\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"unlimitedModesUnlockedDlg\" overlay=\"s3\"><container id=\"s3\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"nextBonusGameLevelDlg\" overlay=\"nb\"><container id=\"nb\">"
    "<label id=\"bonusgameleveltext\" caption=\"Level %d of %d\"/><label id=\"bonusgamelevellabel\"/>"
    "</container></qz:leavedialog>"
    "<qz:leavedialog id=\"finishBonusGameDlg\" overlay=\"fb\"><container id=\"fb\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"rankUpDlg\" overlay=\"ru\"><container id=\"ru\"><label id=\"lblrank1\"/></container>"
    "</qz:leavedialog>"
    "<qz:leavedialog id=\"findHiddenSpecialItemsDlg\" overlay=\"fh\"><container id=\"fh\"/></qz:leavedialog>"
    "<qz:leavedialog id=\"mainOptionsDlg\" overlay=\"op\"><container id=\"op\"><checkbox id=\"checkboxhints\"/>"
    "</container></qz:leavedialog>"
    "</xui>";

// Two missions: the first ends with its final level, the second's final level stands first.
constexpr const char *kLevels =
    "<xui><qz:missions mode=\"seekfind\">"
    "<qz:mission><qz:level location=\"chalet\" time=\"600\" objects=\"10\" map=\"switzerland\"/>"
    "<qz:level location=\"souk\" time=\"500\" objects=\"8\" isfinallevel=\"true\" std=\"soukdiff\" map=\"morocco\""
    " minigame=\"souk.tgl\" journalobject=\"3\"/></qz:mission>"
    "<qz:mission><qz:level location=\"harbour\" time=\"400\" objects=\"6\" isfinallevel=\"true\""
    " pog=\"harbourplace\"/><qz:level location=\"dock\" time=\"300\"/></qz:mission>"
    "</qz:missions></xui>";

constexpr const char *kUnlimited =
    "<xui><qz:missions mode=\"unlimited\"><qz:levels>"
    "<qz:level location=\"chalet\" sets=\"4\"/><qz:level location=\"souk\" sets=\"3\"/>"
    "</qz:levels></qz:missions></xui>";

// The hint button's resets, counted.
class FakeHint : public qelHintInterface {
public:
    void reset() override { ++resets; }
    void resetRechargeTime() override { ++rechargeResets; }
    int resets = 0;
    int rechargeResets = 0;
};

// The product's application on the small main document, with a score keeper, a high-score table
// and a stand-in for the hidden-object area; achievements are written down.
class FlowApplication : public NewPlayerApplication<qelQuenthira> {
public:
    FlowApplication() {
        options().productTitle = u"Quenthira";
        options().defaultFolder();
    }
    ~FlowApplication() override {
        m_screenNodes[kScreenEyeSpy] = nullptr;
        unloadPlayer();
        xuiDeleteDeferred();
    }
    void unlockAchievement(int32_t number) override { achievements.push_back(number); }
    // The main document has none of these: the stand-ins take their places.
    void bindStandIns() {
        score.loadScoring(u"scoring.xml");
        m_scoreKeeper = &score;
        m_highScoreTable = &table;
        m_screenNodes[kScreenEyeSpy] = &area;
        m_hintButton = &hint;
    }
    void setPlayMode(int32_t mode) { m_playMode = mode; }
    // No screen shown or asked for yet.
    void resetScreens() { m_currentScreen = m_requestedScreen = kScreenNone; }

    qelScore score;
    FakeHint hint;
    FakeHighScoreTable table;
    qelEyeSpyArea area;
    std::vector<int32_t> achievements;
};

class QelLevelFlow : public ::testing::Test {
protected:
    void SetUp() override {
        app.setupMainDocument(u"flow.kqe");
        ASSERT_NE(app.mainDocumentRoot(), nullptr);
        app.bindStandIns();
    }
    void TearDown() override {
        app.unloadLevels();
        app.unloadDocuments();
        xuiDeleteDeferred();
    }
    bool isOpen(int32_t slot) { return app.dialogPanel(slot)->state() == qelDialogInterface::kOpen; }

    TempDir home;
    ScopedEnv data{"XDG_DATA_HOME", home.path().c_str()};
    ArchiveFixture archive{{
        {u"flow.kqe", kMain},
        {u"levels1.xui", kLevels},
        {u"unlimited.xui", kUnlimited},
        {u"scoring.xml",
         "<xui><kUnlockedUnlimited>5000</kUnlockedUnlimited><kLevelTimeBonus>7</kLevelTimeBonus></xui>"},
    }};
    FlowApplication app;
};

// The story's file of the player's missions counter: the level at the player's mission and
// level, and one journal name per final level of every mission, its spot-the-difference game or
// else its place game. A counter naming no file loads nothing.
TEST_F(QelLevelFlow, TheStoryLevelsGiveTheCurrentLevelAndTheJournalNames) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.mission = 2;
    player.level = 2;
    player.levelScore = 1234;
    app.loadLevels(true);
    ASSERT_NE(app.currentLevel(), nullptr);
    EXPECT_EQ(app.currentLevel()->location, u"dock");
    EXPECT_EQ(app.getLocationName(), u"dock");
    EXPECT_EQ(app.findLevelByScene(u"harbour")->location, u"harbour");
    EXPECT_EQ(app.findLevelByScene(u"chalet"), nullptr);
    EXPECT_EQ(player.pickedNames, (std::vector<std::u16string>{u"soukdiff", u"harbourplace"}));
    EXPECT_EQ(app.score.score(), 1234);

    player.mission = 3;
    app.selectCurrentLevel(true);
    EXPECT_EQ(app.currentLevel(), nullptr);
    EXPECT_EQ(app.getLocationName(), u"");

    player.missions = 2;
    app.loadLevels(true);
    EXPECT_EQ(app.missions(), nullptr);
    EXPECT_TRUE(player.pickedNames.empty());
}

// An unlimited run: the run's list, its location counters from the list's sets unless the
// player's saved text gives them, and their sum as the sets left to find.
TEST_F(QelLevelFlow, AnUnlimitedRunCountsTheSetsOfItsLocations) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.unlimited = true;
    app.loadLevels(false);
    ASSERT_NE(app.levelList(), nullptr);
    EXPECT_EQ(app.currentLevel(), nullptr);
    EXPECT_EQ(player.pickedObjectsUnlimited, 7);
    player.locationCounterTexts[0] = u"souk:1";
    app.loadLevels(false);
    EXPECT_EQ(player.pickedObjectsUnlimited, 5);
}

// Seek and find started again: the run's counters from the list's sets whatever the player had
// left, the mode's score and the scenes' saved lists gone; outside an unlimited run only the
// levels go.
TEST_F(QelLevelFlow, SeekAndFindStartsAgainFromTheListsSets) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.unlimited = true;
    player.locationCounterTexts[0] = u"souk:1";
    app.loadLevels(false);
    ASSERT_EQ(player.pickedObjectsUnlimited, 5);
    player.unlimitedScores[0] = 900;
    player.setSceneObjects(u"chalet", {u"set1"}, true);
    app.startUnlimitedMode();
    ASSERT_NE(app.levelList(), nullptr);
    EXPECT_EQ(player.pickedObjectsUnlimited, 7);
    EXPECT_EQ(player.unlimitedScores[0], 0);
    EXPECT_FALSE(player.isSceneStarted(u"chalet", true));
    player.unlimited = false;
    app.startUnlimitedMode();
    EXPECT_EQ(app.levelList(), nullptr);
}

// The bonus game: its level's scene from the list's play order; the run's score carried on or
// started again; the next level stops at the last one.
TEST_F(QelLevelFlow, TheBonusGameRunsItsLevelsUpToTheLast) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.unlimited = true;
    player.unlimitedMode = 1;
    player.unlimitedScores[1] = 700;
    for (bool restart : {false, true}) {
        app.startBonusGame(restart);
        ASSERT_NE(app.levelList(), nullptr);
        EXPECT_EQ(app.score.score(), restart ? 0 : 700);
    }
    struct Row {
        int32_t level, last, next;
    };
    for (const Row &row : {Row{1, 2, 2}, Row{2, 2, 2}}) {
        player.bonusGameLevel = row.level;
        player.maxBonusGameLevel = row.last;
        app.startNextBonusGameLevel();
        EXPECT_EQ(player.bonusGameLevel, row.next);
        EXPECT_TRUE(app.sceneName() == u"chalet" || app.sceneName() == u"souk") << osToUtf8(app.sceneName());
    }
}

// A won level of a bonus run: the run's score kept and its best raised, the clock stopped, the
// next level offered with its line; after the last level the run ends and is to start again.
TEST_F(QelLevelFlow, AWonBonusLevelOffersTheNextOrEndsTheRun) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.unlimited = true;
    player.unlimitedMode = 1;
    player.maxBonusGameLevel = 2;
    player.bestUnlimitedScores[1] = 500;
    struct Row {
        int32_t level, score, best;
        bool next;
    };
    xuiNode *clock = xuiNodeSearchTraversal::findById(app.mainDocumentRoot(), kKindControl, u"clock");
    ASSERT_TRUE(clock);
    for (const Row &row : {Row{1, 300, 500, true}, Row{2, 900, 900, false}}) {
        const std::string label = "level " + std::to_string(row.level);
        player.bonusGameLevel = row.level;
        player.isUnlimitedBonusFinish = true;
        player.isUnlimitedBonusRestarted = false;
        for (int32_t slot : {D::kNextBonusGameLevelDlg, D::kFinishBonusGameDlg}) app.hideDialog(app.dialog(slot), 0.0f);
        app.score.setScore(row.score, false);
        app.devicePanel()->setClockPaused(false);
        app.bonusGameLevelWon();
        EXPECT_EQ(player.unlimitedScores[1], row.score) << label;
        EXPECT_EQ(player.bestUnlimitedScores[1], row.best) << label;
        EXPECT_FALSE(clock->hasFlags(xuiNode::kNodeFlagUpdate)) << label;
        EXPECT_EQ(isOpen(D::kNextBonusGameLevelDlg), row.next) << label;
        EXPECT_EQ(isOpen(D::kFinishBonusGameDlg), !row.next) << label;
        EXPECT_EQ(player.isUnlimitedBonusRestarted, !row.next) << label;
        EXPECT_EQ(player.isUnlimitedBonusFinish, row.next) << label;
    }
    auto *line = xuiCast<xuiLabel>(app.overlayNode(D::kNextBonusGameLevelDlg, u"bonusgamelevellabel", kKindLabel));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->caption(), u"Level 1 of 2");
}

// The story starts again after the final puzzle: the score goes to the high scores, the player's
// progress back to the first mission with both unlimited modes open; the first restart of all
// is told once.
TEST_F(QelLevelFlow, TheGameStartsAgainAfterTheFinalPuzzle) {
    for (int32_t played : {0, 3}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.gamesPlayed = played;
        player.mission = 4;
        player.level = 3;
        player.rank = 6;
        player.isFinalPuzzle = true;
        player.finalPuzzleStage = 2;
        app.score.setScore(4200, false);
        app.restartGame();
        EXPECT_EQ(player.isFirstTimeRestartGame, played == 0);
        EXPECT_TRUE(player.isGameRestarted);
        EXPECT_EQ(player.bestTotalScore, 4200);
        EXPECT_EQ(player.score, 0);
        EXPECT_EQ(player.rank, 0);
        EXPECT_EQ(player.mission, 1);
        EXPECT_EQ(player.level, 1);
        EXPECT_EQ(player.finalPuzzleStage, 0);
        EXPECT_FALSE(player.isFinalPuzzle);
        EXPECT_TRUE(player.areUnlimitedModesUnlocked());
        EXPECT_EQ(player.gamesPlayed, played + 1);
    }
}

// A lost final stage played again: the score it began with and the rank it earns.
TEST_F(QelLevelFlow, ALostFinalStageBeginsAgainWithItsScore) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.score = 3000;
    player.rank = 0;
    player.finalPuzzleStage = 2;
    app.setPlayMode(kModeMap);
    app.restartFinalPuzzle();
    EXPECT_EQ(player.rank, player.rankIndexOfScore(3000));
    EXPECT_EQ(player.finalPuzzleStage, 0);
    EXPECT_FALSE(player.isFinalJigSaw);
}

// A solved scene: an ordinary level hands the next level to the map with the level's score
// kept; the last level of a mission that is not final stays where it is; the final level goes
// to its mini-game.
TEST_F(QelLevelFlow, ASolvedSceneMovesOnByItsLevel) {
    struct Row {
        const char *name;
        int32_t mission, level;
        int32_t nextLevel;
        const char16_t *current;
        int32_t requested;
        bool miniGame;
    };
    const Row rows[] = {
        {"ordinary level", 1, 1, 2, u"souk", kScreenMap, false},
        {"last level, not final", 2, 2, 3, u"dock", kScreenNone, false},
        {"final level", 1, 2, 2, u"souk", kScreenNone, true},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = row.mission;
        player.level = row.level;
        app.loadLevels(false);
        app.resetScreens();
        app.score.setScore(900, false);
        app.finishScene();
        EXPECT_EQ(player.level, row.nextLevel) << row.name;
        EXPECT_EQ(player.levelScore, 900) << row.name;
        EXPECT_EQ(app.currentLevel()->location, row.current) << row.name;
        EXPECT_EQ(app.requestedScreen(), row.requested) << row.name;
        EXPECT_EQ(player.isMiniGame, row.miniGame) << row.name;
    }
}

// The adventure entered where the player left it: a level with nothing left to find is solved at
// once, the level's scene game resumes, and otherwise the map.
TEST_F(QelLevelFlow, TheAdventureResumesAtTheStoredStep) {
    struct Row {
        const char *name;
        int32_t objects;
        bool firstTimeMap, stdOrPog;
        int32_t level, requested;
    };
    const Row rows[] = {
        {"objects left", 4, false, false, 1, kScreenMap},
        {"nothing left", 0, false, false, 2, kScreenMap},
        {"nothing left, first visit", 0, true, false, 1, kScreenMap},
        // The main document has no place game to play it: the map comes back.
        {"scene game", 4, false, true, 1, kScreenMap},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.objects = row.objects;
        player.isFirstTimeMap = row.firstTimeMap;
        player.isStdOrPogGame = row.stdOrPog;
        player.perfectSearch = 3;
        app.loadLevels(true);
        app.resetScreens();
        app.proceedAfterLevel();
        EXPECT_EQ(player.level, row.level) << row.name;
        EXPECT_EQ(app.requestedScreen(), row.requested) << row.name;
        EXPECT_EQ(player.perfectSearch, row.objects == 0 && !row.firstTimeMap ? 0 : 3) << row.name;
    }
}

// Each found set counts once: in the story toward the level and the gem hint (which stops at 6),
// in an unlimited run off the sets left; neither count goes below 0.
TEST_F(QelLevelFlow, AFoundSetCountsOnce) {
    qelEyeSpySet set;
    struct Row {
        const char *name;
        bool unlimited;
        int32_t objects, picked, unlimitedLeft, gems;
        int32_t objectsAfter, pickedAfter, unlimitedAfter, gemsAfter;
    };
    const Row rows[] = {
        {"story", false, 3, 2, 0, 4, 2, 3, 0, 5},
        {"story, gems full", false, 0, 9, 0, 6, 0, 10, 0, 6},
        {"unlimited", true, 2, 0, 5, 4, 1, 0, 4, 4},
        {"unlimited, none left", true, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.unlimited = row.unlimited;
        player.objects = row.objects;
        player.pickedObjectsLevels = row.picked;
        player.pickedObjectsUnlimited = row.unlimitedLeft;
        player.hintGemCounter = row.gems;
        app.eyeSpySetFound(&set);
        EXPECT_EQ(player.objects, row.objectsAfter) << row.name;
        EXPECT_EQ(player.pickedObjectsLevels, row.pickedAfter) << row.name;
        EXPECT_EQ(player.pickedObjectsUnlimited, row.unlimitedAfter) << row.name;
        EXPECT_EQ(player.hintGemCounter, row.gemsAfter) << row.name;
    }
    app.objectPlaced();
    EXPECT_EQ(app.profile()->objects, -1);
}

// What the scene reports raises the rank as it goes: a found set and a placed object in the
// story, a special item in every mode, each opening the rank-up dialog when the total reaches a
// new rank; an unlimited run keeps the rank where it is.
TEST_F(QelLevelFlow, TheSceneRaisesTheRankAsThePlayerFinds) {
    qelSpecialItem1 item;
    qelEyeSpySet set;
    struct Row {
        const char *name;
        void (*report)(FlowApplication &, qelEyeSpySet &, qelSpecialItem1 &);
        bool unlimited;
        int32_t rankAfter;
    };
    const Row rows[] = {
        {"a set found", [](FlowApplication &a, qelEyeSpySet &s, qelSpecialItem1 &) { a.eyeSpySetFound(&s); }, false, 1},
        {"an object placed", [](FlowApplication &a, qelEyeSpySet &, qelSpecialItem1 &) { a.objectPlaced(); }, false, 1},
        {"a special item",
         [](FlowApplication &a, qelEyeSpySet &, qelSpecialItem1 &i) { a.specialItem1Found(false, &i); }, false, 1},
        {"a set found, unlimited", [](FlowApplication &a, qelEyeSpySet &s, qelSpecialItem1 &) { a.eyeSpySetFound(&s); },
         true, 0},
        {"a special item, unlimited",
         [](FlowApplication &a, qelEyeSpySet &, qelSpecialItem1 &i) { a.specialItem1Found(false, &i); }, true, 0},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.rankThresholds = {0,     1000,  5000,  10000, 20000,  30000,  40000, 50000,
                                 60000, 70000, 80000, 90000, 100000, 110000, 120000};
        player.unlimited = row.unlimited;
        app.hideDialog(app.dialog(D::kRankUpDlg), 0.0f);
        app.score.setScore(1500, false);
        row.report(app, set, item);
        EXPECT_EQ(player.rank, row.rankAfter) << row.name;
        EXPECT_EQ(isOpen(D::kRankUpDlg), row.rankAfter == 1) << row.name;
    }
}

// The fifth hint gem of the very first level tells the player to look for the hidden special
// items, unless one was found already or the list is complete; at no other gem, level or mission,
// and never in an unlimited run.
TEST_F(QelLevelFlow, TheFifthGemOfTheFirstLevelPointsAtTheHiddenSpecialItems) {
    // A list of one set, not found yet.
    xuiContainer images;
    auto *image = new qelEyeSpyImage;
    images.addChild(image);
    qelEyeSpyPlaylist playlist;
    auto *listed = new qelEyeSpySet;
    listed->addImage(image);
    image->setSet(listed);
    playlist.addChild(listed);
    app.area.setPlaylist(&playlist);
    playlist.fillEntries(false);
    struct Row {
        const char *name;
        int32_t gems, items, mission, levels, level;
        bool unlimited, listComplete;
        bool shown;
    };
    const Row rows[] = {
        {"the fifth gem", 4, 0, 1, 1, 1, false, false, true},
        {"the fourth gem", 3, 0, 1, 1, 1, false, false, false},
        {"the sixth gem", 5, 0, 1, 1, 1, false, false, false},
        {"an item found already", 4, 1, 1, 1, 1, false, false, false},
        {"the second level", 4, 0, 1, 1, 2, false, false, false},
        {"the second mission", 4, 0, 2, 1, 1, false, false, false},
        {"the levels counter on", 4, 0, 1, 2, 1, false, false, false},
        {"unlimited", 4, 0, 1, 1, 1, true, false, false},
        {"the list complete", 4, 0, 1, 1, 1, false, true, false},
    };
    qelEyeSpySet found;
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.hintGemCounter = row.gems;
        player.specialItem1Count = row.items;
        player.mission = row.mission;
        player.levels = row.levels;
        player.level = row.level;
        player.unlimited = row.unlimited;
        image->setFound(row.listComplete);
        app.hideDialog(app.dialog(D::kFindHiddenSpecialItemsDlg), 0.0f);
        app.eyeSpySetFound(&found);
        EXPECT_EQ(isOpen(D::kFindHiddenSpecialItemsDlg), row.shown) << row.name;
    }
    app.area.setPlaylist(nullptr);
}

// Entering the scene, the spot-the-difference or the place game saves an unlimited run with its
// running score and time; a story's save leaves the level's score to its level.
TEST_F(QelLevelFlow, EnteringASceneGameSavesAnUnlimitedRunWithItsScore) {
    for (int32_t mode : {kModeEyeSpy, kModeSpotDifference, kModePlaceGame}) {
        for (bool unlimited : {false, true}) {
            qelQuenthiraPlayerProfile &player = app.newPlayer();
            player.unlimited = unlimited;
            app.setPlayMode(kModeMap);
            app.score.setScore(700, false);
            app.devicePanel()->clock()->setElapsed(42.0f);
            app.setMode(mode);
            EXPECT_EQ(player.unlimitedScores[0], unlimited ? 700 : 0) << mode << " " << unlimited;
            EXPECT_EQ(player.unlimitedTimes[0], unlimited ? 42.0f : 0.0f) << mode << " " << unlimited;
            EXPECT_EQ(player.levelScore, 0) << mode << " " << unlimited;
        }
    }
}

// The map plays the music of the story level's region; a level of no known region, or an
// unlimited run, plays either region's.
TEST_F(QelLevelFlow, TheMapPlaysTheMusicOfTheLevelsRegion) {
    struct Row {
        const char *name;
        int32_t mission, level;
        bool unlimited;
        int32_t theme;
    };
    const Row rows[] = {
        {"a Swiss level", 1, 1, false, 8},
        {"a Moroccan level", 1, 2, false, 7},
        {"a level of no region", 2, 1, false, 2},
        {"a Moroccan level, unlimited", 1, 2, true, 2},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = row.mission;
        player.level = row.level;
        app.loadLevels(false);
        player.unlimited = row.unlimited;
        app.resetScreens();
        app.setScreen(kScreenMap, true);
        EXPECT_EQ(app.musicTheme(), row.theme) << row.name;
    }
}

// The whole list found: the dialog of the level's kind, and the end of an unlimited run.
TEST_F(QelLevelFlow, TheWholeListFoundOpensTheDialogOfTheLevel) {
    struct Row {
        const char *name;
        bool unlimited;
        int32_t level;
        int32_t dialog;
    };
    const Row rows[] = {
        {"ordinary level", false, 1, D::kAllObjectsPickedBackToMapDlg},
        {"final level", false, 2, D::kAllObjectsPickedDlg},
        {"unlimited run", true, 1, D::kAllObjectsPickedUnlimitedDlg},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.level = row.level;
        app.loadLevels(false);
        player.unlimited = row.unlimited;
        for (int32_t slot :
             {D::kAllObjectsPickedDlg, D::kAllObjectsPickedBackToMapDlg, D::kAllObjectsPickedUnlimitedDlg})
            app.hideDialog(app.dialog(slot), 0.0f);
        app.allObjectsPicked();
        EXPECT_TRUE(isOpen(row.dialog)) << row.name;
        EXPECT_FLOAT_EQ(app.delayTimer(), 0.8f) << row.name;
        EXPECT_EQ(player.isUnlimitedSafFinish, row.unlimited) << row.name;
    }
}

// The time bonus: the whole seconds left times the bonus per second, none in relaxed mode, none
// once the limit is passed.
TEST(QelLevelTimeBonus, WholeSecondsLeftTimesTheBonus) {
    struct Row {
        const char *name;
        float limit, levelTime;
        bool relaxed;
        int32_t bonus;
    };
    const Row rows[] = {
        {"600 s limit, 100.9 s played", 600.0f, 100.9f, false, 500 * 7},
        {"relaxed", 600.0f, 100.9f, true, 0},
        {"limit reached", 600.0f, 600.5f, false, 0},
        {"limit passed", 100.0f, 130.0f, false, 0},
        {"huge limit", 1e9f, 0.0f, false, INT32_MAX},
    };
    for (const Row &row : rows)
        EXPECT_EQ(qelShell::levelTimeBonus(row.limit, row.levelTime, row.relaxed, 7), row.bonus) << row.name;
}

// A score goes to the high-score table and file every time; the best total and the rank only
// ever grow.
TEST_F(QelLevelFlow, SubmittingAScoreKeepsTheBest) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.userName = u"Ada";
    player.rankThresholds = {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500};
    player.score = 650;
    app.submitScore();
    EXPECT_EQ(player.bestTotalScore, 650);
    EXPECT_EQ(player.rank, 5);
    player.score = 150;
    app.submitScore();
    EXPECT_EQ(player.bestTotalScore, 650);
    EXPECT_EQ(player.rank, 5);
    ASSERT_EQ(app.table.records.size(), 2u);
    EXPECT_EQ(app.table.records[1].name, u"Ada");
    EXPECT_EQ(app.table.records[1].score, 150);
    EXPECT_TRUE(std::ifstream(home.file("Fendrill Games/Quenthira/highscore.kqe")).good());
}

// The 50th finished scene and a scene finished within two minutes (not in relaxed mode) unlock
// their achievements.
TEST_F(QelLevelFlow, FinishedScenesUnlockTheirAchievements) {
    struct Row {
        const char *name;
        int32_t scenes;
        float levelTime;
        bool relaxed;
        std::vector<int32_t> achievements;
    };
    const Row rows[] = {
        {"49th, slow", 48, 121.0f, false, {}},
        {"50th, slow", 49, 121.0f, false, {2}},
        {"quick", 3, 120.0f, false, {8}},
        {"quick, relaxed", 3, 10.0f, true, {}},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.totalScenesCompleted = row.scenes;
        player.levelTime = row.levelTime;
        app.options().relaxedMode = row.relaxed;
        app.achievements.clear();
        app.countFinishedScene();
        EXPECT_EQ(player.totalScenesCompleted, row.scenes + 1) << row.name;
        EXPECT_EQ(app.achievements, row.achievements) << row.name;
    }
}

// The mission summary names the last mission of the file as the final one, and takes the level's
// journal page.
TEST_F(QelLevelFlow, TheMissionSummarySaysWhetherTheLastMissionIsDone) {
    for (int32_t mission : {2, 3}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = 1;
        player.level = 2;
        app.loadLevels(false);
        player.mission = mission;
        player.isMissionSummary = true;
        xuiNode *finalLabel = app.overlayNode(D::kMissionSummaryDlg, u"finalmissioncompletedlabel", kKindLabel);
        xuiNode *label = app.overlayNode(D::kMissionSummaryDlg, u"missioncompletedlabel", kKindLabel);
        ASSERT_TRUE(finalLabel && label);
        app.showMissionSummary();
        const bool last = mission == 3;
        EXPECT_EQ(finalLabel->hasFlags(xuiNode::kNodeFlagRender), last);
        EXPECT_EQ(label->hasFlags(xuiNode::kNodeFlagRender), !last);
        EXPECT_FALSE(player.isMissionSummary);
        EXPECT_EQ(player.currentJournalEntry, 3);
        EXPECT_EQ(player.highestJournalEntry, 3);
        EXPECT_TRUE(isOpen(D::kMissionSummaryDlg));
        app.hideDialog(app.dialog(D::kMissionSummaryDlg), 0.0f);
    }
}

}  // namespace

namespace {

// A screen fade started while a dialog still fades in ends the dialog's fade first: the dialog's
// panel is back in its place and the dialog counts as shown; the screen's node is then the one
// waiting in its fade.
TEST_F(QelLevelFlow, AFadeStartedDuringAnotherEndsTheFirst) {
    xuiNode *panel = app.dialogPanel(D::kStartMissionDlg)->overlay();
    xuiNode *parent = panel->parent();
    const int32_t index = xuiCast<xuiContainer>(parent)
                              ? xuiCast<xuiContainer>(parent)->indexOf(xuiCast<xuiControl>(panel))
                              : xuiCast<xuiGroup>(parent)->indexOf(panel);
    app.showDialog(app.dialog(D::kStartMissionDlg), qelDialogFadeKind::kPlain, 0.5f);
    EXPECT_EQ(app.dialogFade().node(), panel);
    EXPECT_EQ(app.dialogTransition(), 1);
    xuiNode *name = qelFindNode(u"missionplayername", kKindLabel, app.mainDocumentRoot());
    app.startScreenFade(0.0f, 1.0f, 1000.0f, name, qelFadeEvent::kFadeIn, false);
    EXPECT_EQ(app.dialogFade().node(), nullptr);
    EXPECT_EQ(panel->parent(), parent);
    if (auto *container = xuiCast<xuiContainer>(parent)) {
        EXPECT_EQ(container->indexOf(xuiCast<xuiControl>(panel)), index);
    }
    EXPECT_EQ(app.dialogTransition(), 2);
    EXPECT_EQ(app.screenFade().node(), name);
    EXPECT_TRUE(app.inputBlocked());
}

}  // namespace

namespace {

// The hint button starts over from its first recharge time for a new player and on every visit of
// the map, and takes the new recharge time when the options change the unlimited hints; a new
// player's score keeper starts without a history.
TEST_F(QelLevelFlow, TheHintButtonStartsOverForANewPlayerTheMapAndTheOptions) {
    app.options().optionsFilePath = osToUtf16(home.file("options.kqo"));
    app.score.setScore(700, false);
    app.createPlayer();
    EXPECT_EQ(app.score.score(), 0);
    EXPECT_EQ(app.hint.resets, 1);
    app.setMode(kModeMap);
    EXPECT_EQ(app.hint.resets, 2);
    auto *box = xuiCast<xuiCheckbox>(app.overlayNode(D::kMainOptionsDlg, u"checkboxhints", kKindCheckbox));
    ASSERT_NE(box, nullptr);
    for (bool unlimited : {false, true, true}) {
        box->setState(unlimited ? xuiCheckbox::kOn : xuiCheckbox::kOff);
        app.applyOptionsDialog(app.dialog(D::kMainOptionsDlg));
    }
    EXPECT_TRUE(app.options().unlimitedHints);
    EXPECT_EQ(app.hint.rechargeResets, 1);
}

}  // namespace

namespace {

// A special item's dialog in a story scene: the first item of a player while the unlimited modes
// are locked, and every item while the collection is complete, which unlocks the modes the first
// time and adds the unlock bonus each time.
TEST_F(QelLevelFlow, ASpecialItemShowsTheDialogOfTheCollection) {
    struct Row {
        const char *name;
        bool firstTime, unlocked;
        int32_t items;
        int32_t dialog;  // -1: none
        int32_t score;
    };
    const Row rows[] = {
        {"first item", true, false, 1, D::kSpecialItem1FoundDlg, 100},
        {"a later item", false, false, 2, -1, 100},
        {"first item, modes unlocked", true, true, 1, -1, 100},
        {"the collection complete", false, false, 50, D::kUnlimitedModesUnlockedDlg, 5100},
        {"complete, modes unlocked", false, true, 50, D::kAllSpecialItemsFoundDlg, 5100},
    };
    const int32_t slots[] = {D::kSpecialItem1FoundDlg, D::kAllSpecialItemsFoundDlg, D::kUnlimitedModesUnlockedDlg};
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.isFirstTimeFoundSpecialItem1 = row.firstTime;
        player.isUnlimitedSafUnlocked = player.isUnlimitedBonusUnlocked = row.unlocked;
        player.specialItem1Count = row.items;
        app.setPlayMode(kModeEyeSpy);
        app.score.setScore(100, false);
        for (int32_t slot : slots) app.hideDialog(app.dialog(slot), 0.0f);
        app.showSpecialItemDialog();
        for (int32_t slot : slots) EXPECT_EQ(isOpen(slot), slot == row.dialog) << row.name << " " << slot;
        EXPECT_EQ(app.score.score(), row.score) << row.name;
        EXPECT_TRUE(player.areUnlimitedModesUnlocked() == (row.unlocked || row.items == 50)) << row.name;
        if (row.dialog >= 0) {
            EXPECT_FALSE(player.isFirstTimeFoundSpecialItem1) << row.name;
        }
    }
}

}  // namespace

namespace {

// The level's time goes from the clock into the player's level time and total time, with the
// time bonus of the scoring table (none in relaxed mode); the level summary adds the level up
// and opens.
TEST_F(QelLevelFlow, TheLevelSummaryRecordsTheLevelTime) {
    for (bool relaxed : {false, true}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.time = 50.0f;
        app.options().relaxedMode = relaxed;
        qelClockInterface *clock = app.devicePanel()->clock();
        ASSERT_NE(clock, nullptr);
        clock->setLimit(600.0f);
        clock->setElapsed(100.9f);
        app.hideDialog(app.dialog(D::kLevelSummaryDlg), 0.0f);
        app.showLevelSummary();
        EXPECT_FLOAT_EQ(player.levelTime, 100.9f);
        EXPECT_FLOAT_EQ(player.time, 150.9f);
        EXPECT_EQ(player.levelTimeBonus, relaxed ? 0 : 500 * 7);
        EXPECT_TRUE(isOpen(D::kLevelSummaryDlg));
        EXPECT_FLOAT_EQ(app.delayTimer(), 0.25f);
    }
}

// After the level summary: the clock starts over with the level's limit, the summary flags
// clear, and the level goes to the map, or a final level without a scene to its game.
TEST_F(QelLevelFlow, BeginningALevelGoesToItsScreen) {
    struct Row {
        const char *name;
        int32_t mission, level;
        const char16_t *location;
        const char16_t *spot;
        int32_t requested;
    };
    const Row rows[] = {
        {"ordinary level", 1, 1, u"chalet", u"", kScreenMap},
        {"final level with a scene", 1, 2, u"souk", u"soukdiff", kScreenMap},
        {"final level, spot the difference", 1, 2, u"", u"soukdiff", kScreenSpotDifference},
        {"final level, place game", 1, 2, u"", u"", kScreenPlaceGame},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = row.mission;
        player.level = row.level;
        player.isLevelSummary = player.isMissionSummary = true;
        player.perfectSearch = 4;
        app.loadLevels(false);
        app.currentLevel()->location = row.location;
        app.currentLevel()->spotDifference = row.spot;
        app.devicePanel()->clock()->setElapsed(30.0f);
        app.resetScreens();
        app.beginLevel(true);
        EXPECT_EQ(app.requestedScreen(), row.requested) << row.name;
        EXPECT_FLOAT_EQ(app.devicePanel()->clock()->elapsed(), 0.0f) << row.name;
        EXPECT_FLOAT_EQ(app.devicePanel()->clock()->limit(), float(app.currentLevel()->time)) << row.name;
        EXPECT_FALSE(player.isLevelSummary || player.isMissionSummary) << row.name;
        EXPECT_EQ(player.perfectSearch, 0) << row.name;
    }
}

// Resuming a level carries the clock on from the saved level time, unless the map has not been
// seen yet; entering the adventure in the level's mini-game or scene game starts it at the level
// time at which the level's games began, and on the map it keeps the level's saved time.
TEST_F(QelLevelFlow, TheClockResumesWhereTheLevelWas) {
    struct Row {
        const char *name;
        bool resume, firstTimeMap;
        float clock;
    };
    for (const Row &row : {Row{"resumed", true, false, 42.0f}, Row{"first visit of the map", true, true, 0.0f},
                           Row{"not resumed", false, false, 0.0f}}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.levelTime = 42.0f;
        player.isFirstTimeMap = row.firstTimeMap;
        app.loadLevels(row.resume);
        EXPECT_FLOAT_EQ(app.devicePanel()->clock()->elapsed(), row.clock) << row.name;
    }
    struct Step {
        const char *name;
        bool miniGame, sceneGame;
        float clock;
    };
    for (const Step &step : {Step{"on the map", false, false, 42.0f}, Step{"in the mini-game", true, false, 17.0f},
                             Step{"in the scene game", false, true, 17.0f}}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.levelTime = 42.0f;
        player.isFirstTimeMap = false;
        player.miniGameStartTime = 17.0f;
        player.objects = 3;
        player.isMiniGame = step.miniGame;
        player.isStdOrPogGame = step.sceneGame;
        app.loadLevels(true);
        app.proceedAfterLevel();
        EXPECT_FLOAT_EQ(app.devicePanel()->clock()->elapsed(), step.clock) << step.name;
        EXPECT_FLOAT_EQ(app.devicePanel()->clock()->limit(), 600.0f) << step.name;
    }
}

// The level's mini-game begins at the clock's level time, which the level's games carry on from.
TEST_F(QelLevelFlow, TheMiniGameKeepsTheLevelTimeItBeganAt) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.miniGameStartTime = 700.0f;
    app.loadLevels(false);
    app.devicePanel()->clock()->setElapsed(123.0f);
    app.startLevelMiniGame();
    EXPECT_FLOAT_EQ(player.miniGameStartTime, 123.0f);
    EXPECT_TRUE(player.isMiniGame);
}
}  // namespace

namespace {

// A special item found in a level counts once for the level and toward the collection, which
// stops at its goal; one gathered at the end of a scene that completes the collection unlocks
// the unlimited modes with the unlock bonus, once.
TEST_F(QelLevelFlow, ASpecialItemCountsTowardTheCollection) {
    qelSpecialItem1 item;
    item.setId(u"amulet");
    struct Row {
        const char *name;
        int32_t levelCount, count;
        bool unlocked;
        int32_t levelCountAfter, countAfter, score;
    };
    const Row rows[] = {
        {"first of the level", 0, 10, false, 1, 11, 100},
        {"second of the level", 1, 11, false, 1, 12, 100},
        {"the last of the collection", 0, 49, false, 1, 50, 5100},
        {"the collection already complete", 0, 50, true, 1, 50, 100},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        app.loadLevels(false);
        player.levelSpecialItemCounts[0] = row.levelCount;
        player.specialItem1Count = row.count;
        player.isUnlimitedSafUnlocked = player.isUnlimitedBonusUnlocked = row.unlocked;
        app.score.setScore(100, false);
        app.specialItem1Found(false, &item);
        EXPECT_EQ(player.levelSpecialItemCounts[0], row.levelCountAfter) << row.name;
        EXPECT_EQ(player.specialItem1Count, row.countAfter) << row.name;
        EXPECT_TRUE(player.areUnlimitedModesUnlocked() == (row.countAfter == 50)) << row.name;
        EXPECT_EQ(app.score.score(), row.score) << row.name;
    }
}

}  // namespace

// Where the adventure goes on after a player is chosen or a mission summary, by the profile's
// stage flags and its mission counter: the map with the mission's first level, or a final stage.
TEST_F(QelLevelFlow, TheAdventureGoesOnAtTheMapOrTheFinalStageTheProfileNames) {
    struct Row {
        const char *name;
        int32_t mission;
        bool finalJigSaw, finalPuzzle, midway;
        int32_t mode, screen;
        bool finalJigSawAfter, finalPuzzleAfter, midwayAfter;
    };
    const Row rows[] = {
        {"no flag", 2, false, false, false, kModeMap, kScreenMap, false, false, false},
        {"final jigsaw", 1, true, false, false, kModeFinalJigSaw, kScreenFinalJigSaw, true, false, false},
        {"final puzzle", 1, false, true, false, kModeFinalPuzzle, kScreenFinalPuzzle, false, true, false},
        {"midway final puzzle", 1, false, false, true, kModeMidwayFinalPuzzle, kScreenMidwayFinalPuzzle, false, false,
         true},
        {"both final flags", 1, true, true, false, kModeFinalJigSaw, kScreenFinalJigSaw, true, true, false},
        {"past the last mission", 3, false, true, true, kModeFinalJigSaw, kScreenFinalJigSaw, true, false, false},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = row.mission;
        player.level = 2;
        player.isMissionSummary = true;
        player.isFinalJigSaw = row.finalJigSaw;
        player.isFinalPuzzle = row.finalPuzzle;
        player.isMidwayFinalPuzzle = row.midway;
        app.loadLevels(false);
        app.setPlayMode(kModeMissionSummary);
        app.enterAdventure();
        EXPECT_EQ(app.playMode(), row.mode) << row.name;
        EXPECT_EQ(app.currentScreen(), row.screen) << row.name;
        EXPECT_EQ(player.isFinalJigSaw, row.finalJigSawAfter) << row.name;
        EXPECT_EQ(player.isFinalPuzzle, row.finalPuzzleAfter) << row.name;
        EXPECT_EQ(player.isMidwayFinalPuzzle, row.midwayAfter) << row.name;
        EXPECT_FALSE(player.isMissionSummary) << row.name;
        if (row.mission <= 2) {
            EXPECT_EQ(player.level, 1) << row.name;
            EXPECT_EQ(app.currentLevel()->location, row.mission == 1 ? u"chalet" : u"harbour") << row.name;
        }
    }
}

// The final level's mini-game won: its score and the clock's time kept, the level's scene game
// next (the main document has none of them to play: the map comes back).
TEST_F(QelLevelFlow, AWonMiniGameGoesOnToTheLevelsSceneGame) {
    struct Row {
        int32_t mission;
        int32_t requested;
    };
    for (const Row row : {Row{1, kScreenMap}, Row{2, kScreenMap}}) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        player.mission = row.mission;
        player.level = row.mission == 1 ? 2 : 1;
        app.loadLevels(false);
        player.levelScore = 900;
        player.isMiniGame = true;
        player.pickedObjectsLevels = 5;
        app.score.setScore(1400, false);
        app.devicePanel()->clock()->setElapsed(75.0f);
        app.resetScreens();
        app.setPlayMode(kModeTileGame);
        app.spotOrPlaceGameCompleted();
        EXPECT_EQ(player.miniGameScore, 500) << row.mission;
        EXPECT_FLOAT_EQ(player.miniGameStartTime, 75.0f) << row.mission;
        EXPECT_EQ(player.pickedObjectsLevels, 0) << row.mission;
        EXPECT_FALSE(player.isMiniGame) << row.mission;
        EXPECT_TRUE(player.isStdOrPogGame) << row.mission;
        EXPECT_EQ(app.requestedScreen(), row.requested) << row.mission;
    }
}

// A player's adventure started again where it stopped: after the level summary the level begins,
// after the mission summary the next mission's first level with its time, a final stage at the
// final jigsaw or the midway final puzzle.
TEST_F(QelLevelFlow, StartingTheAdventureAgainResumesAtTheStoredSummaryOrStage) {
    struct Row {
        const char *name;
        bool levelSummary, missionSummary, finalPuzzle, midway;
        int32_t requested;
    };
    const Row rows[] = {
        {"level summary", true, false, false, false, kScreenMap},
        {"mission summary", false, true, false, false, kScreenMap},
        {"final puzzle", false, false, true, false, kScreenFinalJigSaw},
        {"midway final puzzle", false, false, false, true, kScreenMidwayFinalPuzzle},
    };
    for (const Row &row : rows) {
        qelQuenthiraPlayerProfile &player = app.newPlayer();
        // A completed mission leaves the player on the next mission's first level.
        player.mission = 2;
        player.level = row.missionSummary ? 1 : 2;
        player.isFirstTimeMap = false;
        player.isLevelSummary = row.levelSummary;
        player.isMissionSummary = row.missionSummary;
        player.isFinalPuzzle = row.finalPuzzle;
        player.isMidwayFinalPuzzle = row.midway;
        app.resetScreens();
        app.setPlayMode(kModeMainMenu);
        app.startAdventure();
        EXPECT_EQ(app.requestedScreen() != kScreenNone ? app.requestedScreen() : app.currentScreen(), row.requested)
            << row.name;
        EXPECT_FALSE(player.isLevelSummary) << row.name;
        EXPECT_FALSE(player.isMissionSummary) << row.name;
        if (row.missionSummary) {
            EXPECT_EQ(player.level, 1) << row.name;
            EXPECT_FLOAT_EQ(app.devicePanel()->clock()->limit(), 400.0f) << row.name;
        }
    }
}
