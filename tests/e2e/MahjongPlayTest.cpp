// Mahjong in the real game, headless, as the eighth mission's mini-game, entered from a save that
// places the player in it: its help closed, every pair clicked in an order the game's own rules
// find for the level's deal (the deal is the level file's, laid out here by the game's own nodes
// from the game's archive), the win and the place game that follows; and a game left in the
// middle that starts again from its beginning. Frames are read back at each step and the save
// file after each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DemoLevelScreen.h"
#include "MiniGameEndToEndTest.h"
#include "PlayerSave.h"
#include "SaveFileText.h"
#include "StageFiles.h"
#include "osText.h"
#include "qelMahjongGame.h"
#include "qelMahjongGameBoard.h"
#include "qelMahjongGameTilePiece.h"
#include "qelMahjongRules.h"
#include "xuiTexture.h"

namespace {

constexpr int kMission = 8;
// From the adventure button to the help dialog standing over the faded-in screen; from its OK
// to the tiles faded in; between the two clicks of a pair; from a pair to the next, once both
// have faded out and the free tiles are known again.
constexpr int kHelpFrames = 90;
constexpr int kFadeInFrames = 30;
constexpr int kPairClickFrames = 3;
constexpr int kNextPairFrames = 14;

using Pair = std::pair<size_t, size_t>;

// The mission's level as the game lays it out: each tile's point in the middle of its face and
// whether it is free at the start; the pairs, by tile, in an order that clears the board (the
// greedy passes of the game's clear test: each set's first free pair).
struct Deal {
    std::string location;
    std::vector<std::pair<int, int>> points;
    std::vector<bool> freeAtStart;
    std::vector<Pair> clearing;
};

class Layout {
public:
    Layout(qelMahjongGame &game, qelMahjongGameBoard &board)
        : m_board(board), m_rules(board.grid(), board.geometry().layers) {
        for (qelMahjongGameTilePiece *tile : game.tiles()) m_tiles.push_back(tile);
    }
    const qelMahjongRules::Tiles &tiles() const { return m_tiles; }
    size_t indexOf(const qelMahjongTile *tile) const {
        return size_t(std::find(m_tiles.begin(), m_tiles.end(), tile) - m_tiles.begin());
    }
    void take(const qelMahjongRules::Pair &pair) {
        for (qelMahjongTile *tile : {pair.first, pair.second}) {
            tile->state = qelMahjongTile::kRemoved;
            m_board.grid().clearCells(tile);
        }
    }
    void putBack(const qelMahjongRules::Pair &pair) {
        for (qelMahjongTile *tile : {pair.first, pair.second}) {
            tile->state = qelMahjongTile::kIdle;
            m_board.grid().occupyCells(tile);
        }
    }
    // Greedy passes until the board is clear; empty when a pass finds no pair.
    std::vector<Pair> clearing() {
        std::vector<Pair> order;
        while (!qelMahjongRules::allCleared(m_tiles)) {
            m_rules.updateFreeFlags(m_tiles);
            const std::vector<qelMahjongRules::Pair> pairs = m_rules.listFreePairs(m_tiles);
            if (pairs.empty()) return {};
            std::vector<std::u16string> sets;
            for (const qelMahjongRules::Pair &pair : pairs) {
                if (std::find(sets.begin(), sets.end(), pair.first->face.setName) != sets.end()) continue;
                sets.push_back(pair.first->face.setName);
                take(pair);
                order.emplace_back(indexOf(pair.first), indexOf(pair.second));
            }
        }
        for (auto it = order.rbegin(); it != order.rend(); ++it) putBack({m_tiles[it->first], m_tiles[it->second]});
        return order;
    }

private:
    qelMahjongGameBoard &m_board;
    qelMahjongRules m_rules;
    qelMahjongRules::Tiles m_tiles;
};

Deal dealOf(const StageRow &level) {
    Deal deal;
    deal.location = level.at("location");
    const DemoLevelScreen<qelMahjongGame> screen(osToUtf16(level.at("minigame")).c_str(), kKindMahjongGameBoard);
    qelMahjongGame *game = screen.game();
    auto *board = xuiCast<qelMahjongGameBoard>(screen.board());
    if (!game || !board) return deal;
    game->setLevelBoard(board);
    game->start(osToUtf16(deal.location));
    for (const qelMahjongGameTilePiece *tile : game->tiles()) {
        const xuiRect box = tile->faceBox();
        deal.points.emplace_back(box.x + tile->face.texture->width() / 2, box.y + tile->face.texture->height() / 2);
        deal.freeAtStart.push_back(tile->free);
    }
    Layout layout(*game, *board);
    deal.clearing = layout.clearing();
    game->levelUnloading();
    game->setLevelBoard(nullptr);
    return deal;
}

class MahjongInTheGame : public MiniGameEndToEndTest {
protected:
    static void SetUpTestSuite() {
        MiniGameEndToEndTest::SetUpTestSuite();
        deal = dealOf(missionLevels().at(kMission - 1).back());
    }

