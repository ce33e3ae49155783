#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <sstream>

#include "SoakInput.h"
#include "zebInputScript.h"

namespace {

std::string randomInput(uint32_t seed, int frames) {
    RouteScript route;
    SoakInput(seed, SoakInput::dataButtons()).write(route, frames);
    return route.text();
}

}  // namespace

// Every line the soak writes is one the game's script reader takes, every point is on the screen,
// and the frames only go forward to the end asked for.
TEST(SoakInput, WritesAScriptTheGameTakesWhole) {
    const std::string text = randomInput(7, 20000);
    std::vector<std::string> problems;
    const zebInputScript script = zebInputScript::parse(text, problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    ASSERT_FALSE(script.steps().empty());
    EXPECT_GE(script.steps().back().frame, 20000u);

    const std::regex point(R"(^(move|click|down|up) (\d+) (\d+))");
    std::istringstream lines(text);
    size_t points = 0;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, point)) continue;
        ++points;
        EXPECT_LT(std::stoi(match[2]), SoakInput::kScreenWidth) << line;
        EXPECT_LT(std::stoi(match[3]), SoakInput::kScreenHeight) << line;
    }
    EXPECT_GT(points, 1000u);
}

// The seed decides everything: the same seed gives the same input, another seed other input.
TEST(SoakInput, FollowsItsSeed) {
    EXPECT_EQ(randomInput(3, 3000), randomInput(3, 3000));
    EXPECT_NE(randomInput(3, 3000), randomInput(4, 3000));
}

// Each frame's events, as bytes, in order.
std::vector<std::pair<uint64_t, std::string>> eventsOf(const std::string &text) {
    std::vector<std::string> problems;
    std::vector<std::pair<uint64_t, std::string>> events;
    const zebInputScript script = zebInputScript::parse(text, problems);
    for (const zebInputScript::Step &step : script.steps())
        for (const zebEvent &event : step.events)
            events.emplace_back(step.frame, std::string(reinterpret_cast<const char *>(&event), sizeof event));
    return events;
}

// Marks every so many frames (the soak's screen captures) leave the input as the seed gives it.
TEST(SoakInput, MarksOnTheWayKeepTheInput) {
    RouteScript plain, marked;
    SoakInput(5, SoakInput::dataButtons()).write(plain, 6000);
    std::vector<int> marks;
    SoakInput(5, SoakInput::dataButtons()).write(marked, 6000, 600, [&](RouteScript &route, int frame) {
        marks.push_back(frame);
        route.capture("/screen-" + std::to_string(frame) + ".png");
    });
    EXPECT_EQ(eventsOf(marked.text()), eventsOf(plain.text()));
    EXPECT_EQ(marks, (std::vector<int>{600, 1200, 1800, 2400, 3000, 3600, 4200, 4800, 5400, 6000}));
    std::vector<std::string> problems;
    size_t captures = 0;
    const zebInputScript script = zebInputScript::parse(marked.text(), problems);
    for (const zebInputScript::Step &step : script.steps())
        if (!step.capture.empty()) {
            ++captures;
            // At its frame, or at once after an action that outlasted it.
            const int frame = std::stoi(step.capture.substr(8));
            EXPECT_GE(step.frame, uint64_t(frame)) << step.capture;
            EXPECT_LT(step.frame, uint64_t(frame + 20)) << step.capture;
        }
    EXPECT_EQ(captures, marks.size());
}

// The data's buttons are among the places clicked: the main document's buttons and the map's.
TEST(SoakInput, KnowsTheDataButtons) {
    const std::vector<ScreenRect> buttons = SoakInput::dataButtons();
    EXPECT_GT(buttons.size(), 20u);
    for (const ScreenRect &button : buttons) {
        EXPECT_FALSE(button.empty());
        EXPECT_LT(button.x, SoakInput::kScreenWidth);
        EXPECT_LT(button.y, SoakInput::kScreenHeight);
    }
}
