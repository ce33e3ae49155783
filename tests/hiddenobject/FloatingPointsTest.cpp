// The floating score pop-ups: every start is an independent copy beside the template that rises,
// fades and deletes itself; its block of lines is held inside the screen on its first frame; and
// hiding the pop-ups (while a dialog shows) never stops later ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPlatform.h"
#include "WidgetFixtures.h"
#include "qelFloatingPoints.h"
#include "xuiDeleteLater.h"
#include "xuiDocument.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

class FloatingPointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        points = new qelFloatingPoints();
        document.addChild(points);
        points->setFont(&font.font);
    }
    void TearDown() override { xuiDeleteDeferred(); }
    std::vector<qelFloatingPoints *> copies() {
        std::vector<qelFloatingPoints *> found;
        for (int i = 0; i < document.childCount(); ++i) {
            auto *node = xuiCast<qelFloatingPoints>(document.childAt(i));
            if (node && node != points) found.push_back(node);
        }
        return found;
    }
    qelFloatingPoints *startOne(const std::u16string &text, int32_t x, int32_t y, float seconds = 3.0f) {
        points->setLineText(0, text);
        points->placeLine(0, x, y, 200);
        points->start(seconds, 1);
        return copies().back();
    }
    // Frames until the copies are gone, deleting at each frame's end as the application does.
    int runOut(int limit = 1000) {
        int frames = 0;
        while (!copies().empty() && frames < limit) {
            for (qelFloatingPoints *copy : copies()) {
                if (copy->hasFlags(xuiNode::kNodeFlagUpdate)) copy->update(kFrame);
            }
            xuiDeleteDeferred();
            ++frames;
        }
        return frames;
    }

    RecordingPlatform platform;
    // "W" is 20 pixels wide, lines are 20 high.
    CodeFont font{{u'W', 0, 20, 0}};
    TargetContext target;
    xuiDocument document;
    qelFloatingPoints *points = nullptr;  // the template, owned by the document
};

TEST(FloatingPointsRules, TheBlockIsMovedInsideTheArea) {
    const xuiRect screen(0, 0, 1024, 768);
    struct Case {
        const char *what;
        xuiRect block;
        xuiPoint shift;
    };
    const Case cases[] = {
        {"inside", {100, 100, 200, 20}, {0, 0}},
        {"past the right edge", {1000, 100, 200, 20}, {-176, 0}},
        {"left of the screen", {-30, 100, 200, 20}, {30, 0}},
        {"above the screen", {100, -10, 200, 20}, {0, 10}},
        {"below the screen", {100, 760, 200, 20}, {0, -12}},
        {"wider than the screen keeps its right edge in", {-10, 0, 1100, 20}, {-66, 0}},
    };
    for (const Case &c : cases) EXPECT_EQ(qelFloatingPoints::shiftInside(c.block, screen), c.shift) << c.what;
}

TEST(FloatingPointsRules, TheFadeReachesZeroWithTheEndOfTheTime) {
    struct Case {
        float alpha, dt, remaining, after;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 1.0f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.0f}, {1.0f, 0.1f, 0.0f, 0.0f},  // no time left
        {1.0f, 0.5f, 0.1f, 0.0f},                                                      // less left than a frame
        {0.0f, 0.1f, 0.0f, 0.0f},
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(qelFloatingPoints::fadeStep(c.alpha, c.dt, c.remaining), c.after)
            << c.alpha << " " << c.dt << " " << c.remaining;
}

TEST_F(FloatingPointsTest, TheFirstFrameHoldsTheLinesOnTheScreen) {
    struct Case {
        const char *what;
        int32_t x, y;
        xuiPoint first, third;
    };
    // Line texts 100, 60 and 200 pixels wide at (x, y), (x + 10, y + 25), (x + 20, y + 50).
    const Case cases[] = {
        {"inside", 100, 100, {100, 100}, {120, 150}},
        {"the widest line ends at the right edge", 900, 100, {804, 100}, {824, 150}},
        {"above the top", 100, -10, {100, 0}, {120, 50}},
        {"below the bottom", 100, 740, {100, 698}, {120, 748}},
    };
    for (const Case &c : cases) {
        points->setLineText(0, u"WWWWW");
        points->setLineText(1, u"WWW");
        points->setLineText(2, u"WWWWWWWWWW");
        points->placeLine(0, c.x, c.y, 200);
        points->placeLine(1, c.x + 10, c.y + 25, 200);
        points->placeLine(2, c.x + 20, c.y + 50, 200);
        points->start(3.0f, 3);
        qelFloatingPoints *copy = copies().back();
        copy->render(target.context);
        EXPECT_EQ(copy->line(0).rect(), xuiRect(c.first.x, c.first.y, 200, 20)) << c.what;
        EXPECT_EQ(copy->line(2).rect(), xuiRect(c.third.x, c.third.y, 200, 20)) << c.what;
        // The template stays where the score keeper put it.
        EXPECT_EQ(points->line(0).rect(), xuiRect(c.x, c.y, 200, 20)) << c.what;
        xuiDeleteLater(copy);
        xuiDeleteDeferred();
    }
}

