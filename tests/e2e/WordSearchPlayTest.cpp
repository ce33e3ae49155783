// The word search in the real game, headless, as the third mission's mini-game, entered from a
// save that places the player in it. The runs fix the seed of the game's starts, so the grid the
// game generates is known beforehand: generated here by the game's own node from the game's
// archive with the same level, texts and seed. Its help closed, every word dragged over from its
// first letter to its last, the win and the spot the difference that follows; and a game left
// halfway that starts again from its beginning. Frames are read back at each step and
// the save file after each run.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "WordSearchGrid.h"
#include "osText.h"

namespace {

constexpr int kMission = 3;
constexpr uint32_t kSeed = 20261219;

using Word = WordSearchGrid::Word;

class WordSearchInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        grid.emplace(missionLevels().at(kMission - 1).back(), kSeed);
    }

    void SetUp() override {
        ASSERT_GE(grid->words().size(), 2u) << "the mission's grid generated";
        fixRandomSeed(kSeed);
        PlayerSave().inMiniGame(kMission).writeTo(home);
    }

    // From the launch to every letter shown, the help dialog and the start captured.
    static RouteScript toPlay(const std::string &help, const std::string &start) {
        return MiniGameEndToEndTest::toPlay(WordSearchGrid::kHelpFrames, WordSearchGrid::kLettersFrames, help, start);
    }
    static bool changedAt(const RgbaPixels &a, const RgbaPixels &b, xuiPoint point) {
        return changedAround(a, b, point.x, point.y);
    }

    static inline std::optional<WordSearchGrid> grid;
};

// The grid won word by word: the help over the screen; halfway, each word found has its letters
// marked and its label struck, and the words still to find have neither; then spot the
// difference, which the save says the player is in.
TEST_F(WordSearchInTheGame, EveryWordDraggedOverWinsTheGridAndSpotTheDifferenceFollows) {
    const std::vector<Word> first(grid->words().begin(), grid->words().begin() + long(grid->words().size() / 2));
    const std::vector<Word> rest(grid->words().begin() + long(grid->words().size() / 2), grid->words().end());
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    WordSearchGrid::drag(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("middle.png"));
    WordSearchGrid::drag(route, rest);
    route.after(WordSearchGrid::kEndFrames).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), middle = frameOf("middle.png"),
                     next = frameOf("next.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && middle.loaded() && next.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_TRUE(showsDialogFrame(next)) << "spot the difference's help";
    for (size_t i = 0; i < grid->words().size(); ++i) {
        const Word &word = grid->words()[i];
        const bool found = i < first.size();
        SCOPED_TRACE(osToUtf8(word.text));
        EXPECT_EQ(changes(start, middle, word.label) > 0, found) << "its label struck";
        if (!found) continue;
        for (const xuiPoint &letter : word.letters) EXPECT_TRUE(changedAt(start, middle, letter)) << "its letters";
    }
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    expectInSceneGame(file, "in spot the difference");
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the words scored";
}

// A grid left halfway by closing the window starts again from its beginning: the same letters
// (the same seed), no word found, no label struck, the player still in the mini-game.
TEST_F(WordSearchInTheGame, AGridLeftHalfwayStartsAgainFromItsBeginning) {
    const std::vector<Word> first(grid->words().begin(), grid->words().begin() + 2);
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    WordSearchGrid::drag(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", route);
    const std::string left = save();

    play("again", toPlay(capture("help2.png"), capture("again.png")).quit());

    const RgbaPixels start = frameOf("start.png"), halfway = frameOf("left.png"), again = frameOf("again.png");
    ASSERT_TRUE(start.loaded() && halfway.loaded() && again.loaded());
    EXPECT_GT(changes(start, halfway, first.front().label), 0) << "a word found before the window closed";
    EXPECT_EQ(changes(start, again, grid->area()), 0) << "the same letters, none found";
    for (const Word &word : grid->words()) EXPECT_EQ(changes(start, again, word.label), 0) << osToUtf8(word.text);
    EXPECT_EQ(attribute(left, "isminigame"), "true");
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
}

}  // namespace
