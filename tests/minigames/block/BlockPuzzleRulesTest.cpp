// The sliding-block rules without a window: how far a step carries a block, where a dropped
// block settles, which cells a block holds, and which boards are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ArgumentException.h"
#include "qelBlockPuzzleRules.h"

namespace {

using Rules = qelBlockPuzzleRules;
using Piece = Rules::Piece;
using Variant = Rules::Variant;
constexpr int32_t V = Rules::kVertical;
constexpr int32_t H = Rules::kHorizontal;
constexpr int32_t E = Rules::kEitherWay;
constexpr int32_t F = Rules::kFixed;

// A 6 x 6 board of 64-pixel cells whose cell (0, 0) stands at (100, 50).
constexpr Rules::Geometry kBoard{6, 6, 64, 64, 100, 50};

// A block resting on its cell.
Piece at(int32_t id, int32_t direction, int32_t row, int32_t col, int32_t length, bool key = false) {
    // The pixel position is derived from the cell, so a piece made here starts exactly on its grid
    // lines: row 2, column 0 gives (100, 178). The literal 64 has to match the cell size in
    // kBoard.
    return {id, direction, row, col, length, key, kBoard.xoff + col * 64, kBoard.yoff + row * 64};
}

// Changes the row but leaves y alone. A row of INT32_MAX passed to at() would overflow in row *
// 64, so the extreme row is set afterwards.
Piece fromRow(Piece piece, int32_t row) {
    piece.row = row;
    return piece;
}

// Shifts the pixel position only; row and col keep naming the cell the block was made on, as for a
// block in the middle of a drag.
Piece movedBy(Piece piece, int32_t dx, int32_t dy) {
    piece.x += dx;
    piece.y += dy;
    return piece;
}

// The key block on row 2, a vertical block at column 3, a horizontal one on row 5 and a stone.
std::vector<Piece> demoPieces() {
    // Each id equals the piece's index, which lets the tests compare cellAt() with a position in
    // this vector. The vertical block covers rows 0 to 2 of column 3, so the key block on columns
    // 0 and 1 has one free cell to its right.
    return {at(0, H, 2, 0, 2, true), at(1, V, 0, 3, 3), at(2, H, 5, 2, 2), at(3, F, 0, 5, 1)};
}

// One call of constrain(): the piece where the drag has brought it, the step asked for, and the
// step that may be taken.
struct StepCase {
    const char *name;
    Variant variant;
    Piece piece;
    int32_t dx, dy;
    int32_t expectedDx, expectedDy;
    // Set only where the step starts with the key block's left edge already on the right edge;
    // crossing that edge partly is not an exit.
    bool exits;
};

TEST(BlockPuzzleRulesTest, StepsAreShortenedByHalfACellTheEdgesAndOtherBlocks) {
    const Variant B = Variant::kBlockPuzzle, Fi = Variant::kFinal;
    // The limits follow from the board's pixels: half a cell is 32, the right edge is at 100 + 6 *
    // 64 = 484 and the bottom at 434. The key block shifted by 40, for example, ends at 140 + 128
    // = 268, and column 3 begins at 292, so 24 of the 30 pixels remain.
    const StepCase cases[] = {
        {"a step larger than half a cell", B, at(2, H, 5, 2, 2), 100, 0, 32, 0, false},
        {"a vertical block ignores the sideways part", B, at(1, V, 0, 3, 3), 20, 5, 0, 5, false},
        {"the top edge stops a vertical block on the board's top", B, movedBy(at(1, V, 0, 3, 3), 0, 10), 0, -30, 0, -10,
         false},
        {"the bottom edge stops it with its bottom on the board's bottom", B, movedBy(at(5, V, 4, 0, 2), 0, -10), 0, 20,
         0, 10, false},
        {"a vertical block pushed down stops flush on the block below", B, movedBy(at(1, V, 0, 3, 3), 0, 100), 0, 30, 0,
         28, false},
        {"a horizontal block pushed left stops at the left edge", B, movedBy(at(2, H, 5, 2, 2), -120, 0), -20, 0, -8, 0,
         false},
        {"a horizontal block pushed right stops at the right edge", B, movedBy(at(2, H, 5, 4, 2), -5, 0), 20, 0, 5, 0,
         false},
        {"the key block stops flush against a block in its row", B, movedBy(at(0, H, 2, 0, 2, true), 40, 0), 30, 0, 24,
         0, false},
        {"the key block passes the right edge in the block puzzle", B, movedBy(at(0, H, 2, 4, 2, true), 10, 0), 30, 0,
         30, 0, false},
        {"a step begun past the right edge lets the key block out", B, movedBy(at(0, H, 2, 5, 2, true), 64, 0), 8, 0, 8,
         0, true},
        {"in the final puzzle the right edge holds the key block", Fi, movedBy(at(0, H, 2, 4, 2, true), -3, 0), 30, 0,
         3, 0, false},
        {"a free block goes the larger way", Fi, at(4, E, 3, 0, 1), 10, 4, 10, 0, false},
        {"a tie goes vertically", Fi, at(4, E, 3, 0, 1), 6, 6, 0, 6, false},
        {"a free block off its row line does not turn sideways", Fi, movedBy(at(4, E, 3, 0, 1), 0, 5), 20, 1, 0, 0,
         false},
        {"a free block in the block puzzle is bounded too", B, movedBy(at(4, E, 0, 0, 1), 0, 0), 0, -20, 0, 0, false},
        {"a stone is only held to half a cell", B, at(3, F, 0, 5, 1), -40, 40, -32, 32, false},
    };
    for (const StepCase &c : cases) {
        Rules rules(c.variant);
        std::vector<Piece> pieces = demoPieces();
        // A free block joins the demo board on an empty cell, under the id the free-block cases
        // use. The grid holds the resting layout in every case; a case's shift reaches the rules
        // only through the piece given to constrain().
        pieces.push_back(at(4, E, 3, 0, 1));
        rules.rebuild(kBoard, pieces);
        const Rules::Step step = rules.constrain(c.piece, c.dx, c.dy);
        EXPECT_EQ(step.dx, c.expectedDx) << c.name;
        EXPECT_EQ(step.dy, c.expectedDy) << c.name;
        EXPECT_EQ(step.exits, c.exits) << c.name;
    }
}

TEST(BlockPuzzleRulesTest, WithoutAGridAStepIsLeftAlone) {
    const Rules rules(Variant::kBlockPuzzle);
    // On kBoard a step of 100 would be cut to 32; with no grid built there is no cell size to
    // limit it, and it comes back whole.
    const Rules::Step step = rules.constrain(at(0, H, 0, 0, 2), 100, 0);
    EXPECT_EQ(step.dx, 100);
    EXPECT_FALSE(step.exits);
}

TEST(BlockPuzzleRulesTest, ADroppedBlockSettlesByTheFractionOfItsCell) {
    struct DropCase {
        const char *name;
        int32_t x, y;
        int32_t row, col;
    };
    // Column 2 begins at x = 228. An offset of 32 still settles on column 2 and 33 goes on to
    // column 3. The result is not clamped to the board: 424 pixels from its left edge is 6 cells
    // and 40 pixels, hence column 7.
    const DropCase cases[] = {
        {"on its cell", 100 + 128, 50 + 64, 1, 2},
        {"just under half a cell on", 100 + 128 + 31, 50, 0, 2},
        {"exactly half a cell on goes back", 100 + 128 + 32, 50 + 64 + 32, 1, 2},
        {"just past half a cell goes on", 100 + 128 + 33, 50 + 64 + 33, 2, 3},
        {"past the right edge", 100 + 6 * 64 + 40, 50, 0, 7},
    };
    Rules rules(Variant::kBlockPuzzle);
    // Settling needs only the geometry, so the board is built without blocks.
    rules.rebuild(kBoard, {});
    for (const DropCase &c : cases) {
        const Rules::Cell cell = rules.dropCell(c.x, c.y);
        EXPECT_EQ(cell.row, c.row) << c.name;
        EXPECT_EQ(cell.col, c.col) << c.name;
    }
}

TEST(BlockPuzzleRulesTest, ABlockHoldsTheCellsAlongItsDirection) {
    Rules rules(Variant::kBlockPuzzle);
    std::vector<Piece> pieces = demoPieces();
    rules.rebuild(kBoard, pieces);
    // cellAt() takes the column first, while at() and moveTo() take the row first.
    EXPECT_EQ(rules.cellAt(0, 2), 0);
    EXPECT_EQ(rules.cellAt(1, 2), 0);
    for (int32_t row : {0, 1, 2}) EXPECT_EQ(rules.cellAt(3, row), 1) << row;
    EXPECT_EQ(rules.cellAt(3, 3), Rules::kEmpty);
    EXPECT_EQ(rules.cellAt(5, 0), 3);
    // The vertical block moved down two cells leaves its old cells.
    rules.moveTo(pieces[1], 2, 3);
    EXPECT_EQ(rules.cellAt(3, 0), Rules::kEmpty);
    EXPECT_EQ(rules.cellAt(3, 4), 1);
    // moveTo() updates the caller's piece as well as the grid.
    EXPECT_EQ(pieces[1].row, 2);
}

TEST(BlockPuzzleRulesTest, TheKeyBlockLeavingHoldsOnlyTheCellsStillOnTheBoard) {
    Rules rules(Variant::kBlockPuzzle);
    std::vector<Piece> pieces = demoPieces();
    rules.rebuild(kBoard, pieces);
    // Two cells long from column 5, the block has its second cell at column 6, off the board; only
    // column 5 is held.
    rules.moveTo(pieces[0], 2, 5);
    EXPECT_EQ(rules.cellAt(5, 2), 0);
    rules.moveTo(pieces[0], 2, 6);
    EXPECT_EQ(rules.cellAt(5, 2), Rules::kEmpty);
    // The piece is made afresh on column 6, which puts its x at 484, exactly the right edge.
    // Touching that edge already counts as out.
    EXPECT_TRUE(rules.isOut(movedBy(at(0, H, 2, 6, 2, true), 0, 0)));
    // A second start on the same board, the key block outside, builds the grid again.
    EXPECT_NO_THROW(rules.rebuild(kBoard, pieces));
}

TEST(BlockPuzzleRulesTest, ABlockBetweenTwoCellsInTheFinalPuzzleHoldsBoth) {
    Rules rules(Variant::kFinal);
    std::vector<Piece> pieces = {at(0, H, 2, 0, 2, true), at(1, V, 3, 2, 1)};
    rules.rebuild(kBoard, pieces);
    // At x = 120 the block ends at 248, 20 pixels into column 2, which begins at 228. Its row and
    // column stay the same, so only the pixel position tells that a third cell is entered.
    pieces[0].x += 20;
    rules.moveTo(pieces[0], 2, 0);
    EXPECT_EQ(rules.cellAt(2, 2), 0) << "the cell its leading edge entered";
    // A block moving up toward that cell stops under it, so the two never overlap.
    const Rules::Step step = rules.constrain(pieces[1], 0, -30);
    EXPECT_EQ(step.dy, 0);
    // 20 + 44 is one whole cell, so x agrees with column 1 again and the block holds just columns
    // 1 and 2.
    pieces[0].x += 44;
    rules.moveTo(pieces[0], 2, 1);
    EXPECT_EQ(rules.cellAt(0, 2), Rules::kEmpty);
    EXPECT_EQ(rules.cellAt(3, 2), Rules::kEmpty) << "resting on its two cells again";
}

TEST(BlockPuzzleRulesTest, CellsOutsideTheGridAreErrors) {
    Rules rules(Variant::kBlockPuzzle);
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    try {
        rules.cellAt(0, 0);
        FAIL() << "no grid";
    } catch (const ArgumentException &error) {
        EXPECT_EQ(error.message, u"board has not been initialized");
    }
    rules.rebuild(kBoard, {});
    // Pairs are column, then row, each just outside one side. cellAt() throws there, but blockAt()
    // answers kEmpty, so a caller of blockAt() must test the bounds itself to tell an edge from a
    // free cell.
    for (const auto &[col, row] : std::vector<std::pair<int32_t, int32_t>>{{6, 0}, {0, 6}, {-1, 0}, {0, -1}}) {
        EXPECT_THROW(rules.cellAt(col, row), ArgumentException) << col << "," << row;
        EXPECT_EQ(rules.blockAt(col, row), Rules::kEmpty) << col << "," << row;
    }
}

TEST(BlockPuzzleRulesTest, BoardsThatCannotBePlayedAreRefused) {
    struct ProblemCase {
        const char *name;
        Variant variant;
        Rules::Geometry geometry;
        std::vector<Piece> pieces;
        bool refused;
    };
    const Variant B = Variant::kBlockPuzzle, Fi = Variant::kFinal;
    // Apart from the cases about the key block itself, each board has a valid one, so a refusal
    // comes from the fault named. The overlap, for instance, is at row 2, column 1: the key block
    // covers columns 0 and 1 there, and the vertical block rows 1 and 2. The INT32_MAX cases need
    // a bounds check that does not overflow when start and length are combined.
    const ProblemCase cases[] = {
        {"the demo board", B, kBoard, demoPieces(), false},
        {"no rows", B, {0, 6, 64, 64, 0, 0}, demoPieces(), true},
        {"absurd columns", B, {6, 100000, 64, 64, 0, 0}, demoPieces(), true},
        {"no cell size", B, {6, 6, 0, 64, 0, 0}, demoPieces(), true},
        {"a block past the bottom", B, kBoard, {at(0, H, 2, 0, 2, true), at(1, V, 4, 0, 3)}, true},
        {"a block at a negative column", B, kBoard, {at(0, H, 2, 0, 2, true), at(1, V, 0, -1, 1)}, true},
        {"a block without a length", B, kBoard, {at(0, H, 2, 0, 2, true), at(1, V, 0, 4, 0)}, true},
        {"a block from the last row a number holds",
         B,
         kBoard,
         {at(0, H, 2, 0, 2, true), fromRow(at(1, V, 0, 4, 2), INT32_MAX)},
         true},
        {"a block longer than a number reaches", B, kBoard, {at(0, H, 2, 0, 2, true), at(1, H, 0, 2, INT32_MAX)}, true},
        {"two blocks in one cell", B, kBoard, {at(0, H, 2, 0, 2, true), at(1, V, 1, 1, 2)}, true},
        {"a free block two cells long", Fi, kBoard, {at(0, H, 2, 0, 2, true), at(1, E, 0, 4, 2)}, true},
        {"no key block", Fi, kBoard, {at(1, V, 0, 4, 2)}, true},
        {"a vertical key block cannot leave the block puzzle", B, kBoard, {at(0, V, 0, 0, 2, true)}, true},
        {"but may reach its end cell in the final puzzle", Fi, kBoard, {at(0, V, 0, 0, 2, true)}, false},
    };
    // problem() returns a text that is empty for a playable board; only whether there is one is
    // compared, not its wording.
    for (const ProblemCase &c : cases)
        EXPECT_EQ(!Rules(c.variant).problem(c.geometry, c.pieces).empty(), c.refused) << c.name;
}

}  // namespace
