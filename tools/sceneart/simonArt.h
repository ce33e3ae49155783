// Writes simon says' art into the mini-game folder: six round glazed pads in their colours, each
// plain, under the pointer, pressed and lit (a glow over the pad), the red and green lights and
// the meter of rounds won, one frame a round.
#pragma once
#include <filesystem>

class SimonArt {
public:
    static constexpr int kPads = 6;
    static constexpr int kPadSide = 150;
    static constexpr int kRounds = 3;
    static constexpr int kMeterWidth = 180;
    static constexpr int kMeterHeight = 30;

    // False on a failure.
    static bool write(const std::filesystem::path &folder);
};
