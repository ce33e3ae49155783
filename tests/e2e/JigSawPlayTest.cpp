// The jigsaws in the real game, headless. The sixth mission's jigsaw, entered from a save that
// places the player in it: its help closed, every piece picked up where the deal put it, turned
// upright and carried home, the win and the place game that follows. The final jigsaw after the
// last mission: left with half its pieces home, started again from its beginning, then solved,
// handing over to the final puzzle. The runs fix the seed of the game's starts, so the deal is
// known beforehand: dealt here by the game's own nodes from the game's archive with the same
// level and seed. Frames are read back at each step and the save file after each run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoLevelScreen.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelFinalJigSawGame.h"
#include "qelJigSawGame.h"
#include "qelJigSawGamePiece.h"
#include "xuiRandom.h"
#include "xuiTexture.h"

namespace {

constexpr int kMission = 6;
constexpr uint32_t kSeed = 20261219;
// From the adventure button to the jigsaw's help dialog over its faded-in screen, and from its OK
// to the doors open; from the adventure button to the final jigsaw faded in (it has no help).
constexpr int kHelpFrames = 150;
constexpr int kDoorsFrames = 60;
constexpr int kFinalFrames = 120;
// A piece picked up or dropped; a quarter turn (0.25 s).
constexpr int kStepFrames = 3;
constexpr int kTurnFrames = 12;
// After the last piece: the jigsaw's reveal and fade and the place game's screen; the final
// jigsaw's completed picture and transition (about 4 s) and the final puzzle's screen.
constexpr int kEndFrames = 150;
constexpr int kFinalEndFrames = 240;
// The tray and its arrows stand over the right of the deal area: pieces are picked up left of it.
constexpr int kTrayLeft = 876;

// A piece as the deal leaves it: a point of its paint to pick it up by, the quarter turns that
// bring it upright, and the point the pointer takes to put it home.
struct Move {
    xuiPoint pick;
    int turns = 0;
    xuiPoint home;
};

// The point of the piece's paint nearest its middle, left of the tray, inside a solid 5 x 5
// square (so that a pixel's rounding cannot miss it).
xuiPoint pickPoint(const qelJigSawGamePiece &piece) {
    const xuiTexture *shown = piece.transformed() ? piece.transformed() : piece.texture();
    const xuiRect at = piece.rect();
    xuiPoint best{-1, -1};
    int bestDistance = -1;
    for (int32_t y = 2; y + 2 < shown->height(); ++y)
        for (int32_t x = 2; x + 2 < shown->width() && at.x + x < kTrayLeft; ++x) {
            bool solid = true;
            for (int32_t dy = -2; dy <= 2 && solid; ++dy)
                for (int32_t dx = -2; dx <= 2 && solid; ++dx) solid = shown->getPixel(x + dx, y + dy) != 0;
            const int distance = (2 * x - shown->width()) * (2 * x - shown->width()) +
                                 (2 * y - shown->height()) * (2 * y - shown->height());
            if (!solid || (bestDistance >= 0 && distance >= bestDistance)) continue;
            bestDistance = distance;
            best = {at.x + x, at.y + y};
        }
    return best;
}

// The moves that solve the level's deal under the seed, the topmost loose piece first (each is
// uncovered once the pieces above it are home). The board stands in the placeholder of that id.
template <class Game>
std::vector<Move> solve(const std::u16string &level, const char16_t *placeholder, const std::u16string &location) {
    std::vector<Move> moves;
    DemoLevelScreen<Game> screen(level.c_str(), kKindJigSawGamePuzzle, nullptr, placeholder);
    Game *game = screen.game();
    if (!game) return moves;
    game->setLevelBoard(screen.board());
    xuiRandomSeed(kSeed);
    if (!game->start(&screen.level(), location, nullptr)) return moves;
    const std::vector<xuiControl *> loose = game->pieces()->children();
    for (auto child = loose.rbegin(); child != loose.rend(); ++child) {
        const auto *piece = dynamic_cast<const qelJigSawGamePiece *>(*child);
        if (!piece) continue;
        const xuiTexture *upright = piece->texture();
        Move move;
        move.pick = pickPoint(*piece);
        move.turns = int(piece->angle() / 90.0f + 0.5f);
        move.home = {piece->home().x + upright->width() / 2, piece->home().y + upright->height() / 2};
        moves.push_back(move);
    }
    return moves;
}

class JigSawInTheGame : public MiniGameEndToEndTest {
protected:
    void SetUp() override { fixRandomSeed(kSeed); }