// A start redraws the places where the first frame shows the lines, not the whole screen.
TEST_F(FloatingPointsTest, AStartDirtiesTheLinesWhereTheFirstFrameShowsThem) {
    struct Case {
        const char *what;
        int32_t x, y;
        xuiRect shown;
    };
    // A 100-pixel text on a 200-pixel line.
    const Case cases[] = {
        {"inside", 100, 100, {100, 100, 200, 20}},
        {"past the right edge", 1000, 100, {924, 100, 200, 20}},
        {"below the bottom", 100, 760, {100, 748, 200, 20}},
    };
    for (const Case &c : cases) {
        document.clearDirty();
        qelFloatingPoints *copy = startOne(u"WWWWW", c.x, c.y);
        const xuiRect shown = xuiRect::intersection(c.shown, xuiRectList::kScreenBounds);
        EXPECT_EQ(document.clipRegion(shown).rects(), std::vector<xuiRect>{shown}) << c.what;
        EXPECT_TRUE(document.clipRegion({0, 300, 1024, 400}).isEmpty()) << c.what;
        copy->render(target.context);
        EXPECT_EQ(copy->line(0).rect(), c.shown) << c.what;
        xuiDeleteLater(copy);
        xuiDeleteDeferred();
    }
}

// A copy stands over the whole screen and is drawn once for each piece of the dirty area: each
// piece draws the lines that meet it, cut to it, and no other.
TEST_F(FloatingPointsTest, EachPieceOfTheDirtyAreaDrawsTheLinesThatMeetIt) {
    struct Case {
        const char *what;
        xuiRect piece;
        std::vector<xuiRect> clips;  // of the quads drawn
    };
    // Lines at (100, 100) and (100, 140), 200 by 20.
    const Case cases[] = {
        {"the whole screen", {0, 0, 1024, 768}, {{100, 100, 200, 20}, {100, 140, 200, 20}}},
        {"the first line's left end", {0, 90, 150, 20}, {{100, 100, 50, 10}}},
        {"the second line's lowest row", {100, 159, 300, 1}, {{100, 159, 200, 1}}},
        {"the gap between them", {0, 120, 1024, 20}, {}},
        {"beside both", {300, 100, 100, 60}, {}},
    };
    for (const Case &c : cases) {
        points->setLineText(0, u"W");
        points->setLineText(1, u"W");
        points->placeLine(0, 100, 100, 200);
        points->placeLine(1, 100, 140, 200);
        points->start(3.0f, 2);
        qelFloatingPoints *copy = copies().back();
        // Laid out on its first drawing, under a clip that draws nothing.
        target.context.setClipRect({0, 0, 0, 0});
        copy->render(target.context);
        platform.quads.clear();
        target.context.setClipRect(c.piece);
        copy->render(target.context);
        std::vector<xuiRect> clips;
        for (const RecordedQuad &quad : platform.quads)
            clips.emplace_back(quad.clipX, quad.clipY, quad.clipW, quad.clipH);
        EXPECT_EQ(clips, c.clips) << c.what;
        xuiDeleteLater(copy);
        xuiDeleteDeferred();
    }
}

TEST_F(FloatingPointsTest, ACopyRisesFadesAndDeletesItselfWhenItsTimeIsOver) {
    qelFloatingPoints *copy = startOne(u"+ 100", 100, 300);
    EXPECT_TRUE(copy->running());
    EXPECT_EQ(copy->rect(), xuiRect(0, 0, 1024, 768));
    copy->update(kFrame);
    // Not laid out yet: it stands still on the frame before its first drawing.
    EXPECT_EQ(copy->line(0).rect().y, 300);
    copy->render(target.context);
    copy->update(kFrame);
    EXPECT_EQ(copy->line(0).rect().y, 298);
    EXPECT_LT(copy->line(0).textAlpha(), 1.0f);
    EXPECT_GT(copy->line(0).textAlpha(), 0.9f);
    // 3 s at 30 frames a second, give or take the rounding of the frame time.
    const int frames = runOut();
    EXPECT_NEAR(frames, 88, 2);
    EXPECT_EQ(document.childCount(), 1);
    EXPECT_FALSE(points->running());
}

