// The application's own versions of the story's flow operations, on a bare application over the
// demo main document (the product replaces every one of them): a level's mini-game won, every
// object of a scene picked, an object placed, the first look
// at the map and the next level's dialog, the end of the story and its animation, the story
// restarted, the bonus level chosen by the play order, the location's name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoArchiveTest.h"
#include "NewPlayerApplication.h"
#include "RecordingAudio.h"
#include "RecordingPlatform.h"
#include "qelDialogInterface.h"
#include "qelKind.h"
#include "qelLevel.h"
#include "qelMission.h"
#include "qelPda.h"
#include "qelQuenthiraPlayerProfile.h"
#include "qelScoreInterface.h"
#include "qelShell.h"
#include "qelXMLExtension.h"
#include "xuiContainer.h"
#include "xuiDeleteLater.h"
#include "xuiLabel.h"
#include "xuiSFX.h"

namespace {

using D = qelDialogRegistry;

class BaseApplication : public NewPlayerApplication<qelShell> {
public:
    // The base binds no dialogs: the test's application finds each one by its id.
    void findDialogs() override {
        for (int32_t slot = 0; slot < D::count(); ++slot) m_dialogs.find(slot, mainDocumentRoot());
    }
    // A level list of the scenes, the first one current.
    void useLevels(const std::vector<std::u16string> &scenes) {
        m_ownLevels = std::make_unique<qelMission>();
        for (const std::u16string &scene : scenes) {
            auto *level = new qelLevel;
            level->location = scene;
            m_ownLevels->addChild(level);
        }
        m_levelList = m_ownLevels.get();
        m_currentLevel = xuiCast<qelLevel>(m_ownLevels->levelAt(0));
    }
    void forgetLevels() {
        m_levelList = nullptr;
        m_currentLevel = nullptr;
    }
    qelMissionLevels *levels() const { return m_ownLevels.get(); }
    using qelShell::eyeSpyArea;

private:
    std::unique_ptr<qelMission> m_ownLevels;
};

class QelBaseFlow : public DemoArchiveTest {
protected:
    static void SetUpTestSuite() {
        DemoArchiveTest::SetUpTestSuite();
        qelShell::setGameExtensionFactory(&qelXMLExtension::make);
    }
    void SetUp() override {
        app.setupMainDocument(u"envs.kqe");
        ASSERT_TRUE(app.mainDocumentRoot() && app.scoreKeeper() && app.devicePanel());
    }
    void TearDown() override {
        app.forgetLevels();
        app.unloadDocuments();
        app.unloadPlayer();
        xuiDeleteDeferred();
    }
    bool isOpen(int32_t slot) { return app.dialogPanel(slot)->state() == qelDialogInterface::kOpen; }
    xuiNode *node(const char16_t *id, int32_t kind) { return qelFindNode(id, kind, app.mainDocumentRoot()); }

