// Rectangles, the disjoint rectangle list and the document's dirty region.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "XuiPrinters.h"
#include "xuiDocument.h"
#include "xuiRectList.h"

namespace {
// append() takes each rectangle as it is, without merging or cutting, so a test can start from
// lists that touch or overlap.
xuiRectList listOf(std::initializer_list<xuiRect> rects) {
    xuiRectList list;
    for (const xuiRect &r : rects) list.append(r);
    return list;
}

std::vector<xuiRect> rectsOf(const xuiRectList &list) { return list.rects(); }

struct AddCase {
    const char *name;
    std::vector<xuiRect> before;
    xuiRect added;
    std::vector<xuiRect> after;
};

TEST(RectList, AddMergesCutsAndKeepsOrder) {
    // In "cut into bands" the added rectangle splits the old one at x 10 and at y 10 and 20. The
    // three pieces left of x 10 merge back into {0, 0, 10, 30}, the middle right piece is covered
    // and dropped, and the added rectangle comes last. In "merge cascades" the first merge gives
    // {0, 0, 10, 20}, which now touches the rectangle at y 20 and merges again.
    const AddCase cases[] = {
        {"empty rect adds nothing", {{0, 0, 10, 10}}, {5, 5, 0, 3}, {{0, 0, 10, 10}}},
        {"covered rect adds nothing", {{0, 0, 50, 50}}, {10, 10, 20, 20}, {{0, 0, 50, 50}}},
        {"same columns, touching below", {{0, 0, 100, 10}}, {0, 10, 100, 10}, {{0, 0, 100, 20}}},
        {"first row below the bottom edge", {{0, 0, 100, 20}}, {0, 20, 100, 5}, {{0, 0, 100, 25}}},
        {"one row gap does not merge", {{0, 0, 100, 20}}, {0, 21, 100, 5}, {{0, 0, 100, 20}, {0, 21, 100, 5}}},
        {"same rows, touching right", {{0, 0, 10, 30}}, {10, 0, 5, 30}, {{0, 0, 15, 30}}},
        {"between two columns",
         {{0, 0, 10, 50}, {40, 0, 10, 50}},
         {20, 20, 10, 10},
         {{0, 0, 10, 50}, {40, 0, 10, 50}, {20, 20, 10, 10}}},
        {"cut into bands",
         {{0, 0, 30, 30}},
         {10, 10, 30, 10},
         {{0, 0, 10, 30}, {10, 0, 20, 10}, {10, 20, 20, 10}, {10, 10, 30, 10}}},
        {"merge cascades", {{0, 0, 10, 10}, {0, 20, 10, 10}}, {0, 10, 10, 10}, {{0, 0, 10, 30}}},
    };
    for (const AddCase &c : cases) {
        xuiRectList list;
        for (const xuiRect &r : c.before) list.append(r);
        list.add(c.added);
        EXPECT_EQ(rectsOf(list), c.after) << c.name;
    }
}

TEST(RectList, ClampTable) {
    const struct {
        xuiRect in;
        std::vector<xuiRect> out;
    } cases[] = {
        {{-10, 5, 30, 30}, {{0, 5, 20, 30}}},
        {{1000, 700, 50, 100}, {{1000, 700, 24, 68}}},
        {{1030, 0, 10, 10}, {}},
        {{-40, 0, 30, 10}, {}},
        {{INT_MAX - 5, 0, INT_MAX, 10}, {}},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {}},
        {{-5, -5, INT_MAX, INT_MAX}, {{0, 0, 1024, 768}}},
    };
    for (const auto &c : cases) {
        // The small second rectangle shows that dropping or shrinking the first leaves its
        // neighbour in place. Clamping cuts to 1024 x 768: {1000, 700, 50, 100} keeps 1024 - 1000
        // = 24 columns and 768 - 700 = 68 rows. The INT_MAX cases have edges that would wrap in
        // 32-bit sums and seem to lie on the screen.
        xuiRectList list = listOf({c.in, {1, 1, 1, 1}});
        list.clamp();
        std::vector<xuiRect> expected = c.out;
        expected.push_back({1, 1, 1, 1});
        EXPECT_EQ(rectsOf(list), expected) << c.in.x << "," << c.in.y << "," << c.in.w << "," << c.in.h;
    }
}

