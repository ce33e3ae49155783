// Random input for a soak run of the real game, all of it from one seed: clicks on the buttons
// the data places and anywhere on the screen, drags, right clicks, keys, wheel steps, typed names
// and quiet spells in which animations, dialogs and timers run their course.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "RouteScript.h"
#include "ScreenRect.h"

class SoakInput {
public:
    static constexpr int kScreenWidth = 1024, kScreenHeight = 768;

    SoakInput(uint32_t seed, std::vector<ScreenRect> buttons);

    // The places worth clicking more often than the rest of the screen: the main document's
    // buttons, the map's scene buttons and the dialogs' OK button.
    static std::vector<ScreenRect> dataButtons();

    // Random input from the route's last wait up to the frame `until`. With `every` above 0,
    // `mark` adds its lines at each multiple of `every` frames on the way (given that multiple),
    // between two actions so that the input stays what the seed gives: after an action that
    // outlasts a multiple, at once.
    void write(RouteScript &route, int until, int every = 0,
               const std::function<void(RouteScript &, int multiple)> &mark = {});

private:
    void act(RouteScript &route);
    void clickButton(RouteScript &route);
    void drag(RouteScript &route);
    void pressKey(RouteScript &route);
    void typeName(RouteScript &route);
    int below(int limit);
    int x() { return below(kScreenWidth); }
    int y() { return below(kScreenHeight); }

    std::mt19937 m_random;
    std::vector<ScreenRect> m_buttons;
};
