// The larger pictures: three 1024 x 768 backgrounds and an animated sprite sheet.
#pragma once
#include "rgbaImage.h"

class SceneArt {
public:
    static constexpr int kScreenWidth = 1024;
    static constexpr int kScreenHeight = 768;
    static constexpr int kGemFrame = 64;
    static constexpr int kGemFrames = 4;

    // Night sky over rolling hills, with stars, a moon and fireflies.
    static RgbaImage duskBackground();
    // Morning sky over blue mountains and a pine forest in mist.
    static RgbaImage forestBackground();
    // The title's painting: a desert town under a sunset, with dunes, palms and
    // snowy mountains far off: the journey the game is about.
    static RgbaImage titleBackground();
    // A gem turning its sparkle, kGemFrames frames of kGemFrame x kGemFrame side by side.
    static RgbaImage gemSheet();
};