TEST(Rect, IntersectUniteInsideAndHugeEdges) {
    // An empty operand gives all zeros, while two separate rectangles give size 0 at the larger
    // left and top edges, here (20, 20).
    EXPECT_EQ(xuiRect::intersection({3, 4, 5, 6}, {0, 0, 0, 9}), xuiRect(0, 0, 0, 0));
    EXPECT_EQ(xuiRect::intersection({0, 0, 10, 10}, {20, 20, 5, 5}), xuiRect(20, 20, 0, 0));
    EXPECT_EQ(xuiRect::intersection({0, 0, 10, 10}, {5, -5, 10, 10}), xuiRect(5, 0, 5, 5));
    // An empty rectangle contains nothing, not even by position, but an empty one lying within
    // another does count as inside it.
    EXPECT_FALSE(xuiRect(0, 0, 1, 1).isInside({0, 0, 0, 0}));
    EXPECT_TRUE(xuiRect(5, 5, 0, 0).isInside({0, 0, 10, 10}));
    xuiRect u{0, 0, 0, 0};
    // Uniting into an empty rectangle takes the other one over; otherwise the origin (0, 0) would
    // be drawn into the result.
    u.unite({5, 5, 2, 2});
    EXPECT_EQ(u, xuiRect(5, 5, 2, 2));
    u.unite({-1, 10, 1, 1});
    // The columns run from -1 to 7 and the rows from 5 to 11, hence the size 8 by 6.
    EXPECT_EQ(u, xuiRect(-1, 5, 8, 6));
    // Edges beyond 32 bits neither wrap nor intersect wrongly.
    EXPECT_FALSE(xuiRect(INT_MAX - 1, 0, INT_MAX, 10).intersects({0, 0, 100, 100}));
    EXPECT_TRUE(xuiRect(INT_MAX - 1, 0, INT_MAX, 10).intersects({INT_MAX - 1, 0, 1, 1}));
    xuiRect big{INT_MIN, 0, 10, 10};
    big.unite({INT_MAX - 10, 0, 10, 10});
    EXPECT_EQ(big.x, INT_MIN);
    // The true width, from INT_MIN to INT_MAX, does not fit in 32 bits and stops at INT_MAX.
    EXPECT_EQ(big.w, INT_MAX);
}

TEST(Document, DirtyRegionOperations) {
    xuiDocument document;
    EXPECT_FALSE(document.isDirty());
    document.invalidate({-5, -5, 10, 10});
    EXPECT_EQ(rectsOf(document.region()), (std::vector<xuiRect>{{0, 0, 5, 5}}));
    // Lies wholly right of the screen, so clamping leaves nothing to add.
    document.invalidate({2000, 0, 10, 10});
    EXPECT_EQ(document.region().size(), 1u);
    document.clearDirty();
    document.invalidate({0, 0, 100, 100});
    // Returns a clipped copy; the region itself keeps its full rectangle, as the check after
    // addRegion() shows.
    EXPECT_EQ(rectsOf(document.clipRegion({50, 50, 100, 100})), (std::vector<xuiRect>{{50, 50, 50, 50}}));
    // The first rectangle is cut to 4 by 8 at the screen's corner. The second shrinks to {0, 0, 1,
    // 4}, which the region already covers, so it adds nothing.
    document.addRegion(listOf({{1020, 760, 10, 10}, {-3, 0, 4, 4}}));
    EXPECT_EQ(rectsOf(document.region()), (std::vector<xuiRect>{{0, 0, 100, 100}, {1020, 760, 4, 8}}));
    document.invalidateAll();
    EXPECT_EQ(rectsOf(document.region()), (std::vector<xuiRect>{{0, 0, 1024, 768}}));
    document.clearDirty();
    EXPECT_FALSE(document.isDirty());
}

