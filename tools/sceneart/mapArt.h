// The adventure map: a parchment map of the journey from the Alps across the
// sea to Morocco, the same map with one location in the light for each
// free-play page, the scene buttons (a medallion showing the scene, a ribbon
// for its caption and a seal for the count), their sparkle, the location icons,
// the page arrows and the progress bar of the player panel.
#pragma once
#include "hudArt.h"
#include "rgbaImage.h"
#include "shapePainter.h"

enum class MapIcon { Switzerland, Morocco };

class MapArt {
public:
    static constexpr int kButtonWidth = 160;
    static constexpr int kButtonHeight = 150;
    static constexpr int kSparkleFrames = 8;
    static constexpr int kIconSize = 96;
    static constexpr int kArrowSize = 64;
    // Inside a scene button: the medallion (the hot spot), the caption and the count.
    static constexpr Box kMedallion{24, 6, 112, 112};
    static constexpr Box kCaption{6, 112, 148, 34};
    static constexpr Box kCount{112, 2, 40, 40};
    // Where the two locations lie on the map.
    static constexpr Point kSwitzerland{300, 214};
    static constexpr Point kMorocco{712, 470};

    static RgbaImage world();
    // The world map darkened everywhere but round the location.
    static RgbaImage spotlight(const RgbaImage &world, Point location);
    // A scene button made from the scene's picture.
    static RgbaImage sceneButton(const RgbaImage &scenePicture, ButtonLook look);
    static RgbaImage sparkle();
    static RgbaImage icon(MapIcon icon);
    static RgbaImage arrow(bool right, ButtonLook look);
    static RgbaImage progressFrame();
    static RgbaImage progressFill();
};