    // Each piece picked up, turned upright where it was picked up and dropped home.
    static void place(RouteScript &route, const std::vector<Move> &moves) {
        for (const Move &move : moves) {
            route.click(move.pick.x, move.pick.y).after(kStepFrames);
            for (int turn = 0; turn < move.turns; ++turn) route.wheelUp().after(kTurnFrames);
            route.click(move.home.x, move.home.y).after(kStepFrames);
        }
    }
    // Whether every piece of the moves has left the place it was dealt to between the frames.
    static bool pickedUp(const RgbaPixels &before, const RgbaPixels &after, const std::vector<Move> &moves) {
        for (const Move &move : moves)
            if (!changedAround(before, after, move.pick.x, move.pick.y)) return false;
        return true;
    }
};

// The mission's jigsaw solved piece by piece: each piece home where it belongs, the place game
// next, the pieces scored.
TEST_F(JigSawInTheGame, EveryPieceCarriedHomeWinsTheJigsawAndThePlaceGameFollows) {
    const StageRow level = missionLevels().at(kMission - 1).back();
    const std::vector<Move> moves =
        solve<qelJigSawGame>(osToUtf16(level.at("minigame")), nullptr, osToUtf16(level.at("location")));
    ASSERT_GE(moves.size(), 2u);
    for (const Move &move : moves) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    PlayerSave().inMiniGame(kMission).writeTo(home);

    RouteScript route = toPlay(kHelpFrames, kDoorsFrames, capture("help.png"), capture("start.png"));
    const std::vector<Move> first(moves.begin(), moves.begin() + long(moves.size() / 2));
    const std::vector<Move> rest(moves.begin() + long(moves.size() / 2), moves.end());
    place(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("middle.png"));
    place(route, rest);
    route.after(kEndFrames).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), middle = frameOf("middle.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && middle.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_TRUE(pickedUp(start, middle, first)) << "the first half of the pieces carried off";
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true") << "in the place game";
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the pieces scored";
}

// The final jigsaw left with half its pieces home starts again from its beginning (the same
// deal, as the seed is the same, and nothing home), and solved it hands over to the final
// puzzle.
TEST_F(JigSawInTheGame, TheFinalJigSawLeftHalfwayStartsAgainAndSolvedHandsOverToTheFinalPuzzle) {
    const std::vector<Move> moves = solve<qelFinalJigSawGame>(u"jigsaw.fjs", u"finaljswgamepuzzle", {});
    ASSERT_GE(moves.size(), 2u);
    for (const Move &move : moves) ASSERT_GE(move.pick.x, 0) << "a piece without paint left of the tray";
    PlayerSave().atFinalStage(PlayerSave::FinalStage::kJigsaw).firstTimeFlagsCleared().writeTo(home);
    const std::vector<Move> half(moves.begin(), moves.begin() + long(moves.size() / 2));

    RouteScript left;
    left.adventure().after(kFinalFrames).move(kAwayX, kAwayY).after(1).capture(capture("start.png"));
    place(left, half);
    left.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", left);
    const std::string leftSave = save();

    RouteScript again;
    again.adventure().after(kFinalFrames).move(kAwayX, kAwayY).after(1).capture(capture("again.png"));
    place(again, moves);
    again.move(kAwayX, kAwayY).after(1).capture(capture("solved.png"));
    again.after(kFinalEndFrames).quit();
    play("again", again);

    const RgbaPixels start = frameOf("start.png"), halfway = frameOf("left.png"), restart = frameOf("again.png"),
                     solved = frameOf("solved.png");
    ASSERT_TRUE(start.loaded() && halfway.loaded() && restart.loaded() && solved.loaded());
    EXPECT_TRUE(pickedUp(start, halfway, half)) << "half the pieces carried off before the window closed";
    // Below the device panel's bar and left of the tray: the pieces and the picture they cover.
    EXPECT_EQ(changes(start, restart, ScreenRect{0, 48, kTrayLeft, 720}), 0) << "the same deal, nothing home";
    EXPECT_TRUE(pickedUp(restart, solved, moves)) << "every piece carried off";
    EXPECT_EQ(attribute(leftSave, "isfinaljigsaw"), "true");
    EXPECT_EQ(attribute(leftSave, "isfinalpuzzle"), "false");
    const std::string file = save();
    EXPECT_EQ(attribute(file, "isfinaljigsaw"), "false");
    EXPECT_EQ(attribute(file, "isfinalpuzzle"), "true") << "handed over to the final puzzle";
}

}  // namespace