// Only the whole screen invalidated at once makes the document wholly dirty, until it is cleared;
// parts that together cover the screen do not.
TEST(Document, WhollyDirtyAfterTheWholeScreenAtOnce) {
    struct Case {
        const char *what;
        std::vector<xuiRect> invalidated;
        bool whole;
    };
    // The two halves share their rows and touch, so they merge into one screen-sized rectangle and
    // still do not count. The state therefore cannot be worked out from the region alone.
    const Case cases[] = {
        {"nothing", {}, false},
        {"a part", {{0, 0, 100, 100}}, false},
        {"two halves", {{0, 0, 512, 768}, {512, 0, 512, 768}}, false},
        {"the screen", {{0, 0, 1024, 768}}, true},
        {"more than the screen", {{-10, -10, 2000, 2000}}, true},
        {"a part, then the screen", {{5, 5, 10, 10}, {0, 0, 1024, 768}}, true},
    };
    for (const Case &c : cases) {
        xuiDocument document;
        for (const xuiRect &r : c.invalidated) document.invalidate(r);
        EXPECT_EQ(document.isWhollyDirty(), c.whole) << c.what;
        document.clearDirty();
        EXPECT_FALSE(document.isWhollyDirty()) << c.what;
    }
    xuiDocument document;
    document.invalidateAll();
    EXPECT_TRUE(document.isWhollyDirty());
}

TEST(RectList, ClipAndIntersectIntoAppendWithoutMerging) {
    // The first two rectangles touch along x = 10 and add() would merge them, so keeping them
    // apart in the results proves that clipping only appends.
    const xuiRectList list = listOf({{0, 0, 10, 10}, {10, 0, 10, 10}, {50, 50, 5, 5}});
    xuiRectList clipped = list;
    clipped.clipTo({5, 0, 10, 5});
    EXPECT_EQ(rectsOf(clipped), (std::vector<xuiRect>{{5, 0, 5, 5}, {10, 0, 5, 5}}));
    xuiRectList target = listOf({{0, 0, 100, 100}, {8, 8, 4, 4}});
    // The target is replaced by its intersections, target by target and within each in the order
    // of the list. {8, 8, 4, 4} straddles x = 10 and yields two 2 by 2 parts, which may overlap
    // results from the first target.
    list.intersectInto(target);
    EXPECT_EQ(rectsOf(target),
              (std::vector<xuiRect>{{0, 0, 10, 10}, {10, 0, 10, 10}, {50, 50, 5, 5}, {8, 8, 2, 2}, {10, 8, 2, 2}}));
}

// Random adds on a small grid against a bitmap: the list stays pairwise disjoint, holds no
// empty rectangle and covers exactly the union of what was added; the document's region also
// stays inside the screen. The grid's cell (0, 0) is the pixel (originX, originY).
struct Grid {
    static constexpr int kSize = 24;
    int originX = 0, originY = 0;
    bool cells[kSize][kSize] = {};

    // Walks the grid's own cells, so parts of the rectangle outside the grid are ignored and an
    // empty rectangle paints nothing.
    void paint(const xuiRect &r) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (x + originX >= r.x && x + originX < r.right() && y + originY >= r.y && y + originY < r.bottom())
                    cells[y][x] = true;
    }

    // Counts how many rectangles cover each cell: more than one is an overlap, and one must
    // coincide with a painted cell. A failed ASSERT leaves only this function, so callers check
    // HasFatalFailure() before going on.
    void expectExactCover(const xuiRectList &list, const std::string &where) const {
        int counts[kSize][kSize] = {};
        for (const xuiRect &r : list) {
            ASSERT_FALSE(r.isEmpty()) << where;
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) {
                    const int cx = x - originX, cy = y - originY;
                    ASSERT_TRUE(cx >= 0 && cy >= 0 && cx < kSize && cy < kSize) << where;
                    ++counts[cy][cx];
                }
        }
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                ASSERT_LE(counts[y][x], 1) << where << " overlap at " << x << "," << y;
                ASSERT_EQ(counts[y][x] == 1, cells[y][x]) << where << " cover at " << x << "," << y;
            }
    }
};

TEST(RectList, RandomAddsMatchABitmap) {
    // The fixed seed repeats the same rectangles on every run, so the round and add number in a
    // failure message can be reproduced.
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> pos(0, Grid::kSize - 2), size(-1, 9);
    for (int round = 0; round < 400; ++round) {
        xuiRectList list;
        Grid grid;
        for (int i = 0; i < 1 + round % 12; ++i) {
            // Cutting to the grid keeps every pixel countable. Sizes of -1 and 0 occur on purpose,
            // to show that empty rectangles are ignored.
            const xuiRect r = xuiRect::intersection({pos(random), pos(random), size(random), size(random)},
                                                    {0, 0, Grid::kSize, Grid::kSize});
            list.add(r);
            grid.paint(r);
            grid.expectExactCover(list, "round " + std::to_string(round) + " add " + std::to_string(i));
            if (HasFatalFailure()) return;
        }
    }
}

