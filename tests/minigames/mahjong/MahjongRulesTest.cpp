// The rules of mahjong on hand-made boards of plain tiles: the matches of the seven sets, the
// free test, the free pairs, the greedy clear test (with locked tiles, which count as cleared),
// the free-flag outcomes, the shuffle over many seeds, the hint's pair, and the grid's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "qelMahjongGrid.h"
#include "qelMahjongRules.h"
#include "qelMahjongTile.h"
#include "qelMahjongTileSet.h"

namespace {

// The board's seven sets by name, and tiles of plain values on a grid.
class Board {
public:
    // layers is how far up the free test looks, not how many layers the grid holds; a tile above
    // that limit blocks nothing.
    explicit Board(int32_t layers = 3) : layers(layers) {}

    // The grid is not touched here; it is filled when rules() is called. The returned tile belongs
    // to the board and keeps its address when more are added.
    qelMahjongTile *add(int32_t layer, int32_t row, int32_t column, const std::u16string &set,
                        const std::u16string &value, bool locked = false) {
        auto tile = std::make_unique<qelMahjongTile>();
        tile->layer = layer;
        tile->row = row;
        tile->column = column;
        // A name that find() does not know leaves the set null, and such a tile matches nothing.
        tile->face = {find(set), set, value, nullptr};
        tile->locked = locked;
        tiles.push_back(tile.get());
        m_owned.push_back(std::move(tile));
        return tiles.back();
    }
    const qelMahjongTileSet *find(const std::u16string &name) const {
        if (name == u"Bamboo") return &bamboo;
        if (name == u"Number") return &number;
        if (name == u"Circle") return &circle;
        if (name == u"Flowers") return &flowers;
        if (name == u"Seasons") return &seasons;
        return nullptr;
    }
    // Call it after the last add(): each call fills the grid from the tile list as it stands then.
    // The rules work on this board's grid, so the board has to outlive them.
    qelMahjongRules rules() {
        grid.fill(tiles);
        return qelMahjongRules(grid, layers);
    }

