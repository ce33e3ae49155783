// The running level folded into the profile before a save: the scene's finds counted once
// however many saves and map entries the scene sees, its open entries, the spot-the-difference state, and the
// level's score and time by play mode.
#include "qelProfileFold.h"
#include "qelSimonSaysNumbers.h"

#include "qelQuenthiraPlayerProfile.h"

#include <gtest/gtest.h>

namespace {

// An eye spy level in the attic with one entry still open. Finds, search count and total are
// separate inputs, so a test can move one and see which profile field follows.
qelRunningLevel sceneWith(int32_t found, int32_t searchCount = 0, int32_t total = 0) {
    qelRunningLevel level;
    level.playMode = kModeEyeSpy;
    level.scene = qelRunningLevel::Scene{u"attic", found, {u"vase:1"}};
    level.scoreKeeper = qelRunningLevel::ScoreKeeper{searchCount, total};
    return level;
}

TEST(QelProfileFold, FindsOfTheSceneAreCountedOnceOverSeveralSaves) {
    qelPlayerProfile p;
    p.objects = 10;
    // The visit's finds already in the profile, kept by the caller and passed to each fold, which
    // adds only the difference. The second save with 3 finds adds 0 and leaves 10 - 3 = 7; the
    // later one with 5 adds 2 and leaves 5. The search count is not summed: two saves with 2 still
    // give 2.
    int32_t folded = 0;
    qelProfileFold::apply(p, sceneWith(3, 2), false, folded);
    qelProfileFold::apply(p, sceneWith(3, 2), true, folded);
    EXPECT_EQ(p.objects, 7);
    EXPECT_EQ(p.pickedObjectsLevels, 3);
    EXPECT_EQ(p.perfectSearch, 2);
    EXPECT_EQ(p.sceneObjects(u"attic", false), std::vector<std::u16string>{u"vase:1"});
    qelProfileFold::apply(p, sceneWith(5), false, folded);
    EXPECT_EQ(p.objects, 5);
    EXPECT_EQ(p.pickedObjectsLevels, 5);
    // A new visit of a scene starts counting again.
    folded = 0;
    qelProfileFold::apply(p, sceneWith(1), false, folded);
    EXPECT_EQ(p.objects, 4);

    // An unlimited run has its own counter and its own slot for open entries: 20 - 4 = 16 on the
    // first save, nothing more on the second.
    qelPlayerProfile u;
    u.unlimited = true;
    u.pickedObjectsUnlimited = 20;
    int32_t unlimitedFolded = 0;
    qelProfileFold::apply(u, sceneWith(4), false, unlimitedFolded);
    qelProfileFold::apply(u, sceneWith(4), false, unlimitedFolded);
    EXPECT_EQ(u.pickedObjectsUnlimited, 16);
    EXPECT_EQ(u.objects, 0);
    EXPECT_EQ(u.sceneObjects(u"attic", true), std::vector<std::u16string>{u"vase:1"});
}

// The map after the scene takes the finds no save of the visit has counted, the search count and
// the open entries; "objects" is the map's to set.
TEST(QelProfileFold, TheMapTakesTheFindsNoSaveHasCounted) {
    qelPlayerProfile p;
    p.objects = 10;
    int32_t folded = 0;
    qelProfileFold::apply(p, sceneWith(2), false, folded);
    // The save above brought the tally to 2, so the map adds one find, 2 + 1 = 3, while objects
    // stays at the 10 - 2 = 8 that the save left.
    qelProfileFold::enterMap(p, sceneWith(3, 4), folded);
    EXPECT_EQ(p.pickedObjectsLevels, 3);
    EXPECT_EQ(p.objects, 8);
    EXPECT_EQ(p.perfectSearch, 4);
    EXPECT_EQ(p.sceneObjects(u"attic", false), std::vector<std::u16string>{u"vase:1"});

    qelPlayerProfile u;
    u.unlimited = true;
    u.pickedObjectsUnlimited = 20;
    int32_t unlimitedFolded = 0;
    qelProfileFold::enterMap(u, sceneWith(4), unlimitedFolded);
    EXPECT_EQ(u.pickedObjectsUnlimited, 16);
    EXPECT_EQ(u.pickedObjectsLevels, 0);
}

TEST(QelProfileFold, TheLastSetOfTheSceneHandsOverToTheMiniGame) {
    qelPlayerProfile p;
    p.objects = 2;
    p.pickedObjectsLevels = 8;
    p.miniGameScore = 40;
    int32_t folded = 0;
    // Taking 2 finds from 2 objects leaves 0, which ends the scene: the keeper's total becomes the
    // level score and the old mini-game score of 40 is cleared. The store argument is false, so
    // the handover does not depend on it.
    qelProfileFold::apply(p, sceneWith(2, 1, 1234), false, folded);
    EXPECT_EQ(p.levelScore, 1234);
    EXPECT_EQ(p.miniGameScore, 0);
    EXPECT_TRUE(p.isMiniGame);
}

TEST(QelProfileFold, NothingOfTheSceneWhileAPlayerIsMadeOrOutsideTheScene) {
    int32_t folded = 0;
    qelRunningLevel creating = sceneWith(3);
    creating.creatingPlayer = true;
    qelRunningLevel onMap = sceneWith(3);
    onMap.playMode = kModeMap;
    // Each level breaks one condition alone, and each gets a fresh profile so that neither round
    // can hide a change made by the other.
    for (const qelRunningLevel &level : {creating, onMap}) {
        qelPlayerProfile p;
        p.objects = 10;
        qelProfileFold::apply(p, level, false, folded);
        EXPECT_EQ(p.objects, 10);
        EXPECT_FALSE(p.isSceneStarted(u"attic", false));
    }
}

TEST(QelProfileFold, SpotTheDifferenceStateInItsMode) {
    qelPlayerProfile p;
    qelRunningLevel level;
    level.playMode = kModeSpotDifference;
    level.spotDiff = qelRunningLevel::SpotDiff{u"desk", {{u"vase", true, true}}, 3};
    int32_t folded = 0;
    qelProfileFold::apply(p, level, false, folded);
    EXPECT_EQ(p.spotDiffState(u"desk", false), std::vector<std::u16string>{u"vase:right,1"});
    EXPECT_EQ(p.sceneState(u"desk", false), 3);
    level.playMode = kModeEyeSpy;
    // The level still carries its spot-the-difference data, now in another mode. The first save
    // has filled the story slot, so the profile switches to unlimited to check a slot that is
    // still empty.
    p.unlimited = true;
    qelProfileFold::apply(p, level, false, folded);
    EXPECT_FALSE(p.hasSpotDiffState(u"desk", true));
}

TEST(QelProfileFold, LevelScoreAndTimeByPlayMode) {
    // The last four fields are expected values. Level score 500 with time 30 means keeper and
    // clock were stored; 7 with 2 means a mini-game kept the score and set the time to its start;
    // 7 with 1 means the level was left alone.
    struct Case {
        const char *what;
        int32_t mode;
        bool unlimited, storeLevel, panel;
        int32_t levelScore;
        float levelTime;
        std::array<int32_t, 2> unlimitedScores;
        std::array<float, 2> unlimitedTimes;
    };
    // Before: level score 7, level time 1, mini-game start 2; keeper total 500, clock 30 s.
    const Case cases[] = {
        {"scene", kModeEyeSpy, false, true, true, 500, 30.0f, {0, 0}, {0, 0}},
        {"mission summary", kModeMissionSummary, false, true, true, 500, 30.0f, {0, 0}, {0, 0}},
        {"tile game", kModeTileGame, false, true, true, 7, 2.0f, {0, 0}, {0, 0}},
        {"spot the difference", kModeSpotDifference, false, true, true, 7, 2.0f, {0, 0}, {0, 0}},
        {"simon says", kModeSimonSays, false, true, true, 7, 2.0f, {0, 0}, {0, 0}},
        {"final jigsaw", kModeFinalJigSaw, false, true, true, 500, 30.0f, {0, 0}, {0, 0}},
        {"main menu", kModeMainMenu, false, true, true, 7, 1.0f, {0, 0}, {0, 0}},
        {"not asked", kModeEyeSpy, false, false, true, 7, 1.0f, {0, 0}, {0, 0}},
        {"no device panel", kModeEyeSpy, false, true, false, 7, 1.0f, {0, 0}, {0, 0}},
        {"unlimited bonus game", kModeClickTwo, true, true, true, 7, 1.0f, {0, 500}, {0, 30.0f}},
    };
    for (const Case &c : cases) {
        qelPlayerProfile p;
        p.levelScore = 7;
        p.levelTime = 1.0f;
        p.miniGameStartTime = 2.0f;
        p.unlimited = c.unlimited;
        // The index into both unlimited arrays, which is why the bonus game's 500 and 30 s are
        // expected in the second element.
        p.unlimitedMode = 1;
        qelRunningLevel level;
        level.playMode = c.mode;
        level.scoreKeeper = qelRunningLevel::ScoreKeeper{0, 500};
        level.devicePanel = c.panel;
        level.clockElapsed = 30.0f;
        int32_t folded = 0;
        qelProfileFold::apply(p, level, c.storeLevel, folded);
        EXPECT_EQ(p.levelScore, c.levelScore) << c.what;
        EXPECT_EQ(p.levelTime, c.levelTime) << c.what;
        EXPECT_EQ(p.unlimitedScores, c.unlimitedScores) << c.what;
        EXPECT_EQ(p.unlimitedTimes, c.unlimitedTimes) << c.what;
    }
}

TEST(QelProfileFold, QuitDuringTheFinalPuzzleResumesAtTheFinalJigsaw) {
    for (const bool quit : {false, true}) {
        qelPlayerProfile p;
        p.isFinalPuzzle = true;
        qelRunningLevel level;
        level.quitPressed = quit;
        int32_t folded = 0;
        qelProfileFold::apply(p, level, false, folded);
        EXPECT_EQ(p.isFinalJigSaw, quit);
    }
    // The other half of the condition: quitting outside the final puzzle must not set the flag.
    qelPlayerProfile p;
    qelRunningLevel level;
    level.quitPressed = true;
    int32_t folded = 0;
    qelProfileFold::apply(p, level, false, folded);
    EXPECT_FALSE(p.isFinalJigSaw);
}

}  // namespace
