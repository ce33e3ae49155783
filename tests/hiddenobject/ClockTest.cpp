// The level clock: what each whole second brings over a level (the warnings at three minutes, two
// minutes, one minute and ten seconds left, then the end), the time it shows, and that relaxed
// and unlimited play keep counting.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "RecordingPlatform.h"
#include "qelApplication.h"
#include "qelClock.h"
#include "xuiDocument.h"
#include "xuiInvalidateTraversal.h"
#include "xuiRenderingTraversal.h"

namespace {

// The seconds at which something happens over a level of `limit` seconds at 30 frames a second,
// with what happens, until the level is lost.
std::vector<std::pair<int, int32_t>> timeline(float limit) {
    std::vector<std::pair<int, int32_t>> events;
    float elapsed = 0.0f;
    const float dt = 1.0f / 30.0f;
    while (elapsed < limit + 5.0f) {
        if (qelClock::wholeSecondPassed(elapsed, dt)) {
            const int32_t event = qelClock::eventAt(limit, elapsed + dt);
            if (event != qelClock::kNoWarning) events.push_back({int(elapsed + dt), event});
            if (event == qelClock::kLevelLost) break;
        }
        elapsed += dt;
    }
    return events;
}

TEST(ClockRules, TheWarningsComeAtTheirSecondsAndTheLevelEndsAtItsLimit) {
    using Events = std::vector<std::pair<int, int32_t>>;
    EXPECT_EQ(timeline(600.0f), (Events{{420, qelClock::kWarningDialog},
                                        {480, qelClock::kWarningTwoMinutes},
                                        {540, qelClock::kWarningOneMinute},
                                        {590, qelClock::kWarningTenSeconds},
                                        {600, qelClock::kLevelLost}}));
    // A limit of 90.5 s is lost at the first whole second at or after it.
    EXPECT_EQ(
        timeline(90.5f),
        (Events{{30, qelClock::kWarningOneMinute}, {80, qelClock::kWarningTenSeconds}, {91, qelClock::kLevelLost}}));
    // Time already past the limit ends the level at the next second.
    EXPECT_EQ(qelClock::eventAt(100.0f, 200.0f), qelClock::kLevelLost);
}

TEST(ClockRules, ASecondPassesWhenItsWholeNumberChanges) {
    struct Case {
        float elapsed, dt;
        bool passed;
    };
    const Case cases[] = {
        {0.0f, 0.05f, false}, {0.97f, 0.05f, true}, {59.97f, 0.05f, true}, {1.0f, 0.0f, false}, {10.0f, 0.1f, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelClock::wholeSecondPassed(c.elapsed, c.dt), c.passed) << c.elapsed << " + " << c.dt;
}

TEST(ClockRules, TheTextShowsHoursMinutesAndSecondsAfterTheCaption) {
    struct Case {
        float elapsed, limit;
        bool unlimited;
        const char16_t *text;
    };
    const Case cases[] = {
        {0.0f, 600.0f, false, u"Time 00:10:00"},     {0.9f, 600.0f, false, u"Time 00:10:00"},
        {1.0f, 600.0f, false, u"Time 00:09:59"},     {0.0f, 90.5f, false, u"Time 00:01:30"},
        {90.0f, 90.5f, false, u"Time 00:00:00"},     {700.0f, 600.0f, false, u"Time 00:00:00"},  // never below 0
        {3725.5f, 0.0f, true, u"Time 01:02:05"},                                                 // the time played
        {0.0f, 360000.0f, false, u"Time 100:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qelClock::timeText(u"Time ", qelClock::shownSeconds(c.elapsed, c.limit, c.unlimited)), c.text)
            << c.elapsed << " of " << c.limit;
    // A long caption is cut with the time.
    EXPECT_EQ(qelClock::timeText(std::u16string(30, u'x'), 0), std::u16string(30, u'x') + u"0");
}

TEST(ClockTest, RelaxedPlayStillCountsAndShowsTheTrueTimeLeft) {
    RecordingPlatform platform;
    qelApplication owner;
    qelClock clock;
    clock.setOwner(&owner);
    clock.setCaption(u"Time ");
    clock.setRelaxed(true);
    for (int frame = 0; frame < 30 * 700; ++frame) clock.update(1.0f / 30.0f);
    EXPECT_NEAR(clock.elapsed(), 700.0f, 0.5f);
    clock.setRelaxed(false);
    clock.setElapsed(30.0f);
    clock.setRect(0, 0, 200, 30, false);
    xuiDrawContext context(nullptr);
    clock.render(context);
    EXPECT_EQ(clock.label().caption(), u"Time 00:09:30");
}

// An owner that draws the document as the level is lost, as the loss dialog's fade takes its
// picture of the screen in the clock's own update.
class DrawingOwner : public qelApplication {
public:
    explicit DrawingOwner(xuiDocument &document) : m_document(document) {}
    void showGameLost() override {
        xuiInvalidateTraversal().apply(&m_document);
        xuiDrawContext context(nullptr);
        xuiRenderingTraversal(context).apply(&m_document);
        m_document.clearDirty();
    }

private:
    xuiDocument &m_document;
};

// The second that ends the level shows a new time: the clock is to be drawn again after it, even
// when the document was drawn during the tick with the time before it.
TEST(ClockTest, TheLastSecondIsDrawnAgainAfterTheLossDrewTheDocument) {
    RecordingPlatform platform;
    xuiDocument document;
    DrawingOwner owner(document);
    auto *clock = new qelClock;
    clock->setFlags(xuiNode::kNodeFlagsAll);
    clock->setRect(10, 20, 200, 30, false);
    clock->setOwner(&owner);
    clock->setLimit(5.0f);
    clock->setElapsed(4.5f);
    document.addChild(clock);
    xuiInvalidateTraversal().apply(&document);
    document.clearDirty();
    clock->update(0.6f);
    xuiInvalidateTraversal().apply(&document);
    const xuiRectList dirty = document.coverRegion(xuiRect(0, 0, 1024, 768));
    ASSERT_EQ(dirty.size(), 1u) << "the clock's new time is left undrawn";
    EXPECT_EQ(dirty[0], xuiRect(10, 20, 200, 30));
}

}  // namespace