    void SetUp() override {
        ASSERT_FALSE(deal.points.empty()) << "the mission's mahjong level laid out";
        PlayerSave().inMiniGame(kMission).writeTo(home);
    }

    // From the launch to the tiles faded in, the help dialog and the start captured.
    static RouteScript toPlay(const std::string &help, const std::string &start) {
        return MiniGameEndToEndTest::toPlay(kHelpFrames, kFadeInFrames, help, start);
    }
    // The pairs clicked, one after the other.
    static void takePairs(RouteScript &route, const std::vector<Pair> &pairs) {
        for (const Pair &pair : pairs) {
            route.click(deal.points[pair.first].first, deal.points[pair.first].second).after(kPairClickFrames);
            route.click(deal.points[pair.second].first, deal.points[pair.second].second).after(kNextPairFrames);
        }
    }
    // Whether the frames differ around the tile's point.
    static bool changedAt(const RgbaPixels &a, const RgbaPixels &b, size_t tile) {
        return changedAround(a, b, deal.points[tile].first, deal.points[tile].second);
    }
    static std::vector<bool> taken(const std::vector<Pair> &pairs) {
        std::vector<bool> gone(deal.points.size(), false);
        for (const Pair &pair : pairs) gone[pair.first] = gone[pair.second] = true;
        return gone;
    }

    static inline Deal deal;
};

// The level cleared pair by pair: the help over the screen; at the start every tile drawn where
// the level puts it; halfway, the free tiles taken gone and the others still there; at the end
// every tile gone; then the place game, which the save says the player is in.
TEST_F(MahjongInTheGame, EveryPairTakenWinsTheLevelAndThePlaceGameFollows) {
    ASSERT_FALSE(deal.clearing.empty()) << "the deal can be cleared";
    const size_t half = deal.clearing.size() / 2;
    const std::vector<Pair> first(deal.clearing.begin(), deal.clearing.begin() + long(half));
    const std::vector<Pair> rest(deal.clearing.begin() + long(half), deal.clearing.end());
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    takePairs(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("middle.png"));
    takePairs(route, rest);
    route.capture(capture("cleared.png")).after(150).capture(capture("next.png")).quit();
    play("win", route);

    const RgbaPixels help = frameOf("help.png"), start = frameOf("start.png"), middle = frameOf("middle.png"),
                     cleared = frameOf("cleared.png"), next = frameOf("next.png");
    ASSERT_TRUE(help.loaded() && start.loaded() && middle.loaded() && cleared.loaded() && next.loaded());
    EXPECT_TRUE(showsDialogFrame(help)) << "the help dialog";
    EXPECT_FALSE(showsDialogFrame(start)) << "the help closed";
    EXPECT_TRUE(showsDialogFrame(next)) << "the place game's help";
    const std::vector<bool> gone = taken(first);
    for (size_t tile = 0; tile < deal.points.size(); ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        EXPECT_TRUE(changedAt(start, cleared, tile)) << "drawn at the start, gone at the end";
        if (deal.freeAtStart[tile]) {
            EXPECT_EQ(changedAt(start, middle, tile), bool(gone[tile])) << "halfway";
        }
    }
    const std::string file = save();
    EXPECT_EQ(attribute(file, "mission"), std::to_string(kMission));
    EXPECT_EQ(attribute(file, "isminigame"), "false");
    EXPECT_EQ(attribute(file, "isstdorpoggame"), "true") << "in the place game";
    EXPECT_GT(std::stoi(attribute(file, "minigamescore")), 0) << "the pairs scored";
}

// A game left in the middle by closing the window starts again from its beginning: every tile
// back where the level puts it, and the player still in the mini-game.
TEST_F(MahjongInTheGame, AGameLeftInTheMiddleStartsAgainFromItsBeginning) {
    const std::vector<Pair> first(deal.clearing.begin(), deal.clearing.begin() + 3);
    RouteScript route = toPlay(capture("help.png"), capture("start.png"));
    takePairs(route, first);
    route.move(kAwayX, kAwayY).after(1).capture(capture("left.png")).quit();
    play("left", route);
    const std::string left = save();

    play("again", toPlay(capture("help2.png"), capture("again.png")).quit());

    const RgbaPixels start = frameOf("start.png"), halfway = frameOf("left.png"), again = frameOf("again.png");
    ASSERT_TRUE(start.loaded() && halfway.loaded() && again.loaded());
    const std::vector<bool> gone = taken(first);
    for (size_t tile = 0; tile < deal.points.size(); ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile));
        if (gone[tile]) {
            EXPECT_TRUE(changedAt(start, halfway, tile)) << "taken before the window closed";
        }
        EXPECT_FALSE(changedAt(start, again, tile)) << "back as the level deals it";
    }
    EXPECT_EQ(attribute(left, "isminigame"), "true");
    EXPECT_EQ(attribute(save(), "isminigame"), "true");
    EXPECT_EQ(attribute(save(), "mission"), std::to_string(kMission));
}

}  // namespace
