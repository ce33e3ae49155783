#include "SoakInput.h"

#include <array>
#include <string>

#include "StageFiles.h"

namespace {

// Keys the game or its dialogs may answer: Return, Escape, space, backspace, tab, the arrows,
// pause, F1 to F12, a few letters and digits.
constexpr std::array<int, 30> kKeys = {13,  27,  32,  8,   9,   273, 274, 275, 276, 19,  282, 283, 284, 285, 286,
                                       287, 288, 289, 290, 291, 292, 293, 'a', 'm', 'p', 'q', 'x', 'z', '0', '5'};

}  // namespace

SoakInput::SoakInput(uint32_t seed, std::vector<ScreenRect> buttons) : m_random(seed), m_buttons(std::move(buttons)) {}

std::vector<ScreenRect> SoakInput::dataButtons() {
    std::vector<ScreenRect> buttons = {kDialogOk};
    for (const StageRow &row : tableRows("envs.kqe", "qz:allbutton"))
        if (ScreenRect button = documentButton(row.at("id")); !button.empty()) buttons.push_back(button);
    for (const StageRow &row : tableRows("art/map/layout.xml", "scenebutton"))
        buttons.push_back(sceneButton(row.at("id")));
    return buttons;
}

int SoakInput::below(int limit) { return std::uniform_int_distribution<int>(0, limit - 1)(m_random); }

void SoakInput::write(RouteScript &route, int until, int every,
                      const std::function<void(RouteScript &, int multiple)> &mark) {
    int nextMark = every > 0 ? (route.frame() / every + 1) * every : 0;
    while (route.frame() < until) {
        // Mostly a few frames between two actions, now and then a quiet spell of up to eight seconds.
        const int next = route.frame() + (below(10) == 0 ? 30 + below(210) : 1 + below(20));
        for (; every > 0 && nextMark <= next; nextMark += every) mark(route.at(nextMark), nextMark);
        route.at(next);
        act(route);
    }
}

void SoakInput::act(RouteScript &route) {
    const int pick = below(100);
    if (pick < 30)
        clickButton(route);
    else if (pick < 55)
        route.click(x(), y());
    else if (pick < 70)
        drag(route);
    else if (pick < 85)
        pressKey(route);
    else if (pick < 91)
        below(2) ? route.wheelUp() : route.wheelDown();
    else if (pick < 96)
        route.rightClick(x(), y());
    else
        typeName(route);
}

void SoakInput::clickButton(RouteScript &route) {
    if (m_buttons.empty()) return void(route.click(x(), y()));
    const ScreenRect &button = m_buttons[size_t(below(int(m_buttons.size())))];
    route.click(button.x + below(button.w), button.y + below(button.h));
}

// The left button held from one place to another over a few frames, as pieces are carried.
void SoakInput::drag(RouteScript &route) {
    int fromX = x(), fromY = y();
    const int toX = x(), toY = y(), steps = 1 + below(8);
    route.down(fromX, fromY);
    for (int step = 1; step <= steps; ++step)
        route.after(1).move(fromX + (toX - fromX) * step / steps, fromY + (toY - fromY) * step / steps);
    route.after(below(3)).up(toX, toY);
}

void SoakInput::pressKey(RouteScript &route) { route.key(kKeys[size_t(below(int(kKeys.size())))]); }

// A player's name (the new-player dialog takes it) and, mostly, Return after it.
void SoakInput::typeName(RouteScript &route) {
    std::string name(size_t(1 + below(12)), ' ');
    for (char &c : name) c = char(below(4) == 0 ? 'A' + below(26) : 'a' + below(26));
    route.type(name);
    if (below(4) != 0) route.key(13);
}