TEST(RectList, RandomInvalidationsAtTheScreenCornerStayClamped) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pos(0, Grid::kSize - 1), size(-2, 12);
    for (int round = 0; round < 200; ++round) {
        xuiDocument document;
        Grid grid;
        // The screen ends at 1024 and 768, so 12 of the 24 columns and 12 of the 24 rows lie on
        // it.
        grid.originX = 1012;  // the grid straddles the bottom-right corner of the screen
        grid.originY = 756;
        for (int i = 0; i < 1 + round % 10; ++i) {
            const xuiRect r{grid.originX + pos(random), grid.originY + pos(random), size(random), size(random)};
            document.invalidate(r);
            // The document gets the raw rectangle and must clamp it itself, while the bitmap is
            // given only the part on the screen.
            grid.paint(xuiRect::intersection(r, xuiRectList::kScreenBounds));
            for (const xuiRect &d : document.region()) ASSERT_TRUE(d.isInside(xuiRectList::kScreenBounds));
            grid.expectExactCover(document.region(), "round " + std::to_string(round));
            if (HasFatalFailure()) return;
        }
    }
}
// The add algorithm as a plain scan over a vector, each step as written: the indexed list must
// give the same rectangles in the same order.
struct ModelList {
    std::vector<xuiRect> rects;

    // Splits a span into bands and returns the first and last position of each, both inclusive.
    // Start 0, size 30 cut by start 10, size 10 gives 0, 9, 10, 19, 20, 29: three bands. A cut
    // edge outside the span adds no pair, and 64-bit values keep the edge sums from overflowing.
    static std::vector<int64_t> bands(int64_t start, int64_t size, int64_t cutStart, int64_t cutSize) {
        std::vector<int64_t> cuts{start};
        if (start < cutStart && cutStart < start + size) cuts.insert(cuts.end(), {cutStart - 1, cutStart});
        const int64_t e = cutStart + cutSize;
        if (start <= e - 1 && e < start + size) cuts.insert(cuts.end(), {e - 1, e});
        cuts.push_back(start + size - 1);
        return cuts;
    }

    static bool touches(int64_t first, int64_t last, int64_t start, int64_t end) {
        // The end is exclusive, so it names the position just after the span: with rows 0..19, a
        // first row of 20 touches and 21 does not. A span reaching past both sides touches at
        // neither end and is left to the cutting step.
        return (first >= start - 1 && first <= end) || (last >= start - 1 && last <= end);
    }

    void add(const xuiRect &n) {
        if (n.isEmpty()) return;
        for (size_t i = 0; i < rects.size(); ++i) {
            const xuiRect r = rects[i];
            if (n.isInside(r)) return;
            // Equal columns allow a vertical merge and equal rows a horizontal one; either way the
            // union is again exactly a rectangle.
            const bool columns = r.x == n.x && r.w == n.w, rows = !columns && r.y == n.y && r.h == n.h;
            if ((columns && touches(n.y, n.bottom() - 1, r.y, r.bottom())) ||
                (rows && touches(n.x, n.right() - 1, r.x, r.right()))) {
                xuiRect u = r;
                u.unite(n);
                // The old rectangle must go before its union is added, or the recursive scan would
                // meet it again as a neighbour. Adding the union from the top lets it merge
                // further or cut others.
                rects.erase(rects.begin() + long(i));
                add(u);
                return;
            }
        }
        // Pieces are collected first and added after the loop, since add() changes rects while the
        // loop is indexing it.
        std::vector<xuiRect> pieces;
        for (size_t i = 0; i < rects.size();) {
            const xuiRect r = rects[i];
            if (!r.intersects(n)) {
                ++i;
                continue;
            }
            // The next rectangle moves into slot i, so i is not advanced here.
            rects.erase(rects.begin() + long(i));
            const std::vector<int64_t> cols = bands(r.x, r.w, n.x, n.w), rowCuts = bands(r.y, r.h, n.y, n.h);
            for (size_t c = 0; c + 1 < cols.size(); c += 2)
                for (size_t w = 0; w + 1 < rowCuts.size(); w += 2) {
                    // The bands are inclusive, so 1 is added to each last position to get the
                    // exclusive edge. Columns form the outer loop, so the pieces of one column
                    // come one after another from top to bottom.
                    const xuiRect piece = xuiRect::fromEdges(cols[c], rowCuts[w], cols[c + 1] + 1, rowCuts[w + 1] + 1);
                    if (!piece.isInside(n)) pieces.push_back(piece);
                }
        }
        // The remaining pieces go in before the new rectangle, which is why it ends up last in the
        // list.
        for (const xuiRect &piece : pieces) add(piece);
        rects.push_back(n);
    }
};