    RecordingPlatform platform;
    RecordingAudio audio;
    BaseApplication app;
};

// A won mini-game moves to the next level of the list and opens the clue dialog; after the
// list's last level the final stages are next.
TEST_F(QelBaseFlow, AMiniGameWonMovesToTheNextLevelOrTheFinalStagesWithTheClueDialog) {
    app.useLevels({u"souk", u"chalet"});
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.level = 1;
    player.levelScore = 300;
    player.isMiniGame = true;
    player.isNewMissionLevel = false;
    player.pickedObjectsLevels = 4;
    player.setSceneObjects(u"souk", {u"lamp:1"}, false);
    app.scoreKeeper()->setScore(1000, false);
    app.miniGameCompleted();
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(app.currentLevel()->location, u"chalet");
    EXPECT_EQ(player.miniGameScore, 700);
    EXPECT_EQ(player.pickedObjectsLevels, 0);
    EXPECT_TRUE(player.isNewMissionLevel && player.isLevelSummary);
    EXPECT_FALSE(player.isMiniGame || player.isFinalPuzzle || player.isFinalJigSaw);
    EXPECT_TRUE(player.sceneObjects(u"souk", false).empty());
    EXPECT_TRUE(isOpen(D::kClueFoundDlg));

    app.hideDialog(app.dialog(D::kClueFoundDlg), 0.0f);
    app.miniGameCompleted();
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(app.currentLevel()->location, u"chalet") << "no level after the last";
    EXPECT_TRUE(player.isFinalPuzzle && player.isFinalJigSaw);
    EXPECT_TRUE(isOpen(D::kClueFoundDlg));
}

// The scene's whole list found: the unlimited run's dialog, or the story's when some sets of the
// level are left and none is still animating or found unretired; the cases whose dialog this
// game lacks show nothing.
TEST_F(QelBaseFlow, EveryObjectPickedShowsTheDialogOfTheRunOrOfTheStory) {
    ASSERT_TRUE(app.eyeSpyArea());
    struct Case {
        const char *name;
        bool unlimited;
        int32_t objects, picked;
        int32_t dialog;  // -1: none
    };
    const Case cases[] = {
        {"unlimited", true, 0, 0, D::kAllObjectsPickedUnlimitedDlg},
        {"story, sets left", false, 0, 3, D::kAllObjectsPickedDlg},
        {"story, every set of the level picked", false, 0, 10, -1},
        {"story, objects left", false, 2, 3, D::kAllObjectsPickedDlg},
        {"story, below nothing", false, -1, 3, -1},
    };
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    for (const Case &c : cases) {
        for (int32_t slot : {D::kAllObjectsPickedDlg, D::kAllObjectsPickedUnlimitedDlg})
            app.hideDialog(app.dialog(slot), 0.0f);
        player.unlimited = c.unlimited;
        player.objects = c.objects;
        player.pickedObjectsLevels = c.picked;
        player.pickedObjectsUnlimited = 0;
        player.isUnlimitedSafFinish = false;
        app.allObjectsPicked();
        EXPECT_EQ(app.delayTimer(), 0.8f) << c.name;
        EXPECT_EQ(isOpen(D::kAllObjectsPickedDlg), c.dialog == D::kAllObjectsPickedDlg) << c.name;
        EXPECT_EQ(isOpen(D::kAllObjectsPickedUnlimitedDlg), c.dialog == D::kAllObjectsPickedUnlimitedDlg) << c.name;
        EXPECT_EQ(player.isUnlimitedSafFinish, c.unlimited) << c.name;
    }
}

TEST_F(QelBaseFlow, AnObjectPlacedCountsDownWithoutFloorAndRaisesTheRank) {
    app.objectPlaced();  // no player: nothing
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.rankThresholds = {0,     1000,  5000,  10000, 20000,  30000,  40000, 50000,
                             60000, 70000, 80000, 90000, 100000, 110000, 120000};
    player.objects = 0;
    app.scoreKeeper()->setScore(1500, false);
    app.objectPlaced();
    EXPECT_EQ(player.objects, -1) << "no floor";
    EXPECT_EQ(player.rank, 1) << "the rank from the score keeper's total";
}

TEST_F(QelBaseFlow, TheMapsHowToPlayShowsEveryTimeAndTheNextLevelsDialogNamesTheLevelOrTheLast) {
    app.newPlayer();
    for (int n = 0; n < 2; ++n) {
        app.hideDialog(app.dialog(D::kHowToPlayGameDlg), 0.0f);
        app.showHowToPlayGame();
        EXPECT_TRUE(isOpen(D::kHowToPlayGameDlg)) << "time " << n;
        EXPECT_EQ(app.delayTimer(), 0.5f);
    }

    // The demo's dialog has no lines of its own for the base: two are added to its panel.
    auto *panel = xuiCast<xuiContainer>(node(u"beginleveldlgpanel", kKindContainer));
    ASSERT_TRUE(panel);
    xuiLabel *lines[2];
    const char16_t *ids[] = {u"beginlevellabel", u"beginfinallevellabel"};
    for (int i = 0; i < 2; ++i) {
        lines[i] = new xuiLabel;
        lines[i]->setId(ids[i]);
        panel->addChild(lines[i]);
    }
    // The line of the next level takes the panel's level text (the demo's panel binds none).
    auto *pda = dynamic_cast<qelPda *>(app.devicePanel());
    ASSERT_TRUE(pda);
    auto *levelText = new xuiLabel;
    levelText->setCaption(u"Mission 1 - Level 2");
    pda->addChild(levelText);
    pda->setLabel(qelPdaInterface::kLevelLabel, levelText);
    app.useLevels({u"souk", u"chalet", u"harbour"});
    struct Case {
        int32_t level;
        bool another;
    };
    for (const Case &c : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        app.hideDialog(app.dialog(D::kBeginLevelDlg), 0.0f);
        app.profile()->level = c.level;
        app.showBeginLevel();
        EXPECT_TRUE(isOpen(D::kBeginLevelDlg)) << c.level;
        EXPECT_EQ(app.delayTimer(), 0.0f);
        EXPECT_EQ(lines[0]->hasFlags(xuiNode::kNodeFlagRender), c.another) << c.level;
        EXPECT_EQ(lines[1]->hasFlags(xuiNode::kNodeFlagRender), !c.another) << c.level;
        if (c.another) {
            EXPECT_EQ(lines[0]->caption(), levelText->caption()) << c.level;
        }
    }
}

// The base's end of the story leaves the main document's mission dialog alone and sets the
// score to 0 at once; its animation plays the final puzzle's sound and fades the mission
// picture in from nothing.
TEST_F(QelBaseFlow, TheEndOfTheStoryShowsItsDialogAndItsAnimationFadesThePictureIn) {
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.userName = u"Mira";
    app.scoreKeeper()->setScore(5000, false);
    xuiNode *missionDialog = node(u"endmissiondlg", kKindMissionDialog);
    auto *picture = xuiCast<xuiContainer>(app.overlayNode(D::kEndMissionDlg, u"mission", kKindContainer));
    auto *name = xuiCast<xuiLabel>(node(u"endmissionplayername", kKindLabel));
    ASSERT_TRUE(missionDialog && picture && name);
    const int32_t missionFlags = missionDialog->flags();
    app.showEndMission();
    EXPECT_EQ(app.scoreKeeper()->score(), 0);
    EXPECT_EQ(name->caption(), u"Mira");
    EXPECT_EQ(missionDialog->flags(), missionFlags) << "the mission dialog untouched";
    EXPECT_FALSE(picture->hasFlags(xuiNode::kNodeFlagRender)) << "the picture waits for the animation";
    EXPECT_EQ(app.delayTimer(), 1.0f);

    const auto *chime = xuiCast<xuiSFX>(node(u"sfx_chime", kKindSFX));
    ASSERT_TRUE(chime && chime->sample());
    audio.takeCalls();
    picture->setAlpha(0.5f);
    app.showEndMissionAnimation();
    const std::vector<std::string> calls = audio.takeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "SampleGetChannel " + std::to_string(chime->sample()) + " any");
    EXPECT_TRUE(picture->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    EXPECT_EQ(picture->getAlpha(), 0.0f) << "from nothing";
    picture->update(0.5f);
    EXPECT_EQ(picture->getAlpha(), 1.0f) << "in half a second";
}

TEST_F(QelBaseFlow, TheStoryRestartedGoesBackToItsStartWithTheScoreSubmitted) {
    app.restartGame();  // no player: nothing
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    player.mission = player.missions = player.levels = 4;
    player.level = 3;
    player.rank = player.levelScore = 7;
    player.isFinalPuzzle = player.isFinalJigSaw = true;
    player.finalPuzzleStage = 2;
    player.gamesPlayed = 0;
    player.addPickedName(u"amulet");
    app.scoreKeeper()->setScore(64000, false);
    app.restartGame();
    EXPECT_EQ(player.bestTotalScore, 64000) << "the run's score submitted";
    EXPECT_EQ(app.scoreKeeper()->score(), 0);
    for (int32_t value : {player.mission, player.missions, player.levels, player.level, player.gamesPlayed})
        EXPECT_EQ(value, 1);
    for (int32_t value : {player.score, player.levelScore, player.rank, player.finalPuzzleStage}) EXPECT_EQ(value, 0);
    EXPECT_TRUE(player.isGameRestarted && player.isFirstTimeRestartGame);
    EXPECT_TRUE(player.isUnlimitedSafUnlocked && player.isUnlimitedBonusUnlocked);
    EXPECT_FALSE(player.isFinalPuzzle || player.isFinalJigSaw);
    EXPECT_TRUE(player.pickedNames.empty());
}

TEST_F(QelBaseFlow, TheBonusLevelFollowsThePlayOrderAndTheLocationIsTheCurrentLevels) {
    EXPECT_EQ(app.getLocationName(), u"") << "no current level";
    app.useLevels({u"souk", u"chalet", u"harbour"});
    EXPECT_EQ(app.getLocationName(), u"souk");
    app.levels()->shuffleOrder();
    qelQuenthiraPlayerProfile &player = app.newPlayer();
    for (int32_t level = 1; level <= 3; ++level) {
        player.bonusGameLevel = level;
        app.selectBonusGameLevel();
        std::u16string expected;
        ASSERT_TRUE(app.levels()->levelIdInOrder(uint32_t(level - 1), expected));
        EXPECT_EQ(app.sceneName(), expected) << level;
    }
}

}  // namespace