    BambooTileSet bamboo;
    NumberTileSet number;
    CircleTileSet circle;
    FlowerTileSet flowers;
    SeasonTileSet seasons;
    qelMahjongGrid grid;
    int32_t layers;
    qelMahjongRules::Tiles tiles;

private:
    std::vector<std::unique_ptr<qelMahjongTile>> m_owned;
};

// Values are compared as text, so "03" is not "3" and "a" is not "A"; flowers and seasons ignore
// the value but stay within their own set. Each case is asked both ways because the result must
// not depend on which tile was clicked first.
TEST(MahjongRulesTest, TilesMatchInTheirSet) {
    struct Case {
        const char *name;
        const char16_t *setA, *valueA, *setB, *valueB;
        bool match;
    } cases[] = {
        {"same set, same value", u"Bamboo", u"3", u"Bamboo", u"3", true},
        {"same set, other value", u"Bamboo", u"3", u"Bamboo", u"4", false},
        {"letter case differs", u"Number", u"a", u"Number", u"A", false},
        {"leading zero", u"Bamboo", u"3", u"Bamboo", u"03", false},
        {"other suit, same value", u"Bamboo", u"3", u"Circle", u"3", false},
        {"flowers of any value", u"Flowers", u"plum", u"Flowers", u"orchid", true},
        {"a flower never a season", u"Flowers", u"1", u"Seasons", u"1", false},
        {"seasons of any value", u"Seasons", u"spring", u"Seasons", u"winter", true},
        {"no set", u"Wood", u"3", u"Wood", u"3", false},
    };
    for (const Case &c : cases) {
        Board board;
        const qelMahjongTile *a = board.add(0, 0, 0, c.setA, c.valueA);
        const qelMahjongTile *b = board.add(0, 0, 2, c.setB, c.valueB);
        EXPECT_EQ(qelMahjongTile::matches(a, b), c.match) << c.name;
        EXPECT_EQ(qelMahjongTile::matches(b, a), c.match) << c.name << ", the other way";
    }
}

// The tile at (4, 4) covers rows and columns 4 and 5. It is blocked when tiles touch it on both
// sides, in either row, or when one of its four cells is covered higher up. A right neighbour at
// row 5 covers rows 5 and 6 and touches it; one at row 6 does not, nor does one at column 7, which
// leaves column 6 empty.
TEST(MahjongRulesTest, FreeTest) {
    struct Neighbour {
        int32_t layer, row, column;
    };
    struct Case {
        const char *name;
        int32_t layers;
        Neighbour tile;
        std::vector<Neighbour> others;
        bool free;
    } cases[] = {
        {"alone", 2, {0, 4, 4}, {}, true},
        {"a tile on the left only", 2, {0, 4, 4}, {{0, 4, 2}}, true},
        {"tiles on both sides", 2, {0, 4, 4}, {{0, 4, 2}, {0, 4, 6}}, false},
        {"the right one half a row lower", 2, {0, 4, 4}, {{0, 4, 2}, {0, 5, 6}}, false},
        {"the left one half a row higher", 2, {0, 4, 4}, {{0, 3, 2}, {0, 4, 6}}, false},
        {"a row apart on the right", 2, {0, 4, 4}, {{0, 4, 2}, {0, 6, 6}}, true},
        {"a gap of half a tile", 2, {0, 4, 4}, {{0, 4, 1}, {0, 4, 7}}, true},
        {"covered by one cell above", 2, {0, 4, 4}, {{1, 5, 5}}, false},
        {"above but beside", 2, {0, 4, 4}, {{1, 4, 6}}, true},
        {"above, past the looked-at layers", 1, {0, 4, 4}, {{1, 4, 4}}, true},
        {"two layers up", 3, {0, 4, 4}, {{2, 3, 3}}, false},
        {"at the grid's right edge", 2, {0, 48, 48}, {{0, 48, 46}}, true},
        {"at the grid's left edge", 2, {0, 0, 0}, {{0, 0, 2}}, true},
    };
    for (const Case &c : cases) {
        Board board(c.layers);
        board.add(c.tile.layer, c.tile.row, c.tile.column, u"Bamboo", u"1");
        for (const Neighbour &n : c.others) board.add(n.layer, n.row, n.column, u"Bamboo", u"2");
        EXPECT_EQ(board.rules().isTileFree(c.tile.layer, c.tile.row, c.tile.column), c.free) << c.name;
    }
}

// Pairs share no tile: three fives give 1 pair and four give 2, not the 6 ways to pick two of
// them.
TEST(MahjongRulesTest, FreePairsAreCountedPerSet) {
    struct Case {
        const char *name;
        std::vector<std::pair<const char16_t *, const char16_t *>> faces;
        int32_t pairs;
    } cases[] = {
        {"three fives", {{u"Number", u"5"}, {u"Number", u"5"}, {u"Number", u"5"}}, 1},
        {"four fives", {{u"Number", u"5"}, {u"Number", u"5"}, {u"Number", u"5"}, {u"Number", u"5"}}, 2},
        {"fives apart in the list", {{u"Number", u"5"}, {u"Number", u"6"}, {u"Number", u"5"}}, 1},
        {"three different flowers", {{u"Flowers", u"1"}, {u"Flowers", u"2"}, {u"Flowers", u"3"}}, 1},
        {"a flower and a season", {{u"Flowers", u"1"}, {u"Seasons", u"1"}}, 0},
        {"same value in two suits", {{u"Bamboo", u"2"}, {u"Circle", u"2"}}, 0},
        {"tiles without a set", {{u"Wood", u"2"}, {u"Wood", u"2"}}, 0},
    };
    for (const Case &c : cases) {
        Board board;
        // Each tile alone in its own row of the board: every one free.
        int32_t row = 0;
        // A tile is two rows high, so steps of three leave an empty row between neighbours: rows
        // 3, 6, 9, 12.
        for (const auto &[set, value] : c.faces) board.add(0, row += 3, 0, set, value);
        qelMahjongRules rules = board.rules();
        // countFreePairs() reads the free flags, so they have to be brought up to date first.
        rules.updateFreeFlags(board.tiles);
        EXPECT_EQ(rules.countFreePairs(board.tiles), c.pairs) << c.name;
    }
}

// Three fives lie on the board and none can pair: one is fading, one is locked, one has a bamboo
// tile on each side. When the first is idle again it is free, but still alone.
TEST(MahjongRulesTest, BlockedLockedAndLeavingTilesMakeNoPair) {
    Board board;
    qelMahjongTile *fading = board.add(0, 0, 0, u"Number", u"5");
    board.add(0, 4, 0, u"Number", u"5", true);
    board.add(0, 8, 2, u"Number", u"5");
    board.add(0, 8, 0, u"Bamboo", u"9");
    board.add(0, 8, 4, u"Bamboo", u"8");
    qelMahjongRules rules = board.rules();
    fading->state = qelMahjongTile::kFadingOut;
    rules.updateFreeFlags(board.tiles);
    // The five at row 8 lies between the two nines; the locked five is never free.
    EXPECT_EQ(rules.countFreePairs(board.tiles), 0);
    fading->state = qelMahjongTile::kIdle;
    rules.updateFreeFlags(board.tiles);
    EXPECT_EQ(rules.countFreePairs(board.tiles), 0) << "the only free five has no free partner";
}

// The clear test takes each set's first free pair, pass after pass, so a failure means that this
// order gets stuck. The row 1 2 3 3 2 1 goes from its ends inwards in three passes. A locked tile
// is not taken off: alone it counts as cleared, but a circle under it stays covered for good.
TEST(MahjongRulesTest, GreedyClearTest) {
    struct Tile {
        int32_t layer, row, column;
        const char16_t *set, *value;
        bool locked;
    };
    struct Case {
        const char *name;
        std::vector<Tile> tiles;
        bool clearable;
    } cases[] = {
        {"nothing left", {}, true},
        {"a row read the same both ways",
         {{0, 0, 0, u"Bamboo", u"1", false},
          {0, 0, 2, u"Bamboo", u"2", false},
          {0, 0, 4, u"Bamboo", u"3", false},
          {0, 0, 6, u"Bamboo", u"3", false},
          {0, 0, 8, u"Bamboo", u"2", false},
          {0, 0, 10, u"Bamboo", u"1", false}},
         true},
        {"a matching pair stacked on itself",
         {{0, 0, 0, u"Circle", u"4", false}, {1, 0, 0, u"Circle", u"4", false}},
         false},
        {"a free pair beside a stacked pair",
         {{0, 0, 0, u"Circle", u"4", false},
          {1, 0, 0, u"Circle", u"4", false},
          {0, 4, 0, u"Bamboo", u"1", false},
          {0, 4, 4, u"Bamboo", u"1", false}},
         false},
        {"a lone tile", {{0, 0, 0, u"Circle", u"4", false}}, false},
        {"a pair that only a locked tile keeps company",
         {{0, 0, 0, u"Circle", u"4", false}, {0, 0, 4, u"Circle", u"4", false}, {0, 4, 0, u"Bamboo", u"7", true}},
         true},
        {"only locked tiles", {{0, 0, 0, u"Circle", u"4", true}}, true},
        {"a pair under a locked tile",
         {{0, 0, 0, u"Circle", u"4", false}, {0, 0, 4, u"Circle", u"4", false}, {1, 0, 0, u"Bamboo", u"7", true}},
         false},
        {"two sets cleared in the same passes",
         {{0, 0, 0, u"Flowers", u"1", false},
          {0, 0, 2, u"Seasons", u"1", false},
          {0, 0, 4, u"Seasons", u"2", false},
          {0, 0, 6, u"Flowers", u"2", false}},
         true},
    };
    for (const Case &c : cases) {
        Board board;
        for (const Tile &t : c.tiles) board.add(t.layer, t.row, t.column, t.set, t.value, t.locked);
        qelMahjongRules rules = board.rules();
        EXPECT_EQ(rules.canClearAll(board.tiles), c.clearable) << c.name;
        // The clear test takes tiles off the grid while it runs and has to put them back, whether
        // it succeeds or fails. The cell looked at is the tile's far corner, which restoring the
        // first cell alone would miss.
        for (const qelMahjongTile *t : board.tiles)
            EXPECT_EQ(board.grid.cellAt(t->layer, t->row + 1, t->column + 1), t)
                << c.name << ": the grid holds every tile again";
    }
}

TEST(MahjongRulesTest, FreeFlagOutcomes) {
    // Five tiles, no two free alike: no moves.
    Board noPair;
    for (int32_t i = 0; i < 5; ++i) noPair.add(0, 3 * i, 0, u"Number", std::u16string(1, char16_t(u'1' + i)));
    EXPECT_EQ(noPair.rules().updateFreeTiles(noPair.tiles).outcome, qelMahjongRules::Outcome::kNoMoves);

    // Four tiles: a free pair and a stacked pair; the pair is counted but the board cannot be cleared.
    Board stacked;
    stacked.add(0, 0, 0, u"Circle", u"4");
    stacked.add(1, 0, 0, u"Circle", u"4");
    stacked.add(0, 4, 0, u"Bamboo", u"1");
    stacked.add(0, 4, 4, u"Bamboo", u"1");
    const qelMahjongRules::Update update = stacked.rules().updateFreeTiles(stacked.tiles);
    // A counted pair is not enough to go on: once the bamboo pair is taken, the lower circle stays
    // covered.
    EXPECT_EQ(update.outcome, qelMahjongRules::Outcome::kNoMoves);
    EXPECT_EQ(update.pairCount, 1);

    // A locked tile and one free pair: play goes on to the win.
    Board locked;
    locked.add(0, 0, 0, u"Circle", u"4");
    locked.add(0, 0, 4, u"Circle", u"4");
    locked.add(0, 4, 0, u"Bamboo", u"7", true);
    EXPECT_EQ(locked.rules().updateFreeTiles(locked.tiles).outcome, qelMahjongRules::Outcome::kPlay);
    // With both circles removed the locked tile alone is left, and it does not hold up the win.
    locked.tiles[0]->state = locked.tiles[1]->state = qelMahjongTile::kRemoved;
    const qelMahjongRules::Update cleared = locked.rules().updateFreeTiles(locked.tiles);
    EXPECT_EQ(cleared.outcome, qelMahjongRules::Outcome::kCleared);
    EXPECT_EQ(cleared.pairCount, 0);
}

// A pyramid of three layers, each face twice, faces dealt in list order: 36 + 16 + 4 tiles.
void pyramid(Board &board) {
    // n counts tiles over all layers; the set changes every 2 tiles and the value every 10, so
    // tiles 2k and 2k + 1 share a face. Tiles 12 and 13, for example, are both Circle 2: 12 / 2 %
    // 5 is 1, and 12 / 10 is 1, added to '1'. The first tile of the lowest layer is locked.
    static constexpr const char16_t *kSets[] = {u"Bamboo", u"Circle", u"Number", u"Flowers", u"Seasons"};
    int32_t n = 0;
    for (int32_t layer = 0; layer < 3; ++layer) {
        // Sides of 6, 4 and 2; with the offset of one tile per layer, each upper tile lies
        // squarely on one below.
        const int32_t side = 6 - 2 * layer;
        for (int32_t r = 0; r < side; ++r)
            for (int32_t c = 0; c < side; ++c, ++n)
                board.add(layer, 2 * (r + layer), 2 * (c + layer), kSets[(n / 2) % 5],
                          std::u16string(1, char16_t(u'1' + (n / 10) % 9)), layer == 0 && r == 0 && c == 0);
    }
}

// A shuffle moves faces, not tiles. Locked tile 0 and removed tile 7 have to keep theirs, and
// among the rest no face may be lost or doubled.
TEST(MahjongRulesTest, ShuffleKeepsPlacesAndLockedFacesAndPassesTheClearTest) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Board board;
        pyramid(board);
        board.tiles[7]->state = qelMahjongTile::kRemoved;
        struct Before {
            int32_t layer, row, column;
            std::u16string value;
        };
        std::vector<Before> before;
        std::vector<std::u16string> faces;
        for (const qelMahjongTile *t : board.tiles) {
            before.push_back({t->layer, t->row, t->column, t->face.setName + u":" + t->face.value});
            faces.push_back(before.back().value);
        }
        SeededRandom random(seed);
        qelMahjongRules rules = board.rules();
        const qelMahjongRules::Shuffle result = rules.shuffle(board.tiles, random);
        // The shuffle deals again until the clear test passes or the attempts run out; the board
        // it leaves is then tested afresh, so the returned flag has to describe the final faces.
        EXPECT_TRUE(result.clearable || result.attempts == qelMahjongRules::kShuffleAttempts) << "seed " << seed;
        EXPECT_EQ(rules.canClearAll(board.tiles), result.clearable) << "seed " << seed;
        std::vector<std::u16string> after;
        for (size_t i = 0; i < board.tiles.size(); ++i) {
            const qelMahjongTile *t = board.tiles[i];
            EXPECT_EQ(t->layer, before[i].layer);
            EXPECT_EQ(t->row, before[i].row);
            EXPECT_EQ(t->column, before[i].column);
            after.push_back(t->face.setName + u":" + t->face.value);
            if (t->locked || t->leaving()) {
                EXPECT_EQ(after.back(), before[i].value) << "seed " << seed << " tile " << i;
            }
            // Matching needs the set pointer while the text above shows the name, so a swap that
            // moved just one of them would go unseen without this check.
            EXPECT_EQ(t->face.set, board.find(t->face.setName)) << "the set travels with its name";
        }
        // Sorted, the two lists are equal when they hold the same faces the same number of times,
        // wherever each one lies.
        std::sort(faces.begin(), faces.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, faces) << "seed " << seed << ": every face is kept";
    }
}

