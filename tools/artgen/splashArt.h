// The pictures that carry words: the distributor's and the publisher's splash
// logos, the title's logo, the main menu's small logo, the wooden board that
// slides off the menu and the menu's link badge. The words are painted with
// the baked fonts' glyphs.
#pragma once
#include "rgbaImage.h"

#include <string>

struct ArtFonts {
    std::string regular;  // a TrueType file
    std::string bold;
};

class SplashArt {
public:
    // The menu slides the board 8 px a frame and stops it at x = -896: no wider, or its edge stays.
    static constexpr int kBoardWidth = 896;

    explicit SplashArt(ArtFonts fonts) : fonts_(std::move(fonts)) {}

    // "Fendrill Games" under a golden fern leaf, on transparency.
    RgbaImage distributor() const;
    // "Fendrill Games presents" beside a lit lantern, on transparency.
    RgbaImage publisher() const;
    // The game's name in large gilded letters with a dark rim and its subtitle.
    RgbaImage titleLogo() const;
    // The game's name, small, for the main menu's corner.
    RgbaImage smallLogo() const;
    // Planks of wood with the name carved in: it covers the menu and slides away.
    RgbaImage board() const;
    // A small framed postcard captioned "More adventures".
    RgbaImage linkBadge() const;

private:
    ArtFonts fonts_;
};