TEST_F(FloatingPointsTest, TwoStartsAreTwoIndependentCopies) {
    qelFloatingPoints *first = startOne(u"+ 100", 100, 100);
    qelFloatingPoints *second = startOne(u"- 50", 200, 200, 1.0f);
    ASSERT_NE(first, second);
    EXPECT_EQ(first->line(0).caption(), u"+ 100");
    EXPECT_EQ(second->line(0).caption(), u"- 50");
    EXPECT_EQ(points->line(0).caption(), u"- 50");
    EXPECT_FALSE(points->running());
    runOut();
    EXPECT_EQ(document.childCount(), 1);
}

TEST_F(FloatingPointsTest, TheLineCountIsAtMostThreeAndNoLinesStillLiveTheirTime) {
    points->start(3.0f, 5);
    EXPECT_EQ(copies().back()->lineCount(), 3);
    xuiDeleteLater(copies().back());
    xuiDeleteDeferred();
    points->start(1.0f, 0);
    EXPECT_EQ(copies().back()->lineCount(), 0);
    EXPECT_NEAR(runOut(), 31, 2);
}

TEST_F(FloatingPointsTest, HiddenPopupsAgeUnseenAndLaterOnesStillRun) {
    qelFloatingPoints *copy = startOne(u"+ 100", 100, 100);
    // A dialog hides the pop-ups' drawing: the template and the copy beside it.
    for (qelFloatingPoints *node : {points, copy}) node->setLinesHidden(true, false);
    EXPECT_FALSE(copy->hasFlags(xuiNode::kNodeFlagRender));
    copy->update(kFrame);
    EXPECT_LT(copy->remaining(), 3.0f);
    for (qelFloatingPoints *node : {points, copy}) node->setLinesHidden(false, false);
    EXPECT_TRUE(copy->hasFlags(xuiNode::kNodeFlagRender));
    // Showing is for running copies only: the template stays as it was.
    EXPECT_FALSE(points->hasFlags(xuiNode::kNodeFlagRender));
    // A pop-up started afterwards still runs and goes away.
    qelFloatingPoints *later = startOne(u"+ 200", 100, 100, 0.5f);
    EXPECT_TRUE(later->hasFlags(xuiNode::kNodeFlagsUpdateRender));
    runOut();
    EXPECT_EQ(document.childCount(), 1);
}

// A copy stands over the whole screen but draws only its lines: hiding or showing the pop-ups
// (a dialog opening or closing over the scene) redraws where the lines are, not the screen.
TEST_F(FloatingPointsTest, HidingOrShowingThePopupsRedrawsOnlyTheirLines) {
    struct Case {
        const char *what;
        int32_t x;
        bool drawnFirst, hide, which;
        xuiRect redrawn;
    };
    // A 100-pixel text on a 200-pixel line, at y 100.
    const Case cases[] = {
        {"drawing hidden", 100, true, true, false, {100, 100, 200, 20}},
        {"stepping stopped", 100, true, true, true, {100, 100, 200, 20}},
        {"drawing shown again", 100, true, false, false, {100, 100, 200, 20}},
        {"hidden before its first frame, where that frame places it", 1000, false, true, false, {924, 100, 200, 20}},
    };
    for (const Case &c : cases) {
        qelFloatingPoints *copy = startOne(u"WWWWW", c.x, 100);
        if (c.drawnFirst) copy->render(target.context);
        if (!c.hide) copy->setLinesHidden(true, c.which);
        document.clearDirty();
        copy->setLinesHidden(c.hide, c.which);
        EXPECT_FALSE(document.isWhollyDirty()) << c.what;
        const xuiRect redrawn = xuiRect::intersection(c.redrawn, xuiRectList::kScreenBounds);
        EXPECT_EQ(document.clipRegion(xuiRectList::kScreenBounds).rects(), std::vector<xuiRect>{redrawn}) << c.what;
        xuiDeleteLater(copy);
        xuiDeleteDeferred();
    }
    // The template draws nothing: hiding it redraws nothing.
    document.clearDirty();
    points->setLinesHidden(true, false);
    EXPECT_FALSE(document.isDirty());
}

TEST_F(FloatingPointsTest, ATemplateWithoutAContainerOrGroupStartsNothing) {
    qelFloatingPoints loose;
    loose.setLineText(0, u"+ 100");
    loose.start(3.0f, 1);
    EXPECT_FALSE(loose.running());
    EXPECT_EQ(document.childCount(), 1);
}

}  // namespace