// Both tiles have the same face and one covers the other, so every deal gives the same stuck board
// whatever the seed, and the limit on attempts is what ends the shuffle.
TEST(MahjongRulesTest, ShuffleOfAHopelessBoardStopsAfterItsAttempts) {
    Board board;
    board.add(0, 0, 0, u"Circle", u"4");
    board.add(1, 0, 0, u"Circle", u"4");
    SeededRandom random(5);
    const qelMahjongRules::Shuffle result = board.rules().shuffle(board.tiles, random);
    EXPECT_FALSE(result.clearable);
    EXPECT_EQ(result.attempts, qelMahjongRules::kShuffleAttempts);
}

// The tiles lie four rows apart and are all free, which makes two candidates, bamboo and circle;
// the scripted 0 picks the first.
TEST(MahjongRulesTest, HintPair) {
    Board board;
    qelMahjongTile *a = board.add(0, 0, 0, u"Bamboo", u"1");
    qelMahjongTile *b = board.add(0, 4, 0, u"Bamboo", u"1");
    board.add(0, 8, 0, u"Circle", u"1");
    board.add(0, 12, 0, u"Circle", u"1");
    qelMahjongRules rules = board.rules();
    rules.updateFreeFlags(board.tiles);
    ScriptedRandom first({0});
    qelMahjongRules::Pair pair;
    ASSERT_TRUE(rules.choosePair(board.tiles, first, pair));
    EXPECT_TRUE((pair == qelMahjongRules::Pair{a, b}));

    b->state = qelMahjongTile::kBlinking;
    // One blinking tile refuses every hint, though the circle pair is idle.
    EXPECT_FALSE(rules.choosePair(board.tiles, first, pair)) << "no hint while one blinks";
    b->state = qelMahjongTile::kFadingOut;
    ScriptedRandom any({1});
    // The free flags were not updated after b began to leave, so b is still marked free;
    // choosePair() itself has to pass over it.
    ASSERT_TRUE(rules.choosePair(board.tiles, any, pair));
    EXPECT_EQ(pair.first->face.set, &board.circle) << "a leaving tile is no hint";

    Board none;
    none.add(0, 0, 0, u"Bamboo", u"1");
    none.add(0, 4, 0, u"Bamboo", u"2");
    qelMahjongRules noRules = none.rules();
    noRules.updateFreeFlags(none.tiles);
    EXPECT_FALSE(noRules.choosePair(none.tiles, any, pair));
}

// A tile covers its own cell and the next row and column, so with 50 of each the last start is 48;
// layers run from 0 to 19.
TEST(MahjongRulesTest, GridHoldsOnlyTilesThatFit) {
    struct Case {
        int32_t layer, row, column;
        bool fits;
    } cases[] = {{0, 0, 0, true},   {19, 48, 48, true}, {20, 0, 0, false}, {0, 49, 0, false},
                 {0, 0, 49, false}, {-1, 0, 0, false},  {0, -1, 0, false}, {0, 0, -1, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(qelMahjongGrid::fits(c.layer, c.row, c.column), c.fits) << c.layer << "," << c.row << "," << c.column;
        qelMahjongGrid grid;
        qelMahjongTile tile;
        tile.layer = c.layer;
        tile.row = c.row;
        tile.column = c.column;
        // A tile that does not fit must write nothing, and cellAt() has to answer null for places
        // outside the grid.
        grid.occupyCells(&tile);
        EXPECT_EQ(grid.cellAt(c.layer, c.row, c.column) == &tile, c.fits);
        grid.clearGrid();
        EXPECT_EQ(grid.cellAt(c.layer, c.row, c.column), nullptr);
    }
}

}  // namespace