// The cover the rendering uses is disjoint and covers exactly the pixels of the listed rectangles.
void expectSameArea(const xuiRectList &cover, const std::vector<xuiRect> &listed, const xuiRect &area) {
    // Each pixel gains 1 from the cover and loses 1 from the listed rectangles. As the listed ones
    // are disjoint, a zero everywhere means the cover has no gap, no excess and no overlap.
    std::vector<int> counts(size_t(area.w) * size_t(area.h), 0);
    const auto paint = [&](const xuiRect &r, int by) {
        ASSERT_TRUE(r.isInside(area));
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) counts[size_t((y - area.y) * area.w + (x - area.x))] += by;
    };
    for (const xuiRect &r : cover) paint(r, 1);
    for (const xuiRect &r : listed) paint(r, -1);
    for (int c : counts) ASSERT_EQ(c, 0);
}

// Long lists (indexed by screen cells, with holes left by the cuts) against the model: the same
// rectangles in the same order after every add, also for the document's clipped lookups.
TEST(RectList, LongListsKeepTheOrderOfThePlainAlgorithm) {
    std::mt19937 random(99);
    // Positions and sizes reach past the 1024 x 768 screen and below zero, so clamped, off-screen
    // and empty rectangles all occur.
    std::uniform_int_distribution<int> x(-60, 1040), y(-60, 780), size(-4, 140), gridStep(0, 3);
    for (int round = 0; round < 6; ++round) {
        xuiDocument document;
        ModelList model;
        for (int i = 0; i < 400; ++i) {
            // Some rounds snap to a coarse grid, so that neighbours share edges and merge.
            const int snap = round % 2 ? 16 : 1;
            // With snap 16 the divisions round towards zero to multiples of 16: 45 becomes 32 and
            // -60 becomes -48. The extra 0..3 on the width is multiplied by a condition and
            // applies only when snap is 1, so it cannot spoil the coarse grid.
            const xuiRect r{x(random) / snap * snap, y(random) / snap * snap,
                            size(random) / snap * snap + gridStep(random) * (snap == 1), size(random) / snap * snap};
            document.invalidate(r);
            // The model has no clamping of its own, so it is given the part on the screen that the
            // document is expected to keep.
            model.add(xuiRect::intersection(r, xuiRectList::kScreenBounds));
            // Reading the list squeezes its holes out: read it now and then only.
            if (i % 37 == 36) {
                ASSERT_EQ(rectsOf(document.region()), model.rects) << "round " << round << " add " << i;
            }
            const xuiRect probe{x(random), y(random), 200, 150};
            ModelList clipped;
            // The clipped lookup has to behave as if each clipped rectangle were added to a new
            // list in order, so parts that become mergeable after clipping do merge.
            for (const xuiRect &d : model.rects) clipped.add(xuiRect::intersection(d, probe));
            ASSERT_EQ(rectsOf(document.clipRegion(probe)), clipped.rects) << "round " << round << " add " << i;
            // The cover may be divided differently from the clipped list, so only its area is
            // compared, not its rectangles or their order.
            expectSameArea(document.coverRegion(probe), clipped.rects, probe);
            if (HasFatalFailure()) return;
        }
        // Compares once more at the end, because the last adds of a round fall after the final
        // periodic check.
        ASSERT_EQ(rectsOf(document.region()), model.rects) << "round " << round;
    }
}
}  // namespace
