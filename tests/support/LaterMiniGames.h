// For the tests of programs that link the composition root. The modes of the installed list past
// the shipped games: a game added later takes the mode and
// screen numbers after the shipped ones (docs/adding-a-minigame.md). The shell's tests that pin
// the shipped lists row by row expect such a game's rows from its descriptor, after theirs.
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "osText.h"
#include "qelMiniGameDescriptor.h"
#include "qelMiniGameList.h"
#include "qelScreens.h"

// The later modes, in the list's order.
inline std::vector<qelMiniGameDescriptor> laterMiniGames() {
    std::vector<qelMiniGameDescriptor> later;
    for (const qelMiniGameDescriptor &game : qelMiniGameList::kModes)
        if (game.mode > kModeFinalPuzzle) later.push_back(game);
    return later;
}

// The first number of a mode's field (its mode or its screen) that no game takes: the given one
// past the shipped games' last, or past a later game's.
inline int32_t firstNumberPast(int32_t shippedNext, int32_t qelMiniGameDescriptor::*number) {
    int32_t next = shippedNext;
    for (const qelMiniGameDescriptor &game : laterMiniGames()) next = std::max(next, game.*number + 1);
    return next;
}

// A new player's save file as the list writes it: a later game that names its first-time flag
// writes it, set, at the end of the profile's element, each flag once in the list's order.
inline std::string withTheLaterFirstTimeFlags(std::string file) {
    std::vector<std::u16string_view> flags;
    for (const qelMiniGameDescriptor &game : laterMiniGames()) {
        const std::u16string_view flag = game.start ? game.start->firstTime.attribute() : std::u16string_view();
        if (!flag.empty() && std::find(flags.begin(), flags.end(), flag) == flags.end()) flags.push_back(flag);
    }
    std::string attributes;
    for (std::u16string_view flag : flags) attributes += " " + osToUtf8(flag) + "=\"true\"";
    if (attributes.empty()) return file;
    file.insert(file.find("/>", file.find("<qz:playerprofile")), attributes);
    return file;
}
