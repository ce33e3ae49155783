// The jigsaw's decisions as values: the snap window, the drag limits, where a drop sends a
// piece, and the deal's positions and turns over many seeds.
#include <gtest/gtest.h>

#include "ScriptedRandom.h"
#include "qelJigSawRules.h"

namespace R = qelJigSawRules;

// The window is not symmetrical about home: a 100 wide piece snaps from 44 px left of it to 54 px
// right. The corner alone does not settle it: a 10 wide piece exactly on home is refused, its
// centre at x 205, which is also the centre of the refused 100 wide piece at x 155.
TEST(JigSawRulesTest, APieceSnapsOnlyUnturnedInsideItsWindow) {
    struct Case {
        const char *name;
        xuiRect piece;
        // A full turn looks upright but is not the same as unturned: 360 is refused on home, where
        // 0 is accepted.
        float rotation;
        bool home;
    };
    const xuiPoint home{200, 100};
    const Case cases[] = {
        {"100 wide on home", {200, 100, 100, 100}, 0, true},
        {"10 wide on home: the window is off-centre", {200, 100, 10, 10}, 0, false},
        {"44 px left", {156, 100, 100, 100}, 0, true},
        {"45 px left", {155, 100, 100, 100}, 0, false},
        {"54 px right", {254, 100, 100, 100}, 0, true},
        {"55 px right", {255, 100, 100, 100}, 0, false},
        {"54 px below", {200, 154, 100, 100}, 0, true},
        {"turned a full turn", {200, 100, 100, 100}, 360, false},
        {"turned a quarter", {200, 100, 100, 100}, 90, false},
    };
    for (const Case &c : cases) EXPECT_EQ(R::isAtHome(c.piece, home, c.rotation), c.home) << c.name;
}

TEST(JigSawRulesTest, TheDragStaysBelowThePanelAndOnScreenTheFinalOneInsideItsArea) {
    struct Case {
        const char *name;
        xuiPoint corner, mouse;
        // The expected answers of dragAllowed and dragInsideArea, which differ where a point is on
        // the screen but outside the area.
        bool screen, area;
    };
    // Spans x 100 to 700 and y 100 to 500. The near edges belong to it and the right one does not:
    // a corner at (100, 100) passes, a mouse at x 700 fails.
    const xuiRect area{100, 100, 600, 400};
    const Case cases[] = {
        {"inside both", {200, 200}, {260, 260}, true, true},
        {"left edge past 0", {-1, 200}, {60, 260}, false, false},
        {"top edge at the bar", {200, 40}, {260, 100}, false, false},
        {"top edge just below the bar", {200, 41}, {260, 101}, true, false},
        {"mouse at the screen's right", {990, 200}, {1024, 260}, false, false},
        {"mouse at the bottom limit", {200, 700}, {260, 809}, false, false},
        {"mouse at the area's right edge", {640, 200}, {700, 260}, true, false},
        {"corner on the area's corner", {100, 100}, {160, 160}, true, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(R::dragAllowed(c.corner, c.mouse), c.screen) << c.name;
        EXPECT_EQ(R::dragInsideArea(c.corner, c.mouse, area), c.area) << c.name;
    }
}

TEST(JigSawRulesTest, ADropPlacesReturnsOrLeavesThePiece) {
    struct Case {
        const char *name;
        // As the rows use them, the flags are: at home, misplaced pieces go back, there is a
        // picture, in the deal area, on the picture. Home outranks the rest: the first row is
        // placed although it is on the picture and outside the deal area.
        R::DropCase drop;
        R::Drop outcome;
    };
    const Case cases[] = {
        {"at home", {true, true, true, false, true}, R::Drop::Placed},
        {"on the picture", {false, true, true, true, true}, R::Drop::FliesBack},
        {"beside it in the deal area", {false, true, true, true, false}, R::Drop::Stays},
        {"outside the deal area", {false, true, true, false, false}, R::Drop::FliesBack},
        {"no picture", {false, true, false, true, false}, R::Drop::FliesBack},
        {"a game that keeps misplaced pieces", {false, false, true, false, true}, R::Drop::Stays},
    };
    for (const Case &c : cases) EXPECT_EQ(R::dropOutcome(c.drop), c.outcome) << c.name;
    // The area ends at x 800. On the left the corner decides, so 499 is out although its centre is
    // well inside; on the right a 128 wide piece at 735 has its centre at 799, and at 736 at 800,
    // which is out.
    const xuiRect deal{500, 60, 300, 500};
    EXPECT_TRUE(R::inDealArea({500, 60}, {128, 128}, deal));
    EXPECT_FALSE(R::inDealArea({499, 60}, {128, 128}, deal));
    EXPECT_TRUE(R::inDealArea({735, 60}, {128, 128}, deal)) << "the centre decides at the right";
    EXPECT_FALSE(R::inDealArea({736, 60}, {128, 128}, deal));
}

TEST(JigSawRulesTest, DealtPiecesKeepOffThePictureAndTurnByWholeQuartersBelowAFullTurn) {
    const xuiRect picture{96, 160, 384, 384}, deal{480, 60, 416, 580};
    const xuiPoint size{128, 128};
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // One generator per seed serves the position first and then the angle, so a failing seed
        // can be run again alone.
        SeededRandom random(seed);
        const xuiPoint at = R::dealPosition(random, deal, size, picture);
        EXPECT_FALSE(R::overlaps(at, size, picture)) << seed;
        EXPECT_GE(at.x, deal.x);
        EXPECT_LE(at.x, deal.right());
        const float angle = R::dealAngle(random);
        EXPECT_TRUE(angle == 0 || angle == 90 || angle == 180 || angle == 270) << angle;
    }
    ScriptedRandom topDraw({32767});
    EXPECT_EQ(R::dealAngle(topDraw), 270.0f) << "the highest draw is three quarters, never a full turn";
    // A deal area inside the picture ends after a bounded number of draws.
    ScriptedRandom any({100, 20000, 3000});
    // Corners in this area run from x 150 to 200 and y 200 to 250, within a picture of x 96 to 480
    // and y 160 to 544, so no draw can clear it. The result then overlaps the picture, and a
    // caller has to expect that.
    const xuiPoint stuck = R::dealPosition(any, {150, 200, 50, 50}, size, picture);
    EXPECT_TRUE(R::overlaps(stuck, size, picture));
}
