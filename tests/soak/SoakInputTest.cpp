#include <gtest/gtest.h>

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
