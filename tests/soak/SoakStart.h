// Where a soak run starts the game: a first start with an empty user folder, or a returning
// player's save that puts the game on one of its screens (the map, a scene, each mission's
// mini-game, the two-picture games, the final stages, the free-play modes), with the clicks that
// lead there from the main menu.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "RouteScript.h"
#include "TempDir.h"

struct SoakStart {
    std::string name;
    // Writes the user folder's files (nothing for a first start).
    std::function<void(const TempDir &home)> prepare;
    // The route from the launch to the screen; random input follows it.
    std::function<void(RouteScript &route)> enter;
};

// Every start, in a fixed order.
std::vector<SoakStart> soakStarts();
