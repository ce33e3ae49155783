/*
 * Each step appends lines to one growing text and returns the route, so the script keeps the order
 * in which the steps are chained. The only other state is the frame of the last wait, which at()
 * updates and after() counts from. The menu routes combine a wait for the menu frame with a click
 * at a fixed point.
 */
#include "RouteScript.h"

#include <algorithm>
#include <stdexcept>

#include "GameRun.h"

namespace {

// The main menu's adventure button, and the free-play buttons two and three places below it.
constexpr int kAdventureX = 420, kAdventureY = 246;
constexpr int kMenuButtonStep = 56;
// The places work out at 246 + 112 = 358 for seek and find and 246 + 168 = 414 for the bonus game.
constexpr int kSeekAndFindY = kAdventureY + 2 * kMenuButtonStep, kBonusGameY = kAdventureY + 3 * kMenuButtonStep;

std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; }

}  // namespace

RouteScript &RouteScript::at(int n) {
    // After at(700), a call of at(650) writes a wait for frame 700 again, and a following
    // after(60) means 760.
    m_frame = std::max(m_frame, n);
    m_text += scriptFrame(m_frame);
    return *this;
}

RouteScript &RouteScript::move(int x, int y) {
    m_text += "move " + point(x, y);
    return *this;
}

RouteScript &RouteScript::click(int x, int y) {
    m_text += scriptClick(x, y);
    return *this;
}

RouteScript &RouteScript::click(const ScreenRect &place) {
    // Without this check a missing button would become a click at (0, 0).
    if (place.empty()) throw std::invalid_argument("a click on a place the game's data does not have");
    return click(place.centreX(), place.centreY());
}

RouteScript &RouteScript::down(int x, int y) {
    m_text += "down " + point(x, y);
    return *this;
}

RouteScript &RouteScript::up(int x, int y) {
    m_text += "up " + point(x, y);
    return *this;
}

RouteScript &RouteScript::rightClick(int x, int y) {
    // The last number is the mouse button, 3 being the right one in SDL; the lines of down() and
    // up() carry no button.
    const std::string rightButton = std::to_string(x) + " " + std::to_string(y) + " 3\n";
    m_text += "down " + rightButton + "up " + rightButton;
    return *this;
}

RouteScript &RouteScript::wheelUp() {
    m_text += "wheel up\n";
    return *this;
}

RouteScript &RouteScript::wheelDown() {
    m_text += "wheel down\n";
    return *this;
}

RouteScript &RouteScript::type(const std::string &text) {
    m_text += "text " + text + "\n";
    return *this;
}

RouteScript &RouteScript::key(int sym) {
    m_text += "key " + std::to_string(sym) + "\n";
    return *this;
}

RouteScript &RouteScript::capture(const std::string &path) {
    m_text += "capture " + path + "\n";
    return *this;
}

RouteScript &RouteScript::quit() {
    m_text += "quit\n";
    return *this;
}

RouteScript &RouteScript::focus(bool active) {
    m_text += active ? "focus 1\n" : "focus 0\n";
    return *this;
}

// When the route has already waited beyond the menu frame, the wait stays at that later frame and
// the click follows it.
RouteScript &RouteScript::adventure() { return at(kMenuFrame).click(kAdventureX, kAdventureY); }
RouteScript &RouteScript::seekAndFind() { return at(kMenuFrame).click(kAdventureX, kSeekAndFindY); }
RouteScript &RouteScript::bonusGame() { return at(kMenuFrame).click(kAdventureX, kBonusGameY); }
