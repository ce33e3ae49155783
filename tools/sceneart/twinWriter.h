// Paints the levels of the two-picture games from the hidden-object scenes: the scene's picture
// and a choice of its things, shrunk to two copies side by side, and writes the level file that
// sets them out: the spot-the-difference level "spot_<scene>.std" (the things are the objects of
// which a game makes its differences) and the place game's "place_<scene>.pog" (the things are
// the pieces a deal takes out). Each thing is a picture of its own, at the same place on both
// copies.
#pragma once
#include "sceneCatalogue.h"

#include <string>

class TwinWriter {
public:
    // Where the two copies stand on the screen, and their size: the scene shrunk to 496 x 372.
    static constexpr int kLeftX = 8;
    static constexpr int kRightX = 520;
    static constexpr int kTop = 44;
    static constexpr int kWidth = 496;
    static constexpr int kHeight = 372;

    enum class Game { SpotDifference, PlaceGame };

    // The art under <stage>/art/<file stem>/ and the level file in the stage folder; false (with
    // a message on standard error) when a file cannot be written.
    static bool write(const std::string &stageFolder, const std::string &prefix, const SceneDefinition &scene,
                      Game game, int things);
    // The screens' own pictures (board, crosshairs, doors) under <stage>/art/twins/.
    static bool writeScreen(const std::string &stageFolder, const std::string &prefix);
};
